/*
 * Photographs many IDs in a row, then lets the user match each with a guest and sends them to the
 * service. `placing` tells the two stages apart: at first shoot() gets a cropped photo and
 * addShot() appends it to `shots`; place() then fills `ids`, which the cards edit through
 * setGuest() and setKind() until save() sends them. makeFrame() builds the frame for a stage and
 * draw() refills its body, so makeFrame() has to run first. A shot's place in `shots` decides its
 * ID and side.
 */
#include "take_all_window.h"

#include "core/async/alive.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/net/api_exception.h"
#include "core/overlay/overlay.h"
#include "core/photo_pick/photo_pick.h"
#include "core/state/provider_container.h"
#include "core/widgets/desk/desk_foot.h"
#include "core/widgets/desk/desk_frame.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/desk/show_desk_panel.h"
#include "core/widgets/desk/summary_box.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/chip_choices.h"
#include "core/widgets/form/dropdown.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/kept_focus.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/toast.h"
#include "core/widgets/wrap_row.h"
#include "features/frontdesk/frontdesk_data/frontdesk_state.h"
#include "features/guests/guest_sheet/guest_sheet_rules.h"
#include "features/guests/guests_state.h"
#include "features/guests/id_kind.h"
#include "features/guests/id_windows/crop_window.h"
#include "features/guests/id_windows/id_window_frame.h"
#include "features/guests/mask_refusal.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QSet>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize takenThumb { 96, 64 };
constexpr QSize placedThumb { 88, 58 };
// Black with alpha 0x8A, 138 of 255, so the picture still shows through behind the white words.
constexpr QRgb thumbLabelGround = 0x8A000000;

// A shot cropped to fill its box, with its ID's number and side in the corner.
class ShotThumb final : public QWidget {
public:
    ShotThumb(QImage shown, QString label, QSize size, qreal radius)
        : shown(std::move(shown))
        , label(std::move(label))
        , radius(radius)
    {
        setFixedSize(size);
        // Reads the member, because the parameter of the same name has already been moved from.
        setAccessibleName(this->label);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), radius, radius);
        painter.setClipPath(clip);
        // The smallest size that covers the box: a 1600 by 1200 shot in a 96 by 64 box becomes 96
        // by 72, drawn from y = -4, and the clip cuts 4 pixels off the top and bottom.
        const QSizeF filled = QSizeF(shown.size()).scaled(QSizeF(size()), Qt::KeepAspectRatioByExpanding);
        painter.drawImage(QRectF(QPointF((width() - filled.width()) / 2, (height() - filled.height()) / 2), filled), shown);
        QFont font = painter.font();
        font.setPixelSize(11);
        painter.setFont(font);
        // Grown by 4 and 1 pixels around the text, then moved 4 right and 3 up, which puts the
        // patch flush with the left edge and 2 pixels above the bottom.
        const QRectF words = painter.boundingRect(QRectF(rect()), Qt::AlignLeft | Qt::AlignBottom, label)
                                 .adjusted(-4, -1, 4, 1)
                                 .translated(4, -3);
        // fromRgba() is needed to keep the alpha; a QColor made straight from a QRgb is opaque.
        painter.fillRect(words, QColor::fromRgba(thumbLabelGround));
        painter.setPen(Qt::white);
        painter.drawText(words, Qt::AlignCenter, label);
    }

private:
    QImage shown;
    QString label;
    qreal radius;
};

// Sets the number directly before the words, so the English text brings its own leading space and
// the Bengali one has none.
QString counted(const Ctx &ctx, qsizetype count, const QString &english, const QString &bengali)
{
    const QString number = L10nX::n(ctx, double(count));
    return tr2(ctx, number + english, number + bengali);
}

} // namespace

