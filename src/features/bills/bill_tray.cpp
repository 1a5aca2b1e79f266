/*
 * Lays the bill out on A5 paper, hands it to a holder that fits it to the width, and paints the
 * tray behind it.
 */
#include "bill_tray.h"

#include "bill_paper_view.h"
#include "core/theme/ctx.h"
#include "core/widgets/fitted_paper.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/pane_layout.h"

#include <QVBoxLayout>

BillTray::BillTray(const BillDoc &doc, QWidget *parent)
    : QWidget(parent)
{
    // The layout and FittedPaper's width share this size; change both together.
    const Paper::SheetSize a5 = Paper::SheetSize::a5();
    auto *paper = new FittedPaper(BillPaperView { doc, a5 }.build(), a5.widthPx());
    paper->setObjectName(QStringLiteral("bill-paper"));
    columnOf(this, 0, { inset, inset, inset, inset })->addWidget(paper);
}

void BillTray::paintEvent(QPaintEvent *) { fillNoteBox(this, Ctx::of(this).colors.fill); }
