/*
 * Takes the SWF tag classes through both of their forms, XML and tag bytes, and checks that each
 * form gives the other back. Table rows hold a tag in one form with the result expected in the
 * other, and checkRoundTrip makes, writes, prints, reads and writes the tag again under one
 * SwfContext. A MessageCapture in most tests turns warnings into text that is compared as well.
 * Further tests go through SwfDocument, where a save can be refused and whole movies are compared
 * with a golden file.
 */
#include "swf/DocumentFixture.h"
#include "swf/MessageCapture.h"
#include "swf/RecordFixture.h"
#include "swf/SwfDocument.h"
#include "swf/codec/BitReader.h"
#include "swf/codec/SwfKinds.h"
#include "swf/records/ControlTags.h"
#include "swf/records/DisplayListTags.h"
#include "swf/records/ExportTags.h"
#include "swf/records/MediaTags.h"
#include "swf/records/ShapeTags.h"
#include "swf/records/BasicRecords.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A movie of one frame whose tag list holds the given elements.
QByteArray movie(const QByteArray &tags, int version = 8)
{
    // The tags are spliced in as they are, without escaping, so the caller passes closed,
    // well-formed elements.
    return "<swf version=\"" + QByteArray::number(version)
           + R"("><Header framerate="25"><size><Rectangle left="0" right="0" top="0" bottom="0"/></size><tags>)" + tags
           + "</tags></Header></swf>";
}

// Drops the saved bytes and keeps only the number that saved() stores through its pointer. Callers
// take a value above 0 as a written movie and 0 as a refused one.
int saveResult(swf::SwfDocument &document)
{
    int result = 0;
    saved(document, &result);
    return result;
}

// Input and expected text of the Metadata tests are both built with this constant, so the prefix
// rdf means the same namespace in each.
const char rdfNamespace[] = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";

}

// Qt Test runs each private slot as a test and calls the slot of the same name with _data first,
// to fill the rows which QFETCH then reads by column name. A renamed test therefore needs its
// _data slot renamed too.
class tst_MovieTags : public QObject
{
    Q_OBJECT

private slots:
    void xmlToBytes_data();
    void xmlToBytes();
    void eventsAndButtons_data();
    void eventsAndButtons();
    void bytesWrittenBack_data();
    void bytesWrittenBack();
    void nestedTagOverrunningItsSprite();
    void spritesNestOnlySoDeep();
    void metadataKeepsItsDocument();
    void metadataLoadsNothingFromOutside();
    void unwritableTagsRefuseTheSave_data();
    void unwritableTagsRefuseTheSave();
    void bodyBytesAccessors();
    void everyTagRoundTrips();

private:
    // Kept out of the slots section so that Qt Test does not take it for a test. Two table-driven
    // tests share it.
    void checkRoundTrip(const QByteArray &xml, int version, const QByteArray &bytes, const QByteArray &backXml,
                        const QByteArray &readXml, const QByteArray &message);
};

