/*
 * Checks how an image reference and its transformation are stored, compared, marked as modified
 * and turned into a format name or an img tag, and how a usage entry keeps its pages. Each test
 * builds its own objects, so the tests share no state. Three of them are driven by tables: the
 * slot ending in _data fills the rows, and the slot of the same stem runs once per row. The
 * helpers sized(), cropped() and with() build the transformations for the equality table.
 */
#include "references/ImageReference.h"
#include "references/ImageTransformation.h"
#include "references/ImageUsageEntry.h"

#include "support/SiteFixture.h"

#include <QtTest>

class TestImageReference : public QObject
{
    Q_OBJECT

private slots:
    // QtTest finds the tests through these private slots. A slot ending in _data is not a test
    // itself but is called before its partner to supply the rows.
    void defaultTransformation();
    void fullRecordRoundTrip();
    void rotation_data();
    void rotation();
    void transformationEquality_data();
    void transformationEquality();
    void setters();
    void imageSize();
    void outputFormat_data();
    void outputFormat();
    void imgTag();
    void usageEntryPages();
};

void TestImageReference::defaultTransformation()
{
    ImageTransformation transformation;
    // Discriminant, crop, rotation and quality are left out of the XML while they have their
    // default values; the size is written even when it is -1 by -1.
    QCOMPARE(transformation.toString(QStringLiteral("transformation")),
             QStringLiteral("<transformation>\n"
                            "  <size width=\"-1\" height=\"-1\"/>\n"
                            "  <keep_ratio val=\"false\"/>\n"
                            "  <limit_max_is_real_size val=\"true\"/>\n"
                            "  <bigger_than_original val=\"false\"/>\n"
                            "</transformation>\n"));

    // Half a crop is no crop: not written, and a file without one leaves the crop null.
    transformation.setCrop(QRectF(5, 5, 0, 50));
    QVERIFY(!transformation.toString(QStringLiteral("t")).contains(QStringLiteral("crop")));
    ImageTransformation read;
    QVERIFY(read.fromString(QStringLiteral("<t><size width=\"10\" height=\"20\"/></t>"), QStringLiteral("t")));
    QVERIFY(read.hasNullCrop());
    QCOMPARE(read.size(), QSize(10, 20));
    // The text read above has no limit element, so the default of true has to survive the reading.
    QVERIFY(read.limitMaxIsRealSize());
}

void TestImageReference::fullRecordRoundTrip()
{
    const QString expected = readTextFile(QStringLiteral(QV_TEST_DATA "/image_reference.xml"));
    // Stops here if the data file gave no text, rather than at a comparison that would hide the
    // cause.
    QVERIFY(!expected.isEmpty());

    ImageTransformation transformation;
    transformation.setDiscriminant(QStringLiteral("thumb"));
    transformation.setCrop(QRectF(1.5, 2, 30.25, 40));
    transformation.setSize(QSize(120, 80));
    transformation.setKeepRatio(true);
    transformation.setLimitMaxIsRealSize(false);
    transformation.setBiggerThanOriginal(true);
    // A negative angle is kept as it is and not turned into 270.
    transformation.setRotation(-90);
    transformation.setQuality(75);
    ImageReference image(QStringLiteral("photo.gif"));
    image.setTransformation(transformation);
    image.setPreferedPubFormat(QStringLiteral("JPG_PNG"));
    image.setModification(QStringLiteral("id9"));
    image.setPublication(QStringLiteral("photo0.png"));
    QV_COMPARE_TEXT(image.toString(QStringLiteral("img")), expected);

    ImageReference back;
    QVERIFY(back.fromString(expected, QStringLiteral("img")));
    QCOMPARE(back.getRef(), QStringLiteral("photo.gif"));
    QCOMPARE(back.preferedPubFormat(), QStringLiteral("JPG_PNG"));
    QCOMPARE(back.modification(), QStringLiteral("id9"));
    QCOMPARE(back.publication(), QStringLiteral("photo0.png"));
    const ImageTransformation &t = back.transformation();
    QCOMPARE(t.crop(), QRectF(1.5, 2, 30.25, 40));
    QCOMPARE(t.discriminant(), QStringLiteral("thumb"));
    QCOMPARE(t.size(), QSize(120, 80));
    QVERIFY(t.keepRatio() && !t.limitMaxIsRealSize() && t.biggerThanOriginal());
    QCOMPARE(t.rotation(), -90);
    QCOMPARE(t.quality(), 75);
    // Writing the loaded record again also covers whatever the single checks above do not name.
    QV_COMPARE_TEXT(back.toString(QStringLiteral("img")), expected);
}

