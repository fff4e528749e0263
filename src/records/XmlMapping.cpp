/*
 * Reads and writes records as XML with one map() routine for both directions: it calls the field
 * mappers, and the stream's mode decides whether a member is written or filled. On reading, the
 * bytes pass through RawCharacterProtector and are parsed into an XmlRecordTree, or into a DOM
 * document when the tree parser refuses them; the root's name is checked before the record is
 * mapped. The stream's current element is the state the mappers share, so one that descends must
 * put it back. Object lists depend on the class registry, which turns a "type" attribute into a
 * new object.
 */
#include "records/XmlMapping.h"

#include "util/FileSystemUtil.h"
#include "util/Utils.h"
#include "records/RawCharacterProtector.h"
#include "records/XmlMappingStream.h"
#include "records/XmlRecordTree.h"

#include <QDebug>
#include <QFile>


namespace {

const QString kVal = QStringLiteral("val");

// The value goes in as it stands, so a caller whose text may hold markup characters must escape it
// first.
QString valueLine(const QString &name, const QString &value)
{
    QString line;
    line.reserve(name.size() + value.size() + 12);
    line += QLatin1Char('<');
    line += name;
    line += QLatin1String(" val=\"");
    line += value;
    line += QLatin1String("\"/>");
    return line;
}

// Characters that XML 1.0 refuses even as character references travel through the
// parser as a marker followed by a private-use code, and are put back after parsing.
constexpr char16_t kMarker = RawCharacterProtector::marker;
constexpr char16_t kCodeBase = RawCharacterProtector::codeBase;

// Undoes the protector's coding in one pass. U+0001 arrives as the marker and U+E001, and 0xE001 -
// 0xE000 gives 1 again; two markers give one. A marker at the very end has no partner and is kept.
void restoreForbidden(QString &text)
{
    if (!text.contains(QChar(kMarker)))
        return;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() == kMarker && i + 1 < text.size()) {
            const char16_t next = text.at(++i).unicode();
            out += next == kMarker ? QChar(kMarker) : QChar(char16_t(next - kCodeBase));
        } else {
            out += c;
        }
    }
    text = out;
}

// Siblings are walked in the loop and children by recursion, so the call depth follows the nesting
// of the document, not its length. QDom nodes are handles on shared data, so setValue and setData
// change the caller's tree.
void restoreForbiddenInTree(QDomNode node)
{
    for (; !node.isNull(); node = node.nextSibling()) {
        if (node.isElement()) {
            QDomElement element = node.toElement();
            const QDomNamedNodeMap attributes = element.attributes();
            for (int i = 0; i < attributes.count(); ++i) {
                QDomAttr attr = attributes.item(i).toAttr();
                QString value = attr.value();
                if (value.contains(QChar(kMarker))) {
                    restoreForbidden(value);
                    attr.setValue(value);
                }
            }
        } else if (node.isCharacterData()) {
            QDomCharacterData data = node.toCharacterData();
            QString value = data.data();
            if (value.contains(QChar(kMarker))) {
                restoreForbidden(value);
                data.setData(value);
            }
        }
        if (node.hasChildNodes())
            restoreForbiddenInTree(node.firstChild());
    }
}

} // namespace

XmlMapping::~XmlMapping() = default;

QString XmlMapping::tagName() const
{
    return QStringLiteral("undefined");
}

QString XmlMapping::className() const
{
    return QStringLiteral("XmlMapping");
}

// Copies nothing. clone() does not look at the result, so a class without its own version yields a
// copy that holds just what its constructor set.
XmlMapping *XmlMapping::copyFrom(const XmlMapping *)
{
    return nullptr;
}

