#include "app/ApplicationSettings.h"
#include "app/MainWindow.h"
#include "app/ProgramStartup.h"
#include "app/ProjectLoaderDialog.h"
#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygTessalineView.h"
#include "canvas/WysiwygVrenkScene.h"
#include "model/ProjectGeneralSettings.h"
#include "model/WebLibraries.h"
#include "model/WebProject.h"
#include "shop/MarketOptions.h"
#include "shop/UIMarketOptions.h"
#include "shop/VrenkDataMarketPlace.h"
#include "shop/VrenkLanguageDataMarketPlace.h"
#include "shop/VrenkModuleMarketPlace.h"
#include "util/FileSystemUtil.h"
#include "webspaces/WebSiteChooserDlg.h"
#include "widgets/StylizedMessageBox.h"

#include "support/FtpPublication.h"
#include "support/HandOff.h"
#include "support/InsertionFixture.h"
#include "support/ModalAnswers.h"
#include "support/PaintedText.h"
#include "support/ProcessWait.h"
#include "support/XvfbServer.h"
#include "support/XwdImage.h"

#include "ui_MainWindowClass.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

const QList<QColor> kPictureColours{QColor(220, 30, 30), QColor(30, 180, 40), QColor(30, 60, 220)};

const QString kUser = QStringLiteral("shops");

// The one site of the web space, emptied, with the content of a folder when one is given.
bool resetSite(const QString &content = QString())
{
    const QString site = siteFolder(kUser, 1);
    if (!QDir(site).removeRecursively() || !QDir().mkpath(site))
        return false;
    if (!content.isEmpty())
        FileSystemUtil::copyDirectory(content, site, QString());
    return true;
}

// Where each place of the editor shows the open site's shop currency: the prices of the shop on
// the canvas (its four sample products cost nothing), the shop options dialog, and the script of
// the site-wide settings once the site is published into a folder.
struct ShownCurrency
{
    QString canvas;
    QString dialog;
    QString published;
};

ShownCurrency shownCurrency(MainWindow *window, const QString &publicationFolder)
{
    ShownCurrency shown;
    WysiwygComponent *item = InsertionFixture::componentOf<VrenkDataMarketPlace>(window->getView()->getSiteScene());
    if (auto *module = item ? qobject_cast<VrenkModuleMarketPlace *>(item->getModule()) : nullptr) {
        PaintedText device(420, 320);
        QPainter painter(&device);
        module->paint(&painter);
        painter.end();
        const QStringList prices = device.texts.filter(QRegularExpression(QStringLiteral("^0\\.00 ")));
        shown.canvas = prices.size() == 4 && prices.count(prices.first()) == 4 ? prices.first() : prices.join(',');
    }
    {
        UIMarketOptions dialog(window->getView());
        shown.dialog = dialog.findChild<QComboBox *>(QStringLiteral("cbUsedCurrency"))->currentData().toString();
    }

    // As the main window publishes: the site's signals held and no current project meanwhile. Any
    // site-wide change writes the settings again; touching them asks for it without one.
    WebProject *project = WebProject::currentProject();
    ProjectGeneralSettings settings = project->generalSettings();
    settings.setHasWebRenderingFlash(false);
    project->setGeneralSettings(settings);
    project->webLibraries()->update();
    project->siteGlobalSettings()->touch();
    PublicationRequest request;
    request.project = project;
    request.WorkPath = project->projectContext().distantPath();
    project->blockSignals(true);
    WebProject::setCurrentProject(nullptr);
    QString error;
    const bool published = publishRequest(request, localFolderSettings(publicationFolder), &error);
    WebProject::setCurrentProject(project);
    project->blockSignals(false);
    QFile script(publicationFolder + QStringLiteral("kx_site_global_settings.js"));
    if (!published)
        shown.published = QStringLiteral("not published: ") + error;
    else if (script.open(QIODevice::ReadOnly)) {
        const QRegularExpressionMatch code =
            QRegularExpression(QStringLiteral("currency_code:'([^']*)'")).match(QString::fromUtf8(script.readAll()));
        shown.published = code.hasMatch() ? code.captured(1) : QStringLiteral("no currency code");
    }
    return shown;
}

