/*
 * Tests the custom HTML block without a window: its defaults, its page-file record, its copies,
 * the text it writes into both page versions and the files it reports to visitors. Most tests
 * start from an HtmlSite, set the code in its data, pass its context to a write method and read
 * the text back from that context. Expected output is built with the same helper that adds the two
 * comment markers, so the rows give just the inner text. Languages, preview and output switches
 * are set before writing, since the writers read them at that moment.
 */
#include "support/ComponentRecords.h"
#include "support/FileBytes.h"
#include "support/SiteFixture.h"

#include "components/html/VrenkDataHtml.h"
#include "components/html/VrenkModuleHtml.h"
#include "model/ProjectContext.h"
#include "records/XmlMappingStream.h"
#include "references/SiteVisitor.h"

#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

namespace {

// Empty inner text still gives both markers, with an empty line between them.
QString block(const QString &inner)
{
    return QLatin1String("\n<!--BEGIN CUSTOM HTML CODE-->\n") + inner + QLatin1String("\n<!--END CUSTOM HTML CODE-->\n");
}

// A block "h1" at (10, 20), 200 x 150, on the home page of an HTML site kept in a temporary folder.
struct HtmlSite
{
    // The value goes straight to SiteFixture: the tests of the HTML version use the default 1, and
    // those that look at the Flash version pass 2 or 3.
    explicit HtmlSite(int renderings = 1)
        : site(renderings)
    {
        // The trailing slash belongs to the root path, as paths are made by appending to it.
        site.project.projectContext().setRootPath(folder.path() + QLatin1Char('/'));
        context.setLanguages(QStringLiteral("en"), QStringLiteral("en"));
        data.unid = QStringLiteral("h1");
        data.geometry.pos = QPoint(10, 20);
        data.setSize(QSize(200, 150));
    }

    // The order of the members matters. The context keeps a pointer into the site, so the site
    // must be built before it and destroyed after it, and the folder, declared first, is removed
    // last.
    QTemporaryDir folder;
    SiteFixture site;
    GenerationContext context{&site.state, QStringLiteral("Home")};
    VrenkDataHtml data;
};

// Rich text as the text document saves it: dark green "é", a quote, a line break and "x",
// then a plain "-" and a dark red "é".
QString colouredRichText()
{
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat green;
    green.setForeground(QBrush(Qt::darkGreen));
    QTextCharFormat red;
    red.setForeground(QBrush(Qt::darkRed));
    cursor.insertText(QStringLiteral("\u00e9\""), green);
    cursor.insertBlock(QTextBlockFormat(), green);
    cursor.insertText(QStringLiteral("x"), green);
    cursor.insertText(QStringLiteral("-<b>"), QTextCharFormat());
    cursor.insertText(QStringLiteral("\u00e9"), red);
    // toHtml gives a complete HTML document with its styles, which is the form the "rich text" row
    // passes to setCode.
    return document.toHtml();
}

} // namespace

// The custom HTML block's record in a page file and its text in both versions of a page.
class TestVrenkDataHtml : public QObject
{
    Q_OBJECT

private slots:
    void newBlock();
    void pageFileMatchesGolden();
    void missingMembersKeepDefaults();
    void copy();

    void output_data();
    void output();
    void inactiveBlockIsEmpty();
    void withoutRunNoVariables();
    void disabledOutput();
    void flashVersionOverlay();
    void attachedFilesAreVisited();
};

void TestVrenkDataHtml::newBlock()
{
    // The instance is made from its class name, as it is when a page file is read, and the scoped
    // pointer deletes it.
    QScopedPointer<XmlMapping> made(XmlMapping::createInstance(QStringLiteral("VrenkDataHtml")));
    auto *data = dynamic_cast<VrenkDataHtml *>(made.data());
    QVERIFY(data);
    QCOMPARE(data->className(), QStringLiteral("VrenkDataHtml"));
    QCOMPARE(data->geometry.size, QSize(100, 100));
    QVERIFY(data->html_data.code().isEmpty());
    QVERIFY(data->html_data.isActive());
    QVERIFY(data->html_desc.isEmpty());
    QVERIFY(!data->enabled_preview);
    QVERIFY(data->isHtmlOverlay());
    QVERIFY(!data->hasBackground());
    // A new block counts as having content although its code is empty. The active flag decides
    // this, as inactiveBlockIsEmpty shows from the other side.
    QVERIFY(data->hasContent());
    // The caller owns the module that createModule returns.
    QScopedPointer<WysiwygModuleGeneric> module(data->createModule());
    QVERIFY(qobject_cast<VrenkModuleHtml *>(module.data()));
}

