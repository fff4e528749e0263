#include "translator/TranslationCatalog.h"

#include "support/FileBytes.h"
#include "support/ModalAnswers.h"

#include <QDir>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString golden(const QString &name)
{
    return QStringLiteral(QV_TEST_DATA "/") + name;
}

QByteArray xliff(const QByteArray &files, const QByteArray &version = "1.1")
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<xliff version=\"" + version
           + "\" xmlns=\"urn:oasis:names:tc:xliff:document:" + version + "\">\n" + files + "</xliff>\n";
}

QByteArray file(const QByteArray &body, const QByteArray &language = "de")
{
    return "<file original=\"f.cpp\" datatype=\"cpp\" source-language=\"en\" target-language=\"" + language
           + "\"><body>\n" + body + "</body></file>\n";
}

QByteArray domain(const QByteArray &units, const QByteArray &context = "C")
{
    return "<group restype=\"x-gettext-domain\" resname=\"" + context + "\">\n" + units + "</group>\n";
}

QByteArray unit(const QByteArray &source, const QByteArray &target, const QByteArray &state = "final",
                const QByteArray &extra = QByteArray())
{
    return "<trans-unit id=\"msg1\">\n<source xml:space=\"preserve\">" + source
           + "</source>\n<target xml:space=\"preserve\" state=\"" + state + "\">" + target + "</target>\n" + extra
           + "</trans-unit>\n";
}

QByteArray location(const QByteArray &line, const QByteArray &purpose = "location")
{
    return "<context-group name=\"po-reference\" purpose=\"" + purpose
           + "\"><context context-type=\"linenumber\">" + line + "</context></context-group>\n";
}

QString typeName(TranslationMessage::Type type)
{
    switch (type) {
    case TranslationMessage::Finished:
        return QStringLiteral("F");
    case TranslationMessage::Unfinished:
        return QStringLiteral("U");
    default:
        return QStringLiteral("O");
    }
}

// context|source|comment|translations|type|plural|file:line, texts decoded, file names
// relative to the folder.
QStringList describeAll(const TranslationCatalog &catalog, const QDir &folder)
{
    QStringList result;
    for (const TranslationMessage &message : catalog.messages()) {
        const QString fileName = message.fileName().isEmpty() ? QString() : folder.relativeFilePath(message.fileName());
        result << QStringList{ catalog.toUnicode(message.context(), message.utf8()),
                               catalog.toUnicode(message.sourceText(), message.utf8()),
                               catalog.toUnicode(message.comment(), message.utf8()),
                               message.translations().join(QLatin1Char('/')),
                               typeName(message.type()),
                               message.isPlural() ? QStringLiteral("P") : QStringLiteral("S"),
                               fileName + QLatin1Char(':') + QString::number(message.lineNumber()) }
                      .join(QLatin1Char('|'));
    }
    return result;
}

QString lconvert()
{
    return QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lconvert");
}

QString runLconvert(const QString &input, const QString &output)
{
    QProcess process;
    process.start(lconvert(), { QStringLiteral("-i"), input, QStringLiteral("-o"), output });
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("lconvert failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
    return QString::fromLocal8Bit(process.readAllStandardError());
}

// What both tools keep: source, translations, plural flag and line, in key order.
QStringList shared(const TranslationCatalog &catalog, bool withLines)
{
    QStringList result;
    for (const TranslationMessage &message : catalog.messages()) {
        result << catalog.toUnicode(message.sourceText(), message.utf8()) + QLatin1Char('|')
                      + message.translations().join(QLatin1Char('/')) + QLatin1Char('|')
                      + (message.isPlural() ? QLatin1Char('P') : QLatin1Char('S'))
                      + (withLines ? QLatin1Char('|') + QString::number(message.lineNumber()) : QString());
    }
    result.sort();
    return result;
}

} // namespace

class TestXliffHandler : public QObject
{
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void foreignNamespaceShowsBox_data();
    void foreignNamespaceShowsBox();
    void roundTrip();
    void lconvertReadsOurExample();
    void readsLconvertOutput_data();
    void readsLconvertOutput();
};

