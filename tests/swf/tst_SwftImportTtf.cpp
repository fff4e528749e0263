/*
 * Checks the font record that swft:import-ttf builds against what Qt itself measures and draws for
 * the same font. Import runs one call through a probe stylesheet; the slots then read glyph codes,
 * advances, outlines, bounds and kerning from the DefineFont2 element and compare them with values
 * from QFontMetricsF and QPainterPath. FontVariant registers altered copies of an installed font,
 * to show which kerning tables the import relies on. The expectations hold only with the DejaVu
 * fonts installed and with glyphs listed in code order, the order in which the import writes them.
 */
#include "MessageCapture.h"
#include "generation/FontLibraryBuilder.h"
#include "TransformFixture.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QRawFont>
#include <QtEndian>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// The font record import-ttf returns for the given arguments, plus what map-id
// then says of an extra name.
class Import : public Transformed
{
public:
    // The arguments go into a double-quoted attribute as they are, so strings with special
    // characters have to pass through xpathString() first. The map-id call stands after the import
    // and therefore sees the names the import has set.
    explicit Import(const QByteArray &arguments, const QByteArray &mapped = "-")
        : Transformed(probeStylesheet("<xsl:copy-of select=\"swft:import-ttf(" + arguments + ")/ttf/DefineFont2\"/>"
                                      "<m><xsl:value-of select=\"swft:map-id('" + mapped + "')\"/></m>"),
                      QStringLiteral("<m/>"), dir.filePath(QStringLiteral("o.swf")))
    {
    }
    QString font(const QString &expression) const { return text(expression, QStringLiteral("/r/DefineFont2")); }

private:
    // Static because the base class constructor already needs the path, and an ordinary member
    // would not be constructed by then. All imports write to the same file in it.
    static QTemporaryDir dir;
};
QTemporaryDir Import::dir;

// The imported numbers are compared directly with metrics at 1024 pixels, without scaling, so this
// size must agree with the one the import measures at.
QFont dejaVu(const QString &family = QStringLiteral("DejaVu Sans"), bool bold = false, bool italic = false)
{
    QFont font(family);
    font.setPixelSize(1024);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setStyle(italic ? QFont::StyleItalic : QFont::StyleNormal);
    return font;
}

// Cuts each advance toward zero and joins them with blanks, the form in which list() returns the
// imported ones. The characters have to be given in code order to line up with the record.
QString advances(const QFont &font, const QString &chars)
{
    const QFontMetricsF metrics(font);
    QStringList out;
    for (const QChar c : chars)
        out << QString::number(int(std::trunc(metrics.horizontalAdvance(c))));
    return out.join(QLatin1Char(' '));
}

// A missing attribute reads as 0, and xmlFree takes the null that then comes back, so callers can
// sum coordinates without checking.
int attr(xmlNodePtr node, const char *name)
{
    xmlChar *value = xmlGetProp(node, BAD_CAST name);
    const int result = value ? atoi(reinterpret_cast<const char *>(value)) : 0;
    xmlFree(value);
    return result;
}

// Every ordered pair of the given characters (in code order) that shaping makes wider or
// narrower than its two glyphs, as "first-second:adjustment", up to the count a font tag holds.
QStringList shapedKerning(const QFont &font, const QString &sorted, int offset = 0, int most = 65535)
{
    const QFontMetricsF metrics(font);
    QStringList pairs;
    for (const QChar a : sorted)
        for (const QChar b : sorted) {
            // What remains after taking both single advances from the advance of the shaped pair:
            // negative when the pair is drawn closer together, and also nonzero when the two
            // letters join into another form.
            const double k = metrics.horizontalAdvance(QString(a) + b) - metrics.horizontalAdvance(a)
                             - metrics.horizontalAdvance(b);
            if (k == 0)
                continue;
            // Tested before adding, so the list stops at exactly the given number of pairs.
            if (pairs.size() == most)
                return pairs;
            // The adjustment is cut toward zero and written as an unsigned 16-bit number: -150.5
            // becomes -150 and then 65386. A difference below one unit is still listed, with
            // adjustment 0.
            pairs << QStringLiteral("%1-%2:%3").arg(a.unicode() + offset).arg(b.unicode() + offset)
                         .arg(quint16(qint16(std::trunc(k))));
        }
    return pairs;
}

