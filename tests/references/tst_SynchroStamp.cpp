/*
 * Checks how image references and modification stamps are written to XML, read back, renewed and
 * turned into page addresses. The usual path is to fill an ImageReference or ModificationStamp
 * through setters or fromString, then compare its accessors or its XML text with fixed
 * expectations. Renewal takes two steps, setModified followed by commitModification, while touch
 * does it at once. Table tests come in pairs: the _data method supplies the rows and QtTest runs
 * the method of the same name once for each. Several cases feed in paths and identifiers that the
 * readers are expected to refuse.
 */
#include "references/ImageReference.h"
#include "references/ModificationStamp.h"
#include "references/SynchroStamp.h"

#include "support/SiteFixture.h"

#include <QtTest>

namespace {

// A stamp built by the base's own constructor (type 0).
class PlainStamp : public SynchroStamp
{
public:
    const QString &ref() const override { return m_ref; }
    // Goes through setRef so that there is one place where m_ref changes.
    void clear() override { setRef(QString()); }
    void setRef(const QString &ref) override { m_ref = ref; }

private:
    QString m_ref;
};

} // namespace

// QtTest finds the tests by reflection: each private slot is run as a test, in the order declared
// here, except the _data slots, which are called to fill the table of their partner.
class TestSynchroStamp : public QObject
{
    Q_OBJECT

private slots:
    void xmlForm();
    void readingKeepsMissingMembers();
    void commit();
    void identifiersDiffer();
    void url_data();
    void url();
    void modificationStamp();
    void safePaths_data();
    void safePaths();
    void craftedPublicationIsDropped();
    void unsafeStampIdIsRenewed_data();
    void unsafeStampIdIsRenewed();
};

void TestSynchroStamp::xmlForm()
{
    PlainStamp plain;
    QCOMPARE(plain.type(), 0);
    // Type 0 and the empty members leave no line at all, so just the enclosing element remains.
    QCOMPARE(plain.toString(QStringLiteral("s")), QStringLiteral("<s>\n</s>\n"));

    ImageReference fresh;
    const QString freshXml = fresh.toString(QStringLiteral("img"));
    // Type 1 and ref are written even when ref is empty, whereas the two synchro_ members are left
    // out as long as they hold nothing.
    QVERIFY(freshXml.startsWith(QStringLiteral("<img>\n  <type val=\"1\"/>\n  <ref val=\"\"/>\n")));
    QVERIFY(!freshXml.contains(QStringLiteral("synchro_")));

    ImageReference image(QStringLiteral("a.jpg"));
    image.setModification(QStringLiteral("k2"));
    image.setPublication(QStringLiteral("a0.jpg"));
    // Only the beginning is compared, so members written after ref can change without touching
    // this test. The order type, modification, publication, ref is part of what is checked.
    QVERIFY(image.toString(QStringLiteral("img")).startsWith(
        QStringLiteral("<img>\n  <type val=\"1\"/>\n  <synchro_modification val=\"k2\"/>\n"
                       "  <synchro_publication val=\"a0.jpg\"/>\n  <ref val=\"a.jpg\"/>\n")));

    ImageReference back;
    QVERIFY(back.fromString(image.toString(QStringLiteral("img")), QStringLiteral("img")));
    QCOMPARE(back.modification(), QStringLiteral("k2"));
    QCOMPARE(back.publication(), QStringLiteral("a0.jpg"));
    QCOMPARE(back.getRef(), QStringLiteral("a.jpg"));
    // Values that come from a file count as the stored state, so reading must not mark the
    // reference for renewal.
    QVERIFY(!back.isModified());
}

