#pragma once
// A key cap: a short label in a thin rounded box, on light surfaces or, with `dark`, on the
// dark band of the shell.

#include <QWidget>

#include <functional>

struct Ctx;
struct TolloraColors;
class QPainter;

// The cap's size for `label`, and the cap drawn in `box`: for views that paint caps themselves.
QSizeF keyCapSize(const QString &label);
void paintKeyCap(QPainter &painter, const QRectF &box, const QString &label, bool dark, const TolloraColors &colors);

class Kbd final : public QWidget {
public:
    static constexpr qreal radius = 5;
    static constexpr qreal fontSize = 11;

    explicit Kbd(const QString &label, bool dark = false, QWidget *parent = nullptr);
    // Words in the language of wherever the cap is shown.
    explicit Kbd(std::function<QString(const Ctx &)> words, bool dark = false, QWidget *parent = nullptr);

    // Empty until the cap stands under a context root.
    QString label() const { return shown; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void reword();

    std::function<QString(const Ctx &)> words;
    bool dark;
    QString shown;
};
