// Work on a big hotel's items spread over a few threads does each item once and refuses as a
// run in order would; worked out ahead, each result is there when taken, in any order; a big
// document read in parts side by side is the document read whole.

#include "demo_json_read.h"
#include "demo_threads.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <atomic>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class TestDemoThreads : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyPositionIsWorkedOnce()
    {
        constexpr qsizetype count = 1000;
        std::vector<std::atomic<int>> worked(count);
        demo_threads::eachAt(count, [&](qsizetype at) { ++worked[at]; });
        for (qsizetype at = 0; at < count; ++at)
            QCOMPARE(worked[at].load(), 1);
    }

    void theRefusalOfTheLowestPositionIsThrown()
    {
        const auto refuseAt = [](qsizetype at) {
            if (at == 301 || at == 700 || at == 999)
                throw std::runtime_error(std::to_string(at));
        };
        try {
            demo_threads::eachAt(1000, refuseAt);
            QFAIL("nothing was thrown");
        } catch (const std::runtime_error &refusal) {
            QCOMPARE(std::string(refusal.what()), std::string("301"));
        }
    }

    void eachResultWorkedOutAheadIsTakenOnceItIsThere()
    {
        constexpr qsizetype count = 500;
        demo_threads::Ahead<std::optional<qsizetype>> ahead(count, [](qsizetype at) -> std::optional<qsizetype> {
            if (at == 123)
                throw std::runtime_error("refused");
            return at * at;
        });
        // Taken from the end, so most are taken while still being worked out or long after.
        for (qsizetype at = count - 1; at >= 0; --at)
            QCOMPARE(ahead.take(at), at == 123 ? std::nullopt : std::optional(at * at));
    }

    void aBigDocumentReadInPartsIsTheDocumentReadWhole_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("inParts");
        // Items whose texts hold the marks that part a list: brackets, braces, commas and quotes.
        QByteArray items;
        for (int n = 0; n < 4000; ++n)
            items += (n ? ",\n  " : "") + QByteArray("{\"id\": \"b-") + QByteArray::number(n)
                + "\", \"note\": \"a [tricky], {note} \\\"quoted\\\" \\\\\", \"nights\": [1, 2, {\"x\": []}], \"n\": "
                + QByteArray::number(n * 1.5) + "}";
        const QByteArray list = "[" + items + "]";
        QTest::newRow("bookings") << QByteArray("{ \"toClean\": [], \"bookings\": " + list + ", \"idDue\": [\"r-1\"] }") << true;
        QTest::newRow("last") << QByteArray("{\"a\": 1, \"bookings\": " + list + "}") << true;
        QTest::newRow("short") << QByteArray("{\"bookings\": [1, 2, 3]}") << false;
        QTest::newRow("named twice") << QByteArray("{\"bookings\": " + list + ", \"bookings\": []}") << false;
        QTest::newRow("broken item") << QByteArray("{\"bookings\": " + list.chopped(1) + ", {\"id\": }]}") << false;
        QTest::newRow("a list") << list << false;
    }
    void aBigDocumentReadInPartsIsTheDocumentReadWhole()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, inParts);
        const std::optional<QJsonValue> read = readSideBySide(text);
        QCOMPARE(read.has_value(), inParts);
        if (read)
            QCOMPARE(*read, QJsonValue(QJsonDocument::fromJson(text).object()));
    }
};

TOLLORA_TEST_MAIN(TestDemoThreads)
#include "tst_demo_threads.moc"
