#pragma once
// The desk's view of the day beside or under the board: the rooms to clean with their cleaned
// buttons, today's arrivals and today's departures, each row with its next action.

#include "features/frontdesk/frontdesk_data/board_data.h"

#include <QWidget>

class ProviderContainer;
class Router;

class TodayPanel final : public QWidget {
    Q_OBJECT
public:
    static constexpr int sectionGap = 16;
    static constexpr int hintGap = 14;

    TodayPanel(ProviderContainer &container, Router &router, const BoardData &board, const QDateTime &at,
        QWidget *parent = nullptr);
};
