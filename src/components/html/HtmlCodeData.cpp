/*
 * Keeps a custom HTML block's code in step with the project files it names through tokens.
 * rebuildAttachedFiles derives the list of file links from the code, and validateInternalUrls goes
 * the other way, checking each token against that list and the disk. Rebuild after the code
 * changes: a token whose file is not yet in the list is replaced by the invalid marker at the next
 * validation.
 */
#include "components/html/HtmlCodeData.h"

#include "records/XmlMappingStream.h"
#include "references/SiteVisitor.h"
#include "references/SynchroStamp.h"
#include "util/WebText.h"

#include <QFileInfo>

namespace {

const QString kOlderToken = QStringLiteral("TESSALINE_URL");

QRegularExpression makePattern()
{
    // Lazy, so that the key ends at the first "]".
    QRegularExpression pattern(QStringLiteral("KX_INTERN_URL\\[([^)]+?)\\]"));
    // Compiles the expression now, as the loops below run it many times.
    pattern.optimize();
    return pattern;
}

} // namespace

const QString HtmlCodeData::internalUrlToken = QStringLiteral("KX_INTERN_URL");
const QRegularExpression HtmlCodeData::internalUrlPattern = makePattern();
const QString HtmlCodeData::invalidMarker = QStringLiteral("TESSALINE_URL[*invalid*]");
const QString HtmlCodeData::currentInvalidMarker = QStringLiteral("KX_INTERN_URL[*invalid*]");

HtmlCodeData::HtmlCodeData() = default;

HtmlCodeData::~HtmlCodeData() = default;

void HtmlCodeData::map(XmlMappingStream &stream)
{
    if (stream.isReading()) {
        QString older;
        mapString(stream, QStringLiteral("code"), &older);
        if (!older.isEmpty()) {
            // Only the older "code" entry is rewritten. A marker saved in "code_html" keeps its
            // different prefix and so is still not taken for a token.
            older.replace(kOlderToken, internalUrlToken);
            code_html = older;
        }
    }
    mapString(stream, QStringLiteral("code_html"), &code_html);
    mapBool(stream, QStringLiteral("active"), &active);
    mapObject(stream, QStringLiteral("attached_files"), attached_files);
}

QStringList HtmlCodeData::tokenNames(const QString &text)
{
    QStringList names;
    for (qsizetype from = 0; from <= text.size();) {
        const QRegularExpressionMatch match = internalUrlPattern.match(text, from);
        if (!match.hasMatch())
            break;
        const QString name = match.captured(1);
        if (!name.isEmpty())
            names << name;
        // Moving one character on, not past the match, also finds a token inside another:
        // "KX_INTERN_URL[KX_INTERN_URL[a.png]" yields "KX_INTERN_URL[a.png" and then "a.png".
        from = match.capturedStart() + 1;
    }
    return names;
}

QString HtmlCodeData::tokenFileName(const QString &name)
{
    // Tokens stand in attributes, where "Tom & Jerry.wav" is written "Tom &amp; Jerry.wav":
    // the file is the one the browser reads.
    return fromAttributeText(name);
}

bool HtmlCodeData::isValidToken(const QString &tokenName, const QString &filesPath) const
{
    const QString name = tokenFileName(tokenName);
    // A key leading out of the files folder never counts as attached.
    if (name.isEmpty() || safeRelativePath(name) != name)
        return false;
    bool attached = false;
    for (const HyperLink &link : attached_files) {
        if (link.isFileLink() && link.url() == name) {
            attached = true;
            break;
        }
    }
    // Being in the list is not enough: the file must exist, and a folder of that name does not
    // count.
    return attached && QFileInfo(filesPath + name).isFile();
}

void HtmlCodeData::validateInternalUrls(const QString &filesPath)
{
    QString result;
    qsizetype copied = 0;
    for (qsizetype from = 0; from <= code_html.size();) {
        const QRegularExpressionMatch match = internalUrlPattern.match(code_html, from);
        if (!match.hasMatch())
            break;
        const qsizetype start = match.capturedStart();
        from = start + 1;
        // A match inside a token already judged: copying it again would repeat the code.
        if (start < copied)
            continue;
        // The text between the last judged token and this one is copied as it is. In `<a
        // href="KX_INTERN_URL[a.png]">` the token spans 9 to 29: the first 9 characters are
        // copied, then the token or the marker, and copying resumes at 29.
        result += QStringView(code_html).mid(copied, start - copied);
        result += isValidToken(match.captured(1), filesPath) ? match.captured(0) : invalidMarker;
        copied = match.capturedEnd();
    }
    result += QStringView(code_html).mid(copied);
    code_html = result;
}

void HtmlCodeData::clearAttachedFiles()
{
    attached_files.clear();
}

void HtmlCodeData::addAttachedFile(const QString &name)
{
    HyperLink link;
    link.setType(4);
    link.setUrl(name);
    attached_files.append(link);
}

bool HtmlCodeData::rebuildAttachedFiles()
{
    const QStringList names = tokenNames(code_html);
    // Order and repeats matter: two tokens for the same file need two links, so equal lists have
    // equal lengths and match position by position.
    bool same = names.size() == attached_files.size();
    for (int i = 0; same && i < attached_files.size(); ++i) {
        const HyperLink &link = attached_files.at(i);
        same = link.isFileLink() && link.url() == tokenFileName(names.at(i)).trimmed();
    }
    if (same)
        return false;
    clearAttachedFiles();
    for (const QString &name : names)
        addAttachedFile(tokenFileName(name));
    return true;
}

void HtmlCodeData::acceptVisitor(SiteVisitor *visitor)
{
    // Only the links are visited; code_html stays as it is. A token whose key no attached link
    // holds any more becomes the invalid marker at the next validateInternalUrls.
    if (!visitor)
        return;
    // The stored links themselves: a pass that clears or renames one changes the list.
    for (HyperLink &link : attached_files)
        visitor->visitHyperLink(link, visitor->ownerName());
}
