/*
 * Checks the writing side of site generation: the context that collects a page's text, its data
 * lines and its HTML version, and the run that records which files belong to the site. Some tests
 * use a context without a run and read its buffers; others use the Run fixture, which writes into
 * a temporary folder, and compare the bytes on disk after close(). The failure tests make opening
 * or closing go wrong and check that neither the disk, the list of generated files nor the
 * synchronization status keeps a trace of the page. Further tests cover identifiers, search words,
 * CSS styles and the objects a run owns.
 */
#include "publishing/PublicationRequest.h"
#include "support/FileBytes.h"
#include "references/ImageReference.h"
#include "references/PageReference.h"
#include "generation/GenerationContext.h"
#include "generation/ProjectGeneration.h"
#include "generation/SearchWordCollector.h"
#include "generation/WebSiteSynchronizationStatus.h"
#include "model/WebProject.h"
#include "util/WebText.h"
#include "support/SiteFixture.h"
#include "values/GradientValue.h"
#include "values/HyperLink.h"
#include "values/VrenkColor.h"

#include <QtTest>

#include <cerrno>
#include <cstring>

#include <functional>

#include <signal.h>
#include <unistd.h>
#include <sys/resource.h>

using Emit = std::function<void(GenerationContext &)>;
// Lets a function travel through a QVariant, which the data column of emitters_data() and the
// QFETCH in emitters() need.
Q_DECLARE_METATYPE(Emit)

namespace {

const QByteArray kDeclaration("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>");

// A publication run into a temporary work folder.
struct Run
{
    // The order of these members matters: they are built from top to bottom, the generation needs
    // the request and the status, and the state needs the generation. Destruction runs the other
    // way, so the folder goes last.
    QTemporaryDir dir;
    WebProject project;
    PublicationRequest request;
    WebSiteSynchronizationStatus status;
    ProjectGeneration generation{nullptr, request, &status};
    GenerationState state{&generation};

    explicit Run(bool preview = false)
    {
        request.Preview = preview;
        request.project = &project;
        // The closing slash is required because path() simply joins the folder and the name.
        request.WorkPath = dir.path() + QLatin1Char('/');
    }
    QString path(const QString &name) const { return request.WorkPath + name; }
    // Registers a file as the page generator does, recorded in the status.
    void registerFile(const QString &name)
    {
        generation.registerGeneratedFile(name);
        status.checkElement(name, QStringLiteral("id"), true);
    }
};

// Counts its living instances, so that stateObjects() can tell when the state has deleted one.
class Counted : public NamedObject
{
public:
    explicit Counted(const QString &name)
        : NamedObject(name)
    {
        ++live;
    }
    ~Counted() override { --live; }
    static int live;
};
int Counted::live = 0;

} // namespace

class TestGenerationContext : public QObject
{
    Q_OBJECT

private slots:
    void contextWithoutRun();
    void contextOfARun();
    void pageText();
    void opacityStyle_data();
    void opacityStyle();
    void variables();
    void imageRegistration();
    void pageReferenceIdentity();
    void failedFile();
    void searchWords();
    void pageFiles();
    void htmlVersionBytes_data();
    void htmlVersionBytes();
    void emptyFiles();
    void outputDisabled();
    void failedOpen();
    void failedClose_data();
    void failedClose();
    void emitters_data();
    void emitters();
    void gradientLines();
    void featuresAndPlacement();
    void positionStyle_data();
    void positionStyle();
    void stateObjects();
};

void TestGenerationContext::contextWithoutRun()
{
    GenerationContext context(nullptr, QStringLiteral("Home.wpml"));
    QVERIFY(!context.getProjectGeneration());
    QVERIFY(!context.getProject());
    QVERIFY(!context.isPreview());
    // Output is on from the start; a run is not needed for that.
    QVERIFY(context.isOutputEnabled());
    QCOMPARE(context.getPageName(), QStringLiteral("Home.wpml"));
    // The two languages are kept apart: the first argument is the data language, the second the
    // language of the pass.
    context.setLanguages(QStringLiteral("de"), QStringLiteral("fr"));
    QCOMPARE(context.getDataLanguage(), QStringLiteral("de"));
    QCOMPARE(context.getPassLanguage(), QStringLiteral("fr"));
}

