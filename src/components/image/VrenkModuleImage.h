#pragma once

#include "components/common/VrenkModuleGeneric.h"

#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSize>

class AsyncImage;
class WysiwygScene;
class VrenkDataImage;

// The image component on the canvas: loads its picture small, keeps it composed with its frame,
// soft edge, shadow and opacity, and rebuilds only what a change of its data needs.
class VrenkModuleImage : public VrenkModuleGeneric
{
    Q_OBJECT

public:
    VrenkModuleImage();
    ~VrenkModuleImage() override;

    void initialize(bool isNew) override;
    void updateFromData(const QString &previousDump) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;
    bool acceptsMimeData(const QMimeData *mime) override;
    bool onPropertyChanged(QObject *sender, ComponentDataBase *data, ComponentDataBase *snapshot) override;
    void paint(QPainter *painter) override;
    bool isRotatable() override;
    void onResized() override;
    QStringList getInspectorNames() override;
    QString getInspectorTitle() const override;
    int getBorderSize(ComponentDataBase *data) override;

    void composeImage(VrenkDataImage *data);
    void buildEffectImages(VrenkDataImage *data);
    // Where the picture lies during a keep-ratio resize, anchored at the corner that the handle
    // leaves in place; -1 stands for the handle being dragged.
    void keepRatioContentRect(int handle, QRect *out);

    // The centre of a w x h rectangle turned by rotation degrees, from its bounding box's top left.
    static QPointF rotatedCentre(const QSize &size, int rotation);

protected slots:
    void imageUpdated();
    void reloadImage(VrenkDataImage *data);
    void buildImage();

private:
    VrenkDataImage *imageData() const;
    void fitToRatio(VrenkDataImage *snapshot, const QSize &cap);
    // Where the picture grown from before to after (the outline of a fitted-size component) lands:
    // grown around its centre, from a side or corner, or in free room, covering none of its
    // neighbours; centred is the place grown around the centre.
    QPoint placeClear(WysiwygScene *scene, const QRectF &before, const QSizeF &after, const QSize &fitted,
                      const QPoint &centred) const;
    static QSizeF turnedSize(const QSize &size, int rotation);

    friend class TestVrenkModuleImage;

    // Own loader and shadow: the generic ones serve the background, which this kind does not draw
    // and which the view clears when it reloads backgrounds.
    QPointer<AsyncImage> imageLoader;
    QImage displayImage;
    QImage opaqueImage;
    QImage canvasImage;
    QImage displayShadowImage;
    QImage opaqueShadowImage;
};
