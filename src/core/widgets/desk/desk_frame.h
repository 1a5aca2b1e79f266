#pragma once
// The frame of a desk panel: a header with an optional back button and two-step counter, a rule,
// the body and the foot; Enter submits as in the form kit.

#include "core/widgets/form/panel_submit.h"
#include "core/widgets/form/sheet_shape.h"

#include <optional>

class ProviderContainer;
class QVBoxLayout;

struct DeskFrameOptions {
    bool sheet = false;
    QString title;
    QString subtitle;
    QString help;
    QString helpText;
    // Opens the help line's guide; without one the frame shows no help line.
    ProviderContainer *container = nullptr;
    // 1 or 2: the two-step counter.
    std::optional<int> step;
    std::function<void()> onBack;
    QWidget *body = nullptr;
    // Normally a DeskFoot; its main button shows the request running.
    QWidget *foot = nullptr;
    SubmitAction onSubmit;
    bool scroll = false;
    bool fill = false;
    // On a sheet the body scrolls, in a window it fills: for a tall body that a phone cuts short.
    bool scrollOnSheet = false;
    // False leaves Enter to the fields: only the main button submits.
    bool enterSubmits = true;    // The body is the same on a sheet and in a window: the frame follows the window's width while
    // open. A body told of each change (SheetShape::onReshaped) follows it too.
    bool bodyFitsBoth = false;
};

// Whether the body scrolls, and whether it takes the height left, in the options' shape.
bool bodyScrolls(const DeskFrameOptions &options);
bool bodyFills(const DeskFrameOptions &options);

class DeskFrame final : public SubmitPanel, public SheetShape {
public:
    explicit DeskFrame(DeskFrameOptions options, QWidget *parent = nullptr);

    // A title that follows the panel's data; an empty subtitle keeps the one shown.
    void setTitle(const QString &title, const QString &subtitle = {});
    // The head of another step: its title, subtitle (none when empty) and back action.
    void setHead(const QString &title, const QString &subtitle, std::function<void()> onBack);

protected:
    void rebuildChrome() override;

private:
    // The body as the frame holds it: in a scroll view or as it is.
    QWidget *bodyBox();
    // The head built again from the options: a subtitle that came later needs its line.
    void replaceHead();

    DeskFrameOptions shape;
    QVBoxLayout *column;
    QWidget *head;
    QWidget *shownBody = nullptr;
    QVBoxLayout *errorRow;
};

// The head of a desk panel, from the options' sheet flag, title, subtitle, help, step and back
// action: what DeskFrame shows above its rule, for panels that lay out their own body.
QWidget *deskFrameHead(const DeskFrameOptions &options);

// "Step 1 of 2" / "ধাপ ১ / ২".
QString stepWords(const struct Ctx &ctx, int step);
