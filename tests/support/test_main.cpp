#include "test_main.h"

#include "core/theme/app_fonts.h"

void prepareTestApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("TolloraTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tollora-tests"));
    AppFonts::load(QStringLiteral(TOLLORA_SOURCE_ASSETS));
}