void tst_MovieTags::xmlToBytes_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("backXml"); // empty: the input itself
    QTest::addColumn<QByteArray>("readXml"); // the tag read from the bytes; empty: backXml
    // The captured text after the tag has been made and written, with errText before outText.
    // Reading the bytes back must add nothing to it.
    QTest::addColumn<QByteArray>("message");
    // A default-made array stands for "as in the earlier column" in backXml and readXml, and for
    // silence in message. The two names only say which of these a row means.
    const QByteArray same;
    const QByteArray none;
    // Written as the single byte 00: five bits state a field width of 0, the four sides then take
    // no bits, and padding fills the byte.
    const QByteArray emptyRect(R"(<Rectangle left="0" right="0" top="0" bottom="0"/>)");
    const QByteArray noStyles("<StyleList><fillStyles/><lineStyles/></StyleList>");
    // A shape whose only record is the one that ends it, six zero bits, which comes out as a last
    // byte 00.
    const QByteArray endOnly("<Shape><edges><ShapeSetup/></edges></Shape>");
    const QByteArray redFill(R"(<StyleList><fillStyles><Solid><color><Color red="255" green="0" blue="0" alpha="255"/></color>)"
                             "</Solid></fillStyles><lineStyles/></StyleList>");
    // Fills in the frame shared by the shape tags. The extra part goes between bounds and styles,
    // which is where DefineShape5 has its strokeBounds.
    auto shape = [&](const char *tag, const QByteArray &attributes, const QByteArray &extra, const QByteArray &styles) {
        return "<" + QByteArray(tag) + " objectID=\"1\"" + attributes + "><bounds>" + emptyRect + "</bounds>" + extra
               + "<styles>" + styles + "</styles><shapes>" + endOnly + "</shapes></" + tag + ">";
    };

    // Control and sprite tags
    QTest::newRow("End") << QByteArray("<End/>") << hex("0000") << same << same << none;
    // A tag begins with 16 bits, low byte first: the code times 64 plus the body length. ShowFrame
    // has code 1 and no body, so 0x0040 is written as 4000. A length field of 63 announces a
    // 32-bit length instead. In this table bodies of up to 7 bytes have the short header and
    // longer ones the long header: a DefineSprite of 6 bytes starts C609, one of 8 bytes FF09
    // 08000000.
    QTest::newRow("ShowFrame") << QByteArray("<ShowFrame/>") << hex("4000") << same << same << none;
    QTest::newRow("FileAttributes 0 0") << QByteArray(R"(<FileAttributes hasMetaData="0" useNetwork="0"/>)")
                                        << hex("441100000000") << same << same << none;
    // useNetwork is one bit wide, so 5 is cut to its lowest bit and comes back as 1. hasMetaData
    // is the bit 0x10 of the same byte, which makes 11.
    QTest::newRow("FileAttributes 1 1") << QByteArray(R"(<FileAttributes hasMetaData="1" useNetwork="5"/>)")
                                        << hex("441111000000")
                                        << QByteArray(R"(<FileAttributes hasMetaData="1" useNetwork="1"/>)") << same
                                        << none;
    const QByteArray white(R"(<SetBackgroundColor><color><Color red="255" green="255" blue="255"/></color></SetBackgroundColor>)");
    // The tag stores three colour bytes and no alpha, so the 0x10 is lost and the XML written back
    // has no alpha attribute. Numbers in the input may be hexadecimal.
    QTest::newRow("SetBackgroundColor ignores alpha")
        << QByteArray(R"(<SetBackgroundColor><color><Color red="0xff" green="0xff" blue="0xff" alpha="0x10"/></color></SetBackgroundColor>)")
        << hex("4302FFFFFF") << white << same << none;
    // A missing colour is written as black and then shows up as an explicit Color element, without
    // a warning.
    QTest::newRow("SetBackgroundColor without colour")
        << QByteArray("<SetBackgroundColor/>") << hex("4302000000")
        << QByteArray(R"(<SetBackgroundColor><color><Color red="0" green="0" blue="0"/></color></SetBackgroundColor>)")
        << same << none;
    // The flags element is optional in the input but is always printed, empty when no byte follows
    // the label. In the next row one byte 01 does follow it.
    QTest::newRow("FrameLabel") << QByteArray(R"(<FrameLabel label="a"/>)") << hex("C20A6100")
                                << QByteArray(R"(<FrameLabel label="a"><flags/></FrameLabel>)") << same << none;
    QTest::newRow("FrameLabel anchor") << QByteArray(R"(<FrameLabel label="a"><flags><data>AQ==</data></flags></FrameLabel>)")
                                       << hex("C30A610001") << same << same << none;
    // A missing string is replaced by the text [undefined], and the warning tells of it. With its
    // closing zero it has 12 bytes, hence 0C in the length.
    QTest::newRow("FrameLabel without label")
        << QByteArray("<FrameLabel/>") << hex("FF0A0C000000") + "[undefined]" + hex("00")
        << QByteArray(R"(<FrameLabel label="[undefined]"><flags/></FrameLabel>)") << same
        << QByteArray("WARNING: no label property in FrameLabel element\n");
    // With no RDF the body is still one byte, the zero that ends an empty string, and that byte
    // reads back as an empty element.
    QTest::newRow("Metadata without RDF") << QByteArray("<Metadata/>") << hex("411300") << same << same
                                          << QByteArray("WARNING: no RDF child element in Metadata element\n");
    QTest::newRow("UnknownTag") << QByteArray(R"(<UnknownTag id="0x3F"><data>AAEC</data></UnknownTag>)")
                                << hex("C30F000102") << same << same << none;
    // Without an id the tag holds 0xFFFFFFFF, of which the ten bits of the header keep 0x3FF. The
    // XML before writing and the XML after reading therefore differ, and the row needs a readXml
    // of its own. Blanks and line breaks around the base64 text are ignored.
    QTest::newRow("UnknownTag without id")
        << QByteArray("<UnknownTag> <data>\n AAEC </data></UnknownTag>") << hex("C3FF000102")
        << QByteArray(R"(<UnknownTag id="0xFFFFFFFF"><data>AAEC</data></UnknownTag>)")
        << QByteArray(R"(<UnknownTag id="0x3FF"><data>AAEC</data></UnknownTag>)") << none;
    QTest::newRow("UnknownTag empty") << QByteArray(R"(<UnknownTag id="0x50"/>)") << hex("0014") << same << same << none;
    QTest::newRow("DefineSprite")
        << QByteArray(R"(<DefineSprite objectID="1" frames="1"><tags><ShowFrame/><End/></tags></DefineSprite>)")
        << hex("FF0908000000" "01000100" "4000" "0000") << same << same << none;
    // No End tag is added to a sprite that lacks one, and Frame, which is no tag element, is
    // dropped without a message. That leaves 4 bytes of id and frame count and 2 bytes of
    // ShowFrame.
    QTest::newRow("DefineSprite without End")
        << QByteArray(R"(<DefineSprite objectID="1" frames="1"><tags><ShowFrame/><Frame/></tags></DefineSprite>)")
        << hex("C609" "01000100" "4000")
        << QByteArray(R"(<DefineSprite objectID="1" frames="1"><tags><ShowFrame/></tags></DefineSprite>)") << same << none;
    QTest::newRow("DoAction") << QByteArray("<DoAction><actions><Stop/><EndAction/></actions></DoAction>")
                              << hex("02030700") << same << same << none;
    // The closing zero action is not supplied either: Stop alone gives the single byte 07, and
    // reading stops at the end of the body.
    QTest::newRow("DoAction without EndAction") << QByteArray("<DoAction><actions><Stop/></actions></DoAction>")
                                                << hex("010307") << same << same << none;
    QTest::newRow("DoInitAction") << QByteArray(R"(<DoInitAction sprite="1"><actions><Play/><EndAction/></actions></DoInitAction>)")
                                  << hex("C40E01000600") << same << same << none;
    // 16-bit values are stored low byte first, so 256 becomes 0001 and 15 becomes 0F00.
    QTest::newRow("ScriptLimits") << QByteArray(R"(<ScriptLimits maxRecursionDepth="256" timeout="15"/>)")
                                  << hex("441000010F00") << same << same << none;
    QTest::newRow("SetTabIndex") << QByteArray(R"(<SetTabIndex depth="2" tabIndex="3"/>)") << hex("841002000300")
                                 << same << same << none;
    QTest::newRow("DefineScalingGrid")
        << QByteArray("<DefineScalingGrid objectID=\"1\"><splitter>" + emptyRect + "</splitter></DefineScalingGrid>")
        << hex("8313010000") << same << same << none;

    // Display list
    QTest::newRow("RemoveObject2") << QByteArray(R"(<RemoveObject2 depth="1"/>)") << hex("02070100") << same << same << none;
    QTest::newRow("RemoveObject") << QByteArray(R"(<RemoveObject objectID="3" depth="1"/>)") << hex("440103000100")
                                  << same << same << none;
    // The flag byte comes before depth and object id. Bit 02 says that an id follows; the rows
    // below add 01 for replace, 04 for a transform and 20 for a name.
    QTest::newRow("PlaceObject2 with id") << QByteArray(R"(<PlaceObject2 replace="0" depth="1" objectID="3"/>)")
                                          << hex("85060201000300") << same << same << none;
    // The transform is packed into bits: two zero bits for no scale and no rotation, 00110 for a
    // width of 6, then 20 as 010100 and -20 as 101100. Padded to whole bytes, this gives 0C A5 80.
    // The width must leave room for the sign, which is why 20 takes six bits and not five.
    QTest::newRow("PlaceObject2 with transform")
        << QByteArray(R"(<PlaceObject2 replace="0" depth="1" objectID="3"><transform><Transform transX="20" transY="-20"/></transform></PlaceObject2>)")
        << hex("BF0608000000" "06" "0100" "0300" "0CA580") << same << same << none;
    // An empty transform element still sets the flag 04 and is written as a transform with width
    // 0, one byte 00. It comes back as an explicit Transform without movement.
    QTest::newRow("PlaceObject2 with empty transform")
        << QByteArray(R"(<PlaceObject2 replace="0" depth="1" objectID="3"><transform/></PlaceObject2>)")
        << hex("8606" "06" "0100" "0300" "00")
        << QByteArray(R"(<PlaceObject2 replace="0" depth="1" objectID="3"><transform><Transform transX="0" transY="0"/></transform></PlaceObject2>)")
        << same << none;
    QTest::newRow("PlaceObject2 move") << QByteArray(R"(<PlaceObject2 replace="1" depth="1"/>)") << hex("8306010100")
                                       << same << same << none;
    // An empty name is not the same as no name: the attribute being there sets flag 20, and the
    // string is written as its closing zero alone. A missing replace counts as 0.
    QTest::newRow("PlaceObject2 empty name") << QByteArray(R"(<PlaceObject2 depth="1" name=""/>)") << hex("840620010000")
                                             << QByteArray(R"(<PlaceObject2 replace="0" depth="1" name=""/>)") << same << none;
    // The filter count is taken from the filters that can be written. Sharpen is none of them and
    // is skipped, so the count is 02. Each Blur takes 10 bytes: the filter number 01, two 16.16
    // fixed-point values (1.0 is 00000100) and the passes shifted left by three bits, so 1 gives
    // 08 and 2 gives 10.
    QTest::newRow("PlaceObject3 filters")
        << QByteArray(R"(<PlaceObject3 replace="0" depth="1"><filters><Blur blurX="1" blurY="1" passes="1"/><Sharpen/>)"
                      R"(<Blur blurX="2" blurY="2" passes="2"/></filters></PlaceObject3>)")
        << hex("BF1119000000" "0001" "0100" "02" "01000001000000010008" "01000002000000020010")
        << QByteArray(R"(<PlaceObject3 replace="0" depth="1"><filters><Blur blurX="1.000000000000000" blurY="1.000000000000000" passes="1"/>)"
                      R"(<Blur blurX="2.000000000000000" blurY="2.000000000000000" passes="2"/></filters></PlaceObject3>)")
        << same << none;
    // The value 0 must not be taken for a missing attribute: flag 02 in the second flag byte is
    // set and the byte 00 follows the depth.
    QTest::newRow("PlaceObject3 blendMode 0") << QByteArray(R"(<PlaceObject3 replace="0" depth="1" blendMode="0"/>)")
                                              << hex("851100020100" "00") << same << same << none;

    // Shapes
    QTest::newRow("DefineShape end record only") << shape("DefineShape", "", "", noStyles) << hex("8700" "0100" "00" "000000" "00")
                                                 << same << same << none;
    // DefineShape stores a colour in three bytes, so the alpha of the shared fill is left out of
    // both the bytes and the expected XML. After the two style counts, 10 gives the widths of the
    // style indexes: one bit for fills, none for lines.
    QTest::newRow("DefineShape colour without alpha")
        << shape("DefineShape", "", "", redFill) << hex("BF000B000000" "0100" "00" "01" "00FF0000" "00" "10" "00")
        << shape("DefineShape", "", "", QByteArray(redFill).replace(R"( alpha="255")", "")) << same << none;
    // The same styles in DefineShape3 take one byte more, FF for the alpha, and the body grows
    // from 11 to 12 bytes.
    QTest::newRow("DefineShape3 colour with alpha")
        << shape("DefineShape3", "", "", redFill) << hex("3F080C000000" "0100" "00" "01" "00FF0000FF" "00" "10" "00")
        << same << same << none;
    const QByteArray strokes("<strokeBounds>" + emptyRect + "</strokeBounds>");
    // Both stroke flags default to 0 and are printed even when the input has none. They share the
    // byte after the second rectangle, where nonScalingStrokes is the bit 02.
    QTest::newRow("DefineShape5 no stroke flags")
        << shape("DefineShape5", "", strokes, noStyles) << hex("FF1409000000" "0100" "00" "00" "00" "000000" "00")
        << shape("DefineShape5", R"( nonScalingStrokes="0" scalingStrokes="0")", strokes, noStyles) << same << none;
    QTest::newRow("DefineShape5 non-scaling strokes")
        << shape("DefineShape5", R"( nonScalingStrokes="1" scalingStrokes="0")", strokes, noStyles)
        << hex("FF1409000000" "0100" "00" "00" "02" "000000" "00") << same << same << none;
    // The tag keeps everything after the object id as raw bytes and does not interpret it.
    QTest::newRow("DefineShape4 without data") << QByteArray(R"(<DefineShape4 objectID="1"><data/></DefineShape4>)")
                                               << hex("C2100100") << same << same << none;
    QTest::newRow("DefineMorphShape") << QByteArray(R"(<DefineMorphShape objectID="2"><data><data>AQID</data></data></DefineMorphShape>)")
                                      << hex("850B0200010203") << same << same << none;

    // Bitmaps
    QTest::newRow("DefineBits") << QByteArray(R"(<DefineBits objectID="1"><data><data>qrvM</data></data></DefineBits>)")
                                << hex("85010100AABBCC") << same << same << none;
    QTest::newRow("DefineBitsJPEG2 ten bytes")
        << QByteArray(R"(<DefineBitsJPEG2 objectID="1"><data><data>AAECAwQFBgcICQ==</data></data></DefineBitsJPEG2>)")
        << hex("7F050C000000" "0100" "00010203040506070809") << same << same << none;
    QTest::newRow("DefineBitsJPEG2 empty data") << QByteArray(R"(<DefineBitsJPEG2 objectID="1"><data/></DefineBitsJPEG2>)")
                                                << hex("42050100") << same << same << none;
    // offset_to_alpha is written as given and not worked out from the data, so whoever edits the
    // data has to keep the attribute in step.
    QTest::newRow("DefineBitsJPEG3")
        << QByteArray(R"(<DefineBitsJPEG3 objectID="1" offset_to_alpha="2"><data><data>AQID</data></data></DefineBitsJPEG3>)")
        << hex("FF0809000000" "0100" "02000000" "010203") << same << same << none;
    // The byte for n_colormap exists for format 3 only. Here, with format 5, the attribute is
    // dropped without a message, while the next row writes it as the last byte 07.
    QTest::newRow("DefineBitsLossless2 format 5")
        << QByteArray(R"(<DefineBitsLossless2 objectID="1" format="5" width="1" height="1" n_colormap="7"><data/></DefineBitsLossless2>)")
        << hex("0709" "0100" "05" "0100" "0100")
        << QByteArray(R"(<DefineBitsLossless2 objectID="1" format="5" width="1" height="1"><data/></DefineBitsLossless2>)")
        << same << none;
    QTest::newRow("DefineBitsLossless2 format 3")
        << QByteArray(R"(<DefineBitsLossless2 objectID="1" format="3" width="1" height="1" n_colormap="7"><data/></DefineBitsLossless2>)")
        << hex("3F0908000000" "0100" "03" "0100" "0100" "07") << same << same << none;

    // Sounds and video
    const QByteArray noFlags(R"( stopPlayback="0" noMultiple="0")");
    // The optional parts depend on the flag byte after the id: 01 is hasInPoint, 04 hasLoop and 08
    // hasEnvelope. The XML written back always spells the flags out, also those that are 0.
    QTest::newRow("StartSound") << QByteArray(R"(<StartSound objectID="1"/>)") << hex("C303010000")
                                << QByteArray("<StartSound objectID=\"1\"" + noFlags
                                              + R"( hasEnvelope="0" hasLoop="0" hasOutPoint="0" hasInPoint="0"/>)")
                                << same << none;
    QTest::newRow("StartSound loop") << QByteArray(R"(<StartSound objectID="1" loop="3"/>)") << hex("C503" "0100" "04" "0300")
                                     << QByteArray("<StartSound objectID=\"1\"" + noFlags
                                                   + R"( hasEnvelope="0" hasLoop="1" hasOutPoint="0" hasInPoint="0" loop="3"/>)")
                                     << same << none;
    // A flag set without its value makes room for the value all the same, and 0 is written for it.
    QTest::newRow("StartSound loop flag alone") << QByteArray(R"(<StartSound objectID="1" hasLoop="1"/>)")
                                                << hex("C503" "0100" "04" "0000")
                                                << QByteArray("<StartSound objectID=\"1\"" + noFlags
                                                              + R"( hasEnvelope="0" hasLoop="1" hasOutPoint="0" hasInPoint="0" loop="0"/>)")
                                                << same << none;
    // The value wins over the flag. An inPoint in the input sets hasInPoint even where the element
    // says 0, so the written flag always agrees with the bytes that follow.
    QTest::newRow("StartSound in point over a clear flag")
        << QByteArray(R"(<StartSound objectID="1" hasInPoint="0" inPoint="5"/>)") << hex("C703" "0100" "01" "05000000")
        << QByteArray("<StartSound objectID=\"1\"" + noFlags
                      + R"( hasEnvelope="0" hasLoop="0" hasOutPoint="0" hasInPoint="1" inPoint="5"/>)")
        << same << none;
    // envelopeData sets the flag 08, but the count is not derived from it: without the attribute
    // it is written as 00. Reading takes the rest of the body as data whatever the count says, so
    // the two bytes still come back.
    QTest::newRow("StartSound envelope without count")
        << QByteArray(R"(<StartSound objectID="1"><envelopeData><data>AQI=</data></envelopeData></StartSound>)")
        << hex("C603" "0100" "08" "00" "0102")
        << QByteArray("<StartSound objectID=\"1\"" + noFlags
                      + R"( hasEnvelope="1" hasLoop="0" hasOutPoint="0" hasInPoint="0" envelopeCount="0">)"
                        "<envelopeData><data>AQI=</data></envelopeData></StartSound>")
        << same << none;
    // The marker %1 is filled in with replace() by each row, as only the compression differs
    // between the first two.
    const QByteArray streamAttributes(R"( playbackRate="1" playbackSize="0" playbackStereo="0" compression="%1" soundRate="1" soundSize="0" soundStereo="0" sampleSize="0")");
    const QByteArray latency("<latencySeek><data>AQI=</data></latencySeek>");
    // latencySeek is left out at compression 1 and kept at compression 2, as the next row shows.
    // The second byte joins compression and soundRate: 1 times 16 plus 1 times 4 is 14 in
    // hexadecimal, and compression 2 gives 24.
    QTest::newRow("SoundStreamHead without latency")
        << QByteArray(R"(<SoundStreamHead playbackRate="1" compression="1" soundRate="1">)" + latency + "</SoundStreamHead>")
        << hex("8404" "04" "14" "0000")
        << "<SoundStreamHead" + QByteArray(streamAttributes).replace("%1", "1") + "/>" << same << none;
    QTest::newRow("SoundStreamHead2 with latency")
        << QByteArray(R"(<SoundStreamHead2 playbackRate="1" compression="2" soundRate="1">)" + latency + "</SoundStreamHead2>")
        << hex("460B" "04" "24" "0000" "0102")
        << "<SoundStreamHead2" + QByteArray(streamAttributes).replace("%1", "2") + ">" + latency + "</SoundStreamHead2>"
        << same << none;
    // Each missing attribute is reported in the order in which it is asked for, and then counts as
    // 0. The second replace() turns the two rates, which are 1 in the shared text, into 0.
    QTest::newRow("SoundStreamHead without required attributes")
        << QByteArray("<SoundStreamHead/>") << hex("8404" "00" "00" "0000")
        << "<SoundStreamHead" + QByteArray(streamAttributes).replace("%1", "0").replace("\"1\"", "\"0\"") + "/>" << same
        << QByteArray("WARNING: no playbackRate property in SoundStreamHead element\n"
                      "WARNING: no compression property in SoundStreamHead element\n"
                      "WARNING: no soundRate property in SoundStreamHead element\n");
    QTest::newRow("SoundStreamBlock") << QByteArray("<SoundStreamBlock><data>AAEC</data></SoundStreamBlock>")
                                      << hex("C304000102") << same << same << none;
    QTest::newRow("SoundStreamBlock empty") << QByteArray("<SoundStreamBlock/>") << hex("C004") << same << same << none;
    // The missing format is reported but does not stop the write. Rate 1 sits two bits up in its
    // byte, which gives 04, and the empty data element is printed.
    QTest::newRow("DefineSound without format")
        << QByteArray(R"(<DefineSound objectID="1" rate="1"/>)") << hex("8703" "0100" "04" "00000000")
        << QByteArray(R"(<DefineSound objectID="1" format="0" rate="1" is16bit="0" stereo="0" samples="0"><data/></DefineSound>)")
        << same << QByteArray("WARNING: no format property in DefineSound element\n");
    // The two switches share one byte: deblocking 1 is the bit 02 and smoothing 1 the bit 01,
    // together 03, followed by the codec.
    QTest::newRow("DefineVideoStream")
        << QByteArray(R"(<DefineVideoStream objectID="1" frames="2" width="3" height="4" deblocking="1" smoothing="1" codec="2"/>)")
        << hex("3F0F0A000000" "0100" "0200" "0300" "0400" "03" "02") << same << same << none;
    QTest::newRow("VideoFrame") << QByteArray(R"(<VideoFrame objectID="1" frame="2"><data><data>AQ==</data></data></VideoFrame>)")
                                << hex("450F" "0100" "0200" "01") << same << same << none;

    // Exports and imports
    QTest::newRow("Export empty") << QByteArray("<Export><symbols/></Export>") << hex("020E0000") << same << same << none;
    QTest::newRow("Export one symbol") << QByteArray(R"(<Export><symbols><Symbol objectID="1" name="a"/></symbols></Export>)")
                                       << hex("060E" "0100" "0100" "6100") << same << same << none;
    // The count attribute is ignored and not printed again. The written count is that of the
    // Symbol elements, 2 here, and the Tag element between them is passed over.
    QTest::newRow("Export counts its symbols")
        << QByteArray(R"(<Export count="5"><symbols><Symbol objectID="1" name="a"/><Tag/><Symbol objectID="2" name="b"/></symbols></Export>)")
        << hex("3F0E0A000000" "0200" "01006100" "02006200")
        << QByteArray(R"(<Export><symbols><Symbol objectID="1" name="a"/><Symbol objectID="2" name="b"/></symbols></Export>)")
        << same << none;
    // The url with its closing zero comes first, then the 16-bit symbol count. ImportAssets2 below
    // puts its two reserved bytes between them.
    QTest::newRow("Import") << QByteArray(R"(<Import url="a.swf"><symbols><Symbol objectID="3" name="x"/></symbols></Import>)")
                            << hex("7F0E0C000000" "612E73776600" "0100" "03007800") << same << same << none;
    QTest::newRow("Import without url") << QByteArray("<Import/>") << hex("7F0E0E000000") + "[undefined]" + hex("00" "0000")
                                        << QByteArray(R"(<Import url="[undefined]"><symbols/></Import>)") << same
                                        << QByteArray("WARNING: no url property in Import element\n");
    QTest::newRow("ImportAssets2") << QByteArray(R"(<ImportAssets2 url="b" reserved1="1" reserved2="0"><symbols/></ImportAssets2>)")
                                   << hex("C611" "6200" "01" "00" "0000") << same << same << none;
}

