/*
 * Writes a catalogue as one XLIFF 1.1 file: saveXliff() copies the messages out, sorts them and
 * opens or closes file and group elements as the file name or context changes, and the helpers
 * turn a message into one unit or a group of them. Text travels as a QString whose characters
 * stand for output bytes, so UTF-8 passes through a Latin-1 stream unaltered. The counters for
 * messages, forms and placeholders are shared by these functions, so the order of the calls
 * decides the ids.
 */
#include "translator/XliffWriter.h"

#include "translator/TranslationCatalog.h"
#include "util/CheckedSaveFile.h"

#include <QTextStream>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Ids stay unique across every file written in one run, so nothing resets these.
int xliffMessageCounter = 1;
// The number in the last unit written. Message numbers start at 1, so -1 matches none and the
// first plural message starts its forms at 0.
int xliffLastMessageId = -1;
int xliffFormCounter = 0;
int xliffPlaceholderCounter = 0;

struct ControlCharacter
{
    int code;
    char letter;
    const char *name;
};

constexpr ControlCharacter kControlCharacterTable[] = {
    { 7, 'a', "bel" }, { 8, 'b', "bs" }, { 9, 't', "tab" }, { 10, 'n', "lf" },
    { 11, 'v', "vt" }, { 12, 'f', "ff" }, { 13, 'r', "cr" },
};

// Turns a null text into an empty array, so callers can test isEmpty() and need no null check.
QByteArray bytesOf(const char *text)
{
    return QByteArray(text ? text : "");
}

QString indent(int width)
{
    return QString(width, QLatin1Char(' '));
}

// Picks the datatype from what follows the last dot, with case taken into account. Without a dot
// lastIndexOf() gives -1, mid(0) returns the whole name, and a name such as README is plaintext
// because it is longer than three characters.
QString datatypeOf(const QString &fileName)
{
    const QByteArray name = fileName.toLatin1();
    const qsizetype dot = name.lastIndexOf('.');
    const QByteArray extension = name.mid(dot + 1);
    if (extension.size() > 3)
        return QStringLiteral("plaintext");
    if (extension == "ui")
        return QStringLiteral("x-trolltech-designer-ui");
    if (extension == "c" || extension == "h" || extension == "cc" || extension == "ch" || extension == "hh")
        return QStringLiteral("c");
    if (extension == "cpp" || extension == "c++" || extension == "cxx" || extension == "hpp" || extension == "h++"
        || extension == "hxx")
        return QStringLiteral("cpp");
    return QStringLiteral("plaintext");
}

void writeLocation(QTextStream &out, const TranslationMessage &message, int indentation)
{
    if (message.lineNumber() == -1)
        return;
    out << indent(indentation)
        << "<context-group name=\"po-reference\" purpose=\"location\"><context context-type=\"linenumber\">"
        << QString::number(message.lineNumber()) << "</context></context-group>\n";
}

void writeNote(QTextStream &out, const TranslationMessage &message, int indentation)
{
    const QByteArray comment = bytesOf(message.comment());
    if (comment.isEmpty())
        return;
    out << indent(indentation) << "<note>" << encodeXliffText(comment, message.utf8()) << "</note>\n";
}

// Writes one unit. For a plural message it is called once per form with the same number, and that
// repeated number keeps the form index running: message 5 with two forms gives msg5[0] and
// msg5[1]. The form argument counts for plural messages only; otherwise the first translation is
// the target, or an empty one when there is none.
void writeTransUnit(QTextStream &out, const TranslationMessage &message, int number, int indentation,
                    const QString &form)
{
    out << indent(indentation) << "<trans-unit id=\"msg";
    QString target;
    if (message.isPlural()) {
        if (number != xliffLastMessageId)
            xliffFormCounter = 0;
        out << QStringLiteral("%1[%2]").arg(number).arg(xliffFormCounter);
        // Raised here, so the first form is recognised further down by a counter of 1.
        ++xliffFormCounter;
        target = form;
    } else {
        out << QString::number(number);
        xliffFormCounter = 0;
        const QStringList translations = message.translations();
        target = translations.isEmpty() ? QString() : translations.first();
    }
    xliffLastMessageId = number;
    out << '"';

    QString state;
    if (message.type() == TranslationMessage::Obsolete)
        out << " translate=\"no\"";
    else if (message.type() == TranslationMessage::Finished)
        state = QStringLiteral(" state=\"final\"");
    else
        state = QStringLiteral(" state=\"new\"");
    out << ">\n";

    const QString inner = indent(indentation + 2);
    out << inner << "<source xml:space=\"preserve\">"
        << encodeXliffText(bytesOf(message.sourceText()), message.utf8()) << "</source>\n";
    // Translations are Unicode whatever the message's flag.
    out << inner << "<target xml:space=\"preserve\"" << state << ">" << encodeXliffText(target.toUtf8(), true)
        << "</target>\n";
    // The source the translation was made for, once per message.
    if (!message.oldSourceText().isEmpty() && (!message.isPlural() || xliffFormCounter == 1))
        out << inner << "<alt-trans><source xml:space=\"preserve\">"
            << encodeXliffText(message.oldSourceText().toUtf8(), true) << "</source></alt-trans>\n";
    // The forms of a plural message share one location and one note, which writeXliffMessage() has
    // already put into the enclosing group.
    if (!message.isPlural()) {
        writeLocation(out, message, indentation + 2);
        writeNote(out, message, indentation + 2);
    }
    out << indent(indentation) << "</trans-unit>\n";
}

