#pragma once

#include <QObject>

class QColor;
class QString;
class VrenkColor;
class XmlMapping;

// Binds inspector widgets to the fields of the selected components' snapshots and turns
// edits into undoable changes. The equality tests decide whether a field is mixed.
class WysiwygPropertiesManager : public QObject
{
    Q_OBJECT

public:
    explicit WysiwygPropertiesManager(QObject *parent = nullptr);
    ~WysiwygPropertiesManager() override;

    static bool isEqualBool(const bool *a, const bool *b);
    static bool isEqualString(const QString *a, const QString *b);
    static bool isEqualInt(const int *a, const int *b);
    static bool isEqualColor(const QColor *a, const QColor *b);
    // Compares the resolved colours: a theme entry equals the plain colour it stands for.
    static bool isEqualVrenkColor(const VrenkColor *a, const VrenkColor *b);
    // Compares the records' dumps.
    static bool isEqualXml(const XmlMapping *a, const XmlMapping *b);
};
