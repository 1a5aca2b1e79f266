#pragma once
// A small heading in capitals over a section of a card or a list.

#include "core/widgets/brand/themed_color.h"
#include "core/widgets/controls/painted_control.h"

#include <QMargins>

#include <optional>

class SectionLabel final : public PaintedControl {
    Q_OBJECT
public:
    static constexpr qreal textSize = 12;
    static constexpr qreal letterSpacing = 0.9;

    // `color`: `muted` of the set when absent.
    explicit SectionLabel(const QString &text, QMargins padding = { 4, 14, 4, 8 },
        std::optional<ThemedColor> color = {}, QWidget *parent = nullptr);

    // The text as shown, in capitals.
    QString shownText() const { return text.toUpper(); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QString spokenName() const override { return text; }
    void paintEvent(QPaintEvent *event) override;

private:
    QString text;
    QMargins padding;
    ThemedColor color;
};
