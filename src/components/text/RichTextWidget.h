#pragma once

#include "components/text/TextComponentProperties.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QTextCharFormat>
#include <QWidget>

class QAction;
class QTextEdit;

namespace Ui {
class richtext_widgetClass;
}

// The formatting panel of a text being edited in place: works on the editor's document and
// cursor only and follows the cursor to show the format there.
class RichTextWidget : public QWidget
{
    Q_OBJECT

public:
    RichTextWidget(QWidget *parent, QTextEdit *editor);
    ~RichTextWidget() override;

    QAction *boldAction = nullptr;
    QAction *underlineAction = nullptr;
    QAction *italicAction = nullptr;
    QAction *alignLeftAction = nullptr;
    QAction *alignCenterAction = nullptr;
    QAction *alignRightAction = nullptr;
    QAction *alignJustifyAction = nullptr;
    QAction *createLinkAction = nullptr;
    QAction *modifyLinkAction = nullptr;
    QAction *removeLinkAction = nullptr;
    QTextEdit *editor = nullptr;
    // Copied in by the text module; only the two link fields are read.
    TextComponentProperties linkSettings;
    Ui::richtext_widgetClass *ui = nullptr;

    // Shared by every panel for the whole run.
    static QString lastFontFamily;
    static double lastPointSize;
    static QColor lastTextColor;

    bool linkExtentAtCursor(int &start, int &end);
    // Selects the whole link the cursor stands in, if any.
    void selectLinkAtCursor();

protected slots:
    void textAlign(QAction *action);
    void currentCharFormatChanged(const QTextCharFormat &format);
    void cursorPositionChanged();
    void selectionChanged();
    void textBold();
    void textUnderline();
    void textItalic();
    void textFamily(const QFont &font);
    void textFamily(const QString &family);
    void textSize(const QString &unused);
    void createHyperlink();
    void modifyHyperlink();
    void removeHyperlink();
    void setTextColor(const QColor &color);
    void lostFocus();
    void lostFocus2();
    void patchDefaultFont();

private:
    void editHyperlink(bool create);
    void updateLinkActions();
    void updateRemoveLinkAction(const QString &href);
    void showFont(const QTextCharFormat &format);
    void showColor(const QColor &color);
    void showAlignment(Qt::Alignment alignment);
};
