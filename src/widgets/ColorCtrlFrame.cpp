/*
 * Shows a popup with a matrix of colours and reports the user's choice to its picker by signal. A
 * colour can come from a matrix cell, the custom colour dialog, the theme dialog or any pixel of
 * the screen, which a timer samples while the mouse is grabbed. The picker's alphaPercent is
 * shared state: it is written before colorChanged is emitted, because the picker may build its
 * alpha from it. Closing ends a running grab, and the popup deletes itself once it is closed and
 * no dialog started from it is still running.
 */
#include "widgets/ColorCtrlFrame.h"

#include "widgets/DvEventFilter.h"
#include "util/Translations.h"
#include "util/Utils.h"
#include "ui_ColorCtrlFrame.h"
#include "widgets/ColorControlPicker.h"
#include "widgets/ModalRunner.h"
#include "widgets/ThemeColorDialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>

namespace {

// The position is global, while grabWindow expects coordinates within the screen. On a screen
// starting at x 1920, a position of 2000 becomes 80. Without a screen the image is null, which the
// timer handler skips.
QImage grabScreenPixel(const QPoint &position)
{
    QScreen *screen = QGuiApplication::screenAt(position);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QImage();
    const QPoint local = position - screen->geometry().topLeft();
    return screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
}

QColor opaque(QColor color)
{
    if (color.isValid())
        color.setAlpha(255);
    return color;
}

} // namespace

// Replaceable source of screen pixels. It is called without a check, so it must always hold a
// function.
std::function<QImage(const QPoint &)> ColorCtrlFrame::screenSampler = grabScreenPixel;

ColorCtrlFrame::ColorCtrlFrame(ColorControlPicker *owner, const QColor &color, bool transparentChoice,
                               bool alphaChoice)
    : QFrame(owner ? owner->window() : nullptr, Qt::Popup)
    , lastCursorPos(0, 0)
{
    ui = new Ui::color_frameClass;
    ui->setupUi(this);
    DvEventFilter::instance()->registerEditShortcuts(this);
    // Without tracking, move events would arrive only while a button is held, and the hover
    // preview needs them at other times too.
    setMouseTracking(true);
    setFixedSize(size());
    picker = owner;
    setLineWidth(1);
    setFrameShape(QFrame::Box);
    hasTransparentChoice = transparentChoice;
    hasAlphaChoice = alphaChoice;
    setFocusPolicy(Qt::NoFocus);

    pipetteCursor = QCursor(QPixmap(QStringLiteral(":/images/img_color_cursor.png")), 8, 23);

    matrixImage = QImage(QStringLiteral(":/images/img_matrice_colors.png"));
    cellSize = 10;
    // Integer division leaves a partial cell out: a width of 184 gives 18 columns. A matrix image
    // that fails to load has width 0 and gives no columns, a case cellOrigin tests for.
    columns = matrixImage.width() / cellSize;
    rows = matrixImage.height() / cellSize;
    // The selected cell is outlined over the matrix, which the label paints above the popup.
    ui->label->installEventFilter(this);

    QFont codeFont = ui->edit_rgb->font();
    codeFont.setPixelSize(11);
    ui->edit_rgb->setFont(codeFont);

    ui->butCustom->setToolTip(
        Translations::translateText("QColorDialog", "&Custom colors").remove(QLatin1Char('&')));

    connect(ui->butCustom, &QToolButton::clicked, this, &ColorCtrlFrame::getCustomColor);
    connect(ui->butGrabColor, &QToolButton::clicked, this, &ColorCtrlFrame::beginGrabbingColorWithMouse);
    if (QPushButton *closeButton = ui->buttonBox->button(QDialogButtonBox::Close))
        connect(closeButton, &QPushButton::clicked, this, &ColorCtrlFrame::closeColorFrame);

    // The slider is given the address of the picker's own field, the one alphaChanged reads.
    if (hasAlphaChoice && picker)
        ui->slider_opacity->bind(&picker->alphaPercent, this, SLOT(alphaChanged()));
    else
        ui->slider_opacity->hide();

    if (hasTransparentChoice)
        connect(ui->butTransparent, &QPushButton::clicked, this, &ColorCtrlFrame::makeTransparent);
    else
        ui->butTransparent->hide();

    currentColor = color;
    // Starts with the cell of exactly this red, green and blue, or -1 if there is none. Setting
    // hoverIndex too makes the first preview show that cell.
    selectedIndex = hoverIndex = indexOfColor(currentColor);

    ui->bt_theme->setVisible(picker && picker->dynamicColorManagement);
    connect(ui->bt_theme, &QPushButton::clicked, this, &ColorCtrlFrame::onChooseTheme);
    connect(&grabTimer, &QTimer::timeout, this, &ColorCtrlFrame::onTimerMouseGrabbing);

    updateCode();
}

