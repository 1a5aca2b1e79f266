/*
 * Builds and paints the brand side of the sign-in screen. BrandPanel makes its text column once
 * and without words, then fills it in when its context arrives. Each resize, change of words or
 * layout request of the column ends in arrange(), which gives the text its height at the bottom
 * first and leaves the rest to the mark. DemoLink waits for its context in the same way and opens
 * the demo request on a tap.
 */
#include "brand_panel.h"

#include "core/format/l10n_x.h"
#include "core/theme/ctx_root.h"
#include "core/whatsapp/tollora_whatsapp.h"
#include "core/whatsapp/whatsapp_icon.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/rise_in.h"
#include "core/widgets/wrap_row.h"
#include "demo_button.h"
#include "demo_request.h"
#include "glass.h"
#include "headline.h"
#include "mark_with_notes.h"
#include "core/widgets/pane_layout.h"
#include "sign_in_gradient.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The pane's insets, and the room between the mark and the text.
constexpr QMargins paneInsets { 56, 28, 56, 44 };
constexpr int markToText = 20;
// The headline's size as a share of the pane's width, up to headlineMax: 700 wide gives 49, and
// from 772 on it stays at 54.
constexpr qreal headlineShare = 0.07;
constexpr qreal headlineMax = 54;
// Compared with the height of the whole pane, insets included.
constexpr int benefitsFrom = 600;
constexpr int bodyMaxWidth = 520;

constexpr TextLook eyebrowLook { .size = 13, .weight = QFont::DemiBold, .letterSpacing = 1.0 };
constexpr TextLook bodyLook { .size = 17, .lineHeight = 1.5 };
constexpr TextLook numberLook { .size = 14 };

// Starts empty; the texts made here get their words in readWords().
TextBlock *quietText(const TextLook &look)
{
    return new TextBlock({}, look, QColor::fromRgba(Glass::quiet));
}

// The demo button and the number side by side while they fit, else one under the other.
constexpr int demoGap = 14;
constexpr int demoRunGap = 10;

QWidget *demoRow(QWidget *demo, QWidget *number)
{
    auto *box = new QWidget;
    auto *row = new WrapRow(WrapRow::Align::Start, demoGap, box);
    row->setRunGap(demoRunGap);
    row->addWidget(demo);
    row->addWidget(number);
    return box;
}

// The body text, no wider than it reads well.
QWidget *capped(QWidget *inner, int maxWidth)
{
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    inner->setMaximumWidth(maxWidth);
    row->addWidget(inner, 1);
    // Takes what the text may not use, so the text stays at the left: of 700, the text gets 520
    // and the stretch 180.
    row->addStretch(0);
    return box;
}

} // namespace

BrandPanel::BrandPanel(ProviderContainer &container, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , markArea(new QWidget(this))
{
    setObjectName(u"brand-panel"_s);
    // Comes before any arranging: arrange() uses the headline, the benefit row and the column's
    // layout without a null check.
    textColumn = buildText();
    textRoot = new RiseIn(textColumn, 0);
    textScroll = clearScroll(this);
    textRoot->setParent(this);
    // Hidden explicitly, or it would appear as a loose child when the pane is shown before the
    // scroll view has it.
    textRoot->hide();
    // The text's height decides the mark's room: the pane follows every change of it.
    textColumn->installEventFilter(this);
}

// A text that wraps anew changes the column's height without resizing the pane, so resizeEvent()
// alone would miss it. If arrange() causes a request itself, the next run finds the headline size
// and the benefits already right and leaves them.
bool BrandPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == textColumn && event->type() == QEvent::LayoutRequest)
        arrange();
    return QWidget::eventFilter(watched, event);
}

// Defined here because unique_ptr needs the whole MarkWithNotes to delete it. The member goes
// before the QWidget base deletes its children, so the mark has left markArea by then and is
// deleted once.
BrandPanel::~BrandPanel() = default;

