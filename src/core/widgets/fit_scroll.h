#pragma once
// A vertical scroll view as tall as its content wants, shrinking (and scrolling) when short. When
// the content grows or shrinks, so does the view's own size hint, so the frame around it follows.

#include <QScrollArea>

class FitScroll final : public QScrollArea {
public:
    explicit FitScroll(QWidget *content, int sideMargin = 0, QWidget *parent = nullptr);
    void setSideMargin(int sideMargin);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The content's height at a width, so a panel sized by height-for-width opens with room for
    // wrapped text instead of scrolling.
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
