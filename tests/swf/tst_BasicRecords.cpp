/*
 * Checks that SWF records keep their values between XML, bytes and a text dump. A table ties
 * element names to record classes, so one data-driven test can build a record from XML, write it,
 * print it back, then read its bytes with the same class and write them again. Smaller tests cover
 * defaults, tracing attributes, short input and number handling under a locale with a decimal
 * comma. A context object passed to these steps decides whether colours carry alpha and whether
 * derived fields are printed. Message capture has to start before the step whose output is
 * checked.
 */
#include "swf/MessageCapture.h"
#include "swf/RecordFixture.h"
#include "swf/codec/BitReader.h"
#include "swf/records/BasicRecords.h"
#include "swf/records/FontRecords.h"
#include "swf/records/ShapeRecords.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// One table row that hides the concrete record class behind two plain function pointers, so tests
// can create or read a record knowing just its element name.
struct Maker
{
    // Must be a name that the class's own getByName accepts, since fromXml hands this same string
    // to byName and a refused name comes back as null.
    const char *name;
    swf::SwfItem *(*byName)(const char *);
    // The int is the end position passed on to the class's get; the tests give the full length of
    // the buffer.
    swf::SwfItem *(*read)(swf::BitReader &, int, swf::SwfContext *);
};

template<class R>
Maker maker(const char *name)
{
    // The lambdas turn R* into SwfItem*. Pointers to R::getByName and R::get could not be stored
    // directly, because function pointers with different return types do not convert. The lambdas
    // capture nothing, which is what lets them become function pointers.
    return {name, [](const char *n) -> swf::SwfItem * { return R::getByName(n); },
            [](swf::BitReader &r, int end, swf::SwfContext *ctx) -> swf::SwfItem * { return R::get(r, end, ctx); }};
}

// Finds the row by exact, case-sensitive name, or returns null when there is none. The result
// points into a static array, so it stays valid after the call and must not be deleted.
const Maker *makerFor(const QByteArray &name)
{
    // A record class can be used by the data-driven tests only once it has a row here.
    static const Maker makers[] = {
        maker<swf::Header>("Header"), maker<swf::Rectangle>("Rectangle"), maker<swf::Color>("Color"),
        maker<swf::Transform>("Transform"), maker<swf::ColorTransform2>("ColorTransform2"),
        maker<swf::String>("String"), maker<swf::UChar>("UChar"), maker<swf::UShort>("UShort"),
        maker<swf::ULong>("ULong"), maker<swf::Short>("Short"), maker<swf::Float>("Float"),
        maker<swf::Symbol>("Symbol"), maker<swf::Parameter>("Parameter"), maker<swf::GradientItem>("GradientItem"),
        maker<swf::Kerning>("Kerning"), maker<swf::WideKerning>("WideKerning"),
    };
    for (const Maker &m : makers)
        if (name == m.name)
            return &m;
    return nullptr;
}

// Reads a record from its element, by the class that the element names.
std::unique_ptr<swf::SwfItem> fromXml(const QByteArray &xml, swf::SwfContext &ctx)
{
    // An element name without a row makes the callback return null instead of a record.
    return parsedRecord(xml, ctx, [](const char *name) -> swf::SwfItem * {
        const Maker *m = makerFor(name);
        return m ? m->byName(m->name) : nullptr;
    });
}

}

// Qt Test runs the private slots as tests. A slot ending in _data fills the rows for the slot of
// the same name, which then runs once per row.
class tst_BasicRecords : public QObject
{
    Q_OBJECT

private slots:
    void nameLookups();
    void xmlToBinary_data();
    void xmlToBinary();
    void traceAttributes_data();
    void traceAttributes();
    void derivedFieldsAreNotRead();
    void binaryReadSetsAbsentFields();
    void dumpText();
    void numbersUnderDecimalCommaLocale();
};

