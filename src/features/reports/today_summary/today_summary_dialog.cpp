/*
 * Shows the day's summary in a desk panel, lets the user choose who gets it and opens WhatsApp
 * with the message typed. New answers, choices and finished saves or sends end in requestDraw();
 * draw() fills the body again from the provider's answer and from `to`, `error`, `sent`, `sending`
 * and `savingMine`. The inputs and recipient cards are kept under fixed keys between redraws,
 * while the labels, notes and message are made anew. saveMine() and send() are coroutines, and the
 * dialog may be closed while they wait, so they touch its members afterwards only once `self` is
 * checked.
 */
#include "today_summary_dialog.h"

#include "core/async/clock.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/date_format.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/format/number_format.h"
#include "core/help/window_help.h"
#include "core/state/provider_container.h"
#include "core/theme/app_fonts.h"
#include "core/whatsapp/mobile_number.h"
#include "core/whatsapp/open_whatsapp_chat.h"
#include "core/whatsapp/tollora_whatsapp.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/brand/mini_loader.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/section_label.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/desk/desk_foot.h"
#include "core/widgets/desk/desk_frame.h"
#include "core/widgets/desk/show_desk_panel.h"
#include "core/widgets/desk/summary_box.h"
#include "core/widgets/form/input_formatters.h"
#include "core/widgets/form/kept_focus.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/form/whatsapp_button.h"
#include "core/widgets/toast.h"
#include "features/accounts/accounts_words.h"
#include "features/reports/reports_api/reports_state.h"
#include "features/reports/reports_screens.h"
#include "summary_recipient.h"
#include "summary_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace {

const QString guide = u"todays-summary"_s;
constexpr qreal loaderSize = 60;
constexpr qreal radioSize = 20;
constexpr qreal messageSize = 13.5;
constexpr auto lookChange = std::chrono::milliseconds(200);
const TextLook cardTitleLook { .size = 14.5, .weight = QFont::DemiBold };
const TextLook cardLineLook { .size = 12.5 };
const TextLook errorLook { .size = 13, .weight = QFont::DemiBold };
const TextLook sentLook { .size = 13, .weight = QFont::DemiBold };

// Keeps only what a number may hold, so a pasted number keeps its digits.
class NumberFormatter final : public InputFormatter {
public:
    using InputFormatter::InputFormatter;

    // The caret moves to the cleaned length of the text before it. With "98-76" and the caret
    // after the dash, "98-" cleans to "98", so the text becomes "9876" with the caret at 2.
    EditValue format(const EditValue &edited) const override
    {
        return { numberInputText(edited.text), int(numberInputText(edited.text.left(edited.caret)).size()) };
    }
};

// Runs `then` whenever its editor takes the focus.
class FocusTaken final : public QObject {
public:
    FocusTaken(QWidget *editor, std::function<void()> then)
        : QObject(editor)
        , then(std::move(then))
    {
        editor->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            then();
        // The event is only watched; returning false lets the editor handle its focus as usual.
        return false;
    }

private:
    std::function<void()> then;
};

// One recipient: a card with a radio mark, its name and its number, and an input inside for
// another number. Its chosen look comes in over 200 ms.
class RecipientCard final : public PaintedControl {
public:
    // `inner` may be null; otherwise it sits below the number, inside the card.
    RecipientCard(std::function<void()> onTap, QWidget *inner)
        : PaintedControl(QAccessible::RadioButton, nullptr)
        , title(new TextBlock(QString(), cardTitleLook, &TolloraColors::ink))
        , line(new TextBlock(QString(), cardLineLook, &TolloraColors::muted))
    {
        setTap(std::move(onTap));
        auto *row = new QHBoxLayout(this);
        // The left margin is 14 + 20 + 12 = 46: the radio's own offset, its size and a gap, so the
        // text never runs under the mark that paintEvent() draws at 14.
        row->setContentsMargins(14 + int(radioSize) + 12, 12, 14, 12);
        auto *column = new QVBoxLayout;
        column->setSpacing(2);
        column->addWidget(title);
        column->addWidget(line);
        if (inner)
            column->addWidget(inner);
        row->addLayout(column, 1);
        mix.setDuration(int(lookChange.count()));
        connect(&mix, &QVariantAnimation::valueChanged, this, [this] { update(); });
    }

