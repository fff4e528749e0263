/*
 * Builds a page holding one video of each kind, takes it through saving, reading back and
 * publishing, then inspects the files that arrived at the published root. Every step needs the one
 * before it: the clip joins the project before a component refers to it, and the page is complete
 * before it is saved. After that the test looks only at published files, not at the objects it
 * created.
 */
#include "support/ComponentFixture.h"

#include "components/video/VrenkDataVideo.h"
#include "generation/GeneratorSettings.h"

#include <QtTest>

// A page with an online video and a video file saved, read again, generated and published to
// the FTP test server.
class TestVideoPublication : public QObject
{
    Q_OBJECT

private slots:
    void saveReopenPublish();
};

void TestVideoPublication::saveReopenPublish()
{
    ComponentSite site(1);
    QVERIFY(site.publishable());
    // The length is given because the data contains zero bytes; without it the array would end at
    // the first one, after five bytes.
    const QByteArray clip("FLV\x01\x05\0\0\0\x09 not really a video", 27);
    QVERIFY(site.addProjectFile(QStringLiteral("clip.flv"), clip, QStringLiteral("m1")));

    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    auto *online = new VrenkDataVideo;
    online->unid = QStringLiteral("v1");
    online->geometry.pos = QPoint(20, 30);
    online->geometry.size = QSize(260, 220);
    // The part between /video/ and the next slash is the identifier. Here that is k9, so the
    // published player must point to /swf/k9 and the title is dropped.
    online->data.online_code = GeneratorSettings::onlineVideoServer(1) + QStringLiteral("/video/k9/a-title");
    home->components().append(online);
    auto *file = new VrenkDataVideo;
    file->unid = QStringLiteral("v2");
    file->geometry.pos = QPoint(300, 30);
    file->geometry.size = QSize(320, 240);
    file->data.type = 1;
    file->data.file.setLinkType(4);
    file->data.file.setUrl(QStringLiteral("clip.flv"));
    // Looping stays off, so the published options hold the autoplay entry alone.
    file->data.option_autoplay = true;
    file->data.default_volume = 55;
    home->components().append(file);
    QString error;
    QVERIFY2(site.saveAndReopen(home, &error), qPrintable(error));

    QVERIFY2(site.publish(&error), qPrintable(error));

    const QString root = site.publishedRoot();
    const QStringList published = filesUnder(root);
    QVERIFY2(published.contains(QStringLiteral("index.html")), qPrintable(published.join(QLatin1Char(','))));
    const QByteArray page = fileBytes(root + QStringLiteral("index.html"));
    // The page file ends its lines with CR LF.
    const QByteArray player = (GeneratorSettings::onlineVideoServer(1) + QStringLiteral("/swf/k9")).toUtf8();
    QVERIFY2(page.contains("<param name='movie' value='" + player + "'>"), page.constData());
    // The div is one pixel larger than the component in both directions: 320 x 240 becomes 321 x
    // 241.
    QVERIFY2(page.contains("<div style='width:321px;height:241px' id='flash-comp-v2'></div>\r\n"), page.constData());
    QVERIFY2(page.contains("so.addVariable(\"kx_single_obj\",\"video\");\r\n"), page.constData());
    // The three calls are searched as one block, so their order and the absence of lines between
    // them are checked too. The address carries the published folder, although the component
    // stores just clip.flv.
    QVERIFY2(page.contains("so.addVariable(\"vrenk_url\",\"tessaline_files/clip.flv\");\r\n"
                           "so.addVariable(\"vrenk_options\",\"auto_startup=1,\");\r\n"
                           "so.addVariable(\"default_volume\",\"55\");\r\n"),
             page.constData());
    // The video travels with the page, in the site's files folder.
    QVERIFY2(published.contains(QStringLiteral("tessaline_files/clip.flv")), qPrintable(published.join(QLatin1Char(','))));
    // Comparing the bytes shows that the clip arrives unchanged, its zero bytes included.
    QCOMPARE(fileBytes(root + QStringLiteral("tessaline_files/clip.flv")), clip);
}

QV_TEST_MAIN(TestVideoPublication)
#include "tst_VideoPublication.moc"
