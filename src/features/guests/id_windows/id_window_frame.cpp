/*
 * Builds the shared shell of the ID windows. idWindowFrame puts the body, the main button and the
 * foot into one DeskFrame and makes the window's onGo its submit action; enableGo later switches
 * the button by giving it a press that calls that submit, or by taking the press away.
 */
#include "id_window_frame.h"

#include "core/format/l10n_x.h"
#include "core/widgets/desk/desk_foot.h"
#include "core/widgets/desk/desk_frame.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/wrap_row.h"

#include <QPointer>

using namespace Qt::StringLiterals;

const QString guestIdsGuide = u"guest-ids"_s;

QString guestIdsHelpText(const Ctx &ctx)
{
    return tr2(ctx, u"How to take every guest’s ID"_s, u"সব অতিথির আইডি কীভাবে নেবেন"_s);
}

QString escCloses(const Ctx &ctx) { return tr2(ctx, u"Esc closes"_s, u"Esc চাপলে বন্ধ"_s); }

QWidget *smallButtonRow(const QList<QWidget *> &buttons)
{
    // Has no parent yet; the caller has to put it in a layout.
    auto *host = new QWidget;
    auto *row = new WrapRow(WrapRow::Align::Start, 8, host);
    row->setContentsMargins(0, 0, 0, 0);
    for (QWidget *button : buttons)
        row->addWidget(button);
    return host;
}

std::unique_ptr<DeskFrame> idWindowFrame(
    ProviderContainer &container, const Ctx &ctx, IdWindowStart start, GoButton **go)
{
    auto *button = new GoButton(start.goLabel, {}, { .icon = start.goIcon, .tone = start.goTone });
    button->setObjectName(start.goKey);
    // The Esc hint shows just where Enter doesn't submit.
    auto *foot = new DeskFoot(
        { .sheet = start.sheet, .main = button, .keyHint = start.enterSubmits ? QString() : escCloses(ctx) });
    auto frame = std::make_unique<DeskFrame>(DeskFrameOptions {
        .sheet = start.sheet,
        .title = start.title,
        .subtitle = start.subtitle,
        .help = guestIdsGuide,
        .helpText = guestIdsHelpText(ctx),
        .container = &container,
        .body = start.body,
        .foot = foot,
        .onSubmit = std::move(start.onGo),
        .scroll = start.scroll,
        .fill = !start.scroll,
        .enterSubmits = start.enterSubmits,
    });
    // A window that never disables its button passes null.
    if (go)
        *go = button;
    return frame;
}

void enableGo(GoButton *go, DeskFrame *frame, bool enabled)
{
    // Having a press is what counts as enabled, so a repeated call with the same state changes
    // nothing.
    if (enabled == go->hasOnPressed())
        return;
    if (!enabled) {
        go->setOnPressed({});
        return;
    }
    // The button holds the frame weakly, so a press after the frame is gone is ignored.
    go->setOnPressed([held = QPointer<DeskFrame>(frame)] {
        if (held)
            held->submit();
    });
}
