#pragma once
// The bookings of a tab grouped by check-in day, painted on the day-list kit: a table from 860
// wide, cards below. Each booking's words are worked out once per list, day and language. A tap
// on a row or card opens its booking.

#include "core/widgets/lists/painted_list.h"
#include "features/bookings/booking_answers.h"
#include "list_words.h"

#include <QHash>

#include <functional>
#include <memory>

class BookingRows final : public DayList {
    Q_OBJECT
public:
    explicit BookingRows(std::function<void(const Booking &)> onOpen, QWidget *parent = nullptr);
    ~BookingRows() override;

    // A new list (or another tab) replays the entry when `rise` says so.
    void setList(const BookingList &list, const QString &tab, bool rise);
    void setToday(const QDate &today);

    const QList<DayGroup> &groups() const { return dayRuns; }
    QString itemsName() const override;

private:
    struct Words;

    QString idOf(int item) const override;
    QString keyOf(int item) const override;
    QString spokenOf(int item) const override;
    QString dayKey(const ListDay &day) const override;
    QString dayLine(const ListDay &day) const override;
    QStringList headerLabels() const override;
    qreal cardBodyHeight() const override;
    void forgetWords() override;
    void open(int item) override;
    void paintRow(QPainter &painter, const QRectF &box, int item) const override;
    void paintCard(QPainter &painter, const QRectF &inner, int item) const override;

    const Words &wordsOf(int item) const;
    void paintRoomsNote(QPainter &painter, const QPointF &at, qreal width, const Words &words, qreal strength) const;

    std::function<void(const Booking &)> onOpen;
    QList<Booking> items;
    QHash<QString, qint64> freeByDate;
    QList<DayGroup> dayRuns;
    QString tab;
    QDate today;
    mutable QHash<int, std::shared_ptr<Words>> words;
};
