/*
 * Tests custom HTML blocks through a real canvas, inspector sheet and undo stack. A block is
 * changed either directly, by a function given to site.change(), or as a user would, by select()
 * followed by typeCode(), clickInsert() or key clicks in the sheet. The result is then read back
 * from the block's data, its web view or the sheet. The sheet edits what is selected, so selecting
 * comes before typing, and a FileChoice has to exist before clickInsert(), because that click
 * opens the dialog it answers. The site fixture is the shared state and is renewed around each
 * test and data row; a few tests build a sheet of their own instead.
 */
#include "ui_ResourcesManagerDialog.h"

#include "support/ComponentFixture.h"
#include "support/ModalAnswers.h"
#include "support/PaintedText.h"
#include "support/FileBytes.h"

#include "canvas/CanvasWebView.h"
#include "canvas/WysiwygComponent.h"
#include "components/html/InspectorHtml_general.h"
#include "components/html/VrenkDataHtml.h"
#include "components/html/VrenkModuleHtml.h"
#include "inspector/PickerBoolCheckWidget.h"
#include "inspector/WysiwygInspector.h"
#include "resources/ResourcesManagerDialog.h"
#include "text/HTMLSyntaxHighlighter.h"
#include "text/PlainTextHighlighter.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"

#include <QGraphicsProxyWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

#include <functional>
#include <memory>

using HtmlSetter = std::function<void(VrenkDataHtml &)>;
// QtTest keeps data columns as meta types, so addColumn<HtmlSetter>() and QFETCH do not compile
// without this. It must stay at global scope, outside the anonymous namespace below.
Q_DECLARE_METATYPE(HtmlSetter)

namespace {

// Put into a web view behind the block's back: as long as its text is still there, the block has
// not loaded its own code again.
const QString kSentinel = QStringLiteral("<p>not reloaded</p>");
// What the editor shows in place of a token whose file is gone from the project. It is not a token
// itself, so it adds no entry to the attached files.
const QString kMarker = QStringLiteral("TESSALINE_URL[*invalid*]");

// Keeps the order of the attached files, so comparisons check their order as well as their names.
QStringList urls(const VrenkDataHtml *data)
{
    QStringList list;
    for (const HyperLink &link : data->html_data.attachedFiles())
        list << link.url();
    return list;
}

// Answers the resources dialog with a file of the fixture site, or cancels it; remembers the
// key it was opened on.
struct FileChoice
{
    // The handler captures this, so a FileChoice must stay where it was built: a copy would go on
    // counting in the first object. An empty file name means cancel. The returns are cast to int
    // because a lambda needs one return type on every path.
    explicit FileChoice(const QString &file)
        : answers([this, file](QDialog *dialog) {
            auto *resources = qobject_cast<ResourcesManagerDialog *>(dialog);
            if (!resources)
                return int(QDialog::Rejected);
            // Counted after the cast, so a dialog of another kind is rejected without being taken
            // for the resources dialog.
            ++opened;
            auto *tree = resources->findChild<QTreeWidget *>(QStringLiteral("treeWidget_files"));
            const QList<QTreeWidgetItem *> current = tree->selectedItems();
            // Read before the choice below changes the selection; it stays empty when the dialog
            // opens with nothing selected.
            shownKey = current.isEmpty() ? QString() : current.first()->text(0);
            if (file.isEmpty())
                return int(QDialog::Rejected);
            // Recursive, since a file may sit below a folder item; without the flag findItems()
            // looks at top-level items alone.
            const QList<QTreeWidgetItem *> found =
                tree->findItems(file, Qt::MatchExactly | Qt::MatchRecursive);
            // A file missing from the tree cancels the dialog, so the test goes on and fails at
            // its own comparison instead of hanging in a modal loop.
            if (found.isEmpty())
                return int(QDialog::Rejected);
            // The item has to be current before doAccept(), which is called directly in place of a
            // click on the dialog's button.
            tree->setCurrentItem(found.first());
            resources->doAccept();
            return int(QDialog::Accepted);
        })
    {
    }
    ModalAnswers answers;
    int opened = 0;
    QString shownKey;
};

} // namespace

