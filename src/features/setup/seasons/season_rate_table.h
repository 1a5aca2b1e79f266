#pragma once
// The table both editors type season rates into: one block per row (a room type in the season
// editor, a season in the room type editor) with a night and a 24-hour box, and a line without
// AC where the row offers it. Where the pair is saved, a box whose value differs from the saved
// one is tinted and shows the saved value under it. The boxes belong to the editor; the table
// places them, reports every change and keeps no state of its own.

#include "features/setup/setup_data/setup_drafts.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

class SeasonRateTable final : public QWidget {
public:
    static constexpr int narrowBelow = 460;
    static constexpr int boxWidth = 132;
    static constexpr int boxGap = 12;

    // With the row's id, the kind ("night", "h24", "nightNoAc", "h24NoAc") and the whole number typed.
    using OnChange = std::function<void(const QString &id, const QString &kind, std::optional<int> value)>;

    SeasonRateTable(QString titleHead, OnChange onChange, QWidget *parent = nullptr);

    // Rows of the same shape as before keep their blocks (and the focus in a box); the table
    // takes the rows' marks, using or dropping them.
    void setRows(QList<SeasonRateRowData> rows);
    bool isNarrow() const { return narrow; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    class Cell;
    QString shapeOf(const QList<SeasonRateRowData> &rows) const;
    void rebuild();
    QWidget *header();
    QWidget *block(const SeasonRateRowData &row, bool first);
    QWidget *line(const SeasonRateRowData &row, QWidget *label, bool noAc);
    void park();

    QString titleHead;
    OnChange onChange;
    QList<SeasonRateRowData> rows;
    QString shape;
    bool narrow = false;
    QList<Cell *> cells;
    QVBoxLayout *column;
};
