#pragma once
// The first page of every start, at "/": the brand mark builds up on the blue gradient, then the
// wordmark, the tagline and the maker's line rise in, over 4400 ms. The page leaves once, for the
// home of the session (the router's home), at the first moment the animation has ended and the
// session is known. With motion reduced it shows the finished picture at once.

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <memory>

class PoweredBy;
class ProviderContainer;
class Router;
class TextBlock;
class ValueAnimation;
class Wordmark;

class SplashScreen final : public QWidget {
    Q_OBJECT
public:
    static constexpr int durationMs = 4400;

    SplashScreen(ProviderContainer &container, Router &router, QWidget *parent = nullptr);
    ~SplashScreen() override;

    // The animation's value, 0 to 1.
    double progress() const;
    bool animationComplete() const { return complete; }
    bool hasLeft() const { return left; }

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void start();
    void ended();
    void maybeLeave();
    void fitToScreen();
    void place();
    qreal markSide() const;
    // Where the column starts; needs the wordmark.
    qreal columnTop() const;
    // The page's gradient, painted once for each size, pixel ratio and theme: every frame of the
    // run draws it whole, and a full-window gradient costs more than drawing a picture of it.
    const QImage &backdrop(bool dark);

    ProviderContainer &container;
    Router &router;
    std::unique_ptr<ValueAnimation> run;
    QPointer<Wordmark> wordmark;
    TextBlock *tagline;
    PoweredBy *poweredBy;
    QImage backdropPicture;
    bool backdropDark = false;
    bool started = false;
    bool complete = false;
    bool left = false;
    bool phone = false;
};
