#include "support/ComponentFixture.h"

#include "components/album/VrenkDataPhotoAlbum.h"
#include "components/album/VrenkLanguageDataPhotoAlbum.h"

#include <QImage>
#include <QtTest>

namespace {

// The names of the files stored since that line of the server's log.
QStringList storedSince(const FtpTestServer &server, int from)
{
    QStringList names;
    for (const QString &line : server.log(from))
        if (line.startsWith(QLatin1String("STOR ")))
            names << replacedName(line.mid(5));
    names.sort();
    return names;
}

} // namespace

// A page with a photo album of three photos saved, read again, generated and published to
// the FTP test server, then published again unchanged and after a comment was edited.
class TestPhotoAlbumPublication : public QObject
{
    Q_OBJECT

private slots:
    void saveReopenPublish();
};

void TestPhotoAlbumPublication::saveReopenPublish()
{
    ComponentSite site(1);
    // Photo sizes are read from the open project's images folder.
    WebProject::setCurrentProject(&site.project);
    const auto closeProject = qScopeGuard([] { WebProject::setCurrentProject(nullptr); });
    QVERIFY(site.publishable());
    site.project.multilanguage().setMultilanguage(true);
    site.project.multilanguage().setLanguages({QStringLiteral("en"), QStringLiteral("de")});

    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    home->multilanguage().setSupported(true);
    auto *album = new VrenkDataPhotoAlbum;
    album->unid = QStringLiteral("a1");
    album->pageKey = QStringLiteral("Home.wpml");
    album->geometry.pos = QPoint(20, 30);
    album->geometry.size = QSize(400, 320);
    album->xml_definition.setFolder(album->outputFolderName());
    home->components().append(album);
    const QStringList names{QStringLiteral("wide.png"), QStringLiteral("tall.png"), QStringLiteral("photo.jpg")};
    const QList<QSize> sizes{QSize(1600, 600), QSize(300, 900), QSize(200, 150)};
    for (int i = 0; i < 3; ++i) {
        QVERIFY(site.writeImage(names.at(i), sizes.at(i), QColor::fromHsv(i * 100, 200, 200)));
        album->img_collection.addImageNamed(names.at(i));
        for (const char *lang : {"en", "de"}) {
            PhotoAlbumItemText item;
            item.description = QLatin1String(lang) + QString::number(i);
            album->getLanguageData(QLatin1String(lang))->addItem(item);
        }
    }
    album->updateImageSizes();
    // Saving gives the photos their published names.
    QString error;
    const std::unique_ptr<WebPageData> reopened = site.saveAndReopen(home, &error);
    QVERIFY2(reopened, qPrintable(error));
    QCOMPARE(dynamic_cast<VrenkDataPhotoAlbum *>(reopened->components().first())->img_collection.count(), 3);

    QVERIFY2(site.publish(&error), qPrintable(error));

    const QString root = site.publishedRoot();
    const QString folder = QStringLiteral("vrenk_pa_Home_p_a1/");
    const QStringList published = filesUnder(root);
    const QString list = published.join(QLatin1Char(','));
    for (const QString &name : {QStringLiteral("photo-album-definition.js"), QStringLiteral("photo-album-definition_de.js")})
        QVERIFY2(published.contains(folder + name), qPrintable(list));
    const QSize thumbnail = album->img_collection.images.first().ref_img_thumb.transformation().size();
    for (const QString &name : names) {
        const QString published_name = name.endsWith(QLatin1String(".jpg")) ? name : name + QStringLiteral(".jpg");
        const QImage photo(root + folder + published_name);
        QVERIFY2(!photo.isNull(), qPrintable(published_name + QLatin1Char(' ') + list));
        const QSize bound = album->img_collection.images.at(names.indexOf(name)).ref_img.transformation().size();
        QVERIFY(bound.isValid());
        QVERIFY2(photo.width() <= bound.width() && photo.height() <= bound.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(photo.width()).arg(photo.height())));
        // A picture larger than the bound fills it on its long side.
        if (sizes.at(names.indexOf(name)).width() > bound.width())
            QCOMPARE(photo.width(), bound.width());
        const QImage small(root + folder + QStringLiteral("th_") + published_name);
        QVERIFY2(!small.isNull(), qPrintable(list));
        // T by T, give or take the pixel that the crop of a non-square picture loses to rounding.
        QVERIFY(thumbnail.isValid());
        QVERIFY2(qAbs(small.width() - thumbnail.width()) <= 1 && qAbs(small.height() - thumbnail.height()) <= 1,
                 qPrintable(name + QStringLiteral(" %1x%2").arg(small.width()).arg(small.height())));
    }
    // Nothing of the album lies outside its folder.
    for (const QString &name : published)
        if (name.contains(QLatin1String("photo-album")) || name.contains(QLatin1String(".png")))
            QVERIFY2(name.startsWith(folder), qPrintable(name));
    const QByteArray definition = fileBytes(root + folder + QStringLiteral("photo-album-definition_de.js"));
    QVERIFY(definition.contains("comment:\"de1\""));

    // Unchanged, the next run sends nothing.
    int mark = site.ftp->logSize();
    int status = -1;
    QVERIFY2(site.publish(&error, &status), qPrintable(error));
    QCOMPARE(status, int(Publisher::SuccessNothingToUpdate));
    QCOMPARE(storedSince(*site.ftp, mark), QStringList());

    // A comment edited as the sheet does it: the pages and scripts go again, the pictures stay.
    album->getLanguageData(QStringLiteral("en"))->items[1].description = QStringLiteral("edited");
    album->refreshDefinition();
    home->markModified();
    QVERIFY(home->save());
    mark = site.ftp->logSize();
    QVERIFY2(site.publish(&error), qPrintable(error));
    const QStringList sent = storedSince(*site.ftp, mark);
    QVERIFY2(sent.contains(QStringLiteral("photo-album-definition.js")), qPrintable(sent.join(QLatin1Char(','))));
    QVERIFY2(sent.contains(QStringLiteral("photo-album-definition_de.js")), qPrintable(sent.join(QLatin1Char(','))));
    QVERIFY2(sent.contains(QStringLiteral("index.html")), qPrintable(sent.join(QLatin1Char(','))));
    for (const QString &name : sent)
        QVERIFY2(!name.endsWith(QLatin1String(".jpg")), qPrintable(sent.join(QLatin1Char(','))));
    QVERIFY(fileBytes(root + folder + QStringLiteral("photo-album-definition.js")).contains("comment:\"edited\""));
}

QV_TEST_MAIN(TestPhotoAlbumPublication)
#include "tst_PhotoAlbumPublication.moc"
