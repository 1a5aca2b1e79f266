/*
 * Lets the user add, change, copy or remove a season and its rates in a panel. openSeasonEditor()
 * puts a SeasonEditor in the panel frame; the editor watches the setup document and, for a saved
 * season, the upcoming bookings. Taps and typing change the draft `d` and ask for a redraw, and
 * render() builds the widgets once and then brings them in line with the draft. The name is the
 * exception: it lives in its input until _save() reads it. _save() checks the draft before sending
 * it, and both _save() and _remove() close the panel on success.
 */
#include "season_editor.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/number_format.h"
#include "core/layout/screen_size.h"
#include "core/overlay/overlay.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/controls/glyph_view.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/panel_chrome.h"
#include "core/widgets/form/panel_frame.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/show_setup_panel.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/toast.h"
#include "core/widgets/wrap_row.h"
#include "features/bookings/booking_state.h"
#include "features/setup/room_type_editor.h"
#include "features/setup/rooms/rooms_parts.h"
#include "features/setup/setup_data/setup_dates.h"
#include "season_calendar.h"
#include "season_marks.h"
#include "season_rate_table.h"
#include "season_rules.h"
#include "season_words.h"

#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int loadingHeight = 200;
constexpr int editorNameLength = 60;
constexpr int blockGap = 16;
constexpr int sectionsBeside = 24;
constexpr int sectionsStacked = 22;
// The names rateField() tells apart. _copy() walks this list, so a new kind has to be added in
// both places.
const QStringList rateKinds { u"night"_s, u"h24"_s, u"nightNoAc"_s, u"h24NoAc"_s };
// The letter and number are read apart in renderFills(): "p15" becomes "+15%", while "r500" has a
// case of its own. The same key goes to filledRates().
const QStringList fillKeys { u"p10"_s, u"p15"_s, u"p20"_s, u"p25"_s, u"r500"_s };
const TextLook sectionLook { .size = 11.5, .weight = QFont::Bold, .letterSpacing = 1 };
const TextLook hintLook { .size = 12, .lineHeight = 1.4 };
const TextLook nightHead { .size = 11.5 };
const TextLook nightDate { .size = 14, .weight = QFont::DemiBold };
const TextLook seasonNoteLook { .size = 12.5, .lineHeight = 1.4 };
const BookingListKey upcomingKey { u"upcoming"_s, QString() };

// Returns a reference into the given draft, so callers can write through it. Any kind not named
// here ends up at the night rate, so a mistyped kind would change that one.
DraftRate &rateField(SeasonRateDraft &rate, const QString &kind)
{
    if (kind == u"h24"_s)
        return rate.h24;
    if (kind == u"nightNoAc"_s)
        return rate.nightNoAc;
    if (kind == u"h24NoAc"_s)
        return rate.h24NoAc;
    return rate.night;
}

// "Normal ₹1,500 · 24 hours ₹1,800" (or "—" without a 24-hour rate).
QString normalLine(const Ctx &ctx, double night, const DraftRate &day)
{
    // The digits and grouping follow the language, in step with the words around them.
    const NumberPattern pattern = L10nX::isBn(ctx) ? NumberPattern::Bn : NumberPattern::EnIn;
    const QString a = u"₹"_s + formatNumber(night, pattern);
    const QString b = day ? u"₹"_s + formatNumber(*day, pattern) : u"—"_s;
    return tr2(ctx, u"Normal "_s + a + u" · 24 hours "_s + b, u"সাধারণ "_s + a + u" · ২৪ ঘণ্টা "_s + b);
}

// The blue-tinted note with a lock, for a saved season.
class SeasonLockNote final : public QWidget {
public:
    explicit SeasonLockNote(const QString &text)
    {
        setObjectName(u"season-lock-note"_s);
        auto *line = rowOf(this, 10, { 12, 10, 12, 10 });
        line->addWidget(new GlyphView(u"lock_outline"_s, 18, &TolloraColors::blueInk), 0, Qt::AlignTop);
        words = new TextBlock(text, seasonNoteLook, &TolloraColors::blueInk);
        line->addWidget(words, 1);
    }
    QString text() const { return words->text(); }

protected:
    void paintEvent(QPaintEvent *) override { fillNoteBox(this, Ctx::of(this).colors.blueSoft); }

private:
    TextBlock *words;
};

QString bookingsWords(const Ctx &ctx, qsizetype count)
{
    // English has its own form for one booking; the Bengali wording is the same for every count.
    const QString n = L10nX::n(ctx, double(count));
    return tr2(ctx, count == 1 ? u"1 booking"_s : n + u" bookings"_s, n + u"টি বুকিং"_s);
}

