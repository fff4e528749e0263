/*
 * Checks how one photo and the photo list of an album name, size, crop, turn, export and register
 * their two published pictures, the full-size one and the thumbnail. The cases drive the photo
 * objects directly and compare the state they end in, the XML text written for Flash, or the list
 * of files a generation would produce. Those with a _data partner run once per row of its table,
 * and each builds its own photos and, where files or a context are needed, its own AlbumSite. No
 * case relies on what another left behind. Several do rely on order within themselves, because a
 * published name, once given, stays until new settings clear it.
 */
#include "AlbumSite.h"

#include "references/SiteVisitor.h"
#include "support/FileBytes.h"

#include <QtTest>

namespace {

// Without a tooltip argument the tooltip is a null string, which tests as empty, so a case can set
// a description alone.
PhotoAlbumItemText itemText(const QString &description, const QString &tooltip = QString())
{
    PhotoAlbumItemText item;
    item.description = description;
    item.tooltip = tooltip;
    return item;
}

} // namespace

// One photo of an album and the album's photo list: names, sizes, crops and turns of
// the two published pictures, their block in the Flash version, and which of them a
// generation produces.
class TestPhotoAlbumImage : public QObject
{
    Q_OBJECT

private slots:
    void namedPhoto();
    void publicationNames_data();
    void publicationNames();
    void defaultThumbnailCrop_data();
    void defaultThumbnailCrop();
    void cropKeptUntilTurned();
    void imageSizeAndQuality();
    void flashBlock_data();
    void flashBlock();
    void listOperations();
    void textsFromLanguageData_data();
    void textsFromLanguageData();
    void readsEveryChildElement();
    void imagesList();
    void registration_data();
    void registration();
};

// Setting the name fills both picture references at once. After that they differ: the thumbnail
// already has an identifier and counts as unmodified, while the big picture has none and counts as
// modified until a size is set.
void TestPhotoAlbumImage::namedPhoto()
{
    PhotoAlbumImage photo;
    photo.setImageName(QStringLiteral("beach.png"));
    QCOMPARE(photo.imageName(), QStringLiteral("beach.png"));
    QCOMPARE(photo.bigImage().ref(), QStringLiteral("beach.png"));
    QCOMPARE(photo.thumbnailImage().ref(), QStringLiteral("beach.png"));
    // The thumbnail has its identifier; the big picture gets its own with its size.
    QVERIFY(!photo.ref_img_thumb.isModified());
    QVERIFY(!photo.ref_img_thumb.modification().isEmpty());
    QVERIFY(photo.ref_img.isModified());
    QVERIFY(photo.ref_img.modification().isEmpty());

    // The empty code and "#" are one entry.
    photo.setTextsForLanguage(QString(), itemText(QStringLiteral("one")));
    QCOMPARE(photo.textsForLanguage(QStringLiteral("#")).description, QStringLiteral("one"));
    QVERIFY(photo.textsForLanguage(QStringLiteral("en")).description.isEmpty());

    // A name read from a page that leads out of the images folder names nothing.
    PhotoAlbumImage read;
    // The read itself still returns true, since the rejected name does not fail the record. A
    // caller has to look at the name to learn that nothing usable came in.
    QVERIFY(read.fromString(QStringLiteral("<OBJECT><img_name val=\"../../secret.png\"/></OBJECT>"),
                            QStringLiteral("OBJECT")));
    QVERIFY(read.imageName().isEmpty());
}

void TestPhotoAlbumImage::publicationNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("published");
    // Published pictures are JPEG, so a name with another extension gets .jpg appended, not
    // swapped in. That way beach.png becomes beach.png.jpg and cannot collide with a beach.jpg of
    // the same album. A name already ending in jpg or jpeg stays as it is, upper case included.
    QTest::newRow("png") << "beach.png" << "beach.png.jpg";
    QTest::newRow("upper-case JPEG") << "IMG.JPEG" << "IMG.JPEG";
    QTest::newRow("jpg") << "a.jpg" << "a.jpg";
    // Only the part after the last dot decides. With no dot there is nothing to judge and the name
    // stays bare, while a trailing dot counts as an empty extension, so "odd." gains .jpg and ends
    // up with two dots.
    QTest::newRow("no dot") << "README" << "README";
    QTest::newRow("two dots") << "x.tar.gz" << "x.tar.gz.jpg";
    QTest::newRow("trailing dot") << "odd." << "odd..jpg";
}

