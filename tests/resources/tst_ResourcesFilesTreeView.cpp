/*
 * Drives the resource files tree against a temporary project and checks how files are added,
 * refreshed and refused. A typical test writes source files to a scratch directory, calls the
 * tree, and then compares several places that must agree: the tree nodes, the bytes in the
 * project's files folder, the registry in memory and the registry file on disk. Modal dialogs are
 * answered by callbacks, while the progress box of a running copy is sampled by a timer. Every
 * test starts from a newly built site, scratch directory and tree, so no state carries over
 * between tests.
 */
#include "references/VirtualFolderNode.h"
#include "resources/ProjectFileRegistry.h"
#include "resources/ResourcesFilesTreeView.h"
#include "support/FileBytes.h"
#include "support/ModalAnswers.h"
#include "support/PagesSite.h"
#include "widgets/StylizedMessageBox.h"

#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Reads the progress box of a file run as the user sees it, and presses Close on the text asked for.
class BoxWatcher : public QObject
{
public:
    // With an empty closeOn the watcher only records and never presses a button.
    explicit BoxWatcher(QWidget *tree, const QString &closeOn = QString())
        : tree(tree)
        , closeOn(closeOn)
    {
        // The timer can fire only while the tree's file run lets events through. Because this is
        // sampling, tests ask whether particular texts were seen instead of comparing the whole
        // list. Connecting to a lambda also spares the class a Q_OBJECT macro.
        connect(&timer, &QTimer::timeout, this, [this]() { look(); });
        timer.start(1);
    }
    QStringList texts;
    QString title;
    bool closed = false;

private:
    // Finds the box by searching the descendants of the tree, so it needs no pointer from the code
    // under test.
    void look()
    {
        for (QMessageBox *box : tree->findChildren<QMessageBox *>()) {
            if (!box->isVisible())
                continue;
            title = box->windowTitle();
            // Only consecutive repeats are dropped: A, A, B, A is stored as A, B, A.
            if (texts.isEmpty() || texts.last() != box->text())
                texts.append(box->text());
            if (!closed && !closeOn.isEmpty() && box->text().contains(closeOn)) {
                // Set before the click, since click() runs its handlers at once and a nested tick
                // must not press Close a second time.
                closed = true;
                box->button(QMessageBox::Close)->click();
            }
        }
    }
    QWidget *tree;
    QString closeOn;
    QTimer timer;
};

// Looks through direct children only and compares the shown name, not the key. A folder with the
// same name is passed over, and a null parent gives null.
VirtualFolderNode *fileNodeNamed(VirtualFolderNode *parent, const QString &name)
{
    for (VirtualFolderNode *child = parent ? parent->firstChild() : nullptr; child; child = child->nextSibling()) {
        if (!child->isFolder() && child->name() == name)
            return child;
    }
    return nullptr;
}

// Builds the exact progress text: 2, 3, 0 and "a b.txt" give "Load file (2/3) (0%)<br>'a b.txt'".
// The name is filled in last, so a percent marker inside it could not be taken for a later
// argument.
QString loadText(int number, int total, int percent, const QString &name)
{
    return QStringLiteral("Load file (%1/%2) (%3%)<br>'%4'").arg(number).arg(total).arg(percent).arg(name);
}

} // namespace

// Qt Test runs the private slots, with init() and cleanup() around each test function and each of
// its data rows. A slot ending in _data supplies the rows for the slot of the same name without
// that ending.
class TestResourcesFilesTreeView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void filesGoToTheTopLevelWithTheirSources();
    void sameNameAndBytesIsSkipped();
    void takenNameWithOtherBytesGetsTheNextName();
    void closeDuringTheSecondOfFive();
    void failedCopyLeavesNothingAndIsNamed();
    void addedFilesSurviveReopening();
    void refresh_data();
    void refresh();
    void refreshRefusals_data();
    void refreshRefusals();
    void readOnlyMenuOffersOnlyRefresh();

