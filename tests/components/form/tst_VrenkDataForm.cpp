/*
 * Tests how a form is read from and written to a page file, when its mail script gets a new name
 * and modification identifier, and what it passes to site visitors and to the Flash record. Forms
 * come from a FormSite or from short pieces of XML, are changed, and are then checked against
 * golden files, texts or identifiers. Some tables carry FormChange lambdas that edit or examine
 * the form. The order of calls matters, because writing a form resets its input style and a visit
 * can rename its script.
 */
#include "FormSite.h"
#include "support/ComponentRecords.h"
#include "support/FileBytes.h"

#include "components/form/VrenkModuleForm.h"
#include "generation/GlyphCollector.h"
#include "generation/SearchWordCollector.h"
#include "records/XmlMappingStream.h"
#include "references/SiteVisitor.h"

#include <QtTest>

#include <functional>

using FormChange = std::function<void(VrenkDataForm &)>;
// Table columns go through Qt's metatype system, so the std::function type has to be declared
// before addColumn() and QFETCH can use it.
Q_DECLARE_METATYPE(FormChange)

namespace {

// The component's element as a page file holds it.
QString languageElement(const QString &lists)
{
    return QStringLiteral("<lang_datas><OBJECT type=\"VrenkLanguageDataForm\"><lang val=\"en\"/>%1</OBJECT>"
                          "</lang_datas>")
        .arg(lists);
}

} // namespace

// The form's record: its page file form, its mail script's name, its comparisons and copies,
// what it hands to the site visitors and its Flash-version record.
class TestVrenkDataForm : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs the slots in the order declared here and calls a slot ending in _data first, to
    // fill the table for the test it is named after. The two names of a pair must therefore change
    // together.
    void newForm();
    void pageFileMatchesGolden();
    void reading_data();
    void reading();
    void semicolonsBecomeCommas();
    void lineFeedsAreDropped();

    void scriptName_data();
    void scriptName();
    void copiedToAnotherPage();
    void sameFields_data();
    void sameFields();
    void copyFrom();
    void languageDataOncePerCode();
    void visitors_data();
    void visitors();

    void flashRecordMatchesGolden();
    void flashEmailFlag_data();
    void flashEmailFlag();
    void flashDisabledStillGeneratesTheScript();
};

// Both records are made by the factory from a class name alone and then cast, so a class missing
// from the factory fails here. A new form has no items, yet its size, reset button and background
// are already set.
void TestVrenkDataForm::newForm()
{
    QScopedPointer<XmlMapping> made(XmlMapping::createInstance(QStringLiteral("VrenkDataForm")));
    auto *data = dynamic_cast<VrenkDataForm *>(made.data());
    QVERIFY(data);
    QCOMPARE(data->className(), QStringLiteral("VrenkDataForm"));
    QCOMPARE(data->geometry.size, QSize(390, 300));
    QCOMPARE(data->nb_form_fields, 0);
    QVERIFY(data->form_items.isEmpty());
    QVERIFY(data->form_email_title.isEmpty());
    QVERIFY(!data->hasEmail());
    QVERIFY(data->has_reset_field);
    QVERIFY(data->form_button_props.enabled_over);
    QVERIFY(data->hasBackground());
    // Named and stamped from the start, so that a new form's script is written.
    QCOMPARE(data->php_file_form_post.getDefinitionFileName(), data->getPostScriptFileName());
    QVERIFY(!data->php_file_form_post.modificationId().isEmpty());
    QVERIFY(!data->php_file_form_post.isLanguageDependent());
    QScopedPointer<WysiwygModuleGeneric> module(data->createModule());
    QVERIFY(qobject_cast<VrenkModuleForm *>(module.data()));
    QVERIFY(!module->isRotatable());
    QCOMPARE(module->getInspectorNames(), (QStringList{"InspectorForm_general", "InspectorForm_text_design",
                                                        "InspectorForm_but_design", "InspectorBackground",
                                                        "InspectorGeometry"}));
    QCOMPARE(module->getInspectorTitle(), QStringLiteral("Form properties"));

    QScopedPointer<XmlMapping> record(XmlMapping::createInstance(QStringLiteral("VrenkLanguageDataForm")));
    QVERIFY(dynamic_cast<VrenkLanguageDataForm *>(record.data()));
    QCOMPARE(record->className(), QStringLiteral("VrenkLanguageDataForm"));
    // An item keeps the base class's name, unlike the two records above, so its class name does
    // not tell it from a plain mapping.
    QCOMPARE(ItemFormularyData().className(), QStringLiteral("XmlMapping"));
}

