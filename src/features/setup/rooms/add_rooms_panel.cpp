/*
 * Builds the add-rooms panel and hands its result back to the opener. The build lambda makes the
 * form, the two buttons and the frame around them. The main button calls submit() on the frame,
 * whose onSubmit is add(); add() saves the form and closes the overlay with the numbers. That
 * closing value is what openAddRooms completes with.
 */
#include "add_rooms_panel.h"

#include "add_rooms_form.h"
#include "core/format/l10n_x.h"
#include "core/overlay/overlay.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/panel_chrome.h"
#include "core/widgets/form/panel_frame.h"
#include "core/widgets/form/show_setup_panel.h"
#include "core/widgets/form/small_controls.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

constexpr int panelWidth = 580;

// Adds, then closes the panel with the numbers added; a check that stops it leaves it open.
QCoro::Task<> add(QPointer<AddRoomsForm> form)
{
    if (!form)
        co_return;
    auto saving = form->save();
    const std::optional<QStringList> added = co_await saving;
    // The form is held by a QPointer, which turns null if the panel was destroyed during the
    // await; then there is nothing left to close.
    if (form && added)
        Overlay::close(form, QVariant(*added));
}

} // namespace

QCoro::Task<std::optional<QStringList>> openAddRooms(
    ProviderContainer &container, QWidget *context, std::optional<QString> roomTypeId)
{
    // The container is held by reference and so must outlive the panel; the type id is copied.
    auto build = [&container, roomTypeId](QWidget *at, bool sheet) -> std::unique_ptr<QWidget> {
        const Ctx &ctx = Ctx::of(at);
        auto *form = new AddRoomsForm(container, roomTypeId);
        auto *cancel = new SmallButton(tr2(ctx, u"Cancel"_s, u"থাক"_s), [form] { askToClose(form); });
        cancel->setObjectName(u"add-cancel"_s);
        auto *addButton = new BusyCreateButton(tr2(ctx, u"Add rooms"_s, u"রুম যোগ করুন"_s), {},
            BusyCreateButton::Options { .wide = sheet });
        addButton->setObjectName(u"add-rooms-go"_s);
        const QPointer<AddRoomsForm> held(form);
        auto frame = std::make_unique<PanelFrame>(PanelFrameOptions {
            .help = u"rooms-and-prices"_s,
            .container = &container,
            .sheet = sheet,
            .title = tr2(ctx, u"Add rooms"_s, u"রুম যোগ করুন"_s),
            .subtitle = tr2(ctx, u"Same floor and type for all of them. You can change any room later."_s,
                u"সবগুলোর একই ফ্লোর আর ধরন। পরে যেকোনো রুম বদলাতে পারবেন।"_s),
            .body = form,
            .actions = { cancel, addButton },
            .onSubmit = [held] { return add(held); },
        });
        frame->setObjectName(u"add-rooms-panel"_s);
        // Wired last, because the action needs the finished frame, and the frame needs the button
        // first.
        form->setAddButton(addButton, [panel = frame.get()] { panel->submit(); });
        return frame;
    };
    auto shown = showSetupPanelAs<QStringList>(context, build, { .width = panelWidth });
    co_return co_await shown;
}
