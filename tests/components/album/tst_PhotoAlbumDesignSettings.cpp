/*
 * Checks how the design settings of a photo album are stored as XML, exported for Flash and
 * recoloured. Recolouring comes in three kinds: useThemeColors stores references to palette
 * entries, applyPalette writes fixed colours, and copyColorsFrom takes over the colours and full
 * page gradient of another design. One test goes through thirteen colour fields by name, and
 * others make sure that the remaining settings stay as they were. The stored default XML serves
 * several tests as the measure of an unchanged design.
 */
#include "support/SiteFixture.h"

#include "components/album/PhotoAlbumDesignSettings.h"
#include "widgets/ColourPalette.h"

#include <QtTest>

class TestPhotoAlbumDesignSettings : public QObject
{
    Q_OBJECT

private slots:
    void pageFile();
    void readingKeepsWhatIsMissing();
    void flashVersion();
    void paletteFields_data();
    void paletteFields();
    void paletteLeavesTheRestAlone();
    void copyColors();
};

namespace {

// Finds a colour member by name through a map of member pointers, so that a data row can pick its
// field by text. The result refers into the given design, which has to outlive it. A name that is
// not in the map gives a null member pointer, which must not be followed, so a new row in
// paletteFields_data needs an entry here as well.
VrenkColor &field(PhotoAlbumDesignSettings &design, const QByteArray &name)
{
    static const QMap<QByteArray, VrenkColor PhotoAlbumDesignSettings::*> fields = {
        {"selector_bg_color", &PhotoAlbumDesignSettings::selector_bg_color},
        {"selector_images_border_color", &PhotoAlbumDesignSettings::selector_images_border_color},
        {"selector_border_color", &PhotoAlbumDesignSettings::selector_border_color},
        {"selector_selection_color", &PhotoAlbumDesignSettings::selector_selection_color},
        {"preview_bg_color", &PhotoAlbumDesignSettings::preview_bg_color},
        {"comment_border_color", &PhotoAlbumDesignSettings::comment_border_color},
        {"comment_bg_color", &PhotoAlbumDesignSettings::comment_bg_color},
        {"comment_font_color", &PhotoAlbumDesignSettings::comment_font_color},
        {"selector_navbar_col_bg2", &PhotoAlbumDesignSettings::selector_navbar_col_bg2},
        {"selector_navbar_col_bg1", &PhotoAlbumDesignSettings::selector_navbar_col_bg1},
        {"selector_navbar_col_border", &PhotoAlbumDesignSettings::selector_navbar_col_border},
        {"selector_navbar_col_button_normal", &PhotoAlbumDesignSettings::selector_navbar_col_button_normal},
        {"selector_navbar_col_button_over", &PhotoAlbumDesignSettings::selector_navbar_col_button_over},
    };
    return design.*fields.value(name);
}

ColourPalette palette(const QList<QColor> &colours)
{
    ColourPalette p;
    p.setColors(colours);
    return p;
}

// Everything but the colours.
QString nonColourFields(PhotoAlbumDesignSettings design)
{
    // The design comes in by value, so resetting its colours does not touch the caller's object.
    // Two designs that differ only in colours then give the same text. The full page gradient is
    // reset too, so a test that cares about it has to compare it separately.
    const PhotoAlbumDesignSettings colours;
    design.copyColorsFrom(colours);
    return design.toString(QStringLiteral("design"));
}

} // namespace

void TestPhotoAlbumDesignSettings::pageFile()
{
    PhotoAlbumDesignSettings design;
    const QString xml = design.toString(QStringLiteral("design"));
    QV_COMPARE_TEXT(xml, testDataText(QStringLiteral("design_default.xml")));
    QCOMPARE(xml, testDataText(QStringLiteral("design_default.xml")));

    // The ampersand and the double quotes need escaping in XML and have to come back as they were.
    design.comment_font_family = QStringLiteral("Times & \"Roman\"");
    design.comment_text_align = 129;
    design.b_diapo_at_startup = true;
    // The three numbers are palette entry, role and opacity, so this colour is a reference and not
    // a plain colour.
    design.selector_bg_color = VrenkColor(3, 4, 60);
    design.bg_img_full_page.setRef(QStringLiteral("sky.jpg"));
    design.bg_gradient_fullpage.has_gradient = true;
    PhotoAlbumDesignSettings back;
    QVERIFY(back.fromString(design.toString(QStringLiteral("design")), QStringLiteral("design")));
    // Comparing the texts covers all that is written, but a value left out of the XML would be
    // absent on both sides. The direct checks below catch that for three fields.
    QCOMPARE(back.toString(QStringLiteral("design")), design.toString(QStringLiteral("design")));
    QCOMPARE(back.comment_font_family, QStringLiteral("Times & \"Roman\""));
    QCOMPARE(back.selector_bg_color.paletteIndex(), 3);
    QCOMPARE(back.bg_img_full_page.ref(), QStringLiteral("sky.jpg"));
}

