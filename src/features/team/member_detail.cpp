/*
 * Shows one member and runs the role change, sign-out and removal on them. The state lives in a
 * few fields (the member, the roles, `busy`, `confirming`), and render() throws the widgets away
 * and builds them again from those fields, so a change is made by setting a field and rendering.
 * Roles and members are watched, which brings in fresh data after a refresh. Actions go through
 * _do(), which renders once to lock the controls and once to release them, while setConfirming()
 * animates the swap between the remove button and its question.
 */
#include "member_detail.h"

#include "core/async/alive.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/help/window_help.h"
#include "core/overlay/overlay.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/brand/mini_loader.h"
#include "core/widgets/controls/avatar.h"
#include "core/widgets/controls/glyph_view.h"
#include "core/widgets/controls/section_label.h"
#include "core/widgets/controls/tag.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/kept_focus.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/toast.h"
#include "core/widgets/wrap_row.h"
#include "features/team/team_parts.h"
#include "features/team/team_rules.h"
#include "features/team/team_state.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal avatarSize = 56;
constexpr int sectionGap = 14;
constexpr int boxPadding = 14;
constexpr qreal boxRadius = 14;
constexpr qreal markSize = 18;
constexpr qreal loaderSize = 22;
const TextLook detailNameLook { .size = 20, .weight = QFont::Bold };
const TextLook lineLook { .size = 13.5 };
const TextLook boxHeadLook { .size = 14.5, .weight = QFont::DemiBold };
const TextLook canLook { .size = 13.5 };
const TextLook questionLook { .size = 14, .weight = QFont::DemiBold };

// The rounded box on the fill colour with a thin border that holds the permissions.
class FillBox final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = Ctx::of(this).colors;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        // Moved in by half a pixel so that the one-pixel border lies wholly inside the widget
        // instead of being cut in half at its edges.
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), boxRadius, boxRadius);
        painter.fillPath(shape, c.fill);
        painter.strokePath(shape, QPen(c.line, 1));
    }
};

// The removal question's box on the red tint.
class RedTintBox final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), boxRadius, boxRadius);
        painter.fillPath(shape, Ctx::of(this).colors.dangerSoft);
    }
};

// A check mark in green and the label in ink when allowed; a cross and the label muted when not.
QWidget *canRow(const QString &label, bool allowed)
{
    auto *row = new QWidget;
    row->setObjectName(allowed ? u"can-yes"_s : u"can-no"_s);
    auto *line = rowOf(row, 8);
    // Aligned to the top so that the glyph stays beside the first line when a long label wraps.
    line->addWidget(new GlyphView(allowed ? u"check"_s : u"close"_s, markSize,
                        allowed ? &TolloraColors::ok : &TolloraColors::muted),
        0, Qt::AlignTop);
    line->addWidget(new TextBlock(label, canLook, allowed ? &TolloraColors::ink : &TolloraColors::muted), 1);
    return row;
}

} // namespace

MemberDetail::MemberDetail(ProviderContainer &container, TeamMember member, bool sheet, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , shown(std::move(member))
    , sheet(sheet)
    , column(columnOf(this, sectionGap))
    , removalHeight(this)
{
    setObjectName(u"member-detail"_s);
    container.watch(rolesProvider, this, [this](const AsyncValue<QList<TeamRole>> &value) {
        roles = value;
        render();
    });
    // The detail shows the member as read again (a new role); a member no longer listed stays as
    // last read.
    container.watch(membersProvider, this, [this](const AsyncValue<QList<TeamMember>> &value) {
        const QList<TeamMember> *members = value.valueOrNull();
        // While there is no list, during a first load or after a failure, the member last read
        // stays on show.
        if (!members)
            return;
        for (const TeamMember &listed : *members) {
            // An entry equal to the one shown is skipped, so a refresh that changed nothing does
            // not rebuild the widgets.
            if (listed.id == shown.id && !(listed == shown)) {
                shown = listed;
                render();
            }
        }
    });
}

bool MemberDetail::event(QEvent *event)
{
    // Built before it joins its window, it is worded again once it stands there.
    if (contextArrived(this, event) && Ctx::forMeasuring(this).language != wordedIn)
        render();
    return QWidget::event(event);
}

// Rebuilds everything from the fields. Pointers to child widgets must not be kept across a call;
// `removal` is the one held, and it is set afresh here.
void MemberDetail::render()
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    // Made before the old widgets are cleared and kept until the new ones stand, as it spans the
    // whole rebuild.
    const KeptFocus kept(this);
    wordedIn = ctx.language;
    clearLayout(column);
    // Only removalArea() sets this again, so it stays null when the member is you and
    // setConfirming() then has nothing to animate.
    removal = nullptr;
    column->addWidget(head(ctx));
    auto *status = new Tag(statusWords(ctx, shown), shown.invited() ? Tone::Orange : Tone::Green);
    status->setObjectName(u"member-status"_s);
    column->addWidget(status, 0, Qt::AlignLeft);
    if (QWidget *choice = roleChoice(ctx))
        column->addWidget(choice);
    column->addWidget(permissionsBox(ctx));
    if (shown.isYou && shown.roleKind == u"Owner"_s) {
        auto *line = new TextBlock(tr2(ctx, u"This is you. Owners can always do everything."_s,
                                       u"এটা আপনি। মালিক সব সময় সব কিছু করতে পারেন।"_s),
            lineLook, &TolloraColors::muted);
        line->setObjectName(u"member-owner-note"_s);
        column->addWidget(line);
    }
    if (!shown.isYou)
        column->addWidget(actions(ctx));
    column->addStretch(1);
}

