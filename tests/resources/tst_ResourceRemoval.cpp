/*
 * Checks the removal of images and files from the resource trees, both for a selection and for the
 * cleaning of unused elements. Before each case a site is opened and filled with images that are
 * used, unused, missing on disk or kept in folders. A handler answers the message boxes from a
 * queue and records what they showed, so a test queues its replies first, runs the tree's action,
 * and then compares the boxes, the tree, the disk and the saved pages. Links to a removed file
 * must also be cleared, in pages as well as in the shop settings.
 */
#include "model/WebPageData.h"
#include "references/ResourceUsageIndex.h"
#include "references/VirtualFolderNode.h"
#include "resources/ResourcesFilesTreeView.h"
#include "resources/ResourcesImagesTreeView.h"
#include "shop/MarketOptions.h"
#include "support/FileBytes.h"
#include "support/ModalAnswers.h"
#include "support/PagesSite.h"
#include "support/SavedComponent.h"
#include "values/HyperLink.h"
#include "widgets/StylizedMessageBox.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// One box as the user saw it, with the button that Return would press.
struct Shown
{
    QString text;
    QString info;
    // Stays 0, the value of NoButton, when the box has no default push button.
    int defaultButton = 0;
};

// Looks up the key first, then the text of the first column at any depth, so that folders can be
// named in the tests as well. Returns null when neither search finds the name.
VirtualTreeViewItem *itemFor(VirtualTreeView *tree, const QString &name)
{
    if (VirtualTreeViewItem *item = tree->findItem(name))
        return item;
    const QList<QTreeWidgetItem *> found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : static_cast<VirtualTreeViewItem *>(found.first());
}

// Puts an image component on the page, showing that image and linking to that file (either may be empty).
void addImageComponent(WebPageData *page, const QString &image, const QString &file)
{
    QString members = QStringLiteral("<roll_over><img>") + savedValue(QStringLiteral("ref"), image)
                      + QStringLiteral("</img></roll_over>");
    // The link is left out when there is no file. Type 4 goes with a file key here, as it does for
    // the shop link further down, and a cleared link has type 0.
    if (!file.isEmpty())
        members += QStringLiteral("<link>") + savedValue(QStringLiteral("url"), file)
                   + QStringLiteral(R"(<type val="4"/></link>)");
    // The component is read from its saved form, as if it came from a page file. release() gives
    // up ownership here, and the page's component list keeps the pointer.
    page->components().append(savedComponent(QStringLiteral("VrenkDataImage"), members).release());
}

} // namespace

class TestResourceRemoval : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void removal_data();
    void removal();
    void fileLinksAreClearedAndStaySo();
    void cleaning_data();
    void cleaning();
    void cleaningImagesTrustsTheUsageIndex();

private:
    std::unique_ptr<PagesSite> site;
    std::unique_ptr<ModalAnswers> answers;
    // Answers for the coming boxes, used from the front; once the list is empty, boxes are
    // answered with Ok.
    QList<int> replies;
    // The boxes in the order in which they appeared.
    QList<Shown> shown;
    // These paths end in a slash, so a name can be appended directly.
    QString imagesPath() const { return site->project->projectContext().imagesPath(); }
    QString filesPath() const { return site->project->projectContext().filesPath(); }
    QString pageFile(const QString &name) const { return site->project->projectContext().pagesPath() + name; }
    void addImage(const QString &path, bool onDisk = true);
    void select(VirtualTreeView *tree, const QStringList &names);
};

// Files an image in the project's tree and, unless told otherwise, writes a real picture for it.
// With onDisk false the tree names a file that does not exist.
void TestResourceRemoval::addImage(const QString &path, bool onDisk)
{
    // The key is the last part of the path: "F3/used3.png" gives "used3.png". Folders exist in the
    // tree alone, and the picture itself lies directly in the images folder.
    const QString key = path.section(QLatin1Char('/'), -1);
    if (onDisk) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(imagesPath() + key, "PNG"));
    }
    site->project->imagesDirectory()->addPath(path, key, false, 0);
}

