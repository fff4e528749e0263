/*
 * Exercises SiteVisitor, whose kind number selects what it does with the links, page names, images
 * and stamps it is shown: collect names, find owners, clear or rename references, renew
 * identifiers or gather words. The first tests call the visit methods directly, so the effect of
 * one kind can be seen in isolation. The later ones send a visitor through ProjectFixture pages
 * with acceptVisitor(), which goes on to templates, remembers the pages already done and saves
 * changed ones. Kind and arguments are set first, then the walk runs, and then result(),
 * collectedNames() or resourceList() is read.
 */
#include "references/ModificationStamp.h"
#include "references/PageReference.h"
#include "references/SiteVisitor.h"
#include "generation/GlyphCollector.h"
#include "generation/SearchWordCollector.h"

#include "ProjectFixture.h"

#include <QtTest>

class TestSiteVisitor : public QObject
{
    Q_OBJECT

private slots:
    void setUp();
    void collectedNamesAreSortedAndUnique();
    void pageResultCache();
    void pageLinks_data();
    void pageLinks();
    void fileLinks_data();
    void fileLinks();
    void kindsThatVisitLinks();
    void pageNames_data();
    void pageNames();
    void references();
    void imageKinds();
    void modificationStamps();

    // The tests from here on walk real pages of a fixture project, while those above hand the
    // visitor single objects.
    void collectImages();
    void referencedPagesAndFiles();
    void whereUsed();
    void searchWords();
    void resetForRegeneration();
    void linkRemovalSavesChangedPages();
    void resourceRemoval();
    void languageTransfer();
    void templateVisitedOncePerVisitor();
    void finishedStopsTheWalk();
};

// An ordinary test, not a hook that Qt Test runs before the others. It checks that each init
// method sets its kind and arguments and leaves the rest alone.
void TestSiteVisitor::setUp()
{
    SiteVisitor glyphs;
    // The argument is set before the init call to show that starting a glyph collection does not
    // clear it. The accessor returns a reference that can be assigned to.
    glyphs.argument1() = QStringLiteral("kept");
    GlyphCollector collectedGlyphs;
    glyphs.initGlyphCollection(&collectedGlyphs);
    QCOMPARE(glyphs.kind(), 17);
    QVERIFY(glyphs.glyphCollector());
    QCOMPARE(glyphs.argument1(), QStringLiteral("kept"));

    SiteVisitor words;
    SearchWordCollector collectedWords;
    words.initSearchWordCollection(&collectedWords);
    words.argument1() = QStringLiteral("de");
    QCOMPARE(words.kind(), 18);
    QVERIFY(words.searchWordCollector() && !words.glyphCollector());

    ImageReference target(QStringLiteral("a.png"));
    SiteVisitor removal;
    removal.initResourceRemoval(&target);
    QCOMPARE(removal.kind(), 15);
    // The visitor holds the pointer it was given, not a copy, so the target has to outlive the
    // walk.
    QCOMPARE(removal.target(), &target);

    ResourceUsageIndex index;
    const SiteVisitor bound(&index, 3);
    QCOMPARE(bound.usageIndex(), &index);
    QCOMPARE(bound.kind(), 3);

    SiteVisitor transfer;
    transfer.initLanguageTransfer(QStringLiteral("en"), QStringLiteral("de"));
    QCOMPARE(transfer.kind(), 16);
    QCOMPARE(transfer.argument2(), QStringLiteral("de"));
    SiteVisitor links;
    links.initPageLinkRemoval(QStringLiteral("t"));
    QCOMPARE(links.kind(), 12);
    QCOMPARE(links.argument1(), QStringLiteral("t"));
}

