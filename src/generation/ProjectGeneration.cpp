#include "generation/ProjectGeneration.h"

#include "generation/FontLibraryBuilder.h"
#include "generation/FontUsageList.h"
#include "generation/GenerationContext.h"
#include "generation/GenerationRequest.h"
#include "generation/GeneratorSettings.h"
#include "generation/SearchIndex.h"
#include "generation/SitemapIndex.h"
#include "generation/WebSiteSynchronizationStatus.h"
#include "model/ProgramSettings.h"
#include "model/ShopSiteFiles.h"
#include "model/WebLibraries.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "references/ModificationStamp.h"
#include "references/PublishedSite.h"
#include "references/SiteVisitor.h"
#include "references/VersionedData.h"
#include "util/CheckedSaveFile.h"
#include "util/FileSystemUtil.h"
#include "util/ImageTransformParams.h"
#include "widgets/ColourPalette.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMutexLocker>
#include <QPolygonF>
#include <QScopeGuard>
#include <QSet>
#include <QThread>
#include <QThreadPool>
#include <QTransform>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace {

const QString kStatusFileName = QStringLiteral("dalvorinthe_synchronization.xml");

// The file-link visitor's kind: it collects the names of the project's own files.
constexpr int kFileCollection = 10;

// Whether the folder holds nothing but plain files the run keeps and folders that hold something:
// one unsorted walk, where the clean-up lists every folder in order and reads each twice.
bool holdsOnlyKeptFiles(const QString &folder, const QSet<QString> &keep)
{
    const QString base = folder.endsWith(QLatin1Char('/')) ? folder.chopped(1) : folder;
    QSet<QString> folders;
    QSet<QString> filled;
    QDirIterator it(base, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isSymLink())
            return false;
        const QString relative = info.filePath().mid(base.size() + 1);
        const qsizetype slash = relative.lastIndexOf(QLatin1Char('/'));
        if (slash >= 0)
            filled.insert(relative.left(slash));
        if (info.isDir())
            folders.insert(relative);
        else if (!info.isFile() || !keep.contains(relative))
            return false;
    }
    return folders.size() == filled.size();
}

// What a page or an image written on a worker thread tells the run, kept to be told on the
// run's thread in page order: the files, the counts and the console then read as they
// read when the pages are written one after the other.
struct DeferredCalls
{
    std::vector<std::function<void()>> calls;
};

thread_local DeferredCalls *t_deferred = nullptr;
// The page being written on this thread, if any.
thread_local const QString *t_page = nullptr;

// True when the call was kept for later.
bool deferred(std::function<void()> &&call)
{
    if (!t_deferred)
        return false;
    t_deferred->calls.push_back(std::move(call));
    return true;
}

void replay(DeferredCalls &kept)
{
    for (const auto &call : kept.calls)
        call();
    kept.calls.clear();
}

// The pages that write each other's components (a template, a footer page) form one group,
// written in page order on one thread: they share component objects and the files of them.
QVector<QVector<int>> pageGroups(const QStringList &names, const QVector<WebPageData *> &pages)
{
    QVector<int> parent(names.size());
    for (int i = 0; i < parent.size(); ++i)
        parent[i] = i;
    const std::function<int(int)> root = [&](int i) { return parent[i] == i ? i : (parent[i] = root(parent[i])); };
    QHash<QString, int> indexes;
    for (int i = 0; i < names.size(); ++i)
        indexes.insert(names.at(i), i);
    for (int i = 0; i < pages.size(); ++i) {
        if (!pages.at(i))
            continue;
        const PageBackground &background = static_cast<const WebPageData *>(pages.at(i))->background();
        for (const QString &other : {background.templateName(), background.pageFooter()}) {
            const auto found = indexes.constFind(other);
            if (found != indexes.constEnd())
                parent[root(i)] = root(*found);
        }
    }
    QVector<QVector<int>> groups;
    QHash<int, int> groupOfRoot;
    for (int i = 0; i < names.size(); ++i) {
        const int r = root(i);
        if (!groupOfRoot.contains(r)) {
            groupOfRoot.insert(r, int(groups.size()));
            groups.append(QVector<int>());
        }
        groups[groupOfRoot.value(r)].append(i);
    }
    return groups;
}

// Empty without libraries: a run's pages are then checked as before.
QString librariesStampOf(const WebProject *project)
{
    const WebLibraries *libraries = project ? project->webLibraries() : nullptr;
    return libraries && !libraries->libraries().isEmpty() ? libraries->versionsStamp() : QString();
}

} // namespace