// Whole turns are dropped and the sign of the input stays: 370 - 360 = 10, -450 + 360 = -90, and
// 720 leaves 0.
void TestImageReference::rotation_data()
{
    QTest::addColumn<int>("degrees");
    QTest::addColumn<int>("stored");
    QTest::newRow("370") << 370 << 10;
    QTest::newRow("-90") << -90 << -90;
    QTest::newRow("-450") << -450 << -90;
    QTest::newRow("720") << 720 << 0;
}

void TestImageReference::rotation()
{
    QFETCH(int, degrees);
    QFETCH(int, stored);
    ImageTransformation transformation;
    transformation.setRotation(degrees);
    QCOMPARE(transformation.rotation(), stored);
}

namespace {

ImageTransformation sized(int width, int height, bool keepRatio = false)
{
    ImageTransformation t;
    t.setSize(QSize(width, height));
    t.setKeepRatio(keepRatio);
    return t;
}

// Width and height are fixed at 50, so two results can differ in x alone.
ImageTransformation cropped(qreal x)
{
    ImageTransformation t;
    t.setCrop(QRectF(x, 0, 50, 50));
    return t;
}

// Takes the transformation by value, so the caller's object, such as turned below, keeps its own
// settings.
ImageTransformation with(ImageTransformation t, const QString &discriminant, bool bigger, bool limit)
{
    t.setDiscriminant(discriminant);
    t.setBiggerThanOriginal(bigger);
    t.setLimitMaxIsRealSize(limit);
    return t;
}

} // namespace

void TestImageReference::transformationEquality_data()
{
    QTest::addColumn<ImageTransformation>("first");
    QTest::addColumn<ImageTransformation>("second");
    QTest::addColumn<bool>("equal");

    QTest::newRow("defaults") << ImageTransformation() << ImageTransformation() << true;
    QTest::newRow("one null crop") << ImageTransformation() << cropped(0) << false;
    // Crops are compared after rounding to two decimals: 10.001 and 10.004 both become 10.00,
    // while in the next row 10.006 becomes 10.01.
    QTest::newRow("crop to the hundredth") << cropped(10.001) << cropped(10.004) << true;
    QTest::newRow("crop rounds apart") << cropped(10.004) << cropped(10.006) << false;
    // 0.125 has an exact binary form, so this is a true half: it rounds up to 0.13 and equals the
    // other side.
    QTest::newRow("half goes up") << cropped(0.125) << cropped(0.13) << true;
    QTest::newRow("size") << sized(10, 10) << sized(10, 11) << false;
    QTest::newRow("keep ratio") << sized(10, 10) << sized(10, 10, true) << false;
    QTest::newRow("limit is not compared") << with(sized(10, 10), "", false, true) << with(sized(10, 10), "", false, false)
                                           << true;
    // A key on one side is enough to make the two unequal, even with the same size.
    QTest::newRow("discriminant on one side") << with(sized(10, 10), "x", false, true) << sized(10, 10) << false;
    // With the same non-empty key on both sides the sizes are no longer looked at, so 10 by 10
    // equals 90 by 90.
    QTest::newRow("same discriminant, other sizes") << with(sized(10, 10), "x", false, true)
                                                    << with(sized(90, 90), "x", false, true) << true;
    // When both sides have bigger and limit set, the requested size does not count, so 10 and 90
    // are equal.
    QTest::newRow("both real size") << with(sized(10, 10), "", true, true) << with(sized(90, 90), "", true, true)
                                    << true;
    // With bigger on one side only, the sizes decide. The difference in the flag itself does not
    // make them unequal.
    QTest::newRow("only one bigger, same size") << with(sized(10, 10), "", true, true)
                                                << with(sized(10, 10), "", false, true) << true;
    // The first side lacks the limit, so the shortcut for two real sizes does not apply and 10
    // against 90 counts.
    QTest::newRow("bigger without the limit") << with(sized(10, 10), "", true, false)
                                              << with(sized(90, 90), "", true, true) << false;
    ImageTransformation turned;
    turned.setRotation(90);
    QTest::newRow("rotation") << turned << ImageTransformation() << false;
    ImageTransformation quality;
    quality.setQuality(80);
    QTest::newRow("quality") << quality << ImageTransformation() << false;
    ImageTransformation turnedWithKey = with(turned, "x", false, true);
    // The keys match, yet the result is false: a shared key does not cover a difference in
    // rotation.
    QTest::newRow("rotation before discriminant") << turnedWithKey << with(ImageTransformation(), "x", false, true)
                                                  << false;
}

