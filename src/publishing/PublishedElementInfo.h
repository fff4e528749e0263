#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

// One queued operation of a publication, an upload or a removal, as it crosses threads.
class PublishedElementInfo
{
public:
    PublishedElementInfo() = default;

    bool isUpload() const { return kind == 1; }
    bool isRemoval() const { return kind == 2; }
    void setKind(int value) { kind = value; }

    // Local file whose bytes are uploaded; for a removal the target path again.
    QString localPath;
    QString remotePath;
    // Name in the synchronisation status: the path relative to the generated site.
    QString elementId;
    QString modificationId;
    bool succeeded = false;
    // Uploaded in place of the local file when not empty.
    QByteArray content;
    int kind = 0;
};

Q_DECLARE_METATYPE(PublishedElementInfo)
