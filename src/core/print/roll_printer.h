#pragma once
// The roll printer a desk prints to: remembered on this computer, picked from the system's
// printers, and sent a roll print's bytes unchanged as one raw job per copy.

#include <QByteArray>
#include <QList>
#include <QString>
#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>

class Prefs;
class ProviderContainer;
class ThermalPrinter;
struct Ctx;

// `usb`: any printer the system's print service knows, whatever its port; `bluetooth`: a
// printer paired with a phone.
enum class RollLink { usb, bluetooth };

struct RollPrinter {
    static constexpr auto prefKey = "bills.rollPrinter";

    RollLink link = RollLink::usb;
    // The print queue's name exactly as the system knows it (for bluetooth the device's name).
    QString name;
    // The Bluetooth address; empty for usb.
    QString address;

    // Kept as the list (link, name, address); a store that cannot keep it is ignored.
    void save(Prefs &prefs) const;
    // None when nothing usable is kept.
    static std::optional<RollPrinter> load(const Prefs &prefs);

    bool operator==(const RollPrinter &other) const = default;
};

// In this order. The desktop raises only phoneOnly, stopped and notFound (and notHere where no
// roll printing exists at all); the others are worded for the phone app's rolls.
enum class RollProblem { notHere, pcOnly, phoneOnly, bluetoothOff, noAnswer, stopped, notFound };

// The value's name ("notFound").
QString toString(RollProblem problem);

class RollError : public std::exception {
public:
    RollError(RollProblem problem, QString printer);

    RollProblem problem() const { return m_problem; }
    // The printer's name; empty for phoneOnly.
    const QString &printer() const { return m_printer; }
    // "RollError(notFound, POS-80)".
    QString toString() const;
    const char *what() const noexcept override { return utf8.constData(); }

private:
    RollProblem m_problem;
    QString m_printer;
    QByteArray utf8;
};

// What the print sheets say for a roll problem.
QString rollProblemText(const Ctx &ctx, const RollError &error);

// Every printer the system lists, as usb printers; empty when there is no list.
QCoro::Task<QList<RollPrinter>> availableRollPrinters(ThermalPrinter &system);
QCoro::Task<QList<RollPrinter>> availableRollPrinters(ProviderContainer &container);

// One copy as one raw job named "Tollora bill"; raises RollError when it did not go out.
// Several copies are printed by calling it once per copy, one after another.
QCoro::Task<void> printRoll(ThermalPrinter &system, RollPrinter printer, QByteArray bytes);
// As above through the container's plug-in; notHere when this build has none.
QCoro::Task<void> printRoll(ProviderContainer &container, RollPrinter printer, QByteArray bytes);
// `copies` jobs of the same bytes, each sent once the one before went out; the first failure
// ends the run.
QCoro::Task<void> printRollCopies(ProviderContainer &container, RollPrinter printer, QByteArray bytes, int copies);
