#pragma once
// The dialog that picks this computer's roll printer from the system's printers, with the help
// topic `guide`; the printer picked is stored on this device at once. None when closed without a
// pick (or when there was none to pick); the stored choice stays as it was then.

#include "core/print/roll_printer.h"

#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

class ProviderContainer;
class QWidget;

QCoro::Task<std::optional<RollPrinter>> pickRollPrinter(ProviderContainer &container, QWidget *context, QString guide);
// The printer this device keeps, or none.
std::optional<RollPrinter> storedRollPrinter(ProviderContainer &container);
