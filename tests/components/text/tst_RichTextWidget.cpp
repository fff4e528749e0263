/*
 * Drives the formatting panel through its actions, boxes and signals, and reads the outcome from
 * the character formats of the QTextEdit behind it. Before each test, init() resets the panel's
 * static last choices and makes a fresh editor, but no panel, so a test can fill the editor before
 * it calls makePanel(). Link dialogs are answered by a ModalAnswers object that has to be in place
 * before the action is triggered. The panel holds a plain pointer to the editor, so wherever both
 * are replaced the panel goes first.
 */
#include "support/ModalAnswers.h"

#include "components/common/VrenkLinkWidget.h"
#include "components/text/RichTextWidget.h"
#include "inspector/VrenkLinkDialog.h"
#include "util/Translations.h"
#include "values/HyperLink.h"
#include "widgets/ColorControlPicker.h"

#include <QAction>
#include <QComboBox>
#include <QFontComboBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include <memory>

// The formatting panel on a bare editor.
class TestRichTextWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void sharedDefaults();
    void sizeLabels();
    void colourLeavesLinksAlone();
    void linksThroughTheDialog();
    void linkExtent_data();
    void linkExtent();
    void commandStates();
    void alignmentAndWeight();
    void frenchImages();

private:
    // Declared before the panel so that it is destroyed after it, as the panel points to this
    // editor.
    std::unique_ptr<QTextEdit> editor;
    std::unique_ptr<RichTextWidget> panel;
    // Pass false to keep the cursor where the test put it, when the state at building time
    // matters.
    void makePanel(bool cursorAtStart = true);
    // "xx", a link "LLL" to the given address, "yy".
    void writeLinkedText(const QString &before, const QString &linked, const QString &after);
    QTextCharFormat formatOf(int character) const;
    // Looked up anew on each call, because tests rebuild the panel and a stored pointer would
    // dangle.
    QComboBox *sizes() const { return panel->findChild<QComboBox *>(QStringLiteral("comboSize")); }
};

namespace {

HyperLink externalLink(const QString &url)
{
    HyperLink link;
    link.setExternalUrl(url);
    return link;
}

// Accepts the link dialog with the given link, noting its title.
ModalRunner::DialogHandler answerLink(const HyperLink &link, QString *title, int result = QDialog::Accepted)
{
    // The link and the result are copied into the handler, but title is kept as a pointer, so the
    // string must live until the dialog has been answered.
    return [link, title, result](QDialog *dialog) {
        if (title)
            *title = dialog->windowTitle();
        // Emitting the signal stands in for the user's choice in the link editor. It happens for a
        // rejected dialog too, so that a refusal is tested with a link already chosen.
        if (auto *editor = dialog->findChild<VrenkLinkWidget *>())
            emit editor->valueChanged(link);
        return result;
    };
}

} // namespace

// QtTest calls this before each test function. The three last choices are static and would
// otherwise carry over from one test to the next.
void TestRichTextWidget::init()
{
    RichTextWidget::lastFontFamily = QStringLiteral("Verdana");
    RichTextWidget::lastPointSize = -1;
    RichTextWidget::lastTextColor = QColor(0, 0, 0, 255);
    // The panel must go before the editor it points to is replaced on the next line. It stays
    // empty until makePanel() is called.
    panel.reset();
    editor = std::make_unique<QTextEdit>();
}

void TestRichTextWidget::makePanel(bool cursorAtStart)
{
    // As the text module does before building its panel.
    if (cursorAtStart)
        editor->moveCursor(QTextCursor::Start);
    // Built after the cursor has been moved, since the panel takes its first action states from
    // the editor as it finds it.
    panel = std::make_unique<RichTextWidget>(nullptr, editor.get());
    // Green differs from the blue of writeLinkedText() and from the black default, so a test can
    // tell that a link was coloured by the panel.
    panel->linkSettings.normal_link_color.setColor(QColor(0, 128, 0));
    panel->linkSettings.normal_link_underlined = true;
}

QTextCharFormat TestRichTextWidget::formatOf(int character) const
{
    // A cursor reports the format of the character before its position. Selecting one character
    // leaves the position just behind it, so formatOf(3) ends at position 4 and reads character 3.
    QTextCursor cursor(editor->document());
    cursor.setPosition(character);
    cursor.setPosition(character + 1, QTextCursor::KeepAnchor);
    return cursor.charFormat();
}