TakeAllWindow::TakeAllWindow(ProviderContainer &container, const Ctx &ctx, Booking shown, bool sheet, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , words(ctx)
    , booking(std::move(shown))
    , onSheet(sheet)
    , column(new QVBoxLayout(this))
{
    setObjectName(u"take-all"_s);
    column->setContentsMargins(0, 0, 0, 0);
    makeFrame();
    // A value without data leaves the last known guests in place, so the choosers do not empty
    // while the list is being read again or after a failed read.
    container.watch(guestsProvider(booking.id), this, [this](const AsyncValue<GuestsInfo> &value) {
        if (value.hasValue())
            guests = value.value();
        requestDraw();
    });
    // Takes a guest list that is already there, so the first draw can use it.
    if (const AsyncValue<GuestsInfo> now = container.read(guestsProvider(booking.id)); now.hasValue())
        guests = now.value();
    draw();
}

TakeAllWindow::~TakeAllWindow() = default;

QString TakeAllWindow::countWords() const
{
    return counted(words, TakeAll::idCount(shotCount()), u" IDs taken (front and back)"_s, u"টা আইডি নেওয়া হলো (সামনে আর পিছনে)"_s);
}

// Builds the frame, its empty body and its foot for the current stage. The constructor calls it
// for shooting and place() calls it again for placing, so `placing` must be set beforehand.
void TakeAllWindow::makeFrame()
{
    const Ctx &ctx = words;
    if (frame) {
        column->removeWidget(frame);
        frame->hide();
        // Deleted later, not at once: place() is reached from the Finish button, which belongs to
        // this very frame and is still handling its press.
        frame->deleteLater();
    }
    body = new QWidget;
    bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 16, 0, 8);
    bodyColumn->setSpacing(12);
    // The main button's handlers go through this pointer, so a press handled after the window is
    // gone does nothing.
    const QPointer<TakeAllWindow> self(this);
    QList<QWidget *> figures;
    if (placing) {
        go = new GoButton(tr2(ctx, u"Save"_s, u"সেভ করুন"_s), [self] {
            if (self)
                self->save();
        }, { .icon = u"check"_s, .tone = GoTone::primary });
        go->setObjectName(u"pt-save"_s);
        // The placing stage has no Finish button, and draw() touches `finish` only while shooting.
        // Clearing it leaves no pointer to the button of the frame being dropped.
        finish = nullptr;
    } else {
        go = new GoButton(tr2(ctx, u"Take"_s, u"তুলুন"_s), [self] {
            if (self)
                self->shoot();
        }, { .icon = u"photo_camera"_s, .tone = GoTone::create });
        go->setObjectName(u"pt-shot"_s);
        // Starts without a handler; draw() gives it one when there is something to place.
        finish = new OutlineButton(tr2(ctx, u"Finish"_s, u"শেষ"_s), {});
        finish->setObjectName(u"pt-finish"_s);
        figures.append(finish);
    }
    frame = new DeskFrame({ .sheet = onSheet,
        .title = placing ? tr2(ctx, u"Put each ID with its guest"_s, u"প্রতিটা আইডি তার অতিথির সাথে রাখুন"_s)
                         : tr2(ctx, u"Take all IDs at once"_s, u"সব আইডি একবারে নিন"_s),
        .subtitle = placing ? countWords()
                            : tr2(ctx, u"Hold each ID in the frame: front, then back. Then put each in its room."_s,
                                  u"প্রতিটা আইডি ফ্রেমে ধরুন: আগে সামনে, তারপর পিছনে। তারপর প্রতিটা তার রুমে রাখুন।"_s),
        .help = guestIdsGuide,
        .helpText = guestIdsHelpText(ctx),
        .container = &container,
        .body = body,
        .foot = new DeskFoot({ .sheet = onSheet, .figures = figures, .main = go, .keyHint = escCloses(ctx) }),
        .scroll = true,
        .fill = true,
        .enterSubmits = false });
    frame->setObjectName(u"take-all-frame"_s);
    column->addWidget(frame);
}

// For changes that come from the body's own widgets or from the guest list. draw() clears the
// body, including the chips or chooser whose handler led here, so those handlers ask for a draw
// and do not call it.
void TakeAllWindow::requestDraw()
{
    drawSoon.ask();
}

QWidget *TakeAllWindow::thumbs(const QList<int> &shown, QSize size, qreal radius) const
{
    auto *host = new QWidget;
    auto *row = new WrapRow(WrapRow::Align::Start, 8, host);
    row->setContentsMargins(0, 0, 0, 0);
    for (const int shot : shown) {
        const QString side = TakeAll::isFront(shot) ? tr2(words, u"Front"_s, u"সামনে"_s) : tr2(words, u"Back"_s, u"পিছনে"_s);
        // Shot 2 is labelled "2 · Front": it belongs to ID 1 counted from 0, which is shown as 2.
        auto *thumb = new ShotThumb(shots.at(shot).shown, QString::number(TakeAll::idOf(shot) + 1) + u" · "_s + side, size, radius);
        thumb->setObjectName(u"pt-thumb-"_s + QString::number(shot));
        row->addWidget(thumb);
    }
    return host;
}

