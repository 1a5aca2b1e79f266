#pragma once
// The dashboard's answer. Until the dashboard is drawn it keeps nothing of it: it only holds
// that the answer is an object, as every report answer must be.

#include <QJsonObject>

struct RepDashboard {
    static RepDashboard fromJson(const QJsonObject &) { return {}; }
    bool operator==(const RepDashboard &) const = default;
};
