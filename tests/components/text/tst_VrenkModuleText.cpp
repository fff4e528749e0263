/*
 * Drives a text component on a displayed page the way a user would, with mouse, keys, formatting
 * panel and shortcuts, and checks what ends up in the stored text, on the undo stack and in
 * painted pixels. A test calls openText, which builds the page around one component, and then
 * reaches the module, its editor and its formatting panel through the returned item. Text typed in
 * the editor gets into the record when editing ends, by a click on the empty canvas or by a switch
 * to another inspector sheet, so assertions on stored text come after that point. The page fixture
 * is shared by all tests and torn down after each one.
 */
#include "support/ComponentFixture.h"
#include "support/ModalAnswers.h"

#include "components/common/ButtonProperties.h"
#include "components/common/InspectorBackground.h"
#include "components/text/InspectorRichText.h"
#include "components/text/RichTextWidget.h"
#include "components/text/VrenkDataText.h"
#include "components/text/VrenkLanguageDataText.h"
#include "components/text/VrenkModuleText.h"
#include "inspector/WysiwygInspector.h"
#include "util/Translations.h"
#include "widgets/ColorControlPicker.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPainter>
#include <QTextDocument>
#include <QToolButton>

// A text component edited in place on a shown site page view.
class TestVrenkModuleText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this after each test function and after each data row, failed ones included.
    void cleanup();

    void editingStoresOneUndoStep();
    void panelReachesTheStoredText();
    void editorActions();
    void choosingAnotherSheetEndsEditing();
    void editorBaseColour_data();
    void editorBaseColour();
    void paintingAndPlaceholder();
    void blogButton_data();
    void blogButton();
    void minimumSizeAndLinkStyle();

private:
    // The callback is the place for data that must be set before the page is built from it.
    WysiwygComponent *openText(const QRect &rect, const QString &taggedText = QString(),
                               const std::function<void(VrenkDataText *)> &setUp = {});
    QPoint viewPoint(WysiwygComponent *item) const;
    VrenkModuleText *module(WysiwygComponent *item) const
    {
        return qobject_cast<VrenkModuleText *>(item->getModule());
    }
    QString storedText(WysiwygComponent *item) const;
    QImage paintItem(WysiwygComponent *item, int extraHeight = 0) const;
    WysiwygInspector *inspector() const { return site.view->getInspector(); }
    void clickEmptyCanvas();
    void doubleClick(WysiwygComponent *item);

    // Holds the project, window, view and scene. Items taken from it belong to the page that is
    // open and are of no use after tearDown.
    ComponentView<VrenkDataText> site;
};

namespace {

// The colour and text go into one arg() call on purpose: both are filled in a single pass, so a
// percent sign with a digit in the text is not taken for a placeholder. run("abc") gives the
// marker, a tag with s=12 and c=#000000, then abc.
QString run(const QString &text, const QString &colour = QStringLiteral("#000000"), int size = 12)
{
    return QStringLiteral("<vrenk_text_02><a=left f=Arial s=%1 c=%2 y=0 b=0 i=0 u=0 >%3").arg(size).arg(colour, text);
}

} // namespace

void TestVrenkModuleText::initTestCase()
{
    // The blog button's label is looked up in these catalogues; without them the lookup would
    // leave the bare "label_" key, which blogButton rejects.
    QVERIFY(Translations::loadTranslations(QStringLiteral(QV_BUILD_DIR "/datas/languages/web_"),
                                           {QStringLiteral("en"), QStringLiteral("fr")}));
}

void TestVrenkModuleText::cleanup()
{
    site.tearDown();
}

// The order matters: the record is stored and adjusted first, then reloadPage builds the component
// from it, and the window is shown last. Returns null when the window is not exposed or the page
// does not hold exactly one component of its own, so callers check the result before using it.
WysiwygComponent *TestVrenkModuleText::openText(const QRect &rect, const QString &taggedText,
                                                const std::function<void(VrenkDataText *)> &setUp)
{
    site.setUp();
    auto *text = site.store<VrenkDataText>(QStringLiteral("Home.wpml"), rect);
    // A plain start without a border; setUp runs later and can put one back, as
    // minimumSizeAndLinkStyle does.
    text->background.border_size = 0;
    if (!taggedText.isEmpty())
        text->getLanguageData(QString())->text = taggedText;
    if (setUp)
        setUp(text);
    site.view->reloadPage();
    site.window->show();
    // Mouse events and view coordinates are used right after this, so the window has to be on
    // screen first.
    if (!QTest::qWaitForWindowExposed(site.window.get()))
        return nullptr;
    const QList<WysiwygComponent *> own = site.components(true);
    return own.size() == 1 ? own.first() : nullptr;
}

