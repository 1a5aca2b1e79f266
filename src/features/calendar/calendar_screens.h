#pragma once
// What other features call of the calendar's screens. Until the free-rooms panel lands, asking
// for free rooms opens the calendar page, on the day asked for when there is one; until the
// calendar lands the card of the next nights is not placed.

#include <QDate>

#include <optional>

class ProviderContainer;
class QWidget;
class Router;

void openFreeRooms(ProviderContainer &container, Router &router, QWidget *context,
    std::optional<QDate> date = std::nullopt);

// The card of the next seven nights; none while it is not offered.
QWidget *nextNightsCard(ProviderContainer &container);
