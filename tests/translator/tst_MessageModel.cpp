/*
 * Exercises MessageModel, a two-level item model with contexts at the top and their messages
 * below, from its cells and counters to loading, saving and releasing files. Small models are
 * built in memory with createContext and createMessage, mostly through add(); the file tests use
 * fixtures or write their input to a temporary folder. Each test makes its own models, so none
 * depends on the state another leaves. What tests do share is process-wide, the default locale and
 * the installed translators, and a test that changes one puts it back.
 */
#include "translator/MessageModel.h"
#include "translator/ModelTranslator.h"

#include "support/FileBytes.h"
#include "support/ModalAnswers.h"

#include <QAbstractItemModelTester>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

// Lets QLocale::Language be used as a column type in the data tables below.
Q_DECLARE_METATYPE(QLocale::Language)

namespace {

QString fixture(const QString &name)
{
    return QStringLiteral(QV_TEST_DATA "/") + name;
}

// Builds a message that is not plural; a test that needs plural forms calls setPlural(true) on the
// result.
TranslationMessage message(const char *context, const char *source, const QStringList &translations,
                           TranslationMessage::Type type, const char *comment = "")
{
    return TranslationMessage(context, source, comment, QString(), -1, translations, false, type);
}

// Adds a message with one translation under the context's own name and returns the new item, so
// that callers can go on with setDanger or setMarked. The name passes through Latin-1, so a
// context name used here must fit in it.
MessageItem *add(MessageModel &model, ContextItem *context, const char *source, const QString &translation,
                 TranslationMessage::Type type, const char *comment = "")
{
    const QByteArray name = context->name().toLatin1();
    return model.createMessage(message(name.constData(), source, { translation }, type, comment),
                               QString::fromLatin1(source), QString::fromLatin1(comment), context);
}

// Context 0 holds one message for each status icon, in the order of the icon rules;
// context 1 only obsolete messages, context 2 none, context 3 two finished and one obsolete.
void buildIconModel(MessageModel &model)
{
    // The odd spacing is there for the data test, which expects the name to be shown as "Main
    // window".
    ContextItem *icons = model.createContext(QStringLiteral("  Main \n window "), QString());
    // In danger as well, to show that a missing translation decides the icon before the danger
    // mark does.
    add(model, icons, "empty", QString(), TranslationMessage::Unfinished)->setDanger(true);
    add(model, icons, "danger", QStringLiteral("x"), TranslationMessage::Unfinished)->setDanger(true);
    add(model, icons, "warning", QStringLiteral("x"), TranslationMessage::Finished)->setDanger(true);
    add(model, icons, "on", QStringLiteral("  a \t b "), TranslationMessage::Finished)->setMarked(true);
    add(model, icons, "obsolete", QStringLiteral("x"), TranslationMessage::Obsolete);
    add(model, icons, "off", QStringLiteral("x"), TranslationMessage::Unfinished);
    ContextItem *obsolete = model.createContext(QStringLiteral("Obsolete"), QString());
    add(model, obsolete, "gone", QStringLiteral("x"), TranslationMessage::Obsolete);
    // Marked although it has no messages, because the mark of a context must show without them.
    model.createContext(QStringLiteral("Empty"), QString())->setMarked(true);
    ContextItem *done = model.createContext(QStringLiteral("Done"), QString());
    add(model, done, "a", QStringLiteral("x"), TranslationMessage::Finished);
    add(model, done, "b", QStringLiteral("x"), TranslationMessage::Finished);
    add(model, done, "c", QStringLiteral("x"), TranslationMessage::Obsolete);
    model.resetModel();
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    // Some names contain a folder, such as "my_files/x.ts", which has to exist before the file can
    // be written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    writeFileBytes(path, bytes);
    return path;
}

// Wraps the body in a complete file. The language attribute is given with its leading space, or
// empty for none. codecTakenFromEachLoad compares a saved file with these bytes, so the layout
// must stay the one that save() writes.
QByteArray tsFile(const QByteArray &languageAttribute, const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS><TS version=\"1.1\"" + languageAttribute
        + ">\n" + body + "</TS>\n";
}

// Laid out exactly as save() writes a message, indentation included, for the same byte comparison.
const QByteArray kOneMessage = "<context>\n    <name>C</name>\n    <message>\n        <source>Hello</source>\n"
                               "        <translation>Bonjour</translation>\n    </message>\n</context>\n";

// The context names, in row order.
QStringList contextNames(const MessageModel &model)
{
    QStringList names;
    for (const ContextItem *context : model.contexts())
        names.append(context->name());
    return names;
}

} // namespace

// Slots ending in _data fill the table for the test of the same name, which then runs once for
// each row.
class tst_MessageModel : public QObject
{
    Q_OBJECT

private slots:
    void itemModelConsistency();
    void data_data();
    void data();
    void headerData_data();
    void headerData();
    void structure();
    void messageState();
    void languageAndModifiedSignals();
    void iterator();
    void countWords_data();
    void countWords();
    void sortContexts_data();
    void sortContexts();
    void sortMessages_data();
    void sortMessages();
    void sortParameters();
    void findMessageAndText();
    void loadLanguage_data();
    void loadLanguage();
    void loadFailureAndCounters();
    void codecTakenFromEachLoad();
    void saveAndReleaseLanguage_data();
    void saveAndReleaseLanguage();
    void statistics();
    void savedFixtureKeepsItsBytes();
    void liveTranslator();
    void loadIgnoresReentryAndHoldsInput();
    void vanishedIsObsoleteAndUrduKeepsItsForms();
};

// Runs the model through loads, sorts and clears while Qt's model tester watches its signals and
// indexes. The second load replaces a filled model, and the last steps repeat the sort and the
// clear on a model built by hand.
void tst_MessageModel::itemModelConsistency()
{
    MessageModel model;
    // Attached before the first load, so that it follows the changes from the empty model on; in
    // this mode a broken model rule counts as a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(model.load(fixture(QStringLiteral("model_roundtrip.ts"))));
    QVERIFY(model.load(fixture(QStringLiteral("model_comments.ts"))));
    for (int column = 0; column < 3; ++column) {
        model.sort(column, Qt::AscendingOrder);
        model.sort(column, Qt::DescendingOrder);
    }
    model.clear();
    QCOMPARE(model.rowCount(), 0);
    buildIconModel(model);
    model.sort(0, Qt::DescendingOrder);
    model.clear();
}

