/*
 * Builds a small site of three pages, publishes it to a local folder and lets a headless browser
 * load it with a probe script, which gathers what it finds into one JSON object. All of that
 * happens once, in initTestCase; the test slots read their part of the object and compare it with
 * the tables the site was built from. The tables are therefore tied to the result by row name, by
 * index or by query text, and changing one side means changing the other. Without a browser the
 * whole test is skipped.
 */
#include "model/GenerationFixture.h"

#include "support/BrowserProbe.h"
#include "support/ComponentRecords.h"
#include "support/FileBytes.h"
#include "support/FtpPublication.h"
#include "support/SavedComponent.h"

#include "components/common/ComponentKindRegistry.h"
#include "model/WebLibraries.h"
#include "references/SynchroStamp.h"
#include "util/WebText.h"
#include "values/HyperLink.h"
#include "values/LanguageDependantDataPage.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {

// One link of the home page: the component that carries it, the project file it opens and the
// description of the frame it opens in (none: its own window).
struct LinkCase
{
    // Both the tag of the test row and the key under which the script files its findings, so it
    // has to be unique.
    const char *name;
    // Picks the branch that builds the component in initTestCase; a kind not named there is built
    // as a text.
    const char *kind;
    const char *file;
    // Has to be one of kFrames, by which the window name is looked up: a description not found
    // there would give an empty target.
    const char *frame;
};

// The position gives the component its unid, l0 to l4. The button has to stay first, since the
// script looks for its label under "button-l0-div0".
const LinkCase kLinks[] = {
    {"apostrophe and quotes", "button", "it's \"x\".txt", "Say \"hi\""},
    {"angle bracket and ampersand", "image", "a<b&c.txt", "x\"onmouseover=\"kxHit=1"},
    {"number sign", "zone", "photo #1.txt", nullptr},
    {"blank, letters beyond ASCII, percent", "menu", "\xc3\xa9t\xc3\xa9 100%.txt", "Say \"hi\""},
    {"quotes in a text", "text", "it's\"x\".txt", nullptr},
};

// Placed on the home page in this order, in which nothingInjected expects the names of the
// iframes. Written unescaped into an attribute, the second would close it at its first quote and
// add a handler that sets kxHit.
const char *const kFrames[] = {"Say \"hi\"", "x\"onmouseover=\"kxHit=1"};

// Holds two double blanks, which HTML would show as single ones if they were written as they are.
const QString kLabel = QStringLiteral("Go to  the  files");

// Photos of the album: the name, the size of the source picture and whether it is turned a quarter,
// as data/saved/photo_album.xml holds them.
struct PhotoCase
{
    const char *name;
    QSize size;
    bool turned;
};

// In the order of the album's entries, since albumPhotos pairs them by index. The sizes cover a
// wide, a square and a tall picture, and a wide one that a quarter turn makes tall.
const PhotoCase kPhotos[] = {
    {"photo #1.jpg", QSize(300, 200), false},
    {"say \"cheese\".jpg", QSize(240, 240), false},
    {"\xc3\xa9.jpg", QSize(200, 300), false},
    {"turned.jpg", QSize(320, 160), true},
};

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// A link that opens in its own window. For a link into a frame, initTestCase changes the opening
// and adds the frame's name afterwards.
HyperLink fileLink(const QString &file)
{
    HyperLink link;
    link.setLinkType(4);
    link.setUrl(file);
    link.setOpening(0);
    return link;
}

// A component as the page file holds it, placed above those of the page.
VrenkDataGeneric *place(WebPageData *page, const QString &className, const QString &unid, const QRect &rect,
                        const QString &members)
{
    // The number of components before the append is the position handed to savedGeometry: 0 for
    // the first of a page, 1 for the next.
    VrenkDataGeneric *component =
        savedComponent(className, savedGeometry(rect.topLeft(), rect.size(), page->components().size()) + members
                                      + savedValue(QStringLiteral("unid"), unid))
            .release();
    // release() has given up the ownership: the pointer returned is the one in the page's list,
    // and callers must not delete it.
    page->components().append(component);
    return component;
}

