/*
 * Drives the general sheet, where a menu's items are edited in a tree with buttons, a label field
 * and a link field, beside a combo for the orientation. Tests pick an item by its path of child
 * indexes, act on a widget, and compare the tree's shape, the stored data and the labels by
 * language. The link dialog is answered by a handler given to ModalRunner, which cleanup() takes
 * out again. The last test runs five kinds of edit and checks that one undo brings back data,
 * labels and painting.
 */
#include "MenuSheetFixture.h"
#include "support/SavedComponent.h"

#include "canvas/WysiwygModuleGeneric.h"
#include "inspector/PickerComboListIntWidget.h"
#include "inspector/VrenkLinkDialog.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedButton.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

class tst_InspectorDynMenu_general : public QObject
{
    Q_OBJECT

private slots:
    void init() { f.setUp(); }
    void cleanup()
    {
        // The handlers capture locals of a test by reference, so none may stay installed after
        // that test returns. Qt Test calls cleanup() after a failed test as well.
        ModalRunner::setDialogHandler({});
        f.site.tearDown();
    }

    void sheetEntries();
    void rootCurrentDisablesItemFields();
    void typedLabelLosesLineBreaks();
    void addWithoutCurrentAddsRoot();
    void movesAtTheEndsEmitNothing();
    void buttonsFollowSelection_data();
    void buttonsFollowSelection();
    void cancelledLinkDialog();
    void acceptedLinkDialog();
    void deleteKeyRemoves();
    void otherKindBindsNothing();
    void undoRestoresTreeAndLabels_data();
    void undoRestoresTreeAndLabels();

private:
    // Adds the menu A, B[B1,B2], C and selects it. Tests call this before f.general(), and keep
    // the result to read the stored data.
    WysiwygComponent *selectABC()
    {
        WysiwygComponent *item = f.addMenu(fillABC);
        item->setSelected(true);
        return item;
    }
    // Labels of one language in tree order, a parent before its children: A, B, B1, B2, C in
    // English and dA, dB, dB1, dB2, dC in German.
    QStringList labels(WysiwygComponent *item, const char *lang)
    {
        return labelsOf(f.data(item)->getLanguageData(QLatin1String(lang)));
    }