ProjectGeneration::ProjectGeneration(QObject *parent, const GenerationRequest &request,
                                     WebSiteSynchronizationStatus *status)
    : QObject(parent)
    , m_request(request)
    , m_status(status)
{
    const QByteArray root = request.webSpaceRootAddress().toUtf8();
    m_siteKey = QString::number(qChecksum(root), 16);
    m_themeStamp = themeStampOf(themePalette());
    m_librariesStamp = librariesStampOf(getProject());
}

QString ProjectGeneration::themeStampOf(const ColourPalette &palette)
{
    QByteArray colours;
    for (const QColor &colour : palette.colors())
        colours += colour.name(QColor::HexArgb).toLatin1() + ';';
    return QString::fromLatin1(QCryptographicHash::hash(colours, QCryptographicHash::Md5).toHex().left(8));
}

void ProjectGeneration::stopTask()
{
    m_stopRequested.store(true);
}

bool ProjectGeneration::buildModifiedElements()
{
    emit consoleInformations(tr("Build modified element of website..."));
    emit generalInformations(tr("general_info_build_pages"));
    m_rebuiltCount = 0;
    m_rebuiltNames.clear();
    m_imageJobs.clear();
    m_generatedFiles.clear();
    m_generatedNames.clear();
    m_writtenSizes.clear();
    m_reportedDamage.clear();
    m_buildFailures.clear();
    m_failedNames.clear();
    m_unreadablePages.clear();
    m_imagesUpToDate.clear();
    m_themeStamp = themeStampOf(themePalette());
    m_librariesStamp = librariesStampOf(getProject());

    WebProject *project = getProject();
    if (project && project->hasFlashVersion() && project->fontsGlyphs()) {
        FontUsageList *fonts = project->fontsGlyphs();
        ModificationStamp &stamp = fonts->modificationStamp();
        if (!isFileUpToDate(&stamp)) {
            const QString name = stamp.elementName();
            emit consoleInformations(tr("Create font library %1").arg(name));
            FontLibraryBuilder builder(fonts->toList(), getOutputPath(name));
            QString writeError;
            if (!builder.build(&writeError)) {
                emit consoleInformations(QStringLiteral("Error:Can't produce fonts library !"));
                // Not recorded as made, so the next run tries again.
                siteFileFailed(name, writeError);
            }
        }
    }
    return true;
}

bool ProjectGeneration::generateSite()
{
    WebProject *project = getProject();
    if (!project)
        return false;
    const QStringList pages =
        project->getPagesList(WebProject::PageListPages | WebProject::PageListTemplates);
    m_unreadablePages = project->unreadablePages().keys();
    GenerationState state(this);
    m_imagesUpToDate.clear();

    if (WebLibraries *libraries = project->webLibraries())
        libraries->generateLibraries(this);

    const ProjectGeneralSettings &settings = project->generalSettings();
    ModificationStamp &screenshot = project->screenshotStamp();
    if (settings.isScreenshotEnabled() && !isFileUpToDate(&screenshot)) {
        const QString name = screenshot.elementName();
        const QString target = getOutputPath(name);
        const QString source = project->projectContext().rootPath() + QLatin1String("screenshot/ascreen.jpg");
        QString writeError;
        if (FileSystemUtil::copyFile(source, target, &writeError)) {
            emit consoleInformations(tr("Site screenshot updated !"));
        } else {
            emit consoleInformations(tr("Can't update site screenshot (error copy)"));
            // Without a picture to copy the former one goes; one the disk refused stays as it was.
            if (writeError.isEmpty())
                QFile::remove(target);
            siteFileFailed(name, writeError);
        }
    }

    SitemapIndex *sitemap = project->sitemapIndex();
    if (settings.isSitemapEnabled() && sitemap && !isFileUpToDate(&sitemap->modificationStamp())) {
        const QString name = sitemap->modificationStamp().elementName();
        QString writeError;
        if (sitemap->writeFile(project, getOutputPath(name), &writeError)) {
            emit consoleInformations(tr("Site map updated !"));
        } else {
            emit consoleInformations(QStringLiteral("Can't update sitemap (error creation)"));
            siteFileFailed(name, writeError);
        }
    }

    const bool multilingual = project->multilanguage().isMultilanguage();
    if (!generatePages(&state, pages, multilingual))
        return false;

    writeBlogIds(state.blogIds);
    writeMarketProducts(state.marketProducts);
    if (state.searchIndexUsed && project->searchIndex())
        project->searchIndex()->generate(project, this);
    if (VersionedData *settings = project->siteGlobalSettingsFile())
        settings->generate(project, this);
    const QStringList keys = project->generatedFileKeys();
    for (const QString &key : keys) {
        if (VersionedData *file = project->findGeneratedFile(key))
            file->generate(project, this);
    }

    {
        SiteVisitor visitor(kFileCollection);
        ShopSiteFiles::current().visitSettingsCopy(project, &visitor);
        registerSiteFiles(visitor.collectedNames());
    }

    emit generalInformations(tr("general_info_build_images"));
    const int imageCount = produceImages();

    computeTotalSize();
    // After a failure the folder stays as the site's record of it says, for the next run to
    // build what it lacks: a file not made now may still be on the target.
    if (m_buildFailures.isEmpty())
        cleanWorkFolder();

    emit consoleInformations(tr("Web site %1 files + %2 images (size=%3)")
                                 .arg(m_rebuiltCount)
                                 .arg(imageCount)
                                 .arg(FileSystemUtil::formatSize(m_totalSize)));
    return true;
}

