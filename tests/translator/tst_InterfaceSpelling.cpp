// Every English and French text the user reads, in the interface catalogues and in the manual,
// passes Debian's hunspell; only the program's own names are listed beside the test.
#include "support/ProcessWait.h"

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QXmlStreamReader>

namespace {

// A text to check, still with its markup; where only serves the report.
struct Text {
    QString where;
    QString text;
};

// One catalogue entry; context and source together identify it when two catalogues are compared.
struct Message {
    QString context;
    QString source;
    QString translation;
};

// Walks the catalogue as a stream of elements. The type attribute is not looked at, so unfinished
// and obsolete entries are returned too. A file that cannot be opened gives an empty list, and a
// parse error ends the loop with what was read so far.
QList<Message> readCatalogue(const QString &path)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name"))
            context = xml.readElementText();
        else if (name == QLatin1String("message"))
            current = Message{context, QString(), QString()};
        else if (name == QLatin1String("source"))
            current.source = xml.readElementText();
        else if (name == QLatin1String("translation")) {
            // The plural forms of a message, one after the other.
            current.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // The entry is stored when its translation has been read, so name and source must come
            // before it in the file; a message without a translation element is not listed.
            messages.append(current);
        }
    }
    return messages;
}

// Replaces numeric references in one pass over the text, then the named ones one by one.
QString decodeEntities(QString text)
{
    static const QRegularExpression numeric(QStringLiteral("&#(x?)([0-9a-fA-F]+);"));
    QString out;
    qsizetype last = 0;
    for (auto it = numeric.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += QStringView(text).mid(last, m.capturedStart() - last);
        // The first capture is "x" for hexadecimal: "&#xe9;" is read in base 16 and "&#233;" in
        // base 10, and both give é.
        out += QChar(char16_t(m.captured(2).toUInt(nullptr, m.captured(1).isEmpty() ? 10 : 16)));
        last = m.capturedEnd();
    }
    out += QStringView(text).mid(last);
    out.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    out.replace(QLatin1String("&lt;"), QLatin1String("<"));
    out.replace(QLatin1String("&gt;"), QLatin1String(">"));
    out.replace(QLatin1String("&quot;"), QLatin1String("\""));
    out.replace(QLatin1String("&apos;"), QLatin1String("'"));
    // Must come last: "&amp;lt;" then ends as the text "&lt;", where an earlier replacement would
    // turn it into "<".
    out.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return out;
}

