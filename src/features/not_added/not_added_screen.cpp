/*
 * Shows one card at a time for the current step and swaps it whole: showStep drops the old card,
 * and stepBody builds the next with callbacks that lead back to showStep. The sign-up form, the
 * sent code, the user and the checking flag live in the screen, so they outlast the cards. The
 * first card waits until the page is in a window, because its words depend on the context found
 * there; after that, a change of language or, on the first two steps, of user builds the card
 * again. The two coroutines may outlive the page and test for that after waiting.
 */
#include "not_added_screen.h"

#include "core/async/alive.h"
#include "core/auth/auth_controller.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/help/help_menu_button.h"
#include "core/platform/platform_provider.h"
#include "core/platform/share.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/band/band_background.h"
#include "core/widgets/brand/brand_lockup.h"
#include "core/widgets/brand/powered_by.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/rise_in.h"
#include "core/widgets/toast.h"
#include "features/signin/demo_request.h"
#include "not_added_steps.h"
#include "signup_code_card.h"
#include "signup_form_card.h"

#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int sideSpace = 40;
constexpr qreal lockupSize = 22;
constexpr int afterHeader = 22;
constexpr int beforeFooter = 14;
constexpr int cardPadding = 22;
constexpr QMargins pagePadding { 16, 16, 16, 24 };
// Against a stretch of 1 on either side, this hands the column nearly the whole width until it
// meets the maximum that showStep sets.
constexpr int columnShare = 1000;
const QString helpGuide = u"sign-in"_s;

QString helpTopic(const Ctx &ctx) { return tr2(ctx, u"Sign in"_s, u"লগ-ইন করুন"_s); }

} // namespace

NotAddedScreen::NotAddedScreen(ProviderContainer &container, Router &, QWidget *parent)
    : QWidget(parent)
    , container(container)
{
    QScrollArea *scroll = clearScroll(this);
    auto *page = new QWidget;
    auto *centre = new QHBoxLayout(page);
    centre->setContentsMargins(pagePadding);
    column = new QWidget;
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The column takes the width up to its widest; the stretches share the rest.
    centre->addStretch(1);
    centre->addWidget(column, columnShare, Qt::AlignTop);
    centre->addStretch(1);
    scroll->setWidget(page);
    // The band shows through: setWidget turns filling on.
    page->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new BandBackground(scroll, bandHeight, bandCurve));

    auto *stack = new QVBoxLayout(column);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    stack->addWidget(headerRow());
    stack->addSpacing(afterHeader);
    cardSlot = new QVBoxLayout;
    stack->addLayout(cardSlot);
    stack->addSpacing(beforeFooter);
    stack->addWidget(new PoweredBy(&TolloraColors::muted), 0, Qt::AlignHCenter);
    stack->addStretch();

    // Keeps me in step with the session. The new user is stored even when the page is not yet in a
    // window, so that event() can build the first card with it.
    container.watch(authProvider, this, [this](const AuthState &state) {
        const Me *signedIn = signedInMe(state);
        const std::optional<Me> next = signedIn ? std::optional(*signedIn) : std::nullopt;
        // Must be worked out before me is overwritten below. Comparing optionals makes signing in
        // and signing out count as changes too, not just a switch from one user to another.
        const bool userChanged = (next ? std::optional(next->user()) : std::nullopt)
            != (me ? std::optional(me->user()) : std::nullopt);
        me = next;
        // Outside the window the words would be the default ones; the step is shown once it is placed.
        if (!CtxRoot::find(this))
            return;
        // The sign-up steps hold what is being typed; only the first two show the user.
        if (!card || (userChanged && (current == NotAddedStep::choose || current == NotAddedStep::staff)))
            showStep(current);
    });
}

// Points into me, so it holds just until the next auth change; null when nobody is signed in.
const AppUser *NotAddedScreen::user() const { return me ? &me->user() : nullptr; }

int NotAddedScreen::columnWidth() const { return current == NotAddedStep::form ? formWidth : stepWidth; }

QWidget *NotAddedScreen::headerRow()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(sideSpace);
    layout->addWidget(new BrandLockup(lockupSize, true), 1, Qt::AlignCenter);
    // Kept as a member because its topic needs the language, which event() supplies later.
    help = new HelpMenuButton(container, helpGuide, QString(), true);
    layout->addWidget(help);
    return new RiseIn(row, 0);
}

