#pragma once
// The two providers the home page owns: the last four entries of the history, and whether the
// finished setup card was put away, per hotel (kept under "home_setup_hidden_" + the hotel id).

#include "core/auth/hotel_summary.h"
#include "core/state/notifier.h"
#include "features/activity/activity_item.h"

#include <QList>

class ProviderContainer;

// Empty, and nothing asked, without an open hotel or without "activity.view". Read again on
// every live tick while watched; dropped when unwatched.
extern const AsyncProvider<QList<ActivityItem>> recentActivityProvider;

QString setupHiddenKey(const QString &hotelId);

class SetupCardHidden : public Notifier<bool> {
public:
    explicit SetupCardHidden(QString hotelId);
    // True at once, then kept; a lost write keeps the card hidden until the next start.
    void hide();

protected:
    bool build(Ref &ref) override;

private:
    QString hotelId;
};

extern const NotifierFamily<SetupCardHidden, QString> setupCardHiddenProvider;

// What the home page's refresh reads again, in its order.
enum class HomeRefresh { setup, today, board, calendar, moneyToday, activity, members };
QList<HomeRefresh> homeRefreshSteps(const HotelSummary &hotel);
// Invalidates the steps of the open hotel, then waits for the signed-in user to be read again;
// a failure of that read ends the wait quietly.
QCoro::Task<> refreshHome(ProviderContainer &container);
