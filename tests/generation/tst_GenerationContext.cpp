#include "publishing/PublicationRequest.h"
#include "references/ImageReference.h"
#include "references/PageReference.h"
#include "generation/GenerationContext.h"
#include "generation/ProjectGeneration.h"
#include "generation/SearchWordCollector.h"
#include "generation/WebSiteSynchronizationStatus.h"
#include "model/WebProject.h"

#include <QtTest>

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
};

void TestGenerationContext::contextWithoutRun()
{
    GenerationContext context(nullptr, QStringLiteral("Home.wpml"));
    QVERIFY(!context.getProjectGeneration());
    QVERIFY(!context.getProject());
    QVERIFY(!context.isPreview());
    QVERIFY(context.isOutputEnabled());
    QCOMPARE(context.getPageName(), QStringLiteral("Home.wpml"));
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
    ProjectGeneration generation(nullptr, &request, &status);
    GenerationState state(&generation);
    const GenerationContext context(&state, QStringLiteral("a.wpml"));
    QCOMPARE(context.getProjectGeneration(), &generation);
    QCOMPARE(context.getProject(), &project);
    QVERIFY(context.isPreview());
    request.Preview = false;
    QVERIFY(!context.isPreview());
}

void TestGenerationContext::pageText()
{
    GenerationContext context(nullptr, QStringLiteral("a.wpml"));
    context.write(QStringLiteral("dropped")); // no page file open
    context.setDirectWrite(false);
    QVERIFY(context.getPageBuffer().isEmpty());
    context.write(QStringLiteral("one "));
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
    QCOMPARE(getCssOpacityStyle(percent).isNull(), css.isNull());
}

void TestGenerationContext::variables()
{
    PublicationRequest request;
    WebSiteSynchronizationStatus status;
    const ProjectGeneration generation(nullptr, &request, &status);
    QString text = QStringLiteral("/$vrenk.LANG/$kx_var.LANG/$VRENK.LANG/$vrenk.FTP_LOGIN/");
    generation.substituteVariables(QStringLiteral("de"), text);
    // The default web space has no login.
    QCOMPARE(text, QStringLiteral("/de/de/$VRENK.LANG//"));
}

void TestGenerationContext::imageRegistration()
{
    PublicationRequest request;
    WebSiteSynchronizationStatus status;
    ProjectGeneration generation(nullptr, &request, &status);
    GenerationState state(&generation);
    GenerationContext context(&state, QStringLiteral("a.wpml"));

    ImageReference none;
    QVERIFY(!generation.registerImage(&context, &none, ImageGenerationOptions()));
    QVERIFY(generation.getGeneratedFiles().isEmpty());

    ImageReference image(QStringLiteral("photos/a.jpg"));
    image.setPublication(QStringLiteral("images/a.jpg"));
    image.setModification(QStringLiteral("id1"));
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
    QVERIFY(!status.checkReference(&page, &project, QString(), QString(), QStringLiteral("index.html")));
    QCOMPARE(status.elements().value(QStringLiteral("index.html")).id(), QStringLiteral("##0#m1"));
    project.multilanguage().setMultilanguage(true);
    QVERIFY(!status.checkReference(&page, &project, QStringLiteral("1a2b"), QStringLiteral("en"),
                                   QStringLiteral("index.html")));
    QCOMPARE(status.elements().value(QStringLiteral("index.html")).id(), QStringLiteral("en#1a2b#1#m1"));
    QVERIFY(!status.checkReference(nullptr, &project, QString(), QString(), QStringLiteral("y.html")));
    QVERIFY(!status.elements().contains(QStringLiteral("y.html")));
}

void TestGenerationContext::failedFile()
{
    PublicationRequest request;
    WebSiteSynchronizationStatus status;
    ProjectGeneration generation(nullptr, &request, &status);
    QSignalSpy console(&generation, &ProjectGeneration::consoleInformations);
    QVERIFY(!generation.isFileUpToDate(nullptr));
    QVERIFY(!status.checkElement(QStringLiteral("a/b.html"), QStringLiteral("1"), true));
    generation.registerGeneratedFile(QStringLiteral("a/b.html"));
    generation.registerGeneratedFile(QStringLiteral("c.html"));
    generation.notifyFileFailed(QStringLiteral("a/b.html"));
    QCOMPARE(generation.getGeneratedFiles(), QStringList{QStringLiteral("c.html")});
    QVERIFY(!status.elements().contains(QStringLiteral("a/b.html")));
    QCOMPARE(console.count(), 0);
}

void TestGenerationContext::searchWords()
{
    SearchWordCollector words;
    words.addText(QStringLiteral("en"), QStringLiteral("Contact us, contact!"), QStringLiteral("4k2x9-3"), 3);
    words.addText(QString(), QStringLiteral("item_2009 ÉTÉ"), QString(), 3);
    words.addText(QStringLiteral("fr"), QString(), QString(), 3);
    words.addText(QStringLiteral("de"), QStringLiteral("-- a b --"), QString(), 3);
    QCOMPARE(words.languages(), QStringList({QString(), QStringLiteral("de"), QStringLiteral("en")}));
    QCOMPARE(words.countedWords(QStringLiteral("en")), QStringList({QStringLiteral("contact@4k2x9-3:2")}));
    QCOMPARE(words.countedWords(QString()), QStringList({QStringLiteral("item_2009:1"), QStringLiteral("été:1")}));
    QVERIFY(words.countedWords(QStringLiteral("de")).isEmpty());
    QVERIFY(!words.wordCounts(QStringLiteral("fr"), false));
}

QTEST_GUILESS_MAIN(TestGenerationContext)
#include "tst_GenerationContext.moc"
