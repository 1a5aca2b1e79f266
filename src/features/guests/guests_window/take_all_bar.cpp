/*
 * Offers one way to take every guest's ID, depending on whether the device has a camera for it.
 * draw() clears the row and builds it anew from the state held: the guests, the phone code, the
 * busy flag. Without a camera codeBox() shows a QR while the code is live, and otherwise a button
 * that leads to makeCode(). The same function arms a timer for the code's end, and the timer calls
 * draw() again, so the ended QR is replaced without anyone touching the window. The bar is empty
 * until the first setGuests().
 */
#include "take_all_bar.h"

#include "card_call.h"
#include "core/async/alive.h"
#include "core/async/clock.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/photo_pick/photo_pick.h"
#include "core/qr/qr_code_view.h"
#include "core/state/provider_container.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/glyph_view.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/toast.h"
#include "features/guests/guests_state.h"
#include "features/guests/take_all/take_all_window.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal qrSymbolSize = 56;
constexpr int padding = 14;

// Guests in the answer's order, leaving out those with no kind of ID: of three guests where the
// second has none, the first and third ids come back. An empty list disables the code button and
// changes the hint in codeBox(); otherwise it is what makeCode() sends.
QStringList idsWithKind(const GuestsInfo &answer)
{
    QStringList ids;
    for (const StayGuest &guest : answer.guests)
        if (guest.hasKind())
            ids << guest.id;
    return ids;
}

// The blue-tinted box the bar stands in.
class CodeCard final : public QWidget {
protected:
    // The colour is looked up at each paint, not kept, so a repaint takes whatever the context
    // holds then.
    void paintEvent(QPaintEvent *) override { fillNoteBox(this, Ctx::of(this).colors.blueSoft); }
};

} // namespace

