/*
 * Checks how texts, colours and a PHP mail function are written into generated web pages. Plain
 * conversions are tables of input and expected output, joined by a round trip over random texts
 * and a parse with an XML reader. The mail function is tested twice: its source is compared with
 * stored golden files, and then it is run by a real php whose sendmail is replaced by a script
 * that records what it receives. That last test reads the recorded arguments and message back to
 * confirm what was sent, or that nothing was.
 */
#include "support/ProcessWait.h"

#include "util/WebText.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Gives a null text when the file can't be opened; the caller checks for emptiness before
// comparing.
QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// A body supplied by the user, in place of the one phpMailFunction() writes for an empty text.
const QString CustomBody = QStringLiteral("$ok = mail($to, $title, $content, \"From: \".$sender);\n"
                                          "if ($ok) return true;");

} // namespace

class TestWebText : public QObject
{
    Q_OBJECT

private slots:
    void needsEntity_data();
    void needsEntity();
    void texts_data();
    void texts();
    void decodeUndoesEncode();
    void referencesAreWellFormedXml();
    void cssColor_data();
    void cssColor();
    void properties_data();
    void properties();
    void mailFunctionText_data();
    void mailFunctionText();
    void mailFunctionRuns_data();
    void mailFunctionRuns();
};

void TestWebText::needsEntity_data()
{
    QTest::addColumn<QChar>("c");
    QTest::addColumn<bool>("needed");
    QTest::newRow("&") << QChar(u'&') << true;
    QTest::newRow("<") << QChar(u'<') << true;
    QTest::newRow(">") << QChar(u'>') << true;
    QTest::newRow("\"") << QChar(u'"') << true;
    // The upper limit lies between } (125) and ~ (126): from 126 on a character is written as a
    // reference, accented letters included.
    QTest::newRow("~") << QChar(u'~') << true;
    QTest::newRow("DEL") << QChar(char16_t(127)) << true;
    QTest::newRow("é") << QChar(u'é') << true;
    QTest::newRow("}") << QChar(u'}') << false;
    // The apostrophe needs no entity here; textToHtml() replaces it by itself.
    QTest::newRow("'") << QChar(u'\'') << false;
    QTest::newRow("blank") << QChar(u' ') << false;
    QTest::newRow("CR") << QChar(u'\r') << false;
    QTest::newRow("tab") << QChar(u'\t') << false;
    QTest::newRow("z") << QChar(u'z') << false;
}

void TestWebText::needsEntity()
{
    QFETCH(QChar, c);
    QFETCH(bool, needed);
    QCOMPARE(needsHtmlEntity(c), needed);
}

