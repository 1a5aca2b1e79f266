#pragma once
// Shows a router: its pages in a stack, following every navigation.

#include <QWidget>

#include <memory>

class PageStack;
class Router;

class RouterView final : public QWidget {
    Q_OBJECT
public:
    explicit RouterView(std::shared_ptr<Router> router, QWidget *parent = nullptr);
    ~RouterView() override;

    Router &router() const { return *shown; }
    PageStack &stack() const { return *pages; }
    // Transitions that allow it are skipped.
    void setReducedMotion(bool reduced);

private:
    friend std::shared_ptr<Router> routerAbove(const QWidget *widget);

    std::shared_ptr<Router> shown;
    PageStack *pages;
};

// The router whose view holds `widget`, else the one in its window; none without one.
std::shared_ptr<Router> routerAbove(const QWidget *widget);
