#pragma once
// The places inside the frame: each with its route under "/app", its labels, icons, "New" mark and
// the permission that lets a user see it. The sidebar, the rail, the bottom bar and the palette are
// drawn from this one list.

#include <QList>
#include <QString>

class HotelSummary;
struct Ctx;

class Dest {
public:
    // In the order of the sidebar, the rail and the palette.
    enum Value { home, board, calendar, bookings, bills, accounts, reports, setup, staff, history, settings, docs };

    constexpr Dest(Value value)
        : value(value)
    { }
    constexpr operator Value() const { return value; }

    static const QList<Dest> &all();
    // The destination of a location path: the last one whose route prefixes it, home when none does.
    static Dest of(const QString &path);

    QString route() const;
    // Material Icons names: drawn while another destination is current, and while this one is.
    QString icon() const;
    QString selectedIcon() const;
    bool isNew() const;
    // A short name for object names: "nav-" + key.
    QString key() const;

    QString label(const Ctx &ctx) const;
    // As label, but a user who may only write expenses sees the accounts as "Expenses".
    QString labelFor(const Ctx &ctx, const HotelSummary &hotel) const;
    bool allowedFor(const HotelSummary &hotel) const;

private:
    Value value;
};
