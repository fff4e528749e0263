/*
 * Checks the text that the shop's products, design and definition script give to a generated site,
 * in the script form and in the Flash form. The helpers run one writer on a string stream, a
 * buffer or a GenerationContext without a project, and return what it wrote. A product holds its
 * prices and option counts, while its titles and option names come separately as
 * MarketItemLanguageData, passed in directly or, for the definition script, taken from the shop's
 * record for the language. Exact fragments are compared, since separators and line breaks belong
 * to the format.
 */
#include "generation/GenerationContext.h"
#include "shop/MarketItemLanguageData.h"
#include "util/WebText.h"
#include "shop/VrenkDataMarketPlace.h"
#include "shop/VrenkDataMarketPlaceItem.h"
#include "shop/VrenkLanguageDataMarketPlace.h"

#include <QBuffer>
#include <QTextStream>
#include <QtTest>

namespace {

QString jsObject(const VrenkDataMarketPlaceItem &item, const MarketItemLanguageData &texts = MarketItemLanguageData())
{
    GenerationContext context(nullptr, QStringLiteral("shop.wpml"));
    QString out;
    QTextStream stream(&out);
    item.writeJsObject(&context, stream, texts);
    // QTextStream buffers its output, so without the flush the string could still be empty when it
    // is returned.
    stream.flush();
    return out;
}

QStringList flashLines(const VrenkDataMarketPlaceItem &item, const MarketItemLanguageData &texts = MarketItemLanguageData())
{
    GenerationContext context(nullptr, QStringLiteral("shop.wpml"));
    item.writeFlashXml(&context, texts);
    QStringList lines = context.getDataText().split(QLatin1Char('\n'));
    // The text ends with a line break, so split leaves one empty entry at the end. Only that one
    // is dropped: empty lines inside the text matter to productFlashElement.
    lines.removeLast();
    return lines;
}

// Commas between members of the outermost object, not inside strings or calls.
int topLevelCommas(const QString &literal)
{
    // Depth 1 is the inside of the outer braces. In {a:new Rect(0,1),b:'x,y'} the parenthesis
    // raises the depth to 2, so the comma in the call is passed over, as is the quoted one, and
    // the result is 1. Each single quote flips the quoted state, so the literal must not contain
    // escaped quotes.
    int depth = 0;
    int commas = 0;
    bool quoted = false;
    for (const QChar c : literal) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == QLatin1Char('{') || c == QLatin1Char('(') || c == QLatin1Char('['))
            ++depth;
        else if (c == QLatin1Char('}') || c == QLatin1Char(')') || c == QLatin1Char(']'))
            --depth;
        else if (c == QLatin1Char(',') && depth == 1)
            ++commas;
    }
    return commas;
}

// Price and code follow the index, so the products can be told apart; the first has price 0 and
// code P0.
void addProducts(VrenkDataMarketPlace &shop, int count)
{
    for (int n = 0; n < count; ++n) {
        VrenkDataMarketPlaceItem item;
        item.price = n;
        item.code_product = QStringLiteral("P%1").arg(n);
        shop.market_items.items.append(item);
    }
}

QString designLiteral(const VrenkDataMarketPlace &shop)
{
    QString out;
    QTextStream stream(&out);
    shop.design.writeJavaScript(stream, &shop);
    stream.flush();
    return out;
}

// The shop is not const because building the script for a language without texts adds a record to
// it, as the last test shows.
QString definitionScript(VrenkDataMarketPlace &shop, const QString &language = QString())
{
    GenerationContext context(nullptr, QStringLiteral("shop.wpml"));
    context.setLanguages(language, language);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    shop.xml_definition.buildContent(&context, &buffer, &shop);
    return QString::fromUtf8(buffer.data());
}

} // namespace

// The shop's products, design and definition script as the generated site receives them.
class TestMarketOutput : public QObject
{
    Q_OBJECT

private slots:
    void productScript_data();
    void productScript();
    void productFlashElement();
    void optionsFilledInBothForms();
    void designLiteral();
    void designOddZonesAndColours();
    void designFlashValues();
    void cartLinkFontStaysInItsAttribute();
    void definitionScriptLayout_data();
    void definitionScriptLayout();
    void definitionScriptTextsPerLanguage();
};

