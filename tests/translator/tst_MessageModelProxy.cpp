/*
 * Loads pairs of message files into two MessageModels, puts a MessageModelProxy over them and
 * compares the tree it shows as flat lists of text. The files are written afresh by init(), a
 * German source and a French target, and a test that needs other content overwrites them before
 * loading. The proxy lists the source model's contexts and messages, while the target model
 * supplies the counterparts that searches and marks depend on. Filters are set before the tree is
 * read, and a translation changed straight in a model is followed by invalidate() before the next
 * reading.
 */
#include "translator/MessageModel.h"
#include "translator/MessageModelProxy.h"

#include "translator/TsFixture.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// The proxy's tree as "Context" and "Context/Source" lines, each prefixed by its mark. Marks
// are decided as rows are filtered, so a context's mark is read after its messages, as a view
// shows it once it has drawn them.
QStringList listed(const QAbstractItemModel &proxy)
{
    QStringList lines;
    // Column 0 holds the mark and column 1 the name or source text, so "(*)" and "Menu" become
    // "(*)Menu". Messages hang under the column 0 index of their context.
    for (int row = 0; row < proxy.rowCount(); ++row) {
        const QModelIndex context = proxy.index(row, 0);
        const QString name = proxy.index(row, 1).data().toString();
        QStringList messages;
        for (int child = 0; child < proxy.rowCount(context); ++child)
            messages << proxy.index(child, 0, context).data().toString() + name + QLatin1Char('/')
                    + proxy.index(child, 1, context).data().toString();
        lines << context.data().toString() + name << messages;
    }
    return lines;
}

// Entries give context, source text, translation and state. The order matters twice: the expected
// lists follow it, and marks() picks entries 0 to 4 by index. "Say HELLO" has no translation but
// also no "unfinished" state, so the filters treat it as finished.
const QList<TsMessage> sourceMessages = {
    { "Menu", "Open file", "Datei öffnen", "" },
    { "Menu", "Close (all)", "Alle schließen", "unfinished" },
    { "Menu", "a.c", "", "unfinished" },
    { "Dialog", "Say HELLO", "", "" },
    { "Dialog", "Quit", "Beenden", "" },
    { "Hidden", "Internal", "", "unfinished" },
    { "Hidden", "TRANSLATOR_HIDE_IN_STANDARD", "", "unfinished" },
    { "Gone", "Old", "", "obsolete" },
};

// Only two messages have a counterpart here. The word "programme" occurs nowhere in the source
// list, so a search that finds it must have looked into this model.
const QList<TsMessage> targetMessages = {
    { "Menu", "Open file", "Fichier ouvert", "" },
    { "Dialog", "Quit", "Quitter le programme", "" },
};

} // namespace

class tst_MessageModelProxy : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void filters_data();
    void filters();
    void contextWithoutMessagesIsNeverListed();
    void marks_data();
    void marks();

private:
    // One folder serves the whole test object, so both files keep their paths from test to test
    // and are replaced in place.
    QTemporaryDir dir;
    QString sourcePath;
    QString targetPath;
};

// QtTest calls this before each test function and each data row, so content that one test writes
// to the two files does not reach the next.
void tst_MessageModelProxy::init()
{
    sourcePath = dir.filePath(QStringLiteral("source.ts"));
    targetPath = dir.filePath(QStringLiteral("target.ts"));
    QVERIFY(writeTs(sourcePath, QStringLiteral("de"), sourceMessages));
    QVERIFY(writeTs(targetPath, QStringLiteral("fr"), targetMessages));
}

void tst_MessageModelProxy::filters_data()
{
    QTest::addColumn<bool>("showFinished");
    QTest::addColumn<bool>("developer");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("everything but the developers' context")
        << true << false << QString()
        << QStringList { "Menu", "Menu/Open file", "Menu/Close (all)", "Menu/a.c", "Dialog", "Dialog/Say HELLO",
                         "Dialog/Quit", "Gone", "Gone/Old" };
    QTest::newRow("developer interface lists the hidden context")
        << true << true << QString()
        << QStringList { "Menu", "Menu/Open file", "Menu/Close (all)", "Menu/a.c", "Dialog", "Dialog/Say HELLO",
                         "Dialog/Quit", "Hidden", "Hidden/Internal", "Hidden/TRANSLATOR_HIDE_IN_STANDARD", "Gone",
                         "Gone/Old" };
    // Both Dialog messages count as finished, so the context goes with them. Menu stays through
    // its two unfinished messages, and the obsolete one keeps Gone in the list.
    QTest::newRow("finished hidden, a context left empty disappears")
        << false << false << QString() << QStringList { "Menu", "Menu/Close (all)", "Menu/a.c", "Gone", "Gone/Old" };
    QTest::newRow("search is case-insensitive, in the source text, even when finished")
        << false << false << QStringLiteral("hello") << QStringList { "Dialog", "Dialog/Say HELLO" };
    QTest::newRow("search characters are literal") << true << false << QStringLiteral("a.c")
                                                   << QStringList { "Menu", "Menu/a.c" };
    QTest::newRow("parentheses are literal") << true << false << QStringLiteral("(ALL)")
                                             << QStringList { "Menu", "Menu/Close (all)" };
    // Quit is finished and finished messages are hidden, yet the match in the French "Quitter le
    // programme" brings it back.
    QTest::newRow("counterpart's translation finds a finished message")
        << false << false << QStringLiteral("programme") << QStringList { "Dialog", "Dialog/Quit" };
    // "Beenden" is the source model's own translation of the finished Quit. The next row searches
    // the same kind of text in an unfinished message and does find it.
    QTest::newRow("own translation alone does not find a finished message")
        << false << false << QStringLiteral("beenden") << QStringList();
    QTest::newRow("own translation finds an unfinished one")
        << false << false << QStringLiteral("schließen") << QStringList { "Menu", "Menu/Close (all)" };
    // Neither message text contains "dialog", so both rows come from the match on the context's
    // name.
    QTest::newRow("context name finds its shown messages")
        << true << false << QStringLiteral("dialog") << QStringList { "Dialog", "Dialog/Say HELLO", "Dialog/Quit" };
}

