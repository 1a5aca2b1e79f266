#pragma once
// The rounded box at the top of the bill money windows: who and what, on the fill colour with a
// line border, or on a tint without one.

#include "core/theme/tollora_colors.h"

#include <QWidget>

class QVBoxLayout;

class PanelBox final : public QWidget {
public:
    static constexpr qreal radius = 12;
    static constexpr int padding = 14;

    // `tint` none: the fill colour with a line border.
    explicit PanelBox(const QList<QWidget *> &lines, QColor TolloraColors::*tint = nullptr, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor TolloraColors::*tint;
};

// A bold line and a muted line under it, as the boxes hold them.
QList<QWidget *> boxLines(const QString &bold, const QString &muted);