private:
    std::unique_ptr<PagesSite> site;
    std::unique_ptr<QTemporaryDir> disk;
    std::unique_ptr<ModalAnswers> answers;
    std::unique_ptr<ResourcesFilesTreeView> tree;
    // Texts of the message boxes that the fixture's answers met; an empty list means that no such
    // box was raised through it.
    QStringList messages;
    QString onDisk(const QString &name) const { return disk->path() + QLatin1Char('/') + name; }
    // Joins without a separator, so the resources folder has to end with one.
    QString inFiles(const QString &name) const { return tree->getResourcesFolder() + name; }
    // Reads the registry from disk, so it shows only what has been saved, unlike lookups through
    // fileRegistry().
    QByteArray registryBytes() const { return fileBytes(inFiles(QStringLiteral("$files_info.xml"))); }
    // Returns the full path, or an empty string when writing fails, so a failed setup does not
    // pass for a usable source.
    QString write(const QString &name, const QByteArray &bytes)
    {
        return writeFileBytes(onDisk(name), bytes) ? onDisk(name) : QString();
    }
};

// The site is opened before the tree is created and filled.
void TestResourcesFilesTreeView::init()
{
    site = std::make_unique<PagesSite>();
    QVERIFY(site->open());
    disk = std::make_unique<QTemporaryDir>();
    messages.clear();
    answers = std::make_unique<ModalAnswers>([this](QDialog *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            messages.append(box->text());
        // Zero equals QDialog::Rejected, so an unexpected dialog is turned down, not accepted.
        return 0;
    });
    tree = std::make_unique<ResourcesFilesTreeView>();
    tree->refreshAllItems();
    tree->setReadOnly(false);
}

// The tree is destroyed while the site is still there. Resetting an empty pointer does nothing, so
// a test may already have dropped the tree itself.
void TestResourcesFilesTreeView::cleanup()
{
    tree.reset();
    answers.reset();
    site.reset();
    disk.reset();
}

void TestResourcesFilesTreeView::filesGoToTheTopLevelWithTheirSources()
{
    // Docs is made the current item so that the test can tell "top level" from "inside the
    // selected folder". Setting the same root again after addPath() comes before the search for
    // the new item.
    tree->rootNode()->addPath(QStringLiteral("Docs"), QString(), true, 0);
    tree->setRootNode(tree->rootNode());
    // value(0) yields null for an empty result, which the next check catches. MatchExactly without
    // the recursive flag searches top-level items only.
    tree->setCurrentItem(tree->findItems(QStringLiteral("Docs"), Qt::MatchExactly).value(0));
    QVERIFY(tree->currentItem());
    const QByteArray big(300 * 1024, 'x');
    const QStringList paths{write(QStringLiteral("report.pdf"), big), write(QStringLiteral("a b.txt"), "spaced"),
                            write(QStringLiteral("empty.txt"), QByteArray())};
    const QByteArray registryBefore = registryBytes();
    BoxWatcher watcher(tree.get());
    QVERIFY(tree->addFiles(paths));
    // An empty list is the case that returns false. It runs before the checks below, so it must
    // not disturb the results of the first call.
    QVERIFY(!tree->addFiles({}));

    QCOMPARE(watcher.title, QStringLiteral("File copy"));
    QVERIFY2(watcher.texts.contains(loadText(1, 3, 0, QStringLiteral("report.pdf"))), qPrintable(watcher.texts.join('|')));
    QVERIFY(watcher.texts.contains(loadText(2, 3, 0, QStringLiteral("a b.txt"))));
    // An empty file is whole from the start.
    QVERIFY(watcher.texts.contains(loadText(3, 3, 100, QStringLiteral("empty.txt"))));

    // In a key, a space becomes an underscore and its hex code: "a b.txt" is stored as
    // "a_20b.txt".
    const QStringList keys{QStringLiteral("report.pdf"), QStringLiteral("a_20b.txt"), QStringLiteral("empty.txt")};
    for (int i = 0; i < 3; ++i) {
        VirtualFolderNode *node = tree->rootNode()->findByKey(keys.at(i));
        QVERIFY2(node, qPrintable(keys.at(i)));
        QCOMPARE(node->parent(), tree->rootNode());
        QCOMPARE(fileBytes(inFiles(keys.at(i))), fileBytes(paths.at(i)));
        ProjectFileEntry entry;
        QVERIFY(site->project->fileRegistry()->find(keys.at(i), entry));
        QCOMPARE(entry.fileSource(), paths.at(i));
        QVERIFY(!entry.idModif().isEmpty());
        QVERIFY(registryBytes().contains(paths.at(i).toUtf8()));
    }
    QVERIFY(registryBytes() != registryBefore);
    // The current item moves to the last file added, away from Docs.
    QCOMPARE(static_cast<VirtualTreeViewItem *>(tree->currentItem())->key(), QStringLiteral("empty.txt"));
    QVERIFY(messages.isEmpty());
}

