#pragma once
// The building blocks both print sheets lay their sides out with: a column of views, a wrapping
// row of them, and a rounded box on one of the colour set's tints.

#include "core/theme/tollora_colors.h"

#include <QList>
#include <QMargins>
#include <QWidget>

// The views one below the other, `spacing` apart, with the rest of the height left empty below.
QWidget *sheetColumn(const QList<QWidget *> &views, int spacing, QMargins margins = {});
// The views side by side, running on to the next line where the width ends.
QWidget *sheetWrap(const QList<QWidget *> &views, int gap = 10);

class SheetTint final : public QWidget {
public:
    explicit SheetTint(QColor TolloraColors::*tint, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor TolloraColors::*tint;
};
