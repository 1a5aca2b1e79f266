/*
 * Runs the panel in which a bill is made or a saved one changed. Typing leads through changed()
 * and refresh() to runPreview(), which reads the form into the request, asks the service for a
 * preview and hands the answer to takeAnswer(). rebuild() then draws one of three faces: the saved
 * bill, the wait or error before the first preview, or the editing columns. Inputs, the paper and
 * the save button outlive each redraw and are moved between views, so typed text stays. save()
 * checks the form, reads it again and writes it once.
 */
#include "bill_maker.h"

#include "core/async/alive.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/booking_words.h"
#include "core/format/gst_states.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/overlay/overlay.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/whatsapp/mobile_number.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/link_button.h"
#include "core/widgets/desk/desk_foot.h"
#include "core/widgets/desk/desk_frame.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/desk/print_sheet_frame.h"
#include "core/widgets/desk/show_desk_panel.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/kept_focus.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/panel_chrome.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/write_once.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/toast.h"
#include "features/bills/bill_paper_state.h"
#include "features/bills/bill_state.h"
#include "features/bills/bill_views.h"
#include "features/bills/bill_words.h"
#include "features/bills/bill_writes_found.h"
#include "features/bookings/booking_state.h"
#include "features/setup/setup_data/setup_state.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int loaderSide = 72;
constexpr int columnGap = 16;
constexpr QMargins windowPadding { 24, 18, 24, 24 };
constexpr QMargins sheetPadding { 20, 8, 20, 20 };

QVBoxLayout *columnIn(QWidget *box, const QMargins &padding)
{
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(padding);
    column->setSpacing(columnGap);
    return column;
}

// The one-pixel line between the columns.
class ColumnRule final : public QWidget {
public:
    ColumnRule() { setFixedWidth(1); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Ctx::of(this).colors.line); }
};

} // namespace

// The builder copies the booking id and the start but holds the container by reference, so the
// container must outlive the panel. showDeskPanel tells the builder whether the maker is laid out
// as a sheet.
QCoro::Task<> openBillMaker(ProviderContainer &container, QWidget *context, QString bookingId, BillMakerStart start)
{
    const PanelBuilder build = [&container, bookingId, start](QWidget *at, bool sheet) -> std::unique_ptr<QWidget> {
        return std::make_unique<BillMaker>(container, sheet, bookingId, start, at);
    };
    co_await showDeskPanel(context, build, BillMaker::windowWidth, { .height = BillMaker::windowHeight, .tall = true });
}

