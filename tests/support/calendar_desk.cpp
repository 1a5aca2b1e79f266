/*
 * Answers the calendar reads of a fake service from the desk's own fields and reports what was
 * asked for. The handlers that open() registers look at those fields on each request, so a test
 * can change them between reads and the next answer follows. They capture the desk by pointer, so
 * it has to outlive them.
 */
#include "calendar_desk.h"

#include "core/widgets/controls/text_block.h"

using namespace Qt::StringLiterals;

bool CalendarDesk::open(const QStringList &rights)
{
    desk.service.on("GET", u"/api/v1/hotels/:id/setup"_s, FakeAnswer::json(calSetupJson()));
    desk.service.on("GET", u"/api/v1/hotels/:id/calendar"_s, [this](const FakeRequest &request) {
        const QDate from = QDate::fromString(request.queryValue(u"from"_s), Qt::ISODate);
        const QDate to = QDate::fromString(request.queryValue(u"to"_s), Qt::ISODate);
        // Only the first day of the range is looked up, and failing is tested before hanging, so a
        // day in both sets answers 500.
        if (failing.contains(from))
            return FakeAnswer::problem(500, u"Server error"_s, u"The calendar could not be read"_s, u"error"_s);
        if (hanging.contains(from))
            return FakeAnswer::hold();
        QJsonObject answer = calendarRangeJson(from, to, booked);
        answer.insert(u"bookings"_s, bookings);
        return FakeAnswer::json(answer);
    });
    // Day totals heed failing but not hanging: a range held back above still gets its totals here.
    desk.service.on("GET", u"/api/v1/hotels/:id/calendar/days"_s, [this](const FakeRequest &request) {
        const QDate from = QDate::fromString(request.queryValue(u"from"_s), Qt::ISODate);
        const QDate to = QDate::fromString(request.queryValue(u"to"_s), Qt::ISODate);
        if (failing.contains(from))
            return FakeAnswer::problem(500, u"Server error"_s, u"The calendar could not be read"_s, u"error"_s);
        return FakeAnswer::json(calDaysJson(from, to, booked));
    });
    return desk.openedWith(ownHotelJson(rights));
}

void CalendarDesk::show(ShotSetup setup)
{
    if (!setup.height)
        setup.height = setup.width < 600 ? 844 : 860;
    showWithContext(&window, setup);
}

int CalendarDesk::calendarReads() const
{
    return int(desk.service.requestsTo("GET", u"/api/v1/hotels/:id/calendar"_s).size());
}

QStringList CalendarDesk::readFroms() const
{
    QStringList froms;
    for (const FakeRequest &request : desk.service.requestsTo("GET", u"/api/v1/hotels/:id/calendar"_s))
        froms.append(request.queryValue(u"from"_s));
    return froms;
}

QStringList shownTexts(const QWidget *root)
{
    QStringList texts;
    // isVisibleTo() asks whether a block would show if root did, so hidden blocks are left out
    // even while root itself is not on screen.
    for (const TextBlock *block : root->findChildren<TextBlock *>())
        if (block->isVisibleTo(root))
            texts.append(block->text());
    return texts;
}
