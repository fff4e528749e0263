/*
 * Builds a small two-language site in a temporary directory and checks the sitemap made from it:
 * which pages are collected, when two indexes count as equal, the text written, and when a
 * generation run writes the file again. The usual path is collectPages, then setBase, then write,
 * which takes the project a second time and so can still drop a page whose state changed in
 * between. Tests that need a site construct their own SitemapSite, so settings changed in one do
 * not reach another. Output is judged twice, against a stored file and by parsing it strictly.
 */
#include "generation/SitemapIndex.h"
#include "generation/ProjectGeneration.h"
#include "generation/WebSiteSynchronizationStatus.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "publishing/PublicationRequest.h"

#include "support/SavedComponent.h"
#include "support/SiteFixture.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

const QString kNamespace = QStringLiteral("http://www.google.com/schemas/sitemap/0.84");
const QString kBase = QStringLiteral("http://www.example.org/site/");
// Needs care in two ways: the ampersand is special in XML, and the space and é must be
// percent-encoded in an address. As é is C3 A9 in UTF-8, the name appears there as a%26b%20%C3%A9.
const QString kOddPage = QString::fromUtf8("a&b \u00e9.wpml");

// A site on disk in en and fr: the home page links to Contact, the odd page, a page under
// construction and a protected one; Contact links back home; Model is the home page's
// template; Orphan is reached by nothing but its own stamps. Every page was last changed
// at 10:20:30 UTC on 1 May 2026 (written with a +02:00 offset).
struct SitemapSite
{
    // Declared first and therefore destroyed last, so the folder outlives the project and the
    // other members that use it.
    QTemporaryDir dir;
    WebProject project;
    PublicationRequest request;
    // Shared by all calls of run(), so a later run sees what an earlier one recorded.
    WebSiteSynchronizationStatus status;
    // Ends in a slash, because paths below it are made by plain concatenation.
    QString root;

    SitemapSite()
    {
        root = dir.path() + QLatin1Char('/');
        project.createGeneratedFiles();
        project.projectContext().setRootPath(root);
        // QFile creates no folders, so the page and work folders have to exist before anything is
        // written into them.
        QDir().mkpath(project.projectContext().pagesPath());
        QDir().mkpath(root + QStringLiteral("work"));
        project.generalSettings().setHasWebRenderingFlash(false);
        project.multilanguage().setMultilanguage(true);
        project.multilanguage().setLanguages({QStringLiteral("en"), QStringLiteral("fr")});
        project.projectContext().setHomePage(QStringLiteral("Home.wpml"));
        // Protection only keeps a page out of the sitemap while a site password is set.
        project.generalSettings().setAccessPassword(QStringLiteral("secret"));
        request.project = &project;
        request.WorkPath = root + QStringLiteral("work/");

        addPage(QStringLiteral("Model.wtml"), {});
        // Links are stored as names, so the home page can refer to pages that are added further
        // down.
        WebPageData *home = addPage(QStringLiteral("Home.wpml"),
                                    {QStringLiteral("Contact.wpml"), kOddPage, QStringLiteral("Building.wpml"),
                                     QStringLiteral("Secret.wpml")});
        home->background().setTemplateName(QStringLiteral("Model.wtml"));
        addPage(QStringLiteral("Contact.wpml"), {QStringLiteral("Home.wpml")});
        addPage(kOddPage, {});
        // Its link leads out to Contact, which does not make the page itself reachable.
        addPage(QStringLiteral("Orphan.wpml"), {QStringLiteral("Contact.wpml")});
        addPage(QStringLiteral("Building.wpml"), {})->setUnderConstruction(true);
        addPage(QStringLiteral("Secret.wpml"), {})->setProtected(true);
        // A copy of the names, needed by the second loop after the cache has been emptied.
        const QStringList names = project.pageCache()->keys();
        for (const QString &name : names)
            project.getPage(name)->save();
        // The cached pages carry their own modification times. Emptying the cache before the files
        // are rewritten keeps those objects from standing in for the files.
        project.pageCache()->clear();
        static const QRegularExpression time(QStringLiteral("(<time_modification val=\")[^\"]*"));
        for (const QString &name : names) {
            QFile file(project.projectContext().pagesPath() + name);
            file.open(QIODevice::ReadOnly);
            QString text = QString::fromUtf8(file.readAll());
            file.close();
            // Qt reads \12 as group 12 only if the expression has that many groups. With a single
            // group it means group 1 followed by the 2 of 2026, so the attribute's opening is kept
            // and its old value replaced.
            text.replace(time, QStringLiteral("\\12026-05-01T12:20:30+02:00"));
            file.open(QIODevice::WriteOnly | QIODevice::Truncate);
            file.write(text.toUtf8());
        }
    }

