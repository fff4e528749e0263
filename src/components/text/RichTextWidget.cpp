/*
 * Builds the formatting panel of a text editor and keeps the two in step. The buttons and boxes
 * call slots that change the format at the editor's cursor or selection, and the editor's signals
 * come back to show the format found there. The font, size and colour last chosen are static, so a
 * new panel starts from them. Links are character formats with an anchor code, and their extent is
 * found by walking the document from the cursor. Slots that change or follow the text end by
 * handing the focus back to the editor after a short delay.
 */
#include "components/text/RichTextWidget.h"

#include "app/ApplicationSettings.h"
#include "inspector/VrenkLinkDialog.h"
#include "ui_RichTextWidget.h"
#include "util/Translations.h"
#include "values/HyperLink.h"
#include "widgets/ModalRunner.h"
#include "widgets/WidgetHelpers.h"

#include <QAction>
#include <QActionGroup>
#include <QGroupBox>
#include <QIcon>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

QString RichTextWidget::lastFontFamily = QStringLiteral("Verdana");
// -1 means no size was chosen yet in this run; the first panel turns it into 8.
double RichTextWidget::lastPointSize = -1;
QColor RichTextWidget::lastTextColor = QColor(0, 0, 0, 255);

namespace {

const double pointSizes[] = {6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                             21, 22, 23, 24, 25, 26, 27, 28, 36, 48, 60, 72, 84, 96};

bool isDefinedLink(const QString &href)
{
    HyperLink link;
    link.setFromLinkCode(href);
    return link.isDefined();
}

// Prefers the list of families and falls back to the single family property, as a format may carry
// either. The result is empty when it has neither.
QString familyOf(const QTextCharFormat &format)
{
    const QStringList families = format.fontFamilies().toStringList();
    return families.isEmpty() ? format.property(QTextFormat::FontFamily).toString() : families.first();
}

// The href of the format that a cursor at this position reads.
QString hrefAt(const QTextCursor &cursor)
{
    return cursor.charFormat().anchorHref();
}

} // namespace

