/*
 * Gathers the search words of the site's pages and writes them out as XML, and as one script per
 * language when the site has an HTML version. Both writers take the same path: collectWords builds
 * a table from word to entries, referenceList prints each row and notes the entry keys it met, and
 * pageInfo then turns those keys into the titles, URLs and pictures of the second half. The entry
 * key, page|language@item, is the link between the halves, so the code that builds it and the code
 * that splits it must change together. generate decides which scripts are out of date, lending its
 * one synchro stamp to each in turn.
 */
#include "generation/SearchIndex.h"

#include "components/common/ComponentKindRegistry.h"
#include "generation/ProjectGeneration.h"
#include "generation/SearchIndexationSettings.h"
#include "generation/SearchWordCollector.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "records/XmlMappingStream.h"
#include "references/SiteVisitor.h"
#include "util/CheckedSaveFile.h"
#include "util/Utils.h"
#include "util/WebText.h"
#include "values/LanguageDependantDataPage.h"

#include <QMap>
#include <QSet>
#include <functional>

namespace {

// Word key -> entry key -> weight, both in code-unit order.
using WordTable = QMap<QString, QMap<QString, int>>;

// What one entry key of the index says about its page or item.
struct PageInfo
{
    // The fields hold plain text; escaping is left to the writers, since XML and script need
    // different forms.
    QString ref;
    QString url;
    // 0 means no type, and the writers then leave the attribute out.
    int type = 0;
    QString image;
    // Stays at -1 by -1 when the size is not known; a size is written only when both sides are 0
    // or more.
    QSize imageSize{-1, -1};
    QString language;
    QString title;
    QString description;
    QString keywords;
};

// Gives the names of the pages to search, either the project's whole list or those a visitor
// collects from the home page.
QStringList indexedPages(WebProject *project, const SearchIndexationSettings &settings)
{
    QStringList pages = project->getPagesList(WebProject::PageListPages);
    if (settings.indexOnlyPagesReferencedFromHomepage()) {
        // Without a home page there is nothing to start the collection from, so the full list
        // taken above stands.
        if (WebPageData *home = project->getPage(project->projectContext().homePage())) {
            SiteVisitor visitor;
            visitor.initPageReferenceCollection();
            home->acceptVisitor(&visitor);
            pages = visitor.collectedNames();
        }
    }
    return pages;
}

// Cuts at the last dot only, so "a.b.wpml" gives "a.b"; pageInfo puts ".wpml" back to find the
// page again.
QString pageBaseName(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

// The word table of the indexed pages; each writer says which language codes of a page it reads.
WordTable collectWords(WebProject *project, const SearchIndexationSettings &settings,
                       const std::function<QStringList(WebPageData *)> &languages)
{
    WordTable table;
    for (const QString &name : indexedPages(project, settings)) {
        WebPageData *page = project->getPage(name);
        // Password-protected pages are kept out here and nowhere else: pageInfo repeats the test
        // for pages under construction but not this one.
        if (!page || page->isUnderConstruction() || page->isPasswordProtected())
            continue;
        const QString base = pageBaseName(page->fileName());
        for (const QString &language : languages(page)) {
            for (const QString &entry : page->searchIndex().words(language)) {
                // Accents go before the key is formed, so that spellings differing only by accents
                // share one row of the table.
                QString key = removeAccents(entry);
                int weight = 0;
                const qsizetype colon = key.indexOf(QLatin1Char(':'));
                // The weight is cut off first so that it does not end up in the item. For page
                // "index.wpml" in "fr", the entry "lampe@a7-2:5" gives weight 5, key "lampe@a7-2"
                // and entry key "index|fr@a7-2". With no colon, or no number after it, the weight
                // is 0.
                if (colon >= 0) {
                    weight = key.mid(colon + 1).toInt();
                    key.truncate(colon);
                }
                const qsizetype at = key.indexOf(QLatin1Char('@'));
                QString entryKey = base;
                // A page read without a language gets no bar at all, which pageInfo reads back as
                // an empty language.
                if (!language.isEmpty())
                    entryKey += QLatin1Char('|') + language;
                if (at >= 0)
                    entryKey += QLatin1Char('@') + key.mid(at + 1);
                // The key keeps its "@item" part, so a word found in a page and in one of its
                // items fills two rows. Inserting replaces: if two entries of a page come to the
                // same key and entry key, the later weight stands.
                table[key].insert(entryKey, weight);
            }
        }
    }
    return table;
}

// The weight is already gone from the table's keys, so what is dropped in practice is the item:
// "lampe@a7-2" gives "lampe".
QString wordOf(const QString &wordKey)
{
    QString word = wordKey.section(QLatin1Char(':'), 0, 0);
    return word.section(QLatin1Char('@'), 0, 0);
}

// Prints one row as "index|fr:3,shop|fr:1" and, on the way, adds its entry keys to entrySet. The
// writers depend on that side effect: they must go through the whole word table before they read
// the set.
QString referenceList(const QMap<QString, int> &entries, QSet<QString> &entrySet)
{
    QStringList references;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        references.append(it.key() + QLatin1Char(':') + QString::number(it.value()));
        entrySet.insert(it.key());
    }
    return references.join(QLatin1Char(','));
}

// Replaces the picture, its size and the type, while the description, keywords and language stay
// those of the page.
void describeItem(PageInfo &info, const ComponentKindRegistry::SearchItem &item)
{
    // A hit reads as its page's title, then the item it found.
    info.title = WebProject::itemTitle(info.title, item.title);
    info.image = item.image;
    info.imageSize = item.imageSize;
    info.type = item.type;
}

// The page information of an entry key; false when the entry is left out. An entry of every
// language ("all") takes its page's texts in the file language (that of a multilingual page).
bool pageInfo(WebProject *project, const SearchIndexationSettings &settings, const QString &entryKey,
              bool htmlVersionUrl, const QString &fileLanguage, PageInfo &info)
{
    // The item is split off before the bar is looked for, so a bar inside an item cannot be taken
    // for the language mark. "index|fr@a7-2" gives page "index", language "fr" and item "a7-2".
    const qsizetype at = entryKey.indexOf(QLatin1Char('@'));
    const QString item = at < 0 ? QString() : entryKey.mid(at + 1);
    const QString pageKey = at < 0 ? entryKey : entryKey.left(at);
    const qsizetype bar = pageKey.indexOf(QLatin1Char('|'));
    const QString pageName = bar < 0 ? pageKey : pageKey.left(bar);
    const QString language = bar < 0 ? QString() : pageKey.mid(bar + 1);

    WebPageData *page = project->getPage(pageName + QLatin1String(".wpml"));
    if (!page || page->isUnderConstruction())
        return false;

    // The language is kept out of the reference and stored beside it; the two together identify
    // the entry that the word rows name as "index|fr".
    info.ref = pageName;
    info.language = language;
    QString textLanguage = language;
    // Only the texts are looked up in another language; info.language stays "all". A page with its
    // own "all" data keeps using that.
    if (language == QLatin1String("all") && !page->findLanguageData(language))
        textLanguage = page->isMultilanguage() ? fileLanguage : QString();
    // When no data is found, or it is of another kind, the cast gives null and the title,
    // description and keywords stay empty; the entry is still listed.
    if (const auto *texts = dynamic_cast<const LanguageDependantDataPage *>(page->findLanguageData(textLanguage))) {
        info.title = texts->webTitle();
        info.description = texts->webDescription();
        info.keywords = texts->webKeywords();
    }
    // An entry for every language has no single address, so its URL is asked for with the marker
    // "@lng@" in place of a language code.
    const QString urlLanguage = language == QLatin1String("all") ? QStringLiteral("@lng@") : language;
    info.url = htmlVersionUrl ? page->getHtmlVersionFileName(urlLanguage)
                              : project->getPageHtmlFileName(page, urlLanguage);
    if (item.isEmpty())
        return true;

    info.ref += QLatin1Char('@') + item;
    info.url += QLatin1String("?vrenk_info=") + item;
    // An item reads as component identifier, dash, position: "a7-2" is position 2 in component
    // "a7". The first dash splits it, so an identifier holding a dash would be cut short.
    const qsizetype dash = item.indexOf(QLatin1Char('-'));
    const QString unid = dash < 0 ? QString() : item.left(dash);
    const int index = dash < 0 ? 0 : item.mid(dash + 1).toInt();
    VrenkDataGeneric *component = page->findComponent(unid);
    // An item whose component cannot be found stays listed under its page's own title.
    if (!component)
        return true;

    using Group = ComponentKindRegistry::SearchItemGroup;
    const ComponentKindRegistry &kinds = ComponentKindRegistry::instance();
    ComponentKindRegistry::SearchItem listed;
    if (kinds.readSearchItem(Group::Items, component, index, textLanguage, project, listed))
        describeItem(info, listed);
    if (!settings.isImageIndexationEnabled())
        return false;
    ComponentKindRegistry::SearchItem picture;
    if (kinds.readSearchItem(Group::Pictures, component, index, textLanguage, project, picture))
        describeItem(info, picture);
    return true;
}

// Used for words and page texts in both formats, so the script's strings hold entities too;
// references, URLs and picture names in the script do not pass through here.
QString escaped(const QString &text)
{
    return encodeHtmlEntities(text, false);
}

// Splitting comes before encoding, so that the splitter works on the words themselves and not on
// the letters of entities.
QString splitEscaped(const QString &text)
{
    return escaped(splitSearchWords(text, 2));
}

// Values taken as they stand still must not break the attribute they sit in.
QString xmlValue(const QString &text)
{
    QString value = text;
    // The ampersand must be replaced first; done later, it would turn the "&lt;" made from "<"
    // into "&amp;lt;".
    value.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    value.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    value.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    value.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return value;
}

// A string literal between double quotes that any script engine reads back as the text.
QString jsString(const QString &text)
{
    QString literal;
    literal.reserve(text.size() + 2);
    literal += QLatin1Char('"');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': literal += QLatin1String("\\\\"); break;
        case '"': literal += QLatin1String("\\\""); break;
        case '\r': literal += QLatin1String("\\r"); break;
        case '\n': literal += QLatin1String("\\n"); break;
        // These two separators count as line ends inside a string literal for engines older than
        // ES2019, so left raw they would break the whole script.
        case 0x2028: literal += QLatin1String("\\u2028"); break;
        case 0x2029: literal += QLatin1String("\\u2029"); break;
        default: literal += c;
        }
    }
    literal += QLatin1Char('"');
    return literal;
}

