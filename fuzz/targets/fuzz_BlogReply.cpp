// The blog script's answers (the comments of a site's blogs): any bytes read by the reader the
// comments manager reads them with.
#include "FuzzTarget.h"

#include "publishing/BlogReply.h"
#include "publishing/UIBlogCommentsManager.h"

QList<QByteArray> fuzzSeeds()
{
    BlogReply reply;
    reply.result_operation = true;
    for (int i = 1; i <= 2; ++i) {
        BlogComment comment;
        comment.id_article = QStringLiteral("article%1").arg(i);
        comment.key_site = QStringLiteral("k3y");
        comment.id_comment = i;
        comment.comment = QStringLiteral("Nice <b>page</b> & more\nlines");
        comment.created = QDateTime(QDate(2024, 1, i), QTime(10, 30), Qt::UTC);
        comment.author = QStringLiteral("Visitor");
        reply.comments.append(comment);
    }
    // As the script answers: the record after whatever the server put before it.
    const QByteArray body = reply.toString(QStringLiteral("is_blogslike"), true).toUtf8();
    return {body, "Notice: x\n" + body + "\n<!-- trailer -->"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    BlogReply reply;
    QString message;
    UIBlogCommentsManager::readBlogReply(fuzz::bytes(data, size), reply, message);
    return 0;
}