void TestMarketOutput::productScript_data()
{
    QTest::addColumn<double>("price");
    QTest::addColumn<QStringList>("customPrices");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");

    // The commas on both sides are part of the expected text: they fix where the number ends, so
    // 0.0 or 0.00 would not pass for 0.
    QTest::newRow("zero price") << 0.0 << QStringList() << QString() << QStringLiteral(",price:0,");
    QTest::newRow("decimal price") << 12.5 << QStringList() << QString() << QStringLiteral(",price:12.5,");
    // Six significant digits would change a price that has more.
    QTest::newRow("seven digits") << 12345.67 << QStringList() << QString() << QStringLiteral(",price:12345.67,");
    QTest::newRow("million") << 1234567.0 << QStringList() << QString() << QStringLiteral(",price:1234567,");
    // The three numbers before the equals sign become the tab array, and the one after it the
    // price.
    QTest::newRow("custom price") << 1.0 << QStringList{QStringLiteral("0/1/-1=12.5")} << QString()
                                  << QStringLiteral(",custom_prices:[{tab:[0,1,-1],pr:12.5}],");
    // An underscore is read as a decimal point before the parts are split, so 0_1/2 becomes 0.1/2.
    // That is two parts where three are needed, and the entry is left out.
    QTest::newRow("underscore makes two parts") << 1.0 << QStringList{QStringLiteral("0_1/2=3")} << QString()
                                                << QStringLiteral(",custom_prices:[],");
    // The second entry has only two parts. It must vanish together with its comma, leaving the
    // array with a single element.
    QTest::newRow("malformed skipped without separator")
        << 1.0 << QStringList{QStringLiteral("0/1/2=5"), QStringLiteral("0/1=5")} << QString()
        << QStringLiteral(",custom_prices:[{tab:[0,1,2],pr:5}],");
    // The same underscore rule at work in a price: 12345_67 comes out as 12345.67, with all seven
    // digits.
    QTest::newRow("custom price decimals") << 1.0 << QStringList{QStringLiteral("1/-1/-1=12345_67")} << QString()
                                           << QStringLiteral("pr:12345.67}");
    QTest::newRow("plain code") << 1.0 << QStringList() << QStringLiteral("AB-12")
                                << QStringLiteral(",code_product:'AB-12'}\n");
    // A quote or a closing script tag from a page file kept the whole shop from loading.
    QTest::newRow("code that ends strings") << 1.0 << QStringList() << QStringLiteral("a'b</script>\\\r\n")
                                            << QStringLiteral(",code_product:'a\\'b<\\/script>\\\\\\r\\n'}\n");
}

void TestMarketOutput::productScript()
{
    QFETCH(double, price);
    QFETCH(QStringList, customPrices);
    QFETCH(QString, code);
    QFETCH(QString, expected);
    VrenkDataMarketPlaceItem item;
    item.price = price;
    item.option_custom_prices = customPrices;
    item.code_product = code;
    const QString js = jsObject(item);
    QVERIFY2(js.contains(expected), qPrintable(js));
    QVERIFY(js.startsWith(QLatin1String("{title:'',sub_title:'',description:'',price:")));
    QVERIFY(js.endsWith(QLatin1String("'}\n")));
    // The only raw line break is the one that ends the product. The CR and LF inside the code of
    // the last row must appear as escapes, or the string literal would be broken across lines.
    QCOMPARE(js.count(QLatin1Char('\n')), 1);
}

void TestMarketOutput::productFlashElement()
{
    VrenkDataMarketPlaceItem item;
    item.price = 12345.67;
    item.weight = 0.5;
    item.item_unavailable = true;
    item.nb_option_1_vals = 2;
    item.option_custom_prices = {QStringLiteral("0/1/2=5"), QStringLiteral("0_1/2=3")};
    item.code_product = QStringLiteral("a&b");
    MarketItemLanguageData texts;
    texts.title = QStringLiteral("Shirt");
    texts.options_1_title = QStringLiteral("Size");
    texts.options_1 = {QStringLiteral("S,M"), QStringLiteral("L")};
    // The order of the lines is part of the format. Values of an option are joined by commas, so
    // the comma inside "S,M" turns into an underscore. Custom prices are joined by bars with the
    // underscore turned into a point, and the two-part entry, which the script form drops, stays
    // in here.
    const QStringList expected{
        QStringLiteral("<object class='VrenkDataMarketPlaceItem'>"),
        QStringLiteral("<title v=\"Shirt\"/>"),
        QStringLiteral("<sub_title v=\"\"/>"),
        QStringLiteral("<description v=\"\"/>"),
        QStringLiteral("<price v=\"12345.67\"/>"),
        QStringLiteral("<item_unavailable v=\"1\"/>"),
        QStringLiteral("<weight v=\"0.5\"/>"),
        QString(), // no link
        QStringLiteral("<img_thumb v=\"\"/>"),
        QStringLiteral("<img_big v=\"\"/>"),
        QStringLiteral("<option_1_nb_vals v=\"2\"/>"),
        QStringLiteral("<option_1_title v=\"Size\"/>"),
        QStringLiteral("<option_1_vals v=\"S_M,L\"/>"),
        QStringLiteral("<option_custom_prices v=\"0/1/2=5|0.1/2=3\"/>"),
        QStringLiteral("<code_product v=\"a&#38;b\"/>"),
        QStringLiteral("</object>")};
    const QStringList lines = flashLines(item, texts);
    QCOMPARE(lines, expected);

    // The script form keeps the comma and says the product is unavailable and has no link.
    const QString js = jsObject(item, texts);
    QVERIFY2(js.contains(QLatin1String(",unavail:true,weight:0.5,")), qPrintable(js));
    QVERIFY(js.contains(QLatin1String(",more_info:false,")));
    // Only option 1 has a count above 0. The other two are written as false, so that the array
    // still has three places and the index keeps its meaning.
    QVERIFY2(js.contains(QLatin1String("options:[false,{nb_vals:2,title:'Size',vals:['S,M','L']},false]")), qPrintable(js));
}

