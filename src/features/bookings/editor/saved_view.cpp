/*
 * Builds the page that follows a saved booking and reports how the desk leaves it. The constructor
 * lays out the whole page once from its copy of the booking, the hotel details and the context.
 * Both the preview bubble and the WhatsApp button take their text from `message()`, so the guest
 * is sent the words the desk has just read. The close button, "Later" and "Give room numbers" all
 * go through `end()`, which closes the overlay with an `EditorResult`, while sending on WhatsApp
 * does not end the page. The tick and the bubble paint themselves and look up their colours from
 * the context around them.
 */
#include "saved_view.h"

#include "booking_editor.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/motion/animation.h"
#include "core/motion/easing.h"
#include "core/overlay/overlay.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/whatsapp/mobile_number.h"
#include "core/widgets/controls/glyph_view.h"
#include "core/widgets/controls/painted_button.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/top_icon_button.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/panel_chrome.h"
#include "core/widgets/form/whatsapp_button.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/wrap_row.h"
#include "editor_parts.h"
#include "features/bookings/booking_words.h"
#include "features/bookings/guest_links.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr TextLook savedTitleLook { .size = 22, .weight = QFont::Bold };
constexpr TextLook savedLineLook { .size = 14 };
constexpr TextLook savedMoneyLook { .size = 14, .weight = QFont::Medium };
constexpr TextLook savedDueLook { .size = 14, .weight = QFont::Bold };
constexpr TextLook savedSeasonLook { .size = 13, .weight = QFont::DemiBold };
constexpr TextLook messageHeadLook { .size = 12, .weight = QFont::DemiBold };
constexpr TextLook messageLook { .size = 13, .lineHeight = 1.5 };
constexpr TextLook closingLook { .size = 12 };
constexpr int previewWidth = 460;
constexpr int closingWidth = 420;
constexpr std::chrono::milliseconds tickRun { 700 };
constexpr QRgb sentLight = 0xFFDCF8C6;
constexpr QRgb sentDark = 0xFF005C4B;

class SavedButton final : public PaintedButton {
public:
    // With `filled` set, the colours are the fixed ones of `BusyCreateButton` and the theme
    // argument goes unused; otherwise they come from the theme passed in, so that look follows
    // light and dark. An empty `icon` is accepted, as "Later" shows.
    SavedButton(const QString &label, const QString &icon, bool filled, std::function<void()> onTap)
        : PaintedButton(label, icon, std::move(onTap),
            ButtonStyle { .radius = 12,
                .padding = { 16, 0, 16, 0 },
                .minimum = { 64, 44 },
                .label = TextLook { .size = 14.5, .weight = QFont::DemiBold },
                .colors = [filled](const TolloraColors &c) {
                    if (filled)
                        return ButtonColors { QColor::fromRgba(BusyCreateButton::amber), Qt::transparent,
                            QColor::fromRgba(BusyCreateButton::amberInk), QColor(0, 0, 0, 20) };
                    return ButtonColors { Qt::transparent, c.line, c.ink, c.fill };
                } },
            nullptr)
    {
    }
};

// The sent chat bubble: rounded but for its top left corner.
class Bubble final : public QWidget {
public:
    explicit Bubble(const QString &text)
    {
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(12, 10, 12, 10);
        auto *words = new QLabel(text);
        words->setObjectName(u"bk-saved-message"_s);
        words->setWordWrap(true);
        // Lets the desk select part of the message with the mouse and copy it.
        words->setTextInteractionFlags(Qt::TextSelectableByMouse);
        words->setFont(messageLook.wholeFont());
        column->addWidget(words);
        label = words;
    }

protected:
    // The label's text colour lives in its palette, which does not follow the context by itself,
    // so it is set again whenever a context arrives. The background needs no such step, since
    // `paintEvent` looks up light or dark on each paint.
    bool event(QEvent *event) override
    {
        const bool handled = QWidget::event(event);
        if (contextArrived(this, event)) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, Ctx::of(this).colors.ink);
            label->setPalette(palette);
        }
        return handled;
    }
    void paintEvent(QPaintEvent *) override
    {
        const bool dark = Ctx::of(this).colors.isDark;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box(rect());
        // The outline runs clockwise from just right of the top left corner. Three corners start
        // their curve 14 px before the corner and the top left one 4 px before it, which gives the
        // bubble its sharper corner. Each `quadTo` uses the corner itself as the control point.
        QPainterPath path;
        path.moveTo(box.left() + 4, box.top());
        path.lineTo(box.right() - 14, box.top());
        path.quadTo(box.topRight(), QPointF(box.right(), box.top() + 14));
        path.lineTo(box.right(), box.bottom() - 14);
        path.quadTo(box.bottomRight(), QPointF(box.right() - 14, box.bottom()));
        path.lineTo(box.left() + 14, box.bottom());
        path.quadTo(box.bottomLeft(), QPointF(box.left(), box.bottom() - 14));
        path.lineTo(box.left(), box.top() + 4);
        path.quadTo(box.topLeft(), QPointF(box.left() + 4, box.top()));
        painter.fillPath(path, QColor::fromRgba(dark ? sentDark : sentLight));
    }

