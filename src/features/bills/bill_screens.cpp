#include "bill_screens.h"

const AsyncFamily<BillList, BillListQuery> billListProvider(
    [](Ref &, const BillListQuery &) -> QCoro::Task<BillList> { co_return BillList {}; }, Lifetime::AutoDispose);
