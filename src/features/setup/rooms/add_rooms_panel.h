#pragma once
// Adds many rooms at once ("101 to 110", "G1 to G10") or one room, all of one type on one floor,
// an existing floor or one made with them. It opens on where numbering should go on, and
// previews on every keystroke the numbers to add and those already there. A plain header for
// the opener: it carries QCoro tasks.

#include <qcoro/qcorotask.h>

#include <QStringList>

#include <optional>

class ProviderContainer;
class QWidget;

// Completes with the numbers added, or none when the panel closed otherwise.
QCoro::Task<std::optional<QStringList>> openAddRooms(
    ProviderContainer &container, QWidget *context, std::optional<QString> roomTypeId);
