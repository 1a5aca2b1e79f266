/*
 * Edits one role's permissions as switches and saves the set. The list of keys is the one state
 * that counts: the switches are drawn from it, each tap rewrites it through setKey, and
 * followChanged compares it with the role as it was handed in to decide how Save looks and whether
 * it can be pressed. build runs on polish and on a change of language; it makes the cards anew but
 * leaves the keys alone, so unsaved switches outlive it. _save suspends twice, and the screen may
 * be gone when it resumes, so it touches the widget only after asking whether it is still alive.
 */
#include "role_permissions_screen.h"

#include "core/async/alive.h"
#include "core/auth/auth_controller.h"
#include "core/auth/session_providers.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/help/help_menu_button.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/band/page_header.h"
#include "core/widgets/controls/glyph_view.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/desk/desk_bits.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/rise_in.h"
#include "core/widgets/rooms/auto_grid.h"
#include "core/widgets/toast.h"
#include "features/shell/shell_page.h"
#include "features/team/team_rules.h"
#include "features/team/team_state.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int roleMaxWidth = 1100;
constexpr qreal iconSize = 20;
// The group cards rise in places 0 to 4, so the note takes the next one. A further group would
// need this raised by one.
constexpr int notePlace = 5;
const TextLook groupLook { .size = 15.5, .weight = QFont::DemiBold };
const TextLook switchLabelLook { .size = 14 };
const TextLook hintLook { .size = 12.5 };
const TextLook lockNoteLook { .size = 13.5 };

struct Group {
    PermGroup group;
    const char16_t *icon;
    const char16_t *en;
    const char16_t *bn;
};

// The order here is the order on the screen, and a group's index also numbers its card: bookings
// at 0 becomes "role-group-1", setup and reports at 4 "role-group-5". A known permission whose
// group is not listed here gets no switch.
constexpr Group groups[] = {
    { PermGroup::bookings, u"calendar_month", u"Bookings", u"বুকিং" },
    { PermGroup::frontDesk, u"room_service", u"Front desk", u"ফ্রন্ট ডেস্ক" },
    { PermGroup::money, u"currency_rupee", u"Money", u"টাকা" },
    { PermGroup::bills, u"receipt_long", u"Bills", u"বিল" },
    { PermGroup::setupReports, u"tune", u"Setup and reports", u"সেট-আপ ও রিপোর্ট" },
};

struct Hint {
    const char16_t *key;
    const char16_t *en;
    const char16_t *bn;
};

// Second lines for the switches whose label does not say enough. A key that is not listed shows
// its label alone.
constexpr Hint hints[] = {
    { u"booking.edit", u"Dates, rooms, guests", u"তারিখ, রুম, গেস্ট" },
    { u"booking.rate_change", u"Off: the room type's rate is used as it is", u"বন্ধ থাকলে রুমের ধরনের ভাড়াই লাগবে" },
    { u"rooms.clean", u"Enough for a “Housekeeping” role", u"শুধু এটা দিয়ে “হাউসকিপিং” রোল বানানো যায়" },
    { u"guest.id_view", u"Every look is written in History", u"প্রতিবার খোলা ইতিহাসে লেখা থাকে" },
    { u"money.refund", u"The advance of a cancelled booking: give back, keep or move",
        u"বাতিল বুকিংয়ের অগ্রিম: ফেরত, রাখা বা সরানো" },
    { u"bill.make", u"Make, print and send bills", u"বিল তৈরি, প্রিন্ট ও পাঠানো" },
    { u"bill.edit", u"Till the 10th of the next month; the old copy is kept",
        u"পরের মাসের ১০ তারিখ পর্যন্ত; পুরনো কপি রাখা থাকে" },
    { u"bill.cancel", u"The number stays used; the bill is made again", u"নম্বর ব্যবহৃত থাকে; বিল আবার তৈরি হয়" },
    { u"register.export", u"The guests’ register for the thana, as PDF or Excel. With ID photos only Owner and Admin.",
        u"থানার জন্য অতিথির রেজিস্টার, PDF বা Excel-এ। আইডির ছবি সহ শুধু মালিক আর অ্যাডমিন।" },
};

