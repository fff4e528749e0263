#include "ui_MainWindowClass.h"

#include "app/MainWindow.h"
#include "backup/QtCopyDialog.h"
#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygScene.h"
#include "canvas/WysiwygTessalineView.h"
#include "canvas/WysiwygVrenkScene.h"
#include "components/common/VrenkDataGeneric.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "publishing/PublicationMarker.h"
#include "publishing/PublicationRequest.h"
#include "publishing/PublisherThread.h"
#include "publishing/UIPublisher.h"
#include "publishing/UserSession.h"
#include "properties/WebPageSelectorControl.h"
#include "resources/ResourcesPagesTreeView.h"
#include "references/ImageReference.h"
#include "references/VirtualFolderNode.h"
#include "resources/VirtualTreeView.h"
#include "shop/VrenkDataMarketPlace.h"
#include "webspaces/WebSiteChooserDlg.h"
#include "widgets/StylizedMessageBox.h"

#include "support/FtpPublication.h"
#include "support/MainWindowFixture.h"
#include "support/ModalAnswers.h"
#include "support/SavedMembers.h"
#include "support/TempHome.h"

#include <QFileDialog>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

const QString kImporter = QStringLiteral("importer");

// The loader fixture as an HTML site.
void makeHtmlSite(const QString &folder)
{
    copyFixtureSite(folder);
    const QString file = folder + QStringLiteral("web_project.xml");
    QByteArray xml = readFileBytes(file);
    QVERIFY(xml.contains("<has_web_rendering_flash val=\"true\"/>"));
    xml.replace("<has_web_rendering_flash val=\"true\"/>", "<has_web_rendering_flash val=\"false\"/>");
    writeFileBytes(file, xml);
}

// The open site published to the server as the main window runs a publication: the site's
// signals held and no current project while it runs.
bool publishOpenSite(const FtpTestServer &server, QString *error)
{
    WebProject *project = WebProject::currentProject();
    PublicationRequest request;
    request.project = project;
    request.WorkPath = project->projectContext().distantPath();
    const bool blocked = project->blockSignals(true);
    WebProject::setCurrentProject(nullptr);
    const bool published = publishRequestToFtpTestServer(request, server, error);
    WebProject::setCurrentProject(project);
    project->blockSignals(blocked);
    return published;
}

// What the run put in the work folder, as the server should hold it.
QStringList generatedSite(const QString &work)
{
    QStringList files = filesUnder(work);
    files.removeAll(QStringLiteral("dalvorinthe_synchronization.xml"));
    return files;
}

// The file names of the server's log lines of that command since the mark, sorted; the log names a
// file without its folder, the client having gone into it. The publisher's marker of what it
// published is none of the site's files.
QStringList loggedNames(const FtpTestServer &server, int mark, const char *command)
{
    QStringList names;
    for (const QString &line : server.log(mark)) {
        if (line.startsWith(QLatin1String(command)))
            names << replacedName(line.mid(int(qstrlen(command))));
    }
    names.removeAll(QLatin1String(PublicationMarker::fileName));
    names.sort();
    return names;
}

// Every file below the folder with its bytes, by its path from the folder.
QMap<QString, QByteArray> contentsUnder(const QString &folder)
{
    QMap<QString, QByteArray> files;
    for (const QString &name : filesUnder(folder))
        files.insert(name, readFileBytes(folder + name));
    return files;
}

} // namespace

// A published site replaced by Import Web Site, or regenerated in full, and published again: what
// the program published that the site now lacks leaves the server, the owner's own files stay.
class tst_ImportedSitePublication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void replacedSiteLeavesTheServer();
    void refreshedSiteLeavesTheServer();
    void unreadablePageStaysOnTheServer();
    void damagedEntryKeepsTheSite_data();
    void damagedEntryKeepsTheSite();
    void removedDamagedPageStaysRemoved_data();
    void removedDamagedPageStaysRemoved();
    void modelSiteSendsOnlyWhatAnEditChanged();

private:
    void answerDialogs(const QString &user);
    QString openFreshSite(const QString &user);

    QString chosen;
    // The model the site chooser takes; none when empty.
    QString model;
    QStringList boxes;
    QStringList boxInfos;
    QStringList boxExtras;
    // Publisher dialogs run to their end through the window's command, and what the last one showed.
    int publications = 0;
    int publicationStatus = -1;
    QString publicationLog;
    std::unique_ptr<TempHome> home;
    std::unique_ptr<ModalAnswers> handler;
    std::unique_ptr<MainWindow> window;
};

