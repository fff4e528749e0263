#include "support/FileBytes.h"
#include "OlderRecords.h"
#include "support/ComponentFixture.h"
#include "support/SiteFixture.h"

#include "components/dynmenu/VrenkDataDynMenu.h"
#include "components/dynmenu/VrenkLanguageDataDynMenu.h"
#include "components/dynmenu/WebCompDynamicMenuData.h"
#include "components/form/VrenkDataForm.h"
#include "components/form/VrenkLanguageDataForm.h"
#include "components/form/WebCompFormData.h"
#include "components/html/VrenkDataHtml.h"
#include "components/html/WebCompSoundData.h"
#include "components/html/WebCompVideoData.h"
#include "components/sound/VrenkDataSound.h"
#include "components/video/VrenkDataVideo.h"
#include "components/video/WebCompFlashVideoData.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QString pageText(const QString &components)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<web_page><version val=\"2\"/><components>")
        + components + QStringLiteral("</components></web_page>\n");
}

QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

struct OlderSite
{
    QTemporaryDir folder;
    WebProject project;

    OlderSite()
    {
        project.projectContext().setRootPath(folder.path() + QLatin1Char('/'));
        QDir(folder.path()).mkpath(QStringLiteral("web_pages/snaps"));
    }
    QString pagePath(const QString &name) const { return folder.path() + QLatin1String("/web_pages/") + name; }

    std::unique_ptr<WebPageData> load(const QString &text, const QString &name = QStringLiteral("Old.wpml"))
    {
        if (!writeFileBytes(pagePath(name), text.toUtf8()))
            return nullptr;
        auto page = std::make_unique<WebPageData>(&project, name);
        if (!page->load(QString()))
            return nullptr;
        return page;
    }
};

// The one component of a page read from a single older element.
template<class T>
std::unique_ptr<WebPageData> loadOne(OlderSite &site, const QString &element, T **component)
{
    auto page = site.load(pageText(element));
    *component = nullptr;
    if (page && page->components().size() == 1)
        *component = dynamic_cast<T *>(page->components().first());
    return page;
}

QString savedComponents(const QString &pageFile)
{
    const QString text = readFile(pageFile);
    const qsizetype from = text.indexOf(QStringLiteral("<components>"));
    const qsizetype to = text.indexOf(QStringLiteral("</components>"));
    if (from < 0 || to < 0)
        return QString();
    QString part = text.mid(from, to - from + int(qstrlen("</components>"))) + QLatin1Char('\n');
    static const QRegularExpression unid(QStringLiteral("<unid val=\"[^\"]*\"/>"));
    // The form's mail script is named and stamped after its identifier.
    static const QRegularExpression script(QStringLiteral("<ref val=\"[^\"]*\\.php\"/>"));
    static const QRegularExpression stamps(QStringLiteral("<(synchro_modification|synchro_publication) val=\"[^\"]*\"/>"));
    part.replace(unid, QStringLiteral("<unid val=\"*\"/>"));
    part.replace(script, QStringLiteral("<ref val=\"*.php\"/>"));
    return part.replace(stamps, QStringLiteral("<\\1 val=\"*\"/>"));
}

QString xmlOf(XmlMapping &record)
{
    return record.toString(QStringLiteral("x"));
}

const QString formLanguages = QStringLiteral(
    "<data_depend_lang>"
    "<OBJECT type=\"LanguageDependantDataForm\"><lang val=\"en\"/><labels val=\"Name;;Mail\"/></OBJECT>"
    "<OBJECT type=\"LanguageDependantDataForm\"><lang val=\"fr\"/></OBJECT>"
    "</data_depend_lang>");

const QString menuTree = QStringLiteral(
    "<menu_data><childs>"
    "<OBJECT><data><link><type val=\"2\"/><url val=\"http://one.example/\"/></link></data></OBJECT>"
    "<OBJECT><childs>"
    "<OBJECT><data><link><type val=\"1\"/><url val=\"A.wpml\"/></link></data></OBJECT>"
    "<OBJECT><data><link><type val=\"1\"/><url val=\"B.wpml\"/></link></data></OBJECT>"
    "</childs></OBJECT>"
    "<OBJECT/>"
    "</childs>"
    "<root_style><text_style><family val=\"Times New Roman\"/><size val=\"30\"/></text_style></root_style>"
    "%1</menu_data>");

const QString menuLanguages = QStringLiteral(
    "<data_depend_lang>"
    "<OBJECT type=\"DynMenuLanguageDependantData\"><lang val=\"en\"/><data>"
    "<OBJECT><label val=\"One\"/><root_width val=\"40\"/></OBJECT><OBJECT><label val=\"Two\"/></OBJECT>"
    "<OBJECT><label val=\"Three\"/><hidden val=\"true\"/></OBJECT></data>"
    "<sub_ext_width val=\"120\"/><index_visible_topmenu val=\"2\"/></OBJECT>"
    "<OBJECT type=\"DynMenuLanguageDependantData\"><lang val=\"fr\"/><data>"
    "<OBJECT><label val=\"Un\"/></OBJECT><OBJECT><label val=\"Deux\"/><sub_width val=\"77\"/></OBJECT>"
    "<OBJECT><label val=\"Trois\"/></OBJECT></data>"
    "<sub_ext_width val=\"90\"/><index_visible_topmenu val=\"1\"/></OBJECT>"
    "</data_depend_lang>");

} // namespace

