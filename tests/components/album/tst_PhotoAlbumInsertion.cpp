/*
 * Inserts a photo album through the main window's action and checks the outcome twice: in the
 * component's data, and in the pixels of a real X screen. The screen check needs two processes of
 * this same program. The parent starts a virtual X server and runs the program again with
 * QV_ALBUM_SCREEN naming a temporary folder, which turns showAlbumOnScreen on and the other two
 * tests off. In that folder the child writes "ready" with the album's rectangle, the parent dumps
 * the screen and writes "done", and the child then closes its window.
 */
#include "app/MainWindow.h"
#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygTessalineView.h"
#include "canvas/WysiwygVrenkScene.h"
#include "components/album/InspectorPhotoAlbum_general.h"
#include "components/album/PhotoAlbumImagesView.h"
#include "components/album/VrenkDataPhotoAlbum.h"
#include "components/album/VrenkModulePhotoAlbum.h"
#include "inspector/WysiwygInspector.h"
#include "model/WebProject.h"
#include "widgets/StylizedButton.h"

#include "support/HandOff.h"
#include "support/InsertionFixture.h"
#include "support/ProcessWait.h"
#include "support/XvfbServer.h"
#include "support/XwdImage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// One flat colour per photo, used by both processes: the child fills its photos with them and the
// parent looks for the same values on the screen. A flat picture keeps its colour when it is
// scaled down, so an exact comparison works, provided the entries stay distinct.
const QList<QColor> kPhotoColours{QColor(220, 30, 30), QColor(30, 180, 40), QColor(30, 60, 220),
                                  QColor(230, 200, 20), QColor(200, 40, 200), QColor(20, 200, 200)};

} // namespace

// The photo album offered by the main window's insertion entry, in English and in French, and
// the editor on a real X screen showing an album with its thumbnails.
class TestPhotoAlbumInsertion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void insertion_data();
    void insertion();
    void editorScreenshot();
    // Run by editorScreenshot in a child process on the virtual screen; skipped otherwise.
    void showAlbumOnScreen();

private:
    // Set up once before the first test and torn down after the last, so the data rows share it.
    // The child process has one of its own.
    InsertionFixture fixture;
};

void TestPhotoAlbumInsertion::initTestCase()
{
    QVERIFY(fixture.setUp(QStringLiteral("albums")));
}

void TestPhotoAlbumInsertion::cleanupTestCase()
{
    fixture.tearDown();
}

void TestPhotoAlbumInsertion::insertion_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << "en" << "Photo album" << "Photo album properties";
    // The accents are escapes, so the row does not depend on how the source file's encoding is
    // read.
    QTest::newRow("French") << "fr" << "Album photo" << "Propri\u00e9t\u00e9s de l'album photo";
}

void TestPhotoAlbumInsertion::insertion()
{
    if (qEnvironmentVariableIsSet("QV_ALBUM_SCREEN"))
        QSKIP("the child process only shows the album");
    QFETCH(QString, language);
    QFETCH(QString, entry);
    QFETCH(QString, title);
    const std::unique_ptr<MainWindow> window = InsertionFixture::startWindow(language);
    QVERIFY(window);

    // The action is found by the component type's name, which is not translated, so one lookup
    // serves both languages and the visible text can be checked separately.
    QAction *insert = window->getActionRegistry().getAction(QStringLiteral("VrenkDataPhotoAlbum"));
    QVERIFY(insert);
    QVERIFY(insert->isEnabled());
    QCOMPARE(insert->text(), entry);
    WysiwygVrenkScene *scene = window->getView()->getSiteScene();
    const int before = scene->components.size();
    insert->trigger();
    QCOMPARE(scene->components.size(), before + 1);
    // Insertion has to leave an undo step, and that step carries the action's tool tip as its
    // name.
    QCOMPARE(scene->undoStack.undoText(), insert->toolTip());
    WysiwygComponent *item = InsertionFixture::componentOf<VrenkDataPhotoAlbum>(scene);
    QVERIFY(item);
    auto *album = dynamic_cast<VrenkDataPhotoAlbum *>(item->getComponentData());
    QCOMPARE(album->geometry.size, QSize(400, 320));
    PhotoAlbumConfig top;
    QVERIFY(top.loadTemplate(QStringLiteral("config_top_00.xml")));
    // A new album starts from the config_top_00.xml layout. Both sides are written out under the
    // same element name, so one comparison covers everything toString writes.
    QCOMPARE(album->config.toString(QStringLiteral("c"), true), top.toString(QStringLiteral("c"), true));
    auto *module = qobject_cast<VrenkModulePhotoAlbum *>(item->getModule());
    QVERIFY(module);
    QCOMPARE(module->getInspectorTitle(), title);

    // Clearing first leaves the album as the only selected item, which is the state in which its
    // sheet is expected in the inspector.
    scene->clearSelection();
    item->setSelected(true);
    auto *sheet = qobject_cast<InspectorPhotoAlbum_general *>(
        window->getView()->getInspector()->getSheet(QStringLiteral("InspectorPhotoAlbum_general")));
    QVERIFY(sheet);
    QVERIFY(sheet->shown);
    QCOMPARE(sheet->treeview_images->count(), 0);
    QVERIFY(sheet->addButton->isEnabled());
    // The rows run in one process, so the French row must not leave its language behind for the
    // tests after it.
    window->retranslateApplication(QStringLiteral("en"));
    window->close();
}

