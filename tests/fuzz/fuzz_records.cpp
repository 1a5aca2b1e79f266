// Every record the service sends, read from any JSON: the first byte names the record kind, the
// rest is the answer. A reader gives a record or refuses with std::invalid_argument, nothing
// else; a record that can be written back reads again as the same record, and writes the same.
// The police register is also built from its answers into the report and its files.

#include "fuzz_input.h"

#include "core/app_release/app_release.h"
#include "core/auth/me.h"
#include "core/auth/open_elsewhere.h"
#include "core/auth/sign_in_options.h"
#include "core/live/changed_note.h"
#include "core/net/json_fields.h"
#include "core/print/report_file.h"
#include "core/qr/photo_code.h"
#include "core/share_link/share_link.h"
#include "core/theme/ctx.h"
#include "features/accounts/books/books.h"
#include "features/accounts/books/call_results.h"
#include "features/accounts/books/day_book_page.h"
#include "features/accounts/books/figures.h"
#include "features/accounts/books/gst_month.h"
#include "features/accounts/books/parties.h"
#include "features/accounts/books/reports.h"
#include "features/accounts/books/statement.h"
#include "features/accounts/books/voucher.h"
#include "features/activity/activity_item.h"
#include "features/bills/bill.h"
#include "features/bills/bill_answers.h"
#include "features/bills/bill_file.h"
#include "features/bills/bill_hotel.h"
#include "features/bills/bill_settings.h"
#include "features/bookings/booking_answers.h"
#include "features/calendar/calendar_records.h"
#include "features/frontdesk/frontdesk_data/board_data.h"
#include "features/guests/guest_records.h"
#include "features/guests/guests_info.h"
#include "features/guests/register/register_doc.h"
#include "features/not_added/signup_form.h"
#include "features/report_engine/report_csv.h"
#include "features/report_engine/report_xlsx.h"
#include "features/reports/reports_api/rep_dashboard.h"
#include "features/reports/reports_api/rep_records.h"
#include "features/reports/reports_api/rep_room_records.h"
#include "features/setup/setup_data/setup_data.h"
#include "features/team/team_role.h"
#include "features/team/team_screens.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <array>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The default indented form ends in a line break, so two of these texts joined in a failure
// message stay apart.
QString jsonText(const QJsonObject &json) { return QString::fromUtf8(QJsonDocument(json).toJson()); }

// The record, or none when the reader refused the answer.
template <typename Read> auto readOrNone(Read read) -> std::optional<decltype(read())>
{
    // Only std::invalid_argument counts as a refusal. Any other exception passes through uncaught
    // and ends the run as a finding. What read returns is wrapped once more, so a call that itself
    // returns an optional gives an optional inside an optional.
    try {
        return read();
    } catch (const std::invalid_argument &) {
        return std::nullopt;
    }
}

// The record read is dropped: the test is only that fromJson either returns or throws
// std::invalid_argument. This suits records whose contents have no rule checked here.
template <typename Record> void readsOrRefuses(const QJsonObject &json)
{
    readOrNone([&] { return Record::fromJson(json); });
}

// Read, written back and read again: the second reading gives the first record (when the record
// writes all it holds) and writes the same JSON again.
template <typename Record, bool writesAll = true> void writesBackWhatItRead(const QJsonObject &json)
{
    const std::optional<Record> first = readOrNone([&] { return Record::fromJson(json); });
    // A refusal of the fuzzer's JSON is a fair answer and ends the check. A refusal further down,
    // of JSON the record itself wrote, is a failure.
    if (!first)
        return;
    const QJsonObject written = first->toJson();
    // Declared before the try so that the checks after it can use it, which means a Record needs a
    // default constructor.
    Record again;
    try {
        again = Record::fromJson(written);
    } catch (const std::invalid_argument &refusal) {
        fuzzFailed("a record written back reads again",
            QString::fromUtf8(refusal.what()) + u'\n' + jsonText(json) + jsonText(written));
    }
    // With writesAll false this comparison is not even instantiated, so such a record needs no
    // operator==. A record whose toJson leaves fields out has to pass false, or the fields lost on
    // the way would fail here.
    if constexpr (writesAll)
        fuzzCheck(
            again == *first, "a record written back reads as the same record", jsonText(json) + jsonText(written));
    // QJsonObject compares by content, so the order in which toJson inserts its keys doesn't
    // matter. This check runs for either value of writesAll.
    fuzzCheck(again.toJson() == written, "a record written back writes the same again",
        jsonText(written) + jsonText(again.toJson()));
}

