/*
 * Checks the image picker and the image preview in a real window, against a throwaway project that
 * holds a red a.png and a blue b.png, so a pixel's colour tells which picture is shown. The
 * project is built once for the run, while the window and its picker are rebuilt around each test.
 * Tests give the picker a value by pointer, XML text or path, or click its buttons, then look at
 * the signals, the bound reference and the painted pixels. Pictures load asynchronously, so a test
 * waits for the image before it reads pixels. Modal dialogs block the click that opens them, so
 * the object answering them has to exist before that click.
 */
#include "ui_ResourcesManagerDialog.h"

#include "inspector/ImagePreview.h"
#include "inspector/PickerImageWidget.h"
#include "model/WebProject.h"
#include "references/ImageReference.h"
#include "resources/ResourcesManagerDialog.h"
#include "util/AsyncImage.h"
#include "support/ModalAnswers.h"
#include "util/GatedPicture.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

// The same "dump" name has to be given to fromString() when such a text is read back, as
// chosenImageReportedOnceLoaded() does.
QString referenceXml(const QString &path)
{
    ImageReference reference(path);
    return reference.toString(QStringLiteral("dump"), true);
}

QImage render(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels; without the fill, places the widget leaves
    // unpainted would differ at random between two renderings.
    image.fill(Qt::white);
    widget->render(&image);
    return image;
}

// How much two renderings differ inside a band along the top of the frame.
int frameDifference(const QImage &a, const QImage &b)
{
    // Reads b at a's coordinates, so both images must have the same size. For the 118 pixel wide
    // button the band covers columns 20 to 97 in 5 rows, which is 390 pixels; leaving out 20
    // columns at either end keeps the corners from counting. Green is not compared.
    int sum = 0;
    for (int y = 4; y <= 8; ++y) {
        for (int x = 20; x < a.width() - 20; ++x)
            sum += qAbs(qBlue(a.pixel(x, y)) - qBlue(b.pixel(x, y))) + qAbs(qRed(a.pixel(x, y)) - qRed(b.pixel(x, y)));
    }
    return sum;
}

} // namespace

// Qt Test finds the private slots through the meta object and calls initTestCase(), init(),
// cleanup() and cleanupTestCase() around the others, so these four names must stay as they are.
class TestPickerImageWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void layout();
    void chosenImageReportedOnceLoaded();
    void cancelledChooserChangesNothing();
    void undefinedIgnoresButtons();
    void removalReportsAtOnce();
    void programmaticValuesNeverReport();
    void disabledRemoveNeverShows();
    void blinkCycle();
    void paintingFollowsLevelAndState();
    void olderLoadFinishingLastIsDropped();
    void previewDecodesFitsAndFrames();
    void previewSizeHint();

private:
    // Joins without a separator, so imagesPath() has to end with one.
    QString imagePath(const QString &name) const { return project.projectContext().imagesPath() + name; }
    void writePicture(const QString &name, const QSize &size, const QColor &colour);

    // Deletes the directory with everything in it when destroyed. It is declared before the
    // project, and so outlives it.
    QTemporaryDir folder;
    QString previousFolder;
    WebProject project;
    std::unique_ptr<QWidget> window;
    // Owned by the window as its child and valid only between init() and cleanup().
    PickerImageWidget *picker = nullptr;
};

void TestPickerImageWidget::writePicture(const QString &name, const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    // A failing QVERIFY returns from this helper only: the caller carries on, with the failure
    // already recorded.
    QVERIFY(image.save(imagePath(name), "PNG"));
}

void TestPickerImageWidget::initTestCase()
{
    // The program's interface images are found beside it.
    previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR)));
    // QTemporaryDir gives its path without a closing slash, so one is added for the root path.
    // This comes first because imagesPath() is used right after, both to make the folder and to
    // place the pictures in it.
    project.projectContext().setRootPath(folder.path() + QLatin1Char('/'));
    QVERIFY(QDir().mkpath(project.projectContext().imagesPath()));
    writePicture(QStringLiteral("a.png"), QSize(40, 30), Qt::red);
    writePicture(QStringLiteral("b.png"), QSize(30, 40), Qt::blue);
    project.loadVirtualDirectories(false);
    WebProject::setCurrentProject(&project);
}

