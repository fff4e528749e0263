/*
 * Checks a text edit that keeps a spelling language on its document, takes in pasted and dropped
 * content as plain text only, and shows the standard context menu. Paste is driven through the
 * real clipboard and drops through a small subclass. The menu test intercepts the popup, so it can
 * compare the entries without a user closing it.
 */
#include "translator/QtSpellCheckingTextEdit.h"

#include "support/ModalAnswers.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

namespace {

// Reaches the drop and paste entry point the way a drop does.
class DropTarget : public QtSpellCheckingTextEdit
{
public:
    using QtSpellCheckingTextEdit::QtSpellCheckingTextEdit;
    // insertFromMimeData is protected in QTextEdit, so a subclass has to open it to the tests.
    void drop(const QMimeData *data) { insertFromMimeData(data); }
};

// Separators become "-", so a menu that differs only in its grouping compares as different.
QStringList actionTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

} // namespace

class tst_QtSpellCheckingTextEdit : public QObject
{
    Q_OBJECT

private slots:
    void spellLanguageLivesOnTheDocument();
    void richPasteArrivesAsPlainText();
    void dropWithoutTextInsertsNothing();
    void contextMenuIsTheStandardOne_data();
    void contextMenuIsTheStandardOne();
};

void tst_QtSpellCheckingTextEdit::spellLanguageLivesOnTheDocument()
{
    QtSpellCheckingTextEdit edit(nullptr);
    QCOMPARE(edit.spellLanguage(), QString());
    // The property exists from construction on, even while the language is still empty.
    QVERIFY(edit.document()->property("spellLanguage").isValid());
    edit.setSpellLanguage(QStringLiteral("de"));
    QCOMPARE(edit.document()->property("spellLanguage").toString(), QStringLiteral("de"));
    QCOMPARE(edit.spellLanguage(), QStringLiteral("de"));

    QtSpellCheckingTextEdit withText(QStringLiteral("Hallo"), nullptr);
    QCOMPARE(withText.toPlainText(), QStringLiteral("Hallo"));
    QCOMPARE(withText.spellLanguage(), QString());

    // A document given later does not carry the language.
    edit.setDocument(new QTextDocument(&edit));
    // The language went with the old document; the new one has no such property and reads as
    // empty.
    QCOMPARE(edit.spellLanguage(), QString());
}

void tst_QtSpellCheckingTextEdit::richPasteArrivesAsPlainText()
{
    QtSpellCheckingTextEdit edit(nullptr);
    edit.setPlainText(QStringLiteral("A"));
    // setPlainText leaves the cursor at the start, where the paste would give "bold textA".
    edit.moveCursor(QTextCursor::End);
    auto *data = new QMimeData;
    data->setHtml(QStringLiteral("<b style=\"color:red\">bold</b> <i>text</i>"));
    data->setText(QStringLiteral("bold text"));
    // The clipboard takes ownership of the data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(data);
    edit.paste();

    QCOMPARE(edit.toPlainText(), QStringLiteral("Abold text"));
    const QTextBlock block = edit.document()->firstBlock();
    // Each fragment is a run of one format, so the loop would meet any bold or italic stretch that
    // came through.
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        QVERIFY(fragment.fragment().charFormat().fontWeight() <= QFont::Normal);
        QVERIFY(!fragment.fragment().charFormat().fontItalic());
    }
}

void tst_QtSpellCheckingTextEdit::dropWithoutTextInsertsNothing()
{
    DropTarget edit(nullptr);
    edit.setPlainText(QStringLiteral("kept"));
    QMimeData image;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    image.setImageData(picture);
    // Image data and HTML are offered but no plain text, so there is nothing the edit may insert.
    image.setHtml(QStringLiteral("<img src=\"x.png\">"));
    edit.drop(&image);
    QCOMPARE(edit.toPlainText(), QStringLiteral("kept"));
    QCOMPARE(edit.document()->toHtml().contains(QStringLiteral("<img")), false);

    QMimeData text;
    text.setText(QStringLiteral(" more"));
    edit.moveCursor(QTextCursor::End);
    edit.drop(&text);
    QCOMPARE(edit.toPlainText(), QStringLiteral("kept more"));
}

void tst_QtSpellCheckingTextEdit::contextMenuIsTheStandardOne_data()
{
    QTest::addColumn<bool>("readOnly");
    // Qt's standard menu has different entries for read-only text, so both states are compared.
    QTest::newRow("editable") << false;
    QTest::newRow("read-only") << true;
}

void tst_QtSpellCheckingTextEdit::contextMenuIsTheStandardOne()
{
    QFETCH(bool, readOnly);
    QtSpellCheckingTextEdit edit(QStringLiteral("some words"), nullptr);
    edit.setReadOnly(readOnly);
    edit.resize(200, 100);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));

    // The caller owns the menu that createStandardContextMenu returns. It is built for the same
    // point as the event below, so both menus describe the same spot.
    std::unique_ptr<QMenu> standard(edit.createStandardContextMenu(edit.viewport()->mapToGlobal(QPoint(5, 5))));
    const QStringList expected = actionTexts(standard.get());

    QStringList shown;
    QPoint shownAt;
    // The callback notes the entries and the position while the menu exists, then returns no
    // action.
    ModalAnswers answers(rejectEveryDialog, [&](QMenu *menu, const QPoint &position) -> QAction * {
        shown = actionTexts(menu);
        shownAt = position;
        return nullptr;
    });
    const QPoint global = edit.viewport()->mapToGlobal(QPoint(5, 5));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), global);
    QApplication::sendEvent(edit.viewport(), &event);

    QCOMPARE(shown, expected);
    QCOMPARE(shownAt, global);
    // Two empty lists would also compare equal, so the menu must be shown to have entries.
    QVERIFY(!shown.isEmpty());
    QCOMPARE(edit.toPlainText(), QStringLiteral("some words"));
}

QV_TEST_MAIN(tst_QtSpellCheckingTextEdit)
#include "tst_QtSpellCheckingTextEdit.moc"