// The editor started as the program starts in that interface language.
std::unique_ptr<MainWindow> startIn(const QString &language)
{
    ApplicationSettings::instance()->setApplicationLanguage(language);
    installInterfaceLanguage();
    return InsertionFixture::startWindow(language);
}

// What the site's own settings file names as its currency; "-" without a file.
QString storedCurrency()
{
    const QString path = siteFolder(kUser, 1) + QStringLiteral("market_settings.xml");
    MarketOptions stored;
    return stored.loadFromFile(path, QStringLiteral("MarketOptions")) ? stored.currency_code : QStringLiteral("-");
}

} // namespace

#define QV_COMPARE_SHOWN(window, folder, code)                                                              \
    do {                                                                                                  \
        const ShownCurrency shown = shownCurrency((window), (folder));                                    \
        QCOMPARE(shown.canvas, QStringLiteral("0.00 ") + MarketOptions::currencySymbol(code));            \
        QCOMPARE(shown.dialog, QString(code));                                                            \
        QCOMPARE(shown.published, QString(code));                                                         \
    } while (false)

// The shop offered by the main window's insertion entry, in English and in French, the editor on
// a real X screen showing a shop with its thumbnails, and the shop's currency staying the site's
// whatever the interface language.
class TestMarketPlaceInsertion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void insertion_data();
    void insertion();
    void editorScreenshot();
    // Run by editorScreenshot in a child process on the virtual screen; skipped otherwise.
    void showShopOnScreen();
    void currencyAcrossLanguages_data();
    void currencyAcrossLanguages();
    void newSiteCurrency_data();
    void newSiteCurrency();

private:
    InsertionFixture fixture;
    // A site with a shop on its home page whose shop options were never saved.
    QTemporaryDir shopSite;
    bool shopSiteMade = false;
};

void TestMarketPlaceInsertion::initTestCase()
{
    QVERIFY(fixture.setUp(QStringLiteral("shops")));
}

void TestMarketPlaceInsertion::cleanupTestCase()
{
    fixture.tearDown();
}

void TestMarketPlaceInsertion::insertion_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("product");
    QTest::newRow("English") << "en" << "Shop" << "Shop properties" << "New product %1";
    QTest::newRow("French") << "fr" << "Boutique" << "Propri\u00e9t\u00e9s de la boutique" << "Nouvel article %1";
}