// Rows refer to the model of buildIconModel. The icon rows follow its messages in order, then its
// contexts; the rest covers the marks, names, counts and the roles that give no value.
void tst_MessageModel::data_data()
{
    QTest::addColumn<int>("contextRow");
    QTest::addColumn<int>("messageRow"); // -1: the context row
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected"); // a string starting with ":/" names an icon

    auto icon = [](const char *name) { return QVariant(QStringLiteral(":/icons/") + QLatin1String(name)); };
    const int display = Qt::DisplayRole;
    const int decoration = Qt::DecorationRole;
    QTest::newRow("unfinished without translation, even in danger") << 0 << 0 << 0 << decoration
                                                                     << icon("s_check_empty.png");
    QTest::newRow("unfinished in danger") << 0 << 1 << 0 << decoration << icon("s_check_danger.png");
    QTest::newRow("finished in danger") << 0 << 2 << 0 << decoration << icon("s_check_warning.png");
    QTest::newRow("finished") << 0 << 3 << 0 << decoration << icon("s_check_on.png");
    QTest::newRow("obsolete") << 0 << 4 << 0 << decoration << icon("s_check_obsolete.png");
    QTest::newRow("unfinished") << 0 << 5 << 0 << decoration << icon("s_check_off.png");
    QTest::newRow("context of obsolete messages") << 1 << -1 << 0 << decoration << icon("s_check_obsolete.png");
    // A context counts as obsolete when no other kind of message is in it, which includes having
    // no messages.
    QTest::newRow("context without messages") << 2 << -1 << 0 << decoration << icon("s_check_obsolete.png");
    QTest::newRow("context all done") << 3 << -1 << 0 << decoration << icon("s_check_on.png");
    QTest::newRow("context with work left") << 0 << -1 << 0 << decoration << icon("s_check_off.png");
    QTest::newRow("no icon in column 1") << 0 << 3 << 1 << decoration << QVariant();
    QTest::newRow("marked message") << 0 << 3 << 0 << display << QVariant(QStringLiteral("(*)"));
    QTest::newRow("unmarked message") << 0 << 2 << 0 << display << QVariant();
    QTest::newRow("marked context") << 2 << -1 << 0 << display << QVariant(QStringLiteral("(*)"));
    QTest::newRow("context name simplified") << 0 << -1 << 1 << display << QVariant(QStringLiteral("Main window"));
    // Six messages less the obsolete one leave five, and "warning" and "on" are the two finished
    // ones.
    QTest::newRow("counts without obsolete") << 0 << -1 << 2 << display << QVariant(QStringLiteral("2/5"));
    QTest::newRow("counts 2/2") << 3 << -1 << 2 << display << QVariant(QStringLiteral("2/2"));
    QTest::newRow("counts 0/0") << 2 << -1 << 2 << display << QVariant(QStringLiteral("0/0"));
    QTest::newRow("source text") << 0 << 1 << 1 << display << QVariant(QStringLiteral("danger"));
    QTest::newRow("translation simplified") << 0 << 3 << 2 << display << QVariant(QStringLiteral("a b"));
    // An empty string, not an invalid value: a message always has a translation cell, even with
    // nothing in it.
    QTest::newRow("empty translation") << 0 << 0 << 2 << display << QVariant(QString());
    QTest::newRow("other role") << 0 << 3 << 1 << int(Qt::ToolTipRole) << QVariant();
    QTest::newRow("edit role") << 0 << -1 << 1 << int(Qt::EditRole) << QVariant();
}

void tst_MessageModel::data()
{
    QFETCH(int, contextRow);
    QFETCH(int, messageRow);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, expected);

    MessageModel model;
    buildIconModel(model);
    // Contexts are top-level rows, while a message needs both its context row and its own row.
    const QModelIndex index = messageRow < 0 ? model.index(contextRow, column)
                                             : model.modelIndex(contextRow, messageRow, column);
    QVERIFY(index.isValid());
    const QVariant value = model.data(index, role);
    // A path stands for the picture behind it, so the cell's pixmap is compared with the resource
    // pixel by pixel.
    if (expected.typeId() == QMetaType::QString && expected.toString().startsWith(QLatin1String(":/"))) {
        QCOMPARE(value.typeId(), QMetaType::QPixmap);
        const QPixmap resource(expected.toString());
        // A resource that cannot be found gives a null pixmap; the size check stops the comparison
        // from passing on two empty images.
        QCOMPARE(resource.size(), QSize(16, 16));
        QCOMPARE(value.value<QPixmap>().toImage(), resource.toImage());
    } else {
        QCOMPARE(value, expected);
    }
}

void tst_MessageModel::headerData_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("done") << 0 << int(Qt::Horizontal) << int(Qt::DisplayRole) << QVariant(QStringLiteral("Done"));
    QTest::newRow("context") << 1 << int(Qt::Horizontal) << int(Qt::DisplayRole)
                             << QVariant(QStringLiteral("Context"));
    QTest::newRow("items") << 2 << int(Qt::Horizontal) << int(Qt::DisplayRole) << QVariant(QStringLiteral("Items"));
    // One past the last column: the model answers with a text here, not with an invalid value.
    QTest::newRow("section 3") << 3 << int(Qt::Horizontal) << int(Qt::DisplayRole)
                               << QVariant(QStringLiteral("Error"));
    QTest::newRow("vertical") << 0 << int(Qt::Vertical) << int(Qt::DisplayRole) << QVariant();
    QTest::newRow("other role") << 0 << int(Qt::Horizontal) << int(Qt::DecorationRole) << QVariant();
}

void tst_MessageModel::headerData()
{
    QFETCH(int, section);
    QFETCH(int, orientation);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    MessageModel model;
    QCOMPARE(model.headerData(section, Qt::Orientation(orientation), role), expected);
}

