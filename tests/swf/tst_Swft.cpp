#include "swf/SwfCompiler.h"
#include "swf/swft.h"

#include "MessageCapture.h"
#include "TransformFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray v(const char *expression)
{
    return QByteArray("<xsl:value-of select=\"") + expression + "\"/>,";
}

} // namespace

class TestSwft : public QObject
{
    Q_OBJECT

private slots:
    void counters_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ids and depths count apart") << v("swft:next-id()") + v("swft:next-id()") + v("swft:next-depth()")
                                                    << "1,2,1,";
        QTest::newRow("a symbolic id keeps its id") << v("swft:map-id('A')") + v("swft:map-id('A')") + v("swft:map-id('B')")
                                                    << "1,1,2,";
        QTest::newRow("names share the id counter") << v("swft:map-id('A')") + v("swft:next-id()") + v("swft:map-id('5')")
                                                    << "1,2,3,";
        QTest::newRow("65535 passes through uncounted")
            << v("swft:map-id('65535')") + v("swft:map-id('65535abc')") + v("swft:map-id(' 65535')") + v("swft:next-id()")
            << "65535,65535,65535,1,";
        QTest::newRow("bump raises, never lowers")
            << v("swft:next-id()") + v("swft:next-id()") + v("swft:bump-id(10)") + v("swft:next-id()") + v("swft:bump-id(2)")
                   + v("swft:next-id()")
            << "1,2,,11,,12,";
        QTest::newRow("bump at the counter") << v("swft:bump-depth(1)") + v("swft:next-depth()") << ",2,";
        QTest::newRow("scopes")
            << v("swft:map-id('A')") + "<swft:push-map/>" + v("swft:map-id('A')") + "<swft:pop-map/>" + v("swft:map-id('A')")
                   + "<swft:pop-map/>" + v("swft:map-id('A')")
            << "1,2,1,1,";
        QTest::newRow("set-map") << v("swft:set-map('n', 7)") + v("swft:map-id('n')") + v("swft:set-map('n', 0)")
                                        + v("swft:map-id('n')")
                                 << ",7,,1,";
        QTest::newRow("set-map truncates") << v("swft:set-map('n', 7.9)") + v("swft:map-id('n')") << ",7,";
        QTest::newRow("a missing id is one name") << v("swft:map-id(@none)") + v("swft:map-id('')") << "1,1,";
    }

    void counters()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        // Each transformation starts again at 1.
        for (int run = 0; run < 2; ++run) {
            Transformed t(probeStylesheet(body), QStringLiteral("<m/>"), dir.filePath(QStringLiteral("o.swf")));
            QVERIFY(t.ok());
            QCOMPARE(t.text(QStringLiteral("/r")), expected);
        }
    }

    void failingCallsStopTheTransformation_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("set-map with one argument") << v("swft:set-map('n')") << QByteArray("Invalid number of arguments");
        QTest::newRow("bump-id without argument") << v("swft:bump-id()") << QByteArray("Invalid number of arguments");
        QTest::newRow("next-id with an argument") << v("swft:next-id(1)") << QByteArray("Invalid number of arguments");
        QTest::newRow("an importer this compiler lacks") << v("swft:import-png('a.png')") << QByteArray("import-png");
        QTest::newRow("fonts without a graphical application")
            << v("swft:import-ttf('', 'a', 'DejaVu%20Sans')") << QByteArray("fonts need a graphical application");
    }

    void failingCallsStopTheTransformation()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, message);
        MessageCapture capture;
        QTemporaryDir dir;
        Transformed t(probeStylesheet(body), QStringLiteral("<m/>"), dir.filePath(QStringLiteral("o.swf")));
        QVERIFY(!t.ok());
        QVERIFY2(capture.errText().contains(message), capture.errText().constData());
    }

    void compileWithoutGraphicalApplicationFails()
    {
        MessageCapture capture;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fonts.swf"));
        SwfCompiler compiler;
        compiler.setQuiet(true);
        const int result = compiler.compile(
            QStringLiteral("<movie version=\"8\"><font id=\"f\" import=\"\" name=\"DejaVu%20Sans\" glyphs=\"a\"/></movie>"),
            path);
        QCOMPARE(result, -1);
        QCOMPARE(compiler.log(), QStringLiteral("ERROR: transformation failed.\n"));
        QVERIFY(!QFile::exists(path));
    }

    void latin1Copy_data()
    {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<QByteArray>("latin1");
        QTest::newRow("ascii") << QByteArray("@bi") << QByteArray("@bi");
        QTest::newRow("latin-1 letters") << QByteArray("caf\xc3\xa9!") << QByteArray("caf\xe9!");
        QTest::newRow("stops before the euro") << QByteArray("a\xe2\x82\xac" "b") << QByteArray("a");
        QTest::newRow("stops at a malformed sequence") << QByteArray("a\xc3(b") << QByteArray("a");
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }

    void latin1Copy()
    {
        QFETCH(QByteArray, utf8);
        QFETCH(QByteArray, latin1);
        QCOMPARE(QByteArray::fromStdString(swf::utf8ToLatin1Copy(utf8.constData())), latin1);
    }
};

QTEST_GUILESS_MAIN(TestSwft)
#include "tst_Swft.moc"
