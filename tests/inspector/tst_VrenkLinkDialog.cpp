/*
 * Runs the link dialog the way its callers do and compares the link that comes back with the one
 * that went in. Most user actions pass through edit(), which opens the dialog modally, lets a
 * callback play the user and collects the links signalled meanwhile in a list shared by the test
 * methods. The site is opened once for the whole run, so a test that changes it has to undo that
 * or leave it to cleanup(). Links are compared as lists of six strings, so a mismatch in one field
 * fails the whole comparison.
 */
#include "components/common/VrenkLinkWidget.h"
#include "inspector/VrenkLinkDialog.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "references/VirtualFolderNode.h"
#include "resources/ResourcesFilesTreeView.h"
#include "resources/ResourcesPagesTreeView.h"
#include "util/FileSystemUtil.h"
#include "widgets/ModalRunner.h"
#include "support/LinkTargetSite.h"
#include "support/ModalAnswers.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

namespace {


// Anchor, target language and frame target keep the defaults of HyperLink, so a link made here is
// only partly filled.
HyperLink makeLink(int type, const QString &url, int opening = 0)
{
    HyperLink link;
    link.setLinkType(type);
    link.setUrl(url);
    link.setOpening(opening);
    return link;
}

QStringList itemTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}

// The six fields a caller gets back.
QStringList fields(const HyperLink &link)
{
    // The order is fixed, because the expected lists are written by hand: type, URL, opening,
    // anchor, language, frame target.
    return {QString::number(link.type()), link.url(), QString::number(link.opening()), link.anchor(),
            link.targetLanguageFor(nullptr), link.frameTarget()};
}

// Ends the run when nothing matches, so callers may use the result without a null check. QVERIFY
// is no choice here, as its bare return does not fit a function with a return value.
template<class T>
T *child(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// The user picks an entry of a combo, as its popup would report it.
void choose(QObject *parent, const char *comboName, int index)
{
    auto *combo = child<QComboBox>(parent, comboName);
    combo->setCurrentIndex(index);
    // setCurrentIndex() alone does not emit activated(), which Qt keeps for choices made by the
    // user, so the signal is sent by hand after the index is in place.
    emit combo->activated(index);
}

void choose(QObject *parent, const char *comboName, const QString &text)
{
    // findText() matches the whole text with its case by default, so the caller must give the
    // entry exactly as displayed. A missing entry stops the run instead of choosing index -1.
    const int index = child<QComboBox>(parent, comboName)->findText(text);
    if (index < 0)
        qFatal("no entry %s", qPrintable(text));
    choose(parent, comboName, index);
}

void doubleClickKey(VirtualTreeView *tree, QTreeWidgetItem *item)
{
    const QPoint centre = tree->visualItemRect(item).center();
    // A real double click begins with an ordinary click, so one is sent first; the page case in
    // doubleClicks() relies on the link this click reports. visualItemRect() answers in viewport
    // coordinates, hence the viewport as receiver.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, centre);
}

} // namespace

class TestVrenkLinkDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void frame();
    void closing_data();
    void closing();
    void doubleClicks();
    void offeredKinds_data();
    void offeredKinds();

private:
    using Answer = std::function<void(VrenkLinkDialog *)>;
    // Runs the dialog as its callers do, the answer playing the user; the caller's link
    // takes the dialog's value only after an accepted run.
    int edit(HyperLink &link, int mask, const Answer &answer);

    // Declared before the project so that it is destroyed after it: members go in reverse order,
    // and the site's files must outlast the object opened from them.
    QTemporaryDir folder;
    std::unique_ptr<WebProject> project;
    // Every link signalled by the widget during edit(), oldest first. A test that calls edit()
    // more than once has to clear it between runs if it wants to tell them apart.
    QList<HyperLink> reported;
};

// A failed check here makes Qt Test skip all the test methods, so they can use the project without
// testing it again.
void TestVrenkLinkDialog::initTestCase()
{
    project = openLinkTargetSite(folder);
    QVERIFY(project);
}

