/*
 * Reads, writes and answers for one page of a site: its components, its stamps, the template and
 * footer pages it builds on, its output names and its snapshot pictures. Reading runs from map
 * into readComponents, which makes the records and then has older classes converted; saving renews
 * the usage index, glyph list and search words before the file is written. A single walk,
 * acceptVisitor, serves both the collectors and the passes that change references, and it carries
 * on into the template and footer. Other pages are found by name through the project, which may be
 * absent, so lookups test for it first.
 */
#include "model/WebPageData.h"

#include "components/common/VrenkDataGeneric.h"
#include "generation/GenerationContext.h"
#include "generation/GlyphCollector.h"
#include "generation/ProjectGeneration.h"
#include "generation/SearchWordCollector.h"
#include "generation/SitemapIndex.h"
#include "model/OlderComponentRecord.h"
#include "model/WebProject.h"
#include "references/SiteVisitor.h"
#include "references/SynchroStamp.h"
#include "references/VirtualFolderNode.h"
#include "records/SaveIfChanged.h"
#include "records/XmlMappingStream.h"
#include "records/XmlRecordTree.h"
#include "util/ImagePainting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {

// Component classes of older page files, converted when a page is read.
const QSet<QString> &legacyClassNames()
{
    // Built once, on first use. The conversion and the test in loadsDetached read this same set,
    // so a class added here counts for both.
    static const QSet<QString> names = {
        QStringLiteral("WebCompTextData"),        QStringLiteral("WebCompImageData"),
        QStringLiteral("WebCompPhotoAlbumData"),  QStringLiteral("WebCompColorizedZoneData"),
        QStringLiteral("WebCompDynamicMenuData"), QStringLiteral("WebCompFrameData"),
        QStringLiteral("WebCompCounterData"),     QStringLiteral("WebCompHTMLData"),
        QStringLiteral("WebCompBlogData"),        QStringLiteral("WebCompFormData"),
        QStringLiteral("WebCompAnchorData"),      QStringLiteral("WebCompFlashData"),
        QStringLiteral("WebCompFlashVideoData"),  QStringLiteral("WebCompFlashSoundData"),
        QStringLiteral("WebCompAdvButtonData"),   QStringLiteral("WebCompRichTextData"),
        QStringLiteral("WebCompSoundData"),       QStringLiteral("WebCompVideoData"),
        QStringLiteral("WebCompSlideshowData"),   QStringLiteral("WebCompGalleryData"),
        QStringLiteral("WebCompButtonData"),
    };
    return names;
}

// Snapshot file names are matched as Linux spells them: case-sensitively.
void removeMatchingFiles(const QString &folder, const QString &pattern)
{
    // The names are listed in full before the first file is removed, so the removals can't disturb
    // the listing.
    const QDir dir(folder);
    const QStringList names =
        dir.entryList(QStringList(pattern), QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive);
    for (const QString &name : names)
        QFile::remove(dir.filePath(name));
}

} // namespace

WebPageData::WebPageData(WebProject *project, const QString &fileName)
    : m_fileName(fileName)
    , m_project(project)
{
}

WebPageData::~WebPageData()
{
    // The page owns its component records, so a pointer got from findComponent or componentData is
    // good at most as long as the page.
    qDeleteAll(m_components);
}

QString WebPageData::tagName() const
{
    return QStringLiteral("web_page");
}