QWidget *TakeAllWindow::pairCard(int id)
{
    const Ctx &ctx = words;
    auto *card = new SummaryBox;
    card->setObjectName(u"pt-pair-"_s + QString::number(id));
    QVBoxLayout *inner = card->column();
    inner->setContentsMargins(14, 12, 14, 12);
    inner->setSpacing(10);
    QList<int> own;
    for (const IdPhotoSend &photo : TakeAll::photosOf(id, ids.at(id).kind, shotCount()))
        own.append(photo.shot);
    inner->addWidget(thumbs(own, placedThumb, 8));
    QList<ChipChoice> kinds;
    for (const QString &key : IdKind::all())
        kinds.append({ .key = key, .label = idKindWords(ctx, key), .name = u"pt-kind-%1-%2"_s.arg(id).arg(key) });
    inner->addWidget(new ChipChoices(kinds, ids.at(id).kind, [this, id](const QString &key) { setKind(id, key); }));
    QStringList entries { tr2(ctx, u"Not here today"_s, u"আজ আসেননি"_s) };
    // Runs in step with `entries`. The empty first id stands for "Not here today", so a position
    // in the chooser is also the position of its guest's id.
    QStringList guestIds { QString() };
    int chosen = 0;
    for (const StayGuest &guest : guests ? guests->guests : QList<StayGuest>()) {
        entries.append(GuestSheetRules::shownName(ctx, guest.name) + u" · "_s + GuestSheetRules::roomWords(ctx, guest.room));
        guestIds.append(guest.id);
        // The guest has just been appended, so its position is the size less one: the first guest
        // is 1. With no match the choice stays at 0.
        if (ids.at(id).guestId == guest.id)
            chosen = int(guestIds.size()) - 1;
    }
    auto *chooser = new Dropdown({ .items = entries,
        .chosen = chosen,
        .onChanged =
            [this, id, guestIds](int index) {
                // Uses the ids copied when this card was drawn, so the index still means the entry
                // the user saw even if `guests` has been replaced since.
                setGuest(id, index > 0 ? std::optional(guestIds.value(index)) : std::nullopt);
            },
        .key = u"pt-guest-"_s + QString::number(id) });
    inner->addWidget(new FieldBox(tr2(ctx, u"For"_s, u"কার"_s), chooser));
    return card;
}

void TakeAllWindow::draw()
{
    const Ctx &ctx = words;
    // Made before the body is cleared, while the focused widget still exists, and kept until the
    // new widgets are in.
    KeptFocus held(this);
    clearLayout(bodyColumn);
    if (!placing) {
        auto *count = new KitLabel(countWords(), 16, QFont::Bold, &TolloraColors::ink);
        count->setObjectName(u"pt-count"_s);
        bodyColumn->addWidget(count);
        QList<int> all;
        for (int shot = 0; shot < shotCount(); ++shot)
            all.append(shot);
        bodyColumn->addWidget(thumbs(all, takenThumb, 10));
        bodyColumn->addWidget(new KitLabel(shotCount() % 2 == 1 ? tr2(ctx, u"Next: the same ID’s back"_s, u"এরপর: একই আইডির পিছন"_s)
                                                                : tr2(ctx, u"Next: an ID’s front"_s, u"এরপর: একটা আইডির সামনে"_s),
            13.5, QFont::Normal, &TolloraColors::muted));
        // Placing needs at least one shot and a loaded guest list, the same conditions place()
        // checks again. Finish stays without a handler until both hold.
        const bool canFinish = shotCount() > 0 && guests.has_value();
        if (canFinish != finish->hasOnPressed())
            finish->setOnPressed(canFinish ? std::function<void()>([this] { place(); }) : std::function<void()>());
    } else {
        for (int id = 0; id < int(ids.size()); ++id)
            bodyColumn->addWidget(pairCard(id));
        if (!error.isEmpty()) {
            auto *line = new KitLabel(error, 13.5, QFont::Medium, &TolloraColors::danger);
            line->setObjectName(u"pt-error"_s);
            bodyColumn->addWidget(line);
        }
        // The button stands in the foot, which a redraw does not rebuild, so its busy state has to
        // be set here each time.
        go->setBusy(saving);
    }
    bodyColumn->addStretch(1);
}

// Refuses to close while save() is sending, so a run is not broken off halfway through the IDs.
void TakeAllWindow::closeEvent(QCloseEvent *event) { event->setAccepted(!saving); }

// Picks a photo, has it cropped and keeps the result. Giving up at either step adds nothing. The
// window may be gone after each wait, so `alive` is checked before its members are used again.
QCoro::Task<> TakeAllWindow::shoot()
{
    const Alive alive(this);
    auto picking = PhotoPick::pick(container, true);
    const PhotoPick::Result picked = co_await picking;
    if (!alive || !picked.photo)
        co_return;
    auto cropping = openCropWindow(container, this, picked.photo->bytes);
    const Cropped cropped = co_await cropping;
    if (cropped.jpeg && alive)
        addShot(*cropped.jpeg);
}