// The lookups the screens make on a setup document, each on every id the document names.
void readSetup(const QJsonObject &json)
{
    // The id is a constant rather than part of the input, so the JSON alone decides the outcome.
    const auto setup = readOrNone([&] { return SetupData::fromJson(json, QStringLiteral("h1")); });
    if (!setup)
        return;
    // Only the presence of an answer is checked, not which type came back, so two types sharing an
    // id still pass.
    for (const RoomType &type : setup->roomTypes()) {
        fuzzCheck(setup->typeOf(type.id).has_value(), "every room type is found by its id");
        // This looks one way only: a room of another type in the list fails, while a room left out
        // of the list is not noticed here.
        for (const Room &room : setup->ofType(type.id))
            fuzzCheck(room.roomTypeId == type.id, "a type's rooms are of that type");
    }
    // Floors follow the same pattern as the types above: the lookup has to find something, and
    // each room listed has to carry the floor's id.
    for (const Floor &floor : setup->floors()) {
        fuzzCheck(setup->floorOf(floor.id).has_value(), "every floor is found by its id");
        for (const Room &room : setup->onFloor(floor.id))
            fuzzCheck(room.floorId == floor.id, "a floor's rooms are on that floor");
    }
    // Only the counts are compared; the order that sortRooms gives is not checked here.
    fuzzCheck(sortRooms(setup->rooms()).size() == setup->rooms().size(), "sorting keeps every room");
    // The season returned is dropped, so this tests that the lookup ends normally and makes no
    // claim about which season holds the night.
    for (const Season &season : setup->seasons())
        setup->seasonOn(season.firstNight);
}

// The counts every screen shows of a booking.
void readBooking(const QJsonObject &json)
{
    const auto booking = readOrNone([&] { return Booking::fromJson(json); });
    if (!booking)
        return;
    // The results are dropped: these calls are made to see that they end normally on whatever
    // booking fromJson accepted. They stand outside readOrNone, so even a std::invalid_argument
    // thrown by one of them is a finding.
    booking->roomCount();
    booking->toCheckIn();
    booking->toGive();
    booking->waiting();
    booking->bill();
    booking->seasonNights();
    // The stays and lines handed in are the booking's own, so these lookups are not tried with
    // records from elsewhere.
    for (const RoomStay &stay : booking->stays)
        booking->firstOf(stay);
    for (const BookingLine &line : booking->lines)
        booking->partsOf(line);
}

// A proposed file name stays one name inside the folder chosen, and fits the file systems.
void checkFileName(const QString &name, const QJsonObject &json)
{
    // Both kinds of slash are refused, whatever the platform the test runs on. The name ".." is
    // refused only as a whole, so "a..b" passes while "a/b" fails.
    fuzzCheck(!name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(u'\0')) && !name.isEmpty()
            && name != u".."_s,
        "a file name made from data is one name in its folder", name + u'\n' + jsonText(json));
    // The limit counts UTF-8 bytes, not characters. A Bengali letter takes three bytes, so 85 of
    // them just fit (255) and 86 do not (258).
    fuzzCheck(name.toUtf8().size() <= 255, "a file name made from data fits in 255 bytes", name);
}

// A bill and what the bill views ask of it.
void readBill(const QJsonObject &json)
{
    const auto bill = readOrNone([&] { return Bill::fromJson(json); });
    if (!bill)
        return;
    bill->roomCount();
    fuzzCheck(!bill->fileNumber().contains(u'/'), "a bill's file number has no \"/\"", jsonText(json));
    // The Bengali words are asked of the bill that look returns but compared with the bill that
    // was read, so look has to carry them through unchanged.
    const Bill shown = bill->look(QStringLiteral("bn"), bill->number);
    fuzzCheck(shown.words(QStringLiteral("bn")) == bill->wordsBn, "a bill in Bengali has the Bengali words", jsonText(json));
    // The name goes to the check just as billFileName made it, with no safeFileName around it as
    // in readRegister, so billFileName has to keep the rules by itself.
    checkFileName(billFileName(*bill, bill->address, u"pdf"_s), json);
}

