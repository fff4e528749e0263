#include "components/common/VrenkModuleGeneric.h"

#include "app/ApplicationSettings.h"
#include "canvas/CanvasWebView.h"
#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygScene.h"
#include "canvas/WysiwygTessalineView.h"
#include "components/common/VrenkDataGeneric.h"
#include "inspector/ComponentActionButton.h"
#include "model/MultilanguageSettings.h"
#include "model/ProjectContext.h"
#include "model/WebProject.h"
#include "util/AsyncImage.h"
#include "util/CountryMessages.h"
#include "util/ImageLoadRequest.h"
#include "util/ImagePainting.h"
#include "util/StackBlur.h"
#include "util/Utils.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QIcon>
#include <QLinearGradient>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QtDebug>

#include <cmath>

CanvasProxyWidget::CanvasProxyWidget()
    : QGraphicsProxyWidget(nullptr, Qt::WindowFlags())
{
}

CanvasProxyWidget::~CanvasProxyWidget() = default;

bool CanvasProxyWidget::sceneEvent(QEvent *event)
{
    return QGraphicsWidget::sceneEvent(event);
}

VrenkModuleGeneric::VrenkModuleGeneric()
    : imageLoader(new AsyncImage(this))
{
}

VrenkModuleGeneric::~VrenkModuleGeneric()
{
    // The view is taken out of its proxy first: deleting an embedded widget makes the proxy
    // hand on its focus while it is being torn down.
    if (canvasProxy && webView && canvasProxy->widget() == webView)
        canvasProxy->setWidget(nullptr);
    delete webView.data();
    delete canvasProxy.data();
}

VrenkDataGeneric *VrenkModuleGeneric::getData() const
{
    return dynamic_cast<VrenkDataGeneric *>(data);
}

bool VrenkModuleGeneric::hasCanvasWidget() const
{
    return false;
}

bool VrenkModuleGeneric::isBeingResized() const
{
    return item && item->resizing;
}

QString VrenkModuleGeneric::getComponentName()
{
    return QCoreApplication::translate(metaObject()->className(), "Component Name");
}

int VrenkModuleGeneric::getCanvasZValue()
{
    int z = WysiwygModuleGeneric::getCanvasZValue();
    if (VrenkDataGeneric *d = getData(); d && d->isHtmlOverlay())
        z += 10000;
    return z;
}

int VrenkModuleGeneric::getBorderSize(ComponentDataBase *componentData)
{
    const auto *d = dynamic_cast<VrenkDataGeneric *>(componentData);
    return d ? d->background.border_size : 0;
}

QList<QGraphicsItem *> VrenkModuleGeneric::getActionButtons()
{
    auto *remove = new ComponentActionButton(this, "action_remove");
    remove->setIcon(QIcon(QStringLiteral(":/inspectors/icone_delete.png")));
    auto *inspect = new ComponentActionButton(this, "action_show_inspector");
    inspect->setIcon(QIcon(QStringLiteral(":/inspectors/icone_edit_properties.png")));
    return {remove, inspect};
}

void VrenkModuleGeneric::populateContextMenu(QMenu *menu)
{
    addLanguageMaskingActions(menu);
}

void VrenkModuleGeneric::onResized()
{
    VrenkDataGeneric *d = getData();
    if (d && d->hasBackground())
        rebuildBackground(d);
}

void VrenkModuleGeneric::reloadBackground()
{
    if (imageLoader)
        imageLoader->clear();
    shadowImage = QImage();
    opaqueShadowImage = QImage();
    backgroundImage = QImage();
    opaqueBackgroundImage = QImage();
    backgroundCanvas = QImage();
    if (VrenkDataGeneric *d = getData())
        loadBackgroundImage(d);
}

void VrenkModuleGeneric::initialize(bool isNew)
{
    VrenkDataGeneric *d = getData();
    if (d && d->hasBackground()) {
        if (isNew)
            rebuildBackground(d);
        else
            loadBackgroundImage(d);
    }
    if (!hasCanvasWidget() || !d)
        return;
    if (!canvasProxy) {
        canvasProxy = new CanvasProxyWidget();
        webView = new CanvasWebView();
        QPalette palette = webView->palette();
        palette.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::transparent, Qt::SolidPattern));
        webView->setPalette(palette);
        canvasProxy->setWidget(webView);
    }
    canvasProxy->setGeometry(QRectF(0, 0, d->geometry.size.width(), d->geometry.size.height()));
}