// Custom HTML blocks on the canvas (placeholder, live view) and their sheet (code, tokens of
// project files, switches).
class TestVrenkModuleHtml : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void insertedBlock();
    void caption_data();
    void caption();
    void preview_data();
    void preview();
    void onlyCodeSwitchesAndActiveReload();

    void sheetShape();
    void tokenAtCursor_data();
    void tokenAtCursor();
    void insertion_data();
    void insertion();
    void tokensMovedByHandSurviveReselection();
    void removedFileIsMarkedOnSelection();
    void undoRestoresCodeAndFilesTogether();
    void severalBlocksFollowTheirCode();
    void highlighting();
    void activateCodeSwitch();
    void anotherKindBindsNothing();
    void grabSheetAndCanvas();

    void namesInTheShippedCatalogues_data();
    void namesInTheShippedCatalogues();

private:
    WysiwygComponent *insertBlock();
    static CanvasWebView *webView(WysiwygComponent *item);
    void select(const QList<WysiwygComponent *> &items);
    // Asks the inspector on each call instead of keeping a pointer; null if the inspector has no
    // sheet of that name and type.
    InspectorHtml_general *sheet() const
    {
        return qobject_cast<InspectorHtml_general *>(
            site.view->getInspector()->getSheet(QStringLiteral("InspectorHtml_general")));
    }
    void typeCode(const QString &code);
    void clickInsert();

    // Shared by the tests but rebuilt by init() and cleanup(), so blocks, files and undo steps of
    // one test do not reach the next.
    ComponentView<VrenkDataHtml> site;
};

// QtTest calls this before each test function and again before each row of its data, so every row
// starts from a fresh site.
void TestVrenkModuleHtml::init()
{
    site.setUp();
}

void TestVrenkModuleHtml::cleanup()
{
    site.tearDown();
}

WysiwygComponent *TestVrenkModuleHtml::insertBlock()
{
    return site.insert(QStringLiteral("Add HTML"));
}

// Looks at direct children and stops at the first proxy, giving null if that proxy holds another
// kind of widget. QGraphicsItem is no QObject, hence dynamic_cast for the item and qobject_cast
// for the widget.
CanvasWebView *TestVrenkModuleHtml::webView(WysiwygComponent *item)
{
    const QList<QGraphicsItem *> children = item->childItems();
    for (QGraphicsItem *child : children) {
        if (auto *proxy = dynamic_cast<QGraphicsProxyWidget *>(child))
            return qobject_cast<CanvasWebView *>(proxy->widget());
    }
    return nullptr;
}


// Replaces the selection. An empty list leaves nothing selected; the tests use that, followed by
// selecting the block again, to make the sheet reload from the block's data.
void TestVrenkModuleHtml::select(const QList<WysiwygComponent *> &items)
{
    site.scene()->clearSelection();
    for (WysiwygComponent *item : items)
        item->setSelected(true);
}

void TestVrenkModuleHtml::typeCode(const QString &code)
{
    // As typed: one edit of the editor, which the binding records.
    QTextCursor cursor = sheet()->code_edit->textCursor();
    // Selecting the whole document first makes insertText() replace the old code in the same edit,
    // where clearing and then inserting would be two.
    cursor.select(QTextCursor::Document);
    cursor.insertText(code);
}

