/*
 * Generates one page full of text components and compares the files written with stored golden
 * copies, once as an open page and once as a protected one. textPage() builds the same page for
 * every test, so the golden files depend on its ids, positions and colours. A second test
 * generates the unchanged page again and expects neither files nor any contribution to the
 * generation context. The working folder is switched for the whole run, because its path is
 * replaced in the output before comparing.
 */
#include "support/ComponentFixture.h"

#include "components/text/VrenkDataText.h"
#include "components/text/VrenkLanguageDataText.h"
#include "util/Translations.h"
#include "values/HyperLink.h"

#include <QtTest>

// Text components as the page writer places them in a generated page.
class TestTextInGeneratedPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void goldenFiles_data();
    void goldenFiles();
    void nothingWhenUpToDate();

private:
    QString m_previousFolder;
    QString m_cwd;
};

namespace {

const QString kGolden = testData(QStringLiteral("page/"));

// Adds a text to the page and returns it so that the caller can set further fields before the page
// is generated. The blog id starts out equal to unid; a caller that wants another one overwrites
// it.
VrenkDataText *addText(WebPageData *page, const QString &unid, const QRect &rect, const QString &body)
{
    auto *text = new VrenkDataText;
    text->unid = unid;
    text->blog_id = unid;
    text->geometry.pos = rect.topLeft();
    text->geometry.size = rect.size();
    // Read before the append below, so the first text gets 0, the second 1, and later texts lie
    // above earlier ones.
    text->geometry.z = page->components().size();
    // The body starts inside a run that is already open, so callers may pass bare words or add
    // tags of their own.
    text->getLanguageData(QString())->text =
        QStringLiteral("<vrenk_text_02><a=left f=Arial s=12 c=#000000 y=0 b=0 i=0 u=0 >") + body;
    page->components().append(text);
    return text;
}

// One page holding every variant: a new text with a link, scrolling texts at six speeds,
// a text whose background casts a shadow, and two blogs, with and without button shadow.
WebPageData *textPage(ComponentSite &site)
{
    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    PageSize workspace;
    workspace.setSize(QSize(800, 900));
    home->background().setWorkspace(workspace);

    // The query holds =, & and ?, characters that have a meaning of their own in tagged text or
    // HTML, so the link code has to carry them through both.
    HyperLink link;
    link.setExternalUrl(QStringLiteral("http://example.org/a?b=1&c=2"));
    addText(home, QStringLiteral("n1"), QRect(10, 10, 200, 100),
            QStringLiteral("Hello <a=left f=Arial s=12 c=#000000 y=0 b=0 i=0 u=1 lnk=") + link.linkCode()
                + QStringLiteral(" >world"));

    // The ids are built from these values, m3 to m0, so they have to stay distinct.
    const QList<int> speeds = {3, 5, 10, 25, 95, 0};
    for (int i = 0; i < speeds.size(); ++i) {
        // Steps of 110 leave 10 pixels between boxes 100 wide; the sixth starts at 560 and ends at
        // 660, inside the 800 wide workspace.
        VrenkDataText *moving = addText(home, QStringLiteral("m%1").arg(speeds.at(i)),
                                        QRect(10 + 110 * i, 130, 100, 60), QStringLiteral("moving"));
        moving->data.marquee = true;
        moving->data.marquee_speed = speeds.at(i);
        // Alternates 0 and 1, so speeds 3, 10 and 95 run with one orientation and 5, 25 and 0 with
        // the other.
        moving->data.orientation = i % 2;
        if (speeds.at(i) == 25)
            moving->data.text_margin = 5;
    }

    VrenkDataText *shadow = addText(home, QStringLiteral("s1"), QRect(10, 220, 150, 80), QStringLiteral("shadow"));
    shadow->background.has_shadow = true;
    shadow->data.over_link_color.setColor(QColor(0xcc, 0x33, 0x00));
    shadow->data.over_link_underlined = false;

    VrenkDataText *blog = addText(home, QStringLiteral("b1"), QRect(200, 220, 300, 200), QStringLiteral("blog"));
    blog->enabled_blog = true;
    // Differs from the unid b1 on purpose: goldenFiles() finds news as the blog name but b1 in the
    // button id, which shows which field goes where.
    blog->blog_id = QStringLiteral("news");
    blog->blog_form_has_url = false;
    blog->blog_but_shadow = false;
    blog->blog_3d_effect = false;

    // Keeps its default blog id and button shadow, the counterpart to the blog above: it is
    // declared as b2 with true.
    VrenkDataText *shaded = addText(home, QStringLiteral("b2"), QRect(200, 480, 300, 200), QStringLiteral("blog"));
    shaded->enabled_blog = true;
    shaded->blog_col_but_bg1.setColor(QColor(0x10, 0x20, 0x30));
    shaded->blog_col_button_gloss.setColor(QColor(0x40, 0x50, 0x60));
    shaded->blog_col_but_text.setColor(QColor(0xff, 0xff, 0xee));
    return home;
}

} // namespace