void TestVrenkLinkDialog::cleanupTestCase()
{
    // The global pointer is dropped first, so that it cannot refer to the project while or after
    // that is destroyed.
    WebProject::setCurrentProject(nullptr);
    project.reset();
}

void TestVrenkLinkDialog::cleanup()
{
    reported.clear();
    // offeredKinds() switches languages off for one row. Restoring them here works even if that
    // row fails halfway, since Qt Test calls cleanup() after each row whatever its outcome.
    project->multilanguage().setMultilanguage(true);
}

// Returns the dialog's result code, or a negative number when no answer closed it: -1 if the
// window never appeared, -2 if the callback left it open. Neither equals Accepted, so the caller's
// link stays as it was in both cases.
int TestVrenkLinkDialog::edit(HyperLink &link, int mask, const Answer &answer)
{
    ModalAnswers answers([&](QDialog *dialog) {
        // Any other dialog that turns up during the run is rejected at once, so it cannot block
        // the test.
        auto *linkDialog = qobject_cast<VrenkLinkDialog *>(dialog);
        if (!linkDialog)
            return int(QDialog::Rejected);
        // Connected before the answer runs but after the dialog is built, so links signalled
        // during construction are not recorded. The dialog is the context object, which ends the
        // connection with it.
        connect(child<VrenkLinkWidget>(linkDialog, "link_widget"), &VrenkLinkWidget::valueChanged, linkDialog,
                [this](const HyperLink &l) { reported.append(l); });
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog))
            return -1;
        // Runs to its end before the next check. Accepting or rejecting hides a QDialog
        // immediately, so visibility afterwards tells a closed dialog from one that is still
        // waiting.
        answer(linkDialog);
        // Still open: the user gives up.
        if (dialog->isVisible())
            return -2;
        return dialog->result();
    });
    VrenkLinkDialog dialog(nullptr, link, mask, false);
    const int result = ModalRunner::exec(&dialog);
    if (result == QDialog::Accepted)
        link = dialog.getValue();
    return result;
}

void TestVrenkLinkDialog::frame()
{
    VrenkLinkDialog dialog(nullptr, makeLink(1, QStringLiteral("Home.wpml")), 0x6F, false);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit hyperlink"));
    QCOMPARE(dialog.objectName(), QStringLiteral("VrenkLinkDialogClass"));
    QCOMPARE(dialog.size(), QSize(286, 434));
    // CustomizeWindowHint switches off the default title bar hints, so the title has to be asked
    // for separately. Without a close button the user is left with OK, Cancel and Escape, the
    // three ways out that closing() tries.
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowSystemMenuHint));

    auto *layout = qobject_cast<QVBoxLayout *>(dialog.layout());
    QVERIFY(layout);
    QCOMPARE(layout->spacing(), 20);
    QCOMPARE(layout->contentsMargins(), QMargins(6, 12, 6, 12));
    QCOMPARE(layout->itemAt(0)->widget(), child<VrenkLinkWidget>(&dialog, "link_widget"));
    auto *buttons = child<QDialogButtonBox>(&dialog, "buttonBox");
    QCOMPARE(layout->itemAt(1)->widget(), buttons);
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    // The caller's link is on show, and files may be dragged out unless the caller forbids it.
    QCOMPARE(fields(dialog.getValue()), fields(makeLink(1, QStringLiteral("Home.wpml"))));
    // Tree items are no QObjects, so dynamic_cast does the check. It also turns a missing current
    // item into null, which then fails the test instead of crashing it.
    auto *shown = dynamic_cast<VirtualTreeViewItem *>(child<ResourcesPagesTreeView>(&dialog, "page_view")->currentItem());
    QVERIFY(shown);
    QCOMPARE(shown->key(), QStringLiteral("Home.wpml"));
    QVERIFY(child<ResourcesFilesTreeView>(&dialog, "files_view")->dragEnabled());
    VrenkLinkDialog noDrag(nullptr, HyperLink(), 0x6F, true);
    QVERIFY(!child<ResourcesFilesTreeView>(&noDrag, "files_view")->dragEnabled());
}

