#pragma once
// A list page (bookings, bills) on a desktop window, offscreen: built afresh with its list read,
// laid out and first painted, and scrolled a screenful at a time, each timed in milliseconds.

#include "standing_router.h"

#include <QImage>
#include <QWidget>

#include <functional>

class ListPageBench {
public:
    static constexpr int width = 1280;
    static constexpr int height = 900;

    // The router stands at `path`.
    explicit ListPageBench(const QString &path);

    // The page `make` puts on the window, until `listed` says its list is shown.
    double build(const std::function<QWidget *(QWidget *window)> &make, const std::function<bool()> &listed);
    // One screenful further down (back to the top at the end) and painted.
    double scrollStep();

    // The page as it stands painted once.
    void paint();

    const std::unique_ptr<Router> router;

private:

    QWidget window;
    QWidget *page = nullptr;
    QImage target { width, height, QImage::Format_ARGB32_Premultiplied };
};