QWidget *BrandPanel::buildText()
{
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    eyebrow = quietText(eyebrowLook);
    layout->addWidget(eyebrow);
    layout->addSpacing(10);
    // Made at the largest size. headlineSize is still 0, so the first arrange() with a real width
    // sets the size that fits.
    headline = new Headline(paneHeadline(headlineMax));
    layout->addWidget(headline, 0, Qt::AlignLeft);
    layout->addSpacing(12);
    body = quietText(bodyLook);
    layout->addWidget(capped(body, bodyMaxWidth));

    benefitRow = new QWidget;
    auto *benefits = new QHBoxLayout(benefitRow);
    // The 18 above the tiles belongs to the row, so the gap goes away with the row when it is
    // hidden.
    benefits->setContentsMargins(0, 18, 0, 0);
    benefits->setSpacing(10);
    for (const QString &icon : { u"grid_view"_s, u"receipt_long"_s, u"verified_user"_s }) {
        auto *tile = new Benefit(icon, {});
        // Kept in the order of the icons; readWords() pairs text and tile by index.
        benefitTexts.append(tile->findChild<TextBlock *>());
        benefits->addWidget(tile, 1, Qt::AlignTop);
    }
    layout->addWidget(benefitRow);

    layout->addSpacing(20);
    number = quietText(numberLook);
    // The button words itself when its own context arrives, so readWords() sets just the number
    // beside it.
    layout->addWidget(demoRow(new DemoButton(container), number));
    return column;
}

// Reads the row's own flag, so the answer also holds while the pane itself is not on screen.
bool BrandPanel::showsBenefits() const { return !benefitRow->isHidden(); }

bool BrandPanel::event(QEvent *event)
{
    // Given once the pane sits in its window: the scroll view polishes what it is given, and the
    // text's views read the window's context then.
    if (event->type() == QEvent::Polish && textScroll->widget() != textRoot)
        holdIn(textScroll, textRoot);
    // Comes after the handover, so the words are set on a column the scroll view already holds.
    if (contextArrived(this, event))
        readWords();
    return QWidget::event(event);
}

void BrandPanel::readWords()
{
    const Ctx &ctx = Ctx::of(this);
    // Upper case changes the English only; Bengali script has no case.
    eyebrow->setText(tr2(ctx, u"Hotel software for India"_s, u"ভারতের হোটেলের জন্য সফটওয়্যার"_s).toUpper());
    body->setText(tr2(ctx, u"Bookings, rooms, bills and staff in one place. On the reception PC, your phone and the web."_s,
        u"বুকিং, রুম, বিল আর স্টাফ এক জায়গায়। রিসেপশন পিসি, ফোন আর ওয়েবে।"_s));
    const QStringList benefits {
        tr2(ctx, u"Room board live on every screen"_s, u"সব স্ক্রিনে লাইভ রুম বোর্ড"_s),
        tr2(ctx, u"GST and non-GST bills, any printer"_s, u"জিএসটি ও নন-জিএসটি বিল, যেকোনো প্রিন্টারে"_s),
        tr2(ctx, u"Every change saved with who did it"_s, u"কে কী বদলালেন সব লেখা থাকে"_s),
    };
    // Runs over the tiles, so the list above needs a text for each icon of buildText().
    for (qsizetype i = 0; i < benefitTexts.size(); ++i)
        benefitTexts[i]->setText(benefits[i]);
    number->setText(TolloraWhatsApp::shownNumber());
    arrange();
}

void BrandPanel::resizeEvent(QResizeEvent *) { arrange(); }

// Text first, mark second. A pane of 800 by 700 has 688 by 628 inside its insets; a text 400 high
// takes 256 to 656, and the mark gets 208, from 28 to 236, which leaves the gap of 20.
void BrandPanel::arrange()
{
    const int Wp = width(), Hp = height();
    const qreal size = std::min(headlineShare * Wp, headlineMax);
    // Skips the new look while the size holds, as in every resize beyond the cap.
    if (size != headlineSize) {
        headlineSize = size;
        headline->setLook(paneHeadline(size));
    }
    // True when the row's state is the wrong one: hidden though the pane is high enough, or shown
    // though it is not.
    if (benefitRow->isHidden() == (Hp >= benefitsFrom)) {
        benefitRow->setVisible(Hp >= benefitsFrom);
        // The column is hidden while it rises in, so nothing tells its layout yet.
        textColumn->layout()->invalidate();
    }
    const QRect content = rect().marginsRemoved(paneInsets);
    const int inner = std::max(content.width(), 0);
    const int limit = std::max(Hp - paneInsets.top() - paneInsets.bottom() - markToText, 0);
    // The gap is held back even from a long text. At a height of 300 the text gets at most 208 and
    // scrolls beyond that, and the mark's height comes to 0.
    const int textHeight = std::min(textColumn->layout()->totalHeightForWidth(inner), limit);
    // bottom() of a QRect is its last row inside, hence the 1 before the text's height is taken
    // off.
    textScroll->setGeometry(content.left(), content.bottom() + 1 - textHeight, inner, textHeight);
    const int markHeight = std::max(content.height() - textHeight - markToText, 0);
    placeMark(QRect(content.left(), content.top(), inner, markHeight));
}

