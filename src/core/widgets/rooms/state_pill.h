#pragma once
// Pills of room states: the state pill of booking and room panels, and the two fixed pills that
// ride on room tiles, "ID due" and "AC off".

#include "core/widgets/controls/pill.h"

#include <optional>

class StatePill final : public Pill {
    Q_OBJECT
public:
    static constexpr qreal iconSize = 15;
    static constexpr qreal textSize = 12.5;

    // Without a word: the state's own (`stateWord`).
    explicit StatePill(const QString &state, std::optional<QString> word = {}, QWidget *parent = nullptr);
};

class IdDuePill final : public Pill {
    Q_OBJECT
public:
    static constexpr qreal textSize = 10.5;
    static constexpr QRgb amber = 0xFFFDC330;
    static constexpr QRgb navy = 0xFF0A1B44;

    explicit IdDuePill(QWidget *parent = nullptr);
};

class AcOffPill final : public Pill {
    Q_OBJECT
public:
    static constexpr qreal iconSize = 11;
    static constexpr qreal textSize = 10.5;
    static constexpr QRgb fill = 0xEBFFFFFF;
    static constexpr QRgb skyInk = 0xFF075C86;

    explicit AcOffPill(QWidget *parent = nullptr);
};

// The two tile pills drawn straight onto a painted room tile, as their widgets look.
enum class TilePill { IdDue, AcOff };
QSizeF tilePillSize(const Ctx &ctx, TilePill pill);
void paintTilePill(QPainter &painter, const QRectF &box, const Ctx &ctx, TilePill pill);
