/*
 * Builds the whole demo form at construction, worded for the given context, and keeps it hidden
 * until the form is polished in its window and the scroll view can take it. SubmitPanel holds
 * send() as the action and gets the send button as its main button. Sending reads the fields into
 * DemoAnswers, stops at a missing name or number, and otherwise has DemoWords write the message,
 * opens WhatsApp with it and closes the overlay.
 */
#include "demo_form.h"

#include "core/async/alive.h"
#include "core/format/l10n_x.h"
#include "core/help/window_help.h"
#include "core/overlay/overlay.h"
#include "core/whatsapp/tollora_whatsapp.h"
#include "core/whatsapp/whatsapp_icon.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/form/dropdown.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/whatsapp_button.h"
#include "core/widgets/pane_layout.h"
#include "glass.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int side = 22;
constexpr int titleGap = 12;
constexpr qreal iconSize = 34;
constexpr TextLook titleLook { .size = 21, .weight = QFont::Bold };
constexpr TextLook noteLook { .size = 14, .lineHeight = 1.45 };
constexpr TextLook footLook { .size = 12.5 };
constexpr TextLook missingLook { .size = 13, .weight = QFont::Medium };
constexpr qreal lockSize = 14;
constexpr qreal sendHeight = 52;

QWidget *titleRow(ProviderContainer &container, const Ctx &ctx)
{
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(titleGap);
    row->addWidget(new WhatsAppIcon(iconSize, false));
    const QString words = tr2(ctx, u"Book a free demo"_s, u"ফ্রি ডেমো বুক করুন"_s);
    auto *title = new TextBlock(words, titleLook, &TolloraColors::ink, Qt::AlignLeft, QAccessible::Heading);
    // Rounded up with one to spare: words 187.3 wide get 189, so a lost fraction cannot break the
    // line.
    title->setObjectName(u"demo-title"_s);
    // The title keeps its one line; the help pill beside it shrinks first.
    title->setMinimumWidth(int(std::ceil(titleLook.width(words))) + 1);
    row->addWidget(title, 1);
    row->addWidget(new WindowHelp(container, u"sign-in"_s));
    return box;
}

QWidget *footnote(const Ctx &ctx)
{
    const QString number = TolloraWhatsApp::shownNumber();
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    // This stretch and its equal at the end keep the lock and the text together in the middle.
    row->addStretch(1);
    row->addWidget(new GlyphView(u"lock_outline"_s, lockSize, &TolloraColors::muted), 0, Qt::AlignVCenter);
    auto *text = new TextBlock(tr2(ctx, u"Goes only to Tollora on "_s + number, u"শুধু Tollora-এর "_s + number + u" নম্বরে যাবে"_s),
        footLook, &TolloraColors::muted, Qt::AlignHCenter);
    text->setObjectName(u"demo-footnote"_s);
    row->addWidget(text, 0, Qt::AlignVCenter);
    row->addStretch(1);
    return box;
}

// The label here is the spoken one; the visible one comes from the FieldBox around the input, so
// both are given the same words.
SetupInput *input(const QString &key, const QString &label, const QString &hint = {})
{
    return new SetupInput({ .hintText = hint, .semanticsLabel = label, .key = key });
}

} // namespace

DemoForm::DemoForm(ProviderContainer &container, const Ctx &ctx, bool sheet, QWidget *parent)
    : SubmitPanel([this] { return send(); }, parent)
    , container(container)
{
    setObjectName(u"demo-form"_s);
    scroll = clearScroll();
    // Has to run before setMainButton(), because it makes the send button.
    content = buildContent(ctx, sheet);
    // Held until the form joins its window (see event()).
    content->setParent(this);
    // Hidden explicitly, or it would show on top of the empty scroll view together with the form.
    content->hide();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(scroll);
    setMainButton(sendButton);
}

