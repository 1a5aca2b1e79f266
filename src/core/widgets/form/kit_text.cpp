#include "kit_text.h"

#include "core/paint/kept_values.h"
#include "core/theme/ctx.h"

#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

// Everything a kit label's measures follow: labels of the same words in the same font measure
// alike, and each layout pass asks again.
struct KitLabel::Measure {
    QFont font;
    qreal size;
    QString text;
    int format;
    int flags;
    QMargins margins;
    int indent;
    int margin;
    int frame;
    // A label's natural size wraps it within its largest width.
    int largest;
    int width;
    bool operator==(const Measure &) const = default;
};

static size_t qHash(const KitLabel::Measure &key, size_t seed = 0)
{
    return qHashMulti(seed, key.font, key.size, key.text, key.format, key.flags, key.margins.left(), key.margins.top(),
        key.margins.right(), key.margins.bottom(), key.indent, key.margin, key.frame, key.largest, key.width);
}

namespace {

constexpr qsizetype keptHeights = 4096;
// In place of a width in the key of a label's natural and least sizes.
constexpr int naturalSize = -1;
constexpr int leastSize = -2;

} // namespace

KitLabel::KitLabel(const QString &text, qreal size, int weight, QColor TolloraColors::*role, QWidget *parent)
    : QLabel(text, parent)
    , look { .size = size, .weight = weight }
    , role(role)
{
    setFont(look.wholeFont());
    setWordWrap(true);
}

void KitLabel::setRole(QColor TolloraColors::*value)
{
    role = value;
    update();
}

bool KitLabel::isRich() const
{
    return textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
}

bool KitLabel::measuresItsOwnWords() const { return look.font().scale() != 1 && !isRich(); }

bool KitLabel::drawsItsOwnWords() const
{
    // QLabel draws a selection only through the text control it keeps for it.
    const bool selectable = textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return measuresItsOwnWords() || (!isRich() && !selectable);
}

int KitLabel::textFlags() const { return int(alignment()) | (wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine); }

KitLabel::Measure KitLabel::measureKey(int width) const
{
    return { font(), look.size, text(), int(textFormat()), textFlags(), contentsMargins(), indent(), margin(), frameWidth(),
        maximumWidth(), width };
}

int KitLabel::heightForWidth(int width) const
{
    thread_local Paint::KeptValues<Measure, int> heights(keptHeights);
    return heights(measureKey(width), [&] { return measuredHeight(width); });
}

QSize KitLabel::sizeHint() const
{
    thread_local Paint::KeptValues<Measure, QSize> sizes(keptHeights);
    return sizes(measureKey(naturalSize), [&] { return QLabel::sizeHint(); });
}

QSize KitLabel::minimumSizeHint() const
{
    thread_local Paint::KeptValues<Measure, QSize> sizes(keptHeights);
    return sizes(measureKey(leastSize), [&] { return QLabel::minimumSizeHint(); });
}

int KitLabel::measuredHeight(int width) const
{
    if (!measuresItsOwnWords() || !wordWrap())
        return QLabel::heightForWidth(width);
    const QMargins margins = contentsMargins();
    const QRectF room(0, 0, std::max(1, width - margins.left() - margins.right()), QWIDGETSIZE_MAX);
    const qreal words = look.font().boundingRect(room, textFlags(), text()).height();
    return int(std::ceil(words)) + margins.top() + margins.bottom();
}

void KitLabel::paintEvent(QPaintEvent *event)
{
    const QColor wanted = Ctx::of(this).colors.*role;
    if (drawsItsOwnWords()) {
        QPainter painter(this);
        painter.setPen(wanted);
        if (measuresItsOwnWords())
            Paint::drawTextInBox(painter, contentsRect(), textFlags(), text(), look.font());
        else
            painter.drawText(contentsRect(), textFlags(), text());
        return;
    }
    // Rich or selectable text is QLabel's to draw. The root style sheet colours every label,
    // outranking the palette: the label's own sheet outranks the root's. Set again only when the
    // colour changed (a theme change, a new role).
    if (wanted != sheetColor) {
        sheetColor = wanted;
        setStyleSheet(u"QLabel { color: rgba(%1, %2, %3, %4); }"_s.arg(wanted.red())
                          .arg(wanted.green())
                          .arg(wanted.blue())
                          .arg(wanted.alpha()));
    }
    QLabel::paintEvent(event);
}