void VrenkModuleGeneric::updateFromData(const QString &previousDump)
{
    VrenkDataGeneric *d = getData();
    if (!d)
        return;
    if (hasCanvasWidget() && canvasProxy) {
        if (!canvasProxy->parentItem() && item) {
            canvasProxy->setParentItem(item);
            // The page is shown live but is not operated on the canvas.
            item->setHandlesChildEvents(true);
        }
        canvasProxy->setGeometry(QRectF(0, 0, d->geometry.size.width(), d->geometry.size.height()));
    }
    if (!d->hasBackground() || isBeingResized() || previousDump.isEmpty())
        return;
    VrenkDataGeneric previous;
    previous.fromString(previousDump, QStringLiteral("dump"));
    const ComponentBackground &now = d->background;
    const ComponentBackground &before = previous.background;
    if (now.bg_image.getRef() != before.bg_image.getRef()) {
        loadBackgroundImage(d);
        return;
    }
    const bool shapeChanged = getBorderSize(&previous) != getBorderSize(d) || !(now.gradient == before.gradient)
                              || now.border_blur != before.border_blur || now.corner_size != before.corner_size
                              || now.border_color != before.border_color;
    if (shapeChanged)
        rebuildBackground(d);
    else if (now.has_shadow != before.has_shadow)
        rebuildShadow(d);
    if (now.opacity() != before.opacity()) {
        backgroundImage = opaqueBackgroundImage.copy();
        applyImageOpacity(backgroundImage, now.opacity());
        if (now.has_shadow) {
            shadowImage = opaqueShadowImage.copy();
            applyImageOpacity(shadowImage, now.opacity());
        }
    }
}

bool VrenkModuleGeneric::onPropertyChanged(QObject *sender, ComponentDataBase *componentData,
                                           ComponentDataBase *copy)
{
    auto *combo = qobject_cast<QComboBox *>(sender);
    if (!combo || combo->objectName() != QLatin1String("cb_border_size") || !componentData || !copy)
        return false;
    const int oldBorder = getBorderSize(componentData);
    const int newBorder = getBorderSize(copy);
    const int d = oldBorder - newBorder;
    ComponentGeometry &geometry = copy->geometry;
    geometry.pos += QPoint(d, d);
    geometry.size = QSize(geometry.size.width() - 2 * oldBorder + 2 * newBorder,
                          geometry.size.height() - 2 * oldBorder + 2 * newBorder);
    return true;
}

QString VrenkModuleGeneric::getCurrentLangCode()
{
    WysiwygScene *scene = item ? item->getScene() : nullptr;
    auto *view = scene ? qobject_cast<WysiwygTessalineView *>(scene->getView()) : nullptr;
    if (!view) {
        // Asked from inside painting too: no modal box here.
        qWarning("dev error:VrenkModuleGeneric::getCurrentLangCode");
        return QString();
    }
    return item->isEditable() ? view->getCurrentLangCode() : view->getMasterLangCode();
}

QString VrenkModuleGeneric::getLangCodeOrDefault()
{
    const QString code = getCurrentLangCode();
    if (code.isEmpty()) {
        if (WebProject *project = WebProject::currentProject())
            return project->getDefaultLangCode();
    }
    return code;
}

QStringList VrenkModuleGeneric::getLanguageCodes()
{
    MultilanguageSettings settings;
    if (WebProject *project = WebProject::currentProject())
        settings = project->multilanguage();
    if (!getCurrentLangCode().isEmpty())
        return settings.languages();
    return QStringList(QString());
}

void VrenkModuleGeneric::addLanguageMaskingActions(QMenu *menu)
{
    WebProject *project = WebProject::currentProject();
    VrenkDataGeneric *d = getData();
    if (!menu || !d || !project || !project->multilanguage().isMultilanguage() || getCurrentLangCode().isEmpty())
        return;
    const QStringList languages = project->multilanguage().languages();
    QStringList visible = languages;
    for (const QString &hidden : std::as_const(d->hidden_langs))
        visible.removeAll(hidden);
    for (const QString &code : languages) {
        auto *action = new QAction(this);
        action->setCheckable(true);
        action->setData(code);
        const bool masked = d->hidden_langs.contains(code);
        if (masked)
            action->setChecked(true);
        else if (visible.size() <= 1)
            action->setEnabled(false);
        action->setIcon(QIcon(QPixmap::fromImage(CountryMessages::languageFlag(QLocale(code)))));
        const QString name = CountryMessages::languageName(code);
        action->setText(masked ? tr("Show component in '%1'").arg(name) : tr("Mask component in '%1'").arg(name));
        connect(action, &QAction::triggered, this, &VrenkModuleGeneric::action_masking_component_in_lang);
        menu->addAction(action);
    }
    menu->addSeparator();
}

