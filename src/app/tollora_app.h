#pragma once
// The root view: the router's pages in the stored theme and language, following both. A theme
// change blends every colour over 450 ms; a language change redraws every screen at once, each
// view reading its words again in place, so input, focus and scroll positions stay. Qt's own
// windows (file, print) opened after a switch speak the new language.

#include <QWidget>

class CtxRoot;
class ProviderContainer;
class RouterView;

class TolloraApp final : public QWidget {
    Q_OBJECT
public:
    static constexpr const char *title = "Tollora";

    // `container` outlives the view.
    explicit TolloraApp(ProviderContainer &container, QWidget *parent = nullptr);
    ~TolloraApp() override;

    CtxRoot &context() const { return *ctxRoot; }
    RouterView &routerView() const { return *pages; }

private:
    CtxRoot *ctxRoot;
    RouterView *pages;
};
