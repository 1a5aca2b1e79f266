/*
 * Runs the shared life of a desk panel: it builds the frame, watches the providers and redraws
 * through the subclass's draw and figures. Provider changes only store their value and ask for a
 * draw, while takeFrame and a reshaped frame draw at once. The panel owns its frame until
 * takeFrame hands it over; from then on the frame, as the panel's parent, owns the panel. Code
 * that can run late checks frameView, which turns null when the frame dies.
 */
#include "live_desk_panel.h"

#include "core/async/alive.h"
#include "core/async/clock.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/labels.h"
#include "core/overlay/overlay.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx.h"
#include "core/widgets/desk/desk_foot.h"
#include "core/widgets/toast.h"
#include "features/frontdesk/frontdesk_data/frontdesk_state.h"

#include "core/widgets/desk/go_button.h"
#include "core/widgets/form/kept_focus.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/panel_chrome.h"
#include "core/widgets/form/setup_input.h"
#include "features/setup/setup_data/setup_state.h"

#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr int livePanelGap = 14;

} // namespace

LiveDeskPanel::LiveDeskPanel(ProviderContainer &container, LivePanelStart start)
    : container(container)
    , onSheet(start.sheet)
    , scrolls(start.scroll)
    , scrollsOnSheet(start.scrollOnSheet)
    , body(new QWidget)
    , bodyColumn(new QVBoxLayout(body))
{
    fitBodyMargins();
    bodyColumn->setSpacing(livePanelGap);
    go = new GoButton(start.goLabel, {}, { .icon = start.goIcon, .tone = start.goTone });
    go->setObjectName(start.goKey);
    auto *figureHost = new QWidget;
    figureRow = new QHBoxLayout(figureHost);
    figureRow->setContentsMargins(0, 0, 0, 0);
    figureRow->setSpacing(12);
    auto *foot = new DeskFoot({ .sheet = start.sheet, .figures = { figureHost }, .main = go });
    owned = std::make_unique<DeskFrame>(DeskFrameOptions {
        .sheet = start.sheet,
        .title = start.title,
        .subtitle = start.subtitle,
        .help = start.help,
        .helpText = start.helpText,
        .container = &container,
        .body = body,
        .foot = foot,
        .onSubmit = [this]() { return save(); },
        .scroll = start.scroll,
        .fill = start.fill,
        .scrollOnSheet = start.scrollOnSheet,
        .enterSubmits = start.enterSubmits,
    });
    frameView = owned.get();
    // The margins depend on the shape, so onSheet and the margins are brought up to date before
    // the redraw.
    frameView->onReshaped([this](bool sheet) {
        onSheet = sheet;
        fitBodyMargins();
        drawNow();
    });
    keep.emplace(frameView);
    setParent(owned.get());
    // The frame set the button to submit; the panel decides when it may.
    setGo(start.goLabel, false);

    if (start.followsBoard)
        container.watch(boardProvider, this, [this](const AsyncValue<BoardData> &value) {
            // A board without a value is dropped, not kept: now() and shown() then fall back to
            // the device's clock and the booking as opened.
            board = value.hasValue() ? std::optional(value.value()) : std::nullopt;
            requestDraw();
        });
    container.watch(setupProvider, this, [this](const AsyncValue<SetupData> &value) {
        // The setup depends on both providers, so this watcher and the hotel's each work it out
        // again, whichever changes first.
        setup = setupOfOpenHotel(value, hotel ? std::optional(hotel->id()) : std::nullopt);
        requestDraw();
    });
    container.watch(currentHotelProvider, this, [this](const std::optional<HotelSummary> &value) {
        hotel = value;
        // Needs this-> because the plain name is the constructor's parameter, which the lambda
        // does not capture.
        setup = setupOfOpenHotel(this->container.read(setupProvider), hotel ? std::optional(hotel->id()) : std::nullopt);
        requestDraw();
    });
}

LiveDeskPanel::~LiveDeskPanel() = default;

