// The panel that moves the month's "Something else" expenses into a head: the desk's own or a new
// one. The rows stay while the user ticks; a tick only repaints them and the parts that count.

#include "something_else.h"

#include "core/async/alive.h"
#include "core/format/booking_words.h"
#include "core/format/date_format.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/overlay/overlay.h"
#include "core/paint/rounded_box.h"
#include "core/state/next_turn.h"
#include "core/state/provider_container.h"
#include "core/theme/icon.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/section_label.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/desk/desk_bits.h"
#include "core/widgets/desk/desk_foot.h"
#include "core/widgets/desk/desk_frame.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/desk/show_desk_panel.h"
#include "core/widgets/form/dropdown.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/kept_focus.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/toast.h"
#include "core/widgets/wrap_row.h"
#include "features/accounts/accounts_state.h"
#include "features/accounts/accounts_words.h"
#include "features/accounts/party/party_views.h"
#include "features/setup/setup_data/setup_dates.h"
#include "sort_rules.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPaintEvent>
#include <QPointer>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int sortWidth = 820;
constexpr int headNameMost = 120;
const QString sortGuide = u"add-an-expense"_s;
const TextLook seRowTitleLook { .size = 14, .weight = QFont::Bold, .lineHeight = 1.3 };
const TextLook seRowSubLook { .size = 12, .lineHeight = 1.3 };
const TextLook seRowDayLook { .size = 12.5 };
const TextLook seRowAmountLook { .size = 14, .weight = QFont::Bold, .tabular = true };
const TextLook seWillLook { .size = 12.5, .lineHeight = 1.35 };
const TextLook seWillAmountLook { .size = 12.5, .tabular = true };

// Sums are held in whole paise, so adding many amounts gathers no rounding error; the division
// comes last, for showing. 12550 paise reach rupees2 as 125.5.
QString seAmount(const Ctx &ctx, qint64 paise) { return AccWordsX::rupees2(ctx, double(paise) / 100); }

// One expense of the list: a check box named by what it was for, its payee and its amount.
class ExpenseRow final : public PaintedControl {
public:
    static constexpr int across = 12;
    static constexpr int down = 9;
    static constexpr qreal box = 22;
    static constexpr int dayColumn = 66;

    // The row keeps its own copy of the expense, so it does not depend on the dialog's list, which
    // each rebuild replaces.
    ExpenseRow(Voucher expense, std::function<void()> onTap)
        : PaintedControl(QAccessible::CheckBox, nullptr)
        , expense(std::move(expense))
    {
        // The parameter has been moved from by now and hides the member, hence this->expense.
        setObjectName(u"se-row-"_s + this->expense.id);
        setTap(std::move(onTap));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Room for one title line and one sub line with 9 above and below. paintEvent puts the
        // lines at these same offsets, so the two must change together.
        setFixedHeight(int(std::ceil(2 * down + seRowTitleLook.lineBox() + seRowSubLook.lineBox())));
    }

    const QString &id() const { return expense.id; }
    // Called for each row at every refresh of the dialog; leaving early when nothing changed keeps
    // one tick from repainting the whole list.
    void setTicked(bool ticked)
    {
        if (ticked == isSelected())
            return;
        setSelected(ticked);
        update();
    }
    void setSheet(bool value)
    {
        // std::exchange stores the new value and hands back the old one, so the row repaints just
        // when the two differ.
        if (std::exchange(sheet, value) != value)
            update();
    }

protected:
    // What the expense was for comes first, then who was paid, then a dash, so the row has a title
    // even when both are empty.
    QString title() const
    {
        if (!expense.narration.isEmpty())
            return expense.narration;
        return expense.payee.isEmpty() ? u"—"_s : expense.payee;
    }
    QString sub() const
    {
        const Ctx &ctx = this->ctx();
        QStringList parts;
        // In the sheet paintEvent draws no day column, so the day leads this line instead.
        if (sheet)
            parts << BookingWordsX::day(ctx, expense.day);
        if (!expense.payee.isEmpty())
            parts << expense.payee;
        if (!expense.madeBy.isEmpty())
            parts << expense.madeBy;
        if (!expense.mode.isEmpty())
            parts << paymentLabel(ctx, expense.mode);
        return parts.join(u" · "_s);
    }
    QString spokenName() const override
    {
        const Ctx &ctx = this->ctx();
        QStringList parts { title() };
        // The payee is left out when it already serves as the title, so that a screen reader does
        // not say it twice.
        if (!expense.payee.isEmpty() && expense.payee != title())
            parts << expense.payee;
        parts << AccWordsX::rupees2(ctx, expense.amount) << BookingWordsX::day(ctx, expense.day);
        return parts.join(u", "_s);
    }

