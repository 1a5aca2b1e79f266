// The figures of today, the day's arrivals and departures, and their placeholder.

#include "core/format/l10n_x.h"
#include "core/layout/screen_size.h"
#include "core/theme/ctx.h"
#include "core/widgets/brand/brand_art.h"
#include "core/widgets/controls/card_header.h"
#include "core/widgets/controls/empty_state.h"
#include "core/widgets/controls/glyph_view.h"
#include "core/widgets/controls/link_button.h"
#include "core/widgets/controls/pill.h"
#include "core/widgets/controls/section_label.h"
#include "core/widgets/controls/tag.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/count_up.h"
#include "core/widgets/wrap_row.h"
#include "features/frontdesk/today_row.h"
#include "home_cards.h"
#include "home_parts.h"

#include <QHBoxLayout>
#include <cmath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int figureGap = 18;
constexpr int phoneFigureGap = 8;
constexpr qreal figureIconSize = 20;
const TextLook figureLabelLook { .size = 13, .weight = QFont::DemiBold };
const TextLook figureLineLook { .size = 12.5 };
const TextLook dashLook { .size = 30, .weight = QFont::Bold };
const TextLook emptyListLook { .size = 13.5 };

// What one card needs. `name` has two uses: it is the tail of the card's key ("today-arriving")
// and the filter handed to the board on a tap, so a changed name changes both.
struct Figure {
    QString name;
    QString icon;
    QString label;
    qint64 number;
    QString line;
};

// Gives the three figures in the order they stand on the page. Without `today` the numbers are all
// 0, which figureCard() does not show, since it draws a dash when it has no data.
QList<Figure> figuresOf(const Ctx &ctx, const std::optional<TodayInfo> &today)
{
    // The big number counts bookings and the line below counts rooms. Two arriving bookings with 3
    // and 1 rooms still to check in give the number 2 and a line for 4 rooms.
    qint64 toCheckIn = 0;
    qint64 inNow = 0;
    if (today) {
        for (const Booking &booking : today->arriving)
            toCheckIn += booking.toCheckIn();
        // For departures the rooms counted are those still in the house, so the line can fall
        // during the day while the number of leaving bookings stays.
        for (const Booking &booking : today->leaving)
            inNow += booking.inNow().size();
    }
    const qint64 inService = today ? today->inService : 0;
    // Only exactly 1 takes the singular: "of 1 room", but "of 0 rooms" and "of 12 rooms". The
    // Bangla words are the same for every count.
    const QString ofRooms = tr2(ctx,
        u"of "_s + L10nX::n(ctx, double(inService)) + (inService == 1 ? u" room"_s : u" rooms"_s),
        L10nX::n(ctx, double(inService)) + u"টি রুমের মধ্যে"_s);
    return {
        { u"arriving"_s, u"login"_s, tr2(ctx, u"Arriving today"_s, u"আজ আসছেন"_s),
            today ? today->arriving.size() : 0, L10nX::rooms(ctx, int(toCheckIn)) },
        { u"leaving"_s, u"logout"_s, tr2(ctx, u"Leaving today"_s, u"আজ যাচ্ছেন"_s), today ? today->leaving.size() : 0,
            L10nX::rooms(ctx, int(inNow)) },
        { u"free"_s, u"bed"_s, tr2(ctx, u"Free tonight"_s, u"আজ রাতে খালি"_s), today ? today->freeTonight : 0, ofRooms },
    };
}

