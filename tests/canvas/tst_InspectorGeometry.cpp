/*
 * Checks the button on the geometry sheet that gives an image component the size of its picture
 * file. Each test works on a temporary copy of the site, inserts components, selects them and then
 * reads or clicks the button. The selection has to come before the click, since it determines what
 * the sheet works on. Results are read from the component's record and from the undo stack.
 */
#include "canvas/SiteViewFixture.h"
#include "support/SavedComponent.h"

#include "inspector/InspectorGeometry.h"
#include "inspector/WysiwygInspector.h"

#include <QFile>
#include <QImage>
#include <QPushButton>

class tst_InspectorGeometry : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sizeButtonShownForOneImage();
    void originalSize_data();
    void originalSize();
    void noSizeToApply_data();
    void noSizeToApply();

private:
    WysiwygComponent *addImage(const QString &ref, const QPoint &pos = QPoint(10, 10));
    // Gives null if the inspector has no such sheet. The first test checks for that; the others
    // use the result directly.
    InspectorGeometry *sheet() const
    {
        return qobject_cast<InspectorGeometry *>(site.view->getInspector()->getSheet(QStringLiteral("InspectorGeometry")));
    }

    SiteViewFixture site;
};

void tst_InspectorGeometry::init()
{
    site.setUp();
}

void tst_InspectorGeometry::cleanup()
{
    site.tearDown();
}

// Builds the record from XML as a saved page would hold it, with the reference nested in roll_over
// and img. The record is freed on return, so the tests read the data through the returned item.
// The size of 50 x 50 is what they compare with later.
WysiwygComponent *tst_InspectorGeometry::addImage(const QString &ref, const QPoint &pos)
{
    const std::unique_ptr<VrenkDataGeneric> data =
        savedComponent(QStringLiteral("VrenkDataImage"), savedGeometry(pos, QSize(50, 50)) + QStringLiteral("<roll_over><img>")
                                                             + savedValue(QStringLiteral("ref"), ref)
                                                             + QStringLiteral("</img></roll_over>"));
    return site.scene()->insertComponent(data.get(), QStringLiteral("add"), nullptr, false);
}

void tst_InspectorGeometry::sizeButtonShownForOneImage()
{
    QVERIFY(sheet());
    QCOMPARE(sheet()->getPreferredHeight(), 430);
    const std::unique_ptr<VrenkDataGeneric> text = savedComponent(
        QStringLiteral("VrenkDataText"), QStringLiteral(R"(<geometry><size width="50" height="50"/></geometry>)"));
    WysiwygComponent *textItem = site.scene()->insertComponent(text.get(), QStringLiteral("add"), nullptr, false);
    QVERIFY(textItem);
    textItem->setSelected(true);
    // The fixture never shows its window, so isVisible() would be false in any case; isHidden()
    // tells whether the button itself was hidden.
    QVERIFY(sheet()->bt_original_redim->isHidden());

    site.scene()->clearSelection();
    WysiwygComponent *first = addImage(QStringLiteral("photo.png"));
    WysiwygComponent *second = addImage(QStringLiteral("photo.png"), QPoint(100, 10));
    first->setSelected(true);
    QVERIFY(!sheet()->bt_original_redim->isHidden());
    QVERIFY(sheet()->bt_original_redim->isEnabled());
    // With two images selected the button stays in place but is disabled, as there is no single
    // picture size to apply.
    second->setSelected(true);
    QVERIFY(!sheet()->bt_original_redim->isHidden());
    QVERIFY(!sheet()->bt_original_redim->isEnabled());
}

void tst_InspectorGeometry::originalSize_data()
{
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<QSize>("size");
    // Both sides are limited to 2880 with the proportions kept: 4000 x 3000 is scaled by 0.72 to
    // 2880 x 2160.
    QTest::newRow("large") << QSize(4000, 3000) << QSize(2880, 2160);
    QTest::newRow("at the limit") << QSize(2880, 100) << QSize(2880, 100);
    // The height sets the scale here: 1000 x 2880 / 2881 = 999.65, cut down to 999. The row after
    // it shows that small pictures are not enlarged.
    QTest::newRow("one above in height") << QSize(1000, 2881) << QSize(999, 2880);
    QTest::newRow("small") << QSize(64, 32) << QSize(64, 32);
}

void tst_InspectorGeometry::originalSize()
{
    QFETCH(QSize, imageSize);
    QFETCH(QSize, size);
    // One bit per pixel keeps even the 4000 x 3000 picture at about 1.5 MB in memory.
    QImage image(imageSize, QImage::Format_Mono);
    image.fill(0);
    QVERIFY(image.save(site.project->projectContext().imagesPath() + QStringLiteral("big.png"), "PNG"));
    WysiwygComponent *item = addImage(QStringLiteral("big.png"), QPoint(20, 30));
    item->setSelected(true);
    // Drops the command of the insertion, so that the count of 1 below belongs to the click alone.
    site.scene()->undoStack.clear();

    sheet()->bt_original_redim->click();
    const ComponentGeometry &geometry = item->getComponentData()->geometry;
    QCOMPARE(geometry.size, size);
    QCOMPARE(geometry.pos, QPoint(20, 30));
    QCOMPARE(site.scene()->undoStack.count(), 1);
    site.scene()->undoStack.undo();
    QCOMPARE(item->getComponentData()->geometry.size, QSize(50, 50));
}

void tst_InspectorGeometry::noSizeToApply_data()
{
    QTest::addColumn<QString>("ref");
    QTest::addColumn<QByteArray>("content");
    // No file is written for empty content, so the first two rows differ only in whether the
    // reference names something.
    QTest::newRow("empty reference") << QString() << QByteArray();
    QTest::newRow("missing file") << QStringLiteral("gone.png") << QByteArray();
    QTest::newRow("not an image") << QStringLiteral("words.png") << QByteArray("just words");
}

void tst_InspectorGeometry::noSizeToApply()
{
    QFETCH(QString, ref);
    QFETCH(QByteArray, content);
    if (!content.isEmpty()) {
        // The file is closed at the end of this block, so its text is on disk before the click
        // makes the sheet look at it.
        QFile file(site.project->projectContext().imagesPath() + ref);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    WysiwygComponent *item = addImage(ref);
    item->setSelected(true);
    site.scene()->undoStack.clear();
    sheet()->bt_original_redim->click();
    QCOMPARE(item->getComponentData()->geometry.size, QSize(50, 50));
    // A click without a usable picture must not even record a command that changes nothing.
    QCOMPARE(site.scene()->undoStack.count(), 0);
}

QV_TEST_MAIN(tst_InspectorGeometry)
#include "tst_InspectorGeometry.moc"