// Written as the given bytes and back as the given XML; the bytes read back give
// that XML again.
void tst_MovieTags::xmlToBytes()
{
    QFETCH(QByteArray, xml);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, backXml);
    QFETCH(QByteArray, readXml);
    QFETCH(QByteArray, message);
    checkRoundTrip(xml, 8, bytes, backXml, readXml, message);
}

// Starts from the XML, compares the bytes, prints the same tag again, then makes a second tag from
// the expected bytes and repeats both checks on it. The second half shows that nothing depends on
// state which only XML input leaves in the tag. A failed check returns from this method only, so
// callers keep it as their last step.
void tst_MovieTags::checkRoundTrip(const QByteArray &xml, int version, const QByteArray &bytes, const QByteArray &backXml,
                                   const QByteArray &readXml, const QByteArray &message)
{
    MessageCapture capture;
    swf::SwfContext ctx;
    // The version decides how wide the event flags are, so it has to be set before the tag is
    // made, written or read.
    ctx.swfVersion = version;
    std::unique_ptr<swf::SwfTag> tag = tagFromXml(xml, ctx);
    QVERIFY(tag);
    // Starts as true so that the check below fails if the call never stores a result.
    bool refused = true;
    QCOMPARE(written(*tag, ctx, &refused).toHex(), bytes.toHex());
    QVERIFY(!refused);
    QCOMPARE(capture.errText() + capture.outText(), message);
    const QByteArray back = xmlOf(*tag, ctx);
    QCOMPARE(back, backXml.isEmpty() ? xml : backXml);
    std::unique_ptr<swf::SwfTag> read = tagFromBytes(bytes, ctx);
    QVERIFY(read);
    QCOMPARE(xmlOf(*read, ctx), readXml.isEmpty() ? back : readXml);
    QCOMPARE(written(*read, ctx).toHex(), bytes.toHex());
    // Compared a second time, after reading and rewriting: a warning printed on the way back would
    // make the captured text longer.
    QCOMPARE(capture.errText() + capture.outText(), message);
}