void tst_ImportedSitePublication::initTestCase()
{
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    prepareMainWindowProgram();
}

void tst_ImportedSitePublication::cleanup()
{
    window.reset();
    chosen.clear();
    model.clear();
    boxes.clear();
    boxInfos.clear();
    boxExtras.clear();
    publications = 0;
    publicationStatus = -1;
    publicationLog.clear();
    handler.reset();
    WebProject::setCurrentProject(nullptr);
}

// The dialogs as a user answers them: the folder chosen, every box confirmed, copies let run.
void tst_ImportedSitePublication::answerDialogs(const QString &user)
{
    handler = std::make_unique<ModalAnswers>(
        [this, user](QDialog *dialog) -> int {
            int choices = 0;
            int result = QDialog::Rejected;
            if (auto *chooser = qobject_cast<WebSiteChooserDlg *>(dialog); chooser && !model.isEmpty()) {
                chooser->findChild<VirtualTreeView *>()->setCurrentKey(model, true);
                static_cast<QDialog *>(chooser)->accept();
                return chooser->result();
            }
            if (answerStartDialog(dialog, user, choices, result))
                return result;
            if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
                const QFileInfo folder(chosen);
                files->setDirectory(folder.absolutePath());
                files->selectFile(folder.fileName());
                return QDialog::Accepted;
            }
            if (auto *copy = qobject_cast<QtCopyDialog *>(dialog))
                return copy->exec();
            if (auto *publisher = qobject_cast<UIPublisher *>(dialog)) {
                publisher->show();
                auto *buttons = publisher->findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"));
                (void)QTest::qWaitFor([buttons] { return buttons->button(QDialogButtonBox::Close)->isEnabled(); },
                                      90000);
                PublisherThread *thread = publisher->getPublisherThread();
                if (thread)
                    thread->wait(20000);
                publicationStatus = thread ? thread->getStatus() : -1;
                publicationLog = publisher->findChild<QTextEdit *>(QStringLiteral("teConsole"))->toPlainText();
                publisher->hide();
                ++publications;
                return 0;
            }
            if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
                boxes << box->mainText();
                boxInfos << box->infoText();
                boxExtras << box->extraText();
                box->show();
                for (const auto button : {QDialogButtonBox::Yes, QDialogButtonBox::Ok}) {
                    if (QAbstractButton *b = box->buttonBox()->button(button)) {
                        b->click();
                        break;
                    }
                }
                box->hide();
                return box->result();
            }
            return QDialog::Rejected;
        },
        [](QMenu *, const QPoint &) -> QAction * { return nullptr; });
}

// A web space of the user's holding one HTML site, opened in a new main window: the site's folder,
// or nothing when it did not open.
QString tst_ImportedSitePublication::openFreshSite(const QString &user)
{
    answerDialogs(user);
    ApplicationSettings::instance()->setRecentUser(QString());
    UserSession::instance().clear();
    makeWebSpace(user, 1);
    const QString site = siteFolder(user, 1);
    makeHtmlSite(site);
    if (QTest::currentTestFailed())
        return QString();
    window = std::make_unique<MainWindow>();
    window->show();
    if (!QTest::qWaitFor([this] { return window->getView()->currentPage() != nullptr; }, 15000))
        return QString();
    return site;
}