QWidget *MemberDetail::head(const Ctx &ctx)
{
    auto *box = new QWidget;
    auto *row = rowOf(box, 14);
    row->addWidget(new Avatar(shown.displayName(), avatarSize, avatarTone(shown)), 0, Qt::AlignTop);
    auto *words = new QWidget;
    auto *lines = columnOf(words, 2);
    auto *name = new TextBlock(shown.displayName(), detailNameLook, &TolloraColors::ink);
    name->setObjectName(u"member-name"_s);
    lines->addWidget(name);
    lines->addWidget(new TextBlock(shown.invited() ? notYetWords(ctx) : shown.email, lineLook, &TolloraColors::muted));
    lines->addWidget(new WindowHelp(container, u"staff"_s), 0, Qt::AlignLeft);
    row->addWidget(words, 1);
    return box;
}

// Returns null, and so adds no section, for yourself and while no roles are known. The chips act
// at once: there is no separate save step.
QWidget *MemberDetail::roleChoice(const Ctx &ctx)
{
    const QList<TeamRole> *list = roles.valueOrNull();
    if (shown.isYou || !list || list->isEmpty())
        return nullptr;
    auto *box = new QWidget;
    auto *lines = columnOf(box);
    lines->addWidget(new SectionLabel(tr2(ctx, u"Role"_s, u"রোল"_s), { 0, 0, 0, 8 }));
    auto *chips = new QWidget;
    auto *flow = new WrapRow(WrapRow::Align::Start, 8, chips);
    for (const TeamRole &role : *list) {
        const bool current = role.id() == shown.roleId;
        // Left empty for the current role, so tapping the chip already on sends no call.
        std::function<void()> tap;
        if (!current)
            tap = [this, id = role.id()] { _do(Action::changeRole, id); };
        auto *chip
            = new PickChip(roleLabel(ctx, role.name(), role.kind()), current ? PickLook::on : PickLook::normal, tap);
        chip->setObjectName(u"member-role-"_s + role.id());
        chip->setEnabled(!busy);
        flow->addWidget(chip);
    }
    lines->addWidget(chips);
    return box;
}

QWidget *MemberDetail::permissionsBox(const Ctx &ctx)
{
    auto *box = new FillBox;
    box->setObjectName(u"member-can"_s);
    auto *lines = columnOf(box, 8, { boxPadding, boxPadding, boxPadding, boxPadding });
    const QString label = roleLabel(ctx, shown.roleName, shown.roleKind);
    lines->addWidget(new TextBlock(tr2(ctx, u"What the "_s + label + u" role can do"_s, label + u" কী কী পারেন"_s),
        boxHeadLook, &TolloraColors::ink));
    const QList<TeamRole> none;
    // Both sides are existing lists, so the reference binds without copying; `none` has to stay in
    // scope for as long as `list` is used.
    const QList<TeamRole> &list = roles.valueOrNull() ? *roles.valueOrNull() : none;
    const TeamRole *role = TeamRules::roleOf(shown, list);
    // Loading is passed on only when there is no earlier value: a first read can show the loader,
    // while a reload over known roles keeps showing them.
    switch (TeamRules::canBoxOf(shown, role, !roles.hasValue() && roles.isLoading())) {
    case TeamRules::CanBox::everything:
        lines->addWidget(canRow(tr2(ctx, u"Can do everything"_s, u"সব কিছু করতে পারেন"_s), true));
        break;
    case TeamRules::CanBox::rows:
        // `role` is read here without a null check, so canBoxOf() may answer `rows` only when the
        // role was found. Each key gets a row, and a missing permission shows as a cross instead
        // of being left out.
        for (const QString &key : TeamRules::detailKeys())
            lines->addWidget(canRow(permLabel(ctx, key), role->permissions().contains(key)));
        break;
    case TeamRules::CanBox::loading: {
        auto *loader = new MiniLoader(loaderSize);
        loader->setObjectName(u"member-can-loading"_s);
        lines->addWidget(loader, 0, Qt::AlignLeft);
        break;
    }
    case TeamRules::CanBox::headingOnly:
        break;
    }
    return box;
}

