/*
 * Lays out pairs of a mark and its words in a wrapping row and paints them all in one widget. The
 * constructor fills the layouts with spacers and paragraph items and remembers them; painting then
 * reads back the places the layout gave them. The spoken name is joined from the same remembered
 * entries, so what is heard follows what is drawn.
 */
#include "calendar_legend.h"

#include "booking_calendar.h"
#include "core/widgets/controls/paragraph_item.h"
#include "core/widgets/wrap_row.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr TextLook legendLook { .size = 12 };
constexpr int entryGap = 12;
constexpr int markGap = 6;

QSize markSize(CalendarLegend::Mark mark)
{
    return mark == CalendarLegend::Mark::season ? QSize(18, 12) : QSize(12, 12);
}

void paintMark(QPainter &painter, CalendarLegend::Mark mark, const QRectF &area, const TolloraColors &c)
{
    QPainterPath path;
    if (mark == CalendarLegend::Mark::season) {
        // The bar is 3 high in a mark 12 high, so 4.5 above it centres it.
        const QRectF bar(area.left(), area.top() + 4.5, area.width(), BookingCalendar::seasonBarHeight);
        path.addRoundedRect(bar, 1.5, 1.5);
        painter.fillPath(path, seasonGradient(bar));
        return;
    }
    // The ring's pen is 2 wide and centred on the path, so an inset of 1 keeps its outer edge
    // within the mark's area.
    path.addRoundedRect(area.adjusted(1, 1, -1, -1), 3, 3);
    if (mark == CalendarLegend::Mark::checkIn)
        painter.fillPath(path, c.primary);
    else
        painter.strokePath(path, QPen(c.primary, 2));
}

} // namespace

// Laid out by layouts of items, as a row of a mark and a text block would be, without a widget
// for either.
CalendarLegend::CalendarLegend(const QList<Entry> &entries, QWidget *parent)
    : PaintedControl(QAccessible::StaticText, parent)
{
    auto *wrap = new WrapRow(WrapRow::Align::Start, entryGap, this);
    for (const Entry &entry : entries) {
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        // Stays null for an entry without a mark, so painting must check the mark before using it.
        QSpacerItem *markRoom = nullptr;
        if (entry.mark) {
            const QSize side = markSize(*entry.mark);
            markRoom = new QSpacerItem(side.width(), side.height(), QSizePolicy::Fixed, QSizePolicy::Fixed);
            row->addItem(markRoom);
            // Layouts leave no spacing beside an item with no widget.
            row->addSpacing(markGap);
        }
        auto *words = new ParagraphItem(entry.words, legendLook);
        row->addItem(words);
        wrap->addItem(row);
        // These pointers do not own the items, which belong to the row layouts; they stay good as
        // long as those layouts do.
        placed.append({ entry.mark, markRoom, words });
    }
    // Comes after the loop, since the spoken name is read from the placed entries.
    refreshSpokenName();
}

QString CalendarLegend::spokenName() const
{
    QStringList words;
    for (const Placed &entry : placed)
        words << entry.words->text();
    return words.join(QStringLiteral(", "));
}

void CalendarLegend::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    QPainter painter(this);
    for (const Placed &entry : placed) {
        if (entry.mark) {
            painter.setRenderHint(QPainter::Antialiasing);
            // Centred in its room, as a widget of that fixed size would stand.
            const QRect room = entry.markRoom->geometry();
            const QSize side = markSize(*entry.mark);
            // A row may be taller than its mark: in a room 16 high, a mark 12 high is moved down
            // by 2.
            const QRect area(room.topLeft() + QPoint((room.width() - side.width()) / 2, (room.height() - side.height()) / 2), side);
            paintMark(painter, *entry.mark, area, c);
            // Smoothing is switched on for the mark alone and off again before the words.
            painter.setRenderHint(QPainter::Antialiasing, false);
        }
        drawParagraph(painter, entry.words->geometry(), legendLook, entry.words->text(), c.muted, Qt::AlignLeft);
    }
}