ColorCtrlFrame::~ColorCtrlFrame()
{
    // Gives back the mouse and the tool tip palette if the popup is destroyed in the middle of a
    // grab.
    stopGrabbing();
    delete ui;
}

QWidget *ColorCtrlFrame::popupParent() const
{
    if (popupParentWidget)
        return popupParentWidget;
    return picker.data();
}

// Turns a cell number, counted row by row, into the cell's top left pixel. With 18 columns of 10
// pixels, index 20 is column 2 of row 1 and gives (20, 10). The test for zero columns must precede
// the modulo; origin may be null when just the validity matters.
bool ColorCtrlFrame::cellOrigin(int index, QPoint *origin) const
{
    if (index < 0 || columns <= 0)
        return false;
    const int column = index % columns;
    const int row = index / columns;
    if (column >= columns || row >= rows)
        return false;
    if (origin)
        *origin = QPoint(column * cellSize, row * cellSize);
    return true;
}

// The inverse of cellOrigin: with 18 columns, (25, 13) gives 2 + 18 * 1 = 20. Positions outside
// the whole cells give -1.
int ColorCtrlFrame::cellIndexAt(const QPoint &position) const
{
    if (position.x() < 0 || position.x() >= columns * cellSize || position.y() < 0
        || position.y() >= rows * cellSize)
        return -1;
    return position.x() / cellSize + columns * (position.y() / cellSize);
}

QColor ColorCtrlFrame::colorAtIndex(int index) const
{
    QPoint origin;
    if (!cellOrigin(index, &origin))
        return QColor();
    // Probes two pixels inside the cell, the same point indexOfColor compares, so that the two
    // methods agree.
    return opaque(matrixImage.pixelColor(origin + QPoint(2, 2)));
}

// Opacity is masked out of the comparison. If several cells share a colour, the first one in row
// order wins.
int ColorCtrlFrame::indexOfColor(const QColor &color) const
{
    if (!color.isValid())
        return -1;
    const QRgb wanted = color.rgb() & RGB_MASK;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QPoint probe(column * cellSize + 2, row * cellSize + 2);
            if ((matrixImage.pixel(probe) & RGB_MASK) == wanted)
                return row * columns + column;
        }
    }
    return -1;
}

// A hovered cell takes precedence over a theme entry, and that over currentColor. The preview is
// painted opaque whatever the opacity, and the code field is hidden when there is no valid colour.
void ColorCtrlFrame::updateCode()
{
    QColor shown = currentColor;
    if (picker && picker->isDynamic())
        shown = picker->effectiveColor();
    if (hoverIndex != -1)
        shown = colorAtIndex(hoverIndex);

    QPalette palette = ui->color_preview->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(opaque(shown)));
    ui->color_preview->setPalette(palette);

    if (shown.isValid()) {
        ui->edit_rgb->setText(QLatin1Char('#') + toHexColor(shown, false));
        ui->edit_rgb->show();
    } else {
        ui->edit_rgb->hide();
    }
}

void ColorCtrlFrame::mouseMoveEvent(QMouseEvent *event)
{
    // During a grab the timer does the sampling, and the pipette cursor must stay.
    if (grabbing)
        return;
    const QPoint position = event->position().toPoint();
    const int index = cellIndexAt(position);
    if (index != hoverIndex) {
        hoverIndex = index;
        updateCode();
    }
    // The last grid line shows the pipette too, although it belongs to no cell.
    if (position.x() > columns * cellSize || position.y() > rows * cellSize)
        setCursor(Qt::ArrowCursor);
    else
        setCursor(pipetteCursor);
}