void tst_ImportedSitePublication::replacedSiteLeavesTheServer()
{
    const QString site = openFreshSite(kImporter);
    QVERIFY(!site.isEmpty());
    WysiwygTessalineView *view = window->getView();
    ComponentDataBase *form = view->addNewComponent(QStringLiteral("VrenkDataForm"), QStringLiteral("Add form"));
    QVERIFY(form && form->className() == QLatin1String("VrenkDataForm"));
    auto *shop = dynamic_cast<VrenkDataMarketPlace *>(
        view->addNewComponent(QStringLiteral("VrenkDataMarketPlace"), QStringLiteral("Add shop")));
    QVERIFY(shop);
    const QString shopFolder = shop->marketFolder();
    QVERIFY(!shopFolder.isEmpty());
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    QVERIFY(photo.save(WebProject::currentProject()->projectContext().imagesPath() + QStringLiteral("photo.png")));
    ComponentDataBase *image = view->addNewComponent(QStringLiteral("VrenkDataImage"), QStringLiteral("Add image"));
    QVERIFY(image && image->className() == QLatin1String("VrenkDataImage"));
    ImageReference picture(QStringLiteral("photo.png"));
    picture.setPublication(QStringLiteral("photo.png"));
    picture.setModification(QStringLiteral("m-photo"));
    QVERIFY(writeSavedMember(*image, QStringLiteral("roll_over/img"), picture.toString(QStringLiteral("img"))));
    window->save();
    // And a page the older site does not have.
    QVERIFY(!WebProject::currentProject()->newPage(false, true).isEmpty());
    window->save();

    FtpTestServer server;
    QVERIFY(server.start());
    const QString www = server.rootPath() + QStringLiteral("/www/");
    const QString work = WebProject::currentProject()->projectContext().distantPath();
    QString error;
    QVERIFY2(publishOpenSite(server, &error), qPrintable(error));
    const QStringList replaced = generatedSite(work);
    QCOMPARE(filesUnder(www), replaced);
    // The form's mail script, named after its page and stamp.
    const QStringList scripts = replaced.filter(QRegularExpression(QStringLiteral("^vrenk_form_post_.*\\.php$")));
    QCOMPARE(scripts.size(), 1);
    const QString script = scripts.first();
    QVERIFY(QFileInfo(www + shopFolder).isDir());
    QVERIFY(replaced.contains(QStringLiteral("photo.png")));

    // The owner's own files, put on the server by hand.
    const QStringList owners{QStringLiteral("owner_notes.html"), QStringLiteral("owner/doc.txt")};
    for (const QString &name : owners)
        writeFileBytes(www + name, "the owner's");

    // An older site of the loader fixture: neither the form nor the shop.
    const QString imported = home->home() + QStringLiteral("/older/");
    makeHtmlSite(imported);
    // That copy's record of a target it published to stays behind.
    writeFileBytes(imported + QStringLiteral("$synchro/elsewhere"), "<synchro_status/>\n");
    chosen = QDir::cleanPath(imported);
    window->getForm()->aImportWebSite->trigger();
    QCOMPARE(boxes, QStringList{QCoreApplication::translate("MainWindow", "msgbox_confirm_import_project")});
    QVERIFY(!QFileInfo::exists(site + QStringLiteral("$synchro/elsewhere")));
    QVERIFY(WebProject::currentProject()->isOpen());
    QVERIFY(!readFileBytes(site + QStringLiteral("web_pages/Home.wpml")).contains("VrenkDataForm"));

    QVERIFY2(publishOpenSite(server, &error), qPrintable(error));
    QStringList expected = generatedSite(work) + owners;
    expected.sort();
    QVERIFY(!expected.contains(script));
    QCOMPARE(filesUnder(www), expected);
    QVERIFY(!QFileInfo::exists(www + script));
    QVERIFY(!QFileInfo::exists(www + shopFolder));
    QVERIFY(!QFileInfo::exists(www + QStringLiteral("photo.png")));
    for (const QString &name : owners)
        QCOMPARE(readFileBytes(www + name), QByteArray("the owner's"));
}

