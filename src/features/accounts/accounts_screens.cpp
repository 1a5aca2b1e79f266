#include "accounts_screens.h"

const Provider<std::optional<QString>> selectedVoucherProvider([](Ref &) { return std::optional<QString>(); });

const AsyncProvider<AccLedgerNames> accLedgerNamesProvider(
    [](Ref &) -> QCoro::Task<AccLedgerNames> { co_return AccLedgerNames {}; }, Lifetime::AutoDispose);
