/*
 * Turns a translation catalogue into a version 1.1 translation source file. The text is built from
 * characters below 256, and a Latin-1 stream writes each as one byte, so UTF-8 text reaches the
 * file as its own bytes. TranslationCatalog::save picks the format and saveTs walks the message
 * map context by context, passing what it writes through the escaping functions. Those run in a
 * fixed order: markup first, then references for bytes that are not UTF-8. The output goes to a
 * save object that is committed at the end, after the stream was flushed and found without error.
 */
#include "translator/TsWriter.h"

#include "translator/TranslationCatalog.h"
#include "util/CheckedSaveFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <cstring>

QString numericEscape(int value)
{
    // The digits are lower-case hexadecimal without padding: 9 becomes a byte element with the
    // value x9, while 233 becomes a character reference to xe9.
    if (value <= 32)
        return QStringLiteral("<byte value=\"x%1\"/>").arg(value, 0, 16);
    return QStringLiteral("&#x%1;").arg(value, 0, 16);
}

QString protectXml(const QByteArray &bytes)
{
    QString result;
    result.reserve(bytes.size());
    for (const char byte : bytes) {
        // Plain char may be signed: without the cast, the byte 0xC3 would be negative and fall
        // into the control character branch below.
        const unsigned char c = static_cast<unsigned char>(byte);
        switch (c) {
        case '"':
            result += QLatin1String("&quot;");
            break;
        case '&':
            result += QLatin1String("&amp;");
            break;
        case '\'':
            result += QLatin1String("&apos;");
            break;
        case '<':
            result += QLatin1String("&lt;");
            break;
        case '>':
            result += QLatin1String("&gt;");
            break;
        default:
            if (c < 0x20 && c != '\n')
                result += numericEscape(c);
            else
                result += QChar(char16_t(c));
        }
    }
    return result;
}

QString protectXmlAttribute(const QString &text)
{
    QString result;
    bool dropped = false;
    // Works byte by byte: an e with acute accent arrives as 0xC3 and 0xA9, gives two characters,
    // and the Latin-1 stream writes the same two bytes again.
    for (const char byte : text.toUtf8()) {
        const unsigned char c = static_cast<unsigned char>(byte);
        if (c == '\t' || c == '\n' || c == '\r') {
            result += QStringLiteral("&#x%1;").arg(c, 0, 16);
        } else if (c < 0x20) {
            dropped = true;
        } else {
            // Control bytes were dealt with above, so protectXml cannot return a byte element
            // here, which an attribute value could not hold.
            result += protectXml(QByteArray(1, byte));
        }
    }
    if (dropped)
        qWarning("Control characters left out of the attribute value \"%s\"", qUtf8Printable(text));
    return result;
}

QString encodeTsText(const QByteArray &bytes, bool utf8)
{
    // Markup has to be escaped first. The other way round, the ampersands of the references added
    // below would be escaped as well.
    const QString protectedText = protectXml(bytes);
    if (utf8)
        return protectedText;
    QString result;
    result.reserve(protectedText.size());
    for (const QChar c : protectedText) {
        if (c.unicode() >= 0x7F)
            result += numericEscape(c.unicode());
        else
            result += c;
    }
    return result;
}

bool TranslationCatalog::save(const QString &fileName) const
{
    // The comparison minds case: a name ending in .XLF is written as a translation source file.
    if (fileName.endsWith(QLatin1String(".xlf")))
        return saveXliff(fileName);
    return saveTs(fileName);
}

