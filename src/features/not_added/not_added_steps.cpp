/*
 * Builds the bodies of the page's first two steps, the choice between starting a hotel and working
 * at one, and the staff instructions. Each takes the context, a user that may be null and a set of
 * callbacks, which are moved into the buttons. Words and user details are fixed while building, so
 * a new language or user needs a new body. The choice step keeps no handle on what it builds;
 * StaffStep keeps its check button, which also holds the busy state. The local classes paint the
 * tiles, the user box and the demo link.
 */
#include "not_added_steps.h"

#include "core/auth/me.h"
#include "core/format/l10n_x.h"
#include "core/theme/icon.h"
#include "core/whatsapp/whatsapp_icon.h"
#include "core/widgets/brand/brand_art.h"
#include "core/widgets/controls/avatar.h"
#include "core/widgets/controls/link_button.h"
#include "core/widgets/controls/number_mark.h"
#include "core/widgets/controls/painted_button.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/rise_in.h"
#include "core/widgets/wrap_row.h"
#include "signup_parts.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

// Fixed opaque colours for the highlighted tile and what is drawn on it; unlike the others here
// they do not come from TolloraColors, so they are the same in light and dark.
constexpr QRgb amber = 0xFFFDC330;
constexpr QRgb amberInk = 0xFF1B1300;

constexpr qreal welcomeSize = 22;
constexpr qreal underWelcomeSize = 14.5;
constexpr int afterWelcome = 4;
constexpr int afterIntro = 18;
constexpr int beforeLinks = 6;
constexpr int linkSpacing = 8;
constexpr int linkRunGap = 6;

// A choice tile.
constexpr qreal tileRadius = 16;
constexpr int tileMargin = 10;
constexpr int tilePadding = 16;
constexpr qreal tileIconSize = 24;
constexpr int tileIconGap = 14;
constexpr qreal chevronSize = 24;
constexpr int titleGap = 2;
const TextLook tileTitle { .size = 16, .weight = QFont::Bold };
constexpr qreal tileSubSize = 13;

// The staff step.
constexpr qreal doorWidth = 132;
constexpr qreal staffTitleSize = 22;
constexpr qreal staffTextSize = 15;
constexpr int gapSmall = 8;
constexpr int gapMid = 14;
constexpr int gapLarge = 18;
constexpr int gapButtons = 10;
constexpr qreal userBoxRadius = 14;
constexpr int userBoxPadding = 12;
constexpr qreal avatarSize = 40;
// The number of a numbered line on its blue badge.
const NumberMarkLook badgeLook { .side = 26,
    .radius = 8,
    .fill = &TolloraColors::blueSoft,
    .ink = &TolloraColors::blueInk,
    .text = TextLook { .size = 13, .weight = QFont::Bold } };
constexpr qreal lineTextSize = 14.5;
constexpr int lineBottom = 10;
// The page header rises with index 0 and the card with 1, so the numbered lines go on from 2.
constexpr int firstLineIndex = 2;
constexpr int buttonHeight = 48;
constexpr qreal demoIconSize = 18;

