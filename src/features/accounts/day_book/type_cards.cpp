/*
 * Shows six buttons that sum up a period's vouchers, one for all types together and one for each
 * listed type, and reports the type of the one pressed. TypeCards makes the cards once and show()
 * refills them, pairing cards and types by position. In the full form the cards share the width or
 * wrap into several runs; the compact form is one row of fixed sizes. heightForWidth() and
 * arrange() work out the wrapping separately and have to agree, or the last run would be cut off.
 */
#include "type_cards.h"

#include "core/format/l10n_x.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_look.h"
#include "features/accounts/accounts_words.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal radius = 12;
constexpr qreal padX = 12;
constexpr qreal padY = 10;
const TextLook labelLook { .size = 11.5, .weight = QFont::DemiBold, .lineHeight = 1.3, .letterSpacing = 0.7 };
const TextLook compactLabelLook { .size = 11.5, .weight = QFont::DemiBold, .lineHeight = 1.3 };
const TextLook amountLook { .size = 17, .weight = QFont::ExtraBold, .lineHeight = 1.25, .tabular = true };
const TextLook cardCountLook { .size = 12, .lineHeight = 1.3 };

// The order here is the order on screen, and TypeCards::show() finds a card's type by the same
// index. The share in cardWidth() counts on six cards and five gaps, so a new type changes that
// too.
const QStringList cardTypes { QString(), u"sales"_s, u"receipt"_s, u"payment"_s, u"contra"_s, u"journal"_s };

// The card of every type: the service's own when it sends one, else the period's count and its
// debit total, so "All Vouchers" never reads as empty beside cards that are not.
DayBookCard allCard(const DayBookPage &page)
{
    for (const DayBookCard &card : page.cards)
        if (card.type.isEmpty() || card.type == u"all"_s)
            return card;
    return { {}, page.total.count, page.total.debit };
}

} // namespace

class TypeCard final : public PaintedControl {
public:
    TypeCard(QString type, bool compact, std::function<void()> onTap)
        : PaintedControl(QAccessible::Button, nullptr)
        , type(std::move(type))
        , compact(compact)
    {
        // The parameter of the same name has been moved from by now, so the member must be named
        // through this.
        setObjectName(u"dk-card-"_s + (this->type.isEmpty() ? u"all"_s : this->type));
        setTap(std::move(onTap));
        setFocusPolicy(Qt::NoFocus);
    }

    void show(const DayBookCard &next, bool chosen)
    {
        card = next;
        setSelected(chosen);
        refreshSpokenName();
        update();
    }

    // It is static so that TypeCards can plan its height without asking a card. Both forms count
    // the label at labelLook's height, as paintEvent() does, and compact drops the count line.
    static int height(bool compact)
    {
        const qreal lines = labelLook.lineBox() + amountLook.lineBox() + (compact ? 0 : cardCountLook.lineBox());
        return int(std::ceil(2 * padY + lines));
    }

protected:
    QString label() const
    {
        const Ctx &c = ctx();
        const QString word = type.isEmpty() ? tr2(c, u"All Vouchers"_s, u"সব ভাউচার"_s) : AccWordsX::vType(c, type);
        return compact ? word + u" · "_s + L10nX::n(c, card.count) : word.toUpper();
    }
    // A dash depends on the count, not the amount, so vouchers that add up to zero still show a
    // figure.
    QString amount() const { return card.count == 0 ? u"—"_s : AccWordsX::rupees(ctx(), card.amount); }
    QString count() const
    {
        const Ctx &c = ctx();
        return tr2(c, card.count == 1 ? u"1 voucher"_s : L10nX::n(c, card.count) + u" vouchers"_s,
            L10nX::n(c, card.count) + u"টি ভাউচার"_s);
    }
    QString spokenName() const override { return label() + u", "_s + amount() + (compact ? QString() : u", "_s + count()); }

    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = colors();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool chosen = isSelected();
        const qreal border = chosen ? 1.5 : 1;
        QPainterPath shape;
        // The outline is inset by half its own width, 0.75 for a chosen card and 0.5 otherwise, so
        // the thicker stroke is not clipped at the edge.
        shape.addRoundedRect(QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2), radius, radius);
        painter.setPen(QPen(chosen ? c.accent : c.line, border));
        painter.setBrush(chosen ? c.accentSoft : c.fill);
        painter.drawPath(shape);
        paintFeedback(painter, shape, c.line);
        const qreal w = width() - 2 * padX;
        qreal y = padY;
        drawTextLine(painter, QRectF(padX, y, w, labelLook.lineBox()), compact ? compactLabelLook : labelLook, label(), c.muted);
        y += labelLook.lineBox();
        drawTextLine(painter, QRectF(padX, y, w, amountLook.lineBox()), amountLook, amount(), c.ink, Qt::AlignLeft,
            TextOverflow::ScaleDown);
        y += amountLook.lineBox();
        if (!compact)
            drawTextLine(painter, QRectF(padX, y, w, cardCountLook.lineBox()), cardCountLook, count(), c.muted);
    }

