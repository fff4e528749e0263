/*
 * Checks that older photo album, slide show and gallery records turn into a VrenkDataPhotoAlbum
 * with the expected geometry, design, pictures and texts. Most tests build a component's XML with
 * the string helpers, let Converted write it into a page of a temporary site and load it, and then
 * inspect the one album that results. The others parse or convert a record directly, without a
 * page. The working folder, where layout templates are looked up, and the default picture quality
 * are shared by the whole process, so they are noted once at the start and put back after every
 * test. CountingCreator also alters the shared class registry, for as long as it lives.
 */
#include "legacy/OlderRecords.h"
#include "support/SiteFixture.h"

#include "app/ApplicationSettings.h"
#include "components/album/ImageGalleryLanguageDependantData.h"
#include "components/album/LanguageDependantDataPhotoAlbum.h"
#include "components/album/VrenkDataPhotoAlbum.h"
#include "components/album/VrenkLanguageDataPhotoAlbum.h"
#include "components/album/WebCompGalleryData.h"
#include "components/album/WebCompPhotoAlbumConfig.h"
#include "components/album/WebCompPhotoAlbumData.h"
#include "components/album/WebCompSlideshowData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// An older album record at the album tests' usual place.
QString older(const QString &type, const QString &members, const QRect &rect = QRect(10, 20, 300, 200))
{
    // Not a recursion: with a QRect in second place the call can only match the overload that
    // takes the rectangle before the members.
    return older(type, rect, members);
}

// Names go into the XML unescaped, so they must not contain quotes, ampersands or angle brackets.
// Order and repeats are kept, and an empty list still gives an empty images element.
QString imageCollection(const QStringList &names)
{
    QString text = QStringLiteral("<img_collection><images>");
    for (const QString &name : names)
        text += QStringLiteral("<OBJECT><img_name val=\"%1\"/></OBJECT>").arg(name);
    return text + QStringLiteral("</images></img_collection>");
}

// One per-language element of the given class: its items hold the given member elements.
QString languageRecord(const QString &type, const QString &lang, const QStringList &items)
{
    // Both values are filled in by one arg() call, so a percent sign inside the first cannot be
    // taken for the place of the second. An empty lang still writes the element, with an empty
    // value.
    QString text = QStringLiteral("<OBJECT type=\"%1\"><lang val=\"%2\"/><items>").arg(type, lang);
    // The item is joined on rather than passed through arg(), since it is already finished XML and
    // may hold any number of elements.
    for (const QString &item : items)
        text += QStringLiteral("<OBJECT>") + item + QStringLiteral("</OBJECT>");
    return text + QStringLiteral("</items></OBJECT>");
}

// Each tooltip is the description with a "t" in front, so "b" gets "tb". A test can then tell
// whether a tooltip stayed with its own description.
QString albumTexts(const QString &lang, const QStringList &descriptions)
{
    QStringList items;
    // The pattern uses %1 twice, and a single arg() fills both places.
    for (const QString &description : descriptions)
        items << QStringLiteral("<description val=\"%1\"/><tooltip val=\"t%1\"/>").arg(description);
    return languageRecord(QStringLiteral("LanguageDependantDataPhotoAlbum"), lang, items);
}

// Each pair is (description, comment), while the XML has the comment first, which is why the
// arguments below are swapped: {"a", "x"} gives the comment "x" and the description "a".
QString galleryTexts(const QString &lang, const QList<QPair<QString, QString>> &items)
{
    QStringList members;
    for (const auto &item : items)
        members << QStringLiteral("<first_init val=\"true\"/><comment val=\"%1\"/><description val=\"%2\"/>")
                       .arg(item.second, item.first);
    return languageRecord(QStringLiteral("ImageGalleryLanguageDependantData"), lang, members);
}

// The thumbnail's name is the big picture's with "th_" in front, so a test can see from the name
// which of the two references ended up in the album.
QString galleryImages(const QStringList &bigPictures)
{
    QString text = QStringLiteral("<images>");
    for (const QString &name : bigPictures)
        text += QStringLiteral("<OBJECT><thumbnail_image><ref val=\"th_%1\"/></thumbnail_image>"
                               "<big_image><ref val=\"%1\"/></big_image>"
                               "<default_description val=\"default\"/></OBJECT>")
                    .arg(name);
    return text + QStringLiteral("</images>");
}

// A site folder whose pages are read from the files the tests write; not multilingual.
struct AlbumSite
{
    // Declared before the project so that it is destroyed after it: the folder is deleted from
    // disk only once the project that has its path is gone.
    QTemporaryDir folder;
    WebProject project;

    AlbumSite()
    {
        // The root path is given with its closing slash. The mkpath() below also creates web_pages
        // itself, which load() needs because QFile creates a file but not its folder.
        project.projectContext().setRootPath(folder.path() + QLatin1Char('/'));
        QDir(folder.path()).mkpath(QStringLiteral("web_pages/snaps"));
    }

    // Gives null when the file can't be written or the page refuses to load. The page receives a
    // pointer to this object's project, so the site must outlive it.
    std::unique_ptr<WebPageData> load(const QString &components)
    {
        const QString path = folder.path() + QLatin1String("/web_pages/Old.wpml");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return nullptr;
        file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<web_page><version val=\"2\"/>"
                                  "<components>%1</components></web_page>\n")
                       .arg(components)
                       .toUtf8());
        // Closing flushes the buffered text to disk; without it the page could read an empty or
        // shortened file.
        file.close();
        // The page gets the bare file name, while the file lies in web_pages below the root path
        // set in the constructor.
        auto page = std::make_unique<WebPageData>(&project, QStringLiteral("Old.wpml"));
        if (!page->load(QString()))
            return nullptr;
        return page;
    }
};

