/*
 * Lays out the team members in one of four forms: loading, failed, a table with a detail pane, or
 * a column of cards, the last two chosen by width. New inputs, a resize across the limit and a
 * change of language all end in render, which does the least that is enough: move the selection,
 * replace the rows, or build everything anew. To judge that, it remembers the form and the list it
 * drew last. The detail pane is kept as long as the table form stays, and its content is changed
 * only when another member is shown.
 */
#include "staff_tab.h"

#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/form/kept_focus.h"
#include "core/widgets/keyed_fade.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/rise_in.h"
#include "core/widgets/skeleton.h"
#include "features/team/member_detail.h"
#include "features/team/team_parts.h"
#include "features/team/team_rules.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const TextLook pickLook { .size = 14 };

// The width matters only once there is a list, so crossing the limit while loading or after a
// failure gives the same form and redraws nothing.
QString formOf(const AsyncValue<QList<TeamMember>> &members, bool wide)
{
    if (members.hasValue())
        return wide ? u"table"_s : u"cards"_s;
    return members.hasError() ? u"failed"_s : u"loading"_s;
}

} // namespace

StaffTab::StaffTab(ProviderContainer &container, MemberAction onSelect, MemberAction onOpen,
    std::function<void()> onRetry, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , onSelect(std::move(onSelect))
    , onOpen(std::move(onOpen))
    , onRetry(std::move(onRetry))
    , column(columnOf(this))
{
    setObjectName(u"team-staff"_s);
}

// Null when there is no pane, when the pane is still empty, and when it holds the text for nobody
// picked, which is not a MemberDetail.
MemberDetail *StaffTab::detail() const
{
    return detailPane ? qobject_cast<MemberDetail *>(detailPane->content()) : nullptr;
}

// Both values are stored before the one render, so rows and selection are always drawn from the
// same pair.
void StaffTab::setInputs(const AsyncValue<QList<TeamMember>> &value, const std::optional<QString> &selected)
{
    members = value;
    selectedId = selected;
    render();
}

bool StaffTab::event(QEvent *event)
{
    if (event->type() == CtxChangeEvent::type()
        && (static_cast<CtxChangeEvent *>(event)->what() & CtxChange::Language)) {
        // No form has an empty name, so render finds a new form and rebuilds all of it, the table
        // head and the detail pane included.
        drawnForm.clear();
        render();
    }
    return QWidget::event(event);
}

void StaffTab::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Redraws only when the limit is crossed; within one form the layouts follow the width by
    // themselves.
    if (TeamRules::staffTable(width()) != wide) {
        wide = !wide;
        render();
    }
}

