/*
 * Tests a web project together with its pages: file names, the page cache, listings, virtual
 * folder trees, the default language, writing and release. Tests that need files set the root path
 * to a temporary folder, write pages through WebPageData::saveToFile or by hand, and read them
 * back with getPage or getPagesList. Both share the project's page cache, so a page once loaded
 * keeps its object and its unsaved changes; files that fail to read stay out of it, and a listing
 * records them in unreadablePages. The root path has to be set before pages are saved or read,
 * because their paths are built from it.
 */
#include "support/SavedComponent.h"
#include "support/FileBytes.h"

#include "references/VersionedData.h"
#include "references/VirtualFolderNode.h"
#include "model/MultilanguageSettings.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"

#include <QTemporaryDir>
#include <QtTest>

// Qt Test runs a slot once for each row made by the slot of the same name plus _data, if there is
// one. The slots build their own projects and folders, so they do not depend on each other's
// order.
class TestWebProject : public QObject
{
    Q_OBJECT

private slots:
    void renderings_data();
    void renderings();
    void multilanguageSettings();
    void pageFileNames_data();
    void pageFileNames();
    void pagesFromCacheAndFiles();
    void virtualDirectories();
    void pagesListAndTreeSaving();
    void listingASiteLoadsEachPageOnce();
    void listingReadsPagesAsOneByOne();
    void damagedPagesAreLeftOut_data();
    void damagedPagesAreLeftOut();
    void defaultLanguage_data();
    void defaultLanguage();
    void writingRepairsTheRecord();
    void generatedFiles();
    void currentProjectAndRelease();
};

void TestWebProject::renderings_data()
{
    QTest::addColumn<bool>("flash");
    QTest::addColumn<bool>("mobile");
    QTest::addColumn<int>("primary");
    QTest::addColumn<int>("secondary");
    QTest::addColumn<QString>("htmlVersion");
    QTest::addColumn<QString>("flashVersion");
    // In these rows 1 goes with an HTML file name and 2 with a Flash one, and a secondary of 0
    // means there is no second rendering. The mobile flag counts only with Flash on: then the
    // Flash version keeps the plain name and the HTML version gets _m before its extension.
    QTest::newRow("HTML") << false << false << 1 << 0 << "vrenk_Contact.html" << "";
    QTest::newRow("HTML, mobile ignored") << false << true << 1 << 0 << "vrenk_Contact.html" << "";
    QTest::newRow("Flash") << true << false << 2 << 0 << "" << "vrenk_Contact.html";
    QTest::newRow("Flash with HTML version") << true << true << 2 << 1 << "vrenk_Contact_m.html"
                                             << "vrenk_Contact.html";
}

void TestWebProject::renderings()
{
    QFETCH(bool, flash);
    QFETCH(bool, mobile);
    WebProject project;
    project.generalSettings().setHasWebRenderingFlash(flash);
    project.generalSettings().setHasMobileVersion(mobile);
    QTEST(project.primaryRendering(), "primary");
    QTEST(project.secondaryRendering(), "secondary");
    const WebPageData page(&project, QStringLiteral("Contact.wpml"));
    QTEST(page.getHtmlVersionFileName(QString()), "htmlVersion");
    QTEST(page.getFlashVersionFileName(QString()), "flashVersion");
}

void TestWebProject::multilanguageSettings()
{
    MultilanguageSettings settings;
    QVERIFY(!settings.isMultilanguage());
    QVERIFY(settings.firstLanguage().isEmpty());
    // The setter drops empty codes and repeats and keeps the order of first appearance: fr, empty,
    // en, fr becomes fr, en.
    settings.setLanguages({QStringLiteral("fr"), QString(), QStringLiteral("en"), QStringLiteral("fr")});
    QCOMPARE(settings.languages(), QStringList({QStringLiteral("fr"), QStringLiteral("en")}));
    QVERIFY(settings.firstLanguage().isEmpty());
    settings.setMultilanguage(true);
    QCOMPARE(settings.firstLanguage(), QStringLiteral("fr"));

    const QString written = settings.toString(QStringLiteral("multilanguage"));
    QCOMPARE(written, QStringLiteral("<multilanguage>\n  <support_multilanguage val=\"true\"/>\n  <languages>\n"
                                     "    <OBJECT val=\"fr\"/>\n    <OBJECT val=\"en\"/>\n  </languages>\n"
                                     "</multilanguage>\n"));
    MultilanguageSettings read;
    // Reading takes the list as it is written: the element with the empty val adds nothing, but
    // the second fr stays, unlike with setLanguages.
    QVERIFY(read.fromString(QStringLiteral("<multilanguage><languages><OBJECT val=\"fr\"/><x val=\"\"/>"
                                           "<OBJECT val=\"en\"/><OBJECT val=\"fr\"/></languages></multilanguage>"),
                            QStringLiteral("multilanguage")));
    QCOMPARE(read.languages(), QStringList({QStringLiteral("fr"), QStringLiteral("en"), QStringLiteral("fr")}));
    // A record without a languages element reads successfully and leaves the three codes from
    // before in place, so reading into a used object does not reset the list.
    QVERIFY(read.fromString(QStringLiteral("<multilanguage/>"), QStringLiteral("multilanguage")));
    QCOMPARE(read.languages().size(), 3);
}

