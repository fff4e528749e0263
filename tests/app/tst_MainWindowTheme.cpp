// The forms of the main window and of the dialog answered here, generated for this test too.
#include "ui_MainWindowClass.h"
#include "ui_WebThemeEditor.h"

#include "app/MainWindow.h"
#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygTessalineView.h"
#include "canvas/WysiwygVrenkScene.h"
#include "model/ProjectGeneralSettings.h"
#include "model/WebLibraries.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "publishing/PublicationRequest.h"
#include "theme/HarmonyBundle.h"
#include "theme/WebSiteGlobalSettings.h"
#include "theme/WebThemeEditor.h"
#include "widgets/ColourPalette.h"

#include "support/FtpPublication.h"
#include "support/MainWindowFixture.h"
#include "support/MainWindowAnswers.h"
#include "support/ModalAnswers.h"
#include "support/SavedComponent.h"
#include "support/TempHome.h"

#include <QFileInfo>
#include <QGraphicsItem>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Both the name the project knows the page by and its file name in the web_pages folder.
const QString kTemplate = QStringLiteral("Model.wtml");
// In page coordinates. The zone covers x 40 to 159 and y 40 to 119, so its centre is (99, 79) in
// whole pixels.
const QRect kZone(40, 40, 120, 80);

// The template's background names palette entry 1 and the home page's own is plain white; the home
// page holds a colour zone filled with palette entry 2.
bool makeThemedSite(const QString &folder)
{
    // The site is prepared through a local project, which is current only until the end of this
    // function; the pointer is cleared before the object goes away.
    copyFixtureSite(folder);
    WebProject project;
    WebProject::setCurrentProject(&project);
    bool done = project.open(folder, false);
    WebPageData *home = done ? project.getPage(kHome) : nullptr;
    WebPageData *model = done ? project.getPage(kTemplate) : nullptr;
    if (home && model) {
        // The arguments are palette index, role and opacity: entry 1, fully opaque, so the drawn
        // pixel can be compared with the palette's own colour.
        model->background().setColor(VrenkColor(1, 17, 100));
        home->background().setColor(VrenkColor(QColor(Qt::white)));
        // With a template named, the template's background is what has to be seen. The white set
        // above differs from it, so a test can tell which of the two was drawn.
        home->background().setTemplateName(kTemplate);
        // release() gives up the smart pointer's ownership, so the zone can stay in the page's
        // component list.
        VrenkDataGeneric *zone = savedComponent(QStringLiteral("VrenkDataColorZone")).release();
        zone->geometry.pos = kZone.topLeft();
        zone->geometry.size = kZone.size();
        // Gradient, border, rounded corners and shadow are all turned off, so the pixel at the
        // zone's centre has exactly the colour of entry 2.
        zone->background.gradient.has_gradient = false;
        zone->background.border_size = 0;
        zone->background.corner_size = 0;
        zone->background.has_shadow = false;
        zone->background.gradient.col1 = VrenkColor(2, 17, 100);
        home->components().append(zone);
        // Three separate files are saved; the first failure stops the rest and makes the function
        // return false.
        done = model->save() && home->save() && project.saveProject();
    }
    WebProject::setCurrentProject(nullptr);
    return done && home && model;
}

// A harmony that shares no palette colour with the default one, so each check can tell old from
// new. Its main colour also differs from palette entry 2, which dialogGetsTheSiteTheme relies on
// to see which of them the dialog shows.
ThemeHarmony editedHarmony()
{
    ThemeHarmony harmony;
    harmony.setName(QStringLiteral("kept?"));
    harmony.main_color = QColor(0x20, 0x40, 0x80);
    harmony.rule_harmony = 0;
    harmony.palette.setColors({QColor(0x11, 0x22, 0x33), QColor(0x20, 0x90, 0xc0), QColor(0xc0, 0x30, 0x60),
                               QColor(0x44, 0x55, 0x66), QColor(0x77, 0x88, 0x99)});
    return harmony;
}

