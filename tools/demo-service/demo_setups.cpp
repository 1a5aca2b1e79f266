/*
 * Hands out a hotel's setup, building it on the first request and keeping it for later ones.
 * Without a setup document the hotel starts from its name and town; with one, the document and the
 * logo, if there is one, make the setup. When reading throws, nothing has been inserted yet, so
 * the next request reads again.
 */
#include "demo_setups.h"

#include "core/async/clock.h"
#include "demo_data.h"

DemoSetup &DemoSetups::of(const QString &hotelId, const QString &name, const QString &town)
{
    auto known = setups.find(hotelId);
    if (known == setups.end())
        known = setups.insert(hotelId, read(hotelId, name, town));
    // Points into the hash, so it must not be held across a call that may insert another hotel.
    return *known;
}

DemoSetup DemoSetups::read(const QString &hotelId, const QString &name, const QString &town) const
{
    const QHash<QString, QString> params { { QStringLiteral("hotelId"), hotelId } };
    const std::optional<QString> documentFile = DemoData::answerFile(QStringLiteral("hotels/:hotelId/setup.json"), params);
    const std::optional<QJsonValue> document = documentFile ? data.document(*documentFile) : std::nullopt;
    if (!document)
        return DemoSetup::fresh(name, town);
    if (!document->isObject())
        throw DemoDataError(QString(*documentFile + QStringLiteral(" must hold a setup document")).toStdString());
    const std::optional<QByteArray> logo = data.bytes(*DemoData::answerFile(QStringLiteral("hotels/:hotelId/logo.png"), params));
    try {
        return DemoSetup(document->toObject(),
            logo ? std::optional(DemoLogo { *logo, QByteArrayLiteral("image/png") }) : std::nullopt,
            Clock::current().now());
    } catch (const DemoDataError &failure) {
        throw DemoDataError(documentFile->toStdString() + ": " + failure.what());
    }
}