void TestWebProject::pageFileNames_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("custom");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fileName");
    // The first language has no suffix: en gives index.html, while de gives index_de.html. The
    // placeholder @lng@ is put in without an underscore, so the text that takes its place has to
    // carry the underscore to arrive at index_de.html.
    QTest::newRow("home, first language") << "Home.wpml" << "" << "en" << "index.html";
    QTest::newRow("home, placeholder") << "Home.wpml" << "" << "@lng@" << "index@lng@.html";
    QTest::newRow("home, other language") << "Home.wpml" << "" << "de" << "index_de.html";
    // The home page is called index whatever its custom name says.
    QTest::newRow("home with a custom name, other language") << "Home.wpml" << "start" << "de" << "index_de.html";
    QTest::newRow("page") << "Contact.wpml" << "" << "en" << "vrenk_Contact.html";
    QTest::newRow("page, other language") << "Contact.wpml" << "" << "de" << "vrenk_Contact_de.html";
    QTest::newRow("page, placeholder") << "Contact.wpml" << "" << "@lng@" << "vrenk_Contact@lng@.html";
    QTest::newRow("custom name") << "Contact.wpml" << "contact-us" << "de" << "contact-us_de.html";
    QTest::newRow("custom name with a dot") << "Contact.wpml" << "my.page" << "en" << "my.html";
    // A template keeps its .wtml in front of .html. A custom name takes away the vrenk_ prefix but
    // does not replace the name itself: model still gives Model.wtml.html.
    QTest::newRow("template") << "Model.wtml" << "" << "en" << "vrenk_Model.wtml.html";
    QTest::newRow("template, custom name") << "Model.wtml" << "model" << "en" << "Model.wtml.html";
    // A custom name with a slash in it or a dot at its start is not used, and the page gets the
    // name it would have without one.
    QTest::newRow("custom name leaving the folder") << "Contact.wpml" << "../../etc/x" << "en"
                                                    << "vrenk_Contact.html";
    QTest::newRow("custom name in a folder") << "Contact.wpml" << "sub/x" << "en" << "vrenk_Contact.html";
    QTest::newRow("custom name, hidden file") << "Contact.wpml" << ".htaccess" << "en" << "vrenk_Contact.html";
    QTest::newRow("custom name with accents") << "Contact.wpml" << "été_2" << "en" << "été_2.html";
}

void TestWebProject::pageFileNames()
{
    QFETCH(QString, page);
    QFETCH(QString, custom);
    QFETCH(QString, language);
    WebProject project;
    // English comes first and therefore has no suffix. setMultilanguage is not called, so the
    // suffixes follow the language list and not the switch.
    project.multilanguage().setLanguages({QStringLiteral("en"), QStringLiteral("de")});
    project.projectContext().setHomePage(QStringLiteral("Home.wpml"));
    WebPageData data(&project, page);
    data.background().custom_page_name = custom;
    QTEST(project.getPageHtmlFileName(&data, language), "fileName");
    QTEST(data.getPageFileName(language), "fileName");
    // The mobile name has _m right before the extension, after a language suffix:
    // vrenk_Contact_de.html becomes vrenk_Contact_de_m.html.
    QCOMPARE(data.getMobileFileName(language), project.getPageHtmlFileName(&data, language).replace(
                                                   QStringLiteral(".html"), QStringLiteral("_m.html")));

    // Without languages every page keeps its plain name.
    project.multilanguage().setLanguages({});
    QVERIFY(!project.getPageHtmlFileName(&data, QStringLiteral("de")).contains(QLatin1String("_de")));
}