void TestRichTextWidget::writeLinkedText(const QString &before, const QString &linked, const QString &after)
{
    // Works on the document directly and needs no panel, so it can also be called before
    // makePanel().
    editor->clear();
    QTextCursor cursor(editor->document());
    cursor.insertText(before, QTextCharFormat());
    QTextCharFormat link;
    link.setAnchor(true);
    // The address is stored in its linkCode() form, the same form the link tests compare against.
    link.setAnchorHref(externalLink(QStringLiteral("http://a.example/")).linkCode());
    link.setForeground(QColor(0, 0, 255));
    cursor.insertText(linked, link);
    // The plain format is given explicitly, because inserted text would otherwise take over the
    // format of the link before it.
    cursor.insertText(after, QTextCharFormat());
}

void TestRichTextWidget::sharedDefaults()
{
    makePanel();
    QTextCursor start(editor->document());
    // An empty document has no characters to ask, so the defaults are read from the character
    // format of its block.
    QCOMPARE(start.blockCharFormat().fontFamilies().toStringList(), QStringList{QStringLiteral("Verdana")});
    QCOMPARE(start.blockCharFormat().fontPointSize(), 8.0);
    QCOMPARE(RichTextWidget::lastPointSize, 8.0);
    // The labels are the point sizes times 4/3, rounded: 8 points give 10.67 and show as 11.
    QCOMPARE(sizes()->currentText(), QStringLiteral("11"));
    QCOMPARE(editor->currentCharFormat().foreground().color(), QColor(0, 0, 0, 255));

    // The last choices become the start of the next empty text, and of a one-character text.
    panel->findChild<QFontComboBox *>(QStringLiteral("comboFont"))->setCurrentFont(QFont(QStringLiteral("Liberation Serif")));
    sizes()->setCurrentIndex(sizes()->findText(QStringLiteral("16")));
    // Setting the index from code does not send textActivated, which QComboBox keeps for choices
    // by the user, so it is emitted by hand.
    emit sizes()->textActivated(QStringLiteral("16"));
    QCOMPARE(RichTextWidget::lastFontFamily, QStringLiteral("Liberation Serif"));
    QCOMPARE(RichTextWidget::lastPointSize, 12.0);
    // The static choices are not reset between these passes, as init() does not run again within a
    // test. That carry-over is what is checked here.
    for (const QString &text : {QString(), QStringLiteral("x")}) {
        panel.reset();
        editor = std::make_unique<QTextEdit>();
        editor->setPlainText(text);
        makePanel();
        const QTextCharFormat block = QTextCursor(editor->document()).blockCharFormat();
        QCOMPARE(block.fontFamilies().toStringList(), QStringList{QStringLiteral("Liberation Serif")});
        QCOMPARE(block.fontPointSize(), 12.0);
        if (text.isEmpty())
            QCOMPARE(sizes()->currentText(), QStringLiteral("16"));
    }

    // A longer text keeps the font of its first character.
    panel.reset();
    // The size choice is still 12 points at this stage, so finding 18 below shows that the text's
    // own font won over the shared one.
    editor = std::make_unique<QTextEdit>();
    QTextCharFormat first;
    first.setFontFamilies({QStringLiteral("Liberation Sans")});
    first.setFontPointSize(18);
    QTextCursor(editor->document()).insertText(QStringLiteral("long"), first);
    makePanel();
    QCOMPARE(QTextCursor(editor->document()).blockCharFormat().fontPointSize(), 18.0);
    QCOMPARE(QTextCursor(editor->document()).blockCharFormat().fontFamilies().toStringList(),
             QStringList{QStringLiteral("Liberation Sans")});
}

void TestRichTextWidget::sizeLabels()
{
    makePanel();
    QStringList labels;
    QList<double> points;
    for (int i = 0; i < sizes()->count(); ++i) {
        labels << sizes()->itemText(i);
        points << sizes()->itemData(i).toDouble();
    }
    // Each label goes with a point size in the item data. The ends of the list show the 4/3 ratio:
    // 6 points for 8 and 96 points for 128.
    QCOMPARE(labels.join(QLatin1Char(' ')),
             QStringLiteral("8 9 11 12 13 15 16 17 19 20 21 23 24 25 27 28 29 31 32 33 35 36 37 48 64 80 96 112 128"));
    QCOMPARE(points.first(), 6.0);
    QCOMPARE(points.last(), 96.0);
    // A size outside the list leaves the choice where it was.
    QTextCharFormat odd;
    odd.setFontPointSize(8.5);
    editor->setCurrentCharFormat(odd);
    QCOMPARE(sizes()->currentText(), QStringLiteral("11"));
}

