/*
 * Shows a hotel's room types as cards next to the seasons card, or an empty state when there are
 * none. The tab draws nothing until a theme context is found above it; from then on render()
 * clears the holder and builds everything again from the stored inputs, so no card is ever updated
 * in place. New inputs, a change of language or screen size, and a width that crosses besideFrom
 * each lead back to render(). The flags built, beside and risen carry over between passes: whether
 * drawing may start, which layout stands, and whether the entrance has been played. Taps and
 * buttons only call the functions held in the inputs.
 */
#include "types_tab.h"

#include "core/format/l10n_x.h"
#include "core/format/room_numbers.h"
#include "core/layout/screen_size.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/widgets/brand/brand_art.h"
#include "core/widgets/controls/create_button.h"
#include "core/widgets/controls/empty_state.h"
#include "core/widgets/controls/glyph_view.h"
#include "core/widgets/controls/link_button.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/controls/tone.h"
#include "core/widgets/form/crest_mark_icon.h"
#include "core/widgets/form/dashed_border.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/rise_in.h"
#include "core/widgets/rooms/auto_grid.h"
#include "core/widgets/wrap_row.h"
#include "features/setup/rooms/rooms_parts.h"
#include "features/setup/seasons/season_words.h"
#include "features/setup/seasons/seasons_card.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The same gap stands between the cards, between the blocks of the type column, and between that
// column and the seasons card.
constexpr int gridGap = 18;
// AutoGrid gets the smaller cell when the seasons card takes part of the width, and the larger one
// when the types have the full width.
constexpr qreal cellBeside = 280;
constexpr qreal cellAlone = 300;
// Minimum heights of the tile for a new type: the tall one is for the grid, the short one for a
// phone, where the tile is a row of its own.
constexpr int tallTile = 200;
constexpr int shortTile = 96;
constexpr qreal tileRadius = 18;
// Side of the coloured square only. The widget around it is larger, because the badge hangs over
// the corner.
constexpr qreal iconTile = 46;
constexpr qreal pressedScale = 0.965;
const TextLook typeName { .size = 16, .weight = QFont::Bold };
const TextLook typeLine { .size = 12.5 };
const TextLook rateLook { .size = 24, .weight = QFont::Bold };
const TextLook perLook { .size = 13 };
const TextLook pillLook { .size = 12.5 };
const TextLook pillBold { .size = 12.5, .weight = QFont::Bold };
const TextLook factHead { .size = 11.5 };
const TextLook factValue { .size = 14, .weight = QFont::DemiBold };
const TextLook factMissing { .size = 13 };
const TextLook roomsLook { .size = 13 };
const TextLook roomsBold { .size = 13, .weight = QFont::DemiBold };
const TextLook tileTitle { .size = 15, .weight = QFont::DemiBold };
const TextLook tileSub { .size = 12.5 };
const TextLook nextTitle { .size = 15, .weight = QFont::DemiBold };

// The type's square: snowflake or fan on its tone, the beds in a badge at its lower right.
class TypeTile final : public QWidget {
public:
    explicit TypeTile(const RoomType &type)
        : ac(type.ac)
        , beds(type.beds)
    {
        // The badge starts at 46 - 16 = 30 and is 20 wide, so it ends at 50, which is 4 beyond the
        // square. Without the extra 4 its lower right part would be cut off.
        setFixedSize(int(iconTile) + 4, int(iconTile) + 4);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const Ctx &ctx = Ctx::of(this);
        const ToneColors tone = toneColors(ctx, ac ? Tone::Blue : Tone::Muted);
        const QRectF square(0, 0, iconTile, iconTile);
        painter.setPen(Qt::NoPen);
        painter.setBrush(tone.background);
        painter.drawRoundedRect(square, 13, 13);
        Icon::paint(painter, square, ac ? u"ac_unit"_s : u"mode_fan_off"_s, tone.foreground, 24);
        const QRectF badge(iconTile - 16, iconTile - 16, 20, 20);
        // The ring has the colour of the card's surface, so the badge looks cut out of the square,
        // although both are filled from the same tone.
        painter.setPen(QPen(ctx.colors.surface, 2));
        painter.setBrush(tone.foreground);
        painter.drawEllipse(badge);
        drawTextLine(painter, badge, { .size = 10.5, .weight = QFont::Bold }, L10nX::n(ctx, double(beds)), ctx.colors.surface,
            Qt::AlignCenter);
    }

private:
    bool ac;
    qint64 beds;
};