void writeXliffMessage(QTextStream &out, const TranslationMessage &message, int indentation,
                       const QString &languageCode)
{
    if (!message.isPlural()) {
        writeTransUnit(out, message, xliffMessageCounter, indentation, QString());
    } else {
        out << indent(indentation) << "<group restype=\"x-gettext-plurals\">\n";
        writeLocation(out, message, indentation + 2);
        writeNote(out, message, indentation + 2);
        QLocale::Language language = QLocale::AnyLanguage;
        QLocale::Territory territory = QLocale::AnyTerritory;
        TranslationCatalog::languageAndCountry(languageCode, &language, &territory);
        QStringList forms = TranslationCatalog::normalizedTranslations(message, language, territory);
        // A language without plural rules still gets one form.
        if (forms.isEmpty())
            forms.append(QString());
        for (const QString &form : std::as_const(forms))
            writeTransUnit(out, message, xliffMessageCounter, indentation + 2, form);
        out << indent(indentation) << "</group>\n";
    }
    // Raised after the last form, not per form: writeTransUnit() takes a changed number as the
    // start of a new message.
    ++xliffMessageCounter;
}

} // namespace

// Code 9 becomes a ph element with ctype x-ch-tab holding a backslash and t; code 27 is not in the
// table and becomes the hexadecimal reference 1b. A placeholder takes a new number, so encoding
// the same text twice gives different ids.
QString xliffControlEscape(int code)
{
    for (const ControlCharacter &control : kControlCharacterTable) {
        if (control.code == code) {
            ++xliffPlaceholderCounter;
            return QStringLiteral("<ph id=\"ph%1\" ctype=\"x-ch-%2\">\\%3</ph>")
                .arg(xliffPlaceholderCounter)
                .arg(QLatin1String(control.name))
                .arg(QLatin1Char(control.letter));
        }
    }
    return QStringLiteral("&#x%1;").arg(code, 0, 16);
}

// Works on bytes, not on decoded characters. The two UTF-8 bytes C3 A9 become the characters
// U+00C3 and U+00A9, which the Latin-1 stream in saveXliff() writes as the same two bytes.
QString protectXliff(const QByteArray &bytes)
{
    QString result;
    result.reserve(bytes.size());
    for (const char byte : bytes) {
        // Where char is signed, bytes from 0x80 up would be negative and pass the test for control
        // codes below.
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
            if (c < 0x20)
                result += xliffControlEscape(c);
            else
                result += QChar(char16_t(c));
        }
    }
    return result;
}

QString encodeXliffText(const QByteArray &bytes, bool utf8)
{
    const QString protectedText = protectXliff(bytes);
    if (utf8)
        return protectedText;
    // The references are added after protectXliff(), otherwise their ampersands would be escaped
    // too. Byte E9 becomes the reference e9; codes this high are not in the table, so no
    // placeholder arises here.
    QString result;
    result.reserve(protectedText.size());
    for (const QChar c : protectedText) {
        if (c.unicode() >= 0x7F)
            result += xliffControlEscape(c.unicode());
        else
            result += c;
    }
    return result;
}

