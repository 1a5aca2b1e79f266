#pragma once
// The bill maker: a desk turns a booking into a bill, or changes a saved bill. Every change of
// the form goes to the service as a bill request, and its answer is shown twice: as the rows and
// totals of the form and as the A5 paper beside them. Nothing is stored until the desk saves;
// then the saved view takes the rest of the money or gives money back. On phones two steps:
// the rows, then the guest and the paper. A plain header: it carries QCoro tasks.
//
//     co_await openBillMaker(container, this, booking.id, {.from = cancelledBill});

#include "core/async/clock.h"
#include "core/auth/hotel_summary.h"
#include "core/motion/animation.h"
#include "core/net/action_key.h"
#include "core/state/async_value.h"
#include "core/state/next_turn.h"
#include "core/state/provider_container.h"
#include "core/widgets/form/panel_submit.h"
#include "features/bills/bill.h"
#include "features/bills/bill_ask.h"
#include "features/bills/bill_hotel.h"
#include "features/bills/bill_settings.h"
#include "features/bookings/booking.h"
#include "maker_checks.h"

#include <QHash>
#include <QPointer>

#include <memory>

class BillApi;
class GoButton;
class MoneyInput;
class ProviderContainer;
class QBoxLayout;
class QScrollArea;
class QVBoxLayout;
class SetupInput;

struct BillMakerStart {
    // The saved bill to change: change mode.
    std::optional<Bill> edit;
    // A saved (as a rule cancelled) bill whose guest, other lines, discount and charges seed a new one.
    std::optional<Bill> from;
};

QCoro::Task<> openBillMaker(ProviderContainer &container, QWidget *context, QString bookingId, BillMakerStart start = {});

class BillMaker final : public SubmitPanel {
    Q_OBJECT
public:
    static constexpr int windowWidth = 1180;
    static constexpr int windowHeight = 860;
    static constexpr std::chrono::milliseconds typingPause { 280 };

    // `context` is what opened the panel.
    BillMaker(ProviderContainer &container, bool sheet, QString bookingId, BillMakerStart start, QWidget *context);
    ~BillMaker() override;

    const BillAsk &ask() const { return request; }
    const std::optional<Bill> &preview() const { return shownPreview; }
    const std::optional<Bill> &saved() const { return savedBill; }
    bool loading() const { return previewing; }
    int step() const { return stepShown; }
    const MakerErrors &errors() const { return faults; }
    bool changeMode() const { return bool(edit); }

protected:
    bool event(QEvent *event) override;

private:
    // One free charge line as typed.
    struct OtherRow {
        SetupInput *text = nullptr;
        MoneyInput *amount = nullptr;
        bool food = true;
    };

    const Ctx &ctx() const;
    bool can(const QString &key) const;
    void seedFrom(const Bill &source);
    OtherRow *addOther(const QString &text = {}, double amount = 0, bool food = true);
    // The input under `key`, made on first ask; it lives as long as the maker and is placed again
    // at each draw, so typing keeps its focus and caret while previews come and go.
    SetupInput *field(const QString &key);
    SetupInput *makeField(const QString &key);
    void dropField(const QString &key);
    void fill(SetupInput *input, const QString &text);

    // The preview cycle.
    void refresh(bool now = false);
    void changed();
    QCoro::Task<> runPreview();
    void takeAnswer(const Bill &answer);
    void readForm();

    void requestRebuild();
    void rebuild();
    void refill(QBoxLayout *column, const QList<QWidget *> &views);
    // Whether the control lives on across rebuilds (a field, the paper, the save button).
    bool keeps(const QWidget *widget) const;
    // A view leaving the maker: the controls it keeps wait on the maker, the rest goes.
    void letGo(QWidget *view);
    void arrange();
    QWidget *header();
    QList<QWidget *> footViews();
    QList<QWidget *> rowsColumn(const Bill &bill);
    QList<QWidget *> guestColumn(const Bill &bill);
    QWidget *reasonBox();
    QWidget *timeBox(const TimeCharge &rule, bool late);
    QWidget *otherLines(const Bill &bill);
    QWidget *serviceLine();
    QWidget *discountBox();
    // The phone's shortcut: the discount box glides to a fifth of the way down the view.
    void toDiscount();
    QWidget *paperPreview(const Bill &bill);
    QWidget *paperOf(const Bill &bill);
    QWidget *errorLine(const QString &key);

