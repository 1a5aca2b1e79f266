/*
 * Builds the painted pieces of the booking editor: head, column titles, stay ends, due box and
 * foot figures. The free functions assemble widgets without giving them a parent, so the caller
 * has to put them in a layout or own them. Words made from the Ctx argument are fixed at the call,
 * while the painting classes here look up their colours through Ctx::of(this) on each paint.
 * RichLine alone keeps measurements between calls: its setters and context events all go through
 * changed(), which drops them when the words or the text size differ.
 */
#include "editor_parts.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/help/window_help.h"
#include "core/layout/screen_size.h"
#include "core/paint/rounded_box.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/controls/painted_words.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/top_icon_button.h"
#include "core/widgets/form/panel_chrome.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr TextLook headTitleLook { .size = 16, .weight = QFont::Bold };
constexpr TextLook whenLabelLook { .size = 11.5 };
constexpr TextLook whenDayLook { .size = 14.5, .weight = QFont::DemiBold };
constexpr TextLook dueLabelLook { .size = 13, .weight = QFont::DemiBold };
constexpr TextLook dueAmountLook { .size = 20, .weight = QFont::Bold };
constexpr TextLook figureLabelLook { .size = 12 };
constexpr TextLook figureValueLook { .size = 18, .weight = QFont::Bold };
constexpr TextLook stepLook { .size = 12.5, .weight = QFont::DemiBold };
constexpr qreal dueRadius = 12;
// One bar's size. The corner radius of 2 used in painting is half the height of 4, which gives the
// bars round ends.
constexpr QSize stepBar { 28, 4 };

// The step bar: two short bars, those up to the step in the primary colour.
class StepBars final : public QWidget {
public:
    explicit StepBars(int step)
        : step(step)
    {
        // Two bars of 28 with a gap of 6 make 62 by 4. The same 6 is in the paint code, where the
        // second bar starts at 28 + 6 = 34, so both must change together.
        setFixedSize(stepBar.width() * 2 + 6, stepBar.height());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = Ctx::of(this).colors;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Bars are counted from 1 to match the step: step 1 colours the first bar only, step 2
        // both.
        for (int bar = 1; bar <= 2; ++bar) {
            QPainterPath path;
            path.addRoundedRect(QRectF((bar - 1) * (stepBar.width() + 6), 0, stepBar.width(), stepBar.height()), 2, 2);
            painter.fillPath(path, bar <= step ? c.primary : c.line);
        }
    }

private:
    int step;
};

// A label of struck-through text.
class StruckText final : public QWidget {
public:
    explicit StruckText(const QString &text)
        : text(text)
    {
        setFixedHeight(int(figureLabelLook.lineBox()));
        // The width is cut down to a whole number, so the 2 added keeps the last letter and the
        // end of the strike line inside the widget.
        setMinimumWidth(int(figureLabelLook.width(text)) + 2);
        setObjectName(u"bk-was"_s);
        setAccessibleName(text);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = Ctx::of(this).colors;
        QPainter painter(this);
        drawTextLine(painter, QRectF(rect()), figureLabelLook, text, c.muted);
        painter.setPen(QPen(c.muted, 1));
        const qreal middle = height() / 2.0 + 0.5;
        // The strike ends with the words, not with the widget, which a layout may have made wider.
        painter.drawLine(QPointF(0, middle), QPointF(figureLabelLook.width(text), middle));
    }

private:
    QString text;
};

} // namespace

EditorBox::EditorBox(ThemedColor fill, qreal radius, QMargins padding, QWidget *parent)
    : QWidget(parent)
    , background(fill)
    , radius(radius)
    , layout(new QVBoxLayout(this))
{
    layout->setContentsMargins(padding);
    layout->setSpacing(6);
}

// Paints in one of two ways: a plain box goes to Paint::drawRoundedBox, a fading one is filled
// with a gradient here and gets its border as a separate stroke.
void EditorBox::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A stroke lies half on each side of its path, so the outline moves in by half the border: 0.5
    // for a width of 1. Without this the outer half would be clipped at the widget's edge.
    const qreal inset = border ? borderWidth / 2 : 0;
    const QRectF outline = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    const QColor fill = background.in(c);
    const QColor edge = border ? border->in(c) : QColor(Qt::transparent);
    if (!fades) {
        Paint::drawRoundedBox(painter, outline, radius, fill, edge, border ? borderWidth : 0);
        return;
    }
    QPainterPath path;
    path.addRoundedRect(outline, radius, radius);
    // The gradient runs in widget coordinates from the left edge. At a width of 400 the fill is
    // gone by 300, and the last stop's transparency holds from there on.
    QLinearGradient gradient(0, 0, width(), 0);
    gradient.setColorAt(0, fill);
    gradient.setColorAt(0.75, Qt::transparent);
    painter.fillPath(path, gradient);
    if (border)
        painter.strokePath(path, QPen(edge, borderWidth));
}

