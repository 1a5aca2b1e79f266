#pragma once
// The small views of the hotel details tab: the logo square, a payment mode tile, the picture of
// the two stays across two days, and the titled card each group of fields sits in.

#include "core/widgets/controls/painted_control.h"

#include <QByteArray>
#include <QPixmap>
#include <QWidget>

#include <functional>

class MiniLoader;
class QVBoxLayout;

// 64 square: the picture when there are bytes, else a spinner while loading, else the initials.
class LogoTile final : public QWidget {
public:
    static constexpr int side = 64;
    static constexpr qreal radius = 18;

    LogoTile(QWidget *parent = nullptr);

    void setLogo(const QString &name, const QByteArray &bytes, bool loading);
    bool showsPicture() const { return !picture.isNull(); }
    QSize sizeHint() const override { return { side, side }; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString name;
    QByteArray bytes;
    QPixmap picture;
    MiniLoader *spinner;
};

// One payment mode: its icon, label and a check box; heard as a button with its picked state.
class PayTile final : public PaintedControl {
public:
    static constexpr int leastHeight = 48;

    PayTile(QString mode, std::function<void()> onTap, QWidget *parent = nullptr);

    const QString &mode() const { return key; }
    void setOn(bool on);
    bool isOn() const { return isSelected(); }
    QSize sizeHint() const override;

protected:
    QString spokenName() const override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString key;
};

// Day 1 and the next day, with a night's stay and a 24-hour stay drawn as bars across them.
class StayTimeline final : public QWidget {
public:
    StayTimeline(QWidget *parent = nullptr);

    void setTimes(int checkIn, int checkOut, QString checkInText, QString checkOutText);
    // Each bar's start and width as shares of the track: the night's, then the 24 hours'.
    static std::pair<qreal, qreal> barOf(qreal start, qreal end, qreal width);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int checkIn = 0;
    int checkOut = 0;
    QString checkInText;
    QString checkOutText;
};
