/*
 * Turns XML text into a compact tree of elements and attributes and answers lookups in it. parse()
 * tries three readers in turn: PlainReader, then QuickReader on libxml2, then QXmlStreamReader,
 * whose verdict is final and supplies the error text. All of them fill the same three stores:
 * m_text holds the names and values, while m_nodes and m_attributes refer to it by offset and
 * size. link() chains each new element to its parent and siblings. Elements are known by their
 * index in m_nodes, with -1 for none.
 */
#include "records/XmlRecordTree.h"

#include <QVarLengthArray>
#include <QXmlStreamReader>

#include <libxml/parser.h>

#include <atomic>
#include <climits>
#include <cstring>

namespace {

// Counts parse() calls across all trees and threads. Relaxed order is enough, as no other data is
// published through it.
std::atomic<quint64> g_parses{0};

bool isAscii(const char *text, size_t size)
{
    for (size_t i = 0; i < size; ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80)
            return false;
    }
    return true;
}

// Only plain UTF-8 documents of version 1.0 take the quick reader: whatever else a text may
// declare is read by the stream reader, as the DOM parser reads it.
bool isPlainUtf8(const QByteArray &data)
{
    // A UTF-16 byte order mark, or a zero among the first two bytes as in UTF-16 text without a
    // mark, rules out UTF-8. The size test comes first because at(0) and at(1) need two bytes.
    if (data.size() < 2 || data.startsWith("\xfe\xff") || data.startsWith("\xff\xfe") || data.at(0) == '\0'
        || data.at(1) == '\0')
        return false;
    // A UTF-8 byte order mark takes three bytes, and the declaration may only begin after it.
    // Without a declaration XML defaults to version 1.0 in UTF-8.
    const qsizetype start = data.startsWith("\xef\xbb\xbf") ? 3 : 0;
    if (data.mid(start, 5) != "<?xml")
        return true;
    const qsizetype end = data.indexOf("?>", start);
    if (end < 0)
        return false;
    // Lower case and double quotes bring the spellings to one form: encoding='UTF-8' is compared
    // as encoding="utf-8".
    const QByteArray declaration = data.mid(start, end - start).toLower().replace('\'', '"');
    if (!declaration.contains("version=\"1.0\""))
        return false;
    const qsizetype encoding = declaration.indexOf("encoding=");
    return encoding < 0 || declaration.mid(encoding).startsWith("encoding=\"utf-8\"");
}

} // namespace

// Builds the tree from the callbacks of libxml2's reader, several times quicker than the
// stream reader on record files. Declines (false) on anything but a plain, well-formed
// document, which the stream reader then reads.
class XmlRecordTree::QuickReader
{
public:
    QuickReader(XmlRecordTree *tree, ValueFilter filter) : m_tree(tree), m_filter(filter) {}

    bool read(const QByteArray &data)
    {
        // A function-level static is initialised once, even when several threads arrive together,
        // so xmlInitParser() has finished before a parser context is made here.
        static const bool initialised = [] {
            xmlInitParser();
            return true;
        }();
        Q_UNUSED(initialised);
        // xmlParseChunk() takes the size as an int, and the tree counts its elements in ints as
        // well.
        if (data.size() > INT_MAX || !isPlainUtf8(data))
            return false;
        xmlSAXHandler handler;
        // Callbacks left null are skipped by libxml2, so character data, comments and processing
        // instructions leave no trace in the tree.
        std::memset(&handler, 0, sizeof handler);
        // Version 1 callbacks: names as written, no namespace processing.
        handler.startElement = &QuickReader::startElement;
        handler.endElement = &QuickReader::endElement;
        handler.internalSubset = &QuickReader::internalSubset;
        xmlParserCtxtPtr context = xmlCreatePushParserCtxt(&handler, this, nullptr, 0, nullptr);
        if (!context)
            return false;
        // Stored before parsing begins, because internalSubset() needs it to stop the parser from
        // within a callback.
        m_context = context;
        // References are replaced in values; no document type is read (it stops the reader), so
        // that only the predefined entities and character references can be replaced.
        xmlCtxtUseOptions(context, XML_PARSE_NOENT | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NONET);
        // The whole document goes in as one chunk; the final 1 marks the end of input, so that an
        // unclosed element is reported as an error.
        const int failed = xmlParseChunk(context, data.constData(), int(data.size()), 1);
        // A clean result from libxml2 is not enough: a callback may have declined the document,
        // and an element must have been stored. The context is read here, before it is freed.
        const bool wellFormed = failed == 0 && context->wellFormed && !m_declined && m_open.isEmpty()
                                && !m_tree->m_nodes.isEmpty();
        xmlFreeParserCtxt(context);
        return wellFormed;
    }

private:
    static void startElement(void *self, const xmlChar *name, const xmlChar **attributes)
    {
        static_cast<QuickReader *>(self)->start(reinterpret_cast<const char *>(name),
                                                reinterpret_cast<const char **>(attributes));
    }
    static void endElement(void *self, const xmlChar *)
    {
        // After a decline start() no longer pushes elements, yet their end tags still arrive and
        // pop, so the stack can run out early.
        auto *reader = static_cast<QuickReader *>(self);
        if (!reader->m_open.isEmpty())
            reader->m_open.removeLast();
    }
    static void internalSubset(void *self, const xmlChar *, const xmlChar *, const xmlChar *)
    {
        // Entities declared in the document: left to the stream reader.
        auto *reader = static_cast<QuickReader *>(self);
        // The flag makes read() return false whatever result the stopped parser reports.
        reader->m_declined = true;
        xmlStopParser(reader->m_context);
    }