// Probes the index tree at its edges: an empty model, rows and columns just outside the range, and
// children asked of a message.
void tst_MessageModel::structure()
{
    MessageModel empty;
    QCOMPARE(empty.rowCount(), 0);
    QVERIFY(!empty.index(0, 0).isValid());
    // An iterator on an empty model has no current message, even at position 0, 0.
    QVERIFY(!MessageIterator(&empty, 0, 0).current());
    QVERIFY(!empty.contextItem(QModelIndex()));

    MessageModel model;
    buildIconModel(model);
    const QModelIndex context = model.index(0, 0);
    QCOMPARE(model.rowCount(context), 6);
    QVERIFY(!model.index(6, 0, context).isValid());
    QCOMPARE(model.rowCount(model.index(0, 1)), 0); // only column 0 holds children
    // There are three columns, 0 to 2, so 3 is the first invalid one.
    QVERIFY(!model.index(0, 3, context).isValid());
    QVERIFY(!model.index(-1, 0).isValid());
    QVERIFY(!model.index(4, 0).isValid());
    // The last of the six messages, taken in column 1, to show that the lookups below do not need
    // column 0.
    const QModelIndex message = model.index(5, 1, context);
    QCOMPARE(model.rowCount(message), 0);
    QCOMPARE(model.columnCount(message), 3);
    QVERIFY(!model.index(0, 0, message).isValid());
    // The parent of a message is its context in column 0, whatever column the message index has.
    QCOMPARE(model.parent(message), context);
    QVERIFY(!model.parent(context).isValid());
    QCOMPARE(model.messageItem(message)->sourceText(), QStringLiteral("off"));
    QCOMPARE(model.contextItem(message), model.contexts().at(0));
    QCOMPARE(model.contextItem(model.index(3, 2)), model.contexts().at(3));
    // A context index is valid but names no message, so the lookup gives null, as it does for a
    // context row that does not exist.
    QVERIFY(!model.messageItem(context));
    QVERIFY(!model.messageItem(9, 0));
    QVERIFY(model.isFinished(model.modelIndex(0, 3, 0)));
    QVERIFY(!model.isFinished(context));
    QVERIFY(!model.modelIndex(7, 0, 0).isValid());
}

// Follows the counters and the modified flag through single changes. Counts are kept both in the
// context and in the model, and have to move together.
void tst_MessageModel::messageState()
{
    MessageModel model;
    ContextItem *context = model.createContext(QStringLiteral("C"), QStringLiteral("one"));
    context->appendComment(QStringLiteral("two"));
    // Context comments are joined with an empty line between them.
    QCOMPARE(context->comment(), QStringLiteral("one\n\ntwo"));

    // Not marked as plural, so just the first of its two forms is kept, here the empty one.
    MessageItem *plural = model.createMessage(
        message("C", "p", { QString(), QStringLiteral("forms") }, TranslationMessage::Unfinished), "p", "", context);
    QCOMPARE(plural->message().translations(), QStringList { QString() });
    MessageItem *bare = model.createMessage(message("C", "b", {}, TranslationMessage::Unfinished), "b", "", context);
    // A message created with no translation at all still gets one empty entry.
    QCOMPARE(bare->message().translations(), QStringList { QString() });
    add(model, context, "f", QStringLiteral("x"), TranslationMessage::Finished);
    MessageItem *obsolete = add(model, context, "o", QStringLiteral("x"), TranslationMessage::Obsolete);
    QCOMPARE(model.finishedCount(), 1);
    // Obsolete messages are left out of messageCount and included in totalMessageCount: of the
    // four here, three count.
    QCOMPARE(model.messageCount(), 3);
    QCOMPARE(model.totalMessageCount(), 4);
    QCOMPARE(context->obsoleteCount(), 1);

    QSignalSpy modified(&model, &MessageModel::modifiedChanged);
    bare->setFinished(true);
    QCOMPARE(context->finishedCount(), 2);
    QCOMPARE(model.finishedCount(), 2);
    // The signal reports a change of the flag, not each edit, so it comes once until the flag is
    // cleared again.
    QCOMPARE(modified.count(), 1);
    // Finishing a finished message changes nothing, and an obsolete one cannot be finished, so the
    // count stays at 2.
    bare->setFinished(true);
    obsolete->setFinished(true);
    QCOMPARE(model.finishedCount(), 2);
    QVERIFY(model.isModified());
    bare->setFinished(false);
    QCOMPARE(context->finishedCount(), 1);
    QCOMPARE(model.finishedCount(), 1);
    QCOMPARE(modified.count(), 1);

    model.setModified(false);
    modified.clear();
    // The text is empty already, and setting the same text does not mark the model as modified.
    plural->setTranslation(QString());
    QVERIFY(!model.isModified());
    plural->setTranslation(QStringLiteral("new"));
    plural->setTranslation(QStringLiteral("newer"));
    QCOMPARE(plural->message().translations(), QStringList { QStringLiteral("newer") });
    QCOMPARE(modified.count(), 1);
    QCOMPARE(modified.at(0).at(0).toBool(), true);

    model.setModified(false);
    plural->setDanger(true);
    // Set twice but counted once; otherwise clearing it would leave the counter at 1.
    plural->setDanger(true);
    QCOMPARE(context->dangerCount(), 1);
    QVERIFY(plural->danger());
    plural->setDanger(false);
    QCOMPARE(context->dangerCount(), 0);
    // The danger mark is a result of checking and not part of the file, so it leaves the model
    // unmodified.
    QVERIFY(!model.isModified());

    // The position's cell is announced with the change.
    QSignalSpy changed(&model, &MessageModel::dataChanged);
    model.setTranslation(MessageIterator(&model, 0, 1), QStringLiteral("via position"));
    QCOMPARE(bare->translation(), QStringLiteral("via position"));
    QCOMPARE(changed.count(), 1);
    // Only the translation cell, column 2, is reported as changed.
    QCOMPARE(changed.at(0).at(0).value<QModelIndex>(), model.modelIndex(0, 1, 2));
    // Given an index in column 1, updateRow still announces the whole row, columns 0 to 2.
    model.updateRow(model.modelIndex(0, 2, 1));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).value<QModelIndex>(), model.modelIndex(0, 2, 0));
    QCOMPARE(changed.at(1).at(1).value<QModelIndex>(), model.modelIndex(0, 2, 2));
}