void TestTextInGeneratedPage::initTestCase()
{
    // A folder without an installation's version file keeps the generator line fixed.
    m_previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(kGolden));
    // Read back after the switch, so it is the path as Qt reports it for the current folder;
    // goldenFiles() replaces exactly this string by $CWD.
    m_cwd = QDir::currentPath();
    QVERIFY(Translations::loadTranslations(QStringLiteral(QV_BUILD_DIR "/datas/languages/web_"),
                                           {QStringLiteral("en"), QStringLiteral("fr")}));
}

void TestTextInGeneratedPage::cleanupTestCase()
{
    Translations::reloadTranslations({});
    // The saved path is the folder that was current before initTestCase() changed it.
    QDir::setCurrent(m_previousFolder);
}

void TestTextInGeneratedPage::goldenFiles_data()
{
    QTest::addColumn<bool>("protectedPage");
    QTest::addColumn<QStringList>("compared");
    QTest::newRow("texts") << false
                           << QStringList{"index.html", "index_datas.xml", "index_m.html"};
    // Only the page with the hidden text differs in what the texts write.
    QTest::newRow("protected") << true << QStringList{"index.html"};
}

void TestTextInGeneratedPage::goldenFiles()
{
    QFETCH(bool, protectedPage);
    QFETCH(QStringList, compared);
    ComponentSite site(3);
    WebPageData *home = textPage(site);
    if (protectedPage) {
        // Password and page flag are both set before generating, since the files are written in
        // that call.
        site.project.generalSettings().setAccessPassword(QStringLiteral("secret"));
        home->setProtected(true);
    }
    QVERIFY(!site.generate(home));
    const QStringList files = {QStringLiteral("index.html"), QStringLiteral("index_datas.xml"),
                               QStringLiteral("index_m.html")};
    // The listing is sorted by name and compared whole, so an extra file fails the test as much as
    // a missing one. A protected page must give the same three names, although only one of them is
    // compared below.
    QCOMPARE(QDir(site.outPath()).entryList(QDir::Files, QDir::Name), files);
    // The row name is also the folder of its golden files, so renaming a row means moving that
    // folder.
    for (const QString &name : compared)
        QV_COMPARE_GOLDEN(site.generated(name).replace(m_cwd.toUtf8(), "$CWD"),
                          kGolden + QTest::currentDataTag() + QLatin1Char('/') + name);

    // The blog script comes with the page only when a blog is on it.
    const QByteArray html = fileBytes(site.outPath() + QStringLiteral("index_m.html"));
    QVERIFY(html.contains("kx_blog.js"));
    // The last argument follows blog_but_shadow, switched off for this blog and left at its
    // default for b2. The line end is part of the check: CR and LF.
    QVERIFY(html.contains("KX_blog_declare('news','button-b1-div0',false)\r\n"));
    QVERIFY(html.contains("KX_blog_declare('b2','button-b2-div0',true)\r\n"));
    // The linked copy of every text goes into the hidden page text, except on a protected page.
    const QByteArray flashPage = fileBytes(site.outPath() + QStringLiteral("index.html"));
    // The linked word comes from the text n1, the only one with a link.
    QCOMPARE(flashPage.contains("world</a>"), !protectedPage);
}

void TestTextInGeneratedPage::nothingWhenUpToDate()
{
    ComponentSite site(3);
    WebPageData *home = textPage(site);
    QVERIFY(!site.generate(home));
    // The output is deleted after the first run, so any file written by the second one would bring
    // the folder back.
    QDir(site.outPath()).removeRecursively();

    site.newRun();
    GenerationContext context(site.state.get(), home->fileName());
    context.setLanguages(QString(), QStringLiteral("en"));
    // Starts as false so that the check below passes only if generate() sets it.
    bool upToDate = false;
    home->generate(&context, &upToDate);
    QVERIFY(upToDate);
    QVERIFY(!QDir(site.outPath()).exists());
    // Even with nothing written, the components could have left features, text, styles or load
    // calls in the context; all of these must stay free of them.
    QVERIFY(!context.hasFeature(QStringLiteral("BLOG")));
    QVERIFY(context.getHiddenText().isEmpty());
    QVERIFY(context.getHtmlVersionText().isEmpty());
    QVERIFY(!context.getHtmlVersionStyles().contains(QLatin1String("kxCSStext")));
    QVERIFY(!context.getHtmlVersionOnload().contains(QLatin1String("KX_")));
}

QV_TEST_MAIN(TestTextInGeneratedPage)
#include "tst_TextInGeneratedPage.moc"