QWidget *MemberDetail::actions(const Ctx &ctx)
{
    auto *box = new QWidget;
    auto *lines = columnOf(box, 8);
    // A member who is only invited gets no sign-out button and goes straight to the removal area.
    if (!shown.invited()) {
        auto *logOut = new SmallButton(
            tr2(ctx, u"Log out from all phones and PCs"_s, u"সব ফোন ও পিসি থেকে লগ-আউট"_s),
            [this] { _do(Action::signOut); }, u"phonelink_erase"_s);
        logOut->setObjectName(u"member-sign-out"_s);
        logOut->setEnabled(!busy);
        lines->addWidget(logOut, 0, Qt::AlignLeft);
        lines->addWidget(new TextBlock(tr2(ctx, u"Use this if a phone is lost or the person has left."_s,
                                           u"ফোন হারালে বা কেউ কাজ ছাড়লে এটা ব্যবহার করুন।"_s),
            lineLook, &TolloraColors::muted));
        lines->addSpacing(6);
    }
    lines->addWidget(removalArea(ctx));
    return box;
}

// Has two faces, chosen by `confirming`: the plain remove button, or the question with its two
// answers. Nothing is sent from the first face; it only opens the second.
QWidget *MemberDetail::removalArea(const Ctx &ctx)
{
    removal = new QWidget;
    removal->setObjectName(u"member-removal"_s);
    auto *lines = columnOf(removal);
    if (!confirming) {
        auto *remove = new SmallButton(
            tr2(ctx, u"Remove from this hotel"_s, u"এই হোটেল থেকে সরান"_s), [this] { setConfirming(true); },
            u"person_remove"_s, {}, true);
        remove->setObjectName(u"member-remove"_s);
        remove->setEnabled(!busy);
        lines->addWidget(remove, 0, Qt::AlignLeft);
        return removal;
    }
    auto *ask = new RedTintBox;
    ask->setObjectName(u"member-remove-ask"_s);
    auto *inside = columnOf(ask, 12, { boxPadding, boxPadding, boxPadding, boxPadding });
    const QString name = shown.displayName();
    inside->addWidget(new TextBlock(tr2(ctx, u"Remove "_s + name + u"? They lose access at once."_s,
                                        name + u"-কে সরাবেন? সঙ্গে সঙ্গে আর ঢুকতে পারবেন না।"_s),
        questionLook, &TolloraColors::danger));
    auto *buttons = new QWidget;
    auto *row = rowOf(buttons, 10);
    auto *cancel = new OutlineButton(tr2(ctx, u"Cancel"_s, u"থাক"_s), [this] { setConfirming(false); });
    cancel->setObjectName(u"member-remove-cancel"_s);
    // Takes `busy` directly, so the rebuild in _do() shows the running state on the button that
    // was pressed.
    auto *confirm = new DangerButton(
        tr2(ctx, u"Remove"_s, u"সরান"_s), [this] { _do(Action::remove); }, busy);
    confirm->setObjectName(u"member-remove-confirm"_s);
    row->addWidget(cancel, 1);
    row->addWidget(confirm, 1);
    inside->addWidget(buttons);
    lines->addWidget(ask);
    return removal;
}