int ProjectGeneration::generationThreadCount()
{
    bool forced = false;
    const int fromEnvironment = qEnvironmentVariableIntValue("QV_GENERATION_THREADS", &forced);
    if (forced && fromEnvironment > 0)
        return fromEnvironment;
    const int fromSettings = GeneratorSettings::generationThreads();
    if (fromSettings > 0)
        return fromSettings;
    return qMax(1, QThread::idealThreadCount());
}

bool ProjectGeneration::generatePages(GenerationState *state, const QStringList &pages, bool multilingual)
{
    WebProject *project = getProject();
    if (!project || !state)
        return false;
    emit progressBarMaximumChanged(int(pages.size()));
    const int threads = generationThreadCount();
    if (threads > 1 && pages.size() > 1)
        return generatePagesInParallel(state, pages, multilingual, threads);
    int done = 1;
    for (const QString &page : pages) {
        if (m_stopRequested.load())
            return false;
        if (generatePage(state, page, project->getPage(page, true), multilingual))
            emit progressBarValueChanged(done++);
    }
    return true;
}

namespace {

// Groups of numbered items run on a pool, each group in its order on one thread; the run's
// thread takes the items back in number order as they finish. It is woken for a batch of
// items, not for each one: a page that is up to date takes less than a thread's wake-up.
class InOrderWork
{
public:
    InOrderWork(int items, int threads, const QVector<QVector<int>> &groups, std::function<void(int)> run)
        : m_finished(size_t(items), 0), m_items(items)
    {
        m_pool.setMaxThreadCount(qMin(threads, int(groups.size())));
        for (const QVector<int> &group : groups) {
            m_pool.start([this, group, run] {
                for (const int i : group) {
                    run(i);
                    // Told with the standard library's lock, which the thread checker sees through.
                    const std::lock_guard<std::mutex> locker(m_lock);
                    m_finished[size_t(i)] = 1;
                    ++m_done;
                    if (m_waiting >= 0 && ready())
                        m_changed.notify_one();
                }
            });
        }
    }
    ~InOrderWork() { m_pool.waitForDone(); }

    void waitFor(int i)
    {
        std::unique_lock<std::mutex> locker(m_lock);
        if (m_finished[size_t(i)] != 0)
            return;
        m_waiting = i;
        m_wakeAt = qMin(m_items, m_done + kBatch);
        m_changed.wait(locker, [&] { return ready(); });
        m_waiting = -1;
    }

private:
    static constexpr int kBatch = 32;

    // Under the lock: the awaited item is done, and so is the batch or everything.
    bool ready() const { return m_finished[size_t(m_waiting)] != 0 && (m_done >= m_wakeAt || m_done == m_items); }

    std::vector<char> m_finished;
    const int m_items;
    int m_done = 0;
    int m_waiting = -1;
    int m_wakeAt = 0;
    std::mutex m_lock;
    std::condition_variable m_changed;
    // Last, so that it is gone, its workers done, before what they use.
    QThreadPool m_pool;
};

// One page as a worker wrote it.
struct PageWork
{
    DeferredCalls told;
    std::unique_ptr<GenerationState> state;
    bool ran = false;
    bool written = false;
};

} // namespace