    // Checks and saving.
    MakerTyped typed() const;
    bool check();
    void toGuestStep();
    QCoro::Task<> submitted();
    QCoro::Task<> save();
    // The bill made or changed under the save's key; none with `failure` worded.
    QCoro::Task<std::optional<Bill>> saveNew(std::shared_ptr<BillApi> api, QString &failure);
    QCoro::Task<std::optional<Bill>> saveChange(std::shared_ptr<BillApi> api, QString &failure);

    // The saved view.
    QList<QWidget *> savedView(const Bill &bill);
    QList<QWidget *> savedFoot(const Bill &bill);
    double amountOf(MoneyInput *input, bool touched, double figure) const;
    void prefillAmounts(const Bill &bill);
    QWidget *moneyBox(const Bill &bill);
    // Puts the fault of taking or giving back `amount` against `most` under `key`; false when it may go.
    bool refusedMoney(const QString &key, double amount, double most);
    // Null when the amount is refused or the service is missing; otherwise the write has begun.
    std::shared_ptr<BillApi> startMoney(const QString &key, double amount, double most);
    void showMoneyFailure(const QString &key, const ActionKey &action, const Bill &bill, const QString &failure);
    QCoro::Task<> takeRest(Bill bill, double amount);
    QCoro::Task<> giveBack(Bill bill, double amount);
    bool takeAllowed(const Bill &bill) const;
    bool giveBackAllowed(const Bill &bill) const;
    void savedEnter();
    // The shown bill follows the service once a read after a payment failed.
    void followSaved(const QString &id);
    // After a money write left unconfirmed: the bill is read again and shown as it is stored.
    void showStoredAgain(const Bill &bill);

    QPointer<QWidget> opener;
    ProviderContainer &container;
    bool sheet;
    QString bookingId;
    std::optional<Bill> edit;
    BillAsk request;

    std::optional<Bill> shownPreview;
    std::optional<Bill> savedBill;
    bool previewing = true;
    bool saving = false;
    // One key per write across its presses, kept while the write's outcome is unknown.
    ActionKey saveAction;
    ActionKey payAction;
    ActionKey backAction;
    bool takeTouched = false;
    bool backTouched = false;
    bool filledFromLastBill = false;
    bool sendGuest = false;
    bool changed_ = false;
    int stepShown = 1;
    std::optional<QString> paymentMode;
    std::optional<QString> changeReason;
    MakerErrors faults;
    std::optional<QString> previewError;
    std::unique_ptr<Timer> pending;
    int sequence = 0;

    AsyncValue<Booking> booking = AsyncValue<Booking>::loading();
    std::optional<HotelSummary> hotel;
    std::optional<BillSettings> settings;
    std::optional<BillHotel> hotelFacts;
    QString myName;
    QStringList paymentModes;

    QHash<QString, QPointer<SetupInput>> inputs;
    QList<std::shared_ptr<OtherRow>> others;
    QMap<qint64, MoneyInput *> rateInputs;
    // The paper drawn for the bill it shows, drawn again only when that changes.
    Subscription savedWatch;
    QPointer<QWidget> paper;
    std::optional<Bill> paperBill;
    bool filling = false;
    NextTurn rebuilds { this, [this] { rebuild(); } };
    bool arranged = false;

    QVBoxLayout *headColumn = nullptr;
    QVBoxLayout *leftColumn = nullptr;
    QVBoxLayout *rightColumn = nullptr;
    QVBoxLayout *footColumn = nullptr;
    QVBoxLayout *otherColumn = nullptr;
    QWidget *editing = nullptr;
    QWidget *other = nullptr;
    QScrollArea *leftScroll = nullptr;
    QScrollArea *rightScroll = nullptr;
    QWidget *divider = nullptr;
    GoButton *saveButton = nullptr;
    QWidget *discountHolder = nullptr;
    ValueAnimation discountGlide { this };
    // The saved view's scrolls, whose places outlive its drawing again.
    QList<QPointer<QScrollArea>> savedScrolls;
};
