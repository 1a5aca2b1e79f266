#pragma once
// "Free rooms?": while a guest is on the phone, the desk types a date (or picks one), sets the
// nights and the rooms wanted, and sees at once how many rooms are free for the whole stay, type
// by type with their rates, and the nearest dates with enough rooms when too few are free. The
// answer goes to the guest on WhatsApp, or the panel closes with the stay to book.

#include "ask_date.h"
#include "calendar_records.h"
#include "core/auth/hotel_summary.h"
#include "core/state/async_value.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx.h"
#include "features/bookings/booking_answers.h"
#include "features/setup/setup_data/setup_data.h"
#include "free_rooms_answer.h"

#include <QMetaType>
#include <QPointer>
#include <QWidget>

#include <optional>

class BookingCalendar;
class BusyCreateButton;
class FieldBox;
class NumberStepper;
class QVBoxLayout;
class SetupInput;
class WhatsAppOutlineButton;
class WrapRow;

// What the panel closes with when the desk books.
struct FreeRoomsStay {
    QDate date;
    int nights = 1;
};
Q_DECLARE_METATYPE(FreeRoomsStay)

class FreeRoomsPanel final : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxNights = 30;
    static constexpr int maxWant = 99;

    // Worded for `ctx` until it joins its window. `date`: the first night asked for; today when
    // none or already past.
    FreeRoomsPanel(ProviderContainer &container, const Ctx &ctx, bool sheet, std::optional<QDate> date,
        QWidget *parent = nullptr);

    // The frame's actions, in order: Close (windows only), Send, Book. Made once.
    QList<QWidget *> actions();
    // Closes the panel with the stay when booking is allowed; else nothing.
    void book();
    void send();

    const FreeRoomsAsk &ask() const { return asked; }
    std::optional<AskDateError> typedError() const { return error; }

protected:
    bool event(QEvent *event) override;

private:
    const Ctx &ctx() const;
    QWidget *buildInputs();
    void setDate(const QDate &date);
    void typed(const QString &text);
    void setNights(int nights);
    void setWant(int want);
    // The calendar answer of the stay's window, read only while no typed error stands.
    void watchWindow();
    // The free rooms per day of the calendar's month.
    void watchMonth();
    void showMonthOf(const QDate &date);
    void redraw();
    void drawQuickDates();
    void drawAnswer();
    void drawActions();

    std::optional<SetupData> setupAtHand() const;
    std::optional<CalendarData> calendarAtHand() const;
    QList<FreeRoomsRow> rows() const;
    bool bookingAllowed() const;

    ProviderContainer &container;
    Ctx opened;
    bool placed = false;
    bool sheet;
    FreeRoomsAsk asked;
    std::optional<AskDateError> error;
    bool filling = false;

    AsyncValue<SetupData> setup = AsyncValue<SetupData>::loading();
    std::optional<HotelSummary> hotel;
    std::optional<CalendarRange> window;
    std::optional<AsyncValue<CalendarData>> calendar;
    Subscription calendarWatch;
    // The first day of the month the calendar shows.
    QDate month;
    std::optional<QString> monthWatched;
    std::optional<FreeDays> monthFree;
    Subscription monthWatch;

    SetupInput *dateInput = nullptr;
    FieldBox *dateField = nullptr;
    QWidget *quickBox = nullptr;
    WrapRow *quickRow = nullptr;
    NumberStepper *nightsStepper = nullptr;
    NumberStepper *wantStepper = nullptr;
    QWidget *answer = nullptr;
    QVBoxLayout *answerColumn = nullptr;
    BookingCalendar *monthCalendar = nullptr;
    QPointer<WhatsAppOutlineButton> sendButton;
    QPointer<BusyCreateButton> bookButton;
};