void TestImageReference::transformationEquality()
{
    QFETCH(ImageTransformation, first);
    QFETCH(ImageTransformation, second);
    QFETCH(bool, equal);
    QCOMPARE(first == second, equal);
    // Equality has to hold in both directions, since several rows set a flag or key on one side
    // only.
    QCOMPARE(second == first, equal);
    QCOMPARE(first != second, !equal);
}

void TestImageReference::setters()
{
    ImageReference image(QStringLiteral("a.jpg"));
    QCOMPARE(image.type(), 1);
    QVERIFY(image.isImage() && image.isSet());
    QVERIFY(!image.isModified());

    // The same name still marks the reference.
    image.setRef(QStringLiteral("a.jpg"));
    QVERIFY(image.isModified());

    // Clears the mark left by the same-name call, so that the check below shows the effect of
    // emptying the name.
    image.setModified(false);
    image.setModification(QStringLiteral("m1"));
    image.setPublication(QStringLiteral("a.jpg"));
    image.setRef(QString());
    QVERIFY(image.isModified());
    // Emptying the name drops the publication but keeps the modification identifier.
    QVERIFY(image.publication().isEmpty());
    QCOMPARE(image.modification(), QStringLiteral("m1"));
    QVERIFY(!image.isSet());

    ImageReference other(QStringLiteral("b.jpg"));
    other.setTransformation(ImageTransformation());
    // Setting a transformation equal to the present one leaves the reference unmarked; the 5 by 5
    // size below is a real change.
    QVERIFY(!other.isModified());
    other.setTransformation(sized(5, 5));
    QVERIFY(other.isModified());
    other.setModified(false);
    other.setPreferedPubFormat(QString());
    QVERIFY(!other.isModified());
    other.setPreferedPubFormat(QStringLiteral("ICO"));
    QVERIFY(other.isModified());

    // Equality looks at the image only.
    ImageReference same(QStringLiteral("b.jpg"));
    // The other reference has a 5 by 5 size and the ICO preference by now, and still counts as
    // equal.
    QVERIFY(same == other);
    same.setRef(QStringLiteral("c.jpg"));
    QVERIFY(same != other);
}