void TestGenerationContext::contextOfARun()
{
    WebProject project;
    PublicationRequest request;
    request.Preview = true;
    request.project = &project;
    WebSiteSynchronizationStatus status;
    ProjectGeneration generation(nullptr, request, &status);
    GenerationState state(&generation);
    const GenerationContext context(&state, QStringLiteral("a.wpml"));
    QCOMPARE(context.getProjectGeneration(), &generation);
    QCOMPARE(context.getProject(), &project);
    QVERIFY(context.isPreview());
    // The request is changed after the context was made, and the answer follows: the preview flag
    // is read from the request each time and not copied.
    request.Preview = false;
    QVERIFY(!context.isPreview());
}

void TestGenerationContext::pageText()
{
    GenerationContext context(nullptr, QStringLiteral("a.wpml"));
    context.write(QStringLiteral("dropped")); // no page file open
    // Switching to buffered writing starts with an empty buffer. The same call at the end of this
    // test, made while already buffering, empties it again.
    context.setDirectWrite(false);
    QVERIFY(context.getPageBuffer().isEmpty());
    context.write(QStringLiteral("one "));
    // Text written while output is off is lost and does not appear later, as the buffer shows:
    // "one two".
    context.setOutputEnabled(false);
    context.write(QStringLiteral("skipped "));
    context.setOutputEnabled(true);
    context.write(QStringLiteral("two"));
    QCOMPARE(context.getPageBuffer(), QStringLiteral("one two"));
    context.setDirectWrite(false);
    QVERIFY(context.getPageBuffer().isEmpty());
}

void TestGenerationContext::opacityStyle_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("css");
    // From 100 percent up no style is written at all. Below that the percentage is also given as a
    // fraction with two decimals, so 99 becomes 0.99 and 0 becomes 0.00.
    QTest::newRow("100") << 100 << QString();
    QTest::newRow("120") << 120 << QString();
    QTest::newRow("99") << 99 << "filter:alpha(opacity=99);-moz-opacity:0.99;opacity:0.99;";
    QTest::newRow("0") << 0 << "filter:alpha(opacity=0);-moz-opacity:0.00;opacity:0.00;";
}

void TestGenerationContext::opacityStyle()
{
    QFETCH(int, percent);
    QFETCH(QString, css);
    QCOMPARE(getCssOpacityStyle(percent), css);
    // Comparing the strings does not tell a null string from an empty one, so this is checked
    // separately.
    QCOMPARE(getCssOpacityStyle(percent).isNull(), css.isNull());
}

void TestGenerationContext::variables()
{
    PublicationRequest request;
    WebSiteSynchronizationStatus status;
    const ProjectGeneration generation(nullptr, request, &status);
    // Both prefixes, $vrenk. and $kx_var., lead to the same variables. Upper and lower case count,
    // so $VRENK.LANG stays as it is, and a variable with an empty value vanishes, which leaves the
    // two slashes at the end.
    QString text = QStringLiteral("/$vrenk.LANG/$kx_var.LANG/$VRENK.LANG/$vrenk.FTP_LOGIN/");
    generation.substituteVariables(QStringLiteral("de"), text);
    // The default web space has no login.
    QCOMPARE(text, QStringLiteral("/de/de/$VRENK.LANG//"));
}

void TestGenerationContext::imageRegistration()
{
    PublicationRequest request;
    WebSiteSynchronizationStatus status;
    ProjectGeneration generation(nullptr, request, &status);
    GenerationState state(&generation);
    GenerationContext context(&state, QStringLiteral("a.wpml"));

    // A reference without an image is refused and leaves the list of generated files empty.
    ImageReference none;
    QVERIFY(!generation.registerImage(&context, &none, ImageGenerationOptions()));
    QVERIFY(generation.getGeneratedFiles().isEmpty());

    ImageReference image(QStringLiteral("photos/a.jpg"));
    image.setPublication(QStringLiteral("images/a.jpg"));
    image.setModification(QStringLiteral("id1"));
    // The first registration finds no earlier element, so the image is not up to date. The second
    // one brings the same identifier and turns it up to date, yet the file is listed and counted
    // in its folder once.
    QVERIFY(generation.registerImage(&context, &image, ImageGenerationOptions()));
    QVERIFY(!status.elements().value(QStringLiteral("images/a.jpg")).isUpToDate());
    QVERIFY(generation.registerImage(&context, &image, ImageGenerationOptions()));
    QVERIFY(status.elements().value(QStringLiteral("images/a.jpg")).isUpToDate());
    QCOMPARE(generation.getGeneratedFiles(), QStringList({QStringLiteral("images/a.jpg")}));
    QCOMPARE(status.folderCounts().value(QStringLiteral("images/")), 1);

    // A new identifier replaces the element; an empty one never counts as up to date.
    QVERIFY(!status.checkElement(QStringLiteral("images/a.jpg"), QStringLiteral("id2"), true));
    QVERIFY(!status.checkElement(QStringLiteral("x.html"), QString(), false));
    QVERIFY(!status.checkElement(QStringLiteral("x.html"), QString(), true));
    QVERIFY(!status.elements().value(QStringLiteral("x.html")).isSeen());
}

