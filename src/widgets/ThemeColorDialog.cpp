/*
 * Shows the theme palette as clickable blocks and hands the chosen entry to a colour picker. A
 * resize rebuilds the list of cells, which painting and hit testing then share, so the two can't
 * disagree on where a block lies. A press emits colorChanged with palette index and role; the
 * dialog passes these to the picker and closes. The other way out closes the dialog and starts the
 * picker's own colour choice.
 */
#include "widgets/ThemeColorDialog.h"

#include "ui_ThemeColorDialog.h"
#include "widgets/ColorControlPicker.h"
#include "widgets/ColourPalette.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

ThemeColorWidget::ThemeColorWidget(QWidget *parent)
    : QWidget(parent)
{
    // Without tracking, moves would arrive only while a button is held and the hover frame would
    // not follow the pointer.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

ThemeColorWidget::~ThemeColorWidget() = default;

void ThemeColorWidget::setCurrentColor(int paletteIndex, int role)
{
    // Only stores the entry; the mark appears with the next paint.
    currentIndex = paletteIndex;
    currentRole = role;
}

void ThemeColorWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QRect contents = contentsRect();
    const int width = contents.width();
    const int height = contents.height();
    // Cleared before the early return, so an empty palette leaves nothing to paint or hit.
    cells.clear();

    const ColourPalette palette = themePalette();
    const QList<QColor> colors = palette.colors();
    const int n = int(colors.size());
    if (n == 0)
        return;

    // Each left edge is computed from the full width, not from multiples of w, which spreads the
    // rounding loss over the row. With width 205 and 10 colours, w is 20, yet the last block
    // starts at 184 instead of 180.
    const int w = width / n;
    const int top = int(height * 0.6);
    // The remainder, so both rows together fill the height: 99 gives 59 and 40.
    const int bottom = height - top;
    for (int i = 0; i < n; ++i) {
        ThemeColorCell cell;
        cell.rect = QRect(int(double(i) / n * width), 0, w, top);
        cell.color = colors.at(i);
        cell.paletteIndex = i;
        cell.role = QPalette::NoRole;
        cells.append(cell);
    }
    static const QPalette::ColorRole shades[4] = {QPalette::Light, QPalette::Midlight, QPalette::Dark, QPalette::Mid};
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < 4; ++k) {
            ThemeColorCell cell;
            // The four shades split the width of the block above: with w at 20 they are 5 wide and
            // start 0, 5, 10 and 15 pixels in.
            cell.rect = QRect(int(k * 0.25 * w + double(i) / n * width), top, int(w * 0.25), bottom);
            cell.role = shades[k];
            cell.color = palette.roleColor(i, cell.role);
            cell.paletteIndex = i;
            cells.append(cell);
        }
    }
}

void ThemeColorWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (const ThemeColorCell &cell : std::as_const(cells)) {
        // Main blocks get a black outline; shades are outlined in their own colour and so look
        // borderless.
        painter.setPen(cell.role == QPalette::NoRole ? QColor(Qt::black) : cell.color);
        painter.setBrush(QBrush(cell.color));
        painter.drawRect(cell.rect);
        // The role must match too, since five cells share each palette index. The initial index of
        // -1 matches none.
        if (cell.paletteIndex == currentIndex && int(cell.role) == currentRole) {
            const QColor inverse = QColor::fromRgbF(1.0f - cell.color.redF(), 1.0f - cell.color.greenF(),
                                                    1.0f - cell.color.blueF(), 1.0f);
            painter.setPen(inverse);
            painter.drawLine(cell.rect.topLeft(), cell.rect.bottomRight());
        }
    }
    if (hoverRect.isValid()) {
        // The brush still holds the last cell's colour and would fill the hovered block. The white
        // and blue frames are nested so that one stands out where the other blends in.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(Qt::white);
        painter.drawRect(hoverRect.adjusted(1, 1, -1, -1));
        painter.setPen(Qt::blue);
        painter.drawRect(hoverRect.adjusted(2, 2, -2, -2));
    }
}

// The result points into the cell list and is valid only until the next resize; null means the
// point lies outside all blocks.
const ThemeColorCell *ThemeColorWidget::cellAt(const QPoint &position) const
{
    for (const ThemeColorCell &cell : cells) {
        if (cell.rect.contains(position))
            return &cell;
    }
    return nullptr;
}

void ThemeColorWidget::mouseMoveEvent(QMouseEvent *event)
{
    // Reset first, so the frame disappears when the pointer is over no block.
    hoverRect = QRect();
    if (const ThemeColorCell *cell = cellAt(event->position().toPoint()))
        hoverRect = cell->rect;
    update();
}

void ThemeColorWidget::mousePressEvent(QMouseEvent *event)
{
    hoverRect = QRect();
    const ThemeColorCell *cell = cellAt(event->position().toPoint());
    if (!cell)
        return;
    hoverRect = cell->rect;
    selectedColor = cell->color;
    selectedIndex = cell->paletteIndex;
    selectedRole = cell->role;
    emit colorChanged(selectedIndex, QPalette::ColorRole(selectedRole));
}

void ThemeColorWidget::mouseReleaseEvent(QMouseEvent *)
{
    hoverRect = QRect();
    update();
}

ThemeColorDialog::ThemeColorDialog(QWidget *parent, ColorControlPicker *owner)
    : QDialog(parent)
    , ui(new Ui::theme_color_dialogClass)
    , picker(owner)
{
    ui->setupUi(this);
    setCursor(Qt::ArrowCursor);
    // A picker with a classic colour gets no mark.
    if (picker && picker->isDynamic())
        ui->widget_colors->setCurrentColor(picker->paletteIndex, picker->paletteRole);
    connect(ui->bt_return_to_classic_color, &QPushButton::clicked, this, &ThemeColorDialog::returnToClassicColor);
    if (QPushButton *cancel = ui->buttonBox->button(QDialogButtonBox::Cancel))
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->widget_colors, &ThemeColorWidget::colorChanged, this, &ThemeColorDialog::onColorChanged);
}

ThemeColorDialog::~ThemeColorDialog()
{
    delete ui;
}

void ThemeColorDialog::onColorChanged(int paletteIndex, QPalette::ColorRole role)
{
    // The guarded pointer turns null if the picker is destroyed while the dialog is open.
    if (picker) {
        picker->chooseThemeColor(paletteIndex, role, 100);
        picker->update();
    }
    close();
}

void ThemeColorDialog::returnToClassicColor()
{
    // Closing first takes this dialog off the screen before the picker's colour choice begins.
    close();
    if (picker)
        picker->onChooseColor();
}
