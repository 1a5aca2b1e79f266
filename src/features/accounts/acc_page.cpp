/*
 * Builds the frame that every accounts section stands in and keeps it matched to the window, the
 * chosen entry and the user's rights. The constructor nests header, strip, hint and body in a
 * ShellPage and wraps that in a WideningSlot, but leaves the header's words and the strip to
 * refreshHeader, which needs a Ctx. Once the context arrives, `placed` opens the way for
 * refreshHeader and followSelection, which run again as the hotel, the selected voucher or the
 * width changes. The selected voucher lives in its provider, and the page only follows it. The
 * strip navigates through its `go` callback, which AccPage turns into a router call.
 */
#include "acc_page.h"

#include "acc_stand_ins.h"
#include "features/accounts/plain_entry/new_entry.h"
#include "features/accounts/expense_dialog/expense_dialog.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/l10n_x.h"
#include "core/help/help_menu_button.h"
#include "core/layout/screen_size.h"
#include "core/routing/router.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/theme/linear_gradient.h"
#include "core/widgets/band/page_header.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/band_colors.h"
#include "core/widgets/controls/create_button.h"
#include "core/widgets/controls/glass_button.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/top_icon_button.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/popup_menu.h"
#include "core/widgets/rise_in.h"
#include "core/widgets/skeleton.h"
#include "core/widgets/wrap_row.h"
#include "features/report_engine/report_sheet.h"
#include "features/shell/shell_page.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int loadingBoxes = 3;
constexpr qreal loadingHeight = 96;
constexpr int loadingGap = 12;
constexpr qreal loadingRadius = 18;
constexpr qreal loaderSize = 56;
constexpr int stripAbove = 14;
constexpr qreal reportItemWidth = 250;
constexpr qreal reportItemHeight = 52;
constexpr qreal reportIconBox = 34;
constexpr qreal hintSize = 13;
constexpr int besideFrom = 1280;
constexpr int wideFrom = 1600;
constexpr int besideWidth = 480;
constexpr int wideWidth = 560;
constexpr int overWidth = 600;

// Left to right order on the strip. The reports and settings pills are not listed because AccTabs
// adds them after these, with a menu and an icon of their own.
const AccTab stripPills[] { AccTab::home, AccTab::day, AccTab::exp, AccTab::led, AccTab::cb };
// Feeds both the reports menu and isReport, so a tab added here also marks the reports pill. It
// needs its own case in reportSecondLine too, or it falls to the default text there.
const AccTab reportTabs[] { AccTab::tb, AccTab::pl, AccTab::bs, AccTab::gst };

bool isReport(AccTab tab) { return std::find(std::begin(reportTabs), std::end(reportTabs), tab) != std::end(reportTabs); }

QString reportSecondLine(AccTab tab)
{
    switch (tab) {
    case AccTab::tb:
        return u"Trial Balance"_s;
    case AccTab::pl:
        return u"Profit & Loss A/c"_s;
    case AccTab::bs:
        return u"Balance Sheet"_s;
    default:
        return u"GST Reports"_s;
    }
}

// Where the phone's back arrow goes from a section.
QString backFrom(AccTab tab)
{
    // Three levels: the start page leaves the accounts, the statement and the opening balances
    // step back to Ledgers, and the other sections step back to the start page.
    if (tab == AccTab::home)
        return u"/app/settings"_s;
    if (tab == AccTab::stmt || tab == AccTab::open)
        return AccTab(AccTab::led).location();
    return AccTab(AccTab::home).location();
}

// One report of the strip's menu: the section's icon in a rounded box, its label and the name
// accountants know it by.
class ReportItem final : public PaintedControl {
public:
    ReportItem(AccTab tab, bool current, AccGo go)
        : PaintedControl(QAccessible::MenuItem, nullptr)
        , tab(tab)
        , current(current)
    {
        setObjectName(u"acc-tab-"_s + tab.name());
        // The callback handed to PopupMenu::choose holds copies of `go` and the tab, so it does
        // not need this item to be alive when it runs.
        setTap([this, go = std::move(go)] { PopupMenu::choose(this, [go, tab = this->tab] { goAcc(go, tab); }); });
        setMinimumSize(int(reportItemWidth), int(reportItemHeight));
    }

