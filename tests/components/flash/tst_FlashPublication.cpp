#include "model/GenerationFixture.h"

#include "support/FileBytes.h"
#include "support/FtpPublication.h"

#include "components/flash/VrenkDataFlash.h"
#include "resources/ProjectFileRegistry.h"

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
    GenerationFixture site(1);
    site.request.WorkPath = site.project.projectContext().distantPath();
    const QString files = site.project.projectContext().filesPath();
    QVERIFY(QDir().mkpath(files));
    QVERIFY(QDir().mkpath(site.project.projectContext().pagesPath()));
    const QByteArray movie("FWS\x08 not really a movie", 24);
    QVERIFY(writeFileBytes(files + QStringLiteral("intro.swf"), movie));
    // As the resources manager records a file it adds to the project.
    ProjectFileEntry entry;
    entry.setKey(QStringLiteral("intro.swf"));
    entry.setIdModif(QStringLiteral("m1"));
    site.project.fileRegistry()->insert(entry);

    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    auto *flash = new VrenkDataFlash;
    flash->unid = QStringLiteral("f1");
    flash->geometry.pos = QPoint(20, 30);
    flash->geometry.size = QSize(320, 240);
    flash->comp_desc = QStringLiteral("Intro");
    flash->file.setLinkType(4);
    flash->file.setUrl(QStringLiteral("intro.swf"));
    flash->flash_vars.append(FlashVariable(QStringLiteral("chapter"), QStringLiteral("2 & 3")));
    flash->use_fullscreen = true;
    home->components().append(flash);
    QVERIFY(home->save());
    const QString dump = flash->toString(QStringLiteral("dump"), true);

    WebPageData reopened(&site.project, QStringLiteral("Home.wpml"));
    QVERIFY(reopened.load(home->filePath()));
    QCOMPARE(reopened.components().size(), 1);
    auto *read = dynamic_cast<VrenkDataFlash *>(reopened.components().first());
    QVERIFY(read);
    QCOMPARE(read->toString(QStringLiteral("dump"), true), dump);

    FtpTestServer server;
    QVERIFY(server.start());
    QString error;
    QVERIFY2(publishToFtpTestServer(site, server, &error), qPrintable(error));

    const QString root = server.rootPath() + QStringLiteral("/www/");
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
    QCOMPARE(fileBytes(root + QStringLiteral("tessaline_files/intro.swf")), movie);
}

QTEST_MAIN(TestFlashPublication)
#include "tst_FlashPublication.moc"
