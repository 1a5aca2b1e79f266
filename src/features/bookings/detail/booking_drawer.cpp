#include "booking_drawer.h"

using namespace Qt::StringLiterals;

// Shows nothing yet: the booking detail is not built.
BookingDrawer::BookingDrawer(ProviderContainer &, Router &, const QString &bookingId, QWidget *parent)
    : QWidget(parent)
    , id(bookingId)
{
    setObjectName(u"BookingDrawer"_s);
    setFixedWidth(520);
}
