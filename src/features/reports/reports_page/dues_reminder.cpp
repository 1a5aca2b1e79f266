/*
 * Sends one party a reminder of its dues in a WhatsApp chat and records that it went.
 * remindOnWhatsApp() checks what it needs, puts up the wait card and tries remindWithStatement();
 * when that returns false, it goes on to remindWithBills(). Both open the chat first and tell the
 * service afterwards, so a chat that did not open is not recorded. They share one Reminder, and
 * its screen pointer is looked at again after the long waits, since the widget can go during any
 * of them.
 */
#include "dues_reminder.h"

#include "core/async/clock.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/paper/sheet_size.h"
#include "core/state/settled_value.h"
#include "core/theme/ctx_root.h"
#include "core/whatsapp/open_whatsapp_chat.h"
#include "core/whatsapp/tollora_whatsapp.h"
#include "core/widgets/toast.h"
#include "features/accounts/accounts_screens.h"
#include "features/accounts/accounts_words.h"
#include "features/accounts/report_print/account_reports.h"
#include "features/bills/bill_paper_state.h"
#include "features/report_engine/report_pages.h"
#include "features/reports/rep_reports/dues_reminder_text.h"
#include "features/reports/rep_table/show_busy.h"
#include "features/reports/reports_api/reports_state.h"

#include <QPointer>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

// Lives in the frame of remindOnWhatsApp() and is passed on by reference, which works because that
// coroutine awaits the others. `screen` turns null by itself when the widget is deleted, and `ctx`
// is a copy, so neither leaves a dangling reference to the screen.
struct Reminder {
    ProviderContainer &container;
    QPointer<QWidget> screen;
    Ctx ctx;
    RepDueRow party;
    QString hotelName;

    void tell(const QString &text, bool error = false) const
    {
        if (screen)
            Toast::show(screen, text, error);
    }
    void opened() const
    {
        tell(tr2(ctx, u"WhatsApp opened for "_s + party.name, party.name + u"-এর জন্য WhatsApp খোলা হলো"_s));
    }
    // The chat opened but its record failed: said so, or a second reminder would follow.
    void notNoted(const std::exception &error) const
    {
        tell(tr2(ctx, u"WhatsApp opened for "_s + party.name + u", but the reminder could not be noted: "_s,
                 party.name + u"-এর জন্য WhatsApp খোলা হলো, কিন্তু মনে করানো লেখা গেল না: "_s)
                + errorText(ctx, error),
            true);
    }
};

// Wait for the books of the open hotel; their failure is thrown.
QCoro::Task<AccBooks> booksNow(ProviderContainer &container)
{
    // A stored error becomes an exception here, so the one catch in remindOnWhatsApp() covers the
    // books too.
    const AsyncValue<AccBooks> books = co_await settledValue(container, accBooksProvider);
    if (books.hasError())
        std::rethrow_exception(books.error());
    co_return books.value();
}

