/*
 * Tests the form in the page view: what a new one contains, where its rows and buttons are drawn,
 * how small it may get, which edits refresh its mail script and whether it survives saving. Tests
 * add a form with insertForm() and edit it through site.change(), which the undo stack can take
 * back. For drawing, render() paints the module into an image, and at() reads single pixels that
 * are compared exactly or by lightness.
 */
#include "support/ComponentFixture.h"
#include "support/FileBytes.h"
#include "support/SiteFixture.h"

#include "canvas/WysiwygComponent.h"
#include "components/form/VrenkDataForm.h"
#include "components/form/VrenkLanguageDataForm.h"
#include "components/form/VrenkModuleForm.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <functional>

using FormSetter = std::function<void(VrenkDataForm &)>;
Q_DECLARE_METATYPE(FormSetter)

namespace {

// Where the module's picture is drawn in the test image.
const int kOffset = 20;

// Full opacity is required too, so a pixel that is white but translucent does not pass for an
// input box.
bool isWhite(const QColor &c)
{
    return c.red() == 255 && c.green() == 255 && c.blue() == 255 && c.alpha() == 255;
}

// The sum runs from 0 to 765, so a threshold of 60 in the tests means about 20 per colour channel.
int lightness(const QColor &c)
{
    return c.red() + c.green() + c.blue();
}

} // namespace

// Forms in the site page view: the sample form a new one gets, how rows and buttons are laid
// out and drawn, the size below which the handles stop, when the mail script is refreshed, and
// a form saved with its page.
class TestVrenkModuleForm : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init() and cleanup() around each test and each data row, so no form or undo
    // step carries over to the next row.
    void init();
    void cleanup();

    void insertedForm();
    void sampleRowsAndButtons();
    void oddWidthGoesToTheInput();
    void minimumSize_data();
    void minimumSize();
    void rowBelowTheBottomEndsTheDrawing();
    void noButtonShadowsWhileResizing();
    void scriptRefresh_data();
    void scriptRefresh();
    void savedAndReopened();

private:
    WysiwygComponent *insertForm();
    QImage render(WysiwygComponent *item);
    // Takes coordinates in the form's own space and adds the image's margin: 6, 6 reads the
    // image's pixel 26, 26.
    QColor at(const QImage &picture, int x, int y) const { return picture.pixelColor(kOffset + x, kOffset + y); }

    ComponentView<VrenkDataForm> site;
};

void TestVrenkModuleForm::init()
{
    site.language = QStringLiteral("en");
    site.setUp();
    // The page is edited per language, so that the form's texts are those of a language.
    site.page(QStringLiteral("Home.wpml"))->multilanguage().setSupported(true);
    site.view->reloadPage();
}

void TestVrenkModuleForm::cleanup()
{
    site.tearDown();
}

WysiwygComponent *TestVrenkModuleForm::insertForm()
{
    return site.insert(QStringLiteral("Add form"));
}