// A published site that lost a page and a picture, regenerated in full by "Refresh all website"
// and published: everything is sent again, and what the program published that the site no
// longer has leaves the server, the owner's own file stays.
void tst_ImportedSitePublication::refreshedSiteLeavesTheServer()
{
    const QString user = QStringLiteral("refresher");
    const QString site = openFreshSite(user);
    QVERIFY(!site.isEmpty());
    WebProject *project = WebProject::currentProject();
    WysiwygTessalineView *view = window->getView();
    const QString home = view->currentPage()->fileName();
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    QVERIFY(photo.save(project->projectContext().imagesPath() + QStringLiteral("photo.png")));
    ComponentDataBase *image = view->addNewComponent(QStringLiteral("VrenkDataImage"), QStringLiteral("Add image"));
    QVERIFY(image && image->className() == QLatin1String("VrenkDataImage"));
    ImageReference picture(QStringLiteral("photo.png"));
    picture.setPublication(QStringLiteral("photo.png"));
    picture.setModification(QStringLiteral("m-photo"));
    QVERIFY(writeSavedMember(*image, QStringLiteral("roll_over/img"), picture.toString(QStringLiteral("img"))));
    window->save();
    const QStringList pagesBefore = project->getPagesList(WebProject::PageListPages);
    const QString extra = project->newPage(false, true);
    QVERIFY(!extra.isEmpty());
    window->save();

    FtpTestServer server;
    QVERIFY(server.start());
    const QString www = server.rootPath() + QStringLiteral("/www/");
    const QString work = project->projectContext().distantPath();
    QString error;
    QVERIFY2(publishOpenSite(server, &error), qPrintable(error));
    const QStringList published = generatedSite(work);
    QCOMPARE(filesUnder(www), published);
    QVERIFY(published.contains(QStringLiteral("photo.png")));
    const QString owner = QStringLiteral("owner/notes.html");
    writeFileBytes(www + owner, "the owner's");

    // The page and the picture go, as the resources manager removes a page.
    const QString next = project->deletePage(extra, false);
    QCOMPARE(next, home);
    project->openPage(next, true);
    QCOMPARE(project->getPagesList(WebProject::PageListPages), pagesBefore);
    QTRY_COMPARE(view->currentPage() ? view->currentPage()->fileName() : QString(), home);
    WysiwygScene *scene = view->getSiteScene();
    scene->clearSelection();
    for (QGraphicsItem *item : scene->items()) {
        auto *component = dynamic_cast<WysiwygComponent *>(item);
        if (component && component->getComponentData()
            && component->getComponentData()->className() == QLatin1String("VrenkDataImage"))
            component->setSelected(true);
    }
    QCOMPARE(scene->selectedItems().size(), 1);
    scene->action_removeSelectedComponents();
    window->save();

    boxes.clear();
    window->getForm()->actionRefresh_all_website->trigger();
    QCOMPARE(boxes, QStringList{QStringLiteral("Are you sure you want to refresh your Web site ?")});
    QVERIFY(!QFileInfo::exists(work));

    const int logged = server.logSize();
    QVERIFY2(publishOpenSite(server, &error), qPrintable(error));
    const QStringList now = generatedSite(work);
    QStringList gone;
    for (const QString &name : published) {
        if (!now.contains(name))
            gone << name;
    }
    QVERIFY(gone.contains(QStringLiteral("photo.png")));
    const QString extraBase = QFileInfo(extra).completeBaseName();
    QVERIFY2(std::any_of(gone.cbegin(), gone.cend(),
                         [&](const QString &name) { return name.contains(extraBase) && name.endsWith(".html"); }),
             qPrintable(gone.join(' ')));
    QStringList expected = now;
    expected << owner;
    expected.sort();
    QCOMPARE(filesUnder(www), expected);
    QCOMPARE(readFileBytes(www + owner), QByteArray("the owner's"));

    const auto fileNames = [](const QStringList &paths) {
        QStringList names;
        for (const QString &path : paths)
            names << QFileInfo(path).fileName();
        names.sort();
        return names;
    };
    QCOMPARE(loggedNames(server, logged, "STOR "), fileNames(now));
    QCOMPARE(loggedNames(server, logged, "DELE "), fileNames(gone));
}

