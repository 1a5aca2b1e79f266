#pragma once
// Whether two totals agree: a green box with a check when they do, an amber one with a warning
// when they do not, the text beside the icon.

#include "core/widgets/controls/painted_control.h"

#include <QString>

class EqualBox final : public PaintedControl {
    Q_OBJECT
public:
    static constexpr qreal radius = 12;
    static constexpr int pad = 12;
    static constexpr int iconSize = 20;
    static constexpr int iconGap = 10;

    EqualBox(bool equal, QString text, QWidget *parent = nullptr);

    bool isEqual() const { return equal; }
    // New words in place: laid out again only when they need another height.
    void set(bool equal, QString text);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return { 0, heightForWidth(200) }; }

protected:
    QString spokenName() const override { return text; }
    void paintEvent(QPaintEvent *event) override;

private:
    bool equal;
    QString text;
};
