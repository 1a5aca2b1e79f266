/*
 * Builds the settings tab of the accounts section: five cards and a save bar on one page. The
 * user's picks go into the draft chosen, which is laid over the settings of the books; build makes
 * the widgets anew, while follow brings the existing ones in line with the draft. save, closeAgain
 * and reopen are coroutines that send a write and then call refreshAccounts; new books come in
 * through setBooks. The flags saving and monthBusy keep writes from overlapping, and following
 * marks changes made by code. The limit field is made once and outlives each rebuilt page.
 */
#include "acc_settings_tab.h"

#include "core/async/alive.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/help/help_alert_dialog.h"
#include "core/help/show_help_dialog.h"
#include "core/layout/screen_size.h"
#include "core/overlay/overlay.h"
#include "core/routing/router.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/glyph_view.h"
#include "core/widgets/controls/tag.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/dropdown.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/input_formatters.h"
#include "core/widgets/form/kept_focus.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/form/write_once.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/rise_in.h"
#include "core/widgets/toast.h"
#include "core/widgets/wrap_row.h"
#include "features/accounts/acc_page.h"
#include "features/accounts/acc_widgets/frame_look.h"
#include "features/accounts/accounts_words.h"
#include "features/accounts/expense_dialog/head_icon.h"
#include "features/accounts/filing_choice.h"
#include "features/setup/setup_data/setup_state.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal smallText = 12.5;
constexpr int tileSize = 34;
constexpr qreal tileRadius = 10;
constexpr qreal tileIcon = 18;
constexpr int rowPad = 6;
// The card's own width, its padding of 18 on each side included.
constexpr int tableFrom = 620;
// Must match the padding named above: RightsView adds it twice to its own width to get back to the
// card's width.
constexpr int cardPadding = 18;
constexpr qreal barRadius = 18;

// One line of the rights card. The key is shown after "accounts.", and held has one flag for each
// entry of roles, in the same order.
struct Right {
    const char *key;
    const char *en;
    const char *bn;
    std::array<bool, 5> held;
};

struct Role {
    const char *en;
    const char *bn;
};

// Owner, Admin, Manager, Front desk, Accountant.
const Role roles[] { { "Owner", "মালিক" }, { "Admin", "অ্যাডমিন" }, { "Manager", "ম্যানেজার" },
    { "Front desk", "ফ্রন্ট ডেস্ক" }, { "Accountant", "হিসাবরক্ষক" } };

// These flags only fill the card; what the user may do on this tab is decided by perms. The flags
// go by position, so a new role needs an entry in roles, a longer held, and the loops and the
// grid's span of 6 widened with it.
const Right rights[] {
    { "view", "See accounts and reports", "হিসাব আর রিপোর্ট দেখা", { true, true, true, false, true } },
    { "expense", "Add expenses at the desk", "ডেস্কে খরচ লেখা", { true, true, true, true, false } },
    { "entry", "Make entries (Receipt, Payment, Contra, Journal) and add ledgers",
        "এন্ট্রি করা (রিসিপ্ট, পেমেন্ট, কন্ট্রা, জার্নাল) আর খাতা যোগ করা", { true, true, true, false, true } },
    { "change", "Change or cancel entries", "এন্ট্রি বদলানো বা বাতিল করা", { true, true, true, false, true } },
    { "setup", "Opening balances and these settings", "শুরুর ব্যালেন্স আর এই সেটিংস", { true, true, false, false, false } },
};

// The tables above hold plain char text with Bengali in it, so it has to be decoded as UTF-8
// before it is shown.
QString u8(const char *text) { return QString::fromUtf8(text); }

TextBlock *muted(const QString &text, qreal size = smallText, qreal lineHeight = 0)
{
    return new TextBlock(text, { .size = size, .lineHeight = lineHeight }, &TolloraColors::muted);
}

// A card of the section: its icon and title, then its content; rising in at its place.
QWidget *settingsCard(int number, const QString &title, const QString &icon, QWidget *content, const QString &key)
{
    auto *box = new QWidget;
    QVBoxLayout *column = columnOf(box, 10);
    auto *head = new QHBoxLayout;
    head->setSpacing(8);
    head->addWidget(new GlyphView(icon, 20, &TolloraColors::blueInk));
    head->addWidget(new TextBlock(title, { .size = 16, .weight = QFont::Bold }, &TolloraColors::ink, Qt::AlignLeft,
                        QAccessible::Heading),
        1);
    column->addLayout(head);
    column->addWidget(content);
    // The place in the rise is the card's number moved up by two, so card 0 gets 2 and card 4 gets
    // 6.
    return new RiseIn(new TolloraCard(box, { .key = key }), number + 2);
}

// The square before a month's words: the icon on the status' tint.
class StatusTile final : public QWidget {
public:
    StatusTile(QString icon, QString status)
        : icon(std::move(icon))
        , status(std::move(status))
    {
        setFixedSize(tileSize, tileSize);
    }

protected:
    // Colours are read at each paint, so a change of theme needs no more than a repaint. A status
    // other than open or reopened falls through to grey.
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = Ctx::of(this).colors;
        const auto [fill, ink] = status == u"open"_s ? std::pair(c.greenSoft, c.greenInk)
            : status == u"reopened"_s                 ? std::pair(c.orangeSoft, c.orangeInk)
                                                      : std::pair(c.greySoft, c.greyInk);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), tileRadius, tileRadius);
        painter.fillPath(shape, fill);
        Icon::paint(painter, QRectF(rect()), icon, ink, tileIcon);
    }

