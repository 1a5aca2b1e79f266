#pragma once
// A name with a small muted second line under it, the pair only as tall as it needs; a struck name
// (a cancelled entry) is drawn through and muted. One painter serves the view and table cells.

#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/controls/tone.h"

#include <QRectF>
#include <QString>

class QPainter;

struct NameSubWords {
    static constexpr qreal subSize = 12;
    static constexpr qreal lineGap = 2;

    QString name;
    // Shown only when not empty.
    QString sub;
    // 700, else 500.
    bool bold = false;
    bool struck = false;
    // A tag under the lines (a joined ledger's number), or alone (a voucher type); none when empty.
    QString tag;
    Tone tagTone = Tone::Orange;

    // The name's look on a row of `size`.
    TextLook nameLook(qreal size) const;
    qreal height(qreal size) const;

    bool operator==(const NameSubWords &) const = default;
};

// Where the tag of words drawn in `box` stands.
QRectF nameSubTagBox(const QRectF &box, const NameSubWords &words, qreal size);

// `surrounding` is the colour of the row's text; the pair is centred in `box` as tall as it is.
void paintNameSub(QPainter &painter, const QRectF &box, const NameSubWords &words, qreal size,
    const TolloraColors &colors, const QColor &surrounding);

class NameSub final : public PaintedControl {
    Q_OBJECT
public:
    static constexpr qreal usualSize = 13.5;

    explicit NameSub(NameSubWords words, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QString spokenName() const override;
    void paintEvent(QPaintEvent *event) override;

private:
    NameSubWords words;
};
