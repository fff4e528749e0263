/*
 * Drives a VrenkLinkWidget the way a user would, through child controls found by object name, and
 * checks both its value() and what it publishes. One project is opened for the whole run and
 * shared by the tests, while the window and the widget in it are built afresh for each test or
 * data row. A test calls makeWidget() first, as child(), choose() and the recorder in published
 * all work on the widget made there. Expected results are compared with the signals recorded since
 * the last clear(), so tests clear the recorder after their setup steps.
 */
#include "ui_ResourcesManagerDialog.h"

#include "components/common/VrenkLinkWidget.h"
#include "inspector/WysiwygInspector.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "references/VirtualFolderNode.h"
#include "properties/ComboBoxLanguages.h"
#include "resources/ResourcesFilesTreeView.h"
#include "resources/ResourcesManagerDialog.h"
#include "resources/ResourcesPagesTreeView.h"
#include "util/FileSystemUtil.h"
#include "widgets/StylizedButton.h"
#include "support/LinkTargetSite.h"
#include "support/ModalAnswers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {


// Opening defaults to -1, so a test that gives no target passes neither 0 (current window) nor 1
// (new window). Anchor and target language are not touched here; a test that needs an anchor sets
// it on the returned link.
HyperLink makeLink(int type, const QString &url = QString(), int opening = -1, const QString &frame = QString())
{
    HyperLink link;
    link.setLinkType(type);
    link.setUrl(url);
    link.setOpening(opening);
    link.setFrameTarget(frame);
    return link;
}

// Keeps the order of the combo, so comparing the result also checks the order of the entries.
QStringList itemTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}

// Collects the keys of the non-folder entries at every depth. The list is sorted, so a comparison
// does not depend on how the tree orders its items.
QStringList keysOf(const QTreeWidget *tree)
{
    QStringList keys;
    // The iterator accepts only a non-const tree; the tree is merely read here.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(tree)); *it; ++it) {
        if (auto *item = dynamic_cast<VirtualTreeViewItem *>(*it); item && !item->isFolder())
            keys.append(item->key());
    }
    keys.sort();
    return keys;
}

// What the widget published, in the order of the signals.
struct Publications
{
    // Both handlers append to this one list, which keeps the order across the two signals. The
    // separate lists below could not show whether the text or the link came first.
    QStringList order;
    QList<HyperLink> links;
    QStringList xml;

    // The widget is also the context object of both connections, so they end when it is destroyed.
    // The handlers keep a pointer to this recorder, which therefore must not move or die before
    // the widget. Call it once per widget, or each signal is recorded twice.
    void watch(VrenkLinkWidget *widget)
    {
        QObject::connect(widget, &VrenkLinkWidget::valueXmlChanged, widget, [this](const QString &data) {
            order.append(QStringLiteral("xml"));
            xml.append(data);
        });
        QObject::connect(widget, &VrenkLinkWidget::valueChanged, widget, [this](const HyperLink &link) {
            order.append(QStringLiteral("link"));
            links.append(link);
        });
    }
    void clear()
    {
        order.clear();
        links.clear();
        xml.clear();
    }
    // Every publication is the XML text first, then the same link.
    bool wellFormed() const
    {
        // Two publications must give xml, link, xml, link: four entries for two links. Since the
        // order list holds one entry per text and per link, this test also proves that there are
        // as many texts as links, so xml.at(i) below stays in range. With nothing recorded the
        // result is true, so tests check the number or content of the links as well.
        if (order.size() != 2 * links.size())
            return false;
        for (int i = 0; i < links.size(); ++i) {
            if (order.at(2 * i) != QLatin1String("xml") || order.at(2 * i + 1) != QLatin1String("link"))
                return false;
            // The text is rebuilt from the recorded link with the root name "dump" and must match
            // exactly. Working on a copy leaves the recorded link untouched.
            HyperLink copy = links.at(i);
            if (!xml.at(i).startsWith(QLatin1String("<?xml")) || copy.toString(QStringLiteral("dump"), true) != xml.at(i))
                return false;
        }
        return true;
    }
};

} // namespace

