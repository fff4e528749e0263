/*
 * Takes one page with a Flash movie from project to server: the movie file is added, the page is
 * built, saved, reopened and published, and the published files are compared with what went in.
 * Because the page is read back before it is published, the movie's properties have to survive
 * saving to show up in the output.
 */
#include "support/ComponentFixture.h"

#include "components/flash/VrenkDataFlash.h"

#include <QtTest>

// A page with a Flash movie saved, read again, generated and published to the FTP test server.
class TestFlashPublication : public QObject
{
    Q_OBJECT

private slots:
    void saveReopenPublish();
};

void TestFlashPublication::saveReopenPublish()
{
    ComponentSite site(1);
    QVERIFY(site.publishable());
    // The length of 24 covers the 23 written bytes and the literal's closing null, so the last
    // comparison also covers bytes that are not text.
    const QByteArray movie("FWS\x08 not really a movie", 24);
    QVERIFY(site.addProjectFile(QStringLiteral("intro.swf"), movie, QStringLiteral("m1")));

    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    auto *flash = new VrenkDataFlash;
    flash->unid = QStringLiteral("f1");
    flash->geometry.pos = QPoint(20, 30);
    flash->geometry.size = QSize(320, 240);
    flash->comp_desc = QStringLiteral("Intro");
    flash->file.setLinkType(4);
    flash->file.setUrl(QStringLiteral("intro.swf"));
    // The ampersand is there to be escaped: the published script must hold 2 &#38; 3.
    flash->flash_vars.append(FlashVariable(QStringLiteral("chapter"), QStringLiteral("2 & 3")));
    flash->use_fullscreen = true;
    home->components().append(flash);
    QString error;
    QVERIFY2(site.saveAndReopen(home, &error), qPrintable(error));

    QVERIFY2(site.publish(&error), qPrintable(error));

    const QString root = site.publishedRoot();
    const QStringList published = filesUnder(root);
    QVERIFY2(published.contains(QStringLiteral("index.html")), qPrintable(published.join(QLatin1Char(','))));
    const QByteArray page = fileBytes(root + QStringLiteral("index.html"));
    QVERIFY2(page.contains("<div id=\"kx-id-f1\""), page.constData());
    // The page file ends its lines with CR LF.
    QVERIFY2(page.contains("var so = new SWFObject(\"tessaline_files/intro.swf\", \"\", \"100%\", \"100%\", \"8\", \"\");\r\n"
                           "so.addVariable(\"chapter\",\"2 &#38; 3\");\r\n"
                           "so.addParam(\"allowFullScreen\", \"true\");\r\n"),
             page.constData());
    // The movie travels with the page, in the site's files folder.
    QVERIFY2(published.contains(QStringLiteral("tessaline_files/intro.swf")), qPrintable(published.join(QLatin1Char(','))));
    // Compared byte for byte, so the upload may not alter line ends or control bytes.
    QCOMPARE(fileBytes(root + QStringLiteral("tessaline_files/intro.swf")), movie);
}

QV_TEST_MAIN(TestFlashPublication)
#include "tst_FlashPublication.moc"