void tst_MovieTags::eventsAndButtons_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("backXml");
    const QByteArray stop("<actions><Stop/><EndAction/></actions>");
    // The last Event has no flags and no actions. It becomes the record of zeros that ends the
    // list.
    const QByteArray events("<events><Event flags1=\"0x200\">" + stop + "</Event><Event/></events>");
    // From the flag byte 82 on: depth, object id, two reserved bytes, then allflags1 and allflags2
    // of 16 bits each. An event repeats this pair, followed by a 32-bit size of its actions, here
    // 2 for 0700, and the end record is four zero bytes. Together that is 25 bytes, 19 in
    // hexadecimal.
    QTest::newRow("clip events, version 8")
        << QByteArray(R"(<PlaceObject2 replace="0" depth="1" objectID="3" allflags1="0x200">)" + events + "</PlaceObject2>") << 8
        << hex("BF0619000000" "82" "0100" "0300" "0000" "0002" "0000" "0002" "0000" "02000000" "0700" "00000000")
        << QByteArray(R"(<PlaceObject2 replace="0" depth="1" objectID="3" allflags1="512" allflags2="0"><events>)"
                      R"(<Event flags1="512" flags2="0">)" + stop + R"(</Event><Event flags1="0" flags2="0"/></events></PlaceObject2>)");
    // Version 5 has only the first 16 bits of each flag pair. allflags2 is dropped though the
    // input says 7, the end record shrinks to two bytes, and the body is 6 bytes shorter than in
    // version 8.
    QTest::newRow("clip events, version 5")
        << QByteArray(R"(<PlaceObject2 replace="0" depth="1" objectID="3" allflags1="0x200" allflags2="7">)" + events + "</PlaceObject2>")
        << 5 << hex("BF0613000000" "82" "0100" "0300" "0000" "0002" "0002" "02000000" "0700" "0000")
        << QByteArray(R"(<PlaceObject2 replace="0" depth="1" objectID="3" allflags1="512"><events>)"
                      R"(<Event flags1="512">)" + stop + R"(</Event><Event flags1="0"/></events></PlaceObject2>)");
    // allflags1 alone is enough to set the event bit 80. No end record is added, so the body stops
    // after the flags and reads back as an empty events list.
    QTest::newRow("event flags without events")
        << QByteArray(R"(<PlaceObject2 replace="0" depth="1" allflags1="0x200"/>)") << 8
        << hex("BF0609000000" "80" "0100" "0000" "0002" "0000")
        << QByteArray(R"(<PlaceObject2 replace="0" depth="1" allflags1="512" allflags2="0"><events/></PlaceObject2>)");
    // A record with zero flags ends the list only if it is not the first one. Here the leading
    // zero record has no action size after it, and the event with flag 1 that follows must still
    // be read.
    QTest::newRow("first event without flags is no end")
        << QByteArray(R"(<PlaceObject3 replace="0" depth="1"><events><Event/><Event flags1="1">)" + stop + "</Event><Event/></events></PlaceObject3>")
        << 6 << hex("BF111C000000" "8000" "0100" "0000" "0000" "0000" "00000000" "0100" "0000" "02000000" "0700" "00000000")
        << QByteArray(R"(<PlaceObject3 replace="0" depth="1" allflags1="0" allflags2="0"><events><Event flags1="0" flags2="0"/>)"
                      R"(<Event flags1="1" flags2="0">)" + stop + R"(</Event><Event flags1="0" flags2="0"/></events></PlaceObject3>)");
    const QByteArray button(R"(<Button up="1" objectID="2" depth="1"><transform><Transform transX="0" transY="0"/></transform>)"
                            R"(<colorTransform><ColorTransform2 factorRed="256" factorGreen="256" factorBlue="256" factorAlpha="128"/></colorTransform></Button>)");
    // The colour transform belongs to DefineButton2 records, so it is absent from both the bytes
    // and the XML written back here. The empty Button becomes the zero byte that ends the records,
    // and the actions follow directly.
    QTest::newRow("DefineButton: no colour transform")
        << QByteArray(R"(<DefineButton objectID="1"><buttons>)" + button + "<Button/></buttons>" + stop + "</DefineButton>") << 8
        << hex("FF010B000000" "0100" "01" "0200" "0100" "00" "00" "0700")
        << QByteArray(R"(<DefineButton objectID="1"><buttons><Button hitTest="0" down="0" over="0" up="1" objectID="2" depth="1">)"
                      R"(<transform><Transform transX="0" transY="0"/></transform></Button>)"
                      R"(<Button hitTest="0" down="0" over="0" up="0"/></buttons>)" + stop + "</DefineButton>");
    // The colour transform 69 00 40 10 02 00 is a bit field: 0 for no added terms, 1 for factors,
    // 1010 for a width of 10, then 256 three times and 128, in all 46 bits padded to 6 bytes. The
    // missing buttonsSize is written as 0 and not calculated, and the conditions are still found
    // after the zero byte that ends the buttons.
    QTest::newRow("DefineButton2: colour transform, no buttons size")
        << QByteArray(R"(<DefineButton2 objectID="1"><buttons>)" + button + "<Button/></buttons><conditions><Condition key=\"0\">"
                      + stop + "</Condition></conditions></DefineButton2>") << 8
        << hex("BF0818000000" "0100" "00" "0000" "01" "0200" "0100" "00" "690040100200" "00" "0000" "00" "00" "0700")
        << QByteArray(R"(<DefineButton2 objectID="1" menu="0" buttonsSize="0"><buttons>)"
                      + QByteArray(button).replace("<Button ", R"(<Button hitTest="0" down="0" over="0" )")
                      + R"(<Button hitTest="0" down="0" over="0" up="0"/></buttons><conditions><Condition next="0" )"
                        R"(menuEnter="0" pointerReleaseOutside="0" pointerDragEnter="0" pointerDragLeave="0" )"
                        R"(pointerReleaseInside="0" pointerPush="0" pointerLeave="0" pointerEnter="0" key="0" menuLeave="0">)"
                      + stop + "</Condition></conditions></DefineButton2>");
}

