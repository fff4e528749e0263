/*
 * Drives the search settings dialog with real key and mouse events and checks what it leaves in
 * the project. The dialog gets no project as an argument, so OpenProject makes its project the
 * current one before a dialog is built and takes it back at the end. runDialog() lets a handler
 * work the widgets, presses a button and returns the dialog's result. The tests then compare three
 * traces of an accepted dialog: the stored options, the id of the search index and the screenshot
 * file. Cancel must leave none of them.
 */
#include "generation/SearchIndex.h"
#include "generation/UISearchSettings.h"
#include "model/ProjectContext.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "widgets/ModalRunner.h"

#include "support/ModalAnswers.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

struct Options
{
    bool images;
    bool fileNames;
    bool homepageOnly;
};

// Copies the values at the moment of the call, so it has to be called after the dialog has closed
// to see what OK stored.
Options storedOptions(const WebProject &project)
{
    const SearchIndexationSettings &search = project.generalSettings().searchIndexationSettings();
    return {search.isImageIndexationEnabled(), search.isImageFilenameIndexationEnabled(),
            search.indexOnlyPagesReferencedFromHomepage()};
}

// An open project with an automatic screenshot and a snapshot of its home page.
struct OpenProject
{
    // Declared before the project, hence destroyed after it: the folder still exists while the
    // project is torn down.
    QTemporaryDir folder;
    WebProject project;

    OpenProject()
    {
        project.createGeneratedFiles();
        project.projectContext().setRootPath(folder.path() + QLatin1Char('/'));
        project.projectContext().setHomePage(QStringLiteral("Home.wpml"));
        project.pageCache()->insert(QStringLiteral("Home.wpml"), new WebPageData(&project, QStringLiteral("Home.wpml")));
        project.generalSettings().setScreenshotEnabled(true);
        project.generalSettings().setScreenshotAuto(true);
        // QImage::save() creates no folders, so the snapshot folder has to exist before the image
        // is written there.
        QDir().mkpath(project.projectContext().snapsPath());
        QImage snapshot(300, 200, QImage::Format_RGB32);
        snapshot.fill(Qt::darkGreen);
        snapshot.save(project.projectContext().snapsPath() + WebPageData::snapshotFileName(QStringLiteral("Home.wpml")));
        // Gives the index an id to start from. Tests note it before the dialog runs and tell from
        // the comparison whether the dialog touched the index.
        project.searchIndex()->touch();
        WebProject::setCurrentProject(&project);
    }
    // Runs before the members are destroyed, so the current project does not point to a dead
    // object; withoutProject() also relies on finding none.
    ~OpenProject() { WebProject::setCurrentProject(nullptr); }

    QString screenshotPath() const { return folder.path() + QStringLiteral("/screenshot/ascreen.jpg"); }
};

// Runs the dialog through the modal runner; the handler works its widgets and presses a button.
int runDialog(const std::function<void(QDialog *)> &work, QDialogButtonBox::StandardButton button)
{
    // The handler has to be in place before exec() starts the dialog. It captures work and button
    // by reference, which holds because exec() returns before this function does.
    ModalAnswers answers([&](QDialog *dialog) {
        work(dialog);
        QPushButton *pressed = dialog->findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"))->button(button);
        QTest::mouseClick(pressed, Qt::LeftButton);
        // Read after the click, so this is the Accepted or Rejected that the pressed button has
        // set.
        return dialog->result();
    });
    // Built here and not by the caller, so the dialog sees the project that the test has prepared
    // and made current.
    UISearchSettings dialog;
    return ModalRunner::exec(&dialog);
}

} // namespace

class TestUISearchSettings : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void showsProjectOptions_data();
    void showsProjectOptions();
    void okStoresAndTouches();
    void okWithoutChange();
    void okWritesTheSite();
    void cancelChangesNothing();
    void withoutProject();
};