void MemberDetail::setConfirming(bool on)
{
    if (confirming == on)
        return;
    // Measured before render(), which replaces the area; afterwards the old height could no longer
    // be read.
    const int from = removal ? removal->height() : 0;
    confirming = on;
    render();
    if (!removal)
        return;
    // The area can be replaced by another render while the animation runs. The guarded pointer
    // then turns null, and the remaining frames do nothing instead of touching a deleted widget.
    QPointer<QWidget> area = removal;
    // Wrapped text makes the height depend on the width, so the target is taken at the area's
    // width where the layout supports that, and from the size hint otherwise.
    const int to = area->layout()->hasHeightForWidth() && area->width() > 0
        ? area->layout()->heightForWidth(area->width())
        : area->sizeHint().height();
    // Pinned to the old height first, so that the new content does not jump to full size before
    // the first frame. Going from 40 to 130, a value of 85.6 gives a height of 85.
    area->setFixedHeight(from);
    removalHeight.onFrame([this, area] {
        if (area)
            area->setFixedHeight(int(removalHeight.value()));
    });
    removalHeight.onDone([area] {
        if (area) {
            // Releases the fixed height once the run is over; otherwise a later change of width
            // could not make the area taller for text that wraps again.
            area->setMinimumHeight(0);
            area->setMaximumHeight(QWIDGETSIZE_MAX);
        }
    });
    removalHeight.start(from, to, removalDuration, Easing::standard,
        Ctx::forMeasuring(this).reduceMotion ? Motion::Instant : Motion::Animated);
}

QString MemberDetail::successWords(const Ctx &ctx, Action action, const QString &roleId) const
{
    const QString name = shown.displayName();
    switch (action) {
    case Action::changeRole: {
        // The id stands in for the label when the role is not in the list, or when no list has
        // been read.
        QString label = roleId;
        if (const QList<TeamRole> *list = roles.valueOrNull()) {
            for (const TeamRole &role : *list) {
                if (role.id() == roleId)
                    label = roleLabel(ctx, role.name(), role.kind());
            }
        }
        return tr2(ctx, name + u" is now "_s + label, name + u" এখন "_s + label);
    }
    case Action::signOut:
        return tr2(ctx, name + u" is logged out everywhere"_s, name + u" সব জায়গা থেকে লগ-আউট হলেন"_s);
    case Action::remove:
        break;
    }
    return tr2(ctx, name + u" removed"_s, name + u"-কে সরানো হল"_s);
}

// Not a coroutine itself: it passes on the service's task. The service is borrowed, so the caller
// must keep it alive until that task is done, as _do() does with its shared pointer.
QCoro::Task<> MemberDetail::call(TeamApi &api, Action action, const QString &roleId) const
{
    switch (action) {
    case Action::changeRole:
        return api.changeRole(shown.id, roleId);
    case Action::signOut:
        return api.signOutEverywhere(shown.id);
    case Action::remove:
        break;
    }
    return api.remove(shown.id);
}

// The role id is taken by value because the render() below rebuilds the chips, and the closure
// that passed the id can go with them before the call has finished.
QCoro::Task<> MemberDetail::_do(Action action, QString roleId)
{
    const std::shared_ptr<TeamApi> api = container.read(teamApiProvider);
    // A second press while an action runs ends here, as does any press when there is no service.
    if (!api || busy)
        co_return;
    const Alive alive(this);
    ProviderContainer &held = container;
    // Worded before the call, while the member and roles are still those the user acted on; the
    // refresh afterwards may change them.
    const QString words = successWords(Ctx::of(this), action, roleId);
    // Set before rendering, since the new controls read it as they are built.
    busy = true;
    render();
    try {
        auto running = call(*api, action, roleId);
        co_await running;
        // Runs even if the detail has gone, because the service has already made the change and
        // the lists should show it.
        refreshTeam(held);
        if (!alive)
            co_return;
        // Noted before the sheet closes, so that the toast has a window to stand on.
        const QPointer<QWidget> toastAt = window();
        // A sheet stays open after a role change, so the new role can be seen there, and closes
        // after a sign-out or a removal. Outside a sheet nothing is closed.
        if (sheet && action != Action::changeRole)
            Overlay::close(this);
        Toast::show(toastAt, words);
    } catch (const std::exception &failure) {
        // Only the toast reports a failure. `confirming` is untouched, so after a failed removal
        // the question is still open and can be answered again.
        if (alive)
            Toast::show(this, errorText(Ctx::of(this), failure), true);
    }
    // Checked again because closing the sheet, or the wait in a failed call, may have ended the
    // detail, and the lines below use its fields.
    if (!alive)
        co_return;
    busy = false;
    render();
}
