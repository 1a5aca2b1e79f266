#pragma once
// The marks at the start of season and room type rows: the season's landscape on its yellow
// square, and a room type's AC or air-flow square with its beds in a pill.

#include "features/setup/setup_data/setup_records.h"

#include <QWidget>

class SeasonIcon final : public QWidget {
public:
    explicit SeasonIcon(qreal size, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal side;
};

class TypeIcon final : public QWidget {
public:
    static constexpr int side = 40;
    static constexpr qreal square = 36;

    explicit TypeIcon(RoomType type, QWidget *parent = nullptr);

    QSize sizeHint() const override { return { side, side }; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    RoomType type;
};
