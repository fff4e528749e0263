/*
 * Checks the bit-level writer and reader, the bit-count helpers and the Base64 functions against
 * bytes and numbers written out by hand. Values go into a BitWriter over a small fixed buffer, are
 * compared as raw bytes, and in several tests go back through a BitReader with the same widths in
 * the same order, since the stream itself records neither. Bit fields fill a byte from its high
 * bit down, while whole words and ints are little-endian. Where messages matter, a MessageCapture
 * is created before the calls so that their exact text can be compared.
 */
#include "swf/MessageCapture.h"
#include "swf/codec/Base64.h"
#include "swf/codec/BitReader.h"
#include "swf/codec/BitWriter.h"
#include "swf/codec/BitsNeeded.h"

#include <QtTest>

#include <limits>

using swf::BitReader;
using swf::BitWriter;

namespace {
// Copies only the completed bytes. Bits still pending in the writer are not counted in pos, so a
// test that ends on a bit field calls byteAlign() before comparing.
QByteArray bytes(const BitWriter &w)
{
    return QByteArray(reinterpret_cast<const char *>(w.data), w.pos);
}
}

// Qt Test runs the private slots as tests, and a slot with _data appended to a test's name
// supplies its rows. Where a row holds a "which" number, it selects a case in that test's switch,
// so the two must be changed together.
class tst_BitBuffers : public QObject
{
    Q_OBJECT

private slots:
    void byteAlignedValues_data();
    void byteAlignedValues();
    void rectangleWidthsPackIntoEightBytes();
    void bitFieldKeepsPendingBits();
    void rangeWarnings_data();
    void rangeWarnings();
    void bufferFull_data();
    void bufferFull();
    void fixedPointRoundTrip();
    void fixedPointNeedsWholeBytes();
    void readerPastEnd();
    void readerBitFields();
    void readerStrings();
    void readerAlignWarnsAboutDroppedBits();
    void longPStringIsCut();
    void bitsNeeded_data();
    void bitsNeeded();
    void base64Encode_data();
    void base64Encode();
    void base64Decode_data();
    void base64Decode();
};

void tst_BitBuffers::byteAlignedValues_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("word") << 0 << QByteArray::fromHex("3412");
    QTest::newRow("int") << 1 << QByteArray::fromHex("78563412");
    // 1.0 is 0x3FF0000000000000. The high 32-bit half goes first and each half is little-endian,
    // hence 0000f03f before four zero bytes.
    QTest::newRow("double 1.0") << 2 << QByteArray::fromHex("0000f03f00000000");
    QTest::newRow("float 1.0") << 3 << QByteArray::fromHex("0000803f");
    QTest::newRow("string") << 4 << QByteArray("ab\0", 3);
    // A null pointer is written like an empty string, as a lone NUL. The explicit size keeps that
    // NUL in the expected bytes; without it the literal would end there.
    QTest::newRow("null string") << 5 << QByteArray("\0", 1);
    // The literal is split because "\x02ab" would be read as one long hex escape.
    QTest::newRow("pstring") << 6 << QByteArray("\x02" "ab", 3);
    // 5 in 3 bits is 101, padded with zeros to 10100000, or a0, before the whole byte ff follows.
    QTest::newRow("pending bits flushed first") << 7 << QByteArray::fromHex("a0ff");
}

void tst_BitBuffers::byteAlignedValues()
{
    QFETCH(int, which);
    QFETCH(QByteArray, expected);
    BitWriter w(16);
    switch (which) {
    case 0: w.putWord(0x1234); break;
    case 1: w.putInt(0x12345678); break;
    case 2: w.putDouble(1.0); break;
    case 3: w.putFloat(1.0f); break;
    case 4: w.putString("ab"); break;
    case 5: w.putString(nullptr); break;
    case 6: w.putPString("ab"); break;
    case 7: w.putNBitInt(5, 3, false); w.putByte(0xff); break;
    }
    QCOMPARE(bytes(w), expected);
    QCOMPARE(w.error, 0);

    // The reader gives the same values back.
    BitReader r(w.data, w.pos);
    switch (which) {
    case 0: QCOMPARE(r.getWord(), uint16_t(0x1234)); break;
    case 1: QCOMPARE(r.getInt(), uint32_t(0x12345678)); break;
    case 2: QCOMPARE(r.getDouble(), 1.0); break;
    case 3: QCOMPARE(r.getFloat(), 1.0f); break;
    case 4: QCOMPARE(r.getString(), std::string("ab")); break;
    case 5: QCOMPARE(r.getString(), std::string()); break;
    case 6: QCOMPARE(r.getPString(), std::string("ab")); break;
    case 7: QCOMPARE(r.getNBitInt(3, false), 5); r.byteAlign(); QCOMPARE(r.getByte(), uint8_t(0xff)); break;
    }
    QCOMPARE(r.error, 0);
    // Equal positions show that reading used up exactly what was written, terminators and length
    // bytes included.
    QCOMPARE(r.pos, w.pos);
}

