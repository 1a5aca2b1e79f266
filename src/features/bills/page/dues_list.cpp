/*
 * Swaps three faces in one column: skeletons while no dues value is there, a quiet card for an
 * empty list, and the painted cards otherwise. Two watched providers fill `dues` and `mayCollect`,
 * and both callbacks end in rebuild(), as do a Show event and a changed context. rebuild()
 * compares what it is about to show with what it last showed and stops when they match, so it may
 * be called freely. The card list lives as long as this widget and is only hidden, while the
 * widget in `other` is deleted and made anew.
 */
#include "dues_list.h"

#include "core/auth/current_hotel_controller.h"
#include "core/layout/screen_size.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/brand/brand_art.h"
#include "core/widgets/controls/empty_state.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/skeleton.h"
#include "features/bills/bill_state.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int duesSkeletonGap = 10;
constexpr qreal duesSkeletonHeight = 120;
constexpr qreal duesSkeletonRadius = 18;
constexpr qreal duesArtWidth = 132;
constexpr QMargins emptyPadding { 24, 32, 24, 32 };

} // namespace

DuesList::DuesList(ProviderContainer &container, DuesListInputs inputs, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , column(columnOf(this))
    , list(new DueCards(std::move(inputs)))
{
    setObjectName(u"dues-list"_s);
    column->addWidget(list);
    list->hide();
    container.watch(duesProvider, this, [this](const AsyncValue<QList<DueGroup>> &value) {
        dues = value;
        rebuild();
    });
    // With no current hotel the right to collect is false, so "Take money" stays off until a hotel
    // that grants it arrives.
    container.watch(currentHotelProvider, this, [this](const std::optional<HotelSummary> &hotel) {
        mayCollect = hotel && hotel->can(u"money.collect"_s);
        rebuild();
    });
}

// Zero means the dues came and nobody owes; none means there is no value to count.
std::optional<qsizetype> DuesList::groupCount() const
{
    return dues.hasValue() ? std::optional(dues.value().size()) : std::nullopt;
}

bool DuesList::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (contextArrived(this, event)) {
        // Forgetting the last snapshot gets rebuild() past its equality check, since a changed
        // context can leave all four compared values equal.
        shown.reset();
        rebuild();
    }
    // Qt marks the widget visible before sending Show, so this call passes the visibility check
    // that stopped earlier ones.
    if (event->type() == QEvent::Show)
        rebuild();
    return handled;
}

void DuesList::rebuild()
{
    // A hidden tab waits: it builds what it shows when it is shown.
    if (!isVisible())
        return;
    const Ctx &ctx = Ctx::forMeasuring(this);
    // Anything that should cause a rebuild by itself must be part of this snapshot. Missing dues
    // are kept as none, so they never equal an empty list.
    Shown next { dues.hasValue() ? std::optional(dues.value()) : std::nullopt, mayCollect, ScreenSizeX::isPhone(ctx),
        ctx.language };
    if (shown && *shown == next)
        return;
    shown = next;
    const QString wasState = std::exchange(shownState, QString());
    if (dues.hasValue() && !dues.value().isEmpty()) {
        shownState = u"list"_s;
        delete std::exchange(other, nullptr);
        // The cards rise only on entering the list state: from "loading" to "list" they do, while
        // new dues arriving in "list" replace them without the motion.
        list->setGroups(dues.value(), mayCollect, wasState != shownState);
        list->show();
        return;
    }
    list->hide();
    // The pointer is cleared before the delete, and deleting null does nothing, so the first pass
    // needs no check.
    delete std::exchange(other, nullptr);
    if (!dues.hasValue()) {
        shownState = u"loading"_s;
        other = new QWidget;
        QVBoxLayout *skeletons = columnOf(other, duesSkeletonGap);
        for (int i = 0; i < duesSkeletons; ++i)
            skeletons->addWidget(new Skeleton(duesSkeletonHeight, std::nullopt, duesSkeletonRadius));
    } else {
        shownState = u"empty"_s;
        auto *empty = new EmptyState(tr2(ctx, u"Nothing is due"_s, u"কিছু বাকি নেই"_s),
            tr2(ctx, u"Every bill is paid."_s, u"সব বিলের টাকা জমা।"_s), new BrandArt(ArtKind::book, duesArtWidth));
        other = new TolloraCard(empty, { .padding = emptyPadding, .key = u"dues-empty"_s });
    }
    column->addWidget(other);
}