// Gives an empty string for a key without a hint, which groupCard takes as the sign to add no
// second line.
QString hintOf(const Ctx &ctx, const QString &key)
{
    for (const Hint &hint : hints) {
        if (QStringView(hint.key) == key)
            return tr2(ctx, QString::fromUtf16(hint.en), QString::fromUtf16(hint.bn));
    }
    return {};
}

// The amber Save: fully there while there is something to save, dimmed to 55 % otherwise.
class SaveButton final : public BusyButton {
public:
    SaveButton(const QString &label, std::function<void()> onPressed)
        : BusyButton(label, std::move(onPressed), false,
            BusyButtonStyle { .minimum = { 96, 44 }, .spinnerHidesLabel = true }, nullptr)
        , fade(this, RolePermissionsScreen::dimmed)
    {
        // colorsFor reads the fade's value while painting, so each step of the animation has to
        // ask for a repaint.
        fade.onFrame([this] { update(); });
    }
    // Moves from the present strength to 1 or back to 0.55; with Motion::Instant there is no fade
    // on the way.
    void setShown(bool full, Motion how)
    {
        fade.animateTo(
            full ? 1 : RolePermissionsScreen::dimmed, RolePermissionsScreen::dimDuration, Easing::standard, how);
    }
    qreal shownOpacity() const { return fade.value(); }

protected:
    BusyButtonColors colorsFor(const TolloraColors &, bool enabled) const override
    {
        QColor fill = QColor::fromRgba(RolePermissionsScreen::saveAmber);
        QColor ink = QColor::fromRgba(RolePermissionsScreen::saveInk);
        // The fill is weakened twice when there is nothing to press: 0.55 × 0.6 = 0.33, while the
        // ink stays at 0.55 and so remains readable. A busy button counts as enabled here, so the
        // fill does not drop while the save runs.
        fill.setAlphaF(fade.value() * (enabled || isBusy() ? 1.0 : 0.6));
        ink.setAlphaF(fade.value());
        return { fill, ink };
    }

private:
    ValueAnimation fade;
};

// A thin line above every switch row but the first.
class RowLine final : public QWidget {
public:
    RowLine() { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Ctx::of(this).colors.line); }
};

// The lock note on the blue tint.
class LockNote final : public QWidget {
public:
    explicit LockNote(const QString &text)
    {
        setObjectName(u"role-note"_s);
        auto *row = rowOf(this, 10, { 14, 12, 14, 12 });
        row->addWidget(new GlyphView(u"lock"_s, iconSize, &TolloraColors::blueInk), 0, Qt::AlignTop);
        row->addWidget(new TextBlock(text, lockNoteLook, &TolloraColors::blueInk), 1);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Ctx::of(this).colors.blueSoft);
        painter.drawRoundedRect(QRectF(rect()), 14, 14);
    }
};

} // namespace