QWidget *sectionOf(const QString &title, QWidget *content)
{
    auto *box = new QWidget;
    auto *column = columnOf(box, 14);
    column->addWidget(new TextBlock(title.toUpper(), sectionLook, &TolloraColors::muted));
    column->addWidget(content);
    return box;
}

} // namespace

SeasonEditor::SeasonEditor(ProviderContainer &container, std::optional<Season> season, bool sheet, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , _season(std::move(season))
    , sheet(sheet)
    , _name(new SetupInput({ .onChanged = [this](const QString &) {
                                // The name itself is not copied to the draft here; _save() takes
                                // it from the input. Typing only clears the old error and
                                // refreshes the preset chips.
                                errorTexts.remove(u"name"_s);
                                redraw.ask();
                            },
          .maxLength = editorNameLength,
          .key = u"season-name"_s }))
    , extras(new QWidget(this))
{
    setObjectName(u"season-editor"_s);
    // The row is created empty, so that it exists before the first render. build() fills it once a
    // Ctx can be found, and in a sheet also places it under the form.
    extras->setObjectName(u"season-extras"_s);
    rowOf(extras, 8);
    if (_season)
        d = SeasonDraft::of(*_season);
    _name->setText(d.name);
    // A saved season opens on the month of its first night, a new one on the current month. The
    // day is forced to 1 because the calendar expects the first of the month.
    const QDate from = d.first.value_or(localToday());
    _month = QDate(from.year(), from.month(), 1);
    // The value is kept whole, loading and failure included; document() decides whether there is
    // something to show.
    container.watch(setupProvider, this, [this](const AsyncValue<SetupData> &value) {
        setup = value;
        redraw.ask();
    });
    // Bookings matter only to a season that already exists. A later value without data, such as a
    // reload, leaves the last known list in place.
    if (_season) {
        container.watch(bookingListProvider(upcomingKey), this, [this](const AsyncValue<BookingList> &value) {
            if (value.hasValue())
                upcoming = value.value();
            redraw.ask();
        });
    }
}

bool SeasonEditor::event(QEvent *event)
{
    // The Ctx is found through the parents, so each new parent is another chance for the first
    // render. render() does nothing while there is no CtxRoot above.
    if (event->type() == QEvent::Polish || event->type() == QEvent::ParentChange)
        render();
    return QWidget::event(event);
}

std::optional<SetupData> SeasonEditor::document() const
{
    return setup.hasValue() ? std::optional(setup.value()) : std::nullopt;
}

// Runs once, from the first render that finds a Ctx. It lays out the lasting widgets and leaves
// empty holders, which the render functions clear and fill again on later redraws. The name input
// comes from the constructor and is only placed here.
void SeasonEditor::build(const Ctx &ctx)
{
    auto *outer = columnOf(this);
    loading = new QWidget;
    loading->setFixedHeight(loadingHeight);
    outer->addWidget(loading);
    body = new QWidget;
    outer->addWidget(body);
    auto *column = columnOf(body, 0);
    notesHolder = columnOf(nullptr, 12);
    column->addLayout(notesHolder);

    auto *seasonBox = new QWidget;
    auto *seasonColumn = columnOf(seasonBox, blockGap);
    _name->lineEdit()->setPlaceholderText(tr2(ctx, u"Like Puja"_s, u"যেমন পুজো"_s));
    nameBox = new FieldBox(tr2(ctx, u"Name"_s, u"নাম"_s), _name);
    seasonColumn->addWidget(nameBox);
    presetsHolder = columnOf(nullptr);
    seasonColumn->addLayout(presetsHolder);
    auto *nights = new QWidget;
    calendarHolder = columnOf(nights, 10);
    nightsBox = new FieldBox(tr2(ctx, u"Nights"_s, u"কোন কোন রাত"_s), nights);
    seasonColumn->addWidget(nightsBox);

    auto *ratesBox = new QWidget;
    auto *ratesColumn = columnOf(ratesBox, blockGap);
    auto *fills = new QWidget;
    fillHolder = columnOf(fills);
    ratesColumn->addWidget(new FieldBox(tr2(ctx, u"Fill every type"_s, u"সব ধরনে ভরুন"_s), fills,
        tr2(ctx, u"From each normal rate, rounded to ₹50. Change any box after."_s,
            u"প্রতিটা সাধারণ ভাড়া থেকে, ₹৫০-এ গোল করে। পরে যেকোনো ঘর বদলানো যায়।"_s)));
    auto *tableBox = new QWidget;
    auto *tableColumn = columnOf(tableBox, 6);
    // The table reports edits by type id and rate kind, and setRate() puts them in the draft. An
    // empty value means the box was cleared.
    table = new SeasonRateTable(tr2(ctx, u"Room type"_s, u"রুমের ধরন"_s),
        [this](const QString &id, const QString &kind, std::optional<int> value) { setRate(id, kind, value); });
    tableColumn->addWidget(table);
    ratesHint = new TextBlock(tr2(ctx, u"Leave a box empty and that room type keeps its normal rate on these nights."_s,
                                  u"কোনো ঘর খালি রাখলে ওই ধরনের রুমে এই রাতগুলোয় সাধারণ ভাড়াই লাগবে।"_s),
        hintLook, &TolloraColors::muted);
    ratesError = new TextBlock(QString(), hintLook, &TolloraColors::danger);
    ratesError->setObjectName(u"season-rates-error"_s);
    tableColumn->addWidget(ratesHint);
    tableColumn->addWidget(ratesError);
    ratesColumn->addWidget(tableBox);
    ratesColumn->addWidget(new InfoNote(tr2(ctx, u"Extra adults and children pay the normal charges in every season."_s,
        u"বাড়তি বড় অতিথি আর শিশুর চার্জ সব সিজনে সাধারণই থাকবে।"_s)));

    QWidget *first = sectionOf(tr2(ctx, u"The season"_s, u"সিজন"_s), seasonBox);
    QWidget *second = sectionOf(tr2(ctx, u"Rates on season nights"_s, u"সিজনের রাতের ভাড়া"_s), ratesBox);
    // Side by side takes a window that is no sheet, no phone and at least `besideFrom` wide; the
    // sections then share the width 42 to 58. As build() runs once, the choice holds for the life
    // of the editor.
    if (!sheet && !ScreenSizeX::isPhone(ctx) && ctx.width >= besideFrom) {
        auto *pair = new QHBoxLayout;
        pair->setSpacing(sectionsBeside);
        pair->addWidget(first, 42, Qt::AlignTop);
        pair->addWidget(second, 58, Qt::AlignTop);
        column->addLayout(pair);
    } else {
        column->addWidget(first);
        column->addSpacing(sectionsStacked);
        column->addWidget(second);
    }
    removeHolder = columnOf(nullptr);
    column->addLayout(removeHolder);

    // The cast relies on the constructor having given `extras` its layout with rowOf().
    auto *extraRow = static_cast<QHBoxLayout *>(extras->layout());
    // This button only opens the question that renderRemove() shows; the deletion waits for the
    // second button there.
    auto *remove = new SmallButton(tr2(ctx, u"Remove season"_s, u"সিজন সরান"_s), [this] {
        _askRemove = true;
        redraw.ask();
    }, u"delete_outline"_s, {}, true);
    remove->setObjectName(u"season-remove"_s);
    extraRow->addWidget(remove);
    // A season whose first night is in 2026 offers "Copy to 2027". For a new season the text stays
    // without a year, but render() hides the whole row then.
    const QString next = _season ? L10nX::year(ctx, _season->firstNight.year() + 1) : QString();
    auto *copy = new SmallButton(tr2(ctx, u"Copy to "_s + next, next + u"-এ কপি করুন"_s), [this] { _copy(); }, u"repeat"_s);
    copy->setObjectName(u"season-copy"_s);
    extraRow->addWidget(copy);
    if (sheet) {
        column->addSpacing(16);
        column->addWidget(extras, 0, Qt::AlignLeft);
    }
}

void SeasonEditor::render()
{
    // Before the first build a CtxRoot is required, because Ctx::of() is needed for every text.
    // Once `body` exists this check is passed straight away.
    if (!body && !CtxRoot::find(this))
        return;
    const Ctx &ctx = Ctx::of(this);
    if (!body)
        build(ctx);
    const std::optional<SetupData> data = document();
    // Exactly one of the two is visible. Without a document the rest is skipped, since presets,
    // calendar and rates all read from it.
    loading->setVisible(!data);
    body->setVisible(bool(data));
    // The buttons go away while the remove question is open, and for good after _copy(), which
    // turns the editor into one for a new season.
    extras->setVisible(_season && !_askRemove);
    if (!data)
        return;
    renderNotes(ctx, *data);
    nameBox->setNote(tr2(ctx, u"Staff see this name on bookings"_s, u"বুকিংয়ে স্টাফরা এই নাম দেখবেন"_s), errorTexts.value(u"name"_s));
    _name->setError(errorTexts.contains(u"name"_s));
    renderPresets(ctx, *data);
    renderNights(ctx, *data);
    renderFills(ctx);
    renderRows(ctx, *data);
    // Error and hint share one place under the table, so showing one hides the other.
    ratesError->setText(errorTexts.value(u"rates"_s));
    ratesError->setVisible(errorTexts.contains(u"rates"_s));
    ratesHint->setVisible(!errorTexts.contains(u"rates"_s));
    renderRemove(ctx);
}

qsizetype SeasonEditor::bookingsCount(QStringList *names) const
{
    // Gives 0 for a new season and also until the booking list has arrived; `names` is left
    // untouched in both cases.
    if (!_season || !upcoming)
        return 0;
    const SeasonBookings found = bookingsIn(upcoming->items, *_season);
    if (names)
        *names = found.names;
    return found.count;
}

void SeasonEditor::renderNotes(const Ctx &ctx, const SetupData &)
{
    clearLayout(notesHolder);
    // After _copy() only this note is shown, because `_season` is empty by then; the note about
    // existing bookings belongs to a saved season.
    if (d.copiedFrom) {
        const QString y = L10nX::year(ctx, *d.copiedFrom);
        auto *note = new InfoNote(tr2(ctx, u"Copied from "_s + y + u" with the same rates. Check the nights: Puja and some holidays move every year."_s,
            y + u" থেকে একই ভাড়ায় কপি করা। রাতগুলো দেখে নিন: পুজো আর কিছু ছুটি প্রতি বছর সরে যায়।"_s));
        note->setObjectName(u"season-copy-note"_s);
        notesHolder->addWidget(note);
    }
    if (_season) {
        QStringList names;
        const qsizetype count = bookingsCount(&names);
        const QString b = bookingsWords(ctx, count);
        const QString joined = names.join(u", "_s);
        notesHolder->addWidget(new SeasonLockNote(count > 0
                ? tr2(ctx, b + u" already have nights in this season ("_s + joined + u"). They keep the rates they were booked at. Changes here are for new bookings."_s,
                      u"এই সিজনে আগে থেকেই "_s + b + u" আছে ("_s + joined + u")। সেগুলোর ভাড়া একই থাকবে। এখানের বদল শুধু নতুন বুকিংয়ে লাগবে।"_s)
                : tr2(ctx, u"No bookings on these nights yet."_s, u"এই রাতগুলোয় এখনও বুকিং নেই।"_s)));
    }
    // The gap below belongs to the notes: with none, the form starts at the top edge.
    notesHolder->setContentsMargins(0, 0, 0, notesHolder->count() > 0 ? 12 : 0);
}

void SeasonEditor::renderPresets(const Ctx &ctx, const SetupData &data)
{
    clearLayout(presetsHolder);
    // Name suggestions are for a season started from scratch; a saved or copied one already has
    // its name.
    if (_season || d.copiedFrom)
        return;
    const QStringList names = L10nX::isBn(ctx)
        ? QStringList { u"পুজো"_s, u"বড়দিন ও নতুন বছর"_s, u"গরমের ছুটি"_s, u"লম্বা ছুটি"_s }
        : QStringList { u"Puja"_s, u"Christmas and New Year"_s, u"Summer holidays"_s, u"Long weekend"_s };
    auto *chips = new WrapRow(WrapRow::Align::Start, 8);
    const QString typed = _name->text().trimmed();
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString &name = names[i];
        // Case is ignored, so a saved "puja" hides the "Puja" chip. The object name uses the place
        // in the full list: "Christmas and New Year" stays season-preset-1 even when "Puja" is
        // left out.
        const bool taken = std::any_of(data.seasons().cbegin(), data.seasons().cend(),
            [&](const Season &s) { return s.name.compare(name, Qt::CaseInsensitive) == 0; });
        if (taken)
            continue;
        auto *chip = new PickChip(name, typed == name ? PickLook::on : PickLook::normal, [this, name] {
            _name->setText(name);
            errorTexts.remove(u"name"_s);
            redraw.ask();
        });
        chip->setObjectName(u"season-preset-"_s + QString::number(i));
        chips->addWidget(chip);
    }
    // The row has not been added to a layout yet, so nothing else owns it and it has to be deleted
    // here.
    if (chips->count() == 0) {
        delete chips;
        return;
    }
    presetsHolder->addLayout(chips);
}

