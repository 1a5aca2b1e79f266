#include "accounts_screens.h"

const Provider<std::optional<QString>> selectedVoucherProvider([](Ref &) { return std::optional<QString>(); });