bool writeUtf8(const QString &path, const QString &text, QString *writeError)
{
    return CheckedSaveFile::saveBytes(path, text.toUtf8(), writeError);
}

SearchIndexationSettings indexationSettings(WebProject *project)
{
    return project->generalSettings().searchIndexationSettings();
}

} // namespace

// generate derives the script names from this one by replacing "vrenk_" and ".xml", so a new name
// must keep both parts or the scripts' names will not change as expected.
SearchIndex::SearchIndex()
{
    setElementName(QStringLiteral("vrenk_search_index.xml"));
}

void SearchIndex::map(XmlMappingStream &stream)
{
    VersionedData::map(stream);
    mapHex16(stream, QStringLiteral("index_crc"), &index_crc);
}

int SearchIndex::contentVersion() const
{
    return 1;
}

bool SearchIndex::writeFile(WebProject *project, const QString &path, QString *writeError)
{
    return writeXml(project, path, writeError);
}

// Does nothing without a project or a run. The Flash version goes through the base class, and the
// HTML version gets its scripts here, one per language, each checked and reported by itself.
void SearchIndex::generate(WebProject *project, GenerationRun *generation)
{
    if (!project || !generation)
        return;
    if (project->hasFlashVersion())
        VersionedData::generate(project, generation);
    if (!project->hasHtmlVersion())
        return;

    // A site in one language still gets a script named after its default language code.
    const QStringList languages = project->multilanguage().isMultilanguage()
                                      ? project->multilanguage().languages()
                                      : QStringList{project->getDefaultLangCode()};
    const QString elementName = synchro.elementName();
    const QString modification = synchro.modificationId();
    for (const QString &language : languages) {
        QString name = elementName;
        // For "fr", "vrenk_search_index.xml" becomes "kx_search_index_fr.js".
        name.replace(QLatin1String(".xml"), QLatin1Char('_') + language + QLatin1String(".js"));
        name.replace(QLatin1String("vrenk_"), QLatin1String("kx_"));
        // The stamp is borrowed for the script while it is checked: the language added to the
        // identifier keeps each script's state apart from the others'.
        synchro.setElementName(name);
        synchro.setModificationId(modification + language);
        generation->registerGeneratedFile(name);
        if (!generation->isFileUpToDate(&synchro)) {
            generation->notifyFileGenerated(name, false);
            QString writeError;
            // The file is reported as updated only once it is written; a failure passes its cause
            // on, which makes the run a failed one.
            if (writeJavaScript(project, generation->getOutputPath(name), language, &writeError))
                generation->reportFileUpdated(name);
            else
                generation->reportFileFailed(name, writeError);
        }
        // Put back on every turn, written or not, so that the stamp leaves the loop describing the
        // XML file again.
        synchro.setElementName(elementName);
        synchro.setModificationId(modification);
    }
}