void SeasonEditor::renderNights(const Ctx &ctx, const SetupData &data)
{
    QString hint;
    if (!d.first)
        hint = tr2(ctx, u"Tap the first night"_s, u"প্রথম রাতে চাপুন"_s);
    else if (!d.last)
        hint = tr2(ctx, u"Now tap the last night"_s, u"এবার শেষ রাতে চাপুন"_s);
    else
        hint = nightsWords(ctx, nightsBetween(*d.first, *d.last))
            + tr2(ctx, u". A guest who checks in on the last night pays the season rate for that night."_s,
                u"। শেষ রাতে চেক-ইন করলে সেই রাতও সিজনের ভাড়ায়।"_s);
    nightsBox->setNote(hint, errorTexts.value(u"dates"_s));

    QList<Season> others;
    // The key gathers what the calendar is built from: month, chosen nights, and the id, dates and
    // name of each other season. Anything new the calendar shows from the draft or the document
    // has to join it, or the old picture would stay.
    QString key = ymdOf(_month) + (d.first ? ymdOf(*d.first) : u"-"_s) + (d.last ? ymdOf(*d.last) : u"-"_s);
    for (const Season &season : data.seasons()) {
        // The edited season is left out, or its own nights would be striped as if another season
        // held them.
        if (_season && season.id == _season->id)
            continue;
        others << season;
        key += season.id + ymdOf(season.firstNight) + ymdOf(season.lastNight) + season.name;
    }
    // Redraws also come from typing a name or a rate. Rebuilding then would delete the day cells
    // for nothing, along with a press or tooltip in progress.
    if (key == calendarKey)
        return;
    calendarKey = key;
    clearLayout(calendarHolder);
    calendarHolder->addWidget(new SeasonCalendar(ctx, { _month, d.first, d.last, others, [this](const QDate &date) { _pick(date); },
                                                          [this](int step) {
                                                              // The month starts on day 1, and adding months keeps
                                                              // it there, so the calendar still gets a first of
                                                              // the month.
                                                              _month = _month.addMonths(step);
                                                              redraw.ask();
                                                          } }));
    // This box with the two dates sits behind the same key, which is enough because both dates are
    // part of it.
    auto *pair = new TintedBox(12);
    pair->setObjectName(u"season-nights"_s);
    auto *row = rowOf(pair, 12, { 14, 10, 14, 10 });
    auto night = [&](const QString &head, const std::optional<QDate> &date, const QString &key) {
        auto *column = new QVBoxLayout;
        column->setSpacing(2);
        column->addWidget(new TextBlock(head, nightHead, &TolloraColors::muted));
        auto *value = new TextBlock(date ? BookingWordsX::dayDate(ctx, *date) : u"—"_s, nightDate, &TolloraColors::ink);
        value->setObjectName(key);
        column->addWidget(value);
        return column;
    };
    row->addLayout(night(tr2(ctx, u"First night"_s, u"প্রথম রাত"_s), d.first, u"season-first-night"_s), 1);
    row->addWidget(new GlyphView(u"arrow_forward"_s, 18, &TolloraColors::muted), 0, Qt::AlignVCenter);
    row->addLayout(night(tr2(ctx, u"Last night"_s, u"শেষ রাত"_s), d.last, u"season-last-night"_s), 1);
    calendarHolder->addWidget(pair);
}

