/*
 * Offers monthly or quarterly filing as two radio tiles, side by side or stacked. FilingChoice
 * builds the tiles, gives each a tap handler that passes its value to the caller's callback, and
 * keeps value and tile in pairs for later lookup. The handler marks no tile by itself; setChosen
 * does that. RadioTile measures its wrapped label to find its height and paints frame, mark and
 * text from the same measurements.
 */
#include "filing_choice.h"

#include "core/format/l10n_x.h"
#include "core/theme/ctx.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

const TextLook tileText { .size = 14, .weight = QFont::DemiBold, .lineHeight = 1.3 };

// The width left for the label after both paddings, the mark and its gap. Measuring and painting
// both use it, so lines wrap alike in each; the floor of 1 keeps a very narrow tile from giving a
// zero or negative width.
int textWidth(int width) { return std::max(1, width - 2 * RadioTile::padding - int(RadioTile::markSize) - RadioTile::markGap); }

QString filingWords(const Ctx &ctx, FilingChoice::Words words, const QString &value)
{
    // The words setting alters only the quarterly text, and any value other than monthly gets that
    // text.
    if (value == u"monthly"_s)
        return tr2(ctx, u"Every month (GSTR-1 by the 11th)"_s, u"প্রতি মাসে (GSTR-1 ১১ তারিখের মধ্যে)"_s);
    if (words == FilingChoice::Words::start)
        return tr2(ctx, u"Every quarter (QRMP)"_s, u"প্রতি তিন মাসে (QRMP)"_s);
    return tr2(ctx, u"Every quarter (QRMP, GSTR-1 by the 13th after the quarter)"_s,
        u"প্রতি তিন মাসে (QRMP, ত্রৈমাসিকের পরে ১৩ তারিখের মধ্যে GSTR-1)"_s);
}

} // namespace

RadioTile::RadioTile(const QString &label, bool chosen, std::function<void()> onTap, QWidget *parent)
    : PaintedControl(QAccessible::RadioButton, parent)
    , measure(label, tileText)
{
    setSelected(chosen);
    setTap(std::move(onTap));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Makes the layout ask heightForWidth for the real width; without it a label that wraps in a
    // narrow tile would get the height of the size hint and be cut.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int RadioTile::heightForWidth(int width) const
{
    return std::max(measure.heightAt(textWidth(width)), int(markSize)) + 2 * padding;
}

QSize RadioTile::sizeHint() const
{
    const QSize text = measure.sizeHint();
    const int width = text.width() + 2 * padding + int(markSize) + markGap;
    return { width, heightForWidth(width) };
}

// Leaves 40 pixels for the label at the narrowest, while the height is the one needed at a width
// of 160.
QSize RadioTile::minimumSizeHint() const { return { 2 * padding + int(markSize) + markGap + 40, heightForWidth(160) }; }

void RadioTile::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(offOpacity);
    const bool chosen = isSelected();
    const qreal border = chosen ? 2 : 1;
    QPainterPath shape;
    // A pen draws half its width on each side of the path, so the frame moves in by half the
    // border: 1 pixel when chosen, 0.5 otherwise. Without that its outer half would fall off the
    // widget.
    shape.addRoundedRect(QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2), radius, radius);
    painter.fillPath(shape, chosen ? c.blueSoft : c.surface);
    painter.setPen(QPen(chosen ? c.primary : c.line, border));
    painter.drawPath(shape);
    paintFeedback(painter, shape, c.fill);
    const QRectF mark(padding, (height() - markSize) / 2, markSize, markSize);
    painter.setPen(QPen(chosen ? c.primary : c.muted, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(mark.adjusted(1, 1, -1, -1));
    if (chosen) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(c.primary);
        // The ring takes the outer 2 pixels of the mark and the dot begins 5 in, which leaves a
        // gap of 3 between them.
        painter.drawEllipse(mark.adjusted(5, 5, -5, -5));
    }
    const int left = padding + int(markSize) + markGap;
    const int textHeight = measure.heightAt(textWidth(width()));
    drawParagraph(painter, QRectF(left, (height() - textHeight) / 2.0, textWidth(width()), textHeight), tileText,
        measure.text(), c.ink);
}

FilingChoice::FilingChoice(const Ctx &ctx, Words words, Qt::Orientation orientation, const QString &chosen,
    std::function<void(const QString &)> onChosen, QWidget *parent)
    : QWidget(parent)
{
    auto *line = new QBoxLayout(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(gap);
    for (const QString &value : { u"monthly"_s, u"quarterly"_s }) {
        // Without a callback the tiles get an empty tap handler and are disabled, so the choice is
        // only shown. The value is captured by copy, because the handler outlives this loop.
        auto *tile = new RadioTile(filingWords(ctx, words, value), value == chosen,
            onChosen ? std::function<void()>([onChosen, value] { onChosen(value); }) : std::function<void()>());
        tile->setObjectName(u"filing-"_s + value);
        tile->setEnabled(bool(onChosen));
        line->addWidget(tile, 1);
        tiles.append({ value, tile });
    }
}

void FilingChoice::setChosen(const QString &value)
{
    // Each tile is set on every call, which clears the former choice; a value that matches neither
    // leaves both unchosen.
    for (const auto &[tileValue, tile] : tiles)
        tile->setChosen(tileValue == value);
}

RadioTile *FilingChoice::tile(const QString &value) const
{
    for (const auto &[tileValue, tile] : tiles) {
        if (tileValue == value)
            return tile;
    }
    return nullptr;
}
