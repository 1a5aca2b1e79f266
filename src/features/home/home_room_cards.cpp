// The rooms at a glance, and the sample board shown until the hotel has rooms.

#include "core/format/l10n_x.h"
#include "core/layout/screen_size.h"
#include "core/theme/ctx.h"
#include "core/widgets/brand/brand_art.h"
#include "core/widgets/controls/card_header.h"
#include "core/widgets/controls/link_button.h"
#include "core/widgets/controls/tag.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/rooms/auto_grid.h"
#include "core/widgets/rooms/room_state.h"
#include "core/widgets/rooms/state_box.h"
#include "core/widgets/rooms/state_legend.h"
#include "core/widgets/wrap_row.h"
#include "home_cards.h"
#include "home_parts.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int sampleColumns = 6;
constexpr qreal tileSide = 34;
constexpr qreal tileGap = 6;
constexpr qreal tileRadius = 8;
constexpr qreal swatchSide = 12;
constexpr qreal swatchRadius = 3;
constexpr int floorColumn = 96;
constexpr qreal chipMinimum = 40;
constexpr int chipGap = 5;
constexpr int chipHeight = 30;
constexpr qreal chipRadius = 8;
// Each letter colours one tile, row by row: f for free, o for guest in, l for leaving today. Keep
// the length a multiple of the column count, because the board's height is worked out from whole
// rows.
const QString sampleLetters = u"fofoolffoofoflfoff"_s;
const TextLook bodyTitleLook { .size = 15, .weight = QFont::DemiBold };
const TextLook bodyLook { .size = 13 };
const TextLook floorLook { .size = 13, .weight = QFont::DemiBold };
const TextLook chipLook { .size = 13, .weight = QFont::DemiBold };
const TextLook noteLook { .size = 12.5 };
const TextLook legendLook { .size = 12.5 };


// Any letter other than o and l gets the green of a free room, so f needs no test of its own.
QColor sampleColor(const TolloraColors &c, QChar letter)
{
    if (letter == u'o')
        return c.blueSoft;
    if (letter == u'l')
        return c.orangeSoft;
    return c.greenSoft;
}

