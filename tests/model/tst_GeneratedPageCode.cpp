/*
 * Publishes a two-language site with many kinds of component to a local folder and checks the page
 * code that comes out. initTestCase() does the costly part once: it writes the media, fills and
 * saves the home page and publishes it into m_target, where pages() and screenshots() read it.
 * pages() runs three scanners over the text, for lengths without a unit, number attributes with
 * one, and attributes run together. Each returns its findings as readable lines, so an empty list
 * is a pass. screenshots() lets a browser draw the page and checks the edges of the counter image.
 */
#include "model/GenerationFixture.h"

#include "support/ComponentRecords.h"
#include "support/CounterServices.h"
#include "support/FileBytes.h"
#include "support/FtpPublication.h"
#include "support/HeadlessBrowser.h"
#include "support/ProcessWait.h"
#include "support/SavedComponent.h"

#include "model/WebLibraries.h"
#include "shop/MarketOptions.h"
#include "shop/VrenkDataMarketPlace.h"
#include "shop/VrenkLanguageDataMarketPlace.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

// The page that the frame and the online video show.
const char kInnerPage[] = "<!DOCTYPE html><html lang=\"en\"><body style=\"background:#ffe0a0\">Inner page</body></html>";

// One component of every kind on the home page, with texts in English and French, each taken
// from the form its page file holds.
void fillHome(WebPageData *home, const QStringList &languages)
{
    // The number of components before the append is the stacking value: the text gets 0, the image
    // 1, and so on up to the shop, which follows the same rule by hand. release() gives up the
    // smart pointer's ownership, as the page's list takes the plain pointer, which is also
    // returned for setPageKey().
    const auto place = [home](const QString &className, const QString &unid, const QRect &rect,
                              const QString &members = QString()) {
        const QString geometry = savedGeometry(rect.topLeft(), rect.size(), home->components().size());
        VrenkDataGeneric *data =
            savedComponent(className, geometry + members + savedValue(QStringLiteral("unid"), unid)).release();
        home->components().append(data);
        return data;
    };
    // The kind's language record for each language, its fields given by the language.
    const auto records = [&languages](const QString &recordClass, const auto &fields) {
        // fields is called once per language, so en and fr give two items, in that order, inside
        // one lang_datas element.
        QString items;
        for (const QString &lang : languages)
            items += savedLanguageItem(recordClass, lang, fields(lang));
        return QLatin1String("<lang_datas>") + items + QLatin1String("</lang_datas>");
    };

    place(QStringLiteral("VrenkDataText"), QStringLiteral("t1"), QRect(20, 20, 300, 60),
          records(QStringLiteral("VrenkLanguageDataText"),
                  [](const QString &lang) {
                      const QString text = QStringLiteral("<vrenk_text_02>Every kind of component (") + lang;
                      return savedValue(QStringLiteral("text"), text + QLatin1Char(')'));
                  }));
    // The block is 80 x 60, the size at which initTestCase() saves photo.png, so the picture needs
    // no scaling.
    place(QStringLiteral("VrenkDataImage"), QStringLiteral("i1"), QRect(340, 20, 80, 60),
          QStringLiteral(R"(<roll_over><img><ref val="photo.png"/></img></roll_over>)"));
    place(QStringLiteral("VrenkDataColorZone"), QStringLiteral("z1"), QRect(440, 20, 100, 60),
          QStringLiteral(R"(<background><gradient><col1><col val="80c0ff"/></col1><col2><col val="204080"/></col2>)"
                         R"(<has_gradient val="true"/></gradient></background>)"));
    // A pictogram and a shadow: the label's layer is placed inside the shadow's margin. Each
    // state's images are sized to the button, the pictogram to 30 per cent of it.
    QString states;
    // Only the normal state names a picture; for the other two the second marker is filled with
    // nothing and just the sizes remain.
    for (const char *state : {"state_normal", "state_over", "state_active"}) {
        states += QStringLiteral(R"(<%1><bg><img><transformation><size width="120" height="40"/></transformation>)"
                                 R"(</img></bg><picto>%2<transformation><size width="36" height="12"/>)"
                                 R"(<keep_ratio val="true"/></transformation></picto></%1>)")
                      .arg(QLatin1String(state), qstrcmp(state, "state_normal") == 0
                                                     ? QStringLiteral(R"(<ref val="photo.png"/>)")
                                                     : QString());
    }
    place(QStringLiteral("VrenkDataButton"), QStringLiteral("b1"), QRect(560, 20, 120, 40),
          records(QStringLiteral("VrenkLanguageDataButton"),
                  [](const QString &lang) { return savedValue(QStringLiteral("label"), QStringLiteral("Go ") + lang); })
              + QStringLiteral(R"(<graphic_props><link><url val="http://example.org/"/><type val="2"/>)"
                               R"(<opening val="0"/></link><text-style><align val="center"/></text-style>)"
                               R"(<has_shadow val="true"/>)")
              + states + QLatin1String("</graphic_props>"));
    // The sample tree X, Y > Z was added once for each language: the tree holds it twice, the
    // second language's labels too.
    place(QStringLiteral("VrenkDataDynMenu"), QStringLiteral("m1"), QRect(20, 100, 300, 30),
          savedMembersFile(QStringLiteral("menu_each_language.xml")));
    // The sample form of the canvas; its post script is named after its page.
    place(QStringLiteral("VrenkDataForm"), QStringLiteral("f1"), QRect(QPoint(20, 150), QSize(390, 300)),
          savedMembersFile(QStringLiteral("form.xml")))
        ->setPageKey(home);
    // The frame shows a page of the site's files: an outside address is read back with its scheme.
    place(QStringLiteral("VrenkDataFrame"), QStringLiteral("fr1"), QRect(430, 150, 250, 150),
          QStringLiteral(R"(<frame_data><link><url val="inner.html"/><type val="4"/><opening val="0"/></link>)"
                         R"(</frame_data>)"));
    place(QStringLiteral("VrenkDataAnchor"), QStringLiteral("a1"), QRect(430, 320, 140, 35),
          savedValue(QStringLiteral("anchor_name"), QStringLiteral("here")));
    place(QStringLiteral("VrenkDataPhotoAlbum"), QStringLiteral("al1"), QRect(20, 470, 300, 200),
          QStringLiteral(R"(<xml_definition><folder val="vrenk_pa_Home_p_al1/"/></xml_definition>)"))
        ->setPageKey(home);
    // intro.swf, and below it song.wav and clip.mp4, are files that initTestCase() writes into the
    // site's files folder, so the names must stay the same in both places.
    place(QStringLiteral("VrenkDataFlash"), QStringLiteral("fl1"), QRect(430, 370, 160, 120),
          QStringLiteral(R"(<file><url val="intro.swf"/><type val="4"/></file>)"));
    place(QStringLiteral("VrenkDataSound"), QStringLiteral("s1"), QRect(340, 700, 290, 25),
          QStringLiteral(R"(<data><file><url val="song.wav"/><type val="4"/></file></data>)"));
    place(QStringLiteral("VrenkDataVideo"), QStringLiteral("v1"), QRect(20, 700, 300, 200),
          QStringLiteral(R"(<data><type val="1"/><file><url val="clip.mp4"/><type val="4"/></file></data>)"));
    place(QStringLiteral("VrenkDataVideo"), QStringLiteral("v2"), QRect(340, 750, 240, 150),
          QLatin1String("<data>")
              + savedValue(QStringLiteral("online_code"),
                           QStringLiteral("<iframe width=\"425\" height=\"344\" src=\"inner.html\" "
                                          "frameborder=\"0\"></iframe>"))
              + QLatin1String("</data>"));
    place(QStringLiteral("VrenkDataHtml"), QStringLiteral("h1"), QRect(600, 510, 120, 60),
          QLatin1String("<html_data>")
              + savedValue(QStringLiteral("code_html"), QStringLiteral("<b>Custom</b> block"))
              + QLatin1String("</html_data>"));
    // Aspect B leads to counter/B.png, which initTestCase() makes 88 x 31 like this block.
    // screenshots() looks for its pixels from 600,600 on, so moving or resizing the block means
    // changing that test.
    place(QStringLiteral("VrenkDataCounter"), QStringLiteral("c1"), QRect(600, 600, 88, 31),
          QStringLiteral(R"(<counter_data><aspect_code val="B"/></counter_data>)"));
    place(QStringLiteral("VrenkDataSearchEngine"), QStringLiteral("se1"), QRect(20, 920, 260, 20),
          records(QStringLiteral("VrenkLanguageDataSearchEngine"),
                  [](const QString &) { return savedValue(QStringLiteral("label"), QStringLiteral("Search")); })
              + QStringLiteral(R"(<button_width val="70"/><button_graphics><text-style><align val="center"/>)"
                               R"(</text-style></button_graphics>)"));
    place(QStringLiteral("VrenkDataGoogleMap"), QStringLiteral("g1"), QRect(600, 920, 100, 60));

    auto *shop = new VrenkDataMarketPlace;
    shop->unid = QStringLiteral("sh1");
    shop->geometry.pos = QPoint(20, 960);
    shop->geometry.size = QSize(420, 260);
    shop->geometry.z = home->components().size();
    home->components().append(shop);
    shop->pageKey = home->fileName();
    VrenkDataMarketPlaceItem item;
    item.price = 19.99;
    item.code_product = QStringLiteral("P0");
    shop->market_items.items.append(item);
    for (const QString &lang : languages) {
        MarketItemLanguageData texts;
        texts.title = QStringLiteral("Tea ") + lang;
        shop->languageData(lang)->items.append(texts);
    }
    shop->xml_definition.setFolder(shop->marketFolder());
    shop->refreshDefinitionScript();
}