void tst_BasicRecords::nameLookups()
{
    // getByName returns a new object that the caller owns, hence the unique_ptr.
    std::unique_ptr<swf::Rectangle> rect(swf::Rectangle::getByName("Rectangle"));
    QVERIFY(rect);
    // Names match by case, and a class answers only to its own name: WideKerning refuses "Kerning"
    // although both elements use the same attribute names.
    QCOMPARE(swf::Rectangle::getByName("rectangle"), nullptr);
    QCOMPARE(swf::WideKerning::getByName("Kerning"), nullptr);
    // New records start with the defaults of their tables.
    swf::Header header;
    QCOMPARE(int(header.frames()), 1);
    swf::Transform transform;
    QCOMPARE(transform.scaleX(), 1.0f);
    // The skew default is 1, not 0, so a record made in code without setting it does not start
    // with zero skew.
    QCOMPARE(transform.skewY(), 1.0f);
    swf::ColorTransform2 ct;
    QCOMPARE(ct.offsetAlpha(), 1);
    // -1 marks a record that was not read from bytes; the size is likewise -1 until something sets
    // it.
    QCOMPARE(rect->fileOffset, -1);
    QCOMPARE(rect->cachedSize, -1);
}

// The columns are the input XML, the context's alpha flag, the expected bytes, the exact warning
// text, and the XML printed from the record. That last one can differ from the input, as it shows
// the stored values.
void tst_BasicRecords::xmlToBinary_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("alpha");
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<QByteArray>("warnings");
    QTest::addColumn<QByteArray>("xmlBack");

    // The five-bit width comes first: 6400 needs 13 bits plus a sign bit, so it is 14, or 01110.
    // Four fields of 14 bits follow, giving 61 bits, padded to 8 bytes.
    QTest::newRow("rectangle") << QByteArray(R"(<Rectangle left="0" right="6400" top="0" bottom="4800"/>)") << false
                               << QByteArray("70000c8000009600") << QByteArray()
                               << QByteArray(R"(<Rectangle left="0" right="6400" top="0" bottom="4800"/>)");
    // With all values zero the width is 0, so only the five width bits are written and padded to
    // one byte.
    QTest::newRow("rectangle of zeros") << QByteArray(R"(<Rectangle left="0" right="0" top="0" bottom="0"/>)")
                                        << false << QByteArray("00") << QByteArray()
                                        << QByteArray(R"(<Rectangle left="0" right="0" top="0" bottom="0"/>)");
    // The width is the bits of the magnitude plus one for the sign, even where fewer would do. -8
    // takes 4 + 1 = 5 bits, so the data starts 00101 11000 (hex 2e), and 25 bits fill 4 bytes.
    QTest::newRow("rectangle missing bottom")
        << QByteArray(R"(<Rectangle left="-8" right="0" top="0"/>)") << false << QByteArray("2e000000")
        << QByteArray("WARNING: no bottom property in Rectangle element\n")
        << QByteArray(R"(<Rectangle left="-8" right="0" top="0" bottom="0"/>)");
    // Numbers follow C prefixes: 0xff is 255 and 010 is octal 8. Without the context's alpha flag
    // the alpha attribute is neither written nor printed, even if given.
    QTest::newRow("colour without alpha") << QByteArray(R"(<Color red="0xff" green="010" blue="3" alpha="9"/>)")
                                          << false << QByteArray("ff0803") << QByteArray()
                                          << QByteArray(R"(<Color red="255" green="8" blue="3"/>)");
    QTest::newRow("colour with alpha") << QByteArray(R"(<Color red="1" green="2" blue="3" alpha="9"/>)") << true
                                       << QByteArray("01020309") << QByteArray()
                                       << QByteArray(R"(<Color red="1" green="2" blue="3" alpha="9"/>)");
    // Missing colour components become 0 without a warning, unlike the missing values in the
    // rectangle and number rows.
    QTest::newRow("colour attributes missing") << QByteArray("<Color/>") << false << QByteArray("000000")
                                               << QByteArray() << QByteArray(R"(<Color red="0" green="0" blue="0"/>)");
    // Two clear flags for scale and skew plus a five-bit width of 0 make 7 bits, padded to one
    // byte.
    QTest::newRow("translation only") << QByteArray(R"(<Transform transX="0" transY="0"/>)") << false
                                      << QByteArray("00") << QByteArray()
                                      << QByteArray(R"(<Transform transX="0" transY="0"/>)");
    // Scale is written as a whole number of 1/65536 steps. 20 * 65536 = 1310720 needs 21 bits plus
    // sign, so the flag 1 and width 10110 (22) start the data. In total 1 + 5 + 44 + 1 + 5 = 56
    // bits, exactly 7 bytes.
    QTest::newRow("scale 20") << QByteArray(R"(<Transform transX="0" transY="0" scaleX="20" scaleY="20"/>)") << false
                              << QByteArray("d9400005000000") << QByteArray()
                              << QByteArray(R"(<Transform scaleX="20.00000000000000" scaleY="20.00000000000000" transX="0" transY="0"/>)");
    // 1.0 becomes 65536, which needs 17 bits plus sign, so the width is 18 and the record takes 48
    // bits.
    QTest::newRow("scale 1") << QByteArray(R"(<Transform transX="0" transY="0" scaleX="1.0" scaleY="1.0"/>)") << false
                             << QByteArray("c90000400000") << QByteArray()
                             << QByteArray(R"(<Transform scaleX="1.000000000000000" scaleY="1.000000000000000" transX="0" transY="0"/>)");
    // One scale attribute is enough to switch scaling on. The other then keeps its default of 1
    // and is reported, so the bytes equal those of the previous row.
    QTest::newRow("scaleX alone") << QByteArray(R"(<Transform scaleX="1" transX="0" transY="0"/>)") << false
                                  << QByteArray("c90000400000")
                                  << QByteArray("WARNING: no scaleY property in Transform element\n")
                                  << QByteArray(R"(<Transform scaleX="1.000000000000000" scaleY="1.000000000000000" transX="0" transY="0"/>)");
    // The missing factors keep the default 1, a raw integer here and not 1.0. 256 needs 9 bits
    // plus sign, so after the flags 0 and 1 comes the four-bit width 1010 (10), then four fields
    // of 10 bits: 46 bits, padded to 6 bytes.
    QTest::newRow("factorRed alone") << QByteArray(R"(<ColorTransform2 factorRed="256"/>)") << false
                                     << QByteArray("690000401004")
                                     << QByteArray("WARNING: no factorGreen property in ColorTransform2 element\n"
                                                   "WARNING: no factorBlue property in ColorTransform2 element\n"
                                                   "WARNING: no factorAlpha property in ColorTransform2 element\n")
                                     << QByteArray(R"(<ColorTransform2 factorRed="256" factorGreen="1" factorBlue="1" factorAlpha="1"/>)");
    // The bytes are the one-byte zero rectangle, then 00 19 for the frame rate and 01 00 for the
    // frame count, low byte first. An empty tag list adds nothing.
    QTest::newRow("header") << QByteArray(R"(<Header framerate="25" frames="1"><size><Rectangle left="0" right="0" top="0" bottom="0"/></size><tags/></Header>)")
                            << false << QByteArray("0000190100") << QByteArray()
                            << QByteArray(R"(<Header framerate="25" frames="1"><size><Rectangle left="0" right="0" top="0" bottom="0"/></size><tags/></Header>)");
    // A missing framerate warns and becomes 0, while missing frames quietly keep the default 1.
    // The XML comment inside size is skipped, and the absent tags element is printed back as an
    // empty one.
    QTest::newRow("header defaults")
        << QByteArray(R"(<Header><size><!-- stage --><Rectangle left="0" right="0" top="0" bottom="0"/></size></Header>)")
        << false << QByteArray("0000000100") << QByteArray("WARNING: no framerate property in Header element\n")
        << QByteArray(R"(<Header framerate="0" frames="1"><size><Rectangle left="0" right="0" top="0" bottom="0"/></size><tags/></Header>)");
    // The adjustment is stored in 16 bits and printed unsigned: -20 is written as ec ff and comes
    // back as 65536 - 20 = 65516. Reading 65516 in again gives the same bytes.
    QTest::newRow("wide kerning") << QByteArray(R"(<WideKerning a="65" b="86" adjustment="-20"/>)") << false
                                  << QByteArray("41005600ecff") << QByteArray()
                                  << QByteArray(R"(<WideKerning a="65" b="86" adjustment="65516"/>)");
    // Here a and b take one byte each, and the 16-bit adjustment is printed signed, so -2 stays
    // -2, unlike in WideKerning.
    QTest::newRow("kerning") << QByteArray(R"(<Kerning a="1" b="2" adjustment="-2"/>)") << false
                             << QByteArray("0102feff") << QByteArray()
                             << QByteArray(R"(<Kerning a="1" b="2" adjustment="-2"/>)");
    QTest::newRow("kerning without adjustment") << QByteArray(R"(<Kerning a="1" b="2"/>)") << false
                                                << QByteArray("01020000")
                                                << QByteArray("WARNING: no adjustment property in Kerning element\n")
                                                << QByteArray(R"(<Kerning a="1" b="2" adjustment="0"/>)");
    QTest::newRow("float") << QByteArray(R"(<Float value="0.5"/>)") << false << QByteArray("0000003f") << QByteArray()
                           << QByteArray(R"(<Float value="0.5000000000000000"/>)");
    // A missing string is stored as the literal text [undefined], so the placeholder and its
    // closing zero byte do reach the binary data.
    QTest::newRow("string without value") << QByteArray("<String/>") << false
                                          << QByteArray("5b756e646566696e65645d00")
                                          << QByteArray("WARNING: no value property in String element\n")
                                          << QByteArray(R"(<String value="[undefined]"/>)");
    // Short is printed unsigned as well: -5 is written as fb ff and printed as 65536 - 5 = 65531.
    QTest::newRow("short negative") << QByteArray(R"(<Short value="-5"/>)") << false << QByteArray("fbff")
                                    << QByteArray() << QByteArray(R"(<Short value="65531"/>)");
    // ULong is written high byte first, 258 giving 00 00 01 02, whereas the 16-bit fields in the
    // neighbouring rows are low byte first.
    QTest::newRow("ulong") << QByteArray(R"(<ULong value="258"/>)") << false << QByteArray("00000102") << QByteArray()
                           << QByteArray(R"(<ULong value="258"/>)");
    // The value is printed signed, so 0x80000000 comes back as -2147483648 while the bytes keep
    // the high bit.
    QTest::newRow("ulong high bit") << QByteArray(R"(<ULong value="0x80000000"/>)") << false
                                    << QByteArray("80000000") << QByteArray()
                                    << QByteArray(R"(<ULong value="-2147483648"/>)");
    QTest::newRow("ulong missing") << QByteArray("<ULong/>") << false << QByteArray("00000000")
                                   << QByteArray("WARNING: no value property in ULong element\n")
                                   << QByteArray(R"(<ULong value="0"/>)");
    QTest::newRow("symbol") << QByteArray(R"(<Symbol objectID="0x10" name="x"/>)") << false
                            << QByteArray("10007800") << QByteArray() << QByteArray(R"(<Symbol objectID="16" name="x"/>)");
    // 010 is read as octal again, giving register byte 08; the missing name is written as the
    // placeholder text.
    QTest::newRow("parameter") << QByteArray(R"(<Parameter reg="010"/>)") << false << QByteArray("085b756e646566696e65645d00")
                               << QByteArray("WARNING: no name property in Parameter element\n")
                               << QByteArray(R"(<Parameter reg="8" name="[undefined]"/>)");
    QTest::newRow("empty number keeps the value") << QByteArray(R"(<UShort value=""/>)") << false
                                                  << QByteArray("0000") << QByteArray()
                                                  << QByteArray(R"(<UShort value="0"/>)");
    // A value too large for the field is cut without a warning: 258 is 0x102, so 02 remains.
    QTest::newRow("u8 keeps its low bits") << QByteArray(R"(<UChar value="258"/>)") << false << QByteArray("02")
                                           << QByteArray() << QByteArray(R"(<UChar value="2"/>)");
    // The alpha flag must be on for the nested Color to write its fourth byte after the position
    // byte.
    QTest::newRow("gradient stop") << QByteArray(R"(<GradientItem position="9"><color><Color red="1" green="2" blue="3" alpha="4"/></color></GradientItem>)")
                                   << true << QByteArray("0901020304") << QByteArray()
                                   << QByteArray(R"(<GradientItem position="9"><color><Color red="1" green="2" blue="3" alpha="4"/></color></GradientItem>)");
}