private:
    QString icon;
    QString status;
};

// The rights of each role: a table from 620 wide, else a block for each right.
class RightsView final : public QWidget {
public:
    // Takes over both forms as children, so they are deleted with the view. No layout manages
    // them: resizeEvent places the one that fits. The size policy has to announce height for
    // width, or the layout around would not ask for it.
    RightsView(QWidget *table, QWidget *blocks)
        : table(table)
        , blocks(blocks)
    {
        table->setParent(this);
        blocks->setParent(this);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    // The width is the view's own, inside the card: 584 + 2 * 18 = 620 is a table, 583 gives
    // blocks.
    static bool tableAt(int width) { return width + 2 * cardPadding >= tableFrom; }
    bool asTable() const { return tableAt(width()); }
    bool hasHeightForWidth() const override { return true; }
    // Asks the form that would be shown at this width, not the one visible now, because layouts
    // try widths before they settle on one. Both forms must have a layout, as it is used without a
    // check.
    int heightForWidth(int width) const override
    {
        const QWidget *shown = tableAt(width) ? table : blocks;
        return shown->layout()->totalHeightForWidth(width);
    }
    // The height is measured at 584, the narrowest width at which the table is used.
    QSize sizeHint() const override { return { tableFrom, heightForWidth(tableFrom - 2 * cardPadding) }; }
    // Lets the view be squeezed below the table's width, which is what brings the blocks in.
    QSize minimumSizeHint() const override { return { 0, 0 }; }

protected:
    // Shows one form and hides the other, then gives the shown one the full width. The height
    // depends on the width just received, so updateGeometry tells the layout around to ask again.
    void resizeEvent(QResizeEvent *) override
    {
        table->setVisible(asTable());
        blocks->setVisible(!asTable());
        QWidget *shown = asTable() ? table : blocks;
        shown->setGeometry(0, 0, width(), heightForWidth(width()));
        updateGeometry();
    }

private:
    QWidget *table;
    QWidget *blocks;
};

// A thin rule in the line colour.
class Rule final : public QWidget {
public:
    Rule() { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Ctx::of(this).colors.line); }
};

QWidget *rule() { return new Rule; }

// The right's name with its key in small type below, for example accounts.view. The table and the
// blocks both use it.
QWidget *rightWords(const Ctx &ctx, const Right &right)
{
    auto *box = new QWidget;
    QVBoxLayout *column = columnOf(box, 2);
    column->addWidget(new TextBlock(tr2(ctx, u8(right.en), u8(right.bn)),
        { .size = 14, .weight = QFont::DemiBold, .lineHeight = 1.3 }, &TolloraColors::ink));
    column->addWidget(muted(u"accounts."_s + u8(right.key), 11.5));
    return box;
}

// The first column has stretch 3 and the five roles 1 each, so the words take 3 of 8 parts of the
// width and each role 1.
QWidget *rightsTable(const Ctx &ctx)
{
    auto *box = new QWidget;
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    grid->setColumnStretch(0, 3);
    for (int role = 0; role < 5; ++role) {
        grid->setColumnStretch(role + 1, 1);
        auto *label = new TextBlock(tr2(ctx, u8(roles[role].en), u8(roles[role].bn)),
            { .size = smallText, .weight = QFont::Bold }, &TolloraColors::link, Qt::AlignHCenter);
        label->setContentsMargins(4, 4, 4, 4);
        grid->addWidget(label, 0, role + 1);
    }
    // Row 0 holds the role names. Each right then takes two rows, a rule and its content: the
    // first uses rows 1 and 2, the second 3 and 4, the fifth 9 and 10.
    int row = 1;
    for (const Right &right : rights) {
        grid->addWidget(rule(), row, 0, 1, 6);
        QWidget *words = rightWords(ctx, right);
        words->setContentsMargins(0, 8, 0, 8);
        grid->addWidget(words, row + 1, 0);
        for (int role = 0; role < 5; ++role) {
            // The two widget types share no common pointer type for the conditional, so one side
            // is cast to QWidget.
            QWidget *mark = right.held[role] ? static_cast<QWidget *>(new GlyphView(u"check_circle"_s, 20, &TolloraColors::ok))
                                             : muted(u"—"_s, 14);
            // An icon or a dash says nothing to a screen reader, so each mark is named with its
            // role and answer, such as "Manager: yes".
            mark->setAccessibleName(tr2(ctx, u8(roles[role].en), u8(roles[role].bn)) + u": "_s
                + (right.held[role] ? tr2(ctx, u"yes"_s, u"হ্যাঁ"_s) : tr2(ctx, u"no"_s, u"না"_s)));
            grid->addWidget(mark, row + 1, role + 1, Qt::AlignCenter);
        }
        row += 2;
    }
    return box;
}