void tst_MovieTags::eventsAndButtons()
{
    QFETCH(QByteArray, xml);
    QFETCH(int, version);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, backXml);
    // These rows have no readXml and no message column: the XML read from the bytes must equal
    // backXml, and nothing may be printed.
    checkRoundTrip(xml, version, bytes, backXml, QByteArray(), QByteArray());
}

void tst_MovieTags::bytesWrittenBack_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("traceXml");
    // E5 is 111 0 010 1 in bits: reserved1 is 7, hasMetaData 0, reserved2 2 and useNetwork 1. The
    // last three bytes are taken high byte first, 0x123456 or 1193046. file_offset is where the
    // body starts, 2 after a short header and 6 after a long one.
    QTest::newRow("FileAttributes reserved bits")
        << hex("4411E5123456")
        << QByteArray(R"(<FileAttributes hasMetaData="0" useNetwork="1" file_offset="2" reserved1="7" reserved2="2" reserved3="1193046"/>)");
    // DefineBitsLossless leaves the colour count inside its data: the base64 text stands for 07 AA
    // BB, and no n_colormap is shown.
    QTest::newRow("DefineBitsLossless format 3 colour table")
        << hex("3F050A000000" "0100" "03" "0200" "0200" "07AABB")
        << QByteArray(R"(<DefineBitsLossless objectID="1" format="3" width="2" height="2" file_offset="6"><data><data>B6q7</data></data></DefineBitsLossless>)");
    // The second flag byte F8 has its upper five bits set, which are reserved1 with the value 31.
    // The tag has no optional parts and must still carry those bits through.
    QTest::newRow("PlaceObject3 reserved bits")
        << hex("841100F80100")
        << QByteArray(R"(<PlaceObject3 replace="0" depth="1" file_offset="2" hasEventHandler="0" hasClipDepth="0" hasName="0" )"
                      R"(hasMorph="0" hasColorTransform="0" hasTransform="0" hasID="0" reserved1="31" hasCacheAsBitmap="0" )"
                      R"(hasBlendMode="0" hasFilterList="0"/>)");
    // 58 is 01 0 1 1 000 in bits: reserved 1, stopPlayback 0, noMultiple 1, hasEnvelope 1 and no
    // loop or points. The count 02 is kept as read.
    QTest::newRow("StartSound envelope") << hex("C603" "0100" "58" "02" "AABB")
                                         << QByteArray(R"(<StartSound objectID="1" stopPlayback="0" noMultiple="1" hasEnvelope="1" hasLoop="0" )"
                                                       R"(hasOutPoint="0" hasInPoint="0" envelopeCount="2" file_offset="2" reserved="1">)"
                                                       R"(<envelopeData><data>qrs=</data></envelopeData></StartSound>)");
}

