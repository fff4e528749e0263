/*
 * Draws the requested characters of an installed font with Qt and returns them to a stylesheet as
 * an XML document holding a SWF font record. The entry point at the end pops the XPath arguments,
 * importFontGlyphs fills a DefineFont2, and writeXml turns that into nodes. Characters and widths
 * sit in two arrays indexed by glyph, which the kerning step reads. Kerning measures the pairs
 * named by the font's tables, or the full square of pairs when those tables cannot answer.
 */
#include "swf/swft.h"

#include "swf/FontKerningTable.h"
#include "swf/ShapeBuilder.h"
#include "swf/codec/BitsNeeded.h"
#include "swf/codec/SwfMessages.h"
#include "swf/records/BasicRecords.h"
#include "swf/records/FontRecords.h"
#include "swf/records/GlyphList.h"
#include "swf/records/ShapeRecords.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainterPath>
#include <QRawFont>
#include <QUrl>

#include <libxml/xmlstring.h>
#include <libxslt/extensions.h>
#include <libxslt/transform.h>
#include <libxslt/variables.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace swf {

namespace {

// Converting a NaN or an out-of-range double to an integer is undefined in C++, hence the test and
// the clamp. So -3.7 gives -3, NaN gives 0 and 1e12 gives 2147483647.
int32_t truncated(double value)
{
    if (std::isnan(value))
        return 0;
    return int32_t(std::clamp(std::trunc(value), double(INT32_MIN), double(INT32_MAX)));
}

// The code points of a UTF-8 text; those beyond 16-bit font codes are left out.
std::vector<int32_t> codePoints(const char *utf8)
{
    std::vector<int32_t> codes;
    if (!utf8)
        return codes;
    const auto *p = reinterpret_cast<const unsigned char *>(utf8);
    const int count = xmlUTF8Strlen(p);
    for (int i = 0; i < count && *p; ++i) {
        // Works in both directions: the call reads how many bytes it may use and leaves how many
        // the character took, so it is reset on each turn. U+00E9 leaves 2.
        int length = 4;
        const int c = xmlGetUTF8Char(p, &length);
        if (c < 0)
            break;
        p += length;
        if (c > 0xFFFF) {
            printErr("WARNING: import-ttf: U+%X has no 16-bit font code, skipped\n", unsigned(c));
            continue;
        }
        codes.push_back(c);
    }
    return codes;
}

// Draws one glyph's outline into its shape, one subpath after the other.
void drawOutline(ShapeBuilder &builder, const QPainterPath &path)
{
    const int n = path.elementCount();
    int i = 0;
    while (i < n) {
        int end = i + 1;
        while (end < n && path.elementAt(end).type != QPainterPath::MoveToElement)
            ++end;
        for (int k = i; k < end; ++k) {
            const QPainterPath::Element e = path.elementAt(k);
            if (e.type == QPainterPath::MoveToElement && k == i) {
                // The factors 64 and -64 are the inverse of the 1/64 and -1/64 that
                // importFontGlyphs gives the builder, so changing one pair means changing the
                // other.
                builder.moveTo(64 * e.x, -64 * e.y);
            } else if (e.type == QPainterPath::LineToElement) {
                builder.lineTo(64 * e.x, -64 * e.y);
            } else if (e.type == QPainterPath::CurveToElement && k + 2 < end) {
                const QPainterPath::Element c2 = path.elementAt(k + 1);
                const QPainterPath::Element to = path.elementAt(k + 2);
                builder.cubicTo(64 * e.x, -64 * e.y, 64 * c2.x, -64 * c2.y, 64 * to.x, -64 * to.y);
                // A cubic takes three path elements: the CurveTo with the first control point,
                // then two data elements with the second control point and the end point. The data
                // elements are skipped here.
                k += 2;
            }
        }
        builder.finish();
        i = end;
    }
    builder.endShape();
}

// The pair's width applies the font's kerning, the single widths do not.
double pairKerning(const QFontMetricsF &metrics, QChar first, QChar second, double firstWidth, double secondWidth)
{
    // A pair measuring 1300 against single widths of 700 and 690 gives -90, which draws the two
    // glyphs together.
    return metrics.horizontalAdvance(QString(first) + second) - firstWidth - secondWidth;
}

// The kerning records, in the order of the first glyph, then the second. The font tag counts
// its pairs in 16 bits: a longer list could not be written at all.
class KerningList
{
public:
    KerningList(DefineFont2 &font, int32_t offset) : font(font), offset(offset) {}

