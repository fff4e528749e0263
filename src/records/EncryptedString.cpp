/*
 * Maps a text to an XML element whose "val" attribute holds its AES cipher text in hex. The key is
 * copied from a process-wide default on construction and can be replaced per object, which must
 * happen before map() runs. A mutex guards the default.
 */
#include "records/EncryptedString.h"

#include "records/AesCipher.h"
#include "records/XmlMappingStream.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex &defaultKeyMutex()
{
    static QMutex mutex;
    return mutex;
}

QByteArray &defaultKeyStorage()
{
    // The shipped value: the Latin-1 bytes of the text, 0xA7 standing for the section sign.
    static QByteArray key("\xA7Qm R\xA7vXHBNe81Ju", 16);
    return key;
}

} // namespace

// Returns a copy taken under the lock, so a later setDefaultKey leaves objects that already exist
// with their former key.
QByteArray EncryptedString::defaultKey()
{
    QMutexLocker locker(&defaultKeyMutex());
    return defaultKeyStorage();
}

void EncryptedString::setDefaultKey(const QByteArray &key)
{
    QMutexLocker locker(&defaultKeyMutex());
    defaultKeyStorage() = key;
}

EncryptedString::EncryptedString()
{
    setKey(defaultKey());
}

void EncryptedString::setKey(const QByteArray &key)
{
    m_encrypted = true;
    m_key = key;
}

void EncryptedString::setValue(const QString &value)
{
    m_plainText = value;
}

void EncryptedString::mapElement(XmlMappingStream &stream, const QString &tag, bool)
{
    if (stream.isReading()) {
        map(stream);
        return;
    }
    stream.writeIndented(QLatin1Char('<') + tag);
    stream.write(QStringLiteral(" encrypted=\"true\" "));
    map(stream);
    stream.writeLine(QStringLiteral("/>"));
}

void EncryptedString::map(XmlMappingStream &stream)
{
    AesCipher cipher(m_key);
    if (stream.isWriting()) {
        const QString hex = AesCipher::bytesToHex(cipher.encryptString(m_plainText));
        stream.write(QLatin1String(" val=\"") + hex + QLatin1Char('"'));
        return;
    }
    const XmlReadElement &element = stream.current();
    // Anything but "true", a missing attribute included, means that "val" holds the text itself
    // and must not be deciphered.
    m_encrypted = element.attribute(QStringLiteral("encrypted")) == QLatin1String("true");
    const QString raw = element.attribute(QStringLiteral("val"));
    m_plainText = m_encrypted ? cipher.decryptToString(AesCipher::hexToBytes(raw)) : raw;
}
