// The history on the demo service: each sample hotel pages back to its start with "Show more"'s
// cursor, one person's history holds only theirs, and many records open to a pair of values.

#include "demo_desk.h"
#include "core/theme/ctx.h"
#include "demo_process.h"
#include "features/activity/activity_item.h"
#include "features/activity/before_after.h"
#include "features/activity/sentences/activity_sentence.h"
#include "features/setup/setup_data/setup_api.h"
#include "test_main.h"

#include <QJsonDocument>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// Every page from the newest back, by the cursor each page gives.
std::optional<QList<ActivityItem>> wholeHistory(DemoDesk &desk, const QString &hotelId, std::optional<QString> userId = {})
{
    QList<ActivityItem> items;
    std::optional<qint64> before;
    for (int pages = 0; pages < 20; ++pages) {
        // An empty cursor on the first round asks for the newest page. The user filter goes with
        // every request, so it holds on later pages too.
        const ActivityQuery query { .before = before, .userId = userId };
        auto read = fetchActivity(desk.api(), hotelId, query);
        if (!finishes(read))
            return std::nullopt;
        const std::optional<ActivityPage> answer = valueOf(read);
        if (!answer)
            return std::nullopt;
        const ActivityPage &page = *answer;
        // With at most 40 entries a page and 20 pages, a history of up to 800 entries can be read
        // whole.
        if (page.items.size() > 40)
            return std::nullopt;
        items += page.items;
        if (!page.nextBefore)
            return items;
        before = page.nextBefore;
    }
    // Reached when the twentieth page still gives a cursor. The entries read so far are dropped,
    // so a caller can't take a part for the whole, and a cursor that never ends can't loop for
    // ever.
    return std::nullopt;
}

// The actions worded by the booking, setup and season sentences.
bool wordedByBookingSetupOrSeason(const QString &action)
{
    // Matched by full name, since a prefix such as "setup." would also take in "setup.bills",
    // which belongs to the other group.
    static const QSet<QString> setup { u"roomtype.created"_s, u"roomtype.rate_changed"_s, u"roomtype.changed"_s,
        u"roomtype.deleted"_s, u"rooms.added"_s, u"room.moved_type"_s, u"room.moved_floor"_s, u"room.repair"_s,
        u"room.in_service"_s, u"room.cleaned"_s, u"setup.clean"_s, u"room.renumbered"_s, u"room.removed"_s,
        u"floor.added"_s, u"floor.renamed"_s, u"floor.moved"_s, u"floor.deleted"_s, u"hotel.times_changed"_s,
        u"hotel.details_changed"_s, u"hotel.gst_changed"_s, u"hotel.payments_changed"_s };
    // The two groups overlap: payment.received and payment.removed count here and also under
    // "payment." in the other group, while payment.refunded counts only there.
    return action.startsWith(u"booking.") || action.startsWith(u"season.") || action == u"payment.received"
        || action == u"payment.removed" || setup.contains(action);
}

// The actions worded by the bill, account-book and report sentences.
bool wordedByBillsBooksOrReports(const QString &action)
{
    static const QStringList families { u"bill."_s, u"advance."_s, u"payment."_s, u"setup.bills"_s, u"acc."_s, u"rep."_s };
    // The dot at the end of a family keeps longer words out: "rep." takes rep.x but not report.x.
    // "setup.bills" has no dot, so the bare action matches as well.
    return std::any_of(families.cbegin(), families.cend(), [&action](const QString &family) { return action.startsWith(family); });
}

} // namespace

