#include "generation/ProjectGeneration.h"
#include "generation/SearchIndex.h"
#include "generation/SitemapIndex.h"
#include "generation/WebSiteSynchronizationStatus.h"
#include "model/ProjectGeneralSettings.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "publishing/PublicationRequest.h"
#include "util/FileSystemUtil.h"
#include "values/HyperLink.h"

#include "support/BrowserProbe.h"
#include "support/FileBytes.h"
#include "support/SavedComponent.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// The home page of a site in two languages: its file in the second language has one name,
// whichever part of the generated site leads to it.
class TestHomePageLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneNameInEveryGeneratedFile();
};

namespace {

// A run of size 12 as a page file saves it (sizes at 4/3).
const QString kRun = QStringLiteral("<a=left f=Arial s=16 c=#000000 y=0 b=0 i=0 u=0 ");

void addText(WebPageData *page, const QString &body)
{
    page->components().append(
        savedComponent(QStringLiteral("VrenkDataText"),
                       savedGeometry(QPoint(20, 20), QSize(400, 80))
                           + savedLanguageRecord(QStringLiteral("VrenkLanguageDataText"),
                                                 savedValue(QStringLiteral("text"), QStringLiteral("<vrenk_text_02>") + body)))
            .release());
}

QString linked(const HyperLink &link, const QString &caption)
{
    return kRun + QStringLiteral("lnk=") + link.linkCode() + QStringLiteral(" >") + caption;
}

} // namespace

void TestHomePageLanguages::initTestCase()
{
    // The generation finds the site libraries in the program's data folder.
    QDir::setCurrent(QStringLiteral(QV_BUILD_DIR));
}

void TestHomePageLanguages::oneNameInEveryGeneratedFile()
{
    // The fixture site: languages en then de, home page Home.wpml (one text for every
    // language), Contact.wpml.
    QTemporaryDir folder;
    const QString root = folder.path() + QLatin1Char('/');
    QVERIFY(FileSystemUtil::copyDirectory(QStringLiteral(QV_TEST_DATA "/site"), root, QString()));
    {
        WebProject edited;
        QVERIFY(edited.open(root, false));
        ProjectGeneralSettings settings = edited.generalSettings();
        settings.setHasWebRenderingFlash(false);
        edited.setGeneralSettings(settings);
        WebPageData *home = edited.getPage(QStringLiteral("Home.wpml"));
        WebPageData *contact = edited.getPage(QStringLiteral("Contact.wpml"));
        QVERIFY(home && contact);
        HyperLink toGerman;
        toGerman.setLinkType(3);
        toGerman.setTargetLanguage(QStringLiteral("de"));
        addText(home, kRun + QStringLiteral(">Welcome aboard ") + linked(toGerman, QStringLiteral("Deutsch")));
        HyperLink toHome;
        toHome.setLinkType(1);
        toHome.setUrl(QStringLiteral("Home.wpml"));
        addText(contact, linked(toHome, QStringLiteral("Home")));
        QVERIFY(home->save());
        QVERIFY(contact->save());
        edited.refreshWebSite();
        // As the editor sets it before a run: the address the site is published at.
        edited.sitemapIndex()->setBase(QStringLiteral("http://www.example.test/site/"));
        QVERIFY(edited.saveProject());
    }
    // Words that belong to every language (as the file names of album photos do) lead to the
    // home page in the visitor's language, through the "@lng@" form of its name.
    const QString homeFile = root + QStringLiteral("web_pages/Home.wpml");
    QByteArray stored = fileBytes(homeFile);
    const QByteArray items("<search_index>\n    <version val=\"0\"/>\n    <items>\n");
    QVERIFY2(stored.contains(items), stored.constData());
    stored.replace(items, items + "      <OBJECT>\n        <words val=\"sunrise:2\"/>\n        <lang val=\"all\"/>\n"
                                  "      </OBJECT>\n");
    QVERIFY(writeFileBytes(homeFile, stored));

    WebProject project;
    QVERIFY(project.open(root, false));
    WebPageData *home = project.getPage(QStringLiteral("Home.wpml"));
    WebPageData *contact = project.getPage(QStringLiteral("Contact.wpml"));
    QVERIFY(home && contact);
    PublicationRequest request;
    request.project = &project;
    request.WorkPath = project.projectContext().distantPath();
    WebSiteSynchronizationStatus status;
    ProjectGeneration generation(nullptr, request, &status);
    QVERIFY(generation.generateSite());
    const QString out = request.WorkPath;
    const QString german = QStringLiteral("index_de.html");
    SearchIndex index;
    QVERIFY(index.writeJavaScript(&project, out + QStringLiteral("kx_search_index_de.js"), QStringLiteral("de")));

    // The page writer, the sitemap, the search index and the links all name the same file.
    QCOMPARE(home->getPageFileName(QStringLiteral("de")), german);
    QVERIFY(QFileInfo::exists(out + german));
    QVERIFY(QFileInfo::exists(out + QStringLiteral("index.html")));
    QVERIFY(QDir(out).entryList({QStringLiteral("*Home*")}, QDir::Files).isEmpty());
    const QByteArray sitemap = fileBytes(out + QStringLiteral("sitemap.xml"));
    QVERIFY2(sitemap.contains("<loc>http://www.example.test/site/" + german.toLatin1() + "</loc>"), sitemap.constData());
    const QByteArray searchIndex = fileBytes(out + QStringLiteral("kx_search_index_de.js"));
    QVERIFY2(searchIndex.contains("{ref:\"Home\",url:\"index@lng@.html\",lng:\"all\""), searchIndex.constData());
    const QByteArray link = "href=\"" + german.toLatin1() + "\"";
    QVERIFY(fileBytes(out + QStringLiteral("index.html")).contains(link));
    QVERIFY(fileBytes(out + contact->getPageFileName(QStringLiteral("de"))).contains(link));

    // A search hit on the home page, made in the German page, opens the German home page.
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    // The site's search script, which the site's libraries bring along.
    QVERIFY(QFileInfo::exists(out + QStringLiteral("kx_search.js")));
    writeProbe(out, {german}, QStringLiteral(R"(
var w=frame(0), d=w.document;
var add=function(src,then){var s=d.createElement('script');s.src=src;s.onload=then;d.head.appendChild(s)};
add('kx_search_index_de.js',function(){add('kx_search.js',function(){
  var hits=w.KX_searchLookup('sunrise'), url=hits.length?hits[0].url:'';
  var f=document.createElement('iframe');
  f.onload=function(){done({url:url, opened:f.contentWindow.location.pathname,
                            shown:f.contentDocument.body.innerText.indexOf('Welcome aboard')>=0})};
  f.src=url||'missing.html';
  document.body.appendChild(f);
})});
)"));
    const QJsonObject result = runProbe(out);
    QVERIFY(!result.isEmpty());
    QCOMPARE(result.value(QStringLiteral("url")).toString(), german);
    QCOMPARE(result.value(QStringLiteral("opened")).toString(), QLatin1Char('/') + german);
    QVERIFY(result.value(QStringLiteral("shown")).toBool());
}

QV_TEST_MAIN(TestHomePageLanguages)
#include "tst_HomePageLanguages.moc"
