// The bill screens' small views and the maker's checks: the totals' lines, the chips, the mode
// chips, and every check message in both languages.

#include "bill_json.h"
#include "core/widgets/controls/tag.h"
#include "core/widgets/form/small_controls.h"
#include "features/bills/bill.h"
#include "features/bills/bill_views.h"
#include "features/bills/maker/maker_checks.h"
#include "test_languages.h"
#include "test_main.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

// Checks the totals, the chips and checkMaker directly, on bills built from JSON and on typed
// forms, with no service or page behind them. The rows for checkMaker start from goodForm(), which
// passes, and change only what the case needs, so the one expected key can come from nothing else.
// Those rows carry a whole MakerTyped, and QTest columns need it known as a metatype, which this
// line does.
Q_DECLARE_METATYPE(MakerTyped)

namespace billViews {

// Keeps the order of the lines, so comparing the result checks the order as well as the choice of
// lines.
QStringList titlesOf(const BillTotals &totals)
{
    QStringList titles;
    for (const BillLine *line : totals.lines())
        titles << line->options().title;
    return titles;
}

// Takes out what would add a line to the totals: tax, discount, payments and round-off. The
// discount has to go both as an amount and as an object.
Bill plainBill()
{
    QJsonObject json = billJson();
    json.insert(u"gst"_s, false);
    json.insert(u"discountAmount"_s, 0);
    json.remove(u"discount"_s);
    json.insert(u"payments"_s, QJsonArray());
    json.insert(u"roundOff"_s, 0);
    return Bill::fromJson(json);
}

// GST is on and no GSTIN is given, and that passes: a GSTIN is checked only once something is
// typed. The space inside the mobile is accepted too.
MakerTyped goodForm()
{
    return { .name = u"Ravi Das"_s, .mobile = u"98300 12345"_s, .gst = true };
}

} // namespace billViews

using namespace billViews;