// One table for every text conversion: the function, its input and its output.
void TestWebText::texts_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    const QString encode = QStringLiteral("encode");
    const QString encodeNbsp = QStringLiteral("encodeNbsp");
    const QString html = QStringLiteral("textToHtml");
    const QString decode = QStringLiteral("decode");
    const QString js = QStringLiteral("javaScript");

    // References are decimal numbers, not names, and a line feed becomes &#10;, so the result
    // stays on one line.
    QTest::newRow("encode markup") << encode << QStringLiteral("<a&\"b\">\n") << QStringLiteral("&#60;a&#38;&#34;b&#34;&#62;&#10;");
    QTest::newRow("encode blanks kept") << encode << QStringLiteral("a b") << QStringLiteral("a b");
    QTest::newRow("encode blanks nbsp") << encodeNbsp << QStringLiteral("a b\n") << QStringLiteral("a&nbsp;b&#10;");
    QTest::newRow("encode tilde, brace, apostrophe") << encode << QStringLiteral("~}'") << QStringLiteral("&#126;}'");
    QTest::newRow("encode accents") << encode << QStringLiteral("été") << QStringLiteral("&#233;t&#233;");
    // The two UTF-16 halves D83D and DE00 are joined into one code point, 0x1F600 = 128512, before
    // the number is written.
    QTest::newRow("encode outside BMP") << encode << QStringLiteral("😀") << QStringLiteral("&#128512;");
    QTest::newRow("encode mixed planes") << encode << QStringLiteral("a😀é𝄞b") << QStringLiteral("a&#128512;&#233;&#119070;b");
    // A half without its partner is written with its own value, 0xD83D = 55357, and the following
    // character is not swallowed.
    QTest::newRow("encode lone surrogate") << encode << QString(QChar(char16_t(0xd83d))) + QLatin1Char('x') << QStringLiteral("&#55357;x");
    // Carriage return and tab pass through, unlike the line feed.
    QTest::newRow("encode CR and tab") << encode << QStringLiteral("\r\t") << QStringLiteral("\r\t");

    QTest::newRow("html apostrophe") << html << QStringLiteral("l'été") << QStringLiteral("l&lsquo;&#233;t&#233;");
    QTest::newRow("html line feed") << html << QStringLiteral("a\nb") << QStringLiteral("a<br>b");
    // HTML collapses runs of blanks, so every second blank of a run becomes &nbsp;. The ordinary
    // ones in between still allow a line to wrap.
    QTest::newRow("html two blanks") << html << QStringLiteral("a  b") << QStringLiteral("a &nbsp;b");
    QTest::newRow("html three blanks") << html << QStringLiteral("a   b") << QStringLiteral("a &nbsp; b");
    QTest::newRow("html four blanks") << html << QStringLiteral("a    b") << QStringLiteral("a &nbsp; &nbsp;b");
    QTest::newRow("html single blank") << html << QStringLiteral("a b") << QStringLiteral("a b");

    QTest::newRow("decode number") << decode << QStringLiteral("&#65;") << QStringLiteral("A");
    // The number ends at the first character that is no digit. A semicolon is consumed, but
    // another character, here x, belongs to the text.
    QTest::newRow("decode no semicolon") << decode << QStringLiteral("&#65x") << QStringLiteral("Ax");
    QTest::newRow("decode at end") << decode << QStringLiteral("x&#65") << QStringLiteral("xA");
    // With no digits the value is 0, which gives the character U+0000.
    QTest::newRow("decode no digits") << decode << QStringLiteral("&#;x") << QString(QChar(u'\0')) + QLatin1Char('x');
    QTest::newRow("decode outside BMP") << decode << QStringLiteral("&#70000;&#128512;") << QStringLiteral("\U00011170😀");
    // 1114177 is 0x110041, beyond the last code point 0x10FFFF. The low 16 bits, 0x0041, are kept
    // and give A.
    QTest::newRow("decode beyond Unicode, low 16 bits") << decode << QStringLiteral("&#1114177;") << QStringLiteral("A");
    // The number does not fit and counts as 0.
    QTest::newRow("decode too large") << decode << QStringLiteral("&#99999999999;") << QString(QChar(u'\0'));
    QTest::newRow("decode nbsp") << decode << QStringLiteral("a&nbsp;b") << QStringLiteral("a b");
    QTest::newRow("decode broken nbsp") << decode << QStringLiteral("&nope;") << QStringLiteral("pe;");
    QTest::newRow("decode nbsp without semicolon at end") << decode << QStringLiteral("x&nbsp") << QStringLiteral("x");
    // Named entities other than the nbsp form are not decoded, matching encodeHtmlEntities(),
    // which writes & as a number.
    QTest::newRow("decode named entity stays") << decode << QStringLiteral("&amp;") << QStringLiteral("&amp;");
    // Fewer than four characters from the & to the end of the text are left as written. So &#; is
    // kept here, while &#;x above is decoded.
    QTest::newRow("decode short tail") << decode << QStringLiteral("a&#9") << QStringLiteral("a&#9");
    QTest::newRow("decode short tail semicolon") << decode << QStringLiteral("&#;") << QStringLiteral("&#;");
    // Two references to surrogate halves combine into one character, since each one appends its
    // own UTF-16 unit.
    QTest::newRow("decode surrogates") << decode << QStringLiteral("&#55357;&#56832;") << QStringLiteral("😀");

    // The double quote turns into an escape, so the result can stand between double quotes in a
    // script.
    QTest::newRow("js quote and line feed") << js << QStringLiteral("say \"hi\"\n") << QStringLiteral("say \\u0022hi\\u0022\\n");
    // The backslash, the apostrophe and the carriage return are not escaped by this function.
    QTest::newRow("js kept as they are") << js << QStringLiteral("\\'\r<") << QStringLiteral("\\'\r<");
    QTest::newRow("js accents") << js << QStringLiteral("é€") << QStringLiteral("\\u00e9\\u20ac");
    // JavaScript strings are made of UTF-16 units, so the pair stays two escapes here, where HTML
    // takes one reference.
    QTest::newRow("js outside BMP") << js << QStringLiteral("😀") << QStringLiteral("\\ud83d\\ude00");
    QTest::newRow("js DEL is copied") << js << QString(QChar(char16_t(127))) << QString(QChar(char16_t(127)));

    const QString attribute = QStringLiteral("attribute");
    const QString fromAttribute = QStringLiteral("fromAttribute");
    const QString literal = QStringLiteral("literal");
    // Markup characters become named entities here, not numbers. The apostrophe stays, so the
    // attribute has to be enclosed in double quotes.
    QTest::newRow("attribute markup") << attribute << QStringLiteral("it's \"x\"<&>") << QStringLiteral("it's &quot;x&quot;&lt;&amp;&gt;");
    QTest::newRow("attribute beyond ASCII") << attribute << QStringLiteral("é #1%") << QStringLiteral("é #1%");
    QTest::newRow("from attribute") << fromAttribute << QStringLiteral("Tom &amp; Jerry &quot;&lt;&gt;&#39;&apos;")
                                    << QStringLiteral("Tom & Jerry \"<>''");
    QTest::newRow("from attribute, numbers") << fromAttribute << QStringLiteral("&#233;&#x20AC;&#128512;") << QStringLiteral("é€😀");
    // Whatever is no complete, known reference stays exactly as typed, a lone & included. This
    // differs from decodeHtmlEntities(), which reads a missing number as 0.
    QTest::newRow("from attribute, left as written") << fromAttribute << QStringLiteral("a & b &nope; &#; &#xZZ; &")
                                                     << QStringLiteral("a & b &nope; &#; &#xZZ; &");
    // The enclosing quotes are part of the result, and the backslash is doubled so that a final
    // one can't escape the closing quote.
    QTest::newRow("literal quotes and backslash") << literal << QStringLiteral("say \"cheese\"\\")
                                                  << QStringLiteral("\"say \\\"cheese\\\"\\\\\"");
    // U+2028 is among the escaped characters because older JavaScript treats it as a line end,
    // which is not allowed inside a string.
    QTest::newRow("literal controls and beyond ASCII") << literal << QStringLiteral("é\n\u2028</")
                                                       << QStringLiteral("\"\\u00e9\\u000a\\u2028</\"");
}

