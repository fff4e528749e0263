/*
 * Shows a text component on the canvas and lets its text be edited in place. Everything centres on
 * one QTextDocument: the editor's own when the item is editable, otherwise a plain one owned by
 * the module, and initialize must have run before there is either. Text goes from the language
 * record into the document through reloadDocument, and comes back through commitText, which also
 * hands the change to the scene. The document's modified flag decides whether leaving edit mode
 * commits anything, and the reloading flag keeps changes made by loading from being taken for
 * typing.
 */
#include "components/text/VrenkModuleText.h"

#include "canvas/WysiwygScene.h"
#include "canvas/WysiwygView.h"
#include "components/common/ButtonProperties.h"
#include "components/text/EditorHtmlFormatter.h"
#include "components/text/InspectorRichText.h"
#include "components/text/RichTextWidget.h"
#include "components/text/TaggedTextFormatter.h"
#include "components/text/VrenkDataText.h"
#include "components/text/VrenkLanguageDataText.h"
#include "inspector/ComponentActionButton.h"
#include "inspector/WysiwygInspector.h"
#include "util/Translations.h"
#include "util/Utils.h"

#include <QHBoxLayout>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The generated block pads its content by 2 px on each side; the document lays out at the
// same width so that lines break where the page breaks them.
constexpr int kDocumentMargin = 2;

} // namespace

WindowsTextEdit::WindowsTextEdit(QWidget *parent)
    : QTextEdit(parent)
{
}

// Pasted and dropped content is reduced to its plain text, so fonts, colours and links from
// elsewhere do not enter the document; the inserted characters take the format at the cursor.
void WindowsTextEdit::insertFromMimeData(const QMimeData *source)
{
    if (source)
        insertPlainText(source->text());
}

// The corners (0, 0) and (-1, -1) make a QRect of width and height 0, so the rectangle counts as
// null until an edit starts.
VrenkModuleText::VrenkModuleText()
    : editStartRect(QPoint(0, 0), QPoint(-1, -1))
{
}

VrenkModuleText::~VrenkModuleText()
{
    // The pointers are cleared, not deleted: a document created without an editor is a QObject
    // child of this module and goes with it.
    document = nullptr;
    editor = nullptr;
    formattingWidget = nullptr;
}

// Null when there is no data or it is of another class, so callers have to test the result.
VrenkDataText *VrenkModuleText::textData() const
{
    return dynamic_cast<VrenkDataText *>(getData());
}

// A scene can be shown by several views; the first that is a WysiwygView is taken. Null when the
// module has no item, the item is in no scene, or no view is of that class.
WysiwygView *VrenkModuleText::findCanvasView() const
{
    QGraphicsScene *scene = item ? item->scene() : nullptr;
    if (!scene)
        return nullptr;
    const QList<QGraphicsView *> views = scene->views();
    for (QGraphicsView *view : views) {
        if (auto *canvas = qobject_cast<WysiwygView *>(view))
            return canvas;
    }
    return nullptr;
}

// Wraps the text at the width of the text rectangle. The margin lies inside that width: a
// rectangle 200 wide leaves 200 - 2 * 2 = 196 for the lines.
void VrenkModuleText::updateDocumentLayout()
{
    VrenkDataText *d = textData();
    if (!document || !d)
        return;
    const int w = d->getTextRect().width();
    document->setDocumentMargin(kDocumentMargin);
    document->setPageSize(QSizeF(w, 100000));
    // Has to come last: setTextWidth also resets the page height, which leaves the text as one
    // unbroken column of width w.
    document->setTextWidth(w);
}

// Qt applies a default style sheet to HTML inserted after it is set, not to text already there. A
// changed link colour therefore needs the text loaded again, and this has to run before the load.
void VrenkModuleText::applyLinkStyleSheet()
{
    VrenkDataText *d = textData();
    if (!document || !d)
        return;
    QString sheet = QStringLiteral("a {color:#") + toHexColor(d->data.normal_link_color.color(), false)
                    + QLatin1Char(';');
    // Qt underlines imported links by itself, so a rule is needed just for the case without
    // underline.
    if (!d->data.normal_link_underlined)
        sheet += QStringLiteral("text-decoration:none;");
    sheet += QStringLiteral(" }");
    document->setDefaultStyleSheet(sheet);
}