void TestUISearchSettings::form()
{
    UISearchSettings dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("UISearchSettings"));
    QCOMPARE(dialog.size(), QSize(397, 191));
    // Equal minimum and maximum sizes mean that the dialog cannot be resized, which is why fixed
    // geometries can be compared below.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    auto *label = dialog.findChild<QLabel *>(QStringLiteral("label"));
    QVERIFY(label && label->wordWrap());
    QCOMPARE(label->geometry(), QRect(20, 10, 371, 36));
    auto *box = dialog.findChild<QGroupBox *>(QStringLiteral("gbImagesIndexation"));
    QVERIFY(box && box->isCheckable() && box->isFlat());
    QCOMPARE(box->geometry(), QRect(10, 55, 381, 56));
    // Searched below the group box and not below the dialog: as a child of the box, the option is
    // disabled with it when the box is cleared.
    auto *fileNames = box->findChild<QCheckBox *>(QStringLiteral("cbImagesFileNameIndexation"));
    QVERIFY(fileNames);
    QCOMPARE(fileNames->geometry(), QRect(10, 25, 361, 21));
    auto *homepage = dialog.findChild<QCheckBox *>(QStringLiteral("cb_index_pages_referenced_from_homepage"));
    QVERIFY(homepage);
    QCOMPARE(homepage->text(), QStringLiteral("No indexing  pages no linked by other pages"));
    QCOMPARE(homepage->geometry(), QRect(10, 110, 381, 21));
    auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"));
    QVERIFY(buttons);
    QCOMPARE(buttons->geometry(), QRect(55, 155, 341, 32));
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
}

void TestUISearchSettings::showsProjectOptions_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<bool>("images");
    QTest::addColumn<bool>("fileNames");
    QTest::addColumn<bool>("homepageOnly");

    // A null string puts nothing in place of the marker, so the row shows the defaults: images and
    // file names on, homepage restriction off.
    QTest::newRow("file without the element") << QString() << true << true << false;
    // All three values are the opposite of the defaults, so none can pass by not being read. The
    // two spellings, false and 1, both have to be understood as booleans.
    QTest::newRow("stored values")
        << "<search_indexation_settings><enable_image_indexation val=\"false\"/>"
           "<enable_image_filename_indexation val=\"false\"/>"
           "<index_only_pages_referenced_from_homepage val=\"1\"/></search_indexation_settings>"
        << false << false << true;
}

void TestUISearchSettings::showsProjectOptions()
{
    QFETCH(QString, settings);
    QFETCH(bool, images);
    QFETCH(bool, fileNames);
    QFETCH(bool, homepageOnly);

    OpenProject open;
    QVERIFY(open.project.fromString(QStringLiteral("<web_project><general_settings><sitemap_enabled val=\"true\"/>%1"
                                                   "</general_settings></web_project>")
                                        .arg(settings)));
    // Built after the XML is read and checked without being run, so the widgets must already be
    // filled by the constructor.
    UISearchSettings dialog;
    auto *box = dialog.findChild<QGroupBox *>(QStringLiteral("gbImagesIndexation"));
    auto *names = dialog.findChild<QCheckBox *>(QStringLiteral("cbImagesFileNameIndexation"));
    QCOMPARE(box->isChecked(), images);
    QCOMPARE(names->isChecked(), fileNames);
    // A cleared checkable group box disables its children, so the enabled state follows the images
    // value, not the file-name value.
    QCOMPARE(names->isEnabled(), images);
    QCOMPARE(dialog.findChild<QCheckBox *>(QStringLiteral("cb_index_pages_referenced_from_homepage"))->isChecked(),
             homepageOnly);
}

// Clearing the box disables the ticked file-name option, which is stored as ticked all the same.
void TestUISearchSettings::okStoresAndTouches()
{
    OpenProject open;
    const QString index = open.project.searchIndex()->modificationId();
    const int result = runDialog(
        [](QDialog *dialog) {
            auto *box = dialog->findChild<QGroupBox *>(QStringLiteral("gbImagesIndexation"));
            auto *names = dialog->findChild<QCheckBox *>(QStringLiteral("cbImagesFileNameIndexation"));
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Space);
            // A failing check leaves this lambda, not the test: runDialog() still presses the
            // button, so the dialog closes and does not wait for input.
            QVERIFY(!box->isChecked());
            QVERIFY(!names->isEnabled());
            QVERIFY(names->isChecked());
            QTest::mouseClick(dialog->findChild<QCheckBox *>(QStringLiteral("cb_index_pages_referenced_from_homepage")),
                              Qt::LeftButton);
        },
        QDialogButtonBox::Ok);
    QCOMPARE(result, int(QDialog::Accepted));
    const Options stored = storedOptions(open.project);
    QVERIFY(!stored.images);
    QVERIFY(stored.fileNames);
    QVERIFY(stored.homepageOnly);
    QVERIFY(open.project.searchIndex()->modificationId() != index);
    // The 300 x 200 snapshot scaled by 0.4 gives 120 x 80, so the proportions are kept.
    QCOMPARE(QImage(open.screenshotPath()).size(), QSize(120, 80));
}

