/*
 * Checks which published file name an image use gets and how the index keeps pages and images in
 * step. A use is first registered for its page and then assigned a publication: equal forms of an
 * image share one file and one identifier, while another crop or size gets a numbered name. The
 * table cases drive the index alone. The later ones go through ProjectFixture, where opening the
 * project fills the index and saving a page assigns the files. Removal, rebuilding and references
 * that point out of the site are covered as well.
 */
#include "references/ResourceUsageIndex.h"

#include "ProjectFixture.h"

#include <QtTest>

class TestResourceUsageIndex : public QObject
{
    Q_OBJECT

private slots:
    void sharingRule_data();
    void sharingRule();
    void sharedFormsShareTheIdentifier();
    void emptyRef();
    void removal();
    void removeResource();
    void rebuild();
    void savingAPageAssignsPublishedFiles();
    void craftedReferencesStayInside();
};

namespace {

// "page:ref:form[:format][=published]"; form is plain, crop10, crop20 or size40.
ImageReference usage(const QString &code, QString *page)
{
    QString text = code;
    QString published;
    // The published path is cut off before the split, so a:photo.jpg:crop10=kept.jpg gives
    // kept.jpg and the parts a, photo.jpg and crop10.
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals >= 0) {
        published = text.mid(equals + 1);
        text.truncate(equals);
    }
    // A code needs at least three parts, because page, reference and form are read without a
    // check. Only the format may be missing.
    const QStringList parts = text.split(QLatin1Char(':'));
    *page = parts.at(0);
    ImageReference image(parts.at(1));
    // The form plain matches neither branch below and leaves transformation and size at their
    // defaults. For crop10 the digits after the fourth character give croppedTo(10).
    const QString form = parts.at(2);
    if (form.startsWith(QLatin1String("crop")))
        image.setTransformation(croppedTo(form.mid(4).toInt()));
    else if (form == QLatin1String("size40"))
        image.setImageSize(QSize(40, 40));
    if (parts.size() > 3)
        image.setPreferedPubFormat(parts.at(3));
    // Without an equals sign this sets an empty path, the state of an image that has no file yet.
    image.setPublication(published);
    return image;
}

} // namespace

// Each row lists image uses and, in the same order, the file names they must end up with.
void TestResourceUsageIndex::sharingRule_data()
{
    QTest::addColumn<QStringList>("usages");
    QTest::addColumn<QStringList>("published");

    QTest::newRow("same form on two pages") << QStringList{"a:photo.jpg:plain", "b:photo.jpg:plain"}
                                            << QStringList{"photo.jpg", "photo.jpg"};
    QTest::newRow("another crop") << QStringList{"a:photo.jpg:plain", "a:photo.jpg:crop10"}
                                  << QStringList{"photo.jpg", "photo0.jpg"};
    // The first form gets the plain name and later ones count up from zero: photo.jpg, photo0.jpg,
    // photo1.jpg.
    QTest::newRow("a third form") << QStringList{"a:photo.jpg:plain", "a:photo.jpg:crop10", "b:photo.jpg:crop20"}
                                  << QStringList{"photo.jpg", "photo0.jpg", "photo1.jpg"};
    // The plain name belongs to whichever form comes first, even a cropped one, and the second
    // page shares it.
    QTest::newRow("same crop on two pages") << QStringList{"a:photo.jpg:crop10", "b:photo.jpg:crop10"}
                                            << QStringList{"photo.jpg", "photo.jpg"};
    QTest::newRow("another size") << QStringList{"a:photo.jpg:plain", "b:photo.jpg:size40"}
                                  << QStringList{"photo.jpg", "photo0.jpg"};
    QTest::newRow("gif as png") << QStringList{"a:anim.gif:plain:JPG_PNG", "a:anim.gif:crop10:JPG_PNG"}
                                << QStringList{"anim.png", "anim0.png"};
    // The extension follows the format and becomes lower case, while the base name keeps its
    // capital letter.
    QTest::newRow("jpeg extension") << QStringList{"a:Photo.JPG:plain:JPG_PNG"} << QStringList{"Photo.jpg"};
    QTest::newRow("own extension") << QStringList{"a:scan.bmp:plain"} << QStringList{"scan.bmp"};
    // Without a dot there is no base name to keep, so the file name is the bare counter.
    QTest::newRow("no dot") << QStringList{"a:logo:plain:JPG_PNG", "a:logo:crop10"} << QStringList{"0", "1"};
    // Names must be unique across images. The gif published as png would also be called photo.png,
    // so it moves on to photo0.png.
    QTest::newRow("name taken by another image") << QStringList{"a:photo.png:plain", "a:photo.gif:plain:JPG_PNG"}
                                                 << QStringList{"photo.png", "photo0.png"};
    // Crop and size make up the form. The second use asks for no ICO but still shares photo.ico.
    QTest::newRow("format is not compared") << QStringList{"a:photo.jpg:plain:ICO", "b:photo.jpg:plain"}
                                            << QStringList{"photo.ico", "photo.ico"};
    QTest::newRow("published path is kept") << QStringList{"a:photo.jpg:plain=kept.jpg", "b:photo.jpg:plain"}
                                            << QStringList{"kept.jpg", "kept.jpg"};
    // The kept path belongs to the cropped form, so the plain form needs its own file. The name
    // photo.jpg is still free and gets no number.
    QTest::newRow("path of another form") << QStringList{"a:photo.jpg:crop10=kept.jpg", "b:photo.jpg:plain"}
                                          << QStringList{"kept.jpg", "photo.jpg"};
}

