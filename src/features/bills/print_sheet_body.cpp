/*
 * Runs a sheet with a print side and a send side. Changes of hotel, name, printer, side or running
 * job are stored and followed by requestDraw(), which folds all requests of one event loop turn
 * into a single draw(). draw() throws the old content away and builds it anew, carrying over the
 * kept views and the scroll positions. The coroutines check that the sheet still lives after each
 * wait before they touch it.
 */
#include "print_sheet_body.h"

#include "bill_paper_state.h"

#include "core/async/alive.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/layout/screen_size.h"
#include "core/settings/prefs.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx.h"
#include "core/widgets/controls/segmented.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/desk/print_sheet_frame.h"
#include "core/widgets/desk/roll_printer_pick.h"
#include "core/widgets/form/kept_focus.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/print_sheet/sheet_jobs.h"
#include "core/widgets/print_sheet/sheet_parts.h"
#include "core/widgets/toast.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int sideGap = 18;
constexpr QMargins sideMargins { 20, 16, 20, 20 };

} // namespace

PrintSheetBody::PrintSheetBody(ProviderContainer &container, bool send, const Look &look)
    : container(container)
    , send(send)
    , jobs(new SheetJobs(this))
    , look(look)
    , layout(new QVBoxLayout(this))
{
    setObjectName(look.key);
    layout->setContentsMargins(0, 0, 0, 0);
    connect(jobs, &SheetJobs::busyChanged, this, [this](bool) { requestDraw(); });
    container.watch(billHotelProvider, this, [this](const std::optional<BillHotel> &facts) {
        hotel = facts;
        requestDraw();
    });
    container.watch(myNameProvider, this, [this](const QString &name) {
        printedBy = name;
        requestDraw();
    });
    rollPrinter = storedRollPrinter(container);
    // Drawn once the frame stands in its window, so the controls read the window's language.
    requestDraw();
}

void PrintSheetBody::enter()
{
    // On the send side this does nothing, so nothing is printed from there by mistake.
    if (!send)
        print();
}

bool PrintSheetBody::busy() const { return jobs->busy(); }

// The foot comes after construction, so draw() has to cope with both pointers being null; the new
// draw fills in the button's label and state.
void PrintSheetBody::setFoot(QStackedLayout *footStack, GoButton *button)
{
    feet = footStack;
    go = button;
    requestDraw();
}

void PrintSheetBody::requestDraw()
{
    if (drawPending)
        return;
    drawPending = true;
    // With `this` as the timer's context, a sheet deleted in the meantime is never drawn.
    QTimer::singleShot(0, this, [this] {
        // Cleared before drawing, so a request made during draw() books another turn instead of
        // being lost.
        drawPending = false;
        draw();
    });
}

void PrintSheetBody::draw()
{
    const Ctx &ctx = Ctx::of(this);
    KeptFocus held(this);
    // Deleting the content deletes its children too, so the views to be reused are first hidden
    // and moved to the sheet itself. `sides` is still null on the first draw, hence the test.
    QList<QWidget *> kept = keptViews();
    kept.append(sides);
    for (QWidget *held : kept)
        if (held) {
            held->hide();
            held->setParent(this);
        }
    // The positions are read now because the scroll bars go with the content.
    const int leftKept = leftArea ? leftArea->verticalScrollBar()->value() : 0;
    const int rightKept = rightArea ? rightArea->verticalScrollBar()->value() : 0;
    leftArea = rightArea = nullptr;
    delete content;
    content = nullptr;
    const bool drawn = ready();
    // The foot's page 0 belongs to printing and page 1 to sending.
    if (feet)
        feet->setCurrentIndex(send ? 1 : 0);
    if (go) {
        go->setLabel(tr2(ctx, u"Print · "_s, u"প্রিন্ট · "_s) + paperWords(ctx));
        go->setBusy(jobs->busy());
        go->setVisible(!send && drawn);
    }
    // Until the sheet is ready only the waiting view stands here; the kept views stay hidden under
    // the sheet, and the Print button is hidden as well.
    if (!drawn) {
        content = waiting(ctx);
        layout->addWidget(content);
        return;
    }
    // The switch is built once and reused, so pressing it doesn't delete the very control being
    // pressed.
    if (!sides) {
        sides = printOrSendSides(ctx, send, [this](bool toSend) {
            send = toSend;
            requestDraw();
        });
        sides->setObjectName(look.sidesKey);
    }
    // It was hidden when taken out of the old content and must be shown again.
    sides->show();
    QWidget *left = sheetColumn({ sides, send ? sendSide(ctx) : printSide(ctx) }, sideGap, sideMargins);
    // A phone gets one scroll area, with the preview under the print side and left out when
    // sending. A wider window scrolls the two panes apart, each from its own kept position.
    if (ScreenSizeX::isPhone(ctx)) {
        leftArea = sheetScroll(sheetColumn(send ? QList<QWidget *> { left } : QList { left, preview(ctx) }, 0), leftKept);
        content = leftArea;
    } else {
        leftArea = sheetScroll(left, leftKept);
        rightArea = sheetScroll(preview(ctx), rightKept);
        content = sheetPanes(leftArea, rightArea, look.leftShare, look.rightShare);
    }
    layout->addWidget(content);
}

QCoro::Task<std::optional<RollPrinter>> PrintSheetBody::pickRoll()
{
    const Alive alive(this);
    std::optional<RollPrinter> picked = co_await pickRollPrinter(container, this, printSheetGuide);
    // Closing the pick without a choice leaves the earlier printer in place.
    if (alive && picked) {
        rollPrinter = picked;
        requestDraw();
    }
    co_return picked;
}

QCoro::Task<std::optional<RollPrinter>> PrintSheetBody::rollPrinterFor(
    QPointer<PrintSheetBody> sheet, std::optional<RollPrinter> chosen)
{
    // The sheet is held weakly, so this may run after it has gone; the answer is then none unless
    // a printer was already chosen.
    if (chosen || !sheet)
        co_return chosen;
    co_return co_await sheet->pickRoll();
}

QList<QWidget *> PrintSheetBody::fileActions(
    const Ctx &ctx, const QString &kind, const QString &keyPrefix, std::function<void(bool share)> keep)
{
    auto *share = new SmallButton(tr2(ctx, u"Share"_s, u"শেয়ার"_s), [keep] { keep(true); }, u"share"_s);
    share->setObjectName(keyPrefix + u"share-"_s + kind);
    auto *save = new SmallButton(tr2(ctx, u"Save"_s, u"রাখুন"_s), [keep] { keep(false); }, u"download"_s);
    save->setObjectName(keyPrefix + u"save-"_s + kind);
    return { share, save };
}

QCoro::Task<> PrintSheetBody::stopLinkWith(std::function<QCoro::Task<>()> stop)
{
    // A second press while the first is still waiting does nothing.
    if (stopping)
        co_return;
    const Alive alive(this);
    // The context is copied so that the words after the wait don't depend on a reference taken
    // before it.
    const Ctx ctx = Ctx::of(this);
    stopping = true;
    requestDraw();
    try {
        co_await stop();
        if (alive)
            Toast::show(this, tr2(ctx, u"The link is stopped. The guest’s page says so."_s, u"লিংক থামল। অতিথির পাতায় তা লেখা।"_s));
    } catch (const std::exception &error) {
        if (alive)
            Toast::show(this, errorText(ctx, error), true);
    }
    if (!alive)
        co_return;
    // Success and failure both come here, so a failed stop can be tried again.
    stopping = false;
    requestDraw();
}
