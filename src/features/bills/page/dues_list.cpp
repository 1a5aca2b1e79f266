#include "dues_list.h"

#include "bill_list_words.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/layout/screen_size.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/whatsapp/mobile_number.h"
#include "core/widgets/brand/brand_art.h"
#include "core/widgets/controls/avatar.h"
#include "core/widgets/controls/empty_state.h"
#include "core/widgets/controls/painted_button.h"
#include "core/widgets/controls/tag.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/form/whatsapp_button.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/rise_in.h"
#include "core/widgets/skeleton.h"
#include "core/widgets/wrap_row.h"
#include "features/bills/bill_state.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int listGap = 12;
constexpr int duesSkeletonGap = 10;
constexpr qreal duesSkeletonHeight = 120;
constexpr qreal duesSkeletonRadius = 18;
constexpr qreal duesArtWidth = 132;
constexpr QMargins emptyPadding { 24, 32, 24, 32 };
constexpr QMargins cardPadding { 16, 16, 16, 16 };
constexpr qreal avatarSize = 42;
constexpr int avatarGap = 12;
constexpr int sectionGap = 10;
constexpr int actionGap = 8;
constexpr qint64 quietDays = 7;
constexpr QRgb takeInk = 0xFF1B1300;
const TextLook nameLook { .size = 15.5, .weight = QFont::Bold, .lineHeight = 1.3 };
const TextLook mutedLook { .size = 12.5, .lineHeight = 1.35 };
const TextLook dueLabelLook { .size = 12 };
const TextLook groupDueLook { .size = 20, .weight = QFont::Bold };

// The joined-numbers note: a short accent edge, then the words.
class JoinedNote final : public QWidget {
public:
    static constexpr qreal edge = 3;
    static constexpr qreal inset = 8;

    explicit JoinedNote(const QString &text)
        : words(new TextBlock(text, mutedLook, &TolloraColors::muted, Qt::AlignLeft, QAccessible::StaticText, this))
    {
        columnOf(this, 0, { int(edge + inset), 0, 0, 0 })->addWidget(words);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(QRectF(0, 0, edge, height()), Ctx::of(this).colors.accent);
    }

private:
    TextBlock *words;
};

// One unpaid bill: its number, a muted line, the other number's tag, the days pill and the due.
// A tap opens the bill.
class DueBillLine final : public PaintedControl {
public:
    static constexpr QMarginsF padding { 4, 7, 4, 7 };
    static constexpr qreal radius = 10;
    static constexpr qreal lineGap = 6;
    static constexpr qreal pillGap = 12;
    static constexpr QMarginsF pillPadding { 8, 2, 8, 2 };

    DueBillLine(const DueBill &bill, QString under, std::optional<QString> otherMobile, std::function<void()> onTap)
        : PaintedControl(QAccessible::Button, nullptr)
        , bill(bill)
        , under(std::move(under))
        , tag(otherMobile ? new Tag(*otherMobile, Tone::Orange, this) : nullptr)
    {
        setObjectName(u"due-bill-"_s + bill.id);
        if (tag)
            tag->setObjectName(u"due-bill-mobile-"_s + bill.id);
        setTap(std::move(onTap));
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return int(std::ceil(layoutAt(width).height)); }
    QSize sizeHint() const override { return { 320, heightForWidth(320) }; }
    QSize minimumSizeHint() const override { return { 0, heightForWidth(1) }; }

protected:
    QString spokenName() const override { return bill.number + u", "_s + under + u", "_s + days() + u", "_s + due(); }

