#pragma once
// Opening a release file's download address in the system browser.

#include "app_file.h"

#include <qcoro/qcorotask.h>

class ProviderContainer;

// True when the browser took the address; false when it did not, or on any failure (no URL
// launcher registered included). The caller shows its own message for false.
QCoro::Task<bool> openAppDownload(ProviderContainer &container, AppFile file);