BillMaker::BillMaker(ProviderContainer &container, bool sheet, QString bookingId, BillMakerStart start, QWidget *context)
    : SubmitPanel([this] { return submitted(); })
    , opener(context)
    , container(container)
    , sheet(sheet)
    , bookingId(bookingId)
    , edit(start.edit)
    , request(bookingId)
    , pending(std::make_unique<Timer>())
{
    setObjectName(u"bill-maker"_s);
    pending->setSingleShot(true);
    connect(pending.get(), &Timer::timeout, this, [this] { runPreview(); });

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto *head = new QWidget;
    headColumn = columnIn(head, QMargins());
    root->addWidget(head);

    editing = new QWidget;
    auto *columns = new QHBoxLayout(editing);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    auto *left = new QWidget;
    leftColumn = columnIn(left, sheet ? sheetPadding : windowPadding);
    auto *right = new QWidget;
    rightColumn = columnIn(right, sheet ? sheetPadding : windowPadding);
    leftScroll = scrollPage(left);
    rightScroll = scrollPage(right);
    for (QScrollArea *scroll : { leftScroll, rightScroll })
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    divider = new ColumnRule;
    // The free width is shared 11 to 10, as far as the widgets' size limits allow: of 1050 pixels
    // the left column gets 550 and the right 500.
    columns->addWidget(leftScroll, 11);
    columns->addWidget(divider);
    columns->addWidget(rightScroll, 10);
    root->addWidget(editing, 1);

    other = new QWidget;
    otherColumn = columnIn(other, sheet ? sheetPadding : windowPadding);
    root->addWidget(other, 1);
    editing->hide();

    auto *foot = new QWidget;
    footColumn = columnIn(foot, QMargins());
    root->addWidget(foot);

    saveButton = new GoButton(QString(), {}, { .icon = u"check"_s, .tone = GoTone::create }, this);
    saveButton->setObjectName(u"bill-save"_s);
    saveButton->hide();
    setMainButton(saveButton);

    container.watch(bookingProvider(bookingId), this, [this](const AsyncValue<Booking> &value) {
        booking = value;
        requestRebuild();
    });
    container.watch(currentHotelProvider, this, [this](const std::optional<HotelSummary> &value) {
        hotel = value;
        requestRebuild();
    });
    container.watch(billSettingsProvider, this, [this](const AsyncValue<BillSettings> &value) {
        // Settings are replaced just when a value is there, so a loading or failed read leaves the
        // last known ones in use.
        if (value.hasValue())
            settings = value.value();
        requestRebuild();
    });
    container.watch(billHotelProvider, this, [this](const std::optional<BillHotel> &value) {
        hotelFacts = value;
        requestRebuild();
    });
    container.watch(myNameProvider, this, [this](const QString &value) {
        myName = value;
        requestRebuild();
    });
    container.watch(setupProvider, this, [this](const AsyncValue<SetupData> &value) {
        const std::optional<SetupData> known = setupOfOpenHotel(value, hotel ? std::optional(hotel->id()) : std::nullopt);
        // When no setup is found for the hotel held at this moment the list is emptied, so payment
        // modes of an earlier hotel do not linger.
        paymentModes = known ? known->hotel().paymentModes : QStringList();
        requestRebuild();
    });

    // Seeding comes before the first preview, because runPreview() reads the form at once and the
    // seeded rows, discount and guest have to be in that request. When both bills are given,
    // `from` wins over `edit` as the source.
    if (const std::optional<Bill> source = start.from ? start.from : start.edit)
        seedFrom(*source);
    refresh(true);
}

BillMaker::~BillMaker() = default;

// The fields a bill seeds are made before the panel is placed: they are named in the language of
// what opened it.
const Ctx &BillMaker::ctx() const { return Ctx::forMeasuring(isWindow() && opener ? opener.data() : this); }

bool BillMaker::can(const QString &key) const { return hotel && hotel->can(key); }

// Copies a bill into the form's boxes and the request, for a new bill as well as for a change.
// Amounts go in as whole numbers, so a discount of 149.6 fills the box with 150. Rates and the
// early charge are taken over just for a change.
void BillMaker::seedFrom(const Bill &source)
{
    for (const BillRow &row : source.rows)
        if (row.kind == u"other"_s)
            addOther(row.text, row.amount, row.food);
    if (source.discount) {
        request.discountMode = source.discount->mode;
        fill(field(u"bill-discount"_s), QString::number(std::llround(source.discount->value)));
        fill(field(u"bill-discount-why"_s), source.discount->reason);
    }
    request.service = source.servicePercent > 0;
    const auto hasRow = [&source](const QString &kind) {
        return std::any_of(source.rows.cbegin(), source.rows.cend(), [&kind](const BillRow &row) { return row.kind == kind; });
    };
    // A change keeps the late charge just when the saved bill has a "late" row. A new bill made
    // from another one also includes it when that source carries no late rule.
    request.includeLate = hasRow(u"late"_s) || (!edit && !source.lateRule);
    if (edit) {
        request.includeEarly = hasRow(u"early"_s);
        for (qsizetype i = 0; i < source.rows.size(); ++i) {
            const BillRow &row = source.rows[i];
            const QString rounded = QString::number(std::llround(row.kind == u"room"_s ? row.rate : row.amount));
            if (row.kind == u"late"_s || row.kind == u"early"_s)
                fill(field(u"bill-"_s + row.kind + u"-amount"_s), rounded);
            else if (row.kind == u"room"_s)
                rateInputs.insert(i, static_cast<MoneyInput *>(field(u"bill-rate-"_s + QString::number(i))));
            if (row.kind == u"room"_s)
                fill(rateInputs.value(i), rounded);
        }
    }
    fill(field(u"bill-name"_s), source.guestName);
    fill(field(u"bill-mobile"_s), source.mobile);
    fill(field(u"bill-address"_s), source.address);
    fill(field(u"bill-gstin"_s), source.guestGstin);
    // The guest boxes now hold the source's details. Setting this makes readForm() send them and
    // stops the first preview answer from filling over them.
    sendGuest = true;
}

