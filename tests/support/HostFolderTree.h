#pragma once

#include "FtpTestServer.h"

#include <QFile>

#include <unistd.h>

// A web space laid out as hosts lay it out, in the FTP test server's folder: "www" holds the web
// folder "public_html" and a link "www" to it, a link "far" to a folder elsewhere, names with
// blanks and accents, an access file and a link to it. Made before the server starts.
//
//   sites/a/deep/
//   www/public_html/images/          www/public_html/a b.html
//   www/www -> public_html           www/far -> ../sites/a
//   www/dossier été/note.txt         www/dossier été/back -> ../public_html
//   www/.htaccess                    www/filelink -> .htaccess
//   www/page d'été.html
inline bool makeHostFolderTree(FtpTestServer &server)
{
    const auto link = [&server](const char *target, const QString &name) {
        const QString path = server.rootPath() + QLatin1Char('/') + name;
        return ::symlink(target, QFile::encodeName(path).constData()) == 0;
    };
    return server.makeDir(QStringLiteral("sites/a/deep")) && server.makeDir(QStringLiteral("www/public_html/images"))
           && server.makeFile(QStringLiteral("www/public_html/a b.html"), "hello")
           && server.makeFile(QStringLiteral("www/dossier été/note.txt"), "n")
           && server.makeFile(QStringLiteral("www/.htaccess"), "Deny from all\n")
           && server.makeFile(QStringLiteral("www/page d'été.html"), "<html></html>")
           && link("public_html", QStringLiteral("www/www")) && link("../sites/a", QStringLiteral("www/far"))
           && link("../public_html", QStringLiteral("www/dossier été/back"))
           && link(".htaccess", QStringLiteral("www/filelink"));
}
