#include "ui_MainWindowClass.h"

#include "app/MainWindow.h"
#include "backup/QtCopyDialog.h"
#include "canvas/WysiwygTessalineView.h"
#include "components/form/VrenkDataForm.h"
#include "components/image/VrenkDataImage.h"
#include "model/WebProject.h"
#include "publishing/PublicationRequest.h"
#include "publishing/UserSession.h"
#include "references/ImageReference.h"
#include "shop/VrenkDataMarketPlace.h"
#include "widgets/StylizedMessageBox.h"

#include "support/FtpPublication.h"
#include "support/MainWindowFixture.h"
#include "support/ModalAnswers.h"
#include "support/TempHome.h"

#include <QFileDialog>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {

const QString kUser = QStringLiteral("importer");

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

} // namespace

// A published site replaced by Import Web Site and published again: what the program published
// for the replaced site and the new one lacks leaves the server, the owner's own files stay.
class tst_ImportedSitePublication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void replacedSiteLeavesTheServer();

private:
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
    handler.reset();
    WebProject::setCurrentProject(nullptr);
}

void tst_ImportedSitePublication::replacedSiteLeavesTheServer()
{
    QString chosen;
    QStringList boxes;
    handler = std::make_unique<ModalAnswers>(
        [&](QDialog *dialog) -> int {
            int choices = 0;
            int result = QDialog::Rejected;
            if (answerStartDialog(dialog, kUser, choices, result))
                return result;
            if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
                const QFileInfo folder(chosen);
                files->setDirectory(folder.absolutePath());
                files->selectFile(folder.fileName());
                return QDialog::Accepted;
            }
            if (auto *copy = qobject_cast<QtCopyDialog *>(dialog))
                return copy->exec();
            if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
                boxes << box->mainText();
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
    ApplicationSettings::instance()->setRecentUser(QString());
    UserSession::instance().clear();
    makeWebSpace(kUser, 1);
    const QString site = siteFolder(kUser, 1);
    makeHtmlSite(site);
    if (QTest::currentTestFailed())
        return;

    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitFor([this] { return window->getView()->currentPage() != nullptr; }, 15000));
    WysiwygTessalineView *view = window->getView();
    auto *form = dynamic_cast<VrenkDataForm *>(view->addNewComponent(QStringLiteral("VrenkDataForm"), QStringLiteral("Add form")));
    QVERIFY(form);
    auto *shop = dynamic_cast<VrenkDataMarketPlace *>(
        view->addNewComponent(QStringLiteral("VrenkDataMarketPlace"), QStringLiteral("Add shop")));
    QVERIFY(shop);
    const QString shopFolder = shop->marketFolder();
    QVERIFY(!shopFolder.isEmpty());
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    QVERIFY(photo.save(WebProject::currentProject()->projectContext().imagesPath() + QStringLiteral("photo.png")));
    auto *image = dynamic_cast<VrenkDataImage *>(view->addNewComponent(QStringLiteral("VrenkDataImage"), QStringLiteral("Add image")));
    QVERIFY(image);
    ImageReference picture(QStringLiteral("photo.png"));
    picture.setPublication(QStringLiteral("photo.png"));
    picture.setModification(QStringLiteral("m-photo"));
    image->roll_over.img = picture;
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
    chosen = QDir::cleanPath(imported);
    window->getForm()->aImportWebSite->trigger();
    QCOMPARE(boxes, QStringList{QCoreApplication::translate("MainWindow", "msgbox_confirm_import_project")});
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

QTEST_MAIN(tst_ImportedSitePublication)
#include "tst_ImportedSitePublication.moc"