// Writing puts the opening and closing lines around the fields. Reading neither looks for the tag
// nor checks it: the stream's current element must already be the record's own. The type written
// here is the name that mapObjectList later passes to createInstance.
void XmlMapping::mapElement(XmlMappingStream &stream, const QString &tag, bool withType)
{
    if (stream.isWriting()) {
        if (withType)
            stream.writeIndentedLine(QLatin1Char('<') + tag + QLatin1String(" type=\"") + className()
                                     + QLatin1String("\">"));
        else
            stream.writeIndentedLine(QLatin1Char('<') + tag + QLatin1Char('>'));
        stream.indent();
        map(stream);
        stream.unindent();
        stream.writeIndentedLine(QLatin1String("</") + tag + QLatin1Char('>'));
    } else {
        map(stream);
    }
}

bool XmlMapping::writesTo(const XmlMappingStream &stream)
{
    return stream.isWriting();
}

// Finds the element a field is read from: one given explicitly wins, an empty name means the
// current element itself, and otherwise a child of that name is looked up. The result may be null,
// which callers must test.
XmlReadElement XmlMapping::childElement(XmlMappingStream &stream, const QString &name, const XmlReadElement &element)
{
    if (!element.isNull())
        return element;
    if (name.isEmpty())
        return stream.current();
    return stream.childOf(name);
}

// False while writing, when there is no element to look in, so a map() routine can use it for
// branches that matter to reading alone.
bool XmlMapping::hasChild(XmlMappingStream &stream, const QString &name)
{
    if (stream.isWriting())
        return false;
    return !childElement(stream, name).isNull();
}

// The root's name is compared before anything is mapped, so a document of another kind leaves the
// record as it was.
bool XmlMapping::fromDocument(const QDomDocument &doc, const QString &tag)
{
    const QString expected = tag.isEmpty() ? tagName() : tag;
    const QDomElement root = doc.documentElement();
    if (root.isNull() || root.tagName() != expected)
        return false;
    XmlMappingStream stream(root);
    mapElement(stream, expected, false);
    return true;
}

bool XmlMapping::parseDocument(const QByteArray &data, QDomDocument *doc, QString *errorMessage, int *errorLine,
                               int *errorColumn)
{
    // The protector keeps a reference to the data, not a copy, so the bytes must outlive it. When
    // run() returns false its result is empty, which is why the parser is then given the original
    // bytes.
    RawCharacterProtector protector(data);
    const bool changed = protector.run();
    if (!doc->setContent(changed ? protector.result() : data, errorMessage, errorLine, errorColumn))
        return false;
    if (protector.hasForbidden())
        restoreForbiddenInTree(doc->firstChild());
    return true;
}

namespace {

// Reads record text into a tree as parseDocument reads it into a DOM document.
bool parseTree(const QByteArray &data, XmlRecordTree *tree)
{
    RawCharacterProtector protector(data);
    const bool changed = protector.run();
    return tree->parse(changed ? protector.result() : data, nullptr, nullptr, nullptr,
                       protector.hasForbidden() ? restoreForbidden : nullptr);
}

// Maps the root element onto the record when it has the expected name.
bool fromElement(XmlMapping &record, const XmlReadElement &root, const QString &expected)
{
    if (root.isNull() || root.tagName() != expected)
        return false;
    // Mapping starts at the root: it is the stream's current element, and the record's fields are
    // looked up among its children.
    XmlMappingStream stream(root);
    record.mapElement(stream, expected, false);
    return true;
}

} // namespace

