#pragma once
// A CUPS scheduler of the test's own: its configuration, spool and logs in a temporary folder,
// listening on a free loopback port and reached through CUPS_SERVER, so the machine's own print
// system is never asked or changed. Its queue "roll" writes every job to a file, byte for byte;
// its queue "shut" is stopped and takes no jobs.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class PrivateCups {
public:
    PrivateCups() = default;
    PrivateCups(const PrivateCups &) = delete;
    PrivateCups &operator=(const PrivateCups &) = delete;
    ~PrivateCups();

    // Why no scheduler can run here (cupsd or its pass-through filter is not installed); empty
    // when one can.
    static QString missing();
    // Started and answering; false with the scheduler's error log in `problem()` otherwise.
    bool start();
    QString problem() const { return failure; }

    // What the queue "roll" has printed so far.
    QByteArray rollPrinted() const;
    // A path inside the scheduler's folder, for files a test wants beside it.
    QString at(const QString &name) const { return root.filePath(name); }

private:
    bool writeConfiguration(quint16 port);

    QTemporaryDir root;
    QProcess cupsd;
    QString failure;
};