void WebPageData::map(XmlMappingStream &stream)
{
    const bool reading = stream.isReading();
    // Runs before the first element is written, so that whatever it changes in the page goes into
    // this same file.
    if (!reading)
        collectLibraryFiles(nullptr);
    LanguageDependantDataContainer::map(stream);
    mapObject(stream, QStringLiteral("synchro_page"), synchro_page);
    mapObject(stream, QStringLiteral("synchro_xml_page"), synchro_xml_page);
    mapObject(stream, QStringLiteral("synchro_dhtml_page"), synchro_dhtml_page);
    mapObject(stream, QStringLiteral("bk_properties"), bk_properties);
    mapObject(stream, QStringLiteral("multilanguage"), m_multilanguage);
    mapBool(stream, QStringLiteral("protected_page"), &protected_page);
    mapObject(stream, QStringLiteral("fonts_glyphs"), fonts_glyphs);
    mapObject(stream, QStringLiteral("search_index"), search_index);
    mapDateTime(stream, QStringLiteral("time_modification"), &time_modification);
    // A file with no readable date gives the page the time of reading, so the member is valid from
    // here on.
    if (reading && !time_modification.isValid())
        time_modification = QDateTime::currentDateTime();
    mapBool(stream, QStringLiteral("under_construction"), &under_construction);
    if (reading) {
        // Every version reads alike.
        double readVersion = 1;
        // Read into a local and dropped: the member does not take over the file's number, and
        // writing sets it to 2 whatever was read.
        mapDouble(stream, QStringLiteral("version"), &readVersion);
    } else {
        version = 2;
        mapDouble(stream, QStringLiteral("version"), &version);
    }
    if (!reading) {
        mapObjectList(stream, QStringLiteral("components"), &m_components);
        return;
    }
    readComponents(stream);
    // A detached read leaves this step out; attachLoaded does it later.
    if (!m_readingDetached)
        collectLibraryFiles(nullptr);
}

void WebPageData::readComponents(XmlMappingStream &stream)
{
    // Reading into a page that already has components replaces them, and pointers to the old ones
    // end here.
    qDeleteAll(m_components);
    m_components.clear();
    m_unreadComponentTypes.clear();
    m_convertedLegacyComponents = false;
    // Every element in file order with the record made from it, null when its type is unknown:
    // what cannot be read is named to the user in that order.
    QList<QPair<XmlMapping *, QString>> read;
    const XmlReadElement wrapper = childElement(stream, QStringLiteral("components"));
    if (!wrapper.isNull()) {
        // Each record is mapped with the stream standing on its own element. The place is put back
        // after the loop, so that whoever goes on reading finds the stream on the page's element
        // again.
        const XmlReadElement previous = stream.current();
        for (XmlReadElement child = wrapper.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            const QString type = child.attribute(QStringLiteral("type"));
            XmlMapping *item = createInstance(type);
            if (item) {
                stream.setCurrentElement(child);
                item->mapElement(stream, objectTag(), true);
                m_components.append(item);
            }
            // Noted even when item is null, since the type's text is all that is left of an
            // element no record could be made from.
            read.append(qMakePair(item, type));
        }
        stream.setCurrentElement(previous);
    }
    // Must come before the unread types are listed, because an older record that would not convert
    // counts as unread too.
    const QSet<XmlMapping *> dropped = convertLegacyComponents();
    // Some addresses in this list belong to records already deleted, so they are only compared,
    // never followed. For elements of a good type A, an unknown type X and an older type B that
    // did not convert, this loop adds X, then B.
    for (const auto &entry : std::as_const(read)) {
        if (!entry.first || dropped.contains(entry.first))
            m_unreadComponentTypes.append(entry.second);
    }
}