void setTitle(WebPageData *page, const QString &title, const QString &keywords = QString())
{
    // A failed QVERIFY leaves this helper alone: the failure is recorded, but the caller goes on.
    auto *texts = dynamic_cast<LanguageDependantDataPage *>(page->languageData(QString(), true));
    QVERIFY(texts);
    texts->setWebTitle(title);
    texts->setWebKeywords(keywords);
}

// The text's runs as its record saves them, at 4/3 of the editor's size of 12. A page file holds
// a blog identifier for every text; the reader would give one read without it a new one.
void addText(WebPageData *page, const QString &unid, const QRect &rect, const QString &body)
{
    // The body follows the opening mark of the first run as it is, so it has to come in the
    // editor's stored form: a link as a further mark, letters beyond ASCII as references.
    place(page, QStringLiteral("VrenkDataText"), unid, rect,
          savedLanguageRecord(QStringLiteral("VrenkLanguageDataText"),
                              savedValue(QStringLiteral("text"),
                                         QStringLiteral("<vrenk_text_02><a=left f=Arial s=16 c=#000000 y=0 b=0 i=0 u=0 >")
                                             + body))
              + savedValue(QStringLiteral("blog_id"), unid));
}

// The album's members from its data file, each "{id}" a new modification, as the album stamps a
// picture when it sizes it.
QString albumMembers()
{
    QString members = savedMembersFile(QStringLiteral("photo_album.xml"));
    const QString mark = QStringLiteral("{id}");
    // The search goes on from the place just filled, with a new call for each mark; one replace
    // over the whole string would give every picture the same modification. It ends because an
    // identifier does not itself contain the mark.
    for (qsizetype at = members.indexOf(mark); at >= 0; at = members.indexOf(mark, at))
        members.replace(at, mark.size(), makeModificationId(&members));
    return members;
}

// The site is published into a local folder, as a user publishing to a folder of his disk.
bool publishToFolder(GenerationFixture &site, const QString &target, QString *error)
{
    return publishRequest(site.request, localFolderSettings(target), error, nullptr, 120000);
}

} // namespace

// One published site of hostile names, loaded once in a real browser: links to files whose
// names hold quotes, "<", "&", "#", blanks and letters beyond ASCII, into frames whose
// descriptions hold quotes and a handler; a button labelled with blanks; an album of photos so
// named, one turned; and the site search over words beyond ASCII.
class TestPublishedSiteInBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void links_data();
    void links();
    void nothingInjected();
    void buttonLabel();
    void albumPhotos();
    void search_data();
    void search();

private:
    // A key that is missing or null gives an empty object. The script writes null for an album not
    // drawn, which is why the tests look at isEmpty() first.
    QJsonObject result(const char *key) const { return m_result.value(QLatin1String(key)).toObject(); }

    // Stays empty until initTestCase is about to change the folder, which tells cleanupTestCase
    // whether there is anything to restore.
    QString m_previousFolder;
    // Filled once by initTestCase and then just read, so the test slots do not depend on each
    // other's order.
    QJsonObject m_result;
    // From a frame's description to the window name that links have to hold as their target.
    QMap<QString, QString> m_frameNames;
    // File names of the published pages, without a folder, as the search results link to them.
    QString m_searchPage;
    QString m_albumPage;
};

