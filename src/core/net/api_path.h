#pragma once

#include <QString>

// A request path built segment by segment. Every id or text placed in it is percent-encoded as
// one path segment, so it can never add segments, a query or a fragment; well-formed ids
// (letters, digits, "-", "_", ".", "~") are unchanged.
//
//     api.post(ApiPath::hotel(hotelId) / "open");          // "/api/v1/hotels/<id>/open"
//     api.get(ApiPath::v1() / "bookings" / bookingId);
class ApiPath {
public:
    static ApiPath v1();
    static ApiPath hotel(const QString &hotelId);

    ApiPath operator/(const QString &segment) const;

    operator QString() const { return text; }

private:
    explicit ApiPath(QString text) : text(std::move(text)) {}
    QString text;
};
