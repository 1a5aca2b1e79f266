#pragma once
// Holds the context of a widget tree and tells the tree when it changes. The state container
// feeds language and theme into the window's root; a print builds a root of its own with the
// print's language.

#include "core/layout/screen_size.h"
#include "core/motion/animation.h"
#include "core/theme/ctx.h"

#include <QEvent>
#include <QFlags>
#include <QObject>

#include <chrono>

enum class CtxChange {
    Language = 0x1,
    Colors = 0x2,     // every frame of a theme change
    Brightness = 0x4, // the set turned from light to dark or back
    ScreenSize = 0x8, // phone, tablet or desktop
    ReduceMotion = 0x10,
};
Q_DECLARE_FLAGS(CtxChanges, CtxChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(CtxChanges)

// Sent to every widget under the root when anything but the colours alone changes; painted
// views need not listen, as the root repaints itself and everything on it.
class CtxChangeEvent final : public QEvent {
public:
    explicit CtxChangeEvent(CtxChanges what) : QEvent(type()), changes(what) {}
    static QEvent::Type type();
    CtxChanges what() const { return changes; }

private:
    CtxChanges changes;
};

// Whether `event` is a moment for `view` to read its words and colours: the context changed, the
// view was shown, or it was polished or re-parented while under a root. Views are often built
// and polished before they join the window, where the context would still be the default.
bool contextArrived(const QWidget *view, const QEvent *event);
// Whether `event` finds `view` standing under its root: polished, re-parented or shown there. A
// view that reads its context once, or asks for data in its language, waits for this moment.
bool placedUnderRoot(const QWidget *view, const QEvent *event);

class CtxRoot final : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds themeDuration{450};

    // Attaches to `root`, which owns it. The width follows the root's own width from then on.
    CtxRoot(QWidget *root, const Ctx &initial);
    ~CtxRoot() override;

    // The root at `view` or nearest above it; none outside every root.
    static CtxRoot *find(const QWidget *view);

    const Ctx &ctx() const;
    QWidget *root() const { return rootWidget; }

    void setLanguage(Language language);
    // To the dark or the light set, blending over 450 ms unless instant or motion is reduced.
    // Stock widgets switch once, when the blend turns; painted views repaint every frame.
    void setDark(bool dark, Motion how);
    void setReduceMotion(bool reduce);

Q_SIGNALS:
    void changed(CtxChanges what);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showColors(const TolloraColors &colors);
    void apply(CtxChanges what);
    void tellViews(CtxChanges what);

    QWidget *rootWidget;
    // The width is read from the root as it is asked for: a root never shown gets no resize events.
    mutable Ctx current;
    ScreenSize toldSize;
    TolloraColors themeFrom, themeTo;
    ValueAnimation themeAnimation;
};