// A published site whose home page file is cut in half: opening names it, the other pages still
// publish, and nothing that was published leaves the server.
void tst_ImportedSitePublication::unreadablePageStaysOnTheServer()
{
    const QString user = QStringLiteral("damaged");
    const QString site = openFreshSite(user);
    QVERIFY(!site.isEmpty());
    FtpTestServer server;
    QVERIFY(server.start());
    const QString www = server.rootPath() + QStringLiteral("/www/");
    QString error;
    QVERIFY2(publishOpenSite(server, &error), qPrintable(error));
    const QMap<QString, QByteArray> online = contentsUnder(www);
    const QStringList homeFiles{QStringLiteral("index.html"), QStringLiteral("index_de.html")};
    for (const QString &name : homeFiles)
        QVERIFY2(online.contains(name), qPrintable(name));

    window.reset();
    const QString homePath = site + QStringLiteral("web_pages/Home.wpml");
    const QByteArray whole = readFileBytes(homePath);
    const QByteArray half = whole.left(whole.size() / 2);
    writeFileBytes(homePath, half);
    boxes.clear();
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitFor([this] { return window->getView()->currentPage() != nullptr; }, 15000));
    const qsizetype told = boxes.indexOf(QCoreApplication::translate("MainWindow", "These pages of the site cannot be read:"));
    QVERIFY2(told >= 0, qPrintable(boxes.join(QLatin1Char('\n'))));
    // Named as the page list names it, why in plain words.
    QVERIFY2(boxInfos.at(told).startsWith(QStringLiteral("Home: its file is damaged (line ")),
             qPrintable(boxInfos.at(told)));
    WebProject *project = WebProject::currentProject();
    QCOMPARE(project->projectContext().homePage(), kHome);
    WebPageData *shown = window->getView()->currentPage();
    QVERIFY(shown->fileName() != kHome);
    QVERIFY(window->getView()->addNewComponent(QStringLiteral("VrenkDataColorZone"), QStringLiteral("Add zone")));
    window->save();

    QVERIFY2(publishOpenSite(server, &error), qPrintable(error));
    const QMap<QString, QByteArray> now = contentsUnder(www);
    for (auto it = online.cbegin(); it != online.cend(); ++it)
        QVERIFY2(now.contains(it.key()), qPrintable(it.key()));
    for (const QString &name : homeFiles)
        QCOMPARE(now.value(name), online.value(name));
    const QString shownFile = project->getPageHtmlFileName(shown, QStringLiteral("en"));
    QVERIFY(now.value(shownFile) != online.value(shownFile));
    // The page file stays as it was found, for the user to mend.
    QCOMPARE(readFileBytes(homePath), half);
}

void tst_ImportedSitePublication::damagedEntryKeepsTheSite_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("damage");
    for (const char *entry : {"web_project.xml", "Home.wpml", "1.wpml"}) {
        for (const char *damage : {"missing", "dangling link", "folder", "cut"}) {
            // A cut project file is told already as any file that does not read.
            if (qstrcmp(entry, "web_project.xml") == 0 && qstrcmp(damage, "cut") == 0)
                continue;
            QTest::addRow("%s %s", entry, damage) << QString::fromLatin1(entry) << QString::fromLatin1(damage);
        }
    }
    // Each damaged page is named, the home page among them.
    QTest::newRow("Home.wpml and 1.wpml cut") << QStringLiteral("Home.wpml 1.wpml") << QStringLiteral("cut");
}

