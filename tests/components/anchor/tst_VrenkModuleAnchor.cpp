/*
 * Puts anchors on a page through the same view a user works in, then checks the stored record, the
 * canvas item and the text the module paints. Anchors come from the insertion entry or are written
 * straight into the model, which takes a page reload to show. Names change either through a
 * property change on the scene or through the field of the sheet, which follows the selection.
 * Each test starts from a fresh site, since init and cleanup run around each test function and
 * data row.
 */
#include "support/ComponentFixture.h"
#include "support/PaintedText.h"

#include "canvas/WysiwygComponent.h"
#include "components/anchor/InspectorAnchor_general.h"
#include "components/anchor/VrenkDataAnchor.h"
#include "components/anchor/VrenkModuleAnchor.h"
#include "inspector/WysiwygInspector.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QtTest>

// Anchors in the site page view: size, caption, the master page's unnamed anchors, and the sheet.
class TestVrenkModuleAnchor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void insertedAnchor();
    void caption();
    void unnamedMasterAnchorIsNotDrawn();
    void nameField_data();
    void nameField();
    void twoAnchorsInOneStep();

private:
    WysiwygComponent *insertAnchor();
    static QStringList captions(WysiwygComponent *item);
    // Finds the sheet by its registered name. The cast gives null if the sheet found has another
    // class, so a caller's first use would fail at once.
    InspectorAnchor_general *sheet() const
    {
        return qobject_cast<InspectorAnchor_general *>(
            site.view->getInspector()->getSheet(QStringLiteral("InspectorAnchor_general")));
    }

    ComponentView<VrenkDataAnchor> site;
};

void TestVrenkModuleAnchor::init()
{
    site.setUp();
}

void TestVrenkModuleAnchor::cleanup()
{
    site.tearDown();
}


WysiwygComponent *TestVrenkModuleAnchor::insertAnchor()
{
    return site.insert(QStringLiteral("Add anchor"));
}

// Paints just the module onto a device that records strings instead of pixels. The painter is
// ended before the strings are read and before the device goes out of scope. An empty list
// therefore means that no text was drawn.
QStringList TestVrenkModuleAnchor::captions(WysiwygComponent *item)
{
    PaintedText painted;
    QPainter painter(&painted);
    item->getModule()->paint(&painter);
    painter.end();
    return painted.texts;
}

void TestVrenkModuleAnchor::insertedAnchor()
{
    WysiwygComponent *item = insertAnchor();
    QVERIFY(item);
    // Size lives twice, in the stored record and on the canvas item, and both must start at 140 x
    // 35.
    QCOMPARE(site.data(item)->geometry.size, QSize(140, 35));
    QCOMPARE(item->geometry.size, QSize(140, 35));
    // The new anchor may be narrowed by 40 pixels, from 140 to 100, but its height already equals
    // the minimum.
    QCOMPARE(QSize(item->minimumWidth, item->minimumHeight), QSize(100, 35));
    QVERIFY(item->zValue() < 10000);

    // A stored anchor keeps its size, even below the minimum of the handles.
    auto *stored = site.store<VrenkDataAnchor>(QStringLiteral("Home.wpml"), QRect(30, 40, 60, 20));
    // The record went into the model behind the view's back, so the reload is what gives it a
    // canvas item. That item is then found by unid, the one value that ties it to the record.
    site.view->reloadPage();
    WysiwygComponent *loaded = nullptr;
    for (WysiwygComponent *candidate : site.components(true)) {
        if (site.data(candidate) && site.data(candidate)->unid == stored->unid)
            loaded = candidate;
    }
    QVERIFY(loaded);
    QCOMPARE(site.data(loaded)->geometry.size, QSize(60, 20));
}

void TestVrenkModuleAnchor::caption()
{
    WysiwygComponent *item = insertAnchor();
    QCOMPARE(captions(item), QStringList{item->getModule()->getComponentName()});
    // A property change takes whole records, not single fields. The current record is dumped, read
    // into a scratch copy, renamed there and dumped again, so the other properties keep their
    // values.
    VrenkDataAnchor named;
    named.fromString(site.data(item)->toString(QStringLiteral("dump"), true), QStringLiteral("dump"));
    named.anchor_name = QStringLiteral("abc");
    site.scene()->registerPropertyChange({item}, {named.toString(QStringLiteral("dump"), true)});
    // A named anchor paints its name behind a hash sign, where an unnamed one painted the
    // component name.
    QCOMPARE(captions(item), QStringList{"#abc"});
}

void TestVrenkModuleAnchor::unnamedMasterAnchorIsNotDrawn()
{
    auto *unnamed = site.store<VrenkDataAnchor>(QStringLiteral("Model.wtml"), QRect(0, 0, 140, 35));
    auto *named = site.store<VrenkDataAnchor>(QStringLiteral("Model.wtml"), QRect(0, 100, 140, 35));
    // The name is set before the reload, so the item built there already finds it.
    named->anchor_name = QStringLiteral("top2");
    site.view->reloadPage();
    WysiwygComponent *hidden = nullptr;
    WysiwygComponent *shown = nullptr;
    for (WysiwygComponent *item : site.components(false)) {
        if (site.data(item) && site.data(item)->unid == unnamed->unid)
            hidden = item;
        else if (site.data(item) && site.data(item)->unid == named->unid)
            shown = item;
    }
    // Both items must exist: the unnamed anchor still has an item on the canvas, and just its
    // painting stays empty.
    QVERIFY(hidden && shown);
    QVERIFY(captions(hidden).isEmpty());
    QCOMPARE(captions(shown), QStringList{"#top2"});
}