// Does the whole work in a fixed order: pages and files, publication, then the probe. The site is
// local to this function, so whatever the slots need later has to be put into members before it
// returns. A failure here keeps the slots from running.
void TestPublishedSiteInBrowser::initTestCase()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    m_previousFolder = QDir::currentPath();
    // The site's script library is taken from the program's data folder.
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR)));
    GenerationFixture site(1);
    WebProject::setCurrentProject(&site.project);
    // Clears the project on every way out, including the return of a failed QVERIFY. Being
    // declared after the site, the guard runs before the site is destroyed, so the current project
    // does not point to one that is gone.
    const auto closeProject = qScopeGuard([] { WebProject::setCurrentProject(nullptr); });
    site.request.WorkPath = site.project.projectContext().distantPath();
    // The search for "cheese" expects photos as hits, which takes the indexing of images and of
    // their file names.
    SearchIndexationSettings &indexation = site.project.generalSettings().searchIndexationSettings();
    indexation.setImageIndexationEnabled(true);
    indexation.setImageFilenameIndexationEnabled(true);
    const QString files = site.project.projectContext().filesPath();
    const QString images = site.project.projectContext().imagesPath();
    for (const QString &folder : {files, images, site.project.projectContext().pagesPath()})
        QVERIFY(QDir().mkpath(folder));

    // Home: two frames, and one link of each kind to a file, some into the frames.
    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    setTitle(home, QStringLiteral("Home"));
    // The frames come before the links, since the links need their window names. These are asked
    // of the registry rather than written here, so the test follows however a name is made from a
    // description.
    for (int i = 0; i < int(std::size(kFrames)); ++i) {
        VrenkDataGeneric *frame = place(home, QStringLiteral("VrenkDataFrame"), QStringLiteral("f%1").arg(i),
                                        QRect(500, 20 + 170 * i, 300, 150),
                                        savedValue(QStringLiteral("comp_desc"), text(kFrames[i])));
        const QStringList names = ComponentKindRegistry::instance().linkTargets(
            ComponentKindRegistry::LinkTarget::Window, {frame});
        QCOMPARE(names.size(), 1);
        m_frameNames.insert(text(kFrames[i]), names.first());
    }
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QVERIFY(picture.save(images + QStringLiteral("pic.png")));
    QJsonArray rows;
    int n = 0;
    for (const LinkCase &row : kLinks) {
        const QString file = text(row.file);
        // Each file tells its own name, as in "content of photo #1.txt", so the script can see
        // which file an address or a frame really shows.
        QVERIFY(writeFileBytes(files + file, (QStringLiteral("content of ") + file).toUtf8()));
        HyperLink link = fileLink(file);
        if (row.frame) {
            link.setOpening(1);
            link.setFrameTarget(m_frameNames.value(text(row.frame)));
        }
        // Numbered by row: the blocks are l0 to l4, 60 pixels apart and 40 high, so none covers
        // another.
        const QString unid = QStringLiteral("l%1").arg(n);
        const QRect rect(20, 20 + 60 * n, 200, 40);
        const QString kind = QLatin1String(row.kind);
        // The same record serves four kinds, but sits elsewhere in each: in the button's graphic
        // properties, among the own members of image and zone, and in the entry of a menu. A text
        // holds the link as code in its run instead.
        const QString saved = link.toString(QStringLiteral("link"));
        // A button's label read without its alignment is left-aligned: the page file holds it.
        if (kind == QLatin1String("button")) {
            place(home, QStringLiteral("VrenkDataButton"), unid, rect,
                  savedLanguageRecord(QStringLiteral("VrenkLanguageDataButton"), savedValue(QStringLiteral("label"), kLabel))
                      + QStringLiteral("<graphic_props>") + saved
                      + QStringLiteral(R"(<text-style><align val="center"/></text-style></graphic_props>)"));
        } else if (kind == QLatin1String("image")) {
            place(home, QStringLiteral("VrenkDataImage"), unid, rect,
                  QStringLiteral(R"(<roll_over><img><synchro_modification val="m-pic"/>)"
                                 R"(<synchro_publication val="images/pic.png"/><ref val="pic.png"/></img></roll_over>)")
                      + saved);
        } else if (kind == QLatin1String("zone")) {
            place(home, QStringLiteral("VrenkDataColorZone"), unid, rect, saved);
        } else if (kind == QLatin1String("menu")) {
            // A menu is held in two parts: the labels in the language record, the links in
            // menu_data. Both have one entry here, so "Files" goes with the link.
            place(home, QStringLiteral("VrenkDataDynMenu"), unid, rect,
                  savedLanguageRecord(QStringLiteral("VrenkLanguageDataDynMenu"),
                                      QStringLiteral(R"(<data><OBJECT><label val="Files"/></OBJECT></data>)"))
                      + QStringLiteral("<menu_data><childs><OBJECT><data>") + saved
                      + QStringLiteral("</data></OBJECT></childs></menu_data>"));
        } else {
            addText(home, unid, rect,
                    QStringLiteral("See <a=left f=Arial s=16 c=#000000 y=0 b=0 i=0 u=1 lnk=") + link.linkCode()
                        + QStringLiteral(" >the file"));
        }
        // What the script needs for one link: where to look, what to expect and where it opens.
        // With an empty target it stops after fetching the file.
        rows.append(QJsonObject{{QStringLiteral("name"), QLatin1String(row.name)},
                                {QStringLiteral("block"), QStringLiteral("kx-id-") + unid},
                                {QStringLiteral("file"), file},
                                {QStringLiteral("target"), link.target()}});
        ++n;
    }
    QVERIFY(home->save());

    // An album whose photos are named as visitors name theirs.
    WebPageData *photos = site.newPage(QStringLiteral("Photos.wpml"), QStringLiteral("P2"));
    setTitle(photos, QStringLiteral("Photos et sons"));
    for (int i = 0; i < int(std::size(kPhotos)); ++i) {
        // Hues 0, 80, 160 and 240 keep the pictures apart. A hue has to stay below 360, so this
        // step serves five photos at most.
        QImage source(kPhotos[i].size, QImage::Format_RGB32);
        source.fill(QColor::fromHsv(i * 80, 200, 200));
        QVERIFY(source.save(images + text(kPhotos[i].name), "JPG"));
    }
    place(photos, QStringLiteral("VrenkDataPhotoAlbum"), QStringLiteral("a1"), QRect(20, 20, 500, 400), albumMembers())
        ->setPageKey(photos);
    QVERIFY(photos->save());

    // The words to search, on a page with the search field.
    WebPageData *search = site.newPage(QStringLiteral("Search.wpml"), QStringLiteral("P3"));
    setTitle(search, QStringLiteral("Voyages"), QString::fromUtf8("\xe6\x9d\xb1\xe4\xba\xac"));
    // Its button's label too is read left-aligned without its alignment.
    place(search, QStringLiteral("VrenkDataSearchEngine"), QStringLiteral("s1"), QRect(20, 20, 260, 20),
          savedValue(QStringLiteral("button_width"), QStringLiteral("70"))
              + savedLanguageRecord(QStringLiteral("VrenkLanguageDataSearchEngine"),
                                    savedValue(QStringLiteral("label"), QStringLiteral("Search")))
              + QStringLiteral(R"(<button_graphics><text-style><align val="center"/></text-style></button_graphics>)"));
    // Stored as the text editor stores it: letters beyond "}" as references.
    addText(search, QStringLiteral("t1"), QRect(20, 60, 400, 100),
            encodeHtmlEntities(QString::fromUtf8("Espa\xc3\xb1" "a, Stra\xc3\x9f" "e und "
                                                 "\xd0\x9c\xd0\xbe\xd1\x81\xd0\xba\xd0\xb2\xd0\xb0"),
                               false));
    QVERIFY(search->save());
    // The names are taken from the pages themselves, as both the probe and the expected addresses
    // of the hits need them.
    m_searchPage = search->getHtmlVersionFileName(QString());
    m_albumPage = photos->getHtmlVersionFileName(QString());

    site.project.webLibraries()->update();
    const QString target = site.folder.path() + QStringLiteral("/target/");
    QString error;
    QVERIFY2(publishToFolder(site, target, &error), qPrintable(error));

    QJsonObject frames;
    for (auto it = m_frameNames.cbegin(); it != m_frameNames.cend(); ++it)
        frames.insert(it.key(), it.value());
    QJsonArray queries;
    // The literals are split because a hex escape takes in every hex digit that follows: "\xb1a"
    // would be one escape, not a byte and a letter. The Cyrillic word is in lower case here but
    // has a capital on the page, so finding it takes a search that disregards case.
    for (const char *query : {"Espa\xc3\xb1" "a", "Stra\xc3\x9f" "e", "\xd0\xbc\xd0\xbe\xd1\x81\xd0\xba\xd0\xb2\xd0\xb0",
                              "\xe6\x9d\xb1\xe4\xba\xac", "cheese"})
        queries.append(QString::fromUtf8(query));
    // QJsonDocument holds an array or an object, not a bare string. The label therefore goes in as
    // an array of one, from which "[0]" picks it in the script.
    const auto json = [](const QJsonValue &value) {
        return QString::fromUtf8(value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                                                 : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    };
    // The order of the pages is the script's frame(0), frame(1) and frame(2). The script waits
    // until the album is drawn and the search index is loaded, then runs button, handlers, album,
    // search and links one after the other before it hands over the result. Links come last, since
    // their clicks load files into the frames of the home page. A frame that does not show its
    // file is given up after 3000 ms, so a wrong target ends as a failed comparison and not as an
    // endless wait.
    writeProbe(target, {QStringLiteral("index.html"), m_albumPage, m_searchPage},
               QStringLiteral("var ROWS=") + json(rows) + QStringLiteral(";var QUERIES=") + json(queries)
                   + QStringLiteral(";var LABEL=") + json(QJsonArray{kLabel}) + QStringLiteral("[0];")
                   + QStringLiteral(R"(
var w=frame(0), d=w.document, aw=frame(1), ad=aw.document, sw=frame(2), sd=sw.document;
var out={links:{},handlers:[]};
function seq(items,step,end){var i=0;(function next(){if(i>=items.length)return end();step(items[i++],next)})()}
function fetchText(url,then){fetch(url).then(function(x){return x.ok?x.text():'status '+x.status},
  function(e){return 'failed '+e}).then(then)}
// Links: what the browser reads in each, what it fetches, where it opens.
function links(then){
  seq(ROWS,function(row,next){
    var box=d.getElementById(row.block), a=box?box.querySelector('a[href]'):null;
    if(!a){out.links[row.name]=null;return next();}
    var r=out.links[row.name]={path:decodeURIComponent(new URL(a.href).pathname),target:a.getAttribute('target')};
    fetchText(a.href,function(body){
      r.fetched=body;
      if(!row.target) return next();
      var frames=d.getElementsByName(row.target);
      r.frames=frames.length;
      if(frames.length!==1) return next();
      a.click();
      var started=Date.now();
      when(function(){var doc=null;try{doc=frames[0].contentDocument}catch(e){}
        return (doc&&doc.body&&doc.body.textContent==='content of '+row.file)||Date.now()-started>3000},function(){
        try{r.inFrame=frames[0].contentDocument.body.textContent}catch(e){r.inFrame='blocked'}
        next();
      });
    });
  },then);
}
// Handlers: none of the page's elements carries one made of a frame's description.
function handlers(){
  Array.prototype.forEach.call(d.querySelectorAll('*'),function(e){
    Array.prototype.forEach.call(e.attributes,function(at){
      if(at.value.indexOf('kxHit')>=0&&at.name!=='name'&&at.name!=='target') out.handlers.push(e.tagName+' '+at.name);
    });
    if(e.tagName==='A') e.dispatchEvent(new w.MouseEvent('mouseover',{bubbles:true}));
  });
  out.hit=typeof w.kxHit!=='undefined';
  out.frameNames=Array.prototype.map.call(d.querySelectorAll('iframe'),function(f){return f.getAttribute('name')});
}
function button(){
  var label=d.getElementById('button-l0-div0');
  // Non-breaking blanks are read as blanks: the page's dump would write them as references.
  out.button={literal:label?label.textContent.indexOf('&nbsp;')>=0:null,
              label:label?label.textContent.replace(/\u00a0/g,' '):null};
}
// The album: every thumbnail and every big picture loads, at its published proportions.
function album(then){
  var al=aw.kx_global_photo_album&&aw.kx_global_photo_album['kx-id-a1'];
  if(!al||!al.drawn){out.album=null;return then();}
  out.album={photos:[]};
  var thumbs=ad.querySelectorAll('#kx-id-a1 img.kx-album-thumb');
  when(function(){return Array.prototype.every.call(thumbs,function(t){return t.complete})},function(){
    out.album.thumbs=thumbs.length;
    out.album.loadedThumbs=Array.prototype.filter.call(thumbs,function(t){return t.naturalWidth>0}).length;
    seq(al.def.map(function(e,i){return i}),function(i,next){
      var entry=al.def[i];
      aw.kx_albumShow(al,i);
      var img=al.view.preview.img, frame=al.view.preview.frame;
      when(function(){return img.complete},function(){
        out.album.photos.push({name:entry.fn,natural:[img.naturalWidth,img.naturalHeight],
          shown:[frame.offsetWidth,frame.offsetHeight],size:[entry.size.w,entry.size.h]});
        next();
      });
    },then);
  });
}
// Search: each query typed into the field, the results as the visitor sees them.
function search(then){
  out.search={};
  var input=sd.getElementById('kx-id-s1-search-input');
  seq(QUERIES,function(q,next){
    input.value=q;
    sw.KX_onSearch('kx-id-s1-search-input');
    when(function(){return sd.getElementById('kx-id-s1-search-input-results')},function(){
      var list=sd.getElementById('kx-id-s1-search-input-results');
      out.search[q]=Array.prototype.map.call(list.querySelectorAll('a'),function(a){
        return {title:a.textContent,href:a.getAttribute('href')}});
      list.parentNode.removeChild(list);
      next();
    });
  },then);
}
when(function(){var al=aw.kx_global_photo_album&&aw.kx_global_photo_album['kx-id-a1'];
    return al&&al.drawn&&typeof sw.KX_searchShowResults=='function'&&typeof sw.CONST_KX_SEARCH_INDEX!='undefined'},
  function(){
    button();
    handlers();
    album(function(){search(function(){links(function(){done(out)})})});
  });
)"));
    // An empty object means that the probe gave no result at all; stopping here keeps every slot
    // from failing for that one reason.
    m_result = runProbe(target);
    QVERIFY(!m_result.isEmpty());
}

void TestPublishedSiteInBrowser::cleanupTestCase()
{
    if (!m_previousFolder.isEmpty())
        QDir::setCurrent(m_previousFolder);
}

void TestPublishedSiteInBrowser::links_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("frame");
    // The tag is the row's name, by which links() finds the script's entry. A link without a frame
    // gets an empty description.
    for (const LinkCase &row : kLinks)
        QTest::newRow(row.name) << text(row.file) << (row.frame ? text(row.frame) : QString());
}