// Takes a row from XML to bytes and back to XML, then from those bytes to a second record. The
// same context is used throughout because the bytes do not say whether a colour has alpha.
void tst_BasicRecords::xmlToBinary()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, alpha);
    QFETCH(QByteArray, hex);
    QFETCH(QByteArray, warnings);
    QFETCH(QByteArray, xmlBack);

    // Has to exist before fromXml, which is where the missing-attribute warnings are printed.
    MessageCapture capture;
    swf::SwfContext ctx;
    ctx.alpha = alpha;
    std::unique_ptr<swf::SwfItem> record = fromXml(xml, ctx);
    QVERIFY(record);
    QCOMPARE(capture.errText(), warnings);
    int bits = 0;
    const QByteArray written = writtenBytes(*record, ctx, &bits);
    QCOMPARE(written.toHex(), hex);
    // A hex digit is 4 bits, so this demands a count in whole bytes, padding included: the first
    // rectangle row has 16 digits and must give 64, though its fields fill only 61 bits.
    QCOMPARE(bits, int(hex.size()) * 4);
    QCOMPARE(capture.outText(), QByteArray()); // no size warning
    QCOMPARE(xmlOf(*record, ctx), xmlBack);

    // Read back from the bytes, the record writes the same bytes again.
    const Maker *m = makerFor(record->elementName());
    swf::BitReader reader(reinterpret_cast<const uint8_t *>(written.constData()), int(written.size()));
    std::unique_ptr<swf::SwfItem> again(m->read(reader, int(written.size()), &ctx));
    QCOMPARE(reader.error, 0);
    // The reader must stop exactly at the end. A class that reads less than it writes would
    // otherwise go unnoticed and put the next record at a wrong position.
    QCOMPARE(reader.pos, int(written.size()));
    // A record read from bytes keeps its start position, here 0, instead of the -1 of one built
    // from XML.
    QCOMPARE(again->fileOffset, 0);
    QCOMPARE(writtenBytes(*again, ctx).toHex(), hex);
}