using ColourMember = VrenkColor GlobalUISettings::*;
// Pairs each colour with a pointer to its member, so one loop can compare the same colour in two
// settings objects and name the one that differs. A colour added to GlobalUISettings is covered by
// these tests only once it has a row here.
const struct
{
    const char *name;
    ColourMember member;
} kMembers[] = {{"color_0", &GlobalUISettings::color_0},
                {"color_1", &GlobalUISettings::color_1},
                {"color_2", &GlobalUISettings::color_2},
                {"color_text", &GlobalUISettings::color_text},
                {"color_button_text", &GlobalUISettings::color_button_text},
                {"color_button_background_1", &GlobalUISettings::color_button_background_1},
                {"color_close_button_text", &GlobalUISettings::color_close_button_text},
                {"color_button_gloss", &GlobalUISettings::color_button_gloss},
                {"color_close_button_background_1", &GlobalUISettings::color_close_button_background_1},
                {"color_close_button_gloss", &GlobalUISettings::color_close_button_gloss},
                {"tooltip_color_border", &GlobalUISettings::tooltip_color_border},
                {"tooltip_color_bg1", &GlobalUISettings::tooltip_color_bg1},
                {"tooltip_color_bg2", &GlobalUISettings::tooltip_color_bg2},
                {"tooltip_color_text", &GlobalUISettings::tooltip_color_text}};

// A value for every member that no other member shares: palette entries (index, role, opacity) on
// even rows, plain colours with their own alpha on odd ones.
VrenkColor distinctColour(int row)
{
    // Row 0 gives index 0, role 17, opacity 30; row 2 gives index 1, role 3, opacity 32. From row
    // 10 on the index repeats (10 / 2 % 5 is 0 again), but the opacity still grows with the row,
    // so no two values are equal.
    if (row % 2 == 0)
        return VrenkColor(row / 2 % 5, row % 4 == 0 ? 17 : 3 + row / 4, 30 + row);
    VrenkColor plain;
    // Row 13, the last of the table, gives (130, 109, 39) with alpha 190. The formulas stay within
    // 0 to 255 up to row 25, where 10 * row reaches 250.
    plain.setColor(QColor(10 * row, 200 - 7 * row, 3 * row, 255 - 5 * row));
    return plain;
}

// For the messages of failed checks. The colour is written with its alpha, since two plain colours
// may differ in nothing else.
QString describe(const VrenkColor &colour)
{
    return QStringLiteral("%1 index %2 role %3 opacity %4")
        .arg(colour.plainColor().name(QColor::HexArgb))
        .arg(colour.paletteIndex())
        .arg(colour.role())
        .arg(colour.opacity());
}

// Compares just what matters for the kind of colour: a palette colour by index, role and opacity,
// whatever its plain colour holds, and a plain one by its colour with alpha.
bool sameColour(const VrenkColor &a, const VrenkColor &b)
{
    // A plain colour's opacity is not what it is drawn with: its colour's alpha is.
    return a.paletteIndex() == b.paletteIndex() && a.role() == b.role()
           && (a.isDynamic() ? a.opacity() == b.opacity() : a.plainColor() == b.plainColor());
}

} // namespace

// Runs the theme editor command of a real main window on a site whose colours come from the
// palette. openSite builds the site and the window, answer plays the user in the editor, and the
// tests then look at four places a theme reaches: the project's settings, its file, the program's
// theme palette and the drawn or published page. Window and handler are new for each data row; the
// theme palette belongs to the whole program and is therefore set again in init.
class tst_MainWindowTheme : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void withoutSiteNothingOpens();
    void dialogGetsTheSiteTheme_data();
    void dialogGetsTheSiteTheme();
    void cancelChangesNothing();
    void acceptWithoutEdit();
    void acceptedPaletteIsDrawnAtOnce();
    void interfaceColoursComeBack();
    void emptyPaletteFallsBackToDefault();
    void newThemeReachesThePublishedPage();

