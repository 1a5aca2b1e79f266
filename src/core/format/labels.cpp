/*
 * Turns the keys and failures the service sends into text for the screen, in the context's
 * language. Roles, payment modes and platforms each have a constant table that goes through one
 * shared lookup, and the caller of that lookup decides what an unknown key shows. Permissions keep
 * their words in a wider table, which feeds both the labels and the list of known keys. Failures
 * end in a single line of text: exceptions are first reduced to a message, and a few marker
 * messages are then replaced by full sentences.
 */
#include "labels.h"

#include "core/format/l10n_x.h"
#include "core/net/api_exception.h"

#include <QStringView>

#include <span>

using namespace Qt::StringLiterals;

namespace {

// The views point at string literals, which live as long as the program, so rows can be constant
// and copied freely. A row filled from a temporary string would dangle.
struct Words {
    QStringView key;
    QStringView en;
    QStringView bn;
};

constexpr Words roleWords[] = {
    {u"Owner", u"Owner", u"মালিক"},
    {u"Admin", u"Admin", u"অ্যাডমিন"},
    {u"Manager", u"Manager", u"ম্যানেজার"},
    {u"FrontDesk", u"Front desk", u"ফ্রন্ট ডেস্ক"},
    {u"Accountant", u"Accountant", u"হিসাবরক্ষক"},
    {u"Superadmin", u"Tollora admin", u"Tollora অ্যাডমিন"},
};

// The English names of the built-in roles and their kinds.
struct RoleKind {
    // Matched exactly, including case. Only "Front desk" differs from its kind, "FrontDesk"; the
    // other rows are still needed, since a name without a row is taken for a hotel's own role.
    QStringView name;
    QStringView kind;
};

constexpr RoleKind roleKinds[] = {
    {u"Owner", u"Owner"},           {u"Admin", u"Admin"},           {u"Manager", u"Manager"},
    {u"Front desk", u"FrontDesk"}, {u"Accountant", u"Accountant"}, {u"Superadmin", u"Superadmin"},
};

QString kindOf(const QString &name)
{
    for (const RoleKind &row : roleKinds) {
        if (row.name == name)
            return row.kind.toString();
    }
    // Empty means "not built in". No role row has an empty key, so roleLabel then falls back to
    // the name.
    return {};
}

constexpr Words paymentWords[] = {
    {u"cash", u"Cash", u"নগদ"},
    {u"upi", u"UPI", u"UPI"},
    {u"card", u"Card", u"কার্ড"},
    {u"bank", u"Bank transfer", u"ব্যাংক ট্রান্সফার"},
};

// "android" and "phone" are separate keys with different wording: the first reads "Phone", the
// second tells of a phone that came in by the QR code.
constexpr Words platformWords[] = {
    {u"android", u"Phone", u"ফোন"},
    {u"web", u"Browser", u"ব্রাউজার"},
    {u"windows", u"PC", u"পিসি"},
    {u"phone", u"A phone, by the QR code", u"ফোন, QR কোড দিয়ে"},
    {u"server", u"Tollora, by itself", u"Tollora, নিজে থেকে"},
};

// The known keys in the team screens' order, each with the group the role screen offers it in
// (none for the accounts keys, which the accounts settings grant) and whether the member detail
// lists it.
struct PermissionRow {
    Words words;
    PermGroup group;
    bool onMemberDetail;
};

// Row order is the order knownPermissions hands out, so moving a row moves it on the screens.
// Group and member-detail flag are independent: "rooms.clean" has a group but is left out of the
// member detail, while the accounts keys have neither.
constexpr PermissionRow permissionRows[] = {
    { { u"booking.create", u"Take bookings", u"বুকিং নেওয়া" }, PermGroup::bookings, true },
    { { u"booking.edit", u"Change bookings", u"বুকিং বদলানো" }, PermGroup::bookings, true },
    { { u"booking.rate_change", u"Change the room rate while booking", u"বুকিংয়ের সময় ভাড়া বদলানো" },
        PermGroup::bookings, true },
    { { u"booking.cancel", u"Cancel bookings", u"বুকিং বাতিল" }, PermGroup::bookings, true },
    { { u"frontdesk.check_in_out", u"Check guests in and out", u"গেস্ট চেক-ইন ও চেক-আউট" }, PermGroup::frontDesk, true },
    { { u"frontdesk.room_change", u"Change room, extend stay", u"রুম বদল, থাকা বাড়ানো" }, PermGroup::frontDesk, true },
    { { u"rooms.clean", u"Mark rooms cleaned", u"রুম পরিষ্কার হয়েছে জানানো" }, PermGroup::frontDesk, false },
    { { u"guest.id_view", u"Open guests’ ID photos", u"অতিথির আইডির ছবি খোলা" }, PermGroup::frontDesk, false },
    { { u"money.collect", u"Collect payment", u"টাকা নেওয়া" }, PermGroup::money, true },
    { { u"money.discount", u"Give a discount on the bill", u"বিলে ছাড় দেওয়া" }, PermGroup::money, true },
    { { u"money.refund", u"Give money back", u"টাকা ফেরত দেওয়া" }, PermGroup::money, true },
    { { u"money.delete_payment", u"Delete a payment", u"পেমেন্ট মুছে ফেলা" }, PermGroup::money, true },
    { { u"bill.make", u"Make bills", u"বিল তৈরি করা" }, PermGroup::bills, true },
    { { u"bill.edit", u"Change a saved bill", u"সেভ করা বিল বদলানো" }, PermGroup::bills, true },
    { { u"bill.cancel", u"Cancel a bill", u"বিল বাতিল করা" }, PermGroup::bills, true },
    { { u"setup.rooms_rates", u"Room types and rates", u"রুমের ধরন ও ভাড়া" }, PermGroup::setupReports, true },
    { { u"reports.view", u"Reports and accounts", u"রিপোর্ট ও হিসাব" }, PermGroup::setupReports, true },
    { { u"register.export", u"Give the police register", u"থানার রেজিস্টার দেওয়া" }, PermGroup::setupReports, false },
    { { u"team.manage", u"Staff and roles", u"স্টাফ ও রোল" }, PermGroup::setupReports, true },
    { { u"activity.view", u"See the history", u"ইতিহাস দেখা" }, PermGroup::setupReports, true },
    { { u"accounts.view", u"See accounts and reports", u"হিসাব আর রিপোর্ট দেখা" }, PermGroup::none, false },
    { { u"accounts.expense", u"Add expenses at the desk", u"ডেস্কে খরচ লেখা" }, PermGroup::none, false },
    { { u"accounts.entry", u"Make account entries and add ledgers", u"হিসাবের এন্ট্রি আর খাতা যোগ করা" }, PermGroup::none,
        false },
    { { u"accounts.change", u"Change or cancel account entries", u"হিসাবের এন্ট্রি বদলানো বা বাতিল" }, PermGroup::none,
        false },
    { { u"accounts.setup", u"Opening balances and accounts settings", u"শুরুর ব্যালেন্স আর হিসাবের সেটিংস" },
        PermGroup::none, false },
};

// Returns a pointer into the table itself, or null for an unknown key. The tables passed here are
// constants, so the pointer stays valid.
const Words *find(std::span<const Words> table, QStringView key)
{
    for (const Words &row : table) {
        if (row.key == key)
            return &row;
    }
    return nullptr;
}

QString said(const Ctx &ctx, const Words &row) { return tr2(ctx, row.en.toString(), row.bn.toString()); }

// The row's words, or `otherwise` for a key the table does not know.
QString wordsOr(const Ctx &ctx, std::span<const Words> table, QStringView key, const QString &otherwise)
{
    const Words *row = find(table, key);
    return row ? said(ctx, *row) : otherwise;
}

} // namespace