void TestImageReference::imageSize()
{
    ImageReference image(QStringLiteral("a.jpg"));
    image.setModification(QStringLiteral("m1"));
    image.setPublication(QStringLiteral("a.jpg"));
    // This is the default size and the reference is unmarked, so nothing changes and both
    // identifiers stay.
    image.setImageSize(QSize(-1, -1));
    QCOMPARE(image.modification(), QStringLiteral("m1"));
    QCOMPARE(image.publication(), QStringLiteral("a.jpg"));

    ImageTransformation bigger = image.transformation();
    bigger.setBiggerThanOriginal(true);
    image.setTransformation(bigger);
    // Unmarked again, so the new identifier checked below can come only from the change of size.
    image.setModified(false);
    // A new size does four things: it is stored, it switches off biggerThanOriginal, it replaces
    // the modification identifier and it empties the publication. The reference ends up unmarked.
    image.setImageSize(QSize(40, 30));
    QCOMPARE(image.transformation().size(), QSize(40, 30));
    QVERIFY(!image.transformation().biggerThanOriginal());
    QVERIFY(image.modification() != QStringLiteral("m1"));
    QVERIFY(image.publication().isEmpty());
    QVERIFY(!image.isModified());

    // A reference already marked is committed even when the size stays.
    const QString id = image.modification();
    // Setting the same name marks the reference, which is what makes the unchanged 40 by 30
    // produce a new identifier.
    image.setRef(QStringLiteral("a.jpg"));
    image.setImageSize(QSize(40, 30));
    QVERIFY(image.modification() != id);
}

void TestImageReference::outputFormat_data()
{
    QTest::addColumn<QString>("ref");
    QTest::addColumn<QString>("preference");
    QTest::addColumn<QString>("format");
    // The extension is matched without regard to case.
    QTest::newRow("jpg") << "Photo.JPG" << "JPG_PNG" << "JPEG";
    QTest::newRow("jpeg") << "scan.jpeg" << "JPG_PNG" << "JPEG";
    QTest::newRow("gif") << "anim.gif" << "JPG_PNG" << "PNG";
    QTest::newRow("png") << "logo.png" << "JPG_PNG" << "PNG";
    // JPG_PNG chooses by extension and has no answer for bmp, so the format is empty.
    QTest::newRow("bmp") << "scan.bmp" << "JPG_PNG" << "";
    // A preference other than JPG_PNG is returned as it stands, whatever the extension.
    QTest::newRow("as given") << "favicon.png" << "ICO" << "ICO";
    // An empty preference gives an empty format, although the same extension gives PNG under
    // JPG_PNG.
    QTest::newRow("none") << "a.gif" << "" << "";
}

void TestImageReference::outputFormat()
{
    QFETCH(QString, ref);
    QFETCH(QString, preference);
    QFETCH(QString, format);
    ImageReference image(ref);
    image.setPreferedPubFormat(preference);
    QCOMPARE(image.outputFormat(), format);
}

void TestImageReference::imgTag()
{
    SiteFixture site;
    site.request.Preview = true;
    GenerationContext context(&site.state, QStringLiteral("Home.wpml"));
    ImageReference image(QStringLiteral("my photo.jpg"));
    image.setPublication(QStringLiteral("my photo.jpg"));
    // In preview the address leads to the $preview folder one level up, and the space in the name
    // is encoded as %20.
    QCOMPARE(image.imgTag(&context), QStringLiteral("<img border=0 src=\"../$preview/my%20photo.jpg\">"));
    // A reference without an image still gives a tag, with an empty address.
    QCOMPARE(ImageReference().imgTag(&context), QStringLiteral("<img border=0 src=\"\">"));
}

void TestImageReference::usageEntryPages()
{
    ImageUsageEntry entry;
    entry.addPage(QStringLiteral("a.wpml"));
    entry.addPage(QStringLiteral("a.wpml"));
    entry.addPage(QStringLiteral("A.wpml"));
    // The repeated a.wpml is kept once, but names are case sensitive, so A.wpml is a second page.
    QCOMPARE(entry.pageCount(), 2);
    // The result tells whether the page was in the list.
    QVERIFY(!entry.removePage(QStringLiteral("b.wpml")));
    QVERIFY(entry.removePage(QStringLiteral("a.wpml")));
    QCOMPARE(entry.pages(), QStringList{QStringLiteral("A.wpml")});
}

QV_TEST_GUILESS_MAIN(TestImageReference)
#include "tst_ImageReference.moc"
