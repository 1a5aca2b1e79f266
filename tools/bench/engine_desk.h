#pragma once
// The program in this process, as the runner starts it: the engine in a 1280 × 720 window with
// the native plug-ins registered, except the keychain and the browser, which are faked, and the
// service address pointed at a fake service on 127.0.0.1. Nothing reaches a real service or the
// user's keychain.

#include "app/engine.h"

#include <QHash>
#include <QWidget>

#include <chrono>
#include <memory>

class FakeService;
class TolloraApp;

class EngineDesk {
public:
    // The splash runs 4400 ms and the machine may be busy.
    static constexpr std::chrono::seconds reachLimit { 30 };

    // Motion as the desktop asks, or reduced; the fake keychain holds `keychain` at start.
    EngineDesk(const FakeService &service, bool reduceMotion, const QHash<QString, QString> &keychain = {});
    EngineDesk(const EngineDesk &) = delete;
    EngineDesk &operator=(const EngineDesk &) = delete;

    TolloraApp *app() const;
    // The screen on top of the router's pages, and inside the shell's frame the page it shows.
    QWidget *screen() const;
    QWidget *page() const;

private:
    std::unique_ptr<Engine> engine;
    // Ended before the engine; it takes the application's view with it.
    std::unique_ptr<QWidget> window;
};
