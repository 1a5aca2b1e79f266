#pragma once
// WhatsApp's chat bubble with the phone inside, on every WhatsApp button: filled green, or in
// white outline for a filled green button. Buttons use it at 16 to 22, cards and rows at 34 and 42.

#include <QWidget>

class QPainter;

class WhatsAppIcon final : public QWidget {
    Q_OBJECT
public:
    static constexpr QRgb green = 0xFF25D366;

    WhatsAppIcon(qreal size, bool white, QWidget *parent = nullptr);

    // The icon drawn in `box` (square) without a widget.
    static void paint(QPainter &painter, const QRectF &box, bool white);

    bool isWhite() const { return outline; }
    void setWhite(bool white);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal side;
    bool outline;
};