// Goes byte by byte so that codes below 0x20 are dealt with here and do not reach
// xliffControlEscape(), which could answer with an element. Splitting a UTF-8 sequence does no
// harm, as its bytes are encoded independently and joined again in order.
QString encodeXliffAttribute(const QByteArray &bytes, bool utf8)
{
    QString result;
    bool dropped = false;
    for (const char byte : bytes) {
        const unsigned char c = static_cast<unsigned char>(byte);
        if (c == '\t' || c == '\n' || c == '\r')
            result += QStringLiteral("&#x%1;").arg(c, 0, 16);
        else if (c < 0x20)
            dropped = true;
        else
            result += encodeXliffText(QByteArray(1, byte), utf8);
    }
    if (dropped)
        qWarning("Control characters left out of the attribute value \"%s\"", bytes.constData());
    return result;
}

bool TranslationCatalog::saveXliff(const QString &fileName) const
{
    CheckedSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;

    // Sorted by file, context and line as text; walking the catalogue backwards and sorting
    // stably puts messages with equal keys in the reverse of catalogue order.
    std::vector<std::pair<QString, TranslationMessage>> sorted;
    sorted.reserve(size_t(m_messageMap.size()));
    for (auto it = m_messageMap.cend(); it != m_messageMap.cbegin();) {
        --it;
        TranslationMessage message = it.key();
        const QString key = message.fileName() + QString::fromLatin1(bytesOf(message.context()))
                            + QString::number(message.lineNumber());
        // Texts in a codec other than Latin-1 would turn into Latin-1 look-alikes; they are
        // decoded and written as UTF-8 instead.
        if (!message.utf8() && m_codec) {
            message.setContext(toUnicode(message.context() ? message.context() : "", false).toUtf8());
            message.setSourceText(toUnicode(message.sourceText() ? message.sourceText() : "", false).toUtf8());
            message.setComment(toUnicode(message.comment() ? message.comment() : "", false).toUtf8());
            // Must go with the texts: without the flag, encodeXliffText() would turn their UTF-8
            // bytes into references one by one.
            message.setUtf8(true);
        }
        sorted.emplace_back(key, message);
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });

    // A UTF-8 stream would encode the bytes a second time, for example C3 as C3 83.
    QTextStream out(&file);
    // Every character written is below 256 and stands for one byte.
    out.setEncoding(QStringConverter::Latin1);
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    out << "<xliff version=\"1.1\" xmlns=\"urn:oasis:names:tc:xliff:document:1.1\">\n";
    int indentation = 2;

    QString lastFile;
    QByteArray lastContext;
    bool fileOpen = false;
    bool groupOpen = false;
    for (const auto &entry : sorted) {
        const TranslationMessage &message = entry.second;
        const QByteArray context = bytesOf(message.context());
        // The open flags matter for the first message: an empty file name equals the initial
        // lastFile, and without the flag no file element would be opened for it.
        const bool fileChanges = !fileOpen || message.fileName() != lastFile;
        const bool contextChanges = !groupOpen || context != lastContext;
        if ((fileChanges || contextChanges) && groupOpen) {
            out << indent(indentation) << "</group>\n";
            indentation -= 2;
            groupOpen = false;
        }
        if (fileChanges) {
            if (fileOpen) {
                out << indent(indentation) << "</body></file>\n";
                indentation -= 2;
            }
            lastFile = message.fileName();
            out << indent(indentation) << "<file original=\"" << encodeXliffAttribute(lastFile.toUtf8(), true)
                << "\" datatype=\"" << datatypeOf(lastFile) << "\" source-language=\"en\" target-language=\""
                << encodeXliffAttribute(m_languageCode.toUtf8(), true) << "\"><body>\n";
            indentation += 2;
            fileOpen = true;
        }
        // A new file needs a new group even when the context stays the same, since the old group
        // was closed with the old file.
        if (fileChanges || contextChanges) {
            lastContext = context;
            out << indent(indentation) << "<group restype=\"x-gettext-domain\" resname=\""
                << encodeXliffAttribute(context, message.utf8()) << "\">\n";
            indentation += 2;
            groupOpen = true;
        }
        writeXliffMessage(out, message, indentation, m_languageCode);
    }
    if (groupOpen) {
        indentation -= 2;
        out << indent(indentation) << "</group>\n";
    }
    if (fileOpen) {
        indentation -= 2;
        out << indent(indentation) << "</body></file>\n";
    }
    out << "</xliff>\n";

    // Pushes the buffered text to the file first, so that a write error shows in the status before
    // the commit.
    out.flush();
    if (out.status() != QTextStream::Ok) {
        file.cancelWriting();
        return false;
    }
    return file.commitOrCancel();
}
