/*
 * Checks what happens when a page or template that other elements refer to is removed from its
 * tree. init() opens a sample site extended by addTemplates(), gives it template, footer and link
 * references, and saves them so that files on disk can be compared. Removal starts with
 * removeElements() on a tree; a ModalAnswers callback then reads the viewer that lists the users
 * and answers it. Yes must clear the references and delete the element, any refusal must leave the
 * files as they were, and an element without users must go without the viewer. The last tests
 * build the viewer directly.
 */
#include "model/WebPageData.h"
#include "properties/ReferenceViewerControl.h"
#include "references/PageReference.h"
#include "support/ModalAnswers.h"
#include "support/PagePanel.h"
#include "support/SavedComponent.h"
#include "ui_ReferenceViewerControl.h"
#include "values/HyperLink.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Besides the panel's site: pages "b" and "Unfinished" use the template "Model", "A" links to "b"
// through an image, "Home" has the template "Footer" as footer page, and the template "Unused",
// which no page uses, links to the template "Linked".
void addTemplates(const QString &site)
{
    // PagePanel::open() receives this function as a callback and supplies the site's folder.
    const QString folder = site + QStringLiteral("/web_pages/");
    for (const QString &name : {QStringLiteral("6.wtml"), QStringLiteral("7.wtml"), QStringLiteral("8.wtml")})
        QFile::copy(folder + QStringLiteral("Model.wtml"), folder + name);
    // This file maps file names to visible names. Copying the .wtml files alone would not give the
    // new templates the names by which the tests find them.
    QFile records(folder + QStringLiteral("$virtual_dir_vdir_templates.xml"));
    records.open(QIODevice::ReadOnly);
    QString text = QString::fromUtf8(records.readAll());
    records.close();
    QString added;
    const QList<QPair<QString, QString>> names{{QStringLiteral("6.wtml"), QStringLiteral("Footer")},
                                               {QStringLiteral("7.wtml"), QStringLiteral("Linked")},
                                               {QStringLiteral("8.wtml"), QStringLiteral("Unused")}};
    for (const auto &name : names)
        added += QStringLiteral("    <OBJECT>\n      <name val=\"%1\"/>\n      <v_name val=\"%2\"/>\n    </OBJECT>\n")
                     .arg(name.first, name.second);
    // The match includes the two leading spaces: with another indentation nothing would be
    // inserted, and no error would show.
    text.replace(QStringLiteral("  </virtual_files>"), added + QStringLiteral("  </virtual_files>"));
    // Truncating makes the new text replace the old instead of overwriting its beginning.
    records.open(QIODevice::WriteOnly | QIODevice::Truncate);
    records.write(text.toUtf8());
}

// Builds an image component from saved XML whose link names the target, and appends it to the
// page. release() gives up the smart pointer, so the component list takes over the raw one. The
// change stays in memory until the page is saved.
void addPageLink(WebPageData *page, const QString &target)
{
    page->components().append(
        savedComponent(QStringLiteral("VrenkDataImage"),
                       QStringLiteral("<link>") + savedValue(QStringLiteral("url"), target)
                           + QStringLiteral(R"(<type val="1"/></link>)"))
            .release());
}

// Returns null when the page has no image, which is how users that refer by template or footer
// skip the link check. The component still belongs to the page.
XmlMapping *firstImage(WebPageData *page)
{
    for (XmlMapping *component : page->components()) {
        if (component->className() == QLatin1String("VrenkDataImage"))
            return component;
    }
    return nullptr;
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the viewer showed when it ran.
struct Shown
{
    QString title;
    QString question;
    QStringList captions;
    QStringList keys;
    QSize cellSize;
    // Expected to stay false: the viewer must not preselect a user.
    bool anyCurrent = false;
};

} // namespace

class TestReferenceViewerControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void yesClearsEveryUserThenRemoves_data();
    void yesClearsEveryUserThenRemoves();
    void refusingChangesNothing_data();
    void refusingChangesNothing();
    void unusedPageGoesWithoutTheViewer();
    void titleOfAnElementWithoutRecord_data();
    void titleOfAnElementWithoutRecord();
    void elementAmongItsOwnUsers();

