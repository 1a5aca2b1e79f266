/*
 * Opens the booking editor as a sheet or a window and keeps a draft, its boxes and the free rooms
 * in step until the booking is saved. openBookingEditor() waits briefly for the first answers,
 * then shows a BookingEditor at its final size. Edits made through change() run through the
 * draft's follow(), renew the watches if the stay moved and ask for a rebuild, which refills the
 * columns from the draft. Text the code puts in a box is marked by the filling flag, so that it is
 * not taken for typing. save() reads the boxes into the draft, checks it and sends it; a new
 * booking then gives way to the saved view, while a change closes the editor with its result.
 */
#include "booking_editor.h"

#include "core/async/alive.h"
#include "core/async/clock.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/format/room_numbers.h"
#include "core/net/api_exception.h"
#include "core/overlay/overlay.h"
#include "core/overlay/overlay_geometry.h"
#include "core/state/settled_value.h"
#include "core/theme/ctx_root.h"
#include "core/whatsapp/mobile_number.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/kept_focus.h"
#include "core/widgets/form/panel_chrome.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/show_setup_panel.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/toast.h"
#include "features/bookings/calendar/booking_calendar.h"
#include "features/setup/setup_data/setup_dates.h"
#include "features/setup/setup_data/setup_state.h"
#include "saved_view.h"
#include "type_row.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr qreal sheetShare = 0.96;
constexpr int sheetLess = 40;
constexpr int windowLess = 64;
constexpr int windowLowest = 420;
constexpr int windowHighest = 900;
constexpr int editorLoaderSide = 72;
constexpr QMargins columnPadding { 24, 18, 24, 24 };
constexpr QMargins sheetPadding { 20, 8, 20, 20 };
constexpr int columnGap = 16;

QString noticeOfShortRooms(const Ctx &ctx)
{
    return tr2(ctx, u"Some rooms are no longer free. Change the red line and save again."_s,
        u"কিছু রুম আর খালি নেই। লাল লাইনটা বদলে আবার সেভ করুন।"_s);
}

// Each run of white space inside as one blank, none at the ends.
QString oneLine(const QString &text) { return text.simplified(); }

// A draft handed in wins over a booking to edit, so work already begun is not replaced by the
// stored booking. With neither, a new draft starts on the given date or today.
BookingDraft startingDraft(const EditorStart &start)
{
    if (start.draft)
        return *start.draft;
    if (start.edit)
        return BookingDraft::of(*start.edit);
    return BookingDraft(start.date.value_or(Clock::current().now().date()));
}

// A local service answers a stay's free rooms and its month's free days within a frame: waited
// for this long before the editor shows, its first frame is whole. A slower service's answers
// come in after it shows, over their loaders.
constexpr auto answersWait = 120ms;

AvailabilityKey stayKeyOf(const BookingDraft &d)
{
    // The arrival time counts only for h24. For other kinds it is left blank, so a different time
    // does not make a different key and start a new watch.
    return { d.kind, ymdOf(d.checkInDate), d.length, d.kind == u"h24"_s ? d.arrive : QString(), d.editId.value_or(QString()) };
}

MonthFreeKey monthKeyOf(const BookingDraft &d, const QDate &month)
{
    return { month.toString(u"yyyy-MM"_s), d.editId.value_or(QString()) };
}

QDate monthOf(const QDate &day) { return { day.year(), day.month(), 1 }; }

