/*
 * Times a shell page on a hidden desktop window. build makes the page anew and waits for its list;
 * scrollStep and paint then work on the page build left, so build comes first.
 */
#include "list_page_bench.h"

#include "core/theme/ctx_root.h"
#include "features/shell/shell_page.h"
#include "wait.h"

#include <QElapsedTimer>
#include <QLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <stdexcept>

using namespace std::chrono_literals;

ListPageBench::ListPageBench(const QString &path)
    : router(standingRouter(path))
{
    new CtxRoot(&window, Ctx { .width = width, .reduceMotion = true });
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.resize(width, height);
    window.show();
}

double ListPageBench::build(const std::function<QWidget *(QWidget *window)> &make, const std::function<bool()> &listed)
{
    // The last run's page goes before the clock starts; on the first run the pointer is null and
    // this does nothing.
    delete page;
    QElapsedTimer clock;
    clock.start();
    page = make(&window);
    page->resize(width, height);
    page->show();
    if (!waitFor(listed, 5s))
        throw std::runtime_error("the page did not show its list");
    page->findChild<ShellPage *>()->scrollArea()->widget()->layout()->activate();
    paint();
    return double(clock.nsecsElapsed()) / 1e6;
}

double ListPageBench::scrollStep()
{
    QScrollBar *bar = page->findChild<ShellPage *>()->scrollArea()->verticalScrollBar();
    QElapsedTimer clock;
    clock.start();
    const int next = bar->value() + bar->pageStep();
    // With a page step of 800 and a maximum of 2000 the values go 0, 800, 1600, then back to 0, as
    // 2400 is past the end.
    bar->setValue(next > bar->maximum() ? 0 : next);
    paint();
    return double(clock.nsecsElapsed()) / 1e6;
}

void ListPageBench::paint()
{
    QPainter painter(&target);
    page->render(&painter);
}
