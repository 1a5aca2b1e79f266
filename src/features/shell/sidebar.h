#pragma once
// The desktop's sidebar: the brand at the top, the destinations in two groups ("Daily work",
// "Your hotel"), then help, WhatsApp help and the collapse button. It grows from 76 to 248 pixels
// and back over 380 ms; labels are drawn only while it is wider than 170.

#include "core/auth/hotel_summary.h"
#include "core/motion/animation.h"
#include "core/widgets/controls/painted_control.h"
#include "l10n/language.h"
#include "nav.h"

#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;
class SectionLabel;

// One destination of the sidebar.
class SideItem final : public PaintedControl {
    Q_OBJECT
public:
    static constexpr int height = 42;
    static constexpr qreal radius = 12;
    static constexpr qreal iconSize = 20;

    SideItem(Dest dest, const HotelSummary &hotel, std::function<void()> onTap, QWidget *parent = nullptr);

    Dest dest() const { return destination; }
    bool isCurrent() const { return isSelected(); }
    void setCurrent(bool current);
    void setLabelled(bool labelled);
    bool isLabelled() const { return labelled; }

protected:
    QString spokenName() const override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Dest destination;
    HotelSummary hotel;
    bool labelled = true;
};

// Help, WhatsApp help and the collapse button under the list.
class SideButton final : public PaintedControl {
    Q_OBJECT
public:
    using Words = std::function<QString(const Ctx &)>;

    static constexpr int height = 42;

    // `icon` empty: the WhatsApp mark. `badge`: the words of a "New" pill, or none.
    SideButton(const QString &key, const QString &icon, Words label, Words badge, std::function<void()> onTap,
        QWidget *parent = nullptr);

    void setLabelled(bool labelled);
    void setLabel(Words label);
    // The icon turns by this many half turns (the collapse arrow).
    void setTurn(qreal halfTurns);

protected:
    QString spokenName() const override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString icon;
    Words label;
    Words badge;
    QWidget *mark = nullptr;
    bool labelled = true;
    qreal turn = 0;
};

class Sidebar final : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal narrowWidth = 76;
    static constexpr qreal wideWidth = 248;
    static constexpr qreal labelsFrom = 170;
    static constexpr std::chrono::milliseconds duration { 380 };

    struct Callbacks {
        std::function<void()> help;
        std::function<void()> whatsApp;
        std::function<void()> toggleCollapse;
        std::function<void(Dest)> go;
    };

    explicit Sidebar(Callbacks callbacks, QWidget *parent = nullptr);

    // The destinations are built again only when the hotel or the coach target changes.
    void setState(Dest current, const HotelSummary &hotel, std::optional<Dest> coach, bool narrow, Motion how);
    bool isNarrow() const { return narrow; }
    bool drawsLabels() const { return labels; }
    QList<SideItem *> items() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuild();
    void followWidth();
    void showLabels(bool shown);

    Callbacks callbacks;
    Dest current = Dest::home;
    std::optional<HotelSummary> hotel;
    std::optional<Dest> coach;
    // The language the headings were worded in.
    std::optional<Language> builtIn;
    bool narrow = false;
    bool labels = true;
    ValueAnimation widthMotion;
    ValueAnimation arrow;
    QWidget *header;
    QWidget *wordmark;
    QWidget *list;
    QVBoxLayout *listColumn;
    QList<SideButton *> buttons;
    SideButton *collapse;
};