// The narrow form names only the roles that hold a right: "expense" gets four tags and none for
// Accountant.
QWidget *rightsBlocks(const Ctx &ctx)
{
    auto *box = new QWidget;
    QVBoxLayout *column = columnOf(box);
    for (const Right &right : rights) {
        column->addWidget(rule());
        auto *block = new QWidget;
        block->setObjectName(u"perm-"_s + u8(right.key));
        QVBoxLayout *lines = columnOf(block, 6, { 0, 10, 0, 10 });
        lines->addWidget(rightWords(ctx, right));
        auto *tags = new WrapRow(WrapRow::Align::Start, 6);
        for (int role = 0; role < 5; ++role) {
            if (right.held[role])
                tags->addWidget(new Tag(tr2(ctx, u8(roles[role].en), u8(roles[role].bn)), Tone::Green));
        }
        lines->addLayout(tags);
        column->addWidget(block);
    }
    return box;
}

} // namespace

// Prepares the draft and the limit field but builds no page; that waits for event, once the look
// of the frame is known. Until then page is unset, and follow returns at once.
AccSettingsTab::AccSettingsTab(ProviderContainer &container, Router &router, AccBooks books, AccPerms perms,
    QWidget *parent)
    : QWidget(parent)
    , container(container)
    , router(router)
    , books(std::move(books))
    , perms(perms)
{
    setObjectName(u"AccSettingsTab"_s);
    columnOf(this);
    // The parameter books has been moved from by now, so the member must be read through this.
    chosen.fillLimit(this->books.settings.value_or(AccSettings {}).deskLimit);
    // The field belongs to the tab rather than to the page, so its text survives a rebuild. It
    // stays hidden until build has put it in the money card.
    limit = new SetupInput({ .enabled = perms.setup(),
        .onChanged =
            [this](const QString &text) {
                chosen.limitText = text;
                follow();
            },
        .inputFormatter = new DigitsFormatter(limitDigits),
        .key = u"desk-limit"_s });
    limit->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    limit->setText(chosen.limitText);
    limit->setFixedWidth(limitWidth);
    limit->setParent(this);
    limit->hide();
    // The hotel's payment modes only decide the "not taken" marks. An unchanged list is dropped,
    // since a rebuild replaces each card, and before the first page there is nothing to rebuild.
    container.watch(setupProvider, this, [this](const AsyncValue<SetupData> &setup) {
        const QStringList modes = setup.hasValue() ? setup.value().hotel().paymentModes : QStringList();
        if (modes == paymentModes)
            return;
        paymentModes = modes;
        if (page)
            build();
    });
}

// Takes in new books and rebuilds the page from them. The draft stays, apart from a limit that was
// waiting for its save to come back.
void AccSettingsTab::setBooks(const AccBooks &next)
{
    books = next;
    // A save's limit stays shown until these books, which carry it, refill the field.
    if (limitSent) {
        // Text typed after the save wins. If 500 was sent and the field still says so, it is
        // refilled from the new books; if it now says 700, that stays as an unsaved change.
        if (chosen.limitText == limitTextOf(*limitSent))
            chosen.fillLimit(books.settings.value_or(AccSettings {}).deskLimit);
        limitSent.reset();
        limit->setText(chosen.limitText);
    }
    build();
}

// Tells whether the draft differs from what counts as saved, which decides if the bar shows.
// Without settings there is nothing to compare with, so the answer is no.
bool AccSettingsTab::dirty() const
{
    if (!books.settings)
        return false;
    // A limit just saved is the limit until the books that carry it arrive.
    AccSettings baseline = *books.settings;
    // With 300 in the books and 500 just saved, the draft's 500 is compared with 500. Against 300
    // the bar would stay up until the new books come.
    if (limitSent)
        baseline.deskLimit = *limitSent;
    return settingsDirty(baseline, chosen);
}

// The rebuild is a side effect: the event goes to QWidget first, and its answer is returned
// unchanged.
bool AccSettingsTab::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // Built once under its root, and again only in another language or on a phone no longer.
    if (frameLookChanged(this, event, builtFor))
        build();
    return handled;
}

