/*
 * Shows the code step of sign-up and runs its two requests: creating the hotel with the typed
 * code, and asking for another code. Each answer to a code request passes through showCode(),
 * which sets a deadline and starts a one-second ticker; tick() then swaps the countdown for the
 * send-again link when the wait is over. start() and sendAgain() share the busy flag, so one
 * request runs at a time. Both are coroutines that can outlast the card, so after a wait they test
 * an Alive guard before touching it.
 */
#include "signup_code_card.h"

#include "core/async/alive.h"
#include "core/async/clock.h"
#include "core/auth/auth_controller.h"
#include "core/auth/current_hotel_controller.h"
#include "core/auth/session_providers.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/state/provider_container.h"
#include "core/whatsapp/tollora_whatsapp.h"
#include "core/widgets/controls/link_button.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/form/code_input.h"
#include "core/widgets/form/input_formatters.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/toast.h"
#include "signup_api.h"
#include "signup_parts.h"

#include <QLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr qreal sentSize = 14.5;
constexpr qreal noteSize = 12.5;
constexpr qreal countdownSize = 13.5;
constexpr int gapAfterTitle = 6;
constexpr int gapBeforeField = 16;
constexpr int gap = 10;
constexpr int gapBeforeHelp = 12;
constexpr int codeButtonHeight = 48;

// The development note, tapped as a whole.
class DevCodeNote final : public PaintedControl {
public:
    // The whole note acts as one button: the InfoNote inside supplies the looks, this class the
    // tap and the spoken name.
    DevCodeNote(const QString &text, std::function<void()> onTap)
        : PaintedControl(QAccessible::Button, nullptr)
        , text(text)
    {
        auto *note = new InfoNote(text, nullptr, u"developer_mode"_s);
        // Lets a press on the note fall through to this control; otherwise the child widget would
        // receive it and the tap would not run.
        note->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(note);
        setTap(std::move(onTap));
        setObjectName(u"su-devcode"_s);
    }

protected:
    QString spokenName() const override { return text; }
    void paintEvent(QPaintEvent *) override { }

private:
    QString text;
};

// Compares with '0' to '9' rather than asking for any digit, so Bengali digits are dropped along
// with spaces and letters: "12 34-56" becomes "123456".
QString digitsOf(QString text)
{
    text.removeIf([](QChar c) { return c < u'0' || c > u'9'; });
    return text;
}

} // namespace

// The form is kept by reference, so its owner must outlive this card; start() and sendAgain() read
// it at the moment they are called.
SignupCodeCard::SignupCodeCard(ProviderContainer &container, const SignupForm &form, SignupCode given, const Ctx &ctx,
    Actions actions, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , form(form)
    , code(std::move(given))
    , ctx(ctx)
    , actions(std::move(actions))
    , ticker(std::make_unique<Timer>())
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The lambda goes through this-> because the constructor's parameter of the same name has
    // already been moved from.
    column->addWidget(stepTitleRow(ctx, tr2(ctx, u"Check your WhatsApp"_s, u"WhatsApp দেখুন"_s),
        [this] { this->actions.onChangeNumber(); }));
    column->addSpacing(gapAfterTitle);
    sentLine = kitText({}, sentSize, QFont::Normal, &TolloraColors::muted);
    column->addWidget(sentLine);
    column->addSpacing(gapBeforeField);
    column->addWidget(codeField());
    devNoteSlot = new QWidget;
    new QVBoxLayout(devNoteSlot);
    devNoteSlot->layout()->setContentsMargins(0, gap, 0, 0);
    column->addWidget(devNoteSlot);
    column->addSpacing(gap);
    column->addWidget(againRow());
    column->addSpacing(gap);
    startButton = new GoButton(tr2(ctx, u"Check the code and start"_s, u"কোড মিলিয়ে হোটেল শুরু করুন"_s),
        [this] { start(); }, { .icon = u"check"_s, .tone = GoTone::create });
    startButton->setObjectName(u"su-start"_s);
    startButton->setMinimumHeight(codeButtonHeight);
    column->addWidget(startButton);
    column->addSpacing(gap);
    column->addWidget(kitText(tr2(ctx,
                                  u"The code comes only on WhatsApp, so a number without WhatsApp cannot start a "
                                  u"hotel. After five wrong codes the number has to wait an hour."_s,
                                  u"কোড শুধু WhatsApp-এ আসে, তাই WhatsApp ছাড়া নম্বরে হোটেল শুরু করা যায় না। "
                                  u"পাঁচবার ভুল কোড দিলে নম্বরটিকে এক ঘণ্টা অপেক্ষা করতে হবে।"_s),
        noteSize, QFont::Normal, &TolloraColors::muted));
    column->addSpacing(gapBeforeHelp);
    auto *help = new LinkButton(tr2(ctx, u"Help on WhatsApp"_s, u"হোয়াটসঅ্যাপে সাহায্য"_s), [this] {
        TolloraWhatsApp::open(this->container, this, TolloraWhatsApp::helpMessage(this->ctx));
    }, {});
    column->addWidget(help, 0, Qt::AlignHCenter);
    QObject::connect(ticker.get(), &Timer::timeout, this, [this] { tick(); });
    // Has to come last: it writes to the sent line, the note's slot, the countdown and the
    // send-again link, which must all exist by now.
    showCode();
}

