#pragma once

// What the component tests share. ComponentSite: a generated site whose pages a test fills
// with components, golden files compared line by line, a page file saved and read again, the
// site published to the FTP test server and a probe page run in a browser. ComponentView: a
// site page view into which components are inserted, changed as the inspector does and painted.

#include "canvas/SiteViewFixture.h"
#include "model/GenerationFixture.h"
#include "support/BrowserProbe.h"
#include "support/ComponentRecords.h"
#include "support/FileBytes.h"
#include "support/FtpPublication.h"
#include "support/HeadlessBrowser.h"
#include "support/ProcessWait.h"
#include "support/SiteFixture.h"

#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygModuleGeneric.h"
#include "inspector/WysiwygInspector.h"
#include "model/WebLibraries.h"
#include "records/XmlMappingStream.h"
#include "resources/ProjectFileRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QPainter>
#include <QtTest>

#include <functional>
#include <memory>

inline QString describe(const QColor &c)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

// The test's working folder for as long as the object lives. A generation run takes the
// installation's version file from there: the build folder, where the site's libraries are
// found beside the program, or a folder without one, which keeps the generator line fixed.
class WorkingFolder
{
public:
    explicit WorkingFolder(const QString &path)
        : m_previous(QDir::currentPath())
        , m_entered(QDir::setCurrent(path))
    {
    }
    ~WorkingFolder() { QDir::setCurrent(m_previous); }
    WorkingFolder(const WorkingFolder &) = delete;
    WorkingFolder &operator=(const WorkingFolder &) = delete;

    bool entered() const { return m_entered; }
    static QString buildFolder() { return QStringLiteral(QV_BUILD_DIR); }

private:
    QString m_previous;
    bool m_entered;
};

// A generated site for a component's tests (see GenerationFixture).
struct ComponentSite : GenerationFixture
{
    using GenerationFixture::GenerationFixture;

    QString imagesPath() const { return project.projectContext().imagesPath(); }

    // The run writes where a publication takes the files from, and pages can be saved.
    bool publishable()
    {
        request.WorkPath = project.projectContext().distantPath();
        return QDir().mkpath(project.projectContext().pagesPath());
    }

    // A picture of one colour in the project's images folder.
    bool writeImage(const QString &name, const QSize &size, const QColor &colour)
    {
        QDir().mkpath(imagesPath());
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        return picture.save(imagesPath() + name);
    }

    // A file of the project's files folder, recorded as the resources manager records a file
    // it adds to the project.
    bool addProjectFile(const QString &key, const QByteArray &bytes, const QString &modification)
    {
        const QString path = project.projectContext().filesPath() + key;
        if (!writeFileBytes(path, bytes))
            return false;
        ProjectFileEntry entry;
        entry.setKey(key);
        entry.setIdModif(modification);
        project.fileRegistry()->insert(entry);
        return true;
    }

    // A generated page from the run's output folder, its time comment made fixed.
    QByteArray generated(const QString &name = QStringLiteral("index.html")) const
    {
        return withFixedTime(fileBytes(outPath() + name));
    }

    // The site's script libraries beside the generated pages.
    void generateLibraries()
    {
        project.webLibraries()->update();
        project.webLibraries()->generateLibraries(run.get());
    }

    // Saves the page and reads its file again: null with the reason unless every component
    // comes back in its place, of its kind, with the dump it was saved with.
    std::unique_ptr<WebPageData> saveAndReopen(WebPageData *page, QString *error)
    {
        if (!page->save()) {
            *error = QStringLiteral("the page was not saved");
            return nullptr;
        }
        auto reopened = std::make_unique<WebPageData>(&project, page->fileName());
        if (!reopened->load(page->filePath())) {
            *error = QStringLiteral("the saved page was not read");
            return nullptr;
        }
        if (reopened->components().size() != page->components().size()) {
            *error = QStringLiteral("%1 components read, %2 saved")
                         .arg(reopened->components().size())
                         .arg(page->components().size());
            return nullptr;
        }
        for (qsizetype i = 0; i < page->components().size(); ++i) {
            XmlMapping *saved = page->components().at(i);
            XmlMapping *read = reopened->components().at(i);
            if (read->className() != saved->className()) {
                *error = QStringLiteral("component %1 read as %2").arg(i).arg(read->className());
                return nullptr;
            }
            const QString difference = firstDifference(read->toString(QStringLiteral("dump"), true),
                                                       saved->toString(QStringLiteral("dump"), true));
            if (!difference.isEmpty()) {
                *error = QStringLiteral("component %1: %2").arg(i).arg(difference);
                return nullptr;
            }
        }
        return reopened;
    }

