/*
 * Takes two verdicts on the same labels and compares them. Every label is paired with a box that
 * is clearly wide enough and one that is clearly too narrow; singleLineOverflow() judges them
 * first, then the cases go as JSON into a page whose script measures them in headless Chromium.
 * The script leaves its results in the page, and the test reads them back from the dumped DOM.
 * Results are matched to cases by position, so both lists must keep the same order and length.
 */
#include "text/StyledTextBuffer.h"
#include "text/TextBlockLayout.h"

#include "support/HeadlessBrowser.h"
#include "support/StyledTextFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <cmath>

// Menu labels are fitted by the single-line layout and then shown by browsers:
// what the layout keeps on one line must stay on one line in a page, and what
// it cuts must overflow there too.
class TestTextBlockLayoutInBrowser : public QObject
{
    Q_OBJECT

private slots:
    void labelsAgreeWithTheBrowser();
};

namespace {

struct LabelCase
{
    QString text;
    QString family;
    int size;
    int width;
    // The verdict expected from the way the width was chosen, not a measured one.
    bool fits;
};

// Returns -1 if the whole label fits on one line. The box is four font sizes high so that the
// width alone decides, and line ends are not recorded because nobody reads them here.
int singleLineOverflow(const LabelCase &label)
{
    StyledTextBuffer buffer;
    appendStyledText(buffer, label.text, testRunStyle(label.family, label.size), -1);
    const QRect box(0, 0, label.width, 4 * label.size);
    TextBlockLayout layout(buffer, nullptr, &box);
    layout.setSingleLine(true);
    layout.layout(false);
    return layout.overflowIndex();
}

} // namespace

void TestTextBlockLayoutInBrowser::labelsAgreeWithTheBrowser()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");

    const QStringList labels{QStringLiteral("Home"), QStringLiteral("About us"), QStringLiteral("Our products"),
                             QStringLiteral("R\u00e9f\u00e9rences"), QStringLiteral("Frequently asked questions")};
    QList<LabelCase> cases;
    for (const QString &family : {QStringLiteral("Arial"), QStringLiteral("Times New Roman")}) {
        for (const int size : {12, 16, 24}) {
            QFont font(family);
            font.setPixelSize(size);
            for (const QString &text : labels) {
                const int advance = textAdvance(font, text);
                // Six percent either way leaves room for small differences in text measuring, and
                // the rounding goes away from the edge: an advance of 55 gives boxes of 59 and 51
                // pixels.
                cases.append({text, family, size, int(std::ceil(advance * 1.06)), true});
                cases.append({text, family, size, int(std::floor(advance * 0.94)), false});
            }
        }
    }

    QJsonArray input;
    for (const LabelCase &label : std::as_const(cases)) {
        // The layout's own verdict first: these boxes leave it no doubt.
        const int overflow = singleLineOverflow(label);
        QVERIFY2(label.fits ? overflow == -1 : overflow >= 0,
                 qPrintable(QStringLiteral("%1 %2px at %3px").arg(label.family).arg(label.size).arg(label.text)));
        input.append(QJsonObject{{QStringLiteral("text"), label.text},
                                 {QStringLiteral("family"), label.family},
                                 {QStringLiteral("size"), label.size},
                                 {QStringLiteral("width"), label.width}});
    }

    // The folder is deleted when this object goes out of scope, so it has to outlive the server
    // and the browser run.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile page(folder.filePath(QStringLiteral("labels.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    // The JSON is valid as a script literal and is written as UTF-8, which the charset line must
    // match for the accented label. One div may wrap: its line height is twice the font size, so
    // at 12 pixels a height of 24 means one line and 48 means two. The other may not wrap, and its
    // scroll width exceeds its client width when the text is cut.
    page.write(R"(<!DOCTYPE html><html><head><meta charset="utf-8"><style>
body { margin: 0; } div { padding: 0; border: 0; margin: 0; }
</style></head><body><script>
const cases = )" + QJsonDocument(input).toJson(QJsonDocument::Compact) + R"(;
const results = [];
for (const c of cases) {
  const style = 'width:' + c.width + 'px;font-family:"' + c.family + '";font-size:' + c.size + 'px;line-height:'
      + (2 * c.size) + 'px;';
  const wrapping = document.createElement('div');
  wrapping.style.cssText = style;
  wrapping.textContent = c.text;
  document.body.appendChild(wrapping);
  const cut = document.createElement('div');
  cut.style.cssText = style + 'white-space:nowrap;overflow:hidden;';
  cut.textContent = c.text;
  document.body.appendChild(cut);
  results.push([Math.round(wrapping.offsetHeight / (2 * c.size)), cut.scrollWidth > cut.clientWidth ? 1 : 0]);
}
const out = document.createElement('pre');
out.id = 'result';
out.textContent = JSON.stringify(results);
document.body.appendChild(out);
</script></body></html>
)");
    // Writes out what is still buffered, so the server finds the complete page.
    page.close();

    LocalHttpServer server(folder.path());
    QVERIFY(server.start());
    QString error;
    const QString dom = HeadlessBrowser::dumpDom(server.url(QStringLiteral("labels.html")), 60000, &error);
    QVERIFY2(!dom.isEmpty(), qPrintable(error));
    // The results are bare numbers in brackets, so the capture can run up to the next "<". The
    // script in the dump does not match, because it never spells out the tag.
    const QRegularExpression result(QStringLiteral("<pre id=\"result\">([^<]*)</pre>"));
    const QRegularExpressionMatch match = result.match(dom);
    QVERIFY2(match.hasMatch(), qPrintable(dom.left(500)));
    const QJsonArray measured = QJsonDocument::fromJson(match.captured(1).toUtf8()).array();
    // Needed before the loop: a missing row would read as 0 and could pass for a measurement.
    QCOMPARE(measured.size(), cases.size());
    for (int i = 0; i < cases.size(); ++i) {
        const LabelCase &label = cases.at(i);
        const QJsonArray row = measured.at(i).toArray();
        const QString what = QStringLiteral("\"%1\" in %2 %3px, box %4px").arg(label.text, label.family)
                                 .arg(label.size).arg(label.width);
        // A fitting label must pass both measurements. For a narrow box the line count says
        // nothing, since a single word such as "Home" cannot wrap and stays on one line while it
        // overflows.
        if (label.fits) {
            QVERIFY2(row.at(0).toInt() == 1, qPrintable(what + QStringLiteral(" wraps in the browser")));
            QVERIFY2(row.at(1).toInt() == 0, qPrintable(what + QStringLiteral(" overflows in the browser")));
        } else {
            QVERIFY2(row.at(1).toInt() == 1, qPrintable(what + QStringLiteral(" fits in the browser")));
        }
    }
}

QV_TEST_MAIN(TestTextBlockLayoutInBrowser)
#include "tst_TextBlockLayoutInBrowser.moc"
