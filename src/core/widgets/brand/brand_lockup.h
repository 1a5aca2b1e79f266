#pragma once
// The logo and the name side by side: the logo 1.7 × size square, a gap of 0.4 × size and the
// wordmark of `size`, scaled down to the room left. Narrower than 4.6 × size it is the logo alone.

#include <QWidget>

#include <optional>

class Wordmark;

class BrandLockup final : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal logoShare = 1.7;
    static constexpr qreal gapShare = 0.4;
    static constexpr qreal nominalShare = 4.6;

    struct Arrangement {
        qreal logoSide;
        bool showsName;
        // The wordmark's scale, at most 1; 0 without the name.
        qreal nameScale;
    };
    // `width`: the room it may take, none when unbounded. `nameWidth`: the wordmark's own width.
    static Arrangement arrange(qreal size, std::optional<qreal> width, qreal nameWidth);

    explicit BrandLockup(qreal size, bool onDark = false, QWidget *parent = nullptr);

    // At the widget's current width.
    Arrangement arrangement() const;
    QRectF logoRect() const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    qreal nameSize;
    Wordmark *name;
};
