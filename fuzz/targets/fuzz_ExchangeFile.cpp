// Translation exchange files: a first byte choosing CSV or text, then any bytes read as that
// exchange file is read on import.
#include "FuzzTarget.h"

// Named here so that the build makes the form's header the editor's header includes.
#include "ui_UITraductor.h"

#include "translator/UITraductor.h"

namespace {

// The text of an exchange file as an import decodes it.
QString exchangeText(QByteArray bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromUtf8(bytes);
}

} // namespace

QList<QByteArray> fuzzSeeds()
{
    // The import reads what the export writes: quoted CSV fields and escaped text lines.
    const QList<QPair<QString, QString>> pairs = {
        {QStringLiteral("Save"), QStringLiteral("Enregistrer")},
        {QStringLiteral("Say \"hi\", then\nleave"), QStringLiteral("Dire \"salut\",\tpuis\npartir")},
        {QStringLiteral("\u00e9t\u00e9"), QString()},
    };
    QByteArray csv = "\xef\xbb\xbf";
    QByteArray text;
    for (const auto &pair : pairs) {
        csv += (UITraductor::csvQuote(pair.first) + QLatin1Char(',') + UITraductor::csvQuote(pair.second)).toUtf8()
               + "\r\n";
        text += (UITraductor::textEscape(pair.first) + QLatin1Char('=') + UITraductor::textEscape(pair.second)).toUtf8()
                + '\n';
    }
    return {'c' + csv, 't' + text};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!size)
        return 0;
    const QString text = exchangeText(fuzz::bytes(data + 1, size - 1));
    if (data[0] & 1)
        UITraductor::parseCsv(text);
    else
        UITraductor::parseText(text);
    return 0;
}
