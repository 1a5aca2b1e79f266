// The staff, the recent history and the help card.

#include "core/format/l10n_x.h"
#include "core/theme/ctx.h"
#include "core/whatsapp/whatsapp_icon.h"
#include "core/widgets/controls/avatar.h"
#include "core/widgets/controls/card_header.h"
#include "core/widgets/controls/link_button.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/skeleton.h"
#include "core/widgets/wrap_row.h"
#include "features/activity/activity_row.h"
#include "home_cards.h"
#include "home_parts.h"
#include "home_values.h"

#include <QHBoxLayout>
#include <algorithm>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int shownAvatars = 5;
constexpr qreal avatarSize = 36;
constexpr int avatarStep = 26;
constexpr qreal loadingHeight = 40;
constexpr int historyPlaceholders = 3;
constexpr qreal whatsappMark = 40;
const TextLook countLook { .size = 14.5, .weight = QFont::DemiBold };
const TextLook helpTitleLook { .size = 16, .weight = QFont::Bold };
const TextLook helpLook { .size = 13.5 };

// The order of the tests matters: an invited member is muted whatever the role, so an invited
// manager does not show blue. A role not named here ends up green.
Tone toneOf(const TeamMember &member)
{
    if (member.invited())
        return Tone::Muted;
    if (member.roleKind == u"Owner"_s)
        return Tone::Orange;
    if (member.roleKind == u"Manager"_s || member.roleKind == u"Admin"_s)
        return Tone::Blue;
    return Tone::Green;
}

// The first avatars, each covering part of the one before.
QWidget *overlapping(const QList<TeamMember> &members)
{
    auto *box = new QWidget;
    box->setObjectName(u"home-avatars"_s);
    // The cap is applied before the loop, so members past the fifth get no avatar here; the count
    // in words beside the row still covers the whole list.
    const int count = int(std::min<qsizetype>(members.size(), shownAvatars));
    for (int i = 0; i < count; ++i) {
        // Avatars are 36 wide but start 26 apart, so neighbours share 10 pixels. Qt stacks later
        // siblings above earlier ones, which is why creation order decides who covers whom.
        auto *avatar = new Avatar(members[i].displayName(), avatarSize, toneOf(members[i]), &TolloraColors::surface, box);
        avatar->move(i * avatarStep, 0);
    }
    // The avatars are moved by hand without a layout, so the box has to be given its size. Five
    // avatars need 26 * 4 + 36 = 140 pixels, and a single one needs 36.
    box->setFixedSize(int(avatarStep * (count - 1) + avatarSize), int(avatarSize));
    return box;
}

QString invitesWords(const Ctx &ctx, qsizetype count)
{
    // The singular is a separate phrase in English only; the Bengali text keeps one form for every
    // count.
    return tr2(ctx, count == 1 ? u"1 invite waiting"_s : L10nX::n(ctx, double(count)) + u" invites waiting"_s,
        L10nX::n(ctx, double(count)) + u"টি আমন্ত্রণ বাকি"_s);
}

} // namespace

// It sits outside the unnamed namespace, unlike the invite wording, so other source files can link
// to it.
QString peopleWords(const Ctx &ctx, qint64 count)
{
    return tr2(ctx, count == 1 ? u"1 person"_s : L10nX::n(ctx, double(count)) + u" people"_s,
        L10nX::n(ctx, double(count)) + u" জন"_s);
}

// Shows a placeholder, the listed people, or just a number, depending on what the member data
// holds. The heading link and the add button are there in each of these cases, so staff can be
// added while the list is still loading.
QWidget *staffCard(const Ctx &ctx, const AsyncValue<QList<TeamMember>> &members, qint64 memberCount, Action addStaff,
    const HomeLinks &links)
{
    auto *content = new QWidget;
    auto *column = columnIn(content, 12);
    // The link keeps its own copy of the links, since it can be tapped long after this call and
    // its reference arguments are gone.
    column->addWidget(new CardHeader(tr2(ctx, u"Staff"_s, u"স্টাফ"_s),
        new LinkButton(tr2(ctx, u"Manage"_s, u"দেখুন"_s), [links] { links.go(u"/app/team"_s); }), {}));
    const QList<TeamMember> *list = listedMembers(members);
    // The placeholder is for a first load only. A reload that still holds a value keeps showing
    // the people, and a failure without a value goes to the other branch and shows the plain
    // count.
    if (!members.hasValue() && members.isLoading()) {
        column->addWidget(new Skeleton(loadingHeight, std::nullopt, 12));
    } else {
        auto *line = new QWidget;
        auto *flow = new WrapRow(WrapRow::Align::Start, 10, line);
        if (list)
            flow->addWidget(overlapping(*list));
        // Without a list the separately supplied member count stands in, and the avatars are left
        // out. With a list, invited members are part of its size, so five entries with two invited
        // read "5 people · 2 invites waiting".
        QString words = peopleWords(ctx, list ? list->size() : memberCount);
        const qsizetype invited = list ? std::count_if(list->begin(), list->end(), [](const TeamMember &m) { return m.invited(); }) : 0;
        if (invited > 0)
            words += u" · "_s + invitesWords(ctx, invited);
        auto *count = new TextBlock(words, countLook, &TolloraColors::ink);
        count->setObjectName(u"home-staff-count"_s);
        flow->addWidget(count);
        column->addWidget(line);
    }
    // This is the last use of the action, so it can be moved into the button.
    column->addWidget(new HomeButton(HomeButtonKind::outlined, tr2(ctx, u"Add staff"_s, u"স্টাফ যোগ করুন"_s),
                          std::move(addStaff), u"person_add"_s, u"home-staff-add"_s),
        0, Qt::AlignLeft);
    return new TolloraCard(content, { .key = u"home-staff"_s });
}

