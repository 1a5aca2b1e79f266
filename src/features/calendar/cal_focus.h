#pragma once
// A one-shot request that the calendar open on a day. Other screens ask and then go to the
// calendar; the page takes each request once, whether it was open already or opens later.

#include "core/state/notifier.h"

#include <QDate>

#include <optional>

struct CalFocusRequest {
    QDate date;
    // Rises with every request, so the same day asked twice is taken twice.
    quint64 seq = 0;

    bool operator==(const CalFocusRequest &) const = default;
};

class CalFocus final : public Notifier<std::optional<CalFocusRequest>> {
public:
    void show(const QDate &date);
    // The requested day, once per request; none when there is no new request.
    std::optional<QDate> take();

protected:
    std::optional<CalFocusRequest> build(Ref &ref) override;

private:
    quint64 taken = 0;
};

extern const NotifierProvider<CalFocus> calFocusProvider;