// Qt Test runs the private slots as tests, apart from the four setup and teardown names and the
// _data slots, which supply rows for the test of the same name. init() and cleanup() run around
// every row, so each row gets its own window.
class TestVrenkLinkWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void offeredKinds_data();
    void offeredKinds();
    void requiredLinkTakesFirstKindLater();
    void choosingAKind_data();
    void choosingAKind();
    void pickingInTreesNeedsTheRightKind();
    void targets_data();
    void targets();
    void targetChoices();
    void anchors();
    void switchingBackRestoresTheWebLink();
    void xmlValues();
    void addingAFile();
    void cancellingTheFileChooser();
    void trees();

private:
    void makeWidget(int mask, bool multilingual = true, WysiwygInspector *inspector = nullptr);
    template<class T>
    T *child(const char *name) const
    {
        // Searches the whole subtree for both name and type, so an object with the right name but
        // another class is not found. The run is then aborted, which is why callers use the result
        // without a null check.
        T *found = widget->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    // A failed check in here, as in makeWidget(), leaves only the helper: the failure is recorded,
    // but the calling test goes on.
    void choose(const char *comboName, const QString &text);
    QWidget *currentPage() const { return child<QStackedWidget>("stackedWidget")->currentWidget(); }

    // Declared before the project, so that it is destroyed, and the directory removed, after the
    // project.
    QTemporaryDir folder;
    std::unique_ptr<WebProject> project;
    std::unique_ptr<QWidget> window;
    // Not owned here: the window is its parent and deletes it. Null between tests.
    VrenkLinkWidget *widget = nullptr;
    Publications published;
};

void TestVrenkLinkWidget::initTestCase()
{
    // If this fails, Qt Test skips the test functions, so they can use the project without
    // checking it.
    project = openLinkTargetSite(folder);
    QVERIFY(project);
}

void TestVrenkLinkWidget::cleanupTestCase()
{
    // The current project is unset before the object is destroyed, so the global setting never
    // points to a deleted project.
    WebProject::setCurrentProject(nullptr);
    project.reset();
}

void TestVrenkLinkWidget::init()
{
    window = std::make_unique<QWidget>();
    window->resize(260, 460);
}

void TestVrenkLinkWidget::cleanup()
{
    // Deletes the widget along with the window, so the pointer has to be reset too.
    window.reset();
    widget = nullptr;
    published.clear();
    // The project outlives the test, so a row that switched it to one language must not affect the
    // next.
    project->multilanguage().setMultilanguage(true);
}

void TestVrenkLinkWidget::makeWidget(int mask, bool multilingual, WysiwygInspector *inspector)
{
    // Set before the widget is built, because the list of kinds depends on it: mask 0x6F offers
    // "Switch language link" only in a multilingual project.
    project->multilanguage().setMultilanguage(multilingual);
    widget = new VrenkLinkWidget(window.get(), mask, inspector);
    widget->setGeometry(0, 0, 260, 460);
    widget->buildLinkTypeList();
    window->show();
    // Later mouse clicks are aimed at item rectangles, which need a window that is on screen and
    // laid out.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Connected last, so signals sent while the widget is being set up are not counted as
    // publications.
    published.watch(widget);
}

// The user picks an entry of a combo, as its popup would report it.
void TestVrenkLinkWidget::choose(const char *comboName, const QString &text)
{
    auto *combo = child<QComboBox>(comboName);
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    // Changing the index from code does not emit activated(), which Qt keeps for user actions, so
    // it is emitted by hand below. That also covers picking the entry that is already current,
    // where the index does not change at all.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

void TestVrenkLinkWidget::offeredKinds_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("multilingual");
    QTest::addColumn<QStringList>("kinds");
    const QStringList common{QStringLiteral("Internal page link"), QStringLiteral("Internal file link"),
                             QStringLiteral("WWW link"), QStringLiteral("email link")};
    // The first two rows share a mask and differ only in the language setting. 0xEF is 0x6F plus
    // 0x80, the bit that adds the cart. 0x1F contains 0x10, which makes a link required and so
    // removes "No link".
    QTest::newRow("default, one language") << 0x6F << false << (QStringList{QStringLiteral("No link")} + common);
    QTest::newRow("default, languages") << 0x6F << true
                                       << (QStringList{QStringLiteral("No link")} + common
                                           + QStringList{QStringLiteral("Switch language link")});
    QTest::newRow("with the cart") << 0xEF << true
                                   << (QStringList{QStringLiteral("No link")} + common
                                       + QStringList{QStringLiteral("Switch language link"),
                                                     QStringLiteral("Link to the shopping cart")});
    QTest::newRow("required") << 0x1F << false << common;
}

