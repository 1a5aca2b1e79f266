#pragma once
// The setups of every hotel the demo serves, kept in memory until it stops and never written
// back. A sample hotel's starts from hotels/<id>/setup.json of the data folder, with
// hotels/<id>/logo.png as its logo when there is one, read when it is first asked for; any
// other hotel (one made while the demo runs) starts with its name and town alone.

#include "demo_setup.h"

#include <QHash>
#include <QString>

class DemoData;

class DemoSetups {
public:
    explicit DemoSetups(const DemoData &data)
        : data(data)
    { }

    // The hotel's setup; `name` and `town` start a new hotel's. Throws DemoDataError when the
    // hotel's files cannot be read.
    DemoSetup &of(const QString &hotelId, const QString &name, const QString &town);

private:
    DemoSetup read(const QString &hotelId, const QString &name, const QString &town) const;

    const DemoData &data;
    QHash<QString, DemoSetup> setups;
};
