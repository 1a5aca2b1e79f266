/*
 * Carries a form's unsaved state from a tab to a bar floating over the page. publishFor wraps the
 * tab's callbacks and queues a model; set stores it and emits changed; FloatingSaveBar::follow
 * then hands it to SaveBar, which rebuilds its buttons, and slides a picture of the bar in or out.
 * The real bar stays hidden during the slide and returns once it has risen. takeSaveKey stands
 * apart: it runs the save its caller passes, not the holder's.
 */
#include "save_bar.h"

#include "core/format/l10n_x.h"
#include "core/layout/screen_size.h"
#include "core/motion/animation.h"
#include "core/overlay/overlay_host.h"
#include "core/paint/box_shadow.h"
#include "core/paint/widget_picture.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/controls/painted_button.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/toast.h"
#include "core/widgets/wrap_row.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr int barGap = 12;
constexpr QMargins barPadding { 18, 10, 12, 10 };
constexpr int wordsAtLeast = 140;
constexpr auto slideTime = 320ms;
constexpr qreal slideShare = 0.4;
// Elevation 16: black at 54 % falls soft below the bar.
const Paint::BoxShadow barShadow { .color = QColor(0, 0, 0, 138), .blur = 16, .spread = -6, .offset = { 0, 8 } };
const TextLook wordsLook { .size = 14, .weight = QFont::DemiBold };
const TextLook hintLook { .size = 11, .weight = QFont::DemiBold };
constexpr qreal hintOpacity = 0.7;
constexpr qreal discardBorderOpacity = 0.6;

// Scales the alpha the colour already has: a share of 0.6 on an alpha of 0.5 gives 0.3.
QColor withAlpha(QColor color, qreal share)
{
    color.setAlphaF(color.alphaF() * share);
    return color;
}

// "Ctrl S" on the inverse colour, a little faded.
class KeyHint final : public QWidget {
public:
    KeyHint()
    {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        setAccessibleName(text);
    }
    // Rounded up, so a fractional text width is not cut at the edge.
    QSize sizeHint() const override { return { int(std::ceil(hintLook.width(text))), int(std::ceil(hintLook.lineBox())) }; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        drawTextLine(painter, QRectF(rect()), hintLook, text, withAlpha(Ctx::of(this).colors.onInverse, hintOpacity));
    }

private:
    const QString text = u"Ctrl S"_s;
};

ButtonStyle discardStyle(bool busy)
{
    return { .radius = 10,
        .padding = { 14, 0, 14, 0 },
        .minimum = { 40, SaveBar::buttonHeight },
        .label = { .size = 14, .weight = QFont::DemiBold },
        .colors = [busy](const TolloraColors &c) -> ButtonColors {
            // While busy the label drops to 0.45 of its alpha and the border to 0.6 × 0.45 = 0.27.
            const qreal faded = busy ? 0.45 : 1;
            return { Qt::transparent, withAlpha(c.onInverse, discardBorderOpacity * faded), withAlpha(c.onInverse, faded),
                withAlpha(c.onInverse, 0.12) };
        } };
}

// Outlined in the colour of text on the inverse colour; greyed and deaf while the save runs.
class DiscardButton final : public PaintedButton {
public:
    DiscardButton(const QString &label, std::function<void()> onTap, bool busy)
        : PaintedButton(label, {}, busy ? std::function<void()>() : std::move(onTap), discardStyle(busy), nullptr)
    {
        setEnabled(!busy);
    }
};

} // namespace

void SaveBarHolder::set(std::optional<SaveBarModel> candidate)
{
    // Callbacks are not compared: while presence and busy stay the same, those of the earlier
    // model remain in use, so they must read the form when they run and not carry captured values.
    // Equal presence is tested first, which makes reading `candidate->busy` valid whenever a model
    // is held.
    const bool same = bool(candidate) == bool(model) && (!model || model->busy == candidate->busy);
    if (same)
        return;
    model = std::move(candidate);
    Q_EMIT changed();
}

void SaveBarHolder::publish(std::optional<SaveBarModel> candidate)
{
    // With `this` as the timer's context, a publish still waiting is dropped when the holder is
    // destroyed.
    QTimer::singleShot(0, this, [this, candidate = std::move(candidate)] { set(candidate); });
}