bool TranslationCatalog::saveTs(const QString &fileName) const
{
    CheckedSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    // Every character written is below 256 and stands for one byte.
    out.setEncoding(QStringConverter::Latin1);

    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS><TS version=\"1.1\"";
    if (!m_languageCode.isEmpty() && m_languageCode != QLatin1String("C"))
        out << " language=\"" << protectXmlAttribute(m_languageCode) << '"';
    out << ">\n";
    // No element at all for Latin-1 or an empty name, which read back alike.
    if (!m_codecName.isEmpty() && m_codecName != "ISO-8859-1")
        out << "<defaultcodec>" << protectXml(m_codecName) << "</defaultcodec>\n";

    const QDir folder = QFileInfo(fileName).absoluteDir();
    QLocale::Language language = QLocale::AnyLanguage;
    QLocale::Territory territory = QLocale::AnyTerritory;
    languageAndCountry(m_languageCode, &language, &territory);

    // The outer loop has no step of its own. The inner loop moves the iterator on, at least once
    // because the first message matches its own context, and relies on the map keeping the
    // messages of a context side by side.
    auto it = m_messageMap.cbegin();
    while (it != m_messageMap.cend()) {
        const TranslationMessage &first = it.key();
        const QByteArray contextName(first.context() ? first.context() : "");
        bool contextUtf8 = first.utf8();
        QByteArray contextComment;
        // Sorts the messages of the context by the number stored with them instead of by the map's
        // key order. The numbers must differ within a context, as insert replaces an equal key.
        QMap<int, TranslationMessage> inOrder;
        for (; it != m_messageMap.cend() && compareTexts(it.key().context(), first.context()) == 0; ++it) {
            const TranslationMessage &message = it.key();
            // The context's comment is stored as a message with a special source text. It becomes
            // the comment element of the context and is kept out of the message list.
            if (std::strcmp(message.sourceText() ? message.sourceText() : "", kContextCommentSource) == 0) {
                if (message.type() != TranslationMessage::Obsolete) {
                    contextUtf8 = message.utf8();
                    contextComment = QByteArray(message.comment() ? message.comment() : "");
                }
            } else {
                inOrder.insert(it.value(), message);
            }
        }

        out << "<context";
        if (contextUtf8)
            out << " encoding=\"UTF-8\"";
        out << ">\n";
        out << "    <name>" << encodeTsText(contextName, contextUtf8) << "</name>\n";
        if (!contextComment.isEmpty())
            out << "    <comment>" << encodeTsText(contextComment, contextUtf8) << "</comment>\n";

        for (const TranslationMessage &message : std::as_const(inOrder)) {
            const QStringList translations = message.translations();
            const QString firstTranslation = translations.isEmpty() ? QString() : translations.first();
            // An obsolete message is kept for its old translation; with an empty first translation
            // there is nothing to keep.
            if (message.type() == TranslationMessage::Obsolete && firstTranslation.isEmpty())
                continue;
            out << "    <message";
            if (message.utf8())
                out << " encoding=\"UTF-8\"";
            if (message.isPlural())
                out << " numerus=\"yes\"";
            out << ">\n";
            if (!message.fileName().isEmpty() && message.lineNumber() >= 0) {
                // Locations are relative to the folder of the file being written: for
                // /p/ts/app.ts, /p/src/main.cpp becomes ../src/main.cpp.
                QString relative = folder.relativeFilePath(message.fileName());
                relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
                out << "        <location filename=\"" << protectXmlAttribute(relative) << "\" line=\""
                    << QString::number(message.lineNumber()) << "\"/>\n";
            }
            out << "        <source>" << encodeTsText(QByteArray(message.sourceText()), message.utf8())
                << "</source>\n";
            if (!message.oldSourceText().isEmpty())
                out << "        <oldsource>" << protectXml(message.oldSourceText().toUtf8()) << "</oldsource>\n";
            const QByteArray comment(message.comment());
            if (!comment.isEmpty())
                out << "        <comment>" << encodeTsText(comment, message.utf8()) << "</comment>\n";
            out << "        <translation";
            if (message.type() == TranslationMessage::Unfinished)
                out << " type=\"unfinished\"";
            else if (message.type() == TranslationMessage::Obsolete)
                out << " type=\"obsolete\"";
            out << ">";
            if (!message.isPlural()) {
                out << protectXml(firstTranslation.toUtf8()) << "</translation>\n";
            } else {
                out << "\n";
                const QStringList forms = normalizedTranslations(message, language, territory);
                // A plural message gets at least one form element. With no forms the loop runs
                // once and value returns an empty string.
                for (qsizetype i = 0; i < std::max<qsizetype>(1, forms.size()); ++i) {
                    out << "            <numerusform>" << protectXml(forms.value(i).toUtf8()) << "</numerusform>\n";
                }
                out << "        </translation>\n";
            }
            out << "    </message>\n";
        }
        out << "</context>\n";
    }
    out << "</TS>\n";

    // The stream buffers its text, so a write error may show up only after the flush; the status
    // has to be read after it.
    out.flush();
    if (out.status() != QTextStream::Ok) {
        file.cancelWriting();
        return false;
    }
    return file.commitOrCancel();
}