// Replaces the document's content with the stored text of the current language, dropping edits
// that were not committed. Clearing the modified flag afterwards keeps the load itself from being
// committed when edit mode ends.
void VrenkModuleText::reloadDocument()
{
    VrenkDataText *d = textData();
    if (!document || !d)
        return;
    VrenkLanguageDataText *record = d->getLanguageData(getCurrentLangCode());
    const QString text = record ? record->text : QString();
    applyLinkStyleSheet();
    loadTaggedText(document, text);
    document->setModified(false);
    placeEditor();
}

void VrenkModuleText::initialize(bool isNew)
{
    VrenkModuleGeneric::initialize(isNew);
    WysiwygView *view = findCanvasView();
    if (item && item->isEditable()) {
        // Initializing again replaces the earlier editor; deleting a null pointer does nothing.
        delete editor.data();
        editor = new WindowsTextEdit(view ? view->viewport() : nullptr);
        editor->hide();
        connect(editor->verticalScrollBar(), &QScrollBar::valueChanged, this, &VrenkModuleText::scrollBarChanged);
        editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        editor->setLineWidth(0);
        editor->setFrameShape(QFrame::NoFrame);
        // The editor's own document is shared, so what is typed is what paint draws and commitText
        // reads, with no copying between them.
        document = editor->document();
        connect(editor, &QTextEdit::textChanged, this, &VrenkModuleText::onTextChanged);
    } else {
        document = new QTextDocument(this);
    }
    document->setDocumentMargin(kDocumentMargin);
    // The document must exist by now, because updateFromData loads text into it. The qualified
    // name calls this class's version even where a subclass overrides it.
    if (isNew)
        VrenkModuleText::updateFromData(QString());
    reloadDocument();
}

void VrenkModuleText::updateFromData(const QString &previousDump)
{
    VrenkModuleGeneric::updateFromData(previousDump);
    // Loading makes the editor emit textChanged; with the flag set, onTextChanged does not report
    // it as a pending edit.
    reloading = true;
    reloadDocument();
    reloading = false;
    if (!isBeingResized() && document) {
        document->setModified(false);
        updateToolTip();
    }
    VrenkDataText *d = textData();
    if (item && d) {
        // Room for the border on both sides plus 10 for the content: a border of 3 gives 10 + 2 *
        // 3 = 16 in each direction.
        const int minimum = 10 + 2 * int(d->background.border_size);
        item->minimumWidth = minimum;
        item->minimumHeight = minimum;
    }
}

bool VrenkModuleText::onPropertyChanged(QObject *sender, ComponentDataBase *data, ComponentDataBase *snapshot)
{
    return VrenkModuleGeneric::onPropertyChanged(sender, data, snapshot);
}

