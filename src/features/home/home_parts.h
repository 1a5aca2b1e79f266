#pragma once
// The small pieces the home cards are made of: their buttons, a lone icon, and the layouts
// they stack.

#include "core/widgets/brand/themed_color.h"
#include "core/widgets/controls/painted_button.h"

#include <QWidget>

class QBoxLayout;
class QHBoxLayout;
class QVBoxLayout;

enum class HomeButtonKind { accent, outlined, whatsapp };

class HomeButton final : public PaintedButton {
    Q_OBJECT
public:
    static constexpr QRgb whatsappGreen = 0xFF25D366;

    HomeButton(HomeButtonKind kind, const QString &label, std::function<void()> onTap, const QString &icon = {},
        const QString &key = {}, QWidget *parent = nullptr);
};

// A thin line of the line colour across the width.
class RuleLine final : public QWidget {
    Q_OBJECT
public:
    explicit RuleLine(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Two parts side by side in a card wider than `cardAbove` (with the card's standard padding),
// else the second under the first. Side by side they take equal halves, or the first keeps its
// own width.
class SideOrBelow final : public QWidget {
    Q_OBJECT
public:
    enum class Split { halves, firstAsWide };
    static constexpr int cardAbove = 560;
    static constexpr int gap = 22;

    SideOrBelow(QWidget *first, QWidget *second, Split split, int stackedGap, QWidget *parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return { 0, 0 }; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Boxes {
        QRect first;
        QRect second;
    };
    Boxes boxesFor(int width) const;

    QWidget *first;
    QWidget *second;
    Split split;
    int stackedGap;
    // The same bound on the content's width.
    int above;
};

// A column or row without margins, `gap` apart.
QVBoxLayout *columnIn(QWidget *owner, int gap = 0);
QHBoxLayout *rowIn(QWidget *owner, int gap = 0);
// A plain widget holding `layout`.
QWidget *boxOf(QBoxLayout *layout);