void TestWebText::texts()
{
    QFETCH(QString, function);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QString actual;
    // The names must match those in texts_data(). The last branch takes "javaScript" and also any
    // name not listed before it, so a new function needs its own branch.
    if (function == QLatin1String("encode"))
        actual = encodeHtmlEntities(input, false);
    else if (function == QLatin1String("encodeNbsp"))
        actual = encodeHtmlEntities(input, true);
    else if (function == QLatin1String("textToHtml"))
        actual = textToHtml(input);
    else if (function == QLatin1String("decode"))
        actual = decodeHtmlEntities(input);
    else if (function == QLatin1String("attribute"))
        actual = toAttributeText(input);
    else if (function == QLatin1String("fromAttribute"))
        actual = fromAttributeText(input);
    else if (function == QLatin1String("literal"))
        actual = jsStringLiteral(input);
    else
        actual = toJavaScriptString(input);
    QCOMPARE(actual, expected);
}

void TestWebText::decodeUndoesEncode()
{
    // Characters that matter to the codec, drawn at random.
    const QString alphabet = QStringLiteral("ab &#;n<>\"'\n\r\t~}é€0123456789") + QStringLiteral("😀𝄞");
    // A fixed seed makes each run draw the same 500 texts, so a failure can be repeated.
    QRandomGenerator random(103);
    for (int round = 0; round < 500; ++round) {
        QString text;
        const int length = random.bounded(30);
        // at() picks single UTF-16 units, so the halves of the last two characters are mostly
        // drawn apart and lone surrogates are tested too. Drawing &, #, ; and digits also builds
        // texts that look like references, which must come back undecoded.
        for (int i = 0; i < length; ++i)
            text += alphabet.at(random.bounded(int(alphabet.size())));
        QCOMPARE(decodeHtmlEntities(encodeHtmlEntities(text, false)), text);
        // Blanks written as &nbsp; return as ordinary blanks, so this variant restores the text as
        // well.
        QCOMPARE(decodeHtmlEntities(encodeHtmlEntities(text, true)), text);
    }
}