// The runs function is called without a check when measuring and painting, so it must hold a
// callable; the reserve may stay empty.
RichLine::RichLine(Runs runs, const TextLook &look, QWidget *parent)
    : PaintedControl(QAccessible::StaticText, parent)
    , runs(std::move(runs))
    , look(look)
{
    // A layout asks for a height to suit the width only if the size policy carries this flag.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void RichLine::setRuns(Runs made)
{
    runs = std::move(made);
    changed();
}

void RichLine::setReserve(Runs made)
{
    reserve = std::move(made);
    changed();
}

// Builds a key from all that the measures depend on. Each run is led by a mark for its weight, so
// the same words turned bold give a new key, while colours are left out so that a recolouring
// keeps the measures.
QString RichLine::measuredFor() const
{
    QString key = QString::number(readableLook().size);
    for (const Runs &each : { runs, reserve })
        if (each)
            for (const TextRun &run : each(ctx()))
                key += (run.bold ? u'\x2' : u'\x1') + run.text;
    return key;
}

// Speech and painting are refreshed every time, since a colour can change without the key
// changing. Only a new key goes further, which spares the layout a new pass.
void RichLine::changed()
{
    refreshSpokenName();
    update();
    QString key = measuredFor();
    if (key == measured)
        return;
    measured = std::move(key);
    // Both caches must be empty before updateGeometry(), or the layout would be answered with
    // sizes of the old words.
    heights.clear();
    unwrapped.reset();
    updateGeometry();
}

QString RichLine::text() const
{
    QString words;
    for (const TextRun &run : runs(ctx()))
        words += run.text;
    return words;
}

TextLook RichLine::readableLook() const
{
    TextLook readable = look;
    readable.size = ScreenSizeX::readable(ctx(), look.size);
    return readable;
}

int RichLine::heightForWidth(int width) const
{
    if (const std::optional<int> known = heights.find(width))
        return *known;
    const TextLook shown = readableLook();
    qreal height = runsHeight(shown, runs(ctx()), width);
    // The taller of the two wins: words needing 17.2 with a reserve needing 34.4 give 35 after
    // rounding up. The reserve counts only here and is never painted.
    if (reserve)
        height = std::max(height, runsHeight(shown, reserve(ctx()), width));
    const int whole = int(std::ceil(height));
    heights.keep(width, whole);
    return whole;
}

QSize RichLine::sizeHint() const
{
    // As wide as the words unwrapped, with a pixel to spare.
    if (!unwrapped)
        unwrapped = int(std::ceil(readableLook().paragraphWidth(text()))) + 1;
    return { *unwrapped, heightForWidth(*unwrapped) };
}

// A least width of 0 lets a layout squeeze the line as far as it likes, and the words wrap
// instead.
QSize RichLine::minimumSizeHint() const { return { 0, int(std::ceil(readableLook().lineBox())) }; }

bool RichLine::event(QEvent *event)
{
    // The measures are renewed before the base class handles the event, as a new context can bring
    // other words or another text size.
    if (contextArrived(this, event))
        changed();
    return PaintedControl::event(event);
}

void RichLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawRuns(painter, QRectF(rect()), readableLook(), runs(Ctx::of(this)));
}

QWidget *columnHead(const QString &icon, const QString &title)
{
    auto *head = new PaintedWords(QBoxLayout::LeftToRight, 8);
    head->box()->setContentsMargins(0, 0, 0, 4);
    head->addIcon(head->box(), icon, 20, &TolloraColors::primary);
    head->addWords(head->box(), title, headTitleLook, &TolloraColors::ink, 1);
    return head;
}

