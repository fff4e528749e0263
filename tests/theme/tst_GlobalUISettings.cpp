/*
 * Checks the record of interface colours: its defaults, the reset, reading and writing as XML, and
 * the second button backgrounds, which are worked out on request from the first ones. A colour is
 * either plain or an entry of the theme palette. That palette is shared by the process, so the
 * test that replaces it saves it first and puts it back at the end.
 */
#include "theme/GlobalUISettings.h"
#include "widgets/ColourPalette.h"

#include <QtTest>

class TestGlobalUISettings : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void resetMakesEntriesPlain();
    void readingKeepsMissingColours();
    void secondBackgrounds();
};

void TestGlobalUISettings::defaults()
{
    GlobalUISettings ui;
    const QList<QPair<const VrenkColor *, QString>> expected = {
        {&ui.color_0, "#888ea1"},
        {&ui.color_1, "#ced0d9"},
        {&ui.color_2, "#ffffff"},
        {&ui.color_text, "#000000"},
        {&ui.color_button_text, "#ffffff"},
        {&ui.color_button_background_1, "#575f7d"},
        {&ui.color_button_gloss, "#888ea1"},
        {&ui.color_close_button_text, "#ffffff"},
        {&ui.color_close_button_background_1, "#eb8015"},
        {&ui.color_close_button_gloss, "#ffbc4f"},
        {&ui.tooltip_color_border, "#777777"},
        {&ui.tooltip_color_bg1, "#ffffff"},
        {&ui.tooltip_color_bg2, "#bbbbbb"},
        {&ui.tooltip_color_text, "#000000"},
    };
    // The expected name doubles as the failure message, since a bare pointer would not tell which
    // colour is wrong.
    for (const auto &[color, name] : expected) {
        QVERIFY2(!color->isDynamic(), qPrintable(name));
        QCOMPARE(color->color().name(), name);
    }
    for (const VrenkColor *tooltip : {&ui.tooltip_color_bg1, &ui.tooltip_color_bg2}) {
        QCOMPARE(tooltip->opacity(), 70);
        // 70 percent of 255 is 178.5, which is rounded up to 179.
        QCOMPARE(tooltip->color().alpha(), 179);
    }
    QCOMPARE(ui.color_0.opacity(), 100);
    QCOMPARE(ui.color_0.color().alpha(), 255);

    // The gloss is a copy taken by the reset, not a link to the first colour.
    ui.color_0.setColor(QColor(Qt::red));
    QCOMPARE(ui.color_button_gloss.color().name(), QStringLiteral("#888ea1"));
}

void TestGlobalUISettings::resetMakesEntriesPlain()
{
    GlobalUISettings ui;
    // A sample of the different defaults: a plain colour, the copied gloss, a translucent
    // background and the last entry.
    for (VrenkColor *color : {&ui.color_0, &ui.color_button_gloss, &ui.tooltip_color_bg1, &ui.tooltip_color_text})
        color->setDynamicColor(2, 4, 50);
    ui.resetToDefaults();
    GlobalUISettings fresh;
    // Comparing the written text covers the whole record at once, so a colour the reset forgot
    // would show up here.
    QCOMPARE(ui.toString(QStringLiteral("ui")), fresh.toString(QStringLiteral("ui")));
    QVERIFY(!ui.color_0.isDynamic());
    QCOMPARE(ui.color_0.opacity(), 100);
    QCOMPARE(ui.tooltip_color_bg1.opacity(), 70);
}

