// Compile time of a font library of one font with 100, 500 and 2,000 glyphs: the kerning
// pass measures only the pairs the font's tables list, so the time grows with the glyphs.
#include "generation/FontLibraryBuilder.h"
#include "swf/SwfCompiler.h"
#include "app/ProgramServices.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The first n letters and signs of the first plane from "!" on.
QString glyphs(int n)
{
    QString text;
    for (char32_t c = 0x21; text.size() < n; ++c) {
        const QChar ch(char16_t(c & 0xFFFF));
        if (ch.isPrint() && !ch.isSpace() && !ch.isSurrogate())
            text += ch;
    }
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    installProgramServices();
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vrenk_fonts.swf"));
    SwfCompiler *compiler = SwfCompiler::instance();
    compiler->setQuiet(true);
    double baseline = 0;
    for (const int n : {100, 500, 2000}) {
        const FontLibraryBuilder builder({FontUsage(QStringLiteral("DejaVu Sans"), glyphs(n), false, false)}, path);
        QElapsedTimer timer;
        timer.start();
        const int result = compiler->compile(builder.description(), path);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (!baseline)
            baseline = ms;
        std::printf("%5d glyphs: %10.1f ms  x%7.1f  (%s, %lld bytes)\n", n, ms, ms / baseline,
                    result == 0 ? "written" : "failed", static_cast<long long>(QFileInfo(path).size()));
    }
    return 0;
}
