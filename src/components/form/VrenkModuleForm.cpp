#include "components/form/VrenkModuleForm.h"

#include "canvas/WysiwygComponent.h"
#include "components/form/VrenkDataForm.h"
#include "components/form/VrenkLanguageDataForm.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

const QSize kButtonSize(100, 25);

} // namespace

VrenkModuleForm::VrenkModuleForm() = default;

VrenkModuleForm::~VrenkModuleForm() = default;

VrenkDataForm *VrenkModuleForm::formData() const
{
    return dynamic_cast<VrenkDataForm *>(getData());
}

int VrenkModuleForm::margin() const
{
    const VrenkDataForm *d = formData();
    return d ? std::max(5, d->background.corner_size + d->background.border_size) : 5;
}

void VrenkModuleForm::fillSample(VrenkDataForm *d)
{
    d->setSize(QSize(390, 300));
    QColor fieldBackground(Qt::white);
    fieldBackground.setAlpha(125);
    d->field_bg_color.setColor(fieldBackground);
    QColor fieldBorder(Qt::black);
    fieldBorder.setAlpha(125);
    d->field_border_color.setColor(fieldBorder);

    d->field_text_style.setFamily(QStringLiteral("Arial"));
    d->field_text_style.setSize(12);
    d->field_text_style.color().setColor(QColor(QStringLiteral("#333333")));

    ButtonProperties &buttons = d->form_button_props;
    buttons.text_style.setSize(12);
    buttons.state_normal.font_color.setColor(QColor(QStringLiteral("#ffffff")));
    buttons.state_normal.bg.color.setColor(QColor(QStringLiteral("#888ea1")));
    buttons.state_normal.gloss_color.setColor(QColor(QStringLiteral("#575f7d")));
    buttons.state_over.font_color.setColor(QColor(QStringLiteral("#ffffff")));
    buttons.state_over.bg.color.setColor(QColor(QStringLiteral("#eb8015")));
    buttons.state_over.gloss_color.setColor(QColor(QStringLiteral("#ffbc4f")));

    d->background.corner_size = 5;
    d->background.border_size = 1;
    d->background.border_color.setColor(QColor(QStringLiteral("#747ca1")));
    GradientValue &gradient = d->background.gradient;
    gradient.pt1 = QPointF(0, 25);
    gradient.pt2 = QPointF(0, 100);
    gradient.col1.setColor(QColor(QStringLiteral("#ebebee")));
    gradient.col2.setColor(QColor(QStringLiteral("#bec1cc")));
    gradient.has_gradient = true;

    VrenkLanguageDataForm *texts = d->getLanguageData(getCurrentLangCode());
    QStringList labels;
    for (int i = 0; i < 5; ++i)
        labels.append(tr("Sample field %1").arg(i + 1));
    texts->setLabels(labels);
    QStringList values(5);
    values[3] = tr("Sample list val %1").arg(1) + QLatin1Char(',') + tr("Sample list val %1").arg(2);
    texts->setVals(values);
    d->form_email_title = tr("Sample mail title");

    d->nb_form_fields = 6;
    const int types[6] = {FieldEditText, FieldEditText, FieldEditText, FieldList, FieldLabel, FieldTextArea};
    for (int i = 0; i < 6; ++i) {
        ItemFormularyData item;
        item.type = types[i];
        if (i == 5) {
            item.height = 100;
            item.max_char = 10000;
        }
        d->form_items.append(item);
    }
    d->refreshPostScript();
}

void VrenkModuleForm::initialize(bool isNew)
{
    if (VrenkDataForm *d = formData(); d && isNew)
        fillSample(d);
    VrenkModuleGeneric::initialize(isNew);
}

QSize VrenkModuleForm::computeMinimumSize() const
{
    const VrenkDataForm *d = formData();
    if (!d)
        return QSize(1, 1);
    const int m4 = margin() + 4;
    int rows = 0;
    for (int i = 0; i < d->fieldCount(); ++i)
        rows += d->form_items.at(i).height + 4;
    const int width = 2 * m4 + (d->has_reset_field ? 210 : 100);
    return QSize(width, rows + 25 + 2 * m4);
}

void VrenkModuleForm::updateFromData(const QString &previousDump)
{
    VrenkModuleGeneric::updateFromData(previousDump);
    VrenkDataForm *d = formData();
    if (!d)
        return;
    if (item) {
        const QSize minimum = computeMinimumSize();
        item->minimumWidth = minimum.width();
        item->minimumHeight = minimum.height();
    }
    if (previousDump.isEmpty() || isBeingResized())
        return;
    VrenkDataForm previous;
    previous.fromString(previousDump, QStringLiteral("dump"));
    const bool mailChanged = d->form_email_title != previous.form_email_title || d->form_email != previous.form_email
                             || !d->hasSameFields(&previous, getLanguageCodes());
    if (mailChanged)
        d->refreshPostScript();
}