void SeasonEditor::renderFills(const Ctx &ctx)
{
    clearLayout(fillHolder);
    auto *chips = new WrapRow(WrapRow::Align::Start, 8);
    for (const QString &key : fillKeys) {
        // The part after the first letter is the number shown: "p20" gives 20 and the label
        // "+20%".
        const QString label = key == u"r500"_s ? u"+"_s + L10nX::money(ctx, 500) : u"+"_s + L10nX::n(ctx, key.mid(1).toDouble()) + u"%"_s;
        auto *chip = new PickChip(label, _fill == key ? PickLook::on : PickLook::normal, [this, key] { _fillAll(key); });
        chip->setObjectName(u"season-fill-"_s + key);
        chips->addWidget(chip);
    }
    // Clearing takes the same road as filling, with the key "clear". That key is not kept in
    // `_fill`, so this chip has no lit state.
    auto *clear = new PickChip(tr2(ctx, u"Clear all"_s, u"সব মুছুন"_s), PickLook::normal, [this] { _fillAll(u"clear"_s); });
    clear->setObjectName(u"season-fill-clear"_s);
    chips->addWidget(clear);
    fillHolder->addLayout(chips);
}

MoneyInput *SeasonEditor::_box(const QString &typeId, const QString &kind)
{
    const QString key = typeId + u"|"_s + kind;
    // Boxes are made once for each type and kind and reused in later redraws. A fresh one on every
    // redraw would lose the cursor while somebody types.
    if (MoneyInput *box = _boxes.value(key))
        return box;
    auto *box = new MoneyInput({});
    // Hidden and owned by the editor until a table row shows it. Some boxes stay that way:
    // _fillAll() also makes one for a rate the room type does not have.
    box->hide();
    box->setParent(this);
    box->setText(shownRupeesText(rateField(d.rateOf(typeId), kind)));
    _boxes.insert(key, box);
    return box;
}