void tst_BitBuffers::rectangleWidthsPackIntoEightBytes()
{
    MessageCapture capture;
    BitWriter w(8);
    // The first field holds 13, the width of the four signed fields after it: 4000 needs 12 bits
    // and a sign bit.
    w.putNBitInt(13, 5, false);
    w.putNBitInt(0, 13, true);
    w.putNBitInt(4000, 13, true);
    w.putNBitInt(0, 13, true);
    w.putNBitInt(-4000, 13, true);
    // 5 + 4 * 13 = 57 bits. byteAlign() adds 7 zero bits, which fills the 8-byte buffer exactly.
    QCOMPARE(w.bitPosition(), 57);
    w.byteAlign();
    // 4000 is 0111110100000 and starts at bit 18, so it shows as 1f40 behind two zero bits. -4000
    // is 1000001100000 and starts at bit 44, in the low half of the sixth byte.
    QCOMPARE(bytes(w), QByteArray::fromHex("68001f4000083000"));
    QCOMPARE(w.error, 0);
    QCOMPARE(capture.errText(), QByteArray());

    BitReader r(w.data, w.pos);
    QCOMPARE(r.getNBitInt(5, false), 13);
    QCOMPARE(r.getNBitInt(13, true), 0);
    QCOMPARE(r.getNBitInt(13, true), 4000);
    QCOMPARE(r.getNBitInt(13, true), 0);
    QCOMPARE(r.getNBitInt(13, true), -4000);
}

void tst_BitBuffers::bitFieldKeepsPendingBits()
{
    BitWriter w(4);
    w.putNBitInt(2, 2, false); // 10
    w.putNBitInt(-1, 3, true); // 111
    // A width of 0 adds no bits, so 10 and 111 leave 5 pending, and padding makes them 10111000,
    // or b8.
    w.putNBitInt(0, 0, false); // nothing
    QCOMPARE(int(w.pendingCount), 5);
    w.byteAlign();
    QCOMPARE(bytes(w), QByteArray::fromHex("b8"));
}

void tst_BitBuffers::rangeWarnings_data()
{
    QTest::addColumn<qlonglong>("value");
    QTest::addColumn<int>("bits");
    QTest::addColumn<bool>("isSigned");
    QTest::addColumn<QByteArray>("warning");
    QTest::addColumn<QByteArray>("written");
    // A value out of range is reported but its low bits still go out: 8 is 1000 in binary, so 000
    // is written.
    QTest::newRow("2^n unsigned") << 8LL << 3 << false
                                  << QByteArray("WARNING: (unsigned) value 8 is too big to be represented in 3 bits (max 7)\n")
                                  << QByteArray::fromHex("00");
    QTest::newRow("signed too big") << 4LL << 3 << true
                                    << QByteArray("WARNING: (signed) value 4 is too big to be represented in 3 bits (max 3)\n")
                                    << QByteArray::fromHex("80");
    // -5 ends in the bits 011, which gives 60. The limit in the message is the upper one, 3; the
    // lowest value that fits is -4, as the row below shows.
    QTest::newRow("signed too small") << -5LL << 3 << true
                                      << QByteArray("WARNING: (signed) value -5 is too small to be represented in 3 bits (max 3)\n")
                                      << QByteArray::fromHex("60");
    QTest::newRow("signed fits") << -4LL << 3 << true << QByteArray() << QByteArray::fromHex("80");
    QTest::newRow("unsigned fits") << 7LL << 3 << false << QByteArray() << QByteArray::fromHex("e0");
}

void tst_BitBuffers::rangeWarnings()
{
    QFETCH(qlonglong, value);
    QFETCH(int, bits);
    QFETCH(bool, isSigned);
    QFETCH(QByteArray, warning);
    QFETCH(QByteArray, written);
    MessageCapture capture;
    BitWriter w(2);
    w.putNBitInt(value, bits, isSigned);
    w.byteAlign();
    QCOMPARE(capture.errText(), warning);
    QCOMPARE(bytes(w), written);
}

