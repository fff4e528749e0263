#pragma once

// A temporary working folder whose products folder holds a visit counter service list written by
// the test, enciphered as the program reads it. Made before the lookups it serves; the previous
// working folder comes back when it goes.

#include "records/AesCipher.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class CounterServices
{
public:
    CounterServices()
        : previousFolder(QDir::currentPath())
    {
        QDir(dir.path()).mkpath(QStringLiteral("datas/products"));
        QDir::setCurrent(dir.path());
    }
    ~CounterServices() { QDir::setCurrent(previousFolder); }

    QString root() const { return dir.path() + QLatin1Char('/'); }
    QString filePath() const { return dir.filePath(QStringLiteral("datas/products/visit_counter.custom")); }

    static QByteArray entry(const QString &code, const QString &aspects, const QString &preview,
                            const QString &publication)
    {
        return QStringLiteral("<OBJECT><fai_code val=\"%1\"/><aspect_list val=\"%2\"/>"
                              "<url_counter_preview val=\"%3\"/><url_counter_publication val=\"%4\"/></OBJECT>")
            .arg(code.toHtmlEscaped(), aspects.toHtmlEscaped(), preview.toHtmlEscaped(), publication.toHtmlEscaped())
            .toLatin1();
    }
    static QByteArray document(const QByteArray &entries, const QByteArray &root = "plugin_definition")
    {
        return "<?xml version=\"1.0\"?>\n<" + root + "><counter_plugin_properties>" + entries
               + "</counter_plugin_properties></" + root + ">\n";
    }

    // Enciphers the text block by block; a short last block is filled with blanks.
    bool write(const QByteArray &plain, const QByteArray &key = QByteArrayLiteral("paper_lanterns")) const
    {
        QBuffer source;
        source.setData(plain);
        QFile target(filePath());
        return AesCipher(key).encryptDevice(&source, &target);
    }
    bool writeOne(const QString &code, const QString &aspects, const QString &preview,
                  const QString &publication = QString()) const
    {
        return write(document(entry(code, aspects, preview, publication)));
    }
    bool remove() const { return !QFile::exists(filePath()) || QFile::remove(filePath()); }

    // The build's data folders (library, languages, skins, the rest of the products folder)
    // seen from here, for runs that need them.
    bool linkBuildData() const
    {
        const QString built = QStringLiteral(QV_BUILD_DIR "/datas/");
        const QStringList entries = QDir(built).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        for (const QString &name : entries) {
            if (name == QLatin1String("products"))
                continue;
            if (!QFile::link(built + name, dir.filePath(QStringLiteral("datas/") + name)))
                return false;
        }
        const QStringList products = QDir(built + QStringLiteral("products")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        for (const QString &name : products) {
            if (name == QLatin1String("visit_counter.custom"))
                continue;
            if (!QFile::link(built + QStringLiteral("products/") + name,
                             dir.filePath(QStringLiteral("datas/products/") + name)))
                return false;
        }
        return true;
    }

private:
    QTemporaryDir dir;
    QString previousFolder;
};
