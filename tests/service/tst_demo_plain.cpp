// Every everyday entry written at the demo lodge as its form plans it, through the client's own
// calls, and found in the day book; the lodge holds what each form needs.

#include "core/theme/ctx.h"
#include "demo_desk.h"
#include "demo_hotels.h"
#include "demo_process.h"
#include "features/accounts/accounts_api.h"
#include "features/accounts/plain_entry/plain_kinds.h"
#include "test_main.h"

class DemoPlainTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this once before the tests and runs none of them if a check here fails.
    void initTestCase()
    {
        QVERIFY(demo.baseUrl.isValid());
        QVERIFY(desk.signedIn());
    }

    void everyKindIsWrittenAtTheLodgeAndShowsInTheDayBook()
    {
        AccountsApi api(desk.api(), lodgeId);
        auto reading = api.books();
        QVERIFY(finishes(reading));
        const std::optional<AccBooks> read = valueOf(reading);
        QVERIFY(read);
        // The books are read once, before anything is written, so every kind is planned from the
        // same balances and lists.
        const AccBooks books = *read;
        const PlainLists lists = plainLists(books);
        // A loan with its interest ledger, suppliers owed, two banks and more.
        QVERIFY(!lists.loans.isEmpty());
        QVERIFY(plainSystem(books, u"interest"_qs));
        // A negative balance is money the hotel owes, and only the first supplier is checked for
        // it.
        QVERIFY(lists.suppliers.size() >= 2 && lists.suppliers.first().balancePaise() < 0);
        QVERIFY(lists.banks.size() >= 2 && !lists.bought.isEmpty());
        QStringList written;
        for (PlainKind kind : plainKinds()) {
            PlainChoices choices;
            choices.kind = kind;
            // Typed as in a form, comma included. It has to end as 1250 rupees times 100, or
            // 125000 paise, in the saved voucher.
            choices.amount = u"1,250"_qs;
            choices.interest = kind == PlainKind::loan ? u"450"_qs : QString();
            choices.bought = lists.bought.first().id;
            takeFirsts(choices, lists);
            // Must come before plainPlan, whose result is dereferenced without a check of its own.
            QVERIFY2(!plainProblem(books, choices), qPrintable(plainName(kind)));
            const PlainPlan plan = *plainPlan(books, choices);
            auto making = api.makeEntry(plan.type, books.today, plainNote(Ctx {}, books, choices), plan.lines);
            QVERIFY2(finishes(making), qPrintable(plainName(kind)));
            const std::optional<Voucher> saved = valueOf(making);
            QVERIFY2(saved, qPrintable(plainName(kind)));
            // Holds for the loan too: its interest of 450 must not change the voucher's amount.
            QCOMPARE(saved->amountPaise(), qint64(125000));
            written << saved->id;
        }
        auto paging = api.dayBook(books.today, books.today, {}, {}, false, 0);
        QVERIFY(finishes(paging));
        const std::optional<DayBookPage> page = valueOf(paging);
        QVERIFY(page);
        QStringList shown;
        for (const Voucher &entry : page->items)
            shown << entry.id;
        // Looks for each written id instead of comparing whole lists, so other entries of the same
        // day do no harm.
        for (const QString &id : std::as_const(written))
            QVERIFY2(shown.contains(id), qPrintable(id));
    }

private:
    // Declared before the desk, which takes its address from it; the desk is also destroyed first,
    // while the service still runs.
    DemoProcess demo;
    DemoDesk desk { demo.baseUrl };
};

TOLLORA_TEST_MAIN(DemoPlainTest)
#include "tst_demo_plain.moc"
