/*
 * Loads the bill settings into a form, keeps the changes made there beside a live preview, and
 * saves or drops them. Answers of the provider come in through offer; `saved` is the record last
 * loaded, `working` holds what was picked since, and the three inputs hold what was typed, so
 * now() joins them. A pick goes through _set and asks for a redraw; typing goes through
 * refreshLive, which changes the labels, the preview and the save bar in place. Saving and
 * discarding both end in _load, which makes one record the new starting point.
 */
#include "bill_settings_tab.h"

#include "core/async/alive.h"
#include "core/async/clock.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/layout/screen_size.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/desk/desk_bits.h"
#include "core/widgets/desk/roll_printer_pick.h"
#include "core/widgets/form/details_card.h"
#include "core/widgets/form/dropdown.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/input_formatters.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/save_bar.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/rise_in.h"
#include "core/widgets/toast.h"
#include "core/widgets/wrap_row.h"
#include "features/bills/bill_api.h"
#include "features/bills/bill_state.h"
#include "features/bills/bill_words.h"
#include "features/setup/setup_data/setup_state.h"
#include "settings_preview.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int sectionGap = 16;
constexpr int rowGap = 12;
constexpr int columnsGap = 20;
constexpr int sectionsShare = 11;
constexpr int previewShare = 10;
constexpr int loaderHeight = 200;
// Goes with the pattern in settingsProblem, which takes up to five letters; a longer input here
// would let in a prefix that the save refuses.
constexpr int prefixLength = 5;
// Two digits still let in 31 to 99, which settingsProblem turns down when saving.
constexpr int percentLength = 2;
constexpr int percentWidth = 64;
constexpr int noteLength = 500;
constexpr int noteLines = 4;
constexpr int firstRise = 2;
constexpr int dropdownWidth = 132;
const QString rightToChange = u"setup.rooms_rates"_s;
const QList<qint64> freeChoices { 30, 60, 120 };
const QStringList halfTillChoices { u"13:00"_s, u"15:00"_s, u"18:00"_s };
const QStringList earlyChoices { u"05:00"_s, u"06:00"_s, u"08:00"_s };
// These codes are what goes into the settings as the paper, and they are part of the chips' object
// names; their order is the order of the chips.
const QStringList paperCodes { u"a5"_s, u"a4"_s, u"letter"_s, u"r80"_s, u"r58"_s, u"custom"_s };

// Upper-cased as the setup's formatter does it, then letters A to Z only.
class PrefixFormatter final : public InputFormatter {
public:
    // Letters are raised before the filter, as the filter would drop small ones: "ab-1c" becomes
    // "ABC". The caret goes to the end, because dropped characters make the old position
    // unreliable.
    EditValue format(const EditValue &edited) const override
    {
        EditValue value;
        for (const QChar letter : upper.format(edited).text)
            if (letter >= u'A' && letter <= u'Z')
                value.text.append(letter);
        value.caret = int(value.text.size());
        return value;
    }

private:
    UpperCaseFormatter upper;
};

// A row of a title over its muted sub-line, and a control at the end.
QWidget *settingRow(QWidget *title, const QString &sub, QWidget *control)
{
    // The words take the stretch, so the control sits at the far edge. An empty sub-line or a null
    // control is left out.
    auto *row = new QWidget;
    QHBoxLayout *line = rowOf(row, rowGap);
    auto *words = new QWidget;
    QVBoxLayout *lines = columnOf(words, 2);
    lines->addWidget(title);
    if (!sub.isEmpty())
        lines->addWidget(new KitLabel(sub, 12.5, QFont::Normal, &TolloraColors::muted));
    line->addWidget(words, 1);
    if (control)
        line->addWidget(control, 0, Qt::AlignVCenter);
    return row;
}

QWidget *titled(const QString &title, const QString &sub, QWidget *control)
{
    return settingRow(new KitLabel(title, 14, QFont::DemiBold, &TolloraColors::ink), sub, control);
}

KitLabel *heading(const QString &text) { return new KitLabel(text, 13, QFont::Bold, &TolloraColors::muted); }

KitLabel *boldClock(const Ctx &ctx, const QString &time) { return new KitLabel(L10nX::clock(ctx, time), 14, QFont::Bold, &TolloraColors::ink); }