// Until the free rooms and free days the editor opens on have answered, or answersWait has
// passed. Their watches end a turn later, so the editor built meanwhile finds both read.
QCoro::Task<> stayAnswersOrWait(ProviderContainer &container, const BookingDraft &d)
{
    // Deleted through the event loop, since this coroutine may go on from inside the gate's own
    // signal, where a plain delete would destroy the sender.
    const auto gate = std::shared_ptr<SettleGate>(new SettleGate, [](SettleGate *made) { made->deleteLater(); });
    auto *waited = new Timer(gate.get());
    waited->setSingleShot(true);
    QObject::connect(waited, &Timer::timeout, gate.get(), &SettleGate::opened);
    const auto left = std::make_shared<int>(2);
    // Takes the bare pointer: the watches belong to the gate, and a shared pointer held in their
    // callbacks would keep the gate alive through itself. The test for *left above 0 stops later
    // values from opening it again.
    const auto answered = [left, gate = gate.get()](bool loading) {
        if (!loading && *left > 0 && --*left == 0)
            gate->openSoon();
    };
    container.watch(availabilityProvider(stayKeyOf(d)), gate.get(),
        [answered](const AsyncValue<StayAvailability> &value) { answered(value.isLoading()); });
    container.watch(monthFreeProvider(monthKeyOf(d, monthOf(d.checkInDate))), gate.get(),
        [answered](const AsyncValue<FreeDays> &value) { answered(value.isLoading()); });
    // Both answers may have come while the watches were being set up, and then there is nothing to
    // wait for.
    if (*left > 0) {
        waited->start(answersWait);
        co_await qCoro(gate.get(), &SettleGate::opened);
    }
}

// The body between the columns: thin dividers where the columns meet.
class EditorBody final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = Ctx::of(this).colors;
        QPainter painter(this);
        painter.setPen(QPen(c.line, 1));
        // Direct children only, so a scroll area nested inside a column draws no divider.
        const auto scrolls = findChildren<QScrollArea *>(Qt::FindDirectChildrenOnly);
        // The line stands one pixel left of the column: a column starting at 320 gets it at 319.
        // The column at 0 has no neighbour to its left and gets none.
        for (const QScrollArea *scroll : scrolls)
            if (scroll->isVisible() && scroll->geometry().left() > 0)
                painter.drawLine(scroll->geometry().left() - 1, 0, scroll->geometry().left() - 1, height());
    }
};

QVBoxLayout *columnLayout(QWidget *box, const QMargins &padding)
{
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(padding);
    column->setSpacing(columnGap);
    return column;
}

} // namespace

QCoro::Task<std::optional<EditorResult>> openBookingEditor(
    ProviderContainer &container, QWidget *context, EditorStart start)
{
    // The opener can be destroyed during the wait below, so it is held weakly and tested before
    // context is used again.
    const QPointer<QWidget> opener = context;
    co_await stayAnswersOrWait(container, startingDraft(start));
    if (!opener)
        co_return std::nullopt;
    const int screenHeight = context->window()->height();
    SetupPanelOptions options { .width = BookingEditor::windowWidth };
    const bool phone = Overlay::placementFor(context, OverlayPlacement::Auto) == OverlayPlacement::Sheet;
    if (phone) {
        options.sheetMaxShare = sheetShare;
        // A window 800 high gives a sheet content of 768 - 40 = 728.
        options.height = int(screenHeight * sheetShare) - sheetLess;
    } else {
        // A height of 1000 gives 936, cut to 900; a height of 450 gives 386, raised to 420, which
        // is then taller than the space left after the margin.
        options.height = std::clamp(screenHeight - windowLess, windowLowest, windowHighest);
    }
    // Given the size it opens at, the editor's first build is its only one.
    const OverlayPlacement placement = phone ? OverlayPlacement::Sheet : OverlayPlacement::Window;
    const OverlayOptions overlay = setupPanelOverlay(context, placement, options);
    const QSize layer = context->window()->size();
    const QRect card = Overlay::restingCard(placement, layer, overlay, int(layer.height() * overlay.sheetMaxShare),
        [&options](int) { return options.height.value_or(0); });
    const QSize opening = Overlay::panelInCard(placement, card.size()).size();
    // start is copied into the builder, while the container is held by reference and has to
    // outlive the panel.
    const PanelBuilder build = [&container, start, opening](QWidget *, bool sheet) -> std::unique_ptr<QWidget> {
        auto editor = std::make_unique<BookingEditor>(container, sheet, start);
        editor->resize(opening);
        return editor;
    };
    auto shown = showSetupPanelAs<EditorResult>(context, build, options);
    co_return co_await shown;
}

