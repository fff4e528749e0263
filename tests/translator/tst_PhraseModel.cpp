/*
 * Checks the phrase list model from the outside: row order, signals, and what its three columns
 * show. Tests fill a model through addPhrase, attach signal spies at the point from which signals
 * should count, act on the model and compare what comes back. The sort test runs once for each row
 * of its data function, which Qt Test pairs with it by name. Row order is read back as a string of
 * initials, so phrases need distinct first letters where order matters.
 */
#include "translator/PhraseModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A shortcut of -1 means none, while 0 counts as a shortcut; the definition sort depends on that
// difference.
Phrase ph(const QString &source, const QString &target = QString(), const QString &definition = QString(),
          int shortcut = -1)
{
    return Phrase(source, target, definition, shortcut);
}

// One letter per phrase: its source's first character after any "&".
QString letters(const PhraseModel &model)
{
    QString result;
    for (const Phrase &p : model.phrases())
        result += QString(p.source).remove(QLatin1Char('&')).left(1);
    return result;
}

} // namespace

class tst_PhraseModel : public QObject
{
    Q_OBJECT

private slots:
    void testerFindsNoFault();
    void sorts_data();
    void sorts();
    void emptySortRecordsNothing();
    void resortRepeatsTheLastSort();
    void rowNotifications();
    void removePhrasesOnEmptyModelSendsNoReset();
    void dataAndHeaders();
    void indexOfFindsFirstEqual();
};

void tst_PhraseModel::testerFindsNoFault()
{
    PhraseModel model;
    // The tester listens to the model's signals and checks its consistency at each change, turning
    // a fault into a test failure. It is declared after the model so that it is destroyed first.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.addPhrase(ph(QStringLiteral("b")));
    model.addPhrase(ph(QStringLiteral("a")));
    model.addPhrase(ph(QStringLiteral("c")));
    // Rows become c, b, a here. Replacing row 1 gives c, d, a and removing row 0 leaves d, a, so
    // the closing reset still has rows to drop.
    model.sort(0, Qt::DescendingOrder);
    model.setPhrase(model.index(1, 0), ph(QStringLiteral("d")));
    model.removePhrase(model.index(0, 0));
    model.removePhrases();
    QCOMPARE(model.rowCount(), 0);
}

void tst_PhraseModel::sorts_data()
{
    QTest::addColumn<int>("column");
    // The order travels as an int and is cast back to Qt::SortOrder in sorts().
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("expected");

    // Sources start with the letter that names the phrase; targets and definitions order them otherwise.
    QTest::newRow("source ascending, & ignored") << 0 << int(Qt::AscendingOrder) << "abcde";
    QTest::newRow("source descending") << 0 << int(Qt::DescendingOrder) << "edcba";
    // Without the ampersand the targets run b, c, m, q, z, which belong to e, c, a, b, d. Compared
    // by character code with it, "&c" and "&q" would come first.
    QTest::newRow("target ascending, & ignored") << 1 << int(Qt::AscendingOrder) << "ecabd";
    QTest::newRow("target descending") << 1 << int(Qt::DescendingOrder) << "dbace";
    // Phrases c and e carry shortcuts: first in ascending order, last in descending order.
    QTest::newRow("definition ascending, shortcuts first") << 2 << int(Qt::AscendingOrder) << "cedba";
    // Among phrases with shortcuts the definition decides, not the number: c (x, shortcut 1)
    // precedes e (y, shortcut 0) when ascending. Descending is the exact reverse, so the phrases
    // without shortcuts lead with y, n, a.
    QTest::newRow("definition descending, shortcuts last") << 2 << int(Qt::DescendingOrder) << "abdec";
}

