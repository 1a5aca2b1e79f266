#pragma once

#include "platform_plugin.h"

#include <QByteArray>
#include <QStringList>
#include <qcoro/qcorotask.h>

// Roll printers that take raw bytes (ESC/POS), sent unchanged to the named printer.
class ThermalPrinter : public PlatformPlugin {
public:
    static constexpr const char *pluginName = "thermal_printer";
    virtual QCoro::Task<QStringList> printers() = 0;
    virtual QCoro::Task<PlatformStatus> printRaw(QString printer, QByteArray bytes, QString jobName) = 0;
};