void tst_BasicRecords::traceAttributes_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QByteArray>("traced");
    // file_offset is -1 because the record came from XML, and bits is the width worked out from
    // the values.
    QTest::newRow("rectangle") << QByteArray(R"(<Rectangle left="0" right="6400" top="0" bottom="4800"/>)")
                               << QByteArray(R"(<Rectangle left="0" right="6400" top="0" bottom="4800" file_offset="-1" bits="14"/>)");
    // The scale and skew widths are not written even when tracing.
    QTest::newRow("transform") << QByteArray(R"(<Transform scaleX="2" scaleY="2" transX="5" transY="0"/>)")
                               << QByteArray(R"(<Transform scaleX="2.000000000000000" scaleY="2.000000000000000" transX="5" transY="0" file_offset="-1" scaled="1" skewed="0" bitsTranslate="4"/>)");
    // -3 has a magnitude of 2 bits, plus one for the sign, which gives bits 3. With no factor
    // attribute, hasFactor is 0 and the factors are not printed.
    QTest::newRow("colour transform") << QByteArray(R"(<ColorTransform2 offsetRed="-3" offsetGreen="0" offsetBlue="0" offsetAlpha="0"/>)")
                                      << QByteArray(R"(<ColorTransform2 offsetRed="-3" offsetGreen="0" offsetBlue="0" offsetAlpha="0" file_offset="-1" hasOffset="1" hasFactor="0" bits="3"/>)");
}