void TestResourceRemoval::select(VirtualTreeView *tree, const QStringList &names)
{
    tree->clearSelection();
    for (const QString &name : names) {
        VirtualTreeViewItem *item = itemFor(tree, name);
        QVERIFY2(item, qPrintable(name));
        // Gives the tree a current item if it has none. NoUpdate keeps this step from touching the
        // selection, which the next line builds up item by item.
        if (!tree->currentItem())
            tree->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
        item->setSelected(true);
    }
}

// Qt Test calls this before every test and every data row, so each case starts with a new site and
// may delete from it freely.
void TestResourceRemoval::init()
{
    site = std::make_unique<PagesSite>();
    QVERIFY(site->open());
    // A third page that sorts after the home page, so the warning names "Home".
    QVERIFY(QFile::copy(QStringLiteral(QV_SOURCE_DIR "/tests/resources/data/pages_site/web_pages/4.wpml"),
                        pageFile(QStringLiteral("Next.wpml"))));
    // The test object lives through all cases, so leftovers of the previous one must be dropped.
    replies.clear();
    shown.clear();
    answers = std::make_unique<ModalAnswers>([this](QDialog *dialog) {
        auto *box = qobject_cast<StylizedMessageBox *>(dialog);
        // Other kinds of dialog are not recorded and do not use up a reply.
        if (!box)
            return 0;
        Shown seen{box->mainText(), box->infoText(), 0};
        for (QAbstractButton *button : box->buttonBox()->buttons()) {
            auto *push = qobject_cast<QPushButton *>(button);
            // Read before the click below, while the box is still as the user would see it.
            if (push && push->isDefault())
                seen.defaultButton = box->buttonBox()->standardButton(button);
        }
        shown.append(seen);
        const int reply = replies.isEmpty() ? int(QDialogButtonBox::Ok) : replies.takeFirst();
        // NoButton matches no button, so nothing is clicked and 0 is returned; the rows named
        // "Escape" use this for a box left without a choice.
        if (QAbstractButton *button = box->buttonBox()->button(QDialogButtonBox::StandardButton(reply)))
            button->click();
        return reply;
    });

    addImage(QStringLiteral("used.png"));
    addImage(QStringLiteral("free.png"));
    // Present in the tree but not on disk, for the cases where deletion cannot succeed.
    addImage(QStringLiteral("gone.png"), false);
    addImage(QStringLiteral("F1/f1.png"));
    // An empty key together with true files a folder instead of an image, so F2 holds nothing but
    // the empty folder E.
    site->project->imagesDirectory()->addPath(QStringLiteral("F2/E"), QString(), true, 0);
    addImage(QStringLiteral("F3/used3.png"));
    addImage(QStringLiteral("F3/free3.png"));
    WebProject *project = site->project.get();
    // These three users give the "3 page(s)" of the warning text.
    const QStringList users{QStringLiteral("Home.wpml"), QStringLiteral("Model.wtml"), QStringLiteral("Next.wpml")};
    for (const QString &name : users) {
        WebPageData *page = project->getPage(name);
        QVERIFY2(page, qPrintable(name));
        addImageComponent(page, QStringLiteral("used.png"), QString());
        ImageReference reference(QStringLiteral("used.png"));
        // The usage is entered by hand in addition to the component, so the index and the page
        // content agree on used.png.
        project->resourceUsageIndex()->registerUsage(name, reference);
        // The saved files must contain the name, because removal() later looks for "used.png" in
        // their bytes.
        QVERIFY(page->save());
    }
    // used3.png is put on this page without a registerUsage call here, and the cases below still
    // expect it to count as used.
    WebPageData *third = project->getPage(QStringLiteral("3.wpml"));
    addImageComponent(third, QStringLiteral("used3.png"), QString());
    QVERIFY(third->save());
}

