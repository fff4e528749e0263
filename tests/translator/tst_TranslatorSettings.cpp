// The form header is generated for this test too, as the window holds the form.
#include "ui_UITraductor.h"

#include "translator/TranslatorSettings.h"
#include "translator/UITraductor.h"

#include "translator/EditorBoxes.h"
#include "translator/MessageModel.h"
#include "translator/MessageModelProxy.h"
#include "translator/TsFixture.h"
#include "widgets/DetailledView.h"

#include "support/FileBytes.h"

#include <QDir>
#include <QDirIterator>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The names hold the five characters that XML escapes (& < > " '), so a stored context or message
// survives a round trip only if it is escaped on writing and decoded on reading.
const QString specialContext = QStringLiteral("Ctx&<>\"'");
const QString specialSource = QStringLiteral("Say \"hi\" & <b>'bye'</b>");

// Puts the fields into the document element without escaping them, so a caller must pass values
// that are already valid inside an XML attribute.
QByteArray session(const QByteArray &fields)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Session>\n" + fields + "</Session>\n";
}

} // namespace

// QtTest runs init and cleanup around each test function, and around each row of the functions
// with a _data partner, so no row sees the files or the editor of the one before.
class tst_TranslatorSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void boolValues_data();
    void boolValues();
    void looseFileLoadsWhatIsThere();
    void withoutFileDefaultsApply();
    void savedDomain_data();
    void savedDomain();
    void closeWritesAndReopenRestores();
    void storedMessageKeptWithoutMessageSelected();
    void advancedInterfaceIsRemembered();
    void codeLeavingItsFolderCountsAsNone_data();
    void codeLeavingItsFolderCountsAsNone();

private:
    // Configured in the opener's order, without initGui.
    UITraductor *open(const QString &settingsPath, const QStringList &domains = openerDomains);
    // init does not make the work/deeper folder. A test that writes this file itself has to call
    // mkpath first, while closeWritesAndReopenRestores leaves both levels missing so that the
    // editor must create them when it saves.
    QString settingsPath() const { return m_root.filePath(QStringLiteral("work/deeper/traductor.xml")); }
    QString selectedSource() const;

    // One folder serves the whole run. It goes away with the test object, and init empties it in
    // between.
    QTemporaryDir m_root;
    // A QPointer turns null when the editor is deleted through another pointer, so a test may
    // delete its editor to make it save, and the delete in cleanup then does nothing.
    QPointer<UITraductor> m_editor;
};

void tst_TranslatorSettings::init()
{
    // This removes the root folder as well as its contents. The mkpath below makes it again as the
    // parent of references.
    QDir(m_root.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_root.filePath(QStringLiteral("references"))));
    const QString references = m_root.filePath(QStringLiteral("references/"));
    QVERIFY(writeTs(references + "app_en.ts", "en",
                    { { "Menu", "Open file", "", "unfinished" }, { "Menu", "Quit", "", "unfinished" } }));
    // The second message of the special context is the one selected later. It sits neither in the
    // first context nor first in its own, so falling back to a first row would not pass for
    // restoring it.
    QVERIFY(writeTs(references + "dalvorinthe_en.ts", "en",
                    { { "Plain", "First", "", "unfinished" },
                      { specialContext, "Other", "", "unfinished" },
                      { specialContext, specialSource, "", "unfinished" } }));
}

void tst_TranslatorSettings::cleanup()
{
    // Also reached when a failed check has returned early from a test, which would otherwise leave
    // its editor alive.
    delete m_editor;
}

// setFilesMask comes before setSettingsFilePath because the latter reads the session and looks for
// the saved mask among the domains present at that moment. Without initGui, a test can check what
// the settings alone have set before any message is loaded.
UITraductor *tst_TranslatorSettings::open(const QString &settingsPath, const QStringList &domains)
{
    m_editor = new UITraductor(nullptr);
    m_editor->setPredefinedLanguages({ "pt", "es", "de", "it" });
    m_editor->setFilesMask(domains);
    m_editor->setSettingsFilePath(settingsPath);
    m_editor->setSourcePath(m_root.filePath(QStringLiteral("references/")));
    m_editor->setTargetPath(m_root.filePath(QStringLiteral("target/")));
    m_editor->setQmPath(m_root.filePath(QStringLiteral("qm/")));
    return m_editor;
}