void TestXliffHandler::reads_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("language");

    QTest::newRow("writer's vocabulary")
        << xliff(file(domain(unit("Open &amp;file", "Datei &amp;\xc3\xb6" "ffnen", "final", location("12"))
                             + "<group restype=\"x-gettext-plurals\">\n" + location("30")
                             + "<note>status bar</note>\n" + unit("%n file(s)", "%n Datei", "new")
                             + unit("%n file(s)", "%n Dateien", "new") + "</group>\n"
                             + "<trans-unit id=\"msg3\" translate=\"no\">\n<source>old</source>\n"
                               "<target>alt</target>\n</trans-unit>\n",
                             "MainWindow")))
        << QStringList{ "MainWindow|Open &file||Datei &öffnen|F|S|f.cpp:12",
                        "MainWindow|%n file(s)|status bar|%n Datei/%n Dateien|U|P|f.cpp:30",
                        "MainWindow|old||alt|O|S|f.cpp:-1" }
        << "de";
    QTest::newRow("blanks kept where preserved, folded elsewhere")
        << xliff(file(domain(unit("a  b", " c  d ", "final", "<note> x \t y</note>\n")
                             + "<trans-unit><source> e \n f</source></trans-unit>\n")))
        << QStringList{ "C|a  b| x y| c  d |F|S|f.cpp:-1", "C| e f|||F|S|f.cpp:-1" } << "de";
    QTest::newRow("non-latin-1 text kept") << xliff(file(domain(unit("\xe2\x82\xac 5", "\xe2\x82\xac 5"))))
                                           << QStringList{ "C|€ 5||€ 5|F|S|f.cpp:-1" } << "de";
    QTest::newRow("placeholders")
        << xliff(file(domain(unit("a<ph id=\"ph1\" ctype=\"x-ch-tab\">\\t</ph>b<ph id=\"ph2\">\\q</ph>c", "x<ph "
                                  "id=\"ph3\" ctype=\"x-ch-lf\">\\n</ph>y"))))
        << QStringList{ "C|a\tbqc||x\ny|F|S|f.cpp:-1" } << "de";
    QTest::newRow("unknown state keeps the type")
        << xliff(file(domain(unit("a", "1", "new") + unit("b", "2", "translated") + unit("c", "3", "final")
                             + unit("d", "4", "translated"))))
        << QStringList{ "C|a||1|U|S|f.cpp:-1", "C|b||2|U|S|f.cpp:-1", "C|c||3|F|S|f.cpp:-1",
                        "C|d||4|F|S|f.cpp:-1" }
        << "de";
    QTest::newRow("only location groups give lines")
        << xliff(file(domain(unit("a", "1", "final", location("12", "information"))
                             + unit("b", "2", "final", location(" 7 ")) + unit("c", "3", "final", location("x")))))
        << QStringList{ "C|a||1|F|S|f.cpp:-1", "C|b||2|F|S|f.cpp:7", "C|c||3|F|S|f.cpp:-1" } << "de";
    QTest::newRow("version 1.2") << xliff(file(domain(unit("a", "1", "final", location("3")))), "1.2")
                                 << QStringList{ "C|a||1|F|S|f.cpp:3" } << "de";
    QTest::newRow("second file's language")
        << xliff(file(domain(unit("a", "1")), "de") + file(domain(unit("b", "2")), "fr"))
        << QStringList{ "C|a||1|F|S|f.cpp:-1", "C|b||2|F|S|f.cpp:-1" } << "fr";
    QTest::newRow("later equal key replaces")
        << xliff(file(domain(unit("a", "1", "final", location("1")) + unit("a", "2", "new", location("2")))))
        << QStringList{ "C|a||2|U|S|f.cpp:2" } << "de";
    QTest::newRow("group without restype keeps the context")
        << xliff(file("<trans-unit><source>bare</source></trans-unit>\n"
                      + domain("<group>\n" + unit("a", "1") + "</group>\n", "D")))
        << QStringList{ "|bare|||F|S|f.cpp:-1", "D|a||1|F|S|f.cpp:-1" } << "de";
    QTest::newRow("other inline element drops what came before")
        << xliff(file(domain(unit("lost <g id=\"1\">kept</g> tail", "t"))))
        << QStringList{ "C|kept tail||t|F|S|f.cpp:-1" } << "de";
}

void TestXliffHandler::reads()
{
    QFETCH(QByteArray, document);
    QFETCH(QStringList, expected);
    QFETCH(QString, language);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("in.xlf"));
    QVERIFY(writeFileBytes(path, document));
    TranslationCatalog catalog;
    QVERIFY(catalog.load(path));
    QCOMPARE(describeAll(catalog, QDir(dir.path())), expected);
    QCOMPARE(catalog.language(), language);
}

void TestXliffHandler::foreignNamespaceShowsBox_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QStringList>("kept");

    QTest::newRow("root without namespace")
        << QByteArray("<?xml version=\"1.0\"?>\n<xliff version=\"1.0\"><file/></xliff>\n") << QStringList();
    QTest::newRow("extension element")
        << xliff(file(domain(unit("a", "1") + "<x:extra xmlns:x=\"urn:other\"/>\n" + unit("b", "2"))))
        << QStringList{ "C|a||1|F|S|f.cpp:-1" };
    QTest::newRow("malformed") << xliff(file(domain(unit("a", "1") + "<trans-unit></group>\n")))
                               << QStringList{ "C|a||1|F|S|f.cpp:-1" };
}

