#include "mark_with_notes.h"

MarkWithNotes::MarkWithNotes(QSizeF, bool, QWidget *parent)
    : QWidget(parent)
{ }

std::unique_ptr<MarkWithNotes> MarkWithNotes::ring(QSizeF box)
{
    if (box.width() < 200 || box.height() < 200)
        return nullptr;
    return std::make_unique<MarkWithNotes>(box, false);
}

double MarkWithNotes::markFor(QSizeF, bool compact) { return compact ? 130 : 120; }
