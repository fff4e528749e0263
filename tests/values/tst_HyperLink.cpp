/*
 * Checks the link value HyperLink in the forms it can take: link code text, XML, display text,
 * resolved addresses, and fragments for HTML, script and Flash. Most checks are table-driven: a
 * method ending in _data adds rows, and the test of the same name fetches the columns by name and
 * type, so both have to change together. Many tests build their link by reading a link code, so a
 * fault in that reader shows up far beyond its own test. Tests that need a site build a fresh
 * SiteFixture, while the current project is global state that has to be unset again before the
 * next test relies on it.
 */
#include "support/SiteFixture.h"

#include "values/HyperLink.h"
#include "records/XmlMappingStream.h"

#include <QTemporaryDir>
#include <QtTest>

// Qt Test runs the private slots in the order declared here and calls a slot with the suffix _data
// first to supply the rows. A misspelled suffix would turn the data slot into a test of its own
// and leave the real test without rows.
class TestHyperLink : public QObject
{
    Q_OBJECT

private slots:
    void newLink();
    void valueMapsCompare_data();
    void valueMapsCompare();
    void accessors();
    void writeLinkCode_data();
    void writeLinkCode();
    void readLinkCode_data();
    void readLinkCode();
    void linkCodeRoundTrips_data();
    void linkCodeRoundTrips();
    void xmlForm();
    void xmlRepairsOutsideAddresses_data();
    void xmlRepairsOutsideAddresses();
    void displayText();
    void resolve_data();
    void resolve();
    void currentProjectStandsIn();
    void htmlFragments_data();
    void htmlFragments();
    void flashElement_data();
    void flashElement();
    void generatedLinkCode();
    void currentPageLink_data();
    void currentPageLink();
};

namespace {

// Reading a code sets the opening as well: one without a win parameter gives 0, not the -1 of a
// new link. Tests that need -1 therefore call setOpening after this helper.
HyperLink fromCode(const QString &code)
{
    HyperLink link;
    link.setFromLinkCode(code);
    return link;
}

} // namespace

void TestHyperLink::newLink()
{
    const HyperLink link;
    QCOMPARE(link.type(), 0);
    QCOMPARE(link.opening(), -1);
    QVERIFY(link.url().isEmpty());
    QVERIFY(!link.isDefined());
    // The bar separates the address from the parameters and is written even when both sides are
    // empty.
    QCOMPARE(link.linkCode(), QStringLiteral("|"));
    QCOMPARE(link.displayText(nullptr, true), QStringLiteral("No link defined"));
    QCOMPARE(anchorPrefix(), QStringLiteral("anchor-"));
    // Records nested without a type: not known to the class factory.
    QCOMPARE(link.className(), QStringLiteral("XmlMapping"));
}

// The numbers are the case labels of the switch in valueMapsCompare. A row without a matching case
// would leave the changed link equal to the first one and fail there.
void TestHyperLink::valueMapsCompare_data()
{
    QTest::addColumn<int>("field");
    QTest::newRow("type") << 0;
    QTest::newRow("url") << 1;
    QTest::newRow("opening") << 2;
    QTest::newRow("anchor") << 3;
    QTest::newRow("target language") << 4;
    QTest::newRow("frame target") << 5;
}

// Dialogs hand back a map only when it differs from the one held: links inside must compare by value.
void TestHyperLink::valueMapsCompare()
{
    QFETCH(int, field);
    // Looking up a type by name finds it only after registration, so this call has to come before
    // the two checks below.
    HyperLink::registerMetaTypes();
    QVERIFY(QMetaType::fromName("HyperLink").isValid());
    QCOMPARE(QMetaType::fromName("QList<HyperLink>"), QMetaType::fromType<QList<HyperLink>>());

    // The six fields get values that the switch below replaces with different ones, so each row
    // changes exactly one field. A field left out of the comparison makes its own row fail.
    HyperLink link;
    link.setLinkType(4);
    link.setUrl(QStringLiteral("files/pay.php"));
    link.setOpening(1);
    link.setAnchor(QStringLiteral("top"));
    link.setTargetLanguage(QStringLiteral("fr"));
    link.setFrameTarget(QStringLiteral("main"));
    const QMap<int, QVariant> held{{0, QStringLiteral("script")}, {1, QVariant::fromValue(QList<HyperLink>{link})}};
    const HyperLink copy = link;
    // The list is built a second time around a copy, so equality has to come from comparing the
    // links and not from shared list storage.
    QMap<int, QVariant> returned{{0, QStringLiteral("script")}, {1, QVariant::fromValue(QList<HyperLink>{copy})}};
    QVERIFY(held == returned);

    HyperLink changed = link;
    switch (field) {
    case 0: changed.setLinkType(1); break;
    case 1: changed.setUrl(QStringLiteral("files/other.php")); break;
    case 2: changed.setOpening(0); break;
    case 3: changed.setAnchor(QStringLiteral("bottom")); break;
    case 4: changed.setTargetLanguage(QStringLiteral("en")); break;
    case 5: changed.setFrameTarget(QStringLiteral("side")); break;
    }
    QVERIFY(changed != link);
    // Key 0 stays the same, so the maps now differ by one field of one link.
    returned[1] = QVariant::fromValue(QList<HyperLink>{changed});
    QVERIFY(held != returned);
    // A link travels alone in list-entry data as well.
    QVERIFY(QVariant::fromValue(link) == QVariant::fromValue(copy));
    QVERIFY(QVariant::fromValue(link) != QVariant::fromValue(changed));
}