private:
    // Owned through Qt's parent chain once the layout takes it; kept here so that `event` can
    // recolour it.
    QLabel *label;
};

// Equal stretches on both sides keep the widget in the middle of a full-width holder. This suits
// the boxes with a maximum width, which would otherwise leave their spare room on one side. The
// holder becomes the widget's parent, so the caller only has to place the holder.
QWidget *centred(QWidget *widget)
{
    auto *holder = new QWidget;
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(widget);
    row->addStretch(1);
    return holder;
}

} // namespace

SavedTick::SavedTick(QWidget *parent)
    : QWidget(parent)
    , run(this, 0)
{
    setObjectName(u"bk-saved-tick"_s);
    // Room for the badge and the glow around it at full scale: 78 + 2 * 10 = 98 px each way.
    setFixedSize(side + int(glow) * 2, side + int(glow) * 2);
}

// Starts the spring at the first show and not in the constructor, because the reduced motion
// setting is read from the context around the widget. `std::exchange` sets `started` in the same
// step, so hiding and showing the page again does not replay it. `value` is read once more after
// `start`, so the first paint does not depend on a frame callback having run.
bool SavedTick::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Show && !std::exchange(started, true)) {
        run.onFrame([this] {
            value = run.value();
            update();
        });
        run.start(0, 1, tickRun, Easing::overshoot, Ctx::of(this).reduceMotion ? Motion::Instant : Motion::Animated);
        value = run.value();
    }
    return handled;
}

void SavedTick::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The easing may carry `value` past 1, which is fine for a scale but not for an opacity, hence
    // the clamp here alone. The scale runs from 0.3 at value 0 through 0.65 at 0.5 to 1 at value
    // 1, and a value of 1.1 would give 1.07.
    painter.setOpacity(std::clamp(value, 0.0, 1.0));
    const qreal scale = 0.3 + 0.7 * value;
    painter.translate(width() / 2.0, height() / 2.0);
    painter.scale(scale, scale);
    // The origin was moved to the widget's centre before scaling, so the mark grows from its
    // middle. The badge must therefore be placed around (0, 0).
    const QRectF badge(-side / 2.0, -side / 2.0, side, side);
    painter.setPen(Qt::NoPen);
    painter.setBrush(c.okSoft);
    painter.drawEllipse(badge.adjusted(-glow, -glow, glow, glow));
    painter.setBrush(c.ok);
    painter.drawEllipse(badge);
    Icon::paint(painter, badge, u"check"_s, c.isDark ? QColor::fromRgba(0xFF0B1410) : QColor(Qt::white), 42);
}

