#include "core/async/sleep.h"
#include "core/format/l10n_x.h"
#include "core/overlay/overlay.h"
#include "core/overlay/overlay_entry.h"
#include "core/overlay/overlay_host.h"
#include "core/theme/ctx.h"
#include "fake_clock.h"
#include "features/frontdesk/frontdesk_widgets/clock_words.h"
#include "features/frontdesk/frontdesk_widgets/desk_foot.h"
#include "features/frontdesk/frontdesk_widgets/desk_frame.h"
#include "features/frontdesk/frontdesk_widgets/desk_rows.h"
#include "features/frontdesk/frontdesk_widgets/go_button.h"
#include "features/frontdesk/frontdesk_widgets/show_desk_panel.h"
#include "features/setup/setup_widgets/busy_button.h"
#include "features/setup/setup_widgets/field_box.h"
#include "features/setup/setup_widgets/kbd.h"
#include "features/setup/setup_widgets/notes.h"
#include "features/setup/setup_widgets/panel_frame.h"
#include "features/setup/setup_widgets/setup_input.h"
#include "features/setup/setup_widgets/small_controls.h"
#include "shoot.h"
#include "test_main.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// A form with a name, a note and a money box whose save takes a second and may fail.
struct Form {
    int requests = 0;
    bool fail = false;
    QPointer<PanelFrame> frame;
    SetupInput *name = nullptr;
    SetupInput *note = nullptr;
    MoneyInput *rent = nullptr;
    BusyCreateButton *save = nullptr;
    std::optional<QVariant> closedWith;
    bool closed = false;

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
        QPointer<PanelFrame> at = frame;
        co_await sleepFor(1000ms);
        if (fail)
            throw std::runtime_error("Room type already exists");
        if (at)
            Overlay::close(at, name->text());
    }
};

QCoro::Task<> openForm(QWidget *window, Form *form)
{
    form->closedWith
        = co_await showSetupPanel(window, [form](QWidget *c, bool sheet) { return form->build(c, sheet); });
    form->closed = true;
}

// Shows `window` at `width` and opens the form in it.
void openOn(QWidget &window, Form &form, int width = 1000)
{
    showWithContext(&window, { .width = width, .height = 800 });
    openForm(&window, &form);
    settle();
}

void press(QWidget *to, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool repeat = false)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, key == Qt::Key_Return ? u"\r"_s : QString(), repeat);
    QCoreApplication::sendEvent(to, &event);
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
        QCOMPARE(window.focusWidget(), form.frame.data());
        form.name->setText(u"Deluxe"_s);
        press(form.frame, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Held down: auto-repeat, then clicks on the busy button.
        for (int i = 0; i < 5; ++i)
            press(form.name->editor(), Qt::Key(key), Qt::KeyboardModifiers(modifiers), true);
        form.save->tap();
        QVERIFY(form.save->isBusy());
        QCOMPARE(form.requests, 1);
        // Esc does not close while the request runs.
        QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
        settle();
        QVERIFY(!form.closed);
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
        Overlay::close(form.frame);
        settle();
    }

    void enterInAMultiLineFieldMakesANewLine()
    {
        FakeClock clock;
        QWidget window;
        Form form;
        openOn(window, form);
        form.note->textEdit()->setFocus();
        QTest::keyClicks(form.note->textEdit(), u"late"_s);
        QTest::keyClick(form.note->textEdit(), Qt::Key_Return);
        QTest::keyClicks(form.note->textEdit(), u"arrival"_s);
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
        QVERIFY(!form.save->isBusy());
        QCOMPARE(form.frame->errorShown(), u"Room type already exists"_s);
        QCOMPARE(form.name->text(), u"Suite"_s);
        QCOMPARE(moneyOf(form.rent), 1200);
        // Idle again: Esc closes.
        QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
        settle();
        QVERIFY(form.closed);
        QVERIFY(!form.closedWith);
    }

    void aSheetBelow600AndAWindowAt600_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("sheet");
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
        QCOMPARE(shot.pixelColor(6, 22), QColor::fromRgba(BusyCreateButton::amber));
        go->setBusy(false);
        go->tap();
        QCOMPARE(presses, 1);
    }

    void moneyOfReadsWholeRupees_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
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
        QTest::newRow("860 on 800") << false << 800 << 860 << true << 736;
        QTest::newRow("860 on 1200") << false << 1200 << 860 << true << 860;
        QTest::newRow("300") << false << 1200 << 300 << false << 420;
        QTest::newRow("none in a window") << false << 800 << -1 << true << -1;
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
        const DeskPanelSize size { .height = height < 0 ? std::nullopt : std::optional<int>(height), .tall = tall };
        QCOMPARE(deskPanelHeight(sheet, screen, size).value_or(-1), expected);
    }

    void clockTodayReadsTypedTimes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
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
        QCOMPARE(read ? hhmm(*read) : QString(), expected);
        if (read)
            QCOMPARE(read->date(), day);
    }

    void hhmmWritesTwentyFourHours_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("expected");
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
        QTest::newRow("one, unchanged") << QStringList { u"09"_s } << u"09"_s;
        QTest::newRow("a run and one") << QStringList { u"101"_s, u"102"_s, u"103"_s, u"105"_s } << u"101–103, 105"_s;
    }
    void roomListWords()
    {
        QFETCH(QStringList, numbers);
        QFETCH(QString, expected);
        QCOMPARE(::roomListWords(numbers), expected);
    }

    void dueBarReadsPaidInFullAtOrBelowZero_data()
    {
        QTest::addColumn<double>("due");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("amount");
        QTest::newRow("0") << 0.0 << u"Paid in full"_s << u"₹0"_s;
        QTest::newRow("-500") << -500.0 << u"Paid in full"_s << u"₹0"_s;
        QTest::newRow("1") << 1.0 << u"Due"_s << u"₹1"_s;
    }
    void dueBarReadsPaidInFullAtOrBelowZero()
    {
        QFETCH(double, due);
        QFETCH(QString, left);
        QFETCH(QString, amount);
        QWidget window;
        showWithContext(&window, { .width = 1000 });
        auto *bar = new DueBar(due, {}, &window);
        QCOMPARE(bar->leftText(), left);
        QCOMPARE(bar->amountText(), amount);
    }

    void shots_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("bengali");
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
