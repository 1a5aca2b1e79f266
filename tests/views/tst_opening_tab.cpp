// The opening balances: the rows, the side rule, the totals and the box's text by hand, in paise;
// then on the fake service what a save sends and what stays after it, the lock notes, the boxes
// kept across redraws and reached by Tab, and pictures of it.

#include "access_audit.h"
#include "books_desk.h"
#include "focused_keys.h"
#include "test_main.h"
#include "toast_texts.h"

#include "core/live/live_tick.h"
#include "core/theme/ctx.h"
#include "core/widgets/form/notes.h"
#include "features/accounts/acc_widgets/equal_box.h"
#include "features/accounts/acc_widgets/phone_rows.h"
#include "features/accounts/accounts_words.h"
#include "features/accounts/ledgers/opening_rules.h"
#include "features/accounts/ledgers/opening_tab.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QValidator>

using namespace Qt::StringLiterals;

namespace {

const QString openingPath = u"/api/v1/hotels/h1/accounts/opening"_s;

// A context with nothing but the language, enough for the functions that make words without a
// widget.
Ctx openingCtx(Language language = Language::En)
{
    Ctx ctx;
    ctx.language = language;
    return ctx;
}

// Reduces the lines to their ledger ids, so a test can compare which rows there are and their
// order in one go.
QStringList idsOf(const QList<OpeningLine> &lines)
{
    QStringList ids;
    for (const OpeningLine &line : lines)
        ids << line.ledgerId;
    return ids;
}

// The opening tab inside the books page. open() loads it, and the other helpers look widgets up
// afresh or read what the fake service was sent, so their results hold for the moment of the call.
struct OpeningDesk {
    BooksDesk books;

    // The `answer` function may change the JSON before it is served, for example to set "editable"
    // to false. False comes back if the books do not open or the summary does not appear.
    bool open(const QStringList &rights = accountsRights(), int width = 1280,
        const std::function<void(QJsonObject &)> &answer = {})
    {
        if (!books.open(rights, AccTab::open))
            return false;
        QJsonObject opening = accOpeningJson();
        if (answer)
            answer(opening);
        // Registered after the books are open and before they are shown, so the tab is drawn from
        // this answer.
        books.desk.service.on("GET", openingPath, FakeAnswer::json(opening));
        books.show({ .width = width });
        return QTest::qWaitFor([this] { return books.find(u"op-summary"_s) != nullptr; });
    }
    OpeningTab *tab() { return books.find<OpeningTab>(u"OpeningTab"_s); }
    // Null when the list is closed, because then there are no boxes; the lock test relies on it.
    QLineEdit *box(const QString &key) { return books.find<QLineEdit>(key); }
    QString summary() { return BooksDesk::spoken(books.find(u"op-summary"_s)); }
    QList<FakeRequest> puts() { return books.sent("PUT", u"/opening"_s); }
    int reads() { return int(books.sent("GET", u"/opening"_s).size()); }
};

} // namespace