bool XmlMapping::fromString(const QString &text, const QString &tag, QString *error)
{
    QByteArray utf8 = text.toUtf8();
    // The text is already decoded: a declared encoding other than UTF-8 must not
    // make the parser read the UTF-8 bytes otherwise.
    if (utf8.startsWith("<?xml")) {
        const qsizetype end = utf8.indexOf("?>");
        if (end > 0) {
            const QByteArray declaration = utf8.left(end);
            const qsizetype enc = declaration.indexOf("encoding");
            // A declaration naming, say, ISO-8859-1 is cut off up to and including its "?>", and
            // the parser falls back to UTF-8, the XML default. One that names utf-8 in any letter
            // case, or no encoding, stays.
            if (enc > 0 && !declaration.mid(enc).toLower().contains("utf-8"))
                utf8.remove(0, end + 2);
        }
    }
    XmlRecordTree tree;
    // When the text parses but its root has another name, the result is false and error is left
    // untouched; it is filled for parse errors alone.
    if (parseTree(utf8, &tree))
        return fromElement(*this, XmlReadElement(&tree, tree.root()), tag.isEmpty() ? tagName() : tag);
    // The text is refused as the DOM parser refuses it, with its words. The parser keeps
    // the tree it built up to an error: a cut or broken text would otherwise read as a
    // shorter valid one.
    QDomDocument doc;
    QString message;
    int line = 0;
    int column = 0;
    if (!parseDocument(utf8, &doc, &message, &line, &column)) {
        if (error)
            *error = QStringLiteral("error parsing#") + message + QStringLiteral("#line ") + QString::number(line)
                     + QStringLiteral("#column ") + QString::number(column);
        return false;
    }
    // Reached when the tree parser refused the text but the DOM parser took it: the DOM parser has
    // the last word, and the record is read from its document.
    return fromDocument(doc, tag);
}

// The tag is used as given. Unlike saveToFile, an empty one is not replaced by tagName(), so
// callers must do that themselves.
QString XmlMapping::toString(const QString &tag, bool withHeader)
{
    QString text;
    XmlMappingStream stream;
    stream.openString(&text, withHeader);
    mapElement(stream, tag, false);
    return text;
}

// Two records are equal when they would be written alike. Members that map() does not write do not
// count, and doubles are compared as six-digit text: 0.1234567 and 0.1234568 both become 0.123457.
// The class is not compared, as no type is written for the outer element.
bool XmlMapping::equals(const XmlMapping *other) const
{
    if (!other)
        return false;
    // Writing may trim members in place, so compare copies of the texts only.
    XmlMapping *self = const_cast<XmlMapping *>(this);
    XmlMapping *that = const_cast<XmlMapping *>(other);
    const QString tag = QStringLiteral("dump");
    return self->toString(tag, false) == that->toString(tag, false);
}

bool XmlMapping::loadFromFile(const QString &path, const QString &tag, QString *error)
{
    return loadFromParsedFile(parseFile(path), tag, error);
}