    void set(const QString &titleText, const QString &lineText, bool chosen)
    {
        title->setText(titleText);
        line->setText(lineText);
        // A hidden line takes no room in the layout, so a card without one, such as "Another
        // number", closes up.
        line->setVisible(!lineText.isEmpty());
        // The spoken name is made from both texts, so it is refreshed after they are set.
        refreshSpokenName();
        // Each redraw calls set() on every card; an unchanged choice stops here and does not
        // disturb the animation.
        if (chosen == isSelected())
            return;
        setSelected(chosen);
        mix.stop();
        mix.setStartValue(shownMix());
        mix.setEndValue(chosen ? 1.0 : 0.0);
        if (reduceMotion(Ctx::forMeasuring(this)))
            mix.setDuration(0);
        mix.start();
    }

protected:
    QString spokenName() const override
    {
        // The number is read out after the name, since the card is announced as one radio button.
        return line->text().isEmpty() ? title->text() : title->text() + u", "_s + line->text();
    }

    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = colors();
        const qreal on = shownMix();
        // Mixes two colours channel by channel, alpha included: 0 gives the first, 1 the second.
        // All parts of the card use the same `on`, so they change together.
        const auto blend = [on](const QColor &off, const QColor &onColor) {
            return QColor::fromRgbF(off.redF() + (onColor.redF() - off.redF()) * on,
                off.greenF() + (onColor.greenF() - off.greenF()) * on, off.blueF() + (onColor.blueF() - off.blueF()) * on,
                off.alphaF() + (onColor.alphaF() - off.alphaF()) * on);
        };
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The border grows from 1 to 1.5. A pen draws half its width on each side of the path, so
        // the box is inset by half the border to keep the edge from being cut off.
        const qreal border = 1 + 0.5 * on;
        const QRectF box = QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2);
        QPainterPath shape;
        shape.addRoundedRect(box, 12, 12);
        painter.fillPath(shape, blend(c.fill, c.blueSoft));
        painter.strokePath(shape, QPen(blend(c.line, c.primary), border));
        paintFeedback(painter, shape, c.line);
        const QRectF radio(14, 14, radioSize, radioSize);
        painter.setPen(QPen(blend(c.muted, c.primary), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(radio.adjusted(1, 1, -1, -1));
        // The dot grows from nothing to a radius of 5; at 0 it is skipped.
        if (on > 0) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(c.primary);
            const qreal dot = 5 * on;
            painter.drawEllipse(radio.center(), dot, dot);
        }
    }

private:
    qreal shownMix() const
    {
        // A running animation gives its current value; at rest the selection alone decides, so a
        // card that was never animated paints correctly too.
        return mix.state() == QAbstractAnimation::Running ? mix.currentValue().toReal() : (isSelected() ? 1.0 : 0.0);
    }

    TextBlock *title;
    TextBlock *line;
    QVariantAnimation mix;
};

// "Tue 15 Dec"; Bengali "মঙ্গলবার, ১৫ ডিসেম্বর".
QString dayWords(const Ctx &ctx, const QDateTime &at)
{
    const bool bn = L10nX::isBn(ctx);
    const QString day = formatDatePattern(ctx.language, at, bn ? u"EEEE, d MMMM"_s : u"EEE d MMM"_s);
    return bn ? bnDigits(day) : day;
}

// The hint doubles as the name for screen readers. Without `submitted`, as for the other number,
// the input is given nothing to do on Enter.
SetupInput *numberInput(const QString &hint, const QString &key, std::function<void(const QString &)> submitted = {})
{
    return new SetupInput({ .hintText = hint,
        .onSubmitted = std::move(submitted),
        .inputFormatter = new NumberFormatter,
        .semanticsLabel = hint,
        .key = key });
}

} // namespace

