/*
 * Builds a panel as a column: title and close button, body, error row, then the actions. The
 * `sheet` option picks the margins and the way the actions share their row. The last action in the
 * list is the main one, both for its share of the width and for the button handed to SubmitPanel.
 */
#include "panel_frame.h"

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
    row->addLayout(titleBlock(o.title, o.subtitle, o.sheet), 1);
    row->addWidget(new CloseIconButton, 0, Qt::AlignTop);
    return box;
}

QWidget *actionArea(const PanelFrameOptions &o)
{
    auto *area = new RuledArea;
    auto *row = new QHBoxLayout(area);
    const int side = panelSide(o.sheet);
    row->setContentsMargins(side, 14, side, o.sheet ? 16 : 18);
    row->setSpacing(PanelFrame::actionGap);
    if (o.sheet) {
        for (int i = 0; i < o.actions.size(); ++i) {
            // Ignoring the width hints lets the stretch factors alone divide the row, whatever the
            // label lengths. The vertical policy is kept.
            o.actions[i]->setSizePolicy(QSizePolicy::Ignored, o.actions[i]->sizePolicy().verticalPolicy());
            // With two actions, index 1 is the main one; a single action is main too.
            const bool main = i == o.actions.size() - 1;
            row->addWidget(o.actions[i], main ? PanelFrame::sheetMainFlex : PanelFrame::sheetActionFlex);
        }
        // A sheet has no place for the leading widget. It never joins a layout, so it is disposed
        // of here.
        if (o.leading)
            o.leading->deleteLater();
        return area;
    }
    if (o.leading)
        row->addWidget(o.leading);
    // Pushes the key hint and the actions to the far end, leaving the leading widget at the start.
    row->addStretch(1);
    row->addWidget(keyHint(o.keyHint), 0, Qt::AlignVCenter);
    for (QWidget *action : o.actions)
        row->addWidget(action);
    return area;
}

} // namespace

PanelFrame::PanelFrame(PanelFrameOptions o, QWidget *parent)
    : SubmitPanel(o.onSubmit, parent)
{
    setObjectName(QStringLiteral("panel-frame"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header(o));
    // The stretch of 1 gives the body the spare height, so the other rows keep their own.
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
