/*
 * Runs a whole web site on disk through WebProject: loading and saving its project file, its
 * virtual folders, the passes over its pages and the removal of its folders. Most tests build a
 * FixtureSite, a throw-away copy of the committed site, take identifiers or raw file bytes, run
 * one operation and compare. An equal identifier stands for data left alone, a different one for a
 * renewal. The committed site comes from writeFixture, which works only when an environment
 * variable names a target folder, so a change of the saved format needs that run before the byte
 * comparisons hold again.
 */
#include "references/PageReference.h"
#include "references/VirtualFolderNode.h"
#include "util/FileSystemUtil.h"
#include "values/HyperLink.h"
#include "generation/FontUsageList.h"
#include "generation/SearchIndex.h"
#include "generation/SitemapIndex.h"
#include "model/WebLibraries.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "resources/ProjectFileRegistry.h"
#include "shop/MarketOptions.h"
#include "theme/WebSiteGlobalSettings.h"

#include "support/SmallFileSystem.h"

#include <QDomDocument>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// QV_TEST_DATA must expand to a string literal, because it is joined with "/site" at compile time.
// The tests only read from this folder and change copies of it.
const QString kFixture = QStringLiteral(QV_TEST_DATA "/site");

// A file that cannot be opened gives an empty array, just like an empty file. Where that would
// make a comparison meaningless, as in fullDiskFailsTheSave, the first read is checked for
// content.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Gives the tag names of the root's direct children in document order, repeats included. Text that
// does not parse leaves a null root and so an empty list.
QStringList rootChildren(const QByteArray &xml)
{
    QDomDocument doc;
    doc.setContent(xml);
    QStringList names;
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names.append(e.tagName());
    return names;
}

// A temporary copy of the committed site, opened the way the program opens a site.
struct FixtureSite
{
    // Declared before project and so destroyed after it: the folder still exists while the project
    // goes away.
    QTemporaryDir dir;
    WebProject project;
    // Ends with a slash, so the tests build paths by plain concatenation.
    QString root;

    // The files must be copied before the project is loaded from them. Nothing is verified here,
    // since a failed QVERIFY in a constructor would not end the test; the tests call isValid()
    // first instead.
    FixtureSite()
    {
        root = dir.path() + QLatin1Char('/');
        FileSystemUtil::copyDirectory(kFixture, dir.path(), QString());
        project.createGeneratedFiles();
        project.projectContext().setRootPath(root);
        project.loadFromFile(root + QStringLiteral("web_project.xml"), QStringLiteral("web_project"));
    }

    // Judges the copy by a single page file. It does not tell whether the project file was parsed.
    bool isValid() const { return QFileInfo::exists(root + QStringLiteral("web_pages/Home.wpml")); }

    // The identifiers of every site-level stamp.
    QStringList siteStamps()
    {
        // The order is fixed: places 0 to 5 are these six stamps, and the generated files follow
        // from place 6 in the order of their keys. Two lists can be compared place by place only
        // while the set of keys stays the same.
        QStringList ids{project.screenshotStamp().modificationId(), project.fontsGlyphs()->modificationId(),
                        project.searchIndex()->modificationId(), project.sitemapIndex()->modificationId(),
                        project.siteGlobalSettings()->modificationId(), project.modificationId()};
        for (const QString &key : project.generatedFileKeys())
            ids.append(project.findGeneratedFile(key)->modificationId());
        return ids;
    }
};

} // namespace

// The slots share no member data. Each one that needs a site builds its own, so a test may change
// pages, settings or files without affecting the next.
class TestWebProjectSite : public QObject
{
    Q_OBJECT

private slots:
    void writeFixture();
    void projectFileRoundTrip();
    void virtualDirectoriesOfTheSite();
    void removeProjectFolders();
    void editedListedPageRenewsTheSitemap();
    void unchangedPageTouchesNothing();
    void homepageOnlyIndexTouchesEveryTime();
    void searchTextsPerCode_data();
    void searchTextsPerCode();
    void refreshRenewsEveryStamp();
    void whereUsedQueries();
    void pageWalks();
    void sitePassesKeepFilesOfUnreadComponents();
    void fullDiskFailsTheSave_data();
    void fullDiskFailsTheSave();
};

