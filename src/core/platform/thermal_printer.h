#pragma once

#include "platform_plugin.h"

#include <QByteArray>
#include <QStringList>
#include <qcoro/qcorotask.h>

// Why a raw job did not go out: the printer is not known to the system, or the system did not
// take the whole job.
enum class RawPrintFailure { none, printerMissing, refused };

struct RawPrintStatus {
    RawPrintFailure failure = RawPrintFailure::none;
    QString error; // for developers; users see the roll problem's words
    bool ok() const { return failure == RawPrintFailure::none; }
};

// Roll printers that take raw bytes (ESC/POS), sent unchanged to the named printer as one job.
// Both calls do their blocking work off the UI thread.
class ThermalPrinter : public PlatformPlugin {
public:
    static constexpr const char *pluginName = "thermal_printer";
    // The system's printers, in its order; empty when the list cannot be read.
    virtual QCoro::Task<QStringList> printers() = 0;
    virtual QCoro::Task<RawPrintStatus> printRaw(QString printer, QByteArray bytes, QString jobName) = 0;
};
