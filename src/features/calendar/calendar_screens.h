#pragma once
// What other features call of the calendar's screens. Until the free-rooms panel lands, asking
// for free rooms opens the calendar page, on the day asked for when there is one.

#include <QDate>

#include <optional>

class ProviderContainer;
class QWidget;
class Router;

void openFreeRooms(ProviderContainer &container, Router &router, QWidget *context,
    std::optional<QDate> date = std::nullopt);
