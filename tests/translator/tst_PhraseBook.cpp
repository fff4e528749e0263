/*
 * Fixes the phrase book format from both sides: the exact bytes that save() writes and the phrases
 * that load() makes of our own, foreign, broken and missing files. Each test that touches files
 * works in a temporary folder of its own and compares phrases through describe(). A book carries
 * its list of phrases and a file name, and the two calls treat them differently. load() appends to
 * the list and takes over the path even when it fails, whereas save() leaves the file name as it
 * was.
 */
#include "translator/PhraseBook.h"

#include "support/FileBytes.h"
#include "support/ModalAnswers.h"
#include "translator/PeerTools.h"

#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Gives one line per phrase, so Phrase("held", "t", "", 2) becomes "held|t||2". The shortcut is
// included on purpose: comparing phrases with == ignores it and would miss a changed one.
QStringList describe(const QList<Phrase> &phrases)
{
    QStringList result;
    for (const Phrase &p : phrases)
        result.append(QStringList{ p.source, p.target, p.definition, QString::number(p.shortcut) }.join(QLatin1Char('|')));
    return result;
}

} // namespace

class tst_PhraseBook : public QObject
{
    Q_OBJECT

private slots:
    void savesExactBytes_data();
    void savesExactBytes();
    void saveIntoMissingFolderFails();
    void loadGivesBackWhatSaveWrote();
    void loadAppendsAndReadsForeignForms();
    void syntaxErrorShowsOneBoxAndKeepsTheBook();
    void missingFileKeepsPhrases();
    void equalityAndFriendlyName();
    void controlCharactersReadBack();
    void lconvertReadsAndWritesOurBooks();
};

void tst_PhraseBook::savesExactBytes_data()
{
    QTest::addColumn<QList<Phrase>>("phrases");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("empty book") << QList<Phrase>() << QByteArray("<!DOCTYPE QPH><QPH>\n</QPH>\n");
    // The target is the literal text "&amp;", so its ampersand has to be escaped like any other
    // and "&amp;amp;" is right. The shortcut 3 leaves no trace in the file.
    QTest::newRow("specials escaped once")
        << QList<Phrase>{ Phrase(QStringLiteral("<&\"'>"), QStringLiteral("&amp;"), QString(), 3) }
        << QByteArray("<!DOCTYPE QPH><QPH>\n<phrase>\n    <source>&lt;&amp;&quot;&apos;&gt;</source>\n"
                      "    <target>&amp;amp;</target>\n</phrase>\n</QPH>\n");
    // A definition of one blank is not empty and gets its line, while an empty target still gets
    // its element. The expected literal is split after \xa8 because the b of "bre" would otherwise
    // be read as another hex digit of the escape.
    QTest::newRow("definition line only when not empty, list order, UTF-8, line breaks kept")
        << QList<Phrase>{ Phrase(QStringLiteral("zèbre"), QStringLiteral("zebra"), QStringLiteral(" "), -1),
                          Phrase(QStringLiteral("a\nb"), QString(), QString(), -1),
                          Phrase(QStringLiteral("m"), QStringLiteral("n"), QStringLiteral("d"), -1) }
        << QByteArray("<!DOCTYPE QPH><QPH>\n"
                      "<phrase>\n    <source>z\xc3\xa8" "bre</source>\n    <target>zebra</target>\n"
                      "    <definition> </definition>\n</phrase>\n"
                      "<phrase>\n    <source>a\nb</source>\n    <target></target>\n</phrase>\n"
                      "<phrase>\n    <source>m</source>\n    <target>n</target>\n    <definition>d</definition>\n"
                      "</phrase>\n</QPH>\n");
    // XML 1.0 has no place for characters such as U+0001, and a parser turns a raw carriage return
    // and line feed into a line feed alone. Written as elements, both survive. The values are
    // lower-case hex without leading zeros: "x1b", "xd", "x1".
    QTest::newRow("control characters as byte elements, tab and line feed as they are")
        << QList<Phrase>{ Phrase(QStringLiteral("a\x1b[0m\tb\r\nc\x01"), QStringLiteral("x"), QString(), -1) }
        << QByteArray("<!DOCTYPE QPH><QPH>\n<phrase>\n    <source>a<byte value=\"x1b\"/>[0m\tb<byte value=\"xd\"/>\n"
                      "c<byte value=\"x1\"/></source>\n    <target>x</target>\n</phrase>\n</QPH>\n");
}

