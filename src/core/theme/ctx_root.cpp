/*
 * Keeps one context per root widget and finds it for a view by walking up the parents through a
 * shared table. Changes of language, motion, colours and size class all end in apply(), which
 * raises the version, tells the views, repaints and emits changed(). A theme switch gets there
 * once per animation frame, through showColors(). The width is the exception: ctx() refreshes it
 * on demand, and views are told only when the size class turns.
 */
#include "ctx_root.h"

#include "core/layout/focus_order.h"

#include "core/layout/screen_size.h"
#include "core/theme/theme.h"

#include <QCoreApplication>
#include <QHash>
#include <QWidget>

namespace {

// Views look their root up on every paint: a table beats walking dynamic properties.
QHash<const QWidget *, CtxRoot *> &roots()
{
    static QHash<const QWidget *, CtxRoot *> table;
    return table;
}

QLocale localeOf(Language language)
{
    return language == Language::Bn ? QLocale(QLocale::Bengali, QLocale::India) : QLocale(QLocale::English);
}

} // namespace

QEvent::Type CtxChangeEvent::type()
{
    // Registered on the first call and kept, so that every event sent and every comparison uses
    // the same number.
    static const auto registered = QEvent::Type(QEvent::registerEventType());
    return registered;
}

namespace {
const Ctx fallback;
} // namespace

const Ctx &Ctx::of(const QWidget *view)
{
    if (const CtxRoot *root = CtxRoot::find(view))
        return root->ctx();
    static bool warned = false;
    if (!warned) {
        warned = true;
        qWarning("A view looked for its context outside every context root; it is drawn in English, light.");
    }
    return fallback;
}

const Ctx &Ctx::forMeasuring(const QWidget *view)
{
    const CtxRoot *root = CtxRoot::find(view);
    return root ? root->ctx() : fallback;
}

// Locale and theme are set directly, without apply(), so no view is told and changed() is not
// emitted. As toldSize starts from the initial context, a first resize within that size class
// stays silent too.
CtxRoot::CtxRoot(QWidget *root, const Ctx &initial)
    : QObject(root), rootWidget(root), current(initial), toldSize(ScreenSizeX::screen(initial)),
      themeAnimation(root, 1)
{
    roots().insert(root, this);
    root->installEventFilter(this);
    followReadingOrder();
    root->setLocale(localeOf(current.language));
    applyTheme(root, buildTheme(current.colors));
    themeAnimation.onFrame([this] { showColors(themeFrom.lerp(themeTo, themeAnimation.value())); });
}

// The pointer serves only as a table key here, since this can run while the root widget is itself
// being destroyed.
CtxRoot::~CtxRoot() { roots().remove(rootWidget); }

const Ctx &CtxRoot::ctx() const
{
    // Until the root is given a size of its own, the width it was made with stands.
    if (rootWidget->testAttribute(Qt::WA_Resized) && rootWidget->width() != current.width) {
        // Caches keyed on the version see the new width although no event is sent. The reference
        // given out earlier points at this same object, so its width changes as well.
        current.width = rootWidget->width();
        ++current.version;
    }
    return current;
}

bool contextArrived(const QWidget *view, const QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        return true;
    case QEvent::Polish:
    case QEvent::ParentChange:
        return CtxRoot::find(view) != nullptr;
    default:
        // The type is registered at run time, so it cannot be a case label.
        return event->type() == CtxChangeEvent::type();
    }
}

bool placedUnderRoot(const QWidget *view, const QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Polish:
    case QEvent::ParentChange:
        return CtxRoot::find(view) != nullptr;
    default:
        return false;
    }
}

CtxRoot *CtxRoot::find(const QWidget *view)
{
    const auto &table = roots();
    // The walk starts at the view itself and stops at the first match, so a nested root wins over
    // the one around it; a null view finds none.
    for (const QWidget *w = view; w; w = w->parentWidget()) {
        if (CtxRoot *root = table.value(w))
            return root;
    }
    return nullptr;
}

void CtxRoot::setLanguage(Language language)
{
    if (current.language == language)
        return;
    current.language = language;
    rootWidget->setLocale(localeOf(language));
    apply(CtxChange::Language);
}

void CtxRoot::setDark(bool dark, Motion how)
{
    const TolloraColors &target = dark ? TolloraColors::dark() : TolloraColors::light();
    // While a blend runs, isDark may not have turned yet: on the way from light to dark it can
    // still read light, and a call back to light must not be taken for nothing to do.
    if (!themeAnimation.isRunning() && current.colors.isDark == dark)
        return;
    // From what shows now, so a switch back halfway does not jump.
    themeFrom = current.colors;
    themeTo = target;
    themeAnimation.start(0, 1, themeDuration, Easing::linear, current.reduceMotion ? Motion::Instant : how);
}

void CtxRoot::setReduceMotion(bool reduce)
{
    if (current.reduceMotion == reduce)
        return;
    current.reduceMotion = reduce;
    if (reduce)
        themeAnimation.finish();
    apply(CtxChange::ReduceMotion);
}

bool CtxRoot::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == rootWidget && event->type() == QEvent::Resize) {
        // ctx() takes in the root's new width first, so the class is worked out from the size
        // after the resize. Going from one width to another within a class tells nobody.
        const ScreenSize size = ScreenSizeX::screen(ctx());
        if (size != toldSize) {
            toldSize = size;
            apply(CtxChange::ScreenSize);
        }
    }
    return QObject::eventFilter(watched, event);
}

void CtxRoot::showColors(const TolloraColors &colors)
{
    CtxChanges what = CtxChange::Colors;
    // Set only on a frame where isDark differs from the colours shown before, so the costly
    // restyling below is skipped on the other frames.
    if (colors.isDark != current.colors.isDark)
        what |= CtxChange::Brightness;
    current.colors = colors;
    apply(what);
}

void CtxRoot::apply(CtxChanges what)
{
    // Raised before anyone is told, so a view that reads its context on hearing the event already
    // finds the new version.
    ++current.version;
    // Stock widgets take the whole set they are heading for, not a blend.
    if (what & CtxChange::Brightness)
        applyTheme(rootWidget, buildTheme(current.colors.isDark ? TolloraColors::dark() : TolloraColors::light()));
    // A plain blend frame carries Colors alone and skips the views; the frame that turns the
    // brightness carries Colors and Brightness (0x2 | 0x4 = 0x6) and reaches them.
    if (what != CtxChanges(CtxChange::Colors))
        tellViews(what);
    rootWidget->update();
    Q_EMIT changed(what);
}

void CtxRoot::tellViews(CtxChanges what)
{
    // A view may rebuild others when it hears: each is held weakly until its turn.
    QList<QPointer<QWidget>> views{rootWidget};
    for (QWidget *view : rootWidget->findChildren<QWidget *>())
        views << view;
    // The root is looked up again at each view's turn, so one that an earlier view deleted or
    // moved elsewhere in the meantime is passed over.
    for (const QPointer<QWidget> &view : views) {
        // A nested root (a preview of a print, say) keeps its own context.
        if (view && find(view) == this) {
            CtxChangeEvent event(what);
            QCoreApplication::sendEvent(view, &event);
        }
    }
}