void TestSynchroStamp::readingKeepsMissingMembers()
{
    ImageReference image(QStringLiteral("a.jpg"));
    image.setModification(QStringLiteral("old"));
    image.setPublication(QStringLiteral("old.jpg"));
    // The XML has a ref but no synchro_ members. Reading goes into an object already filled, so
    // whatever the XML does not name keeps its earlier value and ref alone is replaced.
    QVERIFY(image.fromString(QStringLiteral("<img><type val=\"1\"/><ref val=\"b.jpg\"/></img>"),
                             QStringLiteral("img")));
    QCOMPARE(image.modification(), QStringLiteral("old"));
    QCOMPARE(image.publication(), QStringLiteral("old.jpg"));
    QCOMPARE(image.getRef(), QStringLiteral("b.jpg"));
}

void TestSynchroStamp::commit()
{
    ImageReference image(QStringLiteral("a.jpg"));
    image.setModification(QStringLiteral("m1"));
    image.setPublication(QStringLiteral("a.jpg"));
    // The modified flag is not set, so the commit has to leave both the identifier and the
    // publication as they are.
    image.commitModification();
    QCOMPARE(image.modification(), QStringLiteral("m1"));
    QCOMPARE(image.publication(), QStringLiteral("a.jpg"));

    image.setModified(true);
    image.commitModification();
    QVERIFY(!image.isModified());
    // A renewed reference no longer matches what was published, so the commit empties the
    // publication along with changing the identifier.
    QVERIFY(image.publication().isEmpty());
    QVERIFY(image.modification() != QStringLiteral("m1"));
    // The identifier begins with the object's own address in base 36; an address of 72, for
    // example, would give "20". Two references alive at the same time therefore start from
    // different prefixes.
    QVERIFY(image.modification().startsWith(QString::number(quintptr(&image), 36)));

    // The modified flag is part of a copy.
    image.setModified(true);
    // A copy taken between the change and the commit still knows that a renewal is due.
    const ImageReference copy = image;
    QVERIFY(copy.isModified());
}

void TestSynchroStamp::identifiersDiffer()
{
    // Renewals within one millisecond must still give new identifiers.
    ImageReference first(QStringLiteral("a.jpg"));
    ImageReference second(QStringLiteral("a.jpg"));
    // One set serves both references, so a clash between the two objects is caught as well as a
    // repeat within one. 50 rounds of 2 references give 100 identifiers to tell apart.
    QSet<QString> seen;
    for (int i = 0; i < 50; ++i) {
        for (ImageReference *image : {&first, &second}) {
            // Has to be set again in each round, because a commit clears the flag and without it
            // the identifier would stay and be reported as a repeat.
            image->setModified(true);
            image->commitModification();
            QVERIFY2(!seen.contains(image->modification()), qPrintable(image->modification()));
            seen.insert(image->modification());
        }
    }
    ModificationStamp stamp;
    // A ModificationStamp is renewed by touch directly, with no flag or commit in between.
    stamp.touch();
    const QString before = stamp.modificationId();
    stamp.touch();
    QVERIFY(!before.isEmpty());
    QVERIFY(stamp.modificationId() != before);
}

