/*
 * Draws one room type's line in the booking editor and keeps its steppers within the free rooms.
 * `setData` replaces the whole state in `shown`, and `redraw` derives the words, the tag, the
 * visible controls and the stepper ranges from it. A step on either counter is shown on that
 * stepper and passed to its callback; `shown` itself changes only with the next `setData`. The
 * tile, name, note, tag and fan are not widgets: layout items hold their room, and `paintEvent`
 * draws into the geometry the layout gave them. A change in their size therefore has to be told to
 * the layout by hand, which `placeWords` does.
 */
#include "type_row.h"

#include "core/format/l10n_x.h"
#include "core/paint/rounded_box.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/widgets/brand/mini_loader.h"
#include "core/widgets/controls/fixed_item.h"
#include "core/widgets/controls/paragraph_item.h"
#include "core/widgets/controls/tag.h"
#include "core/widgets/form/small_controls.h"
#include "editor_parts.h"
#include "editor_words.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int tileSide = 42;
constexpr TextLook typeNameLook { .size = 15, .weight = QFont::DemiBold };
constexpr TextLook typeDetailLook { .size = 12.5 };
constexpr TextLook typeNoteLook { .size = 12, .weight = QFont::DemiBold };
constexpr TextLook badgeLook { .size = 10, .weight = QFont::Bold };
constexpr qreal loaderSide = 18;

// The badge starts 42 - 12 = 30 px into the tile and is 18 px wide, so it ends at 48, 6 px beyond
// the tile. The item's room includes that overhang.
constexpr int tileRoom = tileSide + 6;
constexpr qreal fanSide = 18;

// The type's tile: a snowflake on blue for AC, a fan on grey without, the beds in a badge.
void paintTile(QPainter &painter, const QPointF &at, bool ac, qint64 beds, const Ctx &ctx)
{
    const TolloraColors &c = ctx.colors;
    const QRectF box(at, QSizeF(tileSide, tileSide));
    Paint::drawRoundedBox(painter, box, 12, ac ? c.blueSoft : c.greySoft);
    Icon::paint(painter, box, ac ? u"ac_unit"_s : u"mode_fan_off"_s, ac ? c.blueInk : c.greyInk, 22);
    const QRectF badge(at + QPointF(tileSide - 12, tileSide - 12), QSizeF(18, 18));
    painter.setPen(QPen(c.surface, 2));
    painter.setBrush(c.ink);
    painter.drawEllipse(badge);
    drawTextLine(painter, badge, badgeLook, L10nX::n(ctx, double(beds)), c.surface, Qt::AlignHCenter);
}

// The item goes to the layout it is added to, which then owns it. The row keeps the pointer to
// read the item's geometry when painting.
QSpacerItem *fixedRoom(int side) { return new QSpacerItem(side, side, QSizePolicy::Fixed, QSizePolicy::Fixed); }

} // namespace

// The callbacks are called through `this->` because the constructor's parameters have the same
// names and have already been moved from. Both steppers start with the range 0 to 0, so nothing
// can be counted before `setData` brings the free rooms.
TypeRow::TypeRow(std::function<void(qint64)> onCount, std::function<void(qint64)> onNoAcCount, QWidget *parent)
    : QWidget(parent)
    , onCount(std::move(onCount))
    , onNoAcCount(std::move(onNoAcCount))
    , tile(fixedRoom(tileRoom))
    , name(new ParagraphItem({}, typeNameLook))
    , detail(new RichLine([](const Ctx &) { return QList<TextRun>(); }, typeDetailLook))
    , noteWords(new ParagraphItem({}, typeNoteLook))
    , tagRoom(new FixedItem({}, Qt::AlignVCenter))
    , loader(new MiniLoader(loaderSide))
    , countStepper(new NumberStepper(0, 0, 0, [this](int value) {
        countStepper->setValue(value);
        this->onCount(value);
    }, {}))
    , offRow(new QWidget)
    , fan(fixedRoom(int(fanSide)))
    , offText(new RichLine([](const Ctx &) { return QList<TextRun>(); }, typeDetailLook))
    , offLoader(new MiniLoader(loaderSide))
    , offStepper(new NumberStepper(0, 0, 0, [this](int value) {
        offStepper->setValue(value);
        this->onNoAcCount(value);
    }, {}))
    , dim(new QGraphicsOpacityEffect(this))
{
    noteWords->setShown(false);
    tagRoom->setShown(false);
    dim->setOpacity(1);
    // An enabled graphics effect makes Qt draw the row through an offscreen image even at full
    // opacity. It is therefore switched on only while the row is dimmed.
    dim->setEnabled(false);
    setGraphicsEffect(dim);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(10);
    // The tile, the name and the fan are painted by the row in the room their items take; layouts
    // leave no spacing beside an item with no widget.
    auto *main = new QHBoxLayout;
    main->setSpacing(12);
    main->addItem(tile);
    main->addSpacing(12);
    auto *words = new QVBoxLayout;
    words->setSpacing(2);
    words->addItem(name);
    words->addWidget(detail);
    words->addItem(noteWords);
    main->addLayout(words, 1);
    main->addItem(tagRoom);
    for (QWidget *right : std::initializer_list<QWidget *> { loader, countStepper })
        main->addWidget(right, 0, Qt::AlignVCenter);
    column->addLayout(main);
    auto *off = new QHBoxLayout(offRow);
    // Indents the sub-row by 42 + 12 - 28 = 26 px. The fan then takes 26 to 44, and its text
    // starts at 52 after the 8 px gap.
    off->setContentsMargins(tileSide + 12 - 28, 0, 0, 0);
    off->setSpacing(8);
    off->addItem(fan);
    off->addSpacing(8);
    off->addWidget(offText, 1);
    off->addWidget(offLoader, 0, Qt::AlignVCenter);
    off->addWidget(offStepper, 0, Qt::AlignVCenter);
    column->addWidget(offRow);
}