    void paintEvent(QPaintEvent *) override
    {
        const Ctx &ctx = this->ctx();
        const TolloraColors &c = colors();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRect(QRectF(rect()));
        if (isSelected())
            painter.fillPath(shape, c.blueSoft);
        QColor wash = c.link;
        wash.setAlphaF(0.06);
        paintFeedback(painter, shape, wash);
        const QRectF mark(across, (height() - box) / 2, box, box);
        if (isSelected()) {
            Paint::drawRoundedBox(painter, mark, 6, c.primary);
            Icon::paint(painter, mark, u"check"_s, Qt::white, 18);
        } else {
            // The pen is 2 wide and half of it falls outside the path. The inset of 1 brings the
            // outer edge back to the 22 square, and radius 5 plus that half matches the 6 of the
            // filled box.
            Paint::drawRoundedBox(painter, mark.adjusted(1, 1, -1, -1), 5, Qt::transparent, c.muted, 2);
        }
        // The text begins at 12 + 22 + 10 = 44, or at 110 when the day column of 66 stands before
        // it.
        qreal left = across + box + 10;
        if (!sheet) {
            drawTextLine(painter, QRectF(left, down, dayColumn - 6, seRowTitleLook.lineBox()), seRowDayLook,
                BookingWordsX::day(ctx, expense.day), c.muted);
            left += dayColumn;
        }
        const QString amount = AccWordsX::rupees2(ctx, expense.amount);
        const qreal amountWidth = seRowAmountLook.width(amount) + 2;
        // The amount is measured first and the title gets what is left. In a row 600 wide with the
        // day shown and an amount 80 wide, that is 600 - 110 - 12 - 80 - 8 = 390.
        const qreal room = width() - left - across - amountWidth - 8;
        drawTextLine(painter, QRectF(left, down, room, seRowTitleLook.lineBox()), seRowTitleLook, title(), c.ink);
        drawTextLine(painter, QRectF(left, down + seRowTitleLook.lineBox(), room, seRowSubLook.lineBox()), seRowSubLook,
            sub(), c.muted);
        drawTextLine(painter, QRectF(width() - across - amountWidth, down, amountWidth, seRowTitleLook.lineBox()),
            seRowAmountLook, amount, c.ink, Qt::AlignRight);
    }

private:
    Voucher expense;
    bool sheet = false;
};

// The rows in a bordered box, a line between each two.
class ExpenseList final : public QWidget {
public:
    ExpenseList() { setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred); }

    // Takes over the rows it is given and deletes the former ones at once, so pointers taken from
    // all() are dead after this call. It must not run from inside a row's own tap; the dialog
    // calls it from rebuildData, not from toggle.
    void setRows(const QList<ExpenseRow *> &made)
    {
        qDeleteAll(rows);
        rows = made;
        // A widget holds one layout at a time, so the old one has to go before columnOf can set
        // another. Its rows are already deleted.
        delete layout();
        // The margin of 1 leaves the border uncovered, and the spacing of 1 leaves the gaps in
        // which paintEvent draws the dividing lines.
        QVBoxLayout *column = columnOf(this, 1, { 1, 1, 1, 1 });
        for (ExpenseRow *row : rows)
            column->addWidget(row);
    }
    const QList<ExpenseRow *> &all() const { return rows; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = Ctx::of(this).colors;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        Paint::drawRoundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, c.surface, c.line, 1);
        // Starts at the second row, since each line lies in the gap just above its row and the
        // first row has the border there.
        for (qsizetype at = 1; at < rows.size(); ++at)
            painter.fillRect(QRectF(1, rows[at]->y() - 1, width() - 2, 1), c.line);
    }

private:
    QList<ExpenseRow *> rows;
};

// What changes: the ticked expenses, each from the old head to the new, and the reason kept.
class SortWill final : public QWidget {
public:
    static constexpr int across = 12;
    static constexpr int down = 10;
    static constexpr int dayColumn = 62;

    SortWill()
    {
        setObjectName(u"se-will"_s);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }

    // Replaces everything the box shows. The number of lines changes the height, so updateGeometry
    // is needed as well as update; with a repaint alone the layout would keep the old height.
    void set(QList<Voucher> ticked, QString from, QString to, bool inSheet)
    {
        lines = std::move(ticked);
        oldHead = std::move(from);
        newHead = std::move(to);
        sheet = inSheet;
        const Ctx &ctx = Ctx::forMeasuring(this);
        setAccessibleName(tr2(ctx, u"What changes"_s, u"কী বদলায়"_s) + u", "_s + countLine(ctx));
        updateGeometry();
        update();
    }

    bool hasHeightForWidth() const override { return true; }
    // Adds up the same steps paintEvent takes, so a change of spacing belongs in both. With a line
    // box of 17 and three expenses it is 10 + 17 + 6, then 3 × 23, then 4, the foot's paragraph
    // and 10: 116 plus the paragraph.
    int heightForWidth(int width) const override
    {
        const Ctx &ctx = Ctx::forMeasuring(this);
        qreal y = down + seWillLook.lineBox() + 6;
        y += lines.size() * (seWillLook.lineBox() + 6);
        y += 4 + seWillLook.paragraphHeight(footWords(ctx), width - 2 * across);
        return int(std::ceil(y + down));
    }
    QSize sizeHint() const override { return { 600, heightForWidth(600) }; }

protected:
    QString countLine(const Ctx &ctx) const
    {
        return expenseCount(ctx, lines.size())
            + tr2(ctx, u" · each keeps its old copy"_s, u" · প্রতিটার পুরনো কপি থাকে"_s);
    }
    static QString footWords(const Ctx &ctx)
    {
        return tr2(ctx,
            u"Expenses, the Day Book and the reports show the new head. The reason kept: “Moved to a new head”."_s,
            u"খরচের পাতা, দিনের খাতা আর রিপোর্টে নতুন ঘর দেখায়। কারণ লেখা থাকে: “নতুন ঘরে সরানো”।"_s);
    }

