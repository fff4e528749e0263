/*
 * Edits a two-colour gradient through two draggable points on a filled rectangle, a swatch per
 * colour and a check box that switches the gradient on. The GradientValue keeps the points as
 * percentages; the scene turns them into pixels to show them and back into percentages to read
 * them. A drag travels from the scene through the view's changed() to the picker, which reads the
 * points into the value and announces it. Colours flow the other way: the swatches are bound to
 * the value, and the editor is recoloured from it. The editor must be given a value's points
 * before anything reads them back.
 */
#include "inspector/PickerGradientWidget.h"

#include "inspector/PickerColorWidget.h"
#include "values/GradientValue.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QtMath>

namespace {


} // namespace

GradientPointItem::GradientPointItem(QGraphicsScene *scene)
    : QGraphicsEllipseItem(0, 0, 15, 15)
{
    // Without geometry notices the position rule below never runs.
    setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemSendsGeometryChanges);
    setBrush(QColor(150, 150, 150, 100));
    // A zero-width pen adds nothing to the bounding rectangle, which stays 15 wide, so the half
    // used by center() and setCenter() is 7.5.
    setPen(QPen(Qt::white, 0));
    setZValue(10);
    if (scene)
        scene->addItem(this);
}

void GradientPointItem::setColor(const VrenkColor &color)
{
    pointColor = color;
    // An invalid colour becomes fully transparent black, so the gradient brush gets a valid colour
    // at both ends.
    if (!pointColor.color().isValid())
        pointColor.setColor(QColor(0, 0, 0, 0));
}

QColor GradientPointItem::color() const
{
    return pointColor.color();
}

QPointF GradientPointItem::center() const
{
    const qreal half = boundingRect().width() / 2;
    return pos() + QPointF(half, half);
}

// setPos() passes through itemChange(), so the centre that results may differ from the one asked
// for: it is rounded to a whole-pixel position and clamped to the scene.
void GradientPointItem::setCenter(const QPointF &center)
{
    const qreal half = boundingRect().width() / 2;
    setPos(center - QPointF(half, half));
}

void GradientPointItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    painter->setRenderHint(QPainter::Antialiasing);
    QGraphicsEllipseItem::paint(painter, option, widget);
    const QPointF middle = boundingRect().center();
    painter->setPen(QPen(Qt::black));
    painter->drawLine(middle - QPointF(4, 0), middle + QPointF(4, 0));
    painter->drawLine(middle - QPointF(0, 4), middle + QPointF(0, 4));
}

// Rounds a proposed position to whole pixels and limits it, with half being 7.5. An x of -8 or
// less becomes -7, which puts the centre at 0.5; in a scene 100 wide the limit is 90.5, so 91 or
// more becomes 90 and the centre 97.5. An item that is in no scene has no limits to apply.
QVariant GradientPointItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change != ItemPositionChange || !scene())
        return QGraphicsEllipseItem::itemChange(change, value);
    QPoint position = value.toPointF().toPoint();
    const qreal half = boundingRect().width() / 2;
    const QRect area = scene()->sceneRect().toRect();
    if (position.x() < -half)
        position.setX(int(-half));
    if (position.x() >= area.width() - half - 2)
        position.setX(int(area.width() - half - 2));
    if (position.y() < -half)
        position.setY(int(-half));
    if (position.y() >= area.height() - half - 2)
        position.setY(int(area.height() - half - 2));
    return QPointF(position);
}

GradientEditorScene::GradientEditorScene(QObject *parent)
    : QGraphicsScene(parent)
{
    first = new GradientPointItem(this);
    second = new GradientPointItem(this);
    rectItem = new QGraphicsRectItem;
    rectItem->setZValue(0);
    rectItem->setPos(0, 0);
    rectItem->setPen(Qt::NoPen);
    // The scene owns its items once they are added, this one as well as the points that added
    // themselves, so no destructor deletes them.
    addItem(rectItem);
}

int GradientEditorScene::areaWidth() const
{
    return int(sceneRect().width() - 2);
}

int GradientEditorScene::areaHeight() const
{
    return int(sceneRect().height() - 2);
}

void GradientEditorScene::setGradient(GradientValue *gradient)
{
    if (!gradient)
        return;
    // The scene rectangle must be set before this call, since the filled area and both pixel
    // extents come from it.
    rectItem->setRect(0, 0, sceneRect().width(), sceneRect().height());
    const int w = areaWidth();
    const int h = areaHeight();
    // In a scene 102 wide the extent is 100, so 25 percent gives centre 25.5 and position 18. The
    // added half pixel cancels the half in 7.5, and the whole number passes itemChange()
    // unrounded.
    first->setCenter(QPointF(gradient->pt1.x() * w / 100 + 0.5, gradient->pt1.y() * h / 100 + 0.5));
    second->setCenter(QPointF(gradient->pt2.x() * w / 100 + 0.5, gradient->pt2.y() * h / 100 + 0.5));
    setPointColors(gradient);
}

