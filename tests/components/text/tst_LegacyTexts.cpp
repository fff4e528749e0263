/*
 * Converts texts kept in older records (plain, rich and blog) to VrenkDataText and checks what is
 * carried over, rewritten or refused. Small helpers append language entries to a record built in
 * memory; convertToCurrent() or convertToText() then returns a new object that the test owns, and
 * other helpers pick the text, run sizes and link codes out of its tagged result. Font sizes are
 * also tested on their own, since reading, writing and converting depend on them. The last test
 * takes the whole way instead, from a page file on disk through WebPageData.
 */
#include "components/text/TaggedTextFormatter.h"
#include "components/text/VrenkDataText.h"
#include "components/text/VrenkLanguageDataText.h"
#include "components/text/WebCompTextData.h"
#include "legacy/WebCompRichTextData.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>
#include <memory>

namespace {

// Appends without looking for an entry of the same language, so two entries for "en" can stand
// side by side. textRecord() needs that to show which one wins.
LanguageDependantDataText *addText(WebCompData &record, const QString &lang, const QString &html)
{
    auto *text = new LanguageDependantDataText;
    text->setLang(lang);
    text->setText(html);
    record.data_depend_lang.append(text);
    return text;
}

// An older tagged text in the rich-text record of a language.
LanguageDependantDataRichText *addRichText(WebCompData &record, const QString &lang, const QString &tagged,
                                           const QList<HyperLink> &links = {})
{
    auto *text = new LanguageDependantDataRichText;
    text->setLang(lang);
    text->rt_data.setText(tagged);
    // The order matters: a tagged text refers to its links by position, so href="0" means the
    // first link given here.
    for (const HyperLink &link : links)
        text->rt_data.links()->append(link);
    record.data_depend_lang.append(text);
    return text;
}

// Fills the link through its XML form. The URL is escaped first because a quote or an ampersand,
// as in the links of richText(), would otherwise end the attribute or break the XML.
HyperLink link(int type, const QString &url)
{
    HyperLink l;
    l.fromString(QStringLiteral("<link><url val=\"%1\"/><type val=\"%2\"/></link>")
                     .arg(XmlMapping::escape(url))
                     .arg(type),
                 QStringLiteral("link"));
    return l;
}

QString languageText(VrenkDataText *text, const QString &lang)
{
    for (LanguageDataBase *record : text->lang_datas.items()) {
        if (record->lang == lang)
            return static_cast<VrenkLanguageDataText *>(record)->text;
    }
    return QStringLiteral("<none>");
}

// The point sizes of the runs of a current tagged text, in order.
QStringList runSizes(const QString &tagged)
{
    // The word boundary keeps "s=" from matching at the end of a longer name, and the number must
    // be followed by a space. A run with "s=7.5 " gives "7.5".
    static const QRegularExpression size(QStringLiteral("\\bs=([0-9.]+) "));
    QStringList sizes;
    for (auto it = size.globalMatch(tagged); it.hasNext();)
        sizes << it.next().captured(1);
    return sizes;
}

QStringList runLinks(const QString &tagged)
{
    // A link code is taken up to the next space, so only codes without spaces can be compared
    // whole.
    static const QRegularExpression link(QStringLiteral("\\blnk=([^ ]*) "));
    QStringList links;
    for (auto it = link.globalMatch(tagged); it.hasNext();)
        links << it.next().captured(1);
    return links;
}

} // namespace

// There is no shared state and no cleanup: each test builds its own records, and fontSizes()
// itself puts back the locale it changes.
class TestLegacyTexts : public QObject
{
    Q_OBJECT

private slots:
    void fontSizes_data();
    void fontSizes();
    void sizesOnReadingAndWriting();
    void breaksAndColours_data();
    void breaksAndColours();
    void textRecord();
    void richText();
    void blog_data();
    void blog();
    void strayLanguageEntryIsNamed_data();
    void strayLanguageEntryIsNamed();
};