// A rounded pill of spans on a tinted fill.
class TintPill final : public QWidget {
public:
    // Colours come in as pointers to members of TolloraColors, not as fixed colours. The fill is
    // looked up in the current theme at each paint, so a pill never holds a colour from an older
    // theme.
    TintPill(QList<Span> spans, QColor TolloraColors::*fill, QColor TolloraColors::*icon, const QString &glyph)
        : fill(fill)
    {
        auto *line = rowOf(this, 6, { 10, 5, 12, 5 });
        line->addWidget(new GlyphView(glyph, 16, icon));
        line->addWidget(new SpansLine(std::move(spans)), 1);
        // Maximum keeps the pill at the width of its contents; it may shrink but does not stretch
        // across the card.
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Ctx::of(this).colors.*fill);
        // A radius of half the height turns both ends into half circles, whatever height the text
        // gives the pill.
        painter.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    }

private:
    QColor TolloraColors::*fill;
};

// One line scaled down to fit its width.
class FitLine final : public QWidget {
public:
    FitLine(QString text, TextLook look, QColor TolloraColors::*color)
        : text(std::move(text))
        , look(look)
        , color(color)
    {
        // The class gives no size hint of its own, so this minimum is what sets the height of the
        // line. It is rounded up so that a fractional line box is not cut.
        setMinimumHeight(int(std::ceil(look.lineBox())));
        // Ignored keeps the length of the text out of the layout: a long amount cannot widen its
        // box and squeeze its neighbours, and is scaled down when painted instead.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        drawTextLine(painter, QRectF(rect()), look, text, Ctx::of(this).colors.*color, Qt::AlignLeft, TextOverflow::ScaleDown);
    }

private:
    QString text;
    TextLook look;
    QColor TolloraColors::*color;
};

// One of the three small boxes of a card: a heading and a value, or "Not set".
QWidget *fact(const Ctx &ctx, const QString &heading, const std::optional<QString> &value)
{
    auto *box = new TintedBox(12);
    auto *column = columnOf(box, 2, { 10, 8, 10, 8 });
    column->addWidget(new TextBlock(heading, factHead, &TolloraColors::muted));
    // A missing value is told apart from a value of zero here: only an empty optional gives the
    // muted "Not set", so the caller decides how zero reads.
    if (value)
        column->addWidget(new FitLine(*value, factValue, &TolloraColors::ink));
    else
        column->addWidget(new FitLine(tr2(ctx, u"Not set"_s, u"দেওয়া নেই"_s), factMissing, &TolloraColors::muted));
    return box;
}

QString guestsWords(const Ctx &ctx, const RoomType &type)
{
    // With 2 guests included and at most 4 this reads "2 guests in the rate, up to 4".
    const QString in = L10nX::n(ctx, double(type.guestsIncluded));
    const QString most = L10nX::n(ctx, double(type.maxGuests));
    return tr2(ctx, in + u" guests in the rate, up to "_s + most, u"ভাড়ার মধ্যে "_s + in + u" জন, সর্বোচ্চ "_s + most + u" জন"_s);
}

