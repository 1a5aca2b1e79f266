/*
 * Loads a stored photo, decodes it on a worker and shows the state it has reached. The reader
 * watches the provider, turns its values into a PhotoState and reports through a callback; the
 * widget answers by clearing its column and building the content for that state. The decoded
 * picture is stored before the shown state is reported, because the widget fetches it from the
 * reader at that moment. Tapping the picture opens the same decoded image in an overlay window.
 */
#include "entry_photo.h"

#include "core/async/alive.h"
#include "core/async/worker.h"
#include "core/format/l10n_x.h"
#include "core/overlay/overlay.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/widgets/brand/mini_loader.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/controls/top_icon_button.h"
#include "core/widgets/form/show_setup_panel.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pane_layout.h"
#include "features/accounts/accounts_state.h"

#include <QBuffer>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace {

constexpr int wholeWindowWidth = 960;
constexpr int wholeViewHeight = 620;
constexpr qreal zoomStep = 1.15;

QString photoWords(const Ctx &ctx) { return tr2(ctx, u"Photo of the paper bill"_s, u"কাগজের বিলের ছবি"_s); }

// The picture cropped to cover its box, with rounded corners; a tap opens it whole.
class CoverPicture final : public PaintedControl {
public:
    CoverPicture(QImage picture, std::function<void()> onTap)
        : PaintedControl(QAccessible::Button, nullptr)
        , picture(std::move(picture))
    {
        setObjectName(u"voucher-photo"_s);
        setFixedHeight(EntryPhoto::pictureHeight);
        setTap(std::move(onTap));
    }

protected:
    QString spokenName() const override { return photoWords(ctx()); }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), EntryPhoto::radius, EntryPhoto::radius);
        painter.setClipPath(shape);
        const QSizeF box = size();
        // Scales until both sides of the box are filled and centres the overflow, which the clip
        // cuts off. A 2000 by 1000 picture in a 300 by 180 box becomes 360 by 180 and starts at x
        // = -30.
        const QSizeF cover = QSizeF(picture.size()).scaled(box, Qt::KeepAspectRatioByExpanding);
        const QRectF target((box.width() - cover.width()) / 2, (box.height() - cover.height()) / 2, cover.width(), cover.height());
        painter.drawImage(target, picture);
        paintFeedback(painter, shape, QColor(255, 255, 255, 30));
    }

private:
    QImage picture;
};

// A muted tile with an icon and words, and an optional button.
class PhotoTile final : public QWidget {
public:
    PhotoTile(const QString &icon, const QString &words, QWidget *action)
        : icon(icon)
        , words(words)
        , withAction(action)
    {
        setFixedHeight(EntryPhoto::loaderHeight);
        setAccessibleName(words);
        QVBoxLayout *column = columnOf(this, 0, { 12, 12, 12, 10 });
        // The stretch pushes the button to the bottom, clear of the icon and words painted above
        // it.
        column->addStretch(1);
        if (action)
            column->addWidget(action, 0, Qt::AlignHCenter);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = Ctx::of(this).colors;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), EntryPhoto::radius, EntryPhoto::radius);
        painter.fillPath(shape, c.fill);
        painter.setPen(QPen(c.line, 1));
        painter.drawPath(shape);
        // With a button the icon moves up to 14, so the words end at 62 and leave the lower part
        // free. Without one, at the fixed height of 120, the icon starts at 34 and the words end
        // at 82.
        const qreal top = withAction ? 14 : height() / 2.0 - 26;
        Icon::paint(painter, QRectF(0, top, width(), 26), icon, c.muted, 26);
        drawTextLine(painter, QRectF(12, top + 28, width() - 24, 20), TextLook { .size = 12.5 }, words, c.muted, Qt::AlignHCenter);
    }

private:
    QString icon;
    QString words;
    bool withAction;
};

