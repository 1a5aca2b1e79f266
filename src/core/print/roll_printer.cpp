/*
 * Remembers the chosen roll printer in the preferences, lists the system's printers, and sends raw
 * bytes to one of them. The container overloads look up the ThermalPrinter plug-in and forward to
 * the overloads that take it directly. A job that does not go out becomes a RollError holding a
 * problem and, where the wording needs it, the printer's name; rollProblemText turns that into the
 * user's sentence.
 */
#include "roll_printer.h"

#include "core/format/l10n_x.h"
#include "core/platform/platform_provider.h"
#include "core/settings/prefs.h"

using namespace Qt::StringLiterals;

namespace {

const QString rollJobName = u"Tollora bill"_s;

QString linkName(RollLink link) { return link == RollLink::usb ? u"usb"_s : u"bluetooth"_s; }

} // namespace

void RollPrinter::save(Prefs &prefs) const
{
    try {
        // load reads these back by position, so the order of link, name and address must not
        // change without changing load as well.
        prefs.setStringList(QString::fromLatin1(prefKey), { linkName(link), name, address });
    } catch (...) {
        // Not remembered: the desk picks the printer again next time.
    }
}

std::optional<RollPrinter> RollPrinter::load(const Prefs &prefs)
{
    std::optional<QStringList> kept;
    try {
        kept = prefs.getStringList(QString::fromLatin1(prefKey));
    } catch (...) {
        return std::nullopt;
    }
    // Link and name are required. A list of two still loads, because value(2) below gives an empty
    // address where at(2) would be out of range.
    if (!kept || kept->size() < 2)
        return std::nullopt;
    // Any link text other than "usb" is read as bluetooth.
    return RollPrinter { kept->at(0) == u"usb"_s ? RollLink::usb : RollLink::bluetooth, kept->at(1),
                         kept->value(2) };
}

QString toString(RollProblem problem)
{
    switch (problem) {
    case RollProblem::notHere:
        return u"notHere"_s;
    case RollProblem::pcOnly:
        return u"pcOnly"_s;
    case RollProblem::phoneOnly:
        return u"phoneOnly"_s;
    case RollProblem::bluetoothOff:
        return u"bluetoothOff"_s;
    case RollProblem::noAnswer:
        return u"noAnswer"_s;
    case RollProblem::stopped:
        return u"stopped"_s;
    case RollProblem::notFound:
        return u"notFound"_s;
    }
    // Reached only by a value outside the enum. Leaving out a default case lets the compiler warn
    // when a new problem has no name here.
    return {};
}

// The text calls toString, which reads m_problem and m_printer, so both must be initialised before
// utf8. It is stored as bytes once, ready for use as a C string.
RollError::RollError(RollProblem problem, QString printer)
    : m_problem(problem), m_printer(std::move(printer)), utf8(toString().toUtf8())
{ }

// The `::` is needed because this member hides the free toString inside the class. A missing
// printer named Till reads "RollError(notFound, Till)".
QString RollError::toString() const { return u"RollError("_s + ::toString(m_problem) + u", "_s + m_printer + u")"_s; }

QString rollProblemText(const Ctx &ctx, const RollError &error)
{
    const QString &name = error.printer();
    switch (error.problem()) {
    case RollProblem::notHere:
        return tr2(ctx, u"A roll prints from the Reception PC or the phone app. Here, print on A5 or A4."_s,
                   u"রোল প্রিন্ট হয় রিসেপশন পিসি বা ফোনের অ্যাপ থেকে। এখানে A5 বা A4-এ প্রিন্ট করুন।"_s);
    case RollProblem::pcOnly:
        return tr2(ctx, u"This roll printer prints from the Reception PC."_s,
                   u"এই রোল প্রিন্টার রিসেপশন পিসি থেকে প্রিন্ট করে।"_s);
    case RollProblem::phoneOnly:
        return tr2(ctx, u"This roll printer prints from the phone it is paired with."_s,
                   u"এই রোল প্রিন্টার জোড়া দেওয়া ফোন থেকে প্রিন্ট করে।"_s);
    case RollProblem::bluetoothOff:
        return tr2(ctx, u"Bluetooth is off. Turn it on, then print again."_s,
                   u"ব্লুটুথ বন্ধ। চালু করে আবার প্রিন্ট করুন।"_s);
    case RollProblem::noAnswer:
        // The name stands outside tr2 because both languages begin with it; each text therefore
        // starts with its own space.
        return name + tr2(ctx, u" did not answer. Turn the printer on, then print again."_s,
                          u" সাড়া দিল না। প্রিন্টার চালু করে আবার প্রিন্ট করুন।"_s);
    case RollProblem::stopped:
        return name + tr2(ctx, u" stopped before the end. Print again."_s, u" শেষের আগে থেমে গেল। আবার প্রিন্ট করুন।"_s);
    case RollProblem::notFound:
        return tr2(ctx, u"The roll printer “"_s + name + u"” is not on this computer any more. Pick it again."_s,
                   u"রোল প্রিন্টার “"_s + name + u"” এই কম্পিউটারে আর নেই। আবার বাছুন।"_s);
    }
    return {};
}

QCoro::Task<QList<RollPrinter>> availableRollPrinters(ThermalPrinter &system)
{
    const QStringList names = co_await system.printers();
    QList<RollPrinter> printers;
    // The plug-in gives names only, so each entry is marked usb and has an empty address.
    for (const QString &name : names)
        printers << RollPrinter { RollLink::usb, name, {} };
    co_return printers;
}

QCoro::Task<QList<RollPrinter>> availableRollPrinters(ProviderContainer &container)
{
    ThermalPrinter *system = platformPlugin<ThermalPrinter>(container);
    // Without the plug-in the list is empty rather than an error, so a caller cannot tell this
    // from a system with no printers.
    if (!system)
        co_return QList<RollPrinter> {};
    co_return co_await availableRollPrinters(*system);
}

QCoro::Task<void> printRoll(ThermalPrinter &system, RollPrinter printer, QByteArray bytes)
{
    // Checked before anything is sent, since the plug-in finds printers by system name. The error
    // leaves the name empty because the phoneOnly text does not use it.
    if (printer.link != RollLink::usb)
        throw RollError(RollProblem::phoneOnly, QString());
    const RawPrintStatus status = co_await system.printRaw(printer.name, bytes, rollJobName);
    // printerMissing asks the user to pick again, while refused asks them to print again, so the
    // two must not be merged.
    switch (status.failure) {
    case RawPrintFailure::none:
        co_return;
    case RawPrintFailure::printerMissing:
        throw RollError(RollProblem::notFound, printer.name);
    case RawPrintFailure::refused:
        throw RollError(RollProblem::stopped, printer.name);
    }
}

QCoro::Task<void> printRoll(ProviderContainer &container, RollPrinter printer, QByteArray bytes)
{
    ThermalPrinter *system = platformPlugin<ThermalPrinter>(container);
    // This comes before the link check in the other overload, so without the plug-in even a
    // bluetooth printer gives notHere.
    if (!system)
        throw RollError(RollProblem::notHere, QString());
    co_await printRoll(*system, std::move(printer), std::move(bytes));
}

QCoro::Task<void> printRollCopies(ProviderContainer &container, RollPrinter printer, QByteArray bytes, int copies)
{
    // Each copy is a job of its own, sent after the one before was taken. If copy 2 of 3 fails,
    // the exception ends the loop: the first has gone out and the third is not tried. A count of
    // zero or less sends nothing. `printer` and `bytes` are passed without a move because the next
    // round needs them again.
    for (int copy = 0; copy < copies; ++copy)
        co_await printRoll(container, printer, bytes);
}
