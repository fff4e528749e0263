/*
 * Checks the About dialog at two levels: the bare generated form, with its fixed geometry and
 * texts, and the finished UIAbout, which fills in the version, picks the banner and paints the
 * background. Version file, application name and language are read when the dialog is built, so
 * the tests set them before constructing it. cleanup() puts the file and the name back after each
 * test function and row, and the language is restored by a scope guard. Two tests also save
 * screenshots in the build folder.
 */
#include "webspaces/UIAbout.h"

#include "app/ProgramStartup.h"
#include "util/Translations.h"
#include "support/ModalAnswers.h"
#include "support/TempHome.h"

#include "ui_UIAbout.h"

#include <QtTest>

#include <QDialogButtonBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QSettings>

#include <memory>

namespace {

// The names are the object names set in the form. The result is null when no child of type W has
// that name, and the callers use it directly.
template<typename W = QWidget>
W *child(const QObject *parent, const char *name)
{
    return parent->findChild<W *>(QLatin1String(name));
}

// A relative path, so it depends on the current directory at the time of use.
const char versionFile[] = "datas/products/version_changes/tessaline3-version.xml";

// Builds a list with a single entry whose os is empty, which counts as valid here; version_data()
// swaps in another os to get an entry that must be passed over.
QByteArray versionList(const QByteArray &number)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tessaline_version>\n  <version_list>\n"
           "    <OBJECT>\n      <auto_notification val=\"0\"/>\n      <os val=\"\"/>\n      <number val=\""
           + number + "\"/>\n    </OBJECT>\n  </version_list>\n</tessaline_version>\n";
}