// Puts text in a box on the program's behalf. The `filling` flag is up during setText, so the
// handlers made in addOther() do not take it for typing and ask for another preview. A missing
// input or an equal text is left alone.
void BillMaker::fill(SetupInput *input, const QString &text)
{
    if (!input || input->text() == text)
        return;
    filling = true;
    input->setText(text);
    filling = false;
}

// Makes the two inputs of one extra row. The returned pointer is owned by `others` and is valid
// just as long as the row stays in that list.
BillMaker::OtherRow *BillMaker::addOther(const QString &text, double amount, bool food)
{
    auto row = std::make_shared<OtherRow>();
    row->food = food;
    const auto typed = [this](const QString &) {
        if (!filling)
            changed();
    };
    row->text = new SetupInput({ .hintText = tr2(ctx(), u"Like “Lunch, 30 plates × ₹150”"_s, u"যেমন “দুপুরের খাবার, ৩০ প্লেট × ₹১৫০”"_s),
        .onChanged = typed, .maxLength = 120, .semanticsLabel = tr2(ctx(), u"Others"_s, u"অন্যান্য"_s) });
    row->amount = new MoneyInput({ .hintText = u"0"_s, .semanticsLabel = tr2(ctx(), u"Amount"_s, u"টাকা"_s), .onChanged = typed });
    // The inputs wait hidden on the maker until a rebuild places them in a view; without a parent
    // they would be windows of their own.
    for (SetupInput *input : { row->text, static_cast<SetupInput *>(row->amount) }) {
        input->setParent(this);
        input->hide();
    }
    fill(row->text, text);
    // An amount of 0 or less leaves the box empty, so its hint shows instead of a typed zero.
    fill(row->amount, amount > 0 ? QString::number(std::llround(amount)) : QString());
    others.append(row);
    return row.get();
}

// Stopping the timer first drops a preview that was still waiting. Each key press therefore
// restarts the pause, and a burst of typing leads to one request after the last key, while `now`
// skips the pause.
void BillMaker::refresh(bool now)
{
    pending->stop();
    if (now)
        runPreview();
    else
        pending->start(typingPause);
}

// Any edit clears the whole set of faults, not just that of the box being typed in; they are
// worked out again at the next check().
void BillMaker::changed()
{
    if (!faults.isEmpty()) {
        faults.clear();
        requestRebuild();
    }
    refresh();
}

// Asks the service what the bill would come to, without saving it. The form is read before the
// request is sent, and the sequence number marks which call this is. If call 4 starts while call 3
// is waiting, the answer to 3 is dropped and `previewing` stays set until 4 comes back. A failed
// preview leaves the last good one in place and just sets previewError.
QCoro::Task<> BillMaker::runPreview()
{
    readForm();
    const int mine = ++sequence;
    previewing = true;
    requestRebuild();
    const std::shared_ptr<BillApi> api = container.read(billApiProvider);
    const Alive alive(this);
    std::optional<Bill> answer;
    QString failure;
    try {
        // A missing service is thrown into the same catch as a failed call, so both end as an
        // error text.
        if (!api)
            throw std::runtime_error("no hotel");
        auto asking = edit ? api->previewEdit(edit->id.value_or(QString()), request) : api->preview(request);
        answer = co_await asking;
    } catch (const std::exception &error) {
        // The maker may have been destroyed during the await, and the error words need its
        // context, so they are made just while it lives.
        failure = alive ? errorText(Ctx::of(this), error) : QString();
    }
    // Only the newest request counts; an older answer changes nothing, not even the loader.
    if (!alive || mine != sequence)
        co_return;
    if (answer)
        takeAnswer(*answer);
    else
        previewError = failure;
    previewing = false;
    requestRebuild();
}

