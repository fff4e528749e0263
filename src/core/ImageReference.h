#pragma once

#include "core/ImageTransformation.h"
#include "core/SynchroStamp.h"

#include <QString>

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

    bool operator==(const ImageReference &other) const;
    bool operator!=(const ImageReference &other) const { return !(*this == other); }

private:
    ImageTransformation m_transformation;
    QString m_ref;
    QString m_preferedPubFormat;
};