void VrenkModuleForm::paint(QPainter *painter)
{
    VrenkDataForm *d = formData();
    if (!d || !painter)
        return;
    VrenkLanguageDataForm *texts = d->getLanguageData(getCurrentLangCode());
    const QStringList labels = texts->getLabels();
    const QStringList defaults = texts->getDefaultVals();

    paintShadow(painter);

    const QSize size = item ? item->geometry.size : d->geometry.size;
    const int H = size.height();
    const int m = margin();
    const int x0 = m;
    const int w = size.width() - 2 * m;
    const int n = d->fieldCount();
    int y = m;

    const QColor labelBackground = d->field_bg_color.color();
    const QColor textColor = d->field_text_style.color().color();
    const QColor borderColor = d->field_border_color.color();
    QFont font = painter->font();
    font.setWeight(d->field_text_style.isBold() ? QFont::Bold : QFont::Normal);
    font.setItalic(d->field_text_style.isItalic());
    font.setUnderline(d->field_text_style.isUnderline());
    font.setFamily(d->field_text_style.family());
    font.setPixelSize(std::max(1, int(d->field_text_style.size())));

    for (int i = 0; i < n; ++i) {
        const ItemFormularyData &field = d->form_items.at(i);
        const int h = field.height;
        const QRect row(x0, y, w, h);
        // A row that does not fit ends the drawing: no later row, no buttons.
        if (y + h - 1 > H)
            return;
        const bool wide = field.type == FieldLabel || field.type == FieldTextArea;
        const int lw = wide ? w : w * 50 / 100;
        const QRect labelRect(x0, y, lw, h);
        const QRect fieldRect(x0 + lw, y, w - lw, h);
        painter->fillRect(labelRect, labelBackground);
        painter->setPen(textColor);
        painter->setFont(font);
        const int align = field.type == FieldLabel ? int(Qt::AlignHCenter | Qt::AlignVCenter)
                                                   : int(Qt::AlignLeft | Qt::AlignVCenter);
        QRect box;
        if (field.type == FieldEditText)
            box = fieldRect;
        else if (field.type == FieldTextArea)
            box = row;
        if (!box.isNull()) {
            box.adjust(2, 2, -2, -2);
            painter->fillRect(box, Qt::white);
            painter->drawText(box, align, defaults.value(i));
        }
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->drawText(labelRect.adjusted(5, 0, -5, 0), align, labels.value(i));
        painter->setPen(borderColor);
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(row);
        y += h + 4;
    }

    int sx = int((w - 100) * 0.5 + x0);
    int rx = 0;
    if (d->has_reset_field) {
        rx = int((w - 210) * 0.5 + x0);
        sx = rx + 110;
        if (rx <= x0)
            return;
    }
    const int by = y + 5;
    if (by + kButtonSize.height() > H - m || sx <= x0)
        return;

    const bool shadows = !isBeingResized() && d->form_button_props.has_shadow;
    const QString code = getLangCodeOrDefault();
    const QImage send =
        d->form_button_props.renderPixmap(0, kButtonSize, VrenkDataForm::getSubmitButtonLabel(code), QPixmap(), QPixmap(), -1)
            .toImage();
    if (shadows) {
        QImage shadow;
        const QRect where = buildShadowImage(QRect(QPoint(sx, by), send.size()), send, shadow);
        painter->drawImage(where, shadow);
    }
    if (d->has_reset_field) {
        const QImage reset = d->form_button_props
                                 .renderPixmap(0, kButtonSize, VrenkDataForm::getResetButtonLabel(code), QPixmap(),
                                               QPixmap(), -1)
                                 .toImage();
        if (shadows) {
            QImage shadow;
            const QRect where = buildShadowImage(QRect(QPoint(rx, by), reset.size()), reset, shadow);
            painter->drawImage(where, shadow);
        }
        painter->drawImage(QRect(QPoint(rx, by), kButtonSize), reset);
    }
    painter->drawImage(QRect(QPoint(sx, by), kButtonSize), send);
}

void VrenkModuleForm::onResized()
{
    VrenkModuleGeneric::onResized();
}

QStringList VrenkModuleForm::getInspectorNames()
{
    return {QStringLiteral("InspectorForm_general"), QStringLiteral("InspectorForm_text_design"),
            QStringLiteral("InspectorForm_but_design"), QStringLiteral("InspectorBackground"),
            QStringLiteral("InspectorGeometry")};
}

QString VrenkModuleForm::getInspectorTitle() const
{
    return tr("Form properties");
}