    void paintEvent(QPaintEvent *event) override
    {
        const Ctx &ctx = Ctx::of(this);
        const TolloraColors &c = ctx.colors;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        Paint::drawRoundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, c.fill, c.line, 1);
        const qreal inside = width() - 2 * across;
        qreal y = down;
        const TextLook head { .size = 11.5, .weight = QFont::Bold, .letterSpacing = 0.8 };
        const QString title = tr2(ctx, u"What changes"_s, u"কী বদলায়"_s).toUpper();
        const qreal titleWidth = head.width(title) + 1;
        drawTextLine(painter, QRectF(across, y, titleWidth, seWillLook.lineBox()), head, title, c.muted);
        drawTextLine(painter, QRectF(across + titleWidth + 10, y, inside - titleWidth - 10, seWillLook.lineBox()),
            { .size = 12 }, countLine(ctx), c.muted);
        y += seWillLook.lineBox() + 6;
        // One slot per expense, all equally high, so the first line in sight comes from a
        // division. With y at 33, slots of 23 and a repaint from 263 down, (263 - 33) / 23 = 10
        // and the loop starts at index 10. A repaint that begins above the lines gives a negative
        // number, which is raised to 0.
        const qreal line = seWillLook.lineBox() + 6;
        // Only the lines in sight are drawn: a month of expenses may tick hundreds.
        const qsizetype first = std::max<qsizetype>(0, qsizetype((event->rect().top() - y) / line));
        for (qsizetype at = first; at < lines.size(); ++at) {
            // The 3 is half of the 6 between lines, which centres the text in its slot.
            const qreal top = y + at * line + 3;
            // The tops only grow, so nothing after the first line below the repainted area can be
            // in sight.
            if (top > event->rect().bottom())
                break;
            paintLine(painter, ctx, lines[at], top);
        }
        // Moves past all the lines, drawn or not, so the foot stands at the same height in a
        // partial repaint.
        y += lines.size() * line + 4;
        drawParagraph(painter, QRectF(across, y, inside, height() - y), seWillLook, footWords(ctx), c.muted);
    }

    // Draws the day, the move from old head to new, and the amount at the right edge. In the sheet
    // the day and what the expense was for are left out, which leaves the narrow line to the two
    // heads and the amount.
    void paintLine(QPainter &painter, const Ctx &ctx, const Voucher &expense, qreal top) const
    {
        const TolloraColors &c = ctx.colors;
        qreal left = across;
        if (!sheet) {
            drawTextLine(painter, QRectF(left, top, dayColumn - 6, seWillLook.lineBox()), seWillLook,
                BookingWordsX::day(ctx, expense.day), c.ink);
            left += dayColumn;
        }
        const QString amount = AccWordsX::rupees2(ctx, expense.amount);
        const qreal amountWidth = seWillAmountLook.width(amount) + 2;
        QList<TextRun> runs;
        if (!sheet)
            runs << TextRun { (expense.narration.isEmpty() ? expense.payee : expense.narration) + u"   "_s, c.ink };
        runs << TextRun { oldHead, c.muted } << TextRun { u" → "_s + newHead, c.ink };
        const qreal room = width() - across - amountWidth - 8 - left;
        painter.save();
        // The clip cuts long text before it reaches the amount. The runs themselves get a
        // rectangle far wider than needed, so they are laid out at full length and the widths
        // measured below fit where the old head really stands.
        painter.setClipRect(QRectF(left, top, room, seWillLook.lineBox()));
        drawRuns(painter, QRectF(left, top, 100000, seWillLook.lineBox()), seWillLook, runs);
        // The old head struck through.
        const qreal before = sheet ? 0 : seWillLook.width(runs.first().text);
        // Raised from the baseline by 0.32 of the letter size, 4 pixels at 12.5, so the stroke
        // passes through the letters and not under them.
        const qreal strikeY = top + seWillLook.baseline() - seWillLook.size * 0.32;
        painter.setPen(QPen(c.muted, 1));
        painter.drawLine(QPointF(left + before, strikeY), QPointF(left + before + seWillLook.width(oldHead), strikeY));
        // Lifts the clip, which would otherwise hide the amount drawn to the right of it.
        painter.restore();
        drawTextLine(painter, QRectF(width() - across - amountWidth, top, amountWidth, seWillLook.lineBox()),
            seWillAmountLook, amount, c.ink, Qt::AlignRight);
    }

private:
    QList<Voucher> lines;
    QString oldHead;
    QString newHead;
    bool sheet = false;
};

// "Show it as a tile in Add expense" with its switch; a tap anywhere turns it over.
class TileRow final : public PaintedControl {
public:
    // The row and its switch both report the wanted value through onChanged and leave the row's
    // state alone. The owner answers with setOn, which sets the two together.
    TileRow(bool on, std::function<void(bool)> onChanged)
        : PaintedControl(QAccessible::CheckBox, nullptr)
        , changed(std::move(onChanged))
    {
        setObjectName(u"se-tile"_s);
        const Ctx &ctx = this->ctx();
        QHBoxLayout *row = rowOf(this, 12, { 12, 8, 12, 8 });
        auto *words = new QWidget;
        // Lets presses on the words fall through to the row, so its tap works there too.
        words->setAttribute(Qt::WA_TransparentForMouseEvents);
        QVBoxLayout *column = columnOf(words, 2);
        column->addWidget(new TextBlock(tr2(ctx, u"Show it as a tile in Add expense"_s, u"“খরচ লিখুন”-এ টাইল হিসেবে দেখান"_s),
            { .size = 14, .weight = QFont::DemiBold }, &TolloraColors::ink));
        column->addWidget(new TextBlock(tr2(ctx, u"The desk taps it next time instead of “Something else”"_s,
                                            u"পরের বার ডেস্ক “অন্য কিছু”-র বদলে এটায় চাপবে"_s),
            { .size = 12.5 }, &TolloraColors::muted));
        row->addWidget(words, 1);
        toggle = new ToggleSwitch(on, [this](bool value) { changed(value); }, spokenName());
        // Keeps the switch out of the Tab order: the row already takes the keyboard and speaks the
        // same name, and two stops would do one job.
        toggle->setFocusPolicy(Qt::NoFocus);
        row->addWidget(toggle, 0, Qt::AlignVCenter);
        setSelected(on);
        // Passes the opposite of the present state. The row is not turned over here; that happens
        // when the owner calls setOn.
        setTap([this] { changed(!isSelected()); });
    }

