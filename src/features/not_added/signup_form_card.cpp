/*
 * Shows the sign-up form, keeps the shared SignupForm up to date as the user types, and requests
 * the code. Inputs write straight into the form, so a rebuilt card starts from the same values.
 * Errors stay hidden until the first send(); from then on each edit checks the whole form again.
 * Ticking the terms gives the send button its action and stamps the moment shown in the proof
 * line. A successful request ends in onSent, a failed one in a toast.
 */
#include "signup_form_card.h"

#include "core/async/alive.h"
#include "core/async/clock.h"
#include "core/auth/auth_controller.h"
#include "core/auth/session_providers.h"
#include "core/config/app_config.h"
#include "core/format/date_format.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/platform/open_url.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/controls/link_button.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/form/dropdown.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/toast.h"
#include "signup_api.h"
#include "signup_inputs.h"
#include "signup_parts.h"

#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int subtitleIndent = 52;
constexpr qreal subtitleSize = 13.5;
constexpr int pairGap = 14;
constexpr int blockGap = 16;
constexpr int beforeTerms = 14;
constexpr int beforeSend = 6;
constexpr int beforeProof = 8;
constexpr qreal proofSize = 12.5;
constexpr int formButtonHeight = 48;
constexpr int hotelLength = 160;
constexpr int townLength = 120;
constexpr int ownerLength = 200;
constexpr int formMobileLength = 16;
constexpr int gstinLength = 15;

// Nobody signed in and a blank name both give an empty string, which refillOwner() treats as
// nothing to fill in.
QString sessionName(ProviderContainer &container)
{
    const AuthState session = container.read(authProvider);
    const Me *me = signedInMe(session);
    return me ? me->user().name().trimmed() : QString();
}

} // namespace