// The one album that a page of one older component converts into.
struct Converted
{
    // Must stay declared before the page: members are destroyed in reverse order, so the page goes
    // before the project it was given.
    AlbumSite site;
    std::unique_ptr<WebPageData> page;
    // Borrowed from the page, which keeps the component, so it must not be deleted here. It stays
    // null if the page didn't load, holds any number of components but one, or holds one of
    // another class.
    VrenkDataPhotoAlbum *album = nullptr;

    explicit Converted(const QString &component)
    {
        // A failure here is not reported. Tests check album before anything else, because
        // descriptions() and languages() use it without a check.
        page = site.load(component);
        if (page && page->components().size() == 1)
            album = dynamic_cast<VrenkDataPhotoAlbum *>(page->components().first());
    }

    QStringList descriptions(const QString &lang) const
    {
        QStringList texts;
        VrenkLanguageDataPhotoAlbum *record = album->getLanguageData(lang, false);
        if (!record)
            return {QStringLiteral("<none>")};
        // The const view keeps the loop from detaching the shared Qt list, which would copy it.
        for (const PhotoAlbumItemText &item : std::as_const(record->items))
            texts << item.description;
        return texts;
    }
    QStringList languages() const
    {
        QStringList codes;
        // Records without items are passed over, because a new album may already bring empty ones
        // of its own. What remains are the languages that received texts, in the order of the
        // album's records.
        for (LanguageDataBase *record : album->lang_datas.items()) {
            if (auto *texts = dynamic_cast<VrenkLanguageDataPhotoAlbum *>(record); texts && texts->itemCount() > 0)
                codes << texts->lang;
        }
        return codes;
    }
};

// Counts what the factory makes of one class while it stands in for that class's creator.
struct CountingCreator
{
    explicit CountingCreator(const QString &name)
        : name(name)
    {
        // Has to be read before the insert below, which replaces the entry under the same name.
        original() = XmlMapping::classRegistry().value(name);
        count() = 0;
        XmlMapping::classRegistry().insert(name, []() -> XmlMapping * {
            ++count();
            return original()();
        });
    }
    // Puts the real creator back even when a failed check leaves the test early, so later tests
    // build the class as usual.
    ~CountingCreator() { XmlMapping::classRegistry().insert(name, original()); }

    // A static local inside a function gives the struct one shared creator without a separate
    // definition outside it.
    static XmlMapping::Creator &original()
    {
        static XmlMapping::Creator creator = nullptr;
        return creator;
    }
    static int &count()
    {
        static int made = 0;
        return made;
    }
    QString name;
};

// Decimal red, green, blue and alpha, each 0 to 255. As text, a failed comparison prints both
// colours in full, alpha included.
QString rgba(const QColor &colour)
{
    return QStringLiteral("%1,%2,%3,%4").arg(colour.red()).arg(colour.green()).arg(colour.blue()).arg(colour.alpha());
}

} // namespace

// Older photo albums, slide shows and galleries as they open in the current photo album.
class TestOlderAlbums : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared here. A slot ending in _data is not a test:
    // it runs before the slot whose name it extends, and that slot then runs once for each row
    // added. The two names must therefore keep matching.
    void initTestCase();
    void cleanup();
    void configRecord();
    void emptyConfigGivesDefaultLayout();
    void albumLanguageRecord();
    void onlyVersion25Converts_data();
    void onlyVersion25Converts();
    void albumGeometry_data();
    void albumGeometry();
    void albumWithoutConfig();
    void navigationColours_data();
    void navigationColours();
    void previewOnly_data();
    void previewOnly();
    void albumTextsPerLanguage();
    void slideshow_data();
    void slideshow();
    void galleryItemText_data();
    void galleryItemText();
    void galleryImagesAndTexts_data();
    void galleryImagesAndTexts();
    void galleryProperties_data();
    void galleryProperties();

private:
    // The working folder that cleanup() goes back to.
    QString m_dataFolder;
    // The default picture quality found at the start, before slideshow() sets another.
    int m_quality = 0;
};

// Runs once, before the tests. If a check in it fails, Qt Test runs none of them.
void TestOlderAlbums::initTestCase()
{
    // The shipped layout templates are found from the working folder.
    m_dataFolder = QStringLiteral(QV_BUILD_DIR);
    // Read before any test can change it, since cleanup() writes this value back each time.
    m_quality = ApplicationSettings::instance()->getImageSettings().getDefaultQuality();
    QVERIFY(QDir::setCurrent(m_dataFolder));
    // Checked up front because previewOnly() and slideshow() expect the layout this template
    // gives. Without it they would fail later with a less telling message.
    QVERIFY(QFile::exists(PhotoAlbumConfig::templateFolder() + QStringLiteral("105_config_preview_only.xml")));
}

// Runs after every test function and every data row, also after a failed one. A check that returns
// early in previewOnly() or slideshow() therefore can't pass its working folder or quality on to
// the next row.
void TestOlderAlbums::cleanup()
{
    QDir::setCurrent(m_dataFolder);
    ApplicationSettings::instance()->getImageSettings().setDefaultQuality(m_quality);
}

