#pragma once
// The roll printer of a print sheet: its line with "Change" (or "Pick" while there is none), the
// 3-inch roll's letters a line, and the window that picks one of this computer's printers and
// keeps it for the next sheet.

#include "core/print/roll_printer.h"

#include <QString>
#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class ProviderContainer;
class QWidget;
struct Ctx;

// "Roll printer · " and the name, or "No roll printer picked yet"; the button keyed "roll-pick".
QWidget *rollPrinterBox(const Ctx &ctx, const std::optional<RollPrinter> &printer, std::function<void()> onPick);
// "Letters a line": "48" | "42".
QWidget *rollLettersField(const Ctx &ctx, int letters, const QString &key, std::function<void(int)> onChoose);
// "Pick the roll printer" over `over`, with the help guide `guide`: this computer's printers (a
// failure to list them counts as none), each picked with a tap ("roll-printer-" and its place), or
// "Close" ("roll-pick-close"). The pick is kept in the preferences; none when the window closed
// without one.
QCoro::Task<std::optional<RollPrinter>> pickRollPrinter(
    ProviderContainer &container, QWidget *over, QString guide);
// The roll printer this device keeps, or none.
std::optional<RollPrinter> storedRollPrinter(ProviderContainer &container);
