// The form header is generated for this test too, as the window holds the form.
#include "ui_UITraductor.h"

#include "translator/UITraductor.h"

#include "translator/MessageModel.h"
#include "translator/MessageModelProxy.h"
#include "translator/TsFixture.h"
#include "widgets/DetailledView.h"
#include "widgets/LangageChooserDlg.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"
#include "widgets/StylizedMessageBox.h"

#include "support/FileBytes.h"
#include "support/ModalAnswers.h"

#include <QDir>
#include <QListWidget>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include "EditorBoxes.h"

#include <QtTest>

#include <deque>
#include <memory>

namespace {


using Boxes = EditorBoxes;

} // namespace

// Drives the translation editor window against a throwaway folder tree and checks its widgets, its
// two message models and the files it leaves on disk. init() rebuilds the reference catalogues
// before each test, open() creates and configures the window, and cleanup() deletes it. The tests
// act through the form's own controls or the editor's methods, then read the models directly or
// load the written .ts files into a fresh MessageModel. Modal boxes would block a test, so a Boxes
// or ModalAnswers object has to exist before the call that opens one.
class tst_UITraductor : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function, and around each data row too,
    // so every formObjects row also starts from new folders.
    void init();
    void cleanup();

    void formObjects_data();
    void formObjects();
    void window();
    void filesMask();
    void interfaceModes();
    void enablingAndSave();
    void dragCarriesFileUrls();

    void targetLanguagesListed();
    void targetFilesCreated();
    void chooseALanguageLoadsNothing();
    void sourceThatCannotLoad();
    void templateFolderMakesCreationFail();
    void failedLoadLeavesNothingToSave();
    void failedSaveBeforeSwitch();
    void saveQuestionBeforeSwitchAndOnClose();
    void targetFolderCannotBeCreated();
    void addLanguage();
    void addLanguageByTyping();

    void selectionFillsFieldsAndTypingSaves();
    void counterpartCreatedOnSelection();
    void obsoleteMessageCannotBeEdited();
    void finishedToggles();
    void contextFilter();

    void statisticsLabel();
    void withoutTargetShowsSettings();
    void wordCountsCoverTheDomains();

    void referenceCataloguesBuilt();
    void grabPages();

private:
    UITraductor *open(bool advanced = true, bool init = true);
    // Both path helpers only build a name below the temporary root. They neither create the folder
    // nor check that the file exists.
    QString sourceFile(const QString &name) const { return m_root.filePath(QStringLiteral("references/") + name); }
    QString targetFile(const QString &name) const { return m_root.filePath(QStringLiteral("target/") + name); }
    QStringList targetCodes() const;
    void select(const QString &context, const QString &source);
    QModelIndex proxyIndex(const QString &context, const QString &source, int column = 0) const;
    MessageItem *targetMessage(const QString &context, const QString &source) const;

    // Lives as long as the test object, so all tests share one root path. init() empties it
    // between tests.
    QTemporaryDir m_root;
    // A guarded pointer, because the window deletes itself when closed. It then turns null, which
    // lets saveQuestionBeforeSwitchAndOnClose() watch for the deletion and keeps cleanup() from
    // deleting twice.
    QPointer<UITraductor> m_editor;
};

// With init false the window is configured but initGui() is not run, so the language lists stay
// empty and a test can prepare its boxes first. Call it once per test: a second call would
// overwrite m_editor, and cleanup() would then delete only the newer window.
UITraductor *tst_UITraductor::open(bool advanced, bool init)
{
    m_editor = new UITraductor(nullptr);
    m_editor->setPredefinedLanguages({ "pt", "es", "de", "it" });
    m_editor->setFilesMask(openerDomains);
    m_editor->setSourcePath(m_root.filePath(QStringLiteral("references/")));
    m_editor->setTargetPath(m_root.filePath(QStringLiteral("target/")));
    m_editor->setQmPath(m_root.filePath(QStringLiteral("qm/")));
    m_editor->setDeveloperInterface(true);
    m_editor->setAdvancedInterface(advanced);
    // Masks, paths and predefined languages must be in place by now, since initGui() fills the
    // language lists from them.
    if (init)
        m_editor->initGui();
    return m_editor;
}

void tst_UITraductor::init()
{
    // This removes the root folder itself as well as its content. The mkpath() below brings it
    // back as the parent of references. The target folder is left out on purpose of the setup:
    // tests that need files there create it, otherwise the editor does.
    QDir(m_root.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_root.filePath(QStringLiteral("references"))));
    // The English catalogue has three live messages and one obsolete one, none translated. Several
    // expected numbers come from it, such as the message count of 3 for a new target and 33.33%
    // for one finished message out of three.
    QVERIFY(writeTs(sourceFile("app_en.ts"), "en",
                    { { "Menu", "Open file", "", "unfinished" },
                      { "Menu", "Save all", "", "unfinished" },
                      { "Dialog", "Quit", "", "unfinished" },
                      { "Dialog", "Old", "", "obsolete" } }));
    // The French catalogue has the same messages with translations. It serves as a second source
    // language and as a ready-made target, and its mix of finished and unfinished entries shows
    // whether states are carried over.
    QVERIFY(writeTs(sourceFile("app_fr.ts"), "fr",
                    { { "Menu", "Open file", "Ouvrir", "" },
                      { "Menu", "Save all", "Tout enregistrer", "unfinished" },
                      { "Dialog", "Quit", "Quitter", "" },
                      { "Dialog", "Old", "Ancien", "obsolete" } }));
}

void tst_UITraductor::cleanup()
{
    // Runs even when a test stopped at a failed check. If the window has already deleted itself
    // the pointer is null and the delete does nothing.
    delete m_editor;
}

QStringList tst_UITraductor::targetCodes() const
{
    // Collects the item data, not the visible names, in list order. The leading placeholder entry
    // has an empty code, so expected lists start with an empty string.
    QStringList codes;
    for (int i = 0; i < m_editor->ui.cbTSTarget->count(); ++i)
        codes << m_editor->ui.cbTSTarget->itemData(i).toString();
    return codes;
}

QModelIndex tst_UITraductor::proxyIndex(const QString &context, const QString &source, int column) const
{
    // The search runs on the source model by position, because modelIndex() takes a context row
    // and a message row. The result is then mapped to the proxy, which is the model the view
    // shows.
    MessageModel *model = m_editor->m_sourceModel;
    for (int c = 0; c < model->contexts().size(); ++c) {
        const ContextItem *item = model->contexts().at(c);
        if (item->name() != context)
            continue;
        for (int m = 0; m < item->messages().size(); ++m) {
            // A message that the proxy currently filters out maps to an invalid index, just like
            // one that is not found at all. Callers have to check isValid().
            if (item->messages().at(m)->sourceText() == source)
                return m_editor->m_proxyModel->mapFromSource(model->modelIndex(c, m, column));
        }
    }
    return QModelIndex();
}

void tst_UITraductor::select(const QString &context, const QString &source)
{
    const QModelIndex index = proxyIndex(context, source);
    // A failed check here leaves only this helper. The calling test goes on with the old
    // selection, so its later checks may fail as well.
    QVERIFY(index.isValid());
    // Changing the view's current index takes the same path as a user's selection, so the editor
    // fills its fields in response.
    m_editor->ui.tvSource->setCurrentIndex(index);
}

