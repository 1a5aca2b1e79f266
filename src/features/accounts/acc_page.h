#pragma once
// The frame of every accounts section: the header (title, subtitle, help, the section's
// actions, "Print or send", the phone's back arrow) with the section strip under it on wider
// screens, the hint line, the body, and F5 with its refresh reading every accounts answer again.
// The plain frame of the loading and failed books has no hint and no refresh.

#include "core/widgets/controls/painted_control.h"
#include "core/widgets/drawer/side_drawer.h"
#include "core/widgets/popup_menu.h"
#include "features/accounts/acc_tab.h"
#include "features/accounts/accounts_screens.h"
#include "features/report_engine/report_source.h"

#include <QWidget>

#include <optional>

class AccPill;
class PageHeader;
class ProviderContainer;
class Router;
class ShellPage;

struct AccPageParts {
    AccTab tab = AccTab::home;
    // None on the start page.
    std::optional<AccBooks> books;
    AccPerms perms;
    QWidget *body = nullptr;
    // In place of the section's label.
    std::optional<QString> title;
    std::optional<QString> hint;
    std::optional<ReportSource> report;
    // The loading and failed frames.
    bool plain = false;
    // The start page: no "Add expense" or "New entry" before the books start.
    bool noEntries = false;
};

// Where the drawer of the chosen entry stands in a window this wide: beside the page from 1280
// (480 wide, 560 from 1600), over it from 1024 (600 wide), and below that not at all.
struct EntryDrawerPlace {
    WideningSlot::Mode mode;
    int width;
    bool operator==(const EntryDrawerPlace &) const = default;
};
EntryDrawerPlace entryDrawerPlace(qreal windowWidth);

class AccPage final : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxWidth = 1320;
    static constexpr int hintGap = 16;

    AccPage(ProviderContainer &container, Router &router, AccPageParts parts, QWidget *parent = nullptr);

    AccTab tab() const { return parts.tab; }
    PageHeader *header() const { return head; }
    ShellPage *frame() const { return page; }
    // The strip, none on phones and without the view right.
    QWidget *strip() const { return tabs; }
    // The page and the drawer of the chosen entry beside it or over it.
    WideningSlot *drawerSlot() const { return slot; }
    // The report of "Print or send", none to offer no button; for a section whose report follows
    // what it shows.
    void setReport(std::optional<ReportSource> report);
    // The hint line's words, for a section that words it again in another language.
    void setHint(const QString &hint);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void refreshHeader();
    void followSelection();

    ProviderContainer &container;
    Router &router;
    AccPageParts parts;
    PageHeader *head;
    QWidget *stripBox;
    QWidget *tabs = nullptr;
    QWidget *hintLine = nullptr;
    ShellPage *page;
    WideningSlot *slot;
    // The entry the drawer shows.
    std::optional<QString> drawerFor;
    // The selection was read once this frame stood in its window: one chosen later slides in.
    bool selectionRead = false;
    bool placed = false;
    bool shownPhone = false;
};

// The section strip: five pills, the reports pill with its menu, the settings pill.
class AccTabs final : public QWidget {
    Q_OBJECT
public:
    static constexpr int gap = 8;
    static constexpr int menuGap = 6;

    AccTabs(AccTab tab, AccGo go, QWidget *parent = nullptr);

    // The pill marked for a section: the statement and the opening balances mark Ledgers; the
    // four reports mark the reports pill ("reports").
    static QString markedPill(AccTab tab);

private:
    void goMarked(AccPill *tapped, AccTab to);
    void openReports(QWidget *anchor);

    AccTab shown;
    AccGo go;
    MenuToggle reportsMenu;
};

// A stadium-shaped pill on the page band, selected or not; its fill and its hover wash change
// over 200 ms.
class AccPill final : public PaintedControl {
    Q_OBJECT
public:
    static constexpr qreal height = 40;
    static constexpr qreal textSize = 14;
    static constexpr qreal padding = 16;
    static constexpr qreal arrowSize = 18;
    static constexpr std::chrono::milliseconds lookTime { 200 };

    // `label` empty: the icon alone, with `spoken` for screen readers and the tooltip.
    AccPill(std::function<QString(const Ctx &)> label, bool selected, std::function<void()> onTap,
        const QString &icon = {}, bool arrow = false, QWidget *parent = nullptr);

    QString text() const { return label(ctx()); }
    void setTapAction(std::function<void()> onTap) { setTap(std::move(onTap)); }
    // Selected or not, its fill turning over 200 ms.
    void pick(bool selected);
    // 0 the plain look, 1 the selected one.
    double selectedShown() const { return selectedLook.value(); }
    QSize sizeHint() const override;

protected:
    QString spokenName() const override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Motion motion() const;

    std::function<QString(const Ctx &)> label;
    QString icon;
    bool arrow;
    ValueAnimation selectedLook;
    ValueAnimation hoverLook;
};

// A rounded, bordered block with a hint in muted type.
class HintLine final : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal radius = 12;

    explicit HintLine(const QString &text, QWidget *parent = nullptr);
    void setText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Three shimmering boxes and the brand loader, while the books load.
QWidget *accLoading();

// The first day the start page offers: the 1st of the books' month, held within the earliest
// start and today.
QDate startBooksFrom(const AccBooks &books);
