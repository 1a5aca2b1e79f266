#pragma once
// A small pill with a word in the tint and ink of a tone.

#include "core/widgets/controls/pill.h"
#include "core/widgets/controls/tone.h"

class Tag final : public Pill {
    Q_OBJECT
public:
    static constexpr qreal textSize = 12;
    static constexpr qreal lineHeight = 1.2;
    static constexpr QMarginsF padding { 9, 4, 9, 4 };

    Tag(const QString &text, Tone tone, QWidget *parent = nullptr);

    Tone tone() const { return shownTone; }

    // A tag drawn straight onto a painted view, as the widget draws itself.
    static QSizeF measure(const QString &text);
    static void paint(QPainter &painter, const QRectF &box, const Ctx &ctx, const QString &text, Tone tone);
    // Where only the colour set is at hand: the tone's pair of tints given as they are.
    static void paint(QPainter &painter, const QRectF &box, const QString &text, const QColor &fill, const QColor &ink);

private:
    Tone shownTone;
};