// Throws the old page away and makes a new one. The order matters: the limit field is taken out
// first, the widgets are made next, and follow runs last, when all it touches exists.
void AccSettingsTab::build()
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    // Kept so that event can tell whether the look has changed since this build.
    builtFor = frameLookOf(this);
    // Made before the old page is deleted and held until build returns, so it spans the whole swap
    // of widgets.
    const KeptFocus kept(this);
    // The field sits inside the old page's money card. Left there, it would be deleted with the
    // page, and limit would point at nothing.
    limit->setParent(this);
    limit->hide();
    delete page;
    // Both lists hold pointers to widgets that went with the page, so they are emptied before the
    // cards fill them again.
    pickers.clear();
    chips.clear();
    auto *body = new QWidget;
    QVBoxLayout *column = columnOf(body);
    if (!perms.setup()) {
        column->addWidget(new InfoNote(tr2(ctx, u"Only the owner and an admin change these settings."_s,
                                           u"শুধু মালিক আর অ্যাডমিন এই সেটিংস বদলাতে পারেন।"_s),
            nullptr, u"lock"_s));
        column->addSpacing(14);
    }
    const AccSettings settings = books.settings.value_or(AccSettings {});
    const SettingsDraft now = inForce(settings, chosen);
    // Only someone with the setup right gets a callback; for others it is an empty function. An
    // empty value is ignored, so the draft never holds a filing choice that is blank.
    filingChoice = new FilingChoice(ctx, FilingChoice::Words::settings, Qt::Vertical, now.filing,
        perms.setup() ? std::function<void(const QString &)>([this](const QString &value) {
            if (value.isEmpty())
                return;
            chosen.filing = value;
            follow();
        })
                      : std::function<void(const QString &)>());
    // Each card's position here is its number, and the orders below pick cards by it. Building the
    // money card fills pickers and chips and takes in the limit field, so it must be built once
    // and only once per page.
    QWidget *cards[] { settingsCard(0, tr2(ctx, u"Books"_s, u"খাতা"_s), u"menu_book"_s, booksCard(ctx), u"acc-set-books"_s),
        settingsCard(1, tr2(ctx, u"GST returns"_s, u"জিএসটি রিটার্ন"_s), u"percent"_s, filingChoice, u"acc-set-gst"_s),
        settingsCard(2, tr2(ctx, u"Months"_s, u"মাস"_s), u"lock"_s, monthsCard(ctx), u"acc-set-months"_s),
        settingsCard(3, tr2(ctx, u"Where money goes"_s, u"টাকা কোথায় যায়"_s), u"account_balance_wallet"_s,
            moneyCard(ctx), u"acc-set-money"_s),
        settingsCard(4, tr2(ctx, u"Who may do what"_s, u"কে কী করতে পারেন"_s), u"groups"_s, rightsCard(ctx),
            u"acc-set-rights"_s) };
    if (ScreenSizeX::isPhone(ctx)) {
        // In a single column the rights come before the money card, the same order as in the
        // right-hand column on wider screens.
        for (int at : { 0, 1, 2, 4, 3 }) {
            column->addWidget(cards[at]);
            column->addSpacing(cardGap);
        }
    } else {
        auto *sides = new QHBoxLayout;
        sides->setSpacing(columnGap);
        const auto side = [](std::initializer_list<QWidget *> held) {
            auto *lines = new QVBoxLayout;
            lines->setSpacing(cardGap);
            for (QWidget *card : held)
                lines->addWidget(card);
            // The spare height of the shorter side goes below its cards instead of stretching
            // them.
            lines->addStretch(1);
            return lines;
        };
        sides->addLayout(side({ cards[0], cards[1], cards[2] }), 1);
        sides->addLayout(side({ cards[4], cards[3] }), 1);
        column->addLayout(sides);
    }
    // Must come before follow, which uses both the bar and the save button made inside it.
    saveBar = bar(ctx);
    column->addWidget(saveBar);
    page = new AccPage(container, router,
        { .tab = AccTab::set,
            .books = books,
            .perms = perms,
            .body = body,
            .hint = tr2(ctx, u"How the books are kept: start, months, money, who does what."_s,
                u"খাতা কীভাবে রাখা হয়: শুরু, মাস, টাকা, কে কী করেন।"_s) });
    layout()->addWidget(page);
    // Hidden at the top of build, the field stays hidden through the change of parent until it is
    // shown again here.
    limit->show();
    // The chips were all made unselected and the bar visible; this first pass sets them from the
    // draft.
    follow();
}

// Shows when and by whom the books were started; nothing here can be edited. Missing settings are
// read as a default AccSettings, so the card is built in that case too.
QWidget *AccSettingsTab::booksCard(const Ctx &ctx)
{
    const AccSettings settings = books.settings.value_or(AccSettings {});
    auto *box = new QWidget;
    QVBoxLayout *column = columnOf(box, 4);
    const QString from = BookingWordsX::longDate(ctx, settings.booksFrom);
    column->addWidget(new TextBlock(tr2(ctx, u"Started on "_s + from + u" · financial year 1 April to 31 March"_s,
                                        u"শুরু "_s + from + u" · আর্থিক বছর ১ এপ্রিল থেকে ৩১ মার্চ"_s),
        { .size = 14, .lineHeight = 1.45 }, &TolloraColors::ink));
    if (!settings.startedBy.isEmpty())
        column->addWidget(muted(tr2(ctx, u"Started by "_s + settings.startedBy, settings.startedBy + u" শুরু করেছেন"_s)));
    column->addSpacing(6);
    auto *opening = new SmallButton(tr2(ctx, u"Opening balances"_s, u"শুরুর ব্যালেন্স"_s),
        [this] { goAcc([this](const QString &to) { router.go(Location::parse(to)); }, AccTab::open); },
        u"playlist_add_check"_s);
    opening->setObjectName(u"acc-set-opening"_s);
    column->addWidget(opening, 0, Qt::AlignLeft);
    return box;
}

