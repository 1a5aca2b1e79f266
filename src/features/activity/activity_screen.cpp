/*
 * Runs the history screen: it asks for pages, lands them in the ActivityHistory state and shows
 * that state as chips, cards and a list. Opening the screen, picking a user, retrying, a live tick
 * and the list's wish for more all go through load. showBody then derives what is visible from the
 * state alone, so it can be called after any change. Words are set apart from building, in word,
 * once a context has arrived.
 */
#include "activity_screen.h"

#include "core/async/alive.h"
#include "core/async/midnight_timer.h"
#include "core/auth/current_hotel_controller.h"
#include "core/auth/session_providers.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/help/help_menu_button.h"
#include "core/layout/screen_size.h"
#include "core/live/live_tick.h"
#include "core/net/api_exception.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/band/page_header.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/rise_in.h"
#include "core/widgets/skeleton.h"
#include "features/shell/shell_page.h"
#include "history_list.h"
#include "staff_chip.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int sectionGap = 14;
constexpr int skeletonGap = 10;
constexpr int chipGap = 8;
constexpr int headerGap = 12;
constexpr qreal titleSize = 28;
const TextLook hintLook { .size = 13 };
const TextLook emptyLook { .size = 14 };

QVBoxLayout *columnIn(QWidget *owner, int gap)
{
    auto *column = new QVBoxLayout(owner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(gap);
    return column;
}

// The header's own words are white on the page band.
const QColor onBand(255, 255, 255, 220);

} // namespace

