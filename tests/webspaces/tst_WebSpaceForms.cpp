/*
 * Four dialogs are built once in initTestCase and compared with fixed values: size, title,
 * parents, geometry, texts, tooltips, style sheets, layouts and focus order. They live in a map
 * keyed by form name; the data-driven tests carry that name as a string column and look the dialog
 * up with it. Since every test works on the same instances, a change made by one is seen by those
 * that run after it. The home, the application identity and the data folder are set before the
 * first dialog is constructed, and the dialogs are deleted in cleanupTestCase.
 */
#include "app/ApplicationSettings.h"
#include "app/ProgramStartup.h"
#include "webspaces/HttpAuthenticationDlg.h"
#include "webspaces/NewUserDlg.h"
#include "webspaces/UIRemoveUserConfirmation.h"
#include "webspaces/UsersChoiceDlg.h"
#include "support/TempHome.h"

#include <QtTest>

#include <QAbstractButton>
#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>

#include <map>
#include <memory>

// The widgets of the web-space, removal, name and authentication forms: names, kinds, places and texts.
class TestWebSpaceForms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void dialogs_data();
    void dialogs();
    void widgets_data();
    void widgets();
    void layouts();
    void tabOrder();
    void absolutePlacesDoNotMove();
    // Qt Test runs the slots in the order of declaration. This one calls show() on the shared
    // dialogs, so as the last slot it leaves no shown dialog to the geometry checks above.
    void grabPictures();

private:
    // Members are destroyed in reverse order, so this one outlives the data folder and the dialogs
    // declared below it.
    std::unique_ptr<TempHome> home;
    std::unique_ptr<QTemporaryDir> data;
    // Owns the dialogs, which are constructed without a parent widget that could delete them too.
    // The key has to equal the dialog's objectName, which dialogs() checks.
    std::map<QString, std::unique_ptr<QDialog>> dialogsByForm;
};

void TestWebSpaceForms::initTestCase()
{
    // The order matters here: the home first, then the identity, then the data folder, and only
    // then the dialogs. When a QVERIFY fails in initTestCase, Qt Test runs none of the test
    // functions, so they can count on the map being filled.
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    setApplicationIdentity();
    data = std::make_unique<QTemporaryDir>();
    ApplicationSettings::instance()->setCustomDataFolder(data->path());
    dialogsByForm[QStringLiteral("NewUserDlgClass")] = std::make_unique<NewUserDlg>(nullptr);
    dialogsByForm[QStringLiteral("UsersChoiceDlgClass")] = std::make_unique<UsersChoiceDlg>(nullptr, nullptr);
    dialogsByForm[QStringLiteral("UIRemoveUserConfirmation")] = std::make_unique<UIRemoveUserConfirmation>(nullptr);
    dialogsByForm[QStringLiteral("HttpAuthenticationDlgClass")] = std::make_unique<HttpAuthenticationDlg>(
        nullptr, QUrl(QStringLiteral("http://example.com/a.php")), QStringLiteral("nobody"));
}

// Runs after the last test, also when tests have failed.
void TestWebSpaceForms::cleanupTestCase()
{
    // Widgets have to be gone before the QApplication is. Clearing the map here does not leave
    // that to the order in which the test object and the application end.
    dialogsByForm.clear();
    // A default-constructed QSettings finds its store by the application's organization and name,
    // so this empties what was stored under the identity set in initTestCase.
    QSettings().clear();
}

void TestWebSpaceForms::dialogs_data()
{
    // The values streamed into a row must follow the order and types of these columns, or Qt Test
    // stops with an assertion.
    QTest::addColumn<QString>("form");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("title");

    // The sizes are those the dialogs have right after construction, as no earlier test shows or
    // resizes them.
    QTest::newRow("name") << "NewUserDlgClass" << QSize(397, 156) << "title : New user creation";
    QTest::newRow("chooser") << "UsersChoiceDlgClass" << QSize(500, 364) << "UsersChoiceDlg";
    QTest::newRow("removal") << "UIRemoveUserConfirmation" << QSize(370, 235) << "Tessaline Web spaces management";
    QTest::newRow("authentication") << "HttpAuthenticationDlgClass" << QSize(384, 252) << "Http authentication";
}

