#pragma once
// The ID photo viewer: one kept photo of one side of a guest's ID, fetched once per opening and
// stamped on screen with who opened it, when, and in which hotel (the stamp is never part of
// the photo).

#include "features/bookings/booking.h"
#include "guests_info.h"

#include <qcoro/qcorotask.h>

#include <QDateTime>
#include <QImage>
#include <QWidget>

class ProviderContainer;
class QVBoxLayout;
#include "core/theme/ctx.h"

// The photo fitted whole, at most 520 high, under the watermark's three lines.
class WatermarkedPhoto final : public QWidget {
public:
    static constexpr int tallest = 520;

    WatermarkedPhoto(QImage photo, QStringList stamp, QWidget *parent = nullptr);

    const QStringList &stamp() const { return lines; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage photo;
    QStringList lines;
};

class IdPhotoViewer final : public QWidget {
public:
    static constexpr int windowWidth = 680;

    IdPhotoViewer(ProviderContainer &container, const Ctx &ctx, Booking booking, StayGuest guest, QString side,
        QWidget *parent = nullptr);

    QDateTime openedAt() const { return opened; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QCoro::Task<> fetch();
    void showBody(QWidget *widget);
    QStringList stamp() const;

    ProviderContainer &container;
    Ctx words;
    Booking booking;
    StayGuest guest;
    QString side;
    QDateTime opened;
    QVBoxLayout *column;
    bool fetched = false;
};

// The viewer's title: the guest's name, then the side.
QString viewerTitle(const Ctx &ctx, const StayGuest &guest, const QString &side);

QCoro::Task<> openIdPhoto(ProviderContainer &container, QWidget *context, Booking booking, StayGuest guest, QString side);
