/*
 * Tests a counter's element in the page file and the text it writes when a page is generated.
 * CounterSite sets up a site with one counter and its generation context; a test then offers the
 * host a service or not, sets the flags it needs, calls writeHtmlVersion() or writeFlashVersion()
 * and reads the result from the context. The HTML version text, the data text with the flash
 * record and the page buffer with the HTML overlay are separate outputs. Flags and service list
 * have to be in place before the write call.
 */
#include "support/CounterServices.h"
#include "support/ComponentRecords.h"
#include "support/FileBytes.h"
#include "support/SiteFixture.h"

#include "components/counter/VrenkDataCounter.h"
#include "components/counter/VrenkModuleCounter.h"
#include "publishing/SitePublicationSettings.h"
#include "records/XmlMappingStream.h"

#include <QtTest>

namespace {

// The two addresses differ in path and variables, so the written text shows which of them was
// used.
const QString kPreview = QStringLiteral("http://127.0.0.1:1/preview/($counter_aspect).png");
const QString kPublication = QStringLiteral("http://127.0.0.1:1/c?site=($key_site)&a=($counter_aspect)&u=($login)");

// An 88 x 31 counter "c1" at (10, 20) on the home page of a site published to a custom host as "bob".
struct CounterSite
{
    // The host code custom has to match the one offerService() writes, otherwise the counter finds
    // no service and writes its HTML. The login bob is what ($login) becomes.
    explicit CounterSite(int renderings = 1)
        : site(renderings)
    {
        context.setLanguages(QStringLiteral("en"), QStringLiteral("en"));
        SitePublicationSettings settings;
        settings.host_code = QStringLiteral("custom");
        settings.ftp_settings.host = QStringLiteral("127.0.0.1");
        settings.ftp_settings.login = QStringLiteral("bob");
        // build() takes the settings, so they are complete before it. getSite() then fills the
        // request's webSite from site 0, whose key site1 appears in the expected addresses.
        site.request.webSpace.build(QStringLiteral("tester"), settings);
        site.request.webSpace.getSite(0, site.request.webSite);
        data.unid = QStringLiteral("c1");
        data.geometry.pos = QPoint(10, 20);
        data.setSize(QSize(88, 31));
        data.counter_data.setAspectCode(QStringLiteral("B"));
        data.background.setBackgroundColor(QColor(10, 20, 30));
    }
    // Not called by the constructor, so that a test can leave the host without a service.
    bool offerService() { return services.writeOne(QStringLiteral("custom"), QStringLiteral("A;B"), kPreview, kPublication); }

    // The order matters: context is initialised with the address of site.state, so site has to be
    // declared before it and is destroyed after it.
    CounterServices services;
    SiteFixture site;
    GenerationContext context{&site.state, QStringLiteral("Home.wpml")};
    VrenkDataCounter data;
};

// The marker %1 occurs twice and one arg() call fills both, as the image is shifted equally down
// and right. The address has to be passed as it stands in HTML, with each & already escaped.
QString image(int offset, const QString &address)
{
    return QStringLiteral("<img border=0 style=\"position:absolute;top:%1px;left:%1px;width:88px;height:31px;\"  src=\"%2\">")
        .arg(offset)
        .arg(address);
}

} // namespace

// The counter's record in a page file and its output: the service's image, or the user's HTML.
class TestVrenkDataCounter : public QObject
{
    Q_OBJECT

private slots:
    void newCounter();
    void pageFileRoundTrip();
    void copy();

    void imageInTheHtmlVersion_data();
    void imageInTheHtmlVersion();
    void flashRecordMatchesGolden();
    void userHtmlWithoutService_data();
    void userHtmlWithoutService();
    void disabledOutputWritesNothingOfTheCounter();
};

