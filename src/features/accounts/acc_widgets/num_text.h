#pragma once
// A figure of the account tables: tabular figures, shrunk to fit its width and never grown, at
// the vertical centre, right-aligned unless told otherwise. One painter serves the standalone
// view and the cells a table paints itself: the fit-to-width line every figure of the program is
// drawn with (drawTextLine's ScaleDown, as the bills' money figures).

#include "core/widgets/brand/themed_color.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_look.h"

#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

struct NumWords {
    static constexpr qreal usualSize = 13.5;

    QString text;
    // Extra-bold (800), else medium (500).
    bool bold = false;
    bool left = false;
    // The surrounding text's colour when not given.
    std::optional<ThemedColor> color;
    qreal size = usualSize;

    TextLook look() const;
};

void paintNumText(QPainter &painter, const QRectF &box, const NumWords &figure, const TolloraColors &colors,
    const QColor &surrounding);

class NumText final : public PaintedControl {
    Q_OBJECT
public:
    explicit NumText(NumWords figure, QWidget *parent = nullptr);

    const NumWords &figure() const { return words; }
    // A new figure in place: laid out again only for another height.
    void setFigure(NumWords figure);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QString spokenName() const override { return words.text; }
    void paintEvent(QPaintEvent *event) override;

private:
    NumWords words;
};