void TestPickerImageWidget::cleanupTestCase()
{
    // The project is a member and dies with the test object, so it must stop being the current one
    // before that.
    WebProject::setCurrentProject(nullptr);
    QDir::setCurrent(previousFolder);
}

void TestPickerImageWidget::init()
{
    // A fresh window per test keeps a value, an undefined state or a pending load from reaching
    // the next one. It has to be shown, because isVisible() is false for children of a hidden
    // window and the checks on the remove button would mean nothing.
    window = std::make_unique<QWidget>();
    window->resize(200, 150);
    picker = new PickerImageWidget(window.get());
    picker->setGeometry(0, 0, 120, 90);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestPickerImageWidget::cleanup()
{
    // Deleting the window deletes the picker too, which is why the pointer is cleared afterwards
    // and not deleted.
    window.reset();
    picker = nullptr;
}

void TestPickerImageWidget::layout()
{
    // The picker is 120 x 90: the image button is 2 pixels smaller each way, and the 20 x 20
    // remove button ends exactly in the lower right corner, as 100 + 20 = 120 and 70 + 20 = 90.
    QCOMPARE(picker->imageButton()->geometry(), QRect(0, 0, 118, 88));
    QCOMPARE(picker->removeButton()->geometry(), QRect(100, 70, 20, 20));
    QVERIFY(!picker->removeButton()->isVisible());
    // Until another parent is set, dialogs belong to the window the picker sits in.
    QCOMPARE(picker->dialogParent(), window.get());
    QWidget view;
    picker->setDialogParent(&view);
    QCOMPARE(picker->dialogParent(), &view);
}

// A choice replaces the whole reference: the old rotation and preferred format go, and a new
// modification mark is set. The bound variable is already changed when the click returns, whereas
// the signals are waited for and must come as XML, value, loaded.
void TestPickerImageWidget::chosenImageReportedOnceLoaded()
{
    ImageReference bound(QStringLiteral("b.png"));
    ImageTransformation turned;
    turned.setRotation(90);
    bound.setTransformation(turned);
    bound.setPreferedPubFormat(QStringLiteral("jpg"));
    picker->setValuePtr(&bound);
    // Lets b.png finish loading before the signals are recorded, so that the recorded order
    // concerns a.png alone.
    QTRY_VERIFY(!picker->imageButton()->image().isNull());

    QStringList offered;
    QString preselected;
    QWidget *parentSeen = nullptr;
    // Runs for any modal dialog that opens during the click, and its return value serves as the
    // dialog's result. The cast singles out the chooser; other dialogs are rejected. The locals it
    // fills by reference are compared only after the click has returned, when the dialog is
    // closed.
    ModalAnswers answers([&](QDialog *dialog) {
        auto *chooser = qobject_cast<ResourcesManagerDialog *>(dialog);
        if (!chooser)
            return int(QDialog::Rejected);
        parentSeen = chooser->parentWidget();
        auto *tree = chooser->findChild<QTreeWidget *>(QStringLiteral("treeWidget_images"));
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            offered.append(tree->topLevelItem(i)->text(0));
        if (tree->currentItem())
            preselected = tree->currentItem()->text(0);
        chooser->setCurrentKey(QStringLiteral("a.png"));
        chooser->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        // Ok accepts a moment later.
        if (!QTest::qWaitFor([chooser] { return chooser->result() == QDialog::Accepted; }))
            return int(QDialog::Rejected);
        return chooser->result();
    });
    QStringList order;
    connect(picker, &PickerImageWidget::valueXmlChanged, this, [&] { order << QStringLiteral("xml"); });
    connect(picker, &PickerImageWidget::valueChanged, this, [&] { order << QStringLiteral("value"); });
    connect(picker, &PickerImageWidget::new_image_has_been_loaded, this, [&] { order << QStringLiteral("loaded"); });
    QSignalSpy xml(picker, &PickerImageWidget::valueXmlChanged);

    QTest::mouseClick(picker->imageButton(), Qt::LeftButton);

    // Only the set of names matters here, not the order in which the tree lists them.
    offered.sort();
    QCOMPARE(offered, QStringList({"a.png", "b.png"}));
    QCOMPARE(preselected, QStringLiteral("b.png"));
    QCOMPARE(parentSeen, window.get());
    QCOMPARE(bound.getRef(), QStringLiteral("a.png"));
    QCOMPARE(bound.transformation(), ImageTransformation());
    QVERIFY(bound.preferedPubFormat().isEmpty());
    QVERIFY(!bound.modification().isEmpty());
    QTRY_COMPARE(order, QStringList({"xml", "value", "loaded"}));
    // Reads the reported XML back to show that it carries the same reference and modification mark
    // as the bound variable.
    ImageReference reported;
    reported.fromString(xml.at(0).at(0).toString(), QStringLiteral("dump"));
    QCOMPARE(reported.getRef(), QStringLiteral("a.png"));
    QCOMPARE(reported.modification(), bound.modification());
    QCOMPARE(picker->imageButton()->image().toImage().pixelColor(10, 10), QColor(Qt::red));
    QVERIFY(picker->removeButton()->isVisible());
}

void TestPickerImageWidget::cancelledChooserChangesNothing()
{
    picker->setXmlValue(referenceXml(QStringLiteral("b.png")));
    int shown = 0;
    // Without a main window the chooser first says it cannot tell whether the page is saved.
    ModalAnswers answers([&](QDialog *dialog) {
        if (qobject_cast<ResourcesManagerDialog *>(dialog))
            ++shown;
        // Rejecting the earlier notice does not keep the chooser from opening, so shown still
        // reaches 1, and the chooser is then rejected too.
        return int(QDialog::Rejected);
    });
    QSignalSpy changed(picker, &PickerImageWidget::valueChanged);
    QTest::mouseClick(picker->imageButton(), Qt::LeftButton);
    QCOMPARE(shown, 1);
    QCOMPARE(picker->value()->getRef(), QStringLiteral("b.png"));
    // Runs the event loop once, so that a report queued by the cancelled choice would be counted.
    QTest::qWait(0);
    QCOMPARE(changed.count(), 0);
}

// An undefined picker keeps its last reference, b.png, but hides the remove button and reacts to
// neither button. Setting a real XML value ends that state, and the same click opens the chooser
// again.
void TestPickerImageWidget::undefinedIgnoresButtons()
{
    picker->setXmlValue(referenceXml(QStringLiteral("b.png")));
    QVERIFY(picker->removeButton()->isVisible());
    picker->setXmlValue(QString());
    QVERIFY(picker->isUndefined());
    QVERIFY(!picker->removeButton()->isVisible());
    QCOMPARE(picker->value()->getRef(), QStringLiteral("b.png"));

    int shown = 0;
    // Without a main window the chooser first says it cannot tell whether the page is saved.
    ModalAnswers answers([&](QDialog *dialog) {
        if (qobject_cast<ResourcesManagerDialog *>(dialog))
            ++shown;
        return int(QDialog::Rejected);
    });
    QSignalSpy changed(picker, &PickerImageWidget::valueChanged);
    QTest::mouseClick(picker->imageButton(), Qt::LeftButton);
    // Called directly because the hidden remove button cannot be clicked; the slot itself has to
    // refuse.
    picker->onRemoveImage();
    QCOMPARE(shown, 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(picker->value()->getRef(), QStringLiteral("b.png"));

    picker->setXmlValue(referenceXml(QStringLiteral("a.png")));
    QVERIFY(!picker->isUndefined());
    QTest::mouseClick(picker->imageButton(), Qt::LeftButton);
    QCOMPARE(shown, 1);
}

// Removing has nothing to load, so both signals are counted straight after the click, without the
// waiting a chosen image needs. The modification mark changes to another non-empty text, and the
// bound reference becomes empty.
void TestPickerImageWidget::removalReportsAtOnce()
{
    ImageReference bound(QStringLiteral("a.png"));
    bound.setModification(QStringLiteral("old"));
    picker->setValuePtr(&bound);
    QTRY_VERIFY(!picker->imageButton()->image().isNull());
    QSignalSpy xml(picker, &PickerImageWidget::valueXmlChanged);
    QSignalSpy changed(picker, &PickerImageWidget::valueChanged);

    QTest::mouseClick(picker->removeButton(), Qt::LeftButton);

    QCOMPARE(xml.count(), 1);
    QCOMPARE(changed.count(), 1);
    QVERIFY(bound.getRef().isEmpty());
    QVERIFY(!bound.modification().isEmpty());
    QVERIFY(bound.modification() != QLatin1String("old"));
    QVERIFY(!picker->removeButton()->isVisible());
    QVERIFY(picker->imageButton()->image().isNull());
}

// Each value is waited for by its colour before the next is set, so each load runs to its end and
// has had its chance to report by the time the spies are read.
void TestPickerImageWidget::programmaticValuesNeverReport()
{
    QSignalSpy xml(picker, &PickerImageWidget::valueXmlChanged);
    QSignalSpy loaded(picker, &PickerImageWidget::new_image_has_been_loaded);
    picker->setXmlValue(referenceXml(QStringLiteral("a.png")));
    QTRY_VERIFY(!picker->imageButton()->image().isNull());
    ImageReference bound(QStringLiteral("b.png"));
    picker->setValuePtr(&bound);
    QTRY_COMPARE(picker->imageButton()->image().toImage().pixelColor(10, 10), QColor(Qt::blue));
    picker->setImagePath(QStringLiteral("a.png"), true);
    QTRY_COMPARE(picker->imageButton()->image().toImage().pixelColor(10, 10), QColor(Qt::red));
    picker->setImagePath(QString(), true);
    // An XML text that does not parse shows no image.
    picker->setXmlValue(QStringLiteral("<dump"));
    QVERIFY(!picker->value()->isSet());
    QVERIFY(!picker->removeButton()->isVisible());
    QCOMPARE(xml.count(), 0);
    QCOMPARE(loaded.count(), 0);
}

void TestPickerImageWidget::disabledRemoveNeverShows()
{
    // Has to hold for values set by XML and by path alike. The button would show at once, as
    // undefinedIgnoresButtons() sees, so there is no need to wait for the load.
    picker->disableRemove();
    picker->setXmlValue(referenceXml(QStringLiteral("a.png")));
    QVERIFY(!picker->removeButton()->isVisible());
    picker->setImagePath(QStringLiteral("b.png"), false);
    QVERIFY(!picker->removeButton()->isVisible());
}

void TestPickerImageWidget::blinkCycle()
{
    InternalImageButton *button = picker->imageButton();
    // With the timer stopped, the level moves only when the test calls blinkElement().
    button->findChild<QTimer *>()->stop();
    // Over the top and back to 0: rising again from there.
    while (button->blinkLevel() != 8)
        button->blinkElement();
    while (button->blinkLevel() != 0)
        button->blinkElement();
    // A full cycle is 16 ticks, 8 up and 8 down, and neither end is held for a second tick.
    QList<int> levels;
    for (int tick = 0; tick < 16; ++tick) {
        button->blinkElement();
        levels.append(button->blinkLevel());
    }
    QCOMPARE(levels, QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
}

void TestPickerImageWidget::paintingFollowsLevelAndState()
{
    InternalImageButton *button = picker->imageButton();
    button->findChild<QTimer *>()->stop();
    // Steps on until the level is reached, passing the top if need be. The wanted level must lie
    // in 0 to 8, or the loop never ends.
    const auto renderAt = [button](int wanted) {
        while (button->blinkLevel() != wanted)
            button->blinkElement();
        return render(button);
    };
    const QImage dark = renderAt(0);
    const QImage half = renderAt(4);
    const QImage full = renderAt(8);
    // Level 4 must differ from level 0, and level 8 must differ more, so the frame follows the
    // level and does not merely switch on and off.
    const int halfDifference = frameDifference(dark, half);
    const int fullDifference = frameDifference(dark, full);
    QVERIFY(halfDifference > 0);
    QVERIFY2(fullDifference > halfDifference, qPrintable(QStringLiteral("%1 %2").arg(halfDifference).arg(fullDifference)));
    // The invitation's icon sits in the middle.
    QVERIFY(full.pixelColor(59, 44) != QColor(button->palette().color(QPalette::Button)));

    picker->setXmlValue(referenceXml(QStringLiteral("a.png")));
    QTRY_VERIFY(!button->image().isNull());
    // The button is 118 x 88, so (59, 44) is its middle, where the picture covers the invitation's
    // icon.
    QCOMPARE(render(button).pixelColor(59, 44), QColor(Qt::red));
    button->setEnabled(false);
    const QColor grey = render(button).pixelColor(59, 44);
    // Equal red, green and blue mean that the disabled button has lost the picture's colour.
    QCOMPARE(grey.red(), grey.green());
    QCOMPARE(grey.green(), grey.blue());
    button->setEnabled(true);

    // Undefined: nothing of its own.
    picker->setXmlValue(QString());
    QVERIFY(render(button).pixelColor(59, 44) != QColor(Qt::red));
}

void TestPickerImageWidget::olderLoadFinishingLastIsDropped()
{
    GatedPicture gate(imagePath(QStringLiteral("gate.png")), pngBytes(QSize(9, 9), Qt::green));
    QSignalSpy changed(picker, &PickerImageWidget::valueChanged);
    picker->setImagePath(QStringLiteral("gate.png"), false);
    // Makes sure the load has begun and is held at the gate; otherwise the removal could come
    // before there was an older load to drop.
    QTRY_VERIFY_WITH_TIMEOUT(gate.readerWaiting(), 15000);

    picker->onRemoveImage();
    QCOMPARE(changed.count(), 1);
    // The loader may open the file more than once: each opening gets the bytes.
    QTRY_VERIFY_WITH_TIMEOUT((gate.release(), picker->imageButton()->findChildren<AsyncImage *>().isEmpty()), 15000);
    // The wait ended when the button had no AsyncImage child left, so the held load is over. It
    // has added no report to the one from the removal and has not put its green picture back.
    QCOMPARE(changed.count(), 1);
    QVERIFY(picker->imageButton()->image().isNull());
    QVERIFY(picker->value()->getRef().isEmpty());
}

void TestPickerImageWidget::previewDecodesFitsAndFrames()
{
    // Left half red, right half blue: a quarter turn puts red on top.
    QImage source(400, 300, QImage::Format_RGB32);
    source.fill(Qt::blue);
    // The temporary painter is destroyed at the end of this statement, so painting is finished
    // before the image is saved.
    QPainter(&source).fillRect(0, 0, 200, 300, Qt::red);
    const QString path = folder.filePath(QStringLiteral("preview.png"));
    QVERIFY(source.save(path, "PNG"));

    ImagePreview preview(window.get(), "snapshot");
    QCOMPARE(preview.objectName(), QStringLiteral("snapshot"));
    preview.resize(111, 91);
    ImageTransformation turned;
    turned.setRotation(90);
    preview.setImage(path, turned);
    QTRY_VERIFY_WITH_TIMEOUT(!preview.pixmap().isNull(), 15000);
    const QImage decoded = preview.pixmap().toImage();
    // The source turns into 300 x 400, so the preview holds a reduced copy and not the full
    // picture. The colours are read 2 pixels in from the edges, clear of any blending there.
    QVERIFY(decoded.width() <= 200 && decoded.height() <= 200);
    QCOMPARE(decoded.pixelColor(decoded.width() / 2, 2), QColor(Qt::red));
    QCOMPARE(decoded.pixelColor(decoded.width() / 2, decoded.height() - 3), QColor(Qt::blue));

    // Fitted into 103 x 83 and centred, framed in black.
    QSize fitted = decoded.size().scaled(QSize(103, 83), Qt::KeepAspectRatio);
    // The widget is 111 x 91 and keeps 4 pixels free on each side, leaving 103 x 83. A decoded
    // size of 150 x 200, for example, fits as 62 x 83 at (24, 4), so the black frame is looked for
    // at columns 23 and 86.
    const QRect target(4 + (103 - fitted.width()) / 2, 4 + (83 - fitted.height()) / 2, fitted.width(), fitted.height());
    const QImage painted = render(&preview);
    QCOMPARE(painted.pixelColor(target.left() - 1, target.center().y()), QColor(Qt::black));
    QCOMPARE(painted.pixelColor(target.right() + 1, target.center().y()), QColor(Qt::black));
    QCOMPARE(painted.pixelColor(target.center().x(), target.top() + 2), QColor(Qt::red));

    preview.clear();
    QVERIFY(preview.pixmap().isNull());
}

void TestPickerImageWidget::previewSizeHint()
{
    QToolButton plain;
    ImagePreview preview;
    preview.setPreferredSize(QSize(111, 91));
    QCOMPARE(preview.sizeHint(), QSize(111, 91));
    // An empty preferred size counts as not set: the hint is then that of a plain tool button.
    preview.setPreferredSize(QSize(0, 0));
    QCOMPARE(preview.sizeHint(), plain.sizeHint());
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
QV_TEST_MAIN(TestPickerImageWidget)
#include "tst_PickerImageWidget.moc"