void TestVrenkLinkWidget::offeredKinds()
{
    QFETCH(int, mask);
    QFETCH(bool, multilingual);
    QFETCH(QStringList, kinds);
    makeWidget(mask, multilingual);
    QCOMPARE(itemTexts(child<QComboBox>("cb_type_link")), kinds);
    // For 0x1F the bit 0x10 is set and the label must be hidden; for 0x6F and 0xEF it is clear.
    // isHidden() reads the control's own flag, so the answer does not depend on whether its page
    // is the one on show.
    QCOMPARE(child<QLabel>("lInformations")->isHidden(), bool(mask & 0x10));
    QCOMPARE(child<QComboBox>("cb_language")->isHidden(), !multilingual);
}

void TestVrenkLinkWidget::requiredLinkTakesFirstKindLater()
{
    // The mask is 0x3C, which contains the "required" bit 0x10, so an empty link cannot stay.
    makeWidget(0x1C | 0x20);
    widget->setValue(HyperLink());
    // Nothing happens before the event loop turns.
    QCOMPARE(widget->value().type(), 0);
    // Runs the event loop until the type changes or the timeout passes. The kind is replaced by
    // the first one offered, an internal page link, but nothing is published as it has no address
    // yet.
    QTRY_COMPARE(widget->value().type(), 1);
    QCOMPARE(child<QComboBox>("cb_type_link")->currentText(), QStringLiteral("Internal page link"));
    QCOMPARE(currentPage(), child<QWidget>("page_internal_link"));
    QVERIFY(published.links.isEmpty());

    // Once a page is picked, the link is complete and goes out.
    auto *pages = child<ResourcesPagesTreeView>("page_view");
    VirtualTreeViewItem *contact = pages->findItem(QStringLiteral("Contact.wpml"));
    QVERIFY(contact);
    // visualItemRect() is in viewport coordinates, so the click must go to the viewport and not to
    // the tree itself.
    QTest::mouseClick(pages->viewport(), Qt::LeftButton, {}, pages->visualItemRect(contact).center());
    QCOMPARE(published.links.size(), 1);
    QCOMPARE(published.links.last().type(), 1);
    QCOMPARE(published.links.last().url(), QStringLiteral("Contact.wpml"));
    QCOMPARE(published.links.last().opening(), 0);
    QVERIFY(published.wellFormed());
}

void TestVrenkLinkWidget::choosingAKind_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("publishes");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");

    QTest::newRow("web") << 0x6F << "WWW link" << true << 2 << "http://www.example.com" << "" << "page_external_link";
    // Mask 9 keeps the web kind but changes the address it starts with, to one ending in
    // "/myfile".
    QTest::newRow("web, media mask") << 9 << "WWW link" << true << 2 << "http://www.example.com/myfile" << ""
                                     << "page_external_link";
    QTest::newRow("e-mail") << 0x6F << "email link" << true << 5 << "contact@example.com" << "" << "page_email_link";
    QTest::newRow("language") << 0x6F << "Switch language link" << true << 3 << "" << "en" << "page_switch_lang";
    QTest::newRow("none") << 0x6F << "No link" << true << 0 << "" << "" << "page_no_link";
    // Page and file links start without an address and are held back until one is picked. An empty
    // address alone is not the criterion: the language, none and cart rows publish with one.
    QTest::newRow("page") << 0x6F << "Internal page link" << false << 1 << "" << "" << "page_internal_link";
    QTest::newRow("file") << 0x6F << "Internal file link" << false << 4 << "" << "" << "page_filelink";
    QTest::newRow("cart") << 0xEF << "Link to the shopping cart" << true << 6 << "" << "" << "page_link_to_card";
}