// Defined here because the header only declares Timer, and the unique_ptr needs the complete type
// to delete it.
SignupCodeCard::~SignupCodeCard() = default;

QWidget *SignupCodeCard::codeField()
{
    codeInput = new CodeInput({ .hintText = u"······"_s,
        .autofocus = true,
        .onChanged =
            [this](const QString &text) {
                // Waits for full length, since start() on a shorter text would show the "Type the
                // 6 digits" error at every key press.
                if (text.size() == codeLength)
                    start();
            },
        .onSubmitted = [this](const QString &) { start(); },
        .inputFormatter = new DigitsFormatter(codeLength),
        .maxLength = codeLength,
        .semanticsLabel = tr2(ctx, u"The 6-digit code"_s, u"৬ অঙ্কের কোড"_s),
        .key = u"su-code"_s });
    codeInput->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    field = new ErrorField(tr2(ctx, u"The 6-digit code"_s, u"৬ অঙ্কের কোড"_s), codeInput);
    return field;
}

QWidget *SignupCodeCard::againRow()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(gap);
    layout->addWidget(new LinkButton(
        tr2(ctx, u"Change the number"_s, u"নম্বর বদলান"_s), [this] { actions.onChangeNumber(); }, {}));
    layout->addStretch();
    countdown = kitText({}, countdownSize, QFont::Normal, &TolloraColors::muted);
    countdown->setWordWrap(false);
    layout->addWidget(countdown);
    againButton = new LinkButton(tr2(ctx, u"Send the code again"_s, u"আবার কোড পাঠান"_s), [this] { sendAgain(); }, {});
    againButton->setObjectName(u"su-again"_s);
    layout->addWidget(againButton);
    return row;
}

// Replaces the whole answer, so the number shown, the wait and the development note change
// together.
void SignupCodeCard::setCode(SignupCode next)
{
    code = std::move(next);
    showCode();
}