// Reads a config that mixes newer and older elements, then writes it and reads it back, so it
// covers both what the older elements turn into and that they are gone after one save.
void TestOlderAlbums::configRecord()
{
    WebCompPhotoAlbumConfig config;
    QVERIFY(config.fromString(
        QStringLiteral("<config><button_apparence><but_shape_type val=\"3\"/><enabled_over val=\"false\"/>"
                       "<state_normal><bg><color><col val=\"00ff00\"/></color></bg></state_normal>"
                       "<state_over><font_color><col val=\"0000ff\"/></font_color></state_over>"
                       "</button_apparence>"
                       "<button_bg_color1 val=\"ff0000\"/><button_text_color2 val=\"zz\"/>"
                       "<align_nav_buttons val=\"left\"/><comment_font_family val=\"Courier\"/>"
                       "<thumbnail_size val=\"70\"/></config>"),
        QStringLiteral("config")));
    // The shape 3 and the false for enabled_over in the input are not taken over: the record holds
    // 1 and true whatever the XML said.
    const ButtonProperties &buttons = config.button_apparence;
    QCOMPARE(buttons.but_shape_type, 1);
    QVERIFY(buttons.enabled_over);
    // The older colour element is read last and wins; an unreadable one changes nothing.
    QCOMPARE(rgba(buttons.state_normal.bg.color.color()), QStringLiteral("255,0,0,255"));
    // The "zz" of button_text_color2 is no colour, so the blue read from state_over stays.
    QCOMPARE(rgba(buttons.state_over.font_color.color()), QStringLiteral("0,0,255,255"));
    // Untouched colours keep the album's own button defaults.
    QCOMPARE(buttons.state_normal.gloss_color.color(), QColor(0x00, 0x33, 0x99));
    QCOMPARE(buttons.state_over.bg.color.color(), QColor(0x33, 0x33, 0xff));
    QCOMPARE(config.align_nav_buttons, QStringLiteral("left"));
    QCOMPARE(config.toPhotoAlbumConfig().thumbnail_size, 70);

    // The older colour elements must not be written again. As they are read after button_apparence
    // and win, a saved one would override a colour changed since.
    const QString written = config.toString(QStringLiteral("config"));
    QVERIFY2(!written.contains(QStringLiteral("button_bg_color")) && !written.contains(QStringLiteral("_color1"))
                 && !written.contains(QStringLiteral("_color2")),
             qPrintable(written));
    QVERIFY(written.contains(QStringLiteral("<but_shape_type val=\"1\"")));
    // A second trip through reading and writing must give the very same text, so saving a page
    // repeatedly doesn't make its config drift.
    WebCompPhotoAlbumConfig again;
    QVERIFY(again.fromString(written, QStringLiteral("config")));
    QCOMPARE(again.toString(QStringLiteral("config")), written);
}

void TestOlderAlbums::emptyConfigGivesDefaultLayout()
{
    WebCompPhotoAlbumConfig config;
    QVERIFY(config.fromString(QStringLiteral("<config/>"), QStringLiteral("config")));
    // The button label's style reads a missing alignment as left, as every text style does.
    WebCompPhotoAlbumConfig defaults;
    // Levels out the one expected difference, so that the comparison of the whole text below
    // covers all other members at once.
    defaults.button_apparence.text_style = config.button_apparence.text_style;
    QV_COMPARE_TEXT(config.toString(QStringLiteral("config")), defaults.toString(QStringLiteral("config")));
    QCOMPARE(config.button_apparence.state_normal.bg.color.color(), QColor(0x00, 0x00, 0x66));
    QCOMPARE(config.comment_border_color, QColor(100, 100, 100, 120));

    // These values are what an older page without any settings gets, so changing a default changes
    // how such pages look.
    const PhotoAlbumConfig layout = config.toPhotoAlbumConfig();
    QCOMPARE(layout.thumbnail_size, 90);
    // The 90 is a percentage here, so number and flag belong together; a config that gives its own
    // size, as in configRecord(), brings the number 70.
    QVERIFY(layout.thumbnail_size_is_percent);
    QCOMPARE(layout.selector_images_spacing_percent, 10);
    QVERIFY(layout.selector_has_increase_button && layout.selector_has_diaporama_button
            && layout.selector_has_navigation_buttons && layout.selector_keep_size_when_window_resizing);
    QVERIFY(layout.comment_is_included);
    QVERIFY(layout.has_zone_selector && layout.has_zone_preview && layout.has_zone_comment);
    QCOMPARE(layout.comment_included_align, 1);
    QCOMPARE(layout.orientation_nav_buttons, 1);
    QCOMPARE(layout.nav_has_horizontal_flow, 1);
    // The three zones are compared in their text form, which shows position, size with its unit,
    // and alignment in one go.
    QCOMPARE(layout.conf_rect_selector.toString(), QStringLiteral("x:0;y:0;lx:90%;ly:30%;align:1;"));
    QCOMPARE(layout.conf_rect_img.toString(), QStringLiteral("x:0;y:0;lx:80%;ly:65%;align:7;"));
    QCOMPARE(layout.conf_rect_text.toString(), QStringLiteral("x:0;y:0;lx:30%;ly:30%;align:7;"));
}

