/*
 * Drives SwfDocument through its whole cycle: XML or SWF bytes become a tag tree, and the tree
 * goes back out as bytes, XML or a dump. The expected results are golden fixture files, exact
 * message texts and, for tag headers, a separate Python reader. Fixture helpers such as saved and
 * loadBytes do the transfers, while MessageCapture collects what the library prints, so many tests
 * check both the return value and the wording. Message streams are set for the whole library, so
 * tests that redirect them by hand either put them back or do so in a child process.
 */
#include "swf/DocumentFixture.h"
#include "swf/MessageCapture.h"
#include "swf/SwfDocument.h"
#include "swf/records/BasicRecords.h"
#include "swf/records/CodecTestRecords.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtEndian>
#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <zlib.h>

using swf::SwfDocument;

namespace {

// Inflates a bare zlib stream, without the 8 SWF header bytes. The output is capped at 4096 bytes:
// a larger result makes uncompress fail, and any failure returns an empty array, which then
// differs from the expected body.
QByteArray inflated(const QByteArray &stream)
{
    // uncompress reads length as the room available and overwrites it with the bytes produced,
    // which is why the result is cut to length afterwards.
    QByteArray out(4096, '\0');
    uLongf length = uLongf(out.size());
    if (uncompress(reinterpret_cast<Bytef *>(out.data()), &length,
                   reinterpret_cast<const Bytef *>(stream.constData()), uLong(stream.size())) != Z_OK)
        return QByteArray();
    return out.left(qsizetype(length));
}

// Overwrites bytes 4 to 7, the little-endian length field, and leaves the rest as it was. With
// length 50 they become 32 00 00 00. The array is taken by value, so the caller's copy stays
// intact, but it must hold at least 8 bytes.
QByteArray withLength(QByteArray file, quint32 length)
{
    for (int i = 0; i < 4; ++i)
        file[4 + i] = char(length >> (8 * i));
    return file;
}

// An independent reading of SWF files: for each file its version, its rectangle, frame rate
// and count, and each tag's code and body bytes, whichever header form the tag uses; the
// file's length field must match its body. One JSON list per file, or the reader's complaint.
QByteArray independentTags(const QStringList &paths)
{
    // The rectangle starts with a 5-bit field width followed by four fields of that width, rounded
    // up to whole bytes; frame rate and frame count add 4 more. A first byte of 00 gives (5 + 0 +
    // 7) // 8 + 4 = 5. A tag word holds the code above its low 6 bits, and 63 in those bits means
    // a 4-byte length follows: 7f 02 reads as 0x027f, code 9, long form.
    static const char script[] = R"(import sys, zlib, json
def tags(path):
    data = open(path, 'rb').read()
    assert data[:3] in (b'FWS', b'CWS'), data[:3]
    body = data[8:] if data[:3] == b'FWS' else zlib.decompress(data[8:])
    assert len(body) + 8 == int.from_bytes(data[4:8], 'little'), 'length field'
    at = (5 + 4 * (body[0] >> 3) + 7) // 8 + 4
    out = [data[3], body[:at].hex()]
    while at < len(body):
        word = int.from_bytes(body[at:at + 2], 'little')
        at += 2
        length = word & 63
        if length == 63:
            length = int.from_bytes(body[at:at + 4], 'little')
            at += 4
        assert at + length <= len(body), 'tag past the end'
        out.append([word >> 6, body[at:at + length].hex()])
        at += length
    return out
print(json.dumps([tags(p) for p in sys.argv[1:]]))
)";
    QTemporaryDir dir;
    const QString scriptPath = dir.filePath(QStringLiteral("tags.py"));
    QFile file(scriptPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(script) < 0)
        return "<cannot write the script>";
    // Closing flushes the script to disk before python3 opens it.
    file.close();
    QByteArray command = "/usr/bin/python3 " + QFile::encodeName(scriptPath);
    for (const QString &path : paths)
        command += " '" + QFile::encodeName(path) + '\'';
    // With stderr merged in, a failed assert or a missing interpreter ends up in the returned
    // text, where the calling test can show it.
    command += " 2>&1";
    FILE *pipe = popen(command.constData(), "r");
    if (!pipe)
        return "<cannot run python3>";
    QByteArray output;
    char chunk[4096];
    for (size_t n; (n = fread(chunk, 1, sizeof chunk, pipe)) > 0;)
        output.append(chunk, qsizetype(n));
    pclose(pipe);
    return output.trimmed();
}

