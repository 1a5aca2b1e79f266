#pragma once
// The kinds of report, in the order of every list of them, each named by its path segment under
// "/app/reports".

#include "core/routing/location.h"
#include "rep_group.h"

#include <QList>
#include <QString>

#include <optional>

class RepKind {
public:
    // `guestRegister` is the kind named "register", a word C++ keeps for itself.
    enum Value {
        filled,
        books,
        rooms,
        seasons,
        guestRegister,
        police,
        operators,
        cancelled,
        money,
        dues,
        billsreg,
        acc,
        work
    };

    constexpr RepKind(Value value)
        : kind(value)
    { }
    constexpr operator Value() const { return kind; }

    // The first kind with exactly that name; none when no kind has it.
    static std::optional<RepKind> of(const QString &name);

    // Every kind, in order.
    static QList<RepKind> all();
    // The kinds of the group, in order; none for `dash`.
    static QList<RepKind> inGroup(RepGroup group);

    QString name() const;
    RepGroup group() const;
    // A Material Icons name, one of its own for each kind.
    QString icon() const;
    // Shown on another page (the bills and the account books) rather than as a table here.
    bool livesElsewhere() const { return kind == billsreg || kind == acc; }

private:
    Value kind;
};

// "/app/reports/" and the kind's name, with the query when it has any.
Location repLoc(RepKind kind, const Location::QueryItems &query = {});