// Opens a modal dialog when the sheet is bound to HTML blocks, so the call returns after the
// dialog has been answered.
void TestVrenkModuleHtml::clickInsert()
{
    StylizedButton *button = sheet()->insertButton;
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// ---- Canvas ----

void TestVrenkModuleHtml::insertedBlock()
{
    WysiwygComponent *item = insertBlock();
    QVERIFY(item);
    QCOMPARE(site.data(item)->geometry.size, QSize(100, 100));
    QCOMPARE(QSize(item->minimumWidth, item->minimumHeight), QSize(10, 10));
    QVERIFY(item->zValue() >= 10000);
    QCOMPARE(site.scene()->undoStack.undoText(), QStringLiteral("Add HTML"));
    QVERIFY(!item->getModule()->isRotatable());
    QCOMPARE(item->getModule()->getInspectorNames(),
             (QStringList{QStringLiteral("InspectorHtml_general"), QStringLiteral("InspectorGeometry")}));
    CanvasWebView *view = webView(item);
    QVERIFY(view);
    // The view is created along with the block and merely hidden, since a new block has its
    // preview off.
    QVERIFY(view->isHidden());
}

// Each row holds a change to a new block and the texts its placeholder then paints. An empty list
// stands for a block that paints nothing.
void TestVrenkModuleHtml::caption_data()
{
    QTest::addColumn<HtmlSetter>("set");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("no title") << HtmlSetter([](VrenkDataHtml &) {}) << QStringList{"HTML"};
    QTest::newRow("title") << HtmlSetter([](VrenkDataHtml &d) { d.html_desc = QStringLiteral("Weather"); })
                           << QStringList{"Weather"};
    // Switching the code off affects the live view but not the placeholder, which still falls back
    // to the default caption.
    QTest::newRow("inactive keeps its caption") << HtmlSetter([](VrenkDataHtml &d) { d.html_data.setActive(false); })
                                                << QStringList{"HTML"};
    QTest::newRow("preview on") << HtmlSetter([](VrenkDataHtml &d) { d.enabled_preview = true; }) << QStringList();
}

void TestVrenkModuleHtml::caption()
{
    QFETCH(HtmlSetter, set);
    QFETCH(QStringList, texts);
    WysiwygComponent *item = insertBlock();
    site.change(item, set);
    // Set on the item directly, without an undo step, as only the area handed to paint() matters
    // here.
    item->geometry.size = QSize(380, 100);
    PaintedText painted;
    QPainter painter(&painted);
    item->getModule()->paint(&painter);
    // Painting must be finished before the recorded texts are read.
    painter.end();
    QCOMPARE(painted.texts, texts);
    // Rows with a caption are done here. The preview row goes on, because an empty text list would
    // not reveal a background or a frame.
    if (!texts.isEmpty())
        return;
    // With the preview on, nothing at all is drawn.
    QImage image(380, 100, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so both images are filled before they are compared.
    image.fill(Qt::transparent);
    QPainter imagePainter(&image);
    item->getModule()->paint(&imagePainter);
    imagePainter.end();
    QImage empty(image.size(), image.format());
    empty.fill(Qt::transparent);
    QVERIFY(image == empty);
}

// The view shows only when three conditions hold together: preview on, code active, code not
// empty. The first row meets them all and each later row breaks one.
void TestVrenkModuleHtml::preview_data()
{
    QTest::addColumn<HtmlSetter>("set");
    QTest::addColumn<bool>("shown");
    QTest::newRow("on, active code") << HtmlSetter([](VrenkDataHtml &d) {
        d.enabled_preview = true;
        d.html_data.setCode(QStringLiteral("<b>Hello</b> KX_INTERN_URL[notes.txt] $vrenk.LANG"));
    }) << true;
    QTest::newRow("off") << HtmlSetter([](VrenkDataHtml &d) { d.html_data.setCode(QStringLiteral("<b>Hello</b>")); })
                         << false;
    QTest::newRow("on, empty code") << HtmlSetter([](VrenkDataHtml &d) { d.enabled_preview = true; }) << false;
    QTest::newRow("on, inactive") << HtmlSetter([](VrenkDataHtml &d) {
        d.enabled_preview = true;
        d.html_data.setCode(QStringLiteral("<b>Hello</b>"));
        d.html_data.setActive(false);
    }) << false;
}

void TestVrenkModuleHtml::preview()
{
    QFETCH(HtmlSetter, set);
    QFETCH(bool, shown);
    WysiwygComponent *item = insertBlock();
    CanvasWebView *view = webView(item);
    QVERIFY(view);
    site.change(item, set);
    // isHidden() reports the view's own switch. isVisible() would also depend on its parents being
    // on screen, which has nothing to do with the block.
    QCOMPARE(view->isHidden(), !shown);
    if (!shown)
        return;
    // As typed: tokens and variables stay as they are.
    QCOMPARE(view->toPlainText(), QStringLiteral("Hello KX_INTERN_URL[notes.txt] $vrenk.LANG"));
    // The view holds markup alone, with no address behind it.
    QVERIFY(view->url().isEmpty());
}

void TestVrenkModuleHtml::onlyCodeSwitchesAndActiveReload()
{
    WysiwygComponent *item = insertBlock();
    CanvasWebView *view = webView(item);
    site.change(item, [](VrenkDataHtml &d) {
        d.enabled_preview = true;
        d.html_data.setCode(QStringLiteral("<p>one</p>"));
    });
    QCOMPARE(view->toPlainText(), QStringLiteral("one"));

    // Bypasses the block, so the text on show now differs from its code and any reload becomes
    // visible.
    view->setHtml(kSentinel);
    // Neither the title nor the position is part of the page, so the sentinel must survive both
    // changes.
    site.change(item, [](VrenkDataHtml &d) { d.html_desc = QStringLiteral("News"); });
    site.change(item, [](VrenkDataHtml &d) { d.geometry.pos += QPoint(5, 5); });
    QCOMPARE(view->toPlainText(), QStringLiteral("not reloaded"));

    // A step of another block between the two code changes keeps them from merging; otherwise the
    // undo below would take back "one" together with "two".
    QVERIFY(insertBlock());
    site.change(item, [](VrenkDataHtml &d) { d.html_data.setCode(QStringLiteral("<p>two</p>")); });
    QCOMPARE(view->toPlainText(), QStringLiteral("two"));
    // Undo does not pass through site.change(), so this checks that the view also follows data
    // restored from the stack.
    site.scene()->undoStack.undo();
    QCOMPARE(view->toPlainText(), QStringLiteral("one"));

    site.change(item, [](VrenkDataHtml &d) { d.html_data.setActive(false); });
    QVERIFY(view->isHidden());
    site.change(item, [](VrenkDataHtml &d) { d.html_data.setActive(true); });
    QVERIFY(!view->isHidden());
    site.change(item, [](VrenkDataHtml &d) { d.enabled_preview = false; });
    QVERIFY(view->isHidden());
}

// ---- Sheet ----

void TestVrenkModuleHtml::sheetShape()
{
    InspectorHtml_general *htmlSheet = sheet();
    QVERIFY(htmlSheet);
    QCOMPARE(htmlSheet->getPreferredHeight(), 445);
    QCOMPARE(htmlSheet->getIconName(), QStringLiteral("inspect_html.png"));
    QVERIFY(htmlSheet->acceptsMultipleSelection());
    QVERIFY(htmlSheet->main_box->isCheckable());
    QVERIFY(htmlSheet->main_box->isFlat());
    QCOMPARE(htmlSheet->main_box->title(), QStringLiteral("activate code"));
    QVERIFY(htmlSheet->main_box->font().bold());
    QCOMPARE(htmlSheet->main_box->font().pixelSize(), 11);
    QCOMPARE(htmlSheet->group_button_html->buttonList(), QList<StylizedButton *>{htmlSheet->insertButton});
    QCOMPARE(htmlSheet->insertButton->toolTip(), QStringLiteral("Add the url of a file in your HTML code"));
    QVERIFY(!htmlSheet->insertButton->icon().isNull());
    QVERIFY(QFile::exists(QStringLiteral(QV_BUILD_DIR "/datas/skins/default/images/wysiwyg/inspect_html.png")));
}

// Positions count characters, and the token spans 24 of them: 14 up to and including "[", 9 for
// notes.txt and 1 for "]", so it runs from 2 to 26. Both ends of the cursor must lie strictly
// inside the same token. Positions 2 and 26 touch it from outside and give -1 for start and end.
void TestVrenkModuleHtml::tokenAtCursor_data()
{
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("name");
    // "ab" then the token for notes.txt at 2..26, then "cd" and a second token at 28..48.
    QTest::newRow("between K and X") << 3 << 3 << 2 << 26 << "notes.txt";
    QTest::newRow("before K") << 2 << 2 << -1 << -1 << "";
    QTest::newRow("after ]") << 26 << 26 << -1 << -1 << "";
    QTest::newRow("inside the name") << 20 << 20 << 2 << 26 << "notes.txt";
    QTest::newRow("selection inside") << 5 << 20 << 2 << 26 << "notes.txt";
    QTest::newRow("selection to its end") << 5 << 26 << -1 << -1 << "";
    // 5 lies in the first token and 35 in the second, so no single token encloses the selection.
    QTest::newRow("selection over two") << 5 << 35 << -1 << -1 << "";
    QTest::newRow("second token") << 40 << 40 << 28 << 48 << "b.png";
}

void TestVrenkModuleHtml::tokenAtCursor()
{
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, name);
    // A sheet on its own is enough here, as the search needs just a cursor on its document.
    InspectorHtml_general htmlSheet;
    htmlSheet.code_edit->setPlainText(QStringLiteral("abKX_INTERN_URL[notes.txt]cdKX_INTERN_URL[b.png]"));
    QTextCursor cursor(htmlSheet.code_edit->document());
    // The first call moves anchor and position together; the second moves the position alone and
    // so creates the selection. With equal values the cursor stays a plain one.
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    // Start values that no row expects for start or end show that both are written even without a
    // match. The name, in contrast, must be left as it was.
    int foundStart = 0;
    int foundEnd = 0;
    QString foundName = QStringLiteral("unchanged");
    htmlSheet.findUrlTokenAtCursor(cursor, foundStart, foundEnd, foundName);
    QCOMPARE(foundStart, start);
    QCOMPARE(foundEnd, end);
    QCOMPARE(foundName, name.isEmpty() ? QStringLiteral("unchanged") : name);
}

// An empty chosen file cancels the dialog. The shown key is the file the dialog is opened on, and
// it is empty unless the cursor stands in a token.
void TestVrenkModuleHtml::insertion_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("shownKey");
    QTest::addColumn<QString>("result");
    // Position 10 is just after the opening quote, since <img src=" has 10 characters.
    QTest::newRow("at the cursor") << "<img src=\"\">" << 10 << 10 << "notes.txt" << ""
                                   << "<img src=\"KX_INTERN_URL[notes.txt]\">";
    // The selection from 9 to 13 is exactly the word here; the quotes around it stay.
    QTest::newRow("replacing a selection") << "<a href=\"here\">" << 9 << 13 << "notes.txt" << ""
                                           << "<a href=\"KX_INTERN_URL[notes.txt]\">";
    // Inserted at the cursor, the token would be cut in two.
    QTest::newRow("replacing the token around the cursor") << "x KX_INTERN_URL[notes.txt] y" << 20 << 20
                                                           << "notes.txt" << "notes.txt" << "x KX_INTERN_URL[notes.txt] y";
    QTest::newRow("cancelled") << "x KX_INTERN_URL[notes.txt] y" << 20 << 20 << "" << "notes.txt"
                               << "x KX_INTERN_URL[notes.txt] y";
}