void TestMarketOutput::optionsFilledInBothForms()
{
    QString out;
    QTextStream stream(&out);
    // The bars separate three calls. A count of 0 gives false whatever title and values are
    // passed, and a single empty value gives an empty vals array.
    VrenkDataMarketPlaceItem::writeOptionJs(stream, 2, QStringLiteral("Size"), {QStringLiteral("S"), QStringLiteral("M")});
    stream << '|';
    VrenkDataMarketPlaceItem::writeOptionJs(stream, 0, QStringLiteral("Unused"), {QStringLiteral("S")});
    stream << '|';
    VrenkDataMarketPlaceItem::writeOptionJs(stream, 1, QString(), {QString()});
    stream.flush();
    QCOMPARE(out, QStringLiteral("{nb_vals:2,title:'Size',vals:['S','M']}|false|{nb_vals:1,title:'',vals:[]}"));

    VrenkDataMarketPlaceItem item;
    // Three values are declared but only one has a text. The gaps are filled with "Option" and the
    // position counted from 0, so A at position 0 is followed by Option 1 and Option 2. Both forms
    // must fill them alike.
    item.nb_option_0_vals = item.nb_option_1_vals = item.nb_option_2_vals = 3;
    MarketItemLanguageData texts;
    texts.options_0 = texts.options_1 = texts.options_2 = {QStringLiteral("A")};
    const QString js = jsObject(item, texts);
    QCOMPARE(js.count(QLatin1String("vals:['A','Option 1','Option 2']")), 3);
    const QStringList lines = flashLines(item, texts);
    for (int option = 0; option < 3; ++option)
        QVERIFY(lines.contains(QStringLiteral("<option_%1_vals v=\"A,Option 1,Option 2\"/>").arg(option)));

    const QString plain = jsObject(VrenkDataMarketPlaceItem());
    QVERIFY(plain.contains(QLatin1String(",options:[false,false,false],")));
    // The Flash form leaves out the elements of an option with no values, where the script form
    // writes false.
    QVERIFY(!flashLines(VrenkDataMarketPlaceItem()).join(QString()).contains(QLatin1String("option_0")));
}

void TestMarketOutput::designLiteral()
{
    VrenkDataMarketPlace shop;
    shop.background.border_size = 0;
    addProducts(shop, 5);
    // The leading colons are needed: inside this class the test slot of the same name hides the
    // free helper.
    const QString literal = ::designLiteral(shop);
    QVERIFY2(literal.startsWith(QLatin1String("{r_client:new Rect(")), qPrintable(literal));
    // The inner rectangle is the outer one drawn in by 1 on every side: 190 - 2 = 188 wide and 110
    // - 2 = 108 high, starting at 1,1.
    QVERIFY(literal.contains(QLatin1String(",r_prod:new Rect(0,0,190,110),r_prod_inner:new Rect(1,1,188,108),")));
    QVERIFY(literal.contains(QLatin1String(",prod_global_corner:0,")));
    QVERIFY(literal.contains(QLatin1String(",prod_global_border_col:'#333333',prod_global_separator_col:'#333333',")));
    QVERIFY(literal.contains(QLatin1String(",prod_desc_font_family:'Arial',")));
    QVERIFY(literal.endsWith(QLatin1String(",img_has_shadow:true,crop_thumb:false}")));
    // The only spaces allowed are those after "new"; once they are removed, none may remain.
    QVERIFY(!QString(literal).remove(QLatin1String("new ")).contains(QLatin1Char(' ')));
    QVERIFY(!literal.contains(QLatin1Char('\n')));
    // 32 commas separate 33 members. designFlashValues finds 32 entries, because crop_thumb is
    // missing from the Flash form.
    QCOMPARE(topLevelCommas(literal), 32);
    // Each writer computes the layout afresh.
    QCOMPARE(::designLiteral(shop), literal);
}

