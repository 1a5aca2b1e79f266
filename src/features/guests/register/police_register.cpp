/*
 * Shows the police register of the open hotel and gives it out on paper or as a file. Watches on
 * the hotel, the layouts and the rows store their latest answers in members and ask for a drawing,
 * and draw() rebuilds the page from those members. give() checks the recipient and then splits:
 * without photos it opens the report sheet with a PoliceLog, with photos a dialog asks for the
 * format and produce() fetches the photos and saves the file. The coroutines may outlive the
 * screen, so they check for that before touching it again after a wait.
 */
#include "police_register.h"

#include "core/async/alive.h"
#include "core/async/clock.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/help/help_menu_button.h"
#include "core/help/help_simple_dialog.h"
#include "core/help/how_link.h"
#include "core/help/show_help_dialog.h"
#include "core/layout/screen_size.h"
#include "core/overlay/overlay.h"
#include "core/print/report_file.h"
#include "core/state/settled_value.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/band/page_header.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/desk/desk_bits.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/form/dropdown.h"
#include "core/widgets/form/kept_focus.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/pickers/day_picker.h"
#include "core/widgets/toast.h"
#include "core/widgets/wrap_row.h"
#include "features/bills/bill_paper_state.h"
#include "features/guests/guests_screens.h"
#include "features/guests/guests_state.h"
#include "features/report_engine/report_pages.h"
#include "features/report_engine/report_sheet.h"
#include "features/setup/setup_data/setup_state.h"
#include "features/shell/shell_page.h"
#include "form_c.h"
#include "layout_editor.h"
#include "police_log.h"
#include "register_photos.h"
#include "register_preview.h"
#include "register_state.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

const QString givePermission = u"register.export"_s;
const QString registerGuide = u"police-register"_s;
constexpr int layoutWidth = 280;
constexpr int dayWidth = 190;
constexpr int givenWidth = 300;
constexpr int sectionGap = 16;

// The hotel's facts never came: the register pages cannot be drawn, so no file is made.
class NoHotelFacts final : public std::exception {
public:
    const char *what() const noexcept override { return "NoHotelFacts"; }
};

QString howText(const Ctx &ctx)
{
    return tr2(ctx, u"How to give the police register"_s, u"থানার রেজিস্টার কীভাবে দেবেন"_s);
}

// The same clock gives the starting range and the last day the picker allows, so the two agree on
// what today is.
QDate registerToday() { return Clock::current().now().date(); }

KitLabel *mutedLine(const QString &text, qreal size = 13)
{
    auto *label = new KitLabel(text, size, QFont::Normal, &TolloraColors::muted);
    label->setWordWrap(true);
    return label;
}

// Stacked parts get no alignment and so fill the width. Side by side they sit on the bottom edge,
// which puts a plain button level with a control that has a label above it, and the stretch keeps
// them to the left.
QWidget *partsRow(const QList<QWidget *> &parts, bool stacked, int gap = 12)
{
    auto *holder = new QWidget;
    QBoxLayout *line = stacked ? static_cast<QBoxLayout *>(columnOf(holder, gap)) : rowOf(holder, gap);
    for (QWidget *part : parts)
        line->addWidget(part, 0, stacked ? Qt::Alignment() : Qt::AlignBottom);
    if (!stacked)
        line->addStretch(1);
    return holder;
}

// A label over its control.
QWidget *labelledControl(const QString &label, QWidget *control)
{
    auto *holder = new QWidget;
    auto *column = columnOf(holder, 6);
    column->addWidget(new KitLabel(label, 13, QFont::DemiBold, &TolloraColors::muted));
    column->addWidget(control);
    return holder;
}

} // namespace

