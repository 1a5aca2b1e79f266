/*
 * Draws and wires the shared pieces of the calendar: the bar that steps through time, legend
 * markers, weekday heads, drop-down menus, and the body and waiting card around a view. A menu
 * button holds a function that makes its rows; open() runs it while building the popup, and a
 * tapped row hands its action, which calls the caller's `pick`, to PopupMenu::choose(). Colours
 * and words are looked up when painting or opening, not stored as finished values. The size hints
 * add up the same constants the painting uses, so the two have to change together.
 */
#include "cal_parts.h"

#include "core/format/labels.h"

#include "calendar_texts.h"
#include "core/format/l10n_x.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/controls/top_icon_button.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/wrap_row.h"

#include "core/widgets/pane_layout.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal dotRadius = 3;
constexpr qreal dotLine = 1.5;
constexpr QSize seasonSize { 14, 4 };
constexpr qreal seasonRadius = 2;
constexpr int legendLineGap = 6;
constexpr int markerGap = 6;
constexpr TextLook legendLook { .size = 12 };
constexpr TextLook menuTitleLook { .size = 14.5, .weight = QFont::DemiBold };
constexpr TextLook menuChosenLook { .size = 14.5, .weight = QFont::Bold };
constexpr TextLook menuSubLook { .size = 12 };
constexpr qreal menuSide = 12;
constexpr qreal menuGapInRow = 12;
constexpr qreal menuCheckSize = 20;
constexpr qreal menuScreenRoom = 140;
constexpr qreal menuTextLeast = 150;
constexpr qreal menuTextMost = 280;
constexpr TextLook dropLook { .size = 14, .weight = QFont::DemiBold };
constexpr qreal dropIconSize = 18;
constexpr qreal dropArrowSize = 20;
constexpr qreal dropPadding = 12;
constexpr qreal dropGap = 6;
// Room for rounding, so the words never elide at their own width.
constexpr qreal textSlack = 3;
constexpr qreal bandPillAlpha = 0.16;
constexpr int menuLeast = 240;
constexpr int menuMost = 440;
constexpr qreal calMenuRadius = 16;
constexpr qreal calMenuBorderOpacity = 0.45;

QString roomsCount(const Ctx &ctx, const SetupData &setup, const std::optional<QString> &typeId)
{
    // Adds up type by type, so with no filter a room whose type the setup does not list is left
    // out of the total.
    qsizetype count = 0;
    for (const RoomType &type : setup.roomTypes())
        if (!typeId || type.id == *typeId)
            count += setup.ofType(type.id).size();
    return L10nX::rooms(ctx, int(count));
}

} // namespace

PopupMenu::Shape calMenuStyle()
{
    // The border names a field of the theme's colours, not a fixed colour.
    return { .minWidth = menuLeast,
        .maxWidth = menuMost,
        .gap = CalMenuButton::menuGap,
        .cornerRadius = calMenuRadius,
        .border = &TolloraColors::muted,
        .borderOpacity = calMenuBorderOpacity,
        .shadow = false };
}

CalBar::CalBar(const Ctx &ctx, const QString &text, Actions actions, QWidget *parent)
    : QWidget(parent)
{
    QHBoxLayout *row = rowOf(this, 8);
    // An empty tip falls back to the month wording, so a caller whose arrows step by something
    // else has to pass its own tips.
    auto *previous = new TopIconButton(u"chevron_left"_s,
        actions.previousTip.isEmpty() ? tr2(ctx, u"Previous month"_s, u"আগের মাস"_s) : actions.previousTip,
        actions.previous);
    previous->setObjectName(u"cal-prev"_s);
    auto *next = new TopIconButton(u"chevron_right"_s,
        actions.nextTip.isEmpty() ? tr2(ctx, u"Next month"_s, u"পরের মাস"_s) : actions.nextTip, actions.next);
    next->setObjectName(u"cal-next"_s);
    label = new TextBlock(text, { .size = labelSize, .weight = QFont::Bold }, &TolloraColors::ink, Qt::AlignCenter);
    label->setObjectName(u"cal-label"_s);
    auto *today = new SmallButton(tr2(ctx, u"Today"_s, u"আজ"_s), actions.today);
    today->setObjectName(u"cal-today"_s);
    row->addWidget(previous);
    // The label alone stretches and takes the spare width, which keeps the arrows and the today
    // button from moving when the text changes length, as long as it fits.
    row->addWidget(label, 1, Qt::AlignVCenter);
    row->addWidget(next);
    row->addWidget(today, 0, Qt::AlignVCenter);
}

LegendDot::LegendDot(ThemedColor color, QSize size, std::optional<ThemedColor> line, QWidget *parent)
    : QWidget(parent)
    , color(color)
    , line(line)
{
    setFixedSize(size);
}

