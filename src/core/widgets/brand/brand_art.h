#pragma once
// The small illustration of empty lists and quiet corners: a house outline under a hanging lamp
// with a bed, an open door or an open book inside and an orange swoosh beneath, or one large lamp
// under the roof. Drawn on a grid 120 wide and 92 high in the colour set's art colours.

#include <QString>
#include <QWidget>

enum class ArtKind { bed, door, lamp, book };

// "ArtKind.bed", "ArtKind.door", …
QString artKindName(ArtKind kind);

class BrandArt final : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal gridWidth = 120;
    static constexpr qreal gridHeight = 92;

    BrandArt(ArtKind kind, qreal width, QWidget *parent = nullptr);

    ArtKind kind() const { return art; }
    // width × 92 / 120.
    QSizeF boxSize() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ArtKind art;
    qreal boxWidth;
};