void TestResourcesFilesTreeView::sameNameAndBytesIsSkipped()
{
    // A copy of the project's own file, so both name and bytes match what is already stored.
    const QString same = onDisk(QStringLiteral("notes.txt"));
    QVERIFY(QFile::copy(inFiles(QStringLiteral("notes.txt")), same));
    const QString next = write(QStringLiteral("next.txt"), "next one");
    BoxWatcher watcher(tree.get());
    QVERIFY(tree->addFiles({same, next}));
    // The skipped file leaves its number to the next one.
    QVERIFY2(watcher.texts.contains(loadText(1, 2, 0, QStringLiteral("next.txt"))), qPrintable(watcher.texts.join('|')));
    ProjectFileEntry entry;
    QVERIFY(site->project->fileRegistry()->find(QStringLiteral("notes.txt"), entry));
    // Skipping leaves the existing entry alone: the path of the skipped copy is not recorded as
    // its source.
    QCOMPARE(entry.fileSource(), QString());
    QCOMPARE(tree->findItems(QStringLiteral("notes.txt"), Qt::MatchExactly).size(), 1);
    QVERIFY(QFileInfo::exists(inFiles(QStringLiteral("next.txt"))));
}

void TestResourcesFilesTreeView::takenNameWithOtherBytesGetsTheNextName()
{
    // A folder standing on a name counts as taken too.
    QVERIFY(QDir().mkpath(inFiles(QStringLiteral("notes1.txt"))));
    const QByteArray earlier = fileBytes(inFiles(QStringLiteral("notes.txt")));
    const QString other = write(QStringLiteral("notes.txt"), "other notes with other bytes");
    QVERIFY(tree->addFiles({other}));
    QCOMPARE(fileBytes(inFiles(QStringLiteral("notes.txt"))), earlier);
    QCOMPARE(fileBytes(inFiles(QStringLiteral("notes0.txt"))), QByteArray("other notes with other bytes"));
    VirtualFolderNode *node = tree->rootNode()->findByKey(QStringLiteral("notes0.txt"));
    QVERIFY(node);
    // Only the key gets a number; the name shown to the user stays as it was.
    QCOMPARE(node->name(), QStringLiteral("notes.txt"));
    // Counts the children because findByKey() returns a single node and could not reveal a
    // duplicate.
    int withOldKey = 0;
    for (VirtualFolderNode *child = tree->rootNode()->firstChild(); child; child = child->nextSibling())
        withOldKey += child->key() == QLatin1String("notes.txt") ? 1 : 0;
    QCOMPARE(withOldKey, 1);

    // The same bytes again under another name are stored again.
    const QString renamed = onDisk(QStringLiteral("copy of notes.txt"));
    // The copy has to be made now, because the path in "other" is overwritten with new bytes
    // further down.
    QVERIFY(QFile::copy(other, renamed));
    QVERIFY(tree->addFiles({renamed}));
    QCOMPARE(fileBytes(inFiles(QStringLiteral("copy_20of_20notes.txt"))), QByteArray("other notes with other bytes"));
    const QString third = write(QStringLiteral("notes.txt"), "third bytes");
    QVERIFY(tree->addFiles({third}));
    // notes.txt and notes0.txt hold different bytes and notes1.txt is a folder, so the search for
    // a free name ends at notes2.txt.
    QCOMPARE(fileBytes(inFiles(QStringLiteral("notes2.txt"))), QByteArray("third bytes"));
}

