#pragma once
// The booking editor: makes a new booking or changes one. On phones a bottom sheet in two steps
// (dates and rooms, then guest and money); elsewhere one window with the columns side by side.
// It checks what is free, prices the stay by season as the desk types and, once a new booking
// is saved, shows the saved view with the room numbers and the WhatsApp confirmation.
// A plain header: it carries QCoro tasks.
//
//     const auto ended = co_await openBookingEditor(container, this, {.date = day});
//     if (ended && ended->action == EditorAction::numbers) ...

#include "booking_checks.h"
#include "booking_draft.h"
#include "core/auth/hotel_summary.h"
#include "core/net/action_key.h"
#include "core/state/async_value.h"
#include "core/state/next_turn.h"
#include "core/state/provider_container.h"
#include "core/widgets/form/kept_controls.h"
#include "core/widgets/form/panel_submit.h"
#include "features/bookings/booking_state.h"

#include <QHash>
#include <QMetaType>
#include <QPointer>

class BookingCalendar;
struct BookingCalendarState;
class BusyCreateButton;
class NumberStepper;
class QBoxLayout;
class QScrollArea;
class QVBoxLayout;
class RuledArea;
class SetupInput;
class TypeRow;
struct TypeRowData;

enum class EditorAction { saved, later, numbers };

// How the editor ended, with the saved booking.
struct EditorResult {
    EditorAction action = EditorAction::saved;
    Booking booking;
};
Q_DECLARE_METATYPE(EditorResult)

struct EditorStart {
    // The first night of a new booking; today when none.
    std::optional<QDate> date;
    // A prepared draft (a date and a length).
    std::optional<BookingDraft> draft;
    // The booking to change.
    std::optional<Booking> edit;
};

// None when the window or sheet is dismissed without a result.
QCoro::Task<std::optional<EditorResult>> openBookingEditor(
    ProviderContainer &container, QWidget *context, EditorStart start = {});

class BookingEditor final : public SubmitPanel {
    Q_OBJECT
public:
    static constexpr int windowWidth = 1320;
    static constexpr int threeColumnsFrom = 1080;
    static constexpr int datesWidth = 372;
    static constexpr int sideBySideFrom = 420;

    BookingEditor(ProviderContainer &container, bool sheet, EditorStart start, QWidget *parent = nullptr);

    const BookingDraft &draft() const { return d; }
    int step() const { return stepShown; }
    bool calendarFolded() const { return calFolded; }
    const FieldErrors &errors() const { return fieldErrors; }
    std::optional<QString> notice() const { return noticeShown; }
    bool threeColumns() const { return mode == Mode::three; }
    const std::optional<Booking> &saved() const { return savedBooking; }
    bool isSheet() const { return sheet; }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    enum class Mode { none, phone, two, three };

    const Ctx &ctx() const;
    std::optional<SetupData> setupAtHand() const;
    bool can(const QString &key) const;
    void watchStay();

    // The one way the dates and rooms columns change the draft.
    void change(const std::function<void(BookingDraft &)> &edit);
    void sync(const SetupData &setup);
    void requestRebuild();
    void rebuildNow();
    void buildFrame();
    QVBoxLayout *otherPlace();
    void rebuild();
    // The free rooms of the stay and of the month, in the rows and the calendar already shown.
    void showFreeRooms();
    void arrange();

    QList<QWidget *> datesColumn(const SetupData &setup);
    QList<QWidget *> roomsColumn(const SetupData &setup);
    TypeRowData typeRowData(const SetupData &setup, const RoomType &type) const;
    BookingCalendarState calendarState(const SetupData &setup) const;
    QList<QWidget *> guestColumn(const SetupData &setup);
    QList<QWidget *> headViews();
    QList<QWidget *> footViews(const SetupData &setup);
    QWidget *rateLines(const SetupData &setup, bool mayChange, const BookingMoney &money);
    SetupInput *rateBox(const QString &key);
    // A rate of the draft for guests beyond the room's: extra adults, children.
    struct GuestRate {
        QString key;
        qint64 BookingDraft::*rate;
        bool BookingDraft::*touched;
    };
    inline static const GuestRate extraAdultsRate { QStringLiteral("rate-@extra"), &BookingDraft::extraAdultRate,
        &BookingDraft::extraAdultRateTouched };
    inline static const GuestRate childrenRate { QStringLiteral("rate-@kids"), &BookingDraft::childRate,
        &BookingDraft::childRateTouched };
    inline static const GuestRate guestRates[] { extraAdultsRate, childrenRate };
    SetupInput *guestRateBox(const GuestRate &rate);
    SetupInput *seasonRateBox(const QString &seasonRateKey, double baseRate);
    void setBoxText(SetupInput *box, const QString &text);
    double paidNow() const;
    // A kept stepper shows its new value at once, so a second press steps on from it.
    void shownAt(const QString &key, int value);

    QCoro::Task<> submitted();
    void next(const SetupData &setup);
    QCoro::Task<> save();
    QCoro::Task<> lookup(QString mobile);
    void showSaved();

    ProviderContainer &container;
    bool sheet;
    std::optional<Booking> edit;
    BookingDraft d;
    QDate month;
    int stepShown = 1;
    bool calFolded = false;
    FieldErrors fieldErrors;
    std::optional<QString> noticeShown;
    bool busy = false;
    std::optional<Booking> savedBooking;
    // The same draft saved again after an unconfirmed save repeats its key.
    ActionKey saving;
    bool primed = false;
    bool filling = false;
    NextTurn rebuilds { this, [this] { rebuild(); } };
    Mode mode = Mode::none;
    bool guestSideBySide = true;
    // The mobile and the name, side by side or one under the other.
    QPointer<QBoxLayout> guestWho;

    AsyncValue<SetupData> setup = AsyncValue<SetupData>::loading();
    std::optional<HotelSummary> hotel;
    std::optional<AvailabilityKey> stayKey;
    std::optional<StayAvailability> availability;
    Subscription stayWatch;
    std::optional<MonthFreeKey> monthKey;
    std::optional<FreeDays> monthFree;
    Subscription monthWatch;

    // The controls a rebuild keeps: each is made on the editor, or on the box of the column it
    // is always placed in, so placing it moves nothing.
    KeptControls keep { this };
    QHash<QString, QPointer<SetupInput>> rateBoxes;
    SetupInput *mobileBox = nullptr;
    SetupInput *nameBox = nullptr;
    SetupInput *noteBox = nullptr;
    SetupInput *advanceBox = nullptr;
    BusyCreateButton *saveButton = nullptr;

    QWidget *editing = nullptr;
    QWidget *other = nullptr;
    QVBoxLayout *otherColumn = nullptr;
    QVBoxLayout *headColumn = nullptr;
    QVBoxLayout *footColumn = nullptr;
    QWidget *datesBox = nullptr;
    QWidget *roomsBox = nullptr;
    QWidget *guestBox = nullptr;
    QVBoxLayout *datesCol = nullptr;
    QVBoxLayout *roomsCol = nullptr;
    QVBoxLayout *guestCol = nullptr;
    QWidget *body = nullptr;
    QScrollArea *leftScroll = nullptr;
    QScrollArea *midScroll = nullptr;
    QScrollArea *rightScroll = nullptr;
    QWidget *leftStack = nullptr;
    QVBoxLayout *leftStackColumn = nullptr;
};
