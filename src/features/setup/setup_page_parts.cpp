/*
 * Builds what the setup page shows around its rooms: a loading skeleton, a notice for those who
 * may only look, and a first-time guide. Widgets are made once from the given ctx, so a new width,
 * language or right to edit needs a new build. The guide splits into a card of steps and a card of
 * quick picks, and both report taps through FirstTimeActions, which the handlers copy because they
 * run long after the building functions have returned.
 */
#include "setup_page_parts.h"

#include "core/format/l10n_x.h"
#include "core/layout/screen_size.h"
#include "core/theme/icon.h"
#include "core/widgets/brand/brand_art.h"
#include "core/widgets/controls/create_button.h"
#include "core/widgets/controls/glyph_view.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/tag.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/controls/tone.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/rooms/auto_grid.h"
#include "core/widgets/skeleton.h"
#include "features/setup/rooms/rooms_parts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int sideBySideFrom = 860;
constexpr qreal guideArt = 110;
constexpr qreal badgeSide = 30;
constexpr qreal pickRadius = 14;
const TextLook titleLook { .size = 17, .weight = QFont::Bold };
const TextLook textLook { .size = 13.5, .lineHeight = 1.4 };
const TextLook stepTitle { .size = 14.5, .weight = QFont::DemiBold };
const TextLook stepSub { .size = 12.5 };
const TextLook pickTitle { .size = 14, .weight = QFont::DemiBold };
const TextLook pickSub { .size = 12 };

// The numbered circle of a step.
class StepBadge final : public QWidget {
public:
    StepBadge(int number, bool current)
        : number(number)
        , current(current)
    {
        setFixedSize(int(badgeSide), int(badgeSide));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Looked up at each paint, so the badge keeps no colours or digits of its own that could
        // go stale.
        const Ctx &ctx = Ctx::of(this);
        painter.setPen(Qt::NoPen);
        painter.setBrush(current ? ctx.colors.primary : ctx.colors.fill);
        painter.drawEllipse(QRectF(rect()));
        // Shares the look of the step titles, so changing stepTitle also changes the number inside
        // the circle.
        drawTextLine(painter, QRectF(rect()), stepTitle, L10nX::n(ctx, number), current ? Qt::white : ctx.colors.muted,
            Qt::AlignCenter);
    }

private:
    int number;
    bool current;
};

// One quick room-type tile: an icon on its tone, a title and a subtitle; shrinks a little when pressed.
class QuickPick final : public PaintedControl {
public:
    QuickPick(QString icon, Tone tone, QString title, QString subtitle, std::function<void()> onTap)
        : PaintedControl(QAccessible::Button, nullptr)
        , icon(std::move(icon))
        , tone(tone)
        , title(std::move(title))
        , subtitle(std::move(subtitle))
    {
        // Inside this body icon, title and subtitle mean the parameters, already moved from, and
        // not the fields; code added here must read the fields through this.
        setTap(std::move(onTap));
        setFixedHeight(64);
    }

protected:
    // Both lines are painted rather than made of labels, so this is where their text is put into
    // words for assistive tools.
    QString spokenName() const override { return title + u", "_s + subtitle; }
    // The tile's scale depends on isDown(), so a press or release shows only after a repaint.
    void pressChanged() override { update(); }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const Ctx &ctx = ctx_();
        const qreal scale = isDown() ? 0.98 : 1;
        // Moves the origin to the centre, scales and moves back, so the tile shrinks evenly
        // instead of toward its top left corner. At 0.98 a tile 200 wide loses 2 on each side.
        painter.translate(rect().center());
        painter.scale(scale, scale);
        painter.translate(-rect().center());
        QPainterPath shape;
        // A pen 1 wide is centred on its path; the inset of half a pixel keeps the outline on
        // whole pixels and inside the widget, where it would otherwise be cut at the edges.
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), pickRadius, pickRadius);
        painter.fillPath(shape, ctx.colors.fill);
        painter.setPen(QPen(ctx.colors.line, 1));
        painter.drawPath(shape);
        const ToneColors tc = toneColors(ctx, tone);
        // In the fixed height of 64 the icon's square starts at 13, leaving the same space above
        // and below.
        const QRectF square(12, (height() - 38) / 2.0, 38, 38);
        painter.setPen(Qt::NoPen);
        painter.setBrush(tc.background);
        painter.drawRoundedRect(square, 10, 10);
        Icon::paint(painter, square, icon, tc.foreground, 20);
        // QRectF::right() is x plus width, 12 + 38 = 50, so the texts start at 62. A tile 200 wide
        // leaves them 128, with 10 free at the right.
        const qreal left = square.right() + 12;
        drawTextLine(painter, QRectF(left, 12, width() - left - 10, pickTitle.lineBox()), pickTitle, title, ctx.colors.ink);
        drawTextLine(painter, QRectF(left, 12 + pickTitle.lineBox(), width() - left - 10, pickSub.lineBox()), pickSub,
            subtitle, ctx.colors.muted);
        // Comes last so that the feedback lies over the icon and texts, and uses the same path and
        // scale so that it keeps to the shrunken tile.
        paintFeedback(painter, shape, ctx.colors.barHover);
    }

