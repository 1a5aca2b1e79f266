/*
 * Plays one timed run from 0 to 1 and derives the whole picture from its value: the children's
 * places and opacities in place(), the glow and mark in paintEvent(). The first show builds the
 * wordmark and starts the run; later context changes and resizes only lay things out again or,
 * when motion is turned off, finish the run. Two events try to leave the page, the end of the run
 * and a change of the session, and both go through maybeLeave(), which lets only one navigation
 * through.
 */
#include "splash_screen.h"

#include "core/auth/auth_controller.h"
#include "core/format/l10n_x.h"
#include "core/layout/screen_size.h"
#include "core/motion/animation.h"
#include "core/motion/easing.h"
#include "core/routing/router.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/brand/powered_by.h"
#include "core/widgets/brand/wordmark.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/mark_painter.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal phoneMark = 150;
constexpr qreal wideMark = 200;
// The glow's box is 1.5 times the mark, so 225 for the phone's 150 and 300 for the wide 200. The
// column is measured with this box, not with the mark.
constexpr qreal glowShare = 1.5;
constexpr qreal phoneWordmark = 36;
constexpr qreal wideWordmark = 46;
constexpr int afterWordmark = 8;
constexpr int poweredByLift = 36;
constexpr qreal riseDistance = 12;
// The mark is complete at this share of the run.
constexpr double markDoneAt = 0.68;
// Centre and rim share one colour and differ only in alpha, so the halo fades out without shifting
// its hue.
constexpr QRgb glowCentre = 0x59FDC330;
constexpr QRgb glowRim = 0x00FDC330;
constexpr QRgb softWhite = 0xC7FFFFFF;
constexpr QRgb taglineColor = 0xFFFDC330;
const TextLook taglineLook { .size = 15, .letterSpacing = 0.2 };

const CubicBezier easeInOut(0.42, 0, 0.58, 1);
const CubicBezier riseCurve(0.22, 1.0, 0.36, 1.0);

// A slice of the run with its own easing. The curve is held by reference, so it must outlive the
// segment; the curves above are defined first in this file and are therefore ready when the
// segments are built.
struct Segment {
    double begin;
    double end;
    const CubicBezier &curve;

    // Before the slice this eases 0 and after it 1. For the wordmark's 0.60 to 0.82, t = 0.71 is
    // halfway, so the curve is asked for 0.5.
    double at(double t) const { return curve.at(std::clamp((t - begin) / (end - begin), 0.0, 1.0)); }
};

const Segment glow { 0.05, 0.68, easeInOut };
const Segment wordmarkIn { 0.60, 0.82, riseCurve };
const Segment taglineIn { 0.68, 0.90, riseCurve };
const Segment poweredByIn { 0.76, 1.0, easeInOut };

QString taglineWords(const Ctx &ctx) { return tr2(ctx, u"Hotel management, made simple"_s, u"হোটেল চালানো এখন সহজ"_s); }

QLinearGradient pageGradient(const QRectF &page, bool dark)
{
    QLinearGradient g(page.topLeft(), page.bottomRight());
    if (dark) {
        g.setStops({ { 0, QColor::fromRgba(0xFF0A63D0) }, { 0.45, QColor::fromRgba(0xFF0442A6) },
            { 1, QColor::fromRgba(0xFF022266) } });
    } else {
        g.setStops({ { 0, QColor::fromRgba(0xFF1EA4FD) }, { 0.4, QColor::fromRgba(0xFF0A73E8) },
            { 0.75, QColor::fromRgba(0xFF0047B8) }, { 1, QColor::fromRgba(0xFF002F8C) } });
    }
    return g;
}

// The widget must carry the effect made by fadeOf(): the cast is unchecked.
void setOpacity(QWidget *w, double value)
{
    auto *effect = static_cast<QGraphicsOpacityEffect *>(w->graphicsEffect());
    effect->setOpacity(std::clamp(value, 0.0, 1.0));
    // Fully shown, the child draws itself: an effect at full opacity drops it from grabbed pictures.
    effect->setEnabled(value < 1);
}

