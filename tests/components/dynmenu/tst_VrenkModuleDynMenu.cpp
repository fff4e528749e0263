/*
 * Puts dynamic menus into a page view and checks how the module lays them out and paints them.
 * insertMenu adds a new component, while loadMenu stores a prepared record, reloads the page and
 * returns the item made from it. Inserting, loading and resizing each run the layout, which leaves
 * label widths and the last visible index in the menu data; the painting tests read these to know
 * where to look. render paints the module into an image whose pixels are then tested by colour.
 * The fixture is set up and torn down around each test, with German as the edited language.
 */
#include "support/ComponentFixture.h"

#include "MenuSamples.h"
#include "canvas/WysiwygComponent.h"
#include "components/dynmenu/VrenkModuleDynMenu.h"

#include <QDir>
#include <QFontMetrics>
#include <QPainter>
#include <QTranslator>
#include <QtTest>

#include <functional>

using MenuSetter = std::function<void(VrenkDataDynMenu &)>;
Q_DECLARE_METATYPE(MenuSetter)

namespace {

const QString kType = QStringLiteral("VrenkDataDynMenu");
// The four colours are far apart, so that a pixel can be assigned to one part of the bar. Only the
// text has any green, which isText relies on.
const QColor kBackground(0, 0, 255);
const QColor kBorder(0, 0, 0);
const QColor kSeparator(255, 0, 0);
const QColor kText(0, 255, 0);

// Applies the root text style to a default font, so that tests can measure heights and widths with
// the same font settings as the menu.
QFont rootFont(const MenuGraphics &graphics)
{
    QFont font;
    graphics.root_style.text_style.applyToFont(font);
    return font;
}

// A plain blue bar with a black border, red separators and green labels.
void plainLook(VrenkDataDynMenu &menu)
{
    MenuGraphics &g = menu.menu_graphics;
    // With a gradient the bar colour would change from pixel to pixel and could not be compared
    // with one constant.
    g.gradient_bg_main_menu.has_gradient = false;
    g.gradient_bg_main_menu.col1 = VrenkColor(kBackground);
    g.main_menu_border_color = VrenkColor(kBorder);
    g.color_separator = VrenkColor(kSeparator);
    g.root_style.text_style.setColor(VrenkColor(kText));
}

bool isText(QRgb pixel)
{
    // Takes in smoothed glyph edges as well: a pixel half green and half blue has a green value of
    // about 127 and passes. The limit on red keeps out white, which has full green too.
    return qGreen(pixel) > 100 && qRed(pixel) < 100;
}

} // namespace

// Dynamic menus in the site page view: a new menu, its layout for every language, and the bar's painting.
class TestVrenkModuleDynMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void insertedMenu();
    void frenchSampleMenu();
    void resizeLaysOutAgain();
    void emptyMenuPaintsTheBar();
    void horizontalItems_data();
    void horizontalItems();
    void verticalRows();
    void overflowArrow_data();
    void overflowArrow();
    void alignment_data();
    void alignment();
    void cutLabel();

private:
    WysiwygComponent *insertMenu();
    WysiwygComponent *loadMenu(const QSize &size, const MenuSetter &set);
    // The record of the edited language, which holds the visible index, the submenu width and the
    // label widths the layout has worked out.
    VrenkLanguageDataDynMenu *current(WysiwygComponent *item) { return site.data(item)->getLanguageData(site.language); }
    QImage render(WysiwygComponent *item);

    ComponentView<VrenkDataDynMenu> site;
};

void TestVrenkModuleDynMenu::initTestCase()
{
    // The arrow picture is looked up in the data folder, as the program finds it.
    QDir::setCurrent(QStringLiteral(QV_BUILD_DIR));
}

void TestVrenkModuleDynMenu::init()
{
    // Edited in the site's second language: the first is the one a slip would fall back to.
    site.language = QStringLiteral("de");
    site.setUp();
    // Language support has to be switched on before the page is reloaded, as the view takes up the
    // setting then. The check below makes sure that it really works in German.
    site.page(QStringLiteral("Home.wpml"))->multilanguage().setSupported(true);
    site.view->reloadPage();
    QCOMPARE(site.view->getCurrentLangCode(), QStringLiteral("de"));
}

