#pragma once
// The side panel at the right of a list page on desktop that shows one record: a close button
// over the record's holder in a scroll view, with a shadow cast onto the list. The page places
// it and slides it in.

#include <QWidget>

#include <functional>

class SideDrawer : public QWidget {
    Q_OBJECT
public:
    static constexpr QMargins detailMargins { 22, 0, 22, 28 };

protected:
    SideDrawer(int width, QWidget *holder, const QString &closeName, std::function<void()> onClose, QWidget *parent = nullptr);

    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    QWidget *holderWidget() const { return held; }

private:
    QWidget *held;
    QWidget *close;
};
