#pragma once
// Marking rooms cleaned: one request at a time, then the board is read again and a toast names
// the rooms (or the failure). Whatever offers it (a button, a painted row) shows it busy while
// the request runs; the board keeps the views holding a running one until it is done.

#include "features/frontdesk/frontdesk_data/board_data.h"

#include <QObject>

class ProviderContainer;
class QWidget;
struct Ctx;

class RoomsCleaning final : public QObject {
    Q_OBJECT
public:
    // `owner`: where the toast shows; the cleaning goes with it.
    RoomsCleaning(ProviderContainer &container, QList<BoardRoom> rooms, QWidget *owner);

    const QList<BoardRoom> &rooms() const { return cleaned; }
    QStringList numbers() const;
    bool isBusy() const { return busy; }
    // Sends the request, unless one runs.
    void start();

    // "101–103 cleaned · free on every screen".
    static QString toastText(const Ctx &ctx, const QList<BoardRoom> &rooms);

Q_SIGNALS:
    void busyChanged(bool busy);
    // The request ended, well or not.
    void done();

private:
    struct Run;

    static QStringList numbersOf(const QList<BoardRoom> &rooms);

    void setBusy(bool value);

    ProviderContainer &container;
    QList<BoardRoom> cleaned;
    QWidget *owner;
    bool busy = false;
};