// Swaps the root attributes of the movie fixture for the given ones; an empty argument leaves
// neither version nor compressed. The search text has to match the fixture exactly, otherwise the
// XML comes back unchanged.
QByteArray movieXml(const QByteArray &swfAttributes)
{
    QByteArray xml = fixture("movie.xml");
    return xml.replace(R"(version="8" compressed="0")", swfAttributes);
}

}

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name, which then runs once per row.
class tst_SwfDocument : public QObject
{
    Q_OBJECT

private slots:
    void plainMovieMatchesGolden();
    void compressedMovieInflatesToTheBody();
    void rootAttributes_data();
    void rootAttributes();
    void refusedXml_data();
    void refusedXml();
    void xmlTextLoadsNothingFromOutside();
    void emptyContainer();
    void loadRoundTrips_data();
    void loadRoundTrips();
    void loadShortPlainFile();
    void loadRefusesBadHeaders_data();
    void loadRefusesBadHeaders();
    void compressedBodyMustMatchItsSize_data();
    void compressedBodyMustMatchItsSize();
    void hugeClaimsStayWithinAddressSpace();
    void treeChangedAfterSizing();
    void dumpAndSaveXml();
    void mutatedFilesLoadWithoutCrash();
    void shapesAndFiltersMatchGolden();
    void longTagHeadersLoadAndSave_data();
    void longTagHeadersLoadAndSave();
};

// The same 61 must come from two places: setXmlText, which sizes the tree while loading, and the
// save, which reports what it wrote.
void tst_SwfDocument::plainMovieMatchesGolden()
{
    MessageCapture capture;
    SwfDocument document;
    QCOMPARE(document.setXmlText(fixture("movie.xml").constData()), 61);
    int result = 0;
    const QByteArray file = saved(document, &result);
    QCOMPARE(result, 61);
    // Comparing hex text makes a mismatch readable in the failure output, as binary data would not
    // be.
    QCOMPARE(file.toHex(), fixture("movie.swf").toHex());
    QCOMPARE(capture.outText() + capture.errText(), QByteArray());
}

// Only the body after byte 8 is compressed. The deflated bytes may differ between zlib builds, so
// the test compares the inflated body instead of a golden compressed file.
void tst_SwfDocument::compressedMovieInflatesToTheBody()
{
    SwfDocument document;
    QCOMPARE(document.setXmlText(movieXml(R"(version="8" compressed="1")").constData()), 61);
    int result = 0;
    const QByteArray file = saved(document, &result);
    QCOMPARE(result, 61); // the uncompressed length
    const QByteArray plain = fixture("movie.swf");
    // Apart from the first letter the header equals the plain one: mid(3, 5) is the version byte
    // plus the four length bytes, so the length field still counts the uncompressed file.
    QCOMPARE(file.left(8).toHex(), (QByteArray("CWS") + plain.mid(3, 5)).toHex());
    QCOMPARE(inflated(file.mid(8)).toHex(), plain.mid(8).toHex());
}

// Values above zero count as compressed, while 0 and -1 do not. A missing version gives 7, the
// same as in an empty container, and 0x106 is cut to its low byte, 0x06.
void tst_SwfDocument::rootAttributes_data()
{
    QTest::addColumn<QByteArray>("attributes");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("compressed");
    QTest::newRow("compressed 2") << QByteArray(R"(version="8" compressed="2")") << 8 << true;
    QTest::newRow("compressed 0") << QByteArray(R"(version="8" compressed="0")") << 8 << false;
    QTest::newRow("compressed -1") << QByteArray(R"(version="8" compressed="-1")") << 8 << false;
    QTest::newRow("no version") << QByteArray() << 7 << false;
    QTest::newRow("version keeps its low byte") << QByteArray(R"(version="0x106")") << 6 << false;
}