void TestMarketOutput::designOddZonesAndColours()
{
    VrenkDataMarketPlace shop;
    addProducts(shop, 2);
    shop.design.layout_product_index = 3; // description only
    shop.design.prod_img_margin = 2;
    shop.design.desc_font_family = QStringLiteral("Times New Roman");
    shop.design.prod_desc_gradiend_bg.has_gradient = false;
    shop.design.prod_desc_gradiend_bg.col1 = VrenkColor(QColor(QStringLiteral("#123456")));
    shop.design.prod_global_col_border = VrenkColor(2, 17, 100);
    const QString literal = ::designLiteral(shop);
    // With no room given to the image, its zone has size 0, and the margin of 2 is still taken off
    // both sides: 0 - 4 = -4. The negative size is written out unchanged in both forms.
    QVERIFY2(literal.contains(QLatin1String(",lay_rect_img:new Rect(2,2,-4,-4),")), qPrintable(literal));
    QVERIFY(literal.contains(QLatin1String(",prod_desc_font_family:'Times%20New%20Roman',")));
    QVERIFY(literal.contains(QLatin1String(",prod_desc_gradient:'#123456',")));
    // The script receives the border colour already resolved to a CSS value. The Flash form
    // checked below keeps a reference beginning with @2 instead.
    const QString resolved = QLatin1String(",prod_global_border_col:'")
                             + cssColor(shop.design.prod_global_col_border.color()) + QLatin1String("',");
    QVERIFY2(literal.contains(resolved), qPrintable(literal));

    GenerationContext context(nullptr, QStringLiteral("shop.wpml"));
    shop.design.writeFlashVersion(&context, &shop);
    const QString data = context.getDataText();
    QVERIFY(data.contains(QLatin1String("<prod_global_border_col v=\"@2")));
    QVERIFY(data.contains(QLatin1String("<prod_desc_font_family v=\"Times%20New%20Roman\"/>")));
    QVERIFY(data.contains(QLatin1String("<lay_rect_img class='DvRectangle'>\n<x v=\"2\"/>\n<y v=\"2\"/>\n<lx v=\"-4\"/>\n"
                                        "<ly v=\"-4\"/>\n</lay_rect_img>\n")));
    // The switched-off gradient still goes whole to the Flash version.
    QVERIFY(data.contains(QLatin1String("<prod_desc_gradient class='DvGradient'>")));
}

void TestMarketOutput::designFlashValues()
{
    VrenkDataMarketPlace shop;
    addProducts(shop, 5);
    GenerationContext context(nullptr, QStringLiteral("shop.wpml"));
    shop.design.writeFlashVersion(&context, &shop);
    // Entries are the lines outside the nested records.
    QStringList keys;
    // A line with a class attribute opens a nested record and a line starting with a closing tag
    // ends it, so only names met at depth 0 are collected. The depth rises after the name is
    // taken, which counts a record itself once and its inner lines not at all.
    int depth = 0;
    for (const QString &line : context.getDataText().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1String("</"))) {
            --depth;
            continue;
        }
        // The name runs from after the bracket to the first space, slash or closing bracket. For
        // img_has_shadow that character is at index 15, and 15 - 1 gives the 14 letters of the
        // name.
        if (depth == 0)
            keys << line.mid(1, line.indexOf(QRegularExpression(QStringLiteral("[ />]"))) - 1);
        if (line.contains(QLatin1String(" class='")))
            ++depth;
    }
    QCOMPARE(keys.size(), 32);
    QCOMPARE(keys.first(), QStringLiteral("lay_rect_client"));
    QCOMPARE(keys.last(), QStringLiteral("img_has_shadow"));
    QVERIFY(!keys.contains(QStringLiteral("crop_thumb")));

    GenerationContext disabled(nullptr, QStringLiteral("shop.wpml"));
    // With output switched off, the design must leave nothing at all in the context's data text.
    disabled.setOutputEnabled(false);
    shop.design.writeFlashVersion(&disabled, &shop);
    QVERIFY(disabled.getDataText().isEmpty());
}