void TestGenerationContext::pageReferenceIdentity()
{
    WebProject project;
    WebSiteSynchronizationStatus status;
    PageReference page(QStringLiteral("Home.wpml"));
    page.setModification(QStringLiteral("m1"));
    // The identifier joins the language, the key, the multilanguage setting as 0 or 1, and the
    // page's modification, with # between them. Here the first two are empty, which gives ##0#m1.
    QVERIFY(!status.checkReference(&page, &project, QString(), QString(), QStringLiteral("index.html")));
    QCOMPARE(status.elements().value(QStringLiteral("index.html")).id(), QStringLiteral("##0#m1"));
    project.multilanguage().setMultilanguage(true);
    // Language, key and setting have changed while the modification has not, and the page is out
    // of date again. The key comes before the language in the call but after it in the identifier:
    // en#1a2b#1#m1.
    QVERIFY(!status.checkReference(&page, &project, QStringLiteral("1a2b"), QStringLiteral("en"),
                                   QStringLiteral("index.html")));
    QCOMPARE(status.elements().value(QStringLiteral("index.html")).id(), QStringLiteral("en#1a2b#1#m1"));
    // Without a page the answer is no, and no element is recorded under the name.
    QVERIFY(!status.checkReference(nullptr, &project, QString(), QString(), QStringLiteral("y.html")));
    QVERIFY(!status.elements().contains(QStringLiteral("y.html")));
}

void TestGenerationContext::failedFile()
{
    PublicationRequest request;
    WebSiteSynchronizationStatus status;
    ProjectGeneration generation(nullptr, request, &status);
    QSignalSpy console(&generation, &ProjectGeneration::consoleInformations);
    QVERIFY(!generation.isFileUpToDate(nullptr));
    // The file is entered in the status and in the list, so that the failure below has both to
    // clear.
    QVERIFY(!status.checkElement(QStringLiteral("a/b.html"), QStringLiteral("1"), true));
    generation.registerGeneratedFile(QStringLiteral("a/b.html"));
    generation.registerGeneratedFile(QStringLiteral("c.html"));
    // Takes the file out of the list and the status alike. The other file stays, and this call
    // alone sends nothing to the console.
    generation.notifyFileFailed(QStringLiteral("a/b.html"));
    QCOMPARE(generation.getGeneratedFiles(), QStringList{QStringLiteral("c.html")});
    QVERIFY(!status.elements().contains(QStringLiteral("a/b.html")));
    QCOMPARE(console.count(), 0);
}

void TestGenerationContext::searchWords()
{
    SearchWordCollector words;
    // The last argument is the shortest length counted, so "us" is dropped. Case is ignored, which
    // makes two of "contact", and the third argument follows the word after an @ sign:
    // contact@4k2x9-3:2.
    words.addText(QStringLiteral("en"), QStringLiteral("Contact us, contact!"), QStringLiteral("4k2x9-3"), 3);
    // Digits and the underscore belong to a word, accented capitals are lowered too, and without a
    // third argument there is no @ part.
    words.addText(QString(), QStringLiteral("item_2009 ÉTÉ"), QString(), 3);
    // An empty text creates no entry for its language. The text for "de" below does create one,
    // although none of its words is long enough to be counted.
    words.addText(QStringLiteral("fr"), QString(), QString(), 3);
    words.addText(QStringLiteral("de"), QStringLiteral("-- a b --"), QString(), 3);
    QCOMPARE(words.languages(), QStringList({QString(), QStringLiteral("de"), QStringLiteral("en")}));
    QCOMPARE(words.countedWords(QStringLiteral("en")), QStringList({QStringLiteral("contact@4k2x9-3:2")}));
    QCOMPARE(words.countedWords(QString()), QStringList({QStringLiteral("item_2009:1"), QStringLiteral("été:1")}));
    QVERIFY(words.countedWords(QStringLiteral("de")).isEmpty());
    QVERIFY(!words.wordCounts(QStringLiteral("fr"), false));
}