void SeasonEditor::_setBox(const QString &typeId, const QString &kind, const DraftRate &value)
{
    MoneyInput *box = _box(typeId, kind);
    const QString text = shownRupeesText(value);
    // Writing a box reports back through setRate(), so a box that already shows the right text is
    // left alone.
    if (box->text() != text)
        box->setText(text);
}

void SeasonEditor::setRate(const QString &typeId, const QString &kind, std::optional<int> value)
{
    // Follows one box into the draft. With 1250.4 stored and 1250 shown, a report of 1250 keeps
    // 1250.4, a report of 1300 replaces it, and an empty box clears the rate.
    DraftRate &field = rateField(d.rateOf(typeId), kind);
    const DraftRate typed = value ? DraftRate(*value) : std::nullopt;
    // A stored rate with paise stays exact while its box shows its rounding.
    if (!(field && typed && shownRupees(field) == qint64(*value)))
        field = typed;
    // An edit by hand means the rates no longer come from one fill, so its chip goes out.
    _fill.reset();
    errorTexts.remove(u"rates"_s);
    redraw.ask();
}

void SeasonEditor::renderRows(const Ctx &ctx, const SetupData &data)
{
    QList<SeasonRateRowData> rows;
    for (const RoomType &type : data.roomTypes()) {
        d.rateOf(type.id);
        // Null for a new season and for a type the saved season has no rates for. It is used only
        // within this pass, while `_season` stays as it is.
        const SeasonRate *saved = _season ? _season->rateOfType(type.id) : nullptr;
        SeasonRateRowData row;
        row.id = type.id;
        row.icon = new TypeIcon(type);
        row.title = type.name;
        row.subtitle = normalLine(ctx, type.rateNight, type.rate24h);
        row.night = _box(type.id, u"night"_s);
        // A null box stands for a rate the type does not offer, here one for 24 hours.
        row.h24 = type.rate24h ? _box(type.id, u"h24"_s) : nullptr;
        // The earlier values come from the saved season and not from the draft, so they stay the
        // same while the boxes are edited.
        if (saved) {
            row.wasNight = saved->rateNight;
            row.wasH24 = saved->rate24h;
            row.wasNightNoAc = saved->rateNightNoAc;
            row.wasH24NoAc = saved->rate24hNoAc;
        }
        row.saved = _season.has_value();
        // The second line of boxes needs a type with AC that also has a night rate without it; the
        // 24-hour box there depends on its own normal rate.
        if (type.ac && type.rateNightNoAc) {
            row.nightNoAc = _box(type.id, u"nightNoAc"_s);
            row.h24NoAc = type.rate24hNoAc ? _box(type.id, u"h24NoAc"_s) : nullptr;
            row.noAcSubtitle = normalLine(ctx, *type.rateNightNoAc, type.rate24hNoAc);
        }
        rows << row;
    }
    table->setRows(rows);
}