void TestHyperLink::accessors()
{
    HyperLink link;
    // Surrounding spaces are dropped: the stored address is page.wpml.
    link.setUrl(QStringLiteral("  page.wpml "));
    QCOMPARE(link.url(), QStringLiteral("page.wpml"));
    // setLinkType changes the type and keeps the address. setType empties the address, here even
    // though the type is already 6. Swapping one for the other would lose or keep an address
    // unexpectedly.
    link.setLinkType(6);
    QCOMPARE(link.url(), QStringLiteral("page.wpml"));
    link.setType(6);
    QVERIFY(link.isShopCart());
    QVERIFY(link.url().isEmpty());

    link.setExternalUrl(QStringLiteral("http://a.org"));
    QVERIFY(link.isExternal());
    QVERIFY(link.opensSameWindow());
    // An opening of -1 leaves the choice to the type: an external link goes to a new window, while
    // the page link below gets no target at all.
    link.setOpening(-1);
    QCOMPARE(link.target(), QStringLiteral("_blank"));
    // target() returns the frame name as it stands, even "0", which the link code does not accept
    // as a name.
    link.setFrameTarget(QStringLiteral("0"));
    QCOMPARE(link.target(), QStringLiteral("0"));

    HyperLink page = fromCode(QStringLiteral("vrenk://a.wpml|"));
    page.setOpening(-1);
    QVERIFY(page.target().isEmpty());
    page.setOpening(1);
    QCOMPARE(page.target(), QStringLiteral("_blank"));

    page.setTargetLanguage(QStringLiteral("de"));
    page.setFrameTarget(QStringLiteral("main"));
    // Clearing resets the type and address but leaves the frame target and target language, so a
    // cleared link is not the same as a new one.
    page.clear();
    QCOMPARE(page.type(), 0);
    QVERIFY(page.url().isEmpty());
    QCOMPARE(page.frameTarget(), QStringLiteral("main"));
    QCOMPARE(page.targetLanguageFor(), QStringLiteral("de"));

    SiteFixture site;
    // With a project, the stored language counts only while the site is multilingual. Without one,
    // it is returned unchecked, as above.
    QCOMPARE(page.targetLanguageFor(&site.project), QStringLiteral("de"));
    site.project.multilanguage().setMultilanguage(false);
    QVERIFY(page.targetLanguageFor(&site.project).isEmpty());
}

// Each row gives the fields of a link and the code expected for them. The code is a scheme and
// address, an optional anchor, a bar, then name=value parameters that each end in an ampersand.
void TestHyperLink::writeLinkCode_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<int>("opening");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("code");

    QTest::newRow("page, anchor, new window, language")
        << 1 << "contact" << "form" << 1 << "" << "de" << "vrenk://contact#anchor-form|win=new&lng=de&";
    QTest::newRow("page, same window") << 1 << "a.wpml" << "" << 0 << "" << "" << "vrenk://a.wpml|";
    // Openings -1 and 0 produce the same code, so the difference between them is lost once a link
    // is stored this way.
    QTest::newRow("page, default opening") << 1 << "a.wpml" << "" << -1 << "" << "" << "vrenk://a.wpml|";
    // A frame name takes the place of "new" only when the opening is 1. The names "0" and "1" fall
    // back to win=new&, and with opening 0 the name is not written at all.
    QTest::newRow("named frame") << 1 << "a.wpml" << "" << 1 << "main" << "" << "vrenk://a.wpml|win=main&";
    QTest::newRow("frame 0 is no name") << 1 << "a.wpml" << "" << 1 << "0" << "" << "vrenk://a.wpml|win=new&";
    QTest::newRow("frame 1 is no name") << 1 << "a.wpml" << "" << 1 << "1" << "" << "vrenk://a.wpml|win=new&";
    QTest::newRow("frame without new window") << 1 << "a.wpml" << "" << 0 << "main" << "" << "vrenk://a.wpml|";
    // The space becomes %20 and é becomes its two UTF-8 bytes, %C3%A9, while the characters that
    // structure the query stay as they are.
    QTest::newRow("outside address encoded")
        << 2 << "http://a.org/my page?x=1&y=é" << "" << 1 << "" << ""
        << "http://a.org/my%20page?x=1&y=%C3%A9|win=new&";
    // An existing %20 is not encoded a second time, and the separate anchor field is not added to
    // an outside address.
    QTest::newRow("outside address kept characters")
        << 2 << "https://u@a.org/~me/a-b%20c#top" << "ignored" << 0 << "" << ""
        << "https://u@a.org/~me/a-b%20c#top|";
    QTest::newRow("language change") << 3 << "" << "" << 0 << "" << "fr" << "chang_lang://|lng=fr&";
    // The address already holds the scheme here, and it must still appear just once in the result.
    QTest::newRow("language change from an older code")
        << 3 << "chang_lang://" << "" << 0 << "" << "fr" << "chang_lang://|lng=fr&";
    QTest::newRow("file") << 4 << "docs/a b.pdf" << "" << 1 << "" << "" << "vrenk_file://docs/a b.pdf|win=new&";
    QTest::newRow("e-mail") << 5 << "me@a.org" << "" << 0 << "" << "" << "email://me@a.org|";
    QTest::newRow("shop cart") << 6 << "" << "" << -1 << "" << "" << "market_card|";
    // Without a type the address x is dropped, but the language parameter is still written.
    QTest::newRow("no link with language") << 0 << "x" << "" << 0 << "" << "en" << "|lng=en&";
}