// Writes the committed site with the program itself: QV_WRITE_SITE_FIXTURE names the folder.
void TestWebProjectSite::writeFixture()
{
    // An unset variable and an empty one both read as an empty string, so both skip the test.
    const QString target = qEnvironmentVariable("QV_WRITE_SITE_FIXTURE");
    if (target.isEmpty())
        QSKIP("only run to write the site fixture");
    const QString root = target + QLatin1Char('/');
    QVERIFY(QDir().mkpath(root));
    WebProject project;
    project.createGeneratedFiles();
    project.projectContext().setRootPath(root);
    project.multilanguage().setMultilanguage(true);
    // The order matters: projectFileRoundTrip expects "en" and then "de" after loading.
    project.multilanguage().setLanguages({QStringLiteral("en"), QStringLiteral("de")});
    // The template comes first, so it is cached and saved by the time Home.wpml names it as its
    // background.
    for (const char *name : {"Model.wtml", "Home.wpml", "Contact.wpml"}) {
        auto *page = new WebPageData(&project, QLatin1String(name));
        if (page->fileName() == QLatin1String("Home.wpml"))
            page->background().setTemplateName(QStringLiteral("Model.wtml"));
        // The page is handed to the cache as a raw pointer and is not deleted here.
        project.pageCache()->insert(page->fileName(), page);
        QVERIFY(page->save());
    }
    project.projectContext().setHomePage(QStringLiteral("Home.wpml"));

    // One tiny picture serves both as the site's image and as the snapshot of Home.wpml, so that
    // the images and snaps folders are not empty in the tests that list or remove them.
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(QDir().mkpath(project.projectContext().imagesPath()));
    QVERIFY(image.save(project.projectContext().imagesPath() + QStringLiteral("photo.png")));
    QVERIFY(QDir().mkpath(project.projectContext().snapsPath()));
    QVERIFY(image.save(project.getPage(QStringLiteral("Home.wpml"))->getSnapshotPath(), "PNG"));
    QVERIFY(QDir().mkpath(project.projectContext().filesPath()));
    // The name with "$" is there to be ignored: virtualDirectoriesOfTheSite expects to find
    // notes.txt alone.
    for (const char *name : {"notes.txt", "$notes.txt"}) {
        QFile file(project.projectContext().filesPath() + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("notes\n");
    }

    // The registry registers the folder's files only once its file exists.
    project.loadVirtualDirectories(false);
    QVERIFY(project.fileRegistry()->save());
    // The registry file exists since the save above, so this second load registers notes.txt and
    // the second save stores the entry. With one round only, the stored registry would lack it.
    project.loadVirtualDirectories(false);
    QVERIFY(project.fileRegistry()->save());
    project.saveVirtualDirectories();
    // As after opening and a first total regeneration: every stamp holds an identifier.
    project.webLibraries()->update();
    project.refreshWebSite();
    // The refresh renews the stamps held inside pages and templates, so these are saved after it.
    // Saved earlier, the files would keep the former stamps.
    for (const QString &name : project.getPagesList(WebProject::PageListPages | WebProject::PageListTemplates))
        QVERIFY(project.getPage(name)->save());
    // Brings the site's indexes in line with the pages before the project file is written.
    // unchangedPageTouchesNothing depends on this: a first update of the loaded site must find
    // nothing to renew.
    project.updateSiteData();
    QVERIFY(project.saveToFile(root + QStringLiteral("web_project.xml")));
}

// Checks three things in turn: the elements of the stored project file, a load and save that gives
// back the same bytes, and documents that hold only some elements or none.
void TestWebProjectSite::projectFileRoundTrip()
{
    FixtureSite site;
    QVERIFY(site.isValid());
    // Read from the committed site and not from the copy, so nothing done while opening the copy
    // can alter the expected bytes.
    const QByteArray stored = readAll(kFixture + QStringLiteral("/web_project.xml"));
    // Order counts as well as presence. An element added, lost or moved shows up here by name,
    // before the byte comparison below, which could only say that the files differ.
    QCOMPARE(rootChildren(stored),
             QStringList({"multilanguage", "general_settings", "project_context", "resources_files", "fonts_glyphs",
                          "search_index", "sitemap_index", "common_message_container", "market_print_form_php",
                          "site_global_settings_container", "synchro_screenshot_ascreen", "id_modification",
                          "version_tessaline_used", "version_web_engine"}));
    QCOMPARE(site.project.projectContext().homePage(), QStringLiteral("Home.wpml"));
    QCOMPARE(site.project.multilanguage().languages(), QStringList({"en", "de"}));

    const QString written = site.root + QStringLiteral("written.xml");
    QVERIFY(site.project.saveToFile(written));
    // Equal bytes also mean equal identifiers: neither loading nor saving may renew one.
    QCOMPARE(readAll(written), stored);

    // A file without an element leaves that member as it was.
    WebProject bare;
    bare.createGeneratedFiles();
    // Starts at 3 so that the value 1 from the first document is a visible change. The second
    // document has no such element and must leave 1 in place, neither restoring 3 nor falling back
    // to a default.
    bare.setWebEngineVersion(3);
    bare.setVersionUsed(QStringLiteral("2.1"));
    // Taken before either document is read. Both lack the identifiers, and reading them must not
    // create new ones.
    const QString id = bare.modificationId();
    const QString fontsId = bare.fontsGlyphs()->modificationId();
    const QString settingsId = bare.siteGlobalSettings()->modificationId();
    QVERIFY(bare.fromString(QStringLiteral("<web_project><version_web_engine val=\"1\"/></web_project>")));
    QCOMPARE(bare.webEngineVersion(), 1);
    QVERIFY(bare.fromString(QStringLiteral("<web_project/>")));
    QCOMPARE(bare.webEngineVersion(), 1);
    QCOMPARE(bare.versionUsed(), QStringLiteral("2.1"));
    QCOMPARE(bare.modificationId(), id);
    QCOMPARE(bare.fontsGlyphs()->modificationId(), fontsId);
    QCOMPARE(bare.siteGlobalSettings()->modificationId(), settingsId);
}

void TestWebProjectSite::virtualDirectoriesOfTheSite()
{
    FixtureSite site;
    QVERIFY(site.isValid());
    // Fills the trees and the registry that the comparisons below read.
    site.project.loadVirtualDirectories(false);
    // Names that begin with "$" are the program's own: neither the files tree nor the registry lists them.
    QCOMPARE(site.project.filesDirectory()->fileKeys(), QStringList{"notes.txt"});
    QCOMPARE(site.project.fileRegistry()->entries().keys(), QStringList{"notes.txt"});
    QCOMPARE(site.project.imagesDirectory()->fileKeys(), QStringList{"photo.png"});
    // The expected keys are in alphabetical order, although writeFixture creates Home.wpml before
    // Contact.wpml.
    QCOMPARE(site.project.pagesDirectory()->fileKeys(), QStringList({"Contact.wpml", "Home.wpml"}));
    // Templates have a tree of their own: Model.wtml is listed here and is absent from the pages
    // above.
    QCOMPARE(site.project.templatesDirectory()->fileKeys(), QStringList{"Model.wtml"});
}

// Removal is a static call that gets only the root path. It empties the pages folder but keeps it,
// deletes the files and images folders whole, and leaves the project file and the resources alone.
void TestWebProjectSite::removeProjectFolders()
{
    FixtureSite site;
    QVERIFY(site.isValid());
    // These folders are not part of the committed site. They are added to show what removal does
    // with a nested folder and with folders it has to keep.
    for (const char *folder : {"$synchro", "screenshot", "$preview/sub"})
        QVERIFY(QDir().mkpath(site.root + QLatin1String(folder)));
    QVERIFY(QFile(site.root + QStringLiteral("web_project.xml")).copy(site.root + QStringLiteral("$synchro/s.xml")));
    // Makes sure the copy brought the snapshot along, so that removal meets a filled snaps folder.
    QVERIFY(!QDir(site.project.projectContext().snapsPath()).isEmpty());

    WebProject::removeProjectFolders(site.root);
    const QDir pages(site.project.projectContext().pagesPath());
    QVERIFY(pages.exists());
    // Hidden entries are asked for as well, since a leftover dot file would otherwise go
    // unnoticed.
    QVERIFY(pages.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    QVERIFY(!QFileInfo::exists(site.project.projectContext().filesPath()));
    QVERIFY(!QFileInfo::exists(site.project.projectContext().imagesPath()));
    // Sub-folders keep their folder: removal does not recurse.
    QVERIFY(QFileInfo::exists(site.root + QStringLiteral("$preview/sub")));
    for (const char *kept : {"web_project.xml", "resources", "$synchro/s.xml", "screenshot"})
        QVERIFY2(QFileInfo::exists(site.root + QLatin1String(kept)), kept);

    // An images folder that is a link to pictures kept elsewhere: the link goes, the pictures stay.
    QTemporaryDir outside;
    // Any bytes will do as the picture, so the project file is copied under another name. Only the
    // survival of the content matters.
    QVERIFY(QFile(site.root + QStringLiteral("web_project.xml")).copy(outside.filePath(QStringLiteral("precious.png"))));
    const QByteArray precious = readAll(outside.filePath(QStringLiteral("precious.png")));
    // The link can be created only because the first removal deleted the real images folder.
    // cleanPath drops the trailing slash, with which the path would mean a folder instead of the
    // link's own name.
    QVERIFY(QFile::link(outside.path(), QDir::cleanPath(site.project.projectContext().imagesPath())));
    WebProject::removeProjectFolders(site.root);
    // Asks about the link itself. A plain existence check follows a link and so would speak of its
    // target.
    QVERIFY(!QFileInfo(QDir::cleanPath(site.project.projectContext().imagesPath())).isSymLink());
    // The listing shows that nothing was deleted from or added to the target folder, and the byte
    // comparison after it that the picture was not rewritten.
    QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("precious.png")});
    QCOMPARE(readAll(outside.filePath(QStringLiteral("precious.png"))), precious);
}

