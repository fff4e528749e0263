#include "publishing/PublicationMarker.h"

#include "util/CheckedSaveFile.h"
#include "util/FileSystemUtil.h"

#include <QList>
#include <QRandomGenerator>
#include <QtEndian>

const char *const PublicationMarker::fileName = ".dalvorinthe_publication";
const char *const PublicationMarker::tokenSuffix = ".token";

namespace {

const QByteArray header = QByteArrayLiteral("publication_marker 1 ");
// Far above any site's list of files: a larger size announced is a damaged file, never allocated.
const quint32 largestText = 64u * 1024u * 1024u;

} // namespace

QString PublicationMarker::newToken()
{
    QRandomGenerator *random = QRandomGenerator::system();
    return QString::number(random->generate64(), 16).rightJustified(16, QLatin1Char('0'))
           + QString::number(random->generate64(), 16).rightJustified(16, QLatin1Char('0'));
}

// The names as the journal writes them, percent-encoded: no blank and no line break remain. The
// whole is compressed, the list being read at every publication and written at each change.
QByteArray PublicationMarker::toBytes() const
{
    QByteArray text = header + token.toUtf8() + '\n';
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        text += QByteArray::number(it.value()) + ' ' + it.key().toUtf8().toPercentEncoding() + '\n';
    return qCompress(text);
}

bool PublicationMarker::fromBytes(const QByteArray &bytes, PublicationMarker *marker)
{
    marker->token.clear();
    marker->files.clear();
    if (bytes.size() < 4 || qFromBigEndian<quint32>(bytes.constData()) > largestText)
        return false;
    const QByteArray text = qUncompress(bytes);
    const qsizetype end = text.indexOf('\n');
    if (!text.startsWith(header) || end < 0)
        return false;
    const QString token = QString::fromUtf8(text.mid(header.size(), end - header.size()));
    if (token.isEmpty() || token.contains(QLatin1Char(' ')))
        return false;
    QMap<QString, qint64> files;
    const QList<QByteArray> lines = text.mid(end + 1).split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        if (line.isEmpty() && i + 1 == lines.size())
            break;
        const qsizetype blank = line.indexOf(' ');
        bool ok = false;
        const qint64 size = blank > 0 ? line.left(blank).toLongLong(&ok) : 0;
        const QString name = QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(blank + 1)));
        if (!ok || size < -1 || name.isEmpty())
            return false;
        files.insert(name, size);
    }
    marker->token = token;
    marker->files = files;
    return true;
}

QString PublicationMarker::tokenPath(const QString &recordPath)
{
    return recordPath + QLatin1String(tokenSuffix);
}

bool PublicationMarker::isTokenFile(const QString &path)
{
    return path.endsWith(QLatin1String(tokenSuffix));
}

QString PublicationMarker::readToken(const QString &recordPath)
{
    return QString::fromUtf8(FileSystemUtil::readFile(tokenPath(recordPath))).trimmed();
}

bool PublicationMarker::writeToken(const QString &recordPath, const QString &token)
{
    return CheckedSaveFile::saveBytes(tokenPath(recordPath), token.toUtf8() + '\n');
}
