/*
 * Checks the JSON that goes with bills in both directions: the settings that are read and written
 * back, the ask that is only written, and the answers that are only read. Settings bring print
 * choices they do not know back to usable values, but throw std::invalid_argument for members of
 * the wrong kind. An ask leaves out most of what was not set, so its tests compare whole bodies or
 * check that a key is absent. The answers are read from sample JSON, whole for the good cases and
 * with one member dropped or replaced for the failing ones.
 */
#include "features/bills/bill_answers.h"
#include "features/bills/bill_ask.h"
#include "features/bills/bill_settings.h"
#include "bill_json.h"
#include "test_main.h"

#include <QJsonDocument>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Takes the object by value, so the caller's sample stays as it was and calls can be nested to
// drop several keys.
QJsonObject without(QJsonObject json, const QString &key)
{
    json.remove(key);
    return json;
}

// Adds the key or replaces its value, again on a copy.
QJsonObject with(QJsonObject json, const QString &key, const QJsonValue &value)
{
    json.insert(key, value);
    return json;
}

// The late or early part of an ask with no amount set: include is true and there is no amount key.
const QJsonObject noCharge { { u"include"_s, true } };

} // namespace

// Needed for the optional and the function to serve as columns of a test table.
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::function<void()>)

class BillRequestsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void settingsReadEveryMember()
    {
        const BillSettings settings = BillSettings::fromJson(billSettingsJson());
        QCOMPARE(settings.prefix, u"SG"_s);
        QVERIFY(settings.serviceOn && settings.gst);
        QCOMPARE(settings.servicePercent, 5);
        QCOMPARE(settings.lateFreeMinutes, 60);
        QCOMPARE(settings.paper, u"a4"_s);
        QCOMPARE(settings.rollLetters, 42);
        QCOMPARE(settings.copies, 2);
        QCOMPARE(settings.language, u"bn"_s);
        QCOMPARE(settings.nextNumber, u"SG/25-26/0008"_s);
        QCOMPARE(settings.restartsOn, QDate(2026, 4, 1));
        QCOMPARE(settings.hotelState->code, u"19"_s);
    }

    // An empty object must still give settings that can print: at least one copy, a known paper
    // and a known roll width.
    void emptySettingsReadAsWhatAPrintCanTake()
    {
        const BillSettings settings = BillSettings::fromJson({});
        QVERIFY(settings.prefix.isEmpty() && settings.lateHalfTill.isEmpty() && settings.earlyHalfFrom.isEmpty()
            && settings.note.isEmpty() && settings.nextNumber.isEmpty() && settings.language.isEmpty());
        QVERIFY(!settings.serviceOn && !settings.gst && !settings.restartsOn && !settings.hotelState);
        QCOMPARE(settings.servicePercent, 0);
        QCOMPARE(settings.lateFreeMinutes, 0);
        QCOMPARE(settings.paper, u"a5"_s);
        QCOMPARE(settings.copies, 1);
        QCOMPARE(settings.rollLetters, 48);
        // With no language in the settings, the one passed in is used, and English when that is
        // empty too.
        QCOMPARE(settings.languageFor(u"bn"_s), u"bn"_s);
        QCOMPARE(settings.languageFor(QString()), u"en"_s);
    }

    // The last column is what toJson writes after the read, so one table can cover members of
    // different types.
    void unknownPrintChoicesReadAsTheDefaults_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QJsonValue>("read");
        QTest::newRow("an unknown paper") << u"paper"_s << QJsonValue(u"a3"_s) << QJsonValue(u"a5"_s);
        QTest::newRow("a roll paper") << u"paper"_s << QJsonValue(u"r58"_s) << QJsonValue(u"r58"_s);
        // Copies are held between 1 and 5: 0 and -2 become 1, and 9 becomes 5.
        QTest::newRow("no copies") << u"copies"_s << QJsonValue(0) << QJsonValue(1);
        QTest::newRow("copies below zero") << u"copies"_s << QJsonValue(-2) << QJsonValue(1);
        QTest::newRow("too many copies") << u"copies"_s << QJsonValue(9) << QJsonValue(5);
        QTest::newRow("copies as text") << u"copies"_s << QJsonValue(u"3"_s) << QJsonValue(3);
        // Only some widths are known. 40 falls back to 48, while the 42 of the sample is kept.
        QTest::newRow("an unknown roll width") << u"rollLetters"_s << QJsonValue(40) << QJsonValue(48);
        // An unknown language becomes empty, not English, which leaves the choice to languageFor.
        QTest::newRow("an unknown language") << u"language"_s << QJsonValue(u"hi"_s) << QJsonValue(QString());
    }
    void unknownPrintChoicesReadAsTheDefaults()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(QJsonValue, read);
        const BillSettings settings = BillSettings::fromJson(with(billSettingsJson(), key, value));
        QCOMPARE(settings.toJson().value(key), read);
    }

    // Unlike an unknown print choice, a wrong JSON type or an unreadable date fails the whole
    // read.
    void settingsOfTheWrongKindFail_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::newRow("a prefix as a number") << u"prefix"_s << QJsonValue(5);
        QTest::newRow("a restart day that is no date") << u"restartsOn"_s << QJsonValue(u"April"_s);
        QTest::newRow("a note as a list") << u"note"_s << QJsonValue(QJsonArray {});
        QTest::newRow("a hotel state as a text") << u"hotelState"_s << QJsonValue(u"19"_s);
    }
    void settingsOfTheWrongKindFail()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, BillSettings::fromJson(with(billSettingsJson(), key, value)));
    }

    // The four keys looked for below are read from an answer but never written, so a changed
    // setting cannot send them back. A new written member changes the count of 11.
    void settingsWriteTheirElevenMembers()
    {
        const BillSettings settings = BillSettings::fromJson(billSettingsJson());
        const QJsonObject json = settings.toJson();
        QCOMPARE(json.size(), 11);
        for (const QString &key : { u"nextNumber"_s, u"restartsOn"_s, u"gst"_s, u"hotelState"_s })
            QVERIFY(!json.contains(key));
        // The JSON is compared, not the records, because the four unwritten members are lost on
        // the way and the records would differ.
        QCOMPARE(BillSettings::fromJson(json).toJson(), json);
    }

    // Members left out of the braces keep their loaded values. Undoing the one change must give
    // the loaded settings again, which shows that nothing else moved.
    void copyWithChangesOnlyWhatItIsGiven()
    {
        const BillSettings loaded = BillSettings::fromJson(billSettingsJson());
        const BillSettings changed = loaded.copyWith({ .copies = 3 });
        QCOMPARE(changed.copies, 3);
        BillSettings back = changed;
        back.copies = loaded.copies;
        QCOMPARE(back, loaded);
        QCOMPARE(loaded.copyWith({}), loaded);
        // A copy obeys the same limit as a read: 9 copies become 5.
        QCOMPARE(loaded.copyWith({ .copies = 9 }).copies, 5);
        // An empty text counts as given, so the prefix is cleared instead of staying "SG".
        QCOMPARE(loaded.copyWith({ .prefix = u""_s, .serviceOn = false }).prefix, QString());
    }

    // Settings are the same when the members they write agree after reading. Differences in the
    // unwritten members, or in how a number is spelled, do not count.
    void sameComparesTheWrittenMembersAsPrinted_data()
    {
        QTest::addColumn<QJsonObject>("other");
        QTest::addColumn<bool>("same");
        const QJsonObject base = billSettingsJson();
        QJsonObject reordered;
        const QStringList keys = base.keys();
        for (auto key = keys.crbegin(); key != keys.crend(); ++key)
            reordered.insert(*key, base.value(*key));
        QTest::newRow("keys in another order") << reordered << true;
        QTest::newRow("another next number") << with(base, u"nextNumber"_s, u"SG/25-26/0099"_s) << true;
        QTest::newRow("another restart day") << without(base, u"restartsOn"_s) << true;
        QTest::newRow("no GST and no state") << without(without(base, u"gst"_s), u"hotelState"_s) << true;
        QTest::newRow("a percent written as text") << with(base, u"servicePercent"_s, u"5"_s) << true;
        QTest::newRow("a percent with its fraction") << with(base, u"servicePercent"_s, 5.5) << false;
        // 2.7 is cut to 2, the number of copies in the sample, so nothing differs. The percent
        // above keeps its fraction, so 5.5 is not 5.
        QTest::newRow("copies as a fraction") << with(base, u"copies"_s, 2.7) << true;
        QTest::newRow("another note") << with(base, u"note"_s, u"Check-out 10 am."_s) << false;
        QTest::newRow("the charge off") << with(base, u"serviceOn"_s, false) << false;
    }
    void sameComparesTheWrittenMembersAsPrinted()
    {
        QFETCH(QJsonObject, other);
        QFETCH(bool, same);
        const BillSettings base = BillSettings::fromJson(billSettingsJson());
        QCOMPARE(base.same(BillSettings::fromJson(other)), same);
        // Asked from both sides, as the answer must not depend on which settings come first.
        QCOMPARE(BillSettings::fromJson(other).same(base), same);
    }

    // The list of others and both charges go out even when untouched. Guest, discount, service and
    // rates do not appear until they are set.
    void aFreshAskSendsItsFourKeys()
    {
        const QJsonObject body = BillAsk(u"b1"_s).toJson();
        QCOMPARE(body,
            (QJsonObject { { u"bookingId"_s, u"b1"_s }, { u"others"_s, QJsonArray {} }, { u"late"_s, noCharge },
                { u"early"_s, noCharge } }));
    }

    void anAskSendsWhatIsSet()
    {
        BillAsk ask(u"b1"_s);
        ask.name = u"Ravi Das"_s;
        ask.mobile = u"9830012345"_s;
        // The first line has a blank text and no amount, so it is dropped. The second is kept for
        // its text, trimmed, with the missing amount sent as 0; the third is kept for its amount
        // of 50 though its text is empty.
        ask.others = { { u"  "_s, 0.0, false }, { u" Dinner "_s, std::nullopt, true }, { QString(), 50.0, false } };
        ask.discountMode = u"percent"_s;
        ask.discountValue = 10;
        ask.discountReason = u"  Regular  "_s;
        // False is a choice of its own and is sent, whereas an unset service leaves the key out.
        ask.service = false;
        ask.includeLate = false;
        ask.earlyAmount = 600;
        // A second rate for a position replaces the first in its place: position 2 goes from 2400
        // to 2300 and stays ahead of position 0. The order is that of the first setting, not of
        // the positions.
        ask.setRate(2, 2400);
        ask.setRate(0, 2600);
        ask.setRate(2, 2300);
        const QJsonObject body = ask.toJson();
        // Name and mobile alone bring in the whole guest, with address and gstin as empty texts.
        QCOMPARE(body.value(u"guest"_s).toObject(),
            (QJsonObject { { u"name"_s, u"Ravi Das"_s }, { u"mobile"_s, u"9830012345"_s }, { u"address"_s, QString() },
                { u"gstin"_s, QString() } }));
        QCOMPARE(body.value(u"others"_s).toArray(),
            (QJsonArray { QJsonObject { { u"text"_s, u"Dinner"_s }, { u"amount"_s, 0 }, { u"food"_s, true } },
                QJsonObject { { u"text"_s, QString() }, { u"amount"_s, 50 }, { u"food"_s, false } } }));
        QCOMPARE(body.value(u"discount"_s).toObject(),
            (QJsonObject { { u"mode"_s, u"percent"_s }, { u"value"_s, 10 }, { u"reason"_s, u"Regular"_s } }));
        QCOMPARE(body.value(u"service"_s), QJsonValue(false));
        QCOMPARE(body.value(u"late"_s).toObject(), (QJsonObject { { u"include"_s, false } }));
        QCOMPARE(body.value(u"early"_s).toObject(), (QJsonObject { { u"include"_s, true }, { u"amount"_s, 600 } }));
        QCOMPARE(body.value(u"rates"_s).toArray(),
            (QJsonArray { QJsonObject { { u"position"_s, 2 }, { u"rate"_s, 2300 } },
                QJsonObject { { u"position"_s, 0 }, { u"rate"_s, 2600 } } }));
    }

    // Neither no value nor zero makes a discount, even when a reason has been given.
    void aDiscountOfNothingSendsNone_data()
    {
        QTest::addColumn<std::optional<double>>("value");
        QTest::newRow("none") << std::optional<double>();
        QTest::newRow("zero") << std::optional<double>(0);
    }
    void aDiscountOfNothingSendsNone()
    {
        QFETCH(std::optional<double>, value);
        BillAsk ask(u"b1"_s);
        ask.discountValue = value;
        ask.discountReason = u"Friend"_s;
        QVERIFY(!ask.toJson().contains(u"discount"_s));
    }

    // An edit is the plain ask with two more keys, so taking them off must leave exactly what
    // toJson gives. The note is trimmed on the way.
    void anEditAddsItsReasonAndNoteLast()
    {
        BillAsk ask(u"b1"_s);
        ask.service = true;
        QJsonObject edit = ask.toEditJson(u"rate"_s, u"  Corporate rate "_s);
        QCOMPARE(edit.value(u"reason"_s), QJsonValue(u"rate"_s));
        QCOMPARE(edit.value(u"note"_s), QJsonValue(u"Corporate rate"_s));
        edit.remove(u"reason"_s);
        edit.remove(u"note"_s);
        QCOMPARE(edit, ask.toJson());
    }

    // Reads one sample of each answer and spot-checks members that need work, such as nested
    // records, lists and a missing ledgerId that stays without a value.
    void listAnswersReadIntoTheirRecords()
    {
        const BillList list = BillList::fromJson(billListJson());
        QCOMPARE(list.counts, (BillCounts { 12, 3, 1 }));
        QCOMPARE(list.items.first().due, 4975);
        QCOMPARE(list.items.first().roomNumbers, QStringList { u"101"_s });
        QVERIFY(!list.items.first().isCharge());
        const DueGroup group = DueGroup::fromJson(duesJson().first().toObject());
        QCOMPARE(group.bills.first().days, 3);
        QVERIFY(!group.ledgerId);
        const ToBill toBill = ToBill::fromJson(toBillJson().first().toObject());
        QCOMPARE(toBill.roomNumbers, QStringList { u"201"_s });
        QVERIFY(toBill.stillIn);
        const MoneyToday today = MoneyToday::fromJson(moneyTodayJson());
        // The modes are kept as a list of pairs, so they stay in the order of the answer, upi
        // before cash, where a sorted map would turn them round.
        QCOMPARE(today.byMode, (QList<std::pair<QString, double>> { { u"upi"_s, 5000 }, { u"cash"_s, 2000 } }));
        QCOMPARE(today.topDues.first(), (TopDue { 4975, u"9830012345"_s, u"Ravi Das"_s }));
    }

    // The sample has upi 5000 and cash 2000. A second upi of 700 replaces the 5000 and is not
    // added to it, and upi stays first. The amount comes as text to show that it is read as
    // leniently as the other numbers.
    void aModeTwiceKeepsItsFirstPlaceAndLastAmount()
    {
        QJsonObject json = moneyTodayJson();
        QJsonArray modes = json.value(u"byMode"_s).toArray();
        modes.append(QJsonObject { { u"mode"_s, u"upi"_s }, { u"amount"_s, u"700"_s } });
        json.insert(u"byMode"_s, modes);
        QCOMPARE(MoneyToday::fromJson(json).byMode, (QList<std::pair<QString, double>> { { u"upi"_s, 700 }, { u"cash"_s, 2000 } }));
    }

    // The reads are wrapped in functions because they throw: run while the table is being built,
    // they would break the data slot instead of being caught in the test.
    void listAnswersMissingWhatTheyNeedFail_data()
    {
        QTest::addColumn<std::function<void()>>("read");
        // The lambda drops the record it reads, so the deduced type is std::function<void()>. It
        // has to match the column's type exactly, and a lambda that returned the record would not.
        QTest::newRow("a list without counts") << std::function([] { BillList::fromJson(without(billListJson(), u"counts"_s)); });
        QTest::newRow("a list without items") << std::function([] { BillList::fromJson(without(billListJson(), u"items"_s)); });
        QTest::newRow("a brief without its time")
            << std::function([] { BillBrief::fromJson(without(billBriefJson(), u"madeAt"_s)); });
        QTest::newRow("a guest's dues without bills")
            << std::function([] { DueGroup::fromJson(without(duesJson().first().toObject(), u"bills"_s)); });
        QTest::newRow("today without its date") << std::function([] { MoneyToday::fromJson(without(moneyTodayJson(), u"date"_s)); });
        QTest::newRow("today on a malformed date")
            << std::function([] { MoneyToday::fromJson(with(moneyTodayJson(), u"date"_s, u"today"_s)); });
        QTest::newRow("a booking to bill without its arrival")
            << std::function([] { ToBill::fromJson(without(toBillJson().first().toObject(), u"in"_s)); });
    }
    void listAnswersMissingWhatTheyNeedFail()
    {
        QFETCH(std::function<void()>, read);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, read());
    }
};

TOLLORA_TEST_MAIN(BillRequestsTest)
#include "tst_bill_requests.moc"
