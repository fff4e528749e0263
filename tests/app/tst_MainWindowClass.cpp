/*
 * Checks what a generated form builds on a main window: its actions, menus, toolbar, central
 * layout, slot connections, translated texts and shortcuts. Each test makes a fresh FormWindow and
 * runs setupUi on it before reading any form pointer, so tests share no window state. Widgets are
 * read back through the ui pointers or looked up by object name, then compared with literal
 * tables. The action names are written out in three places, kActionNames, the rows of actions_data
 * and the list in memberOrder, which have to change together when the form gains or loses an
 * action. The translator in the French test is the one piece of application-wide state, and it is
 * taken out again there.
 */
#include "ui_MainWindowClass.h"

#include <QCoreApplication>
#include <QImage>
#include <QMainWindow>
#include <QSignalSpy>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

// Stands in for the editor window: redeclares the window-state slots (not virtual in Qt)
// and declares the slots the form connects by name, recording every call.
class FormWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Filled in call order by the slots below, one entry per call, so a signal connected twice
    // shows up as a repeated entry.
    QStringList calls;
    // Holds plain pointers that setupUi fills in. The objects belong to the window's own object
    // tree, so they go away with the window and not with this struct.
    Ui_MainWindowClass ui;

public slots:
    // A connection made by slot name searches the meta-object from the most derived class upwards,
    // so it finds this slot before QWidget's. It only records and does not forward, so the real
    // window state stays as it was.
    void showMaximized() { calls << QStringLiteral("showMaximized"); }
    void showNormal() { calls << QStringLiteral("showNormal"); }
    // The on_<object>_<signal> spelling is what Qt's connect-by-name matches against child object
    // names. Renaming the action in the form or the slot here breaks the link without a compile
    // error.
    void on_aBackupWebSite_triggered() { calls << QStringLiteral("aBackupWebSite"); }
    void on_aRestoreWebSite_triggered() { calls << QStringLiteral("aRestoreWebSite"); }
    void on_aImportWebSite_triggered() { calls << QStringLiteral("aImportWebSite"); }
    void on_aTraductor_triggered() { calls << QStringLiteral("aTraductor"); }
    void on_aHelpSystem_triggered() { calls << QStringLiteral("aHelpSystem"); }
    void on_actionThemeEditor_triggered() { calls << QStringLiteral("actionThemeEditor"); }
    // Same naming rule, but for a menu: the object is menuEdition and the signal is aboutToShow.
    void on_menuEdition_aboutToShow() { calls << QStringLiteral("menuEdition"); }
};

namespace {

// Flattens a menu, menu bar or toolbar into names that can be compared as one list. A separator
// becomes "|" and a submenu gives the menu's own name, since the action that opens it is not the
// object the form names. An action, a separator and a submenu read as {"actionX", "|", "menuY"},
// so order, grouping and nesting are checked in a single comparison.
QStringList entryNames(const QList<QAction *> &actions)
{
    QStringList names;
    for (QAction *action : actions) {
        // Separators come first because they carry no menu and would otherwise fall through to the
        // last branch and add their object name.
        if (action->isSeparator())
            names << QStringLiteral("|");
        else if (action->menu())
            names << action->menu()->objectName();
        else
            names << action->objectName();
    }
    return names;
}

// Every text the form sets, by "object/property".
QMap<QString, QString> formTexts(FormWindow &window)
{
    // A map keeps its keys sorted and compares by content, so two snapshots taken at different
    // times can be tested for equality directly.
    QMap<QString, QString> texts;
    texts.insert(QStringLiteral("window/title"), window.windowTitle());
    // Direct children only: the action behind each menu belongs to that menu, and its text is
    // covered by the title entries below.
    for (QAction *action : window.findChildren<QAction *>(Qt::FindDirectChildrenOnly)) {
        // Unnamed actions would all write to the same "/text" key and overwrite one another, so
        // they are left out.
        if (action->objectName().isEmpty())
            continue;
        texts.insert(action->objectName() + QStringLiteral("/text"), action->text());
        texts.insert(action->objectName() + QStringLiteral("/iconText"), action->iconText());
        texts.insert(action->objectName() + QStringLiteral("/toolTip"), action->toolTip());
        texts.insert(action->objectName() + QStringLiteral("/statusTip"), action->statusTip());
    }
    // Searched recursively, because the menus hang below the menu bar or below another menu and
    // not directly under the window.
    for (QMenu *menu : window.findChildren<QMenu *>())
        texts.insert(menu->objectName() + QStringLiteral("/title"), menu->title());
    return texts;
}

// The order matters as much as the names: memberOrder compares this list with both the ui members
// and the order in which the window's children were created. A new action has to go in at its
// creation position, not simply at the end.
const char *const kActionNames[] = {
    "action_newWebSite", "actionEdit_current_user", "actionUsers_management", "actionQuit",
    "actionPrevious_page", "actionNext_page", "actionSave_page", "actionSite_properties",
    "actionWeb_space_management", "actionBlogs_comment_management", "actionPut_web_site_as_principal_site",
    "actionRefresh_all_website", "actionPage_properties", "actionActivate_magnetic_grid",
    "actionActivate_magnetism_between_elements", "actionShow_normal", "actionShow_maximized",
    "actionZoom_Initial", "actionZoom_In", "actionZoom_Out", "actionApplication_update", "actionVisit_portal",
    "actionImages_explorer", "actionFiles_explorer", "actionTest_website", "actionPublish_Website",
    "actionVisit_website", "action_About", "actionShow_Undo_History", "aBackupWebSite", "aRestoreWebSite",
    "aImportWebSite", "action_Preferences", "aTraductor", "actionVrenkDataText", "actionVrenkDataImage",
    "actionVrenkDataPhotoAlbum", "actionVrenkDataButton", "actionAddComponent", "aHelpSystem", "actionThemeEditor"};

} // namespace