void TestHyperLink::writeLinkCode()
{
    QFETCH(int, type);
    QFETCH(QString, url);
    QFETCH(QString, anchor);
    QFETCH(int, opening);
    QFETCH(QString, frame);
    QFETCH(QString, language);
    HyperLink link;
    link.setLinkType(type);
    link.setUrl(url);
    link.setAnchor(anchor);
    link.setOpening(opening);
    link.setFrameTarget(frame);
    link.setTargetLanguage(language);
    // QTEST compares with the named column of the current row, so the expected value needs no
    // fetch of its own.
    QTEST(link.linkCode(), "code");
}

void TestHyperLink::readLinkCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<int>("opening");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("language");

    QTest::newRow("page with everything")
        << "vrenk://home#anchor-top|win=new&lng=fr&" << 1 << "home" << "top" << 1 << "" << "fr";
    // The prefix is optional when reading: #anchor-top and #top both give the anchor top.
    QTest::newRow("anchor without prefix") << "vrenk://home#top|" << 1 << "home" << "top" << 0 << "" << "";
    QTest::newRow("default opening comes back as 0") << "vrenk://home|" << 1 << "home" << "" << 0 << "" << "";
    // Any win parameter sets the opening to 1. The value main is also kept as the frame name,
    // whereas new leaves the name empty.
    QTest::newRow("named frame") << "vrenk://home|win=main&" << 1 << "home" << "" << 1 << "main" << "";
    QTest::newRow("frame 0 comes back empty") << "vrenk://home|win=new&" << 1 << "home" << "" << 1 << "" << "";
    QTest::newRow("later parameters win")
        << "vrenk://home|lng=fr&lng=de&" << 1 << "home" << "" << 0 << "" << "de";
    // Only a page link has its anchor split off. In a web address the part after the number sign
    // belongs to the address.
    QTest::newRow("web address keeps its fragment")
        << "https://a.org/x#part|" << 2 << "https://a.org/x#part" << "" << 0 << "" << "";
    QTest::newRow("web address not decoded")
        << "http://a.org/my%20page|win=new&" << 2 << "http://a.org/my%20page" << "" << 1 << "" << "";
    QTest::newRow("language change") << "chang_lang://|lng=de&" << 3 << "" << "" << 0 << "" << "de";
    // Both copies of the scheme are removed, so the address ends up empty just as with a single
    // one.
    QTest::newRow("language change written twice")
        << "chang_lang://chang_lang://|lng=de&" << 3 << "" << "" << 0 << "" << "de";
    QTest::newRow("file") << "vrenk_file://docs/a.pdf|" << 4 << "docs/a.pdf" << "" << 0 << "" << "";
    QTest::newRow("e-mail") << "email://me@a.org|" << 5 << "me@a.org" << "" << 0 << "" << "";
    // Script functions and the shop cart share type 6. They differ in the address, which is
    // showCart here and empty for market_card.
    QTest::newRow("script function") << "script_fct://showCart|" << 6 << "showCart" << "" << 0 << "" << "";
    QTest::newRow("shop cart as written") << "market_card|" << 6 << "" << "" << 0 << "" << "";
    // With no known scheme the type becomes 0 and the address set earlier survives, yet the
    // parameters after the bar are still applied.
    QTest::newRow("no scheme keeps the url, takes the language")
        << "somewhere|lng=en&" << 0 << "before" << "" << 0 << "" << "en";
    QTest::newRow("no parameters") << "vrenk://home" << 1 << "home" << "" << 0 << "" << "";
}

void TestHyperLink::readLinkCode()
{
    QFETCH(QString, code);
    HyperLink link;
    // The values set before reading show what the reader overwrites: "before" stays only when no
    // scheme is recognised, and the -1 becomes 0 or 1.
    link.setUrl(QStringLiteral("before"));
    link.setOpening(-1);
    link.setFromLinkCode(code);
    QTEST(link.type(), "type");
    QTEST(link.url(), "url");
    QTEST(link.anchor(), "anchor");
    QTEST(link.opening(), "opening");
    QTEST(link.frameTarget(), "frame");
    QTEST(link.targetLanguageFor(), "language");
}

void TestHyperLink::linkCodeRoundTrips_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("page") << "vrenk://contact#anchor-form|win=new&lng=de&";
    // The %20 has to pass through untouched. If its percent sign were encoded again, the address
    // would turn into my%2520page and grow with every save.
    QTest::newRow("outside") << "http://a.org/my%20page?x=1|win=main&";
    QTest::newRow("language change") << "chang_lang://|lng=de&";
    QTest::newRow("file") << "vrenk_file://docs/a.pdf|";
    QTest::newRow("e-mail") << "email://me@a.org|win=new&";
    QTest::newRow("shop cart") << "market_card|";
    QTest::newRow("nothing") << "|lng=en&";
}