void TestGenerationContext::pageFiles()
{
    Run run;
    GenerationContext context(&run.state, QStringLiteral("a.wpml"));
    // The folders m and x/y do not exist yet in the new work folder; opening a file creates them.
    QVERIFY(context.openHtmlVersion(run.path(QStringLiteral("m/a_m.html"))));
    QVERIFY(context.open(run.path(QStringLiteral("x/y/a.html")), true));
    const QString accents = QStringLiteral("Été €");

    context.writeLine(accents);
    context.writeChar('<');
    context.writeComment(QStringLiteral("c"));
    context.setDirectWrite(false);
    context.writeLine(QStringLiteral("body"));
    context.write(accents);
    QCOMPARE(context.getPageBuffer(), QStringLiteral("body\r\n") + accents);
    // Going back to direct writing keeps the buffer but does not flush it. "tail" therefore
    // reaches the file before "body", which gets there just because the buffer is written out by
    // hand on the next step but one.
    context.setDirectWrite(true);
    context.writeLine(QStringLiteral("tail"));
    context.write(context.getPageBuffer());

    // Data lines go to a file of their own and end in a plain line feed, while page lines end in
    // CR LF.
    context.writeDataLine(QStringLiteral("<a>"));
    context.writeDataLine(accents);

    context.writeHtmlVersion(QStringLiteral("<p>") + accents + QStringLiteral("</p>\n$CSS_DECLARATION$\nend\n"));
    // The HTML version can still be changed after it was written and before close(). The line feed
    // inside the inserted text becomes CR LF like the others.
    context.replaceInHtmlVersion(QStringLiteral("$CSS_DECLARATION$"), QStringLiteral("<style>\n</style>"));
    QVERIFY(context.close());

    const QByteArray utf8 = accents.toUtf8();
    QCOMPARE(fileBytes(run.path(QStringLiteral("x/y/a.html"))),
             utf8 + "\r\n<<!-- c -->\r\ntail\r\nbody\r\n" + utf8);
    // The data file was opened along with the page because of the true passed to open(), and is
    // named after it: a.html gives a_datas.xml. The declaration is not followed by a line break.
    QCOMPARE(fileBytes(run.path(QStringLiteral("x/y/a_datas.xml"))), kDeclaration + "<a>\n" + utf8 + "\n");
    QCOMPARE(fileBytes(run.path(QStringLiteral("m/a_m.html"))),
             "<p>" + utf8 + "</p>\r\n<style>\r\n</style>\r\nend\r\n");
}

void TestGenerationContext::htmlVersionBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("line feeds only") << QStringLiteral("\n\n");
    QTest::newRow("no line feed at the end") << QStringLiteral("a\nb");
    // Just the line feed is converted, so an existing CR LF becomes CR CR LF and a lone carriage
    // return stays single.
    QTest::newRow("carriage return kept") << QStringLiteral("a\r\nb\rc\n");
    QTest::newRow("accents and wide characters") << QString::fromUcs4(U"\u00e9t\u00e9\n\u20ac \U0001F600\n\U00010348");
    // The other characters keep the surrogates from forming a valid pair, so each one has to be
    // converted by itself.
    QTest::newRow("lone surrogates") << (QStringLiteral("a") + QChar(0xd800) + QStringLiteral("\n") + QChar(0xdc00)
                                         + QStringLiteral("b") + QChar(0xd83d));
    QString long_;
    // Each line takes at least 21 bytes in UTF-8, so the text exceeds 40000 bytes and would show a
    // fault at the border of a smaller block.
    for (int i = 0; i < 2000; ++i)
        long_ += QStringLiteral("<div>Line %1 \u00e9</div>\n").arg(i);
    QTest::newRow("long") << long_;
}

// The HTML version is the UTF-8 of its text with every line feed as CR LF.
void TestGenerationContext::htmlVersionBytes()
{
    QFETCH(QString, text);
    Run run;
    GenerationContext context(&run.state, QStringLiteral("a.wpml"));
    QVERIFY(context.openHtmlVersion(run.path(QStringLiteral("a_m.html"))));
    context.writeHtmlVersion(text);
    QVERIFY(context.close());
    QCOMPARE(fileBytes(run.path(QStringLiteral("a_m.html"))), text.toUtf8().replace("\n", "\r\n"));
}