class TestOlderFormsMenusPlayers : public QObject
{
    Q_OBJECT

private slots:
    void onlyVersion25Converts_data();
    void onlyVersion25Converts();
    void form();
    void formColours_data();
    void formColours();
    void formButtonsAsNewForm_data();
    void formButtonsAsNewForm();
    void menu();
    void menuOrientation_data();
    void menuOrientation();
    void menuHeightsMeasuredWhenMissing();
    void playerDefaults_data();
    void playerDefaults();
    void playerKeepsThemeColourAndFile();
    void pluginPlayerHtml_data();
    void pluginPlayerHtml();
    void pluginPlayerBlock_data();
    void pluginPlayerBlock();
    void savedPages_data();
    void savedPages();
};

void TestOlderFormsMenusPlayers::onlyVersion25Converts_data()
{
    QTest::addColumn<QString>("olderClass");
    QTest::addColumn<QString>("currentClass");
    QTest::addColumn<double>("version");
    QTest::addColumn<bool>("converts");
    const struct
    {
        const char *older;
        const char *current;
        bool anyVersion;
    } kinds[] = {{"WebCompFormData", "VrenkDataForm", false},        {"WebCompDynamicMenuData", "VrenkDataDynMenu", false},
                 {"WebCompFlashSoundData", "VrenkDataSound", false}, {"WebCompFlashVideoData", "VrenkDataVideo", false},
                 {"WebCompVideoData", "VrenkDataHtml", true},        {"WebCompSoundData", "VrenkDataHtml", true}};
    for (const auto &kind : kinds) {
        for (double version : {2.0, 2.4, 3.0}) {
            QTest::addRow("%s %g", kind.older, version) << QString::fromLatin1(kind.older)
                                                        << QString::fromLatin1(kind.current) << version << kind.anyVersion;
        }
    }
}

void TestOlderFormsMenusPlayers::onlyVersion25Converts()
{
    QFETCH(QString, olderClass);
    QFETCH(QString, currentClass);
    QFETCH(double, version);
    QFETCH(bool, converts);
    std::unique_ptr<XmlMapping> record(XmlMapping::createInstance(olderClass));
    auto *old = dynamic_cast<WebCompData *>(record.get());
    QVERIFY(old);
    QCOMPARE(old->className(), olderClass);
    std::unique_ptr<XmlMapping> other(old->convertToCurrent(version));
    QCOMPARE(bool(other), converts);
    std::unique_ptr<XmlMapping> current(old->convertToCurrent(2.5));
    QVERIFY(current);
    QCOMPARE(current->className(), currentClass);
    if (other)
        QCOMPARE(xmlOf(*other).remove(QRegularExpression(QStringLiteral("<unid[^>]*>"))),
                 xmlOf(*current).remove(QRegularExpression(QStringLiteral("<unid[^>]*>"))));
}

void TestOlderFormsMenusPlayers::form()
{
    const QString members =
        QStringLiteral("<bg_properties><border_size val=\"3\"/></bg_properties>") + formLanguages
        + QStringLiteral("<nb_form_fields val=\"2\"/><form_items><OBJECT><type val=\"3\"/><height val=\"60\"/>"
                         "<is_mandatory val=\"true\"/></OBJECT><OBJECT><max_char val=\"20\"/></OBJECT></form_items>"
                         "<file_form_post><ref val=\"older_post.php\"/></file_form_post>"
                         "<field_text_style><family val=\"Verdana\"/><color><col val=\"@2-9:80\"/></color>"
                         "<size val=\"14\"/></field_text_style>"
                         "<field_edit_text_style><color val=\"123456\"/><italic val=\"true\"/></field_edit_text_style>"
                         "<form_email_title val=\"Hello\"/><form_email val=\"me@example.org\"/>"
                         "<form_button_props><but_shape_type val=\"1\"/><corner val=\"30\"/>"
                         "<state_over><font_color><col val=\"@1\"/></font_color></state_over>"
                         "<enabled_active val=\"true\"/></form_button_props><has_reset_field val=\"false\"/>");
    WebCompFormData old;
    QVERIFY(old.fromString(older(QStringLiteral("WebCompFormData"), QRect(10, 20, 200, 100), members),
                           QStringLiteral("OBJECT")));
    std::unique_ptr<VrenkDataForm> form(dynamic_cast<VrenkDataForm *>(old.convertToCurrent(2.5)));
    QVERIFY(form);
    QCOMPARE(form->geometry.pos, QPoint(10, 20));
    QCOMPARE(form->geometry.size, QSize(200, 100));
    QCOMPARE(form->geometry.size_kp_ratio, QSize(194, 94));
    QVERIFY(!form->geometry.kp_ratio);
    QCOMPARE(form->background.border_size, 3);
    QCOMPARE(form->nb_form_fields, 2);
    QCOMPARE(xmlOf(form->form_items), xmlOf(old.form_items));
    QCOMPARE(form->form_items.at(0).type, 3);
    QCOMPARE(form->form_email_title, QStringLiteral("Hello"));
    QCOMPARE(form->form_email, QStringLiteral("me@example.org"));
    QVERIFY(!form->has_reset_field);
    // Styles and button look arrive whole, theme entries included; the buttons' labels are
    // aligned as a new form's.
    QCOMPARE(xmlOf(form->field_text_style), xmlOf(old.field_text_style));
    QVERIFY(xmlOf(form->field_text_style).contains(QStringLiteral("@2-9:80")));
    QCOMPARE(xmlOf(form->field_edit_text_style), xmlOf(old.field_edit_text_style));
    ButtonProperties look = old.form_button_props;
    look.text_style.setAlignment(VrenkDataForm().form_button_props.text_style.alignment());
    QCOMPARE(xmlOf(form->form_button_props), xmlOf(look));
    QCOMPARE(form->form_button_props.corner, 30);
    // The older post script is dropped: the form names a script of its own.
    QCOMPARE(form->php_file_form_post.getDefinitionFileName(), form->getPostScriptFileName());
    QVERIFY(!xmlOf(*form).contains(QStringLiteral("older_post")));

    QCOMPARE(form->lang_datas.count(), 2);
    auto *english = dynamic_cast<VrenkLanguageDataForm *>(form->lang_datas.items().at(0));
    auto *french = dynamic_cast<VrenkLanguageDataForm *>(form->lang_datas.items().at(1));
    QVERIFY(english && french);
    QCOMPARE(english->lang, QStringLiteral("en"));
    QCOMPARE(english->getLabels(), QStringList({QStringLiteral("Name"), QStringLiteral("Mail")}));
    QCOMPARE(english->getDefaultVals(), QStringList(QString()));
    QCOMPARE(french->lang, QStringLiteral("fr"));
    QCOMPARE(french->getLabels(), QStringList(QString()));
    QCOMPARE(french->getDefaultVals(), QStringList(QString()));
    QCOMPARE(french->getVals(), QStringList(QString()));

    WebCompFormData plain;
    plain.rect = QRect(0, 0, 200, 100);
    std::unique_ptr<VrenkDataForm> noBorder(dynamic_cast<VrenkDataForm *>(plain.convertToCurrent(2.5)));
    QCOMPARE(noBorder->geometry.size_kp_ratio, QSize(200, 100));
    QCOMPARE(noBorder->lang_datas.count(), 0);
}