void TestWebProject::pagesFromCacheAndFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WebProject project;
    project.projectContext().setRootPath(dir.path() + QLatin1Char('/'));
    QCOMPARE(project.projectContext().pagesPath(), dir.path() + QStringLiteral("/web_pages/"));

    QString error;
    QVERIFY(!project.getPage(QStringLiteral("Gone.wpml"), true, QString(), &error));
    QCOMPARE(error, QStringLiteral("%1 does not exist").arg(dir.path() + QStringLiteral("/web_pages/Gone.wpml")));
    // A failed read leaves no entry behind, so a later request tries the file again.
    QCOMPARE(project.pageCache()->size(), 0);

    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("web_pages")));
    QFile file(dir.path() + QStringLiteral("/web_pages/News.wpml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<web_page><bk_properties><custom_page_name val=\"latest\"/></bk_properties>"
               "<multilanguage><multilanguage_support val=\"true\"/></multilanguage></web_page>");
    file.close();
    WebPageData *news = project.getPage(QStringLiteral("News.wpml"));
    QVERIFY(news);
    QCOMPARE(news->customPageName(), QStringLiteral("latest"));
    QVERIFY(news->multilanguage().isSupported());
    QCOMPARE(news->project(), &project);
    QCOMPARE(project.getPage(QStringLiteral("News.wpml")), news);

    // Without the cache the caller gets a page of its own.
    WebPageData *own = project.getPage(QStringLiteral("News.wpml"), false);
    QVERIFY(own && own != news);
    // The cache does not hold this page, so the caller has to delete it; news stays with the cache
    // and must not be deleted here.
    delete own;
}

