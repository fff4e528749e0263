#pragma once

#include "components/common/VrenkLanguageDataGeneric.h"

#include <QString>
#include <QStringList>

#include <memory>

class GenerationContext;
class TaggedTextRuns;
class VrenkDataText;

// The text component's rich text for one language, as run-tagged text at the editor's sizes.
class VrenkLanguageDataText : public VrenkLanguageDataGeneric
{
public:
    VrenkLanguageDataText();
    ~VrenkLanguageDataText() override;

    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // Page files hold the sizes at four thirds of the editor's points.
    void map(XmlMappingStream &stream) override;
    // Glyphs, search words, or the links of the text by the visitor's kind.
    void acceptVisitor(SiteVisitor *visitor) override;

    QString scaleTextSizes(const QString &taggedText, bool toStoredScale) const;
    static QString scaleCssFontSizes(const QString &html, bool toStoredScale);
    static double scaleSizeValue(double size, bool toStoredScale);

    // The generated forms of the text.
    // With its entity references, as the Flash record holds it.
    QString getEncodedFlashText(GenerationContext *context) const;
    QString getIndexHtmlText(GenerationContext *context) const;
    QString getHtmlText(GenerationContext *context, const VrenkDataText *component) const;
    QString getPlainText() const;

    QString text;

private:
    // The text read into runs, at the editor's scale.
    std::shared_ptr<const TaggedTextRuns> runs() const;
    // The links of the text, found again only when the text is no longer the one they were found in.
    const QStringList &links() const;

    // Every run visits each page for its files: a text that did not change is not searched again.
    mutable QString m_linksText;
    mutable QStringList m_links;
};