void TestResourceRemoval::cleanup()
{
    // Taken down in the reverse order of init: first the handler, then the site.
    answers.reset();
    site.reset();
}

// A row gives the selection, whether the page is saved, the replies, the expected box texts, the
// names that must go or stay, and the number of selection signals.
void TestResourceRemoval::removal_data()
{
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("gone");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<int>("signalsSent");

    // Counts of images and folders follow this text in some rows; for a single image or a folder
    // holding no images it stands alone.
    const QString confirm = QStringLiteral("confirm delete this element(s)?:<br>");
    const int ok = QDialogButtonBox::Ok;
    const QStringList usedPages{QStringLiteral("used.png")};
    // "warning" is a placeholder. The full text contains the path of the home page's snapshot,
    // which is known only once the site is open, so removal() fills it in.
    QTest::newRow("used image, Cancel") << usedPages << true << QList<int>{QDialogButtonBox::Cancel}
                                        << QStringList{QStringLiteral("warning")} << QStringList() << usedPages << 0;
    QTest::newRow("used image, Escape") << usedPages << true << QList<int>{QDialogButtonBox::NoButton}
                                        << QStringList{QStringLiteral("warning")} << QStringList() << usedPages << 0;
    // A used image selected on its own may be deleted after the warning. The second reply closes
    // the box with the result.
    QTest::newRow("used image, Ok") << usedPages << true << QList<int>{ok, ok}
                                    << QStringList{QStringLiteral("warning"), QStringLiteral("1/1 element was removed")}
                                    << usedPages << QStringList() << 1;
    // With several elements there is no warning: the used image is passed over and counted in the
    // result, so 1 of 2 is removed.
    QTest::newRow("two images, one used")
        << QStringList{QStringLiteral("used.png"), QStringLiteral("free.png")} << true << QList<int>{ok, ok}
        << QStringList{confirm + QStringLiteral("<b>2 image(s)</b>"),
                       QStringLiteral("1/2 element was removed<br />1 element no removed because used in site")}
        << QStringList{QStringLiteral("free.png")} << QStringList{QStringLiteral("used.png")} << 1;
    // The folder counts as an element too: one image and F1 make 2 of 2.
    QTest::newRow("folder with an unused image")
        << QStringList{QStringLiteral("F1")} << true << QList<int>{ok, ok}
        << QStringList{confirm + QStringLiteral("<b>1 image(s)</b><br><b>1 folder(s)</b>"),
                       QStringLiteral("2/2 elements was removed")}
        << QStringList{QStringLiteral("f1.png"), QStringLiteral("F1")} << QStringList() << 1;
    // Two folders disappear, F2 and the E inside it, but the result counts one element.
    QTest::newRow("folder holding an empty folder")
        << QStringList{QStringLiteral("F2")} << true << QList<int>{ok, ok}
        << QStringList{confirm, QStringLiteral("1/1 element was removed")}
        << QStringList{QStringLiteral("F2"), QStringLiteral("E")} << QStringList() << 1;
    // Two images and the folder make 3 elements. Only free3.png goes; used3.png stays and keeps
    // its folder, which makes the 2 that were not removed.
    QTest::newRow("folder with a used and an unused image")
        << QStringList{QStringLiteral("F3")} << true << QList<int>{ok, ok}
        << QStringList{confirm + QStringLiteral("<b>2 image(s)</b><br><b>1 folder(s)</b>"),
                       QStringLiteral("1/3 element was removed<br />2 elements no removed because used in site")}
        << QStringList{QStringLiteral("free3.png")} << QStringList{QStringLiteral("used3.png"), QStringLiteral("F3")}
        << 1;
    // The file cannot be deleted, so the entry stays in the tree. The result counts it among the
    // elements that were not removed, and no selection signal is sent.
    QTest::newRow("image whose file is gone")
        << QStringList{QStringLiteral("gone.png")} << true << QList<int>{ok, ok}
        << QStringList{confirm, QStringLiteral("0/1 element was removed<br />1 element no removed because used in site")}
        << QStringList() << QStringList{QStringLiteral("gone.png")} << 0;
    // An unsaved page stops the action at once: one box appears and nothing is touched.
    QTest::newRow("page not saved") << QStringList{QStringLiteral("free.png")} << false << QList<int>{ok}
                                    << QStringList{QStringLiteral("page have to be saved to perform this operation")}
                                    << QStringList() << QStringList{QStringLiteral("free.png")} << 0;
}

