// The day book's rules: periods from the books' today, the pages merged, "Show more", the desk
// table's columns, the day totals, the key table and the phone's strip and day sums.

#include "features/accounts/day_book/day_book_rules.h"
#include "test_main.h"

using namespace Qt::StringLiterals;

namespace {

// The default day, 14 June 2025, is a Saturday and is also the day the total tests use. Bill id,
// lines and reversal keep their defaults here, so a test that depends on them sets them
// afterwards.
Voucher voucher(const QString &id, const QString &type, double amount, const QDate &day = QDate(2025, 6, 14),
    bool cancelled = false)
{
    Voucher one;
    one.id = id;
    one.type = type;
    one.amount = amount;
    one.day = day;
    one.status = cancelled ? u"cancelled"_s : u"ok"_s;
    return one;
}

// `total` goes into the page's count without regard to how many items are passed, so a page can
// claim more vouchers than it holds. `days` stays empty unless a test fills it.
DayBookPage pageOf(QList<Voucher> items, qint64 skip, bool more, qint64 total = 0)
{
    DayBookPage page;
    page.items = std::move(items);
    page.skip = skip;
    page.more = more;
    page.total.count = total;
    return page;
}

// Comparing ids alone checks order and duplicates together: a voucher merged twice would show up
// as a repeated id.
QStringList ids(const QList<Voucher> &vouchers)
{
    QStringList all;
    for (const Voucher &one : vouchers)
        all << one.id;
    return all;
}

} // namespace

