/*
 * Builds the view that stands in for a report: an error card when there are failure words,
 * otherwise a centred loader.
 */
#include "report_wait.h"

#include "core/state/provider_container.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/pane_layout.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal loaderSize = 60;
constexpr int loaderRoom = 40;

} // namespace

QWidget *reportWait(ProviderContainer &container, const FamilyBase &family, const std::optional<QString> &failure)
{
    // The retry callback keeps references to the container and the family, so both must outlive
    // the card. An empty failure string still counts as a failure.
    if (failure)
        return new TolloraCard(new ErrorBox(*failure, [&container, &family] { container.invalidate(family); }),
            { .key = u"acc-wait-failed"_s });
    auto *box = new QWidget;
    box->setObjectName(u"acc-wait"_s);
    columnOf(box, 0, { 0, loaderRoom, 0, loaderRoom })->addWidget(new BrandLoader(loaderSize), 0, Qt::AlignHCenter);
    return box;
}
