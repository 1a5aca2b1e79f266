#pragma once
// Taking all IDs of a booking at once: shots taken one after another (front, then back, ID after
// ID) through the crop window, then each ID put with its guest and kind, and all saved in one go.
// A refused Aadhaar photo is counted, not a stop; a Save after a failure sends every placed ID
// again from the first.

#include "core/state/next_turn.h"
#include "core/theme/ctx.h"
#include "features/bookings/booking.h"
#include "features/guests/guests_info.h"
#include "take_all_plan.h"

#include <qcoro/qcorotask.h>

#include <QImage>
#include <QWidget>

#include <optional>

class DeskFrame;
class GoButton;
class OutlineButton;
class ProviderContainer;
class QVBoxLayout;


struct IdShot {
    QByteArray jpeg;
    QImage shown;
};

class TakeAllWindow final : public QWidget {
public:
    static constexpr int windowWidth = 760;
    static constexpr int windowHeight = 860;

    TakeAllWindow(ProviderContainer &container, const Ctx &ctx, Booking booking, bool sheet, QWidget *parent = nullptr);
    ~TakeAllWindow() override;

    int shotCount() const { return int(shots.size()); }
    bool isPlacing() const { return placing; }
    const QList<PlacedId> &placed() const { return ids; }
    QString errorLine() const { return error; }

    // One photo through the picker and the crop window.
    QCoro::Task<> shoot();
    // Appends a cropped JPEG, as a shot does.
    void addShot(const QByteArray &jpeg);
    // Fixes the pairing and the first guesses of guest and kind.
    void place();
    void setGuest(int id, std::optional<QString> guestId);
    void setKind(int id, const QString &kind);
    QCoro::Task<> save();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void makeFrame();
    void requestDraw();
    void draw();
    QWidget *thumbs(const QList<int> &shotsShown, QSize size, qreal radius) const;
    QWidget *pairCard(int id);
    QString countWords() const;

    ProviderContainer &container;
    Ctx words;
    Booking booking;
    bool onSheet;
    std::optional<GuestsInfo> guests;
    QList<IdShot> shots;
    QList<PlacedId> ids;
    bool placing = false;
    bool saving = false;
    NextTurn drawSoon { this, [this] { draw(); } };
    QString error;
    QVBoxLayout *column;
    DeskFrame *frame = nullptr;
    QWidget *body = nullptr;
    QVBoxLayout *bodyColumn = nullptr;
    GoButton *go = nullptr;
    OutlineButton *finish = nullptr;
};

QCoro::Task<> openTakeAll(ProviderContainer &container, QWidget *context, Booking booking);
