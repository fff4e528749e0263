/*
 * Checks that form data written in the older page format converts to the current form type without
 * losing geometry, colours, styles or language texts. The tests build older XML, parse it into a
 * WebCompFormData, call convertToCurrent and compare the result with the source object or with
 * literal values. The button test goes further: it generates HTML for a newly inserted form and
 * for a converted one, compares the label styles, then measures both in a headless browser when
 * one is installed. The tests share no state, so they can run in any order.
 */
#include "legacy/OlderPages.h"
#include "legacy/OlderRecords.h"
#include "support/ComponentFixture.h"

#include "components/form/VrenkDataForm.h"
#include "components/form/VrenkLanguageDataForm.h"
#include "components/form/WebCompFormData.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Forms of the older page format converted to forms.
class TestOlderForms : public QObject
{
    Q_OBJECT

private slots:
    void form();
    // Qt Test pairs slots by name: the one ending in _data fills the table, then its partner runs
    // once per row and reads the columns with QFETCH. Renaming one of a pair without the other
    // breaks that link.
    void formColours_data();
    void formColours();
    void formButtonsAsNewForm_data();
    void formButtonsAsNewForm();
};

void TestOlderForms::form()
{
    // Two OBJECT entries match the field count of 2. The second gives no type, so the sample also
    // covers an item with members left out.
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
    // The caller owns the converted object, hence the unique_ptr. The cast gives null for any
    // other type, which the next check turns into a failure instead of a crash.
    std::unique_ptr<VrenkDataForm> form(dynamic_cast<VrenkDataForm *>(old.convertToCurrent(2.5)));
    QVERIFY(form);
    QCOMPARE(form->geometry.pos, QPoint(10, 20));
    QCOMPARE(form->geometry.size, QSize(200, 100));
    // The border is taken off both sides of each dimension: 200 - 2 * 3 = 194 and 100 - 2 * 3 =
    // 94, while the outer size stays 200 by 100.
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
    // The comparison above would also pass if parsing had lost the theme entry on both sides, so
    // the stored text is looked for as well.
    QVERIFY(xmlOf(form->field_text_style).contains(QStringLiteral("@2-9:80")));
    QCOMPARE(xmlOf(form->field_edit_text_style), xmlOf(old.field_edit_text_style));
    // Works on a copy so that the parsed source stays as it was. Only the alignment is replaced,
    // so a difference in any other button property still fails the comparison.
    ButtonProperties look = old.form_button_props;
    look.text_style.setAlignment(VrenkDataForm().form_button_props.text_style.alignment());
    QCOMPARE(xmlOf(form->form_button_props), xmlOf(look));
    QCOMPARE(form->form_button_props.corner, 30);
    // The older post script is dropped: the form names a script of its own.
    QCOMPARE(form->php_file_form_post.getDefinitionFileName(), form->getPostScriptFileName());
    // Searches the whole serialised form, so the old script name is caught in whatever member it
    // might survive.
    QVERIFY(!xmlOf(*form).contains(QStringLiteral("older_post")));

    QCOMPARE(form->lang_datas.count(), 2);
    auto *english = dynamic_cast<VrenkLanguageDataForm *>(form->lang_datas.items().at(0));
    auto *french = dynamic_cast<VrenkLanguageDataForm *>(form->lang_datas.items().at(1));
    QVERIFY(english && french);
    QCOMPARE(english->lang, QStringLiteral("en"));
    QCOMPARE(english->getLabels(), QStringList({QStringLiteral("Name"), QStringLiteral("Mail")}));
    // QStringList(QString()) is a list holding one empty string, which is not equal to an empty
    // list. Languages without stored texts must arrive with that single empty entry.
    QCOMPARE(english->getDefaultVals(), QStringList(QString()));
    QCOMPARE(french->lang, QStringLiteral("fr"));
    QCOMPARE(french->getLabels(), QStringList(QString()));
    QCOMPARE(french->getDefaultVals(), QStringList(QString()));
    QCOMPARE(french->getVals(), QStringList(QString()));

    // Filled without any XML: with no border given the inner size equals the outer one, and with
    // no languages stored none are made up.
    WebCompFormData plain;
    plain.rect = QRect(0, 0, 200, 100);
    std::unique_ptr<VrenkDataForm> noBorder(dynamic_cast<VrenkDataForm *>(plain.convertToCurrent(2.5)));
    QCOMPARE(noBorder->geometry.size_kp_ratio, QSize(200, 100));
    QCOMPARE(noBorder->lang_datas.count(), 0);
}

