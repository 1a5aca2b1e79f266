/*
 * Shows a swinging mark either ringed by text chips or alone in a glow, whichever suits the box.
 * The constructor builds both forms, and setBox() shows one of them by the size markFor() works
 * out. The words come from readWords() once the context arrives. It sets the least chip width and
 * setBox() the greatest; each changes only its own part of the ring's rule, so they may run in
 * either order.
 */
#include "mark_with_notes.h"

#include "core/format/l10n_x.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/brand/swinging_mark.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/rise_in.h"
#include "glass.h"
#include "ring_layout.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr qreal smallestBox = 200;
// Below this a full-size mark shows without notes.
constexpr qreal notesFrom = 120;
constexpr QRgb haloGlow = 0x40FDC330;
constexpr std::chrono::milliseconds notesDelay = 350ms;

struct Note {
    const char16_t *icon;
    const char16_t *shortEn, *shortBn, *fullEn, *fullBn;
};

// The array is sized by Ring::maxNotes: one entry too many does not compile, but a missing one
// compiles and holds null pointers.
constexpr Note notes[Ring::maxNotes] = {
    { u"print", u"GST bill sent", u"GST বিল পাঠানো", u"GST bill shared on WhatsApp", u"জিএসটি বিল হোয়াটসঅ্যাপে পাঠানো হল" },
    { u"event_available", u"New booking", u"নতুন বুকিং", u"New booking · 3 rooms", u"নতুন বুকিং · ৩টি রুম" },
    { u"payments", u"Due ₹2,400 paid", u"বাকি ₹২,৪০০ জমা", u"Due ₹2,400 collected", u"বাকি ₹২,৪০০ জমা হল" },
    { u"currency_rupee", u"Advance ₹1,500", u"অ্যাডভান্স ₹১,৫০০", u"Advance ₹1,500 received", u"অ্যাডভান্স ₹১,৫০০ জমা হল" },
    { u"login", u"Check-in 204", u"চেক-ইন 204", u"Room 204 checked in", u"রুম 204-এ চেক-ইন হল" },
    { u"bed", u"4 rooms free", u"৪টি রুম খালি", u"4 rooms free tonight", u"আজ রাতে ৪টি রুম খালি" },
};

QString noteText(const Ctx &ctx, const Note &note, bool compact)
{
    return compact ? tr2(ctx, QString::fromUtf16(note.shortEn), QString::fromUtf16(note.shortBn))
                   : tr2(ctx, QString::fromUtf16(note.fullEn), QString::fromUtf16(note.fullBn));
}

qreal chipMaxFor(QSizeF box, bool compact)
{
    // Two compact chips side by side leave 12 between them: a box 360 wide gives 174 each.
    // Otherwise a chip takes 28% of the width, and the cap of 250 is reached at about 893.
    return compact ? box.width() / 2 - 6 : std::min(0.28 * box.width(), 250.0);
}

// The widest single word of all the notes.
qreal widestWord(const QStringList &texts, const TextLook &look)
{
    qreal widest = 0;
    for (const QString &text : texts)
        for (const QString &word : text.split(u' '))
            widest = std::max(widest, look.width(word));
    return widest;
}

// The mark swinging in a soft amber glow 1.45 times its size across; the mark follows the room
// it is given.
class Halo final : public QWidget {
public:
    explicit Halo(QWidget *parent = nullptr)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TranslucentBackground);
    }

    qreal markSide() const { return mark ? mark->side() : 0; }

protected:
    void resizeEvent(QResizeEvent *) override
    {
        const qreal side = std::min(width(), height()) / Ring::haloShare;
        // A change of less than half a unit keeps the present mark, which is then only centred
        // again.
        if (!mark || std::abs(mark->side() - side) >= 0.5) {
            // The mark has no size setter: a new one takes its place.
            delete mark;
            mark = new SwingingMark(side, this);
            mark->show();
        }
        const QSize s = mark->sizeHint();
        mark->setGeometry((width() - s.width()) / 2, (height() - s.height()) / 2, s.width(), s.height());
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF centre = QRectF(rect()).center();
        const qreal radius = std::min(width(), height()) / 2.0;
        QRadialGradient glow(centre, radius);
        glow.setColorAt(0, QColor::fromRgba(haloGlow));
        // Clears the alpha and keeps the colour, 0x40FDC330 becoming 0x00FDC330, so the glow fades
        // out without a shift in hue.
        glow.setColorAt(1, QColor::fromRgba(haloGlow & 0x00FFFFFF));
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(centre, radius, radius);
    }

private:
    SwingingMark *mark = nullptr;
};

} // namespace

