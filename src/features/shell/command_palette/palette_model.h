#pragma once
// The palette's rows as an item model, so a list view draws and scrolls them and screen readers
// hear each one.

#include "features/shell/command_palette/palette_filter.h"

#include <QAbstractListModel>

class PaletteModel final : public QAbstractListModel {
public:
    enum Role {
        RowRole = Qt::UserRole + 1, // the PaletteRow
    };

    using QAbstractListModel::QAbstractListModel;

    void setRows(QList<PaletteRow> rows);
    const QList<PaletteRow> &rows() const { return shown; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<PaletteRow> shown;
};

Q_DECLARE_METATYPE(const PaletteRow *)