// Compares the path as the browser understood it, decoded. A "#" left as it is would start a
// fragment: "photo #1.txt" would then give a path ending in "photo ", and the comparison would
// fail.
void TestPublishedSiteInBrowser::links()
{
    QFETCH(QString, file);
    QFETCH(QString, frame);
    const QJsonObject link = result("links").value(QLatin1String(QTest::currentDataTag())).toObject();
    const QString json = QString::fromUtf8(QJsonDocument(link).toJson(QJsonDocument::Compact));
    // The script writes null where the block or a link in it is missing, which reads as an empty
    // object here.
    QVERIFY2(!link.isEmpty(), "no link found in the component");
    // The address the browser reads leads to the file, and the file is published there.
    QCOMPARE(link.value(QStringLiteral("path")).toString(), QStringLiteral("/tessaline_files/") + file);
    // A failed request leaves its status or error in place of the content, so the reason shows in
    // the failed comparison.
    QCOMPARE(link.value(QStringLiteral("fetched")).toString(), QStringLiteral("content of ") + file);
    if (frame.isEmpty()) {
        // The attribute has to be absent, which the script reports as null. A key missing from the
        // entry would be undefined, and isNull() does not take that for null.
        QVERIFY2(link.value(QStringLiteral("target")).isNull(), qPrintable(json));
        return;
    }
    // The target names the frame, which is found by that name and shows the file.
    const QString name = m_frameNames.value(frame);
    QCOMPARE(link.value(QStringLiteral("target")).toString(), name);
    QCOMPARE(link.value(QStringLiteral("frames")).toInt(), 1);
    // Reads "blocked" if the script could not get at the frame's document.
    QCOMPARE(link.value(QStringLiteral("inFrame")).toString(), QStringLiteral("content of ") + file);
}