std::unique_ptr<QWidget> LiveDeskPanel::takeFrame()
{
    // The first draw waits until here because draw is virtual and the subclass is not yet built
    // while the base constructor runs.
    drawNow();
    // Good for one call: a second would return null.
    return std::move(owned);
}

const Ctx &LiveDeskPanel::ctx() const { return Ctx::forMeasuring(frameView); }

QDateTime LiveDeskPanel::now() const { return board ? board->hotelNow() : Clock::current().now(); }

Booking LiveDeskPanel::shown(const Booking &opened) const
{
    if (board)
        if (const std::optional<Booking> live = board->booking(opened.id))
            return *live;
    return opened;
}

void LiveDeskPanel::requestDraw()
{
    drawSoon.ask();
}

void LiveDeskPanel::drawNow()
{
    if (!frameView)
        return;
    // Stands before the refills and lives past them, as they replace the views around the focused
    // control.
    KeptFocus held(frameView);
    keep->refill(bodyColumn, draw());
    // Added after the views on each draw, so spare height gathers below them.
    bodyColumn->addStretch(1);
    keep->refill(figureRow, figures());
    keep->showPlaced();
}

void LiveDeskPanel::fitBodyMargins()
{
    const bool scrolled = bodyScrolls({ .sheet = onSheet, .scroll = scrolls, .scrollOnSheet = scrollsOnSheet });
    const int side = scrolled ? 0 : panelSide(onSheet);
    bodyColumn->setContentsMargins(side, 16, side, 8);
}

void LiveDeskPanel::setTitle(const QString &title, const QString &subtitle)
{
    frameView->setTitle(title, subtitle);
}

void LiveDeskPanel::setGo(const QString &label, bool enabled)
{
    go->setLabel(label);
    // The handler's presence is the enabled state; when it already matches, only the label
    // changes.
    if (enabled == go->hasOnPressed())
        return;
    // Captures the guarded frame pointer, not the panel, so a press after the frame has gone does
    // nothing.
    if (enabled)
        go->setOnPressed([frame = frameView] {
            if (frame)
                frame->submit();
        });
    else
        go->setOnPressed({});
}

void LiveDeskPanel::setGoLook(const QString &icon, GoTone tone) { go->setLook(icon, tone); }

void LiveDeskPanel::closeWith(const Booking &booking)
{
    if (frameView)
        Overlay::close(frameView, QVariant::fromValue(booking));
}

void LiveDeskPanel::toast(const QString &text)
{
    if (frameView)
        Toast::show(frameView, text);
}

void LiveDeskPanel::fill(SetupInput *box, const QString &text)
{
    // Equal text is left alone, so a redraw does not set the box again while the user types in it.
    if (box->text() == text)
        return;
    // Raised only around setText, so a change handler run from inside it can ask filling() and not
    // take the text for the user's edit.
    filled = true;
    box->setText(text);
    filled = false;
}

QCoro::Task<std::optional<Booking>> LiveDeskPanel::awaitWrite(
    QJsonValue draft, std::function<QCoro::Task<Booking>(WriteKey)> send, QString &failure)
{
    // Taken before the wait, as the panel can be destroyed while the request runs; after it,
    // members may be touched only if this still holds.
    const Alive alive(this);
    auto write = send(sends.keyFor(draft));
    std::exception_ptr failed;
    std::optional<Booking> answer;
    try {
        answer = co_await write;
    } catch (const std::exception &e) {
        failed = std::current_exception();
        // Both the words and the context they need belong to a living panel, so a panel that has
        // gone leaves the failure empty.
        failure = alive ? errorText(ctx(), e) : QString();
    } catch (...) {
        failed = std::current_exception();
        failure = alive ? errorText(ctx(), QString()) : QString();
    }
    // Settles success and failure alike: the pointer is null when the write went through, and the
    // key's next use depends on which it was.
    if (alive)
        sends.settle(failed);
    // Failures do not throw past here; the caller sees an empty result and reads the words in
    // failure.
    co_return answer;
}
