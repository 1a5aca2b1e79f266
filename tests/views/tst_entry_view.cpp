// One entry of the books: who may change it and why it is locked, who may add its photo, its
// history, its maker's buttons and version titles; on the fake service its opening on desktops
// and phones, the old copy, cancelling it, its photo and its history.

#include "access_audit.h"
#include "accessible.h"
#include "accounts_json.h"
#include "accounts_routes.h"
#include "focused_keys.h"
#include "jpeg_picture.h"
#include "shell_desk.h"
#include "test_languages.h"
#include "test_main.h"
#include "toast_texts.h"

#include "core/async/clock.h"
#include "core/overlay/overlay.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/section_label.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/setup_input.h"
#include "features/accounts/accounts_page.h"
#include "features/accounts/entry/entry_history.h"
#include "features/accounts/entry/entry_photo.h"
#include "features/accounts/entry/entry_rules.h"
#include "features/accounts/entry/entry_screens.h"
#include "features/accounts/entry/voucher_body.h"
#include "features/accounts/entry/voucher_frames.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The screen tests open the program with this wide set, while the rule tables and the chip test
// pass narrower lists so that a single right decides the outcome.
const QStringList entryRights { u"accounts.view"_s, u"accounts.expense"_s, u"accounts.entry"_s, u"accounts.change"_s,
    u"accounts.setup"_s, u"activity.view"_s };

// Goes through HotelSummary::fromJson, so the rights are parsed as they would be from an answer of
// the service. The role stays Manager whatever the list holds; when two table rows differ in the
// result for the same entry, it is the permissions that made the difference and not the role.
HotelSummary hotelHolding(const QStringList &rights)
{
    return HotelSummary::fromJson({ { u"id"_s, u"h1"_s }, { u"name"_s, u"Sagarika"_s }, { u"town"_s, u"Digha"_s },
        { u"roleName"_s, u"Manager"_s }, { u"roleKind"_s, u"Manager"_s },
        { u"permissions"_s, QJsonArray::fromStringList(rights) } });
}

// Carries the :id placeholder, so the same string serves both to register answers and to look up
// the requests made. Tests append either a further placeholder or a fixed id such as v7, and the
// hotel part then matches h1.
const QString accountsBase = u"/api/v1/hotels/:id/accounts"_s;

// Presses through the accessibility interface, as a screen reader would, so no mouse position is
// involved. QVERIFY returns from this helper only: with a null control the failure is recorded and
// the calling test still runs its next line.
void pressOn(QWidget *control)
{
    QVERIFY(control);
    accessible(control)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Works on its own copy, so the caller's object stays as it was. Keys are replaced whole and only
// at the top level: giving "lines" swaps the entire array, and a nested object is not merged with
// the old one.
QJsonObject changedJson(QJsonObject json, const QJsonObject &changes)
{
    for (auto it = changes.begin(); it != changes.end(); ++it)
        json.insert(it.key(), it.value());
    return json;
}

// A manual journal of today, for the "u1" who signs in.
QJsonObject manualJournalJson(const QString &id = u"v7"_s)
{
    // Starts from a sale and takes away what ties it to one: the automatic flag, the bill's id and
    // the bill's number. The empty bill number matters to the history test, where it must not
    // match a subject that reads just "Bill ".
    return changedJson(saleVoucherJson(id), { { u"type"_s, u"journal"_s }, { u"number"_s, u"J-4"_s }, { u"auto"_s, false },
        { u"madeInAccounts"_s, false }, { u"billNumber"_s, QString() }, { u"billId"_s, QJsonValue::Null },
        { u"narration"_s, u"Rent for the store room"_s } });
}

// Only the id and the subject vary, because the subject is what ties an item to an entry: either
// the entry's id or "Bill " followed by the bill's number.
QJsonObject entryHistoryItem(qint64 id, const QString &subject)
{
    return { { u"id"_s, id }, { u"userName"_s, u"Ananya Sen"_s }, { u"roleName"_s, u"Owner"_s },
        { u"action"_s, u"voucher.changed"_s }, { u"summary"_s, u"Changed the entry"_s }, { u"subject"_s, subject },
        { u"platform"_s, u"windows"_s }, { u"createdAt"_s, u"2025-06-14T13:00:00"_s } };
}

// An expense without its photo; with one once `came`.
QJsonObject bareExpenseJson(bool came = false)
{
    // The explicit QJsonValue gives both branches of the choice one type; a plain string and the
    // Null constant have none in common.
    return changedJson(expenseVoucherJson(), { { u"photoId"_s, came ? QJsonValue(u"ph1"_s) : QJsonValue::Null } });
}

// The end is counted from the program's own Clock and not from the machine's time, so it agrees
// with what the window compares it to. With 600 the code has ten minutes left; with -5 it ended
// five seconds before it was handed out.
QJsonObject liveCodeJson(int secondsLeft)
{
    return { { u"code"_s, u"q4"_s }, { u"url"_s, u"https://tollora.example/p/q4"_s },
        { u"endsAt"_s, Clock::current().now().addSecs(secondsLeft).toString(Qt::ISODate) } };
}

// Builds the same small picture on every call, which lets the upload test compare the body that
// was sent with a fresh call of this function.
QByteArray pngBytes()
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkYellow);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format has to be named, since a buffer has no file name from which QImage could take it.
    image.save(&buffer, "PNG");
    return bytes;
}

// What zbarimg reads of the picture; none when it reads nothing.
std::optional<QString> scannedCode(const QImage &image)
{
    // The folder and the picture in it go away when the function returns, so the reading must be
    // finished before that.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"code.png"_s);
    if (!image.save(path))
        return std::nullopt;
    QProcess zbar;
    zbar.start(u"zbarimg"_s, { u"--quiet"_s, u"--raw"_s, path });
    // Waits up to twenty seconds. A program that does not start, does not end in time or ends with
    // a code other than 0 gives nullopt, so the caller's comparison with the expected address
    // fails instead of hanging.
    if (!zbar.waitForFinished(20000) || zbar.exitCode() != 0)
        return std::nullopt;
    // The printed result ends in a line break, which would spoil an exact comparison with the
    // address.
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

ActivityItem itemAbout(qint64 id, const QString &subject) { return ActivityItem::fromJson(entryHistoryItem(id, subject)); }

// The program on the fake service's small books, in h1 with the given rights.
struct EntryDesk {
    ShellDesk shell;

    // Prepares everything the program reads at its start before shell.open() is called: the hotel
    // list, the books, an empty activity list and the granted rights. Only then is the window
    // shown at the given width and sent to the path. False means the shell did not open, and
    // callers check it before touching any widget.
    bool open(const QStringList &rights, int width, const QString &path, const std::function<void(FakeService &)> &answers = {})
    {
        // The rights are given twice, here in the hotel the program reads and below to the service
        // itself, so that both sides agree on what the user may do.
        shell.hotels = { hotelHolding(rights).toJson() };
        serveAccounts(shell.desk.service);
        shell.desk.service.on("GET", u"/api/v1/hotels/:id/activity"_s,
            FakeAnswer::json(QJsonObject { { u"items"_s, QJsonArray {} }, { u"nextBefore"_s, QJsonValue::Null } }));
        // Runs after the common answers, so a test can replace one of them. The history test does
        // so by registering the activity path again with an answer that can fail.
        if (answers)
            answers(shell.desk.service);
        shell.desk.service.grant(rights);
        if (!shell.open())
            return false;
        shell.show({ .width = width });
        go(path);
        return true;
    }
    // Goes straight to a path, as a typed address would, without passing through openVoucher.
    // Finishing the transitions at once keeps a later find() from meeting widgets of the page
    // being left.
    void go(const QString &path)
    {
        shell.router().go(Location::parse(path));
        shell.finishTransitions();
    }
    ProviderContainer &container() { return shell.desk.container; }
    QString location() { return shell.router().location().path(); }
    // Looks up by object name below the app widget and gives null when there is no such child or
    // it is not a T. Widgets built without the app as parent, such as the drawers on the stack
    // further down, are out of its reach and are searched directly.
    template <typename T = QWidget> T *find(const QString &key) { return shell.app->findChild<T *>(key); }
    // An absent label reads as an empty string, so a waiting comparison can poll for a text before
    // its label exists. For the same reason an empty result does not prove that the label is
    // there.
    QString text(const QString &key)
    {
        auto *label = find<QLabel>(key);
        return label ? label->text() : QString();
    }
    // Counts from the start of the desk and is never reset. Where the opening may already have
    // asked the same path, a test notes the count first and compares with that.
    int asked(const QByteArray &method, const QString &pattern)
    {
        return int(shell.desk.service.requestsTo(method, pattern).size());
    }
};

} // namespace