    void setOn(bool on)
    {
        setSelected(on);
        toggle->setOn(on);
    }

protected:
    QString spokenName() const override
    {
        return tr2(ctx(), u"Show it as a tile in Add expense"_s, u"“খরচ লিখুন”-এ টাইল হিসেবে দেখান"_s);
    }
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = colors();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        Paint::drawRoundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, Qt::transparent, c.line, 1);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 12, 12);
        paintFeedback(painter, shape, c.barHover);
    }

private:
    std::function<void(bool)> changed;
    ToggleSwitch *toggle;
};

// Drives the panel. Three watched values (books, expenses, desk) lead through dataTurn to
// rebuildData, which works out the lists and ends in refresh; a tap changes one of the kept
// choices and calls refresh directly. save reads the same choices and sends them. Choices live
// apart from the data worked out, so a re-read of the books does not undo what the user has
// ticked.
class SortDialog final : public QObject {
public:
    SortDialog(ProviderContainer &container, QWidget *opener, QDate month, bool sheet)
        : container(container)
        , opener(opener)
        , anchor(followUpAnchor(opener))
        , month(month)
        , sheet(sheet)
    {
        auto *body = new QWidget;
        bodyColumn = columnOf(body, 0, { 0, 16, 0, 8 });
        // Made before the frame because the frame's foot takes it. Its label and its press stay
        // empty until refresh sets them.
        goButton = new GoButton({}, {}, { .icon = u"check"_s, .tone = GoTone::create });
        goButton->setObjectName(u"se-go"_s);
        // title() and ctx() are called while frame is still null, so at this point deskPanelCtx
        // has the opener alone to go by.
        owned = std::make_unique<DeskFrame>(DeskFrameOptions {
            .sheet = sheet,
            .title = title(),
            .help = sortGuide,
            .container = &container,
            .body = body,
            .foot = new DeskFoot({ .sheet = sheet, .main = goButton, .keyHint = tr2(ctx(), u"Esc closes"_s, u"Esc চাপলে বন্ধ"_s) }),
            .onSubmit = [this]() { return save(); },
            .scroll = true,
            .fill = true,
            .enterSubmits = false,
        });
        frame = owned.get();
        // The frame becomes the parent, so this object is deleted with it. That is why
        // openSortSomethingElse can create the dialog with new and keep no pointer to it.
        setParent(owned.get());
        // Comes after frame is set, since the history preview takes it, and before the watches,
        // since the rebuild they ask for fills these parts.
        buildParts(body);
        // Each watch stores its value and asks for a rebuild. None of them may assume that the
        // other two have arrived; loaded() settles that later.
        container.watch(accBooksProvider, this, [this](const AsyncValue<AccBooks> &value) {
            books = value;
            dataChanged();
        });
        container.watch(expensesProvider(ymdOf(month)), this, [this](const AsyncValue<AccExpenses> &value) {
            expenses = value;
            dataChanged();
        });
        container.watch(deskProvider, this, [this](const AsyncValue<AccDesk> &value) {
            desk = value;
            dataChanged();
        });
    }

    // Hands the frame to the caller; call it once, as owned is empty afterwards while frame still
    // points to the panel. The rebuild runs first, so the panel opens with its parts already shown
    // or hidden to suit the data.
    std::unique_ptr<QWidget> takeFrame()
    {
        dataTurn.runNow();
        return std::move(owned);
    }

private:
    const Ctx &ctx() const
    {
        return deskPanelCtx(frame, opener);
    }

    QString title() const
    {
        const QString when = AccWordsX::monthName(ctx(), month);
        return tr2(ctx(), u"Under “Something else” · "_s + when, u"“অন্য কিছু”-তে · "_s + when);
    }

    // All three are needed: the eligible expenses are worked out from the books, the month's
    // expenses and the desk together.
    bool loaded() const { return books.hasValue() && expenses.hasValue() && desk.hasValue(); }

