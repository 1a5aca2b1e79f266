/*
 * Lays out a wrapping row of month chips that report a pick through a callback. The chips are made
 * without text and named by follow(), once at the start and again when a context arrives. The
 * marked chip is set at construction, so showing another choice takes a new row.
 */
#include "month_chips.h"

#include "book_months.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/wrap_row.h"
#include "features/accounts/accounts_words.h"

using namespace Qt::StringLiterals;

MonthChips::MonthChips(
    const AccBooks &books, const QDate &chosen, std::function<void(const QDate &)> onPick, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"month-chips"_s);
    auto *row = new WrapRow(WrapRow::Align::Start, gap, this);
    row->setContentsMargins(0, 0, 0, 0);
    for (const QDate &month : bookMonths(books).mid(0, most)) {
        // The callback and the month are copied into the chip, since both parameters may be gone
        // by the time of a tap.
        auto *chip = new PickChip(
            QString(), month == chosen ? PickLook::on : PickLook::normal, [onPick, month] { onPick(month); });
        chip->setObjectName(u"month-"_s + month.toString(u"yyyy-MM-dd"_s));
        row->addWidget(chip);
        chips.append({ month, chip });
    }
    follow();
}

bool MonthChips::event(QEvent *event)
{
    if (contextArrived(this, event))
        follow();
    return QWidget::event(event);
}

void MonthChips::follow()
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    for (const auto &[month, chip] : std::as_const(chips))
        chip->setTexts(AccWordsX::monthName(ctx, month), QString());
}