void TestResourceRemoval::removal()
{
    QFETCH(QStringList, selection);
    QFETCH(bool, saved);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, gone);
    QFETCH(QStringList, kept);
    QFETCH(int, signalsSent);

    ResourcesImagesTreeView tree;
    tree.setPageSaved(saved);
    select(&tree, selection);
    // The fetched list named "answers" hides the member of that name in this method; here it
    // supplies the queue for the box handler.
    replies = answers;
    // Created after the selection was made, so the signals of select() are not counted.
    QSignalSpy selectionSignals(&tree, &VirtualTreeView::virtualItemSelectionChanged);
    tree.removeElements();

    QStringList seen;
    for (const Shown &box : std::as_const(shown))
        seen.append(box.text);
    WebPageData *home = site->project->getPage(QStringLiteral("Home.wpml"));
    // Only the first page is named and "..." stands for the others.
    const QString warning = QStringLiteral("<table><tr><td><img width=\"66\" height=\"100\"src=\"%1\"></td><td>"
                                           "Warning this element is used in 3 page(s)<br>Home ...<br></td></tr></table>")
                                .arg(home->getSnapshotPath());
    // The search is case-sensitive, so it meets the placeholder alone and leaves the other texts
    // unchanged.
    texts.replaceInStrings(QStringLiteral("warning"), warning);
    QCOMPARE(seen, texts);
    // The warning preselects Cancel, so that pressing Return does not delete a used image; the
    // plain confirmation preselects Ok.
    if (!shown.isEmpty() && shown.first().text == warning) {
        QCOMPARE(shown.first().info, QStringLiteral("This element is used in your site\nDelele this used element ?"));
        QCOMPARE(shown.first().defaultButton, int(QDialogButtonBox::Cancel));
    } else if (saved) {
        QCOMPARE(shown.first().defaultButton, int(QDialogButtonBox::Ok));
    }

    for (const QString &name : gone) {
        QVERIFY2(!itemFor(&tree, name), qPrintable(name));
        // A dot tells images from folders in these names. Folders have no file and no key of their
        // own to look for.
        if (name.contains(QLatin1Char('.'))) {
            QVERIFY(!QFileInfo::exists(imagesPath() + name));
            QVERIFY(!site->project->imagesDirectory()->findByKey(name));
        }
    }
    for (const QString &name : kept) {
        QVERIFY2(itemFor(&tree, name), qPrintable(name));
        // gone.png had no file from the beginning, so only its place in the tree can be checked.
        if (name.contains(QLatin1Char('.')) && name != QLatin1String("gone.png"))
            QVERIFY(QFileInfo::exists(imagesPath() + name));
    }
    // One signal is expected for the whole action, however many elements went, and none when
    // nothing was removed.
    QCOMPARE(selectionSignals.count(), signalsSent);
    if (signalsSent)
        QCOMPARE(selectionSignals.first().at(0).toBool(), true);

    // The pages that showed a deleted image no longer name it on disk.
    const bool usedGone = gone.contains(QStringLiteral("used.png"));
    // Works in both directions: the name must vanish from the three saved files when the image was
    // deleted, and must still be there otherwise.
    for (const QString &name : {QStringLiteral("Home.wpml"), QStringLiteral("Model.wtml"), QStringLiteral("Next.wpml")})
        QCOMPARE(fileBytes(pageFile(name)).contains("used.png"), !usedGone);
}