void TestPhotoAlbumImage::publicationNames()
{
    QFETCH(QString, name);
    QFETCH(QString, published);
    PhotoAlbumImage photo;
    photo.setImageName(name);
    SiteVisitor visitor(4);
    // The visit is what gives the names: the folder comes first, then th_ for the thumbnail, then
    // the name from the table. The second visit below uses another folder, so a name that was
    // assigned afresh would show as G/.
    photo.acceptVisitor(QStringLiteral("F/"), &visitor);
    QCOMPARE(photo.ref_img.publication(), QStringLiteral("F/") + published);
    QCOMPARE(photo.ref_img_thumb.publication(), QStringLiteral("F/th_") + published);

    // Names already given stay through later passes.
    photo.acceptVisitor(QStringLiteral("G/"), &visitor);
    QCOMPARE(photo.ref_img.publication(), QStringLiteral("F/") + published);
    QCOMPARE(photo.ref_img_thumb.publication(), QStringLiteral("F/th_") + published);
}

void TestPhotoAlbumImage::defaultThumbnailCrop_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRectF>("crop");
    // The default crop is the centred square of the picture, in whole percent of each side with
    // fractions dropped. For 400x300 the width kept is 300/400 = 75, and the left edge is (100 -
    // 75) / 2 = 12.5, cut to 12. The portrait row is the same sum on the other axis.
    QTest::newRow("landscape 400x300") << QSize(400, 300) << QRectF(12, 0, 75, 100);
    QTest::newRow("portrait 300x400") << QSize(300, 400) << QRectF(0, 12, 100, 75);
    // 999/1000 is 99.9 percent, which is cut to 99, and the offset of 0.5 is cut to 0. A nearly
    // square picture therefore loses a sliver on one side only.
    QTest::newRow("almost square 1000x999") << QSize(1000, 999) << QRectF(0, 0, 99, 100);
    QTest::newRow("square 800x800") << QSize(800, 800) << QRectF(0, 0, 100, 100);
    QTest::newRow("thin 1x3") << QSize(1, 3) << QRectF(0, 33, 100, 33);
    // With no usable size there is no ratio to work from, so the crop falls back to the whole
    // picture. This also keeps a zero side from reaching the division.
    QTest::newRow("GIF that decodes to nothing") << QSize(0, 0) << QRectF(0, 0, 100, 100);
    QTest::newRow("missing file") << QSize(-1, -1) << QRectF(0, 0, 100, 100);
}

void TestPhotoAlbumImage::defaultThumbnailCrop()
{
    QFETCH(QSize, size);
    QFETCH(QRectF, crop);
    AlbumSite site;
    QString name = QStringLiteral("picture.png");
    // The size doubles as the choice of file. 0x0 writes the broken GIF, a valid size writes a
    // real picture, and -1x-1 fits neither branch, so no file exists at all.
    if (size.isEmpty() && size.width() == 0) {
        // A GIF header with a size, and no picture after it.
        name = QStringLiteral("broken.gif");
        // The length is passed explicitly because the header contains zero bytes. Built from the
        // literal alone, the array would end at the first of them.
        QVERIFY(writeFileBytes(site.imagesPath() + name, QByteArray("GIF89a\x20\x00\x10\x00\x80\x00\x00", 13)));
    } else if (size.isValid()) {
        QVERIFY(site.writePicture(name, size));
    }
    PhotoAlbumImage photo;
    photo.setImageName(name);
    // Taken before the size is set, so that the comparison further down proves that new settings
    // give the thumbnail a new identifier.
    const QString before = photo.ref_img_thumb.modification();
    photo.setThumbnailSizeAndQuality(QSize(120, 120), 70);
    const ImageTransformation &transformation = photo.ref_img_thumb.transformation();
    QCOMPARE(transformation.crop(), crop);
    QCOMPARE(transformation.size(), QSize(120, 120));
    QCOMPARE(transformation.quality(), 70);
    QVERIFY(transformation.keepRatio());
    QVERIFY(transformation.limitMaxIsRealSize());
    QVERIFY(photo.ref_img_thumb.modification() != before);
    // The full-size picture is not touched.
    QCOMPARE(photo.ref_img.transformation(), ImageTransformation());
}