bool TypeRow::noDayRate() const { return shown.kind == u"h24"_s && !shown.type.rate24h; }

// Both are needed: a type with AC and a rate for it without AC. `redraw` reads the rate without a
// further check on the strength of this.
bool TypeRow::offerNoAc() const { return shown.type.ac && shown.noAcRate.has_value(); }

// Needs nothing chosen as well as nothing free. With 0 free and 1 already chosen the row is over
// and not full, so its stepper stays and the desk can take the room off again.
bool TypeRow::full() const { return shown.free && shown.free->free == 0 && chosen() == 0; }

// Unknown free rooms never count as over, so no warning shows while they load. The AC and no-AC
// counts are added together: 2 + 1 chosen against 2 free is over.
bool TypeRow::isOver() const { return shown.free && shown.free->free < chosen(); }

bool TypeRow::isDimmed() const { return noDayRate() || full(); }

QString TypeRow::note() const { return noteWords->isShown() ? noteWords->text() : QString(); }

// The object names are built from the type's id, so they follow the row when it is given another
// type. They are set before `redraw`, which reads `shown` and not the argument.
void TypeRow::setData(const TypeRowData &data)
{
    shown = data;
    setObjectName(u"type-"_s + data.type.id);
    offRow->setObjectName(u"type-"_s + data.type.id + u"-off"_s);
    countStepper->setObjectName(u"type-"_s + data.type.id + u"-count"_s);
    offStepper->setObjectName(u"type-"_s + data.type.id + u"-off-count"_s);
    redraw();
}

// An empty type id means `setData` has not brought a type yet, so there is nothing to word. Before
// the first drawing `drawn` is empty and compares unequal to any context.
bool TypeRow::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // Drawn already in the context it joins (it was measured in it): nothing to draw again.
    if (contextArrived(this, event) && !shown.type.id.isEmpty() && drawn != drawnIn(Ctx::forMeasuring(this)))
        redraw();
    return handled;
}