void tst_BasicRecords::traceAttributes()
{
    QFETCH(QByteArray, xml);
    QFETCH(QByteArray, traced);
    swf::SwfContext ctx;
    std::unique_ptr<swf::SwfItem> record = fromXml(xml, ctx);
    // Turned on only after parsing, so the flag affects just the printing that follows.
    ctx.transientAttributes = true;
    QCOMPARE(xmlOf(*record, ctx), traced);
}

void tst_BasicRecords::derivedFieldsAreNotRead()
{
    // Widths and flags come from the values, never from attributes of their own.
    MessageCapture capture;
    swf::SwfContext ctx;
    auto rect = fromXml(R"(<Rectangle bits="31" left="1" right="1" top="1" bottom="1"/>)", ctx);
    // The largest value is 1, so the width is 1 + 1 = 2 and the attribute's 31 is ignored.
    QCOMPARE(static_cast<swf::Rectangle &>(*rect).bits(), 2);
    auto transform = fromXml(R"(<Transform scaled="1" transX="0" transY="0"/>)", ctx);
    // No scale attribute is present, so the flag stays false and the written byte has no scale
    // fields.
    QCOMPARE(static_cast<swf::Transform &>(*transform).scaled(), false);
    QCOMPARE(writtenBytes(*transform, ctx).toHex(), QByteArray("00"));
}