void TestPhotoAlbumInsertion::showAlbumOnScreen()
{
    const QString handshake = qEnvironmentVariable("QV_ALBUM_SCREEN");
    if (handshake.isEmpty())
        QSKIP("run by editorScreenshot on the virtual screen");
    const std::unique_ptr<MainWindow> window = InsertionFixture::startWindow(QStringLiteral("en"));
    QVERIFY(window);
    window->showMaximized();
    QAction *insert = window->getActionRegistry().getAction(QStringLiteral("VrenkDataPhotoAlbum"));
    insert->trigger();
    WysiwygVrenkScene *scene = window->getView()->getSiteScene();
    WysiwygComponent *item = InsertionFixture::componentOf<VrenkDataPhotoAlbum>(scene);
    QVERIFY(item);

    // Six photos in the project, added as the sheet adds them.
    const QString images = WebProject::currentProject()->projectContext().imagesPath();
    QVERIFY(QDir().mkpath(images));
    auto *album = dynamic_cast<VrenkDataPhotoAlbum *>(item->getComponentData());
    // The photos go into a separate record filled from the album's dump. The live album changes
    // only through registerPropertyChange below, which receives the finished text.
    VrenkDataPhotoAlbum edited;
    edited.fromString(album->toString(QStringLiteral("dump"), true), QStringLiteral("dump"));
    for (int i = 0; i < kPhotoColours.size(); ++i) {
        QImage photo(120, 90, QImage::Format_RGB32);
        photo.fill(kPhotoColours.at(i));
        const QString name = QStringLiteral("shot%1.png").arg(i);
        // The path is joined without a separator, so imagesPath() has to end with one. The loop
        // gives shot0.png to shot5.png.
        QVERIFY(photo.save(images + name, "PNG"));
        edited.img_collection.addImageNamed(name);
    }
    // Comes after the last photo is added and before the record is turned into text, so that the
    // text carries the updated sizes.
    edited.updateImageSizes();
    scene->registerPropertyChange({item}, {edited.toString(QStringLiteral("dump"), true)});
    auto *module = qobject_cast<VrenkModulePhotoAlbum *>(item->getModule());
    // The thumbnails arrive while events are processed, which this wait does. It goes on as soon
    // as two are cached and fails after 10 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(module->thumbnailCache.size() >= 2, 10000);
    scene->clearSelection();
    // Centring scrolls the view, so it must come before the album's position is mapped to the
    // screen. The wait that follows lets the repaint reach the X server.
    window->getView()->centerOn(item);
    QTest::qWait(500);

    // Tells the parent where the album lies on the screen, then waits for its picture.
    const QRect onScreen(window->getView()->viewport()->mapToGlobal(
                             window->getView()->mapFromScene(item->mapToScene(QPointF(0, 0)))),
                         album->geometry.size);
    // Sends "x y width height" in screen pixels, so an album at 300,200 gives "300 200 400 320".
    // The parent splits at single spaces and expects four numbers. The size is taken unscaled from
    // the album's geometry, so it fits the picture only while the view is at 100%.
    QVERIFY(QvTest::handOff(handshake + QStringLiteral("/ready"),
                            QStringLiteral("%1 %2 %3 %4").arg(onScreen.x()).arg(onScreen.y()).arg(onScreen.width()).arg(onScreen.height()).toLatin1()));
    // The window has to stay up until the parent has its dump; closing earlier would take the
    // album off the screen.
    QVERIFY(QvTest::waitForHandOff(handshake + QStringLiteral("/done")));
    window->close();
}