// The role is moved into handed, so keys has to be read from handed and not from the parameter.
// That works because handed is declared before keys in the class; swapping the two would read a
// role not yet made.
RolePermissionsScreen::RolePermissionsScreen(
    ProviderContainer &container, TeamRole role, std::function<void()> back, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , handed(std::move(role))
    , back(std::move(back))
    , keys(handed.permissions())
    , header(new PageHeader({ .help = u"roles"_s, .helpButton = headerHelp(container) }))
    , body(new QWidget)
{
    setObjectName(u"RolePermissionsScreen"_s);
    lines = columnOf(body, gap);
    page = new ShellPage(new RiseIn(header, 0), body, {}, roleMaxWidth);
    columnOf(this)->addWidget(page);
}

bool RolePermissionsScreen::_changed() const { return TeamRules::changed(handed, keys); }

// Qt sends Polish before the widget is first shown, so the texts are made there and not in the
// constructor. The type is checked before the cast, as what() exists only on a CtxChangeEvent.
bool RolePermissionsScreen::event(QEvent *event)
{
    if (event->type() == QEvent::Polish
        || (event->type() == CtxChangeEvent::type()
            && (static_cast<CtxChangeEvent *>(event)->what() & CtxChange::Language)))
        build();
    return QWidget::event(event);
}

// Comparing with the present grid's parent leaves the resizes of other watched widgets alone, such
// as cards from before a rebuild. The event is passed on, so the cards still lay themselves out.
bool RolePermissionsScreen::eventFilter(QObject *watched, QEvent *event)
{
    // The columns follow the width the cards are given.
    if (grid && watched == grid->parentWidget() && event->type() == QEvent::Resize)
        grid->setColumns(TeamRules::permissionColumns(grid->parentWidget()->width()));
    return QWidget::eventFilter(watched, event);
}

void RolePermissionsScreen::build()
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    const QString language = tr2(ctx, u"en"_s, u"bn"_s);
    // Polish can come more than once; without this check each one would make all cards and
    // switches again.
    if (builtIn == language)
        return;
    builtIn = language;
    header->setTitle(roleLabel(ctx, handed.name(), handed.kind()));
    header->setEyebrow(tr2(ctx, u"What this role can do"_s, u"এই রোল কী কী পারে"_s) + u" · "_s
        + TeamRules::holdersWords(ctx, handed.memberCount()));
    header->setBack(back);
    // Cleared first so that it stays null for a locked role, which followChanged takes as nothing
    // to do.
    save = nullptr;
    if (!handed.locked()) {
        auto *button = new SaveButton(tr2(ctx, u"Save"_s, u"সেভ করুন"_s), [this] { _save(); });
        button->setObjectName(u"role-save"_s);
        save = button;
        header->setActions({ button });
    } else {
        header->setActions({});
    }
    clearLayout(lines);
    // The hash holds plain pointers to the switches just cleared away, so it must be emptied along
    // with the layout.
    switches.clear();
    auto *cards = new QWidget;
    // The body's width serves only as a start, since the new cards have not been laid out yet.
    // Their first resize reaches eventFilter, which sets the columns by the real width.
    grid = new AutoGrid(1, gap, TeamRules::permissionColumns(body->width()), cards);
    cards->installEventFilter(this);
    for (int i = 0; i < int(std::size(groups)); ++i)
        grid->addWidget(new RiseIn(groupCard(i), i));
    lines->addWidget(cards);
    // A locked role gets this sentence alone, as the second one speaks of changes and nothing can
    // be changed there.
    const QString first
        = tr2(ctx, u"Owner and Admin can always do everything."_s, u"মালিক আর অ্যাডমিন সব সময় সব কিছু করতে পারেন।"_s);
    lines->addWidget(new RiseIn(new LockNote(handed.locked() ? first
                                                             : first + u" "_s
                                            + tr2(ctx, u"Changes work from their next tap. No need to log out."_s,
                                                u"ওঁর পরের ট্যাপ থেকেই বদল কাজ করবে, লগ-আউট লাগবে না।"_s)),
        notePlace));
    lines->addStretch(1);
    // The new button knows nothing of the keys or of a save under way, so both are put on it now.
    // After a change of language with unsaved switches it stands at full strength at once, without
    // a fade.
    followChanged(Motion::Instant);
}