void TestRichTextWidget::colourLeavesLinksAlone()
{
    makePanel();
    writeLinkedText(QStringLiteral("aaa"), QStringLiteral("bbb"), QStringLiteral("ccc"));
    const QString before = editor->toHtml();
    auto *picker = panel->findChild<ColorControlPicker *>(QStringLiteral("bt_color"));
    // Nothing is selected, so the document must stay as it is. The colour is still kept by the
    // picker and as the shared last choice.
    emit picker->colorChanged(QColor(200, 0, 0));
    QCOMPARE(editor->toHtml(), before);
    QCOMPARE(picker->color, QColor(200, 0, 0));
    QCOMPARE(RichTextWidget::lastTextColor, QColor(200, 0, 0));

    editor->selectAll();
    emit picker->colorChanged(QColor(255, 0, 0));
    // The text is "aaabbbccc": characters 3 to 5 are the link and keep their blue, while the three
    // on either side turn red.
    for (int i = 0; i < 9; ++i)
        QCOMPARE(formatOf(i).foreground().color(), (i >= 3 && i < 6) ? QColor(0, 0, 255) : QColor(255, 0, 0));
    // Colouring around the link must not disturb the user's selection.
    QCOMPARE(editor->textCursor().selectedText(), QStringLiteral("aaabbbccc"));

    // The next panel types in the last colour.
    panel.reset();
    editor = std::make_unique<QTextEdit>();
    makePanel();
    // The red from the second emission is expected, not the earlier 200, 0, 0, since each choice
    // replaces the one before.
    QCOMPARE(editor->currentCharFormat().foreground().color(), QColor(255, 0, 0));
}

void TestRichTextWidget::linksThroughTheDialog()
{
    makePanel();
    editor->setPlainText(QStringLiteral("one two three"));
    QTextCursor cursor(editor->document());
    // Positions 4 to 7 enclose "two" in "one two three".
    cursor.setPosition(4);
    cursor.setPosition(7, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    QVERIFY(panel->createLinkAction->isEnabled());

    const HyperLink first = externalLink(QStringLiteral("http://one.example/"));
    QString title;
    {
        const QString before = editor->toHtml();
        // The handler picks a link and then rejects, so only the result of the dialog can keep the
        // text unchanged. The object is confined to the block so that it answers this one dialog.
        ModalAnswers refuse(answerLink(first, &title, QDialog::Rejected));
        panel->createLinkAction->trigger();
        QCOMPARE(editor->toHtml(), before);
    }
    {
        ModalAnswers answers(answerLink(first, &title));
        panel->createLinkAction->trigger();
    }
    QCOMPARE(title, QStringLiteral("Create hyperlink"));
    // Address, anchor flag, colour and underline must all be set, the last two from the panel's
    // linkSettings.
    for (int i = 4; i < 7; ++i) {
        const QTextCharFormat format = formatOf(i);
        QCOMPARE(format.anchorHref(), first.linkCode());
        QVERIFY(format.isAnchor());
        QCOMPARE(format.foreground().color(), QColor(0, 128, 0));
        QCOMPARE(format.underlineStyle(), QTextCharFormat::SingleUnderline);
    }
    // Characters 3 and 7 are the blanks around the word, so the link must not have spread to them.
    QVERIFY(formatOf(3).anchorHref().isEmpty());
    QVERIFY(formatOf(7).anchorHref().isEmpty());

    // Modified from inside: the whole link takes the new address and stays selected.
    cursor.setPosition(5);
    // There is no selection now, just a cursor inside the link, so the panel has to find the
    // extent of the link itself.
    editor->setTextCursor(cursor);
    QVERIFY(panel->modifyLinkAction->isEnabled());
    const HyperLink second = externalLink(QStringLiteral("http://two.example/"));
    // Changed after the link was made, so the missing underline below shows that the settings are
    // read again when a link is modified.
    panel->linkSettings.normal_link_underlined = false;
    {
        ModalAnswers answers(answerLink(second, &title));
        panel->modifyLinkAction->trigger();
    }
    QCOMPARE(title, QStringLiteral("Modify hyperlink"));
    QCOMPARE(editor->textCursor().selectedText(), QStringLiteral("two"));
    for (int i = 4; i < 7; ++i) {
        QCOMPARE(formatOf(i).anchorHref(), second.linkCode());
        QCOMPARE(formatOf(i).underlineStyle(), QTextCharFormat::NoUnderline);
    }

    // Removed: no address, no anchor, no underline; the colour stays.
    cursor.setPosition(6);
    editor->setTextCursor(cursor);
    panel->removeLinkAction->trigger();
    for (int i = 4; i < 7; ++i) {
        const QTextCharFormat format = formatOf(i);
        QVERIFY(format.anchorHref().isEmpty());
        QVERIFY(!format.isAnchor());
        QCOMPARE(format.underlineStyle(), QTextCharFormat::NoUnderline);
        QCOMPARE(format.foreground().color(), QColor(0, 128, 0));
    }

    // A link of another target on part of a link makes two links.
    cursor.setPosition(0);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    {
        // First "one" is linked as a whole. Afterwards characters 1 and 2 get the second address,
        // which leaves the first link on character 0 alone.
        ModalAnswers answers(answerLink(first, &title));
        panel->createLinkAction->trigger();
    }
    cursor.setPosition(1);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    {
        ModalAnswers answers(answerLink(second, &title));
        panel->createLinkAction->trigger();
    }
    QCOMPARE(formatOf(0).anchorHref(), first.linkCode());
    QCOMPARE(formatOf(1).anchorHref(), second.linkCode());
    cursor.setPosition(1);
    editor->setTextCursor(cursor);
    int start = -1;
    int end = -1;
    // Position 1 lies between the two links. The one that ends there is reported, as 0 to 1, and
    // it is not joined with its neighbour because their addresses differ.
    QVERIFY(panel->linkExtentAtCursor(start, end));
    QCOMPARE(start, 0);
    QCOMPARE(end, 1);
}

// A cursor belongs to the character before it: in "xxLLLyy" the link runs from 2 to 5, so position
// 5 finds it and position 2 does not. At the start of a paragraph there is no character before,
// and the one after it counts. In rows that expect no link, start and end are fillers that are not
// compared.
void TestRichTextWidget::linkExtent_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("linked");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::newRow("inside") << "xx" << "LLL" << 3 << true << 2 << 5;
    QTest::newRow("just after") << "xx" << "LLL" << 5 << true << 2 << 5;
    QTest::newRow("just before") << "xx" << "LLL" << 2 << false << 0 << 0;
    QTest::newRow("paragraph start") << "" << "LLL" << 0 << true << 0 << 3;
    QTest::newRow("one character, before") << "" << "L" << 0 << true << 0 << 1;
    QTest::newRow("one character, after") << "" << "L" << 1 << false << 0 << 0;
}

