#pragma once

// A runtime folder for a test and the programs it starts, owner-only, removed with the object.
// The program's local socket lives there, and a socket's path holds at most 107 bytes: the folder
// lies directly in /tmp, short as the system's own in /run is, however deep the test's temporary
// folder lies.

#include <QFile>
#include <QString>
#include <QTemporaryDir>

class RuntimeFolder
{
public:
    RuntimeFolder()
    {
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir{QStringLiteral("/tmp/qvr-XXXXXX")};
};
