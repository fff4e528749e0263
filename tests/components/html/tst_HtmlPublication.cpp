/*
 * Follows one block through a chain in which each step feeds the next. The image is added to the
 * project before the block's code refers to it, the search for its users runs on the reopened
 * page, and the libraries are updated before publishing. The place and size given to the block at
 * the start are compared twice, first in the text of the published page and then in the browser's
 * layout.
 */
#include "support/ComponentFixture.h"

#include "support/BrowserProbe.h"

#include "components/html/VrenkDataHtml.h"
#include "references/SiteVisitor.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QtTest>

// A page with a custom HTML block using a project image: saved, read again, published to the
// FTP test server with the image, and run in a real browser from the published folder.
class TestHtmlPublication : public QObject
{
    Q_OBJECT

private slots:
    void saveReopenPublishRun();
};

void TestHtmlPublication::saveReopenPublishRun()
{
    // The site's library folder is found beside the program.
    const WorkingFolder folder(WorkingFolder::buildFolder());
    QVERIFY(folder.entered());
    ComponentSite site(1);
    QVERIFY(site.publishable());
    // The 30 x 20 size comes back as the image's natural size in the browser, which shows that the
    // file was published intact and decoded.
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"));
    QVERIFY(site.addProjectFile(QStringLiteral("pics/dot.png"), png, QStringLiteral("m-dot")));

    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    auto *html = new VrenkDataHtml;
    html->unid = QStringLiteral("h1");
    html->html_desc = QStringLiteral("widget");
    html->geometry.pos = QPoint(40, 50);
    html->geometry.size = QSize(260, 120);
    // The product is left for the browser to work out, so 42 can appear in the result only if the
    // script really ran.
    html->html_data.setCode(QStringLiteral(
        "<div id=\"made\"></div>\n"
        "<img id=\"dot\" src=\"KX_INTERN_URL[pics/dot.png]\">\n"
        "<script>document.getElementById('made').textContent = 'lang=' + \"$vrenk.LANG\" + ' ' + (6 * 7);</script>"));
    // Has to follow setCode, because the attached files are drawn from the tokens in the code.
    html->html_data.rebuildAttachedFiles();
    home->components().append(html);
    QString error;
    const std::unique_ptr<WebPageData> reopened = site.saveAndReopen(home, &error);
    QVERIFY2(reopened, qPrintable(error));

    // Where the image is used: the page that holds the block.
    HyperLink wanted;
    wanted.setLinkType(4);
    wanted.setUrl(QStringLiteral("pics/dot.png"));
    SiteVisitor whereUsed(5);
    whereUsed.setTargetLink(&wanted);
    // The visitor gets its target before the visit, and it visits the page read back from disk, so
    // a match shows that the link to the image survived saving.
    reopened->acceptVisitor(&whereUsed);
    QCOMPARE(whereUsed.collectedNames(), QStringList{"Home.wpml"});

    // The site's scripts go with the page, so that it runs as published.
    site.project.webLibraries()->update();
    QVERIFY2(site.publish(&error), qPrintable(error));
    const QString root = site.publishedRoot();
    const QStringList published = filesUnder(root);
    QVERIFY2(published.contains(QStringLiteral("index.html")), qPrintable(published.join(QLatin1Char(','))));
    QVERIFY2(published.contains(QStringLiteral("tessaline_files/pics/dot.png")),
             qPrintable(published.join(QLatin1Char(','))));
    // The text looked for starts with the end of the box's style, so one check covers place, size,
    // the opening marker and the image address, where the token for pics/dot.png has become
    // tessaline_files/pics/dot.png.
    const QByteArray page = fileBytes(root + QStringLiteral("index.html"));
    // The page file has Windows line ends throughout.
    QVERIFY2(page.contains("left:40px;top:50px;width:260px;height:120px;\">\r\n<!--BEGIN CUSTOM HTML CODE-->\r\n"
                           "<div id=\"made\"></div>\r\n<img id=\"dot\" src=\"tessaline_files/pics/dot.png\">\r\n"),
             page.constData());

    // Without a browser the test ends here as skipped, after the checks of saving and publishing
    // have run.
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    // An image counts as complete even when loading it failed, so the probe also reports its
    // natural size, which would then be 0 x 0.
    writeProbe(root, {QStringLiteral("index.html")}, QStringLiteral(R"(
var d=frame(0).document;
function place(e){return [e.offsetLeft,e.offsetTop,e.offsetWidth,e.offsetHeight]}
var img=d.getElementById('dot');
when(function(){return img.complete},function(){
  done({block:place(d.getElementById('kx-id-h1')),made:d.getElementById('made').textContent,
        inBlock:!!d.querySelector('#kx-id-h1 #dot'),image:[img.naturalWidth,img.naturalHeight]});
});
)"));
    const QJsonObject result = runProbe(root);
    QVERIFY(!result.isEmpty());
    const QString json = QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Compact));
    QCOMPARE(result.value(QStringLiteral("block")).toArray(), (QJsonArray{40, 50, 260, 120}));
    // The language variable was replaced by an empty text, which leaves the separating space right
    // after the equals sign.
    QCOMPARE(result.value(QStringLiteral("made")).toString(), QStringLiteral("lang= 42"));
    QVERIFY2(result.value(QStringLiteral("inBlock")).toBool(), qPrintable(json));
    QCOMPARE(result.value(QStringLiteral("image")).toArray(), (QJsonArray{30, 20}));
}

QV_TEST_MAIN(TestHtmlPublication)
#include "tst_HtmlPublication.moc"
