/*
 * Edits a custom HTML block: its description, its switches and its code, with project-file tokens
 * highlighted. setModule validates the tokens of the snapshot and then binds the widgets to its
 * fields. The insert button lets the user choose a file, writes or replaces a token in the editor,
 * and afterwards brings the block's attached files in line with the code. The data pointer is
 * borrowed and null while no HTML block is shown.
 */
#include "components/html/InspectorHtml_general.h"

#include "components/html/VrenkDataHtml.h"
#include "components/html/VrenkModuleHtml.h"
#include "canvas/WysiwygView.h"
#include "inspector/PickerBoolCheckWidget.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "model/ProjectContext.h"
#include "model/WebProject.h"
#include "resources/ResourcesManagerDialog.h"
#include "text/HTMLSyntaxHighlighter.h"
#include "text/PlainTextHighlighter.h"
#include "ui_inspect_html_general.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"
#include "widgets/WidgetHelpers.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPixmap>
#include <QTextCursor>

InspectorHtml_general::InspectorHtml_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    Ui::inspect_html_generalClass form;
    form.setupUi(this);
    html_description = form.html_description;
    cb_enabled_preview = form.cb_enabled_preview;
    main_box = form.main_box;
    group_button_html = form.group_button_html;
    code_edit = form.code_edit;

    // The formats start from the editor's current one, so they change colour, weight or underline
    // and keep its font.
    QTextCharFormat underlined = code_edit->currentCharFormat();
    underlined.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    QTextCharFormat token = code_edit->currentCharFormat();
    token.setForeground(Qt::blue);
    token.setFontWeight(QFont::Bold);
    QTextCharFormat name = code_edit->currentCharFormat();
    name.setForeground(Qt::darkMagenta);
    name.setFontWeight(QFont::Bold);
    highlighter = new HTMLSyntaxHighlighter(code_edit);
    // Characters a page may show wrongly when its encoding is not known are underlined.
    highlighter->setNonAsciiFormat(underlined);
    // The pattern is the one HtmlCodeData validates with, so what is highlighted as a token is
    // also what gets checked and attached.
    highlighter->setCustomPattern(HtmlCodeData::internalUrlPattern, token, name);

    group_button_html->setAlignment(Qt::AlignLeft);
    insertButton = new StylizedButton(this);
    insertButton->setToolTip(tr("Add the url of a file in your HTML code"));
    setEmbossedIcon(insertButton, QPixmap(QStringLiteral(":/normal_mac_icones/add_file.png")));
    connect(insertButton, &StylizedButton::clicked, this, &InspectorHtml_general::onInsertUrl);
    group_button_html->setOrientation(Qt::Horizontal);
    group_button_html->addButton(insertButton);

    // The search goes through all levels below the sheet, so it has to follow setupUi, which
    // creates the boxes.
    const QList<QGroupBox *> boxes = findChildren<QGroupBox *>();
    for (QGroupBox *box : boxes)
        setFontPixelSize(box, 11, true);
}

InspectorHtml_general::~InspectorHtml_general() = default;

QString InspectorHtml_general::getIconName() const
{
    return QStringLiteral("inspect_html.png");
}

bool InspectorHtml_general::acceptsMultipleSelection() const
{
    return true;
}

int InspectorHtml_general::getPreferredHeight() const
{
    return 445;
}

void InspectorHtml_general::forgetSnapshot(ComponentDataBase *snapshot)
{
    WysiwygInspectorSheet::forgetSnapshot(snapshot);
    // The bound fields lie inside the snapshot, so the sheet must not keep pointing at it once it
    // is given up.
    if (snapshot == data)
        data = nullptr;
}

void InspectorHtml_general::setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module)
{
    // Stays null when the selection is no HTML block, which turns the insert button and the file
    // update into no-ops.
    data = nullptr;
    auto *html = dynamic_cast<VrenkDataHtml *>(snapshot);
    if (!qobject_cast<VrenkModuleHtml *>(module) || !html)
        return;
    data = html;
    // Before binding, so that the editor shows the marked code; the block takes it with its
    // next recorded change.
    if (WebProject *project = WebProject::currentProject())
        data->html_data.validateInternalUrls(project->projectContext().filesPath());
    propertiesManager->bindCheckBox(cb_enabled_preview, &data->enabled_preview);
    propertiesManager->bindGroupBox(main_box, data->html_data.activeField());
    propertiesManager->bindPlainTextEdit(code_edit, data->html_data.codeField());
    propertiesManager->bindLineEdit(html_description, &data->html_desc);
}

void InspectorHtml_general::findUrlTokenAtCursor(const QTextCursor &cursor, int &start, int &end,
                                                 QString &name) const
{
    start = -1;
    end = -1;
    // Plain text has one character for each document position, line breaks included, so match
    // offsets serve directly as cursor positions.
    const QString text = code_edit->toPlainText();
    const int selectionStart = cursor.selectionStart();
    const int selectionEnd = cursor.selectionEnd();
    for (qsizetype from = 0; from <= text.size();) {
        const QRegularExpressionMatch match = HtmlCodeData::internalUrlPattern.match(text, from);
        if (!match.hasMatch())
            break;
        const int matchStart = int(match.capturedStart());
        const int matchEnd = int(match.capturedEnd());
        // The selection must lie strictly inside the token. For "KX_INTERN_URL[a.png]" at 0 to 20,
        // a cursor at 1 to 19 is inside, while at 0 or 20 it is not, so a new token can be put
        // right before or after it. When tokens are nested, the search goes on and the last match,
        // the innermost, wins.
        if (!match.captured(1).isEmpty() && matchStart < selectionStart && matchEnd > selectionEnd) {
            start = matchStart;
            end = matchEnd;
            name = match.captured(1);
        }
        from = matchStart + 1;
    }
}

void InspectorHtml_general::onInsertUrl()
{
    if (!data)
        return;
    QTextCursor cursor = code_edit->textCursor();
    int start = -1;
    int end = -1;
    QString name;
    findUrlTokenAtCursor(cursor, start, end, name);
    // The key of the token around the cursor is handed to the dialog; it is empty when the cursor
    // is in none. An empty result leaves the code untouched.
    const QString key = ResourcesManagerDialog::chooseFile(getView(), QString(), name, QStringList());
    if (!key.isEmpty()) {
        // Selecting the whole token makes insertText replace it. Otherwise the new token goes in
        // at the cursor, in place of any selected text.
        if (start >= 0) {
            cursor.setPosition(start);
            cursor.setPosition(end, QTextCursor::KeepAnchor);
        }
        // One edit: the code and its attached files change in one undoable step.
        cursor.beginEditBlock();
        cursor.insertText(HtmlCodeData::internalUrlToken + QLatin1Char('[') + key + QLatin1Char(']'));
        cursor.endEditBlock();
        code_edit->setTextCursor(cursor);
    }
    // Runs even when no file was chosen, so a list that already differed from the code is
    // corrected then too.
    updateAttachedFiles();
}

void InspectorHtml_general::updateAttachedFiles()
{
    if (!data)
        return;
    // Every code edit already carries its files along; a step is recorded only where the
    // list still differed, as in a block stored that way.
    if (data->html_data.rebuildAttachedFiles())
        propertiesManager->notifyPropertyChanged();
}
