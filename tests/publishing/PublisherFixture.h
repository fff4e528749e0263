#pragma once

// A project, its work folder and a publication target (a local folder or the FTP test server)
// for the publisher tests, with a publisher whose generation step writes a site the test
// describes file by file, the way the generation run does.

#include "app/ApplicationSettings.h"
#include "generation/WebSiteSynchronizationStatus.h"
#include "model/WebLibraries.h"
#include "model/WebProject.h"
#include "publishing/FtpCommander.h"
#include "publishing/PublicationRequest.h"
#include "publishing/Publisher.h"
#include "publishing/SitePublicationSettings.h"
#include "publishing/VirtualFileSystem.h"
#include "resources/ProjectFileRegistry.h"
#include "support/FtpTestServer.h"
#include "support/FtpTestSettings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPair>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// The site as the generation would produce it: name -> (bytes, modification identifier).
// Names under "tessaline_files/" are files of the project's own files folder.
using SiteFiles = QMap<QString, QPair<QByteArray, QString>>;

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file under the folder, relative path -> bytes.
inline QMap<QString, QByteArray> folderContent(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), readFile(path));
    }
    return files;
}

// Folders under the folder that hold nothing at all.
inline QStringList emptyFolders(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (QDir(path).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            found << QDir(folder).relativeFilePath(path);
    }
    return found;
}

class ScriptedPublisher : public Publisher
{
public:
    ScriptedPublisher(PublicationRequest *request, const SiteFiles &siteFiles)
        : Publisher(nullptr, request)
        , site(siteFiles)
    {
    }

    // Called at the end of the generation step, in the thread that runs it.
    std::function<void(ScriptedPublisher &)> duringGeneration;
    // What the generation step reports it could not build, and the pages it could not read.
    QStringList failures;
    QStringList unreadable;
    bool wasAborted() const { return aborted; }
    // A back-end of the test's own in place of the one the run made; the run destroys it.
    void replaceBackEnd(VirtualFileSystem *other)
    {
        delete vfs;
        vfs = other;
    }
    const WebSiteSynchronizationStatus &published() const { return record.files(); }
    const WebSiteSynchronizationStatus &generated() const { return generatedStatus; }

protected:
    void prepareGeneration() override {}

    bool runGeneration() override
    {
        const QString prefix = ApplicationSettings::getSiteFilesFolderName() + QLatin1Char('/');
        const QString work = request->WorkPath;
        QStringList names;
        for (auto it = site.cbegin(); it != site.cend(); ++it) {
            names << it.key();
            if (it.key().startsWith(prefix)) {
                const QString key = it.key().mid(prefix.size());
                writeFile(request->project->projectContext().filesPath() + key, it->first);
                ProjectFileEntry entry;
                entry.setKey(key);
                entry.setIdModif(it->second);
                request->project->fileRegistry()->insert(entry);
                continue;
            }
            if (!generatedStatus.checkElement(it.key(), it->second, true) || !QFile::exists(work + it.key()))
                writeFile(work + it.key(), it->first);
        }
        // Like the generation, it leaves in its folder only the site and the status.
        const QMap<QString, QByteArray> present = folderContent(work);
        for (auto it = present.cbegin(); it != present.cend(); ++it) {
            if (!names.contains(it.key()) && it.key() != QLatin1String(synchronizationFileName))
                QFile::remove(work + it.key());
        }
        generatedFiles = names;
        buildFailures = failures;
        unreadablePages = unreadable;
        if (duringGeneration)
            duringGeneration(*this);
        return !aborted;
    }

private:
    SiteFiles site;
};

// What one run showed.
struct RunRecord
{
    bool ok = false;
    int status = -1;
    qint64 totalBytes = 0;
    QString errorText;
    QStringList console;
    QStringList messages;
    QStringList uploads;
    QStringList removals;
    QStringList states;
    int statusSignals = 0;
};

class PublisherFixture
{
public:
    static inline const QString siteKey = QStringLiteral("5f0c2a9e71d84b36a0e9c4d2b7f1136e");

