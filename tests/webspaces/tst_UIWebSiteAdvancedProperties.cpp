/*
 * Checks the dialog that chooses whether a web site is published to a local folder, and to which
 * one. Widgets are reached by object name through child(), and most tests fill the form, click a
 * button and compare the dialog's answers. Messages records and closes the message boxes, while
 * browse() has its own handler for the folder picker. initTestCase() prepares a temporary folder
 * and makes it the working folder for the relative paths; cleanupTestCase() goes back to the
 * previous one.
 */
#include "webspaces/UIWebSiteAdvancedProperties.h"

#include "support/ModalAnswers.h"
#include "widgets/StylizedMessageBox.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

namespace {

// Gives null when no child has both this type and this name. The callers use the result at once,
// so the object names in the form have to stay in step with the ones written here.
template<typename W>
W *child(const QObject &dialog, const char *name)
{
    return dialog.findChild<W *>(QLatin1String(name));
}

QLineEdit *pathField(const UIWebSiteAdvancedProperties &dialog)
{
    return child<QLineEdit>(dialog, "leLocalPath");
}

// The click is handled before this returns, including a message box that it opens, so the caller
// can check the outcome straight away. Tests that expect a message keep a Messages object alive
// around it.
void clickOk(const UIWebSiteAdvancedProperties &dialog)
{
    QTest::mouseClick(child<QDialogButtonBox>(dialog, "dbbButtons")->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

// Every message the dialog shows, as "title|main|info|extra|buttons", each closed with Ok.
struct Messages {
    // The handler keeps a pointer to this object, so a Messages has to stay where it was built and
    // must outlive the clicks it answers.
    Messages()
        : answers([this](QDialog *dialog) {
            auto *box = qobject_cast<StylizedMessageBox *>(dialog);
            if (!box)
                return int(QDialog::Rejected);
            // Ok has the value 1024, so an untitled box without extra text reads "|This path
            // doesn't exists|Please correct the path and retry.||1024".
            shown << QStringList({box->windowTitle(), box->mainText(), box->infoText(), box->extraText(),
                                  QString::number(int(box->buttonBox()->standardButtons()))})
                         .join(QLatin1Char('|'));
            return int(QDialogButtonBox::Ok);
        })
    {
    }
    // Declared before answers, so the list exists before the handler that fills it and is
    // destroyed after it.
    QStringList shown;
    ModalAnswers answers;
};

} // namespace

class TestUIWebSiteAdvancedProperties : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void form();
    void publicationType_data();
    void publicationType();
    void confirm_data();
    void confirm();
    void cancelKeepsNothing();
    void browse_data();
    void browse();
    void texts();

private:
    // Deletes the folder with its content when the test object goes.
    QTemporaryDir dir;
    // Restored by cleanupTestCase(), so the temporary folder is no longer the working folder when
    // dir deletes it.
    QString previousFolder;
};

void TestUIWebSiteAdvancedProperties::initTestCase()
{
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("web")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("a")));
    // Creates an empty file, closed again as the temporary QFile ends. It serves the row where a
    // path exists but is not a folder.
    QVERIFY(QFile(dir.filePath(QStringLiteral("file.txt"))).open(QIODevice::WriteOnly));
    // Relative paths are read from the working folder.
    previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
}

void TestUIWebSiteAdvancedProperties::cleanupTestCase()
{
    QDir::setCurrent(previousFolder);
}