void TestVrenkModuleDynMenu::cleanup()
{
    site.tearDown();
}

WysiwygComponent *TestVrenkModuleDynMenu::insertMenu()
{
    return site.itemOf(site.view->addNewComponent(kType, QStringLiteral("Add menu")));
}

// Stores a menu on the home page and returns its item in the view, or null if no component there
// has menu data. The setter runs after plainLook, so a test can override the plain look, and
// before reloadPage, because the item and its layout are made from the record as it stands at that
// moment.
WysiwygComponent *TestVrenkModuleDynMenu::loadMenu(const QSize &size, const MenuSetter &set)
{
    auto *stored = site.store<VrenkDataDynMenu>(QStringLiteral("Home.wpml"), QRect(QPoint(30, 40), size));
    plainLook(*stored);
    set(*stored);
    site.view->reloadPage();
    for (WysiwygComponent *candidate : site.components(true)) {
        if (site.data(candidate))
            return candidate;
    }
    return nullptr;
}

QImage TestVrenkModuleDynMenu::render(WysiwygComponent *item)
{
    // The image has the size of the component and starts out white, so a spot the module leaves
    // unpainted does not pass for its blue background.
    QImage target(site.data(item)->geometry.size, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::white);
    QPainter painter(&target);
    item->getModule()->paint(&painter);
    // Painting is ended first, so that the image is no longer in use when it is saved or returned.
    painter.end();
    // Setting QV_SAVE_PICTURES writes the pictures to the temporary folder for viewing. The file
    // is named after the test function alone, so the rows of a data-driven test overwrite one
    // another.
    if (qEnvironmentVariableIsSet("QV_SAVE_PICTURES"))
        target.save(QDir::temp().filePath(QStringLiteral("menu_%1.png").arg(QTest::currentTestFunction())));
    return target;
}

void TestVrenkModuleDynMenu::insertedMenu()
{
    WysiwygComponent *item = insertMenu();
    QVERIFY(item);
    VrenkDataDynMenu *menu = site.data(item);
    QCOMPARE(menu->geometry.size, QSize(200, 30));
    QCOMPARE(item->geometry.size, QSize(200, 30));
    QCOMPARE(QSize(item->minimumWidth, item->minimumHeight), QSize(3, 3));
    QCOMPARE(menu->menu_data.childs().size(), 3);
    QCOMPARE(menu->menu_data.childs().at(0).childs().size(), 3);
    QCOMPARE(item->getModule()->getInspectorTitle(),
             QCoreApplication::translate("VrenkModuleDynMenu", "DynMenu properties"));

    // Looks the sample texts up in the translation context the module uses, so the expected labels
    // follow whichever catalogue is loaded.
    const auto sample = [](const char *key, int k) {
        return QCoreApplication::translate("VrenkModuleDynMenu", key).arg(k);
    };
    // The labels are in pre-order: the three sub-items come straight after the first root item,
    // before the second one.
    QCOMPARE(labelsOf(menu->getLanguageData(QStringLiteral("de"))),
             (QStringList{sample("sample_menu %1", 1), sample("sample_sub_menu %1", 1),
                          sample("sample_sub_menu %1", 2), sample("sample_sub_menu %1", 3),
                          sample("sample_menu %1", 2), sample("sample_menu %1", 3)}));
    VrenkLanguageDataDynMenu *en = menu->getLanguageData(QStringLiteral("en"));
    // The language not being edited gets a label for each of the six items too, but with empty
    // text, so positions still match the tree.
    QCOMPARE(labelsOf(en), QStringList(6, QString()));

    // Both languages are laid out for 200 x 30; the tree holds the current language's labels.
    QCOMPARE(en->indexVisibleTopmenu(), 2);
    // Empty labels show the smallest widths, 50 for a root item and 120 for a submenu. An item
    // takes its width plus 7, so three need 3 * 57 = 171 pixels and fit into 200, which gives the
    // index 2 above.
    QCOMPARE(en->labels().at(0).rootWidth(), 50);
    QCOMPARE(en->labels().at(0).subWidth(), 120);
    QCOMPARE(en->subExtWidth(), 20);
    QCOMPARE(menu->menu_data.childs().at(0).labelData().label(), sample("sample_menu %1", 1));
    // The German labels have text whose width depends on the font, so only the lower limit can be
    // checked.
    QVERIFY(menu->getLanguageData(QStringLiteral("de"))->labels().at(0).rootWidth() >= 50);
    QCOMPARE(menu->menu_graphics.height_rootmenu, QFontMetrics(rootFont(menu->menu_graphics)).height());
    QFont sub;
    menu->menu_graphics.submenu_style.text_style.applyToFont(sub);
    QCOMPARE(menu->menu_graphics.height_submenu, QFontMetrics(sub).height());

    // The default look: white labels on the grey-blue bar.
    const QImage image = render(item);
    int white = 0;
    // Scans the label box of the first item, which starts 3 pixels in and is as wide as the layout
    // made it, and leaves out the outline.
    for (int x = 3; x < 3 + menu->menu_data.childs().at(0).labelData().rootWidth(); ++x) {
        for (int y = 1; y < 29; ++y)
            white += image.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
    }
    QVERIFY(white > 20);
}