void TestVrenkDataHtml::pageFileMatchesGolden()
{
    HtmlSite s;
    // The code mixes both kinds of quote, a less-than sign, ampersands, a line break and a tab,
    // which an XML attribute must escape to give them back unchanged.
    s.data.html_data.setCode(QStringLiteral("<script>var a = \"KX_INTERN_URL[a.png]\" < 2 && 'x';</script>\n\tend"));
    s.data.html_data.rebuildAttachedFiles();
    s.data.html_desc = QStringLiteral("Widget <1>");
    s.data.enabled_preview = true;
    s.data.hidden_langs = QStringList{QStringLiteral("de")};
    const QString text = pageElement(s.data);
    // With this variable set, the reference file is rewritten from the current output, and the
    // comparisons below then compare the text with itself. Such a run updates the file and proves
    // nothing about the output.
    if (qEnvironmentVariableIsSet("QV_WRITE_GOLDEN"))
        writeFileBytes(testData(QStringLiteral("html_element.xml")), text.toUtf8());
    QV_COMPARE_TEXT(text, QString::fromUtf8(fileBytes(testData(QStringLiteral("html_element.xml")))));
    // The bytes are compared as well, because decoding a damaged file could hide a difference.
    QCOMPARE(text.toUtf8(), fileBytes(testData(QStringLiteral("html_element.xml"))));
    // No background of its own.
    QVERIFY(!text.contains(QLatin1String("<background")));

    QScopedPointer<XmlMapping> back(XmlMapping::createInstance(QStringLiteral("VrenkDataHtml")));
    QVERIFY(back->fromString(text, QStringLiteral("OBJECT")));
    // Reading the record and writing it again must give the same text, so no member may be lost or
    // changed on the way.
    QCOMPARE(pageElement(*dynamic_cast<VrenkDataHtml *>(back.data())), text);
}

void TestVrenkDataHtml::missingMembersKeepDefaults()
{
    VrenkDataHtml data;
    // The record uses an older element name, code, and an older token prefix. Both must be
    // understood on reading, and the current forms, code_html and KX_INTERN_URL, must be written.
    QVERIFY(data.fromString(QStringLiteral("<OBJECT type=\"VrenkDataHtml\"><html_data><code val=\"TESSALINE_URL[a.png]\"/>"
                                           "</html_data></OBJECT>"),
                            QStringLiteral("OBJECT")));
    QCOMPARE(data.html_data.code(), QStringLiteral("KX_INTERN_URL[a.png]"));
    QVERIFY(data.html_data.isActive());
    QVERIFY(data.html_desc.isEmpty());
    QVERIFY(!data.enabled_preview);
    const QString text = pageElement(data);
    // Members absent from the record are written out with their default values and not left out.
    for (const char *element : {"<html_desc val=\"\"/>", "<enabled_preview val=\"false\"/>", "<active val=\"true\"/>",
                                "<code_html val=\"KX_INTERN_URL[a.png]\"/>"})
        QVERIFY2(text.contains(QLatin1String(element)), element);
}

void TestVrenkDataHtml::copy()
{
    HtmlSite s;
    s.data.html_data.setCode(QStringLiteral("KX_INTERN_URL[a.png]"));
    s.data.html_data.rebuildAttachedFiles();
    // Inactive is not the default, so a copy that missed the flag would give a different record.
    s.data.html_data.setActive(false);
    s.data.html_desc = QStringLiteral("t");
    const QString before = pageElement(s.data);
    // Copying from null changes nothing and still returns the object itself.
    QCOMPARE(s.data.copyFrom(nullptr), &s.data);
    QCOMPARE(pageElement(s.data), before);
    VrenkDataHtml copy;
    QCOMPARE(copy.copyFrom(&s.data), &copy);
    QCOMPARE(pageElement(copy), before);
    // A file added to the copy must not show up in the original, so the two may not share their
    // list of files.
    copy.html_data.addAttachedFile(QStringLiteral("b.png"));
    QCOMPARE(s.data.html_data.attachedFiles().size(), 1);
}

