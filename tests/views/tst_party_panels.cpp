// The party panels on the fake service: joining a ledger from the statement's search and from a
// look-alike card, undoing a join, keeping look-alikes apart, whose ledger a booking is in and
// the sorting of "Something else": what each sends, once per press, what it shows when the
// service refuses, and how a keyboard and a screen reader meet them.

#include "access_audit.h"
#include "books_desk.h"
#include "focused_keys.h"
#include "test_main.h"
#include "toast_texts.h"

#include "core/overlay/overlay.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/desk/desk_frame.h"
#include "core/widgets/form/dropdown.h"
#include "features/accounts/party/booking_account.h"
#include "features/accounts/party/party_views.h"
#include "features/accounts/something_else/something_else.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The fake's routes are patterns: a part that starts with a colon, such as :h here or :into and
// :from below, stands for the real id in a request. The checks on sent requests name the tail with
// real ids instead, as in /ledgers/g1/join.
const QString partyBase = u"/api/v1/hotels/:h/accounts"_s;

// Builds one item of the month's expense list from the voucher fixture by overwriting the fields
// the panel's rows depend on. The amount is in rupees and may have a fraction, as the 180.5 for
// the padlocks does.
QJsonObject waterExpense(const QString &id, const QString &head, double amount, const QString &payee,
    const QString &note)
{
    QJsonObject one = expenseVoucherJson(id);
    // These three keys come with the voucher fixture and are taken out before the object serves as
    // a list item. Removing a key that is not there does nothing, so the loop does not depend on
    // the fixture having all three.
    for (const char *key : { "versions", "editCount", "photoId" })
        one.remove(QString::fromLatin1(key));
    one.insert(u"day"_s, u"2025-06-10"_s);
    one.insert(u"amount"_s, amount);
    one.insert(u"payee"_s, payee);
    one.insert(u"narration"_s, note);
    one.insert(u"madeBy"_s, u"Papiya Sen"_s);
    // The lines must balance, so the same amount is debited to the head and credited to cash. For
    // w1 that is 360 on "other" against 360 on cash. The head's id in the debit line is what makes
    // an expense belong under "Something else" or under tea.
    one.insert(u"lines"_s,
        QJsonArray { QJsonObject { { u"ledgerId"_s, head }, { u"debit"_s, amount }, { u"credit"_s, 0 } },
            QJsonObject { { u"ledgerId"_s, u"cash"_s }, { u"debit"_s, 0 }, { u"credit"_s, amount } } });
    return one;
}

// The desk's heads with "Something else" among them, and a month of five expenses: three to
// the water supplier (one with a blank after its name), one to the market, one under tea.
void serveSomethingElse(FakeService &service)
{
    QJsonObject desk = accDeskJson();
    QJsonArray heads = desk[u"heads"_s].toArray();
    QJsonObject other = accLedgerJson(u"other"_s, u"Something else"_s, u"indirect_expenses"_s);
    // The ledger carries this system key beside its id and its name, so the head can be known by
    // something other than its wording, which differs between the two languages.
    other.insert(u"system"_s, u"other_expenses"_s);
    other.insert(u"nameBn"_s, u"অন্য কিছু"_s);
    // The new head goes in second place, not at the end, so the desk's first head stays the first.
    // The insert needs at least one head in the fixture.
    heads.insert(1, other);
    // toArray() gave a copy, so the changed list has to be put back; without this line the desk
    // would be served with its old heads.
    desk.insert(u"heads"_s, heads);
    service.on("GET", partyBase + u"/desk"_s, FakeAnswer::json(desk));
    QJsonObject month = accExpensesJson();
    // The sorting tests count on these figures. The supplier's three come to 360 + 360 + 240 =
    // 960, the padlocks stay apart with 180.5, and the tea is already under its own head. The
    // blank after the name in w2 must not split the supplier into two groups.
    month.insert(u"items"_s,
        QJsonArray { waterExpense(u"w1"_s, u"other"_s, 360, u"Digha Water Supply"_s, u"Drinking water, 12 jars"_s),
            waterExpense(u"m1"_s, u"other"_s, 180.5, u"Local market"_s, u"Padlocks"_s),
            waterExpense(u"w2"_s, u"other"_s, 360, u"Digha Water Supply "_s, u"Drinking water, 12 jars"_s),
            waterExpense(u"t1"_s, u"tea"_s, 90, u"Gopal tea stall"_s, u"Tea"_s),
            waterExpense(u"w3"_s, u"other"_s, 240, u"Digha Water Supply"_s, u"Drinking water, 8 jars"_s) });
    service.on("GET", partyBase + u"/expenses"_s, FakeAnswer::json(month));
}