// The site map gives each listed page's date: saving an edited listed page writes it again,
// saving one unchanged leaves it.
void TestWebProjectSite::editedListedPageRenewsTheSitemap()
{
    FixtureSite site;
    QVERIFY(site.isValid());
    SitemapIndex *sitemap = site.project.sitemapIndex();
    // Fills the list of page names, from which the test takes a page that is certain to be listed.
    sitemap->collectPages(&site.project);
    QVERIFY(!sitemap->pageNames().isEmpty());
    QString name = sitemap->pageNames().first();
    const QString before = sitemap->modificationId();
    QVERIFY(site.project.savePage(name));
    QCOMPARE(sitemap->modificationId(), before);

    // The signal arrives while savePage is running and the connection is direct, so the page is
    // marked modified in the middle of the save. The second save is otherwise the same call as the
    // first, which leaves this mark as the only cause of the renewal.
    const QMetaObject::Connection edit = connect(&site.project, &WebProject::sig_saving_page, this,
                                                 [](WebPageData *page, bool) {
                                                     page->markModified();
                                                 });
    QVERIFY(site.project.savePage(name));
    disconnect(edit);
    QVERIFY(sitemap->modificationId() != before);
}

// The first update checks the site as loaded, the second one the site after a page was saved
// without an edit. Neither may renew a stamp, or an unchanged site would look changed each time.
void TestWebProjectSite::unchangedPageTouchesNothing()
{
    FixtureSite site;
    QVERIFY(site.isValid());
    const QStringList before = site.siteStamps();
    site.project.updateSiteData();
    QCOMPARE(site.siteStamps(), before);
    QVERIFY(site.project.getPage(QStringLiteral("Contact.wpml"))->save());
    site.project.updateSiteData();
    QCOMPARE(site.siteStamps(), before);
}

