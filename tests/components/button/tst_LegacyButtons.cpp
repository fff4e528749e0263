/*
 * Checks how old button records turn into the current VrenkDataButton and how their own helpers
 * behave. Most conversion tests build a record, from an XML fragment through readRecord or in
 * memory through addLabel, pass it through converted with a file version, and compare the new
 * button field by field or as a text dump. The remaining tests call the entity decoder, the
 * opacity and CSS code of the plain style, and the label record directly. The test functions share
 * no state; each builds its own records and, for languages, its own site.
 */
#include "components/button/VrenkDataButton.h"
#include "components/button/WebCompAdvButtonData.h"
#include "components/button/WebCompButtonData.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"

#include <QtTest>

#include <memory>

namespace {

// Wraps the members in an OBJECT element, lets the XmlMapping factory create the object from the
// type name and has it parse the text. The result is null when the type is unknown, the parse
// fails or the object is not a T, so callers check it before use. The two-argument arg() fills
// both places in one pass, so a "%1" inside members would stay as written.
template<class T>
std::unique_ptr<T> readRecord(const QString &type, const QString &members)
{
    std::unique_ptr<XmlMapping> made(XmlMapping::createInstance(type));
    if (!made || !made->fromString(QStringLiteral("<OBJECT type=\"%1\">%2</OBJECT>").arg(type, members),
                                   QStringLiteral("OBJECT")))
        return nullptr;
    return std::unique_ptr<T>(dynamic_cast<T *>(made.release()));
}

// The record stays usable afterwards, and tests convert the same one several times. Null means
// either that the record refused this version or that it produced something other than a T.
template<class T>
std::unique_ptr<T> converted(WebCompData &record, double version)
{
    std::unique_ptr<XmlMapping> current(record.convertToCurrent(version));
    return std::unique_ptr<T>(dynamic_cast<T *>(current.release()));
}

// Two looks are compared through their serialised text, so a difference in any written property
// shows up without listing the properties here.
QString look(ButtonProperties properties)
{
    return properties.toString(QStringLiteral("look"));
}

QString stateLook(ButtonStateProperties state)
{
    return state.toString(QStringLiteral("state"));
}

// For example, color("color", "123456") gives <color><col val="123456"/></color>.
QString color(const QString &name, const QString &hex)
{
    return QStringLiteral("<%1><col val=\"%2\"/></%1>").arg(name, hex);
}

// A page of a site in English and French, on which older records read every language.
struct BilingualPage
{
    // The project must stay declared before the page: the page's initialiser takes its address,
    // and members are destroyed in reverse order, so the page goes first.
    WebProject project;
    WebPageData page{&project, QStringLiteral("Multi.wpml")};

    BilingualPage()
    {
        // The switch and the language list belong to the project, while support is set on the page
        // itself.
        project.multilanguage().setMultilanguage(true);
        project.multilanguage().setLanguages({QStringLiteral("en"), QStringLiteral("fr")});
        page.multilanguage().setSupported(true);
    }
};

// Labels go in by call order. The language test relies on this: it adds "fr" twice and expects the
// later text to win.
LanguageDependantDataButton *addLabel(WebCompData &record, const QString &lang, const QString &text)
{
    auto *label = new LanguageDependantDataButton;
    label->setLang(lang);
    label->setText(text);
    record.data_depend_lang.append(label);
    return label;
}

// Gives "language=label" strings in list order, so a test checks order and content at once. A
// record without a language shows as "=label".
QStringList labels(VrenkDataButton *button)
{
    QStringList out;
    for (LanguageDataBase *record : button->lang_datas.items())
        out << record->lang + QLatin1Char('=') + static_cast<VrenkLanguageDataButton *>(record)->label;
    return out;
}

} // namespace

// QtTest runs the private slots in the order declared. A slot ending in _data fills the table for
// the slot of the same name, which then runs once per row.
class TestLegacyButtons : public QObject
{
    Q_OBJECT

private slots:
    void advancedButton();
    void advancedLanguages();
    void plainButtonLook();
    void plainButtonLabels_data();
    void plainButtonLabels();
    void plainButtonLanguages();
    void decodeEntities_data();
    void decodeEntities();
    void opacity_data();
    void opacity();
    void styleCss();
    void labelText();
};

