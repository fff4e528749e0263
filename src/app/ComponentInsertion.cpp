/*
 * Builds one action per component type and keeps it in the registry, from where the menus show it
 * and the tool bar buttons copy it. The type name is the thread through everything: registry key,
 * icon name, the action's data, and finally what the canvas is asked to add. An action is enabled
 * only while insertion is allowed and its type yields a canvas module. The tool bar can be bound
 * only after a menu has been filled, because buttons without a registered action are skipped.
 */
#include "app/ComponentInsertion.h"

#include "app/MainWindow.h"
#include "canvas/ComponentDataBase.h"
#include "canvas/WysiwygModuleGeneric.h"
#include "canvas/WysiwygTessalineView.h"
#include "records/XmlMapping.h"
#include "widgets/ModalRunner.h"

#include "ui_MainWindowClass.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QToolBar>

#include <memory>

namespace {

const QString kComponentsGroup = QStringLiteral("components_class_v3");
// Remembers on the action whether a module could be made, so that enabling can change later
// without building one again.
const char *const kPlaceableProperty = "placeable";

} // namespace

ComponentInsertion::ComponentInsertion(MainWindow &window, ActionRegistry &actionRegistry)
    : MainWindowCommandGroup(window)
    , actionRegistry(actionRegistry)
{
}

QStringList ComponentInsertion::insertableComponentTypes()
{
    // The order matters: fillInsertionMenu places its separators by index in this list.
    return {QStringLiteral("VrenkDataImage"),        QStringLiteral("VrenkDataText"),
            QStringLiteral("VrenkDataColorZone"),    QStringLiteral("VrenkDataButton"),
            QStringLiteral("VrenkDataPhotoAlbum"),   QStringLiteral("VrenkDataDynMenu"),
            QStringLiteral("VrenkDataSearchEngine"), QStringLiteral("VrenkDataMarketPlace"),
            QStringLiteral("VrenkDataForm"),         QStringLiteral("VrenkDataSound"),
            QStringLiteral("VrenkDataVideo"),        QStringLiteral("VrenkDataFlash"),
            QStringLiteral("VrenkDataAnchor"),       QStringLiteral("VrenkDataFrame"),
            QStringLiteral("VrenkDataHtml"),         QStringLiteral("VrenkDataCounter")};
}

QAction *ComponentInsertion::createComponentAction(QWidget *target, ActionRegistry &registry, const QString &typeName)
{
    // An action already registered keeps its icon, data and connection, as a second connection
    // would handle each click twice; its text and enabling are refreshed on every call.
    QAction *action = registry.getAction(typeName);
    if (!action) {
        action = new QAction(&window);
        action->setIcon(QIcon(QStringLiteral(":/icones_components/") + typeName + QStringLiteral(".png")));
        action->setData(QVariant(typeName));
        QObject::connect(action, &QAction::triggered, &window, &MainWindow::addNewComponent);
        registry.registerAction(typeName, action, kComponentsGroup);
    }

    QString text;
    // Record and module are made only to learn the module's class name, and both are freed on
    // return, the module first.
    std::unique_ptr<XmlMapping> instance(XmlMapping::createInstance(typeName));
    auto *data = dynamic_cast<ComponentDataBase *>(instance.get());
    std::unique_ptr<WysiwygModuleGeneric> module(data ? data->createModule() : nullptr);
    if (module) {
        // Each module class is its own translation context for the same source text. Getting that
        // source text back means no translation was found.
        const QByteArray context = module->metaObject()->className();
        text = QCoreApplication::translate(context.constData(), "Component Name");
    }
    if (text.isEmpty() || text == QLatin1String("Component Name"))
        text = QStringLiteral("*") + typeName + QStringLiteral(" *(untranslated)");
    // A kind that the canvas cannot place yet keeps its place in the menus, disabled: its
    // records may already exist, but inserting one would put nothing on the page.
    action->setProperty(kPlaceableProperty, module != nullptr);
    action->setEnabled(insertionAllowed && module != nullptr);
    action->setText(text);
    action->setToolTip(tr("Add %1").arg(text));
    if (target)
        target->addAction(action);
    return action;
}

void ComponentInsertion::fillInsertionMenu(QMenu *menu, ActionRegistry &registry)
{
    if (!menu)
        return;
    // The component actions survive this because the window is their parent; only what the menu
    // itself owns, such as separators, is deleted.
    menu->clear();
    const QStringList types = insertableComponentTypes();
    for (int i = 0; i < types.size(); ++i) {
        createComponentAction(menu, registry, types.at(i));
        if (i == 5 || i == 8 || i == 11)
            menu->addSeparator();
    }
}

void ComponentInsertion::bindToolBarComponentActions()
{
    const QList<QAction *> toolBarActions = form()->mainToolBar->actions();
    for (QAction *action : toolBarActions) {
        // Drops the first six characters of the object name: "actionVrenkDataText" looks up
        // "VrenkDataText".
        QAction *registered = actionRegistry.getAction(action->objectName().mid(6));
        if (!registered)
            continue;
        action->setData(registered->data());
        action->setToolTip(registered->toolTip());
        QObject::connect(action, &QAction::triggered, &window, &MainWindow::addNewComponent);
    }
    // Must follow the registered actions' own enabling, which it copies.
    updateToolBarComponentActions();
    QObject::connect(form()->actionAddComponent, &QAction::triggered, &window,
                     [this] { raiseMenuInsertAllComponents(); });
}

void ComponentInsertion::updateToolBarComponentActions()
{
    const QList<QAction *> toolBarActions = form()->mainToolBar->actions();
    for (QAction *action : toolBarActions) {
        if (QAction *registered = actionRegistry.getAction(action->objectName().mid(6)))
            action->setEnabled(registered->isEnabled());
    }
    form()->actionAddComponent->setEnabled(insertionAllowed);
}

void ComponentInsertion::setInsertionAllowed(bool allowed)
{
    // Stored first, since actions created later and the tool bar update both read it.
    insertionAllowed = allowed;
    for (QAction *action : actionRegistry.getActionsOfGroup(kComponentsGroup))
        action->setEnabled(allowed && action->property(kPlaceableProperty).toBool());
    updateToolBarComponentActions();
}

void ComponentInsertion::addNewComponent(QAction *action)
{
    if (!action)
        return;
    const QString type = action->data().toString();
    if (type.isEmpty() || !view() || !insertionAllowed)
        return;
    view()->addNewComponent(type, action->toolTip());
    view()->setFocus(Qt::OtherFocusReason);
}

void ComponentInsertion::raiseMenuInsertAllComponents()
{
    auto *menu = new QMenu(&window);
    fillInsertionMenu(menu, actionRegistry);
    ModalRunner::exec(menu, QCursor::pos());
    // The actions outlive this menu, being owned by the window.
    menu->deleteLater();
}
