#pragma once
// The standard card of every page: a surface box with rounded corners, a thin border and the card
// shadow of the colour set around its child. With a tap the whole card shrinks a little while
// pressed and runs it.

#include "core/widgets/brand/themed_color.h"

#include <QMargins>
#include <QWidget>

#include <functional>
#include <optional>

class PaintBeyond;

struct CardOptions {
    QMargins padding { 18, 18, 18, 18 };
    std::function<void()> onTap;
    // What screen readers call a card that takes a tap.
    QString spokenName;
    // `line` of the set when absent.
    std::optional<ThemedColor> borderColor;
    // `surface` of the set when absent.
    std::optional<ThemedColor> background;
    // The object name tests and help links find it by.
    QString key;
};

class TolloraCard final : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal radius = 18;
    static constexpr qreal pressedScale = 0.965;

    explicit TolloraCard(QWidget *child, CardOptions options = {}, QWidget *parent = nullptr);

    QWidget *child() const { return content; }
    // A tappable card's name for screen readers, when its words change.
    void setSpokenName(const QString &name);
    // How far the shadow of `colors` reaches beyond the card on each side.
    static QMargins shadowReach(const TolloraColors &colors);

protected:
    bool event(QEvent *event) override;

private:
    class Surface;
    QWidget *content;
    QWidget *press = nullptr;
    PaintBeyond *shadow;
};