void TestMarketPlaceInsertion::insertion()
{
    if (qEnvironmentVariableIsSet("QV_SHOP_SCREEN"))
        QSKIP("the child process only shows the shop");
    QFETCH(QString, language);
    QFETCH(QString, entry);
    QFETCH(QString, title);
    QFETCH(QString, product);
    const std::unique_ptr<MainWindow> window = InsertionFixture::startWindow(language);
    QVERIFY(window);
    MarketOptions::instance()->setCurrencyCode(QStringLiteral("USD"));

    QAction *insert = window->getActionRegistry().getAction(QStringLiteral("VrenkDataMarketPlace"));
    QVERIFY(insert);
    QVERIFY(insert->isEnabled());
    QCOMPARE(insert->text(), entry);
    WysiwygVrenkScene *scene = window->getView()->getSiteScene();
    const int before = scene->components.size();
    insert->trigger();
    QCOMPARE(scene->components.size(), before + 1);
    QCOMPARE(scene->undoStack.undoText(), insert->toolTip());
    WysiwygComponent *item = InsertionFixture::componentOf<VrenkDataMarketPlace>(scene);
    QVERIFY(item);
    auto *shop = dynamic_cast<VrenkDataMarketPlace *>(item->getComponentData());
    QCOMPARE(shop->geometry.size, QSize(420, 320));
    auto *module = qobject_cast<VrenkModuleMarketPlace *>(item->getModule());
    QVERIFY(module);
    QCOMPARE(module->getInspectorTitle(), title);
    QCOMPARE(module->getInspectorNames(),
             QStringList({QStringLiteral("InspectorMarketPlace_general"), QStringLiteral("InspectorMarketPlace_design"),
                          QStringLiteral("InspectorBackground"), QStringLiteral("InspectorGeometry")}));

    // Four sample products, titled in the language being edited only.
    QCOMPARE(shop->market_items.size(), 4);
    const QString current = module->getCurrentLangCode();
    VrenkLanguageDataMarketPlace *texts = shop->languageData(current, false);
    QVERIFY(texts);
    QCOMPARE(texts->items.size(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(texts->items.at(i).title, product.arg(i + 1));
    for (const QString &code : {QString(), QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("de")}) {
        if (code == current)
            continue;
        VrenkLanguageDataMarketPlace *other = shop->languageData(code, false);
        QVERIFY2(!other || other->items.isEmpty(), qPrintable(code));
    }

    PaintedText device(420, 320);
    QPainter painter(&device);
    module->paint(&painter);
    painter.end();
    QCOMPARE(device.texts.count(QStringLiteral("0.00 $")), 4);
    QCOMPARE(device.texts.count(VrenkLanguageDataMarketPlace::unavailableLabel(QString())), 0);
    window->retranslateApplication(QStringLiteral("en"));
    window->close();
}

void TestMarketPlaceInsertion::showShopOnScreen()
{
    const QString handshake = qEnvironmentVariable("QV_SHOP_SCREEN");
    if (handshake.isEmpty())
        QSKIP("run by editorScreenshot on the virtual screen");
    const std::unique_ptr<MainWindow> window = InsertionFixture::startWindow(QStringLiteral("en"));
    QVERIFY(window);
    window->showMaximized();
    MarketOptions::instance()->setCurrencyCode(QStringLiteral("USD"));
    QAction *insert = window->getActionRegistry().getAction(QStringLiteral("VrenkDataMarketPlace"));
    insert->trigger();
    WysiwygVrenkScene *scene = window->getView()->getSiteScene();
    WysiwygComponent *item = InsertionFixture::componentOf<VrenkDataMarketPlace>(scene);
    QVERIFY(item);

    // Pictures for the first three sample products; the fourth keeps its placeholder.
    const QString images = WebProject::currentProject()->projectContext().imagesPath();
    QVERIFY(QDir().mkpath(images));
    auto *shop = dynamic_cast<VrenkDataMarketPlace *>(item->getComponentData());
    VrenkDataMarketPlace edited;
    edited.fromString(shop->toString(QStringLiteral("dump"), true), QStringLiteral("dump"));
    for (int i = 0; i < kPictureColours.size(); ++i) {
        QImage picture(160, 120, QImage::Format_RGB32);
        picture.fill(kPictureColours.at(i));
        const QString name = QStringLiteral("product%1.png").arg(i);
        QVERIFY(picture.save(images + name, "PNG"));
        edited.market_items.items[i].img.setRef(name);
        edited.market_items.items[i].price = 12.5 * (i + 1);
    }
    scene->registerPropertyChange({item}, {edited.toString(QStringLiteral("dump"), true)});
    auto *module = qobject_cast<VrenkModuleMarketPlace *>(item->getModule());
    QTRY_VERIFY_WITH_TIMEOUT(module->productImages.size() == kPictureColours.size(), 10000);
    scene->clearSelection();
    window->getView()->centerOn(item);
    QTest::qWait(500);

    // Tells the parent where the shop lies on the screen, then waits for its picture.
    const QRect onScreen(window->getView()->viewport()->mapToGlobal(
                             window->getView()->mapFromScene(item->mapToScene(QPointF(0, 0)))),
                         shop->geometry.size);
    QVERIFY(QvTest::handOff(handshake + QStringLiteral("/ready"),
                            QStringLiteral("%1 %2 %3 %4").arg(onScreen.x()).arg(onScreen.y()).arg(onScreen.width()).arg(onScreen.height()).toLatin1()));
    QVERIFY(QvTest::waitForHandOff(handshake + QStringLiteral("/done")));
    window->close();
}

void TestMarketPlaceInsertion::editorScreenshot()
{
    if (qEnvironmentVariableIsSet("QV_SHOP_SCREEN"))
        QSKIP("the child process only shows the shop");
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString xwd = QStandardPaths::findExecutable(QStringLiteral("xwd"));
    if (xvfb.isEmpty() || xwd.isEmpty())
        QSKIP("Xvfb or xwd is not installed");

    XvfbServer server;
    QVERIFY(server.start(QStringLiteral("1280x1024x24")));
    const QString name = server.name();

    QTemporaryDir handshake;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), name);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QV_SHOP_SCREEN"), handshake.path());
    QProcess editor;
    editor.setProcessEnvironment(environment);
    editor.setProcessChannelMode(QProcess::ForwardedChannels);
    QvTest::startHelper(editor, QCoreApplication::applicationFilePath(), {QStringLiteral("showShopOnScreen")});
    QVERIFY(QvTest::waitForStart(editor));
    const auto stopEditor = qScopeGuard([&] {
        QvTest::handOff(handshake.path() + QStringLiteral("/done"));
        QvTest::waitForProcess(editor);
    });
    const std::optional<QByteArray> ready = QvTest::waitForHandOff(handshake.path() + QStringLiteral("/ready"), &editor);
    QVERIFY2(ready, "the editor ended before it showed the shop");
    const QList<QByteArray> numbers = ready->split(' ');
    QCOMPARE(numbers.size(), 4);
    const QRect shopRect(numbers.at(0).toInt(), numbers.at(1).toInt(), numbers.at(2).toInt(), numbers.at(3).toInt());

    QProcess dump;
    dump.setProcessEnvironment(environment);
    QvTest::startHelper(dump, xwd, {QStringLiteral("-root"), QStringLiteral("-silent"), QStringLiteral("-display"), name});
    QVERIFY(QvTest::waitForProcess(dump));
    const QImage shot = readXwd(dump.readAllStandardOutput());
    QVERIFY(!shot.isNull());
    shot.save(QStringLiteral(QV_BUILD_DIR "/tests/shop_editor_screenshot.png"));

    // The thumbnails of the three pictures and the placeholder of the product without one.
    const QRect area = shopRect & shot.rect();
    QVERIFY(!area.isEmpty());
    QSet<int> seen;
    int placeholder = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = shot.pixel(x, y);
            placeholder += pixel == qRgb(0xee, 0xee, 0xee);
            for (int i = 0; i < kPictureColours.size(); ++i)
                if (pixel == kPictureColours.at(i).rgb())
                    seen.insert(i);
        }
    QCOMPARE(seen.size(), kPictureColours.size());
    QVERIFY(placeholder > 100);
}