    QSize sizeHint() const override { return { int(reportItemWidth), int(reportItemHeight) }; }

protected:
    QString spokenName() const override { return tab.label(ctx()) + u", "_s + reportSecondLine(tab); }

    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = colors();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()).adjusted(4, 1, -4, -1), 12, 12);
        // Painted from back to front: the mark of the current report, then the hover or press
        // feedback over it, then icon and text, so that the feedback does not cover the words.
        if (current)
            painter.fillPath(shape, c.blueSoft);
        paintFeedback(painter, shape, c.fill);
        // At the minimum size of 250 by 52 the box spans x 14 to 48 and y 9 to 43; the text then
        // starts at 60 and has 178 left, with 12 free on the right.
        const QRectF box(14, (height() - reportIconBox) / 2, reportIconBox, reportIconBox);
        QPainterPath iconBox;
        iconBox.addRoundedRect(box, 10, 10);
        painter.fillPath(iconBox, c.fill);
        Icon::paint(painter, box, tab.icon(), c.primary, 18);
        const qreal left = box.right() + 12;
        TextLook title { .size = 14, .weight = current ? QFont::Bold : QFont::Medium };
        TextLook second { .size = 12 };
        painter.setPen(c.ink);
        painter.setFont(title.wholeFont());
        painter.drawText(QRectF(left, 7, width() - left - 12, 20), Qt::AlignLeft | Qt::AlignVCenter, tab.label(ctx()));
        painter.setPen(c.muted);
        painter.setFont(second.wholeFont());
        painter.drawText(QRectF(left, 27, width() - left - 12, 18), Qt::AlignLeft | Qt::AlignVCenter, reportSecondLine(tab));
    }

private:
    AccTab tab;
    bool current;
};

} // namespace

// Starts from the 1st of the month of `today` and moves it only if it breaks a limit. With today
// the 20th and the earliest start the 5th of the same month, the 1st is too early and the 5th is
// returned. An invalid earliest start sets no limit; if both dates are invalid, so is the result.
QDate startBooksFrom(const AccBooks &books)
{
    const QDate first(books.today.year(), books.today.month(), 1);
    if (books.earliestStart.isValid() && first < books.earliestStart)
        return books.earliestStart;
    if (books.today.isValid() && first > books.today)
        return books.today;
    return first;
}

EntryDrawerPlace entryDrawerPlace(qreal windowWidth)
{
    // The widest limit must be tested first, since a window of 1600 also passes the tests below
    // it. The limits are inclusive: 1599 still gives 480 beside the page, 1600 gives 560.
    if (windowWidth >= wideFrom)
        return { WideningSlot::Mode::beside, wideWidth };
    if (windowWidth >= besideFrom)
        return { WideningSlot::Mode::beside, besideWidth };
    if (windowWidth >= ScreenSizeX::desktopWidth)
        return { WideningSlot::Mode::over, overWidth };
    return { WideningSlot::Mode::hidden, overWidth };
}

// The box is returned without a parent, so it belongs to the caller until it is put into a layout.
QWidget *accLoading()
{
    auto *box = new QWidget;
    box->setObjectName(u"acc-loading"_s);
    QVBoxLayout *column = columnOf(box, loadingGap);
    for (int i = 0; i < loadingBoxes; ++i)
        column->addWidget(new Skeleton(loadingHeight, std::nullopt, loadingRadius));
    column->addWidget(new BrandLoader(loaderSize), 0, Qt::AlignHCenter);
    return box;
}

HintLine::HintLine(const QString &text, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"acc-hint"_s);
    columnOf(this, 0, { 14, 10, 14, 10 })->addWidget(new TextBlock(text, { .size = hintSize }, &TolloraColors::muted));
}

// Relies on the constructor having put a TextBlock under this widget; the result of findChild is
// used without a null check, so that child must stay.
void HintLine::setText(const QString &text) { findChild<TextBlock *>()->setText(text); }

