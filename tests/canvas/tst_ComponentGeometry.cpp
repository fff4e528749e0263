/*
 * Checks the value type that holds a component's place: its XML form, its comparison and its
 * rotation about the centre. The position is the top left corner of the rotated bounds, while the
 * size stays that of the unrotated component, so a turn may change the position but not the size.
 */
#include "canvas/ComponentGeometry.h"

#include <QtTest>

class TestComponentGeometry : public QObject
{
    Q_OBJECT

private slots:
    void defaultsAndXml();
    void readingKeepsMissingMembers();
    void equality_data();
    void equality();
    void rotateKeepingCentre_data();
    void rotateKeepingCentre();
    void rotatingBackRestoresPosition();
};

void TestComponentGeometry::defaultsAndXml()
{
    ComponentGeometry g;
    QCOMPARE(g.pos, QPoint(0, 0));
    QCOMPARE(g.size, QSize(-1, -1));
    QCOMPARE(g.rot, 0);
    QCOMPARE(g.z, 0);
    QCOMPARE(g.kp_ratio, false);
    QCOMPARE(g.size_kp_ratio, QSize(100, 100));
    QCOMPARE(g.className(), QStringLiteral("XmlMapping"));
    QCOMPARE(g.clone(), nullptr);

    const QString expected = QStringLiteral("<geometry>\n"
                                            "  <pos x=\"0\" y=\"0\"/>\n"
                                            "  <size width=\"-1\" height=\"-1\"/>\n"
                                            "  <rot val=\"0\"/>\n"
                                            "  <z val=\"0\"/>\n"
                                            "  <kp_ratio val=\"false\"/>\n"
                                            "  <size_kp_ratio width=\"100\" height=\"100\"/>\n"
                                            "</geometry>\n");
    QCOMPARE(g.toString(QStringLiteral("geometry")), expected);

    g.pos = QPoint(-5, 7);
    g.size = QSize(200, 100);
    g.rot = 270;
    g.z = 12;
    g.kp_ratio = true;
    g.size_kp_ratio = QSize(4, 3);
    ComponentGeometry read;
    QVERIFY(read.fromString(g.toString(QStringLiteral("dump"), true), QStringLiteral("dump")));
    QVERIFY(read == g);
}

void TestComponentGeometry::readingKeepsMissingMembers()
{
    ComponentGeometry g;
    // 45 differs from the default 0, so a reader that reset missing members would be caught here.
    // The input also gives the ratio flag as 1, although it is written as true or false.
    g.rot = 45;
    g.z = 8;
    QVERIFY(g.fromString(QStringLiteral("<dump><pos x=\"3\" y=\"4\"/><size width=\"10\" height=\"20\"/>"
                                        "<z val=\"16\"/><kp_ratio val=\"1\"/></dump>"),
                         QStringLiteral("dump")));
    QCOMPARE(g.pos, QPoint(3, 4));
    QCOMPARE(g.size, QSize(10, 20));
    QCOMPARE(g.rot, 45);
    QCOMPARE(g.z, 16);
    QCOMPARE(g.kp_ratio, true);
    QCOMPARE(g.size_kp_ratio, QSize(100, 100));
}

void TestComponentGeometry::equality_data()
{
    QTest::addColumn<int>("member");
    // The row number selects the case in equality(). A row without a case would leave both objects
    // equal and fail there, so rows and cases have to grow together.
    for (int i = 0; i < 6; ++i)
        QTest::newRow(qPrintable(QStringLiteral("member %1").arg(i))) << i;
}

void TestComponentGeometry::equality()
{
    QFETCH(int, member);
    ComponentGeometry a;
    a.size = QSize(10, 10);
    ComponentGeometry b = a;
    QVERIFY(a == b);
    switch (member) {
    case 0: b.pos.rx() += 1; break;
    case 1: b.size.rwidth() += 1; break;
    case 2: b.rot = 90; break;
    case 3: b.z = 4; break;
    case 4: b.kp_ratio = true; break;
    case 5: b.size_kp_ratio = QSize(100, 101); break;
    }
    QVERIFY(!(a == b));
    QVERIFY(a != b);
}

void TestComponentGeometry::rotateKeepingCentre_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("rot");
    QTest::addColumn<int>("angle");
    QTest::addColumn<QPoint>("expectedPos");
    QTest::addColumn<int>("expectedRot");

    // The centre is (100, 50). After a quarter turn the bounds are 100 x 200, so their corner lies
    // at (100 - 50, 50 - 100) = (50, -50).
    QTest::newRow("quarter turn") << QSize(200, 100) << QPoint(0, 0) << 0 << 90 << QPoint(50, -50) << 90;
    QTest::newRow("negative angle") << QSize(200, 100) << QPoint(0, 0) << 0 << -90 << QPoint(50, -50) << 270;
    QTest::newRow("full turn") << QSize(200, 100) << QPoint(10, 20) << 0 << 360 << QPoint(10, 20) << 0;
    QTest::newRow("half turn") << QSize(200, 100) << QPoint(10, 20) << 0 << 180 << QPoint(10, 20) << 180;
    // Half the difference of the sides is 0.5 in x and -0.5 in y; rounding halves up gives 1 and
    // 0.
    QTest::newRow("odd difference rounds up") << QSize(101, 100) << QPoint(0, 0) << 0 << 90 << QPoint(1, 0) << 90;
    QTest::newRow("negative half rounds up") << QSize(100, 101) << QPoint(0, 0) << 0 << 90 << QPoint(0, 1) << 90;
    // -90 above becomes 270, but -450 ends as -90: angles below -360 are not brought into the
    // range from 0 to 359.
    QTest::newRow("below -360 stays negative") << QSize(10, 10) << QPoint(0, 0) << 0 << -450 << QPoint(0, 0) << -90;
}

void TestComponentGeometry::rotateKeepingCentre()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, pos);
    QFETCH(int, rot);
    QFETCH(int, angle);
    ComponentGeometry g;
    g.size = size;
    g.pos = pos;
    g.rot = rot;
    g.z = 7;
    g.kp_ratio = true;
    g.rotateKeepingCentre(angle);
    QTEST(g.pos, "expectedPos");
    QTEST(g.rot, "expectedRot");
    QCOMPARE(g.size, size);
    QCOMPARE(g.z, 7);
    QCOMPARE(g.kp_ratio, true);
}

void TestComponentGeometry::rotatingBackRestoresPosition()
{
    ComponentGeometry g;
    g.size = QSize(200, 100);
    g.rotateKeepingCentre(90);
    QCOMPARE(g.pos, QPoint(50, -50));
    // The argument is the new rotation, not a step to add. The centre is found again from the
    // rotated bounds: (50, -50) plus half of 100 x 200 is (100, 50), which puts the upright corner
    // back at (0, 0).
    g.rotateKeepingCentre(0);
    QCOMPARE(g.pos, QPoint(0, 0));
    QCOMPARE(g.rot, 0);

    // 45 degrees: the bounds of a square grow by (sqrt(2) - 1) x side.
    g.size = QSize(100, 100);
    g.rotateKeepingCentre(45);
    // The bounds are 141.42 wide, so the corner moves by (100 - 141.42) / 2 = -20.71, rounded to
    // -21.
    QCOMPARE(g.pos, QPoint(-21, -21));
}

QV_TEST_MAIN(TestComponentGeometry)
#include "tst_ComponentGeometry.moc"
