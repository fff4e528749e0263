/*
 * Compares where lines break on the canvas with where headless Chromium breaks them, for one pair
 * of paragraphs in several fonts, sizes and widths. Every case is written into one shared
 * generation context and also laid out by a canvas module, which gives the expected offsets. The
 * collected HTML then goes into a single page with a measuring script, is served locally and
 * loaded once. Both sides end up as JSON arrays of offsets, one per paragraph, keyed by the id of
 * the text. Without a browser the test is skipped.
 */
#include "support/ComponentFixture.h"

#include "components/text/VrenkDataText.h"
#include "components/text/VrenkLanguageDataText.h"
#include "components/text/VrenkModuleText.h"
#include "values/HyperLink.h"

#include <QAbstractTextDocumentLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

#include <memory>

// The canvas breaks the lines of a text where the generated page breaks them.
class TestTextWrapInBrowser : public QObject
{
    Q_OBJECT

private slots:
    void linesBreakAlike();
};

namespace {

// One combination to lay out; width is the outer width of the text box, border and margin
// included.
struct Case
{
    QString family;
    int points;
    int width;
};

// Builds a complete opening tag, so no run depends on what an earlier one left set.
QString runTag(const Case &c, bool bold, bool italic, const QString &link = QString())
{
    // The %20 inserted by the first arg() looks like place marker 20 to the later ones. This works
    // because arg() fills the lowest number first, here 2, 3 and 4; one arg() too many would
    // overwrite the blanks in the family name.
    QString tag = QStringLiteral("<a=left f=%1 s=%2 c=#000000 y=0 b=%3 i=%4 u=0 ")
                      .arg(QString(c.family).replace(QLatin1Char(' '), QStringLiteral("%20")))
                      .arg(c.points)
                      .arg(bold ? 1 : 0)
                      .arg(italic ? 1 : 0);
    // Appended rather than passed through arg(), so percent signs in the link code cannot be taken
    // for place markers.
    if (!link.isEmpty())
        tag += QStringLiteral("lnk=") + link + QLatin1Char(' ');
    return tag + QLatin1Char('>');
}

// Two paragraphs with bold, italic and a link among plain words.
QString paragraphs(const Case &c, const QString &link)
{
    return QStringLiteral("<vrenk_text_02>") + runTag(c, false, false)
           + QStringLiteral("The quick brown fox jumps over the lazy dog while ") + runTag(c, true, false)
           + QStringLiteral("bold words keep walking ") + runTag(c, false, false)
           + QStringLiteral("and then ") + runTag(c, false, true)
           + QStringLiteral("italic phrases wander along the river bank ") + runTag(c, false, false, link)
           + QStringLiteral("with a linked stretch") + runTag(c, false, false)
           + QStringLiteral(" until the evening falls quietly over the hills.&#10;") + runTag(c, false, false)
           + QStringLiteral("Second paragraph: pack my box with five dozen liquor jugs, said the sphinx of black quartz, "
                            "judge my vow.");
}

// Offsets within each paragraph at which a line begins after the first.
QJsonArray canvasLineStarts(VrenkDataText *data)
{
    // The module works on a clone, so the caller's text stays as it was. It also provides the
    // document, which is therefore read only while the module is in scope.
    VrenkModuleText module;
    module.setData(dynamic_cast<ComponentDataBase *>(data->clone()));
    module.initialize(false);
    QTextDocument *document = module.getDocument();
    document->documentLayout(); // lays the blocks out
    QJsonArray all;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QJsonArray starts;
        QTextLayout *layout = block.layout();
        // Starts at 1 because the first line always begins at 0. A paragraph that fits on one line
        // gives an empty array, which is still appended to keep the paragraphs in step with those
        // of the page.
        for (int i = 1; i < layout->lineCount(); ++i)
            starts.append(layout->lineAt(i).textStart());

        all.append(starts);
    }
    return all;
}

} // namespace

