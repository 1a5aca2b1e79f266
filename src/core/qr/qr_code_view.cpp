#include "qr_code_view.h"

#include "core/widgets/accessible_role.h"

#include <QPainter>
#include <QtMath>

namespace {

// Each filled run reaches this far into its neighbours, so no hairline seams show between them.
constexpr qreal seamOverlap = 0.4;

// The modules laid out square and centred in `area`, dark ones filled as runs along each row.
void paintModules(QPainter &painter, const QRectF &area, const QrMatrix &matrix)
{
    const int count = matrix.width();
    const qreal module = std::min(area.width(), area.height()) / count;
    const QPointF origin = area.center() - QPointF(module * count, module * count) / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(QrCodeView::moduleColor));
    for (int row = 0; row < count; ++row) {
        for (int column = 0; column < count;) {
            if (!matrix.isDark(column, row)) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < count && matrix.isDark(column, row))
                ++column;
            painter.drawRect(QRectF(origin.x() + start * module, origin.y() + row * module,
                (column - start) * module + seamOverlap, module + seamOverlap));
        }
    }
}

} // namespace

QrCodeView::QrCodeView(const QString &data, qreal size, const QString &label, QWidget *parent)
    : QWidget(parent)
    , text(data)
    , side(size)
{
    setFixedSize(sizeHint());
    setAccessibleRole(this, QAccessible::Graphic);
    setAccessibleName(label);
    encode();
}

void QrCodeView::setData(const QString &data)
{
    if (data == text)
        return;
    text = data;
    encode();
    update();
}

QSize QrCodeView::sizeHint() const { return { qCeil(side), qCeil(side) }; }

void QrCodeView::encode()
{
    modules = QrMatrix::encode(text.toUtf8());
    // The text itself may carry a photo code: it is never written out.
    if (!modules)
        qWarning("QrCodeView: the text is too long for a QR code");
}

void QrCodeView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card(0, 0, side, side);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(card, cornerRadius, cornerRadius);
    if (modules) {
        const qreal padding = paddingShare * side;
        paintModules(painter, card.adjusted(padding, padding, -padding, -padding), *modules);
    }
}
