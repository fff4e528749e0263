/*
 * Feeds broken translation files to TranslationCatalog::load and checks what reaches the standard
 * error stream. Each data row gives a file name, its bytes and the line the parser must name. The
 * test writes the file, points the stderr descriptor at a temporary file during the load, restores
 * it, then matches the captured text.
 */
#include "translator/TranslationCatalog.h"

#include "support/FileBytes.h"
#include "support/ModalAnswers.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

// Without a GUI application object, a broken translation file is reported on the standard
// error stream.
class TestTsHandlerWithoutGui : public QObject
{
    Q_OBJECT

private slots:
    void brokenFileReportedOnStderr_data();
    void brokenFileReportedOnStderr();
};

void TestTsHandlerWithoutGui::brokenFileReportedOnStderr_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<int>("line");

    QTest::newRow("source file")
        << QStringLiteral("broken.ts")
        << QByteArray("<?xml version=\"1.0\"?>\n<TS version=\"1.1\">\n<context><name>C</name>\n"
                      "<message><source>s</source></mess>\n")
        << 4;
    QTest::newRow("interchange file without namespace")
        << QStringLiteral("broken.xlf") << QByteArray("<?xml version=\"1.0\"?>\n\n<xliff version=\"1.0\"/>\n") << 3;
}

void TestTsHandlerWithoutGui::brokenFileReportedOnStderr()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, document);
    QFETCH(int, line);

    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QVERIFY(writeFileBytes(path, document));
    int dialogs = 0;
    ModalAnswers answers([&](QDialog *) {
        ++dialogs;
        return 0;
    });

    const QString errorsPath = dir.filePath(QStringLiteral("stderr.txt"));
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    FILE *errors = std::fopen(QFile::encodeName(errorsPath).constData(), "w");
    QVERIFY(errors);
    // Descriptor 2 itself is replaced, so output is caught however it is written. The flushes on
    // both sides keep buffered text from landing in the wrong place.
    dup2(fileno(errors), STDERR_FILENO);
    TranslationCatalog catalog;
    const bool loaded = catalog.load(path);
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::fclose(errors);

    QVERIFY(!loaded);
    QCOMPARE(dialogs, 0);
    const QString written = QString::fromLocal8Bit(fileBytes(errorsPath));
    // The dot in .+ stops at a newline, so the report has to be one line.
    const QString pattern = QStringLiteral(R"(^XML error: Parse error at line %1, column \d+ \(.+\)\.\n$)").arg(line);
    QVERIFY2(QRegularExpression(pattern)
                 .match(written)
                 .hasMatch(),
             qPrintable(written));
}

QV_TEST_GUILESS_MAIN(TestTsHandlerWithoutGui)
#include "tst_TsHandlerWithoutGui.moc"
