// The start page of the books on the fake service: the first day and its picker, the money
// fields with the capital line, the checks before the start, the one start request with its
// body, the refusal kept as typed, and the note alone without the setup right.

#include "access_audit.h"
#include "accessible.h"
#include "books_desk.h"
#include "focused_keys.h"
#include "test_main.h"
#include "toast_texts.h"

#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/pickers/day_picker.h"
#include "features/accounts/start_books_page.h"

#include <QJsonArray>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

// Edits the books' JSON in place before the fake service hands it out. It is passed to open(), so
// the page finds books without settings or months and shows the start form.
void notStarted(QJsonObject &books)
{
    books[u"started"_s] = false;
    books.remove(u"settings"_s);
    books[u"months"_s] = QJsonArray();
}

} // namespace

// Each test opens its own BooksDesk with notStarted, waits for AccShown::start, then works the
// form through widget keys and reads the outcome from the requests the fake service logged.
class StartBooksTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theOwnerStartsTheBooksOnceWithWhatWasTyped()
    {
        BooksDesk books;
        QVERIFY(books.open(accountsRights(), AccTab::home, u"Owner"_s, notStarted));
        books.show();
        QTRY_COMPARE(books.page->shown(), AccShown::start);
        auto *start = books.find<StartBooksPage>(u"StartBooksPage"_s);
        QVERIFY(start);
        // With today at 14 June, the page proposes the first day of that month before anything is
        // picked.
        QCOMPARE(start->from(), QDate(2025, 6, 1));
        QVERIFY(!books.find(u"acc-add-expense"_s) && !books.find(u"acc-new-entry"_s));
        QVERIFY(BooksDesk::spoken(books.find(u"acc-start-day"_s)).contains(u"1 June"_s));
        // The picker opens on the first day, between the earliest start and today.
        DayPickAsk asked;
        {
            // The seam answers in place of the real picker while it is in scope. It copies the
            // request out, so the bounds can be checked after the block ends.
            const PickerSeam seam({ .day = [&](const DayPickAsk &ask) {
                asked = ask;
                return std::optional(QDate(2025, 5, 12));
            } });
            QVERIFY(books.press(u"acc-start-day"_s));
            QTRY_COMPARE(start->from(), QDate(2025, 5, 12));
        }
        QCOMPARE(asked.initial, QDate(2025, 6, 1));
        QCOMPARE(asked.first, QDate(2025, 4, 1));
        QCOMPARE(asked.last, QDate(2025, 6, 14));
        {
            // An empty optional stands for a picker closed without a choice, which must leave 12
            // May in place.
            const PickerSeam seam({ .day = [](const DayPickAsk &) { return std::optional<QDate>(); } });
            QVERIFY(books.press(u"acc-start-day"_s));
            // The expected day is already set, so a retrying compare would pass at once. Settling
            // first gives a wrong change time to show.
            settle();
        }
        QCOMPARE(start->from(), QDate(2025, 5, 12));

        // Letters are dropped; the capital line follows every key.
        QVERIFY(typeInto(books.find(u"acc-start-cash"_s), u"1,5a0,000"_s));
        // Only the letter goes: "1,5a0,000" becomes "1,50,000", with the typed commas kept.
        QCOMPARE(books.find<QLineEdit>(u"acc-start-cash"_s)->text(), u"1,50,000"_s);
        auto *capital = books.find(u"acc-start-capital"_s);
        QVERIFY(BooksDesk::spoken(capital).contains(u"₹1,50,000."_s));
        QVERIFY(typeInto(books.find(u"acc-start-bank"_s), u"200.50"_s));
        // Cash and bank are added: 150000 + 200.50 = 150200.50, shown with Indian grouping.
        QVERIFY(BooksDesk::spoken(capital).contains(u"₹1,50,200.50"_s));
        // The faults are joined into one string, so a failure prints them all instead of just a
        // count.
        QCOMPARE(accessFaults(books.page.get()).join(u"\n"_s), QString());
        QCOMPARE(tabWalkFaults(start).join(u"\n"_s), QString());
        books.shoot(u"acc-start"_s, { .width = 1280 });
        books.shoot(u"acc-start"_s, { .width = 390, .dark = true, .language = Language::Bn });
        // The last shot was narrow, dark and in Language::Bn. The page is shown again with the
        // default language because an English toast is compared below.
        books.show({ .width = 1280 });

        // The answer is held for 500 ms on the fake clock, which keeps the start in flight while
        // the form is pressed again.
        books.desk.service.on("POST", u"/api/v1/hotels/h1/accounts/start"_s,
            FakeAnswer::json(accBooksJson()).after(std::chrono::milliseconds(500)));
        // From here on a read returns started books, so the reload after the start can move the
        // page to its section.
        books.desk.service.on("GET", u"/api/v1/hotels/h1/accounts"_s, FakeAnswer::json(accBooksJson()));
        // Forgets the read made while opening, so that bookReads() counts only the reload caused
        // by the start.
        books.desk.service.clearLog();
        QVERIFY(books.press(u"acc-start-go"_s));
        // A second press and then Return in the cash field both try to send again while the first
        // request is unanswered. The busy button and the single logged POST show that neither got
        // through.
        QVERIFY(books.press(u"acc-start-go"_s));
        QVERIFY(clickInto(books.find(u"acc-start-cash"_s)));
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QVERIFY(books.find<BusyButton>(u"acc-start-go"_s)->isBusy());
        QTRY_COMPARE(int(books.sent("POST", u"/start"_s).size()), 1);
        books.desk.clock.advance(std::chrono::milliseconds(500));
        QTRY_COMPARE(books.bookReads(), 1);
        // Counted again after the answer and the reload, so a repeat sent late would be caught
        // too.
        const QList<FakeRequest> starts = books.sent("POST", u"/start"_s);
        QCOMPARE(starts.size(), 1);
        // The body carries numbers, not the typed text: "1,50,000" goes out as 150000 and "200.50"
        // as 200.5. The filing was never touched, so monthly is the form's default.
        QCOMPARE(starts.first().json(),
            (QJsonObject { { u"from"_s, u"2025-05-12"_s }, { u"filing"_s, u"monthly"_s }, { u"cash"_s, 150000 },
                { u"bank"_s, 200.5 } }));
        QVERIFY(toastTexts(*books.page).contains(u"The books started on Mon, 12 May 2025"_s));
        QTRY_COMPARE(books.page->shown(), AccShown::section);
    }

    void theChecksKeepTheStartFromBeingSent_data()
    {
        QTest::addColumn<QString>("cash");
        QTest::addColumn<QString>("bank");
        QTest::addColumn<QString>("cashNote");
        QTest::addColumn<QString>("bankNote");
        QTest::addColumn<int>("starts");
        QTest::addColumn<double>("bankSent");
        // A field's error takes the place of its hint, so each row names the one text expected
        // under each field.
        const QString cashError = u"Write the cash in hand that morning. Write 0 if there was none."_s;
        const QString cashHint = u"Count the cash drawer. Write 0 if there was none."_s;
        const QString bankError = u"Write the bank balance as a number, or leave it empty."_s;
        const QString bankHint = u"From the passbook or the bank’s app. May stay empty."_s;
        QTest::newRow("no cash") << QString() << u"500"_s << cashError << bankHint << 0 << 0.0;
        // Both dots survive typing, but "1.2.3" cannot be read as a number, so the check on
        // pressing start has to stop it.
        QTest::newRow("cash unreadable") << u"1.2.3"_s << QString() << cashError << bankHint << 0 << 0.0;
        QTest::newRow("bank unreadable") << u"0"_s << u"5..0"_s << cashHint << bankError << 0 << 0.0;
        // A cash of 0 counts as an answer, while an empty bank is allowed and sent as 0. This is
        // the only row that reaches the service.
        QTest::newRow("bank empty is 0") << u"0"_s << QString() << cashHint << bankHint << 1 << 0.0;
    }
    void theChecksKeepTheStartFromBeingSent()
    {
        QFETCH(QString, cash);
        QFETCH(QString, bank);
        BooksDesk books;
        QVERIFY(books.open(accountsRights(), AccTab::home, u"Owner"_s, notStarted));
        books.show();
        QTRY_COMPARE(books.page->shown(), AccShown::start);
        // An empty column leaves the field untouched, as if the user had skipped it.
        if (!cash.isEmpty())
            QVERIFY(typeInto(books.find(u"acc-start-cash"_s), cash));
        if (!bank.isEmpty())
            QVERIFY(typeInto(books.find(u"acc-start-bank"_s), bank));
        QVERIFY(books.press(u"acc-start-go"_s));
        QFETCH(int, starts);
        QTRY_COMPARE(int(books.sent("POST", u"/start"_s).size()), starts);
        // Finds the note by the input's key: it looks for the FieldBox that holds a widget of that
        // name and returns an empty string if there is none.
        const auto noteOf = [&](const QString &key) {
            // FieldBox has no meta-object of its own: cast each widget.
            for (QWidget *each : books.page->findChildren<QWidget *>()) {
                const auto *box = dynamic_cast<const FieldBox *>(each);
                if (box && box->findChild<QWidget *>(key))
                    return box->noteShown();
            }
            return QString();
        };
        QTEST(noteOf(u"acc-start-cash"_s), "cashNote");
        QTEST(noteOf(u"acc-start-bank"_s), "bankNote");
        // Rows that expect no request have no body to read, and first() must not be called on an
        // empty list.
        if (starts)
            QTEST(books.sent("POST", u"/start"_s).first().json()[u"bank"_s].toDouble(), "bankSent");
        if (QTest::currentDataTag() == QByteArray("no cash")) {
            books.shoot(u"acc-start-fault"_s, { .width = 390 });
            // Typing in the cash field clears its error.
            QVERIFY(typeInto(books.find(u"acc-start-cash"_s), u"5"_s));
            // The hint returns as soon as a key is typed, without pressing start again.
            QCOMPARE(noteOf(u"acc-start-cash"_s), u"Count the cash drawer. Write 0 if there was none."_s);
        }
    }

    void aRefusedStartKeepsWhatWasTyped()
    {
        BooksDesk books;
        QVERIFY(books.open(accountsRights(), AccTab::home, u"Owner"_s, notStarted));
        // The refusal is registered before the form is used, and its detail text is what the toast
        // must show.
        books.desk.service.on("POST", u"/api/v1/hotels/h1/accounts/start"_s,
            FakeAnswer::problem(422, u"Closed"_s, u"That month is closed for GST."_s, u"month_closed"_s));
        books.show();
        QTRY_COMPARE(books.page->shown(), AccShown::start);
        QVERIFY(typeInto(books.find(u"acc-start-cash"_s), u"4500"_s));
        QVERIFY(books.press(u"filing-quarterly"_s));
        QVERIFY(books.find<PaintedControl>(u"filing-quarterly"_s)->isSelected());
        QVERIFY(books.press(u"acc-start-go"_s));
        // Waiting for the toast means the refusal has been handled, so the request is logged and
        // the checks below see the form in its final state.
        QTRY_VERIFY(toastTexts(*books.page).contains(u"That month is closed for GST."_s));
        QCOMPARE(books.sent("POST", u"/start"_s).first().json()[u"filing"_s].toString(), u"quarterly"_s);
        QCOMPARE(books.find<QLineEdit>(u"acc-start-cash"_s)->text(), u"4500"_s);
        // The button must be free again, or the user could not correct the form and retry.
        QVERIFY(!books.find<BusyButton>(u"acc-start-go"_s)->isBusy());
        QCOMPARE(books.page->shown(), AccShown::start);
    }

    void withoutTheSetupRightOnlyTheNoteShows()
    {
        BooksDesk books;
        // Only the right to view is granted. The page still opens in its start state, but the day,
        // cash, filing and start controls are not created at all, rather than shown disabled.
        QVERIFY(books.open({ u"accounts.view"_s }, AccTab::home, u"Manager"_s, notStarted));
        books.show();
        QTRY_COMPARE(books.page->shown(), AccShown::start);
        QVERIFY(books.find(u"acc-start"_s));
        QVERIFY(!books.find(u"acc-start-day"_s));
        QVERIFY(!books.find(u"acc-start-cash"_s));
        QVERIFY(!books.find(u"filing-monthly"_s));
        QVERIFY(!books.find(u"acc-start-go"_s));
        books.shoot(u"acc-start-note"_s, { .width = 1280 });
        books.shoot(u"acc-start-note"_s, { .width = 390, .dark = true, .language = Language::Bn });
    }
};

TOLLORA_TEST_MAIN(StartBooksTest)
#include "tst_start_books.moc"
