/*
 * Exercises the current button data from storage to output. Each test changes the button of a
 * ButtonSite, or a look of its own, and then takes one path: writing and reading the page file
 * element, sending visitors through the data, or writing the Flash or HTML version into the site's
 * context. The site then hands back what was written as text, onload script, hidden text and file
 * list. Longer outputs are compared with golden files, and the finer rules are checked by direct
 * comparisons. Outputs gather in the site, so a test that needs a clean result makes a new one.
 */
#include "ButtonSite.h"
#include "support/FileBytes.h"

#include "components/button/VrenkDataButton.h"
#include "components/button/VrenkModuleButton.h"
#include "generation/FontUsage.h"
#include "generation/GlyphCollector.h"
#include "generation/SearchWordCollector.h"
#include "records/XmlMappingStream.h"
#include "references/SiteVisitor.h"

#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <functional>

using ButtonChange = std::function<void(ButtonSite &)>;
// QtTest can hold only registered types in a data column. With this the tables can carry functions
// that alter a site; it has to stand at global scope, before the first addColumn that uses the
// type.
Q_DECLARE_METATYPE(ButtonChange)

namespace {

// The value lines of a Flash-version record, by name, as written (still encoded).
QMap<QString, QString> flashValues(const QString &text)
{
    QMap<QString, QString> values;
    // The multiline option makes ^ and $ match at each line. Lines of another form, such as the
    // opening and closing tags, are skipped.
    const QRegularExpression line(QStringLiteral("^<([\\w-]+) v=\"([^\"]*)\"\\s*/>$"),
                                  QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // A name that occurs twice keeps its last value, and the map sorts by name; order is
        // therefore checked with flashNames.
        values.insert(m.captured(1), m.captured(2));
    }
    return values;
}

// Lists the names in the order written, repeats included. It also tells an empty line from a
// missing one, which flashValues(...).value() cannot: both give an empty string there.
QStringList flashNames(const QString &text)
{
    QStringList names;
    const QRegularExpression line(QStringLiteral("^<([\\w-]+) v="), QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(text); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

// The pairs of a default look, compared character by character, so order and the comma after the
// last pair count as well. The tests derive their variants from these strings by replacing single
// pairs.
const QString kGeneral = QStringLiteral("type=rounded_rect,shadow=1,font-family=Arial,font-size=12,font-bold=0,"
                                        "font-italic=0,font-underlined=0,text-align=center,font-color=000000,"
                                        "text-margin=0,corner=100,");
// The default normal and over states differ only in bg_col and gloss-color. Neither has an image,
// so no bg_img or picto pair appears.
const QString kNormal = QStringLiteral("inner-shadow=1,light-effect=1,gloss-effect=1,bg_col=575f7d,"
                                       "gloss-color=575f7d,font-color=ffffff,font-underline=0,font-shadow=0,");
const QString kOver = QStringLiteral("inner-shadow=1,light-effect=1,gloss-effect=1,bg_col=eb8015,"
                                     "gloss-color=ffbc4f,font-color=ffffff,font-underline=0,font-shadow=0,");

} // namespace

// The slots come in three groups: page file, sizes and visitors first, then the Flash version,
// then the HTML version.
class TestVrenkDataButton : public QObject
{
    Q_OBJECT

private slots:
    void pageFileMatchesGolden();
    void readingRules();
    void newButton();
    void applySize_data();
    void applySize();
    void visitOrder();
    void glyphsAndWords_data();
    void glyphsAndWords();
    void copy();

    void lookRecord();
    void stateStrings();
    void flashRecordMatchesGolden();
    void flashRecord_data();
    void flashRecord();
    void hiddenText_data();
    void hiddenText();
    void disabledOutputRegistersOnly();

    void htmlBlock_data();
    void htmlBlock();
};

// Gives the button values that differ from the defaults, compares its page element with the golden
// file, then reads the text into a second button and writes that again. The second text must equal
// the first, so a member that is written but not read back, or the reverse, is noticed.
void TestVrenkDataButton::pageFileMatchesGolden()
{
    ButtonSite site;
    ButtonProperties &look = site.data.graphic_props;
    look.but_shape_type = 2;
    // The "&" in the address, like the one in the tooltip, makes sure that the text is escaped on
    // writing and restored on reading.
    look.link.setExternalUrl(QStringLiteral("http://example.com/?a=1&b=2"));
    look.state_over.font_shadow = true;
    look.state_active.personalized_bg = true;
    look.state_active.bg.color.setColor(QColor(0x11, 0x22, 0x33));
    ButtonSite::setImage(look.state_normal.picto, QStringLiteral("pic.png"));
    // The site starts with an English record only; asking for "de" adds one.
    site.data.getLanguageData(QStringLiteral("de"))->label = QStringLiteral("Zwei\nZeilen");
    site.data.geometry.rot = 10;
    site.data.hidden_langs = QStringList{QStringLiteral("de")};
    site.data.text_vector = true;
    const QString text = pageElement(site.data);
    compareWithGolden(text, QStringLiteral("button_element.xml"));
    // Members in their order, the states in theirs.
    QVERIFY(text.indexOf(QLatin1String("<geometry")) < text.indexOf(QLatin1String("<lang_datas")));
    QVERIFY(text.indexOf(QLatin1String("<lang_datas")) < text.indexOf(QLatin1String("<background")));
    QVERIFY(text.indexOf(QLatin1String("<background")) < text.indexOf(QLatin1String("<graphic_props")));
    QVERIFY(text.indexOf(QLatin1String("<graphic_props")) < text.indexOf(QLatin1String("<unid")));
    QVERIFY(text.indexOf(QLatin1String("<state_normal")) < text.indexOf(QLatin1String("<state_over")));
    QVERIFY(text.indexOf(QLatin1String("<state_over")) < text.indexOf(QLatin1String("<state_active")));
    // The tooltip is stored under "toolip". Existing pages use that spelling, so it must not be
    // corrected.
    QVERIFY(text.contains(QLatin1String("<toolip val=\"Tip &amp; top\"/>")));

    QScopedPointer<VrenkDataButton> back(readElement<VrenkDataButton>(QString()));
    QVERIFY(back);
    QVERIFY(back->fromString(text, QStringLiteral("OBJECT")));
    QCOMPARE(back->getLanguageData(QStringLiteral("de"))->label, QStringLiteral("Zwei\nZeilen"));
    QCOMPARE(back->graphic_props.state_active.bg.color.color(), QColor(0x11, 0x22, 0x33));
    QVERIFY(back->graphic_props.state_over.font_shadow);
    // Writing the button that was read back has to give the same text, character for character.
    QCOMPARE(pageElement(*back), text);
}

void TestVrenkDataButton::readingRules()
{
    // An element named "tooltip" is not the stored tooltip; a missing state keeps its defaults;
    // an invalid normal background reads as transparent black, an invalid over background stays.
    QScopedPointer<VrenkDataButton> data(readElement<VrenkDataButton>(QStringLiteral(
        "<lang_datas><OBJECT type=\"VrenkLanguageDataButton\"><lang val=\"en\"/><tooltip val=\"no\"/>"
        "<label val=\"Hi\"/></OBJECT></lang_datas>"
        "<graphic_props><but_shape_type val=\"1\"/><state_normal><bg><color><col val=\"none\"/></color></bg></state_normal>"
        "</graphic_props><unid val=\"u7\"/>")));
    QVERIFY(data);
    VrenkLanguageDataButton *record = data->getLanguageData(QStringLiteral("en"));
    QCOMPARE(record->label, QStringLiteral("Hi"));
    QVERIFY(record->toolip.isEmpty());
    QCOMPARE(data->unid, QStringLiteral("u7"));
    const ButtonProperties &look = data->graphic_props;
    QCOMPARE(look.but_shape_type, 1);
    QVERIFY(look.state_normal.bg.color.isValid());
    // All four parts are zero, alpha included, so the colour is valid but invisible.
    QCOMPARE(look.state_normal.bg.color.color(), QColor(0, 0, 0, 0));
    // The over state was not in the text, so its default colours are still there.
    QCOMPARE(look.state_over.bg.color.color(), QColor(0xeb, 0x80, 0x15));
    QCOMPARE(look.state_over.gloss_color.color(), QColor(0xff, 0xbc, 0x4f));

    // The same unreadable colour in the over state gets no replacement and stays invalid; the rule
    // for the normal background must not be spread to the other states.
    const QString overInvalid = QStringLiteral("<graphic_props><state_over><bg><color><col val=\"none\"/></color></bg></state_over></graphic_props>");
    QScopedPointer<VrenkDataButton> second(readElement<VrenkDataButton>(overInvalid));
    QVERIFY(second);
    QVERIFY(!second->graphic_props.state_over.bg.color.isValid());
}

// Creates the button as the page reader does, through the factory and its type name, so this also
// fails if the class is no longer registered. A new button has an id but no language records yet.
void TestVrenkDataButton::newButton()
{
    QScopedPointer<XmlMapping> made(XmlMapping::createInstance(QStringLiteral("VrenkDataButton")));
    auto *data = dynamic_cast<VrenkDataButton *>(made.data());
    QVERIFY(data);
    QCOMPARE(data->className(), QStringLiteral("VrenkDataButton"));
    QVERIFY(!data->unid.isEmpty());
    QVERIFY(data->lang_datas.items().isEmpty());
    QVERIFY(!data->hasBackground());
    QVERIFY(!data->isHtmlOverlay());
    // The module is declared after the data it was made from, so it is destroyed first.
    QScopedPointer<WysiwygModuleGeneric> module(data->createModule());
    QVERIFY(qobject_cast<VrenkModuleButton *>(module.data()));
    QVERIFY(module->isRotatable());
    // The order of the names counts, as whole lists are compared.
    QCOMPARE(module->getInspectorNames(), (QStringList{"InspectorButton_general", "InspectorButton_text",
                                                        "InspectorHyperlink", "InspectorGeometry"}));
    QCOMPARE(module->getInspectorTitle(), QStringLiteral("Button properties"));
    QScopedPointer<XmlMapping> record(XmlMapping::createInstance(QStringLiteral("VrenkLanguageDataButton")));
    QVERIFY(dynamic_cast<VrenkLanguageDataButton *>(record.data()));
    QCOMPARE(record->className(), QStringLiteral("VrenkLanguageDataButton"));
}

void TestVrenkDataButton::applySize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QSize>("picto");
    // The pictogram takes the given percentage of the button's width and height, rounded to whole
    // pixels: 33 * 30 % = 9.9 gives 10, and 15 * 50 % = 7.5 gives 8.
    QTest::newRow("100x40 at 30") << QSize(100, 40) << 30 << QSize(30, 12);
    QTest::newRow("33x33 at 30") << QSize(33, 33) << 30 << QSize(10, 10);
    QTest::newRow("50x15 at 50") << QSize(50, 15) << 50 << QSize(25, 8);
}

void TestVrenkDataButton::applySize()
{
    QFETCH(QSize, size);
    QFETCH(int, percent);
    QFETCH(QSize, picto);
    ButtonProperties look;
    // Index 0 is the normal, 1 the over and 2 the active state.
    for (int i = 0; i < 3; ++i) {
        ButtonStateProperties &state = look.getStateProperties(i);
        state.picto_percent_size = percent;
        ButtonSite::setImage(state.picto, QStringLiteral("pic.png"));
        ButtonSite::setImage(state.bg.img, QStringLiteral("bg.png"));
    }
    look.applySize(size);
    QStringList ids;
    for (int i = 0; i < 3; ++i) {
        const ButtonStateProperties &state = look.getStateProperties(i);
        QCOMPARE(state.picto.transformation().size(), picto);
        // The pictogram keeps its proportions within its box, while the background is stretched to
        // the full button size.
        QVERIFY(state.picto.transformation().keepRatio());
        QVERIFY(!state.picto.transformation().biggerThanOriginal());
        QCOMPARE(state.bg.img.transformation().size(), size);
        QVERIFY(!state.bg.img.transformation().keepRatio());
        QVERIFY(!state.bg.img.transformation().biggerThanOriginal());
        // A new size has to give the image a new modification id.
        QVERIFY(state.picto.modification() != QLatin1String("m-pic.png"));
        ids << state.picto.modification() << state.bg.img.modification();
    }
    // The same size again changes nothing.
    look.applySize(size);
    QStringList again;
    for (int i = 0; i < 3; ++i)
        again << look.getStateProperties(i).picto.modification() << look.getStateProperties(i).bg.img.modification();
    QCOMPARE(again, ids);
}

void TestVrenkDataButton::visitOrder()
{
    ButtonSite site;
    ButtonProperties &look = site.data.graphic_props;
    const char *names[] = {"n-bg.png", "n-pic.png", "o-bg.png", "o-pic.png", "a-bg.png", "a-pic.png"};
    // The names are stored in pairs, background before pictogram. For i = 1 these are names[2],
    // "o-bg.png", and names[3], "o-pic.png".
    for (int i = 0; i < 3; ++i) {
        look.getStateProperties(i).bg.img = ImageReference(QLatin1String(names[2 * i]));
        look.getStateProperties(i).picto = ImageReference(QLatin1String(names[2 * i + 1]));
    }
    look.link.setLinkType(1);
    look.link.setUrl(QStringLiteral("Contact.wpml"));
    // The visitor's number selects what it gathers: with 1 it fills resourceList(), with 9
    // collectedNames(). The images must arrive state by state, background first.
    SiteVisitor resources(1);
    site.data.acceptVisitor(&resources);
    QStringList refs;
    for (const ImageReference &image : resources.resourceList())
        refs << image.getRef();
    QCOMPARE(refs, (QStringList{"n-bg.png", "n-pic.png", "o-bg.png", "o-pic.png", "a-bg.png", "a-pic.png"}));
    SiteVisitor pages(9);
    site.data.acceptVisitor(&pages);
    QCOMPARE(pages.collectedNames(), QStringList{QStringLiteral("Contact.wpml")});
}

// Glyphs are needed only when the text is drawn as vectors. A shop cart link adds the ten digits,
// but again only for vector text, as the first row shows.
void TestVrenkDataButton::glyphsAndWords_data()
{
    QTest::addColumn<bool>("vector");
    QTest::addColumn<bool>("cart");
    QTest::addColumn<QString>("glyphs");
    QTest::newRow("plain text") << false << true << QString();
    QTest::newRow("vector text") << true << false << QStringLiteral("Gobigblue");
    QTest::newRow("vector cart") << true << true << QStringLiteral("0123456789Gobigblue");
}

void TestVrenkDataButton::glyphsAndWords()
{
    QFETCH(bool, vector);
    QFETCH(bool, cart);
    QFETCH(QString, glyphs);
    ButtonSite site;
    VrenkLanguageDataButton *record = site.data.getLanguageData(QStringLiteral("en"));
    record->label = QStringLiteral("Go big\nblue");
    site.data.text_vector = vector;
    if (cart)
        site.data.graphic_props.link.setLinkType(6);
    SiteVisitor collect;
    GlyphCollector collectGlyphs;
    // The collector has to be attached before the visitor goes through the button; the same holds
    // for the word collector below.
    collect.initGlyphCollection(&collectGlyphs);
    site.data.acceptVisitor(&collect);
    QString collected;
    for (const FontUsage &usage : collectGlyphs.fontUsages())
        collected += usage.glyphs();
    // Both sides are reduced to the set of their characters, since order and repeats do not
    // matter. Sorting comes first because std::unique removes only equal neighbours: "Gobigblue"
    // becomes "Gbegilou".
    QString expected = glyphs;
    std::sort(expected.begin(), expected.end());
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    std::sort(collected.begin(), collected.end());
    collected.erase(std::unique(collected.begin(), collected.end()), collected.end());
    expected.remove(QLatin1Char(' '));
    collected.remove(QLatin1Char(' '));
    QCOMPARE(collected, expected);

    SiteVisitor words;
    SearchWordCollector collectedWords;
    words.initSearchWordCollection(&collectedWords);
    site.data.acceptVisitor(&words);
    // Two entries are expected for the three words of the label, whether or not the text is drawn
    // as vectors.
    QCOMPARE(collectedWords.countedWords(QStringLiteral("en")).size(), 2);
    QVERIFY(collectedWords.countedWords(QStringLiteral("en")).join(QLatin1Char(' ')).contains(
        QLatin1String("big")));
}

// A copy must be deep. Copying from null and assigning the button to itself must both leave it as
// it was, with its language record still in place.
void TestVrenkDataButton::copy()
{
    ButtonSite site;
    site.data.graphic_props.link.setExternalUrl(QStringLiteral("http://example.com/"));
    const QString before = pageElement(site.data);
    QCOMPARE(site.data.copyFrom(nullptr), &site.data);
    QCOMPARE(pageElement(site.data), before);
    site.data = site.data;
    QCOMPARE(pageElement(site.data), before);
    QCOMPARE(site.data.lang_datas.items().size(), 1);

    {
        // The copy lives in its own block so that it is destroyed before the last checks. If it
        // shared language records with the source, its changes, or their deletion, would show
        // there.
        VrenkDataButton copy;
        QCOMPARE(copy.copyFrom(&site.data), &copy);
        QCOMPARE(pageElement(copy), before);
        copy.getLanguageData(QStringLiteral("en"))->label = QStringLiteral("Other");
        copy.getLanguageData(QStringLiteral("en"))->toolip = QStringLiteral("Else");
        copy.graphic_props.link.setExternalUrl(QStringLiteral("http://example.org/"));
        copy.graphic_props.state_over.bg.color.setColor(Qt::green);
        QVERIFY(pageElement(copy) != before);
    }
    // The copy is gone; the source kept its own records and values.
    QCOMPARE(pageElement(site.data), before);
    QCOMPARE(site.data.getLanguageData(QStringLiteral("en"))->label, QStringLiteral("Go & see"));
}

// ---- Flash version ----

void TestVrenkDataButton::lookRecord()
{
    // The caller picks the element name, while the class attribute stays the same. A default look
    // writes the lines general, normal and over, in this order.
    ButtonSite site;
    ButtonProperties look;
    look.writeFlashXml(&site.context, QStringLiteral("button_props"));
    const QString text = site.flash();
    QVERIFY2(text.startsWith(QLatin1String("<button_props class='ButtonProperties'>\n")), qPrintable(text));
    QVERIFY(text.endsWith(QLatin1String("</button_props>\n")));
    QCOMPARE(flashNames(text), (QStringList{"general", "normal", "over"}));
    const QMap<QString, QString> values = flashValues(text);
    QCOMPARE(values.value(QStringLiteral("general")), kGeneral);
    QCOMPARE(values.value(QStringLiteral("normal")), kNormal);
    QCOMPARE(values.value(QStringLiteral("over")), kOver);

    // A second site keeps this output apart from the first one.
    ButtonSite off;
    look.enabled_over = false;
    look.but_shape_type = 3;
    look.writeFlashXml(&off.context, QStringLiteral("form_button_props"));
    // A disabled over state still writes its line, only with an empty value. The list of names
    // proves that the line is there, as the value alone would look the same if it were missing.
    QCOMPARE(flashNames(off.flash()), (QStringList{"general", "normal", "over"}));
    QCOMPARE(flashValues(off.flash()).value(QStringLiteral("over")), QString());
    QVERIFY(flashValues(off.flash()).value(QStringLiteral("general")).startsWith(QLatin1String("type=rounded,")));
    QVERIFY(!flashValues(off.flash()).value(QStringLiteral("general")).contains(QLatin1String("corner=")));
}

// Checks the pair string of a single state: which pairs are left out, which stay with an empty
// value, and what a state takes from the normal one when it is not personalised.
void TestVrenkDataButton::stateStrings()
{
    ButtonSite site;
    ButtonProperties look;
    ButtonSite::setImage(look.state_normal.bg.img, QStringLiteral("bg.png"));
    ButtonSite::setImage(look.state_normal.picto, QStringLiteral("pic.png"));
    look.state_normal.font_underline = true;
    look.state_over.personalized_bg = false;
    look.state_over.personalized_picto = false;
    look.state_over.personalized_text = false;
    // Without the 3D effect the shadow, light and gloss pairs all become 0.
    look.has_3d_effect = false;
    const QString normal = look.stateFlashString(&site.context, 0);
    QCOMPARE(normal, QStringLiteral("inner-shadow=0,light-effect=0,gloss-effect=0,bg_col=575f7d,bg_img=img/bg.png,"
                                    "gloss-color=575f7d,picto=img/pic.png,picto_size=30,font-color=ffffff,"
                                    "font-underline=1,font-shadow=0,"));
    // An over state that borrows everything carries the normal state's pairs.
    QCOMPARE(look.stateFlashString(&site.context, 1), normal);
    // No context: no image pairs.
    QCOMPARE(look.stateFlashString(nullptr, 0),
             QStringLiteral("inner-shadow=0,light-effect=0,gloss-effect=0,bg_col=575f7d,gloss-color=575f7d,"
                            "font-color=ffffff,font-underline=1,font-shadow=0,"));
    // An image without a valid colour, and no label colour.
    look.state_over.personalized_bg = true;
    // The over state now uses its own background and text but still borrows the pictogram. Its
    // invalid background colour drops the bg_col pair, whereas the invalid label colour keeps its
    // pair with nothing after the "=".
    look.state_over.personalized_text = true;
    look.state_over.bg.color = VrenkColor();
    look.state_over.font_color = VrenkColor();
    ButtonSite::setImage(look.state_over.bg.img, QStringLiteral("bg.png"));
    QCOMPARE(look.stateFlashString(&site.context, 1),
             QStringLiteral("inner-shadow=0,light-effect=0,gloss-effect=0,bg_img=img/bg.png,gloss-color=ffbc4f,"
                            "picto=img/pic.png,picto_size=30,font-color=,font-underline=0,font-shadow=0,"));
}

// Compares a whole button record with the golden file, then checks the order of the lines and the
// encoding of the values by themselves, so that a failure points at the rule concerned.
void TestVrenkDataButton::flashRecordMatchesGolden()
{
    ButtonSite site;
    site.data.graphic_props.link.setExternalUrl(QStringLiteral("http://example.com/?a=1&b=2"));
    site.data.getLanguageData(QStringLiteral("en"))->label = QStringLiteral("Go & see\nmore");
    ButtonSite::setImage(site.data.graphic_props.state_over.picto, QStringLiteral("pic.png"));
    site.data.writeFlashVersion(&site.context, 4);
    const QString text = site.flash();
    compareWithGolden(text, QStringLiteral("flash_button.xml"));
    QVERIFY(text.contains(QLatin1String("class='WebCompAdvButtonData'")) || text.contains(QLatin1String("WebCompAdvButtonData")));
    QStringList names = flashNames(text);
    // The lines before vrenk_text belong to the general part of the record; only those from the
    // text onwards are compared by name.
    const int first = names.indexOf(QStringLiteral("vrenk_text"));
    QVERIFY(first > 0);
    QCOMPARE(names.mid(first), (QStringList{"vrenk_text", "vrenk_tooltip", "vrenk_general", "vrenk_normal",
                                            "vrenk_over"}));
    QVERIFY(text.indexOf(QLatin1String("<link")) < text.indexOf(QLatin1String("<vrenk_text")));
    const QMap<QString, QString> values = flashValues(text);
    // The label is encoded once before the line encodes it again; the tooltip only by the line.
    QCOMPARE(values.value(QStringLiteral("vrenk_text")), QStringLiteral("Go &#38;#38; see more"));
    QCOMPARE(values.value(QStringLiteral("vrenk_tooltip")), QStringLiteral("Tip &#38; top"));
    QCOMPARE(values.value(QStringLiteral("vrenk_general")), QString(kGeneral).replace(QLatin1String("=rounded_rect,"),
                                                                                     QLatin1String("=rounded_rect,")));
    QCOMPARE(values.value(QStringLiteral("vrenk_normal")), kNormal);
    // The pictogram pairs stand right before font-color, so the expected string is made by
    // inserting them there.
    QCOMPARE(values.value(QStringLiteral("vrenk_over")),
             QString(kOver).replace(QLatin1String("font-color="),
                                    QLatin1String("picto=img/pic.png,picto_size=30,font-color=")));
    QVERIFY(text.endsWith(QLatin1String("</object>\n")));
}

// Each row alters a fresh site and lists the three expected look lines, whether a link element is
// written and which image files are registered.
void TestVrenkDataButton::flashRecord_data()
{
    QTest::addColumn<ButtonChange>("change");
    QTest::addColumn<QString>("general");
    QTest::addColumn<QString>("normal");
    QTest::addColumn<QString>("over");
    QTest::addColumn<bool>("linkWritten");
    QTest::addColumn<QStringList>("files");

    // A circle has no corner pair, so that is removed from the expected line as well.
    const QString circleGeneral = QString(kGeneral).replace(QLatin1String("type=rounded_rect"), QLatin1String("type=circle"))
                                      .remove(QLatin1String("corner=100,"));
    // Gives the normal state a pictogram and the active state a background. The rows capture this
    // helper by value, because they run after this function has returned and its locals are gone.
    const auto images = [](ButtonSite &s) {
        ButtonSite::setImage(s.data.graphic_props.state_normal.picto, QStringLiteral("pic.png"));
        ButtonSite::setImage(s.data.graphic_props.state_active.bg.img, QStringLiteral("bg.png"));
    };
    // Shape 3 gives "rounded" in lookRecord, but at 40 x 60, taller than wide, it has to come out
    // as "circle".
    QTest::newRow("rounded 40x60 is a circle")
        << ButtonChange([](ButtonSite &s) {
               s.data.graphic_props.but_shape_type = 3;
               s.data.setSize(QSize(40, 60));
           })
        << circleGeneral << kNormal << kOver << false << QStringList();
    QTest::newRow("over disabled")
        << ButtonChange([](ButtonSite &s) { s.data.graphic_props.enabled_over = false; }) << kGeneral << kNormal
        << QString() << false << QStringList();
    // A link to the page being written is left out. As the active look is disabled, the normal one
    // is used, and the active background must not be registered as a file either.
    QTest::newRow("current page, no active look")
        << ButtonChange([images](ButtonSite &s) {
               images(s);
               s.currentPageLink();
           })
        << kGeneral << QString(kNormal).replace(QLatin1String("font-color="), QLatin1String("picto=img/pic.png,picto_size=30,font-color="))
        << kOver << false << QStringList{QStringLiteral("img/pic.png")};
    // With an anchor the link leads to a place within the page, so it is written even though the
    // page is the current one.
    QTest::newRow("current page with anchor")
        << ButtonChange([](ButtonSite &s) {
               s.currentPageLink();
               s.data.graphic_props.link.setAnchor(QStringLiteral("top"));
           })
        << kGeneral << kNormal << kOver << true << QStringList();
    // On the current page an enabled active look takes the place of the normal line, and the over
    // line is empty. The background is the active state's own, the pictogram is borrowed from the
    // normal state.
    QTest::newRow("active")
        << ButtonChange([images](ButtonSite &s) {
               images(s);
               s.currentPageLink();
               s.data.graphic_props.enabled_active = true;
               s.data.graphic_props.state_active.personalized_bg = true;
           })
        << kGeneral
        << QStringLiteral("inner-shadow=1,light-effect=1,gloss-effect=1,bg_col=eb8015,bg_img=img/bg.png,"
                          "gloss-color=ffbc4f,picto=img/pic.png,picto_size=30,font-color=ffffff,font-underline=0,"
                          "font-shadow=0,")
        << QString() << false << QStringList{QStringLiteral("img/bg.png")};
}

void TestVrenkDataButton::flashRecord()
{
    QFETCH(ButtonChange, change);
    QFETCH(QString, general);
    QFETCH(QString, normal);
    QFETCH(QString, over);
    QFETCH(bool, linkWritten);
    QFETCH(QStringList, files);
    ButtonSite site;
    // The change has to come before the writing, which puts the button's state into the context's
    // output.
    change(site);
    site.data.writeFlashVersion(&site.context, 4);
    const QMap<QString, QString> values = flashValues(site.flash());
    QCOMPARE(values.value(QStringLiteral("vrenk_general")), general);
    QCOMPARE(values.value(QStringLiteral("vrenk_normal")), normal);
    QCOMPARE(values.value(QStringLiteral("vrenk_over")), over);
    QCOMPARE(site.flash().contains(QLatin1String("<link")), linkWritten);
    // Sorted, because the order in which files are registered is not part of the check.
    QStringList written = site.files();
    written.sort();
    QCOMPARE(written, files);
}

void TestVrenkDataButton::hiddenText_data()
{
    QTest::addColumn<bool>("linked");
    QTest::addColumn<bool>("protectedPage");
    QTest::addColumn<QString>("hidden");
    // The hidden text starts with a space, which separates it from whatever stands before it.
    QTest::newRow("no link") << false << false << QStringLiteral(" Go &#38; see");
    // The address is encoded in two ways: "<2>" becomes "%3C2%3E" as part of a URL, and "&"
    // becomes "&amp;" as part of an attribute.
    QTest::newRow("link") << true << false
                          << QStringLiteral(" <a href=\"http://example.com/?a=1&amp;b=%3C2%3E\">Go &#38; see</a>");
    // A page behind a password must not give its texts away, so nothing is added, link or not.
    QTest::newRow("protected page") << true << true << QString();
}

void TestVrenkDataButton::hiddenText()
{
    QFETCH(bool, linked);
    QFETCH(bool, protectedPage);
    QFETCH(QString, hidden);
    ButtonSite site;
    if (linked)
        site.data.graphic_props.link.setExternalUrl(QStringLiteral("http://example.com/?a=1&b=<2>"));
    // Set before writing, since the hidden text is gathered while the record is written.
    site.context.setPasswordProtected(protectedPage);
    site.data.writeFlashVersion(&site.context, 4);
    QCOMPARE(site.context.getHiddenText(), hidden);
}

// With output switched off, both writers still have to register the images they use, but must
// leave no markup, script or hidden text. The shop cart link is there because it would otherwise
// add a script line.
void TestVrenkDataButton::disabledOutputRegistersOnly()
{
    ButtonSite site;
    ButtonSite::setImage(site.data.graphic_props.state_normal.bg.img, QStringLiteral("bg.png"));
    ButtonSite::setImage(site.data.graphic_props.state_over.picto, QStringLiteral("pic.png"));
    site.data.graphic_props.link.setLinkType(6);
    site.context.setOutputEnabled(false);
    site.data.writeFlashVersion(&site.context, 4);
    site.data.writeHtmlVersion(&site.context, 4);
    QVERIFY(site.flash().isEmpty());
    QVERIFY(site.html().isEmpty());
    QVERIFY(site.onload().isEmpty());
    QVERIFY(site.context.getHiddenText().isEmpty());
    QStringList written = site.files();
    // The Flash and the HTML version may each register the same image, so repeats are removed
    // before comparing.
    written.removeDuplicates();
    written.sort();
    QCOMPARE(written, (QStringList{"img/bg.png", "img/pic.png"}));
}

// ---- HTML version ----

void TestVrenkDataButton::htmlBlock_data()
{
    // Each row alters a fresh site and names the golden file that holds the expected block and its
    // script.
    QTest::addColumn<ButtonChange>("change");
    QTest::addColumn<QString>("golden");
    QTest::newRow("plain") << ButtonChange([](ButtonSite &) {}) << "html_plain.txt";
    QTest::newRow("linked") << ButtonChange([](ButtonSite &s) {
        s.data.graphic_props.link.setExternalUrl(QStringLiteral("http://example.com/?a=1&b=2"));
    }) << "html_linked.txt";
    QTest::newRow("shadow, rotated") << ButtonChange([](ButtonSite &s) {
        s.data.graphic_props.has_shadow = true;
        s.data.geometry.rot = 20;
    }) << "html_rotated.txt";
    QTest::newRow("active") << ButtonChange([](ButtonSite &s) {
        s.currentPageLink();
        s.data.graphic_props.enabled_active = true;
    }) << "html_active.txt";
    QTest::newRow("shop cart") << ButtonChange([](ButtonSite &s) {
        s.data.graphic_props.link.setLinkType(6);
        // The label holds a percent sign, a line break and a backslash, characters that could
        // upset placeholder filling or the quoting in the script.
        s.data.getLanguageData(QStringLiteral("en"))->label = QStringLiteral("Cart (%)\nnow \\");
    }) << "html_cart.txt";
}

void TestVrenkDataButton::htmlBlock()
{
    QFETCH(ButtonChange, change);
    QFETCH(QString, golden);
    ButtonSite site;
    // The shadow is switched off before the row's change is applied; the other way round, the row
    // that wants a shadow would lose it.
    site.data.graphic_props.has_shadow = false;
    change(site);
    site.data.writeHtmlVersion(&site.context, 3);
    // Block and onload script go into one golden file, with a separator line between them.
    const QString text = site.html() + QLatin1String("\n----\n") + site.onload();
    compareWithGolden(text, golden);
    QVERIFY(site.html().startsWith(QLatin1String("<div id=\"kx-id-b1\"")));
    QVERIFY(site.onload().contains(QLatin1String("KX_but('button-b1',")));
    const bool cart = site.data.graphic_props.link.isShopCart();
    // The cart declaration must appear for a cart link and for no other row.
    QCOMPARE(site.onload().contains(QLatin1String("KX_button_market_declare('button-b1','")), cart);
    // In the script the line break has become a space and the single backslash is doubled, so that
    // it stays one backslash inside the quoted string. The declaration must also be the last line,
    // after the button itself has been created.
    if (cart)
        QVERIFY(site.onload().endsWith(QLatin1String("KX_button_market_declare('button-b1','Cart (%) now \\\\')\n")));
}

// As the class is declared in this source file, its moc output is included after it.
QV_TEST_MAIN(TestVrenkDataButton)
#include "tst_VrenkDataButton.moc"
