/*
 * Draws the phone's bottom bar for the accounts, builds the command palette's accounts and ledger
 * items, and holds the id of the entry in the side drawer. The bar sets its places around a round
 * button in equal slots, marks the place derived from the location it was constructed with, and
 * sends taps out through the AccGo callback or opens the menu sheet or a new entry. The bar looks
 * its words up at paint time, so a language change needs only a repaint; palette items keep the
 * language they were built in. Palette items carry closures that run later, so they hold copies
 * and a guarded pointer to the widget they open dialogs over.
 */
#include "accounts_screens.h"

#include "acc_menu.h"
#include "acc_stand_ins.h"
#include "features/accounts/entry_dialog/entry_dialog.h"
#include "features/accounts/expense_dialog/expense_dialog.h"
#include "features/accounts/plain_entry/new_entry.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/l10n_x.h"
#include "core/motion/animation.h"
#include "core/motion/easing.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/theme/theme.h"
#include "core/whatsapp/mobile_number.h"
#include "core/widgets/brand/crest_mark.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_look.h"
#include "features/accounts/accounts_words.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

using namespace Qt::StringLiterals;

const NotifierProvider<SelectedVoucher> selectedVoucherProvider;

std::optional<QString> SelectedVoucher::build(Ref &ref)
{
    // The watched id is not used as a value: watching it is what runs build again, and so clears
    // the entry, when another hotel opens. The select narrows this to the id, so other changes to
    // the hotel's record leave the drawer as it is.
    ref.watch(currentHotelProvider.select(&openHotelId));
    return std::nullopt;
}

namespace {

constexpr qreal placeIconSize = 22;
constexpr qreal placeLabelSize = 11.5;
constexpr qreal crestIconSize = 26;
constexpr double crestPressed = 0.9;

QString placeLabel(const Ctx &ctx, int place)
{
    switch (place) {
    case 0:
        return tr2(ctx, u"Accounts"_s, u"হিসাব"_s);
    case 1:
        return tr2(ctx, u"Day Book"_s, u"ডে বুক"_s);
    case 2:
        return tr2(ctx, u"Expenses"_s, u"খরচ"_s);
    default:
        return tr2(ctx, u"Menu"_s, u"মেনু"_s);
    }
}

// Indexed by place, in the same order as the cases of placeLabel and the numbers placeOf returns;
// the three must change together.
const char *const placeIcons[] { "menu_book", "calendar_month", "account_balance_wallet", "more_horiz" };

} // namespace

// One place of the bar: its icon in a pill that widens and tints while selected, and its label.
class AccountsBar::Place final : public PaintedControl {
public:
    // The pill starts at its end value, 1 or 0, so a newly built bar shows its selection without
    // an animation.
    Place(int index, bool selected, std::function<void()> onTap)
        : PaintedControl(QAccessible::Button, nullptr)
        , index(index)
        , pill(this, selected ? 1 : 0)
    {
        setObjectName(u"accbar-"_s + QString::number(index));
        setTap(std::move(onTap));
        setSelected(selected);
        // Each frame repaints only the pill's box, with 2 pixels around it for the smoothed edge;
        // the label below is left to the update in select.
        pill.onFrame([this] { update(pillRect().toAlignedRect().adjusted(-2, -2, 2, 2)); });
    }

    void select(bool on, Motion how)
    {
        setSelected(on);
        pill.animateTo(on ? 1 : 0, std::chrono::milliseconds(pillTime), Easing::overshoot, how);
        // The icon and label switch colour at once, by isSelected, while the pill follows over
        // pillTime. The label lies outside the box the frames repaint, so the whole place is
        // repainted here.
        update();
    }

protected:
    QString spokenName() const override { return placeLabel(ctx(), index); }