// `container` is held as a reference and must outlive the view; the booking, the hotel and the
// context are the view's own copies. The strings are made here, once, from `worded`, because the
// view is not yet in a window. Colours are passed as pointers to `TolloraColors` members, so the
// child widgets can look them up in whichever theme they are drawn in.
SavedView::SavedView(
    ProviderContainer &container, const Ctx &ctx, Booking saved, bool sheet, HotelDetails details, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , booking(std::move(saved))
    , sheet(sheet)
    , hotel(std::move(details))
    , worded(ctx)
{
    setObjectName(u"bk-saved"_s);
    const Ctx &c = worded;
    const std::optional<HotelSummary> open = container.read(currentHotelProvider);
    // With no hotel open, or without the right to edit bookings, the room numbers button is left
    // out and the page can only end with "later".
    const bool mayNumber = open && open->can(u"booking.edit"_s);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 10, 14, 0);
    top->addStretch(1);
    auto *close = new TopIconButton(u"close"_s, tr2(c, u"Close"_s, u"বন্ধ করুন"_s), [this] { end(false); });
    close->setObjectName(u"bk-saved-close"_s);
    top->addWidget(close);
    root->addLayout(top);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(panelSide(sheet), 0, panelSide(sheet), 24);
    column->setSpacing(14);
    column->addWidget(new SavedTick, 0, Qt::AlignHCenter);
    const QString number = L10nX::n(c, double(booking.number));
    column->addWidget(new TextBlock(tr2(c, u"Booking "_s + number + u" saved"_s, u"বুকিং "_s + number + u" সেভ হয়েছে"_s),
        savedTitleLook, &TolloraColors::ink, Qt::AlignHCenter));
    column->addWidget(new TextBlock(booking.name + u" · "_s
            + BookingWordsX::dayRange(c, booking.checkIn.date(), booking.checkOut.date()) + u" · "_s
            + L10nX::rooms(c, int(booking.roomCount())),
        savedLineLook, &TolloraColors::muted, Qt::AlignHCenter));

    auto *money = new EditorBox(&TolloraColors::fill, 12, { 16, 10, 16, 10 });
    money->setObjectName(u"bk-saved-money"_s);
    auto *moneyRow = new QHBoxLayout;
    moneyRow->setSpacing(18);
    QString advance = tr2(c, u"Advance"_s, u"অগ্রিম"_s) + u' ' + L10nX::money(c, booking.money.paid);
    // The payment mode is that of the first entry, while the amount is the whole sum paid. Without
    // payments the amount stands alone, and `first()` is not called on an empty list.
    if (!booking.payments.isEmpty())
        advance += u" ("_s + paymentLabel(c, booking.payments.first().mode) + u")"_s;
    moneyRow->addWidget(new TextBlock(tr2(c, u"Total"_s, u"মোট"_s) + u' ' + L10nX::money(c, booking.money.total),
        savedMoneyLook, &TolloraColors::ink));
    moneyRow->addWidget(new TextBlock(advance, savedMoneyLook, &TolloraColors::ink));
    moneyRow->addWidget(new TextBlock(tr2(c, u"Due"_s, u"বাকি"_s) + u' '
            + L10nX::money(c, booking.money.due()),
        savedDueLook, &TolloraColors::accentInk));
    money->column()->addLayout(moneyRow);
    column->addWidget(centred(money));

    // One part for each season, joined by dots into a single line. `stayLength` takes the
    // booking's kind, so the same count can be worded as nights or as 24-hour periods. A stay
    // outside every season adds no line at all, so no empty gap is left in the column.
    const QList<std::pair<QString, qint64>> seasons = booking.seasonNights();
    if (!seasons.isEmpty()) {
        QStringList parts;
        for (const auto &[season, nights] : seasons)
            parts.append(tr2(c, BookingWordsX::stayLength(c, booking.kind, nights) + u" at the "_s + season + u" rate"_s,
                BookingWordsX::stayLength(c, booking.kind, nights) + u' ' + season + u"-এর ভাড়ায়"_s));
        auto *line = new QWidget;
        line->setObjectName(u"bk-saved-seasons"_s);
        auto *row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch(1);
        row->addWidget(new GlyphView(u"landscape"_s, 16, &TolloraColors::yellowInk));
        row->addWidget(new TextBlock(parts.join(u" · "_s), savedSeasonLook, &TolloraColors::yellowInk));
        row->addStretch(1);
        column->addWidget(line);
    }

    auto *buttons = new QWidget;
    auto *wrap = new WrapRow(WrapRow::Align::Start, 10, buttons);
    if (mayNumber) {
        auto *numbers = new SavedButton(tr2(c, u"Give room numbers"_s, u"রুম নম্বর দিন"_s), u"meeting_room"_s, true,
            [this] { end(true); });
        numbers->setObjectName(u"bk-saved-numbers"_s);
        wrap->addWidget(numbers);
    }
    auto *send = new WhatsAppButton(tr2(c, u"Send on WhatsApp"_s, u"হোয়াটসঅ্যাপে পাঠান"_s), [this] { whatsapp(); }, 44);
    send->setObjectName(u"bk-saved-whatsapp"_s);
    wrap->addWidget(send);
    auto *later = new SavedButton(tr2(c, u"Later"_s, u"পরে দেব"_s), {}, false, [this] { end(false); });
    later->setObjectName(u"bk-saved-later"_s);
    wrap->addWidget(later);
    column->addWidget(centred(buttons));

    auto *preview = new EditorBox(&TolloraColors::fill, 18, { 14, 12, 14, 14 });
    preview->setBorder(&TolloraColors::line);
    preview->setMaximumWidth(previewWidth);
    preview->column()->setSpacing(8);
    preview->column()->addWidget(new TextBlock(
        tr2(c, u"Message for "_s + booking.name, booking.name + u"-এর জন্য মেসেজ"_s) + u" · "_s + showMobile(booking.mobile),
        messageHeadLook, &TolloraColors::muted));
    // The bubble keeps the text made at this moment. `whatsapp()` makes it again from the same
    // booking, hotel and context, none of which the view changes, so the two agree.
    preview->column()->addWidget(new Bubble(message()));
    column->addWidget(centred(preview));
    auto *closing = new TextBlock(tr2(c, u"Room numbers can be given any time before they arrive. Home reminds you on the day."_s,
                                      u"আসার আগে যেকোনো সময় রুম নম্বর দেওয়া যায়। সেদিন হোম মনে করিয়ে দেবে।"_s),
        closingLook, &TolloraColors::muted, Qt::AlignHCenter);
    closing->setMaximumWidth(closingWidth);
    column->addWidget(centred(closing));
    // Takes up the spare height below the closing line, so a tall panel keeps the content together
    // at the top.
    column->addStretch(1);
    root->addWidget(scrollPage(content), 1);
}

// Uses the hotel's first phone number, or an empty string when it has none, since `first()` must
// not be called on an empty list.
QString SavedView::message() const
{
    return BookingWordsX::whatsappText(worded, booking, hotel.name, hotel.phones.isEmpty() ? QString() : hotel.phones.first());
}

// Both results carry the booking, so the receiver can go on with it without reading it again. The
// close button passes `false` just as "Later" does; leaving by either gives the same answer.
void SavedView::end(bool numbers)
{
    Overlay::close(this,
        QVariant::fromValue(EditorResult { numbers ? EditorAction::numbers : EditorAction::later, booking }));
}

// Does not call `end()`, so the desk can still choose to give room numbers after writing to the
// guest.
void SavedView::whatsapp() { chatWithGuest(container, this, booking.mobile, message()); }