// Writes both signals into one list, so that their order can be checked as well as their number.
void tst_MessageModel::languageAndModifiedSignals()
{
    MessageModel model;
    QCOMPARE(model.language(), QLocale::C);
    QCOMPARE(model.country(), QLocale::AnyTerritory);
    QStringList order;
    connect(&model, &MessageModel::languageChanged, this,
            [&](QLocale::Language language) { order << QStringLiteral("language %1").arg(int(language)); });
    connect(&model, &MessageModel::modifiedChanged, this,
            [&](bool modified) { order << QStringLiteral("modified %1").arg(modified); });
    // A new model already has these values, so setting them again must stay silent.
    model.setLanguage(QLocale::C);
    model.setCountry(QLocale::AnyTerritory);
    QVERIFY(order.isEmpty());
    model.setLanguage(QLocale::French);
    // Setting the same language twice adds nothing: the list holds one language entry, followed by
    // the modified one.
    model.setLanguage(QLocale::French);
    QCOMPARE(order, QStringList({ QStringLiteral("language %1").arg(int(QLocale::French)),
                                  QStringLiteral("modified 1") }));
    model.setModified(false);
    model.setCountry(QLocale::France);
    QCOMPARE(order.last(), QStringLiteral("modified 1"));
    // The four entries are language, modified 1, modified 0 and modified 1, so a change of country
    // marks the model but sends no language signal.
    QCOMPARE(order.size(), 4);
}

// The middle context is empty and one message is obsolete: the iterator steps over the first and
// stops at the second.
void tst_MessageModel::iterator()
{
    MessageModel model;
    ContextItem *first = model.createContext(QStringLiteral("A"), QString());
    add(model, first, "a1", QString(), TranslationMessage::Unfinished);
    add(model, first, "a2", QString(), TranslationMessage::Obsolete);
    model.createContext(QStringLiteral("B"), QString());
    ContextItem *third = model.createContext(QStringLiteral("C"), QString());
    add(model, third, "c1", QString(), TranslationMessage::Finished);

    MessageIterator it(&model, 0, 0);
    QStringList visited;
    for (; it.current(); it.next())
        visited << it.current()->sourceText();
    QCOMPARE(visited, QStringList({ "a1", "a2", "c1" }));
    // At the end the context index equals the number of contexts, and a further next() stays there
    // without a message.
    QCOMPARE(it.contextIndex(), 3);
    it.next();
    QVERIFY(!it.current());
    it.reset();
    QCOMPARE(it.current()->sourceText(), QStringLiteral("a1"));
    // Starting in the empty context moves on at once to the first message after it.
    QCOMPARE(MessageIterator(&model, 1, 0).current()->sourceText(), QStringLiteral("c1"));
}

void tst_MessageModel::countWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("expected");
    // The three numbers are words, characters without white space and characters with it: 7 and 3
    // letters make 10, and the space makes 11.
    QTest::newRow("underscore joins") << QStringLiteral("foo_bar baz") << QList<int> { 2, 10, 11 };
    QTest::newRow("dash splits") << QStringLiteral("a-b") << QList<int> { 2, 3, 3 };
    QTest::newRow("empty") << QString() << QList<int> { 0, 0, 0 };
    // Four letters and two digits make 6; the two spaces and the line break bring it to 9.
    QTest::newRow("digits and accents") << QStringLiteral(" élan 42\n") << QList<int> { 2, 6, 9 };
}

void tst_MessageModel::countWords()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, expected);
    // Starting from 1 shows that countWords adds to the counters, as summing over many messages
    // needs, and does not set them.
    int words = 1, chars = 1, withSpaces = 1;
    ::countWords(text, &words, &chars, &withSpaces);
    QCOMPARE((QList<int> { words - 1, chars - 1, withSpaces - 1 }), expected);
}

void tst_MessageModel::sortContexts_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("expected");
    // half: 1 of 2 done; full: 2 of 2; nothing5 / nothing3: 0 of 5 / 0 of 3; gone: only obsolete (100 %);
    // alsoHalf: 2 of 4.
    QTest::newRow("percent ascending") << 0 << int(Qt::AscendingOrder)
                                       << QStringList({ "nothing5", "nothing3", "alsoHalf", "half", "full", "gone" });
    QTest::newRow("percent descending")
        << 0 << int(Qt::DescendingOrder) << QStringList({ "full", "gone", "alsoHalf", "half", "nothing3", "nothing5" });
    QTest::newRow("names ascending") << 1 << int(Qt::AscendingOrder)
                                     << QStringList({ "alsoHalf", "full", "gone", "half", "nothing3", "nothing5" });
    QTest::newRow("names descending") << 1 << int(Qt::DescendingOrder)
                                      << QStringList({ "nothing5", "nothing3", "half", "gone", "full", "alsoHalf" });
    // With none finished in three contexts, the open messages decide: 5, then 3, then 0.
    QTest::newRow("finished ascending") << 2 << int(Qt::AscendingOrder)
                                        << QStringList({ "nothing5", "nothing3", "gone", "half", "alsoHalf", "full" });
    QTest::newRow("finished descending")
        << 2 << int(Qt::DescendingOrder) << QStringList({ "alsoHalf", "full", "half", "gone", "nothing3", "nothing5" });
}

void tst_MessageModel::sortContexts()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QStringList, expected);

    MessageModel model;
    // Adds the finished messages first, then the unfinished, then the obsolete: ("full", 2, 0, 1)
    // gives two finished and one obsolete.
    auto fill = [&](const char *name, int finished, int unfinished, int obsolete) {
        ContextItem *context = model.createContext(QString::fromLatin1(name), QString());
        for (int i = 0; i < finished + unfinished + obsolete; ++i) {
            const QByteArray source = QByteArray::number(i);
            add(model, context, source.constData(), QStringLiteral("x"),
                i < finished ? TranslationMessage::Finished
                             : i < finished + unfinished ? TranslationMessage::Unfinished : TranslationMessage::Obsolete);
        }
    };
    fill("full", 2, 0, 1);
    fill("nothing3", 0, 3, 0);
    fill("half", 1, 1, 0);
    fill("gone", 0, 0, 2);
    fill("nothing5", 0, 5, 0);
    fill("alsoHalf", 2, 2, 0);
    QSignalSpy reset(&model, &MessageModel::modelReset);
    model.sort(column, Qt::SortOrder(order));
    QCOMPARE(contextNames(model), expected);
    // One sort resets the model once, however many contexts move.
    QCOMPARE(reset.count(), 1);
}

