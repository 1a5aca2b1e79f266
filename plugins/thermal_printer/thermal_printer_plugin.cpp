// Roll printers are not reached yet: none is listed and every job is refused.

#include "core/platform/thermal_printer.h"

namespace {

class UnavailableThermalPrinter final : public ThermalPrinter {
public:
    QCoro::Task<QStringList> printers() override { co_return QStringList{}; }

    QCoro::Task<PlatformStatus> printRaw(QString, QByteArray, QString) override
    {
        co_return PlatformStatus{QStringLiteral("Roll printing is not available in this build.")};
    }
};

} // namespace

extern "C" Q_DECL_EXPORT void tollora_register_thermal_printer(PluginRegistrar *registrar)
{
    registrar->provide(new UnavailableThermalPrinter);
}
