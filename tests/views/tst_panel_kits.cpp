/*
 * Drives the form panels, desk panels and small controls in shown windows and checks what they
 * draw, report and tell a screen reader. The usual path is that showWithContext gives a window its
 * size, theme and language, settle lets pending work run, then keys, taps or clicks act on a
 * widget and its state or pixels are compared. Form and FootOn hold the two larger set-ups. Slow
 * saves wait on a fake clock until the test advances it. A test that opens a panel closes it
 * before its locals go, as the panel's callbacks point at them.
 */
#include "core/async/sleep.h"
#include "core/auth/session_providers.h"
#include "core/format/l10n_x.h"
#include "core/net/api_client.h"
#include "core/net/api_exception.h"
#include "core/overlay/overlay.h"
#include "core/overlay/overlay_entry.h"
#include "core/overlay/overlay_host.h"
#include "core/theme/ctx.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/desk/clock_words.h"
#include "core/widgets/desk/desk_foot.h"
#include "core/widgets/desk/desk_frame.h"
#include "core/widgets/desk/desk_rows.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/desk/show_desk_panel.h"
#include "core/widgets/edit_menu.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/dropdown.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/kbd.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/panel_chrome.h"
#include "core/widgets/form/panel_frame.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pickers/day_picker.h"
#include "core/widgets/toast.h"
#include "fake_clock.h"
#include "focused_keys.h"
#include "ink.h"
#include "session_desk.h"
#include "shoot.h"
#include "task_outcome.h"
#include "test_main.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCalendarWidget>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>


using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A form with a name, a note and a money box whose save takes a second and may fail.
struct Form {
    // Raised as a submit begins, not when it ends, so a second submit started while the first
    // still waits would be counted.
    int requests = 0;
    bool fail = false;
    // Turns null once the panel is deleted. The bare pointers below have no such guard: they point
    // into the panel, so tests read them only while it is open.
    QPointer<PanelFrame> frame;
    SetupInput *name = nullptr;
    SetupInput *note = nullptr;
    MoneyInput *rent = nullptr;
    BusyCreateButton *save = nullptr;
    // Stays empty both before the panel closes and when it closes without a value, which is why
    // `closed` is kept beside it.
    std::optional<QVariant> closedWith;
    bool closed = false;

    // Makes a fresh panel and points the fields above at its widgets. The submit callback keeps
    // `this`, so the Form has to stay in place and outlive the panel.
    std::unique_ptr<QWidget> build(QWidget *context, bool sheet)
    {
        const Ctx &ctx = Ctx::of(context);
        auto *body = new QWidget;
        auto *column = new QVBoxLayout(body);
        name = new SetupInput({ .hintText = u"Deluxe"_s, .key = u"name"_s });
        note = new SetupInput({ .hintText = u"Anything to remember"_s, .lineCount = 3 });
        rent = new MoneyInput({ .hintText = u"2500"_s });
        column->addWidget(new FieldBox(
            tr2(ctx, u"Name"_s, u"নাম"_s), name, tr2(ctx, u"As guests see it"_s, u"অতিথিরা যেমন দেখেন"_s)));
        column->addWidget(new FieldBox(tr2(ctx, u"Note"_s, u"নোট"_s), note));
        column->addWidget(
            new FieldBox(tr2(ctx, u"Rent a night"_s, u"এক রাতের ভাড়া"_s), rent, {}, u"More than the due"_s));
        // The chosen value 2 is also the danger value given last, so the form opens with "Under
        // repair" chosen and drawn in the danger colour.
        column->addWidget(new ChoiceRow(
            { { 1, u"In service"_s, u"check_circle"_s }, { 2, u"Under repair"_s, u"build"_s } }, 2,
            [](const QVariant &) {}, 2));
        auto *chips = new QHBoxLayout;
        chips->addWidget(new PickChip(
            u"AC"_s, PickLook::on, [] {}, u"12"_s));
        chips->addWidget(new PickChip(u"Non-AC"_s, PickLook::normal, [] {}));
        chips->addWidget(new PickChip(
            u"Add type"_s, PickLook::dashed, [] {}, {}, u"add"_s));
        chips->addStretch();
        column->addLayout(chips);
        column->addWidget(new NumberStepper(
            2, 1, 4, [](int) {}, u"Beds"_s));
        column->addWidget(new InfoNote(tr2(ctx, u"Rooms can be added later."_s, u"রুম পরে যোগ করা যায়।"_s),
            new SmallButton(
                u"Add"_s, [] {}, u"add"_s)));
        // Has no action of its own: a tap on it still runs the frame's onSubmit, which
        // aFailedRequestKeepsTheTypingAndShowsTheError relies on.
        save = new BusyCreateButton(tr2(ctx, u"Save"_s, u"সেভ করুন"_s), {});
        auto made = std::make_unique<PanelFrame>(PanelFrameOptions {
            .help = u"rooms"_s,
            .sheet = sheet,
            .title = tr2(ctx, u"New room type"_s, u"নতুন রুমের ধরন"_s),
            .subtitle = tr2(ctx, u"Name it and set its rent"_s, u"নাম দিন ও ভাড়া ঠিক করুন"_s),
            .body = body,
            .actions = { new SmallButton(tr2(ctx, u"Cancel"_s, u"বাতিল"_s), [] {}), save },
            .leading = new SmallButton(
                u"Delete"_s, [] {}, {}, {}, true),
            .onSubmit = [this]() -> QCoro::Task<> { return submit(); },
        });
        frame = made.get();
        return made;
    }

    QCoro::Task<> submit()
    {
        ++requests;
        // A copy for this one submit: while the sleep runs the panel may close, or build may point
        // `frame` at another one.
        QPointer<PanelFrame> at = frame;
        // The tests move this second on with clock.advance, so the request stays open for as long
        // as they need it to.
        co_await sleepFor(1000ms);
        // The exception leaves through the awaited task; the frame then shows its message and the
        // panel stays open with what was typed.
        if (fail)
            throw ApiException(u"Room type already exists"_s, 409, u"room_type_taken"_s, {});
        // `name` belongs to the panel, so its text is read only once `at` shows that the panel
        // still exists.
        if (at)
            Overlay::close(at, name->text());
    }
};

QCoro::Task<> openForm(QWidget *window, Form *form)
{
    // Goes on when the panel closes and writes both fields, `closed` last, so a test that sees it
    // set can read closedWith. The coroutine holds bare pointers, so the window and the form must
    // live until then.
    form->closedWith
        = co_await showSetupPanel(window, [form](QWidget *c, bool sheet) { return form->build(c, sheet); });
    form->closed = true;
}

// Shows `window` at `width` and opens the form in it.
void openOn(QWidget &window, Form &form, int width = 1000)
{
    // The window is shown first because its width decides between a sheet and a window; the
    // default of 1000 gives a window.
    showWithContext(&window, { .width = width, .height = 800 });
    // A QCoro task starts at once and runs on after its handle is dropped, so nothing has to await
    // it here.
    openForm(&window, &form);
    settle();
}

// Sends the key straight to `to`, whether or not it has the focus, and returns after it is
// handled. `repeat` marks the event as coming from a key held down, and Return carries the text a
// keyboard would send.
void press(QWidget *to, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool repeat = false)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, key == Qt::Key_Return ? u"\r"_s : QString(), repeat);
    QCoreApplication::sendEvent(to, &event);
}

// The kit's widgets carry no meta-object of their own: findChildren would take any widget.
template <typename T> QList<T *> kidsOf(const QWidget *parent)
{
    QList<T *> found;
    // dynamic_cast goes by the C++ type and not the meta-object, so it sorts out the right
    // widgets; the search takes in nested ones too.
    for (QWidget *child : parent->findChildren<QWidget *>())
        if (auto *one = dynamic_cast<T *>(child))
            found << one;
    return found;
}

// A desk foot alone in a window `width` wide, for its arrangement.
struct FootOn {
    QWidget window;
    DeskFoot *foot = nullptr;

    FootOn(int width, DeskFootOptions options)
    {
        showWithContext(&window, { .width = width, .height = 400 });
        auto *column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        foot = new DeskFoot(std::move(options));
        // Bottom alignment keeps the foot at its own height in the 400-high window, while it still
        // fills the width.
        column->addWidget(foot, 0, Qt::AlignBottom);
        // The foot joined a window already on show, and Qt shows such a child from the event loop,
        // so this has to come before any geometry is read.
        settle();
    }
    QList<OutlinedCloseButton *> closes() const { return kidsOf<OutlinedCloseButton>(foot); }
    // The figures shown: a window's main-only foot keeps its figures hidden for a sheet.
    QList<FootFigure *> figures() const
    {
        QList<FootFigure *> shown = kidsOf<FootFigure>(foot);
        // Asks whether the figure would show if the foot does, so the answer does not depend on
        // the state of the window around it.
        shown.removeIf([this](const FootFigure *figure) { return !figure->isVisibleTo(foot); });
        return shown;
    }
    // Null when the foot has no hint at all, which the tests use to tell that it was left out.
    Kbd *hint() const { return foot->findChild<Kbd *>(u"key-hint"_s); }
    // The geometry of `w` in the foot's own coordinates.
    QRect placeOf(const QWidget *w) const { return QRect(w->mapTo(foot, QPoint(0, 0)), w->size()); }
};

