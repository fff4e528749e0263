/*
 * Keeps the text's language as a property of the document and reduces inserted content to plain
 * text. Both constructors start with an empty language.
 */
#include "translator/QtSpellCheckingTextEdit.h"

#include "widgets/ModalRunner.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextDocument>
#include <QVariant>

#include <memory>

namespace {
const char spellLanguageProperty[] = "spellLanguage";
}

QtSpellCheckingTextEdit::QtSpellCheckingTextEdit(QWidget *parent)
    : QTextEdit(parent)
{
    setSpellLanguage(QString());
}

QtSpellCheckingTextEdit::QtSpellCheckingTextEdit(const QString &text, QWidget *parent)
    : QTextEdit(text, parent)
{
    setSpellLanguage(QString());
}

QtSpellCheckingTextEdit::~QtSpellCheckingTextEdit() = default;

void QtSpellCheckingTextEdit::setSpellLanguage(const QString &language)
{
    // QTextDocument declares no such property, so Qt stores it as a dynamic one on this document
    // object.
    document()->setProperty(spellLanguageProperty, QVariant(language));
}

QString QtSpellCheckingTextEdit::spellLanguage() const
{
    return document()->property(spellLanguageProperty).toString();
}

void QtSpellCheckingTextEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // The caller owns the standard menu, so it is deleted on leaving this method.
    std::unique_ptr<QMenu> menu(createStandardContextMenu(event->globalPos()));
    ModalRunner::exec(menu.get(), event->globalPos());
}

void QtSpellCheckingTextEdit::insertFromMimeData(const QMimeData *source)
{
    // Paste and drop both arrive here, so formatting is lost either way.
    insertPlainText(source->text());
}

void QtSpellCheckingTextEdit::suggestedWordSelected(QAction *)
{
}
