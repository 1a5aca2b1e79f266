#pragma once
// The service's vocabulary in words, and the one line shown for any failure.

#include <QList>
#include <QString>

#include <exception>
#include <optional>

struct Ctx;

// "network" gives the unreachable text, an empty text or "error" the generic one, and any other
// message (the service's own wording) comes back unchanged.
QString errorText(const Ctx &ctx, const QString &message);
// An ApiException by its message (a write that got no answer says it may have been stored); any
// other failure gives the generic text.
QString errorText(const Ctx &ctx, const std::exception &error);

// A built-in role by its kind (or, without one, by its English name); a hotel's own role by its
// name unchanged.
QString roleLabel(const Ctx &ctx, const QString &name, const std::optional<QString> &kind = std::nullopt);
// "cash", "upi", "card", "bank"; any other mode unchanged.
QString paymentLabel(const Ctx &ctx, const QString &mode);
// The icon of a payment mode's chip: bank notes, a QR code, a card, else a bank building.
QString paymentIcon(const QString &mode);
// The platform of a signed-in device; "Device" for any other.
QString platformLabel(const Ctx &ctx, const QString &platform);
// The 25 permission keys; any other key unchanged.
QString permLabel(const Ctx &ctx, const QString &key);

// Where the role screen offers a permission key; none for the accounts keys.
enum class PermGroup { bookings, frontDesk, money, bills, setupReports, none };

struct KnownPermission {
    QString key;
    PermGroup group;
    // The member detail lists it.
    bool onMemberDetail;
};

// The 25 known keys in the team screens' order.
const QList<KnownPermission> &knownPermissions();