// A drop-down of the choices, showing the current value when it is one of them, else the first.
template <typename T>
Dropdown *choiceDropdown(const QList<T> &values, const QStringList &labels, const T &current, bool enabled,
    const QString &key, std::function<void(const T &)> onPick)
{
    const auto index = values.indexOf(current);
    // The callback copies the values and onPick, since both are references that end with this call
    // while the drop-down lives on. The index is checked before it is used on the list.
    auto *dropdown = new Dropdown({ .items = labels,
        .chosen = index < 0 ? 0 : int(index),
        .onChanged = [values, onPick](int i) {
            if (i >= 0 && i < values.size())
                onPick(values[i]);
        },
        .dense = true,
        .key = key });
    dropdown->setEnabled(enabled);
    dropdown->setMinimumWidth(dropdownWidth);
    return dropdown;
}

} // namespace

// The bar is read through this->inputs, because the plain name means the parameter, which has been
// moved from by then. The three inputs are made without a parent: they belong to the tab itself
// and are lent to whichever card shows them.
BillSettingsTab::BillSettingsTab(ProviderContainer &container, BillSettingsTabInputs inputs, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , inputs(std::move(inputs))
    , bar(this->inputs.bar)
    , prefixInput(new SetupInput({ .onChanged = [this](const QString &) { typed(true); },
          .inputFormatter = new PrefixFormatter,
          .maxLength = prefixLength,
          .key = u"bs-prefix"_s }))
    , percentInput(new SetupInput({ .onChanged = [this](const QString &) { typed(false); },
          .inputFormatter = new DigitsFormatter(percentLength),
          .maxLength = percentLength,
          .key = u"bs-percent"_s }))
    , noteInput(new SetupInput({ .onChanged = [this](const QString &) { typed(false); },
          .lineCount = noteLines,
          .maxLength = noteLength,
          .key = u"bs-note"_s }))
    , roll(storedRollPrinter(container))
    , column(columnOf(this))
{
    setObjectName(u"BillSettingsTab"_s);
    percentInput->setFixedWidth(percentWidth);
    // A widget without a parent would open as a window of its own when shown, so each input stays
    // hidden until a card takes it in.
    for (SetupInput *input : { prefixInput, percentInput, noteInput })
        input->hide();
    container.watch(billSettingsProvider, this, [this](const AsyncValue<BillSettings> &answer) { offer(answer); });
    // The filter sits on the application so that the save key works wherever the focus is, not
    // just inside this tab. Qt drops the filter when the tab is destroyed.
    qApp->installEventFilter(this);
}

// An input that sits in a card goes with the tab's children; one without a parent has no owner and
// is deleted here. That is the case for all three while the form has not loaded, and for the
// percent while the service charge is off.
BillSettingsTab::~BillSettingsTab()
{
    // After the frame, so the bar goes once the page has drawn without the tab.
    if (bar)
        bar->publish(std::nullopt);
    // The inputs may sit in no section just now.
    for (SetupInput *input : { prefixInput, percentInput, noteInput })
        if (!input->parent())
            delete input;
}

void BillSettingsTab::setInputs(BillSettingsTabInputs next)
{
    const bool rightsChanged = next.canEdit != inputs.canEdit;
    inputs = std::move(next);
    bar = inputs.bar;
    if (live)
        live->setSetup(inputs.setup);
    // The controls get their enabled state when they are built, so a change of rights needs a new
    // form; anything else is refreshed in place and leaves the focus alone.
    if (rightsChanged)
        redraw.ask();
    else
        refreshLive();
}

// Before the first load there is no record to settle the percent text against, so the working copy
// is returned as it is.
BillSettings BillSettingsTab::now() const
{
    if (!saved)
        return working;
    return settingsOnScreen(working, { prefixInput->text(), percentInput->text(), noteInput->text() }, *saved);
}

// Compares the merged settings, not the raw texts: a stored 12.4 shown as "12" therefore does not
// count as a change.
bool BillSettingsTab::isDirty() const { return saved && !now().same(*saved); }

// Joins the prefix as typed with the serial of the last loaded record; with INV typed over a
// stored ABC/25-26/0042 it reads INV/25-26/0042 within that financial year.
QString BillSettingsTab::nextNumber() const
{
    return nextBillNumber(now().prefix, saved ? saved->nextNumber : QString(), Clock::current().now().date());
}

// Every value is kept in `latest`, but it replaces the form only on the first load or when nothing
// was changed here, so a refresh in the background cannot wipe out typing. An error is shown only
// while there is no form yet; later ones leave the form standing.
void BillSettingsTab::offer(const AsyncValue<BillSettings> &answer)
{
    if (answer.hasValue()) {
        latest = answer.value();
        loadError.reset();
        if (!saved || (!isDirty() && !(answer.value() == *saved)))
            _load(answer.value());
        return;
    }
    if (answer.hasError() && !saved) {
        loadError = answer.errorText();
        redraw.ask();
    }
}

void BillSettingsTab::_load(const BillSettings &settings)
{
    // `saved` and `working` are set before the texts, since now() and isDirty() judge the texts
    // against them.
    saved = settings;
    working = settings;
    const SettingsTexts texts = textsOf(settings);
    prefixInput->setText(texts.prefix);
    percentInput->setText(texts.percent);
    noteInput->setText(texts.note);
    problem.reset();
    redraw.ask();
}

// Picks change what the cards are built from, such as the marked chip or the presence of the
// percent input, so they need a redraw. The typed texts are not in `working`; they stay in the
// inputs, which survive it.
void BillSettingsTab::_set(const BillSettings::Changes &changes)
{
    working = working.copyWith(changes);
    problem.reset();
    redraw.ask();
}

// Runs on each edit and never redraws, so the input keeps its focus and caret. Only the prefix
// input clears the error; after edits of the percent or the note it stays until a _set or a _load.
void BillSettingsTab::typed(bool clearsError)
{
    if (!saved)
        return;
    if (clearsError)
        problem.reset();
    refreshLive();
}

QCoro::Task<> BillSettingsTab::_save()
{
    // The save key and the bar both lead here, so a second call during a save ends at this check.
    if (busy || !inputs.canEdit || !saved)
        co_return;
    const BillSettings s = now();
    // The check runs before `busy` is set and before anything is sent; its words appear at the
    // prefix box, where refreshLive puts every problem.
    if (const std::optional<QString> fault = settingsProblem(Ctx::of(this), s)) {
        problem = fault;
        refreshLive();
        co_return;
    }
    const std::shared_ptr<BillApi> api = container.read(billApiProvider);
    if (!api)
        co_return;
    busy = true;
    refreshLive();
    // The tab can be closed while the service answers. After the wait its members may be gone,
    // which is why the container is taken into a local reference first and each use of the tab
    // asks `alive`.
    const Alive alive(this);
    ProviderContainer &store = container;
    try {
        auto saving = api->saveSettings(s);
        const BillSettings answer = co_await saving;
        // Done even when the tab has gone, so that other readers of the bill settings and the
        // setup do not keep the old figures.
        store.invalidate(billSettingsProvider);
        store.invalidate(setupProvider);
        if (alive) {
            busy = false;
            // The service's answer becomes the new `saved`, which leaves nothing changed and lets
            // the bar know through the redraw.
            _load(answer);
            Toast::show(this, tr2(Ctx::of(this), u"Bill settings saved"_s, u"বিল সেটিংস সেভ হলো"_s));
        }
    } catch (const std::exception &failure) {
        // Neither `working` nor the texts are touched on a failure, so the same changes can be
        // sent again.
        if (alive) {
            busy = false;
            problem = errorText(Ctx::of(this), failure);
            refreshLive();
        }
    }
}

// Goes back to the newest answer rather than the one loaded: if another one came while the form
// was being changed, offer kept it aside and it is shown now.
void BillSettingsTab::_discard()
{
    if (const std::optional<BillSettings> back = latest ? latest : saved)
        _load(*back);
}

// The printer belongs to this device and is no part of BillSettings, so picking one does not make
// the form dirty. Closing the dialog without a pick keeps the one shown.
QCoro::Task<> BillSettingsTab::_pickRoll()
{
    const Alive alive(this);
    const std::optional<RollPrinter> picked = co_await pickRollPrinter(container, this, u"hotel-details"_s);
    if (picked && alive) {
        roll = picked;
        redraw.ask();
    }
}

bool BillSettingsTab::eventFilter(QObject *watched, QEvent *event)
{
    // The event type is checked before the cast, as the filter sees events of every kind. The key
    // is offered to takeSaveKey even without changes; just the save itself depends on isDirty.
    if (event->type() == QEvent::KeyPress && inputs.canEdit
        && takeSaveKey(this, static_cast<QKeyEvent *>(event), [this] {
               if (isDirty())
                   _save();
           }))
        return true;
    return QWidget::eventFilter(watched, event);
}

bool BillSettingsTab::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (contextArrived(this, event))
        redraw.ask();
    return handled;
}

