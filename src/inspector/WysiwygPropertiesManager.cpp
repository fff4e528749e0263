/*
 * Ties one editing widget to the matching field in several module snapshots and registers the
 * user's edits with the scene. The expected order is clear(), then addModule() for a module
 * followed by the bind calls for its fields. A bind call stores the field's address in boundFields
 * and shows either the value or a mixed display with signals blocked. An edit reaches a slot,
 * which finds its fields through sender(), writes them and calls notifyPropertyChanged(), where
 * snapshots are compared with live data. Successive edits from one widget share a scene gesture
 * until input, a focus change, clear() or setScene() ends it.
 */
#include "inspector/WysiwygPropertiesManager.h"

#include "canvas/ComponentDataBase.h"
#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygModuleGeneric.h"
#include "canvas/WysiwygScene.h"
#include "records/XmlMapping.h"
#include "values/VrenkColor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {


// Both missing count as equal; one missing does not.
template<class T, class Compare>
bool compareValues(const T *a, const T *b, Compare equal)
{
    if (!a || !b)
        return a == b;
    return equal(*a, *b);
}

// Shows a value while the widget's own change signals are blocked; they end up unblocked.
template<class Show>
void showBlocked(QWidget *widget, Show show)
{
    // Unblocked, showing a value would run the change slot and write it back into the bound
    // fields; for mixed values that would overwrite them with the placeholder.
    widget->blockSignals(true);
    show();
    widget->blockSignals(false);
}

// Calls the method by name, so widgets with an invokable method taking one int fit without a
// common base class. The direct connection runs it at once, while showBlocked() still holds the
// signals back.
void callInt(QObject *target, const char *method, int value)
{
    QMetaObject::invokeMethod(target, method, Qt::DirectConnection, Q_ARG(int, value));
}

// Selects the item carrying the value (no item when mixed; unchanged when no item carries it).
void showComboData(QComboBox *widget, const QVariant &value, bool mixed)
{
    showBlocked(widget, [&]() {
        if (mixed) {
            widget->setCurrentIndex(-1);
            return;
        }
        const int row = widget->findData(value, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (row >= 0)
            widget->setCurrentIndex(row);
    });
}

void callColor(QObject *target, const QColor &color)
{
    QMetaObject::invokeMethod(target, "setColor", Qt::DirectConnection, Q_ARG(QColor, color));
}

void callDynamicManagement(QObject *target, bool on)
{
    QMetaObject::invokeMethod(target, "enableDynamicColorManagement", Qt::DirectConnection, Q_ARG(bool, on));
}

} // namespace

WysiwygPropertiesManager::WysiwygPropertiesManager(QObject *parent)
    : QObject(parent)
{
}

WysiwygPropertiesManager::~WysiwygPropertiesManager()
{
    if (watchingInput)
        qApp->removeEventFilter(this);
}

WysiwygScene *WysiwygPropertiesManager::getScene() const
{
    return scene;
}

void WysiwygPropertiesManager::setScene(WysiwygScene *newScene)
{
    // The old gesture must end first, because endGesture() reaches it through the scene still
    // stored here.
    endGesture();
    scene = newScene;
}

void WysiwygPropertiesManager::clear()
{
    // Another selection: what comes next is another change.
    endGesture();
    // The widget keys are needed here, so this comes before the maps are emptied. A connection
    // left behind would be doubled by the next record(), which connects a widget it does not find
    // in boundFields, and one edit would run its slot twice.
    for (auto it = boundFields.cbegin(); it != boundFields.cend(); ++it)
        QObject::disconnect(it.key(), nullptr, this, nullptr);
    for (WysiwygModuleGeneric *module : std::as_const(modules))
        disconnect(module, &QObject::destroyed, this, &WysiwygPropertiesManager::forgetModule);
    boundFields.clear();
    modules.clear();
    singleSelectionWidgets.clear();
    fieldsByModule.clear();
}

// Call it before binding the module's fields, as record() files them under the last module added.
// A null module is still appended, and fields bound after it are filed under none.
void WysiwygPropertiesManager::addModule(WysiwygModuleGeneric *module)
{
    modules.append(module);
    if (module)
        connect(module, &QObject::destroyed, this, &WysiwygPropertiesManager::forgetModule, Qt::UniqueConnection);
}