MessageItem *tst_UITraductor::targetMessage(const QString &context, const QString &source) const
{
    // Gives null when the target has no counterpart yet, which counterpartCreatedOnSelection()
    // relies on. Elsewhere the result is used unchecked, so the message must exist.
    return m_editor->m_targetModel->findMessage(context, source, QString());
}

void tst_UITraductor::formObjects_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");

    // Each row holds an object name, its exact class and the name of its direct parent. Moving a
    // widget to another container in the form, or changing its promoted class, needs the matching
    // row changed here.
    const char *rows[][3] = {
        { "centralwidget", "QWidget", "UITraductor" },
        { "toolBar", "QToolBar", "UITraductor" },
        { "lInformations", "QLabel", "centralwidget" },
        { "swPages", "QStackedWidget", "centralwidget" },
        { "wTraductor", "QWidget", "swPages" },
        { "wSettings", "QWidget", "swPages" },
        { "wExport", "QWidget", "swPages" },
        { "gbFiltering", "QGroupBox", "wTraductor" },
        { "cbShowFinished", "QCheckBox", "gbFiltering" },
        { "cbShowContext", "QCheckBox", "gbFiltering" },
        { "pbClearContext", "QPushButton", "gbFiltering" },
        { "cbContext", "QComboBox", "gbFiltering" },
        { "pbClearSearch", "QPushButton", "gbFiltering" },
        { "leSearch", "QLineEdit", "gbFiltering" },
        { "lCurrentContextInfos", "QLabel", "wTraductor" },
        { "cbMasks", "QComboBox", "wTraductor" },
        { "sTraductor", "QSplitter", "wTraductor" },
        { "tvSource", "QTreeView", "sTraductor" },
        { "gbTranslation", "QGroupBox", "sTraductor" },
        { "lSource", "QLabel", "gbTranslation" },
        { "teSourceTranslation", "QtSpellCheckingTextEdit", "gbTranslation" },
        { "lTarget", "QLabel", "gbTranslation" },
        { "cbFinished", "QCheckBox", "gbTranslation" },
        { "teTargetTranslation", "QtSpellCheckingTextEdit", "gbTranslation" },
        { "widget", "QWidget", "wSettings" },
        { "label_2", "QLabel", "widget" },
        { "cbTSSource", "QComboBox", "widget" },
        { "cbTSTarget", "QComboBox", "widget" },
        { "pbAddLanguage", "QPushButton", "widget" },
        { "cbDeveloperInterface", "QCheckBox", "widget" },
        { "cbAdvancedInterface", "QCheckBox", "widget" },
        { "gbStatisticsInfos", "QGroupBox", "widget" },
        { "lTargetTotalWordsCount", "QLabel", "gbStatisticsInfos" },
        { "gbAppExportImport", "QGroupBox", "widget" },
        { "pbAppImport", "QPushButton", "gbAppExportImport" },
        { "gbWebExportImport", "QGroupBox", "widget" },
        { "pbWebExport", "QPushButton", "gbWebExportImport" },
        { "cbExportImportCSV", "QCheckBox", "widget" },
        { "lTargetPathInfos", "QLabel", "wExport" },
        { "lwExport", "QListWidget", "wExport" },
        { "label", "QLabel", "wExport" },
        { "pbDelete", "QPushButton", "wExport" },
    };
    // The object name doubles as the row name, so a failure report says which widget is wrong.
    for (const auto &row : rows)
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1])
                              << QString::fromLatin1(row[2]);
}

void tst_UITraductor::formObjects()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    // A plain window without open() is enough, since only what the constructor builds from the
    // form is checked.
    UITraductor editor(nullptr);
    auto *object = editor.findChild<QWidget *>(name);
    // Must come before the next two checks, which use the pointer. QVERIFY returns from the test
    // when the widget is missing.
    QVERIFY(object);
    // The meta-object gives the most derived class that has Q_OBJECT, so a promoted widget
    // replaced by its plain base class is noticed.
    QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
    QCOMPARE(object->parentWidget()->objectName(), parentName);
}

void tst_UITraductor::window()
{
    // Without initGui() the checks below see the state left by the constructor and the setters
    // alone.
    UITraductor *editor = open(true, false);
    QCOMPARE(editor->objectName(), QStringLiteral("UITraductor"));
    QCOMPARE(editor->windowTitle(), QStringLiteral("Translator"));
    QCOMPARE(editor->size(), QSize(530, 785));
    QVERIFY(editor->windowFlags().testFlag(Qt::Tool));
    QVERIFY(editor->testAttribute(Qt::WA_DeleteOnClose));

    Ui_UITraductor &ui = editor->ui;
    QVERIFY(!ui.toolBar->isMovable());
    QVERIFY(!ui.toolBar->isFloatable());
    QCOMPARE(ui.toolBar->iconSize(), QSize(32, 32));
    const QList<QAction *> actions = ui.toolBar->actions();
    // Five actions are named individually and the sixth carries the group of apply buttons, so the
    // group has to be added after the separator.
    QCOMPARE(actions.size(), 6);
    QCOMPARE(actions.mid(0, 5), (QList<QAction *> { ui.aTraductor, ui.aSave, ui.aSettings, ui.aExport, ui.aSeparator }));
    QVERIFY(ui.aSeparator->isSeparator());
    QCOMPARE(actions.at(5), editor->m_applyGroupAction);
    // A toolbar shows an embedded widget through an action. Both are checked, because the action
    // is what hides or shows the group while the widget holds the buttons.
    QCOMPARE(ui.toolBar->widgetForAction(actions.at(5)), editor->m_applyGroup);
    QVERIFY(!ui.aSave->isEnabled());
    for (QAction *page : { ui.aTraductor, ui.aSettings, ui.aExport })
        QVERIFY(page->isCheckable());

    // The order of the button list matters here: the tooltips below are checked by position.
    const QList<StylizedButton *> buttons = editor->m_applyGroup->buttonList();
    QCOMPARE(buttons, (QList<StylizedButton *> { editor->m_releaseApplyButton, editor->m_applySourceButton,
                                                 editor->m_applyTargetButton }));
    QCOMPARE(buttons.at(0)->toolTip(), QStringLiteral("Release and Apply Target"));
    QCOMPARE(buttons.at(1)->toolTip(), QStringLiteral("Apply Source"));
    QCOMPARE(buttons.at(2)->toolTip(), QStringLiteral("Apply Target"));
    QVERIFY(!buttons.at(0)->icon().isNull());
    QCOMPARE(editor->m_applyGroup->barAlignment(), Qt::AlignHCenter | Qt::AlignVCenter);

    QCOMPARE(editor->m_sourceTextView->title(), QStringLiteral("Source Text..."));
    QCOMPARE(editor->m_sourceTextView->detailWidget(), ui.teTargetSourceText);
    QCOMPARE(editor->m_guessesView->title(), QStringLiteral("Guesses..."));
    QCOMPARE(editor->m_guessesView->detailWidget(), ui.tvGuesses);

    // isHidden() reports an explicit hide, so it works although the window is not shown.
    // isVisible() would be false for every widget at this point and prove nothing.
    QVERIFY(ui.cbExportImportCSV->isHidden());
    QVERIFY(ui.cbExportImportCSV->isChecked());
    QCOMPARE(ui.tvSource->model(), editor->m_proxyModel);
    // The context box and the message tree share one proxy, so filtering affects both. The box
    // reads its texts from column 1.
    QCOMPARE(ui.cbContext->model(), editor->m_proxyModel);
    QCOMPARE(ui.cbContext->modelColumn(), 1);
    // The source model owns the proxy, so the two are destroyed together.
    QCOMPARE(editor->m_proxyModel->parent(), editor->m_sourceModel);

    // The translation page after construction, with its page action checked.
    UITraductor fresh(nullptr);
    QCOMPARE(fresh.ui.swPages->currentWidget(), fresh.ui.wTraductor);
    QVERIFY(fresh.ui.aTraductor->isChecked());

    const QStringList ignored = editor->ignoredSourceTexts();
    // The size and a few positions pin the list: adding, removing or reordering an entry makes
    // this test fail and the indexes below need to follow.
    QCOMPARE(ignored.size(), 28);
    QCOMPARE(ignored.at(0), QStringLiteral("Quorvastelle"));
    QCOMPARE(ignored.at(10), QStringLiteral("TRANSLATOR_HIDE_IN_STANDARD"));
    QCOMPARE(ignored.at(22), QStringLiteral("< S E P A R A T O R >"));
    QCOMPARE(ignored.at(27), QStringLiteral("0 / 1 dirs"));
}

