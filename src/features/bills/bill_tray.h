#pragma once
// A saved bill as the screens show it: its A5 paper, whole on one page, fitted to the width at
// hand, on a rounded tray of the fill colour.

#include <QWidget>

struct BillDoc;

class BillTray final : public QWidget {
public:
    static constexpr int inset = 12;

    explicit BillTray(const BillDoc &doc, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
