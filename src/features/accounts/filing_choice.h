#pragma once
// How often the hotel files its GST returns, as two radio tiles: "monthly" and "quarterly", keyed
// "filing-" and the value. The start page sets them side by side, the settings one over the other.

#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/paragraph_item.h"

#include <QList>
#include <QWidget>

#include <functional>

struct Ctx;

// One tile: the radio mark, then its label wrapping to the width left.
class RadioTile final : public PaintedControl {
    Q_OBJECT
public:
    static constexpr qreal radius = 12;
    static constexpr qreal markSize = 20;
    static constexpr int padding = 12;
    static constexpr int markGap = 10;
    static constexpr qreal offOpacity = 0.55;

    RadioTile(const QString &label, bool chosen, std::function<void()> onTap, QWidget *parent = nullptr);

    void setChosen(bool chosen) { setSelected(chosen); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QString spokenName() const override { return measure.text(); }
    void paintEvent(QPaintEvent *event) override;

private:
    ParagraphMeasure measure;
};

class FilingChoice final : public QWidget {
    Q_OBJECT
public:
    enum class Words { start, settings };
    static constexpr int gap = 8;

    // `onChosen` hears a tap on the tile not chosen; none leaves both tiles off.
    FilingChoice(const Ctx &ctx, Words words, Qt::Orientation orientation, const QString &chosen,
        std::function<void(const QString &)> onChosen, QWidget *parent = nullptr);

    void setChosen(const QString &value);
    RadioTile *tile(const QString &value) const;

private:
    QList<std::pair<QString, RadioTile *>> tiles;
};
