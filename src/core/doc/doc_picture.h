#pragma once
// A decoded image drawn at a size of its own, and a space: a fixed gap, or a flexible one that takes
// what a column given a height has left over. Pictures are decoded before the document is made,
// since a document is painted once, right after it is laid out.

#include "doc_box.h"

#include <QImage>

namespace Doc {

class Picture final : public Box {
public:
    // `image` drawn at `size`, placed across the box's width by `align`.
    Picture(QImage image, QSizeF size, Qt::Alignment align = Qt::AlignLeft);

    qreal naturalWidth() const override { return m_shown.width(); }

protected:
    qreal layoutContent(qreal width, std::optional<qreal> height) override;
    void paintContent(QPainter &painter) const override;

private:
    QImage m_image;
    QSizeF m_shown;
    Qt::Alignment m_align;
};

class Space final : public Box {
public:
    explicit Space(qreal height, qreal share = 0);

    qreal flex() const override { return m_share; }

protected:
    qreal layoutContent(qreal width, std::optional<qreal> height) override;
    void paintContent(QPainter &) const override { }

private:
    qreal m_height;
    qreal m_share;
};

BoxPtr picture(QImage image, QSizeF size, Qt::Alignment align = Qt::AlignLeft);
BoxPtr space(qreal height);
BoxPtr flexibleSpace(qreal share = 1);

} // namespace Doc