// A published site whose project file or one of its pages was lost, replaced by a link to nothing
// or a folder, or cut, opened and published again in the window: opening names the file, the page
// stays in the page list, nothing leaves the server and the run's last line names what it left out.
void tst_ImportedSitePublication::damagedEntryKeepsTheSite()
{
    QFETCH(QString, entry);
    QFETCH(QString, damage);
    const QString user = QStringLiteral("hurt");
    FileSystemUtil::removeDirectory(ApplicationSettings::instance()->getUserFolder(user), true);
    ApplicationSettings::instance()->forgetUserSettings(user);
    FtpTestServer server;
    QVERIFY(server.start());
    answerDialogs(user);
    ApplicationSettings::instance()->setRecentUser(QString());
    UserSession::instance().clear();
    UserSettings *settings = makeWebSpace(user, 1);
    SitePublicationSettings connection = ftpTestServerSettings(server);
    connection.sql_settings.enabled = false;
    settings->getCustomConnectionSettings() = connection;
    QVERIFY(settings->save());
    const QString site = siteFolder(user, 1);
    makeHtmlSite(site);
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitFor([this] { return window->getView()->currentPage() != nullptr; }, 15000));
    window->getForm()->actionPublish_Website->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(publications, 1, 90000);
    QCOMPARE(publicationStatus, int(Publisher::Success));
    const QString www = server.rootPath() + QStringLiteral("/www/");
    const QMap<QString, QByteArray> online = contentsUnder(www);
    QVERIFY(online.contains(QStringLiteral("index.html")));
    window.reset();

    const QStringList entries = entry.split(QLatin1Char(' '));
    const bool projectFile = entry == QLatin1String("web_project.xml");
    QStringList paths;
    QList<QByteArray> wholes;
    for (const QString &name : entries) {
        const QString path = site + (projectFile ? QString() : QStringLiteral("web_pages/")) + name;
        const QByteArray whole = readFileBytes(path);
        QVERIFY(!whole.isEmpty());
        if (damage != QLatin1String("cut"))
            QVERIFY(QFile::remove(path));
        if (damage == QLatin1String("dangling link"))
            QVERIFY(QFile::link(site + QStringLiteral("gone.xml"), path));
        else if (damage == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        else if (damage == QLatin1String("cut"))
            writeFileBytes(path, whole.left(whole.size() / 2));
        paths << path;
        wholes << whole;
    }
    const QString path = paths.first();

    boxes.clear();
    boxInfos.clear();
    boxExtras.clear();
    const int logged = server.logSize();
    window = std::make_unique<MainWindow>();
    window->show();
    const QString told = QCoreApplication::translate(
        "MainWindow", projectFile ? "The site cannot be opened: its file %1 cannot be read." : "These pages of the site cannot be read:");
    const QString named = projectFile ? told.arg(QDir::toNativeSeparators(path)) : told;
    QTRY_VERIFY_WITH_TIMEOUT(boxes.contains(named), 15000);
    const QString info = boxInfos.at(boxes.indexOf(named));
    const QString extra = boxExtras.at(boxes.indexOf(named));
    WebProject *project = WebProject::currentProject();
    // Why, in plain words; a page by the name the page list shows, its file's path in the details.
    const QMap<QString, QString> why{
        {QStringLiteral("missing"), QStringLiteral("its file does not exist.")},
        {QStringLiteral("dangling link"), QStringLiteral("its file is a link to a file that does not exist.")},
        {QStringLiteral("folder"), QStringLiteral("a folder stands where its file should be.")},
        {QStringLiteral("cut"), QStringLiteral("its file is damaged (line ")}};
    const QMap<QString, QString> whyProjectFile{
        {QStringLiteral("missing"), QStringLiteral(" does not exist")},
        {QStringLiteral("dangling link"), QStringLiteral(", which does not exist")},
        {QStringLiteral("folder"), QStringLiteral(" is a folder, not a file")}};
    for (int i = 0; i < entries.size(); ++i) {
        const QString &name = entries.at(i);
        if (projectFile) {
            QVERIFY2(info.startsWith(paths.at(i)) && info.endsWith(whyProjectFile.value(damage)), qPrintable(info));
            continue;
        }
        QVERIFY2(info.contains(project->pageListName(name) + QStringLiteral(": ") + why.value(damage)),
                 qPrintable(info));
        QVERIFY2(!info.contains(QLatin1Char('#')) && !info.contains(QLatin1Char('/')), qPrintable(info));
        QVERIFY2(extra.contains(project->pageListName(name) + QStringLiteral(": ") + paths.at(i)), qPrintable(extra));
    }
    if (projectFile) {
        QVERIFY(!project->isOpen());
    } else {
        QVERIFY(project->isOpen());
        for (const QString &name : entries) {
            QVERIFY(project->unreadablePages().contains(name));
            QVERIFY(window->getPagePanel()->getPagesTree()->findItem(name));
        }
        QCOMPARE(project->projectContext().homePage(), kHome);
        // The canvas shows a page that reads, and the list shows that page.
        WebPageData *shown = window->getView()->currentPage();
        QTRY_VERIFY(shown = window->getView()->currentPage());
        QVERIFY(!entries.contains(shown->fileName()));
        QCOMPARE(project->currentPageName(), shown->fileName());
    }

    window->getForm()->actionPublish_Website->trigger();
    if (projectFile) {
        QTest::qWait(500);
        QCOMPARE(publications, 1);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(publications, 2, 90000);
        // Named as the page list names them.
        const QString last = publicationLog.trimmed().split(QLatin1Char('\n')).last();
        for (const QString &name : entries)
            QVERIFY2(last.contains(project->pageListName(name)), qPrintable(publicationLog));
    }
    QVERIFY2(loggedNames(server, logged, "DELE ").isEmpty(), qPrintable(loggedNames(server, logged, "DELE ").join(' ')));
    const QMap<QString, QByteArray> now = contentsUnder(www);
    for (auto it = online.cbegin(); it != online.cend(); ++it)
        QVERIFY2(now.contains(it.key()), qPrintable(it.key()));
    // The damaged entries stay as they were found, for the user to mend or restore.
    for (int i = 0; i < paths.size(); ++i) {
        const QFileInfo left(paths.at(i));
        if (damage == QLatin1String("missing"))
            QVERIFY(!left.exists() && !left.isSymLink());
        else if (damage == QLatin1String("dangling link"))
            QVERIFY(left.isSymLink() && !left.exists());
        else if (damage == QLatin1String("folder"))
            QVERIFY(left.isDir());
        else
            QCOMPARE(readFileBytes(paths.at(i)), wholes.at(i).left(wholes.at(i).size() / 2));
    }
}

