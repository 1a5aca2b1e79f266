/*
 * Reads the register's layouts and rows through the guests service, which openService() fetches
 * first; without one it throws before a request is made.
 */
#include "register_state.h"

#include "features/guests/guests_state.h"

#include <stdexcept>

namespace {

std::shared_ptr<GuestsApi> openService(Ref &ref)
{
    std::shared_ptr<GuestsApi> api = ref.watch(guestsApiProvider);
    if (!api)
        throw std::runtime_error("no hotel is open");
    return api;
}

// Takes its arguments by value: the coroutine keeps its own copies while it waits, whereas the
// provider's `lang` is only a reference.
QCoro::Task<RegisterLayouts> readLayouts(std::shared_ptr<GuestsApi> api, QString lang)
{
    co_return co_await api->layouts(lang);
}

QCoro::Task<QList<RegisterRow>> readRows(std::shared_ptr<GuestsApi> api, QDate from, QDate to)
{
    co_return co_await api->registerRows(from, to);
}

} // namespace

const AsyncFamily<RegisterLayouts, QString> registerLayoutsProvider(
    [](Ref &ref, const QString &lang) { return readLayouts(openService(ref), lang); }, Lifetime::AutoDispose);

const AsyncFamily<QList<RegisterRow>, std::pair<QDate, QDate>> registerRowsProvider(
    [](Ref &ref, const std::pair<QDate, QDate> &range) {
        return readRows(openService(ref), range.first, range.second);
    },
    Lifetime::AutoDispose);