// A round trip: the form is written, compared with the golden file, read into an empty form and
// written again. Values such as max_char 40 and no reset button differ from the defaults of 512
// and true, so a member lost on the way would show.
void TestVrenkDataForm::pageFileMatchesGolden()
{
    FormSite site;
    site.addField(FieldLabel, QStringLiteral("Write to us"));
    site.addField(FieldEditText, QString());
    site.addField(FieldList, QStringLiteral("Colour & size"));
    site.data.form_items[1].is_mandatory = true;
    site.data.form_items[2].max_char = 40;
    site.texts()->setDefaultVals({QString(), QStringLiteral("you@example.org"), QStringLiteral("red")});
    site.texts()->setVals({QString(), QString(), QStringLiteral("red,green")});
    // The count is stored apart from the list: although it is 2, the third item must be written
    // too and come back below.
    site.data.nb_form_fields = 2;
    site.data.form_email_title = QStringLiteral("From the site");
    site.data.form_email = QStringLiteral("  owner@example.org,;copy@example.org ");
    site.data.field_bg_color.setColor(QColor(255, 255, 255, 125));
    site.data.has_reset_field = false;
    site.data.background.corner_size = 5;
    site.data.refreshPostScript();
    const QString text = pageElement(site.data);
    // The script's modification identifier is new for every run.
    QString stable = text;
    stable.replace(QRegularExpression(QStringLiteral("<synchro_modification val=\"[^\"]+\"/>")),
                   QStringLiteral("<synchro_modification val=\"ID\"/>"));
    compareWithGolden(stable, QStringLiteral("form_element.xml"));
    // The blanks at both ends are gone from the member itself, not just from the written text,
    // while the separators inside it stay.
    QCOMPARE(site.data.form_email, QStringLiteral("owner@example.org,;copy@example.org"));

    QScopedPointer<VrenkDataForm> back(readElement<VrenkDataForm>(QString()));
    QVERIFY(back);
    QVERIFY(back->fromString(text, QStringLiteral("OBJECT")));
    QCOMPARE(back->form_items.size(), 3);
    QCOMPARE(back->nb_form_fields, 2);
    // The middle label is empty and keeps its place.
    QCOMPARE(back->getLanguageData(QStringLiteral("en"))->getLabels(),
             (QStringList{"Write to us", QString(), "Colour & size"}));
    QCOMPARE(back->php_file_form_post.getDefinitionFileName(),
             QStringLiteral("vrenk_form_post_Contact_wpml_f1.php"));
    // Compared with text and not with stable, so the modification identifier must survive as well.
    // A script dropped or stamped again on reading would make the two differ.
    QCOMPARE(pageElement(*back), text);
}

