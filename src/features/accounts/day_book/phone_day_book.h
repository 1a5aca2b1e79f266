#pragma once
// The day book on phones: the vouchers as lines grouped under day heads, painted, each head with
// the day's Dr and Cr in whole rupees, each line with its tone and icon, particulars, type,
// number, time and amount; a tap opens or closes the line's entry box, which follows the line as
// a real widget. Also the strip of the last seven days and the period chip that sits on the band.

#include "day_book_rules.h"

#include "core/widgets/controls/painted_control.h"
#include "core/widgets/painted_items.h"
#include "features/accounts/books/books.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>

struct PhoneListView {
    AccBooks books;
    bool filtered = false;
    QSet<QString> open;
    bool detailed = false;
    bool moreFailed = false;
};

struct PhoneListTaps {
    std::function<void(int)> line;
    std::function<void()> more;
    std::function<QWidget *(const Voucher &)> box;
};

class PhoneDayList final : public QWidget, public PaintedItems {
    Q_OBJECT
public:
    static constexpr qreal lineIndent = 64;
    static constexpr qreal boxSide = 12;

    explicit PhoneDayList(PhoneListTaps taps, QWidget *parent = nullptr);

    void show(PhoneListView view, DayBookShown shown);
    QRect placeOf(const QString &voucherId) const;
    QWidget *boxOf(const QString &voucherId) const;

    int itemsStamp() const override { return stamp; }
    QList<PaintedItem> paintedItems() const override;
    void pressItem(const QString &key) override;
    QString itemsName() const override;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Entry {
        enum class Kind { head, line, box, empty, more };
        Kind kind;
        qreal y;
        qreal h;
        int index = -1;
        int day = -1;
        bool lastOfDay = false;
    };

    void layOut(int width) const;
    void relaid();
    void makeBoxes();
    void placeBoxes();
    void fitHeight();
    const Entry *entryAt(const QPoint &point) const;
    void paintHead(QPainter &painter, const QRectF &box, const PhoneDay &day) const;
    void paintLine(QPainter &painter, const QRectF &box, const Entry &entry) const;
    QString spokenLine(int index) const;
    QString moreText() const;

    PhoneListTaps taps;
    PhoneListView view;
    DayBookShown shown;
    QList<PhoneDay> days;
    mutable QList<Entry> entries;
    mutable int laidWidth = -1;
    mutable int laidHeight = 0;
    QHash<QString, QPointer<QWidget>> boxes;
    bool boxesPending = false;
    int stamp = 0;
};

// One day of the strip: the short weekday over the day of the month; filled when the period is
// that one day; shut before the books' start.
class StripDay final : public PaintedControl {
    Q_OBJECT
public:
    StripDay(QDate day, bool chosen, bool open, std::function<void()> onTap, QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    QString spokenName() const override;
    void paintEvent(QPaintEvent *event) override;

private:
    QDate day;
    bool chosen;
};

// The period chip on the page band: a calendar, the period and an arrow, all white.
class PeriodChip final : public PaintedControl {
    Q_OBJECT
public:
    PeriodChip(QString label, std::function<void()> onTap, QWidget *parent = nullptr);
    void setLabel(const QString &text);
    QSize sizeHint() const override;

protected:
    QString spokenName() const override { return label; }
    void paintEvent(QPaintEvent *event) override;

private:
    QString label;
};

// "Mon" to "Sun" by weekday number, Monday 1.
QString weekdayShort(const Ctx &ctx, int weekday);
