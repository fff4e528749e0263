/*
 * Triggers the main window's preferences and about commands and checks what reaches the window,
 * the open page and the settings file. The tests get their window from startWindow(), which
 * prepares a site when a user is named and waits until the start dialogs are answered. One
 * PreferenceAnswers object, called by the ModalAnswers handler, then takes the later dialogs, so a
 * test must set its callback before it triggers the action. init() renews that object and resets
 * the recent user, the grid and the session, so that no test inherits them from another.
 */
#include "app/ApplicationSettings.h"
#include "app/MagneticGridSettings.h"
#include "app/MainWindow.h"
#include "canvas/WysiwygTessalineView.h"
#include "canvas/WysiwygVrenkScene.h"
#include "inspector/WysiwygInspector.h"
#include "model/WebProject.h"
#include "publishing/UserSession.h"
#include "util/Translations.h"
#include "webspaces/AppPreferencesDialog.h"
#include "webspaces/UIAbout.h"

#include "support/MainWindowFixture.h"
#include "support/ModalAnswers.h"
#include "support/TempHome.h"

#include "ui_MainWindowClass.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Answers the start dialogs, then hands the preferences and the about box to the test.
struct PreferenceAnswers
{
    QString user;
    // Nothing in this struct raises the count; startWindow() relies on answerStartDialog() to do
    // it and gives up after five seconds at zero.
    int choices = 0;
    std::function<int(AppPreferencesDialog *)> preferences;
    std::function<int(UIAbout *)> about;
    // Class names in the order the dialogs came up, without the start dialogs, which return before
    // they are recorded.
    QStringList seen;

    int operator()(QDialog *dialog)
    {
        int result = QDialog::Rejected;
        if (answerStartDialog(dialog, user, choices, result))
            return result;
        seen << QString::fromLatin1(dialog->metaObject()->className());
        // With no callback set the dialog is refused, which is enough for a test that only asks
        // whether it came up.
        if (auto *shown = qobject_cast<AppPreferencesDialog *>(dialog))
            return preferences ? preferences(shown) : int(QDialog::Rejected);
        if (auto *shown = qobject_cast<UIAbout *>(dialog))
            return about ? about(shown) : int(QDialog::Rejected);
        return QDialog::Rejected;
    }
};

int pressOk(QDialog *dialog)
{
    // Clicks the dialog's real Ok button, so whatever the dialog ties to it runs before result()
    // is read.
    dialog->findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"))->button(QDialogButtonBox::Ok)->click();
    return dialog->result();
}

} // namespace

class tst_MainWindowPreferences : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void commandsAreEnabled();
    void languageChosenInThePreferences();
    void refusedPreferencesApplyNothing();
    void aboutHidesTheInspector();

private:
    std::unique_ptr<MainWindow> startWindow(const QString &user);

    std::unique_ptr<TempHome> home;
    PreferenceAnswers answers;
    std::unique_ptr<ModalAnswers> handler;
};

void tst_MainWindowPreferences::initTestCase()
{
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    prepareMainWindowProgram();
}

void tst_MainWindowPreferences::init()
{
    answers = PreferenceAnswers();
    // The handler reads the member at each call, so a test can still set its callbacks after the
    // window has started.
    handler = std::make_unique<ModalAnswers>([this](QDialog *dialog) { return answers(dialog); },
                                             [](QMenu *, const QPoint &) -> QAction * { return nullptr; });
    ApplicationSettings::instance()->setRecentUser(QString());
    ApplicationSettings::instance()->setMagneticGridSettings(MagneticGridSettings());
    UserSession::instance().clear();
}

void tst_MainWindowPreferences::cleanup()
{
    // The callbacks left in answers may refer to locals of the test that has just ended, so the
    // handler that could call them goes first.
    handler.reset();
    WebProject::setCurrentProject(nullptr);
}

// The site must be on disk and the user set before the window exists, because its start dialogs
// use both. Returns null when the choice or the first page does not come in time, so callers check
// the result before using it.
std::unique_ptr<MainWindow> tst_MainWindowPreferences::startWindow(const QString &user)
{
    if (!user.isEmpty()) {
        makeWebSpace(user, 1);
        copyFixtureSite(siteFolder(user, 1));
    }
    answers.user = user;
    auto window = std::make_unique<MainWindow>();
    window->show();
    if (!QTest::qWaitFor([&]() { return answers.choices > 0; }, 5000))
        return nullptr;
    if (!user.isEmpty() && !QTest::qWaitFor([&]() { return window->getView()->currentPage() != nullptr; }, 10000))
        return nullptr;
    return window;
}