void TestUIWebSiteAdvancedProperties::form()
{
    UIWebSiteAdvancedProperties dialog(nullptr, 1, QStringLiteral("/srv/www/"));
    QCOMPARE(dialog.objectName(), QStringLiteral("UIWebSiteAdvancedProperties"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Advanced"));
    QCOMPARE(dialog.size(), QSize(440, 265));
    // Equal minimum and maximum sizes mean that the dialog cannot be resized.
    QCOMPARE(dialog.minimumSize(), QSize(440, 265));
    QCOMPARE(dialog.maximumSize(), QSize(440, 265));
    QCOMPARE(child<QLabel>(dialog, "lLogo")->pixmap().size(), QSize(48, 48));
    QCOMPARE(child<QLabel>(dialog, "lInformations")->text(), QStringLiteral("Local Publication"));
    QCOMPARE(child<QToolButton>(dialog, "tbBrowse")->text(), QStringLiteral("..."));
    auto *group = child<QGroupBox>(dialog, "gbPublishLocally");
    QCOMPARE(group->title(), QStringLiteral("Publish Locally"));
    QVERIFY(group->isCheckable());
    QVERIFY(group->isFlat());
    QCOMPARE(group->font().pixelSize(), 11);
    QVERIFY(group->font().bold());
    QCOMPARE(child<QDialogButtonBox>(dialog, "dbbButtons")->standardButtons(),
             QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The path field follows the group's check mark.
    QVERIFY(pathField(dialog)->isEnabled());
    group->setChecked(false);
    QVERIFY(!pathField(dialog)->isEnabled());
    // Ticked again so that the picture below shows the path field enabled.
    group->setChecked(true);

    // The picture is only taken when the variable names a folder; otherwise the dialog is never
    // shown in this test.
    const QString folder = qEnvironmentVariable("QV_GRAB_DIR");
    if (!folder.isEmpty()) {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.grab().save(folder + QStringLiteral("/UIWebSiteAdvancedProperties.png")));
    }
}

void TestUIWebSiteAdvancedProperties::publicationType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("checked");

    // Only 1 ticks the group. 2 and -1 are there so that a mere test for non-zero would fail.
    QTest::newRow("local folder") << 1 << true;
    QTest::newRow("host") << 0 << false;
    QTest::newRow("other") << 2 << false;
    QTest::newRow("negative") << -1 << false;
}

void TestUIWebSiteAdvancedProperties::publicationType()
{
    QFETCH(int, type);
    QFETCH(bool, checked);

    // The blanks and the doubled separator must come back untouched, and the missing folder must
    // raise no objection: the path is neither cleaned nor checked before Ok.
    const QString path = QStringLiteral("  /no/such//folder ");
    UIWebSiteAdvancedProperties dialog(nullptr, type, path);
    QCOMPARE(child<QGroupBox>(dialog, "gbPublishLocally")->isChecked(), checked);
    QCOMPARE(dialog.publishLocally(), checked);
    QCOMPARE(pathField(dialog)->text(), path);
    QCOMPARE(dialog.localPath(), path);
}

void TestUIWebSiteAdvancedProperties::confirm_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("path");

    // The empty part before the buttons is the extra text, and %1 becomes the number of the Ok
    // button here, unlike the %1 in the rows below.
    const QString missing = QStringLiteral("|This path doesn't exists|Please correct the path and retry.||%1")
                                .arg(int(QDialogButtonBox::Ok));
    const QString root = QStringLiteral("|This path is not valid|Please choose another one and retry.||%1")
                             .arg(int(QDialogButtonBox::Ok));
    // "%1" stands for the temporary folder; an empty path column means the field keeps what was typed.
    QTest::newRow("empty") << true << "" << missing << "";
    // Blanks are trimmed before the check, so this counts as an empty path.
    QTest::newRow("blanks only") << true << "   " << missing << "";
    QTest::newRow("missing folder") << true << "%1/missing" << missing << "";
    QTest::newRow("a file") << true << "%1/file.txt" << missing << "";
    QTest::newRow("file-system root") << true << "/" << root << "";
    // Trimmed and cleaned, "//./tmp/.." comes down to "/", so the root is recognised by its
    // cleaned form and not by what was typed.
    QTest::newRow("file-system root, written oddly") << true << " //./tmp/.. " << root << "";
    // An accepted folder always gets a closing separator in these rows, whether or not one was
    // typed.
    QTest::newRow("folder") << true << "%1/web" << "" << "%1/web/";
    // A path this short after the last separator must not be mistaken for the root.
    QTest::newRow("one-letter folder") << true << "%1/a" << "" << "%1/a/";
    // Found through the working folder set in initTestCase(), and kept relative: the answer is
    // "a/", not a full path.
    QTest::newRow("one-letter folder, relative") << true << "a/" << "" << "a/";
    QTest::newRow("blanks, doubled and trailing separators") << true << "  %1//web/  " << "" << "%1/web/";
    // "a/.." cancels out and the last "." is dropped, which leaves web and its closing separator.
    QTest::newRow("climbing back") << true << "%1/a/../web/." << "" << "%1/web/";
    // Without the check mark the folder need not exist, but the path is still trimmed and cleaned.
    QTest::newRow("unchecked, missing folder") << false << " %1/missing//x/ " << "" << "%1/missing/x/";
    // An empty path stays empty; a separator added here would turn it into the root.
    QTest::newRow("unchecked, empty") << false << "" << "" << "";
    // The root is not refused when unticked, and here even the blanks around it are kept.
    QTest::newRow("unchecked, root kept as typed") << false << " / " << "" << " / ";
}