    // Appends UTF-8 text to the tree's text. Names with prefixes or beyond ASCII are left to
    // the stream reader, whose rules for them differ.
    void append(const char *text, bool isName)
    {
        // Declining does not stop the current element: what it has added so far stays in the tree
        // until parse() clears it for the next reader.
        const size_t size = std::strlen(text);
        if (isName && std::memchr(text, ':', size))
            m_declined = true;
        // ASCII bytes are the same in Latin-1 and UTF-8, so they can be widened to QChar without
        // decoding.
        if (isAscii(text, size)) {
            m_tree->m_text.append(QLatin1String(text, qsizetype(size)));
        } else if (isName) {
            m_declined = true;
        } else {
            m_tree->m_text.append(QString::fromUtf8(text, qsizetype(size)));
        }
    }

    void start(const char *name, const char **attributes)
    {
        if (m_declined)
            return;
        QVector<Node> &nodes = m_tree->m_nodes;
        QString &text = m_tree->m_text;
        const int index = int(nodes.size());
        Node node;
        // Positions are kept as offsets, not pointers, since m_text may move in memory as it
        // grows.
        node.name = text.size();
        append(name, true);
        node.nameSize = text.size() - node.name;
        node.attributes = int(m_tree->m_attributes.size());
        // libxml2 passes names and values in alternation, ended by a null name; the array itself
        // is null for an element without attributes.
        for (const char **a = attributes; a && a[0]; a += 2) {
            Attribute attribute;
            attribute.name = text.size();
            append(a[0], true);
            attribute.nameSize = text.size() - attribute.name;
            attribute.value = text.size();
            append(a[1] ? a[1] : "", false);
            // The filter works on a copy, which then replaces the value at the end of the text. A
            // value of 10 characters at offset 40 that is filtered to 7 leaves the text at 47, and
            // valueSize, taken afterwards, is 7.
            if (m_filter) {
                m_filtered = text.mid(attribute.value);
                m_filter(m_filtered);
                text.truncate(attribute.value);
                text.append(m_filtered);
            }
            attribute.valueSize = text.size() - attribute.value;
            m_tree->m_attributes.append(attribute);
        }
        node.attributeCount = int(m_tree->m_attributes.size()) - node.attributes;
        // link() fills in firstNamesake on the local node, so it has to run before the node is
        // copied into the vector.
        m_tree->link(node, index, m_open.isEmpty() ? nullptr : &m_open.last());
        nodes.append(node);
        // The new element becomes the parent of what follows; -1 says that it has no last child
        // yet.
        m_open.append({index, -1});
    }

    XmlRecordTree *m_tree;
    ValueFilter m_filter;
    xmlParserCtxtPtr m_context = nullptr;
    QVarLengthArray<Open, 32> m_open;
    QString m_filtered;
    bool m_declined = false;
};