TakeAllBar::TakeAllBar(ProviderContainer &container, const Ctx &ctx, Booking shownBooking, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , words(ctx)
    , booking(std::move(shownBooking))
    , ending(std::make_unique<Timer>())
    , row(new QHBoxLayout(this))
{
    row->setContentsMargins(0, 0, 0, 0);
    ending->setSingleShot(true);
    // Runs once per start. By then the code has ended, live() is false, and the redraw brings the
    // "New code" button.
    QObject::connect(ending.get(), &Timer::timeout, this, [this] { draw(); });
}

// Defined here, where Timer is a complete type: the header only declares it, and unique_ptr needs
// the full type to delete it.
TakeAllBar::~TakeAllBar() = default;

// Redraws from the new guests and leaves `made` alone, so a live QR stays on screen through a
// re-read, even when the guests or their kinds changed.
void TakeAllBar::setGuests(const GuestsInfo &answer)
{
    guests = answer;
    draw();
}

void TakeAllBar::draw()
{
    clearLayout(row);
    const Ctx &ctx = words;
    if (cameraHere(ctx)) {
        // The button's action holds the bar weakly, so a press handled after the bar is destroyed
        // does nothing.
        const QPointer<TakeAllBar> self(this);
        auto *button = new GoButton(tr2(ctx, u"Take all IDs at once"_s, u"সব আইডি একসঙ্গে তুলুন"_s),
            [self] {
                if (self)
                    openTakeAll(self->container, self, self->booking);
            },
            { .icon = u"photo_camera"_s, .tone = GoTone::primary });
        button->setObjectName(u"gd-take-all"_s);
        row->addWidget(button, 1);
        return;
    }
    row->addWidget(codeBox(), 1);
}

// Builds the box and also sets the timer to match: started when a live code is drawn, stopped
// otherwise. A caller that builds the box therefore changes when the next redraw comes.
QWidget *TakeAllBar::codeBox()
{
    const Ctx &ctx = words;
    const bool anyKind = !idsWithKind(guests).isEmpty();
    auto *box = new CodeCard;
    box->setObjectName(u"gd-qr"_s);
    auto *line = new QHBoxLayout(box);
    line->setContentsMargins(padding, padding, padding, padding);
    line->setSpacing(16);
    QWidget *square = nullptr;
    if (live()) {
        square = new QrCodeView(
            made->url(), codeSide, tr2(ctx, u"Scan with the phone camera"_s, u"ফোনের ক্যামেরা দিয়ে স্ক্যান করুন"_s));
        square->setObjectName(u"gd-qr-code"_s);
        const qint64 left = Clock::current().now().msecsTo(made->endsAt());
        // Time left is worked out afresh on each draw, so redrawing does not prolong the code:
        // with 4 minutes to go the timer gets 240000 ms. The code can end between the live() check
        // and this line, and the clamp turns that negative rest into 0.
        ending->start(std::chrono::milliseconds(std::max<qint64>(left, 0)));
    } else {
        ending->stop();
        // The cast gives both branches a common type; BrandLoader and GlyphView pointers have none
        // by themselves.
        square = busy ? static_cast<QWidget *>(new BrandLoader(40))
                      : new GlyphView(u"qr_code_2"_s, qrSymbolSize, &TolloraColors::blueInk);
    }
    auto *holder = new QWidget;
    // The holder has the QR's size in every state, so the text beside it does not shift when the
    // 56 px symbol or the loader gives way to the 104 px code.
    holder->setFixedSize(codeSide, codeSide);
    auto *centred = new QVBoxLayout(holder);
    centred->setContentsMargins(0, 0, 0, 0);
    centred->addWidget(square, 0, Qt::AlignCenter);
    line->addWidget(holder, 0, Qt::AlignTop);
    auto *text = new QVBoxLayout;
    text->setSpacing(6);
    text->addWidget(new KitLabel(
        tr2(ctx, u"Take them on any phone"_s, u"যেকোনো ফোনে তুলুন"_s), 14.5, QFont::Bold, &TolloraColors::ink));
    auto *hint = new KitLabel(
        anyKind ? tr2(ctx,
            u"Scan once: the phone asks for each guest’s ID, side by side, with the crop window. The guest may scan it too. Works 10 minutes."_s,
            u"একবার স্ক্যান করুন: ফোন প্রত্যেক অতিথির আইডি চাইবে, দিক ধরে ধরে, কাটার জানালা সহ। অতিথিও স্ক্যান করতে পারেন। ১০ মিনিট চলে।"_s)
                : tr2(ctx, u"Pick each guest’s kind of ID first: the phone asks for the sides of that ID."_s,
                    u"আগে প্রত্যেক অতিথির আইডির ধরন বাছুন: ফোন সেই আইডির দিকগুলো চাইবে।"_s),
        12.5, QFont::Normal, &TolloraColors::muted);
    hint->setObjectName(u"gd-qr-hint"_s);
    hint->setWordWrap(true);
    text->addWidget(hint);
    if (!live()) {
        const QPointer<TakeAllBar> self(this);
        auto *make = new SmallButton(
            made ? tr2(ctx, u"New code"_s, u"নতুন কোড"_s) : tr2(ctx, u"Show the code"_s, u"কোড দেখান"_s),
            [self] {
                if (self)
                    self->makeCode();
            },
            u"qr_code"_s);
        make->setObjectName(u"gd-qr-make"_s);
        // Off while a request runs, and off when no guest has a kind, since the list of ids to
        // send would be empty.
        make->setEnabled(anyKind && !busy);
        auto *buttonRow = new QHBoxLayout;
        buttonRow->addWidget(make);
        buttonRow->addStretch(1);
        text->addLayout(buttonRow);
    }
    text->addStretch(1);
    line->addLayout(text, 1);
    return box;
}

// Asks for a code through runCardCall(), handing over the busy flag and draw() as the way to show
// a change. The body does not draw by itself; it stores the answer and returns true, or false when
// the bar has gone.
QCoro::Task<> TakeAllBar::makeCode()
{
    return runCardCall({ this, container, words, busy, [this] { draw(); } }, [this](GuestsApi &api) -> QCoro::Task<bool> {
        const Alive alive(this);
        // The ids are gathered at the time of the call, so a kind picked later is not in this
        // code. The language follows the desk's own, "bn" or "en".
        auto asking = api.code(booking.id, idsWithKind(guests), L10nX::isBn(words) ? u"bn"_s : u"en"_s);
        const PhotoCode answer = co_await asking;
        // The bar may have been destroyed during the request; `made` is a member and must not be
        // written then.
        if (!alive)
            co_return false;
        made = answer;
        co_return true;
    });
}
