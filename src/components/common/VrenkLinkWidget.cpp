/*
 * Lets the user edit a single link: its type, its target and where it opens. setValue loads a link
 * into currentLink and updateInterface fills the controls from it. The slots work the other way:
 * they change currentLink and pass it to commitLink, which emits it as XML and as a HyperLink
 * unless its type still lacks an address. linkByType keeps the last committed link of a type for
 * when the user returns to it. The type list is filled by setValue, not by the constructor.
 */
#include "components/common/VrenkLinkWidget.h"

#include "components/common/ComponentKindRegistry.h"
#include "inspector/WysiwygInspector.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "publishing/CustomSettings.h"
#include "resources/ResourcesManagerDialog.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"
#include "widgets/WidgetHelpers.h"

#include "ui_VrenkLinkWidget.h"

#include <QApplication>
#include <QMetaObject>
#include <QTimer>

namespace {

// Option bits that share the mask with the link type bits: 0x34 asks for a required link (0x10)
// with opening choices (0x20) to an internal page (0x04).
constexpr int kRequired = 0x10;
constexpr int kDestination = 0x20;

// The stacked page of each link type; types without a page are absent.
int stackIndexForType(int type)
{
    // Types and stacked pages are numbered separately: a web link is type 2 but sits on page 4. On
    // -1 showPageForType leaves the current page showing.
    switch (type) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 4;
    case 3: return 6;
    case 4: return 3;
    case 5: return 5;
    case 6: return 0;
    default: return -1;
    }
}

void setNormalFont(QWidget *widget)
{
    setFontPixelSize(widget, 11, false);
    QFont font = widget->font();
    font.setWeight(QFont::Normal);
    widget->setFont(font);
}

} // namespace

VrenkLinkWidget::VrenkLinkWidget(QWidget *parent, int allowedTypes, WysiwygInspector *hostInspector)
    : QWidget(parent)
    , ui(new Ui::vrenk_link_widgetClass)
    , inspector(hostInspector)
{
    ui->setupUi(this);
    // Zero marks the type list as unbuilt, so the first setValue with a non-zero mask builds it.
    builtLinkTypes = 0;
    allowedLinkTypes = allowedTypes;
    setFontPixelSize(ui->gb_link_destination, 11, true);

    // QComboBox::activated fires only on a user's choice, so updateInterface can move these boxes
    // without a callback. QLineEdit::textChanged also fires on setText, so loading a link can run
    // the two edit slots.
    connect(ui->cb_type_link, qOverload<int>(&QComboBox::activated), this,
            qOverload<int>(&VrenkLinkWidget::onTypeLinkChanged));
    connect(ui->edit_internet_url, &QLineEdit::textChanged, this, &VrenkLinkWidget::onInternetUrlChanged);
    connect(ui->edit_email, &QLineEdit::textChanged, this, &VrenkLinkWidget::onEmailChanged);
    connect(ui->cb_language, &ComboBoxLanguages::langChanged, this, &VrenkLinkWidget::onTargetLanguageChange);
    connect(ui->cb_link_target, qOverload<int>(&QComboBox::activated), this, &VrenkLinkWidget::onLinkTargetChanged);
    connect(ui->cb_link_target_location, qOverload<int>(&QComboBox::activated), this,
            &VrenkLinkWidget::onLinkTargetLocationChanged);
    connect(ui->LangContext, &ComboBoxLanguages::langChanged, this, &VrenkLinkWidget::onLangPageContextChange);
    connect(ui->page_view, &VirtualTreeView::sig_current_changed, this, &VrenkLinkWidget::onPageViewChanged);
    connect(ui->files_view, &VirtualTreeView::sig_current_changed, this, &VrenkLinkWidget::onFilesViewChanged);
    connect(ui->page_view, &VirtualTreeView::sig_keyDoubleClic, this, &VrenkLinkWidget::sig_keyDoubleClic);
    connect(ui->files_view, &VirtualTreeView::sig_keyDoubleClic, this, &VrenkLinkWidget::sig_keyDoubleClic);

    ui->page_view->setReadOnly(true);
    ui->page_view->setRootIsDecorated(false);
    ui->page_view->setHeaderHidden(true);
    ui->files_view->setRootIsDecorated(false);
    ui->files_view->setRemovalAllowed(false);

    auto *addButton = new StylizedButton(ui->gb_button_internal_file);
    addButton->setObjectName(QStringLiteral("add_button"));
    setEmbossedIcon(addButton, QPixmap(QStringLiteral(":/normal_mac_icones/add.png")));
    ui->gb_button_internal_file->setAlignment(Qt::AlignLeft);
    ui->gb_button_internal_file->addButton(addButton);
    connect(addButton, &QAbstractButton::clicked, this, &VrenkLinkWidget::onAddResourceFiles);

    setInspector(hostInspector);
    setSpecialCharNoticeVisible(false);

    setNormalFont(ui->edit_internet_url);
    setNormalFont(ui->edit_email);
}