// Writes all languages into one file, unlike the script writer. A null project returns false and
// leaves writeError untouched.
bool SearchIndex::writeXml(WebProject *project, const QString &path, QString *writeError)
{
    if (!project)
        return false;
    const SearchIndexationSettings settings = indexationSettings(project);
    const QStringList siteLanguages = project->multilanguage().languages();
    // A multilingual page is read once for each site language, any other page once with an empty
    // code; both are also read under "all" for the words shared by every language.
    const WordTable table = collectWords(project, settings, [&siteLanguages](WebPageData *page) {
        QStringList languages = page->isMultilanguage() ? siteLanguages : QStringList{QString()};
        languages.append(QStringLiteral("all"));
        return languages;
    });

    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<object id=\"search_index\">\n");
    QSet<QString> entrySet;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        text += QLatin1String("<i w=\"") + escaped(wordOf(it.key())) + QLatin1String("\" r=\"")
                + xmlValue(referenceList(it.value(), entrySet)) + QLatin1String("\"/>\n");
    }
    text += QLatin1String("</object>\n<object id=\"page_info\">\n");

    // A QSet has no dependable order, so the keys are sorted to give the same file for the same
    // content.
    QStringList entries(entrySet.cbegin(), entrySet.cend());
    std::sort(entries.begin(), entries.end());
    for (const QString &entry : std::as_const(entries)) {
        PageInfo info;
        if (!pageInfo(project, settings, entry, false, siteLanguages.value(0), info))
            continue;
        text += QLatin1String("<i ref=\"") + xmlValue(info.ref) + QLatin1String("\" url=\"") + xmlValue(info.url)
                + QLatin1Char('"');
        if (info.type)
            text += QLatin1String(" type=\"") + QString::number(info.type) + QLatin1Char('"');
        if (!info.image.isEmpty()) {
            text += QLatin1String(" img=\"") + xmlValue(info.image) + QLatin1Char('"');
            if (info.imageSize.width() >= 0 && info.imageSize.height() >= 0)
                text += QStringLiteral(" img_size=\"%1,%2\" ").arg(info.imageSize.width()).arg(info.imageSize.height());
        }
        text += QLatin1String(" lng=\"") + xmlValue(info.language) + QLatin1String("\" title=\"") + escaped(info.title)
                + QLatin1String("\" title2=\"") + splitEscaped(info.title) + QLatin1String("\" desc=\"")
                + escaped(info.description) + QLatin1String("\" desc2=\"") + splitEscaped(info.description)
                + QLatin1String("\" k=\"") + splitEscaped(info.keywords) + QLatin1String("\"/>\n");
    }
    text += QLatin1String("</object>\n");
    return writeUtf8(path, text, writeError);
}