// Qt Test runs a slot once for each row of the `_data` slot with the same name plus that suffix,
// so the pair must be renamed together. Expected results are columns too, read by QFETCH or by
// name in QTEST.
class DayBookRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The period travels through the table as an int and is cast back to DkPeriod in the test.
    // `start` is the first day of the books, the floor for both ends of a range.
    void aPeriodIsCountedFromTheBooksTodayAndNeverStartsBeforeThem_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        const QDate sat(2025, 6, 14);
        const QDate early(2024, 4, 1);
        QTest::newRow("today") << int(DkPeriod::today) << sat << early << sat << sat;
        QTest::newRow("yesterday") << int(DkPeriod::yday) << sat << early << sat.addDays(-1) << sat.addDays(-1);
        // Yesterday would be 13 June, before the books. Both ends are raised to the 14th, so the
        // range is one valid day and not an empty or inverted one.
        QTest::newRow("yesterday, books started today") << int(DkPeriod::yday) << sat << sat << sat << sat;
        // Weeks begin on Monday: Saturday the 14th goes back five days to the 9th.
        QTest::newRow("week on a Saturday") << int(DkPeriod::week) << sat << early << QDate(2025, 6, 9) << sat;
        QTest::newRow("week on a Monday") << int(DkPeriod::week) << QDate(2025, 6, 9) << early << QDate(2025, 6, 9)
                                          << QDate(2025, 6, 9);
        // Sunday closes the week instead of opening one, so the 15th goes back six days to the
        // same Monday, the 9th.
        QTest::newRow("week on a Sunday") << int(DkPeriod::week) << QDate(2025, 6, 15) << early << QDate(2025, 6, 9)
                                          << QDate(2025, 6, 15);
        // Only the start moves here: Monday the 9th lies before the books, so the 12th replaces it
        // while the end stays at today.
        QTest::newRow("week, books started mid-week") << int(DkPeriod::week) << sat << QDate(2025, 6, 12)
                                                      << QDate(2025, 6, 12) << sat;
        QTest::newRow("month") << int(DkPeriod::month) << sat << early << QDate(2025, 6, 1) << sat;
        // The financial year turns on 1 April, so a day in March 2025 still belongs to the year
        // begun in April 2024. On 1 April itself the range is that single day.
        QTest::newRow("FY on 15 March") << int(DkPeriod::fy) << QDate(2025, 3, 15) << early << QDate(2024, 4, 1)
                                        << QDate(2025, 3, 15);
        QTest::newRow("FY on 1 April") << int(DkPeriod::fy) << QDate(2025, 4, 1) << early << QDate(2025, 4, 1)
                                       << QDate(2025, 4, 1);
        QTest::newRow("a picked day") << int(DkPeriod::day) << sat << early << QDate(2025, 5, 2) << QDate(2025, 5, 2);
        // The asked range, 1 to 3 May, ends before the books begin on the 10th, so both of its
        // ends become the 10th.
        QTest::newRow("a range before the books") << int(DkPeriod::custom) << sat << QDate(2025, 5, 10)
                                                   << QDate(2025, 5, 10) << QDate(2025, 5, 10);
    }
    void aPeriodIsCountedFromTheBooksTodayAndNeverStartsBeforeThem()
    {
        QFETCH(int, period);
        QFETCH(QDate, today);
        QFETCH(QDate, start);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        const DkPeriod kind = DkPeriod(period);
        // A custom range needs asked dates that differ from the expected ones, otherwise the
        // raising to the books' start would not show. A picked day passes its own row's dates.
        const QDate askedFrom = kind == DkPeriod::custom ? QDate(2025, 5, 1) : from;
        const QDate askedTo = kind == DkPeriod::custom ? QDate(2025, 5, 3) : to;
        const DkRange range = periodRange(kind, today, start, askedFrom, askedTo);
        QCOMPARE(range.from, from);
        QCOMPARE(range.to, to);
    }

    void pagesMergeInOrderEachVoucherOnceAndStopAtAPageNotYetRead()
    {
        // Voucher b closes the first page and opens the second, as when rows shift between two
        // reads. The merge has to drop the repeat by id.
        const DayBookPage first = pageOf({ voucher(u"a"_s, u"sales"_s, 1), voucher(u"b"_s, u"receipt"_s, 2) }, 0, true, 5);
        const DayBookPage second = pageOf({ voucher(u"b"_s, u"receipt"_s, 2), voucher(u"c"_s, u"payment"_s, 3) }, 2, true, 5);
        const DayBookPage third = pageOf({ voucher(u"d"_s, u"journal"_s, 4) }, 4, false, 5);

        // Without the first page there is nothing to show, even though a later page is at hand.
        QVERIFY(!mergeShown({ nullptr, &second }));
        const std::optional<DayBookShown> two = mergeShown({ &first, &second });
        QVERIFY(two);
        QCOMPARE(ids(two->vouchers), QStringList({ u"a"_s, u"b"_s, u"c"_s }));
        QVERIFY(two->more);
        QVERIFY(!two->loadingMore);

        // The merge stops at the gap: d from the third page is held back, since showing it
        // straight after b would hide that c is missing. `more` stays true although the third page
        // says false.
        const std::optional<DayBookShown> waiting = mergeShown({ &first, nullptr, &third });
        QCOMPARE(ids(waiting->vouchers), QStringList({ u"a"_s, u"b"_s }));
        QVERIFY(waiting->loadingMore);
        QVERIFY(waiting->more);

        // With no gap, `more` follows the last page. The count of 5 is the figure the pages carry,
        // not the four vouchers merged.
        const std::optional<DayBookShown> all = mergeShown({ &first, &second, &third });
        QCOMPARE(ids(all->vouchers), QStringList({ u"a"_s, u"b"_s, u"c"_s, u"d"_s }));
        QVERIFY(!all->more);
        QCOMPARE(all->page.total.count, 5);
    }

    // The offer is the smaller of the page size and what is left, but at least one: 120 - 50 = 70
    // gives 50, 120 - 100 = 20 gives 20, and 120 - 120 = 0 gives 1.
    void showMoreOffersAPageButNoMoreThanAreLeft_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<int>("shown");
        // QTEST reads the column as the type showMoreCount returns, so this must be qint64 and the
        // rows must cast to it; an int column would abort the test.
        QTest::addColumn<qint64>("offered");
        QTest::newRow("50 of 120") << 120 << 50 << 50 << qint64(50);
        QTest::newRow("100 of 120") << 120 << 50 << 100 << qint64(20);
        QTest::newRow("all shown still offers one") << 120 << 50 << 120 << qint64(1);
    }
    void showMoreOffersAPageButNoMoreThanAreLeft()
    {
        QFETCH(int, total);
        QFETCH(int, pageSize);
        QFETCH(int, shown);
        DayBookShown figures;
        figures.page.total.count = total;
        // The page size is told only by the number of items in the page, and what is shown by the
        // merged vouchers. The ids repeat across the two lists because just the sizes matter.
        for (int i = 0; i < pageSize; ++i)
            figures.page.items.append(voucher(QString::number(i), u"sales"_s, 1));
        for (int i = 0; i < shown; ++i)
            figures.vouchers.append(voucher(QString::number(i), u"sales"_s, 1));
        QTEST(showMoreCount(figures), "offered");
    }

    void theColumnsFollowTheTablesWidth_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<bool>("columnar");
        QTest::addColumn<QStringList>("keys");
        // Narrowing drops `type` and `by` first, then `no`. The columnar list adds four keys after
        // `part` and leaves `by` out.
        const QStringList nine { u"tg"_s, u"date"_s, u"part"_s, u"type"_s, u"no"_s, u"dr"_s, u"cr"_s, u"due"_s, u"by"_s };
        const QStringList seven { u"tg"_s, u"date"_s, u"part"_s, u"no"_s, u"dr"_s, u"cr"_s, u"due"_s };
        const QStringList six { u"tg"_s, u"date"_s, u"part"_s, u"dr"_s, u"cr"_s, u"due"_s };
        const QStringList twelve { u"tg"_s, u"date"_s, u"part"_s, u"mode"_s, u"narr"_s, u"entered"_s, u"time"_s,
            u"type"_s, u"no"_s, u"dr"_s, u"cr"_s, u"due"_s };
        // Each limit is tested on both sides: 792 and 632 still keep the wider set, one less drops
        // to the next. Columnar ignores the width, as 631 and 1400 give the same twelve.
        QTest::newRow("792") << 792.0 << false << nine;
        QTest::newRow("791") << 791.0 << false << seven;
        QTest::newRow("632") << 632.0 << false << seven;
        QTest::newRow("631") << 631.0 << false << six;
        QTest::newRow("columnar at 631") << 631.0 << true << twelve;
        QTest::newRow("columnar at 1400") << 1400.0 << true << twelve;
    }
    void theColumnsFollowTheTablesWidth()
    {
        QFETCH(qreal, width);
        QFETCH(bool, columnar);
        QTEST(deskColumns(width, columnar), "keys");
    }

    void sharesSplitWhatTheFixedColumnsAndGapsLeave()
    {
        const QStringList keys = deskColumns(1000, true);
        // Each place is a pair of left edge and width, in the order of the keys.
        const auto places = deskColumnPlaces(keys, true, 0, 1000);
        // The first two columns are fixed at 22 and 82 and touch each other, so the second starts
        // at 22 with no gap.
        QCOMPARE(places[0], std::make_pair(qreal(0), qreal(22)));
        QCOMPARE(places[1], std::make_pair(qreal(22), qreal(82)));
        // Ten gaps of 10 from the third column on; 22 + 9 + 14 + 11 + 7 + 9 + 12 + 11 + 11 + 9 = 115 shares.
        const qreal share = (1000 - 22 - 82 - 100) / 115.0;
        // 22 + 82 + one gap of 10 = 114. The shares then divide 796 by 115, about 6.92 each, which
        // makes `part` about 152 wide.
        QCOMPARE(places[2].first, 114.0);
        QCOMPARE(places[2].second, 22 * share);
        QCOMPARE(places[8].second, 12 * share);
        // The last column must end exactly at the table's width; a gap or share miscounted
        // anywhere before it would show here.
        QCOMPARE(places.last().first + places.last().second, 1000.0);
        // Shares depend on the mode: `part` has 28 here against 22 when columnar, and `no` 13
        // against 12.
        QCOMPARE(deskColumn(u"part"_s, false).share, 28.0);
        QCOMPARE(deskColumn(u"no"_s, false).share, 13.0);
        QVERIFY(deskColumn(u"dr"_s, false).right);
    }

    void aDaysTotalStandsOnlyWhenEveryVoucherOfItIsShown_data()
    {
        QTest::addColumn<bool>("manyDays");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<qint64>("shown");
        QTest::addColumn<bool>("stands");
        const QDate day(2025, 6, 14);
        QTest::newRow("complete") << true << day << qint64(3) << true;
        // All three vouchers are shown, yet a period of one day gets no day total.
        QTest::newRow("one day period") << false << day << qint64(3) << false;
        // An invalid date stands for no day having ended at this point in the list.
        QTest::newRow("no day just finished") << true << QDate() << qint64(0) << false;
        QTest::newRow("day without totals") << true << day.addDays(1) << qint64(3) << false;
        // The page says the day has three vouchers and two are shown, so its total would not match
        // the rows above it.
        QTest::newRow("day cut by paging") << true << day << qint64(2) << false;
    }
    void aDaysTotalStandsOnlyWhenEveryVoucherOfItIsShown()
    {
        QFETCH(bool, manyDays);
        QFETCH(QDate, day);
        QFETCH(qint64, shown);
        DayBookPage page;
        // Only this day has totals, and its count of 3 is what `shown` is held against.
        page.days = { { QDate(2025, 6, 14), DayBookTotals { .count = 3, .debit = 100, .credit = 50, .due = 0 } } };
        const std::optional<DayBookTotals> total = dayTotal(manyDays, day, page, shown);
        QTEST(total.has_value(), "stands");
    }

    void everyKeyOfTheTableIsKnownAndOnlyF2AndF5LookAtAlt_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("alt");
        QTest::addColumn<int>("meant");
        QTest::newRow("Esc") << int(Qt::Key_Escape) << false << int(DkKey::quit);
        QTest::newRow("Enter") << int(Qt::Key_Return) << false << int(DkKey::alter);
        // Qt reports the main and the numpad Enter as different keys, so both need an entry.
        QTest::newRow("numpad Enter") << int(Qt::Key_Enter) << false << int(DkKey::alter);
        QTest::newRow("Space") << int(Qt::Key_Space) << false << int(DkKey::details);
        QTest::newRow("F2") << int(Qt::Key_F2) << false << int(DkKey::date);
        QTest::newRow("Alt+F2") << int(Qt::Key_F2) << true << int(DkKey::period);
        QTest::newRow("F4") << int(Qt::Key_F4) << false << int(DkKey::types);
        QTest::newRow("F8") << int(Qt::Key_F8) << false << int(DkKey::columnar);
        QTest::newRow("Alt+F5") << int(Qt::Key_F5) << true << int(DkKey::detailed);
        QTest::newRow("P") << int(Qt::Key_P) << false << int(DkKey::print);
        // Alt is ignored here: P prints with or without it, unlike F2, where Alt changes the
        // meaning from date to period.
        QTest::newRow("Alt+P") << int(Qt::Key_P) << true << int(DkKey::print);
        QTest::newRow("E") << int(Qt::Key_E) << false << int(DkKey::exportFile);
        QTest::newRow("M") << int(Qt::Key_M) << false << int(DkKey::share);
        QTest::newRow("W") << int(Qt::Key_W) << false << int(DkKey::whatsApp);
        QTest::newRow("A") << int(Qt::Key_A) << false << int(DkKey::activity);
        QTest::newRow("Down") << int(Qt::Key_Down) << false << int(DkKey::down);
        QTest::newRow("Up") << int(Qt::Key_Up) << false << int(DkKey::up);
        QTest::newRow("PgDn") << int(Qt::Key_PageDown) << false << int(DkKey::pageDown);
        QTest::newRow("PgUp") << int(Qt::Key_PageUp) << false << int(DkKey::pageUp);
        QTest::newRow("/") << int(Qt::Key_Slash) << false << int(DkKey::search);
    }
    void everyKeyOfTheTableIsKnownAndOnlyF2AndF5LookAtAlt()
    {
        QFETCH(int, key);
        QFETCH(bool, alt);
        const std::optional<DkKey> meant = dkKeyOf(key, alt);
        QVERIFY(meant);
        QTEST(int(*meant), "meant");
    }

    void otherKeysAndF5WithoutAltPassOn()
    {
        // An empty result means the table has no use for the key. F5 has a meaning only with Alt,
        // so a bare F5 must give none.
        QVERIFY(!dkKeyOf(Qt::Key_F5, false));
        QVERIFY(!dkKeyOf(Qt::Key_X, false));
        QVERIFY(!dkKeyOf(Qt::Key_F3, true));
        // Moves are signed row steps, a page being ten rows and up being negative. Keys that do
        // not move give 0.
        QCOMPARE(dkMove(DkKey::pageDown), 10);
        QCOMPARE(dkMove(DkKey::up), -1);
        QCOMPARE(dkMove(DkKey::print), 0);
        QStringList names;
        for (const DkCap &cap : dkCaps())
            names << QString::fromLatin1(cap.name);
        // The caps are compared in order. The arrows, the page keys and the slash work but have no
        // cap, so a new key does not belong here automatically.
        QCOMPARE(names, QStringList({ u"Esc"_s, u"Enter"_s, u"Space"_s, u"F2"_s, u"Alt+F2"_s, u"F4"_s, u"F8"_s, u"Alt+F5"_s,
                            u"P"_s, u"E"_s, u"M"_s, u"W"_s, u"A"_s }));
    }

    void whatsAppGoesWithASalesBillOrTheFirstBillOfTheLines()
    {
        Voucher sale = voucher(u"s"_s, u"sales"_s, 100);
        // A sale is matched by its own bill id, so before one is set there is no bill to send.
        QVERIFY(!whatsAppBill(sale));
        sale.billId = u"b1"_s;
        QCOMPARE(whatsAppBill(sale), u"b1"_s);
        Voucher receipt = voucher(u"r"_s, u"receipt"_s, 100);
        // The cash line has no bill id and is passed over; the first line that has one decides.
        receipt.lines = { VLine { .ledgerId = u"cash"_s, .debit = 100 }, VLine { .ledgerId = u"g"_s, .credit = 100, .billId = u"b2"_s } };
        QCOMPARE(whatsAppBill(receipt), u"b2"_s);
        Voucher contra = voucher(u"c"_s, u"contra"_s, 100);
        contra.lines = { VLine { .ledgerId = u"cash"_s, .credit = 100 }, VLine { .ledgerId = u"bank"_s, .debit = 100 } };
        // Neither line carries a bill, so the result is empty, not an empty id.
        QVERIFY(!whatsAppBill(contra));
    }

    void thePhoneStripIsTheWeekEndingTodayAndDaysBeforeTheBooksStayShut()
    {
        const QDate today(2025, 6, 14);
        const QList<QDate> strip = phoneStrip(today);
        QCOMPARE(strip.size(), 7);
        QCOMPARE(strip.first(), QDate(2025, 6, 8));
        QCOMPARE(strip.last(), today);
        // The books start on the 11th, so the 8th, 9th and 10th are shut. The start day itself is
        // open, hence the strict comparison below.
        const QDate start = today.addDays(-3);
        int shut = 0;
        for (const QDate &day : strip)
            shut += day < start ? 1 : 0;
        QCOMPARE(shut, 3);
    }

    void phoneDayHeadsTakeThePagesFiguresElseSumTheStandingVouchersInPaise()
    {
        const QDate mon(2025, 6, 9);
        const QDate tue(2025, 6, 10);
        // A reversal counts on the opposite side: this receipt adds to debit where r1 adds to
        // credit.
        Voucher reversed = voucher(u"r2"_s, u"receipt"_s, 200.10, tue);
        reversed.reversal = true;
        DayBookShown shown;
        // The list is grouped by runs of the same day, not by date. Monday's journal splits
        // Tuesday, so s2 opens a third head of its own.
        shown.vouchers = { voucher(u"s1"_s, u"sales"_s, 1180.55, tue), voucher(u"r1"_s, u"receipt"_s, 500.25, tue),
            voucher(u"p1"_s, u"payment"_s, 99.99, tue, true), reversed, voucher(u"j1"_s, u"journal"_s, 10, mon),
            voucher(u"s2"_s, u"sales"_s, 7, tue) };
        // Only Monday has figures from the page; Tuesday's have to be summed from its vouchers.
        shown.page.days = { { mon, DayBookTotals { .count = 1, .debit = 10, .credit = 0 } } };
        const QList<PhoneDay> days = phoneDays(shown);
        QCOMPARE(days.size(), 3);
        QCOMPARE(days[0].day, tue);
        // The cancelled payment is left out of the sums but still counted, which gives four.
        QCOMPARE(days[0].count, 4);
        // Debit: the sale 1,180.55 and the reversed receipt 200.10; credit: the receipt 500.25;
        // the cancelled payment counts for nothing.
        QCOMPARE(days[0].debitPaise, 118055 + 20010);
        QCOMPARE(days[0].creditPaise, 50025);
        QCOMPARE(days[1].day, mon);
        QCOMPARE(days[1].debitPaise, 1000);
        // `first` is the index of the run's first voucher in the whole list: s2 comes after five
        // others.
        QCOMPARE(days[2].first, 5);
        QCOMPARE(days[2].debitPaise, 700);
        // 200.10 has no exact double, so the amount has to come out as whole paise, 20010, before
        // sums are made.
        QCOMPARE(phoneAmountPaise(reversed), 20010);
    }
};

// The .moc include must follow the class, because a Q_OBJECT class declared in a .cpp file gets
// its meta-object code from there.
TOLLORA_TEST_MAIN(DayBookRulesTest)
#include "tst_day_book_rules.moc"