void TestPublishedSiteInBrowser::nothingInjected()
{
    // Attributes called name and target are left out by the script, as they may rightly hold text
    // made from a description; in any other, "kxHit" is reported with its element.
    QCOMPARE(m_result.value(QStringLiteral("handlers")).toArray(), QJsonArray());
    // The script sent a mouseover to each link of the home page before looking, so a handler that
    // had got in would have set the variable by now.
    QVERIFY(!m_result.value(QStringLiteral("hit")).toBool());
    QJsonArray names;
    for (const char *description : kFrames)
        names.append(m_frameNames.value(text(description)));
    // The iframes are listed in document order, so this also shows that no frame was added or
    // lost.
    QCOMPARE(m_result.value(QStringLiteral("frameNames")).toArray(), names);
}

void TestPublishedSiteInBrowser::buttonLabel()
{
    const QJsonObject button = result("button");
    // Compared with false itself and not through toBool(): if the label is not found the script
    // writes null, which toBool() would turn into false as well.
    QCOMPARE(button.value(QStringLiteral("literal")), QJsonValue(false));
    // The script has turned non-breaking blanks into plain ones, so the double blanks match if
    // none of them was lost.
    QCOMPARE(button.value(QStringLiteral("label")).toString(), kLabel);
}

void TestPublishedSiteInBrowser::albumPhotos()
{
    const QJsonObject album = result("album");
    const QString json = QString::fromUtf8(QJsonDocument(album).toJson(QJsonDocument::Compact));
    QVERIFY2(!album.isEmpty(), "the album was not drawn");
    const QJsonArray photos = album.value(QStringLiteral("photos")).toArray();
    QCOMPARE(photos.size(), int(std::size(kPhotos)));
    // Every thumbnail is on the album's first page, and every one loads.
    QCOMPARE(album.value(QStringLiteral("thumbs")).toInt(), int(std::size(kPhotos)));
    // Loaded means a natural width above 0; a picture that failed is complete too, but has none.
    QCOMPARE(album.value(QStringLiteral("loadedThumbs")).toInt(), int(std::size(kPhotos)));
    for (int i = 0; i < photos.size(); ++i) {
        const QJsonObject photo = photos.at(i).toObject();
        const QJsonArray natural = photo.value(QStringLiteral("natural")).toArray();
        const QJsonArray shown = photo.value(QStringLiteral("shown")).toArray();
        // The natural size is that of the published file. For 300 by 200 the proportion is 1.5; a
        // frame of 100 by 67 whole pixels gives 1.493, well within the 0.03 allowed for rounding.
        const double w = natural.at(0).toDouble();
        const double h = natural.at(1).toDouble();
        QVERIFY2(w > 0 && h > 0, qPrintable(json));
        // Drawn at the proportions of the published picture, a turned one as it was turned.
        QVERIFY2(qAbs(shown.at(0).toDouble() / shown.at(1).toDouble() - w / h) < 0.03, qPrintable(json));
        const QSize source = kPhotos[i].size;
        // The turned photo is 320 by 160 at its source, so it has to come out tall. The square one
        // counts as not tall, for h > w is false there too.
        const bool portrait = kPhotos[i].turned ? source.width() > source.height() : source.height() > source.width();
        QVERIFY2((h > w) == portrait, qPrintable(json));
        // The album's script draws by the size in its own data, which has to be that of the
        // published file.
        QCOMPARE(photo.value(QStringLiteral("size")).toArray(), natural);
    }
}