// Follows a file linked from a page and from the shop settings through its removal, and looks at
// the saved state of both afterwards.
void TestResourceRemoval::fileLinksAreClearedAndStaySo()
{
    const QString key = QStringLiteral("manual.pdf");
    QVERIFY(writeFileBytes(filesPath() + key, "pdf bytes"));
    site->project->filesDirectory()->addPath(key, key, false, 0);
    WebPageData *home = site->project->getPage(QStringLiteral("Home.wpml"));
    addImageComponent(home, QString(), key);
    QVERIFY(home->save());
    MarketOptions *market = MarketOptions::instance(site->project.get());
    market->link_sale_condition.setLinkType(4);
    market->link_sale_condition.setUrl(key);
    // Written out now, so that the load at the end would bring the link back if removal had
    // cleared it only in memory.
    QVERIFY(MarketOptions::save());

    ResourcesFilesTreeView tree;
    tree.refreshAllItems();
    tree.setPageSaved(true);
    select(&tree, {key});
    // One reply for the warning and one for the box with the result.
    replies = {QDialogButtonBox::Ok, QDialogButtonBox::Ok};
    tree.removeElements();
    // The shop settings count as a user without a page name.
    QCOMPARE(shown.size(), 2);
    // The two users are the home page and the shop settings.
    QVERIFY2(shown.first().text.contains(QStringLiteral("Warning this element is used in 2 page(s)")),
             qPrintable(shown.first().text));
    QVERIFY(!QFileInfo::exists(filesPath() + key));
    QVERIFY(!tree.findItem(key));

    HyperLink link;
    // The component added above is the last one on the page; its link must still be there as a
    // member, but with type 0.
    QVERIFY(readSavedMember(*home->components().last(), QStringLiteral("link"), &link));
    QCOMPARE(link.type(), 0);
    QVERIFY(!fileBytes(pageFile(QStringLiteral("Home.wpml"))).contains(key.toUtf8()));
    // Loads the settings again from disk, which shows that the cleared link was saved as well.
    QVERIFY(MarketOptions::load(site->project.get()));
    QCOMPARE(MarketOptions::instance(site->project.get())->link_sale_condition.type(), 0);
}

void TestResourceRemoval::cleaning_data()
{
    QTest::addColumn<bool>("manualLinked");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("removed");

    // The count covers files only: manual.pdf makes the 1, although three folders go with it.
    const QString found = QStringLiteral("found 1 obsolete elements, confirm delete this ?");
    QTest::newRow("Yes") << false << int(QDialogButtonBox::Yes)
                         << QStringList{found, QStringLiteral("1 obsolete elements was removed")} << true;
    // Without a Yes there is no second box, so the question is the only text.
    QTest::newRow("No") << false << int(QDialogButtonBox::No) << QStringList{found} << false;
    QTest::newRow("Escape") << false << int(QDialogButtonBox::NoButton) << QStringList{found} << false;
    // With manual.pdf linked nothing is obsolete. The empty folders do not lead to a question, and
    // they stay.
    QTest::newRow("all in use") << true << int(QDialogButtonBox::Ok) << QStringList{QStringLiteral("no obsolete elements")}
                                << false;
}