void BillMaker::takeAnswer(const Bill &answer)
{
    shownPreview = answer;
    previewError.reset();
    // Without a seeded bill, the first answer brings the guest's details. Later answers leave
    // these boxes alone, because from here on the user may have changed them and readForm() sends
    // what they hold.
    if (!sendGuest) {
        fill(field(u"bill-name"_s), answer.guestName);
        fill(field(u"bill-mobile"_s), answer.mobile);
        fill(field(u"bill-address"_s), answer.address);
        fill(field(u"bill-gstin"_s), answer.guestGstin);
        filledFromLastBill = !answer.address.isEmpty();
        sendGuest = true;
    }
    // An emptied box the user is still in stays empty: they are typing their own amount.
    for (const auto &[rule, key] : { std::pair { answer.lateRule, u"bill-late-amount"_s }, std::pair { answer.earlyRule, u"bill-early-amount"_s } }) {
        SetupInput *input = field(key);
        // The rule's amount is offered in an empty box just when the rule touches at least one
        // room; 499.6 is shown as 500. The fill itself asks for no new preview, so the amount goes
        // out with the next reading of the form.
        if (rule && rule->rooms > 0 && input->text().isEmpty() && !input->editor()->hasFocus())
            fill(input, QString::number(std::llround(rule->amount)));
    }
}

// Turns the boxes into the request that both previews and saves send. The lists are cleared first,
// since they are built up again on each call. Until sendGuest is set the guest fields in the
// request are left untouched, so the empty boxes of a fresh maker are not sent as the guest's
// details.
void BillMaker::readForm()
{
    const auto text = [this](const QString &key) { return inputs.value(key) ? inputs.value(key)->text() : QString(); };
    if (sendGuest) {
        request.name = text(u"bill-name"_s).trimmed();
        request.mobile = cleanMobile(text(u"bill-mobile"_s));
        request.address = text(u"bill-address"_s).trimmed();
        request.gstin = cleanGstin(text(u"bill-gstin"_s));
    }
    request.others.clear();
    for (const auto &row : std::as_const(others))
        request.others.append({ row->text->text(), typedNumber(row->amount->text()), row->food });
    request.discountValue = typedNumber(text(u"bill-discount"_s));
    request.discountReason = text(u"bill-discount-why"_s);
    const QString late = text(u"bill-late-amount"_s);
    // An empty box is sent as no amount at all, which is not the same as an amount of 0.
    request.lateAmount = late.isEmpty() ? std::nullopt : typedNumber(late);
    const QString early = text(u"bill-early-amount"_s);
    request.earlyAmount = early.isEmpty() ? std::nullopt : typedNumber(early);
    request.rates.clear();
    if (!edit)
        return;
    for (auto rate = rateInputs.cbegin(); rate != rateInputs.cend(); ++rate) {
        const double value = typedNumber(rate.value()->text()).value_or(0);
        // Just rates that differ from the saved bill are sent: with a saved rate of 1500, a box
        // still at 1500 adds nothing, while 1400 is set for that row. The range test guards the
        // lookup in edit->rows.
        if (rate.key() >= 0 && rate.key() < edit->rows.size() && value != edit->rows[rate.key()].rate)
            request.setRate(rate.key(), value);
    }
}

void BillMaker::requestRebuild()
{
    rebuilds.ask();
}

// Names the widgets that must survive a redraw: the inputs, the extra rows' boxes, the paper and
// the save button. A control that is to live across rebuilds has to be known here, or letGo()
// deletes it with its view.
bool BillMaker::keeps(const QWidget *widget) const
{
    for (const QPointer<SetupInput> &input : std::as_const(inputs))
        if (input == widget)
            return true;
    for (const auto &row : std::as_const(others))
        if (row->text == widget || row->amount == widget)
            return true;
    return widget == paper.data() || widget == saveButton;
}

// Takes a view off the screen. A kept control is parked hidden on the maker, and anything else is
// deleted. The kept ones inside must be moved out before the view goes, since Qt deletes children
// with their parent.
void BillMaker::letGo(QWidget *view)
{
    if (keeps(view)) {
        view->hide();
        view->setParent(this);
        return;
    }
    // A kept control inside a view that goes waits on the maker.
    for (QWidget *inside : view->findChildren<QWidget *>())
        if (keeps(inside)) {
            inside->hide();
            inside->setParent(this);
        }
    view->hide();
    // Deletion waits for the event loop, so code still running inside the view can finish.
    view->deleteLater();
}

