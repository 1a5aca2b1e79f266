// The history screen against the fake service: the pages it asks for, how they land under the day
// headings, failures, live changes, overlapping loads, opened lines, the keyboard and the screen
// reader, and pictures for review.

#include "access_audit.h"
#include "accessible.h"
#include "activity_pages.h"
#include "core/async/clock.h"
#include "core/async/midnight_timer.h"
#include "core/live/live_tick.h"
#include "core/widgets/band/band_background.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/text_block.h"
#include "features/activity/activity_row.h"
#include "features/activity/activity_screen.h"
#include "features/activity/history_list.h"
#include "features/shell/app_shell.h"
#include "features/shell/shell_page.h"
#include "features/team/team_screens.h"
#include "focused_keys.h"
#include "hotel_desk.h"
#include "session_desk.h"
#include "shoot.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The concrete path that `asked()` filters on. The fake answer is registered for the pattern with
// `:id`, so it serves other hotels too, but a request for a hotel other than h1 would not be
// counted.
const QString historyPath = u"/api/v1/hotels/h1/activity"_s;

// What a test varies about a record; `recordJson` fills in the rest. `id` and `ago` have no
// defaults and are set by each user, while a `QJsonValue` left out is null and goes out as JSON
// null.
struct Record {
    qint64 id;
    // Before the desk's clock.
    std::chrono::minutes ago;
    QString userId = u"u1"_s;
    QString userName = u"Ananya Sen"_s;
    QString action = u"hotel.opened"_s;
    QJsonValue oldValue;
    QJsonValue newValue;
    QJsonValue subject;
};

// `createdAt` is worked out from the current clock at the call and stored as text, so advancing
// the clock afterwards makes the record older. That is what moves a record from "Today" to
// "Yesterday" in the midnight test.
QJsonObject recordJson(const Record &record)
{
    // Counted back in seconds: an `ago` of 3 minutes adds -180.
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(Clock::current().nowMs()).addSecs(-record.ago.count() * 60);
    return { { u"id"_s, record.id }, { u"userId"_s, record.userId }, { u"userName"_s, record.userName },
        { u"roleName"_s, u"Owner"_s }, { u"action"_s, record.action }, { u"summary"_s, u"Did something"_s },
        { u"subject"_s, record.subject }, { u"oldValue"_s, record.oldValue }, { u"newValue"_s, record.newValue },
        { u"platform"_s, u"windows"_s }, { u"device"_s, u"Office PC"_s },
        { u"createdAt"_s, at.toString(Qt::ISODate) }, { u"data"_s, QJsonValue() } };
}

// A record with its details, written as JSON.
QJsonObject withData(const Record &record, const char *data)
{
    // `insert` replaces the null `data` that `recordJson` wrote. The text is read as UTF-8, which
    // the Bengali names rely on, and text that does not parse gives an empty object rather than an
    // error, so a typo shows up only in the row drawn from it.
    QJsonObject json = recordJson(record);
    json.insert(u"data"_s, QJsonDocument::fromJson(data).object());
    return json;
}

// `count` records a minute apart from `first` down, every fifth by Mita; the newest `today` of
// them today, the rest the days before.
QList<QJsonObject> hotelHistory(int count)
{
    // Newest first, ids falling by one from 1000 and times 37 minutes apart. With 95 records the
    // last is id 906, 94 * 37 = 3478 minutes or almost 58 hours old, so the list crosses several
    // days. Tests hard-code ids, cursors and counts that follow from these numbers.
    QList<QJsonObject> items;
    for (int at = 0; at < count; ++at) {
        // Positions 4, 9, 14 and so on are Mita's, which makes ids 996, 991 down to 906: 19 of 95
        // records, with 8 of them among the first 40.
        const bool mita = at % 5 == 4;
        items << recordJson({ .id = 1000 - at, .ago = std::chrono::minutes(at * 37),
            .userId = mita ? u"u2"_s : u"u1"_s, .userName = mita ? u"Mita Roy"_s : u"Ananya Sen"_s });
    }
    return items;
}

// A session whose activity endpoint answers from `items` after a delay of `wait`. Tests steer the
// screen by changing these two between requests; the members provider is overridden so that names
// come from the list passed in, empty unless a test gives one.
struct HistoryDesk : SessionDesk {
    explicit HistoryDesk(QStringList rights = { u"activity.view"_s, u"team.manage"_s }, QList<TeamMember> members = {})
        : SessionDesk({ membersProvider.overrideWith(
            [members](Ref &) -> QCoro::Task<QList<TeamMember>> { co_return members; }) })
        , rights(std::move(rights))
    {
        // The handler captures the desk and reads `items` and `wait` afresh for each request. A
        // change therefore affects later requests, while an answer already held keeps the delay it
        // was given.
        service.on("GET", u"/api/v1/hotels/:id/activity"_s,
            [this](const FakeRequest &request) { return FakeAnswer::json(activityPage(items, request)).after(wait); });
    }

