/*
 * Tests PluginPackageReference through a small subclass whose generated content is a single line
 * holding the pass language. The cases follow a reference through its life: it gets its stamp from
 * refreshDefinitionFile() or from a visitor, goes to XML and back, is turned into an output path
 * for a language, and is generated into a temporary work folder. Generation shares state through
 * SiteFixture, whose generation object lists the produced files and whose status decides whether a
 * file is written again. The last cases cover a target that cannot be opened and names that lead
 * out of the work folder.
 */
#include "references/PluginPackageReference.h"
#include "references/SiteVisitor.h"

#include "support/SiteFixture.h"

#include <QDirIterator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

namespace {

// A definition file like the photo album's: version 6, one file per language.
class AlbumFile : public PluginPackageReference
{
public:
    // The version set here decides what happens to a stamp read from XML: text with version 6
    // keeps it, text without a version element loses it.
    AlbumFile()
    {
        m_version = 6;
        setDefinitionFileName(QStringLiteral("photo-album-definition.js"));
    }
    bool isLanguageDependent() const override { return perLanguage; }
    // Counts its runs and remembers the owner, so a test can tell a real write from a mere
    // registration. The stream is local, so its buffer reaches the device when the method ends.
    void buildContent(GenerationPass *context, QIODevice *device, XmlMapping *owner) override
    {
        ++builds;
        lastOwner = owner;
        QTextStream out(device);
        out << "var album = '" << context->getPassLanguage() << "';\n";
    }

    // Opens inherited members to the tests for reading only. Changes still have to go through the
    // class's own methods.
    const MultilangReference &stamp() const { return definition_file; }
    const QString &folderName() const { return m_folder; }

    bool perLanguage = true;
    int builds = 0;
    XmlMapping *lastOwner = nullptr;
};

// Has nothing to map. Only its address matters, because generate() hands it on to buildContent()
// and the test compares pointers.
class Owner : public XmlMapping
{
public:
    void map(XmlMappingStream &) override {}
};

} // namespace

class TestPluginPackageReference : public QObject
{
    Q_OBJECT

private slots:
    void xmlForm();
    void otherVersionIsRestamped();
    void visits();
    void outputFileName_data();
    void outputFileName();
    void generate();
    void unwritableFileIsNotProduced();
    void craftedNamesStayInside();
};

// Pins the exact text before and after stamping. An unstamped file leaves out
// synchro_modification, synchro_publication and ref, while folder is written even when it is
// empty.
void TestPluginPackageReference::xmlForm()
{
    AlbumFile file;
    QCOMPARE(file.toString(QStringLiteral("album_file")),
             QStringLiteral("<album_file>\n  <definition_file>\n    <type val=\"3\"/>\n"
                            "    <multilang val=\"false\"/>\n  </definition_file>\n  <version val=\"6\"/>\n"
                            "  <folder val=\"\"/>\n</album_file>\n"));

    // The folder comes before the refresh because the publication is built from both parts: album/
    // and photo-album-definition.js.
    file.setFolder(QStringLiteral("album/"));
    file.refreshDefinitionFile();
    const QString id = file.stamp().modification();
    const QString xml = file.toString(QStringLiteral("album_file"));
    QCOMPARE(xml, QStringLiteral("<album_file>\n  <definition_file>\n    <type val=\"3\"/>\n"
                                 "    <synchro_modification val=\"%1\"/>\n"
                                 "    <synchro_publication val=\"album/photo-album-definition.js\"/>\n"
                                 "    <ref val=\"photo-album-definition.js\"/>\n    <multilang val=\"false\"/>\n"
                                 "  </definition_file>\n  <version val=\"6\"/>\n  <folder val=\"album/\"/>\n"
                                 "</album_file>\n")
                      .arg(id));

    // The round trip must give the same text again. A lost identifier would matter, since
    // generate() rewrites a file whose identifier has changed.
    AlbumFile back;
    QVERIFY(back.fromString(xml, QStringLiteral("album_file")));
    QCOMPARE(back.stamp().getRef(), QStringLiteral("photo-album-definition.js"));
    QCOMPARE(back.stamp().modification(), id);
    QCOMPARE(back.folderName(), QStringLiteral("album/"));
    QCOMPARE(back.toString(QStringLiteral("album_file")), xml);
}

