/*
 * Shows one child widget at a time and crossfades when it is swapped. setContent takes a picture
 * of the outgoing widget, deletes it, adopts the new one and restarts a single 0 to 1 animation.
 * Each frame moves the new widget through place() and repaints the overlay that holds the fading
 * picture. The end of the run releases the picture and hides the overlay. Layout requests and
 * resizes also go through place(), so the geometry stays right in the middle of a fade.
 */
#include "keyed_fade.h"

#include "core/paint/widget_picture.h"
#include "core/theme/ctx.h"

#include <QPainter>

class KeyedFade::Cover final : public QWidget {
public:
    explicit Cover(KeyedFade *owner)
        : QWidget(owner)
        , owner(owner)
    {
        // The overlay is raised above the new view, so clicks have to pass through it while it
        // fades.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (owner->old.isNull())
            return;
        QPainter painter(this);
        painter.setOpacity(1 - owner->fade.value());
        painter.drawPixmap(0, 0, owner->old);
    }

private:
    KeyedFade *owner;
};

KeyedFade::KeyedFade(std::chrono::milliseconds duration, qreal slide, QWidget *parent)
    : QWidget(parent)
    , duration(duration)
    , slide(slide)
    , cover(new Cover(this))
    , fade(this, 1)
{
    fade.onFrame([this] {
        place();
        cover->update();
    });
    fade.onDone([this] {
        old = QPixmap();
        cover->hide();
        place();
    });
    cover->hide();
}

void KeyedFade::setContent(const QString &key, QWidget *content, Motion how)
{
    // The caller has given `content` away by now, so an unused one is deleted here.
    if (view && key == shownKey) {
        delete content;
        return;
    }
    const bool animate = view && how == Motion::Animated && isVisible() && !Ctx::of(this).reduceMotion;
    // The picture must be taken before the old view is deleted below.
    if (animate)
        old = widgetPicture(view);
    delete view;
    view = content;
    shownKey = key;
    view->setParent(this);
    view->show();
    cover->raise();
    cover->setVisible(animate);
    updateGeometry();
    fade.start(animate ? 0 : 1, 1, duration, Easing::standard, animate ? Motion::Animated : Motion::Instant);
    place();
}

void KeyedFade::place()
{
    if (!view)
        return;
    // With a slide of 0.25, a width of 400 and the fade at 0.5, the view stands 50 px to the
    // right.
    const int offset = int(slide * width() * (1 - fade.value()));
    view->setGeometry(offset, 0, width(), heightForWidth(width()));
    cover->setGeometry(rect());
}

bool KeyedFade::event(QEvent *event)
{
    // The view asks for another size.
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        place();
    }
    return QWidget::event(event);
}

void KeyedFade::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

bool KeyedFade::hasHeightForWidth() const { return true; }

int KeyedFade::heightForWidth(int width) const
{
    if (!view)
        return 0;
    return view->hasHeightForWidth() ? view->heightForWidth(width) : view->sizeHint().height();
}

QSize KeyedFade::sizeHint() const { return view ? view->sizeHint() : QSize(); }

QSize KeyedFade::minimumSizeHint() const { return view ? view->minimumSizeHint() : QSize(); }
