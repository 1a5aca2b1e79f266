#pragma once
// The "How to: " pill of windows and panels: a help icon and a text on the blue tint, announced
// as a link; a tap opens its guide in the browser. Keyed "how-" + slug.

#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_look.h"

#include <QMarginsF>

class ProviderContainer;

class HowLink : public PaintedControl {
    Q_OBJECT
public:
    using Words = std::function<QString(const Ctx &)>;

    static constexpr QMarginsF padding { 11, 6, 11, 6 };
    static constexpr qreal iconSize = 17;
    static constexpr qreal gap = 6;
    static constexpr TextLook look { .size = 13.5, .weight = QFont::DemiBold, .lineHeight = 1.25 };

    // `container` outlives the link.
    HowLink(ProviderContainer &container, const QString &slug, const QString &text, QWidget *parent = nullptr);

    QString slug() const { return guide; }
    // The words in the current language.
    QString text() const { return words(ctx()); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    HowLink(ProviderContainer &container, const QString &slug, Words words, QWidget *parent);

    QString spokenName() const override { return text(); }
    void paintEvent(QPaintEvent *event) override;

private:
    QString guide;
    Words words;
};