void TestVrenkModuleAnchor::nameField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // In the next row, "a.b#céd" loses the dot, the hash and the accented letter, which leaves
    // "abcd". A refused character is dropped alone and the typing goes on.
    QTest::newRow("blank refused") << "two words" << "twowords";
    QTest::newRow("dot, hash, accent refused") << "a.b#c\u00e9d" << "abcd";
    QTest::newRow("case, digits, - and _ kept") << "Top-1_Bottom" << "Top-1_Bottom";
    // Seventeen letters go in, a to q, and the first fifteen stay, a to o.
    QTest::newRow("stops at 15") << "abcdefghijklmnopq" << "abcdefghijklmno";
}

void TestVrenkModuleAnchor::nameField()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    WysiwygComponent *item = insertAnchor();
    // Selecting the item is what shows the sheet and ties its field to this anchor, so it comes
    // before any typing.
    item->setSelected(true);
    InspectorAnchor_general *anchorSheet = sheet();
    QVERIFY(anchorSheet->shown);
    QCOMPARE(anchorSheet->getIconName(), QStringLiteral("inspect_anchor.png"));
    QCOMPARE(anchorSheet->getPreferredHeight(), 380);
    // Typed one character at a time, accented letters included.
    for (const QChar c : typed)
        QTest::sendKeyEvent(QTest::Click, anchorSheet->edit_anchor_name, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QCOMPARE(anchorSheet->edit_anchor_name->text(), kept);
    // The record follows each keystroke; no Return key or loss of focus is needed.
    QCOMPARE(site.data(item)->anchor_name, kept);
    // A longer pasted name is cut too.
    anchorSheet->edit_anchor_name->clear();
    QVERIFY(site.data(item)->anchor_name.isEmpty());
    // An anchor without a name counts as having no content.
    QVERIFY(!site.data(item)->hasContent());
    // paste() reads the clipboard, so the text is put there first. Of the 26 letters, 15 are kept
    // rather than the whole paste being refused.
    QGuiApplication::clipboard()->setText(QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    anchorSheet->edit_anchor_name->paste();
    QCOMPARE(site.data(item)->anchor_name, QStringLiteral("abcdefghijklmno"));
}

void TestVrenkModuleAnchor::twoAnchorsInOneStep()
{
    WysiwygComponent *first = insertAnchor();
    WysiwygComponent *second = insertAnchor();
    VrenkDataAnchor named;
    named.fromString(site.data(first)->toString(QStringLiteral("dump"), true), QStringLiteral("dump"));
    named.anchor_name = QStringLiteral("same");
    site.scene()->registerPropertyChange({first}, {named.toString(QStringLiteral("dump"), true)});
    // The scratch record is read again from the second anchor; otherwise the first one's position
    // and unid would be written over it.
    named.fromString(site.data(second)->toString(QStringLiteral("dump"), true), QStringLiteral("dump"));
    named.anchor_name = QStringLiteral("other");
    site.scene()->registerPropertyChange({second}, {named.toString(QStringLiteral("dump"), true)});

    // Starts from an empty selection, so that exactly these two anchors are edited together.
    site.scene()->clearSelection();
    first->setSelected(true);
    second->setSelected(true);
    InspectorAnchor_general *anchorSheet = sheet();
    QVERIFY(anchorSheet->shown);
    // "same" and "other" differ, so the field has no common name to show and stays empty.
    QVERIFY(anchorSheet->edit_anchor_name->text().isEmpty());
    // Counted after the two renames above, which add steps of their own. The four keystrokes of
    // "Both" on two anchors must then add a single step.
    const int steps = site.scene()->undoStack.count();
    QTest::keyClicks(anchorSheet->edit_anchor_name, QStringLiteral("Both"));
    QCOMPARE(site.data(first)->anchor_name, QStringLiteral("Both"));
    QCOMPARE(site.data(second)->anchor_name, QStringLiteral("Both"));
    QCOMPARE(site.scene()->undoStack.count(), steps + 1);
    site.scene()->undoStack.undo();
    // One undo gives each anchor its own former name back, not a shared one.
    QCOMPARE(site.data(first)->anchor_name, QStringLiteral("same"));
    QCOMPARE(site.data(second)->anchor_name, QStringLiteral("other"));

    // With equal names the field shows the common one.
    site.scene()->clearSelection();
    named.fromString(site.data(second)->toString(QStringLiteral("dump"), true), QStringLiteral("dump"));
    named.anchor_name = QStringLiteral("same");
    // The rename happens while nothing is selected, so the field has to pick up the common name
    // when the selection is made.
    site.scene()->registerPropertyChange({second}, {named.toString(QStringLiteral("dump"), true)});
    first->setSelected(true);
    second->setSelected(true);
    QCOMPARE(anchorSheet->edit_anchor_name->text(), QStringLiteral("same"));
}

QV_TEST_MAIN(TestVrenkModuleAnchor)
#include "tst_VrenkModuleAnchor.moc"