// Chooses between placeholders, a short notice and the rows. Entries are shown in the order they
// arrive and none are cut off here, so the caller decides both order and length.
QWidget *historyCard(const Ctx &ctx, const AsyncValue<QList<ActivityItem>> &history,
    const QHash<QString, QString> &names, const HomeLinks &links)
{
    auto *content = new QWidget;
    auto *column = columnIn(content);
    column->addWidget(new CardHeader(tr2(ctx, u"Recent history"_s, u"সাম্প্রতিক কাজ"_s),
        new LinkButton(tr2(ctx, u"See all"_s, u"সব দেখুন"_s), [links] { links.go(u"/app/activity"_s); })));
    const QList<ActivityItem> *entries = history.valueOrNull();
    // Entries that are already there win over the loading state, so a refresh does not make the
    // rows flash back to placeholders.
    if (!entries && history.isLoading()) {
        for (int i = 0; i < historyPlaceholders; ++i) {
            column->addWidget(new Skeleton(loadingHeight, std::nullopt, 10));
            column->addSpacing(8);
        }
    } else if (!entries || entries->isEmpty()) {
        // Reached both for an empty history and for one that has no value and is not loading, so a
        // failed load reads the same as no history.
        auto *nothing = new TextBlock(tr2(ctx, u"Nothing yet."_s, u"এখনও কিছু নেই।"_s), helpLook, &TolloraColors::muted);
        nothing->setObjectName(u"home-history-empty"_s);
        column->addWidget(nothing);
    } else {
        // The flag is false for the first row and true for those after it, so a row can tell
        // whether another stands above it.
        for (int i = 0; i < entries->size(); ++i)
            column->addWidget(new ActivityRow((*entries)[i], i > 0, names, false));
    }
    return new TolloraCard(content, { .key = u"home-history"_s });
}

QWidget *helpCard(const Ctx &ctx, const HomeLinks &links)
{
    auto *content = new QWidget;
    auto *column = columnIn(content, 10);
    column->addWidget(new WhatsAppIcon(whatsappMark, false), 0, Qt::AlignLeft);
    column->addWidget(new TextBlock(tr2(ctx, u"Need help setting up?"_s, u"সেট-আপে সাহায্য লাগবে?"_s), helpTitleLook,
        &TolloraColors::ink));
    column->addWidget(new TextBlock(tr2(ctx, u"Message us on WhatsApp and we will set it up with you."_s,
                                        u"হোয়াটসঅ্যাপে মেসেজ করুন, আমরা একসাথে সেট-আপ করে দেব।"_s),
        helpLook, &TolloraColors::muted));
    auto *buttons = new QWidget;
    // A wrapping row lets the second button drop to a new line when the card is too narrow for
    // both labels.
    auto *flow = new WrapRow(WrapRow::Align::Start, 10, buttons);
    // No guide is named here, unlike the links in the setup steps, which pass the one for their
    // step.
    flow->addWidget(new HomeButton(HomeButtonKind::outlined, tr2(ctx, u"Read the guides"_s, u"গাইড পড়ুন"_s),
        [links] { links.help({}); }, u"menu_book"_s, u"home-guides"_s));
    flow->addWidget(new HomeButton(HomeButtonKind::whatsapp, tr2(ctx, u"Chat on WhatsApp"_s, u"হোয়াটসঅ্যাপে কথা বলুন"_s),
        links.whatsapp, u"chat"_s, u"home-whatsapp"_s));
    column->addWidget(buttons);
    return new TolloraCard(content, { .key = u"home-help"_s });
}
