/*
 * Reads a translation file element by element and fills a catalogue from it. Opening tags reset
 * state and take the attributes, characters() gathers text in one accumulator, and closing tags
 * move that text to the field it belongs to; the closing message tag builds the message and
 * inserts it. load() picks the handler by file name and, once parsing is over, makes the messages'
 * file names absolute against the folder of the translation file.
 */
#include "translator/TsHandler.h"

#include "translator/TranslationCatalog.h"
#include "translator/XliffHandler.h"
#include "widgets/ModalRunner.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVersionNumber>

#include <cstdio>

namespace {

QString attributeValue(const SaxAttributes &attributes, QLatin1String name)
{
    for (const SaxAttribute &attribute : attributes) {
        if (attribute.qualifiedName == name)
            return attribute.value;
    }
    return QString();
}

} // namespace

// The first of the two attributes to appear decides, so utf8="false" before encoding="UTF-8" gives
// false.
bool hasUtf8Attribute(const SaxAttributes &attributes)
{
    for (const SaxAttribute &attribute : attributes) {
        if (attribute.qualifiedName == QLatin1String("utf8"))
            return attribute.value == QLatin1String("true");
        if (attribute.qualifiedName == QLatin1String("encoding"))
            return attribute.value == QLatin1String("UTF-8");
    }
    return false;
}

TsHandler::TsHandler(TranslationCatalog *catalog) : catalog(catalog)
{
}

TsHandler::~TsHandler() = default;

QByteArray TsHandler::encoded(const QString &text, bool utf8) const
{
    return utf8 ? text.toUtf8() : text.toLatin1();
}

bool TsHandler::startElement(const QString &, const QString &, const QString &qualifiedName,
                             const SaxAttributes &attributes)
{
    if (qualifiedName == QLatin1String("byte")) {
        for (const SaxAttribute &attribute : attributes) {
            if (attribute.qualifiedName != QLatin1String("value"))
                continue;
            const QString value = attribute.value;
            // "x41" is read as hexadecimal and "65" as decimal, both giving "A". A value that is
            // not a number reads as 0 and is dropped like a NUL, which would end the text early
            // once it is bytes.
            const uint code = value.startsWith(QLatin1Char('x')) ? value.mid(1).toUInt(nullptr, 16) : value.toUInt();
            if (code != 0)
                accumulator += QChar(char16_t(code & 0xFFFF));
        }
        // The byte joins the text around it.
        return true;
    }
    if (qualifiedName == QLatin1String("TS")) {
        language = attributeValue(attributes, QLatin1String("language"));
        // Version "2.1" makes the whole file UTF-8, whereas with "1.1" or no version each context
        // and message states it for itself.
        allUtf8 = QVersionNumber::fromString(attributeValue(attributes, QLatin1String("version"))).majorVersion()
                  == 2;
    } else if (qualifiedName == QLatin1String("context")) {
        contextName.clear();
        source.clear();
        comment.clear();
        translations.clear();
        contextUtf8 = allUtf8 || hasUtf8Attribute(attributes);
    } else if (qualifiedName == QLatin1String("message")) {
        inMessage = true;
        // A translation element without a type attribute leaves this value, so its message counts
        // as finished.
        messageType = TranslationMessage::Finished;
        source.clear();
        comment.clear();
        oldSource.clear();
        translations.clear();
        // A message without a location element has none.
        fileName.clear();
        lineNumber = -1;
        messageUtf8 = allUtf8 || hasUtf8Attribute(attributes);
        plural = attributeValue(attributes, QLatin1String("numerus")) == QLatin1String("yes");
    } else if (qualifiedName == QLatin1String("location")) {
        if (inMessage) {
            bool ok = false;
            const int line = attributeValue(attributes, QLatin1String("line")).toInt(&ok);
            // A missing or unreadable line number gives -1, the value for no location.
            lineNumber = ok ? line : -1;
            fileName = attributeValue(attributes, QLatin1String("filename"));
        }
    } else if (qualifiedName == QLatin1String("translation")) {
        for (const SaxAttribute &attribute : attributes) {
            if (attribute.qualifiedName != QLatin1String("type"))
                continue;
            if (attribute.value == QLatin1String("unfinished"))
                messageType = TranslationMessage::Unfinished;
            // Newer files mark a message whose source is gone as vanished.
            else if (attribute.value == QLatin1String("obsolete") || attribute.value == QLatin1String("vanished"))
                messageType = TranslationMessage::Obsolete;
            else
                messageType = TranslationMessage::Finished;
        }
    }
    // Text starts afresh with each element except byte, which returned above, so line breaks and
    // indentation before a tag do not get into its text.
    accumulator.clear();
    return true;
}