// Draws in the component's own coordinates: first the shadow with the text or placeholder, then
// the blog button. While the editor is open the first part is left out, but the button is still
// drawn.
void VrenkModuleText::paint(QPainter *painter)
{
    VrenkDataText *d = textData();
    if (!d)
        return;
    const QSize size = d->geometry.size;
    const bool editable = item && item->isEditable();
    // On the canvas the editor shows the text being edited; a picture of the page draws it.
    const bool editing = !paintingPicture && item && item->isInEditMode();
    if (!document || document->isEmpty()) {
        // An empty text gets a placeholder on an editable canvas alone, so pictures of a page that
        // is not editable stay free of it.
        if (editable && !editing) {
            paintShadow(painter);
            paintPlaceholder(painter, QRect(QPoint(0, 0), size), QString());
        }
    } else if (!editing) {
        paintShadow(painter);
        const QRect r = d->getTextRect();
        painter->translate(r.left(), r.top());
        // drawContents clips to the rectangle it is given but paints unclipped when that is null,
        // so a rectangle without area has to be skipped here.
        if (r.width() >= 1 && r.height() >= 1) {
            const bool hinted = painter->testRenderHint(QPainter::TextAntialiasing);
            painter->setRenderHint(QPainter::TextAntialiasing, true);
            document->drawContents(painter, QRectF(0, 0, r.width(), r.height()));
            painter->setRenderHint(QPainter::TextAntialiasing, hinted);
        }
        // The button below is placed relative to the component's corner, so the shift to the text
        // rectangle must be undone first.
        painter->translate(-r.left(), -r.top());
    }

    if (!d->enabled_blog)
        return;
    const QRect rect = d->getRect();
    // The button is 130 wide at most and shrinks with a narrower component: at a width of 90 it is
    // 90.
    const int bw = qMin(rect.width(), 130);
    const QString label = QStringLiteral("(?) ")
                          + Translations::translateInLanguage("WebCommonMessages", "label_message(s)",
                                                              getLangCodeOrDefault());
    ButtonProperties look;
    look.but_shape_type = 11;
    look.has_3d_effect = d->blog_3d_effect;
    look.has_shadow = d->blog_but_shadow;
    look.state_normal.bg.color = d->blog_col_but_bg1;
    look.state_normal.gloss_color = d->blog_col_button_gloss;
    look.state_normal.font_color = d->blog_col_but_text;
    const QImage button = look.renderPixmap(0, QSize(bw, 16), label, QPixmap(), QPixmap(), -1).toImage();
    // Right-aligned below the component with one pixel row between. For a component of 300 by 100
    // the button starts at x = 300 - 130 = 170 and y = 101, outside the component's own rectangle.
    const QRect target(QPoint(rect.width() - bw, rect.height() + 1), QSize(bw, 16));
    // The shadow goes down before the button so that the button covers it, and it is left out
    // while the component is being resized.
    if (!isBeingResized() && d->blog_but_shadow) {
        QImage shadow;
        const QRect shadowRect = buildShadowImage(target, button, shadow);
        painter->drawImage(shadowRect, shadow);
    }
    painter->drawImage(target.topLeft(), button);
}

// The flag makes paint draw the document even during an edit, when the canvas would leave that to
// the editor widget. It must be reset afterwards, or the text would be drawn beneath the open
// editor.
void VrenkModuleText::paintPicture(QPainter *painter)
{
    paintingPicture = true;
    paint(painter);
    paintingPicture = false;
}

// The hint is shown for an empty, editable text outside edit mode; in the other cases it is
// cleared, so this has to run again whenever one of those conditions changes.
void VrenkModuleText::updateToolTip()
{
    if (!item)
        return;
    if (document && document->isEmpty() && item->isEditable() && !item->isInEditMode())
        item->setToolTip(tr("Double Click here to edit text"));
    else
        item->setToolTip(QString());
}

// Centres the text rectangle on the component and gives the result in viewport coordinates, since
// the editor is a child of the viewport. Bounds of 200 by 100 at (50, 40) have their centre at
// (150, 90); a text rectangle of 180 by 80 then starts at (60, 50) before mapping. Without an
// editor, data or item the result is an invalid rectangle.
QRect VrenkModuleText::editorGeometry() const
{
    VrenkDataText *d = textData();
    WysiwygView *view = findCanvasView();
    if (!editor || !d || !item)
        return QRect(0, 0, -1, -1);
    QRectF bounds = item->shape().boundingRect();
    bounds.moveTopLeft(QPointF(d->geometry.pos));
    const QPointF centre = bounds.center();
    const QRect r = d->getTextRect();
    const QPointF corner(centre.x() - r.width() / 2.0, centre.y() - r.height() / 2.0);
    const QPoint rounded(qRound(corner.x()), qRound(corner.y()));
    const QPoint origin = view ? view->mapFromScene(QPointF(rounded)) : rounded;
    return QRect(origin, r.size());
}

void VrenkModuleText::placeEditor()
{
    if (editor) {
        editor->setGeometry(editorGeometry());
        QTextCursor cursor = editor->textCursor();
        cursor.movePosition(QTextCursor::Start);
        editor->setTextCursor(cursor);
    }
    // Runs without an editor too, as a document that is just painted needs its wrap width as well.
    updateDocumentLayout();
}

