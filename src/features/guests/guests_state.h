#pragma once
// The open hotel's guests for every screen: the service object, the guests of each booking and
// where ID photos are stored, each dropped once no screen watches it and read again on the live
// tick. A guest write ends by invalidating guestsProvider of its booking; a sent photo also the
// room board; a storage write docsStorageProvider.
//
//     container.watch(guestsProvider(bookingId), this, [this](const AsyncValue<GuestsInfo> &info) { show(info); });

#include "core/state/provider.h"
#include "guests_api.h"

// None while no hotel is open; made again only when another hotel is opened.
extern const Provider<std::shared_ptr<GuestsApi>> guestsApiProvider;

// Keyed by booking id; with no hotel open it ends in an error.
extern const AsyncFamily<GuestsInfo, QString> guestsProvider;
extern const AsyncProvider<StorageInfo> docsStorageProvider;
