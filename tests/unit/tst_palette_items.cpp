/*
 * Checks which palette items a hotel, its user and their data produce, how each item reads, and
 * what happens when it is chosen. Small builders make the hotel, user, bookings and bills;
 * sourcesFor gathers them for PaletteItems::all, while other tests build a single booking, bill or
 * typed date directly. Recorder supplies the actions, so running an item leaves a line of text to
 * compare. Some tests pass the items on through paletteRows to check that a query finds them.
 */
#include "booking_json.h"
#include "core/theme/ctx.h"
#include "fake_clock.h"
#include "features/shell/palette_items.h"
#include "palette_labels.h"
#include "test_main.h"
#include "test_languages.h"
#include "fixture_day.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;


namespace {


// Only the permissions vary, so a difference in the rows between two such hotels comes from the
// rights.
HotelSummary hotelGranting(const QSet<QString> &permissions)
{
    return HotelSummary(u"h1"_s, u"Sagarika"_s, u"Digha"_s, u"Owner"_s, u"Owner"_s, permissions, 3);
}

// Holds the rights the full list needs. Taking one out removes rows that
// anOwnerGetsEveryRowInOrder expects.
const QSet<QString> ownerRights { u"setup.rooms_rates"_s, u"accounts.view"_s, u"reports.view"_s, u"team.manage"_s,
    u"activity.view"_s, u"booking.create"_s, u"frontdesk.check_in_out"_s };

// The given hotel counts as the first, so the loop starts at 1: hotels = 2 adds just "h2". The
// added hotels grant no permissions, and a count below 1 still leaves the given hotel in the list.
Me meWith(const HotelSummary &hotel, int hotels = 1, bool superAdmin = false)
{
    QList<HotelSummary> list { hotel };
    for (int more = 1; more < hotels; ++more)
        list.append(HotelSummary(u"h%1"_s.arg(more + 1), u"Ashoka"_s, u"Bolpur"_s, u"Owner"_s, u"Owner"_s, {}, 1));
    return Me(AppUser(u"u1"_s, u"asha@example.com"_s, u"Asha"_s, superAdmin), list);
}

// Goes through Booking::fromJson, so the tests use a booking as parsed. The three inserts replace
// any value bookingJson set under the same key. The default id "b1" is what the booking action is
// later expected to report.
Booking bookingNamed(const QString &name, const QString &mobile, qint64 number, const QString &id = u"b1"_s)
{
    QJsonObject json = bookingJson({ bookingLineJson(u"t1"_s, 1) }, id);
    json.insert(u"name"_s, name);
    json.insert(u"mobile"_s, mobile);
    json.insert(u"number"_s, number);
    return Booking::fromJson(json);
}

// The id is "bill-" plus the number, so the two differ and a test can tell which one an action
// passes on. The defaults describe a bill in order with nothing due.
BillBrief billNumbered(const QString &number, const QString &status = u"ok"_s, double due = 0)
{
    return { .id = u"bill-"_s + number,
        .number = number,
        .status = status,
        .guestName = u"Ravi Das"_s,
        .mobile = u"9830012345"_s,
        .total = 12500,
        .due = due };
}

// Every action records its name and argument.
struct Recorder {
    // Holds one line for each action run, in the order they ran.
    QStringList ran;
    // The callbacks hold a pointer to this recorder, so it has to outlive the actions and any item
    // built from them, and must stay at the same address.
    PaletteActions actions()
    {
        // Makes a callback for an action without arguments. The text is captured by value because
        // the inner lambda runs long after the parameter is gone.
        const auto note = [this](const QString &what) { return [this, what] { ran << what; }; };
        return { .go = [this](Dest dest) { ran << u"go "_s + dest.key(); },
            .setup = [this](SetupAskKind kind) { ran << u"setup %1"_s.arg(int(kind)); },
            .addStaff = note(u"addStaff"_s),
            .newBooking = note(u"newBooking"_s),
            .freeRooms =
                [this](std::optional<QDate> date) {
                    // A missing date is written as "none", so asking without a date can be told
                    // from asking for a given day.
                    ran << u"freeRooms "_s + (date ? date->toString(Qt::ISODate) : u"none"_s);
                },
            .calendarOn = [this](const QDate &date) { ran << u"calendar "_s + date.toString(Qt::ISODate); },
            .showBooking = [this](const QString &id) { ran << u"booking "_s + id; },
            .showBill = [this](const QString &id) { ran << u"bill "_s + id; },
            .toggleTheme = note(u"toggleTheme"_s),
            .allHotels = note(u"allHotels"_s),
            .help = note(u"help"_s),
            .helpOnWhatsApp = note(u"whatsApp"_s),
            .signOut = note(u"signOut"_s) };
    }
};

// Starts with empty lists and the light theme; a test then fills in just the parts it is about.
// With lightTheme true, the theme row reads "Switch to dark".
PaletteSources sourcesFor(const HotelSummary &hotel, const Me &me)
{
    return { .me = me,
        .hotel = hotel,
        .upcoming = {},
        .bills = {},
        .lightTheme = true,
        .accounts = {},
        .reports = {},
        .guides = {} };
}

} // namespace