void TestLegacyTexts::fontSizes_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("pt rounded") << "pt" << "<p style=\"font-size:10.75pt;\">" << "<p style=\"font-size:11pt;\">";
    QTest::newRow("pt whole") << "pt" << "font-size:12pt;a" << "font-size:12pt;a";
    QTest::newRow("pt two digits") << "pt" << "font-size:8.3pt;" << "font-size:8.3pt;";
    // The run of digits and dots is taken as a size although it isn't a number, and it is replaced
    // by 0. The text around it stays.
    QTest::newRow("pt two dots") << "pt" << "x font-size:10..5pt; y" << "x font-size:0pt; y";
    // The search is case-sensitive, so a property in capitals is left alone.
    QTest::newRow("pt capitals") << "pt" << "FONT-SIZE:10.75pt;" << "FONT-SIZE:10.75pt;";
    QTest::newRow("pt leaves px") << "pt" << "font-size:10.75px;" << "font-size:10.75px;";
    // Two digits can't express 99.5 rounded up without an exponent, so sizes from there on are
    // written as whole numbers; 150 stays 150.
    QTest::newRow("pt from 99.5 whole") << "pt" << "font-size:150pt;font-size:99.5pt;"
                                        << "font-size:150pt;font-size:100pt;";
    QTest::newRow("pt several") << "pt" << "a font-size:7.25pt;b font-size:12pt;c"
                                << "a font-size:7.2pt;b font-size:12pt;c";
    QTest::newRow("px 16") << "px" << "font-size:16px;" << "font-size:12pt;";
    QTest::newRow("px 10") << "px" << "font-size:10px;" << "font-size:7.5pt;";
    QTest::newRow("px 12") << "px" << "font-size:12px;" << "font-size:9pt;";
    QTest::newRow("px 14, tie to even") << "px" << "font-size:14px;" << "font-size:10pt;";
    QTest::newRow("px 200") << "px" << "font-size:200px;" << "font-size:150pt;";
    QTest::newRow("px leaves pt") << "px" << "font-size:16pt;" << "font-size:16pt;";
}

void TestLegacyTexts::fontSizes()
{
    QFETCH(QString, unit);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The user's number format must not reach the page: a decimal comma would break the size.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    // The old locale name is held in a std::string because a later setlocale() call may overwrite
    // the buffer it came from. If the French locale isn't installed, the call changes nothing and
    // the row runs under the previous locale.
    std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    const QString result = unit == QLatin1String("pt") ? WebCompTextData::rewritePtFontSizes(text)
                                                       : WebCompRichTextData::pxFontSizesToPt(text);
    // Restored before the comparison: a failing QCOMPARE returns at once and would leave the
    // French number format to the tests that follow.
    std::setlocale(LC_NUMERIC, previous.c_str());
    QCOMPARE(result, expected);
}

void TestLegacyTexts::sizesOnReadingAndWriting()
{
    LanguageDependantDataText record;
    // The markup is escaped inside the attribute, so the record first sees <b
    // style="font-size:10.75pt;"> and then rounds the size while reading.
    QVERIFY(record.fromString(QStringLiteral("<dump><lang val=\"en\"/>"
                                             "<text val=\"&lt;b style=&quot;font-size:10.75pt;&quot;&gt;\"/></dump>"),
                              QStringLiteral("dump")));
    QCOMPARE(record.lang(), QStringLiteral("en"));
    QCOMPARE(record.text(), QStringLiteral("<b style=\"font-size:11pt;\">"));
    // Written rewritten, kept as it is.
    record.setText(QStringLiteral("font-size:8.25pt;"));
    // Rounding on output works on a copy: the XML has 8.2 while text() still gives 8.25.
    QVERIFY(record.toString(QStringLiteral("dump")).contains(QStringLiteral("font-size:8.2pt;")));
    QCOMPARE(record.text(), QStringLiteral("font-size:8.25pt;"));
    QVERIFY(!record.isEmpty());
    // -1 stands for no difference.
    QCOMPARE(record.differsFrom(&record), -1);
}