// Builds the column anew, as the loader, the error or the form. What is lent or pointed to must be
// let go first, and refreshLive comes last because it fills in what the cards leave blank.
void BillSettingsTab::rebuild()
{
    const Ctx &ctx = Ctx::of(this);
    // The inputs outlive the sections they sit in.
    for (SetupInput *input : { prefixInput, percentInput, noteInput }) {
        // Taken out before the layout is cleared; otherwise the inputs would be deleted with their
        // cards, and the typed text with them.
        input->hide();
        input->setParent(nullptr);
    }
    // These point into the cards about to go. With `live` null, refreshLive returns at once, so a
    // call made before the form stands does no harm.
    prefixBox = nullptr;
    nextLabel = nullptr;
    serviceTitle = nullptr;
    live = nullptr;
    clearLayout(column);
    // The cards below read through `saved` without asking, so nothing past this branch may run
    // before the first load.
    if (!saved) {
        shownState = loadError ? u"failed"_s : u"loading"_s;
        QWidget *inside = nullptr;
        if (loadError) {
            // Trying again drops the provider's answer; the next one reaches offer through the
            // watch, and a value there clears the error.
            auto *box = new ErrorBox(errorText(ctx, *loadError), [this] { container.invalidate(billSettingsProvider); });
            box->setObjectName(u"bs-error"_s);
            inside = box;
        } else {
            inside = new QWidget;
            inside->setFixedHeight(loaderHeight);
            columnOf(inside)->addWidget(new BrandLoader(56), 0, Qt::AlignCenter);
        }
        column->addWidget(new TolloraCard(inside));
        _publish(false);
        return;
    }
    shownState = u"form"_s;
    for (SetupInput *input : { prefixInput, percentInput, noteInput })
        input->setEnabled(inputs.canEdit);
    auto *sections = new QWidget;
    QVBoxLayout *stack = columnOf(sections, sectionGap);
    if (!inputs.canEdit)
        stack->addWidget(new InfoNote(tr2(ctx, u"Bill settings change with “Room types and rates” (Owner, Admin)."_s,
            u"বিল সেটিংস বদলাতে “রুমের ধরন ও ভাড়া” অনুমতি লাগে (মালিক, অ্যাডমিন)।"_s)));
    const QList<QWidget *> cards { gstCard(ctx), numbersCard(ctx), chargesCard(ctx), paperCard(ctx), everyBillCard(ctx) };
    // The steps run from 2 for the GST card to 6 for the last one, so the cards rise one after the
    // other.
    for (int i = 0; i < cards.size(); ++i)
        stack->addWidget(new RiseIn(cards[i], firstRise + i));
    live = new SettingsPreview(container, inputs.setup);
    content = new QWidget;
    // On a desktop the form and the preview share the width 11 to 10; on smaller screens the
    // preview follows below the form.
    if (ScreenSizeX::isDesktop(ctx)) {
        QHBoxLayout *sides = rowOf(content, columnsGap);
        sides->addWidget(sections, sectionsShare, Qt::AlignTop);
        sides->addWidget(live, previewShare, Qt::AlignTop);
    } else {
        QVBoxLayout *lines = columnOf(content, sectionGap);
        lines->addWidget(sections);
        lines->addWidget(live);
    }
    column->addWidget(content);
    // Room the page gives beyond the form stays below it.
    column->addStretch(1);
    // Sets the service title and the prefix note, draws the first preview and tells the bar
    // whether there are changes.
    refreshLive();
}