// The image has 20 pixels to spare on each side, so a form of 390 by 300 gives 430 by 340. A new
// QImage holds undefined pixels and must be filled before painting, and the painter has to end
// before the image is saved or returned.
QImage TestVrenkModuleForm::render(WysiwygComponent *item)
{
    QImage target(site.data(item)->geometry.size + QSize(2 * kOffset, 2 * kOffset), QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    painter.translate(kOffset, kOffset);
    item->getModule()->paint(&painter);
    painter.end();
    if (qEnvironmentVariableIsSet("QV_SAVE_PICTURES"))
        target.save(QDir::temp().filePath(QStringLiteral("form_%1.png").arg(QTest::currentTestFunction())));
    return target;
}

void TestVrenkModuleForm::insertedForm()
{
    WysiwygComponent *item = insertForm();
    QVERIFY(item);
    VrenkDataForm *form = site.data(item);
    QCOMPARE(form->geometry.size, QSize(390, 300));
    QCOMPARE(QColor(form->field_bg_color.color()), QColor(255, 255, 255, 125));
    QCOMPARE(QColor(form->field_border_color.color()), QColor(0, 0, 0, 125));
    QCOMPARE(form->field_text_style.family(), QStringLiteral("Arial"));
    QCOMPARE(form->field_text_style.size(), 12.0);
    QCOMPARE(form->field_text_style.color().color(), QColor(QStringLiteral("#333333")));
    const ButtonProperties &buttons = form->form_button_props;
    QCOMPARE(buttons.text_style.size(), 12.0);
    QCOMPARE(buttons.state_normal.font_color.color(), QColor(Qt::white));
    QCOMPARE(buttons.state_normal.bg.color.color(), QColor(QStringLiteral("#888ea1")));
    QCOMPARE(buttons.state_normal.gloss_color.color(), QColor(QStringLiteral("#575f7d")));
    QCOMPARE(buttons.state_over.font_color.color(), QColor(Qt::white));
    QCOMPARE(buttons.state_over.bg.color.color(), QColor(QStringLiteral("#eb8015")));
    QCOMPARE(buttons.state_over.gloss_color.color(), QColor(QStringLiteral("#ffbc4f")));
    const ComponentBackground &background = form->background;
    QCOMPARE(background.corner_size, 5);
    QCOMPARE(background.border_size, 1);
    QCOMPARE(background.border_color.color(), QColor(QStringLiteral("#747ca1")));
    QVERIFY(background.gradient.has_gradient);
    QCOMPARE(background.gradient.pt1, QPointF(0, 25));
    QCOMPARE(background.gradient.pt2, QPointF(0, 100));
    QCOMPARE(background.gradient.col1.color(), QColor(QStringLiteral("#ebebee")));
    QCOMPARE(background.gradient.col2.color(), QColor(QStringLiteral("#bec1cc")));

    auto *module = qobject_cast<VrenkModuleForm *>(item->getModule());
    QVERIFY(module);
    QCOMPARE(module->getCurrentLangCode(), QStringLiteral("en"));
    VrenkLanguageDataForm *texts = form->getLanguageData(QStringLiteral("en"));
    // Texts belong to items by index: the two choices at index 3 go with the item of type 2. Five
    // labels for six items leave the last one, the tall item, without a label.
    QCOMPARE(texts->getLabels(), (QStringList{"Sample field 1", "Sample field 2", "Sample field 3", "Sample field 4",
                                              "Sample field 5"}));
    QCOMPARE(texts->getVals(), (QStringList{QString(), QString(), QString(), "Sample list val 1,Sample list val 2",
                                            QString()}));
    QVERIFY(texts->getDefaultVals().isEmpty());
    QCOMPARE(form->form_email_title, QStringLiteral("Sample mail title"));
    QVERIFY(form->form_email.isEmpty());
    QVERIFY(form->has_reset_field);
    // The page's other languages start with the same texts.
    QCOMPARE(form->lang_datas.languages(), (QStringList{"en", "de"}));
    QCOMPARE(form->getLanguageData(QStringLiteral("de"))->getLabels(), texts->getLabels());
    QCOMPARE(form->getLanguageData(QStringLiteral("de"))->getVals(), texts->getVals());

    QCOMPARE(form->nb_form_fields, 6);
    QCOMPARE(form->form_items.size(), 6);
    const int types[6] = {1, 1, 1, 2, 0, 3};
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(form->form_items.at(i).type, types[i]);
        QCOMPARE(form->form_items.at(i).height, i == 5 ? 100 : 25);
        QCOMPARE(form->form_items.at(i).max_char, i == 5 ? 10000 : 512);
        QVERIFY(!form->form_items.at(i).is_mandatory);
    }
    // The last row starts at 151 and is 100 high, so it ends at 251. Another 43 pixels for the
    // buttons and the space around them give 294, just under the initial height of 300.
    QCOMPARE(QSize(item->minimumWidth, item->minimumHeight), QSize(230, 294));
    QCOMPARE(form->php_file_form_post.getDefinitionFileName(), QStringLiteral("vrenk_form_post_Home_wpml_%1.php").arg(form->unid));
    QCOMPARE(form->php_file_form_post.stampedFileName(), form->php_file_form_post.getDefinitionFileName());

    // The sample form mails what the sample script of the mail script's tests sends.
    form->form_email = QStringLiteral("owner@example.org");
    // Ties the sample form to the expected script: a change to its labels, kinds or title means
    // that the data file has to change with it.
    QV_COMPARE_TEXT(FormPostScriptFile::scriptText(form, QStringLiteral("en")),
                    QString::fromUtf8(fileBytes(QStringLiteral(QV_TEST_DATA "/sample_script.php"))));
}