// Reads the plain form that records are written in (a declaration, elements with attributes,
// predefined and character references in values, white space between elements) straight into
// the tree, several times quicker again than libxml2. Declines (false) on anything else, well-
// formed or not, which libxml2's reader then reads or refuses: what it accepts, it reads as
// that reader does.
class XmlRecordTree::PlainReader
{
public:
    PlainReader(XmlRecordTree *tree, ValueFilter filter) : m_tree(tree), m_filter(filter) {}

    bool read(const QByteArray &data)
    {
        if (data.size() > INT_MAX || !isPlainUtf8(data))
            return false;
        m_p = data.constData();
        m_end = m_p + data.size();
        if (m_end - m_p >= 3 && std::memcmp(m_p, "\xEF\xBB\xBF", 3) == 0)
            m_p += 3;
        if (startsWith("<?xml") && !declaration())
            return false;
        skipSpace();
        if (m_p == m_end || *m_p != '<' || !element())
            return false;
        // Between tags only white space is accepted. Text, comments and CDATA sections are
        // declined, either here or by name(), since '!' cannot begin a name. A root written as
        // <a/> leaves nothing open and skips the loop.
        while (!m_open.isEmpty()) {
            skipSpace();
            if (m_end - m_p < 2 || *m_p != '<')
                return false;
            if (m_p[1] == '/') {
                if (!endTag())
                    return false;
            } else if (!element()) {
                return false;
            }
        }
        // After the root only white space may follow; even a trailing comment declines the
        // document.
        skipSpace();
        return m_p == m_end;
    }

private:
    // An open element's name as it stands in the input bytes, kept to compare with the end tag.
    // The pointer holds only while read() has the data.
    struct OpenName
    {
        const char *name;
        qsizetype size;
    };