void TestWebSpaceForms::dialogs()
{
    QFETCH(QString, form);
    QFETCH(QSize, size);
    QFETCH(QString, title);
    // at() throws for an unknown form name, where operator[] would insert an empty pointer and
    // crash on the next line.
    QDialog *dialog = dialogsByForm.at(form).get();
    QCOMPARE(dialog->objectName(), form);
    QCOMPARE(dialog->size(), size);
    QCOMPARE(dialog->windowTitle(), title);
}

// One row for each widget under test. The pages wNormal and wFirst have no row of their own; they
// appear as the expected parents of the widgets on them, so a widget moved to the other page fails
// its row.
void TestWebSpaceForms::widgets_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("place"); // null when a layout places it
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("style");

    const QString chooser = QStringLiteral("UsersChoiceDlgClass");
    // Used twice: as the tooltip of but_edit_user and as the text of the label
    // lInformationsEditUser, so both must stay word for word the same.
    const QString editTip = QStringLiteral("Click on this button to fill the neccessaries informations for the "
                                           "publication of your current webspace.");
    // Starts a row and fills its first two columns; the caller streams in the other six, from
    // parent to style. It returns a pointer because a lambda without a declared return type would
    // return a copy instead of the reference that newRow gives.
    const auto row = [](const QString &form, const char *object) {
        // The row's name joins both parts, for example "UsersChoiceDlgClass/lLogo". Names like
        // buttonBox occur in several forms, and the form in front keeps the row names distinct.
        return &(QTest::newRow(qPrintable(form + QLatin1Char('/') + QLatin1String(object))) << form
                                                                                             << QString::fromLatin1(object));
    };
    *row(chooser, "swPages") << chooser << "QStackedWidget" << QRect(0, 0, 496, 314) << QString() << QString()
                             << QString();
    *row(chooser, "but_edit_user") << "wNormal" << "QPushButton" << QRect(210, 160, 239, 32)
                                   << "Modify publishing information" << editTip
                                   << "*{font-size:11px;font-weight:normal}";
    *row(chooser, "lInformationsEditUser") << "wNormal" << "QLabel" << QRect(210, 195, 246, 65) << editTip << QString()
                                           << "*{font-size: 11px}";
    *row(chooser, "group_button") << "wNormal" << "StylizedGroupButton" << QRect(417, 100, 54, 31) << QString()
                                  << QString() << QString();
    *row(chooser, "lLogo") << "wNormal" << "QLabel" << QRect(0, 0, 164, 314) << QString() << QString() << QString();
    *row(chooser, "lInformations") << "wNormal" << "QLabel" << QRect(183, 15, 305, 31) << "Welcome to Tessaline"
                                   << QString() << "*{font-size:13px;font-weight: bold}";
    *row(chooser, "lSmallInformations") << "wNormal" << "QLabel" << QRect(183, 45, 305, 46)
                                        << "Please choose your webspace." << QString() << "*{font-size: 13px}";
    *row(chooser, "edit_login") << "wNormal" << "QComboBox" << QRect(192, 100, 221, 30) << QString() << QString()
                                << "*{font-size: 13px}";
    *row(chooser, "lLogoFirst") << "wFirst" << "QLabel" << QRect(0, 0, 164, 314) << QString() << QString() << QString();
    *row(chooser, "label_v2_migration") << "wFirst" << "QLabel" << QRect(183, 165, 311, 66)
                                        << "Tessaline has detected Tessaline v2 websites\nClick here to migrate them"
                                        << QString() << "*{font-size: 12px;font-weight:bold;}";
    *row(chooser, "bt_migrate_v2") << "wFirst" << "QPushButton" << QRect(195, 235, 281, 26) << "Migrate v2 sites"
                                   << QString() << "*{font-size: 11px;}";
    *row(chooser, "lInformationsFirst") << "wFirst" << "QLabel" << QRect(183, 15, 305, 31) << "Welcome to Tessaline"
                                        << QString() << "*{font-size:13px;font-weight: bold}";
    *row(chooser, "lSmallInformationsFirst")
        << "wFirst" << "QLabel" << QRect(183, 45, 312, 61)
        << "Before creating your Web site you need to create a Web space. Push the button and let it guide you !"
        << QString() << "*{font-size: 13px}";
    *row(chooser, "but_new_userFirst") << "wFirst" << "QPushButton" << QRect(198, 105, 282, 32)
                                       << "Create a new Web space" << "Tooltip:Create new connexion" << QString();
    *row(chooser, "lInformationsNewUserFirst") << "wFirst" << "QLabel" << QRect(204, 140, 270, 41)
                                               << "Click on this button to create a new Web space. You can create "
                                                  "several sites in a same Web space."
                                               << QString() << "*{font-size: 11px}";
    *row(chooser, "buttonBox") << chooser << "QDialogButtonBox" << QRect(250, 319, 246, 41) << QString() << QString()
                               << QString();
    *row(chooser, "lVersion") << chooser << "QLabel" << QRect(5, 320, 161, 21) << QString() << QString()
                              << "*{font-size:11px;font-weight:bold;}";

    // This form and the removal form are placed by layouts, so their rows carry a null QRect and
    // widgets() leaves their geometry unchecked. What matters of their arrangement is checked in
    // layouts().
    const QString name = QStringLiteral("NewUserDlgClass");
    *row(name, "label_main") << name << "QLabel" << QRect() << "Type user name below" << QString()
                             << "*{font-size:11px}";
    *row(name, "editName") << name << "QLineEdit" << QRect() << QString() << QString() << QString();
    *row(name, "buttonBox") << name << "QDialogButtonBox" << QRect() << QString() << QString() << QString();

    // The message is expected with %1, %2 and %3 still in it, because the dialog is only
    // constructed here and no folder names are filled in.
    const QString removal = QStringLiteral("UIRemoveUserConfirmation");
    *row(removal, "lLogo") << removal << "QLabel" << QRect() << QString() << QString() << QString();
    *row(removal, "lInformations") << removal << "QLabel" << QRect()
                                   << "Are you sure you want no longer use this Web space ?" << QString()
                                   << "*{font-size:13px;font-weight:bold}";
    *row(removal, "lMessage") << removal << "QLabel" << QRect()
                              << "The folder \"<b>%1</b>\" will be rename \"<b>%2</b>\" at this location :<br /><br "
                                 "/><b>%3</b><br />(You can then delete it manually)"
                              << QString() << "*{font-size:11px}";
    *row(removal, "pbDelete") << removal << "QPushButton" << QRect() << "I want to delete" << QString() << QString();
    *row(removal, "buttonBox") << removal << "QDialogButtonBox" << QRect() << QString() << QString() << QString();

    // No layout here, so the rows give exact rectangles. The line edits' empty text column is not
    // compared with anything; widgets() reads the text of labels and buttons only.
    const QString authentication = QStringLiteral("HttpAuthenticationDlgClass");
    *row(authentication, "edit_password") << authentication << "QLineEdit" << QRect(100, 150, 180, 20) << QString()
                                          << QString() << QString();
    *row(authentication, "edit_login") << authentication << "QLineEdit" << QRect(100, 120, 180, 20) << QString()
                                       << QString() << QString();
    *row(authentication, "label_authentication") << authentication << "QLabel" << QRect(10, 10, 361, 91)
                                                 << "Label authentication" << QString() << QString();
    *row(authentication, "buttonBox") << authentication << "QDialogButtonBox" << QRect(10, 200, 361, 25) << QString()
                                      << QString() << QString();
}

