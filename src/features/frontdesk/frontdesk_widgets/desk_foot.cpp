/*
 * Builds a panel's foot as a single row, laid out once in the constructor from the options. The
 * options lead to one of three arrangements: a close button alone, a sheet's row, or a wider
 * panel's row with the main button last. The figures shown beside the buttons are small two-line
 * columns of label and value.
 */
#include "desk_foot.h"

#include "core/format/l10n_x.h"
#include "core/widgets/controls/painted_control.h"
#include "features/setup/setup_widgets/kbd.h"
#include "features/setup/setup_widgets/kit_text.h"
#include "features/setup/setup_widgets/panel_chrome.h"

#include <QHBoxLayout>
#include <QPainter>

using namespace Qt::StringLiterals;

DeskFoot::DeskFoot(DeskFootOptions o, QWidget *parent)
    : RuledArea(parent)
    , main(o.main)
{
    setObjectName(u"desk-foot"_s);
    auto *row = new QHBoxLayout(this);
    const int side = panelSide(o.sheet);
    row->setContentsMargins(side, 14, side, o.sheet ? 16 : 18);
    row->setSpacing(10);
    if (!main) {
        auto *close = new OutlinedCloseButton;
        if (o.sheet) {
            close->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            row->addWidget(close);
        } else {
            row->addStretch(1);
            row->addWidget(close);
        }
        return;
    }
    if (o.sheet) {
        for (QWidget *figure : o.figures)
            row->addWidget(figure, 0, Qt::AlignBottom);
        // Without figures the main button fills the sheet's width; with them it keeps its own
        // width and the stretch pushes it to the right edge.
        if (o.figures.isEmpty())
            main->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        else
            row->addStretch(1);
        row->addWidget(main);
        return;
    }
    if (!o.mainOnly)
        for (QWidget *figure : o.figures)
            row->addWidget(figure, 0, Qt::AlignBottom);
    // The stretch parts the figures on the left from the buttons on the right; with mainOnly it
    // leaves the main button alone at the right edge.
    row->addStretch(1);
    if (!o.mainOnly) {
        row->addWidget(keyHint(o.keyHint), 0, Qt::AlignVCenter);
        row->addWidget(new OutlinedCloseButton);
    }
    row->addWidget(main);
}

FootFigure::FootFigure(const QString &label, const QString &value, QColor TolloraColors::*color, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    // The right margin of 12 adds to the row's spacing of 10, so 22 lie between a figure and what
    // follows it.
    column->setContentsMargins(0, 0, 12, 0);
    column->setSpacing(0);
    column->addWidget(new KitLabel(label, 12, QFont::Normal, &TolloraColors::muted));
    // A null member pointer means the ordinary ink colour.
    auto *shown = new KitLabel(value, 17, QFont::Bold, color ? color : &TolloraColors::ink);
    shown->setWordWrap(false);
    column->addWidget(shown);
}