    // Opens a hotel that grants `rights`, and reports failure through its result, so tests wrap it
    // in `QVERIFY`. It comes before `screen()`; the test for no open hotel leaves it out.
    bool open() { return openedWith(ownHotelJson(rights)); }

    // Builds and shows a screen, optionally narrowed to the person with id `who` and chip label
    // `name`. The desk holds one band at a time: another call destroys the previous one, so a
    // screen pointer from an earlier call must not be used after it.
    ActivityScreen *screen(const std::optional<QString> &who = std::nullopt, const std::optional<QString> &name = std::nullopt,
        const ShotSetup &setup = { .width = 1280, .height = 1400 })
    {
        auto *shown = new ActivityScreen(container, [] { }, who, name);
        // On the page band, as the shell shows it.
        owned = std::make_unique<BandBackground>(shown, AppShell::bandHeight, AppShell::bandCurve);
        showWithContext(owned.get(), setup);
        return shown;
    }

    // Requests appear here in the order they were made, including those whose answer is still
    // held. Waiting for this count to grow is how tests know that a load has begun.
    QList<FakeRequest> asked() const { return service.requestsTo("GET", historyPath); }

    QStringList rights;
    // Enough for pages of 40, 40 and 15 at the screen's limit of 40.
    QList<QJsonObject> items = hotelHistory(95);
    // Measured on the desk's clock: a held answer lands when the test advances `clock`, not
    // through real time passing.
    std::chrono::milliseconds wait { 0 };
    // Declared last, so it is destroyed first, and as a member of the derived class it goes before
    // the container inherited from `SessionDesk` that the screen was built with. Keep it below the
    // other members.
    std::unique_ptr<BandBackground> owned;
};

// The lines as screen readers list them, in order.
QList<PaintedItem> lines(ActivityScreen *screen)
{
    // Day headings and "Show more" are painted items as well. Filtering on `expandable` leaves
    // them out, which is why the row counts in the tests equal record counts.
    QList<PaintedItem> shown;
    for (const PaintedItem &item : screen->list()->paintedItems())
        if (item.expandable)
            shown << item;
    return shown;
}

QList<qint64> shownIds(ActivityScreen *screen)
{
    // A line's key is the prefix followed by the record id, so "activity-996" gives 996. The order
    // is the order on screen.
    QList<qint64> ids;
    for (const PaintedItem &line : lines(screen))
        ids << line.key.mid(QStringLiteral("activity-").size()).toLongLong();
    return ids;
}

// "Show more" stands at the end of the list, where a person sees it.
bool showsMore(ActivityScreen *screen)
{
    // Both halves matter: the item can be in the list while the list itself is hidden behind a
    // card, and `indexOf` gives -1 when there is no such item.
    return screen->list()->isVisible() && indexOf(screen->list(), HistoryList::moreKey) >= 0;
}

bool pageLanded(ActivityScreen *screen, qsizetype rows)
{
    // Needs an idle screen as well as the exact row count, because the old rows can stay up while
    // a load runs. If the count already matches and no load has started it returns true at once,
    // so a test expecting an unchanged count should first wait on `asked()`. It gives up after
    // Qt's default timeout in real time, so held answers must be released beforehand.
    return QTest::qWaitFor([&] { return !screen->history().isBusy() && lines(screen).size() == rows; });
}

// The item keyed `key` of a painted view, as a screen reader reaches it.
QAccessibleInterface *accessibleItem(PaintedItems *view, const QString &key)
{
    // Relies on the accessible children standing in the same order as the painted items, so the
    // position of one is the index of the other. The cast crosses from the painting interface to
    // the widget that implements it.
    return accessible(dynamic_cast<QWidget *>(view))->child(int(indexOf(view, key)));
}

// Uses the press action that assistive software triggers, without mouse or key events. `QVERIFY`
// returns from this helper alone: a failure is recorded, but the calling test carries on with its
// next line.
void pressAccessibly(QAccessibleInterface *node)
{
    QVERIFY(node);
    QAccessibleActionInterface *actions = node->actionInterface();
    QVERIFY(actions);
    actions->doAction(QAccessibleActionInterface::pressAction());
}

void pressAccessibly(QWidget *widget) { pressAccessibly(accessible(widget)); }

// The item is looked up at each press, since indexes shift when a panel opens or a page lands.
void pressAccessibly(ActivityScreen *screen, const QString &key) { pressAccessibly(accessibleItem(screen->list(), key)); }

void showMore(ActivityScreen *screen) { pressAccessibly(screen, HistoryList::moreKey); }

// A click where the item is drawn.
void clickOn(ActivityScreen *screen, const QString &key)
{
    // The rectangle is in the list's own coordinates, matching the widget the click is sent to. An
    // empty one is refused, as its centre would not be a point on the item.
    const QRect place = itemOf(screen->list(), key).rect;
    QVERIFY(!place.isEmpty());
    QTest::mouseClick(screen->list(), Qt::LeftButton, {}, place.center());
}

// The scrolling belongs to the page around the list, not to the list widget itself.
QScrollBar *scrollBar(ActivityScreen *screen) { return screen->findChild<ShellPage *>()->scrollArea()->verticalScrollBar(); }

