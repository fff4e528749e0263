#pragma once

#include <QWidget>

// The page panel at the side of the main window; its content is built when the window initialises it.
class WebPageSelectorControl : public QWidget
{
    Q_OBJECT

public:
    explicit WebPageSelectorControl(QWidget *parent = nullptr);
    ~WebPageSelectorControl() override;
};