// The advanced record converts at version 2.5 and returns null at 2.4 and 3.0. The first record
// has no look of its own and must end up with the default one; the second must carry its look over
// unchanged.
void TestLegacyButtons::advancedButton()
{
    auto button = readRecord<WebCompAdvButtonData>(
        QStringLiteral("WebCompAdvButtonData"),
        QStringLiteral("<rect x=\"10\" y=\"20\" width=\"100\" height=\"40\"/><z_index val=\"5\"/>"
                       "<bg_properties><border_size val=\"2\"/></bg_properties>"));
    QVERIFY(button);
    for (double version : {2.4, 3.0})
        QVERIFY(!button->convertToCurrent(version));
    auto current = converted<VrenkDataButton>(*button, 2.5);
    QVERIFY(current);
    QCOMPARE(current->geometry.pos, QPoint(10, 20));
    QCOMPARE(current->geometry.size, QSize(100, 40));
    // The size without the border, which is 2 wide on both sides: 100 - 2 * 2 = 96 and 40 - 2 * 2
    // = 36.
    QCOMPARE(current->geometry.size_kp_ratio, QSize(96, 36));
    QVERIFY(!current->geometry.kp_ratio);
    QCOMPARE(current->geometry.z, 5);
    QCOMPARE(current->background.border_size, 2);
    QCOMPARE(look(current->graphic_props), look(ButtonProperties()));
    // The new button gets its own id instead of taking the old record's.
    QVERIFY(current->unid != button->unid);

    auto shaped = readRecord<WebCompAdvButtonData>(
        QStringLiteral("WebCompAdvButtonData"),
        QStringLiteral("<rect x=\"0\" y=\"0\" width=\"50\" height=\"50\"/><graphic_props><but_shape_type val=\"1\"/>"
                       "<state_over><bg>%1</bg><personalized_bg val=\"false\"/></state_over>"
                       "<enabled_active val=\"true\"/></graphic_props>")
            .arg(color(QStringLiteral("color"), QStringLiteral("123456"))));
    QVERIFY(shaped);
    QCOMPARE(shaped->graphic_props.but_shape_type, 1);
    current = converted<VrenkDataButton>(*shaped, 2.5);
    QVERIFY(current);
    QCOMPARE(look(current->graphic_props), look(shaped->graphic_props));
    // Equal dumps alone would also pass if reading had skipped these elements on the way in, so
    // the values from the XML are checked one by one.
    QCOMPARE(current->graphic_props.but_shape_type, 1);
    QCOMPARE(current->graphic_props.state_over.bg.color.color(), QColor(0x12, 0x34, 0x56));
    QVERIFY(!current->graphic_props.state_over.personalized_bg);
    QVERIFY(current->graphic_props.enabled_active);
}

void TestLegacyButtons::advancedLanguages()
{
    // The line breaks are written as &#10; because an XML parser turns a literal line break in an
    // attribute into a space. The element name "toolip" is the stored spelling and has to match.
    auto button = readRecord<WebCompAdvButtonData>(
        QStringLiteral("WebCompAdvButtonData"),
        QStringLiteral("<rect x=\"0\" y=\"0\" width=\"80\" height=\"30\"/><data_depend_lang>"
                       "<OBJECT type=\"LanguageDependantDataAdvButton\"><lang val=\"en\"/><toolip val=\"Go&#10;on\"/>"
                       "<label val=\"Two&#10;lines\"/></OBJECT>"
                       "<OBJECT type=\"LanguageDependantDataAdvButton\"><lang val=\"fr\"/><toolip val=\"Allez\"/>"
                       "<label val=\"OK\"/></OBJECT></data_depend_lang>"));
    QVERIFY(button);
    QCOMPARE(button->data_depend_lang.count(), 2);
    auto *english = dynamic_cast<LanguageDependantDataAdvButton *>(button->data_depend_lang.items().at(0));
    QVERIFY(english);
    // The accessors give the text on one line, while the converted button below keeps the line
    // break.
    QCOMPARE(english->label(), QStringLiteral("Two lines"));
    QCOMPARE(english->tooltip(), QStringLiteral("Go on"));
    auto current = converted<VrenkDataButton>(*button, 2.5);
    QVERIFY(current);
    QCOMPARE(current->lang_datas.count(), 2);
    const auto *en = static_cast<VrenkLanguageDataButton *>(current->lang_datas.items().at(0));
    const auto *fr = static_cast<VrenkLanguageDataButton *>(current->lang_datas.items().at(1));
    QCOMPARE(en->lang, QStringLiteral("en"));
    QCOMPARE(en->label, QStringLiteral("Two\nlines"));
    QCOMPARE(en->toolip, QStringLiteral("Go\non"));
    QCOMPARE(fr->lang, QStringLiteral("fr"));
    QCOMPARE(fr->label, QStringLiteral("OK"));
    QCOMPARE(fr->toolip, QStringLiteral("Allez"));

    // Setting a label is enough to make the record count as filled. differsFrom gives 0 for equal
    // records and -1 once the tooltips differ.
    LanguageDependantDataAdvButton record;
    QVERIFY(record.isEmpty());
    record.setLabel(QStringLiteral("O\nK"));
    QVERIFY(!record.isEmpty());
    QCOMPARE(record.toString(QStringLiteral("dump")).contains(QStringLiteral("O K")), true);
    LanguageDependantDataAdvButton other;
    other.copyFrom(&record);
    QCOMPARE(record.differsFrom(&other), 0);
    other.setTooltip(QStringLiteral("tip"));
    QCOMPARE(record.differsFrom(&other), -1);
}