RichTextWidget::RichTextWidget(QWidget *parent, QTextEdit *editor)
    : QWidget(parent)
    , ui(new Ui::richtext_widgetClass)
{
    if (lastPointSize == -1)
        lastPointSize = 8;
    ui->setupUi(this);
    this->editor = editor;
    const QString linkImages = ApplicationSettings::getSkinImagesFolder() + QStringLiteral("richtext/");

    // Has to run before the current format is read: in an empty text that format comes from the
    // block format patched here.
    patchDefaultFont();

    QTextCharFormat format = editor->currentCharFormat();
    if (lastTextColor.isValid())
        format.setForeground(QBrush(lastTextColor));

    const QString suffix = Translations::currentLanguage() == QLatin1String("fr") ? QStringLiteral("_fr.png")
                                                                                   : QStringLiteral("_en.png");

    // A checkable style action, shown in the style it sets.
    const auto styleAction = [this, &suffix](const QString &image, const QString &text, const QKeySequence &keys,
                                             const QFont &look, void (RichTextWidget::*slot)(), QToolButton *button) {
        auto *action = new QAction(QIcon(QStringLiteral(":/text/") + image + suffix), text, this);
        action->setShortcut(keys);
        action->setFont(look);
        connect(action, &QAction::triggered, this, slot);
        action->setCheckable(true);
        // The button takes its icon, text and checked state from the action, so the code below
        // only has to update the action.
        button->setDefaultAction(action);
        return action;
    };
    QFont bold;
    bold.setWeight(QFont::Bold);
    boldAction = styleAction(QStringLiteral("bold"), tr("&Bold"), Qt::CTRL | Qt::Key_B, bold, &RichTextWidget::textBold,
                             ui->bt_bold);
    QFont italic;
    italic.setItalic(true);
    italicAction = styleAction(QStringLiteral("italic"), tr("&Italic"), Qt::CTRL | Qt::Key_I, italic,
                               &RichTextWidget::textItalic, ui->bt_italic);
    QFont underline;
    underline.setUnderline(true);
    underlineAction = styleAction(QStringLiteral("underline"), tr("&Underline"), Qt::CTRL | Qt::Key_U, underline,
                                  &RichTextWidget::textUnderline, ui->bt_underline);

    // An action group is exclusive by default: checking one alignment unchecks the others, which
    // showAlignment() relies on.
    auto *alignGroup = new QActionGroup(this);
    connect(alignGroup, &QActionGroup::triggered, this, &RichTextWidget::textAlign);
    auto alignAction = [alignGroup](const QString &image, const QString &text, const QKeySequence &keys,
                                    QToolButton *button) {
        auto *action = new QAction(QIcon(image), text, alignGroup);
        action->setShortcut(keys);
        action->setCheckable(true);
        button->setDefaultAction(action);
        return action;
    };
    alignLeftAction = alignAction(QStringLiteral(":/images/standard_icon_textleft.png"), tr("&Left"),
                                  QKeySequence(Qt::CTRL | Qt::Key_L), ui->bt_align_left);
    alignCenterAction = alignAction(QStringLiteral(":/images/standard_icon_textcenter.png"), tr("C&enter"),
                                    QKeySequence(Qt::CTRL | Qt::Key_E), ui->bt_align_center);
    alignRightAction = alignAction(QStringLiteral(":/images/standard_icon_textright.png"), tr("&Right"),
                                   QKeySequence(Qt::CTRL | Qt::Key_R), ui->bt_align_right);
    alignJustifyAction = alignAction(QStringLiteral(":/images/standard_icon_textjustify.png"), tr("&Justify"),
                                     QKeySequence(Qt::CTRL | Qt::Key_J), ui->bt_align_justify);

    setFontPixelSize(ui->comboFont, 11, false);
    connect(ui->comboFont, &QFontComboBox::currentFontChanged, this,
            qOverload<const QFont &>(&RichTextWidget::textFamily));

    // The label shows pixels while the item data holds points: 8 points appear as 11 and 96 as
    // 128. Lookups and textSize() go by the data, not by the label.
    for (double points : pointSizes)
        ui->comboSize->addItem(QIcon(), QString::number(qRound(points * 4 / 3)), points);
    connect(ui->comboSize, &QComboBox::textActivated, this, &RichTextWidget::textSize);
    ui->comboSize->setCurrentIndex(ui->comboSize->findData(format.fontPointSize(), Qt::UserRole, Qt::MatchExactly));

    ui->bt_color->setHasAlphaChoice(false);
    connect(ui->bt_color, qOverload<const QColor &>(&ColorControlPicker::colorChanged), this,
            &RichTextWidget::setTextColor);

    connect(editor, &QTextEdit::currentCharFormatChanged, this, &RichTextWidget::currentCharFormatChanged);
    connect(editor, &QTextEdit::cursorPositionChanged, this, &RichTextWidget::cursorPositionChanged);
    connect(editor, &QTextEdit::selectionChanged, this, &RichTextWidget::selectionChanged);

    auto linkAction = [this, &linkImages](const QString &file, const QString &text, const QString &tip,
                                          void (RichTextWidget::*slot)(), QToolButton *button) {
        auto *action = new QAction(QIcon(linkImages + file), text, this);
        action->setToolTip(tip);
        connect(action, &QAction::triggered, this, slot);
        button->setDefaultAction(action);
        return action;
    };
    createLinkAction = linkAction(QStringLiteral("create_link.png"), tr("Create hyperlink"),
                                  tr("tooltip:Create new link"), &RichTextWidget::createHyperlink, ui->bt_create_link);
    createLinkAction->setEnabled(false);
    modifyLinkAction = linkAction(QStringLiteral("modify_link.png"), tr("Modify hyperlink"), tr("tooltip:Modify a link"),
                                  &RichTextWidget::modifyHyperlink, ui->bt_modify_link);
    modifyLinkAction->setEnabled(false);
    removeLinkAction = linkAction(QStringLiteral("delete_link.png"), tr("Remove hyperlink"),
                                  tr("tooltip:Remove selected link"), &RichTextWidget::removeHyperlink,
                                  ui->bt_remove_link);

    // The editor's signals are connected by now and their slots use the link actions, so the
    // format is set only after those exist. The panel is then filled directly, without depending
    // on a signal being sent.
    editor->setCurrentCharFormat(format);
    updateRemoveLinkAction(editor->currentCharFormat().anchorHref());
    showFont(format);
    showColor(editor->textColor());
    showAlignment(editor->alignment());

    const QList<QGroupBox *> groups = findChildren<QGroupBox *>();
    for (QGroupBox *group : groups)
        setFontPixelSize(group, 11, true);
    lostFocus();
}

