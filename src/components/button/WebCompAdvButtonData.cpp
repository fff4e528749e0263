/*
 * Reads, writes and converts a drawn button of an older page file. The texts of each language sit
 * in their own records, whose accessors flatten line feeds while mapping and copying use the
 * stored strings directly. Conversion creates the current button data, hands the base values,
 * background and look over, and passes the language records last.
 */
#include "components/button/WebCompAdvButtonData.h"

#include "components/button/VrenkDataButton.h"
#include "records/XmlMappingStream.h"

XML_MAPPING_REGISTER_CLASS(LanguageDependantDataAdvButton)
XML_MAPPING_REGISTER_CLASS(WebCompAdvButtonData)

namespace {

// Takes its argument by value, so the replacement works on a copy and the stored text of the
// caller keeps its line feeds.
QString oneLine(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

XmlMapping *LanguageDependantDataAdvButton::copyFrom(const XmlMapping *other)
{
    // The members are copied directly and not through the accessors, which would flatten the line
    // feeds. A source of another class, or null, leaves this record unchanged.
    if (const auto *source = dynamic_cast<const LanguageDependantDataAdvButton *>(other)) {
        m_lang = source->m_lang;
        toolip = source->toolip;
        m_label = source->m_label;
    }
    return this;
}

void LanguageDependantDataAdvButton::map(XmlMappingStream &stream)
{
    LanguageDependantData::map(stream);
    mapString(stream, QStringLiteral("toolip"), &toolip);
    mapString(stream, QStringLiteral("label"), &m_label);
}

int LanguageDependantDataAdvButton::differsFrom(const LanguageDependantData *other) const
{
    const auto *button = dynamic_cast<const LanguageDependantDataAdvButton *>(other);
    // Null and a record of another class fail the cast alike and give the same -1 as differing
    // texts.
    if (!button)
        return -1;
    return toolip == button->tooltip() && m_label == button->label() ? 0 : -1;
}

QString LanguageDependantDataAdvButton::tooltip() const
{
    return oneLine(toolip);
}

void LanguageDependantDataAdvButton::setTooltip(const QString &text)
{
    toolip = oneLine(text);
}

QString LanguageDependantDataAdvButton::label() const
{
    return oneLine(m_label);
}

void LanguageDependantDataAdvButton::setLabel(const QString &text)
{
    m_label = oneLine(text);
}

XmlMapping *WebCompAdvButtonData::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompAdvButtonData *>(other)) {
        copyBaseFrom(source);
        data_depend_lang = source->data_depend_lang;
        graphic_props = source->graphic_props;
    }
    return this;
}

const char *WebCompAdvButtonData::languageDataClassName() const
{
    return "LanguageDependantDataAdvButton";
}

void WebCompAdvButtonData::mapMembers(XmlMappingStream &stream)
{
    // A text style read from a missing element turns its alignment to the left: without the
    // element the look keeps its defaults instead.
    if (stream.isWriting() || hasChild(stream, QStringLiteral("graphic_props")))
        mapObject(stream, QStringLiteral("graphic_props"), graphic_props);
}

XmlMapping *WebCompAdvButtonData::convertToCurrent(double version)
{
    auto *current = createCurrent<VrenkDataButton>(version, QStringLiteral("VrenkDataButton"));
    // Without a current object there is nothing to fill, and the caller gets null.
    if (!current)
        return nullptr;
    transferBase(current, false, false);
    const int border = bg_properties.border_size;
    // The border is taken off on both sides: a rectangle of 200 by 50 with a border of 3 gives 194
    // by 44.
    current->geometry.size_kp_ratio = QSize(rect.width() - 2 * border, rect.height() - 2 * border);
    current->background = bg_properties;
    current->graphic_props = graphic_props;
    // Both sides map "lang", "toolip" and "label": the texts pass with their line feeds.
    handOverLanguages(current, QStringLiteral("VrenkLanguageDataButton"));
    return current;
}
