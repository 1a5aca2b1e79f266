/*
 * Shows one guest of a booking in a desk panel and lets staff with the right permission edit the
 * details, add ID photos, scan an Aadhaar QR or take the guest off the booking. Answers from
 * guestsProvider reach shown(), which fills the fields once; after that changes ask for a draw,
 * and draw() rebuilds the rows around input fields that live as long as the sheet. The flags busy,
 * sending, removing and asking steer both the drawing and closeEvent(). The coroutines hold an
 * Alive and check it after each wait before touching the sheet again.
 */
#include "guest_sheet.h"

#include "core/async/alive.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/net/api_exception.h"
#include "core/overlay/overlay.h"
#include "core/photo_pick/photo_pick.h"
#include "core/state/provider_container.h"
#include "core/theme/icon.h"
#include "core/widgets/accessible_role.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/brand/mini_loader.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/desk/desk_foot.h"
#include "core/widgets/desk/desk_frame.h"
#include "core/widgets/desk/desk_rows.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/desk/show_desk_panel.h"
#include "core/widgets/desk/summary_box.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/chip_choices.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/kept_focus.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/toast.h"
#include "core/widgets/wrap_row.h"
#include "features/frontdesk/frontdesk_data/frontdesk_state.h"
#include "features/guests/guests_state.h"
#include "features/guests/id_kind.h"
#include "features/guests/id_photo_viewer.h"
#include "features/guests/id_windows/cover_window.h"
#include "features/guests/id_windows/crop_window.h"
#include "features/guests/id_windows/id_window_frame.h"
#include "features/guests/id_windows/qr_scan_window.h"
#include "features/guests/mask_refusal.h"
#include "features/guests/photos_note.h"

#include <QAccessibleEvent>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int sheetGap = 14;
constexpr int plainWidth = 260;
const QString canEdit = u"frontdesk.check_in_out"_s;

// The width applies only off the sheet form, where fields stand side by side. On the sheet a field
// takes the width of the column.
struct FieldShape {
    QString key;
    int width;
    int lines;
};

// The nine fields by their keys, with their widths.
const QList<FieldShape> &fieldShapes()
{
    static const QList<FieldShape> shapes {
        { u"gd-name"_s, 300, 1 },
        { u"gd-age"_s, 100, 1 },
        { u"gd-number"_s, plainWidth, 1 },
        { u"gd-doc-name"_s, plainWidth, 1 },
        { u"gd-visa"_s, plainWidth, 1 },
        { u"gd-dob"_s, 180, 1 },
        { u"gd-relative"_s, plainWidth, 1 },
        { u"gd-nation"_s, 200, 1 },
        { u"gd-address"_s, 420, 2 },
    };
    return shapes;
}

class SideMark final : public QWidget {
public:
    explicit SideMark(bool taken)
        : taken(taken)
    {
        setFixedSize(24, 24);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = Ctx::of(this).colors;
        QPainter painter(this);
        Icon::paint(painter, QRectF(rect()), taken ? u"check_circle"_s : u"photo_camera"_s, taken ? c.ok : c.muted, 22);
    }

private:
    bool taken;
};

// Scrolled into sight once laid out, and announced once shown.
void bringToNotice(QWidget *widget)
{
    revealInScroll(widget);
    const QPointer<QWidget> shown = widget;
    // The zero delay lets the current draw finish first. A later draw may already have deleted the
    // widget by then, hence the check of the pointer.
    QTimer::singleShot(0, widget, [shown] {
        if (!shown)
            return;
        QAccessibleEvent alert(shown, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    });
}

} // namespace

