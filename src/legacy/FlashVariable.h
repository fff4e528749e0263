#pragma once

#include "records/XmlMapping.h"

#include <QString>

// One name and value handed to a Flash movie; old and new pages store lists of it alike.
class FlashVariable : public XmlMapping
{
public:
    FlashVariable() = default;
    FlashVariable(const QString &name, const QString &value);
    FlashVariable(const FlashVariable &) = default;
    FlashVariable &operator=(const FlashVariable &) = default;
    ~FlashVariable() override;

    void map(XmlMappingStream &stream) override;

    bool operator==(const FlashVariable &other) const { return name == other.name && value == other.value; }

    QString name;
    QString value;
};
