#pragma once
// The two small tags of bookings and the room board: a stay without AC, and a season's name.

#include "core/widgets/controls/pill.h"

#include <optional>

class AcOffTag final : public Pill {
    Q_OBJECT
public:
    static constexpr qreal iconSize = 13;
    static constexpr qreal textSize = 11.5;

    // Without a text: "Without AC" / "এসি ছাড়া".
    explicit AcOffTag(std::optional<QString> text = {}, QWidget *parent = nullptr);
};

class SeasonTag final : public Pill {
    Q_OBJECT
public:
    static constexpr qreal iconSize = AcOffTag::iconSize;
    static constexpr qreal textSize = AcOffTag::textSize;

    explicit SeasonTag(const QString &name, QWidget *parent = nullptr);
};