void LegendDot::paintEvent(QPaintEvent *)
{
    const TolloraColors &colors = Ctx::of(this).colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(line ? QPen(line->in(colors), dotLine) : Qt::NoPen);
    painter.setBrush(color.in(colors));
    // A pen is centred on its path, so half of its 1.5 width, 0.75, is pulled in on each side;
    // otherwise the outer half of the line would be cut off at the widget's edge. Without a line
    // the fill uses the full size.
    const qreal inset = line ? dotLine / 2 : 0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), dotRadius, dotRadius);
}

SeasonLine::SeasonLine(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(seasonSize);
}

void SeasonLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, width(), 0);
    // These two colours are fixed and do not follow the theme, unlike those of LegendDot.
    gradient.setColorAt(0, QColor::fromRgba(from));
    gradient.setColorAt(1, QColor::fromRgba(to));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(QRectF(rect()), seasonRadius, seasonRadius);
}

WeekdayHead::WeekdayHead(QString name, const TextLook &look, bool centred, QWidget *parent)
    : QWidget(parent)
    , name(std::move(name))
    , look(look)
    , centred(centred)
{
    setMinimumHeight(int(std::ceil(look.lineBox())) + 4);
    // With Ignored the layout sets the width however long the name is; paintEvent() then scales
    // the name down to fit.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void WeekdayHead::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Only a left-aligned name is inset by 4; a centred one needs the full width, or it would sit
    // off the middle of its column.
    const QRectF box = QRectF(rect()).adjusted(centred ? 0 : 4, 0, 0, 0);
    drawTextLine(painter, box, look, name, Ctx::of(this).colors.muted, centred ? Qt::AlignHCenter : Qt::AlignLeft,
        TextOverflow::ScaleDown);
}

CalLegend::CalLegend(const QList<std::pair<QWidget *, QString>> &items, const QString &note, QWidget *parent)
    : QWidget(parent)
{
    QVBoxLayout *column = columnOf(this, legendLineGap);
    auto *markers = new QWidget;
    auto *flow = new WrapRow(WrapRow::Align::Start, across, markers);
    for (const auto &[marker, words] : items) {
        // Each marker shares a widget with its words, so the row wraps between pairs and a marker
        // is not parted from its meaning.
        auto *item = new QWidget;
        QHBoxLayout *row = rowOf(item, markerGap);
        row->addWidget(marker, 0, Qt::AlignVCenter);
        row->addWidget(new TextBlock(words, legendLook, &TolloraColors::muted), 0, Qt::AlignVCenter);
        flow->addWidget(item);
    }
    column->addWidget(markers);
    if (!note.isEmpty())
        column->addWidget(new TextBlock(note, legendLook, &TolloraColors::muted));
}

CalMenuItem::CalMenuItem(Options given, QWidget *parent)
    : PaintedControl(QAccessible::MenuItem, parent)
    , options(std::move(given))
{
    setObjectName(options.key);
    setSelected(options.chosen);
    // The action goes to the popup together with this row instead of being called here. It is read
    // from `options` at the tap, so the row has to be alive until then.
    setTap([this] { PopupMenu::choose(this, options.action); });
    setMinimumSize(least);
}

qreal CalMenuItem::textWidth() const
{
    // A width of 360 gives 360 - 140 = 220. Below 290 the result stays at 150, and above 420 it
    // stays at 280.
    return std::clamp(Ctx::forMeasuring(this).width - menuScreenRoom, menuTextLeast, menuTextMost);
}

QSize CalMenuItem::sizeHint() const
{
    // From left to right: side, icon box, gap, text, gap, check, side. The check's room is counted
    // for unchosen rows too, so a row asks for the same width whether chosen or not.
    const qreal width = menuSide + boxSide + menuGapInRow + textWidth() + menuGapInRow + menuCheckSize + menuSide;
    return QSize(int(std::ceil(width)), least.height()).expandedTo(least);
}

void CalMenuItem::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(6, 1, -6, -1);
    QPainterPath shape;
    shape.addRoundedRect(area, 12, 12);
    // The chosen tint goes down before the feedback, so hovering still shows on the chosen row.
    if (options.chosen)
        painter.fillPath(shape, c.blueSoft);
    paintFeedback(painter, shape, c.barHover);
    const QRectF box(menuSide, (height() - boxSide) / 2, boxSide, boxSide);
    painter.setPen(Qt::NoPen);
    painter.setBrush(c.disabled);
    painter.drawRoundedRect(box, boxRadius, boxRadius);
    Icon::paint(painter, box, options.icon, c.link, iconSize);
    const qreal left = box.right() + menuGapInRow;
    // Stops short of the check's place even when no check is drawn, so titles have the same room
    // in each row.
    const qreal right = width() - menuSide - menuCheckSize - menuGapInRow;
    const TextLook &title = options.chosen ? menuChosenLook : menuTitleLook;
    // Without a second line only the title's height counts, which centres the title alone in the
    // row.
    const qreal lines = title.lineBox() + (options.sub.isEmpty() ? 0 : menuSubLook.lineBox());
    const qreal top = (height() - lines) / 2;
    drawTextLine(painter, QRectF(left, top, right - left, title.lineBox()), title, options.title, c.ink);
    if (!options.sub.isEmpty())
        drawTextLine(painter, QRectF(left, top + title.lineBox(), right - left, menuSubLook.lineBox()), menuSubLook,
            options.sub, c.muted);
    if (options.chosen)
        Icon::paint(painter, QRectF(width() - menuSide - menuCheckSize, (height() - menuCheckSize) / 2, menuCheckSize, menuCheckSize),
            u"check"_s, c.link, menuCheckSize);
}

