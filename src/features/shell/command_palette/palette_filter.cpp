/*
 * Turns the typed text and the item lists into the rows the palette shows. paletteRows cleans the
 * text once, takes the items made from it unfiltered, then puts the given and late items through
 * passes, while appendRow marks where a group heading is due. No state is kept between calls, so a
 * caller that wants to follow a row across two results has to compare origins.
 */
#include "palette_filter.h"

#include "core/format/l10n_x.h"
#include "core/theme/ctx.h"

#include <QTextBoundaryFinder>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int keyCapGraphemes = 10;

// Without lowering a copy of each text: the palette asks it of every item at every key.
bool contains(const QString &text, const QString &query) { return text.contains(query, Qt::CaseInsensitive); }

void appendRow(QList<PaletteRow> &rows, const PaletteItem &item, PaletteOrigin origin)
{
    // Only the row above is compared, so a group that comes back after another one gets its
    // heading a second time.
    const bool headed = rows.isEmpty() || rows.last().item.group != item.group;
    rows.append(PaletteRow{item, origin, headed});
}

} // namespace

QString paletteQuery(const QString &typedText) { return typedText.trimmed().toLower(); }

bool paletteMatches(const PaletteItem &item, const QString &query)
{
    if (contains(item.label, query) || contains(item.keywords, query))
        return true;
    return item.group == PaletteGroup::found && item.hint && contains(*item.hint, query);
}

QList<PaletteRow> paletteRows(const QList<PaletteItem> &given, const QList<PaletteItem> &late,
                              const TypedItems &typed, const QString &typedText)
{
    const QString query = paletteQuery(typedText);
    QList<PaletteRow> rows;
    // typed may be an empty function, and calling one would throw.
    if (!query.isEmpty() && typed) {
        const QList<PaletteItem> made = typed(query);
        for (int at = 0; at < made.size(); ++at)
            appendRow(rows, made.at(at), {PaletteOrigin::Typed, at});
    }
    const auto passes = [&](const PaletteItem &item) {
        if (query.isEmpty())
            return item.group == PaletteGroup::goTo || item.group == PaletteGroup::actions;
        return paletteMatches(item, query);
    };
    // Guides go after everything else, late items included.
    for (const bool guides : {false, true}) {
        for (const auto &[list, source] : {std::pair{&given, PaletteOrigin::Given}, std::pair{&late, PaletteOrigin::Late}}) {
            for (int at = 0; at < list->size(); ++at) {
                const PaletteItem &item = list->at(at);
                // Each item meets this test in both passes and fits just one of them. at is its
                // index in its own list, not the row shown, so its origin stays the same when rows
                // move.
                if ((item.group == PaletteGroup::guides) == guides && passes(item))
                    appendRow(rows, item, {source, at});
            }
        }
    }
    return rows;
}

QString paletteGroupLabel(const Ctx &ctx, int group)
{
    switch (group) {
    case PaletteGroup::goTo:
        return tr2(ctx, u"Go to"_s, u"যান"_s);
    case PaletteGroup::actions:
        return tr2(ctx, u"Actions"_s, u"কাজ"_s);
    case PaletteGroup::guides:
        return tr2(ctx, u"Guides"_s, u"গাইড"_s);
    default:
        return tr2(ctx, u"Found"_s, u"যা পাওয়া গেল"_s);
    }
}

// size() counts UTF-16 units, which are never fewer than the graphemes, so ten units or less
// settle it at once.
bool hintIsKeyCap(const QString &hint)
{
    // Asked for every row each time the list is laid out: the plain cases need no grapheme count.
    if (hint.size() <= keyCapGraphemes)
        return true;
    // Below the combining marks, each character is one grapheme.
    if (std::all_of(hint.cbegin(), hint.cend(), [](QChar letter) { return letter.unicode() < 0x300; }))
        return false;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, hint);
    int count = 0;
    while (graphemes.toNextBoundary() != -1) {
        if (++count > keyCapGraphemes)
            return false;
    }
    return true;
}

int stepSelection(int selected, int rows, int step)
{
    if (rows <= 0)
        return 0;
    // Adding rows lifts a negative remainder: with 3 rows, up from 0 gives -1 % 3 = -1, then -1 +
    // 3 = 2.
    return ((selected + step) % rows + rows) % rows;
}
