/*
 * Takes one colour zone through the whole route from record to server: the page is saved and
 * reopened, then published, and the results are read back from the published folder. Each stage
 * relies on the one before it, since the image has to have its published name before the page that
 * refers to it is written. The last checks follow the address found in the page to the image file
 * itself.
 */
#include "support/ComponentFixture.h"

#include "components/colorzone/VrenkDataColorZone.h"

#include <QImage>
#include <QtTest>

// A page with a colour zone saved, read again, generated and published to the FTP test server.
class TestColorZonePublication : public QObject
{
    Q_OBJECT

private slots:
    void saveReopenPublish();
};

void TestColorZonePublication::saveReopenPublish()
{
    ComponentSite site(1);
    QVERIFY(site.publishable());
    QVERIFY(site.writeImage(QStringLiteral("tile.png"), QSize(10, 10), Qt::red));

    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    auto *zone = new VrenkDataColorZone;
    zone->unid = QStringLiteral("z1");
    zone->geometry.pos = QPoint(20, 30);
    zone->geometry.size = QSize(150, 100);
    zone->background.setImage(QStringLiteral("tile.png"));
    zone->link.setExternalUrl(QStringLiteral("http://example.org/"));
    home->components().append(zone);
    // Saving gives the background image its published name first.
    QString error;
    QVERIFY2(site.saveAndReopen(home, &error), qPrintable(error));
    QVERIFY(zone->background.bg_image.isSet());

    QVERIFY2(site.publish(&error), qPrintable(error));
    const QString root = site.publishedRoot();
    const QStringList published = site.published();
    QVERIFY2(published.contains(QStringLiteral("index.html")), qPrintable(published.join(QLatin1Char(','))));
    const QByteArray page = fileBytes(root + QStringLiteral("index.html"));
    QVERIFY(page.contains("<div id=\"kx-id-z1\""));
    QVERIFY(page.contains("KX_bg('canvas-z1',150,100,"));
    // The background image travels with the page, under the address the page gives it.
    const QRegularExpressionMatch address =
        QRegularExpression(QStringLiteral("KX_bg\\('canvas-z1',[^\\]]*,'([^'?]+)[^']*'\\]")).match(QString::fromUtf8(page));
    // The captured name stops at a quote or a question mark, so an address such as 'a.png?v' would
    // be looked up in the published list as a.png.
    QVERIFY2(address.hasMatch(), page.constData());
    QVERIFY2(published.contains(address.captured(1)), qPrintable(address.captured(1) + QLatin1Char(' ')
                                                                 + published.join(QLatin1Char(','))));
    const QImage sent(root + address.captured(1));
    QVERIFY(!sent.isNull());
    // Pixel (5, 5) lies in the middle of the 10 x 10 tile, so a file with the right name but other
    // content is noticed.
    QCOMPARE(sent.pixelColor(5, 5), QColor(Qt::red));
}

QV_TEST_MAIN(TestColorZonePublication)
#include "tst_ColorZonePublication.moc"