void tst_BasicRecords::binaryReadSetsAbsentFields()
{
    // A transform without scale and skew reads both as 1.0; a colour without alpha reads 0.
    const uint8_t data[] = {0x00, 0x01, 0x02, 0x03};
    swf::SwfContext ctx;
    swf::BitReader reader(data, 4);
    std::unique_ptr<swf::Transform> transform(swf::Transform::get(reader, 4, &ctx));
    QCOMPARE(transform->scaleX(), 1.0f);
    QCOMPARE(transform->skewX(), 1.0f);
    std::unique_ptr<swf::Color> color(swf::Color::get(reader, 4, &ctx));
    QCOMPARE(color->red(), uint8_t(1));
    QCOMPARE(color->alpha(), uint8_t(0));
    QCOMPARE(color->fileOffset, 1);
    // Too few bytes: zeros, and parse reports the failure.
    ctx.alpha = true;
    // With alpha on, a colour needs four bytes and only two are offered.
    swf::BitReader shortReader(data, 2);
    swf::Color partial;
    QVERIFY(!partial.parse(shortReader, 2, &ctx));
}

void tst_BasicRecords::dumpText()
{
    MessageCapture capture;
    swf::SwfContext ctx;
    auto header = fromXml(R"(<Header framerate="12"><size><Rectangle left="0" right="6400" top="0" bottom="4800"/></size></Header>)", ctx);
    auto transform = fromXml(R"(<Transform skewX="0.5" skewY="-0.25" transX="0" transY="0"/>)", ctx);
    auto text = fromXml(R"(<Symbol objectID="3"/>)", ctx);
    // The missing name attribute would leave the placeholder text, so the name is cleared by hand
    // to reach the null case, which dump prints as (nil).
    static_cast<swf::Symbol &>(*text).setName(nullptr);
    header->dump(0, &ctx);
    // Level 1 shifts the whole record by two spaces, as the expected text shows.
    transform->dump(1, &ctx);
    text->dump(0, &ctx);
    // The widths are already known without a write: 0.5 * 65536 = 32768 needs 16 bits plus sign,
    // so bitsSkew is 17. The dump shows this width, although XML tracing leaves it out. Scale
    // fields are absent because scaled is 0.
    QCOMPARE(capture.outText(), QByteArray("Header\n"
                                           "  size: [Rectangle]\n"
                                           "    Rectangle\n"
                                           "      bits: 14\n"
                                           "      left: 0\n"
                                           "      right: 6400\n"
                                           "      top: 0\n"
                                           "      bottom: 4800\n"
                                           "  framerate: 12\n"
                                           "  frames: 1\n"
                                           "  tags: [list of Tags]\n"
                                           "  Transform\n"
                                           "    scaled: 0\n"
                                           "    skewed: 1\n"
                                           "    bitsSkew: 17\n"
                                           "    skewX: 0.5\n"
                                           "    skewY: -0.25\n"
                                           "    bitsTranslate: 0\n"
                                           "    transX: 0\n"
                                           "    transY: 0\n"
                                           "Symbol\n"
                                           "  objectID: 3\n"
                                           "  name: (nil)\n"));
}

