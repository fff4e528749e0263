#pragma once

#include <QColor>
#include <QCursor>
#include <QFrame>
#include <QImage>
#include <QPalette>
#include <QPoint>
#include <QPointer>
#include <QTimer>

#include <functional>

class ColorControlPicker;
class QDialog;

namespace Ui {
class color_frameClass;
}

// The popup a colour picker opens under itself: colour matrix, preview and code, opacity,
// transparency, screen pipette, the standard colour dialog and the theme colour dialog.
class ColorCtrlFrame : public QFrame
{
    Q_OBJECT

public:
    ColorCtrlFrame(ColorControlPicker *picker, const QColor &color, bool hasTransparentChoice, bool hasAlphaChoice);
    ~ColorCtrlFrame() override;

    void setPopupParent(QWidget *widget) { popupParentWidget = widget; }
    QWidget *popupParent() const;

    // The matrix cell geometry; an index is valid inside the 39 x 9 cells only.
    bool cellOrigin(int index, QPoint *origin) const;
    int cellIndexAt(const QPoint &position) const;
    QColor colorAtIndex(int index) const;
    int indexOfColor(const QColor &color) const;

    // Replaceable so that no test depends on the real screen: one pixel of the screen at a global position; a null image when it cannot be read.
    static std::function<QImage(const QPoint &globalPosition)> screenSampler;

signals:
    void colorChanged(const QColor &color);

public slots:
    void onChooseTheme();
    void beginGrabbingColorWithMouse();
    void makeTransparent();
    void getCustomColor();
    void closeColorFrame();
    void alphaChanged();
    void updateCode();
    void onTimerMouseGrabbing();
    void grabCurrentColor();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void stopGrabbing();
    void paintSelection(QPainter &painter) const;
    // Deletes the closed popup once no dialog it parents is running.
    void disposeWhenIdle();

    QColor currentColor;
    QImage matrixImage;
    int hoverIndex = -1;
    int selectedIndex = -1;
    int columns = 0;
    int rows = 0;
    int cellSize = 10;
    QCursor pipetteCursor;
    bool hasTransparentChoice = false;
    bool hasAlphaChoice = false;
    bool grabbing = false;
    QPointer<ColorControlPicker> picker;
    Ui::color_frameClass *ui = nullptr;
    QWidget *popupParentWidget = nullptr;
    QPalette savedToolTipPalette;
    QTimer grabTimer;
    QPoint lastCursorPos;
    bool closed = false;
    int runningDialogs = 0;
};