    // The parts of the body, made once; the data and each choice show them or fill them in place.
    void buildParts(QWidget *body)
    {
        const Ctx &ctx = this->ctx();
        waiting = new QWidget;
        waiting->setFixedHeight(280);
        columnOf(waiting)->addWidget(new BrandLoader(60), 0, Qt::AlignCenter);
        bodyColumn->addWidget(waiting);
        // Trying again asks for all three values, whichever of them failed, so the user need not
        // know which one it was.
        failed = new ErrorBox({}, [this] {
            container.invalidate(accBooksProvider);
            container.invalidate(expensesProvider);
            container.invalidate(deskProvider);
        });
        bodyColumn->addWidget(failed);
        error = new ErrorLine({});
        error->setObjectName(u"se-error"_s);
        bodyColumn->addWidget(error);
        errorGap = partyGap(12);
        bodyColumn->addWidget(errorGap);
        nothing = new TextBlock(tr2(ctx, u"Nothing is under “Something else” in this month’s open days."_s,
                                    u"এই মাসের খোলা দিনে “অন্য কিছু”-তে কিছু নেই।"_s),
            { .size = 13.5, .lineHeight = 1.4 }, &TolloraColors::muted, Qt::AlignHCenter);
        nothing->setObjectName(u"se-nothing"_s);
        nothing->setContentsMargins(24, 24, 24, 24);
        bodyColumn->addWidget(nothing);
        // Everything that needs at least one eligible expense sits in here, so one setVisible
        // swaps it with the "nothing" text.
        main = new QWidget(body);
        QVBoxLayout *column = columnOf(main);
        chipsPart = new QWidget;
        column->addWidget(chipsPart);
        list = new ExpenseList;
        column->addWidget(list);
        column->addWidget(new SectionLabel(tr2(ctx, u"Move the ticked ones to"_s, u"টিক দেওয়াগুলো কোথায় যাবে"_s)));
        auto *targets = new QWidget;
        QHBoxLayout *targetRow = rowOf(targets, 8);
        toNew = new PickChip(tr2(ctx, u"A new head"_s, u"নতুন খরচের ঘর"_s), PickLook::on, [this] { setNewHead(true); });
        toNew->setObjectName(u"se-to-new"_s);
        toOld = new PickChip(tr2(ctx, u"A head already there"_s, u"আগের কোনো ঘর"_s), PickLook::normal,
            [this] { setNewHead(false); });
        toOld->setObjectName(u"se-to-old"_s);
        targetRow->addWidget(toNew);
        targetRow->addWidget(toOld);
        targetRow->addStretch(1);
        column->addWidget(targets);
        column->addSpacing(12);
        newPart = new QWidget;
        QVBoxLayout *newColumn = columnOf(newPart, 12);
        // Typing clears the name's error and refreshes, because the preview, the history sentence
        // and so on repeat the name as typed. setNameError also reaches nameBox, which is made
        // just after this field, so the field must not report a change before then.
        nameInput = new SetupInput({ .hintText = tr2(ctx, u"For example Drinking water"_s, u"যেমন খাবার জল"_s),
            .onChanged = [this](const QString &) {
                setNameError({});
                refresh();
            },
            .maxLength = headNameMost,
            .semanticsLabel = tr2(ctx, u"Name of the head"_s, u"ঘরের নাম"_s),
            .key = u"se-name"_s });
        nameBox = new FieldBox(tr2(ctx, u"Name of the head"_s, u"ঘরের নাম"_s), nameInput);
        auto *kinds = new QWidget;
        auto *kindRow = new WrapRow(WrapRow::Align::Start, 8, kinds);
        kindRow->setRunGap(8);
        // The first looks of these two chips match the starting value of group; refresh sets them
        // afterwards.
        kindDirect = new PickChip(tr2(ctx, u"Costs of the stays"_s, u"থাকার খরচ"_s), PickLook::on,
            [this] { setGroup(u"direct_expenses"_s); }, u"Direct Expenses"_s);
        kindDirect->setObjectName(u"se-kind-direct"_s);
        kindIndirect = new PickChip(tr2(ctx, u"Running costs"_s, u"চালানোর খরচ"_s), PickLook::normal,
            [this] { setGroup(u"indirect_expenses"_s); }, u"Indirect Expenses"_s);
        kindIndirect->setObjectName(u"se-kind-indirect"_s);
        kindRow->addWidget(kindDirect);
        kindRow->addWidget(kindIndirect);
        auto *kindBox = new FieldBox(tr2(ctx, u"Kind"_s, u"ধরন"_s), kinds);
        newColumn->addWidget(pairRow({ nameBox, kindBox }, sheet, 12));
        // No refresh is needed here: no other part of the panel shows the tile choice, and save
        // reads it directly.
        tileRow = new TileRow(tile, [this](bool on) {
            tile = on;
            tileRow->setOn(on);
        });
        newColumn->addWidget(tileRow);
        column->addWidget(newPart);
        oldPart = new QWidget;
        columnOf(oldPart);
        column->addWidget(oldPart);
        column->addSpacing(14);
        will = new SortWill;
        column->addWidget(will);
        tickSome = new TextBlock(tr2(ctx, u"Tick the expenses to move."_s, u"যে খরচগুলো সরাবেন সেগুলোয় টিক দিন।"_s),
            { .size = 13 }, &TolloraColors::muted);
        tickSome->setObjectName(u"se-tick-some"_s);
        column->addWidget(tickSome);
        historyGap = partyGap(12);
        column->addWidget(historyGap);
        history = new HistoryPreview({}, frame);
        history->setObjectName(u"se-history"_s);
        column->addWidget(history);
        bodyColumn->addWidget(main);
        bodyColumn->addStretch(1);
    }

    // Asks dataTurn for the rebuild and does not do it on the spot, so a watch that reports never
    // rebuilds widgets from inside its own callback.
    void dataChanged() { dataTurn.ask(); }

    // The newest books, expenses and desk: the eligible list and its rows made again.
    void rebuildData()
    {
        // frame is a guarded pointer and turns null when the panel is destroyed; a rebuild asked
        // for before that has nothing left to fill.
        if (!frame)
            return;
        const KeptFocus held(frame);
        const std::optional<QString> failure = firstFailure(books, expenses, desk);
        // The loader shows while values are missing and nothing has failed, the error box when
        // values are missing and something has. Once all three hold a value the list stays up,
        // even if a failure is reported beside them.
        waiting->setVisible(!loaded() && !failure);
        failed->setVisible(!loaded() && failure);
        if (failure)
            failed->setMessage(*failure);
        goButton->setVisible(loaded());
        if (!loaded()) {
            for (QWidget *part : std::initializer_list<QWidget *> { error, errorGap, nothing, main })
                part->hide();
            return;
        }
        // Points into the desk's value and may be null when the desk has no such head. It is used
        // within this call alone; what must last longer is copied.
        const AccLedger *head = somethingElseHead(desk.value());
        headId = head ? std::optional(head->id) : std::nullopt;
        oldName = head ? head->nameIn(AccWordsX::lang(ctx())) : tr2(ctx(), u"Something else"_s, u"অন্য কিছু"_s);
        eligible = sortEligible(expenses.value(), desk.value(), books.value());
        groups = payeeGroups(eligible);
        // The head the expenses come from is left out, so it cannot be chosen as the place to move
        // them to.
        otherHeads.clear();
        for (const AccLedger &one : desk.value().heads) {
            if (!head || one.id != head->id)
                otherHeads << one;
        }
        // The first ticks are chosen for the user once. While no group offers itself the flag
        // stays false and the next data is tried; after a pick, later re-reads leave the ticks
        // alone.
        if (!firstPickDone) {
            if (const std::optional<qsizetype> pick = firstPickOf(groups)) {
                pickedPayee = groups[*pick].payee;
                ticked = groups[*pick].ids;
                firstPickDone = true;
            }
        }
        QStringList ids;
        for (const Voucher &expense : eligible)
            ids << expense.id;
        // The rows are made again when the ids or their order differ. A re-read that brings the
        // same list keeps the present widgets, and refresh then sets their ticks.
        if (ids != listedIds || list->all().isEmpty() != eligible.isEmpty()) {
            listedIds = ids;
            QList<ExpenseRow *> rows;
            for (const Voucher &expense : eligible) {
                // The id is copied into the lambda, since the loop's reference would not outlive
                // the next replacement of eligible.
                auto *row = new ExpenseRow(expense, [this, id = expense.id] { toggle(id); });
                row->setSheet(sheet);
                rows << row;
            }
            list->setRows(rows);
        }
        rebuildHeads();
        refresh();
    }

