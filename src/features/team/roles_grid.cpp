/*
 * Shows the roles as cards to tap, or placeholders or an error box while there is no list.
 * setRoles stores what it is given and render turns it into widgets, but only when the state or
 * the list differs from what was drawn last, so the same roles handed in again cost nothing. A
 * change of language forgets the drawn state to force a rebuild, while a resize only moves the
 * existing grid to another number of columns. The card faces paint themselves from their own copy
 * of the role.
 */
#include "roles_grid.h"

#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/controls/tone.h"
#include "core/widgets/form/kept_focus.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/rise_in.h"
#include "core/widgets/rooms/auto_grid.h"
#include "core/widgets/skeleton.h"
#include "features/team/team_rules.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal tileSide = 40;
constexpr qreal tileRadius = 12;
constexpr qreal tileIcon = 22;
constexpr qreal chevronSize = 22;
constexpr qreal barHeight = 6;
const TextLook labelLook { .size = 16, .weight = QFont::DemiBold };
const TextLook countLook { .size = 13 };

// The value is asked for first, so a list that is there is shown even if an error is held beside
// it.
QString stateOf(const AsyncValue<QList<TeamRole>> &roles)
{
    if (roles.hasValue())
        return u"data"_s;
    return roles.hasError() ? u"failed"_s : u"loading"_s;
}

} // namespace

RoleCardFace::RoleCardFace(const TeamRole &role, QWidget *parent)
    : QWidget(parent)
    , role(role)
{
    setFixedHeight(height);
}

// The parts are placed by hand within the fixed height of 84: the tile from 0 to 40, the count
// line from 50, the bar from 78 to 84. The label gets what is left between tile and chevron: at a
// width of 260 that is 260 - 52 - 22 - 4 = 182.
void RoleCardFace::paintEvent(QPaintEvent *)
{
    const Ctx &ctx = Ctx::of(this);
    const TolloraColors &c = ctx.colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect();
    const ToneColors tone = toneColors(ctx, role.locked() ? Tone::Orange : Tone::Blue);
    const QRectF tile(0, 0, tileSide, tileSide);
    QPainterPath tileShape;
    tileShape.addRoundedRect(tile, tileRadius, tileRadius);
    painter.fillPath(tileShape, tone.background);
    Icon::paint(painter, tile, role.locked() ? u"workspace_premium"_s : u"badge"_s, tone.foreground, tileIcon);
    Icon::paint(painter, QRectF(box.right() - chevronSize, (tileSide - chevronSize) / 2, chevronSize, chevronSize),
        u"chevron_right"_s, c.muted, chevronSize);
    const qreal textLeft = tileSide + 12;
    drawTextLine(painter, QRectF(textLeft, 0, box.width() - textLeft - chevronSize - 4, tileSide), labelLook,
        roleLabel(ctx, role.name(), role.kind()), c.ink, Qt::AlignLeft | Qt::AlignVCenter);
    const qreal countTop = tileSide + 10;
    drawTextLine(painter, QRectF(0, countTop, box.width(), countLook.lineBox()), countLook,
        TeamRules::countLine(ctx, role), c.muted);
    const QRectF track(0, box.bottom() - barHeight, box.width(), barHeight);
    QPainterPath trackShape;
    trackShape.addRoundedRect(track, barHeight / 2, barHeight / 2);
    painter.fillPath(trackShape, c.disabled);
    const qreal share = TeamRules::barShare(role);
    if (share > 0) {
        // The filled part is at least as wide as it is high, so its round ends keep their shape: a
        // share of 0.01 on a 260 wide track would be 2.6 and is drawn as 6. A share of 0 draws no
        // fill at all.
        const QRectF filled(track.left(), track.top(), std::max(barHeight, track.width() * share), barHeight);
        QPainterPath fillShape;
        fillShape.addRoundedRect(filled, barHeight / 2, barHeight / 2);
        // The gradient spans the filled part and not the track, so both end colours show at
        // whatever share.
        QLinearGradient gradient(filled.topLeft(), filled.topRight());
        gradient.setColorAt(0, QColor::fromRgba(barFrom));
        gradient.setColorAt(1, QColor::fromRgba(barTo));
        painter.fillPath(fillShape, gradient);
    }
}

RolesGrid::RolesGrid(std::function<void(const TeamRole &)> onOpen, std::function<void()> onRetry, QWidget *parent)
    : QWidget(parent)
    , onOpen(std::move(onOpen))
    , onRetry(std::move(onRetry))
    , column(columnOf(this, 10))
{
    setObjectName(u"team-roles"_s);
}

void RolesGrid::setRoles(const AsyncValue<QList<TeamRole>> &value)
{
    roles = value;
    render();
}

bool RolesGrid::event(QEvent *event)
{
    if (event->type() == CtxChangeEvent::type()
        && (static_cast<CtxChangeEvent *>(event)->what() & CtxChange::Language)) {
        // stateOf never gives an empty string, so render cannot take the present state for the
        // drawn one.
        drawnState.clear();
        render();
    }
    return QWidget::event(event);
}

void RolesGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int wanted = TeamRules::roleColumns(width());
    // There is no grid while placeholders or the error are shown; render reads the width itself
    // when it makes one.
    if (grid && wanted != shownColumns) {
        shownColumns = wanted;
        grid->setColumns(wanted);
    }
}

void RolesGrid::render()
{
    const QString state = stateOf(roles);
    const QList<TeamRole> *list = roles.valueOrNull();
    // Without a list the state alone decides; with one, the roles must be equal too.
    if (state == drawnState && (!list || drawn == *list))
        return;
    const Ctx &ctx = Ctx::forMeasuring(this);
    // Made before the old cards are cleared and alive until render returns, so it spans the whole
    // swap, early returns included.
    const KeptFocus kept(this);
    drawnState = state;
    drawn = list ? std::optional(*list) : std::nullopt;
    clearLayout(column);
    // The old grid went with the layout, and resizeEvent would otherwise still call it.
    grid = nullptr;
    if (state == u"loading"_s) {
        for (int i = 0; i < placeholders; ++i)
            column->addWidget(new Skeleton(placeholderHeight, std::nullopt, TolloraCard::radius));
        return;
    }
    if (state == u"failed"_s) {
        auto *box = new ErrorBox(errorText(ctx, roles.errorText()), onRetry);
        box->setObjectName(u"team-roles-error"_s);
        column->addWidget(new TolloraCard(box));
        return;
    }
    auto *cards = new QWidget;
    shownColumns = TeamRules::roleColumns(width());
    grid = new AutoGrid(1, gap, shownColumns, cards);
    for (int i = 0; i < list->size(); ++i) {
        const TeamRole &role = (*list)[i];
        // The callback takes a copy of the role, since the reference points into a list that the
        // next setRoles replaces.
        auto *card = new TolloraCard(new RoleCardFace(role),
            { .onTap = [this, role] { onOpen(role); },
                .spokenName = roleLabel(ctx, role.name(), role.kind()) + u", "_s + TeamRules::countLine(ctx, role),
                .key = u"role-card-"_s + role.id() });
        // Cards rise one after another the first time only; later redraws put them straight in.
        grid->addWidget(risen ? static_cast<QWidget *>(card) : new RiseIn(card, i));
    }
    // Set here and not in the branches above, so placeholders or an error do not use up the rise.
    risen = true;
    column->addWidget(cards);
}
