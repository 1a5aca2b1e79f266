#pragma once
// What the list pages (bookings, bills) share around their painted lists: the tabs and search
// laid out by width, a search that waits for a pause in typing, the body that shows the list or
// one view in its place, the desktop drawer at the right edge, and the start after the first frame.

#include "core/motion/animation.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QVBoxLayout;
class Timer;
struct Ctx;

// The tabs and the search: one above the other on phones, side by side (wrapping) elsewhere.
class ListControls final : public QWidget {
public:
    struct Look {
        int tabsWidth;
        int searchWidth;
        int gap;
        // Between the runs, and between the two on phones.
        int runGap;
    };

    ListControls(QWidget *tabs, QWidget *search, Look look, QWidget *parent = nullptr);

    // Lays the two out again only when the width's kind changed.
    void arrange(bool phone);

private:
    QWidget *tabs;
    QWidget *search;
    Look look;
    bool phoneLayout = false;
};

// Typing starts the wait; when it ends, the trimmed words reach `changed` if they differ from
// the last ones.
class SearchPause {
public:
    static constexpr std::chrono::milliseconds wait { 300 };

    SearchPause(std::function<QString()> typedWords, std::function<void(const QString &)> changed);
    ~SearchPause();

    void typed();

private:
    std::unique_ptr<Timer> timer;
    QString last;
};

// The body under a page's controls: its list, or one view in the list's place (an error,
// placeholders, an empty state), each kept while its state string stays the same.
class ListBody {
public:
    // The body lays out in `box`, `gap` apart: what the page adds, then `list`'s place.
    ListBody(QWidget *box, int gap, QWidget *list);

    QWidget *box() const { return owner; }
    QVBoxLayout *column() const { return placed; }

    // `view` in the list's place, or the list when none; nothing (and `view` dropped) when
    // `next` is shown already.
    void show(const QString &next, QWidget *view);
    void showError(const Ctx &ctx, const QString &error, std::function<void()> retry);
    void showLoading(int count, int gap, qreal height, qreal radius);
    // A muted line in a card, for a list with nothing in it.
    void showNothing(const QString &line, const QString &name);
    // The whole body hidden, or shown again as it stood.
    void setShown(bool shown);
    const QString &state() const { return shownState; }
    // The next show builds its view again.
    void forget() { shownState.clear(); }

private:
    QWidget *owner;
    QVBoxLayout *placed;
    QWidget *list;
    QWidget *view = nullptr;
    QString shownState;
    bool onList = false;
};

// The drawer at the page's right edge on desktops: slides in when it opens and keeps its place
// as the page resizes. One drawer at a time, kept while the same key is shown.
class DrawerSlot final : public QObject {
public:
    static constexpr std::chrono::milliseconds slideTime { 420 };

    DrawerSlot(QWidget *page, int width, const QString &name);

    // The drawer `make` builds for `key`, unless it stands open already.
    void open(const QString &key, const std::function<QWidget *()> &make);
    void close();
    QWidget *drawer() const { return side; }
    std::optional<QString> key() const { return side ? shownKey : std::nullopt; }
    // 0 while the drawer stands at its place, 1 a full drawer width to the right.
    double offset() const { return slide.value(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    QWidget *page;
    int width;
    QString name;
    QPointer<QWidget> side;
    std::optional<QString> shownKey;
    ValueAnimation slide;
};

// `start` once, after the frame that first shows `page`.
void afterFirstShow(QWidget *page, std::function<void()> start);
