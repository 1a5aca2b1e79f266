#pragma once
// The one record of a booking that every booking and desk call answers, with the counts that
// several screens show defined once here so that they all agree. Plain immutable values read
// strictly: a required key missing or of another kind throws std::invalid_argument and the whole
// record fails. Times are hotel-local; one sent with a zone is converted to local time.

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

// How some of a line's nights are priced: by one season (or the line's own rate) and AC choice.
struct RatePart {
    // None for nights at the line's own rate.
    std::optional<QString> seasonId;
    QString seasonName;
    // Calendar dates; not always consecutive.
    QList<QDate> nights;
    double rate = 0;
    bool noAc = false;

    static RatePart fromJson(const QJsonObject &json);
    // The time of day does not matter.
    bool covers(const QDate &date) const { return nights.contains(date); }
    // Rooms times nights times the rate; whole when the rate is whole.
    double amount(qint64 rooms) const;

    bool operator==(const RatePart &) const = default;
};

// What was booked: one room type with its AC choice, or one pinned room.
struct BookingLine {
    QString roomTypeId;
    QString roomTypeName;
    qint64 rooms = 0;
    // For nights outside any season.
    double rate = 0;
    // Empty for a line priced at `rate` throughout.
    QList<RatePart> parts;
    bool noAc = false;
    // The one room this line prices by itself (as after that room's AC was switched).
    std::optional<QString> roomId;

    static BookingLine fromJson(const QJsonObject &json);
    bool pinned() const { return roomId.has_value(); }
    // The AC was switched during the stay: the parts differ in their AC choice.
    bool switched() const;
    // The first part covering the night decides; the line's own choice when none does.
    bool noAcOn(const QDate &night) const;

    bool operator==(const BookingLine &) const = default;
};

// The service's money summary of a booking.
struct BookingMoney {
    qint64 rooms = 0;
    qint64 guestsIncluded = 0;
    qint64 maxGuests = 0;
    qint64 extraAdults = 0;
    double roomAmount = 0;
    double extraAmount = 0;
    double childAmount = 0;
    double total = 0;
    double paid = 0;

    static BookingMoney fromJson(const QJsonObject &json);
    // Total less paid, held at zero: more paid than the total leaves nothing due.
    double due() const;
    // Total less paid as it is; below zero when more was paid.
    double balance() const { return total - paid; }

    bool operator==(const BookingMoney &) const = default;
};

struct PaymentEntry {
    QString id;
    double amount = 0;
    QString mode;
    bool advance = false;
    QString takenBy;
    QDateTime takenAt;
    std::optional<QString> billNumber;
    // "taken", "refund", "moved_out" or "moved_in".
    QString kind;
    // The other booking's number of a move.
    std::optional<qint64> otherBooking;

    static PaymentEntry fromJson(const QJsonObject &json);

    bool operator==(const PaymentEntry &) const = default;
};

// One room a guest of the booking entered; a room move adds one.
struct RoomStay {
    QString id;
    QString roomId;
    QString number;
    QString roomTypeId;
    QDateTime in;
    QString inBy;
    // None while the guest is in.
    std::optional<QDateTime> out;
    QString outBy;
    // "moved": the guest moved on to another room of the booking.
    std::optional<QString> outReason;
    std::optional<QString> movedFromStayId;
    std::optional<QString> movedFrom;

    static RoomStay fromJson(const QJsonObject &json);
    bool open() const { return !out.has_value(); }
    bool leftByMove() const;

    bool operator==(const RoomStay &) const = default;
};

struct BookingBill {
    QString id;
    QString number;
    // "stay", or "charge" for a cancellation charge.
    QString kind;
    // "ok" or "cancelled".
    QString status;
    bool gst = false;
    double total = 0;
    double tax = 0;
    double due = 0;
    QString madeBy;
    QDateTime madeAt;

    static BookingBill fromJson(const QJsonObject &json);
    bool cancelled() const;
    bool isCharge() const;

    bool operator==(const BookingBill &) const = default;
};

// A room number given to the booking.
struct BookedRoom {
    QString id;
    QString number;
    QString roomTypeId;

    bool operator==(const BookedRoom &) const = default;
};

struct Booking {
    QString id;
    qint64 number = 0;
    // "cancelled" is the only value read.
    QString status;
    QString name;
    QString mobile;
    QString note;
    // "night", or "h24" for periods of 24 hours.
    QString kind;
    QDateTime checkIn;
    QDateTime checkOut;
    // Nights, or periods of 24 hours; a length above 3660 is refused.
    qint64 length = 0;
    qint64 adults = 0;
    qint64 children = 0;
    double extraAdultRate = 0;
    double childRate = 0;
    QList<BookingLine> lines;
    QList<BookedRoom> rooms;
    QList<PaymentEntry> payments;
    BookingMoney money;
    // "guest", "later", "mistake" or "other".
    std::optional<QString> cancelReason;
    QString cancelNote;
    std::optional<QString> cancelledBy;
    std::optional<QDateTime> cancelledAt;
    QString bookedBy;
    QDateTime bookedAt;
    bool walkIn = false;
    QList<RoomStay> stays;
    QList<BookingBill> bills;

    static Booking fromJson(const QJsonObject &json);

    bool cancelled() const;
    qint64 roomCount() const;
    // The stays not left by a move: a moved guest counts once, in the room moved to.
    QList<RoomStay> checkedIn() const;
    // Not held at zero.
    qint64 toCheckIn() const;
    // The open stays: rooms with a guest in now.
    QList<RoomStay> inNow() const;
    bool anyIn() const { return !stays.isEmpty(); }
    bool allOut() const;
    // Rooms still without a number; not held at zero.
    qint64 toGive() const;
    // Given rooms no stay has entered, in room-number order.
    QList<BookedRoom> waiting() const;
    QList<BookedRoom> roomsOfType(const QString &roomTypeId) const;
    // From the given rooms, else from the stays.
    std::optional<QString> numberOf(const QString &roomId) const;
    // The first open stay in the room.
    std::optional<RoomStay> stayIn(const QString &roomId) const;
    // The stay that began the chain of moves ending at `stay`; at most 50 steps back.
    RoomStay firstOf(const RoomStay &stay) const;
    // The first bill not cancelled.
    std::optional<BookingBill> bill() const;
    // For each season met in the lines' own parts, the most nights of one part.
    QList<std::pair<QString, qint64>> seasonNights() const;
    // The line's parts, or one part at the line's rate over the whole stay.
    QList<RatePart> partsOf(const BookingLine &line) const;
    // The line that prices a room.
    std::optional<BookingLine> lineOf(const QString &roomId, const QString &roomTypeId) const;
    bool noAcOn(const QString &roomId, const QString &roomTypeId, const QDate &night) const;
    // The unpinned lines of the type hold rooms without AC and none with AC.
    bool unpinnedNoAc(const QString &roomTypeId) const;
    // The rooms of the type's lines pinned to no room whose AC choice is `noAc`.
    qint64 pooled(const QString &roomTypeId, bool noAc) const;

    bool operator==(const Booking &) const = default;
};

// A new list in the natural order of room numbers.
QList<BookedRoom> sortBooked(QList<BookedRoom> rooms);
// `count` calendar dates from `from`'s; empty for a count of 0 or less.
QList<QDate> rateNights(const QDate &from, qint64 count);