// The statement's way; false when the party has no ledger to make it from, or the screen went.
QCoro::Task<bool> remindWithStatement(const Reminder &reminder, AccountsApi &api, const BillHotel &facts,
    const std::function<void()> &close)
{
    // Not checked here: the caller comes this way only for a party with a ledgerId.
    const QString ledgerId = *reminder.party.ledgerId;
    const AccBooks books = co_await booksNow(reminder.container);
    const QDate today = Clock::current().now().date();
    // The statement begins where the books begin; with no settings, or no valid day in them,
    // `party.oldest` takes its place.
    const QDate from = books.settings && books.settings->booksFrom.isValid() ? books.settings->booksFrom : reminder.party.oldest;
    const AccStatement statement = co_await api.statement(ledgerId, from, today);
    const AccLedger *known = books.ledger(ledgerId);
    // The statement's own ledger goes before the one in the books; only when both are lacking is
    // the bills' way left to the caller.
    const std::optional<AccLedger> ledger = statement.ledger ? statement.ledger : known ? std::optional(*known) : std::nullopt;
    if (!ledger || !reminder.screen)
        co_return false;
    const ReportDoc doc = AccReportSource::statement(books, *ledger, statement).builder(reminder.ctx);
    const QByteArray pdf = co_await reportPdfOnWorker(doc, Paper::SheetSize::a4(), Clock::current().now(), facts,
        reminder.container.read(myNameProvider));
    // True means the caller has nothing left to do, not that the reminder went. The caller does
    // not close the wait card on true, so it is closed here. Stopping at this point also means no
    // link is made.
    if (!reminder.screen) {
        close();
        co_return true;
    }
    const ShareLink link = co_await api.statementLink(ledgerId, pdf, from, AccWordsX::lang(reminder.ctx), today,
        reminder.party.mobile);
    // If a later step throws, the caller's catch calls close() a second time, so it has to bear
    // that.
    close();
    if (!reminder.screen)
        co_return true;
    const QString message = statementReminder(reminder.ctx, reminder.hotelName, reminder.party, link.url());
    if (!co_await openWhatsAppChat(reminder.container, reminder.party.mobile, message)) {
        reminder.tell(TolloraWhatsApp::notOpened(reminder.ctx), true);
        co_return true;
    }
    // Caught here and not by the caller, whose plain error toast would read as if no chat had
    // opened.
    try {
        co_await api.sent(ledgerId, reminder.party.mobile, link.code());
    } catch (const std::exception &error) {
        reminder.notNoted(error);
        co_return true;
    }
    reminder.opened();
    co_return true;
}

// Needs no books and no PDF, so nothing is awaited between the caller's check of the screen and
// the opening of the chat. The record is made by mobile, name and total, as the party may have no
// ledger.
QCoro::Task<> remindWithBills(const Reminder &reminder, ReportsApi &api)
{
    const QString message = billsReminder(reminder.ctx, reminder.hotelName, reminder.party);
    if (!co_await openWhatsAppChat(reminder.container, reminder.party.mobile, message)) {
        reminder.tell(TolloraWhatsApp::notOpened(reminder.ctx), true);
        co_return;
    }
    try {
        co_await api.reminded(reminder.party.mobile, reminder.party.name, reminder.party.total);
    } catch (const std::exception &error) {
        reminder.notNoted(error);
        co_return;
    }
    reminder.opened();
}

} // namespace

QCoro::Task<> remindOnWhatsApp(ProviderContainer &container, QWidget *screen, RepDueRow party)
{
    // With no open hotel, no reports service or no screen, the run ends without a toast.
    const std::optional<HotelSummary> hotel = container.read(currentHotelProvider);
    const std::shared_ptr<ReportsApi> reports = container.read(reportsApiProvider);
    if (!hotel || !reports || !screen)
        co_return;
    const std::optional<BillHotel> facts = container.read(billHotelProvider);
    const Reminder reminder { container, screen, Ctx::of(screen), party, facts ? facts->name : hotel->name() };
    // A number no chat can open would only make a link of the party's money that is never sent.
    if (!remindableMobile(party.mobile)) {
        reminder.tell(TolloraWhatsApp::notOpened(reminder.ctx), true);
        co_return;
    }
    const std::function<void()> close = showBusy(screen,
        tr2(reminder.ctx, u"Making the statement of "_s + party.name, party.name + u"-এর স্টেটমেন্ট তৈরি হচ্ছে"_s));
    try {
        // This shared pointer and `reports` above are held across the awaits, so the services live
        // as long as the calls on them.
        const std::shared_ptr<AccountsApi> accounts = container.read(accountsApiProvider);
        bool done = false;
        // All of these are needed. If one is lacking, say the party has no ledgerId, `done` stays
        // false and the bills are listed instead, with no error shown.
        if (hotel->can(u"accounts.view"_s) && party.ledgerId && accounts && facts)
            done = co_await remindWithStatement(reminder, *accounts, *facts, close);
        if (done)
            co_return;
        // False can also mean that the screen went, so it is looked at again before a message is
        // sent.
        close();
        if (!reminder.screen)
            co_return;
        co_await remindWithBills(reminder, *reports);
    } catch (const std::exception &error) {
        // A failure midway through the statement also ends here: the error is told, and the bills
        // are not tried in its place.
        close();
        reminder.tell(errorText(reminder.ctx, error), true);
    }
}
