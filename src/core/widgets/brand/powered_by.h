#pragma once
// The maker's footer: "Powered by Vantrel" (after an optional prefix such as the product and its
// version) over the maker's Bengali tagline, both centred, the same in both languages.

#include "core/widgets/brand/themed_color.h"

#include <QString>
#include <QWidget>

#include <optional>

class PoweredBy final : public QWidget {
    Q_OBJECT
public:
    static constexpr int lineGap = 4;

    // `color`: the first line's. `taglineColor`: the tagline's, TolloraColors::accentInk when none.
    explicit PoweredBy(ThemedColor color, std::optional<ThemedColor> taglineColor = std::nullopt,
        const QString &prefix = {}, QWidget *parent = nullptr);

    QString firstLine() const;
    static QString tagline();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ThemedColor color;
    ThemedColor taglineColor;
    QString prefix;
};