// The version has to agree in three places: the document, the context passed to setXmlText, and
// byte 3 of the saved file.
void tst_SwfDocument::rootAttributes()
{
    QFETCH(QByteArray, attributes);
    QFETCH(int, version);
    QFETCH(bool, compressed);
    SwfDocument document;
    swf::SwfContext ctx;
    QVERIFY(document.setXmlText(movieXml(attributes).constData(), &ctx) > 0);
    QCOMPARE(int(document.version), version);
    QCOMPARE(ctx.swfVersion, version);
    QCOMPARE(document.compressed, compressed);
    const QByteArray file = saved(document);
    QCOMPARE(file.at(0), compressed ? 'C' : 'F');
    QCOMPARE(int(file.at(3)), version);
}

// Each row fails at a different stage: wrong root element, no Header child (names are
// case-sensitive, so header does not count), and text that does not parse.
void tst_SwfDocument::refusedXml_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("not swf") << QByteArray("<movie><Header/></movie>") << QByteArray("doesn't seem to be a swfml file\n");
    QTest::newRow("no header") << QByteArray("<swf version=\"8\"><header/></swf>") << QByteArray("swfml file is empty\n");
    QTest::newRow("not XML") << QByteArray("<swf><Header>") << QByteArray("could not parse XML\n");
}

void tst_SwfDocument::refusedXml()
{
    QFETCH(QByteArray, xml);
    QFETCH(QByteArray, message);
    MessageCapture capture;
    SwfDocument document;
    QCOMPARE(document.setXmlText(xml.constData()), 0);
    QCOMPARE(capture.errText(), message);
    // A refused load must leave no partial tree behind.
    QVERIFY(!document.root());

    // A container with a tree refuses a second one and keeps its own.
    SwfDocument full;
    QVERIFY(full.setXmlText(fixture("movie.xml").constData()));
    // A fresh capture, started after the first load, holds just the message of the refused second
    // one.
    MessageCapture second;
    QCOMPARE(full.setXmlText(movieXml(R"(version="5")").constData()), 0);
    QCOMPARE(second.errText(), QByteArray("SWF file already in memory, not loading XML\n"));
    QCOMPARE(int(full.version), 8);
}

// The frame rate is given through an external entity that names a local file containing 4242. Both
// refusing the document and loading it with another frame rate pass; what must not happen is the
// file's content reaching the tree.
void tst_SwfDocument::xmlTextLoadsNothingFromOutside()
{
    QTemporaryDir dir;
    QFile secret(dir.filePath("secret.txt"));
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.write("4242");
    secret.close();
    const QByteArray xml = "<?xml version=\"1.0\"?><!DOCTYPE swf [<!ENTITY rate SYSTEM \"file://"
                           + dir.filePath("secret.txt").toUtf8()
                           + "\">]><swf><Header framerate=\"&rate;\"><size><Rectangle left=\"0\" right=\"0\" top=\"0\" bottom=\"0\"/></size></Header></swf>";
    MessageCapture capture;
    SwfDocument document;
    document.setXmlText(xml.constData());
    QVERIFY(!document.root() || document.root()->framerate() != 4242);
}

// Without a tree, save, getXml and dump each print the same line, hence three copies in the
// expected text. Starting result at -1 shows that the 0 is really written.
void tst_SwfDocument::emptyContainer()
{
    MessageCapture capture;
    SwfDocument document;
    QCOMPARE(int(document.version), 7);
    QCOMPARE(document.size, 0);
    int result = -1;
    QCOMPARE(saved(document, &result), QByteArray());
    QCOMPARE(result, 0);
    QCOMPARE(document.getXml(), nullptr);
    document.dump();
    QCOMPARE(capture.errText(), QByteArray("no SWF loaded to save\n"
                                           "no SWF loaded to save\n"
                                           "no SWF loaded to save\n"));
}

void tst_SwfDocument::loadRoundTrips_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("plain") << fixture("movie.swf");
    QTest::newRow("compressed") << fixture("movie_compressed.swf");
    // The first two signature bytes decide.
    QTest::newRow("FWx") << QByteArray(fixture("movie.swf")).replace(0, 3, "FWx");
}

