/*
 * Tests the record that holds an image's main picture, its roll-over picture and the opacity. The
 * XML tests go through a small owner class, because the record is stored as a child element of its
 * owner; they cover the round trip and the values kept when elements are absent. The other tests
 * work on the bare record: resizing both pictures, replacing the main one, and the order in which
 * a visitor meets them. None of them needs a window.
 */
#include "components/image/RolloverImageData.h"
#include "references/SiteVisitor.h"
#include "records/XmlMappingStream.h"

#include <QtTest>

namespace {

// The record as its owner stores it: an element roll_over without type attribute.
class Owner : public XmlMapping
{
public:
    // This one mapping serves both toString and fromString, so the element name cannot differ
    // between writing and reading.
    void map(XmlMappingStream &stream) override { mapObject(stream, QStringLiteral("roll_over"), roll_over); }
    RolloverImageData roll_over;
};

// Wraps the given children in the two outer elements that Owner reads.
QString element(const QString &children)
{
    return QLatin1String("<owner><roll_over>") + children + QLatin1String("</roll_over></owner>");
}

} // namespace

class TestRolloverImageData : public QObject
{
    Q_OBJECT

private slots:
    void writtenAndReadBack();
    void missingElements_data();
    void missingElements();
    void sizeOnBothPictures();
    void newMainPicture();
    void visitorOrder_data();
    void visitorOrder();
};

void TestRolloverImageData::writtenAndReadBack()
{
    Owner owner;
    owner.roll_over.img = ImageReference(QStringLiteral("photos/a.jpg"));
    owner.roll_over.img_over = ImageReference(QStringLiteral("photos/b.png"));
    owner.roll_over.opacity = 40;
    const QString text = owner.toString(QStringLiteral("owner"));
    // The two and four spaces of indentation pin the nesting: img is a child of roll_over, which
    // is a child of the owner.
    QVERIFY2(text.contains(QLatin1String("\n  <roll_over>\n    <img>\n")), qPrintable(text));
    const int img = text.indexOf(QLatin1String("<img>"));
    const int over = text.indexOf(QLatin1String("<img_over>"));
    const int opacity = text.indexOf(QLatin1String("<opacity val=\"40\"/>"));
    // indexOf gives -1 for an element that is absent, so this chain checks the presence of all
    // three as well as their order.
    QVERIFY(img > 0 && over > img && opacity > over);
    QVERIFY(!text.contains(QLatin1String("type=")));

    Owner back;
    QVERIFY(back.fromString(text, QStringLiteral("owner")));
    QCOMPARE(back.roll_over.img.getRef(), QStringLiteral("photos/a.jpg"));
    QCOMPARE(back.roll_over.img_over.getRef(), QStringLiteral("photos/b.png"));
    QCOMPARE(back.roll_over.opacity, 40);
    // Writing the record read back must give the same text, so a load and save leaves the file
    // unchanged.
    QCOMPARE(back.toString(QStringLiteral("owner")), text);
}

void TestRolloverImageData::missingElements_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("img");
    QTest::addColumn<int>("opacity");
    // An absent opacity counts as 100, fully opaque, and not as 0.
    QTest::newRow("only img") << element(QStringLiteral("<img><ref val=\"a.jpg\"/></img>")) << "a.jpg" << 100;
    QTest::newRow("only opacity") << element(QStringLiteral("<opacity val=\"40\"/>")) << "" << 40;
    // Without the whole element the record keeps its initial values: no pictures and opacity 100.
    QTest::newRow("no roll_over") << QStringLiteral("<owner/>") << "" << 100;
}

void TestRolloverImageData::missingElements()
{
    QFETCH(QString, xml);
    Owner owner;
    QVERIFY(owner.fromString(xml, QStringLiteral("owner")));
    QTEST(owner.roll_over.img.getRef(), "img");
    QVERIFY(owner.roll_over.img_over.getRef().isEmpty());
    QTEST(owner.roll_over.opacity, "opacity");
}

void TestRolloverImageData::sizeOnBothPictures()
{
    RolloverImageData record;
    record.setImage(QStringLiteral("a.jpg"));
    // Works on a copy of the transformation, so the changed flag has to be put back with
    // setTransformation.
    ImageTransformation bigger = record.img.transformation();
    bigger.setBiggerThanOriginal(true);
    record.img.setTransformation(bigger);
    record.setSize(QSize(120, 80));
    // setSize clears the flag set above and reaches the roll-over picture too, even though that
    // one has no file yet.
    for (ImageReference *reference : {&record.img, &record.img_over}) {
        QCOMPARE(reference->transformation().size(), QSize(120, 80));
        QVERIFY(!reference->transformation().biggerThanOriginal());
    }
    // The resize gave the main picture a modification id. Setting the same size once more must
    // leave both ids alone, so that an unchanged picture does not look modified.
    const QString imgId = record.img.modification();
    const QString overId = record.img_over.modification();
    QVERIFY(!imgId.isEmpty());
    record.setSize(QSize(120, 80));
    QCOMPARE(record.img.modification(), imgId);
    QCOMPARE(record.img_over.modification(), overId);
}

void TestRolloverImageData::newMainPicture()
{
    RolloverImageData record;
    record.setImage(QStringLiteral("old.jpg"));
    record.setSize(QSize(50, 40));
    record.img_over = ImageReference(QStringLiteral("over.png"));
    record.opacity = 30;
    record.setImage(QStringLiteral("new.jpg"));
    QCOMPARE(record.img.getRef(), QStringLiteral("new.jpg"));
    // A new main picture starts afresh: the 50 x 40 transformation and the id made for old.jpg are
    // dropped, while the roll-over picture and the opacity stay.
    QVERIFY(record.img.transformation() == ImageTransformation());
    QVERIFY(record.img.modification().isEmpty());
    QCOMPARE(record.img_over.getRef(), QStringLiteral("over.png"));
    QCOMPARE(record.opacity, 30);
}

void TestRolloverImageData::visitorOrder_data()
{
    QTest::addColumn<QString>("img");
    QTest::addColumn<QString>("over");
    QTest::addColumn<QStringList>("visited");
    // Pictures without a reference are not reported at all, so the list is empty here instead of
    // holding two blank entries.
    QTest::newRow("none") << "" << "" << QStringList();
    QTest::newRow("only roll-over") << "" << "b.png" << QStringList{QStringLiteral("b.png")};
    // The names are chosen against the alphabet: z.jpg comes first because the main picture is
    // visited first, not because of sorting.
    QTest::newRow("both") << "z.jpg" << "b.png" << QStringList{QStringLiteral("z.jpg"), QStringLiteral("b.png")};
}

void TestRolloverImageData::visitorOrder()
{
    QFETCH(QString, img);
    QFETCH(QString, over);
    RolloverImageData record;
    record.img = ImageReference(img);
    record.img_over = ImageReference(over);
    SiteVisitor collector(1);
    record.acceptVisitor(&collector);
    QStringList visited;
    for (int i = 0; i < collector.resourceList().size(); ++i)
        visited << collector.resourceList()[i].getRef();
    QTEST(visited, "visited");
}

QV_TEST_GUILESS_MAIN(TestRolloverImageData)
#include "tst_RolloverImageData.moc"