void HintLine::paintEvent(QPaintEvent *)
{
    const Ctx &ctx = Ctx::of(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = ctx.colors.surface;
    fill.setAlphaF(ctx.colors.isDark ? 0.55 : 0.9);
    painter.setPen(QPen(ctx.colors.line, 1));
    painter.setBrush(fill);
    // A pen of width 1 is centred on its path, so the half-pixel inset keeps the whole border
    // inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

// `label` is kept as a function and asked at each measuring and painting, so the words follow the
// current language. `selectedLook` starts at its end value, so a pill built as selected does not
// fade in. `onTap` may be empty at first: AccTabs sets it afterwards, because its actions need the
// pill's own pointer.
AccPill::AccPill(std::function<QString(const Ctx &)> label, bool selected, std::function<void()> onTap,
    const QString &icon, bool arrow, QWidget *parent)
    : PaintedControl(QAccessible::PageTab, parent)
    , label(std::move(label))
    , icon(icon)
    , arrow(arrow)
    , selectedLook(this, selected ? 1 : 0)
    , hoverLook(this, 0)
{
    setTap(std::move(onTap));
    setSelected(selected);
    setFixedHeight(int(height));
    selectedLook.onFrame([this] { update(); });
    hoverLook.onFrame([this] { update(); });
}

QString AccPill::spokenName() const { return label(ctx()); }

// A hidden pill jumps to its new look. Visibility is tested first, so the context is not asked for
// while the pill is hidden.
Motion AccPill::motion() const { return isVisible() && !ctx().reduceMotion ? Motion::Animated : Motion::Instant; }

void AccPill::pick(bool selected)
{
    // The selected state, and with it the font weight, changes at once; only the fill and the
    // border take `lookTime`.
    setSelected(selected);
    selectedLook.animateTo(selected ? 1 : 0, lookTime, Easing::standard, motion());
}

bool AccPill::event(QEvent *event)
{
    // The base class handles the event first, so that isHovered() is read after it has seen the
    // enter or leave.
    const bool handled = PaintedControl::event(event);
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave)
        hoverLook.animateTo(isHovered() ? 1 : 0, lookTime, Easing::standard, motion());
    return handled;
}

QSize AccPill::sizeHint() const
{
    if (!icon.isEmpty())
        return { int(height) + 4, int(height) };
    // Measured in bold even when not selected, so the pill keeps its width when its text turns
    // bold. A text 60.3 wide needs 60.3 + 32 = 92.3 and gets 93; with the arrow another 18 + 2 are
    // added, which makes 113.
    const TextLook look { .size = textSize, .weight = QFont::Bold };
    const qreal text = look.width(label(ctx()));
    return { int(std::ceil(text + 2 * padding + (arrow ? arrowSize + 2 : 0))), int(height) };
}

void AccPill::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, box.height() / 2, box.height() / 2);
    const qreal chosen = selectedLook.value();
    painter.fillPath(shape, lerpColor(BandColors::fill, QColor::fromRgba(0xFF0A1428), chosen));
    // The border fades out as the fill turns: at 0.25 it keeps three quarters of its own alpha,
    // and at 1 it is not drawn.
    if (chosen < 1) {
        QColor edge = BandColors::border;
        edge.setAlphaF(edge.alphaF() * (1 - chosen));
        painter.setPen(QPen(edge, 1));
        painter.drawPath(shape);
    }
    // The wash fades in and out; a press shows it at once.
    QColor wash = BandColors::hoverWash;
    wash.setAlphaF(wash.alphaF() * hoverLook.value());
    // After the pointer leaves, `hoverLook` is still running down to 0 while isHovered() is
    // already false, so the rest of the wash is painted here. While hovered or pressed, it goes
    // through paintFeedback alone.
    if (!isHovered() && !isDown())
        painter.fillPath(shape, wash);
    paintFeedback(painter, shape, isDown() ? BandColors::hoverWash : wash);
    // An icon pill draws neither label nor arrow; its label still serves as the spoken name.
    if (!icon.isEmpty()) {
        Icon::paint(painter, box, icon, Qt::white, 20);
        return;
    }
    const TextLook look { .size = textSize, .weight = isSelected() ? QFont::Bold : QFont::Medium };
    painter.setPen(Qt::white);
    painter.setFont(look.wholeFont());
    QRectF text = box.adjusted(padding, 0, -padding, 0);
    // Takes the same 18 + 2 off the right that sizeHint added for the arrow, so the label keeps
    // its full measured width.
    if (arrow) {
        Icon::paint(painter, QRectF(text.right() - arrowSize, box.top(), arrowSize, box.height()), u"expand_more"_s,
            Qt::white, arrowSize);
        text.setRight(text.right() - arrowSize - 2);
    }
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, label(ctx()));
}

