#pragma once
// The form in which a platform administrator creates a hotel: its name, town and the owner's
// Gmail address. A plain header: it carries QCoro tasks.

#include <qcoro/qcorotask.h>

#include <QString>

#include <optional>

class ProviderContainer;
class QWidget;

// Completes with the new hotel's name (trimmed) once it is created and the signed-in user was
// read again; none when the form is dismissed. A refusal stays in the form, under its inputs.
QCoro::Task<std::optional<QString>> showNewHotelSheet(ProviderContainer &container, QWidget *context);