// Updates everything that depends on the typed texts without building a card. The settings and the
// next number are worked out once, so the label and the preview cannot differ.
void BillSettingsTab::refreshLive()
{
    if (!saved || !live)
        return;
    const Ctx &ctx = Ctx::forMeasuring(this);
    const BillSettings s = now();
    const QString next = nextNumber();
    if (nextLabel)
        nextLabel->setText(next);
    // Reads "Service charge · 10%" while the charge is on, and just the words while it is off.
    if (serviceTitle)
        serviceTitle->setText(tr2(ctx, u"Service charge"_s, u"সার্ভিস চার্জ"_s)
            + (s.serviceOn ? u" · "_s + L10nX::n(ctx, s.servicePercent) + u"%"_s : QString()));
    if (prefixBox)
        prefixBox->setNote(tr2(ctx, u"Up to 5 letters. The full number stays within 16 characters, as GST asks."_s,
                               u"৫টি অক্ষর পর্যন্ত। জিএসটির নিয়মে পুরো নম্বর ১৬ অক্ষরের মধ্যে থাকে।"_s),
            problem.value_or(QString()));
    live->show(s, next);
    // Someone without the right to edit is never shown as having changes, so the bar offers them
    // no save.
    _publish(inputs.canEdit && isDirty());
}