bool ProjectGeneration::generatePagesInParallel(GenerationState *state, const QStringList &pages, bool multilingual,
                                                int threads)
{
    WebProject *project = getProject();
    // Loaded here, on one thread, so that the page cache does not change under the workers.
    QVector<WebPageData *> loaded(pages.size());
    for (int i = 0; i < pages.size(); ++i)
        loaded[i] = project->getPage(pages.at(i), true);
    const QVector<QVector<int>> groups = pageGroups(pages, loaded);

    std::vector<PageWork> work(size_t(pages.size()));
    InOrderWork workers(int(pages.size()), threads, groups, [&](int i) {
        PageWork &page = work[size_t(i)];
        if (m_stopRequested.load())
            return;
        page.state = std::make_unique<GenerationState>(this, state);
        t_deferred = &page.told;
        page.written = generatePage(page.state.get(), pages.at(i), loaded.at(i), multilingual);
        t_deferred = nullptr;
        page.ran = true;
    });

    // Told in page order as the pages come in, so that progress goes on while they are written.
    int done = 1;
    bool complete = true;
    for (int i = 0; i < pages.size(); ++i) {
        workers.waitFor(i);
        PageWork &page = work[size_t(i)];
        if (!page.ran) {
            complete = false;
            continue;
        }
        replay(page.told);
        state->mergePage(*page.state);
        page.state.reset();
        if (page.written && complete)
            emit progressBarValueChanged(done++);
    }
    return complete;
}

bool ProjectGeneration::generatePage(GenerationState *state, const QString &pageName, WebPageData *page,
                                     bool multilingual)
{
    WebProject *project = getProject();
    if (!page)
        return false;

    const QString *outerPage = t_page;
    t_page = &pageName;
    const auto restore = qScopeGuard([outerPage] { t_page = outerPage; });

    SiteVisitor visitor(kFileCollection);
    page->acceptVisitor(&visitor);
    registerSiteFiles(visitor.collectedNames());

    const QString defaultLanguage = project->generalSettings().defaultMessageLanguage();
    const QStringList passes = multilingual ? project->multilanguage().languages() : QStringList{QString()};
    const bool pageMultilingual = page->isMultilanguage();
    for (const QString &language : passes) {
        // Between two passes, each pass's files whole.
        if (m_stopRequested.load() && t_deferred)
            break;
        GenerationContext context(state, pageName);
        if (pageMultilingual) {
            context.setLanguages(language, language);
            context.setContentLanguage(language);
        } else {
            context.setLanguages(QString(), language);
            context.setContentLanguage(defaultLanguage);
        }
        page->generate(&context);
    }
    return true;
}

