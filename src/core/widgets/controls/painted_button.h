#pragma once
// One paint recipe for the painted buttons: a rounded box in the look's fill and border, the hover
// and press wash clipped to it, and a row as narrow as its content centred inside: an icon and a
// label (the label first when the icon trails). Each button is an instance of a style.

#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_look.h"

#include <QMarginsF>
#include <QSizeF>

#include <functional>

struct ButtonColors {
    QColor fill; // transparent: no box
    QColor border; // transparent: no border
    QColor ink;
    QColor hoverWash;
};

struct ButtonStyle {
    qreal radius = 12;
    qreal borderWidth = 1;
    QMarginsF padding;
    QSizeF minimum;
    TextLook label;
    qreal iconSize = 18;
    qreal gap = 8;
    bool iconTrails = false;
    std::function<ButtonColors(const TolloraColors &)> colors;
};

// A button's face as a view that paints many draws it without a widget: its size for a label, and
// the face in `box` with the pointer's and the keyboard's feedback; `icon` paints the icon.
using ButtonIcon = std::function<void(QPainter &painter, const QRectF &box, const QColor &ink)>;
QSizeF buttonFaceSize(const ButtonStyle &style, const QString &label, bool withIcon);
void paintButtonFace(QPainter &painter, const QRectF &box, const ButtonStyle &style, const ButtonColors &colors,
    const QString &label, const ButtonIcon &icon, const PressLook &look, const QColor &ringColor);

class PaintedButton : public PaintedControl {
    Q_OBJECT
public:
    static constexpr qreal disabledOpacity = 0.45;

    QString label() const { return text; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // `icon`: a Material Icons name, or empty for a button that draws its own mark (or none).
    PaintedButton(
        const QString &label, const QString &icon, std::function<void()> onTap, ButtonStyle style, QWidget *parent);

    QString spokenName() const override { return text; }
    void paintEvent(QPaintEvent *event) override;
    // Paints the icon in `box`; buttons with a mark of their own paint it here.
    virtual void paintIcon(QPainter &painter, const QRectF &box, const QColor &ink) const;
    virtual bool hasIcon() const { return !icon.isEmpty(); }

private:
    QString text;
    QString icon;
    ButtonStyle style;
};