void tst_BitBuffers::bufferFull_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<int>("pos");
    // The numbers in the message are the position, the bytes wanted and the buffer size. A write
    // that ends exactly at the size is accepted: in the last row putInt() fills all 4 bytes before
    // putByte() fails.
    QTest::newRow("word after 3 bytes") << 0 << QByteArray("Write buffer full (3+2 >= 4)\n") << 3;
    // All 8 bytes are checked before the first half is stored, so pos stays at 0.
    QTest::newRow("double checks all 8 bytes") << 1 << QByteArray("Write buffer full (0+8 >= 4)\n") << 0;
    QTest::newRow("string and its NUL") << 2 << QByteArray("Write buffer full (0+5 >= 4)\n") << 0;
    // 24 + 3 + 5 = 32 bits, exactly the 4 bytes of the buffer.
    QTest::newRow("bit field completing the last byte fits") << 3 << QByteArray() << 4;
    // One bit more than the row above. The 3 pending and 6 new bits need 2 bytes from position 3,
    // so the field is refused and pos stays there.
    QTest::newRow("bit field leaving a partial byte beyond") << 4 << QByteArray("Write buffer full (3+2 >= 4)\n") << 3;
    QTest::newRow("single byte") << 5 << QByteArray("Write buffer full (4+1 >= 4)\n") << 4;
}

void tst_BitBuffers::bufferFull()
{
    QFETCH(int, which);
    QFETCH(QByteArray, message);
    QFETCH(int, pos);
    MessageCapture capture;
    BitWriter w(4);
    switch (which) {
    case 0: w.putByte(1); w.putByte(2); w.putByte(3); w.putWord(4); break;
    case 1: w.putDouble(1.0); break;
    case 2: w.putString("abcd"); break;
    case 3: w.putNBitInt(0, 24, false); w.putNBitInt(0, 3, false); w.putNBitInt(1, 5, false); break;
    case 4: w.putNBitInt(0, 24, false); w.putNBitInt(0, 3, false); w.putNBitInt(1, 6, false); break;
    case 5: w.putInt(1); w.putByte(1); break;
    }
    QCOMPARE(capture.errText(), message);
    QCOMPARE(w.error, message.isEmpty() ? 0 : 2);
    QCOMPARE(w.pos, pos);
}

void tst_BitBuffers::fixedPointRoundTrip()
{
    BitWriter w(16);
    // -1.0 * 256 is -256, or ff00 as a 16-bit word, and 1.5 * 65536 is 0x18000. Both are stored
    // low byte first.
    w.putFixedpoint2(-1.0, 16, 8);
    w.putFixedpoint2(1.5, 32, 16);
    w.putNBitFixed(-0.5, 18, 16, true);
    w.byteAlign();
    // Only the two byte-sized values, 2 + 4 bytes, are compared here. The 18-bit field, -0.5 *
    // 65536 = -32768, is checked through the reader.
    QCOMPARE(bytes(w).left(6), QByteArray::fromHex("00ff00800100"));
    BitReader r(w.data, w.pos);
    QCOMPARE(r.getFixedpoint2(16, 8), -1.0);
    QCOMPARE(r.getFixedpoint2(32, 16), 1.5);
    QCOMPARE(r.getNBitFixed(18, 16, true), -0.5);
}

void tst_BitBuffers::fixedPointNeedsWholeBytes()
{
    MessageCapture capture;
    BitWriter w(4);
    // 12 bits are not a whole number of bytes, so the writer stores nothing and the reader returns
    // 0.0. Neither position moves.
    w.putFixedpoint2(1.0, 12, 8);
    uint8_t data[4] = {1, 2, 3, 4};
    BitReader r(data, 4);
    QCOMPARE(r.getFixedpoint2(12, 8), 0.0);
    QCOMPARE(w.pos, 0);
    QCOMPARE(r.pos, 0);
    // The warning has no line break, so the writer's and the reader's copies run together.
    QCOMPARE(capture.errText(), QByteArray("WARNING: fixedpoint2 needs a size that is divisible by 8"
                                           "WARNING: fixedpoint2 needs a size that is divisible by 8"));
}

void tst_BitBuffers::readerPastEnd()
{
    const uint8_t data[] = {0x12, 0x34, 0x56};
    BitReader r(data, 3);
    QCOMPARE(r.getWord(), uint16_t(0x3412));
    // One byte is left where two are needed. The read gives 0 and sets error, yet pos still
    // advances by 2 to 4, one beyond the size of 3.
    QCOMPARE(r.getWord(), uint16_t(0));
    QCOMPARE(r.error, 2);
    QCOMPARE(r.pos, 4);
    // Every later read fails too, the byte that was left included.
    QCOMPARE(r.getByte(), uint8_t(0));
    QCOMPARE(r.getNBitInt(8, false), 0);
    QCOMPARE(r.getString(), std::string());
    // A failed getData() must leave its target alone, which the marker value 0xAA shows.
    uint8_t copy[1] = {0xAA};
    QVERIFY(!r.getData(copy, 1));
    QCOMPARE(copy[0], uint8_t(0xAA));
}