void SeasonEditor::renderRemove(const Ctx &ctx)
{
    // The question is rebuilt on each redraw, which is how the yes button gets the current
    // `_busy`; _remove() asks for a redraw after setting it.
    clearLayout(removeHolder);
    if (!_askRemove || !_season)
        return;
    const QString p = _season->name;
    const qsizetype count = bookingsCount();
    const QString b = bookingsWords(ctx, count);
    const QString text = count > 0
        ? tr2(ctx, u"Remove "_s + p + u"? New bookings on these nights take the normal rate. The "_s + b + u" already made keep their rates."_s,
              p + u" সরাবেন? এই রাতগুলোর নতুন বুকিংয়ে সাধারণ ভাড়া লাগবে। আগে থেকে থাকা "_s + b + u"-এর ভাড়া একই থাকবে।"_s)
        : tr2(ctx, u"Remove "_s + p + u"? New bookings on these nights take the normal rate."_s,
              p + u" সরাবেন? এই রাতগুলোর নতুন বুকিংয়ে সাধারণ ভাড়া লাগবে।"_s);
    auto *keep = new SmallButton(tr2(ctx, u"Keep"_s, u"থাকুক"_s), [this] {
        _askRemove = false;
        redraw.ask();
    });
    keep->setObjectName(u"season-remove-keep"_s);
    auto *yes = new DangerButton(tr2(ctx, u"Remove season"_s, u"সিজন সরান"_s), [this] { _remove(); }, _busy);
    yes->setObjectName(u"season-remove-yes"_s);
    auto *box = new DangerBox(text, { keep, yes });
    box->setObjectName(u"season-remove-ask"_s);
    removeHolder->addSpacing(16);
    removeHolder->addWidget(box);
}

void SeasonEditor::_pick(const QDate &date)
{
    // With only the 18th chosen, a tap on the 21st sets the last night, a second tap on the 18th
    // makes a season of one night, and a tap on the 15th moves the first night there. Once both
    // are set, any tap starts a new range. So `last` is never before `first` after a tap.
    if (d.first && !d.last && date >= *d.first) {
        d.last = date;
    } else {
        d.first = date;
        d.last.reset();
    }
    errorTexts.remove(u"dates"_s);
    redraw.ask();
}

