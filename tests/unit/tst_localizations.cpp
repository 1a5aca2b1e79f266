/*
 * Compares the English and Bengali wordings of counted messages with full expected sentences, then
 * checks how a language object is reached from a QLocale, a Language or a Ctx. The data rows name
 * a message as text, and a dispatcher turns that name into a call with fixed arguments, so one
 * test body serves eleven messages in both languages. Qt Test pairs a slot with the `_data` slot
 * of the same name and runs it once per row. The tests share no state, so their order doesn't
 * matter.
 */
#include "core/theme/ctx.h"
#include "l10n/app_localizations.h"
#include "l10n/app_localizations_bn.h"
#include "l10n/app_localizations_en.h"
#include "test_main.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Every message with fixed words for its text arguments; calSum's capacity is the count + 10.
QString message(const AppLocalizations &l, const QString &name, int n)
{
    // The amount arrives as finished text, so its digits stay Latin in the Bengali sentences too.
    // Only the int arguments are written in the digits of the language.
    const QString amount = u"₹500"_s;
    if (name == u"bkSeasonSome")
        return l.bkSeasonSome(n, u"N"_s, u"S"_s, u"D"_s);
    // The third argument is the percentage, handed in ready and not worked out from the other two.
    // With n = 1250 the sentence reads 1,250 of 1,260 and 1,250%, which shows that the percentage
    // is grouped like the other numbers.
    if (name == u"calSum")
        return l.calSum(n, n + 10, n);
    if (name == u"seHist")
        return l.seHist(u"W"_s, u"H"_s, n, amount);
    if (name == u"seHistMade")
        return l.seHistMade(u"W"_s, u"H"_s, u"G"_s, n, amount);
    if (name == u"seSub")
        return l.seSub(n, amount);
    if (name == u"seTDone")
        return l.seTDone(n, amount, u"H"_s);
    if (name == u"seCardSub")
        return l.seCardSub(n, u"M"_s);
    // The phone number is text as well, so it must come through unchanged, without grouping or
    // Bengali digits.
    if (name == u"waNumberSub")
        return l.waNumberSub(u"98310 12345"_s, n, u"O"_s);
    if (name == u"waNote")
        return l.waNote(u"Nm"_s, n, u"P"_s);
    if (name == u"actAccSorted")
        return l.actAccSorted(u"H"_s, n, amount);
    if (name == u"actAccSortedMade")
        return l.actAccSortedMade(u"H"_s, u"G"_s, n, amount);
    // A name that matches no branch gives a null string. Since each row expects a non-empty
    // sentence, a misspelt name fails the comparison instead of passing unnoticed. A new message
    // needs a branch here as well as its rows.
    return {};
}

} // namespace

class LocalizationsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Eleven messages are each tried with three counts: 0 and 1 for the choice of plural form,
    // 1250 for digit grouping. In English 0 takes the plural ("0 expenses") and 1 the singular. In
    // Bengali the noun stays the same and just the digits change.
    void messagesJoinTheirPiecesInEachLanguage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("bn");
        QTest::newRow("bkSeasonSome 0") << u"bkSeasonSome"_s << 0 << u"0 of the N are in S (D): the season rate there, the normal rate for the rest."_s << u"মোট N, তার মধ্যে ০টি S সিজনে (D): সেখানে সিজনের ভাড়া, বাকিগুলোয় সাধারণ।"_s;
        QTest::newRow("calSum 0") << u"calSum"_s << 0 << u"Room-nights booked 0 of 10 · 0%"_s << u"রুম-রাত বুক ১০-এর মধ্যে ০ · ০%"_s;
        QTest::newRow("seHist 0") << u"seHist"_s << 0 << u"W moved 0 expenses from Something else to H, ₹500"_s << u"W “অন্য কিছু” থেকে ০টি খরচ H-এ সরালেন, ₹500"_s;
        QTest::newRow("seHistMade 0") << u"seHistMade"_s << 0 << u"W made the head H (G) and moved 0 expenses from Something else to it, ₹500"_s << u"W H ঘর বানালেন (G), “অন্য কিছু” থেকে ০টি খরচ সেখানে সরালেন, ₹500"_s;
        QTest::newRow("seSub 0") << u"seSub"_s << 0 << u"0 expenses, ₹500. Tick the ones that belong together."_s << u"০টি খরচ, ₹500। যেগুলো একসাথে যায় সেগুলোয় টিক দিন।"_s;
        QTest::newRow("seTDone 0") << u"seTDone"_s << 0 << u"0 expenses, ₹500, moved to H"_s << u"০টি খরচ, ₹500, H-এ সরল"_s;
        QTest::newRow("seCardSub 0") << u"seCardSub"_s << 0 << u"0 expenses in M. Give the ones that repeat a head of their own, so the reports say what the money went on."_s << u"M মাসে ০টি খরচ। যেগুলো বারবার আসে সেগুলোকে নিজের ঘর দিন, তাহলে রিপোর্টে বোঝা যায় টাকা কিসে গেল।"_s;
        // Zero has words of its own in this message, "no other booking", in both languages. waNote
        // below writes the plain number for the same count, "0 other bookings", so the two can't
        // share one plural rule.
        QTest::newRow("waNumberSub 0") << u"waNumberSub"_s << 0 << u"98310 12345 · this number’s ledger · no other booking · O"_s << u"98310 12345 · এই নম্বরের খাতা · আর কোনো বুকিং নেই · O"_s;
        QTest::newRow("waNote 0") << u"waNote"_s << 0 << u"This number’s ledger is in the name Nm (0 other bookings). If P pays separately, give them their own ledger."_s << u"এই নম্বরের খাতা Nm-এর নামে (আরও ০টি বুকিং)। P আলাদা টাকা দিলে তাঁর নিজের খাতা দিন।"_s;
        QTest::newRow("actAccSorted 0") << u"actAccSorted"_s << 0 << u"Moved 0 expenses from Something else to H, ₹500"_s << u"“অন্য কিছু” থেকে ০টি খরচ H-এ সরালেন, ₹500"_s;
        QTest::newRow("actAccSortedMade 0") << u"actAccSortedMade"_s << 0 << u"Made the head H (G) and moved 0 expenses from Something else to it, ₹500"_s << u"H খরচের ঘর বানালেন (G), “অন্য কিছু” থেকে ০টি খরচ সেখানে সরালেন, ₹500"_s;
        // The count also governs the English verb: "1 of the N is" against "0 of the N are".
        QTest::newRow("bkSeasonSome 1") << u"bkSeasonSome"_s << 1 << u"1 of the N is in S (D): the season rate there, the normal rate for the rest."_s << u"মোট N, তার মধ্যে ১টি S সিজনে (D): সেখানে সিজনের ভাড়া, বাকিগুলোয় সাধারণ।"_s;
        QTest::newRow("calSum 1") << u"calSum"_s << 1 << u"Room-nights booked 1 of 11 · 1%"_s << u"রুম-রাত বুক ১১-এর মধ্যে ১ · ১%"_s;
        QTest::newRow("seHist 1") << u"seHist"_s << 1 << u"W moved 1 expense from Something else to H, ₹500"_s << u"W “অন্য কিছু” থেকে ১টি খরচ H-এ সরালেন, ₹500"_s;
        QTest::newRow("seHistMade 1") << u"seHistMade"_s << 1 << u"W made the head H (G) and moved 1 expense from Something else to it, ₹500"_s << u"W H ঘর বানালেন (G), “অন্য কিছু” থেকে ১টি খরচ সেখানে সরালেন, ₹500"_s;
        QTest::newRow("seSub 1") << u"seSub"_s << 1 << u"1 expense, ₹500. Tick the ones that belong together."_s << u"১টি খরচ, ₹500। যেগুলো একসাথে যায় সেগুলোয় টিক দিন।"_s;
        QTest::newRow("seTDone 1") << u"seTDone"_s << 1 << u"1 expense, ₹500, moved to H"_s << u"১টি খরচ, ₹500, H-এ সরল"_s;
        QTest::newRow("seCardSub 1") << u"seCardSub"_s << 1 << u"1 expense in M. Give the ones that repeat a head of their own, so the reports say what the money went on."_s << u"M মাসে ১টি খরচ। যেগুলো বারবার আসে সেগুলোকে নিজের ঘর দিন, তাহলে রিপোর্টে বোঝা যায় টাকা কিসে গেল।"_s;
        QTest::newRow("waNumberSub 1") << u"waNumberSub"_s << 1 << u"98310 12345 · this number’s ledger · 1 other booking · O"_s << u"98310 12345 · এই নম্বরের খাতা · আরও ১টি বুকিং · O"_s;
        QTest::newRow("waNote 1") << u"waNote"_s << 1 << u"This number’s ledger is in the name Nm (1 other booking). If P pays separately, give them their own ledger."_s << u"এই নম্বরের খাতা Nm-এর নামে (আরও ১টি বুকিং)। P আলাদা টাকা দিলে তাঁর নিজের খাতা দিন।"_s;
        QTest::newRow("actAccSorted 1") << u"actAccSorted"_s << 1 << u"Moved 1 expense from Something else to H, ₹500"_s << u"“অন্য কিছু” থেকে ১টি খরচ H-এ সরালেন, ₹500"_s;
        QTest::newRow("actAccSortedMade 1") << u"actAccSortedMade"_s << 1 << u"Made the head H (G) and moved 1 expense from Something else to it, ₹500"_s << u"H খরচের ঘর বানালেন (G), “অন্য কিছু” থেকে ১টি খরচ সেখানে সরালেন, ₹500"_s;
        // With four digits the Indian and the Western grouping agree, 1,250 in both. They part
        // from six digits on (1,00,000 against 100,000), which these rows don't reach.
        QTest::newRow("bkSeasonSome 1250") << u"bkSeasonSome"_s << 1250 << u"1,250 of the N are in S (D): the season rate there, the normal rate for the rest."_s << u"মোট N, তার মধ্যে ১,২৫০টি S সিজনে (D): সেখানে সিজনের ভাড়া, বাকিগুলোয় সাধারণ।"_s;
        // Bengali names the capacity before the booked count, the reverse of English. The
        // arguments must therefore be placed by meaning, not by the order in which they are
        // passed.
        QTest::newRow("calSum 1250") << u"calSum"_s << 1250 << u"Room-nights booked 1,250 of 1,260 · 1,250%"_s << u"রুম-রাত বুক ১,২৬০-এর মধ্যে ১,২৫০ · ১,২৫০%"_s;
        QTest::newRow("seHist 1250") << u"seHist"_s << 1250 << u"W moved 1,250 expenses from Something else to H, ₹500"_s << u"W “অন্য কিছু” থেকে ১,২৫০টি খরচ H-এ সরালেন, ₹500"_s;
        QTest::newRow("seHistMade 1250") << u"seHistMade"_s << 1250 << u"W made the head H (G) and moved 1,250 expenses from Something else to it, ₹500"_s << u"W H ঘর বানালেন (G), “অন্য কিছু” থেকে ১,২৫০টি খরচ সেখানে সরালেন, ₹500"_s;
        QTest::newRow("seSub 1250") << u"seSub"_s << 1250 << u"1,250 expenses, ₹500. Tick the ones that belong together."_s << u"১,২৫০টি খরচ, ₹500। যেগুলো একসাথে যায় সেগুলোয় টিক দিন।"_s;
        QTest::newRow("seTDone 1250") << u"seTDone"_s << 1250 << u"1,250 expenses, ₹500, moved to H"_s << u"১,২৫০টি খরচ, ₹500, H-এ সরল"_s;
        QTest::newRow("seCardSub 1250") << u"seCardSub"_s << 1250 << u"1,250 expenses in M. Give the ones that repeat a head of their own, so the reports say what the money went on."_s << u"M মাসে ১,২৫০টি খরচ। যেগুলো বারবার আসে সেগুলোকে নিজের ঘর দিন, তাহলে রিপোর্টে বোঝা যায় টাকা কিসে গেল।"_s;
        QTest::newRow("waNumberSub 1250") << u"waNumberSub"_s << 1250 << u"98310 12345 · this number’s ledger · 1,250 other bookings · O"_s << u"98310 12345 · এই নম্বরের খাতা · আরও ১,২৫০টি বুকিং · O"_s;
        QTest::newRow("waNote 1250") << u"waNote"_s << 1250 << u"This number’s ledger is in the name Nm (1,250 other bookings). If P pays separately, give them their own ledger."_s << u"এই নম্বরের খাতা Nm-এর নামে (আরও ১,২৫০টি বুকিং)। P আলাদা টাকা দিলে তাঁর নিজের খাতা দিন।"_s;
        QTest::newRow("actAccSorted 1250") << u"actAccSorted"_s << 1250 << u"Moved 1,250 expenses from Something else to H, ₹500"_s << u"“অন্য কিছু” থেকে ১,২৫০টি খরচ H-এ সরালেন, ₹500"_s;
        QTest::newRow("actAccSortedMade 1250") << u"actAccSortedMade"_s << 1250 << u"Made the head H (G) and moved 1,250 expenses from Something else to it, ₹500"_s << u"H খরচের ঘর বানালেন (G), “অন্য কিছু” থেকে ১,২৫০টি খরচ সেখানে সরালেন, ₹500"_s;
    }
    void messagesJoinTheirPiecesInEachLanguage()
    {
        // QFETCH finds a column by the variable's name and type, so both must agree with the
        // addColumn calls in the `_data` slot.
        QFETCH(QString, name);
        QFETCH(int, count);
        QFETCH(QString, en);
        QFETCH(QString, bn);
        // A failed QCOMPARE leaves the slot, so when the English text is wrong the Bengali one
        // isn't compared for that row.
        QCOMPARE(message(AppLocalizations::of(Language::En), name, count), en);
        QCOMPARE(message(AppLocalizations::of(Language::Bn), name, count), bn);
    }

    void calSumOfAnEmptyMonth()
    {
        // The rows above have a capacity of at least 10. Here the capacity is zero too, and the
        // sentence must still come out whole, with 0%.
        QCOMPARE(AppLocalizations::of(Language::En).calSum(0, 0, 0), u"Room-nights booked 0 of 0 · 0%"_s);
    }

    // Each supported language is tried bare and with a territory. A comparison of whole locale
    // names would refuse bn_IN or en_GB, and QLocale picks a likely territory by itself when given
    // just a language code.
    void supportIsByLanguageAlone_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("supported");
        QTest::newRow("bn") << u"bn"_s << true;
        QTest::newRow("bn_IN") << u"bn_IN"_s << true;
        QTest::newRow("en") << u"en"_s << true;
        QTest::newRow("en_GB") << u"en_GB"_s << true;
        QTest::newRow("hi") << u"hi"_s << false;
        QTest::newRow("fr") << u"fr"_s << false;
    }
    void supportIsByLanguageAlone()
    {
        QFETCH(QString, locale);
        QFETCH(bool, supported);
        QCOMPARE(AppLocalizations::isSupported(QLocale(locale)), supported);
    }

    // The concrete class is checked as well as the name, because a wrong object could still report
    // the right name. The territory is dropped on the way: en_US gives "en" and bn_IN gives "bn".
    void lookupGivesTheClassOfTheLanguage()
    {
        const auto english = lookupAppLocalizations(QLocale(u"en_US"_s));
        // dynamic_cast on a pointer gives null for another class, which QVERIFY counts as a
        // failure. The smart pointer keeps ownership throughout.
        QVERIFY(dynamic_cast<const AppLocalizationsEn *>(english.get()));
        QCOMPARE(english->localeName(), u"en"_s);
        const auto bengali = lookupAppLocalizations(QLocale(u"bn_IN"_s));
        QVERIFY(dynamic_cast<const AppLocalizationsBn *>(bengali.get()));
        QCOMPARE(bengali->localeName(), u"bn"_s);
    }

    void lookupOfAnotherLanguageNamesIt()
    {
        // The try is written out because the message is examined too, not just the type. An
        // exception of another type isn't caught here.
        try {
            lookupAppLocalizations(QLocale(u"hi_IN"_s));
            // Reached when the lookup returns normally. There is no fallback to English for an
            // unsupported language.
            QFAIL("no error");
        } catch (const std::invalid_argument &error) {
            // The message has to hold the full locale name, territory included. The second
            // argument prints the actual message when the check fails.
            QVERIFY2(QString::fromUtf8(error.what()).contains(u"hi_IN"_s), error.what());
        }
    }

    // `of` also accepts a whole Ctx, and the language in it alone decides here, as the other
    // fields keep their defaults.
    void contextGivesItsLanguagesObject()
    {
        QCOMPARE(AppLocalizations::of(Ctx{.language = Language::Bn}).localeName(), u"bn"_s);
        QCOMPARE(AppLocalizations::of(Ctx{.language = Language::En}).localeName(), u"en"_s);
    }
};

// The class stands in a .cpp file, so the moc output has to be included after it. Without that
// include the Q_OBJECT members would have no definitions.
TOLLORA_TEST_MAIN(LocalizationsTest)
#include "tst_localizations.moc"
