/*
 * Takes one page with a frame and an anchor through saving, reopening, generating and publishing,
 * then inspects the files that arrive under the published root. The steps build on each other: the
 * project file must exist before the frame's link is published, and publishing follows the
 * reopening, so whatever the save loses is also lacking on the server.
 */
#include "support/ComponentFixture.h"
#include "support/SavedComponent.h"

#include "components/frame/VrenkDataFrame.h"

#include <QtTest>

// A page with a frame showing a project file and an anchor: saved, read again, generated and
// published to the FTP test server with the file.
class TestFramePublication : public QObject
{
    Q_OBJECT

private slots:
    void saveReopenPublish();
};

void TestFramePublication::saveReopenPublish()
{
    ComponentSite site(1);
    QVERIFY(site.publishable());
    QVERIFY(site.addProjectFile(QStringLiteral("docs/news.html"), "<p>news</p>", QStringLiteral("m-news")));

    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    auto *frame = new VrenkDataFrame;
    frame->unid = QStringLiteral("f1");
    frame->comp_desc = QStringLiteral("news");
    frame->geometry.pos = QPoint(20, 30);
    frame->geometry.size = QSize(300, 200);
    // Type 4 links to a project file; the address is the path under which the file was added
    // above.
    frame->frame_data.getLink()->setLinkType(4);
    frame->frame_data.getLink()->setUrl(QStringLiteral("docs/news.html"));
    home->components().append(frame);
    home->components().append(savedComponent(QStringLiteral("VrenkDataAnchor"),
                                              QStringLiteral(R"(<geometry><pos x="20" y="400"/></geometry>)"
                                                             R"(<anchor_name val="abc"/><unid val="a1"/>)"))
                                  .release());
    QString error;
    // home and frame are not used after this call, since the pages read back need not be the same
    // objects.
    QVERIFY2(site.saveAndReopen(home, &error), qPrintable(error));

    QVERIFY2(site.publish(&error), qPrintable(error));

    const QString root = site.publishedRoot();
    const QStringList published = filesUnder(root);
    QVERIFY2(published.contains(QStringLiteral("index.html")), qPrintable(published.join(QLatin1Char(','))));
    const QByteArray page = fileBytes(root + QStringLiteral("index.html"));
    // The link's docs/news.html gains the folder tessaline_files/ in the published page, and the
    // copied file must lie at exactly that relative path for the frame to find it.
    QVERIFY2(page.contains("<IFRAME  name=\"frm-news\" FRAMEBORDER=\"0\" WIDTH=\"300\" HEIGHT=\"200\" "
                           "SRC=\"tessaline_files/docs/news.html\" scrolling=\"auto\"></IFRAME>"),
             page.constData());
    QVERIFY(page.contains("<a name=\"anchor-abc\">&nbsp;</a>"));
    // The file the frame shows travels with the page.
    QVERIFY2(published.contains(QStringLiteral("tessaline_files/docs/news.html")),
             qPrintable(published.join(QLatin1Char(','))));
    QCOMPARE(fileBytes(root + QStringLiteral("tessaline_files/docs/news.html")), QByteArray("<p>news</p>"));
}

QV_TEST_MAIN(TestFramePublication)
#include "tst_FramePublication.moc"