void TestVrenkLinkDialog::closing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    // The casts are needed because a value streamed into a row must have exactly the type of its
    // column, here int and not the dialog's enum.
    QTest::newRow("OK") << "ok" << int(QDialog::Accepted);
    QTest::newRow("Cancel") << "cancel" << int(QDialog::Rejected);
    QTest::newRow("Escape") << "escape" << int(QDialog::Rejected);
}

void TestVrenkLinkDialog::closing()
{
    QFETCH(QString, how);
    QFETCH(int, result);
    // Differs from the expected link in type and URL, so a rejected run that leaked the edits into
    // the caller's link would show.
    const HyperLink original = makeLink(2, QStringLiteral("http://start.example.org"), 1);
    HyperLink link = original;
    const int got = edit(link, 0x6F, [&](VrenkLinkDialog *dialog) {
        // Several edits that together fill every field of a page link.
        choose(dialog, "cb_type_link", QStringLiteral("email link"));
        choose(dialog, "cb_type_link", QStringLiteral("Internal page link"));
        auto *pages = child<ResourcesPagesTreeView>(dialog, "page_view");
        QTest::mouseClick(pages->viewport(), Qt::LeftButton, {},
                          pages->visualItemRect(pages->findItem(QStringLiteral("Home.wpml"))).center());
        // The entries carry a leading hash that the link does not keep: "#x" ends as the anchor
        // "x", and "#frm-main_view" as the frame target "frm-main_view".
        choose(dialog, "cb_link_target_location", QStringLiteral("#x"));
        choose(dialog, "cb_link_target", QStringLiteral("#frm-main_view"));
        auto *languages = child<QComboBox>(dialog, "LangContext");
        // Looked up by the code stored with the entry, so the test does not depend on how the
        // language name is displayed.
        choose(dialog, "LangContext", languages->findData(QStringLiteral("de")));

        if (how == QLatin1String("ok")) {
            QTest::mouseClick(child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
        } else if (how == QLatin1String("cancel")) {
            QTest::mouseClick(child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Cancel),
                              Qt::LeftButton);
        } else {
            // A key press goes to the widget with the focus and climbs to the dialog if nobody
            // takes it. The dialog itself is the receiver when nothing has the focus.
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : dialog, Qt::Key_Escape);
        }
    });
    QCOMPARE(got, result);
    // Six choices come before the closing. Only the last report is compared, so the links in
    // between may be incomplete. It must hold all edits even when the dialog is then cancelled,
    // because the widget reports them before the user decides.
    QVERIFY(reported.size() >= 5);
    const QStringList expected{QStringLiteral("1"), QStringLiteral("Home.wpml"), QStringLiteral("1"),
                               QStringLiteral("x"), QStringLiteral("de"), QStringLiteral("frm-main_view")};
    QCOMPARE(fields(reported.last()), expected);
    QCOMPARE(fields(link), result == QDialog::Accepted ? expected : fields(original));
}

