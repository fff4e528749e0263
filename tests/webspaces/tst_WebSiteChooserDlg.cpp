/*
 * Checks the dialog in which the user picks a model web site: what its tree lists in each
 * language, which model is chosen at the start, how tree, thumbnails and OK button keep in step,
 * and what accepting, cancelling and double clicking lead to. init() copies the test library anew
 * before each test, so a test may rename or delete models without harming the next one. A test
 * then builds its own dialog, after the language and the library stand as it needs them, and
 * reaches the child widgets through the private helpers. shippedLibrary() works on the models in
 * the build folder instead, by changing the current directory.
 */
#include "webspaces/WebSiteChooserDlg.h"

#include "app/ApplicationSettings.h"
#include "app/ProgramStartup.h"
#include "resources/ResourcesPagesTreeView.h"
#include "webspaces/PreviewSitesWidget.h"
#include "support/TempHome.h"

#include <QtTest>

#include <QDialogButtonBox>
#include <QDirIterator>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QTabWidget>

#include <memory>

namespace {

// Reads column 0 of the top level only, in row order. Comparing the result therefore checks the
// sorting as well, and a model inside a folder does not appear in it.
QStringList topLevelNames(const VirtualTreeView *tree)
{
    QStringList names;
    for (int row = 0; row < tree->topLevelItemCount(); ++row)
        names.append(tree->topLevelItem(row)->text(0));
    return names;
}

// Gives keys rather than captions, so the expected values stay the same in every language. The
// cast is unchecked and relies on the preview holding nothing but PreviewImageItem objects.
QStringList thumbnailKeys(const PreviewSitesWidget *preview)
{
    QStringList keys;
    for (int row = 0; row < preview->count(); ++row)
        keys.append(static_cast<PreviewImageItem *>(preview->item(row))->key());
    return keys;
}

} // namespace

class TestWebSiteChooserDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void catalogueFollowsLanguage_data();
    void catalogueFollowsLanguage();
    void opensOnEmptyModel();
    void folderChoiceKeepsDialogOpen();
    void doubleClickChoosesModel();
    void brokenModelShowsCaptionOnly();
    void withoutCatalogueEveryModelAtTop();
    void form();
    void shippedLibrary();

private:
    // findChild() gives null when no child has this object name, and the tests use the pointer
    // directly, so the name here must change together with the one in the dialog.
    ResourcesPagesTreeView *tree(const WebSiteChooserDlg &dialog) const
    {
        return dialog.findChild<ResourcesPagesTreeView *>(QStringLiteral("treeView_project"));
    }
    PreviewSitesWidget *preview(const WebSiteChooserDlg &dialog) const
    {
        return dialog.findChild<PreviewSitesWidget *>(QStringLiteral("preview"));
    }
    // Found by type alone, without a name, which relies on the dialog having a single button box.
    QPushButton *okButton(const WebSiteChooserDlg &dialog) const
    {
        return dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    }
    // The settings give a relative folder that ends with a slash, so callers append a model's name
    // directly: library() + "extra/".
    QString library() const { return home->work() + QLatin1Char('/') + ApplicationSettings::getLibrarySitesFolder(); }

    // Lives from initTestCase() to the end of the run; between tests only the library inside it is
    // renewed.
    std::unique_ptr<TempHome> home;
};

void TestWebSiteChooserDlg::initTestCase()
{
    home = std::make_unique<TempHome>();
    // A failure here makes Qt Test skip the test functions, so none of them runs without its
    // temporary folders.
    QVERIFY(home->isValid());
    setApplicationIdentity();
}

// Qt Test calls this before each test function and before each row of a data-driven one.
void TestWebSiteChooserDlg::init()
{
    // A fresh copy of the library in the working folder, where the program finds it.
    QDir(library()).removeRecursively();
    const QString source = QStringLiteral(QV_TEST_DATA "/library");
    // Only files are listed. Their folders are made by mkpath() below, so a folder without files
    // in the test data would not reach the copy.
    QDirIterator it(source, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The 1 skips the slash after the source folder: ".../library/extra/web_project.xml"
        // becomes "extra/web_project.xml".
        const QString copy = library() + path.mid(source.size() + 1);
        QDir().mkpath(QFileInfo(copy).path());
        // QFile::copy() refuses to overwrite, so this succeeds only because the old library was
        // removed first.
        QVERIFY(QFile::copy(path, copy));
    }
    // Undoes the language that an earlier test or data row has set.
    ApplicationSettings::instance()->setApplicationLanguage(QStringLiteral("en"));
}

