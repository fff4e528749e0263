/*
 * Runs the search index writer over throwaway copies of a small fixture site and checks the XML
 * and JavaScript it produces. Each test builds a SearchSite, adjusts its settings or page files,
 * then either calls one writer directly through xml() or js(), or runs generate() as a whole and
 * looks at the output folder, the console messages and the registered file names. Site changes
 * must come before the index is written, because every helper call writes afresh from the project
 * as it stands. The last test chains several runs over one synchronization status to check which
 * files are written again.
 */
#include "generation/SearchIndex.h"

#include "generation/ProjectGeneration.h"
#include "generation/WebSiteSynchronizationStatus.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "publishing/PublicationRequest.h"
#include "util/FileSystemUtil.h"
#include "values/LanguageDependantDataPage.h"

#include "support/FileBytes.h"
#include "support/HeadlessBrowser.h"
#include "support/SavedComponent.h"
#include "support/SiteFixture.h"

#include <QDir>
#include <QDomDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A copy of the search fixture site: pages home (not multilingual, home page),
// multi, album, shop (multilingual), building (under construction) and secret
// (protected), in the languages en and de, with a run writing into out/.
struct SearchSite
{
    // Declaration order matters: generation is constructed from request and &status, so both must
    // exist before it, and members are destroyed in reverse, which ends generation first.
    QTemporaryDir folder;
    WebProject project;
    PublicationRequest request;
    WebSiteSynchronizationStatus status;
    ProjectGeneration generation{nullptr, request, &status};

    // 1: HTML only; 2: Flash only; 3: Flash with an HTML version.
    explicit SearchSite(int renderings = 1)
    {
        FileSystemUtil::copyDirectory(QStringLiteral(QV_TEST_DATA "/search_site"), folder.path(), QString());
        project.projectContext().setRootPath(folder.path() + QLatin1Char('/'));
        project.projectContext().setHomePage(QStringLiteral("home.wpml"));
        // Value 1 sets neither flag, 2 sets Flash alone and 3 sets both. The expected files follow
        // from that: scripts for 1, the XML for 2, and XML plus scripts for 3.
        project.generalSettings().setHasWebRenderingFlash(renderings != 1);
        project.generalSettings().setHasMobileVersion(renderings == 3);
        project.generalSettings().setAccessPassword(QStringLiteral("secret"));
        project.multilanguage().setMultilanguage(true);
        project.multilanguage().setLanguages({QStringLiteral("en"), QStringLiteral("de")});
        request.project = &project;
        // The trailing slash is needed because out() only joins strings: "…/out/" + "index.xml".
        request.WorkPath = folder.path() + QStringLiteral("/out/");
        QDir().mkpath(request.WorkPath);
    }

    QString out(const QString &name) const { return request.WorkPath + name; }
    // Writes out/index.xml with a fresh SearchIndex and returns its text. A failed write gives an
    // empty string, so a comparison with expected text fails instead of reading a file left by an
    // earlier call. The file stays in the output folder, so list that folder before calling this
    // if its exact contents are being checked.
    QString xml()
    {
        SearchIndex index;
        return index.writeXml(&project, out(QStringLiteral("index.xml"))) ? readTextFile(out(QStringLiteral("index.xml")))
                                                                          : QString();
    }
    // Script counterpart of xml(), one file per language: "de" goes to out/index_de.js. That name
    // differs from the kx_search_index_de.js of generate(), so both can lie in the folder and be
    // compared.
    QString js(const QString &language)
    {
        SearchIndex index;
        const QString path = out(QStringLiteral("index_") + language + QStringLiteral(".js"));
        return index.writeJavaScript(&project, path, language) ? readTextFile(path) : QString();
    }
    void removePages(const QStringList &names)
    {
        for (const QString &name : names)
            QFile::remove(project.projectContext().pagesPath() + name);
    }
    // A page file of the copy, written from the text of another one.
    void addPage(const QString &name, const QString &from, const QString &before, const QString &after)
    {
        // Every occurrence of the searched text is replaced, not just the first. If it does not
        // occur, the new page is a plain copy under another name.
        QString text = readTextFile(project.projectContext().pagesPath() + from);
        text.replace(before, after);
        QFile file(project.projectContext().pagesPath() + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
};

QString golden(const QString &name)
{
    return readTextFile(QStringLiteral(QV_TEST_DATA "/") + name);
}

// The message text is the first argument of each recorded signal; the order of emission is kept.
QStringList consoleTexts(const QSignalSpy &spy)
{
    QStringList texts;
    for (const QList<QVariant> &arguments : spy)
        texts.append(arguments.at(0).toString());
    return texts;
}

// What the writers give when no page qualifies: both sections are still there, only without
// entries, so a reader finds the same structure as in a filled index.
const QString emptyXml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<object id=\"search_index\">\n"
                                        "</object>\n<object id=\"page_info\">\n</object>\n");
const QString emptyJs = QStringLiteral("var CONST_KX_SEARCH_INDEX = {\nindex:[],\npage_info:[\n]\n}\n");

} // namespace