void TestVrenkModuleForm::sampleRowsAndButtons()
{
    WysiwygComponent *item = insertForm();
    VrenkDataForm *form = site.data(item);
    const QImage picture = render(item);
    // The first row starts 6 pixels down and 4 pixels separate the rows: 6 + 25 + 4 = 35, then 64,
    // and so on.
    const int tops[6] = {6, 35, 64, 93, 122, 151};
    for (int i = 0; i < 6; ++i) {
        const int y = tops[i];
        const int kind = form->form_items.at(i).type;
        // The outline's top line, dark over the light background; the gap above it is not.
        QVERIFY2(lightness(at(picture, 300, y)) < lightness(at(picture, 300, y - 1)) - 60,
                 qPrintable(QStringLiteral("row %1: %2").arg(i).arg(describe(at(picture, 300, y)))));
        // An input box in the right half for edit texts, across the row for a text area.
        QCOMPARE(isWhite(at(picture, 300, y + 3)), kind == FieldEditText || kind == FieldTextArea);
        // Other rows have their label area at x 20, so white here means a box that begins at the
        // left edge. Three pixels under the outline is already inside the box.
        QCOMPARE(isWhite(at(picture, 20, y + 3)), kind == FieldTextArea);
        // Label areas lie lighter than the background, in the label background colour.
        if (kind != FieldTextArea)
            QVERIFY(lightness(at(picture, 20, y + 2)) > lightness(at(picture, 3, y + 2)) + 15);
    }
    // A list row's right half holds nothing but the background.
    QCOMPARE(at(picture, 300, 93 + 12), at(picture, 3, 93 + 12));

    // Reset at 90 and send at 200, top 260: every opaque pixel of each button's image is there.
    const QString code = QStringLiteral("en");
    // The buttons are 100 wide with a gap of 10, together 210, and centred: (390 - 210) / 2 = 90
    // for reset, and 90 + 110 = 200 for send.
    const struct
    {
        int x;
        QString label;
    } buttons[2] = {{90, VrenkDataForm::getResetButtonLabel(code)}, {200, VrenkDataForm::getSubmitButtonLabel(code)}};
    for (const auto &button : buttons) {
        const QImage expected = form->form_button_props
                                    .renderPixmap(0, QSize(100, 25), button.label, QPixmap(), QPixmap(), -1)
                                    .toImage()
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        int opaque = 0;
        for (int y = 0; y < 25; ++y) {
            for (int x = 0; x < 100; ++x) {
                // Translucent pixels are blended with the background in the picture, so they would
                // not match the button's own image.
                if (qAlpha(expected.pixel(x, y)) != 255)
                    continue;
                ++opaque;
                QCOMPARE(picture.pixel(kOffset + button.x + x, kOffset + 260 + y), expected.pixel(x, y));
            }
        }
        // Keeps the loop from passing with next to nothing compared: over 1500 of the 2500 pixels
        // must be opaque.
        QVERIFY(opaque > 1500);
    }
}

// Margins of 6 leave 391 - 12 = 379 pixels to share. At a width of 390 both halves get 189; here
// the extra pixel widens the right half, and the checks sit on either side of each border.
void TestVrenkModuleForm::oddWidthGoesToTheInput()
{
    WysiwygComponent *item = insertForm();
    site.change(item, [](VrenkDataForm &d) { d.setSize(QSize(391, 300)); });
    const QImage picture = render(item);
    // Label area 6..194 (189 pixels), input area 195..384 (190 pixels), its box 2 pixels in.
    const int y = 6;
    QVERIFY(lightness(at(picture, 194, y + 1)) > lightness(at(picture, 195, y + 1)) + 15);
    QVERIFY(!isWhite(at(picture, 196, y + 10)));
    QVERIFY(isWhite(at(picture, 197, y + 10)));
    QVERIFY(isWhite(at(picture, 382, y + 10)));
    QVERIFY(!isWhite(at(picture, 383, y + 10)));
}

