/*
 * Runs editing operations on text fields from one application-wide event filter.
 * registerEditShortcuts() finds the editors below a widget and addShortcut() stores a binding for
 * each key, grouped by event type, and installs the filter on the watched object. When Qt asks
 * that object about a key with a ShortcutOverride event, eventFilter() calls the bound method by
 * name and swallows the event. Bindings hold plain pointers, so objectDestroyed() has to drop them
 * as soon as a watched or target object dies.
 */
#include "widgets/DvEventFilter.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextEdit>
#include <QWidget>

// Lets addShortcut() recognise a binding it already holds, so all five fields take part.
bool ShortcutBinding::operator==(const ShortcutBinding &other) const
{
    return eventType == other.eventType && watched == other.watched && target == other.target
           && method == other.method && key == other.key;
}

DvEventFilter::DvEventFilter(QObject *parent)
    : QObject(parent)
{
}

DvEventFilter::~DvEventFilter() = default;

DvEventFilter *DvEventFilter::instance()
{
    // Owned by the application object, which destroys it at the end of the run.
    static QPointer<DvEventFilter> filter;
    // The QPointer becomes null when the application object deletes the filter, so a later call
    // makes a new one instead of returning a dangling pointer.
    if (!filter)
        filter = new DvEventFilter(QCoreApplication::instance());
    return filter;
}

namespace {

// The list a combo box pops up: its keys (Return above all) are the combo's own.
bool isComboList(const QWidget *widget)
{
    if (!widget->inherits("QAbstractItemView"))
        return false;
    // The whole chain of parents is searched, because the popup puts other widgets between the
    // list and its combo box.
    for (const QObject *ancestor = widget->parent(); ancestor; ancestor = ancestor->parent()) {
        if (ancestor->inherits("QComboBox"))
            return true;
    }
    return false;
}

} // namespace

// Covers only the descendants that exist at the time of the call, not the root itself. Editors
// created later need another call, which is harmless for those already bound because addShortcut()
// ignores duplicates.
void DvEventFilter::registerEditShortcuts(QWidget *root)
{
    if (!root)
        return;
    static const QList<const char *> textEditors = {"QLineEdit", "QTextEdit", "QPlainTextEdit"};
    static const QList<const char *> selectables = {"QLineEdit", "QTextEdit", "QPlainTextEdit",
                                                     "QAbstractItemView"};
    struct Pass
    {
        QKeySequence::StandardKey key;
        const char *method;
        const QList<const char *> *classes;
    };
    // Select all is the one operation that item views get as well; the others go to text editors
    // only.
    const Pass passes[] = {
        {QKeySequence::Undo, "undo", &textEditors},
        {QKeySequence::Redo, "redo", &textEditors},
        {QKeySequence::Copy, "copy", &textEditors},
        {QKeySequence::Cut, "cut", &textEditors},
        {QKeySequence::Paste, "paste", &textEditors},
        {QKeySequence::SelectAll, "selectAll", &selectables},
        {QKeySequence::Delete, "del", &textEditors},
    };

    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (const Pass &pass : passes) {
        // A QKeySequence made from a standard key holds just the platform's primary key for it, so
        // alternative keys are not bound.
        const QVariant key = QVariant::fromValue(QKeySequence(pass.key));
        const QString method = QString::fromLatin1(pass.method);
        for (QWidget *widget : widgets) {
            bool kept = false;
            for (const char *className : *pass.classes)
                kept = kept || widget->inherits(className);
            if (!kept)
                continue;
            if (isComboList(widget))
                continue;
            QObject *watched = widget;
            QObject *target = nullptr;
            QObject *parent = widget->parent();
            if (parent && parent->inherits("QAbstractSpinBox")) {
                // The spin box has the focus and hands keys to its editor; its own
                // selectAll also selects the text of the editor.
                watched = parent;
                target = pass.key == QKeySequence::SelectAll ? nullptr : widget;
            } else if (parent && parent->inherits("QComboBox")) {
                if (!static_cast<QComboBox *>(parent)->isEditable())
                    continue;
                // An editable combo box also holds the focus for its line edit, so the combo is
                // watched and the line edit does the work, select all included.
                watched = parent;
                target = widget;
            }
            addShortcut(QEvent::ShortcutOverride, watched, method, key, target);
        }
    }
}