    enum Target { Local, Ftp };

    // A base folder given keeps the project and the local target there, for another process to
    // take up; by default they live in a folder of their own.
    explicit PublisherFixture(Target kind = Local, const QString &base = QString())
        : target(kind)
        , basePath(base.isEmpty() ? dir.path() : base)
    {
        project.projectContext().setRootPath(basePath + QStringLiteral("/project/"));
        project.modificationId() = QStringLiteral("project-1");
        // The same site wherever it is published from: two fixtures on one target are two homes.
        project.webLibraries()->setModerationKey(siteKey);
        QDir().mkpath(project.projectContext().filesPath());
        QDir().mkpath(localTarget());
        request.project = &project;
        request.WorkPath = project.projectContext().distantPath();
        request.User = QStringLiteral("tester");
    }

    // Started again, the server keeps its port: the web space and the record go on naming it.
    bool startServer(const QString &mode = QStringLiteral("plain"), const QStringList &extra = {})
    {
        return server.start(mode, extra) && configure();
    }

    // The fixture's target made ready: the FTP test server started for an FTP target, the local
    // folder configured otherwise.
    bool prepare(const QString &mode = QStringLiteral("plain"))
    {
        return target == Ftp ? startServer(mode) : configure();
    }

    // The web space of the publication: a host the user describes himself, published either
    // into the local target folder or to the FTP test server's "/www/" folder.
    bool configure(const std::function<void(SitePublicationSettings &)> &change = {})
    {
        SitePublicationSettings settings = ftpTestServerSettings(server);
        if (!server.port)
            settings.ftp_settings.port = 21;
        settings.ftp_settings.path = ftpFolder;
        settings.sql_settings.enabled = true;
        settings.sql_settings.host = QStringLiteral("db.example");
        settings.sql_settings.database = QStringLiteral("base");
        settings.sql_settings.login = QStringLiteral("dbuser");
        settings.sql_settings.password.setValue(sqlPassword);
        if (target == Local) {
            settings.type_publication = 1;
            settings.local_path = localTarget();
        }
        if (change)
            change(settings);
        if (!request.webSpace.build(request.User, settings))
            return false;
        return request.webSpace.getSite(0, request.webSite);
    }

    QString localTarget() const { return basePath + QStringLiteral("/target/"); }
    // The web space's folder on the FTP server; empty for the login's own folder.
    QString ftpFolder = QStringLiteral("/www/");
    // Where the site lands, whatever the back-end.
    QString siteRoot() const
    {
        return target == Local ? localTarget() : server.rootPath() + (ftpFolder.isEmpty() ? QStringLiteral("/") : ftpFolder);
    }
    QString workPath() const { return request.WorkPath; }

    RunRecord run(const SiteFiles &site, const std::function<void(ScriptedPublisher &)> &setup = {})
    {
        ScriptedPublisher publisher(&request, site);
        if (auto *commander = publisher.findChild<FtpCommander *>()) {
            commander->setTimeoutInterval(ftpTimeoutMs);
            // Below the bound as the program's own limit is below its own bound.
            commander->getFtp()->setReplyTimeLimit(ftpTimeoutMs * 4 / 5);
        }
        RunRecord record;
        QObject::connect(&publisher, &Publisher::consoleInformations,
                         [&](const QString &line) { record.console << line; });
        QObject::connect(&publisher, &Publisher::message, [&](const QString &line) { record.messages << line; });
        QObject::connect(&publisher, &Publisher::transfertFinished, [&](const PublishedElementInfo &element) {
            if (element.succeeded)
                record.uploads << element.elementId;
        });
        QObject::connect(&publisher, &Publisher::resourceRemoved, [&](const PublishedElementInfo &element) {
            if (element.succeeded)
                record.removals << element.elementId;
        });
        QObject::connect(&publisher, &Publisher::stateChanged,
                         [&](Publisher::State state) { record.states << QString::number(int(state)); });
        QObject::connect(&publisher, &Publisher::statusChanged, [&](Publisher::Status) { ++record.statusSignals; });
        if (setup)
            setup(publisher);
        publisher.doTraitment_1();
        record.ok = publisher.doTraitment_2();
        record.status = int(publisher.getStatus());
        record.totalBytes = publisher.getTotalBytes();
        record.errorText = publisher.getLastErrorText();
        synchroFile = publisher.synchroFilePath();
        return record;
    }