// Touches no record: whatever goes wrong is kept in the result, and loadFromParsedFile reports it
// when a record is to be filled.
XmlMapping::ParsedFile XmlMapping::parseFile(const QString &path)
{
    ParsedFile result;
    result.path = path;
    QFile file(path);
    if (!file.exists()) {
        result.error = QStringLiteral("%1 does not exist").arg(path);
        return result;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    const QByteArray data = file.readAll();
    file.close();
    auto tree = std::make_shared<XmlRecordTree>();
    if (parseTree(data, tree.get())) {
        // The tree is set just when its parser succeeded. loadFromParsedFile takes a null tree
        // beside a true parsed flag to mean that the content is in document.
        result.tree = std::move(tree);
        result.parsed = true;
        return result;
    }
    QString message;
    int line = 0;
    int column = 0;
    // The file fails only if the DOM parser refuses it as well; position and wording in the error
    // are those of this second attempt.
    if (!parseDocument(data, &result.document, &message, &line, &column)) {
        result.error = QStringLiteral("error parsing:\"") + path + QStringLiteral("\"") + QStringLiteral("#") + message
                       + QStringLiteral("#line ") + QString::number(line) + QStringLiteral("#column ")
                       + QString::number(column);
        return result;
    }
    result.parsed = true;
    return result;
}

// Either source leads to the same root check and the same mapping. A parse failure is handed on
// through error, while a root of another name is just logged and returns false with error
// unchanged.
bool XmlMapping::loadFromParsedFile(const ParsedFile &file, const QString &tag, QString *error)
{
    if (!file.parsed) {
        if (error)
            *error = file.error;
        return false;
    }
    const QString expected = tag.isEmpty() ? tagName() : tag;
    const bool read = file.tree ? fromElement(*this, XmlReadElement(file.tree.get(), file.tree->root()), expected)
                                : fromDocument(file.document, expected);
    if (!read) {
        qDebug().noquote() << QStringLiteral("error reading xml file:\"") + file.path + QStringLiteral("\"");
        return false;
    }
    return true;
}

bool XmlMapping::toStream(XmlMappingStream &stream, const QString &tag)
{
    mapElement(stream, tag.isEmpty() ? tagName() : tag, false);
    return true;
}

// An empty path returns false without setting error. The mkpath call must come before the file is
// opened.
bool XmlMapping::saveToFile(const QString &path, const QString &tag, QString *error)
{
    if (path.isEmpty())
        return false;
    const QString expected = tag.isEmpty() ? tagName() : tag;
    FileSystemUtil::mkpath(path);
    XmlMappingStream stream;
    if (!stream.openFile(path, error))
        return false;
    toStream(stream, expected);
    // The outcome of the save is that of close(), since toStream() returns true whatever happened
    // to the writing.
    return stream.close(error);
}

// Replacing in a single pass keeps the '&' of an inserted entity from being escaped again: "a<b &
// c" becomes "a&lt;b &amp; c". Tabs, line ends and control characters are left raw; on reading,
// RawCharacterProtector turns them into references before the parser can normalise or refuse them.
QString XmlMapping::escape(const QString &text)
{
    // One pass; most texts hold nothing to escape and are returned shared.
    qsizetype i = 0;
    const qsizetype size = text.size();
    const QChar *data = text.constData();
    for (; i < size; ++i) {
        const char16_t c = data[i].unicode();
        if (c == '&' || c == '<' || c == '>' || c == '"' || c == '\'')
            break;
    }
    if (i == size)
        return text;
    QString out;
    out.reserve(size + 16);
    // Everything before the first special character is copied in one go, and the loop goes on from
    // there.
    out.append(data, i);
    for (; i < size; ++i) {
        switch (data[i].unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\'': out += QLatin1String("&apos;"); break;
        default: out += data[i]; break;
        }
    }
    return out;
}

// ---- class factory ----

XmlMapping::Registry &XmlMapping::classRegistry()
{
    // Built on first use, so a class registered by a static initialiser in another source file
    // finds the registry ready whatever order the files are initialised in.
    static Registry registry;
    return registry;
}

// Handing the name back allows the call to stand as the initialiser of a variable, so that
// registration happens along with it.
QString XmlMapping::registerClass(const QString &name, Creator creator)
{
    classRegistry().insert(name, creator);
    return name;
}

// Returns null for an unknown name and for one registered with a null creator, so callers must
// test the result before using it.
XmlMapping *XmlMapping::createInstance(const QString &name)
{
    const Registry &registry = classRegistry();
    const auto it = registry.constFind(name);
    if (it == registry.constEnd() || !it.value())
        return nullptr;
    return it.value()();
}

const QString &XmlMapping::objectTag()
{
    static const QString tag = QStringLiteral("OBJECT");
    return tag;
}

// Needs the class to be registered under exactly the name className() returns; otherwise the
// result is null. The new object starts as its creator makes it and then takes its content through
// copyFrom.
XmlMapping *XmlMapping::clone() const
{
    XmlMapping *copy = createInstance(className());
    if (copy)
        copy->copyFrom(this);
    return copy;
}

// Compares the exact class name: an object of a derived class with its own className() does not
// count as its base.
bool XmlMapping::isA(const char *name) const
{
    if (!name)
        return false;
    return className() == QLatin1String(name);
}

// ---- typed field mappers ----

namespace {

// Six significant digits, so a value can change on its way through a file: 1234567 is written as
// 1.23457e+06 and reads back as 1234570.
QString doubleText(double value)
{
    return QString::number(value, 'g', 6);
}

// One self-closing line whose attributes stand in the order given.
QString attributeLine(const QString &name, std::initializer_list<std::pair<QLatin1String, QString>> attributes)
{
    // Values are not escaped here. The mappers that use this pass numbers, which hold no markup
    // characters.
    QString line = QLatin1Char('<') + name;
    for (const auto &[key, value] : attributes)
        line += QLatin1Char(' ') + key + QLatin1String("=\"") + value + QLatin1Char('"');
    return line + QLatin1String("/>");
}

// The shared shape of the field mappers: write the field's one line, or read the
// field's element; false with the member unchanged when the element is missing.
template<class T, class Line, class Read>
bool mapField(XmlMappingStream &stream, const QString &name, T *value, const XmlReadElement &element, Line line,
              Read read)
{
    if (stream.isWriting()) {
        stream.writeIndentedLine(line(*value));
        return true;
    }
    const XmlReadElement e = XmlMapping::childElement(stream, name, element);
    if (e.isNull())
        return false;
    read(e, *value);
    return true;
}

// A field written as one "val" attribute.
template<class T, class ToText, class FromText>
bool mapValue(XmlMappingStream &stream, const QString &name, T *value, const XmlReadElement &element, ToText toText,
              FromText fromText)
{
    return mapField(
        stream, name, value, element, [&](const T &v) { return valueLine(name, toText(v)); },
        [&](const XmlReadElement &e, T &v) {
            // The text passed to fromText may rest on this buffer, so it must live until the
            // conversion is done. A converter that keeps the text has to copy it, as mapString
            // does.
            QString storage;
            fromText(e.attributeText(kVal, storage), v);
        });
}

const QString kX = QStringLiteral("x");
const QString kY = QStringLiteral("y");
const QString kWidth = QStringLiteral("width");
const QString kHeight = QStringLiteral("height");
const QString kAlpha = QStringLiteral("alpha");
const QString kKey = QStringLiteral("key");
const QString kType = QStringLiteral("type");

// Text that is not a whole number, or is too large for int, gives 0 instead of an error.
int intAttribute(const XmlReadElement &e, const QString &name)
{
    QString storage;
    return e.attributeText(name, storage).toInt();
}

double doubleAttribute(const XmlReadElement &e, const QString &name)
{
    QString storage;
    return e.attributeText(name, storage).toDouble();
}

} // namespace

// Escapes on writing only: the parser has already resolved the entities by the time the attribute
// is read.
bool XmlMapping::mapString(XmlMappingStream &stream, const QString &name, QString *value, const XmlReadElement &element)
{
    return mapValue(
        stream, name, value, element, [](const QString &v) { return escape(v); },
        [](QStringView text, QString &v) { v = text.toString(); });
}

bool XmlMapping::mapTrimmedString(XmlMappingStream &stream, const QString &name, QString *value,
                                  const XmlReadElement &element)
{
    // Trims the member itself, not just what is written, so saving or comparing a record can
    // change it. A text read from a file keeps its outer blanks until the next write.
    if (stream.isWriting())
        *value = value->trimmed();
    return mapString(stream, name, value, element);
}

bool XmlMapping::mapBool(XmlMappingStream &stream, const QString &name, bool *value, const XmlReadElement &element)
{
    // Reading is exact: "1" and "true" mean true, while anything else, "TRUE" and "yes" included,
    // means false.
    return mapValue(
        stream, name, value, element, [](bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); },
        [](QStringView text, bool &v) { v = text == u"1" || text == u"true"; });
}

