/*
 * Writes small record tables to a temporary directory, runs the Python generator on them as a
 * separate process and checks what it reports and writes. The data rows pair one faulty table with
 * the message expected on standard error; tableErrors() sends each through run() and also checks
 * that no header was produced. goodTableGenerates() takes the same path with a valid table and
 * then reads the generated header. All of it needs python3 and the source directory compiled in as
 * QV_SOURCE_DIR.
 */
#include "support/ProcessWait.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Mistakes in a record table stop the build with the table's file and line.
class tst_RecordTables : public QObject
{
    Q_OBJECT

private slots:
    void tableErrors_data();
    void tableErrors();
    void goodTableGenerates();

private:
    int run(const QByteArray &table, QByteArray *errors, QTemporaryDir &dir);
};

// Returns the script's exit code, or a negative number when the test itself got stuck: -2 if the
// table could not be written, -3 if the wait for the process failed. *errors is assigned only once
// the process has ended.
int tst_RecordTables::run(const QByteArray &table, QByteArray *errors, QTemporaryDir &dir)
{
    // The base name matters: the expected messages begin with Family.toml and the header looked
    // for is Family.h.
    QFile file(dir.filePath("Family.toml"));
    if (!file.open(QIODevice::WriteOnly))
        return -2;
    file.write(table);
    // Closing flushes the buffered bytes, so the other process reads the whole table.
    file.close();
    QProcess python;
    // The known table supplies classes such as Color, which a test table may then use without
    // defining them, but may not define again.
    QvTest::startHelper(python, "python3", {QStringLiteral(QV_SOURCE_DIR "/scripts/swf_records.py"), dir.filePath("out"),
                                            file.fileName(), "--known", QStringLiteral(QV_SOURCE_DIR "/src/swf/records/BasicRecords.toml")});
    if (!QvTest::waitForProcess(python))
        return -3;
    *errors = python.readAllStandardError();
    return python.exitCode();
}

