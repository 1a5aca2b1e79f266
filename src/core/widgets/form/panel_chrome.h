#pragma once
// Pieces the form and desk frames share: the close icon, the title block, the key hint and the
// area under a top rule.

#include "core/widgets/controls/painted_control.h"

#include <QWidget>

class Kbd;
class QVBoxLayout;

// A frame's side margins, the same for header, body and foot.
inline int panelSide(bool sheet) { return sheet ? 20 : 24; }

// The rounded close icon; a press asks the panel to close, which it may refuse.
class CloseIconButton final : public PaintedControl {
public:
    static constexpr int side = 40;
    explicit CloseIconButton(QWidget *parent = nullptr);
    QSize sizeHint() const override { return { side, side }; }

protected:
    QString spokenName() const override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

// Title (21 in a window, 19 on a sheet, bold) and the subtitle under it when given.
QVBoxLayout *titleBlock(const QString &title, const QString &subtitle, bool sheet);

// "Enter saves · Esc closes", or the caller's own hint, as one key cap.
Kbd *keyHint(const QString &own = {});

// The outlined "Close" of feet; a press asks the panel to close, which it may refuse.
class OutlinedCloseButton final : public PaintedControl {
public:
    explicit OutlinedCloseButton(QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    QString spokenName() const override;
    void paintEvent(QPaintEvent *event) override;
};

// A box with a 1-pixel rule in `line` along its top.
class RuledArea : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The panel that holds `inside` is asked to close.
void askToClose(QWidget *inside);