void TestVrenkDataForm::reading_data()
{
    QTest::addColumn<QString>("members");
    QTest::addColumn<FormChange>("check");

    QTest::newRow("empty item has the defaults")
        << "<form_items><OBJECT/></form_items>" << FormChange([](VrenkDataForm &d) {
               QCOMPARE(d.form_items.size(), 1);
               const ItemFormularyData &item = d.form_items.at(0);
               QCOMPARE(item.type, 1);
               QCOMPARE(item.height, 25);
               QVERIFY(!item.is_mandatory);
               QCOMPARE(item.max_char, 512);
           });
    // A flag is true for 1 and for lower-case true, while yes and TRUE read as false. The second
    // item sits in an element called any, so a child of form_items becomes an item whatever its
    // tag.
    QTest::newRow("mandatory flags")
        << "<form_items><OBJECT><is_mandatory val=\"1\"/></OBJECT><any><is_mandatory val=\"true\"/></any>"
           "<OBJECT><is_mandatory val=\"yes\"/></OBJECT><OBJECT><is_mandatory val=\"TRUE\"/></OBJECT></form_items>"
        << FormChange([](VrenkDataForm &d) {
               QCOMPARE(d.form_items.size(), 4);
               QVERIFY(d.form_items.at(0).is_mandatory);
               QVERIFY(d.form_items.at(1).is_mandatory);
               QVERIFY(!d.form_items.at(2).is_mandatory);
               QVERIFY(!d.form_items.at(3).is_mandatory);
           });
    // The stored count is kept as read even with no items behind it, while fieldCount() gives 0. A
    // loop that indexes form_items has to go by the latter.
    QTest::newRow("no form_items, no fields") << "<nb_form_fields val=\"3\"/>" << FormChange([](VrenkDataForm &d) {
        QVERIFY(d.form_items.isEmpty());
        QCOMPARE(d.nb_form_fields, 3);
        QCOMPARE(d.fieldCount(), 0);
    });
    // Lists are split at semicolons, so a;;c gives three entries with an empty one in the middle.
    // An empty value and a missing element both give a list of one empty string, not an empty
    // list. Index 3 lies past the end, where value() returns an empty string.
    QTest::newRow("missing vals: one empty entry")
        << languageElement("<labels val=\"a;;c\"/><default_vals val=\"\"/>") << FormChange([](VrenkDataForm &d) {
               VrenkLanguageDataForm *texts = d.getLanguageData(QStringLiteral("en"));
               QCOMPARE(texts->getLabels(), (QStringList{"a", QString(), "c"}));
               QCOMPARE(texts->getDefaultVals(), QStringList{QString()});
               QCOMPARE(texts->getVals(), QStringList{QString()});
               QCOMPARE(texts->getVals().value(3), QString());
           });
    QTest::newRow("input style is plain Arial")
        << "<field_edit_text_style><family val=\"Verdana\"/><bold val=\"true\"/><italic val=\"true\"/>"
           "<underline val=\"true\"/><size val=\"15\"/></field_edit_text_style>"
        << FormChange([](VrenkDataForm &d) {
               const TextStyle &style = d.field_edit_text_style;
               QCOMPARE(style.family(), QStringLiteral("Arial"));
               QVERIFY(!style.isBold() && !style.isItalic() && !style.isUnderline());
               QCOMPARE(style.size(), 15.0);
               // The style is spoilt again after reading to show that writing resets it too, and
               // in the form's own member, not in a copy. The size is not part of the reset.
               d.field_edit_text_style.setFamily(QStringLiteral("Verdana"));
               d.field_edit_text_style.setBold(true);
               const QString written = pageElement(d);
               QVERIFY(!written.contains(QLatin1String("Verdana")));
               QCOMPARE(d.field_edit_text_style.family(), QStringLiteral("Arial"));
               QVERIFY(!d.field_edit_text_style.isBold());
           });
    // Older scripts neither check what they are posted nor bound how much and how often they mail:
    // written again.
    for (const char *version : std::initializer_list<const char *>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "12", nullptr}) {
        // The list has 12 as well as 1 to 10, so a higher version is dropped like a lower one, and
        // 11 is the one value tried that is kept. The null pointer stands for a script without a
        // version element and leaves this string empty.
        const QString versionElement =
            version ? QStringLiteral("<version val=\"%1\"/>").arg(QLatin1String(version)) : QString();
        QTest::newRow(version ? qPrintable(QStringLiteral("script of version %1 dropped").arg(version))
                              : "script without version dropped")
            << "<unid val=\"u1\"/><php_file_form_post><definition_file><type val=\"3\"/>"
               "<synchro_modification val=\"m-old\"/><ref val=\"vrenk_form_post_old.php\"/></definition_file>"
                   + versionElement + "<folder val=\"\"/></php_file_form_post>"
            << FormChange([](VrenkDataForm &d) {
                   QVERIFY(d.php_file_form_post.stampedFileName().isEmpty());
                   // The next visit stamps it again, so that the next generation writes it.
                   SiteVisitor visitor(0);
                   // The new name is built from the empty page key and the unid u1, so the stored
                   // vrenk_form_post_old.php does not return, and m-old gives way to a new
                   // identifier.
                   d.acceptVisitor(&visitor);
                   QCOMPARE(d.php_file_form_post.stampedFileName(), QStringLiteral("vrenk_form_post__u1.php"));
                   QVERIFY(d.php_file_form_post.modificationId() != QLatin1String("m-old"));
               });
    }
    // The version fits and the stored name is the one this form would give its script, so the
    // visit finds nothing to do and m-old stays. Either one differing would lead to a new stamp.
    QTest::newRow("script of version 11 kept")
        << "<unid val=\"u1\"/><php_file_form_post><definition_file><type val=\"3\"/>"
           "<synchro_modification val=\"m-old\"/><ref val=\"vrenk_form_post__u1.php\"/></definition_file>"
           "<version val=\"11\"/><folder val=\"\"/></php_file_form_post>"
        << FormChange([](VrenkDataForm &d) {
               QCOMPARE(d.php_file_form_post.getDefinitionFileName(), QStringLiteral("vrenk_form_post__u1.php"));
               SiteVisitor visitor(0);
               d.acceptVisitor(&visitor);
               QCOMPARE(d.php_file_form_post.modificationId(), QStringLiteral("m-old"));
           });
}

