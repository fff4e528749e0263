#pragma once

// A small manual source tree for the help compiler, in a temporary folder: root() (ending in
// "/") holds manual.toc, the project template manual.qhp (a non-ASCII title around the
// sections), header.png, headerright.png, one folder per language and bin/ with the two
// generator programs. Each language folder has one topic source with text before its first
// topic, the topics "welcome" (keywords "start;guide", the picture canvas.png) and "publish"
// (keyword "guide"), and a keys file naming the key sections "extras" and "more" (extras holds
// more, more holds publish).
// The generators record "<working folder> <arguments>" as a line of calls.txt, exit 1 when a
// file "fail-<name>" lies beside calls.txt for one of their arguments' file names, and
// otherwise run Qt's help generator.

#include "FileBytes.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLibraryInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class ManualTree
{
public:
    explicit ManualTree(const QStringList &languages = { QStringLiteral("en"), QStringLiteral("fr") })
    {
        QDir().mkpath(root() + QStringLiteral("bin"));
        writeFileBytes(root() + QStringLiteral("manual.toc"), "#welcome\n-extras\n\t-more\n\t\t#publish\n");
        writeFileBytes(root() + QStringLiteral("manual.qhp"), projectTemplate().toUtf8());
        picture(QColor(Qt::blue), 40, 30).save(root() + QStringLiteral("header.png"));
        picture(QColor(Qt::darkBlue), 30, 30).save(root() + QStringLiteral("headerright.png"));
        for (const QString &language : languages)
            addLanguage(language);
        for (const QString &name : { QStringLiteral("qhelpgenerator"), QStringLiteral("qcollectiongenerator") })
            writeGenerator(root() + QStringLiteral("bin/") + name);
    }

    bool isValid() const { return dir.isValid(); }
    QString root() const { return dir.path() + QStringLiteral("/dochelpx/"); }
    QString workFolder() const { return root() + QStringLiteral("tmp/"); }
    QString generatedFolder() const { return root() + QStringLiteral("generated/"); }
    QString helpGenerator() const { return root() + QStringLiteral("bin/qhelpgenerator"); }
    QString collectionGenerator() const { return root() + QStringLiteral("bin/qcollectiongenerator"); }
    QString path(const QString &name) const { return dir.filePath(name); }

    QStringList calls() const
    {
        const QByteArray bytes = fileBytes(dir.filePath(QStringLiteral("calls.txt")));
        return bytes == "<missing>" ? QStringList()
                                   : QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The generators exit 1 when one of their arguments names a file called name.
    void failFor(const QString &name) { writeFileBytes(dir.filePath(QStringLiteral("fail-") + name), QByteArray()); }

    void addLanguage(const QString &language)
    {
        const QString folder = root() + language + QLatin1Char('/');
        QDir().mkpath(folder);
        const QString source = QStringLiteral(
            "<html><body><p>Foreword %1<br />"
            "&lt;rubrique alias=\"welcome\"&gt;Welcome %1&lt;/rubrique&gt;<br />"
            "&lt;keyword name=\"start;guide\" /&gt;<br />"
            "Hello in <b>%1</b>: <img src=\"canvas.png\" /><br />"
            "&lt;rubrique alias=\"publish\"&gt;Publish %1&lt;/rubrique&gt;<br />"
            "&lt;keyword name=\"guide\" /&gt;<br />"
            "Sending the pages, word%1</p></body></html>").arg(language);
        writeFileBytes(folder + QStringLiteral("topics.html"), source.toUtf8());
        writeFileBytes(folder + QStringLiteral("manual_keys.toc"),
                       QStringLiteral("extras=Extras %1\nmore=More %1\n").arg(language).toUtf8());
        picture(QColor(Qt::green), 16, 12).save(folder + QStringLiteral("canvas.png"));
    }

    static QString projectTemplate()
    {
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<QtHelpProject version=\"1.0\">\n"
                              "<namespace>$$APP_NAME.test.$$LOCALE</namespace>\n"
                              "<virtualFolder>doc</virtualFolder>\n"
                              "<customFilter name=\"$$APP_NAME $$LOCALE\">\n"
                              "<filterAttribute>$$APP_NAME</filterAttribute>\n"
                              "<filterAttribute>$$LOCALE</filterAttribute>\n"
                              "</customFilter>\n"
                              "<filterSection>\n"
                              "<filterAttribute>$$APP_NAME</filterAttribute>\n"
                              "<filterAttribute>$$LOCALE</filterAttribute>\n"
                              "<toc>\n<section title=\"Aide \u00e9t\u00e9 \u2014 $$VERSION\" ref=\"welcome.html\">\n"
                              "$$SECTIONS\n</section>\n</toc>\n"
                              "<keywords>\n$$KEYWORDS\n</keywords>\n"
                              "<files>\n$$FILES\n</files>\n"
                              "</filterSection>\n"
                              "</QtHelpProject>\n");
    }

    static QString realGenerator()
    {
        return QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QStringLiteral("/qhelpgenerator");
    }

private:
    static QImage picture(const QColor &colour, int width, int height)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(colour);
        return image;
    }

    void writeGenerator(const QString &path)
    {
        const QString script = QStringLiteral("#!/bin/sh\n"
                                              "printf '%s\\n' \"$PWD $*\" >> '%1/calls.txt'\n"
                                              "for a in \"$@\"; do\n"
                                              "  [ -e \"%1/fail-$(basename \"$a\")\" ] && exit 1\n"
                                              "done\n"
                                              "exec '%2' \"$@\"\n")
                                   .arg(dir.path(), realGenerator());
        writeFileBytes(path, script.toUtf8());
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QTemporaryDir dir;
};