void BillSettingsTab::_publish(bool changed)
{
    if (!bar)
        return;
    // The task that _save returns is dropped here; a QCoro task starts at once and runs on by
    // itself, and _save guards its own use of the tab.
    bar->publishFor(this, changed, busy, [this] { _save(); }, [this] { _discard(); });
}

QWidget *BillSettingsTab::gstCard(const Ctx &ctx)
{
    auto *card = new DetailsCard(u"percent"_s, u"bs-card-gst"_s);
    card->setTitle(tr2(ctx, u"GST"_s, u"জিএসটি"_s));
    QVBoxLayout *body = card->body();
    // Reads `saved`, not `working`, as nothing on this tab changes whether the hotel bills with
    // GST. Without GST the note stands in for all the facts.
    if (!saved->gst) {
        body->addWidget(new InfoNote(tr2(ctx, u"No GSTIN in Hotel details, so bills have no GST. Add the GSTIN there to make GST bills."_s,
            u"হোটেলের তথ্যে GSTIN নেই, তাই বিলে জিএসটি নেই। জিএসটি বিলের জন্য সেখানে GSTIN দিন।"_s)));
        return card;
    }
    const QString gstin = inputs.setup.hotel().gstin;
    QString state = u"—"_s;
    if (saved->hotelState) {
        const QString name = saved->hotelState->of(ctx.language == Language::Bn ? u"bn"_s : u"en"_s);
        // The state's name in the app's language, else its plain name, then the code: "West Bengal
        // (19)". A dash stands when no state is known.
        state = (name.isEmpty() ? saved->hotelState->name : name) + u" ("_s + saved->hotelState->code + u")"_s;
    }
    const QList<std::pair<QString, QString>> facts { { tr2(ctx, u"Hotel GSTIN"_s, u"হোটেলের GSTIN"_s), gstin.isEmpty() ? u"—"_s : gstin },
        { tr2(ctx, u"State"_s, u"রাজ্য"_s), state }, { tr2(ctx, u"Code for rooms"_s, u"রুমের কোড"_s), u"996311 · 5% / 18%"_s } };
    for (const auto &[label, value] : facts) {
        auto *shown = new KitLabel(value, 14, QFont::DemiBold, &TolloraColors::ink);
        shown->setAlignment(Qt::AlignRight);
        body->addWidget(settingRow(new KitLabel(label, 14, QFont::Normal, &TolloraColors::muted), {}, shown));
    }
    auto *from = new KitLabel(tr2(ctx, u"From Hotel details"_s, u"হোটেলের তথ্য থেকে"_s) + u" · "_s
            + tr2(ctx, u"Every room night is ₹7,500 or less, so GST is 5% (2.5% CGST + 2.5% SGST)."_s,
                u"প্রতি রুমের প্রতি রাত ₹৭,৫০০ বা কম, তাই জিএসটি ৫% (২.৫% CGST + ২.৫% SGST)।"_s),
        12.5, QFont::Normal, &TolloraColors::muted);
    from->setWordWrap(true);
    body->addWidget(from);
    return card;
}