// The result is compared with the names of the strip's pills and with "reports"; the settings pill
// does not use it and tests the tab itself.
QString AccTabs::markedPill(AccTab tab)
{
    if (tab == AccTab::stmt || tab == AccTab::open)
        return u"led"_s;
    if (isReport(tab))
        return u"reports"_s;
    return tab.name();
}

AccTabs::AccTabs(AccTab tab, AccGo go, QWidget *parent)
    : QWidget(parent)
    , shown(tab)
    , go(std::move(go))
{
    setObjectName(u"acc-tabs"_s);
    auto *row = new WrapRow(WrapRow::Align::Start, gap, this);
    row->setContentsMargins(0, 0, 0, 0);
    const QString marked = markedPill(tab);
    for (AccTab pill : stripPills) {
        auto *one = new AccPill([pill](const Ctx &ctx) { return pill.label(ctx); }, marked == pill.name(), {});
        // Set after construction because the action captures `one`, which has no value until the
        // pill exists.
        one->setTapAction([this, one, pill] { goMarked(one, pill); });
        one->setObjectName(u"acc-tab-"_s + pill.name());
        row->addWidget(one);
    }
    // On a report section the pill carries that report's own label in place of "Reports", so the
    // strip tells which one is open.
    auto *reports = new AccPill(
        [tab](const Ctx &ctx) { return isReport(tab) ? tab.label(ctx) : tr2(ctx, u"Reports"_s, u"রিপোর্ট"_s); },
        marked == u"reports"_s, {}, {}, true);
    reports->setObjectName(u"acc-tab-reports"_s);
    reports->setTapAction([this, reports] { openReports(reports); });
    row->addWidget(reports);
    auto *settings = new AccPill([](const Ctx &ctx) { return tr2(ctx, u"Settings"_s, u"সেটিংস"_s); },
        tab == AccTab::set, {}, u"tune"_s);
    settings->setTapAction([this, settings] { goMarked(settings, AccTab::set); });
    settings->setObjectName(u"acc-tab-set"_s);
    settings->setToolTip(u"Settings"_s);
    row->addWidget(settings);
}

void AccTabs::goMarked(AccPill *tapped, AccTab to)
{
    // The tapped pill turns selected while its section opens.
    for (AccPill *pill : findChildren<AccPill *>())
        pill->pick(pill == tapped);
    // Navigation comes last, so nothing in this method runs after the route has changed.
    goAcc(go, to);
}

void AccTabs::openReports(QWidget *anchor)
{
    // The menu and its items are built anew whenever the toggle calls this function, with the
    // labels of that moment. `shown` is the tab the strip was built for. A report chosen here
    // navigates from its ReportItem and does not pass through goMarked.
    reportsMenu.toggle([this, anchor]() -> PopupMenu * {
        QList<QWidget *> items;
        for (AccTab report : reportTabs)
            items.append(new ReportItem(report, report == shown, go));
        return new PopupMenu(anchor, tr2(Ctx::of(this), u"Reports"_s, u"রিপোর্ট"_s), items,
            { .minWidth = int(reportItemWidth) + 16, .gap = menuGap });
    });
}