void SeasonEditor::_fillAll(const QString &key)
{
    const std::optional<SetupData> data = document();
    if (!data)
        return;
    for (const RoomType &type : data->roomTypes()) {
        const SeasonRateDraft filled = filledRates(type, key);
        // Written before the boxes, so that setRate() compares each report with the new rate, and
        // again after them, so that the exact amounts stand whatever the boxes reported.
        d.rateOf(type.id) = filled;
        _setBox(type.id, u"night"_s, filled.night);
        _setBox(type.id, u"h24"_s, filled.h24);
        _setBox(type.id, u"nightNoAc"_s, filled.nightNoAc);
        _setBox(type.id, u"h24NoAc"_s, filled.h24NoAc);
        d.rateOf(type.id) = filled;
    }
    // Has to come after the boxes: each report through setRate() resets `_fill`, and the chosen
    // chip would not light up.
    _fill = key == u"clear"_s ? std::nullopt : std::optional(key);
    errorTexts.remove(u"rates"_s);
    redraw.ask();
}

void SeasonEditor::retitle(const Ctx &ctx)
{
    // Climbs to the frame that openSeasonEditor() names "season-panel". The subtitle showed the
    // dates of the season copied from, so it is hidden and not rewritten.
    QWidget *frame = parentWidget();
    while (frame && frame->objectName() != u"season-panel"_s)
        frame = frame->parentWidget();
    if (!frame)
        return;
    if (auto *title = frame->findChild<KitLabel *>(u"panel-title"_s))
        title->setText(tr2(ctx, u"New season"_s, u"নতুন সিজন"_s));
    if (auto *subtitle = frame->findChild<KitLabel *>(u"panel-subtitle"_s))
        subtitle->hide();
}

void SeasonEditor::_copy()
{
    const std::optional<SetupData> data = document();
    if (!_season || !data)
        return;
    // The draft has to be taken before `_season` is reset. From the reset on this is a new season:
    // _save() creates instead of updating, and the original shows up among the other seasons in
    // the calendar.
    d = SeasonDraft::nextYear(*_season);
    _season.reset();
    _name->setText(d.name);
    _month = QDate(d.first->year(), d.first->month(), 1);
    for (const RoomType &type : data->roomTypes()) {
        // A copy and not a reference, because writing the boxes changes the draft while this loop
        // still reads the rates.
        SeasonRateDraft rate = d.rateOf(type.id);
        for (const QString &kind : rateKinds)
            _setBox(type.id, kind, rateField(rate, kind));
        // Writing the boxes reads them back in whole rupees; the copied rates stay exact.
        d.rateOf(type.id) = rate;
    }
    _askRemove = false;
    errorTexts.clear();
    _fill.reset();
    retitle(Ctx::of(this));
    redraw.ask();
}

QCoro::Task<> SeasonEditor::_save()
{
    const std::optional<SetupData> data = document();
    // Stops a second submit while one is running, and a submit before the document has loaded.
    if (_busy || !data)
        co_return;
    const Ctx &ctx = Ctx::of(this);
    // Trims the ends and joins inner runs of spaces, so "  Long   weekend " is saved as "Long
    // weekend" and a name of spaces counts as empty.
    d.name = _name->text().simplified();
    // All problems are gathered before anything is shown, so the user sees them together.
    QMap<QString, QString> found;
    if (d.name.isEmpty())
        found.insert(u"name"_s, tr2(ctx, u"Enter a name"_s, u"নাম লিখুন"_s));
    if (!d.first || !d.last) {
        found.insert(u"dates"_s, tr2(ctx, u"Tap the first and the last night"_s, u"প্রথম আর শেষ রাতে চাপুন"_s));
    } else if (const std::optional<Season> clash = clashOf(*data, _season ? std::optional(_season->id) : std::nullopt, *d.first, *d.last)) {
        const QString range = BookingWordsX::dayRange(ctx, clash->firstNight, clash->lastNight);
        found.insert(u"dates"_s, tr2(ctx, u"These nights clash with "_s + clash->name + u" ("_s + range + u"). Two seasons can’t share a night."_s,
            u"এই রাতগুলো "_s + clash->name + u"-এর ("_s + range + u") সাথে মিলে যাচ্ছে। দুটো সিজন একই রাতে হয় না।"_s));
    }
    // One filled rate in one type is enough. Only types still in the document count: rates left in
    // the draft for a type since deleted do not make the season valid.
    const bool anyRate = std::any_of(data->roomTypes().cbegin(), data->roomTypes().cend(), [this](const RoomType &type) {
        return std::any_of(d.rates.cbegin(), d.rates.cend(),
            [&](const auto &entry) { return entry.first == type.id && !entry.second.isEmpty(); });
    });
    if (!anyRate)
        found.insert(u"rates"_s, tr2(ctx, u"Give at least one season rate"_s, u"অন্তত একটা সিজনের ভাড়া দিন"_s));
    errorTexts = found;
    redraw.ask();
    if (!errorTexts.isEmpty()) {
        revealFirstError(this);
        co_return;
    }
    // There is no wait between the check at the top and this line, so two submits cannot both get
    // through.
    _busy = true;
    // Draft, document and id are copied because the editor stays usable while the request runs;
    // later edits do not alter what is sent or what the toast says.
    const SeasonDraft sent = d;
    const SetupData base = *data;
    const std::optional<QString> savedId = _season ? std::optional(_season->id) : std::nullopt;
    auto saving = runSetupChange(this, container, [sent, base, savedId](SetupApi &api) {
        return savedId ? api.updateSeason(*savedId, sent, base) : api.createSeason(sent, base);
    });
    const std::optional<QString> failed = co_await saving;
    // Three outcomes: no value ends here without touching a member, an empty text means success,
    // and any other text is the message to show. After a failure the panel stays open with the
    // draft as it was.
    if (!failed)
        co_return;
    _busy = false;
    if (!failed->isEmpty()) {
        Toast::show(this, *failed, true);
        co_return;
    }
    // Goes by `savedId` and not by `_season`, which _copy() could have reset during the wait.
    Toast::show(this, savedId ? tr2(ctx, u"Saved "_s + sent.name, sent.name + u" সেভ হলো"_s)
                              : tr2(ctx, u"Added "_s + sent.name, sent.name + u" যোগ হলো"_s));
    Overlay::close(this, QVariant(true));
}