private:
    bool openSite();
    // Asks for the current project at each call, so it needs an open site and cannot be used while
    // the current project is cleared.
    WebSiteGlobalSettings *global() const { return WebProject::currentProject()->siteGlobalSettings(); }
    QString projectFile() const { return site + QStringLiteral("web_project.xml"); }
    QString homeFile() const { return site + QStringLiteral("web_pages/") + kHome; }
    // The canvas as shown, and where a page point is on it.
    QImage canvas() const { return window->getView()->viewport()->grab().toImage(); }
    // Needs the zone on the canvas, as it works out the page's place from it.
    QPoint onCanvas(const QPoint &pagePoint) const;
    WysiwygComponent *zone() const;

    std::unique_ptr<TempHome> temp;
    std::unique_ptr<ModalAnswers> handler;
    std::unique_ptr<MainWindow> window;
    // Takes the editor itself, so that the tests need no cast; editorAnswer does that for them.
    std::function<int(WebThemeEditor *)> answer;
    // Only the theme editor is answered, by `answer`.
    const std::function<int(QDialog *)> editorAnswer = [this](QDialog *dialog) {
        // The cast gives null for another dialog, which is then refused, as is the editor when a
        // test has set no answer. The member is read at the moment of the call, so tests can
        // assign it after init has handed this function over.
        auto *editor = qobject_cast<WebThemeEditor *>(dialog);
        return editor && answer ? answer(editor) : int(QDialog::Rejected);
    };
    QStringList opened;
    QString site;
    QString user;
    // Counts over the whole run, so each site has a user and a folder of its own in the shared
    // home.
    int spaces = 0;
};

void tst_MainWindowTheme::initTestCase()
{
    temp = std::make_unique<TempHome>();
    QVERIFY(temp->isValid());
    prepareMainWindowProgram();
}

void tst_MainWindowTheme::init()
{
    opened.clear();
    answer = nullptr;
    user.clear();
    handler = mainWindowAnswers(user, editorAnswer, &opened, false);
    // The theme palette outlives a test's window and project. Without this a test would start with
    // the colours accepted in the one before.
    setThemePalette(ColourPalette());
}

void tst_MainWindowTheme::cleanup()
{
    // The window is closed while its handler and project are still there.
    window.reset();
    handler.reset();
    WebProject::setCurrentProject(nullptr);
}

bool tst_MainWindowTheme::openSite()
{
    user = QStringLiteral("space%1").arg(++spaces);
    makeWebSpace(user, 1);
    site = siteFolder(user, 1);
    if (!makeThemedSite(site))
        return false;
    window = std::make_unique<MainWindow>();
    // The pixel tests read points such as (407, 313) from the visible part of the canvas, so the
    // window gets a size that does not depend on the platform's default.
    window->resize(1000, 700);
    window->show();
    if (!QTest::qWaitFor([this]() { return window->getView()->currentPage() != nullptr; }, 10000))
        return false;
    opened.clear();
    // Also makes sure that the home page is the one shown and that its zone has been built;
    // onCanvas uses the zone without checking for null.
    return window->getView()->currentPage()->fileName() == kHome && zone();
}

WysiwygComponent *tst_MainWindowTheme::zone() const
{
    // Searched for at each call rather than kept, since a page loaded again gets new items. The
    // type is checked first because the static_cast below is only valid for a WysiwygComponent.
    for (QGraphicsItem *item : window->getView()->getScene()->items()) {
        if (item->type() != WysiwygComponent::Type)
            continue;
        const ComponentDataBase *data = static_cast<WysiwygComponent *>(item)->getComponentData();
        if (data && data->className() == QLatin1String("VrenkDataColorZone"))
            return static_cast<WysiwygComponent *>(item);
    }
    return nullptr;
}

QPoint tst_MainWindowTheme::onCanvas(const QPoint &pagePoint) const
{
    WysiwygComponent *item = zone();
    // The zone's item sits where its page rectangle is; the offset carries any page margin.
    const QPointF origin = item->sceneBoundingRect().center() - QPointF(kZone.center());
    // origin is where the page's corner lies in the scene: if the zone's centre is found 10 to the
    // right and 10 below its place on the page, origin is about (10, 10). mapFromScene then
    // applies the view's scrolling and scale.
    return window->getView()->mapFromScene(origin + QPointF(pagePoint));
}