void TestResourcesFilesTreeView::closeDuringTheSecondOfFive()
{
    QStringList paths;
    // Sizes run from 1000 to 5000 bytes and the fill letters from b to f, so no two sources have
    // equal content.
    for (int i = 1; i <= 5; ++i)
        paths.append(write(QStringLiteral("f%1.bin").arg(i), QByteArray(1000 * i, char('a' + i))));
    BoxWatcher watcher(tree.get(), QStringLiteral("(2/5)"));
    // Still returns true although the run is cut short. The first file stays complete, while the
    // second, which was in progress, and the three after it must leave no trace.
    QVERIFY(tree->addFiles(paths));
    QVERIFY(watcher.closed);

    QVERIFY(tree->rootNode()->findByKey(QStringLiteral("f1.bin")));
    QCOMPARE(fileBytes(inFiles(QStringLiteral("f1.bin"))), fileBytes(paths.at(0)));
    ProjectFileEntry entry;
    QVERIFY(site->project->fileRegistry()->find(QStringLiteral("f1.bin"), entry));
    QVERIFY(registryBytes().contains(paths.at(0).toUtf8()));
    // The current item is the last file that landed, not the one that was interrupted.
    QCOMPARE(static_cast<VirtualTreeViewItem *>(tree->currentItem())->key(), QStringLiteral("f1.bin"));
    for (int i = 2; i <= 5; ++i) {
        const QString key = QStringLiteral("f%1.bin").arg(i);
        QVERIFY2(!tree->rootNode()->findByKey(key), qPrintable(key));
        QVERIFY2(!QFileInfo::exists(inFiles(key)), qPrintable(key));
        QVERIFY(!site->project->fileRegistry()->find(key, entry));
        // Paths count from 0 and file names from 1, hence the offset.
        QVERIFY(!registryBytes().contains(paths.at(i - 1).toUtf8()));
    }
    QVERIFY(!tree->findItems(QStringLiteral("f2.bin"), Qt::MatchExactly).size());
    // Stopping by hand is not reported as an error.
    QVERIFY(messages.isEmpty());
}

void TestResourcesFilesTreeView::failedCopyLeavesNothingAndIsNamed()
{
    // A source whose bytes never match its size: a kernel file, which reports size 0 but has content.
    const QString blocked = onDisk(QStringLiteral("x&y.txt"));
    QVERIFY(QFile::link(QStringLiteral("/proc/self/status"), blocked));
    // Confirms the premise first: without a size of 0 and readable content, the copy would not
    // fail in the way this test needs.
    QVERIFY(QFileInfo(blocked).size() == 0 && !fileBytes(blocked).isEmpty());
    const QString fine = write(QStringLiteral("fine.txt"), "lands");
    // One failing file does not end the run; the next one is still copied.
    QVERIFY(tree->addFiles({blocked, fine}));
    // The ampersand has hex code 26, so this is the key the file would have received.
    QVERIFY(!tree->rootNode()->findByKey(QStringLiteral("x_26y.txt")));
    QVERIFY(!QFileInfo::exists(inFiles(QStringLiteral("x_26y.txt"))));
    ProjectFileEntry entry;
    QVERIFY(!site->project->fileRegistry()->find(QStringLiteral("x_26y.txt"), entry));
    QVERIFY(site->project->fileRegistry()->find(QStringLiteral("fine.txt"), entry));
    QCOMPARE(messages.size(), 1);
    // The box shows the name as HTML, so the ampersand must arrive escaped.
    QVERIFY2(messages.first().contains(QStringLiteral("x&amp;y.txt")), qPrintable(messages.first()));
    QVERIFY(!messages.first().contains(QStringLiteral("fine.txt")));
}

void TestResourcesFilesTreeView::addedFilesSurviveReopening()
{
    const QString source = write(QStringLiteral("kept.pdf"), "kept bytes");
    QVERIFY(tree->addFiles({source}));
    // The tree goes before the project it shows, and the root path is read before the project is
    // released.
    tree.reset();
    const QString root = site->project->projectContext().rootPath();
    QVERIFY(site->project->saveProject());
    site->project.reset();
    WebProject reopened;
    WebProject::setCurrentProject(&reopened);
    QVERIFY(reopened.open(root, false));
    reopened.loadVirtualDirectories(false);
    // Searched by name, since the key is the project's choice; the key found here then leads to
    // the bytes and the registry entry.
    VirtualFolderNode *node = fileNodeNamed(reopened.filesDirectory(), QStringLiteral("kept.pdf"));
    QVERIFY(node);
    QCOMPARE(fileBytes(reopened.projectContext().filesPath() + node->key()), QByteArray("kept bytes"));
    ProjectFileEntry entry;
    QVERIFY(reopened.fileRegistry()->find(node->key(), entry));
    QCOMPARE(entry.fileSource(), source);
    // The local project is about to go out of scope, so the global pointer must not keep its
    // address.
    WebProject::setCurrentProject(nullptr);
}