void TestPhotoAlbumImage::cropKeptUntilTurned()
{
    AlbumSite site;
    QVERIFY(site.writePicture(QStringLiteral("wide.png"), QSize(400, 300)));
    PhotoAlbumImage photo;
    photo.setImageName(QStringLiteral("wide.png"));
    // A crop set by hand wins over the computed default: the call after it changes size and
    // quality but leaves these four numbers alone.
    photo.setThumbnailCrop(QRectF(5, 5, 50, 60));
    photo.setThumbnailSizeAndQuality(QSize(150, 150), 80);
    QCOMPARE(photo.thumbnailCrop(), QRectF(5, 5, 50, 60));

    // Unchanged settings keep the identifier, so nothing is produced again.
    const QString id = photo.ref_img_thumb.modification();
    photo.setThumbnailSizeAndQuality(QSize(150, 150), 80);
    QCOMPARE(photo.ref_img_thumb.modification(), id);

    // Rotation is stored in the opposite sense to the argument and kept within one full turn: 90
    // gives 360 - 90 = 270, and the later -90 brings it back to 0. Both pictures turn together.
    // The crop was chosen for the old orientation, so it is reset to an empty rectangle, which
    // marks it as not chosen.
    photo.rotate(90);
    QCOMPARE(photo.thumbnailRotation(), 270);
    QCOMPARE(photo.ref_img.transformation().rotation(), 270);
    QCOMPARE(photo.thumbnailCrop(), QRectF(0, 0, 0, 0));
    QVERIFY(photo.ref_img_thumb.modification() != id);
    // The empty crop makes this call compute the default again. The result is that of the 400x300
    // file as stored, 12 and 75 across, even though the photo is turned by 270 at this point.
    photo.setThumbnailSizeAndQuality(QSize(150, 150), 80);
    QCOMPARE(photo.thumbnailCrop(), QRectF(12, 0, 75, 100));
    photo.rotate(-90);
    QCOMPARE(photo.thumbnailRotation(), 0);
    QCOMPARE(photo.ref_img.transformation().rotation(), 0);
}

void TestPhotoAlbumImage::imageSizeAndQuality()
{
    PhotoAlbumImage photo;
    photo.setImageName(QStringLiteral("a.png"));
    // A name is given first so that the check at the end can see it being cleared. Without it an
    // empty publication would prove nothing.
    photo.ref_img.setPublication(QStringLiteral("F/a.png.jpg"));
    // Rotation and crop are the user's choices and have to survive a change of size, while the
    // flag for exceeding the original is switched off by it. All three are set to non-default
    // values here so that keeping and resetting can be told apart.
    ImageTransformation turned = photo.ref_img.transformation();
    turned.setRotation(90);
    turned.setCrop(QRectF(1, 2, 3, 4));
    turned.setBiggerThanOriginal(true);
    photo.ref_img.setTransformation(turned);
    photo.setImageSizeAndQuality(QSize(800, 600), 55);
    const ImageTransformation &transformation = photo.ref_img.transformation();
    QCOMPARE(transformation.size(), QSize(800, 600));
    QCOMPARE(transformation.quality(), 55);
    QVERIFY(transformation.keepRatio());
    QVERIFY(transformation.limitMaxIsRealSize());
    QVERIFY(!transformation.biggerThanOriginal());
    QCOMPARE(transformation.rotation(), 90);
    QCOMPARE(transformation.crop(), QRectF(1, 2, 3, 4));
    // A new identifier: the picture is published again under a name given anew.
    QVERIFY(!photo.ref_img.modification().isEmpty());
    // Clearing the name matters because the visitor leaves an existing one alone. If it stayed,
    // the next pass would keep the old name for a picture with different contents.
    QVERIFY(photo.ref_img.publication().isEmpty());
    QVERIFY(!photo.ref_img.isModified());
}