void tst_PhraseBook::savesExactBytes()
{
    QFETCH(QList<Phrase>, phrases);
    QFETCH(QByteArray, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.qph"));
    QVERIFY(writeFileBytes(path, QByteArray(500, 'x'))); // a longer old file must not leave a tail
    PhraseBook book;
    book.phrases = phrases;
    // Saving to another path must not rename the book, so this name differs from the target path.
    book.fileName = QStringLiteral("kept.qph");
    QVERIFY(book.save(path));
    QCOMPARE(fileBytes(path), expected);
    QCOMPARE(book.fileName, QStringLiteral("kept.qph"));
}

// save() reports the failure by its return value and does not create the folder.
void tst_PhraseBook::saveIntoMissingFolderFails()
{
    QTemporaryDir dir;
    PhraseBook book;
    book.phrases.append(Phrase(QStringLiteral("a"), QStringLiteral("b"), QString(), -1));
    QVERIFY(!book.save(dir.filePath(QStringLiteral("missing/book.qph"))));
}

void tst_PhraseBook::loadGivesBackWhatSaveWrote()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.qph"));
    PhraseBook written;
    // The shortcuts 0 and 4 both come back as -1, which is why the expected lines are written out
    // instead of taken from this list. The blanks around the definition survive.
    written.phrases = { Phrase(QStringLiteral("<&\"'>"), QStringLiteral("x & y"), QStringLiteral("def"), 0),
                        Phrase(QStringLiteral("two\nlines"), QStringLiteral(" "), QString(), 4),
                        Phrase(QStringLiteral("été"), QStringLiteral("summer"), QStringLiteral("  d  "), -1) };
    QVERIFY(written.save(path));

    PhraseBook read;
    QVERIFY(read.load(path));
    QCOMPARE(read.fileName, path);
    // Shortcuts are never stored; a target of one blank is white space only and comes back empty.
    QCOMPARE(describe(read.phrases), (QStringList{ "<&\"'>|x & y|def|-1", "two\nlines|||-1", "été|summer|  d  |-1" }));
}

void tst_PhraseBook::loadAppendsAndReadsForeignForms()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("other.qph"));
    // An XML declaration, a language on the root, an unknown element and no target element.
    QVERIFY(writeFileBytes(path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE QPH>\n<QPH language=\"fr\">\n"
                                 "<phrase>\n  <source>Open</source>\n  <target>Ouvrir</target>\n"
                                 "  <note>ignored</note>\n</phrase>\n"
                                 "<phrase><source>Close &#x26; quit</source></phrase>\n</QPH>\n"));
    PhraseBook book;
    book.phrases.append(Phrase(QStringLiteral("held"), QStringLiteral("t"), QString(), 2));
    QVERIFY(book.load(path));
    // The held phrase stays first and keeps its shortcut 2. The reference &#x26; arrives as a
    // plain ampersand, and the missing target as an empty one.
    QCOMPARE(describe(book.phrases), (QStringList{ "held|t||2", "Open|Ouvrir||-1", "Close & quit|||-1" }));
}

void tst_PhraseBook::syntaxErrorShowsOneBoxAndKeepsTheBook()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.qph"));
    QVERIFY(writeFileBytes(path, "<!DOCTYPE QPH><QPH>\n"
                                 "<phrase><source>a</source><target>b</target></phrase>\n"
                                 "<phrase><source>c</source><target>d</target></phrase>\n"
                                 "<phrase><source>e</source><target>f</source></phrase>\n"
                                 "<phrase><source>g</source><<target>h</target></phrase>\n</QPH>\n"));
    QStringList boxes;
    // The handler must be in place before load(), which shows its box before it returns. Ok is
    // given only to an information box with a lone Ok button and no parent; any other dialog gets
    // 0.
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
    PhraseBook book;
    book.phrases.append(Phrase(QStringLiteral("held"), QString(), QString(), -1));
    QVERIFY(!book.load(path));
    QCOMPARE(boxes.size(), 1);
    // The line is fixed, but the column and the text in parentheses may be anything, as long as
    // they are there.
    QVERIFY2(QRegularExpression(QStringLiteral(R"(^Translator\|Parse error at line 4, column \d+ \(.+\)\.$)"))
                 .match(boxes.first())
                 .hasMatch(),
             qPrintable(boxes.first()));
    // The phrases read before the broken one are dropped; those the book held stay.
    QCOMPARE(describe(book.phrases), QStringList{ "held|||-1" });
    // The path is taken over although the load failed.
    QCOMPARE(book.fileName, path);
}

void tst_PhraseBook::missingFileKeepsPhrases()
{
    QTemporaryDir dir;
    PhraseBook book;
    book.phrases.append(Phrase(QStringLiteral("held"), QString(), QString(), -1));
    const QString path = dir.filePath(QStringLiteral("none.qph"));
    // A missing file is handled like a broken one: false is returned, the held phrase stays and
    // the file name changes.
    QVERIFY(!book.load(path));
    QCOMPARE(book.phrases.size(), 1);
    QCOMPARE(book.fileName, path);
}