void TestWebText::referencesAreWellFormedXml()
{
    // Holds no apostrophe, line feed or double blank on purpose: textToHtml() would write &lsquo;,
    // <br> or &nbsp; for them, and plain XML knows neither of those two entities.
    const QString text = QStringLiteral("Smile 😀, clef 𝄞, café & <b>");
    // Both arguments go to a single arg() call, which replaces them in one pass and would not read
    // a %1 inside the first text as a placeholder.
    const QString xml = QStringLiteral("<p title=\"%1\">%2</p>")
                            .arg(encodeHtmlEntities(text, false), textToHtml(text));
    QXmlStreamReader reader(xml);
    QVERIFY(reader.readNextStartElement());
    // An XML reader rejects references to surrogate halves, so getting the text back shows that
    // characters outside the BMP were written as one number.
    QCOMPARE(reader.attributes().value(QLatin1String("title")).toString(), text);
    QCOMPARE(reader.readElementText(), QStringLiteral("Smile 😀, clef 𝄞, café & <b>"));
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
}

void TestWebText::cssColor_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("css");
    QTest::newRow("opaque red") << QColor(255, 0, 0) << QStringLiteral("#ff0000");
    QTest::newRow("opaque mixed") << QColor(0x12, 0xab, 0xef) << QStringLiteral("#12abef");
    // Alpha is written as a fraction with at most two decimals: 128 / 255 = 0.502 becomes 0.5.
    QTest::newRow("half") << QColor(255, 0, 0, 128) << QStringLiteral("rgba(255,0,0,0.5)");
    QTest::newRow("a third") << QColor(1, 2, 3, 85) << QStringLiteral("rgba(1,2,3,0.33)");
    QTest::newRow("transparent") << QColor(10, 20, 30, 0) << QStringLiteral("rgba(10,20,30,0)");
    // 254 / 255 = 0.996 rounds to 1, but the rgba() form stays because the alpha is not 255.
    QTest::newRow("almost opaque") << QColor(0, 0, 0, 254) << QStringLiteral("rgba(0,0,0,1)");
    // An invalid colour has no digits, and just the # is left.
    QTest::newRow("invalid") << QColor() << QStringLiteral("#");
}

void TestWebText::cssColor()
{
    QFETCH(QColor, color);
    QFETCH(QString, css);
    QCOMPARE(::cssColor(color), css);
}