// Lists the months as monthRows gives them, which is told whether this user owns the months. A
// button needs both the row's action and a month held in the books.
QWidget *AccSettingsTab::monthsCard(const Ctx &ctx)
{
    auto *box = new QWidget;
    QVBoxLayout *column = columnOf(box);
    for (const MonthRow &month : monthRows(ctx, books, ownsMonths(perms.summary()))) {
        auto *row = new QWidget;
        // A row with no key of its own still gets a fixed object name to be found by.
        row->setObjectName(month.key.isEmpty() ? u"month-row-pre"_s : month.key);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, rowPad, 0, rowPad);
        line->setSpacing(10);
        line->addWidget(new StatusTile(month.icon, month.status), 0, Qt::AlignVCenter);
        auto *words = new QWidget;
        QVBoxLayout *lines = columnOf(words, 2);
        lines->addWidget(new TextBlock(month.title, { .size = 14, .weight = QFont::Bold }, &TolloraColors::ink));
        lines->addWidget(muted(month.subtitle, smallText, 1.35));
        line->addWidget(words, 1);
        // The month's number without the year, so April's buttons are reopen-4 and close-4.
        const QString number = QString::number(month.month.month());
        const AccMonth *held = books.monthOf(month.month);
        if (month.action == MonthRow::Action::reopen && held) {
            // The button keeps its own copy of the month, since held points into books, which
            // setBooks replaces.
            auto *button = new SmallButton(tr2(ctx, u"Open again"_s, u"আবার খুলুন"_s),
                [this, shown = *held] { reopen(shown); }, u"lock_open"_s);
            button->setObjectName(u"reopen-"_s + number);
            // Several rows can carry a button with the same words, so the spoken name adds the
            // month.
            button->setSpokenName(tr2(ctx, u"Open again"_s, u"আবার খুলুন"_s) + u", "_s + month.title);
            line->addWidget(button, 0, Qt::AlignVCenter);
        } else if (month.action == MonthRow::Action::close && held) {
            auto *button = new SmallButton(tr2(ctx, u"Close again"_s, u"আবার বন্ধ করুন"_s),
                [this, shown = *held] { closeAgain(shown); }, u"lock"_s);
            button->setObjectName(u"close-"_s + number);
            button->setSpokenName(tr2(ctx, u"Close again"_s, u"আবার বন্ধ করুন"_s) + u", "_s + month.title);
            line->addWidget(button, 0, Qt::AlignVCenter);
        }
        column->addWidget(row);
    }
    column->addSpacing(8);
    column->addWidget(muted(tr2(ctx,
                                u"A month closes by itself on the 11th of the next month, the day after GSTR-1 is due, "
                                u"together with its bills. After that nothing in it changes; a mistake is put right with "
                                u"a new entry. Only the owner can open a closed month again, with a reason, and History "
                                u"keeps it."_s,
                                u"পরের মাসের ১১ তারিখে, GSTR-1-এর শেষ দিনের পরের দিন, মাস নিজে থেকেই বিলসহ বন্ধ হয়। তারপর "
                                u"তাতে কিছু বদলায় না; ভুল হলে নতুন এন্ট্রি দিয়ে ঠিক করা হয়। শুধু মালিক কারণ লিখে বন্ধ মাস "
                                u"আবার খুলতে পারেন, আর ইতিহাসে তা থাকে।"_s),
        smallText, 1.45));
    return box;
}

// Builds the row for one way of paying. The index at links four lists that must keep one order:
// settingsModes, the ledger ids below, chosen.ledgers and pickers. Reordering one of them would
// put a ledger under the wrong mode.
QWidget *AccSettingsTab::modeRow(const Ctx &ctx, std::size_t at)
{
    const QString &mode = settingsModes()[at];
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 8);
    line->setSpacing(8);
    auto *word = new TextBlock(AccWordsX::modeWord(ctx, mode), { .size = 14, .weight = QFont::DemiBold },
        &TolloraColors::ink);
    word->setFixedWidth(modeWordWidth);
    line->addWidget(word, 0, Qt::AlignVCenter);
    const AccSettings settings = books.settings.value_or(AccSettings {});
    const std::array<QString, 4> ledgers { settings.cashLedgerId, settings.upiLedgerId, settings.cardLedgerId,
        settings.bankLedgerId };
    // The user's unsaved pick comes first, then the ledger in the settings.
    const QString inForceId = chosen.ledgers[at].value_or(ledgers[at]);
    if (perms.setup()) {
        const QList<AccLedger> offered = moneyLedgersFor(books, mode);
        QStringList names;
        // Stays -1 when the ledger in force is not among those offered, so the list shows no
        // choice rather than a wrong one.
        int shown = -1;
        for (const AccLedger &ledger : offered) {
            if (ledger.id == inForceId)
                shown = int(names.size());
            names << ledger.nameIn(AccWordsX::lang(ctx));
        }
        auto *picker = new Dropdown({ .items = names,
            .chosen = shown,
            .onChanged =
                [this, at](int index) {
                    // Changes made by follow are skipped, since they only mirror the draft. The
                    // index is checked against the same list the names came from.
                    if (following || index < 0 || index >= pickers[qsizetype(at)].first.size())
                        return;
                    chosen.ledgers[at] = pickers[qsizetype(at)].first[index].id;
                    follow();
                },
            .dense = true,
            .semanticsLabel = AccWordsX::modeWord(ctx, mode),
            .key = u"map-"_s + mode });
        // Rows are built in the order of the modes and each adds one picker, which is why pickers
        // can be read by at. Without the setup right the list stays empty.
        pickers.append({ offered, picker });
        line->addWidget(picker, 1);
    } else {
        line->addWidget(new TextBlock(AccWordsX::ledgerName(ctx, books, inForceId),
                            { .size = 14, .weight = QFont::Bold }, &TolloraColors::ink),
            1, Qt::AlignVCenter);
    }
    // An empty list means the setup has no value yet or names no modes; marking each row "not
    // taken" would then be misleading.
    if (!paymentModes.isEmpty() && !paymentModes.contains(mode))
        line->addWidget(muted(tr2(ctx, u"not taken"_s, u"নেওয়া হয় না"_s), 12), 0, Qt::AlignVCenter);
    return row;
}