// Any text as an XPath string inside the stylesheet's double-quoted attribute: XPath strings
// have no escapes, so apostrophes are joined in from double-quoted strings.
QByteArray xpathString(const QString &text)
{
    QStringList parts;
    for (QString part : text.split(QLatin1Char('\''))) {
        // The ampersand goes first; replaced later, it would also hit the entities just written
        // for the other characters.
        part.replace(QLatin1Char('&'), QLatin1String("&amp;")).replace(QLatin1Char('<'), QLatin1String("&lt;"));
        parts << QLatin1Char('\'') + part.replace(QLatin1Char('"'), QLatin1String("&quot;")) + QLatin1Char('\'');
    }
    // concat() needs at least two arguments, so text without an apostrophe stays a plain string.
    // With one, a'b becomes concat('a', &quot;'&quot;, 'b').
    if (parts.size() == 1)
        return parts.first().toUtf8();
    return QStringLiteral("concat(%1)").arg(parts.join(QStringLiteral(", &quot;'&quot;, "))).toUtf8();
}

// Returns one value per kerning pair in document order, so that the lists for a, b and adjustment
// line up by index.
QStringList attributes(const Transformed &t, const char *name)
{
    return t.list(QStringLiteral("/r/DefineFont2/wideKerning/WideKerning/@") + QLatin1String(name))
        .split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QStringList importedKerning(const Transformed &t)
{
    const QStringList a = attributes(t, "a"), b = attributes(t, "b"), k = attributes(t, "adjustment");
    QStringList pairs;
    // Stops at the shortest list; should an attribute be missing, the result has fewer pairs and
    // the comparison fails instead of reading past an end.
    for (int i = 0; i < a.size() && i < b.size() && i < k.size(); ++i)
        pairs << QStringLiteral("%1-%2:%3").arg(a[i], b[i], k[i]);
    return pairs;
}

// The shipped font under a family of its own, for as long as it lives, with some tables renamed
// out of sight and some replaced.
class FontVariant
{
public:
    // Has to be as long as the name it replaces. The name table is patched in place, and another
    // length would shift the tables behind it away from their recorded offsets.
    static constexpr const char *family = "DejaVu Sanz";

    // Works on the bytes of the file: a table is hidden by changing its tag in the directory,
    // replaced by pointing its entry at new data, and the name table is rewritten for the new
    // family. If the file cannot be opened, id stays -1 and ok() reports it.
    FontVariant(const QList<QByteArray> &hidden, const QHash<QByteArray, QByteArray> &replaced)
    {
        QFile file(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
        if (!file.open(QIODevice::ReadOnly))
            return;
        QByteArray data = file.readAll();
        // A TrueType file starts with a 12-byte header that holds the table count at byte 4. The
        // 16-byte directory entries follow, each with tag, checksum, offset and length.
        const int tables = qFromBigEndian<quint16>(data.constData() + 4);
        for (int i = 0; i < tables; ++i) {
            const int entry = 12 + 16 * i;
            const QByteArray tag = data.mid(entry, 4);
            if (hidden.contains(tag)) {
                // The last letter one lower keeps the directory in tag order.
                data[entry + 3] = char(data[entry + 3] - 1);
            } else if (replaced.contains(tag)) {
                // Tables start on four-byte boundaries, so the file is padded before a new one is
                // added at its end.
                while (data.size() % 4)
                    data.append('\0');
                // The offset is the size before appending, so it has to be written first. The old
                // table stays in the file, with no entry pointing to it.
                qToBigEndian<quint32>(quint32(data.size()), data.data() + entry + 8);
                qToBigEndian<quint32>(quint32(replaced[tag].size()), data.data() + entry + 12);
                data.append(replaced[tag]);
            } else if (tag == "name") {
                const int at = int(qFromBigEndian<quint32>(data.constData() + entry + 8));
                const int length = int(qFromBigEndian<quint32>(data.constData() + entry + 12));
                QByteArray names = data.mid(at, length);
                // The name table stores strings in one-byte and in two-byte encodings, so the
                // family is replaced in both forms, here and through wide() below.
                names.replace(QByteArray("DejaVu Sans"), QByteArray(family));
                // Puts a zero byte before each character, which is big-endian UTF-16 for ASCII
                // text.
                const auto wide = [](const QByteArray &text) {
                    QByteArray out;
                    for (const char c : text)
                        out.append('\0').append(c);
                    return out;
                };
                names.replace(wide("DejaVu Sans"), wide(family));
                data.replace(at, length, names);
            }
        }
        // Gives -1 when Qt cannot load the data, the same value id has when nothing was
        // registered.
        id = QFontDatabase::addApplicationFontFromData(data);
    }
    // Unregisters the font, so that the next variant, which uses the same family name, does not
    // compete with this one.
    ~FontVariant()
    {
        if (id >= 0)
            QFontDatabase::removeApplicationFont(id);
    }

    // Qt silently substitutes another font for a family it cannot find. QFontInfo names the font
    // really used, so this also catches a variant that loaded under a different name.
    bool ok() const { return id >= 0 && QFontInfo(dejaVu(QLatin1String(family))).family() == QLatin1String(family); }

private:
    int id = -1;
};

// The letters and signs of Basic Latin, Latin-1 and Latin Extended-A.
QString latinGlyphs()
{
    QString text;
    // The loop leaves the text in code order, as shapedKerning() needs it. The filter drops
    // control characters, the soft hyphen and the no-break space.
    for (char16_t c = 0x21; c < 0x180; ++c)
        if (QChar(c).isPrint() && !QChar(c).isSpace())
            text += QChar(c);
    return text;
}

bool named(xmlNodePtr node, const char *name)
{
    return node->type == XML_ELEMENT_NODE && xmlStrEqual(node->name, BAD_CAST name);
}

} // namespace

// Each check compares an import with measurements taken in the same process, except
// libraryBytesUnchanged(), which compares with a stored file.
class TestSwftImportTtf : public QObject
{
    Q_OBJECT

private slots:
    // Without the font, Qt would pick a substitute and the comparisons would run against that. A
    // failure here makes Qt Test skip the other slots.
    void initTestCase() { QVERIFY(QFontInfo(dejaVu()).family() == QLatin1String("DejaVu Sans")); }

    void glyphsInCodeOrder_data()
    {
        // glyphs is the UTF-8 text handed to the import, codes the expected map values, and chars
        // the same characters in the order in which their advances are measured.
        QTest::addColumn<QByteArray>("glyphs");
        QTest::addColumn<QString>("codes");
        QTest::addColumn<QString>("chars");
        QTest::newRow("sorted") << QByteArray("ba") << "97 98" << "ab";
        QTest::newRow("duplicates kept") << QByteArray("aa") << "97 97" << "aa";
        QTest::newRow("beyond Latin-1") << QByteArray("\xe2\x82\xac" "z\xc3\xa9") << "122 233 8364"
                                        << QString::fromUtf8("z\xc3\xa9\xe2\x82\xac");
        // U+1F600 needs two UTF-16 units and has no single 16-bit code, so the import leaves it
        // out and keeps the a.
        QTest::newRow("beyond 16 bits skipped") << QByteArray("a\xf0\x9f\x98\x80") << "97" << "a";
    }

    void glyphsInCodeOrder()
    {
        QFETCH(QByteArray, glyphs);
        QFETCH(QString, codes);
        QFETCH(QString, chars);
        MessageCapture capture;
        Import t("'', '" + glyphs + "', 'DejaVu%20Sans', 0");
        QVERIFY2(t.ok(), capture.errText().constData());
        QCOMPARE(t.list(QStringLiteral("/r/DefineFont2/glyphs/Glyph/@map")), codes);
        QCOMPARE(t.list(QStringLiteral("/r/DefineFont2/advance/Short/@value")), advances(dejaVu(), chars));
        QCOMPARE(t.font(QStringLiteral("count(bounds/Rectangle)")), QString::number(chars.size()));
        // The skipped character has to be named in the messages, and must not be named when the
        // input does not hold it.
        QCOMPARE(capture.errText().contains("U+1F600"), glyphs.contains("\xf0\x9f\x98\x80"));
    }

    // Follows each glyph's edges through the result tree and checks three things: that every
    // subpath returns to its start, that its points lie within the written bounds, and that these
    // bounds agree with the path Qt draws for the same character.
    void outlinesCloseAndMatchTheToolkitsPath()
    {
        const QString chars = QString::fromUtf8("ag@%\xc3\xa9Q8");
        Import t("'', '" + chars.toUtf8() + "', 'DejaVu%20Sans'");
        QVERIFY(t.ok());
        const QFont font = dejaVu();
        QString sorted = chars;
        std::sort(sorted.begin(), sorted.end());
        xmlNodePtr def = xmlDocGetRootElement(t.doc)->children;
        QVERIFY(named(def, "DefineFont2"));
        xmlNodePtr glyphs = def->children;
        // The bounds are the second sibling after the glyphs, with one element between them. The
        // names checked next guard this walk against a changed order.
        xmlNodePtr bounds = glyphs->next->next;
        QVERIFY(named(glyphs, "glyphs") && named(bounds, "bounds"));
        xmlNodePtr glyph = glyphs->children;
        xmlNodePtr rect = bounds->children;
        for (const QChar c : sorted) {
            QVERIFY(named(glyph, "Glyph") && named(rect, "Rectangle"));
            int x = 0, y = 0, sumX = 0, sumY = 0, subpaths = 0;
            int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
            // Takes in the end points of edges but not the control points of curves, so the box
            // found can be smaller than the true outline but should not exceed it.
            const auto include = [&] {
                minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
            };
            // The edge records lie three levels below the Glyph element.
            for (xmlNodePtr e = glyph->children->children->children; e; e = e->next) {
                // A ShapeSetup with an x starts a new subpath at an absolute position. The steps
                // of the one before must add up to zero by then; for the first subpath the sums
                // are zero anyway.
                if (named(e, "ShapeSetup") && xmlHasProp(e, BAD_CAST "x")) {
                    QCOMPARE(std::make_pair(sumX, sumY), std::make_pair(0, 0));
                    QCOMPARE(attr(e, "fillStyle0"), 1);
                    x = attr(e, "x"), y = attr(e, "y"), sumX = sumY = 0;
                    ++subpaths;
                } else if (named(e, "LineTo")) {
                    x += attr(e, "x"), y += attr(e, "y"), sumX += attr(e, "x"), sumY += attr(e, "y");
                } else if (named(e, "CurveTo")) {
                    // A curve has two relative steps, from the start to the control point and from
                    // there to the end, so their sum is the movement of the pen.
                    const int dx = attr(e, "x1") + attr(e, "x2"), dy = attr(e, "y1") + attr(e, "y2");
                    x += dx, y += dy, sumX += dx, sumY += dy;
                } else {
                    // Other records, such as a ShapeSetup without a position, do not move the pen.
                    continue;
                }
                include();
            }
            // No further ShapeSetup follows the last subpath, so its closing is checked here.
            QCOMPARE(std::make_pair(sumX, sumY), std::make_pair(0, 0));
            QVERIFY(subpaths > 0);
            QPainterPath path;
            // The text stands on the baseline at the origin with y growing downward, so parts
            // above the baseline have negative y, as in the imported bounds.
            path.addText(0, 0, font, QString(c));
            const QRectF expected = path.boundingRect();
            // Outline points are whole units (within one of the exact point) and the
            // bounds are truncated toward zero: two units at most from the exact outline.
            QVERIFY2(std::abs(attr(rect, "left") - expected.left()) <= 2 && std::abs(attr(rect, "top") - expected.top()) <= 2
                         && std::abs(attr(rect, "right") - expected.right()) <= 2
                         && std::abs(attr(rect, "bottom") - expected.bottom()) <= 2,
                     qPrintable(QStringLiteral("%1: %6 %7 %8 %9 / %2 %3 %4 %5").arg(c).arg(expected.left()).arg(expected.top()).arg(expected.right()).arg(expected.bottom()).arg(attr(rect, "left")).arg(attr(rect, "top"))
                                    .arg(attr(rect, "right")).arg(attr(rect, "bottom"))));
            // One unit of slack allows for bounds that were cut toward zero while the points were
            // not.
            QVERIFY(minX >= attr(rect, "left") - 1 && maxX <= attr(rect, "right") + 1);
            QVERIFY(minY >= attr(rect, "top") - 1 && maxY <= attr(rect, "bottom") + 1);
            glyph = glyph->next, rect = rect->next;
        }
    }

    void emptyAndBlankGlyphs()
    {
        const QFontMetricsF metrics(dejaVu());
        const QString metricsText = QStringLiteral("%1 %2 %3").arg(int(metrics.ascent())).arg(int(metrics.descent()))
                                        .arg(int(metrics.leading()));
        // The call is made with and without the offset argument: an empty glyph string must give
        // empty lists either way, while the metrics of the font are still written.
        for (const QByteArray &arguments : {QByteArray("'', '', 'DejaVu%20Sans'"), QByteArray("'', '', 'DejaVu%20Sans', 0")}) {
            Import t(arguments);
            QVERIFY(t.ok());
            QCOMPARE(t.font(QStringLiteral("count(glyphs/*) + count(advance/*) + count(bounds/*) + count(wideKerning/*)")),
                     QStringLiteral("0"));
            QCOMPARE(t.font(QStringLiteral("concat(@ascent,' ',@descent,' ',@leading)")), metricsText);
        }
        // A blank still gets a glyph entry, a rectangle of zeros and its real advance, but no
        // edges. The expected text reads as code 32, 0 edges and the four sides 0000.
        Import space("'', ' ', 'DejaVu%20Sans'");
        QCOMPARE(space.font(QStringLiteral("concat(glyphs/Glyph/@map,' ',count(glyphs//LineTo | glyphs//CurveTo),' ',"
                                           "bounds/Rectangle/@left,bounds/Rectangle/@right,bounds/Rectangle/@top,"
                                           "bounds/Rectangle/@bottom)")),
                 QStringLiteral("32 0 0000"));
        QCOMPARE(space.font(QStringLiteral("advance/Short/@value")), advances(dejaVu(), QStringLiteral(" ")));
    }

    void recordFields_data()
    {
        QTest::addColumn<QByteArray>("arguments");
        QTest::addColumn<QString>("fields");
        // Reads as objectID, the three encoding flags and the language, then wideGlyphOffsets,
        // then bold and italic, then the number of name attributes directly followed by the name.
        QTest::newRow("regular") << QByteArray("'', 'a', 'DejaVu%20Sans'") << "00000 1 00 1DejaVu%20Sans";
        QTest::newRow("bold italic") << QByteArray("'@bi', 'a', 'DejaVu%20Sans'") << "00000 1 11 1DejaVu%20Sans";
        // The style is found by looking for the letters b and i in the whole first argument, so
        // bitmap.ttf comes out bold and italic.
        QTest::newRow("letters anywhere") << QByteArray("'bitmap.ttf', 'a', 'DejaVu%20Sans'")
                                          << "00000 1 11 1DejaVu%20Sans";
        QTest::newRow("upper case is no style") << QByteArray("'@BI', 'a', 'DejaVu%20Sans'") << "00000 1 00 1DejaVu%20Sans";
        // With one argument the name attribute is absent. Counting it tells that apart from an
        // empty name, which would print the same text.
        QTest::newRow("no name") << QByteArray("'@i'") << "00000 1 01 0";
    }

    void recordFields()
    {
        QFETCH(QByteArray, arguments);
        QFETCH(QString, fields);
        Import t(arguments);
        QVERIFY(t.ok());
        QCOMPARE(t.font(QStringLiteral("concat(@objectID,@isShiftJIS,@isUnicode,@isANSII,@language,' ',"
                                       "@wideGlyphOffsets,' ',@bold,@italic,' ',count(@name),@name)")),
                 fields);
    }

    void styleChoosesTheFace()
    {
        const QString chars = QStringLiteral("Wim");
        Import bold("'@b', 'Wim', 'DejaVu%20Sans'");
        QCOMPARE(bold.list(QStringLiteral("/r/DefineFont2/advance/Short/@value")), advances(dejaVu(QStringLiteral("DejaVu Sans"), true), chars));
        Import italic("'@i', 'Wim', 'DejaVu%20Serif'");
        QCOMPARE(italic.list(QStringLiteral("/r/DefineFont2/advance/Short/@value")),
                 advances(dejaVu(QStringLiteral("DejaVu Serif"), false, true), chars));
        // Guards the comparisons above: if bold and regular had the same advances, the bold import
        // would pass without choosing the bold face.
        QVERIFY(advances(dejaVu(QStringLiteral("DejaVu Sans"), true), chars) != advances(dejaVu(), chars));
    }

    // The family is decoded to find the font, while the record and the names set for its metrics
    // keep the encoded form. The extra name reads back the ascent stored under family plus
    // _ascent.
    void percentEncodedFamily()
    {
        Import t("'', 'im', 'DejaVu%20Sans%20Mono'", "DejaVu%20Sans%20Mono_ascent");
        QVERIFY(t.ok());
        const QFont mono = dejaVu(QStringLiteral("DejaVu Sans Mono"));
        QCOMPARE(t.list(QStringLiteral("/r/DefineFont2/advance/Short/@value")), advances(mono, QStringLiteral("im")));
        // In a monospaced font i and m are equally wide, so equality shows that no proportional
        // substitute was used.
        QCOMPARE(t.font(QStringLiteral("advance/Short[1]/@value = advance/Short[2]/@value")), QStringLiteral("true"));
        QCOMPARE(t.font(QStringLiteral("@name")), QStringLiteral("DejaVu%20Sans%20Mono"));
        QCOMPARE(t.text(QStringLiteral("/r/m")), QString::number(int(QFontMetricsF(mono).ascent())));
    }

    // The map keeps the code of the letter, while the glyph is looked up at that code minus the
    // offset: 65 + 61440 = 61505, which is 0xF041, and 86 leads to 0xF056.
    void symbolOffset()
    {
        Import t("'', 'AV', 'DejaVu%20Sans', -61440");
        QVERIFY(t.ok());
        QCOMPARE(t.list(QStringLiteral("/r/DefineFont2/glyphs/Glyph/@map")), QStringLiteral("65 86"));
        QCOMPARE(t.list(QStringLiteral("/r/DefineFont2/advance/Short/@value")),
                 advances(dejaVu(), QString(QChar(0xF041)) + QChar(0xF056)));
    }

    void kerning()
    {
        Import t("'', 'VAo', 'DejaVu%20Sans'");
        QVERIFY(t.ok());
        const QFontMetricsF metrics(dejaVu());
        const double av = metrics.horizontalAdvance(QStringLiteral("AV")) - metrics.horizontalAdvance(QLatin1Char('A'))
                          - metrics.horizontalAdvance(QLatin1Char('V'));
        // The pair has to be kerned by at least one unit, otherwise the adjustment would be cut to
        // 0 and the check below would say little.
        QVERIFY(av <= -1);
        QCOMPARE(t.font(QStringLiteral("wideKerning/WideKerning[@a=65 and @b=86]/@adjustment")),
                 QString::number(quint16(qint16(std::trunc(av)))));
        // Only the pairs the font kerns, in the order of the first glyph, then the second.
        QString expected;
        const QString sorted = QStringLiteral("AVo");
        for (const QChar a : sorted)
            for (const QChar b : sorted) {
                const double k = metrics.horizontalAdvance(QString(a) + b) - metrics.horizontalAdvance(a)
                                 - metrics.horizontalAdvance(b);
                if (k != 0)
                    expected += QStringLiteral("%1-%2:%3 ").arg(a.unicode()).arg(b.unicode()).arg(quint16(qint16(std::trunc(k))));
            }
        QString actual;
        for (int i = 1; i <= t.font(QStringLiteral("count(wideKerning/WideKerning)")).toInt(); ++i)
            actual += t.font(QStringLiteral("concat(wideKerning/WideKerning[%1]/@a,'-',wideKerning/WideKerning[%1]/@b,':',"
                                            "wideKerning/WideKerning[%1]/@adjustment,' ')").arg(i));
        QCOMPARE(actual, expected);
        // Two o's are not kerned, so the pair must be absent rather than listed with an adjustment
        // of 0.
        QVERIFY(!actual.contains(QLatin1String("111-111")));
    }

    void kerningIsWhatShapingMeasures_data()
    {
        QTest::addColumn<QByteArray>("style");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::newRow("regular") << QByteArray("") << false << false;
        QTest::newRow("bold") << QByteArray("@b") << true << false;
        QTest::newRow("italic") << QByteArray("@i") << false << true;
        QTest::newRow("bold italic") << QByteArray("@bi") << true << true;
    }

    void kerningIsWhatShapingMeasures()
    {
        // The font's tables name the pairs; every other pair shaped measures its two glyphs. The
        // Latin letters and signs hold kerned pairs (AV, To, LT) and the joined ff.
        QFETCH(QByteArray, style);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        const QString sorted = latinGlyphs();
        // The Latin range contains the apostrophe, the quotation mark, the ampersand and the
        // less-than sign, which is why the glyphs go through xpathString().
        Import t("'" + style + "', " + xpathString(sorted) + ", 'DejaVu%20Sans'");
        QVERIFY(t.ok());
        const QStringList expected = shapedKerning(dejaVu(QStringLiteral("DejaVu Sans"), bold, italic), sorted);
        const QStringList actual = importedKerning(t);
        // Makes sure the comparison has something to compare: a font or a Qt build that shapes
        // without kerning would otherwise pass with two nearly empty lists.
        QVERIFY(expected.size() > 500);
        for (const char *pair : {"65-86:", "84-111:", "76-84:"})
            QVERIFY2(expected.filter(QLatin1String(pair)).size() == 1, pair);
        // With equal sizes the loop can index both lists, and comparing entry by entry names the
        // first pair that differs instead of printing whole lists.
        QCOMPARE(actual.size(), expected.size());
        for (int i = 0; i < actual.size(); ++i)
            QCOMPARE(actual[i], expected[i]);
    }

    void kerningPairsStopAtWhatTheTagCounts()
    {
        // The import keeps every glyph it is given, repeats included, so repeating kerned letters
        // goes past what the tag can count.
        const QString letters = QStringLiteral("AFLPTVWYacegorsuvwy.,");
        const QFont font = dejaVu();
        const QFontMetricsF metrics(font);
        // Each distinct pair is measured once and looked up afterwards, as the repeated text has
        // far more ordered pairs than there are different ones.
        QHash<QString, double> kerned;
        for (const QChar a : letters)
            for (const QChar b : letters)
                if (const double k = metrics.horizontalAdvance(QString(a) + b) - metrics.horizontalAdvance(a)
                                     - metrics.horizontalAdvance(b))
                    kerned.insert(QString(a) + b, k);
        // Also bounds the text built next: with 51 kerned pairs, 36 repeats of the 21 letters are
        // enough, since 36 * 36 * 51 = 66096.
        QVERIFY2(kerned.size() > 50, qPrintable(QString::number(kerned.size())));
        QString glyphs = letters;
        // With n repeats of the letters, every kerned pair occurs n * n times. For 100 kerned
        // pairs the loop ends at n = 26, where 67600 exceeds the limit and 25 repeats gave 62500.
        while (qint64(glyphs.size() / letters.size()) * (glyphs.size() / letters.size()) * kerned.size() <= 65535)
            glyphs += letters;
        // Brings equal letters together in code order, so the expected list is cut off at the same
        // pair as the import's.
        std::sort(glyphs.begin(), glyphs.end());
        QStringList expected;
        for (const QChar a : glyphs)
            for (const QChar b : glyphs)
                if (expected.size() < 65535 && kerned.contains(QString(a) + b))
                    expected << QStringLiteral("%1-%2:%3").arg(a.unicode()).arg(b.unicode())
                                    .arg(quint16(qint16(std::trunc(kerned.value(QString(a) + b)))));
        MessageCapture capture;
        Import t("'', " + xpathString(glyphs) + ", 'DejaVu%20Sans'");
        QVERIFY(t.ok());
        QCOMPARE(t.font(QStringLiteral("count(wideKerning/WideKerning)")), QStringLiteral("65535"));
        QVERIFY(importedKerning(t) == expected);
        // The message has to come once for the font, not once for each pair left out.
        QCOMPARE(capture.errText().count("WARNING: import-ttf: more than 65535 kerning pairs, the others left out"), 1);
    }

    void libraryBytesUnchanged()
    {
        // Compiled by the import that shaped every ordered pair.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("vrenk_fonts.swf"));
        const QString family = QStringLiteral("DejaVu Sans");
        // Two faces of one family with the same characters, regular and bold italic, go into one
        // library.
        const FontLibraryBuilder builder({FontUsage(family, latinGlyphs(), false, false),
                                          FontUsage(family, latinGlyphs(), true, true)},
                                         path);
        MessageCapture capture;
        QVERIFY2(SwfCompiler().compile(builder.description(), path) == 0, capture.errText().constData());
        QFile written(path), fixture(QStringLiteral(QV_TEST_DATA "/font_library_latin.swf"));
        QVERIFY(written.open(QIODevice::ReadOnly) && fixture.open(QIODevice::ReadOnly));
        const QByteArray actual = written.readAll(), expected = fixture.readAll();
        int same = 0;
        // Finds the first differing byte for the message. If one file is the beginning of the
        // other, this is the length of the shorter one.
        while (same < actual.size() && same < expected.size() && actual[same] == expected[same])
            ++same;
        QVERIFY2(actual == expected, qPrintable(QStringLiteral("%1 bytes, %2 expected, first difference at %3")
                                                    .arg(actual.size()).arg(expected.size()).arg(same)));
    }

    void fontWithoutPairTables()
    {
        // Without pair tables nothing is kerned: the pairs that shaping draws otherwise are the
        // joined ones the font lists (ff). Pairs of joining letters, which shaping draws in other
        // forms than the single glyphs, are no kerning and are not written.
        FontVariant variant({"kern", "GPOS"}, {});
        QVERIFY(variant.ok());
        const QFont font = dejaVu(QString::fromLatin1(FontVariant::family));
        const QString latin = QStringLiteral("AVaefio");
        const QStringList expected = shapedKerning(font, latin);
        // The one pair left is f with f, code 102, whose joined form has a width of its own.
        QCOMPARE(expected.size(), 1);
        QVERIFY(expected[0].startsWith(QLatin1String("102-102:")));
        Import t("'', " + xpathString(latin) + ", 'DejaVu%20Sanz'");
        QCOMPARE(importedKerning(t), expected);

        const QString arabic = QString::fromUtf8("\xd8\xa8\xd8\xaa");
        // Shows that shaping does measure these two letters differently as a pair, so the empty
        // import result below means they were left out on purpose.
        QVERIFY(!shapedKerning(font, arabic).isEmpty());
        Import joined("'', " + xpathString(arabic) + ", 'DejaVu%20Sanz'");
        // Needed because a failed transformation would also give an empty list of pairs.
        QVERIFY(joined.ok());
        QCOMPARE(importedKerning(joined), QStringList());
    }

    void kerningTablesNotReadMeasureEveryPair()
    {
        // A class kern table shaping applies but the import does not read: A before V is kerned
        // all the same, so every pair is shaped as it always was.
        const QRawFont raw = QRawFont::fromFont(dejaVu());
        const QList<quint32> av = raw.glyphIndexesForString(QStringLiteral("AV"));
        // The maxp table holds the number of glyphs as a 16-bit value at byte 4.
        const int glyphs = qFromBigEndian<quint16>(raw.fontTable("maxp").constData() + 4);
        QByteArray kern;
        // Appends a big-endian 16-bit value; a negative one goes in as two's complement, so -300
        // becomes FE D4.
        const auto field = [&kern](int value) { kern.append(char((value >> 8) & 0xFF)).append(char(value & 0xFF)); };
        // Offsets count from the start of the subtable, behind the 4-byte table header. The
        // subtable's own header takes 14 bytes, the left classes 4 plus 2 per glyph, the right
        // classes 6, and the array follows.
        const int leftClasses = 14, rightClasses = leftClasses + 4 + 2 * glyphs, array = rightClasses + 6;
        // The first two values are the kern header with one subtable. Then come its version,
        // length and coverage (format 2, horizontal), the row width of 4 bytes, the three offsets,
        // and the start of the left class table covering all glyphs from 0.
        for (const int value : {0, 1, 0, array + 8, 2 << 8 | 1, 4, leftClasses, rightClasses, array, 0, glyphs})
            field(value);
        // A left class is the offset of an array row. A gets the first row and all other glyphs
        // the second, which holds zeros.
        for (int g = 0; g < glyphs; ++g)
            field(array + (quint32(g) == av[0] ? 0 : 4));
        // The right class table covers V alone, with column offset 2. The two rows follow, so A
        // with V reads the second value of the first row, -300, and other pairs read 0.
        for (const int value : {int(av[1]), 1, 2, 0, -300, 0, 0})
            field(value);
        // GPOS is hidden so that shaping turns to the kern table.
        FontVariant variant({"GPOS"}, {{"kern", kern}});
        QVERIFY(variant.ok());
        const QFont font = dejaVu(QString::fromLatin1(FontVariant::family));
        const QString sorted = QString::fromUtf8("AVaefio\xd8\xa8\xd8\xaa");
        const QStringList expected = shapedKerning(font, sorted);
        // The font has 2048 units to the em, so -300 becomes -150 at 1024 pixels, which is 65386
        // as an unsigned 16-bit number.
        QVERIFY2(expected.contains(QStringLiteral("65-86:65386")), qPrintable(expected.join(QLatin1Char(' '))));
        // Since every pair is measured here, the joining letters 1576 and 1578 are listed as well,
        // unlike in fontWithoutPairTables().
        QVERIFY(expected.filter(QLatin1String("1576-1578:")).size() == 1);
        Import t("'', " + xpathString(sorted) + ", 'DejaVu%20Sanz'");
        QCOMPARE(importedKerning(t), expected);
    }

    void wrongArgumentCounts()
    {
        // One call has no argument and the other has five; other slots use from one to four.
        for (const QByteArray &arguments : {QByteArray(""), QByteArray("'', 'a', 'DejaVu%20Sans', 0, 1")}) {
            // A new capture for each call, so that the message of the first cannot satisfy the
            // check of the second.
            MessageCapture capture;
            Import t(arguments);
            QVERIFY(!t.ok());
            QVERIFY(capture.errText().contains("Invalid number of arguments"));
        }
    }
};

// Importing a font needs a graphical application, which is why these checks have a program of
// their own apart from tst_Swft.cpp.
QV_TEST_MAIN(TestSwftImportTtf)
#include "tst_SwftImportTtf.moc"