void tst_MessageModel::sortMessages_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("expected");
    // Status keys: translated 0, finished 1, finished in danger 2; "&Beta" sorts as "Beta".
    QTest::newRow("status ascending") << 0 << int(Qt::AscendingOrder)
                                      << QStringList({ "Gamma", "&Beta", "Alpha" });
    QTest::newRow("status descending") << 0 << int(Qt::DescendingOrder)
                                       << QStringList({ "Alpha", "&Beta", "Gamma" });
    QTest::newRow("source ascending") << 1 << int(Qt::AscendingOrder) << QStringList({ "Alpha", "&Beta", "Gamma" });
    QTest::newRow("source descending") << 1 << int(Qt::DescendingOrder)
                                       << QStringList({ "Gamma", "&Beta", "Alpha" });
    // The ampersand is passed over in translations too, so the order is a, m, z.
    QTest::newRow("translation ascending") << 2 << int(Qt::AscendingOrder)
                                           << QStringList({ "&Beta", "Gamma", "Alpha" });
    QTest::newRow("translation descending") << 2 << int(Qt::DescendingOrder)
                                            << QStringList({ "Alpha", "Gamma", "&Beta" });
}

// Sorts inside one context, without the model, and checks that the context remembers the column
// and direction it was sorted by.
void tst_MessageModel::sortMessages()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QStringList, expected);

    MessageModel model;
    ContextItem *context = model.createContext(QStringLiteral("C"), QString());
    add(model, context, "Alpha", QStringLiteral("z"), TranslationMessage::Finished)->setDanger(true);
    add(model, context, "&Beta", QStringLiteral("&a"), TranslationMessage::Finished);
    add(model, context, "Gamma", QStringLiteral("m"), TranslationMessage::Unfinished);
    context->sortMessages(column, Qt::SortOrder(order));
    QStringList sources;
    for (const MessageItem *item : context->messages())
        sources << item->sourceText();
    QCOMPARE(sources, expected);
    Qt::SortOrder storedOrder = Qt::AscendingOrder;
    int storedColumn = -1;
    QVERIFY(context->sortParameters(&storedOrder, &storedColumn));
    QCOMPARE(storedColumn, column);
    QCOMPARE(int(storedOrder), order);

    // An unfinished message without translation has the key of a finished one.
    MessageItem *empty = add(model, context, "Delta", QString(), TranslationMessage::Unfinished);
    MessageItem *finished = add(model, context, "Eps", QStringLiteral("t"), TranslationMessage::Finished);
    // Neither comes before the other, which is how a comparison says that two keys are equal.
    QVERIFY(!messageLessThan(empty, finished, 0, Qt::AscendingOrder));
    QVERIFY(!messageLessThan(finished, empty, 0, Qt::AscendingOrder));
}

// Checks when a sort is remembered: not on an empty model, and for the model separately from its
// contexts.
void tst_MessageModel::sortParameters()
{
    MessageModel model;
    Qt::SortOrder order = Qt::DescendingOrder;
    int column = 7;
    QSignalSpy reset(&model, &MessageModel::modelReset);
    model.sort(1, Qt::AscendingOrder);
    // When nothing is stored the function returns false and leaves both variables as they were,
    // hence the unlikely starting value 7.
    QVERIFY(!model.sortParameters(&order, &column));
    QCOMPARE(column, 7);
    QCOMPARE(reset.count(), 0);
    // Clearing an empty model sends no reset either.
    model.clear();
    QCOMPARE(reset.count(), 0);

    model.createContext(QStringLiteral("A"), QString());
    model.sort(2, Qt::DescendingOrder);
    QVERIFY(model.sortParameters(&order, &column));
    QCOMPARE(column, 2);
    QCOMPARE(order, Qt::DescendingOrder);
    // Sorting the model orders the contexts and leaves their own sort parameters unset.
    QVERIFY(!model.contexts().at(0)->sortParameters(&order, &column));
}

