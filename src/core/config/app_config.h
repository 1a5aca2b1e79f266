#pragma once
// The fixed configuration of the build: the service base URL (every request, the live hub, the
// release feed, downloads, help guides and site pages use it), the support WhatsApp number and
// the desktop OAuth client identifier. The environment variable TOLLORA_API_URL replaces the base
// URL (the demo service, tests).

#include <QString>
#include <QUrl>

class AppConfig {
public:
    AppConfig() = delete;

    // Scheme and host (and port), no path.
    static QUrl apiUrl();
    // `path` resolved against the base URL, e.g. site("/bn/help/rooms.html").
    static QUrl site(const QString &path);
    // Ten digits, without the country code.
    static QString supportWhatsApp();
    static QString desktopClientId();

    // Why the base URL cannot be used, shown at start; empty when it is fine.
    static QString problem();
    // The same judgement for any address: https, or http on a loopback host only.
    static QString problemOf(const QString &address);
};
