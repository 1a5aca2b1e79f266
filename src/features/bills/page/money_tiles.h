#pragma once
// The four tiles of today's money at the top of the bills page: billed, the GST in it, money
// taken by mode and what is still due. They follow today's money and the bill settings.

#include "core/state/async_value.h"
#include "features/bills/bill_answers.h"
#include "features/bills/bill_settings.h"

#include <QWidget>

#include <optional>

class FigureGrid;
class MoneyFigure;
class ProviderContainer;

class MoneyTiles final : public QWidget {
    Q_OBJECT
public:
    static constexpr int rowFrom = 860;
    static constexpr int gap = 12;

    explicit MoneyTiles(ProviderContainer &container, QWidget *parent = nullptr);

    FigureGrid *grid() const { return tiles; }
    QList<MoneyFigure *> figures() const { return parts; }

protected:
    bool event(QEvent *event) override;

private:
    void refresh();

    std::optional<MoneyToday> money;
    // Missing settings count as billing with GST.
    bool gst = true;
    QList<MoneyFigure *> parts;
    FigureGrid *tiles;
};
