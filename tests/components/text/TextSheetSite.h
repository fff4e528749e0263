#pragma once

// A text component on a shown site page view, selected so that the inspector binds its
// sheets, with helpers that act on sheet widgets as a person does.

#include "canvas/SiteViewFixture.h"

#include "canvas/WysiwygComponent.h"
#include "components/text/VrenkDataText.h"
#include "inspector/WysiwygInspector.h"
#include "inspector/WysiwygInspectorSheet.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QtTest>

#include <functional>

class TextSheetSite
{
public:
    // Stores the components on the home page (set up by each function), opens it and selects the first.
    QList<WysiwygComponent *> open(const QList<std::function<void(VrenkDataText *)>> &setUps)
    {
        site.setUp();
        int x = 100;
        for (const auto &setUp : setUps) {
            auto *text = site.store<VrenkDataText>(QStringLiteral("Home.wpml"), QRect(x, 100, 150, 80));
            if (setUp)
                setUp(text);
            x += 200;
        }
        site.view->reloadPage();
        site.window->show();
        if (!QTest::qWaitForWindowExposed(site.window.get()))
            return {};
        QList<WysiwygComponent *> items = site.components(true);
        std::sort(items.begin(), items.end(), [](WysiwygComponent *a, WysiwygComponent *b) {
            return a->getComponentData()->geometry.pos.x() < b->getComponentData()->geometry.pos.x();
        });
        if (!items.isEmpty())
            select({items.first()});
        return items;
    }
    WysiwygComponent *openOne(const std::function<void(VrenkDataText *)> &setUp = {})
    {
        const QList<WysiwygComponent *> items = open({setUp});
        return items.size() == 1 ? items.first() : nullptr;
    }

    void select(const QList<WysiwygComponent *> &items)
    {
        site.scene()->clearSelection();
        for (WysiwygComponent *item : items)
            item->setSelected(true);
    }

    WysiwygInspector *inspector() const { return site.view->getInspector(); }
    template <class Sheet>
    Sheet *sheet(const char *name) const
    {
        return qobject_cast<Sheet *>(inspector()->getSheet(QString::fromLatin1(name)));
    }
    // Shows the sheet as a click on its button does.
    void showSheet(WysiwygInspectorSheet *sheet) { inspector()->buttonSheetClicked(sheet); }

    static VrenkDataText *dataOf(WysiwygComponent *item) { return static_cast<VrenkDataText *>(item->getComponentData()); }
    int undoCount() const { return site.scene()->undoStack.count(); }
    void undo() { site.scene()->undoStack.undo(); }

    // Opens the combo box's list and clicks the item with that text.
    static bool pick(QComboBox *combo, const QString &text)
    {
        const int row = combo->findText(text);
        if (row < 0)
            return false;
        combo->showPopup();
        QAbstractItemView *list = combo->view();
        if (!QTest::qWaitForWindowExposed(list->window()))
            return false;
        const QModelIndex index = list->model()->index(row, combo->modelColumn(), list->rootIndex());
        list->scrollTo(index);
        const QPoint at = list->visualRect(index).center();
        QTest::mouseMove(list->viewport(), at);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        return !list->window()->isVisible() || QTest::qWaitFor([&] { return !list->window()->isVisible(); });
    }

    SiteViewFixture site;
};
