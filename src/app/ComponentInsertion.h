#pragma once

#include "app/MainWindowCommandGroup.h"

#include <QString>
#include <QStringList>

class ActionRegistry;
class QAction;
class QMenu;
class QWidget;

// The Insertion menu and the tool bar's component buttons: one action per kind of component,
// kept in the window's action registry, each adding its kind to the page in the canvas.
class ComponentInsertion : public MainWindowCommandGroup
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    ComponentInsertion(MainWindow &window, ActionRegistry &actionRegistry);

    // The sixteen kinds offered for insertion, in menu order.
    static QStringList insertableComponentTypes();

    // Fills the menu with one action per kind, made once and kept in the registry.
    void fillInsertionMenu(QMenu *menu, ActionRegistry &registry);
    // Gives the tool bar's component buttons the data and the enabling of the registered actions.
    void bindToolBarComponentActions();
    // Adds the kind the action carries to the page in the canvas.
    void addNewComponent(QAction *action);
    // Offers the kinds the canvas can place only while it shows a page to place them on.
    void setInsertionAllowed(bool allowed);

private:
    QAction *createComponentAction(QWidget *target, ActionRegistry &registry, const QString &typeName);
    // All the kinds in a menu at the mouse.
    void raiseMenuInsertAllComponents();

    // Updates the tool bar's component buttons from the registered actions.
    void updateToolBarComponentActions();

    ActionRegistry &actionRegistry;
    bool insertionAllowed = false;
};
