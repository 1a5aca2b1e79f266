#pragma once
// The brand mark picture the sidebar and the rail share.

#include <QWidget>

class LogoView final : public QWidget {
    Q_OBJECT
public:
    explicit LogoView(qreal size, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal size;
};