void TestVrenkDataCounter::newCounter()
{
    // createInstance() goes by the class name, so this also shows that the class can be made from
    // it; pageFileRoundTrip() relies on that.
    QScopedPointer<XmlMapping> made(XmlMapping::createInstance(QStringLiteral("VrenkDataCounter")));
    auto *data = dynamic_cast<VrenkDataCounter *>(made.data());
    QVERIFY(data);
    QCOMPARE(data->className(), QStringLiteral("VrenkDataCounter"));
    QVERIFY(data->hasBackground());
    QVERIFY(data->hasContent());
    QVERIFY(!data->isHtmlOverlay());
    QVERIFY(data->counter_data.getAspectCode().isEmpty());
    // Declared after made, so the module is destroyed before the data that created it.
    QScopedPointer<WysiwygModuleGeneric> module(data->createModule());
    auto *counter = qobject_cast<VrenkModuleCounter *>(module.data());
    QVERIFY(counter);
    // The lists are compared in order: the counter's own sheet comes first.
    QCOMPARE(counter->getInspectorNames(),
             (QStringList{"InspectorCounter_general", "InspectorBackground", "InspectorGeometry"}));
    QCOMPARE(counter->getInspectorTitle(), QStringLiteral("Counter properties"));
}

void TestVrenkDataCounter::pageFileRoundTrip()
{
    CounterSite counter;
    counter.data.counter_data.setOriginalHeight(31);
    // The markup holds quotes, angle brackets and an &, which have to survive the escaping in the
    // page file.
    counter.data.html = QStringLiteral("<a href=\"x?a=1&b=2\">visits</a>");
    const QString text = pageElement(counter.data);
    const qsizetype background = text.indexOf(QLatin1String("<background"));
    const qsizetype record = text.indexOf(QLatin1String("<counter_data>"));
    const qsizetype html = text.indexOf(QLatin1String("<html "));
    // indexOf() gives -1 for a missing element, which breaks the chain, so this checks presence as
    // well as order.
    QVERIFY2(background > 0 && background < record && record < html && html < text.indexOf(QLatin1String("<unid")),
             qPrintable(text));
    // The cut ends before the closing tag, and simplified() turns line breaks and indentation into
    // single spaces. The names are compared letter by letter, original_heigth included, because
    // they are part of the file format.
    const QString record31 = text.mid(record, text.indexOf(QLatin1String("</counter_data>")) - record).simplified();
    QCOMPARE(record31, QStringLiteral("<counter_data> <aspect_code val=\"B\"/> <original_heigth val=\"31\"/>"));
    QScopedPointer<XmlMapping> made(XmlMapping::createInstance(QStringLiteral("VrenkDataCounter")));
    auto *back = dynamic_cast<VrenkDataCounter *>(made.data());
    QVERIFY(back->fromString(text, QStringLiteral("OBJECT")));
    QCOMPARE(back->counter_data.getAspectCode(), QStringLiteral("B"));
    QCOMPARE(back->counter_data.getOriginalHeight(), 31);
    QCOMPARE(back->html, counter.data.html);
    // Writing the copy again must give the same text, which also covers the written values not
    // compared one by one.
    QCOMPARE(pageElement(*back), text);
}

void TestVrenkDataCounter::copy()
{
    CounterSite counter;
    counter.data.html = QStringLiteral("<b>n</b>");
    const QString before = pageElement(counter.data);
    // A null source is allowed: the call returns the object itself and changes nothing.
    QCOMPARE(counter.data.copyFrom(nullptr), &counter.data);
    QCOMPARE(pageElement(counter.data), before);
    QScopedPointer<XmlMapping> clone(counter.data.clone());
    auto *cloned = dynamic_cast<VrenkDataCounter *>(clone.data());
    QVERIFY(cloned);
    // A clone keeps the unid of its source, so its element is identical.
    QCOMPARE(cloned->unid, QStringLiteral("c1"));
    QCOMPARE(pageElement(*cloned), before);
}

void TestVrenkDataCounter::imageInTheHtmlVersion_data()
{
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<QString>("img");
    // site1, B and bob replace the three variables of kPublication. The shadow row differs only in
    // the offset of 6, and the preview row expects kPreview, where the aspect is the only
    // variable.
    QTest::newRow("published") << false << false
                               << image(0, "http://127.0.0.1:1/c?site=site1&amp;a=B&amp;u=bob");
    QTest::newRow("published, shadow") << true << false
                                       << image(6, "http://127.0.0.1:1/c?site=site1&amp;a=B&amp;u=bob");
    QTest::newRow("preview") << false << true << image(0, "http://127.0.0.1:1/preview/B.png");
}