QWidget *BillSettingsTab::numbersCard(const Ctx &ctx)
{
    auto *card = new DetailsCard(u"receipt"_s, u"bs-card-numbers"_s);
    card->setTitle(tr2(ctx, u"Bill numbers"_s, u"বিল নম্বর"_s));
    QVBoxLayout *body = card->body();
    prefixInput->show();
    // The box and the label below are kept in members so that refreshLive can change the note, the
    // error and the number while the prefix is being typed.
    prefixBox = new FieldBox(tr2(ctx, u"Letters before the number"_s, u"নম্বরের আগের অক্ষর"_s), prefixInput);
    body->addWidget(prefixBox);
    nextLabel = new KitLabel(nextNumber(), 15, QFont::Bold, &TolloraColors::ink);
    nextLabel->setObjectName(u"bs-next"_s);
    nextLabel->setAlignment(Qt::AlignRight);
    const QString nextWords = saved->gst ? tr2(ctx, u"Next GST bill"_s, u"পরের জিএসটি বিল"_s) : tr2(ctx, u"Next bill"_s, u"পরের বিল"_s);
    auto *next = new TolloraCard(settingRow(new KitLabel(nextWords, 14, QFont::Normal, &TolloraColors::muted), {}, nextLabel),
        { .padding = { 14, 10, 14, 10 }, .background = ThemedColor(&TolloraColors::fill) });
    body->addWidget(next);
    // The line about starting again appears only when the service gave a date for it.
    if (saved->restartsOn) {
        const QString day = BookingWordsX::day(ctx, *saved->restartsOn);
        body->addWidget(new KitLabel(tr2(ctx, u"Starts again at 0001 on "_s + day + u"."_s, day + u" থেকে আবার 0001।"_s), 12.5,
            QFont::Normal, &TolloraColors::muted));
    }
    return card;
}