namespace {

QString phpQuotedText(QString text)
{
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

} // namespace

// The blog script takes comments only for the blogs that the pages show.
void ProjectGeneration::writeBlogIds(const QSet<QString> &ids)
{
    if (ids.isEmpty())
        return;
    QStringList sorted(ids.cbegin(), ids.cend());
    sorted.sort();
    QString text = QStringLiteral("<?php\n// The blogs of the site's pages.\nreturn array(\n");
    for (const QString &id : std::as_const(sorted))
        text += phpQuotedText(id) + QLatin1String(" => true,\n");
    writePrivateScript(QStringLiteral("tessaline_private/kx_blog_ids.php"), text + QLatin1String(");\n"));
}

// The order form prices an order from what the shops publish, never from what is posted.
void ProjectGeneration::writeMarketProducts(const QMap<QString, QMap<QString, QString>> &products)
{
    if (products.isEmpty())
        return;
    QString text = QStringLiteral("<?php\n// The products of the site's shops, per shop and language.\nreturn array(\n");
    for (auto shop = products.cbegin(); shop != products.cend(); ++shop) {
        text += phpQuotedText(shop.key()) + QLatin1String(" => array(\n");
        for (auto language = shop->cbegin(); language != shop->cend(); ++language)
            text += phpQuotedText(language.key()) + QLatin1String(" => ") + language.value() + QLatin1String(",\n");
        text += QLatin1String("),\n");
    }
    writePrivateScript(QStringLiteral("tessaline_private/kx_market_products.php"), text + QLatin1String(");\n"));
}

// Private data of the site's scripts, as PHP that outputs nothing when requested; written again
// only when it changed.
void ProjectGeneration::writePrivateScript(const QString &name, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    const QString id = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
    const QString path = getOutputPath(name);
    registerGeneratedFile(name);
    if (m_status && m_status->checkElement(name, id, true) && QFileInfo::exists(path))
        return;
    notifyFileGenerated(name, false);
    FileSystemUtil::mkpath(path);
    QString writeError;
    if (!CheckedSaveFile::saveBytes(path, bytes, &writeError))
        reportFileFailed(name, writeError);
}

void ProjectGeneration::registerSiteFiles(const QStringList &names)
{
    const QString folder = siteFilesFolderName() + QLatin1Char('/');
    for (const QString &name : names) {
        // A link may name anything; only what lies inside the files folder goes into the site.
        const QString safe = safeRelativePath(name);
        if (!safe.isEmpty())
            registerGeneratedFile(folder + safe);
    }
}

void ProjectGeneration::computeTotalSize()
{
    m_totalSize = 0;
    const QString workPath = getOutputPath(QString());
    const QString prefix = siteFilesFolderName() + QLatin1Char('/');
    const QString filesPath = getProject() ? getProject()->projectContext().filesPath() : QString();
    for (const QString &name : std::as_const(m_generatedFiles)) {
        const auto written = m_writtenSizes.constFind(name);
        if (written != m_writtenSizes.constEnd()) {
            m_totalSize += written.value();
            continue;
        }
        const QString source = name.startsWith(prefix) ? filesPath + name.mid(prefix.size()) : workPath + name;
        // The size first: its one look at the file also says whether it exists.
        const QFileInfo info(source);
        const qint64 size = info.size();
        if (info.exists())
            m_totalSize += size;
    }
}

QString ProjectGeneration::unsafeWorkPathReason(const QString &workPath, const QString &projectPath)
{
    if (workPath.isEmpty() || QDir::isRelativePath(workPath))
        return tr("it is not an absolute path");
    const QFileInfo info(workPath);
    if (!info.exists() || !info.isDir())
        return tr("it does not exist");
    const QString folder = info.canonicalFilePath();
    if (QDir(folder).isRoot())
        return tr("it is a root folder");
    if (folder == QFileInfo(QDir::homePath()).canonicalFilePath())
        return tr("it is the home folder");
    if (!projectPath.isEmpty()) {
        const QFileInfo project(projectPath);
        const QString projectFolder = project.exists() ? project.canonicalFilePath() : QDir::cleanPath(projectPath);
        if (projectFolder == folder || projectFolder.startsWith(folder + QLatin1Char('/')))
            return tr("it holds the project");
    }
    return QString();
}

void ProjectGeneration::cleanWorkFolder()
{
    const QString workPath = getOutputPath(QString());
    const QString projectPath = getProject() ? getProject()->projectContext().rootPath() : QString();
    const QString reason = unsafeWorkPathReason(workPath, projectPath);
    if (!reason.isEmpty()) {
        emit consoleInformations(tr("The work folder %1 is not cleaned up: %2").arg(workPath, reason));
        return;
    }

    QSet<QString> keep(m_generatedFiles.cbegin(), m_generatedFiles.cend());
    keep.insert(kStatusFileName);
    // Most runs leave nothing to remove.
    if (holdsOnlyKeptFiles(workPath, keep))
        return;
    QStringList files;
    FileSystemUtil::listFiles(workPath, files, true, nullptr, QString());
    const QString folder = workPath.endsWith(QLatin1Char('/')) ? workPath : workPath + QLatin1Char('/');
    for (const QString &file : std::as_const(files)) {
        if (keep.contains(file))
            continue;
        emit consoleInformations(QStringLiteral("##remove #") + file);
        QFile::remove(folder + file);
    }
    // The work folder itself stays, even when the site has no file.
    const QFileInfoList subfolders = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &sub : subfolders) {
        if (!sub.isSymLink())
            FileSystemUtil::removeEmptyDirectories(sub.absoluteFilePath(), true);
    }
}

bool ProjectGeneration::isPreview() const
{
    return m_request.isPreview();
}

WebProject *ProjectGeneration::getProject() const
{
    return m_request.generatedProject();
}

QString ProjectGeneration::getOutputPath(const QString &name) const
{
    return m_request.workFolder() + name;
}

bool ProjectGeneration::registerGeneratedFile(const QString &name)
{
    if (deferred([this, name] { registerGeneratedFile(name); }))
        return true;
    if (!m_generatedNames.contains(name)) {
        m_generatedNames.insert(name);
        m_generatedFiles.append(name);
    }
    return true;
}

void ProjectGeneration::removeGeneratedFile(const QString &name)
{
    if (deferred([this, name] { removeGeneratedFile(name); }))
        return;
    m_imagesUpToDate.remove(name);
    m_generatedNames.remove(name);
    m_generatedFiles.removeAll(name);
}

