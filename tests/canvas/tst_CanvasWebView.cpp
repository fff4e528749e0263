/*
 * Checks that the canvas web view keeps an address and displays HTML without any network request.
 * A local server listens only so that a connection attempt would be noticed.
 */
#include "canvas/CanvasWebView.h"

#include <QTcpServer>
#include <QtTest>

class TestCanvasWebView : public QObject
{
    Q_OBJECT

private slots:
    void showsWithoutFetching();
};

void TestCanvasWebView::showsWithoutFetching()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const QString address = QStringLiteral("http://127.0.0.1:%1/page.html").arg(server.serverPort());

    CanvasWebView view;
    QCOMPARE(view.palette().brush(QPalette::Window).color().alpha(), 0);
    view.load(QUrl(address));
    QCOMPARE(view.url(), QUrl(address));
    QCOMPARE(view.toPlainText(), address);

    view.setHtml(QStringLiteral("<p>Hello</p><img src=\"%1\">").arg(address));
    view.resize(200, 100);
    // Painting, together with the event loop run below, gives a load of the image its chance to
    // reach the server.
    view.grab();
    QVERIFY(view.url().isEmpty());
    QVERIFY(view.toPlainText().startsWith(QLatin1String("Hello")));
    QCoreApplication::processEvents();
    QVERIFY(!server.hasPendingConnections()); // nothing was fetched
}

QV_TEST_MAIN(TestCanvasWebView)
#include "tst_CanvasWebView.moc"