void tst_UITraductor::filesMask()
{
    UITraductor *editor = open(true, false);
    QComboBox *masks = editor->ui.cbMasks;
    // The four entries come from openerDomains. The visible text is the position among them, as in
    // 1/4, and the item data is the file pattern.
    QCOMPARE(masks->count(), 4);
    QCOMPARE(masks->itemText(0), QStringLiteral("1/4"));
    QCOMPARE(masks->itemData(0).toString(), QStringLiteral("app_*.ts"));
    QCOMPARE(masks->currentIndex(), 0);
    // The refill ran no initGui: the language lists are still empty.
    QCOMPARE(editor->ui.cbTSTarget->count(), 0);

    masks->setCurrentIndex(1);
    QCOMPARE(editor->currentFilesMask(), QStringLiteral("dalvorinthe_*.ts"));
    QVERIFY(editor->ui.cbTSTarget->count() > 0);   // the user's change ran initGui

    // The emptied list works as a probe: if setFilesMask() ran initGui(), the list would be filled
    // again.
    editor->ui.cbTSTarget->clear();
    // Giving the same masks again rebuilds the box but keeps the user's second entry current.
    editor->setFilesMask(openerDomains);
    QCOMPARE(masks->currentIndex(), 1);
    QCOMPARE(editor->ui.cbTSTarget->count(), 0);

    // The part after the bar becomes the file pattern. The earlier choice is not in the new list,
    // so the single new entry becomes current, again without running initGui().
    editor->setFilesMask({ "A|web_*.ts" });
    QCOMPARE(masks->count(), 1);
    QCOMPARE(editor->currentFilesMask(), QStringLiteral("web_*.ts"));
    QCOMPARE(editor->ui.cbTSTarget->count(), 0);
}

void tst_UITraductor::interfaceModes()
{
    UITraductor *editor = open(true, false);
    Ui_UITraductor &ui = editor->ui;
    // activate() with Trigger goes through the action's signals as a click on the toolbar would.
    ui.aExport->activate(QAction::Trigger);
    QCOMPARE(ui.swPages->currentWidget(), ui.wExport);
    // Save sits among the page actions on the toolbar but has no page of its own, so the current
    // page must not change.
    ui.aSave->activate(QAction::Trigger);
    QCOMPARE(ui.swPages->currentWidget(), ui.wExport);

    // Leaving the advanced interface from the export page has to end on the settings page, because
    // the toolbar that would lead back is hidden.
    editor->setAdvancedInterface(false);
    QCOMPARE(ui.swPages->currentWidget(), ui.wSettings);
    QVERIFY(ui.aSettings->isChecked());
    // The casts give the braced list a single element type. Without them the compiler could not
    // deduce one from the different widget classes.
    for (QWidget *hidden : { static_cast<QWidget *>(ui.toolBar), static_cast<QWidget *>(ui.lInformations),
                             static_cast<QWidget *>(ui.cbDeveloperInterface),
                             static_cast<QWidget *>(ui.gbStatisticsInfos) })
        QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
    QVERIFY(!ui.cbAdvancedInterface->isChecked());

    // The action still works while the toolbar is hidden. It is used to leave the settings page,
    // so that the return to the advanced interface is seen to end on the translation page.
    ui.aTraductor->activate(QAction::Trigger);
    editor->setAdvancedInterface(true);
    QCOMPARE(ui.swPages->currentWidget(), ui.wTraductor);
    QVERIFY(!ui.toolBar->isHidden());
    QVERIFY(ui.cbAdvancedInterface->isChecked());

    editor->setDeveloperInterface(false);
    QVERIFY(editor->m_sourceTextView->isHidden());
    QVERIFY(editor->m_guessesView->isHidden());
    QVERIFY(!ui.cbDeveloperInterface->isChecked());
    QVERIFY(!editor->m_proxyModel->isDeveloperInterface());
    // The detail widgets are checked with isVisible(), which also takes hidden parents into
    // account but is only meaningful once the window is on screen.
    editor->show();
    QVERIFY(!ui.teTargetSourceText->isVisible());
    QVERIFY(!ui.tvGuesses->isVisible());

    // The check boxes drive the same slots.
    ui.cbDeveloperInterface->click();
    QVERIFY(editor->isDeveloperInterface());
    QVERIFY(!editor->m_sourceTextView->isHidden());
    // The box was checked by setAdvancedInterface(true), so this click clears it and must lead to
    // the simple interface and its settings page.
    ui.cbAdvancedInterface->click();
    QVERIFY(!editor->isAdvancedInterface());
    QCOMPARE(ui.swPages->currentWidget(), ui.wSettings);
}

void tst_UITraductor::enablingAndSave()
{
    UITraductor *editor = open(true, false);
    // In Qt a child disabled on its own stays disabled when its parent is enabled again. Disabling
    // the group first therefore shows that the editor's setEnabled(true) enables it itself.
    editor->m_applyGroup->setEnabled(false);
    editor->setEnabled(false);
    QVERIFY(!editor->isEnabled());
    editor->setEnabled(true);
    QVERIFY(editor->isEnabled());
    QVERIFY(editor->m_applyGroup->isEnabled());

    QSignalSpy modified(editor->m_targetModel, &MessageModel::modifiedChanged);
    // The model starts unmodified, so this call changes nothing and must send no signal. Of the
    // three calls only the next two change the state, which gives the final count of 2.
    editor->setTranslationModified(false);
    QCOMPARE(modified.count(), 0);
    editor->setTranslationModified(true);
    QVERIFY(editor->isTranslationModified());
    QVERIFY(editor->ui.aSave->isEnabled());
    editor->setTranslationModified(false);
    QVERIFY(!editor->ui.aSave->isEnabled());
    QCOMPARE(modified.count(), 2);
}