void TestXliffHandler::foreignNamespaceShowsBox()
{
    QFETCH(QByteArray, document);
    QFETCH(QStringList, kept);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.xlf"));
    QVERIFY(writeFileBytes(path, document));
    QStringList boxes;
    ModalAnswers answers([&](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box)
            return 0;
        boxes.append(box->windowTitle() + QLatin1Char('|') + box->text());
        return int(QMessageBox::Ok);
    });

    TranslationCatalog catalog;
    catalog.setLanguage(QStringLiteral("xx"));
    QVERIFY(!catalog.load(path));
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(QRegularExpression(QStringLiteral(R"(^Traductor\|Parse error at line \d+, column \d+ \(.+\)\.$)"))
                 .match(boxes.first())
                 .hasMatch(),
             qPrintable(boxes.first()));
    QCOMPARE(describeAll(catalog, QDir(dir.path())), kept);
    QCOMPARE(catalog.language(), QStringLiteral("xx"));
}

void TestXliffHandler::roundTrip()
{
    QTemporaryDir dir;
    const QString mainFile = dir.filePath(QStringLiteral("main.cpp"));
    const QString formFile = dir.filePath(QStringLiteral("sub/form.ui"));
    TranslationCatalog catalog;
    catalog.setLanguage(QStringLiteral("fr"));
    catalog.insert(TranslationMessage("Ctx", "tab\there\nline\x1b esc  two  blanks", "a note", mainFile, 10,
                                      { QStringLiteral("tab\tici\nligne  deux") }, false,
                                      TranslationMessage::Finished));
    catalog.insert(TranslationMessage("Caf\xc3\xa9", "\xe2\x82\xac and \xc3\xa9", "", mainFile, 0,
                                      { QStringLiteral("€ et é") }, true, TranslationMessage::Unfinished));
    catalog.insert(TranslationMessage("Ctx", "caf\xe9", "latin", formFile, -1, { QStringLiteral("café") }, false,
                                      TranslationMessage::Obsolete));
    catalog.insert(TranslationMessage("Ctx", "%n file(s)", "plural note", formFile, 4,
                                      { QStringLiteral("%n fichier"), QStringLiteral("%n fichiers") }, false,
                                      TranslationMessage::Unfinished, true));
    const QString path = dir.filePath(QStringLiteral("round.xlf"));
    QVERIFY(catalog.save(path));

    TranslationCatalog readBack;
    QVERIFY(readBack.load(path));
    QStringList written = describeAll(catalog, QDir(dir.path()));
    QStringList read = describeAll(readBack, QDir(dir.path()));
    written.sort();
    read.sort();
    QCOMPARE(read, written);
    QCOMPARE(readBack.language(), QStringLiteral("fr"));
}

void TestXliffHandler::lconvertReadsOurExample()
{
    if (!QFile::exists(lconvert()))
        QSKIP("lconvert is not installed");
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("example.ts"));
    const QString errors = runLconvert(golden(QStringLiteral("worked_example.xlf")), output);
    QVERIFY2(errors.isEmpty(), qPrintable(errors));

    TranslationCatalog ours;
    QVERIFY(ours.load(golden(QStringLiteral("worked_example.xlf"))));
    TranslationCatalog theirs;
    QVERIFY(theirs.load(output));
    QCOMPARE(shared(theirs, true), shared(ours, true));
}

void TestXliffHandler::readsLconvertOutput_data()
{
    QTest::addColumn<QString>("fixture");
    for (const char *name : { "plural_de.ts", "states.ts", "locations.ts", "escapes.ts" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestXliffHandler::readsLconvertOutput()
{
    QFETCH(QString, fixture);
    if (!QFile::exists(lconvert()))
        QSKIP("lconvert is not installed");
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("converted.xlf"));
    fixture = golden(fixture);
    const QString errors = runLconvert(fixture, output);
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    QVERIFY2(fileBytes(output).contains("urn:oasis:names:tc:xliff:document:1.2"), fileBytes(output).constData());

    TranslationCatalog ours;
    QVERIFY(ours.load(fixture));
    TranslationCatalog fromTheirs;
    QVERIFY(fromTheirs.load(output));
    QCOMPARE(shared(fromTheirs, false), shared(ours, false));
}

QTEST_MAIN(TestXliffHandler)
#include "tst_XliffHandler.moc"