bool TsHandler::characters(const QString &text)
{
    QString kept = text;
    kept.remove(QLatin1Char('\r'));
    accumulator += kept;
    return true;
}

bool TsHandler::endElement(const QString &, const QString &, const QString &qualifiedName)
{
    if (qualifiedName == QLatin1String("codec") || qualifiedName == QLatin1String("defaultcodec")) {
        catalog->setCodec(accumulator.toLatin1().constData());
    } else if (qualifiedName == QLatin1String("name")) {
        contextName = accumulator;
    } else if (qualifiedName == QLatin1String("source")) {
        source = accumulator;
    } else if (qualifiedName == QLatin1String("oldsource")) {
        oldSource = accumulator;
    } else if (qualifiedName == QLatin1String("comment")) {
        if (inMessage) {
            comment = accumulator;
        } else {
            // A comment outside a message is the context's: it is kept as an entry of its own,
            // under a marker source text and with no translations. It uses the context name read
            // so far, so the name has to come before the comment in the file.
            catalog->insert(TranslationMessage(encoded(contextName, contextUtf8).constData(), kContextCommentSource,
                                               encoded(accumulator, contextUtf8).constData(), QString(), 0,
                                               QStringList(), contextUtf8, TranslationMessage::Unfinished, false));
        }
    } else if (qualifiedName == QLatin1String("numerusform")) {
        translations.append(accumulator);
        plural = true;
    } else if (qualifiedName == QLatin1String("translation")) {
        // With plural forms the list is already filled, and the accumulator still holds the last
        // form, which would be added twice. Otherwise the message gets exactly one translation,
        // possibly empty.
        if (translations.isEmpty())
            translations.append(accumulator);
    } else if (qualifiedName == QLatin1String("message")) {
        TranslationMessage message(encoded(contextName, messageUtf8).constData(),
                                   encoded(source, messageUtf8).constData(), encoded(comment, messageUtf8).constData(),
                                   fileName, lineNumber, translations, messageUtf8, messageType, plural);
        message.setOldSourceText(oldSource);
        catalog->insert(message);
        inMessage = false;
    }
    return true;
}

bool TsHandler::endDocument()
{
    catalog->setLanguage(language);
    return true;
}

void TsHandler::fatalError(qint64 line, qint64 column, const QString &message)
{
    if (++fatalErrors > 1)
        return;
    reportTranslationParseError(line, column, message);
}

void reportTranslationParseError(qint64 line, qint64 column, const QString &message)
{
    // A dialog needs a widget application; console tools, and programs with no application object,
    // get the text on standard error.
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        // The message goes in last, so a percent sign and digit inside it are not taken for a
        // placeholder.
        const QString text = QCoreApplication::translate("TsHandler", "Parse error at line %1, column %2 (%3).")
                                 .arg(line)
                                 .arg(column)
                                 .arg(message);
        ModalRunner::message(QMessageBox::Information, nullptr, QStringLiteral("Translator"), text, QMessageBox::Ok);
    } else {
        const QString text = QStringLiteral("Parse error at line %1, column %2 (%3).").arg(line).arg(column).arg(message);
        std::fprintf(stderr, "XML error: %s\n", text.toLocal8Bit().constData());
    }
}

// Messages are added to those already in the catalogue, so a caller who wants a fresh one has to
// call clear() first. What TsHandler inserted before a parse error stays, and its file names are
// made absolute as well.
bool TranslationCatalog::load(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    SaxReader reader;
    bool ok = false;
    // The test is case-sensitive: any other name, ".XLF" included, goes to TsHandler.
    if (fileName.endsWith(QLatin1String(".xlf"))) {
        XliffHandler handler(this);
        ok = reader.parse(&file, &handler);
    } else {
        reader.setNamespaceProcessing(false);
        TsHandler handler(this);
        ok = reader.parse(&file, &handler);
    }
    makeFileNamesAbsolute(QFileInfo(fileName).absoluteDir());
    return ok;
}