void DvEventFilter::addShortcut(int eventType, QObject *watched, const QString &method,
                                const QVariant &key, QObject *target)
{
    if (!watched)
        return;
    const ShortcutBinding binding{eventType, watched, target, method, key};
    // Creates an empty list the first time an event type is used.
    QList<ShortcutBinding> &list = bindings[eventType];
    if (list.contains(binding))
        return;
    list.append(binding);
    watched->installEventFilter(this);
    // One object is usually bound to several keys; the unique connection keeps objectDestroyed()
    // from being called once per key.
    connect(watched, &QObject::destroyed, this, &DvEventFilter::objectDestroyed, Qt::UniqueConnection);
    if (target)
        connect(target, &QObject::destroyed, this, &DvEventFilter::objectDestroyed, Qt::UniqueConnection);
}

// Either end of a binding counts, so both a spin box and the editor inside it report the key. The
// key must be equal to the bound one.
bool DvEventFilter::hasShortcut(int eventType, QObject *widget, const QVariant &key) const
{
    if (!widget)
        return false;
    const QList<ShortcutBinding> list = bindings.value(eventType);
    for (const ShortcutBinding &binding : list) {
        if ((binding.watched == widget || binding.target == widget) && binding.key == key)
            return true;
    }
    return false;
}

bool DvEventFilter::focusWidgetHasShortcut(int eventType, const QVariant &key) const
{
    // With no focus widget the pointer is null and the answer is false.
    return hasShortcut(eventType, QApplication::focusWidget(), key);
}

bool DvEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    const auto found = bindings.constFind(int(event->type()));
    if (found == bindings.constEnd())
        return QObject::eventFilter(watched, event);
    // A copy: a called method may register or destroy editors.
    const QList<ShortcutBinding> list = found.value();
    bool consumed = false;
    for (const ShortcutBinding &binding : list) {
        if (binding.watched != watched)
            continue;
        // Set before the key is compared, so a watched object's event of this type is swallowed
        // whichever key was pressed.
        consumed = true;
        QObject *receiver = binding.target ? binding.target : watched;
        if (binding.method.isEmpty() || !binding.key.canConvert<QKeySequence>()
            || event->type() != QEvent::ShortcutOverride)
            continue;
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(QKeyCombination(keyEvent->modifiers(), Qt::Key(keyEvent->key())));
        // A partial match also counts: the first chord of a longer bound sequence already triggers
        // the method.
        if (pressed.matches(binding.key.value<QKeySequence>()) == QKeySequence::NoMatch)
            continue;
        // Asking the meta-object first avoids the warning that invokeMethod prints for an unknown
        // name. Slots such as undo() are found here; "del" is not a slot of Qt's text editors and
        // goes on to the fallback.
        const QByteArray signature = binding.method.toLatin1() + "()";
        if (receiver->metaObject()->indexOfMethod(signature.constData()) >= 0
            && QMetaObject::invokeMethod(receiver, binding.method.toLatin1().constData(), Qt::AutoConnection))
            continue;
        invokeDeleteFallback(receiver, binding.method);
    }
    // Swallowed without being accepted: the editor cannot claim the key, and an application
    // action bound to it still fires.
    if (consumed)
        return true;
    return QObject::eventFilter(watched, event);
}

// The object is already being torn down, so its pointer is only compared and never dereferenced.
void DvEventFilter::objectDestroyed(QObject *object)
{
    for (auto it = bindings.begin(); it != bindings.end(); ++it) {
        it.value().removeIf([object](const ShortcutBinding &binding) {
            return binding.watched == object || binding.target == object;
        });
    }
}

// Handles "del" for the three text editor classes and returns whether something was called; any
// other name or class gives false.
bool DvEventFilter::invokeDeleteFallback(QObject *target, const QString &method)
{
    if (method != QLatin1String("del"))
        return false;
    if (auto *lineEdit = qobject_cast<QLineEdit *>(target)) {
        lineEdit->del();
        return true;
    }
    if (auto *textEdit = qobject_cast<QTextEdit *>(target)) {
        QTextCursor cursor = textEdit->textCursor();
        // Removes the selection or, without one, the character after the cursor. textCursor()
        // returns a copy, so it is set back to update the visible cursor.
        cursor.deleteChar();
        textEdit->setTextCursor(cursor);
        return true;
    }
    if (auto *plainTextEdit = qobject_cast<QPlainTextEdit *>(target)) {
        QTextCursor cursor = plainTextEdit->textCursor();
        cursor.deleteChar();
        plainTextEdit->setTextCursor(cursor);
        return true;
    }
    return false;
}
