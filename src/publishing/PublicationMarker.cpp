#include "publishing/PublicationMarker.h"

#include "util/CheckedSaveFile.h"
#include "util/FileSystemUtil.h"

#include <QList>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QtEndian>

#include <openssl/evp.h>

#include <algorithm>
#include <memory>

#include <zlib.h>

const char *const PublicationMarker::fileName = ".dalvorinthe_publication";
const char *const PublicationMarker::tokenSuffix = ".token";
const qint64 PublicationMarker::largestSize = qint64(64) << 20;
const int PublicationMarker::mostFiles = 1000000;
const int PublicationMarker::mostFormerSizes = 16;

namespace {

const QByteArray header = QByteArrayLiteral("publication_marker 1 ");
// The sealed form: this line, then the nonce, the sealed text of the plain form and the tag.
const QByteArray sealedHeader = QByteArrayLiteral("publication_marker 2\n");
const int nonceSize = 12;
const int tagSize = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

QByteArray seal(const QByteArray &plain, const QByteArray &key)
{
    if (key.size() != 32)
        return QByteArray();
    // A nonce of its own for every writing: the key stays the same from run to run.
    quint32 words[nonceSize / 4];
    QRandomGenerator::system()->fillRange(words);
    const QByteArray nonce(reinterpret_cast<const char *>(words), nonceSize);
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    QByteArray out = sealedHeader + nonce;
    const qsizetype start = out.size();
    out.resize(start + plain.size() + tagSize);
    auto *sealed = reinterpret_cast<unsigned char *>(out.data() + start);
    int length = 0;
    int last = 0;
    if (!context
        || EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr,
                              reinterpret_cast<const unsigned char *>(key.constData()),
                              reinterpret_cast<const unsigned char *>(nonce.constData()))
               != 1
        || EVP_EncryptUpdate(context.get(), nullptr, &length,
                             reinterpret_cast<const unsigned char *>(sealedHeader.constData()), int(sealedHeader.size()))
               != 1
        || EVP_EncryptUpdate(context.get(), sealed, &length, reinterpret_cast<const unsigned char *>(plain.constData()),
                             int(plain.size()))
               != 1
        || EVP_EncryptFinal_ex(context.get(), sealed + length, &last) != 1
        || length + last != plain.size()
        || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, tagSize, sealed + plain.size()) != 1)
        return QByteArray();
    return out;
}

// The plain form inside sealed bytes; false for bytes that the site's key does not open, whoever
// sealed them and whatever was changed or cut.
bool unseal(const QByteArray &bytes, const QByteArray &key, QByteArray *plain)
{
    plain->clear();
    if (key.size() != 32 || bytes.size() < sealedHeader.size() + nonceSize + tagSize)
        return false;
    const auto *nonce = reinterpret_cast<const unsigned char *>(bytes.constData() + sealedHeader.size());
    const auto *sealed = nonce + nonceSize;
    const int sealedSize = int(bytes.size() - sealedHeader.size() - nonceSize - tagSize);
    QByteArray tag = bytes.right(tagSize);
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    plain->resize(sealedSize);
    auto *out = reinterpret_cast<unsigned char *>(plain->data());
    int length = 0;
    int last = 0;
    const bool opened =
        context
        && EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr,
                              reinterpret_cast<const unsigned char *>(key.constData()), nonce)
               == 1
        && EVP_DecryptUpdate(context.get(), nullptr, &length,
                             reinterpret_cast<const unsigned char *>(sealedHeader.constData()), int(sealedHeader.size()))
               == 1
        && EVP_DecryptUpdate(context.get(), out, &length, sealed, sealedSize) == 1
        && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()) == 1
        && EVP_DecryptFinal_ex(context.get(), out + length, &last) == 1 && length + last == sealedSize;
    if (!opened) {
        plain->clear();
        return false;
    }
    return true;
}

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
QByteArray PublicationMarker::toBytes(const QString &siteKey) const
{
    QByteArray text = header + token.toUtf8() + '\n';
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        // A file on its way: its sizes before after the one it is sent with, each after a comma.
        // A marker without such lines reads as the markers of before.
        QByteArray sizes = QByteArray::number(it.value());
        const QList<qint64> formers = formerSizes.value(it.key()).mid(0, mostFormerSizes);
        for (const qint64 former : formers)
            sizes += ',' + QByteArray::number(former);
        text += sizes + ' ' + it.key().toUtf8().toPercentEncoding() + '\n';
    }
    return seal(qCompress(text), sealKey(siteKey));
}

