#pragma once
// The help icon at the end of a dialog's title: a round touch target keyed "how-" + slug whose
// tooltip names the guide; a tap opens the guide in the browser.

#include "core/widgets/controls/painted_control.h"

class ProviderContainer;

class HelpIcon final : public PaintedControl {
    Q_OBJECT
public:
    static constexpr qreal iconSize = 22;
    static constexpr qreal padding = 4;

    // `container` outlives the icon.
    HelpIcon(ProviderContainer &container, const QString &slug, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    QString spokenName() const override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString guide;
};
