/*
 * Drives the tree widget that edits a dynamic menu's items, inside the property sheet that the
 * fixture sets up. Each test adds a menu component and selects it, which fills the tree, then
 * works on the tree through its own methods or through key and drag events sent to it. The outcome
 * is read back as a compact shape string, as the order numbers of the items, from the emitted XML
 * value, or from the component's data. Labels are kept per language in records apart from the item
 * tree, matched to the items by depth-first position, so several tests check both.
 */
#include "MenuSheetFixture.h"

#include "widgets/ModalRunner.h"
#include "widgets/StylizedMessageBox.h"

#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>

// Passes false to the base class lookup, so that a language without a record gives null. The tests
// use the one-argument getLanguageData() without a null check, so it could not show that a record
// is absent. The cast is unchecked and relies on the class name passed along with it.
static VrenkLanguageDataDynMenu *existingRecord(VrenkDataDynMenu *menu, const QString &lang)
{
    return static_cast<VrenkLanguageDataDynMenu *>(
        menu->ComponentDataBase::getLanguageData(lang, false, QStringLiteral("VrenkLanguageDataDynMenu")));
}

class tst_DynMenuTreeView : public QObject
{
    Q_OBJECT

private slots:
    void init() { f.setUp(); }
    void cleanup()
    {
        // The handler set by the remove test captures that test's locals by reference, so it must
        // be gone before another test opens a dialog. Qt Test runs cleanup() after a failed test
        // too.
        ModalRunner::setDialogHandler({});
        f.site.tearDown();
    }

    void missingLabelsShowEmptyAndAreFilled();
    void emitCreatesMissingLanguageRecord();
    void valuesThatChangeNothing();
    void addFolderUnderRoot();
    void removeAsksOnlyForItemsWithChildren_data();
    void removeAsksOnlyForItemsWithChildren();
    void removeMiddleRenumbers();
    void canDrop_data();
    void canDrop();
    void dropOntoRootMakesFirst_data();
    void dropOntoRootMakesFirst();
    void returnAndEnterKeys();
    void wholeLabelShown();

private:
    // Gives the tree the shape A,B[B1,B2],C with labels in "en" and, prefixed with d, in "de". The
    // component is returned for tests that read its data afterwards.
    WysiwygComponent *selectABC()
    {
        WysiwygComponent *item = f.addMenu(fillABC);
        item->setSelected(true);
        return item;
    }
    // Starts a drag of the given item as the view would: selects it, then enters the viewport.
    void enterDrag(QTreeWidgetItem *dragged)
    {
        // The drag events built here carry no item, so the tree can learn what is being dragged
        // only from its current item.
        f.tree()->setCurrentItem(dragged);
        QMimeData mime;
        QDragEnterEvent enter(QPoint(1, 1), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.tree()->viewport(), &enter);
    }

    MenuSheetFixture f;
};

void tst_DynMenuTreeView::missingLabelsShowEmptyAndAreFilled()
{
    WysiwygComponent *item = f.addMenu([](VrenkDataDynMenu &menu) {
        for (const QString &label : {"one", "two", "three"})
            menu.menu_data.addChild(menuItem(label));
        // Three items but two labels: the third item has no entry in the record.
        VrenkLanguageDataDynMenu *en = menu.getLanguageData(QStringLiteral("en"));
        en->appendLabel(MenuItemLabelData(QStringLiteral("one")));
        en->appendLabel(MenuItemLabelData(QStringLiteral("two")));
    });
    item->setSelected(true);
    QCOMPARE(f.tree()->rootItem()->text(0), QStringLiteral("Menu"));
    // The trailing comma is the third item, present with an empty text.
    QCOMPARE(MenuSheetFixture::shape(f.tree()->rootItem()), QStringLiteral("one,two,"));

    f.tree()->emitValue();
    const VrenkLanguageDataDynMenu *en = f.data(item)->getLanguageData(QStringLiteral("en"));
    // Emitting writes one label per item, so the record grows from two entries to three.
    QCOMPARE(labelsOf(en), (QStringList{"one", "two", ""}));
    QVERIFY(!en->labels().at(2).isHidden());
}

