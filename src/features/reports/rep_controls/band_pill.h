#pragma once
// The pill on the reports page's coloured band: white words on a faint white stadium, or bold on
// the band's dark blue when selected; the look eases between the two.

#include "core/motion/animation.h"
#include "core/widgets/controls/painted_control.h"

#include <QString>

#include <functional>

class BandPill final : public PaintedControl {
    Q_OBJECT
public:
    struct Label {
        QString text;
        // A Material Icons name before the text; empty: none.
        QString icon;
        // Smaller, fainter words after the text (the other page's name).
        QString addition;
    };

    static constexpr QRgb selectedFill = 0xFF0A1B44;

    BandPill(Label label, bool selected, bool compact, std::function<void()> onTap, QWidget *parent = nullptr);

    // Eases to the other look.
    void setChosen(bool chosen);
    qreal minimumHeight() const;
    qreal textSize() const { return compact ? 13 : 14; }
    QSize sizeHint() const override;

protected:
    QString spokenName() const override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Label label;
    bool compact;
    // 0 plain, 1 selected.
    ValueAnimation look;
};