// The card of one room type; tapping it opens the type where the user may edit.
class TypeCard final : public PaintedControl {
public:
    // Everything on the card is worked out once, here. The rooms must already be those of this
    // type and the seasons those worth showing, as the card filters neither by type nor by date;
    // it only drops seasons without a night rate for the type.
    TypeCard(const Ctx &ctx, const RoomType &type, const QList<Room> &rooms, const QList<Season> &seasons, bool canEdit,
        std::function<void()> onEdit)
        : PaintedControl(canEdit ? QAccessible::Button : QAccessible::Grouping, nullptr)
        , name(type.name)
    {
        setObjectName(u"type-card-"_s + type.id);
        // Without the right to edit no tap is set. The card is then announced as a group instead
        // of a button, and hasTap() keeps paintEvent from drawing hover or press feedback.
        if (canEdit)
            setTap(onEdit);
        auto *column = columnOf(this, 14, { 18, 18, 18, 18 });
        auto *head = new QHBoxLayout;
        head->setSpacing(12);
        head->addWidget(new TypeTile(type), 0, Qt::AlignTop);
        auto *titles = new QVBoxLayout;
        titles->setSpacing(2);
        titles->addWidget(new TextBlock(type.name, typeName, &TolloraColors::ink));
        titles->addWidget(new TextBlock(bedsWords(ctx, type.beds) + u" · "_s + acWord(ctx, type.ac) + u" · "_s + guestsWords(ctx, type),
            typeLine, &TolloraColors::muted));
        head->addLayout(titles, 1);
        if (canEdit) {
            // The button runs the same action as a tap on the card, so there is one way into the
            // editor however it is reached.
            auto *edit = new SmallButton(tr2(ctx, u"Edit"_s, u"বদলান"_s), onEdit, u"edit"_s);
            edit->setObjectName(u"type-edit-"_s + type.id);
            head->addWidget(edit, 0, Qt::AlignTop);
        }
        column->addLayout(head);

        column->addWidget(new SpansLine({ { L10nX::money(ctx, type.rateNight), rateLook, &TolloraColors::ink },
            { u" "_s + tr2(ctx, u"a night"_s, u"প্রতি রাত"_s), perLook, &TolloraColors::muted } }));

        // Only a type with AC has terms without it, so other types get no pill. With AC there are
        // two cases: no night rate without AC means it is not offered, shown in grey; otherwise
        // the pill shows that night rate.
        if (type.ac) {
            QList<Span> spans;
            if (!type.rateNightNoAc) {
                spans << Span { u" "_s + tr2(ctx, u"Not given without AC"_s, u"এসি ছাড়া দেওয়া হয় না"_s), pillLook, &TolloraColors::muted };
                auto *pill = new TintPill(spans, &TolloraColors::greySoft, &TolloraColors::muted, u"mode_fan_off"_s);
                pill->setObjectName(u"type-noac-"_s + type.id);
                column->addWidget(pill, 0, Qt::AlignLeft);
            } else {
                spans << Span { u" "_s + tr2(ctx, u"Without AC"_s, u"এসি ছাড়া"_s) + u" "_s, pillLook, &TolloraColors::skyInk }
                      << Span { L10nX::money(ctx, *type.rateNightNoAc), pillBold, &TolloraColors::skyInk };
                // The 24-hour rate is an addition to the night rate without AC. It is never shown
                // alone, because a missing night rate has already led to the grey pill.
                if (type.rate24hNoAc)
                    spans << Span { u" · "_s + tr2(ctx, u"24-hour stay"_s, u"২৪ ঘণ্টা"_s) + u" "_s + L10nX::money(ctx, *type.rate24hNoAc),
                        pillLook, &TolloraColors::skyInk };
                auto *pill = new TintPill(spans, &TolloraColors::skySoft, &TolloraColors::skyInk, u"mode_fan_off"_s);
                pill->setObjectName(u"type-noac-"_s + type.id);
                column->addWidget(pill, 0, Qt::AlignLeft);
            }
        }

        auto *chips = new WrapRow(WrapRow::Align::Start, 6);
        for (const Season &season : seasons) {
            // A chip stands for a changed night rate only. A season that gives this type no night
            // rate is skipped, even if it sets other rates for it.
            const std::optional<double> rate = season.rateFor(type.id, u"night"_s);
            if (!rate)
                continue;
            auto *chip = new TintPill({ { u" "_s + season.name + u" "_s, pillLook, &TolloraColors::yellowInk },
                                          { L10nX::money(ctx, *rate), pillBold, &TolloraColors::yellowInk } },
                &TolloraColors::yellowSoft, &TolloraColors::yellowInk, u"landscape"_s);
            chip->setObjectName(u"type-season-"_s + type.id + u"-"_s + season.id);
            chips->addWidget(chip);
        }
        // The row joins the card only when it holds something. Until addLayout() it has no owner,
        // so an empty one has to be deleted here or it would leak.
        if (chips->count() > 0)
            column->addLayout(chips);
        else
            delete chips;

        auto *facts = new QHBoxLayout;
        facts->setSpacing(8);
        // Turns an optional rate into optional text and keeps the empty case empty, so that fact()
        // can show it as "Not set".
        auto amount = [&](const std::optional<double> &rate) {
            return rate ? std::optional(L10nX::money(ctx, *rate)) : std::nullopt;
        };
        const QString age = L10nX::n(ctx, double(type.childMaxAge));
        facts->addWidget(fact(ctx, tr2(ctx, u"24-hour stay"_s, u"২৪ ঘণ্টা"_s), amount(type.rate24h)), 1);
        facts->addWidget(fact(ctx, tr2(ctx, u"Extra adult"_s, u"বাড়তি বড় অতিথি"_s), amount(type.extraAdultRate)), 1);
        // A child rate of exactly 0 is a real choice and reads "Free". A rate without a value does
        // not compare equal to 0, so it goes through amount() and reads "Not set". With a highest
        // child age of 5 the heading is "Child up to 5".
        facts->addWidget(fact(ctx, tr2(ctx, u"Child up to "_s + age, u"শিশু "_s + age + u" বছর পর্যন্ত"_s),
                             type.childRate == 0 ? std::optional(tr2(ctx, u"Free"_s, u"লাগবে না"_s)) : amount(type.childRate)),
            1);
        column->addLayout(facts);

        // This widget paints nothing: it only keeps one pixel of height in the column. paintEvent
        // draws the line at its geometry, in the theme's current line colour.
        auto *rule = new QWidget;
        rule->setFixedHeight(1);
        rule->setObjectName(u"type-rule"_s);
        column->addWidget(rule);
        ruleLine = rule;
        if (rooms.isEmpty()) {
            column->addWidget(new TextBlock(tr2(ctx, u"No rooms of this type yet"_s, u"এই ধরনের রুম এখনও নেই"_s), roomsLook,
                &TolloraColors::muted));
        } else {
            QStringList numbers;
            for (const Room &room : rooms)
                numbers << room.number;
            auto *roomsLine = new SpansLine({ { L10nX::rooms(ctx, int(rooms.size())) + u": "_s, roomsLook, &TolloraColors::muted },
                { roomRanges(numbers), roomsBold, &TolloraColors::ink } });
            roomsLine->setObjectName(u"type-rooms-"_s + type.id);
            column->addWidget(roomsLine);
        }
    }

protected:
    // The spoken name is the type's name alone, not the rates and rooms written on the card.
    QString spokenName() const override { return name; }
    void pressChanged() override { update(); }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const TolloraColors &c = colors();
        // The shift to the centre and back makes the shape shrink towards its middle. A card 300
        // wide is drawn 289.5 wide while pressed, about 5 less on each side. The transform applies
        // to what this painter draws, not to the child widgets.
        if (isDown()) {
            painter.translate(rect().center());
            painter.scale(pressedScale, pressedScale);
            painter.translate(-rect().center());
        }
        QPainterPath shape;
        // Half a pixel inwards on each side puts the one-pixel outline fully inside the widget; on
        // the bare edge half of it would be clipped.
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), tileRadius, tileRadius);
        painter.fillPath(shape, c.surface);
        painter.setPen(QPen(c.line, 1));
        painter.drawPath(shape);
        if (ruleLine)
            painter.fillRect(QRectF(ruleLine->geometry()), c.line);
        if (hasTap())
            paintFeedback(painter, shape, c.barHover);
    }