void TestWebProject::virtualDirectories()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("web_pages")));
    // The files stay empty because the trees are built from the file names in the folder; a record
    // does not need the content.
    for (const char *name : {"a.wpml", "B.wpml", "a.wtml"}) {
        QFile page(dir.path() + QStringLiteral("/web_pages/") + QLatin1String(name));
        QVERIFY(page.open(QIODevice::WriteOnly));
    }
    // The saved tree lies beside the pages and is named after the key of the directory. Its first
    // record differs in case from B.wpml and its second has no file.
    QFile list(dir.path() + QStringLiteral("/web_pages/$virtual_dir_vdir_pages.xml"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("<VIRTUAL_DIR><virtual_files>"
               "<OBJECT><name val=\"b.wpml\"/><v_name val=\"Second\"/><v_path val=\"Menu/\"/></OBJECT>"
               "<OBJECT><name val=\"gone.wpml\"/><v_name val=\"Gone\"/></OBJECT>"
               "</virtual_files></VIRTUAL_DIR>");
    list.close();

    WebProject project;
    QVERIFY(!project.pagesDirectory());
    project.projectContext().setRootPath(dir.path() + QLatin1Char('/'));
    QSignalSpy loaded(&project, &WebProject::sig_project_loaded);
    project.loadVirtualDirectories(true);
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(project.virtualDirectory(QStringLiteral("vdir_pages")), project.pagesDirectory());
    QCOMPARE(project.virtualDirectory(QStringLiteral("vdir_templates")), project.templatesDirectory());
    // Directory keys are compared with case, unlike the file names in the saved records.
    QVERIFY(!project.virtualDirectory(QStringLiteral("VDIR_PAGES")));
    QVERIFY(project.imagesDirectory() && project.filesDirectory());

    VirtualFolderNode *pages = project.pagesDirectory();
    // The record matches the file whatever the case of its name; the key is the name on disk.
    QVERIFY(!pages->findByKey(QStringLiteral("b.wpml")));
    const VirtualFileRecord second = pages->getFileRecord(QStringLiteral("B.wpml"));
    QCOMPARE(second.vName(), QStringLiteral("Second"));
    QCOMPARE(second.vPath(), QStringLiteral("Menu/"));
    // A file without a saved record is shown under its own file name, with an empty path.
    QCOMPARE(pages->getFileRecord(QStringLiteral("a.wpml")).vName(), QStringLiteral("a.wpml"));
    QVERIFY(pages->getFileRecord(QStringLiteral("a.wpml")).vPath().isEmpty());
    // A saved record without a file is dropped, which shows as an empty record here. Pages and
    // templates share the folder web_pages, but a.wtml turns up only in the templates' tree.
    QVERIFY(pages->getFileRecord(QStringLiteral("gone.wpml")).vName().isEmpty());
    QVERIFY(pages->getFileRecord(QStringLiteral("a.wtml")).vName().isEmpty());
    QCOMPARE(project.templatesDirectory()->getFileRecord(QStringLiteral("a.wtml")).vName(), QStringLiteral("a.wtml"));

    // Only what stands before the last slash becomes the path, so x/y/New is placed under x/y/.
    // The new node belongs to the same tree at once and is found by its key new.wpml.
    VirtualFolderNode *added = pages->addPath(QStringLiteral("x/y/New"), QStringLiteral("new.wpml"), false, 7);
    QCOMPARE(added->toRecord().vPath(), QStringLiteral("x/y/"));
    QCOMPARE(added->root(), pages);
    QCOMPARE(pages->findByKey(QStringLiteral("new.wpml")), added);
}

void TestWebProject::pagesListAndTreeSaving()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WebProject project;
    project.projectContext().setRootPath(dir.path() + QLatin1Char('/'));
    QVERIFY(project.getPagesList(WebProject::PageListPages).isEmpty());
    // Before the first load there is no tree to save.
    project.saveVirtualDirectories();
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("web_pages"))));

    for (const char *name : {"b.wpml", "A.wpml", "c.wtml"}) {
        WebPageData page(&project, QLatin1String(name));
        // No web_pages folder exists yet, so saving the first page has to create it.
        QVERIFY(page.saveToFile(page.filePath(), page.tagName()));
    }
    QFile broken(dir.filePath(QStringLiteral("web_pages/d.wpml")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("<web_page>");
    broken.close();
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("web_pages/x.wpml")));
    QCOMPARE(project.getPagesList(WebProject::PageListPages), QStringList({"A.wpml", "b.wpml"}));
    // A folder of a page's name is no page, but an unreadable one: named, never taken for one deleted.
    const QStringList unreadable{"d.wpml", "x.wpml"};
    QCOMPARE(project.unreadablePages().keys(), unreadable);
    // A listing of templates leaves what the pages' listing found.
    QCOMPARE(project.getPagesList(WebProject::PageListTemplates), QStringList{"c.wtml"});
    QCOMPARE(project.unreadablePages().keys(), unreadable);
    QCOMPARE(project.getPagesList(WebProject::PageListPages | WebProject::PageListTemplates),
             QStringList({"A.wpml", "b.wpml", "c.wtml"}));
    QCOMPARE(project.unreadablePages().keys(), unreadable);
    // The cache holds each page under its file name; the two unreadable names are not in it.
    QCOMPARE(project.pageCache()->keys(), QStringList({"A.wpml", "b.wpml", "c.wtml"}));

    // Saving needs the trees that this load builds. It then writes one list for each of the four
    // directories, and those of the pages and the templates both go to web_pages.
    project.loadVirtualDirectories(false);
    project.saveVirtualDirectories();
    for (const char *file : {"resources/images/$virtual_dir_vdir_my_images.xml", "web_pages/$virtual_dir_vdir_pages.xml",
                             "web_pages/$virtual_dir_vdir_templates.xml",
                             "resources/tessaline_files/$virtual_dir_vdir_my_files.xml"})
        QVERIFY2(QFileInfo::exists(dir.filePath(QLatin1String(file))), file);
}