void TestPhotoAlbumImage::flashBlock_data()
{
    QTest::addColumn<bool>("customTooltip");
    QTest::addColumn<QString>("linkUrl");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("tail");
    // The part shared by every row: both published names, the source name and an empty img_vname.
    // Only the tooltip flag, the link and the texts vary after it.
    const QString bare = QStringLiteral("<img>\n<big v=\"F/beach.png.jpg\" />\n<mini v=\"F/th_beach.png.jpg\" />\n"
                                        "<img_name v=\"beach.png\" />\n<img_vname v=\"\" />\n");
    QTest::newRow("bare photo") << false << QString() << QStringList() << bare + "<has_custom_tooltip v=\"0\" />\n</img>\n";
    // Texts are escaped twice, first as HTML and then as an attribute value. The line feed becomes
    // a break tag whose brackets are then written as 60 and 62, and the less-than sign becomes an
    // entity whose ampersand is then written as 38. French has both texts empty and so writes no
    // line at all.
    QTest::newRow("markup and a line break")
        << true << QString() << QStringList{"en", "Line 1\nx<y", "Tip & \"more\"", "fr", "", ""}
        << bare
               + "<has_custom_tooltip v=\"1\" />\n"
                 "<desc lang=\"en\" v=\"Line 1&#60;br&#62;x&#38;lt;y\" />\n"
                 "<tooltip lang=\"en\" v=\"Tip &#38;amp; &#34;more&#34;\" />\n</img>\n";
    // The "#" entry is written with an empty lang value. Description and tooltip are left out
    // independently of each other, and accented letters become decimal references, such as 201 for
    // the capital E with an acute accent.
    QTest::newRow("empty code, key order, accents")
        << false << QString() << QStringList{"#", "Été", "", "de", "", "Tür"}
        << bare
               + "<has_custom_tooltip v=\"0\" />\n"
                 "<desc lang=\"\" v=\"&#201;t&#233;\" />\n"
                 "<tooltip lang=\"de\" v=\"T&#252;r\" />\n</img>\n";
    // The link element stands between the tooltip flag and the texts, and no line break follows
    // its closing tag. The comparison is exact, so that missing break is part of the expected
    // format.
    QTest::newRow("link")
        << false << QStringLiteral("http://example.org/a") << QStringList{"en", "Sea", ""}
        << bare
               + "<has_custom_tooltip v=\"0\" />\n"
                 "<link class='HyperLink'>\n<url v=\"http://example.org/a\" />\n<is_external v=\"1\" />\n</link>"
                 "<desc lang=\"en\" v=\"Sea\" />\n</img>\n";
}

void TestPhotoAlbumImage::flashBlock()
{
    QFETCH(bool, customTooltip);
    QFETCH(QString, linkUrl);
    QFETCH(QStringList, texts);
    QFETCH(QString, tail);
    AlbumSite site;
    PhotoAlbumImage photo;
    photo.setImageName(QStringLiteral("beach.png"));
    photo.assignPublicationNames(QStringLiteral("F/"));
    photo.has_custom_tooltip = customTooltip;
    if (!linkUrl.isEmpty()) {
        photo.img_link.setType(2);
        photo.img_link.setUrl(linkUrl);
    }
    // The list is read in groups of three: language code, description, tooltip. The bound i + 2
    // keeps an incomplete last group from being read past the end.
    for (int i = 0; i + 2 < texts.size(); i += 3)
        photo.setTextsForLanguage(texts.at(i), itemText(texts.at(i + 1), texts.at(i + 2)));
    QV_COMPARE_TEXT(photo.toFlashXml(&site.context), tail);
    // A second call has to return the same text, so building the block must not change the photo
    // or add to an earlier result.
    QCOMPARE(photo.toFlashXml(&site.context), tail);
}

