/*
 * Checks the record behind custom HTML blocks without any view: code, active flag and list of
 * attached files. Tokens of the form KX_INTERN_URL[name] in the code tie it to that list in two
 * directions. rebuildAttachedFiles derives the list from the tokens, while validateInternalUrls
 * keeps the list and replaces tokens that it or the files folder does not bear out. The other
 * tests cover the XML form, including older keys and tokens, and what a site visitor collects from
 * the list.
 */
#include "support/ComponentRecords.h"
#include "support/FileBytes.h"
#include "support/SiteFixture.h"

#include "components/html/HtmlCodeData.h"
#include "records/XmlMappingStream.h"
#include "references/SiteVisitor.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Gives the record's XML under the html_data element, the same name the reading tests pass to
// fromString. The stream is closed before the text is returned, so that everything has reached the
// string.
QString written(HtmlCodeData &record)
{
    QString text;
    XmlMappingStream stream;
    stream.openString(&text, false);
    record.mapElement(stream, QStringLiteral("html_data"), false);
    stream.close();
    return text;
}

// Flattens the list to "type:url" strings, such as "4:a.png" for a project file, so that one
// comparison covers kind, name and order.
QStringList urls(const HtmlCodeData &record)
{
    QStringList list;
    for (const HyperLink &link : record.attachedFiles())
        list << QString::number(link.type()) + QLatin1Char(':') + link.url();
    return list;
}

} // namespace

// The code record of custom HTML blocks: its stored form, older code, and the check of its
// project-file tokens against the attached files and the files folder.
class TestHtmlCodeData : public QObject
{
    Q_OBJECT

private slots:
    void storedFormMatchesGolden();
    void reading_data();
    void reading();
    void validation_data();
    void validation();
    void listFollowsTheTokens_data();
    void listFollowsTheTokens();
    void visitorSeesEveryAttachedFile();
};

// Compares the written XML with a stored file, then reads it back and writes it again. The second
// text must equal the first, so nothing is lost or changed on the way.
void TestHtmlCodeData::storedFormMatchesGolden()
{
    HtmlCodeData record;
    QVERIFY(record.isActive());
    QVERIFY(record.code().isEmpty());
    record.setCode(QStringLiteral("<img src=\"KX_INTERN_URL[a.png]\"> & <b>KX_INTERN_URL[docs/b c.pdf]</b>\nline 2"));
    record.setActive(false);
    // Returns true because the list goes from empty to the two files named in the code.
    QVERIFY(record.rebuildAttachedFiles());
    const QString text = written(record);
    // With this variable set, the stored file is overwritten by the current output and the
    // comparisons below read that same text. Set it only to renew the file after an intended
    // change of format.
    if (qEnvironmentVariableIsSet("QV_WRITE_GOLDEN"))
        writeFileBytes(testData(QStringLiteral("html_data.xml")), text.toUtf8());
    QV_COMPARE_TEXT(text, QString::fromUtf8(fileBytes(testData(QStringLiteral("html_data.xml")))));
    // Compares the raw bytes too, so a difference in encoding or line ends shows up that decoding
    // to a string could hide.
    QCOMPARE(text.toUtf8(), fileBytes(testData(QStringLiteral("html_data.xml"))));

    HtmlCodeData back;
    // An entry that is not in the XML, to show that reading replaces the list and does not add to
    // it.
    back.addAttachedFile(QStringLiteral("stale.png"));
    QVERIFY(back.fromString(text, QStringLiteral("html_data")));
    QCOMPARE(back.code(), record.code());
    QVERIFY(!back.isActive());
    QCOMPARE(urls(back), (QStringList{"4:a.png", "4:docs/b c.pdf"}));
    QCOMPARE(written(back), text);
}

void TestHtmlCodeData::reading_data()
{
    QTest::addColumn<QString>("members");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QStringList>("files");
    // Older code has another key and another token prefix. Both are converted on reading, and the
    // prefix also where no bracket follows it.
    QTest::newRow("older key and token")
        << "<code val=\"&lt;img src=&quot;TESSALINE_URL[a.png]&quot;&gt; TESSALINE_URL\"/>"
        << "<img src=\"KX_INTERN_URL[a.png]\"> KX_INTERN_URL" << true << QStringList();
    // The newer key wins when both are there. The flag can be read from "1" as well as from a
    // word, and a record without it counts as active.
    QTest::newRow("both keys") << "<code val=\"old\"/><code_html val=\"new\"/><active val=\"1\"/>" << "new" << true
                               << QStringList();
    QTest::newRow("empty older key") << "<code val=\"\"/>" << "" << true << QStringList();
    QTest::newRow("inactive") << "<code_html val=\"x\"/><active val=\"false\"/>" << "x" << false << QStringList();
    QTest::newRow("attached") << "<attached_files><OBJECT><url val=\"a.png\"/><type val=\"4\"/></OBJECT></attached_files>"
                              << "" << true << QStringList{"4:a.png"};
}

