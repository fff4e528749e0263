#pragma once

#include "components/common/VrenkLinkWidget.h"
#include "inspector/WysiwygInspectorSheet.h"

#include <QPointer>

// The inspector sheet of the link of one component, edited by a link editor that fills it.
class InspectorHyperlink : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorHyperlink(QWidget *parent = nullptr);
    ~InspectorHyperlink() override;

    // Taken into account when the sheet is next bound.
    void setAllowedLinkTypes(int mask);

    QString getIconName() const override;
    bool acceptsMultipleSelection() const override;
    void setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module) override;
    int getPreferredHeight() const override;

    VrenkLinkWidget *linkWidget() const { return linkEditor; }

private:
    QPointer<VrenkLinkWidget> linkEditor;
};
