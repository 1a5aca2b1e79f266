/*
 * Gives the "cleaned" button its words, colours and mark, both as a live widget and as a face that
 * other views paint for themselves. The widget and the face draw on the same helpers here, so a
 * change to one of those reaches both. In the widget a press starts the RoomsCleaning it owns, and
 * that object's busyChanged signal alone switches the button's busy state.
 */
#include "cleaned_button.h"

#include "core/format/l10n_x.h"
#include "core/theme/board_tones.h"
#include "core/theme/icon.h"
#include "core/widgets/rooms/room_state.h"
#include "rooms_cleaning.h"

using namespace Qt::StringLiterals;

namespace {

QString labelOf(const Ctx &ctx, const CleanedOptions &options)
{
    if (options.label)
        return *options.label;
    return tr2(ctx, u"Cleaned"_s, options.compact ? u"পরিষ্কার"_s : u"পরিষ্কার হয়েছে"_s);
}

BusyButtonStyle styleOf(const CleanedOptions &options)
{
    BusyButtonStyle style;
    style.minimum = options.wide ? QSizeF(64, CleanedButton::wideHeight) : CleanedButton::small;
    style.label = { .size = 13.5, .weight = 700 };
    style.padding = 12;
    style.wide = options.wide;
    return style;
}

BusyButtonColors colorsOf(const TolloraColors &c)
{
    const StateTone tone = BoardTones::of(c, RoomState::clean);
    return { tone.bg, c.ink, tone.border };
}

void paintCleaningMark(QPainter &painter, const QRectF &box, const TolloraColors &c)
{
    Icon::paint(painter, box, u"cleaning_services"_s, BoardTones::of(c, RoomState::clean).fg, box.height());
}

} // namespace

CleanedButton::CleanedButton(ProviderContainer &container, const Ctx &ctx, QList<BoardRoom> rooms,
    CleanedOptions options, QWidget *parent)
    : BusyButton(labelOf(ctx, options), {}, false, styleOf(options), parent)
{
    // Parented to the button, so the pointer captured by the press handler lasts as long as the
    // button does. `rooms` is moved away here, which is why the object name takes its numbers from
    // `cleaning`: 101 and 102 give "cleaned-101-102".
    auto *cleaning = new RoomsCleaning(container, std::move(rooms), this);
    setObjectName(u"cleaned-"_s + cleaning->numbers().join(u'-'));
    connect(cleaning, &RoomsCleaning::busyChanged, this, &CleanedButton::setBusy);
    setOnPressed([cleaning] { cleaning->start(); });
}

BusyButtonFace CleanedButton::face(const Ctx &ctx, const CleanedOptions &options, bool busy)
{
    BusyButtonFace shown { .label = labelOf(ctx, options), .style = styleOf(options), .colors = colorsOf(ctx.colors), .busy = busy };
    // A busy face goes without a mark, as hasMark() has it for the widget. The colours are
    // captured by value, so the face can be painted after `ctx` is gone.
    if (!busy)
        shown.mark = [colors = ctx.colors](QPainter &painter, const QRectF &box, const QColor &) {
            paintCleaningMark(painter, box, colors);
        };
    return shown;
}

BusyButtonColors CleanedButton::colorsFor(const TolloraColors &c, bool) const { return colorsOf(c); }

void CleanedButton::paintMark(QPainter &painter, const QRectF &box, const QColor &) const
{
    paintCleaningMark(painter, box, colors());
}
