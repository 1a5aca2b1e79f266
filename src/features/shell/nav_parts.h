#pragma once
// Small parts the sidebar, the rail and the page frame share: the brand mark picture and a
// vertical scroll area that lets the bar or the band behind it show through.

#include <QScrollArea>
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

// Scrolls `content` up and down only, on a transparent background.
QScrollArea *clearScroll(QWidget *content);