void TestVrenkLinkDialog::doubleClicks()
{
    // A folder is no destination: the dialog stays open.
    auto *folderNode = new VirtualFolderNode(project->pagesDirectory(), QStringLiteral("Folder"), QString(), true, 0);
    HyperLink link = makeLink(1, QStringLiteral("Home.wpml"));
    int got = edit(link, 0x6F, [](VrenkLinkDialog *dialog) {
        auto *pages = child<ResourcesPagesTreeView>(dialog, "page_view");
        QTreeWidgetItem *folderItem = nullptr;
        for (int i = 0; i < pages->topLevelItemCount(); ++i) {
            // If there were several folders at the top level, the last one would be used.
            if (static_cast<VirtualTreeViewItem *>(pages->topLevelItem(i))->isFolder())
                folderItem = pages->topLevelItem(i);
        }
        // Inside a callback QVERIFY leaves only the callback. The dialog then stays open and
        // edit() returns -2, the very value expected below, but the failure is already on record
        // and the test still fails.
        QVERIFY(folderItem);
        doubleClickKey(pages, folderItem);
    });
    // Removed before the comparisons, because a failing QCOMPARE returns at once and would leave
    // the folder in the project that the later tests share.
    folderNode->detach();
    delete folderNode;
    QCOMPARE(got, -2);
    QCOMPARE(link.url(), QStringLiteral("Home.wpml"));

    // A page confirms at once with the link the click on it reported.
    got = edit(link, 0x6F, [](VrenkLinkDialog *dialog) {
        auto *pages = child<ResourcesPagesTreeView>(dialog, "page_view");
        doubleClickKey(pages, pages->findItem(QStringLiteral("Contact.wpml")));
    });
    QCOMPARE(got, int(QDialog::Accepted));
    QVERIFY(!reported.isEmpty());
    QCOMPARE(reported.last().url(), QStringLiteral("Contact.wpml"));
    QCOMPARE(fields(link), fields(reported.last()));

    // So does a file.
    reported.clear();
    // Starts with no URL and opening 1. Choosing the file fills in "notes.txt" and has to leave
    // the opening at 1, while the last three fields stay empty.
    link = makeLink(4, QString(), 1);
    got = edit(link, 0x6F, [](VrenkLinkDialog *dialog) {
        auto *files = child<ResourcesFilesTreeView>(dialog, "files_view");
        doubleClickKey(files, files->findItem(QStringLiteral("notes.txt")));
    });
    QCOMPARE(got, int(QDialog::Accepted));
    QCOMPARE(fields(link), (QStringList{QStringLiteral("4"), QStringLiteral("notes.txt"), QStringLiteral("1"),
                                        QString(), QString(), QString()}));
}

void TestVrenkLinkDialog::offeredKinds_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("multilingual");
    QTest::addColumn<QStringList>("kinds");
    const QString none = QStringLiteral("No link");
    const QStringList common{QStringLiteral("Internal page link"), QStringLiteral("Internal file link"),
                             QStringLiteral("WWW link"), QStringLiteral("email link")};
    const QString language = QStringLiteral("Switch language link");
    QTest::newRow("without No link") << 0x3F << true << common;
    QTest::newRow("language switch, languages") << 0x6F << true << (QStringList{none} + common + QStringList{language});
    // Same mask as the row above. Only the project's language setting differs, and it alone takes
    // the last entry away.
    QTest::newRow("language switch, one language") << 0x6F << false << (QStringList{none} + common);
    QTest::newRow("shop cart") << 0xA5 << true
                               << QStringList{none, QStringLiteral("Internal page link"),
                                              QStringLiteral("Internal file link"), QStringLiteral("Link to the shopping cart")};
}

void TestVrenkLinkDialog::offeredKinds()
{
    QFETCH(int, mask);
    QFETCH(bool, multilingual);
    QFETCH(QStringList, kinds);
    // Set before the dialog is built, since the dialog must offer its kinds according to the
    // setting it finds then.
    project->multilanguage().setMultilanguage(multilingual);
    VrenkLinkDialog dialog(nullptr, makeLink(1, QStringLiteral("Contact.wpml")), mask, false);
    auto *types = child<QComboBox>(&dialog, "cb_type_link");
    QCOMPARE(itemTexts(types), kinds);
    // Compared by text because the position varies: "Internal page link" is entry 0 in the row
    // without "No link" and entry 1 in the others.
    QCOMPARE(types->currentText(), QStringLiteral("Internal page link"));
    QCOMPARE(child<VrenkLinkWidget>(&dialog, "link_widget")->getAllowedLinkTypes(), mask);
}

QV_TEST_MAIN(TestVrenkLinkDialog)
#include "tst_VrenkLinkDialog.moc"