// Swaps a column's content. The new views are built before this call, so a kept control already
// placed in one of them is no longer found in the old view and is not parked. Adding comes after
// the clearing, because a kept widget that stands directly in the column is first hidden and
// parked by letGo() and then placed and shown again.
void BillMaker::refill(QBoxLayout *column, const QList<QWidget *> &views)
{
    while (QLayoutItem *item = column->takeAt(0)) {
        QWidget *widget = item->widget();
        // Deleting the layout item does not delete its widget, which letGo() still has to deal
        // with. A stretch has no widget.
        delete item;
        if (widget)
            letGo(widget);
    }
    for (QWidget *view : views) {
        column->addWidget(view);
        view->show();
    }
}

// Draws the whole panel again from its state. A saved bill comes first, then the wait or the error
// while no preview has arrived, then the editor. After the first good preview a later failure no
// longer brings back the waiting face. The scroll positions are read at the start and put back at
// the end, because the columns are emptied in between.
void BillMaker::rebuild()
{
    KeptFocus held(this);
    const int leftAt = leftScroll->verticalScrollBar()->value();
    const int rightAt = rightScroll->verticalScrollBar()->value();
    refill(headColumn, { header() });
    if (savedBill) {
        editing->hide();
        other->show();
        refill(otherColumn, savedView(*savedBill));
        refill(footColumn, savedFoot(*savedBill));
    } else if (!shownPreview) {
        editing->hide();
        other->show();
        auto *waiting = new QWidget;
        QVBoxLayout *middle = columnOf(waiting, 12);
        middle->addStretch(1);
        if (previewError) {
            auto *failed = new KitLabel(*previewError, 14, QFont::Medium, &TolloraColors::danger);
            failed->setAlignment(Qt::AlignCenter);
            middle->addWidget(failed);
        } else {
            middle->addWidget(new BrandLoader(loaderSide), 0, Qt::AlignCenter);
            auto *words = new KitLabel(tr2(ctx(), u"Getting the bill ready"_s, u"বিল তৈরি হচ্ছে"_s), 14, QFont::Medium,
                &TolloraColors::muted);
            words->setAlignment(Qt::AlignCenter);
            middle->addWidget(words);
        }
        middle->addStretch(1);
        refill(otherColumn, { waiting });
        refill(footColumn, { new DeskFoot({ .sheet = sheet }) });
    } else {
        other->hide();
        editing->show();
        const Bill &bill = *shownPreview;
        const QList<QWidget *> rows = rowsColumn(bill);
        QList<QWidget *> guest = guestColumn(bill);
        guest.append(paperPreview(bill));
        if (sheet) {
            // A sheet has one column, so both steps share the left one and the right is emptied.
            // Both steps are built on each pass, and the one not shown is in no layout, so it has
            // to be let go by hand.
            refill(rightColumn, QList<QWidget *>());
            refill(leftColumn, stepShown == 1 ? rows : guest);
            // The step not shown goes; the controls it keeps wait on the maker.
            for (QWidget *unshown : stepShown == 1 ? guest : rows)
                letGo(unshown);
        } else {
            refill(leftColumn, rows);
            refill(rightColumn, guest);
        }
        // refill() takes out stretches along with widgets, so these are added anew each time and
        // do not pile up.
        leftColumn->addStretch(1);
        rightColumn->addStretch(1);
        arrange();
        refill(footColumn, footViews());
    }
    // Kept inputs placed again show; those left out wait hidden on the maker.
    for (const QPointer<SetupInput> &input : std::as_const(inputs))
        if (input)
            input->setVisible(input->parentWidget() != this);
    for (const auto &row : std::as_const(others))
        for (SetupInput *input : { row->text, static_cast<SetupInput *>(row->amount) })
            input->setVisible(input->parentWidget() != this);
    for (QWidget *held : { static_cast<QWidget *>(paper.data()), static_cast<QWidget *>(saveButton) })
        if (held)
            held->setVisible(held->parentWidget() != this);
    leftScroll->verticalScrollBar()->setValue(leftAt);
    rightScroll->verticalScrollBar()->setValue(rightAt);
}