void TestPhotoAlbumImage::listOperations()
{
    PhotoAlbumImageCollection collection;
    QVERIFY(collection.addImageNamed(QStringLiteral("a.png")));
    QVERIFY(!collection.addImageNamed(QStringLiteral("a.png")));
    PhotoAlbumImage second;
    second.setImageName(QStringLiteral("b.png"));
    second.has_custom_tooltip = true;
    collection.addImage(second);
    // Duplicates come in through addImage; lookups find the first.
    PhotoAlbumImage again;
    again.setImageName(QStringLiteral("b.png"));
    collection.addImage(again);
    QCOMPARE(collection.count(), 3);
    QCOMPARE(collection.imageNames(), (QStringList{"a.png", "b.png", "b.png"}));
    QVERIFY(collection.contains(QStringLiteral("b.png")));
    QVERIFY(!collection.contains(QStringLiteral("B.png")));
    QCOMPARE(collection.indexOf(QStringLiteral("b.png")), 1);
    QCOMPARE(collection.indexOf(QStringLiteral("c.png")), -1);
    QCOMPARE(collection.imageNameAt(2), QStringLiteral("b.png"));
    QVERIFY(collection.imageNameAt(3).isEmpty());
    QVERIFY(collection.imageNameAt(-1).isEmpty());

    // A copy shares nothing that a change could reach.
    PhotoAlbumImageCollection copy = collection;
    // Removal takes the first match only. The copy then holds a.png and the second b.png, whose
    // tooltip flag is unset, so position 1 reads false there and still true in the original list.
    QVERIFY(copy.removeImage(QStringLiteral("b.png")));
    QVERIFY(!copy.images.at(1).has_custom_tooltip);
    QCOMPARE(collection.count(), 3);
    QVERIFY(collection.images.at(1).has_custom_tooltip);
    QVERIFY(!copy.removeImage(QStringLiteral("c.png")));
    copy.clear();
    QCOMPARE(copy.count(), 0);
}

void TestPhotoAlbumImage::textsFromLanguageData_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<QStringList>("expected");
    // Texts are matched to photos by position. With three items for five photos the last two keep
    // their old text; with seven items the two extra ones are ignored and no photo is added.
    QTest::newRow("fewer items") << 3 << QStringList{"t0", "t1", "t2", "old", "old"};
    QTest::newRow("more items") << 7 << QStringList{"t0", "t1", "t2", "t3", "t4"};
}

void TestPhotoAlbumImage::textsFromLanguageData()
{
    QFETCH(int, items);
    QFETCH(QStringList, expected);
    PhotoAlbumImageCollection collection;
    for (int i = 0; i < 5; ++i) {
        collection.addImageNamed(QStringLiteral("p%1.png").arg(i));
        collection.images[i].setTextsForLanguage(QStringLiteral("en"), itemText(QStringLiteral("old")));
    }
    VrenkLanguageDataPhotoAlbum record;
    record.lang = QStringLiteral("en");
    for (int i = 0; i < items; ++i)
        record.addItem(itemText(QStringLiteral("t%1").arg(i)));
    collection.setTextsFromLanguageData(&record);
    QStringList got;
    for (const PhotoAlbumImage &photo : collection.images)
        got.append(photo.textsForLanguage(QStringLiteral("en")).description);
    QCOMPARE(got, expected);
}

void TestPhotoAlbumImage::readsEveryChildElement()
{
    PhotoAlbumImageCollection collection;
    collection.addImageNamed(QStringLiteral("gone.png"));
    // Reading replaces the list, so gone.png disappears. Each child element becomes a photo
    // whatever its tag is called, including the bare x, which yields a photo with an empty name.
    // Loose text and the comment yield none.
    QVERIFY(collection.fromString(QStringLiteral("<img_collection><images>"
                                                 "<OBJECT><img_name val=\"a.png\"/></OBJECT>text"
                                                 "<photo><img_name val=\"b.png\"/><has_custom_tooltip val=\"1\"/></photo>"
                                                 "<!-- note --><x/></images></img_collection>"),
                                  QStringLiteral("img_collection")));
    QCOMPARE(collection.imageNames(), (QStringList{"a.png", "b.png", ""}));
    QVERIFY(collection.images.at(1).has_custom_tooltip);

    PhotoAlbumImageCollection empty;
    QVERIFY(empty.fromString(empty.toString(QStringLiteral("img_collection")), QStringLiteral("img_collection")));
    QCOMPARE(empty.count(), 0);
}

