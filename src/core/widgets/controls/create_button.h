#pragma once
// The amber button that starts something new: an icon, or the crest (the cross-shaped add mark),
// and a label in dark amber ink.

#include "core/widgets/controls/painted_button.h"

class CreateButton final : public PaintedButton {
    Q_OBJECT
public:
    static constexpr qreal height = 44;
    static constexpr qreal compactHeight = 40;
    static constexpr qreal minimumWidth = 40;
    static constexpr qreal iconSize = 18;
    static constexpr QRgb amber = 0xFFFDC330;
    static constexpr QRgb amberInk = 0xFF1B1300;

    // Without an icon the crest stands before the label.
    CreateButton(const QString &label, std::function<void()> onTap, bool compact = false, const QString &icon = {},
        const QString &key = {}, QWidget *parent = nullptr);

    bool showsCrest() const { return crest; }

protected:
    void paintIcon(QPainter &painter, const QRectF &box, const QColor &ink) const override;
    bool hasIcon() const override { return true; }

private:
    bool crest;
};