void TestOlderFormsMenusPlayers::formColours_data()
{
    QTest::addColumn<QString>("members");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<int>("opacity");
    QTest::newRow("missing") << "" << QColor(100, 100, 100, 150) << 100;
    QTest::newRow("plain") << "<field_bg_color val=\"ff0000\" alpha=\"40\"/>" << QColor(255, 0, 0, 40) << 100;
    QTest::newRow("invalid") << "<field_bg_color val=\"zz\"/>" << QColor(0, 0, 0, 0) << 0;
}

void TestOlderFormsMenusPlayers::formColours()
{
    QFETCH(QString, members);
    QFETCH(QColor, background);
    QFETCH(int, opacity);
    WebCompFormData old;
    QVERIFY(old.fromString(older(QStringLiteral("WebCompFormData"), QRect(), members), QStringLiteral("OBJECT")));
    std::unique_ptr<VrenkDataForm> form(dynamic_cast<VrenkDataForm *>(old.convertToCurrent(2.5)));
    QVERIFY(form);
    QCOMPARE(form->field_bg_color.paletteIndex(), -1);
    QCOMPARE(form->field_bg_color.plainColor(), background);
    QCOMPARE(form->field_bg_color.opacity(), opacity);
    QCOMPARE(form->field_border_color.plainColor(), QColor(100, 100, 100));
}

void TestOlderFormsMenusPlayers::formButtonsAsNewForm_data()
{
    QTest::addColumn<QString>("look");
    QTest::newRow("no button look") << QString();
    QTest::newRow("labels stored left") << QStringLiteral("<form_button_props><text-style><family val=\"Arial\"/>"
                                                          "<size val=\"12\"/><align val=\"left\"/></text-style>"
                                                          "</form_button_props>");
    QTest::newRow("label style without alignment")
        << QStringLiteral("<form_button_props><text-style><size val=\"12\"/></text-style></form_button_props>");
}

