/*
 * Stores a link as a numeric type plus address, anchor, language and window settings, and converts
 * it to and from XML, one-line link codes and the addresses written into generated pages. The type
 * decides how the address is read: 1 page, 2 outside address, 3 language change, 4 project file, 5
 * e-mail, 6 shop cart, 0 no link. resolveUrl does the real work of building an address;
 * generatedUrl feeds it from a GenerationPass or with stand-alone defaults, and the HTML, script
 * and Flash writers sit on top. linkCode and setFromLinkCode are a pair, so a change to the format
 * of one must be matched in the other.
 */
#include "values/HyperLink.h"

#include "util/Translations.h"
#include "references/VirtualFileRecord.h"
#include "util/WebText.h"
#include "records/XmlMappingStream.h"
#include "references/GenerationPass.h"
#include "references/GenerationRun.h"
#include "references/PublishedSite.h"

#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace {

// These beginnings tell the link types apart in a link code. linkCode writes a cart link as
// kShopCart, while setFromLinkCode also accepts kScriptScheme for type 6.
const QLatin1String kPageScheme("vrenk://");
const QLatin1String kLanguageScheme("chang_lang://");
const QLatin1String kFileScheme("vrenk_file://");
const QLatin1String kEmailScheme("email://");
const QLatin1String kScriptScheme("script_fct://");
const QLatin1String kShopCart("market_card");

// Percent-encodes the UTF-8 bytes of an outside address, except the unreserved characters
// and those of "&=:/?-@#~+" ("+" stands for a blank in a query, "%2B" for a plus). A "%" that
// starts an escape stays, so an address already encoded is not encoded twice (as
// QUrl::toPercentEncoding would); any other "%" is encoded.
QString encodeAddress(const QString &text)
{
    // The "%" is left out on purpose: an address holding one must go through the loop below, which
    // decides whether it starts an escape.
    static const QByteArray kept = QByteArrayLiteral("&=:/?-@#~._+");
    const auto isKept = [](uint c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
               || (c < 0x80 && kept.contains(char(c)));
    };
    const auto isHex = [](uint c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    };
    // Most addresses need no escape: they are handed back as they are.
    const auto plain = std::find_if_not(text.cbegin(), text.cend(), [&](QChar c) { return isKept(c.unicode()); });
    if (plain == text.cend())
        return text;
    static const char hex[] = "0123456789ABCDEF";
    const QByteArray bytes = text.toUtf8();
    QString encoded;
    encoded.reserve(bytes.size() + 16);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar c = uchar(bytes.at(i));
        // Two more bytes must follow the "%", so one at the very end is encoded. For example "a
        // b%20c%zz" becomes "a%20b%20c%25zz".
        const bool escape = c == '%' && i + 2 < bytes.size() && isHex(uchar(bytes.at(i + 1)))
                            && isHex(uchar(bytes.at(i + 2)));
        if (isKept(c) || escape) {
            encoded += QLatin1Char(char(c));
        } else {
            // Each byte is written separately, so a letter beyond ASCII takes several escapes: "é"
            // is C3 A9 in UTF-8 and gives "%C3%A9".
            encoded += QLatin1Char('%');
            encoded += QLatin1Char(hex[c >> 4]);
            encoded += QLatin1Char(hex[c & 0xf]);
        }
    }
    return encoded;
}

// A project file's or a page's path, or an anchor, as an address: every UTF-8 byte but the
// unreserved characters, "/" and "@" (the language placeholder) is percent-encoded, so that
// "a #1.pdf", "50%.pdf" or a name with blanks, quotes or accents reaches its file and the
// attribute holds a valid address.
QString pathAddress(const QString &path)
{
    const auto isKept = [](char16_t c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
               || c == '_' || c == '~' || c == '/' || c == '@';
    };
    if (std::all_of(path.cbegin(), path.cend(), [&](QChar c) { return isKept(c.unicode()); }))
        return path;
    // Unlike encodeAddress, this encodes every "%", because a path is a literal name and not an
    // address: "a%20b" becomes "a%2520b".
    return QString::fromLatin1(QUrl::toPercentEncoding(path, QByteArrayLiteral("/@")));
}

// Older codes of language changes kept the scheme in their url, once or more.
QString withoutLanguageScheme(QString url)
{
    // A loop, since the scheme may be repeated; removing it once would leave a scheme in the url.
    while (url.startsWith(kLanguageScheme))
        url.remove(0, kLanguageScheme.size());
    return url;
}

} // namespace

