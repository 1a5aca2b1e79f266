/*
 * Puts counts, AC and floor or type names into the user's words, paints a tinted box and a single
 * line of styled spans, and runs a setup change on behalf of a widget. Both painters look their
 * colours up while painting, so new colours need only a repaint. The change runner folds its
 * outcome into one optional string, which callers must test for presence before they test it for
 * emptiness.
 */
#include "rooms_parts.h"

#include "core/async/alive.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/state/provider_container.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

QString bedsWords(const Ctx &ctx, qint64 beds)
{
    const QString n = L10nX::n(ctx, double(beds));
    // The Bengali noun keeps one form for each count, so the singular is handled for English
    // alone.
    if (L10nX::isBn(ctx))
        return n + u" বেড"_s;
    return beds == 1 ? u"1 bed"_s : n + u" beds"_s;
}

QString acWord(const Ctx &ctx, bool ac) { return ac ? tr2(ctx, u"AC"_s, u"এসি"_s) : tr2(ctx, u"Non-AC"_s, u"নন-এসি"_s); }

QString floorsWords(const Ctx &ctx, int floors)
{
    const QString n = L10nX::n(ctx, floors);
    if (L10nX::isBn(ctx))
        return n + u"টি ফ্লোর"_s;
    return floors == 1 ? u"1 floor"_s : n + u" floors"_s;
}

QString floorName(const SetupData &setup, const QString &floorId)
{
    const std::optional<Floor> floor = setup.floorOf(floorId);
    return floor ? floor->name : u"—"_s;
}

QString typeName(const SetupData &setup, const QString &roomTypeId)
{
    const std::optional<RoomType> type = setup.typeOf(roomTypeId);
    return type ? type->name : u"—"_s;
}

TintedBox::TintedBox(qreal radius, QWidget *parent)
    : QWidget(parent)
    , radius(radius)
{
}

void TintedBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const TolloraColors &c = Ctx::of(this).colors;
    painter.setPen(QPen(c.line, 1));
    painter.setBrush(c.fill);
    // The half-pixel inset centres the 1 px pen inside the widget; on the bare rectangle the outer
    // half of the line would be clipped.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

SpansLine::SpansLine(QList<Span> spans, QWidget *parent)
    : QWidget(parent)
    , spans(std::move(spans))
{
    setAccessibleName(text());
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QString SpansLine::text() const
{
    QString all;
    for (const Span &span : spans)
        all += span.text;
    return all;
}

QSize SpansLine::sizeHint() const
{
    qreal width = 0;
    qreal height = 0;
    for (const Span &span : spans) {
        width += span.look.width(span.text);
        height = std::max(height, span.look.lineBox());
    }
    return { int(std::ceil(width)), int(std::ceil(height)) };
}

QSize SpansLine::minimumSizeHint() const { return { 0, sizeHint().height() }; }

void SpansLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const TolloraColors &c = Ctx::of(this).colors;
    const qreal height = sizeHint().height();
    qreal left = 0;
    for (const Span &span : spans) {
        // In a widget 100 wide, spans of 70 and 50 get 70 and 30, and a third gets nothing.
        const qreal room = std::min(span.look.width(span.text), qreal(width()) - left);
        if (room <= 0)
            break;
        // Every span on the baseline of the tallest.
        const qreal top = (height - span.look.lineBox()) / 2;
        drawTextLine(painter, QRectF(left, top, room, span.look.lineBox()), span.look, span.text, c.*span.color);
        left += room;
    }
}

QCoro::Task<std::optional<QString>> runSetupChange(QWidget *view, ProviderContainer &container,
                                                   SetupController::Operation operation, ActionKey *sentUnder)
{
    const Alive alive(view);
    QString failed;
    std::exception_ptr failure;
    try {
        // A named task: g++ 12 destroys an argument made inside a co_await expression twice.
        auto running = container.notifier(setupProvider).change(std::move(operation));
        co_await running;
    } catch (const std::exception &error) {
        failure = std::current_exception();
        // The words need the view's context, so they are built only while the view lives.
        failed = alive ? errorText(Ctx::of(view), error) : QString();
    }
    // Leaves before sentUnder is touched: nothing here keeps that raw pointer valid once the view
    // is gone.
    if (!alive)
        co_return std::nullopt;
    if (sentUnder)
        sentUnder->settle(failure);
    if (leftUnconfirmed(failure))
        container.invalidate(setupProvider);
    co_return failed;
}