// The panels open over a plain window of their own.
struct PartyDesk {
    BooksDesk books;
    // Declared after books, so it is destroyed first: the window and the panels in it go while the
    // container and the service they were opened with still exist.
    std::unique_ptr<QWidget> host;

    // Gets everything ready for a test: the books with the given rights, the heads and expenses
    // for the sorting panel, then an empty window to open panels over. It returns false if the
    // books do not open, and then there is no host, so a test has to check the result before it
    // goes on.
    bool open(const QStringList &rights = accountsRights(), const ShotSetup &setup = { .width = 1280, .height = 900 })
    {
        if (!books.open(rights, AccTab::home))
            return false;
        serveSomethingElse(books.desk.service);
        host = std::make_unique<QWidget>();
        showWithContext(host.get(), setup);
        // Keys are sent to the widget that has the focus, and Qt gives an application focus widget
        // just while one of its windows is active.
        QApplication::setActiveWindow(host->window());
        return true;
    }
    ProviderContainer &container() { return books.desk.container; }
    FakeService &service() { return books.desk.service; }
    QWidget *page() { return host.get(); }
    // Finds the first visible panel frame, or null when none is open. It searches from the
    // top-level window, since a panel need not be a child of the host. Frames that are hidden but
    // not yet deleted are passed over. The dynamic_cast narrows the type without asking for
    // Q_OBJECT on it.
    DeskFrame *panel()
    {
        for (QWidget *widget : page()->window()->findChildren<QWidget *>(u"desk-frame"_s))
            if (auto *frame = dynamic_cast<DeskFrame *>(widget); frame && frame->isVisible())
                return frame;
        return nullptr;
    }
    // Looks a widget up by object name in the open panel. It gives null when there is no panel, no
    // such child, a child of another type or a hidden one. A check that something is not there
    // therefore also passes when the whole panel has gone, so such checks follow one that proves
    // the panel is open.
    template <typename T = QWidget> T *inPanel(const QString &key)
    {
        DeskFrame *frame = panel();
        T *found = frame ? dynamic_cast<T *>(frame->findChild<QWidget *>(key)) : nullptr;
        return found && found->isVisible() ? found : nullptr;
    }
    // Waits with the event loop running, up to Qt's default of five seconds, because answers from
    // the service arrive through that loop. It returns false when the time runs out.
    bool shows(const QString &key) { return QTest::qWaitFor([&] { return inPanel(key) != nullptr; }); }
    // Once it shows and takes presses, as a person waits for a button to come on.
    bool press(const QString &key)
    {
        // A control may be on screen before its data has come, so the wait asks for it to be
        // enabled and to have a tap handler too. It is looked up afresh for each try and once more
        // for the press, since a rebuild of the panel may have replaced it. If the wait fails,
        // nothing is pressed.
        return QTest::qWaitFor([&] {
            auto *control = qobject_cast<PaintedControl *>(inPanel(key));
            return control && control->isEnabled() && control->hasTap();
        }) && BooksDesk::press(inPanel(key));
    }
    QList<FakeRequest> sent(const QByteArray &method, const QString &path) { return books.sent(method, path); }
    // Waits until no visible frame is left. Tests call it before they count requests, so that a
    // second request sent while the panel was closing would be counted as well.
    bool closed() { return QTest::qWaitFor([&] { return panel() == nullptr; }); }
    QStringList toasts() { return toastTexts(*page()->window()); }
    // Takes the seventh ledger of the fixture by its place. The tests expect its requests under
    // /ledgers/g1 and its name to be Ravi Das, so a change in the fixture's order breaks them.
    AccLedger ledger() { return AccLedger::fromJson(accLedgersJson()[6].toObject()); }
    AccStatement statement() { return AccStatement::fromJson(accStatementJson()); }
    // Lets the window come to rest before it is drawn, or a picture could catch an animation half
    // way. A failed QVERIFY in here marks the test as failed but leaves this helper alone, so the
    // calling test runs on.
    void shoot(const QString &name, const ShotSetup &setup)
    {
        settle();
        QVERIFY(!saveShot(picture(page()->window()), shotName(name, setup)).isEmpty());
    }
};

// The answer to "what would this join do". The amount to move is in rupees: 1200 gives an entry, 0
// gives none, and -800 moves the other way. A null error means the join is allowed, while a text
// means it is refused before anything is sent.
QJsonObject previewJson(double moves, const QJsonValue &error = QJsonValue::Null)
{
    return { { u"moves"_s, moves }, { u"intoNow"_s, 2600 }, { u"nextJournal"_s, u"14"_s }, { u"error"_s, error } };
}

} // namespace

