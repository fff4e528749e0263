/*
 * Checks how a project takes over the images that pasted component data refers to, and how
 * inserted files are registered beside the resources already there. For the import tests, init()
 * builds a source site in a temporary folder and openTarget() loads a second, target project next
 * to it. The import walks the pasted data through a visitor and changes its references in place,
 * so results are read from the same data object, from the target's images folder and from its
 * image tree. A test that puts something into the target folder does so before openTarget(),
 * because loading reads that folder.
 */
#include "model/WebProject.h"
#include "references/ImageReference.h"
#include "references/SiteVisitable.h"
#include "references/SiteVisitor.h"
#include "references/VirtualFolderNode.h"
#include "resources/InfoInsertion.h"
#include "util/FileSystemUtil.h"
#include "values/HyperLink.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Pasted component data as the project sees it: image references and links.
class PastedData : public SiteVisitable
{
public:
    // The loops run over references to the stored elements, so what the visitor changes stays in
    // the lists and can be read by the test afterwards.
    void acceptVisitor(SiteVisitor *visitor) override
    {
        for (ImageReference &image : images)
            visitor->visitImageReference(image, QStringLiteral("pasted"));
        for (HyperLink &link : links)
            visitor->visitHyperLink(link, QStringLiteral("pasted"));
    }

    void addImage(const QString &ref)
    {
        // Both fields start with stale values; a test can then tell an import that reset them from
        // one that left them alone.
        ImageReference image(ref);
        image.setPublication(QStringLiteral("published/") + ref);
        image.setModification(QStringLiteral("old-id"));
        images.append(image);
    }
    void addLink(int type, const QString &url)
    {
        HyperLink link;
        link.setLinkType(type);
        link.setUrl(url);
        links.append(link);
    }

    // Elements keep the order in which they were added; the tests address them by index.
    QList<ImageReference> images;
    QList<HyperLink> links;
};

// The format is PNG whatever the suffix, so "photo.jpg" holds PNG data. Two images of one colour
// thus get equal bytes, which the "same bytes" rows rely on. The function returns void because
// QVERIFY leaves it with a plain return.
void writeImage(const QString &path, QColor color)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(color);
    QVERIFY(image.save(path, "PNG"));
}

// Lists plain files in name order. A folder called "photo.jpg" or a file without one of the two
// suffixes does not appear.
QStringList imageFiles(const QString &folder)
{
    return QDir(folder).entryList(QStringList{QStringLiteral("*.jpg"), QStringLiteral("*.png")}, QDir::Files,
                                  QDir::Name);
}

} // namespace

class TestWebProjectImport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void copiesRegistersAndResets();
    void namesAgainstTheProjectsImages_data();
    void namesAgainstTheProjectsImages();
    void readsOnlyInsideTheImagesFolder_data();
    void readsOnlyInsideTheImagesFolder();
    void failedCopyLeavesNoEntry();
    void identityNeedsEqualBytes();

private:
    void openTarget();

    // Replacing the object in init() deletes the folder of the test before.
    std::unique_ptr<QTemporaryDir> m_work;
    // Declared after m_work and so destroyed before it, while the project's folder still exists.
    std::unique_ptr<WebProject> m_project;
    // The three paths end in a slash, since file names are appended to them directly.
    QString m_sourceResources;
    QString m_sourceImages;
    QString m_targetImages;
};

// Qt Test calls this before every test function and every data row, so no row sees files of
// another.
void TestWebProjectImport::init()
{
    m_work = std::make_unique<QTemporaryDir>();
    m_sourceResources = m_work->path() + QStringLiteral("/source/resources/");
    m_sourceImages = m_sourceResources + QStringLiteral("images/");
    m_targetImages = m_work->path() + QStringLiteral("/target/resources/images/");
    writeImage(m_sourceImages + QStringLiteral("photo.jpg"), Qt::red);
    writeImage(m_sourceImages + QStringLiteral("other.png"), Qt::green);
    // This file has no image suffix, so neither the tree loaded below nor imageFiles() lists it.
    // It stands for a reference that is kept but not imported.
    QFile scan(m_sourceImages + QStringLiteral("scan"));
    QVERIFY(scan.open(QIODevice::WriteOnly));
    scan.write("raw");
    scan.close();

    // The other site shows photo.jpg as "Beach.jpg" in its folder "Holiday".
    VirtualFolderNode tree;
    tree.load(WebProject::imagesTreeName, m_sourceImages, QStringLiteral("*.jpg;*.png"), QDir::Files);
    VirtualFolderNode *photo = tree.findByKey(QStringLiteral("photo.jpg"));
    QVERIFY(photo);
    // The checksum is taken before deleteChild(), after which the node must not be used. The new
    // entry gets the same key and checksum, but another folder and shown name.
    const quint16 crc = photo->crc();
    tree.deleteChild(photo);
    tree.addPath(QStringLiteral("Holiday/Beach.jpg"), QStringLiteral("photo.jpg"), false, crc);
    QVERIFY(tree.save());
}

