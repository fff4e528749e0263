#include "TextSheetSite.h"

#include "inspector/GroupTextAlignmentButtonWidget.h"
#include "canvas/WysiwygModuleGeneric.h"
#include "inspector/WysiwygPropertiesManager.h"

#include <QAbstractButton>

// The alignment group on a sheet bound to several selected texts of a site page view: the
// mixed value shows no button chosen, and one click aligns every text in one undo step.

namespace {

// A sheet for several components that places the alignment group. No text sheet places the
// group yet, so this one lends it an int of each text's record that the records store and
// undo restores.
class AlignmentSheet : public WysiwygInspectorSheet
{
public:
    AlignmentSheet()
        : group(new GroupTextAlignmentButtonWidget(this))
    {
    }
    bool acceptsMultipleSelection() const override { return true; }
    void setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *) override
    {
        if (auto *text = dynamic_cast<VrenkDataText *>(snapshot))
            propertiesManager->bindIntValue(group, &text->data.text_margin);
    }
    // What the inspector does for its sheets when it shows a selection: each snapshot taken
    // afresh from the live record, then bound.
    void bindTo(WysiwygScene *canvas, const QList<WysiwygComponent *> &items)
    {
        setScene(canvas);
        clear();
        for (WysiwygComponent *item : items) {
            WysiwygModuleGeneric *module = item->getModule();
            module->getDataSnapshot()->copyDataFrom(module->getComponentData());
            bindModule(module);
            setModule(module->getDataSnapshot(), module);
        }
    }
    QList<QAbstractButton *> buttons() const { return group->findChildren<QAbstractButton *>(); }
    QStringList checked() const
    {
        static const QStringList names{QStringLiteral("left"), QStringLiteral("centre"), QStringLiteral("right")};
        QStringList found;
        const QList<QAbstractButton *> all = buttons();
        for (int i = 0; i < all.size(); ++i) {
            if (all.at(i)->isChecked())
                found << names.value(i);
        }
        return found;
    }

    GroupTextAlignmentButtonWidget *group;
};

int stored(WysiwygComponent *item)
{
    return TextSheetSite::dataOf(item)->data.text_margin;
}

} // namespace

class TestTextAlignmentGroup : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void choiceAlignsEveryText_data();
    void choiceAlignsEveryText();

private:
    TextSheetSite text;
};

void TestTextAlignmentGroup::cleanup()
{
    text.site.tearDown();
}

void TestTextAlignmentGroup::choiceAlignsEveryText_data()
{
    QTest::addColumn<int>("button"); // left, centre, right
    QTest::addColumn<int>("aligned");
    QTest::newRow("centre") << 1 << int(Qt::AlignHCenter);
    // The side that one of the texts already has.
    QTest::newRow("left") << 0 << int(Qt::AlignLeft);
    QTest::newRow("right") << 2 << int(Qt::AlignRight);
}

void TestTextAlignmentGroup::choiceAlignsEveryText()
{
    QFETCH(int, button);
    QFETCH(int, aligned);
    const QList<WysiwygComponent *> items = text.open({
        [](VrenkDataText *t) { t->data.text_margin = Qt::AlignLeft; },
        [](VrenkDataText *t) { t->data.text_margin = Qt::AlignRight; },
    });
    QCOMPARE(items.size(), 2);
    text.select(items);

    AlignmentSheet sheet;
    sheet.bindTo(text.site.scene(), {items.first()});
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    QCOMPARE(sheet.checked(), QStringList{QStringLiteral("left")});
    // Both texts: neither side is shown as theirs, and binding changes nothing.
    sheet.bindTo(text.site.scene(), items);
    QCOMPARE(sheet.checked(), QStringList());
    QCOMPARE(sheet.group->value(), -1);
    QCOMPARE(text.undoCount(), 0);
    QCOMPARE(stored(items.at(0)), int(Qt::AlignLeft));
    QCOMPARE(stored(items.at(1)), int(Qt::AlignRight));

    QAbstractButton *clicked = sheet.buttons().value(button);
    QVERIFY(clicked);
    QTest::mouseClick(clicked, Qt::LeftButton);
    QCOMPARE(sheet.checked().size(), 1);
    QVERIFY(clicked->isChecked());
    QCOMPARE(stored(items.at(0)), aligned);
    QCOMPARE(stored(items.at(1)), aligned);
    QCOMPARE(text.undoCount(), 1);

    text.undo();
    QCOMPARE(stored(items.at(0)), int(Qt::AlignLeft));
    QCOMPARE(stored(items.at(1)), int(Qt::AlignRight));
    // Shown again, the texts are mixed again.
    sheet.bindTo(text.site.scene(), items);
    QCOMPARE(sheet.checked(), QStringList());
    text.site.scene()->undoStack.redo();
    QCOMPARE(stored(items.at(0)), aligned);
    QCOMPARE(stored(items.at(1)), aligned);
}

QV_TEST_MAIN(TestTextAlignmentGroup)
#include "tst_TextAlignmentGroup.moc"
