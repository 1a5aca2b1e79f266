#pragma once
// A one-shot ask, from the palette or the home page, that the staff screen open its add-staff
// form: it stays raised until the staff screen sees and clears it.

#include "core/state/notifier.h"

class AddStaffRequest final : public Notifier<bool> {
public:
    void ask() { setState(true); }
    void clear() { setState(false); }

protected:
    bool build(Ref &) override { return false; }
};

extern const NotifierProvider<AddStaffRequest> addStaffRequestProvider;
