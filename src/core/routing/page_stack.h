#pragma once
// The pages of one level of the router, bottom first, only the top one shown. Pages keep their
// widgets (and all they hold) while their key stays; the top page alone is built again, in place,
// when its query or extra value changes. A page that arrives on top runs its transition in; a top
// page that goes runs it out over the page it uncovers. Pages under the top stay hidden with their
// state. A shell's frame holds a stack of its own for the pages inside it, and is told each new
// location instead of being built again.

#include "core/motion/animation.h"
#include "core/routing/route.h"

#include <QPointer>
#include <QWidget>

class PageMove;
class Router;

class PageStack final : public QWidget {
    Q_OBJECT
public:
    explicit PageStack(Router &router, QWidget *parent = nullptr);
    ~PageStack() override;

    // Shows `pages`, moving to the new top with its transition unless `how` is instant.
    void present(const std::vector<MatchedPage> &pages, Motion how);
    // Transitions that allow it are skipped.
    void setReducedMotion(bool reduced);

    // The page on top; none while the stack is empty.
    QWidget *top() const;
    QStringList keys() const;
    bool isMoving() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Entry {
        QString key;
        const Route *route = nullptr;
        RouteState state;
        QPointer<QWidget> page;
        // A shell's own stack, inside its frame.
        QPointer<PageStack> inner;
    };
    enum class Change { None, In, Out };

    void finishMoves();
    Change changeTo(const std::vector<MatchedPage> &pages) const;
    std::vector<Entry> reconcile(const std::vector<MatchedPage> &pages, Motion how);
    Entry build(const MatchedPage &page);
    void refit(Entry &entry, const MatchedPage &page, bool onTop, Motion how);
    QPixmap pictureOf(QWidget *page);
    void showTopOnly();

    Router &router;
    std::vector<Entry> entries;
    PageMove *move;
    bool reducedMotion = false;
};