void TestHyperLink::linkCodeRoundTrips()
{
    // Codes written by the program read back as the same link, save after save.
    QFETCH(QString, code);
    const HyperLink once = fromCode(code);
    QCOMPARE(once.linkCode(), code);
    QCOMPARE(fromCode(once.linkCode()).linkCode(), code);
}

void TestHyperLink::xmlForm()
{
    // The anchor contains an ampersand, so writing and reading have to agree on how it is escaped
    // in XML.
    HyperLink link = fromCode(QStringLiteral("vrenk://contact#anchor-a&b|win=main&lng=de&"));
    const QString full = link.toString(QStringLiteral("link"));
    QV_COMPARE_TEXT(full, readTextFile(QStringLiteral(QV_TEST_DATA "/hyperlink.xml")));
    HyperLink read;
    QVERIFY(read.fromString(full, QStringLiteral("link")));
    QCOMPARE(read.linkCode(), link.linkCode());
    // The opening is checked on its own because a link code does not tell -1 and 0 apart.
    QCOMPARE(read.opening(), 1);

    // Empty target language and frame target are not written, yet always read.
    const HyperLink plain;
    QCOMPARE(const_cast<HyperLink &>(plain).toString(QStringLiteral("link")),
             QStringLiteral("<link>\n  <url val=\"\"/>\n  <type val=\"0\"/>\n  <opening val=\"-1\"/>\n"
                            "  <anchor val=\"\"/>\n</link>\n"));
    // Elements missing from the XML leave their fields as they were, so reading into a link
    // already in use merges the two. Here only the type is given, and address and language remain.
    HyperLink kept = link;
    QVERIFY(kept.fromString(QStringLiteral("<link><type val=\"1\"/></link>"), QStringLiteral("link")));
    QCOMPARE(kept.url(), QStringLiteral("contact"));
    QCOMPARE(kept.targetLanguageFor(), QStringLiteral("de"));
}

void TestHyperLink::xmlRepairsOutsideAddresses_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("read");
    QTest::newRow("no colon") << 2 << "www.a.org" << "http://www.a.org";
    QTest::newRow("mistyped scheme") << 2 << "htp:/www.a.org" << "http://www.a.org";
    QTest::newRow("scheme without slashes") << 2 << "https:www.a.org" << "http://www.a.org";
    QTest::newRow("colon far away") << 2 << "mailto:x" << "http://mailto:x";
    QTest::newRow("complete address") << 2 << "ftp://a.org" << "ftp://a.org";
    // Finding "://" anywhere is enough to leave the address alone, even when the text before it is
    // no scheme.
    QTest::newRow("scheme later in the text") << 2 << "go to http://a.org" << "go to http://a.org";
    QTest::newRow("other types untouched") << 1 << "www.a.org" << "www.a.org";
}

void TestHyperLink::xmlRepairsOutsideAddresses()
{
    QFETCH(int, type);
    QFETCH(QString, stored);
    HyperLink link;
    // The stored text goes into the attribute unescaped and before the type is filled in. A new
    // row must avoid quotes, ampersands and markers such as %2, which the second arg call would
    // replace.
    const QString xml = QStringLiteral("<link><url val=\"%1\"/><type val=\"%2\"/></link>").arg(stored).arg(type);
    QVERIFY(link.fromString(xml, QStringLiteral("link")));
    QTEST(link.url(), "read");
}