// Switching on prepares and shows the editor and puts the formatting widget into the inspector;
// switching off undoes that and commits the text if it was modified.
void VrenkModuleText::setEditMode(bool on)
{
    VrenkDataText *d = textData();
    WysiwygView *view = findCanvasView();
    WysiwygInspector *inspector = view ? view->getInspector() : nullptr;
    if (on) {
        if (!editor || !d)
            return;
        QPalette palette = editor->palette();
        const QColor c = d->background.gradient.col1.color();
        // A background that is invalid or nearly transparent is replaced by a faint white. The
        // limit of 0.05 falls between alpha 12 and 13 of 255: 12 is replaced, 13 is kept.
        const QColor base = c.isValid() && c.alphaF() > 0.05 ? c : QColor(255, 255, 255, 10);
        palette.setBrush(QPalette::All, QPalette::Base, QBrush(base));
        editor->setPalette(palette);
        editor->setAutoFillBackground(true);
        editor->moveCursor(QTextCursor::Start);

        // Changes the formatting widget makes to the editor while it is set up are not typing; the
        // flag hides them from onTextChanged, and clearing the modified state below keeps them
        // from causing a commit.
        reloading = true;
        formattingWidget = new RichTextWidget(view, editor);
        formattingWidget->linkSettings.copyFrom(&d->data);
        reloading = false;
        editor->document()->setModified(false);

        if (auto *sheet = qobject_cast<InspectorRichText *>(
                inspector ? inspector->getSheet(QStringLiteral("InspectorRichText")) : nullptr)) {
            // A QWidget does not accept a second layout while it has one, so the previous one must
            // go before setLayout.
            delete sheet->layout();
            auto *layout = new QHBoxLayout;
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(formattingWidget);
            sheet->setLayout(layout);
            inspector->selectSheet(sheet);
        }

        const QPoint pos = d->geometry.pos;
        const QSize size = item ? item->geometry.size : d->geometry.size;
        // Remembers the area covered when the edit starts, so that leaving edit mode can redraw it
        // even if the geometry has changed meanwhile.
        editStartRect = QRect(pos, size);
        placeEditor();
        editor->show();
        editor->moveCursor(QTextCursor::Start);
        // A shown or resized QTextEdit lays its document out to its own viewport, so the wrap
        // width is set again after show.
        updateDocumentLayout();
        editor->setFocus(Qt::OtherFocusReason);
        updateToolTip();
        return;
    }

    if (inspector) {
        WysiwygInspectorSheet *sheet = inspector->getSheet(QStringLiteral("InspectorRichText"));
        // Fades out just when the rich text sheet is still the current one; a sheet the user has
        // switched to stays open.
        if (sheet && inspector->getCurrentSheet() == sheet)
            inspector->fadeOut(false);
    }
    delete formattingWidget.data();
    if (editor)
        editor->hide();
    // An edit is written to the data snapshot, whereas onResized writes to the live data. Without
    // a snapshot the cast gives null and commitText returns without storing anything.
    if (document && document->isModified())
        commitText(dynamic_cast<VrenkDataText *>(getDataSnapshot()));
    if (item) {
        if (QGraphicsScene *scene = item->scene())
            scene->invalidate(QRectF(editStartRect));
        item->prepareGeometryUpdate();
        item->update();
    }
    updateDocumentLayout();
    updateToolTip();
}

// Writes the document to the target's record for the current language and registers the result
// with the scene. The text is converted, loaded back and converted again, so the record holds what
// a reloaded document yields and the document on screen matches it.
void VrenkModuleText::commitText(VrenkDataText *target)
{
    if (!document || !target)
        return;
    VrenkLanguageDataText *record = target->getLanguageData(getCurrentLangCode());
    if (!record)
        return;
    updateDocumentLayout();
    record->text = documentToTaggedText(document);
    loadTaggedText(document, record->text);
    updateDocumentLayout();
    record->text = documentToTaggedText(document);
    // The dump is taken from the whole component, so the target has to hold the new text before
    // this line.
    const QString dump = target->toString(QStringLiteral("dump"), true);
    if (WysiwygScene *scene = item ? item->getScene() : nullptr)
        scene->registerPropertyChange({item}, {dump});
    // Otherwise leaving edit mode later would commit the same text a second time.
    if (document)
        document->setModified(false);
}

