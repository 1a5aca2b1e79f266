/*
 * Lets the user cut a photo down and returns the JPEG of the cut. openCropWindow reads the bytes,
 * shows a CropWindow in a desk panel and waits for it to close. Drags change the canvas's crop,
 * while turn and whole replace it; use() then makes the JPEG from the full picture and that crop,
 * and closes the overlay with it. The busy flag holds turn, whole and a second use off during that
 * work, and QPointers guard each step that follows a wait.
 */
#include "crop_window.h"

#include "core/format/l10n_x.h"
#include "core/widgets/desk/desk_frame.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/desk/show_desk_panel.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/small_controls.h"
#include "features/guests/id_image.h"
#include "id_window_frame.h"

#include "core/overlay/overlay.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Black at alpha 140 of 255, about 55 % opaque; it must go through fromRgba, as QColor's plain
// QRgb constructor drops the alpha.
constexpr QRgb cropShade = 0x8C000000;
constexpr qreal cropLine = 2;

} // namespace

CropCanvas::CropCanvas(QWidget *parent)
    : PhotoCanvas(u"Photo to crop"_s, parent)
{
    setObjectName(u"crop-canvas"_s);
}

void CropCanvas::setCrop(const QRectF &crop)
{
    if (crop == cut)
        return;
    cut = crop;
    update();
}

