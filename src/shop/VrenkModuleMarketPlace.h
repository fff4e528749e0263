#pragma once

#include "components/common/VrenkModuleGeneric.h"
#include "shop/MarketDesign.h"

#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>

class AsyncImageLoader;
class MarketItemLanguageData;
class VrenkDataMarketPlace;
class VrenkDataMarketPlaceItem;
struct MarketLayout;

// The shop on the canvas: its cart label and product cells laid out on the generated page's grid,
// with the thumbnails of the products the grid shows, loaded in the background when missing.
class VrenkModuleMarketPlace : public VrenkModuleGeneric
{
    Q_OBJECT

public:
    VrenkModuleMarketPlace();
    ~VrenkModuleMarketPlace() override;

    void initialize(bool isNew) override;
    void updateFromData(const QString &previousDump) override;
    bool onPropertyChanged(QObject *sender, ComponentDataBase *data, ComponentDataBase *snapshot) override;
    void paint(QPainter *painter) override;
    void onResized() override;
    QStringList getInspectorNames() override;
    QString getInspectorTitle() const override;
    int getBorderSize(ComponentDataBase *data) override;

    // Asks the loader for the thumbnails of the shown products that the cache lacks.
    void loadProductImages();
    void paintProduct(QPainter *painter, const MarketLayout &layout, const VrenkDataMarketPlaceItem &product,
                      const MarketItemLanguageData &texts);

    // Hides the background picture loader of the base: this one loads product thumbnails.
    AsyncImageLoader *imageLoader = nullptr;
    QMap<QString, QImage> productImages;
    MarketDesign designSnapshot;

protected slots:
    void imageProductLoaded(const QString &key, const QImage &image);
    void onFinishImagesLoading();

private:
    VrenkDataMarketPlace *marketData() const;
};
