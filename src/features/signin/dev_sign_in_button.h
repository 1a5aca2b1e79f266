#pragma once
// The text button under the form that opens the test sign-in: a flask and "Test sign-in".

#include "core/widgets/controls/painted_control.h"

class DevSignInButton final : public PaintedControl {
    Q_OBJECT
public:
    static constexpr qreal iconSize = 18;
    static constexpr qreal height = 40;

    explicit DevSignInButton(std::function<void()> onTap, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    QString spokenName() const override { return label(); }
    void paintEvent(QPaintEvent *event) override;

private:
    QString label() const;
};