// Qt Test runs the private slots in declaration order and feeds each test from the slot of the
// same name ending in _data. No fixture is shared: each row gets its own SearchSite and temporary
// folder.
class TestSearchIndex : public QObject
{
    Q_OBJECT

private slots:
    void goldenFiles();
    void noIndexablePage_data();
    void noIndexablePage();
    void imageIndexationOff();
    void homePageOnly();
    void singleLanguageSite();
    void mobileVersionUrls();
    void xmlStaysWellFormed();
    void scriptReadsBackInBrowser();
    void generate_data();
    void generate();
    void secondRunAndFailedWrite();
};

void TestSearchIndex::goldenFiles()
{
    SearchSite site;
    // With the variable set, the golden files are replaced by the current output before the
    // comparisons read them, so that run accepts whatever the writers give. Set it only to take
    // over an intended change, and read the resulting difference in the data files.
    if (qEnvironmentVariableIsSet("QV_WRITE_GOLDEN")) {
        QVERIFY(writeFileBytes(QStringLiteral(QV_TEST_DATA "/search_index.xml"), site.xml().toUtf8()));
        QVERIFY(writeFileBytes(QStringLiteral(QV_TEST_DATA "/search_index_en.js"), site.js(QStringLiteral("en")).toUtf8()));
        QVERIFY(writeFileBytes(QStringLiteral(QV_TEST_DATA "/search_index_de.js"), site.js(QStringLiteral("de")).toUtf8()));
    }
    QV_COMPARE_TEXT(site.xml(), golden(QStringLiteral("search_index.xml")));
    QCOMPARE(site.xml(), golden(QStringLiteral("search_index.xml")));
    QV_COMPARE_TEXT(site.js(QStringLiteral("en")), golden(QStringLiteral("search_index_en.js")));
    QCOMPARE(site.js(QStringLiteral("en")), golden(QStringLiteral("search_index_en.js")));
    QV_COMPARE_TEXT(site.js(QStringLiteral("de")), golden(QStringLiteral("search_index_de.js")));
    QCOMPARE(site.js(QStringLiteral("de")), golden(QStringLiteral("search_index_de.js")));
}

void TestSearchIndex::noIndexablePage_data()
{
    QTest::addColumn<QStringList>("removed");
    QTest::newRow("no page") << QStringList{QStringLiteral("home.wpml"), QStringLiteral("multi.wpml"),
                                            QStringLiteral("album.wpml"), QStringLiteral("shop.wpml"),
                                            QStringLiteral("building.wpml"), QStringLiteral("secret.wpml")};
    // Leaves the building and secret pages on disk. The output must equal that of a site with no
    // pages, so neither page may leave a reference or a page information entry.
    QTest::newRow("only hidden pages") << QStringList{QStringLiteral("home.wpml"), QStringLiteral("multi.wpml"),
                                                      QStringLiteral("album.wpml"), QStringLiteral("shop.wpml")};
}

