#pragma once
// The sections of the accounts page, in their order, each with its path segment under
// "/app/accounts".

#include <QString>

class AccTab {
public:
    enum Value { home, day, exp, led, cb, tb, pl, bs, gst, set, open, stmt };

    constexpr AccTab(Value value)
        : section(value)
    { }
    constexpr operator Value() const { return section; }

    // By the first non-empty segment after "/app/accounts"; home when no section has it, or
    // when the path is not under "/app/accounts".
    static AccTab of(const QString &path);

    // The section's own name: "home", "gst".
    QString name() const;

private:
    Value section;
};
