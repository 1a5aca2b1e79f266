#pragma once
// A row of the money windows that can be chosen: a tick box or a radio mark, the views it holds
// (a bold title and a muted line as a rule, a figure at the end) and, chosen, a blue wash with a
// primary border. A switched-off tile is dimmed and cannot be tapped.

#include "core/widgets/controls/painted_control.h"

// `none`: a plain tappable row.
enum class ChoiceMark { none, tick, radio };

struct ChoiceTileLook {
    ChoiceMark mark = ChoiceMark::radio;
    bool chosen = false;
    bool off = false;
    // The chosen border's width; others have a 1 pixel line.
    qreal chosenBorder = 1;
};

class ChoiceTile final : public PaintedControl {
public:
    static constexpr qreal radius = 12;
    static constexpr qreal markSize = 20;
    static constexpr int padding = 12;
    static constexpr qreal offOpacity = 0.55;

    // `content` is laid out beside the mark and never takes the pointer.
    ChoiceTile(QWidget *content, ChoiceTileLook look, std::function<void()> onTap, const QString &spoken,
        QWidget *parent = nullptr);

    bool isChosen() const { return shown.chosen; }
    bool isOff() const { return shown.off; }

protected:
    QString spokenName() const override { return spoken; }
    void paintEvent(QPaintEvent *event) override;

private:
    ChoiceTileLook shown;
    QString spoken;
};

// A bold title over a muted line, for a tile's content.
QWidget *titledLines(const QString &title, const QString &line, QWidget *trailing = nullptr);