class TestPaletteItems : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Two hotels are needed here, since an ordinary user with one hotel gets no "Switch hotel"
    // row.
    void anOwnerGetsEveryRowInOrder()
    {
        FakeClock clock;
        Recorder recorder;
        PaletteSources sources = sourcesFor(hotelGranting(ownerRights), meWith(hotelGranting(ownerRights), 2));
        sources.upcoming = { bookingNamed(u"Asha Roy"_s, u"9876543210"_s, 12) };
        sources.bills = { billNumbered(u"345"_s) };
        sources.guides = { PaletteItem { .label = u"How to book"_s, .group = PaletteGroup::guides } };
        // The order is part of the check: pages first, then setup and other tasks, then the
        // booking and the bill, then theme, hotel, help and log out, with guides at the end.
        const QStringList expected { u"Home"_s, u"Room board"_s, u"Calendar"_s, u"Bookings"_s, u"Bills & dues"_s,
            u"Accounts"_s, u"Reports"_s, u"Hotel setup"_s, u"Staff & access"_s, u"History"_s, u"Settings"_s,
            u"Guest documents"_s, u"Seasons and peak rates"_s, u"Add rooms"_s, u"New room type"_s, u"Add season"_s,
            u"Add staff"_s, u"New booking"_s, u"Free rooms?"_s, u"Asha Roy · 98765 43210"_s, u"Bill 345 · Ravi Das"_s,
            u"Switch to dark"_s, u"Switch hotel"_s, u"Help and guides"_s, u"Help on WhatsApp"_s, u"Log out"_s,
            u"How to book"_s };
        const QList<PaletteItem> items = PaletteItems::all(Ctx(), sources, recorder.actions());
        // The list is compared in two pieces, cut after "Guest documents". The second has no
        // length limit, so an extra row at the end fails too.
        QCOMPARE(labelsOf(items).mid(0, 12), QStringList(expected.mid(0, 12)));
        QCOMPARE(labelsOf(items).mid(12), QStringList(expected.mid(12)));
    }

    // Each row names just the labels its rights bear on; other labels may appear without failing
    // the test.
    void rowsFollowTheRights_data()
    {
        QTest::addColumn<QSet<QString>>("rights");
        QTest::addColumn<int>("hotels");
        QTest::addColumn<bool>("superAdmin");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");

        // Seeing the seasons page needs no setup right, while adding a season does.
        QTest::newRow("front desk only") << QSet<QString> { u"frontdesk.check_in_out"_s } << 1 << false
                                         << QStringList { u"Seasons and peak rates"_s, u"Free rooms?"_s }
                                         << QStringList { u"New booking"_s, u"Add rooms"_s, u"New room type"_s,
                                                u"Add season"_s, u"Add staff"_s, u"Switch hotel"_s };
        QTest::newRow("rooms and rates") << QSet<QString> { u"setup.rooms_rates"_s } << 1 << false
                                         << QStringList { u"Add rooms"_s, u"New room type"_s, u"Add season"_s }
                                         << QStringList { u"New booking"_s, u"Add staff"_s };
        QTest::newRow("takes bookings, two hotels")
            << QSet<QString> { u"booking.create"_s, u"team.manage"_s } << 2 << false
            << QStringList { u"New booking"_s, u"Add staff"_s, u"Switch hotel"_s } << QStringList { u"Add rooms"_s };
        // A super admin gets "Switch hotel" even with one hotel and no permissions; other users
        // need a second hotel.
        QTest::newRow("super admin with one hotel")
            << QSet<QString> {} << 1 << true << QStringList { u"Switch hotel"_s } << QStringList { u"New booking"_s };
    }

    void rowsFollowTheRights()
    {
        QFETCH(QSet<QString>, rights);
        QFETCH(int, hotels);
        QFETCH(bool, superAdmin);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        Recorder recorder;
        const HotelSummary hotel = hotelGranting(rights);
        const QStringList shown = labelsOf(
            PaletteItems::all(Ctx(), sourcesFor(hotel, meWith(hotel, hotels, superAdmin)), recorder.actions()));
        // The label is the failure message, because a bare QVERIFY in a loop would not say which
        // row was missing.
        for (const QString &label : present)
            QVERIFY2(shown.contains(label), qPrintable(label));
        for (const QString &label : absent)
            QVERIFY2(!shown.contains(label), qPrintable(label));
    }

    // 75 bookings and 250 bills both exceed their limits, so the list has to stop at 60 and 200.
    // The limits are separate: many bills don't use up the places for bookings.
    void onlyTheFirstBookingsAndBillsAreListed()
    {
        FakeClock clock;
        Recorder recorder;
        const HotelSummary hotel = hotelGranting(ownerRights);
        PaletteSources sources = sourcesFor(hotel, meWith(hotel));
        for (int n = 1; n <= 75; ++n)
            sources.upcoming << bookingNamed(u"Guest %1"_s.arg(n), {}, n, u"b%1"_s.arg(n));
        for (int n = 1; n <= 250; ++n)
            sources.bills << billNumbered(QString::number(n));
        int bookings = 0;
        int bills = 0;
        for (const PaletteItem &item : PaletteItems::all(Ctx(), sources, recorder.actions())) {
            if (item.group != PaletteGroup::found)
                continue;
            // Both kinds share the found group, so the label tells them apart. This works because
            // the guests are named "Guest 1" and so on, never starting with "Bill ". Each bool
            // adds 0 or 1.
            bills += item.label.startsWith(u"Bill ");
            bookings += !item.label.startsWith(u"Bill ");
        }
        QCOMPARE(bookings, 60);
        QCOMPARE(bills, 200);
    }

    void aBookingShowsItsMobileNumberAndStay_data()
    {
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("hint");

        // Ten digits are split five and five, 9876543210 becoming 98765 43210. A number in another
        // form is shown as it is, and an empty one becomes a dash.
        QTest::newRow("ten digits") << u"9876543210"_s << Language::En << u"Asha Roy · 98765 43210"_s
                                    << u"Booking 1,204 · 3–7 Mar"_s;
        QTest::newRow("none") << QString() << Language::En << u"Asha Roy · —"_s << u"Booking 1,204 · 3–7 Mar"_s;
        QTest::newRow("other") << u"+44 7700 900123"_s << Language::En << u"Asha Roy · +44 7700 900123"_s
                               << u"Booking 1,204 · 3–7 Mar"_s;
        // The hint takes Bengali digits and month names, but the mobile number in the label keeps
        // its Latin digits.
        QTest::newRow("Bengali") << u"9876543210"_s << Language::Bn << u"Asha Roy · 98765 43210"_s
                                 << u"বুকিং ১,২০৪ · ৩–৭ মার্চ"_s;
    }

    void aBookingShowsItsMobileNumberAndStay()
    {
        QFETCH(QString, mobile);
        QFETCH(Language, language);
        QFETCH(QString, label);
        QFETCH(QString, hint);
        FakeClock clock(QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
        Recorder recorder;
        const PaletteItem item = PaletteItems::booking(
            Ctx { .language = language }, bookingNamed(u"Asha Roy"_s, mobile, 1204), recorder.actions());
        QCOMPARE(item.label, label);
        QCOMPARE(item.hint, std::optional(hint));
        QCOMPARE(item.group, PaletteGroup::found);
        // No keywords are needed for the name or the booking number: they stand in the label and
        // the hint, and paletteRows searches hints in the found group.
        QVERIFY(item.keywords.isEmpty());
        item.action();
        QCOMPARE(recorder.ran, QStringList { u"booking b1"_s });
    }

    void aBillShowsItsTotalAndWhatIsDue_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<double>("due");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("hint");

        QTest::newRow("paid") << u"ok"_s << 0.0 << Language::En << u"₹12,500"_s;
        QTest::newRow("due") << u"ok"_s << 2500.0 << Language::En << u"₹12,500 · Due ₹2,500"_s;
        // Cancelled wins over an amount due: the 2,500 is left out of the hint.
        QTest::newRow("cancelled with a due") << u"cancelled"_s << 2500.0 << Language::En << u"₹12,500 · Cancelled"_s;
        QTest::newRow("due, Bengali") << u"ok"_s << 2500.0 << Language::Bn << u"₹১২,৫০০ · বাকি ₹২,৫০০"_s;
    }

    void aBillShowsItsTotalAndWhatIsDue()
    {
        QFETCH(QString, status);
        QFETCH(double, due);
        QFETCH(Language, language);
        QFETCH(QString, hint);
        Recorder recorder;
        const PaletteItem item = PaletteItems::bill(
            Ctx { .language = language }, billNumbered(u"INV/25-26/12"_s, status, due), recorder.actions());
        QCOMPARE(item.hint, std::optional(hint));
        item.action();
        // The action passes the bill's id, not its number, hence "bill" twice in the recorded
        // line.
        QCOMPARE(recorder.ran, QStringList { u"bill bill-INV/25-26/12"_s });
    }

    // The serial is the part after the last slash, or the whole number if there is no slash. It is
    // matched by value, so A/007 answers to "bill 7". In A/7x that part is not a whole number, so
    // "bill 7" finds nothing, though the full "a/7x" still does.
    void aBillIsFoundByItsSerialInEitherLanguage_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("found");

        QTest::newRow("series and serial") << u"INV/2025-26/12"_s << u"bill 12"_s << true;
        QTest::newRow("Bengali serial") << u"INV/2025-26/12"_s << u"বিল ১২"_s << true;
        QTest::newRow("another serial") << u"INV/2025-26/12"_s << u"bill 13"_s << false;
        QTest::newRow("no series") << u"345"_s << u"bill 345"_s << true;
        QTest::newRow("leading zeros read as a number") << u"A/007"_s << u"bill 7"_s << true;
        QTest::newRow("no whole-number serial") << u"A/7x"_s << u"bill 7"_s << false;
        QTest::newRow("its number") << u"A/7x"_s << u"a/7x"_s << true;
        QTest::newRow("the guest's mobile") << u"345"_s << u"98300"_s << true;
    }

    void aBillIsFoundByItsSerialInEitherLanguage()
    {
        QFETCH(QString, number);
        QFETCH(QString, typed);
        QFETCH(bool, found);
        Recorder recorder;
        // The language stays Bengali for all rows, so "bill 12" has to be found even though the
        // palette is not in English.
        const Ctx bengali { .language = Language::Bn };
        const PaletteItem item = PaletteItems::bill(bengali, billNumbered(number), recorder.actions());
        // One item goes in, with no late items and no typed callback, so any row that comes out is
        // this bill.
        QCOMPARE(!paletteRows({ item }, {}, {}, typed).isEmpty(), found);
    }

    void aTypedDateOffersFreeRoomsAndTheCalendar()
    {
        FakeClock clock;
        Recorder recorder;
        // typedDates returns the callback that paletteRows takes. Here it is called directly, with
        // text already in lower case as paletteRows would send it.
        const TypedItems typed = PaletteItems::typedDates(Ctx(), today, recorder.actions());
        const QList<PaletteItem> items = typed(u"tomorrow"_s);
        QCOMPARE(labelsOf(items), (QStringList { u"Free rooms on Wed, 16 Dec"_s, u"Calendar on Wed, 16 Dec"_s }));
        for (const PaletteItem &item : items) {
            QCOMPARE(item.group, PaletteGroup::actions);
            item.action();
        }
        // The labels leave out the year, so the recorded dates are what show that 2026 was picked.
        QCOMPARE(recorder.ran, (QStringList { u"freeRooms 2026-12-16"_s, u"calendar 2026-12-16"_s }));
        // 10 December is already past, since tomorrow is the 16th, and a past date gives no items.
        // Text that is not a date gives none either.
        QVERIFY(typed(u"10 dec 2026"_s).isEmpty());
        QVERIFY(typed(u"ravi"_s).isEmpty());
    }

    void typedDatesInBengali()
    {
        FakeClock clock;
        Recorder recorder;
        const QList<PaletteItem> items
            = PaletteItems::typedDates(Ctx { .language = Language::Bn }, today, recorder.actions())(u"কাল"_s);
        // The size is checked first because QCOMPARE leaves the test on failure, and at() must not
        // be called with an index outside the list.
        QCOMPARE(items.size(), 2);
        // Just the endings are compared, so the wording of the date before them is not fixed here.
        // The message shows the whole label if one fails.
        QVERIFY2(items.at(0).label.endsWith(u" খালি রুম"), qPrintable(items.at(0).label));
        QVERIFY2(items.at(1).label.endsWith(u"-এর ক্যালেন্ডার"), qPrintable(items.at(1).label));
    }

    // Runs the built items and the typed dates through paletteRows together. The bills stay empty
    // on purpose of the count: billNumbered names its guest Ravi Das, so a bill would match "ravi"
    // as well.
    void aNameFindsBookingsButNoTypedDate()
    {
        FakeClock clock;
        Recorder recorder;
        const HotelSummary hotel = hotelGranting(ownerRights);
        PaletteSources sources = sourcesFor(hotel, meWith(hotel));
        sources.upcoming = { bookingNamed(u"Ravi Kumar"_s, {}, 7) };
        const PaletteActions actions = recorder.actions();
        const QList<PaletteRow> rows = paletteRows(
            PaletteItems::all(Ctx(), sources, actions), {}, PaletteItems::typedDates(Ctx(), today, actions), u"ravi"_s);
        QCOMPARE(labelsOf(rows), QStringList { u"Ravi Kumar · —"_s });
    }

    void theThemeItemOffersTheOtherTheme()
    {
        Recorder recorder;
        // No rights are granted, so this also shows that the theme row does not depend on any.
        const HotelSummary hotel = hotelGranting({});
        PaletteSources sources = sourcesFor(hotel, meWith(hotel));
        sources.lightTheme = false;
        const QStringList shown = labelsOf(PaletteItems::all(Ctx(), sources, recorder.actions()));
        QVERIFY(shown.contains(u"Switch to light"_s));
        QVERIFY(!shown.contains(u"Switch to dark"_s));
    }

    void setupItemsAskTheSetupPage()
    {
        Recorder recorder;
        const HotelSummary hotel = hotelGranting(ownerRights);
        for (const PaletteItem &item : PaletteItems::all(Ctx(), sourcesFor(hotel, meWith(hotel)), recorder.actions())) {
            // Running the remaining items would add their own lines to the recorder, so just these
            // six are run.
            if (QStringList { u"Seasons and peak rates"_s, u"Add rooms"_s, u"New room type"_s, u"Add season"_s,
                    u"Add staff"_s, u"Free rooms?"_s }
                    .contains(item.label))
                item.action();
        }
        // The lines follow the order of the list, not of the labels above. Recorder writes the
        // kind as an int, so the expected text casts it the same way. "Free rooms?" passes no date
        // and is recorded as "none".
        QCOMPARE(recorder.ran,
            (QStringList { u"setup %1"_s.arg(int(SetupAskKind::seasons)),
                u"setup %1"_s.arg(int(SetupAskKind::addRooms)), u"setup %1"_s.arg(int(SetupAskKind::newType)),
                u"setup %1"_s.arg(int(SetupAskKind::newSeason)), u"addStaff"_s, u"freeRooms none"_s }));
    }
};

TOLLORA_TEST_MAIN(TestPaletteItems)
#include "tst_palette_items.moc"
