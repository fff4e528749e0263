#pragma once

#include "values/HyperLink.h"

#include <QList>

class QAbstractButton;
class QListWidget;
class QWidget;

// The files a payment script includes, listed beside its editor: at most five links, added and
// edited through the link dialog (no link or a project file), each item holding its link.
class MarketScriptLinks
{
public:
    MarketScriptLinks(QListWidget *list, QAbstractButton *add, QAbstractButton *remove, QAbstractButton *edit);

    void fill(const QList<HyperLink> &links);
    QList<HyperLink> links() const;

    // Add follows the count; remove and edit follow the selection.
    void selectionChanged();
    void add(QWidget *parent);
    void editSelected(QWidget *parent);
    void removeSelected();

private:
    void updateAddButton();

    QListWidget *list;
    QAbstractButton *addButton;
    QAbstractButton *removeButton;
    QAbstractButton *editButton;
};
