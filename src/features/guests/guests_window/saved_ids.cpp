/*
 * Turns a booking's mobile number into the list of saved people that a code from the guest opens.
 * savedIdsCard() builds the offer with its two buttons, and openCardCode() shows a desk panel
 * around a CardCodeWindow and waits for its result. The window has two steps told apart by whether
 * `code` is set: send() fills it, then check() trades the typed digits for the people and closes
 * the panel with them. draw() rebuilds the step and relabels the panel's main button, so it has to
 * run after each change of either. Both requests suspend, and the window may be destroyed before
 * they resume.
 */
#include "saved_ids.h"

#include "core/async/alive.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/net/api_exception.h"
#include "core/overlay/overlay.h"
#include "core/state/provider_container.h"
#include "core/widgets/controls/glyph_view.h"
#include "core/widgets/controls/link_button.h"
#include "core/widgets/desk/desk_foot.h"
#include "core/widgets/desk/desk_frame.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/desk/show_desk_panel.h"
#include "core/widgets/form/code_input.h"
#include "core/widgets/form/input_formatters.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/tint_box.h"
#include "features/guests/guests_state.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int codeLength = 6;
constexpr qreal cardRadius = 14;
const QMargins cardPadding { 16, 14, 16, 14 };
const QString savedIdsGuide = u"saved-ids"_s;

// Drops everything but the digits, so "12 34-56" counts as the six digits 123456 when check()
// measures its length.
QString digitsOf(const QString &typed)
{
    QString digits = typed;
    digits.removeIf([](QChar c) { return !c.isDigit(); });
    return digits;
}

// The sentence for a refused code, chosen by the tries the service says are left. With 2 it reads
// "The code does not match. 2 tries left."; with 0 or less it asks for a new code instead of
// showing a count.
QString triesWords(const Ctx &ctx, qint64 left)
{
    if (left < 1)
        return tr2(ctx, u"Three wrong codes. Send a new one."_s, u"তিনবার ভুল কোড। নতুন কোড পাঠান।"_s);
    return tr2(ctx, u"The code does not match. "_s, u"কোড মিলছে না। আর "_s) + L10nX::n(ctx, double(left))
        + tr2(ctx, u" tries left."_s, u"বার চেষ্টা করা যাবে।"_s);
}

} // namespace

// Returns the card without a parent, so the caller has to place it in a layout or otherwise own
// it. Both callbacks are moved into their buttons and run on a press; the card itself keeps no
// state and does not hide itself.
QWidget *savedIdsCard(const Ctx &ctx, const QString &mobile, std::function<void()> send, std::function<void()> notNow)
{
    auto *card = new TintBox(&TolloraColors::blueSoft, cardRadius, cardPadding);
    card->setObjectName(u"gd-saved"_s);
    QVBoxLayout *column = card->column();
    column->setSpacing(8);
    auto *head = new QHBoxLayout;
    head->setSpacing(8);
    head->addWidget(new GlyphView(u"badge"_s, 20, &TolloraColors::blueInk));
    head->addWidget(new KitLabel(tr2(ctx, u"Saved IDs"_s, u"আগের আইডি"_s), 14.5, QFont::Bold, &TolloraColors::blueInk));
    head->addStretch(1);
    column->addLayout(head);
    column->addWidget(new KitLabel(
        tr2(ctx, u"This mobile ("_s + mobile + u") has saved IDs at Tollora. Send the guest a code to use them."_s,
            u"এই মোবাইলের ("_s + mobile + u") আইডি Tollora-তে রাখা আছে। ব্যবহার করতে অতিথিকে একটা কোড পাঠান।"_s),
        13.5, QFont::Normal, &TolloraColors::ink));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    auto *sendButton = new GoButton(
        tr2(ctx, u"Send the code"_s, u"কোড পাঠান"_s), std::move(send), { .icon = u"sms"_s, .tone = GoTone::primary });
    sendButton->setObjectName(u"gd-send-code"_s);
    buttons->addWidget(sendButton);
    auto *later = new LinkButton(tr2(ctx, u"Not now"_s, u"এখন নয়"_s), std::move(notNow), {});
    later->setObjectName(u"gd-not-now"_s);
    buttons->addWidget(later);
    buttons->addStretch(1);
    column->addLayout(buttons);
    return card;
}