void TestSynchroStamp::url_data()
{
    // The columns are declared in the order in which the rows below stream their values; a column
    // added in the middle shifts the values of every row.
    QTest::addColumn<QString>("ref");
    QTest::addColumn<QString>("publication");
    QTest::addColumn<bool>("previewRun");
    QTest::addColumn<bool>("withContext");
    QTest::addColumn<bool>("previewPrefix");
    QTest::addColumn<bool>("withTimestamp");
    QTest::addColumn<QString>("url");

    // Without a ref the address is empty, even with a publication name and all the switches on.
    QTest::newRow("no ref") << "" << "a.jpg" << true << true << true << true << "";
    // The file name is still empty here, but the identifier is appended all the same, which leaves
    // just the query part.
    QTest::newRow("not yet published") << "a.jpg" << "" << false << true << false << true << "?t=m7";
    QTest::newRow("blank") << "a.jpg" << "photo 1.jpg" << false << true << false << false << "photo%201.jpg";
    // The preview folder is put in front when three things hold together: a preview run, a context
    // with a generation state, and the caller asking for the prefix. The next rows take away one
    // condition at a time.
    QTest::newRow("preview") << "a.jpg" << "photo 1.jpg" << true << true << true << false
                             << "../$preview/photo%201.jpg";
    // An empty publication gets no prefix either, otherwise the address would name the preview
    // folder itself.
    QTest::newRow("preview, not published") << "a.jpg" << "" << true << true << true << false << "";
    QTest::newRow("publication run") << "a.jpg" << "a.jpg" << false << true << true << false << "a.jpg";
    QTest::newRow("no generation run") << "a.jpg" << "a.jpg" << true << false << true << false << "a.jpg";
    // Hyphen and underscore are escaped too, with lower case hex digits (2d and 5f), while the dot
    // stays as it is.
    QTest::newRow("punctuation") << "a.jpg" << "a-b_c.png" << false << true << false << false << "a%2db%5fc.png";
    // Escaping works on UTF-8 bytes: é is the two bytes C3 A9 and becomes %c3%a9. The slash
    // between folder and file is kept.
    QTest::newRow("folder and accent") << "a.jpg" << "album/été.png" << false << true << false << false
                                       << "album/%c3%a9t%c3%a9.png";
    // A tab is code 9 and is padded to two digits, %09.
    QTest::newRow("control character") << "a.jpg" << "a\tb" << false << true << false << false << "a%09b";
    QTest::newRow("timestamp") << "a.jpg" << "a.jpg" << true << true << true << true << "../$preview/a.jpg?t=m7";
}

void TestSynchroStamp::url()
{
    QFETCH(QString, ref);
    QFETCH(QString, publication);
    QFETCH(bool, previewRun);
    QFETCH(bool, withContext);
    QFETCH(bool, previewPrefix);
    QFETCH(bool, withTimestamp);
    QFETCH(QString, url);

    SiteFixture site;
    site.request.Preview = previewRun;
    // The context refers to site.state, so the fixture is declared first and outlives it. A null
    // state stands for a page built outside a generation run; the context object itself exists in
    // both cases.
    GenerationContext context(withContext ? &site.state : nullptr, QStringLiteral("Home.wpml"));
    ImageReference image(ref);
    image.setPublication(publication);
    image.setModification(QStringLiteral("m7"));
    QCOMPARE(image.getUrl(&context, previewPrefix, withTimestamp), url);
}

void TestSynchroStamp::modificationStamp()
{
    // The constructor argument is the element name, not an identifier, so the XML shows an empty
    // value.
    ModificationStamp empty(QStringLiteral("sitemap.xml"));
    QCOMPARE(empty.elementName(), QStringLiteral("sitemap.xml"));
    QCOMPARE(empty.toString(QStringLiteral("synchro")),
             QStringLiteral("<synchro>\n  <synchro_modification val=\"\"/>\n</synchro>\n"));

    // Nothing was marked as modified, so even an empty identifier is not filled in by the commit.
    empty.commitModification();
    QVERIFY(empty.modificationId().isEmpty());

    ModificationStamp read;
    // An empty identifier in the file is replaced by a fresh one while reading, and the stamp
    // still does not count as modified afterwards.
    QVERIFY(read.fromString(QStringLiteral("<synchro><synchro_modification val=\"\"/></synchro>"),
                            QStringLiteral("synchro")));
    QVERIFY(!read.modificationId().isEmpty());
    QVERIFY(!read.isModified());

    // A file with no identifier element is treated like one with an empty value, and each read
    // makes its own identifier.
    ModificationStamp missing;
    QVERIFY(missing.fromString(QStringLiteral("<synchro/>"), QStringLiteral("synchro")));
    QVERIFY(!missing.modificationId().isEmpty());
    QVERIFY(missing.modificationId() != read.modificationId());

    ModificationStamp kept;
    QVERIFY(kept.fromString(QStringLiteral("<synchro><synchro_modification val=\"abc\"/></synchro>"),
                            QStringLiteral("synchro")));
    QCOMPARE(kept.modificationId(), QStringLiteral("abc"));
    QCOMPARE(kept.toString(QStringLiteral("synchro")),
             QStringLiteral("<synchro>\n  <synchro_modification val=\"abc\"/>\n</synchro>\n"));
}