// Makes only the save button and the watches; the columns wait for buildFrame(). d must be
// declared before month in the class, because month is worked out from d and members are
// initialised in the order of their declaration.
BookingEditor::BookingEditor(ProviderContainer &container, bool sheet, EditorStart start, QWidget *parent)
    : SubmitPanel([this] { return submitted(); }, parent)
    , container(container)
    , sheet(sheet)
    , edit(start.edit)
    , d(startingDraft(start))
    , month(monthOf(d.checkInDate))
{
    setObjectName(u"booking-editor"_s);
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // Made here and hidden, so the panel has its main button before the foot that shows it exists.
    saveButton = new BusyCreateButton(QString(), {}, this);
    saveButton->setObjectName(u"bk-save"_s);
    saveButton->hide();
    setMainButton(saveButton);
    keep.insert(u"bk-save"_s, saveButton);

    container.watch(setupProvider, this, [this](const AsyncValue<SetupData> &value) {
        setup = value;
        requestRebuild();
    });
    container.watch(currentHotelProvider, this, [this](const std::optional<HotelSummary> &value) {
        hotel = value;
        requestRebuild();
    });
    watchStay();
}

// Made at the first build, once the editor stands where it opens: Qt styles every widget a
// widget holds again when it moves under the root's sheet.
void BookingEditor::buildFrame()
{
    // The cast holds because the constructor gives the editor a QVBoxLayout; otherPlace() relies
    // on the same.
    auto *root = static_cast<QVBoxLayout *>(layout());
    editing = new QWidget(this);
    auto *frame = new QVBoxLayout(editing);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    auto *head = new QWidget(editing);
    headColumn = columnLayout(head, {});
    frame->addWidget(head);
    body = new EditorBody(editing);
    auto *columns = new QHBoxLayout(body);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    leftStack = new QWidget;
    leftStackColumn = columnLayout(leftStack, {});
    leftStackColumn->setSpacing(0);
    // Held by the editor from the start: the first arrangement may never come.
    datesBox = new QWidget(this);
    datesBox->hide();
    datesCol = columnLayout(datesBox, sheet ? sheetPadding : columnPadding);
    roomsBox = new QWidget;
    roomsCol = columnLayout(roomsBox, sheet ? sheetPadding : columnPadding);
    guestBox = new QWidget;
    guestCol = columnLayout(guestBox, sheet ? sheetPadding : columnPadding);
    guestBox->installEventFilter(this);
    leftScroll = scrollPage(leftStack, body);
    midScroll = scrollPage(roomsBox, body);
    rightScroll = scrollPage(guestBox, body);
    for (QScrollArea *scroll : { leftScroll, midScroll, rightScroll })
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    columns->addWidget(leftScroll);
    columns->addWidget(midScroll);
    columns->addWidget(rightScroll);
    frame->addWidget(body, 1);
    auto *foot = new RuledArea(editing);
    footColumn = columnLayout(foot, {});
    frame->addWidget(foot);
    root->addWidget(editing, 1);
    // Hidden until rebuild() finds a setup, so empty columns never stand where the loader belongs.
    editing->hide();
}

// In place of the columns: the loader while the setup loads, then the saved booking. Made when
// first needed.
QVBoxLayout *BookingEditor::otherPlace()
{
    if (!other) {
        other = new QWidget;
        otherColumn = columnLayout(other, {});
        static_cast<QVBoxLayout *>(layout())->addWidget(other, 1);
    }
    return otherColumn;
}

const Ctx &BookingEditor::ctx() const { return Ctx::forMeasuring(this); }

std::optional<SetupData> BookingEditor::setupAtHand() const
{
    return setupOfOpenHotel(setup, hotel ? std::optional(hotel->id()) : std::nullopt);
}

// With no hotel open the answer is no for any key.
bool BookingEditor::can(const QString &key) const { return hotel && hotel->can(key); }