// Holds the ledger of each way of paying, the desk limit and the desk's expense heads. The limit
// field is handed to its box here, which is why build must free it before the next page.
QWidget *AccSettingsTab::moneyCard(const Ctx &ctx)
{
    auto *box = new QWidget;
    QVBoxLayout *column = columnOf(box);
    column->addWidget(muted(tr2(ctx, u"Each way of paying lands in one ledger."_s, u"প্রতিটি পেমেন্টের ধরন একটি খাতায় যায়।"_s)));
    column->addSpacing(10);
    for (std::size_t at = 0; at < settingsModes().size(); ++at)
        column->addWidget(modeRow(ctx, at));
    column->addSpacing(12);
    column->addWidget(rule());
    column->addSpacing(12);
    column->addWidget(new FieldBox(tr2(ctx, u"Front desk expense limit (₹)"_s, u"ফ্রন্ট ডেস্কের খরচের সীমা (₹)"_s), limit,
        tr2(ctx, u"Each expense, paid at the desk. More needs the Manager."_s,
            u"ডেস্কে দেওয়া প্রতিটি খরচ। বেশি হলে ম্যানেজার লাগবে।"_s)));
    column->addSpacing(14);
    auto *heads = new QWidget;
    auto *wrap = new WrapRow(WrapRow::Align::Start, 8, heads);
    const QString lang = AccWordsX::lang(ctx);
    for (const AccLedger &ledger : headCandidates(books)) {
        const QString id = ledger.id;
        auto *chip = new PickChip(ledger.nameIn(lang), PickLook::normal,
            perms.setup() ? std::function<void()>([this, id] {
                // Read when the chip is tapped. The first tap starts from the saved heads; later
                // taps go on from the draft, so earlier picks are kept.
                const AccSettings settings = books.settings.value_or(AccSettings {});
                chosen.heads = toggledHeads(chosen.heads.value_or(settings.deskHeads), id);
                follow();
            })
                          : std::function<void()>(),
            QString(), headIcon(ledger));
        chip->setObjectName(headKey(ledger));
        wrap->addWidget(chip);
        // Kept with its ledger id so that follow can set the look; a tap changes only the draft.
        chips.append({ id, chip });
    }
    column->addWidget(new FieldBox(tr2(ctx, u"Heads on the desk"_s, u"ডেস্কের খরচের খাত"_s), heads,
        tr2(ctx, u"The tiles staff tap in Add expense; every other cost ledger is under \"Something else\"."_s,
            u"খরচ লেখার সময় স্টাফ যে টাইলগুলো চাপেন; বাকি সব খরচের খাতা \"অন্য কিছু\"-র মধ্যে।"_s)));
    return box;
}

// Both forms of the rights are built at once, and the view switches between them by width, so
// resizing needs no rebuild. Rights are not changed here; the button leads to the staff page.
QWidget *AccSettingsTab::rightsCard(const Ctx &ctx)
{
    auto *box = new QWidget;
    QVBoxLayout *column = columnOf(box);
    auto *view = new RightsView(rightsTable(ctx), rightsBlocks(ctx));
    view->setObjectName(u"acc-set-rights-view"_s);
    column->addWidget(view);
    column->addSpacing(10);
    column->addWidget(new InfoNote(tr2(ctx,
        u"Accountant: a ready-made role for your CA: sees accounts, makes entries, exports GST; no bookings or check-in."_s,
        u"হিসাবরক্ষক: আপনার CA-র জন্য তৈরি ভূমিকা: হিসাব দেখেন, এন্ট্রি করেন, জিএসটি রপ্তানি করেন; বুকিং বা চেক-ইন নয়।"_s)));
    column->addSpacing(8);
    auto *team = new SmallButton(tr2(ctx, u"Change in Staff & access"_s, u"স্টাফ ও অ্যাক্সেস-এ বদলান"_s),
        [this] { router.go(Location::parse(u"/app/team"_s)); }, u"manage_accounts"_s);
    team->setObjectName(u"acc-set-team"_s);
    column->addWidget(team, 0, Qt::AlignLeft);
    return box;
}

namespace {

class BarBox final : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = Ctx::of(this).colors;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        // The half pixel inset keeps the 1 wide outline inside the widget: in a width of 400 the
        // line's middle runs from 0.5 to 399.5, and no edge is cut off.
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), barRadius, barRadius);
        painter.fillPath(shape, c.surface);
        painter.setPen(QPen(c.line, 1));
        painter.drawPath(shape);
    }
};

} // namespace