// Parses and prints numbers while the C locale uses a decimal comma, to prove that the XML and
// dump text keep the point.
void tst_BasicRecords::numbersUnderDecimalCommaLocale()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const char *name = "de_DE.UTF-8";
    // Copied into a QByteArray because a later setlocale call may overwrite the string that this
    // one returns.
    const QByteArray oldLocale = setlocale(LC_ALL, nullptr);
    if (!setlocale(LC_ALL, name)) {
        // When the locale is not installed, it is compiled into the temporary directory. A
        // non-zero result also covers a tool that cannot be started, and then the test is skipped.
        const int rc = QProcess::execute("localedef", {"-i", "de_DE", "-f", "UTF-8", dir.filePath(name)});
        if (rc != 0)
            QSKIP("no way to make a decimal-comma locale here");
        // glibc looks in LOCPATH for locales, so it must be set before setlocale is tried again.
        qputenv("LOCPATH", dir.path().toLocal8Bit());
        QVERIFY(setlocale(LC_ALL, name));
    }
    char probe[16];
    snprintf(probe, sizeof probe, "%g", 0.5);
    // Proves that the locale is really in force; without this the test could pass with a decimal
    // point and show nothing.
    QCOMPARE(QByteArray(probe), QByteArray("0,5"));

    swf::SwfContext ctx;
    auto single = fromXml(R"(<Float value="0.5"/>)", ctx);
    auto transform = fromXml(R"(<Transform scaleX="1.5" scaleY="0.25" transX="0" transY="0"/>)", ctx);
    const QByteArray floatXml = xmlOf(*single, ctx);
    const QByteArray transformXml = xmlOf(*transform, ctx);
    MessageCapture capture;
    transform->dump(0, &ctx);
    // The locale is restored before the results are compared, because a failing QCOMPARE returns
    // from the function at once and would skip this step.
    setlocale(LC_ALL, oldLocale.constData());
    qunsetenv("LOCPATH");

    QCOMPARE(floatXml, QByteArray(R"(<Float value="0.5000000000000000"/>)"));
    // The bytes are written after the locale is restored, but the value was parsed under it. A
    // parser that expects a comma would stop at the point in 0.5 and leave 0, giving 00000000.
    QCOMPARE(writtenBytes(*single, ctx).toHex(), QByteArray("0000003f"));
    QCOMPARE(static_cast<swf::Transform &>(*transform).scaleX(), 1.5f);
    // Scales are printed with 16 significant digits and their trailing zeros, so 1.5 has 15
    // decimals and 0.25 has 16.
    QCOMPARE(transformXml, QByteArray(R"(<Transform scaleX="1.500000000000000" scaleY="0.2500000000000000" transX="0" transY="0"/>)"));
    QVERIFY(capture.outText().contains("scaleX: 1.5\n"));
}

QV_TEST_APPLESS_MAIN(tst_BasicRecords)
#include "tst_BasicRecords.moc"