void TestSearchIndex::noIndexablePage()
{
    QFETCH(QStringList, removed);
    SearchSite site;
    site.removePages(removed);
    QCOMPARE(site.xml(), emptyXml);
    QCOMPARE(site.js(QStringLiteral("en")), emptyJs);
}

void TestSearchIndex::imageIndexationOff()
{
    SearchSite site;
    site.project.generalSettings().searchIndexationSettings().setImageIndexationEnabled(false);
    const QString xml = site.xml();
    // The references stay, the page information of photos and products goes; a missing component stays.
    QVERIFY(xml.contains(QStringLiteral("<i w=\"word\" r=\"album|en@4k2x9-3:2\"/>")));
    // A reference joins page, language and component: "shop|en@s1-0:2" points to component s1-0 on
    // shop. Its page information entry is keyed without the language, "shop@s1-0", which is the
    // key looked for below.
    QVERIFY(xml.contains(QStringLiteral("<i w=\"teapot\" r=\"shop|en@s1-0:2\"/>")));
    QVERIFY(!xml.contains(QStringLiteral("ref=\"album@4k2x9-3\"")));
    QVERIFY(!xml.contains(QStringLiteral("ref=\"shop@s1-0\"")));
    QVERIFY(xml.contains(QStringLiteral("<i ref=\"album@zz9-1\" url=\"vrenk_album.html?vrenk_info=zz9-1\" lng=\"en\"")));
    QVERIFY(xml.contains(QStringLiteral("<i ref=\"album\" url=\"vrenk_album.html\" lng=\"en\"")));
    const QString js = site.js(QStringLiteral("en"));
    QVERIFY(!js.contains(QStringLiteral("{ref:\"shop@s1-0\"")));
    QVERIFY(js.contains(QStringLiteral("{ref:\"album@zz9-1\"")));
    // Leaving entries out must not disturb the separators: no line holding only a comma, which
    // would make a hole in the array, and no comma before the closing bracket.
    QVERIFY(!js.contains(QStringLiteral(",\n,\n")));
    QVERIFY(!js.contains(QStringLiteral(",\n]")));
}

void TestSearchIndex::homePageOnly()
{
    SearchSite site;
    site.project.generalSettings().searchIndexationSettings().setIndexOnlyPagesReferencedFromHomepage(true);
    WebPageData *home = site.project.getPage(QStringLiteral("home.wpml"));
    QVERIFY(home);
    // The link to multi is added to the loaded page object only; the page file is unchanged. The
    // test therefore depends on the index following links from the same object that getPage()
    // returned.
    home->components().append(
        savedComponent(QStringLiteral("VrenkDataImage"),
                       QStringLiteral("<link>") + savedValue(QStringLiteral("url"), QStringLiteral("multi.wpml"))
                           + QStringLiteral(R"(<type val="1"/></link>)"))
            .release());

    QString xml = site.xml();
    QVERIFY(xml.contains(QStringLiteral("r=\"multi|en:2\"")));
    // Neither page is linked from home, so the bare names must be absent everywhere, from
    // references as well as page information.
    QVERIFY(!xml.contains(QStringLiteral("album")));
    QVERIFY(!xml.contains(QStringLiteral("shop")));

    // A home page that does not load leaves every page in.
    site.project.projectContext().setHomePage(QStringLiteral("gone.wpml"));
    xml = site.xml();
    QVERIFY(xml.contains(QStringLiteral("r=\"multi|en:2\"")));
    QVERIFY(xml.contains(QStringLiteral("album|en@4k2x9-3:2")));
    QVERIFY(xml.contains(QStringLiteral("shop|en@s1-0:2")));
}