QCoro::Task<> SeasonEditor::_remove()
{
    if (_busy || !_season)
        co_return;
    _busy = true;
    // Shows the yes button as busy. The failure path asks again so that it can be pressed once
    // more.
    redraw.ask();
    // Id and name are copied before the wait, as `_season` may be different by the time the toast
    // is written.
    const QString id = _season->id;
    const QString p = _season->name;
    auto removing = runSetupChange(this, container, [id](SetupApi &api) { return api.deleteSeason(id); });
    const std::optional<QString> failed = co_await removing;
    if (!failed)
        co_return;
    _busy = false;
    if (!failed->isEmpty()) {
        Toast::show(this, *failed, true);
        redraw.ask();
        co_return;
    }
    const Ctx &ctx = Ctx::of(this);
    Toast::show(this, tr2(ctx, u"Removed "_s + p + u". Bookings already made keep their rates."_s,
                          p + u" সরানো হলো। আগের বুকিংয়ের ভাড়া একই থাকবে।"_s));
    Overlay::close(this, QVariant(true));
}

namespace {

// The guarded pointer turns null when the editor is destroyed, so a submit that comes after that
// ends here quietly.
QCoro::Task<> saveSeason(QPointer<SeasonEditor> editor)
{
    if (!editor)
        co_return;
    auto saving = editor->_save();
    co_await saving;
}

} // namespace

QCoro::Task<> openSeasonEditor(ProviderContainer &container, QWidget *context, std::optional<Season> season)
{
    // `season` is captured by value, so every call starts a fresh editor from the same record. The
    // container is captured by reference and has to outlive the panel.
    auto build = [&container, season](QWidget *at, bool sheet) -> std::unique_ptr<QWidget> {
        const Ctx &ctx = Ctx::of(at);
        auto *editor = new SeasonEditor(container, season, sheet);
        auto *save = new BusyCreateButton(tr2(ctx, u"Save season"_s, u"সিজন সেভ করুন"_s), {},
            BusyCreateButton::Options { .plain = true, .wide = sheet });
        save->setObjectName(u"season-save"_s);
        const QPointer<SeasonEditor> held(editor);
        // Saving is wired through `onSubmit`. Outside a sheet the frame takes the editor's extra
        // buttons; in a sheet build() puts them under the form, so the frame gets none.
        auto frame = std::make_unique<PanelFrame>(PanelFrameOptions {
            .help = u"season-rates"_s,
            .container = &container,
            .sheet = sheet,
            .title = season ? season->name : tr2(ctx, u"New season"_s, u"নতুন সিজন"_s),
            .subtitle = season ? SeasonWordsX::seasonDates(ctx, *season) : QString(),
            .body = editor,
            .actions = { new OutlinedCloseButton, save },
            .leading = season && !sheet ? editor->extraButtons() : nullptr,
            .onSubmit = [held] { return saveSeason(held); },
        });
        // retitle() looks for this name, so the two have to stay the same.
        frame->setObjectName(u"season-panel"_s);
        return frame;
    };
    auto shown = showSetupPanel(context, build, { .width = SeasonEditor::windowWidth });
    // The caller resumes when the panel's task is done. The result passed to Overlay::close() is
    // not handed on.
    co_await shown;
}
