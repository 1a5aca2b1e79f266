#pragma once
// Words and icons that one view paints, laid out by layout items in the room TextBlocks and
// GlyphViews in the same layouts would take: a title beside its icon, or a stack of lines, costs
// one widget rather than one for each part, which Qt would style and lay out on its own. Screen
// readers hear the words joined, as one text.

#include "core/widgets/brand/themed_color.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_look.h"

#include <QBoxLayout>
#include <QList>

class ParagraphItem;

class PaintedWords final : public PaintedControl {
    Q_OBJECT
public:
    PaintedWords(QBoxLayout::Direction direction, int spacing, QWidget *parent = nullptr);

    // The view's own layout, with no margins: parts go into it or into layouts nested in it.
    QBoxLayout *box() const { return own; }
    void addWords(QBoxLayout *into, const QString &text, const TextLook &look, ThemedColor color, int stretch = 0);
    // Placed in its room as a GlyphView of its size with `align` would stand.
    void addIcon(QBoxLayout *into, const QString &icon, qreal size, ThemedColor color, Qt::Alignment align = {});
    // The words as read out.
    QString text() const;

protected:
    QString spokenName() const override { return text(); }
    void paintEvent(QPaintEvent *event) override;

private:
    struct Words {
        ParagraphItem *item;
        ThemedColor color;
    };
    struct Glyph {
        QLayoutItem *item;
        QString name;
        qreal size;
        ThemedColor color;
    };

    QBoxLayout *own;
    QList<Words> words;
    QList<Glyph> glyphs;
};
