/*
 * Checks the catalog of translation messages and the message type it holds. A message is
 * identified by context, source text and comment; the catalog keeps one per key and lists them in
 * insertion order, or in key order when only the translated ones are asked for. The tests also
 * cover hashing, text decoding, the number of plural forms per language, removal of obsolete
 * messages and empty contexts, and lookup by source location. Small helpers build messages and
 * reduce lists to their source texts for comparison.
 */
#include "translator/TranslationCatalog.h"

#include <QtTest>

namespace {

// The message gets exactly one translation entry, even when that is an empty string, and no file
// name, with -1 as its line number.
TranslationMessage message(const char *context, const char *source, const QString &translation = QString(),
                           TranslationMessage::Type type = TranslationMessage::Finished, const char *comment = "")
{
    return TranslationMessage(context, source, comment, QString(), -1, QStringList{ translation }, false, type);
}

QStringList sources(const QList<TranslationMessage> &messages)
{
    QStringList result;
    for (const TranslationMessage &m : messages)
        result.append(QString::fromLatin1(m.sourceText()));
    return result;
}

} // namespace

class TestTranslationCatalog : public QObject
{
    Q_OBJECT

private slots:
    void hash_data();
    void hash();
    void nullTextsSortFirst();
    void utf8Request_data();
    void utf8Request();
    void insertReplacesInPlace();
    void keys_data();
    void keys();
    void codecs_data();
    void codecs();
    void clearKeepsLanguage();
    void normalizedTranslations_data();
    void normalizedTranslations();
    void languageAndCountry_data();
    void languageAndCountry();
    void stripThenInsertKeepsOrder();
    void stripEmptyContexts();
    void translatedMessagesInKeyOrder();
    void find();
};

void TestTranslationCatalog::hash_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<quint32>("hash");
    // The empty text hashes to 1, not 0; the value 0 turns up below for a message that was never
    // filled in.
    QTest::newRow("empty") << QByteArray("") << 1u;
    // Each step shifts the value left by four bits and adds the next byte: 0x4F becomes 0x4F0, and
    // adding 0x4B gives 0x53B.
    QTest::newRow("OK") << QByteArray("OK") << 0x53Bu;
    QTest::newRow("Ctx") << QByteArray("Ctx") << 0x4AB8u;
    // Long enough for the top bits to fold back in.
    QTest::newRow("folded") << QByteArray("abcdefgh") << 0x89ABAA8u;
}

void TestTranslationCatalog::hash()
{
    QFETCH(QByteArray, text);
    QFETCH(quint32, hash);
    QCOMPARE(qmHash(text.constData()), hash);
    QCOMPARE(qmHash(nullptr), 1u);
    // A message hashes its source text followed by its comment.
    const qsizetype half = text.size() / 2;
    // The text is cut in two, "Ctx" into "C" and "tx", and must hash the same as the whole, so no
    // separator may come between source text and comment.
    const TranslationMessage m("C", text.left(half).constData(), text.mid(half).constData(), QString(), -1, {});
    QCOMPARE(m.hash(), hash);
}

void TestTranslationCatalog::nullTextsSortFirst()
{
    // Null context and comment given to this constructor turn into empty strings, so both messages
    // are equal and neither sorts before the other.
    const TranslationMessage fromNull(nullptr, "a", nullptr, QString(), -1, {});
    const TranslationMessage fromEmpty("", "a", "", QString(), -1, {});
    QVERIFY(fromNull.context() != nullptr);
    QCOMPARE(fromNull.context(), "");
    QVERIFY(fromNull == fromEmpty);
    QVERIFY(!(fromNull < fromEmpty) && !(fromEmpty < fromNull));

    // A default message keeps its null texts. That sets it apart from one with empty texts: it
    // sorts first and hashes to 0.
    const TranslationMessage unset;
    QVERIFY(unset.context() == nullptr);
    QCOMPARE(unset.hash(), 0u);
    QCOMPARE(unset.lineNumber(), -1);
    QVERIFY(unset < fromEmpty);
    QVERIFY(!(fromEmpty < unset));
    // Bytes compare unsigned: an accented letter sorts after ASCII.
    QVERIFY(TranslationMessage("z", "a", "", QString(), -1, {}) < TranslationMessage("\xC3\xA9", "a", "", QString(), -1, {}));
}