// Two contexts share a name, one has letters beyond ASCII and one has no name, to cover the
// lookups by name before the text search.
void tst_MessageModel::findMessageAndText()
{
    MessageModel model;
    ContextItem *first = model.createContext(QStringLiteral("Dialog"), QString());
    MessageItem *plain = add(model, first, "Open", QStringLiteral("Ouvrir"), TranslationMessage::Finished, "");
    MessageItem *menu = add(model, first, "Open", QStringLiteral("Ouvre"), TranslationMessage::Finished, "menu");
    ContextItem *second = model.createContext(QStringLiteral("Dialog"), QString());
    add(model, second, "Later", QString(), TranslationMessage::Unfinished);
    ContextItem *accents = model.createContext(QStringLiteral("Größe"), QString());
    MessageItem *accented = add(model, accents, "x", QString(), TranslationMessage::Unfinished);
    ContextItem *unnamed = model.createContext(QString(), QString());

    // A null comment finds the message whose comment is empty, not the one marked "menu".
    QCOMPARE(model.findMessage("Dialog", "Open", nullptr), plain);
    QCOMPARE(model.findMessage("Dialog", "Open", "menu"), menu);
    QVERIFY(!model.findMessage("Dialog", "Open", "other"));
    QVERIFY(!model.findMessage("Dialog", "Later", nullptr)); // only the first context of a name
    QVERIFY(!model.findMessage("dialog", "Open", nullptr));
    // The byte variant takes Latin-1. The literal is split because "e" is a hexadecimal digit and
    // would otherwise be read as part of the escape before it.
    QCOMPARE(model.findMessage("Gr\xf6\xdf" "e", "x", nullptr), accented);
    QCOMPARE(model.findMessage(QStringLiteral("Größe"), QStringLiteral("x"), QString()), accented);
    QCOMPARE(model.findContext(QString()), unnamed);
    QCOMPARE(model.findContext(QStringLiteral("Dialog")), first);
    QVERIFY(!model.findContext(QStringLiteral("DIALOG")));

    // Fields: 1 source text, 2 translation, 4 comment.
    int contextRow = 0;
    int messageRow = 1;
    // The match lies in context 0 and the row comes back as 1; the other successful searches also
    // give one more than the context of the match.
    QVERIFY(model.findText(&contextRow, &messageRow, QStringLiteral("OUVRE"), 2, false, Qt::CaseInsensitive));
    QCOMPARE(contextRow, 1);
    QCOMPARE(messageRow, 0);
    contextRow = 0;
    messageRow = 1;
    QVERIFY(!model.findText(&contextRow, &messageRow, QStringLiteral("OUVRE"), 2, false, Qt::CaseSensitive));
    // With true a part of the text is enough: "ate" is found in "Later".
    QVERIFY(model.findText(&contextRow, &messageRow, QStringLiteral("ate"), 1, true, Qt::CaseSensitive));
    QCOMPARE(contextRow, 2);
    // The starting context is searched again from its first row at the end.
    contextRow = 0;
    messageRow = 1;
    QVERIFY(model.findText(&contextRow, &messageRow, QStringLiteral("Ouvrir"), 2, false, Qt::CaseSensitive));
    QCOMPARE(contextRow, 1);
    contextRow = 3;
    messageRow = 0;
    // Starting in the last context, the search wraps round to "menu" in the first one.
    QVERIFY(model.findText(&contextRow, &messageRow, QStringLiteral("en"), 4, true, Qt::CaseSensitive));
    QCOMPARE(contextRow, 1);
    contextRow = 2;
    messageRow = 0;
    // A failed search leaves both rows where they were.
    QVERIFY(!model.findText(&contextRow, &messageRow, QStringLiteral("nowhere"), 1, true, Qt::CaseInsensitive));
    QCOMPARE(contextRow, 2);
    QCOMPARE(messageRow, 0);
    MessageModel empty;
    QVERIFY(!empty.findText(&contextRow, &messageRow, QStringLiteral("x"), 1, true, Qt::CaseSensitive));
}

// The language comes from the file's attribute, else from the code after the underscore in the
// file name, else from the default locale, which the test sets to Austrian German.
void tst_MessageModel::loadLanguage_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("languageAttribute");
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<int>("country");
    // The two sources disagree on purpose: the attribute wins over the "fr" in the name.
    QTest::newRow("from the content") << QStringLiteral("x_fr.ts") << QByteArray(" language=\"pt_BR\"")
                                      << QLocale::Portuguese << int(QLocale::Brazil);
    QTest::newRow("from the file name") << QStringLiteral("x_fr.ts") << QByteArray() << QLocale::French
                                        << int(QLocale::AnyTerritory);
    // The underscore belongs to the folder, so the name gives no code and the default locale
    // applies.
    QTest::newRow("folder name ignored") << QStringLiteral("my_files/x.ts") << QByteArray() << QLocale::German
                                         << int(QLocale::Austria);
    QTest::newRow("underscore too late") << QStringLiteral("file.ts_x") << QByteArray() << QLocale::German
                                         << int(QLocale::Austria);
    QTest::newRow("unknown code") << QStringLiteral("x_qq.ts") << QByteArray() << QLocale::German
                                  << int(QLocale::Austria);
}

void tst_MessageModel::loadLanguage()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, languageAttribute);
    QFETCH(QLocale::Language, language);
    QFETCH(int, country);

    const QLocale saved;
    // Gives the fallback a known value that no file name here would produce.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Austria));
    QTemporaryDir dir;
    const QString path = writeFile(dir, fileName, tsFile(languageAttribute, kOneMessage));
    MessageModel model;
    QSignalSpy modified(&model, &MessageModel::modifiedChanged);
    const bool loaded = model.load(path);
    // Restored before the first check, because a failing check leaves the function at once and
    // later tests would run with the wrong locale.
    QLocale::setDefault(saved);
    QVERIFY(loaded);
    QCOMPARE(model.language(), language);
    QCOMPARE(int(model.country()), country);
    QVERIFY(!model.isModified());
    QCOMPARE(modified.count(), 2); // marked by the new language, then saved state again
    QCOMPARE(model.fileName(), path);
}

// Reads the counters from a file with comments and an obsolete message, then shows that a failed
// load or save leaves the model as it was.
void tst_MessageModel::loadFailureAndCounters()
{
    MessageModel model;
    const QString path = fixture(QStringLiteral("model_comments.ts"));
    QVERIFY(model.load(path));
    QCOMPARE(contextNames(model), QStringList({ "Dialog", "Lonely" }));
    const ContextItem *dialog = model.contexts().at(0);
    QCOMPARE(dialog->comment(), QStringLiteral("First note\n\nSecond note"));
    QCOMPARE(dialog->messages().size(), 3);
    QCOMPARE(dialog->obsoleteCount(), 1);
    QCOMPARE(model.contexts().at(1)->messages().size(), 0);
    // A context that holds nothing but a comment is kept as a row without messages.
    QCOMPARE(model.contexts().at(1)->comment(), QStringLiteral("Only a note"));
    QCOMPARE(model.totalMessageCount(), 3);
    QCOMPARE(model.messageCount(), 2);
    QCOMPARE(model.finishedCount(), 1);
    QCOMPARE(model.sourceWords(), 3); // the obsolete message's words are not counted
    QCOMPARE(model.sourceCharsWithSpaces(), 14);

    QTemporaryDir dir;
    QVERIFY(model.load(fixture(QStringLiteral("model_roundtrip.ts"))));
    const QByteArray codec = model.codecName();
    QSignalSpy reset(&model, &MessageModel::modelReset);
    // Set so that the failed loads below can be seen to leave the flag alone, which a completed
    // load clears.
    model.setModified(true);
    QVERIFY(!model.load(dir.filePath(QStringLiteral("missing.ts"))));
    {
        // The broken file brings up a dialog, which has to be answered or the test would stop
        // there.
        ModalAnswers answers([](QDialog *) { return int(QMessageBox::Ok); });
        QVERIFY(!model.load(writeFile(dir, QStringLiteral("broken_fr.ts"), "<TS><context>")));
    }
    // Without a reset, attached views were not told to read the model again, and the checks below
    // find the earlier file's name, codec, language and messages.
    QCOMPARE(reset.count(), 0);
    QCOMPARE(model.fileName(), fixture(QStringLiteral("model_roundtrip.ts")));
    QCOMPARE(model.codecName(), codec);
    QCOMPARE(model.language(), QLocale::German);
    QVERIFY(model.isModified());
    QCOMPARE(model.totalMessageCount(), 4);

    // Saving drops the context comments.
    QVERIFY(model.load(path));
    QVERIFY(model.save(dir.filePath(QStringLiteral("saved.ts"))));
    QVERIFY(!fileBytes(dir.filePath(QStringLiteral("saved.ts"))).contains("note"));
    QVERIFY(!model.save(dir.filePath(QStringLiteral("no/such/folder/x.ts"))));
    // A successful save takes over the new path; the failed one after it does not.
    QCOMPARE(model.fileName(), dir.filePath(QStringLiteral("saved.ts")));
}

