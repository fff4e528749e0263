#pragma once

#include <QColor>
#include <QDialog>
#include <QList>
#include <QPalette>
#include <QPointer>
#include <QRect>
#include <QWidget>

class ColorControlPicker;

namespace Ui {
class theme_color_dialogClass;
}

// One block of the theme colour widget: a palette entry in one role.
struct ThemeColorCell
{
    QRect rect;
    QColor color;
    int paletteIndex = 0;
    QPalette::ColorRole role = QPalette::NoRole;
};

// Every colour of the theme palette as a tall block, with four short blocks for its shades.
class ThemeColorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ThemeColorWidget(QWidget *parent = nullptr);
    ~ThemeColorWidget() override;

    // Marks the entry of the picker's current theme colour.
    void setCurrentColor(int paletteIndex, int role);

signals:
    void colorChanged(int paletteIndex, QPalette::ColorRole role);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    const ThemeColorCell *cellAt(const QPoint &position) const;

    QList<ThemeColorCell> cells;
    QRect hoverRect;
    QColor selectedColor;
    int selectedIndex = -1;
    int selectedRole = QPalette::NoRole;
    int currentIndex = -1;
    int currentRole = QPalette::NoRole;
};

// Lets the user give a colour picker an entry of the theme palette.
class ThemeColorDialog : public QDialog
{
    Q_OBJECT

public:
    ThemeColorDialog(QWidget *parent, ColorControlPicker *picker);
    ~ThemeColorDialog() override;

public slots:
    void returnToClassicColor();
    void onColorChanged(int paletteIndex, QPalette::ColorRole role);

protected:
    Ui::theme_color_dialogClass *ui = nullptr;
    QPointer<ColorControlPicker> picker;
};