void TestWebSiteChooserDlg::cleanupTestCase()
{
    QSettings().clear();
}

// The folder comes first, then the models by caption without regard to case: in French "extra"
// stands before "Site vide", which a case-sensitive sort would turn round. The rows "de" and
// "none" both expect the English list. "extra" shows its key as caption in each row, and "shop" is
// missing because it lies inside the folder.
void TestWebSiteChooserDlg::catalogueFollowsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("fr") << "fr" << QStringList({ "Boutiques", "Cassé", "extra", "Site vide" });
    QTest::newRow("de") << "de" << QStringList({ "Shops", "Broken", "Empty site", "extra" });
    QTest::newRow("none") << "" << QStringList({ "Shops", "Broken", "Empty site", "extra" });
}

void TestWebSiteChooserDlg::catalogueFollowsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, names);
    ApplicationSettings::instance()->setApplicationLanguage(language);
    WebSiteChooserDlg dialog(nullptr, QStringLiteral("New site"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("New site"));
    QCOMPARE(topLevelNames(tree(dialog)), names);
}

// The model is recognised by its key "empty", not by its caption, which changes with the language.
void TestWebSiteChooserDlg::opensOnEmptyModel()
{
    WebSiteChooserDlg dialog(nullptr, QString());
    QCOMPARE(static_cast<VirtualTreeViewItem *>(tree(dialog)->currentItem())->key(), QStringLiteral("empty"));
    QCOMPARE(dialog.selectedSitePath(), ApplicationSettings::getLibrarySitesFolder() + QStringLiteral("empty"));
    // The thumbnails show the models on the level of the current item, so "shop", one level down
    // in its folder, is not among them.
    QCOMPARE(thumbnailKeys(preview(dialog)), QStringList({ "broken", "empty", "extra" }));
    QCOMPARE(preview(dialog)->selectedKeys(), QStringList(QStringLiteral("empty")));
    QVERIFY(okButton(dialog)->isEnabled());
    QCOMPARE(preview(dialog)->previewSize(), QSize(150, 150));
    QCOMPARE(preview(dialog)->iconSize(), QSize(150, 130));

    // The home page's snapshot, found once and kept in the tree item.
    const QString snapshot = ApplicationSettings::getLibrarySitesFolder() + QStringLiteral("empty/web_pages/snaps/1_wpml_snap.png");
    QCOMPARE(tree(dialog)->findItem(QStringLiteral("empty"))->data(0, Qt::UserRole).toString(), snapshot);
    QCOMPARE(preview(dialog)->findItem(QStringLiteral("empty"))->imagePath(), snapshot);
    // The path is there at once but the picture may come later, so this runs the event loop until
    // the icon has arrived.
    QTRY_VERIFY(!preview(dialog)->findItem(QStringLiteral("empty"))->icon().isNull());

    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestWebSiteChooserDlg::folderChoiceKeepsDialogOpen()
{
    WebSiteChooserDlg dialog(nullptr, QString());
    dialog.show();
    // The rows have reliable places for the clicks only once the window is laid out and exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTreeWidgetItem *folder = tree(dialog)->topLevelItem(0);
    QCOMPARE(folder->text(0), QStringLiteral("Shops"));
    // Used for the double click below too: the first row keeps its place even if the folder opens
    // under it.
    const QRect place = tree(dialog)->visualItemRect(folder);
    QTest::mouseClick(tree(dialog)->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
    QCOMPARE(tree(dialog)->currentItem(), folder);
    // A folder has no site of its own, so the path is the bare library folder, while the preview
    // turns to the folder's content.
    QCOMPARE(dialog.selectedSitePath(), ApplicationSettings::getLibrarySitesFolder());
    QCOMPARE(thumbnailKeys(preview(dialog)), QStringList(QStringLiteral("shop")));
    QVERIFY(!okButton(dialog)->isEnabled());
    // Called directly, past the disabled button, so the dialog itself has to refuse a folder. A
    // dialog that has not finished also reports Rejected, which is why visibility is checked as
    // well.
    dialog.accept();
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // Nor does a double click on the folder close it.
    QTest::mouseDClick(tree(dialog)->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestWebSiteChooserDlg::doubleClickChoosesModel()
{
    WebSiteChooserDlg dialog(nullptr, QString());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    ResourcesPagesTreeView *view = tree(dialog);

    // Opened at once, so that the rows stand where the clicks go.
    view->setAnimated(false);
    view->topLevelItem(0)->setExpanded(true);

    QTreeWidgetItem *model = view->findItem(QStringLiteral("shop"));
    QVERIFY(model);
    // Valid only after the folder has been expanded: a row in a closed folder has no place on the
    // screen.
    const QPoint point = view->visualItemRect(model).center();
    // A double click begins with a press, as the user's does.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Written out in full, which also pins the value of the library folder. The folder "Shops"
    // leaves no trace in the path, since it exists in the catalogue and not on disk.
    QCOMPARE(dialog.selectedSitePath(), QStringLiteral("datas/library_project/biblio_sites/projects/shop"));
}

void TestWebSiteChooserDlg::brokenModelShowsCaptionOnly()
{
    WebSiteChooserDlg dialog(nullptr, QString());
    // A model without a usable snapshot stays in the list, with an empty image path both here and
    // in the tree item.
    PreviewImageItem *broken = preview(dialog)->findItem(QStringLiteral("broken"));
    QVERIFY(broken);
    QCOMPARE(broken->text(), QStringLiteral("Broken"));
    QCOMPARE(broken->imagePath(), QString());
    QVERIFY(tree(dialog)->findItem(QStringLiteral("broken"))->data(0, Qt::UserRole).toString().isEmpty());

    // Tried again at the next rebuild: a model mended meanwhile shows its picture.
    QDir(library()).rename(QStringLiteral("broken"), QStringLiteral("broken-old"));
    QDir(library()).mkpath(QStringLiteral("broken"));
    const QString source = library() + QStringLiteral("extra/");
    // Builds a working model under the old key from the files of "extra": the project, one page
    // and that page's snapshot.
    for (const char *file : { "web_project.xml", "web_pages/1.wpml", "web_pages/snaps/1_wpml_snap.png" }) {
        QDir().mkpath(QFileInfo(library() + QStringLiteral("broken/") + QLatin1String(file)).path());
        QVERIFY(QFile::copy(source + QLatin1String(file), library() + QStringLiteral("broken/") + QLatin1String(file)));
    }
    // Called by hand because the tree's selection has not changed. The thumbnail is looked up
    // again afterwards, since the pointer taken earlier may not outlive the rebuild.
    preview(dialog)->onSynchronizedTreeViewSelectionChanged(true);
    QVERIFY(preview(dialog)->findItem(QStringLiteral("broken"))->imagePath().endsWith(QStringLiteral("broken/web_pages/snaps/1_wpml_snap.png")));
}

void TestWebSiteChooserDlg::withoutCatalogueEveryModelAtTop()
{
    // Without the catalogues there are neither captions nor folders, so the tree falls back to the
    // names on disk and "shop" moves to the top level.
    QVERIFY(QFile::remove(library() + QStringLiteral("$virtual_dir_projects_en.xml")));
    QVERIFY(QFile::remove(library() + QStringLiteral("$virtual_dir_projects_fr.xml")));
    // Takes away the key the dialog looks for when it makes its first choice.
    QVERIFY(QDir(library()).rename(QStringLiteral("empty"), QStringLiteral("blank")));
    WebSiteChooserDlg dialog(nullptr, QString());
    QCOMPARE(topLevelNames(tree(dialog)), QStringList({ "blank", "broken", "extra", "shop" }));
    // No empty model: nothing chosen, OK waits for a choice.
    QVERIFY(!tree(dialog)->currentItem());
    QVERIFY(!okButton(dialog)->isEnabled());
    QVERIFY(preview(dialog)->selectedKeys().isEmpty());
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// Pins the layout, texts and object names of the form. The other tests find the tree and the
// preview through such names.
void TestWebSiteChooserDlg::form()
{
    WebSiteChooserDlg dialog(nullptr, QString());
    QCOMPARE(dialog.objectName(), QStringLiteral("WebSiteChooserDlgClass"));
    QCOMPARE(dialog.size(), QSize(740, 485));
    auto *tabs = dialog.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->tabText(0), QStringLiteral("tab:projects"));
    QCOMPARE(tabs->styleSheet(), QStringLiteral("*{font-size:11px}"));
    auto *splitter = dialog.findChild<QSplitter *>(QStringLiteral("splitter"));
    QCOMPARE(splitter->orientation(), Qt::Horizontal);
    // The cast gives both sides the same pointer type, which QCOMPARE needs.
    QCOMPARE(splitter->widget(0), static_cast<QWidget *>(tree(dialog)));
    QCOMPARE(splitter->widget(1), static_cast<QWidget *>(preview(dialog)));
    QCOMPARE(tree(dialog)->minimumWidth(), 200);
    QVERIFY(tree(dialog)->itemsExpandable());
    QVERIFY(tree(dialog)->isReadOnly());
    QVERIFY(tree(dialog)->isFoldersFirst());
    auto *information = dialog.findChild<QLabel *>(QStringLiteral("lInformations"));
    QCOMPARE(information->text(), QStringLiteral("You can here choose a Web site model from those examples. You can "
                                                 "choose an empty site too so you can create your Internet site from "
                                                 "scratch."));
    QCOMPARE(information->styleSheet(), QStringLiteral("*{font-size:13px;font-weight:bold}"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lSmallInformations"))->styleSheet(),
             QStringLiteral("*{font-size:11px}"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lLogo"))->pixmap().size(), QSize(48, 48));

    // The picture is saved only when QV_GRAB_DIR names a folder; otherwise the dialog is never
    // shown in this test.
    const QString folder = qEnvironmentVariable("QV_GRAB_DIR");
    if (!folder.isEmpty()) {
        dialog.show();
        QTRY_VERIFY(!preview(dialog)->findItem(QStringLiteral("empty"))->icon().isNull());
        QVERIFY(dialog.grab().save(folder + QStringLiteral("/WebSiteChooserDlgClass.png")));
    }
}

void TestWebSiteChooserDlg::shippedLibrary()
{
    // The models delivered with the program, beside it in the build folder.
    const QString previous = QDir::currentPath();
    // The library path is relative, so from here on it leads to the build folder and not to the
    // copy made by init().
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR)));
    for (const char *language : { "en", "fr" }) {
        ApplicationSettings::instance()->setApplicationLanguage(QString::fromLatin1(language));
        WebSiteChooserDlg dialog(nullptr, QString());
        QVERIFY(okButton(dialog)->isEnabled());
        QCOMPARE(preview(dialog)->selectedKeys(), QStringList(QStringLiteral("empty")));
        QVERIFY(QFile::exists(preview(dialog)->findItem(QStringLiteral("empty"))->imagePath()));
        QCOMPARE(tree(dialog)->topLevelItemCount(), 2);

        // The first model shows in the tree as the dialog opens, and one click takes it.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTreeWidgetItem *model = tree(dialog)->findItem(QStringLiteral("portfolio"));
        QVERIFY(model);
        // Climbs from the model to the top level; one closed folder on the way would hide the row.
        for (QTreeWidgetItem *folder = model->parent(); folder; folder = folder->parent())
            QVERIFY(folder->isExpanded());
        const QRect place = tree(dialog)->visualItemRect(model);
        // The whole row has to be in view, so that the user need not scroll to find it.
        QVERIFY(tree(dialog)->viewport()->rect().contains(place));
        const QImage shot = dialog.grab().toImage();
        if (qEnvironmentVariableIsSet("QV_SCREENSHOTS"))
            shot.save(qEnvironmentVariable("QV_SCREENSHOTS") + QStringLiteral("/chooser_") + QLatin1String(language)
                      + QStringLiteral(".png"));
        // Moves the choice from "empty" to "portfolio", and OK must stay enabled through the
        // change.
        QTest::mouseClick(tree(dialog)->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
        QVERIFY(okButton(dialog)->isEnabled());
        QCOMPARE(dialog.selectedSitePath(), ApplicationSettings::getLibrarySitesFolder() + QStringLiteral("portfolio"));
        dialog.close();
    }
    QDir::setCurrent(previous);
}

// The moc include that follows is needed because the Q_OBJECT class is declared in this source
// file and not in a header.
QV_TEST_MAIN(TestWebSiteChooserDlg)
#include "tst_WebSiteChooserDlg.moc"
