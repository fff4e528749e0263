#pragma once

#include "values/HyperLink.h"

#include <QDialog>

namespace Ui {
class VrenkLinkDialogClass;
}

// The modal "Edit hyperlink" dialog: a frame around the link editor that hands the caller
// back the last link the editor reported once the user confirms.
class VrenkLinkDialog : public QDialog
{
    Q_OBJECT

public:
    VrenkLinkDialog(QWidget *parent, const HyperLink &link, int allowedLinkTypes, bool dragDisabled);
    ~VrenkLinkDialog() override;

    // Meaningful only after an accepted run.
    HyperLink getValue() const { return value; }

protected slots:
    void onValueChanged(const HyperLink &link);
    void on_keyDoubleClic();

private:
    Ui::VrenkLinkDialogClass *form = nullptr;
    HyperLink value;
};
