#pragma once
// What the text of one hub connection says, message by message, apart from the socket it came
// on: the records cut from the text, the handshake's reply, then the service's notes and its
// close. Nothing is read after the first end.

#include "changed_note.h"
#include "hub_frames.h"

#include <QList>
#include <QString>

#include <variant>

class HubStream {
public:
    // The hub accepted the handshake.
    struct Connected {
        bool operator==(const Connected &) const = default;
    };
    // The hub refused the handshake or closed the connection, or a record was not one of ours.
    struct Ended {
        QString reason;
        bool operator==(const Ended &) const = default;
    };
    using Event = std::variant<Connected, ChangedNote, Ended>;

    // What this message tells, in order. A message with a bad record tells only that; records
    // this client does not use (pings among them), and notes of the wrong shape, tell nothing.
    QList<Event> add(const QString &message);
    // A binary message: its text is UTF-8, and anything else cannot be records of ours.
    QList<Event> addBytes(const QByteArray &message);

private:
    QList<Event> endWith(const QString &reason);
    void readHandshakeReply(const QJsonObject &reply, QList<Event> &events);
    void readRecord(const QJsonObject &record, QList<Event> &events);

    HubFrames frames;
    bool connected = false;
    bool ended = false;
};
