// The account table kit: figures shrunk to their widths, a statement's rows of each kind in a
// titled card, phone rows, the agreement box both ways and the period bar on each choice.

#include "gallery_page.h"
#include "gallery_sections.h"
#include "sample_acc_table.h"

#include "core/format/l10n_x.h"
#include "core/widgets/form/small_controls.h"
#include "features/accounts/acc_widgets/equal_box.h"
#include "features/accounts/acc_widgets/period_bar.h"
#include "features/accounts/acc_widgets/phone_row.h"
#include "features/accounts/accounts_words.h"

using namespace Qt::StringLiterals;

namespace {

// The widest figure is 150, so a cell of 170 leaves 20 beside it before the next cell's gap.
constexpr int accFigureCell = 170;

// Each figure shows the same amount, 1234567.5, so only the fixed width and the weight differ from
// one specimen to the next.
QWidget *accFigureAt(const Ctx &ctx, int width, bool bold)
{
    auto *figure = new NumText({ .text = AccWordsX::rupees2(ctx, 1234567.5), .bold = bold });
    figure->setFixedWidth(width);
    return figure;
}

QList<QWidget *> accFigures(const Ctx &ctx)
{
    return { accFigureAt(ctx, 40, false), accFigureAt(ctx, 80, false), accFigureAt(ctx, 150, false), accFigureAt(ctx, 150, true) };
}

QWidget *accStatement(const Ctx &ctx)
{
    // The row callback does nothing, since no report opens from the gallery. The indent below
    // writes to index 3, so the sample must keep at least four rows.
    QList<TRow> rows = sampleAccRows(ctx, 8, [](int) {});
    // A grouped report's second level.
    rows[3].indent = 24;
    return new TableCard({ .rows = rows,
        .title = tr2(ctx, u"Ravi Das · statement"_s, u"রবি দাস · হিসাবের বিবরণ"_s),
        .trailing = new SmallButton(tr2(ctx, u"Print"_s, u"প্রিন্ট"_s), [] {}, u"print"_s),
        .key = u"gallery-statement"_s });
}

QList<QWidget *> accPhoneRows(const Ctx &ctx)
{
    // The three rows differ on purpose: the first has a second line and a tap, the second is bold
    // with neither, and the third has a long negative amount in the danger colour.
    return { new PhoneRow({ .name = u"Ravi Das"_s,
                 .sub = tr2(ctx, u"Guest · 2 bills"_s, u"অতিথি · ২টি বিল"_s),
                 .amount = AccWordsX::drcr(ctx, 5600),
                 .onTap = [] {} }),
        new PhoneRow({ .name = tr2(ctx, u"Cash"_s, u"নগদ"_s), .amount = AccWordsX::drcr(ctx, 14759.5), .bold = true }),
        new PhoneRow({ .name = u"Digha Fish Supply"_s,
            .amount = AccWordsX::drcr(ctx, -123456789.75),
            .onTap = [] {},
            .color = &TolloraColors::danger }) };
}

QList<QWidget *> accEqualBoxes(const Ctx &ctx)
{
    // The flag and the words are passed separately, so they must be kept in step by hand: true
    // goes with the agreeing text, false with the text that names the difference.
    return { new EqualBox(true, tr2(ctx, u"Debit and credit agree"_s, u"ডেবিট ও ক্রেডিট মিলেছে"_s)),
        new EqualBox(false, tr2(ctx, u"Off by ₹250.00: the opening balances differ"_s, u"₹২৫০.০০ গরমিল: শুরুর ব্যালেন্স মেলেনি"_s)) };
}

QList<QWidget *> accPeriodBars()
{
    // A fixed day, not the current date, keeps the pictures the same whenever the gallery is
    // drawn.
    const QDate today(2025, 6, 20);
    const std::optional<QDate> start = QDate(2024, 4, 1);
    const auto bar = [&](PerKind kind, bool asOn = false) {
        // A picked period has no rule to derive it from today, so its dates are given here: 3 to 9
        // June 2025, or 3 June at both ends when the bar is as on a day. The other kinds get
        // theirs from periodOf, with 20 June 2025 as today and 1 April 2024 as the start.
        const Period period = kind == PerKind::pick ? Period { QDate(2025, 6, 3), asOn ? QDate(2025, 6, 3) : QDate(2025, 6, 9) }
                                                    : periodOf(kind, today, start);
        return new PeriodBar({ .today = today, .start = start, .period = period, .onChanged = [](const Period &) {}, .asOn = asOn });
    };
    // This order matches the caption of the row: four ordinary bars first, then the two with asOn
    // set.
    return { bar(PerKind::today), bar(PerKind::month), bar(PerKind::year), bar(PerKind::pick), bar(PerKind::today, true),
        bar(PerKind::pick, true) };
}

} // namespace

GallerySection accountsSection()
{
    return { u"accounts"_s, [](const Ctx &ctx) -> QWidget * {
                auto *page = new GalleryPage;
                page->addRow(tr2(ctx, u"Figures at 40, 80, 150 and 150 bold"_s, u"৪০, ৮০, ১৫০ ও ১৫০ মোটা অঙ্ক"_s), accFigures(ctx),
                    accFigureCell);
                // The margins are left, top, right and bottom; the larger 12 at the bottom leaves
                // more space under the card than beside it.
                page->addWide(tr2(ctx, u"Table card: head, rows, cancelled, indented, total"_s,
                                  u"সারণি: মাথা, সারি, বাতিল, ভেতরে সরানো, মোট"_s),
                    { accStatement(ctx) }, { 4, 4, 4, 12 });
                page->addWide(tr2(ctx, u"Phone rows"_s, u"ফোনের সারি"_s), accPhoneRows(ctx));
                page->addWide(tr2(ctx, u"Totals agree, and not"_s, u"মোট মেলে, আর মেলে না"_s), accEqualBoxes(ctx));
                page->addWide(tr2(ctx, u"Period bar: today, month, year, chosen; as on today, as on a day"_s,
                                  u"সময়: আজ, মাস, বছর, বাছা; আজ অনুযায়ী, একদিন অনুযায়ী"_s),
                    accPeriodBars(), { 0, 4, 0, 4 });
                return page;
            } };
}