// Builds a small project on disk with two pages, of which only Contact.wpml has an entry in the
// virtual directory list.
void TestHyperLink::displayText()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("web_pages")));
    for (const char *name : {"Contact.wpml", "News.wpml"}) {
        QFile page(dir.path() + QStringLiteral("/web_pages/") + QLatin1String(name));
        QVERIFY(page.open(QIODevice::WriteOnly));
    }
    QFile list(dir.path() + QStringLiteral("/web_pages/$virtual_dir_vdir_pages.xml"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("<VIRTUAL_DIR><virtual_files><OBJECT><name val=\"Contact.wpml\"/><v_name val=\"Contact us\"/>"
               "<v_path val=\"Info/Company/\"/></OBJECT></virtual_files></VIRTUAL_DIR>");
    // Closing writes out the buffered text. Without it the project could load an empty or partial
    // list.
    list.close();

    WebProject project;
    project.projectContext().setRootPath(dir.path() + QLatin1Char('/'));
    project.loadVirtualDirectories(false);

    HyperLink link = fromCode(QStringLiteral("vrenk://Contact.wpml|lng=de&"));
    // The short form replaces the virtual path with ../ and the long form spells it out. The
    // trailing space comes before the language, which is added only once the site is multilingual,
    // as (de) below.
    QCOMPARE(link.displayText(&project, true), QStringLiteral("../Contact us "));
    QCOMPARE(link.displayText(&project, false), QStringLiteral("Info/Company/Contact us "));
    project.multilanguage().setMultilanguage(true);
    QCOMPARE(link.displayText(&project, false), QStringLiteral("Info/Company/Contact us (de)"));
    // A page without a virtual entry appears under its own file name, with no ../ in front.
    QCOMPARE(fromCode(QStringLiteral("vrenk://News.wpml|")).displayText(&project, true), QStringLiteral("News.wpml "));
    // Without a project the page name cannot be looked up, and only the space remains.
    QCOMPARE(link.displayText(nullptr, true), QStringLiteral(" "));
    QCOMPARE(fromCode(QStringLiteral("email://  me@a.org|")).displayText(&project, true), QStringLiteral("me@a.org"));
}

// The renderings column describes the site: 1 for HTML, 2 for Flash, 3 for Flash with an HTML
// version. The rendering column is the one an address is asked for.
void TestHyperLink::resolve_data()
{
    QTest::addColumn<int>("renderings");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("currentPage");
    QTest::addColumn<int>("rendering");
    QTest::addColumn<bool>("withRun");
    QTest::addColumn<QString>("address");

    const QString contact = QStringLiteral("vrenk://Contact.wpml|");
    // The page name loses its extension and gets the prefix vrenk_. The first language, en, adds
    // nothing, while de in the next row adds _de.
    QTest::newRow("page, first language") << 1 << contact << false << "en" << "" << 1 << false
                                          << "vrenk_Contact.html";
    QTest::newRow("page, other language") << 1 << contact << false << "de" << "" << 1 << false
                                          << "vrenk_Contact_de.html";
    // The placeholder follows the name directly, without the underscore that a real language code
    // brings.
    QTest::newRow("page, placeholder language") << 1 << contact << true << "@lng@" << "" << 1 << false
                                                << "vrenk_Contact@lng@.html";
    QTest::newRow("page, anchor encoded") << 1 << "vrenk://Contact.wpml#anchor-a<b|" << false << "en" << "" << 1
                                          << false << "vrenk_Contact.html#anchor-a%3Cb";
    // The language of the link wins over that of the pass: fr is used although de is being
    // generated. In the next row the pass language is empty, and the link's language is ignored.
    QTest::newRow("page, target language") << 1 << "vrenk://Contact.wpml|lng=fr&" << false << "de" << "" << 1
                                           << false << "vrenk_Contact_fr.html";
    QTest::newRow("page, target language in a single-language run")
        << 1 << "vrenk://Contact.wpml|lng=fr&" << false << "" << "" << 1 << false << "vrenk_Contact.html";
    QTest::newRow("home page") << 1 << "vrenk://Home.wpml|" << false << "en" << "" << 1 << false << "index.html";
    QTest::newRow("home page, placeholder") << 1 << "vrenk://Home.wpml|" << true << "@lng@" << "" << 1 << false
                                            << "index@lng@.html";
    QTest::newRow("home page, other language") << 1 << "vrenk://Home.wpml|" << false << "de" << "" << 1 << false
                                               << "index_de.html";
    // Spaces around the name are dropped, and a template keeps its extension in front of .html,
    // unlike a page.
    QTest::newRow("template") << 1 << "vrenk:// Model.wtml |" << false << "en" << "" << 1 << false
                              << "vrenk_Model.wtml.html";
    QTest::newRow("page that cannot be loaded") << 1 << "vrenk://Gone.wpml|" << false << "en" << "" << 1 << false
                                                << "";
    // A page link resolves only when the site has the rendering asked for. Otherwise the address
    // is empty, as in the rows with HTML and Flash the other way round.
    QTest::newRow("HTML site, Flash rendering") << 1 << contact << false << "en" << "" << 2 << false << "";
    QTest::newRow("other rendering") << 1 << contact << false << "en" << "" << 3 << false << "";
    QTest::newRow("Flash site, Flash rendering") << 2 << contact << false << "en" << "" << 2 << false
                                                 << "vrenk_Contact.html";
    QTest::newRow("Flash site, HTML rendering") << 2 << contact << false << "en" << "" << 1 << false << "";
    // The HTML version of a Flash site gets its own files, marked by _m after the language.
    QTest::newRow("Flash site with HTML version") << 3 << contact << false << "de" << "" << 1 << false
                                                  << "vrenk_Contact_de_m.html";
    QTest::newRow("Flash site with HTML version, home") << 3 << "vrenk://Home.wpml|" << false << "en" << "" << 1
                                                        << false << "index_m.html";

    // An outside address does not depend on the rendering: 3 leaves page links empty but works
    // here.
    QTest::newRow("outside address") << 1 << "http://a.org/my page?q=1&r=~x|" << false << "en" << "" << 3 << false
                                     << "http://a.org/my%20page?q=1&r=~x";
    // The percent sign at the end starts no valid escape and becomes %25, whereas the %20 of the
    // next row is left alone.
    QTest::newRow("outside address, plus kept, a lone percent encoded")
        << 1 << "http://a.org/q?s=a+b&p=50%|" << false << "en" << "" << 1 << false << "http://a.org/q?s=a+b&p=50%25";
    QTest::newRow("outside address already encoded") << 1 << "http://a.org/my%20page|" << false << "en" << ""
                                                     << 1 << false << "http://a.org/my%20page";
    // Both variable prefixes give the language de. The login variable yields nothing, so the
    // address ends with the slash before it.
    QTest::newRow("outside address with variables")
        << 1 << "http://a.org/$vrenk.LANG/$kx_var.LANG/$vrenk.FTP_LOGIN|" << false << "de" << "" << 1 << true
        << "http://a.org/de/de/";
    // Without a generation run the variable is not replaced, and its dollar sign is encoded as
    // %24.
    QTest::newRow("outside address, variables without a run")
        << 1 << "http://a.org/$vrenk.LANG|" << false << "de" << "" << 1 << false << "http://a.org/%24vrenk.LANG";
    QTest::newRow("e-mail") << 1 << "email:// me@a.org |" << false << "en" << "" << 1 << false << "mailto:me@a.org";
    QTest::newRow("e-mail with variables") << 1 << "email://info-$vrenk.LANG@a.org|" << false << "de" << "" << 1
                                           << true << "mailto:info-de@a.org";
    // A language change leads to the current page in another language: the link's own if it has
    // one, otherwise that of the pass, as in the next row.
    QTest::newRow("language change") << 1 << "chang_lang://|lng=de&" << false << "en" << "Contact.wpml" << 1
                                     << false << "vrenk_Contact_de.html";
    QTest::newRow("language change, pass language") << 1 << "chang_lang://|" << false << "de" << "Contact.wpml"
                                                    << 1 << false << "vrenk_Contact_de.html";
    QTest::newRow("language change, unknown page") << 1 << "chang_lang://|lng=de&" << false << "en" << "Gone.wpml"
                                                   << 1 << false << "";
    QTest::newRow("file, publication") << 1 << "vrenk_file://docs/a b.pdf|" << false << "en" << "" << 1 << false
                                       << "tessaline_files/docs/a%20b.pdf";
    // A preview takes files from the resources folder instead of the published one. File links
    // also resolve for the Flash rendering of an HTML site, where page links do not.
    QTest::newRow("file, preview") << 1 << "vrenk_file://docs/a b.pdf|" << true << "en" << "" << 2 << false
                                   << "../resources/tessaline_files/docs/a%20b.pdf";
    // Characters beyond ASCII become their UTF-8 bytes: two for é, three for 漢, four for 😀. A
    // percent sign is always encoded here, because a file name is plain text and not an address
    // encoded earlier.
    QTest::newRow("file, every character outside the address set")
        << 1 << QString::fromUtf8("vrenk_file://a \"'<&>?%.é Жз 漢 😀.pdf|") << false << "en" << "" << 1 << false
        << "tessaline_files/a%20%22%27%3C%26%3E%3F%25.%C3%A9%20%D0%96%D0%B7%20%E6%BC%A2%20%F0%9F%98%80.pdf";
    // The shop cart comes back as its own code, bar included. Turning it into a script call is
    // left to hrefUrl.
    QTest::newRow("shop cart") << 1 << "market_card|" << false << "en" << "" << 1 << false << "market_card|";
    QTest::newRow("no link") << 1 << "|lng=en&" << false << "en" << "" << 1 << false << "";
}

void TestHyperLink::resolve()
{
    QFETCH(int, renderings);
    QFETCH(QString, code);
    QFETCH(bool, preview);
    QFETCH(QString, language);
    QFETCH(QString, currentPage);
    QFETCH(int, rendering);
    QFETCH(bool, withRun);
    SiteFixture site(renderings);
    const HyperLink link = fromCode(code);
    QTEST(link.resolveUrl(preview, language, currentPage, &site.project, withRun ? &site.generation : nullptr,
                          rendering),
          "address");
    // The separate method for the Flash rendering has to give the same address as the general one
    // called with rendering 2.
    if (rendering == 2)
        QTEST(link.resolveUrlForVersion2(preview, language, currentPage, &site.project,
                                         withRun ? &site.generation : nullptr),
              "address");
}

void TestHyperLink::currentProjectStandsIn()
{
    const HyperLink page = fromCode(QStringLiteral("vrenk://Contact.wpml|"));
    const HyperLink file = fromCode(QStringLiteral("vrenk_file://a.pdf|"));
    // Relies on earlier tests having left no current project behind. Otherwise the null project
    // below would be replaced by theirs.
    QVERIFY(!WebProject::currentProject());
    QVERIFY(page.resolveUrl(false, QStringLiteral("en"), QString(), nullptr, nullptr, 1).isEmpty());
    QVERIFY(file.resolveUrl(true, QStringLiteral("en"), QString(), nullptr, nullptr, 1).isEmpty());
    {
        // The inner block ends the life of the fixture, so its project is destroyed before the
        // checks that follow.
        SiteFixture site;
        WebProject::setCurrentProject(&site.project);
        QCOMPARE(page.resolveUrl(false, QStringLiteral("en"), QString(), nullptr, nullptr, 1),
                 QStringLiteral("vrenk_Contact.html"));
        QCOMPARE(file.resolveUrl(true, QStringLiteral("en"), QString(), nullptr, nullptr, 1),
                 QStringLiteral("../resources/tessaline_files/a.pdf"));
    }
    // The current project is forgotten with the project itself, by the links too.
    QVERIFY(!WebProject::currentProject());
    QVERIFY(page.resolveUrl(false, QStringLiteral("en"), QString(), nullptr, nullptr, 1).isEmpty());
}

// The opening has its own column because a link code cannot carry -1.
void TestHyperLink::htmlFragments_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("opening");
    QTest::addColumn<QString>("href");
    QTest::addColumn<QString>("hrefWithTarget");
    QTest::addColumn<QString>("blankTarget");
    QTest::addColumn<QString>("js");

    // Without a generation context: a preview with the language placeholder.
    QTest::newRow("page") << "vrenk://Contact.wpml|" << -1 << "vrenk_Contact@lng@.html"
                          << "href=\"vrenk_Contact@lng@.html\" " << "href=\"\" "
                          << "{type:1,open:-1,url:'vrenk_Contact@lng@.html'}";
    QTest::newRow("page, new window") << "vrenk://Contact.wpml|win=new&" << 1 << "vrenk_Contact@lng@.html"
                                      << "href=\"vrenk_Contact@lng@.html\" target=\"_blank\" "
                                      << "href=\"\" target=\"_blank\" "
                                      << "{type:1,open:1,url:'vrenk_Contact@lng@.html'}";
    // The default opening of an outside address becomes target _blank in HTML, while the script
    // form passes on the raw -1.
    QTest::newRow("outside, default opening") << "http://a.org/x|" << -1 << "http://a.org/x"
                                              << "href=\"http://a.org/x\" target=\"_blank\" "
                                              << "href=\"http://a.org/x\" target=\"_blank\" "
                                              << "{type:2,open:-1,url:'http://a.org/x'}";
    // The script form escapes what would end its single-quoted string.
    QTest::newRow("file, backslash") << "vrenk_file://a\\b.pdf|" << -1 << "../resources/tessaline_files/a%5Cb.pdf"
                                     << "href=\"../resources/tessaline_files/a%5Cb.pdf\" "
                                     << "href=\"../resources/tessaline_files/a%5Cb.pdf\" "
                                     << "{type:4,open:-1,url:'../resources/tessaline_files/a%5Cb.pdf'}";
    // hrefWithTarget uses the frame name, hrefWithBlankTarget puts _blank in its place, and the
    // script form carries only the opening, not the name.
    QTest::newRow("named frame") << "vrenk_file://it's.pdf|win=main&" << 1 << "../resources/tessaline_files/it%27s.pdf"
                                 << "href=\"../resources/tessaline_files/it%27s.pdf\" target=\"main\" "
                                 << "href=\"../resources/tessaline_files/it%27s.pdf\" target=\"_blank\" "
                                 << "{type:4,open:1,url:'../resources/tessaline_files/it%27s.pdf'}";
    // Values that would end the attribute, or start a fragment or an escape of the address.
    QTest::newRow("file, quotes and ampersand") << "vrenk_file://it's \"x\"&<y>.pdf|" << -1
                                                << "../resources/tessaline_files/it%27s%20%22x%22%26%3Cy%3E.pdf"
                                                << "href=\"../resources/tessaline_files/it%27s%20%22x%22%26%3Cy%3E.pdf\" "
                                                << "href=\"../resources/tessaline_files/it%27s%20%22x%22%26%3Cy%3E.pdf\" "
                                                << "{type:4,open:-1,url:'../resources/tessaline_files/it%27s%20%22x%22%26%3Cy%3E.pdf'}";
    QTest::newRow("file, number sign and percent") << "vrenk_file://50% off?.pdf|" << -1
                                                   << "../resources/tessaline_files/50%25%20off%3F.pdf"
                                                   << "href=\"../resources/tessaline_files/50%25%20off%3F.pdf\" "
                                                   << "href=\"../resources/tessaline_files/50%25%20off%3F.pdf\" "
                                                   << "{type:4,open:-1,url:'../resources/tessaline_files/50%25%20off%3F.pdf'}";
    // The plain address keeps its ampersand. Inside an HTML attribute it becomes &amp; and in the
    // script form &#38;, and the quote and angle bracket of the frame name are escaped too.
    QTest::newRow("frame named with quotes") << "http://a.org/x?a=1&b=2|win=frm-a\"b<c&" << 1
                                                << "http://a.org/x?a=1&b=2"
                                                << "href=\"http://a.org/x?a=1&amp;b=2\" target=\"frm-a&quot;b&lt;c\" "
                                                << "href=\"http://a.org/x?a=1&amp;b=2\" target=\"_blank\" "
                                                << "{type:2,open:1,url:'http://a.org/x?a=1&#38;b=2'}";
    // Only the first two forms turn the cart into a script call. The blank target form keeps the
    // raw code, and the script object has an empty address.
    QTest::newRow("shop cart") << "market_card|" << -1 << "javascript:KX_showMarketCart()"
                               << "href=\"javascript:KX_showMarketCart()\" " << "href=\"market_card|\" "
                               << "{type:6,open:-1,url:''}";
    QTest::newRow("no link") << "|" << -1 << "" << "" << "" << "false";
}