    QRectF pillRect() const
    {
        // At 0 the pill is 40 wide, halfway 47 and at 1 it is 54. The overshoot easing may carry
        // the value past 1, which is wanted here: 1.1 gives 55.4 for a moment.
        const qreal wide = pillNarrow + (pillWide - pillNarrow) * pill.value();
        return { (width() - wide) / 2, 10, wide, qreal(pillHeight) };
    }

    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = colors();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = pillRect();
        QPainterPath shape;
        shape.addRoundedRect(box, box.height() / 2, box.height() / 2);
        QColor tint = c.blueSoft;
        // Unlike the width, the opacity must stay within 0 to 1, so the overshoot is cut off.
        tint.setAlphaF(std::clamp(pill.value(), 0.0, 1.0));
        painter.fillPath(shape, tint);
        paintFeedback(painter, shape, c.barHover);
        const bool on = isSelected();
        Icon::paint(painter, box, QString::fromLatin1(placeIcons[index]), on ? c.blueInk : c.muted, placeIconSize);
        const TextLook look { .size = placeLabelSize, .weight = on ? QFont::DemiBold : QFont::Normal };
        painter.setFont(look.wholeFont());
        painter.setPen(on ? c.primary : c.muted);
        // The label starts 4 below the pill and keeps 2 free at each side; a longer text is cut
        // with an ellipsis at that width.
        const QRectF label(2, box.bottom() + 4, width() - 4, look.lineBox());
        painter.drawText(label, Qt::AlignHCenter | Qt::AlignVCenter,
            painter.fontMetrics().elidedText(placeLabel(ctx(), index), Qt::ElideRight, int(label.width())));
    }

private:
    int index;
    ValueAnimation pill;
};

// The round button in the middle: a blue disc with the crest, shrinking a little while held.
class AccountsBar::Crest final : public PaintedControl {
public:
    explicit Crest(std::function<void()> onTap)
        : PaintedControl(QAccessible::Button, nullptr)
    {
        setObjectName(u"accbar-crest"_s);
        setTap(std::move(onTap));
        // The 12 extra pixels leave 6 on each side of the resting disc. The glow reaches 2 beyond
        // the disc and sits 3 lower, so it needs 5 at the bottom and would be clipped in a tighter
        // box.
        setFixedSize(crestSize + 12, crestSize + 12);
    }

protected:
    QString spokenName() const override { return tr2(ctx(), u"New entry"_s, u"নতুন এন্ট্রি"_s); }

    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = colors();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Held down, the disc is 54 * 0.9 = 48.6 across. Only the drawing shrinks, around the same
        // centre; the widget and its tap area keep their size.
        const qreal size = crestSize * (isDown() ? crestPressed : 1.0);
        const QRectF disc((width() - size) / 2, (height() - size) / 2, size, size);
        QColor glow = c.primary;
        glow.setAlphaF(0.28);
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(disc.translated(0, 3).adjusted(-2, -2, 2, 2));
        QRadialGradient blue(disc.center() - QPointF(size * 0.15, size * 0.2), size * 0.75);
        blue.setColorAt(0, c.link);
        blue.setColorAt(1, c.primary);
        painter.setBrush(blue);
        painter.drawEllipse(disc);
        const qreal mark = crestIconSize * (isDown() ? crestPressed : 1.0);
        // The crest is painted from the origin, so the origin moves to the corner of a square
        // centred on the disc: 26 wide, or 23.4 while held.
        painter.translate(disc.center() - QPointF(mark / 2, mark / 2));
        CrestPainter(CreateYellow).paint(painter, QSizeF(mark, mark));
    }

private:
    static constexpr QRgb CreateYellow = 0xFFFDC330;
};

// The two prefixes must be tested before AccTab::of, as those routes name no section. A statement
// counts as Menu and an entry as Day Book; a section without a place of its own, such as the trial
// balance, also falls to Menu.
int AccountsBar::placeOf(const QString &location)
{
    // A statement and an entry have routes of their own, which name no section.
    const QString accounts = AccTab(AccTab::home).location();
    if (location.startsWith(accounts + u"/ledger/"_s))
        return 3;
    if (location.startsWith(accounts + u"/entry/"_s))
        return 1;
    switch (AccTab::of(location)) {
    case AccTab::home:
        return 0;
    case AccTab::day:
        return 1;
    case AccTab::exp:
        return 2;
    default:
        return 3;
    }
}