void TakeAllWindow::addShot(const QByteArray &jpeg)
{
    // A crop can finish after the user has gone on to placing. A shot added then would have no
    // entry in `ids`, or would become the back of the last one.
    if (placing)
        return;
    // Keeps the JPEG bytes for sending and decodes the picture once, so redraws do not decode it
    // again.
    shots.append({ jpeg, QImage::fromData(jpeg, "JPEG") });
    requestDraw();
}

void TakeAllWindow::place()
{
    if (placing || !guests || shots.isEmpty())
        return;
    ids = TakeAll::firstPlacing(TakeAll::idCount(shotCount()), *guests);
    // Set after `ids` is filled and before the frame is made, since makeFrame() and draw() both
    // choose by it. Nothing here sets it back, so no shots can follow.
    placing = true;
    makeFrame();
    draw();
}

void TakeAllWindow::setGuest(int id, std::optional<QString> guestId)
{
    // Changes are refused during a save: save() holds a reference into `ids` while it waits, and
    // the guest and kind it is sending must stay as they were.
    if (id < 0 || id >= ids.size() || saving)
        return;
    ids[id].guestId = std::move(guestId);
    requestDraw();
}

void TakeAllWindow::setKind(int id, const QString &kind)
{
    if (id < 0 || id >= ids.size() || saving)
        return;
    ids[id].kind = kind;
    requestDraw();
}

// Sends the placed IDs one after another and stops at the first failure, leaving the window open
// with the error. Pressing Save again starts from the first ID.
QCoro::Task<> TakeAllWindow::save()
{
    if (saving || !placing)
        co_return;
    const std::shared_ptr<GuestsApi> api = container.read(guestsApiProvider);
    if (!api)
        co_return;
    const Alive alive(this);
    saving = true;
    error.clear();
    // Drawn at once, so the old error goes and the button turns busy before the first request.
    draw();
    QString failure;
    // The guests whose Aadhaar photo this run was refused.
    QSet<QString> refused;
    for (int id = 0; id < int(ids.size()) && failure.isEmpty(); ++id) {
        const PlacedId &placedId = ids.at(id);
        if (!placedId.guestId)
            continue;
        const QString guestId = *placedId.guestId;
        try {
            // The kind goes ahead of the photos, whose side names are taken from that same kind.
            auto changing = api->change(booking.id, guestId, { { u"idType"_s, placedId.kind } });
            co_await changing;
            for (const IdPhotoSend &photo : TakeAll::photosOf(id, placedId.kind, shotCount())) {
                try {
                    auto posting = api->photo(booking.id, guestId, photo.side, shots.at(photo.shot).jpeg);
                    co_await posting;
                } catch (const ApiException &e) {
                    // A mask refusal skips just this photo and the run goes on; any other refusal
                    // is thrown on and ends it.
                    if (!isMaskRefusal(e))
                        throw;
                    // A set, so a guest refused for both front and back counts once in the
                    // message.
                    refused.insert(guestId);
                }
            }
        } catch (const std::exception &e) {
            failure = errorText(words, e);
        }
        if (!alive)
            co_return;
    }
    // Cleared on success and failure alike: the button can be pressed again and closeEvent()
    // accepts once more.
    saving = false;
    if (!failure.isEmpty()) {
        error = failure;
        draw();
        co_return;
    }
    // The guest list and the board were read before these photos were sent, so both are marked to
    // be read again.
    container.invalidate(guestsProvider(booking.id));
    container.invalidate(boardProvider);
    if (!refused.isEmpty())
        Toast::show(this,
            counted(words, refused.size(), u" Aadhaar numbers could not be found: open those guests and cover them yourself."_s,
                u"টা আধার নম্বর খুঁজে পাওয়া গেল না: ওই অতিথিদের খুলে নিজে ঢেকে দিন।"_s),
            true);
    else
        // Of the IDs taken, also those left without a guest.
        Toast::show(this, counted(words, ids.size(), u" IDs saved"_s, u"টা আইডি সেভ হলো"_s));
    Overlay::close(this, true);
}

// Opens the window in a desk panel and finishes when the wait for that panel ends. The builder
// holds its own copy of the booking but only a reference to the container, which must outlive the
// panel.
QCoro::Task<> openTakeAll(ProviderContainer &container, QWidget *context, Booking booking)
{
    const PanelBuilder build = [&container, booking](QWidget *at, bool sheet) -> std::unique_ptr<QWidget> {
        return std::make_unique<TakeAllWindow>(container, Ctx::of(at), booking, sheet);
    };
    auto shown = showDeskPanel(context, build, TakeAllWindow::windowWidth, { .height = TakeAllWindow::windowHeight, .tall = true });
    co_await shown;
}
