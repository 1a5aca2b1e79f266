// The hotel details form as values: the checks run on saving, what a save sends, when the form
// counts as changed, the offered times, the logo's checks, and the save bar's holder.

#include "core/theme/ctx.h"
#include "features/setup/details/details_form.h"
#include "features/setup/details/logo_pick.h"
#include "core/widgets/form/save_bar.h"
#include "test_main.h"
#include "test_languages.h"

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Change = std::function<void(DetailsValues &)>;

// Every field here passes the checks and is already in the form a save sends, so each test can
// change one thing and know that the outcome comes from it. Keep it that way when editing:
// check-out is before check-in, and the modes stand in the order they are sent.
HotelDetails storedDetails()
{
    HotelDetails details;
    details.name = u"Sagarika Sea View Lodge"_s;
    details.town = u"New Digha"_s;
    details.address = u"Sea Beach Road"_s;
    details.pinCode = u"721428"_s;
    details.state = u"West Bengal"_s;
    details.phones = { u"9733012345"_s };
    details.email = u"stay@sagarika.in"_s;
    details.gstin = u"19ABCDE1234F1Z5"_s;
    details.checkInTime = u"12:00"_s;
    details.checkOutTime = u"11:00"_s;
    details.paymentModes = { u"cash"_s, u"upi"_s };
    return details;
}

// The form loaded from the stored details with one change.
DetailsValues changedBy(const Change &change)
{
    // Loads the form as the page would and then applies the change, so a row works on form values
    // and not on the stored details.
    DetailsValues values = DetailsValues::of(storedDetails());
    change(values);
    return values;
}

// Encodes a real picture in memory. At the default 8 by 8 it is far below the logo's limit, which
// leaves room to pad it up to an exact size.
QByteArray png(int side = 8)
{
    QImage image(side, side, QImage::Format_ARGB32);
    // A new `QImage` has undefined pixels until it is filled.
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}


} // namespace

// Lets a function travel through a test table column. The macro must stand outside any namespace,
// so it comes after the unnamed one that holds the alias.
Q_DECLARE_METATYPE(Change)

class DetailsFormTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachCheckFailsOnItsBadInputAndPassesItsGoodOne_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QStringList>("problems");
        // The `Change` parameter turns each lambda into the column's type; a bare lambda streamed
        // into the row would not match it.
        const auto row = [](const char *name, Change change, QStringList problems) {
            QTest::newRow(name) << change << problems;
        };
        row("as stored", [](DetailsValues &) {}, {});
        row("name of one letter", [](DetailsValues &v) { v.name = u"S"_s; }, { u"name"_s });
        row("name of blanks", [](DetailsValues &v) { v.name = u"    "_s; }, { u"name"_s });
        // The blanks are tidied to "S K" before the length is judged.
        row("name of two letters", [](DetailsValues &v) { v.name = u" S  K "_s; }, {});
        row("no town", [](DetailsValues &v) { v.town = u" "_s; }, { u"town"_s });
        row("five-digit PIN", [](DetailsValues &v) { v.pinCode = u"72142"_s; }, { u"pin"_s });
        // The digits are turned into Latin ones before the check. An empty PIN, e-mail or GSTIN
        // passes, but one that is begun must be complete.
        row("Bengali PIN", [](DetailsValues &v) { v.pinCode = u"৭২১৪২৮"_s; }, {});
        row("no PIN", [](DetailsValues &v) { v.pinCode = {}; }, {});
        // An `@` isn't enough: the part after it needs a dot.
        row("e-mail without a domain", [](DetailsValues &v) { v.email = u"stay@sagarika"_s; }, { u"email"_s });
        row("e-mail with a blank", [](DetailsValues &v) { v.email = u"stay desk@sagarika.in"_s; }, { u"email"_s });
        row("e-mail in capitals", [](DetailsValues &v) { v.email = u" STAY@Sagarika.IN "_s; }, {});
        row("no e-mail", [](DetailsValues &v) { v.email = {}; }, {});
        // Blanks are taken out and letters raised first, which leaves 19ABCDE1234F1Z5, the stored
        // number.
        row("GSTIN with blanks", [](DetailsValues &v) { v.gstin = u"19 abcde 1234 f1z5"_s; }, {});
        row("GSTIN of 14", [](DetailsValues &v) { v.gstin = u"19ABCDE1234F1Z"_s; }, { u"gstin"_s });
        row("GSTIN without its Z", [](DetailsValues &v) { v.gstin = u"19ABCDE1234F1X5"_s; }, { u"gstin"_s });
        // The thirteenth place may not be 0, just as the fourteenth has to be Z in the row above.
        row("GSTIN with a zero entity", [](DetailsValues &v) { v.gstin = u"19ABCDE1234F0Z5"_s; }, { u"gstin"_s });
        row("no GSTIN", [](DetailsValues &v) { v.gstin = {}; }, {});
        row("check-out after check-in", [](DetailsValues &v) {
            v.checkInTime = u"11:00"_s;
            v.checkOutTime = u"12:00"_s;
        }, { u"times"_s });
        // Equal times are allowed; only a check-out later than check-in is refused, as both would
        // need the room at once.
        row("check-out at check-in", [](DetailsValues &v) { v.checkOutTime = v.checkInTime; }, {});
        row("no payment mode", [](DetailsValues &v) { v.paymentModes.clear(); }, { u"pay"_s });
        row("all wrong", [](DetailsValues &v) {
            // Starts from empty values, which leaves the town and the payment modes missing. The
            // row also leans on the default check-out being later than 05:00. The list is compared
            // in order, so it fixes the order of the checks too.
            v = DetailsValues();
            v.name = u"x"_s;
            v.pinCode = u"1"_s;
            v.email = u"x"_s;
            v.gstin = u"x"_s;
            v.checkInTime = u"05:00"_s;
        }, { u"name"_s, u"town"_s, u"pin"_s, u"email"_s, u"gstin"_s, u"times"_s, u"pay"_s });
    }
    void eachCheckFailsOnItsBadInputAndPassesItsGoodOne()
    {
        QFETCH(Change, change);
        QFETCH(QStringList, problems);
        // The checks run on what a save would send, after tidying, and not on the raw typed text.
        // That is why rows with loose blanks or Bengali digits can pass.
        QCOMPARE(DetailsForm::problems(DetailsForm::current(changedBy(change), storedDetails())), problems);
    }

    void theWordsOfEachCheckAreInBothLanguages()
    {
        const Ctx en = inLanguage(Language::En);
        const Ctx bn = inLanguage(Language::Bn);
        QCOMPARE(DetailsForm::problemText(en, u"gstin"_s), u"A GSTIN has 15 letters and numbers, like 27PQRST6789K1Z3"_s);
        QCOMPARE(DetailsForm::problemText(bn, u"gstin"_s), u"GSTIN-এ ১৫টি অক্ষর ও সংখ্যা থাকে, যেমন 27PQRST6789K1Z3"_s);
        QCOMPARE(DetailsForm::problemText(en, u"email"_s), u"Enter a full email, like asha@gmail.com"_s);
        QCOMPARE(DetailsForm::problemText(bn, u"pay"_s), u"অন্তত একটা রাখুন"_s);
        // Texts that are equal in both languages would mean one of them was never translated, so
        // each pair must differ as well as be there.
        for (const QString &key : { u"name"_s, u"town"_s, u"pin"_s, u"email"_s, u"gstin"_s, u"times"_s, u"pay"_s })
            QVERIFY(!DetailsForm::problemText(en, key).isEmpty() && DetailsForm::problemText(en, key) != DetailsForm::problemText(bn, key));
    }

    void aSaveSendsTidiedTextsLatinDigitsAndModesInTheirOrder()
    {
        HotelDetails stored = storedDetails();
        // The logo's time has no field in the form, so it can only come from the stored details
        // and must pass through unchanged.
        stored.logoUpdatedAt = QDateTime(QDate(2026, 12, 1), QTime(10, 0));
        stored.cleanAfterCheckOut = false;
        DetailsValues values = DetailsValues::of(stored);
        values.name = u"  Sagarika   Sea View  "_s;
        values.pinCode = u" ৭২১৪২৮ "_s;
        // Three cases in one list: digits turned Latin with the blanks tidied, a phone of blanks
        // that is left out, and a plus and hyphen that are kept.
        values.phones = { u" ৯৭৩৩  012345 "_s, u"   "_s, u"+91 03220-266123"_s };
        values.email = u" Stay@Sagarika.IN"_s;
        values.gstin = u"19 abcde1234f1z5"_s;
        // Bank is named first, but the modes are sent in a fixed order, cash before bank.
        values.paymentModes = { u"bank"_s, u"cash"_s };
        const HotelDetails sent = DetailsForm::current(values, stored);
        QCOMPARE(sent.name, u"Sagarika Sea View"_s);
        QCOMPARE(sent.pinCode, u"721428"_s);
        QCOMPARE(sent.phones, QStringList({ u"9733 012345"_s, u"+91 03220-266123"_s }));
        QCOMPARE(sent.email, u"stay@sagarika.in"_s);
        QCOMPARE(sent.gstin, u"19ABCDE1234F1Z5"_s);
        QCOMPARE(sent.paymentModes, QStringList({ u"cash"_s, u"bank"_s }));
        QCOMPARE(sent.logoUpdatedAt, stored.logoUpdatedAt);
        // The stored value is false, so true shows that this one is not carried over from the
        // stored details as the logo's time is.
        QVERIFY(sent.cleanAfterCheckOut);
        // Fixes the number of fields in a save: adding one to the details or dropping one must be
        // met by a change here.
        QCOMPARE(sent.toJson().keys().size(), 12);
    }

    void noPhoneLoadsOneEmptyFieldAndSendsAnEmptyList()
    {
        HotelDetails stored = storedDetails();
        stored.phones.clear();
        const DetailsValues values = DetailsValues::of(stored);
        // An empty list still loads as one empty phone, so there is a field to type in. It is
        // dropped again on sending, and so the untouched form doesn't count as changed.
        QCOMPARE(values.phones, QStringList({ QString() }));
        QVERIFY(DetailsForm::current(values, stored).phones.isEmpty());
        QVERIFY(!DetailsForm::dirty(values, stored));
    }

    void theFormIsChangedOnlyWhenASaveWouldSendSomethingElse_data()
    {
        QTest::addColumn<HotelDetails>("stored");
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("dirty");
        const HotelDetails plain = storedDetails();
        HotelDetails capitals = plain;
        capitals.email = u"Stay@Sagarika.IN"_s;
        HotelDetails reordered = plain;
        // A save would send cash before upi, so comparing with the raw stored list would call an
        // untouched form changed. The stored side has to be put in the same form before the two
        // are compared.
        reordered.paymentModes = { u"upi"_s, u"cash"_s };
        HotelDetails loose = plain;
        loose.name = u" Sagarika  Sea View Lodge "_s;
        loose.gstin = u"19abcde1234f1z5"_s;
        HotelDetails unknownState = plain;
        // A state outside the offered list must survive loading, or opening the page would already
        // count as a change.
        unknownState.state = u"Bengal"_s;
        const auto row = [](const char *name, const HotelDetails &stored, Change change, bool dirty) {
            QTest::newRow(name) << stored << change << dirty;
        };
        const Change untouched = [](DetailsValues &) {};
        row("as loaded", plain, untouched, false);
        row("stored e-mail with capitals", capitals, untouched, false);
        row("stored modes in another order", reordered, untouched, false);
        row("stored name with loose blanks and GSTIN in lower case", loose, untouched, false);
        row("stored state not in the list", unknownState, untouched, false);
        row("a trailing blank typed in the name", plain, [](DetailsValues &v) { v.name += u"  "_s; }, false);
        row("the PIN typed in Bengali", plain, [](DetailsValues &v) { v.pinCode = u"৭২১৪২৮"_s; }, false);
        row("an empty phone added", plain, [](DetailsValues &v) { v.phones << QString(); }, false);
        row("a letter typed", plain, [](DetailsValues &v) { v.address += u"s"_s; }, true);
        // What counts is the present value against the stored one, not whether a key was pressed.
        row("typed and typed back", plain, [](DetailsValues &v) { v.address = v.address + u"x"_s; v.address.chop(1); }, false);
        row("a mode picked", plain, [](DetailsValues &v) { v.paymentModes.insert(u"card"_s); }, true);
        row("another time", plain, [](DetailsValues &v) { v.checkOutTime = u"10:30"_s; }, true);
        row("a state picked", unknownState, [](DetailsValues &v) { v.state = u"Odisha"_s; }, true);
        // Unlike the empty phone added above, this takes away the one stored number, so the list
        // sent goes from one entry to none.
        row("a phone emptied", plain, [](DetailsValues &v) { v.phones = { QString() }; }, true);
    }
    void theFormIsChangedOnlyWhenASaveWouldSendSomethingElse()
    {
        QFETCH(HotelDetails, stored);
        QFETCH(Change, change);
        QFETCH(bool, dirty);
        DetailsValues values = DetailsValues::of(stored);
        change(values);
        QCOMPARE(DetailsForm::dirty(values, stored), dirty);
    }

    void timesAreOfferedEveryHalfHourWithOffGridOnesInTimeOrder()
    {
        const QStringList grid = DetailsForm::offeredTimes(u"11:00"_s, u"10:00"_s);
        // Ten hours from 05:00 to 15:00 at two an hour, plus the last one: 21. Both given times
        // lie on the grid, so neither adds an entry.
        QCOMPARE(grid.size(), 21);
        QCOMPARE(grid.first(), u"05:00"_s);
        QCOMPARE(grid.last(), u"15:00"_s);
        const QStringList off = DetailsForm::offeredTimes(u"11:15"_s, u"9:45"_s);
        QCOMPARE(off.size(), 23);
        // Written without its leading zero, this time would sort after 15:00 as text; it lands
        // after 09:30 because the order goes by minutes.
        QCOMPARE(off.indexOf(u"9:45"_s), off.indexOf(u"09:30"_s) + 1);
        QCOMPARE(off.indexOf(u"11:15"_s), off.indexOf(u"11:00"_s) + 1);
        QCOMPARE(DetailsForm::minutes(u"11:15"_s), 675);
        // Without a colon the text is taken as hours, 7 × 60 = 420. An hour that can't be read
        // counts as 0 and leaves the minutes, as the next line shows.
        QCOMPARE(DetailsForm::minutes(u"7"_s), 420);
        QCOMPARE(DetailsForm::minutes(u"x:30"_s), 30);
    }

    void aLogoIsTakenByItsContentUpToOneMebibyte()
    {
        const QByteArray picture = png();
        QCOMPARE(checkLogo(picture).logo->contentType, u"image/png"_s);
        QByteArray exact = picture;
        // Zero bytes after the end of a PNG don't stop it from being read, so padding gives a
        // valid picture of exactly the limit, 1024 × 1024 bytes. One byte more must be refused.
        exact.append(QByteArray(DetailsForm::logoMaxBytes - picture.size(), '\0'));
        QCOMPARE(exact.size(), 1048576);
        QVERIFY(checkLogo(exact).logo);
        QCOMPARE(checkLogo(exact + '\0').problem, std::optional(LogoProblem::big));
        QCOMPARE(checkLogo("just some words, not a picture").problem, std::optional(LogoProblem::kind));
        // The opening bytes are those of a PNG but no picture follows, so the start alone doesn't
        // make a logo.
        QCOMPARE(checkLogo("\x89PNG\r\n\x1a\nbroken").problem, std::optional(LogoProblem::kind));
    }

    void theHolderTellsOnlyWhenTheBarAppearsGoesOrChangesItsBusyLook()
    {
        SaveBarHolder holder;
        QSignalSpy told(&holder, &SaveBarHolder::changed);
        holder.set(std::nullopt);
        QCOMPARE(told.size(), 0);
        int saves = 0;
        holder.set(SaveBarModel { .onSave = [&saves] { ++saves; } });
        QCOMPARE(told.size(), 1);
        // Both models look the same, so no signal goes out. The count of 1 below comes from the
        // first callback, which means that the holder keeps the earlier model: a callback should
        // read the state when it runs, not rely on being replaced.
        holder.set(SaveBarModel { .onSave = [] {} });
        QCOMPARE(told.size(), 1);
        holder.value()->onSave();
        QCOMPARE(saves, 1);
        // The busy look is part of what is shown, so this change is told although the bar was
        // already there.
        holder.set(SaveBarModel { .busy = true });
        QCOMPARE(told.size(), 2);
        holder.set(std::nullopt);
        QCOMPARE(told.size(), 3);
    }

    void aPublishLandsAfterTheFrame()
    {
        SaveBarHolder holder;
        QSignalSpy told(&holder, &SaveBarHolder::changed);
        holder.publish(SaveBarModel {});
        // `publish` only queues the model. `QTRY_VERIFY` then runs the event loop until it has
        // landed; a plain check there would fail.
        QVERIFY(!holder.value());
        QTRY_VERIFY(holder.value());
        holder.publish(SaveBarModel {});
        // Two in a row before the loop runs: the later one wins, and the bar goes. Together with
        // its first appearance that makes two signals.
        holder.publish(std::nullopt);
        QTRY_VERIFY(!holder.value());
        QCOMPARE(told.size(), 2);
    }
};

TOLLORA_TEST_MAIN(DetailsFormTest)
#include "tst_details_form.moc"