void TestVrenkModuleHtml::insertion()
{
    QFETCH(QString, code);
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(QString, chosen);
    QFETCH(QString, shownKey);
    QFETCH(QString, result);
    WysiwygComponent *item = insertBlock();
    select({item});
    typeCode(code);
    QCOMPARE(site.data(item)->html_data.code(), code);
    QTextCursor cursor = sheet()->code_edit->textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    // textCursor() returns a copy, so moving it changes nothing in the editor until it is set
    // back.
    sheet()->code_edit->setTextCursor(cursor);

    FileChoice choice(chosen);
    clickInsert();
    QCOMPARE(choice.opened, 1);
    QCOMPARE(choice.shownKey, shownKey);
    QCOMPARE(sheet()->code_edit->toPlainText(), result);
    QCOMPARE(site.data(item)->html_data.code(), result);
    // The list of attached files must match the tokens found in the code, in the same order, also
    // after a cancelled dialog.
    QCOMPARE(urls(site.data(item)), HtmlCodeData::tokenNames(result));
}

void TestVrenkModuleHtml::tokensMovedByHandSurviveReselection()
{
    // The file must really exist: selecting the block again replaces tokens of missing files with
    // the marker. Its content does not matter.
    QVERIFY(writeFileBytes(site.project->projectContext().filesPath() + QStringLiteral("b.png"), "x"));
    WysiwygComponent *item = insertBlock();
    select({item});
    FileChoice choice(QStringLiteral("notes.txt"));
    clickInsert();
    // The old code already holds the notes.txt token, so the new one comes first and the file list
    // has to follow the order in the code.
    typeCode(QStringLiteral("KX_INTERN_URL[b.png] ") + site.data(item)->html_data.code());
    QCOMPARE(urls(site.data(item)), (QStringList{"b.png", "notes.txt"}));
    // The first token removed and the others swapped by hand.
    typeCode(QStringLiteral("KX_INTERN_URL[notes.txt] KX_INTERN_URL[b.png]"));
    // Forces the sheet to fill its editor again from the block, where tokens matched with files by
    // an outdated order would come back swapped.
    select({});
    select({item});
    QCOMPARE(sheet()->code_edit->toPlainText(), QStringLiteral("KX_INTERN_URL[notes.txt] KX_INTERN_URL[b.png]"));
}