void tst_UITraductor::dragCarriesFileUrls()
{
    UITraductor *editor = open(true, false);
    QListWidget *list = editor->ui.lwExport;
    // One name contains a space, so the test also covers the encoding into a URL and back.
    const QStringList paths = { m_root.filePath("target/translation_fr.zip"), m_root.filePath("target/translation de.zip"),
                                m_root.filePath("target/translation_it.zip") };
    for (const QString &path : paths) {
        auto *item = new QListWidgetItem(QFileInfo(path).fileName(), list);
        // The list shows only the file name. The full path sits in the user data, and the drag
        // takes its URLs from there.
        item->setData(Qt::UserRole, path);
    }
    // Row 2 is selected before row 1, and the URLs are expected in that order. The drag follows
    // the order of selection, not the order of the rows.
    list->item(2)->setSelected(true);
    list->item(1)->setSelected(true);
    // The caller owns the returned object. In a real drag QDrag would take it over, here the smart
    // pointer frees it.
    std::unique_ptr<QMimeData> data(editor->packagesMimeData());
    QCOMPARE(data->urls(), (QList<QUrl> { QUrl::fromLocalFile(paths.at(2)), QUrl::fromLocalFile(paths.at(1)) }));
    QVERIFY(data->urls().at(1).isLocalFile());
    QCOMPARE(data->urls().at(1).toLocalFile(), paths.at(1));

    // A press without selection keeps the drag start at the origin.
    list->clearSelection();
    editor->show();
    // The point is away from the origin, so a recorded press could not be mistaken for the
    // untouched value (0, 0).
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, QPoint(30, 5));
    QCOMPARE(editor->m_dragStartPosition, QPoint(0, 0));
    // Releases the button again, so no pressed state is left for later events.
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, QPoint(30, 5));
}

void tst_UITraductor::targetLanguagesListed()
{
    QVERIFY(QDir().mkpath(m_root.filePath("target")));
    // Only files matching the current pattern app_*.ts count, so web_sv.ts adds nothing. German is
    // predefined already and must appear once, while nl and BR come after the predefined codes.
    for (const char *name : { "app_de.ts", "app_pt_BR.ts", "app_nl.ts", "web_sv.ts" })
        QVERIFY(writeTs(targetFile(name), "de", { { "Menu", "Open file", "", "unfinished" } }));
    UITraductor *editor = open();
    QCOMPARE(targetCodes(), (QStringList { "", "pt", "es", "de", "it", "nl", "BR" }));
    QCOMPARE(editor->ui.cbTSTarget->itemText(0), QStringLiteral("Choose a language"));
    QCOMPARE(editor->ui.cbTSTarget->itemText(3), QStringLiteral("German"));
    // English and French are found in the references folder. Unlike the target list, this one has
    // no placeholder, so its first entry is a real language.
    QCOMPARE(editor->ui.cbTSSource->count(), 2);
    QCOMPARE(editor->ui.cbTSSource->itemData(0).toString(), QStringLiteral("en"));
    QCOMPARE(editor->sourceLocale(), QStringLiteral("en"));
    QCOMPARE(editor->targetLocale(), QString());
    QVERIFY(editor->isEnabled());

    // A stored target code that nothing else offers is listed and opened.
    editor->m_targetLocale = QStringLiteral("sv");
    editor->initGui();
    QCOMPARE(targetCodes().last(), QStringLiteral("sv"));
    QCOMPARE(editor->targetLocale(), QStringLiteral("sv"));
    QVERIFY(QFile::exists(targetFile("app_sv.ts")));
}

void tst_UITraductor::targetFilesCreated()
{
    QVERIFY(QDir().mkpath(m_root.filePath("target")));
    // An Italian target that exists beforehand. Its bytes are kept to show that opening it never
    // rewrites it.
    const QByteArray own = tsBytes("it", { { "Menu", "Open file", "Apri", "" } });
    QVERIFY(writeFileBytes(targetFile("app_it.ts"), own));
    UITraductor *editor = open();

    QVERIFY(editor->setTargetLocale("de"));
    MessageModel created;
    QVERIFY(created.load(targetFile("app_de.ts")));
    QCOMPARE(created.language(), QLocale::German);
    // The template holds four messages. The obsolete one is not counted, which leaves 3.
    QCOMPARE(created.messageCount(), 3);
    // The iterator gives null past the last message, and that ends the loop.
    for (MessageIterator it(&created); MessageItem *message = it.current(); it.next()) {
        QVERIFY(message->translation().isEmpty());
        QVERIFY(!message->isFinished());
    }
    QCOMPARE(editor->targetLocale(), QStringLiteral("de"));
    QCOMPARE(editor->ui.cbTSTarget->currentData().toString(), QStringLiteral("de"));
    QCOMPARE(editor->ui.teTargetTranslation->spellLanguage(), QStringLiteral("de"));
    QVERIFY(!editor->isTranslationModified());

    QVERIFY(editor->setTargetLocale("fr"));
    // The references folder has an app_fr.ts, so the new French target is an exact copy of it,
    // translations included. German has no such file and started from the untranslated English
    // one.
    QCOMPARE(fileBytes(targetFile("app_fr.ts")), fileBytes(sourceFile("app_fr.ts")));
    // The list shows each source message with its target's finished state.
    QVERIFY(editor->m_sourceModel->findMessage(QStringLiteral("Dialog"), QStringLiteral("Quit"), QString())->isFinished());

    QVERIFY(editor->setTargetLocale("it"));
    QCOMPARE(fileBytes(targetFile("app_it.ts")), own);
    // A reference that appears later must not win over the user's own file. initGui() is run again
    // after writing it, and the target still has its first bytes.
    QVERIFY(writeTs(sourceFile("app_it.ts"), "it", { { "Menu", "Open file", "Aprire", "" } }));
    editor->initGui();
    QVERIFY(editor->setTargetLocale("it"));
    QCOMPARE(fileBytes(targetFile("app_it.ts")), own);
}

void tst_UITraductor::chooseALanguageLoadsNothing()
{
    UITraductor *editor = open();
    QVERIFY(editor->setTargetLocale("fr"));
    // Makes sure something was loaded, otherwise the empty model checked below would prove
    // nothing.
    QVERIFY(editor->m_targetModel->rowCount() > 0);
    Boxes boxes;
    editor->ui.cbTSTarget->setCurrentIndex(0);
    QCOMPARE(editor->targetLocale(), QString());
    QCOMPARE(editor->m_targetModel->rowCount(), 0);
    QVERIFY(!editor->isTranslationModified());
    // An empty language code must not lead to a created file. The French target from before is the
    // only one in the folder.
    QCOMPARE(QDir(m_root.filePath("target")).entryList(QDir::Files), QStringList { "app_fr.ts" });
    QCOMPARE(boxes.shown, QStringList());
}

void tst_UITraductor::sourceThatCannotLoad()
{
    UITraductor *editor = open();
    Boxes boxes;
    QVERIFY(!editor->setSourceLocale("xx"));
    // A recorded box is its text, a bar and its informative text. Nothing follows the bar here
    // because this box has no second text.
    QCOMPARE(boxes.shown, QStringList { "Can't load source translation:\n" + sourceFile("app_xx.ts") + "|" });
    QCOMPARE(editor->sourceLocale(), QStringLiteral("en"));
    // The locale stays at the last good one while the model is empty, so the two do not match
    // until the next successful setSourceLocale().
    QCOMPARE(editor->m_sourceModel->rowCount(), 0);
    QVERIFY(editor->isEnabled());

    QVERIFY(editor->setSourceLocale("fr"));
    QCOMPARE(editor->ui.teSourceTranslation->spellLanguage(), QStringLiteral("fr"));
    QCOMPARE(editor->ui.cbTSSource->currentData().toString(), QStringLiteral("fr"));
    // Messages of a reference without translations show their source texts.
    QVERIFY(editor->setSourceLocale("en"));
    QCOMPARE(editor->m_sourceModel->findMessage(QStringLiteral("Menu"), QStringLiteral("Save all"), QString())->translation(),
             QStringLiteral("Save all"));
}