// Runs from destroyed(), when the module's derived part is already gone, so the pointer serves
// only as a key and for comparison. Fields of other modules stay bound to the same widgets.
void WysiwygPropertiesManager::forgetModule(QObject *module)
{
    // The module's data and snapshot are gone with it: nothing may be written into them later.
    const QList<QPair<QObject *, void *>> entries = fieldsByModule.take(module);
    for (const auto &entry : entries)
        boundFields.remove(entry.first, entry.second);
    modules.removeIf([module](WysiwygModuleGeneric *m) { return static_cast<QObject *>(m) == module; });
}

// Files one field under its widget and tells whether the widget now stands for differing values.
// Only the first field connects the signals, so one edit runs the slot once however many modules
// are bound. For fields 4, 4 and 7 the first call connects, the second finds 4 equal and returns
// false, and the third finds 7 unlike a stored 4 and returns true. A fourth field cannot match
// both 4 and 7, so the result stays true.
template<class T, class Equal>
bool WysiwygPropertiesManager::record(QWidget *widget, T *field, Equal equal, const char *signal, const char *slot,
                                      const char *signal2, const char *slot2)
{
    bool mixed = false;
    if (!boundFields.contains(widget)) {
        connect(widget, signal, this, slot, Qt::AutoConnection);
        if (signal2)
            connect(widget, signal2, this, slot2, Qt::AutoConnection);
    } else {
        for (auto it = boundFields.constFind(widget); it != boundFields.cend() && it.key() == widget; ++it) {
            if (!equal(static_cast<const T *>(it.value()), field)) {
                mixed = true;
                break;
            }
        }
    }
    // The address is kept as void*, so the connected slot must cast it back to the very type T
    // used here.
    boundFields.insert(widget, static_cast<void *>(field));
    if (!modules.isEmpty() && modules.last())
        fieldsByModule[modules.last()].append({widget, static_cast<void *>(field)});
    return mixed;
}

void WysiwygPropertiesManager::bindIntValue(QWidget *widget, int *field)
{
    if (!widget || !field)
        return;
    const bool mixed = record(widget, field, &isEqualInt, SIGNAL(valueChanged(int)), SLOT(onCustomValueChanged(int)));
    showBlocked(widget, [&]() { callInt(widget, "setValue", mixed ? -1 : *field); });
}

// The widget gets the record as its text dump, or a null string when mixed. The root tag must be
// the one onXmlMappingValueChanged() parses with.
void WysiwygPropertiesManager::bindXmlValue(QWidget *widget, XmlMapping *field)
{
    if (!widget || !field)
        return;
    const bool mixed = record(widget, field, &isEqualXml, SIGNAL(valueXmlChanged(QString)),
                              SLOT(onXmlMappingValueChanged(QString)));
    const QString xml = mixed ? QString() : field->toString(XmlMapping::dumpTag(), true);
    showBlocked(widget, [&]() {
        QMetaObject::invokeMethod(widget, "setXmlValue", Qt::DirectConnection, Q_ARG(QString, xml));
    });
}

// The widget reports through two overloads of colorChanged: one carries a plain colour, the other
// a palette index, role and percentage. Each has its own slot, and both write to the same fields.
void WysiwygPropertiesManager::bindColor(QWidget *widget, VrenkColor *field)
{
    if (!widget || !field)
        return;
    const bool mixed = record(widget, field, &isEqualVrenkColor, SIGNAL(colorChanged(QColor)),
                              SLOT(onCustomValueChanged2(QColor)), SIGNAL(colorChanged(int,QPalette::ColorRole,int)),
                              SLOT(onCustomValueChanged2(int,QPalette::ColorRole,int)));
    showBlocked(widget, [&]() {
        if (mixed) {
            callDynamicManagement(widget, false);
            callColor(widget, QColor());
            return;
        }
        callDynamicManagement(widget, true);
        // A dynamic colour is handed over by palette index, role and opacity instead of its
        // resolved colour, so the widget receives the reference itself.
        if (field->isDynamic()) {
            QMetaObject::invokeMethod(widget, "setDynamicColor", Qt::DirectConnection,
                                      Q_ARG(int, field->paletteIndex()),
                                      Q_ARG(QPalette::ColorRole, QPalette::ColorRole(field->role())),
                                      Q_ARG(int, field->opacity()));
            widget->update();
        } else {
            callColor(widget, field->color());
        }
    });
}