void TestSiteVisitor::collectedNamesAreSortedAndUnique()
{
    SiteVisitor pages;
    pages.initPageReferenceCollection();
    // The first number is the link type: 1 is a page link and 4 a file link. Links are trimmed
    // before they are recorded, so both of these give the single name b.
    HyperLink first = makeLink(1, QStringLiteral("b"));
    HyperLink second = makeLink(1, QStringLiteral(" b "));
    QString templateName = QStringLiteral("t");
    pages.visitHyperLink(first, QStringLiteral("p"));
    pages.visitHyperLink(second, QStringLiteral("p"));
    pages.visitPageName(templateName, QStringLiteral("p"));
    QCOMPARE(pages.collectedNames(), QStringList({QStringLiteral("b"), QStringLiteral("t")}));

    // A page's own stamp has no name: it names the owner.
    PageReference own;
    pages.visitPageReference(own, QStringLiteral("p.wpml"));
    QVERIFY(pages.collectedNames().contains(QStringLiteral("p.wpml")));

    SiteVisitor files(10);
    HyperLink empty = makeLink(4, QString());
    // Kind 10 records a file link even when its address is empty, so the list holds one empty name
    // instead of being empty.
    files.visitHyperLink(empty, QString());
    QCOMPARE(files.collectedNames(), QStringList{QString()});
}

// Results for a page add up: storing false, then true, then false leaves true. A page that changed
// once therefore still counts as changed. The store call returns true only when the page is new to
// the visitor.
void TestSiteVisitor::pageResultCache()
{
    SiteVisitor visitor(6);
    bool answer = true;
    // For an unknown page the output variable is left as it was, so callers must look at the
    // return value first.
    QVERIFY(!visitor.cachedPageResult(QStringLiteral("a.wpml"), &answer));
    QVERIFY(answer);
    QVERIFY(visitor.storePageResult(QStringLiteral("a.wpml"), false));
    QVERIFY(visitor.cachedPageResult(QStringLiteral("a.wpml"), &answer));
    QVERIFY(!answer);
    QVERIFY(!visitor.storePageResult(QStringLiteral("a.wpml"), true));
    QVERIFY(!visitor.storePageResult(QStringLiteral("a.wpml"), false));
    // The answer pointer may be null when only the question whether the page is known matters.
    QVERIFY(visitor.cachedPageResult(QStringLiteral("a.wpml"), nullptr));
    QVERIFY(visitor.cachedPageResult(QStringLiteral("a.wpml"), &answer));
    QVERIFY(answer);
}

// The column returns is the return value of visitHyperLink(), while result is the flag kept in the
// visitor. The two differ for some kinds, as the file link table shows.
void TestSiteVisitor::pageLinks_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("returns");
    QTest::addColumn<bool>("cleared");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("11 clears") << 11 << "b" << true << true << true << QStringList();
    // An address of spaces only counts as empty, so there is nothing to clear and the flag stays
    // false.
    QTest::newRow("11 blank url") << 11 << "   " << false << false << false << QStringList();
    QTest::newRow("12 other page") << 12 << "b" << false << false << false << QStringList();
    // Kind 12 clears only links to the page named in argument1 and trims the address before
    // comparing.
    QTest::newRow("12 trimmed match") << 12 << " a " << true << true << true << QStringList();
    QTest::newRow("9 records") << 9 << "b" << false << false << false << QStringList{"b"};
    QTest::newRow("10 ignores pages") << 10 << "b" << false << false << false << QStringList();
    QTest::newRow("13 ignores pages") << 13 << "b" << false << false << false << QStringList();
    // The address equals the target, yet the link stays, because kind 15 looks at file links and
    // not at page links.
    QTest::newRow("15 ignores pages") << 15 << "a" << false << false << false << QStringList();
}

void TestSiteVisitor::pageLinks()
{
    QFETCH(int, kind);
    QFETCH(QString, url);
    QFETCH(bool, returns);
    QFETCH(bool, cleared);
    QFETCH(bool, result);
    QFETCH(QStringList, names);

    SiteVisitor visitor(kind);
    // The argument and the target carry the same name, so one setup serves kinds that read either
    // of them.
    visitor.argument1() = QStringLiteral("a");
    PageReference target(QStringLiteral("a"));
    visitor.setTarget(&target);
    HyperLink link = makeLink(1, url);
    link.setAnchor(QStringLiteral("top"));
    QCOMPARE(visitor.visitHyperLink(link, QStringLiteral("owner")), returns);
    QCOMPARE(link.type() == 0 && link.url().isEmpty(), cleared);
    QCOMPARE(visitor.result(), result);
    QCOMPARE(visitor.collectedNames(), names);
    // Clearing takes away type and address only. The anchor survives.
    if (cleared)
        QCOMPARE(link.anchor(), QStringLiteral("top"));
}