// The actions go with their Qt parents. The editor was handed in and is not deleted here.
RichTextWidget::~RichTextWidget()
{
    delete ui;
}

// Gives the block at the cursor the font of the text, so that characters typed without a format of
// their own match it. With the cursor at 1 the format read is that of the first character. If that
// position is already the end, or the text is empty, the last chosen family and size are used. The
// cursor is a copy, so the editor's own does not move.
void RichTextWidget::patchDefaultFont()
{
    QTextCursor cursor = editor->textCursor();
    QString family = lastFontFamily;
    int size = int(lastPointSize);
    // A document without any character refuses the move.
    if (editor->document()->characterCount() > 1)
        cursor.setPosition(1);
    if (!cursor.atEnd()) {
        const QTextCharFormat first = cursor.charFormat();
        family = familyOf(first);
        size = int(first.fontPointSize());
    }
    const QTextCharFormat block = cursor.blockCharFormat();
    QTextCharFormat patch;
    bool changed = false;
    if (familyOf(block) != family) {
        patch.setFontFamilies({family});
        changed = true;
    }
    if (block.fontPointSize() != double(size)) {
        patch.setFontPointSize(size);
        changed = true;
    }
    // Merging only on a difference avoids a needless change, and so an undo step, each time a
    // panel opens.
    if (changed)
        cursor.mergeBlockCharFormat(patch);
}

void RichTextWidget::textBold()
{
    // A checkable action has already switched its state when it reports being triggered, so
    // isChecked() is the state wanted now.
    editor->setFontWeight(boldAction->isChecked() ? QFont::Bold : QFont::Normal);
    lostFocus();
}

void RichTextWidget::textItalic()
{
    editor->setFontItalic(italicAction->isChecked());
    lostFocus();
}

void RichTextWidget::textUnderline()
{
    editor->setFontUnderline(underlineAction->isChecked());
    lostFocus();
}

void RichTextWidget::textFamily(const QFont &font)
{
    textFamily(font.family());
}

void RichTextWidget::textFamily(const QString &family)
{
    editor->setFontFamily(family);
    lastFontFamily = family;
    lostFocus();
}

void RichTextWidget::textSize(const QString &)
{
    // The text passed in is the pixel label, so the points are taken from the item data: choosing
    // "11" sets 8 points.
    const double size = ui->comboSize->currentData(Qt::UserRole).toDouble();
    lastPointSize = size;
    editor->setFontPointSize(size);
    lostFocus();
}

void RichTextWidget::textAlign(QAction *action)
{
    if (action == alignLeftAction)
        editor->setAlignment(Qt::AlignLeft);
    else if (action == alignCenterAction)
        editor->setAlignment(Qt::AlignHCenter);
    else if (action == alignRightAction)
        editor->setAlignment(Qt::AlignRight);
    else if (action == alignJustifyAction)
        editor->setAlignment(Qt::AlignJustify);
    lostFocus();
}

// Colours the selection but leaves links in their own colour. Characters outside links are
// gathered into runs, and a link or the end of the selection flushes the run. For a selection from
// 0 to 10 with a link on characters 4 and 5, the ranges 0 to 4 and 6 to 10 are coloured. flush()
// does nothing while no run is open, so several link characters in a row do no harm.
void RichTextWidget::setTextColor(const QColor &color)
{
    lastTextColor = color;
    const QTextCursor saved = editor->textCursor();
    const int start = qMin(saved.selectionStart(), saved.selectionEnd());
    const int end = qMax(saved.selectionStart(), saved.selectionEnd());
    QTextCharFormat colour;
    colour.setForeground(QBrush(color));
    QTextCursor probe(editor->document());
    int runStart = -1;
    auto flush = [&](int runEnd) {
        if (runStart < 0)
            return;
        QTextCursor run(editor->document());
        run.setPosition(runStart);
        run.setPosition(runEnd, QTextCursor::KeepAnchor);
        editor->setTextCursor(run);
        editor->mergeCurrentCharFormat(colour);
        runStart = -1;
    };
    for (int i = start; i < end; ++i) {
        // The format of character i is read with the cursor just after it.
        probe.setPosition(i + 1);
        if (hrefAt(probe).isEmpty()) {
            if (runStart < 0)
                runStart = i;
        } else {
            flush(i);
        }
    }
    flush(end);
    // flush() moved the editor's own cursor, so the user's selection is put back. Those moves also
    // made the panel follow the pieces, hence the colour is shown again last.
    editor->setTextCursor(saved);
    showColor(color);
}

