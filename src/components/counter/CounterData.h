#pragma once

#include "records/XmlMapping.h"

#include <QString>

// What a visit counter keeps about its host's counter image: the chosen aspect and the
// height of the image last shown on the canvas.
class CounterData : public XmlMapping
{
public:
    CounterData() = default;
    CounterData(const CounterData &other) = default;
    CounterData &operator=(const CounterData &other) = default;
    ~CounterData() override;

    void map(XmlMappingStream &stream) override;

    const QString &getAspectCode() const { return aspect_code; }
    void setAspectCode(const QString &code) { aspect_code = code; }
    // For the inspector, which edits the field in place.
    QString *aspectCodeField() { return &aspect_code; }
    int getOriginalHeight() const { return original_heigth; }
    void setOriginalHeight(int height) { original_heigth = height; }

private:
    QString aspect_code;
    int original_heigth = 0;
};