// Replaces each older record in the list by its current form and takes out those that have none,
// along with records that are no component data. Returns the addresses of the records taken out;
// they are deleted by then and serve for comparison only.
QSet<XmlMapping *> WebPageData::convertLegacyComponents()
{
    // The records read are all alive until here, so their addresses tell them apart.
    QSet<XmlMapping *> dropped;
    const QSet<QString> &legacy = legacyClassNames();
    // A copy, because replaceComponent changes m_components while the loop runs.
    const QList<XmlMapping *> read = m_components;
    for (XmlMapping *component : read) {
        if (!legacy.contains(component->className()))
            continue;
        XmlMapping *current = nullptr;
        // A record of a listed class that is not an OlderComponentRecord leaves current null and
        // is dropped like one that failed to convert.
        if (auto *old = dynamic_cast<OlderComponentRecord *>(component)) {
            for (const QString &type : old->unreadLanguageEntries())
                noteUnreadType(type);
            // The record knows its page only during the conversion; the link is cleared again
            // before the record is deleted below.
            old->setParentPage(this);
            current = old->convertToCurrent(2.5);
            old->setParentPage(nullptr);
        }
        if (current)
            m_convertedLegacyComponents = true;
        else
            dropped.insert(component);
        // Deletes the older record in either case, so component must not be used after this line.
        // With a null replacement it merely leaves the list.
        replaceComponent(component, current);
    }
    // A page file may name any registered class: only component data stays on the page.
    for (qsizetype i = m_components.size() - 1; i >= 0; --i) {
        // Going from the end down, a removal moves only entries that were already looked at, so
        // none is skipped.
        if (!dynamic_cast<ComponentDataBase *>(m_components.at(i))) {
            dropped.insert(m_components.at(i));
            replaceComponent(m_components.at(i), nullptr);
        }
    }
    return dropped;
}

const char *WebPageData::languageDataClassName() const
{
    return "LanguageDependantDataPage";
}

bool WebPageData::load(const QString &path, QString *error)
{
    return loadFromFile(path.isEmpty() ? filePath() : path, tagName(), error);
}

bool WebPageData::load(const XmlMapping::ParsedFile &file, QString *error)
{
    return loadFromParsedFile(file, tagName(), error);
}

// True when the file was parsed and names no component of an older class. Converting such a class
// links the record to its page and is left to an ordinary load, so ask this before calling
// loadDetached.
bool WebPageData::loadsDetached(const XmlMapping::ParsedFile &file)
{
    if (!file.parsed)
        return false;
    // A parsed file comes either as a record tree or as a DOM document; the tree is used when
    // there is one.
    const XmlReadElement root = file.tree ? XmlReadElement(file.tree.get(), file.tree->root())
                                          : XmlReadElement(file.document.documentElement());
    const XmlReadElement components = root.firstChildElement(QStringLiteral("components"));
    const QSet<QString> &legacy = legacyClassNames();
    for (XmlReadElement child = components.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (legacy.contains(child.attribute(QStringLiteral("type"))))
            return false;
    }
    return true;
}

bool WebPageData::loadDetached(const XmlMapping::ParsedFile &file, QString *error)
{
    // Makes map skip collectLibraryFiles. The flag is cleared whether or not the load succeeds, so
    // a later ordinary load of the same page does the step again.
    m_readingDetached = true;
    const bool loaded = load(file, error);
    m_readingDetached = false;
    return loaded;
}

// The second half of loadDetached, to be called once after it: it does the step that the detached
// read left out.
void WebPageData::attachLoaded()
{
    collectLibraryFiles(nullptr);
}

bool WebPageData::save(QString *error)
{
    // Comes first because map writes the glyph list and the search words from the members that
    // this fills.
    updateIndexes();
    return saveToFileIfChanged(*this, filePath(), tagName(), error);
}

// Brings the project's usage index and the page's own two lists up to date without writing the
// file. The two collecting walks must not end with a changed result: acceptVisitor would then save
// the page, and saving would start them again.
void WebPageData::updateIndexes()
{
    if (WebProject *project = m_project.data())
        project->resourceUsageIndex()->updatePage(this);
    updateFontUsage();
    updateSearchWords();
}

QString WebPageData::filePath() const
{
    // Without a project this is the bare file name, which the system takes as relative to the
    // working folder.
    return m_project ? m_project->projectContext().pagesPath() + m_fileName : m_fileName;
}