    static bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }
    // The colon is left out on purpose of both tests, so a prefixed name ends early: in <a:b> the
    // name is "a", and element() then declines at the ':'.
    static bool isNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
    static bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }
    static bool isXmlChar(uint c)
    {
        return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
               || (c >= 0x10000 && c <= 0x10FFFF);
    }

    bool startsWith(const char *text) const
    {
        const size_t size = std::strlen(text);
        return size_t(m_end - m_p) >= size && std::memcmp(m_p, text, size) == 0;
    }
    void skipSpace()
    {
        while (m_p < m_end && isSpace(*m_p))
            ++m_p;
    }
    // A name of letters, digits, '_', '-' and '.': the names records use. Others are declined.
    bool name(const char **start, qsizetype *size)
    {
        if (m_p == m_end || !isNameStart(*m_p))
            return false;
        *start = m_p;
        while (m_p < m_end && isNameChar(*m_p))
            ++m_p;
        *size = m_p - *start;
        // A name that runs up to the end of the input is declined, as a tag or declaration still
        // needs something after it.
        return m_p < m_end;
    }
    bool equalSign()
    {
        skipSpace();
        if (m_p == m_end || *m_p != '=')
            return false;
        ++m_p;
        skipSpace();
        // On success m_p stands on an existing character, so value() and declarationValue() may
        // read the opening quote without a bounds check.
        return m_p < m_end;
    }
    // The value of a pseudo-attribute of the declaration, unquoted.
    bool declarationValue(const char *attribute, QByteArray *value)
    {
        const char *start = nullptr;
        qsizetype size = 0;
        if (!name(&start, &size) || QByteArray(start, size) != attribute || !equalSign())
            return false;
        const char quote = *m_p;
        if (quote != '"' && quote != '\'')
            return false;
        const char *close = static_cast<const char *>(std::memchr(m_p + 1, quote, size_t(m_end - m_p - 1)));
        if (!close)
            return false;
        *value = QByteArray(m_p + 1, close - m_p - 1);
        m_p = close + 1;
        return true;
    }
    bool declaration()
    {
        // The caller has matched "<?xml". White space must follow, or this is a processing
        // instruction with a longer name, such as <?xml-stylesheet.
        m_p += 5;
        QByteArray value;
        if (m_p == m_end || !isSpace(*m_p))
            return false;
        skipSpace();
        if (!declarationValue("version", &value) || value != "1.0")
            return false;
        // Comparing with this position shows whether white space was skipped:
        // version="1.0"encoding="utf-8" leaves m_p where it was, falls through to the "?>" test
        // and is declined.
        const char *before = m_p;
        skipSpace();
        if (m_p != before && startsWith("encoding")) {
            if (!declarationValue("encoding", &value) || value.toLower() != "utf-8")
                return false;
            // Moved only when an encoding was read. Without one it still marks the end of the
            // version, so standalone needs white space before it in either case.
            before = m_p;
            skipSpace();
        }
        if (m_p != before && startsWith("standalone")) {
            if (!declarationValue("standalone", &value) || (value != "yes" && value != "no"))
                return false;
            skipSpace();
        }
        if (!startsWith("?>"))
            return false;
        m_p += 2;
        return true;
    }

    void appendCode(QString &text, uint code)
    {
        // A QChar holds 16 bits, so larger codes become a surrogate pair: 0x1F600 is appended as
        // 0xD83D and 0xDE00. Callers have already checked the code with isXmlChar().
        if (code < 0x10000) {
            text.append(QChar(char16_t(code)));
        } else {
            text.append(QChar(QChar::highSurrogate(code)));
            text.append(QChar(QChar::lowSurrogate(code)));
        }
    }
    // A reference after its '&': the predefined entities and character references only.
    bool reference(QString &text)
    {
        // The longest accepted reference after the '&' is "#x", eight digits and the ';', 11 bytes
        // in all, so a window of 12 is enough and a stray '&' does not start a search through the
        // whole document.
        const char *semicolon = static_cast<const char *>(std::memchr(m_p, ';', size_t(qMin<qsizetype>(m_end - m_p, 12))));
        if (!semicolon)
            return false;
        const QByteArrayView body(m_p, semicolon - m_p);
        m_p = semicolon + 1;
        if (body == "amp")
            text.append(QLatin1Char('&'));
        else if (body == "lt")
            text.append(QLatin1Char('<'));
        else if (body == "gt")
            text.append(QLatin1Char('>'));
        else if (body == "quot")
            text.append(QLatin1Char('"'));
        else if (body == "apos")
            text.append(QLatin1Char('\''));
        else if (body.size() >= 2 && body.at(0) == '#') {
            const bool hex = body.at(1) == 'x';
            const qsizetype first = hex ? 2 : 1;
            // At least one digit and at most eight: eight hexadecimal digits just fill the 32 bits
            // of code, so the sum below cannot overflow.
            if (first >= body.size() || body.size() - first > 8)
                return false;
            uint code = 0;
            for (qsizetype i = first; i < body.size(); ++i) {
                const char c = body.at(i);
                uint digit;
                if (c >= '0' && c <= '9')
                    digit = uint(c - '0');
                else if (hex && c >= 'a' && c <= 'f')
                    digit = uint(c - 'a' + 10);
                else if (hex && c >= 'A' && c <= 'F')
                    digit = uint(c - 'A' + 10);
                else
                    return false;
                // For "#x41" the digits 4 and 1 give 4 * 16 + 1 = 65, the letter A.
                code = code * (hex ? 16 : 10) + digit;
            }
            // Zero, surrogates and most control characters are declined even as references. A line
            // feed written as &#10; passes, although a raw one in a value does not.
            if (!isXmlChar(code))
                return false;
            appendCode(text, code);
        } else {
            return false;
        }
        return true;
    }
    // A UTF-8 sequence of more than one byte, checked as strictly as libxml2 checks it.
    bool multiByte(QString &text)
    {
        const auto byte = [this](qsizetype i) { return static_cast<unsigned char>(m_p[i]); };
        const unsigned char lead = byte(0);
        int length;
        uint code;
        // Bounds for the second byte, narrowed below for four lead bytes: 0xE0 and 0xF0 raise the
        // lower one against overlong forms, 0xED lowers the upper one to keep out surrogates, and
        // 0xF4 lowers it to stay within 0x10FFFF.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        if (m_end - m_p < length)
            return false;
        for (int i = 1; i < length; ++i) {
            const unsigned char c = byte(i);
            if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF))
                return false;
            // Each further byte adds six bits: E2 82 AC starts at 0x2, becomes 0x82 and ends as
            // 0x20AC, the euro sign.
            code = (code << 6) | (c & 0x3F);
        }
        // The byte ranges still let 0xFFFE and 0xFFFF through, which XML does not allow.
        if (!isXmlChar(code))
            return false;
        appendCode(text, code);
        m_p += length;
        return true;
    }
    // A quoted attribute value, its references replaced, appended to the tree's text.
    bool value(QString &text)
    {
        const char quote = *m_p;
        if (quote != '"' && quote != '\'')
            return false;
        ++m_p;
        for (;;) {
            // Plain ASCII is copied in runs, and only the byte that ends a run is looked at
            // singly. For a&lt;b the text receives "a", then '<' from reference(), then "b". The
            // other kind of quote is ordinary text and stays within the run.
            const char *run = m_p;
            while (m_p < m_end) {
                const unsigned char c = static_cast<unsigned char>(*m_p);
                if (c < 0x20 || c >= 0x80 || c == '&' || c == '<' || c == static_cast<unsigned char>(quote))
                    break;
                ++m_p;
            }
            if (m_p != run)
                text.append(QLatin1String(run, m_p - run));
            if (m_p == m_end)
                return false;
            const unsigned char c = static_cast<unsigned char>(*m_p);
            if (c == static_cast<unsigned char>(quote)) {
                ++m_p;
                return true;
            }
            // Raw white space in a value is normalised by a parser; the protected text has none.
            if (c < 0x20 || c == '<')
                return false;
            if (c == '&') {
                ++m_p;
                if (!reference(text))
                    return false;
            } else if (!multiByte(text)) {
                return false;
            }
        }
    }
    bool element()
    {
        ++m_p;
        const char *elementName = nullptr;
        qsizetype elementNameSize = 0;
        if (!name(&elementName, &elementNameSize))
            return false;
        QVector<Node> &nodes = m_tree->m_nodes;
        QVector<Attribute> &attributes = m_tree->m_attributes;
        QString &text = m_tree->m_text;
        const int index = int(nodes.size());
        Node node;
        node.name = text.size();
        text.append(QLatin1String(elementName, elementNameSize));
        node.nameSize = elementNameSize;
        node.attributes = int(attributes.size());
        bool empty = false;
        for (;;) {
            // White space must stand before each attribute: in a="1"b="2" nothing is skipped after
            // the first value, and the element is declined.
            const char *before = m_p;
            skipSpace();
            if (m_p == m_end)
                return false;
            if (*m_p == '>') {
                ++m_p;
                break;
            }
            if (*m_p == '/') {
                if (m_end - m_p < 2 || m_p[1] != '>')
                    return false;
                m_p += 2;
                empty = true;
                break;
            }
            if (m_p == before)
                return false;
            Attribute attribute;
            const char *attributeName = nullptr;
            qsizetype attributeNameSize = 0;
            // Names beginning with "xml" are the parser's own (namespaces, xml:lang): left to it.
            if (!name(&attributeName, &attributeNameSize) || !equalSign()
                || (attributeNameSize >= 3 && qstrnicmp(attributeName, "xml", 3) == 0))
                return false;
            attribute.name = text.size();
            text.append(QLatin1String(attributeName, attributeNameSize));
            attribute.nameSize = attributeNameSize;
            attribute.value = text.size();
            if (!value(text))
                return false;
            if (m_filter) {
                m_filtered = text.mid(attribute.value);
                m_filter(m_filtered);
                text.truncate(attribute.value);
                text.append(m_filtered);
            }
            attribute.valueSize = text.size() - attribute.value;
            // A repeated attribute name is not well-formed XML, so the document is left to the
            // next reader. The search covers just this element's own attributes, which begin at
            // node.attributes.
            for (int i = node.attributes; i < int(attributes.size()); ++i) {
                const Attribute &other = attributes.at(i);
                if (other.nameSize == attribute.nameSize
                    && m_tree->text(other.name, other.nameSize) == m_tree->text(attribute.name, attribute.nameSize))
                    return false;
            }
            attributes.append(attribute);
        }
        node.attributeCount = int(attributes.size()) - node.attributes;
        m_tree->link(node, index, m_open.isEmpty() ? nullptr : &m_open.last());
        nodes.append(node);
        // m_open and m_names grow and shrink together. An element closed by "/>" goes on neither,
        // since no end tag will come for it.
        if (!empty) {
            m_open.append({index, -1});
            m_names.append({elementName, elementNameSize});
        }
        return true;
    }
    bool endTag()
    {
        m_p += 2;
        // Present because read() calls this only while m_open is not empty, and both stacks have
        // the same depth.
        const OpenName &open = m_names.last();
        if (m_end - m_p < open.size || std::memcmp(m_p, open.name, size_t(open.size)) != 0)
            return false;
        m_p += open.size;
        // The bytes matched so far may be just the beginning of a longer name: with "a" open,
        // </ab> passes the comparison but fails here at the 'b'.
        skipSpace();
        if (m_p == m_end || *m_p != '>')
            return false;
        ++m_p;
        m_open.removeLast();
        m_names.removeLast();
        return true;
    }

    XmlRecordTree *m_tree;
    ValueFilter m_filter;
    const char *m_p = nullptr;
    const char *m_end = nullptr;
    QVarLengthArray<Open, 32> m_open;
    QVarLengthArray<OpenName, 32> m_names;
    QString m_filtered;
};

