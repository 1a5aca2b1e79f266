#pragma once
// Paints a palette row: its group's heading above it when it starts a group, the icon, the label,
// and the hint as a key cap or as a second line.

#include <QAbstractItemDelegate>

class PaletteRowDelegate final : public QAbstractItemDelegate {
public:
    using QAbstractItemDelegate::QAbstractItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
