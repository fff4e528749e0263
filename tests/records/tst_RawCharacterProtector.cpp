/*
 * Compares RawCharacterProtector, which rewrites raw characters in XML text as character
 * references, with a plain reference that looks at one byte at a time. Both run on the same input
 * and must agree on whether anything changed, on the output and on the flag for forbidden bytes. A
 * table adds expected results written by hand, and a seeded random test joins markup fragments
 * into texts that nobody would write. A change in the rules has to be made in the reference and in
 * the table as well.
 */
#include "records/RawCharacterProtector.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cstring>

namespace {

// XML 1.0 does not allow these control characters. The parameter is unsigned because a signed char
// would make UTF-8 bytes from 0x80 up negative, and they would pass as below 0x20.
bool isForbidden(unsigned char c)
{
    return c < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

// The protection done one byte at a time, as it was before the scan skipped ahead: what the
// quick scan must give, byte for byte.
struct ByteByByte
{
    // Filled only when changed is true; for a text that needs nothing it stays empty and does not
    // hold a copy of the input.
    QByteArray out;
    bool changed = false;
    bool hasForbidden = false;

    explicit ByteByByte(const QByteArray &in)
    {
        const char *data = in.constData();
        const qsizetype size = in.size();
        // Input before this index has been dealt with in the output, either copied or replaced.
        // Replacements must therefore come in rising order without overlap. For a line feed at
        // index 6, bytes 0 to 5 are copied, the reference is appended and copied becomes 7.
        qsizetype copied = 0;
        const auto replace = [&](qsizetype at, qsizetype length, const QByteArray &with) {
            changed = true;
            out.append(data + copied, at - copied);
            out.append(with);
            copied = at + length;
        };
        const auto startsAt = [&](qsizetype at, const char *text) {
            const qsizetype length = qsizetype(qstrlen(text));
            // The length test comes first so that the comparison does not read past the end of the
            // input.
            return at + length <= size && std::memcmp(data + at, text, size_t(length)) == 0;
        };
        // A quote can be open only while inTag is true. The loop tests quote first, so a > inside
        // a value does not end the tag.
        bool inTag = false;
        char quote = 0;
        for (qsizetype i = 0; i < size; ++i) {
            const unsigned char c = static_cast<unsigned char>(data[i]);
            if (isForbidden(c)) {
                hasForbidden = true;
                // The byte becomes a marker reference followed by a reference to 0xE000 plus its
                // value, so 0x07 gives &#xF8E0;&#xe007;. The number comes out in lower-case hex,
                // which the expected texts have to follow.
                replace(i, 1, "&#xF8E0;&#x" + QByteArray::number(0xE000 + c, 16) + ';');
            } else if (c == 0xEF && i + 2 < size && static_cast<unsigned char>(data[i + 1]) == 0xA3
                       && static_cast<unsigned char>(data[i + 2]) == 0xA0) {
                // A marker already in the text is doubled, so it cannot be mistaken for one that
                // announces a control byte. Skipping two bytes here, plus the loop's own step,
                // passes its three bytes.
                replace(i, 3, "&#xF8E0;&#xF8E0;");
                i += 2;
            } else if (quote) {
                // Only the kind of quote that opened the value closes it. Raw tabs and line breaks
                // are written as references because an XML parser turns them into blanks in
                // attribute values.
                if (c == static_cast<unsigned char>(quote))
                    quote = 0;
                else if (c == '\t')
                    replace(i, 1, "&#9;");
                else if (c == '\n')
                    replace(i, 1, "&#10;");
                else if (c == '\r')
                    replace(i, 1, "&#13;");
            } else if (inTag) {
                if (c == '"' || c == '\'')
                    quote = static_cast<char>(c);
                else if (c == '>')
                    inTag = false;
            } else if (c == '<') {
                // Stays null for ordinary tags, closing tags and other declarations such as a
                // DOCTYPE, which are then scanned as tags with quoted values.
                const char *end = nullptr;
                if (startsAt(i, "<!--"))
                    end = "-->";
                else if (startsAt(i, "<![CDATA["))
                    end = "]]>";
                else if (i + 1 < size && data[i + 1] == '?')
                    end = "?>";
                if (!end) {
                    inTag = true;
                    continue;
                }
                // Searching from i + 2 keeps the question mark of the opening from serving as part
                // of the close: in <?> the instruction is still open. Without a close the section
                // runs to the end of the input.
                const qsizetype stop = in.indexOf(end, i + 2);
                const qsizetype last = stop < 0 ? size : stop + qsizetype(qstrlen(end));
                // References are not recognised inside comments, CDATA and instructions, so
                // forbidden bytes are dropped here. This sets changed but not hasForbidden, and
                // markers and line breaks are left as they are.
                for (qsizetype k = i; k < last; ++k) {
                    if (isForbidden(static_cast<unsigned char>(data[k])))
                        replace(k, 1, QByteArray());
                }
                // The loop's increment then lands on the first byte after the section.
                i = last - 1;
            }
        }
        if (changed)
            out.append(data + copied, size - copied);
    }
};

const QByteArray kMarkerUtf8("\xEF\xA3\xA0");

QByteArray hex(const QByteArray &bytes)
{
    return bytes.size() > 400 ? bytes.left(400).toHex(' ') + " ..." : bytes.toHex(' ');
}

// Runs the protector and the byte-by-byte pass on the input; empty when they agree.
QByteArray disagreement(const QByteArray &input)
{
    RawCharacterProtector protector(input);
    const bool changed = protector.run();
    const ByteByByte reference(input);
    // The protector is asked for its flag and result only after run(). The result is compared only
    // if run() reported a change, as the reference has no output otherwise.
    if (changed != reference.changed || protector.hasForbidden() != reference.hasForbidden
        || (changed && protector.result() != reference.out))
        return "input " + hex(input) + "\n got " + (changed ? hex(protector.result()) : QByteArray("(unchanged)"))
               + "\nwant " + (reference.changed ? hex(reference.out) : QByteArray("(unchanged)"));
    return QByteArray();
}

} // namespace

class TestRawCharacterProtector : public QObject
{
    Q_OBJECT

private slots:
    void matchesByteByByte_data();
    void matchesByteByByte();
    void randomTextMatchesByteByByte();
};

void TestRawCharacterProtector::matchesByteByByte_data()
{
    // The output expected; null where the text needs no change.
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("forbidden");

    const QByteArray header("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n");
    QTest::newRow("empty") << QByteArray() << QByteArray() << false;
    QTest::newRow("record without raw characters")
        << header + "<page>\n  <title val=\"caf\xC3\xA9 &amp; \xE4\xB8\xAD \xF0\x9F\x98\x80\"/>\n</page>\n" << QByteArray()
        << false;
    QTest::newRow("breaks between and inside tags stay")
        << QByteArray("<a\n\tb='1'\r\n>\n\t\r</a>") << QByteArray() << false;
    QTest::newRow("tab, line feed, return in double quotes")
        << QByteArray("<a v=\"1\t2\n3\r4\"/>") << QByteArray("<a v=\"1&#9;2&#10;3&#13;4\"/>") << false;
    QTest::newRow("in single quotes, the other quote inside")
        << QByteArray("<a v='say \"\n\"' w=\"it's\n\"/>") << QByteArray("<a v='say \"&#10;\"' w=\"it's&#10;\"/>")
        << false;
    QTest::newRow("greater-than inside quotes keeps the tag open")
        << QByteArray("<a v=\"x>y\" w=\"\n\"/>") << QByteArray("<a v=\"x>y\" w=\"&#10;\"/>") << false;
    QTest::newRow("quotes in text open nothing")
        << QByteArray("<a>it's \"\n\"</a>") << QByteArray() << false;
    QTest::newRow("control byte first") << QByteArray("\x01<a/>") << QByteArray("&#xF8E0;&#xe001;<a/>") << true;
    QTest::newRow("control byte last") << QByteArray("<a/>\x1F") << QByteArray("<a/>&#xF8E0;&#xe01f;") << true;
    QTest::newRow("control bytes in a value")
        << QByteArray("<a v=\"\x07\x1b\"/>") << QByteArray("<a v=\"&#xF8E0;&#xe007;&#xF8E0;&#xe01b;\"/>") << true;
    // The explicit length of 10 is needed because the zero byte would otherwise end the text
    // early.
    QTest::newRow("nul byte") << QByteArray("<a v=\"\0\"/>", 10) << QByteArray("<a v=\"&#xF8E0;&#xe000;\"/>") << true;
    QTest::newRow("marker first and last")
        << kMarkerUtf8 + "<a v=\"" + kMarkerUtf8 + "\"/>" + kMarkerUtf8
        << QByteArray("&#xF8E0;&#xF8E0;<a v=\"&#xF8E0;&#xF8E0;\"/>&#xF8E0;&#xF8E0;") << false;
    QTest::newRow("marker cut at the end") << QByteArray("<a/>\xEF\xA3") << QByteArray() << false;
    // The first three bytes share only EF with the marker and the next three share EF A3, so a
    // match on the leading bytes alone would be wrong here.
    QTest::newRow("marker lead without the rest")
        << QByteArray("<a v=\"\xEF\xBB\xBF\xEF\xA3\x80\"/>") << QByteArray() << false;
    QTest::newRow("control bytes dropped in comment, CDATA and instruction")
        << QByteArray("<!--\x01\n-->x<![CDATA[\x02]]>y<?p \x03?><a v=\"\n\"/>")
        << QByteArray("<!--\n-->x<![CDATA[]]>y<?p ?><a v=\"&#10;\"/>") << false;
    QTest::newRow("marker in a comment stays single")
        << "<!--" + kMarkerUtf8 + "-->" << QByteArray() << false;
    QTest::newRow("unclosed comment runs to the end")
        << QByteArray("<a/><!-- \x05 <b v=\"\n\"/>") << QByteArray("<a/><!--  <b v=\"\n\"/>") << false;
    QTest::newRow("unclosed quote runs to the end")
        << QByteArray("<a v=\"\n<b>\n") << QByteArray("<a v=\"&#10;<b>&#10;") << false;
    QTest::newRow("instruction close searched after its opening")
        << QByteArray("<?>\x01?><a v=\"\t\"/>") << QByteArray("<?>?><a v=\"&#9;\"/>") << false;

    // Raw characters on either side of where the scan's blocks and their 16-byte parts meet.
    for (int offset : {14, 15, 16, 17, 31, 32, 33, 47, 48, 63, 64, 65, 127, 128, 129}) {
        const QByteArray open("<a v=\"");
        // The opening text is 6 bytes long, so this padding puts the next byte exactly at the
        // offset; for 16 it is 10 bytes. Offsets have to be at least 6. A marker at 15 spans bytes
        // 15 to 17 and so crosses the 16-byte line.
        const QByteArray pad(offset - open.size(), 'x');
        const QByteArray tail("y\"/>\n");
        QTest::addRow("line feed at %d", offset) << open + pad + "\n" + tail << open + pad + "&#10;" + tail << false;
        QTest::addRow("control byte at %d", offset)
            << open + pad + "\x02" + tail << open + pad + "&#xF8E0;&#xe002;" + tail << true;
        QTest::addRow("marker at %d", offset)
            << open + pad + kMarkerUtf8 + tail << open + pad + "&#xF8E0;&#xF8E0;" + tail << false;
        // The closing quote at the offset: the line feed after it is outside the value.
        QTest::addRow("quote closing at %d", offset)
            << open + pad + "\"\n\t/>\n" << QByteArray() << false;
        QTest::addRow("tag opening at %d", offset)
            << QByteArray(offset, ' ') + "<b v=\"\n\"/>" << QByteArray(offset, ' ') + "<b v=\"&#10;\"/>" << false;
        QTest::addRow("text ending at %d with a line feed in a value", offset + 1)
            << open + pad + "\n" << open + pad + "&#10;" << false;
        QTest::addRow("text of %d bytes, multi-byte last", offset + 1)
            << QByteArray(offset - 1, 'x') + "\xC3\xA9" << QByteArray() << false;
    }
}

// Checks each row twice, against the reference and against the text written by hand, so a mistake
// shared by the protector and the reference still shows.
void TestRawCharacterProtector::matchesByteByByte()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    QFETCH(bool, forbidden);
    const QByteArray differs = disagreement(input);
    QVERIFY2(differs.isEmpty(), differs.constData());
    RawCharacterProtector protector(input);
    QCOMPARE(protector.run(), !expected.isNull());
    if (!expected.isNull())
        QCOMPARE(protector.result(), expected);
    QCOMPARE(protector.hasForbidden(), forbidden);
}

