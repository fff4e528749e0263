/*
 * Keeps one process-wide registry of translation catalogues by language code, and switches and
 * queries them. Loading needs an application object, and a call without codes also needs the
 * language list set before it. Loading installs nothing: setCurrentLanguage() installs the
 * catalogues of one language for ordinary lookups, while translateInLanguage() asks the registry
 * directly. Files pass QmValidator before a translator opens them.
 */
#include "util/Translations.h"

#include "util/QmValidator.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMultiMap>
#include <QTranslator>

namespace {

struct Registry
{
    QStringList languages;
    QString current;
    QString defaultLanguage = QStringLiteral("en");
    // insert() puts a new value before the older ones of its key: most recently loaded first.
    QMultiMap<QString, QTranslator *> translators;
};

Registry &registry()
{
    static Registry r;
    return r;
}

} // namespace

QString systemLanguageCode()
{
    // A locale such as pt_BR gives "pt"; a name without an underscore, such as "C", gives "en".
    const QString name = QLocale::system().name().toLower();
    const int underscore = name.indexOf(QLatin1Char('_'));
    if (underscore < 0)
        return QStringLiteral("en");
    return name.left(underscore);
}

namespace Translations {

void setDefaultLanguage(const QString &code)
{
    registry().defaultLanguage = code;
}

QString currentLanguage()
{
    return registry().current;
}

QStringList languages()
{
    return registry().languages;
}

void setLanguages(const QStringList &codes)
{
    registry().languages = codes;
}

QStringList languagesInFolder(const QString &folder, const QString &prefix)
{
    // Qt's directory defaults: all entries, sorted by name ignoring case.
    const QDir dir(folder, prefix + QStringLiteral("*.qm"));
    QStringList codes;
    const QStringList names = dir.entryList();
    for (const QString &name : names) {
        // With the prefix "app_", "app_pt_BR.qm" gives "pt_BR". The cut at the first dot can yield
        // a code twice, as for "app_de.qm" and "app_de.x.qm".
        QString code = name.mid(prefix.length());
        const int dot = code.indexOf(QLatin1Char('.'));
        if (dot >= 0)
            code.truncate(dot);
        codes.append(code);
    }
    return codes;
}

QStringList languagesInFolders(const QStringList &folders, const QString &prefix)
{
    QStringList codes;
    for (const QString &folder : folders) {
        for (const QString &code : languagesInFolder(folder, prefix)) {
            if (!codes.contains(code))
                codes.append(code);
        }
    }
    // Each folder's codes come sorted, but the joined lists need not be.
    std::sort(codes.begin(), codes.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return codes;
}

bool loadTranslationsFrom(const QStringList &folders, const QString &namePrefix, const QStringList &codes)
{
    if (!QCoreApplication::instance())
        return false;
    const QStringList list = codes.isEmpty() ? registry().languages : codes;
    for (const QString &code : list) {
        for (const QString &folder : folders) {
            // The folder is joined as it stands, so it must end in a separator. For each code the
            // first folder holding the file wins, so earlier folders take precedence over later
            // ones.
            if (QFileInfo(folder + namePrefix + code + QStringLiteral(".qm")).isFile()) {
                loadTranslations(folder + namePrefix, { code });
                break;
            }
        }
    }
    return true;
}

bool loadTranslations(const QString &filePrefix, const QStringList &codes)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    Registry &r = registry();
    const QStringList list = codes.isEmpty() ? r.languages : codes;
    const bool fromResources = filePrefix.startsWith(QLatin1Char(':'));
    // A resource path starts with a colon and needs no folder. A relative name is taken from the
    // working folder, by the check and the translator alike.
    const QString folder = fromResources ? QString() : QStringLiteral(".");
    for (const QString &code : list) {
        const QString fileName = filePrefix + code + QStringLiteral(".qm");
        // The translator ignores its folder for an absolute name; so does this test.
        const QString path = folder.isEmpty() || QDir::isAbsolutePath(fileName)
                                 ? fileName
                                 : folder + QLatin1Char('/') + fileName;
        if (!QFileInfo(path).isFile())
            continue;
        // The translator trusts the tables of the file: a damaged catalogue must never reach it.
        const QString problem = QmValidator::fileProblem(path, folder);
        if (!problem.isEmpty()) {
            qWarning("Translation catalogue %s skipped: %s", qPrintable(path), qPrintable(problem));
            continue;
        }
        // The application is the parent and deletes the translator at its own end; the registry
        // holds only a plain pointer.
        auto *translator = new QTranslator(app);
        translator->setObjectName(fileName);
        // Named without ".qm", so the file checked is the first the translator tries.
        if (translator->load(filePrefix + code, folder))
            r.translators.insert(code, translator);
        else
            delete translator;
    }
    // True means that an application object exists, not that a catalogue was loaded.
    return true;
}

// Uninstalls and forgets the loaded catalogues, then loads every prefix for the codes in the
// language list. The new ones are not installed here, so setCurrentLanguage() has to follow, even
// for the same language.
bool reloadTranslations(const QStringList &filePrefixes)
{
    Registry &r = registry();
    for (QTranslator *translator : std::as_const(r.translators))
        QCoreApplication::removeTranslator(translator);
    r.translators.clear();
    for (const QString &prefix : filePrefixes)
        loadTranslations(prefix);
    return true;
}

bool setCurrentLanguage(const QString &code)
{
    Registry &r = registry();
    // The old translators must be fetched before current changes, since current is the key that
    // finds them.
    const QList<QTranslator *> installed = r.translators.values(r.current);
    for (QTranslator *translator : installed)
        QCoreApplication::removeTranslator(translator);
    r.current = code;
    // The application asks the last installed first, so the first loaded catalogue wins there.
    const QList<QTranslator *> next = r.translators.values(code);
    for (QTranslator *translator : next)
        QCoreApplication::installTranslator(translator);
    return true;
}

QString translateText(const char *context, const char *sourceText)
{
    return QCoreApplication::translate(context, sourceText);
}

// Asks the language's catalogues, or the default language's when it has none loaded. If "fr" has a
// catalogue that lacks the text, the call repeats itself with "en", and if that finds nothing
// either, the source text is returned. The test for "en" ends the recursion after one step.
QString translateInLanguage(const char *context, const char *sourceText, const QString &language)
{
    const Registry &r = registry();
    QList<QTranslator *> translators = r.translators.values(language);
    if (translators.isEmpty())
        translators = r.translators.values(r.defaultLanguage);
    // Here the most recently loaded catalogue is asked first, the reverse of the order among
    // installed ones.
    for (const QTranslator *translator : std::as_const(translators)) {
        const QString text = translator->translate(context, sourceText);
        if (!text.isEmpty())
            return text;
    }
    if (language == QLatin1String("en"))
        return QString::fromLatin1(sourceText);
    return translateInLanguage(context, sourceText, QStringLiteral("en"));
}

} // namespace Translations