void TestLegacyTexts::breaksAndColours_data()
{
    QTest::addColumn<bool>("generated");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("sameAs"); // what the text must convert like
    QTest::addColumn<QString>("stored"); // the older record's text afterwards
    // An older break converts as a space and a div, yet the record's own text isn't touched. For
    // generated text, below, the break stays in front of the div and the rewritten text is put
    // back into the record.
    QTest::newRow("older <br />") << false << "a<br />b" << "a <div>&nbsp;</div>b" << "a<br />b";
    QTest::newRow("older <br>") << false << "a<br>b" << "a <div>&nbsp;</div>b" << "a<br>b";
    QTest::newRow("generated <br>") << true << "a<br>b" << "a <br><div>&nbsp;</div>b"
                                    << "a <br><div>&nbsp;</div>b";
    // The colour in the style attribute gains its "#", while the words "color: red" in the text
    // itself must not change.
    QTest::newRow("generated colours")
        << true << "<font STYLE=\"font-size:16pt;color:ff0000;\">a color: red</font>"
        << "<font STYLE=\"font-size:16pt;color:#ff0000;\">a color: red</font>"
        << "<font STYLE=\"font-size:16pt;color:#ff0000;\">a color: red</font>";
    // A generated text that begins with "<html" is taken as finished and kept. The check is
    // case-sensitive, so "<HTML" in the next row is still rewritten.
    QTest::newRow("generated <html kept") << true << "<html><body>a<br>b</body></html>"
                                          << "<html><body>a<br>b</body></html>"
                                          << "<html><body>a<br>b</body></html>";
    QTest::newRow("generated <HTML rewritten") << true << "<HTML><body>a<br>b</body></HTML>"
                                               << "<HTML><body>a <br><div>&nbsp;</div>b</body></HTML>"
                                               << "<HTML><body>a <br><div>&nbsp;</div>b</body></HTML>";
}

void TestLegacyTexts::breaksAndColours()
{
    QFETCH(bool, generated);
    QFETCH(QString, html);
    QFETCH(QString, sameAs);
    QFETCH(QString, stored);
    WebCompTextData record;
    record.rect = QRect(0, 0, 300, 200);
    LanguageDependantDataText *text = addText(record, QStringLiteral("en"), html);
    std::unique_ptr<VrenkDataText> converted(record.convertToText(2.5, generated));
    QVERIFY(converted);
    // Read through the pointer that addText() returned, since the conversion may have rewritten
    // the entry in place.
    QCOMPARE(text->text(), stored);

    // A text that begins "<html" reaches the layout untouched.
    WebCompTextData reference;
    reference.rect = record.rect;
    // The "<html>" prefix keeps the reference from being rewritten, so it shows the layout of
    // exactly the expected markup. A text that already has the prefix isn't given a second one.
    addText(reference, QStringLiteral("en"), sameAs.startsWith(QLatin1String("<html")) ? sameAs : QStringLiteral("<html>") + sameAs);
    std::unique_ptr<VrenkDataText> expected(reference.convertToText(2.5, true));
    const QString result = languageText(converted.get(), QStringLiteral("en"));
    QCOMPARE(result, languageText(expected.get(), QStringLiteral("en")));
    QVERIFY(result.startsWith(currentTextFormatMarker()));
}

