/*
 * Edits what a video component plays and how: its kind, the online code or the file, the playing
 * options, the volume and the navigation bar. The constructor fills the controls once, and
 * setModule ties them to the settings of the selected snapshot. The kind decides which page of the
 * stack is shown, both when the user changes it and when another component is bound.
 */
#include "components/video/InspectorVideo_general.h"

#include "components/common/VrenkLinkWidget.h"
#include "components/video/InspectorVideo_design.h"
#include "components/video/VrenkDataVideo.h"
#include "components/video/VrenkModuleVideo.h"
#include "inspector/WysiwygInspector.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "text/HTMLSyntaxHighlighter.h"
#include "text/PlainTextHighlighter.h"
#include "widgets/WidgetHelpers.h"
#include "ui_inspect_video_general.h"

#include <QComboBox>
#include <QGroupBox>
#include <QStackedWidget>

InspectorVideo_general::InspectorVideo_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    Ui::inspect_video_generalClass form;
    form.setupUi(this);
    // The form object ends with the constructor, so the widgets used later are kept in members.
    // The sheet owns them as their parent.
    cb_type_video = form.cb_type_video;
    stackedWidget = form.stackedWidget;
    page_video_flv = form.page_video_flv;
    page_video_online = form.page_video_online;
    tabWidget = form.tabWidget;
    edit_online_code = form.edit_online_code;
    link_widget = form.link_widget;
    option_play_at_startup = form.option_play_at_startup;
    option_loop_play = form.option_loop_play;
    cb_default_volume = form.cb_default_volume;

    installSyntaxHighlighter(QStringLiteral("html"), edit_online_code);
    link_widget->setFileFilters({QStringLiteral("*.flv")});
    // No link, a file of the project or an address.
    link_widget->setAllowedLinkTypes(9);
    // Inside the inspector the files cannot be dragged out onto the page.
    link_widget->setInspector(qobject_cast<WysiwygInspector *>(parent));
    // The items carry the percentage, which is what the field stores.
    for (int volume = 0; volume <= 100; volume += 5)
        cb_default_volume->addItem(QStringLiteral("%1%").arg(volume), volume);
    // This has to follow setupUi, since the group boxes do not exist before it.
    const QList<QGroupBox *> boxes = findChildren<QGroupBox *>();
    for (QGroupBox *box : boxes)
        setFontPixelSize(box, 11, true);
    // The order of these two items matters: the kind is bound by index, and the page switch
    // compares the index with 0 and 1.
    cb_type_video->addItem(tr("Online video"), 0);
    cb_type_video->addItem(tr("Flash video"), 1);
    // Connected once filled, so that filling it switches no page.
    connect(cb_type_video, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &InspectorVideo_general::onChangeTypeVideo);
}

InspectorVideo_general::~InspectorVideo_general() = default;

QString InspectorVideo_general::getIconName() const
{
    return QStringLiteral("inspect_video_general.png");
}

bool InspectorVideo_general::acceptsMultipleSelection() const
{
    return true;
}

int InspectorVideo_general::getPreferredHeight() const
{
    return 480;
}

void InspectorVideo_general::setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module)
{
    // The list of link types is rebuilt before the check below, so this happens even when the
    // selection turns out not to be a video.
    link_widget->buildLinkTypeList();
    auto *video = dynamic_cast<VrenkDataVideo *>(snapshot);
    if (!qobject_cast<VrenkModuleVideo *>(module) || !video)
        return;
    // A reference, so that the addresses bound below are those of the snapshot's own fields and
    // not of a local copy.
    VideoSettings &settings = video->data;
    propertiesManager->bindComboBoxIndex(cb_type_video, &settings.type);
    // The combo is set with its signals blocked: the page follows the bound component here.
    onChangeTypeVideo(settings.type);
    propertiesManager->bindPlainTextEdit(edit_online_code, &settings.online_code);
    propertiesManager->bindXmlValue(link_widget, &settings.file);
    propertiesManager->bindCheckBox(option_play_at_startup, &settings.option_autoplay);
    propertiesManager->bindCheckBox(option_loop_play, &settings.option_loop);
    propertiesManager->bindComboBoxIndex(cb_default_volume, &settings.default_volume);
    // The bar's controls are looked up by name in this sheet, so its form must use the same object
    // names as the design sheet.
    InspectorVideo_design::bindNavbar(propertiesManager, this, settings.navbar_graphic);
}

// Any other index, such as the -1 of a combo box without a selection, leaves the current page
// showing.
void InspectorVideo_general::onChangeTypeVideo(int index)
{
    if (index == 0)
        stackedWidget->setCurrentWidget(page_video_online);
    else if (index == 1)
        stackedWidget->setCurrentWidget(page_video_flv);
}