void TestTextWrapInBrowser::linesBreakAlike()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");

    SiteFixture site;
    GenerationContext context(&site.state, QStringLiteral("Home"));
    context.setLanguages(QStringLiteral("en"), QStringLiteral("en"));
    HyperLink link;
    link.setExternalUrl(QStringLiteral("http://127.0.0.1:1/x"));

    // Two families, three sizes and three widths make 18 cases, w0 to w17.
    QList<Case> cases;
    for (const QString &family : {QStringLiteral("Arial"), QStringLiteral("Times New Roman")})
        for (int points : {9, 12, 18})
            for (int width : {180, 260, 410})
                cases.append({family, points, width});

    QJsonObject expected;
    int z = 10001;
    int y = 0;
    for (int i = 0; i < cases.size(); ++i) {
        VrenkDataText text;
        text.unid = QStringLiteral("w%1").arg(i);
        text.geometry.pos = QPoint(10, y);
        text.geometry.size = QSize(cases[i].width, 1000);
        // Border and margin both take room from the line, so the page and the canvas must subtract
        // them alike or the breaks drift apart.
        text.background.border_size = 1;
        text.data.text_margin = 4;
        text.getLanguageData(QString())->text = paragraphs(cases[i], link.linkCode());
        // The same words under both language keys, so the comparison does not depend on which
        // entry either side reads.
        text.getLanguageData(QStringLiteral("en"))->text = text.getLanguageData(QString())->text;
        // Styles and markup gather in the context with each call; they are read only after the
        // loop, when all cases are in.
        text.writeHtmlVersion(&context, z++);
        expected.insert(text.unid, canvasLineStarts(&text));
        // Boxes are 1000 high and placed 1020 apart, so they never overlap.
        y += 1020;
    }

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile page(folder.filePath(QStringLiteral("wrap.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    // The script picks the blocks whose class ends in a w id and takes each child as a paragraph.
    // Its offset runs on across text nodes, as Qt counts within a block. Blanks are counted but
    // not measured, so a line starts at its first visible character: if "ab cd" breaks after the
    // blank, 3 is recorded, the same as textStart(). A character starts a new line when its top
    // lies more than 2 px below the last one, which leaves room for small shifts between fonts.
    page.write((QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>body{margin:0;}\n")
                + context.getHtmlVersionStyles() + QStringLiteral("</style></head><body>")
                + context.getHtmlVersionText() + QStringLiteral(R"(<script>
const out = {};
for (const block of document.querySelectorAll('[class^="kxCSStextw"]')) {
  const id = block.className.replace('kxCSStext', '');
  const paragraphs = [];
  for (const div of block.children) {
    const starts = [];
    const walker = document.createTreeWalker(div, NodeFilter.SHOW_TEXT);
    let offset = 0, lastTop = null, node;
    while ((node = walker.nextNode())) {
      for (let i = 0; i < node.length; ++i, ++offset) {
        if (/\s/.test(node.data[i])) continue;
        const range = document.createRange();
        range.setStart(node, i);
        range.setEnd(node, i + 1);
        const rect = range.getClientRects()[0];
        if (!rect) continue;
        if (lastTop !== null && rect.top > lastTop + 2) starts.push(offset);
        lastTop = rect.top;
      }
    }
    paragraphs.push(starts);
  }
  out[id] = paragraphs;
}
const pre = document.createElement('pre');
pre.id = 'out';
pre.textContent = JSON.stringify(out);
document.body.appendChild(pre);
</script></body></html>)"))
                   .toUtf8());
    // Closing flushes the buffered text to disk; the server would otherwise deliver an incomplete
    // page.
    page.close();

    LocalHttpServer server(folder.path());
    QVERIFY(server.start());
    const ComponentSite::ProbeRun run = ComponentSite::ProbeRun::load(server.url(QStringLiteral("wrap.html")), 0);
    QVERIFY2(run.failureWithoutSiteScripts().isEmpty(), qPrintable(run.failureWithoutSiteScripts()));
    const QJsonObject measured = run.object();

    for (int i = 0; i < cases.size(); ++i) {
        const QString id = QStringLiteral("w%1").arg(i);
        // Hides the QFile of the same name from here on. An id the script did not report gives an
        // empty array, which fails the comparison below.
        const QJsonArray page = measured.value(id).toArray();
        const QJsonArray canvas = expected.value(id).toArray();
        // Makes sure there is something to compare: two paragraphs, the first of them wrapped.
        // Otherwise two layouts without any break would pass as equal.
        QVERIFY2(canvas.size() == 2 && canvas.at(0).toArray().size() > 0, qPrintable(id));
        const QString label = QStringLiteral("%1 %2 pt, %3 px: page %4, canvas %5")
                                  .arg(cases[i].family)
                                  .arg(cases[i].points)
                                  .arg(cases[i].width)
                                  .arg(QString::fromUtf8(QJsonDocument(page).toJson(QJsonDocument::Compact)),
                                       QString::fromUtf8(QJsonDocument(canvas).toJson(QJsonDocument::Compact)));
        // Chromium rounds every advance to 1/64 px, Qt keeps the font's own: here the line with
        // "with" ends 0.15 px past the page block and 0.1 px inside the canvas document.
        if (cases[i].family == QLatin1String("Arial") && cases[i].points == 9 && cases[i].width == 260)
            QEXPECT_FAIL("", "advances rounded differently by the two engines", Continue);
        // An expected failure applies to the next check only, so nothing may come between the two.
        // It covers case w1 alone, and if that case starts to match, Qt Test reports an unexpected
        // pass as a failure.
        QVERIFY2(page == canvas, qPrintable(label));
    }
}

QV_TEST_MAIN(TestTextWrapInBrowser)
#include "tst_TextWrapInBrowser.moc"