// Qt Test runs the private slots in declaration order and feeds each test from the slot of the
// same name ending in _data, so those pairs must keep matching names.
class tst_MainWindowClass : public QObject
{
    Q_OBJECT

private slots:
    void actions_data();
    void actions();
    void memberOrder();
    void menusAndToolBar();
    void windowAndCentralArea();
    void objectName();
    void formConnections();
    void textsWithoutCatalogue();
    void retranslateWithFrenchCatalogue();
    void shortcuts_data();
    void shortcuts();
};

// One row per action. The row name doubles as the object name that actions() searches for, so it
// has to match the form exactly.
void tst_MainWindowClass::actions_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("context");

    const QString a = QStringLiteral(":/images/Resources/actions/");
    // TextHeuristicRole and WindowShortcut are what a plain QAction starts with, so rows using
    // text and win expect those defaults. NoRole differs from the default and has to be set on the
    // action.
    const int none = QAction::NoRole, text = QAction::TextHeuristicRole, win = Qt::WindowShortcut;
    struct Row { const char *name; QString icon; const char *shortcut; bool checkable; int role; int context; };
    const QList<Row> rows = {
        {"action_newWebSite", {}, "", false, none, win},
        {"actionEdit_current_user", {}, "", false, none, win},
        {"actionUsers_management", {}, "", false, none, win},
        {"actionQuit", {}, "", false, QAction::QuitRole, Qt::ApplicationShortcut},
        {"actionPrevious_page", a + "prev.png", "", false, text, win},
        {"actionNext_page", a + "next.png", "", false, text, win},
        {"actionSave_page", a + "filesave.png", "Ctrl+S", false, text, win},
        {"actionSite_properties", a + "project_properties.png", "Ctrl+Shift+P", false, text, win},
        {"actionWeb_space_management", {}, "", false, none, win},
        {"actionBlogs_comment_management", {}, "", false, none, win},
        {"actionPut_web_site_as_principal_site", {}, "", false, none, win},
        {"actionRefresh_all_website", a + "refresh_website.png", "", false, none, win},
        {"actionPage_properties", {}, "", false, text, win},
        {"actionActivate_magnetic_grid", {}, "", true, text, win},
        {"actionActivate_magnetism_between_elements", {}, "", true, text, win},
        {"actionShow_normal", {}, "", false, text, win},
        {"actionShow_maximized", {}, "", false, text, win},
        {"actionZoom_Initial", {}, "", false, text, win},
        {"actionZoom_In", {}, "Ctrl++", false, text, win},
        {"actionZoom_Out", {}, "Ctrl+-", false, text, win},
        {"actionApplication_update", a + "update_application.png", "", false, text, win},
        {"actionVisit_portal", {}, "", false, text, win},
        {"actionImages_explorer", a + "image_explorer.png", "Ctrl+I", false, text, win},
        {"actionFiles_explorer", a + "files_explorer.png", "Ctrl+F", false, text, win},
        {"actionTest_website", a + "preview_win.png", "Ctrl+T", false, text, win},
        {"actionPublish_Website", a + "synchronize.png", "", false, text, win},
        {"actionVisit_website", a + "visit_website.png", "", false, text, win},
        {"action_About", {}, "", false, QAction::AboutRole, win},
        {"actionShow_Undo_History", {}, "", false, text, win},
        {"aBackupWebSite", {}, "", false, text, win},
        {"aRestoreWebSite", {}, "", false, text, win},
        {"aImportWebSite", {}, "", false, text, win},
        {"action_Preferences", {}, "", false, QAction::PreferencesRole, win},
        {"aTraductor", {}, "", false, text, win},
        {"actionVrenkDataText", ":/icones_components/VrenkDataText.png", "", false, text, win},
        {"actionVrenkDataImage", ":/icones_components/VrenkDataImage.png", "", false, text, win},
        {"actionVrenkDataPhotoAlbum", ":/icones_components/VrenkDataPhotoAlbum.png", "", false, text, win},
        {"actionVrenkDataButton", ":/icones_components/VrenkDataButton.png", "", false, text, win},
        {"actionAddComponent", ":/icones_components/menu_insert_component.png", "", false, text, win},
        {"aHelpSystem", a + "app_help.png", "", false, text, win},
        {"actionThemeEditor", ":/inspectors/icone_harmony.png", "", false, text, win},
    };
    // Guards against a row being dropped or added by accident. On a mismatch the function returns
    // before any row is registered.
    QCOMPARE(rows.size(), 41);
    for (const Row &row : rows)
        QTest::newRow(row.name) << row.icon << QString::fromLatin1(row.shortcut) << row.checkable << row.role << row.context;
}

