#pragma once

#include "references/ImageTransformation.h"
#include "references/SynchroStamp.h"

#include <QString>

class GenerationPass;

// Reference from project data to an image of the project's resources, with the
// transformation it is published with and the preferred output format.
class ImageReference : public SynchroStamp
{
public:
    ImageReference();
    explicit ImageReference(const QString &resourcePath);

    void map(XmlMappingStream &stream) override;

    const QString &ref() const override { return m_ref; }
    void clear() override;
    void setRef(const QString &ref) override;

    const QString &getRef() const { return m_ref; }
    bool isSet() const { return !m_ref.isEmpty(); }

    const ImageTransformation &transformation() const { return m_transformation; }
    void setTransformation(const ImageTransformation &transformation);
    // A new display size, committed at once.
    void setImageSize(const QSize &size);
    const QString &preferedPubFormat() const { return m_preferedPubFormat; }
    void setPreferedPubFormat(const QString &format);
    // The format the image is published in; empty for the source's own.
    QString outputFormat() const;

    QString imgTag(const GenerationPass *context) const;

    // Same image: the transformation and the format are not compared.
    bool operator==(const ImageReference &other) const;
    bool operator!=(const ImageReference &other) const { return !(*this == other); }

private:
    ImageTransformation m_transformation;
    QString m_ref;
    QString m_preferedPubFormat;
};