// Runs after each change(), so each watch is replaced only when its key differs. The old answer is
// cleared before the new watch starts; otherwise the free rooms of the former stay would show
// against the new one.
void BookingEditor::watchStay()
{
    const AvailabilityKey wanted = stayKeyOf(d);
    if (wanted != stayKey) {
        stayKey = wanted;
        availability.reset();
        stayWatch.close();
        stayWatch = container.watch(availabilityProvider(wanted), this, [this](const AsyncValue<StayAvailability> &value) {
            // Only a settled answer without an error counts. While loading or after a failure the
            // availability is unknown, and roomsShort() then holds nothing back.
            if (value.hasValue() && !value.isLoading() && !value.hasError())
                availability = value.value();
            else
                availability.reset();
            showFreeRooms();
        });
    }
    const MonthFreeKey wantedMonth = monthKeyOf(d, month);
    if (wantedMonth != monthKey) {
        monthKey = wantedMonth;
        monthFree.reset();
        monthWatch.close();
        monthWatch = container.watch(monthFreeProvider(wantedMonth), this, [this](const AsyncValue<FreeDays> &value) {
            // Less strict than the stay's watch: a value is taken whenever there is one, even if
            // the state is also loading or failed.
            monthFree = value.hasValue() ? std::optional(value.value()) : std::nullopt;
            showFreeRooms();
        });
    }
}

// The way to edit the draft from the outside in: the marks and the notice go at once because they
// described the draft before the edit, then rates and boxes follow, then the watches and the
// columns.
void BookingEditor::change(const std::function<void(BookingDraft &)> &editDraft)
{
    editDraft(d);
    fieldErrors.clear();
    noticeShown.reset();
    if (const std::optional<SetupData> known = setupAtHand())
        sync(*known);
    watchStay();
    requestRebuild();
}

void BookingEditor::setBoxText(SetupInput *box, const QString &text)
{
    // Equal text is left alone, so a box being typed in is not set again by the sync its own
    // change caused.
    if (box->text() == text)
        return;
    // The handlers of the boxes return early while this is set. It works only as long as setText()
    // reports the change before it returns.
    filling = true;
    box->setText(text);
    filling = false;
}

// Lets the draft follow the setup first, then copies the outcome into boxes nobody has typed in.
// Typed boxes are skipped, so what the desk entered survives a change of dates or rooms.
void BookingEditor::sync(const SetupData &known)
{
    d.follow(known);
    for (const RoomType &type : known.roomTypes()) {
        for (const bool noAc : { false, true }) {
            const QString key = lineKey(type.id, noAc);
            // A box not made yet takes the draft's rate when it is.
            SetupInput *box = rateBoxes.value(key);
            if (box && !d.touched.contains(key))
                setBoxText(box, d.rates.contains(key) ? QString::number(d.rates.value(key)) : QString());
            // Season boxes are made only for lines that hold rooms; the line's own rate box above
            // is updated either way.
            if (d.rooms.value(key) == 0)
                continue;
            for (const RatePart &part : d.baseParts(known, type, noAc)) {
                if (!part.seasonId)
                    continue;
                const QString seasonRate = seasonKey(key, *part.seasonId);
                SetupInput *seasonBox = seasonRateBox(seasonRate, part.rate);
                if (!d.touched.contains(seasonRate))
                    setBoxText(seasonBox, QString::number(wholeRupees(part.rate)));
            }
        }
    }
    // Each entry points at the draft's rate and at its touched flag, so extra adults and children
    // share this code.
    for (const GuestRate &rate : guestRates)
        if (SetupInput *box = rateBoxes.value(rate.key); box && !(d.*rate.touched))
            setBoxText(box, QString::number(d.*rate.rate));
}

void BookingEditor::requestRebuild()
{
    rebuilds.ask();
}

// For the cases where the columns must be right before the next paint, such as a resize that
// changes their number.
void BookingEditor::rebuildNow()
{
    rebuilds.runNow();
}

