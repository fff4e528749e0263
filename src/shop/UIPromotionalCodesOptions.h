#pragma once

#include <QDialog>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

class QListWidgetItem;
class StylizedButton;

namespace Ui {
class UIPromotionalCodesOptions;
}

// A code name and its value text; a value text ending with "%" is a percentage.
typedef QPair<QString, QString> PairPromoCode;

// Edits the shop's promotional codes, exchanged as "code=value" texts.
class UIPromotionalCodesOptions : public QDialog
{
    Q_OBJECT

public:
    UIPromotionalCodesOptions(const QStringList &codes, QWidget *parent = nullptr);
    ~UIPromotionalCodesOptions() override;

    // One "code=value" text per row, in row order.
    QStringList promoCodes() const;
    void updateEntry(QListWidgetItem *item, const PairPromoCode &pair);

public slots:
    // Refuses two codes that differ only in letter case.
    void accept() override;

protected slots:
    void addEntry();
    void removeEntry();
    void on_lwCodes_itemSelectionChanged();
    void on_leCode_textChanged(const QString &text);
    void on_dsbValue_valueChanged(double value);
    void on_cbPercent_toggled(bool checked);

private:
    QListWidgetItem *selectedEntry() const;

    std::unique_ptr<Ui::UIPromotionalCodesOptions> ui;
    StylizedButton *addButton = nullptr;
    StylizedButton *removeButton = nullptr;
};
