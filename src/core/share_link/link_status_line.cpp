/*
 * Shows a share link as a row of dot, text lines and stop button, all built once and then updated
 * in place. refresh() turns the held link into words, colours and visibility; it runs on polish,
 * on a context change and from setLink() once the widget is polished. The busy state takes a
 * shorter way: setStopping() hands it to the button at once, and refresh() repeats it.
 */
#include "link_status_line.h"

#include "core/share_link/link_status_words.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/accessible_role.h"
#include "core/widgets/brand/mini_loader.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_block.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr TextLook headlineLook { .size = 13.5, .weight = QFont::DemiBold, .lineHeight = 1.3 };
constexpr TextLook openedLook { .size = 12.5, .weight = QFont::DemiBold, .lineHeight = 1.35 };
constexpr TextLook notOpenedLook { .size = 12.5, .lineHeight = 1.35 };
constexpr TextLook worksTillLook { .size = 12, .lineHeight = 1.35 };
constexpr TextLook stopLook { .size = 14.5, .weight = QFont::DemiBold };
constexpr QSize stopMinimum { 40, 36 };
constexpr int stopSide = 12;
constexpr qreal stopRadius = 12;
constexpr qreal loaderSize = 18;
constexpr qreal washAlpha = 0.08;

} // namespace

class LinkStatusLine::Dot final : public QWidget {
public:
    Dot() { setFixedSize(dotSize, dotSize); }
    void setKind(LinkStatusWords::Dot shown)
    {
        kind = shown;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = Ctx::of(this).colors;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kind == LinkStatusWords::Dot::Ended ? c.muted
                : kind == LinkStatusWords::Dot::Opened       ? c.ok
                                                             : QColor::fromRgba(LinkStatusWords::waitingDot));
        painter.drawEllipse(QRectF(rect()));
    }

private:
    // Muted until the first refresh() sets the real kind.
    LinkStatusWords::Dot kind = LinkStatusWords::Dot::Ended;
};

// A text button in the danger colour; while busy a small spinner stands in for its label.
class LinkStatusLine::StopButton final : public PaintedControl {
public:
    explicit StopButton(std::function<void()> onTap)
        : PaintedControl(QAccessible::Button, nullptr)
        , loader(new MiniLoader(loaderSize, this))
    {
        setObjectName(u"link-stop"_s);
        setTap(std::move(onTap));
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // Hidden explicitly, because Qt would otherwise show a child together with its parent. The
        // loader's hidden flag is also the button's only record of not being busy: sizeHint() and
        // paintEvent() read it.
        loader->hide();
    }

    void setBusy(bool busy)
    {
        loader->setVisible(busy);
        setEnabled(!busy);
        // The label and the spinner give different width hints, so the layout has to ask again.
        updateGeometry();
        update();
    }

    QSize sizeHint() const override
    {
        // isHidden() and not isVisible(): a loader switched on inside a button that is itself
        // still hidden is not visible, yet already counts. Busy gives 12 + 18 + 12 = 42, just over
        // the minimum of 40; a label 90 wide gives 114.
        const qreal content = loader->isHidden() ? stopLook.width(spokenName()) : loaderSize;
        const int width = int(std::ceil(stopSide + content + stopSide));
        return { std::max(width, stopMinimum.width()), stopMinimum.height() };
    }

protected:
    QString spokenName() const override { return LinkStatusWords::stopLabel(ctx()); }
    void resizeEvent(QResizeEvent *) override
    {
        // Centres the spinner: in a button of 42 by 36 it lands at 12, 9.
        loader->move(int((width() - loaderSize) / 2), int((height() - loaderSize) / 2));
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), stopRadius, stopRadius);
        QColor wash = colors().danger;
        wash.setAlphaF(washAlpha);
        paintFeedback(painter, shape, wash);
        if (loader->isHidden())
            drawTextLine(painter, QRectF(rect()), stopLook, spokenName(), colors().danger, Qt::AlignHCenter);
    }