void VrenkModuleGeneric::action_masking_component_in_lang()
{
    auto *action = qobject_cast<QAction *>(sender());
    VrenkDataGeneric *d = getData();
    if (!action || !d)
        return;
    const QString code = action->data().toString();
    const QStringList kept = d->hidden_langs;
    if (action->isChecked()) {
        if (!d->hidden_langs.contains(code))
            d->hidden_langs.append(code);
    } else {
        d->hidden_langs.removeAll(code);
    }
    const QString dump = d->toString(QStringLiteral("dump"));
    WysiwygScene *scene = item ? item->getScene() : nullptr;
    if (d->hidden_langs != kept) {
        // The change goes through the undo stack, which reloads the data from the dump.
        d->hidden_langs = kept;
        if (scene)
            scene->registerPropertyChange({item}, {dump});
    }
    if (auto *view = scene ? qobject_cast<WysiwygTessalineView *>(scene->getView()) : nullptr)
        view->refreshComponentsVisibility();
}

// Decoration

void VrenkModuleGeneric::rebuildBackground(VrenkDataGeneric *d)
{
    if (!d)
        return;
    const ComponentBackground &background = d->background;
    const int w = d->geometry.size.width();
    const int h = d->geometry.size.height();
    const int b = background.border_size;
    const QSize inner(w - 2 * b, h - 2 * b);
    // Not premultiplied, so that the soft edge can replace the alpha channel as it stands.
    backgroundCanvas = QImage(qMax(w, 1), qMax(h, 1), QImage::Format_ARGB32);
    backgroundCanvas.fill(Qt::transparent);
    QPixmap pixmap;
    if (imageLoader && !imageLoader->pixmap().isNull())
        pixmap = imageLoader->pixmap();
    QPainter painter(&backgroundCanvas);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    const QRect innerRect(QPoint(b, b), inner);
    QBrush fill;
    background.gradient.toBrush(QSizeF(inner), 100, fill);
    painter.setBrushOrigin(0, 0);
    painter.setBrush(fill);
    drawRoundedRect(&painter, innerRect, background.corner_size);
    painter.setBrush(QBrush());
    if (!pixmap.isNull()) {
        painter.setBrush(QBrush(pixmap));
        painter.setBrushOrigin(b, b);
        drawRoundedRect(&painter, innerRect, background.corner_size);
        painter.setBrush(QBrush());
        painter.setBrushOrigin(0, 0);
    }
    background.paintBorder(&painter, QRect(0, 0, w, h));
    painter.end();

    const int r = background.border_blur;
    if (r > 0) {
        QImage mask(backgroundCanvas.size(), QImage::Format_ARGB32);
        mask.fill(Qt::transparent);
        QPainter maskPainter(&mask);
        maskPainter.setRenderHint(QPainter::Antialiasing, true);
        maskPainter.setPen(Qt::NoPen);
        maskPainter.setBrush(QBrush(Qt::black));
        drawRoundedRect(&maskPainter, QRect(r, r, w - 2 * r, h - 2 * r), background.corner_size);
        maskPainter.end();
        stackBlur(mask, r);
        // The mask's alpha replaces the background's (it does not multiply it).
        for (int y = 0; y < backgroundCanvas.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(backgroundCanvas.scanLine(y));
            const auto *maskLine = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
            for (int x = 0; x < backgroundCanvas.width(); ++x)
                line[x] = (line[x] & 0x00ffffff) | (QRgb(qAlpha(maskLine[x])) << 24);
        }
    }
    rebuildShadow(d);
    opaqueBackgroundImage = backgroundCanvas.copy();
    backgroundImage = backgroundCanvas.copy();
    applyImageOpacity(backgroundImage, background.opacity());
}

void VrenkModuleGeneric::rebuildShadow(VrenkDataGeneric *d)
{
    if (!d || !d->background.has_shadow)
        return;
    opaqueShadowImage = createShadowImage(backgroundCanvas, 6);
    shadowImage = opaqueShadowImage.copy();
    applyImageOpacity(shadowImage, d->background.opacity());
}

