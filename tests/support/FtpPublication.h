#pragma once
// Publishes a generation fixture's site to the FTP test server or a local folder, as the publication tests do.
#include "model/GenerationFixture.h"
#include "support/FtpTestServer.h"
#include "support/FtpTestSettings.h"

#include "publishing/Publisher.h"
#include "publishing/PublisherThread.h"
#include "publishing/SitePublicationSettings.h"

#include <QDir>
#include <QDirIterator>
#include <QStringList>

// The name a server's log gives a file: one the publisher sends beside the published file it
// replaces, then renames over it, is named as that file.
inline QString replacedName(const QString &logged)
{
    const QLatin1String side(".dalvorinthe_part");
    if (logged.startsWith(QLatin1Char('.')) && logged.endsWith(side))
        return logged.mid(1, logged.size() - 1 - side.size());
    return logged;
}

// Every file below the folder, relative to it, sorted.
inline QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// Builds the web space of the settings and runs a publication to it; false with the reason when
// the run does not end in success. With status given, a run that found nothing to send also
// succeeds, and status tells which of the two it was.
inline bool publishRequest(PublicationRequest &request, const SitePublicationSettings &settings, QString *error,
                           int *status = nullptr, int timeoutMs = 60000)
{
    if (!request.webSpace.build(QStringLiteral("tester"), settings)
        || !request.webSpace.getSite(0, request.webSite)) {
        *error = QStringLiteral("the web space could not be built");
        return false;
    }
    PublisherThread thread(nullptr, &request);
    bool finished = false;
    bool ok = false;
    QObject::connect(&thread, &PublisherThread::publisherFinished, [&](bool success) {
        ok = success;
        finished = true;
    });
    if (!thread.startPublisher()) {
        *error = QStringLiteral("the publisher did not start");
        return false;
    }
    if (!waitUntil([&] { return finished && thread.isFinished(); }, timeoutMs)) {
        *error = QStringLiteral("the publication did not end in time");
        return false;
    }
    if (status)
        *status = thread.getStatus();
    const bool nothingToSend = status && thread.getStatus() == int(Publisher::SuccessNothingToUpdate);
    if (!(ok || nothingToSend) || (thread.getStatus() != int(Publisher::Success) && !nothingToSend)) {
        *error = thread.getLastErrorText();
        return false;
    }
    return true;
}

// The site goes to the server's "www" folder through a custom FTP host.
inline bool publishRequestToFtpTestServer(PublicationRequest &request, const FtpTestServer &server, QString *error,
                                          int *status = nullptr)
{
    return publishRequest(request, ftpTestServerSettings(server), error, status);
}

// The site goes into a local folder, as a user publishing to a folder of his disk.
inline SitePublicationSettings localFolderSettings(const QString &folder)
{
    SitePublicationSettings settings;
    settings.host_code = QStringLiteral("custom");
    settings.type_publication = 1;
    settings.local_path = folder;
    settings.internet_adress = QStringLiteral("http://127.0.0.1/");
    settings.sql_settings.enabled = false;
    return settings;
}

inline bool publishToFtpTestServer(GenerationFixture &site, const FtpTestServer &server, QString *error,
                                   int *status = nullptr)
{
    return publishRequestToFtpTestServer(site.request, server, error, status);
}