void TestHyperLink::htmlFragments()
{
    QFETCH(QString, code);
    QFETCH(int, opening);
    SiteFixture site;
    HyperLink link = fromCode(code);
    // Has to follow the reading of the code, which sets the opening itself.
    link.setOpening(opening);
    QTEST(link.hrefUrl(nullptr, &site.project), "href");
    QTEST(link.hrefWithTarget(nullptr, &site.project), "hrefWithTarget");
    // The Flash rendering of an HTML site has no page files: the page address stays empty.
    WebProject::setCurrentProject(&site.project);
    // This method takes no project, so it can reach the fixture's only as the current one.
    QTEST(link.hrefWithBlankTarget(nullptr), "blankTarget");
    // Unset again so that the script form has to work with the project passed to it, and so that
    // no pointer to this fixture stays behind for later rows and tests.
    WebProject::setCurrentProject(nullptr);
    QTEST(link.toJsObject(nullptr, &site.project), "js");
}

void TestHyperLink::flashElement_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("xml");
    // With opening 0 and no frame name the target element is left out altogether.
    QTest::newRow("page in a publication")
        << "vrenk://Contact.wpml#anchor-x|lng=de&"
        << "<lnk class='HyperLink'>\n<url v=\"vrenk_Contact_de.html#anchor-x\" />\n<is_external v=\"0\" />\n</lnk>";
    QTest::newRow("outside, new window, escaped")
        << "http://a.org/?a=1&b=2|win=new&"
        << "<lnk class='HyperLink'>\n<url v=\"http://a.org/?a=1&amp;b=2\" />\n<target v=\"_blank\"/>\n"
           "<is_external v=\"1\" />\n</lnk>";
    // Files count as external here, like web addresses, while pages and e-mail links do not. The
    // frame name "1" again means a new window.
    QTest::newRow("frame 1 is no name")
        << "vrenk_file://a.pdf|win=1&"
        << "<lnk class='HyperLink'>\n<url v=\"tessaline_files/a.pdf\" />\n<target v=\"_blank\"/>\n"
           "<is_external v=\"1\" />\n</lnk>";
    QTest::newRow("named frame escaped")
        << "email://me@a.org|win=a\"b&"
        << "<lnk class='HyperLink'>\n<url v=\"mailto:me@a.org\" />\n<target v=\"a&quot;b\"/>\n"
           "<is_external v=\"0\" />\n</lnk>";
    // A link without a type produces no element at all, not an empty one.
    QTest::newRow("no link") << "|" << "";
}

