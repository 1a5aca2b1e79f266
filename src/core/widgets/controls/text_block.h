#pragma once
// A painted paragraph: wraps to the width it is given, in a text look and a colour of the set; a
// line feed starts a new line.

#include "core/widgets/brand/themed_color.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/paragraph_item.h"

class TextBlock final : public PaintedControl {
    Q_OBJECT
public:
    TextBlock(const QString &text, const TextLook &look, ThemedColor color, Qt::Alignment align = Qt::AlignLeft,
        QAccessible::Role role = QAccessible::StaticText, QWidget *parent = nullptr);

    QString text() const { return measure.text(); }
    void setText(const QString &text);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QString spokenName() const override { return measure.text(); }
    void paintEvent(QPaintEvent *event) override;

private:
    ParagraphMeasure measure;
    ThemedColor color;
    Qt::Alignment align;
};