void VrenkModuleText::onResized()
{
    VrenkModuleGeneric::onResized();
    // Commits whether or not the text was modified, and into the live data. The base class goes
    // first so that its resize handling is done before the text is laid out at the new width.
    commitText(textData());
}

// Carries out editing shortcuts on the editor. Paste ends up in
// WindowsTextEdit::insertFromMimeData and so brings in plain text; Shift+Ctrl+A drops the
// selection by moving the cursor to the start.
void VrenkModuleText::processKeySequence(const QKeySequence &keys)
{
    if (!editor)
        return;
    if (keys.matches(QKeySequence(QKeySequence::SelectAll)) != QKeySequence::NoMatch) {
        editor->selectAll();
    } else if (keys.matches(QKeySequence(QStringLiteral("SHIFT+CTRL+A"))) != QKeySequence::NoMatch) {
        editor->moveCursor(QTextCursor::Start);
    } else if (keys.matches(QKeySequence(QKeySequence::Cut)) != QKeySequence::NoMatch) {
        editor->cut();
    } else if (keys.matches(QKeySequence(QKeySequence::Copy)) != QKeySequence::NoMatch) {
        editor->copy();
    } else if (keys.matches(QKeySequence(QKeySequence::Paste)) != QKeySequence::NoMatch) {
        editor->paste();
    }
}

// Choosing another inspector sheet ends the edit. The rich text sheet is exempt because
// setEditMode selects it itself. The class name is compared exactly, so a subclass of that sheet
// would end the edit too.
void VrenkModuleText::inspectorSheetSelected(QWidget *sheet)
{
    if (!sheet || !item)
        return;
    if (QLatin1String(sheet->metaObject()->className()) != QLatin1String("InspectorRichText") && item->isInEditMode()) {
        item->setEditMode(false);
        if (WysiwygScene *scene = item->getScene())
            scene->selectionChange(true);
    }
}

// getActionButtons refers to this method by a string, which the compiler does not check, so both
// have to be renamed together. The switch goes through the item, whose edit state paint and the
// tool tip read.
void VrenkModuleText::action_edit_text_component()
{
    if (!item || item->isInEditMode())
        return;
    item->setEditMode(true);
    if (WysiwygScene *scene = item->getScene())
        scene->selectionChange(true);
}

void VrenkModuleText::scrollBarChanged(int)
{
    if (!item)
        return;
    item->prepareGeometryUpdate();
    item->update();
}

// The record is not touched here: the typed text stays in the document until commitText, and the
// view is just told that an edit is pending.
void VrenkModuleText::onTextChanged()
{
    if (reloading)
        return;
    // The typing run reaches the history when the text leaves its edit mode.
    if (WysiwygView *view = findCanvasView())
        view->setEditPending();
}

bool VrenkModuleText::isRotatable()
{
    return true;
}

bool VrenkModuleText::hasEditMode()
{
    return true;
}

// Each call creates new buttons and keeps no pointer to them, so the caller has to take them over.
QList<QGraphicsItem *> VrenkModuleText::getActionButtons()
{
    auto *remove = new ComponentActionButton(this, "action_remove");
    remove->setIcon(QIcon(QStringLiteral(":/inspectors/icone_delete.png")));
    auto *edit = new ComponentActionButton(this, "action_edit_text_component");
    edit->setIcon(QIcon(QStringLiteral(":/inspectors/icone_edit_text.png")));
    auto *inspect = new ComponentActionButton(this, "action_show_inspector");
    inspect->setIcon(QIcon(QStringLiteral(":/inspectors/icone_edit_properties.png")));
    return {remove, edit, inspect};
}

QStringList VrenkModuleText::getInspectorNames()
{
    return {QStringLiteral("InspectorText_general"), QStringLiteral("InspectorText_blog"),
            QStringLiteral("InspectorBackground"), QStringLiteral("InspectorGeometry")};
}

// The same name is looked up in setEditMode and compared in inspectorSheetSelected; the three have
// to agree.
QStringList VrenkModuleText::getEditModeInspectorNames() const
{
    return {QStringLiteral("InspectorRichText")};
}

QString VrenkModuleText::getInspectorTitle() const
{
    return tr("Text properties");
}
