/*
 * A floating tool window showing property sheets for the modules behind the selected canvas
 * components. Sheets are registered under their class name with a button each; a selection change
 * keeps the sheets that the selected modules have in common, chooses the current one and binds
 * them to snapshots of the modules' data. Selected modules are watched so that a destroyed one
 * drops out of the list. The window comes and goes by fading: a time line drives
 * setOpacityValue(), which hides it at 0, and hiddenByUser holds fadeIn() back until
 * setShownByUser(true).
 */
#include "inspector/WysiwygInspector.h"

#include "canvas/ComponentDataBase.h"
#include "canvas/WysiwygComponent.h"
#include "inspector/WysiwygInspectorGeometry.h"
#include "inspector/WysiwygInspectorSheet.h"
#include "canvas/WysiwygModuleGeneric.h"
#include "canvas/WysiwygScene.h"
#include "canvas/WysiwygView.h"
#include "widgets/DvEventFilter.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QShowEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QSet>
#include <QStackedLayout>
#include <QTimeLine>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

WysiwygInspector::WysiwygInspector(QWidget *parent, WysiwygScene *scene)
    : QWidget(parent, Qt::Tool)
    , scene(scene)
{
    // Transparent from the start, so the show() inside fadeOut(true) below does not flash the
    // window; that call ends with it hidden.
    setWindowOpacity(0.0);
    setWindowTitle(QStringLiteral("Inspector"));

    fadeTimeLine = new QTimeLine(300, this);
    connect(fadeTimeLine, &QTimeLine::frameChanged, this, &WysiwygInspector::setOpacityValue);

    auto *layout = new QVBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    buttonRow = new QHBoxLayout;
    buttonRow->setAlignment(Qt::AlignLeft);
    buttonRow->setSpacing(0);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(buttonRow);
    auto *container = new QWidget(this);
    auto *containerLayout = new QVBoxLayout(container);
    containerLayout->setContentsMargins(8, 8, 8, 8);
    sheetStack = new QStackedLayout;
    sheetStack->setContentsMargins(0, 0, 0, 0);
    containerLayout->addLayout(sheetStack);
    layout->addWidget(container);
    setLayout(layout);

    buttonGroup = new QButtonGroup(this);
    buttonGroup->setExclusive(true);

    resize(210, 350);
    hiddenByUser = false;
    fadeOut(true);
}

WysiwygInspector::~WysiwygInspector() = default;

void WysiwygInspector::addSheet(WysiwygInspectorSheet *sheet)
{
    if (!sheet)
        return;
    // The class name is the key that modules must return from getInspectorNames() for the sheet to
    // appear. A second sheet of the same class is ignored and not taken over.
    const QString key = QString::fromLatin1(sheet->metaObject()->className());
    if (sheetsByName.contains(key))
        return;
    // Keys that a list box does not use travel on to the inspector and the canvas.
    const QList<QComboBox *> boxes = sheet->findChildren<QComboBox *>();
    for (QComboBox *box : boxes) {
        // Editable boxes are left out, since they need the keys for typing.
        if (!box->isEditable())
            box->installEventFilter(this);
    }
    DvEventFilter::instance()->registerEditShortcuts(sheet);
    sheet->hide();
    sheet->setMinimumWidth(210);
    sheets.append(sheet);
    sheetsByName.insert(key, sheet);

    auto *button = new QToolButton(this);
    button->setIconSize(QSize(30, 30));
    const QString folder = scene ? scene->resourcesPath : QString();
    button->setIcon(QIcon(folder + sheet->getIconName()));
    button->setCheckable(true);
    button->setToolTip(sheet->windowTitle());
    sheet->button = button;
    buttonsByName.insert(key, button);
    connect(button, &QToolButton::clicked, this, [this, sheet]() { buttonSheetClicked(sheet); });
    // Stays hidden until a selection calls for the sheet through setSheetShown().
    button->hide();
    buttonRow->addWidget(button);
    buttonGroup->addButton(button);
    sheetStack->addWidget(sheet);
}

WysiwygInspectorSheet *WysiwygInspector::getSheet(const QString &className) const
{
    return sheetsByName.value(className, nullptr);
}

WysiwygInspectorGeometry *WysiwygInspector::getGeometrySheet() const
{
    return qobject_cast<WysiwygInspectorGeometry *>(getSheet(QStringLiteral("InspectorGeometry")));
}

WysiwygInspectorSheet *WysiwygInspector::getCurrentSheet() const
{
    return sheetStack ? qobject_cast<WysiwygInspectorSheet *>(sheetStack->currentWidget()) : nullptr;
}