void TestWebProjectImport::openTarget()
{
    m_project = std::make_unique<WebProject>();
    // The root path has to be set before the trees are loaded from the folders below it. No
    // project file is needed this way.
    m_project->projectContext().setRootPath(m_work->path() + QStringLiteral("/target/"));
    m_project->loadVirtualDirectories(false);
}

void TestWebProjectImport::copiesRegistersAndResets()
{
    openTarget();
    PastedData data;
    data.addImage(QStringLiteral("photo.jpg"));
    // The second reference to the same image must not lead to a second copy: both end as
    // "photo.jpg", and no "photo0.jpg" appears in the target.
    data.addImage(QStringLiteral("photo.jpg"));
    data.addImage(QStringLiteral("scan"));
    // Of the three links, the one of type 4 is expected to come back as type 0 with an empty
    // address; types 1 and 2 are left as they are.
    data.addLink(4, QStringLiteral("document.pdf"));
    data.addLink(1, QStringLiteral("0.wpml"));
    data.addLink(2, QStringLiteral("http://example.org/"));

    QVERIFY(m_project->importComponentImages(&data, m_sourceResources));

    QCOMPARE(imageFiles(m_targetImages), QStringList{QStringLiteral("photo.jpg")});
    QVERIFY(FileSystemUtil::equalFiles(m_targetImages + QStringLiteral("photo.jpg"),
                                       m_sourceImages + QStringLiteral("photo.jpg")));
    VirtualFolderNode *images = m_project->imagesDirectory();
    const VirtualFileRecord record = images->getFileRecord(QStringLiteral("photo.jpg"));
    // Folder and shown name come from the tree saved in the source site, while the key remains the
    // name of the file on disk.
    QCOMPARE(record.vPath(), QStringLiteral("Holiday/"));
    QCOMPARE(record.vName(), QStringLiteral("Beach.jpg"));
    // "scan" has no entry, although its reference is kept below.
    QCOMPARE(images->fileKeys(), QStringList{QStringLiteral("photo.jpg")});

    QCOMPARE(data.images.at(0).getRef(), QStringLiteral("photo.jpg"));
    QCOMPARE(data.images.at(1).getRef(), QStringLiteral("photo.jpg"));
    QCOMPARE(data.images.at(2).getRef(), QStringLiteral("scan"));
    // The reset applies to all three references, also to "scan", which was not registered.
    for (const ImageReference &image : std::as_const(data.images)) {
        QVERIFY(image.modification() != QStringLiteral("old-id"));
        QVERIFY(!image.modification().isEmpty());
        QVERIFY(image.publication().isEmpty());
    }
    QCOMPARE(data.links.at(0).type(), 0);
    QVERIFY(data.links.at(0).url().isEmpty());
    QCOMPARE(data.links.at(1).type(), 1);
    QCOMPARE(data.links.at(1).url(), QStringLiteral("0.wpml"));
    QCOMPARE(data.links.at(2).type(), 2);
    // Nothing of the other site was written.
    QVERIFY(!QFileInfo::exists(m_work->path() + QStringLiteral("/source/resources/images/photo0.jpg")));
}

