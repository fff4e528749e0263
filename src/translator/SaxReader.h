#pragma once

#include <QList>
#include <QString>

class QIODevice;

struct SaxAttribute
{
    QString namespaceUri;
    QString localName;
    QString qualifiedName;
    QString value;
};
// In document order.
using SaxAttributes = QList<SaxAttribute>;

// Receives the parts of a document as SaxReader walks it. Returning false from any
// callback stops the walk and reports it through fatalError.
class SaxHandler
{
public:
    virtual ~SaxHandler();

    virtual bool startElement(const QString &namespaceUri, const QString &localName, const QString &qualifiedName,
                              const SaxAttributes &attributes);
    virtual bool endElement(const QString &namespaceUri, const QString &localName, const QString &qualifiedName);
    // Adjacent text, character references and CDATA sections arrive as one piece.
    virtual bool characters(const QString &text);
    virtual bool endDocument();
    // The first error that makes the document unreadable; the walk stops after it.
    virtual void fatalError(qint64 line, qint64 column, const QString &message);
};

// Walks an XML document in order, calling a handler: a small event interface over
// QXmlStreamReader. Character references to the control characters that XML 1.0 refuses
// (which other tools write into translation files), and those characters written as they are
// (as our own writers once did), are read as those characters.
class SaxReader
{
public:
    // Off: names are reported as written (prefix included) and namespace declarations are
    // ordinary attributes. On by default.
    void setNamespaceProcessing(bool on) { m_namespaceProcessing = on; }
    // On: text made only of white space is not reported. Off by default.
    void setDropWhitespaceText(bool on) { m_dropWhitespaceText = on; }

    // True when the whole document was read and no callback asked to stop.
    bool parse(QIODevice *device, SaxHandler *handler) const;
    bool parse(const QByteArray &document, SaxHandler *handler) const;

private:
    bool m_namespaceProcessing = true;
    bool m_dropWhitespaceText = false;
};