void WysiwygPropertiesManager::bindColor(QWidget *widget, QColor *field)
{
    if (!widget || !field)
        return;
    const bool mixed = record(widget, field, &isEqualColor, SIGNAL(colorChanged(QColor)),
                              SLOT(onCustomValueChanged(QColor)));
    showBlocked(widget, [&]() {
        callDynamicManagement(widget, false);
        callColor(widget, mixed ? QColor() : *field);
    });
}

void WysiwygPropertiesManager::bindPlainTextEdit(QPlainTextEdit *widget, QString *field)
{
    if (!widget || !field)
        return;
    const bool mixed = record(widget, field, &isEqualString, SIGNAL(textChanged()), SLOT(onPlainTextEditChanged()));
    showBlocked(widget, [&]() { widget->setPlainText(mixed ? QString() : *field); });
}

void WysiwygPropertiesManager::bindTextEdit(QTextEdit *widget, QString *field)
{
    if (!widget || !field)
        return;
    const bool mixed = record(widget, field, &isEqualString, SIGNAL(textChanged()), SLOT(onTextEditChanged()));
    showBlocked(widget, [&]() {
        if (mixed) {
            widget->setPlainText(QString());
        } else if (field->contains(QLatin1String("<meta name=\"qrichtext"))) {
            // Rich text is edited as its plain text.
            widget->setHtml(*field);
            // Reading the rendered HTML back as text drops the markup from the display. With
            // signals blocked the field keeps its HTML until the user edits, when
            // onTextEditChanged() stores plain text.
            widget->setPlainText(widget->toPlainText());
        } else {
            widget->setPlainText(*field);
        }
    });
}

void WysiwygPropertiesManager::bindLineEdit(QLineEdit *widget, QString *field)
{
    if (!widget || !field)
        return;
    const bool mixed = record(widget, field, &isEqualString, SIGNAL(textChanged(QString)),
                              SLOT(onLineEditChanged(QString)));
    showBlocked(widget, [&]() { widget->setText(mixed ? QString() : *field); });
}

void WysiwygPropertiesManager::bindFontComboBox(QFontComboBox *widget, QString *field)
{
    if (!widget || !field)
        return;
    const bool mixed = record(widget, field, &isEqualString, SIGNAL(currentFontChanged(QFont)),
                              SLOT(onFontComboChanged(QFont)));
    showBlocked(widget, [&]() {
        // Mixed families leave the font shown as it was. Otherwise only the family comes from the
        // field; -1 leaves size and weight at their defaults.
        if (!mixed)
            widget->setCurrentFont(QFont(*field, -1, -1, false));
    });
}

void WysiwygPropertiesManager::bindComboBoxText(QComboBox *widget, QString *field)
{
    if (!widget || !field)
        return;
    const bool mixed = record(widget, field, &isEqualString, SIGNAL(activated(int)),
                              SLOT(onComboActivatedString(int)));
    showComboData(widget, QVariant(*field), mixed);
}

// The field holds the number in an item's Qt::UserRole data, not the item's row: picking row 0
// with data 5 writes 5.
void WysiwygPropertiesManager::bindComboBoxIndex(QComboBox *widget, int *field)
{
    if (!widget || !field)
        return;
    const bool mixed = record(widget, field, &isEqualInt, SIGNAL(activated(int)), SLOT(onComboActivated(int)));
    showComboData(widget, QVariant(*field), mixed);
}

// Mixed values show as unchecked. With fields true and false, the first click therefore emits
// toggled(true) and sets both to true.
void WysiwygPropertiesManager::bindCheckButton(QAbstractButton *widget, bool *field)
{
    if (!widget || !field)
        return;
    const bool mixed = record(widget, field, &isEqualBool, SIGNAL(toggled(bool)),
                              SLOT(onCheckButtonStateChanged(bool)));
    showBlocked(widget, [&]() { widget->setChecked(mixed ? false : *field); });
}

void WysiwygPropertiesManager::bindGroupBox(QGroupBox *widget, bool *field)
{
    if (!widget || !field)
        return;
    const bool mixed = record(widget, field, &isEqualBool, SIGNAL(toggled(bool)),
                              SLOT(onCheckQGroupBoxStateChanged(bool)));
    showBlocked(widget, [&]() { widget->setChecked(mixed ? false : *field); });
}

