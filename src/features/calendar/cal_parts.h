#pragma once
// The small views every calendar view shares: the month bar, the legend and its markers, the
// menus' rows, the room-type filter, the view menu and the waiting block.

#include "cal_view.h"
#include "core/widgets/brand/themed_color.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/popup_menu.h"
#include "core/state/async_value.h"
#include "features/setup/setup_data/setup_data.h"

#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;
class TextBlock;

// Previous, the label centred and bold, next, then "Today".
class CalBar final : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal labelSize = 16.5;

    struct Actions {
        std::function<void()> previous;
        std::function<void()> next;
        std::function<void()> today;
        // "Previous month" and "Next month" when empty.
        QString previousTip;
        QString nextTip;
    };

    CalBar(const Ctx &ctx, const QString &label, Actions actions, QWidget *parent = nullptr);

private:
    TextBlock *label;
};

// A w × h box of a colour with corners of radius 3, with an optional border.
class LegendDot final : public QWidget {
    Q_OBJECT
public:
    explicit LegendDot(ThemedColor color, QSize size = { 10, 10 }, std::optional<ThemedColor> line = std::nullopt,
        QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ThemedColor color;
    std::optional<ThemedColor> line;
};

// The season marker: a short bar in the season gradient.
class SeasonLine final : public QWidget {
    Q_OBJECT
public:
    static constexpr QRgb from = 0xFFFDC330;
    static constexpr QRgb to = 0xFFFD8820;

    explicit SeasonLine(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A weekday name of a grid's header row, muted and shrunk to fit its column.
class WeekdayHead final : public QWidget {
    Q_OBJECT
public:
    WeekdayHead(QString name, const TextLook &look, bool centred, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString name;
    TextLook look;
    bool centred;
};

// The markers with their labels in a wrapping row, then the note; small and muted.
class CalLegend final : public QWidget {
    Q_OBJECT
public:
    static constexpr int across = 14;

    CalLegend(const QList<std::pair<QWidget *, QString>> &items, const QString &note = {}, QWidget *parent = nullptr);
};

// The look of the calendar's menus: the surface, a faint muted border, corners of radius 16.
PopupMenu::Shape calMenuStyle();

// One row of the calendar's menus: the icon in a small box, the title over its sub-line, and a
// check mark on the chosen row.
class CalMenuItem final : public PaintedControl {
    Q_OBJECT
public:
    static constexpr qreal boxSide = 34;
    static constexpr qreal boxRadius = 9;
    static constexpr qreal iconSize = 18;
    static constexpr QSize least { 220, 50 };

    struct Options {
        QString key;
        QString icon;
        QString title;
        QString sub;
        bool chosen = false;
        // Run once the menu has closed.
        std::function<void()> action;
    };

    explicit CalMenuItem(Options options, QWidget *parent = nullptr);

    bool isChosen() const { return options.chosen; }
    QSize sizeHint() const override;

protected:
    QString spokenName() const override { return options.title; }
    void paintEvent(QPaintEvent *event) override;

private:
    qreal textWidth() const;

    Options options;
};

// A button that opens a calendar menu under itself: an icon, its words and a down arrow.
class CalMenuButton : public PaintedControl {
    Q_OBJECT
public:
    static constexpr int menuGap = 6;

    // The menu's rows, made afresh at each opening.
    void setRows(std::function<QList<QWidget *>()> rows);
    PopupMenu *menu() const { return toggle.menu(); }

protected:
    using Words = std::function<QString(const Ctx &)>;

    CalMenuButton(QString icon, Words words, QWidget *parent);

    // The tooltip follows the language: it says what screen readers hear.
    bool event(QEvent *event) override;
    // The button's words and icon laid out in `box` with an arrow at the end.
    void paintContent(QPainter &painter, const QRectF &box, const QColor &ink, const QColor &iconInk, qreal size) const;
    qreal contentWidth(qreal size) const;

private:
    void open();

    QString glyph;
    Words text;
    std::function<QList<QWidget *>()> rows;
    MenuToggle toggle;
};

// "All rooms" or the chosen room type; its menu lists all rooms and each room type with its
// count of rooms.
class CalTypeFilter final : public CalMenuButton {
    Q_OBJECT
public:
    static constexpr qreal minHeight = 38;
    static constexpr qreal radius = 12;

    CalTypeFilter(const std::optional<QString> &typeId, const SetupData &setup,
        std::function<void(std::optional<QString>)> pick, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QString spokenName() const override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<RoomType> chosen;
    SetupData setup;
};

// The chosen view's icon and word on a translucent pill of the page band; its menu lists the
// four views.
class CalViewMenu final : public CalMenuButton {
    Q_OBJECT
public:
    static constexpr qreal height = 40;
    static constexpr qreal radius = 12;

    CalViewMenu(CalView view, std::function<void(CalView)> pick, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    QString spokenName() const override;
    void paintEvent(QPaintEvent *event) override;

private:
    CalView view;
};

// The body of a calendar view: drawn once it has joined its window, and drawn afresh when its
// context arrives again.
class CalBody : public QWidget {
public:
    // What the view draws, for tests and screen readers: each keyed control and where it stands in
    // the view.
    struct Drawn {
        QString key;
        QRect rect;
    };

    QList<Drawn> drawn() const;

protected:
    CalBody(const QString &key, QWidget *parent);

    // Draws what the inputs and the answer call for; call it only once placed.
    virtual void render() = 0;
    bool isPlaced() const { return placed; }
    bool event(QEvent *event) override;

    // What was last built; cleared when the context arrives, so the body is built again.
    QString shape;
    QVBoxLayout *holder;
    // The keyed controls built, in the order they are drawn.
    QList<QWidget *> keyed;

private:
    bool placed = false;
};

// An answer already shown stays while the same range is read again.
template <typename T> void keepShown(AsyncValue<T> &shown, const AsyncValue<T> &next)
{
    if (next.hasValue() || !shown.hasValue())
        shown = next;
}

// What a calendar view shows while its answer is not at hand, as a card: the brand loader, or
// the failure's words (the read's own failure text, worded for the screen) with "Try again".
constexpr qreal calWaitingLoader = 64;
QWidget *calWaiting(const Ctx &ctx, const std::optional<QString> &failure, std::function<void()> retry);
