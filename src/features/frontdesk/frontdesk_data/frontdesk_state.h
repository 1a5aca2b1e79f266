#pragma once
// The front desk's service object, the live board and the board's filter for the open hotel.
//
//     container.watch(boardProvider, this, [this](const AsyncValue<BoardData> &board) { show(board); });

#include "frontdesk_api.h"
#include "core/state/notifier.h"

// None while no hotel is open; made again only when another hotel is opened.
extern const Provider<std::shared_ptr<FrontDeskApi>> frontDeskApiProvider;

// Read again on every live tick while watched, and for another hotel; dropped when unwatched.
// Without an open hotel it fails at once and asks nothing.
extern const AsyncProvider<BoardData> boardProvider;

// "all", a room state word, or "acoff"; "all" again whenever another hotel is opened.
class BoardFilter : public Notifier<QString> {
public:
    void set(QString filter) { setState(std::move(filter)); }

protected:
    QString build(Ref &ref) override;
};

extern const NotifierProvider<BoardFilter> boardFilterProvider;

// Phones only: the board as tiles (true) or as a list (false); kept under "board.tiles", a list
// until the user chooses.
class BoardTiles : public Notifier<bool> {
public:
    static constexpr const char *prefsKey = "board.tiles";

    // Takes effect at once; the store is not waited for.
    void set(bool tiles);

protected:
    bool build(Ref &ref) override;
};

extern const NotifierProvider<BoardTiles> boardTilesProvider;
