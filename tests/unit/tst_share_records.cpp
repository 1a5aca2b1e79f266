/*
 * Checks how share links and photo codes are read from JSON and how a link's state is put into
 * words. A base answer is built once and the tests change single keys in it, then pass it through
 * ShareLink::fromJson and, for the status line, on to LinkStatusWords::of. Wrong or missing
 * required values must raise std::invalid_argument, while optional ones may be absent. The wording
 * and the end of a photo code depend on the current time, so those tests hold a FakeClock while
 * they run.
 */
#include "core/format/booking_words.h"
#include "core/qr/photo_code.h"
#include "core/share_link/link_status_words.h"
#include "core/share_link/share_link.h"
#include "core/theme/ctx.h"
#include "fake_clock.h"
#include "test_main.h"
#include "test_languages.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {


// FakeClock's day: 2026-12-15, 10:00.
QDateTime decemberAt(int hour, int minute = 0, int day = 15) { return QDateTime(QDate(2026, 12, day), QTime(hour, minute)); }

// For a local time Qt::ISODate writes no zone, so the text is read back as local time. It also
// stops at whole seconds, which is enough for the times used here.
QString iso(const QDateTime &time) { return time.toString(Qt::ISODate); }

// A link made at 9:00 on the 15th that ends at 9:00 on the 22nd, neither sent nor opened. The
// optional times sentAt, openedAt and stoppedAt are left out, so a test adds just the one it
// needs.
QJsonObject linkAnswer(const QString &state = u"ok"_s)
{
    return { { u"code"_s, u"L7Q2"_s }, { u"url"_s, u"https://tollora.example/l/L7Q2"_s }, { u"kind"_s, u"bill"_s },
        { u"to"_s, u"9876543210"_s }, { u"madeAt"_s, iso(decemberAt(9)) }, { u"madeBy"_s, u"Rina"_s },
        { u"endsAt"_s, iso(decemberAt(9, 0, 22)) }, { u"opens"_s, 0 }, { u"state"_s, state } };
}

// The answer is taken by value, so the caller's base object stays unchanged and can be used for
// the next row. An existing key is replaced.
ShareLink linkWith(QJsonObject answer, const QString &key, const QJsonValue &value)
{
    answer.insert(key, value);
    return ShareLink::fromJson(answer);
}

// Puts the fields on one line for a failure message. The two flags appear as a word when true and
// as an empty part when false, and the dot is shown as its number.
QByteArray written(const LinkStatusWords &words)
{
    return QStringList { words.headline, words.openedLine, words.worksTill, QString::number(int(words.dot)),
        words.opened ? u"opened"_s : QString(), words.canStop ? u"stop"_s : QString() }
        .join(u" | "_s)
        .toUtf8();
}

} // namespace

namespace QTest {
// QCOMPARE calls this to print both sides when they differ. Qt Test frees the result with
// delete[], so it must be a copy made by qstrdup and not a pointer into the temporary byte array.
// It has to be declared before the first comparison that uses it.
template <> char *toString(const LinkStatusWords &words) { return qstrdup(written(words).constData()); }
} // namespace QTest

class ShareRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aLinkIsReadFromTheServiceAnswer()
    {
        QJsonObject answer = linkAnswer();
        // The code arrives here as a number and must come out as the text "4411". A null openedAt
        // is read like a missing one.
        answer.insert(u"code"_s, 4411);
        answer.insert(u"sentAt"_s, iso(decemberAt(9, 30)));
        answer.insert(u"openedAt"_s, QJsonValue::Null);
        const ShareLink link = ShareLink::fromJson(answer);
        QCOMPARE(link.code(), u"4411"_s);
        QCOMPARE(link.url(), u"https://tollora.example/l/L7Q2"_s);
        QCOMPARE(link.to(), u"9876543210"_s);
        QCOMPARE(link.madeAt(), decemberAt(9));
        QCOMPARE(link.madeBy(), u"Rina"_s);
        QCOMPARE(link.endsAt(), decemberAt(9, 0, 22));
        QCOMPARE(link.sentAt(), decemberAt(9, 30));
        QCOMPARE(link.openedAt(), std::nullopt);
        QCOMPARE(link.stoppedAt(), std::nullopt);
        QVERIFY(link.working());
        // Writing the link out and reading it again must give an equal link, so toJson has to keep
        // the optional times as well.
        QCOMPARE(ShareLink::fromJson(link.toJson()), link);
    }

    // A missing state counts as "ok", so such a link is working and not refused. The state text
    // alone separates the last two checks: "stopped" makes the same link not working.
    void aLinkWithoutStateWorks()
    {
        QJsonObject answer = linkAnswer();
        answer.remove(u"state"_s);
        QCOMPARE(ShareLink::fromJson(answer).state(), u"ok"_s);
        QVERIFY(ShareLink::fromJson(answer).working());
        QVERIFY(!ShareLink::fromJson(linkAnswer(u"stopped"_s)).working());
    }

    void aTimeWithAZoneIsReadInLocalTime()
    {
        // The tests run in Asia/Kolkata, 5:30 ahead of UTC.
        const ShareLink link = linkWith(linkAnswer(), u"madeAt"_s, u"2026-12-15T03:30:00Z"_s);
        // 03:30 UTC plus 5:30 is 9:00 local time. The time spec needs a check of its own, because
        // two QDateTime values are equal when they mean the same moment, whatever zone they are
        // held in.
        QCOMPARE(link.madeAt().timeSpec(), Qt::LocalTime);
        QCOMPARE(link.madeAt(), decemberAt(9));
    }

    // An undefined value tells the test to remove the key, since JSON cannot hold one. sentAt may
    // be missing, but if it is there it must be a date. Null is refused for endsAt, although
    // openedAt accepts it.
    void aLinkWithoutItsTimesOrWithWrongTypesIsRefused_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::newRow("no madeAt") << u"madeAt"_s << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("madeAt not a date") << u"madeAt"_s << QJsonValue(u"yesterday"_s);
        QTest::newRow("endsAt null") << u"endsAt"_s << QJsonValue(QJsonValue::Null);
        QTest::newRow("endsAt a number") << u"endsAt"_s << QJsonValue(1700000000);
        QTest::newRow("sentAt not a date") << u"sentAt"_s << QJsonValue(u"soon"_s);
        QTest::newRow("url an object") << u"url"_s << QJsonValue(QJsonObject {});
    }
    void aLinkWithoutItsTimesOrWithWrongTypesIsRefused()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QJsonObject answer = linkAnswer();
        if (value.isUndefined())
            answer.remove(key);
        else
            answer.insert(key, value);
        // A plain try block is used because the text of the exception matters too: it must name
        // the key that was refused. If fromJson returns normally, QFAIL ends the test as failed.
        try {
            ShareLink::fromJson(answer);
            QFAIL("the answer was taken");
        } catch (const std::invalid_argument &refusal) {
            QVERIFY2(QString::fromUtf8(refusal.what()).contains(key), refusal.what());
        }
    }

    // The words are listed as headline, opened line, opened flag, end date, dot and whether the
    // link can be stopped. Only the "ok" rows have an end date and can be stopped; for the other
    // states those parts are empty or false.
    void theStatusLineSaysWhereTheLinkStands_data()
    {
        QTest::addColumn<ShareLink>("link");
        QTest::addColumn<LinkStatusWords>("words");
        using Dot = LinkStatusWords::Dot;
        const QJsonObject ok = linkAnswer();
        const QString worksTill = u"Works till Tue, 22 Dec"_s;

        QTest::newRow("made, not opened")
            << ShareLink::fromJson(ok)
            << LinkStatusWords { u"Link made · 9:00 AM"_s, u"Not opened yet"_s, false, worksTill, Dot::Waiting, true };
        // Once sentAt is there, the headline gives the time of sending, 9:30, instead of the time
        // the link was made.
        QTest::newRow("sent") << linkWith(ok, u"sentAt"_s, iso(decemberAt(9, 30)))
                              << LinkStatusWords { u"Sent on WhatsApp · 9:30 AM"_s, u"Not opened yet"_s, false,
                                     worksTill, Dot::Waiting, true };
        // The clock stands on the 15th, so the 14th reads as "Yesterday". That is earlier than
        // madeAt, and the wording does not compare the two.
        QTest::newRow("opened yesterday")
            << linkWith(ok, u"openedAt"_s, iso(decemberAt(20, 15, 14)))
            << LinkStatusWords { u"Link made · 9:00 AM"_s, u"Opened by the guest · Yesterday 8:15 PM"_s, true,
                   worksTill, Dot::Opened, true };
        QTest::newRow("ended") << ShareLink::fromJson(linkAnswer(
            u"ended"_s)) << LinkStatusWords { u"The link has ended (90 days)"_s, {}, false, {}, Dot::Ended, false };
        // Without a stoppedAt the headline falls back on madeAt, 9:00. The next row has the time
        // of stopping and shows 9:40 instead.
        QTest::newRow("stopped, dated by madeAt")
            << ShareLink::fromJson(linkAnswer(u"stopped"_s))
            << LinkStatusWords { u"Link stopped · 9:00 AM"_s, {}, false, {}, Dot::Ended, false };
        QTest::newRow("stopped at a time") << linkWith(linkAnswer(u"stopped"_s), u"stoppedAt"_s,
            iso(decemberAt(9, 40))) << LinkStatusWords { u"Link stopped · 9:40 AM"_s, {}, false, {}, Dot::Ended, false };
        QTest::newRow("changed") << ShareLink::fromJson(linkAnswer(u"changed"_s))
                                 << LinkStatusWords { u"The bill changed after this link: send it again"_s, {}, false,
                                        {}, Dot::Ended, false };
        QTest::newRow("cancelled") << ShareLink::fromJson(linkAnswer(u"cancelled"_s))
                                   << LinkStatusWords { u"The bill was cancelled: the link says so"_s, {}, false, {},
                                          Dot::Ended, false };
    }
    void theStatusLineSaysWhereTheLinkStands()
    {
        QFETCH(ShareLink, link);
        QFETCH(LinkStatusWords, words);
        // The clock must exist before the words are made, as "Yesterday" is worked out from it.
        // The table above holds only links and expected texts, so it needs none.
        FakeClock clock;
        QCOMPARE(LinkStatusWords::of(english, link), words);
    }

    // The date parts are made with the same BookingWordsX helpers, so this test covers the fixed
    // Bengali text and how it is joined to them, not the date format itself.
    void theStatusLineInBengali()
    {
        FakeClock clock;
        const ShareLink link = ShareLink::fromJson(linkAnswer());
        const LinkStatusWords words = LinkStatusWords::of(bengali, link);
        QCOMPARE(words.headline, u"লিংক তৈরি · "_s + BookingWordsX::sinceTime(bengali, decemberAt(9)));
        QCOMPARE(words.openedLine, u"এখনও খোলেননি"_s);
        QCOMPARE(words.worksTill, BookingWordsX::dayDate(bengali, decemberAt(9, 0, 22)) + u" পর্যন্ত চলবে"_s);
        QCOMPARE(LinkStatusWords::of(bengali, ShareLink::fromJson(linkAnswer(u"ended"_s))).headline,
            u"লিংকের সময় শেষ (৯০ দিন)"_s);
        QCOMPARE(LinkStatusWords::stopLabel(bengali), u"লিংক থামান"_s);
        QCOMPARE(LinkStatusWords::stopLabel(english), u"Stop the link"_s);
    }

    // The answer has no time of making, so madeAt is worked out as ten minutes before the end:
    // 10:10 gives 10:00. The end itself no longer counts: one second before it the code still
    // lives, at 10:10 exactly it has ended.
    void aPhotoCodeLivesTenMinutes()
    {
        const QDateTime ends = decemberAt(10, 10);
        const PhotoCode code = PhotoCode::fromJson(
            { { u"code"_s, u"P9"_s }, { u"url"_s, u"https://tollora.example/p/P9"_s }, { u"endsAt"_s, iso(ends) } });
        QCOMPARE(code.url(), u"https://tollora.example/p/P9"_s);
        QCOMPARE(code.madeAt(), decemberAt(10));
        FakeClock clock(ends.addSecs(-1));
        QVERIFY(!code.ended());
        clock.setNow(ends);
        QVERIFY(code.ended());
        QCOMPARE(PhotoCode::fromJson(code.toJson()), code);
    }

    // Only the end is required. An answer without a url is accepted and gives an empty text, while
    // one without endsAt is refused, since neither madeAt nor ended could be worked out from it.
    void aPhotoCodeNeedsItsEnd()
    {
        QCOMPARE(PhotoCode::fromJson({ { u"endsAt"_s, iso(decemberAt(10)) } }).url(), QString());
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, PhotoCode::fromJson({ { u"url"_s, u"https://x.example"_s } }));
    }
};

TOLLORA_TEST_MAIN(ShareRecordsTest)
#include "tst_share_records.moc"