void WysiwygPropertiesManager::bindCheckBox(QCheckBox *widget, bool *field)
{
    if (!widget || !field)
        return;
    const bool mixed = record(widget, field, &isEqualBool, SIGNAL(stateChanged(int)), SLOT(onCheckStateChanged(int)));
    showBlocked(widget, [&]() {
        if (mixed) {
            // A click on the partial mark moves on to checked and settles the fields on true. The
            // widget keeps three states until a bind finds equal values, so later clicks can reach
            // the partial state again, which onCheckStateChanged() ignores.
            widget->setTristate(true);
            widget->setCheckState(Qt::PartiallyChecked);
        } else {
            widget->setTristate(false);
            widget->setCheckState(*field ? Qt::Checked : Qt::Unchecked);
        }
    });
}

// The first call after clear() enables the widget and a second one disables it, so a sheet calls
// this once per selected module.
void WysiwygPropertiesManager::bindSingleSelectionWidget(QWidget *widget)
{
    if (!widget)
        return;
    if (singleSelectionWidgets.contains(widget)) {
        widget->setEnabled(false);
        return;
    }
    widget->setEnabled(true);
    singleSelectionWidgets.insert(widget, true);
}

// Relies on sender(), which is set only while a slot runs from a signal, so it must be called from
// within that slot. The result is a copy, so boundFields may change while it is walked.
QList<void *> WysiwygPropertiesManager::fieldsOfSender() const
{
    QObject *origin = sender();
    if (!origin || !origin->isWidgetType())
        return {};
    return boundFields.values(origin);
}

// Widget changes

void WysiwygPropertiesManager::onCustomValueChanged(int value)
{
    QObject *origin = sender();
    if (!origin || !origin->isWidgetType())
        return;
    writeSenderFields<int>(value);
}

void WysiwygPropertiesManager::onXmlMappingValueChanged(const QString &xml)
{
    QObject *origin = sender();
    if (!origin || !origin->isWidgetType())
        return;
    // A text that does not parse, or has another root, leaves the record as it was.
    for (void *field : fieldsOfSender())
        static_cast<XmlMapping *>(field)->fromString(xml, XmlMapping::dumpTag());
    notifyPropertyChanged();
}

void WysiwygPropertiesManager::onCustomValueChanged2(const QColor &color)
{
    QObject *origin = sender();
    if (!origin || !origin->isWidgetType())
        return;
    for (void *field : fieldsOfSender())
        static_cast<VrenkColor *>(field)->setColor(color);
    notifyPropertyChanged();
}

void WysiwygPropertiesManager::onCustomValueChanged2(int paletteIndex, QPalette::ColorRole role, int alphaPercent)
{
    QObject *origin = sender();
    if (!origin || !origin->isWidgetType())
        return;
    for (void *field : fieldsOfSender())
        static_cast<VrenkColor *>(field)->setDynamicColor(paletteIndex, int(role), alphaPercent);
    notifyPropertyChanged();
}

void WysiwygPropertiesManager::onCustomValueChanged(const QColor &color)
{
    QObject *origin = sender();
    if (!origin || !origin->isWidgetType())
        return;
    writeSenderFields<QColor>(color);
}

void WysiwygPropertiesManager::onPlainTextEditChanged()
{
    auto *edit = qobject_cast<QPlainTextEdit *>(sender());
    if (!edit)
        return;
    const QString text = edit->toPlainText();
    writeSenderFields<QString>(text);
}

void WysiwygPropertiesManager::onTextEditChanged()
{
    auto *edit = qobject_cast<QTextEdit *>(sender());
    if (!edit)
        return;
    const QString text = edit->toPlainText();
    writeSenderFields<QString>(text);
}

void WysiwygPropertiesManager::onLineEditChanged(const QString &text)
{
    if (!qobject_cast<QLineEdit *>(sender()))
        return;
    writeSenderFields<QString>(text);
}

void WysiwygPropertiesManager::onFontComboChanged(const QFont &font)
{
    if (!qobject_cast<QFontComboBox *>(sender()))
        return;
    const QString family = font.family();
    writeSenderFields<QString>(family);
}