    void resizeEvent(QResizeEvent *event) override
    {
        PaintedControl::resizeEvent(event);
        if (tag)
            tag->setGeometry(layoutAt(width()).tag.toAlignedRect());
    }

    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = colors();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), radius, radius);
        paintFeedback(painter, shape, QColor(c.ink.red(), c.ink.green(), c.ink.blue(), 14));
        const Layout l = layoutAt(width());
        drawTextLine(painter, l.number, numberLook, bill.number, c.ink);
        drawParagraph(painter, l.under, underLook(), under, c.muted);
        const bool late = bill.days > quietDays;
        painter.setPen(Qt::NoPen);
        painter.setBrush(late ? c.dangerSoft : c.disabled);
        painter.drawRoundedRect(l.pill, l.pill.height() / 2, l.pill.height() / 2);
        drawTextLine(painter, l.pill.marginsRemoved(pillPadding), pillLook(), days(), late ? c.danger : c.muted,
            Qt::AlignHCenter);
        drawTextLine(painter, l.due, dueLook, due(), c.ink, Qt::AlignRight);
    }

private:
    struct Layout {
        QRectF number;
        QRectF under;
        QRectF tag;
        QRectF pill;
        QRectF due;
        qreal height;
    };

    inline static const TextLook numberLook { .size = 13.5, .weight = QFont::Bold, .lineHeight = 1.3 };
    inline static const TextLook dueLook { .size = 14, .weight = QFont::Bold, .lineHeight = 1.3 };

    static TextLook underLook() { return { .size = 12, .lineHeight = 1.3 }; }
    TextLook pillLook() const
    {
        return { .size = ScreenSizeX::isPhone(Ctx::forMeasuring(this)) ? 12.5 : 11.5, .weight = QFont::DemiBold };
    }
    QString days() const { return dueDays(Ctx::forMeasuring(this), bill.days); }
    QString due() const { return L10nX::money(Ctx::forMeasuring(this), bill.due); }

    Layout layoutAt(int width) const
    {
        const TextLook pill = pillLook();
        const qreal dueWidth = dueLook.width(due());
        const qreal pillWidth = pill.width(days()) + pillPadding.left() + pillPadding.right();
        const qreal pillHeight = pill.lineBox() + pillPadding.top() + pillPadding.bottom();
        const qreal right = width - padding.right();
        const qreal textWidth = std::max<qreal>(1, right - dueWidth - pillGap - pillWidth - pillGap - padding.left());
        Layout l;
        const qreal top = padding.top();
        l.number = QRectF(padding.left(), top, textWidth, numberLook.lineBox());
        const qreal underHeight = underLook().paragraphHeight(under, textWidth);
        l.under = QRectF(padding.left(), l.number.bottom() + lineGap, textWidth, underHeight);
        qreal bottom = l.under.bottom();
        if (tag) {
            const QSizeF size = Tag::measure(tag->text());
            l.tag = QRectF(padding.left(), bottom + lineGap, std::min(size.width(), textWidth), size.height());
            bottom = l.tag.bottom();
        }
        l.height = bottom + padding.bottom();
        const qreal middle = l.height / 2;
        l.due = QRectF(right - dueWidth, middle - dueLook.lineBox() / 2, dueWidth, dueLook.lineBox());
        l.pill = QRectF(l.due.left() - pillGap - pillWidth, middle - pillHeight / 2, pillWidth, pillHeight);
        return l;
    }

    DueBill bill;
    QString under;
    Tag *tag;
};

ButtonStyle takeStyle()
{
    return { .radius = 12,
        .padding = { 14, 8, 14, 8 },
        .minimum = { 40, 42 },
        .label = { .size = 14, .weight = QFont::DemiBold },
        .iconSize = 18,
        .gap = 6,
        .colors = [](const TolloraColors &c) {
            return ButtonColors { c.accent, Qt::transparent, QColor::fromRgba(takeInk), QColor(255, 255, 255, 30) };
        } };
}

// The filled "Take money" button.
class TakeButton final : public PaintedButton {
public:
    TakeButton(const QString &label, std::function<void()> onTap)
        : PaintedButton(label, u"account_balance_wallet"_s, std::move(onTap), takeStyle(), nullptr)
    { }
};