// Creates the parts that live as long as the dialog; what depends on the summary is left to
// draw(). The inputs come first, because body() places them in the cards and rows it builds.
TodaySummaryDialog::TodaySummaryDialog(ProviderContainer &container, const Ctx &ctx, bool sheet, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , words(ctx)
    , keep(this)
{
    setObjectName(u"today-summary"_s);
    // The callbacks hold this guarded pointer, which turns null when the dialog is destroyed, so a
    // late call does nothing.
    const QPointer<TodaySummaryDialog> self(this);
    mine = keep.kept<SetupInput>(u"sum-mine"_s, [&] {
        return numberInput(tr2(ctx, u"Your WhatsApp number"_s, u"আপনার WhatsApp নম্বর"_s), u"sum-mine"_s, [self](const QString &) {
            // Once per press: Enter does nothing while a save runs.
            if (self && !self->savingMine)
                self->saveMine();
        });
    });
    other = keep.kept<SetupInput>(u"sum-other"_s, [&] {
        return numberInput(tr2(ctx, u"Type the number"_s, u"নম্বর লিখুন"_s), u"sum-other"_s);
    });
    // Focusing an input also chooses its recipient, so a number being typed is the one the send
    // will use.
    new FocusTaken(mine->editor(), [self] {
        if (self)
            self->choose(u"me"_s, false);
    });
    new FocusTaken(other->editor(), [self] {
        if (self)
            self->choose(u"other"_s, false);
    });
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto *bodyView = new QWidget;
    bodyColumn = new QVBoxLayout(bodyView);
    bodyColumn->setContentsMargins(0, 8, 0, 8);
    bodyColumn->setSpacing(10);
    sentNote = new TextBlock(QString(), sentLook, &TolloraColors::ok);
    sentNote->setObjectName(u"sum-sent"_s);
    sendButton = new WhatsAppButton(tr2(ctx, u"Send on WhatsApp"_s, u"WhatsApp-এ পাঠান"_s), [self] {
        if (self)
            self->send();
    }, 44);
    sendButton->setObjectName(u"sum-send"_s);
    frame = new DeskFrame({ .sheet = sheet,
        .title = tr2(ctx, u"Today’s summary"_s, u"আজকের সারাংশ"_s),
        .help = guide,
        .helpText = howToWords(ctx, guide),
        .container = &container,
        .body = bodyView,
        .foot = new DeskFoot({ .sheet = sheet,
            .figures = { sentNote },
            .main = sendButton,
            .keyHint = tr2(ctx, u"Esc closes"_s, u"Esc চাপলে বন্ধ"_s) }),
        .scroll = true,
        .fill = true,
        .enterSubmits = false });
    column->addWidget(frame);
    // Both sources feed the message: the summary its figures and the current hotel its heading.
    container.watch(repSummaryProvider, this, [this](const auto &) { requestDraw(); });
    container.watch(currentHotelProvider, this, [this](const auto &) { requestDraw(); });
    // Drawn at once, so the panel opens with content or a loader, not an empty body.
    draw();
}

// Returns a copy, so a caller such as send() keeps the same figures even if a newer answer arrives
// meanwhile.
std::optional<RepSummary> TodaySummaryDialog::shown() const
{
    const AsyncValue<RepSummary> value = container.read(repSummaryProvider);
    return value.hasValue() ? std::optional(value.value()) : std::nullopt;
}

QString TodaySummaryDialog::hotelName() const
{
    const std::optional<HotelSummary> hotel = container.read(currentHotelProvider);
    return hotel ? hotel->name() : QString();
}

// Tapping a card clears the error, while focusing an input leaves it, so the user can still read
// what was wrong while correcting the number.
void TodaySummaryDialog::choose(const QString &key, bool clearsError)
{
    to = key;
    if (clearsError)
        error.reset();
    requestDraw();
}

void TodaySummaryDialog::requestDraw()
{
    drawSoon.ask();
}

QWidget *TodaySummaryDialog::card(const QString &key, const QString &title, const QString &line, QWidget *inner)
{
    const QString name = u"sum-to-"_s + key;
    // The builder makes the card, with its tap and `inner`; texts and the chosen look can change
    // with each answer and are therefore set below on each call.
    auto *shown = keep.kept<RecipientCard>(name, [&] {
        return new RecipientCard([this, key] { choose(key, true); }, inner);
    });
    shown->set(title, line, to == key);
    return shown;
}

// Returns the body's widgets from top to bottom; draw() hands the list to `keep` for placing.
QList<QWidget *> TodaySummaryDialog::body(const RepSummary &summary)
{
    const Ctx &ctx = words;
    QList<QWidget *> views { new SectionLabel(tr2(ctx, u"Send to"_s, u"কাকে"_s), { 0, 4, 0, 0 }) };
    const QString myLine = summary.me.mobile.isEmpty()
        ? tr2(ctx, u"Your WhatsApp number isn’t here yet"_s, u"আপনার WhatsApp নম্বর এখনো নেই"_s)
        : showMobile(summary.me.mobile);
    views << card(u"me"_s, summary.me.name + tr2(ctx, u" (you)"_s, u" (আপনি)"_s), myLine);
    // The input for the own number is offered only while none is saved. After a successful save
    // the summary is asked for again, and an answer with the number makes this row go away.
    if (summary.me.mobile.isEmpty()) {
        auto *row = new QWidget;
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(10);
        line->addWidget(mine, 1);
        // The loader takes the button's place, so a second save cannot be pressed while one runs.
        if (savingMine) {
            line->addWidget(new MiniLoader(20));
        } else {
            auto *keepMine = new SmallButton(tr2(ctx, u"Save"_s, u"সেভ করুন"_s), [this] { saveMine(); });
            keepMine->setObjectName(u"sum-save-mine"_s);
            line->addWidget(keepMine);
        }
        views << row;
    }
    // The index is part of the key for a member without a user id, so it must be the place in
    // `summary.members`, as summaryTo() counts it.
    for (qsizetype at = 0; at < summary.members.size(); ++at) {
        const RepContact &member = summary.members.at(at);
        const QString role = member.role.isEmpty() ? QString() : u" · "_s + roleLabel(ctx, member.role, member.role);
        views << card(memberKey(member, at), member.name + role, showMobile(member.mobile));
    }
    views << card(u"other"_s, tr2(ctx, u"Another number"_s, u"অন্য নম্বর"_s), QString(), other);
    // The error stands right under the recipients, because refused numbers are put right there.
    if (error) {
        auto *line = new TextBlock(*error, errorLook, &TolloraColors::danger);
        line->setObjectName(u"sum-error"_s);
        views << line;
    }
    views << new SectionLabel(tr2(ctx, u"Message"_s, u"মেসেজ"_s), { 0, 8, 0, 0 });
    auto *box = new SummaryBox;
    // Uses the same summaryText() as send(), so the user reads the wording that will be typed into
    // the chat, stars and underscores included.
    auto *message = new QLabel(summaryText(ctx, summary, hotelName()));
    message->setObjectName(u"sum-message"_s);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    message->setWordWrap(true);
    message->setFont(AppFonts::text(messageSize));
    box->column()->setContentsMargins(14, 12, 14, 12);
    box->column()->addWidget(message);
    views << box;
    views << new InfoNote(tr2(ctx, u"WhatsApp opens on this chat with the message typed. Press Enter. History notes it was sent."_s,
        u"WhatsApp এই চ্যাটে খোলে, মেসেজ লেখা থাকে। Enter চাপুন। ইতিহাসে লেখা থাকে পাঠানো হয়েছে।"_s));
    return views;
}

void TodaySummaryDialog::draw()
{
    const Ctx &ctx = words;
    // Lives until draw() returns, so it spans the whole refill of the body.
    KeptFocus held(this);
    const AsyncValue<RepSummary> value = container.read(repSummaryProvider);
    QList<QWidget *> views;
    // An answer in hand wins over a later error or a reload, so the message stays on screen. The
    // error box needs a failure with no load running; the remaining case is the first load.
    if (value.hasValue()) {
        frame->setTitle(tr2(ctx, u"Today’s summary"_s, u"আজকের সারাংশ"_s),
            dayWords(ctx, value.value().at) + tr2(ctx, u" · the numbers up to now"_s, u" · এখন পর্যন্ত"_s));
        views = body(value.value());
    } else if (value.hasError() && !value.isLoading()) {
        // Trying again drops the failed answer, and the provider's watcher then asks for a redraw.
        auto *failed = new ErrorBox(errorText(ctx, value.errorText()), [this] { container.invalidate(repSummaryProvider); });
        failed->setObjectName(u"sum-error-box"_s);
        views << failed;
    } else {
        views << new BrandLoader(loaderSize);
    }
    keep.refill(bodyColumn, views);
    keep.showPlaced();
    sentNote->setText(sent.value_or(QString()));
    sentNote->setVisible(sent.has_value());
    // Nothing can be sent before there is a summary, nor twice at once.
    sendButton->setEnabled(value.hasValue() && !sending);
    sendButton->setBusy(sending);
}

// Checks the typed number, saves it through the API and asks for a fresh summary. A refusal or a
// failed save ends up in `error`, which body() shows.
QCoro::Task<> TodaySummaryDialog::saveMine()
{
    // A copy, because the error text may be worded after the dialog and its `words` are gone.
    const Ctx ctx = words;
    if (const std::optional<QString> refused = mineRefusal(ctx, mine->text())) {
        error = refused;
        requestDraw();
        co_return;
    }
    const std::shared_ptr<ReportsApi> api = container.read(reportsApiProvider);
    if (!api || savingMine)
        co_return;
    const QPointer<TodaySummaryDialog> self(this);
    // The container is reached through a local reference after the wait, since reading the member
    // would go through a dialog that may no longer exist.
    ProviderContainer &providers = container;
    savingMine = true;
    error.reset();
    requestDraw();
    std::optional<QString> failure;
    try {
        co_await api->myNumber(summaryDigits(mine->text()));
        // This runs even if the dialog was closed meanwhile: the number is saved, so the old
        // summary is out of date for others as well.
        providers.invalidate(repSummaryProvider);
    } catch (const std::exception &failed) {
        failure = errorText(ctx, failed);
    }
    if (!self)
        co_return;
    // Reached after success and failure alike; an empty `failure` also clears the error line.
    savingMine = false;
    error = failure;
    requestDraw();
}

// Sends in three steps: check the recipient, open the chat, then record the send. `sending` is set
// only after the checks, so the early returns have nothing to undo.
QCoro::Task<> TodaySummaryDialog::send()
{
    const std::optional<RepSummary> summary = shown();
    if (!summary || sending)
        co_return;
    const Ctx ctx = words;
    const SummaryTo recipient = summaryTo(*summary, to, other->text());
    if (const std::optional<QString> refused = sendRefusal(ctx, to, recipient.number)) {
        error = refused;
        requestDraw();
        co_return;
    }
    // The same cleaned digits go into the chat link and into the record, so "98765 43210" is used
    // as "9876543210" in both.
    const QString number = summaryDigits(recipient.number);
    const std::shared_ptr<ReportsApi> api = container.read(reportsApiProvider);
    const QPointer<TodaySummaryDialog> self(this);
    ProviderContainer &providers = container;
    sending = true;
    error.reset();
    requestDraw();
    // The message is built before the wait, from the summary taken at the start.
    const bool opened = co_await openWhatsAppChat(providers, number, summaryText(ctx, *summary, hotelName()));
    if (!self)
        co_return;
    // If WhatsApp did not open, nothing is recorded and `sent` is not set; the user can press the
    // button again.
    if (!opened) {
        Toast::show(this, TolloraWhatsApp::notOpened(ctx), true);
    } else {
        std::optional<QString> failure;
        try {
            if (api)
                co_await api->summarySent(number, recipient.name);
        } catch (const std::exception &failed) {
            failure = errorText(ctx, failed);
        }
        // Recording was a second wait, so the dialog has to be checked a second time.
        if (!self)
            co_return;
        // The chat is already open at this point, so the text says that only the recording failed;
        // a plain error could lead the user to send the message twice.
        if (failure)
            error = tr2(ctx, u"The message went to WhatsApp, but it could not be recorded: "_s,
                        u"মেসেজ WhatsApp-এ গেছে, কিন্তু লিখে রাখা গেল না: "_s)
                + *failure;
        else
            sent = tr2(ctx, u"Sent on WhatsApp · "_s, u"WhatsApp-এ পাঠানো হলো · "_s) + AccWordsX::hm(ctx, Clock::current().now());
    }
    // All outcomes that leave the dialog open meet here, which frees the button again.
    sending = false;
    requestDraw();
}

QCoro::Task<> openTodaySummary(ProviderContainer &container, QWidget *context)
{
    // The builder keeps a reference to the container, so the container must outlive the panel. The
    // context is taken from the widget the panel is built at.
    const PanelBuilder build = [&container](QWidget *at, bool sheet) -> std::unique_ptr<QWidget> {
        return std::make_unique<TodaySummaryDialog>(container, Ctx::of(at), sheet);
    };
    co_await showDeskPanel(context, build, TodaySummaryDialog::windowWidth,
        { .height = TodaySummaryDialog::windowHeight, .tall = true });
}
