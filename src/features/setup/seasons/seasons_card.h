#pragma once
// The seasons of the types and prices tab: a card with the twelve-month year bar and one row
// per season (its mark, name, dates and rates, and its state), in the document's order. The
// card only shows and opens; the season editor changes seasons.

#include "features/setup/setup_data/setup_data.h"

#include <QWidget>

#include <functional>

struct SeasonsCardInputs {
    SetupData data = SetupData::empty();
    bool canEdit = false;
    std::function<void()> onAdd;
    std::function<void(const Season &)> onEdit;
};

struct Ctx;

// The card ("seasons-card").
QWidget *seasonsCard(const Ctx &ctx, const SeasonsCardInputs &inputs);

// The year bar: twelve months from the first of the current month, with a bar for each season
// in them and a marker for today. Hidden from accessibility; the rows carry the same.
class YearStrip final : public QWidget {
public:
    static constexpr int barHeight = 30;
    static constexpr int labelGap = 4;

    explicit YearStrip(QList<Season> seasons, QWidget *parent = nullptr);

    bool hasHeightForWidth() const override { return false; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int labelHeight() const;

    QList<Season> seasons;
};