void TestWebText::properties_data()
{
    // The functions are called while the table is being filled; properties() then compares two
    // finished texts.
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    // The value goes through textToHtml() before it is quoted. An apostrophe thus becomes &lsquo;
    // and can't close the single-quoted string, and a line feed becomes <br>.
    QTest::newRow("text") << jsTextProperty(QStringLiteral("title"), QStringLiteral("l'été\n<b>"))
                          << QStringLiteral("title:'l&lsquo;&#233;t&#233;<br>&#60;b&#62;'");
    QTest::newRow("empty text") << jsTextProperty(QStringLiteral("t"), QString()) << QStringLiteral("t:''");
    // A trailing backslash or a carriage return would end or break the single-quoted string.
    QTest::newRow("script breakers") << jsTextProperty(QStringLiteral("t"), QStringLiteral("C:\\x\\\r"))
                                     << QStringLiteral("t:'C:\\\\x\\\\\\r'");
    QTest::newRow("list script breakers")
        << jsTextListProperty(QStringLiteral("n"), {QStringLiteral("a\\"), QStringLiteral("\r")})
        << QStringLiteral("n:['a\\\\','\\r']");
    QTest::newRow("true") << jsBoolProperty(QStringLiteral("visible"), true) << QStringLiteral("visible:true");
    QTest::newRow("false") << jsBoolProperty(QStringLiteral("visible"), false) << QStringLiteral("visible:false");
    QTest::newRow("int") << jsIntProperty(QStringLiteral("width"), -42) << QStringLiteral("width:-42");
    // A colour is written as a quoted text, unlike numbers and booleans.
    QTest::newRow("colour") << jsColorProperty(QStringLiteral("bg"), QColor(0, 128, 255)) << QStringLiteral("bg:'#0080ff'");
    QTest::newRow("colour with alpha") << jsColorProperty(QStringLiteral("bg"), QColor(0, 128, 255, 128))
                                       << QStringLiteral("bg:'rgba(0,128,255,0.5)'");
    QTest::newRow("list") << jsTextListProperty(QStringLiteral("names"), {QStringLiteral("a"), QStringLiteral("b")})
                          << QStringLiteral("names:['a','b']");
    QTest::newRow("list escaped") << jsTextListProperty(QStringLiteral("n"), {QStringLiteral("it's"), QStringLiteral("x  y")})
                                  << QStringLiteral("n:['it&lsquo;s','x &nbsp;y']");
    QTest::newRow("empty list") << jsTextListProperty(QStringLiteral("names"), {}) << QStringLiteral("names:[]");
    // One empty text gives the same output as an empty list, while two of them keep both places.
    QTest::newRow("one empty text") << jsTextListProperty(QStringLiteral("names"), {QString()})
                                    << QStringLiteral("names:[]");
    QTest::newRow("two empty texts") << jsTextListProperty(QStringLiteral("names"), {QString(), QString()})
                                     << QStringLiteral("names:['','']");
    QTest::newRow("box shadow") << boxShadowCss()
                                << QStringLiteral("-webkit-box-shadow:2px 2px 3px rgba(0,0,0,0.7);"
                                                  "-moz-box-shadow:2px 2px 3px rgba(0,0,0,0.7);");
}

void TestWebText::properties()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

void TestWebText::mailFunctionText_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("latin1");
    QTest::addColumn<QString>("golden");
    // An empty body selects the built-in function, which differs between a UTF-8 and a Latin-1
    // site.
    QTest::newRow("utf8") << QString() << false << QStringLiteral("php_mail_utf8.txt");
    QTest::newRow("latin1") << QString() << true << QStringLiteral("php_mail_latin1.txt");
    // Both rows with a custom body share one golden file: the encoding has no influence once the
    // body is given.
    QTest::newRow("custom, utf8") << CustomBody << false << QStringLiteral("php_mail_custom.txt");
    QTest::newRow("custom, latin1") << CustomBody << true << QStringLiteral("php_mail_custom.txt");
}

void TestWebText::mailFunctionText()
{
    QFETCH(QString, body);
    QFETCH(bool, latin1);
    QFETCH(QString, golden);
    const QString path = QStringLiteral(QV_TEST_DATA "/") + golden;
    // QV_WRITE_GOLDEN=1 writes the golden files from what the program makes.
    if (qEnvironmentVariableIsSet("QV_WRITE_GOLDEN")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(phpMailFunction(body, latin1).toUtf8());
    }
    const QString expected = readText(path);
    // A golden file that is missing or unreadable is reported here, before the comparison.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(phpMailFunction(body, latin1), expected);
}