// Settings read as a print can take them, however they came.
void readBillSettings(const QJsonObject &json)
{
    // The settings write only what the tab saves, so only the JSON is compared.
    writesBackWhatItRead<BillSettings, false>(json);
    // Read anew because the round trip above keeps its records to itself. JSON refused there was
    // no failure, and it is refused here again.
    const auto settings = readOrNone([&] { return BillSettings::fromJson(json); });
    // Whatever number the JSON asks for, fromJson has to refuse it or bring it within these
    // bounds, both ends included, before a print uses it.
    if (settings)
        fuzzCheck(settings->copies >= BillSettings::fewestCopies && settings->copies <= BillSettings::mostCopies,
            "bill settings print 1 to 5 copies", jsonText(json));
}

// The guests of a stay as the guests window groups them: no guest lost or counted twice.
void readGuests(const QJsonObject &json)
{
    const auto info = readOrNone([&] { return GuestsInfo::fromJson(json); });
    if (!info)
        return;
    // Adds up the guest lists, the third member of each group. Three guests in groups of two and
    // one give 3, the number read; a stay without guests has to give 0.
    qsizetype grouped = 0;
    for (const RoomGuests &room : info->byRoom())
        grouped += std::get<2>(room).size();
    fuzzCheck(grouped == info->guests.size(), "grouping by room keeps every guest", jsonText(json));
    for (const StayGuest &guest : info->guests) {
        // Only the ids are compared, not the whole guests, so two guests sharing an id pass
        // whichever of them is found.
        const std::optional<StayGuest> found = info->guest(guest.id);
        fuzzCheck(found && found->id == guest.id, "every guest is found by its id", jsonText(json));
    }
}

// Compares only the number of columns shown with the number held. A layout with no columns passes
// when it shows none.
void readLayout(const QJsonObject &json)
{
    const auto layout = readOrNone([&] { return RegisterLayout::fromJson(json); });
    if (layout)
        fuzzCheck(layout->shown().size() <= layout->columns.size(), "a layout shows only its own columns");
}

// The police register built from its answers, as the print-or-send sheet builds it: the layouts
// (with "layout" naming the one chosen) and the rows under "rows", in both languages, into its
// CSV and workbook and its file name.
void readRegister(const QJsonObject &json)
{
    // The layouts and the rows are read separately from the same object, and the register is built
    // only when neither is refused.
    const auto layouts = readOrNone([&] { return RegisterLayouts::fromJson(json); });
    const auto rows = readOrNone([&] { return json_fields::recordsOr<RegisterRow>(json, u"rows"_s); });
    if (!layouts || !rows)
        return;
    // This is an optional inside an optional: the outer one is empty when the text was refused,
    // the inner one when there was none. value_or folds both into "no choice", so a bad "layout"
    // value doesn't stop the rest of the test.
    const auto chosenId = readOrNone([&] { return json_fields::optionalText(json, u"layout"_s); });
    const std::optional<RegisterLayout> layout = chosenLayout(layouts->layouts, chosenId.value_or(std::nullopt));
    if (!layout)
        return;
    // The dates are fixed, so a saved input gives the same register on any day it is replayed.
    // toString gives an empty text when "givenTo" is missing or is not a text.
    const RegisterGiving giving { *layout, *rows, QDate(2026, 3, 1), QDate(2026, 3, 9),
        json.value(u"givenTo"_s).toString() };
    for (const Language language : { Language::En, Language::Bn }) {
        const ReportDoc doc = registerDoc(Ctx { .language = language }, giving, true);
        // Holds for an empty list too: no rows have to give a document with no lines.
        fuzzCheck(doc.rows.size() == rows->size(), "the register has a line per guest", jsonText(json));
        // Spreadsheet programs use these three bytes to recognise UTF-8; without them Bengali text
        // may open garbled.
        fuzzCheck(reportCsv(doc).startsWith("\xEF\xBB\xBF"), "the register's CSV is UTF-8 with its mark");
        // An xlsx file is a zip archive, and those begin with "PK". Only the beginning is checked,
        // with a default hotel record.
        fuzzCheck(reportXlsx(doc, BillHotel {}).startsWith("PK"), "the register's workbook is a zip");
    }
    // The hotel's name is any text from the input, slashes and great length included, so this
    // tests registerFileName and safeFileName together.
    checkFileName(safeFileName(registerFileName(json.value(u"hotel"_s).toString(), giving, u"pdf"_s)), json);
}

