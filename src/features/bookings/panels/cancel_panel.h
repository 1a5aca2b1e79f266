#pragma once
// The cancel window's body: the booking in brief, why it is cancelled (a note for "Other"), and
// what happens to its rooms and its advance.

#include "core/net/action_key.h"
#include "core/theme/ctx.h"
#include "features/bookings/booking.h"

#include <qcoro/qcorotask.h>

#include <QWidget>

#include <optional>

class FieldBox;
class ProviderContainer;
class SetupInput;

class CancelPanel final : public QWidget {
public:
    CancelPanel(ProviderContainer &container, const Ctx &ctx, Booking booking, QWidget *parent = nullptr);

    // Checks, then cancels once; closes the window with the cancelled booking.
    QCoro::Task<> save();

private:
    void chose(const QString &key);

    ProviderContainer &container;
    // The language the window opened in.
    Ctx words;
    Booking booking;
    std::optional<QString> reason;
    FieldBox *reasonField;
    SetupInput *note;
    ActionKey cancelling;
};