// One square of the sample in its letter's tint, with a thin border of the line colour.
void paintSampleSquare(QPainter &painter, const TolloraColors &c, const QRectF &box, QChar letter, qreal radius)
{
    painter.setPen(QPen(c.line, 1));
    painter.setBrush(sampleColor(c, letter));
    // The half pixel inset keeps the one pixel border inside the box; drawn on the very edge, half
    // of the line would fall outside it.
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

// Eighteen tiles, six to a row, coloured by the sample's letters.
class SampleBoard final : public QWidget {
public:
    SampleBoard()
    {
        setObjectName(u"home-sample-board"_s);
        const int rows = int(sampleLetters.size()) / sampleColumns;
        // There is a gap between tiles but none after the last: 6 * 34 + 5 * 6 = 234 wide and,
        // with three rows, 3 * 34 + 2 * 6 = 114 high.
        setFixedSize(QSizeF(sampleColumns * tileSide + (sampleColumns - 1) * tileGap, rows * tileSide + (rows - 1) * tileGap)
                .toSize());
    }

    // A plain widget without a layout has no valid size hint, and SideOrBelow reads the hint of
    // its first part for both width and height. The fixed size is also the minimum, so that is
    // returned.
    QSize sizeHint() const override { return minimumSize(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < sampleLetters.size(); ++i) {
            // The remainder picks the column and the whole division the row: tile 7 is in column 1
            // of row 1, so it starts at 40, 40.
            const QRectF tile((i % sampleColumns) * (tileSide + tileGap), (i / sampleColumns) * (tileSide + tileGap),
                tileSide, tileSide);
            paintSampleSquare(painter, Ctx::of(this).colors, tile, sampleLetters[i], tileRadius);
        }
    }
};

// A small square of a sample colour before its word.
class SampleKey final : public QWidget {
public:
    SampleKey(QChar letter, QString words)
        : letter(letter)
        , words(std::move(words))
    {
        setFixedHeight(int(legendLook.lineBox()));
        // The member is measured, not the parameter of the same name, which has already been moved
        // from. The extra pixel makes up for the fraction lost in the cast, so the word is not cut
        // short.
        setMinimumWidth(int(swatchSide + 6 + legendLook.width(this->words)) + 1);
    }
    QSize sizeHint() const override { return minimumSize(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = Ctx::of(this).colors;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paintSampleSquare(painter, c, QRectF(0, (height() - swatchSide) / 2, swatchSide, swatchSide), letter, swatchRadius);
        drawTextLine(painter, QRectF(swatchSide + 6, 0, width(), height()), legendLook, words, c.muted);
    }

private:
    QChar letter;
    QString words;
};

// A room's chip: its number on the box of its state, or on a plain box without one.
class RoomChip final : public QWidget {
public:
    // The height is fixed but the width is only a minimum, so the chip can be stretched by the
    // grid that holds it.
    RoomChip(QString number, std::optional<QString> state)
        : number(std::move(number))
        , state(std::move(state))
    {
        setFixedHeight(chipHeight);
        setMinimumWidth(int(chipMinimum));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = Ctx::of(this).colors;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // One pixel is kept free on each side so that the border is not clipped at the widget's
        // edge.
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        if (state) {
            StateBox::paint(painter, box, c, *state, chipRadius);
        } else {
            painter.setPen(QPen(c.line, 1));
            painter.setBrush(c.fill);
            painter.drawRoundedRect(box, chipRadius, chipRadius);
        }
        // The number is drawn in the normal ink unless the state calls for another colour. An
        // empty state compares unequal to both named states, so a chip without one keeps the
        // normal ink.
        QColor ink = c.ink;
        if (state == RoomState::staying)
            ink = Qt::white;
        else if (state == RoomState::repair)
            ink = c.danger;
        // Three pixels are kept free at each side, and a number too long for the rest is scaled
        // down instead of cut.
        drawTextLine(painter, box.adjusted(3, 0, -3, 0), chipLook, number, ink, Qt::AlignHCenter, TextOverflow::ScaleDown);
    }

private:
    QString number;
    std::optional<QString> state;
};

// Live data comes first. Without a board, or when the board does not know the room, the setup's
// own repair mark is the one thing that can still give a state; otherwise the result is empty and
// the chip is drawn plain.
std::optional<QString> chipState(const Room &room, const BoardData *board)
{
    if (board) {
        if (const std::optional<BoardRoom> onBoard = board->room(room.id))
            return board->stateOf(*onBoard, board->hotelNow());
    }
    if (room.underRepair)
        return RoomState::repair;
    return std::nullopt;
}

// Builds the line of one floor, with the name above the chips on a phone and to their left
// elsewhere. The board pointer may be null and is passed on to the chip's state without being read
// here.
QWidget *floorLine(const Ctx &ctx, const Floor &floor, const QList<Room> &rooms, const BoardData *board)
{
    const bool phone = ScreenSizeX::isPhone(ctx);
    auto *line = new QWidget;
    line->setObjectName(u"home-floor-"_s + floor.id);
    // The column and row helpers return different types, so one side is cast to their shared base
    // to give the conditional a common type.
    QBoxLayout *layout = phone ? static_cast<QBoxLayout *>(columnIn(line, 6)) : rowIn(line, 0);
    auto *name = new TextBlock(floor.name, floorLook, &TolloraColors::muted);
    // A fixed name column makes the chips of different floors start at the same place; on a phone
    // the name has a line to itself and needs no such width.
    if (!phone)
        name->setFixedWidth(floorColumn);
    layout->addWidget(name, 0, Qt::AlignTop);
    auto *chips = new QWidget;
    auto *grid = new AutoGrid(chipMinimum, chipGap, std::nullopt, chips);
    for (const Room &room : rooms) {
        const std::optional<QString> state = chipState(room, board);
        auto *chip = new RoomChip(room.number, state);
        // The tooltip puts the state into words, since the chip itself shows it through its box
        // and ink. A room without a state gets its number alone.
        chip->setToolTip(state ? room.number + u" · "_s + stateWord(ctx, *state) : room.number);
        chip->setObjectName(u"home-room-"_s + room.id);
        grid->addWidget(chip);
    }
    // The stretch gives the chips the width left beside the name when the line is a row.
    layout->addWidget(chips, 1);
    return line;
}

} // namespace

// Draws an example, not real rooms, so it takes nothing but the context. The board is painted from
// fixed letters, and the keys reuse the same letters to stay in step with its colours.
QWidget *boardCard(const Ctx &ctx)
{
    auto *content = new QWidget;
    auto *column = columnIn(content, 12);
    column->addWidget(
        new CardHeader(tr2(ctx, u"Room board"_s, u"রুম বোর্ড"_s), new Tag(tr2(ctx, u"Next update"_s, u"পরের আপডেট"_s), Tone::Muted), {}));
    auto *text = new QWidget;
    auto *texts = columnIn(text, 8);
    texts->addWidget(new BrandArt(ArtKind::bed, 96), 0, Qt::AlignLeft);
    texts->addWidget(new TextBlock(tr2(ctx, u"Your rooms will show here, live"_s, u"আপনার রুমগুলো এখানে লাইভ দেখা যাবে"_s),
        bodyTitleLook, &TolloraColors::ink));
    texts->addWidget(new TextBlock(tr2(ctx,
                                       u"Each room is a tile. It changes colour on every screen at once when someone "
                                       u"checks a guest in or out."_s,
                                       u"প্রতিটা রুম একটা ঘর। কেউ চেক-ইন বা চেক-আউট করলে সব স্ক্রিনে একসাথে রং বদলায়।"_s),
        bodyLook, &TolloraColors::muted));
    auto *keys = new QWidget;
    auto *flow = new WrapRow(WrapRow::Align::Start, 14, keys);
    // The letter picks the swatch through the same function as the tiles, so a colour changed
    // there changes in both places.
    flow->addWidget(new SampleKey(u'f', tr2(ctx, u"Free"_s, u"খালি"_s)));
    flow->addWidget(new SampleKey(u'o', tr2(ctx, u"Guest in"_s, u"গেস্ট আছেন"_s)));
    flow->addWidget(new SampleKey(u'l', tr2(ctx, u"Leaving today"_s, u"আজ যাচ্ছেন"_s)));
    texts->addWidget(keys);
    // The board keeps its own 234 pixels and the text takes what is left beside it. In a narrow
    // card the text moves below, with the same 22 pixel gap.
    column->addWidget(new SideOrBelow(new SampleBoard, text, SideOrBelow::Split::firstAsWide, SideOrBelow::gap));
    return new TolloraCard(content, { .key = u"home-board"_s });
}

// The floors, rooms and the number in the heading come from the setup, while the board only adds
// states. The card can therefore be drawn with a null board before live data is there.
QWidget *roomsCard(const Ctx &ctx, const SetupData &setup, const BoardData *board, const HomeLinks &links)
{
    auto *content = new QWidget;
    auto *column = columnIn(content, 10);
    column->addWidget(new CardHeader(tr2(ctx, u"Your rooms"_s, u"আপনার রুম"_s) + u" · "_s
            + L10nX::rooms(ctx, int(setup.rooms().size())),
        new LinkButton(tr2(ctx, u"Open the board"_s, u"বোর্ড খুলুন"_s), [links] { links.board(std::nullopt); }), {}));
    for (const Floor &floor : setup.floors()) {
        const QList<Room> rooms = setup.onFloor(floor.id);
        // Floors without rooms are skipped, so no name stands alone without chips.
        if (!rooms.isEmpty())
            column->addWidget(floorLine(ctx, floor, rooms, board));
    }
    // The null test has to come first, because the board is read right after it. Without a board
    // the legend is built as if cleaning were on.
    auto *legend = new StateLegend(!board || board->cleanOn);
    legend->setObjectName(u"home-legend"_s);
    column->addWidget(legend);
    column->addWidget(new TextBlock(tr2(ctx, u"Live: a change on any phone or PC shows here at once."_s,
                                        u"লাইভ: যেকোনো ফোন বা পিসির বদল সঙ্গে সঙ্গে এখানে দেখা যায়।"_s),
        noteLook, &TolloraColors::muted));
    return new TolloraCard(content, { .key = u"home-rooms"_s });
}