VrenkLinkWidget::~VrenkLinkWidget()
{
    // The Ui object is not a QObject child, so Qt's parent ownership does not delete it.
    delete ui;
}

void VrenkLinkWidget::setInspector(WysiwygInspector *hostInspector)
{
    inspector = hostInspector;
    // Dragging a file out of the tree inside an inspector would drop it on the page.
    ui->files_view->setDragEnabled(!inspector);
}

void VrenkLinkWidget::setSpecialCharNoticeVisible(bool visible)
{
    ui->label_link_to_market_card_about_special_char->setVisible(visible);
}

void VrenkLinkWidget::buildLinkTypeList()
{
    builtLinkTypes = allowedLinkTypes;

    // The main window is asked by name so that this widget depends on no application header.
    bool pageSaved = false;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (!window->inherits("MainWindow"))
            continue;
        bool answer = false;
        // The call must be direct, since a queued one cannot return the answer. A main window
        // without an invokable isPageSaved counts as unsaved.
        if (QMetaObject::invokeMethod(window, "isPageSaved", Qt::DirectConnection, Q_RETURN_ARG(bool, answer)))
            pageSaved = answer;
        else
            pageSaved = false;
    }
    ui->files_view->setPageSaved(pageSaved);

    WebProject *project = WebProject::currentProject();
    if (!project)
        return;

    setSpecialCharNoticeVisible(false);
    // Each entry carries its type as item data because positions depend on the mask: with 0x0c
    // position 0 is "No link" and 1 the page link, with 0x1c position 0 is the page link.
    // updateInterface and onTypeLinkChanged therefore go through the data.
    ui->cb_type_link->clear();
    if (allowedLinkTypes & kRequired)
        ui->lInformations->hide();
    else
        ui->cb_type_link->addItem(tr("No link"), 0);
    if (allowedLinkTypes & 0x04)
        ui->cb_type_link->addItem(tr("Internal page link"), 1);
    if (allowedLinkTypes & 0x01)
        ui->cb_type_link->addItem(tr("Internal file link"), 4);
    if (allowedLinkTypes & 0x08)
        ui->cb_type_link->addItem(tr("WWW link"), 2);
    if (allowedLinkTypes & 0x02)
        ui->cb_type_link->addItem(tr("email link"), 5);
    const MultilanguageSettings &languages = project->multilanguage();
    if ((allowedLinkTypes & 0x40) && languages.isMultilanguage())
        ui->cb_type_link->addItem(tr("Switch language link"), 3);
    if (allowedLinkTypes & 0x80)
        ui->cb_type_link->addItem(tr("Link to the shopping cart"), 6);

    for (int t = 0; t < kRememberedTypes; ++t) {
        linkByType[t] = HyperLink();
        linkByType[t].setLinkType(t);
    }
    // Opening 1 is a new window and 0 the current one, matching the data in fillTargetList. Web
    // and file links thus start with a new window, the others set here with the current one.
    linkByType[1].setOpening(0);
    linkByType[2].setOpening(1);
    linkByType[4].setOpening(1);
    linkByType[3].setOpening(0);
    linkByType[5].setOpening(0);

    ui->cb_language->refreshVisibility();
    ui->cb_language->fillLanguages(false);
    const QStringList codes = languages.languages();
    // A language link is committed as soon as its type is chosen, so it needs a target before the
    // user touches the language box.
    if (!codes.isEmpty())
        linkByType[3].setTargetLanguage(codes.first());
    ui->LangContext->fillLanguages(true);
    ui->LangContext->refreshVisibility();

    ui->page_view->refreshAllItems();
    ui->files_view->refreshAllItems();
}

