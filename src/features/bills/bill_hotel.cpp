/*
 * Builds the printed hotel record from the setup details, joining the non-blank address parts with
 * commas.
 */
#include "bill_hotel.h"

#include "features/setup/setup_data/setup_records.h"

using namespace Qt::StringLiterals;

BillHotel BillHotel::of(const HotelDetails &details, std::optional<QByteArray> logo)
{
    QStringList parts;
    for (const QString &part : {details.address, details.town, details.pinCode}) {
        if (!part.trimmed().isEmpty())
            parts << part;
    }
    // Values are matched to fields by position, and several neighbours are plain texts, so keep
    // this order in step with the struct.
    return {details.name, parts.join(u", "_s), details.email, details.gstin, details.houseRules, details.phones,
        std::move(logo)};
}
