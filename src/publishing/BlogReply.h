#pragma once

#include "records/XmlMapping.h"
#include "records/XmlMappingVector.h"

#include <QDateTime>
#include <QString>

// One visitor comment as the site's blog script lists it.
class BlogComment : public XmlMapping
{
public:
    void map(XmlMappingStream &stream) override;

    QString id_article;
    QString key_site;
    qint64 id_comment = 0;
    QString comment;
    QDateTime created;
    QString author;

    // "yyyy-MM-dd", then "T" or a blank, then "hh:mm:ss", a trailing "Z" for universal time.
    static QDateTime parseCreated(const QString &text);
};

// One answer of the blog script (root element "is_blogslike").
class BlogReply : public XmlMapping
{
public:
    void map(XmlMappingStream &stream) override;

    XmlMappingVector<BlogComment> comments;
    bool result_operation = false;
    QString error;
};
