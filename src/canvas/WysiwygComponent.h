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
class QGraphicsSceneDragDropEvent;
class QGraphicsSceneHoverEvent;
class QGraphicsSceneMouseEvent;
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

    // Mouse interaction.
    void beginMove();
    void setEditMode(bool on);

    // Magnetic moves: the filter of every position proposed while the component is dragged.
    QPointF constrainMove(const QPointF &proposed);
    QList<WysiwygComponent *> attractionCandidates(const QPointF &position) const;
    int edgeGap(const WysiwygComponent *other, const QPointF &position, int side) const;
    int attractEdges(const QList<WysiwygComponent *> &candidates, const QPointF &position, QPointF &delta,
                     const QList<int> &sides) const;

    // Selection handles and action buttons.
    void updateHandles();
    void hideHandles();
    void hideActionButtons();
    void updateHandleModes();
    int activeHandleIndex() const;
    // The geometry that restores the aspect ratio with the handle's fixed corner in place;
    // -1 stands for the handle being dragged.
    ComponentGeometry keepRatioGeometry(int index) const;
    void applyKeepRatio(int index);
    QList<SelectionFrameItem *> getHandles() const { return handles; }
    // Coordinates of target along and across the direction origin -> axis; the third point is not used.
    static QPoint edgeCoordinates(const QPointF &origin, const QPointF &axis, const QPointF &unused,
                                  const QPointF &target);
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

protected:
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    bool isGrabbedComponent() const;

    WysiwygModuleGeneric *module = nullptr;
    QTransform rotationMatrix;
    QPolygonF polygon;
    QList<SelectionFrameItem *> handles;
    QList<QGraphicsItem *> actionButtons;
    bool inEditMode = false;
    bool editable = true;
};