void BillMaker::arrange()
{
    rightScroll->setVisible(!sheet);
    divider->setVisible(!sheet);
}

bool BillMaker::event(QEvent *event)
{
    const bool handled = SubmitPanel::event(event);
    // The words are fixed when the views are made, so a new context needs a rebuild.
    if (event->type() == CtxChangeEvent::type())
        requestRebuild();
    return handled;
}

// Makes the head for the face being drawn. A saved bill is titled by its number, a change by the
// number of the bill being edited, and a new bill by its booking once that has loaded.
QWidget *BillMaker::header()
{
    const Ctx &c = ctx();
    QString title;
    QString subtitle;
    const Bill *shown = savedBill ? &*savedBill : nullptr;
    if (shown) {
        title = tr2(c, u"Bill "_s, u"বিল "_s) + shown->number;
        subtitle = shown->guestName;
        if (!sheet && booking.hasValue())
            subtitle += u" · "_s + tr2(c, u"Booking "_s, u"বুকিং "_s) + L10nX::n(c, double(booking.value().number));
    } else if (edit) {
        title = tr2(c, u"Edit bill "_s + wholeBillNumber(edit->number), u"বিল "_s + wholeBillNumber(edit->number) + u" বদলান"_s);
    } else {
        title = tr2(c, u"Bill · "_s, u"বিল · "_s);
        if (booking.hasValue())
            title += tr2(c, u"Booking "_s, u"বুকিং "_s) + L10nX::n(c, double(booking.value().number));
    }
    if (!shown && booking.hasValue()) {
        const Booking &b = booking.value();
        subtitle = b.name + u" · "_s + L10nX::rooms(c, int(b.roomCount())) + u" · "_s
            + BookingWordsX::stayLength(c, b.kind, b.length);
    }
    DeskFrameOptions head { .sheet = sheet, .title = title, .subtitle = subtitle, .container = &container };
    if (shown) {
        head.help = printSheetGuide;
    } else if (!shownPreview) {
        head.help = u"make-the-bill"_s;
    } else {
        head.help = edit ? u"change-a-saved-bill"_s : u"make-the-bill"_s;
        head.helpText = edit ? tr2(c, u"How?"_s, u"কীভাবে?"_s) : tr2(c, u"How to make the bill"_s, u"কীভাবে বিল বানাবেন"_s);
        if (sheet)
            head.step = stepShown;
        // Just the sheet's second step has a way back. Going back checks nothing and loses
        // nothing, because the inputs of both steps are kept.
        if (sheet && stepShown == 2)
            head.onBack = [this] {
                stepShown = 1;
                requestRebuild();
            };
    }
    return deskFrameHead(head);
}