QWidget *BillSettingsTab::chargesCard(const Ctx &ctx)
{
    const bool may = inputs.canEdit;
    const QString checkIn = inputs.setup.hotel().checkInTime;
    const QString checkOut = inputs.setup.hotel().checkOutTime;
    auto *card = new DetailsCard(u"currency_rupee"_s, u"bs-card-charges"_s);
    card->setTitle(tr2(ctx, u"Charges"_s, u"চার্জ"_s));
    QVBoxLayout *body = card->body();
    body->setSpacing(rowGap);

    auto *control = new QWidget;
    QHBoxLayout *controls = rowOf(control, 10);
    // With the charge off the input stays hidden and without a parent, yet keeps its text:
    // switching the charge off and on again brings back the same percent.
    if (working.serviceOn) {
        // The box stands without a label of its own: its name says what it holds.
        percentInput->lineEdit()->setAccessibleName(tr2(ctx, u"Service charge %"_s, u"সার্ভিস চার্জ %"_s));
        percentInput->show();
        controls->addWidget(percentInput);
    }
    auto *service = new ToggleSwitch(working.serviceOn, [this](bool on) { _set({ .serviceOn = on }); },
        tr2(ctx, u"Service charge"_s, u"সার্ভিস চার্জ"_s));
    service->setObjectName(u"bs-service"_s);
    service->setEnabled(may);
    controls->addWidget(service);
    // Left empty here; refreshLive writes the title at the end of the rebuild and again on every
    // edit of the percent.
    serviceTitle = new KitLabel({}, 14, QFont::DemiBold, &TolloraColors::ink);
    body->addWidget(settingRow(serviceTitle, tr2(ctx, u"Added as a % of the room tariff"_s, u"রুম ভাড়ার % হিসেবে যোগ হবে"_s), control));

    body->addWidget(heading(tr2(ctx, u"Late check-out"_s, u"দেরিতে চেক-আউট"_s)));
    // The labels are matched to the choices by position, so they are made in one pass over the
    // same list; the same holds for the two lists of times below.
    QStringList freeLabels;
    for (const qint64 minutes : freeChoices)
        freeLabels.append(BookingWordsX::lateWords(ctx, minutes));
    // The type is named because it cannot be deduced from a lambda given for a std::function.
    body->addWidget(titled(tr2(ctx, u"Free up to"_s, u"ফ্রি"_s),
        tr2(ctx, u"After the check-out time ("_s + L10nX::clock(ctx, checkOut) + u")"_s,
            u"চেক-আউটের সময়ের ("_s + L10nX::clock(ctx, checkOut) + u") পরে"_s),
        choiceDropdown<qint64>(freeChoices, freeLabels, working.lateFreeMinutes, may, u"bs-free"_s,
            [this](const qint64 &minutes) { _set({ .lateFreeMinutes = minutes }); })));
    QStringList halfLabels;
    for (const QString &time : halfTillChoices)
        halfLabels.append(L10nX::clock(ctx, time));
    body->addWidget(titled(tr2(ctx, u"Half a night till"_s, u"অর্ধেক রাত"_s), tr2(ctx, u"half a night"_s, u"অর্ধেক রাত"_s),
        choiceDropdown<QString>(halfTillChoices, halfLabels, working.lateHalfTill, may, u"bs-half"_s,
            [this](const QString &time) { _set({ .lateHalfTill = time }); })));
    // Not a setting of its own: the full night begins where the half night ends, so with 13:00
    // picked above this reads 13:00 too, and the redraw after a pick keeps them together.
    body->addWidget(titled(tr2(ctx, u"Then a full night"_s, u"তারপর পুরো রাত"_s), tr2(ctx, u"a full night"_s, u"পুরো রাত"_s),
        boldClock(ctx, working.lateHalfTill)));

    body->addWidget(heading(tr2(ctx, u"Early check-in"_s, u"আগে চেক-ইন"_s)));
    QStringList earlyLabels;
    for (const QString &time : earlyChoices)
        earlyLabels.append(L10nX::clock(ctx, time));
    // The half night runs from the picked time up to the hotel's check-in, as in 06:00 to 12:00;
    // the row below shows the same picked time as the end of the full night.
    body->addWidget(titled(tr2(ctx, u"Half a night from"_s, u"অর্ধেক রাত, যদি আসেন"_s),
        L10nX::clock(ctx, working.earlyHalfFrom) + u" – "_s + L10nX::clock(ctx, checkIn),
        choiceDropdown<QString>(earlyChoices, earlyLabels, working.earlyHalfFrom, may, u"bs-early"_s,
            [this](const QString &time) { _set({ .earlyHalfFrom = time }); })));
    body->addWidget(titled(tr2(ctx, u"A full night before that"_s, u"তার আগে পুরো রাত"_s), tr2(ctx, u"a full night"_s, u"পুরো রাত"_s),
        boldClock(ctx, working.earlyHalfFrom)));
    // One figure serves both ends of the stay: the free minutes picked for late check-out are also
    // named here for early check-in.
    const QString free = BookingWordsX::lateWords(ctx, working.lateFreeMinutes);
    auto *note = new KitLabel(tr2(ctx, u"Coming up to "_s + free + u" early is free, as for late check-out."_s,
                                  free + u" আগে আসা ফ্রি, দেরিতে চেক-আউটের মতোই।"_s),
        12.5, QFont::Normal, &TolloraColors::muted);
    note->setWordWrap(true);
    body->addWidget(note);
    return card;
}

