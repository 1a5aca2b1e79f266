/*
 * Paints the staff list's pieces straight onto their widgets: the table's head, its rows and the
 * narrow cards. Head and row take their horizontal positions from the same column(), so headings
 * stand above their cells as long as both widgets are equally wide. Row and card share the
 * painting of the person and of the tags, and keep a copy of the member that both paintEvent() and
 * spokenName() read. Words and colours come from Ctx at each paint, so a repaint is enough to show
 * a new language or theme.
 */
#include "team_parts.h"

#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/avatar.h"
#include "core/widgets/controls/tag.h"
#include "core/widgets/controls/text_look.h"
#include "features/team/team_rules.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr int columnShares[] = { 22, 10, 13, 9 };
// Must stay the sum of columnShares: with a smaller total the last column would run past the right
// padding.
constexpr int shareTotal = 22 + 10 + 13 + 9;
constexpr qreal sidePadding = 16;
constexpr qreal rowAvatar = 36;
constexpr qreal cardAvatar = 40;
constexpr qreal avatarGap = 12;
constexpr qreal tagGap = 8;
constexpr qreal platformIcon = 16;
constexpr qreal headRadius = 18;
constexpr qreal cardRadius = 18;
constexpr auto tintDuration = 200ms;
const TextLook headLook { .size = 11.5, .weight = QFont::DemiBold, .letterSpacing = 0.6 };
const TextLook nameLook { .size = 14.5, .weight = QFont::DemiBold };
const TextLook smallLook { .size = 12.5 };

// The left edge and width of column `index` in a row `width` wide.
std::pair<qreal, qreal> column(qreal width, int index)
{
    // `index` must be 0 to 3. In a row 572 wide, inner is 540, so one share is 10 pixels: the
    // columns start at 16, 236, 336 and 466 and are 220, 100, 130 and 90 wide, ending at 556,
    // which leaves the right padding of 16.
    const qreal inner = width - 2 * sidePadding;
    qreal left = sidePadding;
    for (int i = 0; i < index; ++i)
        left += inner * columnShares[i] / shareTotal;
    return { left, inner * columnShares[index] / shareTotal };
}

QString youWords(const Ctx &ctx) { return tr2(ctx, u"You"_s, u"আপনি"_s); }

QString platformIconOf(const std::optional<QString> &platform)
{
    // No platform is treated like an unknown one and ends at the general devices icon. The
    // comparison is case-sensitive.
    const QString name = platform.value_or(QString());
    if (name == u"android"_s)
        return u"smartphone"_s;
    if (name == u"web"_s)
        return u"language"_s;
    if (name == u"windows"_s)
        return u"desktop_windows"_s;
    return u"devices"_s;
}

// The avatar, the name with the "You" tag, and the line under it, in `box`.
void paintWho(
    QPainter &painter, const QRectF &box, const Ctx &ctx, const TeamMember &member, qreal avatar, const QString &under)
{
    const TolloraColors &c = ctx.colors;
    const QRectF face(box.left(), box.center().y() - avatar / 2, avatar, avatar);
    Avatar::paint(painter, face, ctx, member.displayName(), avatarTone(member));
    const qreal textLeft = face.right() + avatarGap;
    const qreal textWidth = std::max<qreal>(0, box.right() - textLeft);
    // The name, a gap of 2 and the line under it are centred as one block, so the face and the
    // text share the same middle.
    const qreal lines = nameLook.lineBox() + smallLook.lineBox() + 2;
    const qreal top = box.center().y() - lines / 2;
    const QString name = member.displayName();
    qreal nameWidth = textWidth;
    if (member.isYou) {
        const QSizeF tag = Tag::measure(youWords(ctx));
        // The tag's room is set aside first and the name gets what is left, but no more than it
        // needs, so the tag follows right after a short name. With 200 for the text and a tag 40
        // wide, a name of 100 keeps 100 and the tag starts at 108; a name of 180 is held to 152
        // and the tag fills 160 to 200.
        nameWidth = std::max<qreal>(0, std::min(nameLook.width(name), textWidth - tag.width() - tagGap));
        const QRectF tagBox(
            textLeft + nameWidth + tagGap, top + (nameLook.lineBox() - tag.height()) / 2, tag.width(), tag.height());
        Tag::paint(painter, tagBox, ctx, youWords(ctx), Tone::Muted);
    }
    drawTextLine(painter, QRectF(textLeft, top, nameWidth, nameLook.lineBox()), nameLook, name, c.ink);
    drawTextLine(painter, QRectF(textLeft, top + nameLook.lineBox() + 2, textWidth, smallLook.lineBox()), smallLook,
        under, c.muted);
}