// Chains an element to its parent and finds the first sibling of the same name. It must run before
// the node is appended at index, so that firstNamesake is stored with it. A root has no parent and
// is its own first namesake.
void XmlRecordTree::link(Node &node, int index, Open *parent)
{
    node.firstNamesake = index;
    if (!parent)
        return;
    if (parent->lastChild < 0)
        m_nodes[parent->element].firstChild = index;
    else
        m_nodes[parent->lastChild].nextSibling = index;
    parent->lastChild = index;
    const QStringView name = text(node.name, node.nameSize);
    // The previous sibling already points to index, so the walk ends there without reading a node
    // that is not yet stored. For children F, G, F at 1, 2, 3, the third gets firstNamesake 1.
    for (int sibling = m_nodes.at(parent->element).firstChild; sibling != index; sibling = m_nodes.at(sibling).nextSibling) {
        const Node &other = m_nodes.at(sibling);
        if (other.nameSize == node.nameSize && text(other.name, other.nameSize) == name) {
            node.firstNamesake = sibling;
            break;
        }
    }
}

// The three stores are emptied together, since nodes and attributes hold positions in the others.
// Element indexes and views obtained earlier are no longer valid afterwards.
void XmlRecordTree::clear()
{
    m_text.clear();
    m_nodes.clear();
    m_attributes.clear();
}