void SaveBarHolder::publishFor(QObject *tab, bool changes, bool busy, std::function<void()> save, std::function<void()> discard)
{
    // No changes means no bar, even when `busy` is true.
    if (!changes) {
        publish(std::nullopt);
        return;
    }
    const QPointer<QObject> alive(tab);
    publish(SaveBarModel { .busy = busy,
        .onSave = [alive, save = std::move(save)] {
            if (alive)
                save();
        },
        .onDiscard = [alive, discard = std::move(discard)] {
            if (alive)
                discard();
        } });
}

SaveBar::SaveBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"save-bar"_s);
    // The shadow's room is added to the padding, giving margins of 36 left, 28 top, 30 right and
    // 28 bottom.
    setContentsMargins(barPadding + QMargins(shadowRoom, shadowRoom, shadowRoom, shadowRoom));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    new WrapRow(WrapRow::Align::End, barGap, this);
}

// Each call puts new buttons behind discardButton() and saveButton(), so fetch them again
// afterwards and do not keep the old pointers.
void SaveBar::setModel(SaveBarModel model)
{
    shown = std::move(model);
    build();
}

void SaveBar::build()
{
    const Ctx &ctx = Ctx::of(this);
    clearLayout(layout());
    auto *words = new TextBlock(tr2(ctx, u"Changes not saved yet"_s, u"বদল এখনও সেভ হয়নি"_s), wordsLook, &TolloraColors::onInverse);
    words->setMinimumWidth(wordsAtLeast);
    layout()->addWidget(words);
    if (!ScreenSizeX::isPhone(ctx))
        layout()->addWidget(new KeyHint);
    // The tap handlers read `shown` when tapped and do nothing when the model has no callback.
    discard = new DiscardButton(tr2(ctx, u"Discard"_s, u"বাদ দিন"_s), [this] {
        if (shown.onDiscard)
            shown.onDiscard();
    }, shown.busy);
    discard->setObjectName(u"save-bar-discard"_s);
    layout()->addWidget(discard);
    save = new BusyCreateButton(tr2(ctx, u"Save"_s, u"সেভ করুন"_s), [this] {
        if (shown.onSave)
            shown.onSave();
    }, BusyCreateButton::Options { .busy = shown.busy, .plain = true });
    save->setObjectName(u"save-bar-save"_s);
    save->setFixedHeight(buttonHeight);
    layout()->addWidget(save);
    updateGeometry();
}

// Wraps the row in the width left between the margins, then adds the vertical ones back: a width
// of 600 leaves 534 for the row, and a row 36 high gives 36 + 56 = 92.
int SaveBar::heightForWidth(int width) const
{
    const QMargins m = contentsMargins();
    return layout()->heightForWidth(width - m.left() - m.right()) + m.top() + m.bottom();
}

bool SaveBar::event(QEvent *event)
{
    // The language changes the words and the screen class decides on the key hint, so both need
    // new children. The bar's own colour is read at each paint and needs no rebuild.
    if (event->type() == CtxChangeEvent::type()
        && (static_cast<CtxChangeEvent *>(event)->what() & (CtxChange::Language | CtxChange::ScreenSize)))
        build();
    return QWidget::event(event);
}

void SaveBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The surface is drawn inset because a widget cannot paint outside its own rectangle. Blur 16,
    // spread -6 and offset 8 add up to 18, the same as shadowRoom.
    const QRectF surface = QRectF(rect()).adjusted(shadowRoom, shadowRoom, -shadowRoom, -shadowRoom);
    Paint::paintBoxShadow(painter, surface, radius, barShadow);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ctx::of(this).colors.inverse);
    painter.drawRoundedRect(surface, radius, radius);
}

// The share shown, run over the overshooting curve; the bar's picture moves while it runs.
class FloatingSaveBar::Slide {
public:
    explicit Slide(QWidget *owner)
        : share(owner, 0)
    {
    }
    ValueAnimation share;
    QPixmap picture;
    // The state being moved to, set as the slide starts: it is already false while the bar is
    // still sinking in view.
    bool showing = false;
};

namespace {

int sideMargin(const Ctx &ctx)
{
    if (ScreenSizeX::isDesktop(ctx))
        return 32;
    return ScreenSizeX::isPhone(ctx) ? 16 : 20;
}

} // namespace

