#pragma once
// A Material Icons glyph in a square of its size, in a colour read at paint time.

#include "core/widgets/brand/themed_color.h"

#include <QWidget>

class GlyphView final : public QWidget {
    Q_OBJECT
public:
    GlyphView(const QString &name, qreal size, ThemedColor color, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString name;
    qreal size;
    ThemedColor color;
};
