// The form header is generated for this test too, as the window holds the form.
#include "ui_UITraductor.h"

#include "translator/UITraductor.h"

#include "translator/EditorBoxes.h"
#include "translator/MessageModel.h"
#include "translator/TsFixture.h"
#include "widgets/ModalRunner.h"

#include "support/FileBytes.h"
#include "support/ModalAnswers.h"
#include "support/ProcessWait.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

#include <functional>
#include <memory>

using LeaveBox = std::function<void(QDialog *)>;
// QtTest stores the columns of a data table as QVariant, which needs this declaration for LeaveBox
// in deleteAnswers_data().
Q_DECLARE_METATYPE(LeaveBox)

namespace {

// The zip format keeps times in steps of two seconds. The even 8 survives the round trip
// unchanged, so the Python listing can be compared as exact text.
const QDateTime fileTime(QDate(2021, 3, 4), QTime(5, 6, 8));

// One file of a package as zipEntries() read it back.
struct Entry
{
    QString name;
    int method = 0;
    QDateTime time;
    QByteArray bytes;
};

// Reads a package back in the order of its entries. An archive that can't be opened gives an empty
// list, so callers check the size before they look at entries.
QList<Entry> zipEntries(const QString &path)
{
    QList<Entry> entries;
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        return entries;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        zip.getCurrentFileInfo(&info);
        // A QuaZipFile made on the open archive reads its current entry. It is destroyed at the
        // end of each pass, and so closed before the archive moves to the next entry.
        QuaZipFile file(&zip);
        file.open(QIODevice::ReadOnly);
        entries.append({ info.name, info.method, info.dateTime, file.readAll() });
    }
    return entries;
}

// Every regular file under a folder with its bytes: what "nothing else changed" compares.
QMap<QString, QByteArray> tree(const QString &root)
{
    // The paths are relative to the root, so failures read well. Folders themselves are not
    // recorded: one that appears or vanishes without files in it goes unnoticed.
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        files.insert(QDir(root).relativeFilePath(file), fileBytes(file));
    }
    return files;
}

// Answers the one question with a way of leaving the box; records every box as "main|info".
class Leave
{
public:
    // The handler keeps a pointer to this object, so a Leave must stay where it was made and
    // outlive the boxes it answers.
    explicit Leave(LeaveBox how)
        : m_scope([this, how](QDialog *dialog) {
            auto *box = qobject_cast<StylizedMessageBox *>(dialog);
            shown << box->mainText() + QLatin1Char('|') + box->infoText();
            // A box with a Yes button is the question and is left in the given way. Any other box
            // is a plain message and is closed with Ok, so a test doesn't hang on it.
            if (box->buttonBox()->button(QDialogButtonBox::Yes))
                how(box);
            else
                box->buttonBox()->button(QDialogButtonBox::Ok)->click();
            return 0;
        })
    {
    }
    QStringList shown;

private:
    // Declared after the list of boxes so that it is destroyed first, because its handler writes
    // to that list.
    ModalAnswers m_scope;
};

} // namespace

// Tests the export page against real files. init() lays out references, target and compiled
// folders, open() builds a window on them, and showExportPage() makes the window pack one zip per
// language into the target folder. The tests then compare the files on disk, the list of packages
// and the boxes that came up.
class tst_UITraductorPackages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void packagesOfEveryLanguage();
    void saveBeforePacking_data();
    void saveBeforePacking();
    void packageThatCannotBeCreated();
    void nothingWrittenOutsideTheFolder();
    void dragCarriesSelectedPackages();
    void deleteAnswers_data();
    void deleteAnswers();
    void deleteWithoutSelection();
    void strayTargetFileIsListedAndRemovable();
    void failedRemovalAndLastItem();

private:
    UITraductor *open();
    void showExportPage();
    // Null when no package of that name is listed, which the tests also use to check that one is
    // gone.
    QListWidgetItem *item(const QString &fileName) const;
    QString path(const QString &name) const { return m_root.filePath(name); }
    bool writeTarget(const QString &name, const QByteArray &bytes);

    QTemporaryDir m_root;
    QPointer<UITraductor> m_editor;
};