void VrenkModuleGeneric::loadBackgroundImage(VrenkDataGeneric *d)
{
    if (!d || !d->hasBackground())
        return;
    backgroundCanvas = QImage();
    opaqueBackgroundImage = QImage();
    shadowImage = QImage();
    opaqueShadowImage = QImage();
    WebProject *project = WebProject::currentProject();
    if (!project)
        return;
    const QString ref = d->background.bg_image.getRef();
    if (ref.isEmpty()) {
        if (imageLoader)
            imageLoader->clear();
        rebuildBackground(d);
        repaintComponent();
        return;
    }
    if (imageLoader)
        imageLoader->load(ImageLoadRequest(project->projectContext().imagesPath() + ref), this,
                          SLOT(imageBgUpdated()), false);
}

void VrenkModuleGeneric::imageBgUpdated()
{
    rebuildBackground(getData());
    repaintComponent();
}

QPointF VrenkModuleGeneric::shadowOffset() const
{
    const VrenkDataGeneric *d = getData();
    const double a = (45 - (d ? d->geometry.rot : 0)) * M_PI / 180.0;
    return QPointF(3 * std::cos(a), 3 * std::sin(a));
}

void VrenkModuleGeneric::paintShadow(QPainter *painter)
{
    VrenkDataGeneric *d = getData();
    if (!d)
        return;
    if (item && !isBeingResized() && d->background.has_shadow) {
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->drawImage(shadowOffset() - QPointF(6, 6), shadowImage);
        painter->setRenderHint(QPainter::Antialiasing, true);
    }
    painter->drawImage(QRect(0, 0, d->geometry.size.width(), d->geometry.size.height()), backgroundImage);
}

QRect VrenkModuleGeneric::buildShadowImage(const QRect &rect, const QImage &shape, QImage &shadow)
{
    shadow = createShadowImage(shape, 6);
    const QPointF offset = shadowOffset();
    return rect.adjusted(-6, -6, 6, 6).translated(int(offset.x()), int(offset.y()));
}

void VrenkModuleGeneric::paintCaption(QPainter *painter, const QRect &rect, const QString &text)
{
    const QRect inner = rect.adjusted(10, 10, -10, -10);
    QFont font = painter->font();
    font.setFamily(QStringLiteral("Arial"));
    font.setWeight(QFont::Normal);
    font.setPixelSize(14);
    painter->setFont(font);
    const int flags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap;
    const QRect bounds = painter->boundingRect(rect, flags, text);
    const QRect textRect = bounds.translated(inner.left() - bounds.left() + (inner.width() - bounds.width()) / 2,
                                             inner.top() - bounds.top() + (inner.height() - bounds.height()) / 2);
    QColor pen(QStringLiteral("#000000"));
    pen.setAlphaF(0.5f);
    QColor fill(QStringLiteral("#333333"));
    fill.setAlphaF(0.7f);
    painter->setPen(pen);
    painter->setBrush(QBrush(fill, Qt::SolidPattern));
    painter->drawRoundedRect(textRect.adjusted(-10, -10, 10, 10), 6, 6);
    QColor textColor(QStringLiteral("#ffffff"));
    textColor.setAlphaF(0.7f);
    painter->setPen(textColor);
    painter->drawText(textRect, flags, text);
}

void VrenkModuleGeneric::paintPlaceholderBox(QPainter *painter, const QRect &rect)
{
    QColor top(QStringLiteral("#c1fcfe"));
    top.setAlphaF(0.3f);
    QColor bottom(QStringLiteral("#055fc0"));
    bottom.setAlphaF(0.3f);
    VrenkDataGeneric *d = getData();
    if (d && d->hasContent()) {
        bottom = QColor(80, 156, 35);
        bottom.setAlphaF(0.5f);
    }
    if (item && !item->isEditable()) {
        for (QColor *colour : {&top, &bottom}) {
            const int grey = (11 * colour->red() + 16 * colour->green() + 5 * colour->blue()) / 32;
            *colour = QColor(grey, grey, grey, colour->alpha());
        }
    }
    QLinearGradient gradient(rect.left(), rect.top(), rect.left(), rect.bottom());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(gradient));
    drawRoundedRect(painter, rect, 4);
    painter->setBrush(QBrush());
}