// Pans by dragging, zooms by the wheel around the pointer.
class ZoomView final : public QGraphicsView {
public:
    explicit ZoomView(const QImage &picture)
    {
        setObjectName(u"photo-whole"_s);
        // The view owns the scene through its parent, and the scene owns the item added to it, so
        // neither needs deleting by hand.
        setScene(new QGraphicsScene(this));
        auto *item = new QGraphicsPixmapItem(QPixmap::fromImage(picture));
        item->setTransformationMode(Qt::SmoothTransformation);
        scene()->addItem(item);
        setDragMode(QGraphicsView::ScrollHandDrag);
        setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
        setRenderHint(QPainter::SmoothPixmapTransform);
        setFrameShape(QFrame::NoFrame);
        setMinimumHeight(wholeViewHeight);
    }

    void fit() { fitInView(scene()->itemsBoundingRect(), Qt::KeepAspectRatio); }

protected:
    void wheelEvent(QWheelEvent *event) override
    {
        // The two factors are reciprocal, so one step in and one step out restore the scale. The
        // base handler is not called, which keeps the wheel from scrolling the view as well.
        const qreal by = event->angleDelta().y() > 0 ? zoomStep : 1 / zoomStep;
        scale(by, by);
    }
    // Fitting waits for the show event because the viewport has no reliable size in the
    // constructor. A later show event fits the picture again and drops the zoom the user had set.
    void showEvent(QShowEvent *event) override
    {
        QGraphicsView::showEvent(event);
        fit();
    }
};

// The image is taken by value so that the coroutine holds its own handle while the window is open,
// whatever the reader does with its picture.
QCoro::Task<> openWholePhoto(QWidget *context, QImage picture)
{
    auto panel = std::make_unique<QWidget>();
    panel->setObjectName(u"photo-window"_s);
    QVBoxLayout *column = columnOf(panel.get(), 8, { 12, 12, 12, 12 });
    auto *top = new QHBoxLayout;
    top->addStretch(1);
    // The raw pointer is taken before ownership of the panel moves to the overlay; the close
    // button needs it to name what to dismiss.
    QWidget *held = panel.get();
    auto *close = new TopIconButton(u"close"_s, tr2(Ctx::of(context), u"Close"_s, u"বন্ধ করুন"_s), [held] { Overlay::dismiss(held); });
    close->setObjectName(u"photo-window-close"_s);
    top->addWidget(close);
    column->addLayout(top);
    column->addWidget(new ZoomView(picture), 1);
    auto shown = Overlay::open(context, std::move(panel),
        setupPanelOverlay(context, OverlayPlacement::Window, { .width = wholeWindowWidth, .placement = OverlayPlacement::Window }));
    co_await shown;
}

} // namespace

// Scales while reading, so a large photo need not first be held at full size: 4000 by 3000 with a
// limit of 2000 is read as 2000 by 1500. Smaller pictures are not enlarged, and one whose size the
// reader cannot tell beforehand is read unscaled.
QImage decodePhoto(const QByteArray &bytes, int longest)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    // Applies the orientation stored in the file. A quarter turn only swaps the sides, so the
    // limit on the longest one still holds.
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && std::max(size.width(), size.height()) > longest)
        reader.setScaledSize(size.scaled(longest, longest, Qt::KeepAspectRatio));
    return reader.read();
}

// Only stores its arguments; nothing is read before start(). The reader must live as long as the
// owner, since the callbacks use this object while only the owner's life is tracked.
PhotoReader::PhotoReader(ProviderContainer &container, QString photoId, int longest, QObject *owner,
    std::function<void(PhotoState)> onState)
    : container(container)
    , id(std::move(photoId))
    , longest(longest)
    , owner(owner)
    , onState(std::move(onState))
{ }

void PhotoReader::start()
{
    container.watch(photoProvider(id), owner, [this](const AsyncValue<std::optional<QByteArray>> &value) { take(value); });
}

void PhotoReader::readAgain()
{
    // Must come before the invalidation: take() skips bytes equal to the last ones decoded, so an
    // undecodable photo that arrives unchanged would otherwise not be tried again.
    decodedFrom.clear();
    container.invalidate(photoProvider(id));
}