// Clears the style's default margins, which would otherwise add to the padding of the card or tile
// around it. The owner must not have a layout yet.
QVBoxLayout *bareColumn(QWidget *owner, int spacing = 0)
{
    auto *column = new QVBoxLayout(owner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return column;
}

// A way on: a tappable tile with an icon, a title, a second line and a chevron.
class ChoiceTile final : public PaintedControl {
public:
    // The layout holds just the second line; icon, title and chevron are painted. The margins keep
    // that line clear of them: 16 + 24 + 14 = 54 on the left and 16 + 24 + 8 = 48 on the right.
    ChoiceTile(const QString &key, const QString &icon, const QString &title, const QString &sub, bool amber,
        std::function<void()> onTap)
        : PaintedControl(QAccessible::Button, nullptr)
        , icon(icon)
        , title(title)
        , sub(sub)
        , isAmber(amber)
    {
        setObjectName(key);
        const int textLeft = tilePadding + int(tileIconSize) + tileIconGap;
        auto *column = bareColumn(this, titleGap);
        column->setContentsMargins(textLeft, tilePadding, tilePadding + int(chevronSize) + gapSmall, tilePadding);
        // Keeps room for the painted title, which the layout knows nothing about. In a tile
        // without a second line, this is all the height there is between the paddings.
        column->addSpacing(int(std::ceil(tileTitle.lineBox())) - titleGap);
        if (!sub.isEmpty()) {
            auto *line = kitText(sub, tileSubSize, QFont::Normal, &TolloraColors::muted);
            // Lets a press on the text reach the tile beneath; otherwise the label would be the
            // one to receive it.
            line->setAttribute(Qt::WA_TransparentForMouseEvents);
            column->addWidget(line);
        }
        setTap(std::move(onTap));
    }

protected:
    // The title is painted, so a screen reader can learn it only from here. The second line is
    // joined on after a full stop.
    QString spokenName() const override { return sub.isEmpty() ? title : title + u". "_s + sub; }

    // Paints the background first and the feedback last, with icon, title and chevron between
    // them.
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = colors();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath shape;
        shape.addRoundedRect(box, tileRadius, tileRadius);
        // Here amber is the file's colour; in the constructor the same name is the bool parameter,
        // kept as isAmber.
        painter.fillPath(shape, isAmber ? QColor::fromRgba(amber) : c.fill);
        // The plain tile needs an outline to stand out; the amber one is marked by its fill alone.
        if (!isAmber) {
            painter.setPen(QPen(c.line, 1));
            painter.drawPath(shape);
        }
        const QColor dark = QColor::fromRgba(amberInk);
        const QColor iconInk = isAmber ? dark : c.link;
        const QColor titleInk = isAmber ? dark : c.ink;
        const QColor chevronInk = isAmber ? dark : c.muted;
        const qreal middle = height() / 2.0;
        Icon::paint(painter, QRectF(tilePadding, middle - tileIconSize / 2, tileIconSize, tileIconSize), icon, iconInk,
            tileIconSize);
        // Follows the same sums as the constructor's margins, so title and second line start at
        // the same x; change both together. A tile 400 wide leaves the title 400 - 54 - 16 - 24 -
        // 8 = 298.
        const qreal textLeft = tilePadding + tileIconSize + tileIconGap;
        const qreal textWidth = width() - textLeft - tilePadding - chevronSize - gapSmall;
        // With a second line the title sits at the top padding, in the room the constructor kept.
        // Alone, it is centred on the same middle as the icon and chevron.
        const qreal titleTop = sub.isEmpty() ? middle - tileTitle.lineBox() / 2 : tilePadding;
        drawTextLine(painter, QRectF(textLeft, titleTop, textWidth, tileTitle.lineBox()), tileTitle, title, titleInk);
        Icon::paint(painter,
            QRectF(width() - tilePadding - chevronSize, middle - chevronSize / 2, chevronSize, chevronSize),
            u"chevron_right"_s, chevronInk, chevronSize);
        // Drawn over the content and within the rounded shape. On amber it is black at 20 of 255,
        // about 8 percent, in place of the theme's hover colour.
        paintFeedback(painter, shape, isAmber ? QColor(0, 0, 0, 20) : c.barHover);
    }

private:
    QString icon;
    QString title;
    QString sub;
    bool isAmber;
};

// Takes its minimum size from LinkButton so that it matches the "Log out" link beside it; half
// that height as the radius rounds the ends fully. The constructor and resizeEvent both call this,
// so the bubble is placed by the same measures the button was given.
ButtonStyle demoStyle()
{
    return { .radius = LinkButton::minimum.height() / 2,
        .borderWidth = 0,
        .padding = { 8, 0, 8, 0 },
        .minimum = LinkButton::minimum,
        .label = { .size = 15, .weight = 600 },
        .iconSize = demoIconSize,
        .gap = linkSpacing,
        .colors = [](const TolloraColors &c) {
            // Works from the palette passed in, so the wash is always 8 percent of the current
            // link colour.
            QColor wash = c.link;
            wash.setAlphaF(0.08);
            return ButtonColors { Qt::transparent, Qt::transparent, c.link, wash };
        } };
}