// The buttons of a converted form are generated as those of a form inserted now, their labels
// centred in the browser.
void TestOlderFormsMenusPlayers::formButtonsAsNewForm()
{
    QFETCH(QString, look);
    ComponentView<VrenkDataForm> view;
    view.setUp();
    WysiwygComponent *inserted = view.insert(QStringLiteral("Add form"));
    QVERIFY(inserted);
    const QString fresh = view.data(inserted)->toString(QStringLiteral("dump"), true);
    view.tearDown();

    WebCompFormData old;
    QVERIFY(old.fromString(older(QStringLiteral("WebCompFormData"), QRect(10, 20, 390, 300), look),
                           QStringLiteral("OBJECT")));
    std::unique_ptr<VrenkDataForm> converted(dynamic_cast<VrenkDataForm *>(old.convertToCurrent(2.5)));
    QVERIFY(converted);

    // Each form's HTML, and the style of its buttons' label layers.
    const auto generate = [](const QString &dump, const QString &unid, QStringList *labels) {
        ComponentOutput<VrenkDataForm> out(QStringLiteral("Contact"), unid, QPoint(10, 20));
        out.data.fromString(dump, QStringLiteral("dump"));
        out.data.unid = unid;
        out.data.writeHtmlVersion(&out.context, 0);
        const QString html = out.html();
        for (const QString &button : {QStringLiteral("button1-"), QStringLiteral("button2-")}) {
            const QRegularExpressionMatch layer =
                QRegularExpression(QStringLiteral("<span id=\"%1%2-div0\" style=\"([^\"]*)\"").arg(button, unid))
                    .match(html);
            labels->append(layer.captured(1));
        }
        return html;
    };
    QStringList newLabels;
    QStringList convertedLabels;
    const QString newHtml = generate(fresh, QStringLiteral("new"), &newLabels);
    const QString convertedHtml =
        generate(converted->toString(QStringLiteral("dump"), true), QStringLiteral("old"), &convertedLabels);
    QVERIFY2(!newLabels.contains(QString()), qPrintable(newHtml));
    QVERIFY2(!convertedLabels.contains(QString()), qPrintable(convertedHtml));
    QVERIFY2(newLabels.first().contains(QStringLiteral("text-align:center;")), qPrintable(newLabels.first()));
    QCOMPARE(convertedLabels, newLabels);

    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    // The forms side by side, without the site's scripts: only the label layers are measured.
    static const QRegularExpression scripts(QStringLiteral("<script[^>]*>.*?</script>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    QTemporaryDir served;
    const QString body = QStringLiteral("<div style=\"position:absolute;left:0px;top:0px\">%1</div>"
                                        "<div style=\"position:absolute;left:450px;top:0px\">%2</div>")
                             .arg(QString(newHtml).remove(scripts), QString(convertedHtml).remove(scripts));
    QVERIFY(writeFileBytes(served.path() + QStringLiteral("/forms.html"),
                           (QStringLiteral("<!DOCTYPE html><html><body style=\"margin:0\">") + body
                            + QStringLiteral("</body></html>"))
                               .toUtf8()));
    writeProbe(served.path() + QLatin1Char('/'), {QStringLiteral("forms.html")}, QStringLiteral(R"(
var d=frame(0).document;
var measure=function(id){
  var layer=d.getElementById(id), box=layer.getBoundingClientRect();
  var range=d.createRange(); range.selectNodeContents(layer); var text=range.getBoundingClientRect();
  return {dx:Math.round(text.left+text.width/2-(box.left+box.width/2)),
          dy:Math.round(text.top+text.height/2-(box.top+box.height/2)),w:Math.round(text.width)};
};
when(function(){return d.readyState=='complete'},function(){
  var r={};
  ['new','old'].forEach(function(u){r[u+'1']=measure('button1-'+u+'-div0');r[u+'2']=measure('button2-'+u+'-div0');});
  done(r);
});
)"));
    const QJsonObject shown = runProbe(served.path() + QLatin1Char('/'));
    QVERIFY(!shown.isEmpty());
    for (const char *button : {"1", "2"}) {
        const QJsonObject fresh = shown.value(QLatin1String("new") + QLatin1String(button)).toObject();
        const QJsonObject again = shown.value(QLatin1String("old") + QLatin1String(button)).toObject();
        QVERIFY(fresh.value(QStringLiteral("w")).toInt() > 0);
        QVERIFY2(qAbs(fresh.value(QStringLiteral("dx")).toInt()) <= 1, qPrintable(QJsonDocument(fresh).toJson()));
        QCOMPARE(again, fresh);
    }
}

void TestOlderFormsMenusPlayers::menu()
{
    const QString members = QStringLiteral("<bg_properties><border_size val=\"2\"/><border_color><col val=\"00ff00\"/>"
                                           "</border_color><gradient><col1><col val=\"ff0000\"/></col1></gradient>"
                                           "</bg_properties>")
                            + menuLanguages
                            + menuTree.arg(QStringLiteral("<height_rootmenu val=\"18\"/><height_submenu val=\"15\"/>"));
    WebCompDynamicMenuData old;
    QVERIFY(old.fromString(older(QStringLiteral("WebCompDynamicMenuData"), QRect(10, 20, 200, 30), members),
                           QStringLiteral("OBJECT")));
    std::unique_ptr<VrenkDataDynMenu> menu(dynamic_cast<VrenkDataDynMenu *>(old.convertToCurrent(2.5)));
    QVERIFY(menu);
    QCOMPARE(menu->geometry.pos, QPoint(10, 20));
    QCOMPARE(menu->geometry.size, QSize(200, 30));
    QCOMPARE(menu->geometry.size_kp_ratio, QSize(196, 26));
    QVERIFY(!menu->geometry.kp_ratio);
    // The plain background colour is cleared, the border colour kept.
    QCOMPARE(menu->background.gradient.col1.plainColor().alpha(), 0);
    QVERIFY(!menu->background.gradient.col1.isDynamic());
    QCOMPARE(menu->background.border_color.plainColor(), QColor(0, 255, 0));

    const MenuItemList &items = menu->menu_data.childs();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items.at(0).data().link().url(), QStringLiteral("http://one.example/"));
    QCOMPARE(items.at(1).childs().size(), 2);
    QCOMPARE(items.at(1).childs().at(1).data().link().url(), QStringLiteral("B.wpml"));
    QVERIFY(!items.at(2).hasChilds());
    QCOMPARE(xmlOf(menu->menu_data), xmlOf(old.menu_data));
    QCOMPARE(menu->menu_graphics.root_style.text_style.family(), QStringLiteral("Times New Roman"));
    QCOMPARE(menu->menu_graphics.height_rootmenu, 18);
    QCOMPARE(menu->menu_graphics.height_submenu, 15);
    // The look keys the element lacked are those of a new menu.
    MenuGraphics defaults;
    QCOMPARE(xmlOf(menu->menu_graphics.submenu_style), xmlOf(defaults.submenu_style));
    QCOMPARE(xmlOf(menu->menu_graphics.gradient_bg_main_menu), xmlOf(defaults.gradient_bg_main_menu));
    QCOMPARE(menu->menu_graphics.menu_orientation, 0);

    QCOMPARE(menu->lang_datas.count(), 2);
    const auto *english = dynamic_cast<VrenkLanguageDataDynMenu *>(menu->lang_datas.items().at(0));
    const auto *french = dynamic_cast<VrenkLanguageDataDynMenu *>(menu->lang_datas.items().at(1));
    QVERIFY(english && french);
    QCOMPARE(english->lang, QStringLiteral("en"));
    QCOMPARE(french->lang, QStringLiteral("fr"));
    QStringList labels;
    for (const auto *record : {english, french})
        for (const MenuItemLabelData &label : record->labels())
            labels << label.label();
    QCOMPARE(labels.join(QLatin1Char(',')), QStringLiteral("One,Two,Three,Un,Deux,Trois"));
    QCOMPARE(english->labels().at(0).rootWidth(), 40);
    QVERIFY(english->labels().at(2).isHidden());
    QCOMPARE(french->labels().at(1).subWidth(), 77);
    QCOMPARE(english->subExtWidth(), 120);
    QCOMPARE(english->indexVisibleTopmenu(), 2);
    QCOMPARE(french->subExtWidth(), 90);
    QCOMPARE(french->indexVisibleTopmenu(), 1);
}

void TestOlderFormsMenusPlayers::menuOrientation_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("orientation");
    QTest::newRow("true") << "<orientation val=\"true\"/>" << 1;
    QTest::newRow("1") << "<orientation val=\"1\"/>" << 1;
    QTest::newRow("false") << "<orientation val=\"false\"/>" << 0;
    QTest::newRow("newer key wins") << "<orientation val=\"true\"/><menu_orientation val=\"0\"/>" << 0;
}

void TestOlderFormsMenusPlayers::menuOrientation()
{
    QFETCH(QString, keys);
    QFETCH(int, orientation);
    WebCompDynamicMenuData old;
    QVERIFY(old.fromString(older(QStringLiteral("WebCompDynamicMenuData"), QRect(), menuTree.arg(keys)),
                           QStringLiteral("OBJECT")));
    std::unique_ptr<VrenkDataDynMenu> menu(dynamic_cast<VrenkDataDynMenu *>(old.convertToCurrent(2.5)));
    QVERIFY(menu);
    QCOMPARE(menu->menu_graphics.menu_orientation, orientation);
}

void TestOlderFormsMenusPlayers::menuHeightsMeasuredWhenMissing()
{
    WebCompDynamicMenuData old;
    QVERIFY(old.fromString(older(QStringLiteral("WebCompDynamicMenuData"), QRect(0, 0, 300, 40), menuTree.arg(QString())),
                           QStringLiteral("OBJECT")));
    std::unique_ptr<VrenkDataDynMenu> menu(dynamic_cast<VrenkDataDynMenu *>(old.convertToCurrent(2.5)));
    QVERIFY(menu);
    MenuGraphics measured = menu->menu_graphics;
    measured.measureHeights();
    QVERIFY(measured.height_rootmenu > measured.height_submenu); // 30 points against the default 10
    QCOMPARE(menu->menu_graphics.height_rootmenu, measured.height_rootmenu);
    QCOMPARE(menu->menu_graphics.height_submenu, measured.height_submenu);
}

void TestOlderFormsMenusPlayers::playerDefaults_data()
{
    QTest::addColumn<QString>("olderClass");
    QTest::addColumn<QString>("data");
    QTest::newRow("sound, empty data") << "WebCompFlashSoundData" << "<data/>";
    QTest::newRow("video, empty data") << "WebCompFlashVideoData" << "<data/>";
    QTest::newRow("sound, volume 40, no shadow")
        << "WebCompFlashSoundData"
        << "<data><default_volume val=\"40\"/><navbar_graphic><has_shadow val=\"false\"/>"
           "<has_3d_effect val=\"false\"/></navbar_graphic></data>";
    QTest::newRow("video, volume 40") << "WebCompFlashVideoData"
                                      << "<data><navbar_graphic/><default_volume val=\"40\"/></data>";
}

void TestOlderFormsMenusPlayers::playerDefaults()
{
    QFETCH(QString, olderClass);
    QFETCH(QString, data);
    std::unique_ptr<XmlMapping> record(XmlMapping::createInstance(olderClass));
    auto *old = dynamic_cast<WebCompData *>(record.get());
    QVERIFY(old);
    QVERIFY(old->fromString(older(olderClass, QRect(5, 5, 200, 30),
                                  QStringLiteral("<bg_properties><border_size val=\"3\"/></bg_properties>") + data),
                            QStringLiteral("OBJECT")));
    std::unique_ptr<XmlMapping> current(old->convertToCurrent(2.5));
    auto *generic = dynamic_cast<VrenkDataGeneric *>(current.get());
    QVERIFY(generic);
    QCOMPARE(generic->geometry.pos, QPoint(5, 5));
    QCOMPARE(generic->geometry.size, QSize(200, 30));
    QCOMPARE(generic->geometry.size_kp_ratio, QSize(200, 30));
    QVERIFY(!generic->geometry.kp_ratio);

    const MediaPlayerOptions *bar = nullptr;
    int volume = 0;
    bool autoplay = true;
    bool loop = true;
    QString background;
    if (auto *sound = dynamic_cast<VrenkDataSound *>(current.get())) {
        bar = &sound->data.navbar_graphic;
        volume = sound->data.default_volume;
        autoplay = sound->data.option_autoplay;
        loop = sound->data.option_loop;
        background = xmlOf(sound->background);
        VrenkDataSound fresh;
        QCOMPARE(background, xmlOf(fresh.background));
        QCOMPARE(xmlOf(sound->data.file), xmlOf(fresh.data.file));
    } else if (auto *video = dynamic_cast<VrenkDataVideo *>(current.get())) {
        bar = &video->data.navbar_graphic;
        volume = video->data.default_volume;
        autoplay = video->data.option_autoplay;
        loop = video->data.option_loop;
        VrenkDataVideo fresh;
        QCOMPARE(xmlOf(video->background), xmlOf(fresh.background));
        QCOMPARE(video->data.type, 1);
        QVERIFY(video->data.online_code.isEmpty());
    }
    QVERIFY(bar);
    const auto plain = [](const VrenkColor &colour) {
        return colour.isDynamic() ? QStringLiteral("theme") : colour.plainColor().name(QColor::HexArgb);
    };
    QCOMPARE(plain(bar->color_progressbar), QStringLiteral("#ffbe320c"));
    QCOMPARE(plain(bar->color_progress_cursor), QStringLiteral("#ff00ff00"));
    QCOMPARE(plain(bar->nav_bg_col_1), QStringLiteral("#ffbe320c"));
    QCOMPARE(plain(bar->nav_border_col), QStringLiteral("#ffbe320c"));
    QCOMPARE(plain(bar->nav_bg_col_2), QStringLiteral("#ffffffff"));
    QCOMPARE(plain(bar->main_col_icon), QStringLiteral("#ffffffff"));
    QCOMPARE(plain(bar->main_col_icon_over), QStringLiteral("#ffffffff"));
    QCOMPARE(bar->nav_col_separator.plainColor().rgb(), QColor(0x33, 0x33, 0x33).rgb());
    QVERIFY(bar->is_visible);
    QVERIFY(bar->show_navbar_automatically);
    QVERIFY(bar->nav_display_button_gradient && bar->nav_display_vol_control);
    QVERIFY(!autoplay && !loop);
    QCOMPARE(volume, 100);
}

void TestOlderFormsMenusPlayers::playerKeepsThemeColourAndFile()
{
    const QString data = QStringLiteral(
        "<data><file><type val=\"4\"/><url val=\"clip.mp4\"/><opening val=\"1\"/><anchor val=\"a\"/>"
        "<target_language val=\"fr\"/><frm_target val=\"f\"/></file>"
        "<option_autoplay val=\"true\"/><option_loop val=\"true\"/><navbar_graphic><button_props>"
        "<state_normal><bg><color><col val=\"@3-9:70\"/></color></bg><font_color><col val=\"@1\"/></font_color>"
        "</state_normal><state_over><font_color><col val=\"112233\"/></font_color></state_over></button_props>"
        "<color_progressbar val=\"445566\"/><is_visible val=\"false\"/>"
        "<show_navbar_automatically val=\"false\"/></navbar_graphic></data>");
    WebCompFlashVideoData old;
    QVERIFY(old.fromString(older(QStringLiteral("WebCompFlashVideoData"), QRect(0, 0, 320, 240), data),
                           QStringLiteral("OBJECT")));
    std::unique_ptr<VrenkDataVideo> video(dynamic_cast<VrenkDataVideo *>(old.convertToCurrent(2.5)));
    QVERIFY(video);
    QCOMPARE(xmlOf(video->data.file), xmlOf(old.data.file));
    QCOMPARE(video->data.file.url(), QStringLiteral("clip.mp4"));
    QVERIFY(video->data.option_autoplay && video->data.option_loop);
    const MediaPlayerOptions &bar = video->data.navbar_graphic;
    QCOMPARE(bar.nav_bg_col_1.toString(), QStringLiteral("@3-9:70"));
    QCOMPARE(bar.nav_border_col.toString(), QStringLiteral("@3-9:70"));
    QCOMPARE(bar.main_col_icon.toString(), QStringLiteral("@1"));
    QCOMPARE(bar.main_col_icon_over.plainColor(), QColor(0x11, 0x22, 0x33));
    QCOMPARE(bar.color_progressbar.plainColor(), QColor(0x44, 0x55, 0x66));
    QVERIFY(!bar.is_visible && !bar.show_navbar_automatically);
}

void TestOlderFormsMenusPlayers::pluginPlayerHtml_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("expected");

    const QString videoBlock = QStringLiteral(
        "<object data='%1' width='100%' height='100%'><param name=filename value=\"%1\">"
        "<param name=autoplay value=\"false\"><param name=autostart value=\"0\"><param name=loop value=\"false\">"
        "<embed src=\"%1\" width='100%' height='100%' loop=false autoplay='false' autostart='0' "
        "SHOWCONTROLS='true' controller='true' ></embed></object>");
    QTest::newRow("video without link") << "video" << "" << "";
    QTest::newRow("sound without link") << "sound" << "<auto_start val=\"true\"/>" << "";
    QTest::newRow("video, defaults") << "video" << "<link><type val=\"2\"/><url val=\"http://x.org/m.avi\"/></link>"
                                     << videoBlock.arg(QStringLiteral("http://x.org/m.avi"));
    QTest::newRow("video, all on, no console")
        << "video"
        << "<auto_repeat val=\"true\"/><auto_start val=\"true\"/><display_console val=\"false\"/>"
           "<link><type val=\"4\"/><url val=\"m.avi\"/></link>"
        << "<object data='tessaline_files/m.avi' width='100%' height='100%'>"
           "<param name=filename value=\"tessaline_files/m.avi\"><param name=autoplay value=\"true\">"
           "<param name=autostart value=\"1\"><param name=loop value=\"true\">"
           "<embed src=\"tessaline_files/m.avi\" width='100%' height='100%' loop=true autoplay='true' autostart='1' "
           "SHOWCONTROLS='false' controller='false' ></embed></object>";
    QTest::newRow("video, padded address") << "video" << "<link><type val=\"2\"/><url val=\"  http://x.org/m.avi \"/></link>"
                                           << videoBlock.arg(QStringLiteral("http://x.org/m.avi"));
    QTest::newRow("video, e-mail link") << "video" << "<link><type val=\"5\"/><url val=\"a@b.org\"/></link>"
                                        << videoBlock.arg(QString());
    QTest::newRow("video, page link") << "video" << "<link><type val=\"1\"/><url val=\"Home.wpml\"/></link>"
                                      << videoBlock.arg(QString());
    // Quotes of an address never end the attribute they stand in.
    QTest::newRow("video, quotes in the address")
        << "video" << "<link><type val=\"2\"/><url val=\"http://x.org/a'b&quot;c&amp;d&lt;e&gt;.avi\"/></link>"
        << videoBlock.arg(QStringLiteral("http://x.org/a&#39;b&quot;c&amp;d&lt;e&gt;.avi"));
    QTest::newRow("sound, wave project file")
        << "sound" << "<link><type val=\"4\"/><url val=\"Intro.Wav\"/></link>"
        << "<embed src='tessaline_files/Intro.Wav' width=100% height=100% loop=false autoplay=\"false\" "
           "autostart='false' ></embed>";
    QTest::newRow("sound, hidden mp3")
        << "sound"
        << "<auto_repeat val=\"true\"/><auto_start val=\"true\"/><sound_comp_visible val=\"false\"/>"
           "<link><type val=\"2\"/><url val=\"http://x.org/s.mp3\"/></link>"
        << "<object data='http://x.org/s.mp3'  style='width:0px;height:0px' >"
           "<param name=filename value=\"http://x.org/s.mp3\">"
           "<param name=\"hidden\" value=\"true\"><param name=\"visible\" value=\"false\">"
           "<param name=autoplay value=\"true\"><param name=autostart value=\"true\"><param name=loop value=\"true\">"
           "<embed src='http://x.org/s.mp3' width=100% height=100% loop=true autoplay=\"true\" autostart='true' "
           "hidden='true' ></embed></object>";
    QTest::newRow("sound, visible mp3, quote in the address")
        << "sound" << "<link><type val=\"2\"/><url val=\" http://x.org/it's.mp3 \"/></link>"
        << "<object data='http://x.org/it&#39;s.mp3' width='100%' height='100%' >"
           "<param name=filename value=\"http://x.org/it&#39;s.mp3\">"
           "<param name=autoplay value=\"false\"><param name=autostart value=\"false\"><param name=loop value=\"false\">"
           "<embed src='http://x.org/it&#39;s.mp3' width=100% height=100% loop=false autoplay=\"false\" "
           "autostart='false' ></embed></object>";
}

