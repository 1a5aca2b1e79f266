#pragma once
// How bill papers and messages write numbers, money, dates and counted phrases in one
// language: Indian grouping throughout, Bengali digits in Bengali.

#include "core/theme/ctx.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

class PaperKit {
public:
    // "en" or "bn"; any other raises std::invalid_argument.
    explicit PaperKit(const QString &language);

    bool bn() const { return ctx.language == Language::Bn; }
    const Ctx &context() const { return ctx; }
    QString tr(const QString &en, const QString &bn) const { return this->bn() ? bn : en; }

    // Bengali digits in Bengali.
    QString d(const QString &text) const;
    // 12,34,567.5
    QString n(double number) const;
    // 12,34,567.50
    QString m2(double amount) const;
    // ₹12,34,567.5
    QString m0(double amount) const;
    QString day(const QDateTime &moment) const;
    QString day(const QDate &date) const;
    // "d MMM" in English, "d MMMM" in Bengali.
    QString shortDay(const QDateTime &moment) const;
    QString shortDay(const QDate &date) const;
    QString time(const QDateTime &moment) const;
    QString nights(qint64 count) const;
    QString rooms(qint64 count) const;
    QString hours24(qint64 count) const;
    QString adults(qint64 count) const;
    QString children(qint64 count) const;
    QString mins(qint64 minutes) const;
    QString mode(const QString &code) const;
    QString nos(const QStringList &roomNumbers) const;

private:
    QString count(qint64 number) const;
    QString counted(qint64 number, const QString &one, const QString &many, const QString &bnWord) const;

    Ctx ctx;
};
