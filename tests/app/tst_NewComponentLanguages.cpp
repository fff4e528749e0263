/*
 * Prepares and saves a two-language site, opens it in a main window, inserts a form and a shop
 * while English is shown, and compares their French texts with the English ones. The comparison is
 * made on the component data, for the shop again after undo and redo, and last on the generated
 * pages. For those, a local server delivers a probe page that loads both home pages in frames, and
 * a headless browser's DOM carries the findings back as JSON. The site must be on disk before the
 * window starts, and the window's project is saved before the preview is generated.
 */
#include "model/ProjectGeneralSettings.h"
#include "model/WebLibraries.h"
#include "model/WebPageData.h"
#include "shop/VrenkDataMarketPlace.h"
#include "shop/VrenkLanguageDataMarketPlace.h"

#include "support/HeadlessBrowser.h"
#include "support/InsertionFixture.h"
#include "support/PreviewGeneration.h"
#include "support/SavedMembers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {

const QString kHomePage = QStringLiteral("Home.wpml");

// The loader fixture as an HTML site in English and French whose home page has texts in each
// language.
bool makeEnglishFrenchSite(const QString &folder)
{
    copyFixtureSite(folder);
    WebProject project;
    // The project is a local, so the global pointer is cleared again before returning; otherwise
    // it would point at a destroyed object.
    WebProject::setCurrentProject(&project);
    bool done = project.open(folder, false);
    WebPageData *home = done ? project.getPage(kHomePage) : nullptr;
    if (home) {
        project.multilanguage().setMultilanguage(true);
        project.multilanguage().setLanguages({QStringLiteral("en"), QStringLiteral("fr")});
        // A copy: the changes take effect only through setGeneralSettings().
        ProjectGeneralSettings settings = project.generalSettings();
        settings.setHasWebRenderingFlash(false);
        settings.setHasMobileVersion(true);
        project.setGeneralSettings(settings);
        project.webLibraries()->update();
        // Site and page have separate language settings, and both are turned on here.
        home->multilanguage().setSupported(true);
        home->markModified();
        done = home->save() && project.saveProject();
    }
    WebProject::setCurrentProject(nullptr);
    // "done" holds the result of opening, or of the two saves once the page was found. A project
    // that opens but lacks the page leaves it true, hence the second condition.
    return done && home;
}

QStringList productTitles(VrenkDataMarketPlace *shop, const QString &language)
{
    QStringList titles;
    // No data for the language gives an empty list, which then differs from the English titles
    // instead of crashing.
    if (VrenkLanguageDataMarketPlace *texts = shop->languageData(language, false)) {
        for (const MarketItemLanguageData &entry : texts->items)
            titles << entry.title;
    }
    return titles;
}

// The last component of that class in the scene.
WysiwygComponent *componentOfClass(WysiwygVrenkScene *scene, const QString &className)
{
    WysiwygComponent *item = nullptr;
    for (QGraphicsItem *candidate : scene->items()) {
        // Scene items that are not components, and components without data, are passed over. No
        // match gives null.
        auto *component = dynamic_cast<WysiwygComponent *>(candidate);
        if (component && component->getComponentData() && component->getComponentData()->className() == className)
            item = component;
    }
    return item;
}

// A form's field labels in one language, as its page file holds them.
QStringList formLabels(ComponentDataBase *form, const QString &language)
{
    LanguageDataBase *texts = form->getLanguageData(language, false, QStringLiteral("VrenkLanguageDataForm"));
    // split() keeps empty parts, so "A;;B" gives three labels with an empty one in the middle.
    // Positions therefore match the saved field, and users of the list must expect empty entries.
    return texts ? savedField(*texts, QStringLiteral("labels")).split(QLatin1Char(';')) : QStringList();
}

QStringList strings(const QJsonValue &value)
{
    // A value that is not an array, or is absent, gives an empty list.
    QStringList list;
    for (const QJsonValue &entry : value.toArray())
        list << entry.toString();
    return list;
}

} // namespace

// A component created while one language of a page is shown starts every language of the page
// with the texts it got in that one: in the editor and in each language's generated page.
class TestNewComponentLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void formAndShopInEveryLanguage();

private:
    InsertionFixture fixture;
};

void TestNewComponentLanguages::initTestCase()
{
    // The same name goes to setUp() and siteFolder(), so the site belongs to the user the fixture
    // prepared. If a check fails here, Qt Test does not run the test itself.
    const QString user = QStringLiteral("languages");
    QVERIFY(fixture.setUp(user));
    QVERIFY(makeEnglishFrenchSite(siteFolder(user, 1)));
}

void TestNewComponentLanguages::cleanupTestCase()
{
    fixture.tearDown();
}