void TestOlderFormsMenusPlayers::pluginPlayerHtml()
{
    QFETCH(QString, kind);
    QFETCH(QString, options);
    QFETCH(QString, expected);
    const QString element = QStringLiteral("<html_data>") + options + QStringLiteral("</html_data>");
    if (kind == QLatin1String("video")) {
        HtmlVideoOptions video;
        QVERIFY(video.fromString(element, QStringLiteral("html_data")));
        QCOMPARE(video.toHtml(), expected);
    } else {
        HtmlSoundOptions sound;
        QVERIFY(sound.fromString(element, QStringLiteral("html_data")));
        QCOMPARE(sound.toHtml(), expected);
    }
}

void TestOlderFormsMenusPlayers::pluginPlayerBlock_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("attached");
    QTest::newRow("sound without link")
        << older(QStringLiteral("WebCompSoundData"), QRect(1, 2, 30, 40), QStringLiteral("<html_data/>")) << ""
        << QStringList();
    QTest::newRow("wave project file")
        << older(QStringLiteral("WebCompSoundData"), QRect(1, 2, 30, 40),
                 QStringLiteral("<html_data><link><type val=\"4\"/><url val=\" Intro.Wav\"/></link></html_data>"))
        << "<embed src='KX_INTERN_URL[Intro.Wav]' width=100% height=100% loop=false autoplay=\"false\" "
           "autostart='false' ></embed>"
        << QStringList(QStringLiteral("Intro.Wav"));
    QTest::newRow("video address")
        << older(QStringLiteral("WebCompVideoData"), QRect(1, 2, 30, 40),
                 QStringLiteral("<html_data><link><type val=\"2\"/><url val=\"http://x.org/m.avi\"/></link></html_data>"))
        << "<object data='http://x.org/m.avi' width='100%' height='100%'><param name=filename value=\"http://x.org/"
           "m.avi\"><param name=autoplay value=\"false\"><param name=autostart value=\"0\"><param name=loop "
           "value=\"false\"><embed src=\"http://x.org/m.avi\" width='100%' height='100%' loop=false autoplay='false' "
           "autostart='0' SHOWCONTROLS='true' controller='true' ></embed></object>"
        << QStringList();
}