private:
    QString type;
    bool compact;
    DayBookCard card;
};

TypeCards::TypeCards(bool compact, std::function<void(const QString &)> choose, QWidget *parent)
    : QWidget(parent)
    , compact(compact)
{
    for (const QString &type : cardTypes) {
        // Both captures are copies, so each card keeps its own type and the callback outlives this
        // constructor.
        auto *card = new TypeCard(type, compact, [choose, type] { choose(type); });
        card->setParent(this);
        cards.append(card);
    }
    if (compact)
        resize(sizeHint());
}

void TypeCards::show(const DayBookPage &page, const QString &chosen)
{
    for (int i = 0; i < cards.size(); ++i)
        cards[i]->show(cardTypes[i].isEmpty() ? allCard(page) : page.card(cardTypes[i]), cardTypes[i] == chosen);
}

int TypeCards::cardWidth(int width)
{
    // With a gap of 8, a width of 760 gives (760 - 40) / 6 = 120 each. A share under the narrowest
    // switches to the fixed narrow width, and the cards wrap.
    const int share = (width - 5 * gap) / 6;
    return share < narrowest ? narrowWidth : share;
}

int TypeCards::heightForWidth(int width) const
{
    if (compact)
        return compactHeight;
    const int w = cardWidth(width);
    // A run's last card needs no gap after it, so one gap is added to the width before dividing.
    // At width 320 with cards of 150 and a gap of 8, 328 / 158 gives 2 per run, and six cards take
    // 3 runs. The floor of 1 prevents a division by zero.
    const int perRun = std::max(1, (width + gap) / (w + gap));
    const int runs = int((cards.size() + perRun - 1) / perRun);
    return runs * TypeCard::height(false) + (runs - 1) * gap;
}

QSize TypeCards::sizeHint() const
{
    if (compact)
        return { int(cards.size()) * (compactWidth + compactGap) - compactGap, compactHeight };
    return { 600, heightForWidth(std::max(width(), 600)) };
}

void TypeCards::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void TypeCards::arrange()
{
    if (compact) {
        for (int i = 0; i < cards.size(); ++i)
            cards[i]->setGeometry(i * (compactWidth + compactGap), 0, compactWidth, compactHeight);
        return;
    }
    const int w = cardWidth(width());
    const int h = TypeCard::height(false);
    int x = 0;
    int y = 0;
    for (TypeCard *card : std::as_const(cards)) {
        // The test on x keeps a card wider than the widget at the start of its run instead of
        // wrapping it again, which matches the minimum of one per run in heightForWidth(). At
        // width 320 the second card ends at 308 and stays, while the third would end at 466 and
        // wraps.
        if (x > 0 && x + w > width()) {
            x = 0;
            y += h + gap;
        }
        card->setGeometry(x, y, w, h);
        x += w + gap;
    }
}
