#pragma once
// Opening the application library is a good part of a start: the loader maps it and the
// libraries only it needs, and binds its tens of thousands of references into Qt. Started first
// thing, a worker opens it while QApplication is made; the window's own load then finds it open,
// and reports any failure as before. The library's static initialisers run on that worker, so
// they make no QObject and ask nothing of the application object. Windows: nothing is opened
// ahead.

#include <thread>

class LibraryWarmUp {
public:
    LibraryWarmUp();
    ~LibraryWarmUp();
    // Returns once the worker is done, whether or not it could open the library.
    void wait();
    LibraryWarmUp(const LibraryWarmUp &) = delete;
    LibraryWarmUp &operator=(const LibraryWarmUp &) = delete;

private:
    std::thread worker;
};