bool XmlMapping::mapInt(XmlMappingStream &stream, const QString &name, int *value, const XmlReadElement &element)
{
    // Text that is no valid int overwrites the member with 0; the former value survives only when
    // the whole element is missing.
    return mapValue(
        stream, name, value, element, [](int v) { return QString::number(v); },
        [](QStringView text, int &v) { v = text.toInt(); });
}

bool XmlMapping::mapInt64(XmlMappingStream &stream, const QString &name, quint64 *value, const XmlReadElement &element)
{
    // Read unsigned, so that every value written reads back unchanged.
    return mapValue(
        stream, name, value, element, [](quint64 v) { return QString::number(v); },
        [](QStringView text, quint64 &v) { v = text.toULongLong(); });
}

bool XmlMapping::mapHex16(XmlMappingStream &stream, const QString &name, quint16 *value, const XmlReadElement &element)
{
    // Written without a "0x" prefix. Reading takes up to 64 bits and keeps the low 16, so "12345"
    // gives 0x2345 instead of failing.
    return mapValue(
        stream, name, value, element, [](quint16 v) { return QString::number(v, 16); },
        [](QStringView text, quint16 &v) { v = quint16(text.toULongLong(nullptr, 16) & 0xFFFF); });
}

bool XmlMapping::mapHex64(XmlMappingStream &stream, const QString &name, qint64 *value, const XmlReadElement &element)
{
    return mapValue(
        stream, name, value, element, [](qint64 v) { return QString::number(v, 16); },
        [](QStringView text, qint64 &v) { v = text.toLongLong(nullptr, 16); });
}