// A first listing reads many files at once: it must still give every page one object, the
// one that pages reach through their template or footer while they are read, and keep a
// page loaded before with its unsaved change.
void TestWebProject::listingASiteLoadsEachPageOnce()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WebProject project;
    project.projectContext().setRootPath(dir.path() + QLatin1Char('/'));
    QStringList expected;
    for (int i = 0; i < 40; ++i) {
        // Two digits with a leading zero make the order of the names equal to the order of the
        // numbers, p02 before p10, so expected can be compared with the listing directly.
        const QString name = QStringLiteral("p%1.wpml").arg(i, 2, 10, QLatin1Char('0'));
        WebPageData page(&project, name);
        // Pages 0, 3, 6 up to 39 use the template, and pages 0, 5, 10 up to 35 have p39 as footer.
        // p39 uses the template too, whose footer is p02, so one page can be reached in several
        // ways while the listing reads it.
        if (i % 3 == 0)
            page.background().setTemplateName(QStringLiteral("model.wtml"));
        if (i % 5 == 0)
            page.background().setPageFooter(QStringLiteral("p39.wpml"));
        page.background().custom_page_name = QStringLiteral("page%1").arg(i);
        QVERIFY(page.saveToFile(page.filePath(), page.tagName()));
        // p17 is overwritten with a damaged file below. It has no template or footer and is
        // nobody's footer, so losing it affects no other page.
        if (i != 17)
            expected.append(name);
    }
    WebPageData model(&project, QStringLiteral("model.wtml"));
    model.background().setPageFooter(QStringLiteral("p02.wpml"));
    QVERIFY(model.saveToFile(model.filePath(), model.tagName()));
    QFile broken(dir.filePath(QStringLiteral("web_pages/p17.wpml")));
    QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("<web_page><version val=\"2\"/>");
    broken.close();

    // Loaded before the listing and changed in memory only: the file still says page5, so a second
    // reading would show.
    WebPageData *edited = project.getPage(QStringLiteral("p05.wpml"));
    QVERIFY(edited);
    edited->background().custom_page_name = QStringLiteral("unsaved");

    QCOMPARE(project.getPagesList(WebProject::PageListPages | WebProject::PageListTemplates),
             QStringList{"model.wtml"} + expected);
    QCOMPARE(project.pageCache()->keys(), QStringList{"model.wtml"} + expected);
    QCOMPARE(project.getPage(QStringLiteral("p05.wpml")), edited);
    QCOMPARE(edited->customPageName(), QStringLiteral("unsaved"));
    WebPageData *shared = project.getPage(QStringLiteral("model.wtml"));
    for (int i = 0; i < 40; ++i) {
        if (i == 17)
            continue;
        const QString name = QStringLiteral("p%1.wpml").arg(i, 2, 10, QLatin1Char('0'));
        WebPageData *page = project.pageCache()->object(name);
        QVERIFY2(page && page->fileName() == name, qPrintable(name));
        if (i != 5)
            QCOMPARE(page->customPageName(), QStringLiteral("page%1").arg(i));
        // Comparing pointers shows that the template exists once, not merely that an equal one was
        // loaded.
        QCOMPARE(page->getTemplatePage(), i % 3 == 0 ? shared : nullptr);
        QCOMPARE(page->getFooterPage(), i % 5 == 0 ? project.pageCache()->object(QStringLiteral("p39.wpml")) : nullptr);
    }
    QCOMPARE(shared->getFooterPage(), project.pageCache()->object(QStringLiteral("p02.wpml")));
    QString error;
    QVERIFY(!project.getPage(QStringLiteral("p17.wpml"), true, QString(), &error));
    QVERIFY2(error.startsWith(QStringLiteral("error parsing:\"") + dir.filePath(QStringLiteral("web_pages/p17.wpml"))),
             qPrintable(error));
    QCOMPARE(project.getPagesList(WebProject::PageListPages), expected);
}

// Pages read together on worker threads come out as pages read one by one in list order:
// the same library files through templates and footers (cycles included), the same page
// keys, and older components converted as a single read converts them.
// A page file that is cut or not well-formed is left out of the listing, and asking for it
// gives the DOM parser's own error, whichever thread read it.
void TestWebProject::damagedPagesAreLeftOut_data()
{
    QTest::addColumn<QByteArray>("bytes");
    WebProject project;
    WebPageData page(&project, QStringLiteral("bad.wpml"));
    page.components().append(savedComponent(QStringLiteral("VrenkDataColorZone")).release());
    const QByteArray whole = page.toString(page.tagName(), true).toUtf8();
    // The cuts count bytes: nothing at all, the first 30, the first third, and everything but the
    // last three, which breaks the closing root tag.
    for (const qsizetype cut : { qsizetype(0), qsizetype(30), whole.size() / 3, whole.size() - 3 })
        QTest::newRow(("cut at " + QByteArray::number(cut)).constData()) << whole.left(cut);
    QByteArray mismatched = whole;
    mismatched.replace("</components>", "</component>");
    QTest::newRow("mismatched tag") << mismatched;
    QByteArray entity = whole;
    // XML itself defines only amp, lt, gt, quot and apos; without a DTD the name nbsp is unknown
    // and the document is not well-formed.
    entity.replace("<components>", "<components><x val=\"&nbsp;\"/>");
    QTest::newRow("unknown entity") << entity;
    // The length is given because the data starts with a zero byte, at which the constructor would
    // otherwise stop: 4 single bytes and the 11 characters of the tag make 15.
    QTest::newRow("binary") << QByteArray("\x00\x01\xff\xfe<web_page/>", 15);
}