// With this setting on, each update renews the search index even when no page has changed.
void TestWebProjectSite::homepageOnlyIndexTouchesEveryTime()
{
    FixtureSite site;
    QVERIFY(site.isValid());
    site.project.generalSettings().searchIndexationSettings().setIndexOnlyPagesReferencedFromHomepage(true);
    const QString fonts = site.project.fontsGlyphs()->modificationId();
    QString last = site.project.searchIndex()->modificationId();
    // Two rounds are needed: the first renewal could come from the changed setting alone, the
    // second cannot. The fonts identifier, compared after the loop, shows that the renewal stays
    // with the search index.
    for (int i = 0; i < 2; ++i) {
        site.project.updateSiteData();
        QVERIFY(site.project.searchIndex()->modificationId() != last);
        last = site.project.searchIndex()->modificationId();
    }
    QCOMPARE(site.project.fontsGlyphs()->modificationId(), fonts);
}

void TestWebProjectSite::searchTextsPerCode_data()
{
    // The column "counted" tells whether words stored under the code reach the site's index. With
    // one language these are the empty code and "all"; with several, "all" and the codes of the
    // site's own languages.
    QTest::addColumn<bool>("multilingual");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("counted");
    QTest::newRow("one language, empty code") << false << "" << true;
    QTest::newRow("one language, all") << false << "all" << true;
    QTest::newRow("one language, en") << false << "en" << false;
    QTest::newRow("en and fr, en") << true << "en" << true;
    QTest::newRow("en and fr, fr") << true << "fr" << true;
    QTest::newRow("en and fr, all") << true << "all" << true;
    QTest::newRow("en and fr, empty code") << true << "" << false;
    QTest::newRow("en and fr, de") << true << "de" << false;
}