void SignupCodeCard::showCode()
{
    // Stored as a moment, not as a remaining count. With the clock at 1,000,000 ms and a wait of
    // 60 the deadline is 1,060,000 ms. Widening to qint64 before multiplying keeps long waits from
    // overflowing an int.
    againAtMs = Clock::current().nowMs() + qint64(code.again) * 1000;
    sentLine->setText(tr2(ctx, u"We sent a 6-digit code on WhatsApp to "_s + code.sentTo + u". It works for 10 minutes."_s,
        u"একটা ৬ অঙ্কের কোড WhatsApp-এ "_s + code.sentTo + u"-এ পাঠানো হলো। ১০ মিনিট চলবে।"_s));
    // Removes the note of the previous answer, so an old code cannot stay beside a new one. The
    // slot's layout is not a widget and survives for the next note.
    qDeleteAll(devNoteSlot->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    if (code.devCode) {
        const QString shown = *code.devCode;
        devNoteSlot->layout()->addWidget(new DevCodeNote(
            tr2(ctx, u"Development: WhatsApp isn't set up, so the code is shown here: "_s,
                u"ডেভেলপমেন্ট: WhatsApp চালু নেই, তাই কোড এখানে: "_s)
                + shown,
            [this, shown] {
                // Filling in six digits starts the hotel through the input's own change.
                codeInput->setText(shown);
                // At full length the change handler has already called start(). Any other length
                // needs the call here, where start() does its own check of the digits.
                if (shown.size() != codeLength)
                    start();
            }));
    }
    devNoteSlot->setVisible(bool(code.devCode));
    // Started before the first tick(), because tick() stops the ticker at once when there is no
    // wait. Calling tick() directly also fills in the countdown without a second's delay.
    ticker->start(1s);
    tick();
}

void SignupCodeCard::tick()
{
    // Measures against the clock on each tick, so late ticks do not make the countdown drift. With
    // a deadline of 1,060,000 ms and the clock at 1,001,000 ms, 59,000 ms are left and the text
    // reads "0:59".
    const std::optional<QString> left = countdownText(ctx, againAtMs - Clock::current().nowMs());
    if (!left)
        ticker->stop();
    countdown->setText(
        left ? tr2(ctx, u"Send again in "_s + *left, *left + u" পরে আবার পাঠান"_s) : QString());
    // Exactly one of the two is visible: the countdown during the wait, the link after it.
    countdown->setVisible(bool(left));
    againButton->setVisible(!left);
}

QString SignupCodeCard::countdownShown() const { return countdown->text(); }

QString SignupCodeCard::error() const { return field->error(); }

// An empty text clears both the message under the field and the input's error mark, so the two
// stay in step.
void SignupCodeCard::setError(const QString &error)
{
    field->setError(error);
    codeInput->setError(!error.isEmpty());
}

// The links for changing the number are not disabled here, so the card may be left while a request
// is running.
void SignupCodeCard::setBusy(bool value)
{
    busy = value;
    startButton->setBusy(value);
    // sendAgain also refuses while busy, for taps that do not come through the pointer.
    againButton->setEnabled(!value);
}

QCoro::Task<> SignupCodeCard::start()
{
    // The sixth digit, Enter and the button can all lead here for the same code. The flag is set
    // before the first wait, so a second call returns without creating another hotel.
    if (busy)
        co_return;
    const QString digits = digitsOf(codeInput->text());
    if (digits.size() != codeLength) {
        setError(tr2(ctx, u"Type the 6 digits from WhatsApp."_s, u"WhatsApp-এর ৬টা অঙ্ক লিখুন।"_s));
        co_return;
    }
    setBusy(true);
    setError({});
    // Tells after each wait whether the card still exists; from then on its members may be used
    // only behind this check.
    const Alive alive(this);
    // The container outlives every screen; the card may go while the requests run.
    ProviderContainer &session = container;
    // A copy in the coroutine, because the texts below are also built when the card and its ctx
    // member are gone.
    const Ctx words = ctx;
    try {
        SignupApi api(session.read(apiProvider));
        // create() takes the form by value, so edits made during the request do not reach it.
        auto creating = api.create(form, digits);
        const SignupDone done = co_await creating;
        // The inner try records a failed open instead of letting it reach the outer catch, which
        // would skip applyMe().
        std::optional<QString> openFailure;
        try {
            auto opening = session.notifier(currentHotelProvider).open(done.hotel);
            co_await opening;
        } catch (const std::exception &failure) {
            openFailure = errorText(words, failure);
        }
        // The toast comes before applyMe(), since it needs the card and the new session state can
        // lead the user away from it.
        if (alive)
            Toast::show(this,
                openFailure.value_or(tr2(words, done.hotel.name() + u" is ready."_s, done.hotel.name() + u" তৈরি।"_s)),
                bool(openFailure));
        // Even when the open failed: the hotel exists and the code is used, so the new Me takes
        // the user on to the hotel chooser rather than leave them here.
        session.notifier(authProvider).applyMe(done.me);
    } catch (const std::exception &failure) {
        // Reached when creating the hotel fails, for instance on a refused code: the message goes
        // under the field and the user can try again.
        if (alive)
            setError(errorText(words, failure));
    }
    // Asked again because the card may have gone since the last check.
    if (alive)
        setBusy(false);
}

// Asks for a new code for the form's number. The card does not apply the answer itself: it passes
// it to onResent, and a new countdown begins once setCode() is called.
QCoro::Task<> SignupCodeCard::sendAgain()
{
    if (busy)
        co_return;
    setBusy(true);
    const Alive alive(this);
    try {
        SignupApi api(container.read(apiProvider));
        auto request = api.sendCode(form.mobileDigits());
        const SignupCode next = co_await request;
        if (!alive)
            co_return;
        // Released before the callback, and followed by an immediate return, so nothing here
        // touches the card after onResent has run.
        setBusy(false);
        actions.onResent(next);
        co_return;
    } catch (const std::exception &failure) {
        if (alive)
            setError(errorText(ctx, failure));
    }
    if (alive)
        setBusy(false);
}
