#include "publishing/PublicationMarker.h"

#include "util/CheckedSaveFile.h"
#include "util/FileSystemUtil.h"

#include <QList>
#include <QRandomGenerator>
#include <QtEndian>

#include <zlib.h>

const char *const PublicationMarker::fileName = ".dalvorinthe_publication";
const char *const PublicationMarker::tokenSuffix = ".token";
const qint64 PublicationMarker::largestSize = qint64(64) << 20;
const int PublicationMarker::mostFiles = 1000000;

namespace {

const QByteArray header = QByteArrayLiteral("publication_marker 1 ");

// The text of bytes made by qCompress, never more than limit bytes of it: the size the bytes
// announce is only believed as far as the bound, and what inflates past it is damage.
bool uncompressAtMost(const QByteArray &bytes, qint64 limit, QByteArray *text)
{
    text->clear();
    if (bytes.size() < 4)
        return false;
    const quint32 announced = qFromBigEndian<quint32>(bytes.constData());
    if (announced > limit)
        return false;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData() + 4));
    stream.avail_in = uInt(bytes.size() - 4);
    text->resize(qsizetype(announced));
    qsizetype done = 0;
    int result = Z_OK;
    while (result == Z_OK) {
        if (done == text->size()) {
            if (done > limit)
                break;
            // Short of what it announced or past it: grown in steps, never past one byte over the bound.
            text->resize(qsizetype(qMin<qint64>(limit + 1, qMax<qint64>(4096, qint64(done) * 2))));
        }
        stream.next_out = reinterpret_cast<Bytef *>(text->data() + done);
        stream.avail_out = uInt(text->size() - done);
        result = inflate(&stream, Z_NO_FLUSH);
        done = text->size() - qsizetype(stream.avail_out);
    }
    inflateEnd(&stream);
    text->resize(done);
    if (result != Z_STREAM_END || done > limit) {
        text->clear();
        text->squeeze();
        return false;
    }
    return true;
}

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
    QByteArray text;
    if (bytes.size() > largestSize || !uncompressAtMost(bytes, largestSize, &text))
        return false;
    const qsizetype end = text.indexOf('\n');
    if (!text.startsWith(header) || end < 0)
        return false;
    const QString token = QString::fromUtf8(text.mid(header.size(), end - header.size()));
    if (token.isEmpty() || token.contains(QLatin1Char(' ')))
        return false;
    QMap<QString, qint64> files;
    int count = 0;
    for (qsizetype start = end + 1; start < text.size();) {
        qsizetype stop = text.indexOf('\n', start);
        if (stop < 0)
            stop = text.size();
        const QByteArray line = QByteArray::fromRawData(text.constData() + start, stop - start);
        start = stop + 1;
        const qsizetype blank = line.indexOf(' ');
        bool ok = false;
        const qint64 size = blank > 0 ? line.left(blank).toLongLong(&ok) : 0;
        if (!ok || size < -1 || ++count > mostFiles)
            return false;
        const QString name = QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(blank + 1)));
        if (name.isEmpty())
            return false;
        // Written in order, each name goes at the end; the program lists each file once, so a
        // name twice is damage, whichever size it would keep.
        if (!files.isEmpty() && files.lastKey() < name)
            files.insert(files.cend(), name, size);
        else if (files.contains(name))
            return false;
        else
            files.insert(name, size);
    }
    marker->token = token;
    marker->files = std::move(files);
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
