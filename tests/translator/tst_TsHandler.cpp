/*
 * Checks what loading a TS file leaves in a TranslationCatalog: texts, types, locations, language
 * and codec. Small helpers assemble the XML from fragments, each test writes it to a temporary
 * folder, and the loaded messages are flattened to one line each so that a table row can state the
 * whole result. The detection of UTF-8 attributes is tried on its own with attribute lists built
 * by hand. Two further tests cover failure: a file that breaks off half-way and a path that cannot
 * be read, where the earlier state of the catalog matters.
 */
#include "translator/TranslationCatalog.h"
#include "translator/TsHandler.h"

#include "support/FileBytes.h"
#include "support/ModalAnswers.h"

#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray ts(const QByteArray &contexts, const QByteArray &start = "<TS version=\"1.1\" language=\"fr\">")
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>" + start + '\n' + contexts + "</TS>\n";
}

// The messages follow the name directly, so a comment element put first among them belongs to the
// context and not to a message.
QByteArray context(const QByteArray &messages, const QByteArray &name = "C")
{
    return "<context>\n    <name>" + name + "</name>\n" + messages + "</context>\n";
}

// The translation gets no type attribute, which makes the message a finished one. Attributes for
// the message itself go in through start, and elements such as location or comment through extra.
QByteArray msg(const QByteArray &source, const QByteArray &translation, const QByteArray &extra = QByteArray(),
               const QByteArray &start = "<message>")
{
    return start + extra + "<source>" + source + "</source><translation>" + translation + "</translation></message>\n";
}

// context|source|comment|translations|type and flags|location, texts decoded; locations
// inside the folder are shown relative to it, any other name is marked with "!".
QString describe(const TranslationMessage &m, const TranslationCatalog &catalog, const QDir &folder)
{
    // The letters are picked by the numeric value of the type, so they must stay in the order of
    // its enumerators: unfinished 0, finished 1, obsolete 2.
    const char *types = "UFO";
    QString flags = QChar::fromLatin1(types[m.type()]);
    if (m.isPlural())
        flags += QLatin1Char('P');
    if (m.utf8())
        flags += QLatin1Char('8');
    QString location = QStringLiteral("-");
    if (!m.fileName().isEmpty()) {
        // Loading is meant to make locations absolute. One that stayed relative would show as
        // "!x.cpp" and fail the comparison.
        location = QFileInfo(m.fileName()).isAbsolute() ? folder.relativeFilePath(m.fileName())
                                                        : QLatin1Char('!') + m.fileName();
    }
    // Context, source text and comment are decoded through the catalog with the message's own
    // UTF-8 flag, while translations are already Unicode and are used as they are.
    return QStringList{ catalog.toUnicode(m.context(), m.utf8()), catalog.toUnicode(m.sourceText(), m.utf8()),
                        catalog.toUnicode(m.comment(), m.utf8()), m.translations().join(QLatin1Char(';')), flags,
                        location + QLatin1Char(':') + QString::number(m.lineNumber()) }
        .join(QLatin1Char('|'));
}

// Keeps the order of the catalog, so the expected lists check the order of messages too.
QStringList describeAll(const TranslationCatalog &catalog, const QDir &folder)
{
    QStringList result;
    for (const TranslationMessage &m : catalog.messages())
        result.append(describe(m, catalog, folder));
    return result;
}

} // namespace

class TestTsHandler : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void utf8Attribute_data();
    void utf8Attribute();
    void brokenFileShowsBox();
    void unreadableFileLeavesCatalog();
};