namespace {

// The first "<path>.removed", "<path>.removed2" ... that names no entry; empty when none is free.
QString freeAsidePath(const QString &path)
{
    // At most 999 names are tried. For a path "a" they are "a.removed", "a.removed2", "a.removed3"
    // and so on; the first carries no number.
    for (int n = 1; n < 1000; ++n) {
        const QString aside = path + QStringLiteral(".removed") + (n > 1 ? QString::number(n) : QString());
        // exists() follows links, so a link that leads nowhere counts as absent there; the second
        // test keeps its name from being taken.
        if (!QFileInfo::exists(aside) && !QFileInfo(aside).isSymLink())
            return aside;
    }
    return QString();
}

bool isFolderWithContent(const QFileInfo &entry)
{
    // Hidden and system entries count as content, so a folder holding only a hidden file is not
    // taken for an empty one.
    return entry.isDir() && !entry.isSymLink()
           && !QDir(entry.filePath()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)
                   .isEmpty();
}

} // namespace

void WebPageData::removeFiles()
{
    removeSnapshotFiles();
    const QString path = filePath();
    const QFileInfo entry(path);
    // A link goes, never what it leads to.
    if (!entry.isDir() || entry.isSymLink()) {
        QFile::remove(path);
        return;
    }
    // A folder in a page's place holds nothing of the program's: empty it goes; holding
    // something, it is set aside under a name no listing takes for a page, its content kept.
    if (QDir(entry.path()).rmdir(entry.fileName()))
        return;
    // Reached when rmdir refused, as it does for a folder that is not empty.
    const QString aside = freeAsidePath(path);
    if (!aside.isEmpty() && !QDir().rename(path, aside))
        qWarning("Can't set aside the folder %s", qPrintable(path));
}

// Tells ahead of removal which name removeFiles would give a folder standing in the page's place.
// Ask before removing, as the answer is worked out from what is on the disk at that moment. Empty
// when the path is no folder with content, or when no name is free.
QString WebPageData::keptAsideName() const
{
    const QString path = filePath();
    if (!isFolderWithContent(QFileInfo(path)))
        return QString();
    return QFileInfo(freeAsidePath(path)).fileName();
}

VirtualFileRecord WebPageData::getVirtualFileRecord() const
{
    WebProject *project = m_project.data();
    if (!project)
        return VirtualFileRecord();
    VirtualFolderNode *folder = isTemplate() ? project->templatesDirectory() : project->pagesDirectory();
    return folder ? folder->getFileRecord(m_fileName) : VirtualFileRecord();
}

ProjectContext *WebPageData::projectContext() const
{
    return m_project ? &m_project->projectContext() : nullptr;
}

// Gives the page new stamps and a new date, and passes the change on to what the project derives
// from it. It does not save the page: the caller has to, or the new values stay out of its file.
void WebPageData::markModified()
{
    for (PageReference *stamp : {&synchro_page, &synchro_xml_page, &synchro_dhtml_page}) {
        stamp->setModified(true);
        stamp->commitModification();
    }
    if (WebProject *project = m_project.data()) {
        // A change of the home page also renews the home page's own mark in the project, and the
        // screenshot's stamp if screenshots are both enabled and automatic.
        if (m_fileName == project->projectContext().homePage()) {
            project->projectContext().touchHomePage();
            const ProjectGeneralSettings &settings = project->generalSettings();
            if (settings.isScreenshotEnabled() && settings.isScreenshotAuto())
                project->screenshotStamp().touch();
        }
        // The site map gives each listed page's date: whoever marks the page, its new one goes out.
        if (SitemapIndex *sitemap = project->sitemapIndex(); sitemap && sitemap->pageNames().contains(m_fileName))
            sitemap->touch();
    }
    time_modification = QDateTime::currentDateTime();
}

void WebPageData::setMultilanguage(const PageMultilanguageSettings &settings)
{
    // Only the supported flag is taken over from the settings passed in.
    m_multilanguage.setSupported(settings.isSupported());
}

// With no context the bare flag is the answer. With one, a flagged page counts as under
// construction except in a preview run.
bool WebPageData::isUnderConstruction(const GenerationContext *context) const
{
    if (!under_construction || !context)
        return under_construction;
    // A context without a run writes as a publication does.
    const ProjectGeneration *run = context->getProjectGeneration();
    return !run || !run->isPreview();
}

