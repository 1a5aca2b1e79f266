/*
 * Opens the command palette in a window kept off the display and times one key press in its search
 * box until the pending events are handled. ownerSources makes the bookings and bills to search,
 * and type() sends the key. The palette has to be open, its search box found and its entry motion
 * over before the first run; after that, runs alternate between typing a letter and taking it
 * back.
 */
#include "palette_figure.h"

#include "booking_json.h"
#include "core/theme/ctx_root.h"
#include "features/shell/command_palette/command_palette.h"
#include "features/shell/palette_items.h"
#include "wait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto entryEnds = 600ms;

PaletteSources ownerSources()
{
    const HotelSummary hotel(u"h1"_s, u"Sagarika"_s, u"Digha"_s, u"Owner"_s, u"Owner"_s,
        { u"setup.rooms_rates"_s, u"accounts.view"_s, u"reports.view"_s, u"team.manage"_s, u"activity.view"_s,
            u"booking.create"_s },
        3);
    PaletteSources sources { .me = Me(AppUser(u"u1"_s, u"asha@example.com"_s, u"Asha"_s, false), { hotel }),
        .hotel = hotel };
    for (int n = 1; n <= 60; ++n) {
        QJsonObject json = bookingJson({ bookingLineJson(u"t1"_s, 1) }, u"b%1"_s.arg(n));
        json.insert(u"name"_s, u"Guest %1 Roy"_s.arg(n));
        json.insert(u"number"_s, n);
        sources.upcoming.append(Booking::fromJson(json));
    }
    // Every third bill has 500 due and the others nothing. The padding keeps each mobile at ten
    // digits: bill 7 gets 9830000007.
    for (int n = 1; n <= 200; ++n)
        sources.bills.append({ .id = u"bill%1"_s.arg(n),
            .number = u"INV/25-26/%1"_s.arg(n),
            .status = u"ok"_s,
            .guestName = u"Guest %1 Das"_s.arg(n),
            .mobile = u"98300%1"_s.arg(n, 5, 10, QChar(u'0')),
            .total = 1200.0 * n,
            .due = n % 3 ? 0.0 : 500.0 });
    return sources;
}

void type(QLineEdit *query, bool takeBack)
{
    QKeyEvent press(
        QEvent::KeyPress, takeBack ? Qt::Key_Backspace : Qt::Key_A, Qt::NoModifier, takeBack ? QString() : u"a"_s);
    // sendEvent returns only after the box has handled the key; processEvents then works through
    // what the key left in the queue, so both parts fall within the caller's timing.
    QCoreApplication::sendEvent(query, &press);
    QCoreApplication::processEvents();
}

} // namespace

QList<FigureLine> measurePaletteRefilter(const RunPlan &plan)
{
    QWidget window;
    new CtxRoot(&window, Ctx { .width = 1280 });
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.resize(1280, 800);
    window.show();
    const PaletteActions none {};
    showCommandPalette(&window, PaletteItems::all(Ctx(), ownerSources(), none), std::nullopt,
        PaletteItems::typedDates(Ctx(), QDate::currentDate(), none));
    QCoreApplication::processEvents();
    auto *query = window.findChild<QLineEdit *>(u"palette_query"_s);
    if (!query)
        throw std::runtime_error("the palette did not open");
    // With this letter in place first, the box swings between "r" and "ra": the query neither
    // grows from run to run nor becomes empty.
    query->setText(u"r"_s);
    // Measured once the palette's entry motion has ended.
    runFor(entryEnds);

    bool takeBack = false;
    return { summarise(u"palette.refilter"_s, u"us"_s, repeat(plan, [&] {
        QElapsedTimer clock;
        clock.start();
        type(query, takeBack);
        takeBack = !takeBack;
        return double(clock.nsecsElapsed()) / 1e3;
    })) };
}