void TestSearchIndex::singleLanguageSite()
{
    SearchSite site;
    site.project.multilanguage().setMultilanguage(false);
    site.project.multilanguage().setLanguages({QStringLiteral("en")});
    // The message language differs from the only listed language on purpose. With multilanguage
    // off, the file suffix must come from this setting, giving _fr and no _en file.
    site.project.generalSettings().setDefaultMessageLanguage(QStringLiteral("fr"));
    site.removePages({QStringLiteral("multi.wpml"), QStringLiteral("album.wpml"), QStringLiteral("shop.wpml")});
    SearchIndex index;
    index.generate(&site.project, &site.generation);
    QCOMPARE(QDir(site.request.WorkPath).entryList(QDir::Files), QStringList{QStringLiteral("kx_search_index_fr.js")});
    const QString js = readTextFile(site.out(QStringLiteral("kx_search_index_fr.js")));
    QVERIFY(js.contains(QStringLiteral("\"contact\",\"home|all:1\"")));
    QVERIFY(js.contains(QStringLiteral("{ref:\"home\",url:\"index.html\",lng:\"\",title:\"Caf&#233; de la Gare\"")));
    // An entry of every language shows its page's own title.
    QVERIFY(js.contains(QStringLiteral("{ref:\"home\",url:\"index@lng@.html\",lng:\"all\",title:\"Caf&#233; de la Gare\"")));
}

void TestSearchIndex::mobileVersionUrls()
{
    // With both renderings on, the two outputs link to different pages: the XML to
    // vrenk_multi.html, the script to vrenk_multi_m.html. The suffix goes before the extension, so
    // a query such as ?vrenk_info=4k2x9-3 stays at the end.
    SearchSite site(3);
    const QString xml = site.xml();
    QVERIFY(xml.contains(QStringLiteral("url=\"vrenk_multi.html\"")));
    QVERIFY(!xml.contains(QStringLiteral("_m.html")));
    const QString js = site.js(QStringLiteral("en"));
    QVERIFY(js.contains(QStringLiteral("url:\"vrenk_multi_m.html\"")));
    QVERIFY(js.contains(QStringLiteral("url:\"vrenk_album_m.html?vrenk_info=4k2x9-3\"")));
}

void TestSearchIndex::xmlStaysWellFormed()
{
    SearchSite site;
    site.removePages({QStringLiteral("multi.wpml"), QStringLiteral("album.wpml"), QStringLiteral("shop.wpml")});
    // The ampersand and the double quote are the characters that would break an attribute value if
    // written raw. Changing "cafe:5" to "lab:2" also gives the copy its own number, which comes
    // back in the reference "R&D:2".
    site.addPage(QStringLiteral("R&D.wpml"), QStringLiteral("home.wpml"), QStringLiteral("cafe:5"),
                 QStringLiteral("lab:2"));
    site.addPage(QStringLiteral("x\"y.wpml"), QStringLiteral("home.wpml"), QStringLiteral("cafe:5"),
                 QStringLiteral("quote:2"));
    const QString xml = site.xml();
    // The form has two top elements: parsed under one root.
    QDomDocument document;
    // section() from field 1 drops the first line, the XML declaration, which is not allowed
    // inside an element. The added <r> supplies the single root that a document must have.
    QVERIFY2(document.setContent(QStringLiteral("<r>") + xml.section(QLatin1Char('\n'), 1) + QStringLiteral("</r>")),
             qPrintable(xml));
    QStringList refs;
    QStringList references;
    for (QDomElement object = document.documentElement().firstChildElement(); !object.isNull();
         object = object.nextSiblingElement()) {
        // Page information entries carry "ref" and index entries carry "r", so the attribute tells
        // them apart. The parser has already resolved the entities, which is why the checks below
        // use the raw names.
        for (QDomElement line = object.firstChildElement(); !line.isNull(); line = line.nextSiblingElement()) {
            if (line.hasAttribute(QStringLiteral("ref")))
                refs.append(line.attribute(QStringLiteral("ref")));
            else
                references.append(line.attribute(QStringLiteral("r")));
        }
    }
    QVERIFY(refs.contains(QStringLiteral("R&D")));
    QVERIFY(refs.contains(QStringLiteral("x\"y")));
    QVERIFY(references.contains(QStringLiteral("R&D:2")));
    QVERIFY(references.contains(QStringLiteral("x\"y:2")));
    // Plain names are written as they stand.
    QVERIFY(xml.contains(QStringLiteral("<i ref=\"R&amp;D\" url=\"vrenk_R&amp;D.html\" lng=\"\"")));
    QVERIFY(xml.contains(QStringLiteral("<i ref=\"home\" url=\"index.html\" lng=\"\"")));
}