void TypeRow::redraw()
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    drawn = drawnIn(ctx);
    const TypeRowData &d = shown;
    setAccessibleName(d.type.name);
    const std::optional<qint64> free = d.free ? std::optional(d.free->free) : std::nullopt;
    const qint64 inService = d.free ? d.free->inService : 0;
    const bool unknown = !free;
    // The fallback of 0 is never shown as a price: a missing 24-hour rate makes `noRate` true, and
    // the detail line then returns before it reaches the amount.
    const double rate = d.kind == u"h24"_s ? d.type.rate24h.value_or(0) : d.type.rateNight;
    const bool noRate = noDayRate();
    const bool offer = offerNoAc();
    // The inner lambda copies what it uses, including the `TypeRowData` behind the reference `d`.
    // The line can thus be worded later for another context without reading a `shown` that has
    // changed since.
    const auto detailOf = [=](std::optional<qint64> free, qint64 inService) {
        return [=](const Ctx &c) -> QList<TextRun> {
            const TolloraColors &k = c.colors;
            if (noRate)
                return { { tr2(c, u"No 24-hour rate"_s, u"২৪ ঘণ্টার ভাড়া নেই"_s), k.muted } };
            QList<TextRun> line;
            if (offer)
                line << TextRun { tr2(c, u"With AC"_s, u"এসি সহ"_s) + u' ', k.muted };
            line << TextRun { L10nX::money(c, rate) + u' ' + EditorWords::rateUnit(c, d.kind), k.muted };
            if (!d.seasonRates.isEmpty())
                line << TextRun { u" · "_s, k.muted } << TextRun { EditorWords::seasonRates(c, d.seasonRates), k.yellowInk, true };
            if (free) {
                // None free takes the danger colour, 1 or 2 the accent, and 3 or more the ok
                // colour.
                QColor TolloraColors::*tone = *free == 0 ? &TolloraColors::danger
                    : *free <= 2                          ? &TolloraColors::accentInk
                                                          : &TolloraColors::ok;
                line << TextRun { u" · "_s, k.muted }
                     << TextRun { EditorWords::freeCount(c, *free, inService > 0 ? inService : *free), k.*tone, true };
            }
            return line;
        };
    };
    detail->setRuns(detailOf(free, inService));
    // While the free rooms load, their words' room is kept: as many free as the setup has in service.
    detail->setReserve(unknown && !noRate ? RichLine::Runs(detailOf(d.setupRooms, d.setupRooms)) : RichLine::Runs());
    // The cases exclude one another. With 2 free and 3 chosen the note says only 2 are free. With
    // 3 free of 5 in service and 2 + 1 chosen it says these are all the free ones; if all 5 were
    // free and chosen, there would be no note. With none free and none chosen it names the
    // holders, when there are any.
    QString noteText;
    if (isOver()) {
        noteText = tr2(ctx, u"Only "_s + L10nX::n(ctx, double(*free)) + u" free now"_s,
            u"এখন খালি শুধু "_s + L10nX::n(ctx, double(*free)) + u"টি"_s);
    } else if (free && chosen() >= 1 && chosen() == *free && inService > 0 && *free < inService) {
        noteText = tr2(ctx, u"That is every free one for these dates"_s, u"এই তারিখে খালি সবগুলো নেওয়া হয়েছে"_s);
    } else if (full() && !d.free->heldBy.isEmpty()) {
        QStringList holders;
        for (const Holder &holder : d.free->heldBy)
            holders.append(holder.name + u" ("_s + L10nX::n(ctx, double(holder.rooms)) + u")"_s);
        const QString joined = holders.join(u", "_s);
        noteText = tr2(ctx, u"With "_s + joined, joined + u"-এর কাছে"_s);
    }
    // A missing rate comes before "Full", since the type could not be booked for this kind of stay
    // even with rooms free. `tagWords` and `tagTone` must be set before `placeWords`, which
    // measures the tag and reads it out.
    tagWords = noRate ? tr2(ctx, u"No 24-hour rate"_s, u"২৪ ঘণ্টার ভাড়া নেই"_s)
        : full()      ? tr2(ctx, u"Full"_s, u"ভর্তি"_s)
                      : QString();
    tagTone = noRate ? Tone::Muted : Tone::Orange;
    placeWords(d.type.name, noteText);
    // The loader holds the stepper's place, so the free rooms arriving move nothing.
    loader->setFixedSize(countStepper->sizeHint());
    loader->setVisible(!noRate && !full() && unknown);
    // The loader and the stepper are never shown together, and a row without a rate or with no
    // room left shows neither. `stepping` also guarantees that `free` holds a value for the range
    // below.
    const bool stepping = !noRate && !full() && !unknown;
    countStepper->setVisible(stepping);
    if (stepping) {
        // The upper end is what the other count leaves free: with 5 free, 2 with AC and 1 without,
        // this stepper goes to 4. If the free rooms have dropped below the count, say 2 free and 3
        // chosen, the end stays at 3, so the present count remains in range and can be stepped
        // down.
        countStepper->setRange(0, int(std::max(d.count, *free - d.noAcCount)));
        countStepper->setValue(int(d.count));
        countStepper->setAccessibleName(d.type.name);
    }

    offRow->setVisible(offer);
    if (offer) {
        const double offRate = *d.noAcRate;
        offText->setRuns([=](const Ctx &c) -> QList<TextRun> {
            const TolloraColors &k = c.colors;
            QList<TextRun> words { { tr2(c, u"Without AC"_s, u"এসি ছাড়া"_s), k.ink, true },
                { u"\n"_s + L10nX::money(c, offRate) + u' ' + EditorWords::rateUnit(c, d.kind), k.muted } };
            if (!d.noAcSeasonRates.isEmpty())
                words << TextRun { u" · "_s, k.muted } << TextRun { EditorWords::seasonRates(c, d.noAcSeasonRates), k.yellowInk, true };
            return words;
        });
        offLoader->setFixedSize(offStepper->sizeHint());
        offLoader->setVisible(!full() && unknown);
        const bool offStepping = !full() && !unknown;
        offStepper->setVisible(offStepping);
        if (offStepping) {
            // The same rule seen from the other side: with 5 free, 2 with AC and 1 without, this
            // one goes to max(1, 5 - 2) = 3. Each step on one counter changes the other's limit,
            // which takes effect at the next `setData`.
            offStepper->setRange(0, int(std::max(d.noAcCount, *free - d.count)));
            offStepper->setValue(int(d.noAcCount));
            offStepper->setAccessibleName(d.type.name + u" · "_s + tr2(ctx, u"Without AC"_s, u"এসি ছাড়া"_s));
        }
    }
    dim->setEnabled(isDimmed());
    dim->setOpacity(isDimmed() ? dimmedOpacity : 1);
    update();
}

