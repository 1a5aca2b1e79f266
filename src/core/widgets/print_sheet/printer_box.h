#pragma once
// The printer a print sheet prints on: an icon tile in a pair of tint colours, a bold line, a
// muted line and, at the right, an optional action (the roll printer's "Change").

#include "core/theme/tollora_colors.h"

#include <QWidget>

class TextBlock;

struct PrinterBoxLook {
    QString icon;
    QColor TolloraColors::*ink;
    QColor TolloraColors::*soft;
};

// The roll's pair (a receipt, orange) and the paper's (a printer, blue), shared by the file rows.
PrinterBoxLook rollLook(const QString &icon = QStringLiteral("receipt_long"));
PrinterBoxLook paperLook(const QString &icon = QStringLiteral("print"));

class PrinterBox final : public QWidget {
public:
    static constexpr int tileSize = 40;

    PrinterBox(const PrinterBoxLook &look, const QString &title, const QString &line, QList<QWidget *> actions = {},
        QWidget *parent = nullptr);

    QString title() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TextBlock *titleBlock;
};
