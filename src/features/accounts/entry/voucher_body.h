#pragma once
// One entry in full, as the drawer and the entry's page show it: its tags, title, date and
// worth; who or what made it; an expense's details and photo; the notes on reversals,
// cancellation and earlier versions with the old copy; its lines; what the user may do; why it
// is locked; and its history. It keeps no copy of the entry: every answer of the entry, the
// books, the hotel or the session draws it again, and an answer that changes nothing draws
// nothing, so the focus stays.

#include "core/auth/hotel_summary.h"
#include "core/state/async_value.h"
#include "core/state/next_turn.h"
#include "features/accounts/books/books.h"
#include "features/accounts/books/voucher.h"
#include "l10n/language.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class ProviderContainer;
class QVBoxLayout;
class Router;

class VoucherBody final : public QWidget {
    Q_OBJECT
public:
    static constexpr int blockGap = 14;
    static constexpr qreal oldCopyOpacity = 0.75;

    VoucherBody(ProviderContainer &container, Router &router, const QString &voucherId, QWidget *parent = nullptr);

    const QString &voucherId() const { return id; }
    // The entry drawn now; none while it loads or failed.
    std::optional<Voucher> shownEntry() const;
    bool oldCopyShown() const { return oldShown; }

Q_SIGNALS:
    void entryChanged(const std::optional<Voucher> &entry);

protected:
    bool event(QEvent *event) override;

private:
    struct Drawn {
        AsyncValue<Voucher> entry;
        AsyncValue<AccBooks> books;
        std::optional<HotelSummary> hotel;
        QString me;
        bool oldShown = false;
        std::optional<Voucher> oldCopy;
        Language language;

        bool operator==(const Drawn &other) const;
    };

    void requestDraw();
    void draw();
    void drawEntry(const Voucher &entry, const AccBooks &books);
    QWidget *tags(const Voucher &entry);
    QWidget *title(const Voucher &entry, const AccBooks &books);
    QWidget *makerNote(const Voucher &entry);
    QList<QWidget *> expenseDetails(const Voucher &entry, const AccBooks &books);
    QList<QWidget *> notes(const Voucher &entry);
    QWidget *actions(const Voucher &entry, const AccBooks &books, bool mayChange);
    QWidget *history(const Voucher &entry);
    QWidget *photo(const QString &photoId);
    QCoro::Task<> toggleOldCopy(Voucher entry);
    void openLedger(const QString &ledgerId);

    ProviderContainer &container;
    Router &router;
    QString id;
    AsyncValue<Voucher> entry = AsyncValue<Voucher>::loading();
    AsyncValue<AccBooks> books = AsyncValue<AccBooks>::loading();
    std::optional<HotelSummary> hotel;
    QString me;
    bool oldShown = false;
    std::optional<Voucher> oldCopy;
    std::optional<Drawn> drawn;
    NextTurn drawSoon { this, [this] { draw(); } };
    QVBoxLayout *column;
    // Kept across draws: the history is read once, the photo decoded once.
    QPointer<QWidget> historyBlock;
    QPointer<QWidget> photoBlock;
    QString photoOf;
};