void TypeRow::placeWords(const QString &typeName, const QString &noteText)
{
    // As large as a Tag of the words would be.
    const QSizeF measured = tagWords.isEmpty() ? QSizeF() : Tag::measure(tagWords);
    // Rounded up, because layout items have whole sizes and rounding down could cut the tag's last
    // pixel.
    const QSize tagSize(int(std::ceil(measured.width())), int(std::ceil(measured.height())));
    bool moved = name->setText(typeName);
    // `setText` stands first in the `||`, so it runs even when the name has already moved. The
    // other way round, a changed name would leave the old note in place.
    moved = noteWords->setText(noteText) || moved;
    if (noteWords->isShown() != !noteText.isEmpty() || tagRoom->isShown() != !tagWords.isEmpty() || tagRoom->size() != tagSize) {
        noteWords->setShown(!noteText.isEmpty());
        tagRoom->setShown(!tagWords.isEmpty());
        tagRoom->setSize(tagSize);
        moved = true;
    }
    if (moved) {
        // These items are not widgets and post no layout request of their own. Without this the
        // new words would be painted into the old room. It is skipped when nothing changed, so
        // counting does not lay out the column each time.
        layout()->invalidate();
        updateGeometry();
    }
    // Screen readers hear what the row paints beside the type's name.
    QStringList said;
    for (const QString &words : { tagWords, noteText })
        if (!words.isEmpty())
            said << words;
    setAccessibleDescription(said.join(u" · "_s));
}

void TypeRow::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = c.blueSoft;
    QColor border = c.primary;
    qreal width = 1.5;
    // Over comes first, then nothing chosen, and what remains is the chosen look set above.
    if (isOver()) {
        fill = c.dangerSoft;
        border = c.danger;
    } else if (chosen() == 0) {
        fill = c.fill;
        border = c.line;
        width = 1;
    }
    // The box is drawn in by half the border's width, 0.75 px for a 1.5 px line, so the stroke
    // stays inside the widget and is not clipped.
    Paint::drawRoundedBox(painter, QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2), radius, fill,
        border, width);
    const Ctx &ctx = Ctx::of(this);
    paintTile(painter, tile->geometry().topLeft(), shown.type.ac, shown.type.beds, ctx);
    drawParagraph(painter, name->geometry(), name->look(), name->text(), c.ink);
    if (noteWords->isShown())
        drawParagraph(painter, noteWords->geometry(), noteWords->look(), noteWords->text(), isOver() ? c.danger : c.muted);
    if (tagRoom->isShown())
        Tag::paint(painter, tagRoom->geometry(), ctx, tagWords, tagTone);
    // The fan's geometry is relative to `offRow`, whose own position is added to reach the
    // coordinates of this row, which does the painting.
    if (offRow->isVisible())
        Icon::paint(painter, QRectF(offRow->geometry().topLeft() + fan->geometry().topLeft(), QSizeF(fanSide, fanSide)),
            u"mode_fan_off"_s, c.skyInk, fanSide);
}