void TestLegacyTexts::textRecord()
{
    WebCompTextData record;
    record.rect = QRect(10, 20, 300, 120);
    record.z_index = 3;
    record.hidden_lang.append(QStringLiteral("de"));
    record.bg_properties.border_size = 4;
    record.bg_properties.border_color = VrenkColor();
    QVERIFY(!record.bg_properties.border_color.isValid());
    record.data.text_margin = 6;
    record.data.marquee = true;
    record.data.marquee_speed = 3;
    record.data.over_link_underlined = false;

    // This kind of record is refused with a null result for 2.4 and 3.0, while 2.5, used below, is
    // accepted.
    for (double version : {2.4, 3.0}) {
        QVERIFY(!record.convertToCurrent(version));
        QVERIFY(!record.convertToText(version, true));
    }
    // A record without language entries still converts: geometry, background and options are
    // carried over, and the list of languages is empty.
    std::unique_ptr<XmlMapping> empty(record.convertToCurrent(2.5));
    auto *text = dynamic_cast<VrenkDataText *>(empty.get());
    QVERIFY(text);
    QCOMPARE(text->lang_datas.count(), 0);
    QCOMPARE(text->geometry.pos, QPoint(10, 20));
    QCOMPARE(text->geometry.size, QSize(300, 120));
    QCOMPARE(text->geometry.z, 3);
    QVERIFY(!text->geometry.kp_ratio);
    QCOMPARE(text->hidden_langs, QStringList{QStringLiteral("de")});
    QCOMPARE(text->background.border_size, 4);
    QVERIFY(text->background.border_color.isValid());
    // A border colour that was never set turns into a valid one with alpha 0, so the border of 4
    // keeps its width but isn't visible.
    QCOMPARE(text->background.border_color.color().alpha(), 0);
    QCOMPARE(text->data.text_margin, 6);
    QVERIFY(text->data.marquee);
    QCOMPARE(text->data.marquee_speed, 3);
    QVERIFY(!text->data.over_link_underlined);
    // The converted component gets an identifier of its own.
    QVERIFY(text->unid != record.unid);
    // The older record itself is left as it was.
    QVERIFY(!record.bg_properties.border_color.isValid());

    // Three entries but two languages: the later "en" replaces the text of the first and keeps its
    // place, so the result lists "en" and then the entry without a code.
    addText(record, QStringLiteral("en"), QStringLiteral("first"));
    addText(record, QString(), QStringLiteral("without code"));
    addText(record, QStringLiteral("en"), QStringLiteral("<b>later</b>"));
    // A damaged file's entry of another class carries no text.
    auto *stray = new LanguageDependantDataRichText;
    stray->setLang(QStringLiteral("fr"));
    record.data_depend_lang.append(stray);
    std::unique_ptr<VrenkDataText> filled(record.convertToText(2.5, false));
    QVERIFY(filled);
    QCOMPARE(filled->lang_datas.count(), 2);
    QCOMPARE(filled->lang_datas.items().at(0)->lang, QStringLiteral("en"));
    QCOMPARE(filled->lang_datas.items().at(1)->lang, QString());
    const QString english = languageText(filled.get(), QStringLiteral("en"));
    QVERIFY(english.startsWith(currentTextFormatMarker()));
    QVERIFY2(english.contains(QStringLiteral("later")) && !english.contains(QStringLiteral("first")),
             qPrintable(english));
    QVERIFY(english.contains(QStringLiteral("b=1")));
    QVERIFY(languageText(filled.get(), QString()).contains(QStringLiteral("without code")));

    // The text is laid out at the width of the text area, whatever the height: a long paragraph
    // wraps in a narrow one and pushes the next one down.
    WebCompTextData narrow;
    narrow.rect = QRect(0, 0, 300, 20);
    // The same record is converted twice and only the border differs, 100 and then 0. That works
    // because a conversion with false leaves the stored text as it is.
    narrow.bg_properties.border_size = 100;
    const QString words = QStringLiteral("<p>one two three four five six seven eight nine ten</p><p>end</p>");
    addText(narrow, QStringLiteral("en"), words);
    std::unique_ptr<VrenkDataText> wrapped(narrow.convertToText(2.5, false));
    narrow.bg_properties.border_size = 0;
    std::unique_ptr<VrenkDataText> wide(narrow.convertToText(2.5, false));
    QVERIFY(languageText(wrapped.get(), QStringLiteral("en")) != languageText(wide.get(), QStringLiteral("en")));
}