// Kinds 11 and 15 clear a file link but return false, while kind 13 returns true. For page links
// kind 11 returns true.
void TestSiteVisitor::fileLinks_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("returns");
    QTest::addColumn<bool>("cleared");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("15 match") << 15 << "images/a.png" << false << true << true << QStringList();
    QTest::newRow("15 other") << 15 << "b.pdf" << false << false << false << QStringList();
    QTest::newRow("11 clears") << 11 << "b.pdf" << false << true << true << QStringList();
    // The link keeps its type, so it does not count as cleared, but the flag is set. The blank
    // page link in the table above leaves the flag false.
    QTest::newRow("11 empty") << 11 << "" << false << false << true << QStringList();
    QTest::newRow("10 records") << 10 << "b.pdf" << false << false << false << QStringList{"b.pdf"};
    QTest::newRow("13 resets") << 13 << "b.pdf" << true << true << true << QStringList();
    QTest::newRow("13 empty url") << 13 << "" << true << true << true << QStringList();
    // The address equals argument1, but kind 12 compares it with page links only.
    QTest::newRow("12 ignores files") << 12 << "a" << false << false << false << QStringList();
    QTest::newRow("9 ignores files") << 9 << "b.pdf" << false << false << false << QStringList();
}

void TestSiteVisitor::fileLinks()
{
    QFETCH(int, kind);
    QFETCH(QString, url);
    QFETCH(bool, returns);
    QFETCH(bool, cleared);
    QFETCH(bool, result);
    QFETCH(QStringList, names);

    SiteVisitor visitor(kind);
    visitor.argument1() = QStringLiteral("a");
    // For kind 15 the target's type does not matter for file links.
    ImageReference target(QStringLiteral("images/a.png"));
    visitor.setTarget(&target);
    HyperLink link = makeLink(4, url);
    link.setAnchor(QStringLiteral("top"));
    // Anchor and opening get values other than their defaults, so a full reset can be told from a
    // plain clearing. The default of opening is -1.
    link.setOpening(1);
    QCOMPARE(visitor.visitHyperLink(link, QStringLiteral("owner")), returns);
    QCOMPARE(link.type() == 0 && link.url().isEmpty(), cleared);
    QCOMPARE(visitor.result(), result);
    QCOMPARE(visitor.collectedNames(), names);
    // Only the reset of kind 13 takes every other member back to its default.
    QCOMPARE(link.anchor().isEmpty(), kind == 13);
    QCOMPARE(link.opening() == -1, kind == 13);
}

void TestSiteVisitor::kindsThatVisitLinks()
{
    // Texts do not look for their links under a kind that says it leaves them alone: such a
    // kind must neither change nor record anything for any link.
    for (int kind = 0; kind <= 20; ++kind) {
        // Any one of four signs counts as a reaction: a true return value, a changed link, a set
        // flag or a recorded name.
        bool reacted = false;
        for (int type : {1, 4}) {
            // A fresh visitor for each link type keeps the flag and names of the first from
            // showing up in the second.
            SiteVisitor visitor(kind);
            visitor.argument1() = QStringLiteral("a");
            ImageReference target(QStringLiteral("a"));
            visitor.setTarget(&target);
            HyperLink wanted = makeLink(type, QStringLiteral("a"));
            // Argument, target, target link and visited link all say a, so each kind finds a match
            // in whichever of them it reads.
            visitor.setTargetLink(&wanted);
            HyperLink link = makeLink(type, QStringLiteral("a"));
            const QString before = link.linkCode();
            const bool returned = visitor.visitHyperLink(link, QStringLiteral("owner"));
            reacted = reacted || returned || link.linkCode() != before || visitor.result()
                      || !visitor.collectedNames().isEmpty();
        }
        // The check works both ways: a kind that reacts must be announced by visitsHyperLinks(),
        // and one that is announced must react. A kind above 20 needs a higher loop bound to be
        // covered.
        QVERIFY2(reacted == SiteVisitor(kind).visitsHyperLinks(), qPrintable(QStringLiteral("kind %1").arg(kind)));
    }
}

