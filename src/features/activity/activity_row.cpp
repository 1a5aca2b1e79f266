#include "activity_row.h"

#include "activity_row_parts.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/format/relative_time.h"
#include "core/paint/rounded_box.h"
#include "core/paint/shown_text.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/tone.h"
#include "sentences/activity_sentence.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal rowPadding = 12;
constexpr qreal badgeSide = 36;
constexpr qreal badgeRadius = 11;
constexpr qreal badgeIcon = 18;
constexpr qreal badgeGap = ActivityRow::indent - badgeSide;
constexpr qreal timeGap = 10;
constexpr qreal widestTime = 112;
constexpr qreal metaGap = 3;
constexpr qreal metaIcon = 14;
constexpr qreal metaIconGap = 4;
constexpr qreal doerDeviceGap = 10;
const TextLook sentenceLook { .size = 14.5, .weight = QFont::Medium };
const TextLook metaLook { .size = 12.5 };

constexpr qreal panelRadius = 12;
constexpr qreal panelPadding = 12;
constexpr qreal panelBottom = 12;
constexpr qreal panelGap = 10;
constexpr qreal boxRadius = 10;
constexpr qreal narrowestBox = 96;
constexpr qreal boxPaddingX = 12;
constexpr qreal boxPaddingY = 8;
constexpr qreal labelGap = 2;
constexpr qreal arrowSide = 18;
constexpr qreal arrowGap = 8;
const TextLook boxLabelLook { .size = 11.5 };
const TextLook boxValueLook { .size = 16, .weight = QFont::DemiBold };
const TextLook panelLook { .size = 12.5 };

QString rateNote(const Ctx &ctx, const QString &action)
{
    if (action != u"roomtype.rate_changed" && !action.startsWith(u"season."_s))
        return {};
    return tr2(ctx, u"Bookings already made keep their rate."_s, u"আগের বুকিংয়ের ভাড়া বদলায়নি।"_s);
}

QString deviceLine(const Ctx &ctx, const ActivityItem &item)
{
    QStringList parts { platformLabel(ctx, item.platform) };
    if (!item.device.isEmpty())
        parts << Paint::shownPart(item.device);
    parts << roleLabel(ctx, item.roleName);
    return tr2(ctx, u"Device"_s, u"ডিভাইস"_s) + u": "_s + parts.join(u" · "_s);
}

// Words are read again when the language changes; the time also whenever the line shows.
bool needsWords(const std::optional<Language> &wordedIn, const Ctx &ctx) { return wordedIn != ctx.language; }

} // namespace

ActivityLine::ActivityLine(
    const ActivityItem &item, bool divider, QHash<QString, QString> names, bool openable, QWidget *parent)
    : PaintedControl(openable ? QAccessible::Button : QAccessible::StaticText, parent)
    , entry(item)
    , divider(divider)
    , names(std::move(names))
    , look(activityLook(item.action))
    , said({}, sentenceLook)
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
    if (needsWords(wordedIn, ctx()))
        word();
    return said.text();
}

void ActivityLine::word()
{
    const Ctx &ctx = this->ctx();
    const bool language = needsWords(wordedIn, ctx);
    if (language) {
        wordedIn = ctx.language;
        said.setText(Paint::shownPart(activitySentence(ctx, entry.action, entry.data, names, entry.newValue,
            entry.oldValue, entry.subject, entry.summary)));
        doer = Paint::shownPart(entry.userName) + u" · "_s + roleLabel(ctx, entry.roleName);
        device = platformLabel(ctx, entry.platform);
        doerWidth = metaLook.width(doer);
        deviceWidth = metaLook.width(device);
    }
    const QString now = relativeTime(ctx, entry.createdAt);
    if (!language && now == when)
        return;
    when = now;
    timeWidth = std::min(widestTime, std::ceil(metaLook.width(when)));
    updateGeometry();
}

bool ActivityLine::event(QEvent *event)
{
    if (contextArrived(this, event))
        word();
    return PaintedControl::event(event);
}

QString ActivityLine::spokenName() const
{
    return said.text() + u". "_s + doer + u", "_s + device + u", "_s + when;
}

ActivityLine::Columns ActivityLine::columnsAt(qreal width) const
{
    return { std::max<qreal>(1, width - ActivityRow::indent - timeGap - timeWidth), timeWidth };
}

bool ActivityLine::metaOnOneLine(qreal width) const
{
    return doerWidth + doerDeviceGap + metaIcon + metaIconGap + deviceWidth <= width;
}