void TestVrenkModuleDynMenu::frenchSampleMenu()
{
    // The program's French catalogue names the sample items, the sheet title and the kind.
    QTranslator french;
    QVERIFY(french.load(QStringLiteral(QV_BUILD_DIR "/datas/languages/app_fr.qm")));
    // The catalogue is installed only while the menu is inserted. The sample texts are stored as
    // labels at that point, so they stay French after it is removed.
    QCoreApplication::installTranslator(&french);
    WysiwygComponent *item = insertMenu();
    QCoreApplication::removeTranslator(&french);
    QVERIFY(item);
    // The French texts land in the German record: the language of the program and the language of
    // the page being edited are independent.
    QCOMPARE(labelsOf(site.data(item)->getLanguageData(QStringLiteral("de"))),
             (QStringList{"Menu 1", "Sous-menu 1", "Sous-menu 2", "Sous-menu 3", "Menu 2", "Menu 3"}));
    // Title and name are translated when they are asked for, so the catalogue is needed again.
    // Both are fetched before comparing, because a failing QCOMPARE leaves the function at once
    // and would skip the removal.
    QCoreApplication::installTranslator(&french);
    const QString title = item->getModule()->getInspectorTitle();
    const QString name = item->getModule()->getComponentName();
    QCoreApplication::removeTranslator(&french);
    QCOMPARE(title, QStringLiteral("Propriétés du menu"));
    QCOMPARE(name, QStringLiteral("Menu"));
    // Short labels: all three fit the new 200-pixel bar.
    QCOMPARE(current(item)->indexVisibleTopmenu(), 2);
    render(item);
}

void TestVrenkModuleDynMenu::resizeLaysOutAgain()
{
    WysiwygComponent *item = loadMenu(QSize(400, 30), [](VrenkDataDynMenu &m) {
        for (const char *label : {"Home", "News", "Contact"})
            m.menu_data.addChild(menuItem(QLatin1String(label)));
        // Labels are collected once all items are in the tree, so that the German record gets one
        // for each of them.
        m.menu_data.collectLabels(m.getLanguageData(QStringLiteral("de")));
    });
    QVERIFY(item);
    QCOMPARE(current(item)->indexVisibleTopmenu(), 2);
    QCOMPARE(QSize(item->minimumWidth, item->minimumHeight), QSize(3, 3));
    // The new size must be on the item before onResized runs, since the layout works from it. Two
    // items need at least 2 * 57 = 114 pixels, more than the 100 available, so only the first
    // stays visible.
    item->geometry.size = QSize(100, 30);
    item->getModule()->onResized();
    QCOMPARE(current(item)->indexVisibleTopmenu(), 0);
    // With all items visible this width is 20, as in insertedMenu; hidden items make it larger.
    QVERIFY(current(item)->subExtWidth() > 20);
}

