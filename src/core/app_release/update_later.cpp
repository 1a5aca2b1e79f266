/*
 * Keeps the putting-off text as provider state backed by a stored preference. Both writing and
 * checking an offer use laterText, so its format must stay identical for the equality test to
 * work.
 */
#include "update_later.h"

#include "core/async/clock.h"
#include "core/settings/prefs.h"

namespace {
const QString laterKey = QStringLiteral("update.later");
}

QString localDayOf(const QDateTime &moment) { return moment.toLocalTime().date().toString(Qt::ISODate); }

QString todayLocalDay() { return localDayOf(Clock::current().now()); }

QString laterText(qint64 build, const QString &day) { return QString::number(build) + QLatin1Char('|') + day; }

const NotifierProvider<UpdateLaterController> updateLaterProvider;

QString UpdateLaterController::build(Ref &ref)
{
    // The empty fallback matches no offer, since laterText always contains "|".
    return ref.watch(sharedPrefsProvider)->getString(laterKey).value_or(QString());
}

void UpdateLaterController::later(qint64 releaseBuild)
{
    const QString text = laterText(releaseBuild, todayLocalDay());
    // Watchers see the new state before the preference is written.
    setState(text);
    // A lost write only means the offer returns at the next start.
    ref().read(sharedPrefsProvider)->setString(laterKey, text);
}
