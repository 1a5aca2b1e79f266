#pragma once
// The controls of the top bar that open a menu under themselves: the hotel switcher, the alerts
// button and the user menu. Each menu is keyboard-operable and closes on Esc, a click outside or
// a choice; a second tap on the control closes it too.

#include "bar_actions.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/popup_menu.h"

#include <QPointer>
#include <QWidget>

class TopIconButton;
class Avatar;

// The open hotel's badge, name and town or role; with more than one hotel to go to (or for a
// platform administrator) an arrow, and a tap opens the menu of the user's hotels.
class HotelSwitcher final : public PaintedControl {
    Q_OBJECT
public:
    static constexpr qreal badgeSize = 34;
    static constexpr qreal radius = 12;
    static constexpr int menuMinWidth = 300;
    static constexpr int menuMaxWidth = 380;
    static constexpr int menuGap = 8;
    static constexpr int menuHotels = 8;

    HotelSwitcher(BarActions actions, bool compact, QWidget *parent = nullptr);

    void setActions(BarActions actions);
    bool canSwitch() const;
    PopupMenu *menu() const { return toggle.menu(); }

    // The line under the name: the town and the role, or the role alone.
    static QString subline(const Ctx &ctx, const HotelSummary &hotel);
    QSize sizeHint() const override;

protected:
    QString spokenName() const override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuild();
    void openMenu();
    QList<QWidget *> menuRows() const;

    BarActions actions;
    bool compact;
    MenuToggle toggle;
};

// The bell with the menu that says there is nothing new.
class AlertsButton final : public QWidget {
    Q_OBJECT
public:
    static constexpr int menuMinWidth = 280;
    static constexpr int menuMaxWidth = 320;

    explicit AlertsButton(QWidget *parent = nullptr);
    TopIconButton *button() const { return bell; }
    PopupMenu *menu() const { return toggle.menu(); }

protected:
    bool event(QEvent *event) override;

private:
    void openMenu();

    TopIconButton *bell;
    MenuToggle toggle;
};

// The user's avatar with the menu of settings and logging out.
class UserMenu final : public PaintedControl {
    Q_OBJECT
public:
    static constexpr qreal avatarSize = 40;
    static constexpr int menuMinWidth = 240;
    static constexpr int menuMaxWidth = 320;

    explicit UserMenu(BarActions actions, QWidget *parent = nullptr);
    void setActions(BarActions actions);
    PopupMenu *menu() const { return toggle.menu(); }

    QSize sizeHint() const override { return { int(avatarSize), int(avatarSize) }; }

protected:
    QString spokenName() const override { return actions.me.user().displayName(); }
    void paintEvent(QPaintEvent *) override { }

private:
    void openMenu();

    BarActions actions;
    Avatar *avatar = nullptr;
    MenuToggle toggle;
};
