#pragma once
// A painted paragraph's claim on a layout, and a layout item that makes that claim for a widget
// painting the paragraph itself: rows of a long list keep their text without a widget per line.

#include "core/layout/heights_by_width.h"
#include "core/widgets/controls/text_look.h"

#include <QLayoutItem>
#include <QString>

// What a paragraph asks of a layout, measured once per text and width: layouts ask for the height
// at one width many times over, and each measure lays the words out.
class ParagraphMeasure {
public:
    ParagraphMeasure(QString text, const TextLook &look);

    const QString &text() const { return words; }
    // False when the text is the same.
    bool setText(const QString &text);
    const TextLook &look() const { return textLook; }

    int heightAt(int width) const;
    // The widest line unwrapped, as the layout itself measures it, and a pixel to spare: at
    // exactly that width the layout may still break the line.
    QSize sizeHint() const;
    QSize minimumSizeHint() const;

private:
    QString words;
    TextLook textLook;
    mutable HeightsByWidth measured;
    mutable QSize unwrapped;
};

// Takes the room a TextBlock of the same text and look would; the widget owning the layout
// paints the paragraph in geometry().
class ParagraphItem final : public QLayoutItem {
public:
    ParagraphItem(const QString &text, const TextLook &look);

    const QString &text() const { return measure.text(); }
    const TextLook &look() const { return measure.look(); }
    // False when the text is the same; else the layout holding the item is to be invalidated.
    bool setText(const QString &text) { return measure.setText(text); }
    // Hidden, it takes no room, as a hidden TextBlock; the layout is to be invalidated.
    void setShown(bool shown) { visible = shown; }
    bool isShown() const { return visible; }

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    QSize maximumSize() const override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return visible; }
    int heightForWidth(int width) const override { return visible ? measure.heightAt(width) : -1; }
    bool isEmpty() const override { return !visible; }
    void setGeometry(const QRect &rect) override { area = rect; }
    QRect geometry() const override { return area; }

private:
    ParagraphMeasure measure;
    bool visible = true;
    QRect area;
};