void TestPhotoAlbumDesignSettings::readingKeepsWhatIsMissing()
{
    PhotoAlbumDesignSettings design;
    // An empty element is a successful read that changes nothing.
    QVERIFY(design.fromString(QStringLiteral("<design/>"), QStringLiteral("design")));
    QCOMPARE(design.toString(QStringLiteral("design")), testDataText(QStringLiteral("design_default.xml")));

    design.comment_font_size = 20;
    QVERIFY(design.fromString(QStringLiteral("<design><preview_border_size val=\"0\"/></design>"),
                              QStringLiteral("design")));
    // A stored 0 is a real value and not a sign for "not given", so it replaces the default of 3.
    QCOMPARE(design.preview_border_size, 0);
    QCOMPARE(design.comment_font_size, 20);
    // The colour is still the default one, with an alpha of 204, which is 80% of 255.
    QCOMPARE(design.selector_bg_color.plainColor(), QColor(0x64, 0x64, 0x64, 204));
}

void TestPhotoAlbumDesignSettings::flashVersion()
{
    PhotoAlbumDesignSettings design;
    design.comment_font_family = QStringLiteral("Comic Sans MS");
    // A palette reference at half opacity, so the stored text also covers a colour that is not
    // plain.
    design.comment_bg_color = VrenkColor(2, 4, 50);
    // The export goes into the context's text, so a new context keeps other output out of the
    // comparison.
    GenerationContext context(nullptr, QStringLiteral("a.wpml"));
    design.writeFlashXml(&context);
    QV_COMPARE_TEXT(context.getDataText(), testDataText(QStringLiteral("design_flash.txt")));
    QCOMPARE(context.getDataText(), testDataText(QStringLiteral("design_flash.txt")));
}

void TestPhotoAlbumDesignSettings::paletteFields_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("role");

    // These are the values of NoRole, Dark and Light in QPalette::ColorRole; the test casts the
    // column back to that type.
    const int noRole = 17;
    const int dark = 4;
    const int light = 2;
    QTest::newRow("selector_bg_color") << QByteArray("selector_bg_color") << 3 << noRole;
    QTest::newRow("selector_images_border_color") << QByteArray("selector_images_border_color") << 0 << noRole;
    QTest::newRow("selector_border_color") << QByteArray("selector_border_color") << 2 << noRole;
    QTest::newRow("selector_selection_color") << QByteArray("selector_selection_color") << 1 << noRole;
    QTest::newRow("preview_bg_color") << QByteArray("preview_bg_color") << 3 << noRole;
    QTest::newRow("comment_border_color") << QByteArray("comment_border_color") << 0 << noRole;
    // Comment background and font share palette entry 0 and differ only in role, so losing the
    // role would give both the same colour.
    QTest::newRow("comment_bg_color") << QByteArray("comment_bg_color") << 0 << dark;
    QTest::newRow("comment_font_color") << QByteArray("comment_font_color") << 0 << light;
    QTest::newRow("selector_navbar_col_bg2") << QByteArray("selector_navbar_col_bg2") << 0 << noRole;
    QTest::newRow("selector_navbar_col_bg1") << QByteArray("selector_navbar_col_bg1") << 0 << light;
    QTest::newRow("selector_navbar_col_border") << QByteArray("selector_navbar_col_border") << 0 << noRole;
    QTest::newRow("selector_navbar_col_button_normal")
        << QByteArray("selector_navbar_col_button_normal") << 4 << light;
    QTest::newRow("selector_navbar_col_button_over") << QByteArray("selector_navbar_col_button_over") << 2 << light;
}

