#pragma once
// The WhatsApp buttons: the green filled one with the white outline bubble and a white label, and
// the outlined one in the set's green ink with the green bubble, for a send beside other actions.

#include "core/widgets/controls/painted_button.h"
#include "core/widgets/form/busy_button.h"

class WhatsAppButton final : public BusyButton {
public:
    static constexpr QRgb green = 0xFF1FAF55;
    static constexpr qreal iconSize = 20;

    WhatsAppButton(const QString &label, std::function<void()> onPressed, qreal minimumHeight, QWidget *parent = nullptr);

protected:
    BusyButtonColors colorsFor(const TolloraColors &c, bool enabled) const override;
    bool hasMark() const override { return !isBusy(); }
    void paintMark(QPainter &painter, const QRectF &box, const QColor &ink) const override;
};

// Drawn in quiet colours, and not pressable, while disabled.
class WhatsAppOutlineButton final : public PaintedButton {
public:
    static constexpr qreal iconSize = 18;

    WhatsAppOutlineButton(const QString &label, std::function<void()> onTap, QWidget *parent = nullptr);

    // Its look, for a view that paints the button itself.
    static ButtonStyle style(std::function<bool()> enabled);
    static void paintBubble(QPainter &painter, const QRectF &box, bool enabled);

protected:
    bool hasIcon() const override { return true; }
    void paintIcon(QPainter &painter, const QRectF &box, const QColor &ink) const override;
};
