#pragma once
// Handing an address to the system (the browser, WhatsApp) through the container's URL launcher.

#include <QUrl>
#include <qcoro/qcorotask.h>

class ProviderContainer;
class UrlLauncher;

// True when the launcher took the address; false when it did not, when it failed, or when no
// launcher is registered.
QCoro::Task<bool> openUrl(ProviderContainer &container, QUrl url);
QCoro::Task<bool> openUrl(UrlLauncher &launcher, QUrl url);
// Whether the system has a handler for `scheme`; false on any failure.
QCoro::Task<bool> canOpenScheme(UrlLauncher &launcher, QString scheme);