// The signal gives a row; what is stored is the text in that row's Qt::UserRole data, the same
// role showComboData() searches.
void WysiwygPropertiesManager::onComboActivatedString(int index)
{
    auto *combo = qobject_cast<QComboBox *>(sender());
    if (!combo)
        return;
    const QString value = combo->itemData(index, Qt::UserRole).toString();
    writeSenderFields<QString>(value);
}

void WysiwygPropertiesManager::onComboActivated(int index)
{
    auto *combo = qobject_cast<QComboBox *>(sender());
    if (!combo)
        return;
    const int value = combo->itemData(index, Qt::UserRole).toInt();
    writeSenderFields<int>(value);
}

void WysiwygPropertiesManager::onCheckButtonStateChanged(bool on)
{
    if (!qobject_cast<QAbstractButton *>(sender()))
        return;
    writeSenderFields<bool>(on);
}

void WysiwygPropertiesManager::onCheckQGroupBoxStateChanged(bool on)
{
    if (!qobject_cast<QGroupBox *>(sender()))
        return;
    writeSenderFields<bool>(on);
}

void WysiwygPropertiesManager::onCheckStateChanged(int state)
{
    // Landing on the mixed state is no choice of a value.
    if (!qobject_cast<QCheckBox *>(sender()) || state == Qt::PartiallyChecked)
        return;
    writeSenderFields<bool>(state != Qt::Unchecked);
}

// Registration of the change

void WysiwygPropertiesManager::notifyPropertyChanged()
{
    QObject *origin = sender();
    QString name;
    QList<QGraphicsItem *> propertyItems;
    QStringList dumps;
    QList<WysiwygComponent *> geometryItems;
    QList<ComponentGeometry> geometries;

    // A copy is walked, since onPropertyChanged() runs module code and forgetModule() may shorten
    // the list meanwhile.
    const QList<WysiwygModuleGeneric *> current = modules;
    for (WysiwygModuleGeneric *module : current) {
        ComponentDataBase *data = module ? module->getComponentData() : nullptr;
        ComponentDataBase *snapshot = module ? module->getDataSnapshot() : nullptr;
        if (!data || !snapshot)
            continue;
        const ComponentGeometry &before = data->geometry;
        ComponentGeometry &after = snapshot->geometry;
        if (before == after) {
            module->onPropertyChanged(origin, data, snapshot);
            propertyItems.append(module->getComponent());
            dumps.append(snapshot->toString(XmlMapping::dumpTag(), true));
            continue;
        }
        // The first difference found names the step: a snapshot with both a new size and a new
        // position counts as a resize. Among several modules, the last one with a named difference
        // sets the name.
        if (before.rot != after.rot) {
            // Turned about its centre, as the canvas turns it.
            const int angle = after.rot;
            // The field already holds the new angle, so it goes back to the old one before the
            // turn: from 0 to 90, rot returns to 0 and rotateKeepingCentre(90) starts from the
            // unturned geometry.
            after.rot = before.rot;
            after.rotateKeepingCentre(angle);
            name = QStringLiteral("rotation");
        } else if (before.size != after.size) {
            name = QStringLiteral("resize");
        } else if (before.pos != after.pos) {
            name = QStringLiteral("move");
        } else if (before.kp_ratio != after.kp_ratio) {
            name = QStringLiteral("keep_ratio");
            const bool handled = module->onPropertyChanged(origin, data, snapshot);
            // Turning kp_ratio on takes the current size as the reference, unless the module
            // reports that it handled the change.
            if (!handled && after.kp_ratio)
                after.size_kp_ratio = after.size;
        }
        geometryItems.append(module->getComponent());
        geometries.append(after);
    }

    // With no module left to change (all deleted meanwhile) there is nothing to undo.
    if (scene && !(geometryItems.isEmpty() && propertyItems.isEmpty())) {
        // A sheet that reports its own widget's change calls in directly, with no known source.
        continueGesture(origin && origin->isWidgetType() ? origin : nullptr);
        // isRegistering() stays true for the length of the scene call, so code reached from it can
        // recognise this sheet's own change.
        registering = true;
        if (!geometryItems.isEmpty()) {
            if (name.isEmpty())
                name = QStringLiteral("**geometry changed**");
            scene->registerGeometryChange(geometryItems, name, geometries, true);
        } else {
            scene->registerPropertyChange(propertyItems, dumps);
        }
        registering = false;
    }
    emit propertiesChanged();
    repaintModules();
}