void TestHtmlCodeData::reading()
{
    QFETCH(QString, members);
    QFETCH(QString, code);
    QFETCH(bool, active);
    QFETCH(QStringList, files);
    HtmlCodeData record;
    // A list already there is replaced, even by none.
    record.addAttachedFile(QStringLiteral("stale.png"));
    QVERIFY(record.fromString(QLatin1String("<html_data>") + members + QLatin1String("</html_data>"),
                              QStringLiteral("html_data")));
    QCOMPARE(record.code(), code);
    QCOMPARE(record.isActive(), active);
    QCOMPARE(urls(record), files);
    // The older key is never written back.
    const QString text = written(record);
    // The blank after "code" matters: without it the search would also hit the newer <code_html
    // key.
    QVERIFY(!text.contains(QLatin1String("<code ")));
    QVERIFY(text.contains(QLatin1String("<code_html val=")));
}

// A token survives only if its decoded name is in the attached list and is a file inside the files
// folder. Otherwise the whole token gives way to the marker, and the text around it stays as it
// was.
void TestHtmlCodeData::validation_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("attached");
    QTest::addColumn<QString>("validated");
    const QString a = QStringLiteral("KX_INTERN_URL[a.png]");
    const QString b = QStringLiteral("KX_INTERN_URL[b.png]");
    const QString marker = QStringLiteral("TESSALINE_URL[*invalid*]");
    QTest::newRow("no tokens") << "<p>KX_INTERN_URL a.png</p>" << QStringList{"a.png"} << "<p>KX_INTERN_URL a.png</p>";
    QTest::newRow("name with )") << "KX_INTERN_URL[plan (2).pdf]" << QStringList{"plan (2).pdf"}
                                 << "KX_INTERN_URL[plan (2).pdf]";
    // A token ends at the first closing bracket, so its name is a.png and the remaining "b]" is
    // plain text.
    QTest::newRow("second ]") << "x KX_INTERN_URL[a.png]b] y" << QStringList{"a.png"} << "x KX_INTERN_URL[a.png]b] y";
    QTest::newRow("second not attached") << a + " and " + b << QStringList{"a.png"} << a + " and " + marker;
    QTest::newRow("deleted file") << "<img src=\"KX_INTERN_URL[gone.png]\">" << QStringList{"gone.png"}
                                  << "<img src=\"" + marker + "\">";
    QTest::newRow("blank at the start") << "KX_INTERN_URL[ a.png]" << QStringList{"a.png"} << marker;
    // The name matches the list, blank included, but the folder has no file called "a.png ". Names
    // are not trimmed on either side.
    QTest::newRow("blank at the end") << "KX_INTERN_URL[a.png ]" << QStringList{"a.png "} << marker;
    // The list in another order than the tokens (moved by hand) keeps both.
    QTest::newRow("list in another order") << a + b << QStringList{"b.png", "a.png"} << a + b;
    // What a pass leaves of a link whose file was removed from the project.
    QTest::newRow("cleared link") << a << QStringList{""} << marker;
    // This name is attached and leads to a file that exists, since validation() writes an x beside
    // the files folder. It is refused for leaving the folder.
    QTest::newRow("out of the folder") << "KX_INTERN_URL[../x]" << QStringList{"../x"} << marker;
    QTest::newRow("repeated") << a + a << QStringList{"a.png"} << a + a;
    QTest::newRow("older marker stays") << marker + "KX_INTERN_URL[*invalid*]" << QStringList{"*invalid*"}
                                        << marker + marker;
    // A token around another: judged once, nothing is copied twice.
    QTest::newRow("nested") << "<KX_INTERN_URL[KX_INTERN_URL[a.png]>" << QStringList{"a.png"} << "<" + marker + ">";
    // Tokens stand in attributes: the name is compared as the browser reads it.
    QTest::newRow("escaped ampersand") << "<embed src='KX_INTERN_URL[Tom &amp; Jerry.wav]'>"
                                       << QStringList{"Tom & Jerry.wav"} << "<embed src='KX_INTERN_URL[Tom &amp; Jerry.wav]'>";
    QTest::newRow("raw ampersand") << "KX_INTERN_URL[Tom & Jerry.wav]" << QStringList{"Tom & Jerry.wav"}
                                   << "KX_INTERN_URL[Tom & Jerry.wav]";
    QTest::newRow("quote as number") << "KX_INTERN_URL[say &#34;hi&#34;.wav]" << QStringList{"say \"hi\".wav"}
                                     << "KX_INTERN_URL[say &#34;hi&#34;.wav]";
    // The token decodes to "Tom & Jerry.wav", which is on disk, but the attached name holds a
    // literal &amp; and is not decoded, so the two differ.
    QTest::newRow("escaped name of another file") << "KX_INTERN_URL[Tom &amp; Jerry.wav]" << QStringList{"Tom &amp; Jerry.wav"}
                                                  << marker;
}