void TestMarketPlaceInsertion::currencyAcrossLanguages_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QStringList>("switches");
    QTest::addColumn<QString>("code");
    QTest::newRow("English, then Spanish") << "en" << QStringList{"es"} << "USD";
    QTest::newRow("English, then Spanish, French and back") << "en" << QStringList{"es", "fr", "en"} << "USD";
    QTest::newRow("French, then English and Spanish") << "fr" << QStringList{"en", "es"} << "EUR";
}

// A site whose shop options were never saved keeps the currency it first showed, on the canvas,
// in the shop options and in the published site, whatever the interface language later, and
// after the editor starts again in another one.
void TestMarketPlaceInsertion::currencyAcrossLanguages()
{
    QFETCH(QString, first);
    QFETCH(QStringList, switches);
    QFETCH(QString, code);
    const QString site = siteFolder(kUser, 1);
    if (!shopSiteMade) {
        QVERIFY(resetSite(QStringLiteral(QV_SOURCE_DIR "/tests/app/data/loader_site/")));
        const std::unique_ptr<MainWindow> window = startIn(QStringLiteral("en"));
        QVERIFY(window);
        window->getActionRegistry().getAction(QStringLiteral("VrenkDataMarketPlace"))->trigger();
        window->getForm()->actionSave_page->trigger();
        QVERIFY(WebProject::currentProject()->saveProject());
        window->close();
        // As the program left such a site before it kept the currency in the shop options.
        QVERIFY(QFile::remove(site + QStringLiteral("market_settings.xml")));
        FileSystemUtil::copyDirectory(site, shopSite.path() + QLatin1Char('/'), QString());
        shopSiteMade = true;
    }
    QVERIFY(resetSite(shopSite.path() + QLatin1Char('/')));
    QCOMPARE(storedCurrency(), QStringLiteral("-"));
    QTemporaryDir online;
    const QString folder = online.path() + QLatin1Char('/');

    std::unique_ptr<MainWindow> window = startIn(first);
    QVERIFY(window);
    QV_COMPARE_SHOWN(window.get(), folder, code);
    QCOMPARE(storedCurrency(), code);
    for (const QString &language : switches) {
        window->retranslateApplication(language);
        QV_COMPARE_SHOWN(window.get(), folder, code);
    }
    window->close();
    window.reset();

    // The settings file alone tells now: nothing of the publication is left to go by.
    QVERIFY(QDir(site + QStringLiteral("$distant")).removeRecursively());
    const QString other = code == QLatin1String("EUR") ? QStringLiteral("en") : QStringLiteral("fr");
    window = startIn(other);
    QVERIFY(window);
    QV_COMPARE_SHOWN(window.get(), folder, code);
    window->retranslateApplication(QStringLiteral("en"));
    window->close();
}