// Outside a grab, a release over a cell chooses it, and a release anywhere closes the popup.
// During a grab the left button takes the sampled colour and the others do nothing.
void ColorCtrlFrame::mouseReleaseEvent(QMouseEvent *event)
{
    if (grabbing) {
        if (event->button() == Qt::LeftButton)
            grabCurrentColor();
        return;
    }
    QFrame::mouseReleaseEvent(event);
    const int index = cellIndexAt(event->position().toPoint());
    if (index != -1) {
        const QColor chosen = colorAtIndex(index);
        // The same red, green and blue keep the opacity the picker had.
        if (picker && opaque(chosen) != opaque(currentColor))
            picker->alphaPercent = 100;
        if (chosen.isValid()) {
            currentColor = chosen;
            emit colorChanged(currentColor);
        }
    }
    closeColorFrame();
}

void ColorCtrlFrame::mousePressEvent(QMouseEvent *event)
{
    // The mouse is grabbed at this point, so the press can come from outside the popup and still
    // counts as a choice.
    if (grabbing && event->button() == Qt::LeftButton) {
        grabCurrentColor();
        return;
    }
    // A press outside closes the popup, and its grab with it; inside it is ignored.
    QFrame::mousePressEvent(event);
}

void ColorCtrlFrame::keyPressEvent(QKeyEvent *event)
{
    // Tested before the grab, so that Escape leaves without emitting a colour while any other key
    // takes the sampled one.
    if (event->key() == Qt::Key_Escape) {
        closeColorFrame();
        return;
    }
    if (grabbing) {
        grabCurrentColor();
        return;
    }
    event->ignore();
}

void ColorCtrlFrame::focusOutEvent(QFocusEvent *event)
{
    QFrame::focusOutEvent(event);
}

bool ColorCtrlFrame::event(QEvent *event)
{
    // However the popup closes (a press outside, its own buttons), the grab ends with it.
    if (event->type() == QEvent::Close) {
        stopGrabbing();
        const bool result = QFrame::event(event);
        // A refused close leaves the popup in use, so it is marked and disposed of only after
        // acceptance.
        if (event->isAccepted()) {
            closed = true;
            disposeWhenIdle();
        }
        return result;
    }
    return QFrame::event(event);
}

bool ColorCtrlFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->label && event->type() == QEvent::Paint) {
        // The filter is taken off while the event is sent again, or it would catch its own event
        // endlessly. The label thus paints itself first and the outline lands on top; returning
        // true keeps the label from painting over it.
        ui->label->removeEventFilter(this);
        QCoreApplication::sendEvent(ui->label, event);
        ui->label->installEventFilter(this);
        QPainter painter(ui->label);
        paintSelection(painter);
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void ColorCtrlFrame::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    paintSelection(painter);
}

void ColorCtrlFrame::paintSelection(QPainter &painter) const
{
    QPoint origin;
    if (selectedIndex == -1 || !cellOrigin(selectedIndex, &origin))
        return;
    painter.setPen(QPen(QColor(255, 0, 0), 1));
    painter.setBrush(Qt::NoBrush);
    // A one pixel pen draws one pixel beyond the given size, so the outline of a 10 pixel cell
    // spans 11 and touches the next column and row.
    painter.drawRect(QRect(origin, QSize(cellSize, cellSize)));
}

void ColorCtrlFrame::alphaChanged()
{
    if (!picker)
        return;
    // A theme entry is stored again with the new percentage, and the repaint is requested here
    // because setDynamicColor does not do it. For a plain colour, emitting the unchanged colour is
    // enough: the picker applies the percentage.
    if (picker->isDynamic()) {
        picker->chooseThemeColor(picker->paletteIndex, picker->paletteRole, picker->alphaPercent);
        picker->update();
        return;
    }
    emit colorChanged(currentColor);
}

void ColorCtrlFrame::makeTransparent()
{
    if (picker) {
        // Must be 0 before the signal, since a picker with an alpha choice replaces the alpha of
        // the colour it receives by this percentage.
        picker->alphaPercent = 0;
        picker->color.setAlphaF(0.0f);
    }
    currentColor.setAlpha(0);
    emit colorChanged(currentColor);
    closeColorFrame();
}