private:
    MiniLoader *loader;
};

LinkStatusLine::LinkStatusLine(const ShareLink &link, std::function<void()> onStop, bool stopping, QWidget *parent)
    : QWidget(parent)
    , shown(link)
    , onStop(std::move(onStop))
    , stopping(stopping)
    , dot(new Dot)
    , headline(new TextBlock({}, headlineLook, &TolloraColors::ink))
    , opened(new TextBlock({}, openedLook, &TolloraColors::ok))
    , notOpened(new TextBlock({}, notOpenedLook, &TolloraColors::muted))
    , worksTill(new TextBlock({}, worksTillLook, &TolloraColors::muted))
    , stop(new StopButton([this] {
        // The bare names here would be the constructor's parameters, which the lambda does not
        // capture. The members are read at the tap, so a later setStopping() counts.
        if (this->onStop && !this->stopping)
            this->onStop();
    }))
{
    setObjectName(u"link-status"_s);
    setAccessibleRole(this, QAccessible::Grouping);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(padding);
    row->setSpacing(0);
    // The dot is made without a parent; adding it to the layout installed on this widget makes
    // this widget its owner.
    row->addWidget(dot, 0, Qt::AlignVCenter);
    row->addSpacing(dotGap);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(0);
    for (TextBlock *line : { headline, opened, notOpened, worksTill })
        lines->addWidget(line);
    row->addLayout(lines, 1);
    // Kept as a member so that refresh() can close the gap when no button is offered; the layout
    // owns it.
    stopSpace = new QSpacerItem(0, 0);
    row->addSpacerItem(stopSpace);
    row->addWidget(stop, 0, Qt::AlignVCenter);
    opened->hide();
    notOpened->hide();
    worksTill->hide();
    stop->hide();
}

void LinkStatusLine::setLink(const ShareLink &link)
{
    if (link == shown)
        return;
    shown = link;
    // Before the polish there may be no context to word the link with. The link is only kept then,
    // and the polish event brings the refresh().
    if (testAttribute(Qt::WA_WState_Polished))
        refresh();
}

void LinkStatusLine::setStopping(bool busy)
{
    stopping = busy;
    stop->setBusy(busy);
}

bool LinkStatusLine::event(QEvent *event)
{
    // The words wait for a context: a line is built before it is placed on a screen.
    const bool result = QWidget::event(event);
    if (event->type() == QEvent::Polish || event->type() == CtxChangeEvent::type())
        refresh();
    return result;
}

void LinkStatusLine::refresh()
{
    const LinkStatusWords words = LinkStatusWords::of(Ctx::of(this), shown);
    const bool working = shown.working();
    headline->setText(words.headline);
    setAccessibleName(words.headline);
    // Both blocks get the same words, as each has its look fixed when it is made; the visibility
    // set below picks the one in the ok colour or the muted one.
    opened->setText(words.openedLine);
    notOpened->setText(words.openedLine);
    worksTill->setText(words.worksTill);
    opened->setVisible(working && words.opened);
    notOpened->setVisible(working && !words.opened);
    worksTill->setVisible(working);
    dot->setKind(words.dot);
    const bool offersStop = words.canStop && onStop;
    stop->setVisible(offersStop);
    stopSpace->changeSize(offersStop ? stopGap : 0, 0);
    // A spacer already in a layout takes its new size only after the layout is invalidated.
    layout()->invalidate();
    // The constructor keeps `stopping` without telling the button, so a line made busy from the
    // start gets its spinner here.
    stop->setBusy(stopping);
}

void LinkStatusLine::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen 1 wide is centred on its path. Moved in by half a pixel, the border lies wholly inside
    // the widget, and the radius drops by the same half, 12 to 11.5, so that the outer curve stays
    // at 12.
    const QRectF edge = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(c.line, 1));
    painter.setBrush(c.surface);
    painter.drawRoundedRect(edge, radius - 0.5, radius - 0.5);
}