void TestUISearchSettings::okWithoutChange()
{
    OpenProject open;
    // A value the dialog does not show. It would be lost if OK stored fresh general settings in
    // place of a changed copy.
    open.project.generalSettings().setSitemapEnabled(true);
    const QString index = open.project.searchIndex()->modificationId();
    QCOMPARE(runDialog([](QDialog *) {}, QDialogButtonBox::Ok), int(QDialog::Accepted));
    const Options stored = storedOptions(open.project);
    QVERIFY(stored.images && stored.fileNames && !stored.homepageOnly);
    // Other general settings travel unchanged in the copy.
    QVERIFY(open.project.generalSettings().isSitemapEnabled());
    // OK touches the index even when no option was changed; there is no shortcut for equal values.
    QVERIFY(open.project.searchIndex()->modificationId() != index);
    QVERIFY(QFileInfo::exists(open.screenshotPath()));
}

// The options are in the site's file once OK is pressed: nothing else would write them.
void TestUISearchSettings::okWritesTheSite()
{
    QTemporaryDir folder;
    const QString root = folder.path() + QLatin1Char('/');
    {
        WebProject project;
        QVERIFY(project.open(root, true));
        WebProject::setCurrentProject(&project);
        const int result = runDialog(
            [](QDialog *dialog) {
                QTest::mouseClick(dialog->findChild<QCheckBox *>(QStringLiteral("cb_index_pages_referenced_from_homepage")),
                                  Qt::LeftButton);
            },
            QDialogButtonBox::Ok);
        // Cleared before the checks: a failing QCOMPARE returns at once and would leave the
        // current project pointing to the destroyed one.
        WebProject::setCurrentProject(nullptr);
        QCOMPARE(result, int(QDialog::Accepted));
        QVERIFY(!project.isSiteModified());
    }
    // A second project object over the same folder, so the option can reach it through the files
    // and not through memory. The option is off by default, so finding it on proves that it was
    // written.
    WebProject stored;
    QVERIFY(stored.open(root, false));
    QVERIFY(storedOptions(stored).homepageOnly);
}

void TestUISearchSettings::cancelChangesNothing()
{
    OpenProject open;
    const QString index = open.project.searchIndex()->modificationId();
    const int result = runDialog(
        [](QDialog *dialog) {
            // Both options are moved away from their defaults, so a Cancel that stored them would
            // show in the comparison below.
            dialog->findChild<QGroupBox *>(QStringLiteral("gbImagesIndexation"))->setChecked(false);
            dialog->findChild<QCheckBox *>(QStringLiteral("cb_index_pages_referenced_from_homepage"))->setChecked(true);
        },
        QDialogButtonBox::Cancel);
    QCOMPARE(result, int(QDialog::Rejected));
    const Options stored = storedOptions(open.project);
    QVERIFY(stored.images && stored.fileNames && !stored.homepageOnly);
    QCOMPARE(open.project.searchIndex()->modificationId(), index);
    // OpenProject prepares the snapshot but makes no screenshot, so the file would be there if the
    // dialog had made one.
    QVERIFY(!QFileInfo::exists(open.screenshotPath()));
}

void TestUISearchSettings::withoutProject()
{
    // A precondition for this test, kept by the earlier ones, which reset the current project. The
    // dialog must then open and accept OK with no project to read from or store to.
    QVERIFY(!WebProject::currentProject());
    QCOMPARE(runDialog([](QDialog *) {}, QDialogButtonBox::Ok), int(QDialog::Accepted));
}

QV_TEST_MAIN(TestUISearchSettings)
#include "tst_UISearchSettings.moc"