QString tst_TranslatorSettings::selectedSource() const
{
    const QModelIndexList selected = m_editor->ui.tvSource->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return QStringLiteral("<none>");
    // The view shows the proxy, so its index must be mapped back before the source model can
    // resolve it. An unmapped index would belong to the wrong model.
    MessageItem *message = m_editor->m_sourceModel->messageItem(m_editor->m_proxyModel->mapToSource(selected.first()));
    return message ? message->context()->name() + QLatin1Char('/') + message->sourceText() : QStringLiteral("<context>");
}

// Only "1" and the lower-case "true" count as true. Other words, another case or a missing val
// attribute all give false.
void tst_TranslatorSettings::boolValues_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<bool>("expected");
    QTest::newRow("TRUE") << QByteArray("<ShowFinished val=\"TRUE\"/>") << false;
    QTest::newRow("yes") << QByteArray("<ShowFinished val=\"yes\"/>") << false;
    QTest::newRow("no val") << QByteArray("<ShowFinished/>") << false;
    QTest::newRow("1") << QByteArray("<ShowFinished val=\"1\"/>") << true;
    QTest::newRow("true") << QByteArray("<ShowFinished val=\"true\"/>") << true;
}

void tst_TranslatorSettings::boolValues()
{
    QFETCH(QByteArray, element);
    QFETCH(bool, expected);
    const QString path = m_root.filePath(QStringLiteral("bools.xml"));
    QVERIFY(writeFileBytes(path, session("  " + element + "\n")));
    TranslatorSettings settings;
    // Starting from the opposite value proves that loading wrote the field. For "yes" the record
    // starts at true and must end at false, and for "1" it goes from false to true.
    settings.showFinished = !expected;
    QVERIFY(settings.loadFromFile(path, QStringLiteral("Session")));
    QCOMPARE(settings.showFinished, expected);
}

// Unknown comes with a child element and stands before TargetLocale, so the reader has to skip the
// whole subtree and then go on with the next field.
void tst_TranslatorSettings::looseFileLoadsWhatIsThere()
{
    const QString path = m_root.filePath(QStringLiteral("loose.xml"));
    QVERIFY(writeFileBytes(path, session("  <Mask val=\"web_*.ts\"/>\n  <Unknown val=\"x\"><Deep/></Unknown>\n"
                                         "  <TargetLocale val=\"de\"/>\n  <GuessesViewDetailled val=\"1\"/>\n"
                                         "  <SourceLocale/>\n")));
    TranslatorSettings settings;
    // These two values tell an element without val from an absent one: SourceLocale is in the file
    // and gets emptied, Context is not and keeps "kept".
    settings.sourceLocale = QStringLiteral("before");
    settings.context = QStringLiteral("kept");
    QVERIFY(settings.loadFromFile(path, QStringLiteral("Session")));
    QCOMPARE(settings.mask, QStringLiteral("web_*.ts"));
    QCOMPARE(settings.targetLocale, QStringLiteral("de"));
    QVERIFY(settings.guessesViewDetailled);
    QCOMPARE(settings.sourceLocale, QString());   // present without val: empty
    QCOMPARE(settings.context, QStringLiteral("kept"));
    // The file does not mention these three, so they show the initial values of a new record:
    // true, true and false.
    QVERIFY(settings.showFinished);
    QVERIFY(settings.developerInterface);
    QVERIFY(!settings.advancedInterface);

    // Another document element leaves the record as it was.
    QVERIFY(writeFileBytes(path, "<?xml version=\"1.0\"?>\n<Other>\n  <Mask val=\"app_*.ts\"/>\n</Other>\n"));
    // The result is left unchecked here. What counts is that the mask stays "web_*.ts" although
    // the other document holds "app_*.ts".
    settings.loadFromFile(path, QStringLiteral("Session"));
    QCOMPARE(settings.mask, QStringLiteral("web_*.ts"));
}

