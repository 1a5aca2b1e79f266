#pragma once
// A QR code on a white card (white in both themes, so phones read it on the dark one too),
// announced to screen readers as an image with its label.

#include "core/qr/qr_matrix.h"

#include <QWidget>

#include <optional>

class QrCodeView final : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal cornerRadius = 12;
    // Padding on every side, as a share of the card's size.
    static constexpr qreal paddingShare = 0.06;
    static constexpr QRgb moduleColor = 0xFF0A1B44;

    // `size`: the card's width and height.
    QrCodeView(const QString &data, qreal size, const QString &label, QWidget *parent = nullptr);

    const QString &data() const { return text; }
    // Encodes and repaints only when the text differs.
    void setData(const QString &data);
    // The modules shown; none when the text does not fit a QR code.
    const std::optional<QrMatrix> &matrix() const { return modules; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void encode();

    QString text;
    qreal side;
    std::optional<QrMatrix> modules;
};
