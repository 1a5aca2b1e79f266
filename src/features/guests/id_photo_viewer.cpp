/*
 * Shows one side of a guest's ID in a desk panel, with a slanted watermark painted over the photo.
 * openIdPhoto builds the frame around an IdPhotoViewer, which begins with a loader and fetches the
 * photo when it is first shown. When the fetch ends, the loader gives way to an error line or to a
 * WatermarkedPhoto with a note below it. The stamp takes its time from the viewer's construction
 * and its names from the container after the fetch.
 */
#include "id_photo_viewer.h"

#include "core/async/alive.h"
#include "core/async/clock.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/state/provider_container.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/desk/desk_foot.h"
#include "core/widgets/desk/desk_frame.h"
#include "core/widgets/desk/show_desk_panel.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/pane_layout.h"
#include "features/bills/bill_paper_state.h"
#include "guest_sheet/guest_sheet_rules.h"
#include "guests_state.h"
#include "id_kind.h"
#include "id_windows/id_window_frame.h"
#include "photos_note.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// In radians, about 20 degrees; the minus sign makes the lines rise to the right.
constexpr qreal stampTurn = -0.35;
constexpr qreal photoRadius = 12;
// The first byte is the alpha: 0x66 is 102 of 255, white at 40 percent, and 0x55 below is 85,
// black at a third.
constexpr QRgb stampInk = 0x66FFFFFF;
constexpr QRgb stampShadow = 0x55000000;

} // namespace