QWidget *stayEnds(const Ctx &ctx, const QDateTime &checkIn, const QDateTime &checkOut)
{
    auto *ends = new PaintedWords(QBoxLayout::LeftToRight, 6);
    TextLook small = whenLabelLook;
    // Only the small label and time go through the readable size for the screen; the day between
    // them keeps its fixed look.
    small.size = ScreenSizeX::readable(ctx, small.size);
    const auto addEnd = [&](const QString &label, const QDateTime &moment) {
        auto *column = new QVBoxLayout;
        column->setSpacing(2);
        ends->addWords(column, label, small, &TolloraColors::muted);
        ends->addWords(column, BookingWordsX::dayDate(ctx, moment), whenDayLook, &TolloraColors::ink);
        ends->addWords(column, BookingWordsX::time(ctx, moment), small, &TolloraColors::muted);
        // Both ends get a stretch of 1, so they share the spare width equally around the arrow.
        ends->box()->addLayout(column, 1);
    };
    addEnd(tr2(ctx, u"Check-in"_s, u"চেক-ইন"_s), checkIn);
    ends->addIcon(ends->box(), u"arrow_forward"_s, 18, &TolloraColors::muted);
    addEnd(tr2(ctx, u"Check-out"_s, u"চেক-আউট"_s), checkOut);
    return ends;
}

QWidget *dueBox(const Ctx &ctx, double due, double paid)
{
    // An overpaid booking has a due below zero and counts as paid too. With due 0 and paid 4500
    // the box shows 4500; with due 1500 it shows 1500 and paid goes unused.
    const bool clear = due <= 0;
    auto *box = new EditorBox(clear ? &TolloraColors::okSoft : &TolloraColors::accentSoft, dueRadius, { 16, 12, 16, 12 });
    box->setObjectName(u"bk-due"_s);
    const ThemedColor ink = clear ? &TolloraColors::ok : &TolloraColors::accentInk;
    auto *row = new QHBoxLayout;
    row->addWidget(new TextBlock(clear ? tr2(ctx, u"Paid in full"_s, u"পুরো টাকা জমা"_s) : tr2(ctx, u"Due"_s, u"বাকি"_s),
                       dueLabelLook, ink),
        1);
    row->addWidget(new TextBlock(L10nX::money(ctx, clear ? paid : due), dueAmountLook, ink, Qt::AlignRight));
    box->column()->addLayout(row);
    return box;
}

QWidget *footFigures(const QList<EditorFigure> &figures)
{
    auto *row = new PaintedWords(QBoxLayout::LeftToRight, 22);
    for (const EditorFigure &figure : figures) {
        auto *column = new QVBoxLayout;
        column->setSpacing(1);
        row->addWords(column, figure.label, figureLabelLook, &TolloraColors::muted);
        row->addWords(column, figure.value, figureValueLook, figure.colour);
        if (!figure.was.isEmpty())
            column->addWidget(new StruckText(figure.was));
        row->box()->addLayout(column);
        // A figure with an old value under it stands taller: the others stand on its foot.
        if (figures.size() > 1)
            row->box()->setAlignment(column, Qt::AlignBottom);
    }
    return row;
}

QWidget *editorHead(const Ctx &ctx, const EditorHeadOptions &options)
{
    auto *head = new QWidget;
    head->setObjectName(u"bk-head"_s);
    auto *row = new QHBoxLayout(head);
    const int side = panelSide(options.sheet);
    // The back button takes 8 off the left margin: a side of 24 becomes 16. The right margin is 6
    // less than the side, next to the close button.
    row->setContentsMargins(options.back ? side - 8 : side, options.sheet ? 8 : 20, side - 6, 12);
    row->setSpacing(8);
    if (options.back) {
        auto *back = new TopIconButton(u"arrow_back"_s, tr2(ctx, u"Back"_s, u"ফিরে যান"_s), options.back);
        back->setObjectName(u"bk-back"_s);
        row->addWidget(back, 0, Qt::AlignTop);
    }
    // A sheet drops the subtitle even when one is given.
    QVBoxLayout *text = titleBlock(options.title, options.sheet ? QString() : options.subtitle, options.sheet);
    if (options.step > 0) {
        auto *steps = new QHBoxLayout;
        steps->setSpacing(8);
        steps->addWidget(new StepBars(options.step));
        steps->addWidget(new TextBlock(tr2(ctx, u"Step "_s + L10nX::n(ctx, options.step) + u" of 2"_s,
                                           u"ধাপ "_s + L10nX::n(ctx, options.step) + u" / ২"_s),
            stepLook, &TolloraColors::muted));
        steps->addStretch(1);
        text->addSpacing(6);
        text->addLayout(steps);
    }
    // The stretch of 1 gives the title block all the spare width, which pushes what is added after
    // it to the right end.
    row->addLayout(text, 1);
    addPanelHelp(row, text, options.sheet, options.container, u"take-a-booking"_s, options.helpLabel);
    row->addWidget(new CloseIconButton, 0, Qt::AlignTop);
    return head;
}