void TestVrenkLinkWidget::choosingAKind()
{
    QFETCH(int, mask);
    QFETCH(QString, kind);
    QFETCH(bool, publishes);
    QFETCH(int, type);
    QFETCH(QString, url);
    QFETCH(QString, language);
    QFETCH(QString, page);
    makeWidget(mask);
    // A file link is on show first; its address never leaks into the kind chosen.
    widget->setValue(makeLink(4, QStringLiteral("notes.txt")));
    published.clear();

    choose("cb_type_link", kind);
    QCOMPARE(widget->value().type(), type);
    QCOMPARE(widget->value().url(), url);
    QCOMPARE(currentPage(), child<QWidget>(qPrintable(page)));
    // None of the masks used here contains 0x10, so the label depends on the type alone and shows
    // only for type 0.
    QCOMPARE(child<QLabel>("lInformations")->isHidden(), type != 0);
    QCOMPARE(!published.links.isEmpty(), publishes);
    if (publishes) {
        QVERIFY(published.wellFormed());
        QCOMPARE(published.links.last().type(), type);
        QCOMPARE(published.links.last().url(), url);
        QCOMPARE(published.links.last().targetLanguageFor(nullptr), language);
    }
}

void TestVrenkLinkWidget::pickingInTreesNeedsTheRightKind()
{
    makeWidget(0x6F);
    // Only checks that the file tree exists; child() aborts if it does not.
    child<ResourcesFilesTreeView>("files_view");
    widget->setValue(makeLink(2, QStringLiteral("http://a.example.org")));
    published.clear();

    // A page picked while the link is not a page link changes nothing.
    auto *pages = child<ResourcesPagesTreeView>("page_view");
    pages->setCurrentKey(QStringLiteral("Contact.wpml"), true);
    QVERIFY(published.links.isEmpty());
    QCOMPARE(widget->value().url(), QStringLiteral("http://a.example.org"));

    // A folder is never a destination.
    choose("cb_type_link", QStringLiteral("Internal page link"));
    // Adds a folder to the shared project's page directory. The tree shows it only after the
    // refresh below.
    auto *folderNode = new VirtualFolderNode(project->pagesDirectory(), QStringLiteral("Folder"), QString(), true, 0);
    QVERIFY(folderNode);
    pages->refreshAllItems();
    QTreeWidgetItem *folderItem = nullptr;
    for (int i = 0; i < pages->topLevelItemCount(); ++i) {
        if (static_cast<VirtualTreeViewItem *>(pages->topLevelItem(i))->isFolder())
            folderItem = pages->topLevelItem(i);
    }
    QVERIFY(folderItem);
    QTest::mouseClick(pages->viewport(), Qt::LeftButton, {}, pages->visualItemRect(folderItem).center());
    // Proves that the click really reached the folder; otherwise the empty list of publications
    // would say nothing.
    QCOMPARE(pages->currentItem(), folderItem);
    QVERIFY(published.links.isEmpty());
    // The folder is detached from the page directory before it is deleted, then the tree is
    // refreshed, so the shared project and the view are back to what they were.
    folderNode->detach();
    delete folderNode;
    pages->refreshAllItems();
}

void TestVrenkLinkWidget::targets_data()
{
    QTest::addColumn<int>("opening");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("shown");
    QTest::newRow("new window") << 1 << "" << "New window";
    QTest::newRow("Current window") << 0 << "" << "Current window";
    // The "#" belongs to the display only: the link stores "frm-main_view" and the combo shows
    // "#frm-main_view".
    QTest::newRow("frame") << 1 << "frm-main_view" << "#frm-main_view";
    // A frame that the combo does not list falls back to the entry for the opening value.
    QTest::newRow("frame gone, new window") << 1 << "frm-gone" << "New window";
    // The frame counts only together with opening 1. Here it is listed, yet opening 0 wins and
    // "Current window" is shown.
    QTest::newRow("frame gone, current window") << 0 << "frm-main_view" << "Current window";
}

void TestVrenkLinkWidget::targets()
{
    QFETCH(int, opening);
    QFETCH(QString, frame);
    QFETCH(QString, shown);
    makeWidget(0x6F);
    auto *target = child<QComboBox>("cb_link_target");
    widget->setValue(makeLink(4, QStringLiteral("notes.txt"), 1));
    // Moves the combo to its last entry without activated(), so the link shown next has to bring
    // the right entry itself and cannot pass by leaving the combo as it was.
    target->setCurrentIndex(target->count() - 1);
    widget->setValue(makeLink(1, QStringLiteral("Home.wpml"), opening, frame));
    QCOMPARE(itemTexts(target),
             (QStringList{QStringLiteral("New window"), QStringLiteral("Current window"), QStringLiteral("#frm-main_view")}));
    QCOMPARE(target->currentText(), shown);
    QVERIFY(!target->isHidden());
}

