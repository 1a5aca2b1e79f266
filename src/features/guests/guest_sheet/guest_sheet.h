#pragma once
// The guest sheet: one guest's details and ID typed in, each side of the ID taken (a quiet save
// first, then the crop window, and the cover window when the service refuses to mask it), the
// Aadhaar QR read, and a guest who did not come taken off the list after asking.

#include "core/auth/hotel_summary.h"
#include "core/state/next_turn.h"
#include "features/bookings/booking.h"
#include "features/guests/guests_info.h"
#include "guest_sheet_rules.h"

#include <qcoro/qcorotask.h>

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <optional>

class DeskFrame;
class FieldBox;
class GoButton;
class ProviderContainer;
class QStackedLayout;
class QVBoxLayout;
class SetupInput;

class GuestSheet final : public QWidget {
public:
    static constexpr int windowWidth = 760;
    static constexpr int windowHeight = 860;

    GuestSheet(ProviderContainer &container, const Ctx &ctx, Booking booking, QString guestId, bool sheet,
        QWidget *parent = nullptr);
    ~GuestSheet() override;

    // The fields as typed now.
    SheetFields fields() const;
    bool isBusy() const { return busy; }
    std::optional<QString> sendingSide() const { return sending; }
    QString errorLine() const { return error; }
    QString note() const { return shownNote; }

    // Answers whether the save went through; closes the sheet unless quiet.
    QCoro::Task<bool> save(bool quiet = false);
    QCoro::Task<> take(QString side, bool camera);
    QCoro::Task<> scanQr();
    // Asks first; a second press while the removal runs does nothing.
    void askNotHere();
    QCoro::Task<> notHere();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void shown(const std::optional<GuestsInfo> &info);
    void requestDraw();
    void draw();
    void fill(const SheetFields &fields);
    void setError(const QString &text);
    bool mayEdit() const;
    QCoro::Task<> send(QString side, QByteArray jpeg, bool hand);
    void tookAnswer(const GuestsInfo &info, bool keepNumber);
    void makeFields();
    QWidget *fieldRow(const QList<QWidget *> &boxes);
    QWidget *chips(const QList<std::pair<QString, QString>> &choices, const QString &current, const QString &prefix,
        std::function<void(const QString &)> chosen);
    QWidget *sideRow(const QString &side);
    QWidget *notHereBlock();

    ProviderContainer &container;
    Ctx words;
    Booking booking;
    QString guestId;
    bool onSheet;
    std::optional<GuestsInfo> info;
    std::optional<StayGuest> guest;
    std::optional<HotelSummary> hotel;
    QStackedLayout *frames;
    DeskFrame *loadingFrame;
    DeskFrame *guestFrame = nullptr;
    GoButton *saveButton = nullptr;
    QWidget *body = nullptr;
    QVBoxLayout *bodyColumn = nullptr;
    QHash<QString, SetupInput *> inputs;
    QHash<QString, FieldBox *> boxes;
    QString kind = QStringLiteral("adult");
    QString sex;
    QString idKind;
    bool loaded = false;
    bool busy = false;
    bool asking = false;
    bool removing = false;
    NextTurn drawSoon { this, [this] { draw(); } };
    std::optional<QString> sending;
    QString error;
    QString shownNote;
    // The error line and the note as last brought to notice: a new one is scrolled to and heard.
    QString heardError;
    QString heardNote;
};

// Opens the sheet of one guest of the booking; completes when it closes.
QCoro::Task<> openGuest(ProviderContainer &container, QWidget *context, Booking booking, QString guestId);
