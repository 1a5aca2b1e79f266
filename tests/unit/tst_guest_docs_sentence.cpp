// The history's sentences of ID, register and photo-storage actions, in both languages.

#include "core/format/booking_words.h"
#include "features/guests/history/guest_docs_sentence.h"
#include "test_languages.h"
#include "test_main.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {

// Text that does not parse gives an empty object rather than an error, so each literal has to be
// valid JSON for a row to test what its name says.
QJsonObject json(const char *text) { return QJsonDocument::fromJson(QByteArray(text)).object(); }

// Most rows need a booking and a guest, so the extra details are laid over a fixed base. Passing
// "{}" leaves the base alone. Rows that must lack a guest or a booking number call json()
// directly, because this base always brings both.
QJsonObject withBooking(const char *more)
{
    QJsonObject data = json(R"({"no": 1234, "name": "Sen", "guest": "Rina"})");
    const QJsonObject extra = json(more);
    // The extras go in after the base and insert() replaces a key that is already there, so a row
    // can also override `no`, `name` or `guest`.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        data.insert(it.key(), it.value());
    return data;
}

// Days are worded as the app words them (with the year when it is not this one).
QString withDays(const Ctx &ctx, QString text)
{
    // The three marks stand for fixed days, so a row that uses one must carry the same day in its
    // data: 2025-03-09 for {left}, 2026-03-16 for {till}, and 2026-03-01 to 2026-03-09 for
    // {range}. A text without marks comes back unchanged. The text is taken by value because
    // replace() edits it in place.
    return text.replace(u"{left}"_s, BookingWordsX::dayDate(ctx, QDate(2025, 3, 9)))
        .replace(u"{till}"_s, BookingWordsX::dayDate(ctx, QDate(2026, 3, 16)))
        .replace(u"{range}"_s, BookingWordsX::dayRange(ctx, QDate(2026, 3, 1), QDate(2026, 3, 9)));
}

} // namespace