qreal ActivityLine::metaHeight(qreal width) const
{
    return metaLook.lineBox() * (metaOnOneLine(width) ? 1 : 2);
}

int ActivityLine::heightForWidth(int width) const
{
    const Columns columns = columnsAt(width);
    const qreal text = said.heightAt(int(columns.text)) + metaGap + metaHeight(columns.text);
    return int(std::ceil(rowPadding * 2 + std::max(badgeSide, text)));
}

QSize ActivityLine::sizeHint() const { return { 480, heightForWidth(480) }; }

QSize ActivityLine::minimumSizeHint() const { return { 200, heightForWidth(200) }; }

void ActivityLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const TolloraColors &colors = this->colors();
    if (divider)
        painter.fillRect(QRectF(0, 0, width(), 1), colors.line);
    const ToneColors tone = toneColors(Ctx::of(this), look.tone);
    const QRectF badge(0, rowPadding, badgeSide, badgeSide);
    Paint::drawRoundedBox(painter, badge, badgeRadius, tone.background);
    Icon::paint(painter, badge, look.icon, tone.foreground, badgeIcon);

    const Columns columns = columnsAt(width());
    const qreal sentenceHeight = said.heightAt(int(columns.text));
    drawParagraph(painter, QRectF(ActivityRow::indent, rowPadding, columns.text, sentenceHeight), sentenceLook,
        said.text(), colors.ink);
    qreal y = rowPadding + sentenceHeight + metaGap;
    const qreal doerShown = std::min(columns.text, doerWidth);
    drawTextLine(painter, QRectF(ActivityRow::indent, y, doerShown, metaLook.lineBox()), metaLook, doer, colors.muted);
    qreal x = ActivityRow::indent + doerShown + doerDeviceGap;
    if (!metaOnOneLine(columns.text)) {
        x = ActivityRow::indent;
        y += metaLook.lineBox();
    }
    Icon::paint(painter, QRectF(x, y, metaIcon, metaLook.lineBox()), platformIcon(entry.platform), colors.muted, metaIcon);
    x += metaIcon + metaIconGap;
    drawTextLine(painter, QRectF(x, y, std::max<qreal>(0, width() - columns.time - timeGap - x), metaLook.lineBox()),
        metaLook, device, colors.muted);
    drawTextLine(painter, QRectF(width() - columns.time, rowPadding, columns.time, metaLook.lineBox()), metaLook, when,
        colors.muted, Qt::AlignRight);
    if (hasTap())
        paintFeedback(painter, focusShape(), colors.barHover);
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
    growth.onFrame([this] {
        updateGeometry();
        update();
    });
    growth.onDone([this] { setVisible(growth.value() > 0); });
}

void ActivityPanel::setOpen(bool open, Motion how)
{
    if (open)
        show();
    const Motion motion = reduceMotion(ctx()) ? Motion::Instant : how;
    growth.animateTo(open ? 1 : 0, ActivityRow::openDuration, Easing::standard, motion);
}

void ActivityPanel::word()
{
    const Ctx &ctx = this->ctx();
    if (!needsWords(wordedIn, ctx))
        return;
    wordedIn = ctx.language;
    pair = beforeAfter(ctx, entry);
    if (pair)
        pair = BeforeAfter { Paint::shownPart(pair->before), Paint::shownPart(pair->after) };
    note = rateNote(ctx, entry.action);
    device = deviceLine(ctx, entry);
    updateGeometry();
}

bool ActivityPanel::event(QEvent *event)
{
    if (contextArrived(this, event))
        word();
    return PaintedControl::event(event);
}

QString ActivityPanel::spokenName() const
{
    QStringList parts;
    if (pair) {
        const Ctx &ctx = this->ctx();
        parts << tr2(ctx, u"Before"_s, u"আগে"_s) + u": "_s + pair->before
            << tr2(ctx, u"After"_s, u"পরে"_s) + u": "_s + pair->after;
    }
    if (!note.isEmpty())
        parts << note;
    parts << device;
    // Each part read as a sentence of its own; the note ends with its own stop.
    for (QString &part : parts)
        if (!part.endsWith(u'.') && !part.endsWith(u'।'))
            part += u'.';
    return parts.join(u' ');
}