void TestLegacyTexts::richText()
{
    WebCompRichTextData record;
    QCOMPARE(record.margin, 5);
    record.rect = QRect(5, 6, 400, 100);
    record.margin = 20;
    record.text_effect.blinking = true;
    record.text_effect.marqueed = true;
    // Unlike the plain text record, a rich text accepts version 3.0. Its margin of 20 and its
    // scrolling effect are not taken over: the result has margin 0 and no marquee.
    std::unique_ptr<XmlMapping> none(record.convertToCurrent(3.0));
    auto *empty = dynamic_cast<VrenkDataText *>(none.get());
    QVERIFY(empty);
    QCOMPARE(empty->lang_datas.count(), 0);
    QCOMPARE(empty->data.text_margin, 0);
    QVERIFY(!empty->data.marquee);
    QCOMPARE(empty->geometry.pos, QPoint(5, 6));

    const QString style = QStringLiteral("<font STYLE=\"font-size:16px;color:00ff00;font-family:Liberation Sans;\">");
    const HyperLink page = link(1, QStringLiteral("Con\"tact.wpml"));
    const HyperLink web = link(2, QStringLiteral("http://127.0.0.1/a?b=1&c=2"));
    addRichText(record, QStringLiteral("en"), QStringLiteral("old"));
    // The second "en" entry wins over "old". Its anchors 0 and 1 point to page and web in the list
    // passed last.
    addRichText(record, QStringLiteral("en"),
                QStringLiteral("<div>") + style + QStringLiteral("Go&nbsp;</font><a href=\"0\">") + style
                    + QStringLiteral("to&nbsp;page</font></a>") + style
                    + QStringLiteral("&nbsp;or&nbsp;</font><a href=\"1\">") + style
                    + QStringLiteral("the&nbsp;web</font></a><br w></div>"),
                {page, web});
    std::unique_ptr<XmlMapping> converted(record.convertToCurrent(2.5));
    auto *text = dynamic_cast<VrenkDataText *>(converted.get());
    QVERIFY(text);
    QCOMPARE(text->lang_datas.count(), 1);
    const QString english = languageText(text, QStringLiteral("en"));
    QVERIFY2(english.contains(QStringLiteral("page")) && english.contains(QStringLiteral("web"))
                 && !english.contains(QStringLiteral("old")),
             qPrintable(english));
    // Each link keeps its own target, the quote in the page name included, and its order.
    QStringList links = runLinks(english);
    // Several runs may share one link. Removing duplicates keeps the first occurrence of each, so
    // the order can still be compared.
    links.removeDuplicates();
    QCOMPARE(links, QStringList({page.linkCode(), web.linkCode()}));
    // 16 pixels are 12 points, whatever the run.
    QStringList sizes = runSizes(english);
    sizes.removeDuplicates();
    QCOMPARE(sizes, QStringList{QStringLiteral("12")});
    // The older text has the colour without "#"; the current format has it with one.
    QVERIFY(english.contains(QStringLiteral("c=#00ff00")));
    QVERIFY(!english.contains(QStringLiteral("<br w>")));
    // The older record is not changed.
    QCOMPARE(record.margin, 20);
    QCOMPARE(record.data_depend_lang.count(), 2);
}

void TestLegacyTexts::blog_data()
{
    QTest::addColumn<QString>("unid");
    QTest::addColumn<bool>("kept");
    QTest::newRow("identifier") << "blog_one-2" << true;
    QTest::newRow("quote") << "a'b" << false;
}

void TestLegacyTexts::blog()
{
    QFETCH(QString, unid);
    QFETCH(bool, kept);
    // Created by its class name, the way a saved type is turned into an object. The unique_ptr
    // owns it and record only borrows it.
    std::unique_ptr<XmlMapping> made(XmlMapping::createInstance(QStringLiteral("WebCompBlogData")));
    auto *record = dynamic_cast<WebCompBlogData *>(made.get());
    QVERIFY(record);
    QCOMPARE(record->className(), QStringLiteral("WebCompBlogData"));
    QCOMPARE(QString::fromLatin1(record->languageDataClassName()), QStringLiteral("LanguageDependantDataRichText"));
    const QString constructed = record->unid;
    QVERIFY(VrenkDataText::isValidBlogId(constructed));
    // Converted before anything is read, so the identifier given by the constructor becomes the
    // blog id.
    std::unique_ptr<XmlMapping> fresh(record->convertToCurrent(1.0));
    auto *withoutUnid = dynamic_cast<VrenkDataText *>(fresh.get());
    QVERIFY(withoutUnid && withoutUnid->enabled_blog);
    QCOMPARE(withoutUnid->blog_id, constructed);

    // The element "unknown" must not make reading fail; the known values around it are still
    // taken.
    QVERIFY(record->fromString(QStringLiteral("<OBJECT type=\"WebCompBlogData\"><rect x=\"1\" y=\"2\" width=\"200\" "
                                              "height=\"90\"/><unid val=\"%1\"/><margin val=\"9\"/>"
                                              "<text_effect><blinking val=\"true\"/></text_effect>"
                                              "<unknown val=\"x\"/></OBJECT>")
                                   .arg(XmlMapping::escape(unid)),
                               QStringLiteral("OBJECT")));
    QCOMPARE(record->unid, unid);
    QCOMPARE(record->margin, 9);
    QVERIFY(record->text_effect.blinking);
    for (double version : {2.5, 3.0}) {
        std::unique_ptr<XmlMapping> converted(record->convertToCurrent(version));
        auto *text = dynamic_cast<VrenkDataText *>(converted.get());
        QVERIFY(text);
        QVERIFY(text->enabled_blog);
        QCOMPARE(text->geometry.pos, QPoint(1, 2));
        // A usable identifier is kept, so the blog stays under the id it had. One with a quote
        // isn't valid as a blog id, and the new component's own unid takes its place.
        QCOMPARE(text->blog_id, kept ? unid : text->unid);
    }
    WebCompBlogData copy;
    // Copying from null changes nothing and returns the object itself.
    QCOMPARE(copy.copyFrom(nullptr), &copy);
    copy.copyFrom(record);
    QCOMPARE(copy.unid, unid);
    QCOMPARE(copy.margin, 9);
    QVERIFY(copy.text_effect.blinking);
}

