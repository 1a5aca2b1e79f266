/*
 * Lets the user black out parts of a photo by dragging over it, and answers with the masked JPEG.
 * openCoverWindow decodes the bytes and puts a CoverWindow into a frame. The canvas keeps the
 * covers as rectangles in image pixels and reports changes to CoverWindow::follow, which sets the
 * buttons. Until saving, the covers are merely drawn over the picture; save has IdImage::cover
 * burn them into a new JPEG and closes the overlay with its bytes.
 */
#include "cover_window.h"

#include "core/format/l10n_x.h"
#include "core/overlay/overlay.h"
#include "core/widgets/desk/desk_frame.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/desk/show_desk_panel.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/small_controls.h"
#include "features/guests/id_image.h"
#include "id_window_frame.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal coverLine = 1.5;

} // namespace

CoverCanvas::CoverCanvas(std::function<void()> onChanged, QWidget *parent)
    : PhotoCanvas(u"Photo to cover"_s, parent)
    , onChanged(std::move(onChanged))
{
    setObjectName(u"cover-canvas"_s);
}

// For changes in the number of covers, on which the buttons depend. Reshaping a cover needs just
// the repaint.
void CoverCanvas::changed()
{
    update();
    if (onChanged)
        onChanged();
}

void CoverCanvas::add(const QRectF &cover)
{
    boxes.append(cover);
    changed();
}

void CoverCanvas::undo()
{
    // removeLast must not be called on an empty list. Nothing has changed in that case, so nobody
    // is notified.
    if (boxes.isEmpty())
        return;
    boxes.removeLast();
    changed();
}

void CoverCanvas::clear()
{
    boxes.clear();
    changed();
}

// Covers are converted from image pixels at every paint, so they stay on the same spot of the
// photo when the view's size changes. The amber outline is a screen aid and does not reach the
// saved JPEG.
void CoverCanvas::drawOver(QPainter &painter, const ImageFit &fit)
{
    painter.setPen(QPen(QColor::fromRgba(amber), coverLine));
    painter.setBrush(Qt::black);
    for (const QRectF &box : std::as_const(boxes))
        painter.drawRect(fit.toScreen(box));
}

// The press adds its cover at once, and the moves that follow stretch that same one. A whole drag
// is therefore a single step for undo.
void CoverCanvas::dragStarted(const QPointF &imagePoint)
{
    start = imagePoint;
    add(CoverGeometry::spanned(imagePoint, imagePoint));
}

void CoverCanvas::dragMoved(const QPointF &imagePoint)
{
    // Undo or Clear may have emptied the list since the press, and last() needs an element.
    if (!start || boxes.isEmpty())
        return;
    // Spanned afresh from the fixed starting point, so the drag may turn back and cross it in any
    // direction.
    boxes.last() = CoverGeometry::spanned(*start, imagePoint);
    update();
}

CoverWindow::CoverWindow(const Ctx &ctx, QImage image, const QString &message, QWidget *parent)
    : QWidget(parent)
    , picture(std::move(image))
    , view(new CoverCanvas([this] { follow(); }))
{
    setObjectName(u"cover-window"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 16, 24, 8);
    column->setSpacing(10);
    column->addWidget(new InfoNote(message, nullptr, u"warning_amber"_s));
    column->addWidget(view, 1);
    preset = new SmallButton(
        tr2(ctx, u"Cover the first 8"_s, u"প্রথম ৮টা ঢাকুন"_s), [this] { coverFirstEight(); }, u"strikethrough_s"_s);
    preset->setObjectName(u"cover-preset"_s);
    undoButton = new SmallButton(tr2(ctx, u"Undo"_s, u"ফিরিয়ে নিন"_s), [this] { view->undo(); }, u"undo"_s);
    undoButton->setObjectName(u"cover-undo"_s);
    clearButton = new SmallButton(tr2(ctx, u"Clear"_s, u"সব মুছুন"_s), [this] { view->clear(); }, u"clear"_s);
    clearButton->setObjectName(u"cover-clear"_s);
    column->addWidget(smallButtonRow({ preset, undoButton, clearButton }));
    column->addWidget(new KitLabel(tr2(ctx, u"The server reads it again: if the whole number still shows, it is not kept."_s,
                                       u"সার্ভার আবার পড়ে দেখে: পুরো নম্বর এখনও দেখা গেলে ছবিটা রাখা হয় না।"_s),
        12.5, QFont::Normal, &TolloraColors::muted));
    view->show(picture, previewOf(picture));
    follow();
}