void tst_MainWindowClass::actions()
{
    QFETCH(QString, icon);
    QFETCH(QString, shortcut);
    QFETCH(bool, checkable);
    QFETCH(int, role);
    QFETCH(int, context);

    // Rebuilt for every row, so a change made to one action cannot influence the check of another.
    FormWindow window;
    window.ui.setupUi(&window);
    // The lookup is limited to direct children, so an action parented to a menu or toolbar is not
    // found and the row fails at the next line.
    auto *action = window.findChild<QAction *>(QString::fromLatin1(QTest::currentDataTag()), Qt::FindDirectChildrenOnly);
    QVERIFY(action);
    QCOMPARE(action->parent(), &window);
    // PortableText gives the same spelling on every platform and in every language. An action
    // without a shortcut yields an empty string, which matches the "" in its row.
    QCOMPARE(action->shortcut().toString(QKeySequence::PortableText), shortcut);
    QCOMPARE(action->isCheckable(), checkable);
    QVERIFY(!action->isChecked());
    QVERIFY(action->isEnabled());
    QCOMPARE(int(action->menuRole()), role);
    QCOMPARE(int(action->shortcutContext()), context);
    // An empty path in the row is itself an expectation: the action must have no icon at all, not
    // merely an unchecked one.
    if (icon.isEmpty()) {
        QVERIFY(action->icon().isNull());
    } else {
        const QImage expected(icon);
        // If the resource is not linked in or the path is wrong, the image is null. Failing here
        // names the path instead of reporting a confusing pixel mismatch.
        QVERIFY2(!expected.isNull(), qPrintable(icon));
        // The pixmap is requested at the image's own size to avoid scaling. Both sides are
        // converted to one format because QImage treats images of different formats as unequal,
        // even when their pixels look the same.
        QCOMPARE(action->icon().pixmap(expected.size()).toImage().convertToFormat(QImage::Format_ARGB32),
                 expected.convertToFormat(QImage::Format_ARGB32));
    }
}

