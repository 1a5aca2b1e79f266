/*
 * Exercises the accounts widgets and the two date pickers by what a user meets: painted pixels,
 * accessible names and roles, key presses and reported values. Widgets are shown in a local
 * window, driven through the accessibility interface, the mouse or the focused widget, and their
 * callbacks write into local lists that are then compared. Period bar tests hand a reported period
 * back with setPeriod, as an owning page would. Tests that send keys first make their window
 * active and wait for or set the focus, because the keys go to whichever widget holds it.
 */
#include "accessible.h"
#include "focused_keys.h"
#include "ink.h"
#include "sample_acc_table.h"
#include "shoot.h"
#include "task_outcome.h"
#include "test_languages.h"
#include "test_main.h"

#include "core/widgets/form/small_controls.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/pickers/day_picker.h"
#include "features/accounts/acc_widgets/period_bar.h"
#include "features/accounts/acc_widgets/phone_row.h"
#include "features/accounts/acc_widgets/phone_rows.h"

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QTextCharFormat>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace {

// The fixed dates lie ten days apart in one month, so this month and this year both shrink to 10
// to 20 June once held to the start of the books.
const QDate booksToday(2025, 6, 20);
const QDate booksFrom(2025, 6, 10);

QImage pictureOfFigure(int width, const QString &text)
{
    QWidget frame;
    auto *figure = new NumText({ .text = text, .bold = true }, &frame);
    figure->setFixedWidth(width);
    // The window is 40 wider than the figure, which leaves 20 on either side. Only the figure is
    // pictured, so ink positions count from its own left edge.
    showWithContext(&frame, { .width = width + 40, .height = 60 });
    figure->move(20, 10);
    return picture(figure);
}

// A press as a screen reader makes it.
void press(QWidget *control)
{
    // QVERIFY returns from this helper only. A missing control is recorded as a failure and never
    // dereferenced, but the calling test carries on with its next line.
    QVERIFY(control);
    accessible(control)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

class AccKitTest : public QObject {
    Q_OBJECT

private slots:
    void aFigureShrinksToItsWidthAndNeverGrows()
    {
        const QString longFigure = u"₹12,34,56,789.50"_s;
        // The same long amount is tried in three widths, so at the narrow ones it has to be scaled
        // down rather than cut or spilled over the left edge.
        for (const int width : { 40, 80, 150 }) {
            const QImage shot = pictureOfFigure(width, longFigure);
            const Ink ink = inkOf(shot);
            QVERIFY2(ink.right <= width && ink.left >= 0, qPrintable(QString::number(width)));
            QVERIFY(ink.bottom <= shot.height());
            // Right-aligned: the ink ends at the right edge.
            QVERIFY(ink.right >= width - 3);
        }
        // A short figure keeps its natural size in any wider box.
        const Ink at80 = inkOf(pictureOfFigure(80, u"₹50"_s));
        const Ink at150 = inkOf(pictureOfFigure(150, u"₹50"_s));
        // Widths of ink are compared, not positions: a right-aligned figure starts further right
        // in the 150 box than in the 80 one.
        QCOMPARE(at150.right - at150.left, at80.right - at80.left);
    }

    void aPhoneRowHoldsItsAmountTo150AndOffersATapOnlyWithOne()
    {
        bool tapped = false;
        QWidget frame;
        auto *column = new QVBoxLayout(&frame);
        // Without onTap the row is plain text to a screen reader and is left out of the Tab order;
        // the next row differs by having a handler, and becomes a button.
        auto *plain = new PhoneRow({ .name = u"Cash"_s, .amount = u"14,759.50 Dr"_s, .key = u"pr-cash"_s });
        auto *opening = new PhoneRow({ .name = u"Ravi Das"_s,
            .sub = u"Guest"_s,
            .amount = u"12,34,56,78,901.75 Dr"_s,
            .onTap = [&] { tapped = true; },
            .key = u"pr-ravi"_s });
        column->addWidget(plain);
        column->addWidget(opening);
        showWithContext(&frame, { .width = 390 });
        // The amount is far too long for the limit, so this checks that its box is capped instead
        // of taking the space of the name.
        QVERIFY(opening->amountBox().width() <= PhoneRow::mostAmountWidth);
        QCOMPARE(accessible(plain)->role(), QAccessible::StaticText);
        QCOMPARE(plain->focusPolicy() & Qt::TabFocus, 0);
        QCOMPARE(accessible(opening)->role(), QAccessible::Button);
        // The spoken name joins name, sub and amount with commas, so the amount is heard in full
        // however small it is painted.
        QCOMPARE(accessible(opening)->text(QAccessible::Name), u"Ravi Das, Guest, 12,34,56,78,901.75 Dr"_s);
        QVERIFY(clickInto(opening));
        QVERIFY(tapped);
    }

    void phoneLinesAreMadeWhenAskedForAndAnUnkeyedOneIsPressedByTheKeyHeard()
    {
        // Records each index passed to make, which shows both when lines are built and how often.
        // It is declared before the view, so it outlives the callbacks that refer to it.
        QList<int> made;
        QList<int> tapped;
        PhoneRows lines({ .count = 400,
            .height = [](int) { return 56; },
            .tappable = [](int i) { return i % 2 == 1; },
            .make = [&](int i) {
                made << i;
                PhoneRowOptions line { .name = u"Line "_s + QString::number(i), .amount = u"100.00 Dr"_s };
                // The index is captured by value because the handler runs long after make has
                // returned; a reference to the parameter would dangle.
                if (i % 2 == 1)
                    line.onTap = [&tapped, i] { tapped << i; };
                return line;
            } });
        lines.setFixedWidth(390);
        // The height, 400 times 56 or 22,400, comes from the height callback alone, which is why
        // no line has been made yet at the next check.
        QCOMPARE(lines.sizeHint().height(), 400 * 56);
        QVERIFY(made.isEmpty());
        QAccessibleInterface *third = accessible(&lines)->child(indexOf(&lines, u"row-3"_s));
        QCOMPARE(third->role(), QAccessible::Button);
        QCOMPARE(third->text(QAccessible::Name).left(6), u"Line 3"_s);
        third->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(tapped, QList { 3 });
        // Each line was made once however often it was asked for.
        QCOMPARE(made.count(3), 1);
    }

    void aTableSpeaksEveryRowAndPressesTheTappableOnes()
    {
        QList<int> tapped;
        // Nine entries give eleven rows: the head is row 0, the entries are rows 1 to 9 and the
        // total is row 10.
        auto *card = new TableCard({ .rows = sampleAccRows(english, 9, [&](int entry) { tapped << entry; }),
            .title = u"Statement"_s,
            .key = u"stmt"_s });
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        auto *before = new SmallButton(u"Before"_s, [] {});
        column->addWidget(before);
        // The layout hands the card to the window, which then deletes it; the table pointer taken
        // below is valid only as long as that.
        column->addWidget(card);
        showWithContext(&window, { .width = 900 });
        QApplication::setActiveWindow(&window);
        TableRows *table = card->table();
        // Every row the same columns: the figures of row 1 and row 2 end where the head's do.
        QCOMPARE(table->cellBoxes(1)[3].right(), table->cellBoxes(0)[3].right());
        // Boxes are in table coordinates, so the box of row 1 is moved down by the distance
        // between the two rows before comparing. Left edge, width and height must then all agree.
        QCOMPARE(table->cellBoxes(2)[5], table->cellBoxes(1)[5].translated(0, table->rowRect(2).top() - table->rowRect(1).top()));
        // The head and total rows stand taller than an entry.
        QVERIFY(table->rowRect(0).height() > TableRows::normalHeight - 1);
        // The head on the blue tint at half strength, the total on the fill, a hairline under each row.
        const QImage shot = picture(table);
        const TolloraColors colors = TolloraColors::light();
        // Two steps of tolerance per channel absorb the rounding of blended colours.
        const auto near = [](QColor painted, QColor wanted) {
            return qAbs(painted.red() - wanted.red()) <= 2 && qAbs(painted.green() - wanted.green()) <= 2
                && qAbs(painted.blue() - wanted.blue()) <= 2 && qAbs(painted.alpha() - wanted.alpha()) <= 2;
        };
        // Over what a plain row shows.
        const QColor ground = shot.pixelColor(4, table->rowRect(1).center().y());
        // Half strength is the mean of the two channels, rounded up on a tie: 240 and 255 give
        // 248.
        const auto halfway = [](int from, int to) { return (from + to + 1) / 2; };
        const QColor headWash(halfway(ground.red(), colors.blueSoft.red()), halfway(ground.green(), colors.blueSoft.green()),
            halfway(ground.blue(), colors.blueSoft.blue()));
        QVERIFY(near(shot.pixelColor(4, table->rowRect(0).center().y()), headWash));
        const QRect total = table->rowRect(10);
        QVERIFY(near(shot.pixelColor(4, total.center().y()), colors.fill));
        // The line is painted on the last pixel row of the entry, so the sample is taken at its
        // bottom and not below it.
        QVERIFY(near(shot.pixelColor(40, table->rowRect(4).bottom()), colors.line));
        QAccessibleInterface *group = accessible(table);
        // Head and total are spoken as rows as well, hence 11 children for nine entries.
        QCOMPARE(group->childCount(), 11);
        QCOMPARE(group->child(0)->role(), QAccessible::Row);
        QVERIFY(group->child(0)->text(QAccessible::Name).startsWith(u"Date, Particulars"_s));
        // Keys count entries while children count rows, so indexOf turns one into the other
        // instead of relying on an offset.
        QAccessibleInterface *first = group->child(indexOf(table, u"stmt-row-0"_s));
        QCOMPARE(first->role(), QAccessible::Button);
        QVERIFY(first->text(QAccessible::Name).startsWith(u"01-Apr-25, Ravi Das, Booking 1,200, Sales"_s));
        QCOMPARE(group->child(indexOf(table, u"stmt-row-1"_s))->role(), QAccessible::Row);
        first->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(tapped, QList { 0 });
        // One Tab stop after the button before it; the arrows walk the tappable rows.
        before->setFocus();
        QVERIFY(pressOnFocus(Qt::Key_Tab));
        QCOMPARE(QApplication::focusWidget(), table);
        QVERIFY(pressOnFocus(Qt::Key_Down));
        QVERIFY(pressOnFocus(Qt::Key_Return));
        // Down goes from entry 0 straight to entry 3: the entries between them cannot be tapped,
        // so the arrows pass over them, and Return presses the one reached.
        QCOMPARE(tapped, (QList { 0, 3 }));
        // New rows in place keep the view and its focus.
        card->setRows(sampleAccRows(english, 3, [&](int entry) { tapped << entry; }));
        QCOMPARE(QApplication::focusWidget(), table);
        // Three entries with head and total make five children, so the accessible tree follows the
        // new rows.
        QCOMPARE(accessible(table)->childCount(), 5);
    }

    void thePeriodBarOffersItsChoicesInOrderAndMarksTheChosenOne()
    {
        QList<Period> changed;
        QWidget window;
        auto *bar = new PeriodBar({ .today = booksToday,
                                      .start = booksFrom,
                                      .period = periodOf(PerKind::month, booksToday, booksFrom),
                                      .onChanged = [&](const Period &period) { changed << period; } },
            &window);
        columnOf(&window)->addWidget(bar);
        // Shown in Bengali, so the names below also prove that the chips take their words from the
        // window's language.
        showWithContext(&window, { .width = 1000, .language = Language::Bn });
        QApplication::setActiveWindow(&window);
        const QStringList keys { u"per-today"_s, u"per-month"_s, u"per-year"_s, u"per-pick"_s };
        const QStringList names { u"আজ"_s, u"এই মাস"_s, u"এই বছর"_s, u"তারিখ বাছুন"_s };
        QList<PickChip *> chips;
        for (const QString &key : keys)
            chips << bar->findChild<PickChip *>(key);
        // Checked before the loop below, which asks every chip for its accessible name and could
        // not do so with a null one.
        QVERIFY(!chips.contains(nullptr));
        for (qsizetype i = 0; i < chips.size(); ++i)
            QCOMPARE(accessible(chips[i])->text(QAccessible::Name), names[i]);
        // Books from 10 June: this month and this year are the same days; the month is first.
        QCOMPARE(bar->chosen(), PerKind::month);
        QCOMPARE(chips[1]->look(), PickLook::on);
        QCOMPARE(chips[2]->look(), PickLook::normal);
        // Focus starts on the first chip by hand; three Tabs must then visit the others in the
        // order of the key list.
        chips[0]->setFocus();
        for (qsizetype i = 1; i < chips.size(); ++i) {
            QVERIFY(pressOnFocus(Qt::Key_Tab));
            QCOMPARE(QApplication::focusWidget(), chips[i]);
        }
        press(chips[2]);
        // The year begins where the books do, so it is reported as 10 to 20 June and not from an
        // earlier first day.
        QCOMPARE(changed, (QList { Period { booksFrom, booksToday } }));
        QTest::mouseClick(chips[0], Qt::LeftButton);
        QCOMPARE(changed.last(), (Period { booksToday, booksToday }));
        // The bar is given the reported period as its owner would do it, and the mark then moves
        // to today's chip.
        bar->setPeriod(changed.last());
        QCOMPARE(chips[0]->look(), PickLook::on);
        QVERIFY(bar->periodWords().contains(u"২০ জুন"_s));
    }

    void choosingDatesAsksBetweenTheBooksStartAndToday()
    {
        std::optional<RangePickAsk> askedDays;
        std::optional<DayPickAsk> askedDay;
        // Answers the pickers at once and notes what they were asked, so no dialog opens. It has
        // to stay alive while the chips are pressed.
        const PickerSeam seam({ .day = [&](const DayPickAsk &ask) { askedDay = ask; return std::optional(QDate(2025, 6, 15)); },
            .days = [&](const RangePickAsk &ask) {
                askedDays = ask;
                // Both ends are the same day, which lets the test see the words change from a
                // range to a single full date.
                return std::optional(DayRange { QDate(2025, 6, 12), QDate(2025, 6, 12) });
            } });
        QList<Period> changed;
        QWidget window;
        // 11 to 13 June is neither today nor the 10 to 20 June of month and year, so the bar must
        // fall back to the pick chip.
        const Period shown { QDate(2025, 6, 11), QDate(2025, 6, 13) };
        auto *range = new PeriodBar({ .today = booksToday, .start = booksFrom, .period = shown,
            .onChanged = [&](const Period &period) { changed << period; } });
        // No start is given here, so the day picker's lower bound becomes today.
        auto *asOn = new PeriodBar({ .today = booksToday, .period = { booksToday, booksToday },
            .onChanged = [&](const Period &period) { changed << period; }, .asOn = true });
        auto *column = columnOf(&window);
        column->addWidget(range);
        column->addWidget(asOn);
        showWithContext(&window, { .width = 1000 });
        QCOMPARE(range->chosen(), PerKind::pick);
        QCOMPARE(range->periodWords(), u"11 Jun 2025 to 13 Jun 2025"_s);
        press(range->findChild<PickChip *>(u"per-pick"_s));
        QVERIFY(askedDays);
        // The picker opens on the period now shown, while its bounds come from the books.
        QCOMPARE(askedDays->initial, (DayRange { shown.from, shown.to }));
        QCOMPARE(askedDays->first, booksFrom);
        QCOMPARE(askedDays->last, booksToday);
        QCOMPARE(changed.last(), (Period { QDate(2025, 6, 12), QDate(2025, 6, 12) }));
        range->setPeriod(changed.last());
        QCOMPARE(range->periodWords(), u"Thursday, 12 June 2025"_s);
        // As on a day: today and a pick only, the pick between today and today without a start.
        QVERIFY(!asOn->findChild<PickChip *>(u"per-month"_s));
        // The period is today, so today's chip takes precedence and the pick chip stays unmarked
        // even on this shorter bar.
        QCOMPARE(asOn->findChild<PickChip *>(u"per-pick"_s)->look(), PickLook::normal);
        press(asOn->findChild<PickChip *>(u"per-pick"_s));
        QVERIFY(askedDay);
        QCOMPARE(askedDay->first, booksToday);
        QCOMPARE(askedDay->last, booksToday);
        QCOMPARE(changed.last(), (Period { QDate(2025, 6, 15), QDate(2025, 6, 15) }));
        asOn->setPeriod(changed.last());
        QCOMPARE(asOn->chosen(), PerKind::pick);
        QCOMPARE(asOn->periodWords(), u"As on Sunday, 15 June 2025"_s);
    }

    void theDayPickerKeepsToItsBoundsAndGreysTheDaysItRefuses()
    {
        QWidget window;
        showWithContext(&window, { .width = 1000, .height = 800 });
        QApplication::setActiveWindow(&window);
        // Days before the start asked for: it opens on the first day; odd days refused.
        auto picking = pickDay(&window, { .initial = QDate(2025, 5, 1), .first = booksFrom, .last = booksToday,
            .mayPick = [](const QDate &day) { return day.day() % 2 == 0; } });
        QTRY_VERIFY(window.findChild<QCalendarWidget *>(u"day-picker-calendar"_s));
        auto *calendar = window.findChild<QCalendarWidget *>(u"day-picker-calendar"_s);
        auto *go = window.findChild<QWidget *>(u"day-picker-go"_s);
        QCOMPARE(calendar->selectedDate(), booksFrom);
        QCOMPARE(calendar->minimumDate(), booksFrom);
        QCOMPARE(calendar->maximumDate(), booksToday);
        // A refused day is given its own text brush, while an allowed one keeps the default format
        // without a brush. 11 June is odd, 12 June even.
        QVERIFY(calendar->dateTextFormat(QDate(2025, 6, 11)).foreground().style() != Qt::NoBrush);
        QCOMPARE(calendar->dateTextFormat(QDate(2025, 6, 12)).foreground().style(), Qt::NoBrush);
        // Keys sent before the calendar holds the focus would go elsewhere, so the test waits for
        // it.
        QTRY_VERIFY(calendar->isAncestorOf(QApplication::focusWidget()));
        // A refused day is not taken, by Enter or by the button.
        QVERIFY(pressOnFocus(Qt::Key_Right));
        // The arrows may land on a refused day. Only taking it is blocked: the button is disabled
        // and Return leaves the task waiting.
        QCOMPARE(calendar->selectedDate(), QDate(2025, 6, 11));
        QVERIFY(!go->isEnabled());
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QVERIFY(!picking.isReady());
        // Before the start and after today are not offered at all.
        QVERIFY(pressOnFocus(Qt::Key_Left));
        // The first Left goes from the 11th to the 10th; this second one would reach the 9th, but
        // the minimum date holds it on the 10th.
        QVERIFY(pressOnFocus(Qt::Key_Left));
        QCOMPARE(calendar->selectedDate(), booksFrom);
        QVERIFY(pressOnFocus(Qt::Key_Right));
        // From the 10th over the refused 11th to the 12th, which is even, so the button comes back
        // and Return finishes the task.
        QVERIFY(pressOnFocus(Qt::Key_Right));
        QVERIFY(go->isEnabled());
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QVERIFY(finishes(picking));
        QCOMPARE(QCoro::waitFor(picking), std::optional(QDate(2025, 6, 12)));
    }

    void theRangePickerTakesTwoDaysEitherWayRound()
    {
        QWidget window;
        showWithContext(&window, { .width = 1000, .height = 800 });
        QApplication::setActiveWindow(&window);
        // The period asked for, 1 to 30 June, overruns both bounds and is cut to 10 to 20 June.
        auto picking = pickDays(&window, { .initial = { QDate(2025, 6, 1), QDate(2025, 6, 30) }, .first = booksFrom,
            .last = booksToday, .title = u"Change Period"_s });
        QTRY_VERIFY(window.findChild<QCalendarWidget *>(u"range-picker-calendar"_s));
        // Its title says what the days change.
        const QList<QWidget *> parts = window.findChildren<QWidget *>();
        QVERIFY(std::any_of(parts.cbegin(), parts.cend(), [](QWidget *part) {
            // A widget may have no accessible interface, so the pointer is tested before its name
            // is read.
            QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(part);
            return spoken && spoken->text(QAccessible::Name) == u"Change Period"_s;
        }));
        auto *calendar = window.findChild<QCalendarWidget *>(u"range-picker-calendar"_s);
        // The period held within the bounds: it opens on today.
        QCOMPARE(calendar->selectedDate(), booksToday);
        QTRY_VERIFY(calendar->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(pressOnFocus(Qt::Key_Left));
        // One Left from the 20th makes the 19th the first day taken. Three more reach the 16th,
        // which the next Return takes as the second.
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QVERIFY(pressOnFocus(Qt::Key_Left));
        QVERIFY(pressOnFocus(Qt::Key_Left));
        QVERIFY(pressOnFocus(Qt::Key_Left));
        QVERIFY(pressOnFocus(Qt::Key_Return));
        press(window.findChild<QWidget *>(u"range-picker-go"_s));
        QVERIFY(finishes(picking));
        // The later day was taken first, yet the range comes back in calendar order, 16 to 19
        // June.
        QCOMPARE(QCoro::waitFor(picking), std::optional(DayRange { QDate(2025, 6, 16), QDate(2025, 6, 19) }));
    }
};

TOLLORA_TEST_MAIN(AccKitTest)
#include "tst_acc_kit.moc"