void TestHyperLink::flashElement()
{
    QFETCH(QString, code);
    SiteFixture site(2);
    // Preview is not switched on in this test, so the expected addresses are those of a
    // publication, such as tessaline_files/a.pdf.
    GenerationContext context(&site.state, QStringLiteral("Home.wpml"));
    context.setLanguages(QStringLiteral("de"), QStringLiteral("de"));
    QTEST(fromCode(code).toFlashXml(&context, QStringLiteral("lnk"), nullptr), "xml");
}

void TestHyperLink::generatedLinkCode()
{
    SiteFixture site(2);
    site.request.Preview = true;
    GenerationContext context(&site.state, QStringLiteral("Contact.wpml"));
    context.setLanguages(QStringLiteral("de"), QStringLiteral("de"));
    // With a context, the address part is replaced by the resolved one, while scheme, anchor and
    // parameters keep their place. Home.wpml in the pass language de becomes index_de.html.
    QCOMPARE(fromCode(QStringLiteral("vrenk://Home.wpml#anchor-top|win=new&")).linkCode(&context),
             QStringLiteral("vrenk://index_de.html#anchor-top|win=new&"));
    // The address is that of the current page, Contact.wpml. The link asks for en, the first
    // language, so there is no suffix although the pass is in de.
    QCOMPARE(fromCode(QStringLiteral("chang_lang://|lng=en&")).linkCode(&context),
             QStringLiteral("chang_lang://vrenk_Contact.html|lng=en&"));
    QCOMPARE(fromCode(QStringLiteral("vrenk_file://a.pdf|")).linkCode(&context),
             QStringLiteral("vrenk_file://../resources/tessaline_files/a.pdf|"));
    QCOMPARE(fromCode(QStringLiteral("http://a.org/x y|")).linkCode(&context), QStringLiteral("http://a.org/x%20y|"));
}