// The middle entry is an item element instead of an OBJECT and has no tooltip. It must still be
// read, in its place, with an empty tooltip.
void TestOlderAlbums::albumLanguageRecord()
{
    LanguageDependantDataPhotoAlbum record;
    QVERIFY(record.fromString(QStringLiteral("<OBJECT><lang val=\"fr\"/><items>"
                                             "<OBJECT><description val=\"a\"/><tooltip val=\"ta\"/></OBJECT>"
                                             "<item><description val=\"b\"/></item>"
                                             "<OBJECT><description val=\"c\"/><tooltip val=\"tc\"/></OBJECT>"
                                             "</items></OBJECT>"),
                              QStringLiteral("OBJECT")));
    QCOMPARE(record.lang(), QStringLiteral("fr"));
    const QList<ItemDescriptionData> items = record.items();
    QCOMPARE(items.size(), 3);
    // Joining the three descriptions checks content and order together: only a, b, c in that order
    // gives "abc".
    QCOMPARE(items.at(0).description() + items.at(1).description() + items.at(2).description(), QStringLiteral("abc"));
    QCOMPARE(items.at(1).tooltip(), QString());
    QCOMPARE(items.at(2).tooltip(), QStringLiteral("tc"));
    QVERIFY(!record.isEmpty());
    // A result of -1 stands for no difference, as comparing the record with itself shows.
    QCOMPARE(record.differsFrom(&record), -1);

    LanguageDependantDataPhotoAlbum empty;
    QVERIFY(empty.fromString(QStringLiteral("<OBJECT><lang val=\"en\"/><items/></OBJECT>"), QStringLiteral("OBJECT")));
    // The language code doesn't count as content. Only items do, and even a blank one, as added
    // below, makes the record count as filled.
    QVERIFY(empty.isEmpty());
    empty.addItem(ItemDescriptionData());
    QVERIFY(!empty.isEmpty());
    // Copying into a fresh record must bring over both code and items, which the written text of
    // the two shows. The temporary lives until the end of the comparison, so calling through the
    // returned pointer works.
    QCOMPARE(LanguageDependantDataPhotoAlbum().copyFrom(&record)->toString(QStringLiteral("OBJECT")),
             record.toString(QStringLiteral("OBJECT")));
}

// The versions on either side of 2.5 are refused. The rule is the photo album's own:
// slideshow_data() expects a slide show to convert at 2.0 as well.
void TestOlderAlbums::onlyVersion25Converts_data()
{
    QTest::addColumn<double>("version");
    QTest::addColumn<bool>("converts");
    QTest::newRow("2.4") << 2.4 << false;
    QTest::newRow("3.0") << 3.0 << false;
    QTest::newRow("2.5") << 2.5 << true;
}

void TestOlderAlbums::onlyVersion25Converts()
{
    QFETCH(double, version);
    QFETCH(bool, converts);
    WebCompPhotoAlbumData album;
    // Must be in place before the conversion, as it counts only what the factory makes while it
    // lives.
    CountingCreator counting(QStringLiteral("VrenkDataPhotoAlbum"));
    // The caller owns the converted record, hence the unique_ptr; a refused version gives null.
    std::unique_ptr<XmlMapping> current(album.convertToCurrent(version));
    QCOMPARE(current != nullptr, converts);
    // A refused version must not build an album and throw it away, and an accepted one must build
    // exactly one.
    QCOMPARE(CountingCreator::count(), converts ? 1 : 0);
}

// The ratio-keeping size is the rectangle less the border on both sides: with border 4, 300 - 2 *
// 4 = 292 and 200 - 2 * 4 = 192. With border 0 it stays 300 by 200. All three older classes follow
// the same rule.
void TestOlderAlbums::albumGeometry_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("border");
    QTest::addColumn<QSize>("keepRatioSize");
    for (const char *type : {"WebCompPhotoAlbumData", "WebCompSlideshowData", "WebCompGalleryData"}) {
        QTest::addRow("%s border 4", type) << QString::fromLatin1(type) << 4 << QSize(292, 192);
        QTest::addRow("%s border 0", type) << QString::fromLatin1(type) << 0 << QSize(300, 200);
    }
}

void TestOlderAlbums::albumGeometry()
{
    QFETCH(QString, type);
    QFETCH(int, border);
    QFETCH(QSize, keepRatioSize);
    // Position and size are not given here; they come from the default rectangle of older(), at
    // 10, 20 with 300 by 200.
    Converted converted(older(type, QStringLiteral("<z_index val=\"3\"/><hidden_lang><OBJECT val=\"fr\"/></hidden_lang>"
                                                   "<bg_properties><border_size val=\"%1\"/></bg_properties>")
                                        .arg(border)));
    QVERIFY(converted.album);
    const VrenkDataPhotoAlbum &album = *converted.album;
    QCOMPARE(album.geometry.pos, QPoint(10, 20));
    // The border reduces only size_kp_ratio, while the plain size stays that of the older record.
    QCOMPARE(album.geometry.size, QSize(300, 200));
    QCOMPARE(album.geometry.size_kp_ratio, keepRatioSize);
    QVERIFY(!album.geometry.kp_ratio);
    QCOMPARE(album.geometry.z, 3);
    QCOMPARE(album.hidden_langs, QStringList{QStringLiteral("fr")});
    QCOMPARE(album.background.border_size, border);
    // An empty list shows that the page found no element of a class it had to leave out.
    QVERIFY(converted.page->unreadComponentTypes().isEmpty());
}