    // Makes the dropdown again only if the names or the chosen place changed, so that refreshing
    // the data does not disturb one the user is in. The items are matched to otherHeads by index,
    // so both must keep the same order.
    void rebuildHeads()
    {
        const Ctx &ctx = this->ctx();
        QStringList names;
        int chosen = -1;
        const AccLedger *shownOne = shownHead();
        for (qsizetype at = 0; at < otherHeads.size(); ++at) {
            names << otherHeads[at].nameIn(AccWordsX::lang(ctx));
            if (shownOne && otherHeads[at].id == shownOne->id)
                chosen = int(at);
        }
        if (names == headNames && chosen == headChosen)
            return;
        headNames = names;
        headChosen = chosen;
        clearLayout(oldPart->layout());
        auto *heads = new Dropdown({ .items = names,
            .chosen = chosen,
            .onChanged =
                [this](int index) {
                    // An index of -1 or one past the end of the present list is ignored, which
                    // keeps the lookup in range.
                    if (index >= 0 && index < otherHeads.size()) {
                        chosenHeadId = otherHeads[index].id;
                        // Records what the dropdown already shows. Without it the next
                        // rebuildHeads would see a different place and make the control again for
                        // nothing.
                        headChosen = index;
                        refresh();
                    }
                },
            .semanticsLabel = tr2(ctx, u"A head already there"_s, u"আগের কোনো ঘর"_s),
            .key = u"se-head"_s });
        oldPart->layout()->addWidget(heads);
    }

    // The chosen head if the desk still has it, else the first, else null. chosenHeadId is not
    // cleared when its head goes, so the choice counts again if the head returns. The pointer is
    // into otherHeads and holds until rebuildData refills that list.
    const AccLedger *shownHead() const
    {
        for (const AccLedger &one : otherHeads) {
            if (chosenHeadId && one.id == *chosenHeadId)
                return &one;
        }
        return otherHeads.isEmpty() ? nullptr : &otherHeads.first();
    }

    QString destination() const
    {
        if (newHead) {
            const QString typed = nameInput->text().trimmed();
            return typed.isEmpty() ? tr2(ctx(), u"the new head"_s, u"নতুন ঘর"_s) : typed;
        }
        const AccLedger *shownOne = shownHead();
        return shownOne ? shownOne->nameIn(AccWordsX::lang(ctx())) : u"—"_s;
    }

    void toggle(const QString &id)
    {
        // removeOne says whether the id was there, so one lookup decides between taking the tick
        // off and adding it.
        if (!ticked.removeOne(id))
            ticked << id;
        // A tick by hand ends the payee's pick and no chip stays lit, even if the ticks happen to
        // match that payee's expenses again.
        pickedPayee.reset();
        refresh();
    }

    // Replaces the ticks with the group's own and does not add to them, so picking a second payee
    // drops the first.
    void pickPayee(const PayeeGroup &group)
    {
        pickedPayee = group.payee;
        ticked = group.ids;
        refresh();
    }

    void setNewHead(bool value)
    {
        newHead = value;
        refresh();
    }

    void setGroup(const QString &code)
    {
        group = code;
        refresh();
    }

    // Keeps the note under the box and the field's error mark in step; an empty text clears both.
    void setNameError(const QString &text)
    {
        nameError = text;
        nameBox->setNote({}, text);
        nameInput->setError(!text.isEmpty());
    }

