#pragma once

#include "components/common/ButtonProperties.h"
#include "legacy/WebCompData.h"
#include "values/LanguageDependantData.h"

#include <QString>

// The label and tool tip of an older drawn button in one language.
class LanguageDependantDataAdvButton : public LanguageDependantData
{
public:
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    void map(XmlMappingStream &stream) override;
    bool isEmpty() const override { return toolip.isEmpty() && m_label.isEmpty(); }
    int differsFrom(const LanguageDependantData *other) const override;
    void acceptVisitor(SiteVisitor *) override {}

    // Read and set on one line: line feeds become blanks. The stored texts keep theirs.
    QString tooltip() const;
    void setTooltip(const QString &text);
    QString label() const;
    void setLabel(const QString &text);

    // Spelled as every page file spells it.
    QString toolip;

private:
    QString m_label;
};

// A drawn button of an older page file; its look is already the current one.
class WebCompAdvButtonData : public WebCompData
{
public:
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    XmlMapping *convertToCurrent(double version) override;
    const char *languageDataClassName() const override;
    void mapMembers(XmlMappingStream &stream) override;

    ButtonProperties graphic_props;
};
