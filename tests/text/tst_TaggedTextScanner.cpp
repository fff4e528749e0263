/*
 * Checks the tagged text scanner by comparing whole token streams with expected lists. A table row
 * gives a source string and the entries that scan() must build from it, closed by "0", the code at
 * the end of input. Two small subclasses reach what a plain scanner keeps to itself: one replaces
 * the read, echo and error hooks to drive a failing read, the other makes reportError() callable
 * from the test and from a second thread. Every scan() call builds its own scanner, so no state
 * passes between rows.
 */
#include "text/TaggedTextScanner.h"

#include "support/ModalAnswers.h"

#include <QMessageBox>
#include <QThread>
#include <QtTest>

class TestTaggedTextScanner : public QObject
{
    Q_OBJECT

private slots:
    void tokens_data();
    void tokens();
    void failedReadEndsInput();
    void errorShownOnGuiThreadOnly();
};

namespace {

// Each token as its code, followed by ":" and the token text for a text token and for a
// string returned directly (a string held behind a text token leaves the text undefined).
QStringList scan(const QString &source)
{
    TaggedTextScanner scanner(source);
    QStringList tokens;
    // Starts at a value that no row expects as a code, so a string that comes first is listed with
    // its text.
    int previous = -1;
    // The cap keeps a scanner that never reports the end from hanging the test: the list then has
    // 1000 entries and no closing "0", and the comparison fails.
    for (int i = 0; i < 1000; ++i) {
        const int token = scanner.nextToken();
        QString entry = QString::number(token);
        if (token == TOKEN_TEXT || (token == TOKEN_STRING && previous != TOKEN_TEXT))
            entry += QLatin1Char(':') + QString::fromLatin1(scanner.tokenText());
        tokens << entry;
        if (token == TOKEN_EOF)
            break;
        previous = token;
    }
    return tokens;
}

class ExposedScanner : public TaggedTextScanner
{
public:
    // The source is empty because this scanner is used for its error report and scans nothing.
    ExposedScanner()
        : TaggedTextScanner(QString())
    {
    }
    using TaggedTextScanner::reportError;
};

// Hands out its input, then fails.
class FailingScanner : public HtmlTokenScanner
{
public:
    QByteArray echoed;
    QStringList errors;

protected:
    // The first call hands out the six bytes, cut to maxSize; the next call returns -1, which
    // stands for a failed read and not for a plain end of input.
    int readInput(char *buffer, int maxSize) override
    {
        if (reads++ > 0)
            return -1;
        const QByteArray input("a<br>b");
        const int n = qMin(maxSize, int(input.size()));
        memcpy(buffer, input.constData(), size_t(n));
        return n;
    }
    // Text outside the tags arrives here and is not returned as a token, which is why the first
    // token the test sees is the line break tag.
    void echo(const char *text, int length) override { echoed.append(text, length); }
    void reportError(const QString &message) override { errors << message; }

private:
    int reads = 0;
};

} // namespace

