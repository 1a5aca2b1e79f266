/*
 * Shows the new-hotel form and returns the name it closes with. showNewHotelSheet() hands a build
 * function to the setup panel; that function makes the inputs, the button and the frame, and the
 * submit action shares two holders with it. On submit the typed texts are copied, the hotel is
 * created through HotelsApi and the form, if it still stands, is closed with the trimmed name. A
 * failure leaves create() as an exception before the close, so the form stays open.
 */
#include "new_hotel_sheet.h"

#include "core/format/l10n_x.h"
#include "core/help/window_help.h"
#include "core/overlay/overlay.h"
#include "core/state/provider_container.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/panel_frame.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/show_setup_panel.h"
#include "hotels_api.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int afterHelp = 16;
constexpr int fieldGap = 12;

struct Inputs {
    SetupInput *name = nullptr;
    SetupInput *town = nullptr;
    SetupInput *ownerEmail = nullptr;

    // Reads the inputs as they stand at the moment of the call, so body() must have filled the
    // pointers first. The texts are still untrimmed here.
    NewHotel typed() const { return { name->text(), town->text(), ownerEmail->text() }; }
};

QWidget *body(ProviderContainer &container, const Ctx &ctx, Inputs &inputs)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new WindowHelp(container, u"hotel-details"_s), 0, Qt::AlignLeft);
    column->addSpacing(afterHelp);
    inputs.name = new SetupInput({ .autofocus = true, .key = u"new-hotel-name"_s });
    inputs.town = new SetupInput({ .key = u"new-hotel-town"_s });
    inputs.ownerEmail = new SetupInput({ .key = u"new-hotel-owner"_s });
    inputs.ownerEmail->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
    const QList<std::pair<QString, SetupInput *>> fields {
        { tr2(ctx, u"Hotel name"_s, u"হোটেলের নাম"_s), inputs.name },
        { tr2(ctx, u"Town"_s, u"জায়গা"_s), inputs.town },
        { tr2(ctx, u"Owner's Gmail"_s, u"মালিকের Gmail"_s), inputs.ownerEmail },
    };
    for (const auto &[label, input] : fields) {
        input->editor()->setAccessibleName(label);
        // The gap goes before each field except the first, which already has the space after the
        // help link.
        if (input != inputs.name)
            column->addSpacing(fieldGap);
        column->addWidget(new FieldBox(label, input));
    }
    return box;
}

// Creates the hotel, then closes the form with its name. Everything the wait needs is copied
// first: the form, and this action with it, may be gone when the answer comes.
QCoro::Task<> create(ProviderContainer &container, QPointer<QWidget> form, NewHotel hotel)
{
    // The shared pointer held in this coroutine keeps the HotelsApi alive while its own coroutine
    // waits.
    const std::shared_ptr<HotelsApi> api = container.read(hotelsApiProvider);
    auto created = api->create(hotel);
    co_await created;
    if (form)
        Overlay::close(form, hotel.name.trimmed());
}

} // namespace

QCoro::Task<std::optional<QString>> showNewHotelSheet(ProviderContainer &container, QWidget *context)
{
    auto build = [&container](QWidget *at, bool sheet) -> std::unique_ptr<QWidget> {
        const Ctx &ctx = Ctx::of(at);
        // Shared with the submit action, so the pointers are still at hand after this function has
        // returned.
        auto inputs = std::make_shared<Inputs>();
        // The submit action needs the frame but is itself one of the options the frame is made
        // from. It therefore captures this holder while empty, and the holder is filled once the
        // frame exists.
        auto form = std::make_shared<QPointer<QWidget>>();
        QWidget *fields = body(container, ctx, *inputs);
        auto *createButton = new BusyCreateButton(tr2(ctx, u"Create hotel"_s, u"হোটেল তৈরি করুন"_s), {},
            BusyCreateButton::Options { .plain = true, .wide = sheet });
        createButton->setObjectName(u"create-hotel"_s);
        auto frame = std::make_unique<PanelFrame>(PanelFrameOptions {
            .help = u"hotel-details"_s,
            .sheet = sheet,
            .title = tr2(ctx, u"New hotel"_s, u"নতুন হোটেল"_s),
            .body = fields,
            .actions = { createButton },
            .onSubmit = [&container, inputs, form] { return create(container, *form, inputs->typed()); },
        });
        frame->setObjectName(u"new-hotel-sheet"_s);
        *form = frame.get();
        return frame;
    };
    // A modal bottom sheet at every width.
    auto shown = showSetupPanelAs<QString>(context, build, { .placement = OverlayPlacement::Sheet });
    // Waiting here, rather than returning the panel's task, keeps the local `build` alive until
    // the sheet has closed.
    co_return co_await shown;
}
