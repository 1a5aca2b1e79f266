#pragma once
// The product name as a wordmark: "Toll", "o" and "ra" side by side on one baseline, each filled
// with its own top-to-bottom gradient; the blue pair turns white-to-pale on dark grounds, the
// "o" is always amber to orange. Given less room than it asks for it scales down to fit, never up.
// Screen readers read the one word "Tollora".

#include "core/paint/gradient_text.h"

#include <QWidget>

#include <vector>

class Wordmark final : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal lineHeight = 1.1;
    static constexpr qreal letterSpacing = -0.025;

    // `size`: the font size. `onDark`: the light gradients whatever the colour set.
    explicit Wordmark(qreal size, bool onDark = false, QWidget *parent = nullptr);

    // Unscaled: the three spans' widths by the line height.
    QSizeF naturalSize() const { return natural; }
    // min(1, room / natural size) in the widget's current size.
    qreal scale() const;
    // The light gradients on the first and last spans: on a dark ground or with the dark set.
    bool usesLightGradient() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Span {
        Paint::GradientText text;
        qreal x;
    };

    qreal fontSize;
    bool onDark;
    std::vector<Span> spans;
    QSizeF natural;
    qreal baseline = 0;
};