void TestSearchIndex::scriptReadsBackInBrowser()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    SearchSite site;
    site.removePages({QStringLiteral("multi.wpml"), QStringLiteral("album.wpml"), QStringLiteral("shop.wpml")});
    // Both values are awkward inside a JavaScript string: the quote in the name would end it
    // early, and the backslash ending the title would swallow the closing quote.
    site.addPage(QStringLiteral("x\"y.wpml"), QStringLiteral("home.wpml"), QStringLiteral("Caf\u00e9 de la Gare"),
                 QStringLiteral("a\\"));
    // A script that breaks leaves "broken" in the page.
    QVERIFY(writeFileBytes(site.out(QStringLiteral("probe.html")),
                           "<html><body><pre id=out>broken</pre><script src='index_en.js'></script>"
                           "<script>var o='';CONST_KX_SEARCH_INDEX.page_info.forEach(function(e){"
                           "o+='['+e.ref+'|'+e.title+']';});"
                           "document.getElementById('out').textContent=o;</script></body></html>"));
    // This call is also what puts index_en.js next to probe.html, so it must come before the
    // browser loads the page.
    QVERIFY(!site.js(QStringLiteral("en")).isEmpty());
    LocalHttpServer server(site.request.WorkPath);
    QVERIFY(server.start());
    QString error;
    const QString dom = HeadlessBrowser::dumpDom(server.url(QStringLiteral("probe.html")), 60000, &error);
    QVERIFY2(!dom.isEmpty(), qPrintable(error));
    QVERIFY2(dom.contains(QStringLiteral("[x\"y|a\\]")), qPrintable(dom));
    // The entry of every language shows the page's title too.
    QVERIFY2(dom.count(QStringLiteral("[x\"y|a\\]")) == 2, qPrintable(dom));
}

void TestSearchIndex::generate_data()
{
    QTest::addColumn<int>("renderings");
    QTest::addColumn<QStringList>("files");
    const QString xml = QStringLiteral("vrenk_search_index.xml");
    const QString en = QStringLiteral("kx_search_index_en.js");
    const QString de = QStringLiteral("kx_search_index_de.js");
    // The order within each list counts: generate() must register the XML first, then the scripts
    // in the order of the site's languages.
    QTest::newRow("HTML only") << 1 << QStringList{en, de};
    QTest::newRow("Flash only") << 2 << QStringList{xml};
    QTest::newRow("both") << 3 << QStringList{xml, en, de};
}

void TestSearchIndex::generate()
{
    QFETCH(int, renderings);
    QFETCH(QStringList, files);
    SearchSite site(renderings);
    QSignalSpy console(&site.generation, &ProjectGeneration::consoleInformations);
    SearchIndex index;
    // The identifier is set and remembered before the run, to show afterwards that generate()
    // leaves it as it was.
    index.touch();
    const QString id = index.modificationId();
    index.generate(&site.project, &site.generation);

    // Listed before js() and xml() are called below, since those add their own files to this
    // folder. Both lists are sorted because the folder listing puts "kx_…" before "vrenk_…", while
    // the registration order is checked unsorted.
    QStringList written = QDir(site.request.WorkPath).entryList(QDir::Files);
    QStringList expected = files;
    written.sort();
    expected.sort();
    QCOMPARE(written, expected);
    QCOMPARE(site.generation.getGeneratedFiles(), files);
    QStringList updated = consoleTexts(console).filter(QStringLiteral(" updated !"));
    for (const QString &file : files)
        QCOMPARE(updated.count(file + QStringLiteral(" updated !")), 1);
    // Together with the count of one per file, this rules out messages about further files.
    QCOMPARE(updated.size(), files.size());
    QCOMPARE(index.modificationStamp().elementName(), QStringLiteral("vrenk_search_index.xml"));
    QCOMPARE(index.modificationId(), id);
    if (renderings != 2) {
        // Each script is recorded under the index identifier with its language appended, so the
        // languages have separate entries in the status.
        QCOMPARE(site.status.elements().value(QStringLiteral("kx_search_index_de.js")).id(), id + QStringLiteral("de"));
        QCOMPARE(readTextFile(site.out(QStringLiteral("kx_search_index_de.js"))), site.js(QStringLiteral("de")));
    }
    if (renderings != 1)
        QCOMPARE(readTextFile(site.out(QStringLiteral("vrenk_search_index.xml"))), site.xml());
}

