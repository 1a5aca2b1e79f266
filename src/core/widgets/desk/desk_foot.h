#pragma once
// The foot of a desk panel: its figures, the key hint, Close and the main button; and a figure.

#include "core/widgets/form/panel_chrome.h"

#include <QList>

struct DeskFootOptions {
    bool sheet = false;
    QList<QWidget *> figures;
    QWidget *main = nullptr;
    QString keyHint;
    // In a window, only the main button.
    bool mainOnly = false;
};

class DeskFoot final : public RuledArea {
public:
    explicit DeskFoot(DeskFootOptions options, QWidget *parent = nullptr);

    QWidget *mainButton() const { return shape.main; }
    // Lays the same main button and figures out again for a sheet or a window.
    void setSheet(bool sheet);
    // The key hint of a panel whose Enter changes with its step.
    void setKeyHint(const QString &hint);

private:
    void lay();
    void layAgain();

    DeskFootOptions shape;
};

// A label over a bold value in `color` (or ink).
class FootFigure final : public QWidget {
public:
    FootFigure(
        const QString &label, const QString &value, QColor TolloraColors::*color = nullptr, QWidget *parent = nullptr);
};
