/*
 * Checks the record behind a generated file of a site: its XML form, the renewal of its stamp and
 * the decision whether to write the file again. NoteFile supplies the virtual methods and counts
 * calls to writeFile, which shows whether generate got that far. Giving a record an element name
 * is what makes it carry a stamp, so the tests set the name before calling touch or reading XML.
 * In generate the stamp's identifier is compared with the site status; the outcome shows in the
 * write count, the console signal and the list of generated files.
 */
#include "references/VersionedData.h"
#include "values/VrenkColor.h"

#include "support/SiteFixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A generated file of the site with one text of content.
class NoteFile : public VersionedData
{
public:
    // The base goes first, which puts version and synchro ahead of text in the XML expected below.
    void map(XmlMappingStream &stream) override
    {
        VersionedData::map(stream);
        mapString(stream, QStringLiteral("text"), &text);
    }
    int contentVersion() const override { return content; }
    bool isEnabled() const override { return enabled; }
    bool writeFile(WebProject *project, const QString &path, QString * = nullptr) override
    {
        // Counted before anything can fail, so a failed attempt shows up in the tests too.
        ++writes;
        writtenFor = project;
        QFile file(path);
        // With writable off the && stops before open, so the file on disk is not truncated.
        // QFile::write returns -1 on error, and >= 0 lets an empty text, 0 bytes written, count as
        // success.
        return writable && file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
    }

    ModificationStamp &stamp() { return synchro; }
    int storedVersion() const { return version; }

    // The tests set these fields directly to steer the overrides above; writes and writtenFor
    // record what generate passed in.
    QString text = QStringLiteral("hello");
    int content = 0;
    bool enabled = true;
    bool writable = true;
    int writes = 0;
    WebProject *writtenFor = nullptr;
};

} // namespace

class TestVersionedData : public QObject
{
    Q_OBJECT

private slots:
    void xmlForm();
    void readingGivesAFreshStamp();
    void updateVersion();
    void generate();
    void generateWithoutStatus();
    void lines();
};

void TestVersionedData::xmlForm()
{
    // No element name is set, so the XML has a version but no synchro element.
    NoteFile plain;
    QCOMPARE(plain.toString(QStringLiteral("fonts_glyphs")),
             QStringLiteral("<fonts_glyphs>\n  <version val=\"0\"/>\n  <text val=\"hello\"/>\n</fonts_glyphs>\n"));
    // A plain record neither reads nor keeps a stamp.
    QVERIFY(plain.fromString(QStringLiteral("<r><synchro><synchro_modification val=\"x\"/></synchro></r>"),
                             QStringLiteral("r")));
    QVERIFY(plain.modificationId().isEmpty());

    NoteFile site;
    site.setElementName(QStringLiteral("notes.xml"));
    site.touch();
    const QString xml = site.toString(QStringLiteral("r"));
    // The stamp is nested as an element of its own between version and text, and its identifier
    // differs on each run, so it is filled in from the record.
    QCOMPARE(xml, QStringLiteral("<r>\n  <version val=\"0\"/>\n  <synchro>\n    <synchro_modification val=\"%1\"/>\n"
                                 "  </synchro>\n  <text val=\"hello\"/>\n</r>\n")
                      .arg(site.modificationId()));
    NoteFile back;
    back.setElementName(QStringLiteral("notes.xml"));
    QVERIFY(back.fromString(xml, QStringLiteral("r")));
    QCOMPARE(back.modificationId(), site.modificationId());
    // The element name is not part of the XML. It was given to the record before reading and must
    // survive the read.
    QCOMPARE(back.stamp().elementName(), QStringLiteral("notes.xml"));
}

void TestVersionedData::readingGivesAFreshStamp()
{
    NoteFile earlier;
    earlier.setElementName(QStringLiteral("notes.xml"));
    earlier.touch();
    NoteFile site;
    site.setElementName(QStringLiteral("notes.xml"));
    // The XML has a version but no stamp. A record with an element name then gets a new
    // identifier, so the file counts as changed.
    QVERIFY(site.fromString(QStringLiteral("<r><version val=\"3\"/></r>"), QStringLiteral("r")));
    QVERIFY(!site.modificationId().isEmpty());
    QVERIFY(site.modificationId() != earlier.modificationId());
    QCOMPARE(site.storedVersion(), 3);
}