// In the expected lines a message without a location ends in "-:-1", while a context comment
// becomes an unfinished message of its own and ends in "-:0".
void TestTsHandler::read_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("codecUtf8");

    // A value starting with x is hexadecimal, otherwise decimal: x9 gives a tab and 65 gives "A".
    // A zero byte adds nothing, so c and d end up side by side.
    QTest::newRow("byte elements")
        << "t.ts" << ts(context(msg("s", "a<byte value=\"x9\"/>b<byte value=\"65\"/>c<byte value=\"x0\"/>d")))
        << QStringList{ "C|s||a\tbAcd|F|-:-1" } << "fr" << false;
    // XML turns each CR LF pair of the file into a single line feed. Only the carriage return
    // written as a byte element reaches the text.
    QTest::newRow("carriage returns")
        << "t.ts" << ts(context(msg("s", "one\ntwo<byte value=\"xd\"/>")).replace("\n", "\r\n"))
        << QStringList{ "C|s||one\ntwo\r|F|-:-1" } << "fr" << false;
    QTest::newRow("empty translation")
        << "t.ts" << ts(context(msg("s", ""))) << QStringList{ "C|s|||F|-:-1" } << "fr" << false;
    // The white space around the numerusform elements must not get into the forms, whether they
    // stand on separate lines or follow each other directly.
    QTest::newRow("plural forms")
        << "t.ts"
        << ts(context(msg("%n s", "\n  <numerusform>a</numerusform>\n  <numerusform>b</numerusform>"
                                  "<numerusform>c</numerusform>\n",
                          QByteArray(), "<message numerus=\"yes\">")))
        << QStringList{ "C|%n s||a;b;c|FP|-:-1" } << "fr" << false;
    QTest::newRow("context comment")
        << "t.ts" << ts(context("<comment>About it</comment>\n" + msg("s", "t", "<comment>verb</comment>")))
        << QStringList{ "C|QT_LINGUIST_INTERNAL_CONTEXT_COMMENT|About it||U|-:0", "C|s|verb|t|F|-:-1" } << "fr"
        << false;
    // A location belongs to its own message only, so the third has none after the second had one.
    // A line that is no number gives -1 but keeps the file name.
    QTest::newRow("locations")
        << "t.ts"
        << ts(context(msg("first", "1") + msg("second", "2", "<location filename=\"x.cpp\" line=\"12\"/>")
                      + msg("third", "3") + msg("fourth", "4", "<location filename=\"sub/y.cpp\" line=\"x\"/>")))
        << QStringList{ "C|first||1|F|-:-1", "C|second||2|F|x.cpp:12", "C|third||3|F|-:-1",
                        "C|fourth||4|F|sub/y.cpp:-1" }
        << "fr" << false;
    // The two references stand for the bytes C3 and A9. Read as Latin-1 they are two characters;
    // the next row reads the same bytes as UTF-8 and gets a single "é".
    QTest::newRow("Latin-1 codec")
        << "t.ts" << ts("<defaultcodec>ISO-8859-1</defaultcodec>\n" + context(msg("caf&#xc3;&#xa9;", "t")))
        << QStringList{ QString::fromUtf8("C|cafÃ©||t|F|-:-1") } << "fr" << false;
    QTest::newRow("UTF-8 codec")
        << "t.ts" << ts("<defaultcodec>UTF-8</defaultcodec>\n" + context(msg("caf&#xc3;&#xa9;", "t")))
        << QStringList{ QString::fromUtf8("C|café||t|F|-:-1") } << "fr" << true;
    QTest::newRow("no language")
        << "t.ts" << ts(context(msg("s", "t")), "<TS version=\"1.1\">") << QStringList{ "C|s||t|F|-:-1" } << ""
        << false;
    // The type "vanished" is taken in as obsolete, so both end in "O".
    QTest::newRow("types")
        << "t.ts"
        << ts(context("<message><source>o</source><translation type=\"obsolete\">1</translation></message>\n"
                      "<message><source>u</source><translation type=\"unfinished\">2</translation></message>\n"
                      "<message><source>v</source><translation type=\"vanished\">3</translation></message>\n"
                      + msg("f", "4")))
        << QStringList{ "C|o||1|O|-:-1", "C|u||2|U|-:-1", "C|v||3|O|-:-1", "C|f||4|F|-:-1" } << "fr" << false;
    // The later message replaces the translation but keeps the place of the first, so "a" still
    // comes before "b".
    QTest::newRow("same key twice")
        << "t.ts" << ts(context(msg("a", "first") + msg("b", "b")) + context(msg("a", "second")))
        << QStringList{ "C|a||second|F|-:-1", "C|b||b|F|-:-1" } << "fr" << false;
    // The file extension does not decide the format here: the content is read as TS in spite of
    // the name.
    QTest::newRow("x.XLF is TS")
        << "x.XLF" << ts(context(msg("s", "t"))) << QStringList{ "C|s||t|F|-:-1" } << "fr" << false;
    // XML 1.0 does not allow references to characters 1B and 02, yet both must arrive in the
    // source text. The same reference stays plain text inside CDATA, does no harm in an XML
    // comment, and U+F8E0 written by the file itself is kept. The flag "8" is absent although the
    // message declares UTF-8; its context, source and comment are pure ASCII.
    QTest::newRow("refused control characters")
        << "t.ts"
        << ts(context(msg("Esc&#x1b;&#2;", "&#xf8e0;<![CDATA[&#x1b;]]>", "<!-- &#x1b; -->",
                          "<message utf8=\"true\">")))
        << QStringList{ QString::fromUtf8("C|Esc\x1b\x02||\xEF\xA3\xA0&#x1b;|F|-:-1") } << "fr" << false;
    // Without a declared encoding, version 1.1 holds source texts as Latin-1: "°" fits, "€" does
    // not and becomes "?". The translation is Unicode and keeps its "€".
    QTest::newRow("version 1.1: Latin-1 texts")
        << "t.ts" << ts(context(msg("n°, €uro", "€uro")))
        << QStringList{ QString::fromUtf8("C|n°, ?uro||€uro|F|-:-1") } << "fr" << false;
    // The attribute on the context covers its name and comment, and the one on the message covers
    // the source text.
    QTest::newRow("version 1.1: declared UTF-8")
        << "t.ts"
        << ts("<context encoding=\"UTF-8\">\n<name>Café</name>\n<comment>€</comment>\n"
              + msg("€uro", "t", QByteArray(), "<message encoding=\"UTF-8\">") + "</context>\n")
        << QStringList{ QString::fromUtf8("Café|QT_LINGUIST_INTERNAL_CONTEXT_COMMENT|€||U8|-:0"),
                        QString::fromUtf8("Café|€uro||t|F8|-:-1") }
        << "fr" << false;
    // Version 2.1 needs no attribute. Even "plain" is flagged, as its context name is not ASCII.
    QTest::newRow("version 2.1: UTF-8 throughout")
        << "t.ts"
        << ts(context("<comment>€</comment>\n" + msg("n°", "n°") + msg("plain", "x"), "Café"),
              "<TS version=\"2.1\" language=\"pt_BR\">")
        << QStringList{ QString::fromUtf8("Café|QT_LINGUIST_INTERNAL_CONTEXT_COMMENT|€||U8|-:0"),
                        QString::fromUtf8("Café|n°||n°|F8|-:-1"), QString::fromUtf8("Café|plain||x|F8|-:-1") }
        << "pt_BR" << false;
}