// What hunspell reads of a text: no markup, placeholders, accelerators, addresses, file names,
// acronyms or key names.
QString readableWords(QString text)
{
    // The back reference pairs each opening tag with its own closing tag, and the dot has to match
    // line breaks because scripts and styles run over several lines.
    static const QRegularExpression blocks(QStringLiteral("<(script|style)\\b.*?</\\1>"),
                                           QRegularExpression::DotMatchesEverythingOption
                                               | QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tags(QStringLiteral("<[^<>]*>"));
    static const QRegularExpression placeholders(QStringLiteral("%L?\\d+|%n"));
    // Four forms: a word with "://", one with "@", a dotted name such as "ascreen.jpg" or
    // ".htaccess", and a single word in square brackets.
    static const QRegularExpression addresses(
        QStringLiteral("\\S+://\\S+|\\S+@\\S+|[\\w-]*(\\.\\w[\\w-]*)+|\\[\\w+\\]"));
    // Drops words with a digit in them, such as "CSS3" or "Latin-1", runs of two or more capitals
    // with an optional plural s, and the unit px.
    static const QRegularExpression shortcuts(QStringLiteral("[\\w-]*\\d[\\w-]*|\\b[A-Z]{2,}s?\\b|\\bpx\\b"));
    // Quotes and ellipses that hunspell would read as part of a word.
    static const QRegularExpression marks(QStringLiteral("(?<!\\w)['\u2019]|['\u2019](?!\\w)|\\.\\.\\.|\u2026"));
    // Scripts and styles go before the tags; once their tags were gone, the code between them
    // would be read as words.
    text.remove(blocks);
    text.replace(tags, QStringLiteral(" "));
    // The manual shows its own topic markup escaped; decoded, it goes like the rest.
    text = decodeEntities(text);
    text.replace(tags, QStringLiteral(" "));
    text.replace(placeholders, QStringLiteral(" "));
    // A doubled ampersand is a literal one, so it is parked as a control character while the
    // single accelerator marks are removed: "&File && more" becomes "File & more".
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    text.replace(addresses, QStringLiteral(" "));
    text.replace(shortcuts, QStringLiteral(" "));
    text.replace(marks, QStringLiteral(" "));
    // Keeps each text on one line of the input that noUnknownWord builds.
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// The names of languages and countries are proper names that no dictionary holds.
bool isPlaceOrLanguageName(const Message &m)
{
    return m.context == QLatin1String("CountryMessages");
}

// A message id such as "menu_file" is never shown.
bool isMessageId(const QString &source)
{
    return !source.contains(QLatin1Char(' ')) && source.contains(QLatin1Char('_'));
}

// Gathers what a user of the language would see. For "en" that is the English catalogue plus the
// sources found only in the French one; any other value takes the French translations.
QList<Text> catalogueTexts(const QString &language)
{
    QList<Text> texts;
    const QDir folder(QStringLiteral(QV_SOURCE_DIR "/translations"));
    for (const QString &base : {QStringLiteral("app"), QStringLiteral("web")}) {
        const QList<Message> english = readCatalogue(folder.filePath(base + QLatin1String("_en.ts")));
        const QList<Message> french = readCatalogue(folder.filePath(base + QLatin1String("_fr.ts")));
        if (language == QLatin1String("en")) {
            // An English user reads the English catalogue's text, else the source.
            QSet<QString> known;
            for (const Message &m : english) {
                if (isPlaceOrLanguageName(m))
                    continue;
                // Noted even when the entry is then left out as an untranslated id, so the set
                // holds the English catalogue's entries apart from the place names.
                known.insert(m.context + QLatin1Char('\n') + m.source);
                const QString shown = m.translation.isEmpty() ? m.source : m.translation;
                // An id that has a translation is checked through that translation; without one
                // there is nothing readable to check.
                if (!m.translation.isEmpty() || !isMessageId(m.source))
                    texts.append({base + QLatin1String("_en.ts ") + m.context + QLatin1String(": ") + shown, shown});
            }
            // The French catalogue can hold messages the English one lacks, and for those an
            // English user reads the source text.
            for (const Message &m : french) {
                if (!known.contains(m.context + QLatin1Char('\n') + m.source) && !isMessageId(m.source)
                    && !isPlaceOrLanguageName(m))
                    texts.append({base + QLatin1String("_fr.ts source ") + m.context + QLatin1String(": ") + m.source,
                                  m.source});
            }
        } else {
            for (const Message &m : french) {
                // An untranslated message adds an empty text, which brings no words.
                if (!isPlaceOrLanguageName(m))
                    texts.append({base + QLatin1String("_fr.ts ") + m.context + QLatin1String(": ") + m.translation,
                                  m.translation});
            }
        }
    }
    return texts;
}

// Takes each manual page whole, markup included, as one text, so a report names the page and not
// the place in it. Sorting by name keeps the order the same from run to run.
QList<Text> manualTexts(const QString &language)
{
    QList<Text> texts;
    const QDir folder(QStringLiteral(QV_SOURCE_DIR "/data/dochelpx/") + language);
    for (const QString &name : folder.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            texts.append({QLatin1String("manual ") + language + QLatin1Char('/') + name,
                          QString::fromUtf8(file.readAll())});
    }
    return texts;
}

// Reads one word per line, skipping blank lines and those starting with "#". Words are later
// compared with their case, so "Name" does not cover "name". A missing list gives an empty set,
// and its words are then reported as unknown.
QSet<QString> ownNames()
{
    QSet<QString> words;
    QFile file(QStringLiteral(QV_TEST_DATA "/spelling_words.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return words;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QString word = QString::fromUtf8(line).trimmed();
        if (!word.isEmpty() && !word.startsWith(QLatin1Char('#')))
            words.insert(word);
    }
    return words;
}

} // namespace

// The first test pins down what the filter removes; the second relies on that filter to run the
// real texts through hunspell.
class TestInterfaceSpelling : public QObject
{
    Q_OBJECT

private slots:
    void readableWords_data();
    void readableWords();
    void noUnknownWord_data();
    void noUnknownWord();
};

// Most removals leave one space behind, so the expected texts count spaces exactly. "Send '%1'..."
// ends in five: its own, then one each for the quote, the placeholder, the other quote and the
// ellipsis.
void TestInterfaceSpelling::readableWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("read");
    QTest::newRow("accelerator") << "&File && more" << "File & more";
    QTest::newRow("placeholders") << "Copy %1 of %L2, %n left" << "Copy   of  ,   left";
    QTest::newRow("tags") << "<b>Bold</b><br />next" << " Bold  next";
    QTest::newRow("escaped markup") << "&lt;keyword name=&quot;x&quot; /&gt;Text" << " Text";
    QTest::newRow("file and address") << "see ascreen.jpg at http://x.org/" << "see   at  ";
    QTest::newRow("acronyms") << "FTP and CSS3" << "  and  ";
    QTest::newRow("names in brackets") << "Keep [sourceFile]" << "Keep  ";
    QTest::newRow("quotes and ellipsis") << "Send '%1'..." << "Send     ";
    QTest::newRow("extension") << "a .htaccess file, Latin-1" << "a   file,  ";
}

void TestInterfaceSpelling::readableWords()
{
    QFETCH(QString, text);
    QFETCH(QString, read);
    // The leading colons reach the free function, which the test slot of the same name hides here.
    QCOMPARE(::readableWords(text), read);
}

void TestInterfaceSpelling::noUnknownWord_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("dictionary");
    QTest::newRow("English") << "en" << "en_US";
    QTest::newRow("French") << "fr" << "fr_FR";
}