// m_anchor holds the bare name. The prefix is added when an address or code is written and taken
// off again in setFromLinkCode.
QString anchorPrefix()
{
    return QStringLiteral("anchor-");
}

// The stored url is compared untrimmed, although url() trims it, so two links differing only in
// outer blanks are unequal.
bool HyperLink::operator==(const HyperLink &other) const
{
    return m_type == other.m_type && m_url == other.m_url && m_opening == other.m_opening
        && m_anchor == other.m_anchor && m_targetLanguage == other.m_targetLanguage
        && m_frameTarget == other.m_frameTarget;
}

void HyperLink::registerMetaTypes()
{
    // The initialiser of a local static runs once, on the first call, which makes repeated calls
    // harmless.
    static const bool registered = [] {
        qRegisterMetaType<HyperLink>("HyperLink");
        qRegisterMetaType<QList<HyperLink>>("QList<HyperLink>");
        return true;
    }();
    Q_UNUSED(registered);
}

// A cart link has no address of its own, so choosing type 6 drops the url. setLinkType changes the
// type and keeps it.
void HyperLink::setType(int type)
{
    m_type = type;
    if (type == 6)
        m_url.clear();
}

// Opening 0 means the same window. It replaces the default -1, for which target() would send an
// outside address to a new window.
void HyperLink::setExternalUrl(const QString &url)
{
    m_url = url;
    m_type = 2;
    m_opening = 0;
}

// Only the address and type are reset; the opening, anchor, language and frame name keep their
// values.
void HyperLink::clear()
{
    m_url = QLatin1String("");
    m_type = 0;
}

// On a site with a single language the stored language is ignored. Without a project it is
// returned as it stands.
QString HyperLink::targetLanguageFor(const PublishedSite *project) const
{
    if (project && !project->isMultilanguageSite())
        return QString();
    return m_targetLanguage;
}

// A frame name wins over the opening. Otherwise 1 asks for a new window, and the default -1 does
// so only for outside addresses; an empty result means the same window.
QString HyperLink::target() const
{
    if (!m_frameTarget.isEmpty())
        return m_frameTarget;
    if (m_opening == 1 || (m_opening == -1 && m_type == 2))
        return QStringLiteral("_blank");
    return QString();
}

void HyperLink::map(XmlMappingStream &stream)
{
    mapString(stream, QStringLiteral("url"), &m_url);
    mapInt(stream, QStringLiteral("type"), &m_type);
    mapInt(stream, QStringLiteral("opening"), &m_opening);
    mapString(stream, QStringLiteral("anchor"), &m_anchor);
    // The two optional entries are looked for on every read but written only when set, which keeps
    // them out of the XML of links that do not use them.
    const bool reading = stream.isReading();
    if (reading || !m_targetLanguage.isEmpty())
        mapString(stream, QStringLiteral("target_language"), &m_targetLanguage);
    if (reading || !m_frameTarget.isEmpty())
        mapString(stream, QStringLiteral("frm_target"), &m_frameTarget);

    // Outside addresses typed without their scheme, or with a mistyped one.
    if (reading && m_type == 2 && !m_url.contains(QLatin1String("://"))) {
        // A colon within the first six characters is taken as the end of a mistyped scheme, and a
        // later one as part of the address, such as a port. "htp:/host" becomes "http:/host",
        // while "localhost:8080" keeps its colon and becomes "http:localhost:8080".
        const qsizetype colon = m_url.indexOf(QLatin1Char(':'));
        if (colon < 0 || colon > 5)
            m_url = QLatin1String("http:") + m_url;
        else
            m_url = QLatin1String("http:") + m_url.mid(colon + 1);
        if (m_url.startsWith(QLatin1String("http:")) && !m_url.startsWith(QLatin1String("http:/")))
            m_url.replace(QLatin1String("http:"), QLatin1String("http://"));
        if (m_url.startsWith(QLatin1String("http:/")) && !m_url.startsWith(QLatin1String("http://")))
            m_url.replace(QLatin1String("http:/"), QLatin1String("http://"));
    }
}

