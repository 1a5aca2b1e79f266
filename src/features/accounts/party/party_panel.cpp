/*
 * Builds the frame of a party panel, runs the search in it and closes it after a write. A panel
 * calls makeFrame first, since the body column, the kept controls and the frame pointer exist only
 * from then on; takeFrame then draws the body and hands the frame over. In the search, typing
 * leads to follow(), which swaps the watched query and calls the owner back, and the owner's
 * redraw asks answer() for the widgets that fit the state.
 */
#include "party_panel.h"

#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/overlay/overlay.h"
#include "core/widgets/brand/mini_loader.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/desk/show_desk_panel.h"
#include "core/widgets/form/kept_controls.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/toast.h"
#include "features/accounts/accounts_screens.h"
#include "party_rows.h"
#include "party_views.h"

using namespace Qt::StringLiterals;

PartyDialog::PartyDialog(ProviderContainer &container, QWidget *opener)
    : container(container)
    , opener(opener)
    , anchor(followUpAnchor(opener))
{ }

// Defined here because the header only declares KeptControls, and destroying its unique_ptr needs
// the full type.
PartyDialog::~PartyDialog() = default;

// The container, body, scroll and fill given in `options` are overwritten; the rest is passed
// through.
void PartyDialog::makeFrame(DeskFrameOptions options)
{
    auto *body = new QWidget;
    bodyColumn = columnOf(body, 0, { 0, 16, 0, 8 });
    options.container = &container;
    options.body = body;
    options.scroll = true;
    options.fill = true;
    owned = std::make_unique<DeskFrame>(std::move(options));
    frame = owned.get();
    keep = std::make_unique<KeptControls>(frame);
    // As a child of the frame the panel is deleted with it, so it has to be made on the heap and
    // have no other owner.
    setParent(owned.get());
}

// Works once: the move leaves `owned` empty, while `frame` goes on pointing at the same widget.
std::unique_ptr<QWidget> PartyDialog::takeFrame()
{
    draw.runNow();
    return std::move(owned);
}

const Ctx &PartyDialog::ctx() const { return deskPanelCtx(frame, opener); }

PartySearch::PartySearch(ProviderContainer &container, QObject *owner, std::function<void()> onChange)
    : container(container)
    , owner(owner)
    , onChange(std::move(onChange))
{ }

SetupInput *PartySearch::input(KeptControls &keep, const Ctx &ctx, const QString &key, bool autofocus)
{
    typed = keep.kept<SetupInput>(key, [&] {
        return new SetupInput({ .hintText = tr2(ctx, u"Name or mobile number"_s, u"নাম বা মোবাইল নম্বর"_s),
            .autofocus = autofocus,
            .onChanged = [this](const QString &) { follow(); },
            .semanticsLabel = tr2(ctx, u"Name or mobile number"_s, u"নাম বা মোবাইল নম্বর"_s),
            .key = key });
    });
    return typed;
}

// Empty before the first input and again once the input is deleted, as `typed` is a guarded
// pointer.
QString PartySearch::text() const { return typed ? typed->text().trimmed() : QString(); }

void PartySearch::follow()
{
    const QString q = text();
    // Compares trimmed text, so a space typed after "ra" starts no new search, though the owner is
    // still called back below.
    if (q != asked) {
        // An answer for an older text no longer counts.
        watch.close();
        asked = q;
        // Reset before the new watch is opened, so an answer delivered at once is not overwritten.
        found = AsyncValue<QList<AccLedger>>::loading();
        if (q.size() >= 2)
            watch = container.watch(ledgerSearchProvider(q), owner, [this](const AsyncValue<QList<AccLedger>> &value) {
                found = value;
                onChange();
            });
    }
    onChange();
}

// The widgets are made without a parent, so the caller has to place them.
QList<QWidget *> PartySearch::answer(const Ctx &ctx, const QString &prefix, const std::optional<QString> &except,
    const std::function<QWidget *(const AccLedger &)> &rowOf) const
{
    if (!found.hasValue() && !found.hasError()) {
        auto *spinner = new MiniLoader(22);
        spinner->setObjectName(prefix + u"-searching"_s);
        return { spinner };
    }
    QList<QWidget *> rows;
    if (found.hasValue()) {
        for (const AccLedger &one : found.value())
            if (partyPickable(one, except))
                rows << rowOf(one);
    }
    if (rows.isEmpty())
        return { partyQuiet(tr2(ctx, u"No guest or tour operator by that name or number."_s,
                                u"এই নাম বা নম্বরে কোনো অতিথি বা ট্যুর অপারেটর নেই।"_s),
            prefix + u"-no-match"_s) };
    return { partyBox(rows) };
}

QWidget *partyGap(int height)
{
    auto *gap = new QWidget;
    gap->setFixedHeight(height);
    return gap;
}

QWidget *partyQuiet(const QString &text, const QString &key)
{
    auto *words = new TextBlock(text, { .size = 13, .lineHeight = 1.4 }, &TolloraColors::muted);
    words->setObjectName(key);
    return words;
}

void closeAfterWrite(ProviderContainer &container, QWidget *frame, const QPointer<QWidget> &anchor, const QString &toast)
{
    refreshAccounts(container);
    // Copied first because `anchor` may refer to a member of the panel, which is deleted with the
    // frame.
    const QPointer<QWidget> toastOn = anchor;
    Overlay::close(frame);
    if (toastOn)
        Toast::show(toastOn, toast);
}
