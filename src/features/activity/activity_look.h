#pragma once
// The badge of each kind of action: an icon of the shipped icon font and a tone.

#include "core/widgets/controls/tone.h"

#include <QString>

struct ActivityLook {
    QString icon;
    Tone tone = Tone::Blue;

    bool operator==(const ActivityLook &) const = default;
};

// A pencil in blue for a key it does not know.
ActivityLook activityLook(const QString &action);

// The icon of the kind of device an action came from.
QString platformIcon(const QString &platform);