// Goes through all known permissions and keeps those of this group, in the order of that list.
// Each switch is also entered in the hash, where setKey finds it by its key.
QWidget *RolePermissionsScreen::groupCard(int index)
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    const Group &group = groups[index];
    auto *content = new QWidget;
    auto *lines = columnOf(content, 10);
    auto *title = new QWidget;
    auto *titleRow = rowOf(title, 10);
    titleRow->addWidget(new GlyphView(QString::fromUtf16(group.icon), iconSize, &TolloraColors::link));
    titleRow->addWidget(new TextBlock(tr2(ctx, QString::fromUtf16(group.en), QString::fromUtf16(group.bn)), groupLook,
                            &TolloraColors::ink, Qt::AlignLeft, QAccessible::Heading),
        1);
    lines->addWidget(title);
    bool first = true;
    for (const KnownPermission &known : knownPermissions()) {
        if (known.group != group.group)
            continue;
        // The flag turns on the first row really added, not on the first permission looked at, so
        // skipped ones cause no stray line at the top.
        if (!first)
            lines->addWidget(new RowLine);
        first = false;
        auto *row = new QWidget;
        auto *rowLine = rowOf(row, 12);
        auto *words = new QWidget;
        auto *wordLines = columnOf(words, 2);
        wordLines->addWidget(new TextBlock(permLabel(ctx, known.key), switchLabelLook, &TolloraColors::ink));
        if (const QString hint = hintOf(ctx, known.key); !hint.isEmpty())
            wordLines->addWidget(new TextBlock(hint, hintLook, &TolloraColors::muted));
        rowLine->addWidget(words, 1);
        // For a locked role each switch stands on whatever its own keys say, and is disabled
        // below. The key is copied into the callback, which lives on after this loop.
        auto *toggle = new ToggleSwitch(
            handed.locked() || keys.contains(known.key), [this, key = known.key](bool wanted) { setKey(key, wanted); },
            permLabel(ctx, known.key));
        toggle->setObjectName(u"role-switch-"_s + known.key);
        toggle->setEnabled(!handed.locked());
        switches.insert(known.key, toggle);
        rowLine->addWidget(toggle, 0, Qt::AlignVCenter);
        lines->addWidget(row);
    }
    return new TolloraCard(content, { .key = u"role-group-"_s + QString::number(index + 1) });
}

// The keys change first, because followChanged compares them with the handed role. Setting the
// switch as well keeps it in step with the keys.
void RolePermissionsScreen::setKey(const QString &key, bool wanted)
{
    if (handed.locked())
        return;
    keys = TeamRules::switched(keys, key, wanted);
    if (ToggleSwitch *toggle = switches.value(key))
        toggle->setOn(wanted);
    followChanged(Ctx::of(this).reduceMotion ? Motion::Instant : Motion::Animated);
}

// Puts the whole state on Save: whether it can be pressed, its spinner and its strength. It has to
// be called after each change of keys or saving, as the button does not watch them. The cast holds
// because build stores nothing but a SaveButton in save.
void RolePermissionsScreen::followChanged(Motion how)
{
    auto *button = static_cast<SaveButton *>(save);
    if (!button)
        return;
    // An empty function stands for "cannot be pressed"; it is given when the keys match the handed
    // role or a save is running.
    button->setOnPressed(_changed() && !saving ? std::function<void()>([this] { _save(); }) : std::function<void()>());
    button->setBusy(saving);
    button->setShown(_changed(), how);
}

QCoro::Task<> RolePermissionsScreen::_save()
{
    const std::shared_ptr<TeamApi> api = container.read(teamApiProvider);
    // The method is public, so it checks again what the button already does: no second save beside
    // a running one, and none without a change.
    if (!api || saving || !_changed())
        co_return;
    const Alive alive(this);
    // Reaching the container through the member would go through this, which may be gone after a
    // wait. The local reference lets the roles and the user be read again even when the screen was
    // closed meanwhile.
    ProviderContainer &held = container;
    // Copied before the wait, so the call has its own fixed list, whatever happens to keys.
    const QStringList sent = keys;
    saving = true;
    followChanged(Motion::Instant);
    try {
        auto updating = api->updateRole(handed.id(), sent);
        co_await updating;
        // The roles are asked for first, then the signed-in user.
        held.refresh(rolesProvider);
        auto reloading = held.notifier(authProvider).reloadMe();
        co_await reloading;
        if (!alive)
            co_return;
        Toast::show(this, tr2(Ctx::of(this), u"Saved"_s, u"সেভ হয়েছে"_s));
        // Going back may destroy this screen and the member back with it, so a copy is called. For
        // the same reason saving is reset before the call and nothing of the screen is touched
        // after it.
        const std::function<void()> leave = back;
        saving = false;
        leave();
        co_return;
    } catch (const std::exception &failure) {
        if (alive)
            Toast::show(this, errorText(Ctx::of(this), failure), true);
    }
    if (!alive)
        co_return;
    // Reached only after a failure. The keys still differ from the handed role, so Save comes back
    // at full strength and can be pressed again.
    saving = false;
    followChanged(Motion::Instant);
}