void tst_BitBuffers::readerBitFields()
{
    const uint8_t data[] = {0xB5, 0x0F, 0xF0};
    BitReader r(data, 3);
    // A width of 0 gives 0 without loading a byte, so pos stays at 0.
    QCOMPARE(r.getNBitInt(0, false), 0);
    QCOMPARE(r.pos, 0);
    QCOMPARE(r.getNBitInt(3, false), 5);   // 101
    // 0xB5 is 101 101 01. The same three bits read as 5 unsigned and as 5 - 8 = -3 signed.
    QCOMPARE(r.getNBitInt(3, true), -3);   // 101 signed
    QCOMPARE(r.getNBitInt(2, false), 1);   // 01
    // This field crosses a byte boundary: 00001111 and the upper half of 0xF0 give 0x0FF. The 4
    // bits after it complete 24, so pos ends at 3.
    QCOMPARE(r.getNBitInt(12, false), 0x0FF);
    QCOMPARE(r.getNBitInt(4, false), 0);
    QCOMPARE(r.error, 0);
    QCOMPARE(r.pos, 3);
}

void tst_BitBuffers::readerStrings()
{
    const uint8_t data[] = {'a', 'b', 0, 2, 'c', 'd', 'e'};
    BitReader r(data, sizeof data);
    QCOMPARE(r.getString(), std::string("ab"));
    QCOMPARE(r.getPString(), std::string("cd"));
    // Only 'e' is left. Without a terminator the result is empty, not a partial "e", and error is
    // set.
    QCOMPARE(r.getString(), std::string()); // no NUL before the end
    QCOMPARE(r.error, 2);
}

void tst_BitBuffers::readerAlignWarnsAboutDroppedBits()
{
    MessageCapture capture;
    // After one bit, 0x81 still has 0000001 pending, so byteAlign() warns, with @1 as the position
    // after that byte. The rest of 0x80 is zero and is dropped quietly.
    const uint8_t data[] = {0x81, 0x80};
    BitReader r(data, 2);
    r.getNBitInt(1, false);
    r.byteAlign();
    r.getNBitInt(1, false);
    r.byteAlign();
    QCOMPARE(capture.errText(), QByteArray("buf is nonzero in byteAlign() @1\n"));
}

void tst_BitBuffers::longPStringIsCut()
{
    MessageCapture capture;
    const std::string text(300, 'x');
    BitWriter w(400);
    w.putPString(text.c_str());
    // One length byte and 255 characters, as a single byte cannot hold a greater length.
    QCOMPARE(w.pos, 256);
    QCOMPARE(int(w.data[0]), 255);
    QCOMPARE(capture.errText(), QByteArray("WARNING: string of 300 bytes cut to 255\n"));
}

void tst_BitBuffers::bitsNeeded_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("expected");
    // The signed counts in these rows equal the bits of the magnitude plus one for the sign, with
    // 0 needing none. So -4 (100) gives 4 and -8 (1000) gives 5, while 6400 lies between 4096 and
    // 8192 and gives 13 + 1 = 14.
    QTest::newRow("signed 0") << 0 << 0;
    QTest::newRow("signed 1") << 1 << 2;
    QTest::newRow("signed -1") << 2 << 2;
    QTest::newRow("signed -4") << 3 << 4;
    QTest::newRow("signed 6400") << 4 << 14;
    QTest::newRow("signed -8") << 5 << 5;
    QTest::newRow("unsigned 255") << 6 << 8;
    QTest::newRow("unsigned 0") << 7 << 0;
    // Taken as unsigned, -1 is a 64-bit value with all bits set.
    QTest::newRow("-1 counted unsigned") << 8 << 64;
    // Fixed values are scaled by 65536 first: 1.0 becomes 65536, which takes 17 bits and a sign
    // bit.
    QTest::newRow("fixed 1.0") << 9 << 18;
    // -0.00001 * 65536 is about -0.66, which becomes 0 as an integer and so needs no bits.
    QTest::newRow("fixed -0.00001") << 10 << 0;
    QTest::newRow("max of none") << 11 << 0;
    QTest::newRow("max of values") << 12 << 14;
}