void TestTaggedTextScanner::tokens_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("expected");

    const QString eof = QStringLiteral("0");
    // Every code from its own literal.
    const QList<QPair<QString, QString>> literals = {
        {QStringLiteral("x"), QStringLiteral("257:x")},
        {QStringLiteral("<br>"), QStringLiteral("258")},
        {QStringLiteral("<div>"), QStringLiteral("259")},
        {QStringLiteral("<div align=\"center\">"), QStringLiteral("260")},
        {QStringLiteral("<div align=\"right\">"), QStringLiteral("261")},
        {QStringLiteral("<div align=\"left\">"), QStringLiteral("262")},
        {QStringLiteral("</div>"), QStringLiteral("263")},
        {QStringLiteral("<font STYLE="), QStringLiteral("264")},
        {QStringLiteral("</font>"), QStringLiteral("265")},
        {QStringLiteral(">"), QStringLiteral("266")},
        {QStringLiteral("<end>"), QStringLiteral("267")},
        {QStringLiteral("<br w>"), QStringLiteral("268")},
        {QStringLiteral("<a href="), QStringLiteral("269")},
        {QStringLiteral("</a>"), QStringLiteral("270")},
        {QStringLiteral("\"s t\""), QStringLiteral("271:s t")},
        {QStringLiteral("<nd:&nbsp;>"), QStringLiteral("272")},
        {QStringLiteral("<div align=\"justify\">"), QStringLiteral("273")},
    };
    // The row name takes the three digits of the code, so "271:s t" becomes "code 271". Each code
    // occurs once in the list, which keeps the names distinct.
    for (const auto &literal : literals)
        QTest::newRow(qPrintable(QStringLiteral("code ") + literal.second.left(3)))
            << literal.first << QStringList{literal.second, eof};

    QTest::newRow("empty") << QString() << QStringList{eof};
    QTest::newRow("empty string") << QStringLiteral("\"\"") << QStringList{QStringLiteral("271:"), eof};
    // Blanks, tabs and line feeds outside a string are dropped without splitting the text around
    // them, so one token results.
    QTest::newRow("blanks vanish") << QStringLiteral(" ab cd\t\n") << QStringList{QStringLiteral("257:abcd"), eof};
    QTest::newRow("font tag as written")
        << QStringLiteral("<font STYLE=\"font-size:12px;color:000000;\">Hi</font>")
        << QStringList{QStringLiteral("264"), QStringLiteral("271:font-size:12px;color:000000;"), QStringLiteral("266"),
                       QStringLiteral("257:Hi"), QStringLiteral("265"), eof};
    // A tag that is not known falls apart into text up to the bracket and the bracket's own token.
    QTest::newRow("unknown tag") << QStringLiteral("<b>x")
                                 << QStringList{QStringLiteral("257:<b"), QStringLiteral("266"),
                                                QStringLiteral("257:x"), eof};
    QTest::newRow("capitals") << QStringLiteral("<DIV>")
                              << QStringList{QStringLiteral("257:<DIV"), QStringLiteral("266"), eof};
    // The blank keeps the tag from matching as a whole. The quoted part is then a string behind a
    // text token, so it is listed as a bare 271.
    QTest::newRow("blank before bracket")
        << QStringLiteral("<div align=\"center\" >")
        << QStringList{QStringLiteral("257:<divalign="), QStringLiteral("271"), QStringLiteral("266"), eof};
    // The attempt at a div tag breaks off: everything read past "<" is given back.
    QTest::newRow("broken div") << QStringLiteral("<div align=\"cen>")
                                << QStringList{QStringLiteral("257:<divalign=\"cen"), QStringLiteral("266"), eof};
    QTest::newRow("cut tag at end") << QStringLiteral("<br w") << QStringList{QStringLiteral("257:<brw"), eof};
    QTest::newRow("longest match") << QStringLiteral("<br>>")
                                   << QStringList{QStringLiteral("258"), QStringLiteral("266"), eof};
    QTest::newRow("unclosed quote") << QStringLiteral("\"ab c")
                                    << QStringList{QStringLiteral("257:\"abc"), eof};
    QTest::newRow("string with blanks and line feeds")
        << QStringLiteral("\" a\n b \"") << QStringList{QStringLiteral("271: a\n b "), eof};
    // Unlike the line feed, the carriage return is kept as text.
    QTest::newRow("carriage return") << QStringLiteral("a\r\nb") << QStringList{QStringLiteral("257:a\rb"), eof};
    QTest::newRow("nbsp stays text") << QStringLiteral("a&nbsp;b")
                                     << QStringList{QStringLiteral("257:a&nbsp;b"), eof};
    QTest::newRow("hidden space") << QStringLiteral("a<nd:&nbsp;>b")
                                  << QStringList{QStringLiteral("257:a"), QStringLiteral("272"),
                                                 QStringLiteral("257:b"), eof};
    // The end mark is a token like the others and does not stop the scan: "b" still follows.
    QTest::newRow("end mark") << QStringLiteral("a<end>b")
                              << QStringList{QStringLiteral("257:a"), QStringLiteral("267"), QStringLiteral("257:b"),
                                             eof};
    // A character that does not fit into one byte ends the input, so neither "c" nor the second
    // tag is seen.
    QTest::newRow("above 255 ends") << (QStringLiteral("a<br>b") + QChar(0x100) + QStringLiteral("c<br>"))
                                    << QStringList{QStringLiteral("257:a"), QStringLiteral("258"),
                                                   QStringLiteral("257:b"), eof};
    QTest::newRow("NUL ends") << (QStringLiteral("ab") + QChar(0) + QStringLiteral("<br>"))
                              << QStringList{QStringLiteral("257:ab"), eof};
    // 0xff is the edge case: held in a signed char it equals -1, yet it has to come through as
    // text.
    QTest::newRow("Latin-1 kept") << QString(QChar(0xe9)) + QChar(0xff)
                                  << QStringList{QStringLiteral("257:") + QChar(0xe9) + QChar(0xff), eof};
}

void TestTaggedTextScanner::tokens()
{
    QFETCH(QString, source);
    QFETCH(QStringList, expected);
    QCOMPARE(scan(source), expected);
}

// The first call echoes "a" and returns the tag. The second echoes "b", runs into the failed read,
// reports it once and returns the end code, so both calls must come before the checks.
void TestTaggedTextScanner::failedReadEndsInput()
{
    FailingScanner scanner;
    QCOMPARE(scanner.nextToken(), int(TOKEN_BR));
    QCOMPARE(scanner.nextToken(), int(TOKEN_EOF));
    QCOMPARE(scanner.echoed, QByteArray("ab"));
    QCOMPARE(scanner.errors.size(), 1);
}

void TestTaggedTextScanner::errorShownOnGuiThreadOnly()
{
    QStringList shown;
    ModalAnswers answers([&](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        // Notes the title and the text with a bar between them, so one string comparison covers
        // both.
        shown << (box ? box->windowTitle() + QLatin1Char('|') + box->text() : QStringLiteral("not a box"));
        return int(QMessageBox::Ok);
    });
    ExposedScanner scanner;
    scanner.reportError(QStringLiteral("boom"));
    // Nothing stands before the bar because the title is empty; the text is the message with
    // "error " put in front.
    QCOMPARE(shown, QStringList{QStringLiteral("|error boom")});

    // Must be announced before the thread starts. It also makes the warning compulsory: the test
    // fails if the message does not come.
    QTest::ignoreMessage(QtWarningMsg, "error elsewhere");
    // The thread uses the scanner by reference, so it has to be finished before this function
    // returns.
    QThread *thread = QThread::create([&] { scanner.reportError(QStringLiteral("elsewhere")); });
    thread->start();
    QVERIFY(thread->wait(120000));
    delete thread;
    // Still the one box from the first call: the second thread's report went to the warning log.
    QCOMPARE(shown.size(), 1);
}

QV_TEST_MAIN(TestTaggedTextScanner)
#include "tst_TaggedTextScanner.moc"
