#pragma once
// The note about ID photos: the Drive is cut off and new photos wait on the service, or photos
// cannot be taken since it has been cut off too long; none while photos are taken as usual.

#include "core/theme/ctx.h"
#include "guests_info.h"

class QWidget;

// `ownerOrAdmin` gives the cut-off note its "Connect again", which closes the open windows and
// shows the storage page.
QWidget *photosNote(const Ctx &ctx, const PhotosInfo &photos, bool ownerOrAdmin);

// Who opens ID photos, that every look is in the history, and when they go: said alike wherever
// ID photos are shown or kept.
QString whoSeesIdPhotos(const Ctx &ctx);
