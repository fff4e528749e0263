/*
 * Turns the SAX events of an XLIFF 1.1 or 1.2 document into messages in the catalog passed to the
 * constructor. Opening tags read attributes and push states, character data gathers in one shared
 * text buffer, and closing tags move that buffer into the source, target, note or line number
 * fields. The end of a trans-unit, or of the whole group for plurals, builds a message from those
 * fields. Events must arrive in document order, because the stacks and the buffer carry context
 * from one call to the next.
 */
#include "translator/XliffHandler.h"

#include "translator/TranslationCatalog.h"
#include "translator/TsHandler.h"

namespace {

// Compares the name as written, prefix included, so xml:space is found without its namespace. A
// missing attribute gives a null string, which the isEmpty() tests treat like an empty one.
QString attributeValue(const SaxAttributes &attributes, QLatin1String name)
{
    for (const SaxAttribute &attribute : attributes) {
        if (attribute.qualifiedName == name)
            return attribute.value;
    }
    return QString();
}

// Maps the letter after a backslash to its control character, so n gives 10, a line feed. Other
// characters come back unchanged, so an escaped quote ends up as a plain quote.
QChar controlForEscapeLetter(QChar letter)
{
    switch (letter.unicode()) {
    case 'a':
        return QChar(7);
    case 'b':
        return QChar(8);
    case 't':
        return QChar(9);
    case 'n':
        return QChar(10);
    case 'v':
        return QChar(11);
    case 'f':
        return QChar(12);
    case 'r':
        return QChar(13);
    default:
        return letter;
    }
}

} // namespace

XliffHandler::XliffHandler(TranslationCatalog *catalog)
    : catalog(catalog)
    , namespace11(QStringLiteral("urn:oasis:names:tc:xliff:document:1.1"))
    , namespace12(QStringLiteral("urn:oasis:names:tc:xliff:document:1.2"))
{
}

XliffHandler::~XliffHandler() = default;

void XliffHandler::pushState(int state)
{
    states.append(state);
}

// Removes the top state only when it is the expected one. Closing tags can therefore call it
// without a check: a context-group whose purpose is not location pushed nothing, and its end
// leaves the stack as it was.
bool XliffHandler::popState(int state)
{
    if (states.isEmpty() || states.last() != state)
        return false;
    states.removeLast();
    return true;
}

int XliffHandler::currentState() const
{
    return states.isEmpty() ? int(InXliff) : states.last();
}

bool XliffHandler::hasState(int state) const
{
    return states.contains(state);
}

bool XliffHandler::startElement(const QString &namespaceUri, const QString &localName, const QString &,
                                const SaxAttributes &attributes)
{
    if (namespaceUri != namespace11 && namespaceUri != namespace12)
        return false;

    const QString space = attributeValue(attributes, QLatin1String("xml:space"));
    // Holds one entry per open element, starting from the parent's value: below
    // xml:space="preserve", a child without the attribute preserves too, and "default" turns it
    // off for that subtree. endElement() applies the same namespace test before removing an entry,
    // which keeps the two balanced.
    bool preserve = !preserveSpace.isEmpty() && preserveSpace.last();
    if (space == QLatin1String("preserve"))
        preserve = true;
    else if (space == QLatin1String("default"))
        preserve = false;
    preserveSpace.append(preserve);

    if (localName == QLatin1String("xliff")) {
        pushState(InXliff);
    } else if (localName == QLatin1String("file")) {
        fileName = attributeValue(attributes, QLatin1String("original"));
        targetLanguage = attributeValue(attributes, QLatin1String("target-language"));
    } else if (localName == QLatin1String("group")) {
        pushState(InGroup);
        const QString restype = attributeValue(attributes, QLatin1String("restype"));
        const bool toolGroup = restype == QLatin1String("x-trolltech-linguist-context");
        if (restype == QLatin1String("x-gettext-domain") || toolGroup) {
            contextName = attributeValue(attributes, QLatin1String("resname"));
            toolContext = toolGroup;
        } else {
            // The plural state lies on top of InGroup, so the end of the group has to pop it
            // first.
            if (restype == QLatin1String("x-gettext-plurals"))
                pushState(InPluralGroup);
            noteText.clear();
        }
    } else if (localName == QLatin1String("trans-unit")) {
        const QString approved = attributeValue(attributes, QLatin1String("approved"));
        if (approved == QLatin1String("yes"))
            messageType = TranslationMessage::Finished;
        else if (!approved.isEmpty() || toolContext)
            messageType = TranslationMessage::Unfinished;
        // Tested after approved so that it wins: a unit with approved="yes" and translate="no"
        // starts as Obsolete.
        if (attributeValue(attributes, QLatin1String("translate")) == QLatin1String("no"))
            messageType = TranslationMessage::Obsolete;
        unitHasTarget = false;
        altHasTarget = false;
        altTarget.clear();
        // Inside a plural group the note belongs to the group and is kept for its message.
        if (!hasState(InPluralGroup))
            noteText.clear();
    } else if (localName == QLatin1String("alt-trans")) {
        pushState(InAltTrans);
    } else if (localName == QLatin1String("target") && !hasState(InAltTrans)) {
        const QString state = attributeValue(attributes, QLatin1String("state"));
        if (state == QLatin1String("new"))
            messageType = TranslationMessage::Unfinished;
        else if (state == QLatin1String("final"))
            messageType = TranslationMessage::Finished;
    } else if (localName == QLatin1String("context-group")) {
        if (attributeValue(attributes, QLatin1String("purpose")) == QLatin1String("location"))
            pushState(InLocationGroup);
    } else if (localName == QLatin1String("context")) {
        const QString contextType = attributeValue(attributes, QLatin1String("context-type"));
        if (currentState() == InLocationGroup && contextType == QLatin1String("linenumber"))
            pushState(InLineNumber);
        else if (contextType == QLatin1String("x-gettext-msgctxt") && !hasState(InAltTrans))
            pushState(InCommentContext);
    } else if (localName == QLatin1String("note")) {
        // Notes for the developer or the translator are no disambiguating comment.
        ignoredNote = !attributeValue(attributes, QLatin1String("from")).isEmpty() || hasState(InAltTrans);
    } else if (localName == QLatin1String("ph")) {
        // Pushed before the test below, so text gathered ahead of the placeholder survives: "a", a
        // ph holding \n, and "b" end up as one string of three characters.
        pushState(InPlaceholder);
    }

    // A placeholder's content continues the text around it.
    if (currentState() != InPlaceholder)
        text.clear();
    return true;
}