    // Puts a page into the project's cache with one image component for each link target. The page
    // is returned so that the caller can set flags on it before the constructor saves all pages.
    WebPageData *addPage(const QString &name, const QStringList &links)
    {
        auto *page = new WebPageData(&project, name);
        for (const QString &target : links) {
            // release() gives up the helper's ownership, as the list is handed a raw pointer.
            page->components().append(
                savedComponent(QStringLiteral("VrenkDataImage"),
                               QStringLiteral("<link>") + savedValue(QStringLiteral("url"), target)
                                   + QStringLiteral(R"(<type val="1"/></link>)"))
                    .release());
        }
        project.pageCache()->insert(name, page);
        return page;
    }

    QString output() const { return root + QStringLiteral("work/sitemap.xml"); }

    // One generation run over the same status; the lines it printed about the sitemap.
    QStringList run()
    {
        QStringList console;
        // A fresh pass for each call; only the request, the project and the status carry over. It
        // is declared after the list its handler writes to, so it is destroyed first.
        ProjectGeneration pass(nullptr, request, &status);
        // Other console lines are dropped, so an empty result means that neither sitemap message
        // came, not that the run was silent.
        QObject::connect(&pass, &ProjectGeneration::consoleInformations, [&console](const QString &line) {
            if (line == QLatin1String("Site map updated !")
                || line == QLatin1String("Can't update sitemap (error creation)"))
                console.append(line);
        });
        pass.buildModifiedElements();
        pass.generateSite();
        return console;
    }
};

// The written file with the generation time of its comment line put aside.
QString withoutGenerationTime(const QString &text)
{
    // The trailing --> ties the match to the comment line. Page dates in lastmod have the same
    // form but stay in the text and are compared.
    static const QRegularExpression stamp(QStringLiteral("at \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\+00:00 -->"));
    QString out = text;
    out.replace(stamp, QStringLiteral("at $DATE_TIME -->"));
    return out;
}

// What a search engine checks of a sitemap: the locations, parsed strictly.
struct ProtocolCheck
{
    QStringList locations;
    QString error;
};