// The return value counts the uncompressed file, 61, even for the compressed row, whereas size
// leaves out the 8 header bytes: 61 - 8 = 53.
void tst_SwfDocument::loadRoundTrips()
{
    QFETCH(QByteArray, file);
    const QByteArray plain = fixture("movie.swf");
    MessageCapture capture;
    SwfDocument document;
    QCOMPARE(loadBytes(document, file), 61);
    QCOMPARE(document.size, 53);
    QCOMPARE(document.compressed, file.startsWith('C'));
    // Clearing the flag lets the compressed row be compared with the plain golden file too. The
    // FWx row must also come out with a regular FWS signature.
    document.compressed = false;
    QCOMPARE(saved(document).toHex(), plain.toHex());

    // load -> getXml -> setXml -> save gives the same bytes.
    swf::SwfContext ctx;
    // The caller owns the returned document and has to free it.
    xmlDocPtr doc = document.getXml(&ctx);
    QVERIFY(doc);
    SwfDocument again;
    QCOMPARE(again.setXml(xmlDocGetRootElement(doc), nullptr), 61);
    // Freed before the save on purpose of the check: the tree built by setXml has to stand on its
    // own once the XML is gone.
    xmlFreeDoc(doc);
    again.compressed = false;
    QCOMPARE(saved(again).toHex(), plain.toHex());
    QCOMPARE(capture.outText() + capture.errText(), QByteArray());
}

// For a plain file the real size wins over a length field that is too large, and the load succeeds
// with a warning.
void tst_SwfDocument::loadShortPlainFile()
{
    // The length field says 1000 bytes; the file holds 600.
    QByteArray file = QByteArray::fromHex("00" "0019" "0100" "7ffa45020000") + QByteArray(581, 'x');
    file.prepend(QByteArray::fromHex("46575308e8030000"));
    QCOMPARE(file.size(), 600);
    MessageCapture capture;
    SwfDocument document;
    QCOMPARE(loadBytes(document, file), 600);
    QCOMPARE(document.size, 592);
    QCOMPARE(capture.errText(),
             QByteArray("WARNING: size specified in SWF (992) != filesize (600), using filesize-8.\n"));
    QCOMPARE(document.root()->tags().count(), 1);
    QCOMPARE(static_cast<swf::TestRawTag *>(document.root()->tags().first())->rest().length(), 581);
}

// The limits are tested from both sides: 4 is less than the header itself, and 100000009 - 8 is
// one byte over the body limit of 100,000,000. Cutting at 6 bytes ends the file in the middle of
// the length field.
void tst_SwfDocument::loadRefusesBadHeaders_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<qlonglong>("fileSize");
    const QByteArray plain = fixture("movie.swf");
    const QByteArray noSwf("ERROR: input is no SWF\n");
    QTest::newRow("signature") << QByteArray(plain).replace(0, 3, "GWS") << noSwf << -1LL;
    QTest::newRow("three bytes") << plain.left(3) << noSwf << -1LL;
    QTest::newRow("no length") << plain.left(6) << noSwf << -1LL;
    QTest::newRow("length 4") << withLength(plain, 4) << noSwf << -1LL;
    QTest::newRow("length 2^31") << withLength(plain, 0x80000000u) << noSwf << -1LL;
    QTest::newRow("length 0xFFFFFFFF") << withLength(plain, 0xFFFFFFFFu) << noSwf << -1LL;
    QTest::newRow("body over 100,000,000 bytes") << withLength(plain, 100000009u) << noSwf << -1LL;
    // The caller states a size of 61 that agrees with the length field while only 20 bytes can be
    // read, so the failure comes from reading the body. The message names the 53 body bytes wanted
    // and the first signature letter.
    QTest::newRow("short body") << plain.left(20) << QByteArray("could not load SWF to memory (53, F)\n") << 61LL;
}

void tst_SwfDocument::loadRefusesBadHeaders()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, message);
    QFETCH(qlonglong, fileSize);
    MessageCapture capture;
    SwfDocument document;
    QCOMPARE(loadBytes(document, file, fileSize), 0);
    QCOMPARE(capture.errText(), message);
}

// The stream inflates to 53 bytes. Length 50 leaves room for 42, and length 70 asks for 62, so
// both directions of mismatch are covered. Dropping the last 10 bytes also removes the stream's
// closing checksum.
void tst_SwfDocument::compressedBodyMustMatchItsSize_data()
{
    QTest::addColumn<QByteArray>("file");
    const QByteArray cws = fixture("movie_compressed.swf");
    QTest::newRow("truncated stream") << cws.left(cws.size() - 10);
    QTest::newRow("stream longer than its size") << withLength(cws, 50);
    QTest::newRow("stream shorter than its size") << withLength(cws, 70);
    QTest::newRow("not zlib") << QByteArray(cws).replace(8, 4, "abcd");
}