bool ProjectGeneration::isFileUpToDate(ModificationStamp *stamp)
{
    if (!m_status || !stamp)
        return false;
    const QString name = stamp->elementName();
    registerGeneratedFile(name);
    if (!deferred([this, name] { m_imagesUpToDate.remove(name); }))
        m_imagesUpToDate.remove(name);
    const QMutexLocker locker(&m_statusLock);
    return m_status->checkElement(name, stamp->modificationId(), true);
}

void ProjectGeneration::noteWrittenSize(const QString &name, qint64 size)
{
    if (deferred([this, name, size] { noteWrittenSize(name, size); }))
        return;
    m_writtenSizes.insert(name, size);
}

void ProjectGeneration::notifyFileGenerated(const QString &name, bool upToDate)
{
    if (deferred([this, name, upToDate] { notifyFileGenerated(name, upToDate); }))
        return;
    if (!upToDate) {
        // Told after its writing by any writer but the page's, which tells before: a size noted
        // earlier may be another writer's.
        m_writtenSizes.remove(name);
        ++m_rebuiltCount;
        ++m_rebuiltNames[name];
        const QString text = tr("generation_resource %1").arg(name);
        emit consoleInformations(text);
        emit progressMessageChanged(text);
    }
    registerGeneratedFile(name);
}

void ProjectGeneration::notifyFileFailed(const QString &name)
{
    if (deferred([this, name] { notifyFileFailed(name); }))
        return;
    // The summary counts what was made.
    m_rebuiltCount -= int(m_rebuiltNames.take(name));
    m_writtenSizes.remove(name);
    m_generatedNames.remove(name);
    m_generatedFiles.removeAll(name);
    m_imagesUpToDate.remove(name);
    if (m_status) {
        // Told after the page, while later pages ask the status.
        const QMutexLocker locker(&m_statusLock);
        m_status->removeElement(name);
    }
}

void ProjectGeneration::reportFileFailed(const QString &name, const QString &cause)
{
    // What a page's components write is part of the page: without it the page is not built. A
    // file of the whole site that the disk refused would leave the target with the next run.
    const QString page = t_page ? *t_page : QString();
    QString failure;
    if (!page.isEmpty()) {
        failure = cause.isEmpty() ? tr("The page %1 could not be built: %2 could not be written.").arg(page, name)
                                  : tr("The page %1 could not be built: %2: %3").arg(page, name, cause);
    } else if (!cause.isEmpty()) {
        failure = tr("The file %1 of the site could not be written: %2").arg(name, cause);
    }
    fileFailed(name, page, failure);
}

void ProjectGeneration::siteFileFailed(const QString &name, const QString &writeError)
{
    if (writeError.isEmpty())
        notifyFileFailed(name);
    else
        reportFileFailed(name, writeError);
}

void ProjectGeneration::fileFailed(const QString &name, const QString &page, const QString &failure)
{
    if (deferred([this, name, page, failure] { fileFailed(name, page, failure); }))
        return;
    emit consoleInformations(tr("error building %1").arg(name));
    notifyFileFailed(name);
    if (!failure.isEmpty())
        noteFailure(page.isEmpty() ? name : page, failure);
}

void ProjectGeneration::notePageFailed(const QString &page, const QString &name, const QString &cause)
{
    if (deferred([this, page, name, cause] { notePageFailed(page, name, cause); }))
        return;
    noteFailure(page, tr("The page %1 could not be built: %2: %3").arg(page, name, cause));
}

void ProjectGeneration::noteFailure(const QString &what, const QString &text)
{
    // A page is told once, by its first file that failed: the writer's, with the cause; the
    // page's other files are then dropped with it.
    if (m_failedNames.contains(what))
        return;
    m_failedNames.insert(what);
    m_buildFailures.append(text);
}

void ProjectGeneration::tellConsole(const QString &text)
{
    if (!deferred([this, text] { tellConsole(text); }))
        emit consoleInformations(text);
}

void ProjectGeneration::reportFileUpdated(const QString &name)
{
    if (deferred([this, name] { reportFileUpdated(name); }))
        return;
    emit consoleInformations(name + QLatin1String(" updated !"));
}

void ProjectGeneration::reportDamagedComponent(const QString &page, const QString &component, const QString &why)
{
    if (deferred([this, page, component, why] { reportDamagedComponent(page, component, why); }))
        return;
    // Each language pass meets the component again.
    const QString key = page + QLatin1Char('/') + component;
    if (m_reportedDamage.contains(key))
        return;
    m_reportedDamage.insert(key);
    emit consoleInformations(tr("The component %1 of the page %2 is damaged and left out of the site: %3")
                                 .arg(component, page, why));
}