void TestVrenkLinkWidget::targetChoices()
{
    makeWidget(0x6F);
    widget->setValue(makeLink(2, QStringLiteral("http://a.example.org"), 0));
    published.clear();
    // Picking a frame sets two fields at once: opening becomes 1 and the frame name is stored
    // without "#". Both plain entries then have to clear the frame name again, or the old frame
    // would remain in the link.
    choose("cb_link_target", QStringLiteral("#frm-main_view"));
    QCOMPARE(published.links.last().opening(), 1);
    QCOMPARE(published.links.last().frameTarget(), QStringLiteral("frm-main_view"));
    choose("cb_link_target", QStringLiteral("Current window"));
    QCOMPARE(published.links.last().opening(), 0);
    QCOMPARE(published.links.last().frameTarget(), QString());
    choose("cb_link_target", QStringLiteral("New window"));
    QCOMPARE(published.links.last().opening(), 1);
    QCOMPARE(published.links.last().frameTarget(), QString());
    // Three choices, three publications: a choice must not publish twice.
    QCOMPARE(published.links.size(), 3);
    QVERIFY(published.wellFormed());

    // Without the destination bit there is no target to choose.
    widget->setAllowedLinkTypes(0x4F);
    widget->setValue(makeLink(2, QStringLiteral("http://a.example.org"), 0));
    QVERIFY(child<QWidget>("gb_link_destination")->isHidden());
}

void TestVrenkLinkWidget::anchors()
{
    makeWidget(0x6F);
    auto *anchors = child<QComboBox>("cb_link_target_location");
    HyperLink link = makeLink(1, QStringLiteral("Home.wpml"), 0);
    link.setAnchor(QStringLiteral("x"));
    widget->setValue(link);
    // The anchor takes its place between the fixed entries "Top" and "Bottom", so "Bottom" stays
    // last.
    QCOMPARE(itemTexts(anchors), (QStringList{QStringLiteral("..."), QStringLiteral("Top"), QStringLiteral("#x"),
                                              QStringLiteral("Bottom")}));
    QCOMPARE(anchors->currentText(), QStringLiteral("#x"));
    QVERIFY(!anchors->isHidden());
    choose("cb_link_target_location", QStringLiteral("Bottom"));
    // The stored value is the lower-case "bottom", not the text shown. The page address must
    // survive the change of anchor.
    QCOMPARE(published.links.last().anchor(), QStringLiteral("bottom"));
    QCOMPARE(published.links.last().url(), QStringLiteral("Home.wpml"));

    // A page the project does not have, and a link without an anchor, leave just the three fixed
    // entries; "#x" from the link before must be gone.
    widget->setValue(makeLink(1, QStringLiteral("Missing.wpml"), 0));
    QCOMPARE(itemTexts(anchors), (QStringList{QStringLiteral("..."), QStringLiteral("Top"), QStringLiteral("Bottom")}));
}

void TestVrenkLinkWidget::switchingBackRestoresTheWebLink()
{
    makeWidget(0x6F);
    widget->setValue(HyperLink());
    choose("cb_type_link", QStringLiteral("WWW link"));
    auto *edit = child<QLineEdit>("edit_internet_url");
    // Typing replaces the selection. Without it the keys would be added to the address the web
    // kind starts with.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("http://site.example.org"));
    // Gives the web link an opening of 0 as well, so the way back through the e-mail kind below
    // has two values to restore, not just the address.
    choose("cb_link_target", QStringLiteral("Current window"));
    QCOMPARE(published.links.last().url(), QStringLiteral("http://site.example.org"));

    choose("cb_type_link", QStringLiteral("email link"));
    QCOMPARE(widget->value().type(), 5);
    choose("cb_type_link", QStringLiteral("WWW link"));
    QCOMPARE(widget->value().url(), QStringLiteral("http://site.example.org"));
    QCOMPARE(widget->value().opening(), 0);
    QCOMPARE(child<QComboBox>("cb_link_target")->currentText(), QStringLiteral("Current window"));
    QCOMPARE(edit->text(), QStringLiteral("http://site.example.org"));

    // Showing another address publishes it; showing the same one does not.
    published.clear();
    widget->setValue(makeLink(2, QStringLiteral("http://other.example.org"), 1));
    QCOMPARE(published.links.size(), 1);
    QCOMPARE(published.links.last().url(), QStringLiteral("http://other.example.org"));
    // Only the opening differs, 0 instead of 1. That is not enough to publish, so the count stays
    // at one.
    widget->setValue(makeLink(2, QStringLiteral("http://other.example.org"), 0));
    QCOMPARE(published.links.size(), 1);
    QVERIFY(published.wellFormed());
}