// A text button with the WhatsApp bubble in front of its label.
class WhatsAppTextButton final : public PaintedButton {
public:
    WhatsAppTextButton(const QString &label, std::function<void()> onTap)
        : PaintedButton(label, {}, std::move(onTap), demoStyle(), nullptr)
        , bubble(new WhatsAppIcon(demoIconSize, false, this))
    {
        // A press on the bubble has to count as a press on the button.
        bubble->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    // Reports an icon but paints none: the bubble is a child widget that draws itself in the
    // icon's place.
    bool hasIcon() const override { return true; }
    void paintIcon(QPainter &, const QRectF &, const QColor &) const override { }

    // Centres bubble, gap and label as one group and puts the bubble at its left end. A label 200
    // wide makes 18 + 8 + 200 = 226, so in a button 260 wide the bubble starts at 17. At 230 wide
    // the sum gives 2, and the left padding of 8 is used instead.
    void resizeEvent(QResizeEvent *event) override
    {
        const ButtonStyle style = demoStyle();
        const qreal content = demoIconSize + style.gap + style.label.width(label());
        const qreal left = std::max(style.padding.left(), (width() - content) / 2);
        bubble->setGeometry(int(left), int((height() - demoIconSize) / 2), int(demoIconSize), int(demoIconSize));
        PaintedButton::resizeEvent(event);
    }

private:
    WhatsAppIcon *bubble;
};

// The box with the signed-in user's avatar, name and e-mail address.
class UserBox final : public QWidget {
public:
    // Copies the name and address into child widgets, so a later change of user does not reach a
    // box already built.
    explicit UserBox(const AppUser &user)
    {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(userBoxPadding, userBoxPadding, userBoxPadding, userBoxPadding);
        row->setSpacing(userBoxPadding);
        row->addWidget(new Avatar(user.displayName(), avatarSize, Tone::Blue), 0, Qt::AlignVCenter);
        auto *names = new QVBoxLayout;
        names->setSpacing(0);
        names->addWidget(kitText(user.displayName(), 15, QFont::DemiBold));
        names->addWidget(kitText(user.email(), 12.5, QFont::Normal, &TolloraColors::muted));
        // The stretch gives the names all the width the avatar leaves.
        row->addLayout(names, 1);
    }

protected:
    // Reads the colours at each paint, so the box follows a change of theme without being rebuilt.
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = Ctx::of(this).colors;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(c.line, 1));
        painter.setBrush(c.fill);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), userBoxRadius, userBoxRadius);
    }
};


// Builds one instruction with its number on a badge. Numbers start at 1, as the rise index is
// counted from them.
QWidget *numberedLine(const Ctx &ctx, int number, const QString &text)
{
    auto *line = new QWidget;
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, lineBottom);
    row->setSpacing(userBoxPadding);
    // Aligned to the top so that the badge stays beside the first line when the text wraps.
    row->addWidget(new NumberMark(L10nX::n(ctx, number), badgeLook), 0, Qt::AlignTop);
    row->addWidget(kitText(text, lineTextSize), 1);
    return new RiseIn(line, firstLineIndex + number - 1);
}

// Two of these share a row equally, however long their labels: a long one wraps.
OutlineButton *outlinedButton(const QString &label, const QString &key, std::function<void()> onClick)
{
    auto *button = new OutlineButton(label, std::move(onClick));
    button->setObjectName(key);
    // Ignored takes the label's width out of the layout's sums, leaving the equal stretches to set
    // the widths.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return button;
}

} // namespace

// Gives the first word of the name, the whole e-mail address when the name is blank, and an empty
// string without a user. Trimming comes first, since a leading space would make the first part
// empty: "  Front Desk" gives "Front".
QString firstNameOf(const AppUser *user)
{
    if (!user)
        return {};
    const QString name = user->name().trimmed();
    return name.isEmpty() ? user->email() : name.split(u' ').first();
}

// The actions come by value and each is moved out once, into its button. Without a user the same
// widgets are built with an empty name and address. The body has no parent yet; the caller has to
// place it.
QWidget *chooseStep(const Ctx &ctx, const AppUser *user, ChooseActions actions)
{
    const QString email = user ? user->email() : QString();
    auto *body = new QWidget;
    auto *column = bareColumn(body);
    column->addWidget(kitText(tr2(ctx, u"Welcome, "_s, u"স্বাগত, "_s) + firstNameOf(user), welcomeSize, QFont::Bold));
    column->addSpacing(afterWelcome);
    column->addWidget(kitText(email + tr2(ctx, u" is not in any hotel yet."_s, u" এখনো কোনো হোটেলে নেই।"_s),
        underWelcomeSize, QFont::Normal, &TolloraColors::muted));
    column->addSpacing(afterIntro);
    // An empty second line makes this tile a single line with its title centred; true picks the
    // amber look.
    column->addWidget(new ChoiceTile(u"su-start-mine"_s, u"rocket_launch"_s,
        tr2(ctx, u"Start my hotel"_s, u"আমার হোটেল শুরু করি"_s), {}, true, std::move(actions.startMine)));
    column->addSpacing(tileMargin);
    column->addWidget(new ChoiceTile(u"su-i-work"_s, u"groups"_s,
        tr2(ctx, u"I work at a hotel"_s, u"আমি একটা হোটেলে কাজ করি"_s),
        tr2(ctx, u"Ask the owner to add "_s + email + u" in Staff & access, then open Tollora again."_s,
            u"মালিককে বলুন Staff & access-এ "_s + email + u" যোগ করতে, তারপর আবার Tollora খুলুন।"_s),
        false, std::move(actions.iWork)));
    // The links stand 10 + 6 = 16 below the tile, more than the 10 between the tiles.
    column->addSpacing(tileMargin + beforeLinks);
    // The two links share a line while they fit; else "Log out" moves under, to the end.
    auto *links = new WrapRow(WrapRow::Align::Spread, linkSpacing);
    // Matters once the links no longer fit side by side: it is the space between the two lines.
    links->setRunGap(linkRunGap);
    auto *demo = new WhatsAppTextButton(
        tr2(ctx, u"Want us to show you first? Book a demo"_s, u"আগে দেখে নিতে চান? ডেমো বুক করুন"_s),
        std::move(actions.bookDemo));
    demo->setObjectName(u"na-demo"_s);
    links->addWidget(demo);
    auto *logOut = new LinkButton(tr2(ctx, u"Log out"_s, u"লগ-আউট"_s), std::move(actions.logOut), {});
    logOut->setObjectName(u"na-logout"_s);
    links->addWidget(logOut);
    column->addLayout(links);
    return body;
}