private:
    // Callers append a file name directly, so the path has to end with a separator.
    QString pagesPath() const { return panel->project()->projectContext().pagesPath(); }
    ResourcesPagesTreeView *tree(bool templates) const { return templates ? panel->templates() : panel->pages(); }

    std::unique_ptr<PagePanel> panel;
    // Filled from inside the answer callback, because the viewer can only be read while it runs.
    QList<Shown> shown;
};

void TestReferenceViewerControl::initTestCase()
{
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR)));
}

void TestReferenceViewerControl::init()
{
    panel = std::make_unique<PagePanel>();
    QVERIFY(panel->open(QSize(260, 760), addTemplates));
    WebProject *project = panel->project();
    WebPageData *b = project->getPage(QStringLiteral("1.wpml"));
    WebPageData *a = project->getPage(QStringLiteral("2.wpml"));
    WebPageData *unfinished = project->getPage(QStringLiteral("3.wpml"));
    WebPageData *home = project->getPage(QStringLiteral("Home.wpml"));
    WebPageData *unused = project->getPage(QStringLiteral("8.wtml"));
    // Checked together before the pointers are used below.
    QVERIFY(b && a && unfinished && home && unused);
    b->background().setTemplateName(QStringLiteral("Model.wtml"));
    unfinished->background().setTemplateName(QStringLiteral("Model.wtml"));
    // Each of these pages gets a single kind of reference, so each row of the removal test
    // exercises one way of clearing it.
    home->background().setPageFooter(QStringLiteral("6.wtml"));
    addPageLink(a, QStringLiteral("1.wpml"));
    addPageLink(unused, QStringLiteral("7.wtml"));
    // The tests compare file contents, so the references must be on disk before anything is
    // removed.
    for (WebPageData *page : {b, a, unfinished, home, unused})
        QVERIFY(page->save());
    // The panel fills its trees when the site is loaded.
    project->emitProjectLoaded();
    // The test object outlives each test, unlike the panel, so old entries would upset the count
    // of viewers.
    shown.clear();
}

void TestReferenceViewerControl::cleanup()
{
    panel.reset();
}

void TestReferenceViewerControl::yesClearsEveryUserThenRemoves_data()
{
    // "templates" selects both the tree to remove from and the wording of the question.
    QTest::addColumn<bool>("templates");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("users");
    QTest::addColumn<QStringList>("captions");

    QTest::newRow("template of two pages") << true << "Model" << "Model.wtml" << "caption_for_template Model"
                                           << QStringList{"1.wpml", "3.wpml"} << QStringList{"b", "Unfinished"};
    QTest::newRow("page linked by a component") << false << "b" << "1.wpml" << "caption_for_page b"
                                                << QStringList{"2.wpml"} << QStringList{"A"};
    QTest::newRow("footer page") << true << "Footer" << "6.wtml" << "caption_for_template Footer"
                                 << QStringList{"Home.wpml"} << QStringList{"Home"};
    // No page uses "Unused": its link must be cleared all the same.
    QTest::newRow("template linked from an unused template")
        << true << "Linked" << "7.wtml" << "caption_for_template Linked" << QStringList{"8.wtml"}
        << QStringList{"Unused"};
}