// Replaces the tree's content. The filter, when given, may change each attribute value before it
// is stored. It can meet the same value again when a reader declines halfway and the next one
// starts over, so its result should depend on the value alone.
bool XmlRecordTree::parse(const QByteArray &data, QString *errorMessage, int *errorLine, int *errorColumn,
                          ValueFilter filter)
{
    g_parses.fetch_add(1, std::memory_order_relaxed);
    clear();
    // Names and values take at most one character per byte of the text; an element per 60 bytes or so.
    m_text.reserve(data.size());
    // These are estimates, not limits: 4800 bytes reserve 101 nodes and 121 attributes, and the
    // vectors grow beyond that when needed.
    m_nodes.reserve(data.size() / 48 + 1);
    m_attributes.reserve(data.size() / 40 + 1);
    if (PlainReader(this, filter).read(data))
        return true;
    // A reader that declines may have stored some elements already; the next one must begin with
    // an empty tree.
    clear();
    if (QuickReader(this, filter).read(data))
        return true;
    clear();

    QXmlStreamReader reader(data);
    // Names are taken as written, prefixes and all, as the records were always read.
    reader.setNamespaceProcessing(false);
    QVarLengthArray<Open, 32> open;
    QString filtered;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            // The stream reader reports an end tag only for an element it has opened, so the stack
            // is not empty here.
            open.removeLast();
            continue;
        }
        // Text, comments, document types and the other tokens are passed over; the tree keeps
        // elements and attributes only.
        if (token != QXmlStreamReader::StartElement)
            continue;
        const int index = int(m_nodes.size());
        Node node;
        const QStringView name = reader.qualifiedName();
        node.name = m_text.size();
        node.nameSize = name.size();
        // Copied at once, because the reader's views last only until it reads on.
        m_text.append(name);
        const QXmlStreamAttributes attributes = reader.attributes();
        node.attributes = int(m_attributes.size());
        node.attributeCount = int(attributes.size());
        for (const QXmlStreamAttribute &attribute : attributes) {
            Attribute a;
            const QStringView attributeName = attribute.qualifiedName();
            a.name = m_text.size();
            a.nameSize = attributeName.size();
            m_text.append(attributeName);
            a.value = m_text.size();
            if (filter) {
                filtered = attribute.value().toString();
                filter(filtered);
                m_text.append(filtered);
            } else {
                m_text.append(attribute.value());
            }
            a.valueSize = m_text.size() - a.value;
            m_attributes.append(a);
        }
        link(node, index, open.isEmpty() ? nullptr : &open.last());
        m_nodes.append(node);
        open.append({index, -1});
    }
    if (reader.hasError() || m_nodes.isEmpty()) {
        if (errorMessage)
            *errorMessage = reader.errorString();
        if (errorLine)
            *errorLine = int(reader.lineNumber());
        if (errorColumn)
            *errorColumn = int(reader.columnNumber());
        // A failed parse leaves an empty tree, not the elements read before the error.
        clear();
        return false;
    }
    return true;
}

