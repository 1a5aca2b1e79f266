/*
 * Builds the Bengali sentences by joining fixed text with the arguments in Bengali word order,
 * which often differs from the order of the parameters. Counts pass through count or one of the
 * two phrase helpers, while names, dates and amounts go in just as they come. The % operator
 * gathers the pieces and joins them once, when the result becomes a QString.
 */
#include "app_localizations_bn.h"

#include <QStringBuilder>

using namespace Qt::StringLiterals;

// The counting suffix is joined straight to the number, with no space; callers add the spaces
// around the phrase.
QString AppLocalizationsBn::expenses(int n) const { return count(n) % u"টি খরচ"; }

QString AppLocalizationsBn::otherBookings(int n) const { return u"আরও "_s % count(n) % u"টি বুকিং"; }

QString AppLocalizationsBn::bkSeasonSome(int n, const QString &nights, const QString &season,
                                         const QString &dates) const
{
    return u"মোট "_s % nights % u", তার মধ্যে " % count(n) % u"টি " % season % u" সিজনে (" % dates %
           u"): সেখানে সিজনের ভাড়া, বাকিগুলোয় সাধারণ।";
}

QString AppLocalizationsBn::calSum(int booked, int capacity, int percent) const
{
    // The capacity comes before the booked count here: calSum(12, 40, 30) writes 40, then 12, then
    // 30 with a percent sign. The percentage is taken as given and not worked out from the other
    // two.
    return u"রুম-রাত বুক "_s % count(capacity) % u"-এর মধ্যে " % count(booked) % u" · " % count(percent) % u"%";
}

QString AppLocalizationsBn::seHist(const QString &who, const QString &head, int n, const QString &amount) const
{
    return who % u" “অন্য কিছু” থেকে " % expenses(n) % u" " % head % u"-এ সরালেন, " % amount;
}

QString AppLocalizationsBn::seHistMade(const QString &who, const QString &head, const QString &group, int n,
                                       const QString &amount) const
{
    // The new head is named first with its group in brackets, then the expenses moved into it, and
    // the amount ends the sentence.
    return who % u" " % head % u" ঘর বানালেন (" % group % u"), “অন্য কিছু” থেকে " % expenses(n) % u" সেখানে সরালেন, " %
           amount;
}

QString AppLocalizationsBn::seSub(int n, const QString &amount) const
{
    return expenses(n) % u", " % amount % u"। যেগুলো একসাথে যায় সেগুলোয় টিক দিন।";
}

QString AppLocalizationsBn::seTDone(int n, const QString &amount, const QString &head) const
{
    return expenses(n) % u", " % amount % u", " % head % u"-এ সরল";
}

QString AppLocalizationsBn::seCardSub(int n, const QString &month) const
{
    // The month opens the sentence although the count is the first parameter.
    return month % u" মাসে " % expenses(n) %
           u"। যেগুলো বারবার আসে সেগুলোকে নিজের ঘর দিন, তাহলে রিপোর্টে বোঝা যায় টাকা কিসে গেল।";
}

QString AppLocalizationsBn::waNumberSub(const QString &mobile, int n, const QString &owes) const
{
    // Zero has its own words, saying there is no other booking, instead of a phrase with a zero in
    // it. For n = 2 the helper's "2 more bookings" phrase is used.
    const QString others = n == 0 ? u"আর কোনো বুকিং নেই"_s : otherBookings(n);
    return mobile % u" · এই নম্বরের খাতা · " % others % u" · " % owes;
}

QString AppLocalizationsBn::waNote(const QString &name, int n, const QString &payer) const
{
    return u"এই নম্বরের খাতা "_s % name % u"-এর নামে (" % otherBookings(n) % u")। " % payer %
           u" আলাদা টাকা দিলে তাঁর নিজের খাতা দিন।";
}

QString AppLocalizationsBn::actAccSorted(const QString &head, int n, const QString &amount) const
{
    // Like seHist but without the person's name, so the sentence starts at the place the expenses
    // were moved from.
    return u"“অন্য কিছু” থেকে "_s % expenses(n) % u" " % head % u"-এ সরালেন, " % amount;
}

QString AppLocalizationsBn::actAccSortedMade(const QString &head, const QString &group, int n,
                                             const QString &amount) const
{
    return head % u" খরচের ঘর বানালেন (" % group % u"), “অন্য কিছু” থেকে " % expenses(n) % u" সেখানে সরালেন, " %
           amount;
}