void tst_UITraductor::templateFolderMakesCreationFail()
{
    UITraductor *editor = open();
    // German is created while the template is still intact. That gives the failed switch below a
    // file to return to.
    QVERIFY(editor->setTargetLocale("de"));
    QVERIFY(QFile::remove(sourceFile("app_en.ts")));
    // A folder with the template's name still exists as a path but cannot be copied as a file, so
    // creation fails at the copy step.
    QVERIFY(QDir().mkpath(sourceFile("app_en.ts")));

    // Another language that cannot be created: the current one is opened again.
    Boxes boxes;
    // The expected warning must be announced before the call that prints it. Qt Test also fails
    // the test if the warning never comes.
    QTest::ignoreMessage(QtWarningMsg, qPrintable("Can't copy " + sourceFile("app_en.ts") + " to " + targetFile("app_es.ts")));
    QVERIFY(!editor->setTargetLocale("es"));
    QCOMPARE(boxes.shown, QStringList { "Can't create current translation|Loading will abort." });
    QCOMPARE(editor->targetLocale(), QStringLiteral("de"));
    QCOMPARE(editor->ui.cbTSTarget->currentData().toString(), QStringLiteral("de"));
    QVERIFY(editor->isEnabled());

    // The current language itself cannot be created again: the editor ends without a target.
    QVERIFY(QFile::remove(targetFile("app_de.ts")));
    boxes.shown.clear();
    QTest::ignoreMessage(QtWarningMsg, qPrintable("Can't copy " + sourceFile("app_en.ts") + " to " + targetFile("app_de.ts")));
    QVERIFY(!editor->setTargetLocale("de"));
    // Just one box and one warning: the editor must not keep retrying a language it cannot create.
    // It drops to the placeholder entry instead.
    QCOMPARE(boxes.shown, QStringList { "Can't create current translation|Loading will abort." });
    QCOMPARE(editor->targetLocale(), QString());
    QCOMPARE(editor->ui.cbTSTarget->currentIndex(), 0);
    QCOMPARE(editor->ui.cbTSTarget->currentText(), QStringLiteral("Choose a language"));
}

void tst_UITraductor::failedLoadLeavesNothingToSave()
{
    QVERIFY(QDir().mkpath(m_root.filePath("target")));
    // The file exists, so the editor does not create it anew, and the failure comes from loading
    // its content.
    QVERIFY(writeFileBytes(targetFile("app_pt.ts"), "not a translation file"));
    UITraductor *editor = open();
    QVERIFY(editor->setTargetLocale("fr"));
    // The bytes on disk before the edit, compared at the end to show that neither the dropped
    // change nor an empty model was written.
    const QByteArray saved = fileBytes(targetFile("app_fr.ts"));
    targetMessage("Menu", "Save all")->setTranslation(QStringLiteral("Changé"));
    QVERIFY(editor->isTranslationModified());

    Boxes boxes({ QDialogButtonBox::No });
    QVERIFY(!editor->setTargetLocale("pt"));
    QCOMPARE(boxes.shown,
             (QStringList { "The translation has been modified. Save it?|If you click on \"no\" the modifications will be lost.",
                            "Can't load target file:\n" + targetFile("app_pt.ts") + "|" }));
    QCOMPARE(editor->targetLocale(), QStringLiteral("fr"));
    // The locale is still French but the model is empty. Were it still marked as modified, the
    // next save would overwrite app_fr.ts with nothing.
    QCOMPARE(editor->m_targetModel->rowCount(), 0);
    QVERIFY(!editor->isTranslationModified());
    QVERIFY(!editor->ui.aSave->isEnabled());
    // Saving without changes counts as success and leaves the file alone.
    QVERIFY(editor->saveTranslation());
    QCOMPARE(fileBytes(targetFile("app_fr.ts")), saved);
}

void tst_UITraductor::failedSaveBeforeSwitch()
{
    UITraductor *editor = open();
    QVERIFY(editor->setTargetLocale("fr"));
    targetMessage("Menu", "Save all")->setTranslation(QStringLiteral("Changé"));
    // A folder in the file's place makes the save fail.
    QVERIFY(QFile::remove(targetFile("app_fr.ts")));
    QVERIFY(QDir().mkpath(targetFile("app_fr.ts")));

    Boxes boxes({ QDialogButtonBox::Yes, QDialogButtonBox::No });
    // Yes to the question leads to a failed save, which stops the switch. The editor then reopens
    // French, and as the change is still pending it asks a second time.
    QVERIFY(!editor->setTargetLocale("de"));
    const QString question = "The translation has been modified. Save it?|If you click on \"no\" the modifications will be lost.";
    QCOMPARE(boxes.shown,
             (QStringList { question,
                            "An error occure while saving file :\n" + targetFile("app_fr.ts") + "|The translation will not be saved.",
                            "Can't save current translation|Loading will abort.", question,
                            // The folder cannot be loaded either once the changes are dropped.
                            "Can't load target file:\n" + targetFile("app_fr.ts") + "|" }));
    QCOMPARE(editor->targetLocale(), QStringLiteral("fr"));
    QVERIFY(!editor->isTranslationModified());
    // Saving comes before the new target is created, so a switch that stops there leaves no German
    // file behind.
    QVERIFY(!QFile::exists(targetFile("app_de.ts")));
}

void tst_UITraductor::saveQuestionBeforeSwitchAndOnClose()
{
    UITraductor *editor = open();
    QVERIFY(editor->setTargetLocale("fr"));
    targetMessage("Menu", "Save all")->setTranslation(QStringLiteral("Tout sauver"));
    {
        // Each Boxes object lives in its own block, so its answers and its record cover one step
        // only.
        Boxes boxes({ QDialogButtonBox::Yes });
        QVERIFY(editor->setTargetLocale("de"));
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY(boxes.shown.first().startsWith("The translation has been modified. Save it?|"));
    }
    // A separate model reads the file back, so the check concerns what is on disk and not what the
    // editor holds in memory.
    MessageModel saved;
    QVERIFY(saved.load(targetFile("app_fr.ts")));
    QCOMPARE(saved.findMessage(QStringLiteral("Menu"), QStringLiteral("Save all"), QString())->translation(),
             QStringLiteral("Tout sauver"));

    // German is the open target now, so this edit belongs to app_de.ts.
    targetMessage("Menu", "Save all")->setTranslation(QStringLiteral("Alles"));
    {
        // Cancel keeps the editor open with its changes, and saves nothing.
        Boxes boxes({ QDialogButtonBox::Cancel });
        // close() returns false when the window refuses the close event, which is how Cancel takes
        // effect.
        QVERIFY(!editor->close());
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY(m_editor);
        QVERIFY(editor->isTranslationModified());
        QVERIFY(!fileBytes(targetFile("app_de.ts")).contains("Alles"));
    }
    Boxes boxes({ QDialogButtonBox::No });
    editor->close();
    // On closing, the question has no informative text after the bar, unlike the one asked before
    // a switch.
    QCOMPARE(boxes.shown, QStringList { "The translation has been modified. Save it?|" });
    // A window with WA_DeleteOnClose is deleted later by the event loop, so the check has to wait
    // while events run. From here on the local editor pointer must not be used.
    QTRY_VERIFY(m_editor.isNull());
    MessageModel unsaved;
    QVERIFY(unsaved.load(targetFile("app_de.ts")));
    QVERIFY(unsaved.findMessage(QStringLiteral("Menu"), QStringLiteral("Save all"), QString())->translation().isEmpty());
}