// Converts a plain button twice over: first with an unreadable background colour and no over or
// active style, then with these filled in. The first part fixes which defaults survive, the second
// which old value lands in which state.
void TestLegacyButtons::plainButtonLook()
{
    auto plain = readRecord<WebCompButtonData>(
        QStringLiteral("WebCompButtonData"),
        QStringLiteral("<rect x=\"4\" y=\"6\" width=\"120\" height=\"30\"/><margin val=\"12\"/>"
                       "<text_effect><blinking val=\"true\"/></text_effect>"
                       "<link><url val=\"Contact.wpml\"/><type val=\"1\"/></link>"
                       "<style><text_style><family val=\"Liberation Serif\"/>%1<underline val=\"true\"/>"
                       "<size val=\"18\"/></text_style><color_bg val=\"zz\"/><opacity val=\"40\"/></style>"
                       "<image0><ref val=\"normal.png\"/></image0>")
            .arg(color(QStringLiteral("color"), QStringLiteral("ff0000"))));
    QVERIFY(plain);
    QCOMPARE(plain->margin, 12);
    // "zz" is no colour, so the background is invalid here; the conversion must turn that into a
    // fully transparent one, not into black.
    QVERIFY(!plain->style.color_bg.isValid());
    // The version is not looked at.
    for (double version : {2.0, 2.5, 3.0}) {
        auto current = converted<VrenkDataButton>(*plain, version);
        QVERIFY(current);
        const ButtonProperties &props = current->graphic_props;
        // This record has no border, so the whole 120 x 30 rectangle remains.
        QCOMPARE(current->geometry.size_kp_ratio, QSize(120, 30));
        QCOMPARE(props.but_shape_type, 2);
        QVERIFY(!props.has_shadow && !props.has_3d_effect);
        QCOMPARE(props.link.linkCode(), plain->link.linkCode());
        QCOMPARE(props.text_style.family(), QStringLiteral("Liberation Serif"));
        QCOMPARE(props.text_style.size(), 18.0);
        QCOMPARE(props.state_normal.bg.color.color().alpha(), 0);
        QCOMPARE(props.state_normal.bg.img.ref(), QStringLiteral("normal.png"));
        QCOMPARE(props.state_normal.font_color.color(), QColor(255, 0, 0));
        // Colour and underline come from the old text style but are stored in the normal state of
        // the new look.
        QVERIFY(props.state_normal.font_underline);
        // Disabled over and active looks leave the defaults.
        QVERIFY(props.enabled_over);
        QVERIFY(!props.enabled_active);
        QCOMPARE(stateLook(props.state_over), stateLook(ButtonProperties().state_over));
        QCOMPARE(stateLook(props.state_active), stateLook(ButtonProperties().state_active));
        QCOMPARE(props.corner, ButtonProperties().corner);
    }

    plain->style.color_bg = QColor(0, 0, 255);
    plain->style.over_style.fromString(QStringLiteral("<s>%1%2<underline val=\"true\"/><enabled val=\"true\"/></s>")
                                           .arg(color(QStringLiteral("color_text"), QStringLiteral("00ff00")),
                                                color(QStringLiteral("color_bg"), QStringLiteral("ffff00"))),
                                       QStringLiteral("s"));
    plain->style.active_style.fromString(QStringLiteral("<s>%1<enabled val=\"true\"/></s>")
                                             .arg(color(QStringLiteral("color_bg"), QStringLiteral("00ffff"))),
                                         QStringLiteral("s"));
    // Image 0 belongs to the normal state and image 1 to the over state. The active state gets
    // none here, and the check below shows that it does not borrow another state's image.
    plain->image[1].fromString(QStringLiteral("<i><ref val=\"over.png\"/></i>"), QStringLiteral("i"));
    auto current = converted<VrenkDataButton>(*plain, 2.5);
    QVERIFY(current);
    const ButtonProperties &props = current->graphic_props;
    QCOMPARE(props.state_normal.bg.color.color(), QColor(0, 0, 255));
    QVERIFY(props.enabled_over && props.enabled_active);
    QCOMPARE(props.state_over.bg.color.color(), QColor(255, 255, 0));
    QCOMPARE(props.state_over.bg.img.ref(), QStringLiteral("over.png"));
    QCOMPARE(props.state_over.font_color.color(), QColor(0, 255, 0));
    QVERIFY(props.state_over.font_underline);
    QCOMPARE(props.state_active.bg.color.color(), QColor(0, 255, 255));
    QVERIFY(props.state_active.bg.img.ref().isEmpty());
    // The text style is underlined, but the active style is not, and the state's own setting
    // counts.
    QVERIFY(!props.state_active.font_underline);
    QVERIFY(props.state_active.personalized_text);
}