// Without items nothing but the outline and the background is painted, so each pixel has one known
// colour and the whole picture can be compared.
void TestVrenkModuleDynMenu::emptyMenuPaintsTheBar()
{
    WysiwygComponent *item = loadMenu(QSize(120, 30), [](VrenkDataDynMenu &) {});
    const QImage image = render(item);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 120; ++x) {
            // The outline runs along (0, 0, W, H): its right and bottom sides fall just outside.
            const bool edge = x == 0 || y == 0;
            QCOMPARE(QColor(image.pixel(x, y)), edge ? kBorder : kBackground);
        }
    }
}

void TestVrenkModuleDynMenu::horizontalItems_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("separatorColour");
    QTest::addColumn<int>("lastVisible");
    QTest::newRow("all visible") << 400 << true << 2;
    // Even at the smallest width of 50 the items take 57 pixels each, so two need at least 114 and
    // three 171, which is more than 170.
    QTest::newRow("last hidden") << 170 << true << 1;
    QTest::newRow("invalid separator colour") << 400 << false << 2;
}

void TestVrenkModuleDynMenu::horizontalItems()
{
    QFETCH(int, width);
    QFETCH(bool, separatorColour);
    QFETCH(int, lastVisible);
    WysiwygComponent *item = loadMenu(QSize(width, 30), [&](VrenkDataDynMenu &m) {
        for (const char *label : {"Home", "Our news", "Contact"})
            m.menu_data.addChild(menuItem(QLatin1String(label)));
        m.menu_data.collectLabels(m.getLanguageData(QStringLiteral("de")));
    });
    // Set on the live data: a stored invalid colour reads back as the default black.
    if (!separatorColour)
        site.data(item)->menu_graphics.color_separator = VrenkColor();
    QCOMPARE(current(item)->indexVisibleTopmenu(), lastVisible);
    const QImage image = render(item);
    const MenuItemList &roots = site.data(item)->menu_data.childs();
    int start = 0;
    for (int i = 0; i <= lastVisible; ++i) {
        // After the layout the tree holds the labels of the edited language, so these are the
        // widths the painting uses.
        const int w = roots.at(i).labelData().rootWidth();
        // An item takes 3 pixels, its label, 3 more pixels and 1 for the separator, hence the 7
        // added for each one before it. With widths of 50 and 60 the third item starts at 14 + 50
        // + 60 = 124.
        QCOMPARE(start, i == 0 ? 0 : i == 1 ? 7 + roots.at(0).labelData().rootWidth()
                                            : 14 + roots.at(0).labelData().rootWidth() + roots.at(1).labelData().rootWidth());
        // The label starts 3 pixels into its item.
        int first = -1;
        for (int x = start; x < start + w + 6 && first < 0; ++x) {
            for (int y = 1; y < 29; ++y) {
                if (isText(image.pixel(x, y))) {
                    first = x;
                    break;
                }
            }
        }
        // The two pixels of tolerance allow for the blank space a letter may have before its first
        // ink.
        QVERIFY2(first >= start + 3 && first <= start + 5, qPrintable(QString::number(first - start)));
        // A separator closes every item but the last of the menu.
        const QColor separator(image.pixel(start + w + 6, 15));
        // The condition counts the items of the menu, not the visible ones: at a width of 170 item
        // 1 is the last one shown and still gets its separator. Without a separator colour the
        // background shows through.
        QCOMPARE(separator, (separatorColour && i < 2) ? kSeparator : kBackground);
        // The same colour just below the top outline as at mid-height shows that the line is not
        // cut short.
        QCOMPARE(QColor(image.pixel(start + w + 6, 1)), separator);
        start += w + 7;
    }
    // Past the last visible item the bar must be plain, so a hidden item may not leave any text or
    // line behind.
    for (int x = start; x < width - 1; ++x) {
        for (int y = 1; y < 29; ++y)
            QCOMPARE(QColor(image.pixel(x, y)), kBackground);
    }
}