// `parts` must stay declared before `head` in the class: members are initialised in that order,
// and the header's help is picked from `parts.tab`.
AccPage::AccPage(ProviderContainer &container, Router &router, AccPageParts given, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , router(router)
    , parts(std::move(given))
    , head(new PageHeader({ .help = accGuide(parts.tab), .helpButton = headerHelp(container) }))
    , stripBox(new QWidget)
{
    setObjectName(u"AccPage"_s);
    columnOf(stripBox, 0, { 0, stripAbove, 0, 0 });
    auto *top = new QWidget;
    QVBoxLayout *topColumn = columnOf(top);
    topColumn->addWidget(new RiseIn(head, 0));
    topColumn->addWidget(new RiseIn(stripBox, 1));

    auto *body = new QWidget;
    QVBoxLayout *column = columnOf(body, hintGap);
    if (parts.hint && !parts.plain) {
        hintLine = new HintLine(*parts.hint);
        column->addWidget(hintLine);
    }
    if (parts.body)
        column->addWidget(parts.body);
    // Takes up the spare height, so a short body stays at the top.
    column->addStretch(1);

    ShellPage::Refresh refresh;
    // Without a co_await the task is finished as soon as refreshAccounts returns; it does not wait
    // for the answers to come in. For a plain frame `refresh` stays empty.
    if (!parts.plain)
        refresh = [this]() -> QCoro::Task<> {
            refreshAccounts(this->container);
            co_return;
        };
    page = new ShellPage(top, body, std::move(refresh), maxWidth);
    slot = new WideningSlot(page);
    columnOf(this)->addWidget(slot);
    // The header reads its context: before the page stands under its root, the arrival draws it.
    container.watch(currentHotelProvider, this, [this](const std::optional<HotelSummary> &) {
        if (placed)
            refreshHeader();
    });
    // No `placed` test is needed here, because followSelection makes it itself.
    if (!parts.plain)
        container.watch(selectedVoucherProvider, this, [this](const std::optional<QString> &) { followSelection(); });
}

bool AccPage::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (contextArrived(this, event)) {
        // Must be set before the two calls, since followSelection returns at once while it is
        // false.
        placed = true;
        refreshHeader();
        followSelection();
    }
    return handled;
}

void AccPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    followSelection();
}

void AccPage::keyPressEvent(QKeyEvent *event)
{
    // Escape only clears the selection; the watch on the provider then has followSelection close
    // the drawer, so there is one way to close it. With the drawer hidden, the key goes on to the
    // base class and the choice is kept.
    if (event->key() == Qt::Key_Escape && drawerFor && slot->mode() != WideningSlot::Mode::hidden) {
        container.notifier(selectedVoucherProvider).set(std::nullopt);
        return;
    }
    QWidget::keyPressEvent(event);
}

// The drawer of the chosen entry, on desktops only; a narrower window hides it and keeps the choice.
void AccPage::followSelection()
{
    if (!placed || parts.plain)
        return;
    const Ctx &ctx = Ctx::forMeasuring(this);
    const EntryDrawerPlace where = entryDrawerPlace(ctx.width);
    // Read before arrange() changes the mode, because the focus rule at the end compares the old
    // place with the new one.
    const bool wasOver = drawerFor && slot->mode() == WideningSlot::Mode::over;
    slot->arrange(where.mode, where.width);
    const std::optional<QString> chosen = container.read(selectedVoucherProvider);
    // Slides only when a drawer opens on a page that already stood without one. An entry already
    // chosen at the first reading, or one replacing another, appears at once.
    const bool slides = selectionRead && !drawerFor && !ctx.reduceMotion;
    selectionRead = true;
    if (!chosen) {
        if (drawerFor)
            slot->close();
        drawerFor.reset();
        return;
    }
    const bool over = where.mode == WideningSlot::Mode::over;
    const bool fresh = chosen != drawerFor;
    // Runs in the hidden mode as well, so widening the window later only has to arrange the slot.
    // A resize with the same entry does not build the drawer again.
    if (fresh) {
        slot->open(voucherDrawer(container, router, *chosen, over), slides ? Motion::Animated : Motion::Instant);
        // Remembers what is shown; without it each resize would count as a fresh choice and build
        // a new drawer.
        drawerFor = chosen;
    }
    // Floating over the page, the drawer holds the keyboard; beside it, the page keeps it.
    if (over && (fresh || !wasOver))
        slot->drawer()->setFocus(Qt::OtherFocusReason);
}

