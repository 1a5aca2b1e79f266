#pragma once
// An account line on phones: the name with its small line, the amount at the end (at most 150
// wide, shrunk to fit), a chevron when it opens something, a hairline under it.

#include "core/widgets/brand/themed_color.h"
#include "core/widgets/controls/painted_control.h"

#include <QString>

#include <QRectF>

#include <functional>
#include <optional>

struct PhoneRowOptions {
    QString name;
    QString sub;
    QString amount;
    std::function<void()> onTap;
    bool bold = false;
    std::optional<ThemedColor> color;
    QString key;
};

// The row's height, where it draws its amount and the row itself (without its press feedback),
// for the row widget and for lists that paint many rows.
int phoneRowHeight(const PhoneRowOptions &options);
QRectF phoneAmountBox(const QRectF &place, const PhoneRowOptions &options);
void paintPhoneRow(QPainter &painter, const QRectF &place, const PhoneRowOptions &options, const TolloraColors &c);
QString phoneRowWords(const PhoneRowOptions &options);

class QPainter;
struct TolloraColors;

class PhoneRow final : public PaintedControl {
    Q_OBJECT
public:
    static constexpr int mostAmountWidth = 150;
    static constexpr int padX = 16;
    static constexpr int padY = 12;
    static constexpr int gap = 10;
    static constexpr int chevronSize = 20;

    explicit PhoneRow(PhoneRowOptions options, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return { 0, sizeHint().height() }; }
    // Where the amount is drawn, in the row's coordinates.
    QRectF amountBox() const;

protected:
    QString spokenName() const override;
    void paintEvent(QPaintEvent *event) override;

private:
    PhoneRowOptions options;
};
