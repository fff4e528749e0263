#pragma once

#include "components/common/VrenkModuleGeneric.h"

class VrenkDataSearchEngine;

// The site search field on the canvas: the input box with a sample text and the search button.
class VrenkModuleSearchEngine : public VrenkModuleGeneric
{
    Q_OBJECT

public:
    VrenkModuleSearchEngine();
    ~VrenkModuleSearchEngine() override;

    void initialize(bool isNew) override;
    void updateFromData(const QString &previousDump) override;
    bool onPropertyChanged(QObject *sender, ComponentDataBase *data, ComponentDataBase *snapshot) override;
    void paint(QPainter *painter) override;
    QStringList getInspectorNames() override;
    QString getInspectorTitle() const override;

private:
    VrenkDataSearchEngine *searchData() const;
};