// Chips are found by object name: the prefix plus a user id, or "all" for everyone. The result is
// null when there is no such chip.
QWidget *chip(ActivityScreen *screen, const QString &key) { return screen->findChild<QWidget *>(u"activity-chip-"_s + key); }

} // namespace

// The class holds no state. Tests build their own desk or row, so one can be run alone or moved
// without affecting the others.
class ActivityScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The first page, then "Show more" with the cursor, merged under the day headings.
    void pagesChainByTheirCursor()
    {
        HistoryDesk desk;
        QVERIFY(desk.open());
        ActivityScreen *screen = desk.screen();
        QVERIFY(pageLanded(screen, 40));
        QCOMPARE(desk.asked().size(), 1);
        QCOMPARE(sortedQuery(desk.asked().first()), (QueryItems { { u"limit"_s, u"40"_s } }));
        const QStringList firstHeadings = screen->headings();
        QTRY_VERIFY(showsMore(screen));
        clickOn(screen, HistoryList::moreKey);
        QVERIFY(pageLanded(screen, 80));
        // The cursor is the id of the last record shown: the first page holds 1000 down to 961, so
        // the next asks for records before 961 and starts at 960. After 80 rows the same rule
        // gives 921.
        QCOMPARE(sortedQuery(desk.asked().last()), (QueryItems { { u"before"_s, u"961"_s }, { u"limit"_s, u"40"_s } }));
        // The older page's first record falls on the last group's day and joins it.
        QStringList allHeadings = screen->headings();
        // The headings already shown must stay as they were, with new ones added after them.
        QCOMPARE(allHeadings.mid(0, firstHeadings.size()), firstHeadings);
        QVERIFY(allHeadings.size() > firstHeadings.size());
        // `removeDuplicates` returns how many entries it removed, so 0 proves that no day got a
        // second heading when the pages were merged.
        QCOMPARE(allHeadings.removeDuplicates(), 0);
        showMore(screen);
        QVERIFY(pageLanded(screen, 95));
        QCOMPARE(sortedQuery(desk.asked().last()), (QueryItems { { u"before"_s, u"921"_s }, { u"limit"_s, u"40"_s } }));
        QTRY_VERIFY(!showsMore(screen));
        QVERIFY(!screen->findChild<QWidget *>(u"activity-error-card"_s)->isVisible());
        const QList<qint64> ids = shownIds(screen);
        QCOMPARE(ids.first(), 1000);
        QCOMPARE(ids.last(), 906);
        QCOMPARE(ids.size(), 95);
    }

    // Opened for one person: the chip with the name shows before any record, and only theirs are asked.
    void onepersonsHistory()
    {
        HistoryDesk desk;
        // Holds the first answer so that the chips can be checked while no record has arrived.
        desk.wait = 1s;
        QVERIFY(desk.open());
        // The name given is "Mita" while her records say "Mita Roy". The difference is what lets
        // the later check notice a chip renamed from a page.
        ActivityScreen *screen = desk.screen(u"u2"_s, u"Mita"_s);
        QWidget *mita = chip(screen, u"u2"_s);
        QVERIFY(mita);
        QCOMPARE(mita->accessibleName(), u"Mita"_s);
        QVERIFY(accessible(mita)->state().selected);
        QVERIFY(!accessible(chip(screen, u"all"_s))->state().selected);
        QCOMPARE(accessible(mita)->role(), QAccessible::Button);
        // The request must be out before the clock moves; otherwise its one-second delay would
        // start after the advance and the page would stay held.
        QTRY_COMPARE(desk.asked().size(), 1);
        desk.clock.advance(1s);
        // All 19 of her records fit in a single page of 40.
        QVERIFY(pageLanded(screen, 19));
        QCOMPARE(sortedQuery(desk.asked().first()), (QueryItems { { u"limit"_s, u"40"_s }, { u"userId"_s, u"u2"_s } }));
        // Later pages do not rename the chip.
        QCOMPARE(mita->accessibleName(), u"Mita"_s);
        pressAccessibly(chip(screen, u"all"_s));
        QTRY_COMPARE(desk.asked().size(), 2);
        desk.clock.advance(1s);
        QVERIFY(pageLanded(screen, 40));
        QCOMPARE(sortedQuery(desk.asked().last()), (QueryItems { { u"limit"_s, u"40"_s } }));
        QVERIFY(accessible(chip(screen, u"all"_s))->state().selected);
        QVERIFY(chip(screen, u"u1"_s));
    }

    // A pick while "Show more" is held: the older page of everyone never lands among Mita's.
    void aPickDuringAHeldPageNeverMixesThePages()
    {
        HistoryDesk desk;
        QVERIFY(desk.open());
        ActivityScreen *screen = desk.screen();
        QVERIFY(pageLanded(screen, 40));
        // Two answers overlap here. The older page of everyone is due 2 s from now; the delay is
        // then lowered to 1 s for the pick, so Mita's page, asked for later, lands first. The
        // second advance brings the clock to the moment the older page falls due.
        desk.wait = 2s;
        showMore(screen);
        QTRY_COMPARE(desk.asked().size(), 2);
        desk.wait = 1s;
        pressAccessibly(chip(screen, u"u2"_s));
        QTRY_COMPARE(desk.asked().size(), 3);
        desk.clock.advance(1s);
        QVERIFY(pageLanded(screen, 19));
        desk.clock.advance(1s);
        // Nothing is expected to happen, so there is no condition to wait for. The pause lets the
        // event loop deliver a late page, if one were going to be shown.
        QTest::qWait(50);
        QCOMPARE(lines(screen).size(), 19);
        // The count alone would miss rows that were swapped rather than added, so the ids are
        // compared with Mita's own.
        QSet<qint64> mitas;
        for (const QJsonObject &record : std::as_const(desk.items))
            if (record.value(u"userId"_s) == u"u2"_s)
                mitas << record.value(u"id"_s).toInteger();
        for (const qint64 id : shownIds(screen))
            QVERIFY(mitas.contains(id));
    }

    void aMalformedRecordFailsItsPage()
    {
        HistoryDesk desk;
        QVERIFY(desk.open());
        QJsonObject broken = desk.items[3];
        broken.remove(u"createdAt"_s);
        // A copy taken before the list is changed, used to put the service right again before the
        // retry.
        const QList<QJsonObject> whole = desk.items;
        QJsonObject older = broken;
        // The broken record takes the id of position 45, which is 955, so that it fits the place
        // it is given later: positions 40 to 79 make up the second page.
        older.insert(u"id"_s, desk.items[45].value(u"id"_s));
        desk.items[3] = broken;
        ActivityScreen *screen = desk.screen();
        QTRY_VERIFY(screen->findChild<QWidget *>(u"activity-error-card"_s)->isVisible());
        // One bad record among 40 rejects the whole page; the 39 good ones are not shown either.
        QVERIFY(lines(screen).isEmpty());
        QVERIFY(!showsMore(screen));
        QCOMPARE(screen->findChild<ErrorBox *>()->findChild<TextBlock *>()->text(),
            u"Something went wrong. Please try again."_s);
        desk.items = whole;
        // The handler reads `items` again, so the retry gets the restored list.
        screen->findChild<ErrorBox *>()->retryButton()->click();
        QVERIFY(pageLanded(screen, 40));
        // A broken older page keeps what is shown, with "Show more" to try again.
        desk.items[45] = older;
        showMore(screen);
        // The failed first page, the retry and the older page. Waiting for the third request comes
        // before the busy check, which could otherwise pass before the load had started.
        QTRY_COMPARE(desk.asked().size(), 3);
        QTRY_VERIFY(!screen->history().isBusy());
        QCOMPARE(lines(screen).size(), 40);
        QVERIFY(!screen->findChild<QWidget *>(u"activity-error-card"_s)->isVisible());
        QTRY_VERIFY(showsMore(screen));
    }

    // A live change reads the newest page again, unless a page is being read.
    void aLiveChangeReloadsOnlyWhileIdle()
    {
        HistoryDesk desk;
        QVERIFY(desk.open());
        ActivityScreen *screen = desk.screen();
        QVERIFY(pageLanded(screen, 40));
        desk.wait = 1s;
        showMore(screen);
        QTRY_COMPARE(desk.asked().size(), 2);
        // The older page is still held, so this tick arrives while the screen is busy. The short
        // pause after it gives an unwanted request time to show up in the count.
        desk.container.notifier(liveTickProvider).bump();
        QTest::qWait(20);
        QCOMPARE(desk.asked().size(), 2);
        desk.clock.advance(1s);
        // Landing the held page makes the screen idle, which the second tick needs in order to be
        // acted on.
        QVERIFY(pageLanded(screen, 80));
        desk.wait = 0ms;
        desk.items.prepend(recordJson({ .id = 1001, .ago = 0min, .action = u"member.joined"_s }));
        desk.container.notifier(liveTickProvider).bump();
        // Going from 80 rows to 40 shows that the reload replaced the list with the newest page
        // instead of merging into it. The request carries no `before`, and the new record stands
        // first.
        QVERIFY(pageLanded(screen, 40));
        QCOMPARE(sortedQuery(desk.asked().last()), (QueryItems { { u"limit"_s, u"40"_s } }));
        QVERIFY(lines(screen).first().name.startsWith(u"Signed in for the first time. "_s));
    }

    void nothingYet()
    {
        HistoryDesk desk;
        // Emptied before the screen exists, so its very first page has no records.
        desk.items.clear();
        QVERIFY(desk.open());
        ActivityScreen *screen = desk.screen();
        QTRY_VERIFY(screen->findChild<QWidget *>(u"activity-empty-card"_s)->isVisible());
        QVERIFY(!showsMore(screen));
    }

    // With no hotel open there is nothing to read: the body says so rather than loading for ever.
    void withoutAHotelNothingWaits()
    {
        HistoryDesk desk;
        // `open()` is left out on purpose. Waiting for the card first gives the screen its chance
        // to ask, which makes the empty request list below it meaningful.
        ActivityScreen *screen = desk.screen();
        QTRY_VERIFY(screen->findChild<QWidget *>(u"activity-empty-card"_s)->isVisible());
        QVERIFY(desk.asked().isEmpty());
    }

    // Members are named only for those who manage the team; others see the e-mails.
    void namesNeedTheTeamRight_data()
    {
        // Qt Test runs the test below once for each row added here, with `QFETCH` reading the
        // columns by name.
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("owner") << QStringList { u"activity.view"_s, u"team.manage"_s } << u"Removed Mita Roy from this hotel"_s;
        QTest::newRow("front desk") << QStringList { u"activity.view"_s } << u"Removed Mita@Hotel.in from this hotel"_s;
    }
    void namesNeedTheTeamRight()
    {
        QFETCH(QStringList, rights);
        QFETCH(QString, sentence);
        HistoryDesk desk(rights, { { .email = u"mita@hotel.in"_s, .name = u"Mita Roy"_s } });
        desk.items = { recordJson({ .id = 5, .ago = 3min, .action = u"member.removed"_s, .subject = u"Mita@Hotel.in"_s }) };
        QVERIFY(desk.open());
        ActivityScreen *screen = desk.screen();
        QVERIFY(pageLanded(screen, 1));
        // Retried because the members come from a provider of their own, and the sentence may
        // change once they arrive after the records.
        QTRY_VERIFY(lines(screen).first().name.startsWith(sentence + u". "_s));
    }

    // A line opens to its before and after, as a button whose expanded state follows, its panel
    // read after it.
    void aLineOpensToItsPair()
    {
        HistoryDesk desk;
        desk.items = { recordJson({ .id = 9, .ago = 3min, .action = u"roomtype.rate_changed"_s, .oldValue = u"2500"_s,
            .newValue = u"3200"_s }) };
        QVERIFY(desk.open());
        ActivityScreen *screen = desk.screen();
        QVERIFY(pageLanded(screen, 1));
        HistoryList *list = screen->list();
        const QString line = HistoryList::keyOf(9);
        const QString panel = HistoryList::panelKeyOf(9);
        QCOMPARE(accessibleItem(list, line)->role(), QAccessible::Button);
        QVERIFY(accessibleItem(list, line)->state().expandable);
        QVERIFY(!accessibleItem(list, line)->state().expanded);
        // A closed panel is absent from the painted items, not merely hidden, so its index is -1.
        QCOMPARE(indexOf(list, panel), -1);
        pressAccessibly(screen, line);
        QVERIFY(list->isOpen(9));
        QVERIFY(accessibleItem(list, line)->state().expanded);
        // The open state is checked straight after the press, but the panel's height is waited
        // for, and so is its removal after closing.
        QTRY_VERIFY(itemOf(list, panel).rect.height() > 40);
        // The device part is built from the platform, device and role that `recordJson` puts in
        // each record.
        QCOMPARE(accessibleItem(list, panel)->text(QAccessible::Name),
            u"Before: ₹2,500. After: ₹3,200. Bookings already made keep their rate. Device: PC · Office PC · Owner."_s);
        QCOMPARE(indexOf(list, panel), indexOf(list, line) + 1);
        // Opened through the accessible action and closed with the mouse, so both routes are
        // covered.
        clickOn(screen, line);
        QVERIFY(!list->isOpen(9));
        QVERIFY(!accessibleItem(list, line)->state().expanded);
        QTRY_COMPARE(indexOf(list, panel), -1);
    }

    // An expandable line widget opens and closes its panel as the history's lines do.
    void anExpandableRowWidgetOpens()
    {
        const ActivityItem item = ActivityItem::fromJson(
            recordJson({ .id = 4, .ago = 1min, .action = u"member.role_changed"_s, .oldValue = u"Front desk"_s,
                .newValue = u"Manager"_s, .subject = u"mita@hotel.in"_s }));
        // The last argument makes the row expandable. Unlike the painted list, this widget has its
        // panel from the start and hides it while closed.
        ActivityRow row(item, false, {}, true);
        showWithContext(&row, { .width = 600 });
        QWidget *line = row.findChild<QWidget *>(u"activity-4"_s);
        QWidget *panel = row.findChild<QWidget *>(u"activity-open-4"_s);
        QVERIFY(panel->isHidden());
        QVERIFY(clickInto(line));
        QVERIFY(row.isOpen());
        QVERIFY(accessible(line)->state().expanded);
        QTRY_VERIFY(panel->isVisible() && panel->height() > 40);
        QVERIFY(panel->accessibleName().startsWith(u"Before: Front desk. After: Manager."_s));
        // Space goes to whichever widget has the focus, so this also depends on the click having
        // left the focus on the line.
        pressOnFocus(Qt::Key_Space);
        QVERIFY(!row.isOpen());
        QTRY_VERIFY(panel->isHidden());
    }

    // A live reload keeps the lines that stay open, the keyboard on its line and the scroll.
    void aLiveReloadKeepsScrollFocusAndOpenLines()
    {
        HistoryDesk desk;
        QVERIFY(desk.open());
        // A lower window than the default, so that 40 lines overflow it and the scroll can stand
        // at 500.
        ActivityScreen *screen = desk.screen(std::nullopt, std::nullopt, { .width = 1280, .height = 700 });
        QVERIFY(pageLanded(screen, 40));
        HistoryList *list = screen->list();
        pressAccessibly(screen, HistoryList::keyOf(996));
        // The focus checks need an active window, as `QApplication::focusWidget()` reports focus
        // within the active one.
        QApplication::setActiveWindow(list->window());
        list->setFocus(Qt::TabFocusReason);
        for (int step = 0; step < 5; ++step)
            QVERIFY(pressOnFocus(Qt::Key_Tab));
        QCOMPARE(list->focusedItem(), HistoryList::keyOf(995));
        // Set after the Tabs, because moving the keyboard focus can itself scroll the page.
        scrollBar(screen)->setValue(500);
        desk.items.prepend(recordJson({ .id = 1001, .ago = 0min, .action = u"member.joined"_s }));
        desk.container.notifier(liveTickProvider).bump();
        QTRY_COMPARE(shownIds(screen).first(), 1001);
        QCOMPARE(QApplication::focusWidget(), list);
        QCOMPARE(list->focusedItem(), HistoryList::keyOf(995));
        QVERIFY(list->isOpen(996));
        QVERIFY(accessibleItem(list, HistoryList::keyOf(996))->state().expanded);
        QCOMPARE(scrollBar(screen)->value(), 500);
    }

    // At local midnight "Today" becomes "Yesterday" on a screen left open, with nothing read again.
    void theDayHeadingsMoveAtMidnight()
    {
        HistoryDesk desk;
        desk.items = { recordJson({ .id = 2, .ago = 1min }) };
        QVERIFY(desk.open());
        ActivityScreen *screen = desk.screen();
        QVERIFY(pageLanded(screen, 1));
        QCOMPARE(screen->headings(), QStringList { u"Today"_s });
        const qsizetype asked = desk.asked().size();
        // The extra minute puts the clock clearly past midnight, not on the boundary.
        desk.clock.advance(untilMidnight(Clock::current().now()) + 1min);
        QTRY_COMPARE(screen->headings(), QStringList { u"Yesterday"_s });
        QCOMPARE(itemOf(screen->list(), u"activity-day-2"_s).name, u"Yesterday"_s);
        QVERIFY(lines(screen).first().name.contains(u"Yesterday"_s));
        QCOMPARE(desk.asked().size(), asked);
    }

    // Rows elsewhere cannot be opened and take no Tab.
    void aRowElsewhereIsNoButton()
    {
        const ActivityItem item = ActivityItem::fromJson(recordJson({ .id = 3, .ago = 1min }));
        // The same row with the last argument false: the panel is not created at all, so looking
        // it up gives null.
        ActivityRow row(item, false, {}, false);
        showWithContext(&row, { .width = 600 });
        QWidget *line = row.findChild<QWidget *>(u"activity-3"_s);
        QCOMPARE(accessible(line)->role(), QAccessible::StaticText);
        QVERIFY(!row.findChild<QWidget *>(u"activity-open-3"_s));
        QCOMPARE(line->focusPolicy(), Qt::NoFocus);
    }

    void theKeyboardAndTheScreenReaderReachEverything()
    {
        HistoryDesk desk;
        // 40 records on the first page and 5 left over, so "Show more" is present.
        desk.items = hotelHistory(45);
        QVERIFY(desk.open());
        ActivityScreen *screen = desk.screen();
        QVERIFY(pageLanded(screen, 40));
        QTRY_VERIFY(showsMore(screen));
        const QList<QWidget *> stops = tabStops(screen);
        QVERIFY(stops.contains(screen->list()));
        QVERIFY(stops.indexOf(chip(screen, u"all"_s)) < stops.indexOf(screen->list()));
        // Tab walks the lines, then reaches "Show more".
        QVERIFY(clickInto(chip(screen, u"all"_s)));
        QStringList walked;
        // The limit of 60 ends the walk even if "Show more" is never reached. Tabs that land on
        // chips before the list are not recorded.
        for (int step = 0; step < 60 && !walked.contains(HistoryList::moreKey); ++step) {
            QVERIFY(pressOnFocus(Qt::Key_Tab));
            if (QApplication::focusWidget() == screen->list())
                walked << screen->list()->focusedItem();
        }
        // 40 lines and "Show more" make 41 stops; the day headings take none.
        QCOMPARE(walked.size(), 41);
        QCOMPARE(walked.first(), HistoryList::keyOf(1000));
        QCOMPARE(walked.last(), HistoryList::moreKey);
        QCOMPARE(accessible(screen->list())->focusChild()->text(QAccessible::Name), u"Show more"_s);
        // The keyboard brought "Show more" into sight, ringed.
        settle();
        // `saveShot` gives back an empty result on failure, so the check covers the saving and not
        // the look of the picture.
        QVERIFY(!saveShot(picture(desk.owned.get()), shotName(u"history-more"_s, { .width = 1280, .height = 1400 })).isEmpty());
        const QStringList faults = accessFaults(screen);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void picturesForReview()
    {
        HistoryDesk desk;
        // Ids 30 and 29 carry the old and new values that their opened panels show below. All four
        // records are Mita's, so the narrowed screen still gets 4 rows.
        desk.items = { recordJson({ .id = 30, .ago = 2min, .userId = u"u2"_s, .userName = u"Mita Roy"_s,
                           .action = u"roomtype.rate_changed"_s, .oldValue = u"2500"_s, .newValue = u"3200"_s }),
            recordJson({ .id = 29, .ago = 50min, .userId = u"u2"_s, .userName = u"Mita Roy"_s, .action = u"season.changed"_s,
                .oldValue = u"name: Puja; dates: 2026-10-01..2026-10-05"_s, .newValue = u"name: Puja; dates: 2026-10-03..2026-10-12"_s }),
            recordJson({ .id = 28, .ago = 26h, .userId = u"u2"_s, .userName = u"Mita Roy"_s, .action = u"member.role_changed"_s,
                .oldValue = u"Front desk"_s, .newValue = u"Manager"_s, .subject = u"bikash@hotel.in"_s }),
            recordJson({ .id = 27, .ago = 30h, .userId = u"u2"_s, .userName = u"Mita Roy"_s, .action = u"hotel.opened"_s }) };
        QVERIFY(desk.open());
        // Two themes, two languages and two widths give eight pictures, each from a fresh screen
        // that replaces the last.
        for (const bool dark : { false, true })
            for (const Language language : { Language::En, Language::Bn })
                for (const int width : { 1280, 390 }) {
                    const ShotSetup setup { .width = width, .height = 1000, .dark = dark, .language = language };
                    ActivityScreen *screen = desk.screen(u"u2"_s, u"Mita Roy"_s, setup);
                    QVERIFY(pageLanded(screen, 4));
                    screen->list()->setFocus(Qt::TabFocusReason);
                    pressAccessibly(screen, HistoryList::keyOf(30));
                    pressAccessibly(screen, HistoryList::keyOf(29));
                    settle();
                    QVERIFY(!saveShot(picture(desk.owned.get()), shotName(u"history-person"_s, setup)).isEmpty());
                }
        const QList<QJsonObject> shown = desk.items;
        // The desk stays open and only its records go, so the next screens read an empty page.
        desk.items.clear();
        for (const Language language : { Language::En, Language::Bn }) {
            // Theme is tied to language to keep this to two pictures: light English and dark
            // Bengali. The error pictures below pair them the other way round.
            const ShotSetup setup { .width = 390, .height = 700, .dark = language == Language::Bn, .language = language };
            ActivityScreen *screen = desk.screen(std::nullopt, std::nullopt, setup);
            QTRY_VERIFY(screen->findChild<QWidget *>(u"activity-empty-card"_s)->isVisible());
            QVERIFY(!saveShot(picture(desk.owned.get()), shotName(u"history-empty"_s, setup)).isEmpty());
        }
        // Takes the place of the desk's own answer with a dropped connection. It stays in force
        // for the rest of the test, so it has to follow the pictures that need records.
        desk.service.on("GET", u"/api/v1/hotels/:id/activity"_s, FakeAnswer::drop());
        for (const Language language : { Language::En, Language::Bn }) {
            const ShotSetup setup { .width = 1280, .height = 700, .dark = language == Language::En, .language = language };
            ActivityScreen *screen = desk.screen(std::nullopt, std::nullopt, setup);
            QTRY_VERIFY(screen->findChild<QWidget *>(u"activity-error-card"_s)->isVisible());
            QVERIFY(!saveShot(picture(desk.owned.get()), shotName(u"history-error"_s, setup)).isEmpty());
        }
    }

    // Booking, setup and season rows in Bengali at a phone's width: conjuncts beside Latin room numbers.
    void bookingSetupAndSeasonRowsForReview()
    {
        HistoryDesk desk;
        // Newest first, as the service would list them. The six records match the count passed to
        // `pageLanded` below, so adding one means changing that number too.
        desk.items = { withData({ .id = 40, .ago = 3min, .action = u"booking.checked_in"_s },
                           R"({"no": 1041, "name": "অরিন্দম পাল", "rooms": ["G1", "102"], "of": 3, "at": "2026-12-15T09:40:00",
                               "noAc": ["102"], "dirty": ["G1"]})"),
            withData({ .id = 39, .ago = 20min, .action = u"booking.checked_out"_s },
                R"({"no": 1038, "name": "Sunita Hansda", "rooms": ["104", "105", "201"], "at": "2026-12-15T12:15:00",
                    "late": 75, "due": 1500})"),
            withData({ .id = 38, .ago = 40min, .action = u"booking.created"_s },
                R"({"no": 1050, "name": "প্রিয়াঙ্কা রায়", "checkIn": "2026-12-20", "checkOut": "2026-12-23", "rooms": 2,
                    "length": 3, "lines": [{"type": "Sea View Deluxe", "rooms": 1}, {"type": "Family Room", "noAc": true, "rooms": 1}],
                    "seasons": [{"name": "শীত", "nights": 2}], "total": 18400})"),
            withData({ .id = 37, .ago = 90min, .action = u"rooms.added"_s },
                R"({"numbers": ["301", "302", "303", "305"], "floor": "তৃতীয় তলা", "type": "AC 2 Bed"})"),
            withData({ .id = 36, .ago = 26h, .action = u"season.added"_s },
                R"({"name": "দুর্গাপুজো", "first": "2026-10-18", "last": "2026-10-22", "types": 3, "copiedFrom": 2025})"),
            withData({ .id = 35, .ago = 27h, .action = u"booking.changed"_s },
                R"({"no": 1041, "name": "অরিন্দম পাল", "changes": [{"field": "mobile", "old": "9830011223", "new": "9831122334"},
                    {"field": "kind", "old": "night", "new": "h24"}]})") };
        QVERIFY(desk.open());
        for (const bool dark : { false, true }) {
            const ShotSetup setup { .width = 390, .height = 1300, .dark = dark, .language = Language::Bn };
            ActivityScreen *screen = desk.screen(std::nullopt, std::nullopt, setup);
            QVERIFY(pageLanded(screen, 6));
            settle();
            QVERIFY(!saveShot(picture(desk.owned.get()), shotName(u"history-booking-rows"_s, setup)).isEmpty());
        }
    }

    // Bill, account-book and report rows in Bengali on a desktop: money, bill numbers and mobiles
    // beside Bengali words.
    void billBookAndReportRowsForReview()
    {
        HistoryDesk desk;
        // Nine records, again matching the row count awaited below. The ages run from minutes to
        // over a day, so the picture includes more than one day heading.
        desk.items = { withData({ .id = 50, .ago = 4min, .action = u"bill.made"_s },
                           R"({"no": 1041, "name": "অরিন্দম পাল", "bill": "25-26/0031", "total": 6720, "gst": 720, "late": 500,
                               "due": 3720})"),
            withData({ .id = 49, .ago = 15min, .action = u"payment.received"_s },
                R"({"bills": [{"bill": "25-26/0027", "amount": 4480}, {"bill": "25-26/0030", "amount": 2240}],
                    "name": "Sen Travels", "amount": 6720, "mode": "bank", "day": "2026-12-14"})"),
            withData({ .id = 48, .ago = 30min, .action = u"bill.edited"_s },
                R"({"bill": "25-26/0031", "name": "অরিন্দম পাল", "was": 6720, "now": 6220, "back": 500, "reason": "asked",
                    "note": "দেরি হয়নি", "changes": [{"field": "late", "oldAmount": 500}]})"),
            withData({ .id = 47, .ago = 45min, .action = u"bill.printed"_s },
                R"({"bill": "25-26/0031", "name": "অরিন্দম পাল", "paper": "r80", "copies": 2})"),
            withData({ .id = 46, .ago = 70min, .action = u"acc.entry"_s },
                R"({"type": "payment", "no": 12, "amount": 4200, "credits": ["Cash"],
                    "debits": [{"en": "Electricity", "bn": "বিদ্যুৎ"}], "note": "WBSEDCL"})"),
            withData({ .id = 45, .ago = 80min, .action = u"acc.ledger"_s },
                R"({"name": "Sen Travels", "gname": {"en": "Sundry Debtors", "bn": "দেনাদার"}, "opening": -2500})"),
            withData({ .id = 44, .ago = 26h, .action = u"acc.month_closed"_s }, R"({"m": "2026-11", "self": true})"),
            withData({ .id = 43, .ago = 27h, .action = u"rep.printed"_s },
                R"({"rep": "register", "paper": "r58", "subject": "১–১৫ ডিসেম্বর"})"),
            withData({ .id = 42, .ago = 28h, .action = u"rep.reminded"_s },
                R"({"name": "Sen Travels", "to": "9433012345", "due": "125000"})") };
        QVERIFY(desk.open());
        for (const bool dark : { false, true }) {
            const ShotSetup setup { .width = 1280, .height = 1100, .dark = dark, .language = Language::Bn };
            ActivityScreen *screen = desk.screen(std::nullopt, std::nullopt, setup);
            QVERIFY(pageLanded(screen, 9));
            // Layout must have come to rest before the height is compared and the picture taken.
            settle();
            // A sentence that wraps on a page wider than its column is given its lines.
            QCOMPARE(screen->list()->height(), screen->list()->heightForWidth(screen->list()->width()));
            QVERIFY(!saveShot(picture(desk.owned.get()), shotName(u"history-money-rows"_s, setup)).isEmpty());
        }
    }
};

// The test class is declared in a source file, not a header, so the generated moc code has to be
// included after it for `Q_OBJECT` to link.
TOLLORA_TEST_MAIN(ActivityScreenTest)
#include "tst_activity_screen.moc"
