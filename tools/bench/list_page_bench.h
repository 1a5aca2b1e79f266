#pragma once
// A list page on a desktop window, offscreen: built afresh and scrolled a screenful at a time,
// each painted while the clock runs.

#include "core/routing/router.h"
#include "core/theme/ctx_root.h"
#include "wait.h"

#include <QElapsedTimer>
#include <QImage>
#include <QLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <functional>

template <typename Page> class ListPageBench {
public:
    static constexpr int width = 1280;
    static constexpr int height = 900;

    using Make = std::function<Page *(Router &router, QWidget *window)>;
    using Listed = std::function<bool(const Page &page)>;

    // The page at `path`, made by `make`, counts as built once `listed`.
    ListPageBench(const QString &path, Make make, Listed listed)
        : make(std::move(make))
        , listed(std::move(listed))
        , router { { Route::page(path, {}, [](const RouteState &, Router &) { return new QWidget; }) },
            [](const Location &, const QWidget *) { return std::optional<Location>(); },
            [](const Location &) { return Location::parse(QStringLiteral("/app")); }, Location::parse(path) }
    {
        new CtxRoot(&window, Ctx { .width = width, .reduceMotion = true });
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.resize(width, height);
        window.show();
    }

    // A new page built, its list read, laid out and its first screen painted, in milliseconds.
    double build()
    {
        using namespace std::chrono_literals;
        delete page;
        QElapsedTimer clock;
        clock.start();
        page = make(router, &window);
        page->resize(width, height);
        page->show();
        waitFor([this] { return listed(*page); }, 5s);
        page->frame()->scrollArea()->widget()->layout()->activate();
        paint();
        return double(clock.nsecsElapsed()) / 1e6;
    }

    // One screenful further down (back to the top at the end) and painted, in milliseconds.
    double scrollStep()
    {
        QScrollBar *bar = page->frame()->scrollArea()->verticalScrollBar();
        QElapsedTimer clock;
        clock.start();
        const int next = bar->value() + bar->pageStep();
        bar->setValue(next > bar->maximum() ? 0 : next);
        paint();
        return double(clock.nsecsElapsed()) / 1e6;
    }

private:
    void paint()
    {
        QPainter painter(&target);
        page->render(&painter);
    }

    Make make;
    Listed listed;
    Router router;
    QWidget window;
    Page *page = nullptr;
    QImage target { width, height, QImage::Format_ARGB32_Premultiplied };
};
