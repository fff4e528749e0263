#include "translator/PhraseBook.h"

#include "translator/TsHandler.h"
#include "util/CheckedSaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

Phrase::Phrase(const QString &source, const QString &target, const QString &definition, int shortcut)
    : shortcut(shortcut)
    , source(source)
    , target(target)
    , definition(definition)
{
}

bool Phrase::operator==(const Phrase &other) const
{
    return source == other.source && target == other.target && definition == other.definition;
}

QString protectPhrase(const QString &text)
{
    QString result = text;
    result.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    result.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    result.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    result.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    result.replace(QLatin1Char('\''), QLatin1String("&apos;"));
    // Control characters XML cannot hold, and carriage returns that its parsers would turn
    // into line feeds, go as byte elements, as in translation files.
    for (qsizetype i = result.size() - 1; i >= 0; --i) {
        const char16_t c = result.at(i).unicode();
        if (c < 0x20 && c != u'\t' && c != u'\n')
            result.replace(i, 1, QStringLiteral("<byte value=\"x%1\"/>").arg(int(c), 0, 16));
    }
    return result;
}

bool PhraseBook::save(const QString &fileName) const
{
    // Written whole or not at all, so a failed write never leaves a cut book behind.
    CheckedSaveFile file(fileName);
    // A writable file in a folder we cannot create files in is still written, in place.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf8);
    out << "<!DOCTYPE QPH><QPH>\n";
    for (const Phrase &phrase : phrases) {
        out << "<phrase>\n";
        out << "    <source>" << protectPhrase(phrase.source) << "</source>\n";
        out << "    <target>" << protectPhrase(phrase.target) << "</target>\n";
        if (!phrase.definition.isEmpty())
            out << "    <definition>" << protectPhrase(phrase.definition) << "</definition>\n";
        out << "</phrase>\n";
    }
    out << "</QPH>\n";
    out.flush();
    if (out.status() != QTextStream::Ok)
        return false;
    return file.commitOrCancel();
}

bool PhraseBook::load(const QString &fileName)
{
    this->fileName = fileName;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    SaxReader reader;
    reader.setNamespaceProcessing(false);
    reader.setDropWhitespaceText(true);
    // A book that cannot be read is left as it was: the phrases read before the error go, the
    // ones it held stay. The handler has reported the line.
    const qsizetype held = phrases.size();
    QphHandler handler(this);
    const bool ok = reader.parse(&file, &handler);
    if (!ok)
        phrases.resize(held);
    return ok;
}

QString PhraseBook::friendlyName() const
{
    return QFileInfo(fileName).fileName();
}

QphHandler::QphHandler(PhraseBook *book)
    : phraseBook(book)
{
}

QphHandler::~QphHandler() = default;

bool QphHandler::startElement(const QString &, const QString &, const QString &qualifiedName,
                              const SaxAttributes &attributes)
{
    if (qualifiedName == QLatin1String("byte")) {
        // Joins the text around it.
        for (const SaxAttribute &attribute : attributes) {
            if (attribute.qualifiedName != QLatin1String("value"))
                continue;
            const QString value = attribute.value;
            const uint code = value.startsWith(QLatin1Char('x')) ? value.mid(1).toUInt(nullptr, 16) : value.toUInt();
            if (code != 0)
                accum += QChar(char16_t(code & 0xFFFF));
        }
        return true;
    }
    if (qualifiedName == QLatin1String("phrase")) {
        source.clear();
        target.clear();
        definition.clear();
    }
    accum.clear();
    return true;
}

bool QphHandler::endElement(const QString &, const QString &, const QString &qualifiedName)
{
    if (qualifiedName == QLatin1String("source"))
        source = accum;
    else if (qualifiedName == QLatin1String("target"))
        target = accum;
    else if (qualifiedName == QLatin1String("definition"))
        definition = accum;
    else if (qualifiedName == QLatin1String("phrase"))
        phraseBook->phrases.append(Phrase(source, target, definition, -1));
    return true;
}

bool QphHandler::characters(const QString &text)
{
    accum += text;
    return true;
}

void QphHandler::fatalError(qint64 line, qint64 column, const QString &message)
{
    if (fatalErrorCount++ == 0)
        reportTranslationParseError(line, column, message);
}