void TestWebProjectImport::namesAgainstTheProjectsImages_data()
{
    QTest::addColumn<QString>("present");
    QTest::addColumn<QColor>("presentColor");
    QTest::addColumn<QString>("expectedRef");
    QTest::addColumn<QStringList>("expectedFiles");

    // The name is taken by other bytes, so the import puts a number before the suffix and the
    // project's own image stays: photo.jpg becomes photo0.jpg.
    QTest::newRow("another photo.jpg") << QStringLiteral("photo.jpg") << QColor(Qt::blue)
                                       << QStringLiteral("photo0.jpg")
                                       << QStringList{QStringLiteral("photo.jpg"), QStringLiteral("photo0.jpg")};
    // The red image has the bytes of the source's photo.jpg. No file is added, and the reference
    // is turned to the project's own name for it.
    QTest::newRow("same bytes, other name") << QStringLiteral("mine.jpg") << QColor(Qt::red)
                                            << QStringLiteral("mine.jpg") << QStringList{QStringLiteral("mine.jpg")};
    QTest::newRow("same bytes, same name") << QStringLiteral("photo.jpg") << QColor(Qt::red)
                                           << QStringLiteral("photo.jpg") << QStringList{QStringLiteral("photo.jpg")};
}

void TestWebProjectImport::namesAgainstTheProjectsImages()
{
    QFETCH(QString, present);
    QFETCH(QColor, presentColor);
    QFETCH(QString, expectedRef);
    QFETCH(QStringList, expectedFiles);

    // Written before the target is opened, so that loading finds the file.
    writeImage(m_targetImages + present, presentColor);
    openTarget();
    // The project's own image, registered with its checksum as every resource is.
    m_project->imagesDirectory()->removeByKey(present);
    InfoInsertion own;
    own.destinationFolder = m_targetImages;
    own.destinationPath = m_targetImages + present;
    QVERIFY(registerInsertedFile(m_project->imagesDirectory(), own, QStringLiteral("Mine/") + present, false));
    PastedData data;
    data.addImage(QStringLiteral("photo.jpg"));
    QVERIFY(m_project->importComponentImages(&data, m_sourceResources));

    QCOMPARE(data.images.at(0).getRef(), expectedRef);
    QCOMPARE(imageFiles(m_targetImages), expectedFiles);
    // The keys are sorted because their order in the tree is not part of the test; expectedFiles
    // is in name order already.
    QStringList keys = m_project->imagesDirectory()->fileKeys();
    keys.sort();
    QCOMPARE(keys, expectedFiles);
    // Whichever name was chosen, the file behind it must hold the source's bytes.
    QVERIFY(FileSystemUtil::equalFiles(m_targetImages + expectedRef, m_sourceImages + QStringLiteral("photo.jpg")));
}

void TestWebProjectImport::readsOnlyInsideTheImagesFolder_data()
{
    QTest::addColumn<QString>("ref");
    QTest::newRow("parent folder") << QStringLiteral("../secret.jpg");
    // The data function runs before init(), when the temporary folder is not known yet. The test
    // puts the source's resources folder in place of %1.
    QTest::newRow("absolute path") << QStringLiteral("%1/secret.jpg");
    QTest::newRow("link out of the folder") << QStringLiteral("link.jpg");
    // This file exists below the images folder and is refused all the same: a reference has to be
    // a plain file name.
    QTest::newRow("sub folder name") << QStringLiteral("sub/inner.jpg");
    QTest::newRow("missing file") << QStringLiteral("gone.jpg");
}

// Each refused reference is paired with a good one. The import still succeeds, empties the first
// and copies the second.
void TestWebProjectImport::readsOnlyInsideTheImagesFolder()
{
    QFETCH(QString, ref);
    // The file really exists where "../secret.jpg" leads from the images folder; otherwise the row
    // would only repeat the case of the missing file.
    writeImage(m_work->path() + QStringLiteral("/source/resources/secret.jpg"), Qt::black);
    writeImage(m_sourceImages + QStringLiteral("sub/inner.jpg"), Qt::black);
    QVERIFY(QFile::link(m_work->path() + QStringLiteral("/source/resources/secret.jpg"),
                        m_sourceImages + QStringLiteral("link.jpg")));
    openTarget();
    PastedData data;
    data.addImage(ref.contains(QStringLiteral("%1")) ? ref.arg(m_sourceResources) : ref);
    data.addImage(QStringLiteral("other.png"));

    QVERIFY(m_project->importComponentImages(&data, m_sourceResources));
    QCOMPARE(imageFiles(m_targetImages), QStringList{QStringLiteral("other.png")});
    QCOMPARE(m_project->imagesDirectory()->fileKeys(), QStringList{QStringLiteral("other.png")});
    QVERIFY(data.images.at(0).getRef().isEmpty());
    QCOMPARE(data.images.at(1).getRef(), QStringLiteral("other.png"));
}

