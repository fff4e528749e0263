/*
 * Fills a form with a page's background colour and image, workspace size, centring and footer
 * page, and writes each change straight into the PageBackground it was given. It has no apply or
 * cancel step, so a caller that wants one must pass a copy. The colour and image buttons edit
 * through value pointers, while size and centring go through a PageSize that is read, changed and
 * set back whole.
 */
#include "properties/WebPageStandardBgPropsWidget.h"

#include "ui_WebPageStandardBgPropsWidget.h"

#include "inspector/ImagePreview.h"
#include "model/ProjectGeneralSettings.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "properties/GenericWebPagePickerControl.h"
#include "references/ImageTransformation.h"
#include "values/PageBackground.h"
#include "widgets/ModalRunner.h"
#include "widgets/WidgetHelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLineEdit>

namespace {

// Upper limits for width and height alike; fillSizeCombo() chooses between them.
constexpr int kFlashBound = 2880;
constexpr int kHtmlOnlyBound = 30000;

} // namespace

// The background must not be null and must outlive the sheet, because the sheet and two of its
// buttons keep pointers into it.
WebPageStandardBgPropsWidget::WebPageStandardBgPropsWidget(QWidget *parent, PageBackground *background)
    : QWidget(parent)
{
    ui = std::make_unique<Ui::WebPageStandardBgPropsWidgetClass>();
    ui->setupUi(this);
    setFontPixelSize(ui->boxBgImage, 11, true);
    setFontPixelSize(ui->boxFooter, 11, true);
    setFontPixelSize(ui->but_ChooseFooterPage, 11);
    setFontPixelSize(ui->but_RemoveFooterPage, 11);
    setFontPixelSize(ui->decriptionFooter, 11);

    project = WebProject::currentProject();
    this->background = background;

    ui->but_color_bg->setHasAlphaChoice(false);
    ui->but_color_bg->setValuePtr(&background->color());
    ui->but_img_bg->setValuePtr(&background->image());
    // Written at once, so merely opening the sheet turns fixed attachment off.
    background->setFixedAttachment(false);

    // Filled before being connected, so building the sheet stores no size.
    const QSize size = background->workspace().size();
    fillSizeCombo(ui->cb_width, 100, size.width());
    connect(ui->cb_width, &QComboBox::currentIndexChanged, this, &WebPageStandardBgPropsWidget::onWorkspaceWidthChange);
    // Typing changes the text but not the index, so both signals are needed; picking an entry may
    // store the same width twice.
    connect(ui->cb_width, &QComboBox::editTextChanged, this, &WebPageStandardBgPropsWidget::onEditWidthChanged);
    fillSizeCombo(ui->cb_height, 100, size.height());
    connect(ui->cb_height, &QComboBox::currentIndexChanged, this,
            &WebPageStandardBgPropsWidget::onWorkspaceHeightChange);
    connect(ui->cb_height, &QComboBox::editTextChanged, this, &WebPageStandardBgPropsWidget::onEditHeightChanged);

    connect(ui->checkbox_centered, &QCheckBox::toggled, this, &WebPageStandardBgPropsWidget::checkboxCenteredChange);
    // The box is already connected, so a tick here calls the slot, which only writes back the
    // value just read.
    ui->checkbox_centered->setChecked(background->workspace().isCentered());

    connect(ui->but_ChooseFooterPage, &QPushButton::clicked, this, &WebPageStandardBgPropsWidget::chooseFooterPage);
    connect(ui->but_RemoveFooterPage, &QPushButton::clicked, this, &WebPageStandardBgPropsWidget::removeFooterPage);

    preview = new ImagePreview(this);
    preview->setObjectName(QString());
    connect(preview, &ImagePreview::clicked, this, &WebPageStandardBgPropsWidget::chooseFooterPage);
    preview->setPreferredSize(QSize(111, 91));
    // The form's placeholder makes way for the clickable preview; its pointer is cleared so that
    // nothing reaches the deleted widget.
    delete ui->preview_footerPage;
    ui->preview_footerPage = nullptr;
    auto *grid = qobject_cast<QGridLayout *>(ui->boxFooter->layout());
    if (grid)
        grid->addWidget(preview, 1, 1, Qt::AlignTop | Qt::AlignHCenter);

    refreshFooterPreview();
}

WebPageStandardBgPropsWidget::~WebPageStandardBgPropsWidget() = default;