// The tests of the rules come first and call plain functions on parsed entries, without a window.
// Those on the fake service each build their own EntryDesk, so no request log, selection or open
// dialog carries over from one to the next. A slot ending in _data fills the table whose rows the
// slot of the same name then runs through.
class EntryViewTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row pairs an entry and a set of rights with the verdict and the exact sentence shown
    // for it. An empty lock means that no line is shown, which happens both when the entry may be
    // changed and when it is cancelled. In these rows 14 June 2025 is today.
    void mayChangeAndTheLockLineFollowTheEntryAndTheRights_data()
    {
        QTest::addColumn<QJsonObject>("entry");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("mayChange");
        QTest::addColumn<QString>("lock");
        const QString taken = u"Made from the money taken or given back. To undo it, give the money back on the bill or booking."_s;
        const QString own = u"You can change your own expense on the day you added it. Later, ask the manager."_s;
        const QString others = u"Only the owner, an admin or the manager changes entries."_s;
        // The time of making is set here and not left to the shared sample, because the rows on
        // one's own expense turn on whether it was added today.
        const QJsonObject expense = changedJson(expenseVoucherJson(), { { u"madeAt"_s, u"2025-06-14T16:00:00"_s } });
        QTest::newRow("an automatic receipt") << receiptVoucherJson() << entryRights << false << taken;
        QTest::newRow("an automatic sale") << saleVoucherJson() << entryRights << false
                                           << u"Made from the bill. To change it, change the bill while its month is open; this entry follows by itself."_s;
        // Both this row and the one after it are automatic journals; the source alone decides
        // whether the sentence sends the user to the ledger's statement or to the booking.
        QTest::newRow("a join") << changedJson(journalVoucherJson(), { { u"source"_s, u"ledger.join"_s } }) << entryRights << false
                                << u"Made from a join. Undo the join on the ledger’s statement to cancel it."_s;
        QTest::newRow("a booking's account") << journalVoucherJson() << entryRights << false
                                             << u"Made from a booking’s account. To move it back, change whose account it is on the booking."_s;
        // Cancelled comes with full rights and still may not be changed, yet it gets no lock line;
        // the screen shows the cancelling itself instead.
        QTest::newRow("cancelled") << changedJson(manualJournalJson(), { { u"status"_s, u"cancelled"_s } }) << entryRights << false << QString();
        // Even every right does not open a closed month. The day of the entry, 10 April, is what
        // counts, and the sentence names that month.
        QTest::newRow("a closed month") << changedJson(manualJournalJson(), { { u"day"_s, u"2025-04-10"_s } }) << entryRights << false
                                        << u"April 2025 is closed. Make a new entry to put it right."_s;
        QTest::newRow("a manual journal") << manualJournalJson() << QStringList { u"accounts.change"_s } << true << QString();
        QTest::newRow("a journal without the change right") << manualJournalJson() << QStringList { u"accounts.expense"_s } << false << others;
        QTest::newRow("one's own expense today") << expense << QStringList { u"accounts.expense"_s } << true << QString();
        // The same maker and the same right as in the row before, with day and time moved back to
        // 13 June. The sentence changes with it: the user is told about the one-day limit and not
        // that others change entries.
        QTest::newRow("one's own expense the day after")
            << changedJson(expense, { { u"day"_s, u"2025-06-13"_s }, { u"madeAt"_s, u"2025-06-13T16:00:00"_s } })
            << QStringList { u"accounts.expense"_s } << false << own;
        QTest::newRow("another's expense") << changedJson(expense, { { u"madeByUserId"_s, u"u2"_s } })
                                           << QStringList { u"accounts.expense"_s } << false << others;
        QTest::newRow("no rights") << manualJournalJson() << QStringList {} << false << others;
    }
    void mayChangeAndTheLockLineFollowTheEntryAndTheRights()
    {
        QFETCH(QJsonObject, entry);
        QFETCH(QStringList, rights);
        const Voucher voucher = Voucher::fromJson(entry);
        const AccBooks books = AccBooks::fromJson(accBooksJson());
        // The signed-in user is always u1 here, so an expense made by u2 counts as another's. The
        // books are passed in beside the entry because the entry alone does not say whether its
        // month is closed.
        const EntryFacts facts = entryFacts(voucher, books, AccPerms(hotelHolding(rights)), u"u1"_s);
        QTEST(facts.mayChange, "mayChange");
        // lockLine gives nullopt when there is nothing to say; value_or turns that into the empty
        // string the table uses.
        QTEST(lockLine(english, voucher, facts).value_or(QString()), "lock");
    }

    // The first three rows hold full rights and are still refused, so the kind, the status and an
    // existing photo outweigh any right. The rows after them have an open expense without a photo,
    // where the change right is enough for anyone's entry and the expense right only for one's
    // own.
    void whoMayAddAPhoto_data()
    {
        QTest::addColumn<QJsonObject>("entry");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QString>("me");
        QTest::addColumn<bool>("may");
        const QJsonObject bare = changedJson(expenseVoucherJson(), { { u"photoId"_s, QJsonValue::Null } });
        QTest::newRow("no expense") << manualJournalJson() << entryRights << u"u1"_s << false;
        QTest::newRow("cancelled") << changedJson(bare, { { u"status"_s, u"cancelled"_s } }) << entryRights << u"u1"_s << false;
        QTest::newRow("has a photo") << expenseVoucherJson() << entryRights << u"u1"_s << false;
        QTest::newRow("the change right on anyone's") << changedJson(bare, { { u"madeByUserId"_s, u"u2"_s } })
                                                       << QStringList { u"accounts.change"_s } << u"u1"_s << true;
        QTest::newRow("one's own with the expense right") << bare << QStringList { u"accounts.expense"_s } << u"u1"_s << true;
        QTest::newRow("another's with the expense right") << bare << QStringList { u"accounts.expense"_s } << u"u2"_s << false;
        // Maker and user are both empty here and would compare as equal. Somebody who is not
        // signed in must not pass as the maker through that.
        QTest::newRow("signed out") << changedJson(bare, { { u"madeByUserId"_s, QString() } })
                                    << QStringList { u"accounts.expense"_s } << QString() << false;
    }
    void whoMayAddAPhoto()
    {
        QFETCH(QJsonObject, entry);
        QFETCH(QStringList, rights);
        QFETCH(QString, me);
        QTEST(canAddPhoto(Voucher::fromJson(entry), AccPerms(hotelHolding(rights)), me), "may");
        // Repeats every row with no hotel chosen: without permissions the answer is no, also for
        // the rows that were allowed above.
        QVERIFY(!canAddPhoto(Voucher::fromJson(entry), AccPerms(std::nullopt), me));
    }

    void theHistoryKeepsTheFirstSixAboutTheEntryOrItsBill()
    {
        // Worked through: 20 is about v2 and drops out, 19 names the entry, 18 names its bill, 17
        // names another bill and drops out. Items 16 to 11 all name the entry, but only four
        // places are left after 19 and 18, so 13 is the last one kept and 12 and 11 are cut.
        const Voucher sale = Voucher::fromJson(saleVoucherJson(u"v1"_s));
        QList<ActivityItem> items { itemAbout(20, u"v2"_s), itemAbout(19, u"v1"_s), itemAbout(18, u"Bill "_s + sale.billNumber),
            itemAbout(17, u"Bill SG/25-26/0099"_s) };
        for (qint64 id = 16; id > 10; --id)
            items << itemAbout(id, u"v1"_s);
        QList<qint64> kept;
        for (const ActivityItem &item : entryHistoryOf(items, sale))
            kept << item.id;
        QCOMPARE(kept, (QList<qint64> { 19, 18, 16, 15, 14, 13 }));
        const Voucher journal = Voucher::fromJson(manualJournalJson());
        // A journal has no bill number, so "Bill " plus that number is just "Bill ". A subject of
        // exactly that text must still not count as being about it.
        QVERIFY(entryHistoryOf({ itemAbout(1, u"Bill "_s) }, journal).isEmpty());
    }

    void theVersionTitlesCountInTheLanguage()
    {
        // One change has its own wording in both languages, while other counts are put into a
        // sentence; in Bengali the digit itself is written in Bengali as well.
        QCOMPARE(versionsTitle(english, 1), u"Changed once"_s);
        QCOMPARE(versionsTitle(english, 3), u"Changed 3 times"_s);
        QCOMPARE(versionsTitle(bengali, 1), u"একবার বদলানো"_s);
        QCOMPARE(versionsTitle(bengali, 3), u"৩ বার বদলানো"_s);
    }

    void theMakerOpensThreeBillsAndTwoBookingsAtMost()
    {
        QJsonArray lines;
        for (const QString &bill : { u"b1"_s, u"b2"_s, u"b3"_s, u"b4"_s })
            lines.append(QJsonObject { { u"ledgerId"_s, u"g1"_s }, { u"debit"_s, 0 }, { u"credit"_s, 100 }, { u"billId"_s, bill },
                { u"bookingId"_s, u"k-"_s + bill } });
        // The entry's own bill is b2 and its lines name b1, b2, b3 and b4. The own bill goes
        // first, the lines follow in their order, b2 is not repeated, and b4 falls to the limit of
        // three.
        const Voucher four = Voucher::fromJson(changedJson(receiptVoucherJson(), { { u"billId"_s, u"b2"_s }, { u"lines"_s, lines } }));
        QCOMPARE(entryBillIds(four), (QStringList { u"b2"_s, u"b1"_s, u"b3"_s }));
        // The bookings come in the order of the lines and stop at two, so k-b3 and k-b4 are left
        // out.
        QCOMPARE(entryBookingIds(four), (QStringList { u"k-b1"_s, u"k-b2"_s }));
        QJsonArray same;
        for (int at = 0; at < 3; ++at)
            same.append(QJsonObject { { u"ledgerId"_s, u"rent"_s }, { u"debit"_s, 0 }, { u"credit"_s, 10 }, { u"billId"_s, u"b1"_s } });
        // Three lines and the entry itself all name b1, and still there is one bill to open, not
        // four.
        const Voucher sale = Voucher::fromJson(changedJson(saleVoucherJson(), { { u"billId"_s, u"b1"_s }, { u"lines"_s, same } }));
        QCOMPARE(entryBillIds(sale), QStringList { u"b1"_s });
        // The same receipt is worded in two ways, and madeInAccounts is what chooses: true tells
        // of money taken in the accounts and spread over the bills, false of an entry that the
        // program made by itself.
        QCOMPARE(makerTitle(english, Voucher::fromJson(receiptVoucherJson())),
            u"Made by Ananya Sen in Accounts. It paid the bills below, oldest first, as Take money on Bills & dues does."_s);
        QCOMPARE(makerTitle(english, Voucher::fromJson(changedJson(receiptVoucherJson(), { { u"madeInAccounts"_s, false } }))),
            u"Made by Tollora when Ananya Sen took the money"_s);
    }

    void onADesktopTheDrawerShowsItAndOutsideTheAccountsTheDayBook()
    {
        EntryDesk desk;
        QVERIFY(desk.open(entryRights, 1280, u"/app"_s));
        // Opened from outside the accounts, where no drawer has a place, so the call has to move
        // to the day book as well as select the entry.
        openVoucher(desk.container(), desk.shell.router(), desk.shell.app.get(), u"v1"_s);
        QCOMPARE(desk.location(), u"/app/accounts/day"_s);
        QCOMPARE(desk.container().read(selectedVoucherProvider), std::optional(u"v1"_s));
        // Already inside the accounts, the second opening must leave the page alone and only
        // change the selection from v1 to v2.
        desk.go(u"/app/accounts/ledgers"_s);
        openVoucher(desk.container(), desk.shell.router(), desk.shell.app.get(), u"v2"_s);
        QCOMPARE(desk.location(), u"/app/accounts/ledgers"_s);
        QCOMPARE(desk.container().read(selectedVoucherProvider), std::optional(u"v2"_s));

        // The drawer's body is keyed by its entry and closes by its button and Esc.
        auto *drawer = new VoucherDrawer(desk.container(), desk.shell.router(), u"v2"_s, true, desk.shell.app.get());
        drawer->show();
        QTRY_VERIFY(desk.find(u"voucher-v2"_s));
        QCOMPARE(drawer->objectName(), u"voucher-drawer"_s);
        pressOn(desk.find(u"voucher-close"_s));
        // The close button works by clearing the shared selection, which is also what openVoucher
        // sets.
        QCOMPARE(desk.container().read(selectedVoucherProvider), std::nullopt);
        // The test built this drawer itself, so it also takes it down, while the desk and its
        // container are still alive.
        delete drawer;
    }

    void onAPhoneThePageBacksToItsOpenerOrTheDayBook()
    {
        EntryDesk desk;
        QVERIFY(desk.open(entryRights, 390, u"/app/accounts/ledgers"_s));
        // At a width of 390 the same call leads to a page with its own address, where the desktop
        // test above only saw the selection change.
        openVoucher(desk.container(), desk.shell.router(), desk.shell.app.get(), u"v1"_s);
        QCOMPARE(desk.location(), u"/app/accounts/entry/v1"_s);
        QTRY_VERIFY(desk.find(u"voucher-v1"_s));
        auto *page = desk.find<VoucherPage>(u"VoucherPage"_s);
        QVERIFY(page);
        page->goBack();
        QCOMPARE(desk.location(), u"/app/accounts/ledgers"_s);
        // Reached by address this time and not through openVoucher, so there is no opener to
        // return to and going back has to fall to the day book.
        desk.go(u"/app/accounts/entry/v1"_s);
        QTRY_VERIFY(desk.find<VoucherPage>(u"VoucherPage"_s));
        // The page is looked up afresh, since the pointer from the first visit belongs to a page
        // that has been left.
        desk.find<VoucherPage>(u"VoucherPage"_s)->goBack();
        QCOMPARE(desk.location(), u"/app/accounts/day"_s);
    }

    void theOldCopyIsAskedOnEveryTapWithTheLastChange()
    {
        EntryDesk desk;
        QJsonObject changed = manualJournalJson();
        QJsonArray versions;
        // The versions are numbered 1 to 3, so the last change is number 3, and that is the number
        // expected in the request below.
        for (int no = 1; no <= 3; ++no)
            versions.append(QJsonObject { { u"no"_s, no }, { u"at"_s, u"2025-06-14T12:00:00"_s }, { u"by"_s, u"Ananya Sen"_s },
                { u"reason"_s, u"wrong"_s }, { u"note"_s, QString() }, { u"was"_s, 1000 * no }, { u"now"_s, 1000 * no + 500 } });
        changed.insert(u"versions"_s, versions);
        // The answer reads this flag at each request, so setting it later turns the next tap into
        // a failure without registering anything again.
        bool fail = false;
        QVERIFY(desk.open(entryRights, 390, u"/app/accounts/entry/v7"_s, [&](FakeService &service) {
            service.on("GET", accountsBase + u"/vouchers/v7"_s, FakeAnswer::json(changed));
            service.on("GET", accountsBase + u"/vouchers/:id/old/:no"_s, [&](const FakeRequest &) {
                return fail ? FakeAnswer::problem(500, u"down"_s, u"The books are busy"_s, u"busy"_s) : FakeAnswer::json(manualJournalJson());
            });
        }));
        QTRY_VERIFY(desk.find(u"voucher-old"_s));
        QCOMPARE(desk.find<SectionLabel>(u"voucher-versions"_s) != nullptr, true);
        pressOn(desk.find(u"voucher-old"_s));
        QTRY_VERIFY(desk.find(u"voucher-old-copy"_s));
        QCOMPARE(desk.shell.desk.service.requestsTo("GET", accountsBase + u"/vouchers/v7/old/3"_s).size(), 1);
        // The same button hides the copy again. The count that follows stands at 2 after three
        // taps, which shows that hiding asks for nothing and that showing it again does not reuse
        // the first answer.
        pressOn(desk.find(u"voucher-old"_s));
        QTRY_VERIFY(!desk.find(u"voucher-old-copy"_s));
        pressOn(desk.find(u"voucher-old"_s));
        QTRY_COMPARE(desk.shell.desk.service.requestsTo("GET", accountsBase + u"/vouchers/v7/old/3"_s).size(), 2);
        QTRY_VERIFY(desk.find(u"voucher-old-copy"_s));
        pressOn(desk.find(u"voucher-old"_s));
        QTRY_VERIFY(!desk.find(u"voucher-old-copy"_s));
        fail = true;
        pressOn(desk.find(u"voucher-old"_s));
        // On failure the reason of the service is shown as a toast, and no empty or former copy
        // may appear in its place.
        QTRY_VERIFY(toastTexts(*desk.shell.app).contains(u"The books are busy"_s));
        QVERIFY(!desk.find(u"voucher-old-copy"_s));
    }

    void cancellingAsksAReasonAndSendsOncePerPress()
    {
        EntryDesk desk;
        QVERIFY(desk.open(entryRights, 1280, u"/app/accounts/entry/v7"_s, [](FakeService &service) {
            service.on("GET", accountsBase + u"/vouchers/v7"_s, FakeAnswer::json(manualJournalJson()));
        }));
        QTRY_VERIFY(desk.find(u"voucher-cancel"_s));
        pressOn(desk.find(u"voucher-cancel"_s));
        QTRY_VERIFY(desk.find(u"cancel-go"_s));
        pressOn(desk.find(u"cancel-go"_s));
        // Pressing at once, with nothing picked, is answered in the dialog itself and no request
        // leaves.
        QCOMPARE(desk.text(u"cancel-error"_s), u"Pick a reason"_s);
        pressOn(desk.find(u"cancel-other"_s));
        // A note of blanks counts as no note, and with "other" a note is required, since that
        // choice alone tells nobody why.
        QVERIFY(typeInto(desk.find<SetupInput>(u"cancel-note"_s), u"   "_s));
        pressOn(desk.find(u"cancel-go"_s));
        QCOMPARE(desk.text(u"cancel-error"_s), u"Write the reason"_s);
        QCOMPARE(desk.asked("POST", accountsBase + u"/vouchers/v7/cancel"_s), 0);
        // Changing to a named reason makes the note unnecessary. The blanks typed before are still
        // in play, yet the request below must carry an empty note.
        pressOn(desk.find(u"cancel-wrong"_s));
        pressOn(desk.find(u"cancel-go"_s));
        // Pressed twice in a row with no waiting between, so the second press meets a request
        // still on its way. Just one cancelling may be sent.
        pressOn(desk.find(u"cancel-go"_s));
        QTRY_VERIFY(toastTexts(*desk.shell.app).contains(u"Entry cancelled"_s));
        const QList<FakeRequest> sent = desk.shell.desk.service.requestsTo("POST", accountsBase + u"/vouchers/v7/cancel"_s);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().json(), (QJsonObject { { u"reason"_s, u"wrong"_s }, { u"note"_s, QString() } }));
        QTRY_VERIFY(!desk.find(u"cancel-go"_s));
        // refreshAccounts read the entry again.
        QTRY_VERIFY(desk.asked("GET", accountsBase + u"/vouchers/v7"_s) >= 2);
    }

    void aFailedCancelKeepsTheDialogOpen()
    {
        EntryDesk desk;
        QVERIFY(desk.open(entryRights, 1280, u"/app/accounts/entry/v7"_s, [](FakeService &service) {
            service.on("GET", accountsBase + u"/vouchers/v7"_s, FakeAnswer::json(manualJournalJson()));
            service.on("POST", accountsBase + u"/vouchers/:id/cancel"_s,
                FakeAnswer::problem(409, u"closed"_s, u"June is closed"_s, u"month_closed"_s));
        }));
        QTRY_VERIFY(desk.find(u"voucher-cancel"_s));
        pressOn(desk.find(u"voucher-cancel"_s));
        QTRY_VERIFY(desk.find(u"cancel-twice"_s));
        pressOn(desk.find(u"cancel-twice"_s));
        pressOn(desk.find(u"cancel-go"_s));
        QTRY_COMPARE(desk.text(u"cancel-error"_s), u"June is closed"_s);
        // After a refusal the button must take presses again, or the user could not retry without
        // closing the dialog. The message of the service stands in the same label as the dialog's
        // own complaints.
        QVERIFY(desk.find<PaintedControl>(u"cancel-go"_s)->hasTap());
        pressOn(desk.find(u"cancel-keep"_s));
        QTRY_VERIFY(!desk.find(u"cancel-go"_s));
    }

    void aCancelledEntryShowsItsTagNoteAndNoActions()
    {
        EntryDesk desk;
        const QJsonObject cancelled = changedJson(manualJournalJson(), { { u"status"_s, u"cancelled"_s },
            { u"cancel"_s, QJsonObject { { u"reason"_s, u"twice"_s }, { u"note"_s, QString() }, { u"by"_s, u"Rupa Das"_s },
                { u"at"_s, u"2025-06-14T15:00:00"_s } } } });
        QVERIFY(desk.open(entryRights, 1280, u"/app/accounts/entry/v7"_s, [&](FakeService &service) {
            service.on("GET", accountsBase + u"/vouchers/v7"_s, FakeAnswer::json(cancelled));
        }));
        QTRY_VERIFY(desk.find(u"voucher-cancelled"_s));
        QVERIFY(desk.find(u"voucher-cancel-note"_s));
        // Fits the cancelled row of the rules table: nothing to change, nothing to cancel and no
        // lock line either, even with full rights.
        QVERIFY(!desk.find(u"voucher-cancel"_s) && !desk.find(u"voucher-change"_s) && !desk.find(u"voucher-lock"_s));
        // Still printed, as an accountant files it.
        QVERIFY(desk.find(u"voucher-print"_s));
        accessible(desk.find(u"voucher-print"_s))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(desk.find(u"rp-preview"_s));
    }

    void thePhotoShowsItsThreeStates()
    {
        EntryDesk desk;
        // Lets one and the same photo id fail first and succeed later, which the retry further
        // down needs.
        bool broken = true;
        QVERIFY(desk.open(entryRights, 1280, u"/app/accounts"_s, [&](FakeService &service) {
            service.on("GET", accountsBase + u"/photos/ph1"_s, FakeAnswer::bytes(jpegPicture(Qt::darkCyan), "image/jpeg"));
            service.on("GET", accountsBase + u"/photos/bad"_s, [&](const FakeRequest &) {
                return broken ? FakeAnswer::problem(500, u"down"_s, u"down"_s, u"down"_s)
                              : FakeAnswer::bytes(jpegPicture(Qt::darkCyan), "image/jpeg");
            });
            // Bytes that are no picture show as broken too.
            service.on("GET", accountsBase + u"/photos/junk"_s, FakeAnswer::bytes(receiptPhotoBytes(), "image/jpeg"));
        }));
        // The views get the app as their parent, so it owns them and they stay alive beside each
        // other until the desk goes.
        const auto photo = [&](const QString &id) {
            auto *view = new EntryPhoto(desk.container(), id, desk.shell.app.get());
            view->show();
            return view;
        };
        EntryPhoto *good = photo(u"ph1"_s);
        // A photo that is not there has to end as none, a state apart from broken, which stands
        // for a failed request or for bytes that cannot be drawn.
        EntryPhoto *none = photo(u"ph404"_s);
        EntryPhoto *bad = photo(u"bad"_s);
        EntryPhoto *junk = photo(u"junk"_s);
        // Checked before the event loop has run, so no answer can have arrived yet. The lines
        // below wait, because each answer comes in its own time.
        QCOMPARE(good->state(), EntryPhoto::State::reading);
        QTRY_COMPARE(good->state(), EntryPhoto::State::shown);
        QTRY_COMPARE(none->state(), EntryPhoto::State::none);
        QTRY_COMPARE(bad->state(), EntryPhoto::State::broken);
        QTRY_COMPARE(junk->state(), EntryPhoto::State::broken);
        broken = false;
        // Retrying works on the same view and the same id: the view goes from broken to shown
        // without being built anew.
        pressOn(bad->findChild<QWidget *>(u"photo-retry"_s));
        QTRY_COMPARE(bad->state(), EntryPhoto::State::shown);
        QCOMPARE(accessible(good->findChild<QWidget *>(u"voucher-photo"_s))->text(QAccessible::Name), u"Photo of the paper bill"_s);
    }

    void theHistoryIsSilentOnFailureAndShowsWhatMatches()
    {
        EntryDesk desk;
        bool fail = true;
        QVERIFY(desk.open(entryRights, 1280, u"/app/accounts/settings"_s, [&](FakeService &service) {
            service.on("GET", u"/api/v1/hotels/:id/activity"_s, [&](const FakeRequest &) {
                if (fail)
                    return FakeAnswer::problem(500, u"down"_s, u"down"_s, u"down"_s);
                return FakeAnswer::json(QJsonObject { { u"items"_s, QJsonArray { entryHistoryItem(3, u"v7"_s), entryHistoryItem(2, u"v8"_s) } },
                    { u"nextBefore"_s, QJsonValue::Null } });
            });
        }));
        const Voucher journal = Voucher::fromJson(manualJournalJson());
        // Opening the desk may already have asked for the activity, so the count is taken first
        // and the test waits for exactly one more.
        const int before = desk.asked("GET", u"/api/v1/hotels/h1/activity"_s);
        auto *failed = new EntryHistory(desk.container(), journal, u"h1"_s, desk.shell.app.get());
        QTRY_COMPARE(desk.asked("GET", u"/api/v1/hotels/h1/activity"_s), before + 1);
        // A failed history leaves no error behind, the section simply stays hidden. It is checked
        // again at the end, so a late answer or the success of the other section must not bring it
        // up.
        QVERIFY(failed->isHidden());
        fail = false;
        auto *shown = new EntryHistory(desk.container(), journal, u"h1"_s, desk.shell.app.get());
        // The answer holds one item about v7 and one about v8; only the first concerns this entry,
        // hence 1.
        QTRY_COMPARE(shown->shownCount(), 1);
        // Items are matched to the entry after they have arrived, so a long page of 200 is asked
        // for even though few of them will be shown.
        QCOMPARE(desk.shell.desk.service.requestsTo("GET", u"/api/v1/hotels/h1/activity"_s).last().queryValue(u"limit"_s), u"200"_s);
        QVERIFY(failed->isHidden());
    }

    void theQrWindowShowsTheCodeAndSeesThePhotoCome()
    {
        EntryDesk desk;
        bool came = false;
        QVERIFY(desk.open(entryRights, 1280, u"/app/accounts/settings"_s, [&](FakeService &service) {
            // The entry is built at each request from the flag, so the photo appears in the books
            // the moment the test sets it.
            service.on("GET", accountsBase + u"/vouchers/v3"_s, [&](const FakeRequest &) { return FakeAnswer::json(bareExpenseJson(came)); });
            service.on("POST", accountsBase + u"/expenses/:id/photo-code"_s, FakeAnswer::json(liveCodeJson(600)));
        }));
        // Qt reports a focus widget only for the active window, and the Enter check below depends
        // on one.
        QApplication::setActiveWindow(desk.shell.app->window());
        openAddPhoto(desk.container(), desk.shell.app.get(), Voucher::fromJson(bareExpenseJson()), u"Tea and snacks"_s);
        QTRY_VERIFY(desk.find(u"photo-qr"_s));
        QVERIFY(desk.find(u"photo-wait"_s));
        QCOMPARE(accessible(desk.find(u"photo-qr"_s))->text(QAccessible::Name), u"Scan with the phone camera"_s);
        // Reads the drawn code back from the screen to prove that it leads to the address in the
        // answer. On a machine without zbarimg this one check is left out and the rest still runs.
        if (!QStandardPaths::findExecutable(u"zbarimg"_s).isEmpty())
            QCOMPARE(scannedCode(desk.find(u"photo-qr"_s)->grab().toImage()), std::optional(u"https://tollora.example/p/q4"_s));
        // Enter does nothing here: the window stays and nothing is sent.
        const int sent = int(desk.shell.desk.service.log().size());
        // Waits until something has the focus, so the key press really lands in the window; the
        // log is compared as a whole, so a request of whatever kind would show.
        QTRY_VERIFY(QApplication::focusWidget());
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QVERIFY(desk.find(u"photo-qr-panel"_s));
        QCOMPARE(int(desk.shell.desk.service.log().size()), sent);
        came = true;
        // The connection for the hotel may not be up yet, so it is awaited before being used.
        QTRY_VERIFY(desk.shell.connectionFor(u"h1"_s));
        // Plays the service telling of a change in the accounts. That is how the window learns of
        // a photo sent from a phone: it reads the entry again and now finds a photo id.
        desk.shell.connectionFor(u"h1"_s)->sendChanged({ { u"kind"_s, u"accounts"_s } });
        QTRY_VERIFY(desk.find(u"photo-came"_s));
        // With the photo there, choosing a file is no longer offered and the button becomes a
        // plain Done, which only closes the window.
        QVERIFY(!desk.find(u"photo-file"_s));
        QCOMPARE(desk.find<BusyButton>(u"photo-done"_s)->label(), u"Done"_s);
        pressOn(desk.find(u"photo-done"_s));
        QTRY_VERIFY(!desk.find(u"photo-qr-panel"_s));
    }

    void anEndedCodeOffersANewOne()
    {
        EntryDesk desk;
        int asked = 0;
        QVERIFY(desk.open(entryRights, 1280, u"/app/accounts/settings"_s, [&](FakeService &service) {
            service.on("GET", accountsBase + u"/vouchers/v3"_s, FakeAnswer::json(bareExpenseJson()));
            // The counter is raised after the comparison: the first request sees 0 and gets a code
            // that ended five seconds ago, the next sees 1 and gets ten minutes.
            service.on("POST", accountsBase + u"/expenses/:id/photo-code"_s,
                [&](const FakeRequest &) { return FakeAnswer::json(liveCodeJson(asked++ == 0 ? -5 : 600)); });
        }));
        openAddPhoto(desk.container(), desk.shell.app.get(), Voucher::fromJson(bareExpenseJson()), u"Tea and snacks"_s);
        QTRY_VERIFY(desk.find(u"photo-ended"_s));
        QVERIFY(!desk.find(u"photo-qr"_s));
        pressOn(desk.find(u"qr-new"_s));
        QTRY_VERIFY(desk.find(u"photo-qr"_s));
        // Two requests, the opening and the press. An ended code does not fetch its successor by
        // itself.
        QCOMPARE(asked, 2);
    }

    void aChosenFileGoesUpWithTheTypeOfItsContent()
    {
        EntryDesk desk;
        QVERIFY(desk.open(entryRights, 1280, u"/app/accounts/settings"_s, [&](FakeService &service) {
            service.on("GET", accountsBase + u"/vouchers/v3"_s, FakeAnswer::json(bareExpenseJson()));
            // No code can be had in this test, which also shows that sending a file from the
            // computer does not depend on one.
            service.on("POST", accountsBase + u"/expenses/:id/photo-code"_s,
                FakeAnswer::problem(500, u"down"_s, u"No codes now"_s, u"down"_s));
        }));
        QTemporaryDir dir;
        // The name says JPEG while the bytes written are PNG. This mismatch is what tells a type
        // read from the content from one read off the name.
        const QString named = dir.filePath(u"bill.jpg"_s);
        const QString broken = dir.filePath(u"half.png"_s);
        QFile file(named);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(pngBytes()) > 0);
        // Closed before use, so the bytes are on the disk when the program opens the file.
        file.close();
        QFile half(broken);
        // A PNG begins with 8 bytes of signature and 25 of header, 33 in all, so 40 bytes start
        // like a true picture and break off in the part that follows. Looking at the beginning
        // alone would let it through.
        QVERIFY(half.open(QIODevice::WriteOnly) && half.write(pngBytes().left(40)) > 0);
        half.close();
        openAddPhoto(desk.container(), desk.shell.app.get(), Voucher::fromJson(bareExpenseJson()), u"Tea and snacks"_s);
        QTRY_COMPARE(desk.text(u"photo-code-error"_s), u"No codes now"_s);
        // A file that is no whole picture is refused and nothing goes up.
        desk.shell.desk.platform.files->answer = broken;
        pressOn(desk.find(u"photo-file"_s));
        QTRY_VERIFY(toastTexts(*desk.shell.app).contains(u"Choose a photo (JPEG, PNG or WebP)."_s));
        QCOMPARE(desk.asked("POST", accountsBase + u"/photos"_s), 0);
        desk.shell.desk.platform.files->answer = named;
        pressOn(desk.find(u"photo-file"_s));
        QTRY_VERIFY(toastTexts(*desk.shell.app).contains(u"Photo added to Payment P-3"_s));
        const QList<FakeRequest> uploads = desk.shell.desk.service.requestsTo("POST", accountsBase + u"/photos"_s);
        QCOMPARE(uploads.size(), 1);
        // Named bill.jpg and still sent as image/png, and the body below is byte for byte what the
        // file holds, not a picture encoded again.
        QCOMPARE(uploads.first().header("content-type"), QByteArray("image/png"));
        QCOMPARE(uploads.first().body, pngBytes());
        // Adding a photo takes two requests: the picture goes up first, then its id is tied to the
        // expense. Both must occur exactly once.
        const QList<FakeRequest> added = desk.shell.desk.service.requestsTo("POST", accountsBase + u"/expenses/v3/photo"_s);
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.first().json().value(u"photoId"_s).toString(), u"ph9"_s);
        QTRY_VERIFY(!desk.find(u"photo-qr-panel"_s));
    }

    void onAPhoneTheSheetShowsThePickedPhotoAndSavesIt()
    {
        EntryDesk desk;
        QVERIFY(desk.open(entryRights, 390, u"/app/accounts/settings"_s));
        QTemporaryDir dir;
        const QString named = dir.filePath(u"bill.png"_s);
        QFile file(named);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(pngBytes()) > 0);
        file.close();
        openAddPhoto(desk.container(), desk.shell.app.get(), Voucher::fromJson(bareExpenseJson()), u"Tea and snacks"_s);
        QTRY_VERIFY(desk.find(u"photo-gallery"_s));
        QVERIFY(desk.find(u"photo-camera"_s));
        desk.shell.desk.platform.files->answer = named;
        pressOn(desk.find(u"photo-gallery"_s));
        QTRY_VERIFY(desk.find(u"photo-preview"_s));
        // Taking another photo leads back to the choice and drops the first one, which has not
        // been sent at this point.
        pressOn(desk.find(u"photo-again"_s));
        QTRY_VERIFY(desk.find(u"photo-gallery"_s));
        // The fake picker is given its answer anew before each pick. Gallery and camera both lead
        // to the same preview with its save button.
        desk.shell.desk.platform.files->answer = named;
        pressOn(desk.find(u"photo-camera"_s));
        QTRY_VERIFY(desk.find(u"photo-save"_s));
        pressOn(desk.find(u"photo-save"_s));
        QTRY_VERIFY(toastTexts(*desk.shell.app).contains(u"Photo added to Payment P-3"_s));
        // Two pictures were picked and one was saved, so one request proves that only pressing
        // save sends anything.
        QCOMPARE(desk.asked("POST", accountsBase + u"/expenses/v3/photo"_s), 1);
        QTRY_VERIFY(!desk.find(u"photo-sheet"_s));
    }

    void picturesOfTheEntryViewAndItsWindows()
    {
        EntryDesk desk;
        QJsonArray fourBills;
        // Four bills of 750 make 3,000 on the credit side, and the cash line put in front of them
        // carries the 3,000 of debit, so the entry on the picture balances.
        for (const QString &bill : { u"b1"_s, u"b2"_s, u"b3"_s, u"b4"_s })
            fourBills.append(QJsonObject { { u"ledgerId"_s, u"g1"_s }, { u"debit"_s, 0 }, { u"credit"_s, 750 }, { u"billId"_s, bill } });
        fourBills.prepend(QJsonObject { { u"ledgerId"_s, u"cash"_s }, { u"debit"_s, 3000 }, { u"credit"_s, 0 } });
        QJsonArray versions;
        // Each change takes up where the last one stopped: 4,700 to 4,800, then to 4,900, then to
        // 5,000.
        for (int no = 1; no <= 3; ++no)
            versions.append(QJsonObject { { u"no"_s, no }, { u"at"_s, u"2025-06-14T12:00:00"_s }, { u"by"_s, u"Ananya Sen"_s },
                { u"reason"_s, u"wrong"_s }, { u"note"_s, QString() }, { u"was"_s, 4600 + no * 100 }, { u"now"_s, 4700 + no * 100 } });
        // One entry for each look of the view: a sale, a receipt over four bills, an expense with
        // its photo, a journal changed three times, a cancelled one and one in a closed month.
        const QHash<QString, QJsonObject> entries {
            { u"v1"_s, saleVoucherJson(u"v1"_s) },
            { u"v2"_s, changedJson(receiptVoucherJson(u"v2"_s), { { u"lines"_s, fourBills } }) },
            { u"v3"_s, expenseVoucherJson(u"v3"_s) },
            { u"v7"_s, changedJson(manualJournalJson(u"v7"_s), { { u"versions"_s, versions } }) },
            { u"v8"_s, changedJson(manualJournalJson(u"v8"_s), { { u"status"_s, u"cancelled"_s },
                { u"cancel"_s, QJsonObject { { u"reason"_s, u"twice"_s }, { u"note"_s, QString() }, { u"by"_s, u"Rupa Das"_s },
                    { u"at"_s, u"2025-06-14T15:00:00"_s } } } }) },
            { u"v9"_s, changedJson(manualJournalJson(u"v9"_s), { { u"day"_s, u"2025-04-10"_s } }) } };
        QVERIFY(desk.open(entryRights, 1280, u"/app/accounts/settings"_s, [&](FakeService &service) {
            // One answer serves all six by the id in the path. An id outside the table would give
            // an empty object.
            service.on("GET", accountsBase + u"/vouchers/:id"_s,
                [&](const FakeRequest &request) { return FakeAnswer::json(entries.value(request.param(u"id"_s))); });
            service.on("GET", accountsBase + u"/photos/ph1"_s, FakeAnswer::bytes(jpegPicture(Qt::darkCyan), "image/jpeg"));
            service.on("POST", accountsBase + u"/expenses/:id/photo-code"_s, FakeAnswer::json(liveCodeJson(600)));
        }));
        // Four looks instead of all eight: wide and narrow each come once in the light and once in
        // the dark, and Bengali appears at both widths.
        const QList<ShotSetup> looks { { .width = 1280, .height = 900 },
            { .width = 1280, .height = 900, .dark = true, .language = Language::Bn },
            { .width = 390, .height = 844, .dark = true }, { .width = 390, .height = 844, .language = Language::Bn } };
        for (const ShotSetup &look : looks) {
            for (const QString &id : { u"v1"_s, u"v2"_s, u"v3"_s, u"v7"_s, u"v8"_s, u"v9"_s }) {
                // From 1024 upwards the entry is pictured as a drawer standing alone, 480 wide;
                // below that as a page inside the whole app, as a phone shows it.
                if (look.width >= 1024) {
                    VoucherDrawer drawer(desk.container(), desk.shell.router(), id, false);
                    drawer.setFixedWidth(480);
                    showWithContext(&drawer, { .width = 480, .height = look.height, .dark = look.dark, .language = look.language });
                    QTRY_VERIFY(drawer.findChild<QWidget *>(u"voucher-"_s + id));
                    // The changed journal is pictured with its old copy open, which appears only
                    // after a press and an answer.
                    if (id == u"v7"_s) {
                        pressOn(drawer.findChild<QWidget *>(u"voucher-old"_s));
                        QTRY_VERIFY(drawer.findChild<QWidget *>(u"voucher-old-copy"_s));
                    }
                    // The photo arrives after the entry itself, so without this wait the picture
                    // might show it still being read.
                    if (id == u"v3"_s)
                        QTRY_COMPARE(drawer.findChild<EntryPhoto *>()->state(), EntryPhoto::State::shown);
                    settle();
                    QVERIFY(!saveShot(picture(&drawer), shotName(u"entry-drawer-"_s + id, look)).isEmpty());
                } else {
                    showWithContext(desk.shell.app.get(), look);
                    desk.go(u"/app/accounts/entry/"_s + id);
                    QTRY_VERIFY(desk.find(u"voucher-"_s + id));
                    if (id == u"v3"_s)
                        QTRY_COMPARE(desk.find<EntryPhoto>(u"voucher-photo-box"_s)->state(), EntryPhoto::State::shown);
                    settle();
                    QVERIFY(!saveShot(picture(desk.shell.app.get()), shotName(u"entry-page-"_s + id, look)).isEmpty());
                }
            }
        }
        for (const ShotSetup &look : looks) {
            showWithContext(desk.shell.app.get(), look);
            desk.go(u"/app/accounts/settings"_s);
            openCancelEntry(desk.container(), desk.shell.app.get(), Voucher::fromJson(entries.value(u"v7"_s)));
            QTRY_VERIFY(desk.find(u"cancel-other"_s));
            // Picking "other" brings the dialog to its fullest form, with the field for the note.
            pressOn(desk.find(u"cancel-other"_s));
            settle();
            QVERIFY(!saveShot(picture(desk.shell.app.get()), shotName(u"entry-cancel"_s, look)).isEmpty());
            pressOn(desk.find(u"cancel-keep"_s));
            QTRY_VERIFY(!desk.find(u"cancel-keep"_s));
            openAddPhoto(desk.container(), desk.shell.app.get(), Voucher::fromJson(bareExpenseJson()), u"Tea and snacks"_s);
            // Below 600 the window is a sheet with gallery and camera, above it the panel with the
            // code. Waiting for the code and not just for its panel keeps a half-loaded window off
            // the picture.
            const QString panel = look.width < 600 ? u"photo-sheet"_s : u"photo-qr"_s;
            QTRY_VERIFY(desk.find(panel));
            settle();
            QVERIFY(!saveShot(picture(desk.shell.app.get()), shotName(u"entry-photo"_s, look)).isEmpty());
            // On the desktop the panel has to be dismissed and not the code inside it; the wait
            // after it lets the next look start with no window left over.
            Overlay::dismiss(desk.find(look.width < 600 ? u"photo-sheet"_s : u"photo-qr-panel"_s));
            QTRY_VERIFY(!desk.find(panel));
        }
    }

    void keyboardAndScreenReaderMeetTheEntryAndItsWindows()
    {
        EntryDesk desk;
        QJsonObject changed = manualJournalJson();
        // One past change is enough to bring up the button for the old copy, which takes part in
        // the tab order below.
        changed.insert(u"versions"_s, QJsonArray { QJsonObject { { u"no"_s, 1 }, { u"at"_s, u"2025-06-14T12:00:00"_s },
                                          { u"by"_s, u"Ananya Sen"_s }, { u"reason"_s, u"wrong"_s }, { u"note"_s, QString() },
                                          { u"was"_s, 5000 }, { u"now"_s, 5600 } } });
        QVERIFY(desk.open(entryRights, 1280, u"/app/accounts/settings"_s, [&](FakeService &service) {
            service.on("GET", accountsBase + u"/vouchers/v7"_s, FakeAnswer::json(changed));
            service.on("POST", accountsBase + u"/expenses/:id/photo-code"_s, FakeAnswer::json(liveCodeJson(600)));
        }));
        QApplication::setActiveWindow(desk.shell.app->window());
        VoucherDrawer drawer(desk.container(), desk.shell.router(), u"v7"_s, true);
        drawer.setFixedWidth(480);
        showWithContext(&drawer, { .width = 480, .height = 2000 });
        QTRY_VERIFY(drawer.findChild<QWidget *>(u"voucher-v7"_s));
        // A widget put in a shown layout shows itself a turn later.
        QTRY_VERIFY(drawer.findChild<QWidget *>(u"voucher-print"_s)
            && drawer.findChild<QWidget *>(u"voucher-print"_s)->isVisible());
        settle();
        // The drawer is a window of its own here, so it must be the active one before the walk
        // with Tab can move the focus inside it.
        QApplication::setActiveWindow(&drawer);
        QCOMPARE(accessFaults(&drawer), QStringList());
        const QStringList drawerWalk = tabWalkFaults(&drawer);
        QVERIFY2(drawerWalk.isEmpty(), qPrintable(drawerWalk.join(u'\n')));
        const QList<QWidget *> stops = tabStops(&drawer);
        // The order of the stops follows the reading order: the old copy, then the lines, then
        // changing, then printing. New controls have to keep to it.
        QVERIFY(stops.indexOf(drawer.findChild<QWidget *>(u"voucher-old"_s)) < stops.indexOf(drawer.findChild<QWidget *>(u"line-0"_s)));
        QVERIFY(stops.indexOf(drawer.findChild<QWidget *>(u"line-0"_s)) < stops.indexOf(drawer.findChild<QWidget *>(u"voucher-change"_s)));
        QVERIFY(stops.indexOf(drawer.findChild<QWidget *>(u"voucher-change"_s)) < stops.indexOf(drawer.findChild<QWidget *>(u"voucher-print"_s)));
        // A line is spoken as one name holding the ledger, its group, the side and the amount, so
        // that nobody has to gather it from separate cells.
        QCOMPARE(accessible(drawer.findChild<QWidget *>(u"line-0"_s))->text(QAccessible::Name), u"Ravi Das, sundry_debtors, Dr 5,600.00"_s);
        // The dialogs open over the app and not over the drawer, so the focus has to return there
        // first.
        QApplication::setActiveWindow(desk.shell.app->window());
        openCancelEntry(desk.container(), desk.shell.app.get(), Voucher::fromJson(changed));
        QTRY_VERIFY(desk.find(u"cancel-go"_s));
        pressOn(desk.find(u"cancel-other"_s));
        // Checked after "other" is picked, so the field for the note is part of what is examined.
        QCOMPARE(accessFaults(desk.find(u"cancel-entry"_s)), QStringList());
        QCOMPARE(accessible(desk.find(u"cancel-go"_s))->text(QAccessible::Name), u"Cancel entry"_s);
        pressOn(desk.find(u"cancel-keep"_s));
        QTRY_VERIFY(!desk.find(u"cancel-keep"_s));
        openAddPhoto(desk.container(), desk.shell.app.get(), Voucher::fromJson(bareExpenseJson()), u"Tea and snacks"_s);
        QTRY_VERIFY(desk.find(u"photo-qr"_s));
        QCOMPARE(accessFaults(desk.find(u"photo-qr-panel"_s)), QStringList());
        QCOMPARE(tabWalkFaults(desk.find(u"photo-qr-panel"_s)), QStringList());
    }

    void theBooksFailingShowTheirErrorWithTryAgain()
    {
        EntryDesk desk;
        // The books themselves fail at first, not the entry, and the body needs both before it can
        // show anything.
        bool down = true;
        QVERIFY(desk.open(entryRights, 390, u"/app"_s, [&](FakeService &service) {
            service.on("GET", accountsBase, [&](const FakeRequest &) {
                return down ? FakeAnswer::problem(503, u"down"_s, u"The books are resting"_s, u"down"_s) : FakeAnswer::json(accBooksJson());
            });
        }));
        auto *body = new VoucherBody(desk.container(), desk.shell.router(), u"v1"_s, desk.shell.app.get());
        body->show();
        QTRY_VERIFY(body->findChild<QWidget *>(u"voucher-error"_s));
        down = false;
        // Trying again must read the books anew; once they answer, the entry appears in the same
        // body without building another.
        pressOn(body->findChild<ErrorBox *>(u"voucher-error"_s)->retryButton());
        QTRY_VERIFY(body->findChild<QWidget *>(u"voucher-v1"_s));
    }

    void theChipShowsTheStateOfThePhoto()
    {
        EntryDesk desk;
        // Only the expense right is given, because the change right would allow adding a photo to
        // anyone's expense and hide the difference between one's own and another's.
        QVERIFY(desk.open({ u"accounts.expense"_s }, 1280, u"/app/accounts/settings"_s));
        const auto chip = [&](const QJsonObject &entry) { return photoChip(desk.container(), Voucher::fromJson(entry), u"Tea"_s); };
        // No chip at all where a photo has no place: on a cancelled expense, and below on an entry
        // that is no expense. Callers must be ready for null.
        QCOMPARE(chip(changedJson(bareExpenseJson(), { { u"status"_s, u"cancelled"_s } })), nullptr);
        QCOMPARE(chip(manualJournalJson()), nullptr);
        // The chip comes without a parent, so whoever asks for it owns it; the unique_ptr frees it
        // here.
        std::unique_ptr<QWidget> mark(chip(expenseVoucherJson()));
        QCOMPARE(mark->objectName(), u"photo-mark"_s);
        std::unique_ptr<QWidget> own(chip(bareExpenseJson()));
        // The name carries the entry's id, so chips in a list of many can be told apart. A photo
        // that is there gives a plain mark instead.
        QCOMPARE(own->objectName(), u"photo-later-v3"_s);
        QVERIFY(static_cast<PaintedControl *>(own.get())->hasTap());
        // Another's expense still shows that its photo is missing, but the chip cannot be pressed,
        // in line with what canAddPhoto allows for the expense right.
        std::unique_ptr<QWidget> others(chip(changedJson(bareExpenseJson(), { { u"madeByUserId"_s, u"u2"_s } })));
        QVERIFY(!static_cast<PaintedControl *>(others.get())->hasTap());
    }
};

// Supplies the program's entry point for the class. The moc file has to be included after it
// because a class with Q_OBJECT declared in a .cpp file needs its generated code in the same
// translation unit.
TOLLORA_TEST_MAIN(EntryViewTest)
#include "tst_entry_view.moc"
