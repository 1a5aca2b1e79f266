#include "paragraph_item.h"

#include <QWidget>

#include <cmath>

ParagraphMeasure::ParagraphMeasure(QString text, const TextLook &look)
    : words(std::move(text))
    , textLook(look)
{ }

bool ParagraphMeasure::setText(const QString &text)
{
    if (text == words)
        return false;
    words = text;
    measured.clear();
    unwrapped = {};
    return true;
}

int ParagraphMeasure::heightAt(int width) const
{
    // As wide as its widest line or wider, the text breaks where it breaks unwrapped.
    if (width >= sizeHint().width())
        return sizeHint().height();
    if (const std::optional<int> known = measured.find(width))
        return *known;
    const int height = int(std::ceil(textLook.paragraphHeight(words, width)));
    measured.keep(width, height);
    return height;
}

// Kept apart from the last height asked: layouts ask for both in turn.
QSize ParagraphMeasure::sizeHint() const
{
    if (!unwrapped.isValid()) {
        const int width = int(std::ceil(textLook.paragraphWidth(words))) + 1;
        unwrapped = { width, int(std::ceil(textLook.paragraphHeight(words, width))) };
    }
    return unwrapped;
}

QSize ParagraphMeasure::minimumSizeHint() const { return { 0, int(std::ceil(textLook.lineBox())) }; }

ParagraphItem::ParagraphItem(const QString &text, const TextLook &look)
    : measure(text, look)
{ }

// As a layout sizes a TextBlock: its preferred size grows and shrinks down to one line. Hidden,
// it asks for nothing and bounds nothing: layouts skip only hidden widgets when they bound.
QSize ParagraphItem::sizeHint() const
{
    return visible ? measure.sizeHint().expandedTo(measure.minimumSizeHint()) : QSize(0, 0);
}

QSize ParagraphItem::minimumSize() const { return visible ? measure.minimumSizeHint() : QSize(0, 0); }

QSize ParagraphItem::maximumSize() const { return { QWIDGETSIZE_MAX, QWIDGETSIZE_MAX }; }
