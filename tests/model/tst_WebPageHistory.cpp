/*
 * Checks a browsing history of page names by replaying short scripts of steps and comparing the
 * outcome with a table. Each row of sequences_data gives the steps that prepare the history, the
 * one step under test and the expected return value, entries, current index and signals; sequences
 * plays them through runStep. The signal spies are attached between the preparation and the last
 * step, so only that step's signals count. newHistory covers the state before any page is added.
 */
#include "model/WebPageHistory.h"

#include <QSignalSpy>
#include <QtTest>

class TestWebPageHistory : public QObject
{
    Q_OBJECT

private slots:
    void newHistory();
    void sequences_data();
    void sequences();
};

namespace {

// Runs one step: "+X" adds X, "-X" deletes X, "<" back, ">" forward, "c" clears.
QString runStep(WebPageHistory &history, const QString &step)
{
    // Empty for the one-character steps. A step must not be empty itself, since at(0) reads its
    // first character; steps() keeps that rule by skipping empty parts.
    const QString name = step.mid(1);
    switch (step.at(0).toLatin1()) {
    case '+':
        history.add(name);
        return QString();
    case '-':
        return history.delete_page(name);
    case '<':
        return history.prev();
    case '>':
        return history.next();
    default:
        history.clear();
        return QString();
    }
}

QStringList steps(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

void TestWebPageHistory::newHistory()
{
    // The constructor's own signals cannot be spied on; a fresh object behaves as cleared.
    WebPageHistory history;
    QVERIFY(history.entries().isEmpty());
    QCOMPARE(history.current(), -1);
    QSignalSpy prev(&history, &WebPageHistory::enabledPrev);
    QSignalSpy next(&history, &WebPageHistory::enabledNext);
    QSignalSpy changed(&history, &WebPageHistory::changed);
    QCOMPARE(history.prev(), QString());
    QCOMPARE(history.next(), QString());
    // Moving in an empty history returns an empty name and stays silent, whereas clear() announces
    // its state even if there was nothing to remove.
    QCOMPARE(prev.count() + next.count() + changed.count(), 0);
    history.clear();
    QCOMPARE(prev.takeFirst(), QVariantList({false}));
    QCOMPARE(next.takeFirst(), QVariantList({false}));
    QCOMPARE(changed.takeFirst(), QVariantList({QString(), QString()}));
}

void TestWebPageHistory::sequences_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("returned");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("current");
    // Signals of the last step: -1 when it must emit nothing, else whether back
    // and forward are enabled, followed by the names carried by changed.
    QTest::addColumn<int>("canPrev");
    QTest::addColumn<bool>("canNext");
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("following");

    QTest::newRow("three pages") << steps("+A +B") << "+D" << "" << steps("A B D") << 2 << 1 << false << "B" << "";
    QTest::newRow("back") << steps("+A +B +D") << "<" << "B" << steps("A B D") << 1 << 1 << true << "A" << "D";
    // From D one step back lands on B at index 1; adding E cuts off D and puts E at index 2.
    QTest::newRow("add drops the forward part")
        << steps("+A +B +D <") << "+E" << "" << steps("A B E") << 2 << 1 << false << "B" << "";
    QTest::newRow("forward") << steps("+A +B +D < <") << ">" << "B" << steps("A B D") << 1 << 1 << true << "A"
                             << "D";
    // Adding the page that is already current leaves one entry, yet all three signals still go
    // out.
    QTest::newRow("same page twice") << steps("+A") << "+A" << "" << steps("A") << 0 << 0 << false << "" << "";
    QTest::newRow("refused back") << steps("+A") << "<" << "" << steps("A") << 0 << -1 << false << "" << "";
    QTest::newRow("refused forward")
        << steps("+A +B") << ">" << "" << steps("A B") << 1 << -1 << false << "" << "";
    QTest::newRow("eleven pages keep ten")
        << steps("+P1 +P2 +P3 +P4 +P5 +P6 +P7 +P8 +P9 +P10") << "+P11" << ""
        << steps("P2 P3 P4 P5 P6 P7 P8 P9 P10 P11") << 9 << 1 << false << "P10" << "";
    // Ten entries, P2 to P11, are held, and four steps back lead from index 9 to 5, which is P7.
    // Adding X drops P8 to P11 behind the current page and also P2, the oldest, so P7 ends at
    // index 4 and X at 5.
    QTest::newRow("full history, four back, add")
        << steps("+P1 +P2 +P3 +P4 +P5 +P6 +P7 +P8 +P9 +P10 +P11 < < < <") << "+X" << ""
        << steps("P3 P4 P5 P6 P7 X") << 5 << 1 << false << "P7" << "";
    QTest::newRow("back after the full history's add")
        << steps("+P1 +P2 +P3 +P4 +P5 +P6 +P7 +P8 +P9 +P10 +P11 < < < < +X") << "<" << "P7"
        << steps("P3 P4 P5 P6 P7 X") << 4 << 1 << true << "P6" << "X";
    // Without X the two A entries would stand side by side, so they become one: A X A B shrinks to
    // A B and the current index goes from 3 to 1.
    QTest::newRow("delete joins repeats")
        << steps("+A +X +A +B") << "-X" << "B" << steps("A B") << 1 << 1 << false << "A" << "";
    QTest::newRow("delete the current page")
        << steps("+A +B") << "-B" << "A" << steps("A") << 0 << 0 << false << "" << "";
    QTest::newRow("delete the last page")
        << steps("+A +B -B") << "-A" << "" << QStringList() << -1 << 0 << false << "" << "";
    // No page stands before A to take over, so none is current and the index is -1, while B can
    // still be reached by going forward.
    QTest::newRow("delete the first, current page")
        << steps("+A +B +D < <") << "-A" << "" << steps("B D") << -1 << 0 << true << "" << "B";
    QTest::newRow("forward from no current page")
        << steps("+A +B +D < < -A") << ">" << "B" << steps("B D") << 0 << 0 << true << "" << "D";
    QTest::newRow("delete a page not held")
        << steps("+A +B") << "-Z" << "B" << steps("A B") << 1 << 1 << false << "A" << "";
    QTest::newRow("clear") << steps("+A +B <") << "c" << "" << QStringList() << -1 << 0 << false << "" << "";
}

void TestWebPageHistory::sequences()
{
    QFETCH(QStringList, before);
    QFETCH(QString, last);
    QFETCH(int, canPrev);

    WebPageHistory history;
    for (const QString &step : std::as_const(before))
        runStep(history, step);
    QSignalSpy prev(&history, &WebPageHistory::enabledPrev);
    QSignalSpy next(&history, &WebPageHistory::enabledNext);
    QSignalSpy changed(&history, &WebPageHistory::changed);
    QTEST(runStep(history, last), "returned");
    QTEST(QStringList(history.entries().begin(), history.entries().end()), "entries");
    QTEST(history.current(), "current");

    // Rows with -1 hold only fillers in the signal columns after it, so the comparison ends here.
    if (canPrev < 0) {
        QCOMPARE(prev.count() + next.count() + changed.count(), 0);
        return;
    }
    QCOMPARE(prev.count(), 1);
    QCOMPARE(next.count(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(prev.at(0).at(0).toBool(), canPrev == 1);
    QTEST(next.at(0).at(0).toBool(), "canNext");
    QTEST(changed.at(0).at(0).toString(), "previous");
    QTEST(changed.at(0).at(1).toString(), "following");
    QCOMPARE(history.hasPrev(), canPrev == 1);
    QTEST(history.hasNext(), "canNext");
}

QV_TEST_GUILESS_MAIN(TestWebPageHistory)
#include "tst_WebPageHistory.moc"
