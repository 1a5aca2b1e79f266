#pragma once
// "Run your hotel / the easy way": two heavy lines, the second filled with an amber gradient.

#include "core/widgets/brand/themed_color.h"
#include "core/widgets/controls/text_look.h"

#include <QWidget>

#include <memory>

namespace Paint {
class GradientText;
}

struct HeadlineLook {
    TextLook text;
    ThemedColor firstLine;
    // The second line's gradient runs from amber at the top to this at the bottom.
    QRgb gradientEnd;
};

// The brand pane's headline at `size`.
HeadlineLook paneHeadline(qreal size);
// The phone layout's headline, in the set's ink.
HeadlineLook phoneHeadline();

class Headline final : public QWidget {
public:
    explicit Headline(HeadlineLook look, QWidget *parent = nullptr);
    ~Headline() override;

    void setLook(HeadlineLook look);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void readWords();

    HeadlineLook look;
    QString first;
    std::unique_ptr<Paint::GradientText> second;
};
