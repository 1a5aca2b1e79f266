#pragma once
// Initials on a badge: the round avatar of a person in a tone, and the amber square of a hotel.
// Screen readers hear the whole name.

#include "core/widgets/brand/themed_color.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/tone.h"

#include <optional>

class InitialsBadge : public PaintedControl {
    Q_OBJECT
protected:
    InitialsBadge(const QString &name, qreal size, QWidget *parent);

    QString spokenName() const override { return name; }
    // The initials of the name, centred in the badge.
    void paintInitials(QPainter &painter, qreal size, const QColor &ink) const;
    QRectF box() const { return { 0, 0, side, side }; }

    QString name;
    qreal side;
};

class Avatar final : public InitialsBadge {
    Q_OBJECT
public:
    static constexpr qreal initialsFactor = 0.34;
    static constexpr qreal ringWidth = 2.5;

    Avatar(const QString &name, qreal size, Tone tone, std::optional<ThemedColor> ring = {}, QWidget *parent = nullptr);

    qreal initialsSize() const { return side * initialsFactor; }

    // An avatar without a ring drawn in `box` (square), for a view that paints many.
    static void paint(QPainter &painter, const QRectF &box, const Ctx &ctx, const QString &name, Tone tone);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Tone tone;
    std::optional<ThemedColor> ring;
};

class HotelBadge final : public InitialsBadge {
    Q_OBJECT
public:
    static constexpr qreal radiusFactor = 0.28;
    static constexpr qreal initialsFactor = 0.36;
    static constexpr QRgb amber = 0xFFFDC330;
    static constexpr QRgb amberInk = 0xFF1B1300;

    HotelBadge(const QString &name, qreal size, QWidget *parent = nullptr);

    qreal cornerRadius() const { return side * radiusFactor; }
    qreal initialsSize() const { return side * initialsFactor; }

protected:
    void paintEvent(QPaintEvent *event) override;
};