bool WebPageData::isPasswordProtected() const
{
    // The page's flag alone protects nothing: the site must have an access password as well.
    return protected_page && m_project && !m_project->generalSettings().accessPassword().isEmpty();
}

bool WebPageData::isMultilanguage() const
{
    return m_project && m_project->multilanguage().isMultilanguage() && m_multilanguage.isSupported();
}

bool WebPageData::hasHtmlVersion() const
{
    return m_project && m_project->hasHtmlVersion();
}

bool WebPageData::hasFlashVersion() const
{
    return m_project && m_project->hasFlashVersion();
}

bool WebPageData::isTemplateFileName(const QString &fileName)
{
    // The comparison minds case, so "a.wtml" is a template and "a.WTML" is not.
    return fileName.endsWith(QLatin1String(".wtml"));
}

// Null when the page has no template, names itself or has no project. Only the direct loop is
// caught here; longer ones, such as two pages naming each other, are broken by the walks
// themselves, through the visited set in hasHtmlOverlay and the visitor's page cache in
// acceptVisitor.
WebPageData *WebPageData::getTemplatePage() const
{
    const QString name = bk_properties.templateName();
    WebProject *project = m_project.data();
    if (name.isEmpty() || name == m_fileName || !project)
        return nullptr;
    return project->getPage(name);
}

WebPageData *WebPageData::getFooterPage() const
{
    const QString name = bk_properties.pageFooter();
    WebProject *project = m_project.data();
    if (name.isEmpty() || name == m_fileName || !project)
        return nullptr;
    return project->getPage(name);
}

// The template's background wins over the page's own when its page can be found. The lookup uses
// the context's project, not the page's, so without a context the page's own background is
// returned. The pointer leads into a page and must not outlive it.
const PageBackground *WebPageData::effectiveBackground(const GenerationContext *context) const
{
    const QString name = bk_properties.templateName();
    if (!name.isEmpty() && name != m_fileName && context) {
        if (WebProject *project = context->getProject()) {
            if (WebPageData *templatePage = project->getPage(name))
                return &templatePage->bk_properties;
        }
    }
    return &bk_properties;
}

WebPageData *WebPageData::generationFooterPage(WebPageData *templatePage) const
{
    WebProject *project = m_project.data();
    // With a template, its footer decides and the page's own footer name is ignored, even if the
    // template names none.
    const QString name = (templatePage ? templatePage->bk_properties : bk_properties).pageFooter();
    if (name.isEmpty() || !project)
        return nullptr;
    WebPageData *footer = project->getPage(name);
    // Compared after the lookup because the name may come from the template, which can name this
    // very page as its footer.
    return footer == this ? nullptr : footer;
}

bool WebPageData::isComponentShown(const VrenkDataGeneric *component, const WebPageData *page,
                                   const GenerationContext *context)
{
    if (!page || !page->isMultilanguage())
        return true;
    // Without a context the language passed on is empty. The component must not be null once the
    // page is multilingual.
    return component->isShownInLanguage(page, context ? context->getPassLanguage() : QString());
}

void WebPageData::markInheritedComponents()
{
    // The flags sit on records that pages share through templates and footers, so they hold for
    // the page marked last. Marking the template itself, for one, clears them on its components;
    // mark a page again before relying on them.
    for (VrenkDataGeneric *data : componentData(m_components))
        data->fromTemplate = false;
    WebPageData *templatePage = getTemplatePage();
    for (WebPageData *other : {templatePage, generationFooterPage(templatePage)}) {
        if (!other)
            continue;
        for (VrenkDataGeneric *data : componentData(other->m_components))
            data->fromTemplate = true;
    }
}

bool WebPageData::hasHtmlOverlay(const GenerationContext *context) const
{
    QSet<const WebPageData *> visited;
    return hasHtmlOverlay(context, visited);
}