private:
    const Ctx &ctx_() const { return Ctx::of(this); }
    QString icon;
    Tone tone;
    QString title;
    QString subtitle;
};

// trailing may be null, and the row then ends with its texts. Otherwise the row takes the widget
// in through its layout, so it must not be placed elsewhere too.
QWidget *step(const Ctx &ctx, int number, const QString &title, const QString &subtitle, QWidget *trailing)
{
    auto *row = new QWidget;
    row->setObjectName(u"setup-step-"_s + QString::number(number));
    auto *line = rowOf(row, 12);
    // Step 1 is drawn as the current one whatever has been done so far; the number is the only
    // thing looked at.
    line->addWidget(new StepBadge(number, number == 1), 0, Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(new TextBlock(title, stepTitle, &TolloraColors::ink));
    texts->addWidget(new TextBlock(subtitle, stepSub, &TolloraColors::muted));
    line->addLayout(texts, 55);
    if (trailing)
        line->addWidget(trailing, 0, Qt::AlignVCenter | Qt::AlignRight);
    (void)ctx;
    return row;
}

// Shown with or without the right to edit, which changes only the first step's button. The wording
// is given in both languages at each tr2 call, so a change to one text needs its partner changed
// too.
QWidget *guideCard(const Ctx &ctx, bool canEdit, const FirstTimeActions &actions)
{
    auto *box = new QWidget;
    auto *column = columnOf(box, 16);
    const bool phone = ScreenSizeX::isPhone(ctx);
    // On a phone the picture stands centred above the texts; elsewhere it stands to their left.
    auto *intro = new QBoxLayout(phone ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    intro->setSpacing(16);
    intro->addWidget(new BrandArt(ArtKind::bed, guideArt), 0, phone ? Qt::AlignHCenter : Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(6);
    texts->addWidget(new TextBlock(tr2(ctx, u"Set up your rooms in three steps"_s, u"তিন ধাপে রুম সাজিয়ে নিন"_s), titleLook,
        &TolloraColors::ink));
    texts->addWidget(new TextBlock(tr2(ctx, u"First the kinds of rooms you have and their price. Then the room numbers, many at once."_s,
                                       u"আগে কী কী ধরনের রুম আছে আর ভাড়া কত। তারপর রুম নম্বর, একসাথে অনেকগুলো।"_s),
        textLook, &TolloraColors::muted));
    intro->addLayout(texts, 1);
    column->addLayout(intro);
    auto *rule = new QWidget;
    rule->setFixedHeight(1);
    rule->setAutoFillBackground(false);
    column->addWidget(rule);
    // Without the right to edit this stays null, which step() accepts. The handler passes no
    // draft, so the new type starts without the beds and AC that a quick pick fills in.
    QWidget *first = canEdit ? new CreateButton(tr2(ctx, u"New room type"_s, u"নতুন রুমের ধরন"_s),
                                   [actions] { actions.newType(std::nullopt); }, true, {}, u"setup-first-new-type"_s)
                             : nullptr;
    column->addWidget(step(ctx, 1, tr2(ctx, u"Room types and prices"_s, u"রুমের ধরন ও ভাড়া"_s),
        tr2(ctx, u"Beds, AC or Non-AC, rate per night"_s, u"বেড, এসি না নন-এসি, রাতের ভাড়া"_s), first));
    // Carries a tag instead of a button, so room numbers cannot be started from this card.
    column->addWidget(step(ctx, 2, tr2(ctx, u"Room numbers"_s, u"রুম নম্বর"_s),
        tr2(ctx, u"101 to 110 in one step"_s, u"101 থেকে 110 এক ধাপে"_s),
        new Tag(tr2(ctx, u"After step 1"_s, u"১ নম্বরের পরে"_s), Tone::Muted)));
    // Made whatever canEdit says, so hotel details can be opened by those who may only look.
    auto *open = new SmallButton(tr2(ctx, u"Open"_s, u"খুলুন"_s), actions.openDetails);
    open->setObjectName(u"setup-first-details"_s);
    column->addWidget(step(ctx, 3, tr2(ctx, u"Hotel details"_s, u"হোটেলের তথ্য"_s),
        tr2(ctx, u"Address, phone, check-in time. Any time."_s, u"ঠিকানা, ফোন, চেক-ইনের সময়। যখন খুশি।"_s), open));
    return new TolloraCard(box, { .key = u"setup-first-time"_s });
}

QWidget *quickCard(const Ctx &ctx, const FirstTimeActions &actions)
{
    auto *box = new QWidget;
    auto *column = columnOf(box, 12);
    column->addWidget(new TextBlock(tr2(ctx, u"Tap the room types you have"_s, u"আপনার যে ধরনের রুম আছে, চাপুন"_s), titleLook,
        &TolloraColors::ink));
    column->addWidget(new TextBlock(tr2(ctx, u"Beds and AC are filled in. You add the rate."_s, u"বেড আর এসি ভরা থাকবে। আপনি শুধু ভাড়া দিন।"_s),
        textLook, &TolloraColors::muted));
    auto *gridBox = new QWidget;
    auto *grid = new AutoGrid(100, 10, 2, gridBox);
    // The tiles appear in this order. An entry needs only beds and AC, as the title, icon, object
    // name and draft all follow from the pair.
    const QList<std::pair<int, bool>> picks { { 2, false }, { 2, true }, { 4, false }, { 4, true }, { 6, true } };
    for (const auto &[beds, ac] : picks) {
        // The title comes from autoTypeName, as does the name in RoomTypeDraft::quick, so tile and
        // draft agree: { 2, false } shows "Non-AC 2 Bed" and opens a draft with 2 guests included
        // and 3 at most. The handler copies beds and ac, because the list they refer to is gone
        // when the tile is tapped.
        auto *pick = new QuickPick(ac ? u"ac_unit"_s : u"mode_fan_off"_s, ac ? Tone::Blue : Tone::Muted, autoTypeName(beds, ac),
            bedsWords(ctx, beds) + u" · "_s + acWord(ctx, ac),
            [actions, bedCount = beds, withAc = ac] { actions.newType(RoomTypeDraft::quick(bedCount, withAc)); });
        // Beds and AC together keep the name distinct, such as "setup-quick-2-nonac" beside
        // "setup-quick-2-ac"; two equal pairs in the list would share one.
        pick->setObjectName(u"setup-quick-"_s + QString::number(beds) + (ac ? u"-ac"_s : u"-nonac"_s));
        grid->addWidget(pick);
    }
    // Starts without a draft, as the first step's button does, and is added after the loop so that
    // it stands last.
    auto *other = new QuickPick(u"add"_s, Tone::Orange, tr2(ctx, u"Something else"_s, u"অন্য রকম"_s),
        tr2(ctx, u"Any beds, your own name"_s, u"যত খুশি বেড, নিজের নাম"_s), [actions] { actions.newType(std::nullopt); });
    other->setObjectName(u"setup-quick-other"_s);
    grid->addWidget(other);
    column->addWidget(gridBox);
    return new TolloraCard(box, { .key = u"setup-quick-picks"_s });
}

} // namespace

QWidget *setupSkeleton(const Ctx &ctx)
{
    auto *box = new QWidget;
    box->setObjectName(u"setup-skeleton"_s);
    auto *column = columnOf(box, 16);
    auto *bar = new QHBoxLayout;
    // Stretches of 40 and 60 give the bar about two fifths of the width, like a heading above the
    // tiles.
    bar->addWidget(new Skeleton(18, std::nullopt, 8), 40);
    bar->addStretch(60);
    column->addLayout(bar);
    const bool phone = ScreenSizeX::isPhone(ctx);
    const int across = phone ? 3 : 4;
    auto *grid = new QGridLayout;
    grid->setSpacing(8);
    // Twice the column count fills exactly two rows. On a phone that is 6 tiles in rows of 3, and
    // i = 4 lands in row 1, column 1, counted from 0.
    for (int i = 0; i < 2 * across; ++i)
        grid->addWidget(new Skeleton(70, std::nullopt, 13), i / across, i % across);
    column->addLayout(grid);
    return new TolloraCard(box);
}

// Does not ask who is looking; the caller decides when the notice belongs on the page.
QWidget *viewOnlyNotice(const Ctx &ctx)
{
    auto *box = new QWidget;
    auto *row = rowOf(box, 14);
    auto *lock = new QWidget;
    // The fixed size keeps the icon's place steady however many lines the texts beside it wrap to.
    lock->setFixedSize(40, 40);
    auto *lockRow = rowOf(lock);
    lockRow->addWidget(new GlyphView(u"lock_outline"_s, 22, &TolloraColors::blueInk), 0, Qt::AlignCenter);
    lock->setStyleSheet(QString());
    row->addWidget(lock, 0, Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(new TextBlock(tr2(ctx, u"You can see rooms and prices"_s, u"আপনি রুম আর ভাড়া দেখতে পারবেন"_s), stepTitle,
        &TolloraColors::ink));
    texts->addWidget(new TextBlock(tr2(ctx, u"To change them, ask the owner or an admin."_s, u"বদলাতে মালিক বা অ্যাডমিনকে বলুন।"_s),
        stepSub, &TolloraColors::muted));
    row->addLayout(texts, 1);
    return new TolloraCard(box, { .key = u"setup-view-only"_s });
}

QWidget *firstTimeGuide(const Ctx &ctx, bool canEdit, FirstTimeActions actions)
{
    auto *box = new QWidget;
    box->setObjectName(u"setup-first"_s);
    QWidget *guide = guideCard(ctx, canEdit, actions);
    QWidget *quick = canEdit ? quickCard(ctx, actions) : nullptr;
    // Both conditions matter: without the right to edit there is no second card, so the guide
    // stands alone even on a wide page. With it, 859 stacks the cards and 860 puts them side by
    // side.
    const bool beside = quick && ctx.width >= sideBySideFrom;
    auto *layout = new QBoxLayout(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    // Equal stretch shares the width: side by side in a box 860 wide, each card gets (860 - 16) /
    // 2 = 422. Aligning to the top lets the shorter card keep its own height instead of being
    // drawn out to match the taller.
    layout->addWidget(guide, 1, Qt::AlignTop);
    if (quick)
        layout->addWidget(quick, 1, Qt::AlignTop);
    return box;
}