// Writes a file into the target folder and gives it the fixed time that packagesOfEveryLanguage()
// expects in the archive. The time is set last, since writing the bytes would change it again.
bool tst_UITraductorPackages::writeTarget(const QString &name, const QByteArray &bytes)
{
    const QString file = path(QStringLiteral("target/") + name);
    if (!writeFileBytes(file, bytes))
        return false;
    // setFileTime() needs an open file, and ReadWrite opens it without cutting off the content
    // just written, as WriteOnly would.
    QFile touched(file);
    return touched.open(QIODevice::ReadWrite)
        && touched.setFileTime(fileTime, QFileDevice::FileModificationTime);
}

// Sets up two domains, app and web. French has a target file in both, German just in app and
// Brazilian Portuguese just in web, so the packages must hold two, one and one entries.
void tst_UITraductorPackages::init()
{
    QDir(m_root.path()).removeRecursively();
    for (const char *folder : { "references", "target", "qm" })
        QVERIFY(QDir().mkpath(path(QString::fromLatin1(folder))));
    QVERIFY(writeTs(path("references/app_en.ts"), "en", { { "Menu", "Open", "Open", "" } }));
    QVERIFY(writeTs(path("references/web_en.ts"), "en", { { "Web", "Send", "Send", "" } }));
    // French files outside the target folder, here and in "qm", let deleteAnswers() show that
    // removing a language does not reach them.
    QVERIFY(writeTs(path("references/web_fr.ts"), "fr", { { "Web", "Send", "Envoyer", "" } }));
    QVERIFY(writeFileBytes(path("qm/app_fr.qm"), "compiled"));
    QVERIFY(writeTarget("app_fr.ts", tsBytes("fr", { { "Menu", "Open", "Ouvrir", "" } })));
    QVERIFY(writeTarget("web_fr.ts", tsBytes("fr", { { "Web", "Send", "Envoyer", "" } })));
    QVERIFY(writeTarget("app_de.ts", tsBytes("de", { { "Menu", "Open", "Öffnen", "" } })));
    // A language that is offered no more: its package is rebuilt from the file that is left.
    QVERIFY(writeTarget("web_pt_BR.ts", tsBytes("pt_BR", { { "Web", "Send", "Enviar", "" } })));
    // These bytes are no zip archive, so a readable package afterwards proves that it was written
    // anew.
    QVERIFY(writeTarget("translation_pt_BR.zip", "old package"));
}

void tst_UITraductorPackages::cleanup()
{
    delete m_editor;
}

// Opens the window with French as the target language. Mask and folders are set before initGui()
// and the target language after it.
UITraductor *tst_UITraductorPackages::open()
{
    m_editor = new UITraductor(nullptr);
    // Of these, German has a file in init(); the other three are offered without any. French is
    // not among them and is offered because of its files, a difference deleteAnswers() checks.
    m_editor->setPredefinedLanguages({ "pt", "es", "de", "it" });
    m_editor->setFilesMask(openerDomains);
    m_editor->setSourcePath(path("references/"));
    m_editor->setTargetPath(path("target/"));
    m_editor->setQmPath(path("qm/"));
    m_editor->setAdvancedInterface(true);
    m_editor->setSourceLocale(QStringLiteral("en"));
    m_editor->initGui();
    m_editor->setTargetLocale(QStringLiteral("fr"));
    return m_editor;
}

// A stacked widget reports no change when the page asked for is already current. Going through the
// settings page first makes every call a real entry into the export page, so the packages are
// built again.
void tst_UITraductorPackages::showExportPage()
{
    m_editor->ui.swPages->setCurrentWidget(m_editor->ui.wSettings);
    m_editor->ui.swPages->setCurrentWidget(m_editor->ui.wExport);
}

QListWidgetItem *tst_UITraductorPackages::item(const QString &fileName) const
{
    const QListWidget *list = m_editor->ui.lwExport;
    for (int i = 0; i < list->count(); ++i) {
        // The item keeps the full path of its package. The slash in front makes the whole file
        // name count, so a name that just ends the same way is not taken.
        if (list->item(i)->data(Qt::UserRole).toString().endsWith(QLatin1Char('/') + fileName))
            return list->item(i);
    }
    return nullptr;
}