void tst_PhraseModel::sorts()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QString, expected);

    PhraseModel model;
    model.addPhrase(ph(QStringLiteral("d"), QStringLiteral("z"), QStringLiteral("&a")));
    model.addPhrase(ph(QStringLiteral("&b"), QStringLiteral("&q"), QStringLiteral("n")));
    model.addPhrase(ph(QStringLiteral("c"), QStringLiteral("&c"), QStringLiteral("x"), 1));
    model.addPhrase(ph(QStringLiteral("a&"), QStringLiteral("m"), QStringLiteral("y")));
    model.addPhrase(ph(QStringLiteral("e"), QStringLiteral("b"), QStringLiteral("y"), 0));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.sort(column, Qt::SortOrder(order));
    QCOMPARE(letters(model), expected);
    // A sort is announced as one change spanning the whole table: with five phrases and three
    // columns, from cell (0, 0) to cell (4, 2).
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex(), model.index(0, 0));
    QCOMPARE(changed.first().at(1).toModelIndex(), model.index(4, 2));

    Qt::SortOrder recordedOrder = Qt::AscendingOrder;
    // No tested column is -1, so a match below proves that sortParameters wrote the value.
    int recordedColumn = -1;
    QVERIFY(model.sortParameters(recordedOrder, recordedColumn));
    QCOMPARE(recordedColumn, column);
    QCOMPARE(int(recordedOrder), order);
}

void tst_PhraseModel::emptySortRecordsNothing()
{
    PhraseModel model;
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.sort(0, Qt::DescendingOrder);
    QCOMPARE(changed.size(), 0);
    Qt::SortOrder recordedOrder = Qt::AscendingOrder;
    // 7 lies outside the three columns; finding it unchanged shows that a false result leaves the
    // caller's column alone.
    int recordedColumn = 7;
    QVERIFY(!model.sortParameters(recordedOrder, recordedColumn));
    QCOMPARE(recordedColumn, 7);

    model.addPhrase(ph(QStringLiteral("b")));
    model.addPhrase(ph(QStringLiteral("a")));
    model.resort();
    QCOMPARE(letters(model), QStringLiteral("ba"));
    // A descending source sort would also give "ba", so it is this count that shows resort ran no
    // sort.
    QCOMPARE(changed.size(), 0);
}

// A subclass's sort is the one resort runs.
class CountingModel : public PhraseModel
{
public:
    void sort(int column, Qt::SortOrder order) override
    {
        // Sorting column 1 in descending order is noted as "1D".
        calls.append(QString::number(column) + QLatin1Char(order == Qt::AscendingOrder ? 'A' : 'D'));
        PhraseModel::sort(column, order);
    }
    QStringList calls;
};

void tst_PhraseModel::resortRepeatsTheLastSort()
{
    CountingModel model;
    model.addPhrase(ph(QStringLiteral("a"), QStringLiteral("x")));
    model.addPhrase(ph(QStringLiteral("b"), QStringLiteral("y")));
    model.sort(1, Qt::DescendingOrder);
    model.addPhrase(ph(QStringLiteral("c"), QStringLiteral("z")));
    // The new phrase sits last until this call. The second "1D" appears only if resort goes
    // through the virtual sort, and targets z, y, x then put c first.
    model.resort();
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(model.calls, (QStringList{ "1D", "1D" }));
    QCOMPARE(letters(model), QStringLiteral("cba"));
}

void tst_PhraseModel::rowNotifications()
{
    PhraseModel model;
    model.addPhrase(ph(QStringLiteral("a")));
    // The spies start after the first phrase is in, so they count the second insertion alone.
    QSignalSpy aboutInserted(&model, &QAbstractItemModel::rowsAboutToBeInserted);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    // Duplicates are allowed and nothing is sorted.
    const QModelIndex added = model.addPhrase(ph(QStringLiteral("a")));
    QCOMPARE(added, model.index(1, 0));
    QCOMPARE(aboutInserted.size(), 1);
    QCOMPARE(inserted.size(), 1);
    // Arguments 1 and 2 of rowsInserted are the first and last new row; both are 1 for a single
    // phrase appended after row 0.
    QCOMPARE(inserted.first().at(1).toInt(), 1);
    QCOMPARE(inserted.first().at(2).toInt(), 1);

    // An index for a row past the end and an invalid index both leave the rows untouched and send
    // nothing.
    model.removePhrase(model.index(5, 0));
    model.removePhrase(QModelIndex());
    QCOMPARE(removed.size(), 0);
    // The column does not matter: an index in column 1 still removes the whole of row 0.
    model.removePhrase(model.index(0, 1));
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.first().at(1).toInt(), 0);
    QCOMPARE(model.rowCount(), 1);

    model.removePhrases();
    QCOMPARE(reset.size(), 1);
    QCOMPARE(model.rowCount(), 0);
}