// The centre of the component in viewport coordinates, taken from the geometry in its data.
QPoint TestVrenkModuleText::viewPoint(WysiwygComponent *item) const
{
    const ComponentGeometry &g = item->getComponentData()->geometry;
    return site.view->mapFromScene(QRectF(g.pos, g.size).center());
}

QString TestVrenkModuleText::storedText(WysiwygComponent *item) const
{
    // Reads the record of the language the module is showing, so the answer is what the page's
    // current language holds.
    auto *data = static_cast<VrenkDataText *>(item->getComponentData());
    return data->getLanguageData(module(item)->getCurrentLangCode())->text;
}

// Paints the module alone, with its own origin at the image's top left. The image is 20 wider than
// the component and taller by extraHeight, so drawing beyond the right or bottom edge shows up,
// and on the transparent ground a non-zero alpha means that something was drawn.
QImage TestVrenkModuleText::paintItem(WysiwygComponent *item, int extraHeight) const
{
    const QSize size = item->getComponentData()->geometry.size;
    QImage image(size.width() + 20, size.height() + extraHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item->getModule()->paint(&painter);
    painter.end();
    return image;
}

// As a person does it: press, release, then the double click's press and release.
void TestVrenkModuleText::doubleClick(WysiwygComponent *item)
{
    // A graphics view receives its mouse input on the viewport, so the events are sent there and
    // not to the view.
    QWidget *viewport = site.view->viewport();
    const QPoint at = viewPoint(item);
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
}

void TestVrenkModuleText::clickEmptyCanvas()
{
    // The components of the calling tests end at 400 by 200 at the most, so this point misses
    // them. The click takes the component out of edit mode.
    QTest::mouseClick(site.view->viewport(), Qt::LeftButton, {}, QPoint(600, 600));
}

void TestVrenkModuleText::editingStoresOneUndoStep()
{
    WysiwygComponent *item = openText(QRect(100, 100, 300, 100));
    QVERIFY(item);
    VrenkModuleText *text = module(item);
    const QString empty = storedText(item);
    QCOMPARE(item->toolTip(), QStringLiteral("Double Click here to edit text"));
    QUndoStack &undo = site.scene()->undoStack;
    // Steps are counted from here, so whatever building the page may have pushed does not matter.
    const int steps = undo.count();

    doubleClick(item);
    QVERIFY(item->isInEditMode());
    WindowsTextEdit *editor = text->getEditor();
    QVERIFY(editor->isVisible());
    const QRect r = static_cast<VrenkDataText *>(item->getComponentData())->getTextRect();
    // The editor lies exactly over the text rectangle: the component stands at (100, 100), and the
    // rectangle's offset inside it is added before mapping to the view.
    QCOMPARE(editor->geometry(), QRect(site.view->mapFromScene(QPointF(100 + r.left(), 100 + r.top())), r.size()));
    QVERIFY(item->toolTip().isEmpty());

    auto *sheet = qobject_cast<InspectorRichText *>(inspector()->getSheet(QStringLiteral("InspectorRichText")));
    QVERIFY(sheet);
    QCOMPARE(inspector()->getCurrentSheet(), sheet);
    QVERIFY(sheet->button && !sheet->button->isHidden());
    auto *layout = qobject_cast<QHBoxLayout *>(sheet->layout());
    QVERIFY(layout);
    QCOMPARE(layout->contentsMargins(), QMargins(0, 0, 0, 0));
    // A single item in the layout shows that the sheet holds the panel and nothing left over
    // beside it.
    QCOMPARE(layout->count(), 1);
    QCOMPARE(sheet->findChildren<RichTextWidget *>().size(), 1);
    // A QPointer turns null when its object is deleted, which is how the end of the panel is
    // noticed below.
    QPointer<RichTextWidget> firstPanel = text->getFormattingWidget();
    QCOMPARE(layout->itemAt(0)->widget(), firstPanel.data());

    QVERIFY(!site.view->isModified());
    QTest::keyClicks(editor, QStringLiteral("Hello"));
    QVERIFY(site.view->isModified());
    // Typing marks the page as modified at once but pushes no step; the whole edit becomes one
    // step when it ends.
    QCOMPARE(undo.count(), steps);

    clickEmptyCanvas();
    QVERIFY(!item->isInEditMode());
    QVERIFY(!editor->isVisible());
    // The formatting panel is destroyed with the end of editing, while the editor is only hidden.
    QVERIFY(firstPanel.isNull());
    QCOMPARE(undo.count(), steps + 1);
    QVERIFY(storedText(item).contains(QStringLiteral(">Hello")));
    undo.undo();
    // Read back from its record, an empty text carries the format's marker only.
    QVERIFY2(storedText(item) == empty || storedText(item) == QLatin1String("<vrenk_text_02>"),
             qPrintable(storedText(item)));
    QVERIFY(text->getDocument()->isEmpty());
    QCOMPARE(item->toolTip(), QStringLiteral("Double Click here to edit text"));
    // Brings "Hello" back, so the next edit starts from a text that is not empty.
    undo.redo();

    // In and out without typing: no step; a second edit has one fresh panel.
    const int afterEdit = undo.count();
    doubleClick(item);
    QVERIFY(item->isInEditMode());
    QCOMPARE(sheet->findChildren<RichTextWidget *>().size(), 1);
    QVERIFY(text->getFormattingWidget());
    clickEmptyCanvas();
    // Ending an edit that changed nothing must not push a step, or undo would have a stop without
    // effect.
    QCOMPARE(undo.count(), afterEdit);
    QCOMPARE(sheet->findChildren<RichTextWidget *>().size(), 0);
}

void TestVrenkModuleText::panelReachesTheStoredText()
{
    WysiwygComponent *item = openText(QRect(50, 50, 300, 120));
    QVERIFY(item);
    // The formatting panel exists only while the component is being edited, so editing has to
    // start before it is asked for.
    doubleClick(item);
    VrenkModuleText *text = module(item);
    WindowsTextEdit *editor = text->getEditor();
    RichTextWidget *panel = text->getFormattingWidget();
    QVERIFY(panel);
    QTest::keyClicks(editor, QStringLiteral("Styled"));
    // The buttons act on the selection; with a bare cursor they would affect only text typed
    // later.
    editor->selectAll();
    QTest::mouseClick(panel->findChild<QToolButton *>(QStringLiteral("bt_bold")), Qt::LeftButton);
    QTest::mouseClick(panel->findChild<QToolButton *>(QStringLiteral("bt_italic")), Qt::LeftButton);
    QTest::mouseClick(panel->findChild<QToolButton *>(QStringLiteral("bt_underline")), Qt::LeftButton);
    QTest::mouseClick(panel->findChild<QToolButton *>(QStringLiteral("bt_align_center")), Qt::LeftButton);
    auto *sizes = panel->findChild<QComboBox *>(QStringLiteral("comboSize"));
    sizes->setCurrentIndex(sizes->findText(QStringLiteral("16")));
    // A combo box sends textActivated for a user's choice but not for setCurrentIndex, so the
    // signal is sent by hand.
    emit sizes->textActivated(QStringLiteral("16"));
    // Stands in for a choice in the colour picker by sending the signal such a choice ends in.
    emit panel->findChild<ColorControlPicker *>(QStringLiteral("bt_color"))->colorChanged(QColor(255, 0, 0));
    clickEmptyCanvas();

    const QString stored = storedText(item);
    QVERIFY2(stored.contains(QStringLiteral("a=center")), qPrintable(stored));
    // The 16 picked in the panel is held as 12 in the record, and the saved page below has 16
    // again: a ratio of 3 to 4, the same as points to pixels at 96 dpi. A test of the size has to
    // know which of the two it is reading.
    QVERIFY2(stored.contains(QStringLiteral("s=12 c=#ff0000")), qPrintable(stored));
    QVERIFY2(stored.contains(QStringLiteral("b=1 i=1 u=1 >Styled")), qPrintable(stored));

    QString name;
    QVERIFY(site.project->savePage(name));
    // Reads the page file itself, to see the form that goes to disk and not the one in memory.
    QFile file(site.project->projectContext().pagesPath() + QStringLiteral("Home.wpml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString saved = QString::fromUtf8(file.readAll());
    // On failure only the last 1500 characters are printed, which keeps the message readable.
    QVERIFY2(saved.contains(QStringLiteral("s=16 c=#ff0000")), qPrintable(saved.right(1500)));
}

void TestVrenkModuleText::editorActions()
{
    WysiwygComponent *item = openText(QRect(100, 100, 300, 100), run(QStringLiteral("abc")));
    QVERIFY(item);
    doubleClick(item);
    WindowsTextEdit *editor = module(item)->getEditor();
    QVERIFY(editor->isVisible());

    auto *mime = new QMimeData;
    // A paste keeps the words and drops the image and the link, so neither "href" nor "<img" may
    // turn up in the document.
    mime->setHtml(QStringLiteral("<b>bold</b> <img src=\"x.png\"><a href=\"http://x/\">link</a>"));
    mime->setText(QStringLiteral("bold link"));
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(mime);
    QVERIFY(site.scene()->dispatchKeySequence(QKeySequence(QKeySequence::Paste)));
    // The pasted text stands before "abc": the cursor is at the start when editing begins.
    QCOMPARE(editor->toPlainText(), QStringLiteral("bold linkabc"));
    QCOMPARE(editor->document()->toHtml().contains(QStringLiteral("href")), false);
    QCOMPARE(editor->document()->toHtml().contains(QStringLiteral("<img")), false);

    // The shortcuts go through the scene, as the canvas's own would, and have to reach the editor
    // from there. Each step works on the state the one before it left: select all, copy, cut to an
    // empty text, then paste it back whole.
    site.scene()->dispatchKeySequence(QKeySequence(QKeySequence::SelectAll));
    QCOMPARE(editor->textCursor().selectedText(), QStringLiteral("bold linkabc"));
    site.scene()->dispatchKeySequence(QKeySequence(QKeySequence::Copy));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("bold linkabc"));
    site.scene()->dispatchKeySequence(QKeySequence(QKeySequence::Cut));
    QVERIFY(editor->toPlainText().isEmpty());
    site.scene()->dispatchKeySequence(QKeySequence(QKeySequence::Paste));
    QCOMPARE(editor->toPlainText(), QStringLiteral("bold linkabc"));

    // The canvas's delete goes to the editor, which ignores it: the component stays.
    site.scene()->action_global_Delete();
    QCOMPARE(site.components(true).size(), 1);
    QVERIFY(item->isInEditMode());
    QCOMPARE(editor->toPlainText(), QStringLiteral("bold linkabc"));
}

void TestVrenkModuleText::choosingAnotherSheetEndsEditing()
{
    WysiwygComponent *item = openText(QRect(100, 100, 300, 100));
    QVERIFY(item);
    QUndoStack &undo = site.scene()->undoStack;
    const int steps = undo.count();
    // The edit action button's way in.
    item->setSelected(true);
    // Enters edit mode without any mouse event; the component is selected first, as it is when the
    // action is used.
    module(item)->action_edit_text_component();
    QVERIFY(item->isInEditMode());
    QCOMPARE(inspector()->getCurrentSheet(), inspector()->getSheet(QStringLiteral("InspectorRichText")));
    QTest::keyClicks(module(item)->getEditor(), QStringLiteral("kept"));

    // A click on the sheet that is already open must leave the edit running and push nothing.
    inspector()->buttonSheetClicked(inspector()->getSheet(QStringLiteral("InspectorRichText")));
    QVERIFY(item->isInEditMode());
    QCOMPARE(undo.count(), steps);

    // Another sheet takes the place of the formatting panel, so the edit ends as it does with a
    // click on the canvas: the text is stored, one step is pushed and the panel is gone.
    inspector()->buttonSheetClicked(inspector()->getSheet(QStringLiteral("InspectorBackground")));
    QVERIFY(!item->isInEditMode());
    QCOMPARE(undo.count(), steps + 1);
    QVERIFY(storedText(item).contains(QStringLiteral(">kept")));
    QVERIFY(!module(item)->getFormattingWidget());
}

void TestVrenkModuleText::editorBaseColour_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("base");
    // A background that is missing or hardly visible gives the editor a nearly transparent white
    // instead.
    QTest::newRow("none") << QColor() << QColor(255, 255, 255, 10);
    // 12 of 255 is about 0.047, just under the limit of 0.05, so the red is not used; 128 of 255
    // in the next row is about 0.5 and is taken over with its alpha.
    QTest::newRow("alpha below 0.05") << QColor(255, 0, 0, 12) << QColor(255, 255, 255, 10);
    QTest::newRow("alpha 0.5") << QColor(0, 0, 255, 128) << QColor(0, 0, 255, 128);
    QTest::newRow("opaque") << QColor(10, 200, 30) << QColor(10, 200, 30);
}

void TestVrenkModuleText::editorBaseColour()
{
    QFETCH(QColor, background);
    WysiwygComponent *item = openText(QRect(100, 100, 200, 100), run(QStringLiteral("x")), [&](VrenkDataText *d) {
        d->background.gradient.col1.setColor(background);
    });
    QVERIFY(item);
    item->setSelected(true);
    item->setEditMode(true);
    QTEST(module(item)->getEditor()->palette().color(QPalette::Active, QPalette::Base), "base");
    // Qt draws with the inactive colours when the window is not in front, so both groups need the
    // same base or the editor would change its look on losing focus.
    QTEST(module(item)->getEditor()->palette().color(QPalette::Inactive, QPalette::Base), "base");
}

void TestVrenkModuleText::paintingAndPlaceholder()
{
    // Red text far longer than the text rectangle: cut at its edges.
    QString lines;
    // Twenty wide lines at size 18 overflow a box of 200 by 60 both to the right and downwards.
    for (int i = 0; i < 20; ++i)
        lines += QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW&#10;");
    WysiwygComponent *item = openText(QRect(100, 100, 200, 60), run(lines, QStringLiteral("#ff0000"), 18),
                                      [](VrenkDataText *d) { d->data.text_margin = 8; });
    QVERIFY(item);
    const QRect r = static_cast<VrenkDataText *>(item->getComponentData())->getTextRect();
    QVERIFY(item->toolTip().isEmpty());
    const QImage image = paintItem(item, 20);
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Loose limits for "red", so that softened glyph edges count as well as fully red
            // pixels.
            if (c.alpha() > 0 && c.red() > 150 && c.green() < 100) {
                if (r.contains(x, y))
                    ++inside;
                else
                    ++outside;
            }
        }
    }
    // Needed next to the zero below: a paint that drew nothing would pass that check as well.
    QVERIFY(inside > 100);
    QCOMPARE(outside, 0);

    // In edit mode the editor shows the text: nothing is drawn.
    item->setSelected(true);
    item->setEditMode(true);
    // Painting the text here too would show it doubled under the editor, so the image has to equal
    // an untouched one.
    const QImage editing = paintItem(item, 20);
    QImage blank(editing.size(), editing.format());
    blank.fill(Qt::transparent);
    QCOMPARE(editing, blank);
    item->setEditMode(false);
    // Closes the first page by hand so that a second one can be set up within the same test; the
    // item from the first page is not used after this.
    cleanup();

    // Empty: a placeholder and its tool tip on the page's own text; nothing on the template's.
    site.setUp();
    // The component stored on Model.wtml appears on the page as a locked one, the one on Home.wpml
    // as the page's own. components(true) and components(false) tell them apart.
    site.store<VrenkDataText>(QStringLiteral("Model.wtml"), QRect(10, 300, 100, 50));
    site.store<VrenkDataText>(QStringLiteral("Home.wpml"), QRect(200, 300, 100, 50));
    site.view->reloadPage();
    const QList<WysiwygComponent *> own = site.components(true);
    const QList<WysiwygComponent *> locked = site.components(false);
    QCOMPARE(own.size(), 1);
    QCOMPARE(locked.size(), 1);
    QCOMPARE(own.first()->toolTip(), QStringLiteral("Double Click here to edit text"));
    QVERIFY(locked.first()->toolTip().isEmpty());
    const QImage placeholder = paintItem(own.first());
    // (50, 25) is the middle of the 100 by 50 box, where the placeholder has to have drawn
    // something.
    QVERIFY(placeholder.pixelColor(50, 25).alpha() > 0);
    const QImage nothing = paintItem(locked.first());
    QImage empty(nothing.size(), nothing.format());
    empty.fill(Qt::transparent);
    QCOMPARE(nothing, empty);
}

