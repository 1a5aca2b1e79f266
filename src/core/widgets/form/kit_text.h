#pragma once
// Labels of the kits: a wrapping label in the kit's font, its colour a role of the colour set
// read again whenever it paints, so a theme change repaints it in place, and given through the
// label's own style sheet when QLabel draws it, so the root sheet's label colour does not win.

#include "core/theme/tollora_colors.h"
#include "core/widgets/controls/text_look.h"

#include <QLabel>

class KitLabel : public QLabel {
public:
    struct Measure;

    KitLabel(const QString &text, qreal size, int weight, QColor TolloraColors::*role, QWidget *parent = nullptr);

    void setRole(QColor TolloraColors::*role);

    // Labels of the same words, font and frame measure alike: each measure is kept for them all.
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool isRich() const;
    // A size with a fraction, which QLabel would measure and draw rounded, is the label's own;
    // rich text is left to QLabel.
    bool measuresItsOwnWords() const;
    // Plain words are drawn by the label itself, in its colour: a sheet of its own to colour
    // them costs Qt a restyle of the label.
    bool drawsItsOwnWords() const;
    // How QLabel lays the words out.
    int textFlags() const;
    Measure measureKey(int width) const;
    int measuredHeight(int width) const;

    TextLook look;
    QColor TolloraColors::*role;
    // The colour the label's own style sheet gives it.
    QColor sheetColor;
};