void tst_PhraseModel::removePhrasesOnEmptyModelSendsNoReset()
{
    PhraseModel model;
    QSignalSpy aboutReset(&model, &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // With nothing to drop, neither half of the reset pair may be sent; a reset would make
    // attached views discard their state for no change.
    model.removePhrases();
    QCOMPARE(aboutReset.size(), 0);
    QCOMPARE(reset.size(), 0);
}

void tst_PhraseModel::dataAndHeaders()
{
    PhraseModel model;
    // Source and target are shown with white space trimmed and runs collapsed to one space, while
    // the definition is shown exactly as stored.
    model.addPhrase(ph(QStringLiteral("  two \n words "), QStringLiteral("a\t\tb"), QStringLiteral(" as  is "), 3));
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.columnCount(), 3);
    // Phrases have no children, so a valid parent must yield 0; otherwise a view could descend
    // into a row.
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    QCOMPARE(model.columnCount(model.index(0, 0)), 0);

    QCOMPARE(model.data(model.index(0, 0)), QVariant(QStringLiteral("two words")));
    QCOMPARE(model.data(model.index(0, 1)), QVariant(QStringLiteral("a b")));
    QCOMPARE(model.data(model.index(0, 2)), QVariant(QStringLiteral(" as  is ")));
    QVERIFY(!model.data(model.index(0, 0), Qt::EditRole).isValid());
    QVERIFY(!model.data(model.index(0, 0), Qt::ToolTipRole).isValid());
    QVERIFY(!model.data(model.index(1, 0)).isValid());
    // The stored phrase keeps its white space.
    QCOMPARE(model.phrase(model.index(0, 0)).source, QStringLiteral("  two \n words "));

    QCOMPARE(model.headerData(0, Qt::Horizontal), QVariant(QStringLiteral("Source phrase")));
    QCOMPARE(model.headerData(1, Qt::Horizontal), QVariant(QStringLiteral("Translation")));
    QCOMPARE(model.headerData(2, Qt::Horizontal), QVariant(QStringLiteral("Definition")));
    QVERIFY(!model.headerData(3, Qt::Horizontal).isValid());
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());

    // Items can be selected, not edited in place.
    QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
}

void tst_PhraseModel::indexOfFindsFirstEqual()
{
    PhraseModel model;
    model.addPhrase(ph(QStringLiteral("a"), QStringLiteral("x"), QString(), 1));
    model.addPhrase(ph(QStringLiteral("b")));
    model.addPhrase(ph(QStringLiteral("a"), QStringLiteral("x"), QString(), -1));
    // The match is row 0 although its shortcut is 1 and the one asked for is -1: equality ignores
    // the shortcut. The target does count, so "a" without a target is not found.
    QCOMPARE(model.indexOf(ph(QStringLiteral("a"), QStringLiteral("x"))), model.index(0, 0));
    QVERIFY(!model.indexOf(ph(QStringLiteral("a"))).isValid());

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The index points at column 1, yet the whole phrase is replaced and the signal covers columns
    // 0 to 2 of that row.
    model.setPhrase(model.index(1, 1), ph(QStringLiteral("c"), QStringLiteral("t"), QStringLiteral("d"), 4));
    QCOMPARE(model.phrase(model.index(1, 0)).shortcut, 4);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex(), model.index(1, 0));
    QCOMPARE(changed.first().at(1).toModelIndex(), model.index(1, 2));
}

// The class with Q_OBJECT lives in a .cpp file, so its moc output has to be included here for the
// test to link.
QV_TEST_MAIN(tst_PhraseModel)
#include "tst_PhraseModel.moc"