// The first file names a codec and the second does not, so a codec carried over from the first
// load would show up in the second saved file and break the byte comparison.
void tst_MessageModel::codecTakenFromEachLoad()
{
    QTemporaryDir dir;
    const QString utf8 =
        writeFile(dir, QStringLiteral("a_fr.ts"), tsFile(" language=\"fr\"", "<defaultcodec>UTF-8</defaultcodec>\n" + kOneMessage));
    const QString latin1 = writeFile(dir, QStringLiteral("b_fr.ts"), tsFile(" language=\"fr\"", kOneMessage));
    MessageModel model;
    QVERIFY(model.load(utf8));
    QVERIFY(model.save(dir.filePath(QStringLiteral("saved_utf8.ts"))));
    QVERIFY(fileBytes(dir.filePath(QStringLiteral("saved_utf8.ts"))).contains("<defaultcodec>UTF-8</defaultcodec>"));
    QVERIFY(model.load(latin1));
    QVERIFY(model.save(dir.filePath(QStringLiteral("saved_latin1.ts"))));
    QCOMPARE(fileBytes(dir.filePath(QStringLiteral("saved_latin1.ts"))), fileBytes(latin1));
}

// The expected attribute includes its leading space and is empty when no language is set.
void tst_MessageModel::saveAndReleaseLanguage_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<int>("country");
    QTest::addColumn<QByteArray>("savedAttribute");
    QTest::newRow("bare language") << QLocale::French << int(QLocale::AnyTerritory)
                                   << QByteArray(" language=\"fr\"");
    QTest::newRow("with country") << QLocale::French << int(QLocale::France) << QByteArray(" language=\"fr_FR\"");
    QTest::newRow("no language") << QLocale::C << int(QLocale::AnyTerritory) << QByteArray();
}

// Saves and releases the same small model in each locale, then reads the released file with Qt's
// own QTranslator.
void tst_MessageModel::saveAndReleaseLanguage()
{
    QFETCH(QLocale::Language, language);
    QFETCH(int, country);
    QFETCH(QByteArray, savedAttribute);

    MessageModel model;
    ContextItem *context = model.createContext(QStringLiteral("C"), QString());
    TranslationMessage plural = message("C", "%n file(s)", { QStringLiteral("%n fichier"), QStringLiteral("%n fichiers") },
                                        TranslationMessage::Finished);
    // Must be set before the message is added: a message that is not plural keeps only its first
    // form.
    plural.setPlural(true);
    model.createMessage(plural, QStringLiteral("%n file(s)"), QString(), context);
    add(model, context, "Hello", QStringLiteral("Bonjour"), TranslationMessage::Finished);
    model.setLanguage(language);
    model.setCountry(QLocale::Territory(country));

    QTemporaryDir dir;
    QVERIFY(model.save(dir.filePath(QStringLiteral("x.ts"))));
    QVERIFY(!model.isModified());
    const QByteArray saved = fileBytes(dir.filePath(QStringLiteral("x.ts")));
    QVERIFY2(saved.contains("<TS version=\"1.1\"" + savedAttribute + ">\n"), saved.constData());

    // A released file carries the plural rules of the full locale, so the loader picks forms.
    const QString qm = dir.filePath(QStringLiteral("x.qm"));
    QVERIFY(model.release(qm, false, false, QmSaveCompact));
    QTranslator translator;
    QVERIFY(translator.load(qm));
    QCOMPARE(translator.translate("C", "Hello"), QStringLiteral("Bonjour"));
    // French uses the second form for 2. QTranslator returns the form as stored, with %n still in
    // it, because the number is filled in by QCoreApplication::translate.
    if (language == QLocale::French)
        QCOMPARE(translator.translate("C", "%n file(s)", nullptr, 2), QStringLiteral("%n fichiers"));
    QVERIFY(!model.release(dir.filePath(QStringLiteral("no/such/x.qm")), false, false, QmSaveCompact));
}

// The signal carries words, characters and characters with spaces, first for the source texts and
// then for the translations.
void tst_MessageModel::statistics()
{
    MessageModel model;
    QSignalSpy stats(&model, &MessageModel::statsChanged);
    model.updateStatistics();
    QCOMPARE(stats.takeFirst(), QVariantList({ 0, 0, 0, 0, 0, 0 }));

    QVERIFY(model.load(fixture(QStringLiteral("model_comments.ts"))));
    // takeFirst() emptied the spy, so this shows that loading alone does not send the statistics.
    QCOMPARE(stats.count(), 0);
    model.updateStatistics();
    // Only the finished "Ouvrir le fichier" counts on the translation side.
    QCOMPARE(stats.takeFirst(), QVariantList({ 3, 13, 14, 3, 15, 17 }));
}

// Loading a file and saving it without changes must reproduce it byte for byte, so any difference
// in layout, order or escaping shows here.
void tst_MessageModel::savedFixtureKeepsItsBytes()
{
    QTemporaryDir dir;
    const QString copy = writeFile(dir, QStringLiteral("model_roundtrip.ts"), fileBytes(fixture("model_roundtrip.ts")));
    MessageModel model;
    QVERIFY(model.load(copy));
    QCOMPARE(model.language(), QLocale::German);
    QVERIFY(model.save(dir.filePath(QStringLiteral("again.ts"))));
    QCOMPARE(fileBytes(dir.filePath(QStringLiteral("again.ts"))), fileBytes(copy));
}

