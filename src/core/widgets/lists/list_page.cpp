/*
 * Supplies the moving parts around a list page, each driven by the page that owns it. ListControls
 * rebuilds its layout when told that the width's kind changed, and SearchPause reads the search
 * words when its timer ends. ListBody swaps the list for another view under a state string, which
 * decides whether a request builds anything at all. DrawerSlot watches its page for resizes and
 * places the drawer from one animated offset. Views handed to ListBody and drawers built for
 * DrawerSlot belong to them from then on.
 */
#include "list_page.h"

#include "core/async/clock.h"
#include "core/format/labels.h"
#include "core/motion/easing.h"
#include "core/theme/ctx.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/skeleton.h"
#include "core/widgets/wrap_row.h"

#include <QEvent>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr TextLook nothingLook { .size = 14 };

double drawerEase(double t)
{
    static constexpr CubicBezier curve(0.22, 1.0, 0.36, 1.0);
    return curve.at(t);
}

// Runs once on the watched page's first show, then goes.
class FirstShow final : public QObject {
public:
    FirstShow(QWidget *page, std::function<void()> start)
        : QObject(page)
        , start(std::move(start))
    {
        page->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        watched->removeEventFilter(this);
        // Queued, so `start` runs from the event loop after the show event has been handled. The
        // guarded pointer covers this object being deleted in between.
        QMetaObject::invokeMethod(watched, [self = QPointer(this)] {
            if (!self)
                return;
            self->start();
            self->deleteLater();
        }, Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void()> start;
};

} // namespace

ListControls::ListControls(QWidget *tabs, QWidget *search, Look look, QWidget *parent)
    : QWidget(parent)
    , tabs(tabs)
    , search(search)
    , look(look)
{
}

void ListControls::arrange(bool phone)
{
    // Before the first call there is no layout, so that call builds one even when `phone` equals
    // the initial false.
    if (layout() && phone == phoneLayout)
        return;
    phoneLayout = phone;
    // A widget holds one layout at a time, so the old one goes before the next is installed.
    delete layout();
    if (phone) {
        // Undoes the fixed widths the wide layout sets, which would otherwise keep the two from
        // filling the column.
        tabs->setMinimumWidth(0);
        tabs->setMaximumWidth(QWIDGETSIZE_MAX);
        search->setMinimumWidth(0);
        search->setMaximumWidth(QWIDGETSIZE_MAX);
        QVBoxLayout *column = columnOf(this, look.runGap);
        column->addWidget(tabs);
        column->addWidget(search);
    } else {
        tabs->setFixedWidth(look.tabsWidth);
        search->setFixedWidth(look.searchWidth);
        auto *row = new WrapRow(WrapRow::Align::Start, look.gap, this);
        row->setRunGap(look.runGap);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(tabs);
        row->addWidget(search);
    }
}

SearchPause::SearchPause(std::function<QString()> typedWords, std::function<void(const QString &)> changed)
    : timer(std::make_unique<Timer>())
{
    timer->setSingleShot(true);
    // The lambda holds `this`, so the object must stay where it was built. `last` starts empty:
    // words typed and erased again within one wait report nothing.
    QObject::connect(timer.get(), &Timer::timeout, timer.get(),
        [this, typedWords = std::move(typedWords), changed = std::move(changed)] {
            const QString next = typedWords().trimmed();
            if (next == last)
                return;
            last = next;
            changed(next);
        });
}

SearchPause::~SearchPause() = default;

void SearchPause::typed() { timer->start(wait); }

ListBody::ListBody(QWidget *box, int gap, QWidget *list)
    : owner(box)
    , placed(columnOf(box, gap))
    , list(list)
{
    // Nothing shows until the first show(), which matches `onList` starting as false.
    list->hide();
}

void ListBody::show(const QString &next, QWidget *replacement)
{
    if (next == shownState) {
        delete replacement;
        return;
    }
    shownState = next;
    if (view) {
        // Hidden at once so it never stands beside its successor, but deleted later, because a
        // button inside this view may be what led here.
        view->hide();
        view->deleteLater();
        view = nullptr;
    }
    onList = !replacement;
    list->setVisible(onList);
    if (replacement) {
        view = replacement;
        placed->addWidget(view);
    }
}

void ListBody::showError(const Ctx &ctx, const QString &error, std::function<void()> retry)
{
    // The error is part of the state, so a different error builds a new card while a repeated one
    // keeps the old.
    show(QStringLiteral("error:") + error, new TolloraCard(new ErrorBox(errorText(ctx, error), std::move(retry))));
}

void ListBody::showLoading(int count, int gap, qreal height, qreal radius)
{
    const QString loading = QStringLiteral("loading");
    // Checked here as well as in show(), to spare building placeholders that would be dropped.
    if (shownState == loading)
        return;
    auto *placeholders = new QWidget;
    QVBoxLayout *placed = columnOf(placeholders, gap);
    for (int i = 0; i < count; ++i)
        placed->addWidget(new Skeleton(height, std::nullopt, radius));
    show(loading, placeholders);
}

void ListBody::showNothing(const QString &line, const QString &name)
{
    auto *words = new TextBlock(line, nothingLook, &TolloraColors::muted);
    words->setObjectName(name);
    show(QStringLiteral("nothing:") + line, new TolloraCard(words));
}

void ListBody::setShown(bool shown)
{
    // Changes visibility and leaves the state alone, so showing again brings back whichever of the
    // two stood here.
    if (view)
        view->setVisible(shown);
    list->setVisible(shown && onList);
}

DrawerSlot::DrawerSlot(QWidget *page, int width, const QString &name)
    : QObject(page)
    , page(page)
    , width(width)
    , name(name)
    , slide(page, 1)
{
    this->slide.onFrame([this] { place(); });
    page->installEventFilter(this);
}

void DrawerSlot::open(const QString &key, const std::function<QWidget *()> &make)
{
    // `side` turns null if the drawer is deleted elsewhere, so the same key can then open it
    // again.
    if (side && shownKey == key)
        return;
    delete side;
    side = make();
    shownKey = key;
    side->setObjectName(name);
    side->show();
    side->raise();
    slide.start(1, 0, slideTime, drawerEase, Ctx::forMeasuring(page).reduceMotion ? Motion::Instant : Motion::Animated);
    place();
}

void DrawerSlot::close()
{
    delete side;
    shownKey.reset();
}

bool DrawerSlot::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == page && event->type() == QEvent::Resize)
        place();
    return false;
}

void DrawerSlot::place()
{
    if (!side)
        return;
    // On a page 1200 wide, a 400 wide drawer at offset 0.25 has its left edge at 900; at offset 1
    // it starts at 1200, just outside the page.
    const int left = page->width() - width + int(std::lround(slide.value() * width));
    side->setGeometry(left, 0, width, page->height());
}

void afterFirstShow(QWidget *page, std::function<void()> start) { new FirstShow(page, std::move(start)); }