    // The site as the target should hold it after a complete publication.
    QMap<QString, QByteArray> expectedTarget(const SiteFiles &site) const
    {
        QMap<QString, QByteArray> expected;
        for (auto it = site.cbegin(); it != site.cend(); ++it) {
            QString name = it.key();
            name.replace(QLatin1String("_.htaccess"), QLatin1String(".htaccess"));
            expected.insert(name, it->first);
        }
        return expected;
    }

    Target target;
    QTemporaryDir dir;
    QString basePath;
    WebProject project;
    PublicationRequest request;
    FtpTestServer server;
    QString sqlPassword = QStringLiteral("Sq1-Secret-77");
    QString synchroFile;
    int ftpTimeoutMs = 5000;
};

inline const QByteArray includeSource = "<?php\n$h='$TESSALINE-SQL-HOST';$d='$TESSALINE-SQL-DATABASE';$l='$TESSALINE-SQL-LOGIN';"
                                 "$p='$TESSALINE-SQL-PWD';$c=$TESSALINE-SQL-CAN_CREATE_DATABASE;\n?>\r\n";
inline const QByteArray includeFilled = "<?php\n$h='db.example:3306';$d='base';$l='dbuser';$p='Sq1-Secret-77';$c=1;\n?>";

// The first version of the test site: a page in the root, pages in folders, images, a
// movie, the access file of a blog, the connection include and a file of the project.
inline SiteFiles firstSite()
{
    SiteFiles site;
    site.insert(QStringLiteral("index.html"), {"<html>home</html>", QStringLiteral("i1")});
    site.insert(QStringLiteral("contact.html"), {"<html>contact</html>", QStringLiteral("c1")});
    site.insert(QStringLiteral("old/page.html"), {"<html>old</html>", QStringLiteral("o1")});
    site.insert(QStringLiteral("images/x.jpg"), {QByteArray(300, 'x'), QStringLiteral("x1")});
    site.insert(QStringLiteral("images/thumbs/b.jpg"), {QByteArray(40, 'b'), QStringLiteral("b1")});
    site.insert(QStringLiteral("vrenk_fonts.swf"), {QByteArray(500, 's'), QStringLiteral("f1")});
    site.insert(QStringLiteral("blog/_.htaccess"), {"Deny from all\n", QStringLiteral("h1")});
    site.insert(QStringLiteral("tessaline_private/connexion.inc.php"), {includeSource, QStringLiteral("p1")});
    site.insert(QStringLiteral("tessaline_files/guide.pdf"), {"%PDF guide", QStringLiteral("g1")});
    return site;
}

inline QMap<QString, QByteArray> expected(const PublisherFixture &fixture, const SiteFiles &site)
{
    QMap<QString, QByteArray> files = fixture.expectedTarget(site);
    if (files.contains(QStringLiteral("tessaline_private/connexion.inc.php")))
        files.insert(QStringLiteral("tessaline_private/connexion.inc.php"), includeFilled);
    return files;
}

// The target as the publication left it, without the file the user put there himself nor the
// program's marker of what it published.
inline QMap<QString, QByteArray> published(const PublisherFixture &fixture)
{
    QMap<QString, QByteArray> files = folderContent(fixture.siteRoot());
    files.remove(QStringLiteral("mine/notes.txt"));
    files.remove(QLatin1String(PublicationMarker::fileName));
    return files;
}

inline QStringList recordedNames(const QString &statusFile)
{
    WebSiteSynchronizationStatus status;
    status.loadStatus(readFile(statusFile));
    return status.elements().keys();
}
