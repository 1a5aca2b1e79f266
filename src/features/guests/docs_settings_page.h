#pragma once
// "Guest documents": where the hotel's ID photos are kept (the service's storage or the hotel's
// own Google Drive), connecting, changing and disconnecting the Drive, the move of the photos
// between the two, how many photos there are, and how the Drive is connected. Whether anything
// may be changed is the service's answer; one action runs at a time. A plain header: it carries
// QCoro tasks.

#include "core/auth/hotel_summary.h"
#include "core/state/async_value.h"
#include "core/state/next_turn.h"
#include "core/theme/ctx.h"
#include "guest_records.h"

#include <qcoro/qcorotask.h>

#include <QWidget>

#include <functional>
#include <optional>

class PageHeader;
class ProviderContainer;
class QVBoxLayout;

class DocsSettingsPage final : public QWidget {
public:
    static constexpr int maxWidth = 980;

    DocsSettingsPage(ProviderContainer &container, std::function<void()> back, QWidget *parent = nullptr);

    bool isBusy() const { return busy; }
    // The last press of a connect control opened Google's page.
    bool consentOpened() const { return opened; }

    QCoro::Task<> choosePlace(QString place);
    QCoro::Task<> connectDrive();
    QCoro::Task<> disconnectDrive();
    QCoro::Task<> moveAgain();

protected:
    bool event(QEvent *event) override;

private:
    // Runs `action` unless another runs, then reads the storage again; a failure is a toast.
    QCoro::Task<bool> run(std::function<QCoro::Task<>()> action);
    QCoro::Task<> refresh();
    void requestDraw();
    void draw();
    QWidget *storageCard(const Ctx &ctx, const StorageInfo &state);
    QWidget *driveArea(const Ctx &ctx, const StorageInfo &state);
    QWidget *moveCard(const Ctx &ctx, const StorageMove &move);
    QWidget *photosCard(const Ctx &ctx, const StorageInfo &state);
    QWidget *howToCard(const Ctx &ctx);
    QWidget *button(QWidget *control, const QString &key);

    ProviderContainer &container;
    PageHeader *header;
    QVBoxLayout *body;
    AsyncValue<StorageInfo> storage = AsyncValue<StorageInfo>::loading();
    std::optional<HotelSummary> hotel;
    bool busy = false;
    bool opened = false;
    NextTurn drawSoon { this, [this] { draw(); } };
    bool placed = false;
};
