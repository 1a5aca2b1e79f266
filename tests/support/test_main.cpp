/*
 * Sets the names from which QStandardPaths builds application folders, then loads the fonts.
 */
#include "test_main.h"

#include "core/theme/app_fonts.h"
#include "test_paths.h"

void prepareTestApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("TolloraTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tollora-tests"));
    AppFonts::load(TestPaths::assets());
}
