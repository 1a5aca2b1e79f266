/*
 * Words the English sentences that carry a number, a name or an amount. Fixed text and arguments
 * are joined with the % operator of QStringBuilder, which sizes the whole string before filling
 * it. expenses and otherBookings choose between singular and plural, and the sentences about those
 * things call them, so the wording of such a count stays in one place. Names, dates and amounts
 * arrive as finished text and go in as they are.
 */
#include "app_localizations_en.h"

#include <QStringBuilder>

using namespace Qt::StringLiterals;

// The joined text is turned into a QString so that both branches have one type. Only 1 is
// singular: 0 takes count(0) and the plural.
QString AppLocalizationsEn::expenses(int n) const { return n == 1 ? u"1 expense"_s : QString(count(n) % u" expenses"); }

QString AppLocalizationsEn::otherBookings(int n) const
{
    return n == 1 ? u"1 other booking"_s : QString(count(n) % u" other bookings");
}

QString AppLocalizationsEn::bkSeasonSome(int n, const QString &nights, const QString &season,
                                         const QString &dates) const
{
    // The verb follows n, not nights, which arrives already worded: n = 1 with "5 nights" opens "1
    // of the 5 nights is in ".
    const QString opening = n == 1 ? QString(u"1 of the "_s % nights % u" is in ")
                                   : QString(count(n) % u" of the " % nights % u" are in ");
    return opening % season % u" (" % dates % u"): the season rate there, the normal rate for the rest.";
}

QString AppLocalizationsEn::calSum(int booked, int capacity, int percent) const
{
    // The percent is printed as handed in; nothing here works it out from booked and capacity.
    return u"Room-nights booked "_s % count(booked) % u" of " % count(capacity) % u" · " % count(percent) % u"%";
}

QString AppLocalizationsEn::seHist(const QString &who, const QString &head, int n, const QString &amount) const
{
    return who % u" moved " % expenses(n) % u" from Something else to " % head % u", " % amount;
}

QString AppLocalizationsEn::seHistMade(const QString &who, const QString &head, const QString &group, int n,
                                       const QString &amount) const
{
    return who % u" made the head " % head % u" (" % group % u") and moved " % expenses(n) %
           u" from Something else to it, " % amount;
}

QString AppLocalizationsEn::seSub(int n, const QString &amount) const
{
    return expenses(n) % u", " % amount % u". Tick the ones that belong together.";
}

QString AppLocalizationsEn::seTDone(int n, const QString &amount, const QString &head) const
{
    return expenses(n) % u", " % amount % u", moved to " % head;
}

QString AppLocalizationsEn::seCardSub(int n, const QString &month) const
{
    return expenses(n) % u" in " % month %
           u". Give the ones that repeat a head of their own, so the reports say what the money went on.";
}

QString AppLocalizationsEn::waNumberSub(const QString &mobile, int n, const QString &owes) const
{
    // Zero has its own words here, since otherBookings(0) would put count(0) before the plural.
    const QString others = n == 0 ? u"no other booking"_s : otherBookings(n);
    return mobile % u" · this number’s ledger · " % others % u" · " % owes;
}

QString AppLocalizationsEn::waNote(const QString &name, int n, const QString &payer) const
{
    return u"This number’s ledger is in the name "_s % name % u" (" % otherBookings(n) % u"). If " % payer %
           u" pays separately, give them their own ledger.";
}

QString AppLocalizationsEn::actAccSorted(const QString &head, int n, const QString &amount) const
{
    return u"Moved "_s % expenses(n) % u" from Something else to " % head % u", " % amount;
}

QString AppLocalizationsEn::actAccSortedMade(const QString &head, const QString &group, int n,
                                             const QString &amount) const
{
    return u"Made the head "_s % head % u" (" % group % u") and moved " % expenses(n) %
           u" from Something else to it, " % amount;
}