// Read from a file, every bit is written back, and the XML of tracing shows what
// the plain XML leaves out.
void tst_MovieTags::bytesWrittenBack()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, traceXml);
    MessageCapture capture;
    swf::SwfContext ctx;
    ctx.swfVersion = 8;
    std::unique_ptr<swf::SwfTag> tag = tagFromBytes(bytes, ctx);
    QVERIFY(tag);
    // Written before tracing is switched on, so the reserved bits must survive in the tag itself
    // and not by way of the traced XML.
    QCOMPARE(written(*tag, ctx).toHex(), bytes.toHex());
    ctx.transientAttributes = true;
    QCOMPARE(xmlOf(*tag, ctx), traceXml);
    QCOMPARE(capture.errText() + capture.outText(), QByteArray());
}

void tst_MovieTags::nestedTagOverrunningItsSprite()
{
    // The sprite's body ends at byte 16; its second tag claims 10 bytes from byte 14.
    const QByteArray bytes = hex("FF090A000000" "01000100" "4000" "CA0F" "0001" "4000" "4000" "4000" "0000");
    MessageCapture capture;
    swf::SwfContext ctx;
    swf::BitReader reader = readerOver(bytes);
    QByteArrayList read;
    std::unique_ptr<swf::SwfTag> first(swf::SwfTag::read(reader, int(bytes.size()), &ctx));
    QVERIFY(first);
    // The overrunning child is dropped, and the sprite keeps what was read before it.
    QCOMPARE(names(static_cast<swf::DefineSprite *>(first.get())->tags()), QByteArray("ShowFrame"));
    // Reading goes on at byte 16, where the sprite says it ends, and not at 24 where the child
    // stopped. The bytes from 16 on are then three ShowFrame tags and an End.
    while (reader.pos < bytes.size()) {
        std::unique_ptr<swf::SwfTag> tag(swf::SwfTag::read(reader, int(bytes.size()), &ctx));
        QVERIFY2(tag, capture.errText().constData());
        read << tag->elementName();
    }
    QCOMPARE(read.join(' '), QByteArray("ShowFrame ShowFrame ShowFrame End"));
    QCOMPARE(reader.error, 0);
    // The overrun is reported as a warning naming both positions, while the reader's error stays
    // 0.
    QCOMPARE(capture.errText(), QByteArray("WARNING: end of tag DefineSprite is @24, should be @16\n"));
}