void TestGenerationContext::emptyFiles()
{
    Run run;
    {
        GenerationContext context(&run.state, QStringLiteral("a.wpml"));
        QVERIFY(context.openHtmlVersion(run.path(QStringLiteral("a_m.html"))));
        QVERIFY(context.open(run.path(QStringLiteral("a.html")), true));
        context.setDirectWrite(false);
        // The text goes to the buffer, and close() does not write the buffer out: the page file
        // ends up empty.
        context.writeLine(QStringLiteral("never flushed"));
        QVERIFY(context.close());
    }
    // The declaration is written even though no data line follows.
    QCOMPARE(fileBytes(run.path(QStringLiteral("a_datas.xml"))), kDeclaration);
    QCOMPARE(fileBytes(run.path(QStringLiteral("a_m.html"))), QByteArray());
    QCOMPARE(fileBytes(run.path(QStringLiteral("a.html"))), QByteArray());
}

void TestGenerationContext::outputDisabled()
{
    Run run;
    GenerationContext context(&run.state, QStringLiteral("a.wpml"));
    context.setOutputEnabled(false);
    // With output off, opening fails before it touches the disk: the empty work folder at the end
    // shows that not even x or y was created.
    QVERIFY(!context.open(run.path(QStringLiteral("x/a.html")), true));
    QVERIFY(!context.openHtmlVersion(run.path(QStringLiteral("y/a_m.html"))));
    context.writeLine(QStringLiteral("l"));
    context.writeDataLine(QStringLiteral("d"));
    context.writeString(QStringLiteral("s"), QStringLiteral("v"));
    context.writePoint(QStringLiteral("p"), QPointF(1, 2));
    context.writeGradient(QStringLiteral("g"), GradientValue());
    context.writeStringList(QStringLiteral("l"), {QStringLiteral("a")});
    context.writeHtmlVersion(QStringLiteral("h"));
    // Hidden text is gathered even while output is off, unlike the page and data text.
    context.addHiddenText(QStringLiteral("hidden"));
    QVERIFY(context.getDataText().isEmpty());
    QCOMPARE(context.getHiddenText(), QStringLiteral("hidden"));
    // Nothing was opened, so there is nothing to fail and close() reports success.
    QVERIFY(context.close());
    QVERIFY(QDir(run.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

void TestGenerationContext::failedOpen()
{
    // The data file's place is taken by a folder: the page file opened
    // before it must not stay behind, nor count as part of the site.
    Run run;
    QVERIFY(QDir().mkpath(run.path(QStringLiteral("a_datas.xml"))));
    run.registerFile(QStringLiteral("a.html"));
    run.registerFile(QStringLiteral("b.html"));
    GenerationContext context(&run.state, QStringLiteral("a.wpml"));
    QVERIFY(!context.open(run.path(QStringLiteral("a.html")), true));
    QVERIFY(!QFile::exists(run.path(QStringLiteral("a.html"))));
    // Just the page that failed is withdrawn; a file registered by another page stays.
    QCOMPARE(run.generation.getGeneratedFiles(), QStringList{QStringLiteral("b.html")});
    QVERIFY(!run.status.elements().contains(QStringLiteral("a.html")));

    // The path is a folder again. The clean-up after the failure must not remove it, since the
    // context did not create it.
    QVERIFY(!context.openHtmlVersion(run.path(QStringLiteral("a_datas.xml"))));
    QVERIFY(QFileInfo(run.path(QStringLiteral("a_datas.xml"))).isDir());
    QVERIFY(context.close());

    // A folder without write access (which binds every user but root).
    if (geteuid() != 0) {
        const QString locked = run.path(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(locked));
        // The folder can be read and entered but not written, so no file can be created in it.
        QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QVERIFY(!context.open(locked + QStringLiteral("/a.html"), true));
        QVERIFY(QDir(locked).isEmpty());
        // The right to write is given back before the temporary folder is removed.
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

void TestGenerationContext::failedClose_data()
{
    QTest::addColumn<int>("cut");
    QTest::newRow("page file") << 0;
    QTest::newRow("data file") << 1;
    QTest::newRow("HTML version") << 2;
}

// Whichever of a page's files is cut short, the failure names it and none of the three stays.
void TestGenerationContext::failedClose()
{
    QFETCH(int, cut);
    Run run;
    const QStringList names = {QStringLiteral("p/a.html"), QStringLiteral("p/a_datas.xml"),
                               QStringLiteral("p/a_m.html")};
    for (const QString &name : names)
        run.registerFile(name);
    run.registerFile(QStringLiteral("other.html"));
    QSignalSpy console(&run.generation, &ProjectGeneration::consoleInformations);

    GenerationContext context(&run.state, QStringLiteral("a.wpml"));
    QVERIFY(context.openHtmlVersion(run.path(names.at(2))));
    QVERIFY(context.open(run.path(names.at(0)), true));
    // 20000 characters are far above the limit of 4096 bytes set below, while the short texts of
    // the other two files stay under it. So exactly one file fails, the one the row chose.
    const QString large(20000, QLatin1Char('x'));
    context.writeLine(cut == 0 ? large : QStringLiteral("page"));
    context.writeDataLine(cut == 1 ? large : QStringLiteral("data"));
    context.writeHtmlVersion(cut == 2 ? large : QStringLiteral("html"));

    struct rlimit old;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default this signal ends the process when a file grows past its limit. Once it is
    // ignored, the write fails with EFBIG instead, which close() can report.
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 4096;
    // The limit is set after the files are opened and filled, so the failure has to show up in
    // close().
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool closed = context.close();
    // The limit holds for the whole process, test output included, so it is lifted before the
    // first check that could return or print.
    setrlimit(RLIMIT_FSIZE, &old);

    QVERIFY(!closed);
    for (const QString &name : names) {
        QVERIFY2(!QFile::exists(run.path(name)), qPrintable(name));
        QVERIFY(!run.status.elements().contains(name));
    }
    QCOMPARE(run.generation.getGeneratedFiles(), QStringList{QStringLiteral("other.html")});
    QVERIFY(run.status.elements().contains(QStringLiteral("other.html")));
    // Three files are withdrawn but a single message is sent, and it names the file that was cut
    // short.
    QCOMPARE(console.count(), 1);
    QCOMPARE(console.at(0).at(0).toString(), QStringLiteral("error building ") + names.at(cut));
    // The run fails, naming the page, its file and why.
    QCOMPARE(run.generation.getBuildFailures(),
             QStringList{QStringLiteral("The page a.wpml could not be built: %1: %2")
                             .arg(names.at(cut), QString::fromLocal8Bit(strerror(EFBIG)))});
}

void TestGenerationContext::emitters_data()
{
    QTest::addColumn<Emit>("writer");
    QTest::addColumn<QString>("lines");

    const auto row = [](const char *name, Emit writer, const char *lines) {
        QTest::newRow(name) << writer << QString::fromUtf8(lines);
    };
    // The characters < & and ", the line feed, and codes from 126 up become decimal references: ~
    // is 126 and is escaped, } is 125 and is not. The apostrophe and the tab pass unchanged.
    row("escaped", [](GenerationContext &c) { c.writeString("s", QStringLiteral("<&\"\n\u00e9~}'\t")); },
        "<s v=\"&#60;&#38;&#34;&#10;&#233;&#126;}'\t\"/>\n");
    // The two UTF-16 units of the character are joined into one reference: 0x1F600 is 128512.
    row("beyond the basic plane", [](GenerationContext &c) { c.writeString("s", QStringLiteral("a\U0001F600b")); },
        "<s v=\"a&#128512;b\"/>\n");
    row("int", [](GenerationContext &c) { c.writeInt("i", -5); }, "<i v=\"-5\"/>\n");
    row("bool", [](GenerationContext &c) { c.writeBool("t", true); c.writeBool("f", false); },
        "<t v=\"1\"/>\n<f v=\"0\"/>\n");
    // Reals carry six significant digits, so 1234567 is shortened to 1.23457e+06.
    row("real", [](GenerationContext &c) { c.writeReal("a", 0.5); c.writeReal("b", 1234567.0); c.writeReal("c", 1e-7); },
        "<a v=\"0.5\"/>\n<b v=\"1.23457e+06\"/>\n<c v=\"1e-07\"/>\n");
    row("invalid colour", [](GenerationContext &c) { c.writeColor("c", VrenkColor()); }, "<c v=\"\"/>\n");
    // An opaque colour takes six hexadecimal digits. A transparent one adds its alpha, 128 as 80.
    // A colour made from three numbers keeps them as @2-1:50.
    row("colours", [](GenerationContext &c) {
            c.writeColor("o", VrenkColor(QColor(0x12, 0xab, 0xef)));
            c.writeColor("t", VrenkColor(QColor(255, 0, 0, 128)));
            c.writeColor("p", VrenkColor(2, 1, 50));
        },
        "<o v=\"12abef\"/>\n<t v=\"ff000080\"/>\n<p v=\"@2-1:50\"/>\n");
    // The published name is written, not the source path. In a preview it gets the prefix
    // ../$preview/ and its space becomes %20. A reference without an image still writes its line,
    // with an empty value.
    row("image in preview", [](GenerationContext &c) {
            ImageReference image(QStringLiteral("photos/a.jpg"));
            image.setPublication(QStringLiteral("images/a b.jpg"));
            image.setModification(QStringLiteral("m1"));
            c.writeImage("img", image);
            c.writeImage("none", ImageReference());
        },
        "<img v=\"../$preview/images/a%20b.jpg\"/>\n<none v=\"\"/>\n");
    // A link without a target and a null pointer both write nothing, not even an empty element.
    row("unset link", [](GenerationContext &c) {
            HyperLink link;
            c.writeHyperLink("l", &link);
            c.writeHyperLink("l", nullptr);
        },
        "");
    row("link", [](GenerationContext &c) {
            HyperLink link;
            link.setExternalUrl(QStringLiteral("http://example.com/"));
            c.writeHyperLink("l", &link);
        },
        "<l class='HyperLink'>\n<url v=\"http://example.com/\" />\n<is_external v=\"1\" />\n</l>\n");
    // Halves round upwards, also below zero: 10.5 gives 11, -0.5 gives 0 and -1.5 gives -1, while
    // 2.49 falls to 2.
    row("points", [](GenerationContext &c) {
            c.writePoint("p", QPointF(10.5, -0.5));
            c.writePoint("q", QPointF(-1.5, 2.49));
        },
        "<p class='DvPoint'>\n<x v=\"11\"/>\n<y v=\"0\"/>\n</p>\n"
        "<q class='DvPoint'>\n<x v=\"-1\"/>\n<y v=\"2\"/>\n</q>\n");
    row("null rectangle", [](GenerationContext &c) { c.writeRect("r", QRect()); },
        "<r class='DvRectangle'>\n<x v=\"0\"/>\n<y v=\"0\"/>\n<lx v=\"0\"/>\n<ly v=\"0\"/>\n</r>\n");
    row("rectangle", [](GenerationContext &c) { c.writeRect("r", QRect(3, -4, 10, 20)); },
        "<r class='DvRectangle'>\n<x v=\"3\"/>\n<y v=\"-4\"/>\n<lx v=\"10\"/>\n<ly v=\"20\"/>\n</r>\n");
    // The comma separates the entries, so a comma inside one is replaced by an underscore. The &
    // is not escaped here, and an empty list writes no line.
    row("string list", [](GenerationContext &c) {
            const QStringList items = {QStringLiteral("a,b"), QStringLiteral("c&")};
            c.writeStringList("l", items);
            c.writeStringList("e", QStringList());
        },
        "<l v=\"a_b,c&\"/>\n");
    // Written as it stands, without the escaping that writeString() applies, so the caller must
    // pass text that fits an attribute.
    row("ascii", [](GenerationContext &c) { c.writeAsciiValue("a", "x<y"); }, "<a v=\"x<y\"/>\n");
    // When no translation is found, the source text is written in its place, escaped as usual.
    row("untranslated", [](GenerationContext &c) {
            c.setContentLanguage(QStringLiteral("fr"));
            c.writeTranslatedString("t", QStringLiteral("NoSuchContext"), QStringLiteral("Été"));
        },
        "<t v=\"&#201;t&#233;\"/>\n");
}

void TestGenerationContext::emitters()
{
    QFETCH(Emit, writer);
    QFETCH(QString, lines);
    // The run is a preview, on which the expected image address in the rows depends.
    Run run(true);
    GenerationContext context(&run.state, QStringLiteral("a.wpml"));
    writer(context);
    QCOMPARE(context.getDataText(), lines);
}

void TestGenerationContext::gradientLines()
{
    GenerationContext context(nullptr, QStringLiteral("a.wpml"));
    GradientValue gradient;
    // The half values and the invalid second colour take the gradient through the rounding and the
    // empty colour value as well.
    gradient.pt1 = QPointF(0.5, 99.5);
    gradient.pt2 = QPointF(100, 0);
    gradient.col1 = VrenkColor(QColor(255, 0, 0));
    gradient.col2 = VrenkColor();
    gradient.has_gradient = true;
    context.writeGradient(QStringLiteral("prod_global_gradient"), gradient);
    QFile golden(QStringLiteral(QV_TEST_DATA "/gradient-lines.txt"));
    QVERIFY(golden.open(QIODevice::ReadOnly));
    const QString expected = QString::fromUtf8(golden.readAll());
    QV_COMPARE_TEXT(context.getDataText(), expected);
    QCOMPARE(context.getDataText(), expected);
    // Fixes the number of lines apart from the stored text, so a change to that file alone cannot
    // hide a missing or extra line.
    QCOMPARE(context.getDataText().count(QLatin1Char('\n')), 13);
}

void TestGenerationContext::featuresAndPlacement()
{
    GenerationContext context(nullptr, QStringLiteral("a.wpml"));
    // Features are a sorted set: they are added out of order and one of them twice, and come back
    // once each in alphabetical order.
    context.requireFeature(QStringLiteral("VrenkDataSearchEngine"));
    context.requireFeature(QStringLiteral("BLOG"));
    context.requireFeature(QStringLiteral("BLOG"));
    QCOMPARE(context.getFeatures(), QStringList({QStringLiteral("BLOG"), QStringLiteral("VrenkDataSearchEngine")}));
    QVERIFY(context.hasFeature(QStringLiteral("BLOG")));
    QVERIFY(!context.hasFeature(QStringLiteral("EMARKET")));

    // Unique strings, by contrast, keep the order in which they were added, and "a" and "A" count
    // as different.
    context.addUniqueString(QStringLiteral("a"));
    context.addUniqueString(QStringLiteral("A"));
    context.addUniqueString(QStringLiteral("a"));
    QCOMPARE(context.getStringList(), QStringList({QStringLiteral("a"), QStringLiteral("A")}));
    QVERIFY(!context.getMultilanguageSettings());
    QVERIFY(!context.getProjectContext());

    ComponentPlacement none;
    QVERIFY(!none.isValid());
    QVERIFY(none.rect.isNull());
    QVERIFY(!none.getComponent());
    // The placement is valid although its component is null, so a caller may not take isValid() as
    // proof that there is a component.
    const ComponentPlacement placed(nullptr, QRect(1, 2, 3, 4), 10005);
    QVERIFY(placed.isValid());
    QCOMPARE(placed.getZ(), 10005);
}

void TestGenerationContext::positionStyle_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("css");
    // A null rectangle still gives a complete style with four zeros, and negative positions are
    // written as they are.
    QTest::newRow("null") << QRect() << "left:0px;top:0px;width:0px;height:0px;";
    QTest::newRow("placed") << QRect(10, 20, 100, 50) << "left:10px;top:20px;width:100px;height:50px;";
    QTest::newRow("negative") << QRect(-5, -6, 1, 2) << "left:-5px;top:-6px;width:1px;height:2px;";
}

void TestGenerationContext::positionStyle()
{
    QFETCH(QRect, rect);
    QFETCH(QString, css);
    QCOMPARE(getCssPositionStyle(rect), css);
}

void TestGenerationContext::stateObjects()
{
    {
        GenerationState state(nullptr);
        // The state takes ownership of what is registered, so the test deletes none of these
        // objects itself.
        auto *first = new Counted(QStringLiteral("fonts"));
        state.registerObject(first);
        state.registerObject(new Counted(QStringLiteral("other")));
        auto *second = new Counted(QStringLiteral("fonts"));
        state.registerObject(second);
        // Three objects were created and two are alive: registering a second "fonts" deleted the
        // first, and from here on that pointer must not be used.
        QCOMPARE(Counted::live, 2);
        QCOMPARE(state.findObject(QStringLiteral("fonts")), second);
        QVERIFY(!state.findObject(QStringLiteral("none")));
        QStringList names = state.objectNames();
        // Sorted first, so that the test does not depend on the order in which the state returns
        // the names.
        names.sort();
        QCOMPARE(names, QStringList({QStringLiteral("fonts"), QStringLiteral("other")}));
        // Registering the object that is already held under its name must not delete it as if it
        // were being replaced.
        state.registerObject(second);
        QCOMPARE(Counted::live, 2);
    }
    // The end of the inner scope destroyed the state, and the remaining two objects with it.
    QCOMPARE(Counted::live, 0);
}

QV_TEST_GUILESS_MAIN(TestGenerationContext)
#include "tst_GenerationContext.moc"