bool WysiwygInspector::processKeySequence(const QKeySequence &sequence)
{
    WysiwygInspectorSheet *sheet = getCurrentSheet();
    // Shortcuts go to the current sheet alone; with no sheet the sequence counts as unhandled.
    return sheet && sheet->processKeySequence(sequence);
}

void WysiwygInspector::showSheet(WysiwygInspectorSheet *sheet)
{
    if (!sheet || !sheetStack)
        return;
    const int height = sheet->getPreferredHeight();
    sheetStack->setCurrentWidget(sheet);
    // The exclusive group unchecks the previous button. setChecked() does not emit clicked(), so
    // this does not lead back into buttonSheetClicked().
    if (sheet->button)
        sheet->button->setChecked(true);
    // The window is at least 300 high: a sheet of 250 with a 36 pixel button row gives 300, one of
    // 400 gives 436.
    resize(width(), std::max(300, height + buttonRow->minimumSize().height()));
}

void WysiwygInspector::selectSheet(WysiwygInspectorSheet *sheet)
{
    if (!sheet)
        return;
    // The choice is remembered per module class, and just for a single module, so that selecting
    // another of that class reopens the same sheet.
    if (selectedModules.size() == 1)
        lastSheetByModuleClass.insert(QString::fromLatin1(selectedModules.first()->metaObject()->className()),
                                      QString::fromLatin1(sheet->metaObject()->className()));
    showSheet(sheet);
}

void WysiwygInspector::setSheetShown(WysiwygInspectorSheet *sheet, bool shown)
{
    if (!sheet)
        return;
    // The flag records that the sheet suits the selection; it does not depend on whether the
    // window or the sheet is visible.
    sheet->shown = shown;
    if (sheet->button)
        sheet->button->setVisible(shown);
}

void WysiwygInspector::buttonSheetClicked(QWidget *widget)
{
    auto *sheet = qobject_cast<WysiwygInspectorSheet *>(widget);
    if (!sheet)
        return;
    selectSheet(sheet);
    // Modules are told after the sheet is shown; automatic choices made through showSheet() do not
    // notify them.
    for (WysiwygModuleGeneric *module : std::as_const(selectedModules))
        module->inspectorSheetSelected(sheet);
}

void WysiwygInspector::fadeIn()
{
    if (hiddenByUser)
        return;
    // Frames are opacity percentages and start from the present one: at opacity 0.4 the range is
    // 40 to 100.
    fadeTimeLine->setFrameRange(int(windowOpacity() * 100), 100);
    if (fadeTimeLine->state() != QTimeLine::Running)
        fadeTimeLine->start();
    show();
}

void WysiwygInspector::fadeOut(bool immediately)
{
    show();
    if (immediately) {
        fadeTimeLine->stop();
        setOpacityValue(0);
        return;
    }
    const int from = int(windowOpacity() * 100);
    if (from == 0) {
        // Already transparent: no frame would change, and the window would stay shown.
        fadeTimeLine->stop();
        setOpacityValue(0);
        return;
    }
    // Ends at frame 0, where setOpacityValue() hides the window.
    fadeTimeLine->setFrameRange(from, 0);
    if (fadeTimeLine->state() != QTimeLine::Running)
        fadeTimeLine->start();
}

void WysiwygInspector::setShownByUser(bool shown)
{
    if (!shown) {
        // Sets the flag and no more: later fadeIn() calls are held back, but a window now visible
        // is not faded out here.
        hiddenByUser = true;
        return;
    }
    fadeOut(false);
    // Must be cleared before fadeIn(), which returns at once while it is set.
    hiddenByUser = false;
    fadeIn();
}

void WysiwygInspector::setOpacityValue(int value)
{
    setWindowOpacity(value / 100.0);
    // At 0 the window is really hidden, not merely transparent.
    if (value == 0)
        hide();
    else if (value == 100)
        show();
}

void WysiwygInspector::slot_selectionChanged(const QList<WysiwygComponent *> &components)
{
    slot_selectionChanged(components, true);
}

