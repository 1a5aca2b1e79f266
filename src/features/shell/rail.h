#pragma once
// The tablet's rail, 92 wide: the brand mark, the destinations with a pill behind the current
// one's icon and the label under it, then the guides entry and settings at the foot.

#include "nav.h"
#include "core/auth/hotel_summary.h"
#include "core/motion/animation.h"
#include "core/widgets/controls/painted_control.h"

#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

// One entry of the rail: a destination, or the guides entry when it has no destination.
class RailItem final : public PaintedControl {
    Q_OBJECT
public:
    using Words = std::function<QString(const Ctx &)>;

    static constexpr qreal pillWidth = 54;
    static constexpr qreal pillHeight = 32;
    static constexpr qreal iconSize = 20;
    // One line of label; a label too wide for one takes a second line.
    static constexpr int height = 56;
    static constexpr std::chrono::milliseconds duration { 300 };

    RailItem(const QString &key, Words label, QString icon, QString selectedIcon, std::function<void()> onTap,
        QWidget *parent = nullptr);

    void setCurrent(bool current, Motion how);
    bool isCurrent() const { return isSelected(); }
    QString label() const;
    // The label as drawn: one line, or two broken at a space when one is too narrow.
    QStringList labelLines() const;
    // What screen readers hear when it differs from the label.
    void setSpoken(Words words) { spoken = std::move(words); }

protected:
    QString spokenName() const override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // As tall as its label's lines.
    void fitLabel();

    Words words;
    Words spoken;
    QString icon;
    QString selectedIcon;
    ValueAnimation fill;
};

class Rail final : public QWidget {
    Q_OBJECT
public:
    static constexpr int width = 92;
    static constexpr qreal logoSize = 42;

    Rail(std::function<void(Dest)> go, std::function<void()> help, QWidget *parent = nullptr);

    void setState(Dest current, const HotelSummary &hotel, std::optional<Dest> coach, Motion how);
    QList<RailItem *> items() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuild();
    RailItem *itemFor(Dest dest);

    std::function<void(Dest)> go;
    std::function<void()> help;
    std::optional<HotelSummary> hotel;
    std::optional<Dest> coach;
    QWidget *list;
    QVBoxLayout *listColumn;
    QVBoxLayout *foot;
};
