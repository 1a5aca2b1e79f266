#pragma once

#include <QWidget>

class QVBoxLayout;

// A rounded box on the fill colour with a line border, holding a column.
class SummaryBox final : public QWidget {
public:
    static constexpr qreal radius = 12;

    explicit SummaryBox(QWidget *parent = nullptr);
    QVBoxLayout *column() const { return layout; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVBoxLayout *layout;
};