private:
    QString name;
    QWidget *ruleLine = nullptr;
};

// The dashed tile that starts a new type.
class NewTypeCard final : public PaintedControl {
public:
    NewTypeCard(const Ctx &ctx, std::function<void()> onTap, bool tall)
        : PaintedControl(QAccessible::Button, nullptr)
        , title(tr2(ctx, u"New room type"_s, u"নতুন রুমের ধরন"_s))
    {
        setObjectName(u"type-new"_s);
        setTap(std::move(onTap));
        setMinimumHeight(tall ? tallTile : shortTile);
        auto *column = columnOf(this, 6, { 16, 16, 16, 16 });
        column->addStretch(1);
        auto *mark = new QWidget;
        mark->setFixedSize(40, 40);
        // The mark starts with an invalid colour, as the real one depends on the theme and is set
        // in event().
        rowOf(mark)->addWidget(new CrestMarkIcon(QColor()), 0, Qt::AlignCenter);
        markBox = mark;
        column->addWidget(mark, 0, Qt::AlignHCenter);
        column->addWidget(new TextBlock(title, tileTitle, &TolloraColors::ink, Qt::AlignHCenter));
        column->addWidget(new TextBlock(tr2(ctx, u"Beds, AC and rates"_s, u"বেড, এসি আর ভাড়া"_s), tileSub, &TolloraColors::muted,
            Qt::AlignHCenter));
        column->addStretch(1);
    }

protected:
    QString spokenName() const override { return title; }
    void pressChanged() override { update(); }
    bool event(QEvent *event) override
    {
        // A polish counts only once a CtxRoot stands above the tile, since colors() needs the
        // context. Later context changes colour the mark again, as it keeps a plain QColor and
        // would otherwise stay in the old theme.
        if ((event->type() == QEvent::Polish && CtxRoot::find(this)) || event->type() == CtxChangeEvent::type())
            if (auto *crest = markBox->findChild<CrestMarkIcon *>())
                crest->setColor(colors().accentInk);
        return PaintedControl::event(event);
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const TolloraColors &c = colors();
        if (isDown()) {
            painter.translate(rect().center());
            painter.scale(pressedScale, pressedScale);
            painter.translate(-rect().center());
        }
        const DashedBorder border(c.line, tileRadius);
        border.paint(painter, QRectF(rect()));
        painter.setPen(Qt::NoPen);
        painter.setBrush(c.accentSoft);
        // The square behind the mark is painted by the tile itself, at the place the layout gave
        // the empty markBox, so it follows the theme at each paint.
        painter.drawRoundedRect(QRectF(markBox->geometry()), 11, 11);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), tileRadius, tileRadius);
        paintFeedback(painter, shape, c.barHover);
    }