void TestVrenkDataForm::reading()
{
    QFETCH(QString, members);
    QFETCH(FormChange, check);
    QScopedPointer<VrenkDataForm> data(readElement<VrenkDataForm>(members));
    QVERIFY(data);
    // A QCOMPARE that fails inside the lambda is recorded by QtTest but returns from the lambda
    // alone, so control still comes back here. Code added below must not rely on the check having
    // passed.
    check(*data);
}

// Fields are separated by semicolons in the stored lists, so one inside a text would push later
// texts to the wrong field: the labels here would come back as three, Pick, one and Last. With a
// comma in its place they stay two.
void TestVrenkDataForm::semicolonsBecomeCommas()
{
    FormSite site;
    site.addField(FieldList, QStringLiteral("Pick; one"));
    site.addField(FieldEditText, QStringLiteral("Last"));
    site.texts()->setDefaultVals({QStringLiteral("a;b"), QStringLiteral("x")});
    site.texts()->setVals({QStringLiteral("a;b;c"), QString()});
    QScopedPointer<VrenkDataForm> back(readElement<VrenkDataForm>(QString()));
    QVERIFY(back->fromString(pageElement(site.data), QStringLiteral("OBJECT")));
    VrenkLanguageDataForm *texts = back->getLanguageData(QStringLiteral("en"));
    // The second field keeps its own texts.
    QCOMPARE(texts->getLabels(), (QStringList{"Pick, one", "Last"}));
    QCOMPARE(texts->getDefaultVals(), (QStringList{"a,b", "x"}));
    QCOMPARE(texts->getVals(), (QStringList{"a,b,c", QString()}));
}

// A line feed is removed with no blank put in its place, so two and lines run together. A label
// that is nothing but a line feed stays as an empty entry, which keeps later labels at their
// index.
void TestVrenkDataForm::lineFeedsAreDropped()
{
    VrenkLanguageDataForm texts;
    texts.setLabels({QStringLiteral("two\nlines"), QStringLiteral("\n")});
    QCOMPARE(texts.getLabels(), (QStringList{"twolines", QString()}));
}

void TestVrenkDataForm::scriptName_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("unid");
    QTest::addColumn<QString>("name");
    QTest::newRow("page file") << "contact.wpml" << "f1" << "vrenk_form_post_contact_wpml_f1.php";
    // Dots become underscores in the page name and in the unid, which leaves the dot of the php
    // suffix as the last one: my.old.page.wtml and a.b give my_old_page_wtml and a_b.
    QTest::newRow("several dots") << "my.old.page.wtml" << "a.b" << "vrenk_form_post_my_old_page_wtml_a_b.php";
    QTest::newRow("no page") << "" << "f1" << "vrenk_form_post__f1.php";
}

void TestVrenkDataForm::scriptName()
{
    QFETCH(QString, page);
    QFETCH(QString, unid);
    QFETCH(QString, name);
    // getPostScriptFileName() works the name out from the current page key and unid, whereas the
    // script object holds the name it was last given. refreshPostScript() brings the held name and
    // the stamp in line with the first.
    VrenkDataForm data;
    data.unid = unid;
    data.pageKey = page;
    QCOMPARE(data.getPostScriptFileName(), name);
    data.refreshPostScript();
    QCOMPARE(data.php_file_form_post.getDefinitionFileName(), name);
    QCOMPARE(data.php_file_form_post.stampedFileName(), name);
}