PoliceRegister::PoliceRegister(ProviderContainer &container, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , column(columnOf(this, 0))
{
    setObjectName(u"PoliceRegister"_s);
    const QDate now = registerToday();
    // Starts with the month so far: on the 17th it runs from the 1st to the 17th, and on the 1st
    // both ends are the same day.
    days = { QDate(now.year(), now.month(), 1), now };
    // Made once here rather than in rangeRow(), since a drawing replaces the widgets of the page
    // and would take the typed recipient with it. The field and its note stay hidden until a
    // drawing places them.
    givenTo = new SetupInput({ .onChanged =
                                     [this](const QString &) {
                                         // Typing leads to a redraw only when there is an error to
                                         // take away; without this test each keystroke would
                                         // rebuild the page.
                                         if (givenError.isEmpty())
                                             return;
                                         givenError.clear();
                                         givenNote->setText(QString());
                                         requestDraw();
                                     },
                                 .key = u"rg-given"_s },
        this);
    givenTo->hide();
    givenNote = mutedLine(QString(), 12.5);
    givenNote->setParent(this);
    givenNote->hide();
    // A change of hotel may also change the permission, so both watches are checked again: they
    // open, stay or close as the new value allows.
    container.watch(currentHotelProvider, this, [this](const std::optional<HotelSummary> &value) {
        hotel = value;
        watchLayouts();
        watchRows();
        requestDraw();
    });
}

// The callbacks of these watches write to members of this object, so they are closed before the
// members go.
PoliceRegister::~PoliceRegister()
{
    layoutsWatch.close();
    rowsWatch.close();
}

QString PoliceRegister::lang() const { return L10nX::isBn(Ctx::of(this)) ? u"bn"_s : u"en"_s; }

// Reacts to three moments: being placed under the root, being shown again, and a change of
// context. The event is then passed on to QWidget in each case.
bool PoliceRegister::event(QEvent *event)
{
    if (!built && placedUnderRoot(this, event)) {
        // The layouts are asked for in the screen's language, known only once it stands under its root.
        built = true;
        watchLayouts();
        requestDraw();
    } else if (event->type() == QEvent::Show) {
        // Layouts that failed to load are asked for again when the screen is shown again.
        if (layouts && layouts->hasError() && !layouts->isLoading())
            container.invalidate(registerLayoutsProvider(watchedLang));
    } else if (event->type() == CtxChangeEvent::type()) {
        const CtxChanges what = static_cast<CtxChangeEvent *>(event)->what();
        // `watchedLang` still holds the old language here, which is how watchLayouts() sees that
        // it must ask again.
        if (what & CtxChange::Language)
            watchLayouts();
        // The phone and the desktop show the register differently.
        if (what & (CtxChange::Language | CtxChange::Brightness | CtxChange::ScreenSize))
            requestDraw();
    }
    return QWidget::event(event);
}

// Brings the layouts watch in line with the hotel, the permission and the language, and can be
// called at any time. Without permission it closes the watch and drops the layouts, so nothing
// loaded earlier stays on the page.
void PoliceRegister::watchLayouts()
{
    const bool allowed = built && hotel && hotel->can(givePermission);
    if (!allowed) {
        layoutsWatch.close();
        watchedLang.clear();
        layouts.reset();
        return;
    }
    // Nothing to do when the running watch is already for this language; going on would throw away
    // loaded layouts and show the loader for no reason.
    if (watchedLang == lang() && layoutsWatch.isActive())
        return;
    watchedLang = lang();
    layoutsWatch.close();
    // The old answer is dropped first, so the page shows the loader rather than layouts asked for
    // in another language.
    layouts.reset();
    layoutsWatch
        = container.watch(registerLayoutsProvider(watchedLang), this, [this](const AsyncValue<RegisterLayouts> &value) {
              layouts = value;
              requestDraw();
          });
}

// Does for the rows what watchLayouts() does for the layouts, with the range as the thing
// compared. Rows are asked for without a language, so this need not wait until the screen is
// built.
void PoliceRegister::watchRows()
{
    const bool allowed = hotel && hotel->can(givePermission);
    if (!allowed) {
        rowsWatch.close();
        watchedRange.reset();
        rows.reset();
        return;
    }
    if (watchedRange == days && rowsWatch.isActive())
        return;
    watchedRange = days;
    rowsWatch.close();
    // Rows of the former range must not stand under the new dates, nor be given with them, so they
    // go before the new ones are asked for.
    rows.reset();
    rowsWatch = container.watch(
        registerRowsProvider(std::pair(days.from, days.to)), this, [this](const AsyncValue<QList<RegisterRow>> &value) {
            rows = value;
            requestDraw();
        });
}

void PoliceRegister::setRange(RegisterRange range)
{
    // The range is stored first because watchRows() compares it with the one being watched to
    // decide whether to ask again.
    days = range;
    watchRows();
    requestDraw();
}

// Worked out afresh from the latest layouts and the chosen id instead of being stored, so an
// edited layout takes effect as soon as its new version arrives. Gives nothing until the layouts
// have loaded.
std::optional<RegisterLayout> PoliceRegister::layout() const
{
    if (!layouts || !layouts->hasValue())
        return std::nullopt;
    return chosenLayout(layouts->value().layouts, chosenId);
}

void PoliceRegister::choose(const QString &layoutId)
{
    chosenId = layoutId;
    requestDraw();
}

void PoliceRegister::setPhotos(bool on)
{
    photos = on;
    requestDraw();
}

void PoliceRegister::showFormC(bool on)
{
    formC = on;
    requestDraw();
}

// The pointer leads into `rows` and holds only until the next answer or range replaces them. Code
// that waits must copy the rows first, as give() does.
const QList<RegisterRow> *PoliceRegister::loadedRows() const
{
    return rows && rows->hasValue() ? &rows->value() : nullptr;
}

void PoliceRegister::requestDraw()
{
    drawSoon.ask();
}

void PoliceRegister::draw()
{
    // Before the screen stands under its root the context it needs is not settled; event() asks
    // for a drawing once it does.
    if (!built)
        return;
    const Ctx &ctx = Ctx::of(this);
    KeptFocus held(this);
    // The given-to field and its note outlive every drawing, with what was typed.
    for (QWidget *kept : { static_cast<QWidget *>(givenTo), static_cast<QWidget *>(givenNote) }) {
        kept->hide();
        kept->setParent(this);
    }
    // Runs after the two kept widgets were moved back to the screen, as they would otherwise go
    // with the old page.
    clearLayout(column);
    // The same test that closes the watches, so the locked note and the dropped data go together.
    if (!hotel || !hotel->can(givePermission)) {
        auto *note
            = new InfoNote(tr2(ctx, u"Giving the police register needs “Give the police register”. Ask the owner."_s,
                               u"থানার রেজিস্টার দিতে “থানার রেজিস্টার দেওয়া” অনুমতি লাগে। মালিককে বলুন।"_s),
                nullptr, u"lock"_s);
        column->addWidget(new TolloraCard(note, { .key = u"rg-locked"_s }));
        return;
    }
    auto *content = new QWidget;
    auto *inner = columnOf(content, sectionGap);
    QString key = u"rg-page"_s;
    if (!layouts || !layouts->hasValue()) {
        // The card gets the page's key only when the full page is drawn, not while loading or
        // after a failure.
        key = QString();
        // Reached only without a value: a failed reload that still carries layouts keeps the page.
        // While a retry runs the loader takes the place of the old error.
        if (layouts && layouts->hasError() && !layouts->isLoading()) {
            auto *failure
                = new KitLabel(errorText(ctx, layouts->errorText()), 14, QFont::Medium, &TolloraColors::danger);
            failure->setWordWrap(true);
            inner->addWidget(failure);
        } else {
            inner->addWidget(new BrandLoader(48), 0, Qt::AlignCenter);
        }
    } else {
        drawPage(inner, layouts->value());
    }
    column->addWidget(new TolloraCard(content, { .key = key }));
    column->addStretch(1);
}

void PoliceRegister::drawPage(QVBoxLayout *inner, const RegisterLayouts &answer)
{
    const Ctx &ctx = Ctx::of(this);
    auto *title
        = new KitLabel(tr2(ctx, u"Police register"_s, u"থানার রেজিস্টার"_s), 22, QFont::Bold, &TolloraColors::ink);
    auto *how = new HowLink(container, registerGuide, howText(ctx));
    auto *heading = new QWidget;
    auto *wrap = new WrapRow(WrapRow::Align::Start, 12, heading);
    wrap->addWidget(title);
    wrap->addWidget(how);
    inner->addWidget(heading);
    inner->addWidget(mutedLine(
        tr2(ctx,
            u"Pick the layout your thana wants, the dates and who gets it. Every register given is written in History."_s,
            u"আপনার থানা যে ছাঁচ চায়, তারিখ আর কে পাবেন বাছুন। প্রতিটা দেওয়া রেজিস্টার ইতিহাসে লেখা থাকে।"_s),
        13.5));
    inner->addWidget(layoutRow(answer));
    inner->addWidget(rangeRow());
    inner->addWidget(photosRow(answer));
    inner->addWidget(giveRow());
    inner->addWidget(tabs());
    inner->addWidget(body());
}

QWidget *PoliceRegister::layoutRow(const RegisterLayouts &answer)
{
    const Ctx &ctx = Ctx::of(this);
    const bool phone = ScreenSizeX::isPhone(ctx);
    const std::optional<RegisterLayout> chosen = layout();
    QStringList names;
    // Stays -1, no item chosen, when layout() gives nothing.
    int chosenIndex = -1;
    for (qsizetype i = 0; i < answer.layouts.size(); ++i) {
        names << answer.layouts[i].name;
        if (chosen && answer.layouts[i].id == chosen->id)
            chosenIndex = int(i);
    }
    auto *list = new Dropdown({ .items = names,
        .chosen = chosenIndex,
        .onChanged =
            [this, ids = answer.layouts](int index) {
                if (index >= 0 && index < ids.size())
                    choose(ids[index].id);
            },
        .semanticsLabel = tr2(ctx, u"Layout"_s, u"ছাঁচ"_s),
        .key = u"rg-layout"_s });
    if (!phone)
        list->setFixedWidth(layoutWidth);
    auto *edit = new SmallButton(
        tr2(ctx, u"Columns"_s, u"কলাম"_s), [this] { editLayout(false); }, u"view_column"_s);
    edit->setObjectName(u"rg-edit"_s);
    // With no layout chosen there are no columns to open; a new layout can still be made.
    edit->setEnabled(chosen.has_value());
    auto *add = new SmallButton(
        tr2(ctx, u"New layout"_s, u"নতুন ছাঁচ"_s), [this] { editLayout(true); }, u"add"_s);
    add->setObjectName(u"rg-new"_s);
    auto *buttons = partsRow({ edit, add }, false, 8);
    return partsRow({ labelledControl(tr2(ctx, u"Layout"_s, u"ছাঁচ"_s), list), buttons }, phone);
}

QWidget *PoliceRegister::rangeRow()
{
    const Ctx &ctx = Ctx::of(this);
    const bool phone = ScreenSizeX::isPhone(ctx);
    const auto dayButton = [&](bool first) {
        const QString day = BookingWordsX::dayDate(ctx, first ? days.from : days.to);
        const QString label = first ? tr2(ctx, u"From"_s, u"থেকে"_s) : tr2(ctx, u"To"_s, u"পর্যন্ত"_s);
        auto *button = new SmallButton(day, [this, first] { pick(first); }, u"calendar_today"_s);
        button->setObjectName(first ? u"rg-from"_s : u"rg-to"_s);
        button->setSpokenName(label + u", "_s + day);
        // Never narrower than its day: a Bengali day is wider than an English one.
        button->setFixedWidth(std::max(button->sizeHint().width(), phone ? int(ctx.width / 2) - 76 : dayWidth));
        return labelledControl(label, button);
    };
    auto *daysRow = partsRow({ dayButton(true), dayButton(false) }, false);
    // Set at each drawing because the field outlives a change of language and would keep the old
    // words.
    givenTo->lineEdit()->setPlaceholderText(tr2(ctx, u"e.g. Sadar Police Station"_s, u"যেমন সদর থানা"_s));
    givenTo->lineEdit()->setAccessibleName(tr2(ctx, u"Given to"_s, u"কাকে দেওয়া"_s));
    givenTo->setError(!givenError.isEmpty());
    if (phone)
        givenTo->setMinimumWidth(0), givenTo->setMaximumWidth(QWIDGETSIZE_MAX);
    else
        givenTo->setFixedWidth(givenWidth);
    // One line serves as hint and as error, and its colour follows `givenError` in the same way,
    // so text and colour change together.
    givenNote->setText(givenError.isEmpty() ? tr2(ctx, u"Printed on every page and written in History."_s,
                           u"প্রতি পাতায় ছাপা হয় আর ইতিহাসে লেখা থাকে।"_s)
                                            : givenError);
    givenNote->setRole(givenError.isEmpty() ? &TolloraColors::muted : &TolloraColors::danger);
    auto *given = new QWidget;
    auto *givenColumn = columnOf(given, 6);
    givenColumn->addWidget(
        new KitLabel(tr2(ctx, u"Given to"_s, u"কাকে দেওয়া"_s), 13, QFont::DemiBold, &TolloraColors::muted));
    givenColumn->addWidget(givenTo);
    givenColumn->addWidget(givenNote);
    // draw() hid both explicitly, and a widget hidden that way does not come back with its new
    // parent.
    givenTo->show();
    givenNote->show();
    if (!phone)
        given->setFixedWidth(givenWidth);
    return partsRow({ daysRow, given }, phone);
}

QWidget *PoliceRegister::photosRow(const RegisterLayouts &answer)
{
    const Ctx &ctx = Ctx::of(this);
    // Whether photos may be given is told by the layouts answer, not by the permission tested in
    // draw(). Without it the switch is not made at all, just the reason.
    if (!answer.canDocs)
        return mutedLine(tr2(ctx, u"Only Owner and Admin give the register with ID photos."_s,
            u"শুধু মালিক আর অ্যাডমিন আইডির ছবি সহ রেজিস্টার দেন।"_s));
    const QString title = tr2(ctx, u"With the ID photos"_s, u"আইডির ছবি সহ"_s);
    auto *toggle = new ToggleSwitch(
        photos, [this](bool on) { setPhotos(on); }, title);
    toggle->setObjectName(u"rg-docs"_s);
    auto *texts = new QWidget;
    auto *lines = columnOf(texts, 2);
    lines->addWidget(new KitLabel(title, 14, QFont::DemiBold, &TolloraColors::ink));
    lines->addWidget(mutedLine(tr2(ctx, u"Then one page per guest with their ID photos, the watermark on each."_s,
        u"তারপর প্রতি অতিথির জন্য একটা পাতায় তাঁর আইডির ছবি, প্রতিটিতে জলছাপ।"_s)));
    auto *holder = new QWidget;
    auto *line = rowOf(holder, 12);
    line->addWidget(toggle, 0, Qt::AlignTop);
    line->addWidget(texts, 1);
    return holder;
}

QWidget *PoliceRegister::giveRow()
{
    const Ctx &ctx = Ctx::of(this);
    const QList<RegisterRow> *loaded = loadedRows();
    auto *go = new GoButton(photos ? tr2(ctx, u"PDF or Excel with ID photos"_s, u"আইডির ছবি সহ PDF বা Excel"_s)
                                   : tr2(ctx, u"Print, PDF or Excel"_s, u"প্রিন্ট, PDF বা Excel"_s),
        [this] { give(); }, { .icon = u"print"_s, .busy = busy, .tone = GoTone::create });
    go->setObjectName(u"rg-give"_s);
    // Needs a layout, at least one loaded row and no file in the making. give() repeats the
    // layout, rows and busy checks, since they may change between the drawing and the press.
    go->setEnabled(layout() && loaded && !loaded->isEmpty() && !busy);
    QList<QWidget *> parts { go };
    // No count while the rows are loading, as a zero would read like a finished answer.
    if (loaded)
        parts << mutedLine(L10nX::n(ctx, double(loaded->size())) + tr2(ctx, u" guests"_s, u" জন অতিথি"_s), 13.5);
    auto *holder = new QWidget;
    auto *line = rowOf(holder, 12);
    for (QWidget *part : parts)
        line->addWidget(part, 0, Qt::AlignVCenter);
    line->addStretch(1);
    return holder;
}

QWidget *PoliceRegister::tabs()
{
    const Ctx &ctx = Ctx::of(this);
    const QList<RegisterRow> *loaded = loadedRows();
    // Counts 0 until the rows have loaded.
    const qsizetype foreign = loaded ? foreignRows(*loaded).size() : 0;
    auto *list = new PickChip(
        tr2(ctx, u"Register"_s, u"রেজিস্টার"_s), formC ? PickLook::normal : PickLook::on, [this] { showFormC(false); });
    list->setObjectName(u"rg-tab-list"_s);
    auto *form = new PickChip(
        tr2(ctx, u"Form C (foreign guests)"_s, u"Form C (বিদেশি অতিথি)"_s), formC ? PickLook::on : PickLook::normal,
        [this] { showFormC(true); }, L10nX::n(ctx, double(foreign)));
    form->setObjectName(u"rg-tab-formc"_s);
    return partsRow({ list, form }, false, 8);
}

QWidget *PoliceRegister::body()
{
    const Ctx &ctx = Ctx::of(this);
    // Shows the loader when there is neither a value nor an error, and also when a retry runs
    // after an error. Rows that are merely being refreshed stay on the page.
    if (!rows || (!rows->hasValue() && !rows->hasError()) || (rows->isLoading() && !rows->hasValue()))
        return new BrandLoader(48);
    if (!rows->hasValue()) {
        auto *failure = new KitLabel(errorText(ctx, rows->errorText()), 14, QFont::Medium, &TolloraColors::danger);
        failure->setObjectName(u"rg-rows-error"_s);
        failure->setWordWrap(true);
        return failure;
    }
    const QList<RegisterRow> &all = rows->value();
    // Comes before the test for no guests because FormC has its own message for an empty list,
    // which also covers days with local guests only.
    if (formC)
        return new FormC(ctx, foreignRows(all));
    if (all.isEmpty())
        return mutedLine(tr2(ctx, u"No guests came on these days."_s, u"এই দিনগুলোতে কোনো অতিথি আসেননি।"_s), 14);
    const std::optional<RegisterLayout> chosen = layout();
    // The layouts have loaded by now, but the list may hold none to choose; an empty widget then
    // fills the place, as callers add the result without a check.
    if (!chosen)
        return new QWidget;
    return new RegisterPreview(ctx, *chosen, all);
}

// Changes one end of the range. The picker opens on that end's present day and goes no later than
// today; closing it without a day leaves the range as it was.
QCoro::Task<> PoliceRegister::pick(bool first)
{
    const Alive alive(this);
    const QDate initial = first ? days.from : days.to;
    const std::optional<QDate> day = co_await pickDay(this, { .initial = initial, .first = firstDay(), .last = registerToday() });
    if (!alive || !day)
        co_return;
    setRange(first ? days.withFrom(*day) : days.withTo(*day));
}

QCoro::Task<> PoliceRegister::editLayout(bool newLayout)
{
    if (!layouts || !layouts->hasValue())
        co_return;
    const Alive alive(this);
    // Kept from before the wait: the layouts asked for again below must be those of the language
    // the editor was opened in, even if the screen's language has changed meanwhile.
    const QString language = lang();
    const std::optional<RegisterLayout> opened = newLayout ? std::nullopt : layout();
    if (!newLayout && !opened)
        co_return;
    const std::optional<RegisterLayouts> saved
        = co_await editRegisterLayout(container, this, layouts->value(), opened, language);
    if (!alive || !saved)
        co_return;
    // Takes the last layout of the answer as the one just made, which relies on the service
    // putting new layouts at the end. After an edit the choice stays as it was.
    if (newLayout && !saved->layouts.isEmpty())
        chosenId = saved->layouts.last().id;
    // The answer of the save is not put into `layouts`; the provider is asked again and the watch
    // brings the new list.
    container.invalidate(registerLayoutsProvider(language));
    requestDraw();
}

QCoro::Task<> PoliceRegister::give()
{
    const std::optional<RegisterLayout> chosen = layout();
    const QList<RegisterRow> *loaded = loadedRows();
    if (!chosen || !loaded || busy)
        co_return;
    // A copy, because the pointer may stop being valid once the coroutine waits.
    const QList<RegisterRow> all = *loaded;
    const Ctx &ctx = Ctx::of(this);
    const QString recipient = givenTo->text().trimmed();
    // A recipient of spaces alone counts as missing. The error is stored and drawn rather than set
    // on the field, so it survives further drawings until the user types.
    if (recipient.isEmpty()) {
        givenError = tr2(ctx, u"Write who gets it: it is printed on every page and written in History."_s,
            u"কে পাবেন লিখুন: এটা প্রতি পাতায় ছাপা হয় আর ইতিহাসে লেখা থাকে।"_s);
        requestDraw();
        co_return;
    }
    givenError.clear();
    requestDraw();
    if (photos) {
        co_await withPhotos(*chosen, all, recipient);
        co_return;
    }
    const std::shared_ptr<GuestsApi> api = container.read(guestsApiProvider);
    if (!api)
        co_return;
    // Fixes the layout, rows, dates and recipient of this giving. The sheet's document and the log
    // both work from it, so changes on the screen do not reach a register already being given.
    const RegisterGiving giving {
        .layout = *chosen, .rows = all, .from = days.from, .to = days.to, .givenTo = recipient
    };
    ReportSource source = ReportSource::of([giving](const Ctx &built) { return registerDoc(built, giving, false); },
        true, std::make_shared<PoliceLog>(api, giving));
    source.from = days.from;
    source.to = days.to;
    co_await openReportSheet(container, this, std::move(source));
}

// Asks for the format, then runs produce() and turns its failures into toasts. The arguments are
// taken by value, as references could dangle across the waits.
QCoro::Task<> PoliceRegister::withPhotos(RegisterLayout chosen, QList<RegisterRow> all, QString recipient)
{
    const Alive alive(this);
    const Ctx &ctx = Ctx::of(this);
    const auto option = [](const QString &label, const QString &icon, const QString &key, const QString &format) {
        // A chip must name itself to close the dialog it stands in, yet does not exist while its
        // callback is made; the shared holder is filled just after.
        const auto made = std::make_shared<QPointer<QWidget>>();
        auto *chip = new PickChip(
            label, PickLook::normal,
            [made, format] {
                // The format travels as the dialog's result and comes back below as
                // `chosenFormat`; a dialog closed otherwise gives none and nothing is made.
                if (*made)
                    Overlay::close(*made, QVariant(format));
            },
            {}, icon);
        chip->setObjectName(key);
        *made = chip;
        return chip;
    };
    auto *pdf = option(
        tr2(ctx, u"PDF, a page per guest with their ID photos"_s, u"PDF, প্রতি অতিথির একটা পাতায় তাঁর আইডির ছবি"_s),
        u"picture_as_pdf"_s, u"rg-pdf"_s, u"pdf"_s);
    auto *xlsx = option(tr2(ctx, u"Excel, the photos in a tab of their own"_s, u"Excel, ছবিগুলো আলাদা ট্যাবে"_s),
        u"table_view"_s, u"rg-xlsx"_s, u"xlsx"_s);
    auto *title
        = new KitLabel(tr2(ctx, u"With the ID photos"_s, u"আইডির ছবি সহ"_s), 22, QFont::Normal, &TolloraColors::ink);
    auto dialog = std::make_unique<HelpSimpleDialog>(container, registerGuide, title, QList<QWidget *> { pdf, xlsx });
    const std::optional<QVariant> chosenFormat = co_await showHelpDialog(this, std::move(dialog));
    if (!alive || !chosenFormat)
        co_return;
    // From here until the end a second giving is refused: the button is drawn busy and give()
    // returns at once.
    busy = true;
    requestDraw();
    try {
        // The handlers run from the particular to the general. NoHotelFacts derives from
        // std::exception, so the last one placed first would replace its message with a general
        // one. A save the user cancelled is passed over without a toast.
        co_await produce(chosen, all, recipient, chosenFormat->toString());
    } catch (const ReportSaveCancelled &) {
    } catch (const NoHotelFacts &) {
        if (alive)
            Toast::show(this,
                tr2(Ctx::of(this), u"The hotel’s details could not be read, so the register was not made. Try again."_s,
                    u"হোটেলের তথ্য পড়া গেল না, তাই রেজিস্টার বানানো হলো না। আবার চেষ্টা করুন।"_s),
                true);
    } catch (const ReportSaveFailed &failure) {
        if (alive)
            Toast::show(this, reportSaveText(Ctx::of(this), failure), true);
    } catch (const std::exception &failure) {
        if (alive)
            Toast::show(this, errorText(Ctx::of(this), failure), true);
    }
    if (!alive)
        co_return;
    // Reached after success, failure and cancelling alike, as the handlers swallow what was
    // thrown; otherwise the button would stay busy.
    busy = false;
    requestDraw();
}

// Makes the file in a fixed order: record the giving, fetch the photos, wait for the hotel's
// facts, build, save. Problems are thrown for withPhotos() to show.
QCoro::Task<> PoliceRegister::produce(RegisterLayout chosen, QList<RegisterRow> all, QString recipient, QString format)
{
    const Alive alive(this);
    const std::shared_ptr<GuestsApi> api = container.read(guestsApiProvider);
    if (!api)
        throw std::runtime_error("no hotel is open");
    const RegisterGiving giving {
        .layout = chosen, .rows = all, .from = days.from, .to = days.to, .givenTo = recipient
    };
    // This call comes first because its answer supplies the key the photos are fetched with and
    // the watermark put on them.
    const RegisterExported exported
        = co_await api->exported(format, giving.from, recipient, all.size(), chosen.name, giving.to, true);
    GuestPhotos taken;
    // Without a key no photo is asked for and `taken` stays empty. A single photo that does not
    // come is left out and the rest go on, one request after another.
    if (exported.key) {
        for (const RegisterRow &each : all)
            for (const QString &side : each.sides) {
                const std::optional<QByteArray> bytes = co_await api->registerPhoto(*exported.key, each.guestId, side);
                if (bytes)
                    taken[each.guestId].append({ side, *bytes });
            }
    }
    // The loop above works on locals, so one check after it is enough before the members are used
    // again.
    if (!alive)
        co_return;
    // The register pages need the hotel's facts: wait for them rather than give photos alone.
    co_await settledValue(container, setupProvider);
    if (!alive)
        co_return;
    const std::optional<BillHotel> facts = container.read(billHotelProvider);
    // The facts can still be missing after the wait, for instance when loading them failed, and
    // both the pages and the file name need them.
    if (!facts)
        throw NoHotelFacts();
    const Ctx &ctx = Ctx::of(this);
    const ReportDoc doc = registerDoc(ctx, giving, true);
    QByteArray bytes;
    QString name;
    if (format == u"xlsx") {
        bytes = registerPhotosXlsx(ctx, giving, taken, exported.watermark);
        name = registerFileName(facts->name, giving, u"xlsx"_s);
    } else {
        // The pages are drawn off the interface thread, so the screen may close meanwhile and is
        // checked again before `ctx` is used. The photos are joined to the finished pages in the
        // next step.
        const QList<QByteArray> pages = co_await reportPagesOnWorker(
            doc, Paper::SheetSize::a4().landscape(), Clock::current().now(), *facts, container.read(myNameProvider));
        if (!alive)
            co_return;
        bytes = registerPhotosPdf(ctx, pages, all, taken, exported.watermark);
        name = registerFileName(facts->name, giving, u"pdf"_s);
    }
    const std::optional<QString> saved = co_await saveReportFile(container, bytes, name);
    // No name comes back when nothing was saved, and then nothing is announced.
    if (alive && saved)
        Toast::show(this, tr2(Ctx::of(this), u"Saved: "_s, u"সেভ হলো: "_s) + *saved);
}

namespace {

// The reports' page on the police register: its header, then the register screen.
class PoliceRegisterPage final : public QWidget {
public:
    // The title starts empty because its language is not known before the page stands under its
    // root; event() fills it in.
    explicit PoliceRegisterPage(ProviderContainer &container)
        : header(new PageHeader({ .title = {}, .help = registerGuide, .helpButton = headerHelp(container) }))
    {
        setObjectName(u"PoliceRegisterPage"_s);
        columnOf(this)->addWidget(new ShellPage(header, new PoliceRegister(container)));
    }

protected:
    bool event(QEvent *event) override
    {
        // The same line sets the first title and renews it on any change of context, a change of
        // language among them.
        if (placedUnderRoot(this, event) || event->type() == CtxChangeEvent::type())
            header->setTitle(tr2(Ctx::of(this), u"Reports"_s, u"রিপোর্ট"_s));
        return QWidget::event(event);
    }

private:
    PageHeader *header;
};

} // namespace

QWidget *policeRegisterPage(ProviderContainer &container) { return new PoliceRegisterPage(container); }

QWidget *policeRegisterScreen(ProviderContainer &container) { return new PoliceRegister(container); }