void TestResourceUsageIndex::sharingRule()
{
    QFETCH(QStringList, usages);
    QFETCH(QStringList, published);

    // Pages saved one after the other: each registers its images, then they get their files.
    QList<ImageReference> images;
    // Runs parallel to images: entry i names the page that holds image i.
    QStringList pages;
    for (const QString &code : std::as_const(usages)) {
        QString page;
        images.append(usage(code, &page));
        pages.append(page);
    }
    ResourceUsageIndex index;
    // Removing duplicates keeps the first occurrence, so pages are handled in the order in which
    // they first appear. Pages a, a, b give a, b.
    QStringList order = pages;
    order.removeDuplicates();
    for (const QString &page : std::as_const(order)) {
        // Registers all images of the page before the second loop assigns the first file, and
        // finishes one page before the next begins. Both calls may write to the image, hence the
        // access by index.
        for (int i = 0; i < images.size(); ++i) {
            if (pages.at(i) == page)
                index.registerUsage(page, images[i]);
        }
        for (int i = 0; i < images.size(); ++i) {
            if (pages.at(i) == page)
                index.assignPublication(page, images[i]);
        }
    }
    QStringList actual;
    for (const ImageReference &image : std::as_const(images))
        actual.append(image.publication());
    QCOMPARE(actual, published);
}

// Both references start with identifiers of their own, so it shows when the second one takes over
// m1 together with the file.
void TestResourceUsageIndex::sharedFormsShareTheIdentifier()
{
    ResourceUsageIndex index;
    ImageReference first(QStringLiteral("photo.jpg"));
    first.setModification(QStringLiteral("m1"));
    ImageReference second(QStringLiteral("photo.jpg"));
    second.setModification(QStringLiteral("m2"));
    index.registerUsage(QStringLiteral("a.wpml"), first);
    index.assignPublication(QStringLiteral("a.wpml"), first);
    index.registerUsage(QStringLiteral("b.wpml"), second);
    index.assignPublication(QStringLiteral("b.wpml"), second);

    QCOMPARE(first.publication(), QStringLiteral("photo.jpg"));
    QCOMPARE(second.publication(), QStringLiteral("photo.jpg"));
    QCOMPARE(second.modification(), QStringLiteral("m1"));
    // One form leaves two entries: one without a path from registering and one with the path from
    // assigning. Both list both pages, because each page went through both steps.
    const QVector<ImageUsageEntry> entries = index.imageEntries().value(QStringLiteral("photo.jpg"));
    QCOMPARE(entries.size(), 2);
    const QStringList both{QStringLiteral("a.wpml"), QStringLiteral("b.wpml")};
    QVERIFY(entries.at(0).publication().isEmpty());
    QCOMPARE(entries.at(0).pages(), both);
    QCOMPARE(entries.at(1).publication(), QStringLiteral("photo.jpg"));
    QCOMPARE(entries.at(1).pages(), both);
    QCOMPARE(entries.at(1).modification(), QStringLiteral("m1"));
    // This is the opposite view, from page to images. The name is there once although the image
    // was registered and then assigned.
    QCOMPARE(index.pageImages().value(QStringLiteral("b.wpml")), QStringList{QStringLiteral("photo.jpg")});

    // Registering a reference of a known file gives it that file's identifier.
    ImageReference third(QStringLiteral("photo.jpg"));
    third.setPublication(QStringLiteral("photo.jpg"));
    index.registerUsage(QStringLiteral("c.wpml"), third);
    QCOMPARE(third.modification(), QStringLiteral("m1"));
}

// An image without a name is tracked under the empty key like any other, but it gets no published
// file.
void TestResourceUsageIndex::emptyRef()
{
    ResourceUsageIndex index;
    ImageReference none;
    index.registerUsage(QStringLiteral("a.wpml"), none);
    index.assignPublication(QStringLiteral("a.wpml"), none);
    QVERIFY(index.isUsed(QString()));
    QVERIFY(none.publication().isEmpty());
}

