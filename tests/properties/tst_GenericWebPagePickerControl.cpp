// The forms of the classes under test, generated for this test too.
#include "ui_GenericWebPagePickerControl.h"

#include "support/PagePanel.h"
#include "support/PagesSite.h"

#include "properties/GenericWebPagePickerControl.h"
#include "properties/PreviewPagesWidget.h"
#include "resources/ResourcesPagesTreeView.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// Tests a dialog that shows a tree of pages or templates beside their thumbnails and gives back
// the key of the chosen one. Each test gets a freshly opened site from init(), builds a dialog on
// it, and looks at the accepted or rejected signals and at selectedPageKey().
class TestGenericWebPagePickerControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void form();
    void listsPagesOrTemplates_data();
    void listsPagesOrTemplates();
    void okNeedsAPage_data();
    void okNeedsAPage();
    void doubleClick_data();
    void doubleClick();
    void cancelAndEscapeReject();

private:
    static void doubleClickItem(QTreeWidget *tree, const QString &text);
    // Created in init() and released in cleanup(), so it outlives the dialogs, which are local to
    // the test functions.
    std::unique_ptr<PagesSite> site;
};

void TestGenericWebPagePickerControl::initTestCase()
{
    // Relative paths used during the tests start from the build folder, wherever the program was
    // launched.
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR)));
}

void TestGenericWebPagePickerControl::init()
{
    site = std::make_unique<PagesSite>();
    // A failure here makes Qt Test leave out the test function, so no dialog is built on a site
    // that did not open.
    QVERIFY(site->open());
}

void TestGenericWebPagePickerControl::cleanup()
{
    site.reset();
}

void TestGenericWebPagePickerControl::doubleClickItem(QTreeWidget *tree, const QString &text)
{
    QTreeWidgetItem *item = PagePanel::item(tree, text);
    QVERIFY(item);
    // The item's rectangle is relative to the visible part of the tree, so an item scrolled out of
    // view has to be brought in before its centre can be clicked.
    tree->scrollToItem(item);
    const QPoint at = tree->visualItemRect(item).center();
    // A real double click begins with a single one, which makes the item current before the double
    // click arrives.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
}

