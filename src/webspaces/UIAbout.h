#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class UIAbout;
}

// The about box: the program's banner, its name and the installed version.
class UIAbout : public QDialog
{
    Q_OBJECT

public:
    explicit UIAbout(QWidget *parent);
    ~UIAbout() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<Ui::UIAbout> ui;
};
