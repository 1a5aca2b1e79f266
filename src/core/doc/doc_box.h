#pragma once
// The boxes printed documents are made of. A document is a tree of boxes laid out at a width in
// logical pixels and painted with QPainter; nothing here is a widget or a QObject, so a document
// lays out and paints the same on any thread and at any pixel ratio.

#include <QPointF>
#include <QSizeF>

#include <memory>
#include <optional>

class QPainter;

namespace Doc {

class Box;
using BoxPtr = std::shared_ptr<Box>;
// What a document keeps of a box it marked: it no longer answers once its tree is gone.
using BoxRef = std::weak_ptr<const Box>;

class Box {
public:
    Box() = default;
    virtual ~Box();
    Box(const Box &) = delete;
    Box &operator=(const Box &) = delete;

    // Lays the box out `width` wide and, when `height` is given, exactly that high (flexible
    // parts inside take what is left); returns the height it took.
    qreal layout(qreal width, std::optional<qreal> height = {});
    // Paints the box at its place in its parent's coordinates.
    void paint(QPainter &painter) const;

    // The width of the content on one line, for rows whose cells take their content's width.
    virtual qreal naturalWidth() const { return 0; }
    // A share of what a column has left over when it is given a height; 0 for a box of its own size.
    virtual qreal flex() const { return 0; }

    bool laidOut() const { return m_laidOut; }
    QSizeF size() const { return m_size; }
    QPointF position() const { return m_position; }
    const Box *parent() const { return m_parent; }
    // Where the box's top left lies in `ancestor`'s coordinates; none when `ancestor` holds it not.
    std::optional<QPointF> offsetIn(const Box *ancestor) const;

protected:
    // Lays the content out and returns its height (the given one, when there is one).
    virtual qreal layoutContent(qreal width, std::optional<qreal> height) = 0;
    // Paints the content with (0, 0) at the box's top left.
    virtual void paintContent(QPainter &painter) const = 0;

    static void adopt(Box &parent, Box &child);
    static void release(Box &child) { child.m_parent = nullptr; }
    static void place(Box &child, QPointF at) { child.m_position = at; }

private:
    const Box *m_parent = nullptr;
    QPointF m_position;
    QSizeF m_size;
    bool m_laidOut = false;
};

} // namespace Doc