void TestOlderForms::formColours_data()
{
    QTest::addColumn<QString>("members");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<int>("opacity");
    // Alpha and opacity are separate results: a missing colour has alpha 150 yet opacity 100, and
    // a stored alpha of 40 also leaves opacity at 100. Only the unreadable value ends with both at
    // 0.
    QTest::newRow("missing") << "" << QColor(100, 100, 100, 150) << 100;
    QTest::newRow("plain") << "<field_bg_color val=\"ff0000\" alpha=\"40\"/>" << QColor(255, 0, 0, 40) << 100;
    QTest::newRow("invalid") << "<field_bg_color val=\"zz\"/>" << QColor(0, 0, 0, 0) << 0;
}

void TestOlderForms::formColours()
{
    QFETCH(QString, members);
    QFETCH(QColor, background);
    QFETCH(int, opacity);
    WebCompFormData old;
    QVERIFY(old.fromString(older(QStringLiteral("WebCompFormData"), QRect(), members), QStringLiteral("OBJECT")));
    std::unique_ptr<VrenkDataForm> form(dynamic_cast<VrenkDataForm *>(old.convertToCurrent(2.5)));
    QVERIFY(form);
    // An index of -1 goes with a plain colour, one not taken from the theme palette.
    QCOMPARE(form->field_bg_color.paletteIndex(), -1);
    QCOMPARE(form->field_bg_color.plainColor(), background);
    QCOMPARE(form->field_bg_color.opacity(), opacity);
    // No row stores a border colour, so this is the default in each case.
    QCOMPARE(form->field_border_color.plainColor(), QColor(100, 100, 100));
}

void TestOlderForms::formButtonsAsNewForm_data()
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
void TestOlderForms::formButtonsAsNewForm()
{
    QFETCH(QString, look);
    ComponentView<VrenkDataForm> view;
    view.setUp();
    WysiwygComponent *inserted = view.insert(QStringLiteral("Add form"));
    QVERIFY(inserted);
    // The dump is text, so it remains usable after the view that holds the component is torn down.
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
        // Set after fromString so that it replaces any id carried by the dump. The two forms later
        // share one page, and the label layers are found by this id, as in button1-new-div0.
        out.data.unid = unid;
        out.data.writeHtmlVersion(&out.context, 0);
        const QString html = out.html();
        for (const QString &button : {QStringLiteral("button1-"), QStringLiteral("button2-")}) {
            const QRegularExpressionMatch layer =
                QRegularExpression(QStringLiteral("<span id=\"%1%2-div0\" style=\"([^\"]*)\"").arg(button, unid))
                    .match(html);
            // Without a match captured(1) is a null string, which compares equal to an empty one.
            // The contains(QString()) checks below therefore catch both a missing layer and an
            // empty style.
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

    // The style comparisons have already run by now, so a machine without the browser still
    // reports their failures and skips only the measuring.
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    // The forms side by side, without the site's scripts: only the label layers are measured.
    static const QRegularExpression scripts(QStringLiteral("<script[^>]*>.*?</script>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    QTemporaryDir served;
    // The two-argument arg substitutes in one pass, so percent signs in the first form's HTML are
    // not taken for placeholders. Each form is copied first because remove edits the string in
    // place.
    const QString body = QStringLiteral("<div style=\"position:absolute;left:0px;top:0px\">%1</div>"
                                        "<div style=\"position:absolute;left:450px;top:0px\">%2</div>")
                             .arg(QString(newHtml).remove(scripts), QString(convertedHtml).remove(scripts));
    QVERIFY(writeFileBytes(served.path() + QStringLiteral("/forms.html"),
                           (QStringLiteral("<!DOCTYPE html><html><body style=\"margin:0\">") + body
                            + QStringLiteral("</body></html>"))
                               .toUtf8()));
    // A Range around the layer's contents gives the box of the text itself, not of the layer. The
    // offsets are centre minus centre: a layer at 20 with width 100 and text at 45 with width 50
    // give 70 - 70 = 0. Results are keyed new1, new2, old1 and old2.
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
        // Rules out a label with no text, and also a missing result, since an absent key reads as
        // 0 and would pass the centring check.
        QVERIFY(fresh.value(QStringLiteral("w")).toInt() > 0);
        // One pixel of slack absorbs rounding. The vertical offset has no limit of its own; it
        // only has to be the same in both forms.
        QVERIFY2(qAbs(fresh.value(QStringLiteral("dx")).toInt()) <= 1, qPrintable(QJsonDocument(fresh).toJson()));
        QCOMPARE(again, fresh);
    }
}

QV_TEST_MAIN(TestOlderForms)
#include "tst_OlderForms.moc"