void TestMarketPlaceInsertion::newSiteCurrency_data()
{
    QTest::addColumn<QString>("slotCurrency");
    QTest::addColumn<QString>("code");
    QTest::newRow("slot without shop options") << "" << "EUR";
    QTest::newRow("slot with the replaced site's shop options") << "CHF" << "CHF";
}

// A new site made in a French interface starts in euros, unless the shop options it keeps from
// the site it replaces name a currency, and keeps it once the interface is English again.
void TestMarketPlaceInsertion::newSiteCurrency()
{
    QFETCH(QString, slotCurrency);
    QFETCH(QString, code);
    const QString site = siteFolder(kUser, 1);
    QVERIFY(resetSite(QStringLiteral(QV_SOURCE_DIR "/tests/app/data/loader_site/")));
    if (!slotCurrency.isEmpty()) {
        MarketOptions options;
        options.currency_code = slotCurrency;
        QVERIFY(options.saveToFile(site + QStringLiteral("market_settings.xml"), QStringLiteral("MarketOptions")));
    }
    QTemporaryDir online;
    const QString folder = online.path() + QLatin1Char('/');

    // The site it replaces was opened in English, and has no shop.
    const std::unique_ptr<MainWindow> window = startIn(QStringLiteral("en"));
    QVERIFY(window);
    QCOMPARE(storedCurrency(), slotCurrency.isEmpty() ? QStringLiteral("-") : slotCurrency);
    window->retranslateApplication(QStringLiteral("fr"));
    {
        // The empty library site, and Yes to replacing the open one.
        ModalAnswers answers(
            [](QDialog *dialog) -> int {
                if (auto *chooser = qobject_cast<WebSiteChooserDlg *>(dialog)) {
                    static_cast<QDialog *>(chooser)->accept();
                    return chooser->result();
                }
                if (auto *loader = qobject_cast<ProjectLoaderDialog *>(dialog))
                    return loader->exec();
                if (auto *box = qobject_cast<StylizedMessageBox *>(dialog))
                    box->buttonBox()->button(QDialogButtonBox::Yes)->click();
                return 0;
            },
            [](QMenu *, const QPoint &) -> QAction * { return nullptr; });
        window->newProject();
    }
    QVERIFY(!QFileInfo::exists(site + QStringLiteral("web_pages/Home.wpml")));
    QCOMPARE(storedCurrency(), code);
    window->getActionRegistry().getAction(QStringLiteral("VrenkDataMarketPlace"))->trigger();
    QV_COMPARE_SHOWN(window.get(), folder, code);
    window->retranslateApplication(QStringLiteral("en"));
    QV_COMPARE_SHOWN(window.get(), folder, code);
    QCOMPARE(storedCurrency(), code);
    window->close();
}

QV_TEST_MAIN(TestMarketPlaceInsertion)
#include "tst_MarketPlaceInsertion.moc"
