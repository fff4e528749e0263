#pragma once

#include "components/common/VrenkDataGeneric.h"
#include "components/counter/CounterData.h"

#include <QString>

class CounterPluginProperties;

// Data of the visit counter: the host's counter image when the host offers a counter service,
// the user's own counter HTML otherwise.
class VrenkDataCounter : public VrenkDataGeneric
{
public:
    VrenkDataCounter();
    VrenkDataCounter(const VrenkDataCounter &other) = default;
    VrenkDataCounter &operator=(const VrenkDataCounter &other) = default;
    ~VrenkDataCounter() override;

    static XmlMapping *create() { return new VrenkDataCounter; }

    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    WysiwygModuleGeneric *createModule() override;
    void mapMembers(XmlMappingStream &stream) override;
    bool hasBackground() const override { return true; }
    void writeFlashVersion(GenerationContext *context, int zIndex) override;
    void writeHtmlVersion(GenerationContext *context, int zIndex) override;

    // The image element that shows the service's counter over the component's block.
    QString getImageHtml(const QString &address) const;

    CounterData counter_data;
    QString html;

private:
    // The counter image's address for this run; false when the run's host has no counter service.
    bool findCounterUrl(GenerationContext *context, QString *address) const;
    QString substitutedHtml(GenerationContext *context) const;
};