void TestWebProjectSite::searchTextsPerCode()
{
    QFETCH(bool, multilingual);
    QFETCH(QString, code);
    FixtureSite site;
    QVERIFY(site.isValid());
    site.project.multilanguage().setMultilanguage(multilingual);
    // Both languages are set even when the site is not multilingual. The row "one language, en"
    // thus shows that a listed code does not count while the switch is off.
    site.project.multilanguage().setLanguages({QStringLiteral("en"), QStringLiteral("fr")});
    // Takes in the change of languages first, so that a later difference can come only from the
    // words added below.
    site.project.updateSiteData();
    const quint16 crc = site.project.searchIndex()->indexCrc();
    const QString id = site.project.searchIndex()->modificationId();

    site.project.getPage(QStringLiteral("Contact.wpml"))->searchIndex().setWords(code, {QStringLiteral("hello:2")});
    site.project.updateSiteData();
    QFETCH(bool, counted);
    // The checksum and the identifier must agree: words that do not count leave both alone, and
    // words that count change both.
    QCOMPARE(site.project.searchIndex()->indexCrc() != crc, counted);
    QCOMPARE(site.project.searchIndex()->modificationId() != id, counted);
}

void TestWebProjectSite::refreshRenewsEveryStamp()
{
    FixtureSite site;
    QVERIFY(site.isValid());
    // Lists the libraries, which the check below needs: with an empty list the loops over them
    // would pass without testing anything.
    site.project.webLibraries()->update();
    QVERIFY(!site.project.webLibraries()->libraries().isEmpty());
    QStringList publications;
    QStringList libraryIds;
    for (const MultilangReference &library : site.project.webLibraries()->libraries()) {
        publications.append(library.publication());
        libraryIds.append(library.modification());
    }
    WebPageData *contact = site.project.getPage(QStringLiteral("Contact.wpml"));
    // The whole page as text, so that a renewed stamp anywhere inside it shows as a difference.
    const QString contactBefore = contact->toString(contact->tagName());
    const QStringList before = site.siteStamps();

    site.project.refreshWebSite();
    const QStringList after = site.siteStamps();
    // The number in a failure message is the place in siteStamps(): 2 is the search index, and 6
    // is the first generated file.
    for (int i = 0; i < before.size(); ++i)
        QVERIFY2(after.at(i) != before.at(i), qPrintable(QString::number(i)));
    for (int i = 0; i < publications.size(); ++i) {
        // Libraries are matched by position, so the refresh has to keep their number and order. It
        // renews the modification identifier but keeps the publication one.
        const MultilangReference &library = site.project.webLibraries()->libraries().at(i);
        QCOMPARE(library.publication(), publications.at(i));
        QVERIFY(library.modification() != libraryIds.at(i));
    }
    // The pages' own stamps are renewed too.
    QVERIFY(contact->toString(contact->tagName()) != contactBefore);
}

void TestWebProjectSite::whereUsedQueries()
{
    FixtureSite site;
    QVERIFY(site.isValid());
    // Every page's own stamps name the page: that alone is no reference.
    QVERIFY(!site.project.isPageReferenced(QStringLiteral("Contact.wpml")));
    // Home.wpml names this template as its background, which does count as a reference.
    QVERIFY(site.project.isPageReferenced(QStringLiteral("Model.wtml")));

    HyperLink conditions;
    conditions.setType(4);
    conditions.setUrl(QStringLiteral("conditions.pdf"));
    // Asked before the link is stored anywhere, to show that the later yes comes from the market
    // options.
    QVERIFY(!site.project.isLinkUsed(&conditions));
    MarketOptions::instance(&site.project)->link_sale_condition = conditions;
    QVERIFY(site.project.isLinkUsed(&conditions));
    // The empty string stands for a use outside the pages, here in the market options, so the link
    // is not reported under a page name.
    QCOMPARE(site.project.getLinkingPages(&conditions), QStringList{QString()});
    MarketOptions::load(nullptr);
}