// Writes the words of one language, with the same two halves as the XML but with the URLs of the
// HTML version.
bool SearchIndex::writeJavaScript(WebProject *project, const QString &path, const QString &language,
                                  QString *writeError)
{
    if (!project)
        return false;
    const SearchIndexationSettings settings = indexationSettings(project);
    // Pages that are not multilingual are read with an empty code, so their words appear in the
    // script of every language.
    const WordTable table = collectWords(project, settings, [&language](WebPageData *page) {
        return QStringList{page->isMultilanguage() ? language : QString(), QStringLiteral("all")};
    });

    QString text = QStringLiteral("var CONST_KX_SEARCH_INDEX = {\nindex:[");
    QSet<QString> entrySet;
    bool first = true;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        if (!first)
            text += QLatin1Char(',');
        first = false;
        // The array is flat, each word followed by its references: "lampe","index|fr:3,shop|fr:1".
        // Whatever reads it must step by two.
        text += jsString(escaped(wordOf(it.key()))) + QLatin1Char(',') + jsString(referenceList(it.value(), entrySet));
    }
    text += QLatin1String("],\npage_info:[\n");

    QStringList entries(entrySet.cbegin(), entrySet.cend());
    std::sort(entries.begin(), entries.end());
    first = true;
    for (const QString &entry : std::as_const(entries)) {
        PageInfo info;
        // The script's own language is passed as the file language, so "all" entries of
        // multilingual pages show their texts in it.
        if (!pageInfo(project, settings, entry, true, language, info))
            continue;
        // The comma waits until an entry is known to be kept; otherwise a skipped one would leave
        // an empty place in the array.
        if (!first)
            text += QLatin1String(",\n");
        first = false;
        text += QLatin1String("{ref:") + jsString(info.ref) + QLatin1String(",url:") + jsString(info.url)
                + QLatin1Char(',');
        if (info.type)
            text += QLatin1String("type:") + jsString(QString::number(info.type)) + QLatin1Char(',');
        if (!info.image.isEmpty()) {
            text += QLatin1String("img:") + jsString(info.image) + QLatin1Char(',');
            if (info.imageSize.width() >= 0 && info.imageSize.height() >= 0)
                text += QStringLiteral("img_size:\"%1,%2\",").arg(info.imageSize.width()).arg(info.imageSize.height());
        }
        // These fields are always written and come last, so the comma that ends each optional
        // field above is never left before the closing brace.
        text += QLatin1String("lng:") + jsString(info.language) + QLatin1String(",title:") + jsString(escaped(info.title))
                + QLatin1String(",title2:") + jsString(splitEscaped(info.title)) + QLatin1String(",desc:")
                + jsString(escaped(info.description)) + QLatin1String(",desc2:")
                + jsString(splitEscaped(info.description)) + QLatin1String(",k:")
                + jsString(splitEscaped(info.keywords)) + QLatin1Char('}');
    }
    text += QLatin1String("]\n}\n");
    return writeUtf8(path, text, writeError);
}