// A tag at the start of `box`, in the middle of its height, cut to its width.
void paintTagIn(
    QPainter &painter, const QRectF &box, const Ctx &ctx, const QString &text, Tone tone, bool atEnd = false)
{
    const QSizeF size = Tag::measure(text);
    // A tag wider than its box is narrowed to the box, so it does not run into the next column.
    // With `atEnd` the right edge is the fixed one.
    const qreal width = std::min(size.width(), box.width());
    const qreal left = atEnd ? box.right() - width : box.left();
    Tag::paint(painter, QRectF(left, box.center().y() - size.height() / 2, width, size.height()), ctx, text, tone);
}

} // namespace

Tone roleTagTone(const QString &kind)
{
    if (kind == u"Owner"_s)
        return Tone::Orange;
    if (kind == u"Admin"_s || kind == u"Manager"_s)
        return Tone::Blue;
    return Tone::Muted;
}

Tone avatarTone(const TeamMember &member)
{
    // Checked before the kind, so an invited Owner has a muted avatar while the role tag, which
    // looks at the kind alone, is orange.
    if (member.invited())
        return Tone::Muted;
    if (member.roleKind == u"Owner"_s)
        return Tone::Orange;
    if (member.roleKind == u"Admin"_s || member.roleKind == u"Manager"_s)
        return Tone::Blue;
    return Tone::Green;
}

QString statusWords(const Ctx &ctx, const TeamMember &member)
{
    return member.invited() ? tr2(ctx, u"Invite sent"_s, u"আমন্ত্রণ পাঠানো"_s) : tr2(ctx, u"Active"_s, u"চালু"_s);
}

QString notYetWords(const Ctx &ctx) { return tr2(ctx, u"Hasn’t opened the app yet"_s, u"এখনও অ্যাপ খোলেননি"_s); }

TeamTableHead::TeamTableHead(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"team-head"_s);
    setFixedHeight(height);
}