void TestMarketOutput::cartLinkFontStaysInItsAttribute()
{
    VrenkDataMarketPlace shop;
    shop.unid = QStringLiteral("abc");
    // The style sits in an attribute delimited by single quotes, so a quote in the font name would
    // end it. Quotes, semicolon, angle brackets and braces are dropped, and the colon stays.
    // "Bold" moves into font-weight, and the remaining name is written twice, the second time
    // without its spaces.
    shop.design.desc_font_family = QStringLiteral("Trebuchet MS Bold';x:\"y<z>{}");
    GenerationContext context(nullptr, QStringLiteral("shop.wpml"));
    context.setContentLanguage(QStringLiteral("en"));
    shop.writeHtmlVersion(&context, 1);
    const QString html = context.getHtmlVersionText();
    QVERIFY2(html.contains(QLatin1String("font-weight:bold;font-family:Trebuchet MSx:yz,TrebuchetMSx:yz;'>My card (%) article(s)</a>")),
             qPrintable(html));
}

void TestMarketOutput::definitionScriptLayout_data()
{
    QTest::addColumn<int>("products");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("folderLine");

    // The line count is three opening lines, one per product, and a closing line that holds the
    // design: 3 + 2 + 1 = 6. The folder's trailing slash is not written.
    QTest::newRow("two products") << 2 << QStringLiteral("vrenk_market_shop_abc/") << 6
                                  << QStringLiteral("folder:'vrenk_market_shop_abc',");
    QTest::newRow("no products") << 0 << QStringLiteral("vrenk_market_shop_abc/") << 4
                                 << QStringLiteral("folder:'vrenk_market_shop_abc',");
    QTest::newRow("no folder") << 1 << QString() << 5 << QStringLiteral("folder:'',");
}

void TestMarketOutput::definitionScriptLayout()
{
    QFETCH(int, products);
    QFETCH(QString, folder);
    QFETCH(int, lines);
    QFETCH(QString, folderLine);
    VrenkDataMarketPlace shop;
    shop.unid = QStringLiteral("abc");
    shop.xml_definition.setFolder(folder);
    addProducts(shop, products);
    const QString script = definitionScript(shop);
    const QStringList split = script.split(QLatin1Char('\n'));
    QCOMPARE(split.size(), lines);
    QCOMPARE(split.at(0), QStringLiteral("kx_global_market.markets[\"kx-id-abc\"].info = {critical_id_modif:'',"));
    QCOMPARE(split.at(1), folderLine);
    QCOMPARE(split.at(2), QStringLiteral("products:["));
    // The separator stands in front of every product except the first, so the array has no
    // trailing comma however many products there are.
    for (int n = 0; n < products; ++n)
        QCOMPARE(split.at(3 + n).startsWith(QLatin1String(n == 0 ? "{title:" : ",{title:")), true);
    QVERIFY(split.last().startsWith(QLatin1String("],design:{r_client:")));
    QVERIFY(script.endsWith(QLatin1String("crop_thumb:false}}")));
}

void TestMarketOutput::definitionScriptTextsPerLanguage()
{
    VrenkDataMarketPlace shop;
    shop.unid = QStringLiteral("abc");
    // Gives the shop an identifier to be written; in the layout test, where this is not called,
    // the same field comes out empty.
    shop.renewCriticalIdModif();
    addProducts(shop, 3);
    // Asking for a language creates its record when there is none, so the texts appended through
    // this pointer are the ones the script finds for "fr".
    VrenkLanguageDataMarketPlace *french = shop.languageData(QStringLiteral("fr"));
    for (const char *title : {"Chemise", "Jupe <courte>"}) {
        MarketItemLanguageData texts;
        texts.title = QString::fromUtf8(title);
        french->items.append(texts);
    }
    const QString script = definitionScript(shop, QStringLiteral("fr"));
    QVERIFY(script.contains(QLatin1String("critical_id_modif:'") + shop.criticalIdModif() + QLatin1String("',\n")));
    const QStringList split = script.split(QLatin1Char('\n'));
    QVERIFY(split.at(3).startsWith(QLatin1String("{title:'Chemise',")));
    // Angle brackets in a title reach the script as numeric character references, not as markup.
    QVERIFY2(split.at(4).startsWith(QLatin1String(",{title:'Jupe &#60;courte&#62;',")), qPrintable(split.at(4)));
    // A product beyond the language's texts is written with empty ones.
    QVERIFY(split.at(5).startsWith(QLatin1String(",{title:'',sub_title:'',description:'',")));

    // A language without texts gets its record.
    const int records = shop.lang_datas.count();
    definitionScript(shop, QStringLiteral("en"));
    QCOMPARE(shop.lang_datas.count(), records + 1);
    // Passing false looks the record up without creating it, so the check cannot satisfy itself.
    QVERIFY(shop.languageData(QStringLiteral("en"), false));
}

QV_TEST_MAIN(TestMarketOutput)
#include "tst_MarketOutput.moc"
