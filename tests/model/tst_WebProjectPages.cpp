/*
 * Checks how a web project opens, creates, duplicates, saves and deletes its pages, using real
 * files in a temporary directory. Tests start from the new project made by init() and mostly place
 * their pages with addPage(), which puts a page both in the project's cache and on disk. They then
 * call WebProject and judge it by the names it returns, the signals it sends and the files left
 * behind. Where the project asks a question, a lambda plays the user and writes the answer into
 * the signal's reference argument. In the deletion tests a refused removal returns the page's own
 * name, a completed one returns the name of another page, and a request that matches no page
 * returns an empty string.
 */
#include "app/ApplicationSettings.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "references/VirtualFolderNode.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Qt Test finds the private slots by name. It runs init() before each test function, and again
// before each row of a data table. A slot ending in _data fills the table for the slot of the same
// name without that ending, so the two must be renamed together.
class TestWebProjectPages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void openingThePageOpenAlready();
    void openingAPageThatDoesNotLoad();
    void openingADamagedPage();
    void cancellingTheCloseQuestion();
    void numbersNewPagesPerKind();
    void abandonedNewPageLeavesNoFile();
    void duplicateLosesItsCustomName();
    void deletingRefusesHomeAndLastPage();
    void referencedPagesAreRefused_data();
    void referencedPagesAreRefused();
    void savingATemplateRenewsItsUsers();
    void erasingTheOpenPageFromTheHistory();
    void refusedErasureChangesNothing();
    void unreadablePageCanBeRemoved();
    void removedEntryStaysRemoved_data();
    void removedEntryStaysRemoved();

private:
    WebPageData *addPage(const QString &name, const QString &templateName = QString());
    // Callers append a file name directly, as in pagesPath() + "1.wpml", so the path has to end
    // with a separator.
    QString pagesPath() const { return m_project->projectContext().pagesPath(); }

    // Declared before the project because members are destroyed in reverse order: when the test
    // object goes away, the project is destroyed while its directory still exists.
    std::unique_ptr<QTemporaryDir> m_work;
    std::unique_ptr<WebProject> m_project;
};

// The directory comes first because the project is opened on its path. Replacing the project also
// drops the lambdas that the previous test connected to its signals: their context object is the
// test class itself, which outlives a single test, so only the sender's end removes them.
void TestWebProjectPages::init()
{
    m_work = std::make_unique<QTemporaryDir>();
    m_project = std::make_unique<WebProject>();
    QVERIFY(m_project->open(m_work->path(), true));
    m_project->loadVirtualDirectories(false);
}

// The template name is set before save(), so the file on disk carries it as well as the cached
// object. Changes made later through the returned pointer stay in memory until the caller saves
// again.
WebPageData *TestWebProjectPages::addPage(const QString &name, const QString &templateName)
{
    auto *page = new WebPageData(m_project.get(), name);
    page->background().setTemplateName(templateName);
    m_project->pageCache()->insert(name, page);
    page->save();
    return page;
}

void TestWebProjectPages::openingThePageOpenAlready()
{
    addPage(QStringLiteral("0.wpml"));
    QVERIFY(m_project->openPage(QStringLiteral("0.wpml"), true));
    // The spies are created after the first opening, so they count only what the two refused
    // requests send. Neither the name already open nor an empty name may ask about closing, start
    // a reading or add to the history.
    QSignalSpy asked(m_project.get(), &WebProject::sig_ConfirmationClosingCurrentPage);
    QSignalSpy reading(m_project.get(), &WebProject::sig_reading_page);
    QVERIFY(!m_project->openPage(QStringLiteral("0.wpml"), true));
    QVERIFY(!m_project->openPage(QString(), true));
    QCOMPARE(asked.count() + reading.count(), 0);
    QCOMPARE(m_project->pageHistory().entries().size(), 1);
}

