/*
 * Drives the language chooser through its real widgets and checks which code it hands back after
 * mouse, keyboard and button input. initTestCase loads the program's catalogues into process-wide
 * state that the tests share, so a test that switches the interface language sets English again
 * before it ends. Each test builds its own dialog, finds entries by the code stored under
 * Qt::UserRole, acts on them, then compares the dialog's result with selectedLanguage().
 */
#include "app/ApplicationSettings.h"
#include "util/Translations.h"
#include "widgets/LangageChooserDlg.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

// Qt Test runs the private slots in the order declared here, with initTestCase first and
// cleanupTestCase last. A slot ending in _data fills the table for the slot of the same name
// without the suffix.
class TestLangageChooserDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void form();
    void listsNameAndUniqueCode();
    void namesInInterfaceLanguage();
    void doubleClickAccepts();
    void typingSearchesAndEnterAccepts_data();
    void typingSearchesAndEnterAccepts();
    void okTakesCurrentItem();
    void okWithoutCurrentItem();
    void rejecting_data();
    void rejecting();

private:
    // The lookup goes by object name, so the form must keep the name list_langages or the result
    // is null.
    static QListWidget *list(LangageChooserDlg &dialog);
    static QListWidgetItem *itemWithCode(LangageChooserDlg &dialog, const QString &code);
    // The working directory belongs to the whole process, so the one found at the start is kept
    // here for cleanupTestCase.
    QString previousFolder;
};

QListWidget *TestLangageChooserDlg::list(LangageChooserDlg &dialog)
{
    return dialog.findChild<QListWidget *>(QStringLiteral("list_langages"));
}

// Compares the stored code and not the visible text, so it finds the same entry in whichever
// language the names are shown. Null means that no entry has the code.
QListWidgetItem *TestLangageChooserDlg::itemWithCode(LangageChooserDlg &dialog, const QString &code)
{
    QListWidget *languages = list(dialog);
    for (int i = 0; i < languages->count(); ++i) {
        if (languages->item(i)->data(Qt::UserRole).toString() == code)
            return languages->item(i);
    }
    return nullptr;
}

// The program's own catalogues, as start-up loads them.
void TestLangageChooserDlg::initTestCase()
{
    previousFolder = QDir::currentPath();
    // The move comes before the languages folder is asked for and read, so that a relative path is
    // resolved against the build folder.
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR)));
    const QString folder = ApplicationSettings::getLanguagesFolder();
    Translations::setLanguages(Translations::languagesInFolder(folder, QStringLiteral("app_")));
    Translations::setDefaultLanguage(QStringLiteral("en"));
    // The folder and the prefix are joined without a separator, so the folder has to end with one.
    Translations::reloadTranslations({folder + QStringLiteral("app_"), folder + QStringLiteral("qt_")});
    Translations::setCurrentLanguage(QStringLiteral("en"));
}

void TestLangageChooserDlg::cleanupTestCase()
{
    Translations::reloadTranslations({});
    Translations::setCurrentLanguage(QString());
    QDir::setCurrent(previousFolder);
}

void TestLangageChooserDlg::form()
{
    LangageChooserDlg dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("LangageChooserDlgClass"));
    QCOMPARE(dialog.size(), QSize(236, 262));
    QVERIFY(dialog.windowTitle().isEmpty());
    auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(buttons);
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // An untouched dialog gives an empty code, the same answer as a rejected one.
    QVERIFY(dialog.selectedLanguage().isEmpty());
}

void TestLangageChooserDlg::listsNameAndUniqueCode()
{
    LangageChooserDlg dialog;
    QListWidget *languages = list(dialog);
    QVERIFY(languages->count() > 100);
    QSet<QString> codes;
    // The greedy first part runs on to the last " (", so a name with brackets of its own still
    // yields only the code: "Name (variant) (xx)" captures "xx".
    const QRegularExpression shape(QStringLiteral("^.+ \\((.+)\\)$"));
    for (int i = 0; i < languages->count(); ++i) {
        QListWidgetItem *item = languages->item(i);
        const QString code = item->data(Qt::UserRole).toString();
        const QRegularExpressionMatch match = shape.match(item->text());
        QVERIFY2(match.hasMatch(), qPrintable(item->text()));
        QCOMPARE(match.captured(1), code);
        // Tested before the insert, so the second entry with the same code is the one that fails
        // and is printed.
        QVERIFY2(!codes.contains(code), qPrintable(code));
        codes.insert(code);
        // Comparing neighbours is enough to prove the whole list sorted. The test is "not less
        // than the one before", so equal neighbours would pass.
        if (i > 0)
            QVERIFY2(!(*item < *languages->item(i - 1)), qPrintable(item->text()));
    }
    // Old and new locale names of one language give one code: Norwegian, Moldavian, Twi ...
    for (const char *code : {"fr", "en", "de", "nb", "ro", "ak", "sr", "haw", "kcg"})
        QVERIFY2(codes.contains(QLatin1String(code)), code);
    QCOMPARE(itemWithCode(dialog, QStringLiteral("fr"))->text(), QStringLiteral("French (fr)"));
}