void TestRawCharacterProtector::randomTextMatchesByteByByte()
{
    // Texts made of the pieces that change the scan's state, with stretches of plain and
    // multi-byte text of every length between them.
    const QList<QByteArray> pieces = {"<",    ">",     "\"",    "'",  "\t", "\n", "\r", "\x01", "\x1f", QByteArray(1, '\0'),
                                      kMarkerUtf8,   "\xEF", "\xEF\xA3", "\xC3\xA9", "\xE4\xB8\xAD",
                                      "\xF0\x9F\x98\x80", "<!--", "-->", "<![CDATA[", "]]>", "<?", "?>", "<a v=\"",
                                      "\"/>\n  "};
    // The fixed seed makes a given build produce the same texts on each run, so the round number
    // in the failure message is enough to find the input again.
    QRandomGenerator random(20261219);
    for (int round = 0; round < 3000; ++round) {
        QByteArray input;
        // The first 2900 rounds join up to 59 pieces and the last 100 up to 3999, for long texts.
        // About a third of the pieces are runs of 0 to 69 equal letters, which shift the markup to
        // varying offsets.
        const int count = int(random.bounded(round < 2900 ? 60 : 4000));
        for (int k = 0; k < count; ++k) {
            if (random.bounded(3) == 0)
                input += QByteArray(int(random.bounded(70)), char('a' + random.bounded(26)));
            else
                input += pieces.at(int(random.bounded(pieces.size())));
        }
        const QByteArray differs = disagreement(input);
        QVERIFY2(differs.isEmpty(), (QByteArray("round ") + QByteArray::number(round) + ": " + differs).constData());
    }
}

QV_TEST_GUILESS_MAIN(TestRawCharacterProtector)
#include "tst_RawCharacterProtector.moc"