// The record has pictures but no config element, so each design value below is a default that the
// conversion supplies.
void TestOlderAlbums::albumWithoutConfig()
{
    Converted converted(older(QStringLiteral("WebCompPhotoAlbumData"), imageCollection({"a.png", "b.png", "c.png"})));
    QVERIFY(converted.album);
    const VrenkDataPhotoAlbum &album = *converted.album;
    const PhotoAlbumDesignSettings &design = album.design;
    QCOMPARE(rgba(design.selector_bg_color.color()), QStringLiteral("100,100,100,191"));
    QCOMPARE(design.preview_border_size, 10);
    QVERIFY(!design.preview_has_shadow);
    QCOMPARE(rgba(design.selector_navbar_col_bg2.color()), QStringLiteral("0,0,102,255"));
    QCOMPARE(rgba(design.selector_navbar_col_bg1.color()), QStringLiteral("255,255,255,255"));
    QCOMPARE(rgba(design.selector_navbar_col_border.color()), QStringLiteral("100,100,100,100"));
    // The opacity is the alpha as a whole percentage: 100 of 255 is 39.2, which gives 39.
    QCOMPARE(design.selector_navbar_col_border.opacity(), 39);
    QCOMPARE(rgba(design.selector_selection_color.color()), QStringLiteral("255,255,255,200"));
    QCOMPARE(rgba(design.selector_border_color.color()), QStringLiteral("51,51,51,255"));
    QVERIFY(design.b_has_fullpage_config);
    QVERIFY(!design.b_diapo_at_startup);
    QCOMPARE(design.bg_gradient_fullpage.pt2, QPointF(0, 99));
    QVERIFY(design.bg_gradient_fullpage.has_gradient);
    QCOMPARE(album.default_diaporama_time, 3);
    QCOMPARE(album.images_max_resolution, 600);
    QCOMPARE(album.custom_image_compression, -1);
    QCOMPARE(album.img_collection.imageNames(), (QStringList{"a.png", "b.png", "c.png"}));
    QCOMPARE(album.config.conf_rect_img.toString(), QStringLiteral("x:0;y:0;lx:80%;ly:65%;align:7;"));
    // Only what the current album's constructor gives: no texts.
    QVERIFY(converted.languages().isEmpty());
}

// The older button colours feed the navigation bar. A red text colour for the hover state counts
// only when personalized_text is true, else the bar's hover colour stays white. A colour written
// as "@2" is a theme entry, so bg2 is left empty in that row and the palette index is compared
// instead.
void TestOlderAlbums::navigationColours_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("bg2");
    QTest::addColumn<bool>("bg2Theme");
    QTest::addColumn<QString>("over");
    const QString red = QStringLiteral("<font_color><col val=\"ff0000\"/></font_color>");
    QTest::newRow("over not personalised")
        << QStringLiteral("<state_over>%1<personalized_text val=\"false\"/></state_over>").arg(red)
        << "0,0,102,255" << false << "255,255,255,255";
    QTest::newRow("over personalised")
        << QStringLiteral("<state_over>%1<personalized_text val=\"true\"/></state_over>").arg(red)
        << "0,0,102,255" << false << "255,0,0,255";
    QTest::newRow("theme entry")
        << QStringLiteral("<state_normal><bg><color><col val=\"@2\"/></color></bg></state_normal>") << "" << true
        << "255,255,255,255";
}

void TestOlderAlbums::navigationColours()
{
    QFETCH(QString, button);
    QFETCH(QString, bg2);
    QFETCH(bool, bg2Theme);
    QFETCH(QString, over);
    Converted converted(older(QStringLiteral("WebCompPhotoAlbumData"),
                              QStringLiteral("<config><button_apparence>%1</button_apparence>"
                                             "<selector_bg_color val=\"123456\"/></config>")
                                  .arg(button)));
    QVERIFY(converted.album);
    const PhotoAlbumDesignSettings &design = converted.album->design;
    // Decides which comparison follows: a theme colour is checked by its palette index, a fixed
    // one by its components.
    QCOMPARE(design.selector_navbar_col_bg2.isDynamic(), bg2Theme);
    if (bg2Theme)
        QCOMPARE(design.selector_navbar_col_bg2.paletteIndex(), 2);
    else
        QCOMPARE(rgba(design.selector_navbar_col_bg2.color()), bg2);
    QCOMPARE(rgba(design.selector_navbar_col_button_over.color()), over);
    QVERIFY(!design.selector_bg_color.isDynamic());
    // The hex pairs 12, 34 and 56 are 18, 52 and 86. A colour given in the config comes out
    // opaque, unlike the default in albumWithoutConfig(), whose alpha is 191.
    QCOMPARE(rgba(design.selector_bg_color.color()), QStringLiteral("18,52,86,255"));
}

// The preview-only layout needs both mode 1 and the template file. Modes 0 and 2 ignore the
// template, and mode 1 without it falls back to the ordinary layout.
void TestOlderAlbums::previewOnly_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("withTemplate");
    QTest::addColumn<bool>("previewOnly");
    QTest::newRow("mode 1 with the template") << 1 << true << true;
    QTest::newRow("mode 1 without it") << 1 << false << false;
    QTest::newRow("mode 0") << 0 << true << false;
    QTest::newRow("mode 2") << 2 << true << false;
}

void TestOlderAlbums::previewOnly()
{
    QFETCH(int, mode);
    QFETCH(bool, withTemplate);
    QFETCH(bool, previewOnly);
    // An empty folder: making it the working folder hides the template, which is looked up from
    // there. cleanup() moves back afterwards.
    QTemporaryDir elsewhere;
    if (!withTemplate)
        QVERIFY(QDir::setCurrent(elsewhere.path()));
    // The config asks for the zone selector, so where the album lacks it, the template has
    // overruled the record's own setting.
    Converted converted(older(QStringLiteral("WebCompPhotoAlbumData"),
                              QStringLiteral("<config><action_increase_in_fullpage val=\"true\"/>"
                                             "<has_zone_selector val=\"true\"/></config>"
                                             "<album_photo_mode val=\"%1\"/>")
                                  .arg(mode)));
    QVERIFY(converted.album);
    const VrenkDataPhotoAlbum &album = *converted.album;
    const PhotoAlbumDesignSettings &design = album.design;
    QCOMPARE(album.config.has_zone_selector, !previewOnly);
    QCOMPARE(design.b_diapo_at_startup, previewOnly);
    QCOMPARE(design.b_has_fullpage_config, !previewOnly);
    QCOMPARE(design.display_comment_zone, !previewOnly);
    // Preview only also drops the border and makes the background fully transparent; otherwise
    // both keep the defaults seen in albumWithoutConfig().
    QCOMPARE(design.preview_border_size, previewOnly ? 0 : 10);
    QCOMPARE(rgba(design.preview_bg_color.color()), previewOnly ? QStringLiteral("0,0,0,0") : QStringLiteral("255,255,255,255"));
    if (previewOnly)
        QCOMPARE(design.preview_bg_color.opacity(), 0);
    // The full-page layout never takes the preview-only template.
    QVERIFY(album.config_fullpage.has_zone_selector);
}