// Members are initialised in the order they are declared, and ring_ takes ringBox as its parent,
// so ringBox must stay declared before it.
MarkWithNotes::MarkWithNotes(QSizeF box, bool compact, QWidget *parent)
    : QWidget(parent)
    , compact(compact)
    , ringBox(new QWidget(this))
    , ring_(new RingLayout({}, ringBox))
    , solo(new Halo(this))
{
    setObjectName(u"mark-with-notes"_s);
    auto *mark = new Halo;
    mark->setObjectName(u"mark"_s);
    ring_->setMark(mark);
    for (int i = 0; i < Ring::maxNotes; ++i) {
        auto *chip = new GlassChip(QString::fromUtf16(notes[i].icon), {}, 0, compact);
        chip->setObjectName(u"note-"_s + QString::number(i));
        // chips[i] belongs to notes[i]; readWords() pairs them by index.
        chips.append(chip);
        ring_->addNote(new RiseIn(chip, i, notesDelay));
    }
    setBox(box);
}

void MarkWithNotes::setBox(QSizeF wanted)
{
    box = wanted;
    const double m = markFor(box, compact);
    // Compact mode keeps its notes at any size, as its mark is at least 140. Otherwise a 300 × 300
    // box gives a mark of about 112, under 120, so it goes without.
    haloOnly = !compact && m < notesFrom;
    ringBox->setVisible(!haloOnly);
    solo->setVisible(haloOnly);
    if (haloOnly) {
        // With no notes to make room for, the mark can be larger: a 300 × 300 box gives min(234,
        // 150, 300) = 150. Halo divides haloShare out again to get the mark's side.
        const qreal x = std::min({ 0.78 * box.height(), box.width() / 2, 300.0 });
        const int side = int(std::round(Ring::haloShare * x));
        solo->setFixedSize(side, side);
        // The halo's size may change while this view's does not, and then no resize event would
        // centre it.
        placeSolo();
    } else {
        const qreal chipMax = chipMaxFor(box, compact);
        // Starts from the ring's present rule, so the chipMin that readWords() stored is kept.
        RingRule rule = ring_->rule();
        rule.mark = m;
        rule.sideMark = compact ? 130 : 120;
        rule.gap = compact ? 12 : 20;
        rule.chipMax = chipMax;
        setRule(rule);
    }
    updateGeometry();
}

void MarkWithNotes::setRule(const RingRule &rule)
{
    // A note is never narrower than its longest word, which would be cut.
    for (GlassChip *chip : std::as_const(chips))
        chip->setMaxWidth(std::max(rule.chipMax, rule.chipMin));
    ring_->setRule(rule);
}

MarkWithNotes::~MarkWithNotes() = default;

bool MarkWithNotes::ringFits(QSizeF box) { return box.width() >= smallestBox && box.height() >= smallestBox; }

std::unique_ptr<MarkWithNotes> MarkWithNotes::ring(QSizeF box)
{
    if (!ringFits(box))
        return nullptr;
    // Made without a parent, so the caller owns it until it is placed in a widget tree.
    return std::make_unique<MarkWithNotes>(box, false);
}

// The compact size follows the width alone, with its limits met at about 318 and 391. Otherwise
// the tightest of three limits wins: a 600 × 400 box allows 300, 372.5 by height and (300 - 168 -
// 8) / 0.52 ≈ 238 by width, so 238. A very small box gives a negative size, which setBox() treats
// as no room for notes.
double MarkWithNotes::markFor(QSizeF box, bool compact)
{
    const qreal W = box.width(), H = box.height();
    if (compact)
        return std::clamp(0.44 * W, 140.0, 172.0);
    const qreal side = std::min(0.28 * W, 250.0);
    return std::min({ 300.0, (H / 2 - 51) / 0.4, (W / 2 - side - 8) / 0.52 });
}

double MarkWithNotes::markShown() const
{
    // The cast holds because the constructor puts nothing but a Halo in solo; the header cannot
    // name that type, which is local to this file.
    return haloOnly ? static_cast<Halo *>(solo)->markSide() : ring_->placement().mark;
}

void MarkWithNotes::placeSolo() { solo->move((width() - solo->width()) / 2, (height() - solo->height()) / 2); }

QSize MarkWithNotes::sizeHint() const { return box.toSize(); }

bool MarkWithNotes::event(QEvent *event)
{
    if (contextArrived(this, event))
        readWords();
    if (event->type() == QEvent::Resize) {
        ringBox->setGeometry(rect());
        placeSolo();
    }
    return QWidget::event(event);
}

void MarkWithNotes::readWords()
{
    const Ctx &ctx = Ctx::of(this);
    QStringList texts;
    for (int i = 0; i < chips.size(); ++i) {
        texts.append(noteText(ctx, notes[i], compact));
        chips[i]->setText(texts.last());
    }
    RingRule rule = ring_->rule();
    // Worked out anew whenever the words are read, since the widest word differs between
    // languages.
    rule.chipMin = widestWord(texts, GlassChip::textLook(compact)) + GlassChip::chrome(compact) + 2;
    setRule(rule);
}
