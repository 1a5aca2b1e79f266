/*
 * Puts ready-made widgets into the arrangements a sheet needs and paints two plain fills, a
 * dividing line and a rounded tint. The column and the panes come back without a parent, so the
 * caller has to place them, while the views given to them become children of the new box. Colours
 * are looked up at each paint instead of being stored, so a repaint is enough to pick up a changed
 * colour set.
 */
#include "sheet_parts.h"

#include "core/format/l10n_x.h"
#include "core/theme/ctx.h"
#include "core/widgets/controls/segmented.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/wrap_row.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal tintRadius = 12;
constexpr int lineWidth = 1;

// The line between the panes, in the colour set's line colour.
class PaneLine final : public QWidget {
public:
    PaneLine() { setFixedWidth(lineWidth); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Ctx::of(this).colors.line); }
};

} // namespace

// The callback must reach the very switch that is constructed with it, so it holds a shared
// pointer that is filled in only after the constructor returns. Index 0 is Print and 1 is Send or
// keep.
Segmented *printOrSendSides(const Ctx &ctx, bool send, std::function<void(bool)> onSend)
{
    // The switch shows a choice only when told to, so it is told before the sheet hears of it.
    const auto made = std::make_shared<QPointer<Segmented>>();
    auto *sides = new Segmented({ tr2(ctx, u"Print"_s, u"প্রিন্ট"_s), tr2(ctx, u"Send or keep"_s, u"পাঠান বা রাখুন"_s) },
        send ? 1 : 0,
        [made, onSend = std::move(onSend)](int index) {
            // Null during construction and after the switch is destroyed; onSend is told in either
            // case.
            if (*made)
                (*made)->setSelected(index);
            onSend(index == 1);
        },
        sheetSidesHeight);
    *made = sides;
    return sides;
}

QWidget *sheetColumn(const QList<QWidget *> &views, int spacing, QMargins margins)
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(margins);
    layout->setSpacing(spacing);
    for (QWidget *view : views)
        layout->addWidget(view);
    layout->addStretch();
    return box;
}

QWidget *sheetWrap(const QList<QWidget *> &views, int gap)
{
    auto *box = new QWidget;
    auto *row = new WrapRow(WrapRow::Align::Start, gap, box);
    for (QWidget *view : views)
        row->addWidget(view);
    return box;
}

QScrollArea *sheetScroll(QWidget *inside, int kept)
{
    QScrollArea *area = clearScroll();
    area->setWidget(inside);
    // Must follow setWidget(), which turns this property on and would hide the sheet's background.
    inside->setAutoFillBackground(false);
    // Before the layout has run the scroll bar's range is too short and would clamp the value, so
    // it is set from the event loop. With `area` as the context, the call is dropped if the area
    // is deleted first.
    if (kept > 0)
        QTimer::singleShot(0, area, [area, kept] { area->verticalScrollBar()->setValue(kept); });
    return area;
}

QWidget *sheetPanes(QWidget *left, QWidget *right, int leftShare, int rightShare)
{
    auto *panes = new QWidget;
    auto *row = new QHBoxLayout(panes);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The shares are stretch factors for what the line leaves: at 501 wide, shares 3 and 2 give
    // 300 and 200, unless a pane's minimum width is larger.
    row->addWidget(left, leftShare);
    row->addWidget(new PaneLine);
    row->addWidget(right, rightShare);
    return panes;
}

SheetTint::SheetTint(QColor TolloraColors::*tint, QWidget *parent)
    : QWidget(parent)
    , tint(tint)
{ }

void SheetTint::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ctx::of(this).colors.*tint);
    painter.drawRoundedRect(QRectF(rect()), tintRadius, tintRadius);
}