QList<qint64> PublicationMarker::sizesOf(const QString &name) const
{
    QList<qint64> sizes;
    const auto sent = files.constFind(name);
    if (sent == files.cend())
        return sizes;
    sizes.append(*sent);
    for (const qint64 former : formerSizes.value(name)) {
        if (!sizes.contains(former))
            sizes.append(former);
    }
    return sizes;
}

QByteArray PublicationMarker::fileLine(const QString &name, qint64 size)
{
    return QByteArray::number(size) + ' ' + name.toUtf8().toPercentEncoding() + '\n';
}

bool PublicationMarker::readFileLine(const QByteArray &line, QString *name, qint64 *size)
{
    const qsizetype blank = line.indexOf(' ');
    bool ok = false;
    *size = blank > 0 ? line.left(blank).toLongLong(&ok) : 0;
    if (!ok || *size < -1)
        return false;
    *name = QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(blank + 1)));
    return !name->isEmpty();
}

// The site's key serves the blog's moderation too: the marker's own is drawn from it, never the same.
QByteArray PublicationMarker::sealKey(const QString &siteKey)
{
    if (siteKey.isEmpty())
        return QByteArray();
    return QMessageAuthenticationCode::hash(QByteArrayLiteral("publication marker"), siteKey.toUtf8(),
                                            QCryptographicHash::Sha256);
}

bool PublicationMarker::fromBytes(const QByteArray &bytes, const QString &siteKey, PublicationMarker *marker)
{
    return fromBytes(bytes, QList<QByteArray>{sealKey(siteKey)}, marker);
}

bool PublicationMarker::fromBytes(const QByteArray &bytes, const QList<QByteArray> &sealKeys, PublicationMarker *marker)
{
    return read(bytes, sealKeys, true, marker) == Opened;
}

PublicationMarker::ReadState PublicationMarker::read(const QByteArray &bytes, const QList<QByteArray> &sealKeys,
                                                     bool plainAllowed, PublicationMarker *marker)
{
    marker->token.clear();
    marker->files.clear();
    marker->formerSizes.clear();
    if (bytes.size() > largestSize)
        return Damaged;
    QByteArray compressed;
    bool plain = false;
    if (bytes.startsWith(sealedHeader)) {
        const bool opened = std::any_of(sealKeys.cbegin(), sealKeys.cend(),
                                        [&](const QByteArray &key) { return unseal(bytes, key, &compressed); });
        if (!opened)
            return Sealed;
    } else {
        // Written by older runs, and still on servers.
        compressed = bytes;
        plain = true;
    }
    QByteArray text;
    if (!uncompressAtMost(compressed, largestSize, &text))
        return Damaged;
    const qsizetype end = text.indexOf('\n');
    if (!text.startsWith(header) || end < 0)
        return Damaged;
    const QString token = QString::fromUtf8(text.mid(header.size(), end - header.size()));
    if (token.isEmpty() || token.contains(QLatin1Char(' ')))
        return Damaged;
    // Anyone may write this form: once a target was sealed, it speaks for nothing there.
    if (plain && !plainAllowed)
        return Plain;
    QMap<QString, qint64> files;
    QMap<QString, QList<qint64>> formerSizes;
    int count = 0;
    for (qsizetype start = end + 1; start < text.size();) {
        qsizetype stop = text.indexOf('\n', start);
        if (stop < 0)
            stop = text.size();
        QByteArray line = QByteArray::fromRawData(text.constData() + start, stop - start);
        start = stop + 1;
        // A file on its way: "sent,former,… name".
        QList<qint64> formers;
        const qsizetype blank = line.indexOf(' ');
        const qsizetype comma = line.indexOf(',');
        if (comma >= 0 && (blank < 0 || comma < blank)) {
            const QList<QByteArray> sizes = line.left(blank < 0 ? line.size() : blank).split(',');
            for (qsizetype i = 1; i < sizes.size(); ++i) {
                bool ok = false;
                const qint64 former = sizes.at(i).toLongLong(&ok);
                if (!ok || former < -1 || formers.size() >= mostFormerSizes)
                    return Damaged;
                formers.append(former);
            }
            line = sizes.first() + (blank < 0 ? QByteArray() : line.mid(blank));
        }
        QString name;
        qint64 size = -1;
        if (!readFileLine(line, &name, &size) || ++count > mostFiles)
            return Damaged;
        if (!formers.isEmpty())
            formerSizes.insert(name, formers);
        // Written in order, each name goes at the end; the program lists each file once, so a
        // name twice is damage, whichever size it would keep.
        if (!files.isEmpty() && files.lastKey() < name)
            files.insert(files.cend(), name, size);
        else if (files.contains(name))
            return Damaged;
        else
            files.insert(name, size);
    }
    marker->token = token;
    marker->files = std::move(files);
    marker->formerSizes = std::move(formerSizes);
    return Opened;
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
    return readTokenFile(recordPath).token;
}

