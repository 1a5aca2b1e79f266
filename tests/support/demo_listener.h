#pragma once
// A hotel's live hub on the demo service as a desk hears it: every note, in the order it came.

#include "core/live/hub_reader.h"
#include "core/live/hub_uri.h"
#include "task_outcome.h"

#include <QTest>

struct DemoListener {
    DemoListener(const QUrl &base, const QString &hotelId, const QString &accessToken)
        : reader(hubUri(base, hotelId, accessToken))
    {
        QObject::connect(&reader, &HubReader::note, &reader, [this](const ChangedNote &note) { notes << note; });
    }
    bool connected()
    {
        auto connecting = reader.connect();
        return finishes(connecting) && !failureOf(connecting);
    }
    bool heard(qsizetype count) { return QTest::qWaitFor([&] { return notes.size() >= count; }); }

    HubReader reader;
    QList<ChangedNote> notes;
};