WatermarkedPhoto::WatermarkedPhoto(QImage shown, QStringList stamp, QWidget *parent)
    : QWidget(parent)
    , photo(std::move(shown))
    , lines(std::move(stamp))
{
    setObjectName(u"viewer-photo"_s);
    // Read from the member, because the parameter has been moved from by now. It gives the painted
    // words to assistive tools, which cannot read them off the picture.
    setAccessibleName(lines.join(u'\n'));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Without this flag the layout would not ask heightForWidth and would go by the size hint.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// At width 600 a 1000 x 750 photo asks for 450, while a 750 x 1000 one would need 800 and is held
// at 520. paintEvent then fits that one as 390 x 520 in the middle. The null check also keeps the
// division from meeting a zero width.
int WatermarkedPhoto::heightForWidth(int width) const
{
    if (photo.isNull())
        return 0;
    return std::min(tallest, int(std::ceil(width * qreal(photo.height()) / photo.width())));
}

QSize WatermarkedPhoto::sizeHint() const { return { 600, heightForWidth(600) }; }

void WatermarkedPhoto::paintEvent(QPaintEvent *)
{
    if (photo.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF fitted = QSizeF(photo.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    const QRectF box(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    QPainterPath clip;
    clip.addRoundedRect(box, photoRadius, photoRadius);
    // Set before the painter is moved and turned, so the clip stays upright on the photo and cuts
    // off words that reach past its rounded edge.
    painter.setClipPath(clip);
    painter.drawImage(box, photo);
    QFont font = painter.font();
    font.setPixelSize(22);
    font.setWeight(QFont::ExtraBold);
    painter.setFont(font);
    // The origin moves to the photo's centre first, so the turn is about that point and not the
    // widget's corner.
    painter.translate(box.center());
    painter.rotate(qRadiansToDegrees(stampTurn));
    // Centred on the new origin and twice the photo's size each way, which leaves long lines room
    // on both sides.
    const QRectF words(-box.width(), -box.height(), 2 * box.width(), 2 * box.height());
    const QString text = lines.join(u'\n');
    // A soft shadow of two pixels: the words drawn round their place, the shadow's colour shared
    // out between the eight steps.
    QColor shadow = QColor::fromRgba(stampShadow);
    // 85 / 4 gives an alpha of 21 for each pass; where passes overlap, the shadow builds up
    // darker.
    shadow.setAlpha(shadow.alpha() / 4);
    painter.setPen(shadow);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0)
                painter.drawText(words.translated(2 * dx, 2 * dy), Qt::AlignCenter, text);
    painter.setPen(QColor::fromRgba(stampInk));
    painter.drawText(words, Qt::AlignCenter, text);
}

QString viewerTitle(const Ctx &ctx, const StayGuest &guest, const QString &side)
{
    return GuestSheetRules::shownName(ctx, guest.name) + u" · "_s + sideWords(ctx, side);
}

// The container is kept by reference and must outlive the viewer; booking, guest and side are its
// own copies. The opening time is taken here, so a slow fetch does not shift the time in the
// stamp.
IdPhotoViewer::IdPhotoViewer(
    ProviderContainer &container, const Ctx &ctx, Booking shownBooking, StayGuest shownGuest, QString shownSide, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , words(ctx)
    , booking(std::move(shownBooking))
    , guest(std::move(shownGuest))
    , side(std::move(shownSide))
    , opened(Clock::current().now())
    , column(new QVBoxLayout(this))
{
    setObjectName(u"id-photo-viewer"_s);
    column->setContentsMargins(0, 16, 0, 8);
    column->setSpacing(12);
    showBody(new BrandLoader(64));
}

void IdPhotoViewer::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A widget can get several show events, for instance when hidden and shown again. The flag is
    // set before fetch runs, so the photo is requested once per viewer.
    if (!std::exchange(fetched, true))
        fetch();
}

void IdPhotoViewer::showBody(QWidget *widget)
{
    clearLayout(column);
    column->addWidget(widget);
}

// Gives three lines in every case; with no current hotel the last one is empty.
QStringList IdPhotoViewer::stamp() const
{
    const std::optional<HotelSummary> hotel = container.read(currentHotelProvider);
    return { tr2(words, u"Opened by "_s, u"খুলেছেন "_s) + container.read(myNameProvider),
        BookingWordsX::dayDate(words, opened) + u" · "_s + BookingWordsX::time(words, opened),
        hotel ? hotel->name() : QString() };
}

QCoro::Task<> IdPhotoViewer::fetch()
{
    const std::shared_ptr<GuestsApi> api = container.read(guestsApiProvider);
    // The viewer may be closed while the request runs. After the await no member may be touched
    // until this has been checked, and that includes words in the catch block.
    const Alive alive(this);
    QString failure;
    std::optional<QByteArray> bytes;
    try {
        if (!api)
            throw std::runtime_error("no hotel is open");
        auto opening = api->open(booking.id, guest.id, side);
        bytes = co_await opening;
    } catch (const std::exception &e) {
        failure = alive ? errorText(words, e) : QString();
    }
    if (!alive)
        co_return;
    const QImage photo = bytes ? QImage::fromData(*bytes) : QImage();
    // Bytes that do not decode count as a failure too. An error caught above keeps its own text,
    // unless that text is empty.
    if (failure.isEmpty() && photo.isNull())
        failure = tr2(words, u"The photo could not be taken. Try again."_s, u"ছবিটা নেওয়া গেল না। আবার চেষ্টা করুন।"_s);
    if (!failure.isEmpty()) {
        auto *line = new KitLabel(failure, 13.5, QFont::Medium, &TolloraColors::danger);
        line->setObjectName(u"viewer-error"_s);
        showBody(line);
        co_return;
    }
    // Has no parent until showBody puts it into the column, which hands it to the viewer.
    auto *shown = new QWidget;
    auto *inner = new QVBoxLayout(shown);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(10);
    inner->addWidget(new WatermarkedPhoto(photo, stamp()));
    inner->addWidget(new KitLabel(whoSeesIdPhotos(words), 12.5, QFont::Normal, &TolloraColors::muted));
    showBody(shown);
}

QCoro::Task<> openIdPhoto(ProviderContainer &container, QWidget *context, Booking booking, StayGuest guest, QString side)
{
    // Every call of the builder makes a new viewer, with its own opening time and its own fetch.
    // The values are copied in, but the container is held by reference and must outlive the panel.
    const PanelBuilder build = [&container, booking, guest, side](QWidget *at, bool sheet) -> std::unique_ptr<QWidget> {
        const Ctx &ctx = Ctx::of(at);
        QStringList facts { idKindWords(ctx, guest.idType) };
        // Left out when empty, so the joined subtitle shows no doubled separator.
        if (!guest.idShown.isEmpty())
            facts.append(guest.idShown);
        facts.append(BookingWordsX::bookingNo(ctx, booking.number));
        auto frame = std::make_unique<DeskFrame>(DeskFrameOptions { .sheet = sheet,
            .title = viewerTitle(ctx, guest, side),
            .subtitle = facts.join(u" · "_s),
            .help = guestIdsGuide,
            .helpText = guestIdsHelpText(ctx),
            .container = &container,
            .body = new IdPhotoViewer(container, ctx, booking, guest, side),
            .foot = new DeskFoot({ .sheet = sheet }),
            .scroll = true });
        frame->setObjectName(u"viewer-frame"_s);
        return frame;
    };
    auto shown = showDeskPanel(context, build, IdPhotoViewer::windowWidth);
    co_await shown;
}
