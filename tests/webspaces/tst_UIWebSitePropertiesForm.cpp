/*
 * Builds one real dialog from the generated form class and compares it with the values expected of
 * it, without showing it. The setup step fills a shared host dialog and a shared set of widget
 * pointers, and the test functions then read those two. A table supplies one row per named widget
 * for a generic check of parent, class, geometry, text and style sheet, while separate functions
 * cover page order, layout cells, starting state and palette colours. Since the form is built once
 * and not rebuilt between tests, a test that alters a widget has to put it back.
 */
#include "ui_UIWebSiteProperties.h"

#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

// The hosting properties form as the designer file builds it: every widget's place and text, and
// the state it starts in before the dialog fills it.
class TestUIWebSitePropertiesForm : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot by its reserved name once, before the test functions, so the widget
    // pointers in form are set by the time a test reads them.
    void initTestCase();
    void dialog();
    // Paired with widgets() by the _data suffix: Qt Test runs this first to fill the table, then
    // calls widgets() once per row. Renaming one without the other breaks the link.
    void widgets_data();
    void widgets();
    void tabsAndPages();
    void startState();
    void publicUrlPalette();

private:
    // Owns the widgets that setupUi creates, through Qt's parent and child tree. They are deleted
    // when this dialog is destroyed, so nothing here deletes them one by one.
    QDialog host;
    // Holds plain pointers into the widget tree under host and owns none of them. The pointers
    // mean nothing until initTestCase() has run, and they dangle once host is gone.
    Ui::UIWebSiteProperties form;
};

void TestUIWebSitePropertiesForm::initTestCase()
{
    // Called a single time for the whole run. A second call on the same dialog would create a
    // second set of widgets with the same object names, and the lookups by name in widgets() would
    // become ambiguous.
    form.setupUi(&host);
}

