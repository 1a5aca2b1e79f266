/*
 * Serves a stored list of rows to the view, replacing it whole on each setRows.
 */
#include "palette_model.h"

void PaletteModel::setRows(QList<PaletteRow> rows)
{
    beginResetModel();
    shown = std::move(rows);
    endResetModel();
}

int PaletteModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(shown.size()); }

QVariant PaletteModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= shown.size())
        return {};
    const PaletteRow &row = shown.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return row.item.label;
    case Qt::AccessibleDescriptionRole:
        return row.item.hint.value_or(QString());
    // Points into shown, so the pointer must not be kept past the next setRows.
    case RowRole:
        return QVariant::fromValue(&row);
    default:
        return {};
    }
}
