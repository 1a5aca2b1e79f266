// The history on the demo service: each sample hotel pages back to its start with "Show more"'s
// cursor, one person's history holds only theirs, and many records open to a pair of values.

#include "demo_desk.h"
#include "core/theme/ctx.h"
#include "demo_process.h"
#include "features/activity/activity_item.h"
#include "features/activity/before_after.h"
#include "features/activity/sentences/activity_sentence.h"
#include "test_main.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// Every page from the newest back, by the cursor each page gives.
std::optional<QList<ActivityItem>> wholeHistory(DemoDesk &desk, const QString &hotelId, std::optional<QString> userId = {})
{
    QList<ActivityItem> items;
    std::optional<qint64> before;
    for (int pages = 0; pages < 20; ++pages) {
        const ActivityQuery query { .before = before, .userId = userId };
        auto read = fetchActivity(desk.api(), hotelId, query);
        if (!finishes(read))
            return std::nullopt;
        const std::optional<ActivityPage> answer = valueOf(read);
        if (!answer)
            return std::nullopt;
        const ActivityPage &page = *answer;
        if (page.items.size() > 40)
            return std::nullopt;
        items += page.items;
        if (!page.nextBefore)
            return items;
        before = page.nextBefore;
    }
    return std::nullopt;
}

} // namespace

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
        QVERIFY2(items->size() >= 150, qPrintable(QString::number(items->size())));
        QVERIFY(std::any_of(items->cbegin(), items->cend(), [](const ActivityItem &item) { return item.action == u"hotel.created"; }));
        QSet<QString> families;
        QSet<QString> paired;
        QSet<QString> people;
        for (qsizetype at = 0; at < items->size(); ++at) {
            const ActivityItem &item = items->at(at);
            if (at > 0) {
                QVERIFY(item.id < items->at(at - 1).id);
                QVERIFY(item.createdAt <= items->at(at - 1).createdAt);
            }
            QVERIFY(item.createdAt <= QDateTime::currentDateTime());
            families << item.action.section(u'.', 0, 0);
            if (beforeAfter(Ctx { .language = Language::En }, item))
                paired << item.action;
            if (item.userId)
                people << *item.userId;
        }
        QCOMPARE(families, (QSet<QString> { u"hotel"_s, u"member"_s, u"role"_s, u"roomtype"_s, u"room"_s, u"rooms"_s,
            u"floor"_s, u"setup"_s, u"guest"_s, u"register"_s, u"docs"_s, u"booking"_s, u"payment"_s, u"season"_s,
            u"bill"_s, u"advance"_s, u"acc"_s, u"rep"_s }));
        QCOMPARE(paired, (QSet<QString> { u"roomtype.rate_changed"_s, u"booking.rate_changed"_s, u"season.rate_changed"_s,
            u"season.changed"_s, u"hotel.times_changed"_s, u"member.role_changed"_s, u"room.renumbered"_s,
            u"floor.renamed"_s, u"room.moved_type"_s, u"room.moved_floor"_s, u"hotel.gst_changed"_s }));
        QVERIFY(people.contains(u"u-sujoy-kar"_s));
        QVERIFY(people.size() >= 4);
    }

    // Bills, guest money, the books and the reports: each seeded entry carries what its sentence reads.
    void everyMoneyAndPaperEntryIsWorded()
    {
        DemoProcess demo;
        DemoDesk desk(demo.baseUrl);
        QVERIFY(desk.signedIn());
        const QStringList families { u"bill."_s, u"advance."_s, u"payment."_s, u"setup.bills"_s, u"acc."_s, u"rep."_s };
        for (const QString &hotelId : { u"sagarika-digha"_s, u"ashoka-bolpur"_s }) {
            const std::optional<QList<ActivityItem>> items = wholeHistory(desk, hotelId);
            QVERIFY(items);
            int worded = 0;
            for (const ActivityItem &item : *items) {
                if (std::none_of(families.cbegin(), families.cend(), [&](const QString &f) { return item.action.startsWith(f); }))
                    continue;
                for (const Language language : { Language::En, Language::Bn }) {
                    const QString said = activitySentence(Ctx { .language = language }, item.action, item.data, {},
                        item.newValue, item.oldValue, item.subject, item.summary);
                    QVERIFY2(said != item.summary, qPrintable(hotelId + u": "_s + item.action));
                }
                ++worded;
            }
            QVERIFY2(worded >= 60, qPrintable(QString::number(worded)));
        }
    }

    void onePersonsHistoryHoldsOnlyTheirs()
    {
        DemoProcess demo;
        DemoDesk desk(demo.baseUrl);
        QVERIFY(desk.signedIn());
        const std::optional<QList<ActivityItem>> items = wholeHistory(desk, u"sagarika-digha"_s, u"u-rupa-das"_s);
        QVERIFY(items);
        QVERIFY(items->size() >= 20);
        for (const ActivityItem &item : *items)
            QCOMPARE(item.userName, u"Rupa Das"_s);
    }
};

TOLLORA_TEST_MAIN(DemoActivityTest)
#include "tst_demo_activity.moc"