void tst_DynMenuTreeView::emitCreatesMissingLanguageRecord()
{
    selectABC();
    auto *menu = dynamic_cast<VrenkDataDynMenu *>(f.general()->boundData);
    QVERIFY(menu);
    // A language added to the site after the value was loaded.
    f.tree()->setData(menu, QStringLiteral("en"), {"en", "de", "fr"});
    QVERIFY(!existingRecord(menu, QStringLiteral("fr")));
    QSignalSpy spy(f.tree(), &DynMenuTreeView::valueXmlChanged);
    f.tree()->emitValue();
    QCOMPARE(spy.count(), 1);
    const VrenkLanguageDataDynMenu *fr = existingRecord(menu, QStringLiteral("fr"));
    QVERIFY(fr);
    // Five empty labels, one for each of A, B, B1, B2 and C: sub-items count as well as roots.
    QCOMPARE(labelsOf(fr), QStringList(5, QString()));
    QCOMPARE(labelsOf(menu->getLanguageData(QStringLiteral("de"))), (QStringList{"dA", "dB", "dB1", "dB2", "dC"}));
    // Shape and links only: no label travels in the value.
    const QString text = spy.first().first().toString();
    QVERIFY(text.startsWith(QStringLiteral("<?xml")));
    QVERIFY(text.contains(QStringLiteral("<dump>")));
    QVERIFY(text.contains(QStringLiteral("Contact.wpml")));
    QVERIFY(!text.contains(QStringLiteral("B1")));
    MenuItemTree tree;
    // Reading the value back proves that the nesting survives: three roots, the second with two
    // children.
    QVERIFY(tree.fromString(text, QStringLiteral("dump")));
    QCOMPARE(tree.childs().size(), 3);
    QCOMPARE(tree.childs().at(1).childs().size(), 2);
}

void tst_DynMenuTreeView::valuesThatChangeNothing()
{
    selectABC();
    const QString before = MenuSheetFixture::shape(f.tree()->rootItem());
    QSignalSpy spy(f.tree(), &DynMenuTreeView::valueXmlChanged);
    f.tree()->setXmlValue(QString());
    QCOMPARE(MenuSheetFixture::shape(f.tree()->rootItem()), before);
    // Well-formed XML with another root element does not keep the items: it leaves the bare ROOT
    // item, still without emitting a value.
    f.tree()->setXmlValue(QStringLiteral("<other><childs/></other>"));
    QCOMPARE(f.tree()->rootItem()->text(0), QStringLiteral("Menu"));
    QCOMPARE(f.tree()->rootItem()->childCount(), 0);
    QCOMPARE(f.tree()->topLevelItemCount(), 1);
    QCOMPARE(spy.count(), 0);
}

void tst_DynMenuTreeView::addFolderUnderRoot()
{
    selectABC();
    f.tree()->setCurrentItem(f.tree()->rootItem());
    // The return value is the item that received the folder, not the new folder, and the selection
    // stays on it.
    QCOMPARE(f.tree()->addFolder(), f.tree()->rootItem());
    QCOMPARE(MenuSheetFixture::shape(f.tree()->rootItem()), QStringLiteral("A,B[B1,B2],C,new folder"));
    DynMenuTreeViewItem *added = f.itemAt({3});
    QCOMPARE(added->order(), 3);
    // The name goes into the language being edited only; the other one gets an empty label.
    QCOMPARE(added->labelData(QStringLiteral("en")).label(), QStringLiteral("new folder"));
    QCOMPARE(added->labelData(QStringLiteral("de")).label(), QString());
    QCOMPARE(f.tree()->currentItem(), f.tree()->rootItem());

    f.tree()->setCurrentItem(nullptr);
    QCOMPARE(f.tree()->addFolder(), nullptr);
}

void tst_DynMenuTreeView::removeAsksOnlyForItemsWithChildren_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("asked");
    QTest::addColumn<QString>("after");
    // A leaf is removed without a dialog, so the Cancel in this row is never used.
    QTest::newRow("leaf") << 0 << int(QDialogButtonBox::Cancel) << 0 << "B[B1,B2],C";
    QTest::newRow("children, cancel") << 1 << int(QDialogButtonBox::Cancel) << 1 << "A,B[B1,B2],C";
    QTest::newRow("children, yes") << 1 << int(QDialogButtonBox::Yes) << 1 << "A,C";
}