void TestRichTextWidget::linkExtent()
{
    QFETCH(QString, before);
    QFETCH(QString, linked);
    QFETCH(int, position);
    QFETCH(bool, found);
    makePanel();
    // Rows with nothing before the link get nothing after it either, so there the link is the
    // whole text.
    writeLinkedText(before, linked, before.isEmpty() ? QString() : QStringLiteral("yy"));
    QTextCursor cursor(editor->document());
    cursor.setPosition(position);
    editor->setTextCursor(cursor);
    // No row expects -1, so a call that reports a link but leaves the positions unset is caught.
    int start = -1;
    int end = -1;
    QCOMPARE(panel->linkExtentAtCursor(start, end), found);
    if (found) {
        // QTEST compares with the column of that name in the current data row.
        QTEST(start, "start");
        QTEST(end, "end");
    }
}

void TestRichTextWidget::commandStates()
{
    // Text and cursor are set up before the panel is built, and makePanel(false) leaves the cursor
    // at 3, inside the link.
    writeLinkedText(QStringLiteral("xx"), QStringLiteral("LLL"), QStringLiteral("yy"));
    QTextCursor cursor(editor->document());
    cursor.setPosition(3);
    editor->setTextCursor(cursor);
    makePanel(false);
    // Modify waits for the cursor to move, even in a link.
    QVERIFY(!panel->modifyLinkAction->isEnabled());
    // Removing is possible at once, unlike modifying. Creating is off because it needs a
    // selection.
    QVERIFY(panel->removeLinkAction->isEnabled());
    QVERIFY(!panel->createLinkAction->isEnabled());
    // Moving from 3 to 4 stays within the same link, so it is the movement itself that turns
    // modifying on.
    cursor.setPosition(4);
    editor->setTextCursor(cursor);
    QVERIFY(panel->modifyLinkAction->isEnabled());
    // Position 1 lies in the plain "xx", so both link commands go off.
    cursor.setPosition(1);
    editor->setTextCursor(cursor);
    QVERIFY(!panel->modifyLinkAction->isEnabled());
    QVERIFY(!panel->removeLinkAction->isEnabled());
    // Selects character 0 backwards, with the anchor at 1 and the position at 0. A selection made
    // in this direction must turn creating on as well.
    cursor.setPosition(0, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    QVERIFY(panel->createLinkAction->isEnabled());

    // A link accepted without a type is a link extent that cannot be modified or removed.
    HyperLink none;
    QString title;
    {
        ModalAnswers answers(answerLink(none, &title));
        panel->createLinkAction->trigger();
    }
    // Even a link without a type leaves a non-empty address in the format, so the character still
    // counts as a link.
    QVERIFY(!formatOf(0).anchorHref().isEmpty());
    cursor.setPosition(1);
    editor->setTextCursor(cursor);
    QVERIFY(!panel->modifyLinkAction->isEnabled());
    QVERIFY(!panel->removeLinkAction->isEnabled());
    editor->selectAll();
    emit panel->findChild<ColorControlPicker *>(QStringLiteral("bt_color"))->colorChanged(QColor(255, 0, 0));
    // The colour command still spares character 0, which keeps the green it got from linkSettings,
    // while the plain last character turns red.
    QCOMPARE(formatOf(0).foreground().color(), QColor(0, 128, 0));
    QCOMPARE(formatOf(6).foreground().color(), QColor(255, 0, 0));
}

void TestRichTextWidget::alignmentAndWeight()
{
    editor->setPlainText(QStringLiteral("text"));
    // Set before the panel is built, so the ticked action shows that the panel picks up an
    // alignment already there.
    editor->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    makePanel();
    QVERIFY(panel->alignLeftAction->isChecked());
    panel->alignCenterAction->trigger();
    QCOMPARE(editor->alignment(), Qt::AlignHCenter);
    // The alignments exclude one another, so choosing the centre must untick the left.
    QVERIFY(!panel->alignLeftAction->isChecked());

    editor->selectAll();
    // Semi-bold is a weight between normal and bold, and the bold action has to show as ticked for
    // it.
    editor->setFontWeight(QFont::DemiBold);
    QTextCursor cursor = editor->textCursor();
    // Drops the selection and moves the cursor, which makes the panel read the format at the new
    // place.
    cursor.setPosition(2);
    editor->setTextCursor(cursor);
    QVERIFY(panel->boldAction->isChecked());
    editor->selectAll();
    // The action was ticked for the semi-bold text, so the first trigger takes the weight back to
    // normal. The second sets full bold, not the semi-bold the text had before.
    panel->boldAction->trigger();
    QCOMPARE(formatOf(1).fontWeight(), int(QFont::Normal));
    panel->boldAction->trigger();
    QCOMPARE(formatOf(1).fontWeight(), int(QFont::Bold));
    panel->italicAction->trigger();
    panel->underlineAction->trigger();
    QVERIFY(formatOf(1).fontItalic());
    QVERIFY(formatOf(1).fontUnderline());
}

void TestRichTextWidget::frenchImages()
{
    // The language is a setting for the whole process, so it is noted here and put back at the
    // end.
    const QString previous = Translations::currentLanguage();
    // French has pictures of its own, and German stands for a language that uses the English ones.
    for (const QString &language : {QStringLiteral("fr"), QStringLiteral("de")}) {
        Translations::setCurrentLanguage(language);
        panel.reset();
        // The panel is built anew after each switch, so its buttons get their pictures under the
        // new language.
        makePanel();
        const QString suffix = language == QLatin1String("fr") ? QStringLiteral("_fr.png") : QStringLiteral("_en.png");
        for (const QString &name : {QStringLiteral("bold"), QStringLiteral("italic"), QStringLiteral("underline")}) {
            // Both sides are converted to the same pixel format, so that the comparison depends on
            // the picture and not on how it is stored.
            const QImage expected = QImage(QStringLiteral(":/text/") + name + suffix)
                                        .convertToFormat(QImage::Format_ARGB32);
            // A missing resource loads as a null image, which would equal the empty picture of a
            // button without an icon.
            QVERIFY(!expected.isNull());
            auto *button = panel->findChild<QToolButton *>(QStringLiteral("bt_") + name);
            QCOMPARE(button->icon().pixmap(expected.size()).toImage().convertToFormat(QImage::Format_ARGB32), expected);
        }
    }
    Translations::setCurrentLanguage(previous);
}

QV_TEST_MAIN(TestRichTextWidget)
#include "tst_RichTextWidget.moc"