void TestLegacyButtons::plainButtonLabels_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");
    // Traced: &#233; becomes "é", &nbsp; becomes a space and the "<br w>" marker becomes a space,
    // which gives "Café bar 2".
    QTest::newRow("entities and markers") << "Caf&#233;&nbsp;bar<br w>2" << "Café bar 2";
    QTest::newRow("end marker kept") << "Stop<end>here" << "Stop<end>here";
    QTest::newRow("line feed") << "a\nb" << "a b";
    QTest::newRow("other entity") << "a&amp;b" << "a&amp;b";
}

void TestLegacyButtons::plainButtonLabels()
{
    QFETCH(QString, text);
    QFETCH(QString, label);
    WebCompButtonData plain;
    // Without a language and without a parent page there is one label, stored under the empty
    // language, hence the leading "=" in the expected text.
    addLabel(plain, QString(), text);
    auto current = converted<VrenkDataButton>(plain, 2.5);
    QVERIFY(current);
    QCOMPARE(labels(current.get()), QStringList{QLatin1Char('=') + label});
    QVERIFY(static_cast<VrenkLanguageDataButton *>(current->lang_datas.items().at(0))->toolip.isEmpty());
}

// The page has to be set before converting, because the conversion takes the languages from it.
// The site is declared before the record and therefore outlives it.
void TestLegacyButtons::plainButtonLanguages()
{
    BilingualPage site;
    WebCompButtonData plain;
    addLabel(plain, QStringLiteral("fr"), QStringLiteral("Bonjour"));
    addLabel(plain, QStringLiteral("en"), QStringLiteral("Hello"));
    addLabel(plain, QStringLiteral("fr"), QStringLiteral("Salut"));
    plain.setParentPage(&site.page);
    auto current = converted<VrenkDataButton>(plain, 2.5);
    QVERIFY(current);
    // The order is that of the old labels, not that of the site's "en", "fr" list: "fr" keeps its
    // first place but takes its last text.
    QCOMPARE(labels(current.get()), QStringList({QStringLiteral("fr=Salut"), QStringLiteral("en=Hello")}));
    // Without a multilingual page every language is the one label.
    plain.setParentPage(nullptr);
    current = converted<VrenkDataButton>(plain, 2.5);
    QCOMPARE(labels(current.get()), QStringList{QStringLiteral("=Salut")});
}

void TestLegacyButtons::decodeEntities_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decoded");
    QTest::newRow("amp kept") << "a&amp;b" << "a&amp;b";
    // The characters "&nbx" are dropped and reading goes on at "p".
    QTest::newRow("broken nbsp") << "&nbxp;A" << "p;A";
    QTest::newRow("nbsp") << "x&nbsp;y" << "x y";
    QTest::newRow("ampersand near the end") << "a&b" << "a&b";
    QTest::newRow("final reference") << "&#65" << "A";
    // A reference ends at the first character that is no digit. A semicolon is swallowed with it,
    // but another character such as "x" stays in the text.
    QTest::newRow("reference and character") << "&#65x&#66;" << "AxB";
    QTest::newRow("no digits") << "a&#;b" << "ab";
    // Hexadecimal references are not understood: "&#" without digits disappears and the "x" is
    // kept.
    QTest::newRow("no digits, other character") << "a&#xb" << "axb";
    QTest::newRow("control") << "a&#1;b" << "ab";
    QTest::newRow("tab kept") << "a&#9;b" << "a\tb";
    // 55296 is 0xD800, half of a surrogate pair, which is no character by itself.
    QTest::newRow("lone surrogate") << "a&#55296;b" << "ab";
    QTest::newRow("FFFF") << "a&#65535;b" << "ab";
    // 1114112 is 0x110000, one past the last code point. The next row makes sure that a number too
    // big for an integer is dropped too instead of wrapping round to some character.
    QTest::newRow("beyond Unicode") << "a&#1114112;b" << "ab";
    QTest::newRow("huge number") << "a&#99999999999999999999999;b" << "ab";
    // 128512 is 0x1F600, which lies above 0xFFFF and so needs two QChars.
    QTest::newRow("pair") << "&#128512;!" << QString::fromUtf8("\xF0\x9F\x98\x80!");
}

