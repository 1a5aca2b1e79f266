#pragma once
// The program signed in on a hotel of any size with its room board open, in this process
// (engine_desk.h): the keychain holds a session, the fake service answers its refresh, the
// hotel's opening, its setup and its board, and its live hub takes the desk's connection. Motion
// is as the desktop asks. The desk goes as a user does: the chooser opens the one hotel by itself,
// then the room board is chosen.

#include "engine_desk.h"
#include "fake_hub.h"
#include "fake_service.h"

#include <optional>

class BoardDesk {
public:
    explicit BoardDesk(int rooms);

    // Waits until the board shows its rooms and its motion has ended; throws when it does not.
    void reach();

private:
    void answer(int rooms);
    bool boardShown() const;

    FakeService service;
    FakeHub hub { service };
    std::optional<EngineDesk> desk;
};
