/*
 * Opens the bill windows, each through a builder that showDeskPanel calls with the sheet flag to
 * make the window's content. Panels with their own frame give it up through takeFrame, the
 * read-only ones are wrapped by lookingWindow, and cancelling gets a PanelFrame with two buttons.
 * Each opener is a coroutine that waits for its window to close. The pick window alone uses its
 * result, to go on to the bill maker.
 */
#include "bill_panels.h"

#include "advance_panel.h"
#include "cancel_bill_panel.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/theme/ctx.h"
#include "core/widgets/desk/desk_foot.h"
#include "core/widgets/desk/desk_frame.h"
#include "core/widgets/desk/show_desk_panel.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/panel_chrome.h"
#include "core/widgets/form/panel_frame.h"
#include "dues_pay_panel.h"
#include "features/bills/bill_words.h"
#include "features/bills/maker/bill_maker.h"
#include "give_back_panel.h"
#include "old_copy_panel.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

constexpr int oldCopyWidth = 720;
constexpr int oldCopyHeight = 860;
constexpr int billPickWidth = 600;

// A window of `body` with only the Close button in its foot.
std::unique_ptr<QWidget> lookingWindow(ProviderContainer &container, bool sheet, QString title, QString subtitle,
    QString help, QWidget *body, bool fill)
{
    return std::make_unique<DeskFrame>(DeskFrameOptions {
        .sheet = sheet,
        .title = std::move(title),
        .subtitle = std::move(subtitle),
        .help = std::move(help),
        .container = &container,
        .body = body,
        .foot = new DeskFoot({ .sheet = sheet }),
        .scroll = true,
        .fill = fill,
    });
}

std::unique_ptr<QWidget> cancelWindow(ProviderContainer &container, const Ctx &ctx, bool sheet, const Bill &bill)
{
    auto *body = new CancelBillPanel(container, ctx, bill);
    // The button asks to close through the body, the same widget the panel's save works on, so
    // nothing is written on this path.
    auto *keep = new OutlineButton(tr2(ctx, u"Keep the bill"_s, u"বিল থাকুক"_s), [body] { askToClose(body); });
    keep->setObjectName(u"cx-keep"_s);
    // The handler is empty because the saving is handed to the frame as onSubmit below.
    auto *go = new DangerButton(tr2(ctx, u"Cancel bill"_s, u"বিল বাতিল করুন"_s), {});
    go->setObjectName(u"cx-go"_s);
    auto frame = std::make_unique<PanelFrame>(PanelFrameOptions {
        .help = u"change-a-saved-bill"_s,
        .container = &container,
        .sheet = sheet,
        .title = tr2(ctx, u"Cancel bill "_s + wholeBillNumber(bill.number) + u'?',
            u"বিল "_s + wholeBillNumber(bill.number) + u" বাতিল করবেন?"_s),
        .body = body,
        .actions = { keep, go },
        .onSubmit = [held = QPointer<CancelBillPanel>(body)]() -> QCoro::Task<> {
            // The pointer turns null when the panel is destroyed, and a submit after that does
            // nothing.
            if (held)
                co_await held->save();
        },
        .enterSubmits = false,
        .keyHint = tr2(ctx, u"Esc closes"_s, u"Esc চাপলে বন্ধ"_s),
        .bodyFitsBoth = true,
    });
    frame->setObjectName(u"cancel-bill-window"_s);
    return frame;
}

} // namespace

QCoro::Task<> openDuesPay(ProviderContainer &container, QWidget *context, std::optional<DueGroup> group, std::optional<Bill> only)
{
    // The group and the bill are copied into the builder, so each call makes a fresh panel from
    // the same data. The container is only referred to and must outlive the window.
    const PanelBuilder build = [&container, group, only](QWidget *, bool sheet) -> std::unique_ptr<QWidget> {
        // The panel is made with plain new and returns the frame that goes round it; the caller
        // owns that frame through the unique_ptr.
        return (new DuesPayPanel(container, group, only, sheet))->takeFrame();
    };
    co_await showDeskPanel(context, build, DuesPayPanel::windowWidth);
}

QCoro::Task<> openCancelBill(ProviderContainer &container, QWidget *context, Bill bill)
{
    const PanelBuilder build = [&container, bill](QWidget *at, bool sheet) {
        // The words and theme come from the widget the builder is handed, not from the opener's
        // `context`.
        return cancelWindow(container, Ctx::of(at), sheet, bill);
    };
    co_await showDeskPanel(context, build, CancelBillPanel::windowWidth);
}

QCoro::Task<> openGiveBack(ProviderContainer &container, QWidget *context, Bill bill)
{
    const PanelBuilder build = [&container, bill](QWidget *, bool sheet) -> std::unique_ptr<QWidget> {
        return (new GiveBackPanel(container, bill, sheet))->takeFrame();
    };
    co_await showDeskPanel(context, build, GiveBackPanel::windowWidth);
}

QCoro::Task<> openAdvance(ProviderContainer &container, QWidget *context, Booking booking, QString how)
{
    // `how` is passed on as it came; the panel itself falls back to "back" for a way it cannot
    // offer.
    const PanelBuilder build = [&container, booking, how](QWidget *, bool sheet) -> std::unique_ptr<QWidget> {
        return (new AdvancePanel(container, booking, how, sheet))->takeFrame();
    };
    co_await showDeskPanel(context, build, AdvancePanel::windowWidth);
}

QCoro::Task<> openOldCopy(ProviderContainer &container, QWidget *context, Bill bill, BillEdit edit)
{
    const PanelBuilder build = [&container, bill, edit](QWidget *at, bool sheet) {
        const Ctx &c = Ctx::of(at);
        // The edit's time is turned to local time once, so the day and the hour in the subtitle
        // belong to the same clock and cannot disagree around midnight.
        const QDateTime when = edit.at.toLocalTime();
        return lookingWindow(container, sheet, tr2(c, u"Old copy of "_s + wholeBillNumber(bill.number), wholeBillNumber(bill.number) + u"-এর পুরনো কপি"_s),
            tr2(c, u"As it was before "_s + edit.by + u" changed it, "_s, edit.by + u" বদলানোর আগে যেমন ছিল, "_s)
                + BookingWordsX::day(c, when.date()) + u", "_s + BookingWordsX::time(c, when),
            u"change-a-saved-bill"_s, new OldCopyBody(container, bill, edit), true);
    };
    // This window asks for its own height and the tall form, and its body fills the frame, unlike
    // the pick window, which passes false for the fill.
    co_await showDeskPanel(context, build, oldCopyWidth, { .height = oldCopyHeight, .tall = true });
}

QCoro::Task<> openBillPick(ProviderContainer &container, QWidget *context)
{
    // Taken before the wait, because `context` may be gone by the time the pick window closes. The
    // guarded pointer then turns null and no bill maker is opened.
    const QPointer<QWidget> anchor = followUpAnchor(context);
    const PanelBuilder build = [&container](QWidget *at, bool sheet) {
        const Ctx &c = Ctx::of(at);
        return lookingWindow(container, sheet, tr2(c, u"Make bill for"_s, u"কার বিল তৈরি করবেন"_s), {}, u"make-the-bill"_s,
            new BillPickBody(container), false);
    };
    // A window closed without a pick gives no value, and the opener ends there.
    const std::optional<QString> picked = co_await showDeskPanelAs<QString>(context, build, billPickWidth);
    if (picked && anchor)
        openBillMaker(container, anchor, *picked);
}