void WysiwygPropertiesManager::continueGesture(QObject *origin)
{
    if (!scene)
        return;
    const quint64 before = scene->currentGesture();
    scene->continueGesture(origin);
    // A change without a known widget keeps the remembered one while the same gesture goes on. If
    // the scene has begun a new gesture, the old widget does not belong to it and gives way to
    // null.
    if (origin || scene->currentGesture() != before)
        gestureOrigin = origin;
    gesture = scene->currentGesture();
    if (!watchingInput && qApp) {
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, &WysiwygPropertiesManager::onFocusChanged,
                Qt::UniqueConnection);
        watchingInput = true;
    }
}

void WysiwygPropertiesManager::endGesture()
{
    // The scene may have moved on to another gesture, which is not this manager's to end; its
    // number then differs from the one kept here.
    if (scene && gesture != 0 && scene->currentGesture() == gesture)
        scene->endGesture();
    gesture = 0;
    gestureOrigin = nullptr;
    if (watchingInput) {
        qApp->removeEventFilter(this);
        disconnect(qApp, &QApplication::focusChanged, this, &WysiwygPropertiesManager::onFocusChanged);
        watchingInput = false;
    }
}

// Sees events for the whole application, so a mouse press outside the sheet ends the gesture too.
// Events are only observed: the base implementation returns false and delivery goes on.
bool WysiwygPropertiesManager::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        endGesture();
        break;
    case QEvent::MouseButtonRelease:
        // A slider that does not track reports its value on the release: it belongs to the gesture.
        if (gesture != 0) {
            // The queued call runs after the widget has handled the release. The number is
            // captured so that a gesture begun in the meantime is left alone: if 7 was ending and
            // 8 is current, nothing happens.
            const quint64 ending = gesture;
            QMetaObject::invokeMethod(
                this,
                [this, ending]() {
                    if (gesture == ending)
                        endGesture();
                },
                Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void WysiwygPropertiesManager::onFocusChanged(QWidget *, QWidget *now)
{
    // A gesture of no known widget ends with any move of the focus.
    auto *origin = qobject_cast<QWidget *>(gestureOrigin.data());
    // Focus may move between an editor and its children without ending the gesture. A null widget,
    // as when the application loses the focus, ends it.
    if (origin && now && (now == origin || origin->isAncestorOf(now)))
        return;
    endGesture();
}

void WysiwygPropertiesManager::repaintModules()
{
    for (WysiwygModuleGeneric *module : std::as_const(modules)) {
        if (module)
            module->repaintComponent();
    }
}

// Equality of bound values

bool WysiwygPropertiesManager::isEqualBool(const bool *a, const bool *b)
{
    return compareValues(a, b, [](bool x, bool y) { return x == y; });
}

bool WysiwygPropertiesManager::isEqualString(const QString *a, const QString *b)
{
    return compareValues(a, b, [](const QString &x, const QString &y) { return x == y; });
}

bool WysiwygPropertiesManager::isEqualInt(const int *a, const int *b)
{
    return compareValues(a, b, [](int x, int y) { return x == y; });
}

bool WysiwygPropertiesManager::isEqualColor(const QColor *a, const QColor *b)
{
    return compareValues(a, b, [](const QColor &x, const QColor &y) { return x == y; });
}

bool WysiwygPropertiesManager::isEqualVrenkColor(const VrenkColor *a, const VrenkColor *b)
{
    return compareValues(a, b, [](const VrenkColor &x, const VrenkColor &y) { return x.color() == y.color(); });
}

// A difference that the records do not write to their dumps goes unnoticed, and the field then
// counts as not mixed.
bool WysiwygPropertiesManager::isEqualXml(const XmlMapping *a, const XmlMapping *b)
{
    // Writing goes through the records' non-const mapping.
    return compareValues(a, b, [](const XmlMapping &x, const XmlMapping &y) {
        return const_cast<XmlMapping &>(x).toString(XmlMapping::dumpTag(), true)
               == const_cast<XmlMapping &>(y).toString(XmlMapping::dumpTag(), true);
    });
}