void tst_ImportedSitePublication::removedDamagedPageStaysRemoved_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("dangling link") << QStringLiteral("dangling link");
    QTest::newRow("empty folder") << QStringLiteral("empty folder");
    QTest::newRow("folder with a file") << QStringLiteral("folder with a file");
}

// A page whose entry is a link to nothing or a folder, removed from the page panel and confirmed,
// leaves the disk and the list, and the site opens again without it; a folder's file is kept.
void tst_ImportedSitePublication::removedDamagedPageStaysRemoved()
{
    QFETCH(QString, damage);
    const QString site = openFreshSite(QStringLiteral("mend"));
    QVERIFY(!site.isEmpty());
    window.reset();
    const QString name = QStringLiteral("2.wpml");
    const QString path = site + QStringLiteral("web_pages/") + name;
    QVERIFY(QFile::remove(path));
    const QString target = site + QStringLiteral("kept.txt");
    writeFileBytes(target, "the user's");
    if (damage == QLatin1String("dangling link")) {
        QVERIFY(QFile::link(site + QStringLiteral("gone.wpml"), path));
    } else {
        QVERIFY(QDir().mkpath(path));
        if (damage == QLatin1String("folder with a file"))
            QVERIFY(QFile::copy(target, path + QStringLiteral("/notes.txt")));
    }

    const QString told = QCoreApplication::translate("MainWindow", "These pages of the site cannot be read:");
    boxes.clear();
    window = std::make_unique<MainWindow>();
    window->show();
    QTRY_VERIFY_WITH_TIMEOUT(boxes.contains(told), 15000);
    ResourcesPagesTreeView *tree = window->getPagePanel()->getPagesTree();
    QTreeWidgetItem *item = tree->findItem(name);
    QVERIFY(item);
    tree->setCurrentItem(item);
    const int asked = boxes.size();
    tree->removeElements();
    // The user was asked, told what becomes of the entry, and said yes.
    QVERIFY(boxes.size() > asked);
    QCOMPARE(boxInfos.last(), damage == QLatin1String("folder with a file")
                                  ? QStringLiteral("The page leaves the site. Its folder 2.wpml and what it holds are "
                                                   "kept in the pages folder, renamed 2.wpml.removed.")
                                  : QStringLiteral("Delete is irreversible."));
    QVERIFY(!tree->findItem(name));
    QVERIFY(!WebProject::currentProject()->unreadablePages().contains(name));
    const QFileInfo left(path);
    QVERIFY(!left.exists() && !left.isSymLink());
    QCOMPARE(readFileBytes(target), QByteArray("the user's"));
    if (damage == QLatin1String("folder with a file"))
        QCOMPARE(readFileBytes(path + QStringLiteral(".removed/notes.txt")), QByteArray("the user's"));
    window.reset();

    boxes.clear();
    boxInfos.clear();
    boxExtras.clear();
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitFor([this] { return window->getView()->currentPage() != nullptr; }, 15000));
    QVERIFY2(!boxes.contains(told), qPrintable(boxInfos.join('\n')));
    QVERIFY(WebProject::currentProject()->unreadablePages().isEmpty());
    QVERIFY(!window->getPagePanel()->getPagesTree()->findItem(name));
    QVERIFY(window->getPagePanel()->getPagesTree()->findItem(QStringLiteral("1.wpml")));
}