QString HyperLink::linkCode(const GenerationPass *context) const
{
    QString code;
    switch (m_type) {
    case 1:
        code = kPageScheme;
        break;
    case 2:
        code = encodeAddress(m_url);
        break;
    case 3:
        code = kLanguageScheme;
        break;
    case 4:
        code = kFileScheme;
        break;
    case 5:
        code = kEmailScheme;
        break;
    case 6:
        code = kShopCart;
        break;
    default:
        break;
    }
    // An outside address was added whole in the switch, and a cart link carries none. Leaving type
    // 6 out also keeps resolveUrl, which calls linkCode for it, from recursing.
    if (m_type == 1 || m_type == 3 || m_type == 4 || m_type == 5) {
        if (context) {
            code += generatedUrl(context, nullptr, 2);
        } else {
            // The stored url may still begin with the language scheme, which is already in the
            // code.
            code += m_type == 3 ? withoutLanguageScheme(m_url) : m_url;
            if (!m_anchor.isEmpty())
                code += QLatin1Char('#') + anchorPrefix() + m_anchor;
        }
    }
    code += QLatin1Char('|');
    // Only opening 1 is recorded. Both 0 and -1 write nothing and are read back as 0.
    if (m_opening == 1) {
        // Frame names "0" and "1" count as no name, here as in toFlashXml.
        if (m_frameTarget.isEmpty() || m_frameTarget == QLatin1String("0") || m_frameTarget == QLatin1String("1"))
            code += QLatin1String("win=new&");
        else
            code += QLatin1String("win=") + m_frameTarget + QLatin1Char('&');
    }
    if (!m_targetLanguage.isEmpty())
        code += QLatin1String("lng=") + m_targetLanguage + QLatin1Char('&');
    return code;
}

void HyperLink::setFromLinkCode(const QString &code)
{
    // Stays 0 unless one of the beginnings tested at the end matches.
    m_type = 0;
    if (code.isEmpty())
        return;
    const qsizetype pipe = code.indexOf(QLatin1Char('|'));
    QString main = pipe < 0 ? code : code.left(pipe);
    const QString parameters = pipe < 0 ? QString() : code.mid(pipe + 1);
    // A "#" in a web address belongs to the address and stays in it; for the other kinds it
    // separates the anchor.
    const bool webAddress = main.startsWith(QLatin1String("http://")) || main.startsWith(QLatin1String("https://"));
    if (!webAddress) {
        const qsizetype hash = main.indexOf(QLatin1Char('#'));
        if (hash >= 0) {
            QString anchor = main.mid(hash + 1);
            if (anchor.startsWith(anchorPrefix()))
                anchor.remove(0, anchorPrefix().size());
            m_anchor = anchor;
            // The anchor must be cut off before rest is taken, or it would end up in the url as
            // well.
            main.truncate(hash);
        }
    }
    const qsizetype separator = main.indexOf(QLatin1String("://"));
    const QString rest = separator < 0 ? QString() : main.mid(separator + 3);

    m_opening = 0;
    m_targetLanguage.clear();
    m_frameTarget.clear();
    if (pipe >= 0) {
        const QStringList parts = parameters.split(QLatin1Char('&'));
        for (const QString &part : parts) {
            const QStringList pieces = part.split(QLatin1Char('='));
            // A parameter without exactly one "=" has an empty value. The empty part after the
            // last "&" matches neither name and is skipped.
            const QString value = pieces.size() == 2 ? pieces.at(1) : QString();
            if (part.startsWith(QLatin1String("win="))) {
                m_opening = 1;
                // The value "new" means an unnamed new window, so the frame name stays empty.
                if (value != QLatin1String("new"))
                    m_frameTarget = value;
            } else if (part.startsWith(QLatin1String("lng="))) {
                m_targetLanguage = value;
            }
        }
    }

    if (main.startsWith(kPageScheme)) {
        m_type = 1;
        m_url = rest;
    } else if (webAddress) {
        m_type = 2;
        m_url = main;
    } else if (main.startsWith(kLanguageScheme)) {
        m_type = 3;
        // The remainder can begin with the scheme again in older codes.
        m_url = withoutLanguageScheme(rest);
    } else if (main.startsWith(kFileScheme)) {
        m_type = 4;
        m_url = rest;
    } else if (main.startsWith(kEmailScheme)) {
        m_type = 5;
        m_url = rest;
    } else if (main.startsWith(kScriptScheme)) {
        m_type = 6;
        m_url = rest;
    } else if (main == kShopCart) {
        m_type = 6;
        m_url = QLatin1String("");
    }
}

