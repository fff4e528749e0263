#pragma once

#include <QLabel>

class QPaintEvent;

// Title strip: a light-to-grey gradient with a thin grey border and text over a white shadow.
class StylizedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit StylizedLabel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