// One table pairs an action and its details with the full sentence in English and Bengali, a
// second lists input that must give no sentence at all, and a last test passes no details. The
// expected texts are whole sentences, so a change in wording, punctuation or digits fails the row.
class GuestDocsSentenceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this slot first because its name is the test's name with _data added, then
    // runs sentences() once for each row.
    void sentences_data()
    {
        // The values of a row are streamed in the order of these columns and with exactly these
        // types. QFETCH in sentences() finds them by the names given here.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("bn");
        // All optional parts at once, which fixes their order: the repeat word, the side, the
        // booking, the room, the masking, then the phone. In Bengali the booking number 12 turns
        // into Bengali digits, while the room "204" is a text and keeps the digits it came with.
        QTest::newRow("id added, every extra")
            << u"guest.id_added"_s
            << json(R"({"again": true, "room": "204", "masked": "auto", "phone": true, "kind": "aadhaar",
                        "side": "front", "guest": "Rina", "no": 12, "name": "Sen"})")
            << u"Again: Added the Aadhaar front of Rina (booking 12 (Sen)), room 204, the Aadhaar number masked by itself from a phone"_s
            << u"আবার: বুকিং ১২ (Sen)-এর Rina-এর আধার-এর সামনে দিলেন, রুম 204, আধার নম্বর নিজে থেকে মাস্ক হলো (ফোন থেকে)"_s;
        // The number 1234 is grouped as 1,234, and the Bengali sentence also changes its digits.
        // `masked` set to "hand" picks other words than "auto" in the row above, and those words
        // do not depend on the kind: they follow a voter ID here.
        QTest::newRow("id added, by hand")
            << u"guest.id_added"_s << withBooking(R"({"kind": "voter", "side": "back", "masked": "hand"})")
            << u"Added the Voter ID back of Rina (booking 1,234 (Sen)), the Aadhaar number covered by hand"_s
            << u"বুকিং ১,২৩৪ (Sen)-এর Rina-এর ভোটার আইডি-এর পিছন দিলেন, আধার নম্বর হাতে ঢাকা হলো"_s;
        QTest::newRow("masked by hand")
            << u"guest.id_masked"_s << withBooking(R"({"hand": true})")
            << u"The first 8 digits of Rina’s Aadhaar were covered by hand (booking 1,234 (Sen)); the whole number was never kept"_s
            << u"বুকিং ১,২৩৪ (Sen)-এর Rina-এর আধারের প্রথম ৮ সংখ্যা হাতে ঢাকা হলো; পুরো নম্বর কখনো রাখা হয়নি"_s;
        // `hand` is the text "yes" here, not the boolean true, and the sentence falls back to the
        // masking done by itself. Compare the row above, where true gives "by hand".
        QTest::newRow("masked by itself")
            << u"guest.id_masked"_s << withBooking(R"({"hand": "yes"})")
            << u"The first 8 digits of Rina’s Aadhaar were masked by themselves (booking 1,234 (Sen)); the whole number was never kept"_s
            << u"বুকিং ১,২৩৪ (Sen)-এর Rina-এর আধারের প্রথম ৮ সংখ্যা নিজে থেকে মাস্ক হলো; পুরো নম্বর কখনো রাখা হয়নি"_s;
        QTest::newRow("QR matches") << u"guest.id_qr_checked"_s << withBooking(R"({"ok": true})")
                                    << u"Scanned Rina’s Aadhaar QR: UIDAI’s signature matches (booking 1,234 (Sen))"_s
                                    << u"বুকিং ১,২৩৪ (Sen)-এর Rina-এর আধার QR স্ক্যান: UIDAI-র সই মিলেছে"_s;
        // An explicit false is still a finished check, so it gets its own sentence instead of no
        // sentence.
        QTest::newRow("QR does not match")
            << u"guest.id_qr_checked"_s << withBooking(R"({"ok": false})")
            << u"Scanned Rina’s Aadhaar QR: UIDAI’s signature does not match (booking 1,234 (Sen))"_s
            << u"বুকিং ১,২৩৪ (Sen)-এর Rina-এর আধার QR স্ক্যান: UIDAI-র সই মেলেনি"_s;
        // The mobile number is worded as it came, without grouping and with the same digits in
        // Bengali, unlike the booking number beside it.
        QTest::newRow("code sent") << u"guest.code_sent"_s << withBooking(R"({"mobile": "9876543210"})")
                                   << u"Sent the guest’s code on WhatsApp to 9876543210 (booking 1,234 (Sen))"_s
                                   << u"9876543210-এ হোয়াটসঅ্যাপে অতিথির কোড পাঠালেন (বুকিং ১,২৩৪ (Sen))"_s;
        // `no` is the text "12" here. It is not taken as a booking number, so the part in brackets
        // is left out and the rest of the sentence stands.
        QTest::newRow("code sent, number as text")
            << u"guest.code_sent"_s << json(R"({"mobile": "9876543210", "no": "12"})")
            << u"Sent the guest’s code on WhatsApp to 9876543210"_s << u"9876543210-এ হোয়াটসঅ্যাপে অতিথির কোড পাঠালেন"_s;
        // The count of people is a number, so it follows the language (2 or ২), while the mobile
        // number in the same sentence does not.
        QTest::newRow("code given") << u"guest.code_given"_s << json(R"({"mobile": "9876543210", "people": 2})")
                                    << u"The guest gave the code sent to 9876543210: 2 saved IDs shown"_s
                                    << u"9876543210-এ পাঠানো কোড অতিথি দিলেন: ২টা আগের আইডি দেখা গেল"_s;
        // "Details only" is added for an explicit false in `photos`. The next row leaves the key
        // out and must not get those words, so absent and false are two different cases.
        QTest::newRow("from card, details only")
            << u"guest.id_from_card"_s << withBooking(R"({"kind": "passport", "photos": false})")
            << u"Used Rina’s saved Passport with the guest’s code (booking 1,234 (Sen)), details only"_s
            << u"অতিথির কোডে বুকিং ১,২৩৪ (Sen)-এর Rina-এর আগের পাসপোর্ট নিলেন, শুধু তথ্য"_s;
        QTest::newRow("from card, photos absent")
            << u"guest.id_from_card"_s << withBooking(R"({"kind": "passport"})")
            << u"Used Rina’s saved Passport with the guest’s code (booking 1,234 (Sen))"_s
            << u"অতিথির কোডে বুকিং ১,২৩৪ (Sen)-এর Rina-এর আগের পাসপোর্ট নিলেন"_s;
        QTest::newRow("matched")
            << u"guest.id_matched"_s << withBooking(R"({"kind": "driving"})")
            << u"Rina’s Driving licence came to Tollora before: kept as the same guest’s new version (booking 1,234 (Sen))"_s
            << u"বুকিং ১,২৩৪ (Sen)-এর Rina-এর ড্রাইভিং লাইসেন্স আগে Tollora-এ এসেছে: একই অতিথির নতুন ভার্সন হলো"_s;
        // The side "photo" is worded as the photo page, so the stored word is translated and not
        // simply copied into the sentence.
        QTest::newRow("viewed") << u"guest.id_viewed"_s << withBooking(R"({"side": "photo"})")
                                << u"Opened the ID photo page of Rina (booking 1,234 (Sen))"_s
                                << u"বুকিং ১,২৩৪ (Sen)-এর Rina-এর আইডির ছবির পাতা খুললেন"_s;
        // The day in `left` is the one {left} stands for in withDays(). It lies in another year
        // than the days of the other marks, so this row also covers a day from an earlier year.
        QTest::newRow("removed by themselves")
            << u"guest.id_removed"_s << withBooking(R"({"files": 3, "left": "2025-03-09"})")
            << u"The ID photos of booking 1,234 (Sen) (3 sides) were removed by themselves, a year after check-out on {left}"_s
            << u"বুকিং ১,২৩৪ (Sen)-এর আইডির ছবি (৩টা পিঠ) চেক-আউটের ({left}) এক বছর পরে নিজেই মুছে গেল"_s;
        // This row builds its data with json() because withBooking() would add a guest's name, and
        // the case here is a guest without one, worded as "a guest".
        QTest::newRow("guest taken off") << u"guest.removed"_s << json(R"({"no": 7, "name": "Das"})")
                                         << u"Took a guest off the guests of booking 7 (Das)"_s
                                         << u"বুকিং ৭ (Das)-এর অতিথিদের থেকে একজন অতিথি-কে বাদ দিলেন"_s;
        // The list in brackets is built from separate details: `guests` gives the count, `docs`
        // the ID photos, `format` is shown in capitals (xlsx becomes XLSX), and the layout comes
        // last.
        QTest::newRow("register given")
            << u"register.exported"_s
            << json(R"({"from": "2026-03-01", "to": "2026-03-09", "givenTo": "Sadar PS", "guests": 14,
                        "docs": true, "format": "xlsx", "layout": "Thana"})")
            << u"Gave the police register of {range} to Sadar PS (14 guests, with ID photos, XLSX, layout Thana)"_s
            << u"{range}-এর থানার রেজিস্টার Sadar PS-কে দিলেন (১৪ জন অতিথি, আইডির ছবি সহ, XLSX, ছাঁচ Thana)"_s;
        // Without `format` the sentence says PDF, and without `docs` it says nothing about ID
        // photos.
        QTest::newRow("register given, no format")
            << u"register.exported"_s
            << json(R"({"from": "2026-03-01", "to": "2026-03-09", "givenTo": "Sadar PS", "guests": 2, "layout": "T"})")
            << u"Gave the police register of {range} to Sadar PS (2 guests, PDF, layout T)"_s
            << u"{range}-এর থানার রেজিস্টার Sadar PS-কে দিলেন (২ জন অতিথি, PDF, ছাঁচ T)"_s;
        // A name that arrives as the JSON number 0.1 is shown as 0.1 in both languages. It is a
        // name, so it gets neither Bengali digits nor extra decimals.
        QTest::newRow("a layout named by a number, as typed")
            << u"register.layout_changed"_s << json(R"({"what": "new", "name": 0.1})")
            << u"Made the police register layout 0.1"_s << u"থানার রেজিস্টারের ছাঁচ 0.1 বানালেন"_s;
        // For this action `what` chooses the sentence. This row and the four others with a text
        // name cover "new", "renamed", "removed", "default" and "columns".
        QTest::newRow("layout made") << u"register.layout_changed"_s << json(R"({"what": "new", "name": "Thana"})")
                                     << u"Made the police register layout Thana"_s
                                     << u"থানার রেজিস্টারের ছাঁচ Thana বানালেন"_s;
        // Renaming needs both names, `old` for the one before and `name` for the one after: A
        // becomes B.
        QTest::newRow("layout renamed") << u"register.layout_changed"_s
                                        << json(R"({"what": "renamed", "name": "B", "old": "A"})")
                                        << u"Renamed the police register layout A to B"_s
                                        << u"থানার রেজিস্টারের ছাঁচ A-এর নাম বদলে B রাখলেন"_s;
        QTest::newRow("layout removed") << u"register.layout_changed"_s << json(R"({"what": "removed", "name": "A"})")
                                        << u"Removed the police register layout A"_s
                                        << u"থানার রেজিস্টারের ছাঁচ A সরালেন"_s;
        QTest::newRow("layout used first")
            << u"register.layout_changed"_s << json(R"({"what": "default", "name": "A"})")
            << u"Made A the police register layout used first"_s << u"A ছাঁচ আগে দেখানোর জন্য বাছলেন"_s;
        QTest::newRow("layout columns") << u"register.layout_changed"_s << json(R"({"what": "columns", "name": "A"})")
                                        << u"Changed the columns of the police register layout A"_s
                                        << u"থানার রেজিস্টারের ছাঁচ A-এর কলাম বদলালেন"_s;
        // `to` holds a place word, not a name to show: "drive" is worded as Google Drive here, and
        // "stay" means the app's own storage in the last row.
        QTest::newRow("storage changed")
            << u"docs.storage_changed"_s << json(R"({"to": "drive"})")
            << u"ID photos are now kept on Google Drive, not on Tollora; the photos move by themselves"_s
            << u"আইডির ছবি এখন Google Drive-এ থাকবে, Tollora-এ নয়; ছবিগুলো নিজে থেকে সরে যাবে"_s;
        QTest::newRow("drive connected") << u"docs.drive_connected"_s << json(R"({"account": "hotel@gmail.com"})")
                                         << u"Connected Google Drive (hotel@gmail.com) for ID photos"_s
                                         << u"আইডির ছবির জন্য Google Drive (hotel@gmail.com) যুক্ত করলেন"_s;
        QTest::newRow("drive disconnected") << u"docs.drive_disconnected"_s << json(R"({"account": "a@b.in"})")
                                            << u"Disconnected Google Drive (a@b.in); ID photos are kept on Tollora"_s
                                            << u"Google Drive (a@b.in) বিচ্ছিন্ন করলেন; আইডির ছবি Tollora-এ থাকবে"_s;
        // `till` carries a time of day, but the sentence shows the day alone: 2026-03-16T10:00:00
        // is worded exactly like the {till} mark.
        QTest::newRow("drive lost")
            << u"docs.drive_lost"_s << json(R"({"account": "a@b.in", "till": "2026-03-16T10:00:00"})")
            << u"Google Drive (a@b.in) could not be reached: new ID photos wait on Tollora till {till}"_s
            << u"Google Drive (a@b.in) পাওয়া যায়নি: নতুন আইডির ছবি {till} পর্যন্ত Tollora-এ অপেক্ষায়"_s;
        // 1250 files are grouped as 1,250, or ১,২৫০ in Bengali.
        QTest::newRow("storage moved") << u"docs.storage_moved"_s << json(R"({"files": 1250, "to": "stay"})")
                                       << u"All 1,250 ID photo files are now on Tollora"_s
                                       << u"আইডির ছবির সব ১,২৫০টা ফাইল এখন Tollora-এ"_s;
    }
    void sentences()
    {
        QFETCH(QString, action);
        QFETCH(QJsonObject, data);
        QFETCH(QString, en);
        QFETCH(QString, bn);
        // The expected text is wrapped in std::optional because the function returns one, so a
        // missing sentence fails the comparison too. The marks are filled in the language of the
        // sentence being compared, which is why withDays() is called once for each.
        QCOMPARE(guestDocsSentence(english, action, data), std::optional(withDays(english, en)));
        QCOMPARE(guestDocsSentence(bengali, action, data), std::optional(withDays(bengali, bn)));
    }

    // Each row takes away one thing that its sentence cannot do without, or uses an action that
    // has no sentence here. The rows carry no expected text because the answer is the same for all
    // of them.
    void nothingWithoutWhatTheSentenceNeeds_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QJsonObject>("data");
        QTest::newRow("another family") << u"booking.created"_s << withBooking("{}");
        // The side and the booking are present, so the missing `kind` alone must stop the
        // sentence.
        QTest::newRow("added without kind") << u"guest.id_added"_s << withBooking(R"({"side": "front"})");
        QTest::newRow("viewed without side") << u"guest.id_viewed"_s << withBooking("{}");
        // The day of leaving is given, which shows that it is not enough without the count of
        // files.
        QTest::newRow("removed without files") << u"guest.id_removed"_s << withBooking(R"({"left": "2025-01-01"})");
        // A range needs both ends. `from` is readable here, but there is no `to`.
        QTest::newRow("given without a date") << u"register.exported"_s << json(R"({"from": "2026-03-01"})");
        // A day that cannot be read counts like a missing one: "x" gives no sentence instead of a
        // sentence with a hole in it.
        QTest::newRow("given, unreadable date")
            << u"register.exported"_s << json(R"({"from": "x", "to": "2026-03-01"})");
        // These last three rows share the first word of actions that do have sentences, so a match
        // on that word is not enough. "register.layout" is even the beginning of
        // "register.layout_changed" and must still give nothing.
        QTest::newRow("unlisted guest action") << u"guest.photo"_s << withBooking("{}");
        QTest::newRow("unlisted register action") << u"register.layout"_s << json("{}");
        QTest::newRow("unlisted docs action") << u"docs.place"_s << json("{}");
    }
    void nothingWithoutWhatTheSentenceNeeds()
    {
        QFETCH(QString, action);
        QFETCH(QJsonObject, data);
        // std::nullopt is not the same as an empty text: an optional holding an empty string would
        // fail here.
        QCOMPARE(guestDocsSentence(english, action, data), std::nullopt);
        QCOMPARE(guestDocsSentence(bengali, action, data), std::nullopt);
    }

    // No details at all: a guest without a name and no booking.
    void emptyDetailsAreWordedPlainly()
    {
        // Empty details still give a sentence for this action. A missing `hand` reads as masked by
        // itself, the guest becomes "a guest", and the booking's brackets stay with nothing in
        // them.
        QCOMPARE(guestDocsSentence(english, u"guest.id_masked"_s, {}),
            std::optional(
                u"The first 8 digits of a guest’s Aadhaar were masked by themselves (); the whole number was never kept"_s));
        // With no booking there is no text before the Bengali ending, so the sentence begins with
        // that ending.
        QCOMPARE(guestDocsSentence(bengali, u"guest.removed"_s, {}),
            std::optional(u"-এর অতিথিদের থেকে একজন অতিথি-কে বাদ দিলেন"_s));
    }
};

// The .moc include below this line brings in the code that moc generates for the class above. A
// Q_OBJECT class declared in a .cpp file needs it there, or the test does not link.
TOLLORA_TEST_MAIN(GuestDocsSentenceTest)
#include "tst_guest_docs_sentence.moc"