void TestWebProjectSite::pageWalks()
{
    FixtureSite site;
    QVERIFY(site.isValid());
    site.project.generalSettings().setAccessPassword(QStringLiteral("secret"));
    const QString homePath = site.root + QStringLiteral("web_pages/Home.wpml");
    const QString contactPath = site.root + QStringLiteral("web_pages/Contact.wpml");
    // The same pointer is read after each pass, so the passes have to renew this reference in
    // place.
    PageReference *home = site.project.projectContext().homePageReference();

    // Only protected pages are saved again, and the home page is touched when it is one of them.
    QString homeId = home->modification();
    const QByteArray homeFile = readAll(homePath);
    site.project.getPage(QStringLiteral("Contact.wpml"))->setProtected(true);
    // Only Contact.wpml is protected at this point, so the home page must keep both its identifier
    // and its file.
    site.project.resaveProtectedPages();
    QCOMPARE(home->modification(), homeId);
    QCOMPARE(readAll(homePath), homeFile);
    site.project.getPage(QStringLiteral("Home.wpml"))->setProtected(true);
    site.project.resaveProtectedPages();
    QVERIFY(home->modification() != homeId);
    QVERIFY(readAll(homePath) != homeFile);

    // The open page is left to the editor.
    site.project.setCurrentPageName(QStringLiteral("Contact.wpml"));
    const QByteArray contactFile = readAll(contactPath);
    WebPageData *contact = site.project.getPage(QStringLiteral("Contact.wpml"));
    const QString contactData = contact->toString(contact->tagName());
    // Read again because the pass above has just renewed it; the older value would differ whatever
    // the next pass did.
    homeId = home->modification();
    const QByteArray homeBefore = readAll(homePath);
    // The argument tells whether the open page takes part. With false, Contact.wpml keeps its file
    // and its data in memory while Home.wpml is written; with true, further down, Contact.wpml is
    // written as well.
    site.project.markAllPagesModified(false);
    QCOMPARE(readAll(contactPath), contactFile);
    QCOMPARE(contact->toString(contact->tagName()), contactData);
    QVERIFY(readAll(homePath) != homeBefore);
    QVERIFY(home->modification() != homeId);
    site.project.markAllPagesModified(true);
    QVERIFY(readAll(contactPath) != contactFile);
}

// An older page holds what the program cannot read (an unknown record; per-language entries of a
// component class and of an unknown name): the passes over the whole site mark it for the next
// generation but leave its file alone; only the user's own save of that page rewrites it.
void TestWebProjectSite::sitePassesKeepFilesOfUnreadComponents()
{
    FixtureSite site;
    QVERIFY(site.isValid());
    const QString path = site.root + QStringLiteral("web_pages/Old.wpml");
    // One record of an unknown type, then an image component with three per-language entries, of
    // which only the first is of a kind that can be read there.
    const QByteArray bytes =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<web_page><version val=\"2\"/><components>"
        "<OBJECT type=\"WebCompFooData\"><rect x=\"0\" y=\"0\" width=\"10\" height=\"10\"/></OBJECT>"
        "<OBJECT type=\"WebCompImageData\"><rect x=\"1\" y=\"2\" width=\"30\" height=\"40\"/><data_depend_lang>"
        "<OBJECT type=\"LanguageDependantDataImage\"><lang val=\"\"/></OBJECT>"
        "<OBJECT type=\"VrenkDataText\"><lang val=\"en\"/></OBJECT>"
        "<OBJECT type=\"NoSuchLanguageData\"><lang val=\"de\"/></OBJECT>"
        "</data_depend_lang></OBJECT></components></web_page>\n";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    const QString name = QStringLiteral("Old.wpml");
    // The file was added after the site was loaded, so the page is read from disk here.
    WebPageData *page = site.project.getPage(name);
    QVERIFY(page);
    QCOMPARE(page->components().size(), 1);
    // The order is part of the check: the per-language types inside the image component come
    // first, then the unknown record, although that record stands first in the file.
    QCOMPARE(page->unreadComponentTypes(),
             QStringList({QStringLiteral("VrenkDataText"), QStringLiteral("NoSuchLanguageData"),
                          QStringLiteral("WebCompFooData")}));

    const QString before = page->synchroDhtmlPage().modification();
    // The home page changes, then settings that need every page again, the password among them.
    site.project.projectContext().setHomePage(name);
    site.project.markAllPagesModified(true);
    QCOMPARE(readAll(path), bytes);
    // The mark for the next generation lives in memory, so the stamp changes while the file keeps
    // its bytes.
    QVERIFY(page->synchroDhtmlPage().modification() != before);
    site.project.generalSettings().setAccessPassword(QStringLiteral("secret"));
    page->setProtected(true);
    site.project.markAllPagesModified(true);
    site.project.resaveProtectedPages();
    QCOMPARE(readAll(path), bytes);

    // The user's save writes the page without them; from then on the passes save it too.
    QString saved = name;
    QVERIFY(site.project.savePage(saved));
    const QByteArray written = readAll(path);
    QVERIFY(written != bytes);
    // Type names that begin with WebComp are accepted on reading but not written: the saved file
    // carries VrenkDataImage instead.
    QVERIFY(!written.contains("WebComp") && written.contains("VrenkDataImage"));
    QVERIFY(page->unreadComponentTypes().isEmpty());
    // This is the same call that left the file alone above. It writes now because the page has no
    // unread types left.
    site.project.markAllPagesModified(true);
    QVERIFY(readAll(path) != written);
}