// The order matters: draw() falls back to loadingFrame, and shown() fills the inputs, so the frame
// and the fields must exist before the first answer is taken.
GuestSheet::GuestSheet(
    ProviderContainer &container, const Ctx &ctx, Booking shownBooking, QString id, bool sheet, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , words(ctx)
    , booking(std::move(shownBooking))
    , guestId(std::move(id))
    , onSheet(sheet)
    , frames(new QStackedLayout(this))
{
    setObjectName(u"guest-sheet"_s);
    loadingFrame = new DeskFrame({ .sheet = sheet,
        .title = tr2(ctx, u"Guests and their IDs"_s, u"অতিথি আর তাঁদের আইডি"_s),
        .help = guestIdsGuide,
        .helpText = guestIdsHelpText(ctx),
        .container = &container,
        .body = new BrandLoader(64),
        .foot = new DeskFoot({ .sheet = sheet }),
        .fill = true });
    frames->addWidget(loadingFrame);
    makeFields();
    hotel = container.read(currentHotelProvider);
    container.watch(currentHotelProvider, this, [this](const std::optional<HotelSummary> &value) {
        hotel = value;
        requestDraw();
    });
    container.watch(guestsProvider(booking.id), this, [this](const AsyncValue<GuestsInfo> &value) {
        shown(value.hasValue() ? std::optional(value.value()) : std::nullopt);
    });
    // An answer that is already held is taken straight away, without waiting for the provider to
    // change.
    const AsyncValue<GuestsInfo> now = container.read(guestsProvider(booking.id));
    shown(now.hasValue() ? std::optional(now.value()) : std::nullopt);
}

GuestSheet::~GuestSheet() = default;

// Makes the inputs and their boxes once. draw() only moves them between rows, so typed text
// survives a redraw. The number box gets no label here because its label depends on the kind of ID
// and is set in draw().
void GuestSheet::makeFields()
{
    const Ctx &ctx = words;
    for (const FieldShape &field : fieldShapes()) {
        // Each change of text asks for a draw, which is how the hint and the warning under the ID
        // number keep up with typing.
        auto *input = new SetupInput({ .onChanged = [this](const QString &) { requestDraw(); },
            .lineCount = field.lines,
            .key = field.key });
        inputs.insert(field.key, input);
        auto *box = new FieldBox({}, input);
        box->setObjectName(field.key + u"-box"_s);
        if (!onSheet)
            box->setFixedWidth(field.width);
        boxes.insert(field.key, box);
    }
    boxes[u"gd-name"_s]->setLabel(tr2(ctx, u"Name"_s, u"নাম"_s));
    boxes[u"gd-age"_s]->setLabel(tr2(ctx, u"Age"_s, u"বয়স"_s));
    boxes[u"gd-doc-name"_s]->setLabel(tr2(ctx, u"Which document"_s, u"কোন ডকুমেন্ট"_s));
    boxes[u"gd-visa"_s]->setLabel(tr2(ctx, u"Visa number and type"_s, u"ভিসার নম্বর আর ধরন"_s));
    boxes[u"gd-dob"_s]->setLabel(tr2(ctx, u"Date of birth"_s, u"জন্মতারিখ"_s));
    boxes[u"gd-dob"_s]->setNote(tr2(ctx, u"Like 02-05-1992"_s, u"যেমন ০২-০৫-১৯৯২"_s));
    boxes[u"gd-relative"_s]->setLabel(tr2(ctx, u"Father’s or husband’s name"_s, u"বাবা বা স্বামীর নাম"_s));
    boxes[u"gd-nation"_s]->setLabel(tr2(ctx, u"Nationality"_s, u"জাতীয়তা"_s));
    boxes[u"gd-address"_s]->setLabel(tr2(ctx, u"Address"_s, u"ঠিকানা"_s));
    inputs[u"gd-age"_s]->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    inputs[u"gd-dob"_s]->lineEdit()->setInputMethodHints(Qt::ImhDate);
}

// Gathers the sheet's present state for a save. The texts come from the inputs, but kind, sex and
// idKind come from members, since their chips are made anew in each draw and hold nothing that
// lasts.
SheetFields GuestSheet::fields() const
{
    const auto text = [this](const char *key) { return inputs.value(QString::fromLatin1(key))->text(); };
    return { .name = text("gd-name"),
        .age = text("gd-age"),
        .idNumber = text("gd-number"),
        .idName = text("gd-doc-name"),
        .visaNo = text("gd-visa"),
        .dob = text("gd-dob"),
        .relative = text("gd-relative"),
        .address = text("gd-address"),
        .nationality = text("gd-nation"),
        .kind = kind,
        .sex = sex,
        .idKind = idKind };
}

// The reverse of fields(). It replaces all nine texts and the three choices, so whatever was typed
// before is gone; callers use it only when the service's record is to take over.
void GuestSheet::fill(const SheetFields &f)
{
    const QList<std::pair<const char *, QString>> texts { { "gd-name", f.name }, { "gd-age", f.age },
        { "gd-number", f.idNumber }, { "gd-doc-name", f.idName }, { "gd-visa", f.visaNo }, { "gd-dob", f.dob },
        { "gd-relative", f.relative }, { "gd-address", f.address }, { "gd-nation", f.nationality } };
    for (const auto &[key, text] : texts)
        inputs.value(QString::fromLatin1(key))->setText(text);
    kind = f.kind;
    sex = f.sex;
    idKind = f.idKind;
}

// False while no hotel is known, so the sheet starts out read-only in that case and is rebuilt
// with a save button once the right is there.
bool GuestSheet::mayEdit() const { return hotel && hotel->can(canEdit); }

void GuestSheet::shown(const std::optional<GuestsInfo> &value)
{
    // A value of none, as while the guests are read again, leaves the last answer in place, so the
    // sheet does not fall back to the loader after each invalidate().
    if (value)
        info = value;
    // Looked up afresh in each answer. If the guest is no longer in the list this becomes none,
    // and draw() shows the loading frame.
    guest = info ? info->guest(guestId) : std::nullopt;
    // Only the first answer with this guest fills the fields. Later ones, such as the reading that
    // follows a sent photo, would otherwise wipe out what is being typed.
    if (guest && !loaded) {
        loaded = true;
        fill(GuestSheetRules::fieldsOf(*guest));
    }
    requestDraw();
}

// Methods here ask for a draw and do not call draw() themselves: it clears the rows, and those may
// hold the very button or chip whose press led here.
void GuestSheet::requestDraw()
{
    drawSoon.ask();
}

// An empty text takes the error line away. The actions do this when they start, so an old failure
// does not stand beside a new attempt.
void GuestSheet::setError(const QString &text)
{
    error = text;
    requestDraw();
}

// Sets widgets below each other on the sheet form and side by side, wrapping, in the window form.
// The host takes over the widgets; the lasting boxes are moved out of it again by the next draw.
QWidget *GuestSheet::fieldRow(const QList<QWidget *> &row)
{
    auto *host = new QWidget;
    if (onSheet) {
        auto *column = new QVBoxLayout(host);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(sheetGap);
        for (QWidget *widget : row) {
            column->addWidget(widget);
            // draw() hides the lasting boxes before it places them, so a box must be shown again
            // here or it would stay invisible in its row.
            widget->show();
        }
        return host;
    }
    auto *wrap = new WrapRow(WrapRow::Align::Start, 12, host);
    wrap->setContentsMargins(0, 0, 0, 0);
    // Labels level across the row, whether or not a box has a hint under it.
    wrap->setItemAlignment(Qt::AlignTop);
    for (QWidget *widget : row) {
        wrap->addWidget(widget);
        widget->show();
    }
    return host;
}

// An empty current choice marks no chip. Each chip is named by prefix and key, so "gd-sex-" with
// "F" gives "gd-sex-F". Without the right to edit, the whole row is disabled.
QWidget *GuestSheet::chips(const QList<std::pair<QString, QString>> &choices, const QString &current,
    const QString &prefix, std::function<void(const QString &)> chosen)
{
    QList<ChipChoice> list;
    for (const auto &[key, label] : choices)
        list.append({ .key = key, .label = label, .name = prefix + key });
    auto *row = new ChipChoices(list, current.isEmpty() ? std::nullopt : std::optional(current),
        [this, chosen = std::move(chosen)](const QString &key) {
            // The choice is stored before the draw is asked for, since the new chips are made from
            // the stored value.
            chosen(key);
            requestDraw();
        });
    row->setEnabled(mayEdit());
    return row;
}

// One row for one side of the ID: a mark, the side's name and the actions open to this user. It
// reads guest and info without a check, so it may be called only after draw() has found both.
QWidget *GuestSheet::sideRow(const QString &side)
{
    const Ctx &ctx = words;
    const bool taken = guest->has(side);
    const bool canTake = info->photos.canTake;
    auto *box = new SummaryBox;
    box->setObjectName(u"gd-side-"_s + side);
    box->setMinimumHeight(56);
    box->column()->setContentsMargins(14, 8, 10, 8);
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    box->column()->addLayout(row);
    row->addWidget(new SideMark(taken));
    row->addWidget(new KitLabel(sideWords(ctx, side), 14, QFont::Bold, &TolloraColors::ink));
    // Goes by the kind chosen on the sheet at this moment, which may not be saved yet.
    if (taken && guest->masked && idKind == u"aadhaar")
        row->addWidget(new KitLabel(tr2(ctx, u"Masked"_s, u"ঢাকা"_s), 12.5, QFont::Normal, &TolloraColors::muted));
    row->addStretch(1);
    // The side being sent shows a loader in place of its buttons. The other sides keep theirs, but
    // take() returns at once while sending is set.
    if (sending == side) {
        row->addWidget(new MiniLoader(20));
        return box;
    }
    const QPointer<GuestSheet> self(this);
    if (taken && info->canView) {
        auto *open = new SmallButton(tr2(ctx, u"Open"_s, u"খুলুন"_s), [this, side] {
            openIdPhoto(container, this, booking, *guest, side);
        }, u"visibility"_s);
        open->setObjectName(u"gd-open-"_s + side);
        row->addWidget(open);
    }
    if (mayEdit() && canTake) {
        const bool camera = cameraHere(ctx);
        if (camera) {
            auto *shot = new SmallButton(taken ? tr2(ctx, u"Take again"_s, u"আবার তুলুন"_s) : tr2(ctx, u"Take photo"_s, u"ছবি তুলুন"_s),
                [this, side] { take(side, true); }, u"photo_camera"_s);
            shot->setObjectName(u"gd-shot-"_s + side);
            row->addWidget(shot);
        }
        // With a camera button beside it, this one is just "File". Without a camera it is the only
        // way to add a photo, so it says "Take again" or "Choose a file", depending on whether the
        // side is taken.
        const QString fileLabel = camera ? tr2(ctx, u"File"_s, u"ফাইল"_s)
                                  : taken ? tr2(ctx, u"Take again"_s, u"আবার তুলুন"_s)
                                          : tr2(ctx, u"Choose a file"_s, u"ফাইল বেছে নিন"_s);
        auto *file = new SmallButton(fileLabel, [this, side] { take(side, false); }, u"attach_file"_s);
        file->setObjectName(u"gd-file-"_s + side);
        row->addWidget(file);
    }
    return box;
}

// Removal takes two presses. The first sets asking, which swaps the plain button for a question
// with Keep and a confirm button; only the second calls notHere(). Keep is disabled while the
// removal runs.
QWidget *GuestSheet::notHereBlock()
{
    const Ctx &ctx = words;
    if (!asking) {
        auto *button = new SmallButton(tr2(ctx, u"Not here: take off the list"_s, u"আসেননি: তালিকা থেকে সরান"_s),
            [this] { askNotHere(); }, u"person_remove"_s, {}, true);
        button->setObjectName(u"gd-not-here"_s);
        auto *host = new QWidget;
        auto *row = new QHBoxLayout(host);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(button);
        row->addStretch(1);
        return host;
    }
    auto *keep = new SmallButton(tr2(ctx, u"Keep"_s, u"থাকুক"_s), [this] {
        asking = false;
        requestDraw();
    });
    keep->setObjectName(u"gd-not-here-keep"_s);
    keep->setEnabled(!removing);
    auto *confirm = new DangerButton(tr2(ctx, u"Take off the list"_s, u"তালিকা থেকে সরান"_s), [this] { notHere(); }, removing);
    confirm->setObjectName(u"gd-not-here-confirm"_s);
    const QString name = GuestSheetRules::shownName(ctx, guest->name);
    auto *ask = new DangerBox(tr2(ctx, u"Take "_s + name + u" off this booking? Their ID photos are removed too."_s,
                                  name + u"-কে এই বুকিং থেকে সরাবেন? তাঁর আইডির ছবিও মুছে যাবে।"_s),
        { keep, confirm });
    ask->setObjectName(u"gd-not-here-ask"_s);
    return ask;
}

// Rebuilds the whole body from the present state. The frame and the input boxes are kept from draw
// to draw, while headings, chips, photo rows, notes and messages are made anew. Until both the
// answer and the guest are there it shows the loading frame and touches nothing else.
void GuestSheet::draw()
{
    const Ctx &ctx = words;
    if (!guest || !info) {
        frames->setCurrentWidget(loadingFrame);
        return;
    }
    const QString title = GuestSheetRules::shownName(ctx, guest->name);
    const QString subtitle = GuestSheetRules::roomWords(ctx, guest->room) + u" · "_s
                             + BookingWordsX::bookingNo(ctx, booking.number);
    const bool edit = mayEdit();
    // Made once, and again only when the right to edit comes or goes.
    if (!guestFrame || (saveButton != nullptr) != edit) {
        if (guestFrame) {
            // The fields outlive the frame they stood in.
            for (FieldBox *kept : std::as_const(boxes))
                kept->setParent(this);
            frames->removeWidget(guestFrame);
            guestFrame->deleteLater();
        }
        body = new QWidget;
        bodyColumn = new QVBoxLayout(body);
        bodyColumn->setContentsMargins(0, 16, 0, 8);
        bodyColumn->setSpacing(sheetGap);
        saveButton = edit ? new GoButton(tr2(ctx, u"Save"_s, u"সেভ করুন"_s), {}, { .icon = u"check"_s, .tone = GoTone::primary })
                          : nullptr;
        if (saveButton)
            saveButton->setObjectName(u"gd-save"_s);
        guestFrame = new DeskFrame({ .sheet = onSheet,
            .title = title,
            .subtitle = subtitle,
            .help = guestIdsGuide,
            .helpText = guestIdsHelpText(ctx),
            .container = &container,
            .body = body,
            .foot = new DeskFoot({ .sheet = onSheet, .main = saveButton }),
            .onSubmit = edit ? SubmitAction([self = QPointer<GuestSheet>(this)]() -> QCoro::Task<> {
                // The submit action may be held longer than the sheet lives, so it goes through a
                // guarded pointer. From here on save() watches over itself with its own Alive.
                if (self)
                    co_await self->save();
            })
                             : SubmitAction(),
            .scroll = true,
            .fill = true });
        guestFrame->setObjectName(u"guest-frame"_s);
        frames->addWidget(guestFrame);
    }
    guestFrame->setTitle(title, subtitle);
    if (saveButton)
        saveButton->setBusy(busy);
    frames->setCurrentWidget(guestFrame);
    // Declared before the rows are cleared and alive to the end of draw(), so it spans both the
    // clearing and the placing of the new rows.
    KeptFocus held(this);
    clearLayout(bodyColumn);
    // Out of the rows going, before those are deleted.
    for (FieldBox *box : std::as_const(boxes)) {
        box->setParent(body);
        // A box that no row takes in this draw stays hidden but keeps its text, as the visa box
        // does for an Aadhaar.
        box->hide();
    }
    for (SetupInput *input : std::as_const(inputs))
        input->setEnabled(edit);
    const auto add = [this](QWidget *widget) { bodyColumn->addWidget(widget); };
    // What the sheet has just said is brought into sight and read out, wherever it was scrolled.
    QWidget *fresh = nullptr;
    if (!shownNote.isEmpty()) {
        auto *note = new InfoNote(shownNote);
        note->setObjectName(u"gd-note"_s);
        setAccessibleRole(note, QAccessible::AlertMessage);
        note->setAccessibleName(shownNote);
        add(note);
        // A draw follows each key press, so only a note that differs from the last one drawn
        // counts as fresh. Otherwise typing in a lower field would keep scrolling the sheet back
        // up to the note.
        if (shownNote != heardNote)
            fresh = note;
    }
    heardNote = shownNote;
    auto *kindChips = chips({ { u"adult"_s, tr2(ctx, u"Adult"_s, u"প্রাপ্তবয়স্ক"_s) }, { u"child"_s, tr2(ctx, u"Child"_s, u"শিশু"_s) } },
        kind, u"gd-"_s, [this](const QString &key) { kind = key; });
    auto *kindBox = new FieldBox(tr2(ctx, u"Adult or child"_s, u"প্রাপ্তবয়স্ক না শিশু"_s), kindChips);
    if (!onSheet)
        kindBox->setFixedWidth(210);
    add(fieldRow({ boxes[u"gd-name"_s], kindBox, boxes[u"gd-age"_s] }));
    add(new FieldBox(tr2(ctx, u"Gender"_s, u"লিঙ্গ"_s),
        chips({ { u"F"_s, tr2(ctx, u"Female"_s, u"মহিলা"_s) }, { u"M"_s, tr2(ctx, u"Male"_s, u"পুরুষ"_s) },
                  { u"O"_s, tr2(ctx, u"Other"_s, u"অন্য"_s) } },
            sex, u"gd-sex-"_s, [this](const QString &key) { sex = key; })));
    add(new StepHead(u"badge"_s, tr2(ctx, u"ID"_s, u"আইডি"_s)));
    QList<std::pair<QString, QString>> kinds;
    for (const QString &key : IdKind::all())
        kinds.append({ key, idKindWords(ctx, key) });
    add(chips(kinds, idKind, u"gd-kind-"_s, [this](const QString &key) {
        // Pressing the chip already chosen must not reach the lines below, which would clear the
        // number.
        if (key == idKind)
            return;
        idKind = key;
        // A number belongs to the kind it was typed for, so another kind starts with an empty one.
        // The other fields stay.
        inputs[u"gd-number"_s]->setText({});
    }));
    // Without a kind there is no number field, no QR button and no photo row, as their labels and
    // sides follow from the kind.
    if (GuestSheetRules::hasKind(idKind)) {
        FieldBox *number = boxes[u"gd-number"_s];
        number->setLabel(GuestSheetRules::numberLabel(ctx, idKind));
        const QString typed = inputs[u"gd-number"_s]->text();
        number->setNote(idKind == u"aadhaar" ? GuestSheetRules::aadhaarHint(ctx, typed) : QString());
        if (!onSheet)
            number->setFixedWidth(idKind == u"aadhaar" ? 200 : plainWidth);
        inputs[u"gd-number"_s]->lineEdit()->setInputMethodHints(
            idKind == u"aadhaar" ? Qt::ImhDigitsOnly : Qt::ImhUppercaseOnly);
        QList<QWidget *> row;
        // The row grows with the kind: "other" puts the document's name before the number, a
        // passport puts the visa after it, and other kinds have the number alone.
        if (idKind == u"other")
            row.append(boxes[u"gd-doc-name"_s]);
        row.append(number);
        if (idKind == u"passport")
            row.append(boxes[u"gd-visa"_s]);
        add(fieldRow(row));
        if (const std::optional<QString> warning = GuestSheetRules::numberWarning(ctx, idKind, typed)) {
            auto *line = new KitLabel(*warning, 12.5, QFont::Normal, &TolloraColors::accentInk);
            line->setObjectName(u"gd-number-warning"_s);
            add(line);
        }
        if (idKind == u"aadhaar" && edit) {
            auto *scan = new SmallButton(tr2(ctx, u"Scan the Aadhaar QR"_s, u"আধারের QR স্ক্যান করুন"_s), [this] { scanQr(); },
                u"qr_code_scanner"_s);
            scan->setObjectName(u"gd-qr-scan"_s);
            scan->setEnabled(!busy);
            auto *host = new QWidget;
            auto *line = new QHBoxLayout(host);
            line->setContentsMargins(0, 0, 0, 0);
            line->addWidget(scan);
            line->addStretch(1);
            add(host);
        }
        // When photos cannot be taken, the note gives the user the state of the photo storage.
        // photosNote() may return null, and then nothing is added.
        if (!info->photos.canTake)
            if (QWidget *storage = photosNote(ctx, info->photos, hotel && hotel->isOwnerOrAdmin()))
                add(storage);
        for (const QString &side : IdKind::sides(idKind))
            add(sideRow(side));
        if (idKind == u"aadhaar" && info->photos.canTake)
            add(new KitLabel(tr2(ctx, u"Aadhaar’s first 8 digits are covered by themselves before the photo is kept; the whole number is never saved."_s,
                                 u"ছবি রাখার আগে আধারের প্রথম ৮টা অঙ্ক নিজে থেকেই ঢেকে যায়; পুরো নম্বর কখনও সেভ হয় না।"_s),
                12.5, QFont::Normal, &TolloraColors::muted));
    }
    add(new StepHead(u"person"_s, tr2(ctx, u"More about the guest"_s, u"অতিথির আরও তথ্য"_s)));
    add(fieldRow({ boxes[u"gd-dob"_s], boxes[u"gd-relative"_s], boxes[u"gd-nation"_s], boxes[u"gd-address"_s] }));
    if (!error.isEmpty()) {
        auto *line = new TextBlock(
            error, { .size = 13.5, .weight = QFont::Medium }, &TolloraColors::danger, Qt::AlignLeft, QAccessible::AlertMessage);
        line->setObjectName(u"gd-error"_s);
        add(line);
        // Set after the note, so when both are new the error is the one scrolled to and announced.
        if (error != heardError)
            fresh = line;
    }
    // Also stored when empty. Once a draw has run with the error cleared, the same failure on a
    // second try counts as fresh and is announced again.
    heardError = error;
    if (edit)
        add(notHereBlock());
    bodyColumn->addStretch(1);
    if (fresh)
        bringToNotice(fresh);
}

// The sheet refuses to close while a request of its own is running. For that reason save() and
// notHere() clear their flag before they ask the overlay to close.
void GuestSheet::closeEvent(QCloseEvent *event) { event->setAccepted(!busy && !sending && !removing); }

// Takes from an answer only what the sheet should show at once, and leaves the rest of the fields
// alone. An answer without this guest changes nothing.
void GuestSheet::tookAnswer(const GuestsInfo &answer, bool keepNumber)
{
    const std::optional<StayGuest> now = answer.guest(guestId);
    if (!now)
        return;
    // After a photo is sent, the service's answer may carry an ID number. It goes into the field
    // only if that is empty, so a typed number wins. save() passes false, because the number was
    // just sent from this field.
    if (keepNumber && inputs[u"gd-number"_s]->text().trimmed().isEmpty() && !now->idNumber.isEmpty())
        inputs[u"gd-number"_s]->setText(now->idNumber);
    if (now->matched)
        shownNote = GuestSheetRules::matchedNote(words);
}

// Sends the whole sheet and returns true only if the service accepted it and the sheet still
// exists. With quiet set the sheet stays open after success, which take() needs. A second call
// during a save returns false without sending anything.
QCoro::Task<bool> GuestSheet::save(bool quiet)
{
    if (busy)
        co_return false;
    const std::shared_ptr<GuestsApi> api = container.read(guestsApiProvider);
    if (!api)
        co_return false;
    // Set before the first wait, so a second press meanwhile stops at the check above.
    busy = true;
    setError({});
    const Alive alive(this);
    QString failure;
    bool saved = false;
    try {
        auto changing = api->change(booking.id, guestId, GuestSheetRules::body(fields()));
        const GuestsInfo answer = co_await changing;
        // The service's change stands even if the sheet was destroyed during the wait; what is
        // skipped then is everything that touches this object.
        if (alive) {
            container.invalidate(guestsProvider(booking.id));
            tookAnswer(answer, false);
            saved = true;
        }
    } catch (const std::exception &e) {
        failure = errorText(words, e);
    }
    if (!alive)
        co_return false;
    busy = false;
    if (!failure.isEmpty())
        setError(failure);
    requestDraw();
    if (saved && !quiet)
        Overlay::close(this, true);
    co_return saved;
}

// Leads one side from picking to sending: save, pick, crop, send. Each step may end the chain. A
// problem is shown as an error, while closing a step without a choice ends it silently.
QCoro::Task<> GuestSheet::take(QString side, bool camera)
{
    if (sending)
        co_return;
    if (!GuestSheetRules::hasKind(idKind)) {
        setError(tr2(words, u"Pick the kind of ID first."_s, u"আগে আইডির ধরন বেছে নিন।"_s));
        co_return;
    }
    const Alive alive(this);
    // The sheet is saved first, so the service knows the chosen kind of ID before a photo for it
    // arrives. If that fails, save() has already shown the error and no photo is asked for.
    auto saving = save(true);
    if (!co_await saving || !alive)
        co_return;
    auto picking = PhotoPick::pick(container, camera && cameraHere(words));
    const PhotoPick::Result picked = co_await picking;
    if (!alive)
        co_return;
    if (picked.problem) {
        setError(GuestSheetRules::pickProblemText(words, *picked.problem));
        co_return;
    }
    // Neither a problem nor a photo means nothing was picked, which is not an error.
    if (!picked.photo)
        co_return;
    auto cropping = openCropWindow(container, this, picked.photo->bytes);
    const Cropped cropped = co_await cropping;
    if (!alive)
        co_return;
    if (cropped.problem) {
        setError(GuestSheetRules::unreadPhotoText(words, *cropped.problem));
        co_return;
    }
    if (!cropped.jpeg)
        co_return;
    auto sendingSide = send(side, *cropped.jpeg, false);
    co_await sendingSide;
}

// Sends a photo, and sends it again if the service refuses it for its masking. First pass: covered
// is false and the refusal comes back. The user covers the number by hand, and the second pass
// posts the new picture with covered true. A further refusal opens the cover window again, now on
// the covered picture.
QCoro::Task<> GuestSheet::send(QString side, QByteArray jpeg, bool hand)
{
    const std::shared_ptr<GuestsApi> api = container.read(guestsApiProvider);
    if (!api)
        co_return;
    const Alive alive(this);
    sending = side;
    setError({});
    QByteArray photo = std::move(jpeg);
    bool covered = hand;
    while (true) {
        std::optional<QString> refusal;
        QString failure;
        try {
            auto posting = api->photo(booking.id, guestId, side, photo, covered);
            const GuestsInfo answer = co_await posting;
            if (!alive)
                co_return;
            container.invalidate(guestsProvider(booking.id));
            // The board is read again as well, so that it does not keep showing the guest's state
            // from before the photo.
            container.invalidate(boardProvider);
            tookAnswer(answer, true);
            // The masking message is for an Aadhaar the service accepted without covering by hand.
            // Other photos, and those covered by hand, get the plain message with the side's name.
            Toast::show(this, idKind == u"aadhaar" && !covered
                                  ? tr2(words, u"Aadhaar number masked by itself"_s, u"আধার নম্বর নিজে থেকেই ঢাকা হলো"_s)
                                  : sideWords(words, side) + tr2(words, u" saved"_s, u" সেভ হলো"_s));
        } catch (const ApiException &e) {
            // A masking refusal is only noted here and handled after the try block, because C++
            // does not allow co_await inside a catch handler.
            if (isMaskRefusal(e))
                refusal = e.code().value_or(QString());
            else
                failure = errorText(words, e);
        } catch (const std::exception &e) {
            failure = errorText(words, e);
        }
        if (!alive)
            co_return;
        if (refusal) {
            auto covering = openCoverWindow(container, this, photo, GuestSheetRules::maskMessage(words, *refusal));
            const std::optional<QByteArray> coveredPhoto = co_await covering;
            if (!alive)
                co_return;
            // If the cover window is closed without a picture, the loop ends with no error and the
            // refused photo is dropped.
            if (coveredPhoto) {
                photo = *coveredPhoto;
                covered = true;
                continue;
            }
        }
        if (!failure.isEmpty())
            setError(failure);
        break;
    }
    // Reached after success, failure and a declined covering alike. Left set, it would keep the
    // loader turning, block take() and stop the sheet from closing.
    sending.reset();
    requestDraw();
}

// Reads a QR text in the scan window and has the service check it against the guest. busy is set
// only once a text is there, and it then shares the flag with save(), so neither starts while the
// other's request runs.
QCoro::Task<> GuestSheet::scanQr()
{
    if (busy)
        co_return;
    const Alive alive(this);
    auto scanning = openQrScan(container, this);
    const std::optional<QString> text = co_await scanning;
    if (!text || !alive)
        co_return;
    const std::shared_ptr<GuestsApi> api = container.read(guestsApiProvider);
    if (!api)
        co_return;
    busy = true;
    setError({});
    QString failure;
    try {
        auto checking = api->qr(booking.id, guestId, *text);
        const QrCheck check = co_await checking;
        if (!alive)
            co_return;
        container.invalidate(guestsProvider(booking.id));
        if (const std::optional<StayGuest> now = check.guests.guest(guestId)) {
            // shown() will not refill the fields, since loaded is already set, so the details the
            // service now holds are put in here.
            fill(GuestSheetRules::fieldsOf(*now));
            shownNote = GuestSheetRules::qrNote(words, check);
            // Heard again after every check, also when it says what the one before said.
            heardNote.clear();
        }
    } catch (const std::exception &e) {
        failure = errorText(words, e);
    }
    if (!alive)
        co_return;
    busy = false;
    if (!failure.isEmpty())
        setError(failure);
    requestDraw();
}

void GuestSheet::askNotHere()
{
    asking = true;
    requestDraw();
}

// Takes the guest off the booking. On success the guests and the board are marked for reading
// again and the sheet closes; on failure it stays open with the error.
QCoro::Task<> GuestSheet::notHere()
{
    if (removing)
        co_return;
    const std::shared_ptr<GuestsApi> api = container.read(guestsApiProvider);
    if (!api)
        co_return;
    const Alive alive(this);
    removing = true;
    requestDraw();
    QString failure;
    try {
        auto removal = api->remove(booking.id, guestId);
        co_await removal;
    } catch (const std::exception &e) {
        failure = errorText(words, e);
    }
    if (!alive)
        co_return;
    removing = false;
    if (failure.isEmpty()) {
        container.invalidate(guestsProvider(booking.id));
        container.invalidate(boardProvider);
        Overlay::close(this);
        co_return;
    }
    // The question is withdrawn after a failure, so another try starts from the first button
    // again.
    asking = false;
    setError(failure);
}

QCoro::Task<> openGuest(ProviderContainer &container, QWidget *context, Booking booking, QString guestId)
{
    // The booking and the guest's id are copied into the builder, so each call can make a complete
    // sheet of its own. The container is only referred to and must outlive the panel.
    const PanelBuilder build = [&container, booking, guestId](QWidget *at, bool sheet) -> std::unique_ptr<QWidget> {
        return std::make_unique<GuestSheet>(container, Ctx::of(at), booking, guestId, sheet);
    };
    auto shown = showDeskPanel(context, build, GuestSheet::windowWidth, { .height = GuestSheet::windowHeight, .tall = true });
    co_await shown;
}
