// The day book on the fake service: the search pause, paging and its failures, a new choice
// keeping the previous lines, printing the whole period, WhatsApp, the key table with the drawer
// following the cursor, the click rules, what screen readers hear and pictures of its looks.

#include "accessible.h"
#include "accounts_json.h"
#include "accounts_routes.h"
#include "bill_json.h"
#include "focused_keys.h"
#include "shell_desk.h"
#include "test_main.h"
#include "toast_texts.h"

#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/segmented.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/form/search_field.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pickers/day_picker.h"
#include "features/accounts/accounts_screens.h"
#include "features/accounts/day_book/day_book_tab.h"
#include "features/accounts/day_book/desk_table.h"
#include "features/accounts/day_book/phone_day_book.h"
#include "features/accounts/day_book/voucher_box.h"

#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Carries the real id h1, the hotel that ownerWithBooks() makes, so routes built from it match
// that hotel alone.
const QString base = u"/api/v1/hotels/h1/accounts"_s;

// The accounts rights plus bill.make. DayBookDesk::open() grants the same list on the service, and
// the two must agree or the screen and its answers would follow different rights.
HotelSummary ownerWithBooks()
{
    return HotelSummary::fromJson({ { u"id"_s, u"h1"_s }, { u"name"_s, u"Sagarika"_s }, { u"town"_s, u"Digha"_s },
        { u"roleName"_s, u"Owner"_s }, { u"roleKind"_s, u"Owner"_s },
        { u"permissions"_s, QJsonArray::fromStringList(accountsRights() + QStringList { u"bill.make"_s }) } });
}

// `count` receipts of the books' today, r0 first.
QJsonArray receipts(int count)
{
    // Ids, numbers and amounts rise together: receipts(7) runs from r0, R-100 and 100 to r6, R-106
    // and 106. Distinct ids give each line its own row key, and distinct numbers let a test look
    // for one line in a printout.
    QJsonArray all;
    for (int i = 0; i < count; ++i) {
        QJsonObject one = receiptVoucherJson(u"r"_s + QString::number(i));
        one.insert(u"number"_s, u"R-"_s + QString::number(100 + i));
        one.insert(u"amount"_s, 100 + i);
        all.append(one);
    }
    return all;
}

// `count` sales of the books' today, each with its own bill.
QJsonArray sales(int count)
{
    QJsonArray all;
    for (int i = 0; i < count; ++i) {
        QJsonObject one = saleVoucherJson(u"s"_s + QString::number(i));
        // Without its own bill id, two lines would ask for the same path and could not be told
        // apart when bill reads are counted.
        one.insert(u"billId"_s, u"bl"_s + QString::number(i));
        all.append(one);
    }
    return all;
}

// A day-book answer of `all` cut into pages of `size` from the asked skip.
FakeAnswer pageOf(const QJsonArray &all, int size, const FakeRequest &request)
{
    // A first page carries no skip, and an empty text turns into 0. With seven lines and pages of
    // three, skip 0 gives three and says more follow, skip 3 gives three more, and skip 6 gives
    // one and says the end is reached, since 6 + 3 is not below 7.
    const int skip = request.queryValue(u"skip"_s).toInt();
    QJsonArray items;
    for (int i = skip; i < skip + size && i < all.size(); ++i)
        items.append(all[i]);
    // Borrows the shape of a normal page with no lines and then fills in its own. The count is
    // that of the whole list, not of this page, so the table can work out how many are still to
    // come.
    QJsonObject page = dayBookPageJson(0, skip, skip + size < all.size());
    page.insert(u"items"_s, items);
    QJsonObject total = page.value(u"total"_s).toObject();
    total.insert(u"count"_s, all.size());
    page.insert(u"total"_s, total);
    page.insert(u"days"_s, QJsonArray {});
    return FakeAnswer::json(page);
}

// Runs the day book inside the whole program, so that focus, routing, toasts and the drawer behave
// together. The accessors look widgets up afresh at each call, because the page can be rebuilt
// when its size or theme changes.
struct DayBookDesk {
    ShellDesk shell;

