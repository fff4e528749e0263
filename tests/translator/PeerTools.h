#pragma once
// The toolkit's own translation tools and an independent XML parser, run on the files the
// program writes and reads. They are installed with the build dependencies: a missing tool is a
// failure, not a reason to skip.

#include "support/FileBytes.h"
#include "support/ProcessWait.h"
#include "translator/TranslationMessage.h"

#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

inline QString peerToolPath(const QString &name)
{
    return QLibraryInfo::path(QLibraryInfo::BinariesPath) + QLatin1Char('/') + name;
}

// Runs a program; empty when it exited with 0 and wrote nothing to its error stream, else
// what went wrong.
inline QString runPeerProgram(const QString &program, const QStringList &arguments)
{
    if (!QFile::exists(program))
        return program + QStringLiteral(" is missing: scripts/install-deps.sh installs it");
    QProcess process;
    QvTest::startHelper(process, program, arguments);
    if (!QvTest::waitForProcess(process))
        return program + QStringLiteral(" did not finish");
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + QStringLiteral(" failed (%1): ").arg(process.exitCode()) + errors;
    return errors;
}

// lconvert or lrelease with the arguments.
inline QString runPeerTool(const QString &name, const QStringList &arguments)
{
    return runPeerProgram(peerToolPath(name), arguments);
}

// Empty when Python's own XML parser reads the file as well-formed XML, else its complaint.
inline QString pythonXmlError(const QString &path)
{
    return runPeerProgram(QStringLiteral("/usr/bin/python3"),
                          { QStringLiteral("-c"),
                            QStringLiteral("import sys, xml.dom.minidom\nxml.dom.minidom.parse(sys.argv[1])"),
                            path });
}

// Qt's converter between translation formats, the peer our files are checked against.
inline QString lconvert()
{
    return QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lconvert");
}

inline TranslationMessage message(const char *context, const char *source, const QStringList &translations,
                                  TranslationMessage::Type type = TranslationMessage::Finished, const char *comment = "")
{
    return TranslationMessage(context, source, comment, QString(), -1, translations, false, type);
}

// A file of the translator tests' data folder.
inline QString golden(const QString &name)
{
    return QStringLiteral(QV_TEST_DATA "/") + name;
}