void TestWebProject::damagedPagesAreLeftOut()
{
    QFETCH(QByteArray, bytes);
    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    // The parser must refuse every row; its message, line and column are kept to build the
    // expected error below.
    QVERIFY(!XmlMapping::parseDocument(bytes, &document, &message, &line, &column));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WebProject project;
    project.projectContext().setRootPath(dir.path() + QLatin1Char('/'));
    for (const char *name : {"a.wpml", "c.wpml"}) {
        WebPageData page(&project, QLatin1String(name));
        QVERIFY(page.saveToFile(page.filePath(), page.tagName()));
    }
    const QString path = dir.filePath(QStringLiteral("web_pages/bad.wpml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    QCOMPARE(project.getPagesList(WebProject::PageListPages), QStringList({"a.wpml", "c.wpml"}));
    QString error;
    QVERIFY(!project.getPage(QStringLiteral("bad.wpml"), true, QString(), &error));
    QCOMPARE(error, QStringLiteral("error parsing:\"%1\"#%2#line %3#column %4").arg(path, message).arg(line).arg(column));
    // The listing names it with that error, until it reads again or is gone.
    QCOMPARE(project.unreadablePages(), (QMap<QString, QString>{{QStringLiteral("bad.wpml"), error}}));
    // Only the file is rewritten; this object is not put into the project's cache. The next
    // listing tries bad.wpml again because a page that failed to read is not cached.
    WebPageData mended(&project, QStringLiteral("bad.wpml"));
    QVERIFY(mended.saveToFile(path, mended.tagName()));
    QCOMPARE(project.getPagesList(WebProject::PageListPages), QStringList({"a.wpml", "bad.wpml", "c.wpml"}));
    QVERIFY(project.unreadablePages().isEmpty());
    QVERIFY(writeFileBytes(path, bytes));
    // The page is cached by now and a listing keeps cached pages, so it has to be removed for the
    // damaged file to be read.
    project.pageCache()->remove(QStringLiteral("bad.wpml"));
    QCOMPARE(project.getPagesList(WebProject::PageListPages), QStringList({"a.wpml", "c.wpml"}));
    QCOMPARE(project.unreadablePages().keys(), QStringList{"bad.wpml"});
    QVERIFY(QFile::remove(path));
    // Called for its effect alone: the listing forgets unreadable names whose files are gone.
    project.getPagesList(WebProject::PageListPages);
    QVERIFY(project.unreadablePages().isEmpty());
}

void TestWebProject::listingReadsPagesAsOneByOne()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path() + QLatin1Char('/');
    QStringList names;
    {
        // A separate project writes the files and ends with this block, so neither of the reading
        // projects can share its pages.
        WebProject writer;
        writer.projectContext().setRootPath(root);
        const auto write = [&](const QString &name, const QString &templateName, const QString &footer) {
            WebPageData page(&writer, name);
            page.background().setTemplateName(templateName);
            page.background().setPageFooter(footer);
            page.components().append(savedComponent(QStringLiteral("VrenkDataColorZone")).release());
            return page.saveToFile(page.filePath(), page.tagName());
        };
        QVERIFY(write(QStringLiteral("model.wtml"), QString(), QStringLiteral("p07.wpml")));
        for (int i = 0; i < 24; ++i) {
            const QString name = QStringLiteral("p%1.wpml").arg(i, 2, 10, QLatin1Char('0'));
            // p01 and p02 name each other as footer; p07 is the template's footer and uses it.
            QString footer;
            if (i == 1)
                footer = QStringLiteral("p02.wpml");
            else if (i == 2)
                footer = QStringLiteral("p01.wpml");
            else if (i % 4 == 0)
                footer = QStringLiteral("p23.wpml");
            // Pages 1, 4, 7 up to 22 use the template. As its footer p07 is among them, reading
            // can run in a circle from p07 to model.wtml and back, and p01 with p02 makes a second
            // one. The multiples of four share p23, which has neither template nor footer.
            QVERIFY(write(name, i % 3 == 1 ? QStringLiteral("model.wtml") : QString(), footer));
            names.append(name);
        }
        // An older component on a page: converted while the page is read.
        const QString old = writer.projectContext().pagesPath() + QStringLiteral("p05.wpml");
        QFile file(old);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        file.close();
        QVERIFY(text.contains("type=\"VrenkDataColorZone\""));
        text.replace("type=\"VrenkDataColorZone\"", "type=\"WebCompColorizedZoneData\"");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
    }

    WebProject listed;
    listed.projectContext().setRootPath(root);
    // Both projects get the same root and the same Flash setting before they read, so the way of
    // reading is the only difference between them.
    listed.generalSettings().setHasWebRenderingFlash(true);
    QCOMPARE(listed.getPagesList(WebProject::PageListPages), names);
    WebProject single;
    single.projectContext().setRootPath(root);
    single.generalSettings().setHasWebRenderingFlash(true);
    for (const QString &name : std::as_const(names))
        QVERIFY(single.getPage(name));

    QCOMPARE(listed.pageCache()->keys(), single.pageCache()->keys());
    for (const QString &name : listed.pageCache()->keys()) {
        WebPageData *a = listed.pageCache()->object(name);
        const WebPageData *b = single.pageCache()->object(name);
        QCOMPARE(a->libraryFiles(), b->libraryFiles());
        QCOMPARE(a->convertedLegacyComponents(), name == QLatin1String("p05.wpml"));
        QCOMPARE(b->convertedLegacyComponents(), a->convertedLegacyComponents());
        QCOMPARE(a->components().size(), 1);
        const auto *zone = dynamic_cast<const VrenkDataGeneric *>(a->components().first());
        QVERIFY2(zone, qPrintable(name));
        QCOMPARE(zone->getPageKey(), name);
    }
    // The comparison of libraryFiles above would also hold for two empty lists, so one expected
    // library file is checked by name.
    QVERIFY(listed.pageCache()->object(QStringLiteral("p00.wpml"))->libraryFiles().contains(
        QStringLiteral("dalvorinthe.js")));
}

void TestWebProject::defaultLanguage_data()
{
    QTest::addColumn<bool>("multilingual");
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("messages");
    QTest::addColumn<QString>("code");
    // The message language wins if the site has it, otherwise the first site language does: es
    // with de and fr gives de. Without the multilingual switch the list is not consulted and es
    // stays.
    QTest::newRow("message language among the site's") << true << QStringList({"de", "fr"}) << "fr" << "fr";
    QTest::newRow("message language not among them") << true << QStringList({"de", "fr"}) << "es" << "de";
    QTest::newRow("one language") << false << QStringList({"de", "fr"}) << "es" << "es";
}

void TestWebProject::defaultLanguage()
{
    QFETCH(bool, multilingual);
    QFETCH(QStringList, languages);
    QFETCH(QString, messages);
    WebProject project;
    project.multilanguage().setMultilanguage(multilingual);
    project.multilanguage().setLanguages(languages);
    project.generalSettings().setDefaultMessageLanguage(messages);
    QTEST(project.getDefaultLangCode(), "code");

    // Nothing known at all gives English.
    WebProject bare;
    // The check runs only if a new project starts without a message language; with one set, the
    // result would be that language.
    if (bare.generalSettings().defaultMessageLanguage().isEmpty())
        QCOMPARE(bare.getDefaultLangCode(), QStringLiteral("en"));
}

void TestWebProject::writingRepairsTheRecord()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WebProject project;
    project.createGeneratedFiles();
    project.projectContext().setRootPath(dir.path() + QLatin1Char('/'));
    project.projectContext().setHomePage(QStringLiteral("Gone.wpml"));
    project.projectContext().homePageReference()->setPublication(QStringLiteral("index.html"));
    // An empty id makes the next writing create a new one, as the checks after toString show.
    project.modificationId().clear();

    // Without pages the home page stays as it is.
    QString written = project.toString(project.tagName());
    QCOMPARE(project.projectContext().homePage(), QStringLiteral("Gone.wpml"));
    QVERIFY(!written.contains(QLatin1String("synchro_publication")));
    QVERIFY(project.projectContext().homePageReference()->publication().isEmpty());
    QVERIFY(!project.modificationId().isEmpty());
    QVERIFY(written.contains(QStringLiteral("<id_modification val=\"%1\"/>").arg(project.modificationId())));

    for (const char *name : {"Zoo.wpml", "Contact.wpml", "About.wtml"}) {
        WebPageData page(&project, QLatin1String(name));
        QVERIFY(page.saveToFile(page.filePath(), page.tagName()));
    }
    // A home page whose file is there but does not read stays the home page, to be mended.
    QVERIFY(writeFileBytes(project.projectContext().pagesPath() + QStringLiteral("Gone.wpml"), "<web_page><"));
    project.toString(project.tagName());
    QCOMPARE(project.projectContext().homePage(), QStringLiteral("Gone.wpml"));
    QVERIFY(QFile::remove(project.projectContext().pagesPath() + QStringLiteral("Gone.wpml")));

    const QString id = project.modificationId();
    written = project.toString(project.tagName());
    // Contact.wpml is the first page by name; About.wtml would come earlier but is a template, and
    // Zoo.wpml comes later. The id already exists and is kept.
    QCOMPARE(project.projectContext().homePage(), QStringLiteral("Contact.wpml"));
    QCOMPARE(project.modificationId(), id);
    QVERIFY(written.contains(QLatin1String("<ref val=\"Contact.wpml\"/>")));
}

