/*
 * Puts a modal card with a loader and a message over the window, and gives the caller a function
 * that takes it away. showBusy builds a BusyPanel, moves it into the overlay and keeps only a weak
 * pointer to it. The panel refuses close events until release() has run, so the function returned
 * must call release() before it asks the overlay to close.
 */
#include "show_busy.h"

#include "core/overlay/overlay.h"
#include "core/theme/ctx.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/form/kit_text.h"

#include <QCloseEvent>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal loaderSize = 64;
constexpr qreal messageSize = 15;
constexpr int messageGap = 14;
constexpr int cardWidth = 320;

// Holds the card; only its close function lets it go.
class BusyPanel final : public QWidget {
public:
    explicit BusyPanel(const QString &message)
    {
        setObjectName(u"rep-busy"_s);
        auto *inside = new QWidget;
        auto *column = new QVBoxLayout(inside);
        column->setContentsMargins(0, 8, 0, 8);
        column->setSpacing(messageGap);
        column->addWidget(new BrandLoader(loaderSize), 0, Qt::AlignHCenter);
        auto *words = new KitLabel(message, messageSize, QFont::DemiBold, &TolloraColors::ink);
        words->setAlignment(Qt::AlignHCenter);
        words->setWordWrap(true);
        column->addWidget(words);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new TolloraCard(inside));
        setAccessibleName(message);
    }

    void release() { released = true; }

protected:
    void closeEvent(QCloseEvent *event) override { event->setAccepted(released); }

private:
    bool released = false;
};

// The card brings its own surface and shadow: the layer adds only its barrier.
OverlayLook bareLook(const QWidget *layer)
{
    const TolloraColors &colors = Ctx::of(layer).colors;
    OverlayLook look { .barrier = colors.barrier, .surface = Qt::transparent, .line = Qt::transparent };
    look.shadow.color = Qt::transparent;
    return look;
}

} // namespace

std::function<void()> showBusy(QWidget *context, const QString &message)
{
    auto panel = std::make_unique<BusyPanel>(message);
    // Taken before the move below, as `panel` is empty once the overlay owns the card. It turns
    // null by itself if the card is deleted first.
    QPointer<BusyPanel> shown = panel.get();
    const OverlayOptions options { .placement = OverlayPlacement::Window,
        .maxWidth = cardWidth,
        .radius = TolloraCard::radius,
        .reduceMotion = Ctx::of(context).reduceMotion,
        .look = bareLook,
        .accessibleName = message };
    Overlay::open(context, std::move(panel), options);
    // Shared on the heap because copying a std::function copies its captures: with one flag
    // between them, a call through a second copy does nothing either.
    auto closed = std::make_shared<bool>(false);
    return [shown, closed] {
        if (*closed)
            return;
        *closed = true;
        // The card may already be gone, for instance with its window.
        if (!shown)
            return;
        shown->release();
        Overlay::close(shown);
    };
}