void TestVrenkModuleHtml::removedFileIsMarkedOnSelection()
{
    const QString files = site.project->projectContext().filesPath();
    QVERIFY(writeFileBytes(files + QStringLiteral("gone.txt"), "x"));
    WysiwygComponent *item = insertBlock();
    select({item});
    typeCode(QStringLiteral("<a href=\"KX_INTERN_URL[gone.txt]\">KX_INTERN_URL[notes.txt]</a>"));
    // Removed after typing, so the code was stored while the file still existed.
    QVERIFY(QFile::remove(files + QStringLiteral("gone.txt")));
    // Counted after typing, so any further step would come from selecting the block.
    const int steps = site.scene()->undoStack.count();
    select({});
    select({item});
    const QString marked = QStringLiteral("<a href=\"") + kMarker + QStringLiteral("\">KX_INTERN_URL[notes.txt]</a>");
    QCOMPARE(sheet()->code_edit->toPlainText(), marked);
    // Marking happens in the editor alone; merely looking at a block must not create something to
    // undo.
    QCOMPARE(site.scene()->undoStack.count(), steps);
    // The block takes the marked code with its next change, which can be undone.
    QTest::keyClicks(sheet()->html_description, QStringLiteral("t"));
    QCOMPARE(site.data(item)->html_data.code(), marked);
    QCOMPARE(urls(site.data(item)), QStringList{"notes.txt"});
}

