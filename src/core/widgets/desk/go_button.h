#pragma once
// The main button of a desk panel, in one of three tones; busy keeps the tone and spins.

#include "core/widgets/form/busy_button.h"

enum class GoTone { create, primary, accent };

class GoButton final : public BusyButton {
public:
    struct Options {
        QString icon;
        bool busy = false;
        GoTone tone = GoTone::primary;
    };

    GoButton(const QString &label, std::function<void()> onPressed, Options options, QWidget *parent = nullptr);
    GoButton(const QString &label, std::function<void()> onPressed, QWidget *parent = nullptr)
        : GoButton(label, std::move(onPressed), Options {}, parent)
    { }

    GoTone tone() const { return goTone; }
    // A main button whose action changes with the panel's state ("Check out with ₹500 due").
    void setLook(const QString &icon, GoTone tone);

protected:
    BusyButtonColors colorsFor(const TolloraColors &c, bool enabled) const override;
    bool hasMark() const override { return !icon.isEmpty() && !isBusy(); }
    void paintMark(QPainter &painter, const QRectF &box, const QColor &ink) const override;

private:
    QString icon;
    GoTone goTone;
};