// Starts at zero opacity so that the child cannot flash before the first frame places it.
QGraphicsOpacityEffect *fadeOf(QWidget *w)
{
    auto *effect = new QGraphicsOpacityEffect(w);
    effect->setOpacity(0);
    return effect;
}

} // namespace

SplashScreen::SplashScreen(ProviderContainer &container, Router &router, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , router(router)
    , run(std::make_unique<ValueAnimation>(this, 0))
    , tagline(new TextBlock(QString(), taglineLook, QColor::fromRgba(softWhite), Qt::AlignHCenter, QAccessible::StaticText, this))
    , poweredBy(new PoweredBy(QColor::fromRgba(softWhite), QColor::fromRgba(taglineColor), {}, this))
{
    setObjectName(u"splash"_s);
    tagline->setGraphicsEffect(fadeOf(tagline));
    poweredBy->setGraphicsEffect(fadeOf(poweredBy));
    run->onFrame([this] {
        place();
        update();
    });
    run->onDone([this] { ended(); });
    container.listen(authProvider, this, [this](const AuthState &, const AuthState &) { maybeLeave(); });
}

SplashScreen::~SplashScreen() = default;

double SplashScreen::progress() const { return run->value(); }

qreal SplashScreen::markSide() const { return phone ? phoneMark : wideMark; }

// With a phone mark, a wordmark 40 high and a tagline 20 high the column is 225 + 40 + 8 + 20 =
// 293, so a page 693 high starts it at 200.
qreal SplashScreen::columnTop() const
{
    // The glow's box, the wordmark and the tagline stand as one column, centred upright.
    const qreal column = glowShare * markSide() + wordmark->sizeHint().height() + afterWordmark
        + tagline->heightForWidth(width());
    return (height() - column) / 2;
}

bool SplashScreen::event(QEvent *event)
{
    if (event->type() == CtxChangeEvent::type()) {
        const CtxChanges what = static_cast<CtxChangeEvent *>(event)->what();
        // A new language changes the tagline and a new screen size may change the wordmark, so
        // both take the same path.
        if (what & (CtxChange::Language | CtxChange::ScreenSize))
            fitToScreen();
        // Motion turned off meanwhile: the finished picture, at once.
        if ((what & CtxChange::ReduceMotion) && started && Ctx::of(this).reduceMotion)
            run->finish();
    }
    return QWidget::event(event);
}

void SplashScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only on screen does the run move: a hidden owner's animation jumps to its end.
    if (!started)
        start();
}

void SplashScreen::start()
{
    // Set before anything else, so a later show event does not start the run again.
    started = true;
    // The wordmark has to exist before the first frame, because place() does nothing without it.
    fitToScreen();
    // With motion reduced the run ends at once, and its end leaves as any end does: a session
    // known before the splash listened is not waited for in vain.
    run->start(0, 1, std::chrono::milliseconds(durationMs), Easing::linear,
        Ctx::of(this).reduceMotion ? Motion::Instant : Motion::Animated);
}

void SplashScreen::ended()
{
    // maybeLeave() checks this flag, so it must be set before the call below.
    complete = true;
    place();
    update();
    maybeLeave();
}

// Reached from the end of the run and from each session change. If the session is known at 2
// seconds, that call returns because the run is not complete, and the call from ended() leaves; if
// it becomes known later, the listener's call does.
void SplashScreen::maybeLeave()
{
    if (left || !complete || !isVisible())
        return;
    if (std::holds_alternative<AuthUnknown>(container.read(authProvider)))
        return;
    left = true;
    // Last: the router may replace this page at once.
    router.go(router.home());
}