private:
    QString title;
    QWidget *markBox;
};

// "Next: add your room numbers", while the hotel has no rooms.
QWidget *nextStepCard(const Ctx &ctx, const std::function<void()> &onAddRooms)
{
    auto *box = new QWidget;
    auto *row = rowOf(box, 14);
    row->addWidget(new GlyphView(u"meeting_room"_s, 26, &TolloraColors::accentInk), 0, Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(new TextBlock(tr2(ctx, u"Next: add your room numbers"_s, u"এবার রুম নম্বর দিন"_s), nextTitle, &TolloraColors::ink));
    texts->addWidget(new TextBlock(tr2(ctx, u"Many at once, like 101 to 110."_s, u"একসাথে অনেকগুলো, যেমন 101 থেকে 110।"_s), tileSub,
        &TolloraColors::muted));
    row->addLayout(texts, 1);
    row->addWidget(new CreateButton(tr2(ctx, u"Add rooms"_s, u"রুম যোগ করুন"_s), onAddRooms, true, {}, u"types-add-rooms"_s), 0,
        Qt::AlignVCenter);
    return new TolloraCard(box, { .borderColor = ThemedColor(&TolloraColors::accent), .background = ThemedColor(&TolloraColors::accentWash),
        .key = u"types-next-step"_s });
}

} // namespace

