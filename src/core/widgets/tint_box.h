#pragma once
// A rounded block on a tint of the colour set, holding a column of views (the calendar's free-rooms
// answer, the guests window's saved-IDs card).

#include "core/widgets/brand/themed_color.h"

#include <QWidget>

class QVBoxLayout;

class TintBox final : public QWidget {
public:
    TintBox(ThemedColor background, qreal radius, QMargins padding, QWidget *parent = nullptr);

    QVBoxLayout *column() const { return layout; }
    void setBackground(ThemedColor background);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ThemedColor background;
    qreal radius;
    QVBoxLayout *layout;
};