void ColorCtrlFrame::getCustomColor()
{
    // The closed popup parents the dialog: it must outlive it.
    ++runningDialogs;
    // The dialog is already counted here, because closing reaches disposeWhenIdle, which would
    // otherwise schedule the deletion.
    closeColorFrame();
    // A transparent picker stores black with alpha 0, so the dialog starts from white instead.
    const QColor start = (picker && picker->isTransparent) ? QColor(Qt::white) : currentColor;
    const QColor chosen = ModalRunner::getColor(
        start, this, QString(),
        hasTransparentChoice ? QColorDialog::ShowAlphaChannel : QColorDialog::ColorDialogOptions());
    --runningDialogs;
    // A cancelled dialog returns an invalid colour and changes nothing. Otherwise the opacity
    // travels through alphaPercent, 128 becoming 50, and the signal carries the opaque colour.
    if (chosen.isValid()) {
        if (picker)
            picker->alphaPercent = hasTransparentChoice ? qRound(chosen.alpha() * 100 / 255.0) : 100;
        emit colorChanged(opaque(chosen));
    }
    disposeWhenIdle();
}

void ColorCtrlFrame::onChooseTheme()
{
    ++runningDialogs;
    {
        // The inner block destroys the dialog before the popup may be disposed of. The popup is
        // not closed first, but if it closes meanwhile, the counter delays its deletion.
        ThemeColorDialog dialog(popupParent(), picker);
        ModalRunner::exec(&dialog);
    }
    --runningDialogs;
    disposeWhenIdle();
}

void ColorCtrlFrame::beginGrabbingColorWithMouse()
{
    // A second call during a grab must not save the palette or start the timer again. The current
    // position is remembered, so sampling begins with the first movement.
    if (!grabbing) {
        savedToolTipPalette = QToolTip::palette();
        setCursor(pipetteCursor);
        grabMouse(pipetteCursor);
        lastCursorPos = QCursor::pos();
        grabTimer.start(20);
    }
    grabbing = true;
}

void ColorCtrlFrame::onTimerMouseGrabbing()
{
    if (!grabbing)
        return;
    const QPoint position = QCursor::pos();
    // A resting pointer is not sampled again, even if the screen below it changes.
    if (position == lastCursorPos)
        return;
    lastCursorPos = position;
    const QImage pixel = screenSampler(position);
    if (pixel.isNull())
        return;
    currentColor = opaque(pixel.pixelColor(0, 0));
    // A pixel has no opacity of its own, so an earlier percentage must not carry over to it.
    if (picker)
        picker->alphaPercent = 100;
    const QString name = currentColor.name();
    // The arguments are filled into the last literal alone, so the translated prompt is not
    // searched for place markers. Its spaces become non-breaking to keep it on one line.
    const QString text = QStringLiteral("<span style=\"background-color:") + name
                         + QStringLiteral(";\">&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</span>&nbsp;<span>") + QStringLiteral("<b>")
                         + Translations::translateText("ColorCtrlFrame", "Press a key to select a Color")
                               .replace(QLatin1Char(' '), QStringLiteral("&nbsp;"))
                         + QStringLiteral("</b><br>%1 (x:%2 y:%3)").arg(name).arg(position.x()).arg(position.y())
                         + QStringLiteral("</span>");
    QToolTip::showText(position, text, this);
    updateCode();
}

// If the pointer has not moved since the grab began, this sends the colour the popup already had.
void ColorCtrlFrame::grabCurrentColor()
{
    if (currentColor.isValid())
        emit colorChanged(currentColor);
    closeColorFrame();
}

void ColorCtrlFrame::stopGrabbing()
{
    // Makes repeated calls harmless: closing, the close event and the destructor all come through
    // here.
    if (!grabbing)
        return;
    QToolTip::setPalette(savedToolTipPalette);
    setCursor(Qt::ArrowCursor);
    grabbing = false;
    grabTimer.stop();
    releaseMouse();
}

void ColorCtrlFrame::closeColorFrame()
{
    if (closed)
        return;
    stopGrabbing();
    // Runs event() at once, which may schedule the deletion. That is deferred, so the member can
    // still be written afterwards.
    close();
    closed = true;
}

void ColorCtrlFrame::disposeWhenIdle()
{
    // Called after an accepted close and after each dialog, whichever comes last. With the custom
    // colour dialog the close finds a count of 1 and waits; the call after the dialog finds 0 and
    // deletes.
    if (closed && runningDialogs == 0)
        deleteLater();
}