void tst_MovieTags::spritesNestOnlySoDeep()
{
    MessageCapture capture;
    QByteArray xml = "<ShowFrame/>";
    QByteArray bytes = hex("4000");
    // Builds the same nesting in both forms from the inside out. Each level adds 10 bytes, 6 of
    // header and 4 of id and frame count, so the bytes grow from 2 to 1002.
    for (int depth = 0; depth < 100; ++depth) {
        xml = "<DefineSprite objectID=\"1\" frames=\"1\"><tags>" + xml + "</tags></DefineSprite>";
        const QByteArray body = hex("01000100") + bytes;
        const quint32 n = quint32(body.size());
        // The long header is used at every level, whatever the size, with the length written low
        // byte first. For the outermost body of 996 bytes it is E4 03 00 00.
        bytes = hex("FF09") + char(n & 0xFF) + char(n >> 8 & 0xFF) + char(n >> 16 & 0xFF) + char(n >> 24) + body;
    }
    swf::SwfDocument fromXml;
    QVERIFY(fromXml.setXmlText(movie(xml).constData()) > 0);
    // What lies too deep is left out with a warning, and the rest of the movie still loads and
    // saves.
    QVERIFY(saveResult(fromXml) > 0);
    QVERIFY(capture.errText().contains("WARNING: list tags nested too deep, not read\n"));

    // A fresh capture for the binary path, since the first one already holds the same warning and
    // would let the check at the end pass by itself.
    MessageCapture again;
    swf::SwfContext ctx;
    swf::BitReader reader = readerOver(bytes);
    std::unique_ptr<swf::SwfTag> sprite(swf::SwfTag::read(reader, int(bytes.size()), &ctx));
    QVERIFY(sprite);
    QCOMPARE(reader.error, 0);
    // The levels that are not read are skipped by their stated length, so the reader ends exactly
    // behind the outermost sprite and without an error.
    QCOMPARE(reader.pos, int(bytes.size()));
    QVERIFY(again.errText().contains("WARNING: list tags nested too deep, not read\n"));
}

void tst_MovieTags::metadataKeepsItsDocument()
{
    MessageCapture capture;
    swf::SwfContext ctx;
    // The namespace is declared on Metadata and not on the RDF element, and a comment stands
    // before that element. The tag has to find the element past the comment and carry the
    // declaration over to it.
    const QByteArray xml = QByteArray("<Metadata xmlns:rdf=\"") + rdfNamespace
                           + "\"><!-- about --><rdf:RDF><rdf:Description about=\"\"><title>a &amp; b</title>"
                             "</rdf:Description></rdf:RDF></Metadata>";
    std::unique_ptr<swf::SwfTag> tag = tagFromXml(xml, ctx);
    auto *metadata = static_cast<swf::Metadata *>(tag.get());
    const QByteArray text(metadata->RDF());
    // Indented as the serializer prints it. These blanks become part of the text that is read
    // back, so writing it a second time gives the same bytes and does not indent again.
    const QByteArray inner("\n  <rdf:Description about=\"\">\n    <title>a &amp; b</title>\n  </rdf:Description>\n");
    QCOMPARE(text, QByteArray("<?xml version=\"1.0\"?>\n<rdf:RDF xmlns:rdf=\"") + rdfNamespace + "\">" + inner
                       + "</rdf:RDF>\n");
    const QByteArray bytes = written(*tag, ctx);
    // The body begins after the 6 bytes of the long header and is the text with a closing zero.
    QCOMPARE(bytes.mid(6), text + '\0');

    // From the bytes, the same element comes back, its namespace declared on it.
    std::unique_ptr<swf::SwfTag> read = tagFromBytes(bytes, ctx);
    const QByteArray back = xmlOf(*read, ctx);
    QCOMPARE(back, QByteArray("<Metadata><rdf:RDF xmlns:rdf=\"") + rdfNamespace + "\">" + inner + "</rdf:RDF></Metadata>");
    std::unique_ptr<swf::SwfTag> again = tagFromXml(back, ctx);
    QCOMPARE(written(*again, ctx).toHex(), bytes.toHex());

    // Text that is no XML document gives an empty element.
    metadata->setRDF("<rdf:RDF><unclosed>");
    QCOMPARE(xmlOf(*metadata, ctx), QByteArray("<Metadata/>"));
    // The broken text above must not print parser messages either.
    QCOMPARE(capture.errText() + capture.outText(), QByteArray());
}

void tst_MovieTags::metadataLoadsNothingFromOutside()
{
    QTemporaryDir dir;
    QFile secret(dir.filePath("secret.txt"));
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.write("4242");
    // Closed before use so that the content is on disk when a parser would open the file.
    secret.close();
    QFile dtd(dir.filePath("rdf.dtd"));
    QVERIFY(dtd.open(QIODevice::WriteOnly));
    dtd.write("<!ATTLIST RDF leak CDATA \"fromdtd\">");
    dtd.close();
    const QByteArray secretUrl = "file://" + dir.filePath("secret.txt").toUtf8();
    const QByteArray dtdUrl = "file://" + dir.filePath("rdf.dtd").toUtf8();
    // Three ways in which a document can ask for a file: an external entity used in the content,
    // an external DTD with a default attribute, and the same DTD pulled in through a parameter
    // entity. The markers 4242 and fromdtd would show up in the XML if one of the files were read.
    const QByteArray texts[] = {
        "<?xml version=\"1.0\"?><!DOCTYPE RDF [<!ENTITY s SYSTEM \"" + secretUrl + "\">]><RDF>&s;</RDF>",
        "<?xml version=\"1.0\"?><!DOCTYPE RDF SYSTEM \"" + dtdUrl + "\"><RDF/>",
        "<?xml version=\"1.0\"?><!DOCTYPE RDF [<!ENTITY % p SYSTEM \"" + dtdUrl + "\"> %p;]><RDF/>",
    };
    MessageCapture capture;
    swf::SwfContext ctx;
    // Whatever the process-wide defaults of the XML library say.
    const int substitute = xmlSubstituteEntitiesDefault(1);
    const int loadDtd = xmlLoadExtDtdDefaultValue;
    xmlLoadExtDtdDefaultValue = XML_DETECT_IDS | XML_COMPLETE_ATTRS;
    for (const QByteArray &text : texts) {
        swf::Metadata metadata;
        metadata.setRDF(text.constData());
        const QByteArray xml = xmlOf(metadata, ctx);
        QVERIFY2(!xml.contains("4242") && !xml.contains("fromdtd"), xml.constData());
        // Needed next to the first check: a text that failed to parse would give an empty Metadata
        // element, which contains no marker either and would prove nothing.
        QVERIFY2(xml.startsWith("<Metadata><RDF"), xml.constData());
    }
    // The settings are global to the process, so the old values go back for whatever parses XML
    // after this.
    xmlSubstituteEntitiesDefault(substitute);
    xmlLoadExtDtdDefaultValue = loadDtd;
}

