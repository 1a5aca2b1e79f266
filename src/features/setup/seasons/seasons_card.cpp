/*
 * Builds the seasons card from a setup document: a heading, then either an empty state or the year
 * bar with one row per season, then a note on existing bookings. Data flows one way, from the
 * inputs into widgets that keep their own copies, and a tap leaves through the onAdd and onEdit
 * callbacks. Row texts are fixed when the row is built, while the year bar reads today's date at
 * each paint. A changed document therefore needs a newly built card.
 */
#include "seasons_card.h"

#include "core/format/date_format.h"
#include "core/format/l10n_x.h"
#include "core/layout/screen_size.h"
#include "core/theme/icon.h"
#include "core/widgets/accessible_role.h"
#include "core/widgets/brand/brand_art.h"
#include "core/widgets/controls/create_button.h"
#include "core/widgets/controls/empty_state.h"
#include "core/widgets/controls/glyph_view.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/tag.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/form/notes.h"
#include "features/setup/rooms/rooms_parts.h"
#include "season_marks.h"
#include "season_rules.h"
#include "season_words.h"

#include <QAccessible>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal rowRadius = 14;
constexpr qreal stripRadius = 9;
// Space above and below a season's piece: in a bar 30 high it leaves a piece 20 high.
constexpr qreal barInset = 5;
// Serves twice, as the least width of a season's piece and as its corner radius.
constexpr qreal barMin = 5;
constexpr qreal pastOpacity = 0.35;
constexpr qreal todayWidth = 2;
constexpr qreal labelStart = 3;
constexpr int rowGap = 8;
constexpr QRgb barFrom = 0xFFFDC330;
constexpr QRgb barTo = 0xFFFD8820;
const TextLook cardTitle { .size = 17, .weight = QFont::Bold };
const TextLook cardSub { .size = 13 };
const TextLook nameLook { .size = 14.5, .weight = QFont::DemiBold };
const TextLook smallLook { .size = 12.5 };
const TextLook editLook { .size = 12.5, .weight = QFont::DemiBold };
const TextLook lockLook { .size = 12.5, .lineHeight = 1.4 };

// One season: its mark, words and state; a button opening it where the user may edit.
class SeasonRow final : public PaintedControl {
public:
    // An empty onTap makes the row a plain grouping without a tap. The role is chosen in the base
    // initialiser, before the body moves onTap away, so the test must stay there.
    SeasonRow(const Ctx &ctx, const Season &season, const SetupData &data, std::function<void()> onTap)
        : PaintedControl(onTap ? QAccessible::Button : QAccessible::Grouping, nullptr)
        , name(season.name)
    {
        setObjectName(u"season-row-"_s + season.id);
        setTap(std::move(onTap));
        auto *line = rowOf(this, 12, { 12, 12, 12, 12 });
        line->addWidget(new SeasonIcon(42), 0, Qt::AlignTop);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(new TextBlock(season.name, nameLook, &TolloraColors::ink));
        texts->addWidget(new TextBlock(SeasonWordsX::seasonDates(ctx, season), smallLook, &TolloraColors::muted));
        texts->addWidget(new TextBlock(SeasonWordsX::seasonRates(ctx, season, data), smallLook, &TolloraColors::muted));
        line->addLayout(texts, 1);
        auto *side = new QVBoxLayout;
        side->setSpacing(6);
        auto *tag = new Tag(SeasonWordsX::seasonStateLabel(ctx, season), seasonStateTone(seasonState(season, localToday()).first));
        // Built on the row's own object name, which must already be set at this point.
        tag->setObjectName(objectName() + u"-state"_s);
        side->addWidget(tag, 0, Qt::AlignRight);
        // On a phone the word and glyph are left out, though the row itself still opens the season
        // when tapped.
        if (hasTap() && !ScreenSizeX::isPhone(ctx)) {
            auto *edit = new QWidget;
            auto *editRow = rowOf(edit, 4);
            editRow->addWidget(new GlyphView(u"edit"_s, 14, &TolloraColors::link));
            editRow->addWidget(new TextBlock(tr2(ctx, u"Edit"_s, u"বদলান"_s), editLook, &TolloraColors::link));
            side->addWidget(edit, 0, Qt::AlignRight);
        }
        // Takes up the spare height, so the tag stays at the top beside the season's name.
        side->addStretch(1);
        line->addLayout(side);
    }

protected:
    QString spokenName() const override { return name; }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const TolloraColors &c = colors();
        QPainterPath shape;
        // Half a pixel in on each side, so the outline, one pixel wide, falls wholly inside the
        // widget and is not cut at its edge.
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), rowRadius, rowRadius);
        painter.setPen(QPen(c.line, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(shape);
        if (hasTap())
            paintFeedback(painter, shape, c.barHover);
    }

private:
    QString name;
};

