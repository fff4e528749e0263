/*
 * Fills a catalogue with a few messages and hands back its bytes in one of three file forms. The
 * compiled form is written straight to memory, while the other two writers take a path, so their
 * output goes through a scratch file that is read back and removed. A failed save to that file
 * gives an empty array.
 */
#pragma once

// Small translation catalogues as the translation tools' writers save them.

#include "FuzzTarget.h"

#include "translator/TranslationCatalog.h"
#include "translator/TranslationMessage.h"
#include "translator/Translator.h"

#include <QBuffer>

namespace fuzz {

inline void fillCatalog(TranslationCatalog &catalog, bool plural)
{
    catalog.setCodec("UTF-8");
    catalog.setLanguage(QStringLiteral("fr_FR"));
    catalog.insert(TranslationMessage("MainWindow", "&File", "menu", QStringLiteral("src/MainWindow.cpp"), 12,
                                      {QStringLiteral("&Fichier")}, true, TranslationMessage::Finished));
    // Markup, an ampersand, quotes, a tab, a line break and accents make the writers show how they
    // escape text.
    catalog.insert(TranslationMessage("MainWindow", "Save <b>now</b> & \"quit\"", "", QString(), 0,
                                      {QStringLiteral("Enregistrer\tmaintenant\n\u00e9\u00e8")}, true,
                                      TranslationMessage::Unfinished));
    catalog.insert(TranslationMessage("Dialog", "Old text", "", QString(), 0, {QStringLiteral("Vieux")}, false,
                                      TranslationMessage::Obsolete));
    // The one message with two translations, one per plural form.
    if (plural) {
        catalog.insert(TranslationMessage("Dialog", "%n page(s)", "", QString(), 0,
                                          {QStringLiteral("%n page"), QStringLiteral("%n pages")}, false,
                                          TranslationMessage::Finished, true));
    }
}

// The catalogue saved by the writer named: "ts", "xlf" or "qm".
inline QByteArray savedCatalog(const QString &kind, bool plural)
{
    TranslationCatalog catalog;
    fillCatalog(catalog, plural);
    if (kind == QLatin1String("qm")) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        catalog.release(&buffer, false, false, QmSaveFull);
        return buffer.data();
    }
    const QString path = scratchFolder() + QStringLiteral("/seed.") + kind;
    // Any kind other than "qm" and "xlf" is saved as "ts".
    if (!(kind == QLatin1String("xlf") ? catalog.saveXliff(path) : catalog.saveTs(path)))
        return QByteArray();
    const QByteArray bytes = fileBytes(path);
    QFile::remove(path);
    return bytes;
}

} // namespace fuzz