// Makes, resizes or drops the mark. After a drop mark() returns null, and a later, larger area
// makes a new one.
void BrandPanel::placeMark(const QRect &area)
{
    markArea->setGeometry(area);
    const QSizeF box = area.size();
    if (!MarkWithNotes::ringFits(box)) {
        ringed.reset();
        return;
    }
    if (ringed) {
        ringed->setBox(box);
    } else {
        ringed = MarkWithNotes::ring(box);
        ringed->setParent(markArea);
        // A child added to a parent already on screen stays hidden until it is shown.
        ringed->show();
    }
    // In markArea's coordinates, so it starts at 0, 0 and not at the area's own corner.
    ringed->setGeometry(QRect(QPoint(), area.size()));
}

void BrandPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Colours are read at each paint, so a new theme needs no more than a repaint.
    painter.fillRect(rect(), signInGradient(Ctx::of(this).colors).toQt(QRectF(rect())));
}

PhoneHeadline::PhoneHeadline(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"phone-headline"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new Headline(phoneHeadline()), 0, Qt::AlignLeft);
}

namespace {

constexpr qreal linkRadius = 14;
constexpr int linkInset = 14;
constexpr qreal linkIcon = 34;
constexpr TextLook linkTitle { .size = 15, .weight = QFont::DemiBold };
constexpr TextLook linkNumber { .size = 12.5 };

} // namespace

// The title stays empty until event() words it. The loop over the children has to stay last:
// findChildren() sees only those already added, and a later one would take the clicks itself. The
// tap keeps a reference to the container, which must outlive the card.
DemoLink::DemoLink(ProviderContainer &container, QWidget *parent)
    : PaintedControl(QAccessible::Link, parent)
    , title(new TextBlock({}, linkTitle, &TolloraColors::ink))
{
    setObjectName(u"demo-link"_s);
    setTap([this, &container] { showDemoRequest(container, this); });
    auto *row = new QHBoxLayout(this);
    // One more for the border that paintEvent() draws inside the card's edge.
    const int inset = linkInset + 1;
    row->setContentsMargins(inset, inset, inset, inset);
    row->setSpacing(12);
    row->addWidget(new WhatsAppIcon(linkIcon, false));
    auto *words = new QVBoxLayout;
    words->setSpacing(0);
    words->addWidget(title);
    words->addWidget(new TextBlock(TolloraWhatsApp::shownNumber(), linkNumber, &TolloraColors::muted));
    // The two texts become children of the card here, when its layout takes theirs in.
    row->addLayout(words, 1);
    row->addWidget(new GlyphView(u"chevron_right"_s, 22, &TolloraColors::muted));
    // The whole card is the tap target.
    for (QWidget *child : findChildren<QWidget *>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString DemoLink::spokenName() const { return title->text(); }

bool DemoLink::event(QEvent *event)
{
    if (contextArrived(this, event)) {
        title->setText(bookDemoWords(Ctx::of(this)));
        // After setText(), since spokenName() reads the title.
        refreshSpokenName();
    }
    return PaintedControl::event(event);
}

void DemoLink::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), linkRadius, linkRadius);
    painter.setPen(QPen(colors().line, 1));
    painter.setBrush(colors().surface);
    painter.drawPath(shape);
    paintFeedback(painter, shape, colors().barHover);
}