void TestOlderFormsMenusPlayers::pluginPlayerBlock()
{
    QFETCH(QString, element);
    QFETCH(QString, code);
    QFETCH(QStringList, attached);
    OlderSite site;
    VrenkDataHtml *block = nullptr;
    const auto page = loadOne(site, element, &block);
    QVERIFY(page);
    QVERIFY(block);
    QCOMPARE(block->geometry.pos, QPoint(1, 2));
    QCOMPARE(block->geometry.size, QSize(30, 40));
    QVERIFY(block->html_data.isActive());
    QCOMPARE(block->html_data.code(), code);
    QStringList files;
    for (const HyperLink &link : block->html_data.attachedFiles()) {
        QVERIFY(link.isFileLink());
        files << link.url();
    }
    QCOMPARE(files, attached);
}

void TestOlderFormsMenusPlayers::savedPages_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("golden");
    QTest::newRow("form") << older(QStringLiteral("WebCompFormData"), QRect(10, 20, 200, 100),
                                   QStringLiteral("<bg_properties><border_size val=\"3\"/></bg_properties>")
                                       + formLanguages
                                       + QStringLiteral("<nb_form_fields val=\"2\"/><form_items><OBJECT>"
                                                        "<type val=\"3\"/></OBJECT><OBJECT/></form_items>"
                                                        "<field_bg_color val=\"zz\"/>"
                                                        "<form_email val=\"me@example.org\"/>"))
                          << "form.xml";
    QTest::newRow("menu") << older(QStringLiteral("WebCompDynamicMenuData"), QRect(10, 20, 200, 30),
                                   QStringLiteral("<bg_properties><border_size val=\"2\"/></bg_properties>")
                                       + menuLanguages
                                       + menuTree.arg(QStringLiteral("<orientation val=\"true\"/>"
                                                                     "<height_rootmenu val=\"18\"/>"
                                                                     "<height_submenu val=\"15\"/>")))
                          << "menu.xml";
    QTest::newRow("player sound") << older(QStringLiteral("WebCompFlashSoundData"), QRect(5, 5, 200, 30),
                                           QStringLiteral("<data><file><type val=\"4\"/><url val=\"a.mp3\"/></file>"
                                                          "<default_volume val=\"40\"/></data>"))
                                  << "flash_sound.xml";
    QTest::newRow("html video") << older(QStringLiteral("WebCompVideoData"), QRect(0, 0, 320, 240),
                                         QStringLiteral("<html_data><link><type val=\"4\"/><url val=\"m.avi\"/>"
                                                        "</link></html_data>"))
                                << "html_video.xml";
}

void TestOlderFormsMenusPlayers::savedPages()
{
    QFETCH(QString, element);
    QFETCH(QString, golden);
    OlderSite site;
    const auto page = site.load(pageText(element));
    QVERIFY(page);
    QCOMPARE(page->components().size(), 1);
    QVERIFY(page->save());
    const QString actual = savedComponents(site.pagePath(QStringLiteral("Old.wpml")));
    const QString goldenPath = QStringLiteral(QV_TEST_DATA "/") + golden;
    if (!QFile::exists(goldenPath)) {
        writeFileBytes(goldenPath, actual.toUtf8());
        QFAIL(qPrintable(QStringLiteral("golden file written: ") + goldenPath));
    }
    QV_COMPARE_TEXT(actual, readFile(goldenPath));

    const auto again = site.load(readFile(site.pagePath(QStringLiteral("Old.wpml"))), QStringLiteral("Again.wpml"));
    QVERIFY(again);
    QVERIFY(again->save());
    QV_COMPARE_TEXT(savedComponents(site.pagePath(QStringLiteral("Again.wpml"))), actual);
}

QV_TEST_MAIN(TestOlderFormsMenusPlayers)
#include "tst_OlderFormsMenusPlayers.moc"