void VrenkLinkWidget::setValue(const HyperLink &link)
{
    // Has to come first: building clears the type box in which updateInterface then selects, and
    // resets linkByType.
    if (allowedLinkTypes != builtLinkTypes)
        buildLinkTypeList();
    showPageForType(link.type());
    currentLink = link;
    updateInterface();
    // A required link has no "No link" entry to fall back on, so the first entry is chosen as if
    // by the user. The timer delays this until control returns to the event loop, after setValue
    // has ended.
    if (!link.isDefined() && (allowedLinkTypes & kRequired))
        QTimer::singleShot(0, this, qOverload<>(&VrenkLinkWidget::onTypeLinkChanged));
}

void VrenkLinkWidget::setXmlValue(const QString &data)
{
    if (data.isEmpty())
        return;
    HyperLink link;
    // The name "dump" must match the one commitLink passes to toString. After a failed read a
    // fresh link is used, so that no half-read fields are shown; empty data above keeps the
    // present link instead.
    if (!link.fromString(data, QStringLiteral("dump")))
        link = HyperLink();
    setValue(link);
}

void VrenkLinkWidget::updateInterface()
{
    fillTargetList();
    const int typeIndex = ui->cb_type_link->findData(currentLink.type());
    if (typeIndex >= 0)
        ui->cb_type_link->setCurrentIndex(typeIndex);

    // Hides everything optional first, so that nothing from the previous type stays on view; the
    // switch brings back what the current type needs.
    ui->gb_link_destination->hide();
    ui->cb_link_target->hide();
    ui->cb_link_target_location->hide();
    ui->page_view->setCurrentKey(QString(), false);
    ui->files_view->setCurrentKey(QString(), false);

    const bool destination = allowedLinkTypes & kDestination;
    bool selectTarget = false;
    bool selectAnchor = false;
    auto showTarget = [&]() {
        if (!destination)
            return;
        ui->gb_link_destination->show();
        ui->cb_link_target->show();
        selectTarget = true;
    };
    switch (currentLink.type()) {
    case 1:
        showTarget();
        if (destination) {
            ui->cb_link_target_location->show();
            selectAnchor = true;
        }
        fillAnchorList(currentLink.url());
        ui->page_view->setCurrentKey(currentLink.url(), false);
        updateSelectedLinkLabel();
        break;
    case 2:
        showTarget();
        // A changed text runs onInternetUrlChanged at once, so loading a web link can itself emit
        // the value signals. The email case works the same way.
        ui->edit_internet_url->setText(currentLink.url());
        ui->edit_internet_url->setFocus(Qt::OtherFocusReason);
        break;
    case 3:
        showTarget();
        ui->cb_language->setCurrentLanguage(currentLink.targetLanguageFor(nullptr));
        break;
    case 4:
        showTarget();
        ui->files_view->setCurrentKey(currentLink.url(), false);
        break;
    case 5:
        ui->edit_email->setText(currentLink.url());
        ui->edit_email->setFocus(Qt::OtherFocusReason);
        break;
    default:
        break;
    }

    if (selectTarget) {
        int index = -1;
        // A frame is stored with opening 1, so its name is tried first. If the page has no such
        // frame, the search for 1 finds "New window" at position 0. Only the box moves;
        // currentLink keeps the frame name.
        if (currentLink.opening() == 1)
            index = ui->cb_link_target->findData(currentLink.frameTarget());
        if (index < 0)
            index = ui->cb_link_target->findData(currentLink.opening());
        if (index >= 0)
            ui->cb_link_target->setCurrentIndex(index);
    }
    if (selectAnchor) {
        const int index = ui->cb_link_target_location->findData(currentLink.anchor());
        if (index >= 0)
            ui->cb_link_target_location->setCurrentIndex(index);
    }
}