void TestNewComponentLanguages::formAndShopInEveryLanguage()
{
    // Owned by a smart pointer because a failed check or a skip returns early, and the window must
    // be destroyed then too.
    const std::unique_ptr<MainWindow> window = InsertionFixture::startWindow(QStringLiteral("en"));
    QVERIFY(window);
    WysiwygTessalineView *view = window->getView();
    QCOMPARE(WebProject::currentProject()->currentPageName(), kHomePage);
    QCOMPARE(view->getCurrentLangCode(), QStringLiteral("en"));
    WysiwygVrenkScene *scene = view->getSiteScene();

    for (const char *kind : {"VrenkDataForm", "VrenkDataMarketPlace"}) {
        QAction *insert = window->getActionRegistry().getAction(QLatin1String(kind));
        // Triggering a disabled action does nothing, so without this check the failure would
        // surface later as a missing component.
        QVERIFY(insert && insert->isEnabled());
        insert->trigger();
    }
    WysiwygComponent *formItem = componentOfClass(scene, QStringLiteral("VrenkDataForm"));
    WysiwygComponent *shopItem = InsertionFixture::componentOf<VrenkDataMarketPlace>(scene);
    QVERIFY(formItem && shopItem);
    ComponentDataBase *form = formItem->getComponentData();
    auto *shop = static_cast<VrenkDataMarketPlace *>(shopItem->getComponentData());
    const QStringList labels = formLabels(form, QStringLiteral("en"));
    const QStringList titles = productTitles(shop, QStringLiteral("en"));
    // Fixed first entries make sure the lists are not empty; two empty lists would pass the
    // comparisons with French below.
    QCOMPARE(labels.value(0), QStringLiteral("Sample field 1"));
    QCOMPARE(titles.value(0), QStringLiteral("New product 1"));
    QCOMPARE(formLabels(form, QStringLiteral("fr")), labels);
    QCOMPARE(productTitles(shop, QStringLiteral("fr")), titles);

    // Undone and done again, the component is created again the same way.
    scene->undoStack.undo();
    scene->undoStack.redo();
    // Looked up again because redo may have built a new component; the pointers from before the
    // undo must not be used. The shop was inserted last, so it is the one undone.
    shopItem = InsertionFixture::componentOf<VrenkDataMarketPlace>(scene);
    QVERIFY(shopItem);
    shop = static_cast<VrenkDataMarketPlace *>(shopItem->getComponentData());
    QCOMPARE(productTitles(shop, QStringLiteral("fr")), titles);
    QCOMPARE(productTitles(shop, QStringLiteral("en")), titles);

    window->save();
    QVERIFY(!view->isModified());
    // Checked this late so that the editor part runs even without a browser; only the generated
    // pages go untested.
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    WebProject *project = WebProject::currentProject();
    QVERIFY(generatePreview(project));
    // File names are appended directly, so the path has to end with a separator.
    const QString previewFolder = project->projectContext().previewPath();

    // A probe page beside them reads what the English and the French home page show.
    writeFileBytes(previewFolder + QStringLiteral("probe.html"), R"(<!DOCTYPE html><html><body>
<iframe id='f0' src='index.html' style='width:900px;height:700px;border:0'></iframe>
<iframe id='f1' src='index_fr.html' style='width:900px;height:700px;border:0'></iframe><pre id='out'></pre><script>
function frame(i){return document.getElementById('f'+i).contentWindow}
var shop=function(w){var m=w.kx_global_market&&w.kx_global_market.markets;if(!m)return null;
  for(var id in m){if(m[id]&&m[id].info)return m[id].info.products.map(function(p){return p.title});}return null};
var ready=function(w){return w&&w.document&&w.document.readyState=='complete'&&shop(w)};
var page=function(w){return {text:w.document.body.innerText,products:shop(w),lang:w.document.documentElement.lang}};
window.addEventListener('load',function(){(function poll(){if(!ready(frame(0))||!ready(frame(1))){setTimeout(poll,20);return;}
document.getElementById('out').textContent=JSON.stringify({en:page(frame(0)),fr:page(frame(1))});})();});
</script></body></html>)");
    // Over HTTP the probe and both frames share one origin, which its script needs to read their
    // documents. Chromium treats pages opened from files as separate origins.
    LocalHttpServer server(previewFolder);
    QVERIFY(server.start());
    const HeadlessBrowser::Run run = HeadlessBrowser::load(server.url(QStringLiteral("probe.html")), 5000, 30000);
    QVERIFY2(!run.dom.isEmpty(), qPrintable(run.error));
    QVERIFY2(run.scriptErrors().isEmpty(), qPrintable(run.scriptErrors().join(QLatin1Char('\n'))));
    // The probe writes id='out', but the browser serializes attributes with double quotes.
    // Stopping at "<" works because that character is escaped inside text.
    const QRegularExpressionMatch out = QRegularExpression(QStringLiteral("<pre id=\"out\">([^<]*)</pre>")).match(run.dom);
    QVERIFY2(out.hasMatch(), qPrintable(run.dom.left(3000)));
    // The ampersand is restored last: "&amp;lt;" stands for the text "&lt;", and restoring it
    // first would turn that into "<".
    QString json = out.captured(1);
    json.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
    const QJsonObject result = QJsonDocument::fromJson(json.toUtf8()).object();
    // Also catches a probe that never finished: it writes only when both frames have loaded and
    // have products, so until then the element is empty, still matches, and parses to an empty
    // object.
    QVERIFY2(!result.isEmpty(), "no probe result");
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("fr")}) {
        const QJsonObject shown = result.value(language).toObject();
        // Makes sure each frame really holds the page of its language, since the texts are
        // expected to be identical in both.
        QCOMPARE(shown.value(QStringLiteral("lang")).toString(), language);
        const QString text = shown.value(QStringLiteral("text")).toString();
        for (const QString &label : labels) {
            // Every text contains an empty label, so checking one would prove nothing.
            if (!label.isEmpty())
                QVERIFY2(text.contains(label), qPrintable(language + QStringLiteral(": ") + text));
        }
        // Stricter than the labels: number and order of the products must match too.
        QCOMPARE(strings(shown.value(QStringLiteral("products"))), titles);
    }
    window->close();
}

QV_TEST_MAIN(TestNewComponentLanguages)
#include "tst_NewComponentLanguages.moc"
