// The form of the class under test, generated for this test too.
#include "ui_MultiLanguagesTransfertDlg.h"

#include "canvas/SiteViewFixture.h"

#include "properties/MultiLanguagesTransfertDlg.h"
#include "util/CountryMessages.h"
#include "values/LanguageDependantDataPage.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

namespace {

// Lists the language codes stored under Qt::UserRole, in row order. Tests identify rows by code
// because the visible text depends on the installed translation.
QStringList entryCodes(QListWidget *list)
{
    QStringList codes;
    for (int i = 0; i < list->count(); ++i)
        codes.append(list->item(i)->data(Qt::UserRole).toString());
    return codes;
}

// Gives -1 for a code that is not listed, which setCurrentRow() takes as no current row. An empty
// code finds the language-independent entry. The cast is there because indexOf() returns a wider
// type in Qt 6.
int rowOf(QListWidget *list, const QString &code)
{
    return int(entryCodes(list).indexOf(code));
}

} // namespace

// Checks the dialog in which the user picks a language to transfer data from or to: which entries
// it lists, the words it shows for the current one, and what selectedLanguage() returns once it
// closes. Most tests are table driven and reach the widgets through form().
class TestMultiLanguagesTransfertDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void form();
    void entries_data();
    void entries();
    void wordsInformation_data();
    void wordsInformation();
    void wordsOfTheOpenPage_data();
    void wordsOfTheOpenPage();
    void acceptance_data();
    void acceptance();
    void doubleClickAcceptsAfterAPause();
    void wording_data();
    void wording();

private:
    void setTitle(const QString &code, const QString &title);
    // Set up before and torn down after each test. Its view is handed to the dialogs, and the
    // titles written on Home.wpml supply the words they show.
    SiteViewFixture site;
    // The order matters: the codes expected from the list follow it.
    const QStringList enFrDe{QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("de")};
};

void TestMultiLanguagesTransfertDlg::initTestCase()
{
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR)));
}

void TestMultiLanguagesTransfertDlg::init()
{
    site.setUp();
}

void TestMultiLanguagesTransfertDlg::cleanup()
{
    site.tearDown();
}

void TestMultiLanguagesTransfertDlg::setTitle(const QString &code, const QString &title)
{
    // An empty code addresses the language-independent record. The cast is unchecked and relies on
    // a page's language data being of this type.
    auto *record = static_cast<LanguageDependantDataPage *>(site.page(QStringLiteral("Home.wpml"))->languageData(code, true));
    record->setWebTitle(title);
}

