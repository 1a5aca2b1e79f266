#pragma once
// SIGTERM and SIGINT as a Qt signal: the handler only writes a byte to a socket pair, and the
// event loop reads it, so the program stops cleanly outside the handler. One per program (POSIX).

#include <QObject>

class QSocketNotifier;

class StopSignals : public QObject {
    Q_OBJECT
public:
    explicit StopSignals(QObject *parent = nullptr);
    ~StopSignals() override;

Q_SIGNALS:
    void stopAsked();

private:
    QSocketNotifier *notifier = nullptr;
};
