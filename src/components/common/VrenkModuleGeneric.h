#pragma once

#include "canvas/WysiwygModuleGeneric.h"

#include <QGraphicsProxyWidget>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

class AsyncImage;
class CanvasWebView;
class QMenu;
class VrenkDataGeneric;

// Holds the live web view of a component on the canvas.
class CanvasProxyWidget : public QGraphicsProxyWidget
{
public:
    CanvasProxyWidget();
    ~CanvasProxyWidget() override;

protected:
    bool sceneEvent(QEvent *event) override;
};

// Common behaviour of every component kind's module: the cached decoration of its background,
// the languages it is edited and masked in, its action buttons and its live web view.
class VrenkModuleGeneric : public WysiwygModuleGeneric
{
    Q_OBJECT

public:
    VrenkModuleGeneric();
    ~VrenkModuleGeneric() override;

    void populateContextMenu(QMenu *menu) override;
    void reloadBackground() override;
    void initialize(bool isNew) override;
    void updateFromData(const QString &previousDump) override;
    bool onPropertyChanged(QObject *sender, ComponentDataBase *data, ComponentDataBase *snapshot) override;
    QString getComponentName() override;
    int getCanvasZValue() override;
    QList<QGraphicsItem *> getActionButtons() override;
    void onResized() override;
    int getBorderSize(ComponentDataBase *data) override;
    // True for a kind that shows its web content live on the canvas.
    virtual bool hasCanvasWidget() const;
    VrenkDataGeneric *getData() const;

    QString getCurrentLangCode();
    QString getLangCodeOrDefault();
    QStringList getLanguageCodes();
    void addLanguageMaskingActions(QMenu *menu);

    void rebuildBackground(VrenkDataGeneric *data);
    void rebuildShadow(VrenkDataGeneric *data);
    void loadBackgroundImage(VrenkDataGeneric *data);

    void paintShadow(QPainter *painter);
    QRect buildShadowImage(const QRect &rect, const QImage &shape, QImage &shadow);
    void paintCaption(QPainter *painter, const QRect &rect, const QString &text);
    void paintPlaceholder(QPainter *painter, const QRect &rect, const QString &caption);
    void paintPlaceholderBox(QPainter *painter, const QRect &rect);
    void link_icon(QPainter *painter, const QRect &rect, const QStringList &badges);

protected slots:
    void imageBgUpdated();
    void action_masking_component_in_lang();

protected:
    bool isBeingResized() const;
    // Where the shadow lies for the current rotation.
    QPointF shadowOffset() const;

    QImage shadowImage;
    QImage opaqueShadowImage;
    QPointer<AsyncImage> imageLoader;
    QImage backgroundImage;
    QImage opaqueBackgroundImage;
    QImage backgroundCanvas;
    QPointer<CanvasProxyWidget> canvasProxy;
    QPointer<CanvasWebView> webView;
};