QByteArray PublicationMarker::readSealKey(const QString &recordPath)
{
    return readTokenFile(recordPath).sealKey;
}

bool PublicationMarker::writeToken(const QString &recordPath, const QString &token, const QByteArray &sealKey)
{
    TokenFile file = readTokenFile(recordPath);
    file.token = token;
    file.sealKey = sealKey;
    return writeTokenFile(recordPath, file);
}

namespace {

const QByteArray sentLine = QByteArrayLiteral("sent ");

} // namespace

// Token files of older runs hold the token alone, or the token and the key.
PublicationMarker::TokenFile PublicationMarker::readTokenFile(const QString &recordPath)
{
    TokenFile file;
    const QByteArray bytes = FileSystemUtil::readFile(tokenPath(recordPath));
    const QList<QByteArray> lines = bytes.split('\n');
    file.token = QString::fromUtf8(lines.value(0)).trimmed();
    const QByteArray key = QByteArray::fromHex(lines.value(1).trimmed());
    if (key.size() == 32)
        file.sealKey = key;
    if (!lines.value(2).startsWith(sentLine))
        return file;
    // The marker last sent, then the earlier ones the target may still hold.
    const QStringList tokens =
        QString::fromUtf8(lines.at(2).mid(sentLine.size())).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    file.sentToken = tokens.value(0).trimmed();
    for (qsizetype i = 1; i < tokens.size(); ++i)
        file.keepEarlier(tokens.at(i).trimmed());
    // The marker's lines, read by the marker's rules: a line they refuse, or a name outside the
    // site, leaves no size believed.
    for (qsizetype i = 3; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        if (line.isEmpty() && i == lines.size() - 1)
            break;
        QString name;
        qint64 size = -1;
        if (!readFileLine(line, &name, &size) || !isPlainName(name)) {
            file.sent.clear();
            break;
        }
        if (size >= 0)
            file.sent.insert(name, size);
    }
    return file;
}

bool PublicationMarker::writeTokenFile(const QString &recordPath, const TokenFile &file)
{
    QByteArray bytes = file.token.toUtf8() + '\n' + file.sealKey.toHex() + '\n';
    if (!file.sentToken.isEmpty() || !file.earlierTokens.isEmpty()) {
        bytes += sentLine + file.sentToken.toUtf8();
        for (const QString &earlier : file.earlierTokens)
            bytes += ' ' + earlier.toUtf8();
        bytes += '\n';
        for (auto it = file.sent.cbegin(); it != file.sent.cend(); ++it) {
            if (it.value() >= 0)
                bytes += fileLine(it.key(), it.value());
        }
    }
    return CheckedSaveFile::saveBytesBeside(tokenPath(recordPath), bytes, true);
}

void PublicationMarker::TokenFile::keepEarlier(const QString &markerToken)
{
    // A token is a run of hexadecimal digits; anything else was never one of this machine's.
    if (markerToken.isEmpty() || earlierTokens.contains(markerToken)
        || markerToken.contains(QLatin1Char(' ')) || markerToken.size() > 64)
        return;
    earlierTokens.append(markerToken);
    // Runs cut short one after another: the oldest markers were replaced long since.
    const int most = 16;
    while (earlierTokens.size() > most)
        earlierTokens.removeFirst();
}

QString PublicationMarker::readableName(const QString &name)
{
    QString shown = name;
    for (QChar &c : shown) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QChar(0xfffd);
    }
    return shown;
}

bool PublicationMarker::isPlainName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.endsWith(QLatin1Char('/')))
        return false;
    // Any other character is a file name's, a backslash and a line break among them: the name
    // goes percent-encoded, and the target's own listing tells where it lies.
    if (name.contains(QChar(0)))
        return false;
    for (qsizetype start = 0;;) {
        const qsizetype slash = name.indexOf(QLatin1Char('/'), start);
        const qsizetype end = slash < 0 ? name.size() : slash;
        const QStringView step = QStringView(name).mid(start, end - start);
        if (step.isEmpty() || step == u"." || step == u"..")
            return false;
        if (slash < 0)
            return true;
        start = slash + 1;
    }
}