void TestMultiLanguagesTransfertDlg::form()
{
    MultiLanguagesTransfertDlg dialog(nullptr, QStringLiteral("fr"), enFrDe, site.view);
    auto &ui = dialog.form();
    QCOMPARE(dialog.objectName(), QStringLiteral("MultiLanguagesTransfertDlgClass"));
    QCOMPARE(dialog.size(), QSize(385, 366));
    QCOMPARE(ui.list_lang->maximumWidth(), 150);
    QCOMPARE(ui.label_text_information->textFormat(), Qt::RichText);
    QVERIFY(ui.label_text_information->wordWrap());
    QVERIFY(ui.main_description->wordWrap());
    QCOMPARE(ui.buttonBox->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // "-1" means that nothing was chosen. An empty string cannot serve for that, as it is the code
    // of the language-independent entry.
    QCOMPARE(dialog.selectedLanguage(), QStringLiteral("-1"));
}

void TestMultiLanguagesTransfertDlg::entries_data()
{
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QStringList>("codes");
    using L = QStringList;
    // The edited language is left out and the language-independent entry, with its empty code,
    // comes first. When the independent data are being edited, as in the next row, that entry is
    // the one left out.
    QTest::newRow("edited fr") << QStringLiteral("fr") << enFrDe << L{QString(), QStringLiteral("en"), QStringLiteral("de")};
    QTest::newRow("without language") << QString() << enFrDe << enFrDe;
    QTest::newRow("only language") << QStringLiteral("en") << L{QStringLiteral("en")} << L{QString()};
    QTest::newRow("nothing to offer") << QString() << L() << L();
}

void TestMultiLanguagesTransfertDlg::entries()
{
    QFETCH(QString, edited);
    QFETCH(QStringList, languages);
    QFETCH(QStringList, codes);
    MultiLanguagesTransfertDlg dialog(nullptr, edited, languages, site.view);
    QListWidget *list = dialog.form().list_lang;
    QCOMPARE(entryCodes(list), codes);
    for (int i = 0; i < list->count(); ++i) {
        const QString code = codes.at(i);
        // No translator is installed here, so the independent entry shows its bare translation
        // key.
        QCOMPARE(list->item(i)->text(), code.isEmpty() ? QStringLiteral("label_unlocalized_datas")
                                                       : CountryMessages::languageName(code));
    }
}

void TestMultiLanguagesTransfertDlg::wordsInformation_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("text");
    using L = QStringList;
    // Entries read word@origin:count. The count plays no part in the total: "2009" is dropped as a
    // number, which leaves 3 words. They are sorted by character code, so digits come before
    // capitals and capitals before small letters.
    QTest::newRow("numbers out, 3D in") << L{"Hello@en:3", "2009@en:1", "3D@en:2", "apple@en:1"}
                                        << QStringLiteral("3 words:<br>3D Hello apple");
    QTest::newRow("no words") << L() << QStringLiteral("0 words:<br>");
    // "sun" comes from two origins and once without any, yet counts as one word, so the total is
    // 2.
    QTest::newRow("a word counted once") << L{"sun@p1:2", "sun@p2:1", "sun:4", "moon:1"}
                                         << QStringLiteral("2 words:<br>moon sun");
    // "1e5", "2.5" and "-7" all read as numbers and are dropped; "e5" does not, so it stays.
    QTest::newRow("exponents and decimals") << L{"1e5:1", "2.5@x:1", "-7:1", "e5:1"} << QStringLiteral("1 words:<br>e5");
    // Only the part after the last at sign is cut off, so a word may contain one itself.
    QTest::newRow("last at sign") << L{"me@home@en:1"} << QStringLiteral("1 words:<br>me@home");
}

void TestMultiLanguagesTransfertDlg::wordsInformation()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, text);
    QCOMPARE(MultiLanguagesTransfertDlg::wordsInformation(entries), text);
}

void TestMultiLanguagesTransfertDlg::wordsOfTheOpenPage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("2 words:<br>bonjour monde");
    QTest::newRow("language-independent") << QString() << QStringLiteral("2 words:<br>common heading");
    QTest::newRow("de, no words") << QStringLiteral("de") << QStringLiteral("0 words:<br>");
}

void TestMultiLanguagesTransfertDlg::wordsOfTheOpenPage()
{
    QFETCH(QString, code);
    QFETCH(QString, text);
    // Should give two words: "bonjour" appears twice but counts once, in small letters, while "le"
    // and "2009" are left out.
    setTitle(QStringLiteral("fr"), QStringLiteral("Bonjour le monde, bonjour 2009"));
    setTitle(QString(), QStringLiteral("Common heading"));
    // Words of the edited language, which must not turn up under any other entry.
    setTitle(QStringLiteral("en"), QStringLiteral("English words"));
    MultiLanguagesTransfertDlg dialog(nullptr, QStringLiteral("en"), enFrDe, site.view);
    QListWidget *list = dialog.form().list_lang;
    // Changing the current row is enough to refresh the words, even though the dialog is never
    // shown.
    list->setCurrentRow(rowOf(list, code));
    QCOMPARE(dialog.form().label_text_information->text(), text);
}

void TestMultiLanguagesTransfertDlg::acceptance_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("chosen");
    // "none" is not a listed code, so rowOf() gives -1 and Ok is pressed without a current row.
    QTest::newRow("nothing chosen") << QStringLiteral("none") << true << QStringLiteral("-1");
    QTest::newRow("de") << QStringLiteral("de") << true << QStringLiteral("de");
    QTest::newRow("language-independent") << QString() << true << QString();
    // The choice is recorded on acceptance only: "de" is current here, yet Cancel leaves "-1".
    QTest::newRow("cancel") << QStringLiteral("de") << false << QStringLiteral("-1");
}