void tst_DynMenuTreeView::removeAsksOnlyForItemsWithChildren()
{
    QFETCH(int, index);
    QFETCH(int, answer);
    QFETCH(int, asked);
    QFETCH(QString, after);
    selectABC();
    int calls = 0;
    ModalRunner::setDialogHandler([&](QDialog *dialog) {
        ++calls;
        auto *box = qobject_cast<StylizedMessageBox *>(dialog);
        if (!box)
            return -1;
        // QCOMPARE returns without a value when it fails, which a lambda returning int does not
        // allow. Inside its own lambda a failure leaves only that one, and the button below is
        // still clicked, so the dialog does not stay open.
        [&] { QCOMPARE(box->mainText(), QStringLiteral("Do you want to remove no empty element")); }();
        box->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::StandardButton(answer))->click();
        return answer;
    });
    f.tree()->setCurrentItem(f.itemAt({index}));
    // Only the cancelled row keeps the full shape, so it is the only one where false is expected.
    QCOMPARE(f.tree()->removeCurrentItem(), after != QStringLiteral("A,B[B1,B2],C"));
    QCOMPARE(calls, asked);
    QCOMPARE(MenuSheetFixture::shape(f.tree()->rootItem()), after);

    f.tree()->setCurrentItem(f.tree()->rootItem());
    QVERIFY(!f.tree()->removeCurrentItem());
}

void tst_DynMenuTreeView::removeMiddleRenumbers()
{
    f.addMenu([](VrenkDataDynMenu &menu) {
        for (const QString &label : {"one", "two", "three"})
            menu.menu_data.addChild(menuItem(label));
        menu.menu_data.collectLabels(menu.getLanguageData(QStringLiteral("en")));
    })->setSelected(true);
    // Kept as a pointer to check that the selection moves to this very item, the sibling before
    // the removed one.
    DynMenuTreeViewItem *first = f.itemAt({0});
    f.tree()->setCurrentItem(f.itemAt({1}));
    QVERIFY(f.tree()->removeCurrentItem());
    QCOMPARE(f.tree()->currentItem(), first);
    QCOMPARE(MenuSheetFixture::shape(f.tree()->rootItem()), QStringLiteral("one,three"));
    QCOMPARE(f.itemAt({0})->order(), 0);
    // "three" had order 2 and moves up to 1, closing the gap.
    QCOMPARE(f.itemAt({1})->order(), 1);
}

void tst_DynMenuTreeView::canDrop_data()
{
    // Paths are child indexes starting at ROOT: {1, 0} is B1 and an empty path is ROOT itself.
    QTest::addColumn<QList<int>>("dragged");
    QTest::addColumn<QList<int>>("target");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("onto itself") << QList<int>{1} << QList<int>{1} << false;
    QTest::newRow("onto a descendant") << QList<int>{1} << QList<int>{1, 0} << false;
    // Refused because B2 is already a child of B. ROOT is the exception below: a root item may be
    // dropped on it, since that moves the item to first place.
    QTest::newRow("onto its parent") << QList<int>{1, 1} << QList<int>{1} << false;
    QTest::newRow("onto a sibling") << QList<int>{1, 1} << QList<int>{1, 0} << true;
    QTest::newRow("onto another root") << QList<int>{0} << QList<int>{2} << true;
    QTest::newRow("sub-item onto ROOT") << QList<int>{1, 0} << QList<int>{} << true;
    QTest::newRow("root item onto ROOT") << QList<int>{2} << QList<int>{} << true;
    QTest::newRow("ROOT dragged") << QList<int>{-1} << QList<int>{0} << false;
}

static QTreeWidgetItem *byPath(const MenuSheetFixture &f, const QList<int> &path)
{
    // -1 is no child index, so it can mark ROOT as the dragged item. Other paths must exist in the
    // tree, as a missing child would be dereferenced on the next step.
    if (path == QList<int>{-1})
        return f.tree()->rootItem();
    QTreeWidgetItem *item = f.tree()->rootItem();
    for (int index : path)
        item = item->child(index);
    return item;
}

