#pragma once
// One hotel of the chooser: its badge, name, town and members, the user's role there and a
// chevron, on a card that opens it. The hotel last opened on this device has a primary border.

#include "core/auth/hotel_summary.h"

#include <QWidget>

#include <functional>

struct Ctx;

class HotelCard final : public QWidget {
    Q_OBJECT
public:
    static constexpr int padding = 16;
    static constexpr qreal badgeSize = 52;
    static constexpr int afterBadge = 14;

    // Worded in the language of `ctx`.
    HotelCard(const Ctx &ctx, const HotelSummary &hotel, bool lastUsed, std::function<void()> onTap,
        QWidget *parent = nullptr);

    const HotelSummary &hotel() const { return summary; }
    bool isLastUsed() const { return lastUsed; }

private:
    HotelSummary summary;
    bool lastUsed;
};

// "hotel-" followed by the hotel's id.
QString hotelCardKey(const QString &hotelId);