void TestGlobalUISettings::readingKeepsMissingColours()
{
    GlobalUISettings ui;
    // Palette entry 3, role 4 and 50 percent are written as @3-4:50.
    ui.color_1.setDynamicColor(3, 4, 50);
    const QString written = ui.toString(QStringLiteral("global_ui_settings"));
    QVERIFY(written.startsWith(QLatin1String("<global_ui_settings>\n  <color_0>\n    <col val=\"888ea1\"/>")));
    QVERIFY(written.contains(QLatin1String("<color_1>\n    <col val=\"@3-4:50\"/>")));

    GlobalUISettings back;
    QVERIFY(back.fromString(written, QStringLiteral("global_ui_settings")));
    QCOMPARE(back.color_1.paletteIndex(), 3);
    QCOMPARE(back.color_1.role(), 4);
    QCOMPARE(back.color_1.opacity(), 50);
    QCOMPARE(back.toString(QStringLiteral("global_ui_settings")), written);

    // Only the colours that are there change; unknown elements are passed over.
    GlobalUISettings partial;
    partial.color_text.setColor(QColor(Qt::blue));
    // The unknown element holds a col of its own, so a reader that took any col it met would pick
    // up ff0000. The short form @1 leaves out role and opacity and is written back just as short.
    QVERIFY(partial.fromString(QStringLiteral("<g><color_2><col val=\"@1\"/></color_2><other><col val=\"ff0000\"/>"
                                              "</other><tooltip_color_text val=\"00ff00\"/></g>"),
                               QStringLiteral("g")));
    QCOMPARE(partial.color_2.toString(), QStringLiteral("@1"));
    QCOMPARE(partial.color_text.color(), QColor(Qt::blue));
    QCOMPARE(partial.color_0.color().name(), QStringLiteral("#888ea1"));
    // The older attribute form of a colour still reads.
    QCOMPARE(partial.tooltip_color_text.color(), QColor(0, 255, 0));

    GlobalUISettings untouched;
    untouched.color_0.setColor(QColor(Qt::blue));
    // An empty element is read successfully and leaves the blue in place; reading does not reset
    // to the defaults first.
    QVERIFY(untouched.fromString(QStringLiteral("<g/>"), QStringLiteral("g")));
    QCOMPARE(untouched.color_0.color(), QColor(Qt::blue));
}

void TestGlobalUISettings::secondBackgrounds()
{
    GlobalUISettings ui;
    // The second background is the first one lightened to 150 percent: in 575f7d the strongest
    // part is 125, and 125 * 1.5 gives 187, or bb.
    QCOMPARE(ui.buttonBackground2().toString(), QStringLiteral("828ebb"));
    // For eb8015 the strongest part, 235, would pass 255, so lighter() stops at ff and takes the
    // excess from the saturation, hence ffbc78.
    QCOMPARE(ui.closeButtonBackground2().toString(), QStringLiteral("ffbc78"));
    QVERIFY(!ui.buttonBackground2().isDynamic());

    // A theme entry follows the palette the site uses at the time of asking.
    const ColourPalette saved = themePalette();
    ColourPalette palette;
    palette.setColors({QColor(0x40, 0x40, 0x80), QColor(0x20, 0x60, 0x20)});
    setThemePalette(palette);
    // Role 17 stands for the palette colour itself, as the expected values lighten the entry with
    // no shading before.
    ui.color_button_background_1.setDynamicColor(1, 17, 100);
    ui.color_close_button_background_1.setDynamicColor(0, 17, 50);
    QCOMPARE(ui.buttonBackground2().color(), QColor(0x20, 0x60, 0x20).lighter(150));
    QVERIFY(!ui.buttonBackground2().isDynamic());
    const VrenkColor translucent = ui.closeButtonBackground2();
    QCOMPARE(translucent.opacity(), 50);
    // Only rgb() is compared because the colour carries its 50 percent in the alpha.
    QCOMPARE(translucent.color().rgb(), QColor(0x40, 0x40, 0x80).lighter(150).rgb());

    // Nothing in ui changes between the two checks, so a new result shows that the shade is worked
    // out at each call and not stored.
    palette.setColor(1, QColor(0x80, 0x10, 0x10));
    setThemePalette(palette);
    QCOMPARE(ui.buttonBackground2().color(), QColor(0x80, 0x10, 0x10).lighter(150));
    setThemePalette(saved);
}

QV_TEST_MAIN(TestGlobalUISettings)
#include "tst_GlobalUISettings.moc"
