#pragma once
// The frame of a form: a header with the title and a close icon, the fields in a scrolling body,
// an inline error, and an action row that answers Enter.

#include "core/widgets/form/panel_submit.h"
#include "core/widgets/form/sheet_shape.h"

#include <QList>
#include <QSizePolicy>

class FitScroll;
class ProviderContainer;
class QVBoxLayout;

struct PanelFrameOptions {
    // Guide slug of the help line.
    QString help;
    // Opens the help line's guide; without one the frame shows no help line.
    ProviderContainer *container = nullptr;
    bool sheet = false;
    QString title;
    QString subtitle;
    QWidget *body = nullptr;
    // The last is the main action; a busy button without a press action submits.
    QList<QWidget *> actions;
    // First in a window's action row; never on a sheet.
    QWidget *leading = nullptr;
    // Run by Enter and by the main button; while it runs the panel is busy.
    SubmitAction onSubmit;
    // False: the main button alone submits, Enter does not.
    bool enterSubmits = true;
    QString keyHint;    // The body is the same on a sheet and in a window: the frame follows the window's width while
    // open. A body told of each change (SheetShape::onReshaped) follows it too.
    bool bodyFitsBoth = false;
};

class PanelFrame final : public SubmitPanel, public SheetShape {
public:
    static constexpr int actionGap = 10;
    static constexpr int sheetActionFlex = 2;
    static constexpr int sheetMainFlex = 3;

    explicit PanelFrame(PanelFrameOptions options, QWidget *parent = nullptr);

protected:
    void rebuildChrome() override;

private:
    QWidget *actionArea();

    PanelFrameOptions shape;
    // The actions' own widths, which a sheet's row overrides.
    QList<QSizePolicy::Policy> actionWidths;
    QVBoxLayout *column;
    QWidget *head;
    FitScroll *scroller = nullptr;
    QVBoxLayout *errorRow;
    QWidget *actions;
};
