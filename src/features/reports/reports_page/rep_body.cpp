/*
 * Shows one report, or what stands in its place while it loads or has failed. choose() runs once,
 * from the constructor: it makes the callbacks the tables use and, by what repPick() chose, gives
 * view() a provider and a function that makes the table. view() watches that provider and swaps
 * the body's single child between loader, error box and table through place(). Two choices go
 * round view(): the police register is placed at once, and event() places the card for a report
 * found elsewhere. A choice made inside a table goes to the address, not into this object.
 */
#include "rep_body.h"

#include "core/async/clock.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/labels.h"
#include "core/routing/router.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/tollora_card.h"
#include "dues_reminder.h"
#include "features/bills/bill_screens.h"
#include "features/bookings/booking_screens.h"
#include "features/guests/guests_screens.h"
#include "features/reports/rep_reports/books_tables.h"
#include "features/reports/rep_reports/dues_tables.h"
#include "features/reports/rep_reports/filled_tables.h"
#include "features/reports/rep_reports/guest_tables.h"
#include "features/reports/rep_reports/money_tables.h"
#include "features/reports/rep_reports/operator_tables.h"
#include "features/reports/rep_reports/work_table.h"
#include "features/reports/rep_views/rep_table_view.h"
#include "features/reports/reports_api/reports_state.h"
#include "features/reports/reports_words/rep_words.h"

#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal loaderSize = 60;

// QVariantMap runs in the order of its keys, so { who: 7, all: 1 } gives all=1 and then who=7
// however it was filled, and the same question makes the same address.
Location::QueryItems itemsOf(const QVariantMap &query)
{
    Location::QueryItems items;
    for (auto it = query.cbegin(); it != query.cend(); ++it)
        items << std::pair(it.key(), it.value().toString());
    return items;
}

} // namespace