void TestGenericWebPagePickerControl::form()
{
    GenericWebPagePickerControl dialog(nullptr, 2, QString());
    // The checks read the widgets through the generated form, so renaming one in the form breaks
    // this test when it is compiled.
    auto &ui = dialog.form();
    QCOMPARE(dialog.objectName(), QStringLiteral("GenericWebPagePickerControlClass"));
    QCOMPARE(dialog.size(), QSize(549, 387));
    QCOMPARE(ui.vboxLayout->spacing(), 6);
    QCOMPARE(ui.vboxLayout->contentsMargins(), QMargins(9, 9, 9, 9));
    QCOMPARE(ui.hboxLayout->spacing(), 6);
    QCOMPARE(ui.hboxLayout->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(ui.hboxLayout->itemAt(0)->widget(), ui.page_view);
    QCOMPARE(ui.hboxLayout->itemAt(1)->widget(), ui.page_preview);
    QCOMPARE(ui.buttonBox->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QVERIFY(ui.page_view->isReadOnly());
}

void TestGenericWebPagePickerControl::listsPagesOrTemplates_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("thumbnails");

    // The key and the text differ on purpose: 5.wtml is shown as "Other". The test can thus tell
    // whether the tree selects by key.
    QTest::newRow("templates") << 2 << "Template Name" << "5.wtml" << "Other" << 2;
    QTest::newRow("pages") << 1 << "Page Name" << "1.wpml" << "b" << 4;
    QTest::newRow("mode 0 lists pages") << 0 << "Page Name" << "Home.wpml" << "Home" << 4;
}

void TestGenericWebPagePickerControl::listsPagesOrTemplates()
{
    QFETCH(int, mode);
    QFETCH(QString, header);
    QFETCH(QString, key);
    QFETCH(QString, current);
    QFETCH(int, thumbnails);

    GenericWebPagePickerControl dialog(nullptr, mode, key);
    auto &ui = dialog.form();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Choose a master"));
    QCOMPARE(ui.page_view->headerItem()->text(0), header);
    QVERIFY(ui.page_view->currentItem());
    QCOMPARE(ui.page_view->currentItem()->text(0), current);
    QCOMPARE(dialog.selectedPageKey(), key);
    // The thumbnails show the top level of the tree, folders included.
    QCOMPARE(ui.page_preview->count(), thumbnails);
    QVERIFY(ui.page_preview->findItem(key));

    if (mode == 2) {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Icons may arrive after the window is shown, so each one is waited for. The picture saved
        // below would otherwise miss some of them.
        for (int i = 0; i < ui.page_preview->count(); ++i)
            QTRY_VERIFY(!ui.page_preview->item(i)->icon().isNull());
        const QString folder = QStringLiteral(QV_BUILD_DIR "/tests/grabs");
        QDir().mkpath(folder);
        QVERIFY(dialog.grab().save(folder + QStringLiteral("/page_picker.png")));
    }
}

void TestGenericWebPagePickerControl::okNeedsAPage_data()
{
    // "click" is the text of an item to click first, or empty for none. An empty "accepted" means
    // that OK must not close the dialog.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("click");
    QTest::addColumn<QString>("accepted");

    QTest::newRow("given key") << 2 << "Model.wtml" << "" << "Model.wtml";
    QTest::newRow("empty key") << 2 << "" << "" << "";
    QTest::newRow("unknown key") << 2 << "gone.wtml" << "" << "";
    QTest::newRow("unknown key, then a page") << 2 << "gone.wtml" << "Other" << "5.wtml";
    // The dialog starts on a valid page, and the click then moves the selection to a folder. OK
    // must go by the folder and not by the key given at the start.
    QTest::newRow("folder") << 1 << "1.wpml" << "folder" << "";
}

void TestGenericWebPagePickerControl::okNeedsAPage()
{
    QFETCH(int, mode);
    QFETCH(QString, key);
    QFETCH(QString, click);
    QFETCH(QString, accepted);

    GenericWebPagePickerControl dialog(nullptr, mode, key);
    auto &ui = dialog.form();
    // An unknown key must leave the tree without a current item instead of falling back to some
    // other page.
    if (key == QLatin1String("gone.wtml"))
        QVERIFY(!ui.page_view->currentItem());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (!click.isEmpty()) {
        QTreeWidgetItem *item = PagePanel::item(ui.page_view, click);
        QVERIFY(item);
        QTest::mouseClick(ui.page_view->viewport(), Qt::LeftButton, {},
                          ui.page_view->visualItemRect(item).center());
    }
    QSignalSpy accepts(&dialog, &QDialog::accepted);
    // A disabled button ignores click(), so the test holds whether the dialog disables OK or
    // refuses it.
    ui.buttonBox->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(accepts.count(), accepted.isEmpty() ? 0 : 1);
    QCOMPARE(dialog.isVisible(), accepted.isEmpty());
    if (!accepted.isEmpty())
        QCOMPARE(dialog.selectedPageKey(), accepted);
}

void TestGenericWebPagePickerControl::doubleClick_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("accepted");

    QTest::newRow("page") << "Unfinished" << "3.wpml";
    // A double click on a folder must neither accept the dialog nor leave a key behind.
    QTest::newRow("folder") << "folder" << "";
}

void TestGenericWebPagePickerControl::doubleClick()
{
    QFETCH(QString, text);
    QFETCH(QString, accepted);

    GenericWebPagePickerControl dialog(nullptr, 1, QString());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy accepts(&dialog, &QDialog::accepted);
    doubleClickItem(dialog.form().page_view, text);
    QCOMPARE(accepts.count(), accepted.isEmpty() ? 0 : 1);
    // Checked for the folder too: the key has to be empty there.
    QCOMPARE(dialog.selectedPageKey(), accepted);
}

void TestGenericWebPagePickerControl::cancelAndEscapeReject()
{
    for (bool escape : {false, true}) {
        // A new dialog for each way of leaving, so the second round cannot pass on what the first
        // one left.
        GenericWebPagePickerControl dialog(nullptr, 2, QStringLiteral("Model.wtml"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QSignalSpy rejects(&dialog, &QDialog::rejected);
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.form().buttonBox->button(QDialogButtonBox::Cancel)->click();
        // This count is the real proof: the result of a new QDialog already equals Rejected,
        // before anything was pressed.
        QCOMPARE(rejects.count(), 1);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
    }
}

QV_TEST_MAIN(TestGenericWebPagePickerControl)
#include "tst_GenericWebPagePickerControl.moc"
