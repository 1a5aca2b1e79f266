#pragma once
// Today's money as small figures: the four tiles of the bills page and the three panels of the
// home page's card. Each figure is a label, a large value shrunk to fit its width and a small
// line; while the money is not there the value is a placeholder and the small line a blank.

#include "core/theme/tollora_colors.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_look.h"
#include "features/bills/bill_answers.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class Skeleton;
class TextBlock;

struct FigureStyle {
    // The box drawn around the figure; none for a figure inside a card.
    bool boxed = false;
    qreal radius = 12;
    QMarginsF padding;
    qreal iconSize = 16;
    qreal iconGap = 6;
    TextLook label;
    qreal labelBelow = 6;
    TextLook value;
    qreal valueBelow = 2;
    TextLook small;
    QSizeF placeholder;
    qreal placeholderRadius = 16;
};

// What one figure shows; a missing value shows the placeholder.
struct FigureWords {
    QString icon;
    QString label;
    std::optional<QString> value;
    QString small;
    QColor TolloraColors::*valueColor = &TolloraColors::ink;
};

class MoneyFigure final : public PaintedControl {
    Q_OBJECT
public:
    MoneyFigure(const FigureStyle &style, FigureWords words, std::function<void()> onTap = {}, QWidget *parent = nullptr);

    const FigureWords &words() const { return shown; }
    void setWords(FigureWords words);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return { 0, heightForWidth(1) }; }

protected:
    QString spokenName() const override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QRectF valueBox() const;
    void placeSkeleton();

    const FigureStyle &style;
    FigureWords shown;
    Skeleton *placeholder;
};

// Equal columns `gap` apart, as many as `columnsAt` gives for the width; every cell of a row as
// high as the row's tallest.
class FigureGrid final : public QWidget {
    Q_OBJECT
public:
    FigureGrid(QList<QWidget *> cells, std::function<int(int width)> columnsAt, int gap, QWidget *parent = nullptr);

    const QList<QWidget *> &cells() const { return parts; }
    int columns() const { return columnsAt(width()); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return { 0, heightForWidth(1) }; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<QRect> placesAt(int width) const;

    QList<QWidget *> parts;
    std::function<int(int)> columnsAt;
    int gap;
};

// "Rs 2,000 Cash · Rs 500 UPI" of the money taken by mode, "—" for none.
QString takenByMode(const Ctx &ctx, const MoneyToday &money);