    // False once the list is full.
    bool add(QChar first, QChar second, double value)
    {
        // A pair without kerning needs no record and succeeds even on a full list, so measuring
        // goes on until a pair needs a record that no longer fits.
        if (value == 0)
            return true;
        if (font.wideKerning().count() == mostPairs) {
            printErr("WARNING: import-ttf: more than %i kerning pairs, the others left out\n", mostPairs);
            return false;
        }
        auto *kerning = new WideKerning;
        kerning->setA(uint16_t(int(first.unicode()) + offset));
        kerning->setB(uint16_t(int(second.unicode()) + offset));
        // A negative adjustment is kept as its 16-bit two's complement: -90 becomes 65446.
        kerning->setAdjustment(uint16_t(truncated(value)));
        font.wideKerning().append(kerning);
        return true;
    }

private:
    static constexpr int mostPairs = 65535;
    DefineFont2 &font;
    int32_t offset;
};

// Measures every ordered pair: for a font kerned by tables not read here.
void kernEveryPair(KerningList &list, const QFontMetricsF &metrics, const std::vector<QChar> &chars,
                   const std::vector<double> &widths)
{
    // The cost grows with the square of the glyph count: 200 characters mean 40000 measurements.
    const size_t n = chars.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j)
            if (!list.add(chars[i], chars[j], pairKerning(metrics, chars[i], chars[j], widths[i], widths[j])))
                return;
}

// Whether a font that lists no pairs is kerned all the same, by tables of a kind not read
// here: some pair that kerned Latin fonts adjust then measures apart from its two glyphs.
bool kernsUnlisted(const QFontMetricsF &metrics, const QRawFont &raw)
{
    for (const char *pair : {"AV", "VA", "AT", "TA", "AW", "WA", "AY", "YA", "LT", "LV", "LY", "To", "Ta", "Te", "Yo",
                             "Va", "Wa", "P.", "F,", "r.", "y.", "av"}) {
        const QChar first = QLatin1Char(pair[0]), second = QLatin1Char(pair[1]);
        // A character the font lacks would be measured in a substitute font and say nothing about
        // this font's kerning.
        if (raw.supportsCharacter(first) && raw.supportsCharacter(second)
            && pairKerning(metrics, first, second, metrics.horizontalAdvance(first), metrics.horizontalAdvance(second))
                   != 0)
            return true;
    }
    return false;
}

// Measures only the pairs the font's own tables kern or join; shaping any other pair of its
// glyphs gives their two widths. False when the font kerns pairs its tables do not list.
bool kernListedPairs(KerningList &list, const QFont &qfont, const QFontMetricsF &metrics,
                     const std::vector<QChar> &chars, const std::vector<double> &widths)
{
    // Both returns of false come before the first add, so the caller can start kernEveryPair on a
    // list that is still empty.
    const QRawFont raw = QRawFont::fromFont(qfont);
    if (!raw.isValid())
        return false;
    const size_t n = chars.size();
    // Glyph 0 is a character the font lacks: another font draws it, this font's tables say nothing of it.
    std::vector<uint32_t> glyphOf(n, 0);
    // Several characters can share a glyph, so a glyph maps to all their indexes in chars. The
    // ordered map also makes the glyph list below ascending and free of duplicates.
    std::map<uint32_t, std::vector<int>> positions;
    for (size_t i = 0; i < n; ++i) {
        quint32 glyph = 0;
        int count = 1;
        if (!chars[i].isSurrogate() && raw.glyphIndexesForChars(&chars[i], 1, &glyph, &count) && count == 1)
            glyphOf[i] = glyph;
        if (glyphOf[i])
            positions[glyphOf[i]].push_back(int(i));
    }
    std::vector<uint32_t> glyphs;
    glyphs.reserve(positions.size());
    for (const auto &entry : positions)
        glyphs.push_back(entry.first);
    const FontKerningTable table(raw.fontTable("kern"), raw.fontTable("GPOS"), raw.fontTable("GSUB"),
                                 std::move(glyphs));
    if (!table.hasTables() && kernsUnlisted(metrics, raw))
        return false;

    std::map<uint32_t, std::vector<int>> seconds;
    for (size_t i = 0; i < n; ++i) {
        if (!glyphOf[i])
            continue;
        auto found = seconds.find(glyphOf[i]);
        if (found == seconds.end()) {
            std::vector<int> after;
            for (const uint32_t second : table.secondGlyphs(glyphOf[i])) {
                // at() throws for a glyph outside the map, so this relies on the table naming no
                // second glyph beyond those passed to it.
                const std::vector<int> &at = positions.at(second);
                after.insert(after.end(), at.begin(), at.end());
            }
            // The table answers by glyph, while the records follow the order of the characters,
            // hence the sort by index.
            std::sort(after.begin(), after.end());
            found = seconds.emplace(glyphOf[i], std::move(after)).first;
        }
        // A full list also ends with true: false would make the caller measure the pairs again
        // through kernEveryPair.
        for (const int j : found->second)
            if (!list.add(chars[i], chars[size_t(j)],
                          pairKerning(metrics, chars[i], chars[size_t(j)], widths[i], widths[size_t(j)])))
                return true;
    }
    return true;
}