void TestPluginPackageReference::otherVersionIsRestamped()
{
    AlbumFile file;
    QVERIFY(file.fromString(QStringLiteral("<f><definition_file><type val=\"3\"/>"
                                           "<synchro_modification val=\"old\"/>"
                                           "<ref val=\"photo-album-definition.js\"/></definition_file>"
                                           "<folder val=\"album/\"/></f>"),
                            QStringLiteral("f")));
    // Reading succeeds but drops the stamp. The visit then fills in the name, a new identifier and
    // a publication that uses the folder from the text.
    QVERIFY(file.stamp().getRef().isEmpty());
    SiteVisitor visitor(9);
    file.acceptVisitor(&visitor);
    QCOMPARE(file.stamp().getRef(), QStringLiteral("photo-album-definition.js"));
    QVERIFY(file.stamp().modification() != QStringLiteral("old"));
    QCOMPARE(file.stamp().publication(), QStringLiteral("album/photo-album-definition.js"));

    AlbumFile current;
    QVERIFY(current.fromString(QStringLiteral("<f><definition_file><type val=\"3\"/>"
                                              "<synchro_modification val=\"same\"/>"
                                              "<ref val=\"photo-album-definition.js\"/></definition_file>"
                                              "<version val=\"6\"/></f>"),
                               QStringLiteral("f")));
    // The same visitor leaves this stamp alone, so kind 9 only fills a stamp that is empty and
    // does not renew one that is valid.
    current.acceptVisitor(&visitor);
    QCOMPARE(current.stamp().modification(), QStringLiteral("same"));
}

void TestPluginPackageReference::visits()
{
    AlbumFile file;
    file.setFolder(QStringLiteral("album/"));
    file.refreshDefinitionFile();
    const QString id = file.stamp().modification();
    SiteVisitor reset(6);
    file.acceptVisitor(&reset);
    // Kind 6 replaces the identifier but the publication is in place afterwards, unlike an image
    // reference, whose publication is empty after the same kind.
    QVERIFY(file.stamp().modification() != id);
    QCOMPARE(file.stamp().publication(), QStringLiteral("album/photo-album-definition.js"));

    // The target is the bare file name without the folder. The visitor collects the owner name it
    // was given beforehand, since acceptVisitor() has no parameter for it.
    MultilangReference target(QStringLiteral("photo-album-definition.js"));
    SiteVisitor where(5);
    where.setTarget(&target);
    where.setOwnerName(QStringLiteral("Home.wpml"));
    file.acceptVisitor(&where);
    QCOMPARE(where.collectedNames(), QStringList{QStringLiteral("Home.wpml")});
}

void TestPluginPackageReference::outputFileName_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("perLanguage");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("output");

    QTest::newRow("other language") << "album/" << "photo-album-definition.js" << true << "de"
                                    << "album/photo-album-definition_de.js";
    QTest::newRow("first language") << "album/" << "photo-album-definition.js" << true << "en"
                                    << "album/photo-album-definition.js";
    QTest::newRow("site root") << "" << "market-definition.js" << true << "de" << "market-definition_de.js";
    QTest::newRow("one file for all") << "" << "vrenk_form_post_Home_3.php" << false << "de"
                                      << "vrenk_form_post_Home_3.php";
    // The language goes in at the first dot, so a.b.js becomes a_de.b.js and not a.b_de.js.
    QTest::newRow("two dots") << "" << "a.b.js" << true << "de" << "a_de.b.js";
    // Without a dot the whole name counts as the base, and the dot is still added before an empty
    // extension.
    QTest::newRow("no dot") << "" << "readme" << true << "de" << "readme_de.";
}

void TestPluginPackageReference::outputFileName()
{
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(bool, perLanguage);
    QFETCH(QString, language);
    QFETCH(QString, output);

    SiteFixture site;
    GenerationContext context(&site.state, QStringLiteral("Home.wpml"));
    context.setLanguages(language, language);
    AlbumFile package;
    package.perLanguage = perLanguage;
    package.setDefinitionFileName(file);
    package.setFolder(folder);
    package.refreshDefinitionFile();
    QCOMPARE(package.outputFileName(&context), output);
}

