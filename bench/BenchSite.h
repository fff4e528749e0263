#pragma once

// Pages of the benchmark sites laid out as a user lays them out: texts of a few
// lines with a link, and pictures of the project's image folder with their tool
// tips, in every language the page speaks.

#include "support/SavedComponent.h"

#include "model/WebPageData.h"
#include "values/HyperLink.h"

#include <QColor>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QStringList>

#include <ctime>

namespace bench {

// With QV_BENCH_DIGEST naming a file, appends one line per file of the folder (its path and
// the hash of its bytes), so that the output of two builds can be compared file by file. A file
// that records when it was written (the skipped name) would differ from run to run.
inline void writeDigest(const QString &label, const QString &folder, const QString &skipped = QString())
{
    const QString target = qEnvironmentVariable("QV_BENCH_DIGEST");
    if (target.isEmpty())
        return;
    QStringList lines;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!skipped.isEmpty() && it.fileName() == skipped)
            continue;
        QFile file(path);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        lines << label + QLatin1Char(' ') + QDir(folder).relativeFilePath(path) + QLatin1Char(' ')
                     + QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    }
    lines.sort();
    QFile out(target);
    if (out.open(QIODevice::WriteOnly | QIODevice::Append))
        out.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

// The process's CPU time in milliseconds, every thread: file creation on a busy disk moves
// the wall time, not this.
inline double cpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

constexpr int kTextsPerPage = 12;
constexpr int kImagesPerPage = 8;

// Writes that many small pictures into the folder, JPEG and PNG in turn; their names.
inline QStringList writeImages(const QString &folder, int count)
{
    QDir().mkpath(folder);
    QStringList names;
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("photo%1.%2").arg(i, 2, 10, QLatin1Char('0')).arg(i % 2 ? "png" : "jpg");
        QImage picture(160, 120, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv((i * 37) % 360, 120, 220));
        picture.save(folder + name);
        names.append(name);
    }
    return names;
}

// The words of a text, its runs of the given size: 12 as the editor holds them, 16 as a page
// file saves them (sizes at 4/3).
inline QString taggedText(int page, int index, const QString &language, int size = 12)
{
    const QString run = QStringLiteral("<a=left f=Arial s=%1 c=#202020 y=0 b=0 i=0 u=0 >").arg(size);
    const QString bold = QStringLiteral("<a=left f=Arial s=%1 c=#202020 y=0 b=1 i=0 u=0 >").arg(size);
    QString body = QStringLiteral("<vrenk_text_02>") + bold + QStringLiteral("Section %1.%2 (%3)").arg(page).arg(index).arg(language)
                   + run + QStringLiteral("&#10;");
    for (int line = 0; line < 4; ++line)
        body += QStringLiteral("Line %1 of a paragraph that tells the visitor about page %2, "
                               "with accents \u00e9\u00e8\u00fc and an ampersand & in it.&#10;")
                    .arg(line)
                    .arg(page);
    HyperLink link;
    link.setExternalUrl(QStringLiteral("http://example.org/page%1?lang=%2").arg(page).arg(language));
    body += QStringLiteral("<a=left f=Arial s=%1 c=#0000ff y=0 b=0 i=0 u=1 lnk=").arg(size) + link.linkCode()
            + QStringLiteral(" >read more");
    return body;
}

// Adds the page's texts and pictures; languages are the data languages the page holds
// (an empty one for a page of a single-language site). The components are read from their
// saved members; their ids ("t1_2"), which the page reader would not take, are set on them after.
inline void addComponents(WebPageData *page, int pageIndex, const QStringList &languages, const QStringList &images)
{
    int z = 0;
    for (int i = 0; i < kTextsPerPage; ++i) {
        QString members = savedGeometry(QPoint(20 + (i % 2) * 420, 40 + (i / 2) * 180), QSize(400, 160), z++)
                          + QStringLiteral("<lang_datas>");
        for (const QString &language : languages)
            members += QStringLiteral("<OBJECT type=\"VrenkLanguageDataText\">") + savedValue(QStringLiteral("lang"), language)
                       + savedValue(QStringLiteral("text"), taggedText(pageIndex, i, language, 16)) + QStringLiteral("</OBJECT>");
        members += QStringLiteral("</lang_datas>");
        std::unique_ptr<VrenkDataGeneric> text = savedComponent(QStringLiteral("VrenkDataText"), members);
        text->unid = QStringLiteral("t%1_%2").arg(pageIndex).arg(i);
        page->components().append(text.release());
    }
    for (int i = 0; i < kImagesPerPage; ++i) {
        const QString ref = images.at((pageIndex + i) % images.size());
        QString members = savedGeometry(QPoint(860, 40 + i * 140), QSize(160, 120), z++) + QStringLiteral("<lang_datas>");
        for (const QString &language : languages)
            members += QStringLiteral("<OBJECT type=\"VrenkLanguageDataImage\">") + savedValue(QStringLiteral("lang"), language)
                       + savedValue(QStringLiteral("toolip"), QStringLiteral("Picture %1 (%2)").arg(i).arg(language))
                       + QStringLiteral("</OBJECT>");
        members += QStringLiteral("</lang_datas><roll_over><img>")
                   + savedValue(QStringLiteral("synchro_modification"), QStringLiteral("m-") + ref)
                   + savedValue(QStringLiteral("synchro_publication"), QStringLiteral("img_") + ref)
                   + savedValue(QStringLiteral("ref"), ref) + QStringLiteral("</img></roll_over>");
        std::unique_ptr<VrenkDataGeneric> image = savedComponent(QStringLiteral("VrenkDataImage"), members);
        image->unid = QStringLiteral("i%1_%2").arg(pageIndex).arg(i);
        page->components().append(image.release());
    }
}

} // namespace bench