void TestVrenkLinkWidget::xmlValues()
{
    makeWidget(0x6F);
    const HyperLink mail = makeLink(5, QStringLiteral("a@example.org"));
    // The root name must be "dump" for the text to be read back; the other name used further down
    // is not accepted.
    widget->setXmlValue(HyperLink(mail).toString(QStringLiteral("dump"), true));
    QCOMPARE(widget->value().url(), QStringLiteral("a@example.org"));
    QCOMPARE(currentPage(), child<QWidget>("page_email_link"));
    published.clear();

    // An empty text is ignored rather than read as an empty link: the e-mail address stays.
    widget->setXmlValue(QString());
    QCOMPARE(widget->value().url(), QStringLiteral("a@example.org"));
    QVERIFY(published.links.isEmpty());

    // An address cleared away is never published.
    widget->setXmlValue(makeLink(5).toString(QStringLiteral("dump"), true));
    QCOMPARE(child<QLineEdit>("edit_email")->text(), QString());
    QVERIFY(published.links.isEmpty());

    // Text that breaks off cannot be parsed and resets the widget to type 0, unlike the empty text
    // above.
    widget->setXmlValue(QStringLiteral("<dump><type val="));
    QCOMPARE(widget->value().type(), 0);
    QCOMPARE(currentPage(), child<QWidget>("page_no_link"));
    // Well-formed, but with another root name. The changed address makes it differ from the link
    // shown earlier, and the type must still remain 0.
    widget->setXmlValue(HyperLink(mail).toString(QStringLiteral("other"), true).replace(QLatin1String("a@"), QLatin1String("b@")));
    QCOMPARE(widget->value().type(), 0);

    // A type no kind stands for is shown as it is, and published without being remembered.
    auto *kinds = child<QComboBox>("cb_type_link");
    const QString before = kinds->currentText();
    widget->setXmlValue(makeLink(12, QStringLiteral("odd")).toString(QStringLiteral("dump"), true));
    QCOMPARE(widget->value().type(), 12);
    // A type without a page of its own falls back to the "no link" page, while the combo of kinds
    // keeps the entry it had.
    QCOMPARE(currentPage(), child<QWidget>("page_no_link"));
    QCOMPARE(kinds->currentText(), before);
    choose("cb_link_target", QStringLiteral("New window"));
    QCOMPARE(published.links.last().type(), 12);
    QVERIFY(published.wellFormed());
}

void TestVrenkLinkWidget::addingAFile()
{
    QWidget host;
    // Declared after the host, so it is destroyed before it.
    WysiwygInspector inspector(&host, nullptr);
    makeWidget(0x6F, true, &inspector);
    choose("cb_type_link", QStringLiteral("Internal file link"));
    published.clear();

    int mode = 0;
    QWidget *dialogParent = nullptr;
    // Must exist before the click, since the handler runs while the click is still being
    // processed. It returns an int, so the check macros, which return without a value, cannot be
    // used inside; what it sees is stored and compared afterwards.
    ModalAnswers answers([&](QDialog *dialog) {
        auto *resources = qobject_cast<ResourcesManagerDialog *>(dialog);
        if (!resources)
            return int(QDialog::Rejected);
        mode = resources->getMode();
        dialogParent = resources->parentWidget();
        auto *tree = resources->findChild<QTreeWidget *>(QStringLiteral("treeWidget_files"));
        // The recursive flag also finds the file inside folders. If it is not there the dialog is
        // rejected, so the comparisons below fail instead of the handler using a null item.
        const QList<QTreeWidgetItem *> found = tree->findItems(QStringLiteral("notes.txt"), Qt::MatchExactly | Qt::MatchRecursive);
        if (found.isEmpty())
            return int(QDialog::Rejected);
        // The entry has to be current before doAccept() is called, as it is the choice being
        // accepted.
        tree->setCurrentItem(found.first());
        resources->doAccept();
        return int(QDialog::Accepted);
    });
    auto *add = child<StylizedButton>("add_button");
    QTest::mouseClick(add, Qt::LeftButton, {}, add->rect().center());
    QCOMPARE(mode, 2);
    // With an inspector given, the dialog is opened on the inspector's host and not on the link
    // widget.
    QCOMPARE(dialogParent, &host);
    QCOMPARE(widget->value().type(), 4);
    QCOMPARE(widget->value().url(), QStringLiteral("notes.txt"));
    QVERIFY(!published.links.isEmpty());
    QCOMPARE(published.links.last().url(), QStringLiteral("notes.txt"));
    // A file link picked without touching the target opens in a new window.
    QCOMPARE(published.links.last().opening(), 1);
    QVERIFY(published.wellFormed());
    QCOMPARE(child<ResourcesFilesTreeView>("files_view")->currentItem()->text(0), QStringLiteral("notes.txt"));
}