// Nothing is built here: the words and the layout depend on the context, which can only be found
// once the tab stands in a widget tree. event() makes the first pass.
TypesTab::TypesTab(TypesTabInputs given, QWidget *parent)
    : QWidget(parent)
    , inputs(std::move(given))
    , holder(columnOf(this))
{
    setObjectName(u"TypesTab"_s);
}

// Replaces data, rights and actions together. Before the first pass they are only stored, and
// event() will draw them.
void TypesTab::setInputs(TypesTabInputs given)
{
    inputs = std::move(given);
    if (built)
        render();
}

bool TypesTab::event(QEvent *event)
{
    // The first pass waits for a polish with a context above. Later only language and screen size
    // need a rebuild, because texts and layout are fixed when built; a change of theme alone is
    // left to the widgets, which look up their colours as they paint.
    if ((event->type() == QEvent::Polish && CtxRoot::find(this))
        || (event->type() == CtxChangeEvent::type()
            && (static_cast<CtxChangeEvent *>(event)->what() & (CtxChange::Language | CtxChange::ScreenSize)))) {
        built = true;
        render();
    }
    return QWidget::event(event);
}

void TypesTab::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Rebuilds only when the width crosses the limit between the two layouts. With cards shown,
    // going from 999 to 1000 redraws, while going from 1000 to 1400 leaves everything standing.
    if (built && (width() >= besideFrom) != beside)
        render();
}