void WysiwygInspector::slot_selectionChanged(const QList<WysiwygComponent *> &components, bool initSheets)
{
    // Flags are cleared first, so after an empty selection refreshVisibleSheets() has nothing to
    // bind.
    for (WysiwygInspectorSheet *sheet : std::as_const(sheets))
        sheet->shown = false;
    if (components.isEmpty()) {
        // Nothing may stay bound to components that can now be deleted; buttons, title and
        // current sheet stay as they were while the window fades out.
        for (WysiwygInspectorSheet *sheet : std::as_const(sheets))
            sheet->clear();
        for (WysiwygModuleGeneric *module : std::as_const(selectedModules))
            disconnect(module, &QObject::destroyed, this, &WysiwygInspector::forgetModule);
        selectedModules.clear();
        return;
    }

    QList<WysiwygModuleGeneric *> modules;
    for (WysiwygComponent *component : components) {
        if (component && component->getModule())
            modules.append(component->getModule());
    }
    // The old modules are unhooked before the list is cleared, since the list is what tells which
    // ones were hooked.
    for (WysiwygModuleGeneric *module : std::as_const(selectedModules))
        disconnect(module, &QObject::destroyed, this, &WysiwygInspector::forgetModule);
    selectedModules.clear();
    QList<WysiwygModuleGeneric *> matched;
    const bool multi = modules.size() > 1;
    if (multi)
        setWindowTitle(tr("Properties inspector (%1 elements)").arg(modules.size()));
    for (QToolButton *button : std::as_const(buttonsByName))
        button->hide();

    // A sheet stays if no selected module rules it out. With one module naming sheets X and Y and
    // another naming X, X remains and Y is dropped; a sheet that does not accept multiple
    // selection is dropped as soon as there are two modules.
    for (auto it = sheetsByName.cbegin(); it != sheetsByName.cend(); ++it) {
        WysiwygInspectorSheet *sheet = it.value();
        bool keep = true;
        for (WysiwygModuleGeneric *module : std::as_const(modules)) {
            if (multi && !sheet->acceptsMultipleSelection()) {
                keep = false;
                break;
            }
            QStringList names = module->getInspectorNames();
            WysiwygComponent *component = module->getComponent();
            // A component in edit mode offers its extra sheets besides the usual ones, without
            // duplicates.
            if (component && component->isInEditMode()) {
                const QStringList extra = module->getEditModeInspectorNames();
                for (const QString &name : extra) {
                    if (!names.contains(name))
                        names.append(name);
                }
            }
            if (!names.contains(it.key())) {
                keep = false;
                break;
            }
            // A module enters the list by naming at least one registered sheet; one that names
            // none is neither watched nor bound.
            if (!matched.contains(module))
                matched.append(module);
            if (!multi)
                setWindowTitle(module->getInspectorTitle());
        }
        setSheetShown(sheet, keep);
    }
    // Kept in address order, as the set they are gathered in.
    std::sort(matched.begin(), matched.end());
    selectedModules = matched;
    // Without this the list would keep a dangling pointer when a module is destroyed while
    // selected.
    for (WysiwygModuleGeneric *module : std::as_const(selectedModules))
        connect(module, &QObject::destroyed, this, &WysiwygInspector::forgetModule, Qt::UniqueConnection);

    QList<WysiwygInspectorSheet *> shownSheets;
    // Order of choice: the sheet remembered for the first module's class, if shown; else the sheet
    // whose button is already checked; else the first shown one in order of registration.
    bool found = false;
    for (WysiwygInspectorSheet *sheet : std::as_const(sheets)) {
        if (!sheet->shown)
            continue;
        shownSheets.append(sheet);
        if (sheet->button && sheet->button->isChecked())
            found = true;
    }
    if (!selectedModules.isEmpty()) {
        const QString remembered = lastSheetByModuleClass.value(
            QString::fromLatin1(selectedModules.first()->metaObject()->className()));
        for (WysiwygInspectorSheet *sheet : std::as_const(shownSheets)) {
            if (!remembered.isEmpty() && remembered == QString::fromLatin1(sheet->metaObject()->className())) {
                found = true;
                showSheet(sheet);
                break;
            }
        }
    }
    if (!found && !shownSheets.isEmpty())
        showSheet(shownSheets.first());

    // Sheets are bound to the snapshots, not the live data, so these must be brought up to date
    // before bindSheet() runs.
    for (WysiwygModuleGeneric *module : std::as_const(selectedModules)) {
        ComponentDataBase *data = module->getComponentData();
        ComponentDataBase *snapshot = module->getDataSnapshot();
        if (data && snapshot)
            snapshot->copyDataFrom(data);
    }
    if (initSheets) {
        for (WysiwygInspectorSheet *sheet : std::as_const(shownSheets))
            bindSheet(sheet);
    }
    if (WysiwygInspectorGeometry *geometrySheet = getGeometrySheet())
        geometrySheet->enableSingleSelectionFields(components.size() == 1);
    // Showing the current sheet again sizes the window by the height it prefers after binding.
    for (WysiwygInspectorSheet *sheet : std::as_const(shownSheets)) {
        if (sheetStack && sheetStack->currentWidget() == sheet)
            showSheet(sheet);
    }
}