void TestUIWebSiteAdvancedProperties::confirm()
{
    QFETCH(bool, checked);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, path);
    // The temporary folder is only known at run time, so it is filled in here. Rows without the
    // mark are left unchanged.
    typed.replace(QLatin1String("%1"), dir.path());
    path.replace(QLatin1String("%1"), dir.path());

    Messages messages;
    // Type 1 starts with the group ticked, so the field takes the typing below, and the first path
    // differs from those in the rows, so none can pass by keeping it.
    UIWebSiteAdvancedProperties dialog(nullptr, 1, QStringLiteral("/elsewhere/"));
    dialog.show();
    pathField(dialog)->clear();
    QTest::keyClicks(pathField(dialog), typed);
    // The field only takes typing while the group is ticked.
    child<QGroupBox>(dialog, "gbPublishLocally")->setChecked(checked);
    clickOk(dialog);

    // No expected message means that the dialog must close and answer with the cleaned path.
    if (message.isEmpty()) {
        QVERIFY(messages.shown.isEmpty());
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.localPath(), path);
        QCOMPARE(dialog.publishLocally(), checked);
    } else {
        // A refusal shows exactly one message, leaves the dialog open for a correction and does
        // not rewrite what was typed.
        QCOMPARE(messages.shown, QStringList(message));
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.localPath(), typed);
    }
}

