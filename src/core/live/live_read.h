#pragma once
// One read of a provider through the open hotel's service object: read again on every live tick
// and with every new service object; without an open hotel it ends in an error and asks nothing.
//
//     [](Ref &ref) { return readLive<BillApi, MoneyToday>(ref, billApiProvider, [](BillApi &api) { return api.today();
//     }); }

#include "core/state/provider.h"
#include "live_tick.h"

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <stdexcept>

template <typename Api, typename T>
QCoro::Task<T> readLive(
    Ref &ref, const Provider<std::shared_ptr<Api>> &apiProvider, std::function<QCoro::Task<T>(Api &)> call)
{
    ref.watch(liveTickProvider);
    const std::shared_ptr<Api> api = ref.watch(apiProvider);
    if (!api)
        throw std::runtime_error("no hotel is open");
    auto reading = call(*api);
    co_return co_await reading;
}
