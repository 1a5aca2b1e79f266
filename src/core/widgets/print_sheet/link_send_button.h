#pragma once
// The full-width green button that sends a print sheet's link on WhatsApp: a link icon and the
// label in white, grey while it may not be pressed.

#include "core/widgets/controls/painted_control.h"

class LinkSendButton final : public PaintedControl {
public:
    static constexpr int buttonHeight = 46;
    static constexpr qreal radius = 12;

    LinkSendButton(const QString &label, bool enabled, std::function<void()> onTap, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    QString spokenName() const override { return label; }
    void paintEvent(QPaintEvent *event) override;

private:
    QString label;
};