// A failed opening still makes the missing name the current one, which is why the repeated request
// is ignored and the failure count stays at 1. The history does not take the name.
void TestWebProjectPages::openingAPageThatDoesNotLoad()
{
    QSignalSpy failed(m_project.get(), &WebProject::sig_error_reading_page);
    QSignalSpy errors(m_project.get(), &WebProject::sig_error_occured);
    QVERIFY(!m_project->openPage(QStringLiteral("missing.wpml"), true));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("missing.wpml"));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(),
             QStringLiteral("The page missing.wpml could not be opened: its file does not exist."));
    // A second request for the same name does nothing.
    QCOMPARE(m_project->currentPageName(), QStringLiteral("missing.wpml"));
    QVERIFY(!m_project->openPage(QStringLiteral("missing.wpml"), true));
    QCOMPARE(failed.count(), 1);
    QVERIFY(m_project->pageHistory().entries().isEmpty());

    // Asked to be saved on the way out, a page that never read closes: it holds nothing to save.
    addPage(QStringLiteral("0.wpml"));
    // The first argument, whether to go on, is left as the project set it; only the wish to save
    // is switched on. The connection is direct so that the answer is written before the emitting
    // code reads it.
    connect(m_project.get(), &WebProject::sig_ConfirmationClosingCurrentPage, this,
            [](bool &, bool &save) { save = true; }, Qt::DirectConnection);
    QSignalSpy saved(m_project.get(), &WebProject::sig_page_saved);
    QVERIFY(m_project->openPage(QStringLiteral("0.wpml"), true));
    QCOMPARE(m_project->currentPageName(), QStringLiteral("0.wpml"));
    QCOMPARE(saved.count(), 0);
    // Saving the page that never loaded would have created this file.
    QVERIFY(!QFileInfo::exists(pagesPath() + QStringLiteral("missing.wpml")));
}