void tst_UITraductorPackages::packagesOfEveryLanguage()
{
    EditorBoxes boxes;
    open();
    showExportPage();
    QVERIFY(boxes.shown.isEmpty());

    // pt, es and it have no file: their empty packages are gone again.
    QCOMPARE(QDir(path("target")).entryList({ "translation_*" }, QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList { "translation_de.zip", "translation_fr.zip", "translation_pt_BR.zip" }));
    // One entry in place of "old package" shows that the stale file was replaced.
    const QList<Entry> brazilian = zipEntries(path("target/translation_pt_BR.zip"));
    QCOMPARE(brazilian.size(), 1);
    QCOMPARE(brazilian.first().name, QStringLiteral("web_pt_BR.ts"));

    const QList<Entry> entries = zipEntries(path("target/translation_fr.zip"));
    QCOMPARE(entries.size(), 2);
    const QStringList names { "app_fr.ts", "web_fr.ts" };
    for (int i = 0; i < entries.size(); ++i) {
        QCOMPARE(entries.at(i).name, names.at(i));
        QCOMPARE(entries.at(i).method, 8);
        QCOMPARE(entries.at(i).bytes, fileBytes(path("target/" + names.at(i))));
        // Up to two seconds are allowed, the step of the times in a zip file.
        QVERIFY2(qAbs(entries.at(i).time.secsTo(fileTime)) <= 2, qPrintable(entries.at(i).time.toString()));
    }
    QCOMPARE(zipEntries(path("target/translation_de.zip")).size(), 1);

    // An independent reader agrees on names, method, time and checksums.
    QProcess python;
    // After "-c" and the script, the path arrives as sys.argv[1]. testzip() returns the name of
    // the first damaged entry or None, so a bad checksum fails the assert and gives an exit code
    // other than 0.
    QvTest::startHelper(python, QStringLiteral("python3"),
                        { "-c", "import sys, zipfile\n"
                                "z = zipfile.ZipFile(sys.argv[1])\n"
                                "assert z.testzip() is None\n"
                                "for i in z.infolist(): print(i.filename, i.compress_type, '%04d-%02d-%02d %02d:%02d:%02d' % i.date_time)\n",
                          path("target/translation_fr.zip") });
    QVERIFY(QvTest::waitForProcess(python));
    QCOMPARE(python.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()),
             QStringLiteral("app_fr.ts 8 2021-03-04 05:06:08\nweb_fr.ts 8 2021-03-04 05:06:08\n"));

    const QListWidget *list = m_editor->ui.lwExport;
    QCOMPARE(list->count(), 3);
    // The list is in the order of the file names: German at 0, French at 1, Brazilian Portuguese
    // at 2.
    QCOMPARE(list->item(1)->text(), QStringLiteral("French (translation_fr.zip)"));
    QCOMPARE(list->item(1)->data(Qt::UserRole).toString(), QFileInfo(path("target/translation_fr.zip")).absoluteFilePath());
    // The code's first part names the list item; the whole code is deleted (below).
    QCOMPARE(list->item(2)->text(), QStringLiteral("Portuguese (translation_pt_BR.zip)"));
    QVERIFY(m_editor->ui.pbDelete->isEnabled());

    // Shown again, the page rebuilds the package from the current files.
    QVERIFY(QFile::remove(path("target/web_fr.ts")));
    showExportPage();
    // One entry after web_fr.ts is gone: the package is written afresh, not added to, and its row
    // is not listed twice.
    QCOMPARE(zipEntries(path("target/translation_fr.zip")).size(), 1);
    QCOMPARE(list->count(), 3);
}

void tst_UITraductorPackages::saveBeforePacking_data()
{
    // The answer travels as an int and is turned back into a button in the test. The other column
    // lists every expected box in order, each as "main|info".
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("shown");
    const QString question = QStringLiteral(
        "The translation has been modified. Save it?|If you click on \"no\" the zipped file will not content uptodate "
        "translations.");
    QTest::newRow("no") << int(QDialogButtonBox::No) << QStringList { question };
    // Three boxes in a row: the question, the failed save with its path, and the warning that the
    // package will hold the old text.
    QTest::newRow("yes, save fails")
        << int(QDialogButtonBox::Yes)
        << QStringList { question,
                         "An error occure while saving file :\n" + path("missing/app_fr.ts")
                             + "|The translation will not be saved.",
                         "Can't save current translation.|The zipped file will not content uptodate translations." };
}