// Each row puts an entry of the other record's language class into a page: a rich entry in a plain
// text and a plain entry in a rich text. The good entry has an empty language, which is how the
// test finds it again.
void TestLegacyTexts::strayLanguageEntryIsNamed_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("stray");
    QTest::newRow("text") << "WebCompTextData" << "<OBJECT type=\"LanguageDependantDataText\"><lang val=\"\"/>"
                             "<text val=\"Kept words\"/></OBJECT>"
                          << "LanguageDependantDataRichText";
    // Here the entity is escaped twice: the XML reader turns "&amp;nbsp;" into "&nbsp;", which is
    // then part of the tagged text.
    QTest::newRow("rich text") << "WebCompRichTextData"
                               << "<OBJECT type=\"LanguageDependantDataRichText\"><lang val=\"\"/><rt_data>"
                                  "<text val=\"Kept&amp;nbsp;words\"/></rt_data></OBJECT>"
                               << "LanguageDependantDataText";
}

void TestLegacyTexts::strayLanguageEntryIsNamed()
{
    QFETCH(QString, type);
    QFETCH(QString, entry);
    QFETCH(QString, stray);
    // Declared first and therefore destroyed last, so the folder is removed only after the page,
    // the file and the project are gone.
    QTemporaryDir folder;
    WebProject project;
    project.projectContext().setRootPath(folder.path() + QLatin1Char('/'));
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("web_pages/snaps")));
    QFile file(folder.path() + QStringLiteral("/web_pages/Old.wpml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The stray entry stands before the good one, so the reader has to go on after it. The three
    // arguments are put in by a single arg() call, which doesn't search the inserted text for
    // place markers again.
    file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<web_page><version val=\"2\"/><components>"
                              "<OBJECT type=\"%1\"><rect x=\"0\" y=\"0\" width=\"200\" height=\"40\"/><data_depend_lang>"
                              "<OBJECT type=\"%2\"><lang val=\"de\"/></OBJECT>%3</data_depend_lang></OBJECT>"
                              "</components></web_page>\n")
                   .arg(type, stray, entry)
                   .toUtf8());
    // Writes out the buffered data; without it the page could load an empty or partial file.
    file.close();
    WebPageData page(&project, QStringLiteral("Old.wpml"));
    QVERIFY(page.load(QString()));
    // The text is converted without the stray entry, which the page names so that its file is kept.
    QCOMPARE(page.components().size(), 1);
    auto *text = dynamic_cast<VrenkDataText *>(page.components().first());
    QVERIFY(text);
    // The stray "de" entry adds no language, not even an empty one.
    QCOMPARE(text->lang_datas.count(), 1);
    QVERIFY(languageText(text, QString()).contains(QStringLiteral("Kept")));
    // The class name is listed exactly once, and the two types that could be read don't appear.
    QCOMPARE(page.unreadComponentTypes(), QStringList{stray});
}

QV_TEST_MAIN(TestLegacyTexts)
#include "tst_LegacyTexts.moc"
