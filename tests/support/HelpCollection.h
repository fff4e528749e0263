#pragma once

// A help collection built for one test from the hand-written manual in tests/help/data: two
// languages (namespaces "quorvastelle.manual.en" and ".fr", custom filters "quorvastelle en" and
// "quorvastelle fr") or English only. Pages under doc/<language>/: index.html (a picture in
// images/, a link to other.html#part and a web link), other.html (UTF-8 text, anchor "part"),
// publish.html and upload.html (both under the keyword "publishing"), and hidden.html, which the
// contents leave out. Each test gets its own copy, since the help engine writes into it.

#include "support/ProcessWait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

class HelpCollection
{
public:
    enum Languages { BothLanguages, EnglishOnly };

    explicit HelpCollection(Languages languages = BothLanguages)
    {
        if (!dir.isValid()) {
            failure = QStringLiteral("no temporary folder");
            return;
        }
        if (!copyFolder(QStringLiteral(QV_SOURCE_DIR "/tests/help/data"), dir.path()))
            return;
        const QString project = languages == BothLanguages ? QStringLiteral("collection.qhcp")
                                                           : QStringLiteral("collection_en.qhcp");
        QProcess generator;
        generator.setWorkingDirectory(dir.path());
        generator.setProcessChannelMode(QProcess::MergedChannels);
        QvTest::startHelper(generator, generatorPath(), { project, QStringLiteral("-o"), collectionFile() });
        if (!QvTest::waitForProcess(generator) || generator.exitStatus() != QProcess::NormalExit
            || generator.exitCode() != 0 || !QFileInfo::exists(collectionFile())) {
            failure = QStringLiteral("%1 failed: %2 %3")
                          .arg(generatorPath(), generator.errorString(), QString::fromLocal8Bit(generator.readAll()));
        }
    }

    bool isValid() const { return failure.isEmpty(); }
    QString error() const { return failure; }
    // The folder that holds the collection and its compiled help files.
    QString folder() const { return dir.path(); }
    QString collectionFile() const { return dir.filePath(QStringLiteral("manual.qhc")); }
    // The bytes of a file of the manual's sources, such as "en/images/logo.png".
    static QByteArray sourceBytes(const QString &path)
    {
        QFile file(QStringLiteral(QV_SOURCE_DIR "/tests/help/data/") + path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The address of a page inside the collection, such as page("en", "other.html#part").
    static QUrl page(const QString &language, const QString &path)
    {
        return QUrl(QStringLiteral("qthelp://quorvastelle.manual.%1/doc/%1/%2").arg(language, path));
    }
    static QString generatorPath()
    {
        return QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QStringLiteral("/qhelpgenerator");
    }

private:
    bool copyFolder(const QString &from, const QString &to)
    {
        QDir source(from);
        QDir().mkpath(to);
        const QFileInfoList entries = source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QFileInfo &entry : entries) {
            const QString target = to + QLatin1Char('/') + entry.fileName();
            const bool copied = entry.isDir() ? copyFolder(entry.filePath(), target)
                                              : QFile::copy(entry.filePath(), target);
            if (!copied) {
                failure = QStringLiteral("cannot copy ") + entry.filePath();
                return false;
            }
        }
        return true;
    }

    QTemporaryDir dir;
    QString failure;
};