QString groupNumbers(const DueGroup &group)
{
    const QStringList numbers = group.mobiles.isEmpty() ? QStringList { group.mobile } : group.mobiles;
    QStringList shown;
    for (const QString &number : numbers)
        shown.append(showMobile(number));
    return shown.join(u" · "_s);
}

QString groupLine(const Ctx &ctx, const DueGroup &group)
{
    const QString days = dueDays(ctx, group.days);
    return groupNumbers(group) + u" · "_s + billCount(ctx, group.bills.size()) + u" · "_s
           + tr2(ctx, u"due for "_s + days, days + u" ধরে বাকি"_s);
}

std::optional<QString> joinedNote(const Ctx &ctx, const DueGroup &group)
{
    QStringList others;
    for (const QString &number : group.mobiles)
        if (number != group.mobile)
            others.append(showMobile(number));
    if (others.isEmpty())
        return std::nullopt;
    const QString numbers = others.join(u", "_s);
    return tr2(ctx, numbers + u" joined in Accounts · money taken pays the oldest bill first, on either number"_s,
        numbers + u" হিসাবে জোড়া · টাকা নিলে যে নম্বরেরই হোক, পুরনো বিল আগে শোধ"_s);
}

QString billUnder(const Ctx &ctx, const DueGroup &group, const DueBill &bill)
{
    QStringList parts;
    if (!bill.guest.isEmpty() && bill.guest != group.name)
        parts.append(bill.guest);
    parts.append(BookingWordsX::day(ctx, bill.madeAt.toLocalTime().date()));
    parts.append(tr2(ctx, u"Bill total"_s, u"বিলের মোট"_s) + u' ' + L10nX::money(ctx, bill.total));
    return parts.join(u" · "_s);
}

QWidget *guestLine(const Ctx &ctx, const DueGroup &group, const QString &key)
{
    auto *line = new QWidget;
    QHBoxLayout *row = rowOf(line, avatarGap);
    row->addWidget(new Avatar(group.name, avatarSize, Tone::Blue), 0, Qt::AlignTop);
    auto *words = new QWidget;
    QVBoxLayout *column = columnOf(words);
    column->addWidget(new TextBlock(group.name, nameLook, &TolloraColors::ink));
    column->addWidget(new TextBlock(groupLine(ctx, group), mutedLook, &TolloraColors::muted));
    if (const std::optional<QString> note = joinedNote(ctx, group)) {
        column->addSpacing(4);
        auto *joined = new JoinedNote(*note);
        joined->setObjectName(u"due-joined-"_s + key);
        column->addWidget(joined);
    }
    row->addWidget(words, 1);
    auto *total = new QWidget;
    QVBoxLayout *end = columnOf(total);
    end->addWidget(new TextBlock(tr2(ctx, u"Due"_s, u"বাকি"_s), dueLabelLook, &TolloraColors::muted, Qt::AlignRight));
    auto *money = new TextBlock(L10nX::money(ctx, group.due), groupDueLook, &TolloraColors::accentInk, Qt::AlignRight);
    money->setObjectName(u"due-total-"_s + key);
    end->addWidget(money);
    row->addWidget(total, 0, Qt::AlignTop);
    return line;
}

} // namespace

QString dueGroupKey(const DueGroup &group, int index)
{
    if (group.ledgerId && !group.ledgerId->isEmpty())
        return *group.ledgerId;
    if (!group.mobile.isEmpty())
        return group.mobile;
    return u"#"_s + QString::number(index + 1);
}

DuesList::DuesList(ProviderContainer &container, DuesListInputs inputs, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , inputs(std::move(inputs))
    , column(columnOf(this))
{
    setObjectName(u"dues-list"_s);
    container.watch(duesProvider, this, [this](const AsyncValue<QList<DueGroup>> &value) {
        dues = value;
        rebuild();
    });
    container.watch(currentHotelProvider, this, [this](const std::optional<HotelSummary> &hotel) {
        mayCollect = hotel && hotel->can(u"money.collect"_s);
        rebuild();
    });
}

std::optional<qsizetype> DuesList::groupCount() const
{
    return dues.hasValue() ? std::optional(dues.value().size()) : std::nullopt;
}

bool DuesList::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (contextArrived(this, event)) {
        shown.reset();
        rebuild();
    }
    return handled;
}