void tst_MovieTags::unwritableTagsRefuseTheSave_data()
{
    QTest::addColumn<QByteArray>("tags");
    QTest::addColumn<QByteArray>("message");
    QByteArray filters;
    // One more than the one-byte filter count can say; 256 would be stored as 0.
    for (int i = 0; i < 256; ++i)
        filters += "<Blur/>";
    QTest::newRow("256 filters") << "<PlaceObject3 depth=\"1\"><filters>" + filters + "</filters></PlaceObject3>"
                                 << QByteArray("WARNING: list filters has 256 items (0 expected)\n");
    QByteArray symbols;
    // The symbol count has 16 bits, up to 65535, so this is the first size that does not fit.
    for (int i = 0; i < 65536; ++i)
        symbols += "<Symbol/>";
    QTest::newRow("65536 exports") << "<Export><symbols>" + symbols + "</symbols></Export>"
                                   << QByteArray("WARNING: list symbols has 65536 items (0 expected)\n");
    QTest::newRow("65536 imports") << "<ImportAssets2 url=\"a\"><symbols>" + symbols + "</symbols></ImportAssets2>"
                                   << QByteArray("WARNING: list symbols has 65536 items (0 expected)\n");
    // 0x400 is 1024, the first number above the ten bits of a tag code. An UnknownTag without an
    // id is not refused and is written with the code 0x3FF.
    QTest::newRow("tag code beyond ten bits") << QByteArray(R"(<UnknownTag id="0x400"/>)")
                                              << QByteArray("WARNING: UnknownTag has the code 1024, which is no tag code\n");
}

void tst_MovieTags::unwritableTagsRefuseTheSave()
{
    QFETCH(QByteArray, tags);
    QFETCH(QByteArray, message);
    MessageCapture capture;
    swf::SwfDocument document;
    // Loading accepts the movie; the limits count only when it is saved.
    QVERIFY(document.setXmlText(movie(tags).constData()) > 0);
    QCOMPARE(saveResult(document), 0);
    QCOMPARE(capture.outText(), message);

    // The largest lists that their counts can say are written.
    if (message.contains("256 items")) {
        // Only the last Blur stands directly before the closing filters tag, so the replacement
        // removes one and leaves 255, which fits into the count.
        swf::SwfDocument fits;
        QVERIFY(fits.setXmlText(movie(QByteArray(tags).replace("<Blur/></filters>", "</filters>")).constData()) > 0);
        QVERIFY(saveResult(fits) > 0);
    }
}

void tst_MovieTags::bodyBytesAccessors()
{
    swf::SwfContext ctx;
    const uint8_t bytes[] = {1, 2, 3};
    std::unique_ptr<swf::SwfTag> made(swf::SwfTag::getByName("SoundStreamBlock"));
    auto &block = *static_cast<swf::SoundStreamBlock *>(made.get());
    block.setData(bytes, 3);
    // setData has to keep bodyLength in step with the bytes it is given.
    QCOMPARE(block.bodyLength, 3);
    const uint8_t *held = nullptr;
    int count = 0;
    block.getData(&held, &count);
    QCOMPARE(count, 3);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(held), count), hex("010203"));
    QCOMPARE(written(block, ctx).toHex(), hex("C304010203").toHex());
    // Setting nothing must clear the earlier bytes: getData then gives a null pointer and a count
    // of 0, and not the pointer still held from before.
    block.setData(nullptr, 0);
    block.getData(&held, &count);
    QCOMPARE(count, 0);
    QCOMPARE(held, nullptr);

    swf::UnknownTag unknown;
    // The code of an UnknownTag is a field to be filled in by the caller. 0x2A times 64 plus 3 is
    // 0x0A83, written as 830A, and the XML shows the code in hexadecimal.
    unknown.type = 0x2A;
    unknown.setData(bytes, 3);
    QCOMPARE(written(unknown, ctx).toHex(), hex("830A010203").toHex());
    QCOMPARE(xmlOf(unknown, ctx), QByteArray(R"(<UnknownTag id="0x2A"><data>AQID</data></UnknownTag>)"));
}

// A movie holding every tag class: its XML gives the golden file, the file loaded
// and saved gives the same bytes, and the XML written from it reads to those
// bytes again and is written identically.
void tst_MovieTags::everyTagRoundTrips()
{
    MessageCapture capture;
    const QByteArray golden = fixture("movie_tags.swf");
    swf::SwfDocument fromText;
    // setXmlText returns the size that the movie has as a file, so the length can be checked
    // before anything is saved. saved() reports the same number.
    QCOMPARE(fromText.setXmlText(fixture("movie_tags.xml").constData()), int(golden.size()));
    int result = 0;
    const QByteArray bytes = saved(fromText, &result);
    QCOMPARE(result, int(golden.size()));
    QCOMPARE(bytes.toHex(), golden.toHex());

    QSet<QByteArray> held;
    // A std::function is used because the lambda calls itself. It goes into the tag lists of
    // sprites, so a tag class that occurs only inside a sprite counts as held.
    std::function<void(swf::SwfList &)> collect = [&](swf::SwfList &tags) {
        for (swf::SwfItem *tag : tags.items) {
            held << tag->elementName();
            if (auto *sprite = dynamic_cast<swf::DefineSprite *>(tag))
                collect(sprite->tags());
        }
    };
    collect(fromText.root()->tags());
    // Ties the fixture to the registry: a newly registered tag class fails here until
    // movie_tags.xml has an element of it and the golden file is made to match. Rows whose names
    // begin with Test are left out.
    for (const swf::RegistryRow &row : swf::SwfTag::registry().rows)
        QVERIFY2(held.contains(row.name) || QByteArray(row.name).startsWith("Test"), row.name);

    swf::SwfDocument loaded;
    QCOMPARE(loadBytes(loaded, golden), int(golden.size()));
    QCOMPARE(saved(loaded).toHex(), golden.toHex());
    // The XML of the loaded file is not compared with movie_tags.xml, which may be written
    // differently. It has to be stable instead: read again, it gives the golden bytes and then the
    // same text.
    const QByteArray firstXml = xmlText(loaded);
    swf::SwfDocument again;
    QCOMPARE(again.setXmlText(firstXml.constData()), int(golden.size()));
    QCOMPARE(saved(again).toHex(), golden.toHex());
    QCOMPARE(xmlText(again), firstXml);
    QCOMPARE(capture.outText() + capture.errText(), QByteArray());
}

// The class with Q_OBJECT is declared in a .cpp file, so the code that moc generates for it has to
// be included here, after the class.
QV_TEST_APPLESS_MAIN(tst_MovieTags)
#include "tst_MovieTags.moc"