// Looks at the page's own components, then at the template with all it leads to, then at the
// footer. If A has template B and B has footer A, the visit to A marks it, B is searched, and the
// second arrival at A answers false, which ends the loop.
bool WebPageData::hasHtmlOverlay(const GenerationContext *context, QSet<const WebPageData *> &visited) const
{
    // Pages reached again through templates and footers count as absent.
    if (visited.contains(this))
        return false;
    visited.insert(this);
    for (VrenkDataGeneric *data : componentData(m_components)) {
        // In the recursion each component is judged by the page it stands on, so a template's
        // language setting decides for the template's components.
        if (isComponentShown(data, this, context) && data->isHtmlOverlay())
            return true;
    }
    WebPageData *templatePage = getTemplatePage();
    if (templatePage && templatePage->hasHtmlOverlay(context, visited))
        return true;
    WebPageData *footer = generationFooterPage(templatePage);
    return footer && footer->hasHtmlOverlay(context, visited);
}

// Puts the replacement in the first place where old stands, removes its other places and deletes
// it. In the list a, b, a, replacing a by c gives c, b; replacing it by null gives b. If old is
// not in the list nothing happens, and the replacement stays the caller's. The replacement must be
// a different record from old, which is gone afterwards.
void WebPageData::replaceComponent(XmlMapping *old, XmlMapping *replacement)
{
    const qsizetype index = m_components.indexOf(old);
    if (index < 0)
        return;
    qsizetype from = index;
    if (replacement) {
        m_components[index] = replacement;
        from = index + 1;
    }
    for (qsizetype i = m_components.size() - 1; i >= from; --i) {
        if (m_components.at(i) == old)
            m_components.removeAt(i);
    }
    delete old;
}

VrenkDataGeneric *WebPageData::findComponent(const QString &unid) const
{
    // Searches this page alone, not its template or footer; the first match wins, and the page
    // keeps owning it.
    for (VrenkDataGeneric *data : componentData(m_components)) {
        if (data->unid == unid)
            return data;
    }
    return nullptr;
}

void WebPageData::notifySiteSettingsChanged()
{
    for (VrenkDataGeneric *data : componentData(m_components))
        data->siteSettingsChanged();
}

// Shows the visitor everything the page refers to, then the template and the footer, and saves the
// page if the visitor reports a change in any of them. A finished visitor stops the walk at once,
// without a save. Afterwards the visitor's result is that of the page it went through last, so a
// caller who needs one page's result should not take it from there.
void WebPageData::acceptVisitor(SiteVisitor *visitor)
{
    if (!visitor)
        return;
    bool cached = false;
    // A page this visitor has already been through answers from the cache and is neither walked
    // nor saved again.
    if (visitor->cachedPageResult(m_fileName, &cached)) {
        visitor->setResult(cached);
        return;
    }
    if (visitor->isFinished())
        return;
    // Cleared so that a change found on an earlier page does not count for this one.
    visitor->setResult(false);
    visitor->setOwnerName(m_fileName);
    WebProject *project = m_project.data();
    if (project && m_fileName == project->projectContext().homePage()) {
        // The icon belongs to the project's settings but is visited along with the home page. Its
        // published name is set after the visit, so it holds whatever the visit did to the
        // reference.
        ImageReference &favicon = project->generalSettings().favicon();
        visitor->visitImageReference(favicon, m_fileName);
        favicon.setPublication(QStringLiteral("favicon.ico"));
    }
    languageDatas().acceptVisitor(visitor);
    // Only the stamps of renderings the site has are visited: two for Flash, one for HTML.
    if (hasFlashVersion()) {
        visitor->visitPageReference(synchro_xml_page, m_fileName);
        visitor->visitPageReference(synchro_page, m_fileName);
    }
    if (hasHtmlVersion())
        visitor->visitPageReference(synchro_dhtml_page, m_fileName);
    bk_properties.acceptVisitor(visitor, visitor->ownerName());
    // A copy, so that the loop survives a visit that changes the page's list. A visit must still
    // not delete a component that is yet to come.
    const QList<XmlMapping *> components = m_components;
    for (XmlMapping *component : components) {
        if (auto *visitable = dynamic_cast<SiteVisitable *>(component))
            visitable->acceptVisitor(visitor);
    }
    bool changed = visitor->result();
    // Stored before going on to the template and footer. If one of them leads back here, it finds
    // this result and returns, where the walk would otherwise go round without end. The stored
    // value covers the page's own content only.
    visitor->storePageResult(m_fileName, changed);
    if (visitor->isFinished())
        return;

    // Templates and footers are walked once per visitor, from the cache after that.
    if (WebPageData *templatePage = getTemplatePage()) {
        templatePage->acceptVisitor(visitor);
        if (visitor->isFinished())
            return;
        // A change in the template alone is enough to have this page saved too.
        changed = changed || visitor->result();
    }
    if (WebPageData *footer = getFooterPage()) {
        footer->acceptVisitor(visitor);
        if (visitor->isFinished())
            return;
        changed = changed || visitor->result();
    }
    // The refresh pass rewrites every page, but never the file of one whose components could not
    // all be read: only the user's own save may drop them from it.
    const bool refresh = visitor->kind() == 6;
    if (refresh && !m_unreadComponentTypes.isEmpty()) {
        // The renewed stamps dropped the published names, which the page still needs.
        updateIndexes();
        return;
    }
    // Saving renews the indexes, which walks this page again with new visitors; their caches are
    // their own, so the result stored above does not stop them.
    if (changed || refresh)
        save();
}