// The lock note under the rows.
class LockNote final : public QWidget {
public:
    explicit LockNote(const QString &text)
    {
        auto *line = rowOf(this, 10, { 12, 10, 12, 10 });
        line->addWidget(new GlyphView(u"lock_outline"_s, 18, &TolloraColors::blueInk), 0, Qt::AlignTop);
        line->addWidget(new TextBlock(text, lockLook, &TolloraColors::blueInk), 1);
    }

protected:
    void paintEvent(QPaintEvent *) override { fillNoteBox(this, Ctx::of(this).colors.blueSoft); }
};

// For 17 March this gives 1 March, the left end of the year bar.
QDate monthStart(const QDate &date) { return QDate(date.year(), date.month(), 1); }

} // namespace

YearStrip::YearStrip(QList<Season> seasons, QWidget *parent)
    : QWidget(parent)
    , seasons(std::move(seasons))
{
    setObjectName(u"year-strip"_s);
    // The rows say the same to screen readers.
    setAccessibleRole(this, QAccessible::NoRole);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Follows the label's text size in paintEvent, which is also larger on a phone; change the two
// together or the text may not fit its box.
int YearStrip::labelHeight() const { return ScreenSizeX::isPhone(Ctx::forMeasuring(this)) ? 17 : 15; }

// The height is 30 + 4 + 15 = 49, or 51 on a phone. The width is only a wish, as the horizontal
// policy expands.
QSize YearStrip::sizeHint() const { return { 240, barHeight + labelGap + labelHeight() }; }

// No least width, so the bar can shrink with a narrow card, but the height is never given up.
QSize YearStrip::minimumSizeHint() const { return { 0, sizeHint().height() }; }

// Paints from back to front: track, month lines, seasons, today's marker, outline, labels. Dates
// become x positions through YearStripPlan::at times the width, so all the layers share one scale.
void YearStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Ctx &ctx = Ctx::of(this);
    const TolloraColors &c = ctx.colors;
    const QDate today = localToday();
    const QDate start = monthStart(today);
    // The first day no longer shown: with today 17 March 2025 the bar runs from 1 March 2025 up
    // to, but not including, 1 March 2026.
    const QDate end = start.addYears(1);
    const qreal width = this->width();
    const QRectF bar(0, 0, width, barHeight);
    QPainterPath shape;
    shape.addRoundedRect(bar.adjusted(0.5, 0.5, -0.5, -0.5), stripRadius, stripRadius);
    painter.fillPath(shape, c.fill);
    // The clip keeps everything up to the matching restore inside the rounded track, including
    // pieces and lines at its corners.
    painter.save();
    painter.setClipPath(shape);
    // Starts at 1 because month 0 begins at the bar's own left edge.
    for (int m = 1; m < 12; ++m) {
        const qreal x = YearStripPlan::at(start, start.addMonths(m)) * width;
        painter.fillRect(QRectF(x, 0, 1, barHeight), c.line);
    }
    for (const Season &season : std::as_const(seasons)) {
        // The last night fills its whole day, so the piece ends where the next day begins. A
        // season of a single night would otherwise have no width.
        const QDate after = season.lastNight.addDays(1);
        // Skips seasons wholly outside the bar. With a start of 1 March, one ending on 28 February
        // 2025 has `after` equal to the start and is left out; one ending on 1 March is drawn.
        if (!(after > start && season.firstNight < end))
            continue;
        const qreal left = YearStripPlan::at(start, season.firstNight) * width;
        const qreal right = YearStripPlan::at(start, after) * width;
        // A short season is widened to stay visible, but never beyond the bar itself.
        const qreal span = std::min(width, std::max(barMin, right - left));
        // Moves a widened piece back from the right edge. At width 240, with left 238 and right
        // 239, the span becomes 5 and the piece starts at 235 instead of running out to 243.
        QRectF piece(std::min(left, width - span), barInset, span, barHeight - 2 * barInset);
        QLinearGradient gradient(piece.topLeft(), piece.topRight());
        gradient.setColorAt(0, QColor::fromRgba(barFrom));
        gradient.setColorAt(1, QColor::fromRgba(barTo));
        // Fades a season from the day after its last night, the same limit by which seasonState
        // calls it over.
        painter.setOpacity(season.lastNight < today ? pastOpacity : 1);
        painter.setPen(Qt::NoPen);
        painter.setBrush(gradient);
        painter.drawRoundedRect(piece, barMin, barMin);
    }
    // The last season drawn may have left the painter faded, and the marker must be at full
    // strength.
    painter.setOpacity(1);
    const qreal now = YearStripPlan::at(start, today) * width;
    // Centred on the start of today and drawn over the seasons. On the first of a month it is
    // centred on x 0, so the clip leaves only its right half.
    painter.fillRect(QRectF(now - todayWidth / 2, 0, todayWidth, barHeight), c.primary);
    painter.restore();
    // Drawn after the restore, so the clip does not trim the outline and it lies over the ends of
    // the pieces.
    painter.setPen(QPen(c.line, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);

    const int every = YearStripPlan::labelEvery(width);
    const TextLook look { .size = ScreenSizeX::isPhone(ctx) ? 12.5 : 11 };
    const qreal top = barHeight + labelGap;
    // With a step of 3 the labels stand at months 0, 3, 6 and 9. The step must be above zero or
    // the loop would not end.
    for (int m = 0; m < 12; m += every) {
        const QDate month = start.addMonths(m);
        const qreal x = YearStripPlan::at(start, month) * width + labelStart;
        // A label may use the space up to the next labelled month; the last one stops at month 12,
        // the end of the bar.
        const qreal until = YearStripPlan::at(start, start.addMonths(std::min(12, m + every))) * width;
        // On a very narrow bar the start offset can pass the limit, so the width is held at zero
        // or more.
        const QRectF box(x, top, std::max(0.0, std::min(until, width) - x), labelHeight());
        drawTextLine(painter, box, look, formatDatePattern(ctx.language, month.startOfDay(), u"MMM"_s), c.muted, Qt::AlignLeft,
            TextOverflow::ScaleDown);
    }
}

// The inputs are needed only during this call: whatever the widgets use later is copied into them.
// When canEdit is true, onEdit must hold a function, because a tap on a row calls it unchecked.
QWidget *seasonsCard(const Ctx &ctx, const SeasonsCardInputs &inputs)
{
    auto *box = new QWidget;
    auto *column = columnOf(box, 14);
    auto *head = new QHBoxLayout;
    head->setSpacing(12);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(new TextBlock(tr2(ctx, u"Seasons"_s, u"সিজন"_s), cardTitle, &TolloraColors::ink));
    titles->addWidget(new TextBlock(tr2(ctx, u"Higher rates on busy dates"_s, u"ভিড়ের দিনে বেশি ভাড়া"_s), cardSub, &TolloraColors::muted));
    head->addLayout(titles, 1);
    if (inputs.canEdit)
        head->addWidget(new CreateButton(tr2(ctx, u"Add season"_s, u"সিজন যোগ করুন"_s), inputs.onAdd, true, u"add"_s, u"season-add"_s),
            0, Qt::AlignTop);
    column->addLayout(head);
    const QList<Season> &seasons = inputs.data.seasons();
    if (seasons.isEmpty()) {
        // A user who may edit is told to add a season; others are told who can.
        const QString text = inputs.canEdit
            ? tr2(ctx, u"Add Puja or Christmas and New Year with higher rates. Bookings on those nights take them by themselves."_s,
                  u"পুজো বা বড়দিন-নতুন বছরের বেশি ভাড়া দিন। ওই রাতের বুকিংয়ে নিজেই লাগবে।"_s)
            : tr2(ctx, u"When the owner or an admin adds Puja or Christmas and New Year here, bookings on those nights take its rates by themselves."_s,
                  u"মালিক বা অ্যাডমিন এখানে পুজো বা বড়দিন-নতুন বছর যোগ করলে ওই রাতের বুকিংয়ে তার ভাড়া নিজেই লাগবে।"_s);
        auto *empty = new EmptyState(tr2(ctx, u"No seasons yet"_s, u"এখনও কোনো সিজন নেই"_s), text, new BrandArt(ArtKind::bed, 132));
        empty->setObjectName(u"seasons-empty"_s);
        column->addWidget(empty);
    } else {
        column->addWidget(new YearStrip(seasons));
        // Made without a widget; adding it to the card's column below gives the rows their parent.
        auto *rows = columnOf(nullptr, rowGap);
        for (const Season &season : seasons) {
            // Stays empty for a user who may not edit, which is how SeasonRow knows to be no
            // button.
            std::function<void()> open;
            // The callback and the season are captured by value, since the tap comes long after
            // `inputs` and the loop variable are gone.
            if (inputs.canEdit)
                open = [onEdit = inputs.onEdit, season] { onEdit(season); };
            rows->addWidget(new SeasonRow(ctx, season, inputs.data, std::move(open)));
        }
        column->addLayout(rows);
    }
    column->addWidget(new LockNote(tr2(ctx, u"When a season or its rates change, bookings already made keep their rates."_s,
        u"সিজন বা তার ভাড়া বদলালেও আগের বুকিংয়ের ভাড়া একই থাকবে।"_s)));
    return new TolloraCard(box, { .key = u"seasons-card"_s });
}
