/*
 * Words what was done to members, roles and the hotel's opening. teamSentence answers the actions
 * that need no subject, then hands the rest to memberSentence once it knows there is one. A
 * changed role compares two comma-separated lists of permission keys and tells only the
 * difference. An action that is unknown, or lacks a value its sentence needs, gets no sentence.
 */
#include "team_sentences.h"

#include "core/format/l10n_x.h"
#include "core/format/labels.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// The keys of a comma-separated list, in the order they first appear; blanks are kept, so
// " money.collect" is a key of its own.
QStringList keysOf(const MaybeText &list)
{
    QStringList keys;
    if (!list)
        return keys;
    // Empty parts are dropped and repeats ignored, so "a,b,,a" gives a and b. Without this a
    // repeated key would be named twice in the sentence.
    for (const QString &key : list->split(u',', Qt::SkipEmptyParts))
        if (!keys.contains(key))
            keys << key;
    return keys;
}

// The keys of the first list that the other lacks, in the first list's order. permissionChange
// calls it both ways round to get gains and losses.
QStringList missingFrom(const QStringList &keys, const QStringList &other)
{
    QStringList missing;
    for (const QString &key : keys)
        if (!other.contains(key))
            missing << key;
    return missing;
}

QString labels(const Ctx &ctx, const QStringList &keys)
{
    QStringList words;
    for (const QString &key : keys)
        words << permLabel(ctx, key);
    return words.join(u", "_s);
}

// What a role gained and lost; none when it holds the same keys.
MaybeText permissionChange(const Ctx &ctx, const QString &role, const MaybeText &oldValue, const MaybeText &newValue)
{
    // Before "a,b" and after "b,c" give c as gained and a as lost. The same keys in another order
    // give neither, so no sentence. A missing value counts as no keys, so everything on the other
    // side is gained or lost.
    const QStringList before = keysOf(oldValue);
    const QStringList after = keysOf(newValue);
    QStringList parts;
    if (const QStringList gained = missingFrom(after, before); !gained.isEmpty())
        parts << role + tr2(ctx, u" can now: "_s, u" এখন পারবেন: "_s) + labels(ctx, gained);
    if (const QStringList lost = missingFrom(before, after); !lost.isEmpty())
        parts << role + tr2(ctx, u" can no longer: "_s, u" আর পারবেন না: "_s) + labels(ctx, lost);
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(u". "_s);
}

MaybeText memberSentence(const Ctx &ctx, const QString &action, const QString &who, const MaybeText &oldValue,
    const MaybeText &newValue)
{
    // Dereferences without a check, so each branch that calls it must first test that its value is
    // there.
    const auto role = [&ctx](const MaybeText &name) { return roleLabel(ctx, *name); };
    if (action == u"member.added" && newValue)
        return tr2(ctx, u"Added "_s + who + u" as "_s + role(newValue),
            who + u"-কে "_s + role(newValue) + u" হিসেবে যোগ করলেন"_s);
    if (action == u"member.role_changed" && newValue && oldValue)
        return tr2(ctx, u"Made "_s + who + u" "_s + role(newValue) + u" (was "_s + role(oldValue) + u")"_s,
            who + u"-কে "_s + role(newValue) + u" করলেন (আগে "_s + role(oldValue) + u")"_s);
    if (action == u"member.removed")
        return tr2(ctx, u"Removed "_s + who + u" from this hotel"_s, who + u"-কে এই হোটেল থেকে সরালেন"_s);
    if (action == u"member.signed_out")
        return tr2(ctx, u"Logged "_s + who + u" out from all phones and PCs"_s,
            who + u"-কে সব ফোন ও পিসি থেকে লগ-আউট করলেন"_s);
    // For role actions who is the role's key, not a member, so it goes through roleLabel.
    if (action == u"role.created")
        return tr2(ctx, u"Created the role "_s + roleLabel(ctx, who), u"নতুন রোল তৈরি করলেন: "_s + roleLabel(ctx, who));
    if (action == u"role.changed")
        return permissionChange(ctx, roleLabel(ctx, who), oldValue, newValue);
    return std::nullopt;
}

} // namespace

MaybeText teamSentence(
    const Ctx &ctx, const QString &action, const MaybeText &who, const MaybeText &oldValue, const MaybeText &newValue)
{
    // These three come before the check of who because their sentences name nobody; below it they
    // would be lost whenever the subject is missing.
    if (action == u"hotel.opened")
        return tr2(ctx, u"Started work"_s, u"কাজ শুরু করলেন"_s);
    if (action == u"hotel.created")
        return tr2(ctx, u"Set up this hotel on Tollora"_s, u"এই হোটেল Tollora-এ চালু করলেন"_s);
    if (action == u"member.joined")
        return tr2(ctx, u"Signed in for the first time"_s, u"প্রথমবার লগ-ইন করলেন"_s);
    if (!who)
        return std::nullopt;
    return memberSentence(ctx, action, *who, oldValue, newValue);
}