// Page names are changed in place, so the column after holds what is left in the variable once the
// visit is over.
void TestSiteVisitor::pageNames_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("11 empties") << 11 << "t" << "" << true << QStringList();
    // An empty name gives nothing to remove, so the page does not count as changed.
    QTest::newRow("11 empty") << 11 << "" << "" << false << QStringList();
    QTest::newRow("12 match") << 12 << "t" << "" << true << QStringList();
    QTest::newRow("12 other") << 12 << "u" << "u" << false << QStringList();
    QTest::newRow("9 records") << 9 << "t" << "t" << false << QStringList{"t"};
    // Kind 5 collects the owner that holds the name, whereas kind 9 collects the name itself.
    QTest::newRow("5 page target") << 5 << "t" << "t" << false << QStringList{"owner"};
    QTest::newRow("5 other page") << 5 << "u" << "u" << false << QStringList();
}

void TestSiteVisitor::pageNames()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QString, after);
    QFETCH(bool, result);
    QFETCH(QStringList, names);

    SiteVisitor visitor(kind);
    visitor.argument1() = QStringLiteral("t");
    PageReference target(QStringLiteral("t"));
    visitor.setTarget(&target);
    visitor.visitPageName(name, QStringLiteral("owner"));
    QCOMPARE(name, after);
    QCOMPARE(visitor.result(), result);
    QCOMPARE(visitor.collectedNames(), names);
}

void TestSiteVisitor::references()
{
    // Where used: a link target takes precedence over the reference target.
    SiteVisitor where(5);
    HyperLink wanted = makeLink(4, QStringLiteral("doc.pdf"));
    PageReference page(QStringLiteral("doc.pdf"));
    where.setTarget(&page);
    where.setTargetLink(&wanted);
    HyperLink pageLink = makeLink(1, QStringLiteral("doc.pdf"));
    HyperLink fileLink = makeLink(4, QStringLiteral("doc.pdf"));
    where.visitHyperLink(pageLink, QStringLiteral("p1"));
    where.visitHyperLink(fileLink, QStringLiteral("p2"));
    QCOMPARE(where.collectedNames(), QStringList({QStringLiteral("p1"), QStringLiteral("p2")}));

    // A link is found through a page target only.
    SiteVisitor imageTarget(5);
    ImageReference image(QStringLiteral("doc.pdf"));
    // Link and image have the same name as the target, but only the image matches. The list
    // therefore holds p3 and not p1.
    imageTarget.setTarget(&image);
    imageTarget.visitHyperLink(pageLink, QStringLiteral("p1"));
    ImageReference same(QStringLiteral("doc.pdf"));
    imageTarget.visitImageReference(same, QStringLiteral("p3"));
    QCOMPARE(imageTarget.collectedNames(), QStringList{QStringLiteral("p3")});

    // Removal clears references of the target's type only.
    ImageReference deleted(QStringLiteral("images/a.png"));
    SiteVisitor removal;
    removal.initResourceRemoval(&deleted);
    ImageReference used(QStringLiteral("images/a.png"));
    // Has the same name as the deleted image but is a page reference, so the removal must leave it
    // alone and keep its flag false.
    PageReference namesake(QStringLiteral("images/a.png"));
    removal.visitPageReference(namesake, QString());
    QVERIFY(!removal.result());
    removal.visitImageReference(used, QString());
    QVERIFY(removal.result());
    QVERIFY(!used.isSet());
    QCOMPARE(namesake.getRef(), QStringLiteral("images/a.png"));

    // A total regeneration renews every stamp, even an empty one.
    SiteVisitor reset(6);
    ImageReference none;
    none.setModification(QStringLiteral("m1"));
    none.setPublication(QStringLiteral("x.png"));
    reset.visitImageReference(none, QString());
    QVERIFY(reset.result());
    QVERIFY(!none.modification().isEmpty() && none.modification() != QStringLiteral("m1"));
    // The old path is dropped along with the identifier. Saving the page later assigns a new one.
    QVERIFY(none.publication().isEmpty());
    // A new stamp does not mark the reference as modified. A rename does, as imageKinds() shows.
    QVERIFY(!none.isModified());
}