void tst_TranslatorSettings::withoutFileDefaultsApply()
{
    UITraductor *editor = open(settingsPath());
    // Both values are moved away from their defaults before the same path is set again. The checks
    // below therefore need the second call to apply the defaults anew, even though the path has
    // not changed and there is still no file.
    editor->m_sourceTextView->setDetailled(true);
    editor->setDeveloperInterface(false);
    editor->setSettingsFilePath(settingsPath());
    QCOMPARE(editor->settingsFilePath(), settingsPath());
    // With no saved mask the first domain is chosen.
    QCOMPARE(editor->ui.cbMasks->currentIndex(), 0);
    QVERIFY(editor->ui.cbShowFinished->isChecked());
    QVERIFY(editor->ui.cbShowContext->isChecked());
    QVERIFY(!editor->m_sourceTextView->isDetailled());
    QVERIFY(!editor->m_guessesView->isDetailled());
    QVERIFY(editor->isDeveloperInterface());
    QVERIFY(editor->ui.cbDeveloperInterface->isChecked());
    QCOMPARE(editor->sourceLocale(), QString());
    QCOMPARE(editor->targetLocale(), QString());
    // Nothing was loaded.
    QCOMPARE(editor->m_sourceModel->rowCount(), 0);
}

// The expected value is the index in the domain box: the place of an exact, case-sensitive match,
// 0 when the mask is empty or not in the list, and -1 when the box has no entries.
void tst_TranslatorSettings::savedDomain_data()
{
    QTest::addColumn<QStringList>("domains");
    QTest::addColumn<QByteArray>("mask");
    QTest::addColumn<int>("expected");
    QTest::newRow("known") << openerDomains << QByteArray("web_*.ts") << 3;
    QTest::newRow("gone") << openerDomains << QByteArray("old_*.ts") << 0;
    QTest::newRow("other case") << openerDomains << QByteArray("WEB_*.ts") << 0;
    QTest::newRow("empty") << openerDomains << QByteArray() << 0;
    QTest::newRow("no domains") << QStringList() << QByteArray("web_*.ts") << -1;
}

void tst_TranslatorSettings::savedDomain()
{
    QFETCH(QStringList, domains);
    QFETCH(QByteArray, mask);
    QFETCH(int, expected);
    QVERIFY(writeFileBytes(m_root.filePath(QStringLiteral("saved.xml")),
                           session("  <Mask val=\"" + mask + "\"/>\n  <ShowContext val=\"false\"/>\n")));
    // Unlike open(), this sets the source and target paths before the settings path, so a reload
    // set off by the choice would find reference files to list.
    UITraductor *editor = new UITraductor(nullptr);
    m_editor = editor;
    editor->setFilesMask(domains);
    editor->setSourcePath(m_root.filePath(QStringLiteral("references/")));
    editor->setTargetPath(m_root.filePath(QStringLiteral("target/")));
    // Switched on first, so that the false in the file has to change both the check box and the
    // hidden state of column 1.
    editor->ui.cbShowContext->setChecked(true);
    // Connected after setFilesMask, so the spy counts only index changes made while the settings
    // are read. In the row "known" the box must end at 3 with a count of 0.
    QSignalSpy reloads(editor->ui.cbMasks, &QComboBox::currentIndexChanged);
    editor->setSettingsFilePath(m_root.filePath(QStringLiteral("saved.xml")));
    QCOMPARE(editor->ui.cbMasks->currentIndex(), expected);
    // The choice reloaded nothing.
    QCOMPARE(reloads.count(), 0);
    QCOMPARE(editor->ui.cbTSSource->count(), 0);
    QVERIFY(!editor->ui.cbShowContext->isChecked());
    QVERIFY(editor->ui.tvSource->isColumnHidden(1));
}