void DuesList::rebuild()
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    const bool phone = ScreenSizeX::isPhone(ctx);
    // The cards are made again only when what they show changed.
    Shown next { dues.hasValue() ? std::optional(dues.value()) : std::nullopt, mayCollect, phone, ctx.language };
    if (shown && *shown == next)
        return;
    shown = next;
    clearLayout(column);
    if (!dues.hasValue()) {
        shownState = u"loading"_s;
        column->setSpacing(duesSkeletonGap);
        for (int i = 0; i < duesSkeletons; ++i)
            column->addWidget(new Skeleton(duesSkeletonHeight, std::nullopt, duesSkeletonRadius));
        return;
    }
    column->setSpacing(listGap);
    const QList<DueGroup> &groups = dues.value();
    if (groups.isEmpty()) {
        shownState = u"empty"_s;
        auto *empty = new EmptyState(tr2(ctx, u"Nothing is due"_s, u"কিছু বাকি নেই"_s),
            tr2(ctx, u"Every bill is paid."_s, u"সব বিলের টাকা জমা।"_s), new BrandArt(ArtKind::book, duesArtWidth));
        column->addWidget(new TolloraCard(empty, { .padding = emptyPadding, .key = u"dues-empty"_s }));
        return;
    }
    shownState = u"list"_s;
    for (int i = 0; i < groups.size(); ++i) {
        const DueGroup &group = groups[i];
        const QString groupKey = dueGroupKey(group, i);
        auto *content = new QWidget;
        QVBoxLayout *lines = columnOf(content);
        lines->addWidget(guestLine(ctx, group, groupKey));
        lines->addSpacing(sectionGap);
        for (const DueBill &bill : group.bills) {
            const std::optional<QString> other
                = !bill.mobile.isEmpty() && bill.mobile != group.mobile ? std::optional(showMobile(bill.mobile)) : std::nullopt;
            lines->addWidget(new DueBillLine(bill, billUnder(ctx, group, bill), other, [this, id = bill.id] {
                if (inputs.openBill)
                    inputs.openBill(id);
            }));
        }
        lines->addSpacing(sectionGap);
        QList<QWidget *> actions;
        const std::function<void()> pay = mayCollect && inputs.payAction ? inputs.payAction(group) : nullptr;
        if (pay) {
            auto *take = new TakeButton(
                tr2(ctx, u"Take money"_s, u"টাকা নিন"_s) + u" · "_s + L10nX::money(ctx, group.due), pay);
            take->setObjectName(u"due-take-"_s + (group.mobile.isEmpty() ? u"#"_s + QString::number(i + 1) : group.mobile));
            actions.append(take);
        }
        auto *remind = new WhatsAppOutlineButton(tr2(ctx, u"Remind on WhatsApp"_s, u"হোয়াটসঅ্যাপে মনে করান"_s),
            [this, group] {
                if (inputs.remind)
                    inputs.remind(group);
            });
        remind->setObjectName(u"due-remind-"_s + groupKey);
        remind->setMinimumHeight(42);
        actions.append(remind);
        auto *buttons = new QWidget;
        if (phone) {
            QVBoxLayout *stack = columnOf(buttons, actionGap);
            for (QWidget *action : actions)
                stack->addWidget(action);
        } else {
            auto *wrap = new WrapRow(WrapRow::Align::Start, actionGap, buttons);
            wrap->setContentsMargins(0, 0, 0, 0);
            for (QWidget *action : actions)
                wrap->addWidget(action);
        }
        lines->addWidget(buttons);
        auto *card = new TolloraCard(content, { .padding = cardPadding, .key = u"due-"_s + groupKey });
        column->addWidget(new RiseIn(card, i));
    }
}