// Runs once for each row of widgets_data.
void TestWebSpaceForms::widgets()
{
    QFETCH(QString, form);
    QFETCH(QString, object);
    QFETCH(QString, parent);
    QFETCH(QString, className);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(QString, style);

    QDialog *dialog = dialogsByForm.at(form).get();
    // The search goes through all levels below the dialog, so finding the widget says nothing
    // about where it sits; the parent is compared separately further down.
    auto *widget = dialog->findChild<QWidget *>(object);
    // A failed QVERIFY leaves the function, which keeps a missing widget from being dereferenced
    // below.
    QVERIFY(widget);
    // The meta-object names the exact class, so a StylizedGroupButton is told from a plain button.
    // A qobject_cast would also accept subclasses.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    // isNull() looks at width and height alone: QRect(0, 0, 164, 314) is compared although it
    // starts at the origin, while QRect() is skipped.
    if (!place.isNull())
        QCOMPARE(widget->geometry(), place);
    // Widgets that are neither label nor button, such as combo boxes and line edits, pass without
    // a text check.
    if (auto *label = qobject_cast<QLabel *>(widget))
        QCOMPARE(label->text(), text);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        QCOMPARE(button->text(), text);
    // A null QString equals an empty one, so a row with QString() demands that no tooltip or style
    // sheet is set.
    QCOMPARE(widget->toolTip(), toolTip);
    QCOMPARE(widget->styleSheet(), style);
}

