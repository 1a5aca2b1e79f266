#pragma once
// The glass views of the brand pane: translucent white boxes with an amber glyph and white
// text, the notes around the mark and the benefit tiles.

#include "core/widgets/brand/themed_color.h"
#include "core/widgets/controls/glyph_view.h"
#include "core/widgets/controls/text_look.h"

#include <QColor>
#include <QWidget>

class TextBlock;

namespace Glass {

constexpr QRgb fill = 0x24FFFFFF;
constexpr QRgb border = 0x40FFFFFF;
constexpr QRgb glyph = 0xFFFDC330;
// The pane's quiet text.
constexpr QRgb quiet = 0xC7FFFFFF;

} // namespace Glass

// A note of daily hotel work: at most `maxWidth` wide, as narrow as its content, its text
// wrapping when it must.
class GlassChip final : public QWidget {
public:
    GlassChip(const QString &icon, const QString &text, qreal maxWidth, bool compact, QWidget *parent = nullptr);

    // Border, insets, glyph and gap: everything beside the text.
    static qreal chrome(bool compact);
    static TextLook textLook(bool compact);
    QString text() const;
    void setText(const QString &text);
    void setMaxWidth(qreal maxWidth);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TextBlock *label;
    qreal maxWidth;
    bool compact;
};

// A benefit tile: the glyph over the text.
class Benefit final : public QWidget {
public:
    Benefit(const QString &icon, const QString &text, QWidget *parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
