/*
 * Reads an older plain button and converts it in two steps: first into a WebCompAdvButtonData,
 * then through that class into the current data. The first step maps the text style, colours and
 * link styles onto the states of a ButtonProperties. It also turns the tagged label of each
 * language into plain text, with markers replaced by blanks and character references decoded. The
 * rest produces CSS and markup for the older look.
 */
#include "components/button/WebCompButtonData.h"

#include "components/button/WebCompAdvButtonData.h"
#include "records/XmlMappingStream.h"

#include <memory>

XML_MAPPING_REGISTER_CLASS(LanguageDependantDataButton)
XML_MAPPING_REGISTER_CLASS(WebCompButtonData)

namespace {

// Characters a page file can hold: the label is saved with the page after the conversion.
bool isXmlCharacter(quint64 code)
{
    // Of the control characters just tab, line feed and carriage return pass, so a reference to
    // character 0 is refused too.
    if (code < 0x20)
        return code == 0x09 || code == 0x0A || code == 0x0D;
    // Surrogates are halves of a UTF-16 pair and stand for no character of their own.
    if (code >= 0xD800 && code <= 0xDFFF)
        return false;
    if (code == 0xFFFE || code == 0xFFFF)
        return false;
    return code <= 0x10FFFF;
}

// Shared by the over and active looks of convertToCurrent. It marks the text as the state's own,
// so that its colour and underline replace those of the normal state.
void fillState(ButtonStateProperties &state, const HyperlinkStyle &look, const ImageReference &image)
{
    state.bg.color = look.backgroundColor();
    state.bg.img = image;
    state.font_color = look.textColor();
    state.font_underline = look.isUnderlined();
    state.personalized_text = true;
}

} // namespace

void PlainButtonStyle::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("text_style"), text_style);
    mapColor(stream, QStringLiteral("color_bg"), &color_bg);
    mapObject(stream, QStringLiteral("over_style"), over_style);
    mapObject(stream, QStringLiteral("active_style"), active_style);
    if (stream.isReading() || m_opacity < 100)
        mapInt(stream, QStringLiteral("opacity"), &m_opacity);
}

QString PlainButtonStyle::css() const
{
    QString out = text_style.toCss() + text_style.textAlignCss();
    // The explicit "none" is needed where the text stands inside a link, which browsers underline
    // by default.
    if (!text_style.isUnderline())
        out += QLatin1String("text-decoration:none;");
    return out;
}

QString PlainButtonStyle::cssForState(const HyperlinkStyle &linkStyle) const
{
    // A link style that is not enabled describes nothing, so the state looks like the normal one.
    if (!linkStyle.isEnabled())
        return css();
    TextStyle look(text_style);
    // The link style can add an underline but not take one away: an underlined text style stays
    // underlined. In the same way an invalid link colour leaves the colour of the text style.
    if (linkStyle.isUnderlined())
        look.setUnderline(true);
    if (linkStyle.textColor().isValid())
        look.setColor(linkStyle.textColor());
    QString out = look.toCss();
    if (!look.isUnderline())
        out += QLatin1String("text-decoration:none;");
    return out + text_style.textAlignCss();
}

XmlMapping *LanguageDependantDataButton::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const LanguageDependantDataButton *>(other)) {
        m_lang = source->m_lang;
        m_text = source->m_text;
    }
    return this;
}

void LanguageDependantDataButton::map(XmlMappingStream &stream)
{
    LanguageDependantData::map(stream);
    mapString(stream, QStringLiteral("text"), &m_text);
}

bool LanguageDependantDataButton::hasNoEndMarker() const
{
    return !m_text.contains(QLatin1String("<end>"));
}

// The text goes into the element as it stands, so it has to be markup already.
QString LanguageDependantDataButton::fontWrap(const QString &text, const TextStyle &style)
{
    return QLatin1String("<font STYLE=\"") + style.toCss() + QLatin1String("\">") + text + QLatin1String("</font>");
}

QString LanguageDependantDataButton::richText(const TextStyle &style) const
{
    // Works on a copy; m_text keeps its markers for saving and for hasNoEndMarker.
    QString text = m_text;
    text.remove(QLatin1String("<end>"));
    text.remove(QLatin1String("<br w>"));
    return fontWrap(text, style);
}

WebCompButtonData::WebCompButtonData()
{
    margin = 0;
}

XmlMapping *WebCompButtonData::copyFrom(const XmlMapping *other)
{
    // The link, style and pictures are not copied here but in copyOwnMembersFrom.
    if (const auto *source = dynamic_cast<const WebCompButtonData *>(other))
        WebCompRichTextData::copyFrom(source);
    return this;
}

void WebCompButtonData::copyOwnMembersFrom(const WebCompRichTextData *other)
{
    WebCompRichTextData::copyOwnMembersFrom(other);
    if (const auto *source = dynamic_cast<const WebCompButtonData *>(other)) {
        for (int i = 0; i < 3; ++i)
            image[i] = source->image[i];
        link = source->link;
        style = source->style;
    }
}

