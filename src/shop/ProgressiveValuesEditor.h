#pragma once

#include "shop/ProgressiveValuePairList.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class ProgressiveValuesEditor;
}

// Captions and units that the caller gives a progressive values editor and its value dialog.
struct ProgressiveValuesDisplayTexts
{
    bool defaultToolTips = true;
    QString addToolTip;
    QString editToolTip;
    QString removeToolTip;
    QString dialogTitle;
    // True: the threshold caption is the built-in sentence around moreText; false: moreText alone.
    bool defaultMoreLabel = true;
    QString moreText;
    QString moreUnit;
    bool defaultValueLabel = true;
    QString valueText;
    QString valueUnit;
};

// Edits a list of progressive steps shown sorted, one line each; a threshold may be used only once.
class ProgressiveValuesEditor : public QWidget
{
    Q_OBJECT

public:
    explicit ProgressiveValuesEditor(QWidget *parent = nullptr);
    ~ProgressiveValuesEditor() override;

    ProgressiveValuePairList values() const { return m_values; }
    void setValues(const ProgressiveValuePairList &values);
    ProgressiveValuesDisplayTexts displayTexts() const { return m_texts; }
    void setDisplayTexts(const ProgressiveValuesDisplayTexts &texts);

signals:
    void valuesChanged();
    void valuesChanged(const ProgressiveValuePairList &values);

protected slots:
    void on_sbAdd_clicked();
    void on_sbEdit_clicked();
    void on_sbRemove_clicked();
    void on_lwValues_itemSelectionChanged();

private:
    void updateToolTips();
    void refreshList(bool emitChanges);
    void showDuplicateMessage();

    std::unique_ptr<Ui::ProgressiveValuesEditor> ui;
    ProgressiveValuesDisplayTexts m_texts;
    ProgressiveValuePairList m_values;
};
