#pragma once

#include "records/XmlMapping.h"

#include <QByteArray>
#include <QString>

// A text kept in record files as the hexadecimal AES cipher text of its UTF-8
// bytes, in practice a password; a text stored in clear still reads.
class EncryptedString : public XmlMapping
{
public:
    EncryptedString();

    void setKey(const QByteArray &key);
    QByteArray key() const { return m_key; }
    void setValue(const QString &value);
    const QString &value() const { return m_plainText; }

    void map(XmlMappingStream &stream) override;
    void mapElement(XmlMappingStream &stream, const QString &tag, bool withType) override;

    // The key every new record takes. Stored passwords decipher only under the
    // key they were written with, so all installations share the shipped value.
    static QByteArray defaultKey();
    static void setDefaultKey(const QByteArray &key);

private:
    QString m_plainText;
    QByteArray m_key;
    bool m_encrypted = false;
};