// A new site made from a model in the window, published, one text of its home page typed into
// and saved, published again: the second run sends that page and nothing the edit left alone.
void tst_ImportedSitePublication::modelSiteSendsOnlyWhatAnEditChanged()
{
    const QString user = QStringLiteral("modeller");
    model = QStringLiteral("portfolio");
    answerDialogs(user);
    ApplicationSettings::instance()->setRecentUser(QString());
    UserSession::instance().clear();
    makeWebSpace(user, 1);
    // Its site folder holds no page yet: the window offers the models.
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitFor([this] { return window->getView()->currentPage() != nullptr; }, 15000));
    WebProject *project = WebProject::currentProject();
    const QStringList pictures{QStringLiteral("dunes.png"), QStringLiteral("harbour.png"), QStringLiteral("hills.png"),
                               QStringLiteral("title_band.png")};
    for (const QString &picture : pictures)
        QVERIFY2(QFileInfo::exists(project->projectContext().imagesPath() + picture), qPrintable(picture));

    FtpTestServer server;
    QVERIFY(server.start());
    const QString www = server.rootPath() + QStringLiteral("/www/");
    const QString work = project->projectContext().distantPath();
    QVERIFY(window->save());
    QString error;
    QVERIFY2(publishOpenSite(server, &error), qPrintable(error));
    const QStringList first = generatedSite(work);
    const QByteArray firstSitemap = readFileBytes(www + QStringLiteral("sitemap.xml"));
    // The site map dates to the second: the edit comes in a later one.
    WebProject *open = WebProject::currentProject();
    const WebPageData *homePage = open->getPage(open->projectContext().homePage());
    QVERIFY(homePage);
    const qint64 published = homePage->timeModification().toSecsSinceEpoch();
    QTRY_VERIFY(QDateTime::currentSecsSinceEpoch() > published);
    QCOMPARE(filesUnder(www), first);
    for (const QString &picture : pictures)
        QVERIFY2(first.contains(picture), qPrintable(first.join(' ')));

    // The title typed into as a person does it: a double click, keys, a click beside it.
    WysiwygTessalineView *view = window->getView();
    WysiwygComponent *title = nullptr;
    for (WysiwygComponent *item : std::as_const(view->getSiteScene()->components)) {
        auto *data = dynamic_cast<VrenkDataGeneric *>(item->getComponentData());
        if (data && data->unid == QLatin1String("title"))
            title = item;
    }
    QVERIFY(title);
    const ComponentGeometry &g = title->getComponentData()->geometry;
    QWidget *viewport = view->viewport();
    const QPoint at = view->mapFromScene(QRectF(g.pos, g.size).center());
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    QVERIFY(title->isInEditMode());
    QTextEdit *editor = nullptr;
    for (QTextEdit *shown : view->findChildren<QTextEdit *>()) {
        if (shown->isVisible())
            editor = shown;
    }
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("Shores "));
    QTest::mouseClick(viewport, Qt::LeftButton, {}, view->mapFromScene(QPointF(400, 760)));
    QVERIFY(!title->isInEditMode());
    QVERIFY(view->isModified());
    QVERIFY(window->save());

    const int logged = server.logSize();
    QVERIFY2(publishOpenSite(server, &error), qPrintable(error));
    const QStringList second = generatedSite(work);
    QCOMPARE(filesUnder(www), second);
    QVERIFY(readFileBytes(www + QStringLiteral("index.html")).contains("Shores"));
    // And the site map, with the page's new date; the other pages keep theirs.
    QCOMPARE(loggedNames(server, logged, "STOR "), QStringList({QStringLiteral("index.html"), QStringLiteral("sitemap.xml")}));
    QCOMPARE(loggedNames(server, logged, "DELE "), QStringList());
    const auto lastmods = [](const QByteArray &sitemap) {
        QMap<QString, QString> dates;
        const QRegularExpression entry(QStringLiteral("<loc>([^<]*)</loc>\\n<lastmod>([^<]*)</lastmod>"));
        for (auto it = entry.globalMatch(QString::fromUtf8(sitemap)); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            dates.insert(match.captured(1), match.captured(2));
        }
        return dates;
    };
    const QMap<QString, QString> before = lastmods(firstSitemap);
    const QMap<QString, QString> after = lastmods(readFileBytes(www + QStringLiteral("sitemap.xml")));
    QVERIFY2(!before.isEmpty(), firstSitemap.constData());
    QCOMPARE(after.keys(), before.keys());
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (it.key().endsWith(QLatin1String("/index.html")))
            QVERIFY2(after.value(it.key()) > it.value(), qPrintable(it.key()));
        else
            QCOMPARE(after.value(it.key()), it.value());
    }
    // The pictures went once, at the size the page shows them, as the editor publishes what it places.
    QCOMPARE(QImage(www + QStringLiteral("dunes.png")).size(), QSize(228, 171));
    QCOMPARE(QImage(www + QStringLiteral("title_band.png")).size(), QSize(800, 110));
}

QV_TEST_MAIN(tst_ImportedSitePublication)
#include "tst_ImportedSitePublication.moc"