bool publishToFolder(GenerationFixture &site, const QString &folder, QString *error)
{
    return publishRequest(site.request, localFolderSettings(folder), error);
}

// The text around a place, for a failure's message.
QString around(const QString &text, qsizetype at)
{
    // Takes up to 80 characters before the place and 200 in total: for 500 that is 420 to 619,
    // while 30 starts at 0. mid() stops at the end of the text, so a short page needs no check.
    return text.mid(qMax<qsizetype>(0, at - 80), 200);
}

// Lengths that CSS takes only with a unit (line-height, which takes a bare number, is not one).
bool isLengthProperty(const QString &name)
{
    // The expression is anchored at both ends, which keeps line-height from matching as height,
    // and is written in lower case, so the caller lowers the name first. border-left-width is
    // covered, the border shorthand is not.
    static const QRegularExpression lengths(QStringLiteral(
        "^(width|height|min-width|min-height|max-width|max-height|left|top|right|bottom|margin(-\\w+)?|"
        "padding(-\\w+)?|font-size|border(-\\w+)?-width|border-radius|text-indent|letter-spacing|word-spacing)$"));
    return lengths.match(name).hasMatch();
}

// Every CSS length written without its unit: in style attributes (also those inside script
// strings) and in style elements.
QStringList unitlessLengths(const QString &page)
{
    QStringList faults;
    const auto check = [&](const QString &declarations, qsizetype at) {
        // Splitting at semicolons and braces serves attributes and style sheets alike: a rule p
        // with width:10 between its braces falls into the selector p, which has no colon, and the
        // declaration width:10. A selector such as a:hover has a colon, but a is not a length
        // property.
        for (const QString &declaration : declarations.split(QRegularExpression(QStringLiteral("[;{}]")))) {
            const qsizetype colon = declaration.indexOf(QLatin1Char(':'));
            if (colon < 0 || !isLengthProperty(declaration.left(colon).trimmed().toLower()))
                continue;
            static const QRegularExpression bare(QStringLiteral("^-?(\\d+\\.?\\d*|\\.\\d+)$"));
            // Shorthands hold several values, so each is tested: in margin:0 5 0 5px the zeros
            // need no unit, 5px does not match the bare number, and the 5 is reported. The
            // !important is cut off first, so 10!important is caught as 10.
            for (const QString &token : declaration.mid(colon + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const QString value = token.trimmed().remove(QStringLiteral("!important"));
                if (bare.match(value).hasMatch() && value.toDouble() != 0)
                    faults << declaration.trimmed() + QStringLiteral("  in  ") + around(page, at);
            }
        }
    };
    // The optional backslashes let the expression match inside script strings, where quotes are
    // escaped, and the back reference asks for the same kind of quote at the end. The dot stops at
    // line ends here, unlike in the style element expression below, since a sheet can span several
    // lines.
    static const QRegularExpression attribute(QStringLiteral("\\bstyle\\s*=\\s*\\\\?([\"'])(.*?)\\\\?\\1"),
                                              QRegularExpression::CaseInsensitiveOption);
    for (auto it = attribute.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        check(match.captured(2), match.capturedStart());
    }
    static const QRegularExpression element(QStringLiteral("<style[^>]*>(.*?)</style>"),
                                            QRegularExpression::CaseInsensitiveOption
                                                | QRegularExpression::DotMatchesEverythingOption);
    for (auto it = element.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        check(match.captured(1), match.capturedStart());
    }
    return faults;
}

// Attributes that HTML reads as a whole number, written with anything else (a unit, say); the
// pages' HTML 4.01 also takes a percentage for a width or a height.
QStringList numbersWithUnits(const QString &page)
{
    QStringList faults;
    // Captures the tag's attributes without its name. A style attribute among them does not
    // disturb the search, since width:300px has a colon where the number expression asks for an
    // equals sign.
    static const QRegularExpression tag(QStringLiteral("<(iframe|img|canvas|video|audio|embed|object|input|textarea|"
                                                       "select|table|td|th)\\b([^<>]*)>"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression numeric(
        QStringLiteral("\\b(width|height|border|frameborder|maxlength|size|rows|cols|colspan|rowspan|hspace|vspace|"
                       "cellpadding|cellspacing)\\s*=\\s*(\"[^\"]*\"|'[^']*'|[^\\s>]+)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression whole(QStringLiteral("^\\d+%?$"));
    for (auto it = tag.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        for (auto at = numeric.globalMatch(match.captured(2)); at.hasNext();) {
            const QRegularExpressionMatch attribute = at.next();
            QString value = attribute.captured(2);
            // Takes off the pair of quotes. A quoted 300px is then reported, 300 and 50% pass, and
            // an empty value is reported because at least one digit is needed.
            if (value.startsWith(QLatin1Char('"')) || value.startsWith(QLatin1Char('\'')))
                value = value.mid(1, value.size() - 2);
            if (!whole.match(value).hasMatch())
                faults << attribute.captured(0) + QStringLiteral("  in  ") + around(page, match.capturedStart());
        }
    }
    return faults;
}

// Two attributes with nothing between them: a quoted value directly followed by the next name.
QStringList joinedAttributes(const QString &page)
{
    QStringList faults;
    static const QRegularExpression tag(QStringLiteral("<[A-Za-z][^<>]*>"));
    // Looks for a letter right after the closing quote: width="80"height="60" is found up to the
    // h, while a space between the two prevents the match. At most one finding is given per tag,
    // the first.
    static const QRegularExpression joined(QStringLiteral("\\s[A-Za-z][\\w:-]*\\s*=\\s*(\"[^\"]*\"|'[^']*')[A-Za-z]"));
    for (auto it = tag.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QRegularExpressionMatch fault = joined.match(match.captured(0));
        if (fault.hasMatch())
            faults << fault.captured(0) + QStringLiteral("  in  ") + around(page, match.capturedStart());
    }
    return faults;
}

} // namespace

// The page code that a site of every component kind is published with: valid lengths,
// attributes and languages, as a browser reads it in any mode.
class TestGeneratedPageCode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pages_data();
    void pages();
    void screenshots();

private:
    // Taken before the setup does anything and put back by cleanupTestCase(), as the current
    // folder belongs to the whole process.
    QString m_previousFolder;
    std::unique_ptr<CounterServices> m_services;
    std::unique_ptr<GenerationFixture> m_site;
    // Lies inside the site's temporary folder, so the published pages are gone once m_site is
    // reset.
    QString m_target;
};

void TestGeneratedPageCode::initTestCase()
{
    m_previousFolder = QDir::currentPath();
    // A counter service whose image the page shows; the site's library folder beside it.
    m_services = std::make_unique<CounterServices>();
    QVERIFY(m_services->linkBuildData());
    // The relative image address leads to the counter folder beside the published pages once the
    // aspect is filled in. B, the aspect of block c1, has to be in the list A;B.
    QVERIFY(m_services->writeOne(QStringLiteral("custom"), QStringLiteral("A;B"), QStringLiteral("http://127.0.0.1:1/p"),
                                 QStringLiteral("counter/($counter_aspect).png?u=($login)")));

    m_site = std::make_unique<GenerationFixture>(1);
    GenerationFixture &site = *m_site;
    // The fixture's constructor has already set a work path and started a run of its own;
    // publishRequest() is given the changed request and not that run.
    site.request.WorkPath = site.project.projectContext().distantPath();
    const QStringList languages{QStringLiteral("en"), QStringLiteral("fr")};
    // The two languages give index.html and index_fr.html, the files that pages() reads. The
    // page's own language support is switched on as well, further down.
    site.project.multilanguage().setMultilanguage(true);
    site.project.multilanguage().setLanguages(languages);
    const QString images = site.project.projectContext().imagesPath();
    QVERIFY(QDir().mkpath(images));
    QVERIFY(QDir().mkpath(site.project.projectContext().pagesPath()));
    QImage photo(80, 60, QImage::Format_RGB32);
    photo.fill(QColor(QStringLiteral("#c06030")));
    QVERIFY(photo.save(images + QStringLiteral("photo.png")));
    // The media files the movie, sound and video blocks play: a page's files are published with it.
    const QString files = site.project.projectContext().filesPath();
    QVERIFY(QDir().mkpath(files));
    // The content is just the word media: the page code is checked, not the playing, so it is
    // enough that the files exist.
    for (const char *name : {"intro.swf", "song.wav", "clip.mp4"})
        QVERIFY(writeFileBytes(files + QLatin1String(name), "media"));
    QVERIFY(writeFileBytes(files + QStringLiteral("inner.html"), kInnerPage));
    MarketOptions::load(&site.project);
    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    home->multilanguage().setSupported(true);
    fillHome(home, languages);
    QVERIFY(home->save());
    site.project.webLibraries()->update();

    m_target = site.folder.path() + QStringLiteral("/target/");
    QVERIFY(QDir().mkpath(m_target + QStringLiteral("counter")));
    QString error;
    QVERIFY2(publishToFolder(site, m_target, &error), qPrintable(error));
    // Saved straight into the target, after publishing, because the image belongs to the counter
    // service and not to the site's own files.
    QImage counter(88, 31, QImage::Format_RGB32);
    counter.fill(QColor(QStringLiteral("#208040")));
    QVERIFY(counter.save(m_target + QStringLiteral("counter/B.png")));
    // The frame address in the online video's code is relative, so the page is looked for beside
    // index.html.
    QVERIFY(writeFileBytes(m_target + QStringLiteral("inner.html"), kInnerPage));
}

void TestGeneratedPageCode::cleanupTestCase()
{
    m_site.reset();
    m_services.reset();
    QDir::setCurrent(m_previousFolder);
}

void TestGeneratedPageCode::pages_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("language");
    QTest::newRow("first language") << "index.html" << "en";
    QTest::newRow("second language") << "index_fr.html" << "fr";
}

void TestGeneratedPageCode::pages()
{
    QFETCH(QString, file);
    QFETCH(QString, language);
    const QString page = QString::fromUtf8(fileBytes(m_target + file));
    QVERIFY2(!page.isEmpty(), qPrintable(filesUnder(m_target).join(QLatin1Char(','))));
    // Every kind wrote its block.
    for (const char *unid : {"t1", "i1", "z1", "b1", "m1", "f1", "fr1", "a1", "al1", "fl1", "s1", "v1", "v2", "h1",
                             "c1", "se1", "sh1"})
        QVERIFY2(page.contains(QStringLiteral("id=\"kx-id-%1\"").arg(QLatin1String(unid))), unid);
    // The counter's image is recognised by its unquoted border attribute. numbersWithUnits() reads
    // unquoted values too and takes the 0 as a whole number.
    QVERIFY2(page.contains(QStringLiteral("<img border=0 style=")), "no counter image");

    QStringList faults = unitlessLengths(page);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    faults = numbersWithUnits(page);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    faults = joinedAttributes(page);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    const QRegularExpressionMatch html = QRegularExpression(QStringLiteral("<html\\b([^>]*)>")).match(page);
    QVERIFY(html.hasMatch());
    // Compares the whole attribute text of the tag, so a further attribute or another style of
    // quotes fails as well.
    QCOMPARE(html.captured(1), QStringLiteral(" lang=\"%1\"").arg(language));
}

void TestGeneratedPageCode::screenshots()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    LocalHttpServer server(m_target);
    QVERIFY(server.start());
    // For a person to compare across changes of the page code: the page must look the same.
    QTemporaryDir profile;
    const QString png = QDir::temp().filePath(QStringLiteral("generated_page_code.png"));
    // A picture from an earlier run has to go first; otherwise it would pass the null check below
    // even if the browser wrote nothing.
    QFile::remove(png);
    QProcess shot;
    // Host names other than the local machine are made unresolvable, so the drawing does not
    // depend on the network. The window of 760 x 1240 holds the blocks as placed: the shop, the
    // lowest one, ends at 960 + 260 = 1220.
    QvTest::startHelper(shot, HeadlessBrowser::program(),
                        {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                         QStringLiteral("--hide-scrollbars"),
                         QStringLiteral("--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1"),
                         QStringLiteral("--user-data-dir=") + profile.path(), QStringLiteral("--window-size=760,1240"),
                         QStringLiteral("--virtual-time-budget=4000"), QStringLiteral("--screenshot=") + png,
                         server.url(QStringLiteral("index.html")).toString()});
    QVERIFY(QvTest::waitForProcess(shot));
    const QImage image(png);
    QVERIFY2(!image.isNull(), qPrintable(png));
    // The counter's image fills its 88 x 31 pixels, and no more.
    const QColor green(QStringLiteral("#208040"));
    // The block starts at 600,600, so its corner pixels are 600,600 and 687,630. The points at x
    // 688 and y 631 lie just outside; green there would mean that the image was drawn too large.
    QCOMPARE(image.pixelColor(600, 600), green);
    QCOMPARE(image.pixelColor(600 + 87, 600 + 30), green);
    QVERIFY(image.pixelColor(600 + 88, 600 + 15) != green);
    QVERIFY(image.pixelColor(600 + 44, 600 + 31) != green);
}

// The moc file is included because the Q_OBJECT class is declared in this source file and not in a
// header.
QV_TEST_MAIN(TestGeneratedPageCode)
#include "tst_GeneratedPageCode.moc"