void tst_MainWindowTheme::withoutSiteNothingOpens()
{
    window = std::make_unique<MainWindow>();
    window->show();
    // Accepts either state: no current project at all, or one that is not open.
    QVERIFY(!WebProject::currentProject() || !WebProject::currentProject()->isOpen());
    QAction *action = window->getForm()->actionThemeEditor;
    QVERIFY(!action->isEnabled());
    const QList<QColor> before = themePalette().colors();
    // Triggering a disabled action does nothing, so no dialog may be noted and the palette has to
    // stay as it was.
    action->trigger();
    QVERIFY(opened.isEmpty());
    QCOMPARE(themePalette().colors(), before);
}

void tst_MainWindowTheme::dialogGetsTheSiteTheme_data()
{
    QTest::addColumn<int>("rule");
    // Rule 0 leaves the five colours free; with another rule they follow from the main colour. The
    // two cases are checked differently below.
    QTest::newRow("free colours") << 0;
    QTest::newRow("harmony rule") << 2;
}

void tst_MainWindowTheme::dialogGetsTheSiteTheme()
{
    QFETCH(int, rule);
    QVERIFY(openSite());
    ThemeHarmony stored = editedHarmony();
    stored.rule_harmony = rule;
    // Set in memory only and not saved, so the dialog has to take its values from the open project
    // and not from the file.
    global()->setHarmony(stored);
    // One palette colour and one plain colour with an alpha, so that both kinds go through the
    // dialog.
    global()->globalUISettings().color_text = VrenkColor(3, 5, 60);
    global()->globalUISettings().tooltip_color_bg2.setColor(QColor(1, 2, 3, 40));

    ThemeHarmony shown;
    GlobalUISettings shownColours;
    answer = [&](WebThemeEditor *editor) {
        // Copied while the editor exists; it is gone by the time trigger() returns.
        shown = editor->harmony();
        shownColours = editor->globalUISettings();
        return int(QDialog::Rejected);
    };
    window->getForm()->actionThemeEditor->trigger();
    QCOMPARE(opened, QStringList{QStringLiteral("WebThemeEditor")});
    QCOMPARE(shown.rule_harmony, rule);
    // The dialog keeps the main colour through its black level, within a step of rounding; free
    // colours have the reference colour as their main one.
    const QColor main = rule == 0 ? stored.palette.colorAt(2) : stored.main_color;
    // With rule 0 the colour expected is entry 2, #c03060, and with rule 2 the stored #204080.
    // Each channel may be off by one.
    QVERIFY2(qAbs(shown.main_color.red() - main.red()) <= 1 && qAbs(shown.main_color.green() - main.green()) <= 1
                 && qAbs(shown.main_color.blue() - main.blue()) <= 1,
             qPrintable(shown.main_color.name()));
    // Under a rule the dialog derives its palette from the main colour itself.
    if (rule == 0)
        QCOMPARE(shown.palette.colors(), stored.palette.colors());
    for (const auto &m : kMembers) {
        QVERIFY2(sameColour(shownColours.*m.member, global()->globalUISettings().*m.member),
                 qPrintable(QString::fromLatin1(m.name) + QLatin1Char(' ') + describe(shownColours.*m.member)));
    }
    // Compared with the literal values as well, so that a dialog which altered the project's own
    // settings would not pass by agreeing with itself.
    QVERIFY(sameColour(shownColours.color_text, VrenkColor(3, 5, 60)));
    QCOMPARE(shownColours.tooltip_color_bg2.plainColor(), QColor(1, 2, 3, 40));
    // The dialog is gone with the slot.
    QVERIFY(!window->findChild<WebThemeEditor *>());
}