void tst_TranslatorSettings::closeWritesAndReopenRestores()
{
    EditorBoxes boxes;
    UITraductor *editor = open(settingsPath());
    editor->setDeveloperInterface(true);
    editor->setAdvancedInterface(true);
    editor->setSourceLocale(QStringLiteral("en"));
    editor->initGui();
    // Index 1 is the domain dalvorinthe_*.ts. Together with the code "de" it gives the name
    // dalvorinthe_de.ts, which setTargetLocale must have created by the time it returns true.
    editor->ui.cbMasks->setCurrentIndex(1);
    QVERIFY(editor->setTargetLocale(QStringLiteral("de")));
    QVERIFY(QFile::exists(m_root.filePath(QStringLiteral("target/dalvorinthe_de.ts"))));
    editor->ui.cbShowFinished->setChecked(false);
    editor->ui.cbShowContext->setChecked(false);
    editor->m_sourceTextView->setDetailled(true);
    // The context is looked up by name, so the test does not depend on the order of contexts in
    // the model. Row 1 below it is the message with the special source text.
    for (int c = 0; c < editor->m_sourceModel->contexts().size(); ++c) {
        if (editor->m_sourceModel->contexts().at(c)->name() == specialContext)
            editor->ui.tvSource->setCurrentIndex(
                editor->m_proxyModel->mapFromSource(editor->m_sourceModel->modelIndex(c, 1, 0)));
    }
    QCOMPARE(selectedSource(), specialContext + QLatin1Char('/') + specialSource);
    // Deleting the editor is what writes the session, so the file can be compared only after this.
    delete editor;

    // The comparison is byte for byte: element order, indentation and escaping all count, and a
    // change to the written format needs the expected file changed with it.
    const QByteArray golden = fileBytes(QStringLiteral(QV_TEST_DATA "/traductor_session.xml"));
    QCOMPARE(fileBytes(settingsPath()), golden);

    editor = open(settingsPath());
    // These values come from setSettingsFilePath alone, as initGui has not run yet.
    QCOMPARE(editor->ui.cbMasks->currentIndex(), 1);
    QCOMPARE(editor->sourceLocale(), QStringLiteral("en"));
    QCOMPARE(editor->targetLocale(), QStringLiteral("de"));
    QVERIFY(!editor->ui.cbShowFinished->isChecked());
    QVERIFY(!editor->ui.cbShowContext->isChecked());
    QVERIFY(editor->m_sourceTextView->isDetailled());
    // The two views have separate settings: only the source view was made detailed, so the guesses
    // view must not follow it.
    QVERIFY(!editor->m_guessesView->isDetailled());
    editor->setDeveloperInterface(true);
    editor->setAdvancedInterface(false);
    editor->initGui();
    // The message can be selected again only after initGui has loaded the file that holds it.
    QCOMPARE(selectedSource(), specialContext + QLatin1Char('/') + specialSource);
    // Qt keeps the current index apart from the selection, and keyboard movement starts from the
    // current one, so both must be on the restored row.
    QCOMPARE(editor->ui.tvSource->currentIndex(), editor->ui.tvSource->selectionModel()->selectedIndexes().first());
    QVERIFY(boxes.shown.isEmpty());
}

// A stored context and source text may be replaced only by a selected message. Having nothing
// selected, or just a context row, must leave the stored pair in the file.
void tst_TranslatorSettings::storedMessageKeptWithoutMessageSelected()
{
    QVERIFY(QDir().mkpath(QFileInfo(settingsPath()).path()));
    QVERIFY(writeFileBytes(settingsPath(),
                           session("  <TargetLocale val=\"de\"/>\n  <Mask val=\"dalvorinthe_*.ts\"/>\n"
                                   "  <Context val=\"Gone\"/>\n  <SourceText val=\"Nowhere\"/>\n")));
    EditorBoxes boxes;
    // The session is written once, before the loop. The second pass reads what the first editor
    // saved, so the pair has to survive two rounds of loading and saving.
    for (const bool selectContext : { false, true }) {
        UITraductor *editor = open(settingsPath());
        editor->setSourceLocale(QStringLiteral("en"));
        editor->initGui();
        QCOMPARE(editor->targetLocale(), QStringLiteral("de"));
        // The stored message is not in the file: nothing is selected.
        QCOMPARE(selectedSource(), QStringLiteral("<none>"));
        if (selectContext) {
            // A top-level row is a context, so there is a selection here but no message to store.
            editor->ui.tvSource->setCurrentIndex(editor->ui.tvSource->model()->index(0, 0));
            QCOMPARE(selectedSource(), QStringLiteral("<context>"));
        }
        delete editor;
        const QByteArray written = fileBytes(settingsPath());
        QVERIFY2(written.contains("  <Context val=\"Gone\"/>\n  <SourceText val=\"Nowhere\"/>\n"), written.constData());
    }
}