void TestReferenceViewerControl::yesClearsEveryUserThenRemoves()
{
    QFETCH(bool, templates);
    QFETCH(QString, element);
    QFETCH(QString, key);
    QFETCH(QString, title);
    QFETCH(QStringList, users);
    QFETCH(QStringList, captions);
    WebProject *project = panel->project();
    // Taken before the removal, to prove later that each user's file was really rewritten.
    QHash<QString, QByteArray> before;
    for (const QString &user : users)
        before.insert(user, fileBytes(pagesPath() + user));

    // Has to be in place before removeElements(), which returns only once the viewer has been
    // answered.
    ModalAnswers answers([this](QDialog *dialog) {
        auto *viewer = qobject_cast<ReferenceViewerControl *>(dialog);
        // Any other dialog gets 0, the value of QDialog::Rejected.
        if (!viewer)
            return 0;
        Shown seen;
        seen.title = viewer->windowTitle();
        seen.question = viewer->form().main_label->text();
        PreviewPagesWidget *strip = viewer->form().page_preview;
        for (int i = 0; i < strip->count(); ++i) {
            auto *item = static_cast<PreviewImageItem *>(strip->item(i));
            seen.captions.append(item->text());
            seen.keys.append(item->key());
        }
        seen.cellSize = strip->previewSize();
        seen.anyCurrent = strip->currentItem() != nullptr;
        shown.append(seen);
        // Pressed after everything has been read, since it ends the viewer; the result is valid
        // straight afterwards.
        viewer->form().buttonBox->button(QDialogButtonBox::Yes)->click();
        return viewer->result();
    });
    QSignalSpy deleted(project, &WebProject::sig_delete_page);
    QSignalSpy opened(project, &WebProject::sig_page_loaded);
    ResourcesPagesTreeView *view = tree(templates);
    view->setCurrentItem(PagePanel::item(view, element));
    view->removeElements();

    // One viewer for the whole removal, not one per user: "Model" has two users and still asks
    // once.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().title, title);
    QCOMPARE(shown.first().question,
             templates ? QStringLiteral("This master is used in your site are you sure you want remove all "
                                        "references to this master ?")
                       : QStringLiteral("This page is used in your site are you sure you want remove all "
                                        "references to this page ?"));
    // The comparison depends on order, so 1.wpml must be listed before 3.wpml.
    QCOMPARE(shown.first().keys, users);
    QCOMPARE(shown.first().captions, captions);
    QCOMPARE(shown.first().cellSize, QSize(120, 120));
    QVERIFY(!shown.first().anyCurrent);

    // Every user no longer names the element, on disk too.
    for (const QString &user : users) {
        const QByteArray bytes = fileBytes(pagesPath() + user);
        // The bytes are read again because a page object could show a cleared reference that was
        // never saved.
        QVERIFY2(bytes != before.value(user), qPrintable(user));
        QVERIFY2(!bytes.contains(key.toUtf8()), qPrintable(user));
        WebPageData *page = project->getPage(user);
        // The same checks fit all rows: a user linked through an image has no template or footer
        // to begin with.
        QVERIFY(page->background().templateName().isEmpty());
        QVERIFY(page->background().pageFooter().isEmpty());
        QVERIFY(!page->getTemplatePage());
        if (XmlMapping *image = firstImage(page)) {
            HyperLink link;
            // The link must still be readable but undefined: clearing empties it and leaves the
            // image in the page.
            QVERIFY(readSavedMember(*image, QStringLiteral("link"), &link));
            QVERIFY(!link.isDefined());
        }
    }
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.first().at(0).toString(), key);
    QVERIFY(!QFile::exists(pagesPath() + key));
    QVERIFY(!PagePanel::item(view, element));
    // The removal also loads a page, and must do so exactly once.
    QCOMPARE(opened.count(), 1);
}

void TestReferenceViewerControl::refusingChangesNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("window closed") << "close";
}