void tst_RecordTables::tableErrors_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QByteArray>("error");
    QTest::newRow("unknown word") << QByteArray("[A]\nfields = [\n  { name = \"a\", enc = \"u8\" },\n  { name = \"b\", enc = \"u12\" },\n]\n")
                                  << QByteArray("Family.toml:4: error: A: unknown encoding \"u12\"");
    QTest::newRow("width from a later field")
        << QByteArray("[A]\nfields = [\n  { name = \"x\", enc = \"sb(bits)\" },\n  { name = \"bits\", enc = \"ub(5)\" },\n]\n")
        << QByteArray("Family.toml:3: error: A: \"bits\" is not an earlier field");
    // Only the position is compared, as the expected text stops before the wording of the syntax
    // error.
    QTest::newRow("TOML syntax") << QByteArray("[A]\nfields = [\n  { name = \"a\" enc = \"u8\" },\n]\n")
                                 << QByteArray("Family.toml:3: error:");
    QTest::newRow("unknown context value")
        << QByteArray("[A]\nfields = [\n  { name = \"a\", enc = \"u8\", if = \"ctx.colour\" },\n]\n")
        << QByteArray("Family.toml:3: error: A: unknown context value \"colour\"");
    QTest::newRow("open group") << QByteArray("\n[A]\nfields = [\n  { begin_if = \"ctx.alpha\" },\n]\n")
                                << QByteArray("Family.toml:2: error: A: begin_if without end_if");
    QTest::newRow("unknown item class")
        << QByteArray("[A]\nfields = [\n  { name = \"n\", enc = \"u8\" },\n  { name = \"l\", enc = \"list of Nothing\", count = \"n\" },\n]\n")
        << QByteArray("Family.toml:4: error: A: unknown record class \"Nothing\"");
    QTest::newRow("byte count from a later field")
        << QByteArray("[A]\nfields = [\n  { name = \"l\", enc = \"list of typed Action\", count = \"bytes n\" },\n"
                      "  { name = \"n\", enc = \"u16\" },\n]\n")
        << QByteArray("Family.toml:3: error: A: \"n\" is not an earlier field");
    QTest::newRow("field twice") << QByteArray("[A]\nfields = [\n  { name = \"a\", enc = \"u8\" },\n  { name = \"a\", enc = \"u8\" },\n]\n")
                                 << QByteArray("Family.toml:3: error: A: field \"a\" given twice");
    QTest::newRow("class of another family") << QByteArray("[Color]\nfields = []\n")
                                             << QByteArray("Family.toml:1: error: class \"Color\" is also in");
    QTest::newRow("width from no context value")
        << QByteArray("[A]\nfields = [\n  { name = \"a\", enc = \"ub(ctx.colour)\" },\n]\n")
        << QByteArray("Family.toml:3: error: A: \"ub(ctx.colour)\" is not a context width");
    QTest::newRow("byte count from the context")
        << QByteArray("[A]\nfields = [\n  { name = \"d\", enc = \"bytes(ctx.glyphCount)\" },\n]\n")
        << QByteArray("Family.toml:3: error: A: \"bytes(ctx.glyphCount)\" is not a context width");
    // The limit is a product; n comes too late and is the one reported, although m is declared
    // nowhere.
    QTest::newRow("list limit from a later field")
        << QByteArray("[A]\nfields = [\n  { name = \"l\", enc = \"list of UChar\", count = \"end max n * m\" },\n  { name = \"n\", enc = \"u8\" },\n]\n")
        << QByteArray("Family.toml:3: error: A: \"n\" is not an earlier field");
    QTest::newRow("hand-written class without its header")
        << QByteArray("[A]\nkind = \"external\"\n") << QByteArray("Family.toml:1: error: A: an external class names its header");
    // The count n is a valid earlier field here, so only the XML form can be refused.
    QTest::newRow("bytes as an attribute")
        << QByteArray("[A]\nfields = [\n  { name = \"n\", enc = \"u8\" },\n  { name = \"d\", enc = \"bytes(n)\", xml = \"attribute\" },\n]\n")
        << QByteArray("Family.toml:4: error: A: xml \"attribute\" does not fit \"bytes(n)\"");
    QTest::newRow("end test with an empty part")
        << QByteArray("[A]\nends_list = \"a==0 && \"\nfields = [\n  { name = \"a\", enc = \"u8\" },\n]\n")
        << QByteArray("Family.toml:1: error: A: ends_list \"a==0 && \" is not understood");
    QTest::newRow("code without registry") << QByteArray("[A]\ncode = 3\nfields = []\n")
                                           << QByteArray("Family.toml:1: error: A: only registry kinds have a code");
}

void tst_RecordTables::tableErrors()
{
    QFETCH(QByteArray, table);
    QFETCH(QByteArray, error);
    QTemporaryDir dir;
    QByteArray errors;
    // The negative results of run() fail here too, so a script that could not be run is not taken
    // for a refused table.
    QCOMPARE(run(table, &errors, dir), 1);
    // The script gets the full path of the table, so the expected text is only a part of its
    // output.
    QVERIFY2(errors.contains(error), errors.constData());
    // A refused table must leave no header behind for a build to pick up.
    QVERIFY(!QFile::exists(dir.filePath("out/swf/records/Family.h")));
}

void tst_RecordTables::goodTableGenerates()
{
    QTemporaryDir dir;
    QByteArray errors;
    // Here the code is allowed because the kind is a tag, unlike in the row "code without
    // registry".
    QCOMPARE(run("[A]\nkind = \"tag\"\ncode = 900\nfields = [\n  { name = \"c\", enc = \"Color\" },\n]\n", &errors, dir), 0);
    QCOMPARE(errors, QByteArray());
    QFile header(dir.filePath("out/swf/records/Family.h"));
    QVERIFY(header.open(QIODevice::ReadOnly));
    const QByteArray text = header.readAll();
    // This include comes from the field of class Color, which the known table defines.
    QVERIFY(text.contains("#include \"swf/records/BasicRecords.h\""));
    QVERIFY(text.contains("class A : public swf::SwfTag"));
    QVERIFY(text.contains("swf::Color &c() { return m_c; }"));
}

QV_TEST_APPLESS_MAIN(tst_RecordTables)
#include "tst_RecordTables.moc"