void TestVersionedData::updateVersion()
{
    NoteFile record;
    record.setElementName(QStringLiteral("notes.xml"));
    record.touch();
    const QString id = record.modificationId();
    // The stored version and contentVersion are both 0, so nothing changes and the identifier
    // stays.
    QVERIFY(!record.updateVersion());
    QCOMPARE(record.modificationId(), id);

    record.content = 8;
    // 8 differs from the stored 0: the record takes over 8, renews its identifier and returns
    // true. The second call compares 8 with 8 and returns false.
    QVERIFY(record.updateVersion());
    QCOMPARE(record.storedVersion(), 8);
    QVERIFY(record.modificationId() != id);
    QVERIFY(!record.updateVersion());
}

void TestVersionedData::generate()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    SiteFixture site;
    site.request.WorkPath = work.path() + QLatin1Char('/');
    // Set up before the first generate, since a spy records just the signals sent after its
    // creation.
    QSignalSpy console(&site.generation, &ProjectGeneration::consoleInformations);

    NoteFile record;
    record.setElementName(QStringLiteral("notes.xml"));
    record.touch();

    // A disabled record is neither written nor registered among the files of the run.
    record.enabled = false;
    record.generate(&site.project, &site.generation);
    QCOMPARE(record.writes, 0);
    QVERIFY(site.generation.getGeneratedFiles().isEmpty());

    record.enabled = true;
    record.generate(&site.project, &site.generation);
    // The status does not know this identifier yet, so the file is written once and reported.
    QCOMPARE(record.writes, 1);
    QCOMPARE(record.writtenFor, &site.project);
    QCOMPARE(readTextFile(work.filePath(QStringLiteral("notes.xml"))), QStringLiteral("hello"));
    QCOMPARE(console.count(), 1);
    QCOMPARE(console.at(0).at(0).toString(), QStringLiteral("notes.xml updated !"));

    // The status now holds the identifier: nothing is written or logged, the file stays registered.
    site.generation.removeGeneratedFile(QStringLiteral("notes.xml"));
    // The file was taken off the list just before, so its presence afterwards can only come from
    // this call, although nothing is written.
    record.generate(&site.project, &site.generation);
    QCOMPARE(record.writes, 1);
    QCOMPARE(console.count(), 1);
    QCOMPARE(site.generation.getGeneratedFiles(), QStringList{QStringLiteral("notes.xml")});

    // A file that could not be written is reported, leaves the run's files and the status.
    record.touch();
    // The touch before this gives a new identifier; without it generate would find the status up
    // to date and not call writeFile at all.
    record.writable = false;
    record.generate(&site.project, &site.generation);
    QCOMPARE(record.writes, 2);
    QCOMPARE(console.count(), 2);
    QCOMPARE(console.at(1).at(0).toString(), QStringLiteral("error building notes.xml"));
    QVERIFY(site.generation.getGeneratedFiles().isEmpty());
    // With its entry gone from the status, the file looks as if it had not been generated yet.
    QVERIFY(!site.status.elements().contains(QStringLiteral("notes.xml")));
}

void TestVersionedData::generateWithoutStatus()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    PublicationRequest request;
    request.WorkPath = work.path() + QLatin1Char('/');
    // There is no status to compare with, so an unchanged record is written on both calls, and the
    // file is not registered.
    ProjectGeneration generation(nullptr, request, nullptr);
    NoteFile record;
    record.setElementName(QStringLiteral("notes.xml"));
    record.touch();
    record.generate(nullptr, &generation);
    record.generate(nullptr, &generation);
    QCOMPARE(record.writes, 2);
    QVERIFY(generation.getGeneratedFiles().isEmpty());
}

void TestVersionedData::lines()
{
    // The ampersand is written as the numeric reference &#38; and the blank is left alone.
    QCOMPARE(VersionedData::stringLine(QStringLiteral("os"), QStringLiteral("a&b c")),
             QStringLiteral("<os v=\"a&#38;b c\"/>\n"));
    QCOMPARE(VersionedData::intLine(QStringLiteral("n"), -3), QStringLiteral("<n v=\"-3\"/>\n"));
    QCOMPARE(VersionedData::boolLine(QStringLiteral("b"), true), QStringLiteral("<b v=\"1\"/>\n"));
    QCOMPARE(VersionedData::boolLine(QStringLiteral("b"), false), QStringLiteral("<b v=\"0\"/>\n"));
    // An unset colour gives an empty value. Unlike the other line builders, colorLine adds no line
    // break at the end.
    QCOMPARE(VersionedData::colorLine(QStringLiteral("c"), VrenkColor()), QStringLiteral("<c v=\"\"/>"));
    VrenkColor red(QColor(255, 0, 0));
    QCOMPARE(VersionedData::colorLine(QStringLiteral("c"), red),
             QStringLiteral("<c v=\"%1\"/>").arg(red.toString()));
}

QV_TEST_GUILESS_MAIN(TestVersionedData)
#include "tst_VersionedData.moc"