void TestResourcesFilesTreeView::refresh_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("registeredSource");
    // Name of the file picked in the scratch directory; an empty value stands for the project's
    // own copy. The filters column holds the expected offer, and the last column tells whether the
    // stored bytes should change.
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<bool>("replaced");

    const QString any = QStringLiteral("Any files (*)");
    QTest::newRow("source exists") << QStringLiteral("notes.txt") << true << QStringLiteral("notes.txt")
                                   << QStringList{QStringLiteral("Files (*.txt)"), any} << true;
    // Without a suffix there is nothing to build a specific filter from, so only the general one
    // is expected.
    QTest::newRow("no suffix") << QStringLiteral("README") << false << QStringLiteral("README")
                               << QStringList{any} << true;
    // The filter follows the suffix of the stored key, even though a PDF is then picked.
    QTest::newRow("other name keeps the key") << QStringLiteral("notes.txt") << false << QStringLiteral("other.pdf")
                                              << QStringList{QStringLiteral("Files (*.txt)"), any} << true;
    QTest::newRow("chosen file gone by then") << QStringLiteral("notes.txt") << false << QStringLiteral("vanished.txt")
                                              << QStringList{QStringLiteral("Files (*.txt)"), any} << false;
    QTest::newRow("the project copy itself") << QStringLiteral("notes.txt") << false << QString()
                                             << QStringList{QStringLiteral("Files (*.txt)"), any} << false;
}

void TestResourcesFilesTreeView::refresh()
{
    QFETCH(QString, key);
    QFETCH(bool, registeredSource);
    QFETCH(QString, chosen);
    QFETCH(QStringList, filters);
    QFETCH(bool, replaced);

    // This row needs a file that the test adds itself, on disk and in the tree, but not in the
    // registry; the refresh has to create the entry.
    if (key == QLatin1String("README")) {
        QVERIFY(writeFileBytes(inFiles(key), "old readme"));
        tree->rootNode()->addPath(key, key, false, 0);
        tree->setRootNode(tree->rootNode());
    }
    ProjectFileRegistry *registry = site->project->fileRegistry();
    QString source;
    if (registeredSource) {
        source = write(QStringLiteral("notes.txt"), "first version");
        ProjectFileEntry entry;
        entry.setKey(key);
        entry.setFileSource(source);
        registry->insert(entry);
        QVERIFY(registry->save());
    }
    ProjectFileEntry before;
    // The result is ignored on purpose: with no entry, "before" stays empty and any later idModif
    // differs from it.
    registry->find(key, before);
    const QByteArray oldBytes = fileBytes(inFiles(key));
    const QByteArray registryBefore = registryBytes();
    const QByteArray newBytes("a new, longer version of the file");
    const bool vanishes = chosen == QLatin1String("vanished.txt");
    // In the "source exists" row this overwrites the recorded source, so the refresh reads the new
    // bytes from the same path.
    const QString path = chosen.isEmpty() ? inFiles(key) : write(chosen, newBytes);

    // An unsaved page would make refreshFile() refuse before showing the chooser.
    tree->setPageSaved(true);
    tree->setCurrentItem(tree->findItem(key));
    QString caption;
    QString start;
    QStringList offered;
    ModalAnswers chooser([&](QDialog *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        if (!files)
            return 0;
        caption = files->windowTitle();
        // Read before selectFile(), because selecting an absolute path moves the dialog to that
        // file's directory and would hide the real starting point.
        start = files->directory().absolutePath();
        offered = files->nameFilters();
        files->selectFile(path);
        // Removed only after being selected, so the choice is accepted and the file is missing
        // when the copy begins.
        if (vanishes)
            QFile::remove(path);
        return int(QDialog::Accepted);
    });
    tree->refreshFile();

    QCOMPARE(caption, QStringLiteral("Choose file to refresh"));
    QCOMPARE(offered, filters);
    if (registeredSource)
        QCOMPARE(start, disk->path());
    ProjectFileEntry after;
    const bool registered = registry->find(key, after);
    // Looked up again after the refresh instead of relying on an item pointer from before it.
    VirtualTreeViewItem *item = tree->findItem(key);
    QVERIFY(item);
    if (replaced) {
        QCOMPARE(fileBytes(inFiles(key)), newBytes);
        QVERIFY(registered);
        // The source becomes the picked path even when its name differs: key notes.txt may end up
        // with other.pdf as its source.
        QCOMPARE(after.fileSource(), path);
        QVERIFY(!after.idModif().isEmpty());
        QVERIFY(after.idModif() != before.idModif());
        QVERIFY(registryBytes() != registryBefore);
        QVERIFY(registryBytes().contains(path.toUtf8()));
        QCOMPARE(item->fileSize(), qint64(newBytes.size()));
    } else {
        QCOMPARE(fileBytes(inFiles(key)), oldBytes);
        // For the project's own copy only the bytes and the presence of the entry are fixed; a
        // vanished file must also leave the saved registry identical byte for byte.
        if (chosen.isEmpty()) {
            QVERIFY(registered);
        } else {
            QCOMPARE(after.idModif(), before.idModif());
            QCOMPARE(registryBytes(), registryBefore);
        }
    }
    // Neither side file may remain beside the stored one, whether the refresh succeeded or not.
    QVERIFY(!QFileInfo::exists(inFiles(key) + QStringLiteral(".~new")));
    QVERIFY(!QFileInfo::exists(inFiles(key) + QStringLiteral(".~old")));
}

