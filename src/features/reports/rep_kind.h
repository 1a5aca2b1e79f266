#pragma once
// The kinds of report, in the order of every list of them, each named by its path segment under
// "/app/reports".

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

    QString name() const;

private:
    Value kind;
};