void TestVrenkModuleText::blogButton_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("buttonWidth");
    // The button is 130 wide unless the component is narrower, in which case it takes the
    // component's width.
    QTest::newRow("300 wide") << 300 << 130;
    QTest::newRow("100 wide") << 100 << 100;
}

void TestVrenkModuleText::blogButton()
{
    QFETCH(int, width);
    QFETCH(int, buttonWidth);
    const QColor green(0, 200, 0);
    WysiwygComponent *item = openText(QRect(100, 100, width, 50), run(QStringLiteral("x")), [&](VrenkDataText *d) {
        d->enabled_blog = true;
        // Shadow and 3D effect are off so that the button's face has the plain colour right up to
        // its edges and single pixels can be compared exactly.
        d->blog_but_shadow = false;
        d->blog_3d_effect = false;
        d->blog_col_but_bg1.setColor(green);
        d->blog_col_but_text.setColor(QColor(0, 0, 0));
    });
    QVERIFY(item);
    // The 20 extra rows make the image 70 high, enough for the button, which covers rows 51 to 66
    // below a component of 50.
    const QImage image = paintItem(item, 20);
    // Right-aligned under the component, one pixel below its edge.
    QCOMPARE(image.pixelColor(width - buttonWidth, 51 + 1), green);
    // With a width of 300 the button covers columns 170 to 299: the sample points lie on its first
    // and last columns and its last row, and the next three checks lie just outside it.
    QCOMPARE(image.pixelColor(width - 1, 51 + 1), green);
    QCOMPARE(image.pixelColor(width - 1, 51 + 15), green);
    QCOMPARE(image.pixelColor(width, 51 + 1).alpha(), 0);
    QCOMPARE(image.pixelColor(width - 1, 50).alpha(), 0);
    // At 100 wide the button starts in column 0 and there is no pixel to its left to look at.
    if (width > buttonWidth)
        QCOMPARE(image.pixelColor(width - buttonWidth - 1, 52).alpha(), 0);

    // Labelled in the page's language.
    auto *data = static_cast<VrenkDataText *>(item->getComponentData());
    // Rebuilds the expected button from the same settings with the shared renderer, so the
    // comparison covers the label's pixels and not just the colour.
    ButtonProperties look;
    look.but_shape_type = 11;
    look.has_3d_effect = false;
    look.has_shadow = false;
    look.state_normal.bg.color = data->blog_col_but_bg1;
    look.state_normal.gloss_color = data->blog_col_button_gloss;
    look.state_normal.font_color = data->blog_col_but_text;
    const QString label = QStringLiteral("(?) ")
                          + Translations::translateInLanguage("WebCommonMessages", "label_message(s)",
                                                              module(item)->getLangCodeOrDefault());
    // An untranslated key would appear on both sides and still match, so it is ruled out first.
    QVERIFY(!label.contains(QStringLiteral("label_")));
    const QImage expected = look.renderPixmap(0, QSize(buttonWidth, 16), label, QPixmap(), QPixmap(), -1)
                                .toImage()
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(image.copy(width - buttonWidth, 51, buttonWidth, 16), expected);
    const QImage other = look.renderPixmap(0, QSize(buttonWidth, 16), QStringLiteral("(?) other"), QPixmap(),
                                           QPixmap(), -1)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A button with other words must differ, which shows that the match above really depends on
    // the label.
    QVERIFY(image.copy(width - buttonWidth, 51, buttonWidth, 16) != other);
}

