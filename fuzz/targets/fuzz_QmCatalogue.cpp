// Interface catalogues: any bytes found as a .qm file of the languages folder, loaded and
// asked for translations as the program does.
#include "TranslationSeeds.h"

#include "util/Translations.h"

#include <QCoreApplication>
#include <QTranslator>

QList<QByteArray> fuzzSeeds()
{
    return {fuzz::savedCatalog(QStringLiteral("qm"), false), fuzz::savedCatalog(QStringLiteral("qm"), true)};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString language = QStringLiteral("zz");
    fuzz::scratchFile(QStringLiteral("app_zz.qm"), fuzz::bytes(data, size));
    Translations::loadTranslations(fuzz::scratchFolder() + QStringLiteral("/app_"), {language});
    Translations::translateInLanguage("MainWindow", "&File", language);
    Translations::translateInLanguage("Dialog", "%n page(s)", language);
    Translations::translateInLanguage("Nowhere", "Unknown", language);
    // Each input starts from no catalogue at all; the application owns the translators.
    Translations::reloadTranslations({});
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly));
    return 0;
}