void TestVrenkModuleHtml::undoRestoresCodeAndFilesTogether()
{
    WysiwygComponent *item = insertBlock();
    select({item});
    typeCode(QStringLiteral("<p>"));
    // Another step between, or the changes of the block merge into one.
    QVERIFY(insertBlock());
    // Clears whatever the insertion left selected, so the sheet edits the first block alone.
    select({item});
    // Puts the token after <p>, whatever position the editor took when the block was selected
    // again.
    QTextCursor cursor = sheet()->code_edit->textCursor();
    cursor.movePosition(QTextCursor::End);
    sheet()->code_edit->setTextCursor(cursor);
    FileChoice choice(QStringLiteral("notes.txt"));
    clickInsert();
    QCOMPARE(site.data(item)->html_data.code(), QStringLiteral("<p>KX_INTERN_URL[notes.txt]"));
    QCOMPARE(urls(site.data(item)), QStringList{"notes.txt"});
    // Code and file list belong to one step. Were they recorded apart, a single undo would leave a
    // file attached that no token names.
    site.scene()->undoStack.undo();
    QCOMPARE(site.data(item)->html_data.code(), QStringLiteral("<p>"));
    QVERIFY(urls(site.data(item)).isEmpty());
    site.scene()->undoStack.redo();
    QCOMPARE(urls(site.data(item)), QStringList{"notes.txt"});
}

void TestVrenkModuleHtml::severalBlocksFollowTheirCode()
{
    WysiwygComponent *first = insertBlock();
    WysiwygComponent *second = insertBlock();
    select({first, second});
    FileChoice choice(QStringLiteral("notes.txt"));
    clickInsert();
    // One click on the shared sheet must reach both blocks, each with its own code and file list.
    for (WysiwygComponent *item : {first, second}) {
        QCOMPARE(site.data(item)->html_data.code(), QStringLiteral("KX_INTERN_URL[notes.txt]"));
        QCOMPARE(urls(site.data(item)), QStringList{"notes.txt"});
    }
    // Each block selected alone keeps its token.
    select({first});
    QCOMPARE(sheet()->code_edit->toPlainText(), QStringLiteral("KX_INTERN_URL[notes.txt]"));
}

