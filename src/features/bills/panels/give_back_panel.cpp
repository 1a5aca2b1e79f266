/*
 * Returns what a guest paid over one bill, in full or in part. The bill is a copy taken at opening
 * and does not change here, so its giveBack is both the default amount and the upper limit. The
 * constructor fills the box, draw shows the figures, and save checks the amount, sends it through
 * writeOnce, refreshes the bill and its booking, and closes the window.
 */
#include "give_back_panel.h"

#include "core/async/alive.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/overlay/overlay.h"
#include "core/state/provider_container.h"
#include "core/widgets/desk/desk_bits.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/setup_input.h"
#include "features/bills/bill_state.h"
#include "features/bills/bill_views.h"
#include "features/bills/bill_words.h"
#include "money_rules.h"
#include "core/widgets/form/write_once.h"
#include "features/bills/bill_writes_found.h"
#include "panel_box.h"

#include <QJsonObject>

#include <cmath>

using namespace Qt::StringLiterals;

// The parameter is moved from, so it is named apart from the member: `bill` in the body is the
// stored copy.
GiveBackPanel::GiveBackPanel(ProviderContainer &container, Bill shown, bool sheet)
    : MoneyPanel(container,
          { .sheet = sheet,
              .help = u"change-a-saved-bill"_s,
              .goIcon = u"undo"_s,
              .goTone = GoTone::accent,
              .goKey = u"back-go"_s,
              .followsBoard = false },
          u"back-amount"_s)
    , bill(std::move(shown))
{
    // One fill is enough here, as the amount to give back stays fixed while the window is open.
    // For 250.40 the box shows 250, yet 250.40 is sent unless the user types.
    fill(amountBox, QString::number(std::llround(bill.giveBack)));
}

double GiveBackPanel::amount() const { return boxStandsFor(typed, amountBox->text(), bill.giveBack); }

QList<QWidget *> GiveBackPanel::draw()
{
    const Ctx &c = ctx();
    startOnFirstMode();
    const double sent = amount();
    setTitle(tr2(c, u"Give back · "_s, u"ফেরত · "_s) + wholeBillNumber(bill.number));
    setGo(tr2(c, u"Give back "_s + L10nX::money(c, sent), L10nX::money(c, sent) + u" ফেরত দিন"_s), sent > 0);

    auto *box = new PanelBox(boxLines(bill.number + u" · "_s + bill.guestName,
        tr2(c, u"Bill total"_s, u"বিলের মোট"_s) + u' ' + L10nX::money(c, bill.total) + u" · "_s + tr2(c, u"Paid"_s, u"জমা"_s)
            + u' ' + L10nX::money(c, bill.paid)));
    // The note states the whole overpayment, even when a smaller amount is typed.
    const QString over = L10nX::money(c, bill.giveBack);
    auto *warn = new WarnNote(tr2(c, over + u" paid over the bill: give it back"_s, u"বিলের চেয়ে "_s + over + u" বেশি জমা: ফেরত দিন"_s),
        u"undo"_s);
    return { box, warn,
        pairRow({ amountField(tr2(c, u"Amount"_s, u"টাকা"_s)), modeField(tr2(c, u"How they paid"_s, u"কীভাবে দিলেন"_s)) },
            sheet()) };
}

QCoro::Task<> GiveBackPanel::save()
{
    const double sent = amount();
    // With 250.40 to give back, a typed 250 passes and a typed 251 is refused. Passing also means
    // a mode is set for `*mode` below.
    _error = paymentProblem(ctx(), sent, bill.giveBack, mode);
    if (!_error.isEmpty()) {
        requestDraw();
        co_return;
    }
    const std::shared_ptr<BillApi> api = container.read(billApiProvider);
    if (!api)
        co_return;
    const Alive alive(this);
    const QString id = bill.id.value_or(QString());
    const QString how = *mode;
    const double toGiveBack = bill.giveBack;
    QString failure;
    auto writing = writeOnce<Bill>(this, giving, QJsonObject { { u"amount"_s, sent }, { u"mode"_s, how } },
        [api, id, sent, how](WriteKey key) { return api->giveBack(id, sent, how, std::move(key)); },
        [this]() -> const Ctx & { return ctx(); }, failure,
        [api, id, toGiveBack, sent] { return giveBackFound(api, id, toGiveBack, sent); });
    // Only whether a bill came back matters; its contents are not used.
    const bool given = (co_await writing).has_value();
    // The wait can outlast the panel or its window, so members are touched only after this check.
    if (!alive || !frame())
        co_return;
    if (!given) {
        // The money may have been given back although no answer confirmed it, so the bill and
        // booking are refreshed before the error is shown.
        if (giving.isUnconfirmed())
            refreshBills(container, bill.id, bill.bookingId);
        _error = failure;
        requestDraw();
        co_return;
    }
    refreshBills(container, bill.id, bill.bookingId);
    const Ctx &c = ctx();
    const QString money = L10nX::money(c, sent);
    toast(tr2(c, u"Gave back "_s + money + u" to "_s + bill.guestName, bill.guestName + u"-কে "_s + money + u" ফেরত দেওয়া হলো"_s));
    Overlay::close(frame(), {});
}