// The flag is a request only: it holds when the context or the comment has a byte outside ASCII,
// and a plain ASCII message drops it.
void TestTranslationCatalog::utf8Request_data()
{
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("comment");
    QTest::addColumn<bool>("request");
    QTest::addColumn<bool>("utf8");
    QTest::newRow("ASCII, asked") << QByteArray("Ctx") << QByteArray("note") << true << false;
    QTest::newRow("accent in comment, asked") << QByteArray("Ctx") << QByteArray("d\xC3\xA9j\xC3\xA0") << true << true;
    QTest::newRow("accent in context, asked") << QByteArray("\xC3\xA9t\xC3\xA9") << QByteArray() << true << true;
    QTest::newRow("accent, not asked") << QByteArray("Ctx") << QByteArray("d\xC3\xA9j\xC3\xA0") << false << false;
}

void TestTranslationCatalog::utf8Request()
{
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, comment);
    QFETCH(bool, request);
    QFETCH(bool, utf8);
    const TranslationMessage m(context.constData(), "text", comment.constData(), QString(), -1, {}, request);
    QCOMPARE(m.utf8(), utf8);
}

// The replacement shares the key of the first message and takes over its place in the list, along
// with the new translation, type, file and line. None of those four belongs to the key.
void TestTranslationCatalog::insertReplacesInPlace()
{
    TranslationCatalog catalog;
    catalog.insert(message("C", "one", "un"));
    catalog.insert(message("C", "two", "deux"));
    catalog.insert(message("A", "three", "trois"));
    TranslationMessage replacement = message("C", "one", "uno", TranslationMessage::Unfinished);
    replacement.setFileName(QStringLiteral("/src/x.cpp"));
    replacement.setLineNumber(7);
    catalog.insert(replacement);

    const QList<TranslationMessage> messages = catalog.messages();
    // Insertion order wins over key order: "three" is in context A but stays last.
    QCOMPARE(sources(messages), QStringList({ "one", "two", "three" }));
    QCOMPARE(messages.first().translations(), QStringList{ "uno" });
    QCOMPARE(messages.first().type(), TranslationMessage::Unfinished);
    QCOMPARE(messages.first().fileName(), QStringLiteral("/src/x.cpp"));
    QCOMPARE(messages.first().lineNumber(), 7);
    QVERIFY(TranslationCatalog().messages().isEmpty());
}

void TestTranslationCatalog::keys_data()
{
    QTest::addColumn<QByteArray>("otherContext");
    QTest::addColumn<QByteArray>("otherComment");
    QTest::addColumn<int>("count");
    QTest::newRow("same key") << QByteArray("C") << QByteArray("note") << 1;
    QTest::newRow("other comment") << QByteArray("C") << QByteArray("other") << 2;
    QTest::newRow("other context") << QByteArray("D") << QByteArray("note") << 2;
}

// Both messages have the source text "text", so only a different context or comment lets the
// second stand beside the first instead of replacing it.
void TestTranslationCatalog::keys()
{
    QFETCH(QByteArray, otherContext);
    QFETCH(QByteArray, otherComment);
    QFETCH(int, count);
    TranslationCatalog catalog;
    catalog.insert(message("C", "text", "a", TranslationMessage::Finished, "note"));
    catalog.insert(message(otherContext.constData(), "text", "b", TranslationMessage::Finished, otherComment.constData()));
    QCOMPARE(catalog.messages().size(), count);
}

void TestTranslationCatalog::codecs_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("decoded");
    QTest::newRow("Latin-1") << QByteArray("ISO-8859-1") << QStringLiteral("cafÃ©");
    // Names other than UTF-8 fall back to Latin-1 decoding, which turns the two bytes of the
    // accented letter into two characters.
    QTest::newRow("unknown") << QByteArray("KOI8-R") << QStringLiteral("cafÃ©");
    QTest::newRow("nonsense") << QByteArray("no such codec") << QStringLiteral("cafÃ©");
    QTest::newRow("UTF-8") << QByteArray("UTF-8") << QStringLiteral("café");
}

void TestTranslationCatalog::codecs()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, decoded);
    TranslationCatalog catalog;
    QCOMPARE(catalog.codecName(), QByteArray("ISO-8859-1"));
    QVERIFY(!catalog.codec());
    catalog.setCodec(name.constData());
    // The name is kept as given, even when no decoder stands behind it; codec() holds a value for
    // UTF-8 alone.
    QCOMPARE(catalog.codecName(), name);
    QCOMPARE(catalog.codec().has_value(), name == "UTF-8");
    QCOMPARE(catalog.toUnicode("caf\xC3\xA9", false), decoded);
    // A flagged text is UTF-8 whatever the codec, and stops at its first NUL.
    QCOMPARE(catalog.toUnicode("caf\xC3\xA9\0tail", true), QStringLiteral("café"));
}