bool ProjectGeneration::isElementUpToDate(GenerationPass *context, SynchroStamp *stamp, const QString &elementName)
{
    const bool perLanguage = stamp && stamp->isMultilang() && context;
    return elementUpToDate(stamp, perLanguage, perLanguage ? context->getDataLanguage() : QString(), elementName);
}

bool ProjectGeneration::elementUpToDate(SynchroStamp *stamp, bool perLanguage, const QString &language,
                                        const QString &elementName)
{
    if (!m_status)
        return false;
    if (stamp) {
        const QString name = elementName.isEmpty() ? stamp->publication() : elementName;
        if (!deferred([this, name] { m_imagesUpToDate.remove(name); }))
            m_imagesUpToDate.remove(name);
    }
    const QMutexLocker locker(&m_statusLock);
    if (perLanguage)
        return m_status->checkReference(stamp, getProject(), m_siteKey, language, elementName);
    return m_status->checkReference(stamp, getProject(), QString(), QString(), elementName);
}

bool ProjectGeneration::registerImage(GenerationPass *context, ImageReference *reference,
                                      const ImageGenerationOptions &options)
{
    if (!reference || reference->getRef().isEmpty())
        return false;
    const bool perLanguage = reference->isMultilang() && context;
    const QString language = perLanguage ? context->getDataLanguage() : QString();
    // The reference as it is now: the writer may change it once it returns.
    if (deferred([this, perLanguage, language, copy = *reference, options]() mutable {
            registerImageIn(perLanguage, language, &copy, options);
        }))
        return true;
    return registerImageIn(perLanguage, language, reference, options);
}

bool ProjectGeneration::registerImageIn(bool perLanguage, const QString &language, ImageReference *reference,
                                        const ImageGenerationOptions &options)
{
    const QString &name = reference->publication();
    // Only an identifier of its own: that of a per-language picture holds the language.
    const bool sameEverywhere = reference->type() != 2 && !reference->modification().isEmpty();
    if (sameEverywhere) {
        const auto known = m_imagesUpToDate.constFind(name);
        if (known != m_imagesUpToDate.cend() && *known == reference->modification())
            return true;
    }
    registerGeneratedFile(name);
    if (!elementUpToDate(reference, perLanguage, language, QString()))
        m_imageJobs.append(ImageJob{*reference, options});
    else if (sameEverywhere)
        m_imagesUpToDate.insert(name, reference->modification());
    return true;
}

int ProjectGeneration::produceImages()
{
    if (m_stopRequested.load())
        return 0;
    emit progressBarMaximumChanged(int(m_imageJobs.size()));
    const int defaultQuality = ProgramSettings::current().defaultImageQuality();
    const int threads = generationThreadCount();
    if (threads > 1 && m_imageJobs.size() > 1)
        return produceImagesInParallel(threads, defaultQuality);
    int worked = 0;
    int produced = 0;
    for (const ImageJob &job : std::as_const(m_imageJobs)) {
        if (m_stopRequested.load())
            return produced;
        ++worked;
        // A failed image is already named on the console; it is not counted as made.
        if (produceImage(job, defaultQuality))
            ++produced;
        emit progressBarValueChanged(worked);
    }
    return produced;
}

namespace {

struct ImageWork
{
    DeferredCalls told;
    bool ran = false;
    bool produced = false;
};

} // namespace

int ProjectGeneration::produceImagesInParallel(int threads, int defaultQuality)
{
    // The jobs of one file, when a picture without identifier was queued twice, are made in
    // their order on one thread: the last one's file stays, as when made one after the other.
    QVector<QVector<int>> groups;
    {
        QHash<QString, int> groupOfName;
        for (int i = 0; i < m_imageJobs.size(); ++i) {
            const QString name = m_imageJobs.at(i).reference.publication();
            if (!groupOfName.contains(name)) {
                groupOfName.insert(name, int(groups.size()));
                groups.append(QVector<int>());
            }
            groups[groupOfName.value(name)].append(i);
        }
    }
    std::vector<ImageWork> work(size_t(m_imageJobs.size()));
    const QVector<ImageJob> jobs = m_imageJobs;
    InOrderWork workers(int(jobs.size()), threads, groups, [&](int i) {
        ImageWork &image = work[size_t(i)];
        if (m_stopRequested.load())
            return;
        t_deferred = &image.told;
        image.produced = produceImage(jobs.at(i), defaultQuality);
        t_deferred = nullptr;
        image.ran = true;
    });
    int worked = 0;
    int produced = 0;
    for (size_t i = 0; i < work.size(); ++i) {
        workers.waitFor(int(i));
        // Told up to the stop, as when made one after the other; an image the workers finished
        // after it is whole and stays registered like the images not made.
        ImageWork &image = work[i];
        if (!image.ran || m_stopRequested.load())
            break;
        replay(image.told);
        ++worked;
        if (image.produced)
            ++produced;
        emit progressBarValueChanged(worked);
    }
    return produced;
}

