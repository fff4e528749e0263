#pragma once

#include "generation/FontUsage.h"

#include <QList>
#include <QString>

// Builds the font library of the Flash version: one font per used family and
// style, holding only the characters the site draws with it.
class FontLibraryBuilder
{
public:
    FontLibraryBuilder(const QList<FontUsage> &fonts, const QString &outputPath);

    // The movie description handed to the compiler.
    QString description() const;
    // True when the library file was written; an older library is gone either way. writeError,
    // when given, says why the file could not be written, and stays empty for any other failure.
    bool build(QString *writeError = nullptr);

    // Every character of the first plane as a decimal character reference; those
    // beyond it and those XML cannot carry are left out.
    static QString encodeGlyphs(const QString &glyphs);

private:
    QList<FontUsage> fonts;
    QString outputPath;
};
