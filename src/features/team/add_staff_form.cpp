/*
 * Builds a form with an address, role chips when there are roles, an error line and one button,
 * and sends it through _add(). Enter and the button share that coroutine, and the busy flag admits
 * one call at a time and also blocks closing. On success the team is refreshed, the form closes
 * and shareInvite() carries on without it, anchored to the window. On failure the form stays open
 * with the message and can be sent again.
 */
#include "add_staff_form.h"

#include "core/async/alive.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/help/window_help.h"
#include "core/layout/screen_size.h"
#include "core/overlay/overlay.h"
#include "core/platform/platform_provider.h"
#include "core/platform/share.h"
#include "core/state/provider_container.h"
#include "core/widgets/controls/section_label.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/chip_choices.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/toast.h"
#include "features/team/team_rules.h"
#include "features/team/team_state.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int padding = 24;
const TextLook titleLook { .size = 22, .weight = QFont::Bold };
const TextLook formNoteLook { .size = 13.5 };
const TextLook errorLook { .size = 13.5, .weight = QFont::Medium };

} // namespace

// The starting role is read from the member, not from the parameter, which has been moved from by
// then. This relies on `roles` being declared before `chosen` in the class.
AddStaffForm::AddStaffForm(
    ProviderContainer &container, QList<TeamRole> roles, bool sheet, const Ctx &ctx, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , roles(std::move(roles))
    , chosen(TeamRules::startingRoleId(this->roles))
{
    setObjectName(u"add-staff"_s);
    auto *lines = columnOf(this, 12, { padding, padding, padding, padding });
    auto *title = new TextBlock(tr2(ctx, u"Add a staff member"_s, u"নতুন স্টাফ যোগ করুন"_s), titleLook,
        &TolloraColors::ink, Qt::AlignLeft, QAccessible::Heading);
    title->setObjectName(u"panel-title"_s);
    lines->addWidget(title);
    lines->addWidget(new WindowHelp(container, u"staff"_s), 0, Qt::AlignLeft);
    lines->addWidget(new TextBlock(
        tr2(ctx, u"They sign in with this Gmail. No password."_s, u"এই Gmail দিয়েই লগ-ইন করবেন। পাসওয়ার্ড লাগবে না।"_s),
        formNoteLook, &TolloraColors::muted));
    email = new SetupInput({ .hintText = TeamRules::exampleAddress(),
        .autofocus = !sheet,
        .onSubmitted = [this](const QString &) { _add(); },
        .key = u"add-staff-email"_s });
    email->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    lines->addWidget(new FieldBox(tr2(ctx, u"Their Gmail"_s, u"ওঁর Gmail"_s), email));
    // Without roles there are no chips to change the choice, and _add() sends nothing while no
    // role is chosen.
    if (!this->roles.isEmpty()) {
        lines->addWidget(new SectionLabel(tr2(ctx, u"Role"_s, u"রোল"_s), { 0, 4, 0, 0 }));
        QList<ChipChoice> choices;
        for (const TeamRole &role : this->roles)
            choices.append(
                { role.id(), roleLabel(ctx, role.name(), role.kind()), {}, u"add-staff-role-"_s + role.id() });
        lines->addWidget(new ChipChoices(choices, chosen, [this](const QString &id) { chosen = id; }));
    }
    error = new TextBlock({}, errorLook, &TolloraColors::danger);
    error->setObjectName(u"add-staff-error"_s);
    error->hide();
    lines->addWidget(error);
    addButton = new BusyCreateButton(
        tr2(ctx, u"Add and send invite"_s, u"যোগ করে আমন্ত্রণ পাঠান"_s), [this] { _add(); },
        BusyCreateButton::Options { .plain = true, .wide = true });
    addButton->setObjectName(u"add-staff-go"_s);
    lines->addWidget(addButton);
}

// Asks for the line's own hidden flag instead of its visibility, so the answer holds even while
// the form itself is not on screen.
QString AddStaffForm::errorShown() const { return error->isHidden() ? QString() : error->text(); }

void AddStaffForm::setError(const QString &text)
{
    error->setText(text);
    error->setVisible(!text.isEmpty());
}

void AddStaffForm::setBusy(bool on)
{
    busy = on;
    addButton->setBusy(on);
}

// Refuses to close while a call is running; this is why _add() clears `busy` before it closes the
// form.
void AddStaffForm::closeEvent(QCloseEvent *event) { event->setAccepted(!busy); }

QCoro::Task<> AddStaffForm::_add()
{
    // Enter in the address field reaches this without passing through the button, so the button's
    // busy state alone would not stop a second call.
    if (busy)
        co_return;
    const Ctx &ctx = Ctx::of(this);
    const QString address = email->text().trimmed();
    if (!TeamRules::addressLooksRight(address)) {
        setError(tr2(ctx, u"Type a full Gmail, like "_s, u"পুরো Gmail লিখুন, যেমন "_s) + TeamRules::exampleAddress());
        co_return;
    }
    const std::shared_ptr<TeamApi> api = container.read(teamApiProvider);
    if (!api || !chosen)
        co_return;
    // The form can be destroyed while the call is awaited. The watcher and the container reference
    // live in the coroutine, so they can be used afterwards without touching the form.
    const Alive alive(this);
    ProviderContainer &held = container;
    setBusy(true);
    setError({});
    try {
        auto adding = api->add(address, *chosen);
        const QString invite = co_await adding;
        // Comes before the check on the form, since the member was added even if the form has
        // gone.
        refreshTeam(held);
        if (!alive)
            co_return;
        // The window is noted before closing, because the toast and the share outlast the form.
        const QPointer<QWidget> at = window();
        Toast::show(
            at, tr2(Ctx::of(this), address + u" added. Send the invite."_s, address + u" যোগ হল। আমন্ত্রণ পাঠান।"_s));
        // closeEvent() would refuse to close a busy form.
        busy = false;
        Overlay::close(this);
        // Not awaited: the share keeps its own copies of the address and the invite and goes on
        // after this coroutine ends.
        shareInvite(held, at, address, invite);
        co_return;
    } catch (const std::exception &failure) {
        if (alive)
            setError(errorText(Ctx::of(this), failure));
    }
    // Reached only after a failure, since success returns above; the button works again and the
    // typed address is still there.
    if (alive)
        setBusy(false);
}

// The anchor and texts are taken by value because they must survive the wait below. Without a
// share plugin it ends silently, and an outcome other than copied or failed shows no toast.
QCoro::Task<> shareInvite(ProviderContainer &container, QPointer<QWidget> anchor, QString address, QString invite)
{
    Share *share = platformPlugin<Share>(container);
    if (!share)
        co_return;
    auto sharing = share->shareText(invite, {});
    const ShareResult result = co_await sharing;
    // The window may have closed while the share was open, which leaves nowhere to show the
    // outcome.
    if (!anchor)
        co_return;
    const Ctx &ctx = Ctx::of(anchor);
    if (result.outcome == ShareOutcome::Copied)
        Toast::show(anchor,
            tr2(ctx, address + u" added. The invite is copied: paste it to send."_s,
                address + u" যোগ হল। আমন্ত্রণ কপি হয়েছে, পেস্ট করে পাঠান।"_s));
    else if (result.outcome == ShareOutcome::Failed)
        Toast::show(anchor, errorText(ctx, result.error), true);
}