// Only page links are looked up in the project; the other defined types show their address. The
// short form replaces a page's folder with "../", and a page without a folder shows just its name.
QString HyperLink::displayText(PublishedSite *project, bool shortForm) const
{
    if (m_type == 0)
        return Translations::translateText("HyperLink", "No link defined");
    if (m_type != 1)
        return url();
    const VirtualFileRecord record = project ? project->pageFileRecord(url()) : VirtualFileRecord();
    QString pagePart;
    if (shortForm)
        pagePart = record.vPath().isEmpty() ? record.vName() : QLatin1String("../") + record.vName();
    else
        pagePart = record.vPath() + record.vName();
    QString languagePart;
    if (project && project->isMultilanguageSite() && !m_targetLanguage.isEmpty())
        languagePart = QLatin1Char('(') + m_targetLanguage + QLatin1Char(')');
    // Both values go in with one call, so a "%1" or "%2" inside a page name is not taken for a
    // placeholder.
    return QStringLiteral("%1 %2").arg(pagePart, languagePart);
}

QString HyperLink::anchorPart() const
{
    if (m_anchor.isEmpty())
        return QString();
    return QLatin1Char('#') + anchorPrefix() + pathAddress(m_anchor);
}

// Gives an empty string when there is no link or the page has no file name. The generation may be
// null, in which case variables in outside and e-mail addresses are left unreplaced.
QString HyperLink::resolveUrl(bool preview, const QString &language, const QString &currentPage, PublishedSite *project,
                              GenerationRun *generation, int rendering) const
{
    if (m_type == 0)
        return QString();
    if (!project)
        project = PublishedSite::current();

    switch (m_type) {
    case 1: {
        // The link's own language goes before the one being generated, but on a single-language
        // site targetLanguageFor empties it. An empty language argument means no language at all,
        // even if the link names one.
        QString pageLanguage = language;
        if (!m_targetLanguage.isEmpty())
            pageLanguage = targetLanguageFor(project);
        if (language.isEmpty())
            pageLanguage.clear();
        const QString file = project ? project->pageFileName(url(), pageLanguage, rendering) : QString();
        // The anchor is added only to a file that was found, so a missing page does not turn into
        // a bare "#anchor-" address pointing at the current page.
        return file.isEmpty() ? QString() : pathAddress(file) + anchorPart();
    }
    case 2: {
        QString address = url();
        // Variables are replaced first so that their values are encoded too.
        if (generation)
            generation->substituteVariables(language, address);
        return encodeAddress(address);
    }
    case 3: {
        // The target is the current page in the link's language; the stored url plays no part.
        const QString pageLanguage = m_targetLanguage.isEmpty() ? language : targetLanguageFor(project);
        const QString file = project ? project->pageFileName(currentPage, pageLanguage, rendering) : QString();
        return file.isEmpty() ? QString() : pathAddress(file) + anchorPart();
    }
    // The published site reaches its files through a folder relative to the page, the preview
    // through the resources folder one level up. Only the file's own path is encoded: "a #1.pdf"
    // ends as "a%20%231.pdf".
    case 4:
        if (!preview)
            return siteFilesFolderName() + QLatin1Char('/') + pathAddress(url());
        return project ? QLatin1String("../resources/") + siteFilesFolderName() + QLatin1Char('/') + pathAddress(url())
                       : QString();
    case 5: {
        // Variables go in before encoding, or their "$" would no longer be found.
        QString address = url();
        if (generation)
            generation->substituteVariables(language, address);
        return QLatin1String("mailto:") + encodeAddress(address);
    }
    case 6:
        return linkCode();
    default:
        return QString();
    }
}

// With a context, its own site is used and the project argument is ignored.
QString HyperLink::generatedUrl(const GenerationPass *context, PublishedSite *project, int rendering) const
{
    if (context)
        return resolveUrl(context->isPreview(), context->getPassLanguage(), context->getPageName(),
                          context->publishedSite(), context->generationRun(), rendering);
    // Without a context the address is a preview one with "@lng@" where the language belongs;
    // pathAddress keeps "@" so that this mark survives encoding. The page name is empty, so a
    // language change has no current page to refer to.
    return resolveUrl(true, QStringLiteral("@lng@"), QString(), project, nullptr, rendering);
}

