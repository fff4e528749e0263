#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class WebPageStandardBgPropsWidgetClass;
}

class ImagePreview;
class PageBackground;
class QComboBox;
class WebProject;

// The standard sheet of the page properties: colour, image, work-area size and footer page, written into
// the record as the user edits them.
class WebPageStandardBgPropsWidget : public QWidget
{
    Q_OBJECT

public:
    // The record must outlive the sheet.
    WebPageStandardBgPropsWidget(QWidget *parent, PageBackground *background);
    ~WebPageStandardBgPropsWidget() override;

    void fillSizeCombo(QComboBox *combo, int minimum, int current);
    void applyWorkspaceWidth();
    void applyWorkspaceHeight();
    void refreshFooterPreview();

    // The form; its header is ui_WebPageStandardBgPropsWidget.h.
    Ui::WebPageStandardBgPropsWidgetClass &form() { return *ui; }
    ImagePreview *footerPreview() const;

public slots:
    void chooseFooterPage();
    void removeFooterPage();

protected slots:
    void checkboxCenteredChange(bool on);
    void onWorkspaceWidthChange(int index);
    void onEditWidthChanged(const QString &text);
    void onWorkspaceHeightChange(int index);
    void onEditHeightChanged(const QString &text);

private:
    // The combo's text clamped into its validator's range; 0 for text that is not a number, before clamping.
    static int clampedValue(QComboBox *combo);

    WebProject *project = nullptr;
    PageBackground *background = nullptr;
    QPointer<ImagePreview> preview;
    std::unique_ptr<Ui::WebPageStandardBgPropsWidgetClass> ui;
};
