/*
 * Follows the search field from a saved page file to its use in a browser. One test builds a site
 * of two pages, saves them, reads the field back, publishes the site and lets a probe script
 * search the published pages. The other publishes a page without a field and expects that no index
 * file is written. Both run from the build folder, which initTestCase() makes the current
 * directory and cleanupTestCase() leaves again.
 */
#include "support/ComponentFixture.h"

#include "support/BrowserProbe.h"
#include "support/SavedComponent.h"

#include "components/search/VrenkDataSearchEngine.h"
#include "model/WebLibraries.h"

#include <QJsonArray>
#include <QtTest>

namespace {

// Appends a text component built from a saved record, as a page file would hold it. release()
// gives up the ownership, so the page's list holds the raw pointer from then on. The list's size
// goes into the geometry: behind the search field the home page's text gets 1, the contact page's
// text gets 0.
void addText(WebPageData *page, const QString &unid, const QString &words)
{
    const QString pageForm = QStringLiteral("<vrenk_text_02><a=left f=Arial s=16 c=#000000 y=0 b=0 i=0 u=0 >") + words;
    page->components().append(
        savedComponent(QStringLiteral("VrenkDataText"),
                       savedGeometry(QPoint(20, 120), QSize(300, 100), page->components().size())
                           + savedLanguageRecord(QStringLiteral("VrenkLanguageDataText"),
                                                 savedValue(QStringLiteral("text"), pageForm))
                           + savedValue(QStringLiteral("unid"), unid))
            .release());
}

QStringList searchIndexFiles(const QString &root)
{
    // The pattern is anchored at the start of the name, so an index file inside a subfolder would
    // not be counted.
    return filesUnder(root).filter(QRegularExpression(QStringLiteral("^kx_search_index_.*\\.js$")));
}

} // namespace

// Sites with and without a search field saved, read again, published to the FTP test server,
// and the field used in a real browser.
class TestSearchFieldPublication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fieldSearchesThePublishedSite();
    void siteWithoutFieldHasNoIndex();

private:
    QString previousFolder;
};

void TestSearchFieldPublication::initTestCase()
{
    // The site's script library is taken from the program's data folder.
    previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR)));
}

void TestSearchFieldPublication::cleanupTestCase()
{
    QDir::setCurrent(previousFolder);
}

void TestSearchFieldPublication::fieldSearchesThePublishedSite()
{
    ComponentSite site(1);
    QVERIFY(site.publishable());
    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    WebPageData *contact = site.newPage(QStringLiteral("Contact.wpml"), QStringLiteral("P2"));
    auto *field = new VrenkDataSearchEngine;
    // The unid becomes part of the element ids: "u" gives kx-id-u for the block and
    // kx-id-u-search-input for the input, which the probe script looks up.
    field->unid = QStringLiteral("u");
    field->geometry.pos = QPoint(20, 20);
    field->geometry.size = QSize(260, 20);
    field->button_width = 70;
    field->button_graphics.has_shadow = false;
    field->getLanguageData(QString())->label = QStringLiteral("Search");
    home->components().append(field);
    addText(home, QStringLiteral("t1"), QStringLiteral("Oranges from the south"));
    addText(contact, QStringLiteral("t2"), QStringLiteral("Oranges and lemons"));
    QVERIFY(home->save());
    QVERIFY(contact->save());
    // The texts get their blog ids when read: only the field is compared.
    const QString dump = field->toString(QStringLiteral("dump"), true);
    WebPageData reopened(&site.project, QStringLiteral("Home.wpml"));
    QVERIFY(reopened.load(home->filePath()));
    // The field was appended first, so it is component 0 of the page read back. The check for null
    // must come before the comparison that reads through the pointer.
    auto *read = dynamic_cast<VrenkDataSearchEngine *>(reopened.components().value(0));
    QVERIFY(read);
    QCOMPARE(read->toString(QStringLiteral("dump"), true), dump);

    site.project.webLibraries()->update();
    QString error;
    QVERIFY2(site.publish(&error), qPrintable(error));
    const QString root = site.publishedRoot();
    QCOMPARE(searchIndexFiles(root).size(), 1);
    const QByteArray page = fileBytes(root + QStringLiteral("index.html"));
    // The width is 260 less the button's 70 less 13, which gives 177; the height of 20 is the
    // component's own.
    QVERIFY(page.contains("Kx_search_input('kx-id-u-search-input',177,20);"));
    const QString contactPage = contact->getHtmlVersionFileName(QString());

    // The test is skipped only from here on, so a failure in saving, reading or publishing still
    // shows on a machine without the browser.
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    // The script waits until both the library's result function and the index exist before it
    // types. "lemons" stands on one page and "oranges" on both, so the second search is known to
    // be finished when the number of links is no longer 1.
    writeProbe(root, {QStringLiteral("index.html")}, QStringLiteral(R"(
var w=frame(0), d=w.document;
var input=d.getElementById('kx-id-u-search-input');
function links(){var l=d.getElementById('kx-id-u-search-input-results');
  return l?Array.prototype.map.call(l.querySelectorAll('a'),function(a){return a.getAttribute('href')}).sort():null}
when(function(){return typeof w.KX_searchShowResults=='function'&&typeof w.CONST_KX_SEARCH_INDEX!='undefined'},function(){
  var r=input.getBoundingClientRect();
  var size=[r.width,r.height];
  input.value='lemons';
  input.dispatchEvent(new w.KeyboardEvent('keydown',{key:'Enter',keyCode:13,bubbles:true}));
  when(function(){return links()!==null},function(){
    var enter=links();
    var title=d.getElementById('kx-id-u-search-input-results').firstChild.textContent;
    input.value='oranges';
    var button=d.querySelector('#kx-id-u a[href^="javascript:"]');
    if(button) button.click();
    when(function(){var l=links();return l&&l.length!=enter.length},function(){
      done({size:size,enter:enter,title:title,clicked:links(),button:!!button});
    });
  });
});
)"));
    const QJsonObject result = runProbe(root);
    QVERIFY(!result.isEmpty());
    QCOMPARE(result.value(QStringLiteral("size")).toArray(), (QJsonArray{177, 20}));
    QCOMPARE(result.value(QStringLiteral("title")).toString(), QStringLiteral("Search result"));
    QCOMPARE(result.value(QStringLiteral("enter")).toArray(), (QJsonArray{contactPage}));
    QVERIFY(result.value(QStringLiteral("button")).toBool());
    // The probe returns its links sorted, so the expected pair is put in the same order. The
    // contact page's file name is asked from the page, so the order is not fixed here.
    QJsonArray both{contactPage, QStringLiteral("index.html")};
    if (both[0].toString() > both[1].toString())
        both = QJsonArray{both[1], both[0]};
    QCOMPARE(result.value(QStringLiteral("clicked")).toArray(), both);
}

void TestSearchFieldPublication::siteWithoutFieldHasNoIndex()
{
    ComponentSite site(1);
    QVERIFY(site.publishable());
    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    addText(home, QStringLiteral("t1"), QStringLiteral("Oranges from the south"));
    QVERIFY(home->save());
    QString error;
    QVERIFY2(site.publish(&error), qPrintable(error));
    const QString root = site.publishedRoot();
    QVERIFY(filesUnder(root).contains(QStringLiteral("index.html")));
    // The home page was found above, so an empty list means that the index was left out and not
    // that nothing was published.
    QCOMPARE(searchIndexFiles(root), QStringList());
}

QV_TEST_MAIN(TestSearchFieldPublication)
#include "tst_SearchFieldPublication.moc"