CalMenuButton::CalMenuButton(QString icon, Words words, QWidget *parent)
    : PaintedControl(QAccessible::ButtonMenu, parent)
    , glyph(std::move(icon))
    , text(std::move(words))
{
    setTap([this] { open(); });
}

// Stores the maker and not the rows, so each popup gets new widgets, with words in the language of
// that moment.
void CalMenuButton::setRows(std::function<QList<QWidget *>()> make) { rows = std::move(make); }

bool CalMenuButton::event(QEvent *event)
{
    // The base handles the event first. The tip and the width depend on the language, which comes
    // with the context, so they are set on its arrival and not in the constructor, where a
    // subclass's spokenName() could not be reached either.
    const bool handled = PaintedControl::event(event);
    if (contextArrived(this, event)) {
        setToolTip(spokenName());
        updateGeometry();
    }
    return handled;
}

void CalMenuButton::open()
{
    // Without a row maker, a tap does nothing.
    if (!rows)
        return;
    toggle.toggle([this] {
        auto *menu = new PopupMenu(this, spokenName(), rows(), calMenuStyle());
        // The popup's name follows the button's: "cal-type" opens "cal-type-menu".
        menu->setObjectName(objectName() + u"-menu"_s);
        return menu;
    });
}

qreal CalMenuButton::contentWidth(qreal size) const
{
    // With an icon of 18 this is 12 + 18 + 6 + text + 6 + 20 + 12 - 4 + 3, or the text plus 73.
    // The 4 taken off matches paintContent(), which sets the arrow 4 nearer the right edge.
    return dropPadding + size + dropGap + dropLook.width(text(Ctx::forMeasuring(this))) + dropGap + dropArrowSize + dropPadding - 4 + textSlack;
}

void CalMenuButton::paintContent(QPainter &painter, const QRectF &box, const QColor &ink, const QColor &iconInk, qreal size) const
{
    const QRectF iconBox(box.left() + dropPadding, box.center().y() - size / 2, size, size);
    Icon::paint(painter, iconBox, glyph, iconInk, size);
    const QRectF arrowBox(box.right() - dropPadding + 4 - dropArrowSize, box.center().y() - dropArrowSize / 2, dropArrowSize, dropArrowSize);
    Icon::paint(painter, arrowBox, u"expand_more"_s, iconInk, dropArrowSize);
    // What lies between icon and arrow, less a gap on both sides. In a box of 173 with an icon of
    // 18, the icon ends at 30 and the arrow starts at 145, leaving 145 - 6 - 30 - 6 = 103 for the
    // words: a text of 100 and the slack of 3.
    const QRectF words(iconBox.right() + dropGap, box.top(), arrowBox.left() - dropGap - iconBox.right() - dropGap, box.height());
    drawTextLine(painter, words, dropLook, text(ctx()), ink, Qt::AlignLeft);
}

CalTypeFilter::CalTypeFilter(const std::optional<QString> &typeId, const SetupData &given,
    std::function<void(std::optional<QString>)> pick, QWidget *parent)
    : CalMenuButton(u"filter_list"_s,
          [name = filterType(given, typeId)](const Ctx &ctx) { return name ? name->name : tr2(ctx, u"All rooms"_s, u"সব রুম"_s); },
          parent)
    , chosen(filterType(given, typeId))
    , setup(given)
{
    setObjectName(u"cal-type"_s);
    // Runs at each opening, so it holds its own copy of `pick`; the constructor's parameter is
    // gone by then. When filterType() found no type, `chosen` is empty and the "All rooms" row
    // carries the check.
    setRows([this, pick] {
        const Ctx &ctx = this->ctx();
        QList<QWidget *> list { new CalMenuItem({ .key = u"cal-type-all"_s,
            .icon = u"apps"_s,
            .title = tr2(ctx, u"All rooms"_s, u"সব রুম"_s),
            .sub = roomsCount(ctx, setup, std::nullopt),
            .chosen = !chosen,
            .action = [pick] { pick(std::nullopt); } }) };
        // The id is copied into the action, because `type` refers to the loop's current item and
        // the tap comes long after the loop.
        for (const RoomType &type : setup.roomTypes())
            list.append(new CalMenuItem({ .key = u"cal-type-"_s + type.id,
                .icon = u"bed"_s,
                .title = type.name,
                .sub = roomsCount(ctx, setup, type.id),
                .chosen = chosen && chosen->id == type.id,
                .action = [pick, id = type.id] { pick(id); } }));
        return list;
    });
}