void tst_UITraductor::targetFolderCannotBeCreated()
{
    // A plain file with the folder's name makes it impossible to create the target folder.
    QVERIFY(writeFileBytes(m_root.filePath("target"), "a file where the folder goes"));
    // initGui() is held back so that the Boxes object is in place before the error box opens.
    UITraductor *editor = open(true, false);
    Boxes boxes;
    editor->initGui();
    QCOMPARE(boxes.shown, QStringList { "Can't create target translations path|The initialization will abort." });
    // The source list is still empty, which shows that initialization stopped at the failed
    // folder.
    QCOMPARE(editor->ui.cbTSSource->count(), 0);
}

void tst_UITraductor::addLanguage()
{
    UITraductor *editor = open();
    // Captured by reference, so the same handler chooses another language once the variable is
    // changed between two clicks.
    QString pick;
    ModalAnswers answers([&](QDialog *dialog) -> int {
        auto *chooser = qobject_cast<LangageChooserDlg *>(dialog);
        // An unexpected dialog is answered with 0, the rejected result, so the checks that follow
        // fail instead of the test hanging.
        if (!chooser)
            return 0;
        auto *list = chooser->findChild<QListWidget *>(QStringLiteral("list_langages"));
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->data(Qt::UserRole).toString() == pick)
                list->setCurrentRow(row);
        }
        // Calls the dialog's slot by name through the meta-object, then passes on the result it
        // has set.
        QMetaObject::invokeMethod(chooser, "accept");
        return chooser->result();
    });

    // A new language is appended and opened; one already listed is only opened.
    pick = QStringLiteral("nl");
    editor->ui.pbAddLanguage->click();
    QCOMPARE(targetCodes(), (QStringList { "", "pt", "es", "de", "it", "nl" }));
    QCOMPARE(editor->targetLocale(), QStringLiteral("nl"));
    QVERIFY(QFile::exists(targetFile("app_nl.ts")));
    pick = QStringLiteral("es");
    editor->ui.pbAddLanguage->click();
    // Spanish was already in the list, so the count stays at the placeholder plus five languages.
    QCOMPARE(targetCodes().size(), 6);
    QCOMPARE(editor->targetLocale(), QStringLiteral("es"));
    QCOMPARE(editor->ui.cbTSTarget->currentData().toString(), QStringLiteral("es"));
}

// The user types the language's name with the pointer resting over the list, then Enter.
void tst_UITraductor::addLanguageByTyping()
{
    UITraductor *editor = open();
    QStringList before = QDir(m_root.filePath("target")).entryList(QDir::Files);
    ModalAnswers answers([&](QDialog *dialog) -> int {
        auto *chooser = qobject_cast<LangageChooserDlg *>(dialog);
        if (!chooser)
            return 0;
        chooser->show();
        chooser->activateWindow();
        // Typed keys reach the list only in an active window. If it never becomes active the
        // dialog is rejected, and the language check after the click fails.
        if (!QTest::qWaitForWindowActive(chooser))
            return 0;
        auto *list = chooser->findChild<QListWidget *>(QStringLiteral("list_langages"));
        list->setFocus();
        // Puts the pointer over a row in the middle of the list. Hovering must not change the row
        // that typing selects.
        QCursor::setPos(list->viewport()->mapToGlobal(list->viewport()->rect().center()));
        QTest::mouseMove(list->viewport(), list->viewport()->rect().center());
        // A list jumps to the row whose text starts with the letters typed in quick succession, so
        // the whole word has to arrive as one search.
        QTest::keyClicks(list, QStringLiteral("Spanish"));
        // If the dialog closed while the word was being typed, its result is returned at once and
        // no Enter is sent to a hidden list.
        if (!chooser->isVisible())
            return chooser->result();
        QTest::keyClick(list, Qt::Key_Return);
        (void)QTest::qWaitFor([chooser] { return !chooser->isVisible(); }, 5000);
        return chooser->result();
    });
    const int interval = QApplication::keyboardInputInterval();
    // Ten seconds between keys still count as one search. With a short interval, a slow machine
    // could start a new search in the middle of the word and land on another language.
    QApplication::setKeyboardInputInterval(10000);
    // The interval belongs to the whole application. The guard puts it back even if a failed check
    // leaves the test early.
    const auto restore = qScopeGuard([interval] { QApplication::setKeyboardInputInterval(interval); });

    QVERIFY(editor->setTargetLocale(QStringLiteral("de")));
    before = QDir(m_root.filePath("target")).entryList(QDir::Files);
    editor->ui.pbAddLanguage->click();
    QCOMPARE(editor->targetLocale(), QStringLiteral("es"));
    QCOMPARE(editor->ui.cbTSTarget->currentData().toString(), QStringLiteral("es"));
    // No other language was taken on the way, and no stray target came of it.
    QStringList after = QDir(m_root.filePath("target")).entryList(QDir::Files);
    // The Spanish file is the one expected change, so it is taken out of both listings. Anything
    // else that differs is a stray target.
    after.removeAll(QStringLiteral("app_es.ts"));
    before.removeAll(QStringLiteral("app_es.ts"));
    QCOMPARE(after, before);
    QCOMPARE(targetCodes(), (QStringList { "", "pt", "es", "de", "it" }));
}

void tst_UITraductor::selectionFillsFieldsAndTypingSaves()
{
    UITraductor *editor = open();
    // French as source keeps the two source fields apart: the source text is Open file and its
    // translation is Ouvrir.
    QVERIFY(editor->setSourceLocale("fr"));
    QVERIFY(editor->setTargetLocale("de"));
    Ui_UITraductor &ui = editor->ui;
    select("Menu", "Open file");
    QCOMPARE(ui.lCurrentContextInfos->text(), QStringLiteral("Menu"));
    QCOMPARE(ui.teTargetSourceText->toPlainText(), QStringLiteral("Open file"));
    QCOMPARE(ui.teSourceTranslation->toPlainText(), QStringLiteral("Ouvrir"));
    QCOMPARE(ui.teTargetTranslation->toPlainText(), QString());
    QVERIFY(ui.teTargetTranslation->isEnabled());
    // The German file was created with all live messages, so this selection finds its counterpart
    // and changes nothing.
    QVERIFY(!editor->isTranslationModified());

    ui.teTargetTranslation->setFocus();
    // The two leading spaces and the line break from Return must not reach the model: the stored
    // translation is only the word itself.
    QTest::keyClicks(ui.teTargetTranslation, QStringLiteral("  Öffnen"));
    QTest::keyClick(ui.teTargetTranslation, Qt::Key_Return);
    QCOMPARE(targetMessage("Menu", "Open file")->translation(), QStringLiteral("Öffnen"));
    QVERIFY(ui.aSave->isEnabled());

    ui.aSave->trigger();
    QVERIFY(!editor->isTranslationModified());
    MessageModel saved;
    QVERIFY(saved.load(targetFile("app_de.ts")));
    QCOMPARE(saved.findMessage(QStringLiteral("Menu"), QStringLiteral("Open file"), QString())->translation(),
             QStringLiteral("Öffnen"));

    // Leaving an index with no selection clears the page.
    ui.tvSource->setCurrentIndex(proxyIndex("Menu", "Open file").parent());
    QCOMPARE(ui.lCurrentContextInfos->text(), QStringLiteral("Menu"));
    QVERIFY(ui.teTargetTranslation->toPlainText().isEmpty());
    QVERIFY(!ui.teTargetTranslation->isEnabled());
    QVERIFY(!ui.cbFinished->isEnabled());
}

