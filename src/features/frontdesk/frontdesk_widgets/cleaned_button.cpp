#include "cleaned_button.h"

#include "core/async/alive.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/state/provider_container.h"
#include "core/theme/board_tones.h"
#include "core/theme/icon.h"
#include "core/widgets/rooms/room_state.h"
#include "core/widgets/toast.h"
#include "features/frontdesk/frontdesk_data/frontdesk_state.h"
#include "features/frontdesk/frontdesk_widgets/clock_words.h"
#include "features/frontdesk/frontdesk_widgets/room_paint.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

QString labelOf(const Ctx &ctx, const CleanedOptions &options)
{
    if (options.label)
        return *options.label;
    return tr2(ctx, u"Cleaned"_s, options.compact ? u"পরিষ্কার"_s : u"পরিষ্কার হয়েছে"_s);
}

BusyButtonStyle styleOf(const CleanedOptions &options)
{
    BusyButtonStyle style;
    style.minimum = options.wide ? QSizeF(64, CleanedButton::wideHeight) : CleanedButton::small;
    style.label = { .size = 13.5, .weight = 700 };
    style.padding = 12;
    style.wide = options.wide;
    return style;
}

QStringList numbersOf(const QList<BoardRoom> &rooms)
{
    QStringList numbers;
    for (const BoardRoom &room : rooms)
        numbers << room.number;
    return numbers;
}

} // namespace

struct CleanedButton::Go {
    static QCoro::Task<> run(CleanedButton *button)
    {
        if (button->isBusy())
            co_return;
        const Alive alive(button);
        button->setBusy(true);
        ProviderContainer &container = button->container;
        const QList<BoardRoom> rooms = button->rooms;
        QStringList ids;
        for (const BoardRoom &room : rooms)
            ids << room.id;
        try {
            const std::shared_ptr<FrontDeskApi> api = container.read(frontDeskApiProvider);
            if (!api)
                throw std::runtime_error("no hotel is open");
            auto request = api->cleaned(ids);
            co_await request;
            if (!alive)
                co_return;
            container.invalidate(boardProvider);
            Toast::show(button, toastText(Ctx::of(button), rooms));
        } catch (const std::exception &failure) {
            if (!alive)
                co_return;
            Toast::show(button, errorText(Ctx::of(button), failure), true);
        }
        if (!alive)
            co_return;
        button->setBusy(false);
        Q_EMIT button->done();
    }
};

CleanedButton::CleanedButton(ProviderContainer &container, const Ctx &ctx, QList<BoardRoom> rooms,
    CleanedOptions options, QWidget *parent)
    : BusyButton(labelOf(ctx, options), {}, false, styleOf(options), parent)
    , container(container)
    , rooms(std::move(rooms))
{
    setObjectName(u"cleaned-"_s + numbersOf(this->rooms).join(u'-'));
    setOnPressed([this] { Go::run(this); });
}

QString CleanedButton::toastText(const Ctx &ctx, const QList<BoardRoom> &rooms)
{
    return roomListWords(numbersOf(rooms))
        + tr2(ctx, u" cleaned · free on every screen"_s, u" পরিষ্কার · সব স্ক্রিনে খালি"_s);
}

BusyButtonColors CleanedButton::colorsFor(const TolloraColors &c, bool) const
{
    return { BoardTones::of(c, RoomState::clean).bg, c.ink };
}

void CleanedButton::paintMark(QPainter &painter, const QRectF &box, const QColor &) const
{
    Icon::paint(painter, box, u"cleaning_services"_s, BoardTones::of(colors(), RoomState::clean).fg, box.height());
}

void CleanedButton::paintEvent(QPaintEvent *event)
{
    BusyButton::paintEvent(event);
    QPainter painter(this);
    RoomPaint::paintOutlinedBox(painter, rect(), 12, Qt::transparent, BoardTones::of(colors(), RoomState::clean).border);
}
