/*
 * Declares the Bengali form of every message the base class leaves open. Callers work through the
 * base class, and two private helpers hold the count phrases that several messages share.
 */
#pragma once

#include "l10n/app_localizations.h"

class AppLocalizationsBn final : public AppLocalizations {
public:
    /* This name also makes the base class's count use the Bengali number pattern, so it must stay
       exactly "bn". */
    AppLocalizationsBn() : AppLocalizations(QStringLiteral("bn")) {}

    QString bkSeasonSome(int count, const QString &nights, const QString &season,
                         const QString &dates) const override;
    QString calSum(int booked, int capacity, int percent) const override;
    QString seHist(const QString &who, const QString &head, int count, const QString &amount) const override;
    QString seHistMade(const QString &who, const QString &head, const QString &group, int count,
                       const QString &amount) const override;
    QString seSub(int count, const QString &amount) const override;
    QString seTDone(int count, const QString &amount, const QString &head) const override;
    QString seCardSub(int count, const QString &month) const override;
    QString waNumberSub(const QString &mobile, int count, const QString &owes) const override;
    QString waNote(const QString &name, int count, const QString &payer) const override;
    QString actAccSorted(const QString &head, int count, const QString &amount) const override;
    QString actAccSortedMade(const QString &head, const QString &group, int count,
                             const QString &amount) const override;

private:
    /* These return a bare phrase without closing punctuation, so that it fits in the middle of a
       sentence. */
    QString expenses(int n) const;
    QString otherBookings(int n) const;
};