// The walk goes on into the template and footer, so the list also covers text that the page shows
// from them.
void WebPageData::updateFontUsage()
{
    GlyphCollector collector;
    SiteVisitor visitor(0);
    visitor.initGlyphCollection(&collector);
    acceptVisitor(&visitor);
    const std::unique_ptr<FontUsageList> list(collector.toFontUsageList());
    fonts_glyphs.setItems(*list);
}

void WebPageData::updateSearchWords()
{
    SearchWordCollector collector;
    // Needs a visitor of its own: the one used for the glyphs would answer from its cache without
    // walking the page.
    SiteVisitor visitor(0);
    visitor.initSearchWordCollection(&collector);
    acceptVisitor(&visitor);
    const std::unique_ptr<PageSearchWords> words(collector.toPageSearchWords());
    search_index = *words;
}

QString WebPageData::getPageFileName(const QString &language) const
{
    return m_project ? m_project->getPageHtmlFileName(this, language) : QString();
}

QString WebPageData::getMobileFileName(const QString &language) const
{
    // Turns "index.html" into "index_m.html"; an empty name stays empty.
    return getPageFileName(language).replace(QLatin1String(".html"), QLatin1String("_m.html"));
}

// The main rendering gets the plain name and the second one the "_m" name. With primary 2 and
// secondary 1, the HTML version is "index_m.html" while getFlashVersionFileName gives
// "index.html". Empty when the site lacks the rendering.
QString WebPageData::getHtmlVersionFileName(const QString &language) const
{
    if (!m_project)
        return QString();
    if (m_project->primaryRendering() == 1)
        return getPageFileName(language);
    if (m_project->secondaryRendering() == 1)
        return getMobileFileName(language);
    return QString();
}

QString WebPageData::getFlashVersionFileName(const QString &language) const
{
    if (!m_project)
        return QString();
    if (m_project->primaryRendering() == 2)
        return getPageFileName(language);
    if (m_project->secondaryRendering() == 2)
        return getMobileFileName(language);
    return QString();
}

QString WebPageData::dataFileName(const QString &htmlFileName)
{
    // Gives "index_datas.xml" for "index.html" and "index_m_datas.xml" for "index_m.html", so the
    // two renderings keep separate data files.
    return QString(htmlFileName).replace(QLatin1String(".html"), QLatin1String("_datas.xml"));
}