void AccPage::setReport(std::optional<ReportSource> report)
{
    const bool had = bool(parts.report);
    parts.report = std::move(report);
    // The header is rebuilt only when the button has to appear or go. A report replaced by another
    // needs no rebuild, since the button reads `parts.report` when tapped.
    if (placed && had != bool(parts.report))
        refreshHeader();
}

void AccPage::setHint(const QString &hint)
{
    // Does nothing when the page was built without a hint or as a plain frame. The cast holds
    // because the constructor stores nothing but a HintLine here.
    if (auto *line = static_cast<HintLine *>(hintLine))
        line->setText(hint);
}

void AccPage::refreshHeader()
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    const bool phone = ScreenSizeX::isPhone(ctx);
    const AccTab tab = parts.tab;
    const AccPerms &perms = parts.perms;
    const std::optional<HotelSummary> hotel = container.read(currentHotelProvider);
    head->setTitle(parts.title ? *parts.title
                               : (tab == AccTab::home ? tr2(ctx, u"Accounts"_s, u"হিসাব"_s) : tab.label(ctx)));
    head->setEyebrow(tab == AccTab::home ? (hotel ? hotel->name() : QString()) : tr2(ctx, u"Accounts"_s, u"হিসাব"_s));
    head->setTitleSize(phone ? 24 : 28);
    const QString back = backFrom(tab);
    // An empty function on wider windows takes the place of one set while the window was
    // phone-sized.
    head->setBack(phone ? std::function<void()>([this, back] { this->router.go(Location::parse(back)); })
                        : std::function<void()>());
    QList<QWidget *> actions;
    // `noEntries` takes both buttons off the start and day sections, but "Add expense" on the
    // expense section depends on the right and the window alone.
    const bool entrySection = !parts.noEntries && (tab == AccTab::home || tab == AccTab::day);
    if (!phone && perms.expense() && (entrySection || tab == AccTab::exp))
        actions.append(new CreateButton(tr2(ctx, u"Add expense"_s, u"খরচ লিখুন"_s),
            [this] { openExpense(this->container, this); }, false, u"account_balance_wallet"_s, u"acc-add-expense"_s));
    if (!phone && perms.entry() && entrySection)
        actions.append(new GlassButton(tr2(ctx, u"New entry"_s, u"নতুন এন্ট্রি"_s),
            [this] { openNewEntry(this->container, this, parts.perms); }, u"add"_s, u"acc-new-entry"_s));
    if (parts.report) {
        const auto print = [this] {
            // Tested again at the tap, because setReport may have changed the report since the
            // button was made.
            if (parts.report)
                openReportSheet(this->container, this, *parts.report);
        };
        const QString words = tr2(ctx, u"Print or send"_s, u"প্রিন্ট বা পাঠান"_s);
        QWidget *button = phone ? static_cast<QWidget *>(new TopIconButton(u"print"_s, words, print, true))
                                : new GlassButton(words, print, u"print"_s, u"acc-print"_s);
        button->setObjectName(u"acc-print"_s);
        actions.append(button);
    }
    head->setActions(actions);
    const bool wantStrip = !phone && perms.view();
    // The strip is kept when nothing about it changed, so a header refresh does not cut off a
    // running fade. `delete` accepts the null pointer of a page that had no strip, and Qt takes a
    // deleted widget out of its layout.
    if (wantStrip != bool(tabs) || phone != shownPhone) {
        delete tabs;
        tabs = nullptr;
        if (wantStrip) {
            tabs = new AccTabs(tab, [this](const QString &to) { this->router.go(Location::parse(to)); });
            stripBox->layout()->addWidget(tabs);
        }
    }
    // The whole box is hidden, since it has a top margin of 14 even without a strip in it.
    stripBox->setVisible(wantStrip);
    if (hintLine)
        hintLine->setVisible(!phone);
    // Stored last, because the strip test above compares it with the previous run.
    shownPhone = phone;
}