// Builds the parts that outlive a step (consent, step box, error line) and draws the first step.
// No button is known yet, so this first draw() stops before the button part; setMainButton() draws
// once more when there is one.
CardCodeWindow::CardCodeWindow(
    ProviderContainer &container, const Ctx &ctx, Booking shownBooking, QString sentTo, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , words(ctx)
    , booking(std::move(shownBooking))
    , mobile(std::move(sentTo))
    , column(new QVBoxLayout(this))
    , stepBox(new QWidget)
    , errorLine(new KitLabel({}, 13.5, QFont::Medium, &TolloraColors::danger))
{
    setObjectName(u"card-code-window"_s);
    column->setContentsMargins(0, 16, 0, 8);
    column->setSpacing(14);
    const std::optional<HotelSummary> hotel = container.read(currentHotelProvider);
    // With no current hotel the name is empty, and the consent is still shown, just without a
    // name.
    const QString hotelName = hotel ? hotel->name() : QString();
    auto *consent = new TintBox(&TolloraColors::accentSoft, cardRadius, cardPadding);
    consent->setObjectName(u"gd-consent"_s);
    consent->column()->addWidget(new KitLabel(
        tr2(ctx,
            u"For the guest: "_s + hotelName
                + u" will see your saved IDs (name, ID and its photos) for this stay only, and keep its own copy as the law asks. Tell the code only if you agree."_s,
            u"অতিথির জন্য: "_s + hotelName
                + u" শুধু এই থাকার জন্য আপনার রাখা আইডি (নাম, আইডি আর তার ছবি) দেখবে, আর আইন অনুযায়ী নিজের একটা কপি রাখবে। রাজি থাকলে তবেই কোডটা বলুন।"_s),
        13.5, QFont::Normal, &TolloraColors::accentInk));
    // The consent sits outside stepBox, so it stays in view on both steps while draw() replaces
    // what is below it.
    column->addWidget(consent);
    // The layout installs itself on stepBox. draw() casts stepBox->layout() back to QVBoxLayout
    // without a check, so the kind of layout made here and the cast there must change together.
    new QVBoxLayout(stepBox);
    stepBox->layout()->setContentsMargins(0, 0, 0, 0);
    stepBox->layout()->setSpacing(8);
    column->addWidget(stepBox);
    errorLine->setObjectName(u"gd-code-error"_s);
    // Hidden until showError() gets a text, so an empty line takes no room in the column.
    errorLine->hide();
    column->addWidget(errorLine);
    column->addStretch(1);
    draw();
}

// Keeps a plain pointer, so the button must live as long as this window goes on drawing. Drawing
// at once gives the button the name and label of the step already shown.
void CardCodeWindow::setMainButton(BusyButton *button)
{
    main = button;
    draw();
}

void CardCodeWindow::draw()
{
    const Ctx &ctx = words;
    auto *steps = static_cast<QVBoxLayout *>(stepBox->layout());
    clearLayout(steps);
    // The old input belonged to the content just cleared, so the pointer is dropped with it. It
    // stays null on the send step, which check() reads as nothing typed.
    field = nullptr;
    if (!code) {
        steps->addWidget(
            new KitLabel(tr2(ctx, u"This number may have saved IDs. To see them, send the guest a code on WhatsApp."_s,
                             u"এই নম্বরে আগের আইডি থাকতে পারে। দেখতে অতিথিকে WhatsApp-এ একটা কোড পাঠান।"_s),
                13.5, QFont::Normal, &TolloraColors::ink));
    } else {
        steps->addWidget(new KitLabel(tr2(ctx, u"Ask the guest for the code"_s, u"অতিথির কাছে কোডটা চেয়ে নিন"_s), 14.5,
            QFont::Bold, &TolloraColors::ink));
        steps->addWidget(new KitLabel(tr2(ctx, u"Sent on WhatsApp to "_s + code->sentTo + u". It works 10 minutes."_s,
                                          u"WhatsApp-এ "_s + code->sentTo + u"-এ পাঠানো হলো। ১০ মিনিট চলবে।"_s),
            13.5, QFont::Normal, &TolloraColors::muted));
        field = new CodeInput({ .hintText = u"······"_s,
            .autofocus = true,
            .inputFormatter = new DigitsFormatter(codeLength),
            .maxLength = codeLength,
            .semanticsLabel = tr2(ctx, u"The 6-digit code"_s, u"৬ অঙ্কের কোড"_s),
            .key = u"gd-code"_s });
        field->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
        steps->addWidget(field);
    }
    // The step above is complete without a button; this is the way out during construction.
    if (!main)
        return;
    if (code) {
        main->setObjectName(u"gd-code-check"_s);
        main->setLabel(tr2(ctx, u"Check"_s, u"মিলিয়ে দেখুন"_s));
        // setLook() is called on a GoButton, while main is held as the more general BusyButton;
        // another kind of button keeps its look and still gets the label. The send step sets no
        // look, as the button arrives from openCardCode() with its sms icon and `code` is not
        // cleared once set.
        if (auto *go = dynamic_cast<GoButton *>(main))
            go->setLook(u"lock_open"_s, GoTone::create);
    } else {
        main->setObjectName(u"gd-code-send"_s);
        main->setLabel(tr2(ctx, u"Send the code"_s, u"কোড পাঠান"_s));
    }
}

// Keeps the text for error() as well as showing it. An empty text clears the last message and
// hides the line, which is how both requests start.
void CardCodeWindow::showError(const QString &text)
{
    failure = text;
    errorLine->setText(text);
    errorLine->setVisible(!text.isEmpty());
}

// The step is chosen by `code` at the moment of the press. Nothing in this class empties `code`
// again, so after the first successful send each press is a check.
QCoro::Task<> CardCodeWindow::go() { return code ? check() : send(); }

// Asks for a code and moves the window to the second step when the answer comes. On a failure
// `code` is left as it was, so the same step stays up with the message under it and the button can
// be pressed again.
QCoro::Task<> CardCodeWindow::send()
{
    // The shared pointer lives in the coroutine's frame, which keeps the api object alive across
    // the await even if the provider lets go of it. A null one ends the press without a message.
    const std::shared_ptr<GuestsApi> api = container.read(guestsApiProvider);
    if (!api)
        co_return;
    showError({});
    // Made before the await, while the window surely exists. After the await, and in the handler
    // too, it must be asked before any member is touched, as the panel can be closed during the
    // request.
    const Alive alive(this);
    try {
        auto sending = api->sendCode(mobile, booking.id);
        const CardCode answer = co_await sending;
        if (!alive)
            co_return;
        // Store first, then draw: draw() picks the step and the "Sent on WhatsApp to" line from
        // `code`.
        code = answer;
        draw();
    } catch (const std::exception &e) {
        if (alive)
            showError(errorText(words, e));
    }
}

// Trades the typed code for the saved people. Success closes the panel with the list; a refusal
// leaves the window and the typed digits in place, since no path here draws the step again.
QCoro::Task<> CardCodeWindow::check()
{
    const QString digits = field ? digitsOf(field->text()) : QString();
    // A wrong length is answered here without a request: "12 345" gives five digits, so the
    // message shows and the service is not asked.
    if (digits.size() != codeLength) {
        showError(tr2(words, u"The code has 6 digits."_s, u"কোডে ৬টা অঙ্ক থাকে।"_s));
        co_return;
    }
    const std::shared_ptr<GuestsApi> api = container.read(guestsApiProvider);
    if (!api)
        co_return;
    showError({});
    const Alive alive(this);
    try {
        auto opening = api->openCard(mobile, digits, booking.id);
        const QList<CardPerson> people = co_await opening;
        // The window, and the hotel's state it reads, may have gone meanwhile.
        if (!alive)
            co_return;
        // Has the booking's guests read again. It uses the member `booking`, so it comes before
        // the close, after which the window should not be relied on.
        container.invalidate(guestsProvider(booking.id));
        // The list travels as a QVariant holding QList<CardPerson>, the very type openCardCode()
        // names for its result. The two must stay the same type.
        Overlay::close(this, QVariant::fromValue(people));
    } catch (const ApiException &e) {
        // Handlers are tried in order, so the one that can read the answer's body stands before
        // the general one.
        if (!alive)
            co_return;
        // An absent key gives an undefined value and isDouble() is then false, so errors other
        // than a wrong code fall back to the general text. A body with "left" as the number 2
        // leads to triesWords() with 2.
        const QJsonValue left = e.body().value(u"left"_s);
        showError(left.isDouble() ? triesWords(words, qint64(left.toDouble())) : errorText(words, e));
    } catch (const std::exception &e) {
        if (alive)
            showError(errorText(words, e));
    }
}

QCoro::Task<std::optional<QList<CardPerson>>> openCardCode(
    ProviderContainer &container, QWidget *context, const Booking &booking, const QString &mobile)
{
    // Booking and mobile are captured by copy because this coroutine's own parameters are
    // references, which the coroutine does not keep alive. The container is captured by reference
    // and must outlive the panel.
    const PanelBuilder build = [&container, booking, mobile](QWidget *at, bool sheet) -> std::unique_ptr<QWidget> {
        const Ctx &ctx = Ctx::of(at);
        auto *body = new CardCodeWindow(container, ctx, booking, mobile);
        // The button gets an empty action of its own; the work hangs on the frame's onSubmit
        // below, which runs go() for whichever step is shown.
        auto *button = new GoButton(
            tr2(ctx, u"Send the code"_s, u"কোড পাঠান"_s), {}, { .icon = u"sms"_s, .tone = GoTone::create });
        auto frame = std::make_unique<DeskFrame>(DeskFrameOptions { .sheet = sheet,
            .title = tr2(ctx, u"Saved IDs"_s, u"আগের আইডি"_s),
            .subtitle = tr2(ctx, u"Guest’s mobile"_s, u"অতিথির মোবাইল"_s) + u": "_s + mobile,
            .help = savedIdsGuide,
            .helpText = tr2(ctx, u"How saved IDs work"_s, u"আগের আইডি কীভাবে কাজ করে"_s),
            .container = &container,
            .body = body,
            .foot = new DeskFoot({ .sheet = sheet, .main = button }),
            .onSubmit = [held = QPointer<CardCodeWindow>(body)]() -> QCoro::Task<> {
                // The callback holds the body through a QPointer, so a submit that comes after the
                // body was destroyed does nothing.
                if (held)
                    co_await held->go();
            },
            .scroll = true });
        // Called once the button is in the foot; it gives the button the name and label of the
        // send step, which the constructor's draw() could not do.
        body->setMainButton(button);
        frame->setObjectName(u"card-code-frame"_s);
        return frame;
    };
    auto shown = showDeskPanelAs<QList<CardPerson>>(context, build, CardCodeWindow::windowWidth);
    co_return co_await shown;
}