// Takes a QJsonValue because this answer is a list. That doesn't fit the function type in
// recordKinds, so the entry point calls it directly.
void readFreeDays(const QJsonValue &answer)
{
    readOrNone([&] { return freeDaysFromJson(answer); });
}

// The books' lookups on every id and code they hold, each found where the books say it is.
void readAccBooks(const QJsonObject &json)
{
    const auto books = readOrNone([&] { return AccBooks::fromJson(json); });
    if (!books)
        return;
    for (const AccLedger &ledger : books->ledgers) {
        // The lookup gives a pointer, which is tested for null before its id is read.
        const AccLedger *found = books->ledger(ledger.id);
        fuzzCheck(found && found->id == ledger.id, "every ledger is found by its id");
        // These results are dropped: a ledger may name a group the books don't hold, and the
        // lookups still have to end normally.
        books->natureOf(ledger.group);
        books->under(ledger.group, books->root(ledger.group));
        ledger.guest();
    }
    // The second half excuses a group whose root is a code that no group in the books has; being
    // under it is then not required.
    for (const AccGroup &group : books->groups)
        fuzzCheck(books->under(group.code, books->root(group.code)) || !books->group(books->root(group.code)),
            "a group is under its top group");
    for (const AccMonth &month : books->months) {
        fuzzCheck(books->monthOf(month.month) != nullptr, "every month is found by its day");
        books->isOpen(month.closesOn);
    }
    // Putting the books' own ledgers back has to leave books that sameAs calls the same.
    fuzzCheck(books->withLedgers(books->ledgers).sameAs(*books), "the books' own ledgers are nothing new");
}

void readVoucher(const QJsonObject &json)
{
    const auto voucher = readOrNone([&] { return Voucher::fromJson(json); });
    if (!voucher)
        return;
    // A line may appear among both the debits and the credits, so two lines give at most four
    // entries, and a voucher with no lines gives none.
    fuzzCheck(voucher->debits().size() + voucher->credits().size() <= 2 * voucher->lines.size(),
        "a line is on at most both sides");
    voucher->worthPaise();
    // Runs outside readOrNone, so a line that refuses its own JSON is a finding. Of the amounts,
    // only the debit is compared.
    for (const VLine &line : voucher->lines)
        fuzzCheck(VLine::fromJson(line.toJson()).debit == line.debit, "a line written back reads its amounts");
}

void readDesk(const QJsonObject &json)
{
    const auto desk = readOrNone([&] { return AccDesk::fromJson(json); });
    if (!desk)
        return;
    for (const AccLedger &ledger : desk->moneyLedgers)
        fuzzCheck(desk->ledger(ledger.id) != nullptr, "every money ledger is found");
    // Whether a month is open is not checked against the list it came from; the call only has to
    // end normally.
    for (const QDate &month : desk->openMonths)
        desk->isOpen(month);
}

void readStatement(const QJsonObject &json)
{
    const auto statement = readOrNone([&] { return AccStatement::fromJson(json); });
    if (!statement)
        return;
    for (const JoinedLedger &joined : statement->joined)
        fuzzCheck(statement->joinedLedger(joined.id) != nullptr, "every joined ledger is found");
}

void readTrialBalance(const QJsonObject &json)
{
    const auto trial = readOrNone([&] { return TrialBalance::fromJson(json); });
    if (!trial)
        return;
    // The answer is dropped, so a trial balance whose sides differ is no finding.
    trial->equal();
    for (const LedgerAmount &row : trial->rows)
        trial->balanceOf(row.ledgerId);
}

void readDayBookPage(const QJsonObject &json)
{
    const auto page = readOrNone([&] { return DayBookPage::fromJson(json); });
    if (!page)
        return;
    // Cards are compared by type alone, so two cards of one type pass.
    for (const DayBookCard &card : page->cards)
        fuzzCheck(page->card(card.type).type == card.type, "every card is found by its type");
    for (const auto &[day, totals] : page->days)
        fuzzCheck(page->totalsOf(day) == totals, "every day keeps its totals");
}

