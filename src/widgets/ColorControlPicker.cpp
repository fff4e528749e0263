/*
 * Holds a colour as a plain value or as a theme palette entry, paints it on a tool button and lets
 * the user replace it. A click opens a ColorCtrlFrame that works on this picker's public fields;
 * its choice comes back through onColorChanged, which dropped colours use too. Opacity is kept
 * apart in alphaPercent, so code that offers a new colour has to set that field before the colour
 * arrives.
 */
#include "widgets/ColorControlPicker.h"

#include "util/Translations.h"
#include "widgets/ColorCtrlFrame.h"
#include "widgets/ColourPalette.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QScreen>

#include <cmath>

namespace {

// Rounds to the nearest percent: alpha 127 is 49.8 and gives 50. An invalid colour counts as 0.
int percentOfAlpha(const QColor &color)
{
    if (!color.isValid())
        return 0;
    return int(std::floor(color.alpha() / 255.0 * 100.0 + 0.5));
}

} // namespace

ColorControlPicker::ColorControlPicker(QWidget *parent, const QColor &initial, bool transparentChoice,
                                       const char *objectName)
    : QToolButton(parent)
{
    if (objectName)
        setObjectName(QString::fromLatin1(objectName));
    hasTransparentChoice = transparentChoice;
    connect(this, &QToolButton::clicked, this, &ColorControlPicker::onChooseColor);
    transparentMotif = QPixmap(QStringLiteral(":/images/img_transparent_motif.png"));
    setCursor(Qt::PointingHandCursor);
    setToolTip(Translations::translateText("QColorDialog", "Select color"));
    // Called while the colour is still invalid: every picker starts with both choices on
    // and an opacity of 0 until its colour is given.
    setHasAlphaChoice(true);
    setAcceptDrops(true);
    setColor(initial);
}

ColorControlPicker::~ColorControlPicker() = default;

QWidget *ColorControlPicker::popupParent() const
{
    return popupParentWidget ? popupParentWidget : window();
}

// A theme entry is looked up at every call, and its own alpha is replaced by alphaPercent.
QColor ColorControlPicker::effectiveColor() const
{
    if (paletteIndex < 0)
        return color;
    QColor resolved = themePalette().roleColor(paletteIndex, paletteRole);
    resolved.setAlphaF(float(alphaPercent / 100.0));
    return resolved;
}

// With dynamic management the entry itself is kept and announced by the signal with three
// arguments. Otherwise it is resolved once into a plain colour, and no signal is sent.
void ColorControlPicker::chooseThemeColor(int index, QPalette::ColorRole role, int alpha)
{
    if (dynamicColorManagement) {
        setDynamicColor(index, role, alpha);
        emit colorChanged(index, role, alphaPercent);
        return;
    }
    setColor(themePalette().roleColor(index, role));
}

// An invalid value means transparent and is stored as a valid black with alpha 0 plus the flag.
// Any theme entry is dropped; alphaPercent is left alone and nothing is emitted.
void ColorControlPicker::setColor(const QColor &value)
{
    paletteIndex = -1;
    if (value.isValid()) {
        color = value;
        isTransparent = false;
    } else {
        color = QColor(0, 0, 0, 0);
        isTransparent = true;
    }
    update();
}

void ColorControlPicker::setDynamicColor(int index, QPalette::ColorRole role, int alpha)
{
    isTransparent = false;
    paletteIndex = index;
    paletteRole = role;
    alphaPercent = alpha;
}

void ColorControlPicker::enableDynamicColorManagement(bool on)
{
    dynamicColorManagement = on;
}

// Switches the transparent choice as well, so a caller wanting the two to differ must call
// setTransparentChoice afterwards.
void ColorControlPicker::setHasAlphaChoice(bool on)
{
    hasAlphaChoice = on;
    alphaPercent = percentOfAlpha(color);
    hasTransparentChoice = on;
}

// With the alpha choice on, the alpha of the chosen colour is ignored in favour of alphaPercent.
// 50 percent becomes 50 * 255 / 100 = 127, which percentOfAlpha turns back into 50.
void ColorControlPicker::onColorChanged(const QColor &chosen)
{
    paletteIndex = -1;
    QColor c = chosen;
    if (hasAlphaChoice)
        c.setAlpha(alphaPercent * 255 / 100);
    setColor(c);
    emit colorChanged(c);
}

void ColorControlPicker::onChooseColor()
{
    // setColor does not maintain the percentage, so a plain colour gets it recomputed before the
    // popup reads it.
    if (!isDynamic())
        alphaPercent = percentOfAlpha(color);

    const QPoint topLeft = parentWidget() ? parentWidget()->mapToGlobal(pos()) : pos();
    int x = topLeft.x();
    int y = topLeft.y() + height() - 1;

    auto *popup = new ColorCtrlFrame(this, color, hasTransparentChoice, hasAlphaChoice);
    popup->setPopupParent(popupParent());
    connect(popup, &ColorCtrlFrame::colorChanged, this, &ColorControlPicker::onColorChanged);

    // Kept on the whole desktop: moved left at the right edge, above the button at the bottom.
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QSize desktop = screen ? screen->virtualSize() : QSize();
    if (x + popup->width() > desktop.width())
        x = desktop.width() - popup->width();
    if (y + popup->height() > desktop.height())
        y = topLeft.y() - popup->height();
    popup->move(x, y);
    popup->show();
}

void ColorControlPicker::paintEvent(QPaintEvent *event)
{
    QToolButton::paintEvent(event);
    if (!isEnabled())
        return;

    QColor swatch = color;
    if (isDynamic()) {
        const ColourPalette palette = themePalette();
        swatch = palette.roleColor(paletteIndex, paletteRole);
        swatch.setAlphaF(float(alphaPercent / 100.0));
    }

    QPainter painter(this);
    // Both corners are inclusive: a button 30 wide gets a swatch from x 3 to 25.
    const QRect rect(QPoint(3, 3), QPoint(width() - 5, height() - 5));
    painter.setPen(Qt::black);
    // The motif goes first so that it shows through a translucent swatch.
    painter.drawTiledPixmap(rect, transparentMotif);
    painter.fillRect(rect, swatch);
    if (isTransparent)
        painter.drawLine(rect.topLeft(), rect.bottomRight());
    else if (isDynamic())
        painter.drawText(rect, Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("D"));
    painter.drawRect(rect);
}

void ColorControlPicker::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasColor())
        event->acceptProposedAction();
    else
        event->ignore();
}

void ColorControlPicker::dropEvent(QDropEvent *event)
{
    if (!event->mimeData()->hasColor())
        return;
    QColor dropped = qvariant_cast<QColor>(event->mimeData()->colorData());
    // With the alpha choice on, onColorChanged puts the picker's own opacity in place of the
    // dropped one.
    if (!hasAlphaChoice)
        dropped.setAlpha(255);
    onColorChanged(dropped);
}