QString errorText(const Ctx &ctx, const QString &message)
{
    if (message == u"network")
        return tr2(ctx, u"Cannot reach Tollora. Check the internet and try again."_s,
                   u"Tollora-এ পৌঁছানো যাচ্ছে না। ইন্টারনেট দেখে আবার চেষ্টা করুন।"_s);
    // The marker messages have to be tested before the pass-through below, or the user would see
    // the raw marker instead of a sentence.
    if (message == ApiException::tooLargeMessage())
        return tr2(ctx, u"Tollora's answer was too large to read. Please try again."_s,
                   u"Tollora-র উত্তরটি পড়ার পক্ষে খুব বড়। আবার চেষ্টা করুন।"_s);
    // Whatever remains is the service's own wording and is shown as it came, in whichever language
    // it was written.
    if (!message.isEmpty() && message != u"error")
        return message;
    return tr2(ctx, u"Something went wrong. Please try again."_s, u"কিছু একটা গোলমাল হয়েছে। আবার চেষ্টা করুন।"_s);
}

QString errorText(const Ctx &ctx, const std::exception &error)
{
    // Only the service words its failures for users; any other text (a reader's complaint about
    // a field, a plug-in's error) is for developers and stays out of sight.
    const auto *fromService = dynamic_cast<const ApiException *>(&error);
    // Both conditions must hold, and the test comes before the general one: the ordinary failure
    // text would not tell the user that the data may already be stored.
    if (fromService && fromService->isUnconfirmedWrite() && fromService->isNetwork())
        return tr2(ctx, u"The save could not be confirmed. What is stored is shown again; press again to send it once more."_s,
                   u"সেভ হয়েছে কি না নিশ্চিত হওয়া গেল না। যা রাখা আছে আবার দেখানো হলো; আবার পাঠাতে আবার চাপুন।"_s);
    // An empty text stands in for any foreign exception, which the other overload turns into the
    // generic line.
    return errorText(ctx, fromService ? fromService->message() : QString());
}