bool XliffHandler::endElement(const QString &namespaceUri, const QString &localName, const QString &)
{
    if (namespaceUri != namespace11 && namespaceUri != namespace12)
        return false;
    if (!preserveSpace.isEmpty())
        preserveSpace.removeLast();

    if (localName == QLatin1String("xliff")) {
        popState(InXliff);
    } else if (localName == QLatin1String("source")) {
        if (hasState(InAltTrans))
            oldSourceText = text;
        else
            sourceText = text;
    } else if (localName == QLatin1String("target")) {
        // An earlier version's target is held apart, since the unit's own target may come before
        // or after it; the end of the trans-unit decides whether it is needed.
        if (hasState(InAltTrans)) {
            altTarget = text;
            altHasTarget = true;
        } else {
            translations.append(text);
            unitHasTarget = true;
        }
    } else if (localName == QLatin1String("alt-trans")) {
        popState(InAltTrans);
    } else if (localName == QLatin1String("context-group")) {
        popState(InLocationGroup);
    } else if (localName == QLatin1String("context")) {
        if (currentState() == InLineNumber) {
            bool ok = false;
            const int line = text.trimmed().toInt(&ok, 10);
            // " 12 " gives 12, while "12a" or empty text gives -1, the value the field is also
            // reset to after a message.
            lineNumber = ok ? line : -1;
            popState(InLineNumber);
        } else if (currentState() == InCommentContext) {
            noteText = text;
            popState(InCommentContext);
        }
    } else if (localName == QLatin1String("note")) {
        if (!ignoredNote)
            noteText = text;
    } else if (localName == QLatin1String("ph")) {
        popState(InPlaceholder);
    } else if (localName == QLatin1String("trans-unit")) {
        // A unit whose translation stands only in its earlier version keeps that one.
        if (!unitHasTarget && altHasTarget)
            translations.append(altTarget);
        // Units of a plural group just add their targets, so two units with one target each leave
        // two translations for the single message inserted when the group ends. Elsewhere the unit
        // is a message itself, and the reset keeps its values out of the next one.
        if (!hasState(InPluralGroup)) {
            insertMessage(false);
            translations.clear();
            oldSourceText.clear();
            lineNumber = -1;
        }
    } else if (localName == QLatin1String("group")) {
        if (hasState(InPluralGroup)) {
            insertMessage(true);
            popState(InPluralGroup);
            translations.clear();
            oldSourceText.clear();
            lineNumber = -1;
        }
        popState(InGroup);
    }
    return true;
}

void XliffHandler::insertMessage(bool plural)
{
    // UTF-8 keeps every character of the texts; the flag is only set where it matters.
    TranslationMessage message(contextName.toUtf8().constData(), sourceText.toUtf8().constData(),
                               noteText.toUtf8().constData(), fileName, lineNumber, translations, true, messageType,
                               plural);
    message.setOldSourceText(oldSourceText);
    catalog->insert(message);
}

bool XliffHandler::characters(const QString &chunk)
{
    // Escapes are resolved against the end of the buffer, so a pair split between two chunks still
    // works: the backslash is stored first, then n replaces it with a line feed.
    if (currentState() == InPlaceholder) {
        for (const QChar c : chunk) {
            if (text.endsWith(QLatin1Char('\\')))
                text[text.size() - 1] = controlForEscapeLetter(c);
            else
                text += c;
        }
        return true;
    }
    if (!preserveSpace.isEmpty() && preserveSpace.last()) {
        text += chunk;
        return true;
    }
    // Runs at either end become one blank too instead of vanishing.
    const QString folded = (QLatin1Char('x') + chunk + QLatin1Char('x')).simplified();
    // Strips the two x guards again. The chunk "  a   b " becomes "x a b x" and then " a b ", and
    // a chunk of blanks alone becomes one blank.
    text += folded.mid(1, folded.size() - 2);
    return true;
}

bool XliffHandler::endDocument()
{
    // With several file elements, the target-language of the last one is set for the whole
    // catalog.
    catalog->setLanguage(targetLanguage);
    return true;
}

void XliffHandler::fatalError(qint64 line, qint64 column, const QString &message)
{
    reportTranslationParseError(line, column, message);
}
