#pragma once
// Putting an update offer off for the rest of the day, kept under the preference "update.later"
// as the build number, "|" and the local day ("7|2025-03-14").

#include "core/state/notifier.h"

#include <QDateTime>
#include <QString>

// The local day of a moment, "YYYY-MM-DD".
QString localDayOf(const QDateTime &moment);
// Today on the current clock.
QString todayLocalDay();
// The text that puts `build` off on `day`.
QString laterText(qint64 build, const QString &day);

class UpdateLaterController : public Notifier<QString> {
public:
    // Puts the offer of `releaseBuild` off for today; stored without waiting for the write.
    void later(qint64 releaseBuild);

protected:
    // The stored text, empty when nothing is stored.
    QString build(Ref &ref) override;
};

extern const NotifierProvider<UpdateLaterController> updateLaterProvider;
