#include "panel_parts.h"

#include "core/async/alive.h"
#include "core/format/labels.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx.h"
#include "core/widgets/toast.h"
#include "core/widgets/wrap_row.h"
#include "features/bookings/booking_state.h"
#include "features/setup/setup_widgets/small_controls.h"

#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr QMargins summaryPadding { 14, 12, 14, 12 };
constexpr int summaryGap = 3;
constexpr int chipGap = 8;

} // namespace

SummaryBox::SummaryBox(QWidget *parent)
    : QWidget(parent)
    , layout(new QVBoxLayout(this))
{
    layout->setContentsMargins(summaryPadding);
    layout->setSpacing(summaryGap);
}

void SummaryBox::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(c.line, 1));
    painter.setBrush(c.fill);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

ChipChoices::ChipChoices(
    QList<ChipChoice> choices, std::optional<QString> chosen, std::function<void(const QString &)> onChosen, QWidget *parent)
    : QWidget(parent)
    , choices(std::move(choices))
    , current(std::move(chosen))
    , onChosen(std::move(onChosen))
    , row(new WrapRow(WrapRow::Align::Start, chipGap, this))
{
    row->setContentsMargins(0, 0, 0, 0);
    build();
}

void ChipChoices::build()
{
    while (QLayoutItem *item = row->takeAt(0)) {
        if (QWidget *chip = item->widget()) {
            chip->hide();
            chip->deleteLater();
        }
        delete item;
    }
    for (const ChipChoice &choice : choices) {
        const PickLook look = choice.key == current ? PickLook::on : PickLook::normal;
        auto *chip = new PickChip(choice.label, look, [this, key = choice.key] {
            current = key;
            build();
            if (onChosen)
                onChosen(key);
        }, {}, choice.icon);
        chip->setObjectName(choice.name.isEmpty() ? u"choice-"_s + choice.key : choice.name);
        row->addWidget(chip);
    }
}

QCoro::Task<std::optional<Booking>> writeBooking(
    ProviderContainer &container, QWidget *panel, ActionKey &action, BookingWrite write)
{
    const Alive alive(panel);
    const std::shared_ptr<BookingApi> api = container.read(bookingApiProvider);
    const WriteKey key = action.keyFor(write.draft);
    std::optional<Booking> answer;
    std::exception_ptr failed;
    QString failure;
    try {
        if (!api)
            throw std::runtime_error("error");
        auto sending = write.send(*api, key);
        answer = co_await sending;
    } catch (const std::exception &error) {
        failed = std::current_exception();
        failure = alive ? errorText(Ctx::of(panel), error) : QString();
    }
    if (!alive)
        co_return std::nullopt;
    action.settle(failed);
    if (action.isUnconfirmed())
        refreshBookings(container, write.bookingId);
    if (!panel->isVisible())
        co_return std::nullopt;
    if (!answer) {
        Toast::show(panel, failure, true);
        co_return std::nullopt;
    }
    refreshBookings(container, answer->id);
    co_return answer;
}