QString CalTypeFilter::spokenName() const { return tr2(ctx(), u"Which rooms to count"_s, u"কোন রুম গুনবেন"_s); }

QSize CalTypeFilter::sizeHint() const { return QSize(int(std::ceil(contentWidth(dropIconSize))), int(minHeight)); }

// May shrink to 12 * 2 + 18 + 20 = 62, enough for the icon and the arrow but not for the words.
QSize CalTypeFilter::minimumSizeHint() const { return QSize(int(dropPadding * 2 + dropIconSize + dropArrowSize), int(minHeight)); }

void CalTypeFilter::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel on each side keeps the border, 1 wide, inside the widget. The box is then 1
    // narrower than the width asked for, which comes out of the text slack.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    painter.setPen(QPen(chosen ? c.primary : c.line, 1));
    painter.setBrush(chosen ? c.blueSoft : c.fill);
    painter.drawPath(shape);
    paintFeedback(painter, shape, c.barHover);
    paintContent(painter, box, chosen ? c.blueInk : c.ink, chosen ? c.link : c.muted, dropIconSize);
}

CalViewMenu::CalViewMenu(CalView view, std::function<void(CalView)> pick, QWidget *parent)
    : CalMenuButton(CalViewWords::icon(view), [view](const Ctx &ctx) { return CalViewWords::word(ctx, view); }, parent)
    , view(view)
{
    setObjectName(u"cal-view"_s);
    setRows([this, pick] {
        const Ctx &ctx = this->ctx();
        QList<QWidget *> list;
        // The order here is the order of the rows in the menu.
        for (CalView each : { CalView::month, CalView::rooms, CalView::types, CalView::year })
            list.append(new CalMenuItem({ .key = u"cal-view-"_s + calViewName(each),
                .icon = CalViewWords::icon(each),
                .title = CalViewWords::word(ctx, each),
                .sub = CalViewWords::sub(ctx, each),
                .chosen = each == this->view,
                .action = [pick, each] { pick(each); } }));
        return list;
    });
}

QString CalViewMenu::spokenName() const { return tr2(ctx(), u"Change the view"_s, u"দেখার ধরন বদলান"_s); }

QSize CalViewMenu::sizeHint() const { return QSize(int(std::ceil(contentWidth(dropIconSize))), int(height)); }

void CalViewMenu::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(rect());
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    // A faint white that lets the ground show through. With the words and icons in plain white,
    // this button needs a dark ground and does not use the theme's colours.
    QColor pill(Qt::white);
    pill.setAlphaF(bandPillAlpha);
    painter.fillPath(shape, pill);
    paintFeedback(painter, shape, pill);
    paintContent(painter, box, Qt::white, Qt::white, dropIconSize);
}

CalBody::CalBody(const QString &key, QWidget *parent)
    : QWidget(parent)
    , holder(new QVBoxLayout(this))
{
    setObjectName(key);
    holder->setContentsMargins(0, 0, 0, 0);
}

QList<CalBody::Drawn> CalBody::drawn() const
{
    QList<Drawn> all;
    // A keyed widget may sit several parents down, so its corner is mapped to this body's
    // coordinates. mapTo() requires this body to be an ancestor of each one.
    for (const QWidget *each : keyed)
        all.append({ each->objectName(), QRect(each->mapTo(this, QPoint(0, 0)), each->size()) });
    return all;
}

bool CalBody::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (contextArrived(this, event)) {
        // Both fields are set before render() is called, so it runs with `placed` true and without
        // the `shape` left from an earlier context.
        placed = true;
        shape.clear();
        render();
    }
    return handled;
}

QWidget *calWaiting(const Ctx &ctx, const std::optional<QString> &failure, std::function<void()> retry)
{
    auto *inside = new QWidget;
    QVBoxLayout *column = columnOf(inside);
    // What counts is whether a failure is present: even an empty text shows the error box. `retry`
    // is used only there, and both states share the key "cal-waiting".
    if (failure)
        column->addWidget(new ErrorBox(errorText(ctx, *failure), std::move(retry)));
    else
        column->addWidget(new BrandLoader(calWaitingLoader), 0, Qt::AlignCenter);
    return new TolloraCard(inside, { .key = u"cal-waiting"_s });
}