void tst_TranslatorSettings::advancedInterfaceIsRemembered()
{
    QVERIFY(QDir().mkpath(QFileInfo(settingsPath()).path()));
    QVERIFY(writeFileBytes(settingsPath(), session("  <AdvancedInterface val=\"true\"/>\n"
                                                   "  <DeveloperInterface val=\"false\"/>\n")));
    m_editor = new UITraductor(nullptr);
    // Set before the settings are read, so the true from the file has to win over it.
    m_editor->setAdvancedInterface(false);
    m_editor->setFilesMask(openerDomains);
    m_editor->setSettingsFilePath(settingsPath());
    QVERIFY(m_editor->isAdvancedInterface());
    // isHidden is used because the window is never shown: isVisible would be false for every
    // child, whereas isHidden tells whether the widget itself was hidden.
    QVERIFY(!m_editor->ui.toolBar->isHidden());
    QVERIFY(m_editor->ui.cbAdvancedInterface->isChecked());
    QVERIFY(!m_editor->isDeveloperInterface());
    QVERIFY(m_editor->m_sourceTextView->isHidden());
    // Turned off by the user, it stays off at the next opening.
    m_editor->ui.cbAdvancedInterface->click();
    QVERIFY(!m_editor->isAdvancedInterface());
    delete m_editor;
    // The input had these two elements the other way round, so the order checked here is that of
    // the writer and not one carried over from the file.
    QVERIFY(fileBytes(settingsPath()).contains("  <DeveloperInterface val=\"false\"/>\n"
                                               "  <AdvancedInterface val=\"false\"/>\n"));
    // No call to setAdvancedInterface this time: the state can only come from the file or the
    // defaults.
    m_editor = new UITraductor(nullptr);
    m_editor->setFilesMask(openerDomains);
    m_editor->setSettingsFilePath(settingsPath());
    QVERIFY(!m_editor->isAdvancedInterface());
    QVERIFY(m_editor->ui.toolBar->isHidden());
    delete m_editor;

    // Without a settings path nothing is read or written.
    QVERIFY(QFile::remove(settingsPath()));
    m_editor = new UITraductor(nullptr);
    m_editor->setSettingsFilePath(QString());
    delete m_editor;
    QVERIFY(!QFile::exists(settingsPath()));
}

// A code takes the place of the star in a mask, so a separator in it would move the file to
// another folder. Two dots are refused even without a separator, as in "x..", and the backslash is
// refused on every platform.
void tst_TranslatorSettings::codeLeavingItsFolderCountsAsNone_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("parent") << "../x";
    QTest::newRow("slash") << "a/b";
    QTest::newRow("backslash") << "a\\b";
    QTest::newRow("dots") << "x..";
}

void tst_TranslatorSettings::codeLeavingItsFolderCountsAsNone()
{
    QFETCH(QString, code);
    QCOMPARE(TranslatorSettings::usableLanguageCode(code), QString());
    // The underscore of a regional code must still pass unchanged.
    QCOMPARE(TranslatorSettings::usableLanguageCode(QStringLiteral("pt_BR")), QStringLiteral("pt_BR"));

    QVERIFY(QDir().mkpath(QFileInfo(settingsPath()).path()));
    const QByteArray escaped = code.toUtf8();
    QVERIFY(writeFileBytes(settingsPath(), session("  <SourceLocale val=\"" + escaped + "\"/>\n  <TargetLocale val=\""
                                                   + escaped + "\"/>\n")));
    EditorBoxes boxes;
    UITraductor *editor = open(settingsPath());
    QCOMPARE(editor->sourceLocale(), QString());
    QCOMPARE(editor->targetLocale(), QString());
    editor->initGui();
    // With no usable code stored, initGui settles on "en", the one language that init wrote
    // reference files for. The target has no such fallback and stays empty.
    QCOMPARE(editor->sourceLocale(), QStringLiteral("en"));
    QCOMPARE(editor->targetLocale(), QString());
    QVERIFY(boxes.shown.isEmpty());
    // No file was made anywhere for that code.
    QDirIterator it(m_root.path(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    // Cutting off the root path leaves names such as "/work/deeper". Anything below references and
    // work may exist, but target is compared in full, so the folder itself is accepted and a file
    // inside it, or a qm folder, fails the test.
    while (it.hasNext()) {
        const QString name = it.next().mid(m_root.path().size());
        QVERIFY2(name.startsWith(QLatin1String("/references")) || name.startsWith(QLatin1String("/work")) ||
                     name == QLatin1String("/target"),
                 qPrintable(name));
    }
}

// The class is declared in this source file, so its moc output has to be included here, after the
// declaration.
QV_TEST_MAIN(tst_TranslatorSettings)
#include "tst_TranslatorSettings.moc"