// Reads user during building and does not keep the pointer, which may not outlast the next auth
// change.
StaffStep::StaffStep(const Ctx &ctx, const AppUser *user, StaffActions actions, QWidget *parent)
    : QWidget(parent)
{
    auto *column = bareColumn(this);
    column->addWidget(backArrow(ctx, std::move(actions.back)), 0, Qt::AlignLeft);
    column->addWidget(new BrandArt(ArtKind::door, doorWidth), 0, Qt::AlignHCenter);
    column->addSpacing(gapMid);
    auto *title = kitText(
        tr2(ctx, u"This Gmail is not added to a hotel yet"_s, u"এই Gmail এখনও কোনো হোটেলে যোগ করা হয়নি"_s),
        staffTitleSize, QFont::Bold);
    title->setAlignment(Qt::AlignHCenter);
    column->addWidget(title);
    column->addSpacing(gapSmall);
    auto *text = kitText(tr2(ctx, u"Ask your hotel owner or manager to add it in Staff & access. Then sign in again."_s,
                             u"হোটেলের মালিক বা ম্যানেজারকে স্টাফ ও অনুমতি-তে এটি যোগ করতে বলুন। তারপর আবার লগ-ইন করুন।"_s),
        staffTextSize, QFont::Normal, &TolloraColors::muted);
    text->setAlignment(Qt::AlignHCenter);
    column->addWidget(text);
    column->addSpacing(gapLarge);
    // Without a user the box is left out and the two large gaps meet, 36 in all.
    if (user)
        column->addWidget(new UserBox(*user));
    column->addSpacing(gapLarge);
    // The lines quote the labels of the buttons below, "Send my Gmail" and "Check again", in both
    // languages; a changed label has to be changed here too.
    column->addWidget(numberedLine(ctx, 1,
        tr2(ctx, u"Tap Send my Gmail and send it to your owner on WhatsApp."_s,
            u"আমার Gmail পাঠান চাপুন আর হোয়াটসঅ্যাপে মালিককে পাঠান।"_s)));
    column->addWidget(numberedLine(ctx, 2,
        tr2(ctx, u"The owner adds it in Staff & access and picks your role."_s,
            u"মালিক স্টাফ ও অনুমতি-তে এটি যোগ করে আপনার রোল বেছে দেবেন।"_s)));
    column->addWidget(numberedLine(
        ctx, 3, tr2(ctx, u"Come back and tap Check again."_s, u"ফিরে এসে আবার দেখুন চাপুন।"_s)));
    column->addSpacing(gapButtons);
    // The page passes an empty action here when nobody is signed in, as there is no address to
    // send.
    auto *send = new GoButton(tr2(ctx, u"Send my Gmail"_s, u"আমার Gmail পাঠান"_s), std::move(actions.sendGmail),
        { .icon = u"share"_s });
    send->setObjectName(u"na-send-gmail"_s);
    send->setMinimumHeight(buttonHeight);
    column->addWidget(send);
    column->addSpacing(gapButtons);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(gapButtons);
    // The one button kept as a member, since setChecking turns its busy state on and off.
    checkButton = outlinedButton(tr2(ctx, u"Check again"_s, u"আবার দেখুন"_s), u"na-check-again"_s,
        std::move(actions.checkAgain));
    buttons->addWidget(checkButton, 1);
    buttons->addWidget(outlinedButton(tr2(ctx, u"Use another Google account"_s, u"অন্য Google অ্যাকাউন্ট"_s),
                           u"na-other-account"_s, std::move(actions.otherAccount)),
        1);
    column->addLayout(buttons);
}

// Called by the page right after building the step and again whenever a reload starts or ends.
void StaffStep::setChecking(bool checking) { checkButton->setBusy(checking); }

// Reads the state back from the button, so there is no second flag here to keep in step.
bool StaffStep::isChecking() const { return checkButton->isBusy(); }
