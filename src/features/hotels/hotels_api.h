#pragma once
// The hotel calls made before any hotel is open: a platform administrator creates a hotel.

#include "core/state/provider.h"

#include <QJsonObject>
#include <QString>

#include <memory>

class ProviderContainer;

// A new hotel as the form gives it; sent as typed (trimmed), the service judges it.
struct NewHotel {
    QString name;
    QString town;
    QString ownerEmail;

    QJsonObject toJson() const;
};

class HotelsApi {
public:
    explicit HotelsApi(ProviderContainer &container);

    // POST "/api/v1/hotels", then the signed-in user is read again so that its hotels list the
    // new one. Either failure reaches the caller as ApiException.
    QCoro::Task<> create(NewHotel hotel);

private:
    ProviderContainer &container;
};

extern const Provider<std::shared_ptr<HotelsApi>> hotelsApiProvider;