void tst_MessageModelProxy::filters()
{
    QFETCH(bool, showFinished);
    QFETCH(bool, developer);
    QFETCH(QString, search);
    QFETCH(QStringList, expected);

    MessageModel source;
    MessageModel target;
    QVERIFY(source.load(sourcePath));
    QVERIFY(target.load(targetPath));
    // The proxy makes the source model its parent and is deleted along with it, hence the heap
    // allocation without a delete.
    auto *proxy = new MessageModelProxy(&source, &target);
    QCOMPARE(proxy->parent(), &source);
    // The defaults are checked before the setters run: finished messages shown, developer
    // interface off.
    QVERIFY(proxy->showFinished());
    QVERIFY(!proxy->isDeveloperInterface());

    proxy->setShowFinished(showFinished);
    proxy->setDeveloperInterface(developer);
    proxy->setFilterFixedString(search);
    proxy->invalidate();
    QCOMPARE(proxy->searchText(), search);
    QCOMPARE(listed(*proxy), expected);
}

void tst_MessageModelProxy::contextWithoutMessagesIsNeverListed()
{
    QVERIFY(writeFileBytes(sourcePath, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                                       "<TS version=\"2.1\" language=\"de\">\n<context><name>Full</name><message><source>One</source>"
                                       "<translation>Eins</translation></message></context>\n</TS>\n"));
    MessageModel source;
    MessageModel target;
    QVERIFY(source.load(sourcePath));
    // The empty context is added by hand after loading. The row count of 2 proves that the source
    // model really holds it, so its absence below is the proxy's doing.
    source.createContext(QStringLiteral("Empty"), QString());
    source.resetModel();
    QCOMPARE(source.rowCount(), 2);
    // Declared after the models so that it is destroyed first. As a child of the source model it
    // would otherwise be deleted a second time by its parent.
    MessageModelProxy proxy(&source, &target);
    QCOMPARE(listed(proxy), (QStringList { "Full", "Full/One" }));
}

void tst_MessageModelProxy::marks_data()
{
    QTest::addColumn<QString>("targetLanguage");
    QTest::addColumn<QStringList>("expected");

    // Same language: a different translation and a missing counterpart are marked, an empty
    // counterpart translation is not.
    QTest::newRow("same language") << QStringLiteral("de")
                                   << QStringList { "(*)Menu", "Menu/Open file", "(*)Menu/Close (all)", "Menu/a.c",
                                                    "(*)Dialog", "(*)Dialog/Say HELLO", "Dialog/Quit" };
    QTest::newRow("different languages") << QStringLiteral("fr")
                                         << QStringList { "Menu", "Menu/Open file", "Menu/Close (all)", "Menu/a.c",
                                                          "Dialog", "Dialog/Say HELLO", "Dialog/Quit" };
}

void tst_MessageModelProxy::marks()
{
    QFETCH(QString, targetLanguage);
    QFETCH(QStringList, expected);

    const QList<TsMessage> sourceList = { sourceMessages[0], sourceMessages[1], sourceMessages[2], sourceMessages[3],
                                          sourceMessages[4] };
    QVERIFY(writeTs(sourcePath, QStringLiteral("de"), sourceList));
    // "Alles schließen" differs from the source's "Alle schließen", "Say HELLO" has no counterpart
    // at all, and Quit has one with an empty translation. Only the first two earn a mark, and only
    // when the languages agree.
    QVERIFY(writeTs(targetPath, targetLanguage,
                    { { "Menu", "Open file", "Datei öffnen", "" },
                      { "Menu", "Close (all)", "Alles schließen", "" },
                      { "Menu", "a.c", "", "unfinished" },
                      { "Dialog", "Quit", "", "unfinished" } }));
    MessageModel source;
    MessageModel target;
    QVERIFY(source.load(sourcePath));
    QVERIFY(target.load(targetPath));
    MessageModelProxy proxy(&source, &target);
    QCOMPARE(listed(proxy), expected);

    // A mark follows the counterpart once it matches, and the context's mark is decided again.
    if (targetLanguage == QLatin1String("de")) {
        target.findMessage(QStringLiteral("Menu"), QStringLiteral("Close (all)"), QString())
            ->setTranslation(QStringLiteral("Alle schließen"));
        proxy.invalidate();
        // Only the Menu lines are compared, since "Say HELLO" still lacks a counterpart.
        QCOMPARE(listed(proxy).mid(0, 4), (QStringList { "Menu", "Menu/Open file", "Menu/Close (all)", "Menu/a.c" }));
    }
}

QV_TEST_MAIN(tst_MessageModelProxy)
#include "tst_MessageModelProxy.moc"