void TestVrenkModuleDynMenu::verticalRows()
{
    WysiwygComponent *item = loadMenu(QSize(120, 200), [](VrenkDataDynMenu &m) {
        m.menu_graphics.menu_orientation = 1;
        for (const char *label : {"Home", "News", "Contact"})
            m.menu_data.addChild(menuItem(QLatin1String(label)));
        m.menu_data.collectLabels(m.getLanguageData(QStringLiteral("de")));
    });
    QCOMPARE(current(item)->indexVisibleTopmenu(), 2);
    const QImage image = render(item);
    // A row is the text height plus 6 pixels, and the separator lies on the first pixel line of
    // the next row. With a height of 17 the rows are 23 apart and the lines are at 23 and 46;
    // there is none after the third item.
    const int pitch = site.data(item)->menu_graphics.height_rootmenu + 6;
    for (int y = 1; y < 199; ++y) {
        const bool separator = y == pitch || y == 2 * pitch;
        // The columns 110 and 1 lie to the right and left of the labels, so no text gets in the
        // way, and together they show that the separator spans the bar.
        QCOMPARE(QColor(image.pixel(110, y)), separator ? kSeparator : kBackground);
        QCOMPARE(QColor(image.pixel(1, y)), separator ? kSeparator : kBackground);
    }
    // Each label is centred in its row.
    for (int i = 0; i < 3; ++i) {
        // Finds the first and last pixel lines of the row that contain text.
        int top = -1;
        int bottom = -1;
        for (int y = i * pitch; y < (i + 1) * pitch; ++y) {
            for (int x = 3; x < 60; ++x) {
                if (isText(image.pixel(x, y))) {
                    if (top < 0)
                        top = y;
                    bottom = y;
                }
            }
        }
        QVERIFY(top > i * pitch && bottom < (i + 1) * pitch);
        QVERIFY2(qAbs((top - i * pitch) - ((i + 1) * pitch - 1 - bottom)) <= 4, qPrintable(QString::number(top)));
    }
}

void TestVrenkModuleDynMenu::overflowArrow_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("arrow");
    QTest::newRow("vertical, items overflow") << true << QSize(121, 50) << true;
    QTest::newRow("vertical, all fit") << true << QSize(121, 200) << false;
    // Items are hidden here too, but a horizontal bar does not show the arrow.
    QTest::newRow("horizontal, items hidden") << false << QSize(301, 30) << false;
}

void TestVrenkModuleDynMenu::overflowArrow()
{
    QFETCH(bool, vertical);
    QFETCH(QSize, size);
    QFETCH(bool, arrow);
    WysiwygComponent *item = loadMenu(size, [&](VrenkDataDynMenu &m) {
        m.menu_graphics.menu_orientation = vertical ? 1 : 0;
        m.menu_data.addChild(menuItem(QStringLiteral("A")));
        m.menu_data.addChild(menuItem(QStringLiteral("B")));
        // Forty wide letters are far more than a 301-pixel bar can hold, which forces a hidden
        // item in the horizontal row.
        m.menu_data.addChild(menuItem(QString(40, QLatin1Char('W'))));
        m.menu_data.collectLabels(m.getLanguageData(QStringLiteral("de")));
    });
    // Where an arrow is expected, an item must really be hidden, or the picture check below would
    // prove nothing.
    QVERIFY(current(item)->indexVisibleTopmenu() < 2 || !arrow);
    const QImage image = render(item);
    // The path is relative and resolves against the build folder that initTestCase makes current.
    const QImage picture(QStringLiteral("datas/skins/default/images/components/dynamic_menu/ext_arrow_bottom.png"));
    QVERIFY(!picture.isNull());
    QVERIFY(picture.height() + 4 <= 20);
    // The arrow is centred across the menu and sits 3 pixels above its last line. A picture of 11
    // x 6 in a menu of 121 x 50 would start at x = (121 - 11) / 2 = 55 and y = 50 - 1 - 6 - 3 =
    // 40.
    const QPoint corner((size.width() - picture.width()) / 2, size.height() - 1 - picture.height() - 3);
    int matching = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb drawn = image.pixel(corner + QPoint(x, y));
            // Partly transparent pixels mix with the bar behind them, so only opaque ones can be
            // compared with the file.
            if (qAlpha(picture.pixel(x, y)) == 255) {
                if (QColor(drawn) == QColor(picture.pixel(x, y)))
                    ++matching;
            }
        }
    }
    // A clear number of equal pixels is required for the arrow, while without it not a single one
    // may match at that place.
    if (arrow)
        QVERIFY(matching > 20);
    else
        QCOMPARE(matching, 0);
}