void tst_MainWindowClass::memberOrder()
{
    FormWindow window;
    window.ui.setupUi(&window);
    const Ui_MainWindowClass &ui = window.ui;
    // Reads each pointer through its member, so a member that points at the wrong object is
    // caught: its objectName would no longer line up with kActionNames.
    const QList<QAction *> members = {
        ui.action_newWebSite, ui.actionEdit_current_user, ui.actionUsers_management, ui.actionQuit,
        ui.actionPrevious_page, ui.actionNext_page, ui.actionSave_page, ui.actionSite_properties,
        ui.actionWeb_space_management, ui.actionBlogs_comment_management, ui.actionPut_web_site_as_principal_site,
        ui.actionRefresh_all_website, ui.actionPage_properties, ui.actionActivate_magnetic_grid,
        ui.actionActivate_magnetism_between_elements, ui.actionShow_normal, ui.actionShow_maximized,
        ui.actionZoom_Initial, ui.actionZoom_In, ui.actionZoom_Out, ui.actionApplication_update, ui.actionVisit_portal,
        ui.actionImages_explorer, ui.actionFiles_explorer, ui.actionTest_website, ui.actionPublish_Website,
        ui.actionVisit_website, ui.action_About, ui.actionShow_Undo_History, ui.aBackupWebSite, ui.aRestoreWebSite,
        ui.aImportWebSite, ui.action_Preferences, ui.aTraductor, ui.actionVrenkDataText, ui.actionVrenkDataImage,
        ui.actionVrenkDataPhotoAlbum, ui.actionVrenkDataButton, ui.actionAddComponent, ui.aHelpSystem,
        ui.actionThemeEditor};
    QStringList names;
    for (QAction *action : members)
        names << action->objectName();
    QStringList expected;
    for (const char *name : kActionNames)
        expected << QString::fromLatin1(name);
    QCOMPARE(names, expected);

    // Created in member order, each a direct child of the window.
    QStringList created;
    // Children are returned in the order they were added to the parent, which makes creation order
    // observable. Names outside the list are skipped so that other direct child actions do not
    // disturb the comparison.
    for (QAction *action : window.findChildren<QAction *>(Qt::FindDirectChildrenOnly)) {
        if (expected.contains(action->objectName()))
            created << action->objectName();
    }
    QCOMPARE(created, expected);
}

