/*
 * Builds a form's frame as one column: header, scrolling body, error row and action row, with the
 * submit logic in the base class. The header and the action row depend on whether the frame is a
 * sheet or a window, so a change of shape builds those two again. The body, the error box and the
 * caller's buttons are kept across it, and the buttons must leave the old row before it is
 * deleted.
 */
#include "panel_frame.h"

#include "core/help/window_help.h"
#include "core/widgets/fit_scroll.h"
#include "core/widgets/wrap_row.h"
#include "kbd.h"
#include "notes.h"
#include "panel_chrome.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <utility>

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

} // namespace

// Both bases read the options before they are moved into shape, as bases are initialised ahead of
// members. From there on the body must use shape, not the emptied parameter.
PanelFrame::PanelFrame(PanelFrameOptions o, QWidget *parent)
    : SubmitPanel(o.onSubmit, parent)
    , SheetShape(o.sheet, o.bodyFitsBoth)
    , shape(std::move(o))
    , column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("panel-frame"));
    setEnterSubmits(shape.enterSubmits);
    // Noted before actionArea first runs, since a sheet's row overwrites the policies. The list
    // runs parallel to the actions, so both must keep the same order.
    for (const QWidget *action : std::as_const(shape.actions))
        actionWidths << action->sizePolicy().horizontalPolicy();
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    head = header(shape);
    column->addWidget(head);
    if (shape.body) {
        scroller = new FitScroll(shape.body, panelSide(shape.sheet));
        column->addWidget(scroller, 1);
    }
    errorRow = new QVBoxLayout;
    errorRow->setContentsMargins(panelSide(shape.sheet), 8, panelSide(shape.sheet), 8);
    errorRow->addWidget(errorBox());
    column->addLayout(errorRow);
    actions = actionArea();
    column->addWidget(actions);
    // Done once: the actions outlive each rebuild, so the main button stays the same.
    if (!shape.actions.isEmpty())
        setMainButton(shape.actions.last());
}

QWidget *PanelFrame::actionArea()
{
    auto *area = new RuledArea;
    const QMargins margins(panelSide(shape.sheet), 14, panelSide(shape.sheet), shape.sheet ? 16 : 18);
    if (shape.sheet) {
        auto *row = new QHBoxLayout(area);
        row->setContentsMargins(margins);
        row->setSpacing(PanelFrame::actionGap);
        for (int i = 0; i < shape.actions.size(); ++i) {
            QWidget *action = shape.actions[i];
            // With their own widths ignored, the buttons share the row by stretch alone: two of
            // them in 510 pixels lose 10 to the gap and get 200 and, for the last one, 300.
            action->setSizePolicy(QSizePolicy::Ignored, action->sizePolicy().verticalPolicy());
            const bool main = i == shape.actions.size() - 1;
            row->addWidget(action, main ? PanelFrame::sheetMainFlex : PanelFrame::sheetActionFlex);
        }
        // The leading control waits on the frame, hidden, for a window.
        if (shape.leading) {
            // Given to the frame so that it has an owner although no layout holds it.
            shape.leading->setParent(this);
            shape.leading->hide();
        }
        return area;
    }
    // A window's row wraps to the end when narrow, never clipping a button.
    auto *row = new WrapRow(WrapRow::Align::End, PanelFrame::actionGap, area);
    row->setContentsMargins(margins);
    if (shape.leading)
        row->addWidget(shape.leading);
    row->addWidget(keyHint(shape.keyHint));
    for (int i = 0; i < shape.actions.size(); ++i) {
        QWidget *action = shape.actions[i];
        action->setSizePolicy(actionWidths[i], action->sizePolicy().verticalPolicy());
        row->addWidget(action);
    }
    return area;
}

void PanelFrame::rebuildChrome()
{
    // Must come first: header, actionArea and the margins below all read the shape from here.
    shape.sheet = isSheet();
    QWidget *newHead = header(shape);
    // replaceWidget returns the old layout item, which is the caller's to delete, and leaves the
    // old widget alive; the next line deletes that one.
    delete column->replaceWidget(head, newHead);
    delete std::exchange(head, newHead);
    if (scroller)
        scroller->setSideMargin(panelSide(shape.sheet));
    errorRow->setContentsMargins(panelSide(shape.sheet), 8, panelSide(shape.sheet), 8);
    // The actions and the leading control outlive the row they stand in, shown or hidden as they were.
    QList<QWidget *> shown;
    // Each action moves to the frame first, or deleting the old area would delete it too.
    // setParent hides a widget, so which ones were shown is noted before the move. isHidden tells
    // this even while the frame itself is not on screen.
    for (QWidget *action : std::as_const(shape.actions)) {
        if (!action->isHidden())
            shown << action;
        action->setParent(this);
    }
    if (shape.leading)
        shape.leading->setParent(this);
    QWidget *newActions = actionArea();
    delete column->replaceWidget(actions, newActions);
    delete std::exchange(actions, newActions);
    for (QWidget *action : std::as_const(shown))
        action->show();
    if (shape.leading && !shape.sheet)
        shape.leading->show();
}