void TestSiteVisitor::imageKinds()
{
    ImageReference first(QStringLiteral("a.png"));
    // The two uses differ only in their crop. Kind 1 collects resources and not forms, so one
    // entry remains, with the default transformation.
    first.setTransformation(croppedTo(10));
    ImageReference second(QStringLiteral("a.png"));
    SiteVisitor collect(1);
    collect.visitImageReference(first, QString());
    collect.visitImageReference(second, QString());
    QCOMPARE(collect.resourceList().size(), 1);
    QCOMPARE(collect.resourceList().at(0).transformation(), ImageTransformation());

    // Maps old names to new ones and is passed by pointer. A name that is not in it, such as
    // b.png, stays as it is and is not marked as modified.
    QMap<QString, QString> names{{QStringLiteral("a.png"), QStringLiteral("a0.png")}};
    SiteVisitor rename(&names, 2);
    ImageReference other(QStringLiteral("b.png"));
    rename.visitImageReference(first, QString());
    rename.visitImageReference(other, QString());
    QCOMPARE(first.getRef(), QStringLiteral("a0.png"));
    QVERIFY(first.isModified());
    QVERIFY(!other.isModified());

    // Without an index or a map these passes change nothing.
    for (int kind : {2, 3, 4}) {
        SiteVisitor bare(kind);
        // The owner name is set so that the absent index or map is the only thing these kinds
        // lack.
        bare.setOwnerName(QStringLiteral("p.wpml"));
        ImageReference image(QStringLiteral("a.png"));
        bare.visitImageReference(image, QString());
        QVERIFY(!image.isModified());
        QVERIFY(image.publication().isEmpty());
    }

    // A finished visitor looks at no image.
    SiteVisitor finished(1);
    finished.setFinished();
    finished.visitImageReference(second, QString());
    QCOMPARE(finished.resourceList().size(), 0);
}

// Only kind 6 of the two renews a plain stamp. Kind 9 passes it by unchanged.
void TestSiteVisitor::modificationStamps()
{
    ModificationStamp stamp;
    stamp.setModificationId(QStringLiteral("m1"));
    SiteVisitor other(9);
    other.visitModificationStamp(stamp);
    QCOMPARE(stamp.modificationId(), QStringLiteral("m1"));
    SiteVisitor reset(6);
    reset.visitModificationStamp(stamp);
    QVERIFY(stamp.modificationId() != QStringLiteral("m1"));
}

void TestSiteVisitor::collectImages()
{
    ProjectFixture site;
    site.buildSite();
    SiteVisitor images(1);
    site.page(QStringLiteral("Home.wpml"))->acceptVisitor(&images);
    // The favicon of the home page, its own images, then its template's (the template's picture, not the page's).
    QStringList refs;
    for (const ImageReference &image : std::as_const(images.resourceList()))
        refs.append(image.getRef());
    // The list keeps the order of the walk. Two components of the page use photo.jpg, but it
    // appears once, at its first place.
    QCOMPARE(refs, QStringList({QStringLiteral("icon.png"), QStringLiteral("photo.jpg"), QStringLiteral("back.png"), QStringLiteral("logo.png")}));
    QVERIFY(images.resourceList().containsRef(QStringLiteral("logo.png")));
    QVERIFY(!images.resourceList().containsRef(QStringLiteral("other.png")));
    // Collecting alters no page, so the flag that reports a change stays false.
    QVERIFY(!images.result());
}

void TestSiteVisitor::referencedPagesAndFiles()
{
    ProjectFixture site;
    site.buildSite();
    SiteVisitor pages;
    pages.initPageReferenceCollection();
    // Only the home page is given the visitor. The walk reaches its template by itself.
    site.page(QStringLiteral("Home.wpml"))->acceptVisitor(&pages);
    QCOMPARE(pages.collectedNames(),
             QStringList({QStringLiteral("Contact.wpml"), QStringLiteral("Home.wpml"), QStringLiteral("Model.wtml")}));

    SiteVisitor files(10);
    site.visitAll(files);
    QCOMPARE(files.collectedNames(), QStringList{QStringLiteral("files/doc.pdf")});
}

void TestSiteVisitor::whereUsed()
{
    ProjectFixture site;
    site.buildSite();
    PageReference contact(QStringLiteral("Contact.wpml"));
    SiteVisitor linking(5);
    linking.setTarget(&contact);
    site.visitAll(linking);
    // The owner is the page on which the link itself stands, so a link in the template is reported
    // under Model.wtml.
    QCOMPARE(linking.collectedNames(), QStringList({QStringLiteral("Home.wpml"), QStringLiteral("Model.wtml")}));

    ImageReference photo(QStringLiteral("photo.jpg"));
    SiteVisitor using_(5);
    using_.setTarget(&photo);
    site.visitAll(using_);
    QCOMPARE(using_.collectedNames(), QStringList({QStringLiteral("Contact.wpml"), QStringLiteral("Home.wpml")}));
}