void TestSearchIndex::secondRunAndFailedWrite()
{
    SearchSite site(3);
    SearchIndex index;
    index.touch();
    const QString id = index.modificationId();
    const QString en = QStringLiteral("kx_search_index_en.js");
    const QString de = QStringLiteral("kx_search_index_de.js");
    const QString xml = QStringLiteral("vrenk_search_index.xml");
    // A folder in the place of a file makes that file unwritable.
    QVERIFY(QDir().mkpath(site.out(de)));
    QSignalSpy console(&site.generation, &ProjectGeneration::consoleInformations);
    index.generate(&site.project, &site.generation);
    // The blocked German script is not registered, and its failure does not keep the other two
    // files from being written.
    QCOMPARE(site.generation.getGeneratedFiles(), (QStringList{xml, en}));
    QVERIFY(consoleTexts(console).contains(QStringLiteral("error building ") + de));
    QVERIFY(!consoleTexts(console).contains(de + QStringLiteral(" updated !")));
    QCOMPARE(index.modificationStamp().elementName(), xml);
    QCOMPARE(index.modificationId(), id);
    QVERIFY(site.status.saveStatus(site.folder.filePath(QStringLiteral("status.xml"))));
    // The failed file must stay out of the saved status: an entry for it would make the next run
    // take it as up to date and leave it unwritten.
    QVERIFY(!readTextFile(site.folder.filePath(QStringLiteral("status.xml"))).contains(de));
    QVERIFY(readTextFile(site.folder.filePath(QStringLiteral("status.xml"))).contains(en));

    // The next run over the status that run left: only the missing file is written, every name registered.
    WebSiteSynchronizationStatus status;
    QFile saved(site.folder.filePath(QStringLiteral("status.xml")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(status.loadStatus(saved.readAll()));
    ProjectGeneration next(nullptr, site.request, &status);
    QSignalSpy nextConsole(&next, &ProjectGeneration::consoleInformations);
    // Frees the German name for a real file. The other two files are deleted although the status
    // lists them; they must stay absent, which shows that the run goes by the recorded identifiers
    // and not by what lies in the folder.
    QVERIFY(QDir(site.out(de)).removeRecursively());
    QFile::remove(site.out(en));
    QFile::remove(site.out(xml));
    index.generate(&site.project, &next);
    QCOMPARE(consoleTexts(nextConsole).filter(QStringLiteral(" updated !")), QStringList{de + QStringLiteral(" updated !")});
    QCOMPARE(QDir(site.request.WorkPath).entryList(QDir::Files), QStringList{de});
    QCOMPARE(next.getGeneratedFiles(), (QStringList{xml, en, de}));

    // A third run with nothing changed writes nothing and still registers every file.
    ProjectGeneration third(nullptr, site.request, &status);
    QSignalSpy thirdConsole(&third, &ProjectGeneration::consoleInformations);
    // Removed so that any write by the third run would show up in the folder. The status is the
    // object the second run updated, and touch() was not called in between, so all three
    // identifiers still match.
    QFile::remove(site.out(de));
    index.generate(&site.project, &third);
    QVERIFY(consoleTexts(thirdConsole).isEmpty());
    QVERIFY(QDir(site.request.WorkPath).entryList(QDir::Files).isEmpty());
    QCOMPARE(third.getGeneratedFiles(), (QStringList{xml, en, de}));
}

// The test class is declared in a source file, so the code moc generates for it has to be included
// here, after the class definition.
QV_TEST_MAIN(TestSearchIndex)
#include "tst_SearchIndex.moc"
