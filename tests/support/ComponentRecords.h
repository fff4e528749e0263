#pragma once

// A component's records as the data tests read and write them: the test's data files, a
// component's page-file element, golden files and a component read back from its members.

#include "support/FileBytes.h"

#include "records/XmlMapping.h"
#include "records/XmlMappingStream.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

// The folder of a test's data files, and one of them.
inline QString testData(const QString &name = QString())
{
    return QStringLiteral(QV_TEST_DATA "/") + name;
}

// The members of a component too large to spell in a test, from the saved/ folder of its data.
inline QString savedMembersFile(const QString &name)
{
    return QString::fromUtf8(fileBytes(testData(QStringLiteral("saved/") + name)));
}

// Empty when the bytes equal the golden file's, else its first differing line. With
// QV_WRITE_GOLDEN set the bytes become the golden file first.
inline QString goldenDifference(const QByteArray &written, const QString &golden)
{
    if (qEnvironmentVariableIsSet("QV_WRITE_GOLDEN")) {
        QDir().mkpath(QFileInfo(golden).path());
        writeFileBytes(golden, written);
    }
    const QByteArray expected = fileBytes(golden);
    if (written == expected)
        return QString();
    const QList<QByteArray> a = written.split('\n');
    const QList<QByteArray> e = expected.split('\n');
    for (qsizetype i = 0; i < qMax(a.size(), e.size()); ++i) {
        if (a.value(i, "<none>") != e.value(i, "<none>"))
            return QStringLiteral("%1 line %2:\n  written: %3\n expected: %4")
                .arg(golden)
                .arg(i + 1)
                .arg(QString::fromUtf8(a.value(i, "<none>")), QString::fromUtf8(e.value(i, "<none>")));
    }
    return QString();
}

#define QV_COMPARE_GOLDEN(written, golden)                                                                   \
    do {                                                                                                     \
        const QString goldenDiff = goldenDifference((written), (golden));                                    \
        if (!goldenDiff.isEmpty())                                                                           \
            QFAIL(qPrintable(goldenDiff));                                                                   \
    } while (false)

// A component's element as a page file holds it.
inline QString pageElement(XmlMapping &data)
{
    QString text;
    XmlMappingStream stream;
    stream.openString(&text, false);
    data.mapElement(stream, QStringLiteral("OBJECT"), true);
    stream.close();
    return text;
}

// Compares a written text with the golden file of that name among the test's data files.
inline void compareWithGolden(const QString &text, const QString &name)
{
    QV_COMPARE_GOLDEN(text.toUtf8(), testData(name));
}

// A component read from the members of its page-file element; null when they do not read.
template <class Data>
Data *readElement(const QString &members)
{
    const QString kind = Data().className();
    const QString text = QLatin1String("<OBJECT type=\"") + kind + QLatin1String("\">") + members + QLatin1String("</OBJECT>");
    auto *data = dynamic_cast<Data *>(XmlMapping::createInstance(kind));
    if (data && !data->fromString(text, QStringLiteral("OBJECT"))) {
        delete data;
        return nullptr;
    }
    return data;
}