// Stops at the first fault and describes it in error; an empty error means the whole file passed.
// Locations keep the order of the file.
ProtocolCheck checkProtocol(const QString &path)
{
    ProtocolCheck result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("no file");
        return result;
    }
    const QByteArray bytes = file.readAll();
    QDomDocument document;
    QString message;
    // The true argument turns on namespace processing. Without it localName() and namespaceURI()
    // would be empty and the checks below would fail.
    if (!document.setContent(bytes, true, &message)) {
        result.error = QStringLiteral("not well-formed: ") + message;
        return result;
    }
    const QDomElement urlset = document.documentElement();
    if (urlset.localName() != QLatin1String("urlset") || urlset.namespaceURI() != kNamespace) {
        result.error = QStringLiteral("no urlset in the 0.84 namespace");
        return result;
    }
    // Checks the shape only: 2026-05-01T10:20:30+00:00 and a form ending in Z both match, a date
    // without a time does not.
    static const QRegularExpression w3cDate(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d(\\.\\d+)?(Z|[+-]\\d\\d:\\d\\d)$"));
    for (QDomElement url = urlset.firstChildElement(); !url.isNull(); url = url.nextSiblingElement()) {
        if (url.localName() != QLatin1String("url") || url.namespaceURI() != kNamespace) {
            result.error = QStringLiteral("unexpected element ") + url.tagName();
            return result;
        }
        // A missing loc yields a null element with empty text, which is no valid address and is
        // reported below.
        const QString loc = url.firstChildElement(QStringLiteral("loc")).text();
        const QUrl address(loc, QUrl::StrictMode);
        // The last condition is a round trip: a bare é would come back as %C3%A9 and differ from
        // the text it was read from.
        if (!address.isValid() || address.host().isEmpty()
            || (address.scheme() != QLatin1String("http") && address.scheme() != QLatin1String("https"))
            || address.toString(QUrl::FullyEncoded) != loc) {
            result.error = QStringLiteral("bad location ") + loc;
            return result;
        }
        // A url without lastmod is accepted, whereas a missing changefreq reads as empty text and
        // fails.
        const QDomElement lastmod = url.firstChildElement(QStringLiteral("lastmod"));
        if (!lastmod.isNull() && !w3cDate.match(lastmod.text()).hasMatch()) {
            result.error = QStringLiteral("bad lastmod ") + lastmod.text();
            return result;
        }
        if (url.firstChildElement(QStringLiteral("changefreq")).text() != QLatin1String("daily")) {
            result.error = QStringLiteral("bad changefreq");
            return result;
        }
        result.locations.append(loc);
    }
    return result;
}

} // namespace

// Qt Test runs the private slots in order of declaration. Those ending in _data are not tests but
// supply the rows for the slot they are named after.
class TestSitemapIndex : public QObject
{
    Q_OBJECT

private slots:
    void collectPages();
    void comparison();
    void goldenFile();
    void protocol_data();
    void protocol();
    void pageUnderConstructionAfterCollection();
    void formatDate_data();
    void formatDate();
    void baseChanges();
};

// Of the fixture's seven pages three remain: the template, the orphan, the page under construction
// and the protected page are left out.
void TestSitemapIndex::collectPages()
{
    SitemapSite site;
    SitemapIndex index;
    index.collectPages(&site.project);
    // Ascending code units: upper case before the odd page's lower case.
    QCOMPARE(index.pageNames(), QStringList({"Contact.wpml", "Home.wpml", kOddPage}));
    QCOMPARE(index.pageCount(), 3);

    // Without the site password the protected page is an ordinary one.
    site.project.generalSettings().setAccessPassword(QString());
    // Collecting again on the same index takes the changed password into account.
    index.collectPages(&site.project);
    QVERIFY(index.pageNames().contains(QStringLiteral("Secret.wpml")));
    QVERIFY(!index.pageNames().contains(QStringLiteral("Orphan.wpml")));
}

void TestSitemapIndex::comparison()
{
    SitemapIndex a;
    SitemapIndex b;
    a.assign(b);
    QVERIFY(a.equals(b));
    SitemapSite site;
    a.collectPages(&site.project);
    QVERIFY(a.differs(b));

    // The same names in another order are the same sitemap; the base counts.
    QVERIFY(b.fromString(QStringLiteral("<sitemap_index><version val=\"3\"/>"
                                        "<synchro><synchro_modification val=\"other\"/></synchro>"
                                        "<pages val=\"Home.wpml;;%1;Contact.wpml\"/></sitemap_index>")
                             .arg(XmlMapping::escape(kOddPage)),
                         QStringLiteral("sitemap_index")));
    // The doubled semicolon in the text leaves an empty entry between two names, which is not
    // counted.
    QCOMPARE(b.pageCount(), 3);
    // Neither side has a base here, so only the names decide.
    QVERIFY(a.equals(b));
    b.setBase(kBase);
    QVERIFY(a.differs(b));

    // assign takes the pages and the base, never the version or the stamp.
    const QString id = a.modificationId();
    const int version = a.storedVersion();
    a.assign(b);
    QVERIFY(a.equals(b));
    QCOMPARE(a.pageNames(), b.pageNames());
    QCOMPARE(a.baseUrl(), kBase);
    QCOMPARE(a.modificationId(), id);
    QCOMPARE(a.storedVersion(), version);
    // The differing stamp shows that the check on a's stamp above would have failed had assign
    // copied it.
    QVERIFY(b.storedVersion() == 3 && b.modificationId() != id);

    // Same count, other names.
    SitemapIndex c;
    c.assign(b);
    QVERIFY(c.fromString(QStringLiteral("<sitemap_index><pages val=\"x.wpml;y.wpml;z.wpml\"/><base val=\"%1\"/>"
                                        "</sitemap_index>")
                             .arg(kBase),
                         QStringLiteral("sitemap_index")));
    // Base and count agree, so the difference has to be found in the names themselves.
    QVERIFY(c.differs(b));
}