    // Publishes the site to the FTP test server, started at the first publication; with status
    // given, a run that found nothing to send succeeds too (see publishToFtpTestServer).
    bool publish(QString *error, int *status = nullptr)
    {
        if (!ftp) {
            ftp = std::make_unique<FtpTestServer>();
            if (!ftp->start()) {
                *error = QStringLiteral("the FTP test server did not start");
                ftp.reset();
                return false;
            }
        }
        return publishToFtpTestServer(*this, *ftp, error, status);
    }
    QString publishedRoot() const { return ftp ? ftp->rootPath() + QStringLiteral("/www/") : QString(); }
    QStringList published() const { return filesUnder(publishedRoot()); }
    QByteArray publishedFile(const QString &name) const { return fileBytes(publishedRoot() + name); }

    // What a probe page found in the browser: it writes its findings as JSON into <pre id='out'>.
    struct ProbeRun
    {
        QString dom;   // empty when the browser did not load the probe
        QString error; // why it did not
        QStringList scriptErrors;
        QString json;

        // Empty when the probe ran without script errors (but those ignored) and gave a result.
        QString failure(const std::function<bool(const QString &)> &ignored = {}) const
        {
            if (dom.isEmpty())
                return error.isEmpty() ? QStringLiteral("the browser gave no page") : error;
            QStringList errors = scriptErrors;
            if (ignored)
                errors.removeIf(ignored);
            if (!errors.isEmpty())
                return errors.join(QLatin1Char('\n'));
            if (json.isEmpty())
                return QStringLiteral("no probe result in:\n") + dom.left(3000);
            return QString();
        }
        // The same for a page that holds the output without the site's scripts: the calls into
        // them fail, nothing else may.
        QString failureWithoutSiteScripts() const
        {
            return failure([](const QString &e) { return e.contains(QLatin1String("ReferenceError: KX_")); });
        }
        QJsonObject object() const { return QJsonDocument::fromJson(json.toUtf8()).object(); }
        QJsonArray array() const { return QJsonDocument::fromJson(json.toUtf8()).array(); }

        // Loads the probe page at url, from whichever server serves it.
        static ProbeRun load(const QUrl &url, int virtualTimeMs = 5000)
        {
            const HeadlessBrowser::Run run = HeadlessBrowser::load(url, virtualTimeMs, 60000);
            ProbeRun result;
            result.dom = run.dom;
            result.error = run.error;
            result.scriptErrors = run.scriptErrors();
            result.json = probeJson(run.dom);
            return result;
        }
    };

    // Writes the probe page into the run's output folder, serves that folder and loads the probe.
    ProbeRun loadProbe(const QString &probePage, int virtualTimeMs = 5000)
    {
        ProbeRun result;
        if (!writeFileBytes(outPath() + QStringLiteral("probe.html"), probePage.toUtf8())) {
            result.error = QStringLiteral("the probe page was not written");
            return result;
        }
        LocalHttpServer server(outPath());
        if (!server.start()) {
            result.error = QStringLiteral("the local server did not start");
            return result;
        }
        return ProbeRun::load(server.url(QStringLiteral("probe.html")), virtualTimeMs);
    }
    // The same with the generated pages in frames of a probe page around the script (see probePage).
    ProbeRun loadFrames(const QStringList &pages, const QString &script, int virtualTimeMs = 5000)
    {
        return loadProbe(probePage(pages, script), virtualTimeMs);
    }

    // A file among the generated ones, as a publication would put it there.
    bool writeOutput(const QString &name, const QByteArray &bytes) const
    {
        const QString path = outPath() + name;
        return QDir().mkpath(QFileInfo(path).path()) && writeFileBytes(path, bytes);
    }

    // With QV_SAVE_PICTURES set, a picture of the generated page for a person to look at.
    void saveScreenshot(const QString &page, const QSize &window, const QString &fileName)
    {
        if (!qEnvironmentVariableIsSet("QV_SAVE_PICTURES"))
            return;
        LocalHttpServer server(outPath());
        QVERIFY(server.start());
        QTemporaryDir profile;
        QProcess shot;
        QvTest::startHelper(shot, HeadlessBrowser::program(),
                            {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                             QStringLiteral("--user-data-dir=") + profile.path(),
                             QStringLiteral("--window-size=%1,%2").arg(window.width()).arg(window.height()),
                             QStringLiteral("--virtual-time-budget=3000"),
                             QStringLiteral("--screenshot=") + QDir::temp().filePath(fileName), server.url(page).toString()});
        QVERIFY(QvTest::waitForProcess(shot));
    }

    std::unique_ptr<FtpTestServer> ftp;
};

