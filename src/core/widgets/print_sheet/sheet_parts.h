#pragma once
// The building blocks both print sheets lay their sides out with: the "Print" | "Send or keep"
// switch, a column of views, a wrapping row of them, a scrolled side, the two panes, and a
// rounded box on one of the colour set's tints.

#include "core/theme/tollora_colors.h"

#include <QList>
#include <QMargins>
#include <QWidget>

#include <functional>

class QScrollArea;
class Segmented;
struct Ctx;

inline constexpr int sheetSidesHeight = 44;

// "Print" | "Send or keep"; `onSend` gets true for "Send or keep" once the switch shows it.
Segmented *printOrSendSides(const Ctx &ctx, bool send, std::function<void(bool)> onSend);

// The views one below the other, `spacing` apart, with the rest of the height left empty below.
QWidget *sheetColumn(const QList<QWidget *> &views, int spacing, QMargins margins = {});
// The views side by side, running on to the next line where the width ends.
QWidget *sheetWrap(const QList<QWidget *> &views, int gap = 10);
// `inside` scrolling up and down, on the sheet's own background, scrolled to `kept` once it
// has its height (where the user was before a redraw).
QScrollArea *sheetScroll(QWidget *inside, int kept = 0);
// The two panes side by side, `leftShare` to `rightShare` of the width, a line between.
QWidget *sheetPanes(QWidget *left, QWidget *right, int leftShare, int rightShare);

class SheetTint final : public QWidget {
public:
    explicit SheetTint(QColor TolloraColors::*tint, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor TolloraColors::*tint;
};