void TestResourceUsageIndex::removal()
{
    ResourceUsageIndex index;
    ImageReference onA(QStringLiteral("photo.jpg"));
    ImageReference onB(QStringLiteral("photo.jpg"));
    ImageReference logo(QStringLiteral("logo.png"));
    index.registerUsage(QStringLiteral("a.wpml"), onA);
    index.registerUsage(QStringLiteral("a.wpml"), logo);
    index.registerUsage(QStringLiteral("b.wpml"), onB);

    // Removing a page the index does not know changes nothing.
    index.removePage(QStringLiteral("unknown.wpml"));
    QCOMPARE(index.pageImages().size(), 2);

    index.removePage(QStringLiteral("a.wpml"));
    // An image disappears with its last page. Only a.wpml used the logo, while the photo stays
    // because b.wpml still holds it.
    QVERIFY(!index.isUsed(QStringLiteral("logo.png")));
    QVERIFY(index.isUsed(QStringLiteral("photo.jpg")));
    QCOMPARE(index.imageEntries().value(QStringLiteral("photo.jpg")).at(0).pages(),
             QStringList{QStringLiteral("b.wpml")});
    index.removePage(QStringLiteral("b.wpml"));
    QVERIFY(!index.isUsed(QStringLiteral("photo.jpg")));
    QVERIFY(index.imageEntries().isEmpty() && index.pageImages().isEmpty());
}

void TestResourceUsageIndex::removeResource()
{
    ResourceUsageIndex index;
    ImageReference photo(QStringLiteral("photo.jpg"));
    ImageReference logo(QStringLiteral("logo.png"));
    index.registerUsage(QStringLiteral("a.wpml"), photo);
    index.registerUsage(QStringLiteral("b.wpml"), logo);
    index.registerUsage(QStringLiteral("c.wpml"), logo);
    QSet<QString> pages;
    index.removeResource(QStringLiteral("photo.jpg"), &pages);
    // The set receives all pages known to the index, including b.wpml and c.wpml, which use only
    // the logo.
    QCOMPARE(pages, QSet<QString>({QStringLiteral("a.wpml"), QStringLiteral("b.wpml"), QStringLiteral("c.wpml")}));
    QVERIFY(!index.isUsed(QStringLiteral("photo.jpg")));
    // The page keeps its key with an empty list, whereas removePage() takes the key away.
    QVERIFY(index.pageImages().contains(QStringLiteral("a.wpml")));
    QVERIFY(index.pageImages().value(QStringLiteral("a.wpml")).isEmpty());
    // The set of pages is optional, so a null pointer is accepted here.
    index.removeResource(QStringLiteral("logo.png"), nullptr);
    QVERIFY(!index.isUsed(QStringLiteral("logo.png")));
}

void TestResourceUsageIndex::rebuild()
{
    ProjectFixture site;
    site.buildSite();
    ResourceUsageIndex index;
    ImageReference stray(QStringLiteral("x.png"));
    index.registerUsage(QStringLiteral("x.wpml"), stray);
    index.rebuild(&site.project, false);
    QVERIFY(index.imageEntries().isEmpty() && index.pageImages().isEmpty());
    // Registered once more because the first rebuild dropped it. Otherwise the check after the
    // rebuild without a project would pass on an index that was already empty.
    index.registerUsage(QStringLiteral("x.wpml"), stray);
    index.rebuild(nullptr, true);
    QVERIFY(index.imageEntries().isEmpty());

    // Opening the project registers what the pages hold and assigns nothing.
    site.project.loadVirtualDirectories(false);
    // From here on the project's own index is checked, not the local one above.
    ResourceUsageIndex *loaded = site.project.resourceUsageIndex();
    for (const char *ref : {"photo.jpg", "back.png", "logo.png"})
        QVERIFY2(loaded->isUsed(QLatin1String(ref)), ref);
    // Home.wpml holds photo.jpg in two forms, yet the name is listed once. Images of its template
    // are not listed here but under Model.wtml.
    QCOMPARE(loaded->pageImages().value(QStringLiteral("Home.wpml")),
             QStringList({QStringLiteral("icon.png"), QStringLiteral("photo.jpg")}));
    QCOMPARE(loaded->pageImages().value(QStringLiteral("Model.wtml")),
             QStringList({QStringLiteral("back.png"), QStringLiteral("logo.png")}));
    for (const QVector<ImageUsageEntry> &entries : loaded->imageEntries()) {
        for (const ImageUsageEntry &entry : entries)
            QVERIFY(entry.publication().isEmpty());
    }
}