// Fills the font record with the requested glyphs of an installed font.
void importFontGlyphs(DefineFont2 &font, const char *style, const char *name, const char *glyphs, SwftState *state,
                      int32_t offset)
{
    const bool bold = style && std::strchr(style, 'b');
    const bool italic = style && std::strchr(style, 'i');

    // The family is percent-decoded for Qt, so "My%20Font" asks for "My Font", while the record
    // and the state key below keep the name as passed.
    QFont qfont(name ? QUrl::fromPercentEncoding(QByteArray(name)) : QString());
    // At 1024 pixels to the em, one pixel in Qt's metrics equals one unit of the SWF font's em
    // square, so widths need no scaling.
    qfont.setPixelSize(1024);
    qfont.setWeight(bold ? QFont::Bold : QFont::Normal);
    qfont.setStyle(italic ? QFont::StyleItalic : QFont::StyleNormal);
    const QFontMetricsF metrics(qfont);

    std::vector<int32_t> codes = codePoints(glyphs);
    // Requested codes include the offset, and Qt is asked for the character without it. With
    // offset 61440, code 61505 draws character 65, and setMap later restores 61505.
    for (int32_t &c : codes)
        c -= offset;
    std::sort(codes.begin(), codes.end());
    // The glyph count is a 16-bit field; as the codes are sorted, a longer list loses its highest
    // ones. Duplicate codes are kept and get a glyph each.
    const int n = int(std::min<size_t>(codes.size(), 65535));

    font.glyphs().allocate(n);
    font.setGlyphCount(uint16_t(n));
    font.setHasLayout(true);
    font.setAscent(uint16_t(truncated(metrics.ascent())));
    font.setDescent(uint16_t(truncated(metrics.descent())));
    font.setLeading(uint16_t(truncated(metrics.leading())));
    font.setWideGlyphOffsets(true);
    font.setWideMap(true);
    if (italic)
        font.setItalic(true);
    if (bold)
        font.setBold(true);
    if (name)
        font.setName(name);

    std::vector<QChar> chars(static_cast<size_t>(n));
    std::vector<double> widths(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const QChar c(char16_t(codes[size_t(i)] & 0xFFFF));
        chars[size_t(i)] = c;
        widths[size_t(i)] = metrics.horizontalAdvance(c);
        auto *advance = new Short;
        advance->setValue(uint16_t(truncated(widths[size_t(i)])));
        font.advance().append(advance);
        font.glyphs().setMap(i, int(c.unicode()) + offset);

        ShapeBuilder builder(font.glyphs().getGlyph(i)->edges(), 1.0 / 64, -1.0 / 64, 0, 0);
        builder.fillStyle0 = 1;
        QPainterPath path;
        path.addText(0, 0, qfont, QString(c));
        drawOutline(builder, path);

        auto *bounds = new Rectangle;
        const int32_t left = truncated(builder.minX), top = truncated(builder.minY);
        const int32_t right = truncated(builder.maxX), bottom = truncated(builder.maxY);
        bounds->setLeft(left);
        bounds->setTop(top);
        bounds->setRight(right);
        bounds->setBottom(bottom);
        // A SWF rectangle stores one bit width for its four fields, so the widest value decides
        // it.
        bounds->setBits(maxBitsNeeded(true, {left, right, top, bottom}));
        font.bounds().append(bounds);
    }

    if (qfont.kerning()) {
        KerningList list(font, offset);
        if (!kernListedPairs(list, qfont, metrics, chars, widths))
            kernEveryPair(list, metrics, chars, widths);
    }

    if (state) {
        // The key takes at most 255 bytes of the name: "Sans" gives "Sans_ascent", and no name
        // gives "_ascent".
        const std::string key = std::string(name ? name : "").substr(0, 255) + "_ascent";
        state->innermost()[key] = truncated(metrics.ascent());
    }
}

} // namespace