void tst_UITraductorPackages::saveBeforePacking()
{
    QFETCH(int, answer);
    QFETCH(QStringList, shown);
    open();
    // Taken before the change, as the package must contain this state in both rows.
    const QByteArray saved = fileBytes(path("target/app_fr.ts"));
    // The new text exists just in the model; the file still says "Ouvrir".
    m_editor->m_targetModel->findMessage("Menu", "Open", QString())->setTranslation("Ouvrir tout");
    m_editor->setTranslationModified(true);
    // The folder "missing" does not exist, so saving there fails.
    if (answer == QDialogButtonBox::Yes)
        m_editor->m_targetModel->setFileName(path("missing/app_fr.ts"));

    EditorBoxes boxes({ QDialogButtonBox::StandardButton(answer) });
    showExportPage();
    QCOMPARE(boxes.shown, shown);
    const QList<Entry> entries = zipEntries(path("target/translation_fr.zip"));
    QCOMPARE(entries.size(), 2);
    // Whether the answer was no or the save failed, packing goes on with the file on disk.
    QCOMPARE(entries.first().bytes, saved);
    // The edit is still unsaved, so the window must go on treating it as modified.
    QVERIFY(m_editor->isTranslationModified());
}

void tst_UITraductorPackages::packageThatCannotBeCreated()
{
    // A folder with something in it stands where the German package goes. It can neither be opened
    // as an archive nor removed like a file or an empty folder.
    QVERIFY(QDir().mkpath(path("target/translation_de.zip/inside")));
    EditorBoxes boxes;
    open();
    showExportPage();
    // One box for the one language that failed, with an empty info text after the bar.
    QCOMPARE(boxes.shown, QStringList { "mZip.open( mdCreate ):\n-1000|" });
    QVERIFY(QFileInfo(path("target/translation_de.zip/inside")).isDir());
    // The next language is still packed, and no half-written file is left behind.
    QCOMPARE(zipEntries(path("target/translation_fr.zip")).size(), 2);
    QCOMPARE(QDir(path("target")).entryList({ "translation_*" }, QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList { "translation_de.zip", "translation_fr.zip", "translation_pt_BR.zip" }));
    // The folder still appears among the names above, which include folders, but it is not offered
    // as a package: French and Brazilian Portuguese remain.
    QCOMPARE(m_editor->ui.lwExport->count(), 2);
}

void tst_UITraductorPackages::nothingWrittenOutsideTheFolder()
{
    QVERIFY(writeFileBytes(path("elsewhere.zip"), "not a package"));
    // A link in the place of the French package points to a file outside the target folder.
    // Writing through it would overwrite that file.
    QVERIFY(QFile::link(path("elsewhere.zip"), path("target/translation_fr.zip")));
    // With this folder in place the code added below leads to a real path:
    // "target/translation_a/../../out.zip" climbs from translation_a to target and on to the root,
    // where out.zip lies. Without it the path would not resolve and the test would prove nothing.
    QVERIFY(QDir().mkpath(path("target/translation_a")));
    QVERIFY(writeFileBytes(path("out.zip"), "outside"));
    EditorBoxes boxes;
    open();
    // A code that would climb out of the target folder is never packed (nor its empty package removed).
    m_editor->ui.cbTSTarget->addItem(QStringLiteral("Outside"), QStringLiteral("a/../../out"));
    showExportPage();
    QVERIFY(boxes.shown.isEmpty());
    QCOMPARE(fileBytes(path("elsewhere.zip")), QByteArray("not a package"));
    QCOMPARE(fileBytes(path("out.zip")), QByteArray("outside"));
    // The link was replaced by a regular file holding the two French entries.
    QVERIFY(!QFileInfo(path("target/translation_fr.zip")).isSymLink());
    QCOMPARE(zipEntries(path("target/translation_fr.zip")).size(), 2);
}

void tst_UITraductorPackages::dragCarriesSelectedPackages()
{
    EditorBoxes boxes;
    open();
    m_editor->resize(530, 500);
    showExportPage();
    // The items are selected against the order of the list, and the URLs are expected in the order
    // of selection.
    item("translation_pt_BR.zip")->setSelected(true);
    item("translation_de.zip")->setSelected(true);
    // No drag takes the data over here, so the test owns it and must free it.
    std::unique_ptr<QMimeData> data(m_editor->packagesMimeData());
    QCOMPARE(data->urls(), (QList<QUrl> { QUrl::fromLocalFile(path("target/translation_pt_BR.zip")),
                                           QUrl::fromLocalFile(path("target/translation_de.zip")) }));

    const QString grab = QDir::temp().filePath(QStringLiteral("traductor_export_page.png"));
    QVERIFY(m_editor->grab().save(grab));
}