FloatingSaveBar::FloatingSaveBar(SaveBarHolder *holder, QWidget *page)
    : QWidget(page)
    , holder(holder)
    , content(new SaveBar(this))
    , slide(std::make_unique<Slide>(this))
{
    setObjectName(u"floating-save-bar"_s);
    Toast::keepClear(content);
    hide();
    content->hide();
    // No layout places this widget, so it watches the page for resizes.
    page->installEventFilter(this);
    slide->share.onFrame([this] { update(); });
    // Without a picture paintEvent draws nothing; after a rise the real bar takes over and can be
    // clicked, after a sink the whole widget hides.
    slide->share.onDone([this] {
        slide->picture = {};
        if (slide->showing) {
            content->show();
        } else {
            hide();
        }
        update();
    });
    connect(holder, &SaveBarHolder::changed, this, &FloatingSaveBar::follow);
}

// Defaulted here, where Slide is complete, as the unique_ptr needs to delete it.
FloatingSaveBar::~FloatingSaveBar() = default;

// Starts out false, so a model that is already in the holder first appears when this is called
// with true.
void FloatingSaveBar::setAllowed(bool allowed)
{
    if (this->allowed == allowed)
        return;
    this->allowed = allowed;
    follow();
}

// Follows the target state: set from the start of the rise, when the bar itself is still hidden,
// and null from the start of the sink.
SaveBar *FloatingSaveBar::bar() const { return slide->showing ? content : nullptr; }

double FloatingSaveBar::shownShare() const { return slide->share.value(); }

void FloatingSaveBar::follow()
{
    const bool wanted = allowed && holder && holder->value();
    // Runs before the early return, so a bar already up still gets its new busy look. An emptied
    // holder leaves the last model in place, and that is what sinks away.
    if (wanted)
        content->setModel(*holder->value());
    if (wanted == slide->showing)
        return;
    slide->showing = wanted;
    // Geometry comes first, since the picture is taken at the bar's placed size.
    place();
    show();
    raise();
    // The picture moves while the real bar waits hidden.
    content->show();
    // The bar's children may have just been rebuilt; this lays them out now, without waiting for
    // the event loop, so the picture shows them in place.
    content->layout()->activate();
    slide->picture = widgetPicture(content);
    content->hide();
    slide->share.animateTo(wanted ? 1 : 0, slideTime, Easing::overshoot, Motion::Animated);
}

// Margins and gap are measured to the visible surface, not to the widget with its shadow. On a
// page of 1000 × 800 with side margin 20 the width is 960 + 36 = 996 and x is 2, so the surface
// starts at 20. With a height of 92 the top is 800 - 12 - 92 + 18 = 714, and the surface ends at
// 788, 12 above the edge.
void FloatingSaveBar::place()
{
    QWidget *page = parentWidget();
    const Ctx &ctx = Ctx::of(this);
    const int room = SaveBar::shadowRoom;
    const int width = std::min(maxWidth, page->width() - 2 * sideMargin(ctx)) + 2 * room;
    const int height = content->heightForWidth(width);
    const int top = page->height() - bottomGap - height + room;
    // Down to the page's edge, so the bar can rise from below its place.
    setGeometry((page->width() - width) / 2, top, width, page->height() - top);
    content->setGeometry(0, 0, width, height);
}

bool FloatingSaveBar::eventFilter(QObject *watched, QEvent *event)
{
    // A hidden bar is skipped: follow places it again before showing it.
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        place();
    return QWidget::eventFilter(watched, event);
}

void FloatingSaveBar::paintEvent(QPaintEvent *)
{
    if (slide->picture.isNull())
        return;
    QPainter painter(this);
    const double share = slide->share.value();
    // The overshoot takes the share past 1, so opacity is clamped but the drop is not. At a height
    // of 92 the picture starts 36.8 low; a share of 1.05 lifts it 1.84 above its place.
    painter.setOpacity(std::clamp(share, 0.0, 1.0));
    const qreal drop = (1 - share) * slideShare * content->height();
    painter.drawPixmap(QPointF(0, drop), slide->picture);
}

bool takeSaveKey(const QWidget *tab, const QKeyEvent *event, const std::function<void()> &save)
{
    if (event->key() != Qt::Key_S || !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    if (!tab->isVisible())
        return false;
    const OverlayHost *layer = OverlayHost::find(tab);
    // Finding no overlay layer counts as nothing lying above the tab.
    if (layer && !layer->openEntries().isEmpty())
        return false;
    // A held key's repeats are still taken, so they go no further, but they do not save again.
    if (!event->isAutoRepeat())
        save();
    return true;
}