void VrenkLinkWidget::onTypeLinkChanged()
{
    // This is position 0 in the type box, not type 0: for a required link it is the first allowed
    // type.
    onTypeLinkChanged(0);
}

void VrenkLinkWidget::onTypeLinkChanged(int n)
{
    // Nothing to take from an empty list.
    if (n < 0 || n >= ui->cb_type_link->count())
        return;
    const int t = ui->cb_type_link->itemData(n).toInt();
    ui->lInformations->setVisible(t == 0);
    // Takes up the link last committed for this type, so going from web to email and back restores
    // the web address.
    currentLink = t >= 0 && t < kRememberedTypes ? linkByType[t] : HyperLink();
    showPageForType(t);
    bool publish = false;
    switch (t) {
    case 0:
        publish = true;
        currentLink.setUrl(QString());
        currentLink.setLinkType(0);
        break;
    // The remembered page or file is dropped and nothing is sent yet; the tree slots commit once
    // the user picks an entry. The remembered opening and anchor stay.
    case 1:
    case 4:
        currentLink.setUrl(QString());
        currentLink.setLinkType(t);
        break;
    case 3:
    case 6:
        publish = true;
        break;
    case 2:
        publish = true;
        // The sample gives the user something to edit; commitLink would refuse an empty address.
        if (currentLink.url().isEmpty()) {
            const CustomSettings *settings = CustomSettings::instance();
            currentLink.setUrl(isFileAddressMode() ? settings->getSampleFileUrl() : settings->getSampleSiteUrl());
        }
        break;
    case 5:
        publish = true;
        if (currentLink.url().isEmpty())
            currentLink.setUrl(CustomSettings::instance()->getSampleEmailAddress());
        break;
    default:
        break;
    }
    updateInterface();
    if (publish)
        commitLink();
}

void VrenkLinkWidget::commitLink()
{
    const int type = currentLink.type();
    // These types are incomplete without an address, so listeners keep the last value, for
    // instance while the web field is empty. Types 0, 3 and 6 pass without one.
    if ((type == 1 || type == 2 || type == 4 || type == 5) && currentLink.url().isEmpty())
        return;
    // Only the kinds the memory has room for are remembered.
    if (type >= 0 && type < kRememberedTypes)
        linkByType[type] = currentLink;
    const QString data = currentLink.toString(QStringLiteral("dump"), true);
    emit valueXmlChanged(data);
    emit valueChanged(currentLink);
}

void VrenkLinkWidget::onInternetUrlChanged(const QString &url)
{
    currentLink.setUrl(url);
    commitLink();
}

void VrenkLinkWidget::onEmailChanged(const QString &url)
{
    currentLink.setUrl(url);
    commitLink();
}

void VrenkLinkWidget::onTargetLanguageChange(const QString &code)
{
    currentLink.setTargetLanguage(code);
    commitLink();
}

void VrenkLinkWidget::onLangPageContextChange(const QString &code)
{
    currentLink.setTargetLanguage(code);
    updateSelectedLinkLabel();
    // Without a chosen page the language only waits in currentLink and goes out with a later
    // commit.
    if (!currentLink.url().isEmpty())
        commitLink();
}

void VrenkLinkWidget::onLinkTargetChanged(int n)
{
    const QVariant data = ui->cb_link_target->itemData(n);
    const QString s = data.toString();
    // The window entries hold 1 or 0, the frame entries a name. "New window" gives opening 1 and
    // no frame; a frame called news gives opening 1 with frame news. Missing data reads as 0, the
    // current window.
    if (s == QLatin1String("0") || s == QLatin1String("1") || s.isEmpty()) {
        currentLink.setOpening(data.toInt());
        currentLink.setFrameTarget(QString());
    } else {
        currentLink.setFrameTarget(s);
        currentLink.setOpening(1);
    }
    commitLink();
}