void TestPublishedSiteInBrowser::search_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("title");
    // Left empty for words of the text page, where one hit is expected. Otherwise it is what
    // follows the album page's name in the address of one photo: the album's unid and the photo's
    // index, counted from 0.
    QTest::addColumn<QString>("address");
    const QString voyages = QStringLiteral("Voyages");
    QTest::newRow("n with tilde") << QString::fromUtf8("Espa\xc3\xb1" "a") << voyages << QString();
    QTest::newRow("sharp s") << QString::fromUtf8("Stra\xc3\x9f" "e") << voyages << QString();
    QTest::newRow("Cyrillic in lower case") << QString::fromUtf8("\xd0\xbc\xd0\xbe\xd1\x81\xd0\xba\xd0\xb2\xd0\xb0")
                                            << voyages << QString();
    QTest::newRow("ideographs") << QString::fromUtf8("\xe6\x9d\xb1\xe4\xba\xac") << voyages << QString();
    // A photo found by its description and by its file name is one hit, titled by its page and name.
    QTest::newRow("photo") << QStringLiteral("cheese") << QStringLiteral("Photos et sons - say \"cheese\".jpg")
                           << QStringLiteral("?vrenk_info=a1-1");
}

void TestPublishedSiteInBrowser::search()
{
    QFETCH(QString, query);
    QFETCH(QString, title);
    QFETCH(QString, address);
    const QJsonArray hits = result("search").value(query).toArray();
    const QString json = QString::fromUtf8(QJsonDocument(hits).toJson(QJsonDocument::Compact));
    if (address.isEmpty()) {
        // One page is one hit, however many of its parts hold the word.
        QCOMPARE(hits.size(), 1);
        QCOMPARE(hits.at(0).toObject().value(QStringLiteral("title")).toString(), title);
        QCOMPARE(hits.at(0).toObject().value(QStringLiteral("href")).toString(), m_searchPage);
        return;
    }
    // Every photo holds the word in its description: each is one hit of its own.
    QStringList addresses;
    for (const QJsonValue &hit : hits)
        addresses << hit.toObject().value(QStringLiteral("href")).toString();
    // removeDuplicates() returns how many it took out: 0 means that no photo was listed twice.
    QCOMPARE(addresses.removeDuplicates(), 0);
    QVERIFY2(addresses.contains(m_albumPage + address), qPrintable(json));
    // The full title is known for the photo the row names; for the others it is enough that the
    // title starts with that of the page.
    for (const QJsonValue &hit : hits) {
        const QJsonObject found = hit.toObject();
        if (found.value(QStringLiteral("href")).toString() == m_albumPage + address)
            QCOMPARE(found.value(QStringLiteral("title")).toString(), title);
        else
            QVERIFY2(found.value(QStringLiteral("title")).toString().startsWith(QLatin1String("Photos et sons - ")),
                     qPrintable(json));
    }
}

QV_TEST_MAIN(TestPublishedSiteInBrowser)
#include "tst_PublishedSiteInBrowser.moc"
