/*
 * Holds phrases in a flat list whose positions are the table's rows. Sorting reorders that list in
 * place and remembers column and direction, so that resort() can repeat it after an edit. An index
 * therefore names a position, not a phrase: after a sort, callers find their phrase again with
 * indexOf().
 */
#include "translator/PhraseModel.h"

#include <algorithm>

namespace {

// Keeps accelerator marks out of the order: "&Open" compares as "Open". The text is taken by
// value, so the phrase itself stays unchanged.
QString withoutAmpersands(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// Below zero when a goes before b in ascending order.
int comparePhrases(const Phrase &a, const Phrase &b, int column)
{
    switch (column) {
    case 0:
        return QString::localeAwareCompare(withoutAmpersands(a.source), withoutAmpersands(b.source));
    case 1:
        return QString::localeAwareCompare(withoutAmpersands(a.target), withoutAmpersands(b.target));
    case 2: {
        const bool aHas = a.shortcut != -1;
        const bool bHas = b.shortcut != -1;
        // Numbered guesses lead; descending order, being the reverse, puts them last.
        if (aHas != bHas)
            return aHas ? -1 : 1;
        return QString::localeAwareCompare(a.definition, b.definition);
    }
    // An unknown column makes all phrases equal.
    default:
        return 0;
    }
}

} // namespace

PhraseModel::PhraseModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

PhraseModel::~PhraseModel() = default;

int PhraseModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so a valid parent gets zero.
    return parent.isValid() ? 0 : int(plist.size());
}

int PhraseModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant PhraseModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= plist.size())
        return QVariant();
    if (role != Qt::DisplayRole)
        return QVariant();
    const Phrase &phrase = plist.at(index.row());
    switch (index.column()) {
    case 0:
        // Line breaks and runs of spaces are collapsed for display only; phrase() still returns
        // the stored text.
        return phrase.source.simplified();
    case 1:
        return phrase.target.simplified();
    case 2:
        return phrase.definition;
    default:
        return QVariant();
    }
}

QVariant PhraseModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case 0:
        return tr("Source phrase");
    case 1:
        return tr("Translation");
    case 2:
        return tr("Definition");
    default:
        return QVariant();
    }
}

void PhraseModel::sort(int column, Qt::SortOrder order)
{
    // Leaves before the order is stored, so sorting an empty list neither sets nor changes what
    // resort() repeats.
    if (plist.isEmpty())
        return;
    sortOrder = order;
    sortColumn = column;
    // Descending order swaps the arguments instead of negating the result: equal phrases then
    // compare false both ways, as std::sort requires. The sort is not stable, so equal phrases may
    // change places.
    std::sort(plist.begin(), plist.end(), [column, order](const Phrase &a, const Phrase &b) {
        return order == Qt::AscendingOrder ? comparePhrases(a, b, column) < 0
                                           : comparePhrases(b, a, column) < 0;
    });
    emit dataChanged(index(0, 0), index(int(plist.size()) - 1, 2));
}

QModelIndex PhraseModel::addPhrase(const Phrase &phrase)
{
    const int row = int(plist.size());
    beginInsertRows(QModelIndex(), row, row);
    plist.append(phrase);
    endInsertRows();
    return index(row, 0);
}

void PhraseModel::removePhrase(const QModelIndex &index)
{
    const int row = index.row();
    if (row < 0 || row >= plist.size())
        return;
    // Views may choose a new current row during this call and read its phrase, so the list must
    // still be whole here.
    beginRemoveRows(QModelIndex(), row, row);
    plist.removeAt(row);
    endRemoveRows();
}

void PhraseModel::removePhrases()
{
    if (plist.isEmpty())
        return;
    beginResetModel();
    plist.clear();
    endResetModel();
}

void PhraseModel::setPhrase(const QModelIndex &index, const Phrase &phrase)
{
    // Unlike removePhrase(), this does not check the row; the caller must pass a valid index of
    // this model.
    const int row = index.row();
    plist[row] = phrase;
    emit dataChanged(this->index(row, 0), this->index(row, 2));
}

Phrase PhraseModel::phrase(const QModelIndex &index) const
{
    return plist.at(index.row());
}

QModelIndex PhraseModel::indexOf(const Phrase &phrase) const
{
    // Equality ignores the shortcut, and the first match wins; no match gives an invalid index.
    const int row = int(plist.indexOf(phrase));
    return row < 0 ? QModelIndex() : index(row, 0);
}

void PhraseModel::resort()
{
    if (sortColumn != -1)
        sort(sortColumn, sortOrder);
}

bool PhraseModel::sortParameters(Qt::SortOrder &order, int &column) const
{
    // Both arguments stay untouched when no sort has taken effect yet.
    if (sortColumn == -1)
        return false;
    order = sortOrder;
    column = sortColumn;
    return true;
}