// The model offers its messages as a QTranslator, so that edits can be seen in a running program
// without releasing a file.
void tst_MessageModel::liveTranslator()
{
    MessageModel model;
    QVERIFY(model.translator()->isEmpty());
    // Repeated calls give the same object, which installing and later removing it rely on.
    QCOMPARE(model.translator(), model.translator());
    QVERIFY(model.load(fixture(QStringLiteral("model_roundtrip.ts"))));
    QVERIFY(!model.translator()->isEmpty());

    QVERIFY(QCoreApplication::installTranslator(model.translator()));
    QCOMPARE(QCoreApplication::translate("Dialog", "Open &file"), QStringLiteral("Datei &öffnen"));
    QCOMPARE(QCoreApplication::translate("Dialog", "Open &file", "menu"), QStringLiteral("Datei &öffnen"));
    // The edit is visible at once, with no new load or installation.
    model.findMessage("Dialog", "Close", nullptr)->setTranslation(QStringLiteral("Zu"));
    QCOMPARE(QCoreApplication::translate("Dialog", "Close"), QStringLiteral("Zu"));
    QCOMPARE(QCoreApplication::translate("Dialog", "Unknown"), QStringLiteral("Unknown"));
    // A null string tells Qt that this translator has no answer, and QCoreApplication then falls
    // back on the source text.
    QVERIFY(model.translator()->translate("Dialog", "Unknown").isNull());
    // Taken out again so that later tests, which compare English texts, do not go through it.
    QCoreApplication::removeTranslator(model.translator());
}

// Loading lets timers run, so other code can call into a half-filled model. A timer does just
// that, trying to load, save, clear and sort during the load, and posts a key press; the first
// four must have no effect and the key must arrive afterwards.
void tst_MessageModel::loadIgnoresReentryAndHoldsInput()
{
    MessageModel model;
    QVERIFY(model.load(fixture(QStringLiteral("model_comments.ts"))));
    // A view that lays itself out and paints in the middle of the load.
    QTreeView view;
    view.setModel(&model);
    view.expandAll();
    view.show();
    QObject receiver;
    QList<int> keys;
    // Notes key presses on their way to the receiver and returns false, so the events still reach
    // it.
    class KeyCatcher : public QObject
    {
    public:
        explicit KeyCatcher(QList<int> *keys) : m_keys(keys) {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::KeyPress)
                m_keys->append(static_cast<QKeyEvent *>(event)->key());
            return false;
        }
        QList<int> *m_keys;
    } catcher(&keys);
    receiver.installEventFilter(&catcher);

    int ticks = 0;
    bool refused = true;
    QTimer timer;
    // With an interval of 0 the timer fires whenever events are processed, which gives it a chance
    // in the middle of the load.
    timer.setInterval(0);
    connect(&timer, &QTimer::timeout, this, [&] {
        // Repeated on each tick, so the view reads the model at several stages of the load.
        view.expandAll();
        view.viewport()->repaint();
        if (++ticks > 1)
            return;
        // Both calls must return false while the model reports that it is loading.
        refused = model.isLoading() && !model.load(fixture(QStringLiteral("model_comments.ts")))
            && !model.save(QStringLiteral("/nonexistent/never.ts"));
        // These two return nothing, so their lack of effect is checked after the load, by the
        // contexts and the unset sort parameters.
        model.clear();
        model.sort(1, Qt::DescendingOrder);
        QCoreApplication::postEvent(&receiver, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier));
    });
    timer.start();
    QVERIFY(model.load(fixture(QStringLiteral("model_roundtrip.ts"))));
    timer.stop();
    // Without at least one tick during the load the checks that follow would prove nothing.
    QVERIFY(ticks >= 1);
    QVERIFY(refused);
    // The key press was posted during the load and is still held back here; the QTRY_COMPARE below
    // lets events run until it arrives.
    QVERIFY(keys.isEmpty());
    QCOMPARE(contextNames(model), QStringList({ "Dialog", "Main" }));
    QCOMPARE(model.totalMessageCount(), 4);
    QCOMPARE(model.fileName(), fixture(QStringLiteral("model_roundtrip.ts")));
    Qt::SortOrder order;
    int column;
    // Shows that the sort tried during the load was not remembered.
    QVERIFY(!model.sortParameters(&order, &column));
    QTRY_COMPARE(keys, QList<int> { Qt::Key_A });
    view.expandAll();
    QCOMPARE(view.model()->rowCount(view.model()->index(0, 0)), 3);
}

// Saves over the loaded file and loads it again, so both the obsolete state and the two plural
// forms have to survive a full round trip.
void tst_MessageModel::vanishedIsObsoleteAndUrduKeepsItsForms()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("x.ts"),
                                   tsFile(" language=\"ur\"",
                                          "<context>\n    <name>C</name>\n"
                                          "    <message numerus=\"yes\">\n        <source>%n file(s)</source>\n"
                                          "        <translation>\n            <numerusform>ek</numerusform>\n"
                                          "            <numerusform>do</numerusform>\n        </translation>\n    </message>\n"
                                          "    <message>\n        <source>Gone</source>\n"
                                          "        <translation type=\"vanished\">x</translation>\n    </message>\n"
                                          "</context>\n"));
    MessageModel model;
    QVERIFY(model.load(path));
    QCOMPARE(model.contexts().first()->obsoleteCount(), 1);
    // The vanished message counts as obsolete, which leaves the plural one.
    QCOMPARE(model.messageCount(), 1);
    QVERIFY(model.save(path));

    MessageModel again;
    QVERIFY(again.load(path));
    // Taken from the second model, so the forms were read back from the saved file.
    const MessageItem *plural = again.contexts().first()->messageItemAt(0);
    QVERIFY(plural);
    QCOMPARE(plural->message().translations(), QStringList({ QStringLiteral("ek"), QStringLiteral("do") }));
    QCOMPARE(again.contexts().first()->obsoleteCount(), 1);
}

QV_TEST_MAIN(tst_MessageModel)
#include "tst_MessageModel.moc"
