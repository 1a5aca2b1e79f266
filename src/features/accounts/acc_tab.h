#pragma once
// The sections of the accounts page, in their order, each with its path segment under
// "/app/accounts", its icon, its label in both languages and its guide.

#include <QString>

#include <functional>

struct Ctx;

class AccTab {
public:
    enum Value { home, day, exp, led, cb, tb, pl, bs, gst, set, open, stmt };
    static constexpr int count = 12;

    constexpr AccTab(Value value)
        : section(value)
    { }
    constexpr operator Value() const { return section; }

    // By the first non-empty segment after "/app/accounts"; home when no section has it, or
    // when the path is not under "/app/accounts".
    static AccTab of(const QString &path);

    // The section's own name: "home", "gst".
    QString name() const;
    // Its segment under "/app/accounts"; empty for home.
    QString path() const;
    // A Material Icons name.
    QString icon() const;
    QString label(const Ctx &ctx) const;
    // "/app/accounts" for home, else "/app/accounts/" + the segment.
    QString location() const;

private:
    Value section;
};

// The guide the header's help button opens on a section.
QString accGuide(AccTab tab);

// Goes to a location (a path with an optional query), replacing the current one.
using AccGo = std::function<void(const QString &location)>;

// To the section's location.
void goAcc(const AccGo &go, AccTab tab);
