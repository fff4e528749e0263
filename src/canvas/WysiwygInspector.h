#pragma once

#include <QWidget>

class WysiwygScene;

// The floating properties window of a page scene; invisible (opacity 0) until faded in.
class WysiwygInspector : public QWidget
{
    Q_OBJECT

public:
    WysiwygInspector(QWidget *parent, WysiwygScene *scene);
    ~WysiwygInspector() override;

    WysiwygScene *getScene() const { return scene; }

private:
    WysiwygScene *scene = nullptr;
};