// The first tests call the opening rules directly, without a widget or the service. The later ones
// work on the tab through OpeningDesk, a new one for each setup.
class OpeningTabTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theRowsComeInGroupOrderWithTheCashRowAndCandidates()
    {
        AccBooks books = AccBooks::fromJson(accBooksJson());
        AccOpening opening = AccOpening::fromJson(accOpeningJson());
        // The service lists the supplier first; the assets come first by their groups.
        std::reverse(opening.rows.begin(), opening.rows.end());
        // The rows were turned round above, so this order can only come from sorting by group, not
        // from the order in the answer.
        QCOMPARE(idsOf(openingLines(books, opening, {})), (QStringList { u"cash"_s, u"sbi"_s, u"fish"_s }));
        QCOMPARE(openingOrder(books, QString()), 1);
        // A lower number comes first: the bank's 103 puts it above the supplier's 506. A group the
        // books do not know gets 9900 and so falls behind these.
        QCOMPARE(openingOrder(books, u"sundry_creditors"_s), 506);
        QCOMPARE(openingOrder(books, u"bank_accounts"_s), 103);
        QCOMPARE(openingOrder(books, u"nowhere"_s), 9900);
        // The cash opening missing: its row at 0, only while editable.
        opening.rows.removeIf([](const OpeningRow &row) { return row.ledgerId == u"cash"_s; });
        // The flag alone is not enough: the row for cash is added because the flag is set and the
        // opening can still be edited, as the end of this block shows.
        books.settings->cashOpeningMissing = true;
        // The last argument names ledgers the user has added. "card" has no opening in the answer,
        // yet gets a row in its group's place, between the bank and the supplier.
        const QList<OpeningLine> lines = openingLines(books, opening, { u"card"_s });
        QCOMPARE(idsOf(lines), (QStringList { u"cash"_s, u"sbi"_s, u"card"_s, u"fish"_s }));
        QCOMPARE(lines[0].amount, 0);
        QCOMPARE(lines[0].name, u"Cash"_s);
        opening.editable = false;
        // The flag is still set, but a closed opening gets no cash row: there would be nothing to
        // type in it.
        QCOMPARE(idsOf(openingLines(books, opening, {})), (QStringList { u"sbi"_s, u"fish"_s }));
        // Typed ledgers of the assets and liabilities not shown yet, in the books' order.
        QStringList candidates;
        for (const AccLedger &ledger : openingCandidates(books, lines))
            candidates << ledger.id;
        // "card" already has a row in `lines`, so it is no longer offered and "upi" is left.
        QCOMPARE(candidates, (QStringList { u"upi"_s }));
        QCOMPARE(openingSub(openingCtx(), books, lines[0]),
            AccWordsX::groupName(openingCtx(), books, u"cash_in_hand"_s) + u" · Typed"_s);
    }

    // Amounts are signed paise, debit above zero and credit below. The columns are the amount
    // shown now, the side and figure typed, the service's amount, and then the edit expected or
    // its removal.
    void theSideRuleMakesOrRemovesAnEdit_data()
    {
        QTest::addColumn<qint64>("current");
        QTest::addColumn<bool>("debit");
        QTest::addColumn<qint64>("typed");
        QTest::addColumn<qint64>("service");
        QTest::addColumn<qint64>("edit");
        QTest::addColumn<bool>("removed");
        // The typed side replaces the amount and is not set against it: 1,000 Dr with 500 typed on
        // credit becomes 500 Cr, not 500 Dr.
        QTest::newRow("1,000 Dr, 500 on credit") << qint64(100000) << false << qint64(50000) << qint64(100000)
                                                << qint64(-50000) << false;
        // Emptying the credit gives 0. The service still has 1,000 Dr, so the 0 is itself a change
        // and must stay as an edit.
        QTest::newRow("then 0 on credit") << qint64(-50000) << false << qint64(0) << qint64(100000) << qint64(0) << false;
        // A 0 on the side that is already empty says nothing about the other one, so the 300 Cr
        // stays.
        QTest::newRow("0 on debit keeps the credit") << qint64(-30000) << true << qint64(0) << qint64(0)
                                                     << qint64(-30000) << false;
        // A figure equal to the service's is no change, so the edit goes away and will not be
        // sent.
        QTest::newRow("the service's own amount") << qint64(0) << true << qint64(120000) << qint64(120000) << qint64(0)
                                                  << true;
        QTest::newRow("cleared back to the service's 0") << qint64(100000) << true << qint64(0) << qint64(0) << qint64(0)
                                                         << true;
        // 200.50 on debit takes the place of 300 on credit, the same rule as in the first row from
        // the other side.
        QTest::newRow("debit over a credit") << qint64(-30000) << true << qint64(20050) << qint64(-30000)
                                             << qint64(20050) << false;
    }
    void theSideRuleMakesOrRemovesAnEdit()
    {
        QFETCH(qint64, current);
        QFETCH(bool, debit);
        QFETCH(qint64, typed);
        QFETCH(qint64, service);
        QFETCH(qint64, edit);
        QFETCH(bool, removed);
        // No value means that the edit is to be removed, which is not the same as an edit to 0.
        const std::optional<qint64> made
            = cellEdit(current, debit ? OpeningSide::debit : OpeningSide::credit, typed, service);
        QCOMPARE(!made.has_value(), removed);
        if (made)
            QCOMPARE(*made, edit);
    }

    void theTotalsAndTheirWordsAreInPaise()
    {
        const AccBooks books = AccBooks::fromJson(accBooksJson());
        const QList<OpeningLine> lines = openingLines(books, AccOpening::fromJson(accOpeningJson()), {});
        OpeningEdits edits;
        // 12,000 + 50,000 on debit against 3,200.25 on credit.
        QCOMPARE(openingTotals(lines, edits), (OpeningTotals { 6200000, 320025 }));
        // 6,200,000 paise less 320,025 leave 5,879,975, shown as ₹58,799.75.
        QCOMPARE(openingTotalsWords(openingCtx(), openingTotals(lines, edits)),
            u"Difference: ₹58,799.75. The trial balance shows it as \"Difference in opening balances\" until it is 0."_s);
        // The capital typed on credit: 58,799.75 makes them equal, to the paisa.
        QList<OpeningLine> more = lines;
        // Capital has no row in this answer, so one at 0 is added for the edit to work on.
        more.append({ u"capital"_s, u"Capital"_s, {}, u"capital"_s, 0, false });
        edits.set(u"capital"_s, -5879975);
        QVERIFY(openingTotals(more, edits).equal());
        QCOMPARE(openingTotalsWords(openingCtx(), openingTotals(more, edits)), u"Debit and credit are equal: ₹62,000"_s);
        edits.set(u"capital"_s, -5879974);
        // One paisa less on credit is already a difference; nothing is rounded away. The first 18
        // characters are just the part with the amount.
        QCOMPARE(openingTotalsWords(openingCtx(), openingTotals(more, edits)).left(18), u"Difference: ₹0.01."_s);
        QCOMPARE(openingTotalsWords(openingCtx(Language::Bn), OpeningTotals {}), u"ডেবিট আর ক্রেডিট সমান: ₹০"_s);
        // The edits in the order made; a changed one keeps its place, a removed one made again goes last.
        edits.set(u"sbi"_s, 100);
        edits.set(u"capital"_s, 5);
        edits.remove(u"capital"_s);
        // Capital was set first and kept its place when changed to 5. Removing it gives the place
        // up, so setting it again puts it behind the bank; without the removal it would still come
        // first.
        edits.set(u"capital"_s, 7);
        QCOMPARE(edits.entries(), (QList<std::pair<QString, qint64>> { { u"sbi"_s, 100 }, { u"capital"_s, 7 } }));
    }

    void theBoxShowsWhatItGives()
    {
        // Zero is shown as an empty box, not as "0".
        QCOMPARE(openingBoxText(0), QString());
        QCOMPARE(openingBoxText(120000), u"1200"_s);
        QCOMPARE(openingBoxText(120050), u"1200.50"_s);
        // A figure still being typed counts as far as it goes: "12." is 12 rupees, and a point
        // alone is 0.
        QCOMPARE(openingBoxPaise(u"12."_s), 1200);
        QCOMPARE(openingBoxPaise(u"."_s), 0);
        std::unique_ptr<QValidator> filter(openingBoxFilter(nullptr));
        // Half-typed text such as "12." has to be accepted too, because it stands in the box
        // between two key presses.
        for (const QString &good : { u"1200"_s, u"12."_s, u"12.5"_s, u"12.50"_s, u""_s })
            QVERIFY2(filter->validate(const_cast<QString &>(good), *std::make_unique<int>(0)) == QValidator::Acceptable,
                qPrintable(good));
        // Invalid is the result that makes a QLineEdit refuse the key. No minus is taken, since
        // the side is given by the box that is typed in. The loop variable is a copy because
        // validate() takes a reference it may change.
        for (QString bad : { u"1.2.3"_s, u"12.345"_s, u"১২"_s, u"1,200"_s, u"-5"_s }) {
            int caret = 0;
            QVERIFY2(filter->validate(bad, caret) == QValidator::Invalid, qPrintable(bad));
        }
    }

    void aSaveSendsTheEditsInOrderAndKeepsWhatWasTypedMeanwhile()
    {
        OpeningDesk desk;
        QVERIFY(desk.open());
        QVERIFY(desk.summary().startsWith(u"Difference: ₹58,799.75."_s));
        QVERIFY(!desk.books.find(u"op-save"_s)->isVisible());
        const int boxes = desk.tab()->boxesMade();
        // Three rows with a debit and a credit box each. The count is compared again after typing
        // to show that no box was built anew.
        QCOMPARE(boxes, 6);
        // 500 on the bank's credit clears its debit; the cash then.
        QVERIFY(typeInto(desk.box(u"op-sbi-cr"_s), u"500"_s));
        QCOMPARE(desk.box(u"op-sbi-dr"_s)->text(), QString());
        QVERIFY(typeInto(desk.box(u"op-cash-dr"_s), u"12000.5"_s));
        // The box keeps "12000.5" as typed; writing the amount back would turn it into "12000.50"
        // under the user's hands.
        QCOMPARE(desk.box(u"op-cash-dr"_s)->text(), u"12000.5"_s);
        // 12,000.50 on debit against 500 and 3,200.25 on credit: 12,000.50 less 3,700.25 is
        // 8,300.25.
        QVERIFY(desk.summary().startsWith(u"Difference: ₹8,300.25."_s));
        QCOMPARE(desk.tab()->boxesMade(), boxes);
        QVERIFY(desk.books.find(u"op-save"_s)->isVisible());
        // Typing the service's own figure back removes that edit.
        QVERIFY(typeInto(desk.box(u"op-cash-dr"_s), u"12000"_s));
        // The bank's edit is the one left. The cash edit made again on the next line goes behind
        // it, and that is the order the save sends.
        QCOMPARE(desk.tab()->edits().entries().size(), 1);
        QVERIFY(typeInto(desk.box(u"op-cash-dr"_s), u"12000.50"_s));

        // A failed save keeps the edits and says why under the summary.
        desk.books.desk.service.on("PUT", openingPath,
            FakeAnswer::problem(409, u"Locked"_s, u"Opening balances are locked."_s, u"opening_closed"_s));
        QVERIFY(desk.books.press(u"op-save"_s));
        QTRY_COMPARE(BooksDesk::spoken(desk.books.find(u"op-error"_s)), u"Opening balances are locked."_s);
        QCOMPARE(desk.tab()->edits().entries().size(), 2);
        // The tab must be free again after a failure, or the next press would be ignored.
        QVERIFY(!desk.tab()->busy());

        // A save while the fish supplier's box is typed in: that edit stays for the next save.
        desk.books.desk.service.on("PUT", openingPath, [&desk](const FakeRequest &) {
            // Runs inside the fake service's handler, when the request has already been made, so
            // this edit cannot be part of it.
            typeInto(desk.box(u"op-fish-cr"_s), u"3000"_s);
            // The second press while the first runs sends nothing.
            desk.books.press(u"op-save"_s);
            return FakeAnswer::json(QJsonObject {});
        });
        const int reads = desk.reads();
        QVERIFY(desk.books.press(u"op-save"_s));
        QTRY_VERIFY(!desk.tab()->busy());
        // The failed save and this one; the press inside the handler added none.
        QCOMPARE(desk.puts().size(), 2);
        // Amounts go out in rupees with the sign for the side: -50,000 paise become -500, and
        // 1,200,050 become 12000.5.
        QCOMPARE(desk.puts().last().json().value(u"changes"_s).toArray(),
            (QJsonArray { QJsonObject { { u"ledgerId"_s, u"sbi"_s }, { u"amount"_s, -500 } },
                QJsonObject { { u"ledgerId"_s, u"cash"_s }, { u"amount"_s, 12000.5 } } }));
        QTRY_VERIFY(desk.reads() > reads);
        // Just the edits that were sent are dropped. Clearing the whole list here would lose the
        // 3,000 typed on credit during the save.
        QCOMPARE(desk.tab()->edits().entries(), (QList<std::pair<QString, qint64>> { { u"fish"_s, -300000 } }));
        QTRY_VERIFY(toastTexts(*desk.books.page->window()).contains(u"Opening balances saved"_s));
        QVERIFY(!desk.books.find(u"op-error"_s)->isVisible());
    }

    void theBoxKeepsItsTextAndCaretAcrossARedraw()
    {
        OpeningDesk desk;
        QVERIFY(desk.open());
        const int boxes = desk.tab()->boxesMade();
        QLineEdit *cash = desk.box(u"op-cash-dr"_s);
        // "12." is chosen because a redraw from the amount would give "12" and lose the point.
        QVERIFY(typeInto(cash, u"12."_s));
        desk.books.desk.container.notifier(liveTickProvider).bump();
        // The first read came with opening the tab, so the second is the one the live tick caused.
        QTRY_VERIFY(desk.reads() >= 2);
        QCoreApplication::processEvents();
        // The same pointer, so the redraw kept the widget itself; a new box would have lost the
        // focus and the caret.
        QCOMPARE(desk.box(u"op-cash-dr"_s), cash);
        QCOMPARE(cash->text(), u"12."_s);
        QCOMPARE(QApplication::focusWidget(), cash);
        QCOMPARE(cash->cursorPosition(), 3);
        // Goes to whatever has the focus, with no click first, so it shows that typing simply
        // carries on after the redraw.
        QVERIFY(typeOnFocus(u"50"_s));
        QCOMPARE(cash->text(), u"12.50"_s);
        // "1.2.3" cannot stand: the second point is refused.
        QVERIFY(typeOnFocus(u".3"_s));
        // The 3 is refused as well: after the second point is turned away it would be a third
        // decimal.
        QCOMPARE(cash->text(), u"12.50"_s);
        QCOMPARE(desk.tab()->boxesMade(), boxes);
        // Every box by Tab in row order, named by its ledger and side.
        QStringList names;
        for (const QString &key : { u"op-cash-dr"_s, u"op-cash-cr"_s, u"op-sbi-dr"_s, u"op-sbi-cr"_s, u"op-fish-dr"_s,
                 u"op-fish-cr"_s })
            names << accessible(desk.box(key))->text(QAccessible::Name);
        QCOMPARE(names.first(), u"Cash, Debit (Dr)"_s);
        QCOMPARE(names.last(), u"Digha Fish Supply, Credit (Cr)"_s);
        desk.box(u"op-cash-dr"_s)->setFocus(Qt::TabFocusReason);
        QStringList walked { QApplication::focusWidget()->objectName() };
        // Five steps from the first of six boxes reach the last one.
        for (int step = 0; step < 5; ++step) {
            QVERIFY(pressOnFocus(Qt::Key_Tab));
            walked << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(walked, (QStringList { u"op-cash-dr"_s, u"op-cash-cr"_s, u"op-sbi-dr"_s, u"op-sbi-cr"_s,
                             u"op-fish-dr"_s, u"op-fish-cr"_s }));
        QCOMPARE(accessFaults(desk.books.page.get()).join(u"\n"_s), QString());
    }

    void theLockNotesFollowTheMonthAndTheRights()
    {
        OpeningDesk open;
        QVERIFY(open.open());
        // While the month is open the note gives the day the balances lock; the two closed cases
        // below have other words.
        QCOMPARE(BooksDesk::spoken(open.books.find(u"op-lock"_s)),
            u"The first month is open, so opening balances can still change. They lock on 11 May 2025."_s);
        const auto closed = [](QJsonObject &answer) { answer[u"editable"_s] = false; };
        OpeningDesk owner;
        QVERIFY(owner.open(accountsRights(), 1280, closed));
        QCOMPARE(BooksDesk::spoken(owner.books.find(u"op-lock"_s)),
            u"The first month is closed, so opening balances are locked. Put things right with a Journal."_s);
        // A closed list has no boxes at all, while the add button still exists and is hidden.
        QVERIFY(!owner.box(u"op-cash-dr"_s));
        QVERIFY(!owner.books.find(u"op-add"_s)->isVisible());
        OpeningDesk accountant;
        // The same closed month, but without the right to change openings. The note then gives the
        // rights as the reason and does not send the user to a Journal.
        QVERIFY(accountant.open({ u"accounts.view"_s, u"accounts.entry"_s }, 1280, closed));
        QCOMPARE(BooksDesk::spoken(accountant.books.find(u"op-lock"_s)),
            u"Only the owner and an admin change opening balances."_s);
        // On phones a closed list reads Dr and Cr and opens the ledger.
        OpeningDesk phone;
        QVERIFY(phone.open(accountsRights(), 390, closed));
        auto *list = phone.books.find<PhoneRows>(u"op-list"_s);
        QVERIFY(list);
        const QString group
            = AccWordsX::groupName(openingCtx(), AccBooks::fromJson(accBooksJson()), u"sundry_creditors"_s);
        // The row is read out as one text: the ledger, its group and type, then the amount. The
        // credit shows as "Cr" and not as a minus, so 320,025 paise on credit read "3,200.25 Cr".
        QCOMPARE(itemOf(list, u"op-row-fish"_s).name, u"Digha Fish Supply, "_s + group + u" · Typed, 3,200.25 Cr"_s);
    }

    // Two widths, two themes and two languages make eight setups, each with an open and a locked
    // list: sixteen pictures.
    void pictures()
    {
        const auto closed = [](QJsonObject &answer) { answer[u"editable"_s] = false; };
        for (const int width : { 1280, 390 }) {
            for (const bool dark : { false, true }) {
                for (const Language language : { Language::En, Language::Bn }) {
                    // A new desk for each setup, so no scroll position, focus or edit from one
                    // picture gets into the next.
                    OpeningDesk desk;
                    QVERIFY(desk.open(accountsRights(), width));
                    desk.books.shoot(u"opening-open"_s, { .width = width, .dark = dark, .language = language });
                    OpeningDesk locked;
                    QVERIFY(locked.open(accountsRights(), width, closed));
                    locked.books.shoot(u"opening-locked"_s, { .width = width, .dark = dark, .language = language });
                }
            }
        }
    }
};

TOLLORA_TEST_MAIN(OpeningTabTest)
#include "tst_opening_tab.moc"