QString roleLabel(const Ctx &ctx, const QString &name, const std::optional<QString> &kind)
{
    // A given kind wins over the name, even when the kind is unknown; the name is then shown as
    // is. Without a kind, "Front desk" becomes "FrontDesk" and finds its row, while "Night desk"
    // finds none and comes back unchanged.
    return wordsOr(ctx, roleWords, kind ? *kind : kindOf(name), name);
}

QString paymentLabel(const Ctx &ctx, const QString &mode) { return wordsOr(ctx, paymentWords, mode, mode); }

QString paymentIcon(const QString &mode)
{
    if (mode == u"cash"_s)
        return u"payments"_s;
    if (mode == u"upi"_s)
        return u"qr_code_2"_s;
    if (mode == u"card"_s)
        return u"credit_card"_s;
    // Reached by "bank" and equally by an unknown or empty mode.
    return u"account_balance"_s;
}

QString platformLabel(const Ctx &ctx, const QString &platform)
{
    return wordsOr(ctx, platformWords, platform, tr2(ctx, u"Device"_s, u"ডিভাইস"_s));
}

QString permLabel(const Ctx &ctx, const QString &key)
{
    // Has its own loop because the words sit inside wider rows, which the shared lookup cannot
    // take.
    for (const PermissionRow &row : permissionRows) {
        if (row.words.key == key)
            return said(ctx, row.words);
    }
    return key;
}

const QList<KnownPermission> &knownPermissions()
{
    // Built once, on the first call. It holds keys and no labels, so a later change of language
    // cannot leave it stale; labels come from permLabel, which reads the same rows.
    static const QList<KnownPermission> known = [] {
        QList<KnownPermission> list;
        for (const PermissionRow &row : permissionRows)
            list.append({ row.words.key.toString(), row.group, row.onMemberDetail });
        return list;
    }();
    return known;
}
