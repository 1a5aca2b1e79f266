#pragma once
// fontconfig reads its whole configuration, dozens of files, the first time any font is asked
// for. Started first thing, a worker reads it while the application library loads, so the first
// frame does not wait for it. Windows has no fontconfig: there it does nothing.

#include <thread>

class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    // Returns once fontconfig has its configuration. Fonts asked for sooner would have it read a
    // second time, on this thread.
    void wait();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

private:
    std::thread worker;
};