class TestBillViews : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theTotalsShowOnlyTheLinesThatHold()
    {
        const BillTotals alone(english, plainBill());
        QCOMPARE(titlesOf(alone), QStringList { u"Bill total"_s });
        QVERIFY(!alone.lines().first()->options().ruleAbove);

        QJsonObject json = billJson();
        json.insert(u"paid"_s, 12000);
        // The second tax has the same 5% rate under another SAC. Both rows split into 2.5% and
        // 2.5% and read alike, yet they are not merged; the SAC in the small text tells them
        // apart.
        json.insert(u"taxes"_s, QJsonArray { json.value(u"taxes"_s).toArray().first(), QJsonObject { { u"sac"_s, u"996331"_s }, { u"rate"_s, 5 }, { u"tax"_s, 10 } } });
        const BillTotals full(english, Bill::fromJson(json));
        QCOMPARE(titlesOf(full), (QStringList { u"Total before discount"_s, u"Discount"_s, u"Taxable value"_s,
                                     u"CGST 2.5% + SGST 2.5%"_s, u"CGST 2.5% + SGST 2.5%"_s, u"Bill total"_s,
                                     u"Paid before"_s, u"Paid in full"_s }));
        QCOMPARE(full.lines()[3]->options().sub, u"SAC 996311"_s);
        // The last line stays when nothing is left to pay: 12,000 covers the bill, so it reads
        // paid in full with ₹0.
        QCOMPARE(full.lines().last()->options().amount, u"₹0"_s);
        const BillTotals inBengali(bengali, Bill::fromJson(json));
        // The digits turn Bengali while CGST and SGST stay in Latin letters.
        QCOMPARE(inBengali.lines()[3]->options().title, u"CGST ২.৫% + SGST ২.৫%"_s);
    }

    // The rows hold several states at once to fix the order: cancelled wins over 200 to give back,
    // that wins over 500 due, and paid is what remains.
    void theBillChipSaysTheFirstThatApplies_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<double>("due");
        QTest::addColumn<double>("back");
        QTest::addColumn<QString>("text");
        QTest::newRow("cancelled") << true << 500.0 << 200.0 << u"Cancelled"_s;
        QTest::newRow("give back first") << false << 500.0 << 200.0 << u"To give back ₹200"_s;
        QTest::newRow("due") << false << 500.0 << 0.0 << u"Due ₹500"_s;
        QTest::newRow("paid") << false << 0.0 << 0.0 << u"Paid"_s;
    }
    void theBillChipSaysTheFirstThatApplies()
    {
        QFETCH(bool, cancelled);
        QFETCH(double, due);
        QFETCH(double, back);
        QFETCH(QString, text);
        // The chip is made without a parent, so the test has to delete it.
        std::unique_ptr<Tag> chip(billChip(english, cancelled, due, back));
        QCOMPARE(chip->text(), text);
    }

    void theModeChipsMarkOnlyTheChosenMode()
    {
        const ModeChips chips(english, { u"cash"_s, u"upi"_s, u"card"_s }, u"upi"_s, {});
        QCOMPARE(chips.findChild<PickChip *>(u"mode-upi"_s)->look(), PickLook::on);
        QCOMPARE(chips.findChild<PickChip *>(u"mode-cash"_s)->look(), PickLook::normal);
        QCOMPARE(ModeChips(english, {}, {}, {}).findChildren<PickChip *>().size(), 0);
    }

    // A key names the field to mark: o0 is the first extra line, and rate2 carries the 2 given
    // with that rate.
    void everyCheckHasItsMessage_data()
    {
        QTest::addColumn<MakerTyped>("typed");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("bn");
        MakerTyped other = goodForm();
        other.others = { { u"  "_s, u"300"_s } };
        QTest::newRow("line without words") << other << u"o0"_s << u"Write what it is for"_s << u"কীসের জন্য লিখুন"_s;
        MakerTyped why = goodForm();
        // Bengali digits are read as a number; otherwise this would not count as a discount that
        // needs a reason.
        why.discount = u"২০০"_s;
        QTest::newRow("discount without reason") << why << u"why"_s << u"Write why"_s << u"কারণ লিখুন"_s;
        MakerTyped much = goodForm();
        much.discount = u"10000"_s;
        // The reason is filled in so that the missing-reason check stays quiet. A discount equal
        // to the gross is already refused, here 10,000 of 10,000.
        much.discountReason = u"Group"_s;
        much.previewDiscount = 10000;
        much.previewGross = 10000;
        QTest::newRow("discount as large as the bill") << much << u"disc"_s << u"The discount is more than the bill"_s
                                                       << u"ছাড় বিলের চেয়ে বেশি"_s;
        MakerTyped name = goodForm();
        name.name = u"  "_s;
        QTest::newRow("no name") << name << u"name"_s << u"Enter a name"_s << u"নাম লিখুন"_s;
        MakerTyped mobile = goodForm();
        // It has ten digits, so the length is right and the leading 5 alone is refused.
        mobile.mobile = u"5830012345"_s;
        QTest::newRow("mobile from 5") << mobile << u"mobile"_s << u"A mobile number has 10 digits, like 98765 43210"_s
                                       << u"মোবাইল নম্বরে ১০টি সংখ্যা, যেমন 98765 43210"_s;
        MakerTyped gstin = goodForm();
        gstin.gstin = u"19AB"_s;
        QTest::newRow("short GSTIN") << gstin << u"gstin"_s << u"A GSTIN has 15 letters and numbers, like 22AAAAA0000A1Z5"_s
                                     << u"GSTIN-এ ১৫টি অক্ষর ও সংখ্যা থাকে, যেমন 22AAAAA0000A1Z5"_s;
        MakerTyped rate { goodForm() };
        rate.change = true;
        // With change on, a reason is demanded. Giving one leaves the zero rate as the only error.
        rate.reason = u"wrong"_s;
        rate.rates = { { 2, u"0"_s } };
        QTest::newRow("rate of 0") << rate << u"rate2"_s << u"Enter the rate per night"_s << u"রাতের ভাড়া লিখুন"_s;
        MakerTyped pick = goodForm();
        pick.change = true;
        QTest::newRow("no reason") << pick << u"reason"_s << u"Pick why the bill is changed"_s << u"কেন বদলাচ্ছেন বাছুন"_s;
        // Copied from the row above, so change is already on. Choosing other answers the first
        // demand but raises a second under the same key, hence the different message.
        MakerTyped note = pick;
        note.reason = u"other"_s;
        QTest::newRow("other without a note") << note << u"reason"_s << u"Write the reason"_s << u"কারণ লিখুন"_s;
    }
    void everyCheckHasItsMessage()
    {
        QFETCH(MakerTyped, typed);
        QFETCH(QString, key);
        QFETCH(QString, en);
        QFETCH(QString, bn);
        const MakerErrors english_ = checkMaker(english, typed);
        // The full list of keys is compared, so an extra error fails the row even when the
        // expected one is there.
        QCOMPARE(english_.keys(), QStringList { key });
        QCOMPARE(english_.value(key), en);
        QCOMPARE(checkMaker(bengali, typed).value(key), bn);
    }

    // A country code or a leading 0 before the ten digits is allowed. Without GST even a malformed
    // GSTIN is ignored, and a typed 0 counts as no discount, so no reason is asked for.
    void whatPassesTheChecks_data()
    {
        QTest::addColumn<MakerTyped>("typed");
        MakerTyped country = goodForm();
        country.mobile = u"+91 98300 12345"_s;
        QTest::newRow("country code") << country;
        MakerTyped trunk = goodForm();
        trunk.mobile = u"098300 12345"_s;
        QTest::newRow("leading 0") << trunk;
        MakerTyped noGst = goodForm();
        noGst.gst = false;
        noGst.gstin = u"bad"_s;
        QTest::newRow("no GSTIN checked without GST") << noGst;
        MakerTyped zero = goodForm();
        zero.discount = u"0"_s;
        QTest::newRow("a discount of 0 needs no reason") << zero;
    }
    void whatPassesTheChecks()
    {
        QFETCH(MakerTyped, typed);
        QCOMPARE(checkMaker(english, typed), MakerErrors());
    }
};

TOLLORA_TEST_MAIN(TestBillViews)
#include "tst_bill_views.moc"