namespace {

// How a published image is made of its source once the source is turned.
ImageTransformParams publicationParams(const ImageTransformation &transformation)
{
    ImageTransformParams params;
    params.targetSize = transformation.size();
    params.keepRatio = transformation.keepRatio();
    params.limitToOriginal = transformation.limitMaxIsRealSize();
    params.copyGif = true;
    params.crop = transformation.crop();
    params.rotation = 0;
    return params;
}

QTransform publicationRotation(const ImageTransformation &transformation)
{
    return QTransform().rotate(transformation.rotation());
}

} // namespace

QSize ProjectGeneration::publishedImageSize(const QSize &source, const ImageTransformation &transformation)
{
    if (source.isEmpty())
        return source;
    QSize turned = source;
    if (transformation.rotation() != 0) {
        const QTransform rotation =
            QImage::trueMatrix(publicationRotation(transformation), source.width(), source.height());
        turned = rotation.map(QPolygonF(QRectF(QPointF(0, 0), QSizeF(source)))).boundingRect().toAlignedRect().size();
    }
    return transformedImageSize(turned, publicationParams(transformation));
}

bool ProjectGeneration::produceImage(const ImageJob &job, int defaultQuality)
{
    const QString name = job.reference.publication();
    WebProject *project = getProject();
    if (!project)
        return false;
    const QString source = project->projectContext().imagesPath() + job.reference.getRef();
    QImage image(source);
    if (image.isNull()) {
        // A picture the project lacks is forgotten, so that an older copy leaves the site and
        // the next run tries again; the rest of the site still goes out.
        tellConsole(tr("error building %1").arg(name));
        notifyFileFailed(name);
        return false;
    }
    notifyFileGenerated(name, false);

    const QString output = getOutputPath(name);
    const ImageTransformation &transformation = job.reference.transformation();
    int quality = transformation.quality();
    if (quality == -1)
        quality = defaultQuality;
    const QString format = writerImageFormat(QFileInfo(name).suffix());
    if (format == QLatin1String("png"))
        quality = 0;

    ImageTransformParams params = publicationParams(transformation);
    params.sourcePath = source;
    params.setOutput(output, format.toLatin1(), quality);
    params.writeInPlace = true;

    if (transformation.rotation() != 0)
        image = image.transformed(publicationRotation(transformation), Qt::FastTransformation);
    if (image.depth() < 32)
        image = image.convertToFormat(QImage::Format_RGB32);

    FileSystemUtil::mkpath(output);
    QString reason;
    if (!applyImageTransform(image, params, &reason)) {
        // The pages show it: a site without it is not built.
        fileFailed(name, QString(),
                   reason.isEmpty() ? tr("The picture %1 could not be written.").arg(name)
                                    : tr("The picture %1 could not be written: %2").arg(name, reason));
        return false;
    }
    return true;
}

void ProjectGeneration::substituteGenerationVariables(GenerationContext *context, QString &text) const
{
    substituteVariables(context ? context->getPassLanguage() : QString(), text);
}

const WebSiteEntry &ProjectGeneration::getWebSite() const
{
    return m_request.targetWebSite();
}

QString ProjectGeneration::getWebSiteName() const
{
    return m_request.targetSiteName();
}

const WebSpace &ProjectGeneration::getWebSpace() const
{
    return m_request.targetWebSpace();
}

void ProjectGeneration::substituteVariables(const QString &language, QString &text) const
{
    // Every variable starts with "$": most texts hold none and need no search.
    if (!text.contains(QLatin1Char('$')))
        return;
    text.replace(QLatin1String("$vrenk.FTP_LOGIN"), m_request.webSpaceLogin());
    text.replace(QLatin1String("$vrenk.LANG"), language);
    text.replace(QLatin1String("$kx_var.LANG"), language);
}