QWidget *BillSettingsTab::paperCard(const Ctx &ctx)
{
    const bool may = inputs.canEdit;
    auto *card = new DetailsCard(u"print"_s, u"bs-card-paper"_s);
    card->setTitle(tr2(ctx, u"Paper and printers"_s, u"কাগজ ও প্রিন্টার"_s));
    QVBoxLayout *body = card->body();
    body->setSpacing(rowGap);

    auto *chips = new QWidget;
    auto *wrap = new WrapRow(WrapRow::Align::Start, 8, chips);
    wrap->setContentsMargins(0, 0, 0, 0);
    // One chip is marked, the one whose code equals the working paper; a tap stores its code, and
    // the redraw moves the mark.
    for (const QString &code : paperCodes) {
        auto *chip = new PickChip(paperName(ctx, code), code == working.paper ? PickLook::on : PickLook::normal,
            [this, code] { _set({ .paper = code }); });
        chip->setObjectName(u"bs-paper-"_s + code);
        chip->setEnabled(may);
        wrap->addWidget(chip);
    }
    body->addWidget(new FieldBox(tr2(ctx, u"Paper for bills"_s, u"বিলের কাগজ"_s), chips));

    const QString printerLine = roll ? roll->name + u" · "_s + (roll->link == RollLink::bluetooth ? u"Bluetooth"_s : u"USB"_s)
                                     : tr2(ctx, u"USB, on this Reception PC"_s, u"USB, এই রিসেপশন পিসিতে"_s);
    // Not tied to the right to edit, unlike the controls around it, because the pick is stored on
    // this device and not in the hotel's settings.
    auto *pick = new SmallButton(roll ? tr2(ctx, u"Change"_s, u"বদলান"_s) : tr2(ctx, u"Pick"_s, u"বাছুন"_s), [this] { _pickRoll(); });
    pick->setObjectName(u"bs-roll"_s);
    body->addWidget(titled(tr2(ctx, u"Roll printer on this device"_s, u"এই যন্ত্রের রোল প্রিন্টার"_s), printerLine, pick));

    // The choices are qint64 like the setting they stand for. Without the right to edit, the row
    // gets an empty function instead of a callback.
    auto *letters = new ChoiceRow({ { qint64(48), u"48"_s, {} }, { qint64(42), u"42"_s, {} } }, working.rollLetters,
        may ? std::function<void(const QVariant &)>([this](const QVariant &value) { _set({ .rollLetters = value.toLongLong() }); })
            : std::function<void(const QVariant &)>());
    letters->setObjectName(u"bs-letters"_s);
    // The stepper is given a callback either way, so the right is checked inside it; its limits
    // come from BillSettings.
    auto *copies = new NumberStepper(int(working.copies), int(BillSettings::fewestCopies), int(BillSettings::mostCopies),
        [this, may](int value) {
            if (may)
                _set({ .copies = value });
        },
        tr2(ctx, u"Copies"_s, u"কপি"_s));
    copies->setObjectName(u"bs-copies"_s);
    body->addWidget(pairRow({ new FieldBox(tr2(ctx, u"Letters a line"_s, u"লাইনে অক্ষর"_s), letters),
                                new FieldBox(tr2(ctx, u"Copies"_s, u"কপি"_s), copies) },
        ScreenSizeX::isPhone(ctx)));
    return card;
}

QWidget *BillSettingsTab::everyBillCard(const Ctx &ctx)
{
    auto *card = new DetailsCard(u"description"_s, u"bs-card-every"_s);
    card->setTitle(tr2(ctx, u"On every bill"_s, u"প্রতিটি বিলে"_s));
    QVBoxLayout *body = card->body();
    body->setSpacing(rowGap);
    // The note is typed text, so it is read by now() and never goes through _set; the language
    // below is a pick and does.
    noteInput->show();
    body->addWidget(new FieldBox(tr2(ctx, u"Note at the bottom"_s, u"নিচের নোট"_s), noteInput,
        tr2(ctx, u"Your house rules; the same as in Hotel details."_s, u"আপনার হোটেলের নিয়ম; হোটেলের তথ্যের মতোই।"_s)));
    // Sets the language of the bill, which is separate from ctx.language, the one this form is
    // written in.
    auto *language = new ChoiceRow({ { u"en"_s, u"English"_s, {} }, { u"bn"_s, u"বাংলা"_s, {} } }, working.language,
        inputs.canEdit ? std::function<void(const QVariant &)>([this](const QVariant &value) { _set({ .language = value.toString() }); })
                       : std::function<void(const QVariant &)>());
    language->setObjectName(u"bs-language"_s);
    body->addWidget(new FieldBox(tr2(ctx, u"Bill language"_s, u"বিলের ভাষা"_s), language,
        tr2(ctx, u"For the guest. Each person’s app language stays their own."_s,
            u"অতিথির জন্য। প্রত্যেকের অ্যাপের ভাষা নিজের মতোই থাকবে।"_s)));
    return card;
}
