#pragma once

#include "references/SynchroStamp.h"

#include <QString>

// Stamped reference to a file of the generated site that may exist once per
// language (library files, plug-in package files).
class MultilangReference : public SynchroStamp
{
public:
    MultilangReference();
    explicit MultilangReference(const QString &path);

    void map(XmlMappingStream &stream) override;

    const QString &ref() const override { return m_ref; }
    void clear() override;
    // The owner sets the publication path itself: it is left as it is.
    void setRef(const QString &ref) override;
    bool isMultilang() const override { return m_multilang; }

    const QString &getRef() const { return m_ref; }
    void setMultilang(bool multilang) { m_multilang = multilang; }

private:
    QString m_ref;
    bool m_multilang = false;
};