void tst_MainWindowClass::menusAndToolBar()
{
    FormWindow window;
    window.ui.setupUi(&window);
    const Ui_MainWindowClass &ui = window.ui;

    QCOMPARE(window.menuBar(), ui.menuBar);
    // The window is not shown in this test, so this is the geometry the form assigned and not one
    // worked out by a layout pass.
    QCOMPARE(ui.menuBar->geometry(), QRect(0, 0, 800, 22));
    // The expected side is split at single spaces, so "|" needs a space on both sides to become an
    // entry of its own, and a doubled space would add an empty entry.
    QCOMPARE(entryNames(ui.menuBar->actions()),
             QString("menu_Files menuEdition menuInsertion menuDisposition menuWeb_site menuPages_Masters menuView menuTools menu_Help").split(' '));
    QCOMPARE(entryNames(ui.menu_Files->actions()),
             QString("actionUsers_management actionEdit_current_user | action_newWebSite aBackupWebSite aRestoreWebSite | aImportWebSite | actionQuit").split(' '));
    QCOMPARE(entryNames(ui.menuWeb_site->actions()),
             QString("actionSite_properties actionTest_website actionPublish_Website actionVisit_website | actionImages_explorer actionFiles_explorer actionThemeEditor | actionPut_web_site_as_principal_site | actionRefresh_all_website").split(' '));
    QCOMPARE(entryNames(ui.menuView->actions()),
             QString("actionActivate_magnetism_between_elements actionActivate_magnetic_grid | actionShow_Undo_History | actionZoom_Initial actionZoom_In actionZoom_Out | actionShow_maximized actionShow_normal").split(' '));
    QCOMPARE(entryNames(ui.menuTools->actions()),
             QString("action_Preferences | actionWeb_space_management actionBlogs_comment_management | menuHelp_Quorvastelle_community").split(' '));
    QCOMPARE(entryNames(ui.menuHelp_Quorvastelle_community->actions()), QStringList{"aTraductor"});
    QCOMPARE(entryNames(ui.menu_Help->actions()),
             QString("aHelpSystem actionVisit_portal actionApplication_update action_About").split(' '));
    // These menus exist in the bar but hold no entries once setupUi returns, so an entry added to
    // one of them in the form fails here.
    for (QMenu *menu : {ui.menuEdition, ui.menuInsertion, ui.menuDisposition, ui.menuPages_Masters})
        QVERIFY2(menu->actions().isEmpty(), qPrintable(menu->objectName()));

    // Parents: the bar's menus belong to the bar, the community menu to Tools.
    for (QMenu *menu : {ui.menuInsertion, ui.menuEdition, ui.menuPages_Masters, ui.menu_Files, ui.menuView,
                        ui.menuWeb_site, ui.menuDisposition, ui.menu_Help, ui.menuTools})
        QCOMPARE(menu->parent(), ui.menuBar);
    QCOMPARE(ui.menuHelp_Quorvastelle_community->parent(), ui.menuTools);

    QCOMPARE(entryNames(ui.mainToolBar->actions()),
             QString("actionSave_page actionImages_explorer actionFiles_explorer | actionVrenkDataButton actionVrenkDataImage actionVrenkDataText actionVrenkDataPhotoAlbum actionAddComponent | actionTest_website actionPublish_Website actionVisit_website").split(' '));
    QCOMPARE(ui.mainToolBar->iconSize(), QSize(32, 32));
    QCOMPARE(ui.mainToolBar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    // Movable and floatable are independent flags, so both are pinned: the bar cannot be moved
    // within the window, yet its floatable flag stays on.
    QVERIFY(!ui.mainToolBar->isMovable());
    QVERIFY(ui.mainToolBar->isFloatable());
    QCOMPARE(ui.mainToolBar->orientation(), Qt::Horizontal);
    QCOMPARE(ui.mainToolBar->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(ui.mainToolBar->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(window.toolBarArea(ui.mainToolBar), Qt::TopToolBarArea);
    // The toolbar creates a button for each plain action. The cast gives null if the action is not
    // on the bar or has a different kind of widget, hence the check before use.
    auto *insert = qobject_cast<QToolButton *>(ui.mainToolBar->widgetForAction(ui.actionVrenkDataButton));
    QVERIFY(insert);
    // A tool button takes its label from the action's iconText, not its text, so this confirms
    // that the short label reaches the toolbar.
    QCOMPARE(insert->text(), QStringLiteral("Button"));

    // Created by the form, placed by the window.
    for (QAction *action : {ui.actionPrevious_page, ui.actionNext_page, ui.actionPage_properties})
        QVERIFY2(action->associatedObjects().isEmpty(), qPrintable(action->objectName()));
}

void tst_MainWindowClass::windowAndCentralArea()
{
    FormWindow window;
    window.ui.setupUi(&window);
    const Ui_MainWindowClass &ui = window.ui;

    QCOMPARE(window.size(), QSize(800, 521));
    // This is the window's default style. The toolbar sets its own, ToolButtonTextUnderIcon, and
    // the two are meant to differ.
    QCOMPARE(window.toolButtonStyle(), Qt::ToolButtonIconOnly);
    QCOMPARE(window.centralWidget(), ui.centralWidget);
    QCOMPARE(ui.centralWidget->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(ui.verticalLayout_2->spacing(), 4);
    QCOMPARE(ui.verticalLayout_2->contentsMargins(), QMargins());
    QCOMPARE(ui.verticalLayout_2->count(), 1);
    QCOMPARE(ui.verticalLayout_2->itemAt(0)->widget(), ui.splitter);
    QCOMPARE(ui.splitter->orientation(), Qt::Horizontal);
    QCOMPARE(ui.splitter->count(), 2);
    // The casts bring both arguments to QWidget *, as QCOMPARE needs matching types and page_panel
    // is declared with a more specific one. Index 0 is the first pane, so swapping the panes in
    // the form fails here.
    QCOMPARE(ui.splitter->widget(0), static_cast<QWidget *>(ui.page_panel));
    // A splitter accepts widgets but not layouts, so layout_graphicsview sits in this wrapper
    // widget, which is the real second pane.
    QCOMPARE(ui.splitter->widget(1), ui.verticalLayoutWidget);
    QCOMPARE(ui.verticalLayoutWidget->layout(), ui.layout_graphicsview);
    QCOMPARE(ui.layout_graphicsview->spacing(), 6);
    QCOMPARE(ui.layout_graphicsview->contentsMargins(), QMargins());
    QCOMPARE(ui.layout_graphicsview->count(), 1);
    QCOMPARE(ui.layout_graphicsview->itemAt(0)->widget(), static_cast<QWidget *>(ui.graphicsView));
    QCOMPARE(ui.graphicsView->objectName(), QStringLiteral("graphicsView"));
    QCOMPARE(ui.page_panel->objectName(), QStringLiteral("page_panel"));
}

// setupUi names the window only when it has no name yet. The first window receives the form's
// name, while the second was named beforehand and must keep "editor".
void tst_MainWindowClass::objectName()
{
    FormWindow unnamed;
    unnamed.ui.setupUi(&unnamed);
    QCOMPARE(unnamed.objectName(), QStringLiteral("MainWindowClass"));

    FormWindow named;
    named.setObjectName(QStringLiteral("editor"));
    named.ui.setupUi(&named);
    QCOMPARE(named.objectName(), QStringLiteral("editor"));
}

void tst_MainWindowClass::formConnections()
{
    FormWindow window;
    window.ui.setupUi(&window);

    // Every action and every menu's opening: only the window-state actions and the named slots answer.
    for (QAction *action : window.findChildren<QAction *>())
        action->trigger();
    // Emitting the signal directly runs what is connected to the opening of a menu without popping
    // it up, which would need a visible window.
    for (QMenu *menu : window.findChildren<QMenu *>())
        emit menu->aboutToShow();

    // Calls arrive in child order, which is not what this test is about, so both lists are sorted.
    // Repeats survive sorting: nine entries are expected, and a slot connected twice would give
    // ten.
    QStringList calls = window.calls;
    calls.sort();
    QStringList expected = {"showMaximized", "showNormal", "aBackupWebSite", "aRestoreWebSite", "aImportWebSite",
                            "aTraductor", "aHelpSystem", "actionThemeEditor", "menuEdition"};
    expected.sort();
    QCOMPARE(calls, expected);
    // The recording slot does not maximize anything. A maximized window here would mean that the
    // connection had reached QWidget's own showMaximized.
    QVERIFY(!window.isMaximized());
}

void tst_MainWindowClass::textsWithoutCatalogue()
{
    FormWindow window;
    window.ui.setupUi(&window);
    const Ui_MainWindowClass &ui = window.ui;

    // With no translator installed a lookup returns its source text. Many sources are keys whose
    // prefix tells the place of use, so one action can carry separate menu, toolbar and tooltip
    // texts.
    QCOMPARE(ui.actionSave_page->text(), QStringLiteral("menu_Save page"));
    auto *save = qobject_cast<QToolButton *>(ui.mainToolBar->widgetForAction(ui.actionSave_page));
    QVERIFY(save);
    // The button shows the toolbar_ key although the action's text is the menu_ key, because the
    // button label follows iconText.
    QCOMPARE(save->text(), QStringLiteral("toolbar_Save page"));
    QCOMPARE(ui.actionSave_page->toolTip(), QStringLiteral("tooltip_Save page"));
    QCOMPARE(ui.actionAddComponent->toolTip(), QStringLiteral("add a component"));
    QCOMPARE(ui.menu_Files->title(), QStringLiteral("&Files"));
    QCOMPARE(ui.action_About->text(), QStringLiteral("&About Quorvastelle"));
    QCOMPARE(ui.actionVrenkDataText->text(), QStringLiteral("VrenkDataText"));
    // Text and icon text are set separately here. Had the icon text been left unset, it would read
    // "VrenkDataText" as well.
    QCOMPARE(ui.actionVrenkDataText->iconText(), QStringLiteral("Text"));
    QVERIFY(window.windowTitle().isEmpty());
    QVERIFY(ui.actionAddComponent->text().isEmpty());
}

void tst_MainWindowClass::retranslateWithFrenchCatalogue()
{
    FormWindow window;
    window.ui.setupUi(&window);
    // Reference snapshot of the untranslated form. It is used three times: for the repeat call
    // just below, for the key check in the loop and for the final return to the keys.
    const QMap<QString, QString> before = formTexts(window);
    window.ui.retranslateUi(&window);
    QCOMPARE(formTexts(window), before);

    QTranslator french;
    // QV_BUILD_DIR must expand to a string literal, as it is joined to the path at compile time.
    // The compiled catalogue has to exist there before the test runs, or the load fails.
    QVERIFY(french.load(QStringLiteral(QV_BUILD_DIR "/datas/languages/app_fr.qm")));
    QVERIFY(QCoreApplication::installTranslator(&french));
    // Installing the translator affects lookups made from then on, while texts already set stay as
    // they are. The form changes language only through this call.
    window.ui.retranslateUi(&window);
    const QMap<QString, QString> after = formTexts(window);
    window.ui.retranslateUi(&window);
    // A second pass must change nothing, which shows that retranslateUi sets texts outright and
    // does not build on what is already there.
    QCOMPARE(formTexts(window), after);
    // Removed before the checks below, which read only the stored snapshots. The last
    // retranslateUi call relies on it being gone.
    QCoreApplication::removeTranslator(&french);

    // Icon texts and tooltips left unset read as the text: count each key once.
    QSet<QString> keys;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const QString &text = it.value();
        // Only prefixed keys are taken here. Plain sources such as "&Files" or "add a component"
        // are readable as they stand and are not counted.
        if (text.startsWith("menu_") || text.startsWith("toolbar_") || text.startsWith("tooltip_")) {
            keys.insert(text);
            // A key missing from the catalogue falls back to itself, so an unchanged text means a
            // missing translation. The entry name is printed to show which one.
            QVERIFY2(after.value(it.key()) != text, qPrintable(it.key()));
            // Catches a translation that was filled in but still carries a key-style prefix, as in
            // "menu_Zoom", which the previous check would let through.
            QVERIFY2(!after.value(it.key()).contains('_'), qPrintable(it.key() + " " + after.value(it.key())));
        }
    }
    // Pins the number of distinct keys, so adding or removing a prefixed text in the form means
    // updating this figure along with the catalogue.
    QCOMPARE(keys.size(), 36);
    QCOMPARE(after.value("action_newWebSite/text"), QStringLiteral("Nouveau site"));
    QCOMPARE(after.value("actionZoom_In/text"), QStringLiteral("Zoom avant"));
    // The loop skips sources without a prefix, so the translations of plain labels are
    // spot-checked by name in these lines.
    QCOMPARE(after.value("menu_Files/title"), QStringLiteral("&Fichiers"));
    QCOMPARE(after.value("actionVrenkDataButton/iconText"), QStringLiteral("Bouton"));
    QCOMPARE(after.value("actionAddComponent/toolTip"), QStringLiteral("ajouter un composant"));
    QCOMPARE(after.value("menuHelp_Quorvastelle_community/title"), QStringLiteral("Contribuer à Quorvastelle"));
    QVERIFY(after.value("window/title").isEmpty());
    QVERIFY(after.value("actionAddComponent/text").isEmpty());
    QVERIFY(after.value("action_newWebSite/statusTip").isEmpty());

    // Without the catalogue the keys come back.
    window.ui.retranslateUi(&window);
    QCOMPARE(formTexts(window), before);
}

// Covers the seven actions that have a non-empty shortcut in actions_data. That test checks the
// stored sequence, this one that pressing the keys works, so a changed shortcut needs editing in
// both tables.
void tst_MainWindowClass::shortcuts_data()
{
    QTest::addColumn<QString>("action");
    // Key and modifiers travel as int, a type Qt Test can store without further registration, and
    // are cast back to the Qt enums when the key is sent.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Ctrl+S") << "actionSave_page" << int(Qt::Key_S) << int(Qt::ControlModifier);
    // Modifiers are combined with a bitwise or, so the row asks for Ctrl and Shift held together
    // with P.
    QTest::newRow("Ctrl+Shift+P") << "actionSite_properties" << int(Qt::Key_P) << int(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("Ctrl+I") << "actionImages_explorer" << int(Qt::Key_I) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+F") << "actionFiles_explorer" << int(Qt::Key_F) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+T") << "actionTest_website" << int(Qt::Key_T) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl++") << "actionZoom_In" << int(Qt::Key_Plus) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+-") << "actionZoom_Out" << int(Qt::Key_Minus) << int(Qt::ControlModifier);
}

void tst_MainWindowClass::shortcuts()
{
    QFETCH(QString, action);
    QFETCH(int, key);
    QFETCH(int, modifiers);

    FormWindow window;
    window.ui.setupUi(&window);
    window.QWidget::show();
    window.activateWindow();
    // Shortcuts with window context fire only while their window is active, and activation is
    // asynchronous. Without this wait the key press could arrive too early and trigger nothing.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    auto *target = window.findChild<QAction *>(action);
    QVERIFY(target);
    // The spy has to be attached before the key press, since it records only the signals emitted
    // after its creation.
    QSignalSpy spy(target, &QAction::triggered);
    QTest::keyClick(&window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Exactly one trigger is expected. If two actions claimed the same sequence, Qt would report
    // it as ambiguous and trigger neither, leaving the count at 0.
    QCOMPARE(spy.count(), 1);
}

// The .moc include after this line is needed because the Q_OBJECT classes are defined in a source
// file and not in a header. It must stay below both class definitions.
QV_TEST_MAIN(tst_MainWindowClass)
#include "tst_MainWindowClass.moc"
