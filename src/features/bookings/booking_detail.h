#pragma once
// The page of one booking on phones and tablets: the page frame with its header over the
// booking's detail in a card, and on phones the booking's action bar under the scrolling page
// once the booking is at hand. Pull-to-refresh reads the booking again.

#include <QWidget>

#include <optional>

class BookingActionBar;
class BookingHolder;
class PageHeader;
class ProviderContainer;
class QVBoxLayout;
class Router;
struct Booking;

class BookingDetailPage final : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxWidth = 760;

    BookingDetailPage(ProviderContainer &container, Router &router, const QString &bookingId, QWidget *parent = nullptr);

    QString bookingId() const { return id; }
    PageHeader *header() const { return head; }
    BookingHolder *holder() const { return held; }
    // The bar while it is shown: phones only, once the booking is at hand.
    BookingActionBar *actionBar() const { return bar; }

protected:
    bool event(QEvent *event) override;

private:
    void follow(const std::optional<Booking> &booking);
    void retitle();

    ProviderContainer &container;
    QString id;
    PageHeader *head;
    BookingHolder *held;
    QVBoxLayout *column;
    BookingActionBar *bar = nullptr;
    std::optional<qint64> number;
};
