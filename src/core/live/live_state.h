#pragma once
// What the screens see of one hotel's live connection.

#include "changed_note.h"

#include <optional>

enum class LiveStatus {
    Connecting,   // the first attempt since the controller was built
    Live,         // connected
    Reconnecting, // down; a retry is scheduled or running
    Paused,       // stopped while the application is hidden (never on the desktop)
};

// Replaced, never changed in place. A listener that acts once per note compares `seq`.
class LiveState {
public:
    LiveState() = default;

    LiveStatus status() const { return statusValue; }
    // The last note received; once set it is never none again.
    const std::optional<ChangedNote> &last() const { return lastValue; }
    // Notes received since the controller was built.
    int seq() const { return seqValue; }

    // Each given field replaced, every other kept.
    LiveState copy(std::optional<LiveStatus> status = std::nullopt, std::optional<ChangedNote> last = std::nullopt,
                   std::optional<int> seq = std::nullopt) const;

    bool operator==(const LiveState &other) const = default;

private:
    LiveStatus statusValue = LiveStatus::Connecting;
    std::optional<ChangedNote> lastValue;
    int seqValue = 0;
};