// Needs a context above the tab, so callers check built first. The old widgets go before new ones
// are made, and each path that shows something sets risen at its end.
void TypesTab::render()
{
    const Ctx &ctx = Ctx::of(this);
    clearLayout(holder);
    const SetupData &data = inputs.data;
    // Without types the empty state replaces the whole tab, the seasons card included. Only a user
    // who may edit gets the button; others get the words alone.
    if (data.roomTypes().isEmpty()) {
        QWidget *create = inputs.canEdit ? new CreateButton(tr2(ctx, u"New room type"_s, u"নতুন রুমের ধরন"_s),
                                               [this] { inputs.onNewType(std::nullopt); }, false, {}, u"types-empty-new"_s)
                                         : nullptr;
        auto *empty = new EmptyState(tr2(ctx, u"No room types yet"_s, u"এখনও কোনো রুমের ধরন নেই"_s),
            tr2(ctx, u"Add the kinds of rooms you have, with beds, AC and the rate per night."_s,
                u"কী কী ধরনের রুম আছে, বেড, এসি আর রাতের ভাড়া সহ যোগ করুন।"_s),
            new BrandArt(ArtKind::bed, 132), create);
        holder->addWidget(new TolloraCard(empty, { .key = u"types-empty"_s }));
        // The empty state counts as the first showing, so the first type added later appears
        // without the entrance.
        risen = true;
        return;
    }
    // Must be set before typeColumn() runs, which reads it to choose the cell size of the grid.
    beside = width() >= besideFrom;
    QWidget *seasons = rise(seasonsCard(ctx, { data, inputs.canEdit, inputs.onNewSeason, inputs.onEditSeason }), 2);
    QWidget *types = typeColumn(ctx);
    auto *layout = new QBoxLayout(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    layout->setSpacing(gridGap);
    if (beside) {
        // The widths are shared 155 to 100 after the gap. At a width of 1038 there are 1020 left,
        // which gives 620 to the types and 400 to the seasons, unless a minimum width is in the
        // way.
        layout->addWidget(types, 155, Qt::AlignTop);
        layout->addWidget(seasons, 100, Qt::AlignTop);
    } else {
        // Stacked, the order turns round: the seasons come first and the types follow below.
        layout->addWidget(seasons);
        layout->addWidget(types);
    }
    holder->addLayout(layout);
    // Set only after all blocks are made, because rise() reads it for each of them; any earlier
    // and part of the first pass would not be animated.
    risen = true;
}

QWidget *TypesTab::typeColumn(const Ctx &ctx)
{
    const SetupData &data = inputs.data;
    auto *box = new QWidget;
    auto *column = columnOf(box, gridGap);
    // Shown to those who may add rooms and only while the hotel has none; it goes away with the
    // first pass after a room exists.
    if (inputs.canEdit && data.rooms().isEmpty())
        column->addWidget(nextStepCard(ctx, inputs.onAddRooms));
    // Taken once for all cards, so they agree on the day. The date is read at each render and does
    // not move on by itself at midnight.
    const QList<Season> current = data.seasonsFrom(localToday());
    const bool phone = ScreenSizeX::isPhone(ctx);
    QList<QWidget *> cards;
    for (qsizetype i = 0; i < data.roomTypes().size(); ++i) {
        const RoomType &type = data.roomTypes()[i];
        // The type is captured as a copy: the reference points into the inputs, which setInputs()
        // replaces. The action itself is looked up in the inputs when the card is tapped.
        auto *card = new TypeCard(ctx, type, data.ofType(type.id), current, inputs.canEdit, [this, type] { inputs.onEditType(type); });
        // The index orders the entrance. Cards start at 2, level with the seasons card; with three
        // types they get 2, 3 and 4, and the tile for a new type gets 5.
        cards << rise(card, int(i) + 2);
    }
    if (inputs.canEdit)
        cards << rise(new NewTypeCard(ctx, [this] { inputs.onNewType(std::nullopt); }, !phone), int(data.roomTypes().size()) + 2);
    // On a phone the cards go straight into the column, each over the full width. Elsewhere the
    // grid decides how many fit side by side.
    if (phone) {
        for (QWidget *card : cards)
            column->addWidget(card);
    } else {
        auto *gridBox = new QWidget;
        auto *grid = new AutoGrid(beside ? cellBeside : cellAlone, gridGap, std::nullopt, gridBox);
        for (QWidget *card : cards)
            grid->addWidget(card);
        column->addWidget(gridBox);
    }
    QWidget *who = nullptr;
    // The link leads to the staff page, so it needs the right to manage staff as well as the right
    // to edit. The action is tested too, as calling an empty std::function throws. In all other
    // cases the note is given no link.
    if (ScreenSizeX::isDesktop(ctx) && inputs.canEdit && inputs.mayManageStaff && inputs.onWhoCan) {
        auto *link = new LinkButton(tr2(ctx, u"Who can"_s, u"কে পারবেন"_s), inputs.onWhoCan);
        link->setObjectName(u"types-who-can"_s);
        who = link;
    }
    auto *note = new InfoNote(tr2(ctx,
        u"New rates are used for new bookings. Bookings already made keep the rate agreed with the guest."_s + u" "_s
            + u"While booking, staff can change the rate only if their role allows it."_s,
        u"নতুন ভাড়া শুধু নতুন বুকিংয়ে লাগবে। আগের বুকিং অতিথির সাথে ঠিক হওয়া ভাড়াতেই থাকবে।"_s + u" "_s
            + u"বুকিংয়ের সময় ভাড়া বদলাতে পারবেন শুধু যাঁদের রোলে অনুমতি আছে।"_s), who);
    note->setObjectName(u"types-rate-note"_s);
    column->addWidget(rise(note, 3));
    return box;
}

// Wraps a block for the entrance during the first pass only. Afterwards the block is returned as
// it is, so new data does not make the page move again.
QWidget *TypesTab::rise(QWidget *block, int index)
{
    return risen ? block : new RiseIn(block, index);
}