void tst_PhraseBook::equalityAndFriendlyName()
{
    // Equality rests on source, target and definition. The shortcuts 1 and -1 make no difference,
    // but the case of a letter does.
    QVERIFY(Phrase(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), 1)
            == Phrase(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), -1));
    QVERIFY(Phrase(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), 1)
            != Phrase(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("C"), 1));
    QVERIFY(Phrase(QStringLiteral("a"), QString(), QString(), -1)
            != Phrase(QStringLiteral("a"), QString(), QStringLiteral("d"), -1));
    PhraseBook book;
    // The name is cut from the path alone; no such file has to exist.
    book.fileName = QStringLiteral("/some/folder/words.qph");
    QCOMPARE(book.friendlyName(), QStringLiteral("words.qph"));
}

void tst_PhraseBook::controlCharactersReadBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.qph"));
    PhraseBook written;
    written.phrases = { Phrase(QStringLiteral("start\x01"), QStringLiteral("\x01" "d\u00e9but"), QString(), -1),
                        Phrase(QStringLiteral("Esc\x1b[1m & ж"), QStringLiteral("Échap\x1b\tfin\r\nligne"),
                               QStringLiteral("bell\x07"), -1),
                        Phrase(QStringLiteral("plain"), QStringLiteral("simple"), QString(), -1) };
    QVERIFY(written.save(path));
    // An empty string means that no error was found; otherwise the text becomes the failure
    // message.
    const QString errors = pythonXmlError(path);
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    PhraseBook read;
    read.phrases.append(Phrase(QStringLiteral("held"), QString(), QString(), -1));
    QVERIFY(read.load(path));
    // The written phrases can serve as the expectation here since their shortcuts are all -1, the
    // value that loading gives.
    QCOMPARE(describe(read.phrases), QStringList{ "held|||-1" } + describe(written.phrases));

    // The other tools write these characters as character references, which XML refuses; they
    // are read all the same.
    const QString theirs = dir.filePath(QStringLiteral("theirs.qph"));
    // &#27; is the decimal form of \x1b, so the phrase must read the same as one holding the raw
    // character.
    QVERIFY(writeFileBytes(theirs, "<!DOCTYPE QPH>\n<QPH language=\"fr\">\n<phrase>\n    <source>Esc&#27;[1m</source>\n"
                                   "    <target>Échap&#27;</target>\n</phrase>\n</QPH>\n"));
    PhraseBook other;
    QVERIFY(other.load(theirs));
    QCOMPARE(describe(other.phrases), QStringList{ QStringLiteral("Esc\x1b[1m|Échap\x1b||-1") });

    // So are books saved before, with the characters as they are.
    const QString earlier = dir.filePath(QStringLiteral("earlier.qph"));
    QVERIFY(writeFileBytes(earlier, "<!DOCTYPE QPH><QPH>\n<phrase>\n    <source>Esc\x1b[1m</source>\n"
                                    "    <target>\xc3\x89" "chap\x1b</target>\n</phrase>\n</QPH>\n"));
    PhraseBook saved;
    QVERIFY(saved.load(earlier));
    QCOMPARE(describe(saved.phrases), QStringList{ QStringLiteral("Esc\x1b[1m|Échap\x1b||-1") });
}

// Sends a book through lconvert and back, so both directions are tested at once: the tool must
// understand what save() writes, and load() what the tool writes. The phrases hold quotes, a line
// break, a tab and letters beyond ASCII, where escaping and encoding could differ.
void tst_PhraseBook::lconvertReadsAndWritesOurBooks()
{
    QTemporaryDir dir;
    const QString ours = dir.filePath(QStringLiteral("ours.qph"));
    PhraseBook written;
    written.phrases = { Phrase(QStringLiteral("<Open> & \"save\""), QStringLiteral("Öffnen & ‚sichern‘"),
                               QStringLiteral("menu ж"), -1),
                        Phrase(QStringLiteral("two\nlines"), QStringLiteral("zwei\tZeilen"), QString(), -1) };
    QVERIFY(written.save(ours));
    const QString theirs = dir.filePath(QStringLiteral("theirs.qph"));
    // Both names end in .qph, and lconvert takes the input and output format from that ending.
    const QString errors = runPeerTool(QStringLiteral("lconvert"), { QStringLiteral("-i"), ours, QStringLiteral("-o"), theirs });
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    PhraseBook read;
    QVERIFY(read.load(theirs));
    QCOMPARE(describe(read.phrases), describe(written.phrases));
}

QV_TEST_MAIN(tst_PhraseBook)
#include "tst_PhraseBook.moc"
