#pragma once
// The localisation object: the messages with placeholders, built in each language by its class.
// Plain texts are chosen at their point of use with tr2 (core/format/l10n_x.h).

#include "l10n/language.h"

#include <QString>

#include <memory>

struct Ctx;

class AppLocalizations {
public:
    virtual ~AppLocalizations();

    // "en" or "bn".
    const QString &localeName() const { return name; }
    // The object of the context's language; it lives as long as the program.
    static const AppLocalizations &of(const Ctx &ctx);
    static const AppLocalizations &of(Language language);
    static bool isSupported(const QLocale &locale);

    // Counts are written in the number pattern of the object's language; the other arguments
    // come already worded (amounts as money, names in the user's language).
    virtual QString bkSeasonSome(int count, const QString &nights, const QString &season,
                                 const QString &dates) const = 0;
    virtual QString calSum(int booked, int capacity, int percent) const = 0;
    virtual QString seHist(const QString &who, const QString &head, int count, const QString &amount) const = 0;
    virtual QString seHistMade(const QString &who, const QString &head, const QString &group, int count,
                               const QString &amount) const = 0;
    virtual QString seSub(int count, const QString &amount) const = 0;
    virtual QString seTDone(int count, const QString &amount, const QString &head) const = 0;
    virtual QString seCardSub(int count, const QString &month) const = 0;
    virtual QString waNumberSub(const QString &mobile, int count, const QString &owes) const = 0;
    virtual QString waNote(const QString &name, int count, const QString &payer) const = 0;
    virtual QString actAccSorted(const QString &head, int count, const QString &amount) const = 0;
    virtual QString actAccSortedMade(const QString &head, const QString &group, int count,
                                     const QString &amount) const = 0;

protected:
    explicit AppLocalizations(QString localeName) : name(std::move(localeName)) {}
    // A count in this object's number pattern.
    QString count(int value) const;

private:
    QString name;
};

// A new object for the locale's language. Any other language is a programming error: throws
// std::invalid_argument naming the locale.
std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QLocale &locale);
