#pragma once
// The bookings of a tab grouped by check-in day, painted: a table from 860 wide, cards below.
// Only the rows in view are drawn and their words are worked out once per list and language,
// so a list of thousands lays out and scrolls as fast as a short one. A tap on a row or card
// opens its booking. Each block rises in on the list's first showing, the twelfth and later
// with the twelfth. Screen readers reach every day head and booking by name, and press a booking.

#include "core/widgets/painted_list.h"
#include "core/widgets/painted_items.h"
#include "features/bookings/booking_answers.h"
#include "list_words.h"

#include <QHash>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

struct Ctx;

class BookingRows final : public QWidget, public PaintedItems {
    Q_OBJECT
public:
    static constexpr int tableFrom = 860;

    explicit BookingRows(std::function<void(const Booking &)> onOpen, QWidget *parent = nullptr);
    ~BookingRows() override;

    // A new list (or another tab) replays the entry when `rise` says so.
    void setList(const BookingList &list, const QString &tab, bool rise);
    void setSelected(const std::optional<QString> &bookingId);
    void setToday(const QDate &today);

    bool isTable() const { return table; }
    const QList<DayGroup> &groups() const { return dayRuns; }
    // Where the booking's row or card is drawn; empty when it is not in the list.
    QRect placeOf(const QString &bookingId) const;
    // The booking drawn at a point, for taps.
    std::optional<int> itemAt(const QPoint &point) const;
    // 0 before its block starts to rise, 1 in place.
    double entryProgress(int block) const;

    int itemsStamp() const override { return layouts; }
    QList<PaintedItem> paintedItems() const override;
    void pressItem(const QString &key) override;
    QString itemsName() const override;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Entry;
    struct Words;

    void layOut(int width) const;
    const Words &wordsOf(int item) const;
    void paintEntry(QPainter &painter, const Entry &entry) const;
    void paintHeader(QPainter &painter, const QRectF &box) const;
    void paintHead(QPainter &painter, const QRectF &box, const DayGroup &group, bool inTable) const;
    void paintRow(QPainter &painter, const QRectF &box, int item, bool firstOfDay) const;
    void paintCard(QPainter &painter, const QRectF &box, int item) const;
    void paintRoomsNote(QPainter &painter, const QPointF &at, qreal width, const Words &words, qreal strength) const;
    qreal headHeight(const DayGroup &group, bool inTable, qreal width) const;
    QString headLineOf(const DayGroup &group) const;

    std::function<void(const Booking &)> onOpen;
    QList<Booking> items;
    QHash<QString, qint64> freeByDate;
    QList<DayGroup> dayRuns;
    QString tab;
    std::optional<QString> selected;
    QDate today;
    mutable QList<Entry> entries;
    mutable int laidWidth = -1;
    mutable bool table = true;
    mutable int laidHeight = 0;
    mutable int layouts = 0;
    mutable QHash<int, std::shared_ptr<Words>> words;
    mutable quint64 wordsVersion = 0;
    ListRise rise;
    std::optional<int> pressed;
};