QList<QWidget *> twoFigures()
{
    return { new FootFigure(u"Total"_s, u"₹5,600"_s), new FootFigure(u"Due"_s, u"₹3,600"_s) };
}

} // namespace

class PanelKitsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void enterAndNumpadEnterSubmitOnceWhileTheRequestRuns_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        // The numpad key brings KeypadModifier with it, which must not count as a modifier held
        // down the way Ctrl does in enterWithAModifierDoesNotSubmit.
        QTest::newRow("numpad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void enterAndNumpadEnterSubmitOnceWhileTheRequestRuns()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        FakeClock clock;
        QWidget window;
        Form form;
        openOn(window, form);
        // The panel starts with the focus on its frame, so Enter has to submit before any field
        // has been entered.
        QCOMPARE(window.focusWidget(), form.frame.data());
        form.name->setText(u"Deluxe"_s);
        press(form.frame, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Held down: auto-repeat, then clicks on the busy button.
        for (int i = 0; i < 5; ++i)
            press(form.name->editor(), Qt::Key(key), Qt::KeyboardModifiers(modifiers), true);
        // This tap lands after the first press and five repeats; one request in all shows that
        // each of them is dropped while the first runs.
        form.save->tap();
        QVERIFY(form.save->isBusy());
        QCOMPARE(form.requests, 1);
        // Esc does not close while the request runs.
        QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
        settle();
        QVERIFY(!form.closed);
        // Ends the one-second wait in Form::submit, which then closes the panel with the text of
        // the name field.
        clock.advance(1000ms);
        settle();
        QVERIFY(form.closed);
        QCOMPARE(form.closedWith, QVariant(u"Deluxe"_s));
        QCOMPARE(form.requests, 1);
    }

    void enterWithAModifierDoesNotSubmit()
    {
        FakeClock clock;
        QWidget window;
        Form form;
        openOn(window, form);
        press(form.name->editor(), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(form.requests, 0);
        // The Form is declared after the window and so is destroyed first: closing here lets
        // openForm write its result while the Form still exists.
        Overlay::close(form.frame);
        settle();
    }

    void enterInAMultiLineFieldMakesANewLine()
    {
        FakeClock clock;
        QWidget window;
        Form form;
        openOn(window, form);
        // Its lineCount of 3 gives the note a text edit. Return goes into the text there as a line
        // break and must not submit the form as well.
        QVERIFY(typeInto(form.note->textEdit(), u"late"_s));
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QVERIFY(typeOnFocus(u"arrival"_s));
        QCOMPARE(form.note->text(), u"late\narrival"_s);
        QCOMPARE(form.requests, 0);
        Overlay::close(form.frame);
        settle();
    }

    void aFailedRequestKeepsTheTypingAndShowsTheError()
    {
        FakeClock clock;
        QWidget window;
        Form form;
        form.fail = true;
        openOn(window, form);
        form.name->setText(u"Suite"_s);
        form.rent->lineEdit()->insert(u"₹1,200"_s); // pasted
        form.save->tap();
        clock.advance(1000ms);
        settle();
        QVERIFY(!form.closed);
        // The failure ends the busy state too, so the name can be corrected and saved again.
        QVERIFY(!form.save->isBusy());
        QCOMPARE(form.frame->errorShown(), u"Room type already exists"_s);
        QCOMPARE(form.name->text(), u"Suite"_s);
        // The rupee sign and the comma do not spoil the amount: "₹1,200" reads as 1200.
        QCOMPARE(moneyOf(form.rent), 1200);
        // Idle again: Esc closes.
        QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
        settle();
        QVERIFY(form.closed);
        // Esc gives no value, so `closed` is set while closedWith stays empty.
        QVERIFY(!form.closedWith);
    }

    void aSheetBelow600AndAWindowAt600_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("sheet");
        // The border lies between these two widths: 599 still gets a sheet and 600 already a
        // window.
        QTest::newRow("599") << 599 << true;
        QTest::newRow("600") << 600 << false;
    }
    void aSheetBelow600AndAWindowAt600()
    {
        QFETCH(int, width);
        QFETCH(bool, sheet);
        FakeClock clock;
        QWidget window;
        Form form;
        openOn(window, form, width);
        OverlayHost *host = OverlayHost::find(&window);
        QCOMPARE(host->openEntries().last()->placement(), sheet ? OverlayPlacement::Sheet : OverlayPlacement::Window);
        // findChild would return a hidden hint too, so on a sheet the hint must not have been made
        // at all.
        QCOMPARE(form.frame->findChild<Kbd *>(u"key-hint"_s) != nullptr, !sheet);
        Overlay::close(form.frame);
        settle();
    }

    void busyButtonsKeepTheirColoursAndIgnorePresses()
    {
        QWidget window;
        showWithContext(&window, { .width = 1000 });
        int presses = 0;
        auto *go = new GoButton(
            u"Check in"_s, [&] { ++presses; }, { .busy = true, .tone = GoTone::create }, &window);
        auto *create = new BusyCreateButton(
            u"Add"_s, [&] { ++presses; }, { .busy = true }, &window);
        go->resize(160, 44);
        create->resize(160, 44);
        go->tap();
        create->tap();
        QCOMPARE(presses, 0);
        const QImage shot = picture(go);
        // A spot 6 pixels from the left at half the height lies on the flat fill, clear of the
        // label. The create tone shares its amber with BusyCreateButton, and being busy does not
        // dim it.
        QCOMPARE(shot.pixelColor(6, 22), QColor::fromRgba(BusyCreateButton::amber));
        go->setBusy(false);
        go->tap();
        // The tap ignored while busy was not saved up: the count goes from 0 to 1 by the new tap
        // alone.
        QCOMPARE(presses, 1);
    }

    void anOutlineButtonGrowsTallerSoALongLabelWraps()
    {
        QWidget window;
        showWithContext(&window, { .width = 390 });
        auto *button = new OutlineButton(u"Use another Google account"_s, [] { }, &window);
        const int oneLine = button->heightForWidth(400);
        // At 400 the label fits on one line, so the height asked for by width and the plain size
        // hint have to agree.
        QCOMPARE(oneLine, button->sizeHint().height());
        const TextLook label { .size = 15, .weight = QFont::DemiBold };
        // The padding of 32 leaves 118 of the 150 for words, which takes two lines, so the button
        // grows by one line box, rounded up to whole pixels.
        QCOMPARE(button->heightForWidth(150), oneLine + int(std::ceil(label.lineBox())));
        // Broken at blanks, every word whole and every line inside the padding of 16 a side.
        const QStringList lines = label.wrap(u"Use another Google account"_s, 150 - 32);
        QCOMPARE(lines, (QStringList { u"Use another"_s, u"Google account"_s }));
        for (const QString &line : lines)
            QVERIFY(label.width(line) <= 150 - 32);
    }

    void moneyOfReadsWholeRupees_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        // In this table -1 stands for no amount. Empty text gives none while "0" is an amount of
        // its own, and "12a" is refused whole and not read as 12.
        QTest::newRow("empty") << QString() << -1;
        QTest::newRow("zero") << u"0"_s << 0;
        QTest::newRow("amount") << u"2500"_s << 2500;
        QTest::newRow("seven digits") << u"9999999"_s << 9999999;
        QTest::newRow("not a number") << u"12a"_s << -1;
    }
    void moneyOfReadsWholeRupees()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(moneyOf(text).value_or(-1), value);
    }

    void moneyInputKeepsSevenLatinDigits()
    {
        QWidget window;
        showWithContext(&window, { .width = 1000 });
        auto *input = new MoneyInput({}, &window);
        // Eight Bengali digits go in, 1 to 8: they come out in Latin form and the eighth is
        // dropped.
        input->lineEdit()->insert(u"১২৩৪৫৬৭৮"_s);
        QCOMPARE(input->text(), u"1234567"_s);
    }

    void deskPanelHeights_data()
    {
        QTest::addColumn<bool>("sheet");
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("tall");
        QTest::addColumn<int>("expected");
        // A window's height is held within bounds: 860 on a screen of 800 comes down to 736, on
        // 1200 it stays 860, and 300 is raised to 420. Where no height is asked for, none is
        // given, even when `tall` is set.
        QTest::newRow("860 on 800") << false << 800 << 860 << true << 736;
        QTest::newRow("860 on 1200") << false << 1200 << 860 << true << 860;
        QTest::newRow("300") << false << 1200 << 300 << false << 420;
        QTest::newRow("none in a window") << false << 800 << -1 << true << -1;
        // On a sheet `tall` decides: the same 860 on a screen of 800 gives 728 with it and no
        // fixed height without it.
        QTest::newRow("tall sheet on 800") << true << 800 << 860 << true << 728;
        QTest::newRow("sheet, not tall") << true << 800 << 860 << false << -1;
    }
    void deskPanelHeights()
    {
        QFETCH(bool, sheet);
        QFETCH(int, screen);
        QFETCH(int, height);
        QFETCH(bool, tall);
        QFETCH(int, expected);
        // The table holds plain numbers, so a negative height becomes no height here, and an empty
        // result becomes -1 below.
        const DeskPanelSize size { .height = height < 0 ? std::nullopt : std::optional<int>(height), .tall = tall };
        QCOMPARE(deskPanelHeight(sheet, screen, size).value_or(-1), expected);
    }

    void theWindowAfterADeskPanelOpensFromTheRootThePanelCovers()
    {
        QWidget window;
        auto *root = new QWidget(&window);
        // The host sits on `root` and not on the window, so an anchor one step too high would show
        // as a wrong answer.
        OverlayHost::install(root);
        auto *board = new QWidget(root);
        auto *tile = new QWidget(board);
        const QPointer<QWidget> anchor = followUpAnchor(tile);
        QCOMPARE(anchor.data(), root);
        // The board draws its tiles again while the panel is open.
        delete board;
        // Deleting the board took the tile along, as its child. An anchor on either would be null
        // by now; the root lives on, so the next window still has something to open from.
        QCOMPARE(anchor.data(), root);
    }

    void clockTodayReadsTypedTimes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Blanks around the time and a one-digit hour are taken, and the hour is written back with
        // two digits. A one-digit minute, an hour of 24, a minute of 60, a dot or Bengali digits
        // give no time at all.
        QTest::newRow("spaces") << u" 7:05 "_s << u"07:05"_s;
        QTest::newRow("two-digit hour") << u"18:30"_s << u"18:30"_s;
        QTest::newRow("one-digit minute") << u"07:5"_s << QString();
        QTest::newRow("24:00") << u"24:00"_s << QString();
        QTest::newRow("9:60") << u"9:60"_s << QString();
        QTest::newRow("dot") << u"9.30"_s << QString();
        QTest::newRow("Bengali digits") << u"৯:৩০"_s << QString();
    }
    void clockTodayReadsTypedTimes()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const QDate day(2026, 12, 15);
        const std::optional<QDateTime> read = clockToday(text, day);
        // A refused text becomes an empty string, so the rows that read and the rows that fail
        // share one comparison.
        QCOMPARE(read ? hhmm(*read) : QString(), expected);
        // The typed text holds no date, so the result must lie on the day passed in.
        if (read)
            QCOMPARE(read->date(), day);
    }

    void hhmmWritesTwentyFourHours_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("expected");
        // Hours below ten get a zero in front and the evening counts on past twelve, so five past
        // seven at night is 19:05.
        QTest::newRow("morning") << QTime(9, 5) << u"09:05"_s;
        QTest::newRow("evening") << QTime(19, 5) << u"19:05"_s;
        QTest::newRow("midnight") << QTime(0, 0) << u"00:00"_s;
    }
    void hhmmWritesTwentyFourHours()
    {
        QFETCH(QTime, time);
        QFETCH(QString, expected);
        QCOMPARE(hhmm(QDateTime(QDate(2026, 12, 15), time)), expected);
    }

    void roomListWords_data()
    {
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << QStringList() << QString();
        // The zero in front stays: a room number is kept as the text it is and not written out
        // again as a number.
        QTest::newRow("one, unchanged") << QStringList { u"09"_s } << u"09"_s;
        // 101 to 103 follow one another and shrink to a range with an en dash; 104 is missing, so
        // 105 stands alone after a comma.
        QTest::newRow("a run and one") << QStringList { u"101"_s, u"102"_s, u"103"_s, u"105"_s } << u"101–103, 105"_s;
    }
    void roomListWords()
    {
        QFETCH(QStringList, numbers);
        QFETCH(QString, expected);
        // The leading :: is needed: inside the class the bare name means this test, which hides
        // the function being tested.
        QCOMPARE(::roomListWords(numbers), expected);
    }

    void dueBarReadsAndIsHeardPaidInFullAtOrBelowZero_data()
    {
        QTest::addColumn<double>("due");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("amount");
        QTest::newRow("0") << 0.0 << u"Paid in full"_s << u"₹0"_s;
        // A negative due reads the same as none: -500 shows ₹0 and no minus sign.
        QTest::newRow("-500") << -500.0 << u"Paid in full"_s << u"₹0"_s;
        QTest::newRow("1") << 1.0 << u"Due"_s << u"₹1"_s;
    }
    void dueBarReadsAndIsHeardPaidInFullAtOrBelowZero()
    {
        QFETCH(double, due);
        QFETCH(QString, left);
        QFETCH(QString, amount);
        QWidget window;
        showWithContext(&window, { .width = 1000 });
        auto *bar = new DueBar(due, {}, &window);
        QCOMPARE(bar->leftText(), left);
        QCOMPARE(bar->amountText(), amount);
        // A screen reader hears what it reads.
        bar->show();
        QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(bar);
        QCOMPARE(heard->role(), QAccessible::StaticText);
        // The name joins both texts with a blank, for example "Due ₹1", so the words and the
        // amount are heard in one go.
        QCOMPARE(heard->text(QAccessible::Name), left + u" "_s + amount);
    }

    void numberStepperDisablesEachStepThatLeavesTheBounds_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<bool>("lowers");
        QTest::addColumn<bool>("raises");
        // A step is open when its result stays within the bounds: 2 in 1 to 4 can go both ways, 4
        // can only go down, and 3 in 3 to 3 cannot move at all.
        QTest::newRow("between") << 2 << 1 << 4 << true << true;
        QTest::newRow("at max") << 4 << 1 << 4 << true << false;
        QTest::newRow("at min") << 1 << 1 << 4 << false << true;
        QTest::newRow("min = max") << 3 << 3 << 3 << false << false;
    }
    void numberStepperDisablesEachStepThatLeavesTheBounds()
    {
        QFETCH(int, value);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(bool, lowers);
        QFETCH(bool, raises);
        QWidget window;
        // In Bengali the digits read out differ from the plain number, so the value is compared
        // through L10nX::n further down and not with a fixed text.
        showWithContext(&window, { .width = 1000, .language = Language::Bn });
        QList<int> asked;
        auto *stepper = new NumberStepper(
            value, min, max, [&](int next) { asked << next; }, u"Beds"_s, &window);
        stepper->show();
        QCOMPARE(stepper->lowerButton()->isEnabled(), lowers);
        QCOMPARE(stepper->raiseButton()->isEnabled(), raises);
        // The lower sign is U+2212, the true minus, and not the hyphen on the keyboard.
        QCOMPARE(stepper->lowerButton()->toolTip(), u"\u2212"_s);
        QCOMPARE(stepper->raiseButton()->toolTip(), u"+"_s);
        // A click on a disabled button does nothing. The stepper asks for a value but keeps its
        // own: from 2 the two clicks ask for 1 and then 3, not for 1 and then 2.
        QTest::mouseClick(stepper->lowerButton(), Qt::LeftButton);
        QTest::mouseClick(stepper->raiseButton(), Qt::LeftButton);
        QList<int> expected;
        if (lowers)
            expected << value - 1;
        if (raises)
            expected << value + 1;
        QCOMPARE(asked, expected);
        // One node for screen readers: the label, and the number in the locale's digits.
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(stepper);
        QCOMPARE(node->role(), QAccessible::SpinBox);
        QCOMPARE(node->text(QAccessible::Name), u"Beds"_s);
        QCOMPARE(node->text(QAccessible::Value), L10nX::n(Ctx::of(stepper), value));
        // Its value is read and set through the value interface; the steps say what they change.
        QAccessibleValueInterface *number = node->valueInterface();
        QVERIFY(number);
        QCOMPARE(number->currentValue().toInt(), value);
        QCOMPARE(number->maximumValue().toInt(), max);
        asked.clear();
        // Setting the maximum asks for it once, or not at all when the value is there already. One
        // above the maximum is refused and not cut down to it, which would add a second request.
        number->setCurrentValue(max);
        number->setCurrentValue(max + 1);
        QCOMPARE(asked, value == max ? QList<int>() : QList<int> { max });
        QCOMPARE(stepper->lowerButton()->accessibleName(), u"Beds \u2212"_s);
        QCOMPARE(stepper->raiseButton()->accessibleName(), u"Beds +"_s);
    }

    void aFieldBoxNamesItsInputAfterItsLabel()
    {
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        auto *plain = new SetupInput({});
        auto *named = new SetupInput({ .semanticsLabel = u"Room number"_s });
        // This box begins without a label, so its input gets a name only later, through setLabel.
        auto *box = new FieldBox(QString(), plain);
        column->addWidget(box);
        column->addWidget(new FieldBox(u"From"_s, named));
        auto *stepper = new NumberStepper(1, 0, 9, [](int) {}, QString());
        column->addWidget(new FieldBox(u"Adults"_s, stepper));
        showWithContext(&window, { .width = 600 });
        box->setLabel(u"To"_s);
        QCOMPARE(plain->lineEdit()->accessibleName(), u"To"_s);
        box->setLabel(u"পর্যন্ত"_s);
        // The second label has to replace the first: a name the box gave earlier must not be taken
        // for the input's own.
        QCOMPARE(plain->lineEdit()->accessibleName(), u"পর্যন্ত"_s);
        // A name of its own stays.
        QCOMPARE(named->lineEdit()->accessibleName(), u"Room number"_s);
        QCOMPARE(stepper->accessibleName(), u"Adults"_s);
        // The stepper was given no label of its own, so it takes the box's and passes it on to its
        // buttons.
        QCOMPARE(stepper->raiseButton()->accessibleName(), u"Adults +"_s);
    }

    void aFailedCheckBringsItsFirstFieldIntoViewAndFocus()
    {
        QWidget window;
        auto *scroll = new QScrollArea(&window);
        scroll->setWidgetResizable(true);
        auto *form = new QWidget;
        auto *column = new QVBoxLayout(form);
        QList<FieldBox *> boxes;
        for (int i = 0; i < 12; ++i) {
            boxes << new FieldBox(u"Field %1"_s.arg(i), new SetupInput({}));
            column->addWidget(boxes.last());
        }
        scroll->setWidget(form);
        (new QVBoxLayout(&window))->addWidget(scroll);
        // Twelve fields are far taller than a window of 300, so box 9 starts below the part in
        // view.
        showWithContext(&window, { .width = 600, .height = 300 });
        // The later field gets its error before the earlier one, so the test tells the first in
        // the form's order from the first to be marked.
        boxes[10]->setNote({}, u"Enter an amount"_s);
        boxes[9]->setNote({}, u"Enter a name"_s);
        revealFirstError(form);
        settle();
        // The part of the form in view, in the form's own coordinates: the viewport's corner
        // mapped into the form, with the viewport's size.
        const QRect seen(form->mapFrom(scroll->viewport(), QPoint()), scroll->viewport()->size());
        // The whole box has to be inside, so that the label and the error show along with the
        // input.
        QVERIFY(seen.contains(QRect(boxes[9]->mapTo(form, QPoint()), boxes[9]->size())));
        QVERIFY(boxes[9]->isAncestorOf(window.focusWidget()));
    }

    void numberStepperGrowsItsButtonsOnPhones()
    {
        QWidget window;
        showWithContext(&window, { .width = 390 });
        auto *stepper = new NumberStepper(
            2, 1, 4, [](int) {}, u"Beds"_s, &window);
        stepper->show();
        QCOMPARE(stepper->lowerButton()->sizeHint(), QSize(44, 44));
        // The same window becomes wide and the same stepper has to follow, so the size of its
        // buttons cannot be fixed when they are built.
        showWithContext(&window, { .width = 1000 });
        QCOMPARE(stepper->lowerButton()->sizeHint(), QSize(34, 34));
    }

    void choiceRowShowsTheChosenValueInDangerOnlyWhenItIsTheDangerValue_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("danger");
        QTest::newRow("under repair chosen") << 2 << 1 << true;
        QTest::newRow("in service chosen") << 1 << 0 << false;
        // A value that no choice has leaves the row with nothing chosen, index -1, and both pieces
        // muted.
        QTest::newRow("in no choice") << 7 << -1 << false;
    }
    void choiceRowShowsTheChosenValueInDangerOnlyWhenItIsTheDangerValue()
    {
        QFETCH(int, value);
        QFETCH(int, chosen);
        QFETCH(bool, danger);
        QWidget window;
        showWithContext(&window, { .width = 1000 });
        QVariantList tapped;
        auto *row = new ChoiceRow({ { 1, u"In service"_s, u"check_circle"_s }, { 2, u"Under repair"_s, u"build"_s } },
            value, [&](const QVariant &v) { tapped << v; }, 2, &window);
        row->show();
        const TolloraColors &c = Ctx::of(row).colors;
        QCOMPARE(row->chosenIndex(), chosen);
        for (int i = 0; i < 2; ++i) {
            // Danger belongs to a choice that is both chosen and the danger value; "Under repair"
            // is as muted as the other while it is not chosen.
            const QColor expected = i != chosen ? c.muted : danger ? c.danger : c.ink;
            QCOMPARE(row->inkOf(i), expected);
            QCOMPARE(row->pieceAt(i)->isSelected(), i == chosen);
        }
        // A tap reports its choice, also when it is the chosen one already.
        row->pieceAt(1)->tap();
        row->pieceAt(1)->tap();
        QCOMPARE(tapped, QVariantList({ 2, 2 }));
    }

    void choiceRowWrapsAChoiceThatDoesNotFit()
    {
        QWidget window;
        showWithContext(&window, { .width = 1000 });
        auto *column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        auto *row = new ChoiceRow({ { 1, u"In service"_s, {} }, { 2, u"Under repair"_s, {} }, { 3, u"Closed"_s, {} } },
            1, [](const QVariant &) {});
        column->addWidget(row);
        column->addStretch();
        settle();
        const int oneLine = row->height();
        QCOMPARE(row->pieceAt(2)->y(), row->pieceAt(0)->y());
        // Room for the first two pieces and 20 pixels more, which is too little for the third, so
        // that one has to go to a second line.
        window.resize(row->pieceAt(0)->width() + row->pieceAt(1)->width() + 20, window.height());
        settle();
        QVERIFY(row->pieceAt(2)->y() > row->pieceAt(0)->y());
        // The row must take the extra height too, or its second line would be cut off.
        QVERIFY(row->height() > oneLine);
    }

    // Plain words the label draws itself; rich or selectable words QLabel draws.
    void aKitLabelDrawsItsRoleUnderTheRootStyleSheet_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<bool>("selectable");
        QTest::newRow("plain") << u"WWW"_s << false;
        QTest::newRow("selectable") << u"WWW"_s << true;
        QTest::newRow("rich") << u"<b>WWW</b>"_s << false;
    }

    void aKitLabelDrawsItsRoleUnderTheRootStyleSheet()
    {
        QFETCH(QString, words);
        QFETCH(bool, selectable);
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        // Letters this large and heavy have strokes with solid inner pixels. The lookup below
        // wants an exact colour, which thin smoothed text might not hold anywhere.
        auto *label = new KitLabel(words, 48, QFont::Black, &TolloraColors::muted);
        if (selectable)
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        column->addWidget(label);
        showWithContext(&window, { .width = 400 });
        const TolloraColors &c = Ctx::of(label).colors;
        // Takes a new picture at each call, so the checks after setRole see the label as redrawn.
        const auto draws = [label](const QColor &color) {
            const QImage image = label->grab().toImage();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixelColor(x, y) == color)
                        return true;
            return false;
        };
        QVERIFY(draws(c.muted));
        // Finding the role's colour is not enough: ink must be missing as well, or part of the
        // words could be drawn in the wrong colour unnoticed.
        QVERIFY(!draws(c.ink));
        label->setRole(&TolloraColors::danger);
        QVERIFY(draws(c.danger));
        QVERIFY(!draws(c.muted));
    }

    void aPlainKitLabelDrawsItsWordsAsAStockLabelOfItsColour()
    {
        // Mixes Latin and Bengali, curved quotes and a raised dot, so changes of script within a
        // line are compared along with the wrapping.
        const QString words = u"Rooms turn “To clean” after check-out · রুম পরিষ্কার বাকি"_s;
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        auto *kit = new KitLabel(words, 14, QFont::Medium, &TolloraColors::muted);
        auto *stock = new QLabel(words);
        stock->setFont(kit->font());
        stock->setWordWrap(true);
        column->addWidget(kit);
        column->addWidget(stock);
        column->addStretch();
        showWithContext(&window, { .width = 240 });
        // The colour comes from the context, which the window gets from showWithContext, so the
        // stock label is coloured after that call.
        stock->setStyleSheet(u"QLabel { color: %1; }"_s.arg(Ctx::of(kit).colors.muted.name()));
        QCOMPARE(kit->size(), stock->size());
        // Each pixel has to match, so the kit's own drawing may not shift, space or smooth the
        // words differently from QLabel.
        QCOMPARE(kit->grab().toImage(), stock->grab().toImage());
    }

    void aKitLabelDrawsAHalfSizeBetweenTheWholeSizesAroundIt()
    {
        const QString words = u"Rooms turn “To clean” after check-out · রুম পরিষ্কার বাকি"_s;
        // Each size gets a window of its own that ends with the call, so what comes back is
        // measured values and not the label.
        const auto drawn = [&](qreal size) {
            QWidget window;
            auto *column = new QVBoxLayout(&window);
            auto *label = new KitLabel(words, size, QFont::Normal, &TolloraColors::ink);
            column->addWidget(label);
            column->addStretch();
            showWithContext(&window, { .width = 240 });
            // Wrapped onto lines of its own height at that width, and painted within them.
            const Ink ink = inkOf(label->grab().toImage());
            // QCOMPARE_LE returns without a value when it fails, which a lambda that returns a
            // pair cannot do; the inner lambda gives it a void one to leave. The ink may reach one
            // pixel past the height.
            [&] { QCOMPARE_LE(ink.bottom, label->heightForWidth(label->width()) + 1); }();
            return std::pair { ink, label->heightForWidth(label->width()) };
        };
        const auto [small, smallHeight] = drawn(12);
        const auto [middle, middleHeight] = drawn(12.5);
        const auto [large, largeHeight] = drawn(13);
        // If 12.5 were rounded to a whole size, its ink and height would equal those of 12 or 13;
        // the strict comparisons on both sides rule that out.
        QCOMPARE_GT(middle.area, small.area);
        QCOMPARE_LT(middle.area, large.area);
        QCOMPARE_GT(middleHeight, smallHeight);
        QCOMPARE_LT(middleHeight, largeHeight);
    }

    // Labels share their measures: a label measures as a fresh one of its words and widest width,
    // and its new words once they change.
    void aKitLabelMeasuresAsAFreshLabelOfItsWordsAndWidth()
    {
        const QString words = u"A guest's papers are kept for the police register as the law asks, and shown again"_s;
        // The yardstick: a stock QLabel with the same font, wrapping and widest width, made anew
        // each time and so without a measure kept from before.
        const auto fresh = [](const QWidget &like, const QString &text) {
            auto plain = std::make_unique<QLabel>(text);
            plain->setFont(like.font());
            plain->setWordWrap(true);
            plain->setMaximumWidth(like.maximumWidth());
            return plain;
        };
        KitLabel label(words, 14, QFont::Normal, &TolloraColors::ink);
        QCOMPARE(label.sizeHint(), fresh(label, words)->sizeHint());
        QCOMPARE(label.heightForWidth(120), fresh(label, words)->heightForWidth(120));
        KitLabel narrow(words, 14, QFont::Normal, &TolloraColors::ink);
        // Same words and font as the first label but at most 160 wide: a measure shared by words
        // alone would hand back the first label's size here.
        narrow.setMaximumWidth(160);
        QCOMPARE(narrow.sizeHint(), fresh(narrow, words)->sizeHint());
        QVERIFY(narrow.sizeHint() != label.sizeHint());
        // The sizes of the long text have been asked for by now, so a measure kept for it must not
        // be given out once the words change.
        label.setText(u"Short"_s);
        QCOMPARE(label.sizeHint(), fresh(label, u"Short"_s)->sizeHint());
        QCOMPARE(label.minimumSizeHint(), fresh(label, u"Short"_s)->minimumSizeHint());
        QCOMPARE(label.heightForWidth(120), fresh(label, u"Short"_s)->heightForWidth(120));
    }

    void dropdownShowsTheHintThenTheChosenItemBeforeItsArrow()
    {
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        QList<int> changed;
        auto *box = new Dropdown({ .items = { u"Assam"_s, u"Dadra and Nagar Haveli and Daman and Diu"_s },
            .hintText = u"Pick the state"_s,
            .onChanged = [&](int index) { changed << index; },
            .key = u"state"_s });
        column->addWidget(box);
        column->addStretch();
        showWithContext(&window, { .width = 240 });
        // No choice is given at the start, so there is neither an item nor a current text.
        QVERIFY(!box->shownItem());
        QCOMPARE(box->currentText(), QString());
        box->setCurrentIndex(1);
        // A choice set from code is reported through onChanged too, and clearing it further down
        // reports -1.
        QCOMPARE(changed, QList<int>({ 1 }));
        QWidget *shown = box->shownItem();
        QVERIFY(shown);
        // The long name stays before the arrow, inside the padding.
        QVERIFY(shown->geometry().right() < box->width() - 22);
        QVERIFY(shown->x() >= 12);
        // The item lies on top of the box, so it has to let the mouse through; otherwise a click
        // on the name would not reach the box.
        QVERIFY(shown->testAttribute(Qt::WA_TransparentForMouseEvents));
        box->setCurrentIndex(-1);
        QVERIFY(!box->shownItem());
        QCOMPARE(changed, QList<int>({ 1, -1 }));
    }

    void aClickAnywhereInAFieldsBoxPutsTheCursorInIt_data()
    {
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<QString>("edge");
        // Two line counts times three edges give six rows, so the single-line and the multi-line
        // editor are both tried.
        for (int count : { 1, 3 })
            for (const QString &edge : { u"top"_s, u"bottom"_s, u"left"_s })
                QTest::addRow("%d lines, %s", count, qPrintable(edge)) << count << edge;
    }

    void aClickAnywhereInAFieldsBoxPutsTheCursorInIt()
    {
        QFETCH(int, lineCount);
        QFETCH(QString, edge);
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        auto *other = new SetupInput({});
        auto *input = new SetupInput({ .lineCount = lineCount });
        column->addWidget(other);
        column->addWidget(input);
        showWithContext(&window, { .width = 400, .height = 240 });
        input->setText(u"Sonar Bangla"_s);
        // The focus starts in the other field, so finding it in this one afterwards is the work of
        // the click.
        other->editor()->setFocus();
        const QRect inner = input->editor()->geometry();
        QVERIFY(inner.top() > 4 && inner.left() > 4); // the box is wider than its editor
        // The editor begins more than 4 pixels in from the top and the left, so a click 3 pixels
        // from those edges hits the bare box around it.
        const QPoint at = edge == u"top"_s ? QPoint(inner.center().x(), 3)
            : edge == u"bottom"_s          ? QPoint(inner.center().x(), input->height() - 3)
                                           : QPoint(3, inner.top() + 4);
        QTest::mouseClick(input, Qt::LeftButton, {}, at);
        QCOMPARE(window.focusWidget(), input->editor());
        // A click left of the text puts the cursor before its first letter. The multi-line field
        // has no line edit and skips this check.
        if (edge == u"left"_s && input->lineEdit())
            QCOMPARE(input->lineEdit()->cursorPosition(), 0);
    }

    void aFieldsContextMenuSpeaksTheAppsLanguage_data()
    {
        QTest::addColumn<bool>("bengali");
        QTest::addColumn<QStringList>("entries");
        // The order counts: the checks below pick entries by place, 0 for undo, 2 for cut, 3 for
        // copy, 5 for delete and 6 for select all. Paste, at 4, is not checked for being enabled,
        // as the test puts nothing on the clipboard.
        QTest::newRow("en") << false
                            << QStringList { u"Undo"_s, u"Redo"_s, u"Cut"_s, u"Copy"_s, u"Paste"_s, u"Delete"_s,
                                   u"Select all"_s };
        QTest::newRow("bn") << true
                            << QStringList { u"পূর্বাবস্থায় ফেরান"_s, u"আবার করুন"_s, u"কাটুন"_s, u"কপি করুন"_s,
                                   u"পেস্ট করুন"_s, u"মুছুন"_s, u"সব বেছে নিন"_s };
    }

    void aFieldsContextMenuSpeaksTheAppsLanguage()
    {
        QFETCH(bool, bengali);
        QFETCH(QStringList, entries);
        EditMenu::install();
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        auto *input = new SetupInput({});
        column->addWidget(input);
        showWithContext(&window, { .width = 400, .height = 120, .language = bengali ? Language::Bn : Language::En });
        input->setText(u"Sonar Bangla"_s);
        // Marks "Sonar", the first five letters, so cut, copy and delete have something to act on
        // while the rest is still there to select.
        input->lineEdit()->setSelection(0, 5);
        QContextMenuEvent ask(QContextMenuEvent::Mouse, QPoint(4, 4), input->editor()->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(input->editor(), &ask);
        QMenu *menu = nullptr;
        // The menu may come up after the event returns, so it is looked up again until it is found
        // and visible.
        QTRY_VERIFY((menu = window.findChild<QMenu *>(u"edit-menu"_s)) && menu->isVisible());
        QStringList shown;
        QStringList enabled;
        for (const QAction *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            shown << action->text();
            if (action->isEnabled())
                enabled << action->text();
        }
        QCOMPARE(shown, entries);
        // A selection to cut, copy and delete and more text to select; nothing typed to undo.
        QCOMPARE(enabled.contains(entries[0]), false);
        QVERIFY(enabled.contains(entries[2]) && enabled.contains(entries[3]) && enabled.contains(entries[5]));
        QVERIFY(enabled.contains(entries[6]));
        // Drawn as the pop-up menus: the surface and the app's face, not the editor's bare sheet.
        const QImage image = menu->grab().toImage();
        // Four pixels below the top edge is still above the words of the first entry, so the plain
        // background is read.
        const QColor middle = image.pixelColor(image.width() / 2, 4);
        QCOMPARE(middle.rgb(), Ctx::of(&window).colors.surface.rgb());
        // QFontInfo tells the font really in use; QFont would give back the family asked for even
        // if it could not be found.
        QCOMPARE(QFontInfo(menu->font()).family(), u"Outfit"_s);
        menu->close();
    }

    void smallControlsHoldTheirLeastSizeWhenSqueezed()
    {
        QWidget window;
        auto *row = new QHBoxLayout(&window);
        row->setContentsMargins(0, 0, 0, 0);
        auto *button = new SmallButton(u"Add another room type"_s, [] {}, u"add"_s);
        auto *chip = new PickChip(u"Deluxe double with balcony"_s, PickLook::normal, [] {});
        row->addWidget(button);
        row->addWidget(chip);
        showWithContext(&window, { .width = 40, .height = 60 });
        window.resize(40, 60);
        settle();
        // Two controls of 34 already need 68 of the 40 asked for, so the squeeze has to stop at
        // the least size and cannot make both fit.
        QVERIFY(button->width() >= 34 && button->height() >= 34);
        QVERIFY(chip->width() >= 34 && chip->height() >= 34);
    }

    void theFootsCloseKeepsItsWholeLabelWhenSqueezed_data()
    {
        QTest::addColumn<bool>("bengali");
        QTest::newRow("en") << false;
        QTest::newRow("bn") << true;
    }

    void theFootsCloseKeepsItsWholeLabelWhenSqueezed()
    {
        QFETCH(bool, bengali);
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        // Without options the foot shows its Close button alone, so that button takes the whole
        // squeeze.
        auto *foot = new DeskFoot({});
        column->addWidget(foot);
        showWithContext(&window, { .width = 60, .height = 100, .language = bengali ? Language::Bn : Language::En });
        window.resize(60, 100);
        settle();
        auto *close = foot->findChild<OutlinedCloseButton *>();
        QVERIFY(close);
        QVERIFY(close->width() >= 64);
        // The label's length differs by language, so the width is held against the button's own
        // size hint as well as the fixed 64.
        QVERIFY(close->width() >= close->sizeHint().width());
    }

    // A screen reader hears a drop-down by its label with its choice as the value, and its press
    // opens the list.
    void aDropdownIsHeardByItsLabelWithItsChoiceAsItsValue()
    {
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        auto *box = new Dropdown({ .items = { u"Cash"_s, u"UPI"_s }, .chosen = 1, .hintText = u"Pick a mode"_s,
            .semanticsLabel = u"Payment mode"_s });
        column->addWidget(box);
        showWithContext(&window, { .width = 300 });
        QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(box);
        QCOMPARE(heard->role(), QAccessible::ComboBox);
        QCOMPARE(heard->text(QAccessible::Name), u"Payment mode"_s);
        QCOMPARE(heard->text(QAccessible::Value), u"UPI"_s);
        box->setCurrentIndex(-1);
        // With nothing chosen the hint takes the place of the value, so a listener learns what the
        // box is waiting for.
        QCOMPARE(heard->text(QAccessible::Value), u"Pick a mode"_s);
        QVERIFY(heard->state().collapsed);
        // Opens the list the way a screen reader does, through the action interface and without
        // mouse or key.
        heard->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(box->view()->isVisible());
        QVERIFY(heard->state().expanded);
        box->hidePopup();
    }

    // The day picker opens with the keyboard on the day given; the arrows move it and Enter picks.
    // A tall window's foot lies near the window's bottom: a toast stands above it, not over its
    // buttons.
    void aToastStandsClearOfATallWindowsFoot()
    {
        QWidget window;
        showWithContext(&window, { .width = 1280, .height = 720 });
        QPointer<DeskFoot> foot;
        const auto build = [&](QWidget *, bool sheet) -> std::unique_ptr<QWidget> {
            auto *body = new QLabel(u"₹1,000 due"_s);
            // 900 is more than the window's 720, so the panel grows as tall as it may and its foot
            // comes down near the bottom edge.
            body->setMinimumHeight(900);
            foot = new DeskFoot({ .sheet = sheet, .main = new GoButton(u"Save"_s, [] {}), .keyHint = u"Enter saves"_s });
            return std::make_unique<DeskFrame>(DeskFrameOptions { .sheet = sheet, .title = u"Take money"_s,
                .body = body, .foot = foot, .scroll = true });
        };
        showDeskPanel(&window, build, 560);
        settle();
        QVERIFY(foot && foot->isVisible());
        const int footTop = foot->mapTo(&window, QPoint()).y();
        // Makes sure the set-up can fail at all: the foot reaches higher than the toast's usual
        // distance from the bottom, so a toast left in its usual place would cover part of it.
        QVERIFY(window.height() - footTop > Toast::bottom);
        Toast::show(&window, u"Saved"_s);
        settle();
        auto *toast = window.findChild<QWidget *>(u"toast"_s);
        QVERIFY(toast);
        // The card stands inside its widget, with room below it for its shadow and its way in.
        const int roomBelow = 50;
        // The widget is taller than the card it draws, so 50 is taken off its bottom before it is
        // held against the top of the foot.
        QVERIFY(toast->geometry().bottom() - roomBelow <= footTop);
        Overlay::close(foot);
        settle();
    }

    void theDayPickerStartsOnTheChosenDay()
    {
        QWidget window;
        showWithContext(&window, { .width = 1000, .height = 800 });
        // QApplication::focusWidget, read below, has nothing to give without an active window.
        QApplication::setActiveWindow(&window);
        // The task starts at once and is kept, not awaited: the test has to press keys while the
        // picker is open and reads the result at the end.
        auto picking = pickDay(&window, { .initial = QDate(2026, 12, 21), .first = QDate(2026, 12, 1), .last = QDate(2027, 3, 31) });
        QTRY_VERIFY(window.findChild<QCalendarWidget *>(u"day-picker-calendar"_s));
        auto *calendar = window.findChild<QCalendarWidget *>(u"day-picker-calendar"_s);
        // Waits for the focus to be inside the calendar, as the keys that follow are meant for it;
        // one sent too early would be lost.
        QTRY_VERIFY(calendar->isAncestorOf(QApplication::focusWidget()));
        pressOnFocus(Qt::Key_Right);
        QCOMPARE(calendar->selectedDate(), QDate(2026, 12, 22));
        pressOnFocus(Qt::Key_Return);
        QVERIFY(finishes(picking));
        // Reached with the task already finished, so waitFor hands over the day and does not
        // block.
        QCOMPARE(QCoro::waitFor(picking), std::optional(QDate(2026, 12, 22)));
    }

    void theWheelOverAClosedDropdownScrollsThePage()
    {
        QScrollArea page;
        auto *content = new QWidget;
        auto *column = new QVBoxLayout(content);
        // The middle one of three is chosen, so a step by the wheel in either direction would
        // show.
        auto *box = new Dropdown({ .items = { u"Assam"_s, u"Bihar"_s, u"Goa"_s }, .chosen = 1 });
        column->addWidget(box);
        // Makes the page far longer than the 300-high window, so there is something to scroll.
        column->addSpacing(2000);
        page.setWidget(content);
        page.setWidgetResizable(true);
        showWithContext(&page, { .width = 400, .height = 300 });
        const QPoint at = box->rect().center();
        // One notch down: an angle of -120, with no distance in pixels given.
        QWheelEvent wheel(at, box->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &wheel);
        QCOMPARE(box->currentIndex(), 1);
        // Left to the widgets under it: the page's scroll area takes it.
        QVERIFY(!wheel.isAccepted());
        // The refused event is used a second time, so its flag is set back before the test hands
        // it to the page's viewport itself.
        wheel.setAccepted(true);
        QApplication::sendEvent(page.viewport(), &wheel);
        QVERIFY(page.verticalScrollBar()->value() > 0);
    }

    void dropdownDrawsTheErrorOutline()
    {
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        auto *box = new Dropdown({ .items = { u"Assam"_s }, .chosen = 0 });
        column->addWidget(box);
        showWithContext(&window, { .width = 240 });
        const TolloraColors &c = Ctx::of(box).colors;
        // Row 0 at the middle of the width lies on the outline, away from the corners. Each call
        // takes a new picture, so it sees the change made by setError.
        const auto edge = [box] { return box->grab().toImage().pixelColor(box->width() / 2, 0); };
        QCOMPARE(edge(), c.line);
        box->setError(true);
        QCOMPARE(edge(), c.danger);
    }

    void dropdownOpensARoundedListInTheContextsColours()
    {
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        QStringList states;
        for (int i = 0; i < 36; ++i)
            states << u"State %1"_s.arg(i);
        auto *box = new Dropdown({ .items = states, .chosen = 3 });
        column->addWidget(box);
        column->addStretch();
        // The list opens in a window of its own, and the dark theme shows whether it takes over
        // the colours of the box or falls back to light ones.
        showWithContext(&window, { .width = 300, .height = 900, .dark = true });
        box->showPopup();
        settle();
        // The view is the list alone; its window is the pop-up drawn around it, which is what gets
        // measured.
        QWidget *menu = box->view()->window();
        QVERIFY(menu->isVisible());
        QVERIFY(menu->height() <= 420 + 16);
        const QImage picture = menu->grab().toImage();
        // A clear pixel in the corner shows that the pop-up lets the page through outside its
        // rounded edge and is not a full square.
        QCOMPARE(picture.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(picture.pixelColor(picture.width() - 4, picture.height() / 2), Ctx::of(box).colors.surface);
        box->hidePopup();
    }

    void infoNotePutsItsActionBesideFrom420InsideWidth_data()
    {
        QTest::addColumn<int>("inside");
        QTest::addColumn<bool>("beside");
        QTest::newRow("420") << 420 << true;
        QTest::newRow("419") << 419 << false;
    }
    void infoNotePutsItsActionBesideFrom420InsideWidth()
    {
        QFETCH(int, inside);
        QFETCH(bool, beside);
        QWidget window;
        showWithContext(&window, { .width = 1000 });
        auto *action = new SmallButton(
            u"Add"_s, [] {}, u"add"_s);
        auto *note = new InfoNote(u"Rooms can be added later."_s, action, u"info_outline"_s, &window);
        // The limit counts the width inside the padding, so the padding is added twice to get the
        // outer width.
        note->setGeometry(0, 0, inside + 2 * InfoNote::padding, 120);
        note->show();
        settle();
        QCOMPARE(note->actionBeside(), beside);
        const QLabel *text = note->findChild<QLabel *>();
        // The icon stands level with the first line of text, whatever the action beside it.
        const QImage picture = note->grab().toImage();
        // Finds the first row with a dark pixel, a grey below 140, in the columns from `from` up
        // to but not including `to`; -1 when there is none.
        const auto inkTop = [&](int from, int to) {
            for (int y = 0; y < picture.height(); ++y)
                for (int x = from; x < to; ++x)
                    if (qGray(picture.pixel(x, y)) < 140)
                        return y;
            return -1;
        };
        const int iconTop = inkTop(InfoNote::padding, InfoNote::padding + 18);
        const int textTop = inkTop(text->x(), text->geometry().right());
        // Letters and icon have different shapes, so 4 pixels of difference are allowed. The tests
        // for >= 0 keep two misses, -1 and -1, from passing as level.
        QVERIFY2(iconTop >= 0 && textTop >= 0 && std::abs(iconTop - textTop) <= 4,
            qPrintable(u"icon %1, text %2"_s.arg(iconTop).arg(textTop)));
        if (beside) {
            QVERIFY(action->x() > text->geometry().right());
        } else {
            QVERIFY(action->y() > text->geometry().bottom());
            // QRect::right is the last column inside, so the note's own right edge is width - 1;
            // taking off the padding gives the column where the action must end.
            QCOMPARE(action->geometry().right(), note->width() - 1 - InfoNote::padding);
        }
    }

    void deskFootWithoutMainShowsOnlyClose_data()
    {
        QTest::addColumn<bool>("sheet");
        QTest::newRow("window") << false;
        QTest::newRow("sheet") << true;
    }
    void deskFootWithoutMainShowsOnlyClose()
    {
        QFETCH(bool, sheet);
        // Figures are handed in here too, but without a main button the foot does not show them.
        FootOn at(sheet ? 390 : 760, { .sheet = sheet, .figures = twoFigures() });
        QCOMPARE(at.closes().size(), 1);
        QVERIFY(!at.hint());
        QVERIFY(at.figures().isEmpty());
        const QRect close = at.placeOf(at.closes().first());
        QCOMPARE(close.right(), at.foot->width() - 1 - panelSide(sheet));
        // On a sheet Close reaches from padding to padding; in a window it keeps to a width of its
        // own at the right.
        if (sheet)
            QCOMPARE(close.left(), panelSide(sheet));
        else
            QVERIFY(close.width() < 200);
    }

    void deskFootMainOnlyInAWindowShowsOnlyTheMainButtonAtTheRight()
    {
        auto *main = new GoButton(u"Save"_s, [] {});
        // The figures are given but must not show: with mainOnly a window's foot leaves out
        // figures, hint and Close alike.
        FootOn at(760, { .figures = twoFigures(), .main = main, .mainOnly = true });
        QVERIFY(at.closes().isEmpty());
        QVERIFY(!at.hint());
        QVERIFY(at.figures().isEmpty());
        QCOMPARE(at.placeOf(main).right(), at.foot->width() - 1 - panelSide(false));
    }

    void deskFootOnASheetHasNoKeyHintNorClose_data()
    {
        QTest::addColumn<bool>("figures");
        QTest::newRow("with figures") << true;
        QTest::newRow("main alone") << false;
    }
    void deskFootOnASheetHasNoKeyHintNorClose()
    {
        QFETCH(bool, figures);
        auto *main = new GoButton(u"Check in"_s, [] {});
        FootOn at(390, { .sheet = true, .figures = figures ? twoFigures() : QList<QWidget *>(), .main = main });
        QVERIFY(at.closes().isEmpty());
        QVERIFY(!at.hint());
        const QRect button = at.placeOf(main);
        QCOMPARE(button.right(), at.foot->width() - 1 - panelSide(true));
        // The button ends at the same right edge either way. With figures it begins after the last
        // of them; alone it fills the width between the paddings.
        if (figures) {
            const QList<FootFigure *> shown = at.figures();
            QCOMPARE(shown.size(), 2);
            QVERIFY(at.placeOf(shown.last()).right() < button.left());
        } else {
            QCOMPARE(button.left(), panelSide(true));
        }
    }

    void deskFootInAWindowSpreadsFiguresAndButtonsAndWrapsWhenNarrow_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wrapped");
        QTest::newRow("wide") << 760 << false;
        QTest::newRow("narrow") << 420 << true;
    }
    void deskFootInAWindowSpreadsFiguresAndButtonsAndWrapsWhenNarrow()
    {
        QFETCH(int, width);
        QFETCH(bool, wrapped);
        auto *main = new GoButton(u"Check in"_s, [] {}, { .tone = GoTone::create });
        FootOn at(width, { .figures = twoFigures(), .main = main });
        QCOMPARE(at.closes().size(), 1);
        QVERIFY(at.hint());
        QCOMPARE(at.hint()->label(), u"Enter saves · Esc closes"_s);
        const QList<FootFigure *> figures = at.figures();
        QCOMPARE(at.placeOf(figures.first()).left(), panelSide(false));
        const QRect button = at.placeOf(main);
        QCOMPARE(button.right(), at.foot->width() - 1 - panelSide(false));
        // From left to right come the key hint, Close and then the main button, which ends at the
        // right padding.
        QVERIFY(at.placeOf(at.hint()).right() < at.placeOf(at.closes().first()).left());
        QVERIFY(at.placeOf(at.closes().first()).right() < button.left());
        // Nothing is cut: every piece lies inside the foot.
        QVERIFY(at.foot->rect().contains(button));
        // The buttons have wrapped when the main one begins below the figures. Comparing with
        // `wrapped` checks both ways, so at 760 they must still share a line.
        QCOMPARE(button.top() > at.placeOf(figures.first()).bottom(), wrapped);
    }

    void heldEnterOnADeskPanelSendsOneSlowRequest()
    {
        SessionDesk desk;
        // The answer is held back for 1500 ms on the desk's clock, which keeps the request open
        // during all the key presses below.
        desk.service.on("POST", u"/api/v1/hotels/h1/stays/s1/checkin"_s, FakeAnswer::json(QJsonObject()).after(1500ms));
        QWidget window;
        showWithContext(&window, { .width = 1000, .height = 800 });
        QPointer<DeskFrame> frame;
        bool closed = false;
        const auto build = [&](QWidget *, bool sheet) -> std::unique_ptr<QWidget> {
            // The main button has no action of its own; the request comes from the frame's
            // onSubmit.
            auto *foot = new DeskFoot({ .sheet = sheet, .main = new GoButton(u"Check in"_s, {}) });
            auto made = std::make_unique<DeskFrame>(DeskFrameOptions { .sheet = sheet,
                .title = u"Check in"_s,
                .body = new SetupInput({ .key = u"guest"_s }),
                .foot = foot,
                .onSubmit = [&]() -> QCoro::Task<> {
                    // The shared pointer lives in the coroutine, so the client cannot go away
                    // while the answer is awaited.
                    const std::shared_ptr<ApiClient> api = desk.container.read(apiProvider);
                    co_await api->post(u"/api/v1/hotels/h1/stays/s1/checkin"_s);
                    if (frame)
                        Overlay::close(frame, true);
                } });
            frame = made.get();
            return made;
        };
        // The captures live in the lambda object and not in the coroutine, so `open` is a named
        // local that is still there when the panel closes and the coroutine goes on.
        const auto open = [&]() -> QCoro::Task<> {
            co_await showDeskPanel(&window, build, 760);
            closed = true;
        };
        open();
        settle();
        QVERIFY(frame);
        QWidget *field = frame->findChild<QWidget *>(u"guest"_s);
        // One real press and eight repeats come before the test has seen a request arrive, so the
        // frame has to count as busy from the first press on.
        press(field, Qt::Key_Return);
        for (int i = 0; i < 8; ++i)
            press(field, Qt::Key_Return, Qt::NoModifier, true);
        // The request reaches the service through the event loop, so the test waits for it before
        // sending more keys; those then fall while the answer is pending.
        QVERIFY(QTest::qWaitFor([&] { return !desk.service.log().isEmpty(); }));
        for (int i = 0; i < 4; ++i)
            press(field, Qt::Key_Enter, Qt::KeypadModifier, true);
        // Gives a second request, had one been sent, 50 ms to show up in the log.
        QTest::qWait(50);
        QVERIFY(frame->isBusy());
        QTest::keyClick(field, Qt::Key_Escape);
        settle();
        QVERIFY(!closed);
        // Only now can the answer come in, and with it the close that ends `open`.
        desk.clock.advance(1500ms);
        QVERIFY(QTest::qWaitFor([&] { return closed; }));
        QCOMPARE(desk.service.requestsTo("POST", u"/api/v1/hotels/h1/stays/s1/checkin"_s).size(), 1);
    }

    // A scrolling body holding wrapped text and a warning strip: the window has room for all of
    // it and nothing is stretched, or the window is bounded by the layer and the body scrolls.
    void aDeskPanelIsAsTallAsItsScrollingBody_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("scrolls");
        // Three labels fit in a window of 800, so the body must not scroll; sixty do not, so it
        // must.
        QTest::newRow("window, room to spare") << 1000 << 3 << false;
        QTest::newRow("window, longer than the screen") << 1000 << 60 << true;
        QTest::newRow("sheet, room to spare") << 390 << 3 << false;
    }

    void aDeskPanelIsAsTallAsItsScrollingBody()
    {
        QFETCH(int, width);
        QFETCH(int, lines);
        QFETCH(bool, scrolls);
        QWidget window;
        showWithContext(&window, { .width = width, .height = 800 });
        QPointer<DeskFrame> frame;
        QPointer<MoneyLine> rent;
        const auto build = [&](QWidget *, bool sheet) -> std::unique_ptr<QWidget> {
            auto *body = new QWidget;
            auto *column = new QVBoxLayout(body);
            rent = new MoneyLine(u"Room rent"_s, u"2 nights"_s, u"₹5,000"_s);
            column->addWidget(rent);
            for (int i = 0; i < lines; ++i)
                column->addWidget(new KitLabel(u"A guest's papers are kept for the police register as the law "
                                               "asks, and shown again at the next stay."_s,
                    14, QFont::Normal, &TolloraColors::ink));
            column->addWidget(new WarnStrip(u"Room <b>204</b> is not cleaned yet"_s, u"warning_amber"_s,
                new SmallButton(u"Mark clean"_s, [] {})));
            auto made = std::make_unique<DeskFrame>(DeskFrameOptions { .sheet = sheet,
                .title = u"Guest papers"_s,
                .body = body,
                .foot = new DeskFoot({ .sheet = sheet }),
                .scroll = true });
            frame = made.get();
            return made;
        };
        showDeskPanel(&window, build, 560);
        settle();
        QVERIFY(frame);
        auto *scroll = frame->findChild<QScrollArea *>();
        QVERIFY(scroll);
        // A scroll bar whose maximum is 0 has nothing to scroll, which means the viewport holds
        // the entire body.
        QCOMPARE(scroll->verticalScrollBar()->maximum() > 0, scrolls);
        // A line taller than it needs at its width would mean that spare room was spread over the
        // body instead of the panel shrinking to fit.
        QCOMPARE(rent->height(), rent->heightForWidth(rent->width()));
        // This holds for sixty labels too: the panel stops at the window's edges and the rest is
        // reached by scrolling.
        QVERIFY(QRect(QPoint(), window.size()).contains(QRect(frame->mapTo(&window, QPoint()), frame->size())));
        Overlay::close(frame);
        settle();
    }

    void shots_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("bengali");
        // Two widths, two themes and two languages give eight rows, named for example "390 dark
        // bn".
        for (int width : { 390, 1280 })
            for (bool dark : { false, true })
                for (bool bengali : { false, true })
                    QTest::newRow(qPrintable(
                        u"%1 %2 %3"_s.arg(width).arg(dark ? u"dark"_s : u"light"_s, bengali ? u"bn"_s : u"en"_s)))
                        << width << dark << bengali;
    }
    void shots()
    {
        QFETCH(int, width);
        QFETCH(bool, dark);
        QFETCH(bool, bengali);
        FakeClock clock;
        const ShotSetup setup {
            .width = width, .height = 900, .dark = dark, .language = bengali ? Language::Bn : Language::En
        };
        QWidget window;
        showWithContext(&window, setup);
        Form form;
        openForm(&window, &form);
        settle();
        QVERIFY(!saveShot(picture(&window), shotName(u"form-panel"_s, setup)).isEmpty());
        // Closed before the desk panel opens, so the second picture does not show one panel on top
        // of the other.
        Overlay::close(form.frame);
        settle();
        QPointer<DeskFrame> desk;
        showDeskPanel(
            &window,
            [&](QWidget *context, bool sheet) -> std::unique_ptr<QWidget> {
                const Ctx &ctx = Ctx::of(context);
                auto *body = new QWidget;
                auto *column = new QVBoxLayout(body);
                column->addWidget(new StepHead(u"payments"_s, tr2(ctx, u"Money"_s, u"টাকা"_s)));
                column->addWidget(
                    new MoneyLine(tr2(ctx, u"Room rent"_s, u"রুম ভাড়া"_s), u"2 nights"_s, L10nX::money(ctx, 5000)));
                column->addWidget(new MoneyLine(tr2(ctx, u"Total"_s, u"মোট"_s), {}, L10nX::money(ctx, 5600), true));
                column->addWidget(new DueBar(3600));
                column->addWidget(new WarnStrip(u"Room <b>204</b> is not cleaned yet"_s, u"warning_amber"_s,
                    new SmallButton(u"Mark clean"_s, [] {})));
                // The foot and the frame get the same `sheet`, as each arranges itself by it and
                // the two have to agree.
                auto *foot = new DeskFoot({ .sheet = sheet,
                    .figures
                    = QList<QWidget *> { new FootFigure(tr2(ctx, u"Total"_s, u"মোট"_s), L10nX::money(ctx, 5600)),
                        new FootFigure(
                            tr2(ctx, u"Due"_s, u"বাকি"_s), L10nX::money(ctx, 3600), &TolloraColors::accentInk) },
                    .main = new GoButton(
                        tr2(ctx, u"Check in"_s, u"চেক-ইন"_s), {}, { .icon = u"login"_s, .tone = GoTone::create }) });
                auto made = std::make_unique<DeskFrame>(DeskFrameOptions { .sheet = sheet,
                    .title = tr2(ctx, u"Check in room 204"_s, u"রুম ২০৪ চেক-ইন"_s),
                    .subtitle = u"Rahul Sen · 2 guests"_s,
                    .step = 2,
                    .onBack = [] {},
                    .body = body,
                    .foot = foot,
                    .onSubmit = []() -> QCoro::Task<> { co_return; },
                    .scroll = true });
                desk = made.get();
                return made;
            },
            760);
        settle();
        QVERIFY(!saveShot(picture(&window), shotName(u"desk-panel"_s, setup)).isEmpty());
        Overlay::close(desk);
        settle();
    }
};

TOLLORA_TEST_MAIN(PanelKitsTest)
#include "tst_panel_kits.moc"
