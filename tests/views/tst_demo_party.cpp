// The party panels on the demo service's sample lodge: a tour operator's look-alike joined into
// its ledger and an earlier join undone, the account line of a booking on a shared number with
// Change for the owner and not for the front desk, and the three water bills sorted out of
// "Something else" into a new head.

#include "demo_desk.h"
#include "demo_hotels.h"
#include "demo_process.h"
#include "focused_keys.h"
#include "task_outcome.h"
#include "test_main.h"

#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/desk/desk_frame.h"
#include "features/accounts/accounts_api.h"
#include "features/accounts/party/booking_account.h"
#include "features/accounts/party/party_views.h"
#include "features/accounts/something_else/something_else.h"

#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The ledger that the others are joined into; statement() always asks for this one.
const QString coastId = u"pl-op-bengal-coast"_s;

template <typename T> std::optional<T> answerOf(QCoro::Task<T> task)
{
    // None stands both for a call that failed and for one that did not end in time, so the tests
    // check the answer before they use it.
    return finishes(task) ? valueOf(task) : std::nullopt;
}

// The host is declared last and so is destroyed first, while the desk and the process its panels
// work with are still there. It is made only in opened(), and panel() and the helpers built on it
// use it without a check, so opened() must have succeeded before any of them is called.
struct PartyDemo {
    DemoProcess demo;
    DemoDesk desk { demo.baseUrl };
    std::unique_ptr<QWidget> host;

    bool opened(const QString &email = demoOwnerEmail, const QString &name = u"Ananya Sen"_s)
    {
        if (!demo.baseUrl.isValid() || !desk.signedIn(email, name) || !desk.openHotel(lodgeId))
            return false;
        // The host is shown and made the active window before any panel opens, because typing goes
        // to a field with focus and focus needs an active window.
        host = std::make_unique<QWidget>();
        showWithContext(host.get(), { .width = 1280, .height = 900 });
        QApplication::setActiveWindow(host.get());
        return true;
    }
    std::shared_ptr<AccountsApi> api() { return desk.container.read(accountsApiProvider); }
    std::optional<AccStatement> statement()
    {
        // The range runs from a year back to tomorrow, so on 10 May it ends on 11 May. Entries
        // made today fall inside it whether or not the last day counts.
        const QDate today = QDate::currentDate();
        return answerOf(api()->statement(coastId, today.addYears(-1), today.addDays(1)));
    }
    DeskFrame *panel()
    {
        // The search starts at the host's window and not at the host, so a panel placed beside the
        // host is found too. A frame that is closed but not yet deleted is skipped as not visible.
        for (QWidget *widget : host->window()->findChildren<QWidget *>(u"desk-frame"_s))
            if (auto *frame = dynamic_cast<DeskFrame *>(widget); frame && frame->isVisible())
                return frame;
        return nullptr;
    }
    QWidget *inPanel(const QString &key)
    {
        // Null covers three cases alike: no panel open, no such key in it, or a widget that is
        // there but hidden.
        DeskFrame *frame = panel();
        QWidget *found = frame ? frame->findChild<QWidget *>(key) : nullptr;
        return found && found->isVisible() ? found : nullptr;
    }
    bool press(QWidget *where, const QString &key)
    {
        // With no place given the key is looked for in the open panel. The lookup is repeated on
        // every try, as the panel may still be loading or may replace its controls. A control that
        // is disabled or has no tap yet is waited for and not clicked, for up to ten seconds.
        PaintedControl *control = nullptr;
        const bool ready = QTest::qWaitFor([&] {
            control = dynamic_cast<PaintedControl *>(where ? where->findChild<QWidget *>(key) : inPanel(key));
            return control && control->isVisible() && control->isEnabled() && control->hasTap();
        }, 10000);
        if (!ready)
            return false;
        // A real mouse click in the middle of the control, so the control must have been laid out
        // with a size.
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
        return true;
    }
    bool press(const QString &key) { return press(nullptr, key); }
    // Waits for the panel to go. The tests call this before they ask the service again, so that
    // they do not read the state from before the save.
    bool closed() { return QTest::qWaitFor([&] { return panel() == nullptr; }, 10000); }
};

