#include "panel_frame.h"

#include "core/help/window_help.h"
#include "core/widgets/fit_scroll.h"
#include "core/widgets/wrap_row.h"
#include "kbd.h"
#include "notes.h"
#include "panel_chrome.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QWidget *header(const PanelFrameOptions &o)
{
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    const int side = panelSide(o.sheet);
    row->setContentsMargins(side, o.sheet ? 8 : 22, o.sheet ? 12 : 16, 12);
    QVBoxLayout *block = titleBlock(o.title, o.subtitle, o.sheet);
    row->addLayout(block, 1);
    addPanelHelp(row, block, o.sheet, o.container, o.help);
    row->addWidget(new CloseIconButton, 0, Qt::AlignTop);
    return box;
}

QWidget *actionArea(const PanelFrameOptions &o)
{
    auto *area = new RuledArea;
    const QMargins margins(panelSide(o.sheet), 14, panelSide(o.sheet), o.sheet ? 16 : 18);
    if (o.sheet) {
        auto *row = new QHBoxLayout(area);
        row->setContentsMargins(margins);
        row->setSpacing(PanelFrame::actionGap);
        for (int i = 0; i < o.actions.size(); ++i) {
            o.actions[i]->setSizePolicy(QSizePolicy::Ignored, o.actions[i]->sizePolicy().verticalPolicy());
            const bool main = i == o.actions.size() - 1;
            row->addWidget(o.actions[i], main ? PanelFrame::sheetMainFlex : PanelFrame::sheetActionFlex);
        }
        if (o.leading)
            o.leading->deleteLater();
        return area;
    }
    // A window's row wraps to the end when narrow, never clipping a button.
    auto *row = new WrapRow(WrapRow::Align::End, PanelFrame::actionGap, area);
    row->setContentsMargins(margins);
    if (o.leading)
        row->addWidget(o.leading);
    row->addWidget(keyHint(o.keyHint));
    for (QWidget *action : o.actions)
        row->addWidget(action);
    return area;
}

} // namespace

PanelFrame::PanelFrame(PanelFrameOptions o, QWidget *parent)
    : SubmitPanel(o.onSubmit, parent)
{
    setObjectName(QStringLiteral("panel-frame"));
    setEnterSubmits(o.enterSubmits);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header(o));
    if (o.body)
        column->addWidget(new FitScroll(o.body, panelSide(o.sheet)), 1);
    auto *errorRow = new QVBoxLayout;
    errorRow->setContentsMargins(panelSide(o.sheet), 8, panelSide(o.sheet), 8);
    errorRow->addWidget(errorBox());
    column->addLayout(errorRow);
    column->addWidget(actionArea(o));
    if (!o.actions.isEmpty())
        setMainButton(o.actions.last());
}