void tst_UITraductorPackages::deleteAnswers_data()
{
    // Each row gives a way of leaving the question and whether the files go. Of the four, Yes
    // alone deletes; Escape and closing the box count as No.
    QTest::addColumn<LeaveBox>("how");
    QTest::addColumn<bool>("deletes");
    // Builds a handler for one button. The button is captured by value because the handler runs
    // long after this function has returned.
    auto click = [](QDialogButtonBox::StandardButton button) {
        return LeaveBox([button](QDialog *dialog) {
            static_cast<StylizedMessageBox *>(dialog)->buttonBox()->button(button)->click();
        });
    };
    QTest::newRow("yes") << click(QDialogButtonBox::Yes) << true;
    QTest::newRow("no") << click(QDialogButtonBox::No) << false;
    QTest::newRow("escape") << LeaveBox([](QDialog *dialog) {
        // The box is shown first, so that the key goes to a visible dialog.
        dialog->show();
        QTest::keyClick(dialog, Qt::Key_Escape);
    }) << false;
    QTest::newRow("closed") << LeaveBox([](QDialog *dialog) {
        dialog->show();
        dialog->close();
    }) << false;
}

void tst_UITraductorPackages::deleteAnswers()
{
    QFETCH(LeaveBox, how);
    QFETCH(bool, deletes);
    {
        // This block ends before the Leave below is made, so the two sets of answers are not
        // active at the same time.
        EditorBoxes quiet;
        open();
        showExportPage();
    }
    // Taken after the packing, so the snapshot includes the three packages.
    const QMap<QString, QByteArray> before = tree(m_root.path());
    for (const char *name : { "translation_fr.zip", "translation_de.zip", "translation_pt_BR.zip" })
        item(QString::fromLatin1(name))->setSelected(true);

    Leave leave(how);
    m_editor->ui.pbDelete->click();
    // One question covers all the selected packages, and no error box follows it.
    QCOMPARE(leave.shown, QStringList { "Are you sure you want to delete all the files relating to the selected "
                                        "items ?|All files will be permanently deleted." });
    QComboBox *targets = m_editor->ui.cbTSTarget;
    if (!deletes) {
        // Without a Yes the files, the list and the current language must all be as before.
        QCOMPARE(tree(m_root.path()), before);
        QCOMPARE(m_editor->ui.lwExport->count(), 3);
        QCOMPARE(m_editor->targetLocale(), QStringLiteral("fr"));
        return;
    }
    // The expected state is the snapshot minus seven files. remove() returns how many entries it
    // took out, so a 1 also proves that each file existed before the click.
    QMap<QString, QByteArray> after = before;
    for (const char *name : { "target/app_fr.ts", "target/web_fr.ts", "target/translation_fr.zip", "target/app_de.ts",
                              "target/translation_de.zip", "target/web_pt_BR.ts", "target/translation_pt_BR.zip" })
        QVERIFY2(after.remove(QString::fromLatin1(name)) == 1, name);
    // The references, the compiled files and the settings page's own files stay.
    QCOMPARE(tree(m_root.path()), after);
    QVERIFY(after.contains("references/web_fr.ts") && after.contains("qm/app_fr.qm"));
    QCOMPARE(m_editor->ui.lwExport->count(), 0);
    QVERIFY(!m_editor->ui.pbDelete->isEnabled());
    // French was the current language and its files are gone, so no target language is left
    // selected.
    QVERIFY(m_editor->targetLocale().isEmpty());
    // German is a predefined language and stays on offer without files; French was offered for its
    // files alone and disappears.
    QVERIFY(targets->findData("de") >= 0);
    QCOMPARE(targets->findData("fr"), -1);
}

// A click with nothing selected asks no question and leaves files and packages as they are, while
// the target language is cleared.
void tst_UITraductorPackages::deleteWithoutSelection()
{
    EditorBoxes boxes;
    open();
    showExportPage();
    const QMap<QString, QByteArray> before = tree(m_root.path());
    m_editor->ui.pbDelete->click();
    QVERIFY(boxes.shown.isEmpty());
    QVERIFY(m_editor->targetLocale().isEmpty());
    QCOMPARE(tree(m_root.path()), before);
    QCOMPARE(m_editor->ui.lwExport->count(), 3);
    QVERIFY(m_editor->ui.pbDelete->isEnabled());
}