// Follows a copy onto a second page. It keeps the unid f1, so the page part alone separates the
// two script names; without the renaming, both pages would write to one script file.
void TestVrenkDataForm::copiedToAnotherPage()
{
    FormSite site;
    site.sampleForm();
    SiteVisitor first(0);
    site.data.acceptVisitor(&first);
    const QString id = site.data.php_file_form_post.modificationId();

    VrenkDataForm copy;
    copy.copyFrom(&site.data);
    copy.setPageKey(site.site.project.getPage(QStringLiteral("Home.wpml")));
    // Changing the page does not rename the script at once: the name held is still that of
    // Contact.wpml until a visitor comes.
    QCOMPARE(copy.php_file_form_post.getDefinitionFileName(), QStringLiteral("vrenk_form_post_Contact_wpml_f1.php"));
    // At the next visit the script takes the new page's name and is written again under it.
    SiteVisitor visit(0);
    copy.acceptVisitor(&visit);
    QCOMPARE(copy.php_file_form_post.getDefinitionFileName(), QStringLiteral("vrenk_form_post_Home_wpml_f1.php"));
    QCOMPARE(copy.php_file_form_post.stampedFileName(), QStringLiteral("vrenk_form_post_Home_wpml_f1.php"));
    QVERIFY(copy.php_file_form_post.modificationId() != id);
    // The original is left alone.
    SiteVisitor again(0);
    site.data.acceptVisitor(&again);
    QCOMPARE(site.data.php_file_form_post.modificationId(), id);
}

// Each row changes a copy and tells whether its fields still count as the same. Default values and
// list choices do not count, although they belong to the fields too.
void TestVrenkDataForm::sameFields_data()
{
    QTest::addColumn<FormChange>("change");
    QTest::addColumn<bool>("same");
    QTest::newRow("unchanged") << FormChange([](VrenkDataForm &) {}) << true;
    QTest::newRow("count") << FormChange([](VrenkDataForm &d) { d.nb_form_fields = 2; }) << false;
    QTest::newRow("label, first language") << FormChange([](VrenkDataForm &d) {
        d.getLanguageData(QStringLiteral("en"))->setLabels({QStringLiteral("Other")});
    }) << false;
    QTest::newRow("label, second language") << FormChange([](VrenkDataForm &d) {
        d.getLanguageData(QStringLiteral("de"))->setLabels({QStringLiteral("Name")});
    }) << false;
    // Labels are compared as whole lists, so a spare one past the three fields is a difference.
    // Items behave otherwise, as the row beyond the count shows.
    QTest::newRow("label beyond the count") << FormChange([](VrenkDataForm &d) {
        VrenkLanguageDataForm *texts = d.getLanguageData(QStringLiteral("en"));
        texts->setLabels(texts->getLabels() << QStringLiteral("spare"));
    }) << false;
    QTest::newRow("kind") << FormChange([](VrenkDataForm &d) { d.form_items[1].type = FieldTextArea; }) << false;
    QTest::newRow("height") << FormChange([](VrenkDataForm &d) { d.form_items[2].height = 26; }) << false;
    QTest::newRow("mandatory") << FormChange([](VrenkDataForm &d) { d.form_items[0].is_mandatory = true; }) << false;
    QTest::newRow("max chars") << FormChange([](VrenkDataForm &d) { d.form_items[0].max_char = 10; }) << false;
    // With a count of 3 the items 0 to 2 are compared. Index 3 is the spare item appended in
    // sameFields(), so its height has no effect.
    QTest::newRow("item beyond the count") << FormChange([](VrenkDataForm &d) { d.form_items[3].height = 90; })
                                           << true;
    QTest::newRow("default value") << FormChange([](VrenkDataForm &d) {
        d.getLanguageData(QStringLiteral("en"))->setDefaultVals({QStringLiteral("x")});
    }) << true;
    QTest::newRow("list values") << FormChange([](VrenkDataForm &d) {
        d.getLanguageData(QStringLiteral("de"))->setVals({QString(), QString(), QStringLiteral("a,b")});
    }) << true;
}