void tst_MainWindowTheme::cancelChangesNothing()
{
    QVERIFY(openSite());
    // Copies, so that a change made to the project's settings by the dialog could not alter the
    // values compared afterwards.
    const ThemeHarmony before = global()->harmony();
    const GlobalUISettings coloursBefore = global()->globalUISettings();
    const QString idBefore = global()->modificationId();
    const QList<QColor> themeBefore = themePalette().colors();
    const QByteArray fileBefore = readFileBytes(projectFile());
    // Set well in the past, so that a rewrite shows even within the clock's resolution.
    const QDateTime timeBefore = QDateTime::currentDateTime().addDays(-1);
    {
        // The file has to be open for its time to be set. The inner block closes it again before
        // the dialog runs.
        QFile file(projectFile());
        QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(timeBefore, QFileDevice::FileModificationTime));
    }
    const QString bundle = ApplicationSettings::instance()->getDataFolder() + HarmonyBundle::fileName();
    // Removed first, so that the single favourite found at the end can only come from this test.
    QFile::remove(bundle);
    const QRgb zoneBefore = canvas().pixel(onCanvas(kZone.center()));

    // Changes everything the editor offers here, palette, interface colours and favourites, and
    // then refuses the dialog.
    answer = [&](WebThemeEditor *editor) {
        editor->setHarmony(editedHarmony());
        GlobalUISettings changed = editor->globalUISettings();
        changed.color_0 = VrenkColor(4, 17, 50);
        editor->setGlobalUISettings(changed);
        editor->addCustomHarmony();
        return int(QDialog::Rejected);
    };
    window->getForm()->actionThemeEditor->trigger();
    QCOMPARE(opened.size(), 1);

    QCOMPARE(global()->harmony().palette.colors(), before.palette.colors());
    QCOMPARE(global()->harmony().name(), before.name());
    QCOMPARE(global()->modificationId(), idBefore);
    for (const auto &m : kMembers)
        QVERIFY2(sameColour(global()->globalUISettings().*m.member, coloursBefore.*m.member), m.name);
    QCOMPARE(themePalette().colors(), themeBefore);
    QCOMPARE(readFileBytes(projectFile()), fileBefore);
    // The content could be the same after a rewrite; the time set above shows that the file was
    // not written at all.
    QCOMPARE(QFileInfo(projectFile()).lastModified(), timeBefore);
    QCOMPARE(canvas().pixel(onCanvas(kZone.center())), zoneBefore);

    HarmonyBundle favourites;
    // The favourites have a file of their own outside the project. A harmony added to them is kept
    // even though the dialog was cancelled.
    QVERIFY(favourites.loadFromFile(bundle));
    QCOMPARE(favourites.harmonies().size(), 1);
    QCOMPARE(favourites.harmonies().first().palette.colors(), editedHarmony().palette.colors());
}

void tst_MainWindowTheme::acceptWithoutEdit()
{
    QVERIFY(openSite());
    ThemeHarmony named = global()->harmony();
    // The name is there to be lost: after OK the harmony has the same colours but an empty name.
    named.setName(QStringLiteral("Autumn"));
    global()->setHarmony(named);
    const QString idBefore = global()->modificationId();
    const QByteArray fileBefore = readFileBytes(projectFile());
    const QByteArray pageBefore = readFileBytes(homeFile());
    const QList<QColor> paletteBefore = global()->harmony().palette.colors();

    // Accepts without touching anything, which still has to count as a new theme: a new
    // identifier, saved with the project.
    answer = [](WebThemeEditor *) { return int(QDialog::Accepted); };
    window->getForm()->actionThemeEditor->trigger();
    QCOMPARE(opened.size(), 1);

    const QString id = global()->modificationId();
    QVERIFY(id != idBefore);
    QCOMPARE(global()->harmony().palette.colors(), paletteBefore);
    QCOMPARE(global()->harmony().name(), QString());
    const QByteArray file = readFileBytes(projectFile());
    QVERIFY(file != fileBefore);
    QVERIFY2(file.contains(id.toUtf8()), "the new identifier is saved, so the next generation rewrites the files");
    // The page refers to the palette by entry number, so its file need not change with the theme.
    QCOMPARE(readFileBytes(homeFile()), pageBefore);
    QVERIFY(!window->findChild<WebThemeEditor *>());
}

