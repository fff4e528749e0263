/*
 * Declares a text component for the canvas and the QTextEdit subclass it is edited with. The
 * component reaches its document, its in-place editor and the formatting widget through guarded
 * pointers, and other code gets at the same three objects through the getters. The overrides are
 * the points where the generic module hands over painting, key input, resizing and the switch to
 * edit mode.
 */
#pragma once

#include "components/common/VrenkModuleGeneric.h"
#include "components/text/RichTextWidget.h"

#include <QPointer>
#include <QRect>
#include <QTextEdit>

class QMimeData;
class QTextDocument;
class VrenkDataText;
class WysiwygView;

// The in-place editor of a text component: pastes and drops plain text only.
class WindowsTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit WindowsTextEdit(QWidget *parent = nullptr);

protected:
    // QTextEdit calls this one function for a paste and for a drop, so a single override governs
    // both ways in.
    void insertFromMimeData(const QMimeData *source) override;
};

// The text component on the canvas: draws its text, placeholder and blog button, and edits the
// text in place with the formatting panel in the inspector.
class VrenkModuleText : public VrenkModuleGeneric
{
    Q_OBJECT

public:
    VrenkModuleText();
    ~VrenkModuleText() override;

    void initialize(bool isNew) override;
    void updateFromData(const QString &previousDump) override;
    bool onPropertyChanged(QObject *sender, ComponentDataBase *data, ComponentDataBase *snapshot) override;
    void processKeySequence(const QKeySequence &keys) override;
    void paint(QPainter *painter) override;
    void paintPicture(QPainter *painter) override;
    void inspectorSheetSelected(QWidget *sheet) override;
    bool isRotatable() override;
    bool hasEditMode() override;
    void setEditMode(bool on) override;
    QList<QGraphicsItem *> getActionButtons() override;
    void onResized() override;
    QStringList getInspectorNames() override;
    QStringList getEditModeInspectorNames() const override;
    QString getInspectorTitle() const override;

    // Each of these three getters gives null while its object does not exist, so callers must
    // check the result.
    QTextDocument *getDocument() const { return document; }
    WindowsTextEdit *getEditor() const { return editor; }
    RichTextWidget *getFormattingWidget() const { return formattingWidget; }

public slots:
    void action_edit_text_component();

protected slots:
    void scrollBarChanged(int value);
    void onTextChanged();

protected:
    WysiwygView *findCanvasView() const;
    QRect editorGeometry() const;
    void updateDocumentLayout();
    void applyLinkStyleSheet();
    void reloadDocument();
    void placeEditor();
    void updateToolTip();
    void commitText(VrenkDataText *target);
    VrenkDataText *textData() const;

    // A QPointer turns null when its object is deleted elsewhere, and it does not delete the
    // object itself.
    QPointer<QTextDocument> document;
    QPointer<WindowsTextEdit> editor;
    QPointer<RichTextWidget> formattingWidget;
    QRect editStartRect;
    bool reloading = false;
    bool paintingPicture = false;
};