QString WebPageData::snapshotFileName(const QString &fileName)
{
    // The dots go too: "a.wtml" gives "a_wtml_snap.png".
    return QString(fileName).replace(QLatin1Char('.'), QLatin1Char('_')) + QLatin1String("_snap.png");
}

QString WebPageData::snapshotBase() const
{
    // Must spell the name as snapshotFileName does, since the removal patterns are built on it and
    // would otherwise miss the pictures.
    return QString(m_fileName).replace(QLatin1Char('.'), QLatin1Char('_'));
}

QString WebPageData::compositeSnapshotFileName(const WebPageData *templatePage) const
{
    // The name stays a plain file name of the snapshot folder, whatever the ids hold.
    for (const QString &id : {modificationId(), templatePage->modificationId()}) {
        if (!id.isEmpty() && !isPlainModificationId(id))
            return QString();
    }
    // For a page "a.b" and plain ids 12 and 7 this gives "a_b_snap.png_12-7". With both ids in the
    // name, a new id on either page leads to a new file, and the picture made before is no longer
    // asked for.
    return snapshotFileName(m_fileName) + QLatin1Char('_') + modificationId() + QLatin1Char('-')
        + templatePage->modificationId();
}

// A page without a template has its plain snapshot; one with a template has the composite, made
// here if it is missing. The path can name a file that does not exist, because the composite needs
// both plain snapshots. Empty when the template can't be found or an id is not plain.
QString WebPageData::getSnapshotPath()
{
    const QString folder = m_project ? m_project->projectContext().snapsPath() : QString();
    if (!usesTemplate())
        return folder + snapshotFileName(m_fileName);
    WebPageData *templatePage = getTemplatePage();
    if (!templatePage)
        return QString();
    refreshTemplateSnapshot(false);
    const QString composite = compositeSnapshotFileName(templatePage);
    return composite.isEmpty() ? QString() : folder + composite;
}

void WebPageData::refreshTemplateSnapshot(bool force)
{
    if (!usesTemplate() || !m_project)
        return;
    WebPageData *templatePage = getTemplatePage();
    if (!templatePage)
        return;
    const QString folder = m_project->projectContext().snapsPath();
    const QString composite = compositeSnapshotFileName(templatePage);
    if (composite.isEmpty())
        return;
    // The name carries both ids, so a file already there fits the present state and is kept unless
    // force is set.
    if (!force && QFile::exists(folder + composite))
        return;
    const QString templateSnapshot = snapshotFileName(templatePage->fileName());
    const QString ownSnapshot = snapshotFileName(m_fileName);
    if (!QFile::exists(folder + templateSnapshot) || !QFile::exists(folder + ownSnapshot))
        return;
    // Clears the page's earlier composites. The pattern asks for an underscore after "_snap.", so
    // "a_b_snap.png_12-7" goes while "a_b_snap.png", needed in the next step, stays.
    removeMatchingFiles(folder, snapshotBase() + QLatin1String("_snap.*_*"));
    overlayImageFiles(folder, templateSnapshot, ownSnapshot, composite);
}

void WebPageData::removeSnapshotFiles()
{
    // Takes the plain snapshot and the composites alike. Composites of pages that use this one as
    // their template begin with those pages' names and stay.
    if (m_project)
        removeMatchingFiles(m_project->projectContext().snapsPath(), snapshotBase() + QLatin1String("_snap.*"));
}

// Leaves out records of other classes and keeps the order. The list is new but the records are
// still the page's, so it must not be used after one of them is replaced.
QList<VrenkDataGeneric *> WebPageData::componentData(const QList<XmlMapping *> &components)
{
    QList<VrenkDataGeneric *> list;
    for (XmlMapping *component : components) {
        if (auto *data = dynamic_cast<VrenkDataGeneric *>(component))
            list.append(data);
    }
    return list;
}