void GradientEditorScene::readGradient(GradientValue *gradient)
{
    const int w = areaWidth();
    const int h = areaHeight();
    // A zero extent would be divided by below; returning leaves the stored points as they are.
    if (!gradient || w <= 0 || h <= 0)
        return;
    // Placing added half a pixel; taking it off reads placed points back unchanged.
    const auto percent = [](qreal centre, int extent) {
        // Adding 0.5 before the floor rounds to the nearest percent. With an extent of 80, 33
        // percent asks for centre 26.9 and lands on 26.5; 26 * 100 / 80 is 32.5, which reads back
        // as 33.
        return double(qFloor((centre - 0.5) * 100 / extent + 0.5));
    };
    const QPointF c1 = first->center();
    const QPointF c2 = second->center();
    gradient->pt1 = QPointF(percent(c1.x(), w), percent(c1.y(), h));
    gradient->pt2 = QPointF(percent(c2.x(), w), percent(c2.y(), h));
}

void GradientEditorScene::setPointColors(GradientValue *gradient)
{
    if (!gradient)
        return;
    first->setColor(gradient->col1);
    second->setColor(gradient->col2);
}

void GradientEditorScene::updateGradientBrush()
{
    const int a = int(first->rect().width() / 2);
    // The rectangle item lies at (0, 0), so the points' scene positions serve directly as
    // coordinates of its brush.
    QLinearGradient linear(first->pos() + QPointF(a, a), second->pos() + QPointF(a, a));
    linear.setColorAt(0, first->color());
    linear.setColorAt(1, second->color());
    rectItem->setBrush(QBrush(linear));
}

void GradientEditorScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // The base class moves the dragged point, so it must run before the brush is rebuilt and
    // listeners read the positions.
    QGraphicsScene::mouseMoveEvent(event);
    if (event->buttons() & Qt::LeftButton) {
        updateGradientBrush();
        emit changed();
    }
}

GradiantEditorWidget::GradiantEditorWidget(QWidget *parent)
    : QGraphicsView(parent)
{
    editor = new GradientEditorScene(this);
    setScene(editor);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setBackgroundBrush(QBrush(QPixmap(QStringLiteral(":/images/img_transparent_motif.png"))));
    // The scene's own changed() hides QGraphicsScene::changed(), which reports repainted regions,
    // so this forwards drags rather than repaints.
    connect(editor, &GradientEditorScene::changed, this, &GradiantEditorWidget::changed);
}

void GradiantEditorWidget::setGradient(GradientValue *value)
{
    gradient = value;
    // The scene takes its size from the widget's present size, so the widget must be resized
    // before the gradient is set.
    editor->setSceneRect(0, 0, width() - 2, height() - 2);
    editor->setGradient(value);
    editor->updateGradientBrush();
}

void GradiantEditorWidget::readGradient(GradientValue *value)
{
    editor->readGradient(value);
}

void GradiantEditorWidget::setColors(GradientValue *value)
{
    editor->setPointColors(value);
    // The brush holds copies of the point colours and has to be rebuilt after they change; the
    // positions stay as they are.
    editor->updateGradientBrush();
}

void GradiantEditorWidget::paintEvent(QPaintEvent *event)
{
    QGraphicsView::paintEvent(event);
}

PickerGradientWidget::PickerGradientWidget(QWidget *parent)
    : QWidget(parent)
{
    ownValue = new GradientValue;
    // Starting with its own value, and later accepting only non-null ones, keeps gradientValue
    // non-null for the slots.
    gradientValue = ownValue;
    check = new QCheckBox(this);
    editorWidget = new GradiantEditorWidget(this);
    color2 = new PickerColorWidget(this);
    color1 = new PickerColorWidget(this);
    mainLayout = new QBoxLayout(QBoxLayout::TopToBottom, this);
    mainLayout->setContentsMargins(3, 3, 3, 3);
    rowLayout = new QHBoxLayout;
    rowLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addWidget(check, 0);
    mainLayout->addLayout(rowLayout, 255);
    const Qt::Alignment rowAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    rowLayout->addWidget(color1, 0, rowAlignment);
    rowLayout->addWidget(editorWidget, 0, rowAlignment);
    rowLayout->addWidget(color2, 0, rowAlignment);
    for (PickerColorWidget *swatch : {color1, color2.data()}) {
        swatch->enableDynamicColorManagement(true);
        swatch->setFixedSize(30, 30);
    }
    connect(editorWidget, &GradiantEditorWidget::changed, this, &PickerGradientWidget::onGradientChanged);
    connect(check, &QCheckBox::clicked, this, qOverload<bool>(&PickerGradientWidget::clicked));
    connect(check, &QCheckBox::toggled, this, &PickerGradientWidget::toggled);
}