// An error counts as broken only once loading has ended; during a retry without an earlier value
// the state is reading. The value has two layers: the outer one says whether an answer came, the
// inner optional whether a photo exists.
void PhotoReader::take(const AsyncValue<std::optional<QByteArray>> &value)
{
    if (value.hasError() && !value.isLoading()) {
        onState(PhotoState::broken);
        return;
    }
    if (!value.hasValue()) {
        onState(PhotoState::reading);
        return;
    }
    if (!value.value()) {
        onState(PhotoState::none);
        return;
    }
    if (*value.value() != decodedFrom)
        decode(*value.value());
}

QCoro::Task<> PhotoReader::decode(QByteArray bytes)
{
    const Alive alive(owner);
    // Set before the await so that the same bytes arriving again start no second decode, and newer
    // bytes outdate this one. If B arrives while A is being decoded, A's result no longer matches
    // and is dropped.
    decodedFrom = bytes;
    // Awaited as a named task: a temporary in a co_await expression is not safe with this compiler.
    auto decoding = onWorker([bytes, side = longest] { return decodePhoto(bytes, side); });
    QImage picture = co_await decoding;
    if (!alive || bytes != decodedFrom)
        co_return;
    decoded = std::move(picture);
    onState(decoded.isNull() ? PhotoState::broken : PhotoState::shown);
}

EntryPhoto::EntryPhoto(ProviderContainer &container, const QString &photoId, QWidget *parent)
    : QWidget(parent)
    , column(columnOf(this))
    , reader(container, photoId, longestSide, this, [this](PhotoState state) { showState(state); })
{
    setObjectName(u"voucher-photo-box"_s);
    // The loader is placed before the watch starts, so a state reported during start() replaces it
    // rather than being overwritten by it.
    showState(State::reading);
    reader.start();
}

void EntryPhoto::showState(State state)
{
    // A repeated state is skipped, except shown, where a different picture may stand behind the
    // same state. The placedOnce flag lets the first reading state through, as shownState already
    // begins with that value.
    if (placedOnce && state == shownState && state != State::shown)
        return;
    placedOnce = true;
    shownState = state;
    clearLayout(column);
    const Ctx &ctx = Ctx::forMeasuring(this);
    switch (state) {
    case State::reading: {
        auto *box = new QWidget;
        box->setObjectName(u"photo-reading"_s);
        box->setFixedHeight(loaderHeight);
        QVBoxLayout *inner = columnOf(box);
        inner->addWidget(new MiniLoader(24), 0, Qt::AlignCenter);
        column->addWidget(box);
        break;
    }
    case State::none: {
        auto *tile = new PhotoTile(u"image_not_supported"_s, tr2(ctx, u"No photo"_s, u"ছবি নেই"_s), nullptr);
        tile->setObjectName(u"photo-none"_s);
        column->addWidget(tile);
        break;
    }
    case State::broken: {
        // After the tap: reading again takes this button away.
        auto *retry = new SmallButton(tr2(ctx, u"Try again"_s, u"আবার চেষ্টা করুন"_s), [this] {
            // Passing this widget as the context drops the queued call if the widget is destroyed
            // before it runs.
            QMetaObject::invokeMethod(this, [this] { reader.readAgain(); }, Qt::QueuedConnection);
        }, u"refresh"_s);
        retry->setObjectName(u"photo-retry"_s);
        auto *tile = new PhotoTile(u"broken_image"_s, tr2(ctx, u"The photo could not be read."_s, u"ছবিটা পড়া গেল না।"_s), retry);
        tile->setObjectName(u"photo-broken"_s);
        column->addWidget(tile);
        break;
    }
    case State::shown:
        column->addWidget(new CoverPicture(reader.picture(), [this] { openWhole(); }));
        break;
    }
}

void EntryPhoto::openWhole() { openWholePhoto(this, reader.picture()); }