void CoverWindow::setCanSave(std::function<void(bool)> followed)
{
    canSave = std::move(followed);
    // Reports the present state right away, so the listener need not wait for the first cover.
    follow();
}

void CoverWindow::follow()
{
    const bool any = !view->covers().isEmpty();
    preset->setEnabled(!busy);
    undoButton->setEnabled(any && !busy);
    clearButton->setEnabled(any && !busy);
    // A disabled canvas takes no mouse input, so the covers on screen stay those being saved.
    view->setEnabled(!busy);
    if (canSave)
        canSave(any);
}

void CoverWindow::coverFirstEight()
{
    // Placed from the picture's size alone, without looking for the digits. The result is an
    // ordinary cover that Undo removes like a drawn one.
    if (!busy)
        view->add(CoverGeometry::firstEight(QSizeF(picture.size())));
}

QCoro::Task<> CoverWindow::save()
{
    // A second call during a save, or one without covers, ends here and leaves the window open.
    if (busy || view->covers().isEmpty())
        co_return;
    busy = true;
    follow();
    // The window can be destroyed while the worker encodes, so members are touched after the await
    // only if this still points to it.
    const QPointer<CoverWindow> alive(this);
    auto covering = IdImage::cover(picture, view->covers());
    QByteArray jpeg;
    try {
        jpeg = co_await covering;
    } catch (...) {
        // Unlocks the window with its covers intact, so the user can try again; the error then
        // goes on to the caller.
        if (alive) {
            busy = false;
            follow();
        }
        throw;
    }
    if (alive)
        Overlay::close(this, QVariant::fromValue(jpeg));
}

QCoro::Task<std::optional<QByteArray>> openCoverWindow(
    ProviderContainer &container, QWidget *context, QByteArray bytes, QString message)
{
    // Decoding takes a while, and the asking widget may be gone when it ends. In that case, or
    // when the bytes do not decode, no window opens and the answer is none.
    const QPointer<QWidget> asked(context);
    auto decoding = IdImage::decodeKept(std::move(bytes));
    const std::optional<QImage> image = co_await decoding;
    if (!image || !asked)
        co_return std::nullopt;
    const PanelBuilder build = [&container, image = *image, message](QWidget *at, bool sheet) -> std::unique_ptr<QWidget> {
        const Ctx &ctx = Ctx::of(at);
        auto *body = new CoverWindow(ctx, image, message);
        GoButton *go = nullptr;
        auto frame = idWindowFrame(container, ctx,
            { .sheet = sheet,
                .title = tr2(ctx, u"Cover the Aadhaar number"_s, u"আধার নম্বর ঢাকুন"_s),
                .subtitle = tr2(ctx, u"Drag over the first 8 digits to black them out. Only the last 4 stay."_s,
                    u"প্রথম ৮টা অঙ্কের উপর টেনে কালো করে দিন। শুধু শেষ ৪টা থাকবে।"_s),
                .body = body,
                .goLabel = tr2(ctx, u"Save masked"_s, u"ঢেকে সেভ করুন"_s),
                .goIcon = u"check"_s,
                .goTone = GoTone::create,
                .goKey = u"cover-save"_s,
                .onGo = [held = QPointer<CoverWindow>(body)]() -> QCoro::Task<> {
                    if (held)
                        co_await held->save();
                },
                .enterSubmits = false },
            &go);
        // Comes after idWindowFrame, which receives the address of go to fill in. setCanSave calls
        // back at once, and with no covers yet that reports false for the save button.
        body->setCanSave([go, frame = QPointer<DeskFrame>(frame.get())](bool can) { enableGo(go, frame, can); });
        frame->setObjectName(u"cover-frame"_s);
        return frame;
    };
    // The type named here has to match the QByteArray that save hands to Overlay::close.
    auto shown = showDeskPanelAs<QByteArray>(
        asked, build, CoverWindow::windowWidth, { .height = CoverWindow::windowHeight, .tall = true });
    co_return co_await shown;
}