bool XmlMapping::mapDouble(XmlMappingStream &stream, const QString &name, double *value, const XmlReadElement &element)
{
    return mapValue(stream, name, value, element, doubleText, [](QStringView text, double &v) { v = text.toDouble(); });
}

bool XmlMapping::mapDateTime(XmlMappingStream &stream, const QString &name, QDateTime *value,
                             const XmlReadElement &element)
{
    // An invalid date is written as an empty text, and an empty text leaves the member as it was,
    // though the mapper still returns true. The ISO format carries whole seconds, so milliseconds
    // are lost.
    return mapValue(
        stream, name, value, element,
        [](const QDateTime &v) { return v.isValid() ? v.toString(Qt::ISODate) : QString(); },
        [](QStringView text, QDateTime &v) {
            if (!text.isEmpty())
                v = QDateTime::fromString(text.toString(), Qt::ISODate);
        });
}

bool XmlMapping::mapByteArray(XmlMappingStream &stream, const QString &name, QByteArray *value,
                              const XmlReadElement &element)
{
    // The base64 alphabet has no character that XML treats as markup, so the text needs no
    // escaping.
    return mapValue(
        stream, name, value, element, [](const QByteArray &v) { return QString::fromLatin1(v.toBase64()); },
        [](QStringView text, QByteArray &v) { v = QByteArray::fromBase64(text.toLatin1()); });
}

bool XmlMapping::mapColor(XmlMappingStream &stream, const QString &name, QColor *value, const XmlReadElement &element)
{
    return mapField(
        stream, name, value, element,
        [&](const QColor &v) {
            const QString hex = toHexColor(v, false);
            // Transparency travels in an attribute of its own, written just for a valid colour
            // that is not fully opaque: alpha 128 adds alpha="128", while 255 adds nothing.
            if (v.isValid() && v.alpha() < 255)
                return QLatin1Char('<') + name + QLatin1String(" val=\"") + hex + QLatin1String("\" alpha=\"")
                       + QString::number(v.alpha()) + QLatin1String("\" />");
            return valueLine(name, hex);
        },
        [](const XmlReadElement &e, QColor &v) {
            v = parseHexColor(e.attribute(kVal));
            if (e.hasAttribute(kAlpha)) {
                const int alpha = intAttribute(e, kAlpha);
                // An alpha beside an unreadable colour gives black with that alpha. The number is
                // bounded to 0..255 next, so 300 counts as 255.
                if (!v.isValid())
                    v = QColor(0, 0, 0);
                v.setAlpha(qBound(0, alpha, 255));
            }
        });
}

bool XmlMapping::mapSize(XmlMappingStream &stream, const QString &name, QSize *value, const XmlReadElement &element)
{
    return mapField(
        stream, name, value, element,
        [&](const QSize &v) {
            return attributeLine(name, { { QLatin1String("width"), QString::number(v.width()) },
                                         { QLatin1String("height"), QString::number(v.height()) } });
        },
        [](const XmlReadElement &e, QSize &v) { v = QSize(intAttribute(e, kWidth), intAttribute(e, kHeight)); });
}

