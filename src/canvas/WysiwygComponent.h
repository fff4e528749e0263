#pragma once

#include "canvas/ComponentGeometry.h"

#include <QGraphicsRectItem>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTransform>

class ComponentDataBase;
class QMimeData;
class QPainter;
class SelectionFrameItem;
class WysiwygModuleGeneric;
class WysiwygScene;

// While true, every component paints its stored z and its stacking value over itself.
extern bool canvasDebugZIndex;

// One component on a page canvas: keeps a copy of the data's geometry, draws the rotated
// component through its module with the hover and selection decorations, and owns the
// module, its selection handles and its action buttons.
class WysiwygComponent : public QGraphicsRectItem
{
public:
    enum { Type = QGraphicsItem::UserType + 1 };

    WysiwygComponent();
    ~WysiwygComponent() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }

    void attachModule(WysiwygModuleGeneric *module, bool editable, bool isNew);
    void applyGeometry(const ComponentGeometry &geometry);
    void reloadData(const QString &dump);

    WysiwygModuleGeneric *getModule() const { return module; }
    ComponentDataBase *getComponentData() const;
    QString getKey() const;
    void setKey(const QString &key);
    bool isEditable() const { return editable; }
    bool isInEditMode() const { return inEditMode; }
    WysiwygScene *getScene() const;

    void prepareGeometryUpdate();
    void refreshItem();
    bool isKeepRatio() const { return geometry.kp_ratio; }
    void setKeepRatio(bool on) { geometry.kp_ratio = on; }
    void updateZValue();
    void updateTransform();

    static QRectF rotatedBoundingRect(const QSizeF &size, int angle);
    static QPolygonF buildRotation(QTransform &matrix, const QSizeF &size, int angle);

    QPolygonF getPolygon() const { return polygon; }
    QPainterPath polygonPath() const;
    QRectF contentRect() const;
    bool isInMultipleSelection() const;
    bool isSingleSelected() const;
    bool acceptsMimeData(const QMimeData *mime) const;
    void paintComponent(QPainter *painter, bool snapshot);

    // Selection handles and action buttons.
    void updateHandles();
    void hideHandles();
    void hideActionButtons();
    // Takes the handles and action buttons out of the scene with the component.
    void removeDecorationsFromScene();

    int minimumWidth = -1;
    int minimumHeight = -1;
    ComponentGeometry geometry;
    QPointF pressPos;
    QPointF selectionOffset;
    bool resizing = false;
    bool selectionPassedOn = false;
    bool dragPending = false;
    bool inMultipleSelection = false;
    bool hovered = false;

private:
    WysiwygModuleGeneric *module = nullptr;
    QTransform rotationMatrix;
    QPolygonF polygon;
    QList<SelectionFrameItem *> handles;
    QList<QGraphicsItem *> actionButtons;
    bool inEditMode = false;
    bool editable = true;
};
