#pragma once
// A system library opened the first time it is needed rather than when the program starts: what
// it pulls in (TLS, Kerberos, service discovery) would otherwise slow every start. Its functions
// are found by the names its own header gives them, so their types come from that header.

#include <QLibrary>
#include <QString>

class SystemLibrary {
public:
    // The library by its name without "lib" and its major version ("cups", 2).
    SystemLibrary(const char *name, int majorVersion) : library(QString::fromLatin1(name), majorVersion)
    {
        // Its functions may be running on other threads when the program ends.
        library.setLoadHints(QLibrary::PreventUnloadHint);
        library.load();
    }

    bool isLoaded() const { return library.isLoaded(); }
    QString errorString() const { return library.errorString(); }

    // Points `function` at the library's function `name`; false when the library has none.
    template <typename Function>
    bool resolve(const char *name, Function &function)
    {
        function = reinterpret_cast<Function>(library.resolve(name));
        return function != nullptr;
    }

private:
    QLibrary library;
};