// Makes the bar and sets saveButton along the way. Whether the bar shows is left to follow.
QWidget *AccSettingsTab::bar(const Ctx &ctx)
{
    auto *box = new BarBox;
    box->setObjectName(u"acc-settings-bar"_s);
    auto *wrap = new WrapRow(WrapRow::Align::End, 10, box);
    wrap->setContentsMargins(12, 12, 12, 12);
    wrap->addWidget(new TextBlock(tr2(ctx, u"Changes not saved yet"_s, u"বদল এখনও সেভ হয়নি"_s),
        { .size = 14, .weight = QFont::DemiBold }, &TolloraColors::ink));
    auto *undoButton = new OutlineButton(tr2(ctx, u"Undo changes"_s, u"বদল ফেরান"_s), [this] { undo(); });
    undoButton->setObjectName(u"acc-settings-undo"_s);
    wrap->addWidget(undoButton);
    // The page can be rebuilt while a save is under way, so the new button starts out with the
    // current busy state.
    saveButton = new GoButton(tr2(ctx, u"Save"_s, u"সেভ করুন"_s), [this] { save(); },
        { .icon = u"check"_s, .busy = saving, .tone = GoTone::create });
    saveButton->setObjectName(u"acc-settings-save"_s);
    wrap->addWidget(saveButton);
    return box;
}

// Brings the widgets in line with the draft without making new ones. Callbacks change chosen and
// then call this, so one path updates the controls and the bar.
void AccSettingsTab::follow()
{
    if (!page)
        return;
    // While this is set, the pickers ignore the changes that setCurrentIndex below reports.
    following = true;
    const AccSettings settings = books.settings.value_or(AccSettings {});
    const SettingsDraft now = inForce(settings, chosen);
    filingChoice->setChosen(now.filing);
    // The same order as in modeRow, since pickers are matched to these ids by position.
    const std::array<QString, 4> ids { now.cashLedgerId, now.upiLedgerId, now.cardLedgerId, now.bankLedgerId };
    for (qsizetype at = 0; at < pickers.size(); ++at) {
        const auto &[offered, picker] = pickers[at];
        int shown = -1;
        for (qsizetype one = 0; one < offered.size(); ++one) {
            if (offered[one].id == ids[std::size_t(at)])
                shown = int(one);
        }
        if (picker->currentIndex() != shown)
            picker->setCurrentIndex(shown);
    }
    for (const auto &[id, chip] : chips)
        chip->setLook(now.deskHeads.contains(id) ? PickLook::on : PickLook::normal);
    // Text the user typed is already in chosen, so the field is not rewritten while typing, only
    // after an undo or a refill.
    if (limit->text() != chosen.limitText)
        limit->setText(chosen.limitText);
    saveBar->setVisible(perms.setup() && dirty());
    saveButton->setBusy(saving);
    following = false;
}

void AccSettingsTab::undo()
{
    chosen.undo(books.settings.value_or(AccSettings {}));
    // The sent limit goes too, so that dirty compares with the books' own limit again.
    limitSent.reset();
    follow();
}

// Sends the whole draft laid over the settings, not just the changed parts. Without an api or
// settings, or with a save already running, it does nothing.
QCoro::Task<> AccSettingsTab::save()
{
    const std::shared_ptr<AccountsApi> api = container.read(accountsApiProvider);
    if (!api || saving || !books.settings)
        co_return;
    saving = true;
    // Shows the save button as busy before the first wait.
    follow();
    // The tab can be deleted while the write is under way. After each wait this is asked before
    // any member is touched.
    const Alive alive(this);
    // A copy held by the coroutine, as the words are still needed after the wait; the lambda below
    // refers to it.
    const Ctx words = Ctx::of(this);
    // Fixed at this point, so the request and the limit noted afterwards agree even if the draft
    // changes meanwhile.
    const SettingsDraft sent = inForce(*books.settings, chosen);
    QString failure;
    auto writing = writeOnce<AccBooks>(this, saves, sent.toJson(),
        [api, sent](WriteKey key) { return api->saveSettings(sent, std::move(key)); },
        [&words]() -> const Ctx & { return words; }, failure);
    const std::optional<AccBooks> saved = co_await writing;
    if (!alive)
        co_return;
    saving = false;
    // The draft is left as it was, so the bar stays up and the same changes can be sent again.
    if (!saved) {
        follow();
        Toast::show(this, failure, true);
        co_return;
    }
    // The books returned by the write are only tested for being there; the tab gets its new ones
    // through setBooks.
    refreshAccounts(container);
    // The choices go; the field keeps the limit sent, and counts it as the limit, until the books
    // that carry it arrive.
    chosen.filing.reset();
    chosen.ledgers = {};
    chosen.heads.reset();
    chosen.limitText = limitTextOf(sent.deskLimit);
    chosen.filledLimit = sent.deskLimit;
    limitSent = sent.deskLimit;
    follow();
    Toast::show(this, tr2(words, u"Accounts settings saved"_s, u"হিসাবের সেটিংস সেভ হলো"_s));
}

