#pragma once
// A fully rounded pill with an optional icon and a word: the base of tags, state pills and the
// small pills of room tiles. Colours and words are asked for at paint time, so theme and
// language changes need no rebuild.

#include "core/theme/linear_gradient.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_look.h"

#include <QMarginsF>

#include <optional>

struct PillColors {
    QColor fill;
    // Drawn in place of the fill where present.
    std::optional<LinearGradient> gradient;
    QColor ink;
    // Invalid: no border.
    QColor border;
};

struct PillLook {
    TextLook text;
    // The text size is raised to the phone minimum on phones.
    bool readable = false;
    // A Material Icons name; empty: no icon.
    QString icon;
    qreal iconSize = 0;
    qreal gap = 4;
    QMarginsF padding;
    qreal borderWidth = 1;
    // The word may be elided when the pill is given less than its width.
    bool shrinks = false;
};

class Pill : public PaintedControl {
    Q_OBJECT
public:
    using Words = std::function<QString(const Ctx &)>;
    using Colors = std::function<PillColors(const Ctx &)>;

    Pill(Words words, const PillLook &look, Colors colors, QWidget *parent = nullptr);

    // The word in the current language.
    QString text() const;
    // The text size as drawn here (raised on phones where the look says so).
    qreal shownTextSize() const { return textLook().size; }
    void setWords(Words words);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // A pill drawn straight onto a painted view, as the widget draws itself.
    static QSizeF measure(const PillLook &look, const TextLook &text, const QString &words);
    static void paint(QPainter &painter, const QRectF &box, const PillLook &look, const TextLook &text,
        const PillColors &colors, const QString &words);

protected:
    QString spokenName() const override { return text(); }
    void paintEvent(QPaintEvent *event) override;

private:
    TextLook textLook() const;
    qreal leadWidth() const;

    Words words;
    PillLook look;
    Colors colors;
};

// The same text in both languages.
Pill::Words fixedWords(const QString &text);
