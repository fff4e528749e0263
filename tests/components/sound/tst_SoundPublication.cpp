/*
 * Takes one sound from a new page to the published site in a single pass: the page is saved and
 * reopened, then published, and the files that arrive are compared with what was set at the start.
 * The members get values other than their defaults, so that one lost on the way shows in the page.
 */
#include "support/ComponentFixture.h"

#include "components/sound/VrenkDataSound.h"

#include <QtTest>

// A page with a sound saved, read again, generated and published to the FTP test server.
class TestSoundPublication : public QObject
{
    Q_OBJECT

private slots:
    void saveReopenPublish();
};

void TestSoundPublication::saveReopenPublish()
{
    ComponentSite site(1);
    QVERIFY(site.publishable());
    // The length is given because the text holds zero bytes: without it QByteArray would stop at
    // the first one and keep only five bytes.
    const QByteArray song("RIFF\x04\0\0\0WAVE not really a sound", 30);
    QVERIFY(site.addProjectFile(QStringLiteral("song.wav"), song, QStringLiteral("m1")));

    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    auto *sound = new VrenkDataSound;
    sound->unid = QStringLiteral("s1");
    sound->geometry.pos = QPoint(20, 30);
    sound->geometry.size = QSize(290, 25);
    sound->data.file.setLinkType(4);
    // The name has to match the one given to addProjectFile above.
    sound->data.file.setUrl(QStringLiteral("song.wav"));
    sound->data.option_loop = true;
    sound->data.default_volume = 55;
    sound->data.navbar_graphic.nav_display_vol_control = false;
    home->components().append(sound);
    QString error;
    QVERIFY2(site.saveAndReopen(home, &error), qPrintable(error));

    QVERIFY2(site.publish(&error), qPrintable(error));

    const QString root = site.publishedRoot();
    const QStringList published = filesUnder(root);
    QVERIFY2(published.contains(QStringLiteral("index.html")), qPrintable(published.join(QLatin1Char(','))));
    const QByteArray page = fileBytes(root + QStringLiteral("index.html"));
    // The unid "s1" ends both ids, kx-id-s1 here and flash-comp-s1 below. The inner box is one
    // pixel larger each way than the sound: 290 x 25 gives 291 x 26.
    QVERIFY2(page.contains("<div id=\"kx-id-s1\""), page.constData());
    // The page file ends its lines with CR LF.
    QVERIFY2(page.contains("<div style='width:291px;height:26px' id='flash-comp-s1'></div>\r\n"), page.constData());
    // Autoplay was left off, so the options hold the loop alone, with its closing comma.
    QVERIFY2(page.contains("so.addVariable(\"vrenk_url\",\"tessaline_files/song.wav\");\r\n"
                           "so.addVariable(\"vrenk_options\",\"loop_play=1,\");\r\n"
                           "so.addVariable(\"default_volume\",\"55\");\r\n"),
             page.constData());
    // The bar's height is that of the component, 25.
    QVERIFY(page.contains(",nav_display_vol_control=0,navbar_height=25,\");\r\n"));
    // The sound travels with the page, in the site's files folder.
    QVERIFY2(published.contains(QStringLiteral("tessaline_files/song.wav")), qPrintable(published.join(QLatin1Char(','))));
    // Compared byte for byte, zero bytes included.
    QCOMPARE(fileBytes(root + QStringLiteral("tessaline_files/song.wav")), song);
}

QV_TEST_MAIN(TestSoundPublication)
#include "tst_SoundPublication.moc"