void TestVrenkDataForm::sameFields()
{
    QFETCH(FormChange, change);
    QFETCH(bool, same);
    FormSite site;
    site.addField(FieldEditText, QStringLiteral("Name"));
    site.addField(FieldEditText, QStringLiteral("Mail"));
    site.addField(FieldList, QStringLiteral("Pick"));
    site.data.form_items.append(ItemFormularyData());
    site.data.nb_form_fields = 3;
    VrenkDataForm other;
    other.copyFrom(&site.data);
    change(other);
    const QStringList codes{QStringLiteral("en"), QStringLiteral("de")};
    QCOMPARE(site.data.hasSameFields(&other, codes), same);
    // Asked both ways round, since a comparison that walks one form's lists could miss what the
    // other has in excess.
    QCOMPARE(other.hasSameFields(&site.data, codes), same);
}

// Null leaves the form as it was, proved by the written text. A real copy takes over the unid and
// the page key too, so both forms have the same script name until one is moved.
void TestVrenkDataForm::copyFrom()
{
    FormSite site;
    site.sampleForm();
    site.data.form_email = QStringLiteral("me@example.org");
    const QString before = pageElement(site.data);
    QCOMPARE(site.data.copyFrom(nullptr), &site.data);
    QCOMPARE(pageElement(site.data), before);

    VrenkDataForm other;
    QVERIFY(other.unid != site.data.unid);
    QCOMPARE(other.copyFrom(&site.data), &other);
    QCOMPARE(other.unid, QStringLiteral("f1"));
    QCOMPARE(other.getPageKey(), QStringLiteral("Contact.wpml"));
    QCOMPARE(other.getPostScriptFileName(), site.data.getPostScriptFileName());
    QCOMPARE(pageElement(other), before);
    // The language records are copies.
    site.texts()->setLabels({QStringLiteral("changed")});
    QCOMPARE(other.getLanguageData(QStringLiteral("en"))->getLabels().value(0), QStringLiteral("Sample field 1"));
    QVERIFY(other.getLanguageData(QStringLiteral("en")) != site.texts());
}

// A record is created the first time its code is asked for, and the same pointer is returned after
// that. Asking for en, en and de leaves two records, so even a lookup can add to the form.
void TestVrenkDataForm::languageDataOncePerCode()
{
    VrenkDataForm data;
    VrenkLanguageDataForm *en = data.getLanguageData(QStringLiteral("en"));
    QVERIFY(en);
    QCOMPARE(en->lang, QStringLiteral("en"));
    QVERIFY(en->getLabels().isEmpty());
    QCOMPARE(data.getLanguageData(QStringLiteral("en")), en);
    VrenkLanguageDataForm *de = data.getLanguageData(QStringLiteral("de"));
    QVERIFY(de != en);
    QCOMPARE(data.lang_datas.items().size(), 2);
}

void TestVrenkDataForm::visitors_data()
{
    QTest::addColumn<bool>("vector");
    QTest::addColumn<QString>("glyphs");
    QTest::newRow("plain text") << false << QString();
    // Labels in the label style, then both button texts.
    QTest::newRow("vector text") << true << QStringLiteral("NameMailPickValidateReset");
}

void TestVrenkDataForm::visitors()
{
    QFETCH(bool, vector);
    QFETCH(QString, glyphs);
    FormSite site;
    site.addField(FieldEditText, QStringLiteral("Name"));
    site.addField(FieldEditText, QStringLiteral("Mail"));
    site.addField(FieldList, QStringLiteral("Pick"));
    // Neither collector may pick up a default value: there is no z among the expected letters and
    // no such word in the list.
    site.texts()->setDefaultVals({QStringLiteral("zzz")});
    site.texts(QStringLiteral("de"));
    site.data.text_vector = vector;

    SiteVisitor collect;
    GlyphCollector collectGlyphs;
    collect.initGlyphCollection(&collectGlyphs);
    site.data.acceptVisitor(&collect);
    QString collected;
    for (const FontUsage &usage : collectGlyphs.fontUsages())
        collected += usage.glyphs();
    // Reduces a text to its distinct letters, so order and repeats do not matter. std::unique
    // drops just neighbouring equals, hence the sort first: NameMail becomes MNaeilm.
    const auto letters = [](QString text) {
        std::sort(text.begin(), text.end());
        text.erase(std::unique(text.begin(), text.end()), text.end());
        return text;
    };
    QCOMPARE(letters(collected), letters(glyphs));

    // Search words do not depend on text_vector, so both rows expect the same ones. Three labels
    // bring in the button texts three times, which gives validate:3 and reset:3. The empty German
    // record adds not even those.
    SiteVisitor words;
    SearchWordCollector collectedWords;
    words.initSearchWordCollection(&collectedWords);
    site.data.acceptVisitor(&words);
    // Per label: both button texts, then the label; a record without labels adds nothing.
    QCOMPARE(collectedWords.countedWords(QStringLiteral("en")),
             (QStringList{"mail:1", "name:1", "pick:1", "reset:3", "validate:3"}));
    QVERIFY(collectedWords.countedWords(QStringLiteral("de")).isEmpty());
}