void tst_DynMenuTreeView::canDrop()
{
    QFETCH(QList<int>, dragged);
    QFETCH(QList<int>, target);
    QFETCH(bool, allowed);
    selectABC();
    // No drag has entered yet, so even ROOT refuses.
    QVERIFY(!f.tree()->canDrop(f.tree()->rootItem()));
    enterDrag(byPath(f, dragged));
    QCOMPARE(f.tree()->canDrop(byPath(f, target)), allowed);
    QVERIFY(!f.tree()->canDrop(nullptr));

    // The move event is accepted exactly where a drop would be.
    const QRect rect = f.tree()->visualItemRect(byPath(f, target));
    QMimeData mime;
    QDragMoveEvent move(rect.center(), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.tree()->viewport(), &move);
    QCOMPARE(move.isAccepted(), allowed);
}

void tst_DynMenuTreeView::dropOntoRootMakesFirst_data()
{
    QTest::addColumn<QList<int>>("dragged");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("roots");
    // B2 leaves B and becomes a fourth root; in the next row C only changes place, so there are
    // still three.
    QTest::newRow("sub-item") << QList<int>{1, 1} << "B2,A,B[B1],C" << 4;
    QTest::newRow("root item") << QList<int>{2} << "C,A,B[B1,B2]" << 3;
}

void tst_DynMenuTreeView::dropOntoRootMakesFirst()
{
    QFETCH(QList<int>, dragged);
    QFETCH(QString, after);
    QFETCH(int, roots);
    WysiwygComponent *item = selectABC();
    QTreeWidgetItem *moved = byPath(f, dragged);
    // Copied before the drop; afterwards the item is looked up by position instead of through the
    // old pointer.
    const QString label = moved->text(0);
    enterDrag(moved);
    QSignalSpy spy(f.tree(), &DynMenuTreeView::valueXmlChanged);
    // The rectangle is in viewport coordinates, which is why the drop is sent to the viewport and
    // not to the tree.
    const QRect rect = f.tree()->visualItemRect(f.tree()->rootItem());
    QMimeData mime;
    mime.setText(QStringLiteral("ignored"));
    QDropEvent drop(QPointF(rect.center()), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.tree()->viewport(), &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(MenuSheetFixture::shape(f.tree()->rootItem()), after);
    QCOMPARE(f.itemAt({0})->text(0), label);
    QCOMPARE(f.itemAt({0})->order(), 0);
    QCOMPARE(f.itemAt({1})->order(), 1);
    // The value went through the properties manager: the data follows, labels of every language with their items.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(labelsOf(f.data(item)->getLanguageData(QStringLiteral("en"))).first(), label);
    // Dropping B2 must put "dB2" first in "de", although the tree was showing "en".
    QCOMPARE(labelsOf(f.data(item)->getLanguageData(QStringLiteral("de"))).first(), QLatin1Char('d') + label);
    QCOMPARE(f.data(item)->menu_data.childs().size(), roots);
}

void tst_DynMenuTreeView::returnAndEnterKeys()
{
    selectABC();
    QSignalSpy returns(f.tree(), &DynMenuTreeView::sig_keyReturn);
    QSignalSpy deletes(f.tree(), &DynMenuTreeView::sig_keyDelete);
    f.tree()->setCurrentItem(f.itemAt({0}));
    QTest::keyClick(f.tree(), Qt::Key_Return);
    QCOMPARE(returns.count(), 1);
    // The keypad key has its own code, Qt::Key_Enter, and must not emit the signal: the count
    // stays at 1 from the Return before it.
    QTest::keyClick(f.tree(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(returns.count(), 1);
    QCOMPARE(deletes.count(), 0);
}

void tst_DynMenuTreeView::wholeLabelShown()
{
    f.addMenu([](VrenkDataDynMenu &menu) {
        menu.menu_data.addChild(menuItem(QStringLiteral("Products")));
        MenuItemLabelData label(QStringLiteral("Products"));
        // The label carries a limit of 4, yet the tree must show all eight letters, as the text is
        // edited here and not laid out in a bar.
        label.setMaxVisible(4);
        menu.getLanguageData(QStringLiteral("en"))->appendLabel(label);
    })->setSelected(true);
    QCOMPARE(f.itemAt({0})->text(0), QStringLiteral("Products"));
}

QV_TEST_MAIN(tst_DynMenuTreeView)
#include "tst_DynMenuTreeView.moc"