void StaffTab::render()
{
    const QString form = formOf(members, wide);
    const QList<TeamMember> *list = members.valueOrNull();
    // The table form comes only from members with a value, so the list is not null here.
    if (form == u"table"_s && drawnForm == form && drawn == *list) {
        // The same members: only the selection moves.
        const std::optional<TeamMember> shown = TeamRules::shownMember(*list, selectedId);
        for (TeamTableRow *row : rows)
            row->setMember(row->member(), shown && shown->id == row->member().id);
        showDetail(shown);
        return;
    }
    // In the cards form a new selection alone ends here, as the cards do not show it.
    if (form == drawnForm && (!list || drawn == *list))
        return;
    const KeptFocus kept(this);
    const bool sameForm = form == drawnForm;
    drawnForm = form;
    drawn = list ? std::optional(*list) : std::nullopt;
    // Same form but other members: only the rows are replaced. The detail pane stays, so a member
    // who is still shown keeps the open MemberDetail with its state.
    if (form == u"table"_s && sameForm && rowsColumn) {
        renderTable(*list);
        return;
    }
    clearLayout(column);
    // These point at widgets and layouts that were just cleared, and showDetail and detail() test
    // detailPane for null.
    rows.clear();
    rowsColumn = nullptr;
    detailPane = nullptr;
    const Ctx &ctx = Ctx::forMeasuring(this);
    if (form == u"loading"_s) {
        for (int i = 0; i < placeholders; ++i) {
            column->addWidget(new Skeleton(placeholderHeight, std::nullopt, 14));
            column->addSpacing(cardGap);
        }
        return;
    }
    if (form == u"failed"_s) {
        auto *box = new ErrorBox(errorText(ctx, members.errorText()), onRetry);
        box->setObjectName(u"team-staff-error"_s);
        column->addWidget(new TolloraCard(box));
        return;
    }
    if (form == u"cards"_s) {
        renderCards(*list);
        return;
    }
    auto *panes = new QWidget;
    auto *row = rowOf(panes, paneGap);
    auto *table = new QWidget;
    auto *tableColumn = columnOf(table);
    tableColumn->addWidget(new TeamTableHead);
    // The rows have a layout of their own under the head, so renderTable can clear them and leave
    // the head in place.
    rowsColumn = new QVBoxLayout;
    rowsColumn->setSpacing(0);
    tableColumn->addLayout(rowsColumn);
    row->addWidget(
        new TolloraCard(table, { .padding = { 0, 0, 0, 10 }, .key = u"team-table"_s }), tableShare, Qt::AlignTop);
    detailPane = new KeyedFade(detailFade);
    row->addWidget(new TolloraCard(detailPane, { .key = u"team-detail"_s }), detailShare, Qt::AlignTop);
    column->addWidget(panes);
    renderTable(*list);
}

// Needs rowsColumn, so render calls it only with the table built. The selected member is worked
// out again from the new list, since the one shown before may no longer be in it.
void StaffTab::renderTable(const QList<TeamMember> &list)
{
    clearLayout(rowsColumn);
    rows.clear();
    const std::optional<TeamMember> shown = TeamRules::shownMember(list, selectedId);
    for (int i = 0; i < list.size(); ++i) {
        const TeamMember &member = list[i];
        // The member is copied into the callback, as the list it refers to is replaced by the next
        // inputs.
        auto *row = new TeamTableRow(member, shown && shown->id == member.id, [this, member] { onSelect(member); });
        rows.append(row);
        rowsColumn->addWidget(risen ? static_cast<QWidget *>(row) : new RiseIn(row, i));
    }
    // Shared with the cards, so switching between table and cards does not play the rise a second
    // time.
    risen = true;
    showDetail(shown);
}

void StaffTab::renderCards(const QList<TeamMember> &list)
{
    for (int i = 0; i < list.size(); ++i) {
        const TeamMember &member = list[i];
        auto *card = new TeamMemberCard(member, [this, member] { onOpen(member); });
        column->addWidget(risen ? static_cast<QWidget *>(card) : new RiseIn(card, i));
        // Space goes between cards only: three cards get two gaps and none after the last.
        if (i + 1 < list.size())
            column->addSpacing(cardGap);
    }
    risen = true;
}

// The pane is keyed by the member's id, with an empty key for nobody, so the same person is not
// built twice.
void StaffTab::showDetail(const std::optional<TeamMember> &member)
{
    if (!detailPane)
        return;
    const QString key = member ? member->id : QString();
    // The content is tested as well as the key: a new pane holds nothing yet, and an equal key
    // alone must not leave it blank.
    if (detailPane->content() && detailPane->key() == key)
        return;
    if (!member) {
        const Ctx &ctx = Ctx::forMeasuring(this);
        auto *nobody = new TextBlock(
            tr2(ctx, u"Pick a person to see what they can do."_s, u"কে কী পারেন দেখতে একজনকে বেছে নিন।"_s), pickLook,
            &TolloraColors::muted);
        nobody->setObjectName(u"team-detail-nobody"_s);
        detailPane->setContent(key, nobody);
        return;
    }
    // Passes false for sheet, as the detail stands in a pane here and there is nothing to close.
    detailPane->setContent(key, new MemberDetail(container, *member, false));
}