void TestSitemapIndex::goldenFile()
{
    SitemapSite site;
    SitemapIndex &index = *site.project.sitemapIndex();
    index.collectPages(&site.project);
    index.setBase(kBase);
    QVERIFY(index.write(&site.project, &site.request, site.output()));
    const QString golden = QStringLiteral(QV_TEST_DATA "/sitemap/sitemap.xml");
    // With this variable set, the stored file is replaced by the present output, so the comparison
    // below proves nothing in that run. The block's end closes the file before it is read back.
    if (qEnvironmentVariableIsSet("QV_WRITE_GOLDEN")) {
        QFile out(golden);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(withoutGenerationTime(readTextFile(site.output())).toUtf8());
    }
    const QString written = readTextFile(site.output());
    QV_COMPARE_TEXT(withoutGenerationTime(written), readTextFile(golden));
    QCOMPARE(withoutGenerationTime(written), readTextFile(golden));
    // Two languages times three pages, in list order per language.
    QCOMPARE(written.count(QLatin1String("<url>")), 6);
}

void TestSitemapIndex::protocol_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<bool>("multilingual");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QStringList>("files");

    // All pages of the first language come first, then the same pages with the _fr suffix. The
    // home page is published as index.
    const QStringList two{"vrenk_Contact.html", "index.html", "vrenk_a%26b%20%C3%A9.html",
                          "vrenk_Contact_fr.html", "index_fr.html", "vrenk_a%26b%20%C3%A9_fr.html"};
    QTest::newRow("two languages") << kBase << true << kBase << two;
    QTest::newRow("base without final slash, https")
        << "https://example.org/a" << false << "https://example.org/a/"
        << QStringList{"vrenk_Contact.html", "index.html", "vrenk_a%26b%20%C3%A9.html"};
}

void TestSitemapIndex::protocol()
{
    QFETCH(QString, base);
    QFETCH(bool, multilingual);
    QFETCH(QString, prefix);
    QFETCH(QStringList, files);
    SitemapSite site;
    site.project.multilanguage().setMultilanguage(multilingual);
    SitemapIndex index;
    index.collectPages(&site.project);
    index.setBase(base);
    QVERIFY(index.write(&site.project, nullptr, site.output()));
    const ProtocolCheck check = checkProtocol(site.output());
    QVERIFY2(check.error.isEmpty(), qPrintable(check.error));
    QStringList expected;
    for (const QString &file : files)
        expected.append(prefix + file);
    QCOMPARE(check.locations, expected);
    // Each address decodes to the base and the page's file name.
    const QString odd = site.project.getPage(kOddPage)->getPageFileName(QString());
    // Position 2 holds the odd page in its first language in both rows.
    QCOMPARE(QUrl::fromPercentEncoding(check.locations.at(2).toUtf8()), prefix + odd);
    // Makes sure the file name still has the raw ampersand and space, without which the decoding
    // check would show little.
    QVERIFY(odd.contains(QLatin1String("a&b ")));

    QXmlStreamReader reader(readTextFile(site.output()));
    // atEnd() also becomes true after a parse error, so the loop ends either way and hasError()
    // tells which it was.
    while (!reader.atEnd())
        reader.readNext();
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
}