QList<QWidget *> BillMaker::footViews()
{
    const Ctx &c = ctx();
    const Bill &bill = *shownPreview;
    const auto last = [&c, &bill]() -> QWidget * {
        // Money to give back is shown ahead of any balance. With neither, the figure is a balance
        // of 0 in the "ok" colour.
        if (bill.giveBack > 0)
            return new FootFigure(tr2(c, u"To give back"_s, u"ফেরত দিতে হবে"_s), L10nX::money(c, bill.giveBack), &TolloraColors::accentInk);
        return new FootFigure(tr2(c, u"Balance to pay"_s, u"দিতে বাকি"_s), L10nX::money(c, bill.due),
            bill.due > 0 ? &TolloraColors::accentInk : &TolloraColors::ok);
    };
    const QString totalLabel = edit ? tr2(c, u"Now"_s, u"এখন"_s) : tr2(c, u"Bill total"_s, u"বিলের মোট"_s);
    QList<QWidget *> figures;
    QWidget *main = saveButton;
    saveButton->setLabel((edit ? tr2(c, u"Save changes · "_s, u"বদল সেভ করুন · "_s) : tr2(c, u"Save bill · "_s, u"বিল সেভ করুন · "_s))
        + L10nX::money(c, bill.total));
    // While a preview is being asked for the button has no action, since the total in its label
    // may be about to change.
    saveButton->setOnPressed(previewing ? std::function<void()>() : [this] { submit(); });
    saveButton->setBusy(saving);
    if (sheet && stepShown == 1) {
        figures << new FootFigure(totalLabel, L10nX::money(c, bill.total));
        // On the first step the save button is not placed, so it waits hidden on the maker while
        // this one leads on to the guest.
        main = new GoButton(tr2(c, u"Guest and preview"_s, u"অতিথি ও প্রিভিউ"_s), [this] { toGuestStep(); },
            { .icon = u"chevron_right"_s, .tone = GoTone::primary });
        main->setObjectName(u"bill-next"_s);
    } else if (sheet) {
        figures << last();
    } else {
        if (edit)
            figures << new FootFigure(tr2(c, u"Was"_s, u"আগে ছিল"_s), L10nX::money(c, edit->total));
        figures << new FootFigure(totalLabel, L10nX::money(c, bill.total))
                << new FootFigure(tr2(c, u"Paid before"_s, u"আগে জমা"_s), L10nX::money(c, bill.paid)) << last();
    }
    auto *figureRow = new QWidget;
    QHBoxLayout *row = rowOf(figureRow, 12);
    for (QWidget *figure : std::as_const(figures))
        row->addWidget(figure);
    QList<QWidget *> views;
    if (faults.contains(u"save"_s))
        views << errorLine(u"save"_s);
    views << new DeskFoot({ .sheet = sheet, .figures = { figureRow }, .main = main });
    return views;
}

QWidget *BillMaker::errorLine(const QString &key)
{
    auto *line = new KitLabel(faults.value(key), 12.5, QFont::Medium, &TolloraColors::danger);
    line->setObjectName(u"bill-error-"_s + key);
    line->setContentsMargins(panelSide(sheet), 0, panelSide(sheet), 0);
    return line;
}

// Gathers the raw texts of the boxes for checkMaker, with the discount and gross of the last
// preview beside them. It reads the boxes and not the request, so text that gives no number still
// reaches the check.
MakerTyped BillMaker::typed() const
{
    const auto text = [this](const QString &key) { return inputs.value(key) ? inputs.value(key)->text() : QString(); };
    MakerTyped t {
        .discount = text(u"bill-discount"_s),
        .discountReason = text(u"bill-discount-why"_s),
        .name = text(u"bill-name"_s),
        .mobile = text(u"bill-mobile"_s),
        .gstin = text(u"bill-gstin"_s),
        .gst = shownPreview && shownPreview->gst,
        .previewDiscount = shownPreview ? std::optional(shownPreview->discountAmount) : std::nullopt,
        .previewGross = shownPreview ? shownPreview->gross : 0,
        .change = bool(edit),
        .reason = changeReason,
        .note = text(u"be-note"_s),
    };
    for (const auto &row : others)
        t.others.append({ row->text->text(), row->amount->text() });
    for (auto rate = rateInputs.cbegin(); rate != rateInputs.cend(); ++rate)
        t.rates.insert(rate.key(), rate.value()->text());
    return t;
}

bool BillMaker::check()
{
    // The whole set is replaced, so the error line of an earlier failed save goes too.
    faults = checkMaker(ctx(), typed());
    requestRebuild();
    if (!faults.isEmpty())
        revealFirstError(this);
    return faults.isEmpty();
}

// Checks the whole form, but just faults of the rows step hold the user back. The others are
// cleared, so the guest step does not open with errors about boxes the user has not reached yet.
void BillMaker::toGuestStep()
{
    check();
    if (hasRowsStepError(faults))
        return;
    faults.clear();
    stepShown = 2;
    // This comes before the rebuild, which puts back the scroll position it finds; the second step
    // then starts at the top.
    leftScroll->verticalScrollBar()->setValue(0);
    requestRebuild();
}

