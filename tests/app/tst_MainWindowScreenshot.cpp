/*
 * Starts the built program on a virtual X server and judges it by photographs of the screen. A
 * temporary home, handed over through the environment, keeps the program away from the user's own
 * files. The test takes "xwd" dumps, which readXwd() turns into images, until two in a row agree
 * and show enough colours. It then saves the last picture, stops the program and the server, and
 * only after that checks the picture for a window with a menu bar.
 */
#include "support/ClosedPort.h"
#include "support/ProcessWait.h"
#include "support/RuntimeFolder.h"
#include "support/XvfbServer.h"

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// The picture of an "xwd" dump in ZPixmap format, 24 or 32 bits per pixel; null when unreadable.
QImage readXwd(const QByteArray &data)
{
    // 100 bytes are 25 header words of four bytes; the last one read here is word 19, at bytes 76
    // to 79.
    if (data.size() < 100)
        return QImage();
    // Header words are read as big-endian whatever order the pixels use, so word 4 is at byte 16
    // on every machine.
    auto field = [&](int index) { return qFromBigEndian<quint32>(data.constData() + index * 4); };
    const quint32 headerSize = field(0);
    const quint32 format = field(2);
    const int width = int(field(4));
    const int height = int(field(5));
    const quint32 byteOrder = field(7);
    const int bitsPerPixel = int(field(11));
    const int bytesPerLine = int(field(12));
    const quint32 redMask = field(14);
    const quint32 greenMask = field(15);
    const quint32 blueMask = field(16);
    const quint32 colours = field(19);
    // The pixels follow the header and the colour table, whose entries take 12 bytes each: a
    // header of 100 bytes and 256 colours put them at 100 + 3072 = 3172. The sum is kept in 64
    // bits so that large values do not wrap.
    const qint64 pixels = qint64(headerSize) + qint64(colours) * 12;
    if (format != 2 || (bitsPerPixel != 32 && bitsPerPixel != 24) || width <= 0 || height <= 0
        || pixels + qint64(bytesPerLine) * height > data.size())
        return QImage();
    // Counts the zero bits below the mask, so 0xff00 gives 8 and the masked value drops to 0..255.
    // An empty mask gives 0, as the loop would otherwise never end.
    auto shiftOf = [](quint32 mask) {
        int shift = 0;
        while (mask && !(mask & 1)) {
            mask >>= 1;
            ++shift;
        }
        return shift;
    };
    QImage image(width, height, QImage::Format_RGB32);
    const int bytes = bitsPerPixel / 8;
    for (int y = 0; y < height; ++y) {
        const uchar *line = reinterpret_cast<const uchar *>(data.constData() + pixels + qint64(y) * bytesPerLine);
        for (int x = 0; x < width; ++x) {
            quint32 value = 0;
            for (int b = 0; b < bytes; ++b) {
                const quint32 byte = line[x * bytes + b];
                // Byte order 0 means the lowest byte comes first. Otherwise, at four bytes a
                // pixel, the first byte is shifted by 24 and the last by 0.
                value |= byteOrder == 0 ? byte << (8 * b) : byte << (8 * (bytes - 1 - b));
            }
            image.setPixel(x, y,
                           qRgb(int((value & redMask) >> shiftOf(redMask)), int((value & greenMask) >> shiftOf(greenMask)),
                                int((value & blueMask) >> shiftOf(blueMask))));
        }
    }
    return image;
}

// The area has to lie inside the image. QRect's bottom() and right() are the last row and column
// themselves, hence the comparisons with <=.
int colourCount(const QImage &image, const QRect &area)
{
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

} // namespace

// The real program on a virtual X screen: what it shows is photographed and looked at.
class tst_MainWindowScreenshot : public QObject
{
    Q_OBJECT

private slots:
    void programShowsItsWindow();
};