// Finds the stretch around the cursor whose characters carry the same link code. A position reads
// the character before it, so left steps down while that character matches and right steps up
// while the next one does. For "abLINKcd" with the cursor at 4, left stops at 2 and right at 6.
// Adjacent links with the same code count as one. On false, start and end are left as they were.
bool RichTextWidget::linkExtentAtCursor(int &start, int &end)
{
    QTextCursor cursor = editor->textCursor();
    const QString href = hrefAt(cursor);
    if (href.isEmpty())
        return false;
    // The walk to the right begins at right + 1, which would lie outside the document if the
    // cursor stayed at its end.
    if (cursor.atEnd()) {
        cursor.movePosition(QTextCursor::PreviousCharacter);
        if (cursor.atStart())
            return false;
    }
    int left = cursor.position();
    int right = left;
    for (;;) {
        cursor.setPosition(left);
        const QString here = hrefAt(cursor);
        if (cursor.atStart())
            break;
        if (here == href)
            --left;
        else
            break;
    }
    for (;;) {
        cursor.setPosition(right + 1);
        const QString here = hrefAt(cursor);
        if (here == href)
            ++right;
        if (cursor.atEnd() || here != href)
            break;
    }
    if (left == right)
        return false;
    start = left;
    end = right;
    return true;
}

void RichTextWidget::createHyperlink()
{
    editHyperlink(true);
}

void RichTextWidget::modifyHyperlink()
{
    editHyperlink(false);
}

void RichTextWidget::editHyperlink(bool create)
{
    HyperLink link;
    const QString href = editor->textCursor().charFormat().anchorHref();
    if (create)
        link.setType(1);
    else
        link.setFromLinkCode(href);
    VrenkLinkDialog dialog(this, link, 127, true);
    dialog.setWindowTitle(create ? tr("Create hyperlink") : tr("Modify hyperlink"));
    if (ModalRunner::exec(&dialog) != QDialog::Accepted)
        return;
    link = dialog.getValue();

    // Widens the selection only once the dialog was accepted, so cancelling leaves it alone.
    // Without this step only the selected part of the link would get the new code.
    if (!create)
        selectLinkAtCursor();
    const QTextCursor saved = editor->textCursor();
    const int start = qMin(saved.selectionStart(), saved.selectionEnd());
    const int end = qMax(saved.selectionStart(), saved.selectionEnd());
    QTextCharFormat format;
    // The link colour and underline are written into the characters themselves, taken from
    // linkSettings as it stands at this moment.
    format.setForeground(QBrush(linkSettings.normal_link_color.color()));
    format.setUnderlineStyle(linkSettings.normal_link_underlined ? QTextCharFormat::SingleUnderline
                                                                 : QTextCharFormat::NoUnderline);
    format.setAnchorHref(link.linkCode());
    format.setAnchor(true);
    if (end > start) {
        QTextCursor range(editor->document());
        range.setPosition(start);
        range.setPosition(end, QTextCursor::KeepAnchor);
        editor->setTextCursor(range);
        editor->mergeCurrentCharFormat(format);
    }
    editor->setTextCursor(saved);
    // The link under the cursor may have changed while the selection stayed the same, so the
    // actions are updated here and not left to the editor's signals.
    updateLinkActions();
}