// The one way in for a submit, whose meaning follows the face on view: the saved bill has its own
// action, a sheet on its first step moves on, and otherwise the bill is saved.
QCoro::Task<> BillMaker::submitted()
{
    if (savedBill) {
        savedEnter();
        co_return;
    }
    if (sheet && stepShown == 1) {
        toGuestStep();
        co_return;
    }
    auto saved = save();
    co_await saved;
}

// Starts the write of a new bill and returns its task. `failure` is a reference into save()'s
// frame, so the task must be awaited there. The request is copied, so the JSON and the call carry
// the same data even if the form is read again meanwhile.
QCoro::Task<std::optional<Bill>> BillMaker::saveNew(std::shared_ptr<BillApi> api, QString &failure)
{
    const BillAsk ask = request;
    const std::shared_ptr<BookingApi> bookings = container.read(bookingApiProvider);
    const QString booking = request.bookingId;
    return writeOnce<Bill>(
        this, saveAction, ask.toJson(), [api, ask](WriteKey key) { return api->make(ask, std::move(key)); },
        [this]() -> const Ctx & { return Ctx::of(this); }, failure,
        [api, bookings, booking] { return madeFound(api, bookings, booking); });
}

QCoro::Task<std::optional<Bill>> BillMaker::saveChange(std::shared_ptr<BillApi> api, QString &failure)
{
    const BillAsk ask = request;
    // The bill as it stood before the change is copied for changeFound, so the lookup does not
    // depend on the maker's own `edit`.
    const Bill before = *edit;
    const QString id = before.id.value_or(QString());
    const QString reason = changeReason.value_or(QString());
    const QString note = inputs.value(u"be-note"_s) ? inputs.value(u"be-note"_s)->text() : QString();
    return writeOnce<Bill>(
        this, saveAction, ask.toEditJson(reason, note),
        [api, ask, id, reason, note](WriteKey key) { return api->saveEdit(id, ask, reason, note, std::move(key)); },
        [this]() -> const Ctx & { return Ctx::of(this); }, failure, [api, before] { return changeFound(api, before); });
}

QCoro::Task<> BillMaker::save()
{
    // A second submit during a write does nothing, and neither does one before the first preview.
    // `saving` is set ahead of the first await, so there is no gap between this test and the flag.
    if (saving || !shownPreview)
        co_return;
    if (!check()) {
        // On a sheet the fault may sit on the step that is not shown, so the panel turns back to
        // where it can be seen.
        if (sheet && hasRowsStepError(faults))
            stepShown = 1;
        co_return;
    }
    // The request still holds what the last preview sent; reading the form again picks up anything
    // typed since then.
    readForm();
    const std::shared_ptr<BillApi> api = container.read(billApiProvider);
    if (!api) {
        faults.insert(u"save"_s, errorText(Ctx::of(this), QString()));
        requestRebuild();
        co_return;
    }
    saving = true;
    requestRebuild();
    const Alive alive(this);
    QString failure;
    auto writing = edit ? saveChange(api, failure) : saveNew(api, failure);
    const std::optional<Bill> stored = co_await writing;
    // The panel can be destroyed while the write is out, so no member is touched before this test.
    if (!alive)
        co_return;
    saving = false;
    if (!stored) {
        // An unconfirmed write may have gone through all the same, so the bills are read again
        // even though no stored bill came back.
        if (saveAction.isUnconfirmed())
            refreshBills(container, edit ? edit->id : std::nullopt, request.bookingId);
        faults.insert(u"save"_s, failure);
        requestRebuild();
        co_return;
    }
    // The ids come from the stored bill, as a new one has no id in the maker.
    refreshBills(container, stored->id, stored->bookingId);
    const Ctx &c = Ctx::of(this);
    Toast::show(this, edit ? tr2(c, u"Changed bill "_s + stored->number, u"বিল "_s + stored->number + u" বদলানো হলো"_s)
                           : tr2(c, u"Saved bill "_s + stored->number, u"বিল "_s + stored->number + u" সেভ হলো"_s));
    // A preview still waiting out the typing pause is dropped, as the form it would read is
    // finished with. Setting savedBill then turns the next rebuild, and a further submit, to the
    // saved bill.
    pending->stop();
    savedBill = stored;
    changed_ = bool(edit);
    takeTouched = false;
    requestRebuild();
}