// Checks the properties of the top-level dialog itself, which the table cannot cover because
// findChild searches below host and does not return host.
void TestUIWebSitePropertiesForm::dialog()
{
    // The host is created without a name, so the name seen here was given by setupUi.
    QCOMPARE(host.objectName(), QStringLiteral("UIWebSiteProperties"));
    // The host is never shown, so this is the size set by the form and not one adjusted by a
    // window manager.
    QCOMPARE(host.size(), QSize(749, 583));
    QCOMPARE(host.windowTitle(), QStringLiteral("Web space properties"));
    // Standard buttons are a set of flags, so this proves that exactly these three are present and
    // says nothing about their order on screen, which depends on the platform style.
    QCOMPARE(form.dbbButtons->standardButtons(),
             QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    QCOMPARE(form.dbbButtons->orientation(), Qt::Horizontal);
}

// Builds the expectation table. Adding a widget to the form calls for a row here, and moving,
// rewording or restyling one calls for a change to its row. The tab pages and stacked pages appear
// only as parent names, because tabsAndPages() checks them directly.
void TestUIWebSitePropertiesForm::widgets_data()
{
    // The order of the columns is the order in which each row streams its values, and the names
    // and types must match the QFETCH lines in widgets(). Qt Test checks the types at run time,
    // not at compile time, so swapping a QRect and a string in a row still compiles.
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("place"); // null when a layout places it
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("style");

    // Style sheets are compared as the text that was set, not as parsed rules. That is why B13 and
    // B13S are separate constants: they differ only by a closing semicolon, yet mixing them up
    // makes a row fail.
    const QString S13 = QStringLiteral("*{font-size:13px}");
    const QString S11 = QStringLiteral("*{font-size:11px}");
    const QString B13 = QStringLiteral("*{font-size:13px;font-weight:bold}");
    const QString B13S = QStringLiteral("*{font-size:13px;font-weight:bold;}");
    const QString B11 = QStringLiteral("*{font-size:11px;font-weight:bold}");
    const QString HOST = QStringLiteral("*{font-size:13px;font-weight:bold;text-decoration: none}");
    // Used where a widget has no text or no style sheet of its own. A null QString compares equal
    // to an empty one, so it matches what the getters return in that case.
    const QString none;
    // Writes the object name twice, once as the row's tag in the test log and once as the value of
    // the first column, so the two cannot drift apart. It returns a pointer because QTestData
    // cannot be copied and a plain auto return type would try to copy it. The row belongs to Qt
    // Test's table, so the pointer stays valid after the lambda ends, and the caller dereferences
    // it to stream the other five values.
    const auto row = [](const char *object) { return &(QTest::newRow(object) << QString::fromLatin1(object)); };

    *row("wCentral") << "UIWebSiteProperties" << "QFrame" << QRect(12, 12, 721, 581) << none << none;
    *row("twProperties") << "wCentral" << "QTabWidget" << QRect(0, 80, 721, 381) << none << none;
    *row("lPublicUrlInformations") << "wCentral" << "QLabel" << QRect(0, 463, 531, 26) << "Public Internet Address :" << S13;
    *row("lPublicUrl") << "wCentral" << "QLabel" << QRect(0, 495, 721, 26) << none << S13;
    *row("horizontalLayoutWidget") << "wCentral" << "QWidget" << QRect(5, 40, 716, 39) << none << none;
    *row("lCurrentHost") << "horizontalLayoutWidget" << "QLabel" << QRect() << "Current host :" << S13;
    *row("lHostName") << "horizontalLayoutWidget" << "QLabel" << QRect() << none << HOST;
    *row("pbChooseHost") << "horizontalLayoutWidget" << "QPushButton" << QRect() << "Choose a new host" << none;
    *row("pbAdvanced") << "wCentral" << "QPushButton" << QRect(555, 465, 166, 32) << "Advanced" << none;
    *row("dbbButtons") << "wCentral" << "QDialogButtonBox" << QRect(-5, 530, 726, 32) << none << none;
    *row("horizontalLayoutWidget_2") << "wCentral" << "QWidget" << QRect(5, 5, 716, 26) << none << none;
    *row("lWebSpaceName") << "horizontalLayoutWidget_2" << "QLabel" << QRect() << "Tessaline Web space name :" << S13;
    *row("leWebSpaceName") << "horizontalLayoutWidget_2" << "QLineEdit" << QRect() << none << S13;

    *row("lGeneralLogo") << "wGeneral" << "QLabel" << QRect(11, 12, 48, 48) << none << none;
    *row("lGeneralInformations") << "wGeneral" << "QLabel" << QRect(69, 12, 634, 36)
                                 << "Write here your personnal informations so you can publish your site in your Web space."
                                 << B13;
    *row("lGeneralSmallInformations")
        << "wGeneral" << "QLabel" << QRect(69, 50, 634, 36)
        << "If you don't own identifiers, activate a Web space or contact your Web space provider." << S11;
    *row("swGeneral") << "wGeneral" << "QStackedWidget" << QRect(12, 96, 691, 251) << none << none;

    *row("lGeneralManualHost") << "wGeneralManual" << "QLabel" << QRect(12, 12, 166, 23) << "Host (FTP server) :" << S13;
    *row("leGeneralManualHost") << "wGeneralManual" << "QLineEdit" << QRect(185, 12, 281, 23) << none << S13;
    *row("leGeneralManualHostPort") << "wGeneralManual" << "QLineEdit" << QRect(521, 12, 50, 23) << none << S13;
    *row("cbGeneralManualHostPassive") << "wGeneralManual" << "QCheckBox" << QRect(579, 13, 109, 21) << "Passive Mode" << S13;
    *row("lGeneralManualLogin") << "wGeneralManual" << "QLabel" << QRect(12, 45, 166, 23) << "Login :" << S13;
    *row("leGeneralManualLogin") << "wGeneralManual" << "QLineEdit" << QRect(185, 45, 281, 23) << none << S13;
    *row("pbGeneralManualConnectionTest") << "wGeneralManual" << "QPushButton" << QRect(515, 42, 170, 32)
                                          << "Test Connection" << none;
    *row("lGeneralManualPassword") << "wGeneralManual" << "QLabel" << QRect(12, 78, 166, 23) << "Password :" << S13;
    *row("leGeneralManualPassword") << "wGeneralManual" << "QLineEdit" << QRect(185, 78, 281, 23) << none << S13;
    *row("lGeneralManualConnectionTest")
        << "wGeneralManual" << "QLabel" << QRect(521, 78, 157, 173)
        << "You can test your Web space access via Tessaline using the \"Test Connection\" button." << S11;
    *row("lGeneralManualImposedUrl") << "wGeneralManual" << "QLabel" << QRect(12, 155, 166, 23) << "Imposed Url :" << S13;
    *row("leGeneralManualImposedUrl") << "wGeneralManual" << "QLineEdit" << QRect(185, 155, 281, 23) << none << S13;
    *row("lGeneralManualImposedUrlInformations")
        << "wGeneralManual" << "QLabel" << QRect(70, 110, 401, 41)
        << "Your site will be visible to this Internet address. This address is imposed by your provider." << S11;
    *row("lGeneralManualRemoteFolder") << "wGeneralManual" << "QLabel" << QRect(12, 185, 166, 23)
                                       << "Remote FTP Folder :" << S13;
    *row("leGeneralManualRemoteFolder") << "wGeneralManual" << "QLineEdit" << QRect(185, 185, 281, 23) << none << S13;
    *row("pbGeneralManualSearchRemoteFolder") << "wGeneralManual" << "QPushButton" << QRect(180, 215, 343, 26)
                                              << "Search a remote folder" << none;
    *row("label_ftp_port") << "wGeneralManual" << "QLabel" << QRect(470, 15, 46, 17) << "Port" << S13;

    *row("pbBuyMoreSpace") << "wGeneralDotMac" << "QPushButton" << QRect(10, 210, 113, 32) << "Buy more..." << none;
    *row("giDiskSpace") << "wGeneralDotMac" << "Gauge" << QRect(10, 40, 341, 37) << none << S11;
    *row("lDotMacLoading") << "wGeneralDotMac" << "QLabel" << QRect(220, 110, 31, 71) << none << none;
    *row("lDotMacLoadingInformations") << "wGeneralDotMac" << "QLabel" << QRect(265, 110, 431, 71)
                                       << "Retreiving your .Mac informations..." << S11;
    *row("layoutWidget") << "wGeneralDotMac" << "QWidget" << QRect(10, 20, 341, 20) << none << none;
    *row("liDiskStorage") << "layoutWidget" << "QLabel" << QRect() << "iDisk Storage :" << B11;
    *row("liDiskUserName") << "layoutWidget" << "QLabel" << QRect() << none << B11;
    *row("layoutWidget1") << "wGeneralDotMac" << "QWidget" << QRect(10, 111, 201, 76) << none << none;
    *row("lUsedInformations") << "layoutWidget1" << "QLabel" << QRect() << "Used :" << S11;
    *row("lUsed") << "layoutWidget1" << "QLabel" << QRect() << none << S11;
    *row("lCapacityInformations") << "layoutWidget1" << "QLabel" << QRect() << "Capacity :" << S11;
    *row("lCapacity") << "layoutWidget1" << "QLabel" << QRect() << none << S11;
    *row("lDaysLeftInformations") << "layoutWidget1" << "QLabel" << QRect() << "Days Left :" << S11;
    *row("lDaysLeft") << "layoutWidget1" << "QLabel" << QRect() << none << S11;

    *row("AffiliateInformations")
        << "wGeneralAffiliate" << "QLabel" << QRect()
        << "This is the affiliate information put a global message there to explain what is the affiliate case." << S11;
    *row("pbAffiliate") << "wGeneralAffiliate" << "QPushButton" << QRect() << "Affiliate..." << none;

    *row("lSiteManagementLogo") << "wMultisite" << "QLabel" << QRect(11, 12, 48, 48) << none << none;
    *row("lSiteManagementInformations") << "wMultisite" << "QLabel" << QRect(69, 12, 634, 19)
                                        << "Define here adress of your site by typing subfolder name" << B13;
    *row("gbMultisiteEnabled") << "wMultisite" << "QGroupBox" << QRect(12, 88, 691, 221)
                               << "Enable subfolders / multisite" << S13;
    *row("cbMultisiteCount") << "gbMultisiteEnabled" << "QComboBox" << QRect(15, 55, 80, 22) << none << S11;
    *row("leMultisitePath") << "gbMultisiteEnabled" << "QLineEdit" << QRect(15, 115, 211, 23) << none << S13;
    *row("lMultisiteCount") << "gbMultisiteEnabled" << "QLabel" << QRect(15, 35, 281, 17) << "Web site count :" << S13;
    *row("lMultisitePath") << "gbMultisiteEnabled" << "QLabel" << QRect(15, 90, 346, 23) << "Sub folder name :" << S13;
    *row("label_multisite_more_than_one_site")
        << "gbMultisiteEnabled" << "QLabel" << QRect(15, 140, 661, 46)
        << "The sequence (x) will be replaced by a number matching your site\nThis sequence is mandatory if you put "
           "more than one website on this web space"
        << S11;
    *row("lSiteManagementSmallInformations") << "wMultisite" << "QLabel" << QRect(69, 41, 634, 36)
                                             << "You can create up to 10 sites on a same Web space." << S11;

    *row("lDBLogo") << "wDB" << "QLabel" << QRect(11, 12, 48, 48) << none << none;
    *row("lDBInformations") << "wDB" << "QLabel" << QRect(69, 12, 634, 19) << "Manage your Web space database." << B13S;
    *row("lDBSmallInformations")
        << "wDB" << "QLabel" << QRect(69, 41, 634, 41)
        << "The database aviability on some providers allow to benefits advanced services (Blogs, etc.)" << S11;
    *row("gbDBEnabled") << "wDB" << "QGroupBox" << QRect(12, 88, 691, 201) << "Enable SQL" << none;
    *row("lDBHost") << "gbDBEnabled" << "QLabel" << QRect() << "SQL Host :" << S13;
    *row("leDBHost") << "gbDBEnabled" << "QLineEdit" << QRect() << none << S13;
    *row("lDBDatabase") << "gbDBEnabled" << "QLabel" << QRect() << "SQL Database :" << S13;
    *row("leDBDatabase") << "gbDBEnabled" << "QLineEdit" << QRect() << none << S13;
    *row("lDBLogin") << "gbDBEnabled" << "QLabel" << QRect() << "SQL Login :" << S13;
    *row("leDBLogin") << "gbDBEnabled" << "QLineEdit" << QRect() << none << S13;
    *row("lDBPassword") << "gbDBEnabled" << "QLabel" << QRect() << "SQL Password :" << S13;
    *row("leDBPassword") << "gbDBEnabled" << "QLineEdit" << QRect() << none << S13;
    *row("leDBPort") << "gbDBEnabled" << "QLineEdit" << QRect() << none << none;
    *row("label") << "gbDBEnabled" << "QLabel" << QRect() << "Port" << none;
    *row("lDBHelp") << "gbDBEnabled" << "QLabel" << QRect() << none << S11;
    *row("lDBEnableHTAccess") << "gbDBEnabled" << "QCheckBox" << QRect()
                              << "Protect the SQL scripts with a htaccess file." << S13;

    *row("lMailLogo") << "wMail" << "QLabel" << QRect(11, 59, 48, 48) << none << none;
    *row("lMailInformations") << "wMail" << "QLabel" << QRect(69, 59, 634, 19) << "Manage your Web mail properties." << B13S;
    *row("gbMailEnabled") << "wMail" << "QGroupBox" << QRect(12, 135, 691, 201) << "Enable custom mail function" << none;
    *row("pteMail") << "gbMailEnabled" << "QPlainTextEdit" << QRect() << none << none;
    *row("lMailSmallInformations")
        << "wMail" << "QLabel" << QRect(69, 88, 634, 41)
        << "The mail function on your hoster can be unavailable, we offer you to create your own mail function.\nIt's "
           "used by the contact form and the E-Market object."
        << S11;
    *row("cb_mail_encoding") << "wMail" << "QComboBox" << QRect(325, 15, 211, 31) << none << S11;
    *row("label_2") << "wMail" << "QLabel" << QRect(130, 15, 176, 31) << "Mail encoding" << S11;
    *row("label_3") << "wMail" << "QLabel" << QRect(315, 15, 16, 31) << ":" << none;
}

// Runs once per table row and looks the widget up by name from the host down, so object names have
// to be unique in the form. A failed check returns from this call only, and the remaining rows
// still run.
void TestUIWebSitePropertiesForm::widgets()
{
    QFETCH(QString, object);
    QFETCH(QString, parent);
    QFETCH(QString, className);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(QString, style);

    // The search is recursive, so a widget deep inside a tab or group box is found from the top.
    // The lookup uses the plain QWidget type to serve all rows, and the exact class is checked
    // separately below.
    auto *widget = host.findChild<QWidget *>(object);
    // QVERIFY returns from the function on failure, which keeps the lines below from using a null
    // pointer when the name is missing.
    QVERIFY(widget);
    // The meta-object gives the widget's own class name, so a subclass does not pass for its base.
    // It also lets the giDiskSpace row ask for "Gauge" as a string, with no need to name that type
    // in this code.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    QVERIFY(widget->parentWidget());
    // A layout is not a widget, so an item in a layout has as its parent the widget that the
    // layout is installed on. For example, leDBHost sits in nested layouts but its parent is
    // gbDBEnabled.
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    // Rows for widgets placed by a layout carry QRect(), whose width and height are 0, so isNull()
    // is true and the check is skipped; their position depends on fonts and style. For lHostName
    // nothing is compared, while lPublicUrl must sit at (0, 495) with size 721 by 26, measured
    // from its parent wCentral.
    if (!place.isNull())
        QCOMPARE(widget->geometry(), place);
    QCOMPARE(widget->styleSheet(), style);
    // Each kind of widget keeps its visible text under a different getter, so the casts pick the
    // right one. The QAbstractButton case covers push buttons and check boxes alike:
    // cbGeneralManualHostPassive fails the label cast and then yields "Passive Mode". A widget
    // matching no cast, such as twProperties or a combo box, leaves this empty, so its row must
    // expect none.
    QString shown;
    if (auto *label = qobject_cast<QLabel *>(widget))
        shown = label->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        shown = button->text();
    else if (auto *group = qobject_cast<QGroupBox *>(widget))
        shown = group->title();
    else if (auto *line = qobject_cast<QLineEdit *>(widget))
        shown = line->text();
    // The comparison is character for character, including line breaks and the space before a
    // colon, so a wording change in the form has to be repeated in its row. It also expects the
    // untranslated source text.
    QCOMPARE(shown, text);
}

// Checks what the table leaves out: the order of pages in the two containers and the cells that
// widgets occupy in their layouts.
void TestUIWebSitePropertiesForm::tabsAndPages()
{
    // Checked before the loop, because a different count returns here and the loop below can rely
    // on four pages.
    QCOMPARE(form.twProperties->count(), 4);
    const QList<QWidget *> tabs{form.wGeneral, form.wMultisite, form.wDB, form.wMail};
    const QStringList titles{"General", "Multisite Management", "Database", "Mail"};
    // Page and title are compared at the same index, so swapped titles fail even when the pages
    // are in order. At index 2, for instance, the page must be wDB and its title "Database".
    for (int index = 0; index < 4; ++index) {
        QCOMPARE(form.twProperties->widget(index), tabs.at(index));
        QCOMPARE(form.twProperties->tabText(index), titles.at(index));
    }
    // The stacked pages have no titles, so their index is the only thing that tells their order:
    // manual is 0, DotMac is 1 and affiliate is 2.
    QCOMPARE(form.swGeneral->count(), 3);
    QCOMPARE(form.swGeneral->widget(0), form.wGeneralManual);
    QCOMPARE(form.swGeneral->widget(1), form.wGeneralDotMac);
    QCOMPARE(form.swGeneral->widget(2), form.wGeneralAffiliate);

    // Row layouts of the header and of the database group.
    QCOMPARE(form.horizontalLayout->indexOf(form.lCurrentHost), 0);
    QCOMPARE(form.horizontalLayout->indexOf(form.lHostName), 1);
    QCOMPARE(form.horizontalLayout->indexOf(form.pbChooseHost), 2);
    // A default QMargins is zero on all four sides.
    QCOMPARE(form.horizontalLayout->contentsMargins(), QMargins());
    int row, column, rowSpan, columnSpan;
    // A grid layout is asked in two steps: indexOf gives the item's number in the order of
    // insertion, and getItemPosition turns that number into a cell.
    form.gridLayout2->getItemPosition(form.gridLayout2->indexOf(form.leDBPort), &row, &column, &rowSpan, &columnSpan);
    // Row and column are packed into lists so that one comparison covers both. The round brackets
    // are needed, since the preprocessor would otherwise split the macro's arguments at the comma
    // inside the braces. The port field is expected in the first row, fourth column.
    QCOMPARE(QList<int>({row, column}), QList<int>({0, 3}));
    form.gridLayout2->getItemPosition(form.gridLayout2->indexOf(form.leDBPassword), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(QList<int>({row, column}), QList<int>({3, 1}));
    // In a box layout the index counts nested layouts and spacers as well as widgets, so inserting
    // any item ahead of this one shifts the number.
    QCOMPARE(form.vboxLayout->indexOf(form.lDBEnableHTAccess), 1);
    QCOMPARE(form.hboxLayout1->indexOf(form.lDBHelp), 2);
    form.gridLayout1->getItemPosition(form.gridLayout1->indexOf(form.AffiliateInformations), &row, &column, &rowSpan,
                                      &columnSpan);
    // Here the spans matter too: the text starts in the top left cell, is one row high and
    // stretches over two columns.
    QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}), QList<int>({0, 0, 1, 2}));
    QCOMPARE(form._5->spacing(), 3);
    QCOMPARE(form._5->contentsMargins(), QMargins(5, 5, 5, 5));
}

