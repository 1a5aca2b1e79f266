#pragma once
// The calendar view the user last chose, kept under the preference "calendar.view" from one
// run to the next.

#include "core/state/notifier.h"

#include <QString>

enum class CalView { month, rooms, types, year };

// "month", "rooms", "types" or "year": the name the preference keeps.
QString calViewName(CalView view);
// The view of that name; the year view for none or an unknown name.
CalView calViewOf(const QString &name);

class CalViewController final : public Notifier<CalView> {
public:
    // Switches at once, then stores the name without waiting.
    void set(CalView view);

protected:
    CalView build(Ref &ref) override;
};

extern const NotifierProvider<CalViewController> calViewProvider;
