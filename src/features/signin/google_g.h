#pragma once
// Google's four-colour "G", drawn from its path data.

#include <QWidget>

class GoogleG final : public QWidget {
    Q_OBJECT
public:
    explicit GoogleG(int size, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
