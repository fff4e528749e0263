#pragma once

#include <QPointer>
#include <QUndoView>

class WysiwygScene;

// The list of a page's undo history; taking the focus clears the canvas selection.
class WysiwygUndoView : public QUndoView
{
    Q_OBJECT

public:
    explicit WysiwygUndoView(QWidget *parent = nullptr);
    ~WysiwygUndoView() override;

    void setScene(WysiwygScene *scene);

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    QPointer<WysiwygScene> scene;
};