void TestPhotoAlbumImage::imagesList()
{
    AlbumSite site;
    PhotoAlbumImageCollection collection;
    collection.writeFlashXml(&site.context);
    QCOMPARE(site.context.getDataText(), QStringLiteral("<images id=\"images\">\n</images>\n"));

    // The list is appended to the context's text, so the first result has to be emptied before the
    // second is compared.
    site.context.getDataText().clear();
    for (const char *name : {"a.jpg", "b.jpg"}) {
        collection.addImageNamed(QString::fromLatin1(name));
        collection.images.last().assignPublicationNames(QStringLiteral("F/"));
    }
    collection.writeFlashXml(&site.context);
    // A single arg call replaces every %1, so one name fills all the places. The block ends with
    // two line breaks: one belongs to the photo's own text, the other is added by the list.
    const QString block = QStringLiteral("<img>\n<big v=\"F/%1\" />\n<mini v=\"F/th_%1\" />\n<img_name v=\"%1\" />\n"
                                         "<img_vname v=\"\" />\n<has_custom_tooltip v=\"0\" />\n</img>\n\n");
    QCOMPARE(site.context.getDataText(), QStringLiteral("<images id=\"images\">\n") + block.arg("a.jpg")
                                             + block.arg("b.jpg") + QStringLiteral("</images>\n"));

    // Positions follow the list as it is at the visit.
    collection.images.swapItemsAt(0, 1);
    SiteVisitor visitor(1);
    collection.acceptVisitor(QStringLiteral("F/"), &visitor);
    QCOMPARE(collection.images.at(0).index, 0);
    QCOMPARE(collection.images.at(0).imageName(), QStringLiteral("b.jpg"));
    QCOMPARE(collection.images.at(1).index, 1);
}

void TestPhotoAlbumImage::registration_data()
{
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("selector");
    QTest::addColumn<bool>("fullPage");
    QTest::addColumn<bool>("fullPreview");
    QTest::addColumn<bool>("fullSelector");
    QTest::addColumn<bool>("viewer");
    QTest::addColumn<bool>("big");
    QTest::addColumn<bool>("thumbnail");
    // The full-page zones count only when the design has a full page: here both are set, the full
    // page is off, and nothing is produced. Otherwise a preview zone calls for the big picture and
    // a selector zone for the thumbnail, whichever of the two pages it is on.
    QTest::newRow("no zone at all") << false << false << false << true << true << false << false << false;
    QTest::newRow("page selector only") << false << true << false << false << false << false << false << true;
    QTest::newRow("page preview only") << true << false << false << false << false << false << true << false;
    QTest::newRow("full-page preview") << false << false << true << true << false << false << true << false;
    QTest::newRow("full-page selector") << false << false << true << false << true << false << false << true;
    QTest::newRow("full page without zones") << false << false << true << false << false << false << false << false;
    // A gallery viewer needs both pictures and gets them even though no zone is set on either
    // page.
    QTest::newRow("viewer") << false << false << false << false << false << true << true << true;
}

void TestPhotoAlbumImage::registration()
{
    QFETCH(bool, preview);
    QFETCH(bool, selector);
    QFETCH(bool, fullPage);
    QFETCH(bool, fullPreview);
    QFETCH(bool, fullSelector);
    QFETCH(bool, viewer);
    QFETCH(bool, big);
    QFETCH(bool, thumbnail);
    AlbumSite site;
    site.data.config.has_zone_preview = preview;
    site.data.config.has_zone_selector = selector;
    site.data.design.b_has_fullpage_config = fullPage;
    site.data.config_fullpage.has_zone_preview = fullPreview;
    site.data.config_fullpage.has_zone_selector = fullSelector;
    if (viewer) {
        site.data.plugin.plugin_gallery_type = QStringLiteral("tiltviewer");
        site.data.plugin.plugin_gallery_swf.setType(4);
        site.data.plugin.plugin_gallery_swf.setUrl(QStringLiteral("viewer.swf"));
    }
    site.addPhoto(QStringLiteral("a.png"));
    site.addPhoto(QStringLiteral("b.jpg"));
    site.data.img_collection.registerImagesForGeneration(&site.context, &site.data);
    // Order is part of the check: files are expected photo by photo, with the big picture before
    // its thumbnail.
    QStringList expected;
    for (const char *name : {"a.png.jpg", "b.jpg"}) {
        if (big)
            expected.append(QStringLiteral("vrenk_pa_Home_p_U/") + QLatin1String(name));
        if (thumbnail)
            expected.append(QStringLiteral("vrenk_pa_Home_p_U/th_") + QLatin1String(name));
    }
    QCOMPARE(site.site.generation.getGeneratedFiles(), expected);
}

// The test class is declared in this source file, so the moc output has to be included here, after
// the declaration, for its slots and meta-object to exist.
QV_TEST_MAIN(TestPhotoAlbumImage)
#include "tst_PhotoAlbumImage.moc"