    // Everything that follows the ticks and choices, shown in place.
    void refresh()
    {
        if (!frame || !loaded())
            return;
        const Ctx &ctx = this->ctx();
        const bool any = !eligible.isEmpty();
        // ticked may still hold ids that a re-read has taken out of eligible. Counts, sums and the
        // save all go through tickedOf, so such ids are neither shown nor sent.
        const QList<Voucher> shownTicks = tickedOf(eligible, ticked);
        const qint64 tickedSum = amountPaise(shownTicks);
        frame->setTitle(title(), any ? seSub(ctx) : QString());
        error->setText(errorText);
        error->setVisible(!errorText.isEmpty());
        errorGap->setVisible(!errorText.isEmpty());
        nothing->setVisible(!any);
        main->setVisible(any);
        refreshChips();
        for (ExpenseRow *row : list->all())
            row->setTicked(ticked.contains(row->id()));
        toNew->setLook(newHead ? PickLook::on : PickLook::normal);
        toOld->setLook(newHead ? PickLook::normal : PickLook::on);
        newPart->setVisible(newHead);
        oldPart->setVisible(!newHead);
        kindDirect->setLook(group == u"direct_expenses"_s ? PickLook::on : PickLook::normal);
        kindIndirect->setLook(group == u"indirect_expenses"_s ? PickLook::on : PickLook::normal);
        const bool some = !shownTicks.isEmpty();
        will->setVisible(some);
        tickSome->setVisible(!some);
        historyGap->setVisible(some);
        history->setVisible(some);
        // With nothing ticked both previews are hidden, so they are not filled; their old content
        // cannot be seen.
        if (some) {
            will->set(shownTicks, oldName, destination(), sheet);
            history->setSentence(historySentence(ctx, shownTicks.size(), tickedSum));
        }
        const QString n = L10nX::n(ctx, double(shownTicks.size()));
        const QString amount = seAmount(ctx, tickedSum);
        goButton->setLabel(some && newHead
                ? tr2(ctx, u"Make the head and move "_s + n + u" · "_s + amount, u"ঘর বানিয়ে "_s + n + u"টি সরান · "_s + amount)
                : tr2(ctx, u"Move "_s + n + u" · "_s + amount, n + u"টি সরান · "_s + amount));
        // A missing name does not stop the press: save then shows the error at the field, which
        // tells the user what is wanted. With an existing head there must be one to move to.
        const bool can = some && (newHead || shownHead());
        // Goes through the frame's submit and not straight to save, so the button takes the same
        // path as the frame's onSubmit. An empty function stands for no action.
        goButton->setOnPressed(can ? std::function<void()>([this] { frame->submit(); }) : std::function<void()>());
    }

    // Counts and adds up all the eligible expenses, ticked or not; the ticked ones are counted on
    // the button.
    QString seSub(const Ctx &ctx) const
    {
        const QString count = expenseCount(ctx, eligible.size());
        const QString amount = seAmount(ctx, amountPaise(eligible));
        return tr2(ctx, count + u", "_s + amount + u". Tick the ones that belong together."_s,
            count + u", "_s + amount + u"। যেগুলো একসাথে যায় সেগুলোয় টিক দিন।"_s);
    }

    // Words the entry from the present choices, before anything is sent. It has two forms: a plain
    // move, or the making of a head with its kind followed by the move.
    QString historySentence(const Ctx &ctx, qsizetype count, qint64 sum) const
    {
        const QString who = partyMe(container);
        const QString head = destination();
        const QString n = expenseCount(ctx, count);
        const QString amount = seAmount(ctx, sum);
        if (!newHead)
            return tr2(ctx, who + u" moved "_s + n + u" from Something else to "_s + head + u", "_s + amount,
                who + u" “অন্য কিছু” থেকে "_s + n + u' ' + head + u"-এ সরালেন, "_s + amount);
        const QString kind = group == u"direct_expenses"_s ? tr2(ctx, u"Costs of the stays"_s, u"থাকার খরচ"_s)
                                                           : tr2(ctx, u"Running costs"_s, u"চালানোর খরচ"_s);
        return tr2(ctx,
            who + u" made the head "_s + head + u" ("_s + kind + u") and moved "_s + n + u" from Something else to it, "_s
                + amount,
            who + u' ' + head + u" ঘর বানালেন ("_s + kind + u"), “অন্য কিছু” থেকে "_s + n + u" সেখানে সরালেন, "_s + amount);
    }