void BookingEditor::showFreeRooms()
{
    // Only the type rows and the calendar show free rooms: they take an answer in place, so an
    // answer neither rebuilds the columns nor moves anything.
    const std::optional<SetupData> known = setupAtHand();
    // Before the first full build there are no rows to update, and after a save the columns are
    // out of sight.
    if (!known || !primed || savedBooking)
        return;
    // Rows not built yet come back as null from the cast and are passed over; the next rebuild
    // makes them with the current answer.
    for (const RoomType &type : known->roomTypes())
        if (auto *row = qobject_cast<TypeRow *>(keep.find(u"type-"_s + type.id)))
            row->setData(typeRowData(*known, type));
    if (auto *calendar = qobject_cast<BookingCalendar *>(keep.find(u"bk-calendar"_s)))
        calendar->setState(calendarState(*known));
}

// Picks one of the saved booking, the loader and the columns. The saved booking is tested first,
// so it stays up even if the setup goes back to loading.
void BookingEditor::rebuild()
{
    if (!editing)
        buildFrame();
    const std::optional<SetupData> known = setupAtHand();
    if (savedBooking) {
        showSaved();
        return;
    }
    if (!known) {
        editing->hide();
        // A layout counts a widget not shown yet as empty: its items are counted instead.
        if (otherPlace()->count() == 0)
            otherColumn->addWidget(new BrandLoader(editorLoaderSide), 0, Qt::AlignCenter);
        other->show();
        return;
    }
    // Once only, on the first build with a setup: the first payment mode becomes the default and
    // sync() fills in rates and adults, so the first columns don't show zeros. Later setups do not
    // run sync() here.
    if (!std::exchange(primed, true)) {
        if (!d.advanceMode && !known->hotel().paymentModes.isEmpty())
            d.advanceMode = known->hotel().paymentModes.first();
        sync(*known);
    }
    // Lives until the end of the method, so it spans both the moves in arrange() and the refills.
    KeptFocus held(this);
    if (other)
        other->hide();
    editing->show();
    arrange();
    keep.refill(headColumn, headViews());
    keep.refill(datesCol, datesColumn(*known));
    keep.refill(roomsCol, roomsColumn(*known));
    keep.refill(guestCol, guestColumn(*known));
    keep.refill(footColumn, footViews(*known));
    // Added after the views, so spare height gathers below the content and not between its parts.
    datesCol->addStretch(1);
    roomsCol->addStretch(1);
    guestCol->addStretch(1);
    keep.showPlaced();
}

// Moves the three boxes between the scroll areas to suit the width or the phone's step, and
// returns early when nothing has changed, since it runs on each rebuild. A box must leave its old
// scroll area before it is laid out elsewhere.
void BookingEditor::arrange()
{
    Mode wanted = Mode::phone;
    if (!sheet)
        wanted = width() >= threeColumnsFrom ? Mode::three : Mode::two;
    // Compares where the boxes stand with the step wanted, so a new stepShown needs nothing more
    // than a rebuild to take effect.
    const bool stepChanged = sheet && leftStackColumn->indexOf(stepShown == 1 ? datesBox : guestBox) < 0;
    if (wanted == mode && !stepChanged)
        return;
    mode = wanted;
    // Deleting the layout item frees only the item; the box it held lives on and is placed again
    // below.
    while (QLayoutItem *item = leftStackColumn->takeAt(0))
        delete item;
    // takeWidget() hands the box back from the scroll area, which would otherwise go on treating
    // it as its content.
    if (mode != Mode::three && midScroll->widget() == roomsBox)
        midScroll->takeWidget();
    if (mode == Mode::phone) {
        midScroll->hide();
        rightScroll->hide();
        if (rightScroll->widget() == guestBox)
            rightScroll->takeWidget();
        // The step not shown waits hidden on the editor, still under its context.
        const auto park = [this](QWidget *box) {
            box->setParent(this);
            box->hide();
        };
        if (stepShown == 1) {
            park(guestBox);
            leftStackColumn->addWidget(datesBox);
            leftStackColumn->addWidget(roomsBox);
            datesBox->show();
            roomsBox->show();
        } else {
            park(datesBox);
            park(roomsBox);
            leftStackColumn->addWidget(guestBox);
            guestBox->show();
        }
        // A new step starts at its top, not where the last one was scrolled to.
        leftScroll->verticalScrollBar()->setValue(0);
        return;
    }
    leftStackColumn->addWidget(datesBox);
    datesBox->show();
    if (mode == Mode::three) {
        // Skipped if the box is already in place.
        if (roomsBox->parentWidget() != midScroll->viewport())
            holdIn(midScroll, roomsBox);
        roomsBox->show();
        leftScroll->setFixedWidth(datesWidth);
        midScroll->show();
        auto *columns = static_cast<QHBoxLayout *>(body->layout());
        columns->setStretch(0, 0);
        // Beyond the fixed dates column the width is shared 100 to 112: 1060 pixels give the rooms
        // 500 and the guest 560.
        columns->setStretch(1, 100);
        columns->setStretch(2, 112);
    } else {
        leftStackColumn->addWidget(roomsBox);
        roomsBox->show();
        midScroll->hide();
        // Undoes the fixed width of the three-column mode, which would otherwise keep the left
        // column narrow.
        leftScroll->setMinimumWidth(0);
        leftScroll->setMaximumWidth(QWIDGETSIZE_MAX);
        auto *columns = static_cast<QHBoxLayout *>(body->layout());
        columns->setStretch(0, 1);
        columns->setStretch(1, 0);
        columns->setStretch(2, 1);
    }
    rightScroll->show();
}