void TestOlderAlbums::albumTextsPerLanguage()
{
    // A record of another class among the texts: left out of the album and named on the page.
    Converted converted(older(QStringLiteral("WebCompPhotoAlbumData"),
                              QStringLiteral("<data_depend_lang>") + albumTexts(QStringLiteral("en"), {"a", "b"})
                                  + QStringLiteral("<OBJECT type=\"LanguageDependantDataImage\"><lang val=\"de\"/>"
                                                   "<toolip val=\"x\"/></OBJECT>")
                                  + albumTexts(QStringLiteral("fr"), {"f"}) + albumTexts(QStringLiteral("en"), {"c"})
                                  + QStringLiteral("</data_depend_lang>")
                                  + imageCollection({"1.png", "2.png", "3.png", "4.png"})));
    QVERIFY(converted.album);
    // One record per code, the items of both "en" records in order, nothing padded to the four photos.
    QCOMPARE(converted.languages(), (QStringList{"en", "fr"}));
    QCOMPARE(converted.descriptions(QStringLiteral("en")), (QStringList{"a", "b", "c"}));
    QCOMPARE(converted.descriptions(QStringLiteral("fr")), QStringList{"f"});
    // The tooltips move along with the descriptions: item 1 is "b", whose tooltip albumTexts()
    // wrote as "tb".
    QCOMPARE(converted.album->getLanguageData(QStringLiteral("en"), false)->getItem(1).tooltip, QStringLiteral("tb"));
    // The record that was left out must not leave an empty "de" entry behind.
    QCOMPARE(converted.album->getLanguageData(QStringLiteral("de"), false), nullptr);
    QCOMPARE(converted.page->unreadComponentTypes(), QStringList{QStringLiteral("LanguageDependantDataImage")});

    // The same for a gallery.
    Converted gallery(older(QStringLiteral("WebCompGalleryData"),
                            QStringLiteral("<data_depend_lang>") + albumTexts(QStringLiteral("en"), {"x"})
                                + galleryTexts(QStringLiteral("fr"), {{QStringLiteral("g"), QString()}})
                                + QStringLiteral("</data_depend_lang>") + galleryImages({"p.png"})));
    QVERIFY(gallery.album);
    // The record says "fr", yet its text is found under the empty code, because the site is not
    // multilingual. The photo album above keeps the codes of its records on the same kind of site.
    QCOMPARE(gallery.descriptions(QString()), QStringList{"g"});
    // What counts as a foreign class depends on the component: the texts an album accepts are left
    // out of a gallery.
    QCOMPARE(gallery.page->unreadComponentTypes(), QStringList{QStringLiteral("LanguageDependantDataPhotoAlbum")});
}

// Both versions convert. The first row relies on the program's own default quality being 80; the
// second sets 65 and expects it in each picture.
void TestOlderAlbums::slideshow_data()
{
    QTest::addColumn<double>("version");
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("setting"); // the default picture quality set first; 0 leaves the program's own
    QTest::newRow("2.5, program's quality") << 2.5 << 80 << 0;
    QTest::newRow("2.0, quality 65") << 2.0 << 65 << 65;
}