void TestUIWebSiteAdvancedProperties::cancelKeepsNothing()
{
    Messages messages;
    UIWebSiteAdvancedProperties dialog(nullptr, 1, QStringLiteral("/srv/www/"));
    dialog.show();
    child<QGroupBox>(dialog, "gbPublishLocally")->setChecked(false);
    // setText() works on the disabled field, which typed keys would not reach. The folder is
    // missing, so the absence of a message also shows that Cancel checks nothing.
    pathField(dialog)->setText(QStringLiteral("/no/such/folder"));
    QTest::mouseClick(child<QDialogButtonBox>(dialog, "dbbButtons")->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(messages.shown.isEmpty());
    // Cancel does not clean what was typed: the caller, which reads it only after Ok, keeps its own.
    QCOMPARE(dialog.localPath(), QStringLiteral("/no/such/folder"));
}

void TestUIWebSiteAdvancedProperties::browse_data()
{
    QTest::addColumn<bool>("pick");
    QTest::addColumn<QString>("path");

    QTest::newRow("picked") << true << "%1/web";
    // The path keeps its first value without a closing separator, because only Ok adds one. The
    // picked path is likewise entered as it came.
    QTest::newRow("cancelled") << false << "%1/a";
}

void TestUIWebSiteAdvancedProperties::browse()
{
    QFETCH(bool, pick);
    QFETCH(QString, path);
    path.replace(QLatin1String("%1"), dir.path());

    QStringList seen;
    // Set only after the dialog is built. The handler captures it by reference and so reads the
    // final address when the picker opens.
    const UIWebSiteAdvancedProperties *owner = nullptr;
    ModalAnswers answers([&](QDialog *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        if (!files)
            return int(QDialog::Rejected);
        // After the title and the start folder come four flags, "1" for true: folders are picked,
        // only folders are shown, links are not resolved, and the picker belongs to the dialog.
        seen << files->windowTitle() << files->directory().absolutePath()
             << QString::number(files->fileMode() == QFileDialog::Directory)
             << QString::number(files->testOption(QFileDialog::ShowDirsOnly))
             << QString::number(files->testOption(QFileDialog::DontResolveSymlinks))
             << QString::number(files->parentWidget() == owner);
        if (!pick)
            return int(QDialog::Rejected);
        // The choice has to be made before the picker is accepted, since its result is read from
        // the selection.
        files->selectFile(dir.filePath(QStringLiteral("web")));
        return int(QDialog::Accepted);
    });
    // The path given here is also where the picker is expected to start.
    UIWebSiteAdvancedProperties dialog(nullptr, 1, dir.filePath(QStringLiteral("a")));
    owner = &dialog;
    // The click returns only once the picker has been answered, so seen and the path can be
    // compared right after it.
    QTest::mouseClick(child<QToolButton>(dialog, "tbBrowse"), Qt::LeftButton);
    QCOMPARE(seen, QStringList({"Choose a path to put your web site", dir.filePath(QStringLiteral("a")), "1", "1", "1",
                                "1"}));
    QCOMPARE(dialog.localPath(), path);
}

void TestUIWebSiteAdvancedProperties::texts()
{
    for (const char *language : {"en", "fr"}) {
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(QV_BUILD_DIR "/datas/languages/app_%1.qm").arg(QLatin1String(language))));
        // Lookup keys, which must equal the dialog's source texts letter for letter; translate()
        // on a catalogue gives an empty string for a text it does not hold.
        for (const char *text : {"Advanced", "Local Publication",
                                 "If you have security problem, you can choose to publish locally and then upload the "
                                 "files yourself. For so choose a target path.",
                                 "Publish Locally", "Local Path :", "Choose a path to put your web site",
                                 "This path doesn't exists", "Please correct the path and retry.",
                                 "This path is not valid", "Please choose another one and retry."})
            QVERIFY2(!translator.translate("UIWebSiteAdvancedProperties", text).isEmpty(), text);
    }

    QTranslator french;
    QVERIFY(french.load(QStringLiteral(QV_BUILD_DIR "/datas/languages/app_fr.qm")));
    QCoreApplication::installTranslator(&french);
    Messages messages;
    // Ticked and with an empty path, so that the Ok below is refused and brings up the translated
    // message.
    UIWebSiteAdvancedProperties dialog(nullptr, 1, QString());
    const QString title = dialog.windowTitle();
    const QString group = child<QGroupBox>(dialog, "gbPublishLocally")->title();
    // The message is put together at the click, so the translator must still be installed at this
    // point; the titles were already taken from the finished dialog.
    clickOk(dialog);
    QCoreApplication::removeTranslator(&french);
    QCOMPARE(title, QStringLiteral("Avancé"));
    QCOMPARE(group, QStringLiteral("Publier localement"));
    QCOMPARE(messages.shown, QStringList(QStringLiteral("|Ce dossier n'existe pas|Corrigez le chemin et réessayez.||%1")
                                             .arg(int(QDialogButtonBox::Ok))));
}

// As the class with Q_OBJECT is defined in a .cpp, its moc output is included right after this.
QV_TEST_MAIN(TestUIWebSiteAdvancedProperties)
#include "tst_UIWebSiteAdvancedProperties.moc"
