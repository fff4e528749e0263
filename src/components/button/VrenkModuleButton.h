#pragma once

#include "components/common/VrenkModuleGeneric.h"
#include "util/AsyncImage.h"

#include <QImage>
#include <QPointer>
#include <QRectF>

class AsyncImage;
class VrenkDataButton;

// The button on the canvas: its normal look rendered at the component's size, with its shadow.
class VrenkModuleButton : public VrenkModuleGeneric
{
    Q_OBJECT

public:
    VrenkModuleButton();
    ~VrenkModuleButton() override;

    void initialize(bool isNew) override;
    void updateFromData(const QString &previousDump) override;
    bool onPropertyChanged(QObject *sender, ComponentDataBase *data, ComponentDataBase *snapshot) override;
    void paint(QPainter *painter) override;
    bool isRotatable() override;
    void refreshPixmaps() override;
    void onResized() override;
    QStringList getInspectorNames() override;
    QString getInspectorTitle() const override;

    void updateButtonImage(VrenkDataButton *data);
    void loadButtonImage(AsyncImage *loader, const QString &ref);
    void reloadButtonImages(VrenkDataButton *data);

    // Where the shadow is drawn, in item coordinates: 3 pixels away along (45 - rotation) degrees.
    QRectF shadowRect() const;
    const QImage &renderedImage() const { return buttonImage; }
    // How often the look was rendered; lets the canvas's callers see when nothing was redone.
    int renderCount() const { return renders; }
    AsyncImage *backgroundImageLoader() const { return backgroundLoader; }
    AsyncImage *pictogramImageLoader() const { return pictogramLoader; }

protected slots:
    void imageButtonUpdated();

private:
    VrenkDataButton *buttonData() const;

    QPointer<AsyncImage> backgroundLoader;
    QPointer<AsyncImage> pictogramLoader;
    QImage buttonImage;
    int renders = 0;
};