QWidget *DemoForm::buildContent(const Ctx &ctx, bool sheet)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(side, sheet ? 0 : side, side, side);
    column->setSpacing(0);
    column->addWidget(titleRow(container, ctx));
    column->addSpacing(8);
    column->addWidget(new TextBlock(tr2(ctx,
                                        u"Fill this in and WhatsApp opens with your message ready. We will call you back."_s,
                                        u"এটা পূরণ করলে হোয়াটসঅ্যাপে মেসেজ তৈরি হয়ে খুলবে। আমরা ফোন করব।"_s),
        noteLook, &TolloraColors::muted));

    name = input(u"demo-name"_s, DemoWords::yourName(ctx));
    hotel = input(u"demo-hotel"_s, DemoWords::hotelName(ctx));
    town = input(u"demo-town"_s, DemoWords::town(ctx));
    mobile = input(u"demo-mobile"_s, DemoWords::mobile(ctx), u"98xxxxxx10"_s);
    // Only asks an on-screen keyboard for the dial keys. It checks nothing, so other characters
    // can still arrive in the answer.
    mobile->lineEdit()->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    // The first range is chosen from the start, so this answer is there without a tap and needs no
    // check before sending.
    rooms = new Dropdown({ .items = DemoWords::roomRanges(),
        .chosen = 0,
        .semanticsLabel = DemoWords::rooms(ctx),
        .key = u"demo-rooms"_s });

    column->addSpacing(18);
    column->addWidget(new FieldBox(DemoWords::yourName(ctx), name));
    column->addSpacing(12);
    column->addWidget(new FieldBox(DemoWords::hotelName(ctx), hotel));
    column->addSpacing(12);
    // Equal shares: town and rooms split the width in half, whatever their contents.
    auto *pair = new QHBoxLayout;
    pair->setSpacing(12);
    pair->addWidget(new FieldBox(DemoWords::town(ctx), town), 1);
    pair->addWidget(new FieldBox(DemoWords::rooms(ctx), rooms), 1);
    column->addLayout(pair);
    column->addSpacing(12);
    column->addWidget(new FieldBox(DemoWords::mobile(ctx), mobile));

    // The space above the warning is the box's own margin, so the hidden warning leaves no gap.
    missing = new QWidget;
    missing->setObjectName(u"demo-missing"_s);
    auto *missingRow = new QVBoxLayout(missing);
    missingRow->setContentsMargins(0, 10, 0, 0);
    missingRow->addWidget(new TextBlock(
        tr2(ctx, u"Please add your name and mobile number."_s, u"নাম আর মোবাইল নম্বর দিন।"_s), missingLook, &TolloraColors::danger));
    missing->hide();
    column->addWidget(missing);
    column->addWidget(errorBox());

    column->addSpacing(18);
    // Has no tap of its own: the constructor hands it to SubmitPanel, which holds the action.
    sendButton = new WhatsAppButton(tr2(ctx, u"Send on WhatsApp"_s, u"হোয়াটসঅ্যাপে পাঠান"_s), {}, sendHeight);
    sendButton->setObjectName(u"demo-send"_s);
    column->addWidget(sendButton);
    column->addSpacing(10);
    column->addWidget(footnote(ctx));
    return box;
}

bool DemoForm::event(QEvent *event)
{
    // The scroll view polishes what it is given, and its views read the window's context then.
    if (event->type() == QEvent::Polish && scroll->widget() != content)
        holdIn(scroll, content);
    return SubmitPanel::event(event);
}

// Asks the content, not the scroll view, whose own size does not follow the height of what it
// holds.
int DemoForm::heightForWidth(int width) const { return content->heightForWidth(width); }

// As typed, spaces included; DemoWords trims. The order must match the fields of DemoAnswers: all
// are strings, so a swap would compile and put answers under the wrong labels.
DemoAnswers DemoForm::answers() const
{
    return { name->text(), hotel->text(), town->text(), mobile->text(), rooms->currentText() };
}

bool DemoForm::showsMissing() const { return !missing->isHidden(); }

QCoro::Task<> DemoForm::send()
{
    // Read once, so the answers checked are the answers sent.
    const DemoAnswers given = answers();
    if (DemoWords::missesAnswers(given)) {
        missing->show();
        // The warning makes the content higher, so the parent has to ask for the height again.
        updateGeometry();
        co_return;
    }
    // Uses the form's context at the time of sending, which sets the language of the message.
    const QString text = DemoWords::message(Ctx::of(this), given);
    // Taken before the wait: the form may be deleted while WhatsApp opens, and closing it
    // afterwards would then use a dead pointer.
    const Alive alive(this);
    auto opening = TolloraWhatsApp::open(container, this, text);
    co_await opening;
    // Closed whether or not WhatsApp opened: its own toast said so.
    if (alive)
        Overlay::close(this);
}
