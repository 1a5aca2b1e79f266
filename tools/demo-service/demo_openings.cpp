/*
 * Works on its own copy of the sample and changes a single figure in it.
 */
#include "demo_openings.h"

namespace {

// ₹2,500 in rupees, as the sample's openings are written.
constexpr double typedApart = 2500;
const QString capitalLedger = QStringLiteral("l-capital");

} // namespace

QJsonObject withDemoOpenings(QJsonObject sample)
{
    const QJsonObject settings = sample.value(QLatin1String("settings")).toObject();
    QJsonObject openings = sample.value(QLatin1String("openings")).toObject();
    // A missing "openingOpen" counts as open.
    if (settings.isEmpty() || !settings.value(QLatin1String("openingOpen")).toBool(true)
        || !openings.contains(capitalLedger))
        return sample;
    // For example, -500000 becomes -497500. The object is a copy, so it must be put back below.
    openings[capitalLedger] = openings.value(capitalLedger).toDouble() + typedApart;
    sample[QLatin1String("openings")] = openings;
    return sample;
}