// Builds the card anew even when step is already the current one; that is how new words or a new
// user reach it.
void NotAddedScreen::showStep(NotAddedStep step)
{
    // Set first, since columnWidth() and stepBody() both read it.
    current = step;
    wordedIn = ctx().language;
    // These point into the card about to go. stepBody sets again the one that belongs to the new
    // step, so the others stay null.
    staff = nullptr;
    formStep = nullptr;
    codeStep = nullptr;
    if (card) {
        // Deletion waits for the event loop; without hiding, the old card would stay visible
        // beside the new one until then.
        card->hide();
        // The old card may be the one whose action led here.
        card->deleteLater();
    }
    column->setMaximumWidth(columnWidth());
    card = new RiseIn(new TolloraCard(stepBody(), { .padding = { cardPadding, cardPadding, cardPadding, cardPadding } }), 1);
    cardSlot->addWidget(card);
}

QWidget *NotAddedScreen::stepBody()
{
    const Ctx &words = ctx();
    switch (current) {
    case NotAddedStep::choose:
        return chooseStep(words, user(),
            { .startMine = [this] { showStep(NotAddedStep::form); },
                .iWork = [this] { showStep(NotAddedStep::staff); },
                .bookDemo = [this] { showDemoRequest(container, this); },
                .logOut = [this] { container.notifier(authProvider).signOut(); } });
    case NotAddedStep::staff:
        staff = new StaffStep(words, user(),
            { .back = [this] { showStep(NotAddedStep::choose); },
                .sendGmail = user() ? std::function<void()>([this] { sendGmail(); }) : std::function<void()>(),
                .checkAgain = [this] { checkAgain(); },
                .otherAccount = [this] { container.notifier(authProvider).signOut(); } });
        // A reload can still be running when the user goes back and opens this step again, so the
        // new buttons take over the flag.
        staff->setChecking(checking);
        return staff;
    case NotAddedStep::form:
        formStep = new SignupFormCard(container, signup, words,
            { .onSent =
                    [this](const SignupCode &sent) {
                        // Stored before the step changes, because stepBody reads code while
                        // building the next card.
                        code = sent;
                        showStep(NotAddedStep::code);
                    },
                .onBack = [this] { showStep(NotAddedStep::choose); } });
        return formStep;
    case NotAddedStep::code:
        codeStep = new SignupCodeCard(container, signup, code.value_or(SignupCode {}), words,
            { .onChangeNumber = [this] { showStep(NotAddedStep::form); },
                .onResent =
                    [this](const SignupCode &sent) {
                        // Kept for a later rebuild, such as a change of language, while the card
                        // on show is updated in place.
                        code = sent;
                        codeStep->setCode(sent);
                    } });
        return codeStep;
    }
    // Reached just for a value outside the enum; the card still gets a widget.
    return new QWidget;
}

void NotAddedScreen::setChecking(bool value)
{
    checking = value;
    if (staff)
        staff->setChecking(value);
}

// Ends in one of two ways: the router leaves the page because the new Me has hotels, or the page
// stays and the button is freed again.
QCoro::Task<> NotAddedScreen::checkAgain()
{
    // A second tap during a reload does nothing.
    if (checking)
        co_return;
    setChecking(true);
    // Taken before the wait, as the page may be deleted during it. Past that point the members and
    // ctx() may be used only while alive holds.
    const Alive alive(this);
    try {
        auto reload = container.notifier(authProvider).reloadMe();
        co_await reload;
    } catch (const std::exception &failure) {
        if (alive)
            Toast::show(this, errorText(ctx(), failure), true);
    }
    // Placed after the catch, so a failed reload ends the busy state as well.
    if (alive)
        setChecking(false);
}

// Ends without a message when the platform offers no sharing or nobody is signed in.
QCoro::Task<> NotAddedScreen::sendGmail()
{
    Share *share = platformPlugin<Share>(container);
    if (!share || !user())
        co_return;
    const QString email = user()->email();
    const Alive alive(this);
    auto sharing = share->shareText(
        tr2(ctx(), u"Please add me to Tollora: "_s + email, u"আমাকে Tollora-এ যোগ করুন: "_s + email), {});
    const ShareResult result = co_await sharing;
    if (!alive)
        co_return;
    // Other outcomes end silently.
    if (result.outcome == ShareOutcome::Copied)
        Toast::show(this, tr2(ctx(), u"Copied"_s, u"কপি হয়েছে"_s));
    else if (result.outcome == ShareOutcome::Failed)
        Toast::show(this, errorText(ctx(), result.error), true);
}

// Handles the arrival of a context, both the first one and later ones, then passes the event on to
// QWidget in any case.
bool NotAddedScreen::event(QEvent *event)
{
    if (contextArrived(this, event)) {
        help->setTopic(helpTopic(ctx()));
        // The steps' words are chosen as they are built; what was typed lives in the form.
        if (wordedIn != ctx().language)
            showStep(current);
    }
    return QWidget::event(event);
}