void tst_UITraductor::counterpartCreatedOnSelection()
{
    QVERIFY(QDir().mkpath(m_root.filePath("target")));
    // This target has one of the three live messages. Dialog and its message are missing, and so
    // is the second message of Menu.
    QVERIFY(writeTs(targetFile("app_de.ts"), "de", { { "Menu", "Open file", "Öffnen", "" } }));
    UITraductor *editor = open();
    QVERIFY(editor->setTargetLocale("de"));
    QVERIFY(!targetMessage("Dialog", "Quit"));
    select("Dialog", "Quit");
    MessageItem *created = targetMessage("Dialog", "Quit");
    QVERIFY(created);
    QVERIFY(!created->isFinished());
    QVERIFY(created->translation().isEmpty());
    // Adding the missing message counts as a change even before anything is typed, so the editor
    // offers to save.
    QVERIFY(editor->isTranslationModified());
    QVERIFY(editor->ui.aSave->isEnabled());
    select("Menu", "Save all");
    // Menu had one message and now has two: the new one joined the existing context instead of
    // creating a second one with the same name.
    QCOMPARE(editor->m_targetModel->findContext(QStringLiteral("Menu"))->messages().size(), 2);
}

void tst_UITraductor::obsoleteMessageCannotBeEdited()
{
    UITraductor *editor = open();
    QVERIFY(editor->setSourceLocale("fr"));
    QVERIFY(editor->setTargetLocale("de"));
    // The obsolete message can still be selected and read in the source list. Only the target
    // field and the finished box are switched off.
    select("Dialog", "Old");
    QCOMPARE(editor->ui.teSourceTranslation->toPlainText(), QStringLiteral("Ancien"));
    QVERIFY(!editor->ui.teTargetTranslation->isEnabled());
    QVERIFY(!editor->ui.cbFinished->isEnabled());
}

void tst_UITraductor::finishedToggles()
{
    UITraductor *editor = open();
    QVERIFY(editor->setTargetLocale("de"));
    Ui_UITraductor &ui = editor->ui;
    MessageModel *source = editor->m_sourceModel;
    auto sourceMessage = [&] { return source->findMessage(QStringLiteral("Menu"), QStringLiteral("Save all"), QString()); };

    // Without a selected message the box changes nothing.
    editor->on_cbFinished_clicked(true);
    QVERIFY(!editor->isTranslationModified());

    select("Menu", "Save all");
    ui.cbFinished->click();
    QVERIFY(targetMessage("Menu", "Save all")->isFinished());
    // The source model repeats the target's finished state, as the list draws its marks from
    // there. Both models have to change together.
    QVERIFY(sourceMessage()->isFinished());
    // One finished message out of three gives 33.33%.
    QVERIFY(ui.lInformations->text().contains(QStringLiteral("33.33%")));

    // Shows column 1, which is hidden otherwise and would have no cell to click on.
    ui.cbShowContext->setChecked(true);
    ui.aTraductor->activate(QAction::Trigger);
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    // A message below a collapsed context has an empty rectangle, so the clicks would miss it.
    ui.tvSource->expandAll();
    // A double click reaches the view after the press of its first click.
    auto doubleClick = [&](const QPoint &at) {
        QTest::mouseClick(ui.tvSource->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(ui.tvSource->viewport(), Qt::LeftButton, {}, at);
    };
    // Only a double click in column 0 toggles the state. Here the message has to stay finished.
    for (int column : { 1, 2 }) {
        const QRect cell = ui.tvSource->visualRect(proxyIndex("Menu", "Save all", column));
        doubleClick(cell.center());
        QVERIFY(targetMessage("Menu", "Save all")->isFinished());
    }
    const QRect done = ui.tvSource->visualRect(proxyIndex("Menu", "Save all", 0));
    // Tells two failures apart: a click that missed the cell leaves the count at 0, while a count
    // of 1 with an unchanged state points to the toggling.
    QSignalSpy dbl(ui.tvSource, &QAbstractItemView::doubleClicked);
    doubleClick(done.center());
    QCOMPARE(dbl.count(), 1);
    QVERIFY(!targetMessage("Menu", "Save all")->isFinished());
    QVERIFY(!sourceMessage()->isFinished());
}

void tst_UITraductor::contextFilter()
{
    UITraductor *editor = open();
    QVERIFY(editor->setTargetLocale("de"));
    Ui_UITraductor &ui = editor->ui;
    QCOMPARE(ui.cbContext->count(), 2);
    QCOMPARE(ui.cbContext->itemText(1), QStringLiteral("Dialog"));
    ui.cbContext->setCurrentIndex(1);
    // Choosing a context makes its row the root of the tree. Dialog is row 1, after Menu, and its
    // two rows are the live message and the obsolete one.
    QCOMPARE(ui.tvSource->rootIndex(), editor->m_proxyModel->index(1, 0));
    QCOMPARE(ui.lCurrentContextInfos->text(), QStringLiteral("Dialog"));
    QCOMPARE(editor->m_proxyModel->rowCount(ui.tvSource->rootIndex()), 2);

    ui.pbClearContext->click();
    // An index of -1 means no context, which resets the root so the tree shows all contexts again.
    QCOMPARE(ui.cbContext->currentIndex(), -1);
    QVERIFY(!ui.tvSource->rootIndex().isValid());
    QCOMPARE(ui.lCurrentContextInfos->text(), QString());

    // The stored text is Quit, so the match has to ignore case. Menu has no matching message and
    // disappears, which leaves one context row.
    QTest::keyClicks(ui.leSearch, QStringLiteral("QUIT"));
    QCOMPARE(editor->m_proxyModel->rowCount(), 1);
    ui.pbClearSearch->click();
    QCOMPARE(ui.leSearch->text(), QString());
    QCOMPARE(editor->m_proxyModel->rowCount(), 2);

    ui.cbShowContext->setChecked(true);
    QVERIFY(!ui.tvSource->isColumnHidden(1));
    ui.cbShowContext->setChecked(false);
    QVERIFY(ui.tvSource->isColumnHidden(1));
}

void tst_UITraductor::statisticsLabel()
{
    QVERIFY(QDir().mkpath(m_root.filePath("target")));
    QList<TsMessage> messages;
    // Messages 0 to 8 are finished, so 9 of 16 gives 56.25%. Counting the obsolete one added below
    // would give 9 of 17, about 52.94%.
    for (int i = 0; i < 16; ++i)
        messages.append({ "Menu", QStringLiteral("Text %1").arg(i), QStringLiteral("Wort"), i < 9 ? "" : "unfinished" });
    messages.append({ "Menu", "Gone", "Weg", "obsolete" });
    QVERIFY(writeTs(targetFile("app_de.ts"), "de", messages));
    UITraductor *editor = open();
    QVERIFY(editor->setTargetLocale("de"));
    QCOMPARE(editor->ui.lInformations->text(), QStringLiteral("Translation from English to German (1/4, 56.25%)"));
    QCOMPARE(editor->ui.lSource->text(), QStringLiteral("Source : English"));
    QCOMPARE(editor->ui.lTarget->text(), QStringLiteral("Target : German"));
    QVERIFY(!editor->ui.lInformations->isHidden());
    // Visibility of an action is its own property, so this holds without showing the window.
    QVERIFY(editor->ui.aSave->isVisible());
    QVERIFY(editor->m_applyGroupAction->isVisible());
    QVERIFY(editor->ui.pbAppExport->isEnabled());

    // No message to count: nothing is finished.
    QVERIFY(writeTs(targetFile("app_it.ts"), "it", { { "Menu", "Gone", "", "obsolete" } }));
    QVERIFY(editor->setTargetLocale("it"));
    QCOMPARE(editor->ui.lInformations->text(), QStringLiteral("Translation from English to Italian (1/4, 0.00%)"));
}

void tst_UITraductor::withoutTargetShowsSettings()
{
    UITraductor *editor = open();
    Ui_UITraductor &ui = editor->ui;
    // Moves to the translation page first, so the settings page seen below can only come from
    // updateLabelInformations().
    ui.aTraductor->activate(QAction::Trigger);
    editor->updateLabelInformations();
    QCOMPARE(ui.swPages->currentWidget(), ui.wSettings);
    QVERIFY(ui.aSettings->isChecked());
    QCOMPARE(ui.lTarget->text(), QStringLiteral("Target : None"));
    // The text is written even though the label stays hidden while no target is chosen.
    QVERIFY(ui.lInformations->text().contains(QStringLiteral("to None")));
    QVERIFY(ui.lInformations->isHidden());
    QVERIFY(!editor->m_applyGroupAction->isVisible());
    for (QAction *action : { ui.aTraductor, ui.aSave, ui.aExport, ui.aSeparator })
        QVERIFY(!action->isVisible());
    QVERIFY(!ui.pbWebImport->isEnabled());
    QVERIFY(!ui.teTargetTranslation->isEnabled());
    QVERIFY(!ui.cbFinished->isEnabled());
}

void tst_UITraductor::wordCountsCoverTheDomains()
{
    QVERIFY(QDir().mkpath(m_root.filePath("target")));
    QVERIFY(writeTs(sourceFile("web_en.ts"), "en", { { "Web", "Send the form", "Send the form", "" } }));
    QVERIFY(writeTs(sourceFile("qt_help_en.ts"), "en", { { "Help", "Search", "", "unfinished" } }));
    QVERIFY(writeTs(targetFile("web_de.ts"), "de", { { "Web", "Send the form", "Formular senden", "" },
                                                      { "Web", "Gone", "Weg weg", "obsolete" } }));
    UITraductor *editor = open();
    // dalvorinthe_ has no source file, qt_help_ no target file.
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable("1/ can't load tmpModel for stats: " + sourceFile("dalvorinthe_en.ts")));
    QTest::ignoreMessage(QtWarningMsg, qPrintable("2/ can't load tmpModel for stats: " + targetFile("qt_help_de.ts")));
    QVERIFY(editor->setTargetLocale("de"));
    // Sources: app "Open file", "Save all", "Quit" (their own texts as translations) + web 3
    // words, qt_help without translation; target: app empty + web 2 words, obsolete left out.
    QCOMPARE(editor->ui.lSourceTotalWords->text(), QStringLiteral("Total words for 'English' :"));
    // The sum is 2 + 2 + 1 for the app messages and 3 for the web one, which makes 8.
    QCOMPARE(editor->ui.lSourceTotalWordsCount->text(), QStringLiteral("8"));
    QCOMPARE(editor->ui.lTargetTotalWords->text(), QStringLiteral("Total words for 'German' :"));
    // Only the two words of Formular senden count. With the obsolete web entry the sum would be 4.
    QCOMPARE(editor->ui.lTargetTotalWordsCount->text(), QStringLiteral("2"));
}

