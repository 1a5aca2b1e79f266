// The overview's card for the month's "Something else" expenses.

#include "something_else.h"

#include "core/format/date_format.h"
#include "core/format/l10n_x.h"
#include "core/paint/rounded_box.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/wrap_row.h"
#include "features/accounts/accounts_words.h"
#include "sort_rules.h"

#include <QHBoxLayout>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// Notes beyond these five are not drawn as pills; the "+n" text after them stands for the rest.
constexpr int notesShown = 5;
constexpr int cardTextMost = 640;
constexpr int tileSide = 40;
const TextLook notePillLook { .size = 12.5 };

class BoxTile final : public QWidget {
public:
    BoxTile() { setFixedSize(tileSide, tileSide); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = Ctx::of(this).colors;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        Paint::drawRoundedBox(painter, QRectF(rect()), 12, c.orangeSoft);
        Icon::paint(painter, QRectF(rect()), u"inventory_2"_s, c.orangeInk, 20);
    }
};

// One note of what an expense was for, as a small pill.
class NotePill final : public QWidget {
public:
    explicit NotePill(const QString &text)
        : text(text)
    {
        setAccessibleName(text);
        // The text's width is rounded up so that the last letter is not cut. The 16 + 2 added to
        // it equals the inset of 9 on each side in paintEvent: text 40.3 wide gives a pill of 41 +
        // 18 = 59, with 41 left for the text.
        setFixedSize(int(std::ceil(notePillLook.width(text))) + 16 + 2, int(std::ceil(notePillLook.lineBox())) + 4 + 2);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = Ctx::of(this).colors;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The half pixel inset puts the middle of the one pixel outline on pixel centres, which
        // keeps it sharp and inside the widget.
        Paint::drawRoundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, c.fill, c.line, 1);
        drawTextLine(painter, QRectF(rect()).adjusted(9, 0, -9, 0), notePillLook, text, c.ink);
    }

private:
    QString text;
};

QString monthAlone(const Ctx &ctx, const QDate &month)
{
    // The pattern formatter needs a time as well as a date. Noon is well away from midnight, an
    // hour that a clock change can skip in some time zones.
    return formatDatePattern(ctx.language, QDateTime(month, QTime(12, 0)), u"MMMM"_s);
}

} // namespace

// Builds the whole card once from the summary it is given; there is no setter, so new figures need
// a new card. Any day of the month may come in, since the member keeps the month's first day.
SomethingElseCard::SomethingElseCard(ProviderContainer &container, SomethingElse summary, QDate month, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , summary(std::move(summary))
    , month(monthStart(month))
{
    setObjectName(u"acc-something-else"_s);
    const Ctx &ctx = Ctx::forMeasuring(parent);
    auto *inside = new QWidget;
    auto *wrap = new WrapRow(WrapRow::Align::Start, 14, inside);
    wrap->setRunGap(12);
    auto *text = new QWidget;
    text->setMaximumWidth(cardTextMost);
    QHBoxLayout *row = rowOf(text, 12);
    row->addWidget(new BoxTile, 0, Qt::AlignTop);
    auto *words = new QWidget;
    QVBoxLayout *column = columnOf(words, 0);
    // The parameter of the same name was moved from in the initialiser list and hides the member,
    // so the body has to read this->summary.
    const QString amount = AccWordsX::rupees2(ctx, this->summary.amount);
    auto *title = new TextBlock(tr2(ctx, amount + u" under “Something else” this month"_s,
                                    u"এই মাসে “অন্য কিছু”-তে "_s + amount),
        { .size = 15.5, .weight = QFont::Bold }, &TolloraColors::ink);
    title->setObjectName(u"acc-something-else-title"_s);
    column->addWidget(title);
    column->addSpacing(2);
    const QString count = expenseCount(ctx, this->summary.count);
    const QString monthName = monthAlone(ctx, this->month);
    column->addWidget(new TextBlock(
        tr2(ctx,
            count + u" in "_s + monthName
                + u". Give the ones that repeat a head of their own, so the reports say what the money went on."_s,
            monthName + u" মাসে "_s + count
                + u"। যেগুলো বারবার আসে সেগুলোকে নিজের ঘর দিন, তাহলে রিপোর্টে বোঝা যায় টাকা কিসে গেল।"_s),
        { .size = 13, .lineHeight = 1.4 }, &TolloraColors::muted));
    if (!this->summary.notes.isEmpty()) {
        column->addSpacing(6);
        auto *notes = new QWidget;
        notes->setObjectName(u"acc-something-else-notes"_s);
        auto *pills = new WrapRow(WrapRow::Align::Start, 6, notes);
        pills->setRunGap(6);
        const QStringList shown = this->summary.notes.mid(0, notesShown);
        for (const QString &note : shown)
            pills->addWidget(new NotePill(note));
        // The rest is counted in expenses, not in notes, as an expense need not have brought a
        // note of its own. With 12 expenses and 7 notes, five pills show and the text says +7;
        // with 8 expenses and 3 notes, it says +5.
        if (shown.size() < this->summary.count) {
            auto *more = new TextBlock(u"+"_s + L10nX::n(ctx, double(this->summary.count - shown.size())),
                notePillLook, &TolloraColors::muted);
            more->setObjectName(u"acc-something-else-more"_s);
            pills->addWidget(more);
        }
        column->addWidget(notes);
    }
    row->addWidget(words, 1);
    wrap->addWidget(text);
    // The lambda captures just this, so the members need this-> to be told from the constructor's
    // parameters. The panel's task is not awaited: the press returns while the panel stays open.
    auto *sort = new GoButton(tr2(ctx, u"Sort them"_s, u"সাজান"_s),
        [this] { openSortSomethingElse(this->container, this, this->month); },
        { .icon = u"inventory_2"_s, .tone = GoTone::create });
    sort->setObjectName(u"acc-sort-open"_s);
    wrap->addWidget(sort);
    columnOf(this)->addWidget(new TolloraCard(inside));
}