quint64 XmlRecordTree::parseCount()
{
    return g_parses.load(std::memory_order_relaxed);
}

QStringView XmlRecordTree::name(int element) const
{
    // The view points into m_text and holds until the tree is cleared or parsed again.
    const Node &node = m_nodes.at(element);
    return text(node.name, node.nameSize);
}

int XmlRecordTree::childCount(int element) const
{
    // Walks the sibling chain on each call, so the cost grows with the number of children.
    int count = 0;
    for (int child = m_nodes.at(element).firstChild; child >= 0; child = m_nodes.at(child).nextSibling)
        ++count;
    return count;
}

int XmlRecordTree::child(int element, QStringView name) const
{
    const Node &node = m_nodes.at(element);
    if (node.firstChild < 0)
        return -1;
    // resume is -1 before the first hit and after a hit on the last child; both start again at the
    // first child.
    const int start = node.resume >= 0 ? node.resume : node.firstChild;
    // From where the last lookup ended to the end, then from the first child up to there.
    for (int pass = 0; pass < 2; ++pass) {
        const int from = pass == 0 ? start : node.firstChild;
        // The second pass stops where the first one began, and is empty when that was the first
        // child. A name that is missing costs one walk over all children and leaves resume as it
        // was.
        const int to = pass == 0 ? -1 : start;
        for (int child = from; child != to; child = m_nodes.at(child).nextSibling) {
            const Node &candidate = m_nodes.at(child);
            if (candidate.nameSize == name.size() && text(candidate.name, candidate.nameSize) == name) {
                // A hit is remembered although the method is const. The answer is the first
                // namesake, not the child found: with children F, G, F at 1, 2, 3 and resume at 3,
                // looking up F finds 3 and returns 1.
                node.resume = candidate.nextSibling;
                return candidate.firstNamesake;
            }
        }
    }
    return -1;
}

int XmlRecordTree::firstChildNamed(int element, QStringView name) const
{
    // Starts at the first child each time and leaves resume alone, so it does not disturb the
    // sequence of child() lookups.
    for (int child = m_nodes.at(element).firstChild; child >= 0; child = m_nodes.at(child).nextSibling) {
        if (this->name(child) == name)
            return child;
    }
    return -1;
}

int XmlRecordTree::attributeIndex(int element, QStringView name) const
{
    const Node &node = m_nodes.at(element);
    // An element's attributes lie side by side, as its start tag is stored in full before its
    // children: attributes 7 with a count of 3 covers 7, 8 and 9.
    for (int i = node.attributes; i < node.attributes + node.attributeCount; ++i) {
        const Attribute &attribute = m_attributes.at(i);
        if (attribute.nameSize == name.size() && text(attribute.name, attribute.nameSize) == name)
            return i;
    }
    return -1;
}

QStringView XmlRecordTree::attribute(int element, QStringView name) const
{
    const int i = attributeIndex(element, name);
    // A null view tells a missing attribute from one that is present but empty.
    if (i < 0)
        return QStringView();
    const Attribute &attribute = m_attributes.at(i);
    // An empty value is still a value: a view that is empty but not null.
    if (attribute.valueSize == 0)
        return QStringView(u"");
    return text(attribute.value, attribute.valueSize);
}