void TestVrenkLinkWidget::cancellingTheFileChooser()
{
    makeWidget(0x6F);
    ModalAnswers answers(rejectEveryDialog);
    auto *add = child<StylizedButton>("add_button");

    // An incomplete file link stays unpublished.
    choose("cb_type_link", QStringLiteral("Internal file link"));
    published.clear();
    QTest::mouseClick(add, Qt::LeftButton, {}, add->rect().center());
    QCOMPARE(widget->value().type(), 4);
    QVERIFY(published.links.isEmpty());

    // A complete link is shown and published again.
    widget->setValue(makeLink(2, QStringLiteral("http://a.example.org"), 1));
    published.clear();
    // Calls the slot by name, which works because it is known to the meta-object system. The
    // widget lives in this thread, so the call is finished before the next line. The recorder was
    // cleared after setValue(), so the one publication counted comes from this call.
    QMetaObject::invokeMethod(widget, "onAddResourceFiles");
    QCOMPARE(widget->value().type(), 2);
    QCOMPARE(published.links.size(), 1);
    QCOMPARE(published.links.last().url(), QStringLiteral("http://a.example.org"));
}

void TestVrenkLinkWidget::trees()
{
    makeWidget(0x6F);
    auto *files = child<ResourcesFilesTreeView>("files_view");
    auto *pages = child<ResourcesPagesTreeView>("page_view");
    // The comparison is exact, so a page listed among the files, or a file among the pages, would
    // fail here.
    QCOMPARE(keysOf(files), QStringList{QStringLiteral("notes.txt")});
    QCOMPARE(keysOf(pages), (QStringList{QStringLiteral("Contact.wpml"), QStringLiteral("Home.wpml")}));
    QVERIFY(!pages->dragEnabled());
    QCOMPARE(pages->dragDropMode(), QAbstractItemView::NoDragDrop);
    QVERIFY(!files->isRemovalAllowed());
    QVERIFY(files->dragEnabled());

    choose("cb_type_link", QStringLiteral("Internal file link"));
    QSignalSpy doubleClicks(widget, &VrenkLinkWidget::sig_keyDoubleClic);
    VirtualTreeViewItem *notes = files->findItem(QStringLiteral("notes.txt"));
    QVERIFY(notes);
    // Taken after the file kind is chosen, when the tree's page is on show and its items have a
    // place.
    const QPoint centre = files->visualItemRect(notes).center();
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, centre);
    QCOMPARE(published.links.last().url(), QStringLiteral("notes.txt"));
    // The single click before it must not count as a double click, hence exactly one signal.
    QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, centre);
    QCOMPARE(doubleClicks.count(), 1);

    QWidget host;
    WysiwygInspector inspector(&host, nullptr);
    // Files can be dragged only while no inspector is set. The switch works both ways on the same
    // widget, without building it again.
    widget->setInspector(&inspector);
    QVERIFY(!files->dragEnabled());
    widget->setInspector(nullptr);
    QVERIFY(files->dragEnabled());
}

// The class is declared in a source file and uses Q_OBJECT, so its moc file has to be included
// after it.
QV_TEST_MAIN(TestVrenkLinkWidget)
#include "tst_VrenkLinkWidget.moc"
