#pragma once
// The bar chart of nights or months: one painted view, the bars sharing its width equally, each
// bar's whole column taking the tap, a dashed reference line across them, and a row of labels
// under them that may spill over their neighbours' room but never over another label (one that
// would is left out). Screen readers and tests see every bar as a
// pressable item "rep-bar-<key>"; the arrows walk the bars.

#include "core/widgets/painted_items.h"
#include "core/widgets/pressable_items_view.h"
#include "features/reports/reports_api/rep_dashboard.h"

#include <QHash>
#include <QPixmap>

#include <functional>
#include <optional>

class RepBars final : public PressableItemsView, public PaintedItems {
    Q_OBJECT
public:
    static constexpr qreal labelGap = 4;
    // The least room between two labels.
    static constexpr qreal labelSpace = 4;

    struct Look {
        std::optional<QString> picked;
        std::optional<int> refPct;
        // Shown only with refPct.
        std::optional<QString> refLabel;
        qreal height = 170;
        // Night labels at every `every`th bar.
        int every = 1;
        // Weekly labels, no season outlines.
        bool mini = false;

        bool operator==(const Look &) const = default;
    };

    RepBars(QList<RepBar> bars, Look look, std::function<void(const RepBar &)> onPick, QWidget *parent = nullptr);

    // New bars or a new look: painted again, nothing made.
    void setBars(QList<RepBar> bars, Look look);
    const QList<RepBar> &bars() const { return shown; }
    // The column of the bar with `key` (the bar area's full height); empty when there is none.
    QRect barRect(const QString &key) const;

    struct Label {
        qsizetype at = 0;
        QString text;
        QRectF box;
    };
    // The labels drawn under the bars, left to right; none overlaps another.
    QList<Label> labels() const;

    int itemsStamp() const override { return stamp; }
    QList<PaintedItem> paintedItems() const override;
    void pressItem(const QString &key) override;
    QString itemsName() const override;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return { 0, heightForWidth(1) }; }

protected:
    int pressableCount() const override { return int(shown.size()); }
    QRect pressablePlace(int index) const override;
    std::optional<int> pressableAt(const QPoint &point) const override;
    void pressPressable(int index) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The column of the bar at `index`, as wide as its share, and the bar inside it.
    QRectF column(qsizetype index) const;
    QRectF barBox(qsizetype index) const;
    // The column that takes the bar's taps, in whole pixels.
    QRect cell(qsizetype index) const;
    void paintReference(QPainter &painter) const;
    // The bars from `first` to `last` and the reference line over them.
    void paintBars(QPainter &painter, qsizetype first, qsizetype last) const;
    void repaintAround(qsizetype index);
    void paintLabels(QPainter &painter) const;

    struct LayerKey {
        int stamp = -1;
        QSize size;
        quint64 version = 0;
        int language = 0;
        qreal dpr = 0;

        bool operator==(const LayerKey &) const = default;
    };

    QList<RepBar> shown;
    Look look;
    std::function<void(const RepBar &)> onPick;
    QHash<QString, qsizetype> byKey;
    int stamp = 0;
    // Rises when the bars must all be drawn again; a pick alone redraws `repicked`.
    int drawn = 0;
    QList<qsizetype> repicked;
    LayerKey layerKey;
    QPixmap layer;
};