    // Gives true once the page stands, either with its table or, on a phone, with its list of
    // lines. The lines themselves may still be on their way, so tests go on to wait for rows. The
    // width decides which of the two forms appears.
    bool open(int width = 1280, const std::function<void(FakeService &)> &answers = {})
    {
        shell.hotels = { ownerWithBooks().toJson() };
        serveAccounts(shell.desk.service);
        shell.desk.service.on("GET", u"/api/v1/hotels/h1/bills/:id"_s, FakeAnswer::json(billJson()));
        // Runs after the standard answers, so a test can register the same path again and have its
        // own answer used. It comes before the program opens, or the first reads would miss it.
        if (answers)
            answers(shell.desk.service);
        shell.desk.service.grant(accountsRights() + QStringList { u"bill.make"_s });
        if (!shell.open())
            return false;
        shell.show({ .width = width });
        // The program's window is the one a person works in.
        QApplication::setActiveWindow(shell.app->window());
        shell.router().go(Location::parse(u"/app/accounts/day"_s));
        shell.finishTransitions();
        return QTest::qWaitFor([this] { return tab() && (table() || tab()->phoneLines()); });
    }
    DayBookTab *tab() { return shell.app->findChild<DayBookTab *>(); }
    // Null on a phone, where the tab shows phoneLines() instead, and null while there is no tab.
    DeskTable *table() { return tab() ? tab()->table() : nullptr; }
    QLineEdit *searchLine() { return tab()->findChild<QLineEdit *>(u"dk-search"_s); }
    // In the order asked, so first() is the opening read and last() the newest.
    QList<FakeRequest> pages() { return shell.desk.service.requestsTo("GET", base + u"/daybook"_s); }
    // The value of `key` in the latest page asked; empty before any.
    QString lastAsked(const QString &key)
    {
        const QList<FakeRequest> asked = pages();
        return asked.isEmpty() ? QString() : asked.last().queryValue(key);
    }
    // Whether a page was asked with `key` as `value`.
    bool askedWith(const QString &key, const QString &value)
    {
        const QList<FakeRequest> asked = pages();
        return std::any_of(asked.cbegin(), asked.cend(), [&](const FakeRequest &one) { return one.queryValue(key) == value; });
    }
    // The pages asked with a search.
    int searches()
    {
        const QList<FakeRequest> asked = pages();
        // Looks for the presence of "q", not its value, so a request with an empty "q" would count
        // as well. Tests use this to show that blanks leave the item out altogether.
        return int(std::count_if(asked.cbegin(), asked.cend(), [](const FakeRequest &one) { return one.query.hasQueryItem(u"q"_s); }));
    }
    // The rows are painted items, not child widgets, so they are found by key. The prefix leaves
    // out the total, the "show more" line and the empty notice. Needs the table, so it is for desk
    // widths.
    QStringList rowKeys()
    {
        QStringList keys;
        for (const PaintedItem &item : table()->paintedItems())
            if (item.key.startsWith(u"dk-row-"_s))
                keys << item.key;
        return keys;
    }
    // The press goes to whatever holds the focus, which is why tests first wait until keyScope()
    // has it. False means that the press did not land.
    bool keys(QWidget *, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const bool landed = pressOnFocus(key, modifiers);
        settle();
        return landed;
    }
    // Moves the desk's clock, not real time, so a pause can be tested to the millisecond without
    // slowing the run.
    void wait(std::chrono::milliseconds span)
    {
        shell.desk.clock.advance(span);
        settle();
    }
};

} // namespace

