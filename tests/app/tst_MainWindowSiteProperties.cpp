// The forms of the windows answered here, generated for this test too.
#include "ui_LangageChooserDlg.h"
#include "ui_MainWindowClass.h"
#include "ui_WebSitePropertiesDlg.h"

#include "app/MainWindow.h"
#include "app/MultilanguageToolBar.h"
#include "canvas/WysiwygTessalineView.h"
#include "canvas/WysiwygVrenkScene.h"
#include "model/MultilanguageSettings.h"
#include "model/WebProject.h"
#include "properties/WebPageSelectorControl.h"
#include "properties/WebSitePropertiesDlg.h"
#include "widgets/LangageChooserDlg.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"
#include "widgets/StylizedMessageBox.h"

#include "support/MainWindowFixture.h"
#include "support/ModalAnswers.h"
#include "support/TempHome.h"

#include <QGraphicsTextItem>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The loader fixture speaking fr and en.
bool makeFrenchEnglishSite(const QString &folder)
{
    copyFixtureSite(folder);
    WebProject project;
    WebProject::setCurrentProject(&project);
    bool done = project.open(folder, false);
    if (done) {
        project.multilanguage().setMultilanguage(true);
        project.multilanguage().setLanguages({QStringLiteral("fr"), QStringLiteral("en")});
        done = project.saveProject();
    }
    WebProject::setCurrentProject(nullptr);
    return done;
}

// The languages of the page panel's language bar, in order.
QStringList barLanguages(MainWindow *window)
{
    auto *group = window->getPagePanel()->getLanguageToolBar()->findChild<StylizedGroupButton *>();
    QStringList codes;
    if (!group || window->getPagePanel()->getLanguageToolBar()->isHidden())
        return codes;
    for (StylizedButton *button : group->buttonList()) {
        if (button->defaultAction() && !button->defaultAction()->data().toString().isEmpty())
            codes << button->defaultAction()->data().toString();
    }
    return codes;
}

} // namespace

class tst_MainWindowSiteProperties : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void addingALanguage_data();
    void addingALanguage();
    void withoutSiteNothingOpens();

private:
    bool openSite();

    std::unique_ptr<TempHome> temp;
    std::unique_ptr<ModalAnswers> handler;
    std::unique_ptr<MainWindow> window;
    std::function<int(QDialog *)> answer;
    QStringList opened;
    QString site;
    QString user;
    int spaces = 0;
};

void tst_MainWindowSiteProperties::initTestCase()
{
    temp = std::make_unique<TempHome>();
    QVERIFY(temp->isValid());
    prepareMainWindowProgram();
}

void tst_MainWindowSiteProperties::init()
{
    opened.clear();
    answer = nullptr;
    user.clear();
    handler = std::make_unique<ModalAnswers>(
        [this](QDialog *dialog) {
            int choices = 0;
            int result = QDialog::Rejected;
            if (answerStartDialog(dialog, user, choices, result))
                return result;
            opened << QString::fromLatin1(dialog->metaObject()->className());
            if (qobject_cast<StylizedMessageBox *>(dialog))
                return int(QDialogButtonBox::Ok);
            return answer ? answer(dialog) : int(QDialog::Rejected);
        },
        [](QMenu *, const QPoint &) -> QAction * { return nullptr; });
    ApplicationSettings *settings = ApplicationSettings::instance();
    settings->setRecentUser(QString());
    settings->setWindowGeometry(QByteArray());
}

void tst_MainWindowSiteProperties::cleanup()
{
    window.reset();
    handler.reset();
    WebProject::setCurrentProject(nullptr);
}

bool tst_MainWindowSiteProperties::openSite()
{
    user = QStringLiteral("space%1").arg(++spaces);
    makeWebSpace(user, 1);
    site = siteFolder(user, 1);
    if (!makeFrenchEnglishSite(site))
        return false;
    window = std::make_unique<MainWindow>();
    window->show();
    if (!QTest::qWaitFor([this]() { return window->getView()->currentPage() != nullptr; }, 10000))
        return false;
    opened.clear();
    return window->getEditedLanguage() == QLatin1String("fr");
}

void tst_MainWindowSiteProperties::addingALanguage_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void tst_MainWindowSiteProperties::addingALanguage()
{
    QFETCH(bool, ok);
    QVERIFY(openSite());
    QAction *command = window->getForm()->actionSite_properties;
    QVERIFY(command->isEnabled());
    QCOMPARE(barLanguages(window.get()), (QStringList{"fr", "en"}));
    WebProject *project = WebProject::currentProject();
    const QString projectFile = site + QStringLiteral("web_project.xml");
    const QByteArray savedBefore = readFileBytes(projectFile);
    QPointer<QGraphicsTextItem> marker = new QGraphicsTextItem(QStringLiteral("before"));
    window->getView()->getScene()->addItem(marker);

    QString shownLanguage;
    bool ownSettings = true;
    answer = [&](QDialog *dialog) {
        if (auto *chooser = qobject_cast<LangageChooserDlg *>(dialog)) {
            auto *list = chooser->findChild<QListWidget *>();
            for (int i = 0; i < list->count(); ++i) {
                if (list->item(i)->data(Qt::UserRole).toString() == QLatin1String("de"))
                    list->setCurrentRow(i);
            }
            QMetaObject::invokeMethod(chooser, "accept");
            return chooser->result();
        }
        auto *properties = qobject_cast<WebSitePropertiesDlg *>(dialog);
        if (!properties)
            return int(QDialog::Rejected);
        shownLanguage = properties->getReferencingLanguage();
        ownSettings = &properties->generalSettings() == &project->generalSettings();
        properties->findChild<StylizedButton *>(QStringLiteral("bt_add_language"))->click();
        properties->form().buttonBox->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        return properties->result();
    };
    command->trigger();
    QCOMPARE(opened, (QStringList{"WebSitePropertiesDlg", "LangageChooserDlg"}));
    // The home page has no languages of its own, so the view edits none: the dialog shows the
    // first language by name.
    QCOMPARE(window->getView()->getCurrentLangCode(), QString());
    QCOMPARE(shownLanguage, QStringLiteral("en"));
    QVERIFY(!ownSettings);

    const QStringList expected = ok ? QStringList{"fr", "en", "de"} : QStringList{"fr", "en"};
    QCOMPARE(project->multilanguage().languages(), expected);
    QCOMPARE(barLanguages(window.get()), expected);
    const QByteArray savedAfter = readFileBytes(projectFile);
    QCOMPARE(savedAfter != savedBefore, ok);
    QCOMPARE(savedAfter.contains("<OBJECT val=\"de\"/>"), ok);
    // OK loads the page into the view again.
    QCOMPARE(marker.isNull(), ok);
    QCOMPARE(window->getEditedLanguage(), QStringLiteral("fr"));
    QVERIFY(!window->getView()->isModified());
}

void tst_MainWindowSiteProperties::withoutSiteNothingOpens()
{
    window = std::make_unique<MainWindow>();
    window->show();
    QTest::qWait(200);
    opened.clear();
    QVERIFY(!window->getView()->currentPage());
    window->getForm()->actionSite_properties->trigger();
    window->editWebSiteProperties(QStringLiteral("page"));
    QCOMPARE(opened, QStringList());
}

QTEST_MAIN(tst_MainWindowSiteProperties)
#include "tst_MainWindowSiteProperties.moc"