void VrenkLinkWidget::onLinkTargetLocationChanged(int n)
{
    currentLink.setAnchor(ui->cb_link_target_location->itemData(n).toString());
    commitLink();
}

void VrenkLinkWidget::onPageViewChanged(VirtualTreeViewItem *item)
{
    // Without the type check, a change in the tree could put a page key into, say, a web link.
    // Folders and an empty selection are no targets either.
    if (currentLink.type() != 1 || !item || item->isFolder())
        return;
    fillAnchorList(item->key());
    currentLink.setUrl(item->key());
    updateSelectedLinkLabel();
    commitLink();
}

void VrenkLinkWidget::onFilesViewChanged(VirtualTreeViewItem *item)
{
    if (currentLink.type() != 4 || !item || item->isFolder())
        return;
    currentLink.setUrl(item->key());
    commitLink();
}

void VrenkLinkWidget::onAddResourceFiles()
{
    QWidget *dialogParent = inspector ? inspector->parentWidget() : nullptr;
    const QString key = ResourcesManagerDialog::chooseFile(dialogParent, QString(), QString(), fileFilters);
    if (inspector)
        inspector->refreshVisibleSheets();
    // The tree must list the new file before setValue below can select it.
    ui->files_view->refreshAllItems();
    // A chosen file turns the link into a file link whatever its type was. With an empty key the
    // link stays as it is and is merely shown and committed again.
    if (!key.isEmpty()) {
        currentLink.setUrl(key);
        currentLink.setLinkType(4);
    }
    setValue(currentLink);
    commitLink();
}

void VrenkLinkWidget::fillTargetList()
{
    ui->cb_link_target->clear();
    ui->cb_link_target->addItem(tr("New window"), 1);
    ui->cb_link_target->addItem(tr("Current window"), 0);
    WebProject *project = WebProject::currentProject();
    if (!project)
        return;
    WebPageData *page = project->getPage(project->currentPageName());
    if (!page)
        return;
    const QStringList frames =
        ComponentKindRegistry::instance().linkTargets(ComponentKindRegistry::LinkTarget::Window, page->components());
    // The # is for display only; the bare name in the item data is what goes into the link.
    for (const QString &name : frames)
        ui->cb_link_target->addItem(QStringLiteral("#%1").arg(name), name);
}

void VrenkLinkWidget::fillAnchorList(const QString &pageKey)
{
    ui->cb_link_target_location->clear();
    ui->cb_link_target_location->addItem(QStringLiteral("..."), QString());
    ui->cb_link_target_location->addItem(tr("Top"), QStringLiteral("top"));
    WebProject *project = WebProject::currentProject();
    if (!project)
        return;
    // An empty key offers just the fixed places. A page with the anchor news gives "...", "Top",
    // "#news" and "Bottom".
    if (WebPageData *page = pageKey.isEmpty() ? nullptr : project->getPage(pageKey)) {
        const QStringList anchors = ComponentKindRegistry::instance().linkTargets(
            ComponentKindRegistry::LinkTarget::Place, page->components());
        for (const QString &name : anchors)
            ui->cb_link_target_location->addItem(QStringLiteral("#%1").arg(name), name);
    }
    ui->cb_link_target_location->addItem(tr("Bottom"), QStringLiteral("bottom"));
}

void VrenkLinkWidget::updateSelectedLinkLabel()
{
    // The tooltip is cleared as well, or it would still name the previous target.
    if (currentLink.url().isEmpty()) {
        ui->label_selected_link->setText(QStringLiteral("*") + tr("None link") + QStringLiteral("*"));
        ui->label_selected_link->setToolTip(QString());
        return;
    }
    WebProject *project = WebProject::currentProject();
    ui->label_selected_link->setText(currentLink.displayText(project, true));
    ui->label_selected_link->setToolTip(currentLink.displayText(project, false));
}

void VrenkLinkWidget::showPageForType(int type)
{
    const int index = stackIndexForType(type);
    if (index >= 0)
        ui->stackedWidget->setCurrentIndex(index);
}