// Each test opens its own program with its own answers. Values that come after a read or a queued
// change are waited for with the QTRY macros; plain comparisons mark what must already hold.
class DayBookTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theSearchAsksOnceAfterThePauseWithTheTrimmedTextAndBlanksSendNone()
    {
        DayBookDesk desk;
        QVERIFY(desk.open());
        QTRY_COMPARE(desk.rowKeys().size(), 4);
        QVERIFY(!desk.pages().first().query.hasQueryItem(u"q"_s));
        QVERIFY(typeInto(desk.searchLine(), u"  ab "_s));
        // One millisecond short of the pause: 349 asks nothing, and the one more below makes 350
        // and sends the search.
        desk.wait(std::chrono::milliseconds(349));
        QCOMPARE(desk.searches(), 0);
        desk.wait(std::chrono::milliseconds(1));
        QTRY_COMPARE(desk.searches(), 1);
        // The field holds two spaces before the text and one after it, but neither the request nor
        // query() keeps them.
        QCOMPARE(desk.lastAsked(u"q"_s), u"ab"_s);
        QCOMPARE(desk.tab()->query(), u"ab"_s);
        // The same text trimmed asks nothing more; blanks go back to no "q" at all.
        QVERIFY(typeInto(desk.searchLine(), u"ab"_s));
        // A full pause passes with nothing new to ask, because the trimmed text equals the query
        // already in force.
        desk.wait(DayBookTab::searchPause);
        QVERIFY(typeInto(desk.searchLine(), u"   "_s));
        desk.wait(DayBookTab::searchPause);
        QTRY_VERIFY(desk.tab()->query().isEmpty());
        QTRY_VERIFY(!desk.pages().last().query.hasQueryItem(u"q"_s));
        // Still one: the read that follows the blanks has no "q" and so is not counted as a
        // search.
        QCOMPARE(desk.searches(), 1);
    }

    void enterInTheSearchAppliesAtOnceAndHandsTheKeysBack()
    {
        DayBookDesk desk;
        QVERIFY(desk.open());
        QTRY_COMPARE(desk.rowKeys().size(), 4);
        QVERIFY(typeInto(desk.searchLine(), u"ravi"_s));
        // Escape inside the field must neither leave the page nor drop the focus, unlike Escape
        // pressed on the table.
        QVERIFY(pressOnFocus(Qt::Key_Escape));
        settle();
        QVERIFY(desk.searchLine()->hasFocus());
        QCOMPARE(desk.shell.router().location().path(), u"/app/accounts/day"_s);
        // The clock is not moved after this, so the search can only have been sent by Return
        // itself, not by the pause running out.
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QTRY_COMPARE(desk.lastAsked(u"q"_s), u"ravi"_s);
        QTRY_VERIFY(desk.tab()->keyScope()->hasFocus());
    }

    void showMoreFollowsTheSkipAndAFailedLaterPageOffersTryAgain()
    {
        const QJsonArray all = receipts(7);
        // The answers hold this flag and the list by reference, so both are declared before the
        // desk and outlive it.
        bool failSecond = true;
        DayBookDesk desk;
        QVERIFY(desk.open(1280, [&](FakeService &service) {
            service.on("GET", base + u"/daybook"_s, [&](const FakeRequest &request) {
                // Fails the page at skip 3 and no other, so the first page stands when the trouble
                // comes.
                if (request.queryValue(u"skip"_s) == u"3"_s && failSecond)
                    return FakeAnswer::problem(500, u"Down"_s, u"The books are resting"_s, u"error"_s);
                return pageOf(all, 3, request);
            });
        }));
        QTRY_COMPARE(desk.rowKeys().size(), 3);
        // Four lines are left of seven, but a page brings three, so the line offers 3. After the
        // next page one is left and it offers 1.
        QCOMPARE(itemOf(desk.table(), u"dk-more"_s).name, u"Show 3 more"_s);
        desk.table()->pressItem(u"dk-more"_s);
        QTRY_COMPARE(itemOf(desk.table(), u"dk-more"_s).name, u"Try again"_s);
        // A failed later page takes nothing away: the three lines already read stay above the
        // offer to try again.
        QCOMPARE(desk.rowKeys().size(), 3);
        QVERIFY(desk.askedWith(u"skip"_s, u"3"_s));
        // Cleared before the press, since the answer looks at the flag when the repeated request
        // for skip 3 arrives.
        failSecond = false;
        desk.table()->pressItem(u"dk-more"_s);
        QTRY_COMPARE(desk.rowKeys().size(), 6);
        QCOMPARE(itemOf(desk.table(), u"dk-more"_s).name, u"Show 1 more"_s);
        desk.table()->pressItem(u"dk-more"_s);
        QTRY_COMPARE(desk.rowKeys().size(), 7);
        QVERIFY(desk.askedWith(u"skip"_s, u"6"_s));
        // itemOf() gives an item with an empty key when there is none, so this says that the line
        // is gone once the last page is in.
        QVERIFY(itemOf(desk.table(), u"dk-more"_s).key.isEmpty());
    }

    void aNewChoiceKeepsThePreviousLinesUntilItsFirstPageArrives()
    {
        DayBookDesk desk;
        QVERIFY(desk.open(1280, [](FakeService &service) {
            service.on("GET", base + u"/daybook"_s, [](const FakeRequest &request) {
                // The payment read is held and never answered, which keeps the table between two
                // choices for as long as the test needs.
                if (request.queryValue(u"type"_s) == u"payment"_s)
                    return FakeAnswer::hold();
                return FakeAnswer::json(dayBookPageJson(4, 0));
            });
        }));
        QTRY_COMPARE(desk.rowKeys().size(), 4);
        desk.tab()->setGroup(u"payment"_s);
        // Waits until the new choice has really been asked for; before that, the old lines would
        // prove nothing.
        QTRY_COMPARE(desk.lastAsked(u"type"_s), u"payment"_s);
        settle();
        QVERIFY(desk.tab()->loading());
        // The lines belong to the former choice. They stay on screen while loading() tells that
        // newer ones are due.
        QCOMPARE(desk.rowKeys().size(), 4);
        // A later choice that answers wins, whatever the held one does.
        desk.tab()->setGroup(u"receipt"_s);
        QTRY_VERIFY(!desk.tab()->loading());
        QCOMPARE(desk.tab()->group(), u"receipt"_s);
    }

    void aFailedFirstPageShowsTheErrorCardWhoseRetryReadsEveryPage()
    {
        bool down = true;
        DayBookDesk desk;
        QVERIFY(desk.open(1280, [&](FakeService &service) {
            service.on("GET", base + u"/daybook"_s, [&](const FakeRequest &) {
                // One flag decides between failure and four lines at each request, so the retry
                // gets a good answer from the same handler.
                return down ? FakeAnswer::problem(500, u"Down"_s, u"The books are resting"_s, u"error"_s)
                            : FakeAnswer::json(dayBookPageJson(4, 0));
            });
        }));
        QTRY_VERIFY(desk.shell.app->findChild<QWidget *>(u"dk-error"_s));
        // With nothing read yet there is no table to walk, so the part that takes the keys is
        // hidden, and it returns after the retry.
        QVERIFY(!desk.tab()->keyScope()->isVisible());
        // The error box words itself once it stands in the window.
        const auto retryOf = [&desk]() -> QWidget * {
            auto *card = desk.shell.app->findChild<QWidget *>(u"dk-error"_s);
            // Finds the button as a screen reader would, by its name and its press action. Null
            // covers a card that is missing as well as one whose button has no words yet, so it
            // can be polled.
            for (QWidget *child : card ? card->findChildren<QWidget *>() : QList<QWidget *>())
                if (auto *face = accessible(child);
                    face && face->actionInterface() && face->text(QAccessible::Name) == u"Try again"_s)
                    return child;
            return nullptr;
        };
        QTRY_VERIFY(retryOf());
        QWidget *retry = retryOf();
        down = false;
        accessible(retry)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(desk.rowKeys().size(), 4);
        QVERIFY(desk.tab()->keyScope()->isVisible());
    }

    void printWithMoreToComeLoadsThePeriodWithAllAndNoSkip()
    {
        const QJsonArray all = receipts(5);
        // Counts whole-period reads apart from the paged ones, so that the first can fail and the
        // second succeed.
        int asksForAll = 0;
        DayBookDesk desk;
        QVERIFY(desk.open(1280, [&](FakeService &service) {
            service.on("GET", base + u"/daybook"_s, [&](const FakeRequest &request) {
                // Ordinary pages hold two of the five lines, which leaves more to come and obliges
                // the print to ask for the rest.
                if (request.queryValue(u"all"_s) != u"true"_s)
                    return pageOf(all, 2, request);
                // The first whole read fails a second later; the next one answers.
                if (++asksForAll == 1)
                    return FakeAnswer::problem(500, u"Down"_s, u"The books are resting"_s, u"error"_s)
                        .after(std::chrono::seconds(1));
                // A size of 100 puts the five lines into one answer with nothing more to follow.
                return pageOf(all, 100, request);
            });
        }));
        QTRY_COMPARE(desk.rowKeys().size(), 2);
        QTRY_VERIFY(desk.tab()->keyScope()->hasFocus());
        QVERIFY(desk.keys(desk.tab()->keyScope(), Qt::Key_P));
        // Returns a copy, because the list it searches is a temporary that ends with the call.
        const auto printed = [&desk]() -> std::optional<FakeRequest> {
            for (const FakeRequest &one : desk.pages())
                if (one.query.hasQueryItem(u"all"_s))
                    return one;
            return std::nullopt;
        };
        QTRY_VERIFY(printed());
        const FakeRequest asked = *printed();
        QCOMPARE(asked.queryValue(u"all"_s), u"true"_s);
        // A skip beside "all" would cut lines off the front of the print, so it must be absent and
        // not just zero.
        QVERIFY(!asked.query.hasQueryItem(u"skip"_s));
        QCOMPARE(asked.queryValue(u"from"_s), u"2025-06-14"_s);
        // The sheet names what it waits for, then offers to ask again.
        const auto shows = [&desk](const QString &words) {
            const QList<TextBlock *> blocks = desk.shell.app->findChildren<TextBlock *>();
            return std::any_of(blocks.cbegin(), blocks.cend(), [&](TextBlock *one) { return one->text() == words; });
        };
        QTRY_VERIFY(shows(u"Getting every line of the period for the print"_s));
        // Releases the delayed failure. Until then the sheet has to show its waiting words, which
        // is what the delay is for.
        desk.shell.desk.clock.advance(std::chrono::seconds(1));
        QTRY_VERIFY(desk.shell.app->findChild<ErrorBox *>(u"rp-error"_s));
        accessible(desk.shell.app->findChild<ErrorBox *>(u"rp-error"_s)->retryButton())
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(desk.shell.app->findChild<QWidget *>(u"rp-preview"_s));
        // One failed read and one retry: opening the preview did not fetch the period a third
        // time.
        QCOMPARE(asksForAll, 2);
        // Every line of the period is in the print, not only the two on screen.
        QTemporaryDir dir;
        const QString path = dir.filePath(u"day.csv"_s);
        // The path is handed over before saving is tapped, and the finished file is then looked
        // for at that same place.
        desk.shell.desk.platform.files->answer = path;
        auto *sides = desk.shell.app->findChild<Segmented *>(u"rp-sides"_s);
        QVERIFY(sides);
        // Turns to the second side, where the button that saves the CSV appears; before this tap
        // there is nothing to save with.
        static_cast<PaintedControl *>(sides->segment(1))->tap();
        QTRY_VERIFY(desk.shell.app->findChild<PaintedControl *>(u"rp-save-csv"_s));
        auto *save = desk.shell.app->findChild<PaintedControl *>(u"rp-save-csv"_s);
        save->tap();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 10000);
        QFile csv(path);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(csv.readAll());
        // Looks for R-100 to R-104, of which the screen had shown R-100 and R-101.
        for (int i = 0; i < all.size(); ++i)
            QVERIFY2(text.contains(u"R-"_s + QString::number(100 + i)), qPrintable(text));
    }

    void whatsAppOpensTheBillsSendingSideAndAFailingBillSaysWhy()
    {
        // Switched while the test runs, to take the same key through a bill that fails and one
        // that can be read.
        bool billDown = false;
        DayBookDesk desk;
        QVERIFY(desk.open(1280, [&](FakeService &service) {
            service.on("GET", u"/api/v1/hotels/h1/bills/:id"_s, [&](const FakeRequest &) {
                return billDown ? FakeAnswer::problem(500, u"Down"_s, u"Bills are resting"_s, u"error"_s)
                                : FakeAnswer::json(billJson());
            });
        }));
        QTRY_COMPARE(desk.rowKeys().size(), 4);
        QTRY_VERIFY(desk.tab()->keyScope()->hasFocus());
        // The third line is a desk expense with no bill.
        QVERIFY(desk.keys(nullptr, Qt::Key_Down));
        QVERIFY(desk.keys(nullptr, Qt::Key_Down));
        // The cursor counts from 0, so two steps down from the first line give 2, the third line.
        QCOMPARE(desk.tab()->cursor(), 2);
        QVERIFY(desk.keys(nullptr, Qt::Key_W));
        QTRY_VERIFY(toastTexts(*desk.shell.app).contains(u"WhatsApp goes with a bill or a receipt. Move the cursor to one."_s));
        // Back to the first line, a sale with a bill, so that the next press gets as far as
        // reading it.
        QVERIFY(desk.keys(nullptr, Qt::Key_PageUp));
        QCOMPARE(desk.tab()->cursor(), 0);
        billDown = true;
        QVERIFY(desk.keys(nullptr, Qt::Key_W));
        QTRY_VERIFY(toastTexts(*desk.shell.app).contains(u"Bills are resting"_s));
        billDown = false;
        // Runs the command itself, without the keyboard, so this step does not depend on where the
        // focus is after the toast.
        desk.tab()->runKey(DkKey::whatsApp);
        QTRY_VERIFY(desk.shell.app->findChild<QWidget *>(u"wa-box"_s));
    }

    void theKeysWalkTheTableAndTheDrawerFollowsTheCursor()
    {
        DayBookDesk desk;
        QVERIFY(desk.open());
        QTRY_COMPARE(desk.rowKeys().size(), 4);
        QTRY_VERIFY(desk.tab()->keyScope()->hasFocus());
        // Up on the first line stays there and does not wrap round to the last.
        QVERIFY(desk.keys(nullptr, Qt::Key_Up));
        QCOMPARE(desk.tab()->cursor(), 0);
        QVERIFY(desk.keys(nullptr, Qt::Key_PageDown));
        // With four lines in view, the page keys go straight to the ends, 3 and 0.
        QCOMPARE(desk.tab()->cursor(), 3);
        QVERIFY(desk.keys(nullptr, Qt::Key_PageUp));
        QCOMPARE(desk.tab()->cursor(), 0);
        QVERIFY(desk.keys(nullptr, Qt::Key_Space));
        QTRY_VERIFY(desk.table()->boxOf(u"v1"_s));
        // Opens every line at once with Alt+F5; v1, opened singly by Space just before, must keep
        // its box.
        QVERIFY(desk.keys(nullptr, Qt::Key_F5, Qt::AltModifier));
        QVERIFY(desk.tab()->detailed());
        QTRY_VERIFY(desk.table()->boxOf(u"v1"_s));
        // Only the boxes in view are made.
        QVERIFY(!desk.table()->boxOf(u"v4"_s));
        // Space while every line is open closes them all.
        QVERIFY(desk.keys(nullptr, Qt::Key_Space));
        QVERIFY(!desk.tab()->detailed());
        QTRY_VERIFY(!desk.table()->boxOf(u"v1"_s));
        QVERIFY(desk.keys(nullptr, Qt::Key_F8));
        QVERIFY(desk.tab()->columnar());
        QCOMPARE(desk.table()->columns().size(), 12);
        // F5 without Alt must not bring back the detailed view that Alt+F5 turned on above.
        QVERIFY(desk.keys(nullptr, Qt::Key_F5));
        QVERIFY(!desk.tab()->detailed());

        // With an entry in the drawer, a held arrow switches it once a step, the last line winning.
        desk.shell.desk.container.notifier(selectedVoucherProvider).set(u"v1"_s);
        settle();
        QVERIFY(desk.keys(nullptr, Qt::Key_Down));
        QCOMPARE(desk.shell.desk.container.read(selectedVoucherProvider), std::optional(u"v2"_s));
        QVERIFY(desk.keys(nullptr, Qt::Key_Down));
        QVERIFY(desk.keys(nullptr, Qt::Key_Down));
        // The first Down switched to v2 at once. The next two fall within one drawer step, so the
        // cursor has moved on to the fourth line while the drawer still shows v2. When the step
        // has passed it goes straight to v4.
        QCOMPARE(desk.shell.desk.container.read(selectedVoucherProvider), std::optional(u"v2"_s));
        desk.wait(DayBookTab::drawerStep);
        QCOMPARE(desk.shell.desk.container.read(selectedVoucherProvider), std::optional(u"v4"_s));
        // Esc closes the drawer and stays; the next goes to the overview.
        QVERIFY(desk.keys(nullptr, Qt::Key_Escape));
        QVERIFY(!desk.shell.desk.container.read(selectedVoucherProvider));
        QCOMPARE(desk.shell.router().location().path(), u"/app/accounts/day"_s);
        // Slash moves to the search field, and Return with nothing typed hands the keys back, so
        // the following Escape acts on the page and not on the field.
        QVERIFY(desk.keys(nullptr, Qt::Key_Slash));
        QVERIFY(desk.searchLine()->hasFocus());
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QTRY_VERIFY(desk.tab()->keyScope()->hasFocus());
        QVERIFY(desk.keys(nullptr, Qt::Key_Escape));
        QTRY_COMPARE(desk.shell.router().location().path(), u"/app/accounts"_s);
    }

    void aFirstClickMovesTheCursorAndASecondOpensTheEntry()
    {
        DayBookDesk desk;
        QVERIFY(desk.open());
        QTRY_COMPARE(desk.rowKeys().size(), 4);
        // The place comes from the table itself, as a painted row has no widget whose geometry
        // could be asked.
        const QRect second = desk.table()->placeOf(u"v2"_s);
        QVERIFY(!second.isEmpty());
        QTest::mouseClick(desk.table(), Qt::LeftButton, {}, second.center());
        settle();
        QCOMPARE(desk.tab()->cursor(), 1);
        QCOMPARE(desk.shell.router().location().path(), u"/app/accounts/day"_s);
        // A click on a row must leave the keys with the table, or the arrows would stop working
        // after using the mouse.
        QVERIFY(desk.tab()->keyScope()->hasFocus());
        // The arrow opens the line in place.
        QTest::mouseClick(desk.table(), Qt::LeftButton, {}, QPoint(DeskTable::sidePad + 6, second.center().y()));
        QTRY_VERIFY(desk.table()->boxOf(u"v2"_s));
        // The cursor is already on v2, so this counts as the second click. The place is asked for
        // again because the row was laid out anew when its box opened.
        QTest::mouseClick(desk.table(), Qt::LeftButton, {}, desk.table()->placeOf(u"v2"_s).center());
        // On a desk the entry opens in the drawer beside the day book.
        QTRY_COMPARE(desk.shell.desk.container.read(selectedVoucherProvider), std::optional(u"v2"_s));
        QCOMPARE(desk.shell.router().location().path(), u"/app/accounts/day"_s);
    }

    void screenReadersHearEveryRowWithItsDateParticularsTypeAndAmounts()
    {
        DayBookDesk desk;
        QVERIFY(desk.open());
        QTRY_COMPARE(desk.rowKeys().size(), 4);
        const PaintedItem receipt = itemOf(desk.table(), u"dk-row-v2"_s);
        // Read as a button, since a row can be pressed. Date, type and amount are in the one name,
        // so a listener need not move from column to column.
        QCOMPARE(receipt.role, QAccessible::Button);
        QVERIFY2(receipt.name.startsWith(u"14-Jun-25, "_s), qPrintable(receipt.name));
        QVERIFY2(receipt.name.contains(u"Receipt"_s) && receipt.name.contains(u"Cr 3,000.00"_s), qPrintable(receipt.name));
        QVERIFY(itemOf(desk.table(), u"dk-row-v1"_s).name.contains(u"Dr 5,600.00"_s));
        QVERIFY(itemOf(desk.table(), u"dk-total"_s).name.contains(u"Dr 17,040.50"_s));
        QCOMPARE(desk.tab()->frame()->findChild<QWidget *>(u"dk-count"_s) != nullptr, true);
    }

    void aSalesBoxWhoseBillCannotBeReadSaysWhyAndTriesAgain()
    {
        // Starts failing, so that the first box to open meets the error. The ordinary lines still
        // load; the failure is the bill's alone.
        bool billDown = true;
        DayBookDesk desk;
        QVERIFY(desk.open(1280, [&](FakeService &service) {
            service.on("GET", u"/api/v1/hotels/h1/bills/:id"_s, [&](const FakeRequest &) {
                return billDown ? FakeAnswer::problem(404, u"Not found"_s, u"No such bill"_s, u"not_found"_s)
                                : FakeAnswer::json(billJson());
            });
        }));
        QTRY_COMPARE(desk.rowKeys().size(), 4);
        desk.tab()->runKey(DkKey::details);
        QTRY_VERIFY(desk.table()->boxOf(u"v1"_s));
        // The box stands first and the error comes into it later, when the bill read has failed,
        // hence two waits.
        QTRY_VERIFY(desk.table()->boxOf(u"v1"_s)->findChild<ErrorBox *>());
        billDown = false;
        // The same box is kept across the retry: the error must give way to the bill inside it,
        // not in a box made anew.
        QWidget *box = desk.table()->boxOf(u"v1"_s);
        QPushButton *retry = box->findChild<ErrorBox *>()->retryButton();
        QVERIFY(retry);
        retry->click();
        QTRY_VERIFY(box->findChild<QWidget *>(u"dk-bill-v1"_s));
        QVERIFY(!box->findChild<ErrorBox *>());
    }

    void detailedReadsAtMostFourBillsAtATime()
    {
        const QJsonArray all = sales(8);
        DayBookDesk desk;
        QVERIFY(desk.open(1280, [&](FakeService &service) {
            // A page of 50 brings all eight sales at once, so paging does not limit how many bills
            // are wanted.
            service.on("GET", base + u"/daybook"_s, [&](const FakeRequest &request) { return pageOf(all, 50, request); });
            // The bills answer after a second of the desk's clock. As that clock stands still, the
            // first reads stay open and any further ones have to queue behind them.
            service.on("GET", u"/api/v1/hotels/h1/bills/:id"_s,
                FakeAnswer::json(billJson()).after(std::chrono::milliseconds(1000)));
        }));
        // Only boxes in view are made, so the window is tall enough for all eight. In a lower one
        // fewer bills would be wanted and the limit might never be reached.
        showWithContext(desk.shell.app.get(), { .width = 1280, .height = 4000 });
        QTRY_COMPARE(desk.rowKeys().size(), 8);
        desk.tab()->runKey(DkKey::detailed);
        // Bills asked for, each once however often the network sends it again.
        const auto billReads = [&desk] {
            // Held as a set of paths, so a repeated request for one bill adds nothing.
            QSet<QString> asked;
            for (const FakeRequest &request : desk.shell.desk.service.requestsTo("GET", u"/api/v1/hotels/h1/bills/:id"_s))
                asked.insert(request.path);
            return int(asked.size());
        };
        QTRY_COMPARE(billReads(), VoucherBox::billReadsAtOnce);
        // Real time passes here while the desk's clock stands still, which gives a fifth read its
        // chance to slip out before the count is taken again.
        QTest::qWait(50);
        QCOMPARE(billReads(), VoucherBox::billReadsAtOnce);
        // The second answers the open reads, which frees their places for the bills still waiting
        // until all eight have been asked for.
        desk.wait(std::chrono::milliseconds(1000));
        QTRY_COMPARE(billReads(), 8);
    }

    void theDatePickersSetTheDayOrThePeriod()
    {
        DayBookDesk desk;
        QVERIFY(desk.open());
        QTRY_COMPARE(desk.rowKeys().size(), 4);
        QDate picked = QDate(2025, 6, 14);
        DayRange range { QDate(2025, 6, 1), QDate(2025, 6, 10) };
        // Each picker is titled with what it changes.
        const PickerSeam seam({ .day = [&](const DayPickAsk &ask) {
                                   return ask.first == QDate(2025, 4, 1) && ask.last == QDate(2025, 6, 14)
                                           && ask.title == u"Change Date"_s
                                       ? std::optional(picked)
                                       : std::nullopt;
                               },
            .days = [&](const RangePickAsk &ask) {
                return ask.title == u"Change Period"_s ? std::optional(range) : std::nullopt;
            } });
        const auto chip = [&desk](const QString &name) { return desk.tab()->findChild<PickChip *>(u"dk-quick-"_s + name); };
        QTRY_VERIFY(desk.tab()->keyScope()->hasFocus());
        picked = QDate(2025, 6, 10);
        QVERIFY(desk.keys(nullptr, Qt::Key_F2));
        QTRY_COMPARE(desk.tab()->period(), DkPeriod::day);
        // A single day is a range whose two ends are the same date.
        QCOMPARE(desk.tab()->range(), (DkRange { picked, picked }));
        // A chosen day that is not today lights the custom chip, though the period itself is `day`
        // and not `custom`.
        QTRY_COMPARE(chip(u"custom"_s)->look(), PickLook::on);
        picked = QDate(2025, 6, 14);
        QTRY_VERIFY(desk.tab()->keyScope()->hasFocus());
        QVERIFY(desk.keys(nullptr, Qt::Key_F2));
        // Picking 14 June, which is today on this desk, gives `today` and not `day`, so the
        // matching chip lights up.
        QTRY_COMPARE(desk.tab()->period(), DkPeriod::today);
        QTRY_COMPARE(chip(u"today"_s)->look(), PickLook::on);
        // The picker takes the focus while it is open; the next key counts only after the table
        // has it back.
        QTRY_VERIFY(desk.tab()->keyScope()->hasFocus());
        QVERIFY(desk.keys(nullptr, Qt::Key_F2, Qt::AltModifier));
        QTRY_COMPARE(desk.tab()->period(), DkPeriod::custom);
        QCOMPARE(desk.tab()->range(), (DkRange { range.first, range.last }));
        QTRY_COMPARE(desk.lastAsked(u"to"_s), u"2025-06-10"_s);
    }

    void theTypeListChoosesTheType()
    {
        DayBookDesk desk;
        QVERIFY(desk.open());
        QTRY_COMPARE(desk.rowKeys().size(), 4);
        QTRY_VERIFY(desk.tab()->keyScope()->hasFocus());
        QVERIFY(desk.keys(nullptr, Qt::Key_F4));
        // Looked for under the whole program, not under the tab, because the list opens outside
        // it.
        QTRY_VERIFY(desk.shell.app->findChild<QWidget *>(u"dk-vt-receipt"_s));
        accessible(desk.shell.app->findChild<QWidget *>(u"dk-vt-receipt"_s))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(desk.tab()->group(), u"receipt"_s);
        QTRY_COMPARE(desk.lastAsked(u"type"_s), u"receipt"_s);
        // Choosing must hand the keys back, or the next shortcut would not reach the table.
        QTRY_VERIFY(desk.tab()->keyScope()->hasFocus());
    }

    void onPhonesTheStripShutsDaysBeforeTheBooksAndATapPicksADay()
    {
        DayBookDesk desk;
        QVERIFY(desk.open(390, [](FakeService &service) {
            QJsonObject books = accBooksJson();
            QJsonObject settings = books.value(u"settings"_s).toObject();
            // Moves the start of the books to 11 June. The settings are a copy, so they are put
            // back into the books before these are served.
            settings.insert(u"booksFrom"_s, u"2025-06-11"_s);
            books.insert(u"settings"_s, settings);
            service.on("GET", base, FakeAnswer::json(books));
        }));
        QTRY_VERIFY(desk.tab()->phoneLines());
        QTRY_COMPARE(itemOf(desk.tab()->phoneLines(), u"dk-row-v1"_s).key, u"dk-row-v1"_s);
        QStringList shut;
        // The strip is built here by the same function for 14 June, and each of its days must have
        // a button. Those before 11 June are disabled; as 8, 9 and 10 are the only ones, the strip
        // reaches back no further than 8 June.
        for (const QDate &day : phoneStrip(QDate(2025, 6, 14))) {
            auto *button = desk.tab()->findChild<QWidget *>(u"dk-day-"_s + day.toString(Qt::ISODate));
            QVERIFY(button);
            if (!button->isEnabled())
                shut << day.toString(Qt::ISODate);
        }
        QCOMPARE(shut, QStringList({ u"2025-06-08"_s, u"2025-06-09"_s, u"2025-06-10"_s }));
        QTest::mouseClick(desk.tab()->findChild<QWidget *>(u"dk-day-2025-06-12"_s), Qt::LeftButton);
        QTRY_COMPARE(desk.lastAsked(u"from"_s), u"2025-06-12"_s);
        // Tapping an earlier day sets the period to that one day, while tapping today's button
        // below goes back to `today`.
        QCOMPARE(desk.tab()->period(), DkPeriod::day);
        QTest::mouseClick(desk.tab()->findChild<QWidget *>(u"dk-day-2025-06-14"_s), Qt::LeftButton);
        QTRY_COMPARE(desk.tab()->period(), DkPeriod::today);
    }

    void onPhonesALineOpensItsBoxAndReadersHearTheGroupsAndLines()
    {
        DayBookDesk desk;
        QVERIFY(desk.open(390, [](FakeService &service) {
            service.on("GET", base + u"/daybook"_s, FakeAnswer::json(dayBookPageJson(5, 0)));
        }));
        QTRY_VERIFY(desk.tab()->phoneLines());
        PhoneDayList *list = desk.tab()->phoneLines();
        QTRY_VERIFY(!itemOf(list, u"dk-row-v2"_s).key.isEmpty());
        // The heading speaks for the whole day in whole rupees, with the weekday added; a line
        // gives the party first and its own amount last.
        QCOMPARE(itemOf(list, u"dk-head-2025-06-14"_s).name, u"14-Jun-25, Saturday, Dr ₹17,041 · Cr ₹8,600"_s);
        QCOMPARE(itemOf(list, u"dk-row-v2"_s).name, u"Ravi Das, Receipt R-12, ₹3,000 Cr"_s);
        QVERIFY(itemOf(list, u"dk-row-v1"_s).name.contains(u"Due ₹2,600"_s));
        // A screen reader walks the same groups and lines through the list's accessible children,
        // each read by its name and role, and a line opens by its press action.
        QAccessibleInterface *spoken = accessible(list);
        // One accessible child for each painted item, in the same order, so the index of an item
        // can be used to fetch its child.
        QVERIFY(spoken && spoken->childCount() == int(list->paintedItems().size()));
        const QAccessibleInterface *head = spoken->child(int(indexOf(list, u"dk-head-2025-06-14"_s)));
        QCOMPARE(head->text(QAccessible::Name), u"14-Jun-25, Saturday, Dr ₹17,041 · Cr ₹8,600"_s);
        QAccessibleInterface *line = spoken->child(int(indexOf(list, u"dk-row-v2"_s)));
        QCOMPARE(line->text(QAccessible::Name), u"Ravi Das, Receipt R-12, ₹3,000 Cr"_s);
        QCOMPARE(line->role(), QAccessible::Button);
        QVERIFY(line->actionInterface()
            && line->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        line->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The box is looked up by the voucher's id, without the "dk-row-" that its line's key
        // carries.
        QTRY_VERIFY(list->boxOf(u"v2"_s));
        const ShotSetup base390 { .width = 390, .height = 1400 };
        // Covers both themes in both languages, at one phone size.
        for (const ShotSetup &setup : { base390, ShotSetup { .width = 390, .height = 1400, .dark = true, .language = Language::Bn },
                 ShotSetup { .width = 390, .height = 1400, .dark = true }, ShotSetup { .width = 390, .height = 1400, .language = Language::Bn } }) {
            showWithContext(desk.shell.app.get(), setup);
            settle();
            // The list is fetched again after each change of theme or language, not taken from the
            // pointer above. The opened box has to survive the change, or the picture would show a
            // closed line.
            QTRY_VERIFY(desk.tab()->phoneLines() && desk.tab()->phoneLines()->boxOf(u"v2"_s));
            QVERIFY(!saveShot(picture(desk.shell.app.get()), shotName(u"day_book_phone"_s, setup)).isEmpty());
        }
        // A second press on the same line closes its box.
        desk.tab()->phoneLines()->pressItem(u"dk-row-v2"_s);
        QTRY_VERIFY(!desk.tab()->phoneLines()->boxOf(u"v2"_s));
    }

    void picturesOfTheDeskDayBook_data()
    {
        QTest::addColumn<bool>("dark");
        // The language travels as a number and is cast back where the setup is made.
        QTest::addColumn<int>("language");
        QTest::newRow("light en") << false << int(Language::En);
        QTest::newRow("dark bn") << true << int(Language::Bn);
        QTest::newRow("dark en") << true << int(Language::En);
        QTest::newRow("light bn") << false << int(Language::Bn);
    }
    void picturesOfTheDeskDayBook()
    {
        QFETCH(bool, dark);
        QFETCH(int, language);
        DayBookDesk desk;
        QVERIFY(desk.open(1280, [](FakeService &service) {
            service.on("GET", base + u"/daybook"_s, [](const FakeRequest &request) {
                // Two questions get an empty answer: a search for anything, and 13 June, the day
                // before today. They feed the two empty pictures at the end; other reads get five
                // lines.
                if (!request.queryValue(u"q"_s).isEmpty() || request.queryValue(u"from"_s) == u"2025-06-13"_s)
                    return pageOf({}, 10, request);
                return FakeAnswer::json(dayBookPageJson(5, 0));
            });
        }));
        QTRY_COMPARE(desk.rowKeys().size(), 5);
        const ShotSetup setup { .width = 1280, .height = 1000, .dark = dark, .language = Language(language) };
        // Applies the setup again before each picture, so a change of view made in between is laid
        // out at the full size before it is taken.
        const auto shoot = [&](const QString &name) {
            showWithContext(desk.shell.app.get(), setup);
            settle();
            QVERIFY(!saveShot(picture(desk.shell.app.get()), shotName(u"day_book_"_s + name, setup)).isEmpty());
        };
        shoot(u"desk"_s);
        desk.tab()->runKey(DkKey::detailed);
        settle();
        shoot(u"detailed"_s);
        // The command toggles, so running it again closes the lines before the columns are
        // switched on; otherwise the next picture would show both.
        desk.tab()->runKey(DkKey::detailed);
        desk.tab()->runKey(DkKey::columnar);
        shoot(u"columnar"_s);
        desk.tab()->runKey(DkKey::columnar);
        // The second argument applies the text at once, so the clock need not be moved through the
        // search pause.
        desk.tab()->typeSearch(u"nobody"_s, true);
        QTRY_COMPARE(itemOf(desk.table(), u"dk-empty"_s).name.isEmpty(), false);
        shoot(u"empty_filter"_s);
        // Cleared before the period changes, so that the second empty picture is owed to the day
        // and not to the search.
        desk.tab()->typeSearch({}, true);
        desk.tab()->setPeriod(DkPeriod::yday);
        QTRY_VERIFY(!itemOf(desk.table(), u"dk-empty"_s).name.isEmpty());
        shoot(u"empty_period"_s);
    }
};

// Makes the program's entry point for this class; the slots above run as separate tests, the
// pictures once for each data row.
TOLLORA_TEST_MAIN(DayBookTest)
#include "tst_day_book.moc"
