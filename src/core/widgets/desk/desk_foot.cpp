#include "desk_foot.h"

#include "core/format/l10n_x.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/form/kbd.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/panel_chrome.h"
#include "core/widgets/toast.h"
#include "core/widgets/wrap_row.h"

#include <QHBoxLayout>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int footGap = 10;

// The figures side by side, wrapping when narrow, aligned at their bottoms.
QWidget *figureRow(const QList<QWidget *> &figures)
{
    auto *box = new QWidget;
    auto *row = new WrapRow(WrapRow::Align::Start, footGap, box);
    row->setItemAlignment(Qt::AlignBottom);
    for (QWidget *figure : figures)
        row->addWidget(figure);
    return box;
}

// The key hint, Close and the main button, in a window.
QWidget *endGroup(const QString &hint, QWidget *main)
{
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(footGap);
    row->addWidget(keyHint(hint), 0, Qt::AlignVCenter);
    row->addWidget(new OutlinedCloseButton);
    row->addWidget(main);
    return box;
}

} // namespace

DeskFoot::DeskFoot(DeskFootOptions o, QWidget *parent)
    : RuledArea(parent)
    , shape(std::move(o))
{
    setObjectName(u"desk-foot"_s);
    // A sheet's foot, or a tall window's, lies near the window's bottom, where a toast would
    // cover its buttons.
    Toast::keepClear(this);
    // Figures only stand beside a main button.
    if (!shape.main) {
        qDeleteAll(shape.figures);
        shape.figures.clear();
    }
    lay();
}

void DeskFoot::setSheet(bool sheet)
{
    if (sheet == shape.sheet)
        return;
    shape.sheet = sheet;
    layAgain();
}

void DeskFoot::setKeyHint(const QString &hint)
{
    if (hint == shape.keyHint)
        return;
    shape.keyHint = hint;
    layAgain();
}

void DeskFoot::layAgain()
{
    // The main button and the figures outlive the boxes they stand in.
    QList<QWidget *> kept = shape.figures;
    if (shape.main)
        kept << shape.main;
    const bool mainShown = shape.main && !shape.main->isHidden();
    for (QWidget *widget : std::as_const(kept))
        widget->setParent(this);
    delete layout();
    for (QWidget *box : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!kept.contains(box))
            delete box;
    lay();
    if (mainShown)
        shape.main->show();
}

void DeskFoot::lay()
{
    QWidget *main = shape.main;
    const bool sheet = shape.sheet;
    const QMargins margins(panelSide(sheet), 14, panelSide(sheet), sheet ? 16 : 18);
    // Not in a window's main-only foot: there the figures wait hidden on the foot.
    const bool figuresShown = !shape.figures.isEmpty() && !(shape.mainOnly && !sheet);
    for (QWidget *figure : std::as_const(shape.figures)) {
        figure->setParent(this);
        figure->setVisible(figuresShown);
    }
    if (sheet || !main) {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(margins);
        row->setSpacing(footGap);
        if (!main) {
            auto *close = new OutlinedCloseButton;
            if (sheet)
                close->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            else
                row->addStretch(1);
            row->addWidget(close);
        } else if (!figuresShown) {
            main->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            row->addWidget(main);
        } else {
            row->addWidget(figureRow(shape.figures), 1, Qt::AlignBottom);
            // The main button gives way before the figures wrap.
            main->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
            row->addWidget(main, 0, Qt::AlignVCenter);
        }
        return;
    }
    auto *row = new WrapRow(figuresShown ? WrapRow::Align::Spread : WrapRow::Align::End, footGap, this);
    row->setContentsMargins(margins);
    if (figuresShown)
        row->addWidget(figureRow(shape.figures));
    row->addWidget(shape.mainOnly ? main : endGroup(shape.keyHint, main));
}

FootFigure::FootFigure(const QString &label, const QString &value, QColor TolloraColors::*color, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 12, 0);
    column->setSpacing(0);
    column->addWidget(new KitLabel(label, 12, QFont::Normal, &TolloraColors::muted));
    auto *shown = new KitLabel(value, 17, QFont::Bold, color ? color : &TolloraColors::ink);
    shown->setWordWrap(false);
    column->addWidget(shown);
}