bool XmlMapping::mapPoint(XmlMappingStream &stream, const QString &name, QPoint *value, const XmlReadElement &element)
{
    // Both coordinates are replaced together: the point is built anew from the attributes, and
    // nothing of its former value is kept.
    return mapField(
        stream, name, value, element,
        [&](const QPoint &v) {
            return attributeLine(name, { { QLatin1String("x"), QString::number(v.x()) },
                                         { QLatin1String("y"), QString::number(v.y()) } });
        },
        [](const XmlReadElement &e, QPoint &v) { v = QPoint(intAttribute(e, kX), intAttribute(e, kY)); });
}

bool XmlMapping::mapPointF(XmlMappingStream &stream, const QString &name, QPointF *value, const XmlReadElement &element)
{
    // Coordinates go through doubleText, so 12345.678 is written as 12345.7.
    return mapField(
        stream, name, value, element,
        [&](const QPointF &v) {
            return attributeLine(name, { { QLatin1String("x"), doubleText(v.x()) },
                                         { QLatin1String("y"), doubleText(v.y()) } });
        },
        [](const XmlReadElement &e, QPointF &v) { v = QPointF(doubleAttribute(e, kX), doubleAttribute(e, kY)); });
}

bool XmlMapping::mapRect(XmlMappingStream &stream, const QString &name, QRect *value, const XmlReadElement &element)
{
    return mapField(
        stream, name, value, element,
        [&](const QRect &v) {
            return attributeLine(name, { { QLatin1String("x"), QString::number(v.x()) },
                                         { QLatin1String("y"), QString::number(v.y()) },
                                         { QLatin1String("width"), QString::number(v.width()) },
                                         { QLatin1String("height"), QString::number(v.height()) } });
        },
        [](const XmlReadElement &e, QRect &v) {
            // QRect works out its right edge as x + width - 1 in int arithmetic, which numbers
            // near the limits of int would overflow. Each of the four is therefore bounded on
            // reading; negative values remain possible. Writing applies no bound.
            const auto onPage = [&e](const QString &attribute) {
                return qBound(-largestPageCoordinate, intAttribute(e, attribute), largestPageCoordinate);
            };
            v = QRect(onPage(kX), onPage(kY), onPage(kWidth), onPage(kHeight));
        });
}

bool XmlMapping::mapRectF(XmlMappingStream &stream, const QString &name, QRectF *value, const XmlReadElement &element)
{
    // Unlike mapRect, the numbers are taken as read, with no bound, and are written with six
    // significant digits.
    return mapField(
        stream, name, value, element,
        [&](const QRectF &v) {
            return attributeLine(name, { { QLatin1String("x"), doubleText(v.x()) },
                                         { QLatin1String("y"), doubleText(v.y()) },
                                         { QLatin1String("width"), doubleText(v.width()) },
                                         { QLatin1String("height"), doubleText(v.height()) } });
        },
        [](const XmlReadElement &e, QRectF &v) {
            v = QRectF(doubleAttribute(e, kX), doubleAttribute(e, kY), doubleAttribute(e, kWidth),
                       doubleAttribute(e, kHeight));
        });
}

bool XmlMapping::mapStringList(XmlMappingStream &stream, const QString &name, QStringList *value,
                               const XmlReadElement &element)
{
    // The semicolon separates entries and is not escaped inside them, so an entry must not contain
    // one: "a;b" would read back as two. Empty entries are dropped on reading: "a", "", "b" comes
    // back as "a", "b".
    return mapValue(
        stream, name, value, element, [](const QStringList &v) { return escape(v.join(QLatin1Char(';'))); },
        [](QStringView text, QStringList &v) { v = text.toString().split(QLatin1Char(';'), Qt::SkipEmptyParts); });
}