void WysiwygInspector::bindSheet(WysiwygInspectorSheet *sheet)
{
    sheet->setScene(scene);
    // Cleared before binding, or modules of an earlier selection would stay attached.
    sheet->clear();
    for (WysiwygModuleGeneric *module : std::as_const(selectedModules)) {
        sheet->bindModule(module);
        ComponentDataBase *snapshot = module->getDataSnapshot();
        if (!snapshot)
            continue;
        // A sheet for one module gets a single data pointer; with several modules each snapshot
        // would overwrite the last, so such sheets rely on setModule() alone.
        if (!sheet->acceptsMultipleSelection())
            sheet->boundData = snapshot;
        sheet->setModule(snapshot, module);
    }
}

void WysiwygInspector::refreshVisibleSheets()
{
    for (WysiwygInspectorSheet *sheet : std::as_const(sheets)) {
        if (sheet->shown)
            bindSheet(sheet);
    }
}

void WysiwygInspector::forgetModule(QObject *module)
{
    // During destroyed() the derived parts of the module are already gone, so its address is
    // compared and nothing is called on it.
    selectedModules.removeIf([module](WysiwygModuleGeneric *m) { return static_cast<QObject *>(m) == module; });
}

void WysiwygInspector::geometryChanged(const QRect &rect, int rotation, bool)
{
    if (WysiwygInspectorGeometry *geometrySheet = getGeometrySheet())
        geometrySheet->showGeometry(rect, rotation);
}

void WysiwygInspector::keyPressEvent(QKeyEvent *event)
{
    // Key events arrive marked as accepted; clearing the mark first lets the test below tell
    // whether the base class used the key.
    event->ignore();
    QWidget::keyPressEvent(event);
    if (event->isAccepted())
        return;
    // Arrows and Backspace still act on the canvas while the inspector has the focus.
    WysiwygView *view = scene ? scene->getView() : nullptr;
    if (view && view->handleKeyPress(event))
        event->accept();
}

void WysiwygInspector::placeAt(const QPoint &topLeft)
{
    move(keptOnScreen(topLeft));
    // A hidden window reports its move only when shown.
    lastPosition = pos();
    // From now on showEvent() may correct the position; a window never placed is left where the
    // system puts it.
    placed = true;
}

QPoint WysiwygInspector::keptOnScreen(const QPoint &topLeft) const
{
    // Its width and the top of the window, which the user takes it by.
    const QRect grip(topLeft, QSize(width(), 50));
    const QScreen *where = QGuiApplication::screenAt(topLeft);
    // The lower part may hang off the screen as long as the grip, 50 pixels high, fits.
    if (where && where->availableGeometry().contains(grip))
        return topLeft;
    // The point lies on no screen, for instance after a monitor was removed, so the screen of the
    // parent's window is used, else the primary one.
    if (!where) {
        const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
        where = owner ? owner->screen() : QGuiApplication::primaryScreen();
    }
    if (!where)
        return topLeft;
    const QRect available = where->availableGeometry();
    QPoint kept = topLeft;
    // right() is the last pixel inside, hence the + 1: on a screen from 0 to 1919, a window 210
    // wide asked for at 1800 moves to 1710. The outer max() lets the left edge win when the window
    // is wider than the screen.
    kept.setX(std::max(available.left(), std::min(kept.x(), available.right() + 1 - width())));
    // Once a correction is needed the whole height is fitted: on a screen 1080 high, a window of
    // 350 at 900 moves up to 730.
    kept.setY(std::max(available.top(), std::min(kept.y(), available.bottom() + 1 - std::max(grip.height(), height()))));
    return kept;
}

void WysiwygInspector::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The sheets may have made the window wider since it was placed.
    if (placed) {
        const QPoint kept = keptOnScreen(pos());
        if (kept != pos())
            move(kept);
    }
}

void WysiwygInspector::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    lastPosition = pos();
}

void WysiwygInspector::closeEvent(QCloseEvent *event)
{
    if (scene)
        scene->leaveEditMode();
    // Keeps a closed inspector from returning with the next fadeIn(); setShownByUser(true) lifts
    // this.
    hiddenByUser = true;
    fadeOut(false);
    QWidget::closeEvent(event);
}

// Resetting the state raises another state change event; that second pass finds nothing left to
// strip, so the recursion ends.
void WysiwygInspector::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::WindowStateChange) {
        QWidget::changeEvent(event);
        return;
    }
    // Neither minimised, maximised nor full screen: a floating tool window only.
    setWindowState(windowState() & Qt::WindowActive);
    event->ignore();
}

bool WysiwygInspector::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::KeyPress)
        event->ignore();
    // Returning false still delivers the key to the box. The cleared mark lets a key the box does
    // not use pass on to its parents and so to keyPressEvent().
    return false;
}
