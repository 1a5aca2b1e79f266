#pragma once
// The calendar's legend: the marks of check-in, check-out and season nights, each with its word,
// and a last line of words, wrapping onto more runs when narrow. One view paints it all.

#include "core/widgets/controls/painted_control.h"

#include <QList>
#include <optional>

class ParagraphItem;
class QSpacerItem;

class CalendarLegend final : public PaintedControl {
    Q_OBJECT
public:
    enum class Mark { checkIn, checkOut, season };
    struct Entry {
        std::optional<Mark> mark;
        QString words;
    };

    explicit CalendarLegend(const QList<Entry> &entries, QWidget *parent = nullptr);

protected:
    QString spokenName() const override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Placed {
        std::optional<Mark> mark;
        QSpacerItem *markRoom;
        ParagraphItem *words;
    };

    QList<Placed> placed;
};