void TestTsHandler::read()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, messages);
    QFETCH(QString, language);
    QFETCH(bool, codecUtf8);

    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    QVERIFY(writeFileBytes(path, content));
    TranslationCatalog catalog;
    // Set beforehand so that the row without a language shows that loading replaces the old value
    // with an empty one.
    catalog.setLanguage(QStringLiteral("xx"));
    QVERIFY(catalog.load(path));
    QCOMPARE(describeAll(catalog, QDir(dir.path())), messages);
    QCOMPARE(catalog.language(), language);
    QCOMPARE(catalog.codec().has_value(), codecUtf8);
}

// Each list holds names and values in turn. Both are compared with case, and the first of the two
// known attributes decides: utf8="false" wins over a later encoding="UTF-8".
void TestTsHandler::utf8Attribute_data()
{
    QTest::addColumn<QStringList>("attributes");
    QTest::addColumn<bool>("utf8");
    QTest::newRow("none") << QStringList{ "numerus", "yes" } << false;
    QTest::newRow("utf8 true") << QStringList{ "utf8", "true" } << true;
    QTest::newRow("utf8 other") << QStringList{ "utf8", "True" } << false;
    QTest::newRow("encoding UTF-8") << QStringList{ "encoding", "UTF-8" } << true;
    QTest::newRow("encoding utf-8") << QStringList{ "encoding", "utf-8" } << false;
    QTest::newRow("first decides") << QStringList{ "utf8", "false", "encoding", "UTF-8" } << false;
}

void TestTsHandler::utf8Attribute()
{
    QFETCH(QStringList, attributes);
    QFETCH(bool, utf8);
    SaxAttributes list;
    for (qsizetype i = 0; i + 1 < attributes.size(); i += 2)
        list.append({ QString(), attributes.at(i), attributes.at(i), attributes.at(i + 1) });
    QCOMPARE(hasUtf8Attribute(list), utf8);
}

void TestTsHandler::brokenFileShowsBox()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.ts"));
    QVERIFY(writeFileBytes(path, ts(context(msg("one", "1", "<location filename=\"a.cpp\" line=\"3\"/>")
                                            + "<message><source>two</source><oops></translation>\n"))));
    QStringList boxes;
    // The text of every message box is recorded, but it is answered with Ok only if it is an
    // information box with a single Ok button and no parent window.
    ModalAnswers answers([&](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box)
            return 0;
        boxes.append(box->windowTitle() + QLatin1Char('|') + box->text());
        return box->icon() == QMessageBox::Information && box->standardButtons() == QMessageBox::Ok
                       && !box->parentWidget()
                   ? int(QMessageBox::Ok)
                   : 0;
    });

    TranslationCatalog catalog;
    catalog.setLanguage(QStringLiteral("xx"));
    QVERIFY(!catalog.load(path));
    QCOMPARE(boxes.size(), 1);
    // The line is fixed, but the column and the reason in brackets come from the parser, so the
    // pattern leaves them open.
    QVERIFY2(QRegularExpression(QStringLiteral(R"(^Translator\|Parse error at line 6, column \d+ \(.+\)\.$)"))
                 .match(boxes.first())
                 .hasMatch(),
             qPrintable(boxes.first()));
    // What came before the error stays, with its location made absolute; the language is not read.
    QCOMPARE(describeAll(catalog, QDir(dir.path())), QStringList{ "C|one||1|F|a.cpp:3" });
    QCOMPARE(catalog.language(), QStringLiteral("xx"));
}

void TestTsHandler::unreadableFileLeavesCatalog()
{
    TranslationCatalog catalog;
    catalog.setLanguage(QStringLiteral("xx"));
    // A message put in beforehand shows that a path that cannot be read makes load return false
    // without clearing the catalog or its language.
    catalog.insert(TranslationMessage("C", "kept", "", QString(), -1, {}));
    QVERIFY(!catalog.load(QStringLiteral("/no/such/file.ts")));
    QCOMPARE(catalog.messages().size(), 1);
    QCOMPARE(catalog.language(), QStringLiteral("xx"));
}

QV_TEST_MAIN(TestTsHandler)
#include "tst_TsHandler.moc"
