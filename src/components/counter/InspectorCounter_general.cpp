/*
 * Builds the counter's property sheet from its form and ties it to the selected counter's data.
 * The constructor keeps the form widgets that are needed later; setModule then shows one of the
 * two pages, chosen by the service record that the module holds, and binds that page's control to
 * the snapshot.
 */
#include "components/counter/InspectorCounter_general.h"

#include "components/counter/VrenkDataCounter.h"
#include "components/counter/VrenkModuleCounter.h"
#include "inspector/PickerComboListStringWidget.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "text/HTMLSyntaxHighlighter.h"
#include "text/PlainTextHighlighter.h"
#include "ui_inspect_counter_general.h"

#include <QStackedWidget>

InspectorCounter_general::InspectorCounter_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    // A local is enough: setupUi gives the widgets to this sheet, so the pointers taken from the
    // form outlive it.
    Ui::inspect_counter_generalClass form;
    form.setupUi(this);
    stackedWidget = form.stackedWidget;
    page_predefined_counter = form.page_predefined_counter;
    page_html_counter = form.page_html_counter;
    main_aspect_list = form.main_aspect_list;
    edit_html = form.edit_html;
    installSyntaxHighlighter(QStringLiteral("html"), edit_html);
}

InspectorCounter_general::~InspectorCounter_general() = default;

QString InspectorCounter_general::getIconName() const
{
    return QStringLiteral("inspect_counter.png");
}

bool InspectorCounter_general::acceptsMultipleSelection() const
{
    return false;
}

int InspectorCounter_general::getPreferredHeight() const
{
    return 445;
}

void InspectorCounter_general::setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module)
{
    auto *counterModule = qobject_cast<VrenkModuleCounter *>(module);
    auto *data = dynamic_cast<VrenkDataCounter *>(snapshot);
    // With a module or data of another type the sheet keeps its page and bindings.
    if (!counterModule || !data)
        return;
    const CounterPluginProperties &service = counterModule->counterProperties;
    if (service.isValid()) {
        stackedWidget->setCurrentWidget(page_predefined_counter);
        // Emptied first, or a second call would list the codes twice.
        main_aspect_list->clear();
        for (const QString &code : service.getAspectList())
            main_aspect_list->addItem(code, code);
        propertiesManager->bindComboBoxText(main_aspect_list, data->counter_data.aspectCodeField());
    } else {
        stackedWidget->setCurrentWidget(page_html_counter);
        propertiesManager->bindPlainTextEdit(edit_html, &data->html);
    }
}