void TestSiteVisitor::searchWords()
{
    ProjectFixture site;
    site.buildSite();
    SiteVisitor all;
    SearchWordCollector allWords;
    all.initSearchWordCollection(&allWords);
    site.page(QStringLiteral("Home.wpml"))->acceptVisitor(&all);
    // Words come in lower case and sorted, each followed by its count. The text Welcome visitors
    // gives welcome:1 and visitors:1.
    QCOMPARE(allWords.countedWords(QStringLiteral("en")),
             QStringList({QStringLiteral("garden:1"), QStringLiteral("visitors:1"), QStringLiteral("welcome:1")}));
    QCOMPARE(allWords.countedWords(QStringLiteral("de")),
             QStringList({QStringLiteral("besucher:1"), QStringLiteral("willkommen:1")}));

    SiteVisitor german;
    SearchWordCollector germanWords;
    german.initSearchWordCollection(&germanWords);
    // Limits the collection to one language. The visitor above has no such argument and gathers
    // English and German words.
    german.argument1() = QStringLiteral("de");
    site.page(QStringLiteral("Home.wpml"))->acceptVisitor(&german);
    QCOMPARE(germanWords.languages(), QStringList{QStringLiteral("de")});
}

void TestSiteVisitor::resetForRegeneration()
{
    ProjectFixture site;
    site.buildSite();
    WebPageData *contact = site.page(QStringLiteral("Contact.wpml"));
    FakeComponent *component = ProjectFixture::component(contact, 0);
    // Set in memory only. The text read next shows that the file on disk has no published path
    // before the walk.
    component->picture.setModification(QStringLiteral("old"));
    const QString before = site.pageFile(QStringLiteral("Contact.wpml"));
    QVERIFY(!before.contains(QStringLiteral("synchro_publication")));

    SiteVisitor reset(6);
    contact->acceptVisitor(&reset);
    QVERIFY(component->picture.modification() != QStringLiteral("old"));
    // Every page reached is saved; saving gave the new image form its published file.
    const QString after = site.pageFile(QStringLiteral("Contact.wpml"));
    // The new identifier must be the same in memory and on disk, or the next loading would bring
    // back a different stamp.
    QVERIFY(after.contains(component->picture.modification()));
    QCOMPARE(component->picture.publication(), QStringLiteral("photo.jpg"));
    QVERIFY(after.contains(QStringLiteral("<synchro_publication val=\"photo.jpg\"/>")));
    // The page's own stamp is renewed as well, not only those of its images: an identifier follows
    // directly after the type.
    QVERIFY(after.contains(QStringLiteral("<synchro_dhtml_page>\n    <type val=\"2\"/>\n    <synchro_modification")));
}

void TestSiteVisitor::linkRemovalSavesChangedPages()
{
    ProjectFixture site;
    site.buildSite();
    SiteVisitor removal;
    removal.initPageLinkRemoval(QStringLiteral("Contact.wpml"));
    site.page(QStringLiteral("Contact.wpml"))->acceptVisitor(&removal);
    // Nothing reached from the contact page links to that page, so the flag is still false. The
    // same visitor then goes on to the home page, which does change.
    QVERIFY(!removal.result());
    site.page(QStringLiteral("Home.wpml"))->acceptVisitor(&removal);
    QVERIFY(removal.result());
    // Empties the cache so that the pages fetched below are read from disk and show what was
    // really saved.
    site.project.pageCache()->clear();

    // The page and its template were written without the links.
    for (const char *name : {"Home.wpml", "Model.wtml"}) {
        QVERIFY2(!site.pageFile(QLatin1String(name)).contains(QStringLiteral("Contact.wpml")), name);
    }
    // Only the link to the removed page is gone. The file link of the other component is
    // untouched.
    QCOMPARE(ProjectFixture::component(site.page(QStringLiteral("Home.wpml")), 1)->link.type(), 0);
    QCOMPARE(ProjectFixture::component(site.page(QStringLiteral("Home.wpml")), 0)->link.url(),
             QStringLiteral("files/doc.pdf"));
}