SignupFormCard::SignupFormCard(
    ProviderContainer &container, SignupForm &form, const Ctx &ctx, Actions actions, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , form(form)
    , ctx(ctx)
    , actions(std::move(actions))
{
    // Runs before the inputs exist, so it only sets form.owner; textField() then shows that value
    // when it builds the owner's input.
    refillOwner();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(stepTitleRow(ctx, tr2(ctx, u"Start your hotel"_s, u"আপনার হোটেল শুরু করুন"_s),
        [this] { this->actions.onBack(); }));
    auto *subtitle = kitText(tr2(ctx, u"All of this can be changed later in Hotel setup."_s,
                                 u"পরে হোটেল সেট-আপে সব বদলানো যায়।"_s),
        subtitleSize, QFont::Normal, &TolloraColors::muted);
    subtitle->setContentsMargins(subtitleIndent, 0, 0, 0);
    column->addWidget(subtitle);
    column->addSpacing(blockGap);
    column->addWidget(new FieldPair(textField(u"hotel"_s, tr2(ctx, u"Hotel name"_s, u"হোটেলের নাম"_s),
                                        &SignupForm::hotel, hotelLength),
        textField(u"town"_s, tr2(ctx, u"Town"_s, u"এলাকা"_s), &SignupForm::town, townLength)));
    column->addSpacing(pairGap);
    column->addWidget(new FieldPair(
        stateField(), textField(u"owner"_s, tr2(ctx, u"Your name"_s, u"আপনার নাম"_s), &SignupForm::owner, ownerLength)));
    column->addSpacing(pairGap);
    column->addWidget(new FieldPair(textField(u"mobile"_s,
                                        tr2(ctx, u"Mobile (WhatsApp) · required"_s, u"মোবাইল (WhatsApp) · লাগবেই"_s),
                                        &SignupForm::mobile, formMobileLength, new MobileFormatter),
        textField(u"gstin"_s, tr2(ctx, u"GSTIN (if you have one)"_s, u"GSTIN (থাকলে)"_s), &SignupForm::gstin,
            gstinLength, new UpperFormatter)));
    column->addSpacing(blockGap + beforeTerms);
    column->addWidget(termsBlock());
}

// Builds one text input bound to a form member through the member pointer. The key ties things
// together: it names the widget ("su-hotel") and files the input and its field under the key that
// signupErrors() uses. A key that differs there would leave its error unseen.
QWidget *SignupFormCard::textField(
    const QString &key, const QString &label, QString SignupForm::*value, int maxLength, QValidator *formatter)
{
    // The proof line is refreshed as well, because it contains the owner's name.
    auto *input = new SetupInput({ .onChanged =
                                       [this, value](const QString &text) {
                                           form.*value = text;
                                           recheck();
                                           showProof();
                                       },
        .inputFormatter = formatter,
        .maxLength = maxLength,
        .semanticsLabel = label,
        .key = u"su-"_s + key });
    input->setText(form.*value);
    // Suggests a phone keypad to on-screen keyboards; it does not restrict what can be typed.
    if (key == u"mobile"_s)
        input->lineEdit()->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    inputs.insert(key, input);
    auto *field = new ErrorField(label, input);
    fields.insert(key, field);
    return field;
}

QWidget *SignupFormCard::stateField()
{
    // No state, or one that is not in the list, gives index -1, so the hint is shown instead of a
    // choice.
    statePick = new Dropdown({
        .items = signupStates(),
        .chosen = form.state ? int(signupStates().indexOf(*form.state)) : -1,
        .hintText = tr2(ctx, u"Pick the state"_s, u"রাজ্য বাছুন"_s),
        .onChanged =
            [this](int index) {
                // A negative index means no choice and clears the state, which signupErrors()
                // reports as missing.
                form.state = index >= 0 ? std::optional(signupStates().value(index)) : std::nullopt;
                recheck();
            },
        .dense = true,
        .semanticsLabel = tr2(ctx, u"State"_s, u"রাজ্য"_s),
        .key = u"su-state"_s,
    });
    auto *field = new ErrorField(tr2(ctx, u"State"_s, u"রাজ্য"_s), statePick);
    fields.insert(u"state"_s, field);
    return field;
}

QWidget *SignupFormCard::termsBlock()
{
    auto *block = new QWidget;
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *terms = new CheckRow(tr2(ctx, u"I agree to the Tollora terms."_s, u"আমি Tollora-এর শর্তাবলিতে রাজি।"_s),
        form.agreed, [this](bool agreed) { setAgreed(agreed); });
    terms->setObjectName(u"su-agree"_s);
    column->addWidget(terms);
    auto *read = new LinkButton(tr2(ctx, u"Read the terms"_s, u"শর্তাবলি পড়ুন"_s), [this] {
        // Bengali opens "/bn/terms.html", other languages "/terms.html".
        const QString page = (L10nX::isBn(ctx) ? u"/bn"_s : QString()) + u"/terms.html"_s;
        openUrl(container, AppConfig::site(page));
    }, {});
    column->addWidget(read, 0, Qt::AlignLeft);
    column->addSpacing(beforeSend);
    // Created without an action; setAgreed() below supplies it once the terms are ticked.
    sendButton = new GoButton(tr2(ctx, u"Send the code on WhatsApp"_s, u"WhatsApp-এ কোড পাঠান"_s), {},
        { .icon = u"chat"_s, .tone = GoTone::create });
    sendButton->setObjectName(u"su-send"_s);
    sendButton->setMinimumHeight(formButtonHeight);
    column->addWidget(sendButton);
    column->addSpacing(beforeProof);
    proof = kitText({}, proofSize, QFont::Normal, &TolloraColors::muted);
    proof->setAlignment(Qt::AlignHCenter);
    column->addWidget(proof);
    // Needs the button and the proof line to exist. For a form that was ticked earlier it keeps
    // the old stamp and only brings those two up to date.
    setAgreed(form.agreed && form.agreedAt);
    return block;
}

// Errors are held back until the first attempt to send, so an untouched form does not open full of
// complaints.
QMap<QString, QString> SignupFormCard::shownErrors() const { return tried ? errors : QMap<QString, QString>(); }

QString SignupFormCard::proofLine() const { return proof->text(); }

void SignupFormCard::send()
{
    // Stays set for the life of the card, which turns on the checking after each edit in
    // recheck().
    tried = true;
    // Before the check, so an emptied name is filled from the session instead of being reported.
    refillOwner();
    errors = signupErrors(ctx, form);
    showErrors();
    // Comes after showErrors(), so the messages are current even when nothing is sent. The sending
    // flag stops a second press from requesting another code while the first request runs.
    if (!errors.isEmpty() || !form.agreed || sending)
        return;
    // The returned task is dropped and the coroutine runs on by itself, so it has to deal with a
    // failed request internally.
    requestCode();
}

// A change of brightness redraws the errors already found; the form is not checked again.
bool SignupFormCard::event(QEvent *event)
{
    // The state list's error outline is a style sheet: it takes the new colours by hand.
    if (event->type() == CtxChangeEvent::type()
        && static_cast<CtxChangeEvent *>(event)->what() & CtxChange::Brightness)
        showErrors();
    return QWidget::event(event);
}

// Fills in the account's name only where the owner is completely empty. A name of spaces counts as
// typed, so it is left alone and fails the check.
void SignupFormCard::refillOwner()
{
    if (!form.owner.isEmpty())
        return;
    const QString name = sessionName(container);
    if (name.isEmpty())
        return;
    form.owner = name;
    // No input is found during construction, when the form value alone is enough.
    if (SetupInput *input = inputs.value(u"owner"_s))
        input->setText(name);
}

void SignupFormCard::recheck()
{
    if (!tried)
        return;
    errors = signupErrors(ctx, form);
    showErrors();
}

// Sets and clears in one pass: a key without an error yields an empty text, which removes an
// earlier message.
void SignupFormCard::showErrors()
{
    const QMap<QString, QString> shown = shownErrors();
    for (auto field = fields.cbegin(); field != fields.cend(); ++field)
        field.value()->setError(shown.value(field.key()));
    for (auto input = inputs.cbegin(); input != inputs.cend(); ++input)
        input.value()->setError(shown.contains(input.key()));
    // The state list is not among the text inputs, so the loop above does not reach it.
    statePick->setError(shown.contains(u"state"_s));
}

// Brings the form, the send button and the proof line into line with the tick.
void SignupFormCard::setAgreed(bool agreed)
{
    // Ticking an already ticked form keeps its stamp. Ticked at 10:00 and shown again at 10:05, it
    // still says 10:00; unticked and ticked at 10:06, it says 10:06.
    if (agreed != form.agreed || !agreed)
        form.setAgreed(agreed, Clock::current().now());
    // An empty function takes the action away while the terms are not ticked.
    sendButton->setOnPressed(agreed ? std::function<void()>([this] { send(); }) : std::function<void()>());
    showProof();
}

void SignupFormCard::showProof()
{
    // Text inputs are filled before termsBlock() creates the proof line, and a change they report
    // then must not reach a missing label.
    if (!proof)
        return;
    if (!form.agreed || !form.agreedAt) {
        proof->setText(tr2(ctx, u"Tick the terms first."_s, u"আগে শর্তে টিক দিন।"_s));
        return;
    }
    const AuthState session = container.read(authProvider);
    const Me *me = signedInMe(session);
    // The typed name wins, then the account's display name, and with neither the name stays empty.
    const QString name = !form.owner.trimmed().isEmpty() ? form.owner.trimmed()
        : me                                             ? me->user().displayName()
                                                         : QString();
    const QString when = formatDatePattern(ctx.language, *form.agreedAt, u"d MMM y, h:mm a"_s);
    proof->setText(tr2(ctx, u"Kept as proof: "_s + name + u", "_s + when + u", this device."_s,
        u"প্রমাণ হিসেবে থাকে: "_s + name + u", "_s + when + u", এই ডিভাইস।"_s));
}

void SignupFormCard::setSending(bool value)
{
    sending = value;
    sendButton->setBusy(value);
}

// Asks for a code for the form's number and passes the answer on. The sending flag is set before
// the first wait, so send() sees it at once.
QCoro::Task<> SignupFormCard::requestCode()
{
    setSending(true);
    const Alive alive(this);
    SignupApi api(container.read(apiProvider));
    try {
        auto request = api.sendCode(form.mobileDigits());
        const SignupCode code = co_await request;
        // The card was left during the request, so the answer is dropped and onSent is not called.
        if (!alive)
            co_return;
        // Reset while the card still exists. After onSent the coroutine returns without using any
        // member.
        setSending(false);
        // The screen moves on to the code step, which replaces this card.
        actions.onSent(code);
        co_return;
    } catch (const std::exception &failure) {
        // Shown as a toast rather than under a field, since a failed request need not be the fault
        // of one input. What was typed stays in the form for another try.
        if (alive)
            Toast::show(this, errorText(ctx, failure), true);
    }
    if (alive)
        setSending(false);
}