void tst_MainWindowTheme::acceptedPaletteIsDrawnAtOnce()
{
    QVERIFY(openSite());
    const ThemeHarmony harmony = editedHarmony();
    const QPoint inZone = onCanvas(kZone.center());
    // Well to the right of and below the zone, whose last pixel is at (159, 119), so the page's
    // background is what is seen there.
    const QPoint outside = onCanvas(QPoint(407, 313));
    // Both pixels are read from one picture, taken before the dialog opens.
    const QImage before = canvas();
    // The zone is filled with entry 2, so with the default palette it has to show the default
    // colour at index 2.
    QCOMPARE(QColor(before.pixel(inZone)), ColourPalette::defaultColors().at(2));
    // The template's background, not the page's own white.
    QCOMPARE(QColor(before.pixel(outside)), ColourPalette::defaultColors().at(1));

    answer = [&](WebThemeEditor *editor) {
        editor->setHarmony(harmony);
        return int(QDialog::Accepted);
    };
    window->getForm()->actionThemeEditor->trigger();
    // The palette has to be in place as soon as the command returns, hence no waiting here.
    QCOMPARE(themePalette().colors(), harmony.palette.colors());
    QCOMPARE(global()->harmony().palette.colors(), harmony.palette.colors());

    // The repaint goes through the event loop, so the comparison is repeated, with a new picture
    // each time, until it holds or times out. The two palettes have different colours at these
    // entries, so an old picture cannot pass.
    QTRY_COMPARE(QColor(canvas().pixel(inZone)), harmony.palette.colors().at(2));
    QTRY_COMPARE(QColor(canvas().pixel(outside)), harmony.palette.colors().at(1));
}

void tst_MainWindowTheme::interfaceColoursComeBack()
{
    QVERIFY(openSite());
    GlobalUISettings edited;
    // Counts along with the table. As no two members get the same value, a colour stored or read
    // back under another member's name is noticed.
    int row = 0;
    for (const auto &m : kMembers)
        edited.*m.member = distinctColour(row++);
    answer = [&](WebThemeEditor *editor) {
        editor->setGlobalUISettings(edited);
        return int(QDialog::Accepted);
    };
    window->getForm()->actionThemeEditor->trigger();

    // A copy, because the project it comes from goes away with the window on the next line.
    const GlobalUISettings stored = global()->globalUISettings();
    window.reset();
    WebProject::setCurrentProject(nullptr);
    // A second project reads the site from disk, so these values show what was really written,
    // while stored shows what was held in memory.
    WebProject reopened;
    WebProject::setCurrentProject(&reopened);
    QVERIFY(reopened.open(site, false));
    const GlobalUISettings &readBack = reopened.siteGlobalSettings()->globalUISettings();
    for (const auto &m : kMembers) {
        const VrenkColor &expected = edited.*m.member;
        QVERIFY2(sameColour(stored.*m.member, expected),
                 qPrintable(QString::fromLatin1(m.name) + QLatin1String(": ") + describe(stored.*m.member)
                            + QLatin1String(" != ") + describe(expected)));
        QVERIFY2(sameColour(readBack.*m.member, expected),
                 qPrintable(QString::fromLatin1(m.name) + QLatin1String(" reopened: ") + describe(readBack.*m.member)
                            + QLatin1String(" != ") + describe(expected)));
    }
    // reopened is a local object, so it must stop being the current project before the function
    // ends.
    WebProject::setCurrentProject(nullptr);
}

void tst_MainWindowTheme::emptyPaletteFallsBackToDefault()
{
    QVERIFY(openSite());
    // init has left the default palette in place. Another one is set first, or the fall-back could
    // not be told from nothing having happened.
    setThemePalette(editedHarmony().palette);
    answer = [](WebThemeEditor *editor) {
        ThemeHarmony empty = editedHarmony();
        empty.palette.setColors({});
        editor->setHarmony(empty);
        return int(QDialog::Accepted);
    };
    window->getForm()->actionThemeEditor->trigger();
    // The project keeps the empty palette as accepted; only the palette used for drawing falls
    // back.
    QVERIFY(global()->harmony().palette.colors().isEmpty());
    // Written out rather than taken from ColourPalette, so that a change to the defaults there is
    // noticed.
    const QList<QColor> defaults = {QColor(0x71, 0xa4, 0x34), QColor(0x9d, 0xe3, 0x4c), QColor(0xfe, 0xaf, 0x3f),
                                    QColor(0x26, 0x8a, 0xb1), QColor(0xe3, 0xf3, 0xfe)};
    QCOMPARE(themePalette().colors(), defaults);
}

