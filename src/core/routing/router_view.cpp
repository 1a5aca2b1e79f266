/*
 * Connects a shared router to the stack that draws its pages, and lets a widget find the router it
 * belongs to. The first pages are presented directly, as the router's constructor emits nothing;
 * later ones follow its signal.
 */
#include "router_view.h"

#include "core/routing/page_stack.h"
#include "core/routing/router.h"

#include <QVBoxLayout>

RouterView::RouterView(std::shared_ptr<Router> router, QWidget *parent)
    : QWidget(parent)
    , shown(std::move(router))
    , pages(new PageStack(*shown))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages);
    shown->setView(this);
    pages->present(shown->pages(), Motion::Instant);
    // The stack is the context object, so the connection ends with it even if the shared router
    // lives on.
    connect(shown.get(), &Router::navigated, pages, [this](Motion how) { pages->present(shown->pages(), how); });
}

RouterView::~RouterView() = default;

void RouterView::setReducedMotion(bool reduced) { pages->setReducedMotion(reduced); }

std::shared_ptr<Router> routerAbove(const QWidget *widget)
{
    for (const QWidget *up = widget; up; up = up->parentWidget()) {
        if (const auto *view = qobject_cast<const RouterView *>(up))
            return view->shown;
    }
    // A window's own root (the app, its overlay) holds its one router beneath it.
    const RouterView *inside = widget ? widget->window()->findChild<RouterView *>() : nullptr;
    return inside ? inside->shown : nullptr;
}