void TestSynchroStamp::safePaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("safe");
    QTest::newRow("file") << "photo.jpg" << true;
    QTest::newRow("folder") << "album/photo-album-definition.js" << true;
    // Two dots are refused as a whole path segment, not as part of a name: "a..b.jpg" is a single
    // segment and passes.
    QTest::newRow("dots in a name") << "a..b.jpg" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("parent") << "../photo.jpg" << false;
    QTest::newRow("parent inside") << "album/../../photo.jpg" << false;
    QTest::newRow("parent at the end") << "album/.." << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    // Drive letters and backslashes are refused on every platform, since these rows carry no
    // platform condition.
    QTest::newRow("drive") << "C:/Windows/win.ini" << false;
    QTest::newRow("backslash") << "..\\photo.jpg" << false;
    // Qt opens names starting with ":/" from the resources compiled into the program, so they are
    // not paths relative to a folder.
    QTest::newRow("resource") << ":/icons/a.png" << false;
}

void TestSynchroStamp::safePaths()
{
    QFETCH(QString, path);
    QFETCH(bool, safe);
    // An accepted path comes back unchanged and a refused one as an empty string, which is why the
    // expected value is derived from the flag.
    QCOMPARE(safeRelativePath(path), safe ? path : QString());
}

void TestSynchroStamp::craftedPublicationIsDropped()
{
    ImageReference image;
    // The read as a whole succeeds. The two paths that leave the folder are dropped one by one,
    // and the plain identifier beside them is kept.
    QVERIFY(image.fromString(QStringLiteral("<img><type val=\"1\"/><synchro_modification val=\"m\"/>"
                                            "<synchro_publication val=\"../../outside.jpg\"/>"
                                            "<ref val=\"/etc/passwd\"/></img>"),
                             QStringLiteral("img")));
    QVERIFY(image.publication().isEmpty());
    QVERIFY(image.getRef().isEmpty());
    // Follows from the dropped ref: a reference without one does not count as set.
    QVERIFY(!image.isSet());
    QCOMPARE(image.modification(), QStringLiteral("m"));
}

void TestSynchroStamp::unsafeStampIdIsRenewed_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("kept");
    QTest::newRow("as written") << "2f1k3x9a.1" << true;
    QTest::newRow("with script suffix") << "2f1k3x9ajs" << true;
    QTest::newRow("way up") << "x/../../../../victim" << false;
    // Dots are allowed inside an identifier, as in "2f1k3x9a.1", but not as its entire content.
    QTest::newRow("dots only") << ".." << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("blank") << "a b" << false;
}

void TestSynchroStamp::unsafeStampIdIsRenewed()
{
    QFETCH(QString, id);
    QFETCH(bool, kept);
    ModificationStamp stamp;
    // The identifier is escaped so that the XML stays well formed whatever characters a row holds.
    QVERIFY(stamp.fromString(QStringLiteral("<synchro><synchro_modification val=\"%1\"/></synchro>")
                                 .arg(XmlMapping::escape(id)),
                             QStringLiteral("synchro")));
    if (kept) {
        QCOMPARE(stamp.modificationId(), id);
    } else {
        QVERIFY(stamp.modificationId() != id);
        // The replacement must pass the same check, or it would be renewed again at the next read.
        QVERIFY(isPlainModificationId(stamp.modificationId()));
    }
    // Applies the check directly to the row as well, so that the reader and the function are held
    // to the same answers.
    QCOMPARE(isPlainModificationId(id), kept);
}

// The test class is defined in a .cpp file, so the moc output has to be included after it for
// Q_OBJECT to work.
QV_TEST_GUILESS_MAIN(TestSynchroStamp)
#include "tst_SynchroStamp.moc"
