/*
 * Builds the plain text that describes a booking: the name of a line, the list of lines, and the
 * confirmation message. The message is put together from small helpers, with each label given in
 * English and Bangla and picked by the context, while the booking's name, the heading and the
 * contact go in unchanged.
 */
#include "booking_words.h"

#include "core/format/l10n_x.h"
#include "core/format/room_numbers.h"

#include <QStringBuilder>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

QString labelled(const Ctx &ctx, const QString &en, const QString &bn, const QString &value)
{
    return tr2(ctx, en, bn) % u": " % value;
}

// Collects the numbers in the booking's own order and leaves folding them into ranges to
// roomRanges.
QString givenRooms(const Booking &booking)
{
    QStringList numbers;
    for (const BookedRoom &room : booking.rooms)
        numbers.append(room.number);
    return roomRanges(numbers);
}

// The due amount is asked of the money record and not worked out here.
QString moneyLine(const Ctx &ctx, const BookingMoney &money)
{
    return tr2(ctx, u"Total "_s, u"মোট "_s) % L10nX::money(ctx, money.total) % u" · "
           % tr2(ctx, u"Advance "_s, u"অগ্রিম "_s) % L10nX::money(ctx, money.paid) % u" · "
           % tr2(ctx, u"Due "_s, u"বাকি "_s) % L10nX::money(ctx, money.due());
}

} // namespace

namespace BookingWordsX {

QString lineName(const Ctx &ctx, const BookingLine &line)
{
    return line.noAc ? line.roomTypeName % tr2(ctx, u" without AC"_s, u" এসি ছাড়া"_s) : line.roomTypeName;
}

QString linesWords(const Ctx &ctx, const Booking &booking)
{
    QStringList words;
    for (const BookingLine &line : booking.lines)
        words.append(lineName(ctx, line) % u" × " % L10nX::n(ctx, double(line.rooms)));
    return words.join(u", "_s);
}

QString whatsappText(const Ctx &ctx, const Booking &booking, const QString &heading, const QString &contact)
{
    QString rooms = labelled(ctx, u"Rooms"_s, u"রুম"_s, linesWords(ctx, booking));
    // Room numbers follow the room types only once rooms are given; before that the line ends
    // without a trailing dot.
    if (!booking.rooms.isEmpty())
        rooms += u" · " % givenRooms(booking);
    QString thanks = tr2(ctx, u"Thank you!"_s, u"ধন্যবাদ!"_s);
    if (!contact.isEmpty())
        thanks += u' ' % contact;
    // The order here is the order of the message. The join keeps empty strings, so an empty
    // heading or name still takes up a line.
    return QStringList{
        heading,
        labelled(ctx, u"Booking confirmed"_s, u"বুকিং কনফার্ম"_s, bookingNo(ctx, booking.number)),
        booking.name,
        labelled(ctx, u"Check-in"_s, u"চেক-ইন"_s, dayDate(ctx, booking.checkIn) % u", " % time(ctx, booking.checkIn)),
        labelled(ctx, u"Check-out"_s, u"চেক-আউট"_s,
                 dayDate(ctx, booking.checkOut) % u", " % time(ctx, booking.checkOut) % u" ("
                     % stayLength(ctx, booking.kind, booking.length) % u")"),
        rooms,
        moneyLine(ctx, booking.money),
        thanks,
    }.join(u'\n');
}

} // namespace BookingWordsX