void TestSitemapIndex::pageUnderConstructionAfterCollection()
{
    SitemapSite site;
    SitemapIndex index;
    index.collectPages(&site.project);
    index.setBase(kBase);
    // Changed after collection, so the index still lists the page and write has to notice its
    // state.
    site.project.getPage(QStringLiteral("Contact.wpml"))->setUnderConstruction(true);
    QVERIFY(index.write(&site.project, nullptr, site.output()));
    const QString written = readTextFile(site.output());
    // Two remaining pages times two languages.
    QCOMPARE(written.count(QLatin1String("<url>")), 4);
    QVERIFY(!written.contains(QLatin1String("Contact")));

    // Without listed pages the closing tag stands alone on the last line.
    SitemapIndex empty;
    empty.setBase(kBase);
    QVERIFY(empty.write(&site.project, nullptr, site.output()));
    QVERIFY(readTextFile(site.output()).endsWith(QLatin1String("sitemap.xsd\">\n</urlset>\n")));
}

void TestSitemapIndex::formatDate_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QString>("text");

    // The 456 milliseconds are dropped, not rounded or printed.
    QTest::newRow("UTC") << QDateTime(QDate(2026, 5, 1), QTime(10, 20, 30, 456), Qt::UTC)
                         << "2026-05-01T10:20:30+00:00";
    // 01:00 at two hours ahead of UTC is 23:00 of the day before, here also in the previous year.
    QTest::newRow("offset") << QDateTime(QDate(2026, 1, 1), QTime(1, 0), Qt::OffsetFromUTC, 7200)
                            << "2025-12-31T23:00:00+00:00";
    QTest::newRow("invalid") << QDateTime() << "";
}

void TestSitemapIndex::formatDate()
{
    QFETCH(QDateTime, time);
    QFETCH(QString, text);
    QCOMPARE(SitemapIndex::formatDate(time), text);
}

void TestSitemapIndex::baseChanges()
{
    SitemapSite site;
    SitemapIndex &index = *site.project.sitemapIndex();
    index.collectPages(&site.project);

    // No base, or no absolute web address: nothing written, and the next run tries again.
    for (const QString &base : {QString(), QStringLiteral("site/"), QStringLiteral("ftp://example.org/"),
                                QStringLiteral("http:///x/")}) {
        // In turn: empty, relative, a scheme other than http or https, and an address without a
        // host.
        index.setBase(base);
        QVERIFY2(!index.write(&site.project, nullptr, site.output()), qPrintable(base));
        QVERIFY(!QFile::exists(site.output()));
    }
    index.setBase(QString());
    QCOMPARE(site.run(), QStringList{"Can't update sitemap (error creation)"});
    // The failed file is not recorded in the status, and the second run reports the failure again
    // instead of staying quiet.
    QVERIFY(!site.status.elements().contains(QStringLiteral("sitemap.xml")));
    QCOMPARE(site.run(), QStringList{"Can't update sitemap (error creation)"});

    const QString id = index.modificationId();
    index.setBase(kBase);
    // A new base changes the stamp, while setting the same base again leaves it alone.
    QVERIFY(index.modificationId() != id);
    const QString newId = index.modificationId();
    index.setBase(kBase);
    QCOMPARE(index.modificationId(), newId);
    QCOMPARE(site.run(), QStringList{"Site map updated !"});
    QVERIFY(QFile::exists(site.output()));
    // Nothing changed since the last successful run, so the sitemap is not reported again.
    QVERIFY(site.run().isEmpty());

    // The site keeps no sitemap: nothing.
    index.touch();
    site.project.generalSettings().setSitemapEnabled(false);
    QVERIFY(site.run().isEmpty());
}

// The test class is declared in a source file, so the moc output has to be included after it to
// define what Q_OBJECT declares.
QV_TEST_MAIN(TestSitemapIndex)
#include "tst_SitemapIndex.moc"