// `chosen` is made from this->query because the parameter of that name has been moved from by
// then; `query` must therefore be declared before `chosen` in the class.
RepBody::RepBody(ProviderContainer &container, Router &router, RepKind kind, RepQuery query, RepSpan span, RepTime time,
    QWidget *parent)
    : QWidget(parent)
    , container(container)
    , router(router)
    , kind(kind)
    , query(std::move(query))
    , span(span)
    , time(std::move(time))
    , chosen(repPick(kind, this->query, span))
{
    setObjectName(u"rep-body"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Comes after the column is made: choose() can place a widget at once, and place() adds it to
    // layout().
    choose();
}

void RepBody::choose()
{
    // The callbacks below can run after this body is gone, so those that need it as a widget test
    // this pointer first. The router and the container are held as plain pointers and must outlive
    // the callbacks.
    QPointer<RepBody> self(this);
    Router *to = &router;
    ProviderContainer *state = &container;
    const RepKind at = kind;
    // `asked` is the whole new query, not an addition to the present one: a key left out is
    // dropped from the address.
    const RepGo go = [to, at](const QVariantMap &asked) { to->replace(repLoc(at, itemsOf(asked))); };
    const RepBooking booking = [self, to, state](const QString &id) {
        if (self)
            showBooking(*state, *to, self, id);
    };
    const RepBill bill = [self, to, state](const QString &id) {
        if (self)
            showBill(*state, *to, self, id);
    };
    // An empty query leaves the report's bare address, which leads from one person, operator or
    // party back to the list.
    const auto back = [go] { go({}); };
    // The table gets a function that makes the button, not the button itself, so that it can be
    // made under whichever parent the table gives.
    const RepRemindView remind = [self, state](const RepDueRow &party, bool compact) -> RepView {
        return [self, state, party, compact](QWidget *parent) {
            // Worded in the body's language: the rows it goes in are not under the window yet.
            const QWidget *worded = self ? static_cast<const QWidget *>(self.data()) : parent;
            QWidget *button = repRemind(Ctx::of(worded), [self, state, party] {
                if (self)
                    remindOnWhatsApp(*state, self, party);
            }, compact);
            button->setParent(parent);
            return button;
        };
    };
    const RepTime period = time;
    const RepSpan days = span;
    // Worded at each call, so a table rebuilt in another language or on another day gets fitting
    // words for the same days.
    const auto periodText = [period, days](const Ctx &ctx) {
        return RepWordsX::timeText(ctx, period.per, days, Clock::current().now().date());
    };
    const RepPick &pick = chosen;
    // The family is captured by reference and used long after choose() has returned, so only the
    // global families may be passed, not a temporary. A retry asks for the whole family again, not
    // just the key on show.
    const auto again = [state](const auto &family) { return [state, &family] { state->invalidate(family); }; };
    switch (pick.read) {
    case RepRead::night:
        // The answer's type is written out here and in the cases below because it cannot be
        // deduced from a lambda. What a lambda needs of `pick` is copied into it.
        view<decltype(repNightProvider(pick.day)), RepNight>(repNightProvider(pick.day),
            [booking, go, fromBooks = pick.fromBooks](const Ctx &ctx, const RepNight &night) {
                return nightTable(ctx, night, booking, fromBooks, go);
            },
            again(repNightProvider));
        return;
    case RepRead::filledYear:
        view<decltype(repFilledProvider(pick.fy)), RepFilledYear>(repFilledProvider(pick.fy),
            [go](const Ctx &ctx, const RepFilledYear &year) {
                return filledYearTable(ctx, year, go, [](const QList<RepChip> &chips) -> RepView {
                    return [chips](QWidget *parent) { return repChips(chips, parent); };
                });
            },
            again(repFilledProvider));
        return;
    case RepRead::filledMonth:
        // The way to the books uses go() on the router, as it leads to another report; a choice
        // within this one replaces the address.
        view<decltype(repFilledMonthProvider(pick.day)), RepFilledMonth>(repFilledMonthProvider(pick.day),
            [go, to](const Ctx &ctx, const RepFilledMonth &month) {
                return filledMonthTable(ctx, month, [to] { to->go(repLoc(RepKind::books)); }, go);
            },
            again(repFilledMonthProvider));
        return;
    case RepRead::books:
        view<decltype(repBooksProvider), RepBooksList>(repBooksProvider,
            [go](const Ctx &ctx, const RepBooksList &books) { return booksTable(ctx, books, go); },
            [state] { state->invalidate(repBooksProvider); });
        return;
    case RepRead::rooms:
        view<decltype(repRoomsProvider(span)), RepRooms>(repRoomsProvider(span),
            [periodText](const Ctx &ctx, const RepRooms &rooms) { return roomsTable(ctx, rooms, periodText(ctx)); },
            again(repRoomsProvider));
        return;
    case RepRead::seasons:
        view<decltype(repSeasonsProvider(span)), RepSeasons>(repSeasonsProvider(span),
            [periodText](const Ctx &ctx, const RepSeasons &seasons) {
                return seasonsTable(ctx, seasons, periodText(ctx));
            },
            again(repSeasonsProvider));
        return;
    case RepRead::guestRegister:
        view<decltype(repRegisterProvider(span)), RepRegister>(repRegisterProvider(span),
            [periodText, booking](const Ctx &ctx, const RepRegister &reg) {
                return registerTable(ctx, reg, periodText(ctx), booking);
            },
            again(repRegisterProvider));
        return;
    case RepRead::operators:
        view<decltype(repOperatorsProvider(span)), RepOperators>(repOperatorsProvider(span),
            [periodText, go](const Ctx &ctx, const RepOperators &ops) {
                return operatorsTable(ctx, ops, periodText(ctx), go);
            },
            again(repOperatorsProvider));
        return;
    case RepRead::tourOperator:
        // The key joins the operator and the days, so each pair has its own answer.
        view<decltype(repOperatorProvider({ pick.who, span })), RepOperator>(repOperatorProvider({ pick.who, span }),
            [periodText, booking, back](const Ctx &ctx, const RepOperator &op) {
                return operatorTable(ctx, op, periodText(ctx), booking, back);
            },
            again(repOperatorProvider));
        return;
    case RepRead::cancelled:
        view<decltype(repCancelledProvider(span)), RepCancelled>(repCancelledProvider(span),
            [periodText, booking](const Ctx &ctx, const RepCancelled &cancelled) {
                return cancelledTable(ctx, cancelled, periodText(ctx), booking);
            },
            again(repCancelledProvider));
        return;
    case RepRead::money:
        view<decltype(repMoneyProvider(span)), RepMoneyByPerson>(repMoneyProvider(span),
            [periodText, go](const Ctx &ctx, const RepMoneyByPerson &money) {
                return moneyTable(ctx, money, periodText(ctx), go);
            },
            again(repMoneyProvider));
        return;
    case RepRead::person: {
        // `all` is part of the key, so the short and the full list of one person are separate
        // answers.
        const RepPersonKey key { pick.who, span, pick.all };
        // `who` has to be given again, since the query is replaced whole: asking with only all=1
        // would lose the person.
        const auto showAll = [go, who = pick.who] { go({ { u"who"_s, who }, { u"all"_s, u"1"_s } }); };
        view<decltype(repPersonProvider(key)), RepPersonPayments>(repPersonProvider(key),
            [periodText, showAll, booking, back](const Ctx &ctx, const RepPersonPayments &person) {
                return personTable(ctx, person, periodText(ctx), showAll, booking, back);
            },
            again(repPersonProvider));
        return;
    }
    case RepRead::dues:
        view<decltype(repDuesProvider), RepDuesList>(repDuesProvider,
            [go, remind](const Ctx &ctx, const RepDuesList &list) { return duesTable(ctx, list, go, remind); },
            [state] { state->invalidate(repDuesProvider); });
        return;
    case RepRead::dueParty:
        // Reads the same list as the dues report and lets duePartyTable() find the party in it by
        // `who`, so opening a party needs no reading of its own.
        view<decltype(repDuesProvider), RepDuesList>(repDuesProvider,
            [who = pick.who, bill, remind, back](const Ctx &ctx, const RepDuesList &list) {
                return duePartyTable(ctx, list, who, bill, remind, back);
            },
            [state] { state->invalidate(repDuesProvider); });
        return;
    case RepRead::work: {
        const std::optional<HotelSummary> hotel = container.read(currentHotelProvider);
        RepHistory history;
        // Without this right `history` stays an empty function, and that is what workTable()
        // receives.
        if (hotel && hotel->can(u"activity.view"_s))
            history = [to](const RepWorkRow &person) {
                to->go(Location(u"/app/activity"_s, { { u"who"_s, person.userId }, { u"name"_s, person.name } }));
            };
        view<decltype(repWorkProvider(span)), RepWork>(repWorkProvider(span),
            [periodText, history](const Ctx &ctx, const RepWork &work) {
                return workTable(ctx, work, periodText(ctx), history);
            },
            again(repWorkProvider));
        return;
    }
    case RepRead::police:
        // The register is not a RepTableView and no provider is watched for it here, so there is
        // no table to rebuild.
        table = nullptr;
        place(policeRegisterScreen(container));
        return;
    case RepRead::elsewhere:
        // Worded once it stands under its root (event).
        return;
    }
}

bool RepBody::event(QEvent *event)
{
    // Only a report found elsewhere needs this; the others word themselves when an answer arrives.
    // Show gives the first chance to measure the context, and a later context change can bring
    // another language.
    if (chosen.read == RepRead::elsewhere && (event->type() == QEvent::Show || event->type() == CtxChangeEvent::type())) {
        const Ctx &ctx = Ctx::forMeasuring(this);
        // Made once, then again only for another language, so hiding and showing the page keeps
        // the card.
        if (!shown || int(ctx.language) != wordedIn) {
            wordedIn = int(ctx.language);
            Router *to = &router;
            place(repElsewhere(ctx, kind, [to](const Location &there) { to->go(there); }));
        }
    }
    return QWidget::event(event);
}

template <typename Source, typename T> void RepBody::view(const Source &source, Make<T> make, std::function<void()> retry)
{
    // Shared by the watch and the table's builder. The builder reads it at each call instead of
    // keeping an answer of its own, so storing a new answer and calling rebuild() is enough. It
    // stays alive as long as either of them does.
    auto held = std::make_shared<std::optional<T>>();
    const RepGroup group = kind.group();
    Router *to = &router;
    answer = container.watch(source, this, [this, held, make, retry, group, to](const AsyncValue<T> &value) {
        // Asked before the error and the loading state, so an answer kept during a new reading
        // stays on screen instead of giving way to the loader.
        if (value.hasValue()) {
            *held = value.value();
            // The first answer makes the table and the second only rebuilds it. After an error or
            // a loader `table` is null, so the next answer makes a new one.
            if (table) {
                table->rebuild();
                return;
            }
            const RepTableBuilder builder = [held, make](const Ctx &ctx) { return make(ctx, **held); };
            const Ctx &ctx = Ctx::forMeasuring(this);
            const RepTableRules::Back home { RepWordsX::groupWord(ctx, group),
                [to, group] { to->go(Location(u"/app/reports"_s, { { u"g"_s, repGroupName(group) } })); } };
            table = new RepTableView(container, builder, container.read(reportsApiProvider), home);
            place(table);
        } else if (value.hasError()) {
            showError(errorText(Ctx::forMeasuring(this), value.errorText()), retry);
        } else {
            showLoading();
        }
    });
}

// The one way to change what the body shows, which keeps it to a single visible child. The old one
// is deleted later, not at once, because the change can start from its own button, such as the
// retry in the error box; until then it is hidden.
void RepBody::place(QWidget *view)
{
    if (shown) {
        shown->hide();
        shown->deleteLater();
    }
    shown = view;
    layout()->addWidget(view);
}

void RepBody::showLoading()
{
    auto *loader = new BrandLoader(loaderSize);
    auto *card = new TolloraCard(loader, { .key = u"rep-loading"_s });
    // Cleared because place() is about to delete the old view, which may be the table; left set,
    // the next answer would call rebuild() on a widget that is going away.
    table = nullptr;
    place(card);
}

void RepBody::showError(const QString &message, std::function<void()> retry)
{
    // `retry` makes the provider read again; the watch from view() is still in place, so the new
    // answer arrives there without another call to choose().
    auto *box = new ErrorBox(message, std::move(retry));
    table = nullptr;
    place(new TolloraCard(box, { .key = u"rep-error"_s }));
}