// The image is used by a page and by a template, and both files must lose it. The other image on
// the contact page stays.
void TestSiteVisitor::resourceRemoval()
{
    ProjectFixture site;
    site.buildSite();
    ImageReference deleted(QStringLiteral("back.png"));
    SiteVisitor removal;
    removal.initResourceRemoval(&deleted);
    site.visitAll(removal);
    site.project.pageCache()->clear();
    QVERIFY(!site.pageFile(QStringLiteral("Contact.wpml")).contains(QStringLiteral("back.png")));
    QVERIFY(!site.pageFile(QStringLiteral("Model.wtml")).contains(QStringLiteral("back.png")));
    QVERIFY(site.pageFile(QStringLiteral("Contact.wpml")).contains(QStringLiteral("photo.jpg")));
}

void TestSiteVisitor::languageTransfer()
{
    ProjectFixture site;
    site.buildSite();
    WebPageData *home = site.page(QStringLiteral("Home.wpml"));
    FakeComponent *welcome = ProjectFixture::component(home, 0);
    SiteVisitor transfer;
    transfer.initLanguageTransfer(QStringLiteral("en"), QStringLiteral("de"));
    // The visitor goes to one component directly, without walking the page.
    welcome->acceptVisitor(&transfer);
    QCOMPARE(welcome->text(QStringLiteral("de")), QStringLiteral("Welcome visitors"));
    QCOMPARE(welcome->text(QStringLiteral("en")), QStringLiteral("Welcome visitors"));
    // The source text is kept and the target is overwritten. Two entries show that no further
    // language was added.
    QCOMPARE(welcome->texts.count(), 2);
}

void TestSiteVisitor::templateVisitedOncePerVisitor()
{
    ProjectFixture site;
    site.buildSite();
    for (const char *name : {"A.wpml", "B.wpml", "C.wpml"}) {
        WebPageData *page = site.newPage(QLatin1String(name));
        page->background().setTemplateName(QStringLiteral("Model.wtml"));
    }
    WebPageData *model = site.page(QStringLiteral("Model.wtml"));
    SiteVisitor images(1);
    for (const char *name : {"A.wpml", "B.wpml", "C.wpml", "Home.wpml"})
        site.page(QLatin1String(name))->acceptVisitor(&images);
    // Four pages share the template, but the visitor remembers it after the first and does not
    // walk it again. Another visitor would start with an empty memory.
    QCOMPARE(ProjectFixture::component(model, 0)->visits, 1);

    // A page that is its own footer is not walked twice either.
    WebPageData *loop = site.newPage(QStringLiteral("Loop.wpml"));
    // The page has to be remembered before its footer is followed. Otherwise the walk would come
    // back to the same page without end.
    loop->background().setPageFooter(QStringLiteral("Loop.wpml"));
    FakeComponent *component = ProjectFixture::addComponent(loop, QStringLiteral("x.png"), HyperLink());
    loop->acceptVisitor(&images);
    QCOMPARE(component->visits, 1);
}

void TestSiteVisitor::finishedStopsTheWalk()
{
    ProjectFixture site;
    site.buildSite();
    WebPageData *home = site.page(QStringLiteral("Home.wpml"));
    FakeComponent *first = ProjectFixture::component(home, 0);
    FakeComponent *second = ProjectFixture::component(home, 1);
    // Makes this component mark the visitor as finished during its own visit, in the middle of the
    // page.
    first->finishesVisits = true;
    SiteVisitor pages(9);
    home->acceptVisitor(&pages);
    // The page's components are all handed the visitor; the template is not walked.
    QCOMPARE(second->visits, 1);
    QCOMPARE(ProjectFixture::component(site.page(QStringLiteral("Model.wtml")), 0)->visits, 0);
    // The page is remembered even though its walk ended early. The template has no entry, because
    // it was never started.
    QVERIFY(pages.cachedPageResult(QStringLiteral("Home.wpml"), nullptr));
    QVERIFY(!pages.cachedPageResult(QStringLiteral("Model.wtml"), nullptr));
}

QV_TEST_GUILESS_MAIN(TestSiteVisitor)
#include "tst_SiteVisitor.moc"