void TestVrenkModuleHtml::highlighting()
{
    InspectorHtml_general htmlSheet;
    // Positions in this text: the accented letter at 3, the tilde at 4, the token from 6. Its 14
    // leading characters put the file name at 20 to 28 and the closing bracket at 29.
    htmlSheet.code_edit->setPlainText(QStringLiteral("<p>\u00e9~ KX_INTERN_URL[notes.txt]</p>"));
    // Runs at once, so the formats are there without waiting for the event loop.
    htmlSheet.highlighter->rehighlight();
    const QTextBlock block = htmlSheet.code_edit->document()->firstBlock();
    auto formatAt = [&](int position) {
        QTextCharFormat format;
        // A syntax highlighter keeps its formats in the layout of the block and not in the
        // character formats of the document, so a text cursor would not see them.
        const QList<QTextLayout::FormatRange> ranges = block.layout()->formats();
        for (const QTextLayout::FormatRange &range : ranges) {
            // Ranges are half open: a name starting at 20 with length 9 covers 28 but not 29.
            // Where ranges overlap, the later one wins in the merge.
            if (position >= range.start && position < range.start + range.length)
                format.merge(range.format);
        }
        return format;
    };
    QCOMPARE(formatAt(3).underlineStyle(), QTextCharFormat::SingleUnderline);
    QCOMPARE(formatAt(4).underlineStyle(), QTextCharFormat::NoUnderline);
    const QTextCharFormat token = formatAt(6);
    QCOMPARE(token.foreground().color(), QColor(Qt::blue));
    QCOMPARE(token.fontWeight(), int(QFont::Bold));
    const QTextCharFormat name = formatAt(21);
    QCOMPARE(name.foreground().color(), QColor(Qt::darkMagenta));
    QCOMPARE(name.fontWeight(), int(QFont::Bold));
    QCOMPARE(formatAt(29).foreground().color(), QColor(Qt::blue));
}

void TestVrenkModuleHtml::activateCodeSwitch()
{
    WysiwygComponent *item = insertBlock();
    select({item});
    InspectorHtml_general *htmlSheet = sheet();
    QVERIFY(htmlSheet->main_box->isChecked());
    QVERIFY(htmlSheet->code_edit->isEnabled());
    htmlSheet->main_box->setChecked(false);
    QVERIFY(!site.data(item)->html_data.isActive());
    QVERIFY(!site.data(item)->hasContent());
    // Editor and insert button sit inside the checkable group box, which disables its children
    // when unchecked.
    QVERIFY(!htmlSheet->code_edit->isEnabled());
    QVERIFY(!htmlSheet->insertButton->isEnabled());
    // The switch is a recorded step like any edit, so one undo makes the block active again.
    site.scene()->undoStack.undo();
    QVERIFY(site.data(item)->html_data.isActive());

    // The preview switch and the title too.
    htmlSheet->cb_enabled_preview->click();
    QVERIFY(site.data(item)->enabled_preview);
    QTest::keyClicks(htmlSheet->html_description, QStringLiteral("Map"));
    QCOMPARE(site.data(item)->html_desc, QStringLiteral("Map"));
}

void TestVrenkModuleHtml::anotherKindBindsNothing()
{
    WysiwygComponent *html = insertBlock();
    select({html});
    ComponentDataBase *zoneData = site.view->addNewComponent(QStringLiteral("VrenkDataColorZone"), QStringLiteral("Add"));
    WysiwygComponent *zone = nullptr;
    // addNewComponent() returns the data and not the item, so the item is found by comparing data
    // pointers.
    for (WysiwygComponent *item : site.components(true)) {
        if (item->getComponentData() == zoneData)
            zone = item;
    }
    QVERIFY(zone);
    InspectorHtml_general *htmlSheet = sheet();
    // The sheet is bound by hand to a block of a kind it does not serve, after its earlier binding
    // to the HTML block is dropped.
    htmlSheet->clear();
    htmlSheet->setModule(zone->getModule()->getDataSnapshot(), zone->getModule());
    // Taken after the zone was added and bound, so the comparison at the end covers just the
    // typing and the click.
    const int steps = site.scene()->undoStack.count();
    QTest::keyClicks(htmlSheet->html_description, QStringLiteral("x"));
    FileChoice choice(QStringLiteral("notes.txt"));
    clickInsert();
    QCOMPARE(choice.opened, 0);
    QCOMPARE(site.scene()->undoStack.count(), steps);
}