// Builds one card: icon and label, the number or a dash, and a line of detail. `withData` decides
// both what is shown and whether the card can be tapped; `roomsReady` matters only for the hint of
// a card without data.
QWidget *figureCard(
    const Ctx &ctx, const Figure &figure, bool roomsReady, bool withData, const HomeLinks &links, Motion motion)
{
    auto *content = new QWidget;
    auto *column = columnIn(content, 6);
    auto *head = new QHBoxLayout;
    head->setSpacing(6);
    head->addWidget(new GlyphView(figure.icon, figureIconSize, &TolloraColors::muted));
    head->addWidget(new TextBlock(figure.label, figureLabelLook, &TolloraColors::muted), 1);
    column->addWidget(boxOf(head));
    if (withData) {
        // The formatter is stored in the widget and may run after this call has ended, so it holds
        // its own copy of the context instead of the reference.
        const Ctx shown = ctx;
        // The count passes through fractions on its way up, so each value is rounded before it is
        // formatted: 2.6 shows as 3. Without animation the duration is 0.
        column->addWidget(new CountUp(int(figure.number), TextRole::HeadlineLarge,
            [shown](double value) { return L10nX::n(shown, std::round(value)); },
            motion == Motion::Animated ? CountUp::standardDuration : std::chrono::milliseconds(0)));
    } else {
        // A 0 here would read as a real count, so missing data gets a dash.
        column->addWidget(new TextBlock(u"—"_s, dashLook, &TolloraColors::muted));
    }
    // A phone's narrow cards leave out the line. The spoken name below still carries it, so
    // nothing is lost to a listener.
    if (!ScreenSizeX::isPhone(ctx)) {
        QString line = figure.line;
        // Without data the figure's line would speak of 0 rooms, so a hint on the next step takes
        // its place: first add rooms, then start bookings.
        if (!withData)
            line = roomsReady ? tr2(ctx, u"Shows when bookings start"_s, u"বুকিং শুরু হলে দেখা যাবে"_s)
                              : tr2(ctx, u"Shows after you add rooms"_s, u"রুম যোগ করলে দেখা যাবে"_s);
        column->addWidget(new TextBlock(line, figureLineLook, &TolloraColors::muted));
    }
    CardOptions options { .key = u"today-"_s + figure.name };
    // A card without data gets no tap and no spoken name, as there are no bookings for the board
    // to filter yet.
    if (withData) {
        options.onTap = [links, filter = figure.name] { links.board(filter); };
        options.spokenName = figure.label + u", "_s + L10nX::n(ctx, double(figure.number)) + u", "_s + figure.line;
    }
    return new TolloraCard(content, options);
}

// A pill that leads to the board.
class BoardPill final : public Pill {
public:
    // The words are fixed when the pill is made, but the colours are worked out from the context
    // handed to the function, so they are not tied to the theme of that moment.
    BoardPill(const QString &key, const QString &icon, const QString &words, Tone tone, std::function<void()> onTap)
        : Pill(fixedWords(words), lookWith(icon), [tone](const Ctx &c) {
            const ToneColors colors = toneColors(c, tone);
            return PillColors { .fill = colors.background, .ink = colors.foreground };
        })
    {
        setObjectName(key);
        setTap(std::move(onTap));
    }

private:
    // Static because it runs while the base class is still being constructed, when no member
    // function of this object may be called yet.
    static PillLook lookWith(const QString &icon)
    {
        return { .text = { .size = 12.5, .weight = QFont::DemiBold }, .icon = icon, .iconSize = 16, .gap = 5,
            .padding = { 10, 5, 10, 5 } };
    }
};

// One of the two lists in the today card. `leaving` goes to each row unchanged, and `now` is
// passed in so that both lists are worked out against the same moment.
QWidget *bookingList(const QString &label, const QString &empty, const QList<Booking> &bookings,
    bool leaving, const QDateTime &now, const HomeLinks &links)
{
    auto *box = new QWidget;
    auto *column = columnIn(box);
    column->addWidget(new SectionLabel(label, { 0, 10, 0, 6 }));
    if (bookings.isEmpty())
        column->addWidget(new TextBlock(empty, emptyListLook, &TolloraColors::muted));
    for (int i = 0; i < bookings.size(); ++i) {
        const Booking &booking = bookings[i];
        // Each tap holds its own copy of the booking, since the list it came from need not outlive
        // the row. The `i > 0` flag sets the first row apart from those after it.
        column->addWidget(new TodayRow(booking, leaving, now, i > 0, [links, booking] { links.openBooking(booking); }));
    }
    // Takes up the spare height, so a short list keeps its rows at the top beside a longer one.
    column->addStretch(1);
    return box;
}

} // namespace

// Puts the figure cards side by side with equal stretch, so they share the width evenly. It works
// with or without `today`, and a row without it still has all its cards.
QWidget *todayRow(
    const Ctx &ctx, bool roomsReady, const std::optional<TodayInfo> &today, const HomeLinks &links, Motion motion)
{
    auto *row = new QWidget;
    row->setObjectName(u"home-today-row"_s);
    auto *layout = rowIn(row, ScreenSizeX::isPhone(ctx) ? phoneFigureGap : figureGap);
    for (const Figure &figure : figuresOf(ctx, today))
        layout->addWidget(figureCard(ctx, figure, roomsReady, today.has_value(), links, motion), 1);
    return row;
}

