#include "support/ComponentFixture.h"

#include "components/map/VrenkDataGoogleMap.h"

#include <QtTest>

namespace {

// The home page of a Flash site with an HTML version: a block, and with the flag a map
// placeholder beside it, read from the page's XML as a stored page names it.
WebPageData *homePage(GenerationFixture &site, bool withMap)
{
    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    GenerationFixture::addBlock(home, QStringLiteral("b1"), QRect(10, 10, 80, 40));
    if (withMap) {
        auto *map = dynamic_cast<VrenkDataGoogleMap *>(XmlMapping::createInstance(QStringLiteral("VrenkDataGoogleMap")));
        map->fromString(QStringLiteral("<OBJECT type=\"VrenkDataGoogleMap\"><geometry><pos x=\"120\" y=\"10\"/>"
                                       "<size width=\"300\" height=\"200\"/><z val=\"1\"/></geometry>"
                                       "<background><has_shadow val=\"true\"/></background>"
                                       "<unid val=\"gm1\"/></OBJECT>"),
                        QStringLiteral("OBJECT"));
        home->components().append(map);
    }
    return home;
}

QMap<QString, QByteArray> generatedFiles(bool withMap)
{
    ComponentSite site(3);
    if (site.generate(homePage(site, withMap)))
        return {};
    QMap<QString, QByteArray> files;
    for (const QString &name : filesUnder(site.outPath()))
        files.insert(name, site.generated(name));
    return files;
}

// The placeholder still takes room on the page: only the page's extent may differ.
QString withoutExtent(const QByteArray &bytes)
{
    QStringList kept;
    for (const QString &line : QString::fromUtf8(bytes).split(QLatin1Char('\n'))) {
        if (!line.contains(QLatin1String("anchor-bottom")) && !line.contains(QLatin1String("quorva_height_page"))
            && !line.contains(QLatin1String("<vrenk_common ")))
            kept.append(line);
    }
    return kept.join(QLatin1Char('\n'));
}

} // namespace

// A map placeholder leaves no trace in the generated site, nor in what a browser shows of it.
class TestGoogleMapPublication : public QObject
{
    Q_OBJECT

private slots:
    void generatedAsIfAbsent();
    void publishedAndShown();
};

void TestGoogleMapPublication::generatedAsIfAbsent()
{
    const QMap<QString, QByteArray> without = generatedFiles(false);
    const QMap<QString, QByteArray> with = generatedFiles(true);
    QVERIFY(!with.isEmpty());
    QCOMPARE(with.keys(), without.keys());
    bool flashData = false;
    for (auto it = with.cbegin(); it != with.cend(); ++it) {
        QV_COMPARE_TEXT(withoutExtent(it.value()), withoutExtent(without.value(it.key())));
        QVERIFY2(!it.value().contains("gm1"), qPrintable(it.key()));
        flashData = flashData || it.key().endsWith(QLatin1String("_datas.xml"));
    }
    // Both versions were written, with the block in each.
    QVERIFY(flashData);
    const QByteArray all = with.values().join('\n');
    QVERIFY(all.contains("kx-id-b1"));
}

void TestGoogleMapPublication::publishedAndShown()
{
    // The site's library folder is found beside the program.
    const WorkingFolder folder(WorkingFolder::buildFolder());
    QVERIFY(folder.entered());
    ComponentSite site(1);
    QVERIFY(site.publishable());
    WebPageData *home = homePage(site, true);
    QString error;
    const std::unique_ptr<WebPageData> reopened = site.saveAndReopen(home, &error);
    QVERIFY2(reopened, qPrintable(error));
    QVERIFY(dynamic_cast<VrenkDataGoogleMap *>(reopened->components().at(1)));

    // The site's scripts go with the page, so that it runs as published.
    site.project.webLibraries()->update();
    QVERIFY2(site.publish(&error), qPrintable(error));
    const QString root = site.publishedRoot();
    const QStringList published = filesUnder(root);
    QVERIFY2(published.contains(QStringLiteral("index.html")), qPrintable(published.join(QLatin1Char(','))));
    const QByteArray page = fileBytes(root + QStringLiteral("index.html"));
    QVERIFY(page.contains("kx-id-b1"));
    for (const QString &name : published)
        QVERIFY2(!fileBytes(root + name).contains("gm1"), qPrintable(name));

    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    LocalHttpServer http(root);
    QVERIFY(http.start());
    const HeadlessBrowser::Run run = HeadlessBrowser::load(http.url(QStringLiteral("index.html")), 3000, 60000);
    QVERIFY2(!run.dom.isEmpty(), qPrintable(run.error));
    QVERIFY2(run.scriptErrors().isEmpty(), qPrintable(run.scriptErrors().join(QLatin1Char('\n'))));
    QVERIFY(run.dom.contains(QLatin1String("kx-id-b1")));
    QVERIFY(!run.dom.contains(QLatin1String("gm1")));
}

QV_TEST_MAIN(TestGoogleMapPublication)
#include "tst_GoogleMapPublication.moc"