void tst_MainWindowPreferences::commandsAreEnabled()
{
    auto window = startWindow(QString());
    QVERIFY(window);
    QVERIFY(window->getForm()->action_Preferences->isEnabled());
    QVERIFY(window->getForm()->action_About->isEnabled());
    window->getForm()->action_Preferences->trigger();
    window->getForm()->action_About->trigger();
    QCOMPARE(answers.seen, (QStringList{ QStringLiteral("AppPreferencesDialog"), QStringLiteral("UIAbout") }));
    window->close();
}

void tst_MainWindowPreferences::languageChosenInThePreferences()
{
    auto window = startWindow(QStringLiteral("linguist"));
    QVERIFY(window);
    Ui_MainWindowClass *form = window->getForm();
    // Starting from French makes the later switch to English a real change, whatever language the
    // program began with.
    window->retranslateApplication(QStringLiteral("fr"));
    const QString frenchQuit = form->actionQuit->text();
    QCOMPARE(frenchQuit, QCoreApplication::translate("MainWindowClass", "menu_Quit"));

    QWidget *parent = nullptr;
    answers.preferences = [&](AppPreferencesDialog *dialog) {
        parent = dialog->parentWidget();
        dialog->findChild<QAction *>(QStringLiteral("aLanguages"))->trigger();
        auto *languages = dialog->findChild<QComboBox *>(QStringLiteral("cbLanguages"));
        // Picks the entry by its language code, so the test does not depend on the names shown or
        // on their order.
        languages->setCurrentIndex(languages->findData(QStringLiteral("en")));
        // The grid step too: the open page uses it at once.
        dialog->findChild<QSpinBox *>(QStringLiteral("sbStep"))->setValue(13);
        return pressOk(dialog);
    };
    form->action_Preferences->trigger();
    QCOMPARE(parent, window.get());
    QCOMPARE(Translations::currentLanguage(), QStringLiteral("en"));
    const QString englishQuit = QCoreApplication::translate("MainWindowClass", "menu_Quit");
    // If both languages had the same text, the next comparison would pass without any
    // retranslation.
    QVERIFY(englishQuit != frenchQuit);
    QCOMPARE(form->actionQuit->text(), englishQuit);
    QCOMPARE(window->getView()->getScene()->gridStep, 13);
    // Read while the window is still open, so the language must be stored by accepting the dialog
    // and not by the close.
    QVERIFY(readFileBytes(ApplicationSettings::instance()->getSettingsFilePath())
                .contains("<application_language val=\"en\"/>"));
    window->close();
}

void tst_MainWindowPreferences::refusedPreferencesApplyNothing()
{
    auto window = startWindow(QStringLiteral("refuser"));
    QVERIFY(window);
    const int step = window->getView()->getScene()->gridStep;
    // A retranslation would overwrite this text, so finding it again afterwards shows that none
    // took place.
    window->getForm()->actionQuit->setText(QStringLiteral("stale"));
    answers.preferences = [step](AppPreferencesDialog *dialog) {
        // The value must differ from the current step, or applying it would go unnoticed: 20 gives
        // 29, and 29 gives 28.
        dialog->findChild<QSpinBox *>(QStringLiteral("sbStep"))->setValue(step == 29 ? 28 : 29);
        dialog->reject();
        return dialog->result();
    };
    window->getForm()->action_Preferences->trigger();
    QCOMPARE(window->getView()->getScene()->gridStep, step);
    QCOMPARE(window->getForm()->actionQuit->text(), QStringLiteral("stale"));
    // init() stored default grid settings, whose step is expected to be 20, so the refused value
    // has not reached the settings either.
    QCOMPARE(ApplicationSettings::instance()->magneticGridSettings().getMagneticGridStep(), 20);
    window->close();
}

void tst_MainWindowPreferences::aboutHidesTheInspector()
{
    auto window = startWindow(QStringLiteral("curious"));
    QVERIFY(window);
    WysiwygInspector *inspector = window->getView()->getInspector();
    QVERIFY(inspector);
    inspector->setOpacityValue(100);
    // The inspector has to be showing first, or finding it hidden at the end would prove nothing.
    QVERIFY(inspector->isVisible());
    QString version;
    QWidget *parent = nullptr;
    answers.about = [&](UIAbout *dialog) {
        parent = dialog->parentWidget();
        version = dialog->findChild<QLabel *>(QStringLiteral("lVersion"))->text();
        dialog->reject();
        return dialog->result();
    };
    window->getForm()->action_About->trigger();
    QCOMPARE(parent, window.get());
    QVERIFY(version.contains(QLatin1String("0.1.0")));
    // Tried repeatedly while events run, since the inspector may still be visible when trigger()
    // returns.
    QTRY_VERIFY(!inspector->isVisible());
    window->close();
}

QV_TEST_MAIN(tst_MainWindowPreferences)
#include "tst_MainWindowPreferences.moc"