void CropCanvas::drawOver(QPainter &painter, const ImageFit &fit)
{
    // The crop is kept in image pixels and placed afresh at each paint, so it follows the photo
    // when the window is resized.
    const QRectF onScreen = fit.toScreen(cut);
    QPainterPath outside;
    outside.addRect(QRectF(rect()));
    QPainterPath inside;
    inside.addRect(onScreen);
    // Subtracting the crop from the whole widget leaves the kept part undimmed and shades the
    // ground around the photo too.
    painter.fillPath(outside.subtracted(inside), QColor::fromRgba(cropShade));
    const QColor line = QColor::fromRgba(amber);
    painter.setPen(QPen(line, cropLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(onScreen);
    painter.setPen(Qt::NoPen);
    painter.setBrush(line);
    for (const QPointF &corner : { onScreen.topLeft(), onScreen.topRight(), onScreen.bottomLeft(), onScreen.bottomRight() })
        painter.drawEllipse(corner, CropGeometry::cornerRadius, CropGeometry::cornerRadius);
}

void CropCanvas::dragStarted(const QPointF &imagePoint)
{
    // The handle is chosen once, at the press, so a corner keeps the drag even when the pointer
    // later leaves its reach.
    handle = CropGeometry::handleAt(cut, imagePoint, fit().scale);
    // Used by a move, so the crop doesn't jump to the pointer: pressed at (150, 120) in a crop at
    // (100, 100), the grab is (50, 20), and a drag to (200, 150) puts the crop at (150, 130).
    grab = imagePoint - cut.topLeft();
}

void CropCanvas::dragMoved(const QPointF &imagePoint)
{
    // With no handle the crop comes back unchanged, and setCrop then skips the repaint.
    setCrop(CropGeometry::dragged(cut, handle, imagePoint, grab, QSizeF(imageSize())));
}

CropWindow::CropWindow(const Ctx &ctx, QImage image, QWidget *parent)
    : QWidget(parent)
    , picture(std::move(image))
    , view(new CropCanvas)
{
    setObjectName(u"crop-window"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 16, 24, 8);
    column->setSpacing(10);
    column->addWidget(view, 1);
    turnButton = new SmallButton(tr2(ctx, u"Turn"_s, u"ঘোরান"_s), [this] { turn(); }, u"rotate_right"_s);
    turnButton->setObjectName(u"crop-turn"_s);
    wholeButton = new SmallButton(tr2(ctx, u"Whole photo"_s, u"পুরো ছবি"_s), [this] { whole(); }, u"crop_free"_s);
    wholeButton->setObjectName(u"crop-whole"_s);
    column->addWidget(smallButtonRow({ turnButton, wholeButton }));
    making = new KitLabel(tr2(ctx, u"Making it 1000 px"_s, u"১০০০ px করা হচ্ছে"_s), 12.5, QFont::Normal, &TolloraColors::muted);
    making->setObjectName(u"crop-making"_s);
    making->hide();
    column->addWidget(making);
    showPicture();
}

void CropWindow::showPicture()
{
    // The full picture sets the coordinates and the preview is just what gets painted, so the crop
    // can go to IdImage::make without scaling.
    view->show(picture, previewOf(picture));
    // A turn swaps width and height, so the old crop may no longer fit; any crop drawn before is
    // dropped.
    view->setCrop(CropGeometry::startCrop(QSizeF(picture.size())));
}

void CropWindow::turn()
{
    if (busy)
        return;
    picture = IdImage::turn(picture);
    showPicture();
}

void CropWindow::whole()
{
    if (!busy)
        view->setCrop(QRectF(QPointF(0, 0), QSizeF(picture.size())));
}

QCoro::Task<> CropWindow::use()
{
    if (busy)
        co_return;
    // Set before the first wait, so a second press returns at once. It stays set after success and
    // is cleared only on failure, so the user can try again.
    busy = true;
    for (QWidget *button : { static_cast<QWidget *>(turnButton), static_cast<QWidget *>(wholeButton) })
        button->setEnabled(false);
    making->show();
    // The window can be shut while the JPEG is made; no member may be touched after the wait
    // without this check.
    const QPointer<CropWindow> alive(this);
    auto making = IdImage::make(picture, view->crop());
    QByteArray jpeg;
    try {
        jpeg = co_await making;
    } catch (...) {
        if (alive) {
            busy = false;
            turnButton->setEnabled(true);
            wholeButton->setEnabled(true);
            // The local task hides the label of the same name, hence this->.
            this->making->hide();
        }
        // Passed on to whoever awaits use(), even when the window is gone.
        throw;
    }
    if (alive)
        Overlay::close(this, QVariant::fromValue(jpeg));
}

QCoro::Task<Cropped> openCropWindow(ProviderContainer &container, QWidget *context, QByteArray bytes)
{
    const QPointer<QWidget> asked(context);
    auto reading = IdImage::read(std::move(bytes));
    const IdImage::ReadPhoto read = co_await reading;
    // The asking screen may have closed during the read, and there is then nothing to show the
    // panel over.
    if (!asked)
        co_return Cropped {};
    if (!read.image)
        co_return Cropped { std::nullopt, read.problem };
    const PanelBuilder build = [&container, image = *read.image](QWidget *at, bool sheet) -> std::unique_ptr<QWidget> {
        const Ctx &ctx = Ctx::of(at);
        auto *body = new CropWindow(ctx, image);
        auto frame = idWindowFrame(container, ctx,
            { .sheet = sheet,
                .title = tr2(ctx, u"Crop the photo"_s, u"ছবি কাটুন"_s),
                .subtitle = tr2(ctx,
                    u"Drag the yellow corners to the edges of the card. Only what is inside is kept, so the photo is smaller and clearer."_s,
                    u"হলুদ কোণগুলো টেনে কার্ডের কিনারায় আনুন। ভিতরের অংশটুকুই থাকবে, তাই ছবি ছোট আর পরিষ্কার হয়।"_s),
                .body = body,
                .goLabel = tr2(ctx, u"Use this"_s, u"এটাই নিন"_s),
                .goIcon = u"check"_s,
                .goTone = GoTone::create,
                .goKey = u"crop-use"_s,
                .onGo = [held = QPointer<CropWindow>(body)]() -> QCoro::Task<> {
                    // A press after the body is gone does nothing.
                    if (held)
                        co_await held->use();
                } },
            nullptr);
        frame->setObjectName(u"crop-frame"_s);
        return frame;
    };
    auto shown = showDeskPanelAs<QByteArray>(
        asked, build, CropWindow::windowWidth, { .height = CropWindow::windowHeight, .tall = true });
    // Empty when the panel was shut without an answer, which leaves both fields of Cropped none.
    const std::optional<QByteArray> jpeg = co_await shown;
    co_return Cropped { jpeg, std::nullopt };
}