void RichTextWidget::selectLinkAtCursor()
{
    int start = 0;
    int end = 0;
    if (!linkExtentAtCursor(start, end))
        return;
    QTextCursor extent = editor->textCursor();
    extent.setPosition(start);
    extent.setPosition(end, QTextCursor::KeepAnchor);
    editor->setTextCursor(extent);
}

void RichTextWidget::removeHyperlink()
{
    selectLinkAtCursor();
    QTextCharFormat format;
    // The empty code and the false flag have to be set explicitly: a merge changes only the
    // properties present in the format and would otherwise keep the link.
    format.setAnchorHref(QString());
    format.setAnchor(false);
    format.setUnderlineStyle(QTextCharFormat::NoUnderline);
    editor->mergeCurrentCharFormat(format);
    updateLinkActions();
    lostFocus();
}

void RichTextWidget::currentCharFormatChanged(const QTextCharFormat &format)
{
    if (!format.isCharFormat())
        return;
    updateRemoveLinkAction(format.anchorHref());
    showFont(format);
    showColor(format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : QColor(Qt::black));
    lostFocus();
}

// Needed besides the format signal: moving to another paragraph can change the alignment while the
// character format stays equal.
void RichTextWidget::cursorPositionChanged()
{
    currentCharFormatChanged(editor->textCursor().charFormat());
    showAlignment(editor->alignment());
    updateLinkActions();
    lostFocus();
}

void RichTextWidget::selectionChanged()
{
    updateLinkActions();
}

// Creating needs a selection, modifying only a link at the cursor. The remove action is updated
// apart, from the format that the editor reports.
void RichTextWidget::updateLinkActions()
{
    const QTextCursor cursor = editor->textCursor();
    createLinkAction->setEnabled(cursor.hasSelection());
    modifyLinkAction->setEnabled(isDefinedLink(cursor.charFormat().anchorHref()));
}

void RichTextWidget::updateRemoveLinkAction(const QString &href)
{
    removeLinkAction->setEnabled(isDefinedLink(href));
}

void RichTextWidget::showFont(const QTextCharFormat &format)
{
    {
        // This box also signals changes made by code. Unblocked, merely showing a font would call
        // textFamily(), which changes the text and the remembered family.
        const QSignalBlocker block(ui->comboFont);
        ui->comboFont->setCurrentFont(QFont(familyOf(format)));
    }
    const int index = ui->comboSize->findData(format.fontPointSize(), Qt::UserRole, Qt::MatchExactly);
    // A size that is not in the list leaves the box as it was.
    if (index >= 0) {
        const QSignalBlocker block(ui->comboSize);
        ui->comboSize->setCurrentIndex(index);
    }
    {
        const QSignalBlocker block(boldAction);
        // Weights between normal and bold, such as demi-bold, show as bold too.
        boldAction->setChecked(format.fontWeight() > QFont::Normal);
    }
    {
        const QSignalBlocker block(italicAction);
        italicAction->setChecked(format.fontItalic());
    }
    {
        const QSignalBlocker block(underlineAction);
        underlineAction->setChecked(format.fontUnderline());
    }
}

void RichTextWidget::showColor(const QColor &color)
{
    ui->bt_color->setColor(color);
}

// Tests single bits because the value can carry vertical flags as well. setChecked() does not send
// triggered, so showing an alignment does not run textAlign() and change the text.
void RichTextWidget::showAlignment(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignLeft)
        alignLeftAction->setChecked(true);
    else if (alignment & Qt::AlignHCenter)
        alignCenterAction->setChecked(true);
    else if (alignment & Qt::AlignRight)
        alignRightAction->setChecked(true);
    else if (alignment & Qt::AlignJustify)
        alignJustifyAction->setChecked(true);
}

// The delay lets the click or popup that led here finish first, since it could take the focus
// again afterwards. With this as the timer's context, the call is dropped if the panel is
// destroyed in the meantime.
void RichTextWidget::lostFocus()
{
    QTimer::singleShot(10, this, &RichTextWidget::lostFocus2);
}

void RichTextWidget::lostFocus2()
{
    if (!editor)
        return;
    // The window is activated first, because a widget gets the keyboard focus only in the active
    // window.
    editor->activateWindow();
    editor->setFocus(Qt::OtherFocusReason);
}