QString HyperLink::resolveUrlForVersion2(bool preview, const QString &language, const QString &currentPage,
                                         PublishedSite *project, GenerationRun *generation) const
{
    return resolveUrl(preview, language, currentPage, project, generation, 2);
}

// The cart has no page to open and calls a script function instead. All other types use rendering
// 1, the HTML version.
QString HyperLink::hrefUrl(const GenerationPass *context, PublishedSite *project) const
{
    if (m_type == 6)
        return QStringLiteral("javascript:KX_showMarketCart()");
    return generatedUrl(context, project, 1);
}

QString HyperLink::hrefWithTarget(const GenerationPass *context, PublishedSite *project) const
{
    if (m_type == 0)
        return QString();
    // File names, addresses and frame names are the user's: none may end the attribute.
    // Written as htmlAttribute would, in one string: every link of every page comes here.
    const QString address = toAttributeText(hrefUrl(context, project));
    const QString window = toAttributeText(target());
    QString text;
    // The 18 covers the fixed text: 6 for href=", 8 for target=" and 2 for each closing quote with
    // its blank.
    text.reserve(address.size() + window.size() + 18);
    text += QLatin1String("href=\"");
    text += address;
    // The blank after the quote lets the caller append another attribute directly.
    text += QLatin1String("\" ");
    if (!window.isEmpty()) {
        text += QLatin1String("target=\"");
        text += window;
        text += QLatin1String("\" ");
    }
    return text;
}

// Uses rendering 2 and never writes a frame name: the window is either "_blank" or not mentioned.
// The choice follows the same rule as target().
QString HyperLink::hrefWithBlankTarget(const GenerationPass *context) const
{
    if (m_type == 0)
        return QString();
    QString text = htmlAttribute(QStringLiteral("href"), generatedUrl(context, nullptr, 2)) + QLatin1Char(' ');
    if (m_opening == 1 || (m_opening == -1 && m_type == 2))
        text += QLatin1String("target=\"_blank\" ");
    return text;
}

// An undefined link is the bare word false, so a script can test the value directly. The opening
// is passed on as stored, including -1.
QString HyperLink::toJsObject(const GenerationPass *context, PublishedSite *project) const
{
    if (m_type == 0)
        return QStringLiteral("false");
    // A cart link hands over its stored url, not the "javascript:" address that hrefUrl would
    // give.
    const QString address = m_type == 6 ? m_url : hrefUrl(context, project);
    return QLatin1String("{type:") + QString::number(m_type) + QLatin1String(",open:") + QString::number(m_opening)
           + QLatin1String(",url:'") + textToScriptHtml(address) + QLatin1String("'}");
}

// The element name goes into the tags unescaped, so it must be a valid XML name; the address and
// frame name are escaped.
QString HyperLink::toFlashXml(const GenerationPass *context, const QString &elementName, PublishedSite *project) const
{
    if (m_type == 0)
        return QString();
    QStringList lines;
    lines.append(QStringLiteral("<%1 class='HyperLink'>").arg(elementName));
    lines.append(QStringLiteral("<url v=\"%1\" />").arg(escape(generatedUrl(context, project, 2))));
    // Only opening 1 writes a target. The default -1 writes none here, even for an outside
    // address.
    if (m_opening == 1) {
        const bool named = !m_frameTarget.isEmpty() && m_frameTarget != QLatin1String("0")
                           && m_frameTarget != QLatin1String("1");
        lines.append(QStringLiteral("<target v=\"%1\"/>").arg(named ? escape(m_frameTarget) : QStringLiteral("_blank")));
    }
    // Project files count as external too, since like outside addresses they are not pages of the
    // site.
    lines.append(QStringLiteral("<is_external v=\"%1\" />").arg(m_type == 2 || m_type == 4 ? 1 : 0));
    lines.append(QStringLiteral("</%1>").arg(elementName));
    return lines.join(QLatin1Char('\n'));
}

// A missing language on either side matches any: a link to this page without a language is current
// in every version, while one with "fr" is not current on the "en" page.
bool HyperLink::isCurrentPageLink(const GenerationPass &context) const
{
    if (m_type != 1 || url() != context.getPageName())
        return false;
    const QString fileLanguage = context.getDataLanguage();
    const QString language = targetLanguageFor(context.publishedSite());
    return fileLanguage.isEmpty() || language.isEmpty() || fileLanguage == language;
}