void TestWebText::mailFunctionRuns_data()
{
    QTest::addColumn<bool>("latin1");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QByteArray>("recipients"); // the To header; empty when refused

    const QString sender = QStringLiteral("webmaster@example.com");
    const QString to = QStringLiteral("visitor@example.org");
    const QString subject = QStringLiteral("Order 12");
    QTest::newRow("good, utf8") << false << sender << to << subject << QByteArray("visitor@example.org");
    QTest::newRow("good, latin1") << true << sender << to << subject << QByteArray("visitor@example.org");
    // The list is split at commas and semicolons, empty pieces are dropped, and the rest is joined
    // again with a comma and a blank.
    QTest::newRow("two recipients") << false << sender << QStringLiteral("a@example.org,;b@example.net") << subject
                                    << QByteArray("a@example.org, b@example.net");
    QTest::newRow("recipients by comma and semicolon")
        << true << sender << QStringLiteral(" a@example.org, b@example.net; ") << subject
        << QByteArray("a@example.org, b@example.net");
    // One bad address refuses the whole mail; the good one beside it gets nothing.
    QTest::newRow("a recipient that is no address") << false << sender << QStringLiteral("a@example.org,b c") << subject
                                                    << QByteArray();
    QTest::newRow("no recipient") << false << sender << QStringLiteral(" ,; ") << subject << QByteArray();
    // A line break would end the From header and begin a further one, here Bcc. The mail is
    // refused instead of being sent without the extra line.
    QTest::newRow("CRLF in sender") << false << sender + QStringLiteral("\r\nBcc: victim@example.net") << to << subject
                                    << QByteArray();
    QTest::newRow("LF in sender") << false << sender + QStringLiteral("\nBcc: victim@example.net") << to << subject
                                  << QByteArray();
    QTest::newRow("sender is a list") << false << QStringLiteral("a@example.com,b@example.com") << to << subject
                                      << QByteArray();
    // The sender is also given to sendmail as its -f argument, where a blank followed by -X would
    // start a second option.
    QTest::newRow("sender not an address") << false << QStringLiteral("a@example.com -X/tmp/log") << to << subject
                                           << QByteArray();
    QTest::newRow("LF in recipient") << false << sender << to + QStringLiteral("\nBcc: victim@example.net") << subject
                                     << QByteArray();
    QTest::newRow("CRLF in subject") << false << sender << to << subject + QStringLiteral("\r\nBcc: victim@example.net")
                                     << QByteArray();
    // A carriage return alone counts as a line break too.
    QTest::newRow("CR in subject") << true << sender << to << subject + QStringLiteral("\rBcc: victim@example.net")
                                   << QByteArray();
}

