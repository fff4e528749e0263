/*
 * Writes two images, sets up a page with one linked button that uses them, takes the page through
 * save, reopen and publish, and then inspects the published folder. The image addresses are not
 * assumed: they are read out of the generated index page and looked up in the list of published
 * files, so the test holds whatever names the images get, as long as page and upload agree. The
 * error text from saving or publishing is printed when that step fails.
 */
#include "support/ComponentFixture.h"

#include "components/button/VrenkDataButton.h"

#include <QImage>
#include <QtTest>

// A page with a button saved, read again, generated and published to the FTP test server.
class TestButtonPublication : public QObject
{
    Q_OBJECT

private slots:
    void saveReopenPublish();
};

void TestButtonPublication::saveReopenPublish()
{
    ComponentSite site(1);
    QVERIFY(site.publishable());
    QVERIFY(site.writeImage(QStringLiteral("pic.png"), QSize(10, 10), Qt::red));
    // Larger than the button: the published background is brought down to its size.
    QVERIFY(site.writeImage(QStringLiteral("tile.png"), QSize(240, 60), Qt::red));

    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    auto *button = new VrenkDataButton;
    button->unid = QStringLiteral("b1");
    button->geometry.pos = QPoint(20, 30);
    button->geometry.size = QSize(120, 40);
    button->getLanguageData(QString())->label = QStringLiteral("Go");
    button->graphic_props.state_normal.bg.img = ImageReference(QStringLiteral("tile.png"));
    button->graphic_props.state_normal.picto = ImageReference(QStringLiteral("pic.png"));
    button->graphic_props.link.setExternalUrl(QStringLiteral("http://example.org/"));
    button->graphic_props.applySize(button->geometry.size);
    home->components().append(button);
    QString error;
    QVERIFY2(site.saveAndReopen(home, &error), qPrintable(error));

    QVERIFY2(site.publish(&error), qPrintable(error));
    const QString root = site.publishedRoot();
    const QStringList published = site.published();
    QVERIFY2(published.contains(QStringLiteral("index.html")), qPrintable(published.join(QLatin1Char(','))));
    const QByteArray page = fileBytes(root + QStringLiteral("index.html"));
    QVERIFY(page.contains("<div id=\"kx-id-b1\""));
    QVERIFY(page.contains("KX_but('button-b1',4,120,40,"));
    // The background image and the pictogram travel with the page, under the addresses it gives them.
    const QString text = QString::fromUtf8(page);
    // The capture stops at the first closing bracket or question mark, so a query behind the file
    // name stays out of it: from (a.png?3) it takes a.png.
    const QRegularExpressionMatch background =
        QRegularExpression(QStringLiteral("KX_but\\('button-b1',[^']*'\\(([^)?]+)[^)]*\\)'")).match(text);
    QVERIFY2(background.hasMatch(), page.constData());
    QVERIFY2(published.contains(background.captured(1)),
             qPrintable(background.captured(1) + QLatin1Char(' ') + published.join(QLatin1Char(','))));
    const QImage sent(root + background.captured(1));
    QVERIFY(!sent.isNull());
    // Scaling 240 x 60 in proportion to a width of 120 would give 120 x 30; the expected picture
    // has the button's exact size instead.
    QCOMPARE(sent.size(), QSize(120, 40));
    QCOMPARE(sent.pixelColor(5, 5), QColor(Qt::red));
    const QRegularExpressionMatch picto =
        QRegularExpression(QStringLiteral("<img src=\"([^\"?]+)[^\"]*\" alt=\"\"")).match(text);
    QVERIFY2(picto.hasMatch(), page.constData());
    QVERIFY2(published.contains(picto.captured(1)), qPrintable(picto.captured(1)));
}

QV_TEST_MAIN(TestButtonPublication)
#include "tst_ButtonPublication.moc"
