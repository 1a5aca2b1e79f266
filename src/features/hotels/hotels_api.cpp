/*
 * Creates a hotel on the service and then reloads the signed-in user, in that order, with the
 * client and the auth controller taken from the container.
 */
#include "hotels_api.h"

#include "core/auth/auth_controller.h"
#include "core/auth/session_providers.h"
#include "core/net/api_client.h"
#include "core/net/api_path.h"
#include "core/state/provider_container.h"

using namespace Qt::StringLiterals;

QJsonObject NewHotel::toJson() const
{
    return { { u"name"_s, name.trimmed() }, { u"town"_s, town.trimmed() }, { u"ownerEmail"_s, ownerEmail.trimmed() } };
}

HotelsApi::HotelsApi(ProviderContainer &container)
    : container(container)
{ }

QCoro::Task<> HotelsApi::create(NewHotel hotel)
{
    const std::shared_ptr<ApiClient> api = container.read(apiProvider);
    const QString path = ApiPath::v1() / u"hotels"_s;
    // Named tasks: g++ 12 mishandles temporaries inside a co_await expression.
    auto posted = api->post(path, hotel.toJson());
    // A failed post throws here and skips the reload. The member `container` is used again after
    // this wait, so the HotelsApi must outlive the call.
    co_await posted;
    auto reloaded = container.notifier(authProvider).reloadMe();
    co_await reloaded;
}

const Provider<std::shared_ptr<HotelsApi>> hotelsApiProvider(
    [](Ref &ref) { return std::make_shared<HotelsApi>(ref.container()); });
