#pragma once
// Labels of the kits: a wrapping label in the kit's font, its colour a role of the colour set
// read again whenever it paints, so a theme change repaints it in place.

#include "core/theme/tollora_colors.h"

#include <QLabel>

class KitLabel : public QLabel {
public:
    KitLabel(const QString &text, qreal size, int weight, QColor TolloraColors::*role, QWidget *parent = nullptr);

    void setRole(QColor TolloraColors::*role);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor TolloraColors::*role;
};