// Clearing drops the messages and puts the codec back to its default, but the language survives.
void TestTranslationCatalog::clearKeepsLanguage()
{
    TranslationCatalog catalog;
    catalog.setLanguage(QStringLiteral("fr"));
    catalog.setCodec("UTF-8");
    catalog.insert(message("C", "one"));
    catalog.clear();
    QVERIFY(catalog.messages().isEmpty());
    QCOMPARE(catalog.language(), QStringLiteral("fr"));
    QCOMPARE(catalog.codecName(), QByteArray("ISO-8859-1"));
    QVERIFY(!catalog.codec());
}

// A message without plural yields exactly one form. A plural one is cut or padded with empty
// strings to the number its language needs: one for C, two for German and Urdu, three for Polish.
void TestTranslationCatalog::normalizedTranslations_data()
{
    QTest::addColumn<bool>("plural");
    QTest::addColumn<QStringList>("translations");
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QStringList>("normalized");
    QTest::newRow("not plural, none") << false << QStringList() << QLocale::Polish << QStringList{ "" };
    QTest::newRow("not plural, two") << false << QStringList{ "a", "b" } << QLocale::Polish << QStringList{ "a" };
    QTest::newRow("plural, C") << true << QStringList{ "a", "b" } << QLocale::C << QStringList{ "a" };
    QTest::newRow("plural, cut") << true << QStringList{ "a", "b", "c" } << QLocale::German << QStringList{ "a", "b" };
    QTest::newRow("plural, padded") << true << QStringList{ "a" } << QLocale::Polish << QStringList{ "a", "", "" };
    // A language without a rule keeps every stored form, and has at least one.
    QTest::newRow("plural, unknown, kept") << true << QStringList{ "a", "b", "c" } << QLocale::Sango
                                           << QStringList{ "a", "b", "c" };
    QTest::newRow("plural, unknown, none") << true << QStringList() << QLocale::Sango << QStringList{ "" };
    QTest::newRow("plural, Urdu") << true << QStringList{ "a", "b", "c" } << QLocale::Urdu << QStringList{ "a", "b" };
}

void TestTranslationCatalog::normalizedTranslations()
{
    QFETCH(bool, plural);
    QFETCH(QStringList, translations);
    QFETCH(QLocale::Language, language);
    QFETCH(QStringList, normalized);
    const TranslationMessage m("C", "%n files", "", QString(), -1, translations, false, TranslationMessage::Finished,
                               plural);
    // The count comes from the language passed in, and the call needs no catalog object.
    QCOMPARE(TranslationCatalog::normalizedTranslations(m, language, QLocale::AnyTerritory), normalized);
}

void TestTranslationCatalog::languageAndCountry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QLocale::Territory>("territory");
    // A bare language gives no country at all rather than the one usually assumed for it, while
    // fr_FR does report France.
    QTest::newRow("de") << "de" << QLocale::German << QLocale::AnyTerritory;
    QTest::newRow("pt_BR") << "pt_BR" << QLocale::Portuguese << QLocale::Brazil;
    QTest::newRow("fr_FR") << "fr_FR" << QLocale::French << QLocale::France;
}

void TestTranslationCatalog::languageAndCountry()
{
    QFETCH(QString, name);
    QFETCH(QLocale::Language, language);
    QFETCH(QLocale::Territory, territory);
    // No row expects either start value, so an output left unwritten makes the comparison fail.
    QLocale::Language foundLanguage = QLocale::AnyLanguage;
    QLocale::Territory foundTerritory = QLocale::Tonga;
    TranslationCatalog::languageAndCountry(name, &foundLanguage, &foundTerritory);
    QCOMPARE(foundLanguage, language);
    QCOMPARE(foundTerritory, territory);
    // Null outputs are accepted; getting past this call is the whole check.
    TranslationCatalog::languageAndCountry(name, nullptr, nullptr);
}

// Stripping leaves gaps in the numbers that hold the insertion order. Counting from 0, "third" is
// number 4 while only three messages remain; a new number taken from the count would be 3 and
// would put "fourth" ahead of "third".
void TestTranslationCatalog::stripThenInsertKeepsOrder()
{
    TranslationCatalog catalog;
    catalog.insert(message("B", "first"));
    catalog.insert(message("A", "gone", "x", TranslationMessage::Obsolete));
    catalog.insert(message("A", "second"));
    catalog.insert(message("C", "gone too", "y", TranslationMessage::Obsolete));
    catalog.insert(message("A", "third"));
    catalog.stripObsoleteMessages();
    QCOMPARE(sources(catalog.messages()), QStringList({ "first", "second", "third" }));

    // Numbers are sparse now: new and replaced messages still keep their places.
    catalog.insert(message("A", "fourth"));
    catalog.insert(message("A", "fifth"));
    // This key is already present, so the message keeps its first place although it is inserted
    // last.
    catalog.insert(message("B", "first", "again"));
    const QList<TranslationMessage> messages = catalog.messages();
    QCOMPARE(sources(messages), QStringList({ "first", "second", "third", "fourth", "fifth" }));
    QCOMPARE(messages.first().translations(), QStringList{ "again" });
}