void SplashScreen::fitToScreen()
{
    const Ctx &ctx = Ctx::of(this);
    const bool nowPhone = ScreenSizeX::isPhone(ctx);
    // The wordmark takes its size when it is built, so it is replaced only when the screen crosses
    // between phone and wide.
    if (!wordmark || nowPhone != phone) {
        phone = nowPhone;
        delete wordmark;
        wordmark = new Wordmark(phone ? phoneWordmark : wideWordmark, true, this);
        wordmark->setGraphicsEffect(fadeOf(wordmark));
        // A child added to a parent already on screen stays hidden until it is shown.
        wordmark->show();
    }
    tagline->setText(taglineWords(ctx));
    place();
}

void SplashScreen::resizeEvent(QResizeEvent *) { place(); }

void SplashScreen::place()
{
    if (!wordmark)
        return;
    const double t = run->value();
    const qreal box = glowShare * markSide();
    const QSize words = wordmark->sizeHint();
    const int taglineHeight = tagline->heightForWidth(width());
    const qreal top = columnTop();
    // The offset shrinks from 12 to 0 as the slice runs; at an eased value of 0.75 the line still
    // sits 3 below its final place.
    const auto rise = [t](const Segment &segment) { return (1 - segment.at(t)) * riseDistance; };
    wordmark->setGeometry(
        QRect(int((width() - words.width()) / 2), int(top + box + rise(wordmarkIn)), words.width(), words.height()));
    tagline->setGeometry(
        QRect(0, int(top + box + words.height() + afterWordmark + rise(taglineIn)), width(), taglineHeight));
    const QSize maker = poweredBy->sizeHint();
    poweredBy->setGeometry(
        QRect((width() - maker.width()) / 2, height() - poweredByLift - maker.height(), maker.width(), maker.height()));
    setOpacity(wordmark, wordmarkIn.at(t));
    setOpacity(tagline, taglineIn.at(t));
    setOpacity(poweredBy, poweredByIn.at(t));
}

const QImage &SplashScreen::backdrop(bool dark)
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    // At a ratio of 1.5 an 800 by 600 page needs a 1200 by 900 picture. A change of size, ratio or
    // theme makes the old one stale.
    if (backdropPicture.size() != pixels || backdropPicture.devicePixelRatio() != ratio || backdropDark != dark) {
        backdropPicture = QImage(pixels, QImage::Format_RGB32);
        // Set before the painter opens, so that the gradient below is drawn in the page's logical
        // coordinates.
        backdropPicture.setDevicePixelRatio(ratio);
        backdropDark = dark;
        QPainter painter(&backdropPicture);
        painter.fillRect(rect(), pageGradient(QRectF(rect()), dark));
    }
    return backdropPicture;
}

void SplashScreen::paintEvent(QPaintEvent *)
{
    const Ctx &ctx = Ctx::of(this);
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), backdrop(ctx.colors.isDark));
    painter.setRenderHint(QPainter::Antialiasing);
    // columnTop() reads the wordmark, so without one only the backdrop is drawn.
    if (!wordmark)
        return;
    const double t = run->value();
    const qreal s = markSide();
    const qreal box = glowShare * s;
    const QPointF centre(width() / 2.0, columnTop() + box / 2);
    // Saved so that the glow's opacity does not dim the mark painted after it.
    painter.save();
    painter.setOpacity(std::clamp(glow.at(t), 0.0, 1.0));
    QRadialGradient halo(centre, box / 2);
    halo.setColorAt(0, QColor::fromRgba(glowCentre));
    halo.setColorAt(1, QColor::fromRgba(glowRim));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(centre, box / 2, box / 2);
    painter.restore();
    painter.translate(centre - QPointF(s / 2, s / 2));
    // The mark builds over the first 0.68 of the run: t = 0.34 gives half of it, and the clamp
    // keeps it complete afterwards.
    MarkPainter(std::clamp(t / markDoneAt, 0.0, 1.0), 1, 0, true).paint(painter, QSizeF(s, s));
}
