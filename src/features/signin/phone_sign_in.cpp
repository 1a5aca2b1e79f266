/*
 * Builds a one-column sign-in page: a header row, the mark, and a rounded sheet with the form, all
 * inside one scroll view. The constructor builds everything but the mark, which placeMark() makes
 * during a resize and replaces when the width changes. Each resize also makes the page at least as
 * tall as the viewport, so spare height goes to the stretches around the mark and a taller page
 * scrolls.
 */
#include "phone_sign_in.h"

#include "core/format/l10n_x.h"
#include "core/widgets/brand/brand_lockup.h"
#include "core/widgets/brand/powered_by.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/rise_in.h"
#include "features/signin/brand_panel.h"
#include "features/signin/follow_words.h"
#include "features/signin/foot_links.h"
#include "features/signin/lang_toggle.h"
#include "features/signin/mark_with_notes.h"
#include "core/widgets/pane_layout.h"
#include "features/signin/sign_in_form.h"
#include "features/signin/sign_in_gradient.h"
#include "features/signin/sign_in_help.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal lockupSize = 20;
constexpr int phoneHeaderGap = 8;
constexpr QMargins headerMargins { 16, 12, 16, 0 };
constexpr QMargins markMargins { 16, 14, 16, 20 };
constexpr QMargins sheetMargins { 20, 24, 20, 16 };
constexpr qreal sheetRadius = 26;
constexpr qreal compactMarkShare = 1.55;
constexpr int compactMarkExtra = 34;
constexpr int fullMarkHeight = 340;
const TextLook phoneBodyLook { .size = 15, .lineHeight = 1.5 };

// Paints the blue behind the whole page.
class BluePage final : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The gradient is fitted to the whole page and not to the visible part, so it scrolls
        // along with the content.
        painter.fillRect(rect(), signInGradient(Ctx::of(this).colors).toQt(QRectF(rect())));
    }
};

// The page-coloured sheet with rounded top corners.
class Sheet final : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = rect();
        QPainterPath shape;
        // Goes up the left side, across the top and down the right; the bottom corners stay
        // square.
        shape.moveTo(box.bottomLeft());
        shape.lineTo(box.left(), box.top() + sheetRadius);
        // Qt counts angles anticlockwise from three o'clock: 180 is the left of the corner's
        // circle, and -90 sweeps clockwise to its top.
        shape.arcTo(QRectF(box.left(), box.top(), 2 * sheetRadius, 2 * sheetRadius), 180, -90);
        shape.lineTo(box.right() - sheetRadius, box.top());
        shape.arcTo(QRectF(box.right() - 2 * sheetRadius, box.top(), 2 * sheetRadius, 2 * sheetRadius), 90, -90);
        shape.lineTo(box.bottomRight());
        shape.closeSubpath();
        painter.fillPath(shape, Ctx::of(this).colors.page);
    }
};

// Takes off 16 on each side, so 360 leaves 328. A width under 32 gives 0 and never a negative box.
int innerWidth(int width) { return std::max(0, width - markMargins.left() - markMargins.right()); }

} // namespace

PhoneSignIn::PhoneSignIn(ProviderContainer &container, SignInForm *form, QWidget *parent)
    : QWidget(parent)
    , page(new BluePage)
    , markArea(new QWidget)
{
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(headerMargins);
    header->setSpacing(phoneHeaderGap);
    header->addWidget(new BrandLockup(lockupSize, true), 1, Qt::AlignVCenter);
    header->addWidget(new LangToggle(container, true));
    header->addWidget(signInHelpButton(container, true));
    column->addLayout(header);
    // This stretch and the one below the mark are equal, which keeps the mark midway between
    // header and sheet.
    column->addStretch();
    column->addWidget(markArea);
    column->addStretch();
    column->addWidget(sheet(container, form));

    scroll = scrollPage(page, this);
    auto *whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(scroll);
}

QWidget *PhoneSignIn::sheet(ProviderContainer &container, SignInForm *form)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new RiseIn(new PhoneHeadline, 0));
    column->addSpacing(8);
    // Starts empty; the words come from the function given to followWords(), which picks them by
    // context.
    auto *body = new TextBlock({}, phoneBodyLook, &TolloraColors::muted);
    followWords(body, [](const Ctx &ctx) {
        return tr2(ctx, u"Bookings, rooms, bills and staff in one place. On the reception PC, your phone and the web."_s,
            u"বুকিং, রুম, বিল আর স্টাফ এক জায়গায়। রিসেপশন পিসি, ফোন আর ওয়েবে।"_s);
    });
    column->addWidget(new RiseIn(body, 1));
    column->addSpacing(20);
    column->addWidget(new RiseIn(form, 2));
    column->addSpacing(22);
    column->addWidget(new FootLinks(container, false));
    column->addSpacing(10);
    column->addWidget(new PoweredBy(&TolloraColors::muted), 0, Qt::AlignHCenter);

    // The sheet itself may span the page, while its content stops at sheetMaxWidth and is centred.
    auto *box = new Sheet;
    auto *inside = new QVBoxLayout(box);
    inside->setContentsMargins(sheetMargins);
    inside->addWidget(centredAtMost(content, sheetMaxWidth), 0, Qt::AlignTop);
    return box;
}

int PhoneSignIn::markHeight(int width)
{
    if (width >= compactBelow)
        return fullMarkHeight;
    // The height is what is being sought, so the box has none; the compact branch of markFor()
    // reads only the width. For a compact width of 360 the mark is 0.44 * 328 = 144.32, and the
    // result 223.7 + 34, rounded to 258. The limits in markFor() keep compact heights between 251
    // and 301.
    const QSizeF box(innerWidth(width), std::numeric_limits<qreal>::infinity());
    return int(std::round(MarkWithNotes::markFor(box, true) * compactMarkShare + compactMarkExtra));
}

void PhoneSignIn::placeMark()
{
    const int height = markHeight(width());
    // Adds the margins above and below: a full mark of 340 takes 374.
    markArea->setFixedHeight(markMargins.top() + height + markMargins.bottom());
    // The mark's box depends on the width alone, so a change of height keeps the mark that is
    // already swinging.
    if (markWidth == width())
        return;
    markWidth = width();
    delete mark;
    const QSizeF box(innerWidth(width()), height);
    // Made anew and not given a new box, because compact is fixed at construction and the width
    // may have crossed compactBelow.
    mark = new MarkWithNotes(box, width() < compactBelow, markArea);
    mark->setGeometry(QRect(QPoint(markMargins.left(), markMargins.top()), box.toSize()));
    // A child added to a parent that is already visible stays hidden until it is shown.
    mark->show();
}

void PhoneSignIn::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeMark();
    // Only a minimum: content taller than the viewport keeps its own height.
    page->setMinimumHeight(scroll->viewport()->height());
}