void tst_MainWindowScreenshot::programShowsItsWindow()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString xwd = QStandardPaths::findExecutable(QStringLiteral("xwd"));
    if (xvfb.isEmpty() || xwd.isEmpty())
        QSKIP("Xvfb or xwd is not installed");
    const QString program = QStringLiteral(QV_BUILD_DIR "/quorvastelle");
    QVERIFY(QFileInfo::exists(program));

    QTemporaryDir home;
    RuntimeFolder runtime;
    QVERIFY(runtime.isValid());

    // The update check at start never leaves the machine.
    QDir(home.path()).mkpath(QStringLiteral(".config/Dalvorinthe"));
    QFile store(home.path() + QStringLiteral("/.config/Dalvorinthe/Quorvastelle.conf"));
    QVERIFY(store.open(QIODevice::WriteOnly));
    store.write("[General]\nupdate_server=" + closedLocalAddress().toLatin1() + "\n");
    store.close();

    XvfbServer server;
    QVERIFY(server.start(QStringLiteral("1024x768x24")));
    const QString name = server.name();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), name);
    // Forces the X11 platform, so the window goes to the virtual screen even when the test runs in
    // another kind of session.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("HOME"), home.path());
    // Has to name the folder in which the store above was written, or the program would not find
    // the update server set there.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess editor;
    editor.setProcessEnvironment(environment);
    editor.setProcessChannelMode(QProcess::ForwardedChannels);
    QvTest::startHelper(editor, program, {});
    QVERIFY(QvTest::waitForStart(editor));

    // Photographs until the screen is drawn and stays the same, for at most a minute: a loaded
    // machine starts the editor slowly.
    QImage shot;
    QImage previous;
    QElapsedTimer clock;
    clock.start();
    // An empty screen also stays the same from one picture to the next, so more than 8 colours are
    // wanted in the top 120 rows as well. A failed dump leaves the previous picture in place. When
    // time runs out, the last picture goes on to the checks below.
    while (clock.elapsed() < QvTest::processWait()) {
        QProcess dump;
        dump.setProcessEnvironment(environment);
        QvTest::startHelper(dump, xwd, {QStringLiteral("-root"), QStringLiteral("-silent"), QStringLiteral("-display"), name});
        if (QvTest::waitForProcess(dump) && dump.exitCode() == 0) {
            shot = readXwd(dump.readAllStandardOutput());
            if (!shot.isNull() && shot == previous && colourCount(shot, QRect(0, 0, shot.width(), 120)) > 8)
                break;
            previous = shot;
        }
        QTest::qWait(500);
    }
    const QString picture = QStringLiteral(QV_BUILD_DIR "/tests/main_window_screenshot.png");
    if (!shot.isNull())
        shot.save(picture);

    // Program and server are stopped before the checks, because a failing check leaves the
    // function at once.
    editor.terminate();
    QvTest::waitForProcess(editor);
    server.stop();

    QVERIFY2(!shot.isNull(), "no picture of the screen");
    QCOMPARE(shot.size(), QSize(1024, 768));
    QVERIFY(colourCount(shot, shot.rect()) > 16);

    // The window lies on the black screen; its first rows hold the menu bar.
    const QRgb background = qRgb(0, 0, 0);
    int top = -1;
    int left = shot.width();
    // The inner break ends only its own row; the condition on top then stops the outer loop, so
    // left belongs to the first row with a lit pixel.
    for (int y = 0; y < shot.height() && top < 0; ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) != background) {
                top = y;
                left = x;
                break;
            }
    QVERIFY(top >= 0);
    int menuRowColours = 0;
    int unlikeBackground = 0;
    for (int y = top; y < top + 20 && y < shot.height(); ++y) {
        // At most 600 pixels, cut at the screen's edge: with left at 700 on a 1024 pixel screen,
        // 324 remain.
        const QRect row(left, y, qMin(600, shot.width() - left), 1);
        // The best single row counts, since a row above or below the letters may hold nothing but
        // the bar's own colour.
        menuRowColours = qMax(menuRowColours, colourCount(shot, row));
        for (int x = row.left(); x <= row.right(); ++x)
            unlikeBackground += shot.pixel(x, y) != background;
    }
    QVERIFY2(menuRowColours >= 3, "the menu bar shows no text");
    // Twenty rows of 600 pixels make 12000; more than half of them must differ from the black
    // screen.
    QVERIFY(unlikeBackground > 20 * 300);
}

QV_TEST_MAIN(tst_MainWindowScreenshot)
#include "tst_MainWindowScreenshot.moc"
