#pragma once

#include "widgets/StylizedGroupButton.h"

class StylizedButton;

// Left, centre and right buttons that show and report a horizontal text alignment.
class GroupTextAlignmentButtonWidget : public StylizedGroupButton
{
    Q_OBJECT

public:
    explicit GroupTextAlignmentButtonWidget(QWidget *parent = nullptr);

    int value() const { return alignment; }

signals:
    void valueChanged(int alignment);

public slots:
    void setValue(int value);

protected slots:
    void onLeft(bool checked);
    void onCenter(bool checked);
    void onRight(bool checked);

private:
    int alignment = -1;
    StylizedButton *left = nullptr;
    StylizedButton *center = nullptr;
    StylizedButton *right = nullptr;
};
