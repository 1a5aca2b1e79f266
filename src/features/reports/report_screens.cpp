/*
 * Returns an empty function, so callers must test it before calling.
 */
#include "report_screens.h"

std::function<void()> todaySummaryOpener(ProviderContainer &, QWidget *) { return {}; }