void TestVrenkModuleForm::minimumSize_data()
{
    QTest::addColumn<FormSetter>("set");
    QTest::addColumn<QSize>("minimum");
    // Without the reset button its 100 pixels and the gap of 10 fall away: 230 - 110 = 120. The
    // send button still needs its line, so the height stays.
    QTest::newRow("without reset") << FormSetter([](VrenkDataForm &d) { d.has_reset_field = false; }) << QSize(120, 294);
    // The second row ends at 35 + 25 = 60, and the same 43 pixels as under the full sample form
    // make 103.
    QTest::newRow("two rows shown") << FormSetter([](VrenkDataForm &d) { d.nb_form_fields = 2; }) << QSize(230, 103);
    QTest::newRow("count above the items") << FormSetter([](VrenkDataForm &d) { d.nb_form_fields = 8; })
                                           << QSize(230, 294);
    // The border grows from 1 to 4, which adds 3 pixels on each side, so 6 to both width and
    // height.
    QTest::newRow("wider margin") << FormSetter([](VrenkDataForm &d) { d.background.border_size = 4; })
                                  << QSize(236, 300);
}

void TestVrenkModuleForm::minimumSize()
{
    QFETCH(FormSetter, set);
    QFETCH(QSize, minimum);
    WysiwygComponent *item = insertForm();
    site.change(item, set);
    QCOMPARE(QSize(item->minimumWidth, item->minimumHeight), minimum);
    // Undo must restore the component's minimum along with the data, or the handles would stop at
    // the size of the undone form.
    site.scene()->undoStack.undo();
    QCOMPARE(QSize(item->minimumWidth, item->minimumHeight), QSize(230, 294));
}

