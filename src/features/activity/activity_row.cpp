/*
 * Joins a painted line and, if the row is expandable, a panel below it that grows open. The faces
 * do the wording, measuring and drawing; the widgets build them when a context arrives and take
 * their heights from them. A tap on the line runs the row's flip, which updates the line's
 * expanded state and starts the panel's animation.
 */
#include "activity_row.h"

#include "activity_row_parts.h"
#include "core/theme/ctx_root.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Only a reference to `item` is kept, so the item must outlive the line.
ActivityLine::ActivityLine(
    const ActivityItem &item, bool divider, QHash<QString, QString> names, bool openable, QWidget *parent)
    : PaintedControl(openable ? QAccessible::Button : QAccessible::StaticText, parent)
    , entry(item)
    , divider(divider)
    , names(std::move(names))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setObjectName(u"activity-"_s + QString::number(item.id));
}

void ActivityLine::makeOpenable(std::function<void()> flip)
{
    setTap(std::move(flip));
    setExpanded(false);
}

QString ActivityLine::sentence()
{
    word();
    return face->sentence();
}

// Words are read again when the language changes; the time also whenever the line shows.
void ActivityLine::word()
{
    const Ctx &ctx = this->ctx();
    // An empty wordedIn differs from every language, so the first call builds the face and the
    // else branch can rely on it.
    if (wordedIn != ctx.language) {
        wordedIn = ctx.language;
        face.emplace(ctx, entry, names);
    } else if (!face->retime(ctx, entry)) {
        // The time reads the same, so the layout is not asked to measure again.
        return;
    }
    updateGeometry();
}

bool ActivityLine::event(QEvent *event)
{
    if (contextArrived(this, event))
        word();
    return PaintedControl::event(event);
}

QString ActivityLine::spokenName() const { return face ? face->spoken() : QString(); }

int ActivityLine::heightForWidth(int width) const { return face ? int(face->heightAt(width)) : 0; }

QSize ActivityLine::sizeHint() const { return { 480, heightForWidth(480) }; }

QSize ActivityLine::minimumSizeHint() const { return { 200, heightForWidth(200) }; }

void ActivityLine::paintEvent(QPaintEvent *)
{
    if (!face)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    face->paint(painter, width(), colors(), Ctx::of(this), divider);
    if (hasTap())
        paintFeedback(painter, focusShape(), colors().barHover);
}

ActivityPanel::ActivityPanel(const ActivityItem &item, QWidget *parent)
    : PaintedControl(QAccessible::StaticText, parent)
    , entry(item)
    , growth(this, 0)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setObjectName(u"activity-open-"_s + QString::number(item.id));
    // The height follows the growth, so each frame needs a new layout as well as a repaint.
    growth.onFrame([this] {
        updateGeometry();
        update();
    });
    // A closed panel is hidden only when its animation ends at 0; one that ends open stays
    // visible.
    growth.onDone([this] { setVisible(growth.value() > 0); });
}

void ActivityPanel::setOpen(bool open, Motion how)
{
    // Shown before it grows, since a hidden widget gets no room in the layout.
    if (open)
        show();
    const Motion motion = reduceMotion(ctx()) ? Motion::Instant : how;
    growth.animateTo(open ? 1 : 0, PanelFace::openDuration, Easing::standard, motion);
}

void ActivityPanel::word()
{
    const Ctx &ctx = this->ctx();
    if (wordedIn == ctx.language)
        return;
    wordedIn = ctx.language;
    face.emplace(ctx, entry);
    updateGeometry();
}

bool ActivityPanel::event(QEvent *event)
{
    if (contextArrived(this, event))
        word();
    return PaintedControl::event(event);
}

QString ActivityPanel::spokenName() const { return face ? face->spoken() : QString(); }

int ActivityPanel::heightForWidth(int width) const
{
    // A face 121 high at growth 0.25 takes 30.25, rounded up to 31.
    return face ? int(std::ceil(face->heightAt(width) * growth.value())) : 0;
}

QSize ActivityPanel::sizeHint() const { return { 480, heightForWidth(480) }; }

void ActivityPanel::paintEvent(QPaintEvent *)
{
    if (!face)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(rect());
    face->paint(painter, width(), colors());
}

// The line and the panel refer to the row's own copy of the item, not the caller's. That copy is
// declared before `line`, so it is ready when the line is made.
ActivityRow::ActivityRow(
    const ActivityItem &item, bool divider, const QHash<QString, QString> &names, bool expandable, QWidget *parent)
    : QWidget(parent)
    , entry(item)
    , line(new ActivityLine(entry, divider, names, expandable))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(line);
    if (!expandable)
        return;
    panel = new ActivityPanel(entry);
    panel->hide();
    column->addWidget(panel);
    line->makeOpenable([this] { flip(); });
}

QString ActivityRow::sentence() const { return line->sentence(); }

// Reached only through the tap given to an expandable line, after the panel was made, so `panel`
// is not null here.
void ActivityRow::flip()
{
    open = !open;
    line->showOpen(open);
    panel->setOpen(open, Motion::Animated);
}