void TestMultiLanguagesTransfertDlg::acceptance()
{
    QFETCH(QString, current);
    QFETCH(bool, ok);
    QFETCH(QString, chosen);
    MultiLanguagesTransfertDlg dialog(nullptr, QStringLiteral("fr"), enFrDe, site.view);
    QListWidget *list = dialog.form().list_lang;
    list->setCurrentRow(rowOf(list, current));
    dialog.show();
    dialog.form().buttonBox->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    QCOMPARE(dialog.result(), ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(dialog.selectedLanguage(), chosen);
    QVERIFY(chosen.isNull() == (current.isNull() && ok));
}

void TestMultiLanguagesTransfertDlg::doubleClickAcceptsAfterAPause()
{
    MultiLanguagesTransfertDlg dialog(nullptr, QStringLiteral("fr"), enFrDe, site.view);
    dialog.show();
    // The click position comes from the item's rectangle, so the list must be laid out first.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QListWidget *list = dialog.form().list_lang;
    const QPoint at = list->visualItemRect(list->item(rowOf(list, QStringLiteral("de")))).center();
    QElapsedTimer clock;
    // Started before the clicks, so the measured time cannot come out shorter than the pause
    // itself.
    clock.start();
    // The events go to the viewport because visualItemRect() uses its coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // The double click must not close the dialog or set the choice at once; both happen later,
    // from the event loop.
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.selectedLanguage(), QStringLiteral("-1"));
    QTRY_VERIFY(!dialog.isVisible());
    QVERIFY2(clock.elapsed() >= 90, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.selectedLanguage(), QStringLiteral("de"));
}

void TestMultiLanguagesTransfertDlg::wording_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("independent");
    QTest::addColumn<QString>("words");
    QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("Common texts")
                        << QStringLiteral("2 words:<br>bonjour monde");
    // The space before the colon belongs to the French translation, so the heading is translated
    // as a whole.
    QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("Textes communs")
                        << QStringLiteral("2 mots :<br>bonjour monde");
}

void TestMultiLanguagesTransfertDlg::wording()
{
    QFETCH(QString, language);
    QFETCH(QString, independent);
    QFETCH(QString, words);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(QV_BUILD_DIR "/datas/languages/app_%1.qm").arg(language)));
    // Must come before the dialog is built, as its texts are expected in this language from the
    // start. If a check below returns early, the destructor of QTranslator uninstalls it.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    setTitle(QStringLiteral("fr"), QStringLiteral("Bonjour le monde"));
    {
        MultiLanguagesTransfertDlg dialog(nullptr, QStringLiteral("de"), enFrDe, site.view);
        auto &ui = dialog.form();
        // "de" is edited, so the independent entry is in row 0.
        QCOMPARE(ui.list_lang->item(0)->text(), independent);
        // A missing translation would show the key itself.
        QVERIFY(ui.main_description->text() != QLatin1String("main_description"));
        QVERIFY(dialog.windowTitle() != QLatin1String("MultiLanguagesTransfertDlg"));
        ui.list_lang->setCurrentRow(rowOf(ui.list_lang, QStringLiteral("fr")));
        QCOMPARE(ui.label_text_information->text(), words);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QString folder = QStringLiteral(QV_BUILD_DIR "/tests/grabs");
        // save() does not create missing folders.
        QDir().mkpath(folder);
        QVERIFY(dialog.grab().save(folder + QStringLiteral("/language_transfer_%1.png").arg(language)));
    }
    // The block above has already destroyed the dialog, so it never sees the language change this
    // causes.
    QCoreApplication::removeTranslator(&translator);
}

QV_TEST_MAIN(TestMultiLanguagesTransfertDlg)
#include "tst_MultiLanguagesTransfertDlg.moc"