bool XmlMapping::mapStringMap(XmlMappingStream &stream, const QString &name, QMap<QString, QString> *value,
                              const XmlReadElement &element)
{
    if (stream.isWriting()) {
        if (value->isEmpty())
            return true;
        if (!name.isEmpty()) {
            stream.writeIndentedLine(QLatin1Char('<') + name + QLatin1Char('>'));
            stream.indent();
        }
        // Entries carry the same tag as the element around them. QMap runs through its keys in
        // ascending order, so equal maps give equal text, on which equals() depends.
        for (auto it = value->constBegin(); it != value->constEnd(); ++it)
            stream.writeIndentedLine(QLatin1Char('<') + name + QLatin1String(" key=\"") + escape(it.key())
                                     + QLatin1String("\" val=\"") + escape(it.value()) + QLatin1String("\"/>"));
        if (!name.isEmpty()) {
            stream.unindent();
            stream.writeIndentedLine(QLatin1String("</") + name + QLatin1Char('>'));
        }
        return true;
    }
    // Cleared before the lookup, so a missing element means an empty map. This matches the writing
    // side, which leaves an empty map out, and differs from the value mappers, which keep the
    // member.
    value->clear();
    const XmlReadElement wrapper = childElement(stream, name, element);
    if (wrapper.isNull())
        return true;
    // The tag of an entry is not checked, just its attributes are used. When a key occurs twice,
    // the later entry wins.
    for (XmlReadElement entry = wrapper.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement())
        value->insert(entry.attribute(kKey), entry.attribute(kVal));
    return true;
}

bool XmlMapping::mapObject(XmlMappingStream &stream, const QString &name, XmlMapping &object,
                           const XmlReadElement &element)
{
    if (stream.isWriting()) {
        // Goes through mapElement so that a class can shape its own element, as EncryptedString
        // does with its single line.
        object.mapElement(stream, name, false);
        return true;
    }
    const XmlReadElement found = childElement(stream, name, element);
    const XmlReadElement previous = stream.current();
    stream.setCurrentElement(found);
    // Runs even when the element was not found, then with a null current element, so the object's
    // map() must cope with that. The mapper returns true in both cases.
    object.map(stream);
    // Without this, the fields the caller maps next would be looked up inside the object's
    // element.
    stream.setCurrentElement(previous);
    return true;
}

bool XmlMapping::mapObject(XmlMappingStream &stream, const QString &name, XmlMapping *object,
                           const XmlReadElement &element)
{
    // The object must exist beforehand: nothing is created here, and the assertion checks it in
    // debug builds only.
    Q_ASSERT(object);
    return mapObject(stream, name, *object, element);
}

// The list owns its items: reading deletes the former ones and fills it with new objects, so
// pointers to old items must not be kept across a read. The onlyClass filter applies to reading;
// writing puts out each item, none of which may be null.
bool XmlMapping::mapObjectList(XmlMappingStream &stream, const QString &name, QList<XmlMapping *> *list,
                               const char *onlyClass, const XmlReadElement &element)
{
    if (stream.isWriting()) {
        if (list->isEmpty())
            return true;
        if (!name.isEmpty()) {
            stream.writeIndentedLine(QLatin1Char('<') + name + QLatin1Char('>'));
            stream.indent();
        }
        for (XmlMapping *item : std::as_const(*list))
            item->mapElement(stream, objectTag(), true);
        if (!name.isEmpty()) {
            stream.unindent();
            stream.writeIndentedLine(QLatin1String("</") + name + QLatin1Char('>'));
        }
        return true;
    }
    // Done before the lookup: an empty list is not written, so a missing element has to leave the
    // list empty.
    qDeleteAll(*list);
    list->clear();
    const XmlReadElement wrapper = childElement(stream, name, element);
    if (wrapper.isNull())
        return true;
    const XmlReadElement previous = stream.current();
    const QString only = onlyClass ? QString::fromLatin1(onlyClass) : QString();
    for (XmlReadElement child = wrapper.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString type = child.attribute(kType);
        // The type must equal the wanted class name exactly; derived classes are passed over.
        if (onlyClass && type != only)
            continue;
        XmlMapping *item = createInstance(type);
        // An element whose class is not registered is skipped, and the rest of the list still
        // loads. It has no object in the list, so the next save will not contain it.
        if (!item)
            continue;
        // Each item reads its fields from the current element, so that has to be its own before
        // mapElement runs. The caller's element is put back once, after the loop.
        stream.setCurrentElement(child);
        item->mapElement(stream, objectTag(), true);
        list->append(item);
    }
    stream.setCurrentElement(previous);
    return true;
}
