#pragma once
// The base of the painted controls. Each has a role and a name for screen readers (and for tests
// walking the accessibility tree), follows the language, the screen class and the colours of its
// context, and, when given a tap, behaves as a button: a pointing hand, focus by Tab, and a click,
// Space, Enter or a screen reader's press action taps it.

#include "core/theme/ctx.h"

#include <QAccessible>
#include <QWidget>

#include <functional>

class QPainter;
class QPainterPath;

// What a pressable thing shows of the pointer and the keyboard.
struct PressLook {
    bool hovered = false;
    bool down = false;
    // The keyboard brought focus here.
    bool focusRing = false;
};

// The hover or press wash over `shape`, and the focus ring inside it: for controls, and for views
// that paint many pressable items.
void paintPressFeedback(QPainter &painter, const QPainterPath &shape, const QColor &hoverWash, const QColor &ringColor,
    const PressLook &look);

class PaintedControl : public QWidget {
    Q_OBJECT
public:
    // Runs the tap as a click would; nothing without one.
    void tap();
    bool hasTap() const { return bool(onTap); }
    QAccessible::Role accessibleRole() const { return role; }
    // Whether the control can be picked, and is, as screen readers hear it.
    bool isSelectable() const { return selectable; }
    bool isSelected() const { return selected; }
    // Whether the control opens something beneath it, and has, as screen readers hear it.
    bool isExpandable() const { return expandable; }
    bool isExpanded() const { return expanded; }

protected:
    PaintedControl(QAccessible::Role role, QWidget *parent);

    void setTap(std::function<void()> tap);
    void setSelected(bool selected);
    void setExpanded(bool expanded);
    // The words screen readers hear; asked again whenever the language changes.
    virtual QString spokenName() const = 0;
    void refreshSpokenName();
    // A press starts or ends (the pointer went down on the control, or up).
    virtual void pressChanged() { update(); }

    // Words and sizes are asked while measuring too, before the control stands under a root;
    // colours only while painting.
    const Ctx &ctx() const { return Ctx::forMeasuring(this); }
    const TolloraColors &colors() const { return Ctx::of(this).colors; }
    bool isHovered() const { return hovered; }
    bool isDown() const { return down; }
    // The hover or press wash over `shape`, and the focus ring when the keyboard brought focus here.
    void paintFeedback(QPainter &painter, const QPainterPath &shape, const QColor &hoverWash) const;
    // The keyboard focus ring's colour: the primary colour, unless the control is filled with it.
    virtual QColor focusRingColor() const;
    // Where the ring goes on a control that draws no feedback of its own: its rounded rectangle.
    virtual QPainterPath focusShape() const;

    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void setDown(bool pressed);

    QAccessible::Role role;
    std::function<void()> onTap;
    bool selectable = false;
    bool selected = false;
    bool expandable = false;
    bool expanded = false;
    bool hovered = false;
    bool down = false;
    bool keyboardFocus = false;
    // paintFeedback drew the ring in this paint.
    mutable bool ringDrawn = false;
};