void tst_BitBuffers::bitsNeeded()
{
    QFETCH(int, which);
    QFETCH(int, expected);
    // No row expects -1, so a row without a case in the switch fails.
    int got = -1;
    switch (which) {
    case 0: got = swf::bitsNeeded(0, true); break;
    case 1: got = swf::bitsNeeded(1, true); break;
    case 2: got = swf::bitsNeeded(-1, true); break;
    case 3: got = swf::signedBitsNeeded(-4); break;
    case 4: got = swf::bitsNeeded(6400, true); break;
    case 5: got = swf::bitsNeeded(-8, true); break;
    case 6: got = swf::bitsNeeded(255, false); break;
    case 7: got = swf::unsignedBitsNeeded(0); break;
    case 8: got = swf::bitsNeeded(-1, false); break;
    case 9: got = swf::fixedBitsNeeded(1.0); break;
    case 10: got = swf::fixedBitsNeeded(-0.00001); break;
    case 11: got = swf::maxBitsNeeded(true, {}); break;
    case 12: got = swf::maxBitsNeeded(true, {0, 6400, -1, 4800}); break;
    }
    QCOMPARE(got, expected);
}

void tst_BitBuffers::base64Encode_data()
{
    QTest::addColumn<QByteArray>("in");
    QTest::addColumn<QByteArray>("out");
    QTest::newRow("abc") << QByteArray("abc") << QByteArray("YWJj");
    QTest::newRow("a") << QByteArray("a") << QByteArray("YQ==");
    QTest::newRow("ab") << QByteArray("ab") << QByteArray("YWI=");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    // These bytes split into the 6-bit values 62, 63, 60 and 0, which covers both '+' and '/' as
    // well as input bytes above 0x7f.
    QTest::newRow("high bytes") << QByteArray::fromHex("fbff00") << QByteArray("+/8A");
}

void tst_BitBuffers::base64Encode()
{
    QFETCH(QByteArray, in);
    QFETCH(QByteArray, out);
    // Four characters for each started group of three bytes, plus one for the NUL. The 'x' fill
    // makes a missing NUL show up below.
    QByteArray buffer(4 * ((in.size() + 2) / 3) + 1, 'x');
    const int n = swf::base64Encode(buffer.data(), reinterpret_cast<const unsigned char *>(in.constData()),
                                    int(in.size()));
    QCOMPARE(n, int(out.size()));
    QCOMPARE(buffer.left(n), out);
    QCOMPARE(buffer.at(n), '\0');
}

void tst_BitBuffers::base64Decode_data()
{
    QTest::addColumn<QByteArray>("in");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("out");
    QTest::newRow("YWJj") << QByteArray("YWJj") << 3 << QByteArray("abc");
    QTest::newRow("YQ==") << QByteArray("YQ==") << 1 << QByteArray("a");
    QTest::newRow("YWI=") << QByteArray("YWI=") << 2 << QByteArray("ab");
    QTest::newRow("empty") << QByteArray() << 0 << QByteArray();
    // The length is 4, so only the line break can cause this refusal.
    QTest::newRow("line break") << QByteArray("YW\nJ") << -1 << QByteArray();
    QTest::newRow("blank") << QByteArray("YW Jj") << -1 << QByteArray();
    QTest::newRow("length not a multiple of 4") << QByteArray("YWJ") << -1 << QByteArray();
    // Padding shortens the result only in the last group. Here both groups count in full, 6 bytes,
    // and the padded places of the first remain as zero bytes.
    QTest::newRow("padding then data resets the count") << QByteArray("YQ==YWJj") << 6 << QByteArray("a\0\0abc", 6);
}

void tst_BitBuffers::base64Decode()
{
    QFETCH(QByteArray, in);
    QFETCH(int, result);
    QFETCH(QByteArray, out);
    QByteArray buffer(3 * (in.size() / 4) + 1, 'x');
    const int n = swf::base64Decode(reinterpret_cast<unsigned char *>(buffer.data()), in.constData(), int(in.size()));
    QCOMPARE(n, result);
    if (n >= 0) {
        QCOMPARE(buffer.left(n), out);
        // The index comes down to in.size() / 4 * 3: the NUL sits after the full groups, not after
        // the n bytes that count. For "YQ==" n is 1 and the NUL is at 3.
        QCOMPARE(buffer.at(n + (in.size() / 4 * 3 - n)), '\0');
    }
}

QV_TEST_APPLESS_MAIN(tst_BitBuffers)
#include "tst_BitBuffers.moc"