// Each slot is a test of its own with a fresh PartyDesk, so no requests, toasts or answers carry
// over. The usual path is to open the desk, set the answers that matter, open a panel by its
// function, wait for a key to show, press, and then compare the sent requests and the toasts.
// Answers are set before the panel opens, because a panel may ask as soon as it is there.
class PartyPanelsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aJoinFromTheStatementSearchesPicksAndJoinsOnce()
    {
        PartyDesk desk;
        QVERIFY(desk.open());
        desk.service().on("GET", partyBase + u"/ledgers/:into/join/:from"_s, FakeAnswer::json(previewJson(1200)));
        desk.service().on("POST", partyBase + u"/ledgers/:into/join"_s, FakeAnswer::json(QJsonObject { { u"moved"_s, 1200 } }));
        // No candidate is passed, so the panel starts at the pick, with the look-alike g9 on offer
        // before anything is typed.
        openJoinLedger(desk.container(), desk.page(), desk.ledger(), desk.statement());
        QVERIFY(desk.shows(u"join-pick-g9"_s));
        // Any text hides the look-alikes; one letter asks nothing yet.
        QVERIFY(typeInto(desk.inPanel<QLineEdit>(u"join-search"_s), u"S"_s));
        QVERIFY(desk.shows(u"join-type-more"_s));
        QVERIFY(!desk.inPanel(u"join-pick-g9"_s));
        // The rest goes to whatever has the focus, not to the field by name. It makes "Sun" only
        // if the search field kept both its focus and its first letter while the list under it
        // changed.
        QVERIFY(typeOnFocus(u"un"_s));
        QVERIFY(desk.press(u"join-pick-g2"_s));
        QVERIFY(desk.press(u"join-next"_s));
        QVERIFY(desk.shows(u"join-will"_s));
        // Sunrise Tours is not Ravi Das: the warning stands, and Back leads to the pick.
        QVERIFY(desk.inPanel(u"join-name-warn"_s));
        const auto *will = desk.inPanel<EntryWill>(u"join-will"_s);
        // The entry is counted in paise: ₹1,200 is 120000 on each side. Both sums are compared,
        // because an entry with unequal sides must not be offered.
        QCOMPARE(will->parts().lines.first().ledger, u"Ravi Das · 98300 12345"_s);
        QCOMPARE(will->debitPaise(), qint64(120000));
        QCOMPARE(will->creditPaise(), qint64(120000));
        // The number 14 comes from nextJournal in the preview, so the sentence can name the
        // journal before it has been made.
        QVERIFY(desk.inPanel<HistoryPreview>(u"join-history"_s)->sentence().endsWith(u"; ₹1,200 moved by Journal 14"_s));
        QVERIFY(desk.panel()->findChild<QWidget *>(u"join-go"_s));
        // Enter is pressed again on each round until the request is seen, because the focus may
        // not have reached the button at the first try. This may press several times, which is
        // part of the test: the count below must still be one.
        QVERIFY(QTest::qWaitFor([&] { return pressOnFocus(Qt::Key_Return) && !desk.sent("POST", u"/ledgers/g1/join"_s).isEmpty(); }));
        // One more Enter after the request has gone. Its result is ignored, because the panel may
        // have closed by now and left nothing with the focus.
        QVERIFY(pressOnFocus(Qt::Key_Return) || true);
        QVERIFY(desk.closed());
        const QList<FakeRequest> joins = desk.sent("POST", u"/ledgers/g1/join"_s);
        QCOMPARE(joins.size(), 1);
        // The ledger that stays is in the path and the one that is joined to it is in the body.
        // Swapping them would join the two the wrong way round.
        QCOMPARE(joins.first().json(), (QJsonObject { { u"ledgerId"_s, u"g2"_s } }));
        QTRY_VERIFY(desk.toasts().contains(u"Joined · ₹1,200 moved by Journal 14"_s));
    }

    void aLookAlikeJoinsWithoutBackAndAFailureStaysInThePanel()
    {
        PartyDesk desk;
        QVERIFY(desk.open());
        desk.service().on("GET", partyBase + u"/ledgers/:into/join/:from"_s, FakeAnswer::json(previewJson(0)));
        // A refusal with status 409. Its detail, not the title "Conflict", is the text the panel
        // has to show.
        desk.service().on("POST", partyBase + u"/ledgers/:into/join"_s,
            FakeAnswer::problem(409, u"Conflict"_s, u"This ledger is joined already."_s, u"cannot_join"_s));
        const LookAlike alike = desk.statement().lookAlikes.first();
        // The card lives on the stack and is declared after the desk, so it is destroyed before
        // the container and the page it was given.
        LookAlikeCard card(desk.container(), desk.ledger(), desk.statement(), alike, desk.page());
        card.show();
        QVERIFY(BooksDesk::press(card.findChild<QWidget *>(u"look-alike-join-g9"_s)));
        QVERIFY(desk.shows(u"join-go"_s));
        // The card hands over its look-alike, so the panel opens at the confirming step. With no
        // pick behind it there is neither a search field nor a Back.
        QVERIFY(!desk.inPanel(u"join-search"_s));
        // The same name gives no warning, nothing owed gives no entry.
        QVERIFY(!desk.inPanel(u"join-name-warn"_s));
        QVERIFY(!desk.inPanel(u"join-will"_s));
        // Compares the spoken name of each visible control, so a Back that shows an icon without
        // words would be found too. Hidden controls are let through.
        for (QWidget *control : desk.panel()->findChildren<QWidget *>())
            QVERIFY(!control->isVisible() || BooksDesk::spoken(control) != u"Back"_s);
        QCOMPARE(qobject_cast<BusyButton *>(desk.inPanel(u"join-go"_s))->label(), u"Join"_s);
        QVERIFY(desk.press(u"join-go"_s));
        QVERIFY(desk.shows(u"join-error"_s));
        // After the refusal the panel stays open with the service's own words in it, and one press
        // has made one request: nothing is tried again on its own.
        QCOMPARE(desk.inPanel<ErrorLine>(u"join-error"_s)->text(), u"This ledger is joined already."_s);
        QCOMPARE(desk.sent("POST", u"/ledgers/g1/join"_s).size(), 1);
        QVERIFY(desk.panel());
    }

    void aPreviewThatCannotJoinKeepsTheButtonOff()
    {
        PartyDesk desk;
        QVERIFY(desk.open());
        // The preview itself answers normally but carries an error text, unlike a refused request.
        // The panel must treat that as "cannot join" although there is an amount of 500 to move.
        desk.service().on("GET", partyBase + u"/ledgers/:into/join/:from"_s,
            FakeAnswer::json(previewJson(500, u"Only the ledgers of guests and tour operators are joined."_s)));
        openJoinLedger(desk.container(), desk.page(), desk.ledger(), desk.statement(),
            PartyCandidate::of(desk.statement().lookAlikes.first()));
        QVERIFY(desk.shows(u"join-error"_s));
        // The button is off by having no press handler. Enter is tried as well, since a key could
        // reach the join by another way than the button; whether the key found a target does not
        // matter, so its result is ignored.
        QVERIFY(!qobject_cast<BusyButton *>(desk.inPanel(u"join-go"_s))->hasOnPressed());
        QVERIFY(pressOnFocus(Qt::Key_Return) || true);
        QVERIFY(desk.sent("POST", u"/ledgers/g1/join"_s).isEmpty());
    }

    void undoingAJoinSendsOnceAndSaysSo()
    {
        PartyDesk desk;
        QVERIFY(desk.open());
        // The joined ledger comes from the statement, while the ledger it was joined to is passed
        // beside it. The request further down goes to the joined one, g3, and not to g1.
        const JoinedLedger joined = desk.statement().joined.first();
        confirmUnjoin(desk.container(), desk.page(), desk.ledger(), joined);
        QVERIFY(desk.shows(u"unjoin-text"_s));
        QVERIFY(desk.inPanel<TextBlock>(u"unjoin-text"_s)->text().startsWith(u"Ravi D. (98300 12345) stands alone again"_s));
        QVERIFY(desk.press(u"unjoin-go"_s));
        // Waits for the panel to go before counting, so the single request stands for the whole
        // life of the panel.
        QVERIFY(desk.closed());
        QCOMPARE(desk.sent("POST", u"/ledgers/g3/unjoin"_s).size(), 1);
        QTRY_VERIFY(desk.toasts().contains(u"The join of 98300 12345 is undone"_s));
    }

    void notTheSameKeepsThemApart()
    {
        PartyDesk desk;
        QVERIFY(desk.open());
        LookAlikeCard card(desk.container(), desk.ledger(), desk.statement(), desk.statement().lookAlikes.first(),
            desk.page());
        card.show();
        QVERIFY(BooksDesk::press(card.findChild<QWidget *>(u"look-alike-apart-g9"_s)));
        // The card's press opens no panel whose closing could be waited for, so the request itself
        // is waited for.
        QTRY_COMPARE(desk.sent("POST", u"/ledgers/g1/apart"_s).size(), 1);
        // The pair is split as in a join: the ledger the card belongs to is in the path and the
        // look-alike is in the body.
        QCOMPARE(desk.sent("POST", u"/ledgers/g1/apart"_s).first().json(), (QJsonObject { { u"ledgerId"_s, u"g9"_s } }));
        QTRY_VERIFY(desk.toasts().contains(u"Kept apart. It won’t ask about these two again."_s));
    }

    void theBookingsLineOffersChangeOnlyToEntryMakers_data()
    {
        QTest::addColumn<bool>("entry");
        QTest::newRow("accountant") << true;
        QTest::newRow("front desk") << false;
    }
    void theBookingsLineOffersChangeOnlyToEntryMakers()
    {
        QFETCH(bool, entry);
        PartyDesk desk;
        // The second row can see the accounts and collect money but has no right to make entries.
        // The name and the number must look the same for both rows; the change button alone
        // differs.
        QVERIFY(desk.open(entry ? accountsRights() : QStringList { u"accounts.view"_s, u"money.collect"_s }));
        BookingAccountLine line(desk.container(), u"b1"_s, 41, u"Rina Das"_s, desk.page());
        QTRY_VERIFY(line.isVisibleTo(desk.page()) || line.findChild<QWidget *>(u"bk-account-name"_s));
        // The guest is Rina Das but the ledger is Ravi Das's, because the booking is in the ledger
        // of the phone number they share. The line must show the ledger's name and not the
        // guest's.
        QCOMPARE(dynamic_cast<TextBlock *>(line.findChild<QWidget *>(u"bk-account-name"_s))->text(), u"Ravi Das"_s);
        QCOMPARE(dynamic_cast<TextBlock *>(line.findChild<QWidget *>(u"bk-account-kind"_s))->text(), u"98300 12345 · this number’s ledger"_s);
        // Compares whether the button exists at all, in both directions: a button that is there
        // but turned off would fail the front desk row.
        QCOMPARE(line.findChild<QWidget *>(u"bk-account-change"_s) != nullptr, entry);
    }

    void whoseAccountSendsOwnWithoutALedgerAndAnotherWithItsLedger()
    {
        PartyDesk desk;
        QVERIFY(desk.open());
        const BookingAccount account = BookingAccount::fromJson(bookingAccountJson());
        openWhoseAccount(desk.container(), desk.page(), account, u"b1"_s, 41, u"Rina Das"_s);
        // In the number's ledger with no own one yet: "own" is chosen and may be saved.
        QVERIFY(desk.shows(u"wa-own"_s));
        QVERIFY(qobject_cast<PaintedControl *>(desk.inPanel(u"wa-own"_s))->isSelected());
        // The title and the explanation are read as one name, so a screen reader tells what the
        // choice means and not just its first line.
        QCOMPARE(BooksDesk::spoken(desk.inPanel(u"wa-own"_s)),
            u"A new ledger for Rina Das, Same number 98300 12345; only their bookings"_s);
        QVERIFY(desk.inPanel(u"wa-will"_s));
        // The label carries the amount the save will move, which is all of the ₹2,600 in the
        // booking account fixture's case.
        QCOMPARE(qobject_cast<BusyButton *>(desk.inPanel(u"wa-save"_s))->label(), u"Save · move ₹2,600"_s);
        // The number it is in already cannot be saved.
        QVERIFY(desk.press(u"wa-number"_s));
        QVERIFY(desk.shows(u"wa-same"_s));
        // Choosing the ledger the booking is in already would change nothing, so the save loses
        // its handler and a note takes the place of the entry.
        QVERIFY(!qobject_cast<BusyButton *>(desk.inPanel(u"wa-save"_s))->hasOnPressed());
        // Another party, found by name.
        QVERIFY(desk.press(u"wa-other"_s));
        QVERIFY(desk.shows(u"wa-search"_s));
        QVERIFY(typeInto(desk.inPanel<QLineEdit>(u"wa-search"_s), u"Mitra"_s));
        QVERIFY(desk.press(u"wa-pick-g7"_s));
        QVERIFY(desk.shows(u"wa-will"_s));
        const auto *will = desk.inPanel<EntryWill>(u"wa-will"_s);
        // The first and last lines name the two ledgers of the move, the picked one and the one
        // the booking leaves. No third ledger may stand in for either.
        QCOMPARE(will->parts().lines.first().ledger, u"Mitra Settled"_s);
        QCOMPARE(will->parts().lines.last().ledger, u"Ravi Das"_s);
        QVERIFY(desk.press(u"wa-save"_s));
        QVERIFY(desk.closed());
        QList<FakeRequest> puts = desk.sent("PUT", u"/bookings/b1/account"_s);
        QCOMPARE(puts.size(), 1);
        QCOMPARE(puts.first().json(), (QJsonObject { { u"to"_s, u"ledger"_s }, { u"ledgerId"_s, u"g7"_s } }));
        // The toast says Ravi Das although Mitra Settled was picked, so its name does not come
        // from the pick. Keep that in mind when changing the fixtures.
        QTRY_VERIFY(desk.toasts().contains(u"Booking 41 is in Ravi Das’s ledger now"_s));
        // Own, by Enter twice: one request, no ledger.
        openWhoseAccount(desk.container(), desk.page(), account, u"b1"_s, 41, u"Rina Das"_s);
        QVERIFY(desk.shows(u"wa-own"_s));
        // keyClick needs a real widget, so the test waits until the focus is inside the new panel.
        // Without the wait the key could go to a null widget or to the page beneath.
        QVERIFY(QTest::qWaitFor([&] { return desk.panel()->hasFocus() || desk.panel()->isAncestorOf(QApplication::focusWidget()); }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The first Enter may have closed the panel and left nothing with the focus, so the second
        // is sent only if there is a widget to take it.
        if (QApplication::focusWidget())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(desk.closed());
        puts = desk.sent("PUT", u"/bookings/b1/account"_s);
        // The list still holds the request from the first half: 1 + 1 = 2. A double send by the
        // two Enters would make it 3.
        QCOMPARE(puts.size(), 2);
        // The ledger id is sent as null, not left out; QJsonObject tells the two apart, so a body
        // without the key would fail.
        QCOMPARE(puts.last().json(), (QJsonObject { { u"to"_s, u"own"_s }, { u"ledgerId"_s, QJsonValue::Null } }));
    }

    void aFailedSaveShowsInThePanelAndKeepsTheChoice()
    {
        PartyDesk desk;
        QVERIFY(desk.open());
        desk.service().on("PUT", partyBase + u"/bookings/:id/account"_s,
            FakeAnswer::problem(409, u"Conflict"_s, u"The books of that month are closed."_s, u"closed"_s));
        openWhoseAccount(desk.container(), desk.page(), BookingAccount::fromJson(bookingAccountJson()), u"b1"_s, 41,
            u"Rina Das"_s);
        // No choice is made first: "own" is chosen when the panel opens, and that same choice must
        // still stand after the refusal.
        QVERIFY(desk.press(u"wa-save"_s));
        QVERIFY(desk.shows(u"wa-error"_s));
        QCOMPARE(desk.inPanel<ErrorLine>(u"wa-error"_s)->text(), u"The books of that month are closed."_s);
        QVERIFY(qobject_cast<PaintedControl *>(desk.inPanel(u"wa-own"_s))->isSelected());
    }

    void theWaterBillsSortIntoAHeadThereOrANewOne()
    {
        PartyDesk desk;
        QVERIFY(desk.open());
        // The day picks the month to sort, and the fixture's expenses are all of 10 June 2025.
        openSortSomethingElse(desk.container(), desk.page(), QDate(2025, 6, 14));
        QVERIFY(desk.shows(u"se-row-w1"_s));
        QVERIFY(!desk.inPanel(u"se-row-t1"_s));
        // The water supplier's three are ticked first; ticking by hand turns the chip off.
        const auto ticked = [&](const QString &id) {
            return qobject_cast<PaintedControl *>(desk.inPanel(u"se-row-"_s + id))->isSelected();
        };
        QVERIFY(ticked(u"w1"_s) && ticked(u"w2"_s) && ticked(u"w3"_s) && !ticked(u"m1"_s));
        // 360 + 360 + 240 = 960 for the three ticked rows. The 180.5 for the padlocks is listed
        // but not ticked, so it must not be in the sum.
        QCOMPARE(qobject_cast<BusyButton *>(desk.inPanel(u"se-go"_s))->label(),
            u"Make the head and move 3 · ₹960"_s);
        QVERIFY(BooksDesk::spoken(desk.inPanel(u"se-row-w1"_s)).contains(u"Digha Water Supply, ₹360"_s));
        QVERIFY(desk.press(u"se-row-m1"_s));
        QVERIFY(QTest::qWaitFor([&] {
            auto *chip = dynamic_cast<PickChip *>(desk.inPanel(u"se-chip-Digha Water Supply"_s));
            return chip && chip->look() == PickLook::normal;
        }));
        // Pressing the same row again takes the market's expense out, which leaves the supplier's
        // three for the requests below.
        QVERIFY(desk.press(u"se-row-m1"_s));
        // A new head needs its name.
        QVERIFY(desk.press(u"se-go"_s));
        // The button does take the press while the name is empty, but the panel keeps the request
        // back.
        QVERIFY(desk.sent("POST", u"/something-else"_s).isEmpty());
        QVERIFY(typeInto(desk.inPanel<QLineEdit>(u"se-name"_s), u"Drinking water"_s));
        // Enter does nothing here.
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QVERIFY(desk.sent("POST", u"/something-else"_s).isEmpty());
        QVERIFY(desk.press(u"se-go"_s));
        QVERIFY(desk.closed());
        // A new head has no id yet, so headLedgerId is null and the name, the group and the tile
        // describe it. The ids are compared in order, and m1, which was ticked and unticked, must
        // not be among them.
        QCOMPARE(desk.sent("POST", u"/something-else"_s).first().json(),
            (QJsonObject { { u"ids"_s, QJsonArray { u"w1"_s, u"w2"_s, u"w3"_s } }, { u"headLedgerId"_s, QJsonValue::Null },
                { u"name"_s, u"Drinking water"_s }, { u"group"_s, u"direct_expenses"_s }, { u"tile"_s, true } }));
        // The toast says 2 and ₹450 while 3 and ₹960 were asked for, so its figures do not come
        // from the ticks.
        QTRY_VERIFY(desk.toasts().contains(u"2 expenses, ₹450, moved to Drinking water"_s));
        // Into a head the desk has: its id, no name, no group, no tile.
        openSortSomethingElse(desk.container(), desk.page(), QDate(2025, 6, 14));
        QVERIFY(desk.press(u"se-to-old"_s));
        QVERIFY(desk.shows(u"se-head"_s));
        // A head is chosen from the start, so the move can be pressed without opening the list.
        QCOMPARE(desk.inPanel<Dropdown>(u"se-head"_s)->currentText(), u"Tea and snacks"_s);
        QCOMPARE(qobject_cast<BusyButton *>(desk.inPanel(u"se-go"_s))->label(), u"Move 3 · ₹960"_s);
        QVERIFY(desk.press(u"se-go"_s));
        QVERIFY(desk.closed());
        // The first request is still in the list, so the newest is read with last(). Here the id
        // says everything and the fields for a new head go as null, with the tile off.
        QCOMPARE(desk.sent("POST", u"/something-else"_s).last().json(),
            (QJsonObject { { u"ids"_s, QJsonArray { u"w1"_s, u"w2"_s, u"w3"_s } }, { u"headLedgerId"_s, u"tea"_s },
                { u"name"_s, QJsonValue::Null }, { u"group"_s, QJsonValue::Null }, { u"tile"_s, false } }));
    }

    void aFailedSortKeepsTheTicksAndTheName()
    {
        PartyDesk desk;
        QVERIFY(desk.open());
        desk.service().on("POST", partyBase + u"/something-else"_s,
            FakeAnswer::problem(409, u"Conflict"_s, u"That month is closed."_s, u"closed"_s));
        openSortSomethingElse(desk.container(), desk.page(), QDate(2025, 6, 14));
        QVERIFY(desk.shows(u"se-name"_s));
        QVERIFY(typeInto(desk.inPanel<QLineEdit>(u"se-name"_s), u"Water"_s));
        QVERIFY(desk.press(u"se-go"_s));
        QVERIFY(desk.shows(u"se-error"_s));
        QCOMPARE(desk.inPanel<ErrorLine>(u"se-error"_s)->text(), u"That month is closed."_s);
        // What the user has typed and ticked must outlive the refusal, so that the same sort can
        // be tried again without starting over.
        QCOMPARE(desk.inPanel<QLineEdit>(u"se-name"_s)->text(), u"Water"_s);
        QVERIFY(qobject_cast<PaintedControl *>(desk.inPanel(u"se-row-w1"_s))->isSelected());
        QCOMPARE(desk.sent("POST", u"/something-else"_s).size(), 1);
    }

    void thePanelsAreWalkedByTabAndNamedForScreenReaders()
    {
        PartyDesk desk;
        QVERIFY(desk.open());
        // Checks one open panel and closes it again. The closing matters: the next panel is found
        // as the first visible frame, so an old one left open would be checked twice. A failed
        // check leaves the lambda but not the test, so the other panels are still walked.
        const auto audit = [&](const QString &shown) {
            QVERIFY(desk.shows(shown));
            settle();
            QCOMPARE(accessFaults(desk.panel()), QStringList());
            QCOMPARE(tabWalkFaults(desk.panel()), QStringList());
            Overlay::close(desk.panel());
            QVERIFY(desk.closed());
        };
        openJoinLedger(desk.container(), desk.page(), desk.ledger(), desk.statement());
        audit(u"join-pick-g9"_s);
        // The joining panel is checked twice, since a given candidate leads to the confirming
        // step, which has other controls than the pick.
        openJoinLedger(desk.container(), desk.page(), desk.ledger(), desk.statement(),
            PartyCandidate::of(desk.statement().lookAlikes.first()));
        audit(u"join-points"_s);
        confirmUnjoin(desk.container(), desk.page(), desk.ledger(), desk.statement().joined.first());
        audit(u"unjoin-text"_s);
        openWhoseAccount(desk.container(), desk.page(), BookingAccount::fromJson(bookingAccountJson()), u"b1"_s, 41,
            u"Rina Das"_s);
        audit(u"wa-own"_s);
        openSortSomethingElse(desk.container(), desk.page(), QDate(2025, 6, 14));
        audit(u"se-row-w1"_s);
    }

    void picturesOfThePartyPanels()
    {
        // Four looks cover both widths, light and dark, and both languages, without drawing every
        // combination.
        for (const ShotSetup &setup : { ShotSetup { .width = 1280, .height = 900 },
                 ShotSetup { .width = 1280, .height = 900, .dark = true, .language = Language::Bn },
                 ShotSetup { .width = 390, .height = 844, .language = Language::Bn },
                 ShotSetup { .width = 390, .height = 844, .dark = true } }) {
            PartyDesk desk;
            QVERIFY(desk.open(accountsRights(), setup));
            // A minus amount, which the other tests do not use, so the pictures show the entry
            // turned round.
            desk.service().on("GET", partyBase + u"/ledgers/:into/join/:from"_s, FakeAnswer::json(previewJson(-800)));
            openJoinLedger(desk.container(), desk.page(), desk.ledger(), desk.statement());
            QVERIFY(desk.shows(u"join-pick-g9"_s));
            desk.shoot(u"party-join-pick"_s, setup);
            QVERIFY(typeInto(desk.inPanel<QLineEdit>(u"join-search"_s), u"Sun"_s));
            QVERIFY(desk.press(u"join-pick-g2"_s));
            QVERIFY(desk.press(u"join-next"_s));
            QVERIFY(desk.shows(u"join-name-warn"_s));
            desk.shoot(u"party-join-confirm"_s, setup);
            Overlay::close(desk.panel());
            QVERIFY(desk.closed());
            confirmUnjoin(desk.container(), desk.page(), desk.ledger(), desk.statement().joined.first());
            QVERIFY(desk.shows(u"unjoin-text"_s));
            desk.shoot(u"party-unjoin"_s, setup);
            Overlay::close(desk.panel());
            QVERIFY(desk.closed());
            openWhoseAccount(desk.container(), desk.page(), BookingAccount::fromJson(bookingAccountJson()), u"b1"_s, 41,
                u"Rina Das"_s);
            QVERIFY(desk.shows(u"wa-will"_s));
            desk.shoot(u"party-whose-account"_s, setup);
            Overlay::close(desk.panel());
            QVERIFY(desk.closed());
            openSortSomethingElse(desk.container(), desk.page(), QDate(2025, 6, 14));
            QVERIFY(desk.shows(u"se-will"_s));
            desk.shoot(u"party-sort"_s, setup);
            Overlay::close(desk.panel());
            QVERIFY(desk.closed());
            // The cards and the line, on a page of their own.
            QWidget cards;
            QVBoxLayout *column = new QVBoxLayout(&cards);
            // The widgets are made without a parent. The layout gives them to cards, which deletes
            // them at the end of the round, before the desk they use.
            column->addWidget(new LookAlikeCard(desk.container(), desk.ledger(), desk.statement(),
                desk.statement().lookAlikes.first()));
            QJsonObject noted = bookingAccountJson();
            noted.insert(u"note"_s, true);
            // Set before the line is made, because the line asks for the booking's account by
            // itself. The wait further down for the note shows that this answer has arrived.
            desk.service().on("GET", partyBase + u"/bookings/:id/account"_s, FakeAnswer::json(noted));
            auto *line = new BookingAccountLine(desk.container(), u"b2"_s, 42, u"Rina Das"_s);
            column->addWidget(line);
            // This card is handed its figures here, so they need not agree with the five expenses
            // the service gives.
            column->addWidget(new SomethingElseCard(desk.container(),
                SomethingElse { 8, 1790, { u"Padlocks"_s, u"Drinking water, 12 jars"_s, u"Mosquito coils"_s } },
                QDate(2025, 6, 14)));
            column->addStretch(1);
            showWithContext(&cards, { .width = setup.width, .height = 700, .dark = setup.dark, .language = setup.language });
            QTRY_VERIFY(line->findChild<QWidget *>(u"bk-account-note"_s));
            settle();
            QVERIFY(!saveShot(picture(&cards), shotName(u"party-cards"_s, setup)).isEmpty());
        }
    }
};

TOLLORA_TEST_MAIN(PartyPanelsTest)
#include "tst_party_panels.moc"