// Builds a real files folder for each row. gone.png is deliberately not written, so the row with
// the deleted file finds it in the list only.
void TestHtmlCodeData::validation()
{
    QFETCH(QString, code);
    QFETCH(QStringList, attached);
    QFETCH(QString, validated);
    QTemporaryDir folder;
    const QString files = folder.path() + QStringLiteral("/files/");
    QVERIFY(QDir().mkpath(files + QStringLiteral("docs")));
    for (const char *name : {"a.png", "b.png", "plan (2).pdf", "x", "Tom & Jerry.wav", "say \"hi\".wav"})
        QVERIFY(writeFileBytes(files + QLatin1String(name), "x"));
    // Outside the files folder: found only through "..".
    QVERIFY(writeFileBytes(folder.path() + QStringLiteral("/x"), "x"));
    HtmlCodeData record;
    record.setCode(code);
    for (const QString &name : attached)
        record.addAttachedFile(name);
    record.validateInternalUrls(files);
    QCOMPARE(record.code(), validated);
    // Validation rewrites the code only; entries without a valid token stay in the list.
    QCOMPARE(record.attachedFiles().size(), attached.size());
}

// The list gets one entry per token, in the order of the code and with repeats. Names with round
// brackets are skipped here although validation accepts them, and the prefix must match in case.
void TestHtmlCodeData::listFollowsTheTokens_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("none") << "<p>plain</p>" << QStringList();
    QTest::newRow("in order, repeats kept")
        << "KX_INTERN_URL[a.png] KX_INTERN_URL[b.png]\nKX_INTERN_URL[a.png]" << QStringList{"4:a.png", "4:b.png", "4:a.png"};
    QTest::newRow("name with ) ignored") << "KX_INTERN_URL[plan (2).pdf]" << QStringList();
    QTest::newRow("marker of older code") << "KX_INTERN_URL[*invalid*]" << QStringList{"4:*invalid*"};
    QTest::newRow("validation marker ignored") << "TESSALINE_URL[*invalid*]" << QStringList();
    QTest::newRow("lower-case prefix") << "kx_intern_url[a.png]" << QStringList();
    // The entry holds the decoded name: &amp; in the code becomes & in the list, the form
    // validation compares with.
    QTest::newRow("escaped name attached decoded") << "<embed src=\"KX_INTERN_URL[Tom &amp; Jerry.wav]\">"
                                                   << QStringList{"4:Tom & Jerry.wav"};
}

void TestHtmlCodeData::listFollowsTheTokens()
{
    QFETCH(QString, code);
    QFETCH(QStringList, files);
    HtmlCodeData record;
    record.addAttachedFile(QStringLiteral("old.png"));
    record.setCode(code);
    // The result tells whether the list changed. The record starts with old.png, which no row
    // expects, so the first call must report a change and the second must not.
    QCOMPARE(record.rebuildAttachedFiles(), files != QStringList{"4:old.png"});
    QCOMPARE(urls(record), files);
    // Again: nothing left to change.
    QVERIFY(!record.rebuildAttachedFiles());
}

// The list keeps a.png twice, once per token, but the visitor names each file once, in the order
// of first use.
void TestHtmlCodeData::visitorSeesEveryAttachedFile()
{
    HtmlCodeData record;
    record.setCode(QStringLiteral("KX_INTERN_URL[a.png] KX_INTERN_URL[docs/b.pdf] KX_INTERN_URL[a.png]"));
    // Setting the code does not touch the list, so it has to be rebuilt before the visitor can
    // find anything in it.
    record.rebuildAttachedFiles();
    // The files pass collects what the page publishes.
    SiteVisitor files(10);
    record.acceptVisitor(&files);
    QCOMPARE(files.collectedNames(), (QStringList{"a.png", "docs/b.pdf"}));
}

QV_TEST_MAIN(TestHtmlCodeData)
#include "tst_HtmlCodeData.moc"
