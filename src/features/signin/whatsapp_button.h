#pragma once
// The green filled WhatsApp button of the demo pieces: the white outline bubble and a white label.

#include "features/setup/setup_widgets/busy_button.h"

class WhatsAppIcon;

class WhatsAppButton final : public BusyButton {
public:
    static constexpr QRgb green = 0xFF1FAF55;
    static constexpr qreal iconSize = 20;

    WhatsAppButton(const QString &label, std::function<void()> onPressed, qreal minimumHeight, QWidget *parent = nullptr);

protected:
    BusyButtonColors colorsFor(const TolloraColors &c, bool enabled) const override;
    bool hasMark() const override { return !isBusy(); }
    void paintMark(QPainter &painter, const QRectF &box, const QColor &ink) const override;

private:
    // Never shown: painted into the button where its mark goes.
    WhatsAppIcon *bubble;
};
