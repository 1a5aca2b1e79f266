#pragma once
// The board page's own small views: the state chips and their fading strip, the phone's list or
// tiles switch, a floor's heading and a phone list row. Rows and chips are painted whole.

#include "core/motion/animation.h"
#include "core/widgets/controls/painted_control.h"
#include "features/frontdesk/frontdesk_widgets/room_paint.h"

#include <QStringList>

class ProviderContainer;
class QHBoxLayout;
class QScrollArea;
struct BoardRoom;

class StateChip final : public PaintedControl {
    Q_OBJECT
public:
    static constexpr qreal phoneHeight = 44;
    static constexpr qreal otherHeight = 36;
    static constexpr std::chrono::milliseconds colourDuration { 200 };

    // `value`: "all", a state, or "acoff".
    StateChip(const QString &value, int count, bool selected, bool phone, std::function<void()> onTap,
        QWidget *parent = nullptr);

    QString value() const { return key; }
    int count() const { return number; }
    void setChip(int count, bool selected, bool phone);
    QSize sizeHint() const override;

protected:
    QString spokenName() const override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString label() const;

    QString key;
    int number;
    bool phone;
    ValueAnimation blend;
};

// A row of chips that scrolls sideways and fades out over the last tenth of its width.
class ChipStrip final : public QWidget {
    Q_OBJECT
public:
    explicit ChipStrip(QWidget *parent = nullptr);
    // Replaces the chips; the strip owns them.
    void setChips(const QList<StateChip *> &chips);
    QList<StateChip *> chips() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QScrollArea *scroll;
    QWidget *row;
    QHBoxLayout *rowLayout;
};

// The phone's choice between a list and tiles.
class ViewSwitch final : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal side = 44;

    ViewSwitch(bool tiles, std::function<void(bool)> onChange, QWidget *parent = nullptr);
    void setTiles(bool tiles);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    class Option;
    Option *list;
    Option *grid;
};

// A floor's name and its number of rooms.
class FloorHead final : public PaintedControl {
    Q_OBJECT
public:
    FloorHead(const QString &name, int rooms, QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    QString spokenName() const override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString name;
    int rooms;
};

struct BoardRowView {
    QString number;
    QString state;
    QString title;
    QStringList lines;
    bool dimmed = false;
    bool flashing = false;
    bool idDue = false;
    bool acOff = false;
    bool divider = false;

    bool operator==(const BoardRowView &) const = default;
};

// One room of the phone's list: its badge, state, title and lines, its pills, and at the end
// the cleaned button of a room to clean (when given) or a chevron.
class BoardRow final : public PaintedControl {
    Q_OBJECT
public:
    static constexpr qreal badgeWidth = 62;
    static constexpr qreal badgeHeight = 56;
    static constexpr qreal dimmedOpacity = 0.25;

    BoardRow(const BoardRowView &view, std::function<void()> onTap, QWidget *cleaned = nullptr,
        QWidget *parent = nullptr);

    void setView(const BoardRowView &view, Motion how = Motion::Animated);
    const BoardRowView &view() const { return shown; }
    double opacityNow() const { return dim.value(); }
    QColor ringNow() const { return ring.color(colors()); }
    QSize sizeHint() const override;

protected:
    QString spokenName() const override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    BoardRowView shown;
    QWidget *cleaned;
    ValueAnimation dim;
    RoomRing ring;
};
