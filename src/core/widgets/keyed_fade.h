#pragma once
// Holds one view under a key. A view of another key takes its place while a picture of the old
// one fades out above it and the new one slides in from a little to the right; the same key
// keeps the view, so what it holds (input, focus, scroll) stays. With motion reduced the new
// view simply shows.

#include "core/motion/animation.h"

#include <QPixmap>
#include <QWidget>

class KeyedFade final : public QWidget {
    Q_OBJECT
public:
    // `slide`: where the new view starts, as a share of the width.
    KeyedFade(std::chrono::milliseconds duration, qreal slide = 0, QWidget *parent = nullptr);

    const QString &key() const { return shownKey; }
    QWidget *content() const { return view; }
    // Owns `content`; the old view is deleted. Nothing changes for the key shown now.
    void setContent(const QString &key, QWidget *content, Motion how = Motion::Animated);
    bool isFading() const { return fade.isRunning(); }

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    class Cover;
    void place();

    std::chrono::milliseconds duration;
    qreal slide;
    QString shownKey;
    QWidget *view = nullptr;
    Cover *cover;
    QPixmap old;
    ValueAnimation fade;
};
