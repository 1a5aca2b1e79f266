#pragma once
// The state a figure's screen stands on without a service: no stored settings, hotel "h1"
// (Sagarika in Digha) open with the rights the screen needs, and its setup.

#include "core/auth/current_hotel_controller.h"
#include "core/settings/prefs.h"
#include "features/setup/setup_data/setup_state.h"

#include <QJsonObject>

#include <QStringList>

class NoPrefs final : public Prefs {
public:
    std::optional<QString> getString(const QString &) const override { return std::nullopt; }
    bool setString(const QString &, const QString &) override { return true; }
};

class OpenHotel final : public CurrentHotelController {
public:
    explicit OpenHotel(QStringList rights)
        : rights(std::move(rights))
    { }

protected:
    std::optional<HotelSummary> build(Ref &) override
    {
        return HotelSummary(QStringLiteral("h1"), QStringLiteral("Sagarika"), QStringLiteral("Digha"),
            QStringLiteral("Owner"), QStringLiteral("Owner"), QSet<QString>(rights.cbegin(), rights.cend()), 1);
    }

private:
    QStringList rights;
};

// The hotel's setup, as the service answered it.
class FixedSetup final : public SetupController {
public:
    explicit FixedSetup(QJsonObject answer)
        : answer(std::move(answer))
    { }

protected:
    QCoro::Task<SetupData> build(Ref &) override { co_return SetupData::fromJson(answer, QStringLiteral("h1")); }

private:
    QJsonObject answer;
};
