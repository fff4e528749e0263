// The forms of the windows answered here, generated for this test too.
#include "ui_MainWindowClass.h"
#include "ui_WebSitePropertiesDlg.h"

#include "app/MainWindow.h"
#include "canvas/WysiwygTessalineView.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "properties/PreviewPagesWidget.h"
#include "properties/WebPageSelectorControl.h"
#include "properties/WebSitePropertiesDlg.h"
#include "resources/ResourcesPagesTreeView.h"
#include "widgets/StylizedMessageBox.h"

#include "support/MainWindowFixture.h"
#include "support/MainWindowAnswers.h"
#include "support/ModalAnswers.h"
#include "support/TempHome.h"

#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QString kOther = QStringLiteral("1.wpml");

// The loader fixture cut down to two pages: the home page and one other.
bool makeTwoPageSite(const QString &folder)
{
    copyFixtureSite(folder);
    return QFile::remove(folder + QStringLiteral("web_pages/2.wpml"));
}

// The key of the page the editor shows.
QString shownPage(MainWindow *window)
{
    WebPageData *page = window->getView()->currentPage();
    WebProject *project = WebProject::currentProject();
    return page && project ? project->currentPageName() : QString();
}

} // namespace

class tst_MainWindowPagePanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void oneClickOpensThePage_data();
    void oneClickOpensThePage();

private:
    std::unique_ptr<TempHome> temp;
    std::unique_ptr<ModalAnswers> handler;
    std::unique_ptr<MainWindow> window;
    std::function<int(QDialog *)> answer;
    QString user;
    int spaces = 0;
};

void tst_MainWindowPagePanel::initTestCase()
{
    temp = std::make_unique<TempHome>();
    QVERIFY(temp->isValid());
    prepareMainWindowProgram();
}

void tst_MainWindowPagePanel::init()
{
    answer = nullptr;
    user.clear();
    handler = mainWindowAnswers(user, answer);
}

void tst_MainWindowPagePanel::cleanup()
{
    window.reset();
    handler.reset();
    WebProject::setCurrentProject(nullptr);
}

void tst_MainWindowPagePanel::oneClickOpensThePage_data()
{
    QTest::addColumn<QString>("start");
    QTest::newRow("just opened") << QStringLiteral("opened");
    QTest::newRow("after Site properties OK") << QStringLiteral("properties");
    QTest::newRow("after a page was added") << QStringLiteral("added");
}

// Whatever happened before, one click on a page in the tree opens it: the canvas and the
// thumbnails show the page the tree has selected.
void tst_MainWindowPagePanel::oneClickOpensThePage()
{
    QFETCH(QString, start);
    user = QStringLiteral("space%1").arg(++spaces);
    makeWebSpace(user, 1);
    const QString site = siteFolder(user, 1);
    QVERIFY(makeTwoPageSite(site));
    window = std::make_unique<MainWindow>();
    window->show();
    QTRY_VERIFY_WITH_TIMEOUT(window->getView()->currentPage() != nullptr, 10000);
    WebPageSelectorControl *panel = window->getPagePanel();
    ResourcesPagesTreeView *tree = panel->getPagesTree();
    PreviewPagesWidget *strip = panel->getPreviewWidget();
    QTRY_COMPARE(strip->selectedKeys(), QStringList{kHome});

    QString from = kHome;
    QString to = kOther;
    if (start == QLatin1String("properties")) {
        answer = [](QDialog *dialog) {
            auto *properties = qobject_cast<WebSitePropertiesDlg *>(dialog);
            if (!properties)
                return int(QDialog::Rejected);
            properties->form().buttonBox->button(QDialogButtonBox::Ok)->click();
            return properties->result();
        };
        window->getForm()->actionSite_properties->trigger();
    } else if (start == QLatin1String("added")) {
        panel->newPageAction()->trigger();
        QTRY_VERIFY(shownPage(window.get()) != kHome);
        from = shownPage(window.get());
        to = kHome;
    }
    QTRY_COMPARE(shownPage(window.get()), from);
    QTRY_COMPARE(strip->selectedKeys(), QStringList{from});

    VirtualTreeViewItem *target = tree->findItem(to);
    QVERIFY(target);
    tree->scrollToItem(target);
    const QRect place = tree->visualItemRect(target);
    QVERIFY(!place.isEmpty());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
    QTRY_COMPARE(shownPage(window.get()), to);
    QCOMPARE(static_cast<VirtualTreeViewItem *>(tree->currentItem())->key(), to);
    QTRY_COMPARE(strip->selectedKeys(), QStringList{to});
    QCOMPARE(tree->selectedKeys(), QStringList{to});
}

QV_TEST_MAIN(tst_MainWindowPagePanel)
#include "tst_MainWindowPagePanel.moc"