    // The menu as the canvas paints it.
    QImage canvas(WysiwygComponent *item)
    {
        // Source and target have the same size, so the scene is painted at scale 1. The fill is
        // needed because a new QImage holds undefined pixels, which would make two pictures of the
        // same menu differ.
        const QRectF area = item->sceneBoundingRect();
        QImage image(area.size().toSize(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        f.site.scene()->render(&painter, QRectF(QPointF(), area.size()), area);
        return image;
    }

    MenuSheetFixture f;
};

void tst_InspectorDynMenu_general::sheetEntries()
{
    WysiwygComponent *item = selectABC();
    InspectorDynMenu_general *s = f.general();
    QVERIFY(s);
    QCOMPARE(s->getIconName(), QStringLiteral("general_dynmenu.png"));
    QVERIFY(QFile::exists(QStringLiteral(QV_SOURCE_DIR "/data/datas/skins/default/images/wysiwyg/general_dynmenu.png")));
    QVERIFY(!s->acceptsMultipleSelection());
    QCOMPARE(s->getPreferredHeight(), 455);
    QCOMPARE(s->cb_main_menu_orientation->count(), 2);
    QCOMPARE(s->cb_main_menu_orientation->itemText(1), QStringLiteral("Vertical"));
    QCOMPARE(s->cb_main_menu_orientation->itemData(1).toInt(), 1);
    // Every sheet name the module lists must be known to the inspector; the failure message gives
    // the one that is not.
    for (const QString &name : item->getModule()->getInspectorNames())
        QVERIFY2(f.site.view->getInspector()->getSheet(name), qPrintable(name));
    QVERIFY(!QIcon(QStringLiteral(":/normal_mac_icones/up.png")).isNull());
    QVERIFY(!QIcon(QStringLiteral(":/normal_mac_icones/down.png")).isNull());

    // Orientation through the combo, one undo step.
    s->cb_main_menu_orientation->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), so the signal a user's choice would send is
    // emitted by hand, after the index is set.
    emit s->cb_main_menu_orientation->activated(1);
    QCOMPARE(f.data(item)->menu_graphics.menu_orientation, 1);
    f.site.scene()->undoStack.undo();
    QCOMPARE(f.data(item)->menu_graphics.menu_orientation, 0);

    s->resize(217, 467);
    QImage picture = s->grab().toImage();
    QVERIFY(picture.save(QDir::tempPath() + QStringLiteral("/dynmenu_general.png")));
}

void tst_InspectorDynMenu_general::rootCurrentDisablesItemFields()
{
    selectABC();
    InspectorDynMenu_general *s = f.general();
    // A is made current first so that the fields hold text; otherwise the empty fields checked for
    // the root would prove nothing.
    f.tree()->setCurrentItem(f.itemAt({0}));
    QVERIFY(s->editLabelMenu->isEnabled());
    QCOMPARE(s->editLabelMenu->text(), QStringLiteral("A"));
    QVERIFY(s->editLinkDescription->text().contains(QStringLiteral("Contact")));
    // The root of the tree stands for the menu as a whole. It has no label or link of its own, so
    // the fields are both disabled and emptied, leaving nothing of A behind.
    f.tree()->setCurrentItem(f.tree()->rootItem());
    QVERIFY(!s->editLabelMenu->isEnabled());
    QVERIFY(!s->editLinkDescription->isEnabled());
    QVERIFY(!s->buttonChooseLink->isEnabled());
    QCOMPARE(s->editLabelMenu->text(), QString());
    QCOMPARE(s->editLinkDescription->text(), QString());
}

void tst_InspectorDynMenu_general::typedLabelLosesLineBreaks()
{
    WysiwygComponent *item = selectABC();
    InspectorDynMenu_general *s = f.general();
    // The path {1, 0} is the first child of the second root item, B1.
    f.tree()->setCurrentItem(f.itemAt({1, 0}));
    // The old text is selected so that the typed keys replace it and are not added to it.
    s->editLabelMenu->selectAll();
    QTest::keyClicks(s->editLabelMenu, QStringLiteral("News"));
    QCOMPARE(f.itemAt({1, 0})->text(0), QStringLiteral("News"));
    s->editLabelMenu->setText(QStringLiteral("Two\nlines"));
    // The break is dropped without a blank in its place, so "Two\nlines" is stored as "Twolines".
    // Only the English record changes; the German one keeps dB1.
    QCOMPARE(labels(item, "en"), (QStringList{"A", "B", "Twolines", "B2", "C"}));
    QCOMPARE(labels(item, "de"), (QStringList{"dA", "dB", "dB1", "dB2", "dC"}));
}

void tst_InspectorDynMenu_general::addWithoutCurrentAddsRoot()
{
    WysiwygComponent *item = selectABC();
    // With no current item there is no parent to add to, so the new item becomes the last root
    // item.
    f.tree()->setCurrentItem(nullptr);
    QTest::mouseClick(f.general()->addButton, Qt::LeftButton);
    QCOMPARE(MenuSheetFixture::shape(f.tree()->rootItem()), QStringLiteral("A,B[B1,B2],C,new folder"));
    QCOMPARE(f.data(item)->menu_data.childs().size(), 4);
    QCOMPARE(labels(item, "en").last(), QStringLiteral("new folder"));
    // The German list ends in an empty string, not in dC, so the new item has an entry there too
    // but no text yet.
    QCOMPARE(labels(item, "de").last(), QString());
}

void tst_InspectorDynMenu_general::movesAtTheEndsEmitNothing()
{
    selectABC();
    InspectorDynMenu_general *s = f.general();
    QSignalSpy spy(f.tree(), &DynMenuTreeView::valueXmlChanged);
    f.tree()->setCurrentItem(f.itemAt({0}));
    // The slots are called by name because the up button is disabled for the first item and the
    // down button for the last, and a click on a disabled button does nothing. This reaches the
    // slots' own handling of the ends.
    QMetaObject::invokeMethod(s, "onItemUp");
    f.tree()->setCurrentItem(f.itemAt({2}));
    QMetaObject::invokeMethod(s, "onItemDown");
    f.tree()->setCurrentItem(f.tree()->rootItem());
    QMetaObject::invokeMethod(s, "onItemUp");
    QCOMPARE(spy.count(), 0);

    f.tree()->setCurrentItem(f.itemAt({1, 0}));
    // A move that is possible emits exactly once. B1 goes behind B2 and stays current, so a
    // further click would act on the same item.
    QTest::mouseClick(s->downButton, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(MenuSheetFixture::shape(f.tree()->rootItem()), QStringLiteral("A,B[B2,B1],C"));
    QCOMPARE(f.tree()->currentItem()->text(0), QStringLiteral("B1"));
}

void tst_InspectorDynMenu_general::buttonsFollowSelection_data()
{
    QTest::addColumn<QList<int>>("path");
    QTest::addColumn<bool>("remove");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    // Paths refer to the menu A, B[B1,B2], C, D[D1] built by the test. The empty path is the root,
    // which can be neither removed nor moved; D1 can be removed but has no neighbour to change
    // places with.
    QTest::newRow("root") << QList<int>{} << false << false << false;
    QTest::newRow("first") << QList<int>{0} << true << false << true;
    QTest::newRow("middle") << QList<int>{1} << true << true << true;
    QTest::newRow("last") << QList<int>{3} << true << true << false;
    QTest::newRow("only child") << QList<int>{3, 0} << true << false << false;
}

void tst_InspectorDynMenu_general::buttonsFollowSelection()
{
    QFETCH(QList<int>, path);
    QFETCH(bool, remove);
    QFETCH(bool, up);
    QFETCH(bool, down);
    f.addMenu([](VrenkDataDynMenu &menu) {
        fillABC(menu);
        WebCompItemMenuData d = menuItem(QStringLiteral("D"));
        d.addChild(menuItem(QStringLiteral("D1")));
        menu.menu_data.addChild(d);
    })->setSelected(true);
    InspectorDynMenu_general *s = f.general();
    // Before anything is clicked, adding is already possible and removing is not.
    QVERIFY(s->addButton->isEnabled());
    QVERIFY(!s->removeButton->isEnabled());
    QTreeWidgetItem *item = f.tree()->rootItem();
    for (int index : path)
        item = item->child(index);
    // visualItemRect() is in viewport coordinates, so the click goes to the viewport. It needs the
    // item on display, which for D1 means that D is expanded; the comparison after the click
    // confirms that it hit.
    const QRect rect = f.tree()->visualItemRect(item);
    QTest::mouseClick(f.tree()->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(f.tree()->currentItem(), item);
    QCOMPARE(s->removeButton->isEnabled(), remove);
    QCOMPARE(s->upButton->isEnabled(), up);
    QCOMPARE(s->downButton->isEnabled(), down);
    QVERIFY(s->addButton->isEnabled());
}

void tst_InspectorDynMenu_general::cancelledLinkDialog()
{
    WysiwygComponent *item = selectABC();
    int opened = 0;
    ModalRunner::setDialogHandler([&](QDialog *dialog) {
        // The comparison counts as 0 or 1, so opened grows only for a dialog of the expected type.
        opened += qobject_cast<VrenkLinkDialog *>(dialog) != nullptr;
        return int(QDialog::Rejected);
    });
    f.tree()->setCurrentItem(f.itemAt({0}));
    const QString description = f.general()->editLinkDescription->text();
    QSignalSpy spy(f.tree(), &DynMenuTreeView::valueXmlChanged);
    QTest::mouseClick(f.general()->buttonChooseLink, Qt::LeftButton);
    QCOMPARE(opened, 1);
    // The tree emits once even when the dialog is cancelled. What must stay the same is the
    // description and the stored address.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(f.general()->editLinkDescription->text(), description);
    QCOMPARE(f.data(item)->menu_data.childs().at(0).data().link().url(), QStringLiteral("Contact.wpml"));
}

void tst_InspectorDynMenu_general::acceptedLinkDialog()
{
    WysiwygComponent *item = selectABC();
    HyperLink web;
    web.setLinkType(2);
    web.setUrl(QStringLiteral("https://example.org/"));
    ModalRunner::setDialogHandler([&](QDialog *dialog) {
        // Plays the user's part: the link is passed to the dialog's slot with a direct call, so
        // the dialog has it before the handler returns Accepted.
        QMetaObject::invokeMethod(dialog, "onValueChanged", Qt::DirectConnection, Q_ARG(HyperLink, web));
        return int(QDialog::Accepted);
    });
    f.tree()->setCurrentItem(f.itemAt({2}));
    QTest::mouseClick(f.general()->buttonChooseLink, Qt::LeftButton);
    QCOMPARE(f.general()->editLinkDescription->text(), web.displayText(WebProject::currentProject(), true));
    QVERIFY(f.general()->editLinkDescription->text().contains(QStringLiteral("example.org")));
    QCOMPARE(f.data(item)->menu_data.childs().at(2).data().link().url(), QStringLiteral("https://example.org/"));
}

void tst_InspectorDynMenu_general::deleteKeyRemoves()
{
    WysiwygComponent *item = selectABC();
    InspectorDynMenu_general *s = f.general();
    QWidget *window = f.tree()->window();
    // Focus and shortcuts only work in an active window, so the test shows it and waits before
    // sending the key.
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    f.tree()->setCurrentItem(f.itemAt({2}));
    f.tree()->setFocus();
    QTest::keyClick(f.tree(), Qt::Key_Delete);
    // One press removes one item, though the tree's shortcut and its key signal both see it.
    QCOMPARE(MenuSheetFixture::shape(f.tree()->rootItem()), QStringLiteral("A,B[B1,B2]"));
    QCOMPARE(f.data(item)->menu_data.childs().size(), 2);

    f.tree()->setCurrentItem(f.itemAt({0}));
    // The same removal without a key press: A goes, and true reports that the sheet used the
    // sequence.
    QVERIFY(s->processKeySequence(QKeySequence(QKeySequence::Delete)));
    QCOMPARE(MenuSheetFixture::shape(f.tree()->rootItem()), QStringLiteral("B[B1,B2]"));
    // While the label field has the focus, Delete belongs to the text being edited, so the sheet
    // must decline it.
    s->editLabelMenu->setFocus();
    QVERIFY(!s->processKeySequence(QKeySequence(QKeySequence::Delete)));
}

void tst_InspectorDynMenu_general::otherKindBindsNothing()
{
    const std::unique_ptr<VrenkDataGeneric> image = savedComponent(
        QStringLiteral("VrenkDataImage"), QStringLiteral(R"(<geometry><size width="40" height="40"/></geometry>)"));
    WysiwygComponent *picture = f.site.scene()->insertComponent(image.get(), QStringLiteral("add"), nullptr, false);
    WysiwygComponent *menu = selectABC();
    InspectorDynMenu_general *s = f.general();
    QCOMPARE(s->treeWidget_menu->rootItem()->childCount(), 3);
    // The sheet is moved from the menu to a picture, a kind of component it does not edit. The
    // combo must then no longer write to the menu it showed before.
    s->clear();
    s->setModule(picture->getComponentData(), picture->getModule());
    // Created after setModule(), so signals sent while the sheet changes over are not counted.
    QSignalSpy spy(f.tree(), &DynMenuTreeView::valueXmlChanged);
    s->cb_main_menu_orientation->setCurrentIndex(1);
    emit s->cb_main_menu_orientation->activated(1);
    QCOMPARE(f.data(menu)->menu_graphics.menu_orientation, 0);
    QCOMPARE(spy.count(), 0);
}

void tst_InspectorDynMenu_general::undoRestoresTreeAndLabels_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("seen");
    // A sub-item: the bar itself does not change.
    QTest::newRow("add") << "add" << false;
    // "seen" tells whether the painted bar changes. Removing C, moving B and renaming B alter it,
    // while a link is not painted.
    QTest::newRow("remove") << "remove" << true;
    QTest::newRow("move") << "move" << true;
    QTest::newRow("relabel") << "relabel" << true;
    QTest::newRow("relink") << "relink" << false;
}

void tst_InspectorDynMenu_general::undoRestoresTreeAndLabels()
{
    QFETCH(QString, action);
    QFETCH(bool, seen);
    WysiwygComponent *item = selectABC();
    InspectorDynMenu_general *s = f.general();
    const QStringList en = labels(item, "en");
    const QStringList de = labels(item, "de");
    const QString dump = f.data(item)->menu_data.toString(QStringLiteral("dump"));
    const QImage before = canvas(item);
    // Installed for every row, though only "relink" opens a dialog.
    ModalRunner::setDialogHandler([&](QDialog *dialog) {
        HyperLink web;
        web.setLinkType(2);
        web.setUrl(QStringLiteral("https://example.org/"));
        QMetaObject::invokeMethod(dialog, "onValueChanged", Qt::DirectConnection, Q_ARG(HyperLink, web));
        return int(QDialog::Accepted);
    });
    const int steps = f.site.scene()->undoStack.count();
    // B is current for the actions below except "remove", which switches to C. "add" therefore
    // makes a child of B, and "move" puts B before A.
    f.tree()->setCurrentItem(f.itemAt({1}));
    if (action == QLatin1String("add"))
        QTest::mouseClick(s->addButton, Qt::LeftButton);
    else if (action == QLatin1String("remove"))
        f.tree()->setCurrentItem(f.itemAt({2})), QTest::mouseClick(s->removeButton, Qt::LeftButton);
    else if (action == QLatin1String("move"))
        QTest::mouseClick(s->upButton, Qt::LeftButton);
    else if (action == QLatin1String("relabel"))
        s->editLabelMenu->setText(QStringLiteral("Other"));
    else
        QTest::mouseClick(s->buttonChooseLink, Qt::LeftButton);
    QCOMPARE(f.site.scene()->undoStack.count(), steps + 1);
    // Either the dumped tree or the English labels may hold the change, depending on the action,
    // so one difference is enough.
    QVERIFY(f.data(item)->menu_data.toString(QStringLiteral("dump")) != dump || labels(item, "en") != en);
    QCOMPARE(canvas(item) != before, seen);

    // One undo must restore the tree, the labels of both languages and the painted picture, even
    // for "remove", which takes an item with its labels away.
    f.site.scene()->undoStack.undo();
    QCOMPARE(f.data(item)->menu_data.toString(QStringLiteral("dump")), dump);
    QCOMPARE(labels(item, "en"), en);
    QCOMPARE(labels(item, "de"), de);
    QCOMPARE(canvas(item), before);
}

QV_TEST_MAIN(tst_InspectorDynMenu_general)
#include "tst_InspectorDynMenu_general.moc"
