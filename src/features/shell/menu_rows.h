#pragma once
// The rows of the bars' pop-up menus: a choice (a leading mark, a title with an optional second
// line, a check mark on the current one), a divider, and a heading that takes no input.

#include "core/widgets/brand/themed_color.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_look.h"

#include <QWidget>

#include <functional>

// One icon of the icon font, in a colour of the set.
class Glyph final : public QWidget {
    Q_OBJECT
public:
    Glyph(const QString &icon, qreal size, ThemedColor color, QWidget *parent = nullptr);
    QSize sizeHint() const override { return { int(side), int(side) }; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString icon;
    qreal side;
    ThemedColor color;
};

struct MenuChoiceOptions {
    QString key;
    // Owned by the row; none for a row without a mark.
    QWidget *leading = nullptr;
    QString title;
    TextLook titleLook { .size = 14.5 };
    // None when empty.
    QString subtitle;
    TextLook subtitleLook { .size = 12.5 };
    bool checked = false;
    int height = 48;
    // Run once the menu has closed.
    std::function<void()> action;
};

class MenuChoice final : public PaintedControl {
    Q_OBJECT
public:
    static constexpr int side = 14;
    static constexpr int leadingGap = 12;
    static constexpr qreal checkSize = 20;

    explicit MenuChoice(MenuChoiceOptions options, QWidget *parent = nullptr);

    bool isChecked() const { return checked; }
    QSize sizeHint() const override;

protected:
    QString spokenName() const override { return title; }
    void paintEvent(QPaintEvent *event) override;

private:
    QString title;
    bool checked;
};

// A 1-pixel line across the menu in the set's line colour.
class MenuDivider final : public QWidget {
    Q_OBJECT
public:
    static constexpr int height = 9;
    explicit MenuDivider(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A row that shows `content` and takes no input: a menu's heading or its only note.
QWidget *menuHeading(QWidget *content, int minHeight, QMargins padding = { MenuChoice::side, 6, MenuChoice::side, 6 });
