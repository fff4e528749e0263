#pragma once

#include "translator/PhraseBook.h"

#include <QAbstractTableModel>
#include <QList>

// Phrases shown as source, translation and definition columns.
class PhraseModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit PhraseModel(QObject *parent = nullptr);
    ~PhraseModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Reports the cells as changed without a layout change: attached views keep their row numbers.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    QModelIndex addPhrase(const Phrase &phrase);
    void removePhrase(const QModelIndex &index);
    void removePhrases();
    void setPhrase(const QModelIndex &index, const Phrase &phrase);
    Phrase phrase(const QModelIndex &index) const;
    QModelIndex indexOf(const Phrase &phrase) const;
    QList<Phrase> phrases() const { return plist; }

    // Sorts again the way the last sort that took effect did; nothing before the first one.
    void resort();
    bool sortParameters(Qt::SortOrder &order, int &column) const;

private:
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
    int sortColumn = -1;
    QList<Phrase> plist;
};