// Each test makes its own DemoProcess before the desk that needs its baseUrl. Locals are destroyed
// in reverse order, so the desk goes before the process it talks to.
class DemoActivityTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachSampleHotelPagesBackToItsStart_data()
    {
        QTest::addColumn<QString>("hotelId");
        QTest::newRow("the lodge") << u"sagarika-digha"_s;
        QTest::newRow("the town hotel") << u"ashoka-bolpur"_s;
    }
    void eachSampleHotelPagesBackToItsStart()
    {
        QFETCH(QString, hotelId);
        DemoProcess demo;
        DemoDesk desk(demo.baseUrl);
        QVERIFY(desk.signedIn());
        const std::optional<QList<ActivityItem>> items = wholeHistory(desk, hotelId);
        QVERIFY(items);
        // At 40 entries a page, 150 entries need at least four pages, so this also shows that the
        // cursor was followed at least three times.
        QVERIFY2(items->size() >= 150, qPrintable(QString::number(items->size())));
        // Finding the hotel's creation shows that paging went back to the start, not just to some
        // older page.
        QVERIFY(std::any_of(items->cbegin(), items->cend(), [](const ActivityItem &item) { return item.action == u"hotel.created"; }));
        QSet<QString> families;
        QSet<QString> paired;
        QSet<QString> people;
        for (qsizetype at = 0; at < items->size(); ++at) {
            const ActivityItem &item = items->at(at);
            if (at > 0) {
                // Ids must fall strictly, so an entry repeated where two pages meet fails here.
                // Times may be equal, as two entries can be written at the same moment.
                QVERIFY(item.id < items->at(at - 1).id);
                QVERIFY(item.createdAt <= items->at(at - 1).createdAt);
            }
            QVERIFY(item.createdAt <= QDateTime::currentDateTime());
            // The family is the part before the first dot: roomtype.rate_changed gives roomtype.
            families << item.action.section(u'.', 0, 0);
            if (beforeAfter(Ctx { .language = Language::En }, item))
                paired << item.action;
            if (item.userId)
                people << *item.userId;
        }
        // Compared as whole sets, so a family missing from the samples fails, and so does a new
        // one not listed here.
        QCOMPARE(families, (QSet<QString> { u"hotel"_s, u"member"_s, u"role"_s, u"roomtype"_s, u"room"_s, u"rooms"_s,
            u"floor"_s, u"setup"_s, u"guest"_s, u"register"_s, u"docs"_s, u"booking"_s, u"payment"_s, u"season"_s,
            u"bill"_s, u"advance"_s, u"acc"_s, u"rep"_s }));
        // Also exact: an action that starts or stops giving a before and after pair has to be
        // changed here too.
        QCOMPARE(paired, (QSet<QString> { u"roomtype.rate_changed"_s, u"booking.rate_changed"_s, u"season.rate_changed"_s,
            u"season.changed"_s, u"hotel.times_changed"_s, u"member.role_changed"_s, u"room.renumbered"_s,
            u"floor.renamed"_s, u"room.moved_type"_s, u"room.moved_floor"_s, u"hotel.gst_changed"_s }));
        QVERIFY(people.contains(u"u-sujoy-kar"_s));
        // Entries without a user were skipped above, so these are four different people.
        QVERIFY(people.size() >= 4);
    }

    void everySampleEntryReadsAsASentence_data()
    {
        QTest::addColumn<bool>("money");
        QTest::newRow("bookings, setup and seasons") << false;
        QTest::newRow("bills, books and reports") << true;
    }
    void everySampleEntryReadsAsASentence()
    {
        QFETCH(bool, money);
        // Both predicates have the same signature, so the data row picks one and the loop below
        // stays the same for both.
        const auto ofFamily = money ? &wordedByBillsBooksOrReports : &wordedByBookingSetupOrSeason;
        DemoProcess demo;
        DemoDesk desk(demo.baseUrl);
        QVERIFY(desk.signedIn());
        for (const QString &hotelId : { u"sagarika-digha"_s, u"ashoka-bolpur"_s }) {
            const std::optional<QList<ActivityItem>> items = wholeHistory(desk, hotelId);
            QVERIFY(items);
            int worded = 0;
            for (const ActivityItem &item : *items) {
                if (!ofFamily(item.action))
                    continue;
                ++worded;
                // A summary that no sentence could be.
                const QString summary = u"\u0001"_s;
                // Each entry is worded in both languages, so a sentence present in English but
                // lacking in Bengali fails too. Getting the marker back means the action was not
                // worded.
                for (const Language language : { Language::En, Language::Bn }) {
                    const QString said = activitySentence(Ctx { .language = language }, item.action, item.data, {},
                        item.newValue, item.oldValue, item.subject, summary);
                    // Only for the failure message, which then shows the data that found no
                    // sentence; an entry without data prints an empty object.
                    const QString data = QString::fromUtf8(QJsonDocument(item.data.value_or(QJsonObject())).toJson());
                    QVERIFY2(said != summary, qPrintable(hotelId + u": "_s + item.action + u' ' + data));
                }
            }
            // Without a least count, a history with no action of this group would pass with
            // nothing checked.
            QVERIFY(worded >= 60);
        }
    }

    void keptSetupWritesReadAsSentences()
    {
        DemoProcess demo;
        DemoDesk desk(demo.baseUrl);
        QVERIFY(desk.signedIn());
        SetupApi api(desk.api(), u"sagarika-digha"_s);
        auto adding = api.addRooms(RoomsTarget { .floorId = u"f-first"_s }, u"t-ac-2"_s, u"110"_s, u"112"_s);
        QVERIFY(finishes(adding));
        const std::optional<AddRoomsResult> added = valueOf(adding);
        QVERIFY(added);
        QStringList moved;
        // The move takes room ids, which are known only from the answer to the adding. Room 112
        // stays behind, so the two sentences have different counts: 3 rooms added, 2 moved.
        for (const Room &room : added->setup.rooms())
            if (room.number == u"110" || room.number == u"111")
                moved << room.id;
        auto moving = api.changeRooms(moved, RoomChange { .roomTypeId = u"t-family"_s });
        // A refused move fails here, instead of showing up later as a wrong sentence.
        QVERIFY(finishes(moving) && valueOf(moving));
        const std::optional<QList<ActivityItem>> items = wholeHistory(desk, u"sagarika-digha"_s);
        QVERIFY(items && items->size() >= 2);
        const auto said = [](const ActivityItem &item) {
            return activitySentence(Ctx { .language = Language::En }, item.action, item.data, {}, item.newValue,
                item.oldValue, item.subject, item.summary);
        };
        // The history runs from the newest back, so the move, made last, is at 0 and the adding at
        // 1.
        QCOMPARE(said(items->at(0)), u"Moved 2 rooms (110–111) from AC 2 Bed to Family Room"_s);
        QCOMPARE(said(items->at(1)), u"Added 3 rooms on First floor: 110–112 (AC 2 Bed)"_s);
    }

    void onePersonsHistoryHoldsOnlyTheirs()
    {
        DemoProcess demo;
        DemoDesk desk(demo.baseUrl);
        QVERIFY(desk.signedIn());
        const std::optional<QList<ActivityItem>> items = wholeHistory(desk, u"sagarika-digha"_s, u"u-rupa-das"_s);
        QVERIFY(items);
        // Makes sure the loop below has entries to check, as an empty history would pass it.
        QVERIFY(items->size() >= 20);
        // The request filters by user id and the check goes by name, so it does not merely repeat
        // the filter.
        for (const ActivityItem &item : *items)
            QCOMPARE(item.userName, u"Rupa Das"_s);
    }
};

TOLLORA_TEST_MAIN(DemoActivityTest)
#include "tst_demo_activity.moc"