ActivityPanel::Boxes ActivityPanel::boxesAt(qreal width) const
{
    if (!pair)
        return {};
    const qreal inner = std::max<qreal>(narrowestBox, width - ActivityRow::indent - panelPadding * 2);
    const qreal height = boxPaddingY * 2 + boxLabelLook.lineBox() + labelGap + boxValueLook.lineBox();
    const auto boxWidth = [&](const QString &value) {
        return std::clamp(std::ceil(boxValueLook.width(value)) + boxPaddingX * 2, narrowestBox, inner);
    };
    const qreal left = ActivityRow::indent + panelPadding;
    const qreal top = panelPadding;
    Boxes boxes;
    boxes.before = QRectF(left, top, boxWidth(pair->before), height);
    boxes.arrow = QRectF(boxes.before.right() + arrowGap, top, arrowSide, height);
    const qreal afterWidth = boxWidth(pair->after);
    if (boxes.arrow.right() + arrowGap + afterWidth <= left + inner) {
        boxes.after = QRectF(boxes.arrow.right() + arrowGap, top, afterWidth, height);
        boxes.height = height;
    } else {
        boxes.after = QRectF(left, top + height + panelGap, afterWidth, height);
        boxes.height = height * 2 + panelGap;
    }
    return boxes;
}

qreal ActivityPanel::fullHeight(qreal width) const
{
    const qreal text = std::max<qreal>(1, width - ActivityRow::indent - panelPadding * 2);
    qreal height = panelPadding;
    if (pair)
        height += boxesAt(width).height + panelGap;
    if (!note.isEmpty())
        height += panelLook.paragraphHeight(note, text) + panelGap;
    height += panelLook.paragraphHeight(device, text) + panelPadding;
    return height + panelBottom;
}

int ActivityPanel::heightForWidth(int width) const { return int(std::ceil(fullHeight(width) * growth.value())); }

QSize ActivityPanel::sizeHint() const { return { 480, heightForWidth(480) }; }

void ActivityPanel::paintBox(
    QPainter &painter, const QRectF &box, const QString &label, const QString &value, bool before) const
{
    const TolloraColors &colors = this->colors();
    Paint::drawRoundedBox(painter, box.adjusted(0.5, 0.5, -0.5, -0.5), boxRadius, colors.surface, colors.line, 1);
    const QRectF inner = box.adjusted(boxPaddingX, boxPaddingY, -boxPaddingX, -boxPaddingY);
    drawTextLine(painter, QRectF(inner.left(), inner.top(), inner.width(), boxLabelLook.lineBox()), boxLabelLook, label,
        colors.muted);
    const QRectF valueBox(inner.left(), inner.top() + boxLabelLook.lineBox() + labelGap, inner.width(),
        boxValueLook.lineBox());
    drawTextLine(painter, valueBox, boxValueLook, value, before ? colors.muted : colors.ink);
    if (before) {
        const qreal y = valueBox.center().y();
        const qreal length = std::min(valueBox.width(), boxValueLook.width(value));
        painter.setPen(QPen(colors.muted, 1.5));
        painter.drawLine(QPointF(valueBox.left(), y), QPointF(valueBox.left() + length, y));
    }
}

void ActivityPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const TolloraColors &colors = this->colors();
    const qreal full = fullHeight(width());
    const QRectF frame(ActivityRow::indent, 0, width() - ActivityRow::indent, full - panelBottom);
    painter.setClipRect(QRectF(0, 0, width(), height()));
    Paint::drawRoundedBox(painter, frame.adjusted(0.5, 0.5, -0.5, -0.5), panelRadius, colors.fill, colors.line, 1);
    const Ctx &ctx = Ctx::of(this);
    qreal y = panelPadding;
    if (pair) {
        const Boxes boxes = boxesAt(width());
        paintBox(painter, boxes.before, tr2(ctx, u"Before"_s, u"আগে"_s), pair->before, true);
        Icon::paint(painter, boxes.arrow, u"arrow_forward"_s, colors.muted, arrowSide);
        paintBox(painter, boxes.after, tr2(ctx, u"After"_s, u"পরে"_s), pair->after, false);
        y += boxes.height + panelGap;
    }
    const qreal textWidth = std::max<qreal>(1, frame.width() - panelPadding * 2);
    const qreal left = frame.left() + panelPadding;
    if (!note.isEmpty()) {
        const qreal height = panelLook.paragraphHeight(note, textWidth);
        drawParagraph(painter, QRectF(left, y, textWidth, height), panelLook, note, colors.ink);
        y += height + panelGap;
    }
    drawParagraph(painter, QRectF(left, y, textWidth, panelLook.paragraphHeight(device, textWidth)), panelLook, device,
        colors.muted);
}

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

void ActivityRow::flip()
{
    open = !open;
    line->showOpen(open);
    panel->setOpen(open, Motion::Animated);
}
