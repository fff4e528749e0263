/*
 * Checks a map placeholder's data object without a page view: how the factory makes it, what it
 * reads from and writes back to stored XML, how it copies, and that generation gets no text from
 * it. All but the factory test start from kStored, whose background holds values that must not
 * survive loading. pageElement turns an object back into text, so written and copied state is
 * compared as text, against a golden file or the source's own output.
 */
#include "support/ComponentRecords.h"
#include "support/FileBytes.h"
#include "support/SiteFixture.h"

#include "components/map/VrenkDataGoogleMap.h"
#include "components/map/VrenkModuleGoogleMap.h"
#include "records/XmlMappingStream.h"

#include <QtTest>

namespace {

// As a page file holds it, with a background the kind does not keep.
const QString kStored = QStringLiteral(
    "<OBJECT type=\"VrenkDataGoogleMap\"><geometry><pos x=\"40\" y=\"60\"/><size width=\"320\" height=\"240\"/>"
    "<rot val=\"0\"/><z val=\"3\"/><kp_ratio val=\"false\"/><size_kp_ratio width=\"100\" height=\"100\"/></geometry>"
    "<lang_datas></lang_datas>"
    "<background><border_size val=\"6\"/><has_shadow val=\"true\"/></background>"
    "<unid val=\"gm1\"/><hidden_langs val=\"de\"/><text_vector val=\"true\"/></OBJECT>");

} // namespace

// The map placeholder's record: common members only, and no output of its own.
class TestVrenkDataGoogleMap : public QObject
{
    Q_OBJECT

private slots:
    void madeByTheFactory();
    void storedElementKeepsCommonMembersOnly();
    void copyFrom();
    // Qt Test finds this by its _data suffix and runs it first; writesNothing then runs once for
    // each row.
    void writesNothing_data();
    void writesNothing();
};

void TestVrenkDataGoogleMap::madeByTheFactory()
{
    QScopedPointer<XmlMapping> made(XmlMapping::createInstance(QStringLiteral("VrenkDataGoogleMap")));
    // The scoped pointer keeps ownership. The cast gives null if the factory made another type,
    // hence the check before use.
    auto *data = dynamic_cast<VrenkDataGoogleMap *>(made.data());
    QVERIFY(data);
    QCOMPARE(data->className(), QStringLiteral("VrenkDataGoogleMap"));
    QCOMPARE(data->geometry.size, QSize(100, 100));
    QVERIFY(!data->unid.isEmpty());
    QVERIFY(!data->hasBackground());
    QVERIFY(!data->isHtmlOverlay());
    QVERIFY(data->hasContent());
    // Built directly and not by the factory, so a unid that was merely a fixed default would pass
    // the check above but fail here.
    VrenkDataGoogleMap other;
    QVERIFY(other.unid != data->unid);

    QScopedPointer<WysiwygModuleGeneric> module(data->createModule());
    auto *map = qobject_cast<VrenkModuleGoogleMap *>(module.data());
    QVERIFY(map);
    QVERIFY(map->hasCanvasWidget());
    QCOMPARE(map->getInspectorNames(), (QStringList{"InspectorGoogleMap_general", "InspectorGeometry"}));
    QCOMPARE(map->getInspectorTitle(), QStringLiteral("GoogleMap properties"));
    QCOMPARE(map->getBorderSize(data), 0);
    // Whatever changed, the component is neither moved nor resized for a border.
    VrenkDataGoogleMap changed;
    // The border is 8 in the new state only, which gives onPropertyChanged a difference it could
    // react to. It must return false and leave the size at 100 by 100.
    changed.background.border_size = 8;
    QVERIFY(!map->onPropertyChanged(nullptr, data, &changed));
    QCOMPARE(changed.geometry.size, QSize(100, 100));
}

void TestVrenkDataGoogleMap::storedElementKeepsCommonMembersOnly()
{
    QScopedPointer<XmlMapping> made(XmlMapping::createInstance(QStringLiteral("VrenkDataGoogleMap")));
    auto *data = dynamic_cast<VrenkDataGoogleMap *>(made.data());
    QVERIFY(data && data->fromString(kStored, QStringLiteral("OBJECT")));
    QCOMPARE(data->geometry.pos, QPoint(40, 60));
    // A new object is 100 by 100, so 320 by 240 can only come from the stored element.
    QCOMPARE(data->geometry.size, QSize(320, 240));
    QCOMPARE(data->unid, QStringLiteral("gm1"));
    QCOMPARE(data->hidden_langs, QStringList{"de"});
    QVERIFY(data->text_vector);
    // The stored background is not read...
    QCOMPARE(data->background.border_size, 0);
    // kStored has 6 and true for these two members, so 0 and false show that the element was
    // skipped.
    QVERIFY(!data->background.has_shadow);
    // ...and is gone from what is written back.
    const QString text = pageElement(*data);
    // With this variable set, the golden file is replaced by the current output before the
    // comparison, which then accepts whatever was written. The background check below does not
    // depend on the file.
    if (qEnvironmentVariableIsSet("QV_WRITE_GOLDEN"))
        writeFileBytes(testData(QStringLiteral("map_element.xml")), text.toUtf8());
    QV_COMPARE_TEXT(text, QString::fromUtf8(fileBytes(testData(QStringLiteral("map_element.xml")))));
    QVERIFY(!text.contains(QLatin1String("background")));
}

void TestVrenkDataGoogleMap::copyFrom()
{
    VrenkDataGoogleMap source;
    QVERIFY(source.fromString(kStored, QStringLiteral("OBJECT")));
    // The page key is not part of kStored, so it is set by hand to see that copyFrom carries it
    // too.
    source.pageKey = QStringLiteral("Home.wpml");
    const QString before = pageElement(source);
    // Copying from null changes nothing and still returns the object itself, compared here by
    // address.
    QCOMPARE(source.copyFrom(nullptr), &source);
    QCOMPARE(pageElement(source), before);

    VrenkDataGoogleMap copy;
    QCOMPARE(copy.copyFrom(&source), &copy);
    QCOMPARE(pageElement(copy), before);
    // The copy keeps the source's unid, so code that wants a second component on a page must
    // assign a new one itself.
    QCOMPARE(copy.unid, QStringLiteral("gm1"));
    QCOMPARE(copy.getPageKey(), QStringLiteral("Home.wpml"));
}

void TestVrenkDataGoogleMap::writesNothing_data()
{
    QTest::addColumn<int>("renderings");
    QTest::newRow("HTML site") << 1;
    QTest::newRow("Flash site") << 2;
    QTest::newRow("Flash site with HTML version") << 3;
}

void TestVrenkDataGoogleMap::writesNothing()
{
    QFETCH(int, renderings);
    SiteFixture site(renderings);
    GenerationContext context(&site.state, QStringLiteral("Home.wpml"));
    context.setLanguages(QStringLiteral("en"), QStringLiteral("en"));
    context.setDirectWrite(false);
    VrenkDataGoogleMap data;
    QVERIFY(data.fromString(kStored, QStringLiteral("OBJECT")));
    // Both writers are called for each kind of site, so the empty buffers are due to the data
    // object and not to a caller that leaves one version out.
    data.writeHtmlVersion(&context, 4);
    data.writeFlashVersion(&context, 4);
    QVERIFY(context.getHtmlVersionText().isEmpty());
    QVERIFY(context.getPageBuffer().isEmpty());
    QVERIFY(context.getDataText().isEmpty());
}

QV_TEST_MAIN(TestVrenkDataGoogleMap)
#include "tst_VrenkDataGoogleMap.moc"