// Offers steps of 100 with the current size sorted in. For minimum 100, current 1024 and bound
// 2880 the list runs 100 to 1000, 1024, 1100 to 2800, 2880.
void WebPageStandardBgPropsWidget::fillSizeCombo(QComboBox *combo, int minimum, int current)
{
    int bound = kFlashBound;
    if (project) {
        const ProjectGeneralSettings &settings = project->generalSettings();
        if (settings.hasMobileVersion() && !settings.hasWebRenderingFlash())
            bound = kHtmlOnlyBound;
    }
    // A stored size above the limit raises the limit; otherwise clampedValue() would cut 5000 down
    // to 2880 at the next edit.
    if (current > bound)
        bound = current;

    // Must come first: a combo box has no line edit to take the validator until it is editable.
    combo->setEditable(true);
    combo->setValidator(new QIntValidator(minimum, bound, combo));
    // The default completer would add digits to a number being typed, and each change of text is
    // stored.
    combo->setCompleter(nullptr);

    auto add = [combo](int value) { combo->addItem(QString::number(value), value); };
    if (current < minimum)
        add(current);
    for (int step = minimum; step < bound; step += 100) {
        add(step);
        if (step < current && current < step + 100)
            add(current);
    }
    // A current size of 2880 was already added after 2800, so the bound is not listed twice.
    if (bound != current)
        add(bound);
    // Comes last because the first entry added became the current one and put its own number in
    // the field.
    combo->setEditText(QString::number(current));
}

// Reads the text, not the entry's data, so typed and picked sizes are treated alike. With limits
// 100 and 2880, an empty text counts as 0 and gives 100, "1024" gives 1024 and "9999" gives 2880.
int WebPageStandardBgPropsWidget::clampedValue(QComboBox *combo)
{
    bool ok = false;
    int value = combo->currentText().toInt(&ok, 10);
    if (!ok)
        value = 0;
    if (const auto *validator = qobject_cast<const QIntValidator *>(combo->validator()))
        value = qBound(validator->bottom(), value, validator->top());
    return value;
}

// Takes the height from the stored workspace and not from the other combo, so only the width
// changes and centring is kept.
void WebPageStandardBgPropsWidget::applyWorkspaceWidth()
{
    PageSize workspace = background->workspace();
    workspace.setSize(QSize(clampedValue(ui->cb_width), workspace.size().height()));
    background->setWorkspace(workspace);
}

void WebPageStandardBgPropsWidget::applyWorkspaceHeight()
{
    PageSize workspace = background->workspace();
    workspace.setSize(QSize(workspace.size().width(), clampedValue(ui->cb_height)));
    background->setWorkspace(workspace);
}

void WebPageStandardBgPropsWidget::checkboxCenteredChange(bool on)
{
    PageSize workspace = background->workspace();
    workspace.setCentered(on);
    background->setWorkspace(workspace);
}

void WebPageStandardBgPropsWidget::onWorkspaceWidthChange(int)
{
    applyWorkspaceWidth();
}

void WebPageStandardBgPropsWidget::onEditWidthChanged(const QString &)
{
    applyWorkspaceWidth();
}

void WebPageStandardBgPropsWidget::onWorkspaceHeightChange(int)
{
    applyWorkspaceHeight();
}

void WebPageStandardBgPropsWidget::onEditHeightChanged(const QString &)
{
    applyWorkspaceHeight();
}

void WebPageStandardBgPropsWidget::chooseFooterPage()
{
    auto *dialog = new GenericWebPagePickerControl(this, 2, background->pageFooter());
    // Cancelling leaves the footer as it was. The key is read before the dialog is deleted below.
    if (ModalRunner::exec(dialog) == QDialog::Accepted) {
        background->setPageFooter(dialog->selectedPageKey());
        refreshFooterPreview();
    }
    delete dialog;
}

void WebPageStandardBgPropsWidget::removeFooterPage()
{
    background->setPageFooter(QString());
    refreshFooterPreview();
}

// Clears the picture first, so a footer whose page is not found shows an empty preview.
void WebPageStandardBgPropsWidget::refreshFooterPreview()
{
    const QString footer = background->pageFooter();
    if (preview) {
        preview->clear();
        if (!footer.isEmpty() && project) {
            if (WebPageData *page = project->getPage(footer))
                preview->setImage(page->getSnapshotPath(), ImageTransformation());
        }
    }
    // Follows the stored key and not the page, so a footer naming a page that no longer exists can
    // still be removed.
    ui->but_RemoveFooterPage->setEnabled(!footer.isEmpty());
}

ImagePreview *WebPageStandardBgPropsWidget::footerPreview() const
{
    return preview;
}
