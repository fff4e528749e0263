#include "webspaces/UIWebSiteProperties.h"

#include "app/ApplicationSettings.h"
#include "app/ProgramStartup.h"
#include "widgets/StylizedMessageBox.h"
#include "support/ModalAnswers.h"
#include "support/TempHome.h"

#include <QtTest>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include <memory>
#include <unistd.h>

namespace {

QStringList folderEntries(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

} // namespace

// The web-space name of the hosting dialog: which names it refuses and how it moves the folder.
class TestUIWebSiteProperties : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void webSpaceName_data();
    void webSpaceName();

private:
    QString dataFolder() const { return ApplicationSettings::instance()->getDataFolder(); }

    std::unique_ptr<TempHome> home;
    std::unique_ptr<QTemporaryDir> data;
};

void TestUIWebSiteProperties::initTestCase()
{
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    setApplicationIdentity();
}

void TestUIWebSiteProperties::init()
{
    data = std::make_unique<QTemporaryDir>();
    ApplicationSettings::instance()->setCustomDataFolder(data->path());
}

void TestUIWebSiteProperties::cleanupTestCase()
{
    QSettings().clear();
}

void TestUIWebSiteProperties::webSpaceName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("obstacle"); // "folder" or "file" of the name "Taken"; "no old": A has no folder;
                                           // "locked": the data folder cannot be written
    QTest::addColumn<QString>("message");  // "title|text" of the one box shown, empty when none
    QTest::addColumn<QString>("folderAfter"); // A's folder after the run, empty when it has none

    const QString invalid = QStringLiteral("Hosting|name is not valid");
    const QString taken = QStringLiteral("|Connexion name already exists !");
    const QString none;
    QTest::newRow("empty") << "" << none << invalid << "A";
    QTest::newRow("blanks only") << "   " << none << invalid << "A";
    QTest::newRow("dot") << "." << none << invalid << "A";
    QTest::newRow("dot dot") << ".." << none << invalid << "A";
    QTest::newRow("leading dot") << ".x" << none << invalid << "A";
    QTest::newRow("bar") << "a|b" << none << invalid << "A";
    QTest::newRow("slash") << "a/b" << none << invalid << "A";
    QTest::newRow("tilde") << "~A" << none << invalid << "A";
    QTest::newRow("unchanged") << " A  " << none << none << "A";
    QTest::newRow("blanks simplified") << "  B   c " << none << none << "B c";
    QTest::newRow("letters and signs") << "Été-1.x@y_z" << none << none << "Été-1.x@y_z";
    QTest::newRow("folder of that name") << "Taken" << "folder" << taken << "A";
    QTest::newRow("file of that name") << "Taken" << "file" << taken << "A";
    QTest::newRow("no old folder") << "B c" << "no old" << none << "";
    QTest::newRow("rename fails") << "B c" << "locked" << "|rename error" << "A";
}

void TestUIWebSiteProperties::webSpaceName()
{
    QFETCH(QString, typed);
    QFETCH(QString, obstacle);
    QFETCH(QString, message);
    QFETCH(QString, folderAfter);

    if (obstacle == QLatin1String("locked") && geteuid() == 0)
        QSKIP("the superuser renames in any folder");
    const QByteArray user = "<?xml version=\"1.0\"?>\n<user_settings/>\n";
    if (obstacle != QLatin1String("no old")) {
        writeFileBytes(dataFolder() + QStringLiteral("A/user.xml"), user);
        writeFileBytes(dataFolder() + QStringLiteral("A/web_sites/site_1/web_project.xml"), "site");
    }
    if (obstacle == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(dataFolder() + QStringLiteral("Taken")));
    if (obstacle == QLatin1String("file"))
        writeFileBytes(dataFolder() + QStringLiteral("Taken"), "x");
    const QStringList before = folderEntries(dataFolder());

    QStringList messages;
    ModalAnswers answers([&messages](QDialog *dialog) {
        auto *box = qobject_cast<StylizedMessageBox *>(dialog);
        if (!box)
            return 0;
        messages.append(box->windowTitle() + QLatin1Char('|') + box->mainText());
        box->buttonBox()->button(QDialogButtonBox::Ok)->click();
        return box->result();
    });
    UIWebSiteProperties dialog(nullptr, QStringLiteral("A"), SitePublicationSettings());
    dialog.setWindowTitle(QStringLiteral("Hosting"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.leWebSpaceName->setText(typed);
    QFile::Permissions permissions = QFile::permissions(dataFolder());
    if (obstacle == QLatin1String("locked"))
        QFile::setPermissions(dataFolder(), QFile::ReadOwner | QFile::ExeOwner);
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->setFocus();
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QFile::setPermissions(dataFolder(), permissions);

    QCOMPARE(messages, message.isEmpty() ? QStringList() : QStringList(message));
    if (message.isEmpty()) {
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.webSpaceName(), typed.simplified());
    } else {
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.webSpaceName(), QStringLiteral("A"));
        // A refused name is for the user to correct.
        if (obstacle != QLatin1String("locked"))
            QTRY_VERIFY(dialog.leWebSpaceName->hasFocus());
    }

    // The folder moves whole, or nothing moves.
    QStringList after = before;
    if (before.contains(QStringLiteral("A"))) {
        after.removeAll(QStringLiteral("A"));
        after.append(folderAfter);
        after.sort();
    }
    QCOMPARE(folderEntries(dataFolder()), after);
    if (!folderAfter.isEmpty()) {
        QCOMPARE(readFileBytes(dataFolder() + folderAfter + QStringLiteral("/user.xml")), user);
        QCOMPARE(readFileBytes(dataFolder() + folderAfter + QStringLiteral("/web_sites/site_1/web_project.xml")),
                 QByteArray("site"));
    }
}

QTEST_MAIN(TestUIWebSiteProperties)
#include "tst_UIWebSiteProperties.moc"