void BookingEditor::resizeEvent(QResizeEvent *event)
{
    SubmitPanel::resizeEvent(event);
    // The first size comes as the window opens: the columns take it before anything is painted.
    if (!sheet && mode != Mode::none && (width() >= threeColumnsFrom) != (mode == Mode::three))
        rebuildNow();
}

bool BookingEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == guestBox && event->type() == QEvent::Resize) {
        // The mobile and the name turn in place: a rebuild here would build the columns again
        // while they are first laid out.
        guestSideBySide = guestBox->width() >= sideBySideFrom;
        if (guestWho)
            guestWho->setDirection(guestSideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    }
    return SubmitPanel::eventFilter(watched, event);
}

bool BookingEditor::event(QEvent *event)
{
    const bool handled = SubmitPanel::event(event);
    // What the state container already holds is built as soon as the editor has its context
    // (its language and colours), before the window opening it paints.
    if (rebuilds.asked() && event->type() != CtxChangeEvent::type() && contextArrived(this, event))
        rebuildNow();
    else if (event->type() == CtxChangeEvent::type())
        requestRebuild();
    return handled;
}

// The rate box of extra adults or of children, made when its line first shows: it starts at the
// draft's rate, and what is typed in it is the draft's rate from then on.
SetupInput *BookingEditor::guestRateBox(const GuestRate &rate)
{
    if (SetupInput *known = rateBoxes.value(rate.key))
        return known;
    SetupInput *box = keep.kept<SetupInput>(rate.key, [this, rate] {
        return new MoneyInput({ .semanticsLabel = tr2(ctx(), u"Rates"_s, u"ভাড়া"_s),
            .onChanged = [this, rate](const QString &text) {
                if (filling)
                    return;
                // Text that gives no amount counts as 0, and the rate is still marked as typed, so
                // clearing the box does not bring the usual rate back.
                d.*rate.rate = moneyOf(text).value_or(0);
                d.*rate.touched = true;
                requestRebuild();
            },
            .key = rate.key });
    });
    // Goes through setBoxText() so that this first fill does not mark the rate as typed.
    setBoxText(box, QString::number(d.*rate.rate));
    rateBoxes.insert(rate.key, box);
    return box;
}

// A change shows what the booking has already been paid; a new booking counts the advance straight
// from its box, as d.advance is filled only in save().
double BookingEditor::paidNow() const
{
    if (edit)
        return edit->money.paid;
    return advanceBox ? double(moneyOf(advanceBox).value_or(0)) : 0;
}

QCoro::Task<> BookingEditor::submitted()
{
    const std::optional<SetupData> known = setupAtHand();
    if (!known)
        co_return;
    // On a sheet the main button first leads from the rooms to the guest, and only on the second
    // step does it save.
    if (sheet && stepShown == 1) {
        next(*known);
        co_return;
    }
    auto saving = save();
    co_await saving;
}

