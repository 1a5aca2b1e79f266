#pragma once

#include "platform_plugin.h"

#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QStringList>
#include <qcoro/qcorotask.h>

enum class PrintOutcome { Printed, Cancelled, Failed };

struct PrintResult {
    PrintOutcome outcome = PrintOutcome::Failed;
    QString error;
};

// Paper printing through the system's print dialog. Documents arrive as page images, one per
// page, drawn for the given page layout.
class Printing : public PlatformPlugin {
public:
    static constexpr const char *pluginName = "printing";
    virtual QCoro::Task<QStringList> printers() = 0;
    virtual QCoro::Task<PrintResult> printPages(QList<QImage> pages, QPageLayout layout, QString jobName) = 0;
};
