/*
 * Shows a ready message in a small window and passes it on to WhatsApp with the guest's number, if
 * one was typed. sendFreeRooms has the panel built by sendWindow and waits on it; submitting runs
 * openChat, which waits for WhatsApp, closes the window and tells the outcome in a toast. The
 * container is held by reference throughout, so it must outlive the window and the opening.
 */
#include "send_free.h"

#include "core/async/alive.h"
#include "core/format/l10n_x.h"
#include "core/overlay/overlay.h"
#include "core/whatsapp/open_whatsapp_chat.h"
#include "core/whatsapp/tollora_whatsapp.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/input_formatters.h"
#include "core/widgets/form/panel_chrome.h"
#include "core/widgets/form/panel_frame.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/show_setup_panel.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/form/whatsapp_button.h"
#include "core/widgets/tint_box.h"
#include "core/widgets/toast.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int windowWidth = 520;
// Shared by the box's formatter, its length limit and typedPhone; they must agree, or a full box
// would not count as a number.
constexpr int mobileDigits = 10;
constexpr qreal messageRadius = 14;
constexpr QMargins messagePadding { 14, 12, 14, 12 };
constexpr int fieldGap = 16;
constexpr qreal openHeight = 44;
constexpr TextLook messageLook { .size = 14, .lineHeight = 1.45 };

QWidget *messageBox(const QString &text)
{
    auto *box = new TintBox(&TolloraColors::greenSoft, messageRadius, messagePadding);
    auto *message = new TextBlock(text, messageLook, &TolloraColors::ink);
    message->setObjectName(u"cal-wa-text"_s);
    box->column()->addWidget(message);
    return box;
}

// The box's digits when they are exactly ten; else none, and the user picks the chat.
QString typedPhone(const QString &typed)
{
    QString digits;
    for (const QChar c : typed)
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    // Only the last ten digits are kept: twelve digits lose their first two, while nine stay nine
    // and give an empty string.
    digits = digits.right(mobileDigits);
    return digits.size() == mobileDigits ? digits : QString();
}

// The window, phone and text are taken by value because the coroutine goes on after its caller has
// returned; the QPointer turns null if the window is deleted during the wait.
QCoro::Task<> openChat(ProviderContainer &container, QPointer<QWidget> window, QString phone, QString text)
{
    auto opening = openWhatsAppChat(container, phone, text);
    const bool opened = co_await opening;
    // The user may close the window while WhatsApp is opening. It can be hidden before it is
    // deleted, so both are checked, and then no toast is shown.
    if (!window || !window->isVisible())
        co_return;
    // The main window stays when the send window goes.
    QWidget *anchor = window->window();
    // The anchor and the context are taken from the window before it closes, since the toast below
    // needs both afterwards.
    const Ctx ctx = Ctx::of(window);
    Overlay::close(window);
    if (opened)
        Toast::show(anchor, tr2(ctx, u"WhatsApp is open with the message"_s, u"মেসেজ নিয়ে WhatsApp খুলেছে"_s));
    else
        Toast::show(anchor, TolloraWhatsApp::notOpened(ctx), true);
}

std::unique_ptr<QWidget> sendWindow(ProviderContainer &container, const Ctx &ctx, bool sheet, const QString &text)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(fieldGap);
    column->addWidget(messageBox(text));
    const QString label = tr2(ctx, u"Guest's mobile"_s, u"অতিথির মোবাইল"_s);
    auto *mobile = new SetupInput({ .inputFormatter = new DigitsFormatter(mobileDigits),
        .maxLength = mobileDigits,
        .semanticsLabel = label,
        .key = u"cal-wa-mobile"_s });
    mobile->lineEdit()->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    column->addWidget(new FieldBox(label, mobile,
        tr2(ctx, u"Not needed. With it their chat opens; without it, pick the chat in WhatsApp."_s,
            u"না দিলেও চলবে। দিলে সোজা তাঁর চ্যাট খুলবে; না দিলে WhatsApp-এ চ্যাট বাছুন।"_s)));

    // The button and submit callbacks are made before the frame exists, so they share this holder,
    // which is filled once the frame is built. It holds a QPointer, so a late press on a deleted
    // window finds null.
    auto window = std::make_shared<QPointer<QWidget>>();
    auto *cancel = new SmallButton(tr2(ctx, u"Cancel"_s, u"থাক"_s), [window] {
        if (*window)
            askToClose(*window);
    });
    auto *open = new WhatsAppButton(tr2(ctx, u"Open WhatsApp"_s, u"WhatsApp খুলুন"_s), {}, openHeight);
    open->setObjectName(u"cal-wa-open"_s);
    // onSubmit reads the mobile box when it runs, not now, so it gets what the user typed last.
    auto frame = std::make_unique<PanelFrame>(PanelFrameOptions {
        .help = u"free-rooms"_s,
        .container = &container,
        .sheet = sheet,
        .title = tr2(ctx, u"Send to the guest"_s, u"অতিথিকে পাঠান"_s),
        .subtitle = tr2(ctx, u"WhatsApp opens with this message; you press send there."_s,
            u"এই মেসেজ নিয়ে WhatsApp খুলবে; পাঠাতে সেখানে চাপবেন।"_s),
        .body = body,
        .actions = { cancel, open },
        .onSubmit = [&container, window, mobile, text] { return openChat(container, *window, typedPhone(mobile->text()), text); },
        .keyHint = tr2(ctx, u"Enter opens WhatsApp · Esc closes"_s, u"Enter চাপলে WhatsApp · Esc বন্ধ"_s),
    });
    frame->setObjectName(u"cal-wa-window"_s);
    *window = frame.get();
    return frame;
}

} // namespace

QCoro::Task<> sendFreeRooms(ProviderContainer &container, QWidget *context, QString text)
{
    // The text is copied into the builder, which stays alive in this coroutine until the panel is
    // done.
    const PanelBuilder build = [&container, text](QWidget *at, bool sheet) {
        return sendWindow(container, Ctx::of(at), sheet, text);
    };
    co_await showSetupPanel(context, build, { .width = windowWidth });
}