const JoinedLedger *joinedOf(const AccStatement &statement, const QString &id)
{
    // The pointer leads into the statement's own list, so it holds only until that statement is
    // read again or goes away. Callers look the entry up anew after each new statement.
    for (const JoinedLedger &one : statement.joined)
        if (one.id == id)
            return &one;
    return nullptr;
}

const LookAlike *alikeOf(const AccStatement &statement, const QString &id)
{
    for (const LookAlike &one : statement.lookAlikes)
        if (one.id == id)
            return &one;
    return nullptr;
}

} // namespace

class TestDemoParty : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theTourOperatorsLookAlikeJoinsAndAnEarlierJoinIsUndone()
    {
        PartyDemo demo;
        QVERIFY(demo.opened());
        std::optional<AccStatement> statement = demo.statement();
        QVERIFY(statement);
        QVERIFY(statement->ledger);
        // What the sample data must hold for the rest to mean anything: one look-alike to join, a
        // second one, and a join already made that can be undone.
        QVERIFY(alikeOf(*statement, u"pl-op-bengal-coast-2"_s));
        QVERIFY(alikeOf(*statement, u"pl-op-bch-tours"_s));
        QVERIFY(joinedOf(*statement, u"pl-op-bengal-coast-arup"_s));
        // Kept before the join, because the statement is replaced below and the new balance is
        // compared with this one.
        const double before = statement->closing;

        // The same name, joined from its card: its ₹4,500 comes across.
        LookAlikeCard card(demo.desk.container, *statement->ledger, *statement,
            *alikeOf(*statement, u"pl-op-bengal-coast-2"_s), demo.host.get());
        card.show();
        QVERIFY(demo.press(&card, u"look-alike-join-pl-op-bengal-coast-2"_s));
        // The card's button only opens the panel; the join is made from the button inside it.
        QVERIFY(demo.press(u"join-go"_s));
        QVERIFY(demo.closed());
        statement = demo.statement();
        QVERIFY(statement);
        QVERIFY(joinedOf(*statement, u"pl-op-bengal-coast-2"_s));
        // Joining moves the ledger from one list to the other: it must appear among the joined and
        // no longer be offered as a look-alike.
        QVERIFY(!alikeOf(*statement, u"pl-op-bengal-coast-2"_s));
        QCOMPARE(statement->closing, before + 4500);

        // The join made days ago, undone.
        confirmUnjoin(demo.desk.container, demo.host.get(), *statement->ledger,
            *joinedOf(*statement, u"pl-op-bengal-coast-arup"_s));
        QVERIFY(demo.press(u"unjoin-go"_s));
        QVERIFY(demo.closed());
        statement = demo.statement();
        QVERIFY(statement);
        QVERIFY(!joinedOf(*statement, u"pl-op-bengal-coast-arup"_s));
        // Undoing one join must leave the other in place.
        QVERIFY(joinedOf(*statement, u"pl-op-bengal-coast-2"_s));
    }

    void aBookingOnASharedNumberShowsWhoseAccountItIsIn_data()
    {
        // The booking is the same in both rows; only the person signed in differs, and with it
        // whether Change is there.
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("change");
        QTest::newRow("owner") << demoOwnerEmail << u"Ananya Sen"_s << true;
        QTest::newRow("front desk") << u"rupa.das@sagarika.in"_s << u"Rupa Das"_s << false;
    }
    void aBookingOnASharedNumberShowsWhoseAccountItIsIn()
    {
        QFETCH(QString, email);
        QFETCH(QString, name);
        QFETCH(bool, change);
        PartyDemo demo;
        QVERIFY(demo.opened(email, name));
        BookingAccountLine line(demo.desk.container, u"b-sg-2101"_s, 2101, u"Ritika Das"_s, demo.host.get());
        line.show();
        QTRY_VERIFY_WITH_TIMEOUT(line.findChild<QWidget *>(u"bk-account-name"_s), 10000);
        // The booking is Ritika Das's, yet its account line names Subhajit Das, whose account the
        // shared number leads to.
        QCOMPARE(dynamic_cast<TextBlock *>(line.findChild<QWidget *>(u"bk-account-name"_s))->text(), u"Subhajit Das"_s);
        // Compares presence with the expected flag, so for the front desk the button must not
        // exist at all, not just be disabled.
        QCOMPARE(line.findChild<QWidget *>(u"bk-account-change"_s) != nullptr, change);
        if (!change)
            return;
        // Her own ledger, saved from the panel.
        line.setGeometry(0, 0, 720, line.sizeHint().height());
        // The line was given a size just before this, since press clicks the middle of the button
        // and needs it in its final place.
        QVERIFY(demo.press(&line, u"bk-account-change"_s));
        QVERIFY(demo.press(u"wa-own"_s));
        QVERIFY(demo.press(u"wa-save"_s));
        QVERIFY(demo.closed());
        const std::optional<BookingAccount> now = answerOf(demo.api()->bookingAccount(u"b-sg-2101"_s));
        QVERIFY(now);
        QCOMPARE(now->kind, u"own"_s);
        QCOMPARE(now->name, u"Ritika Das"_s);
        // The line refreshes after the save by itself, so its text is waited for, while the
        // service's answer above can be checked at once.
        QTRY_COMPARE_WITH_TIMEOUT(
            dynamic_cast<TextBlock *>(line.findChild<QWidget *>(u"bk-account-name"_s))->text(), u"Ritika Das"_s, 10000);
    }

    void theWaterBillsLeaveSomethingElseForANewHead()
    {
        PartyDemo demo;
        QVERIFY(demo.opened());
        const std::optional<AccOverview> overview = answerOf(demo.api()->overview());
        QVERIFY(overview);
        // Three bills are about to leave, so at least three must be counted at the start.
        QVERIFY(overview->somethingElse.count >= 3);
        // The month comes from the overview and is used again for the expenses below, so both look
        // at the same month even when the test runs as a month ends.
        openSortSomethingElse(demo.desk.container, demo.host.get(), overview->month);
        QVERIFY(QTest::qWaitFor([&] { return demo.inPanel(u"se-row-v-e-w1"_s); }, 10000));
        // The row is looked up on each call, and one that is missing counts as not ticked.
        const auto ticked = [&](const QString &id) {
            auto *row = dynamic_cast<PaintedControl *>(demo.inPanel(u"se-row-"_s + id));
            return row && row->isSelected();
        };
        // The test has ticked nothing itself: the panel must open with these three already chosen.
        QVERIFY(ticked(u"v-e-w1"_s) && ticked(u"v-e-w2"_s) && ticked(u"v-e-w3"_s));
        auto *name = qobject_cast<QLineEdit *>(demo.inPanel(u"se-name"_s));
        QVERIFY(name);
        QVERIFY(typeInto(name, u"Drinking water"_s));
        QVERIFY(demo.press(u"se-go"_s));
        QVERIFY(demo.closed());
        const std::optional<AccExpenses> month = answerOf(demo.api()->expenses(overview->month));
        QVERIFY(month);
        QString head;
        // The new head's id is not known beforehand, so it is taken from the first bill and the
        // other two are held against it. If that bill is not in the month, head stays empty and
        // the check below fails.
        for (const Voucher &one : month->items)
            if (one.id == u"v-e-w1"_s)
                head = one.lines.first().ledgerId;
        QVERIFY(!head.isEmpty() && head != u"l-other_expenses"_s);
        for (const Voucher &one : month->items)
            if (one.id == u"v-e-w2"_s || one.id == u"v-e-w3"_s)
                QCOMPARE(one.lines.first().ledgerId, head);
        const std::optional<AccOverview> after = answerOf(demo.api()->overview());
        QVERIFY(after);
        // Just the three bills have left: a count of 5 would become 2.
        QCOMPARE(after->somethingElse.count, overview->somethingElse.count - 3);
    }
};

TOLLORA_TEST_MAIN(TestDemoParty)
#include "tst_demo_party.moc"