void TestWebProjectSite::fullDiskFailsTheSave_data()
{
    // The folder on a full disk of its own, and the file the save could not write.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    // Each row names the one file that its branch in the test leaves waiting to be written.
    QTest::newRow("file registry") << "resources/tessaline_files" << "$files_info.xml";
    QTest::newRow("virtual folder") << "resources/images" << "$virtual_dir_vdir_my_images.xml";
    QTest::newRow("page built on the saved template") << "web_pages" << "Home.wpml";
}

// A file of the site that the disk refuses makes the site's save fail with its reason, the former
// file whole; the next save once there is room writes it.
void TestWebProjectSite::fullDiskFailsTheSave()
{
    QFETCH(QString, folder);
    QFETCH(QString, file);
    FixtureSite site;
    QVERIFY(site.isValid());
    // Declared after site and so destroyed before it: the small disk goes away before the
    // temporary folder that holds it is deleted.
    SmallFileSystem disk(1 << 20, site.root + folder);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.skipReason()));
    // The mount hides the folder's copy: the fixture's files go into it.
    QVERIFY(FileSystemUtil::copyDirectory(kFixture + QLatin1Char('/') + folder, disk.path(), QString()));
    // A second project is opened because the one in site was loaded before the disk covered the
    // folder.
    WebProject project;
    QVERIFY(project.open(site.root, false));
    project.loadVirtualDirectories(false);
    QString error;
    // Saves everything while there is room, so that the later failure can come only from the
    // single change made below.
    QVERIFY2(project.saveProject(&error), qPrintable(error));
    const QString path = disk.path() + QLatin1Char('/') + file;
    const QByteArray before = readAll(path);
    QVERIFY(!before.isEmpty());

    if (file == QLatin1String("$files_info.xml")) {
        project.fileRegistry()->renewIdModif(QStringLiteral("notes.txt"));
    } else if (file == QLatin1String("Home.wpml")) {
        // The template itself holds the same bytes: only the page built on it is written.
        QString name = QStringLiteral("Model.wtml");
        QVERIFY(project.getPage(name));
        QVERIFY(disk.fill());
        // Succeeds on the full disk because the template's bytes do not change. What stays
        // unwritten is Home.wpml, which the project's save then reports.
        QVERIFY(project.savePage(name));
    } else {
        // Copied before the disk is filled, since the new picture needs room. Loading the folders
        // again then finds it, which gives the images folder's file new content to store.
        QVERIFY(QFile::copy(disk.path() + QStringLiteral("/photo.png"), disk.path() + QStringLiteral("/other.png")));
        project.loadVirtualDirectories(false);
    }
    QVERIFY(disk.fill());
    QVERIFY(!project.saveProject(&error));
    // The reason is built with the same system call as the running machine would use, so the check
    // does not depend on the language of its messages.
    QCOMPARE(error, QStringLiteral("Can't write %1: %2").arg(file, QString::fromLocal8Bit(std::strerror(ENOSPC))));
    QCOMPARE(readAll(path), before);
    // Told again while the disk is full: the change is still to be written.
    QVERIFY(!project.saveProject(&error));

    disk.release();
    // Nothing is changed between the failed save and this one, so the new bytes show that the
    // failure did not lose the pending change.
    QVERIFY2(project.saveProject(&error), qPrintable(error));
    QVERIFY(readAll(path) != before);
}

QV_TEST_GUILESS_MAIN(TestWebProjectSite)
#include "tst_WebProjectSite.moc"