void tst_UITraductor::referenceCataloguesBuilt()
{
    // These are the catalogues produced by the build, not the temporary ones from init(), so the
    // build has to have made them before this test runs.
    const QString references = QStringLiteral(QV_BUILD_DIR "/datas/languages/references/");
    for (const char *name : { "app_en.ts", "app_fr.ts", "web_en.ts", "web_fr.ts" })
        QCOMPARE(fileBytes(references + name), fileBytes(QStringLiteral(QV_SOURCE_DIR "/translations/") + name));
    MessageModel model;
    QVERIFY(model.load(references + "dalvorinthe_en.ts"));
    // The file has to load as a valid catalogue even though it has no messages.
    QCOMPARE(model.messageCount(), 0);
    QVERIFY(model.load(references + "qt_help_fr.ts"));
    const int helpMessages = model.messageCount();
    QVERIFY(helpMessages > 0);
    // Loading replaces the model's content, otherwise the count below would be the French and
    // English messages together. The English file must have the same messages as the French one
    // but no translations.
    QVERIFY(model.load(references + "qt_help_en.ts"));
    QCOMPARE(model.language(), QLocale::English);
    QCOMPARE(model.messageCount(), helpMessages);
    for (MessageIterator it(&model); MessageItem *message = it.current(); it.next()) {
        QVERIFY(message->translation().isEmpty());
        QVERIFY(!message->sourceText().isEmpty());
    }
}

void tst_UITraductor::grabPages()
{
    UITraductor *editor = open();
    QVERIFY(editor->setSourceLocale("fr"));
    QVERIFY(editor->setTargetLocale("de"));
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    editor->ui.tvSource->expandAll();
    select("Menu", "Save all");
    // Gives the export page a row to show. Only the list entry is made, no archive is written.
    auto *item = new QListWidgetItem(QStringLiteral("translation_de.zip"), editor->ui.lwExport);
    item->setData(Qt::UserRole, targetFile("translation_de.zip"));
    const QString out = QStringLiteral(QV_BUILD_DIR "/tests/");
    const struct { QAction *action; const char *name; } pages[] = {
        { editor->ui.aTraductor, "traductor_page.png" },
        { editor->ui.aSettings, "traductor_settings.png" },
        { editor->ui.aExport, "traductor_export.png" },
    };
    for (const auto &page : pages) {
        page.action->activate(QAction::Trigger);
        // Lets pending layout and paint events run, so the grabbed image shows the new page.
        QApplication::processEvents();
        const QImage image = editor->grab().toImage();
        // The grabbed image is in device pixels. A window of 530 by 785 at a ratio of 2 gives 1060
        // by 1570.
        QCOMPARE(image.size(), editor->size() * image.devicePixelRatio());
        // save() does not create folders, so the tests folder in the build tree has to exist or
        // this check fails.
        QVERIFY(image.save(out + page.name));
    }
}

// The .moc file included after this holds the meta-object code of the class. It is needed because
// a class with Q_OBJECT is declared in a .cpp file here, and Qt Test finds the private slots
// through it.
QV_TEST_MAIN(tst_UITraductor)
#include "tst_UITraductor.moc"
