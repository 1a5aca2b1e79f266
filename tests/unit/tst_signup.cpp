// Self sign-up's own rules: the checks of the form, the answer to a code request, the countdown
// and the bodies sent to the service.

#include "core/theme/ctx.h"
#include "features/not_added/signup_api.h"
#include "features/not_added/signup_form.h"
#include "features/not_added/signup_inputs.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The two contexts differ only in language. signupErrors picks its wording by it and countdownText
// its digits.
const Ctx en { .language = Language::En };
const Ctx bn { .language = Language::Bn };

// A form that passes every check.
SignupForm goodForm()
{
    // The GSTIN stays empty because it is optional, and the mobile is ten digits without a country
    // code. A test that changes one field can therefore put any error down to that field.
    return { .hotel = u"Sea View"_s, .town = u"Digha"_s, .owner = u"Ratna Das"_s, .mobile = u"9876543210"_s,
        .gstin = {}, .state = u"West Bengal"_s };
}

// The entry's id is text even when a number comes in: 42 becomes "42". An answer whose hotelId is
// the number 42 then differs in type from the entry it has to match.
QJsonObject hotelEntry(const QJsonValue &id)
{
    return { { u"id"_s, id.isDouble() ? QString::number(id.toInt()) : id.toString() }, { u"name"_s, u"Sea View"_s } };
}

// The account lists two hotels, "h0" and "42", while hotelId goes in just as the caller gives it.
// That lets a test choose its type, or an id that is not in the list.
QJsonObject created(const QJsonValue &hotelId)
{
    const QJsonObject user { { u"id"_s, u"u1"_s }, { u"email"_s, u"ratna@gmail.com"_s }, { u"name"_s, u"Ratna"_s } };
    return { { u"me"_s, QJsonObject { { u"user"_s, user }, { u"hotels"_s, QJsonArray { hotelEntry(u"h0"_s), hotelEntry(42) } } } },
        { u"hotelId"_s, hotelId } };
}

} // namespace

class SignupTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row puts one value into an otherwise good form. An empty error means that the value
    // must pass.
    void checksNameEachFailingField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("error");
        const QString name = u"Write the hotel's name."_s;
        const QString mobile = u"Type a 10-digit WhatsApp number, like 98765 43210."_s;
        const QString gstin = u"That GSTIN doesn't look right (15 letters and digits), or leave it empty."_s;
        QTest::newRow("a hotel name of one character") << u"hotel"_s << u"S"_s << name;
        // Three blanks are long enough as typed, so this row fails only if the length is counted
        // after trimming. The town " D " below works the same way.
        QTest::newRow("a hotel name of blanks") << u"hotel"_s << u"   "_s << name;
        QTest::newRow("a hotel name of two characters") << u"hotel"_s << u"Sa"_s << QString();
        QTest::newRow("a town of one character") << u"town"_s << u" D "_s << u"Write the town."_s;
        QTest::newRow("a town of two characters") << u"town"_s << u"Di"_s << QString();
        QTest::newRow("an owner of one character") << u"owner"_s << u"R"_s << u"Write your name."_s;
        QTest::newRow("an owner of two characters") << u"owner"_s << u"Ra"_s << QString();
        QTest::newRow("no state") << u"state"_s << QString() << u"Pick the state."_s;
        QTest::newRow("the country code in front") << u"mobile"_s << u"+91 9876543210"_s << QString();
        // The length is right here, so only the leading 5 can cause the refusal.
        QTest::newRow("ten digits from 5") << u"mobile"_s << u"5876543210"_s << mobile;
        QTest::newRow("nine digits") << u"mobile"_s << u"987654321"_s << mobile;
        QTest::newRow("no GSTIN") << u"gstin"_s << QString() << QString();
        QTest::newRow("a GSTIN") << u"gstin"_s << u"19ABCDE1234F1Z5"_s << QString();
        QTest::newRow("a GSTIN in lower case") << u"gstin"_s << u"19abcde1234f1z5"_s << QString();
        // It has 15 letters and digits like the good one above and differs only in Y for Z, so
        // checking length and character set alone would let it through.
        QTest::newRow("another letter than Z in the 14th place") << u"gstin"_s << u"19ABCDE1234F1Y5"_s << gstin;
        QTest::newRow("a GSTIN of 14 characters") << u"gstin"_s << u"19ABCDE1234F1Z"_s << gstin;
    }

    void checksNameEachFailingField()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, error);
        SignupForm form = goodForm();
        // The state is an optional, not a plain QString like the other fields, so the member
        // pointer below can't reach it. An empty value in the row stands for no state picked.
        if (field == u"state"_s)
            form.state = value.isEmpty() ? std::nullopt : std::optional(value);
        else {
            // A field name not listed here falls through to gstin, so a row for a new field needs
            // its own branch.
            QString SignupForm::*member = field == u"hotel"_s ? &SignupForm::hotel
                : field == u"town"_s                         ? &SignupForm::town
                : field == u"owner"_s                        ? &SignupForm::owner
                : field == u"mobile"_s                       ? &SignupForm::mobile
                                                             : &SignupForm::gstin;
            form.*member = value;
        }
        const QMap<QString, QString> errors = signupErrors(en, form);
        QCOMPARE(errors.value(field), error);
        // value() gives empty text for a missing key too, so the comparison above can't tell a
        // passed field from one listed with an empty message. The size settles that, and also
        // shows that no other field was reported.
        QCOMPARE(errors.size(), error.isEmpty() ? 0 : 1);
    }

    void anEmptyFormFailsEveryRequiredFieldInBengaliToo()
    {
        const QMap<QString, QString> errors = signupErrors(bn, SignupForm {});
        // QMap returns its keys sorted, so this list is alphabetical rather than in the order of
        // the form. The GSTIN is absent because it may be empty.
        QCOMPARE(errors.keys(), (QStringList { u"hotel"_s, u"mobile"_s, u"owner"_s, u"state"_s, u"town"_s }));
        QCOMPARE(errors.value(u"mobile"_s), u"১০ অঙ্কের WhatsApp নম্বর লিখুন, যেমন 98765 43210।"_s);
    }

    void theStatesAreTheThirtySixInOrder()
    {
        // The size catches an added or lost entry, and the two ends catch a list that starts or
        // finishes with another state.
        QCOMPARE(signupStates().size(), 36);
        QCOMPARE(signupStates().first(), u"Andaman and Nicobar Islands"_s);
        QCOMPARE(signupStates().last(), u"West Bengal"_s);
    }

    void aMobileWithTheCountryCodeIsSentWithAllItsDigits()
    {
        SignupForm form = goodForm();
        form.mobile = u"+91 9876543210"_s;
        // The plus and the blank go, but the 91 stays, which makes twelve digits; a number typed
        // without the code keeps its ten.
        QCOMPARE(form.mobileDigits(), u"919876543210"_s);
    }

    void theMobileFilterKeepsDigitsBlanksAndPlus()
    {
        const MobileFormatter filter;
        // The Bengali digits become 98 and the x is dropped, so nine characters shrink to eight.
        // The caret at 8 is then the end of the new text.
        QCOMPARE(filter.format({ u"+91 ৯৮x76"_s, 8 }), (EditValue { u"+91 9876"_s, 8 }));
        // Nothing needs filtering here, so the caret must stay at 2, in the middle of the text,
        // and not jump to the end.
        QCOMPARE(filter.format({ u"+91 98"_s, 2 }), (EditValue { u"+91 98"_s, 2 }));
    }

    void theGstinFilterUpperCasesAndKeepsTheCaret()
    {
        const UpperFormatter filter;
        // Upper-casing these characters keeps the length, so position 3 still lies between the
        // same two characters.
        QCOMPARE(filter.format({ u"19abcde"_s, 3 }), (EditValue { u"19ABCDE"_s, 3 }));
    }

    void tickingStampsTheMomentAndUntickingForgetsIt()
    {
        SignupForm form;
        const QDateTime now(QDate(2026, 12, 15), QTime(10, 0));
        // The moment is passed in and not read from a clock, which lets the test compare it
        // exactly.
        form.setAgreed(true, now);
        QCOMPARE(form.agreedAt, now);
        form.setAgreed(false, now);
        QVERIFY(!form.agreed);
        QCOMPARE(form.agreedAt, std::nullopt);
    }

    void aCodeAnswerIsReadLeniently_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("sentTo");
        QTest::addColumn<int>("again");
        QTest::addColumn<QString>("devCode");
        QTest::newRow("full") << QByteArray(R"({"sentTo":"+91 98765 43210","again":60,"devCode":"123456"})")
                              << u"+91 98765 43210"_s << 60 << u"123456"_s;
        // The fraction is cut off, not rounded: "45.9" gives 45, where rounding would give 46.
        QTest::newRow("again as text with a fraction") << QByteArray(R"({"again":"45.9"})") << QString() << 45 << QString();
        // Text that is no number counts as 0, and a devCode that is a number instead of text is
        // treated as absent.
        QTest::newRow("again unreadable") << QByteArray(R"({"again":"soon","devCode":7})") << QString() << 0 << QString();
        // Converting a double outside the range of int is undefined in C++, so such a value has to
        // be clamped to the nearest limit first. The next row does the same at the lower end, from
        // text.
        QTest::newRow("again beyond a whole number") << QByteArray(R"({"again":1e103})") << QString()
                                                     << std::numeric_limits<int>::max() << QString();
        QTest::newRow("again far below zero") << QByteArray(R"({"again":"-1e103"})") << QString()
                                              << std::numeric_limits<int>::min() << QString();
        QTest::newRow("empty") << QByteArray("{}") << QString() << 0 << QString();
    }

    void aCodeAnswerIsReadLeniently()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, sentTo);
        QFETCH(int, again);
        QFETCH(QString, devCode);
        const SignupCode code = SignupCode::fromJson(QJsonDocument::fromJson(json).object());
        QCOMPARE(code.sentTo, sentTo);
        QCOMPARE(code.again, again);
        // devCode is optional; an absent one is compared as empty text.
        QCOMPARE(code.devCode.value_or(QString()), devCode);
    }

    void theCountdownShowsMinutesAndPaddedSeconds_data()
    {
        QTest::addColumn<bool>("bengali");
        QTest::addColumn<qint64>("msLeft");
        QTest::addColumn<QString>("shown");
        // Part seconds are dropped, so 59,999 ms shows 0:59 and not 1:00. By the same rule 999 ms
        // is zero whole seconds, for which nothing is shown.
        QTest::newRow("a minute less a moment") << false << qint64(59'999) << u"0:59"_s;
        QTest::newRow("over a minute") << false << qint64(125'000) << u"2:05"_s;
        QTest::newRow("less than a second") << false << qint64(999) << QString();
        QTest::newRow("past") << false << qint64(-3'000) << QString();
        QTest::newRow("Bengali") << true << qint64(65'000) << u"১:০৫"_s;
        QTest::newRow("Bengali, two-digit seconds") << true << qint64(59'000) << u"০:৫৯"_s;
    }

    void theCountdownShowsMinutesAndPaddedSeconds()
    {
        QFETCH(bool, bengali);
        QFETCH(qint64, msLeft);
        QFETCH(QString, shown);
        // No countdown at all is compared as empty text, which is what the rows for 999 ms and for
        // a past moment expect.
        QCOMPARE(countdownText(bengali ? bn : en, msLeft).value_or(QString()), shown);
    }

    void theCreationBodyCarriesTheTrimmedFields()
    {
        SignupForm form = goodForm();
        form.hotel = u"  Sea View "_s;
        form.mobile = u"+91 98765 43210"_s;
        form.gstin = u" 19ABCDE1234F1Z5 "_s;
        form.agreed = true;
        const QJsonObject body = SignupApi::createBody(form, u"123456"_s);
        // Comparing whole objects also fails on an extra key. The blanks around the name and the
        // GSTIN are gone, and the mobile is reduced to its twelve digits.
        QCOMPARE(body,
            (QJsonObject { { u"hotelName"_s, u"Sea View"_s }, { u"town"_s, u"Digha"_s }, { u"state"_s, u"West Bengal"_s },
                { u"ownerName"_s, u"Ratna Das"_s }, { u"mobile"_s, u"919876543210"_s }, { u"gstin"_s, u"19ABCDE1234F1Z5"_s },
                { u"agreed"_s, true }, { u"code"_s, u"123456"_s } }));
    }

    void theNewHotelIsFoundByItsIdAsText_data()
    {
        QTest::addColumn<QJsonValue>("hotelId");
        QTest::newRow("text") << QJsonValue(u"42"_s);
        QTest::newRow("number") << QJsonValue(42);
    }

    void theNewHotelIsFoundByItsIdAsText()
    {
        QFETCH(QJsonValue, hotelId);
        const SignupDone done = SignupApi::readCreated(created(hotelId));
        // The wanted hotel is second in the list, so taking the first entry would give "h0" and
        // fail.
        QCOMPARE(done.hotel.id(), u"42"_s);
        QCOMPARE(done.me.hotels().size(), 2);
    }

    void anAnswerWithoutTheNewHotelFails()
    {
        // The first answer names a hotel that its list doesn't hold; the second names "h0" but
        // carries no account to look it up in. Both must throw rather than return a result without
        // a hotel.
        QVERIFY_THROWS_EXCEPTION(std::exception, SignupApi::readCreated(created(u"h9"_s)));
        QVERIFY_THROWS_EXCEPTION(std::exception, SignupApi::readCreated(QJsonObject { { u"hotelId"_s, u"h0"_s } }));
    }
};

TOLLORA_TEST_MAIN(SignupTest)
#include "tst_signup.moc"
