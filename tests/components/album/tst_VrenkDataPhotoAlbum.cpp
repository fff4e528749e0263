#include "components/album/VrenkDataPhotoAlbum.h"
#include "components/album/VrenkLanguageDataPhotoAlbum.h"

#include <QtTest>

#include <memory>

class TestVrenkDataPhotoAlbum : public QObject
{
    Q_OBJECT

private slots:
    void readFromPageFile();
    void lookups();
};

void TestVrenkDataPhotoAlbum::readFromPageFile()
{
    std::unique_ptr<XmlMapping> made(XmlMapping::createInstance(QStringLiteral("VrenkDataPhotoAlbum")));
    auto *album = dynamic_cast<VrenkDataPhotoAlbum *>(made.get());
    QVERIFY(album);
    QCOMPARE(album->className(), QStringLiteral("VrenkDataPhotoAlbum"));
    QVERIFY(album->fromString(QStringLiteral(
        "<OBJECT><lang_datas><OBJECT type=\"VrenkLanguageDataPhotoAlbum\"><lang val=\"en\"/><items>"
        "<OBJECT><description val=\"Sunset at sea\"/><tooltip val=\"on\"/></OBJECT></items></OBJECT></lang_datas>"
        "<img_collection><images><OBJECT><img_name val=\"a.png\"/><ref_img_thumb><type val=\"1\"/>"
        "<synchro_publication val=\"vrenk_pa_p_k/th_a.png.jpg\"/><ref val=\"a.png\"/></ref_img_thumb></OBJECT>"
        "</images></img_collection><unid val=\"k\"/></OBJECT>"),
        QStringLiteral("OBJECT")));
    QCOMPARE(album->unid, QStringLiteral("k"));
    QCOMPARE(album->img_collection.count(), 1);
    QCOMPARE(album->getImage(0).ref_img_thumb.ref(), QStringLiteral("a.png"));
    QCOMPARE(album->getImage(0).ref_img_thumb.publication(), QStringLiteral("vrenk_pa_p_k/th_a.png.jpg"));
    VrenkLanguageDataPhotoAlbum *english = album->getLanguageData(QStringLiteral("en"), false);
    QVERIFY(english);
    QCOMPARE(english->className(), QStringLiteral("VrenkLanguageDataPhotoAlbum"));
    QCOMPARE(english->items.size(), 1);
    QCOMPARE(english->items.at(0).description, QStringLiteral("Sunset at sea"));

    // Written back, the album reads the same.
    VrenkDataPhotoAlbum back;
    QVERIFY(back.fromString(album->toString(QStringLiteral("OBJECT")), QStringLiteral("OBJECT")));
    QCOMPARE(back.getImage(0).ref_img_thumb.publication(), QStringLiteral("vrenk_pa_p_k/th_a.png.jpg"));
    QCOMPARE(back.getLanguageData(QStringLiteral("en"), false)->items.at(0).tooltip, QStringLiteral("on"));
}

void TestVrenkDataPhotoAlbum::lookups()
{
    VrenkDataPhotoAlbum album;
    PhotoAlbumImage photo;
    photo.ref_img_thumb.setRef(QStringLiteral("b.jpg"));
    album.img_collection.addImage(photo);
    QCOMPARE(album.getImage(0).ref_img_thumb.ref(), QStringLiteral("b.jpg"));
    QVERIFY(album.getImage(-1).ref_img_thumb.ref().isEmpty());
    QVERIFY(album.getImage(1).ref_img_thumb.ref().isEmpty());

    // Looked up without creating, a missing language stays missing.
    QVERIFY(!album.getLanguageData(QStringLiteral("de"), false));
    QCOMPARE(album.lang_datas.count(), 0);
    VrenkLanguageDataPhotoAlbum *german = album.getLanguageData(QStringLiteral("de"));
    QVERIFY(german);
    QCOMPARE(german->lang, QStringLiteral("de"));
    QCOMPARE(album.getLanguageData(QStringLiteral("de"), false), german);
    QCOMPARE(album.lang_datas.count(), 1);
}

QTEST_GUILESS_MAIN(TestVrenkDataPhotoAlbum)
#include "tst_VrenkDataPhotoAlbum.moc"