// Checks the rooms alone, because the guest boxes belong to the step not reached yet; save() runs
// the full checks later.
void BookingEditor::next(const SetupData &known)
{
    fieldErrors = checkRooms(ctx(), d, known);
    if (fieldErrors.isEmpty())
        stepShown = 2;
    requestRebuild();
}

QCoro::Task<> BookingEditor::save()
{
    const std::optional<SetupData> known = setupAtHand();
    // busy stops a second send while the first is under way, and savedBooking stops a new booking
    // from being created twice.
    if (busy || savedBooking || !known)
        co_return;
    const Ctx &c = ctx();
    d.mobile = cleanMobile(mobileBox ? mobileBox->text() : QString());
    d.name = oneLine(nameBox ? nameBox->text() : QString());
    d.note = noteBox ? noteBox->text().trimmed() : QString();
    // Cleared first, so an advance from an earlier attempt doesn't linger after its box is
    // emptied.
    d.advance.reset();
    if (const std::optional<int> typedAdvance = advanceBox ? moneyOf(advanceBox) : std::nullopt)
        d.advance = *typedAdvance;
    // The raw text goes to the checks as well, because d.advance is unset both for an empty box
    // and for text that gives no amount.
    const GuestTyped typed { mobileBox ? mobileBox->text() : QString(), nameBox ? nameBox->text() : QString(),
        advanceBox ? advanceBox->text() : QString() };
    fieldErrors = checkAll(c, d, *known, typed);
    const bool shortRooms = roomsShort(d, *known, availability);
    // Marked fields outrank short rooms in the notice; short rooms are named only once the fields
    // pass.
    if (!fieldErrors.isEmpty())
        noticeShown = tr2(c, u"Fix the marked fields"_s, u"চিহ্ন দেওয়া জায়গাগুলো ঠিক করুন"_s);
    else if (shortRooms)
        noticeShown = noticeOfShortRooms(c);
    else
        noticeShown.reset();
    // On a sheet the marks for rooms and adults are on the first step, so it goes back there; with
    // only guest errors it stays on the second.
    if (sheet && (fieldErrors.contains(u"rooms"_s) || fieldErrors.contains(u"adults"_s) || (fieldErrors.isEmpty() && shortRooms)))
        stepShown = 1;
    requestRebuild();
    if (!fieldErrors.isEmpty())
        revealFirstError(this);
    if (!fieldErrors.isEmpty() || shortRooms)
        co_return;

    const std::shared_ptr<BookingApi> api = container.read(bookingApiProvider);
    const QJsonObject body = d.toJson(*known);
    // The editor may be closed while the answer is on its way, so this is tested before its
    // members are used again.
    const Alive alive(this);
    busy = true;
    std::optional<Booking> answer;
    QString failure;
    bool refused = false;
    std::exception_ptr failed;
    // Taken from the very body that is sent; settle() below records how the attempt with it ended.
    const WriteKey key = saving.keyFor(body);
    try {
        // Thrown inside the try, so a missing service ends in the same toast as a failed send.
        if (!api)
            throw std::runtime_error("error");
        auto sending = d.editId ? api->update(*d.editId, body, key) : api->create(body, key);
        answer = co_await sending;
    } catch (const ApiException &error) {
        failed = std::current_exception();
        // Status 409 is read as the rooms having been taken meanwhile. It gets the notice and a
        // new look at the free rooms instead of a toast.
        refused = error.status() == 409;
        failure = alive ? errorText(Ctx::of(this), error) : QString();
    } catch (const std::exception &error) {
        failed = std::current_exception();
        failure = alive ? errorText(Ctx::of(this), error) : QString();
    }
    // Must come before busy and saving are touched, since both are members of an editor that may
    // be gone.
    if (!alive)
        co_return;
    busy = false;
    // failed is null after a success. Settling comes first because isUnconfirmed() asks about this
    // attempt.
    saving.settle(failed);
    // What the save would have changed is read again before it is offered once more.
    if (saving.isUnconfirmed())
        refreshBookings(container, d.editId);
    if (refused) {
        // The answers held said the rooms were free, so both are dropped and asked for again.
        container.invalidate(availabilityProvider);
        container.invalidate(monthFreeProvider);
        noticeShown = noticeOfShortRooms(Ctx::of(this));
        if (sheet)
            stepShown = 1;
        requestRebuild();
        co_return;
    }
    // The draft and the boxes stay as they are, so the desk can try again.
    if (!answer) {
        Toast::show(this, failure, true);
        co_return;
    }
    refreshBookings(container, answer->id);
    // A new booking stays open to show the saved view; only a change goes on to close the editor.
    if (!edit) {
        savedBooking = answer;
        requestRebuild();
        co_return;
    }
    QStringList letGo;
    for (const BookedRoom &before : edit->rooms) {
        // Rooms are matched by id. If the booking held 101 and 102 and the answer has only 101,
        // then 102 is reported as let go.
        const bool still = std::any_of(answer->rooms.cbegin(), answer->rooms.cend(),
            [&](const BookedRoom &after) { return after.id == before.id; });
        if (!still)
            letGo.append(before.number);
    }
    // Read afresh, as c was taken before the wait and the language may have changed since.
    const Ctx &now = Ctx::of(this);
    const QString number = L10nX::n(now, double(answer->number));
    if (!letGo.isEmpty()) {
        const QString ranges = roomRanges(letGo);
        Toast::show(this, tr2(now, u"Room numbers "_s + ranges + u" were let go. Give them again."_s,
                              u"রুম নম্বর "_s + ranges + u" ছেড়ে দেওয়া হলো। আবার দিন।"_s));
    } else {
        Toast::show(this, tr2(now, u"Saved booking "_s + number, u"বুকিং "_s + number + u" সেভ হয়েছে"_s));
    }
    // Last, after the toast has used this widget.
    Overlay::close(this, QVariant::fromValue(EditorResult { EditorAction::saved, *answer }));
}