// The second row starts at 35 and would end at 435, past the form's height of 300. Drawing ends at
// that point, so the row itself, those after it and the buttons are left out.
void TestVrenkModuleForm::rowBelowTheBottomEndsTheDrawing()
{
    WysiwygComponent *item = insertForm();
    // The second row would end far below the bottom; the buttons alone would fit under the first.
    site.change(item, [](VrenkDataForm &d) { d.form_items[1].height = 400; });
    const QImage picture = render(item);
    QVERIFY(isWhite(at(picture, 300, 6 + 3)));
    // Below the first row only the vertical background gradient is left.
    for (int y = 33; y < 290; y += 3) {
        // The gradient runs from top to bottom, so a line with nothing drawn on it has one colour,
        // and its pixel at x 8 serves as the reference.
        for (int x = 10; x < 380; x += 7)
            QVERIFY2(at(picture, x, y) == at(picture, 8, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }
}

void TestVrenkModuleForm::noButtonShadowsWhileResizing()
{
    WysiwygComponent *item = insertForm();
    QVERIFY(site.data(item)->form_button_props.has_shadow);
    const QImage still = render(item);
    // The flag belongs to the component, yet it changes what the module paints. It is set for one
    // picture and cleared again at once.
    item->resizing = true;
    const QImage resizing = render(item);
    item->resizing = false;
    // Just below the send button, where its shadow falls.
    const QColor shadowed = at(still, 250, 260 + 27);
    // The button ends at 260 + 25 = 285, so this line lies just below it, clear of the button but
    // within its shadow.
    const QColor bare = at(resizing, 250, 260 + 27);
    QVERIFY2(lightness(shadowed) < lightness(bare) - 20, qPrintable(describe(shadowed) + describe(bare)));
    QCOMPARE(bare, at(resizing, 8, 260 + 27));
    // The buttons themselves are drawn either way.
    QCOMPARE(at(resizing, 250, 260 + 12), at(still, 250, 260 + 12));
}

// Fields, mail title and address refresh the script; default values, list choices and looks do
// not. The row for the height shows that even a change of size counts when it is a field's.
void TestVrenkModuleForm::scriptRefresh_data()
{
    QTest::addColumn<FormSetter>("set");
    QTest::addColumn<bool>("refreshed");
    QTest::newRow("label") << FormSetter([](VrenkDataForm &d) {
        d.getLanguageData(QStringLiteral("en"))->setLabels({QStringLiteral("Your name")});
    }) << true;
    QTest::newRow("label of another language") << FormSetter([](VrenkDataForm &d) {
        d.getLanguageData(QStringLiteral("de"))->setLabels({QStringLiteral("Ihr Name")});
    }) << true;
    QTest::newRow("kind") << FormSetter([](VrenkDataForm &d) { d.form_items[0].type = FieldLabel; }) << true;
    QTest::newRow("height") << FormSetter([](VrenkDataForm &d) { d.form_items[5].height = 60; }) << true;
    QTest::newRow("mandatory") << FormSetter([](VrenkDataForm &d) { d.form_items[1].is_mandatory = true; }) << true;
    QTest::newRow("count") << FormSetter([](VrenkDataForm &d) { d.nb_form_fields = 5; }) << true;
    QTest::newRow("title") << FormSetter([](VrenkDataForm &d) { d.form_email_title = QStringLiteral("Hello"); }) << true;
    QTest::newRow("address") << FormSetter([](VrenkDataForm &d) { d.form_email = QStringLiteral("me@example.org"); })
                             << true;
    QTest::newRow("default value") << FormSetter([](VrenkDataForm &d) {
        d.getLanguageData(QStringLiteral("en"))->setDefaultVals({QStringLiteral("Ann")});
    }) << false;
    QTest::newRow("list values") << FormSetter([](VrenkDataForm &d) {
        d.getLanguageData(QStringLiteral("en"))->setVals({QString(), QString(), QString(), QStringLiteral("a,b")});
    }) << false;
    QTest::newRow("style") << FormSetter([](VrenkDataForm &d) {
        d.field_text_style.setBold(true);
        d.field_bg_color.setColor(Qt::red);
        d.form_button_props.has_shadow = false;
    }) << false;
}

void TestVrenkModuleForm::scriptRefresh()
{
    QFETCH(FormSetter, set);
    QFETCH(bool, refreshed);
    // English and German are made project languages before the form goes in, so the row with a
    // German label edits a language that the project has.
    site.project->multilanguage().setMultilanguage(true);
    site.project->multilanguage().setLanguages({QStringLiteral("en"), QStringLiteral("de")});
    WysiwygComponent *item = insertForm();
    const QString before = site.data(item)->php_file_form_post.modificationId();
    site.change(item, set);
    QCOMPARE(site.data(item)->php_file_form_post.modificationId() != before, refreshed);
}

void TestVrenkModuleForm::savedAndReopened()
{
    WysiwygComponent *item = insertForm();
    site.change(item, [](VrenkDataForm &d) {
        d.form_email = QStringLiteral("me@example.org");
        d.getLanguageData(QStringLiteral("en"))->setDefaultVals({QStringLiteral("Ann")});
    });
    // Taken before saving, as the measure for both the form read from disk and the one in the
    // reloaded view.
    const QString dump = site.data(item)->toString(QStringLiteral("dump"), true);
    QString name = QStringLiteral("Home.wpml");
    QVERIFY(site.project->savePage(name));

    // The page file is loaded into a separate object, apart from the view, so a member kept in
    // memory but never written shows up here.
    WebPageData stored(site.project.get(), name);
    QVERIFY(stored.load(site.project->projectContext().pagesPath() + name));
    VrenkDataForm *read = nullptr;
    for (XmlMapping *object : std::as_const(stored.components())) {
        if (auto *form = dynamic_cast<VrenkDataForm *>(object))
            read = form;
    }
    QVERIFY(read);
    QCOMPARE(read->toString(QStringLiteral("dump"), true), dump);

    site.view->reloadPage();
    WysiwygComponent *reopened = nullptr;
    for (WysiwygComponent *candidate : site.components(true)) {
        if (site.data(candidate))
            reopened = candidate;
    }
    QVERIFY(reopened);
    // The only component of the page is stacked anew from the bottom.
    static const QRegularExpression depth(QStringLiteral("<z val=\"\\d+\"/>"));
    QCOMPARE(site.data(reopened)->toString(QStringLiteral("dump"), true).replace(depth, QString()),
             QString(dump).replace(depth, QString()));
    QCOMPARE(QSize(reopened->minimumWidth, reopened->minimumHeight), QSize(230, 294));
}

QV_TEST_MAIN(TestVrenkModuleForm)
#include "tst_VrenkModuleForm.moc"