void TestResourceRemoval::cleaning()
{
    QFETCH(bool, manualLinked);
    QFETCH(int, answer);
    QFETCH(QStringList, texts);
    QFETCH(bool, removed);

    const QString key = QStringLiteral("manual.pdf");
    QVERIFY(writeFileBytes(filesPath() + key, "pdf bytes"));
    VirtualFolderNode *files = site->project->filesDirectory();
    // Docs holds this single file, so it becomes empty once the file is removed and must then go
    // like the two folders that were empty from the start.
    files->addPath(QStringLiteral("Docs/") + key, key, false, 0);
    files->addPath(QStringLiteral("Empty1"), QString(), true, 0);
    files->addPath(QStringLiteral("Empty2"), QString(), true, 0);
    // Every other file of the fixture is linked.
    WebPageData *home = site->project->getPage(QStringLiteral("Home.wpml"));
    // manual.pdf is skipped unless the row wants it linked. The page is not saved afterwards, so
    // these links exist in memory only and have to be found there.
    for (const QString &other : files->fileKeys()) {
        if (other != key || manualLinked)
            addImageComponent(home, QString(), other);
    }

    ResourcesFilesTreeView tree;
    tree.refreshAllItems();
    tree.setPageSaved(true);
    // The second reply is for the result box, which appears only after a Yes.
    replies = {answer, QDialogButtonBox::Ok};
    tree.cleanObsoleteElements();

    QStringList seen;
    for (const Shown &box : std::as_const(shown))
        seen.append(box.text);
    QCOMPARE(seen, texts);
    // The question preselects No because the deletion is permanent; the notice that nothing is
    // obsolete is left out of this check.
    if (texts.first() != QLatin1String("no obsolete elements")) {
        QCOMPARE(shown.first().info, QStringLiteral("If you click on \"yes\", the elements will be permanently deleted."));
        QCOMPARE(shown.first().defaultButton, int(QDialogButtonBox::No));
    }
    QCOMPARE(QFileInfo::exists(filesPath() + key), !removed);
    QCOMPARE(!tree.findItem(key), removed);
    // The folders share the fate of the file: all three go after a Yes, and all three stay in the
    // other rows.
    for (const QString &folder : {QStringLiteral("Docs"), QStringLiteral("Empty1"), QStringLiteral("Empty2")}) {
        QCOMPARE(!itemFor(&tree, folder), removed);
        // The project's own tree must agree with the widget; it is asked for a folder with a
        // closing slash.
        QCOMPARE(!files->findFolder(folder + QLatin1Char('/')), removed);
    }
    // A linked file has to survive in all rows.
    QVERIFY(QFileInfo::exists(filesPath() + QStringLiteral("notes.txt")));
}

void TestResourceRemoval::cleaningImagesTrustsTheUsageIndex()
{
    // The index alone decides: free.png, filed under a page that does not show it, counts as used.
    ImageReference filed(QStringLiteral("free.png"));
    site->project->resourceUsageIndex()->registerUsage(QStringLiteral("1.wpml"), filed);
    ResourcesImagesTreeView tree;
    tree.setPageSaved(true);
    replies = {QDialogButtonBox::Yes, QDialogButtonBox::Ok};
    tree.cleanObsoleteElements();
    QCOMPARE(shown.size(), 2);
    // used3.png is on a page and used.png is both on pages and in the index, so the cleaning must
    // leave them, in the tree and on disk.
    for (const QString &key : {QStringLiteral("used.png"), QStringLiteral("used3.png"), QStringLiteral("free.png")}) {
        QVERIFY2(tree.findItem(key), qPrintable(key));
        QVERIFY(QFileInfo::exists(imagesPath() + key));
    }
    // These two have neither a page nor an index entry, although one shares its folder with a used
    // image.
    for (const QString &key : {QStringLiteral("f1.png"), QStringLiteral("free3.png")}) {
        QVERIFY2(!tree.findItem(key), qPrintable(key));
        QVERIFY(!QFileInfo::exists(imagesPath() + key));
    }
    // The missing file is listed but not deleted, so it is not counted.
    const QString found = shown.first().text;
    // The number is the second word of "found N obsolete elements", so section 1 is taken,
    // counting from 0.
    const int obsolete = found.section(QLatin1Char(' '), 1, 1).toInt();
    // If N were 5, the result box would have to report 4, because gone.png is among those found.
    QCOMPARE(shown.last().text, QStringLiteral("%1 obsolete elements was removed").arg(obsolete - 1));
    // It also keeps its place in the tree, as in the removal case for the same image.
    QVERIFY(tree.findItem(QStringLiteral("gone.png")));
}

QV_TEST_MAIN(TestResourceRemoval)
#include "tst_ResourceRemoval.moc"