const char *WebCompButtonData::languageDataClassName() const
{
    return "LanguageDependantDataButton";
}

void WebCompButtonData::mapMembers(XmlMappingStream &stream)
{
    WebCompRichTextData::mapMembers(stream);
    mapObject(stream, QStringLiteral("link"), link);
    mapObject(stream, QStringLiteral("style"), style);
    for (int i = 0; i < 3; ++i) {
        const QString name = QStringLiteral("image") + QString::number(i);
        // The names run from image0 to image2. A picture without a reference is not written, while
        // reading tries the three names.
        if (stream.isReading() || !image[i].ref().isEmpty())
            mapObject(stream, name, image[i]);
    }
}

XmlMapping *WebCompButtonData::convertToCurrent(double)
{
    // The intermediate button lives just for this call: unique_ptr deletes it on return, after its
    // own conversion has produced the object the caller receives.
    auto button = std::make_unique<WebCompAdvButtonData>();
    button->copyBaseFrom(this);
    button->setParentPage(parentPage());

    ButtonProperties &look = button->graphic_props;
    look.link = link;
    look.has_3d_effect = false;
    look.has_shadow = false;
    // Shape 2 is the plain rectangle, whose corners are not rounded.
    look.but_shape_type = 2;
    look.text_style = style.text_style;
    look.state_normal.bg.color.setColor(style.color_bg);
    look.state_normal.bg.img = image[0];
    look.state_normal.font_color = style.text_style.color();
    look.state_normal.font_underline = style.text_style.isUnderline();
    look.state_normal.personalized_text = true;
    // The picture and colours of a state are taken over when its link style is enabled; otherwise
    // that state keeps the defaults set by the ButtonProperties constructor.
    if (style.over_style.isEnabled()) {
        look.enabled_over = true;
        fillState(look.state_over, style.over_style, image[1]);
    }
    if (style.active_style.isEnabled()) {
        look.enabled_active = true;
        fillState(look.state_active, style.active_style, image[2]);
    }

    const char *labelClass = button->languageDataClassName();
    for (LanguageDependantData *entry : data_depend_lang.items()) {
        const auto *old = dynamic_cast<const LanguageDependantDataButton *>(entry);
        // Entries of another class carry no text in this notation and are skipped.
        if (!old)
            continue;
        auto *target = dynamic_cast<LanguageDependantDataAdvButton *>(
            button->dataForLanguage(old->lang(), true, labelClass));
        if (!target)
            continue;
        QString text = old->text();
        // These replacements come before the decoding, so that a reference which decodes to "<"
        // cannot form a "<br w>" that would then be replaced.
        text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
        text.replace(QLatin1String("<br w>"), QLatin1String(" "));
        target->setLabel(decodeEntities(text));
    }
    return button->convertToCurrent(2.5);
}

// Walks the text once with one index that the branches move forward; the increment at the end of
// the loop steps over the last character handled. For "&#65;" the digits "65" are collected, "A"
// is appended, the index rests on the semicolon and the increment skips it. "&lt;" takes the last
// branch: "&l" is appended there, and "t;" follows as ordinary characters.
QString WebCompButtonData::decodeEntities(const QString &text)
{
    static const char nbspTail[] = "bsp;";
    const qsizetype n = text.size();
    QString out;
    out.reserve(n);
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        // An ampersand among the last three characters is copied as it is. The sizes are signed,
        // so for a text shorter than three characters n - 3 is negative and the test simply fails.
        if (c == QLatin1Char('&') && i < n - 3) {
            ++i;
            const QChar d = text.at(i);
            if (d == QLatin1Char('#')) {
                QString digits;
                for (++i; i < n && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i)
                    digits += text.at(i);
                bool ok = false;
                // Read as 64 bits so that large numbers do not wrap: 4294967361 would become 65,
                // an "A", in 32 bits. A number too long even for 64 bits clears ok.
                const quint64 code = digits.toULongLong(&ok);
                // No digits, a number past Unicode or a character a page file cannot hold is left out.
                if (ok && isXmlCharacter(code)) {
                    const char32_t point = char32_t(code);
                    // Code points above 0xFFFF become two UTF-16 units here, which a single QChar
                    // could not hold.
                    out += QString::fromUcs4(&point, 1);
                }
                // The semicolon belongs to the reference and is dropped. Another character that
                // ended the digits is text and is kept: "&#65x" gives "Ax".
                if (i < n && text.at(i) != QLatin1Char(';'))
                    out += text.at(i);
            } else if (d == QLatin1Char('n')) {
                int matched = 0;
                while (matched < 4) {
                    ++i;
                    if (i >= n || text.at(i) != QLatin1Char(nbspTail[matched]))
                        break;
                    ++matched;
                }
                if (matched == 4)
                    out += QLatin1Char(' ');
            } else {
                out += QLatin1Char('&');
                out += d;
            }
        } else {
            out += c;
        }
        ++i;
    }
    return out;
}