void TestTranslationCatalog::stripEmptyContexts()
{
    TranslationCatalog catalog;
    // A context comment is stored as an ordinary message whose source text is a reserved constant
    // and whose comment holds the remark.
    const auto contextComment = [](const char *context) {
        return TranslationMessage(context, kContextCommentSource, "about it", QString(), 0, {});
    };
    catalog.insert(contextComment("Empty"));
    catalog.insert(contextComment("Full"));
    catalog.insert(message("Full", "text"));
    catalog.insert(message("Last", "text"));
    // This context sorts after the others, so the strip must also deal with an empty context at
    // the very end.
    catalog.insert(contextComment("Zz last of all"));
    catalog.stripEmptyContexts();

    QStringList kept;
    for (const TranslationMessage &m : catalog.messages())
        kept.append(QString::fromLatin1(m.context()) + QLatin1Char('/') + QString::fromLatin1(m.sourceText()));
    // A context that holds nothing but its own comment disappears. "Full" keeps its comment
    // because it has a real message, and "Last" needs no comment to stay.
    QCOMPARE(kept, QStringList({ "Full/QT_LINGUIST_INTERNAL_CONTEXT_COMMENT", "Full/text", "Last/text" }));
}

void TestTranslationCatalog::translatedMessagesInKeyOrder()
{
    TranslationCatalog catalog;
    catalog.insert(message("B", "b"));
    catalog.insert(message("A", "open", QString(), TranslationMessage::Unfinished));
    catalog.insert(message("A", "a"));
    catalog.insert(message("A", "old", "x", TranslationMessage::Obsolete));
    // The type decides, not the text: "b" counts as translated with an empty translation because
    // it is finished, while "old" has a translation but is obsolete. Context A comes before B
    // although B was inserted first.
    QCOMPARE(sources(catalog.translatedMessages()), QStringList({ "a", "b" }));
}

void TestTranslationCatalog::find()
{
    TranslationCatalog catalog;
    // The two messages share context, comment and file, so only the line number can tell them
    // apart. They go in with the later line first, so insertion order cannot supply the right
    // answer by luck.
    TranslationMessage first("C", "one", "note", QStringLiteral("/src/a.cpp"), 12, { "un" });
    TranslationMessage second("C", "two", "note", QStringLiteral("/src/a.cpp"), 14, { "deux" });
    catalog.insert(second);
    catalog.insert(first);

    // The source text is what the lookup finds out, so it is not among the arguments.
    QCOMPARE(QByteArray(catalog.find("C", "note", QStringLiteral("/src/a.cpp"), 14).sourceText()), QByteArray("two"));
    QCOMPARE(QByteArray(catalog.find("C", "note", QStringLiteral("/src/a.cpp"), 12).sourceText()), QByteArray("one"));
    // No match, or an incomplete location: a default message.
    QVERIFY(!catalog.find("C", "other", QStringLiteral("/src/a.cpp"), 12).sourceText());
    QVERIFY(!catalog.find("C", "note", QStringLiteral("/src/b.cpp"), 12).sourceText());
    // A line of -1 or an empty file name makes the location incomplete, and the lookup then
    // returns a message whose source text is null.
    QVERIFY(!catalog.find("C", "note", QStringLiteral("/src/a.cpp"), -1).sourceText());
    QVERIFY(!catalog.find("C", "note", QString(), 12).sourceText());
    // A null comment is not the empty one.
    catalog.insert(TranslationMessage("C", "three", "", QStringLiteral("/src/a.cpp"), 20, {}));
    // Unlike the message constructor, which turns a null comment into an empty one, the lookup
    // keeps the two apart.
    QVERIFY(!catalog.find("C", nullptr, QStringLiteral("/src/a.cpp"), 20).sourceText());
    QVERIFY(catalog.find("C", "", QStringLiteral("/src/a.cpp"), 20).sourceText());
}

QV_TEST_GUILESS_MAIN(TestTranslationCatalog)
#include "tst_TranslationCatalog.moc"
