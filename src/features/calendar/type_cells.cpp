/*
 * Picks a night's figure, booked or free, and pairs its text with colour roles, which are pointers
 * to TolloraColors members that the painting widget resolves against its own colours. Nights
 * before today take the booked figure whatever the mode.
 */
#include "type_cells.h"

#include "core/format/l10n_x.h"
#include "fill_level.h"

using namespace Qt::StringLiterals;

QString blankCount(const Ctx &ctx, qint64 number) { return number == 0 ? QString() : L10nX::n(ctx, double(number)); }

TypeCount typeCount(const Ctx &ctx, const CalendarData &data, const TypeAsk &ask)
{
    const bool past = ask.date < ask.today;
    if (past || ask.showBooked)
        return { blankCount(ctx, data.booked(ask.date, ask.typeId)), past ? &TolloraColors::muted : &TolloraColors::ink, {} };
    const qint64 free = data.free(ask.date, ask.typeId);
    const Fill level = fillOf(free, data.cap(ask.typeId));
    // A night at the level "many" gets no background, so the other levels stand out. A free count
    // of 0 is written as 0, while a booked count of 0 is left blank.
    return { L10nX::n(ctx, double(free)), FillColors::fillTextRole(level),
        level == Fill::many ? std::nullopt : std::optional(FillColors::fillBgRole(level)) };
}

TypeChip typeChip(const Ctx &ctx, const CalendarData &data, const TypeAsk &ask)
{
    const bool past = ask.date < ask.today;
    const bool showsBooked = past || ask.showBooked;
    const Fill level = fillOf(data.free(ask.date, ask.typeId), data.cap(ask.typeId));
    const qint64 count = showsBooked ? data.booked(ask.date, ask.typeId) : data.free(ask.date, ask.typeId);
    TypeChip chip;
    chip.color = past ? &TolloraColors::muted : ask.showBooked ? &TolloraColors::blueInk : FillColors::fillTextRole(level);
    if (!ask.typeId)
        chip.outline = showsBooked ? &TolloraColors::muted : FillColors::fillTextRole(level);
    // The outline is set before this return, so an all-rooms chip keeps its ring even when it has
    // no number.
    if (showsBooked && count == 0) {
        chip.text = u" "_s;
        return chip;
    }
    chip.text = L10nX::n(ctx, double(count));
    chip.background = showsBooked ? &TolloraColors::disabled : FillColors::fillBgRole(level);
    return chip;
}