void TestReferenceViewerControl::refusingChangesNothing()
{
    QFETCH(QString, how);
    const QDir folder(pagesPath());
    QHash<QString, QByteArray> before;
    // Covers all files in the folder, not just the users', so a stray change elsewhere is noticed
    // too.
    for (const QString &name : folder.entryList(QDir::Files))
        before.insert(name, fileBytes(folder.filePath(name)));

    ModalAnswers answers([&how](QDialog *dialog) {
        auto *viewer = qobject_cast<ReferenceViewerControl *>(dialog);
        if (!viewer)
            return 0;
        // Escape and close() need a visible dialog: QDialog turns a close event into a rejection
        // only while it is shown.
        viewer->show();
        if (how == QLatin1String("cancel"))
            viewer->form().buttonBox->button(QDialogButtonBox::Cancel)->click();
        else if (how == QLatin1String("escape"))
            QTest::keyClick(viewer, Qt::Key_Escape);
        else
            viewer->close();
        return viewer->result();
    });
    QSignalSpy deleted(panel->project(), &WebProject::sig_delete_page);
    // "Model" is used by pages and "Linked" only by an unused template; refusing must protect
    // both.
    for (const QString &element : {QStringLiteral("Model"), QStringLiteral("Linked")}) {
        panel->templates()->setCurrentItem(PagePanel::item(panel->templates(), element));
        panel->templates()->removeElements();
        QVERIFY(PagePanel::item(panel->templates(), element));
    }
    panel->pages()->setCurrentItem(PagePanel::item(panel->pages(), QStringLiteral("b")));
    panel->pages()->removeElements();
    QVERIFY(PagePanel::item(panel->pages(), QStringLiteral("b")));

    QCOMPARE(deleted.count(), 0);
    const QStringList after = folder.entryList(QDir::Files);
    // Compared as sets because the hash has no order. This catches files added or removed, and the
    // loop below catches changed contents.
    QCOMPARE(QSet<QString>(after.begin(), after.end()), QSet<QString>(before.keyBegin(), before.keyEnd()));
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QVERIFY2(fileBytes(folder.filePath(it.key())) == it.value(), qPrintable(it.key()));
}

void TestReferenceViewerControl::unusedPageGoesWithoutTheViewer()
{
    int viewers = 0;
    ModalAnswers answers([&viewers](QDialog *dialog) {
        if (qobject_cast<ReferenceViewerControl *>(dialog))
            ++viewers;
        // A viewer, if one came up, would be refused, and the deletion checked below would then be
        // missing.
        return 0;
    });
    QSignalSpy deleted(panel->project(), &WebProject::sig_delete_page);
    // "Unfinished" uses the template "Model" but nothing refers to it. Only incoming references
    // call for the viewer.
    panel->pages()->setCurrentItem(PagePanel::item(panel->pages(), QStringLiteral("Unfinished")));
    panel->pages()->removeElements();
    QCOMPARE(viewers, 0);
    QCOMPARE(deleted.count(), 1);
    QVERIFY(!QFile::exists(pagesPath() + QStringLiteral("3.wpml")));
}

void TestReferenceViewerControl::titleOfAnElementWithoutRecord_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("question");
    // Without a record there is no visible name, so the title ends after the caption and its
    // space.
    QTest::newRow("template") << 1 << "nowhere.wtml" << "caption_for_template " << true;
    QTest::newRow("page") << 2 << "nowhere.wpml" << "caption_for_page " << true;
    // The kind is tested bit by bit, 1 for a template and 2 for a page. With 3 both are set and
    // the template wins; with 0 neither title nor question is set.
    QTest::newRow("both bits read as template") << 3 << "Model.wtml" << "caption_for_template Model" << true;
    QTest::newRow("no kind") << 0 << "Model.wtml" << "" << false;
}

void TestReferenceViewerControl::titleOfAnElementWithoutRecord()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(bool, question);
    // Declared before the viewer, which holds its address, so that it is destroyed after it.
    PageReference reference(name);
    ReferenceViewerControl viewer(nullptr, kind, &reference);
    QCOMPARE(viewer.windowTitle(), title);
    QCOMPARE(!viewer.form().main_label->text().isEmpty(), question);
    QCOMPARE(viewer.size(), QSize(524, 372));
}

void TestReferenceViewerControl::elementAmongItsOwnUsers()
{
    WebPageData *linked = panel->project()->getPage(QStringLiteral("7.wtml"));
    // The template now links to itself, besides the link from 8.wtml made in init().
    addPageLink(linked, QStringLiteral("7.wtml"));
    QVERIFY(linked->save());
    PageReference reference(QStringLiteral("7.wtml"));
    ReferenceViewerControl viewer(nullptr, 1, &reference);
    // The element is not filtered out of its own users, so both names and two cells are expected.
    QCOMPARE(viewer.userNames(), (QStringList{QStringLiteral("7.wtml"), QStringLiteral("8.wtml")}));
    QCOMPARE(viewer.form().page_preview->count(), 2);
}

QV_TEST_MAIN(TestReferenceViewerControl)
#include "tst_ReferenceViewerControl.moc"