// A site page view for one component kind over a copy of the model tests' site. The project is
// current before the view is built, as in the program's window: the view's sheets take it.
template <class Data>
class ComponentView : public SiteViewFixture
{
public:
    using Setter = std::function<void(Data &)>;

    void setUp(const QString &pageName = QStringLiteral("Home.wpml"))
    {
        folder = std::make_unique<QTemporaryDir>();
        root = folder->path() + QLatin1Char('/');
        QVERIFY(FileSystemUtil::copyDirectory(QStringLiteral(QV_SOURCE_DIR "/tests/model/data/site"), folder->path(),
                                              QString()));
        project = std::make_unique<WebProject>();
        WebProject::setCurrentProject(project.get());
        window = std::make_unique<QWidget>();
        window->resize(900, 700);
        view = new WysiwygTessalineView(window.get());
        view->setupView(window.get());
        view->setLanguageSelection(&language);
        view->resize(900, 700);
        WebProject::connectEditor(project.get(), window.get(), view);
        if (!pageName.isEmpty())
            openProject(pageName);
    }

    static Data *data(WysiwygComponent *item) { return dynamic_cast<Data *>(item->getComponentData()); }

    WysiwygComponent *itemOf(const ComponentDataBase *componentData, bool editable = true) const
    {
        for (WysiwygComponent *item : components(editable)) {
            if (item->getComponentData() == componentData)
                return item;
        }
        return nullptr;
    }

    // What the main window's insertion entry does; the new component is left unselected.
    WysiwygComponent *insert(const QString &undoText) { return insertKind(Data().className(), undoText); }
    WysiwygComponent *insertKind(const QString &kind, const QString &undoText)
    {
        WysiwygComponent *item = itemOf(view->addNewComponent(kind, undoText));
        scene()->clearSelection();
        return item;
    }

    // Selects these items and no others, so that the inspector binds its sheets to them.
    void select(const QList<WysiwygComponent *> &items)
    {
        scene()->clearSelection();
        for (WysiwygComponent *item : items)
            item->setSelected(true);
    }
    template <class Sheet>
    Sheet *sheet(const char *name) const
    {
        return qobject_cast<Sheet *>(view->getInspector()->getSheet(QLatin1String(name)));
    }
    int undoCount() const { return scene()->undoStack.count(); }

    // A change of the component's properties as the inspector makes it: one undoable step.
    void change(WysiwygComponent *item, const Setter &set)
    {
        Data edited;
        edited.fromString(data(item)->toString(QStringLiteral("dump"), true), QStringLiteral("dump"));
        set(edited);
        scene()->registerPropertyChange({item}, {edited.toString(QStringLiteral("dump"), true)});
    }

    // The module's painting, drawn margin pixels in from the corner of a transparent picture.
    QImage render(WysiwygComponent *item, int margin = 20) const
    {
        QImage target(data(item)->geometry.size + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32_Premultiplied);
        target.fill(Qt::transparent);
        QPainter painter(&target);
        painter.translate(margin, margin);
        item->getModule()->paint(&painter);
        return target;
    }
};

// One component written for one page of the small site of the value tests (see SiteFixture):
// the project in a temporary folder, a generation context for the page in English and the
// component's data under the given id, at the given place and, when given, of that size.
template <class Data>
struct ComponentOutput
{
    QTemporaryDir dir;
    SiteFixture site;
    GenerationContext context;
    Data data;

    ComponentOutput(const QString &pageName, const QString &unid, const QPoint &pos, const QSize &size = QSize(),
                    int renderings = 1)
        : site(renderings)
        , context(&site.state, pageName)
    {
        site.project.projectContext().setRootPath(dir.path() + QLatin1Char('/'));
        QDir().mkpath(imagesPath());
        context.setLanguages(QStringLiteral("en"), QStringLiteral("en"));
        data.unid = unid;
        data.geometry.pos = pos;
        if (size.isValid())
            data.setSize(size);
    }

    // The project under "project/" and the files the run writes under "work/", apart.
    void separateWorkFolder()
    {
        site.project.projectContext().setRootPath(dir.path() + QLatin1String("/project/"));
        site.request.WorkPath = dir.path() + QLatin1String("/work/");
        QDir().mkpath(imagesPath());
    }

    QString imagesPath() const { return site.project.projectContext().imagesPath(); }
    bool writeImage(const QString &name, const QImage &picture) const { return picture.save(imagesPath() + name); }

    QString flash() { return context.getDataText(); }
    QString html() { return context.getHtmlVersionText(); }
    QString onload() { return context.getHtmlVersionOnload(); }
};