// The reader is a plain function pointer, so hand-written readers and instances of the templates
// fit the same table, but a lambda with captures would not.
struct RecordKind {
    char tag;
    void (*read)(const QJsonObject &json);
};

// Tags have to be unique, since kindOf takes the first match, and 'e' has to stay free because the
// entry point handles it before looking here. Saved inputs begin with their tag, so changing one
// turns them into inputs of another kind. Adding or moving entries also changes which kind a byte
// without a tag falls to.
const std::array recordKinds {
    RecordKind { 'u', writesBackWhatItRead<AppUser> },
    RecordKind { 'h', writesBackWhatItRead<HotelSummary> },
    RecordKind { 'm', writesBackWhatItRead<Me> },
    RecordKind { 'o', readsOrRefuses<OpenElsewhere> },
    RecordKind { 's', readsOrRefuses<SignInOptions> },
    RecordKind { 'f', writesBackWhatItRead<AppFile> },
    RecordKind { 'r', writesBackWhatItRead<AppRelease> },
    RecordKind { 'p', writesBackWhatItRead<PhotoCode> },
    RecordKind { 'n', writesBackWhatItRead<ChangedNote> },
    RecordKind { 'l', writesBackWhatItRead<ShareLink> },
    // The details write only what a change sends, so only the JSON is compared.
    RecordKind { 'd', writesBackWhatItRead<HotelDetails, false> },
    RecordKind { 'F', readsOrRefuses<Floor> },
    RecordKind { 'T', readsOrRefuses<RoomType> },
    RecordKind { 'R', readsOrRefuses<Room> },
    RecordKind { 'S', readsOrRefuses<Season> },
    RecordKind { 'D', readSetup },
    RecordKind { 'b', readBooking },
    RecordKind { 'P', readsOrRefuses<RatePart> },
    RecordKind { 'L', readsOrRefuses<BookingLine> },
    RecordKind { 'M', readsOrRefuses<BookingMoney> },
    RecordKind { 'E', readsOrRefuses<PaymentEntry> },
    RecordKind { 'Y', readsOrRefuses<RoomStay> },
    RecordKind { 'B', readsOrRefuses<BookingBill> },
    RecordKind { 'i', readsOrRefuses<BookingList> },
    RecordKind { 't', readsOrRefuses<TodayInfo> },
    RecordKind { 'a', readsOrRefuses<StayAvailability> },
    RecordKind { 'A', readsOrRefuses<TypeFree> },
    RecordKind { 'H', readsOrRefuses<RoomHolder> },
    RecordKind { 'k', readsOrRefuses<Lookup> },
    RecordKind { 'g', readsOrRefuses<BoardHolder> },
    RecordKind { 'w', readsOrRefuses<BoardRoom> },
    RecordKind { 'y', readsOrRefuses<BoardType> },
    RecordKind { 'x', readsOrRefuses<BoardData> },
    RecordKind { 'N', readsOrRefuses<CalNight> },
    RecordKind { 'I', readsOrRefuses<CalLine> },
    RecordKind { 'U', readsOrRefuses<CalRun> },
    RecordKind { 'K', readsOrRefuses<CalBooking> },
    RecordKind { 'c', readsOrRefuses<CalendarData> },
    RecordKind { 'C', readsOrRefuses<CalDays> },
    RecordKind { 'v', readsOrRefuses<ActivityItem> },
    RecordKind { 'z', readsOrRefuses<SignupCode> },
    RecordKind { 'G', readBill },
    RecordKind { 'J', readBillSettings },
    RecordKind { 'X', readsOrRefuses<BillBrief> },
    RecordKind { 'O', readsOrRefuses<BillList> },
    RecordKind { 'Q', readsOrRefuses<DueGroup> },
    RecordKind { 'V', readsOrRefuses<MoneyToday> },
    RecordKind { 'W', readsOrRefuses<ToBill> },
    RecordKind { 'Z', readsOrRefuses<PayPart> },
    RecordKind { '>', readsOrRefuses<DueBill> },
    RecordKind { '0', readGuests },
    RecordKind { '1', readsOrRefuses<StayGuest> },
    RecordKind { '2', writesBackWhatItRead<Trip> },
    RecordKind { '3', readsOrRefuses<PhotosInfo> },
    RecordKind { '4', readsOrRefuses<CardCode> },
    RecordKind { '5', readsOrRefuses<CardPerson> },
    RecordKind { '6', readsOrRefuses<RegisterRow> },
    RecordKind { '7', writesBackWhatItRead<RegisterColumn> },
    RecordKind { '8', readLayout },
    RecordKind { '9', readsOrRefuses<RegisterLayouts> },
    RecordKind { ':', readsOrRefuses<RegisterField> },
    RecordKind { ';', readsOrRefuses<RegisterExported> },
    RecordKind { '<', readsOrRefuses<StorageMove> },
    RecordKind { '=', readsOrRefuses<StorageInfo> },
    RecordKind { '?', readRegister },
    RecordKind { 'j', readAccBooks },
    RecordKind { 'q', readVoucher },
    RecordKind { '@', readsOrRefuses<AccLedgerNames> },
    RecordKind { '[', readsOrRefuses<BookingAccount> },
    RecordKind { ']', readsOrRefuses<AccOverview> },
    RecordKind { '^', readDesk },
    RecordKind { '_', readsOrRefuses<AccExpenses> },
    RecordKind { '`', readsOrRefuses<AccOpening> },
    RecordKind { '{', readStatement },
    RecordKind { '|', readTrialBalance },
    RecordKind { '}', readsOrRefuses<ProfitLoss> },
    RecordKind { '~', readsOrRefuses<BalanceSheet> },
    RecordKind { '!', readsOrRefuses<GstMonth> },
    RecordKind { '#', readDayBookPage },
    RecordKind { '$', readsOrRefuses<JoinPreview> },
    RecordKind { '%', readsOrRefuses<LedgerUse> },
    RecordKind { '&', readsOrRefuses<SortedSomethingElse> },
    // The reports' answers.
    RecordKind { '"', readsOrRefuses<RepWork> },
    RecordKind { '(', readsOrRefuses<RepDuesList> },
    RecordKind { ')', readsOrRefuses<RepMoneyByPerson> },
    RecordKind { '*', readsOrRefuses<RepPersonPayments> },
    RecordKind { '+', readsOrRefuses<RepCancelled> },
    RecordKind { ',', readsOrRefuses<RepOperators> },
    RecordKind { '-', readsOrRefuses<RepOperator> },
    RecordKind { '.', readsOrRefuses<RepRegister> },
    RecordKind { '/', readsOrRefuses<RepSeasons> },
    RecordKind { '\x01', readsOrRefuses<RepRooms> },
    RecordKind { '\x02', readsOrRefuses<RepBooksList> },
    RecordKind { '\x03', readsOrRefuses<RepFilledYear> },
    RecordKind { '\x04', readsOrRefuses<RepFilledMonth> },
    RecordKind { '\x05', readsOrRefuses<RepNight> },
    RecordKind { '\x08', readsOrRefuses<RepDashboard> },
    // The team's answers.
    RecordKind { '\x06', writesBackWhatItRead<TeamMember> },
    RecordKind { '\x07', readsOrRefuses<TeamRole> },
};

// The kind whose tag the byte is; any other byte picks one by its value.
const RecordKind &kindOf(quint8 byte)
{
    for (const RecordKind &kind : recordKinds) {
        if (kind.tag == char(byte))
            return kind;
    }
    // The remainder is always a valid index, so no first byte is wasted. With 99 kinds, byte 200
    // gives 200 % 99 = 2, the third entry, which reads Me.
    return recordKinds.at(byte % recordKinds.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    // The tag has to be taken before rest() is called, or it would be parsed as part of the JSON.
    const quint8 tag = input.takeByte();
    // Broken JSON gives a null document, neither array nor object, so no reader in the table runs.
    // Under 'e' it becomes an empty object instead, which freeDaysFromJson still has to read or
    // refuse.
    const QJsonDocument answer = QJsonDocument::fromJson(input.rest());
    // The free days are the one answer that is a list.
    if (tag == 'e')
        readFreeDays(answer.isArray() ? QJsonValue(answer.array()) : QJsonValue(answer.object()));
    else if (answer.isObject())
        kindOf(tag).read(answer.object());
    // libFuzzer expects 0 from an input that ran normally; findings are reported by ending the
    // process, not by this value.
    return 0;
}