void TestWebText::mailFunctionRuns()
{
    QFETCH(bool, latin1);
    QFETCH(QString, sender);
    QFETCH(QString, to);
    QFETCH(QString, subject);
    QFETCH(QByteArray, recipients);
    // An empty recipients column stands for a refusal and decides which half of the checks below
    // applies.
    const bool sent = !recipients.isEmpty();
    const QString php = QStandardPaths::findExecutable(QStringLiteral("php"));
    // Without php the test fails and is not skipped, so the run can't pass with the mail function
    // untried.
    QVERIFY2(!php.isEmpty(), "php-cli is needed (scripts/install-deps.sh installs it)");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Stands in for sendmail: keeps its arguments and the message it is given.
    const QString capture = dir.filePath(QStringLiteral("sendmail.sh"));
    {
        QFile file(capture);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The script writes into its own folder and numbers its files by the mails already there,
        // so the first call produces args-0.txt and mail-0.txt. One argument goes on each line.
        file.write("#!/bin/sh\n"
                   "dir=$(dirname \"$0\")\n"
                   "n=$(ls \"$dir\" | grep -c '^mail-')\n"
                   "printf '%s\\n' \"$@\" > \"$dir/args-$n.txt\"\n"
                   "cat > \"$dir/mail-$n.txt\"\n");
        // Closed before php runs it: a file still open for writing can't be executed on Linux.
        file.close();
        // The shell needs the execute right to start the script as a command; the rights already
        // set are kept.
        QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
    }
    const QString script = dir.filePath(QStringLiteral("send.php"));
    const QByteArray body = "Body \xc3\xa9t\xc3\xa9 \xe2\x82\xac\xf0\x9f\x98\x80";
    {
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<?php\n");
        file.write(phpMailFunction(QString(), latin1).toUtf8());
        // The row's values come in through $argv and not as PHP source, so quotes or line breaks
        // in them can't change the script.
        file.write("echo is_kx_mail($argv[1], $argv[2], $argv[3], \"Body \\u{e9}t\\u{e9} \\u{20ac}\\u{1F600}\") ? 'SENT' : 'REFUSED';\n");
    }

    // No extension loaded, every notice shown: the script needs none and prints nothing but its answer.
    QProcess process;
    // -n keeps the machine's php.ini out of the test. With display_errors on, a notice would be
    // printed beside the answer and fail the exact comparison of the output.
    QvTest::startHelper(process, php, {QStringLiteral("-n"), QStringLiteral("-d"), QStringLiteral("error_reporting=") + QString::number(32767),
                                       QStringLiteral("-d"), QStringLiteral("display_errors=1"),
                                       QStringLiteral("-d"), QStringLiteral("display_startup_errors=1"),
                                       QStringLiteral("-d"), QStringLiteral("sendmail_path=") + capture, script, sender, to, subject});
    QVERIFY(QvTest::waitForProcess(process));
    // The script ends normally whether the mail is sent or refused, so the answer has to be read
    // from the output.
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(process.readAllStandardError(), QByteArray());
    const QByteArray output = process.readAllStandardOutput();
    QCOMPARE(output, sent ? QByteArray("SENT") : QByteArray("REFUSED"));

    const QString mailPath = dir.filePath(QStringLiteral("mail-0.txt"));
    if (!sent) {
        // A refusal must happen before mail() is reached: the replacement sendmail was not started
        // and left no file.
        QVERIFY(!QFile::exists(mailPath));
        return;
    }
    QFile mail(mailPath);
    QVERIFY(mail.open(QIODevice::ReadOnly));
    QByteArray message = mail.readAll();
    // PHP may end header lines with CRLF or LF; both are brought to LF so that one search finds
    // the blank line between headers and body.
    message.replace("\r\n", "\n");
    const qsizetype blank = message.indexOf("\n\n");
    // Headers are compared as whole lines, so something appended to one would be noticed. The
    // subject "Order 12" has to appear as =?UTF-8?B?T3JkZXIgMTI=?=.
    const QList<QByteArray> headers = message.left(blank).split('\n');
    QVERIFY2(headers.contains("To: " + recipients), message.constData());
    // The body holds letters beyond Latin-1: a Latin-1 site's mail goes out in UTF-8 too.
    QVERIFY2(headers.contains("Subject: =?UTF-8?B?" + subject.toUtf8().toBase64() + "?="), message.constData());
    // No blank follows the colon in this header and the next, just as the generated function
    // writes them.
    QVERIFY(headers.contains("From:webmaster@example.com"));
    QVERIFY(headers.contains("Return-Path:webmaster@example.com"));
    QVERIFY(headers.contains("MIME-Version: 1.0"));
    QVERIFY(headers.contains("Content-Type: text/plain; charset=UTF-8"));
    QVERIFY(headers.contains("Content-Transfer-Encoding: base64"));
    QVERIFY(!message.contains("Bcc"));
    // fromBase64() skips characters outside its alphabet, so line breaks inside or after the
    // encoded body do not matter.
    QCOMPARE(QByteArray::fromBase64(message.mid(blank + 2)), body);
    // The envelope sender reaches sendmail as one checked argument.
    QFile args(dir.filePath(QStringLiteral("args-0.txt")));
    QVERIFY(args.open(QIODevice::ReadOnly));
    // The recording script puts each argument on its own line, so a match of the whole line shows
    // that the address arrived undivided and with nothing added.
    QVERIFY2(args.readAll().split('\n').contains("-fwebmaster@example.com"), "no -f argument");
}

QV_TEST_GUILESS_MAIN(TestWebText)
#include "tst_WebText.moc"
