#pragma once
// A finished file kept where the user says: written through the save dialog, or handed to the
// share sheet. Where this build has no save dialog the share sheet keeps it instead.

#include <QByteArray>
#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

class ProviderContainer;

struct KeptFile {
    // False when the share sheet was dismissed: nothing left the app.
    bool out = false;
    // Where a save wrote it.
    std::optional<QString> path;
};

// Raises ReportSaveCancelled, ReportSaveFailed, or std::runtime_error when the share sheet
// failed or this build has none.
QCoro::Task<KeptFile> keepFile(
    ProviderContainer &container, QByteArray bytes, QString fileName, QString contentType, bool share);