void TestVrenkModuleText::minimumSizeAndLinkStyle()
{
    WysiwygComponent *item = openText(QRect(100, 100, 200, 100), run(QStringLiteral("x")), [](VrenkDataText *d) {
        d->background.border_size = 3;
        d->data.normal_link_color.setColor(QColor(0, 0, 255));
        d->data.normal_link_underlined = true;
    });
    QVERIFY(item);
    auto *data = static_cast<VrenkDataText *>(item->getComponentData());
    data->background.border_size = 3;
    // Changes made directly in the data reach the component and its document only through this
    // call, so it is repeated after the underline is switched off.
    item->getModule()->updateFromData(QString());
    QCOMPARE(item->minimumWidth, 16);
    QCOMPARE(item->minimumHeight, 16);
    QTextDocument *document = module(item)->getDocument();
    // An underlined link needs no rule of its own, as links are underlined by default; only the
    // other case adds text-decoration:none.
    QCOMPARE(document->defaultStyleSheet(), QStringLiteral("a {color:#0000ff; }"));
    data->data.normal_link_underlined = false;
    item->getModule()->updateFromData(QString());
    QCOMPARE(document->defaultStyleSheet(), QStringLiteral("a {color:#0000ff;text-decoration:none; }"));

    // A finished resize stores the text again: one step, which changes nothing.
    QUndoStack &undo = site.scene()->undoStack;
    const int steps = undo.count();
    const QString text = storedText(item);
    item->getModule()->onResized();
    // Unlike leaving an edit without typing, a resize pushes its step even though the text is the
    // same.
    QCOMPARE(undo.count(), steps + 1);
    QCOMPARE(storedText(item), text);
    undo.undo();
    // Undoing that step must leave the text as it was, too.
    QCOMPARE(storedText(item), text);
}

QV_TEST_MAIN(TestVrenkModuleText)
#include "tst_VrenkModuleText.moc"