void TestVrenkDataCounter::imageInTheHtmlVersion()
{
    QFETCH(bool, shadow);
    QFETCH(bool, preview);
    QFETCH(QString, img);
    CounterSite counter;
    QVERIFY(counter.offerService());
    // Preview selects which of the two addresses is written, so it is set before the call.
    counter.site.request.Preview = preview;
    counter.data.background.has_shadow = shadow;
    counter.data.writeHtmlVersion(&counter.context, 5);
    const QString text = counter.context.getHtmlVersionText();
    QVERIFY2(text.startsWith(QLatin1String("<div id=\"kx-id-c1\"")), qPrintable(text));
    // The image comes last in the block, directly before the closing tag; the count below rules
    // out a second one.
    QVERIFY2(text.endsWith(img + QLatin1String("</div>\n")), qPrintable(text));
    QCOMPARE(text.count(QLatin1String("<img")), 1);
}

void TestVrenkDataCounter::flashRecordMatchesGolden()
{
    CounterSite counter(2);
    QVERIFY(counter.offerService());
    counter.context.setDirectWrite(false);
    counter.data.writeFlashVersion(&counter.context, 7);
    compareWithGolden(counter.context.getDataText(), QStringLiteral("counter_flash_record.txt"));
    // With a service nothing goes to the page buffer, where userHtmlWithoutService() finds the
    // overlay.
    QVERIFY(counter.context.getPageBuffer().isEmpty());
}

void TestVrenkDataCounter::userHtmlWithoutService_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("written");
    // The variable becomes en, the language set in CounterSite. An empty text still gives a block
    // and an overlay, with nothing of the user's in them.
    QTest::newRow("variables substituted") << "<b id=\"n\">$vrenk.LANG</b>" << "<b id=\"n\">en</b>";
    QTest::newRow("empty") << "" << "";
}

void TestVrenkDataCounter::userHtmlWithoutService()
{
    QFETCH(QString, html);
    QFETCH(QString, written);
    // The list names another host only.
    CounterSite counter(3);
    QVERIFY(counter.services.writeOne(QStringLiteral("lumenhost"), QStringLiteral("A"), kPreview, kPublication));
    counter.context.setDirectWrite(false);
    counter.data.html = html;
    counter.data.writeHtmlVersion(&counter.context, 5);
    const QString block = counter.context.getHtmlVersionText();
    QVERIFY2(block.endsWith(QLatin1String("</div>") + written + QLatin1String("</div>\n")), qPrintable(block));
    QVERIFY(!block.contains(QLatin1String("<img")));
    counter.data.writeFlashVersion(&counter.context, 5);
    // Without a service the record is still written, only without an image address. The HTML goes
    // to the page buffer instead, as an overlay whose z-index is the 5 passed in.
    QVERIFY(!counter.context.getDataText().contains(QLatin1String("counter_image_url")));
    QVERIFY2(counter.context.getDataText().contains(QLatin1String("WebCompCounterData")), qPrintable(counter.context.getDataText()));
    const QString overlay = counter.context.getPageBuffer();
    QVERIFY2(overlay.startsWith(QLatin1String("<div id=\"html-c1\"")), qPrintable(overlay));
    QVERIFY2(overlay.endsWith(QLatin1String("z-index:5;\">") + written + QLatin1String("</div>\r\n")), qPrintable(overlay));
}

void TestVrenkDataCounter::disabledOutputWritesNothingOfTheCounter()
{
    CounterSite counter(2);
    QVERIFY(counter.offerService());
    counter.context.setDirectWrite(false);
    // Service and HTML are both supplied, so the empty results come from the switched-off output
    // and not from a lack of something to write.
    counter.context.setOutputEnabled(false);
    counter.data.html = QStringLiteral("<b>x</b>");
    counter.data.writeHtmlVersion(&counter.context, 5);
    counter.data.writeFlashVersion(&counter.context, 5);
    QVERIFY(counter.context.getHtmlVersionText().isEmpty());
    QVERIFY(counter.context.getPageBuffer().isEmpty());
    QVERIFY(counter.context.getDataText().isEmpty());
}

QV_TEST_MAIN(TestVrenkDataCounter)
#include "tst_VrenkDataCounter.moc"