void TestLangageChooserDlg::namesInInterfaceLanguage()
{
    Translations::setCurrentLanguage(QStringLiteral("fr"));
    LangageChooserDlg dialog;
    // English returns straight after construction, before the first check can leave the function.
    // It also shows that the entries keep the names they got when the dialog was built.
    Translations::setCurrentLanguage(QStringLiteral("en"));
    QCOMPARE(itemWithCode(dialog, QStringLiteral("fr"))->text(), QStringLiteral("Fran\u00e7ais (fr)"));
    QCOMPARE(itemWithCode(dialog, QStringLiteral("de"))->text(), QStringLiteral("Allemand (de)"));
    // Without a name in any catalogue: Qt's English name, still with its code.
    QCOMPARE(itemWithCode(dialog, QStringLiteral("kcg"))->text(), QStringLiteral("Tyap (kcg)"));
}

void TestLangageChooserDlg::doubleClickAccepts()
{
    LangageChooserDlg dialog;
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QListWidget *languages = list(dialog);
    QListWidgetItem *item = itemWithCode(dialog, QStringLiteral("it"));
    // visualItemRect() is in viewport coordinates, so without scrolling first the centre of a far
    // entry would lie outside the visible part and the clicks would miss it.
    languages->scrollToItem(item);
    const QPoint centre = languages->visualItemRect(item).center();
    // A double click as the window system delivers it: press and release, then the second press.
    QTest::mouseClick(languages->viewport(), Qt::LeftButton, {}, centre);
    // A single click must leave the dialog open; only the second press may accept.
    QCOMPARE(finished.size(), 0);
    QTest::mouseDClick(languages->viewport(), Qt::LeftButton, {}, centre);
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Accepted));
    QCOMPARE(dialog.selectedLanguage(), QStringLiteral("it"));
}

void TestLangageChooserDlg::typingSearchesAndEnterAccepts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("code");
    QTest::newRow("English") << "en" << "Spanish" << "es";
    QTest::newRow("French") << "fr" << "Espagnol" << "es";
    // The beginning of a name is enough: "Swe" has to land on the entry with code sv.
    QTest::newRow("first letters") << "en" << "Swe" << "sv";
}

// The pointer rests over the list while the user types: the list scrolls under it, and only
// Enter adds the language found.
void TestLangageChooserDlg::typingSearchesAndEnterAccepts()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(QString, code);
    Translations::setCurrentLanguage(language);
    // However slow the machine, the keys make one search.
    const int interval = QApplication::keyboardInputInterval();
    // Keys that come within this interval, in milliseconds, are joined into one search text. If a
    // pause split "Swe", the later letters would start a new search and end on another entry.
    QApplication::setKeyboardInputInterval(10000);
    // A failed check returns from the function at once, so the guard is what puts language and
    // interval back on each way out.
    const auto restore = qScopeGuard([interval] {
        Translations::setCurrentLanguage(QStringLiteral("en"));
        QApplication::setKeyboardInputInterval(interval);
    });
    LangageChooserDlg dialog;
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    dialog.activateWindow();
    // Being exposed is not enough here: key input needs the active window and the focus.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QListWidget *languages = list(dialog);
    languages->setFocus();
    QCursor::setPos(languages->viewport()->mapToGlobal(languages->viewport()->rect().center()));
    QTest::mouseMove(languages->viewport(), languages->viewport()->rect().center());

    QTest::keyClicks(languages, typed);
    // Lets pending events run, so that an entry accepted or changed by the list scrolling under
    // the pointer would show up in the checks below.
    QCoreApplication::processEvents();
    QCOMPARE(finished.size(), 0);
    QVERIFY(dialog.isVisible());
    QVERIFY(languages->currentItem());
    QCOMPARE(languages->currentItem()->data(Qt::UserRole).toString(), code);

    QTest::keyClick(languages, Qt::Key_Return);
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Accepted));
    QCOMPARE(dialog.selectedLanguage(), code);
}

void TestLangageChooserDlg::okTakesCurrentItem()
{
    LangageChooserDlg dialog;
    dialog.show();
    list(dialog)->setCurrentItem(itemWithCode(dialog, QStringLiteral("ja")));
    // click() runs the connected slots before it returns, so the result can be read without
    // waiting.
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.selectedLanguage(), QStringLiteral("ja"));
}

// Accepted alone does not mean that a language was chosen: with no current entry, OK still accepts
// and the code is empty. Callers have to test the code too.
void TestLangageChooserDlg::okWithoutCurrentItem()
{
    LangageChooserDlg dialog;
    dialog.show();
    // Checked after show(), because an item view may take a current row when it gets the focus.
    QVERIFY(!list(dialog)->currentItem());
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(dialog.selectedLanguage().isEmpty());
}

// The strings choose the branch in rejecting(), where anything other than "cancel" or "escape"
// ends in close().
void TestLangageChooserDlg::rejecting_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("cancel") << "cancel";
    QTest::newRow("escape") << "escape";
    QTest::newRow("close") << "close";
}

void TestLangageChooserDlg::rejecting()
{
    QFETCH(QString, how);
    LangageChooserDlg dialog;
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // An entry is made current first, so the empty code at the end shows that rejecting drops a
    // choice and not merely that none was made.
    list(dialog)->setCurrentItem(itemWithCode(dialog, QStringLiteral("fr")));
    if (how == QLatin1String("cancel"))
        dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    else if (how == QLatin1String("escape"))
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        dialog.close();
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Rejected));
    QVERIFY(dialog.selectedLanguage().isEmpty());
}

QV_TEST_MAIN(TestLangageChooserDlg)
#include "tst_LangageChooserDlg.moc"
