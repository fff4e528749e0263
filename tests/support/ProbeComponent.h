#pragma once

// A small component kind for the canvas tests, registered with the class factory as
// "VrenkDataProbe" (keys "Probe0", "Probe1" ...) with its per-language class
// "ProbeLanguageData". Include it in one source file per test executable, followed at
// the end of that file by #include "moc_ProbeComponent.cpp".

#include "inspector/ComponentActionButton.h"
#include "canvas/ComponentDataBase.h"
#include "canvas/LanguageDataBase.h"
#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygModuleGeneric.h"
#include "records/XmlMappingStream.h"

#include <QColor>
#include <QGraphicsSceneDragDropEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QPainter>
#include <QStringList>

class ProbeLanguageData : public LanguageDataBase
{
public:
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override { return copyFromAs<ProbeLanguageData>(other); }
    void map(XmlMappingStream &stream) override
    {
        LanguageDataBase::map(stream);
        mapString(stream, QStringLiteral("text"), &text);
    }

    QString text;
};
XML_MAPPING_REGISTER_CLASS(ProbeLanguageData)

class VrenkDataProbe : public ComponentDataBase
{
public:
    VrenkDataProbe() { ++alive; }
    VrenkDataProbe(const VrenkDataProbe &other)
        : ComponentDataBase(other)
        , caption(other.caption)
        , fill(other.fill)
        , unmapped(other.unmapped)
    {
        ++alive;
    }
    VrenkDataProbe &operator=(const VrenkDataProbe &other) = default;
    ~VrenkDataProbe() override { --alive; }

    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override { return copyFromAs<VrenkDataProbe>(other); }
    WysiwygModuleGeneric *createModule() override;
    void mapMembers(XmlMappingStream &stream) override
    {
        mapString(stream, QStringLiteral("caption"), &caption);
        mapColor(stream, QStringLiteral("fill"), &fill);
    }

    ProbeLanguageData *languageData(const QString &lang, bool create = true)
    {
        return static_cast<ProbeLanguageData *>(getLanguageData(lang, create, QStringLiteral("ProbeLanguageData")));
    }

    QString caption;
    QColor fill{0, 0, 255};
    int unmapped = 0; // never written

    // Data objects currently alive, to check that modules and items free theirs.
    static inline int alive = 0;
};
XML_MAPPING_REGISTER_CLASS(VrenkDataProbe)

// Paints the component in its fill colour and records what the canvas asks of it.
class ProbeModule : public WysiwygModuleGeneric
{
    Q_OBJECT

public:
    ProbeModule() { ++alive; }
    ~ProbeModule() override { --alive; }

    VrenkDataProbe *probe() const { return static_cast<VrenkDataProbe *>(getComponentData()); }

    void initialize(bool isNew) override
    {
        ++initializeCalls;
        lastIsNew = isNew;
        // A new component gets its default size here.
        if (isNew && probe())
            probe()->setSize(QSize(120, 80));
    }
    void updateFromData(const QString &previousDump) override { previousDumps.append(previousDump); }
    void onResized() override { ++resizedCalls; }
    bool acceptsMimeData(const QMimeData *mime) override
    {
        return mime->hasFormat(QStringLiteral("application/x-probe"));
    }
    QString getComponentName() override
    {
        // The caption stands for the kind's name where a test needs several names.
        if (probe() && !probe()->caption.isEmpty())
            return probe()->caption;
        return WysiwygModuleGeneric::getComponentName();
    }
    void paint(QPainter *painter) override
    {
        const QSize size = probe()->geometry.size;
        painter->fillRect(QRect(QPoint(0, 0), size), probe()->fill);
    }
    QStringList getInspectorNames() override { return sheetNames; }
    QStringList getEditModeInspectorNames() const override { return editSheetNames; }
    QString getInspectorTitle() const override { return QStringLiteral("Probe"); }
    bool isRotatable() override { return rotatable; }
    bool hasEditMode() override { return editable; }
    void setEditMode(bool on) override { editModeCalls.append(on); }
    void processKeySequence(const QKeySequence &keys) override { keySequences.append(keys); }
    void dropEvent(QGraphicsSceneDragDropEvent *) override { ++drops; }
    QList<QGraphicsItem *> getActionButtons() override
    {
        QList<QGraphicsItem *> buttons;
        for (int i = 0; i < buttonCount; ++i)
            buttons.append(new ComponentActionButton(this, i == 0 ? "action_remove" : "action_show_inspector"));
        return buttons;
    }
    QSize getAspectRatioSize(ComponentDataBase *data) override
    {
        return aspectRatio.isValid() ? aspectRatio : WysiwygModuleGeneric::getAspectRatioSize(data);
    }
    int getBorderSize(ComponentDataBase *) override { return border; }

    int initializeCalls = 0;
    bool lastIsNew = false;
    QStringList previousDumps;
    int resizedCalls = 0;
    QStringList sheetNames{QStringLiteral("InspectorGeometry")};
    QStringList editSheetNames;
    bool rotatable = false;
    bool editable = false; // has an in-place edit mode
    QList<bool> editModeCalls;
    QList<QKeySequence> keySequences;
    int drops = 0;
    QSize aspectRatio;
    int border = 0;

    static inline int alive = 0;
    // Action buttons that modules made from now on give their components.
    static inline int buttonCount = 0;
};

inline WysiwygModuleGeneric *VrenkDataProbe::createModule()
{
    return new ProbeModule;
}

inline ProbeModule *probeModule(WysiwygComponent *item)
{
    return item ? static_cast<ProbeModule *>(item->getModule()) : nullptr;
}