// The page being generated is Contact.wpml. A link's target language can rule out a match only
// when the site is multilingual and the page file has a language, so lng=de fails against en but
// matches when either condition is missing.
void TestHyperLink::currentPageLink_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("fileLanguage");
    QTest::addColumn<bool>("multilingual");
    QTest::addColumn<bool>("current");
    QTest::newRow("no target language, de") << "vrenk://Contact.wpml|" << "de" << true << true;
    QTest::newRow("no target language, none") << "vrenk://Contact.wpml|" << "" << true << true;
    QTest::newRow("target de, pass de") << "vrenk:// Contact.wpml |lng=de&" << "de" << true << true;
    QTest::newRow("target de, page not multilingual") << "vrenk://Contact.wpml|lng=de&" << "" << true << true;
    QTest::newRow("target de, pass en") << "vrenk://Contact.wpml|lng=de&" << "en" << true << false;
    QTest::newRow("target de, site not multilingual") << "vrenk://Contact.wpml|lng=de&" << "en" << false << true;
    QTest::newRow("other page") << "vrenk://Home.wpml|" << "" << true << false;
    // The name matches the current page, but a file link never counts as a link to it.
    QTest::newRow("not a page link") << "vrenk_file://Contact.wpml|" << "" << true << false;
}

void TestHyperLink::currentPageLink()
{
    QFETCH(QString, code);
    QFETCH(QString, fileLanguage);
    QFETCH(bool, multilingual);
    SiteFixture site;
    site.project.multilanguage().setMultilanguage(multilingual);
    GenerationContext context(&site.state, QStringLiteral("Contact.wpml"));
    // Only the first language varies between rows, and an empty one stands for a page that is not
    // multilingual.
    context.setLanguages(fileLanguage, QStringLiteral("en"));
    QTEST(fromCode(code).isCurrentPageLink(context), "current");
}

// The test class is declared in this source file, so the moc output has to be included at its end.
// Without it the members that Q_OBJECT declares would be undefined when linking.
QV_TEST_GUILESS_MAIN(TestHyperLink)
#include "tst_HyperLink.moc"