void TestWebProject::generatedFiles()
{
    WebProject project;
    QVERIFY(!project.findGeneratedFile(QStringLiteral("common_message_container")));
    project.createGeneratedFiles();
    QCOMPARE(project.generatedFileKeys(), QStringList({"common_message_container", "market_print_form_php"}));
    VersionedData *messages = project.findGeneratedFile(QStringLiteral("common_message_container"));
    QVERIFY(messages);
    // The class name is a second condition: the right key with another class finds nothing.
    QCOMPARE(project.findGeneratedFile(QStringLiteral("common_message_container"), messages->className()), messages);
    QVERIFY(!project.findGeneratedFile(QStringLiteral("common_message_container"), QStringLiteral("SearchIndex")));

    const QString id = messages->modificationId();
    QVERIFY(project.touchGeneratedFile(QStringLiteral("common_message_container")));
    QVERIFY(messages->modificationId() != id);
    QVERIFY(!project.touchGeneratedFile(QStringLiteral("unknown")));
}

void TestWebProject::currentProjectAndRelease()
{
    auto *gone = new WebProject;
    // The current project is reached through the class, not through an object, so destroying the
    // project has to reset it or the pointer would dangle.
    WebProject::setCurrentProject(gone);
    QCOMPARE(WebProject::currentProject(), gone);
    delete gone;
    QVERIFY(!WebProject::currentProject());

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WebProject project;
    project.projectContext().setRootPath(dir.path() + QLatin1Char('/'));
    WebProject::setCurrentProject(&project);
    // The page needs no file, as it is put into the cache directly. Together with the trees loaded
    // next it gives release() something to drop.
    project.pageCache()->insert(QStringLiteral("a.wpml"), new WebPageData(&project, QStringLiteral("a.wpml")));
    project.loadVirtualDirectories(false);
    // The spy and the lambda are two separate listeners. The emission after release() must reach
    // neither of them, so release() has to cut the project's connections.
    QSignalSpy loaded(&project, &WebProject::sig_project_loaded);
    int received = 0;
    connect(&project, &WebProject::sig_project_loaded, this, [&received] { ++received; });

    project.release();
    QVERIFY(!project.fileRegistry());
    QVERIFY(!project.webLibraries());
    QCOMPARE(project.pageCache()->size(), 0);
    QVERIFY(!project.pagesDirectory() && !project.imagesDirectory());
    QVERIFY(!WebProject::currentProject());
    project.emitProjectLoaded();
    QCOMPARE(received, 0);
    QCOMPARE(loaded.count(), 0);
}

QV_TEST_GUILESS_MAIN(TestWebProject)
#include "tst_WebProject.moc"