void TestVrenkDataHtml::output_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<QString>("language");
    // "@files@" stands for the project's files folder.
    QTest::addColumn<QString>("inner");
    QTest::newRow("new block") << "" << false << "en" << "";
    QTest::newRow("published file") << "<a href=\"KX_INTERN_URL[doc.pdf]\">" << false << "en"
                                    << "<a href=\"tessaline_files/doc.pdf\">";
    QTest::newRow("preview file") << "<a href=\"KX_INTERN_URL[doc.pdf]\">" << true << "en"
                                  << "<a href=\"file://@files@doc.pdf\">";
    // An invalid token disappears whole, prefix and brackets included, for the older prefix as
    // well as the current one.
    QTest::newRow("both markers removed") << "a KX_INTERN_URL[*invalid*]b TESSALINE_URL[*invalid*]c" << false << "en"
                                          << "a b c";
    QTest::newRow("markers removed in a preview") << "<img src=\"KX_INTERN_URL[*invalid*]\">" << true << "en"
                                                  << "<img src=\"\">";
    // A token ends at its first closing bracket, so the second bracket stays as text. Blanks
    // inside a file name are kept.
    QTest::newRow("several on a line") << "KX_INTERN_URL[a.png],KX_INTERN_URL[b c.png]]" << false << "en"
                                       << "tessaline_files/a.png,tessaline_files/b c.png]";
    // This row and the next expect the text unchanged: a name with round brackets is not taken for
    // a token, and the prefix has to be in capitals.
    QTest::newRow("name with )") << "KX_INTERN_URL[plan (2).pdf]" << false << "en" << "KX_INTERN_URL[plan (2).pdf]";
    QTest::newRow("lower-case prefix") << "kx_intern_url[a.png]" << false << "en" << "kx_intern_url[a.png]";
    // Both other kinds of line end become a plain line feed, and the no-break space becomes an
    // ordinary space.
    QTest::newRow("plain text rules") << "a\r\nb\rc\u00a0d" << false << "en" << "a\nb\nc d";
    QTest::newRow("script as typed") << "<script>alert(\"\u00e9<\" + '&amp;');</script>" << false << "en"
                                     << "<script>alert(\"\u00e9<\" + '&amp;');</script>";
    // Tokens are replaced before variables, so a variable inside a file name still works: the
    // address first becomes tessaline_files/ with the variable in it, then tessaline_files/de.png.
    // Both spellings of the variable give the language.
    QTest::newRow("variables after tokens") << "KX_INTERN_URL[$vrenk.LANG.png] $vrenk.LANG/$kx_var.LANG" << false
                                            << "de" << "tessaline_files/de.png de/de";
    // The dark green run comes out as script text, with its accented letter, quote and line break
    // written as backslash escapes. The uncoloured run is kept as typed, and the dark red letter
    // becomes a numeric character reference.
    QTest::newRow("rich text") << colouredRichText() << false << "en" << "\\u00e9\\u0022\\nx-<b>&#233;";
}

void TestVrenkDataHtml::output()
{
    QFETCH(QString, code);
    QFETCH(bool, preview);
    QFETCH(QString, language);
    QFETCH(QString, inner);
    HtmlSite s;
    s.site.request.Preview = preview;
    s.context.setLanguages(language, language);
    s.data.html_data.setCode(code);
    // QString::replace changes the text in place, so it works on a copy. The folder is filled in
    // here because it differs from run to run.
    const QString expected = block(QString(inner).replace(QLatin1String("@files@"),
                                                          s.site.project.projectContext().filesPath()));
    QCOMPARE(s.data.buildHtmlCode(&s.context), expected);
    // Building the output must leave the stored code as it was, with its tokens and variables in
    // place.
    QCOMPARE(s.data.html_data.code(), code);

    // The page writer puts it inside the block's box.
    s.data.writeHtmlVersion(&s.context, 4);
    // Only the start and the end of the box are compared, which leaves room for further style
    // properties between them. The 4 passed to the writer must come out as the z-index.
    const QString html = s.context.getHtmlVersionText();
    QVERIFY2(html.startsWith(QLatin1String("<div id=\"kx-id-h1\" style=\"position:absolute;z-index:4;left:10px;top:20px;"
                                           "width:200px;height:150px;")),
             qPrintable(html));
    QVERIFY2(html.endsWith(QLatin1String("\">") + expected + QLatin1String("</div>\n")), qPrintable(html));
}