void TeamTableHead::paintEvent(QPaintEvent *)
{
    const Ctx &ctx = Ctx::of(this);
    const TolloraColors &c = ctx.colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath ground;
    const QRectF box = rect();
    // The rounded shape reaches headRadius below the widget and is then cut to the box, so the
    // lower corners fall outside and only the upper two look round.
    ground.addRoundedRect(box.adjusted(0, 0, 0, headRadius), headRadius, headRadius);
    painter.fillPath(ground.intersected([&] {
        QPainterPath clip;
        clip.addRect(box);
        return clip;
    }()),
        c.fill);
    painter.fillRect(QRectF(0, box.bottom() - 1, box.width(), 1), c.line);
    const QString words[] = { tr2(ctx, u"Name"_s, u"নাম"_s), tr2(ctx, u"Role"_s, u"রোল"_s),
        tr2(ctx, u"Last used"_s, u"শেষ ব্যবহার"_s), tr2(ctx, u"Status"_s, u"অবস্থা"_s) };
    for (int i = 0; i < 4; ++i) {
        // The count of 4 matches both `words` and columnShares. The 8 taken off the width keeps a
        // heading clear of the next one.
        const auto [left, width] = column(box.width(), i);
        // Bengali script has no capitals, so its headings are drawn as they are.
        drawTextLine(painter, QRectF(left, 0, width - 8, box.height()), headLook,
            ctx.language == Language::Bn ? words[i] : words[i].toUpper(), c.muted, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// The tint starts at its end value, so a row built as selected is coloured at once, with no fade.
TeamTableRow::TeamTableRow(const TeamMember &member, bool selected, std::function<void()> onTap, QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
    , shown(member)
    , tint(this, selected ? 1 : 0)
{
    setObjectName(u"team-row-"_s + member.id);
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setTap(std::move(onTap));
    setSelected(selected);
    tint.onFrame([this] { update(); });
}

void TeamTableRow::setMember(const TeamMember &member, bool selected)
{
    // Read before setSelected() overwrites it; the fade below depends on the difference.
    const bool wasSelected = isSelected();
    shown = member;
    setSelected(selected);
    // Comes after both `shown` and the selection are new, because spokenName() builds its text
    // from `shown`.
    refreshSpokenName();
    // Only a real change of selection starts the fade, so fresh data for the same row leaves the
    // tint alone. With reduced motion the tint jumps to its end value.
    if (wasSelected != selected)
        tint.animateTo(
            selected ? 1 : 0, tintDuration, Easing::standard, ctx().reduceMotion ? Motion::Instant : Motion::Animated);
    update();
}

QString TeamTableRow::spokenName() const
{
    // The columns are painted rather than built from child widgets, so this one text carries name,
    // role, last use and status, in column order. The email is not part of it.
    const Ctx &c = ctx();
    return shown.displayName() + u", "_s + roleLabel(c, shown.roleName, shown.roleKind) + u", "_s
        + TeamRules::lastUsed(c, shown) + u", "_s + statusWords(c, shown);
}

void TeamTableRow::paintEvent(QPaintEvent *)
{
    const Ctx &ctx = Ctx::of(this);
    const TolloraColors &c = ctx.colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect();
    // The tint scales the colour's own alpha: halfway through the fade the row has half of
    // blueSoft's strength. It is painted first so that the line and the content lie on top.
    if (tint.value() > 0) {
        QColor soft = c.blueSoft;
        soft.setAlphaF(soft.alphaF() * tint.value());
        painter.fillRect(box, soft);
    }
    painter.fillRect(QRectF(0, box.bottom() - 1, box.width(), 1), c.line);
    const auto [nameLeft, nameWidth] = column(box.width(), 0);
    // An invited member has "not yet" words in place of the email.
    paintWho(painter, QRectF(nameLeft, 0, nameWidth - 12, box.height()), ctx, shown, rowAvatar,
        shown.invited() ? notYetWords(ctx) : shown.email);
    const auto [roleLeft, roleWidth] = column(box.width(), 1);
    paintTagIn(painter, QRectF(roleLeft, 0, roleWidth - 8, box.height()), ctx,
        roleLabel(ctx, shown.roleName, shown.roleKind), roleTagTone(shown.roleKind));
    // Not const, because the icon moves the text: left grows by 16 + 6 = 22 and the width shrinks
    // by the same 22, so the right edge stays put. Without a last use there is no icon and the
    // dash starts at the column's edge.
    auto [usedLeft, usedWidth] = column(box.width(), 2);
    if (shown.lastActiveAt) {
        Icon::paint(painter, QRectF(usedLeft, (box.height() - platformIcon) / 2, platformIcon, platformIcon),
            platformIconOf(shown.lastPlatform), c.muted, platformIcon);
        usedLeft += platformIcon + 6;
        usedWidth -= platformIcon + 6;
    }
    drawTextLine(painter, QRectF(usedLeft, 0, usedWidth - 8, box.height()), smallLook, TeamRules::lastUsed(ctx, shown),
        c.muted, Qt::AlignLeft | Qt::AlignVCenter);
    const auto [statusLeft, statusWidth] = column(box.width(), 3);
    paintTagIn(painter, QRectF(statusLeft, 0, statusWidth, box.height()), ctx, statusWords(ctx, shown),
        shown.invited() ? Tone::Orange : Tone::Green);
    QPainterPath shape;
    shape.addRect(box);
    // Painted last so that the feedback covers the whole row, content included.
    paintFeedback(painter, shape, c.barHover);
}

// The member is fixed here: unlike the row, a card has no setter, so changed data needs a new
// card.
TeamMemberCard::TeamMemberCard(const TeamMember &member, std::function<void()> onTap, QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
    , shown(member)
{
    setObjectName(u"team-card-"_s + member.id);
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setTap(std::move(onTap));
}

QString TeamMemberCard::spokenName() const
{
    const Ctx &c = ctx();
    // The card shows no status, so an invited member is told by the "not yet" words instead.
    return shown.displayName() + u", "_s + roleLabel(c, shown.roleName, shown.roleKind) + u", "_s
        + (shown.invited() ? notYetWords(c) : TeamRules::lastUsed(c, shown));
}

void TeamMemberCard::paintEvent(QPaintEvent *)
{
    const Ctx &ctx = Ctx::of(this);
    const TolloraColors &c = ctx.colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Moved in by half a pixel so that the 1 pixel border falls on whole pixels and is not cut at
    // the widget's edge.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, cardRadius, cardRadius);
    painter.fillPath(shape, c.surface);
    painter.strokePath(shape, QPen(c.line, 1));
    const QString role = roleLabel(ctx, shown.roleName, shown.roleKind);
    const QSizeF tag = Tag::measure(role);
    // A long role name may take a third of the card at most; the rest is kept for the person.
    const qreal tagWidth = std::min(tag.width(), box.width() / 3);
    paintTagIn(painter, QRectF(box.right() - sidePadding - tagWidth, 0, tagWidth, box.height()), ctx, role,
        roleTagTone(shown.roleKind), true);
    // Three paddings come off: left edge, gap before the tag, right edge. In a card 300 wide the
    // box is 299; with a tag of 80 the person gets 299 - 48 - 80 = 171, from 16 to 187, and the
    // tag starts at 203.5.
    paintWho(painter, QRectF(sidePadding, 0, box.width() - 3 * sidePadding - tagWidth, box.height()), ctx, shown,
        cardAvatar, shown.invited() ? notYetWords(ctx) : TeamRules::lastUsed(ctx, shown));
    paintFeedback(painter, shape, c.barHover);
}