// Sends the filtered texts to one hunspell process, drops the listed names from the words it
// returns, and reports each remaining word once with the first text that contains it.
void TestInterfaceSpelling::noUnknownWord()
{
    QFETCH(QString, language);
    QFETCH(QString, dictionary);
    const QString hunspell = QStandardPaths::findExecutable(QStringLiteral("hunspell"));
    QVERIFY2(!hunspell.isEmpty(), "hunspell is not installed (scripts/install-deps.sh installs it)");
    QVERIFY2(QFile::exists(QLatin1String("/usr/share/hunspell/") + dictionary + QLatin1String(".dic")),
             qPrintable(dictionary + QLatin1String(" dictionary is not installed")));

    QList<Text> texts = catalogueTexts(language);
    // The readers return empty lists for missing files, so without these minimum counts the test
    // would pass with nothing checked.
    QVERIFY(texts.size() > 100);
    const QList<Text> manual = manualTexts(language);
    QVERIFY(manual.size() > 20);
    texts += manual;

    QString input;
    for (const Text &t : std::as_const(texts))
        input += ::readableWords(t.text) + QLatin1Char('\n');

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Fixes the locale, so that the run does not depend on the one set on the machine.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    // With -l hunspell prints just the words it does not know, one on each line.
    QvTest::startHelper(process, hunspell, {QStringLiteral("-d"), dictionary, QStringLiteral("-i"), QStringLiteral("UTF-8"),
                                            QStringLiteral("-l")});
    QVERIFY2(QvTest::waitForStart(process), qPrintable(process.errorString()));
    process.write(input.toUtf8());
    // hunspell reads its input to the end, so the channel must be closed or the process would go
    // on waiting for more.
    process.closeWriteChannel();
    QVERIFY(QvTest::waitForProcess(process));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);

    const QSet<QString> allowed = ownNames();
    QStringList unknown;
    for (const QString &word : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'),
                                                                                      Qt::SkipEmptyParts)) {
        // A word used in many texts comes back once for each use; the first is kept.
        if (allowed.contains(word) || unknown.contains(word))
            continue;
        unknown.append(word);
    }
    QStringList report;
    for (const QString &word : std::as_const(unknown)) {
        // Escaped, since a word may hold characters with a meaning in patterns. The lookarounds
        // stand in for \b, which would fail next to a word that begins or ends with a punctuation
        // mark.
        const QRegularExpression whole(QStringLiteral("(?<![\\w])") + QRegularExpression::escape(word)
                                       + QStringLiteral("(?![\\w])"));
        QString where;
        for (const Text &t : std::as_const(texts)) {
            // Searches the filtered text, the one hunspell saw, so a match inside removed markup
            // does not name the wrong place.
            if (::readableWords(t.text).contains(whole)) {
                where = t.where.left(160);
                break;
            }
        }
        report << word + QLatin1String("  (") + where + QLatin1Char(')');
    }
    for (const QString &line : std::as_const(report))
        qInfo().noquote() << line;
    // The message carries only the number of words; the list itself has just been printed line by
    // line.
    QVERIFY2(report.isEmpty(), qPrintable(QString::number(report.size()) + QLatin1String(" unknown words, listed above")));
}

QV_TEST_GUILESS_MAIN(TestInterfaceSpelling)
#include "tst_InterfaceSpelling.moc"
