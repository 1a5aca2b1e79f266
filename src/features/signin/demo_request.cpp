#include "demo_request.h"

#include "core/theme/ctx.h"
#include "core/widgets/form/show_setup_panel.h"
#include "demo_form.h"

namespace {

// A window's content is at most this wide, 24 clear of the edges.
constexpr int windowWidth = 500;

} // namespace

QCoro::Task<> showDemoRequest(ProviderContainer &container, QWidget *context)
{
    const PanelBuilder build = [&container](QWidget *at, bool sheet) -> std::unique_ptr<QWidget> {
        return std::make_unique<DemoForm>(container, Ctx::of(at), sheet);
    };
    const SetupPanelOptions options { .width = windowWidth };
    co_await showSetupPanel(context, build, options);
}
