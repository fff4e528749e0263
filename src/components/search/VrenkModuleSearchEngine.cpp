/*
 * Draws a search field on the canvas and gives a newly placed one its starting look. The state
 * lives in the data object, which is fetched through searchData() on each use; without it the
 * methods that need it do nothing more. paint() takes the button width, field height and gap from
 * that object, then draws from back to front: shadow, input outline, sample text, button shadow
 * and button.
 */
#include "components/search/VrenkModuleSearchEngine.h"

#include "canvas/WysiwygComponent.h"
#include "components/search/VrenkDataSearchEngine.h"
#include "util/ImagePainting.h"

#include <QFont>
#include <QFontDatabase>
#include <QPainter>

VrenkModuleSearchEngine::VrenkModuleSearchEngine() = default;

VrenkModuleSearchEngine::~VrenkModuleSearchEngine() = default;

VrenkDataSearchEngine *VrenkModuleSearchEngine::searchData() const
{
    return dynamic_cast<VrenkDataSearchEngine *>(getData());
}

void VrenkModuleSearchEngine::initialize(bool isNew)
{
    VrenkModuleGeneric::initialize(isNew);
    VrenkDataSearchEngine *d = searchData();
    // A component that is not new keeps the values it has; the ones below are for a fresh one.
    if (!isNew || !d)
        return;
    d->button_graphics.text_style.setBold(true);
    d->button_graphics.text_style.setSize(11);
    d->button_graphics.corner = 80;
    d->button_width = 70;
    d->field_corner = 0;
    VrenkLanguageDataSearchEngine *record = d->getLanguageData(getCurrentLangCode());
    d->setSize(QSize(260, 20));
    // Only the current language gets a caption; a record created later for another language starts
    // empty.
    if (record)
        record->label = tr("Search");
}

void VrenkModuleSearchEngine::updateFromData(const QString &previousDump)
{
    VrenkModuleGeneric::updateFromData(previousDump);
    VrenkDataSearchEngine *d = searchData();
    if (!d || !item)
        return;
    const int border = d->background.border_size;
    // The border counts on both sides: a border of 3 gives a minimum of 76 by 26.
    item->minimumWidth = 70 + 2 * border;
    item->minimumHeight = 20 + 2 * border;
}

bool VrenkModuleSearchEngine::onPropertyChanged(QObject *, ComponentDataBase *, ComponentDataBase *)
{
    // A border never grows the component: its size is the field's and the button's.
    return false;
}

void VrenkModuleSearchEngine::paint(QPainter *painter)
{
    VrenkDataSearchEngine *d = searchData();
    if (!d || !painter)
        return;
    // Creates an empty record if the current language has none, so painting can add to the data.
    const VrenkLanguageDataSearchEngine *record = d->getLanguageData(getCurrentLangCode());
    paintShadow(painter);

    const int width = d->geometry.size.width();
    const int height = d->geometry.size.height();
    const int buttonWidth = d->getDisplayButtonWidth();
    const int fieldHeight = d->getFieldHeight();
    const int gap = VrenkDataSearchEngine::getFieldButtonGap();
    // At 260 by 20 with a button of 70 the field is 185 wide and the button starts at 190. At a
    // height of 50 both are 30 high and start at 10.
    const int fieldWidth = width - buttonWidth - gap;
    const int top = (height - fieldHeight) / 2;

    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(d->field_border_color.color());
    painter->setBrush(Qt::white);
    // The outline inside the field's rectangle, so that it keeps to the component's height.
    drawRoundedRect(painter, QRect(0, top, fieldWidth - 1, fieldHeight - 1), d->field_corner);

    painter->setPen(Qt::black);
    QFont font(QStringLiteral("Arial"));
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    // QFont does not accept a pixel size of zero or less.
    font.setPixelSize(std::max(1, d->field_font_size));
    painter->setFont(font);
    painter->drawText(QRect(4, top, fieldWidth, fieldHeight), Qt::AlignLeft | Qt::AlignVCenter,
                      QFontDatabase::writingSystemSample(QFontDatabase::Any));

    const QString caption = record ? record->label : QString();
    const QImage button = d->button_graphics
                              .renderPixmap(0, QSize(buttonWidth, fieldHeight), caption, QPixmap(), QPixmap(), -1)
                              .toImage();
    const QPoint at(fieldWidth + gap, top);
    // The blurred shadow is too slow to follow a resize handle; the next repaint brings it back.
    if (!isBeingResized() && d->button_graphics.has_shadow && !button.isNull()) {
        QImage shadow;
        const QRect target = buildShadowImage(QRect(at, button.size()), button, shadow);
        painter->drawImage(target, shadow);
    }
    // Drawn last, so that the button covers the shadow beneath it.
    painter->drawImage(at, button);
}

QStringList VrenkModuleSearchEngine::getInspectorNames()
{
    // The first name is the sheet class added in registerSearchEngineKind(); the two button sheets
    // get at this component's button through the callback registered there.
    return {QStringLiteral("InspectorSearchEngine_general"), QStringLiteral("InspectorButton_general"),
            QStringLiteral("InspectorButton_text"), QStringLiteral("InspectorGeometry")};
}

QString VrenkModuleSearchEngine::getInspectorTitle() const
{
    return tr("SearchEngine properties");
}
