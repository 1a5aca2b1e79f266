/*
 * Sets the process's own environment, which programs started later inherit, so a BenchHome has to
 * be made before them.
 */
#include "bench_home.h"

#include <stdexcept>

BenchHome::BenchHome()
{
    if (!folder.isValid())
        throw std::runtime_error("no temporary folder for the benchmark");
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qputenv(variable, QString(folder.path() + QLatin1Char('/') + QString::fromLatin1(variable)).toUtf8());
    // Made for this user alone, as the runtime folder must be.
    qputenv("XDG_RUNTIME_DIR", folder.path().toUtf8());
    // Names a socket in the fresh folder that is not created here.
    qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray("unix:path=" + folder.path().toUtf8() + "/no-bus"));
    qputenv("TOLLORA_API_URL", "http://127.0.0.1:9");
}
