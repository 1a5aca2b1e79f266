#pragma once
// A key cap: a short label in a thin rounded box, on light surfaces or, with `dark`, on the
// dark band of the shell.

#include <QWidget>

#include <functional>

struct Ctx;

class Kbd final : public QWidget {
public:
    static constexpr qreal radius = 5;
    static constexpr qreal fontSize = 11;

    explicit Kbd(const QString &label, bool dark = false, QWidget *parent = nullptr);
    // Words in the language of wherever the cap is shown.
    explicit Kbd(std::function<QString(const Ctx &)> words, bool dark = false, QWidget *parent = nullptr);

    QString label() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<QString(const Ctx &)> words;
    bool dark;
};
