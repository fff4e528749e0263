#pragma once

#include "components/common/VrenkModuleGeneric.h"

#include <QSize>

class VrenkDataForm;

// The form on the canvas: its field rows and buttons, the sample form a new one gets, and the
// refresh of its mail script when what the script mails changed.
class VrenkModuleForm : public VrenkModuleGeneric
{
    Q_OBJECT

public:
    VrenkModuleForm();
    ~VrenkModuleForm() override;

    void initialize(bool isNew) override;
    void updateFromData(const QString &previousDump) override;
    void paint(QPainter *painter) override;
    void onResized() override;
    QStringList getInspectorNames() override;
    QString getInspectorTitle() const override;

    // The smallest size that holds every row and the buttons.
    QSize computeMinimumSize() const;

private:
    VrenkDataForm *formData() const;
    int margin() const;
    void fillSample(VrenkDataForm *d);
};