AccountsBar::AccountsBar(ProviderContainer &container, const QString &location, AccPerms perms, AccGo go, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , perms(perms)
    , go(std::move(go))
    , place(placeOf(location))
{
    setObjectName(u"accounts-bar"_s);
    setAccessibleName(u"Accounts"_s);
    setFixedHeight(height);
    const AccTab targets[] { AccTab::home, AccTab::day, AccTab::exp };
    for (int i = 0; i < 4; ++i) {
        std::function<void()> tap;
        // Only the first three places have a target; the fourth opens the sheet. The closures use
        // this->go because they outlive the constructor and its parameter of the same name has
        // already been moved into the member.
        if (i < 3)
            tap = [this, tab = targets[i]] { goAcc(this->go, tab); };
        else
            tap = [this] { openAccSheet(this->container, this, this->perms, this->go); };
        auto *one = new Place(i, i == place, std::move(tap));
        one->setParent(this);
        places.append(one);
    }
    crest = new Crest([this] { openNewEntry(this->container, this, this->perms); });
    crest->setParent(this);
    // Reading order: the two places, the crest, the two others.
    setTabOrder(places[1], crest);
    // The crest is created after all four places and would otherwise come last in the Tab order.
    // These calls need the widgets in one window, so they follow setParent.
    setTabOrder(crest, places[2]);
}

bool AccountsBar::event(QEvent *event)
{
    // The event is only observed here and still goes on to QWidget.
    if (contextArrived(this, event))
        relabel();
    return QWidget::event(event);
}

void AccountsBar::relabel()
{
    // No text is stored in the children: paintEvent reads the words and colours from the context,
    // so repainting is enough.
    for (Place *one : places)
        one->update();
    crest->update();
}

void AccountsBar::resizeEvent(QResizeEvent *) { arrange(); }

void AccountsBar::arrange()
{
    const int cells = 5;
    const qreal slot = qreal(width()) / cells;
    int at = 0;
    for (int i = 0; i < cells; ++i) {
        // Each width is the difference of two rounded-down edges, so the slots meet without gaps
        // and fill the bar. At width 392 a slot is 78.4, the edges are 0, 78, 156, 235, 313 and
        // 392, and the widths 78, 78, 79, 78 and 79.
        const QRect box(int(i * slot), topLine, int((i + 1) * slot) - int(i * slot), height - topLine);
        if (i == 2) {
            // The crest has a fixed size, so it is centred in the middle slot, not stretched. `at`
            // does not advance here, which puts places[2] in the fourth slot.
            crest->move(box.center() - QPoint(crest->width() / 2, crest->height() / 2));
            continue;
        }
        places[at++]->setGeometry(box);
    }
}

void AccountsBar::paintEvent(QPaintEvent *)
{
    const TolloraColors &colors = Ctx::of(this).colors;
    QPainter painter(this);
    painter.fillRect(rect(), colors.bar);
    painter.fillRect(QRect(0, 0, width(), topLine), colors.accent);
}

QList<PaletteItem> accountsPalette(
    ProviderContainer &container, QWidget *context, const std::optional<HotelSummary> &hotel, const AccGo &go)
{
    const AccPerms perms(hotel);
    // The entry right alone gives no items: without the view or the expense right the list is
    // empty.
    if (!perms.view() && !perms.expense())
        return {};
    const Ctx &ctx = Ctx::of(context);
    ProviderContainer *held = &container;
    // An action may run after the widget has gone; the pointer is then null and the action does
    // nothing. The container is held by a plain pointer and must outlive the items.
    const QPointer<QWidget> anchor(context);
    QList<PaletteItem> items;
    if (perms.expense())
        items.append({ .label = tr2(ctx, u"Add expense"_s, u"খরচ লিখুন"_s),
            .icon = u"account_balance_wallet"_s,
            .action = [held, anchor] { if (anchor) openExpense(*held, anchor); },
            .group = PaletteGroup::actions,
            .hint = std::nullopt,
            .keywords = u"expense kharch khoroch খরচ লিখুন"_s });
    if (perms.entry()) {
        for (const PlainKind kind : plainKinds()) {
            items.append({ .label = PlainWords::title(ctx, kind),
                .icon = plainIcon(kind),
                .action = [held, anchor, perms, kind] { if (anchor) openNewEntry(*held, anchor, perms, kind); },
                .group = PaletteGroup::actions,
                .hint = PlainWords::sub(ctx, kind),
                .keywords = u"entry এন্ট্রি "_s + plainName(kind) });
        }
        // The number goes into the keywords as a function key, so typing "F6" can find the receipt
        // entry.
        const std::pair<const char *, int> types[] { { "receipt", 6 }, { "payment", 5 }, { "contra", 4 }, { "journal", 7 } };
        for (const auto &[type, key] : types) {
            const QString name = QString::fromLatin1(type);
            items.append({ .label = tr2(ctx, u"New entry"_s, u"নতুন এন্ট্রি"_s) + u": "_s + AccWordsX::vType(ctx, name),
                .icon = u"note_add"_s,
                .action = [held, anchor, name] { if (anchor) openEntry(*held, anchor, name); },
                .group = PaletteGroup::actions,
                .hint = std::nullopt,
                .keywords = u"voucher entry F"_s + QString::number(key) + u" এন্ট্রি ভাউচার"_s });
        }
    }
    // A user with the expense right but not the view right gets the actions above and no way into
    // the sections.
    if (!perms.view())
        return items;
    const AccTab sections[] { AccTab::day, AccTab::bs, AccTab::pl, AccTab::tb, AccTab::led, AccTab::cb, AccTab::gst,
        AccTab::exp, AccTab::open, AccTab::set };
    for (AccTab tab : sections)
        items.append({ .label = tr2(ctx, u"Accounts"_s, u"হিসাব"_s) + u" · "_s + tab.label(ctx),
            .icon = tab.icon(),
            .action = [go, tab] { goAcc(go, tab); },
            .group = PaletteGroup::goTo,
            .hint = std::nullopt,
            .keywords = u"accounts report tally হিসাব রিপোর্ট"_s });
    return items;
}

QList<PaletteItem> accountsLedgerItems(QWidget *context, const AccLedgerNames &names, const AccGo &go)
{
    const Ctx &ctx = Ctx::of(context);
    const bool bn = ctx.language == Language::Bn;
    // Group names are gathered by code once, so each ledger below needs only a hash lookup. A
    // group without a Bengali name keeps its English one.
    QHash<QString, QString> groupNames;
    for (const AccGroup &group : names.groups)
        groupNames.insert(group.code, bn && !group.bn.isEmpty() ? group.bn : group.en);
    const QString ledgerWord = tr2(ctx, u"Ledger"_s, u"খাতা"_s) + u": "_s;
    const QString profitLoss = tr2(ctx, u"Profit and loss account"_s, u"লাভ-ক্ষতি হিসাব"_s);
    QList<PaletteItem> items;
    items.reserve(names.ledgers.size());
    for (const AccLedger &ledger : names.ledgers) {
        const QString name = bn && !ledger.nameBn.isEmpty() ? ledger.nameBn : ledger.name;
        // A ledger without a group is labelled as the profit and loss account; a code missing from
        // the groups is shown as the code itself.
        QString subtitle = ledger.group.isEmpty() ? profitLoss : groupNames.value(ledger.group, ledger.group);
        if (!ledger.mobile.isEmpty())
            subtitle += u" · "_s + mobileWords(ledger.mobile);
        const QString id = ledger.id;
        // The keywords hold both names and the raw mobile, so a ledger can be found in either
        // language whichever one its label shows.
        items.append({ .label = ledgerWord + name,
            .icon = u"receipt_long"_s,
            .action = [go, id] { goLedger(go, id); },
            .group = PaletteGroup::found,
            .hint = subtitle,
            .keywords = u"ledger khata খাতা "_s + ledger.name + u' ' + ledger.nameBn + u' ' + ledger.mobile });
    }
    return items;
}

// placeOf recognises this same prefix to mark Menu, so the two paths must change together.
void goLedger(const AccGo &go, const QString &ledgerId) { go(u"/app/accounts/ledger/"_s + ledgerId); }