void TestOlderAlbums::slideshow()
{
    QFETCH(double, version);
    QFETCH(int, quality);
    QFETCH(int, setting);
    // Has to come before the conversion, which takes the quality from the settings at that moment.
    // cleanup() restores the earlier value.
    if (setting)
        ApplicationSettings::instance()->getImageSettings().setDefaultQuality(setting);
    WebCompSlideshowData slides;
    QVERIFY(slides.fromString(
        QStringLiteral("<OBJECT><rect x=\"1\" y=\"2\" width=\"30\" height=\"40\"/>"
                       "<link><type val=\"1\"/><page val=\"Other.wpml\"/></link>"
                       "<data><images>"
                       "<OBJECT><ref val=\"A.png\"/><prefered_pub_format val=\"png\"/></OBJECT>"
                       "<OBJECT><ref val=\"B.png\"/></OBJECT><OBJECT><ref val=\"A.png\"/></OBJECT>"
                       "<OBJECT><ref val=\"../C.png\"/></OBJECT>"
                       "</images><slideshow_time val=\"7\"/></data><freezed_ratio val=\"true\"/></OBJECT>"),
        QStringLiteral("OBJECT")));
    // All four references are still in the older record. The album below has three, since the
    // second A.png repeats the first.
    QCOMPARE(slides.data.images.size(), 4);
    // Kept to show that converting leaves the older record as it was.
    const QString before = slides.toString(QStringLiteral("OBJECT"));
    std::unique_ptr<XmlMapping> converted(slides.convertToCurrent(version));
    auto *album = dynamic_cast<VrenkDataPhotoAlbum *>(converted.get());
    QVERIFY(album);
    QCOMPARE(slides.toString(QStringLiteral("OBJECT")), before);
    // A path out of the images folder names no picture.
    QCOMPARE(album->img_collection.imageNames(), (QStringList{"A.png", "B.png", ""}));
    // A photo named directly, without a conversion, serves as the model: converted thumbnails must
    // get the same transformation as this one.
    PhotoAlbumImage added;
    added.setImageName(QStringLiteral("A.png"));
    for (PhotoAlbumImage &image : album->img_collection.images) {
        QCOMPARE(image.bigImage().ref(), image.img_name);
        const ImageTransformation big = image.bigImage().transformation();
        // The box of 600 by 600 matches the 600 expected below for images_max_resolution.
        QCOMPARE(big.size(), QSize(600, 600));
        QVERIFY(big.keepRatio() && big.limitMaxIsRealSize() && !big.biggerThanOriginal());
        QCOMPARE(big.quality(), quality);
        QCOMPARE(image.thumbnailImage().ref(), image.img_name);
        QVERIFY(image.thumbnailImage().transformation() == added.thumbnailImage().transformation());
    }
    QCOMPARE(album->images_max_resolution, 600);
    // The slide show's own time of 7 is not taken over; the album has the same 3 as one converted
    // without a config.
    QCOMPARE(album->default_diaporama_time, 3);
    // The true in freezed_ratio is not taken over either.
    QVERIFY(!album->geometry.kp_ratio);
    QCOMPARE(album->geometry.size, QSize(30, 40));
    // Preview only: the shipped template is found from the working folder.
    QVERIFY(album->design.b_diapo_at_startup);
    QVERIFY(!album->config.has_zone_selector);
    // The link of the older record is dropped, so the name of its target page must not appear
    // anywhere in the written album.
    QVERIFY(!album->toString(QStringLiteral("OBJECT")).contains(QStringLiteral("Other.wpml")));
    // A slide show has no texts, so the album has just as many language records as a newly made
    // one.
    QVERIFY(album->lang_datas.count() == VrenkDataPhotoAlbum().lang_datas.count());

    // Without pictures, and with one picture without a path.
    WebCompSlideshowData none;
    std::unique_ptr<XmlMapping> empty(none.convertToCurrent(2.5));
    QCOMPARE(dynamic_cast<VrenkDataPhotoAlbum *>(empty.get())->img_collection.count(), 0);
    // Two references without a path give one unnamed picture: the empty name counts as a repeat
    // like any other.
    WebCompSlideshowData unnamed;
    unnamed.data.images.append(ImageReference());
    unnamed.data.images.append(ImageReference());
    std::unique_ptr<XmlMapping> one(unnamed.convertToCurrent(2.5));
    QCOMPARE(dynamic_cast<VrenkDataPhotoAlbum *>(one.get())->img_collection.imageNames(), QStringList{QString()});
}

// An older item has two texts, the current one only a single description. The newline is put in
// only when both are filled, so a lone text gets no blank line.
void TestOlderAlbums::galleryItemText_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("text");
    QTest::newRow("description only") << "A" << "" << "A";
    QTest::newRow("comment only") << "" << "B" << "B";
    QTest::newRow("both") << "A" << "B" << "A\nB";
    QTest::newRow("neither") << "" << "" << "";
}

void TestOlderAlbums::galleryItemText()
{
    QFETCH(QString, description);
    QFETCH(QString, comment);
    QFETCH(QString, text);
    // The second item, "n", serves as a marker: it would move up to the first place if an empty
    // item before it were skipped.
    Converted converted(older(QStringLiteral("WebCompGalleryData"),
                              QStringLiteral("<data_depend_lang>")
                                  + galleryTexts(QString(), {{description, comment}, {QStringLiteral("n"), QString()}})
                                  + QStringLiteral("</data_depend_lang>") + galleryImages({"p.png", "q.png"})));
    QVERIFY(converted.album);
    // The empty item is still appended, so the next text stays with its photo.
    QCOMPARE(converted.descriptions(QString()), (QStringList{text, QStringLiteral("n")}));
}

// Texts belong to photos by position, so a photo dropped as a repeat takes its text with it. For
// p, p, q with a, b, c the photos become p, q and the texts a, c. Texts beyond the last photo are
// kept, and missing ones are not filled up.
void TestOlderAlbums::galleryImagesAndTexts_data()
{
    QTest::addColumn<QStringList>("bigPictures");
    QTest::addColumn<QString>("texts");
    QTest::addColumn<bool>("commentsShown");
    QTest::addColumn<QStringList>("images");
    QTest::addColumn<QStringList>("descriptions");
    using Items = QList<QPair<QString, QString>>;
    const Items abc = {{"a", ""}, {"b", ""}, {"c", ""}};
    QTest::newRow("no images") << QStringList() << galleryTexts(QString(), abc) << true << QStringList()
                               << QStringList{"a", "b", "c"};
    QTest::newRow("repeated big picture")
        << QStringList{"p.png", "p.png", "q.png"} << galleryTexts(QString(), abc) << true
        << QStringList{"p.png", "q.png"} << QStringList{"a", "c"};
    // The first and third pictures share the empty name, so the third goes together with "c".
    QTest::newRow("empty big picture once") << QStringList{"", "q.png", ""} << galleryTexts(QString(), abc) << true
                                            << QStringList{"", "q.png"} << QStringList{"a", "b"};
    // Both outside paths become the empty name first and are compared only then, so the second
    // counts as a repeat and "b" goes with it.
    QTest::newRow("path out of the images folder")
        << QStringList{"../p.png", "/etc/q.png", "r.png"} << galleryTexts(QString(), abc) << true
        << QStringList{"", "r.png"} << QStringList{"a", "c"};
    // With the comments switched off the texts are not converted at all: there is no record, which
    // is more than a record without items.
    QTest::newRow("comments not shown") << QStringList{"p.png", "q.png"} << galleryTexts(QString(), abc) << false
                                        << QStringList{"p.png", "q.png"} << QStringList{"<none>"};
    QTest::newRow("more items than images") << QStringList{"p.png"} << galleryTexts(QString(), abc) << true
                                            << QStringList{"p.png"} << QStringList{"a", "b", "c"};
    QTest::newRow("fewer items than images")
        << QStringList{"p.png", "q.png", "r.png"} << galleryTexts(QString(), {{"a", "x"}}) << true
        << QStringList{"p.png", "q.png", "r.png"} << QStringList{"a\nx"};
    // Not multilingual: both records feed the one record of the empty code, in order.
    QTest::newRow("two languages on a single-language page")
        << QStringList{"p.png", "q.png"}
        << galleryTexts(QStringLiteral("en"), {{"a", ""}, {"b", ""}}) + galleryTexts(QStringLiteral("fr"), {{"c", ""}})
        << true << QStringList{"p.png", "q.png"} << QStringList{"a", "b", "c"};
    QTest::newRow("record without items")
        << QStringList{"p.png"} << "<OBJECT type=\"ImageGalleryLanguageDependantData\"><lang val=\"\"/></OBJECT>"
        << true << QStringList{"p.png"} << QStringList();
}