void TestPhotoAlbumInsertion::editorScreenshot()
{
    // Keeps the child from starting a server and a further child of its own.
    if (qEnvironmentVariableIsSet("QV_ALBUM_SCREEN"))
        QSKIP("the child process only shows the album");
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString xwd = QStandardPaths::findExecutable(QStringLiteral("xwd"));
    if (xvfb.isEmpty() || xwd.isEmpty())
        QSKIP("Xvfb or xwd is not installed");

    XvfbServer server;
    // At 24 bits each channel keeps its 8 bits, which the exact colour comparison at the end
    // relies on.
    QVERIFY(server.start(QStringLiteral("1280x1024x24")));
    const QString name = server.name();

    // Declared before the editor and its guard, hence destroyed after them: the folder still
    // exists when the guard writes "done" into it.
    QTemporaryDir handshake;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), name);
    // The parent may itself run on another platform plugin; the child must use xcb to appear on
    // the virtual server.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QV_ALBUM_SCREEN"), handshake.path());
    QProcess editor;
    editor.setProcessEnvironment(environment);
    editor.setProcessChannelMode(QProcess::ForwardedChannels);
    // Qt Test takes a function name as argument and runs that test alone, so the child goes
    // straight to showAlbumOnScreen.
    QvTest::startHelper(editor, QCoreApplication::applicationFilePath(), {QStringLiteral("showAlbumOnScreen")});
    QVERIFY(QvTest::waitForStart(editor));
    // A failed check returns from the test at once. The guard releases the waiting child on those
    // paths too, then waits for it to end while the server is still running.
    const auto stopEditor = qScopeGuard([&] {
        QvTest::handOff(handshake.path() + QStringLiteral("/done"));
        QvTest::waitForProcess(editor);
    });
    // The editor is passed along so that the wait can also end when that process does, instead of
    // depending on a file that will not come.
    const std::optional<QByteArray> ready = QvTest::waitForHandOff(handshake.path() + QStringLiteral("/ready"), &editor);
    QVERIFY2(ready, "the editor ended before it showed the album");
    const QList<QByteArray> numbers = ready->split(' ');
    QCOMPARE(numbers.size(), 4);
    const QRect albumRect(numbers.at(0).toInt(), numbers.at(1).toInt(), numbers.at(2).toInt(), numbers.at(3).toInt());

    QProcess dump;
    dump.setProcessEnvironment(environment);
    // Dumping the root window gives the whole screen, so the child's screen coordinates are also
    // pixel positions in the image.
    QvTest::startHelper(dump, xwd, {QStringLiteral("-root"), QStringLiteral("-silent"), QStringLiteral("-display"), name});
    QVERIFY(QvTest::waitForProcess(dump));
    const QImage shot = readXwd(dump.readAllStandardOutput());
    QVERIFY(!shot.isNull());
    shot.save(QStringLiteral(QV_BUILD_DIR "/tests/photo_album_editor_screenshot.png"));

    // The thumbnails: most of the photos' colours show inside the album.
    const QRect area = albumRect & shot.rect();
    QVERIFY(!area.isEmpty());
    QSet<int> seen;
    // QRect's bottom() and right() are the last pixels inside, hence <=. With top 200 and height
    // 320 the last row is 519.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            for (int i = 0; i < kPhotoColours.size(); ++i)
                if (shot.pixel(x, y) == kPhotoColours.at(i).rgb())
                    seen.insert(i);
    // Counts distinct photos, not pixels: three of the six are enough, and a failure prints how
    // many were found.
    QVERIFY2(seen.size() >= 3, qPrintable(QString::number(seen.size())));
}

QV_TEST_MAIN(TestPhotoAlbumInsertion)
#include "tst_PhotoAlbumInsertion.moc"
