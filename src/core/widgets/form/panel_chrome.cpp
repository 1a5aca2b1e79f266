/*
 * Small parts that panels put around their content: two close buttons that paint themselves, a
 * heading block, a key hint and an area with a top rule. Both buttons route a press through
 * askToClose, which passes the button to the overlay so that the panel around it is dismissed. The
 * buttons ask for their words and colours each time they paint and keep no copy that could go
 * stale.
 */
#include "panel_chrome.h"

#include "core/format/l10n_x.h"
#include "core/overlay/overlay.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/text_look.h"
#include "kbd.h"
#include "kit_text.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int closeIconSize = 22;
constexpr qreal windowTitleSize = 21;
constexpr qreal sheetTitleSize = 19;
constexpr qreal subtitleSize = 13;
const TextLook closeLabel { .size = 14.5, .weight = QFont::DemiBold };
} // namespace

CloseIconButton::CloseIconButton(QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
{
    setTap([this] { askToClose(this); });
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString CloseIconButton::spokenName() const { return tr2(ctx(), u"Close"_s, u"বন্ধ করুন"_s); }

bool CloseIconButton::event(QEvent *event)
{
    // The text is set just before the base class handles the event, so the tip is in the language
    // in use when it appears.
    if (event->type() == QEvent::ToolTip)
        setToolTip(spokenName());
    return PaintedControl::event(event);
}

void CloseIconButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath round;
    round.addEllipse(QRectF(rect()));
    paintFeedback(painter, round, colors().fill);
    // Drawn after the feedback, so the icon stays on top of it.
    Icon::paint(painter, QRectF(rect()), u"close"_s, colors().muted, closeIconSize);
}

OutlinedCloseButton::OutlinedCloseButton(QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
{
    setTap([this] { askToClose(this); });
    // Never narrower than its whole label (and 64), however tight the foot.
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
}

QString OutlinedCloseButton::spokenName() const { return tr2(ctx(), u"Close"_s, u"বন্ধ করুন"_s); }

QSize OutlinedCloseButton::sizeHint() const
{
    // The label gets 36 pixels of room in all, with a floor of 64: a label 20 wide gives 56 and so
    // 64, one 100 wide gives 136.
    return { int(std::max<qreal>(64, closeLabel.width(spokenName()) + 36)), 44 };
}

void OutlinedCloseButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Moved in by half a pixel, so the 1-pixel outline falls on whole pixels and is not cut at the
    // widget's edge.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, 12, 12);
    painter.setPen(QPen(colors().line, 1));
    painter.drawPath(shape);
    paintFeedback(painter, shape, colors().fill);
    drawTextLine(painter, QRectF(rect()), closeLabel, spokenName(), colors().ink, Qt::AlignHCenter);
}

// The block comes back without a parent: the caller must add it to a layout, which then takes over
// the block and its labels.
QVBoxLayout *titleBlock(const QString &title, const QString &subtitle, bool sheet)
{
    auto *block = new QVBoxLayout;
    block->setContentsMargins(0, 0, 0, 0);
    block->setSpacing(2);
    auto *heading = new KitLabel(title, sheet ? sheetTitleSize : windowTitleSize, QFont::Bold, &TolloraColors::ink);
    heading->setObjectName(u"panel-title"_s);
    block->addWidget(heading);
    // Without a subtitle no label is made, so no empty line or spacing is left under the title.
    if (!subtitle.isEmpty()) {
        auto *under = new KitLabel(subtitle, subtitleSize, QFont::Normal, &TolloraColors::muted);
        under->setObjectName(u"panel-subtitle"_s);
        block->addWidget(under);
    }
    return block;
}

Kbd *keyHint(const QString &own)
{
    // The caller's hint is captured by value, because the cap keeps this function after the call
    // has returned.
    auto *cap = new Kbd([own](const Ctx &ctx) {
        return own.isEmpty() ? tr2(ctx, u"Enter saves · Esc closes"_s, u"Enter চাপলে সেভ · Esc চাপলে বন্ধ"_s) : own;
    });
    cap->setObjectName(u"key-hint"_s);
    return cap;
}

void RuledArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, width(), 1), Ctx::of(this).colors.line);
}

void askToClose(QWidget *inside) { Overlay::dismiss(inside); }