// Reads the values a user would meet before any code fills the form. Apart from typing into
// leMultisitePath, which it clears again, it changes nothing.
void TestUIWebSitePropertiesForm::startState()
{
    QCOMPARE(form.twProperties->currentWidget(), form.wGeneral);
    QCOMPARE(form.swGeneral->currentWidget(), form.wGeneralManual);
    QVERIFY(!form.cbGeneralManualHostPassive->isChecked());
    QVERIFY(!form.lDBEnableHTAccess->isChecked());
    // This push button is a toggle that keeps a pressed state, so it must be checkable and start
    // released.
    QVERIFY(form.pbGeneralManualConnectionTest->isCheckable());
    QVERIFY(!form.pbGeneralManualConnectionTest->isChecked());
    // A checkable group box disables its contents when it is unchecked. All three must start
    // checked, and the two isEnabled() checks after the loop confirm that effect on a field inside
    // the database and mail groups.
    for (QGroupBox *group : {form.gbMultisiteEnabled, form.gbDBEnabled, form.gbMailEnabled}) {
        QVERIFY(group->isCheckable());
        QVERIFY(group->isChecked());
    }
    QVERIFY(form.leDBHost->isEnabled());
    QVERIFY(form.pteMail->isEnabled());
    // Both combo boxes start without entries, so no index in them is valid until code adds some.
    QCOMPARE(form.cbMultisiteCount->count(), 0);
    QCOMPARE(form.cb_mail_encoding->count(), 0);

    // Forty characters and no more.
    form.leMultisitePath->clear();
    // Types 45 letters as key events, the way a user would. The field takes the first 40 and drops
    // the last 5, which shows that the limit is neither lower nor higher than 40.
    QTest::keyClicks(form.leMultisitePath, QString(45, QLatin1Char('a')));
    QCOMPARE(form.leMultisitePath->text(), QString(40, QLatin1Char('a')));
    // Leaves the shared field empty again, as the leMultisitePath row of widgets() expects it.
    form.leMultisitePath->clear();
    for (QLineEdit *secret : {form.leGeneralManualPassword, form.leDBPassword})
        QCOMPARE(secret->echoMode(), QLineEdit::Password);
    // The distance is a floating point number of pixels, and QCOMPARE allows for rounding when it
    // compares such values.
    QCOMPARE(form.pteMail->tabStopDistance(), 30.0);

    // The host name can be selected with the mouse and its links followed by mouse or keyboard.
    // With external links off, QLabel emits linkActivated for a followed link instead of opening
    // it in a browser, so code connected to that signal decides what happens.
    QCOMPARE(form.lHostName->textInteractionFlags(),
             Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    QVERIFY(!form.lHostName->openExternalLinks());
    QCOMPARE(form.lHostName->margin(), 3);
    QCOMPARE(form.lHostName->indent(), 3);
    // Equal minimum and maximum widths fix the label at 157 pixels, the same width its row in the
    // table gives. Longer text therefore has to grow downwards.
    QCOMPARE(form.lGeneralManualConnectionTest->minimumWidth(), 157);
    QCOMPARE(form.lGeneralManualConnectionTest->maximumWidth(), 157);
    QCOMPARE(form.leWebSpaceName->maximumWidth(), 220);
    QCOMPARE(form.pbChooseHost->minimumWidth(), 200);
    QCOMPARE(form.gbMultisiteEnabled->minimumHeight(), 105);
    QCOMPARE(form.gbDBEnabled->minimumHeight(), 200);
    QCOMPARE(form.leDBPort->maximumWidth(), 70);
    QCOMPARE(form.lGeneralManualImposedUrlInformations->alignment(), Qt::AlignLeft | Qt::AlignBottom);
    QCOMPARE(form.lDotMacLoading->alignment(), Qt::AlignCenter);

    // Bold and plain fonts of the account and multisite pages.
    QCOMPARE(form.liDiskStorage->font().weight(), QFont::Bold);
    QCOMPARE(form.lSiteManagementInformations->font().weight(), QFont::Bold);
    QCOMPARE(form.lUsed->font().weight(), QFont::Normal);

    // The pictures exist.
    for (QLabel *logo : {form.lGeneralLogo, form.lSiteManagementLogo, form.lDBLogo, form.lMailLogo})
        QVERIFY2(!logo->pixmap().isNull(), qPrintable(logo->objectName()));
}

// Checks the label's colours in the three colour groups, since a palette stores a separate colour
// per group and a change to one does not carry over to the others.
void TestUIWebSitePropertiesForm::publicUrlPalette()
{
    const QPalette palette = form.lPublicUrl->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Only the two text roles depend on this: they are grey (127, 127, 127) when disabled and
        // black when active or inactive. The other roles below expect one colour in all three
        // groups.
        const bool disabled = group == QPalette::Disabled;
        QCOMPARE(palette.color(group, QPalette::WindowText), disabled ? QColor(127, 127, 127) : QColor(Qt::black));
        QCOMPARE(palette.color(group, QPalette::Text), disabled ? QColor(127, 127, 127) : QColor(Qt::black));
        QCOMPARE(palette.color(group, QPalette::Base), QColor(Qt::white));
        QCOMPARE(palette.color(group, QPalette::Window), QColor(Qt::white));
        QCOMPARE(palette.color(group, QPalette::Dark), QColor(127, 127, 127));
        QCOMPARE(palette.color(group, QPalette::Mid), QColor(170, 170, 170));
        QCOMPARE(palette.color(group, QPalette::ToolTipBase), QColor(255, 255, 220));
    }
    // With automatic filling off, Qt does not paint the white Window colour behind the label
    // before drawing it, so the palette entry alone does not give it a white background.
    QVERIFY(!form.lPublicUrl->autoFillBackground());
}

QV_TEST_MAIN(TestUIWebSitePropertiesForm)
#include "tst_UIWebSitePropertiesForm.moc"