// Runs the generation three times. The first writes the file, the second only registers it, and
// the third writes it again after a reset, so builds goes 1, 1, 2.
void TestPluginPackageReference::generate()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    SiteFixture site;
    site.request.WorkPath = work.path() + QLatin1Char('/');
    // The spy has to be connected before generate() runs, or the message would be missed.
    QSignalSpy console(&site.generation, &ProjectGeneration::consoleInformations);
    GenerationContext context(&site.state, QStringLiteral("Home.wpml"));
    context.setLanguages(QStringLiteral("de"), QStringLiteral("de"));
    Owner owner;

    AlbumFile package;
    package.setFolder(QStringLiteral("album/"));
    // The stamp is still empty here, so this visit creates it. The identifier must be read after
    // the visit to be comparable with the one after the run.
    SiteVisitor visitor(9);
    package.acceptVisitor(&visitor);
    const QString id = package.stamp().modification();

    QVERIFY(package.generate(&context, &owner));
    const QString output = QStringLiteral("album/photo-album-definition_de.js");
    QCOMPARE(readTextFile(work.filePath(output)), QStringLiteral("var album = 'de';\n"));
    QCOMPARE(package.lastOwner, &owner);
    QCOMPARE(site.generation.getGeneratedFiles(), QStringList{output});
    QCOMPARE(console.count(), 1);
    QCOMPARE(console.at(0).at(0).toString(), QStringLiteral("generation_resource %1").arg(output));
    // The stamp is as it was before the run, and now knows the file exists per language.
    QCOMPARE(package.stamp().modification(), id);
    // The publication keeps the name without a language, although the file written was
    // photo-album-definition_de.js.
    QCOMPARE(package.stamp().publication(), QStringLiteral("album/photo-album-definition.js"));
    QVERIFY(package.stamp().isMultilang());

    // Known to the synchronisation status: registered, not written again.
    site.generation.removeGeneratedFile(output);
    // The output was taken off the list of generated files but not out of the status, so it is
    // listed again without a second call of buildContent().
    QVERIFY(package.generate(&context, &owner));
    QCOMPARE(package.builds, 1);
    QCOMPARE(site.generation.getGeneratedFiles(), QStringList{output});

    // A reset gives the file a new identifier, so the next run writes it.
    SiteVisitor reset(6);
    package.acceptVisitor(&reset);
    QVERIFY(package.generate(&context, &owner));
    QCOMPARE(package.builds, 2);
}

void TestPluginPackageReference::unwritableFileIsNotProduced()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    SiteFixture site;
    site.request.WorkPath = work.path() + QLatin1Char('/');
    // A folder stands where the file should go.
    QVERIFY(QDir(work.path()).mkpath(QStringLiteral("photo-album-definition.js")));
    QSignalSpy console(&site.generation, &ProjectGeneration::consoleInformations);
    GenerationContext context(&site.state, QStringLiteral("Home.wpml"));
    // The first language gets no suffix, so the output name is exactly that of the folder made
    // above. With de the name would differ and the file could be written.
    context.setLanguages(QStringLiteral("en"), QStringLiteral("en"));

    AlbumFile package;
    package.refreshDefinitionFile();
    // The return value is true even though no file was produced. The failure shows in the second
    // console message and in the missing entry among the generated files.
    QVERIFY(package.generate(&context, nullptr));
    QVERIFY(site.generation.getGeneratedFiles().isEmpty());
    QCOMPARE(console.count(), 2);
    QCOMPARE(console.at(1).at(0).toString(), QStringLiteral("error building photo-album-definition.js"));
    // Forgotten by the status too, so the next run builds it again.
    QVERIFY(!site.status.elements().contains(QStringLiteral("photo-album-definition.js")));
}

void TestPluginPackageReference::craftedNamesStayInside()
{
    // The work folder is a subfolder of the temporary one, so a file written one level too high,
    // such as ../escaped.js, would still land under root and be found by the listing at the end.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString workPath = root.filePath(QStringLiteral("site/"));
    QVERIFY(QDir().mkpath(workPath));
    SiteFixture site;
    site.request.WorkPath = workPath;
    GenerationContext context(&site.state, QStringLiteral("Home.wpml"));
    context.setLanguages(QStringLiteral("en"), QStringLiteral("en"));

    // A folder read from a page file that leads out of the site is no folder.
    AlbumFile package;
    // The read as a whole succeeds and only the folder is dropped. The file then goes to the top
    // of the work folder.
    QVERIFY(package.fromString(QStringLiteral("<f><version val=\"6\"/><folder val=\"../../\"/></f>"),
                               QStringLiteral("f")));
    QVERIFY(package.folderName().isEmpty());
    package.setFolder(QStringLiteral("/tmp/"));
    QVERIFY(package.folderName().isEmpty());
    package.refreshDefinitionFile();
    QVERIFY(package.generate(&context, nullptr));
    QVERIFY(QFileInfo::exists(root.filePath(QStringLiteral("site/photo-album-definition.js"))));

    // A file name that is not a plain name gives no file at all.
    AlbumFile escaping;
    escaping.setDefinitionFileName(QStringLiteral("../escaped.js"));
    escaping.refreshDefinitionFile();
    // The call returns true but stops before buildContent(), so nothing is written or registered
    // for this package.
    QVERIFY(escaping.generate(&context, nullptr));
    QCOMPARE(escaping.builds, 0);
    QCOMPARE(site.generation.getGeneratedFiles(), QStringList{QStringLiteral("photo-album-definition.js")});

    // Lists each file under root by relative path, which keeps the expected value independent of
    // the random name of the temporary folder.
    QStringList written;
    QDirIterator it(root.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        written.append(QDir(root.path()).relativeFilePath(it.next()));
    QCOMPARE(written, QStringList{QStringLiteral("site/photo-album-definition.js")});
}

QV_TEST_GUILESS_MAIN(TestPluginPackageReference)
#include "tst_PluginPackageReference.moc"
