#include "type_cells.h"

#include "core/format/l10n_x.h"
#include "fill_level.h"

using namespace Qt::StringLiterals;

namespace {

TypeColorRole freeInk(Fill level)
{
    switch (level) {
    case Fill::many:
        return &TolloraColors::greenInk;
    case Fill::few:
        return &TolloraColors::accentInk;
    case Fill::full:
        break;
    }
    return &TolloraColors::danger;
}

TypeColorRole freeSoft(Fill level)
{
    switch (level) {
    case Fill::many:
        return &TolloraColors::greenSoft;
    case Fill::few:
        return &TolloraColors::orangeSoft;
    case Fill::full:
        break;
    }
    return &TolloraColors::dangerSoft;
}

} // namespace

QString blankCount(const Ctx &ctx, qint64 number) { return number == 0 ? QString() : L10nX::n(ctx, double(number)); }

TypeCount typeCount(const Ctx &ctx, const CalendarData &data, const TypeAsk &ask)
{
    const bool past = ask.date < ask.today;
    if (past || ask.showBooked)
        return { blankCount(ctx, data.booked(ask.date, ask.typeId)), past ? &TolloraColors::muted : &TolloraColors::ink, {} };
    const qint64 free = data.free(ask.date, ask.typeId);
    const Fill level = fillOf(free, data.cap(ask.typeId));
    return { L10nX::n(ctx, double(free)), freeInk(level),
        level == Fill::many ? std::nullopt : std::optional(freeSoft(level)) };
}

TypeChip typeChip(const Ctx &ctx, const CalendarData &data, const TypeAsk &ask)
{
    const bool past = ask.date < ask.today;
    const bool showsBooked = past || ask.showBooked;
    const Fill level = fillOf(data.free(ask.date, ask.typeId), data.cap(ask.typeId));
    const qint64 count = showsBooked ? data.booked(ask.date, ask.typeId) : data.free(ask.date, ask.typeId);
    TypeChip chip;
    chip.color = past ? &TolloraColors::muted : ask.showBooked ? &TolloraColors::blueInk : freeInk(level);
    if (!ask.typeId)
        chip.outline = showsBooked ? &TolloraColors::muted : freeInk(level);
    if (showsBooked && count == 0) {
        chip.text = u" "_s;
        return chip;
    }
    chip.text = L10nX::n(ctx, double(count));
    chip.background = showsBooked ? &TolloraColors::disabled : freeSoft(level);
    return chip;
}