void TestResourceUsageIndex::savingAPageAssignsPublishedFiles()
{
    ProjectFixture site;
    site.buildSite();
    site.project.updateReferences();
    WebPageData *home = site.page(QStringLiteral("Home.wpml"));
    QVERIFY(home->save());
    // The two components hold different forms of the same image, so the second gets the counted
    // name.
    QCOMPARE(ProjectFixture::component(home, 0)->picture.publication(), QStringLiteral("photo.jpg"));
    QCOMPARE(ProjectFixture::component(home, 1)->picture.publication(), QStringLiteral("photo0.jpg"));
    // Reading the file from disk shows that the paths are assigned before the page is written, not
    // only in memory.
    const QString file = site.pageFile(QStringLiteral("Home.wpml"));
    QVERIFY(file.contains(QStringLiteral("<synchro_publication val=\"photo.jpg\"/>")));
    QVERIFY(file.contains(QStringLiteral("<synchro_publication val=\"photo0.jpg\"/>")));

    // Another page with the uncropped form shares the file and its identifier.
    WebPageData *contact = site.page(QStringLiteral("Contact.wpml"));
    ImageReference &picture = ProjectFixture::component(contact, 0)->picture;
    // A distinct value makes it visible that saving replaces the identifier with that of the
    // shared file.
    picture.setModification(QStringLiteral("own"));
    QVERIFY(contact->save());
    QCOMPARE(picture.publication(), QStringLiteral("photo.jpg"));
    QCOMPARE(picture.modification(), ProjectFixture::component(home, 0)->picture.modification());

    // Saving again keeps the paths.
    QVERIFY(home->save());
    // A path once assigned is reused. Taking a new name at each save would give photo1.jpg here.
    QCOMPARE(ProjectFixture::component(home, 1)->picture.publication(), QStringLiteral("photo0.jpg"));
}

void TestResourceUsageIndex::craftedReferencesStayInside()
{
    ProjectFixture site;
    site.buildSite();
    // A valid page lying outside the pages folder must never be read as a template.
    QFile::copy(site.folder.filePath(QStringLiteral("web_pages/Model.wtml")),
                site.folder.filePath(QStringLiteral("Outside.wtml")));
    // The first picture has a reference that leads out of the site. The second has a good
    // reference but an absolute published path.
    QFile crafted(site.folder.filePath(QStringLiteral("web_pages/Crafted.wpml")));
    QVERIFY(crafted.open(QIODevice::WriteOnly));
    crafted.write("<web_page><bk_properties>"
                  "<template_name val=\"../Outside.wtml\"/></bk_properties>"
                  "<components><OBJECT type=\"FakeComponent\"><picture><type val=\"1\"/>"
                  "<synchro_publication val=\"../../escaped.jpg\"/><ref val=\"../../../etc/passwd\"/></picture>"
                  "</OBJECT><OBJECT type=\"FakeComponent\"><picture><type val=\"1\"/>"
                  "<synchro_publication val=\"/tmp/escaped.jpg\"/><ref val=\"photo.jpg\"/></picture></OBJECT>"
                  "</components></web_page>");
    crafted.close();

    WebPageData *page = site.page(QStringLiteral("Crafted.wpml"));
    QVERIFY(page);
    // The page itself loads, but without a template, even though a page file exists at the path it
    // names.
    QVERIFY(!page->getTemplatePage());
    QVERIFY(!site.project.getPage(QStringLiteral("../Outside.wtml")));
    QVERIFY(!site.project.getPage(QStringLiteral("/etc/passwd")));
    FakeComponent *first = ProjectFixture::component(page, 0);
    FakeComponent *second = ProjectFixture::component(page, 1);
    // A refused reference leaves the whole picture unset, including its path. In the second
    // picture only the path is dropped and the image stays usable.
    QVERIFY(!first->picture.isSet());
    QVERIFY(first->picture.publication().isEmpty());
    QVERIFY(second->picture.publication().isEmpty());

    SiteVisitor images(1);
    page->acceptVisitor(&images);
    QCOMPARE(images.resourceList().size(), 2);
    // Outside.wtml is a copy of the model page, so logo.png in the list would mean that it had
    // been walked.
    QVERIFY(!images.resourceList().containsRef(QStringLiteral("logo.png")));

    QVERIFY(page->save());
    // With the bad path gone, saving assigns a normal name as it would for a new image.
    QCOMPARE(second->picture.publication(), QStringLiteral("photo.jpg"));
    for (const QString &ref : site.project.resourceUsageIndex()->imageEntries().keys())
        QVERIFY2(!ref.contains(QLatin1String("..")), qPrintable(ref));
    QVERIFY(!QFileInfo::exists(site.folder.filePath(QStringLiteral("escaped.jpg"))));
}

QV_TEST_GUILESS_MAIN(TestResourceUsageIndex)
#include "tst_ResourceUsageIndex.moc"