// The number is taken by value: the coroutine keeps its own copy, where a reference could dangle
// once it waits. Changes to a booking are never looked up.
QCoro::Task<> BookingEditor::lookup(QString mobile)
{
    if (d.editId || !isMobile(mobile))
        co_return;
    const std::shared_ptr<BookingApi> api = container.read(bookingApiProvider);
    if (!api)
        co_return;
    const Alive alive(this);
    std::optional<Lookup> found;
    try {
        auto asking = api->lookup(mobile);
        found = co_await asking;
    } catch (...) {
        // A failed lookup stays silent, as the name can still be typed by hand.
        co_return;
    }
    // An answer for a number that has since been altered in the box is dropped, so a slow reply
    // cannot name the wrong guest.
    if (!alive || !found || !mobileBox || cleanMobile(mobileBox->text()) != mobile)
        co_return;
    // A name already in the box stands, unless the draft holds an earlier lookup, whose name this
    // one may replace.
    if (!nameBox->text().trimmed().isEmpty() && !d.lookup)
        co_return;
    // Set directly, because setBoxText() keeps the box's handler from passing the name on to the
    // draft.
    d.name = found->name;
    d.lookup = found;
    setBoxText(nameBox, found->name);
    fieldErrors.remove(u"name"_s);
    requestRebuild();
}

void BookingEditor::showSaved()
{
    // Rebuilds go on after the save; a view already up is kept instead of being made again.
    if (other && other->findChild<SavedView *>())
        return;
    editing->hide();
    // otherPlace() also makes the place and its column if no loader was ever shown, so it has to
    // run before they are used below.
    keep.refill(otherPlace(), {});
    const std::optional<SetupData> known = setupAtHand();
    // Should the setup be away at this moment, the view is made with empty hotel details.
    auto *view = new SavedView(container, ctx(), *savedBooking, sheet, known ? known->hotel() : HotelDetails {});
    otherColumn->addWidget(view);
    other->show();
}