void TestResourcesFilesTreeView::refreshRefusals_data()
{
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("text");

    QTest::newRow("folder") << QStringList{QStringLiteral("Docs")} << true
                            << QStringLiteral("you have to select 1 file to refresh!");
    QTest::newRow("no item") << QStringList() << true << QStringLiteral("you have to select 1 file to refresh!");
    QTest::newRow("two files") << QStringList{QStringLiteral("notes.txt"), QStringLiteral("second.txt")} << true
                               << QStringLiteral("can't refresh more than 1 file!");
    // Selects a folder, which would be refused too, so the expected text proves that the saved
    // state is checked first.
    QTest::newRow("page not saved") << QStringList{QStringLiteral("Docs")} << false
                                    << QStringLiteral("page have to be saved to perform this operation");
}

void TestResourcesFilesTreeView::refreshRefusals()
{
    QFETCH(QStringList, selection);
    QFETCH(bool, saved);
    QFETCH(QString, text);

    QVERIFY(writeFileBytes(inFiles(QStringLiteral("second.txt")), "second"));
    tree->rootNode()->addPath(QStringLiteral("second.txt"), QStringLiteral("second.txt"), false, 0);
    tree->rootNode()->addPath(QStringLiteral("Docs"), QString(), true, 0);
    tree->setRootNode(tree->rootNode());
    tree->setPageSaved(saved);
    for (const QString &name : selection) {
        QTreeWidgetItem *item = tree->findItem(name);
        // Docs was added with an empty key, so it is found by its label instead.
        if (!item)
            item = tree->findItems(name, Qt::MatchExactly).value(0);
        QVERIFY2(item, qPrintable(name));
        // Only the first item becomes current; doing this for the second could replace the
        // selection, whereas setSelected() adds to it.
        if (!tree->currentItem())
            tree->setCurrentItem(item);
        item->setSelected(true);
    }
    QStringList boxes;
    bool chooserOpened = false;
    ModalAnswers refusals([&](QDialog *dialog) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog))
            boxes.append(box->mainText());
        chooserOpened = chooserOpened || qobject_cast<QFileDialog *>(dialog);
        return 0;
    });
    tree->refreshFile();
    // Exactly one refusal is expected, and the file chooser must not open after it.
    QCOMPARE(boxes, QStringList{text});
    QVERIFY(!chooserOpened);
}

void TestResourcesFilesTreeView::readOnlyMenuOffersOnlyRefresh()
{
    tree->setReadOnly(true);
    tree->setCurrentItem(tree->findItem(QStringLiteral("notes.txt")));
    QStringList entries;
    // Besides dialogs, this one handles menus: it notes the entries and returns null, so no action
    // is chosen.
    ModalAnswers menus(rejectEveryDialog, [&](QMenu *menu, const QPoint &) -> QAction * {
        for (QAction *action : menu->actions())
            entries.append(action->text());
        return nullptr;
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5));
    // Sent to the viewport, where a scroll area receives its context menu events. Delivery is
    // synchronous, so the entries are complete when the call returns.
    QApplication::sendEvent(tree->viewport(), &event);
    // A separator would add an empty text, so this comparison rules out stray separators as well.
    QCOMPARE(entries, QStringList{QStringLiteral("Refresh current file")});
}

// The moc include that follows is needed because the Q_OBJECT class is declared in a source file,
// not in a header.
QV_TEST_MAIN(TestResourcesFilesTreeView)
#include "tst_ResourcesFilesTreeView.moc"
