/*
 * Exercises how component records are written to XML, read back, copied and ordered, on a probe
 * record that adds a caption, a fill colour and language texts to the base data. Whole records are
 * compared through their XML dumps, so one text comparison covers geometry, language records and
 * the probe's own members. Reading and copying differ in what they do with absent data: a dump
 * without a geometry leaves the old one, while a copy makes the target equal to its source.
 */
#include "support/ProbeComponent.h"

#include "inspector/ClipboardItem.h"
#include "canvas/ComponentDataBase.h"

#include <QtTest>

class TestComponentDataBase : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void mappingOrder();
    void dumpReadingRules();
    void copyDataFrom();
    void cloneCopiesLanguageRecords();
    void lessByZ();
};

namespace {

const QString kDump = QStringLiteral("dump");

// Returns a new record owned by the caller. The languages are added in the order en, de, which the
// copy test expects to find again in its target.
VrenkDataProbe *filledProbe()
{
    auto *data = new VrenkDataProbe;
    data->geometry.pos = QPoint(10, 20);
    data->geometry.size = QSize(30, 40);
    data->geometry.rot = 90;
    data->geometry.z = 12;
    data->caption = QStringLiteral("Caption");
    data->fill = QColor(1, 2, 3);
    data->languageData(QStringLiteral("en"))->text = QStringLiteral("english");
    data->languageData(QStringLiteral("de"))->text = QStringLiteral("deutsch");
    return data;
}

} // namespace

void TestComponentDataBase::defaults()
{
    ComponentDataBase base;
    QCOMPARE(base.className(), QStringLiteral("XmlMapping"));
    QCOMPARE(base.tagName(), QStringLiteral("undefined"));
    QCOMPARE(base.createModule(), nullptr);
    QVERIFY(base.adoptPastedData(ClipboardItem(), ClipboardItem()));
    QCOMPARE(base.lang_datas.count(), 0);
    QCOMPARE(base.geometry, ComponentGeometry());
    base.setSize(QSize(5, 6));
    QCOMPARE(base.geometry.size, QSize(5, 6));
    // The flag decides what happens for a language without a record: true makes one, false gives
    // null. The en record exists by the time de is asked for, so the null does not come from an
    // empty list.
    QCOMPARE(base.getLanguageData(QStringLiteral("en"), true, QStringLiteral("ProbeLanguageData"))->lang,
             QStringLiteral("en"));
    QCOMPARE(base.getLanguageData(QStringLiteral("de"), false, QStringLiteral("ProbeLanguageData")), nullptr);
}

void TestComponentDataBase::mappingOrder()
{
    QScopedPointer<VrenkDataProbe> data(filledProbe());
    const QString text = data->toString(kDump, true);
    QVERIFY(text.startsWith(QStringLiteral("<?xml")));
    // The line break and the two-space indent tie each search to a direct child of the root.
    // indexOf() gives -1 for a missing piece, which the chained comparison below rejects just like
    // a wrong order.
    const qsizetype geometry = text.indexOf(QStringLiteral("\n  <geometry>\n    <pos x=\"10\" y=\"20\"/>"));
    const qsizetype languages = text.indexOf(QStringLiteral("\n  <lang_datas>\n    <OBJECT type=\"ProbeLanguageData\">"));
    const qsizetype members = text.indexOf(QStringLiteral("\n  <caption val=\"Caption\"/>"));
    QVERIFY2(geometry > 0 && languages > geometry && members > languages, qPrintable(text));

    VrenkDataProbe read;
    QVERIFY(read.fromString(text, kDump));
    QCOMPARE(read.toString(kDump, true), text);
}

void TestComponentDataBase::dumpReadingRules()
{
    VrenkDataProbe data;
    data.geometry.rot = 45;
    data.geometry.pos = QPoint(1, 1);
    data.caption = QStringLiteral("kept");
    // Makes an en record, so that the count of 0 after the first read shows a removal.
    data.languageData(QStringLiteral("en"));

    // No geometry and no language records: the geometry stays, the records go.
    QVERIFY(data.fromString(QStringLiteral("<dump><fill val=\"#ff0000\"/></dump>"), kDump));
    QCOMPARE(data.geometry.rot, 45);
    QCOMPARE(data.geometry.pos, QPoint(1, 1));
    QCOMPARE(data.lang_datas.count(), 0);
    QCOMPARE(data.caption, QStringLiteral("kept"));

    // A geometry without "rot" leaves only the rotation as it was.
    QVERIFY(data.fromString(QStringLiteral("<dump><geometry><pos x=\"7\" y=\"8\"/><z val=\"3\"/></geometry></dump>"),
                            kDump));
    QCOMPARE(data.geometry.rot, 45);
    QCOMPARE(data.geometry.pos, QPoint(7, 8));
    QCOMPARE(data.geometry.z, 3);

    // Another root element: nothing is read.
    QVERIFY(!data.fromString(QStringLiteral("<other><geometry><z val=\"9\"/></geometry></other>"), kDump));
    QCOMPARE(data.geometry.z, 3);
}

void TestComponentDataBase::copyDataFrom()
{
    QScopedPointer<VrenkDataProbe> source(filledProbe());
    VrenkDataProbe target;
    // This record must vanish: a copy replaces the language list and does not merge into it.
    target.languageData(QStringLiteral("fr"))->text = QStringLiteral("français");
    target.copyDataFrom(source.data());
    QCOMPARE(target.toString(kDump, true), source->toString(kDump, true));
    QCOMPARE(target.lang_datas.languages(), QStringList({QStringLiteral("en"), QStringLiteral("de")}));
    // Equal dumps would also result from shared records; different pointers show that the target
    // has its own.
    QVERIFY(target.lang_datas.items().at(0) != source->lang_datas.items().at(0));

    VrenkDataProbe empty;
    target.copyDataFrom(&empty);
    QCOMPARE(target.lang_datas.count(), 0);
    QCOMPARE(target.toString(kDump, true), empty.toString(kDump, true));

    target.copyDataFrom(nullptr);
    target.copyDataFrom(&target);
    QCOMPARE(target.toString(kDump, true), empty.toString(kDump, true));
}

void TestComponentDataBase::cloneCopiesLanguageRecords()
{
    QScopedPointer<VrenkDataProbe> source(filledProbe());
    // clone() returns the base type, so the cast below checks that the copy really is a probe.
    QScopedPointer<XmlMapping> copy(source->clone());
    auto *probe = dynamic_cast<VrenkDataProbe *>(copy.data());
    QVERIFY(probe);
    QCOMPARE(probe->toString(kDump, true), source->toString(kDump, true));
    probe->languageData(QStringLiteral("en"))->text = QStringLiteral("changed");
    QCOMPARE(source->languageData(QStringLiteral("en"))->text, QStringLiteral("english"));
}

void TestComponentDataBase::lessByZ()
{
    VrenkDataProbe low;
    VrenkDataProbe high;
    low.geometry.z = 4;
    high.geometry.z = 8;
    QVERIFY(ComponentDataBase::lessByZ(&low, &high));
    QVERIFY(!ComponentDataBase::lessByZ(&high, &low));
    // Equal z is not less, as a strict ordering for sorting requires. A null on either side gives
    // false too.
    QVERIFY(!ComponentDataBase::lessByZ(&low, &low));
    QVERIFY(!ComponentDataBase::lessByZ(nullptr, &high));
    QVERIFY(!ComponentDataBase::lessByZ(&low, nullptr));
}

QV_TEST_MAIN(TestComponentDataBase)
#include "tst_ComponentDataBase.moc"
#include "moc_ProbeComponent.cpp"