void TestPhotoAlbumDesignSettings::paletteFields()
{
    QFETCH(QByteArray, name);
    QFETCH(int, entry);
    QFETCH(int, role);

    PhotoAlbumDesignSettings themed;
    themed.useThemeColors();
    // A theme colour holds only the entry and the role; its plain colour stays invalid, because it
    // depends on a palette.
    const VrenkColor &theme = field(themed, name);
    QCOMPARE(theme.paletteIndex(), entry);
    QCOMPARE(theme.role(), role);
    QCOMPARE(theme.opacity(), 100);
    QVERIFY(!theme.plainColor().isValid());

    // Five different colours cover the entries 0 to 4 used by the rows, so a field that takes the
    // wrong entry is noticed.
    const ColourPalette five = palette({QColor(0x10, 0x20, 0x30), QColor(0x40, 0x50, 0x60), QColor(0x70, 0x80, 0x90),
                                        QColor(0xa0, 0xb0, 0xc0), QColor(0xd0, 0xe0, 0xf0)});
    PhotoAlbumDesignSettings painted;
    // Read before the palette is applied, because the field has to keep its own opacity; the theme
    // above gives 100 instead.
    const int opacity = field(painted, name).opacity();
    painted.applyPalette(five);
    // Without a role the entry is used as it is, so selector_bg_color with entry 3 becomes (0xa0,
    // 0xb0, 0xc0). With a role, the shade that the palette derives from the entry is expected.
    const QColor expected =
        role == 17 ? five.colorAt(entry) : five.roleColor(entry, QPalette::ColorRole(role));
    QCOMPARE(field(painted, name).plainColor(), expected);
    QVERIFY(!field(painted, name).isDynamic());
    QCOMPARE(field(painted, name).opacity(), opacity);

    // Entries a short palette lacks give black.
    if (entry >= 3) {
        // Three colours fill the entries 0 to 2, so the rows with 3 or 4 reach past the end. The
        // normal button colour, which also has a role, must still come out black and not as a
        // shade of something else.
        PhotoAlbumDesignSettings shortPalette;
        shortPalette.applyPalette(palette({QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)}));
        QCOMPARE(field(shortPalette, name).plainColor(), QColor(Qt::black));
    }
}

void TestPhotoAlbumDesignSettings::paletteLeavesTheRestAlone()
{
    PhotoAlbumDesignSettings design;
    // The gradient contains colours too, but neither a theme nor a palette may change it.
    design.bg_gradient_fullpage.has_gradient = true;
    design.bg_gradient_fullpage.col2.setColor(QColor(Qt::red));
    design.comment_font_family = QStringLiteral("Verdana");
    design.comment_font_size = 17;
    design.display_comment_zone = false;
    design.preview_border_size = 8;
    design.type_bg_img_full_page = 0;
    design.bg_img_full_page.setRef(QStringLiteral("sky.jpg"));
    const QString before = nonColourFields(design);
    GradientValue gradient = design.bg_gradient_fullpage;

    // Theme and palette each work on their own copy of design, so the second check does not build
    // on the first.
    PhotoAlbumDesignSettings themed = design;
    themed.useThemeColors();
    QCOMPARE(nonColourFields(themed), before);
    QCOMPARE(themed.bg_gradient_fullpage.toString(QStringLiteral("g")), gradient.toString(QStringLiteral("g")));

    PhotoAlbumDesignSettings painted = design;
    // A palette of one colour lacks the entries 1 to 4, and even then only colours may change.
    painted.applyPalette(palette({QColor(Qt::red)}));
    QCOMPARE(nonColourFields(painted), before);
    QCOMPARE(painted.bg_gradient_fullpage.toString(QStringLiteral("g")), gradient.toString(QStringLiteral("g")));
}

void TestPhotoAlbumDesignSettings::copyColors()
{
    PhotoAlbumDesignSettings source;
    source.useThemeColors();
    // Set after the theme colours, which would otherwise replace entry 1 with entry 3.
    source.selector_bg_color = VrenkColor(1, 4, 30);
    source.bg_gradient_fullpage.pt1 = QPointF(5, 6);
    source.bg_gradient_fullpage.col2.setColor(QColor(Qt::green));
    source.bg_gradient_fullpage.has_gradient = true;
    // These three are not colours and must stay behind: the target keeps Arial, its slide show and
    // a border of 3.
    source.comment_font_family = QStringLiteral("Verdana");
    source.enabled_diaporama = false;
    source.preview_border_size = 9;

    PhotoAlbumDesignSettings target;
    target.copyColorsFrom(source);
    QCOMPARE(target.selector_bg_color.paletteIndex(), 1);
    QCOMPARE(target.selector_bg_color.role(), 4);
    QCOMPARE(target.selector_bg_color.opacity(), 30);
    // Entry 2 comes from the theme colours of the source, which shows that references are copied
    // as references.
    QCOMPARE(target.selector_navbar_col_button_over.paletteIndex(), 2);
    // The gradient is copied whole, with its point and its has_gradient flag, and not just its
    // colours.
    QCOMPARE(target.bg_gradient_fullpage.toString(QStringLiteral("g")),
             source.bg_gradient_fullpage.toString(QStringLiteral("g")));
    QCOMPARE(target.comment_font_family, QStringLiteral("Arial"));
    QVERIFY(target.enabled_diaporama);
    QCOMPARE(target.preview_border_size, 3);

    // Back to the defaults, as the "default colours" choice does.
    target.copyColorsFrom(PhotoAlbumDesignSettings());
    // Only colours and gradient had changed in target, so putting those back restores the complete
    // default text.
    QCOMPARE(target.toString(QStringLiteral("design")), testDataText(QStringLiteral("design_default.xml")));
}

QV_TEST_MAIN(TestPhotoAlbumDesignSettings)
#include "tst_PhotoAlbumDesignSettings.moc"