PickerGradientWidget::~PickerGradientWidget()
{
    // Just the picker's own value is deleted; a gradient handed to setValuePtr() stays with its
    // caller and must outlive its use here.
    delete ownValue;
}

void PickerGradientWidget::setValuePtr(PickerColorWidget *firstColorPicker, GradientValue *gradient,
                                       QObject *receiver, const char *slot)
{
    if (firstColorPicker)
        color1 = firstColorPicker;
    if (check)
        check->setText(tr("Has gradient"));
    if (gradient)
        gradientValue = gradient;
    if (editorWidget) {
        // The editor is a square of 65 percent of the shorter side: a picker of 200 by 100 gives
        // 65 pixels.
        const int side = int(0.65 * qMin(width(), height()));
        editorWidget->setFixedSize(side, side);
        editorWidget->setGradient(gradientValue);
    }
    color1->setValuePtr(&gradientValue->col1, this, SLOT(color1Changed()));
    color1->setHasAlphaChoice(alphaChoice);
    if (color2) {
        color2->setValuePtr(&gradientValue->col2, this, SLOT(color1Changed()));
        color2->setHasAlphaChoice(alphaChoice);
    }
    setChecked(gradientValue->has_gradient);
    // toggled() stays silent when the box already has the wanted state, so the slot is also called
    // directly to bring visibility in line. Connecting after setChecked() avoids running it twice
    // on a first binding.
    connect(this, &PickerGradientWidget::toggled, this, &PickerGradientWidget::onCheckChanged);
    onCheckChanged(gradientValue->has_gradient);
    // Connected after the call above, so a newly bound receiver does not hear the announcement
    // made while binding.
    if (receiver && slot)
        connect(this, SIGNAL(changed()), receiver, slot);
    setHasAlphaChoice(alphaChoice);
}

void PickerGradientWidget::setHasAlphaChoice(bool on)
{
    // Remembered so that setValuePtr() can apply it to a first swatch supplied later.
    alphaChoice = on;
    color1->setHasAlphaChoice(on);
    if (color2)
        color2->setHasAlphaChoice(on);
}

bool PickerGradientWidget::isChecked() const
{
    return check && check->isChecked();
}

QString PickerGradientWidget::text() const
{
    return check ? check->text() : QString();
}

void PickerGradientWidget::setText(const QString &text)
{
    if (check)
        check->setText(text);
}

void PickerGradientWidget::insertWidget(int index, QWidget *widget)
{
    rowLayout->insertWidget(index, widget, 0, Qt::AlignLeft | Qt::AlignVCenter);
}

QSize PickerGradientWidget::sizeHint() const
{
    return QSize(width(), height());
}

void PickerGradientWidget::setXmlValue(const QString &xml)
{
    if (xml.isEmpty())
        return;
    // Parses into the bound object itself, so a caller's gradient changes in place; an empty text
    // leaves it alone.
    gradientValue->fromString(xml, XmlMapping::dumpTag());
    color1->setColor(gradientValue->col1, false);
    if (color2)
        color2->setColor(gradientValue->col2, false);
    // Must come before onCheckChanged(), which reads the points back from the editor; otherwise
    // the old positions would overwrite those just loaded.
    if (editorWidget)
        editorWidget->setGradient(gradientValue);
    setChecked(gradientValue->has_gradient);
    onCheckChanged(gradientValue->has_gradient);
}

void PickerGradientWidget::setChecked(bool checked)
{
    if (check)
        check->setChecked(checked);
}

void PickerGradientWidget::onCheckChanged(bool checked)
{
    if (editorWidget)
        editorWidget->setVisible(checked);
    if (color2)
        color2->setVisible(checked);
    // Stored before onGradientChanged(), so the announced XML carries the new state. Loading XML
    // announces too, because it ends in this slot.
    gradientValue->has_gradient = checked;
    mainLayout->update();
    onGradientChanged();
}

// Serves both swatches. It pushes the value's colours to the editor and does not read the points.
void PickerGradientWidget::color1Changed()
{
    if (!gradientValue)
        return;
    if (editorWidget)
        editorWidget->setColors(gradientValue);
    announce();
}

void PickerGradientWidget::onGradientChanged()
{
    if (!gradientValue)
        return;
    // The editor supplies just the two points; colours and the on/off state are already in the
    // value.
    if (editorWidget)
        editorWidget->readGradient(gradientValue);
    announce();
}

void PickerGradientWidget::announce()
{
    emit changed();
    emit valueXmlChanged(gradientValue->toString(XmlMapping::dumpTag(), true));
}

void PickerGradientWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
}