// Images of different formats compare as unequal even when they look alike, so both picture
// helpers convert to the same one.
QImage labelPicture(const QLabel *label)
{
    return label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A picture that can't be loaded stays null through the conversion, which is why banner() checks
// for that before comparing.
QImage resourcePicture(const QString &path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class TestUIAbout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void form();
    void version_data();
    void version();
    void banner_data();
    void banner();
    void whiteAboveTheButtonStrip_data();
    void whiteAboveTheButtonStrip();
    void frenchTexts();
    void everyWayOutRejects_data();
    void everyWayOutRejects();

private:
    std::unique_ptr<TempHome> home;
};

void TestUIAbout::initTestCase()
{
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    setApplicationIdentity();
}

void TestUIAbout::cleanup()
{
    // Lets the row without a version file start without the one written by the row before. If
    // there is no file, remove() just returns false.
    QFile::remove(QLatin1String(versionFile));
    // Undoes the application name that banner() changes.
    setApplicationIdentity();
}

void TestUIAbout::form()
{
    // An object name given beforehand must survive setupUi(), while a dialog without one, as
    // below, is named after the form.
    QDialog named;
    named.setObjectName(QStringLiteral("kept"));
    Ui::UIAbout keptForm;
    keptForm.setupUi(&named);
    QCOMPARE(named.objectName(), QStringLiteral("kept"));

    QDialog dialog;
    Ui::UIAbout form;
    form.setupUi(&dialog);
    QCOMPARE(dialog.objectName(), QStringLiteral("UIAbout"));
    QCOMPARE(dialog.size(), QSize(515, 364));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About"));
    // Without a layout the widgets keep their exact coordinates, so the positions below can be
    // compared literally.
    QVERIFY(!dialog.layout());
    QCOMPARE(form.dbbButtons->geometry(), QRect(170, 319, 341, 41));
    QCOMPARE(form.dbbButtons->standardButtons(), QDialogButtonBox::StandardButtons(QDialogButtonBox::Close));
    QCOMPARE(form.lLogo->geometry(), QRect(0, 0, 164, 314));
    QCOMPARE(form.lLogo->sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
    QCOMPARE(form.lLogo->sizePolicy().verticalPolicy(), QSizePolicy::Maximum);
    QCOMPARE(labelPicture(form.lLogo), resourcePicture(QStringLiteral(":/images/quorva_app_banner.png")));
    QCOMPARE(form.lLogo->pixmap().size(), QSize(164, 314));
    QCOMPARE(form.lVersion->geometry(), QRect(10, 320, 161, 31));
    // The bare form still shows the placeholder; UIAbout replaces it, as version() checks.
    QCOMPARE(form.lVersion->text(), QStringLiteral("Version : %1"));
    QCOMPARE(form.lVersion->styleSheet(), QStringLiteral("*{font-size:13px;font-weight:bold;}"));
    QVERIFY(form.lVersion->wordWrap());
    // The product name stands right of the banner, near the top.
    QCOMPARE(form.lLicense->styleSheet(), QStringLiteral("*{font-size:16px;font-weight:bold}"));
    QVERIFY(form.lLicense->x() >= form.lLogo->geometry().right());
    QVERIFY(form.lLicense->y() < 60);
    // Under it, what the program does and its copyright line, clear of each other and of the banner.
    QCOMPARE(form.lDescription->text(),
             QStringLiteral("Design web sites page by page on a free-form canvas and publish them by FTP."));
    QVERIFY(form.lDescription->wordWrap());
    QCOMPARE(form.lCopyright->text(), QStringLiteral("Copyright © Quorvastelle"));
    // Both labels have to lie between the banner and the dialog's right edge.
    for (const QLabel *label : { form.lDescription, form.lCopyright })
        QVERIFY(label->x() >= form.lLogo->geometry().right() && label->geometry().right() < dialog.width());
    QVERIFY(form.lLicense->geometry().bottom() < form.lDescription->y());
    QVERIFY(form.lDescription->geometry().bottom() < form.lCopyright->y());
    // Also keeps the point (400, 150), sampled as plain white in whiteAboveTheButtonStrip(), clear
    // of the labels.
    QVERIFY(form.lCopyright->geometry().bottom() < 150);
}

void TestUIAbout::version_data()
{
    QTest::addColumn<QByteArray>("record"); // empty: no version file
    QTest::addColumn<QString>("shown");
    QTest::newRow("installed") << versionList("3.1.12") << "Version : 3.1.12";
    QTest::newRow("no version file") << QByteArray() << "Version : 0.0.0";
    // An entry for some other os gives the same 0.0.0 as having no file at all.
    QTest::newRow("another platform's entry only")
        << versionList("3.1.12").replace("<os val=\"\"/>", "<os val=\"mac\"/>") << "Version : 0.0.0";
}

void TestUIAbout::version()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, shown);
    // Must happen before the dialog is built, since the label is checked straight after
    // construction.
    if (!record.isEmpty())
        writeFileBytes(QLatin1String(versionFile), record);
    UIAbout dialog(nullptr);
    QCOMPARE(child<QLabel>(&dialog, "lVersion")->text(), shown);
    QCOMPARE(child<QLabel>(&dialog, "lLicense")->text(), QStringLiteral("Quorvastelle"));
    // Equal minimum and maximum sizes keep the user from resizing the dialog.
    QCOMPARE(dialog.minimumSize(), QSize(515, 364));
    QCOMPARE(dialog.maximumSize(), QSize(515, 364));
}

void TestUIAbout::banner_data()
{
    QTest::addColumn<QString>("applicationName");
    QTest::addColumn<QString>("picture");
    QTest::newRow("ours") << QCoreApplication::applicationName() << ":/images/quorva_app_banner.png";
    // "tessaline" is found within the name and without regard to case, so "MyTESSALINE" also gets
    // the other picture.
    QTest::newRow("earlier name, any case") << "MyTESSALINE" << ":/images/app.png";
    QTest::newRow("earlier name") << "tessaline" << ":/images/app.png";
}

void TestUIAbout::banner()
{
    QFETCH(QString, applicationName);
    QFETCH(QString, picture);
    // Confirms that a row starts from the normal name, whatever name the previous one set.
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Quorvastelle"));
    QCoreApplication::setApplicationName(applicationName);
    UIAbout dialog(nullptr);
    const QImage expected = resourcePicture(picture);
    // Two null images are equal, so a missing resource would otherwise pass the comparison
    // unnoticed.
    QVERIFY(!expected.isNull());
    QCOMPARE(labelPicture(child<QLabel>(&dialog, "lLogo")), expected);
}