// Pairs each alignment value with whether the label should be centred. Justified text counts as
// centred, while an unset value behaves like left.
void TestVrenkModuleDynMenu::alignment_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("centred");
    QTest::newRow("unset") << -1 << false;
    QTest::newRow("justify") << 8 << true;
    QTest::newRow("centre") << 132 << true;
    QTest::newRow("left") << 1 << false;
}

void TestVrenkModuleDynMenu::alignment()
{
    QFETCH(int, alignment);
    QFETCH(bool, centred);
    WysiwygComponent *item = loadMenu(QSize(200, 30), [&](VrenkDataDynMenu &m) {
        m.menu_graphics.root_style.text_style.setAlignment(alignment);
        // The narrow letter leaves most of its box empty, so a centred label and a left-aligned
        // one end up clearly apart. The next check confirms that the box has the smallest width,
        // 50.
        m.menu_data.addChild(menuItem(QStringLiteral("i")));
        m.menu_data.collectLabels(m.getLanguageData(QStringLiteral("de")));
    });
    QCOMPARE(site.data(item)->menu_data.childs().at(0).labelData().rootWidth(), 50);
    const QImage image = render(item);
    int left = -1;
    int right = -1;
    for (int x = 1; x < 60; ++x) {
        for (int y = 1; y < 29; ++y) {
            if (isText(image.pixel(x, y))) {
                if (left < 0)
                    left = x;
                right = x;
            }
        }
    }
    // Without this check the left-aligned rows would pass on a bar with no text, as -1 is below 5.
    // For centred rows the gaps on both sides are compared: ink from 26 to 29 leaves 26 - 3 = 23
    // and 52 - 29 = 23.
    QVERIFY(left >= 0);
    // The label box is 3 .. 52.
    if (centred)
        QVERIFY2(qAbs((left - 3) - (52 - right)) <= 2, qPrintable(QStringLiteral("%1 %2").arg(left).arg(right)));
    else
        QVERIFY2(left <= 5, qPrintable(QString::number(left)));
}

void TestVrenkModuleDynMenu::cutLabel()
{
    // A vertical menu keeps a label too long for it, cut where its first line ends.
    WysiwygComponent *item = loadMenu(QSize(90, 100), [](VrenkDataDynMenu &m) {
        m.menu_graphics.menu_orientation = 1;
        m.menu_data.addChild(menuItem(QStringLiteral("Gardening tools and seeds")));
        m.menu_data.collectLabels(m.getLanguageData(QStringLiteral("de")));
    });
    const MenuItemLabelData &label = site.data(item)->menu_data.childs().at(0).labelData();
    // A limit above 0 is what marks the label as cut; 0 would show it whole.
    QVERIFY(label.maxVisible() > 0);
    const QString shown = label.visibleLabel();
    // The full label has 25 characters and its last word starts after the 20th, so a shorter text
    // has lost at least that word.
    QVERIFY(shown.size() < 20);
    const QImage image = render(item);
    // Looks for the rightmost text pixel in the upper 30 lines, where the only item is painted.
    int right = -1;
    for (int x = 1; x < 89; ++x) {
        for (int y = 1; y < 30; ++y) {
            if (isText(image.pixel(x, y)))
                right = x;
        }
    }
    // The text starts at 3 and should end near 3 + advance. The last letter may have blank space
    // after its ink, hence up to 4 pixels less, and smoothing may add 1: an advance of 70 allows
    // 69 to 74. Painting the uncut label would go past that.
    const int advance = QFontMetrics(rootFont(site.data(item)->menu_graphics)).horizontalAdvance(shown);
    QVERIFY2(right >= 3 + advance - 4 && right <= 3 + advance + 1,
             qPrintable(QStringLiteral("%1 for %2").arg(right).arg(advance)));
}

QV_TEST_MAIN(TestVrenkModuleDynMenu)
#include "tst_VrenkModuleDynMenu.moc"
