#pragma once

#include "components/common/VrenkLanguageDataGeneric.h"

#include <QString>
#include <QStringList>

// A form's texts in one language: label, default value and list values of each field, by field index.
class VrenkLanguageDataForm : public VrenkLanguageDataGeneric
{
public:
    VrenkLanguageDataForm();
    ~VrenkLanguageDataForm() override;

    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    void map(XmlMappingStream &stream) override;
    void acceptVisitor(SiteVisitor *visitor) override;

    QStringList getLabels() const { return labels; }
    QStringList getDefaultVals() const { return default_vals; }
    QStringList getVals() const { return vals; }
    // Line feeds are dropped; ";" separates the entries in the page file, so it becomes ",".
    void setLabels(const QStringList &list);
    void setDefaultVals(const QStringList &list);
    void setVals(const QStringList &list);

private:
    static QStringList cleaned(const QStringList &list);

    QStringList labels;
    QStringList default_vals;
    QStringList vals;
};