    void refreshChips()
    {
        const Ctx &ctx = this->ctx();
        QStringList shown;
        // One text per chip sums up what it shows: a payee with three expenses gives "payee|3",
        // and "payee|3*" while picked. If the list of texts is unchanged the chips stay as they
        // are, so ticking rows one after another does not remake them.
        for (const PayeeGroup &one : groups)
            shown << one.payee + u'|' + QString::number(one.ids.size()) + (pickedPayee == one.payee ? u"*"_s : QString());
        if (shown == chipsShown)
            return;
        chipsShown = shown;
        const KeptFocus held(chipsPart);
        delete chipsPart->layout();
        // Direct children only: deleting a widget deletes its own children too, and a full search
        // would list those as well and delete them twice.
        qDeleteAll(chipsPart->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
        QVBoxLayout *column = columnOf(chipsPart, 0);
        // Returns after the new layout is set, leaving the part empty and without its heading when
        // there are no groups.
        if (groups.isEmpty())
            return;
        column->addWidget(new TextBlock(tr2(ctx, u"Paid to the same place:"_s, u"একই জায়গায় দেওয়া:"_s), { .size = 13 },
            &TolloraColors::muted));
        column->addSpacing(6);
        auto *chips = new QWidget;
        auto *wrap = new WrapRow(WrapRow::Align::Start, 8, chips);
        wrap->setRunGap(8);
        for (const PayeeGroup &one : groups) {
            // The group is copied into the lambda because groups is replaced at each rebuild, and
            // a reference would then dangle.
            auto *chip = new PickChip(one.payee + u" · "_s + L10nX::n(ctx, double(one.ids.size())),
                pickedPayee == one.payee ? PickLook::on : PickLook::normal, [this, one] { pickPayee(one); });
            chip->setObjectName(u"se-chip-"_s + one.payee);
            wrap->addWidget(chip);
        }
        column->addWidget(chips);
        column->addSpacing(12);
    }

    // Checks the choices, sends them, then closes the panel and shows a toast. A failure leaves
    // the panel open with the ticks and choices as they were. The code after the await must assume
    // that the dialog may be gone.
    QCoro::Task<> save()
    {
        if (!loaded())
            co_return;
        // A copy and not a reference: the words are needed again after the await and after the
        // panel has closed.
        const Ctx words = ctx();
        const QList<Voucher> moving = tickedOf(eligible, ticked);
        const QString name = nameInput->text().trimmed();
        if (moving.isEmpty())
            co_return;
        // Checked here because the button is live without a name. The spaces around the name are
        // already trimmed, so a name of blanks is refused too.
        if (newHead && name.isEmpty()) {
            setNameError(tr2(words, u"Write the name of the head."_s, u"ঘরের নাম লিখুন।"_s));
            co_return;
        }
        const AccLedger *shownOne = shownHead();
        if (!newHead && !shownOne)
            co_return;
        const std::shared_ptr<AccountsApi> api = container.read(accountsApiProvider);
        if (!api)
            co_return;
        // Clears what an earlier attempt left behind, so an old error does not stand there while
        // the new request runs.
        errorText.clear();
        setNameError({});
        refresh();
        QStringList ids;
        for (const Voucher &expense : moving)
            ids << expense.id;
        // The name is taken before the await: shownOne points into otherHeads, which new data may
        // refill while the request is under way.
        const QString headName = newHead ? name : shownOne->nameIn(AccWordsX::lang(words));
        // Lets the code after the await find out whether this object still exists before it
        // touches a member.
        const Alive alive(this);
        SortedSomethingElse sorted;
        try {
            // A new head sends its kind, its name and the tile choice but no head id; an existing
            // one sends its id alone, with the tile always false. The unused places are nullopt.
            auto sorting = newHead ? api->sortSomethingElse(ids, group, std::nullopt, name, tile)
                                   : api->sortSomethingElse(ids, std::nullopt, shownOne->id, std::nullopt, false);
            sorted = co_await sorting;
        } catch (const std::exception &failure) {
            if (alive) {
                // The leading :: is needed, as the member errorText hides the function of the same
                // name.
                errorText = ::errorText(words, failure);
                refresh();
            }
            co_return;
        }
        // If the panel was closed meanwhile, the rest is skipped: there is nothing to close, and
        // the members can no longer be relied on.
        if (!alive || !frame)
            co_return;
        refreshAccounts(container);
        // Copied to a local before the close, because closing the frame may delete this object
        // with it. From there on the code uses locals only: the anchor, words, sorted and
        // headName.
        const QPointer<QWidget> toastOn = anchor;
        Overlay::close(frame);
        if (toastOn) {
            // Count and amount come from the service's answer and not from the ticks, so the toast
            // tells what was really moved.
            const QString count = expenseCount(words, sorted.count);
            const QString amount = AccWordsX::rupees2(words, sorted.amount);
            Toast::show(toastOn, tr2(words, count + u", "_s + amount + u", moved to "_s + headName,
                                     count + u", "_s + amount + u", "_s + headName + u"-এ সরল"_s));
        }
    }

    ProviderContainer &container;
    QPointer<QWidget> opener;
    // The toast is shown on this widget after the panel has closed; being a guarded pointer it
    // turns null if that widget goes first, and the toast is then skipped.
    QPointer<QWidget> anchor;
    QDate month;
    bool sheet;
    // All three start as loading, so loaded() is false and the loader shows until the watches
    // bring values.
    AsyncValue<AccBooks> books = AsyncValue<AccBooks>::loading();
    AsyncValue<AccExpenses> expenses = AsyncValue<AccExpenses>::loading();
    AsyncValue<AccDesk> desk = AsyncValue<AccDesk>::loading();
    // Worked out from the newest data.
    QList<Voucher> eligible;
    QList<PayeeGroup> groups;
    QList<AccLedger> otherHeads;
    std::optional<QString> headId;
    QString oldName;
    // The choices, kept across re-reads.
    QStringList ticked;
    // Set while the ticks are those of one payee's chip, empty once a row is ticked by hand.
    std::optional<QString> pickedPayee;
    std::optional<QString> chosenHeadId;
    bool newHead = true;
    bool tile = true;
    bool firstPickDone = false;
    QString group = u"direct_expenses"_s;
    QString errorText;
    QString nameError;
    // What stands in the body now.
    QStringList listedIds;
    // What the chips now show, as refreshChips words it; compared on each refresh to see whether
    // they must be made again.
    QStringList chipsShown;
    QStringList headNames;
    // Neither -1 (no head chosen) nor a real index, so the first rebuildHeads always makes the
    // dropdown, even when there are no names.
    int headChosen = -2;
    NextTurn dataTurn { this, [this] { rebuildData(); } };
    // Holds the frame from the constructor to takeFrame; after that the caller owns it, and frame
    // below is the pointer to use.
    std::unique_ptr<DeskFrame> owned;
    QPointer<DeskFrame> frame;
    GoButton *goButton;
    QVBoxLayout *bodyColumn;
    QWidget *waiting;
    ErrorBox *failed;
    ErrorLine *error;
    QWidget *errorGap;
    TextBlock *nothing;
    QWidget *main;
    QWidget *chipsPart;
    ExpenseList *list;
    PickChip *toNew;
    PickChip *toOld;
    QWidget *newPart;
    SetupInput *nameInput;
    FieldBox *nameBox;
    PickChip *kindDirect;
    PickChip *kindIndirect;
    TileRow *tileRow;
    QWidget *oldPart;
    SortWill *will;
    TextBlock *tickSome;
    QWidget *historyGap;
    HistoryPreview *history;
};

} // namespace

// Completes when the panel closes. The container is captured by reference in the builder, so it
// has to outlive the panel.
QCoro::Task<> openSortSomethingElse(ProviderContainer &container, QWidget *context, QDate month)
{
    // The dialog keys its expenses by this date, so any day of a month leads to the same entry.
    const QDate first = monthStart(month);
    const PanelBuilder build = [&container, first](QWidget *opener, bool sheet) {
        // The new dialog is not lost: its constructor made the frame its parent, and the caller
        // receives the frame.
        return (new SortDialog(container, opener, first, sheet))->takeFrame();
    };
    co_await showDeskPanel(context, build, sortWidth, { .tall = true });
}