void TestVrenkDataHtml::inactiveBlockIsEmpty()
{
    HtmlSite s;
    s.data.html_data.setCode(QStringLiteral("<b>on</b>"));
    s.data.html_data.setActive(false);
    QVERIFY(!s.data.hasContent());
    // An inactive block writes not even the markers, unlike an active block with empty code. Its
    // box is still written and keeps its place on the page.
    QVERIFY(s.data.buildHtmlCode(&s.context).isEmpty());
    s.data.writeHtmlVersion(&s.context, 4);
    const QString html = s.context.getHtmlVersionText();
    QVERIFY2(html.startsWith(QLatin1String("<div id=\"kx-id-h1\"")), qPrintable(html));
    QVERIFY2(html.endsWith(QLatin1String("px;\"></div>\n")), qPrintable(html));

    HtmlSite flash(2);
    flash.data.html_data.setActive(false);
    // With direct writing off, the page text stays in the buffer, where the test can read it.
    flash.context.setDirectWrite(false);
    flash.data.writeFlashVersion(&flash.context, 6);
    // The Flash version's page ends its lines in the Windows manner, while the HTML version's text
    // above has plain line feeds at this stage.
    QVERIFY2(flash.context.getPageBuffer().endsWith(QLatin1String(";\"></div>\r\n")),
             qPrintable(flash.context.getPageBuffer()));
}

void TestVrenkDataHtml::withoutRunNoVariables()
{
    SiteFixture site;
    // The state has no run behind it, so the language variable must stay as typed even though a
    // language is set. File tokens are still replaced.
    GenerationState state(nullptr);
    GenerationContext context(&state, QStringLiteral("Home"));
    context.setLanguages(QStringLiteral("de"), QStringLiteral("de"));
    VrenkDataHtml data;
    data.html_data.setCode(QStringLiteral("$vrenk.LANG KX_INTERN_URL[a.png]"));
    QCOMPARE(data.buildHtmlCode(&context), block(QStringLiteral("$vrenk.LANG tessaline_files/a.png")));
}

void TestVrenkDataHtml::disabledOutput()
{
    HtmlSite s(3);
    s.data.html_data.setCode(QStringLiteral("<b>on</b>"));
    s.context.setDirectWrite(false);
    // With output disabled, both writers must leave their texts free of the block, although its
    // code is set and active.
    s.context.setOutputEnabled(false);
    s.data.writeHtmlVersion(&s.context, 4);
    QVERIFY(s.context.getHtmlVersionText().isEmpty());
    s.data.writeFlashVersion(&s.context, 4);
    QVERIFY(!s.context.getPageBuffer().contains(QLatin1String("<b>on</b>")));
    QVERIFY(s.context.getDataText().isEmpty());
}

void TestVrenkDataHtml::flashVersionOverlay()
{
    HtmlSite s(2);
    s.data.html_data.setCode(QStringLiteral("<p>KX_INTERN_URL[a.png]</p>"));
    s.context.setDirectWrite(false);
    s.data.writeFlashVersion(&s.context, 6);
    const QString page = s.context.getPageBuffer();
    // Only the layer: no record in the page's data file and nothing in the HTML version.
    QVERIFY(s.context.getDataText().isEmpty());
    QVERIFY(s.context.getHtmlVersionText().isEmpty());
    // In this version the layer's id starts with html-, not with kx-id- as in the HTML version.
    QVERIFY2(page.startsWith(QLatin1String("<div id=\"html-h1\" style=\"position:absolute;")), qPrintable(page));
    QVERIFY(page.contains(QLatin1String("z-index:6;")));
    QVERIFY2(page.endsWith(QLatin1String("\">") + block(QStringLiteral("<p>tessaline_files/a.png</p>"))
                           + QLatin1String("</div>\r\n")),
             qPrintable(page));
}

void TestVrenkDataHtml::attachedFilesAreVisited()
{
    HtmlSite s;
    WebPageData *home = s.site.project.pageCache()->object(QStringLiteral("Home.wpml"));
    QVERIFY(home);
    auto *html = new VrenkDataHtml;
    html->html_data.setCode(QStringLiteral("<img src=\"KX_INTERN_URL[pics/a.png]\">"));
    // The list of attached files is filled from the token first, so the block has a link for the
    // visitors to find.
    html->html_data.rebuildAttachedFiles();
    home->components().append(html);
    // A visitor made with 10 gathers the files in use. The one made with 5 below gathers the pages
    // that use its target, so the same link is found from both sides.
    SiteVisitor files(10);
    home->acceptVisitor(&files);
    QCOMPARE(files.collectedNames(), QStringList{"pics/a.png"});
    HyperLink wanted;
    wanted.setLinkType(4);
    wanted.setUrl(QStringLiteral("pics/a.png"));
    SiteVisitor whereUsed(5);
    whereUsed.setTargetLink(&wanted);
    home->acceptVisitor(&whereUsed);
    QCOMPARE(whereUsed.collectedNames(), QStringList{"Home.wpml"});
}

QV_TEST_MAIN(TestVrenkDataHtml)
#include "tst_VrenkDataHtml.moc"