void VrenkModuleGeneric::paintPlaceholder(QPainter *painter, const QRect &rect, const QString &caption)
{
    VrenkDataGeneric *d = getData();
    if (!d || (item && !item->isEditable() && !d->hasContent()))
        return;
    paintPlaceholderBox(painter, rect);
    const QString name = d->className();
    const QPixmap *pixmap = cachedPixmap(name + QLatin1String("::img_icon"),
                                         QLatin1String(":/icones_components/") + name + QLatin1String(".png"),
                                         QSize(-1, -1));
    const QSize pixmapSize = pixmap ? pixmap->size() : QSize();
    QFont font = painter->font();
    font.setPixelSize(11);
    painter->setFont(font);
    painter->setPen(QColor(40, 40, 40));
    const int captionFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    QRect box;
    QSize room = rect.size();
    if (!caption.isEmpty()) {
        box = painter->boundingRect(rect.adjusted(6, 6, -6, -6), captionFlags, caption).adjusted(-2, -2, 2, 2);
        if (!box.isValid() || box.width() >= rect.width() || box.height() >= rect.height())
            box = QRect();
        else
            room = QSize(rect.width() - box.width(), rect.height() - box.height());
    }
    QSize iconSize = pixmapSize.scaled(room, Qt::KeepAspectRatio);
    if (iconSize.width() > pixmapSize.width() || iconSize.height() > pixmapSize.height())
        iconSize = pixmapSize;
    QRect iconRect;
    if (box.isValid()) {
        iconRect = QRect(rect.left() + roundHalfUp((rect.width() - (iconSize.width() + box.width())) / 2.0),
                         rect.top() + roundHalfUp((rect.height() - iconSize.height()) / 2.0), iconSize.width(),
                         iconSize.height());
        const QRect captionBox(iconRect.right() + 2, rect.top() + (rect.height() - box.height()) / 2, box.width(),
                               box.height());
        painter->setRenderHint(QPainter::TextAntialiasing, true);
        QColor white(QStringLiteral("#ffffff"));
        white.setAlphaF(0.7f);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QBrush(white, Qt::SolidPattern));
        drawRoundedRect(painter, captionBox, 3);
        painter->setBrush(QBrush());
        painter->setPen(QColor(40, 40, 40));
        painter->drawText(captionBox.translated(2, 0), captionFlags, caption);
        painter->setRenderHint(QPainter::Antialiasing, false);
    } else {
        iconRect = QRect(rect.left() + roundHalfUp((rect.width() - iconSize.width()) / 2.0),
                         rect.top() + roundHalfUp((rect.height() - iconSize.height()) / 2.0), iconSize.width(),
                         iconSize.height());
    }
    if (iconRect.isValid() && pixmap)
        painter->drawPixmap(iconRect, *pixmap);
}

void VrenkModuleGeneric::link_icon(QPainter *painter, const QRect &rect, const QStringList &badges)
{
    VrenkDataGeneric *d = getData();
    if (badges.isEmpty() || !d || (item && !item->isEditable() && !d->hasContent()))
        return;
    const int s = qMin(rect.width(), rect.height()) * 40 / 100;
    const int x = rect.right() - 2;
    if (!badges.contains(QLatin1String("link")))
        return;
    const QPixmap *pixmap = cachedPixmap(QStringLiteral("VrenkModuleGeneric::link_icon"),
                                         ApplicationSettings::getSkinImagesFolder() + QLatin1String("wysiwyg/link.png"),
                                         QSize(-1, -1));
    QSize size(20, 20);
    const int side = qMin(s, 20);
    fitSizeKeepingRatio(size, QSize(side, side));
    if (size.width() <= 5)
        return;
    const QRect badge(x - size.width(), 2, size.width(), size.height());
    QColor top = QColor(QStringLiteral("#c1fcfe")).lighter(130);
    top.setAlphaF(0.6f);
    QColor bottom(QStringLiteral("#055fc0"));
    bottom.setAlphaF(0.6f);
    QLinearGradient gradient(badge.left(), badge.top(), badge.left(), badge.bottom());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter->setBrush(QBrush(gradient));
    painter->setPen(QColor(40, 40, 40, 150));
    painter->drawRoundedRect(badge, 2, 2);
    painter->setBrush(QBrush());
    const int m = size.width() * 15 / 100;
    if (pixmap && !pixmap->isNull())
        painter->drawPixmap(badge.adjusted(m, m, -m, -m), *pixmap);
}