// A page coloured from the theme, published, then the theme changed and the site published
// again: the published page shows the new colours, and the page's file is not rewritten for it.
void tst_MainWindowTheme::newThemeReachesThePublishedPage()
{
    QVERIFY(openSite());
    WebProject *project = WebProject::currentProject();
    ProjectGeneralSettings settings = project->generalSettings();
    // As an HTML site its colours stand as text in index.html, where they can be searched for.
    settings.setHasWebRenderingFlash(false);
    project->setGeneralSettings(settings);
    project->webLibraries()->update();
    project->multilanguage().setMultilanguage(false);
    QVERIFY(project->saveProject());

    FtpTestServer server;
    QVERIFY(server.start());
    // Run twice, before and after the new theme. The project is captured as a pointer because it
    // is not the current one while the publication runs.
    const auto publish = [&]() {
        // As the main window runs a publication: the site's signals held, no current project.
        PublicationRequest request;
        request.project = project;
        request.WorkPath = project->projectContext().distantPath();
        project->blockSignals(true);
        WebProject::setCurrentProject(nullptr);
        QString error;
        const bool published = publishRequestToFtpTestServer(request, server, &error);
        // Put back before the result is looked at, so that global() and the main window have their
        // project again even after a failure.
        WebProject::setCurrentProject(project);
        project->blockSignals(false);
        if (!published)
            qWarning("%s", qPrintable(error));
        return published;
    };
    const QString page = server.rootPath() + QStringLiteral("/www/index.html");
    const auto colours = [&page](int index, const QList<QColor> &palette) {
        // name() gives "#c03060" and mid(1) drops the "#", so the six digits are counted however
        // the page introduces them. The page is read anew at each call and so shows the latest
        // publication.
        return readFileBytes(page).count(palette.at(index).name().mid(1).toLatin1());
    };
    const QList<QColor> before = ColourPalette::defaultColors();
    const QList<QColor> after = editedHarmony().palette.colors();

    QVERIFY(publish());
    QVERIFY2(colours(2, before) > 0, readFileBytes(page).constData());
    QVERIFY2(colours(1, before) > 0, readFileBytes(page).constData());
    // The new colour must be absent at first; otherwise finding it after the second publication
    // would prove nothing.
    QCOMPARE(colours(2, after), 0);
    // Read after the first publication, so that a difference at the end can only come from the new
    // theme or the second run.
    const QByteArray homeBefore = readFileBytes(homeFile());
    const QByteArray templateBefore = readFileBytes(site + QStringLiteral("web_pages/") + kTemplate);

    answer = [](WebThemeEditor *editor) {
        editor->setHarmony(editedHarmony());
        return int(QDialog::Accepted);
    };
    window->getForm()->actionThemeEditor->trigger();
    // Nothing is saved by hand in between: accepting the dialog has to be enough for the next
    // publication to carry the new colours.
    QVERIFY(publish());
    // The zone from entry 2, the template's background from entry 1.
    QVERIFY2(colours(2, after) > 0, readFileBytes(page).constData());
    QVERIFY2(colours(1, after) > 0, readFileBytes(page).constData());
    // The old colours must be gone altogether, which also shows that the page on the server was
    // replaced and not left from the first run.
    QCOMPARE(colours(2, before), 0);
    QCOMPARE(colours(1, before), 0);
    QCOMPARE(readFileBytes(homeFile()), homeBefore);
    QCOMPARE(readFileBytes(site + QStringLiteral("web_pages/") + kTemplate), templateBefore);
}

// The moc output is included below, after the class, because a Q_OBJECT class declared in a source
// file has no header through which it could be built.
QV_TEST_MAIN(tst_MainWindowTheme)
#include "tst_MainWindowTheme.moc"