// Closes an opened month once more. The month is taken by value because the coroutine runs on
// after the click that started it has returned.
QCoro::Task<> AccSettingsTab::closeAgain(AccMonth month)
{
    const std::shared_ptr<AccountsApi> api = container.read(accountsApiProvider);
    if (!api || monthBusy)
        co_return;
    // Shared with reopen, so only one month is being changed at a time. It is released on failure
    // as well, or the month buttons would stop working.
    monthBusy = true;
    const Alive alive(this);
    const Ctx words = Ctx::of(this);
    const QDate first = month.month;
    QString failure;
    auto writing = writeOnce<AccBooks>(this, closes, QJsonObject { { u"close"_s, first.toString(Qt::ISODate) } },
        [api, first](WriteKey key) { return api->closeAgain(first, std::move(key)); },
        [&words]() -> const Ctx & { return words; }, failure);
    const std::optional<AccBooks> closed = co_await writing;
    if (!alive)
        co_return;
    monthBusy = false;
    if (!closed) {
        Toast::show(this, failure, true);
        co_return;
    }
    refreshAccounts(container);
    const QString name = AccWordsX::monthName(words, first);
    Toast::show(this, tr2(words, name + u" is closed again"_s, name + u" আবার বন্ধ হলো"_s));
}

// Asks for a reason in a dialog, then opens the month. There are two waits, one for the answer and
// one for the write, each followed by its own check that the tab is still there.
QCoro::Task<> AccSettingsTab::reopen(AccMonth month)
{
    if (monthBusy)
        co_return;
    // Set while the dialog is open too, so a second click cannot bring up another one.
    monthBusy = true;
    const Alive alive(this);
    const Ctx words = Ctx::of(this);
    const QDate first = month.month;
    const QString name = AccWordsX::monthName(words, first);
    auto *content = new QWidget;
    content->setMaximumWidth(reasonWidth);
    QVBoxLayout *column = columnOf(content, 12);
    column->addWidget(new TextBlock(tr2(words,
                                        u"Bills and entries of the month can change again until you close it, or till the "
                                        u"end of today. Write why; History keeps it."_s,
                                        u"আপনি বন্ধ না করা পর্যন্ত, বা আজকের দিন শেষ পর্যন্ত, মাসের বিল আর এন্ট্রি আবার বদলানো "
                                        u"যাবে। কারণ লিখুন; ইতিহাসে থাকবে।"_s),
        { .size = 14, .lineHeight = 1.45 }, &TolloraColors::ink));
    auto *why = new SetupInput({ .hintText = tr2(words, u"Write the reason"_s, u"কারণ লিখুন"_s),
        .autofocus = true,
        .maxLength = reasonLength,
        .semanticsLabel = tr2(words, u"Write the reason"_s, u"কারণ লিখুন"_s),
        .key = u"reopen-why"_s });
    column->addWidget(why);
    // The field belongs to the dialog and may be gone once the answer is in, so its text is copied
    // out with each change.
    QString typed;
    const QMetaObject::Connection typing = QObject::connect(
        why->lineEdit(), &QLineEdit::textChanged, why, [&typed](const QString &text) { typed = text; });
    // Both buttons only close the dialog with an answer; the work happens after the wait below.
    auto *no = new SmallButton(tr2(words, u"Close"_s, u"বন্ধ করুন"_s), [content] { Overlay::close(content, false); });
    no->setObjectName(u"reopen-no"_s);
    auto *yes = new GoButton(tr2(words, u"Open again"_s, u"আবার খুলুন"_s), [content] { Overlay::close(content, true); });
    yes->setObjectName(u"reopen-go"_s);
    auto dialog = std::make_unique<HelpAlertDialog>(container,
        HelpAlertParts { .slug = u"start-the-books"_s,
            .title = new KitLabel(tr2(words, u"Open "_s + name + u" again?"_s, name + u" আবার খুলবেন?"_s), 18,
                QFont::Bold, &TolloraColors::ink),
            .content = content,
            .actions = { no, yes } });
    auto asking = showHelpDialog(this, std::move(dialog));
    const std::optional<QVariant> answer = co_await asking;
    // The connection writes to a local of this coroutine, so it is cut before that local can go
    // out of scope.
    QObject::disconnect(typing);
    const QString given = typed.trimmed();
    if (!alive)
        co_return;
    // Released here so that each early return below leaves the buttons usable. There is no wait
    // before it is set again for the write, so nothing can slip in between.
    monthBusy = false;
    // A dialog that ends without an answer counts as a no.
    if (!answer || !answer->toBool())
        co_return;
    // The text was trimmed, so a reason of spaces alone is turned away and nothing is sent.
    if (given.isEmpty()) {
        Toast::show(this, tr2(words, u"Pick a reason"_s, u"একটা কারণ বাছুন"_s), true);
        co_return;
    }
    const std::shared_ptr<AccountsApi> api = container.read(accountsApiProvider);
    if (!api)
        co_return;
    monthBusy = true;
    QString failure;
    // The reason is part of the write's content next to the month, so the same month with another
    // reason makes a different body.
    auto writing = writeOnce<AccBooks>(this, reopens,
        QJsonObject { { u"reopen"_s, first.toString(Qt::ISODate) }, { u"reason"_s, given } },
        [api, first, given](WriteKey key) { return api->reopen(first, given, std::move(key)); },
        [&words]() -> const Ctx & { return words; }, failure);
    const std::optional<AccBooks> opened = co_await writing;
    if (!alive)
        co_return;
    monthBusy = false;
    if (!opened) {
        Toast::show(this, failure, true);
        co_return;
    }
    // As after the other writes, the rows change when the refreshed books arrive, not here.
    refreshAccounts(container);
    Toast::show(this, tr2(words, name + u" is open again"_s, name + u" আবার খোলা হলো"_s));
}