void TestWebProjectImport::failedCopyLeavesNoEntry()
{
    // A folder of that name in the target makes the copy of photo.jpg fail.
    QVERIFY(QDir().mkpath(m_targetImages + QStringLiteral("photo.jpg")));
    openTarget();
    PastedData data;
    data.addImage(QStringLiteral("photo.jpg"));
    data.addImage(QStringLiteral("other.png"));

    // Unlike a refused reference, a copy that fails makes the import return false. The remaining
    // images are still imported.
    QVERIFY(!m_project->importComponentImages(&data, m_sourceResources));
    QVERIFY(data.images.at(0).getRef().isEmpty());
    QCOMPARE(data.images.at(1).getRef(), QStringLiteral("other.png"));
    QCOMPARE(m_project->imagesDirectory()->fileKeys(), QStringList{QStringLiteral("other.png")});
    QVERIFY(QFileInfo(m_targetImages + QStringLiteral("other.png")).isFile());
}

void TestWebProjectImport::identityNeedsEqualBytes()
{
    // Two files with one checksum stay two resources; equal bytes are one.
    QTemporaryDir folder;
    const QString base = folder.path() + QLatin1Char('/');
    // The file object closes at the end of each call, so the bytes are on disk before anything
    // reads them.
    auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile file(base + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(QStringLiteral("a.bin"), QByteArray("first", 5));
    write(QStringLiteral("copy.bin"), QByteArray("first", 5));
    write(QStringLiteral("b.bin"), QByteArray("other", 5));
    quint16 crcA = 0;
    QVERIFY(FileSystemUtil::checksum(base + QStringLiteral("a.bin"), &crcA));

    VirtualFolderNode root;
    // The folder "none/" does not exist, so the tree starts empty and holds just what is
    // registered below.
    root.load(WebProject::filesTreeName, base + QStringLiteral("none/"), QStringLiteral("*"), QDir::Files);
    InfoInsertion first;
    first.destinationFolder = base;
    first.destinationPath = base + QStringLiteral("a.bin");
    QVERIFY(registerInsertedFile(&root, first, QStringLiteral("Docs/A"), false));
    QCOMPARE(first.key, QStringLiteral("a.bin"));
    QCOMPARE(root.getFileRecord(QStringLiteral("a.bin")).vPath(), QStringLiteral("Docs/"));

    // A node with a's checksum whose file holds other bytes never matches.
    InfoInsertion other;
    other.destinationFolder = base;
    other.destinationPath = base + QStringLiteral("b.bin");
    // b.bin is looked up with the checksum of a.bin to imitate a collision. A match by checksum
    // alone would return "a.bin"; comparing the bytes gives no key.
    QVERIFY(findIdenticalResource(&root, other, crcA, false).isEmpty());

    InfoInsertion same;
    same.destinationFolder = base;
    same.destinationPath = base + QStringLiteral("copy.bin");
    // False here means that no new entry was made. The flag reused tells this case from a failure,
    // and key names the entry to use. With true as last argument the second copy is removed from
    // disk.
    QVERIFY(!registerInsertedFile(&root, same, QStringLiteral("Docs/Copy"), true));
    QVERIFY(same.reused);
    QCOMPARE(same.key, QStringLiteral("a.bin"));
    QVERIFY(!QFileInfo::exists(base + QStringLiteral("copy.bin")));

    InfoInsertion missing;
    missing.destinationFolder = base;
    missing.destinationPath = base + QStringLiteral("missing.bin");
    // A file that cannot be read also gives false, but with reused unset and no key.
    QVERIFY(!registerInsertedFile(&root, missing, QStringLiteral("Docs/M"), false));
    QVERIFY(!missing.reused);
    QVERIFY(missing.key.isEmpty());
    // Just a.bin was entered; neither the reused nor the missing file left anything in the tree.
    QCOMPARE(root.countEntries(), 1);
}

QV_TEST_GUILESS_MAIN(TestWebProjectImport)
#include "tst_WebProjectImport.moc"