void TestLegacyButtons::decodeEntities()
{
    QFETCH(QString, text);
    QFETCH(QString, decoded);
    QCOMPARE(WebCompButtonData::decodeEntities(text), decoded);
}

void TestLegacyButtons::opacity_data()
{
    QTest::addColumn<int>("opacity");
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("readBack");
    QTest::newRow("100") << 100 << false << 100;
    QTest::newRow("40") << 40 << true << 40;
    // A value above 100 counts as full opacity: no element is written, and reading gives 100.
    QTest::newRow("150") << 150 << false << 100;
}

void TestLegacyButtons::opacity()
{
    QFETCH(int, opacity);
    QFETCH(bool, written);
    QFETCH(int, readBack);
    PlainButtonStyle style;
    style.setOpacity(opacity);
    const QString text = style.toString(QStringLiteral("style"));
    QCOMPARE(text.contains(QStringLiteral("opacity")), written);
    // A fresh style is read into, so a missing opacity element has to leave the default of 100.
    PlainButtonStyle read;
    QVERIFY(read.fromString(text, QStringLiteral("style")));
    QCOMPARE(read.opacity(), readBack);
}

void TestLegacyButtons::styleCss()
{
    PlainButtonStyle style;
    TextStyle text;
    text.setColor(VrenkColor(QColor(255, 0, 0)));
    text.setAlignment(Qt::AlignHCenter);
    style.setTextStyle(text);
    const QString align = text.textAlignCss();
    QCOMPARE(style.css(), text.toCss() + align + QStringLiteral("text-decoration:none;"));
    HyperlinkStyle disabled;
    disabled.setUnderlined(true);
    // A state that is not enabled changes nothing, even though its underline is set.
    QCOMPARE(style.cssForState(disabled), style.css());

    // Underlined with an invalid colour: the text's colour, no "none", the alignment last.
    HyperlinkStyle over;
    over.setEnabled(true);
    over.setUnderlined(true);
    over.setTextColor(VrenkColor());
    QVERIFY(!over.textColor().isValid());
    const QString overCss = style.cssForState(over);
    QVERIFY(!overCss.contains(QStringLiteral("text-decoration:none;")));
    QVERIFY(overCss.endsWith(align));
    QVERIFY(overCss.contains(QStringLiteral("#ff0000"), Qt::CaseInsensitive));

    HyperlinkStyle green;
    green.setEnabled(true);
    green.setTextColor(VrenkColor(QColor(0, 255, 0)));
    const QString greenCss = style.cssForState(green);
    // For a state the alignment follows the decoration, while css() above puts it before.
    QVERIFY(greenCss.endsWith(QStringLiteral("text-decoration:none;") + align));
    QVERIFY(greenCss.contains(QStringLiteral("#00ff00"), Qt::CaseInsensitive));

    text.setUnderline(true);
    style.setTextStyle(text);
    QVERIFY(!style.css().contains(QStringLiteral("text-decoration:none;")));
}

void TestLegacyButtons::labelText()
{
    LanguageDependantDataButton record;
    record.setText(QStringLiteral("One<br w>two<end>"));
    TextStyle text;
    // Here the "<br w>" marker vanishes without leaving a space, unlike in the conversion, which
    // puts one in.
    QCOMPARE(record.richText(text), QStringLiteral("<font STYLE=\"") + text.toCss() + QStringLiteral("\">Onetwo</font>"));
    QVERIFY(!record.hasNoEndMarker());
    record.setText(QString());
    QVERIFY(record.hasNoEndMarker());
    // This record is not empty even without text, and it reports a difference even against itself.
    QVERIFY(!record.isEmpty());
    QCOMPARE(record.differsFrom(&record), -1);
}

// The class with Q_OBJECT is declared in a source file, so the moc output has to be included here,
// after the class.
QV_TEST_MAIN(TestLegacyButtons)
#include "tst_LegacyButtons.moc"