// Six items, a count of 4 and two labels: the golden file settles which items are written and what
// a field without texts looks like. The ampersand and angle brackets in the first label do the
// same for escaping.
void TestVrenkDataForm::flashRecordMatchesGolden()
{
    FormSite site;
    for (int i = 0; i < 6; ++i)
        site.data.form_items.append(ItemFormularyData());
    site.data.form_items[1].type = FieldList;
    site.data.form_items[1].is_mandatory = true;
    site.data.form_items[3].type = FieldTextArea;
    site.data.form_items[3].height = 80;
    site.data.nb_form_fields = 4;
    site.texts()->setLabels({QStringLiteral("Name & <first>"), QStringLiteral("Size")});
    site.texts()->setDefaultVals({QStringLiteral("Ann"), QStringLiteral("M")});
    site.texts()->setVals({QString(), QStringLiteral("S,M,L")});
    site.texts(QStringLiteral("de"))->setLabels({QStringLiteral("Nicht hier")});
    site.data.form_email = QStringLiteral("me@example.org");
    TextStyle &input = site.data.field_edit_text_style;
    input.setFamily(QStringLiteral("Verdana"));
    input.setBold(true);
    input.setItalic(true);
    input.setAlignment(Qt::AlignHCenter);
    site.data.field_bg_color.setColor(QColor(255, 255, 255, 125));
    site.data.field_border_color.setColor(QColor(0, 0, 0, 125));

    site.data.writeFlashVersion(&site.context, 3);
    compareWithGolden(site.context.getDataText(), QStringLiteral("flash_form.xml"));
    // The reset of the input style stays in the data.
    QCOMPARE(input.family(), QStringLiteral("Arial"));
    QVERIFY(!input.isBold() && !input.isItalic() && !input.isUnderline());
    // The centred alignment is replaced by -1 as well. input refers to the form's own member, so
    // these checks see what writing the record left behind.
    QCOMPARE(input.alignment(), -1);
    QVERIFY(QFile::exists(site.scriptPath()));
}

void TestVrenkDataForm::flashEmailFlag_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("line");
    QTest::newRow("no address") << "" << "<form_email_is_empty v=\"1\"/>";
    QTest::newRow("address") << "me@example.org" << "<form_email_is_empty v=\"0\"/>";
}

void TestVrenkDataForm::flashEmailFlag()
{
    QFETCH(QString, email);
    QFETCH(QString, line);
    FormSite site;
    site.data.form_email = email;
    site.data.writeFlashVersion(&site.context, 0);
    const QString text = site.context.getDataText();
    QVERIFY2(text.contains(line + QLatin1Char('\n')), qPrintable(text));
    // No fields: the record closes right after the buttons' look.
    QVERIFY(text.endsWith(QLatin1String("</form_button_props>\n</object>\n")));
}

// With output switched off the record stays empty, yet the script is written to disk and listed
// among the generated files. An early return for disabled output would lose the script.
void TestVrenkDataForm::flashDisabledStillGeneratesTheScript()
{
    FormSite site;
    site.sampleForm();
    site.context.setOutputEnabled(false);
    site.data.writeFlashVersion(&site.context, 0);
    QVERIFY(site.context.getDataText().isEmpty());
    QVERIFY(QFile::exists(site.scriptPath()));
    QVERIFY(site.site.generation.getGeneratedFiles().contains(site.data.php_file_form_post.getDefinitionFileName()));
}

// The class with Q_OBJECT is defined in a source file, so the moc output is included here, after
// the class it refers to.
QV_TEST_MAIN(TestVrenkDataForm)
#include "tst_VrenkDataForm.moc"
