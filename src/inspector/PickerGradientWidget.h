#pragma once

#include <QGraphicsEllipseItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointer>
#include <QWidget>

#include "values/VrenkColor.h"

class GradientValue;
class PickerColorWidget;
class QBoxLayout;
class QCheckBox;
class QGraphicsRectItem;
class QHBoxLayout;

// One draggable end point of the gradient; its position is kept inside the scene.
class GradientPointItem : public QGraphicsEllipseItem
{
public:
    explicit GradientPointItem(QGraphicsScene *scene);

    void setColor(const VrenkColor &color);
    QColor color() const;
    QPointF center() const;
    void setCenter(const QPointF &center);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    VrenkColor pointColor;
};

// The gradient area and its two end points.
class GradientEditorScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit GradientEditorScene(QObject *parent = nullptr);

    void setGradient(GradientValue *gradient);
    // Writes the points only.
    void readGradient(GradientValue *gradient);
    void setPointColors(GradientValue *gradient);
    void updateGradientBrush();

    GradientPointItem *firstPoint() const { return first; }
    GradientPointItem *secondPoint() const { return second; }
    QGraphicsRectItem *gradientRect() const { return rectItem; }

signals:
    void changed();

protected:
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;

private:
    // The area the percentages refer to, in whole pixels.
    int areaWidth() const;
    int areaHeight() const;

    GradientPointItem *first = nullptr;
    GradientPointItem *second = nullptr;
    QGraphicsRectItem *rectItem = nullptr;
};

// The small square view in which the user drags the gradient's end points.
class GradiantEditorWidget : public QGraphicsView
{
    Q_OBJECT

public:
    explicit GradiantEditorWidget(QWidget *parent = nullptr);

    void setGradient(GradientValue *gradient);
    void readGradient(GradientValue *gradient);
    void setColors(GradientValue *gradient);

    GradientEditorScene *editorScene() const { return editor; }

signals:
    void changed();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    GradientEditorScene *editor = nullptr;
    GradientValue *gradient = nullptr;
};

// Edits a two-colour gradient: "Has gradient", the first colour, the points editor and the
// second colour; every change is announced with the gradient's XML text.
class PickerGradientWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PickerGradientWidget(QWidget *parent = nullptr);
    ~PickerGradientWidget() override;

    // Every argument may be null: the picker then uses its own colour swatch and value.
    void setValuePtr(PickerColorWidget *firstColorPicker, GradientValue *gradient, QObject *receiver = nullptr,
                     const char *slot = nullptr);
    void setHasAlphaChoice(bool on);
    bool isChecked() const;
    QString text() const;
    void setText(const QString &text);
    void insertWidget(int index, QWidget *widget);

    GradientValue *value() const { return gradientValue; }
    GradiantEditorWidget *editor() const { return editorWidget; }
    PickerColorWidget *firstColorPicker() const { return color1; }
    PickerColorWidget *secondColorPicker() const { return color2; }
    QCheckBox *checkBox() const { return check; }

    QSize sizeHint() const override;

signals:
    void changed();
    void valueXmlChanged(const QString &xml);
    void clicked(bool checked);
    void toggled(bool checked);
    void clicked();

public slots:
    void setXmlValue(const QString &xml);
    void setChecked(bool checked);
    void onCheckChanged(bool checked);
    void color1Changed();
    void onGradientChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void announce();

    GradientValue *gradientValue = nullptr;
    GradientValue *ownValue = nullptr;
    QPointer<QCheckBox> check;
    QPointer<GradiantEditorWidget> editorWidget;
    QPointer<PickerColorWidget> color2;
    QBoxLayout *mainLayout = nullptr;
    QHBoxLayout *rowLayout = nullptr;
    bool alphaChoice = true;
    PickerColorWidget *color1 = nullptr;
};
