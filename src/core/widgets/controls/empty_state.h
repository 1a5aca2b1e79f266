#pragma once
// The block shown where a list has nothing yet: a picture, a title, a line of text and an optional
// action, each rising into place one step after the other.

#include <QWidget>

class TextBlock;

class EmptyState final : public QWidget {
    Q_OBJECT
public:
    static constexpr int artIndex = 0;
    static constexpr int titleIndex = 2;
    static constexpr int textIndex = 3;
    static constexpr int actionIndex = 4;

    // `art`: the picture (a BrandArt, 132 wide), or none. `action`: a CreateButton, or none.
    EmptyState(const QString &title, const QString &text, QWidget *art = nullptr, QWidget *action = nullptr,
        QWidget *parent = nullptr);
};
