/*
 * Lays out and paints a centred, wrapping line of links with texts between them. The links are
 * child widgets that paint and handle themselves; the separators and the version have no widget
 * and are painted by the footer. arrange() works out all boxes for a width and serves both the
 * height reported to the layout and place(), which stores the boxes in `placed`. There box i
 * belongs to item i, so both lists must keep the same order.
 */
#include "foot_links.h"

#include "core/format/l10n_x.h"
#include "core/theme/ctx_root.h"
#include "core/whatsapp/tollora_whatsapp.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_look.h"
#include "features/signin/site_pages.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const TextLook footLinkLook { .size = FootLinks::textSize };
const QString separator = u"  ·  "_s;
constexpr qreal linkPadding = 2;
constexpr qreal footLinkRadius = 6;
constexpr qreal underlineGap = 1.5;
constexpr qreal footWashAlpha = 0.08;

using Words = std::function<QString(const Ctx &)>;

} // namespace

// The label underlined in the line colour, in a rounded tap area.
class FootLink final : public PaintedControl {
public:
    FootLink(const QString &key, Words label, std::function<void()> onTap, QWidget *parent)
        : PaintedControl(QAccessible::Link, parent)
        , label(std::move(label))
    {
        setObjectName(key);
        setTap(std::move(onTap));
    }

    QSize sizeHint() const override
    {
        // Rounded up to whole pixels, so the label and its padding aren't cut: a label 30.2 wide
        // asks for 35.
        return { int(std::ceil(footLinkLook.width(text()) + 2 * linkPadding)),
            int(std::ceil(footLinkLook.lineBox() + 2 * linkPadding)) };
    }

protected:
    QString spokenName() const override { return text(); }

    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = colors();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), footLinkRadius, footLinkRadius);
        QColor wash = c.muted;
        wash.setAlphaF(footWashAlpha);
        paintFeedback(painter, shape, wash);
        const QRectF line = QRectF(rect()).adjusted(linkPadding, linkPadding, -linkPadding, -linkPadding);
        drawTextLine(painter, line, footLinkLook, text(), c.muted);
        // The underline has its own colour and so is drawn apart from the text, 1.5 below the
        // baseline and as long as the text rather than the widget.
        const qreal under = line.top() + footLinkLook.baseline() + underlineGap;
        painter.setPen(QPen(c.line, 1));
        painter.drawLine(QPointF(line.left(), under), QPointF(line.left() + footLinkLook.width(text()), under));
    }

private:
    QString text() const { return label(ctx()); }

    Words label;
};

FootLinks::FootLinks(ProviderContainer &container, bool showVersion, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"si-links"_s);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);

    auto link = [this](const QString &key, Words label, std::function<void()> onTap) {
        return Item { new FootLink(key, std::move(label), std::move(onTap), this), {} };
    };
    const Item between { nullptr, [](const Ctx &) { return separator; } };
    auto site = [this, &container](const QString &page) {
        // The path is worked out at the tap, from the context of that moment. The container is
        // held by reference and must outlive the footer.
        return [this, &container, page] { openSite(container, this, sitePath(Ctx::of(this), page)); };
    };
    items << link(u"si-terms"_s, [](const Ctx &ctx) { return tr2(ctx, u"Terms"_s, u"শর্তাবলি"_s); },
        site(u"terms.html"_s))
          << between
          << link(u"si-privacy"_s, [](const Ctx &ctx) { return tr2(ctx, u"Privacy"_s, u"গোপনীয়তা"_s); },
                 site(u"privacy.html"_s))
          << between
          << link(u"si-help"_s, [](const Ctx &ctx) { return tr2(ctx, u"Help"_s, u"সাহায্য"_s); },
                 [this, &container] {
                     TolloraWhatsApp::open(container, this, TolloraWhatsApp::helpMessage(Ctx::of(this)));
                 });
    if (showVersion)
        items << between << Item { nullptr, [](const Ctx &) { return version; } };
}

QSizeF FootLinks::sizeOf(const Item &item) const
{
    if (item.link)
        return item.link->sizeHint();
    return { footLinkLook.width(item.text(Ctx::of(this))), footLinkLook.lineBox() };
}

// For a width of 100 and items 40, 20 and 50 wide, the first two make a row of 60 starting at 20,
// since 60 + 50 is too much; the third gets a row of its own starting at 25. No items give a
// height of 0.
FootLinks::Arrangement FootLinks::arrange(qreal width) const
{
    // Rows filled in order, each centred, the items of a row centred on its middle.
    Arrangement made;
    int first = 0;
    while (first < items.size()) {
        qreal rowWidth = 0, rowHeight = 0;
        int end = first;
        for (; end < items.size(); ++end) {
            const QSizeF size = sizeOf(items[end]);
            // The first item of a row is taken even when it is wider than the room: otherwise
            // `end` would stay at `first` and the outer loop would never finish.
            if (end > first && rowWidth + size.width() > width)
                break;
            rowWidth += size.width();
            rowHeight = std::max(rowHeight, size.height());
        }
        qreal left = (width - rowWidth) / 2;
        for (int i = first; i < end; ++i) {
            const QSizeF size = sizeOf(items[i]);
            made.boxes << QRectF(QPointF(left, made.height + (rowHeight - size.height()) / 2), size);
            left += size.width();
        }
        made.height += rowHeight;
        first = end;
    }
    return made;
}

int FootLinks::heightForWidth(int width) const { return int(std::ceil(arrange(width).height)); }

QSize FootLinks::sizeHint() const
{
    qreal width = 0;
    for (const Item &item : items)
        width += sizeOf(item).width();
    return { int(std::ceil(width)), heightForWidth(int(std::ceil(width))) };
}

void FootLinks::place()
{
    placed = arrange(width()).boxes;
    for (int i = 0; i < items.size(); ++i) {
        if (items[i].link)
            items[i].link->setGeometry(placed[i].toAlignedRect());
    }
}

bool FootLinks::event(QEvent *event)
{
    if (event->type() == CtxChangeEvent::type()) {
        // New words have new widths. The footer's own size may stay the same, and then no resize
        // event would come, so the items are placed here as well.
        updateGeometry();
        place();
    }
    return QWidget::event(event);
}

void FootLinks::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void FootLinks::paintEvent(QPaintEvent *)
{
    const Ctx &ctx = Ctx::of(this);
    QPainter painter(this);
    // `placed` is empty until the first placing, so an early paint draws nothing rather than
    // reading past the list.
    for (int i = 0; i < placed.size(); ++i) {
        if (!items[i].link)
            drawTextLine(painter, placed[i], footLinkLook, items[i].text(ctx), ctx.colors.muted);
    }
}