// A page whose file is cut off is named as the page list names it, and the reason reads as a sentence.
void TestWebProjectPages::openingADamagedPage()
{
    WebPageData *page = addPage(QStringLiteral("7.wpml"));
    // Without this the page would still be in the cache, and opening it need not touch the damaged
    // file.
    m_project->pageCache()->remove(page->fileName());
    QFile file(pagesPath() + QStringLiteral("7.wpml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Half of the file keeps the beginning of the document but loses its end, so the reader meets
    // an error at some definite line and column.
    file.write(whole.left(whole.size() / 2));
    file.close();
    // The node ties the label "About us" to the key "7.wpml". The error message has to find the
    // label through that key.
    m_project->pagesDirectory()->appendChild(
        new VirtualFolderNode(nullptr, QStringLiteral("About us"), QStringLiteral("7.wpml"), false, 0));

    QSignalSpy errors(m_project.get(), &WebProject::sig_error_occured);
    QVERIFY(!m_project->openPage(QStringLiteral("7.wpml"), true));
    QCOMPARE(errors.count(), 1);
    const QString message = errors.at(0).at(0).toString();
    QVERIFY2(message.startsWith(QStringLiteral("The page About us could not be opened: its file is damaged (")),
             qPrintable(message));
    // Neither the raw file name nor a '#' may show up in the text meant for the user.
    QVERIFY2(!message.contains(QLatin1Char('#')) && !message.contains(QLatin1String("7.wpml")), qPrintable(message));
    static const QRegularExpression where(QStringLiteral("\\(line \\d+, column \\d+\\)\\.$"));
    QVERIFY2(where.match(message).hasMatch(), qPrintable(message));
}

// A refusal to close the current page must stop everything that would replace it: opening another
// page, making a new one and duplicating.
void TestWebProjectPages::cancellingTheCloseQuestion()
{
    addPage(QStringLiteral("0.wpml"));
    addPage(QStringLiteral("1.wpml"));
    QVERIFY(m_project->openPage(QStringLiteral("0.wpml"), true));
    connect(m_project.get(), &WebProject::sig_ConfirmationClosingCurrentPage, this,
            [](bool &goOn, bool &) { goOn = false; }, Qt::DirectConnection);
    QSignalSpy loaded(m_project.get(), &WebProject::sig_page_loaded);
    QSignalSpy reading(m_project.get(), &WebProject::sig_reading_page);

    QVERIFY(!m_project->openPage(QStringLiteral("1.wpml"), true));
    QCOMPARE(m_project->currentPageName(), QStringLiteral("0.wpml"));
    // The spy was created after 0.wpml was opened, so this one signal comes from the cancelled
    // request. The project announces the page that stays open again, without reading it, as the
    // zero count of sig_reading_page shows.
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(loaded.at(0).at(0).toString(), QStringLiteral("0.wpml"));
    QCOMPARE(reading.count(), 0);
    QVERIFY(m_project->newPage(false, true).isEmpty());
    QVERIFY(m_project->duplicatePage(QStringLiteral("0.wpml")).isEmpty());
    // With 0.wpml and 1.wpml present, 2.wpml is the name a new page or a copy would have taken.
    QVERIFY(!QFileInfo::exists(pagesPath() + QStringLiteral("2.wpml")));
}

void TestWebProjectPages::numbersNewPagesPerKind()
{
    QSignalSpy created(m_project.get(), &WebProject::sig_create_new_page);
    QSignalSpy added(m_project.get(), &WebProject::sig_new_page);
    // A braced list is evaluated from left to right, so the calls run in the order written and the
    // numbers can be predicted. The first argument selects a template: three pages take 0, 1 and
    // 2, while the template starts again at 0 because its .wtml names are counted apart.
    const QStringList names{m_project->newPage(false, true), m_project->newPage(false, true),
                            m_project->newPage(false, true), m_project->newPage(true, true)};
    QCOMPARE(names, (QStringList{QStringLiteral("0.wpml"), QStringLiteral("1.wpml"), QStringLiteral("2.wpml"),
                                 QStringLiteral("0.wtml")}));
    for (const QString &name : names)
        QVERIFY(QFileInfo(pagesPath() + name).isFile());
    QCOMPARE(added.count(), 4);
    // The second argument of sig_create_new_page is true for an empty new page and false for a
    // copy; duplicateLosesItsCustomName() checks the other case.
    QCOMPARE(created.at(0).at(1).toBool(), true);
    QVERIFY(QFileInfo::exists(m_work->path() + QStringLiteral("/web_project.xml")));
}

// Turning down a page that is being created must undo it completely: no file, no cache entry, no
// sig_new_page, and the earlier page remains current. The name at stake is 1.wpml, the first
// number free beside 0.wpml.
void TestWebProjectPages::abandonedNewPageLeavesNoFile()
{
    addPage(QStringLiteral("0.wpml"));
    QVERIFY(m_project->openPage(QStringLiteral("0.wpml"), true));
    connect(m_project.get(), &WebProject::sig_create_new_page, this,
            [](WebPageData *, bool, bool &accept) { accept = false; }, Qt::DirectConnection);
    QSignalSpy added(m_project.get(), &WebProject::sig_new_page);
    QVERIFY(m_project->newPage(false, true).isEmpty());
    QVERIFY(m_project->duplicatePage(QStringLiteral("0.wpml")).isEmpty());
    QCOMPARE(m_project->currentPageName(), QStringLiteral("0.wpml"));
    QCOMPARE(added.count(), 0);
    QCOMPARE(QDir(pagesPath()).entryList({QStringLiteral("*.wpml")}, QDir::Files),
             QStringList{QStringLiteral("0.wpml")});
    QVERIFY(!m_project->pageCache()->contains(QStringLiteral("1.wpml")));
}

void TestWebProjectPages::duplicateLosesItsCustomName()
{
    WebPageData *source = addPage(QStringLiteral("0.wpml"));
    source->background().custom_page_name = QStringLiteral("contact-us");
    source->background().head_code = QStringLiteral("<meta name=\"kept\">");
    // addPage() saved the page before these two fields were set, so it is saved again to have them
    // on disk too.
    source->save();
    QSignalSpy created(m_project.get(), &WebProject::sig_create_new_page);

    const QString copyName = m_project->duplicatePage(QStringLiteral("0.wpml"));
    QCOMPARE(copyName, QStringLiteral("1.wpml"));
    QCOMPARE(created.at(0).at(1).toBool(), false);
    // A separate object, not placed in the cache, is loaded from the file, so the checks show what
    // was written and not just what the project holds in memory.
    WebPageData reread(m_project.get(), copyName);
    QVERIFY(reread.load(QString()));
    QCOMPARE(reread.fileName(), copyName);
    QCOMPARE(reread.headCode(), QStringLiteral("<meta name=\"kept\">"));
    QVERIFY(reread.customPageName().isEmpty());
    // With no custom name, the HTML name is built from the page's file name: 1.wpml gives the
    // generated prefix followed by "1.html". Had the copy kept "contact-us", both pages would
    // claim the same custom name.
    QCOMPARE(m_project->getPageHtmlFileName(m_project->getPage(copyName), QString()),
             ApplicationSettings::getGeneratedFilePrefix() + QStringLiteral("1.html"));
    QCOMPARE(m_project->getPage(QStringLiteral("0.wpml"))->customPageName(), QStringLiteral("contact-us"));
}

void TestWebProjectPages::deletingRefusesHomeAndLastPage()
{
    addPage(QStringLiteral("0.wpml"));
    m_project->projectContext().setHomePage(QStringLiteral("0.wpml"));
    QCOMPARE(m_project->deletePage(QStringLiteral("0.wpml"), true), QStringLiteral("0.wpml"));

    // With no home page set, the refusal can only come from the other rule: 0.wpml is the last
    // page of the site.
    m_project->projectContext().setHomePage(QString());
    QCOMPARE(m_project->deletePage(QStringLiteral("0.wpml"), true), QStringLiteral("0.wpml"));
    QVERIFY(QFileInfo::exists(pagesPath() + QStringLiteral("0.wpml")));

    m_project->projectContext().setHomePage(QStringLiteral("0.wpml"));
    addPage(QStringLiteral("1.wpml"));
    QSignalSpy deleted(m_project.get(), &WebProject::sig_delete_page);
    QCOMPARE(m_project->deletePage(QStringLiteral("1.wpml"), true), QStringLiteral("0.wpml"));
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.at(0).at(0).toString(), QStringLiteral("1.wpml"));
    // The signal carries the deleted name first, then the name that deletePage() returns.
    QCOMPARE(deleted.at(0).at(1).toString(), QStringLiteral("0.wpml"));
    QVERIFY(!QFileInfo::exists(pagesPath() + QStringLiteral("1.wpml")));
    QVERIFY(!m_project->pageCache()->contains(QStringLiteral("1.wpml")));
    QVERIFY(m_project->deletePage(QStringLiteral("gone.wpml"), true).isEmpty());
    QVERIFY(m_project->deletePage(QString(), true).isEmpty());
}

void TestWebProjectPages::referencedPagesAreRefused_data()
{
    QTest::addColumn<QString>("used");
    QTest::newRow("template") << QStringLiteral("0.wtml");
    QTest::newRow("page in a footer") << QStringLiteral("2.wpml");
}

// Deletion is refused while another page refers to the target, and allowed once the reference is
// gone. The home page and the referring page are both separate from the target, so neither the
// home rule nor the last page rule can cause the refusal.
void TestWebProjectPages::referencedPagesAreRefused()
{
    QFETCH(QString, used);
    addPage(QStringLiteral("0.wpml"));
    m_project->projectContext().setHomePage(QStringLiteral("0.wpml"));
    addPage(used);
    WebPageData *user = addPage(QStringLiteral("1.wpml"));
    // The reference is set on the cached page and not saved before the deletion, so the project
    // has to notice it in memory. The extension picks its kind: 0.wtml becomes the template,
    // 2.wpml the footer.
    if (used.endsWith(QStringLiteral(".wtml")))
        user->background().setTemplateName(used);
    else
        user->background().setPageFooter(used);
    QSignalSpy warnings(m_project.get(), &WebProject::sig_sendWarning);

    QCOMPARE(m_project->deletePage(used, true), used);
    QCOMPARE(warnings.count(), 1);
    QVERIFY(warnings.at(0).at(0).toString().isEmpty());
    // The warning's text is an identifier and its title is empty.
    QCOMPARE(warnings.at(0).at(1).toString(), QStringLiteral("page_referenced_in_site"));
    QVERIFY(QFileInfo::exists(pagesPath() + used));

    // Both references are cleared whatever the row; the one that was not used is already empty.
    user->background().setTemplateName(QString());
    user->background().setPageFooter(QString());
    QCOMPARE(m_project->deletePage(used, true), QStringLiteral("0.wpml"));
    QVERIFY(!QFileInfo::exists(pagesPath() + used));
    // Still 1: the successful deletion adds no warning.
    QCOMPARE(warnings.count(), 1);
}

// T is used by U and P, U by V and Q, and V by R. Saving T is expected to give new modification
// ids to its direct users P and U and, through U, to Q and V. R, one step further, keeps its id,
// and so does T itself.
void TestWebProjectPages::savingATemplateRenewsItsUsers()
{
    addPage(QStringLiteral("T.wtml"));
    addPage(QStringLiteral("U.wtml"), QStringLiteral("T.wtml"));
    addPage(QStringLiteral("V.wtml"), QStringLiteral("U.wtml"));
    addPage(QStringLiteral("P.wpml"), QStringLiteral("T.wtml"));
    addPage(QStringLiteral("Q.wpml"), QStringLiteral("U.wtml"));
    addPage(QStringLiteral("R.wpml"), QStringLiteral("V.wtml"));
    QMap<QString, QString> ids;
    // The ids are taken after all pages are in place and before T is saved, so a difference can
    // only come from savePage().
    for (const QString &name : m_project->pageCache()->keys())
        ids.insert(name, m_project->getPage(name)->modificationId());
    QSignalSpy saved(m_project.get(), &WebProject::sig_page_saved);

    QString name = QStringLiteral("T.wtml");
    QVERIFY(m_project->savePage(name));
    // Only the saved template is announced; the renewed pages are written without a signal of
    // their own.
    QCOMPARE(saved.count(), 1);
    QStringList renewed;
    // QMap iterates in key order, which is why the expected list is alphabetical.
    for (auto it = ids.cbegin(); it != ids.cend(); ++it) {
        if (m_project->getPage(it.key())->modificationId() != it.value())
            renewed.append(it.key());
    }
    QCOMPARE(renewed, (QStringList{QStringLiteral("P.wpml"), QStringLiteral("Q.wpml"), QStringLiteral("U.wtml"),
                                   QStringLiteral("V.wtml")}));
    // What was renewed is on disk.
    WebPageData reread(m_project.get(), QStringLiteral("V.wtml"));
    QVERIFY(reread.load(QString()));
    QCOMPARE(reread.modificationId(), m_project->getPage(QStringLiteral("V.wtml"))->modificationId());
}

void TestWebProjectPages::erasingTheOpenPageFromTheHistory()
{
    for (const char *name : {"0.wpml", "1.wpml", "2.wpml"}) {
        addPage(QString::fromLatin1(name));
        QVERIFY(m_project->openPage(QString::fromLatin1(name), true));
    }
    // After this the visits run 0, 1, 2, 0, 1. The page open just before 1.wpml is therefore
    // 0.wpml, although 2.wpml was added last.
    QVERIFY(m_project->openPage(QStringLiteral("0.wpml"), true));
    QVERIFY(m_project->openPage(QStringLiteral("1.wpml"), true));
    bool asked = false;
    // The lambda notes the question but leaves the answer alone. The page is erased all the same,
    // so an unanswered question counts as consent.
    connect(m_project.get(), &WebProject::sig_ConfirmationDeletePage, this,
            [&](const QString &, bool &) { asked = true; }, Qt::DirectConnection);

    QCOMPARE(m_project->erasePage(m_project->getPage(QStringLiteral("1.wpml")), false), QStringLiteral("0.wpml"));
    QVERIFY(asked);
    // Erasing only names the page to show next and does not open it; that is left to the caller,
    // as the openPage() call below does.
    QVERIFY(m_project->currentPageName().isEmpty());
    QVERIFY(!m_project->pageHistory().entries().contains(QStringLiteral("1.wpml")));
    QVERIFY(m_project->openPage(QStringLiteral("0.wpml"), false));
    QVERIFY(m_project->erasePage(nullptr, true).isEmpty());
}

// The counterpart of an unanswered question: an explicit no returns the page's own name, sends no
// sig_delete_page and keeps the file.
void TestWebProjectPages::refusedErasureChangesNothing()
{
    addPage(QStringLiteral("0.wpml"));
    addPage(QStringLiteral("1.wpml"));
    connect(m_project.get(), &WebProject::sig_ConfirmationDeletePage, this,
            [](const QString &, bool &accept) { accept = false; }, Qt::DirectConnection);
    QSignalSpy deleted(m_project.get(), &WebProject::sig_delete_page);
    QCOMPARE(m_project->erasePage(m_project->getPage(QStringLiteral("1.wpml")), false), QStringLiteral("1.wpml"));
    QCOMPARE(deleted.count(), 0);
    QVERIFY(QFileInfo::exists(pagesPath() + QStringLiteral("1.wpml")));
}

// A page whose file does not read cannot be opened, but the user can remove it under the rules
// of any page; a refused removal leaves its file as it was.
void TestWebProjectPages::unreadablePageCanBeRemoved()
{
    addPage(QStringLiteral("0.wpml"));
    m_project->projectContext().setHomePage(QStringLiteral("0.wpml"));
    // Two elements are opened and never closed, so the text is not well-formed XML and cannot be
    // read as a page.
    const QByteArray cut = "<web_page><components>";
    for (const char *name : {"1.wpml", "2.wpml"}) {
        // The file object lives for one round of the loop, and its destructor closes it, so the
        // bytes are on disk before the project looks at the directory.
        QFile file(pagesPath() + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(cut);
    }
    QCOMPARE(m_project->getPagesList(WebProject::PageListPages), QStringList{"0.wpml"});
    QVERIFY(!m_project->openPage(QStringLiteral("1.wpml"), true));

    // Captured by reference, so the same connection first answers no and, once the variable is
    // changed below, yes.
    bool accept = false;
    connect(m_project.get(), &WebProject::sig_ConfirmationDeletePage, this,
            [&accept](const QString &, bool &answer) { answer = accept; }, Qt::DirectConnection);
    QSignalSpy deleted(m_project.get(), &WebProject::sig_delete_page);
    QCOMPARE(m_project->deletePage(QStringLiteral("1.wpml"), false), QStringLiteral("1.wpml"));
    QCOMPARE(deleted.count(), 0);
    // Dealing with the page for the question must not leave it in the cache as if it had loaded.
    QVERIFY(!m_project->pageCache()->contains(QStringLiteral("1.wpml")));
    QFile kept(pagesPath() + QStringLiteral("1.wpml"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // Compared byte for byte: a refused removal must not rewrite the file, for instance as an
    // empty page.
    QCOMPARE(kept.readAll(), cut);
    kept.close();

    accept = true;
    QCOMPARE(m_project->deletePage(QStringLiteral("1.wpml"), false), QStringLiteral("0.wpml"));
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.at(0).at(0).toString(), QStringLiteral("1.wpml"));
    QVERIFY(!QFileInfo::exists(pagesPath() + QStringLiteral("1.wpml")));
    QVERIFY(!m_project->pageCache()->contains(QStringLiteral("1.wpml")));
    QCOMPARE(m_project->unreadablePages().keys(), QStringList{"2.wpml"});
    // The failed opening may have left 1.wpml as the current name, as it does for a missing file;
    // after the removal no name may remain.
    QVERIFY(m_project->currentPageName().isEmpty());

    // The home page and the site's only readable page stay, even unread.
    m_project->projectContext().setHomePage(QStringLiteral("2.wpml"));
    QCOMPARE(m_project->deletePage(QStringLiteral("2.wpml"), true), QStringLiteral("2.wpml"));
    m_project->projectContext().setHomePage(QStringLiteral("0.wpml"));
    // Taking 0.wpml away from both disk and cache leaves 2.wpml as the only page file. The home
    // page is set to 0.wpml first, so the home rule does not protect 2.wpml and the refusal must
    // come from the last page rule.
    QVERIFY(QFile::remove(pagesPath() + QStringLiteral("0.wpml")));
    m_project->pageCache()->remove(QStringLiteral("0.wpml"));
    // The list itself is dropped; the call is made for its effect, so that the project looks at
    // its pages again after the change on disk.
    m_project->getPagesList(WebProject::PageListPages);
    QCOMPARE(m_project->deletePage(QStringLiteral("2.wpml"), true), QStringLiteral("2.wpml"));
    QVERIFY(QFileInfo::exists(pagesPath() + QStringLiteral("2.wpml")));
}

// Each row names a kind of entry, the problem the project must report for it, and the name it is
// kept under after removal. That name is empty where nothing is set aside; only a folder with
// content is renamed, from 1.wpml to 1.wpml.removed.
void TestWebProjectPages::removedEntryStaysRemoved_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("keptAs");
    const QString folder = QStringLiteral("a folder stands where its file should be");
    QTest::newRow("dangling link") << QStringLiteral("dangling link")
                                   << QStringLiteral("its file is a link to a file that does not exist") << QString();
    QTest::newRow("link to a folder") << QStringLiteral("link to a folder") << folder << QString();
    QTest::newRow("empty folder") << QStringLiteral("empty folder") << folder << QString();
    QTest::newRow("folder with files") << QStringLiteral("folder with files") << folder
                                       << QStringLiteral("1.wpml.removed");
}

// A page entry that is no file, removed by the user, leaves the disk and does not come back at
// the next opening; what it led to or held is kept.
void TestWebProjectPages::removedEntryStaysRemoved()
{
    QFETCH(QString, entry);
    QFETCH(QString, reason);
    QFETCH(QString, keptAs);
    addPage(QStringLiteral("0.wpml"));
    addPage(QStringLiteral("2.wpml"));
    m_project->projectContext().setHomePage(QStringLiteral("0.wpml"));
    QVERIFY(m_project->saveProject());
    const QString path = pagesPath() + QStringLiteral("1.wpml");
    const QString outside = m_work->filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(outside));
    const QByteArray precious = "not the program's";
    if (entry == QLatin1String("dangling link")) {
        // The target gone.wpml is never created, which makes the link a dangling one.
        QVERIFY(QFile::link(m_work->filePath(QStringLiteral("gone.wpml")), path));
    } else if (entry == QLatin1String("link to a folder")) {
        QVERIFY(QFile::link(outside, path));
    } else {
        QVERIFY(QDir().mkpath(path));
        if (entry == QLatin1String("folder with files")) {
            QFile file(path + QStringLiteral("/notes.txt"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(precious);
        }
    }
    // The entry is left out of the readable pages but must be listed among the unreadable ones
    // with its reason.
    QCOMPARE(m_project->getPagesList(WebProject::PageListPages), QStringList({"0.wpml", "2.wpml"}));
    QVERIFY(m_project->unreadablePages().contains(QStringLiteral("1.wpml")));
    QCOMPARE(m_project->pageReadingProblem(QStringLiteral("1.wpml")), reason);

    // The question knows whether the entry goes or is kept aside, and under which name.
    bool asked = false;
    // The starting text matches no row. If the question is never asked, or getPage() finds no page
    // during it, the comparison below fails, even in rows that expect an empty name.
    QString aside = QStringLiteral("not asked");
    connect(m_project.get(), &WebProject::sig_ConfirmationDeletePage, this,
            [&](const QString &name, bool &answer) {
                answer = asked = true;
                if (WebPageData *page = m_project->getPage(name))
                    aside = page->keptAsideName();
            },
            Qt::DirectConnection);
    // Any result other than the page's own name means it was removed; which page comes next does
    // not matter here.
    QVERIFY(m_project->deletePage(QStringLiteral("1.wpml"), false) != QStringLiteral("1.wpml"));
    QVERIFY(asked);
    QCOMPARE(aside, keptAs);
    const QFileInfo left(path);
    // exists() follows a link and is false for a dangling one even while the link is still there,
    // so isSymLink() is needed to prove that the entry itself is gone.
    QVERIFY(!left.exists() && !left.isSymLink());
    // Removing a link must not touch the folder it points to.
    QVERIFY(QFileInfo(outside).isDir());
    if (entry == QLatin1String("folder with files")) {
        // Resolves to 1.wpml.removed/notes.txt in the pages directory: the folder was renamed with
        // its content intact.
        QFile kept(path + QStringLiteral(".removed/notes.txt"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), precious);
    }
    QVERIFY(m_project->closeProject(1));

    // A second project object shares no memory with the first, so it shows what the directory and
    // the saved project really contain after closing.
    WebProject again;
    QVERIFY(again.open(m_work->path(), false));
    again.loadVirtualDirectories(false);
    QCOMPARE(again.getPagesList(WebProject::PageListPages), QStringList({"0.wpml", "2.wpml"}));
    QVERIFY2(again.unreadablePages().isEmpty(), qPrintable(again.unreadablePages().keys().join(' ')));
    // The entry must be missing from the page tree too, not only from the lists of readable and
    // unreadable pages.
    QVERIFY(!again.pagesDirectory()->findByKey(QStringLiteral("1.wpml")));
}

// The Q_OBJECT class is declared in this source file and not in a header, so the generated moc
// code has to be included after it.
QV_TEST_MAIN(TestWebProjectPages)
#include "tst_WebProjectPages.moc"
