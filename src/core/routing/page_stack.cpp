#include "page_stack.h"

#include "core/routing/page_move.h"
#include "core/routing/router.h"

#include <QLayout>

#include <algorithm>

namespace {

// What a page is built from beyond its key (which holds its path and parameters): the query
// and, when the navigation carries one, the extra value.
bool sameInputs(const RouteState &builtWith, const RouteState &now)
{
    return builtWith.location.queryItems() == now.location.queryItems() && !now.location.extra().has_value();
}

void discard(QWidget *page)
{
    if (!page)
        return;
    page->hide();
    // A page may be going because of its own button: it ends after that handler.
    page->deleteLater();
}

} // namespace

PageStack::PageStack(Router &owner, QWidget *parent)
    : QWidget(parent)
    , router(owner)
    , move(new PageMove(this))
{ }

PageStack::~PageStack() = default;

QWidget *PageStack::top() const { return entries.empty() ? nullptr : entries.back().page.data(); }

QStringList PageStack::keys() const
{
    QStringList list;
    for (const Entry &entry : entries)
        list << entry.key;
    return list;
}

bool PageStack::isMoving() const { return move->isRunning(); }

void PageStack::setReducedMotion(bool reduced)
{
    reducedMotion = reduced;
    for (const Entry &entry : entries) {
        if (entry.inner)
            entry.inner->setReducedMotion(reduced);
    }
}

void PageStack::finishMoves()
{
    move->finish();
    for (const Entry &entry : entries) {
        if (entry.inner)
            entry.inner->finishMoves();
    }
}

void PageStack::present(const std::vector<MatchedPage> &pages, Motion how)
{
    finishMoves();
    const Change change = changeTo(pages);
    const Route *mover = change == Change::Out ? entries.back().route
        : change == Change::In                 ? pages.back().route
                                               : nullptr;
    const bool animate
        = mover && how == Motion::Animated && !(reducedMotion && mover->transition().skippedWhenMotionReduced);
    // The page that goes is pictured before anything changes.
    const QPixmap before = animate ? pictureOf(top()) : QPixmap();
    entries = reconcile(pages, how);
    if (!animate) {
        showTopOnly();
        return;
    }
    const QPixmap after = pictureOf(top());
    for (const Entry &entry : entries)
        entry.page->hide();
    if (change == Change::In)
        move->start(before, after, PageMove::Direction::In, mover->transition(), [this] { showTopOnly(); });
    else
        move->start(after, before, PageMove::Direction::Out, mover->transition(), [this] { showTopOnly(); });
}

PageStack::Change PageStack::changeTo(const std::vector<MatchedPage> &pages) const
{
    if (entries.empty() || pages.empty() || entries.back().key == pages.back().key)
        return Change::None;
    const bool known = std::any_of(
        entries.begin(), entries.end(), [&](const Entry &entry) { return entry.key == pages.back().key; });
    return known ? Change::Out : Change::In;
}

std::vector<PageStack::Entry> PageStack::reconcile(const std::vector<MatchedPage> &pages, Motion how)
{
    std::vector<Entry> kept;
    for (const MatchedPage &page : pages) {
        const bool onTop = &page == &pages.back();
        auto found
            = std::find_if(entries.begin(), entries.end(), [&](const Entry &entry) { return entry.key == page.key; });
        if (found == entries.end()) {
            kept.push_back(build(page));
            continue;
        }
        refit(*found, page, onTop, how);
        kept.push_back(std::move(*found));
        entries.erase(found);
    }
    for (const Entry &gone : entries)
        discard(gone.page);
    return kept;
}

PageStack::Entry PageStack::build(const MatchedPage &page)
{
    Entry entry { page.key, page.route, page.state, nullptr, nullptr };
    if (page.route->isShell()) {
        // Under this stack until the frame takes it, so its pages find their context when they show.
        entry.inner = new PageStack(router, this);
        entry.inner->setReducedMotion(reducedMotion);
        // The first pages of a new frame are simply there: the frame itself moves in.
        entry.inner->present(page.inner, Motion::Instant);
        entry.page = page.route->buildShell(page.state, entry.inner, router);
    } else {
        entry.page = page.route->build(page.state, router);
    }
    // Hidden until the stack shows it.
    entry.page->setParent(this);
    entry.page->setGeometry(rect());
    return entry;
}

void PageStack::refit(Entry &entry, const MatchedPage &page, bool onTop, Motion how)
{
    if (entry.inner) {
        if (!(entry.state.location == page.state.location))
            entry.route->update(entry.page, page.state);
        entry.inner->present(page.inner, how);
        entry.state = page.state;
    } else if (onTop && !sameInputs(entry.state, page.state)) {
        // Built again from its new state, in place: only a page that arrives runs a transition.
        // A covered page stays as it was built until it is on top again.
        const bool shown = entry.page && entry.page->isVisible();
        discard(entry.page);
        entry = build(page);
        entry.page->setVisible(shown);
    }
}

QPixmap PageStack::pictureOf(QWidget *page)
{
    if (!page)
        return QPixmap();
    page->setGeometry(rect());
    page->ensurePolished();
    if (page->layout())
        page->layout()->activate();
    return page->grab();
}

void PageStack::showTopOnly()
{
    for (const Entry &entry : entries) {
        if (entry.page)
            entry.page->setVisible(entry.page == top());
    }
}

void PageStack::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    for (const Entry &entry : entries) {
        if (entry.page)
            entry.page->setGeometry(rect());
    }
    move->setGeometry(rect());
}