// A language added by mistake in another domain: the language list does not offer it, yet its
// file is packed, listed and removed like any other.
void tst_UITraductorPackages::strayTargetFileIsListedAndRemovable()
{
    QVERIFY(writeTarget("web_sg.ts", tsBytes("sg", { { "Web", "Send", "", "unfinished" } })));
    {
        EditorBoxes quiet;
        open();
        // The current domain is app, and the Sango file belongs to web. That is why the language
        // box has no entry for it.
        QCOMPARE(m_editor->currentFilesMask(), QStringLiteral("app_*.ts"));
        QCOMPARE(m_editor->ui.cbTSTarget->findData("sg"), -1);
        showExportPage();
    }
    QListWidgetItem *stray = item(QStringLiteral("translation_sg.zip"));
    QVERIFY(stray);
    QCOMPARE(stray->text(), QStringLiteral("Sango (translation_sg.zip)"));
    QCOMPARE(zipEntries(path("target/translation_sg.zip")).size(), 1);
    // The three packages of init() and the stray one.
    QCOMPARE(m_editor->ui.lwExport->count(), 4);

    stray->setSelected(true);
    EditorBoxes boxes({ QDialogButtonBox::Yes });
    m_editor->ui.pbDelete->click();
    // Just the question: a second box would be an error while deleting.
    QCOMPARE(boxes.shown.size(), 1);
    QVERIFY(!QFile::exists(path("target/web_sg.ts")));
    QVERIFY(!QFile::exists(path("target/translation_sg.zip")));
    QVERIFY(!item(QStringLiteral("translation_sg.zip")));
    QCOMPARE(m_editor->ui.lwExport->count(), 3);
    // The other languages' files stay.
    QVERIFY(QFile::exists(path("target/web_fr.ts")) && QFile::exists(path("target/web_pt_BR.ts")));
    // Entering the page again packs what is in the folder, so a file left behind would bring the
    // package back.
    showExportPage();
    QVERIFY(!item(QStringLiteral("translation_sg.zip")));
}

void tst_UITraductorPackages::failedRemovalAndLastItem()
{
    // These removals leave app_fr.ts as the sole translation file, so a single package is listed
    // and deleting it empties the list.
    QVERIFY(QFile::remove(path("target/app_de.ts")));
    QVERIFY(QFile::remove(path("target/translation_pt_BR.zip")));
    QVERIFY(QFile::remove(path("target/web_pt_BR.ts")));
    QVERIFY(QFile::remove(path("target/web_fr.ts")));
    // A folder that is not empty takes the name of a French file. Removing it as a file fails,
    // which forces the error box.
    QVERIFY(QDir().mkpath(path("target/web_fr.ts/kept")));
    {
        EditorBoxes quiet;
        open();
        showExportPage();
    }
    QCOMPARE(m_editor->ui.lwExport->count(), 1);
    m_editor->ui.lwExport->item(0)->setSelected(true);

    EditorBoxes boxes({ QDialogButtonBox::Yes });
    m_editor->ui.pbDelete->click();
    // The question first, then the error about the one file that could not be removed.
    QCOMPARE(boxes.shown.size(), 2);
    // The reason after "Error: " comes from the system and differs between machines, so just the
    // text around it is compared.
    QVERIFY2(boxes.shown.at(1).startsWith("An error occur while deleting file:\n" + path("target/web_fr.ts") + "\nError: "),
             qPrintable(boxes.shown.at(1)));
    QVERIFY(boxes.shown.at(1).endsWith("|The file is still present on your computer."));
    QVERIFY(QFileInfo(path("target/web_fr.ts/kept")).isDir());
    // One failure does not stop the rest: the other French file and the package are removed, and
    // the item leaves the list.
    QVERIFY(!QFile::exists(path("target/app_fr.ts")));
    QVERIFY(!QFile::exists(path("target/translation_fr.zip")));
    QCOMPARE(m_editor->ui.lwExport->count(), 0);
    QVERIFY(!m_editor->ui.pbDelete->isEnabled());
}

QV_TEST_MAIN(tst_UITraductorPackages)
#include "tst_UITraductorPackages.moc"