void tst_SwfDocument::compressedBodyMustMatchItsSize()
{
    QFETCH(QByteArray, file);
    MessageCapture capture;
    SwfDocument document;
    QCOMPARE(loadBytes(document, file), 0);
    // Just the prefix is compared, since the rest of the message depends on the cause.
    QVERIFY(capture.errText().startsWith("Error decompressing SWF: "));
    QVERIFY(!document.root());
}

void tst_SwfDocument::hugeClaimsStayWithinAddressSpace()
{
    // In a child limited to 1 GiB more address space than it uses, claims of 4 GB
    // and of 99,999,999 bytes behind a 20-byte stream are refused without allocating them.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        long pages = 0;
        if (FILE *statm = fopen("/proc/self/statm", "r")) {
            if (fscanf(statm, "%ld", &pages) != 1)
                pages = 0;
            fclose(statm);
        }
        // The first number in statm is the process size in pages. Basing the limit on it leaves
        // the same 1 GiB of headroom however large the test binary and its libraries are.
        const rlim_t limit = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (rlim_t(1) << 30);
        const rlimit rl{limit, limit};
        setrlimit(RLIMIT_AS, &rl);
        QByteArray cws = QByteArray("CWS\x08", 4) + QByteArray::fromHex("ffffffff") + QByteArray(12, '\x78');
        FILE *sink = fopen("/dev/null", "w");
        swf::setMessageStreams(sink, sink);
        SwfDocument first;
        const int a = loadBytes(first, cws);
        QByteArray stream = QByteArray::fromHex("78da") + QByteArray(10, '\0');
        // 07 e1 f5 05 is 100,000,007, so the body claim is 99,999,999, just under the limit that
        // the first input exceeds. This one therefore passes the size check and has to be refused
        // while inflating.
        const QByteArray claim = QByteArray("CWS\x08", 4) + QByteArray::fromHex("07e1f505") + stream;
        SwfDocument second;
        const int b = loadBytes(second, claim);
        // _exit skips the exit handlers and stream flushing inherited from the parent, which would
        // otherwise run twice.
        _exit(a == 0 && b == 0 && cws.size() == 20 ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    // Separates a normal exit from death by a signal, for which the exit status has no meaning.
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
}

// The sizes used for saving are computed when the XML is loaded, so editing the tree afterwards
// makes them stale. A grown tree overruns the write buffer and a shrunken one leaves it partly
// unused; both saves must report 0.
void tst_SwfDocument::treeChangedAfterSizing()
{
    MessageCapture capture;
    SwfDocument grown;
    QVERIFY(grown.setXmlText(fixture("movie.xml").constData()));
    grown.root()->tags().append(new swf::TestSmallTag);
    int result = -1;
    const QByteArray file = saved(grown, &result);
    QCOMPARE(result, 0);
    QCOMPARE(file.size(), 8); // the header bytes stay
    QVERIFY(capture.errText().contains("Write buffer full ("));

    MessageCapture shrunk;
    SwfDocument smaller;
    QVERIFY(smaller.setXmlText(fixture("movie.xml").constData()));
    auto *raw = static_cast<swf::TestRawTag *>(smaller.root()->tags().at(2));
    raw->rest().data.resize(2);
    saved(smaller, &result);
    QCOMPARE(result, 0);
    // This warning arrives on the output stream, unlike the buffer message above, which goes to
    // the error stream.
    QVERIFY(shrunk.outText().contains("WARNING: Header has different size than expected: "));
}

// The dump is split over two streams: the summary line goes to the error stream, the indented tree
// to the output stream. Tag codes are printed in hex, so 3EA is tag 1002.
void tst_SwfDocument::dumpAndSaveXml()
{
    SwfDocument document;
    QVERIFY(document.setXmlText(fixture("movie.xml").constData()));
    MessageCapture capture;
    document.dump();
    QCOMPARE(capture.errText(), QByteArray("version 8, size 53, uncompressed\n"));
    QVERIFY(capture.outText().startsWith("    Header\n"
                                         "      size: [Rectangle]\n"
                                         "        Rectangle\n"));
    QVERIFY(capture.outText().contains("\n        [3EA] TestSmallTag\n          v: 7\n"));

    int written = 0;
    const QByteArray text = xmlText(document, &written);
    QCOMPARE(written, int(text.size()));
    QVERIFY(text.startsWith("<?xml version=\"1.0\"?>\n<swf version=\"8\" compressed=\"0\">\n  <Header framerate=\"25\" frames=\"1\">\n    <size>\n"));
    // Raw bytes are written to XML as base64; this text stands for the ten bytes 00 to 09.
    QVERIFY(text.contains("<TestRawTag>\n        <rest>\n          <data>AAECAwQFBgcICQ==</data>"));
}

// Feeds damaged copies of every golden file to the loader. Most checks are implicit: a crash or a
// hang ends the run, whatever the loader decides to return.
void tst_SwfDocument::mutatedFilesLoadWithoutCrash()
{
    FILE *sink = fopen("/dev/null", "w");
    swf::setMessageStreams(sink, sink);
    // A fixed seed produces the same inputs on every run, so a failure can be repeated.
    QRandomGenerator random(20261217);
    int loaded = 0;
    const QStringList goldens = QDir(QStringLiteral(QV_TEST_DATA)).entryList({QStringLiteral("*.swf")}, QDir::Files);
    QVERIFY(goldens.size() >= 5);
    for (const QString &name : goldens) {
        const QByteArray golden = fixture(name.toUtf8().constData());
        QVERIFY(!golden.isEmpty());
        QList<QByteArray> inputs;
        // Covers every prefix from the empty input up to and including the whole, undamaged file.
        for (int n = 0; n <= golden.size(); ++n)
            inputs << golden.left(n);
        for (int i = 0; i < 2000; ++i) {
            QByteArray flipped = golden;
            // Flips one to three bits, as bounded(3) yields 0 to 2. Bit 13, for example, is bit 5
            // of byte 1. Picking the same bit twice restores it.
            for (int k = 0, flips = 1 + random.bounded(3); k < flips; ++k) {
                const int bit = random.bounded(int(golden.size()) * 8);
                flipped[bit / 8] = char(flipped[bit / 8] ^ (1 << (bit % 8)));
            }
            inputs << flipped;
        }
        for (quint32 length : {0u, 63u, 0xFFFFFFFFu}) {
            inputs << withLength(golden, length);
            // The same lengths in the tag headers of the plain body.
            if (golden.startsWith('F')) {
                QByteArray tagLength = golden;
                for (int i = 0; i < 4; ++i)
                    tagLength[29 + i] = char(length >> (8 * i));
                inputs << tagLength;
            }
        }
        for (const QByteArray &input : inputs) {
            SwfDocument document;
            // Whatever loads is also turned into XML, so the damaged tree goes through the writing
            // side as well.
            if (loadBytes(document, input)) {
                ++loaded;
                xmlFreeDoc(document.getXml());
            }
        }
    }
    // The library must let go of the sink before it is closed, or later messages would go to a
    // closed stream.
    swf::setMessageStreams(nullptr, nullptr);
    fclose(sink);
    // Shows that some inputs got past the header checks and reached getXml.
    QVERIFY(loaded > 0);
}

void tst_SwfDocument::shapesAndFiltersMatchGolden()
{
    // Style lists of tag versions 3 and 5, a shape with new styles, a glyph and
    // every filter: XML to the golden bytes, and the bytes back through XML.
    MessageCapture capture;
    const QByteArray golden = fixture("movie_shapes.swf");
    SwfDocument document;
    QCOMPARE(document.setXmlText(fixture("movie_shapes.xml").constData()), int(golden.size()));
    QCOMPARE(saved(document).toHex(), golden.toHex());

    SwfDocument loaded;
    QCOMPARE(loadBytes(loaded, golden), int(golden.size()));
    xmlDocPtr first = loaded.getXml();
    SwfDocument again;
    QCOMPARE(again.setXml(xmlDocGetRootElement(first)), int(golden.size()));
    QCOMPARE(saved(again).toHex(), golden.toHex());
    xmlDocPtr second = again.getXml();
    // Serializes a document for comparison. xmlDocDumpMemory allocates the buffer, so it is copied
    // into the result and released with xmlFree.
    auto text = [](xmlDocPtr doc) {
        xmlChar *bytes = nullptr;
        int length = 0;
        xmlDocDumpMemory(doc, &bytes, &length);
        const QByteArray result(reinterpret_cast<const char *>(bytes), length);
        xmlFree(bytes);
        return result;
    };
    QCOMPARE(text(second), text(first));
    // A filter of unknown type keeps its bytes through the round trip; AQID is base64 for 01 02
    // 03.
    QVERIFY(text(first).contains("<UnknownFilter><data>AQID</data></UnknownFilter>"));
    xmlFreeDoc(first);
    xmlFreeDoc(second);
    QCOMPARE(capture.outText() + capture.errText(), QByteArray());
}

void tst_SwfDocument::longTagHeadersLoadAndSave_data()
{
    QTest::addColumn<bool>("compressed");
    QTest::newRow("plain") << false;
    QTest::newRow("compressed") << true;
}

// Loads a movie made up of long headers, saves it, and compares the tags of both files twice: with
// the Python reader and through the XML of a reloaded document.
void tst_SwfDocument::longTagHeadersLoadAndSave()
{
    QFETCH(bool, compressed);
    // Every tag with the six-byte header, also where two bytes would do.
    const QByteArray body = QByteArray::fromHex("00" "0019" "0100"
                                                "7f02" "03000000" "ff8000"                    // SetBackgroundColor
                                                "bf01" "05000000" "0100aabbcc"                // DefineBits
                                                "7f05" "0a000000" "0200ffd8ffe000104a46"      // DefineBitsJPEG2
                                                "7f00" "00000000"                             // ShowFrame
                                                "3f00" "00000000");                           // End
    QByteArray file = QByteArray("FWS\x08") + QByteArray(4, 0);
    // The length field counts the uncompressed body plus the 8 header bytes, and is filled in
    // before the branch because it is the same for both rows.
    qToLittleEndian<quint32>(quint32(body.size() + 8), file.data() + 4);
    if (compressed) {
        file[0] = 'C';
        const QByteArray stream = qCompress(body, 9).mid(4); // without Qt's own length prefix
        file += stream;
    } else {
        file += body;
    }

    QTemporaryDir dir;
    const QString original = dir.filePath(QStringLiteral("original.swf"));
    QFile out(original);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file);
    out.close();

    MessageCapture capture;
    SwfDocument document;
    QCOMPARE(loadBytes(document, file), int(body.size()) + 8);
    QCOMPARE(document.root()->tags().count(), 5);
    int result = -1;
    const QByteArray bytes = saved(document, &result);
    QVERIFY2(result > 0, capture.errText().constData());
    // The save returns the uncompressed length, so it matches the number of bytes written only in
    // the plain row.
    if (!compressed)
        QCOMPARE(int(bytes.size()), result);
    // Short headers where they fit: the header shrinks by four bytes for each of the four tags.
    QCOMPARE(result, int(body.size()) + 8 - 16);
    QCOMPARE(capture.outText() + capture.errText(), QByteArray());

    const QString resaved = dir.filePath(QStringLiteral("saved.swf"));
    QFile again(resaved);
    QVERIFY(again.open(QIODevice::WriteOnly));
    again.write(bytes);
    again.close();
    const QByteArray both = independentTags({ original, resaved });
    const QJsonArray files = QJsonDocument::fromJson(both).array();
    // If python3 fails, its complaint is not valid JSON, the array is empty, and this check prints
    // the raw text.
    QVERIFY2(files.size() == 2, both.constData());
    QCOMPARE(files.at(1), files.at(0));
    // The version and the header bytes come first, followed by one entry for each of the five
    // tags. This keeps two equally incomplete lists from passing as equal.
    QCOMPARE(files.at(0).toArray().size(), 2 + 5);

    // Our own reader sees the same tags in both.
    SwfDocument reloaded;
    QCOMPARE(loadBytes(reloaded, bytes), result);
    QCOMPARE(xmlText(reloaded), xmlText(document));
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the class definition.
QV_TEST_APPLESS_MAIN(tst_SwfDocument)
#include "tst_SwfDocument.moc"