void TestOlderAlbums::galleryImagesAndTexts()
{
    QFETCH(QStringList, bigPictures);
    QFETCH(QString, texts);
    QFETCH(bool, commentsShown);
    QFETCH(QStringList, images);
    QFETCH(QStringList, descriptions);
    // Written out in both cases, since a missing element reads as true, as galleryProperties()
    // checks.
    const QString properties =
        QStringLiteral("<thumbnail_graphical_properties><disp_comments_below_big_photos val=\"%1\"/>"
                       "</thumbnail_graphical_properties>")
            .arg(commentsShown ? QStringLiteral("true") : QStringLiteral("false"));
    Converted converted(older(QStringLiteral("WebCompGalleryData"), QStringLiteral("<data_depend_lang>") + texts
                                                                        + QStringLiteral("</data_depend_lang>")
                                                                        + galleryImages(bigPictures) + properties));
    QVERIFY(converted.album);
    const VrenkDataPhotoAlbum &album = *converted.album;
    QCOMPARE(album.img_collection.imageNames(), images);
    QCOMPARE(converted.descriptions(QString()), descriptions);
    // Holds for the row with an "en" record too: on this site its texts go to the empty code.
    QVERIFY(converted.album->getLanguageData(QStringLiteral("en"), false) == nullptr);
    // An ordinary album, whose photos point at the big pictures.
    QVERIFY(album.config.has_zone_selector);
    QVERIFY(!album.design.b_diapo_at_startup);
    // The photo's thumbnail reference must not carry the "th_" that galleryImages() gives the
    // gallery's own thumbnails. With no photos the loop has nothing to check.
    for (const PhotoAlbumImage &image : album.img_collection.images)
        QVERIFY(!image.ref_img_thumb.ref().startsWith(QStringLiteral("th_")));
}

// A layout number of 7 or -1 falls back to 0, while 1 is kept. The comment colour takes its own
// element if given; in the row that has only a toolbar colour it follows that one, so 102030 gives
// 16, 32, 48.
void TestOlderAlbums::galleryProperties_data()
{
    QTest::addColumn<QString>("members");
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("commentColour");
    QTest::newRow("layout 7") << "<navbar_layout val=\"7\"/>" << 0 << "170,170,255,255";
    QTest::newRow("layout -1") << "<navbar_layout val=\"-1\"/>" << 0 << "170,170,255,255";
    QTest::newRow("layout 1") << "<navbar_layout val=\"1\"/>" << 1 << "170,170,255,255";
    QTest::newRow("toolbar colour") << "<color_bg_toolbar val=\"102030\"/>" << 0 << "16,32,48,255";
    QTest::newRow("own comment colour") << "<color_bg_comment val=\"ff0000\"/>" << 0 << "255,0,0,255";
}

void TestOlderAlbums::galleryProperties()
{
    QFETCH(QString, members);
    QFETCH(int, layout);
    QFETCH(QString, commentColour);
    // Parsed on its own, without a page, so the values are seen before any conversion to an album.
    GalleryThumbnailProperties properties;
    QVERIFY(properties.fromString(QStringLiteral("<p>") + members + QStringLiteral("</p>"), QStringLiteral("p")));
    QCOMPARE(properties.navbar_layout, layout);
    QCOMPARE(rgba(properties.color_bg_comment), commentColour);
    // None of the rows gives this element, so this checks that it is true when missing.
    QVERIFY(properties.disp_comments_below_big_photos);

    QCOMPARE(GalleryThumbnailProperties().style_text_comments.alignment(), 132);
    GalleryItemDescriptionData item;
    QVERIFY(item.fromString(QStringLiteral("<i><comment val=\"c\"/></i>"), QStringLiteral("i")));
    // The input has no first_init, so true is the value an older item without it gets.
    QVERIFY(item.first_init);
    // Joining both texts also shows that the missing description stays empty and isn't filled from
    // the comment.
    QCOMPARE(item.comment + item.description, QStringLiteral("c"));
}

QV_TEST_MAIN(TestOlderAlbums)
#include "tst_OlderAlbums.moc"