void TestUIAbout::whiteAboveTheButtonStrip_data()
{
    QTest::addColumn<QColor>("window");
    // Two window colours are needed: the upper part must stay white under both, while the strip
    // takes the palette's colour.
    QTest::newRow("light") << QColor(239, 239, 239);
    QTest::newRow("dark") << QColor(40, 44, 52);
}

void TestUIAbout::whiteAboveTheButtonStrip()
{
    QFETCH(QColor, window);
    UIAbout dialog(nullptr);
    QPalette palette = dialog.palette();
    palette.setColor(QPalette::Window, window);
    dialog.setPalette(palette);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QImage picture = dialog.grab().toImage();
    // The grab must have one pixel per unit, or the coordinates below would point elsewhere.
    QCOMPARE(picture.size(), QSize(515, 364));
    const QColor white(Qt::white);
    // Right of the banner and away from the labels, above the strip; then the strip itself.
    for (const QPoint &p : { QPoint(400, 150), QPoint(510, 5), QPoint(200, 300), QPoint(400, 313) })
        QCOMPARE(picture.pixelColor(p), white);
    // The strip starts at row 314, just under the 314-pixel banner: (400, 313) is still white and
    // (2, 314) already has the window colour. The points also avoid the button box, which starts
    // at (170, 319).
    for (const QPoint &p : { QPoint(2, 314), QPoint(5, 362), QPoint(168, 316), QPoint(512, 318) })
        QCOMPARE(picture.pixelColor(p), window);
    // One screenshot is enough, so the dark row saves none.
    if (window == QColor(239, 239, 239)) {
        QDir().mkpath(QStringLiteral(QV_BUILD_DIR "/screenshots"));
        QVERIFY(picture.save(QStringLiteral(QV_BUILD_DIR "/screenshots/about.png")));
    }
}

void TestUIAbout::frenchTexts()
{
    QVERIFY(Translations::loadTranslations(QStringLiteral(QV_BUILD_DIR "/datas/languages/app_"),
                                           {QStringLiteral("fr")}));
    QVERIFY(Translations::setCurrentLanguage(QStringLiteral("fr")));
    // A failed check returns from the function at once; the guard still switches back to English
    // for the tests that follow.
    auto restore = qScopeGuard([] { Translations::setCurrentLanguage(QStringLiteral("en")); });
    // Built after the switch, so that its texts are taken from the French translation.
    UIAbout dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QString::fromUtf8("À propos"));
    QCOMPARE(child<QLabel>(&dialog, "lDescription")->text(),
             QStringLiteral("Concevez des sites web page par page sur une surface libre et publiez-les par FTP."));
    QCOMPARE(child<QLabel>(&dialog, "lCopyright")->text(), QString::fromUtf8("Copyright © Quorvastelle"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QDir().mkpath(QStringLiteral(QV_BUILD_DIR "/screenshots"));
    QVERIFY(dialog.grab().save(QStringLiteral(QV_BUILD_DIR "/screenshots/about_fr.png")));
}

void TestUIAbout::everyWayOutRejects_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Close") << "close button";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("window") << "window";
}

void TestUIAbout::everyWayOutRejects()
{
    QFETCH(QString, way);
    UIAbout dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Attached while the dialog is open, so it counts just the signals of the way out under test.
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    if (way == QLatin1String("close button"))
        child<QDialogButtonBox>(&dialog, "dbbButtons")->button(QDialogButtonBox::Close)->click();
    else if (way == QLatin1String("escape"))
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        dialog.close();
    // Exactly one signal: closing the window also ends in a single rejection, the same as the
    // button and the Escape key.
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
}

QV_TEST_MAIN(TestUIAbout)
#include "tst_UIAbout.moc"