void TestVrenkModuleHtml::grabSheetAndCanvas()
{
    WysiwygComponent *item = insertBlock();
    site.change(item, [](VrenkDataHtml &d) {
        d.html_desc = QStringLiteral("Weather widget");
        d.html_data.setCode(QStringLiteral("<div class=\"w\">M\u00e9t\u00e9o</div>\n<img src=\"KX_INTERN_URL[notes.txt]\">\n"
                                           "<script>show('$vrenk.LANG');</script>"));
        // The code is set on the data and not typed in the sheet, so the list of attached files is
        // rebuilt here to match its token.
        d.html_data.rebuildAttachedFiles();
    });
    select({item});
    InspectorHtml_general *htmlSheet = sheet();
    htmlSheet->resize(220, htmlSheet->getPreferredHeight());
    const QImage picture = htmlSheet->grab().toImage();
    QVERIFY(!picture.isNull());
    // The pictures go to the temporary folder for a look by eye; the test itself checks only that
    // they could be made and saved.
    QVERIFY(picture.save(QDir::temp().filePath(QStringLiteral("InspectorHtml_general.png"))));
    QImage canvas(220, 140, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.translate(10, 10);
    item->getModule()->paint(&painter);
    // The block was painted 10 pixels in, and at 100 pixels high it ends at 110. The strip with
    // the icon is drawn in plain canvas coordinates and starts at 120, so the two do not overlap.
    painter.resetTransform();
    painter.fillRect(0, 120, 220, 20, QColor(64, 64, 80));
    painter.drawImage(QRect(2, 120, 20, 20),
                      QImage(QStringLiteral(QV_SOURCE_DIR "/data/datas/skins/default/images/wysiwyg/inspect_html.png")));
    painter.end();
    QVERIFY(canvas.scaled(440, 280).save(QDir::temp().filePath(QStringLiteral("html_canvas.png"))));
}

void TestVrenkModuleHtml::namesInTheShippedCatalogues_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts");
    // The tooltip says "URL" here, while the source text checked in sheetShape() says "url". The
    // difference proves that the text comes from the catalogue and is not the untranslated
    // fallback.
    QTest::newRow("en") << "en" << QStringList{"HTML", "HTML properties", "Title", "activate code",
                                               "Add the URL of a file in your HTML code"};
    QTest::newRow("fr") << "fr" << QStringList{"HTML", "Propri\u00e9t\u00e9s HTML", "Titre", "activer le code",
                                               "Ajouter l'adresse d'un fichier dans votre code HTML"};
}

void TestVrenkModuleHtml::namesInTheShippedCatalogues()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral(QV_BUILD_DIR "/datas/languages/app_") + language + QStringLiteral(".qm")));
    // Installed before the module and the sheet are built, so that texts translated during
    // construction come from this catalogue.
    QCoreApplication::installTranslator(&catalogue);
    QScopedPointer<WysiwygModuleGeneric> module(VrenkDataHtml().createModule());
    InspectorHtml_general htmlSheet;
    // The order must match the rows: component name, inspector title, title label, code switch,
    // tooltip.
    const QStringList shown{module->getComponentName(), module->getInspectorTitle(),
                            htmlSheet.findChild<QLabel *>(QStringLiteral("label"))->text(), htmlSheet.main_box->title(),
                            htmlSheet.insertButton->toolTip()};
    // Removed before the comparison, because a failing QCOMPARE leaves the function at once. The
    // strings are already collected by then.
    QCoreApplication::removeTranslator(&catalogue);
    QCOMPARE(shown, texts);
}

// The class is declared in a source file with Q_OBJECT, so its generated meta code has to be
// included at the end, after the full declaration.
QV_TEST_MAIN(TestVrenkModuleHtml)
#include "tst_VrenkModuleHtml.moc"
