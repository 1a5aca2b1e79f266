#pragma once
// The look every form input shares: its padding, hint, prefix and the outline for each state,
// and the text of its fields.

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QString>

struct Ctx;

struct FieldOutline {
    qreal width = 1;
    QColor color;
};

struct FieldDecoration {
    static constexpr qreal radius = 12;
    static constexpr int prefixMinWidth = 30;

    QMargins padding;
    QString hint;
    QString prefix;
    FieldOutline enabled;
    FieldOutline focused;
    FieldOutline disabled;

    const FieldOutline &outlineFor(bool isEnabled, bool hasFocus) const
    {
        return !isEnabled ? disabled : hasFocus ? focused : enabled;
    }
};

struct FieldDecorationOptions {
    bool dense = false;
    bool error = false;
    QString hint;
    QString prefix;
};

FieldDecoration fieldDecoration(const Ctx &ctx, const FieldDecorationOptions &options = {});

class QPainter;
class QRect;

// The rounded box of an input: filled with `fill`, its outline inside `box`.
void paintFieldBox(QPainter &painter, const QRect &box, const FieldOutline &outline, const QColor &fill);

struct FieldText {
    static constexpr qreal size = 14.5;

    QFont font;
    QColor color;
};

// Ink, 14.5, Outfit with the Bengali face behind it.
FieldText fieldText(const Ctx &ctx);