// Checks what the widget table cannot hold: the kind and order of layouts, margins, standard
// buttons, pixmap sizes and input modes.
void TestWebSpaceForms::layouts()
{
    QDialog *name = dialogsByForm.at(QStringLiteral("NewUserDlgClass")).get();
    // The cast gives null for a missing layout and for one of another kind, so the QVERIFY below
    // covers both.
    auto *column = qobject_cast<QVBoxLayout *>(name->layout());
    QVERIFY(column);
    QCOMPARE(column->spacing(), 6);
    QCOMPARE(column->contentsMargins(), QMargins(11, 11, 11, 11));
    // count() takes in every layout item, spacers and nested layouts included, so it may be higher
    // than the three widgets listed for this form.
    QCOMPARE(column->count(), 4);
    QCOMPARE(name->findChild<QLineEdit *>(QStringLiteral("editName"))->maximumWidth(), 200);
    QCOMPARE(name->findChild<QLabel *>(QStringLiteral("label_main"))->margin(), 15);
    auto *nameButtons = name->findChild<QDialogButtonBox *>();
    QCOMPARE(nameButtons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    QDialog *removal = dialogsByForm.at(QStringLiteral("UIRemoveUserConfirmation")).get();
    auto *rows = qobject_cast<QVBoxLayout *>(removal->layout());
    QVERIFY(rows);
    // Has to come before the itemAt() calls: itemAt() returns null beyond the last item, and the
    // lines below dereference items 1 and 2.
    QCOMPARE(rows->count(), 3);
    QCOMPARE(rows->itemAt(1)->widget()->objectName(), QStringLiteral("lMessage"));
    auto *bottom = qobject_cast<QHBoxLayout *>(rows->itemAt(2)->layout());
    QVERIFY(bottom);
    QCOMPARE(bottom->itemAt(0)->widget()->objectName(), QStringLiteral("buttonBox"));
    // The spacer sits between the Cancel box and the delete button and keeps them apart.
    QVERIFY(bottom->itemAt(1)->spacerItem());
    QCOMPARE(bottom->itemAt(2)->widget()->objectName(), QStringLiteral("pbDelete"));
    QCOMPARE(removal->findChild<QDialogButtonBox *>()->standardButtons(), QDialogButtonBox::Cancel);
    QVERIFY(!removal->findChild<QLabel *>(QStringLiteral("lLogo"))->pixmap().isNull());
    QCOMPARE(removal->findChild<QLabel *>(QStringLiteral("lLogo"))->pixmap().size(), QSize(48, 48));

    QDialog *chooser = dialogsByForm.at(QStringLiteral("UsersChoiceDlgClass")).get();
    // Without a layout nothing moves the children, which is why the table can give exact
    // rectangles and absolutePlacesDoNotMove() can hold.
    QVERIFY(!chooser->layout());
    // The pixmap has the size of its label in the widget table, 164 by 314, so it fills the label
    // exactly.
    QCOMPARE(chooser->findChild<QLabel *>(QStringLiteral("lLogo"))->pixmap().size(), QSize(164, 314));
    QCOMPARE(chooser->findChild<QComboBox *>(QStringLiteral("edit_login"))->maxVisibleItems(), 20);
    auto *migration = chooser->findChild<QLabel *>(QStringLiteral("label_v2_migration"));
    QCOMPARE(migration->textFormat(), Qt::RichText);
    QCOMPARE(migration->margin(), 5);
    QVERIFY(migration->openExternalLinks());

    QDialog *authentication = dialogsByForm.at(QStringLiteral("HttpAuthenticationDlgClass")).get();
    QVERIFY(!authentication->layout());
    QCOMPARE(authentication->findChild<QLineEdit *>(QStringLiteral("edit_password"))->echoMode(), QLineEdit::Password);
}

void TestWebSpaceForms::tabOrder()
{
    QDialog *chooser = dialogsByForm.at(QStringLiteral("UsersChoiceDlgClass")).get();
    QWidget *afterBox = chooser->findChild<QWidget *>(QStringLiteral("buttonBox"));
    // The box's own buttons come first in the chain, then the list.
    QWidget *next = afterBox->nextInFocusChain();
    // Skips the children of the button box and the widgets that take no focus, such as labels, to
    // land where the Tab key would.
    while (next && (next->parentWidget() == afterBox || next->focusPolicy() == Qt::NoFocus))
        next = next->nextInFocusChain();

    QCOMPARE(next->objectName(), QStringLiteral("edit_login"));

    QDialog *authentication = dialogsByForm.at(QStringLiteral("HttpAuthenticationDlgClass")).get();
    // Looks at the direct neighbour without skipping, so any widget between the two fields in the
    // chain makes this fail.
    QCOMPARE(authentication->findChild<QWidget *>(QStringLiteral("edit_login"))->nextInFocusChain()->objectName(),
             QStringLiteral("edit_password"));
}

void TestWebSpaceForms::absolutePlacesDoNotMove()
{
    // These are the two forms without a layout. The button box stands for the rest: when the
    // dialog grows it must stay where it was.
    for (const char *form : { "UsersChoiceDlgClass", "HttpAuthenticationDlgClass" }) {
        QDialog *dialog = dialogsByForm.at(QString::fromLatin1(form)).get();
        auto *box = dialog->findChild<QWidget *>(QStringLiteral("buttonBox"));
        const QRect before = box->geometry();
        // With size limits in force resize() would be clamped, perhaps to no change at all, and
        // the comparison would prove nothing.
        dialog->setMinimumSize(0, 0);
        dialog->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        const QSize size = dialog->size();
        dialog->resize(size + QSize(100, 100));
        QCOMPARE(box->geometry(), before);
        // The dialog is shared, and grabPictures() later draws it at this size.
        dialog->resize(size);
    }
}

void TestWebSpaceForms::grabPictures()
{
    // Pictures of the dialogs for a look by eye, when a folder is given.
    const QString folder = qEnvironmentVariable("QV_GRAB_DIR");
    // A skip is reported as such, so a run without pictures does not look like a run that made
    // them.
    if (folder.isEmpty())
        QSKIP("QV_GRAB_DIR not set");
    for (auto &[form, dialog] : dialogsByForm) {
        dialog->show();
        // save() returns false when the file cannot be written, for instance because the folder
        // does not exist.
        QVERIFY(dialog->grab().save(folder + QLatin1Char('/') + form + QStringLiteral(".png")));
    }
    // The name is appended directly to the data folder string, so this relies on getDataFolder()
    // ending with a separator.
    QDir().mkpath(ApplicationSettings::instance()->getDataFolder() + QStringLiteral("Shop"));
    // A second chooser, constructed now that the data folder holds an entry; the shared one was
    // constructed before this test added it.
    UsersChoiceDlg normal(nullptr, nullptr);
    normal.show();
    QVERIFY(normal.grab().save(folder + QStringLiteral("/UsersChoiceDlgClass-normal.png")));
}

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included below
// it; without that its meta-object code would be missing at link time.
QV_TEST_MAIN(TestWebSpaceForms)
#include "tst_WebSpaceForms.moc"