QWidget *todayCard(const Ctx &ctx, const TodayInfo &today, const BoardData *board, const HomeLinks &links)
{
    // The hotel's own time is used once the board is there; until then the device's clock stands
    // in.
    const QDateTime now = board ? board->hotelNow() : QDateTime::currentDateTime();
    auto *content = new QWidget;
    auto *column = columnIn(content);
    column->addWidget(new CardHeader(tr2(ctx, u"Today"_s, u"আজ"_s),
        new LinkButton(tr2(ctx, u"Open the board"_s, u"বোর্ড খুলুন"_s), [links] { links.board(std::nullopt); })));
    // Rooms to clean count only while cleaning is switched on for the board. A null board makes
    // both counts 0.
    const qsizetype toClean = board && board->cleanOn ? board->toClean().size() : 0;
    const qsizetype idDue = board ? board->idDue().size() : 0;
    // The box is made only when it will hold a pill, so no empty row is left between the header
    // and the lists.
    if (toClean > 0 || idDue > 0) {
        auto *pills = new QWidget;
        auto *flow = new WrapRow(WrapRow::Align::Start, 8, pills);
        if (toClean > 0)
            flow->addWidget(new BoardPill(u"home-clean"_s, u"cleaning_services"_s,
                tr2(ctx, u"To clean"_s, u"পরিষ্কার বাকি"_s) + u" · "_s + L10nX::rooms(ctx, int(toClean)), Tone::Orange,
                [links] { links.board(u"clean"_s); }));
        // This pill opens the board with the "all" filter, while the cleaning pill opens it with a
        // filter of its own.
        if (idDue > 0)
            flow->addWidget(new BoardPill(u"home-id-due"_s, u"badge"_s,
                tr2(ctx, u"ID due"_s, u"আইডি বাকি"_s) + u" · "_s + L10nX::rooms(ctx, int(idDue)), Tone::Blue,
                [links] { links.board(u"all"_s); }));
        column->addWidget(pills);
    }
    column->addWidget(new SideOrBelow(
        bookingList(tr2(ctx, u"Arriving today"_s, u"আজ আসছেন"_s),
            tr2(ctx, u"Nobody arriving today"_s, u"আজ কেউ আসছেন না"_s), today.arriving, false, now, links),
        bookingList(tr2(ctx, u"Leaving today"_s, u"আজ যাচ্ছেন"_s),
            tr2(ctx, u"Nobody leaving today"_s, u"আজ কেউ যাচ্ছেন না"_s), today.leaving, true, now, links),
        SideOrBelow::Split::halves, 0));
    return new TolloraCard(content, { .key = u"home-today"_s });
}

// The placeholder takes no bookings at all: its tags carry a dash where a count would stand, and
// it has no link to the board.
QWidget *guestsCard(const Ctx &ctx)
{
    auto *content = new QWidget;
    auto *column = columnIn(content, 10);
    column->addWidget(new CardHeader(tr2(ctx, u"Arrivals and departures"_s, u"আসা-যাওয়া"_s), nullptr, {}));
    auto *tags = new QWidget;
    auto *flow = new WrapRow(WrapRow::Align::Start, 8, tags);
    flow->addWidget(new Tag(tr2(ctx, u"Arriving today"_s, u"আজ আসছেন"_s) + u" · —"_s, Tone::Blue));
    flow->addWidget(new Tag(tr2(ctx, u"Leaving today"_s, u"আজ যাচ্ছেন"_s) + u" · —"_s, Tone::Muted));
    column->addWidget(tags);
    column->addWidget(new EmptyState(tr2(ctx, u"No guests yet"_s, u"এখনও কোনো গেস্ট নেই"_s),
        tr2(ctx, u"Today’s check-ins and check-outs show here once bookings start."_s,
            u"বুকিং শুরু হলে আজকের চেক-ইন আর চেক-আউট এখানে দেখাবে।"_s),
        new BrandArt(ArtKind::door, 132)));
    return new TolloraCard(content, { .key = u"home-guests"_s });
}
