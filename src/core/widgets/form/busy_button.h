#pragma once
// The filled main buttons of forms and panels. While busy a button keeps its colours, shows the
// small spinner and ignores presses; without a press action it is greyed out.

#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_look.h"

#include <QSizeF>

#include <functional>

class MiniLoader;
class QPainterPath;

struct BusyButtonColors {
    QColor fill;
    QColor ink;
    QColor border = Qt::transparent;
};

struct BusyButtonStyle {
    QSizeF minimum { 64, 44 };
    TextLook label { .size = 14.5, .weight = QFont::DemiBold };
    qreal radius = 12;
    qreal padding = 16;
    // The spinner stands in for the label rather than before it.
    bool spinnerHidesLabel = false;
    bool wide = false;
    // Too narrow for its label, the button grows taller and the label wraps.
    bool wraps = false;
};

// What a busy button's face shows: for the button itself and for views that paint such buttons
// among their own items.
struct BusyButtonFace {
    QString label;
    BusyButtonStyle style;
    BusyButtonColors colors;
    bool busy = false;
    // The mark before the label; none shows no mark.
    std::function<void(QPainter &, const QRectF &, const QColor &)> mark;

    static constexpr qreal spinnerSize = 20;
    static constexpr qreal markSize = 18;
    static constexpr qreal gap = 8;
    // Over the face while it is hovered or pressed.
    static constexpr QRgb pressWash = qRgba(255, 255, 255, 30);

    // At one line; a wrapping button grows from there.
    QSizeF size() const;
    QSizeF leastSize() const;
    int heightAt(int width) const;
    // The fill and border; returns the shape, for the press feedback painted next.
    QPainterPath paintGround(QPainter &painter, const QRectF &box) const;
    // The mark and the label, over the feedback.
    void paintLabel(QPainter &painter, const QRectF &box) const;
    // Where the spinner of a busy face stands.
    QRectF spinnerPlace(const QRectF &box) const;

private:
    qreal leadWidth() const;
    QStringList labelLines(qreal room) const;
};

class BusyButton : public PaintedControl {
    Q_OBJECT
public:
    static constexpr qreal spinnerSize = BusyButtonFace::spinnerSize;
    static constexpr qreal markSize = BusyButtonFace::markSize;

    QString label() const { return text; }
    // A label that follows what the button does now ("Book 3–5 Mar").
    void setLabel(const QString &label);
    bool isBusy() const { return busy; }
    void setBusy(bool busy);
    // The action of a press; none disables the button.
    void setOnPressed(std::function<void()> onPressed);
    bool hasOnPressed() const { return bool(pressed); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return style.wraps; }
    int heightForWidth(int width) const override;

protected:
    BusyButton(
        const QString &label, std::function<void()> onPressed, bool busy, BusyButtonStyle style, QWidget *parent);

    virtual BusyButtonColors colorsFor(const TolloraColors &c, bool enabled) const = 0;
    // Whether a mark (an icon) stands before the label, and its painting.
    virtual bool hasMark() const { return false; }
    virtual void paintMark(QPainter &, const QRectF &, const QColor &) const { }

    QString spokenName() const override { return text; }
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // What sizes the face: all but its colours, which are known only under a context root.
    BusyButtonFace measuredFace() const;
    BusyButtonFace face() const;
    void placeSpinner();

    QString text;
    std::function<void()> pressed;
    bool busy = false;
    BusyButtonStyle style;
    MiniLoader *spinner = nullptr;
};

// The amber create button (with the add mark), or with `plain` the blue one.
class BusyCreateButton final : public BusyButton {
    Q_OBJECT
public:
    static constexpr QRgb amber = 0xFFFDC330;
    static constexpr QRgb amberInk = 0xFF1B1300;

    struct Options {
        bool busy = false;
        bool plain = false;
        bool wide = false;
    };

    BusyCreateButton(const QString &label, std::function<void()> onPressed, Options options, QWidget *parent = nullptr);
    BusyCreateButton(const QString &label, std::function<void()> onPressed, QWidget *parent = nullptr)
        : BusyCreateButton(label, std::move(onPressed), Options {}, parent)
    { }

protected:
    BusyButtonColors colorsFor(const TolloraColors &c, bool enabled) const override;
    bool hasMark() const override { return !plain && !isBusy(); }
    void paintMark(QPainter &painter, const QRectF &box, const QColor &ink) const override;

private:
    bool plain;
};

// Outlined in the line colour, its label wrapping when the button is narrow; busy shows the
// spinner in place of the label.
class OutlineButton final : public BusyButton {
    Q_OBJECT
public:
    OutlineButton(const QString &label, std::function<void()> onPressed, QWidget *parent = nullptr);

protected:
    BusyButtonColors colorsFor(const TolloraColors &c, bool enabled) const override;
};

// Red, white text; busy shows the spinner in place of the label.
class DangerButton final : public BusyButton {
    Q_OBJECT
public:
    DangerButton(const QString &label, std::function<void()> onPressed, bool busy = false, QWidget *parent = nullptr);

protected:
    BusyButtonColors colorsFor(const TolloraColors &c, bool enabled) const override;
};
