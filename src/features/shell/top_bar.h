#pragma once
// The bars above the page on the band. The top bar of desktops and tablets: the hotel switcher,
// the search (a box on desktops, an icon on tablets), "New booking", the theme button, the alerts
// and the user menu. The phone header: the compact switcher, the search icon and the alerts.

#include "bar_actions.h"
#include "core/widgets/controls/painted_control.h"

#include <QWidget>

class AlertsButton;
class CreateButton;
class HotelSwitcher;
class QHBoxLayout;
class TopIconButton;
class UserMenu;
struct Ctx;

// The desktop's search: a glass box with the hint and the key cap; a tap opens the palette.
class SearchBox final : public PaintedControl {
    Q_OBJECT
public:
    static constexpr int maxWidth = 440;
    static constexpr int height = 44;
    static constexpr qreal radius = 12;

    explicit SearchBox(std::function<void()> openPalette, QWidget *parent = nullptr);

protected:
    QString spokenName() const override;
    void paintEvent(QPaintEvent *event) override;
};

class TopBar final : public QWidget {
    Q_OBJECT
public:
    explicit TopBar(BarActions actions, bool desktop, QWidget *parent = nullptr);

    void setActions(BarActions actions);
    void setDesktop(bool desktop);

    HotelSwitcher *switcher() const { return hotelSwitcher; }
    UserMenu *userMenu() const { return user; }
    AlertsButton *alerts() const { return alertsButton; }

protected:
    bool event(QEvent *event) override;

private:
    void retranslate();

    BarActions actions;
    HotelSwitcher *hotelSwitcher;
    SearchBox *searchBox;
    QWidget *searchRoom;
    TopIconButton *searchIcon;
    CreateButton *newBooking = nullptr;
    TopIconButton *theme = nullptr;
    AlertsButton *alertsButton;
    UserMenu *user;
    QHBoxLayout *row;
};

class PhoneHeader final : public QWidget {
    Q_OBJECT
public:
    explicit PhoneHeader(BarActions actions, QWidget *parent = nullptr);

    void setActions(BarActions actions);
    HotelSwitcher *switcher() const { return hotelSwitcher; }

protected:
    bool event(QEvent *event) override;

private:
    BarActions actions;
    HotelSwitcher *hotelSwitcher;
    TopIconButton *searchIcon;
};

// "Search or jump to".
QString searchWords(const Ctx &ctx);