ActivityScreen::ActivityScreen(ProviderContainer &container, std::function<void()> back,
    const std::optional<QString> &who, const std::optional<QString> &name, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , back(std::move(back))
    , state(who, name.value_or(QString()))
{
    setObjectName(u"ActivityScreen"_s);
    // C++ does not fix which of the two builders runs first, so neither may use a widget the other
    // one makes.
    page = new ShellPage(makeHeader(), makeBody(), [this] { return load(true); }, maxWidth);
    columnIn(this, 0)->addWidget(page);
    midnight = std::make_unique<MidnightTimer>([this] { lines->retitle(); });
    // Watching starts after the page is built, because the callbacks reach into `lines` and the
    // cards.
    container.watch(currentHotelProvider, this, [this](const std::optional<HotelSummary> &) { watchNames(); });
    container.listen(liveTickProvider, this, [this](const int &, const int &) { live(); });
    showChips();
    // A QCoro task starts at once and runs on after its Task object is dropped, so callers here
    // need not await it.
    load(true);
}

ActivityScreen::~ActivityScreen() = default;

QWidget *ActivityScreen::makeHeader()
{
    auto *block = new QWidget;
    QVBoxLayout *column = columnIn(block, headerGap);
    header = new PageHeader({ .size = titleSize, .help = u"history"_s, .helpButton = headerHelp(container) });
    column->addWidget(header);

    auto *strip = new QWidget;
    strip->setObjectName(u"activity-chips"_s);
    chipRow = new QHBoxLayout(strip);
    chipRow->setContentsMargins(0, 0, 0, 0);
    chipRow->setSpacing(chipGap);
    allStaff = new StaffChip({}, [this] { pick(std::nullopt); });
    allStaff->setObjectName(u"activity-chip-all"_s);
    chipRow->addWidget(allStaff);
    // The stretch stays the last item of the row and keeps the chips to the left; showChips
    // inserts before it.
    chipRow->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setWidget(strip);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFixedHeight(StaffChip::height);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->viewport()->setAutoFillBackground(false);
    // QScrollArea::setWidget turns this fill on, so it has to be turned off after that call for
    // the band to show through.
    strip->setAutoFillBackground(false);
    scroll->setStyleSheet(u"background: transparent;"_s);
    column->addWidget(scroll);

    hint = new TextBlock({}, hintLook, onBand);
    hint->setObjectName(u"activity-hint"_s);
    column->addWidget(hint);
    return new RiseIn(block, 0);
}

QWidget *ActivityScreen::makeBody()
{
    auto *body = new QWidget;
    QVBoxLayout *column = columnIn(body, sectionGap);

    skeletonBox = new QWidget;
    QVBoxLayout *placeholders = columnIn(skeletonBox, skeletonGap);
    for (int at = 0; at < skeletons; ++at)
        placeholders->addWidget(new Skeleton(skeletonHeight, std::nullopt, 14));
    column->addWidget(skeletonBox);

    errorBox = new ErrorBox({}, [this] { load(true); });
    errorBox->setObjectName(u"activity-error"_s);
    errorCard = new TolloraCard(errorBox, { .key = u"activity-error-card"_s });
    column->addWidget(errorCard);

    auto *nothing = new TextBlock({}, emptyLook, &TolloraColors::muted, Qt::AlignHCenter);
    nothing->setObjectName(u"activity-empty"_s);
    emptyCard = new TolloraCard(nothing, { .padding = { 24, 28, 24, 28 }, .key = u"activity-empty-card"_s });
    column->addWidget(emptyCard);

    lines = new HistoryList([this] { load(false); });
    column->addWidget(lines);
    return body;
}

bool ActivityScreen::event(QEvent *event)
{
    // The base class handles the event first, and its answer is returned whether or not the words
    // are set.
    const bool handled = QWidget::event(event);
    if (contextArrived(this, event)) {
        // From here on chips change with an animation; those set up earlier, in the constructor,
        // take their state at once.
        standing = true;
        word();
    }
    return handled;
}

void ActivityScreen::word()
{
    const Ctx &ctx = Ctx::of(this);
    header->setTitle(tr2(ctx, u"History"_s, u"ইতিহাস"_s));
    header->setEyebrow(tr2(ctx, u"Who did what, and when"_s, u"কে কখন কী করলেন"_s));
    header->setBack(ScreenSizeX::isPhone(ctx) ? back : std::function<void()>());
    hint->setText(tr2(ctx, u"Tap a line to see before and after"_s, u"আগে-পরে দেখতে লাইনে চাপুন"_s));
    allStaff->setLabel(tr2(ctx, u"All staff"_s, u"সব স্টাফ"_s));
    // The text block is not kept as a member, so it is found through its card.
    emptyCard->findChild<TextBlock *>()->setText(tr2(ctx, u"Nothing yet."_s, u"এখনও কিছু নেই।"_s));
    // An error message depends on the language too, and showBody words it again.
    showBody();
}

QCoro::Task<> ActivityScreen::load(bool reset)
{
    const std::optional<HotelSummary> hotel = container.read(currentHotelProvider);
    if (!hotel) {
        // Nothing to read: the body says so rather than waiting for ever.
        state.idle();
        showBody();
        co_return;
    }
    // `asked` fixes the cursor and the user for this request, so a pick made while it is out does
    // not alter it.
    const ActivityHistory::Load asked = state.start(reset);
    showBody();
    const Alive alive(this);
    std::optional<ActivityPage> page;
    QString failure;
    try {
        // The request is held in a local before it is awaited: GCC ends temporaries of a co_await
        // expression twice.
        const ActivityQuery query { .before = asked.before, .userId = asked.userId };
        auto request = fetchActivity(container.read(apiProvider), hotel->id(), query);
        page = co_await request;
    } catch (const ApiException &error) {
        // The service's own message is kept for display. Any other exception, such as a record
        // that cannot be read, lands below with an empty message but still counts as a failure.
        failure = error.message();
    } catch (const std::exception &) {
        failure = QString();
    }
    // The screen may have been destroyed during the wait, so this check comes before any member is
    // touched.
    if (!alive)
        co_return;
    // Counted before land appends: with 40 records shown and 40 more arriving, the list gets 80
    // items and the number 40. A reset passes 0, as the whole list is new.
    const qsizetype shownBefore = asked.reset ? 0 : state.items().size();
    // Either call returns false for a stale load, and the screen is then left to the newer one.
    if (page ? !state.land(asked, *page) : !state.fail(asked, failure))
        co_return;
    if (page) {
        lines->setItems(state.items(), shownBefore);
        showChips();
    }
    showBody();
}

// The state takes the choice first, since both the chips and the new load read it from there.
// Records already shown stay until the new page lands.
void ActivityScreen::pick(const std::optional<QString> &userId)
{
    state.pick(userId);
    showChips();
    load(true);
}

void ActivityScreen::live()
{
    // A tick during a load is skipped, so it does not make the running load stale. Otherwise the
    // newest page is read and, once landed, replaces all the pages shown.
    if (!state.isBusy())
        load(true);
}

void ActivityScreen::watchNames()
{
    // The earlier watch is closed first, so that the members of the previous hotel cannot set
    // names for the new one.
    members.close();
    const std::optional<HotelSummary> hotel = container.read(currentHotelProvider);
    // Without a hotel or the right to manage the team, the members are not asked for and the names
    // are empty.
    if (!hotel || !hotel->can(u"team.manage"_s)) {
        setNames({});
        return;
    }
    members = container.watch(membersProvider, this, [this](const AsyncValue<QList<TeamMember>> &list) {
        // While the list has no value, or has an error, the names are empty too.
        setNames(list.hasValue() && !list.hasError() ? activityNames(list.value()) : QHash<QString, QString>());
    });
}

void ActivityScreen::setNames(QHash<QString, QString> value)
{
    // An unchanged map returns early and spares the list a rewording.
    if (value == names)
        return;
    names = std::move(value);
    // The sentences name members: the lines are worded again.
    lines->setNames(names);
}

void ActivityScreen::showChips()
{
    const QList<StaffChoice> &people = state.people();
    // chips[i] belongs to people[i], which holds because the staff are only appended to. With 2
    // chips and 3 people, only the person at index 2 gets a new chip.
    for (qsizetype at = chips.size(); at < people.size(); ++at) {
        // The id is copied into the tap, which outlives this loop and must not depend on the
        // list's storage.
        const QString userId = people[at].userId;
        auto *chip = new StaffChip(people[at].name, [this, userId] { pick(userId); });
        chip->setObjectName(u"activity-chip-"_s + userId);
        chipRow->insertWidget(chipRow->count() - 1, chip);
        chips.append(chip);
    }
    const Motion how = standing ? Motion::Animated : Motion::Instant;
    allStaff->setChosen(!state.user(), how);
    // With no user picked, the empty optional equals no id, so only the chip for all staff is
    // chosen.
    for (qsizetype at = 0; at < chips.size(); ++at)
        chips[at]->setChosen(state.user() == people[at].userId, how);
}

// The skeletons, the error card and the empty card need an empty list, and at most one of them
// shows at a time. Once there are records they stay visible, even when a later load fails.
void ActivityScreen::showBody()
{
    const bool none = state.items().isEmpty();
    skeletonBox->setVisible(state.isBusy() && none);
    errorCard->setVisible(state.error() && none);
    if (state.error())
        errorBox->setMessage(errorText(Ctx::of(this), *state.error()));
    emptyCard->setVisible(!state.isBusy() && !state.error() && none);
    lines->setVisible(!none);
    using More = HistoryList::More;
    // Without a cursor there is no older page to offer; with one, the list shows loading while any
    // load is out, and the button otherwise.
    lines->setMore(!state.nextBefore() ? More::none : state.isBusy() ? More::loading : More::button);
}

QStringList ActivityScreen::headings() const { return lines->headings(); }
