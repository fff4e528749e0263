#include "generation/FontLibraryBuilder.h"
#include "swf/SwfCompiler.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Writes the description it is given as the "library", or fails when told to.
class RecordingCompiler : public SwfCompiler
{
public:
    int compile(const QString &description, const QString &outputPath) override
    {
        ++calls;
        lastDescription = description;
        // Noted before anything is written, so it tells whether the builder had already removed
        // the old library when it called the compiler.
        existedBefore = QFile::exists(outputPath);
        if (fail)
            return -1;
        QFile file(outputPath);
        if (!file.open(QIODevice::WriteOnly))
            return -1;
        // Latin-1 matches the encoding declared in the first line of the description.
        file.write(description.toLatin1());
        return 0;
    }

    bool fail = false;
    int calls = 0;
    bool existedBefore = false;
    QString lastDescription;
};

const char *const kHead = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n"
                          "<movie version=\"8\" width=\"320\" height=\"240\" framerate=\"25\">\n"
                          "\t<background color=\"#ffffff\" />\n";

} // namespace

class TestFontLibraryBuilder : public QObject
{
    Q_OBJECT

private slots:
    // The tests register a compiler that lives on their own stack, so the shared pointer is reset
    // before another test can use it.
    void cleanup() { SwfCompiler::setInstance(nullptr); }

    void describesEveryFont()
    {
        // The four fonts cover each mix of the two flags: none gives an empty import, then @b, @i
        // and @bi. Names are percent-encoded from their UTF-8 bytes, so an accented e becomes
        // %C3%A9 and a percent sign %25, while _ ~ . and - stay. Glyphs become decimal references:
        // "AB" gives 65 and 66.
        const QList<FontUsage> fonts{
            FontUsage(QStringLiteral("Arial"), QStringLiteral("AB"), false, false),
            FontUsage(QStringLiteral("times new roman"), QStringLiteral("\"&<"), true, false),
            FontUsage(QString::fromUtf8("Caf\xc3\xa9 Sans"), QStringLiteral("x"), false, true),
            FontUsage(QStringLiteral("Odd@%4_~.-"), QStringLiteral("\xe9"), true, true),
        };
        const QString expected =
            QLatin1String(kHead)
            + QStringLiteral("\t<font id=\"font0\" import=\"\" name=\"Arial\" glyphs=\"&#65;&#66;\" />\n"
                             "\t<font id=\"font1\" import=\"@b\" name=\"times%20new%20roman\" "
                             "glyphs=\"&#34;&#38;&#60;\" />\n"
                             "\t<font id=\"font2\" import=\"@i\" name=\"Caf%C3%A9%20Sans\" glyphs=\"&#120;\" />\n"
                             "\t<font id=\"font3\" import=\"@bi\" name=\"Odd%40%254_~.-\" glyphs=\"&#233;\" />\n"
                             "</movie>");
        QCOMPARE(FontLibraryBuilder(fonts, QString()).description(), expected);
    }

    void emptyListClosesTheMovieAfterTheBackground()
    {
        QCOMPARE(FontLibraryBuilder({}, QString()).description(), QLatin1String(kHead) + QLatin1String("</movie>"));
    }

    void encodesEveryCodeUnit()
    {
        QCOMPARE(FontLibraryBuilder::encodeGlyphs(QString()), QString());
        // Font codes are 16-bit: a character beyond the first plane is left out, as is
        // anything else an XML parser would refuse.
        QCOMPARE(FontLibraryBuilder::encodeGlyphs(QString::fromUcs4(U"a\U0001F600b")), QStringLiteral("&#97;&#98;"));
        // The first two units form a valid pair beyond the first plane and are dropped together.
        // The lone high surrogate after them is dropped without swallowing the c that follows.
        QCOMPARE(FontLibraryBuilder::encodeGlyphs(QString(QChar(0xD800)) + QChar(0xDC00) + QChar(0xDBFF) + QLatin1Char('c')),
                 QStringLiteral("&#99;"));
        // Tab, line feed, carriage return, space and U+FFFD are kept; U+0001, U+001F, U+FFFE and
        // U+FFFF go, as XML 1.0 does not allow them.
        QCOMPARE(FontLibraryBuilder::encodeGlyphs(QString::fromUtf16(u"\u0001\t\n\r\u001F \uFFFE\uFFFF\uFFFD")),
                 QStringLiteral("&#9;&#10;&#13;&#32;&#65533;"));
    }

    void buildReplacesTheOldLibrary()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("vrenk_fonts.swf"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old library");
        old.close();

        RecordingCompiler compiler;
        SwfCompiler::setInstance(&compiler);
        FontLibraryBuilder builder({FontUsage(QStringLiteral("Arial"), QStringLiteral("A"), false, false)}, path);
        QVERIFY(builder.build());
        QCOMPARE(compiler.calls, 1);
        // The old file must be gone before the compiler runs, not merely overwritten by it.
        QVERIFY(!compiler.existedBefore);
        QCOMPARE(compiler.lastDescription, builder.description());
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), builder.description().toLatin1());
    }

    void failedCompileLeavesNoLibrary()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("vrenk_fonts.swf"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old library");
        old.close();

        RecordingCompiler compiler;
        compiler.fail = true;
        SwfCompiler::setInstance(&compiler);
        QVERIFY(!FontLibraryBuilder({}, path).build());
        // The failing compiler touches no file, so the old library can have disappeared just
        // through build() itself: after a failure there is no outdated library left to be taken
        // for a new one.
        QVERIFY(!QFile::exists(path));
    }
};

QV_TEST_GUILESS_MAIN(TestFontLibraryBuilder)
#include "tst_FontLibraryBuilder.moc"