void swftImportTtf(xmlXPathParserContextPtr ctxt, int nargs)
{
    if (nargs < 1 || nargs > 4)
        XP_ERROR(XPATH_INVALID_ARITY);
    double offset = 0;
    xmlChar *name = nullptr;
    xmlChar *glyphs = nullptr;
    // XPath arguments lie on a stack, so the last one is popped first. Those left out stay null or
    // zero.
    if (nargs >= 4)
        offset = xmlXPathPopNumber(ctxt);
    if (nargs >= 3)
        name = xmlXPathPopString(ctxt);
    if (nargs >= 2)
        glyphs = xmlXPathPopString(ctxt);
    xmlChar *import = xmlXPathPopString(ctxt);
    // XP_ERROR returns from the function, so the strings have to be freed before it. xmlFree
    // accepts the null of an argument left out.
    const auto release = [&] {
        xmlFree(name);
        xmlFree(glyphs);
        xmlFree(import);
    };
    if (ctxt->error != XPATH_EXPRESSION_OK) {
        release();
        return;
    }
    xsltTransformContextPtr transform = xsltXPathGetTransformContext(ctxt);
    // The font engine needs a graphical application; without one it would abort the program.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        xsltTransformError(transform, nullptr, nullptr, "swft:import-ttf() : fonts need a graphical application\n");
        release();
        XP_ERROR(XPATH_INVALID_CTXT);
    }
    const auto text = [](const xmlChar *s) -> const char * {
        return s && *s ? reinterpret_cast<const char *>(s) : nullptr;
    };

    SwfContext writing;
    writing.quiet = true;
    // Output stays quiet unless the stylesheet has a variable of this name whose string value is
    // not "true". The lookup returns an object that the caller must free.
    if (xmlXPathObjectPtr quiet = xmlXPathVariableLookup(ctxt->context, BAD_CAST "quiet")) {
        xmlChar *value = xmlXPathCastToString(quiet);
        writing.quiet = !value || xmlStrEqual(value, BAD_CAST "true");
        xmlFree(value);
        xmlXPathFreeObject(quiet);
    }

    xmlDocPtr doc = swftResultDocument(ctxt);
    if (!doc) {
        release();
        XP_ERROR(XPATH_MEMORY_ERROR);
    }
    xmlNodePtr root = xmlNewDocNode(doc, nullptr, BAD_CAST "ttf", nullptr);
    xmlAddChild(reinterpret_cast<xmlNodePtr>(doc), root);

    DefineFont2 font;
    const std::string style = utf8ToLatin1Copy(reinterpret_cast<const char *>(import));
    // Half the 32-bit range leaves room to subtract the offset from a 16-bit code and to add it
    // back without overflow. An argument that is not a number counts as 0.
    importFontGlyphs(font, style.c_str(), text(name), text(glyphs), swftState(ctxt),
                     int32_t(std::clamp(std::isnan(offset) ? 0.0 : std::trunc(offset), double(INT32_MIN) / 2,
                                        double(INT32_MAX) / 2)));
    font.writeXml(root, &writing);
    release();
    valuePush(ctxt, xmlXPathNewNodeSet(reinterpret_cast<xmlNodePtr>(doc)));
}

}
